#!/usr/bin/env bash
# The C erase loop that bench_script.sh times beside `dravik erase`: it overwrites each file's
# whole length with spaces and removes it, silently; it takes a folder's regular files; it fails
# on a link without touching what the link names; and it refuses to run on no files.
# Usage: bash script_bench_erase_loop.sh <dravik executable> <source folder> <build folder>
set -uo pipefail
build=$(cd "$3" && pwd)
loop=$build/bench/erase_loop
if [ ! -x "$loop" ]; then
    echo "SKIP: the benchmarks were not built (DRAVIK_WITH_BENCH)" >&2
    exit 77
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail()
{
    echo "FAIL: $1"
    failures=$((failures + 1))
}
# spaces_only <file> <size>: the file has that size and holds nothing but spaces.
spaces_only() { [ "$(stat -c %s "$1")" -eq "$2" ] && [ -z "$(tr -d ' ' <"$1" | head -c1)" ]; }

# Named files, of no length, of less than a block, and of more than one write: a second link
# kept elsewhere shows what became of the data.
mkdir "$tmp/named" "$tmp/kept"
sizes=(0 1 4096 5000 3145728 3145729)
for i in "${!sizes[@]}"; do
    head -c "${sizes[i]}" /dev/urandom >"$tmp/named/f$i"
    ln "$tmp/named/f$i" "$tmp/kept/f$i"
done
for ((i = 0; i < 60; i++)); do head -c 4096 /dev/urandom >"$tmp/named/g$i"; done
"$loop" "$tmp"/named/* >"$tmp/out" 2>&1
rc=$?
[ "$rc" -eq 0 ] || fail "named files: exit status $rc"
[ ! -s "$tmp/out" ] || fail "named files: it printed: $(head -n3 "$tmp/out")"
[ -z "$(ls -A "$tmp/named")" ] || fail "named files: left behind: $(ls -A "$tmp/named" | head -n3)"
for i in "${!sizes[@]}"; do
    spaces_only "$tmp/kept/f$i" "${sizes[i]}" || fail "a file of ${sizes[i]} bytes was not overwritten with spaces"
done

# A folder: its regular files go, a link and a folder in it stay, and so does what the link names.
mkdir "$tmp/folder" "$tmp/folder/sub"
for ((i = 0; i < 40; i++)); do echo "file $i" >"$tmp/folder/f$i"; done
echo "outside" >"$tmp/outside"
ln -s "$tmp/outside" "$tmp/folder/link"
"$loop" "$tmp/folder" >"$tmp/out" 2>&1
rc=$?
[ "$rc" -eq 0 ] || fail "a folder: exit status $rc: $(head -n3 "$tmp/out")"
[ "$(ls -A "$tmp/folder" | sort | tr '\n' ' ')" = "link sub " ] || fail "a folder: left $(ls -A "$tmp/folder" | tr '\n' ' ')"
[ "$(cat "$tmp/outside")" = "outside" ] || fail "a folder: the file a link names was changed"

# A link named on the command line is not followed: a failure, and the file it names is whole.
"$loop" "$tmp/folder/link" >"$tmp/out" 2>&1
rc=$?
[ "$rc" -eq 1 ] || fail "a link: exit status $rc, not 1"
grep -q 'link' "$tmp/out" || fail "a link: the failure was not said"
[ "$(cat "$tmp/outside")" = "outside" ] && [ -L "$tmp/folder/link" ] || fail "a link: it or the file it names was changed"

# A file that is not there fails the run, and the others are still erased.
echo "one" >"$tmp/one"
"$loop" "$tmp/missing" "$tmp/one" >"$tmp/out" 2>&1
rc=$?
[ "$rc" -eq 1 ] || fail "a missing file: exit status $rc, not 1"
[ ! -e "$tmp/one" ] || fail "a missing file: the other file was not erased"

# No files: refused.
mkdir "$tmp/empty"
for args in "" "$tmp/empty"; do
    # shellcheck disable=SC2086
    "$loop" $args >"$tmp/out" 2>&1
    rc=$?
    [ "$rc" -eq 2 ] || fail "no files (${args:-no arguments}): exit status $rc, not 2"
    grep -q '^usage: ' "$tmp/out" || fail "no files (${args:-no arguments}): no usage line"
done

[ "$failures" -eq 0 ] || exit 1
echo "PASS"
