#!/usr/bin/env bash
# Marked files erased from the keyboard alone, as a user does it on a real display: the files go,
# the one question that follows is about the emptied folder itself, Yes removes just that folder,
# and the folder above it (which still holds a file and a subfolder) is neither asked about nor
# touched.
# Usage: bash script_xvfb_keyboard_erase.sh <dravik executable> <source folder> <build folder>
set -uo pipefail
exe=$1
src=$2
build=$3

. "$src/tests/install/x11-session.sh"

x_test_begin
x_program_folder "$exe" "$build" "$tmp"

top=$tmp/top
mkdir -p "$top/data" "$top/keep"
for i in $(seq 1 40); do head -c $((i * 3000)) /dev/urandom >"$top/data/file$i.bin"; done
echo "stays" >"$top/notes.txt"
echo "stays too" >"$top/keep/inner.txt"

x_display_or_skip

# Started from the folder above, with a relative folder, as a user types it in a terminal.
(cd "$top" && exec "$prog/dravik" "folder=data") >"$tmp/dravik.log" 2>&1 &
app=$!
x_pids+=("$app")
main=$(x_wait_window Dravik 30 "$app") || fail "the main window did not appear"
x_activate "$main" || fail "the main window did not get the keyboard"
sleep 1

# The drive list has the keyboard first; two tabs reach the file list.  Home, Shift+End marks
# every file, Del asks.
xdotool key Tab; sleep 0.3
xdotool key Tab; sleep 0.3
xdotool key Home; sleep 0.3
xdotool key shift+End; sleep 0.3
xdotool key Delete
ask=$(x_wait_window "Delete\\?" 20 "$app") || fail "Del on the marked files did not ask"
xdotool key y

# The erase runs; the next question is the emptied folder's.
for ((i = 0; i < 300; i++)); do
    [ -z "$(ls -A "$top/data")" ] && break
    sleep 0.1
done
[ -z "$(ls -A "$top/data")" ] || fail "the marked files were not erased: $(ls -A "$top/data")"
sleep 1
empty=$(x_wait_window "Delete\\?" 30 "$app") || fail "no question about the emptied folder"
x_raise "$empty"
xdotool key y
for ((i = 0; i < 100; i++)); do
    [ ! -e "$top/data" ] && break
    sleep 0.1
done
[ ! -e "$top/data" ] || fail "Yes at the emptied folder's question did not remove it"
sleep 2
# No further question: the folder above is not empty.
if x_wait_window "Delete\\?" 2 "$app" >/dev/null; then
    fail "a second question came after the emptied folder was removed"
fi
[ "$(cat "$top/notes.txt")" = stays ] || fail "the file beside the erased folder changed"
[ "$(cat "$top/keep/inner.txt")" = "stays too" ] || fail "the subfolder beside the erased folder changed"

x_file_exit "$main" || fail "the main window could not be given the keyboard"
wait_gone "$app" 15 || fail "Dravik did not end after File > Exit"
echo "PASS"
