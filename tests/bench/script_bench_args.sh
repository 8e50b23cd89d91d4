#!/usr/bin/env bash
# The benchmarks refuse a command line they cannot use (a message and exit status 2) before any
# work, and never report a goal on it; a tiny listing run still reports its goals.
# Usage: bash script_bench_args.sh <dravik executable> <source folder> <build folder>
set -uo pipefail
source_dir=$(cd "$2" && pwd)
build=$(cd "$3" && pwd)
dravik=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
listing=$build/bench/bench_listing
erase=$build/bench/bench_erase
loop=$build/bench/erase_loop
if [ ! -x "$listing" ] || [ ! -x "$erase" ] || [ ! -x "$loop" ]; then
    echo "SKIP: the benchmarks were not built (DRAVIK_WITH_BENCH)" >&2
    exit 77
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# Should a benchmark take a refused line for work after all, the work stays small and inside the
# test's folder: tiny sizes, a temporary folder and a working folder of the test's own.
mkdir "$tmp/folder" "$tmp/tmpdir" "$tmp/cwd"
echo "not a folder" >"$tmp/plain"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$tmp TMPDIR=$tmp/tmpdir
cd "$tmp/cwd" || exit 1
tiny=(--big-mib 1 --files 1 --tree-files 1 --tree-folders 1)
failures=0

# refused <what it shows> <program> <arguments...>
refused()
{
    local what=$1 rc
    shift
    timeout 120 "$@" >"$tmp/out" 2>"$tmp/err"
    rc=$?
    if [ "$rc" -ne 2 ]; then
        echo "FAIL: $what: exit status $rc, not 2 ($*)"
        failures=$((failures + 1))
    elif ! grep -q '^usage: ' "$tmp/err"; then
        echo "FAIL: $what: no usage line on standard error ($*)"
        failures=$((failures + 1))
    elif grep -qi 'goal' "$tmp/out" "$tmp/err"; then
        echo "FAIL: $what: a goal was reported ($*)"
        failures=$((failures + 1))
    elif [ -n "$(find "$tmp/folder" "$tmp/tmpdir" "$tmp/cwd" -mindepth 1 | head -n1)" ]; then
        echo "FAIL: $what: work was started in the folder ($*)"
        failures=$((failures + 1))
    else
        echo "ok: $what: $(head -n1 "$tmp/err")"
    fi
}

refused "a folder given as the file count" "$listing" "$tmp/folder"
refused "no files to make" "$listing" 0
refused "a negative file count" "$listing" -5
refused "a count with letters after it" "$listing" 12abc
refused "a parent folder that does not exist" "$listing" 10 "$tmp/missing"
refused "a file as the parent folder" "$listing" 10 "$tmp/plain"
refused "an argument too many" "$listing" 10 "$tmp/folder" 3
refused "no rounds" "$listing" 10 "$tmp/folder" --rounds 0
refused "a large folder of no files" "$listing" 10 "$tmp/folder" --big-files 0
refused "an unknown option" "$listing" 10 "$tmp/folder" --fast

refused "an option without its number" "$erase" "$tmp/folder" "${tiny[@]}" --rounds
refused "an option with a word for its number" "$erase" "$tmp/folder" "${tiny[@]}" --rounds many
refused "no rounds" "$erase" "$tmp/folder" "${tiny[@]}" --rounds 0
refused "no files" "$erase" "$tmp/folder" --big-mib 1 --tree-files 1 --tree-folders 1 --files 0
refused "an unknown option" "$erase" "$tmp/folder" "${tiny[@]}" --fast
refused "a folder that does not exist" "$erase" "$tmp/missing" "${tiny[@]}"
refused "two folders" "$erase" "$tmp/folder" "$tmp/folder" "${tiny[@]}"

wipe=(bash "$source_dir/bench/bench_wipe.sh" --dravik "$build/dravik")
refused "a wipe image too small to fill" "${wipe[@]}" --size-mib 8 "$tmp/folder"
refused "a wipe of no rounds" "${wipe[@]}" --rounds 0 "$tmp/folder"
refused "a wipe in a folder that does not exist" "${wipe[@]}" --size-mib 64 "$tmp/missing"
refused "a wipe option it does not know" "${wipe[@]}" --fast "$tmp/folder"

