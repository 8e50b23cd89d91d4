#!/usr/bin/env bash
# The whole program on a real X display, driven from outside as a user would: the main window
# comes up, a second start answered No brings the minimised first window back to the front and
# ends, and closing the window from the File menu saves the settings file.
# Usage: bash script_xvfb.sh <dravik executable> <source folder> <build folder>
set -uo pipefail
exe=$1
src=$2
build=$3

. "$src/tests/install/x11-session.sh"

x_test_begin

# A program folder of its own, so the settings file written here is the test's.
x_program_folder "$exe" "$build" "$tmp"
mkdir -p "$tmp/data"
echo "a file to list" >"$tmp/data/notes.txt"

x_display_or_skip

"$prog/dravik" "folder=$tmp/data" >"$tmp/first.log" 2>&1 &
first=$!
x_pids+=("$first")
main=$(x_wait_window Dravik 30 "$first") || fail "the main window titled \"Dravik\" did not appear"
echo "main window $main"

xdotool windowminimize --sync "$main" || fail "could not minimise the main window"
x_wait_state "$main" Iconic 10 || fail "the main window did not become minimised (WM_STATE $(x_wm_state "$main"))"

# A second start asks; No (Escape, the box's escape button) hands over to the running one.
"$prog/dravik" >"$tmp/second.log" 2>&1 &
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

x_wait_state "$main" Normal 10 || fail "the first window was not restored (WM_STATE $(x_wm_state "$main"))"
! x_hidden "$main" || fail "the first window is still marked hidden"
x_wait_active "$main" 10 || fail "the first window is not the active window (active: $(xdotool getactivewindow 2>/dev/null))"
alive "$first" || fail "the first instance ended"
[ "$(xdotool search --onlyvisible --name '^Dravik$' | wc -l)" -eq 1 ] || fail "more than one window titled Dravik"

# Close as a user does: File > Exit from the keyboard.
x_file_exit "$main" || fail "the main window could not be given the keyboard"
wait_gone "$first" 15 || fail "the first instance did not end after File > Exit"
wait "$first"
rc=$?
first=""
[ "$rc" -eq 0 ] || fail "the first instance ended with status $rc"

ini=$prog/DRAVIK.INI
tr -d '\r' <"$ini" >"$tmp/ini.txt"
grep -qx 'File Pattern=' "$tmp/ini.txt" || fail "DRAVIK.INI has no empty \"File Pattern=\": $(cat "$ini")"
grep -qx 'Show Quick Start Information=NO' "$tmp/ini.txt" || fail "the quick-start setting was lost: $(cat "$ini")"
grep -qxE 'Dravik=[-0-9]{32}' "$tmp/ini.txt" || fail "DRAVIK.INI has no 32-character \"Dravik=\" placement: $(cat "$ini")"
[ ! -e "$XDG_CONFIG_HOME/dravik/DRAVIK.INI" ] || fail "a writable program folder still got a per-user DRAVIK.INI"
echo "DRAVIK.INI after the close:"
cat "$ini"
echo "PASS"
