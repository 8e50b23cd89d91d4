#!/usr/bin/env bash
# "Drive not ready" on a real display: the volume of the folder shown is unmounted, F5 finds it
# gone, and the message box that says so has an empty title, as the window system shows it (not
# the program's name, which Qt puts in place of an empty title).
# Usage: bash script_xvfb_drive_not_ready.sh <dravik executable> <source folder> <build folder>
set -uo pipefail
exe=$1
src=$2
build=$3

. "$src/tests/install/x11-session.sh"

x_test_begin
x_program_folder "$exe" "$build" "$tmp"

vol=$tmp/vol
mkdir -p "$vol"
if ! mount -t tmpfs -o size=1m dravik-test "$vol" 2>/dev/null; then
    echo "SKIP: cannot mount a tmpfs inside the temporary folder" >&2
    exit 77
fi
trap 'mountpoint -q "$vol" && umount -l "$vol"; x_test_end' EXIT
mkdir -p "$vol/shown"
echo "on the volume" >"$vol/shown/file.txt"

x_display_or_skip

"$prog/dravik" "folder=$vol/shown" >"$tmp/dravik.log" 2>&1 &
app=$!
x_pids+=("$app")
main=$(x_wait_window Dravik 30 "$app") || fail "the main window did not appear"
x_activate "$main" || fail "the main window did not get the keyboard"
sleep 1

umount -l "$vol" || fail "the volume could not be unmounted"
xdotool key F5

# The box: the one window of the program besides the main window.
box=""
for ((i = 0; i < 100; i++)); do
    for id in $(xdotool search --all --onlyvisible --pid "$app" 2>/dev/null); do
        [ "$id" != "$main" ] && [ -n "$(x_wm_state "$id")" ] && box=$id
    done
    [ -n "$box" ] && break
    sleep 0.1
done
[ -n "$box" ] || fail "F5 on a drive that went away showed no message box"
title=$(xdotool getwindowname "$box")
[ -z "$title" ] || fail "the \"Drive not ready\" box is titled \"$title\", not left empty"
xprop -id "$box" _NET_WM_NAME WM_NAME >"$tmp/names.txt" 2>&1
if grep -qi dravik "$tmp/names.txt"; then
    fail "the box's names tell the program's name: $(cat "$tmp/names.txt")"
fi

x_raise "$box"
xdotool key Return
for ((i = 0; i < 50; i++)); do
    [ -z "$(x_wm_state "$box")" ] || [ "$(x_wm_state "$box")" = Withdrawn ] && break
    sleep 0.1
done
x_file_exit "$main" || fail "the main window could not be given the keyboard"
wait_gone "$app" 15 || fail "Dravik did not end after File > Exit"
echo "PASS"
