#!/usr/bin/env bash
# The executable from a shell, as scripts use it: --help, --version and wrong options answer on
# the standard streams with their exit status, with no display at all and while another
# instance runs (no window, no "already running" question).
# Usage: bash script_cli.sh <dravik executable> <source folder> <build folder>
set -uo pipefail
exe=$1
src=$2
build=$3

. "$src/tests/install/x11-session.sh"

tmp=$(mktemp -d)
first=""
cleanup()
{
    if [ -n "$first" ]; then
        kill -TERM "$first" 2>/dev/null
        wait "$first" 2>/dev/null
    fi
    rm -rf "$tmp"
}
trap cleanup EXIT

x_program_folder "$exe" "$build" "$tmp"
mkdir -p "$tmp/data"

# No display: a program that made a window (QApplication on xcb) would abort here.
headless()
{
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 60 "$prog/dravik" "$@" \
        >"$tmp/out.txt" 2>"$tmp/err.txt"
}

# expect <status> <stdout pattern> <stderr pattern> -- <arguments>: the patterns are grep -E
# patterns over the whole output ("^$" for none).
expect()
{
    local status=$1 out=$2 err=$3
    shift 4
    headless "$@"
    local rc=$?
    [ "$rc" -eq "$status" ] || fail "dravik $* ended with $rc, not $status; stderr: $(cat "$tmp/err.txt")"
    if [ "$out" = '^$' ]; then
        [ ! -s "$tmp/out.txt" ] || fail "dravik $* printed on standard output: $(cat "$tmp/out.txt")"
    else
        grep -qE "$out" "$tmp/out.txt" || fail "dravik $*: standard output does not match $out: $(cat "$tmp/out.txt")"
    fi
    if [ "$err" = '^$' ]; then
        [ ! -s "$tmp/err.txt" ] || fail "dravik $* printed on standard error: $(cat "$tmp/err.txt")"
    else
        grep -qE "$err" "$tmp/err.txt" || fail "dravik $*: standard error does not match $err: $(cat "$tmp/err.txt")"
    fi
}

run_table()
{
    expect 0 '^Usage: dravik \[FOLDER\]$' '^$' -- --help
    expect 0 '^Usage: dravik \[FOLDER\]$' '^$' -- -h
    expect 0 '^Dravik [0-9]+\.[0-9]+\.[0-9]+$' '^$' -- --version
    expect 2 '^$' "^dravik: unrecognized option '--frobnicate'$" -- --frobnicate
    grep -qx "Try 'dravik --help' for more information." "$tmp/err.txt" || fail "no usage hint: $(cat "$tmp/err.txt")"
    [ "$(wc -l <"$tmp/err.txt")" -eq 2 ] || fail "more than the error and the hint: $(cat "$tmp/err.txt")"
}

run_table
[ -z "$(ls -A "$XDG_RUNTIME_DIR")" ] || fail "a command-line run took the instance lock: $(ls -A "$XDG_RUNTIME_DIR")"

# While an instance runs, the same answers come without the "already running" question.
QT_QPA_PLATFORM=offscreen "$prog/dravik" "folder=$tmp/data" >"$tmp/first.log" 2>&1 &
first=$!
for ((i = 0; i < 100; i++)); do
    ls "$XDG_RUNTIME_DIR"/*.socket >/dev/null 2>&1 && break
    sleep 0.1
done
ls "$XDG_RUNTIME_DIR"/*.socket >/dev/null 2>&1 || fail "the first instance did not start listening"
run_table
alive "$first" || fail "the running instance ended"
echo "PASS"
