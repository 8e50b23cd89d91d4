#!/usr/bin/env bash
# Second starts on a real X display with a window manager, while more than one copy runs: A runs;
# B starts, is asked, and is answered Yes; A ends (File > Exit); D starts: D must still ask, and
# its No must bring B's minimised window back to the front and leave only B running.  A copy that
# ends leaves no socket behind, also when it is ended from outside (SIGTERM, SIGINT, SIGHUP): then
# it closes as File > Exit closes it, and the next start opens at once without asking.
# Usage: bash script_xvfb_instances.sh <dravik executable> <source folder> <build folder>
set -uo pipefail
exe=$1
src=$2
build=$3

. "$src/tests/install/x11-session.sh"

x_test_begin

x_program_folder "$exe" "$build" "$tmp"
mkdir -p "$tmp/data"

x_display_or_skip

start()
{
    "$prog/dravik" "folder=$tmp/data" >"$tmp/$1.log" 2>&1 &
    x_pids+=($!)
}

# Answers the question of process $1 with key $2 (Return: Yes, the default; Escape: No).
answer()
{
    local question
    question=$(x_wait_window "ALREADY RUNNING" 30 "$1") || fail "$3 was not asked \"ALREADY RUNNING\""
    x_activate "$question" || fail "the question to $3 did not get the keyboard"
    xdotool key "$2"
}

start a
a=${x_pids[-1]}
main_a=$(x_wait_window Dravik 30 "$a") || fail "A's main window did not appear"

start b
b=${x_pids[-1]}
answer "$b" Return B
main_b=$(x_wait_window Dravik 30 "$b") || fail "B's main window did not appear after Yes"

x_file_exit "$main_a" || fail "A's main window could not be given the keyboard"
wait_gone "$a" 15 || fail "A did not end after File > Exit"
wait "$a"
# A ends without its destructors; its socket goes with it all the same.
ls "$tmp/run"/dravik-*-"$a"-*.socket >/dev/null 2>&1 && fail "A's socket was left in the runtime folder: $(ls "$tmp/run")"
ls "$tmp/run"/dravik-*-"$b"-*.socket >/dev/null 2>&1 || fail "B's socket is missing: $(ls "$tmp/run")"

xdotool windowminimize --sync "$main_b" || fail "could not minimise B's window"
x_wait_state "$main_b" Iconic 10 || fail "B's window did not become minimised"

start d
d=${x_pids[-1]}
answer "$d" Escape "D (B still running after A ended)"
wait_gone "$d" 15 || fail "D did not end after No"
wait "$d"
rc=$?
[ "$rc" -eq 0 ] || fail "D ended with status $rc"

x_wait_state "$main_b" Normal 10 || fail "B's window was not restored (WM_STATE $(x_wm_state "$main_b"))"
x_wait_active "$main_b" 10 || fail "B's window is not the active window"
alive "$b" || fail "B ended"
[ "$(xdotool search --onlyvisible --name '^Dravik$' | wc -l)" -eq 1 ] || fail "more than one window titled Dravik"

# ends_on <signal> <pid> <name>: the copy ends on the signal with status 0 (closed as File > Exit
# closes it, not killed), its socket gone.
ends_on()
{
    local signal=$1 pid=$2 name=$3 rc
    ls "$tmp/run"/dravik-*-"$pid"-*.socket >/dev/null 2>&1 || fail "$name has no socket before SIG$signal"
    kill -"$signal" "$pid"
    wait_gone "$pid" 15 || fail "$name did not end on SIG$signal"
    wait "$pid"
    rc=$?
    [ "$rc" -eq 0 ] || fail "$name ended on SIG$signal with status $rc, not as its window closes"
    ls "$tmp/run"/dravik-*-"$pid"-*.socket >/dev/null 2>&1 &&
        fail "$name left its socket in the runtime folder after SIG$signal: $(ls "$tmp/run")"
}

last=$b
last_name=B
for signal in TERM INT HUP; do
    ends_on "$signal" "$last" "$last_name"
    # Nothing runs now: the next start is not asked, and opens its window.
    start "after-$signal"
    last=${x_pids[-1]}
    last_name="the copy started after SIG$signal"
    x_wait_window Dravik 30 "$last" >/dev/null || fail "$last_name did not open its window"
    x_wait_window "ALREADY RUNNING" 1 "$last" >/dev/null && fail "$last_name was asked \"ALREADY RUNNING\""
    for ((i = 0; i < 50; i++)); do
        ls "$tmp/run"/dravik-*-"$last"-*.socket >/dev/null 2>&1 && break
        sleep 0.1
    done
done
ends_on TERM "$last" "$last_name"
echo "PASS"
