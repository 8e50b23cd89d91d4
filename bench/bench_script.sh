#!/usr/bin/env bash
# The script mode as a whole process, timed from outside against the usual tools, on the same
# disk in the same run:
#   (a) one 1 GiB file: dravik erase --yes vs shred -n 0 -z -u, and vs dd (conv=notrunc,fdatasync) + rm;
#   (b) 5,000 files of 4 KiB in one folder: dravik erase --yes on them all vs shred -n 0 -z -u on
#       them all, vs dd + rm file by file, and vs erase_loop (bench/erase_loop.c: the bare steps
#       per file in C on 32 threads: open, overwrite with spaces, fdatasync, rename, unlink);
#   (c) a tree of 10,000 files of 1 to 64 KiB in 100 folders: dravik erase -r --yes TREE vs
#       find TREE -type f -exec shred -n 0 -z -u {} + && rm -r TREE.
# Each tool gets its own fresh copy of the data, written and synced before the clock starts; in
# every round the tools take turns in a rotating order, and the medians of the rounds are shown.
# Besides its text it prints one ROW line per figure for bench/run_all.sh.
# Usage: bench_script.sh [--dravik PATH] [--loop PATH] [--rounds N] [--big-mib N] [--files N]
#                        [--tree-files N] [--tree-folders N] [--only big|files|tree]... [FOLDER]
# --loop: the built erase_loop (default: the one in the build folder the dravik program is in,
# else in the build folder beside this script's source).  --only runs just that work (a, b or c
# above); it may be given more than once.
# FOLDER (default: the build folder beside this script's source, so a disk and not a tmpfs) gets
# one temporary folder that is removed at the end.
set -euo pipefail
# A tool that fails inside a measurement must end the benchmark, not give a time of nothing.
shopt -s inherit_errexit
here=$(cd "$(dirname "$0")/.." && pwd)
usage="bench_script.sh [--dravik PATH] [--loop PATH] [--rounds N] [--big-mib N] [--files N] [--tree-files N] [--tree-folders N] [--only big|files|tree]... [FOLDER]"
source "$here/bench/refuse.sh"
dravik=$here/build/dravik
loop=""
rounds=3
big_mib=1024
files=5000
tree_files=10000
tree_folders=100
base=$here/build
only=()
while [ $# -gt 0 ]; do
    case $1 in
    --dravik | --loop | --rounds | --big-mib | --files | --tree-files | --tree-folders | --only)
        [ $# -ge 2 ] || refuse "$1 needs a value"
        case $1 in
        --dravik) dravik=$2 ;;
        --loop) loop=$2 ;;
        --rounds) rounds=$2 ;;
        --big-mib) big_mib=$2 ;;
        --files) files=$2 ;;
        --tree-files) tree_files=$2 ;;
        --tree-folders) tree_folders=$2 ;;
        --only)
            case $2 in big | files | tree) only+=("$2") ;; *) refuse "--only takes big, files or tree, not \"$2\"" ;; esac
            ;;
        esac
        shift 2
        ;;
    -*) refuse "unknown option $1" ;;
    *) base=$1; shift ;;
    esac
done
for n in "$rounds" "$big_mib" "$files" "$tree_files" "$tree_folders"; do
    [[ $n =~ ^[1-9][0-9]*$ ]] || refuse "counts must be whole numbers above 0, not \"$n\""
