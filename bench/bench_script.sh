#!/usr/bin/env bash
# The script mode as a whole process, timed from outside against the usual tools, on the same
# disk in the same run:
#   (a) one 1 GiB file: dravik erase --yes vs shred -n 0 -z -u, and vs dd (conv=notrunc,fdatasync) + rm;
#   (b) 5,000 files of 4 KiB in one folder: dravik erase --yes on them all vs shred -n 0 -z -u on
#       them all, and vs dd + rm file by file;
#   (c) a tree of 10,000 files of 1 to 64 KiB in 100 folders: dravik erase -r --yes TREE vs
#       find TREE -type f -exec shred -n 0 -z -u {} + && rm -r TREE.
# Each tool gets its own fresh copy of the data, written and synced before the clock starts.
# Usage: bench_script.sh [--dravik PATH] [--rounds N] [--big-mib N] [--files N] [--tree-files N]
#                        [--tree-folders N] [FOLDER]
# FOLDER (default: the build folder beside this script's source, so a disk and not a tmpfs) gets
# one temporary folder that is removed at the end.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
dravik=$here/build/dravik
rounds=1
big_mib=1024
files=5000
tree_files=10000
tree_folders=100
base=$here/build
while [ $# -gt 0 ]; do
    case $1 in
    --dravik) dravik=$2; shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    --big-mib) big_mib=$2; shift 2 ;;
    --files) files=$2; shift 2 ;;
    --tree-files) tree_files=$2; shift 2 ;;
    --tree-folders) tree_folders=$2; shift 2 ;;
    -*) echo "bench_script.sh: unknown option $1" >&2; exit 2 ;;
    *) base=$1; shift ;;
    esac
done
for n in "$rounds" "$big_mib" "$files" "$tree_files" "$tree_folders"; do
    [[ $n =~ ^[1-9][0-9]*$ ]] || { echo "bench_script.sh: counts must be whole numbers above 0" >&2; exit 2; }
done
[ -x "$dravik" ] || { echo "bench_script.sh: no program at $dravik (build it, or give --dravik)" >&2; exit 2; }
for tool in shred dd find; do
    command -v "$tool" >/dev/null || { echo "bench_script.sh: $tool is not installed" >&2; exit 2; }
done

work=$(mktemp -d "$base/bench-script-XXXXXX")
trap 'rm -rf "$work"' EXIT
echo "Folder: $work ($(df -T "$work" | awk 'NR==2 {print $2}'))"

# A pattern file of 1 MiB, so the data is not zeros the disk could compress away.
{ yes DRAVIK-BENCH- || true; } | head -c 1048576 >"$work/pattern"

make_big() { for ((i = 0; i < big_mib; i++)); do cat "$work/pattern"; done >"$1"; sync "$1"; }
make_files()
{
    mkdir -p "$1"
    for ((i = 0; i < files; i++)); do head -c 4096 "$work/pattern" >"$1/f$i"; done
    sync
}
make_tree()
{
    local f d
    RANDOM=42
    for ((d = 0; d < tree_folders; d++)); do mkdir -p "$1/d$((d % 10))/e$d"; done
    for ((f = 0; f < tree_files; f++)); do
        head -c $((1024 + RANDOM % 64512)) "$work/pattern" >"$1/d$((f % tree_folders % 10))/e$((f % tree_folders))/f$f"
    done
    sync
}

# timed <make> <target> <command...>: makes the data, then prints the seconds the command takes.
timed()
{
    local make=$1 target=$2
    shift 2
    rm -rf "$target"
    "$make" "$target"
    local start end
    start=$(date +%s.%N)
    "$@" >/dev/null
    end=$(date +%s.%N)
    [ ! -e "$target" ] || [ -z "$(ls -A "$target" 2>/dev/null)" ] || { echo "left behind in $target" >&2; exit 1; }
    rm -rf "$target"
    awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f\n", b - a }' 
}

# best <make> <target> <command...>: the fastest of the rounds.
best()
{
    local r t b=""
    for ((r = 0; r < rounds; r++)); do
        t=$(timed "$@")
        if [ -z "$b" ] || awk -v t="$t" -v b="$b" 'BEGIN { exit !(t < b) }'; then b=$t; fi
    done
    echo "$b"
}

dd_rm_one() { dd if=/dev/zero of="$1" bs=204800 count=$(($(stat -c %s "$1") / 204800 + 1)) conv=notrunc,fdatasync status=none && rm "$1"; }
dd_rm_all() { local f; for f in "$1"/*; do dd if=/dev/zero of="$f" bs=4096 count=1 conv=notrunc,fdatasync status=none; rm "$f"; done; rmdir "$1"; }
shred_all() { shred -n 0 -z -u "$1"/* && rmdir "$1"; }
dravik_all() { "$dravik" erase --yes "$1"/* && rmdir "$1"; }
find_shred() { find "$1" -type f -exec shred -n 0 -z -u {} + && rm -r "$1"; }

row()
{
    awk -v name="$1" -v t="$2" -v d="$3" 'BEGIN { printf "%-44s %9.2f s   dravik / this: %5.2f\n", name, t, d / t }' 
}

echo
echo "(a) one file of $big_mib MiB"
big=$work/big.dat
a_dravik=$(best make_big "$big" "$dravik" erase --yes "$big")
a_shred=$(best make_big "$big" shred -n 0 -z -u "$big")
a_dd=$(best make_big "$big" dd_rm_one "$big")
row "dravik erase --yes" "$a_dravik" "$a_dravik"
row "shred -n 0 -z -u" "$a_shred" "$a_dravik"
row "dd conv=notrunc,fdatasync + rm" "$a_dd" "$a_dravik"

echo
echo "(b) $files files of 4 KiB in one folder"
many=$work/many
b_dravik=$(best make_files "$many" dravik_all "$many")
b_shred=$(best make_files "$many" shred_all "$many")
b_dd=$(best make_files "$many" dd_rm_all "$many")
row "dravik erase --yes FOLDER/*" "$b_dravik" "$b_dravik"
row "shred -n 0 -z -u FOLDER/*" "$b_shred" "$b_dravik"
row "dd + rm, file by file" "$b_dd" "$b_dravik"

echo
echo "(c) a tree of $tree_files files of 1 to 64 KiB in $tree_folders folders"
tree=$work/tree
c_dravik=$(best make_tree "$tree" "$dravik" erase -r --yes "$tree")
c_find=$(best make_tree "$tree" find_shred "$tree")
row "dravik erase -r --yes TREE" "$c_dravik" "$c_dravik"
row "find -exec shred -n 0 -z -u + && rm -r" "$c_find" "$c_dravik"