# The whole-process benchmark: a bad count, an unknown option or work name, and a C loop that is
# not there are refused before any file is made.
script=(bash "$source_dir/bench/bench_script.sh" --dravik "$dravik")
refused "a script benchmark of no rounds" "${script[@]}" --loop "$loop" "${tiny[@]}" --rounds 0 "$tmp/folder"
refused "a script benchmark of no small files" "${script[@]}" --loop "$loop" --files 0 "$tmp/folder"
refused "a script benchmark option it does not know" "${script[@]}" --loop "$loop" "${tiny[@]}" --fast "$tmp/folder"
refused "a script benchmark work it does not know" "${script[@]}" --loop "$loop" "${tiny[@]}" --only everything "$tmp/folder"
refused "a script benchmark work not named" "${script[@]}" --loop "$loop" "${tiny[@]}" "$tmp/folder" --only
refused "a C loop that does not exist" "${script[@]}" --loop "$tmp/missing" "${tiny[@]}" "$tmp/folder"
grep -q "no program at $tmp/missing" "$tmp/err" || { echo "FAIL: the missing C loop is not named"; failures=$((failures + 1)); }
refused "a C loop that is not a program" "${script[@]}" --loop "$tmp/plain" "${tiny[@]}" "$tmp/folder"
grep -q "no program at $tmp/plain" "$tmp/err" || { echo "FAIL: the C loop that is not a program is not named"; failures=$((failures + 1)); }
refused "a C loop not given" "${script[@]}" "${tiny[@]}" "$tmp/folder" --loop
refused "a script benchmark in a folder that does not exist" "${script[@]}" --loop "$loop" "${tiny[@]}" "$tmp/missing"

# The image runner refuses before it makes or mounts anything; should it not, the last word keeps
# the runner it calls from starting any benchmark.
image=(bash "$source_dir/bench/on_ext4_image.sh" --parent "$tmp/folder")
refused "an image of no size" "${image[@]}" --size 0 --only bench_nothing
refused "an image size with letters" "${image[@]}" --size 8G --only bench_nothing
refused "a files folder beside the image" "${image[@]}" --folder "$tmp/folder" --only bench_nothing
refused "an image parent that does not exist" bash "$source_dir/bench/on_ext4_image.sh" --parent "$tmp/missing" --only bench_nothing

# Real work, kept tiny: the goals come only with the lines counted.
if timeout 120 "$listing" 25 "$tmp/folder" --rounds 1 --big-files 30 >"$tmp/out" 2>"$tmp/err" && grep -q '(25 lines)' "$tmp/out" &&
    grep -q '^goals: ' "$tmp/out"; then
    echo "ok: 25 files are listed and judged"
else
    echo "FAIL: a run on 25 files did not list and judge them:"
    cat "$tmp/out" "$tmp/err"
    failures=$((failures + 1))
fi

# The small files' work alone, kept tiny: a figure against the C loop, both measured.  The
# program's own folders (settings, cache, data) are the test's too.
mkdir "$tmp/home"
if timeout 300 env HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/config" XDG_CACHE_HOME="$tmp/home/cache" \
    XDG_DATA_HOME="$tmp/home/data" "${script[@]}" --loop "$loop" "${tiny[@]}" --files 20 --rounds 1 --only files \
    "$tmp/folder" >"$tmp/out" 2>"$tmp/err" &&
    grep -qaE $'^ROW\tscript: 20 x 4 KiB files, vs a bare C loop\t[0-9.]+\terase_loop \\(C, 32 threads\\)\t[0-9.]+\t1\\.0\ts$' "$tmp/out" &&
    ! grep -qa -e '(a) ' -e '(c) ' "$tmp/out" && [ -z "$(find "$tmp/folder" -mindepth 1 | head -n1)" ]; then
    echo "ok: 20 small files are timed against the C loop alone, and nothing is left"
else
    echo "FAIL: a run on 20 small files did not time them against the C loop alone:"
    cat "$tmp/out" "$tmp/err"
    failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] || exit 1
echo "PASS"