done
[ ${#only[@]} -gt 0 ] || only=(big files tree)
runs() { [[ " ${only[*]} " == *" $1 "* ]]; }
[ -d "$base" ] && [ -w "$base" ] || refuse "not a writable folder: \"$base\""
[ -x "$dravik" ] || refuse "no program at $dravik (build it, or give --dravik)"
for tool in shred dd find; do
    command -v "$tool" >/dev/null || refuse "$tool is not installed"
done
if runs files; then
    if [ -z "$loop" ]; then
        loop=$(dirname "$dravik")/bench/erase_loop
        [ -x "$loop" ] || loop=$here/build/bench/erase_loop
    fi
    [ -f "$loop" ] && [ -x "$loop" ] || refuse "no program at $loop (build the project, or give --loop)"
fi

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

median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { printf "%.3f\n", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# measure <make> <target> <label>=<command> ...: every round runs each command once, the order
# turning by one each round; prints "label median" lines.
measure()
{
    local make=$1 target=$2
    shift 2
    local n=$# r i k label
    local -a labels=() commands=() times=()
    for pair in "$@"; do labels+=("${pair%%=*}"); commands+=("${pair#*=}"); times+=(""); done
    for ((r = 0; r < rounds; r++)); do
        for ((i = 0; i < n; i++)); do
            k=$(((i + r) % n))
            # shellcheck disable=SC2086
            times[k]+=" $(timed "$make" "$target" ${commands[k]} "$target")"
        done
    done
    for ((k = 0; k < n; k++)); do
        # shellcheck disable=SC2086
        echo "${labels[k]} $(median ${times[k]})"
    done
}
# pick <label> <lines>: the median measured for that label.
pick() { awk -v l="$1" '$1 == l { print $2 }' <<<"$2"; }

dd_rm_one() { dd if=/dev/zero of="$1" bs=204800 count=$(($(stat -c %s "$1") / 204800 + 1)) conv=notrunc,fdatasync status=none && rm "$1"; }
dd_rm_all() { local f; for f in "$1"/*; do dd if=/dev/zero of="$f" bs=4096 count=1 conv=notrunc,fdatasync status=none; rm "$f"; done; rmdir "$1"; }
shred_one() { shred -n 0 -z -u "$1"; }
shred_all() { shred -n 0 -z -u "$1"/* && rmdir "$1"; }
dravik_one() { "$dravik" erase --yes "$1"; }
dravik_one_unverified() { "$dravik" erase --yes --no-verify "$1"; }
dravik_all() { "$dravik" erase --yes "$1"/* && rmdir "$1"; }
loop_all() { "$loop" "$1"/* && rmdir "$1"; }
dravik_tree() { "$dravik" erase -r --yes "$1"; }
find_shred() { find "$1" -type f -exec shred -n 0 -z -u {} + && rm -r "$1"; }

line() { awk -v name="$1" -v t="$2" 'BEGIN { printf "  %-44s %9.3f s\n", name, t }'; }
# A figure that is not a time above zero was not measured: "-", never a met goal.
measured() { awk -v t="$1" 'BEGIN { exit !(t + 0 > 0) }' && echo "$1" || echo -; }
row() { printf 'ROW\t%s\t%s\t%s\t%s\t%s\ts\n' "$1" "$(measured "$2")" "$3" "$(measured "$4")" "$5"; }

echo "$rounds round(s), medians shown, load $(cut -d' ' -f1-3 /proc/loadavg)"
if runs big; then
    echo
    echo "(a) one file of $big_mib MiB"
    big=$work/big.dat
    a=$(measure make_big "$big" dravik=dravik_one unverified=dravik_one_unverified shred=shred_one dd=dd_rm_one)
    line "dravik erase --yes (read back)" "$(pick dravik "$a")"
    line "dravik erase --yes --no-verify" "$(pick unverified "$a")"
    line "shred -n 0 -z -u" "$(pick shred "$a")"
    line "dd conv=notrunc,fdatasync + rm" "$(pick dd "$a")"
    row "script: one $big_mib MiB file, no read-back" "$(pick unverified "$a")" "dd + rm" "$(pick dd "$a")" 1.0
    row "script: one $big_mib MiB file, read back" "$(pick dravik "$a")" "dd + rm" "$(pick dd "$a")" 1.25
fi
if runs files; then
    echo
    echo "(b) $files files of 4 KiB in one folder"
    many=$work/many
    b=$(measure make_files "$many" dravik=dravik_all shred=shred_all dd=dd_rm_all loop=loop_all)
    line "dravik erase --yes FOLDER/*" "$(pick dravik "$b")"
    line "shred -n 0 -z -u FOLDER/*" "$(pick shred "$b")"
    line "dd + rm, file by file" "$(pick dd "$b")"
    line "erase_loop (C, 32 threads) FOLDER/*" "$(pick loop "$b")"
    row "script: $files x 4 KiB files" "$(pick dravik "$b")" "shred -n 0 -z -u" "$(pick shred "$b")" 0.125
    row "script: $files x 4 KiB files, vs a bare C loop" "$(pick dravik "$b")" "erase_loop (C, 32 threads)" "$(pick loop "$b")" 1.0
fi
if runs tree; then
    echo
    echo "(c) a tree of $tree_files files of 1 to 64 KiB in $tree_folders folders"
    tree=$work/tree
    c=$(measure make_tree "$tree" dravik=dravik_tree find=find_shred)
    line "dravik erase -r --yes TREE" "$(pick dravik "$c")"
    line "find -exec shred -n 0 -z -u + && rm -r" "$(pick find "$c")"
    row "script: tree of $tree_files files, $tree_folders folders" "$(pick dravik "$c")" "find + shred + rm -r" "$(pick find "$c")" 0.2
fi
