#!/usr/bin/env bash
# The executable from a shell, as scripts use it: --help (the program's and each command's),
# --version, wrong options and the script mode answer on the standard streams with their exit
# status, with no display at all and while another instance runs (no window, no "already
# running" question).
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
    # Each command's own usage, as a script's author asks for it.
    expect 0 '^Usage: dravik erase ' '^$' -- erase --help
    grep -q -- '--no-verify' "$tmp/out.txt" || fail "dravik erase --help does not name --no-verify"
    expect 0 '^Usage: dravik wipe-free ' '^$' -- wipe-free --help
    grep -q -- '--reach-ext4-margin' "$tmp/out.txt" || fail "dravik wipe-free --help does not name --reach-ext4-margin"
    grep -q -- '--recursive' "$tmp/out.txt" && fail "dravik wipe-free --help names erase's --recursive"
    expect 2 '^$' "^dravik: unrecognized option '--frobnicate'$" -- --frobnicate
    grep -qx "Try 'dravik --help' for more information." "$tmp/err.txt" || fail "no usage hint: $(cat "$tmp/err.txt")"
    [ "$(wc -l <"$tmp/err.txt")" -eq 2 ] || fail "more than the error and the hint: $(cat "$tmp/err.txt")"
}

run_table

# The script mode as a script meets it: no terminal on standard input, so no erase without --yes.
echo "keep me" >"$tmp/data/a.txt"
mkdir -p "$tmp/data/tree/sub"
echo "tree file" >"$tmp/data/tree/sub/b.txt"
expect 2 '^$' '^dravik: not erasing without --yes' -- erase "$tmp/data/a.txt" </dev/null
[ "$(cat "$tmp/data/a.txt")" = "keep me" ] || fail "the refused erase changed the file"
expect 0 "^erased $tmp/data/tree/sub/b.txt\$" '^$' -- erase --recursive --yes --verbose "$tmp/data/a.txt" "$tmp/data/tree" </dev/null
[ ! -e "$tmp/data/a.txt" ] && [ ! -e "$tmp/data/tree" ] || fail "the erase left: $(ls -A "$tmp/data")"
[ -z "$(ls -A "$tmp/data")" ] || fail "a renamed file was left behind: $(ls -A "$tmp/data")"
expect 1 '^$' "^dravik: $tmp/data/gone: No such file or directory\$" -- erase -y "$tmp/data/gone" </dev/null

# The failure is kept in the log file of the user's state folder (made 0700, the file 0600); on
# standard error it is said once, by the script's own line.
log=$XDG_STATE_HOME/dravik/dravik.log
grep -q 'dravik\.erase' "$tmp/err.txt" && fail "the log's line went to standard error too: $(cat "$tmp/err.txt")"
grep -qE "^[0-9T:+-]+ dravik\[[0-9]+\] dravik\.erase warning: left: $tmp/data/gone - No such file or directory\$" \
    "$log" 2>/dev/null || fail "the failure is not in the log file $log: $(cat "$log" 2>&1)"
[ "$(stat -c %a "$XDG_STATE_HOME/dravik")" = 700 ] || fail "the log folder is not 0700"
[ "$(stat -c %a "$log")" = 600 ] || fail "the log file is not 0600"
# A link planted where the log goes is not written through; the refusal is said on standard error.
mv "$log" "$tmp/old.log"
echo "kept" >"$tmp/link-target"
ln -s "$tmp/link-target" "$log"
expect 1 '^$' "^dravik.log: log: cannot open $log: Too many levels of symbolic links" -- erase -y "$tmp/data/gone" </dev/null
[ "$(cat "$tmp/link-target")" = kept ] || fail "the log was written through a link: $(cat "$tmp/link-target")"
rm "$log"

[ -z "$(ls -A "$XDG_RUNTIME_DIR")" ] || fail "a command-line run took the instance lock: $(ls -A "$XDG_RUNTIME_DIR")"

# The window without a display: one line that says so and points to the script mode, status 1
# (not Qt's abort).
expect 1 '^$' '^dravik: the window needs a display .*dravik erase' -- "$tmp/data"
[ "$(wc -l <"$tmp/err.txt")" -eq 1 ] || fail "more than one line without a display: $(cat "$tmp/err.txt")"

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
