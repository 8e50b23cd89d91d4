#!/usr/bin/env bash
# Wiping the free space of a volume, timed from outside against dd, on two identical fresh ext4
# images in the same run:
#   dravik wipe-free --yes MNT (the fill, the journal's turn, and the space given back)
#   vs dd if=/dev/zero of=MNT/F bs=1M oflag=direct until the volume is full, rm MNT/F and sync.
# Also: how long the volume stayed full (from the wipe's own report) and how much more memory
# the wipe took than `dravik --version` (the largest resident size of each, from GNU time).
# In every round the two take turns in a rotating order, each on an image made afresh; the
# medians of the rounds are shown.  Besides its text it prints one ROW line per figure for
# bench/run_all.sh.  Needs root (mount) and mkfs.ext4.
# Usage: bench_wipe.sh [--dravik PATH] [--rounds N] [--size-mib N] [FOLDER]
# FOLDER (default: the build folder beside this script's source) gets one temporary folder that
# holds the images and is removed at the end.
set -euo pipefail
shopt -s inherit_errexit
here=$(cd "$(dirname "$0")/.." && pwd)
usage="bench_wipe.sh [--dravik PATH] [--rounds N] [--size-mib N] [FOLDER]"
source "$here/bench/refuse.sh"
dravik=$here/build/dravik
rounds=3
size_mib=2048
base=$here/build
while [ $# -gt 0 ]; do
    case $1 in
    --dravik) [ $# -ge 2 ] || refuse "--dravik needs a program"; dravik=$2; shift 2 ;;
    --rounds) [ $# -ge 2 ] || refuse "--rounds needs a number"; rounds=$2; shift 2 ;;
    --size-mib) [ $# -ge 2 ] || refuse "--size-mib needs a number"; size_mib=$2; shift 2 ;;
    # run_all.sh hands the benchmark files' folder on as --folder.
    --folder) [ $# -ge 2 ] || refuse "--folder needs a folder"; base=$2; shift 2 ;;
    -*) refuse "unknown option $1" ;;
    *) base=$1; shift ;;
    esac
done
[[ $rounds =~ ^[1-9][0-9]{0,2}$ ]] || refuse "not a round count from 1 to 999: \"$rounds\""
[[ $size_mib =~ ^[1-9][0-9]{0,6}$ ]] && [ "$size_mib" -ge 64 ] || refuse "not an image size of 64 MiB or more: \"$size_mib\""
[ -x "$dravik" ] || refuse "no program at $dravik (build it, or give --dravik)"
[ -d "$base" ] && [ -w "$base" ] || refuse "not a writable folder: \"$base\""
[ "$(id -u)" -eq 0 ] || refuse "mounting the images needs root"
command -v mkfs.ext4 >/dev/null || refuse "mkfs.ext4 is not installed (apt-get install e2fsprogs)"
[ -x /usr/bin/time ] || refuse "GNU time is not installed (apt-get install time)"

work=$(mktemp -d "$base/bench-wipe-XXXXXX")
mnt=$work/mnt
mkdir "$mnt"
cleanup() { umount "$mnt" 2>/dev/null || umount -l "$mnt" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
echo "Folder: $work ($(df -T "$work" | awk 'NR==2 {print $2}')), images of $size_mib MiB"

# A fresh image, mounted, with files written, synced and removed, as a user's disk would be.
fresh()
{
    umount "$mnt" 2>/dev/null || true
    rm -f "$work/disk.img"
    truncate -s "${size_mib}M" "$work/disk.img"
    mkfs.ext4 -q -F "$work/disk.img"
    mount -o loop "$work/disk.img" "$mnt"
    mkdir "$mnt/old"
    local i
    for ((i = 0; i < 200; i++)); do head -c $((4096 * (1 + i % 16))) /dev/urandom >"$mnt/old/f$i"; done
    sync
    rm -rf "$mnt/old"
    sync
}

now() { date +%s.%N; }
since() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.3f", b - a }'; }

run_dravik()
{
    local start
    start=$(now)
    # Status 1 with a report that says "wiped": ext4's metadata margin was kept, as by default.
    local status=0
    /usr/bin/time -f %M -o "$work/rss" "$dravik" wipe-free --yes --report "$work/report.json" "$mnt" >/dev/null ||
        status=$?
    [ "$status" -eq 0 ] || { [ "$status" -eq 1 ] && grep -q '"state":"wiped"' "$work/report.json"; } ||
        { echo "dravik wipe-free ended with status $status" >&2; exit 1; }
    echo "dravik $(since "$start") $(sed -n 's/.*"fullSeconds":\([0-9.eE+-]*\).*/\1/p' "$work/report.json") $(tail -n1 "$work/rss")"
}
run_dd()
{
    local start
    start=$(now)
    # dd ends with "No space left on device": that is the end it is run for.
    dd if=/dev/zero of="$mnt/F" bs=1M oflag=direct 2>/dev/null || true
    rm "$mnt/F"
    sync
    echo "dd $(since "$start")"
}

/usr/bin/time -f %M -o "$work/rss0" "$dravik" --version >/dev/null
rss0=$(tail -n1 "$work/rss0")
: >"$work/times"
for ((r = 0; r < rounds; r++)); do
    order=(run_dravik run_dd)
    ((r % 2)) && order=(run_dd run_dravik)
    for step in "${order[@]}"; do
        fresh
        "$step" >>"$work/times"
    done
done
umount "$mnt"

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "-"; else if (NR % 2) print v[(NR + 1) / 2]; else printf "%.3f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
wipe=$(awk '$1 == "dravik" { print $2 }' "$work/times" | median)
full=$(awk '$1 == "dravik" { print $3 }' "$work/times" | median)
rss=$(awk '$1 == "dravik" { print $4 }' "$work/times" | median)
dd_s=$(awk '$1 == "dd" { print $2 }' "$work/times" | median)
extra=$(awk -v a="$rss" -v b="$rss0" 'BEGIN { printf "%.1f", (a - b) / 1024 }')

echo "$rounds round(s), medians shown, load $(cut -d' ' -f1-3 /proc/loadavg)"
printf '  %-44s %9.3f s\n' "dravik wipe-free --yes" "$wipe" "dd oflag=direct until full + rm + sync" "$dd_s"
printf '  %-44s %9.3f s\n' "the volume full (from the wipe's report)" "$full"
printf '  %-44s %9s MiB\n' "memory beyond dravik --version" "$extra"
measured() { awk -v t="$1" 'BEGIN { exit !(t + 0 > 0) }' && echo "$1" || echo -; }
printf 'ROW\twipe free space of a %s MiB ext4 image\t%s\tdd direct until full + rm + sync\t%s\t1.10\ts\n' \
    "$size_mib" "$(measured "$wipe")" "$(measured "$dd_s")"
# The time full and the memory have goals of their own, not ratios: shown against 1 s and 64 MiB.
printf 'ROW\ttime the volume stays full during the wipe\t%s\tthe goal itself, 1 s\t1\t1.00\ts\n' "$(measured "$full")"
printf 'ROW\tmemory of the wipe beyond dravik --version\t%s\tthe goal itself, 64 MiB\t64\t1.00\tMiB\n' "$(measured "$extra")"
