#!/usr/bin/env bash
# Ctrl+C in the script mode, as a person presses it: once, the files begun are finished, nothing
# else is begun, the run says so at once and ends with its summary and status 130; twice, the
# files begun stop at their next block, are left under their own names, and the summary still
# comes.  Never a silent death.
# Usage: bash script_interrupt.sh <dravik executable> <source folder> <build folder>
set -uo pipefail
exe=$1
src=$2
build=$3

. "$src/tests/install/x11-session.sh"

tmp=$(mktemp -d)
pid=""
cleanup()
{
    [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT

x_program_folder "$exe" "$build" "$tmp"

# Two files larger than the bytes allowed in flight (each goes alone), then small ones.
make_files()
{
    rm -rf "$tmp/data"
    mkdir -p "$tmp/data"
    dd if=/dev/zero of="$tmp/data/a-big" bs=1M count=384 status=none
    dd if=/dev/zero of="$tmp/data/b-big" bs=1M count=384 status=none
    for i in $(seq 1 50); do printf 'small %s\n' "$i" >"$tmp/data/c-small-$i"; done
    sync
}

# interrupt <count>: starts the erase, waits until a-big is being written, sends SIGINT, and a
# second one once the first has been answered.
interrupt()
{
    local count=$1
    env -u DISPLAY QT_QPA_PLATFORM=offscreen "$prog/dravik" erase -r --yes --report "$tmp/report.jsonl" \
        "$tmp/data" >"$tmp/out.txt" 2>"$tmp/err.txt" &
    pid=$!
    # a-big has started to change: its first bytes are spaces.
    for _ in $(seq 1 200); do
        [ "$(head -c 1 "$tmp/data/a-big" 2>/dev/null)" = " " ] && break
        sleep 0.02
    done
    kill -INT "$pid"
    if [ "$count" -ge 2 ]; then
        for _ in $(seq 1 200); do
            grep -q 'interrupted: finishing' "$tmp/err.txt" && break
            sleep 0.01
        done
        kill -INT "$pid"
    fi
    wait "$pid"
    local rc=$?
    pid=""
    return $rc
}

make_files
interrupt 1
rc=$?
[ "$rc" -eq 130 ] || fail "one Ctrl+C: status $rc, not 130; stderr: $(cat "$tmp/err.txt")"
grep -q '^dravik: interrupted: finishing 1 file already begun' "$tmp/err.txt" ||
    fail "one Ctrl+C: no word of the file being finished: $(cat "$tmp/err.txt")"
grep -q 'left: .*everything not reached before the interruption' "$tmp/err.txt" ||
    fail "one Ctrl+C: no summary: $(cat "$tmp/err.txt")"
[ ! -e "$tmp/data/a-big" ] || fail "one Ctrl+C: the file begun was not finished"
cmp -s <(head -c 1048576 "$tmp/data/b-big") <(head -c 1048576 /dev/zero) ||
    fail "one Ctrl+C: a file not begun was touched"
[ "$(ls "$tmp/data" | wc -l)" -eq 51 ] || fail "one Ctrl+C: $(ls "$tmp/data" | wc -l) names left, not 51"
grep -q '"state":"erased"' "$tmp/report.jsonl" &&
    grep -q '"kind":"folder".*"reason":"Interrupted before everything in this folder was erased: 1 of its files was erased; the others are still there.","state":"partly-erased"' "$tmp/report.jsonl" ||
    fail "one Ctrl+C: the report does not say what became of the items: $(head -3 "$tmp/report.jsonl")"
tail -n 1 "$tmp/report.jsonl" | grep -q '^{"summary":{.*"exitStatus":130.*"filesErased":1,.*"interrupted":true' ||
    fail "one Ctrl+C: the report does not end with its summary: $(tail -n 1 "$tmp/report.jsonl")"
[ "$(stat -c %a "$tmp/report.jsonl")" = 600 ] || fail "the report is readable by others: $(stat -c %a "$tmp/report.jsonl")"

make_files
interrupt 2
rc=$?
[ "$rc" -eq 130 ] || fail "two Ctrl+C: status $rc, not 130; stderr: $(cat "$tmp/err.txt")"
grep -q 'interrupted again: stopping' "$tmp/err.txt" || fail "two Ctrl+C: nothing said: $(cat "$tmp/err.txt")"
grep -q 'dravik: erased ' "$tmp/err.txt" || fail "two Ctrl+C: no summary: $(cat "$tmp/err.txt")"
[ -e "$tmp/data/a-big" ] || fail "two Ctrl+C: the file stopped part way lost its name"
[ "$(head -c 1 "$tmp/data/a-big")" = " " ] || fail "two Ctrl+C: the file stopped part way was not begun"
[ "$(tail -c 1 "$tmp/data/a-big" | od -An -tx1 | tr -d ' ')" = "00" ] ||
    fail "two Ctrl+C: the file was overwritten to its end, not stopped"
grep -q '"state":"partly-overwritten"' "$tmp/report.jsonl" ||
    fail "two Ctrl+C: the report has no partly overwritten file: $(cat "$tmp/report.jsonl" | head -3)"
echo "interrupts: ok"
