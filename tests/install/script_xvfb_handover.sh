#!/usr/bin/env bash
# Paths handed to the window on a real X display, driven from outside as a user would:
# `dravik --mark A B` opens on their folder with exactly A and B marked (Del and Y then erase
# those two and nothing else); a second start with paths, answered No, makes the first window
# show them marked, and a second start with a folder makes it open that folder.  A file given
# as the start path, as a launcher gives it, is marked in its folder.
# Usage: bash script_xvfb_handover.sh <dravik executable> <source folder> <build folder>
set -uo pipefail
exe=$1
src=$2
build=$3

. "$src/tests/install/x11-session.sh"

x_test_begin

x_program_folder "$exe" "$build" "$tmp"
mkdir -p "$tmp/data" "$tmp/elsewhere/sub"
for f in "A file.txt" "B.txt" "C.txt"; do echo "contents of $f" >"$tmp/data/$f"; done
for f in "X.txt" "Y z.txt" "W.txt"; do echo "contents of $f" >"$tmp/elsewhere/$f"; done

x_display_or_skip

# erase_marked <window>: Del on the window, Y at the confirmation.
erase_marked()
{
    x_activate "$1" || fail "the main window could not be given the keyboard"
    xdotool key Delete
    local confirm
    confirm=$(x_wait_window "Delete\\?" 20) || fail "Del did not ask \"Delete?\""
    x_activate "$confirm" || fail "the confirmation did not get the keyboard"
    xdotool key y
}

# wait_erased <seconds> <path...>: waits until every path is gone.
wait_erased()
{
    local seconds=$1 i p left
    shift
    for ((i = 0; i < seconds * 10; i++)); do
        left=""
        for p in "$@"; do [ -e "$p" ] && left="$left $p"; done
        [ -z "$left" ] && return 0
        sleep 0.1
    done
    fail "still there:$left"
}

# The window says at debug level what it opened and marked; Del is pressed only once that is
# the test's own folder, so a window on any other folder is never asked to erase.
export QT_LOGGING_RULES="dravik.window.debug=true"

# wait_marked <log> <folder> <marked...>: waits for the line that names the folder and those marks.
wait_marked()
{
    local log=$1 folder want i
    folder=$(readlink -f "$2")
    shift 2
    want="opened $folder/ marked: $(printf '[%s] ' "$@")"
    want=${want% }
    [ $# -gt 0 ] || want="opened $folder/ marked:"
    for ((i = 0; i < 300; i++)); do
        grep -qF -- "$want" "$log" && return 0
        sleep 0.1
    done
    fail "the window did not report: $want"
}

# --- dravik --mark A B: exactly A and B marked
"$prog/dravik" --mark "$tmp/data/A file.txt" "$tmp/data/B.txt" >"$tmp/first.log" 2>&1 &
first=$!
x_pids+=("$first")
main=$(x_wait_window Dravik 30 "$first") || fail "the main window titled \"Dravik\" did not appear"
wait_marked "$tmp/first.log" "$tmp/data" "A file.txt" "B.txt"
erase_marked "$main"
wait_erased 30 "$tmp/data/A file.txt" "$tmp/data/B.txt"
[ "$(cat "$tmp/data/C.txt")" = "contents of C.txt" ] || fail "C.txt, which was not marked, was touched"
[ "$(ls -A "$tmp/data")" = "C.txt" ] || fail "the folder holds: $(ls -A "$tmp/data")"

# second_start_answered_no <log> <arguments...>: starts a second copy and answers No.
second_start_answered_no()
{
    local log=$1 question rc
    shift
    (cd "$tmp/elsewhere" && exec "$prog/dravik" "$@") >"$log" 2>&1 &
    second=$!
    x_pids+=("$second")
    question=$(x_wait_window "ALREADY RUNNING" 30 "$second") || fail "the second start did not ask \"ALREADY RUNNING\""
    x_activate "$question" || fail "the question did not get the keyboard"
    xdotool key Escape
    wait_gone "$second" 15 || fail "the second process did not end after No"
    wait "$second"
    rc=$?
    second=""
    [ "$rc" -eq 0 ] || fail "the second process ended with status $rc"
}

# --- A second start with paths (one relative to its own working folder), answered No
xdotool windowminimize --sync "$main" || fail "could not minimise the main window"
x_wait_state "$main" Iconic 10 || fail "the main window did not become minimised"
second_start_answered_no "$tmp/second.log" --mark "$tmp/elsewhere/X.txt" "Y z.txt"
wait_marked "$tmp/first.log" "$tmp/elsewhere" "X.txt" "Y z.txt"
x_wait_state "$main" Normal 10 || fail "the first window was not restored (WM_STATE $(x_wm_state "$main"))"
x_wait_active "$main" 10 || fail "the first window is not the active window"

# --- A second start with a folder, answered No: the first window opens it
second_start_answered_no "$tmp/second.log" "folder=$tmp/elsewhere/sub"
wait_marked "$tmp/first.log" "$tmp/elsewhere/sub"
alive "$first" || fail "the first instance ended"
[ "$(xdotool search --onlyvisible --name '^Dravik$' | wc -l)" -eq 1 ] || fail "more than one window titled Dravik"
[ "$(ls -A "$tmp/elsewhere" | LC_ALL=C sort | tr '\n' '|')" = "W.txt|X.txt|Y z.txt|sub|" ] ||
    fail "the handed-over files were touched: $(ls -A "$tmp/elsewhere" | tr '\n' '|')"

x_file_exit "$main" || fail "the main window could not be given the keyboard"
wait_gone "$first" 15 || fail "the instance did not end after File > Exit"
wait "$first"
rc=$?
first=""
[ "$rc" -eq 0 ] || fail "the instance ended with status $rc"

# --- The launcher's "dravik %f" with a file: its folder opens with that file marked
mkdir -p "$tmp/launch"
for f in "a b.txt" "other.txt"; do echo "contents of $f" >"$tmp/launch/$f"; done
"$prog/dravik" "$tmp/launch/a b.txt" >"$tmp/launch.log" 2>&1 &
first=$!
x_pids+=("$first")
main=$(x_wait_window Dravik 30 "$first") || fail "the launcher's start did not show its main window"
wait_marked "$tmp/launch.log" "$tmp/launch" "a b.txt"
erase_marked "$main"
wait_erased 30 "$tmp/launch/a b.txt"
[ "$(ls -A "$tmp/launch")" = "other.txt" ] && [ "$(cat "$tmp/launch/other.txt")" = "contents of other.txt" ] ||
    fail "the launcher's start touched more than its file: $(ls -A "$tmp/launch")"
echo "PASS"
