#!/usr/bin/env bash
# The list of what a run left, on a real display: a marked file whose data other names share is
# removed as a name only and listed at the end; the list has the keyboard, and Ctrl+C puts its
# line (the path, a tab, the reason) on the clipboard, where another program reads it.
# Usage: bash script_xvfb_end_list.sh <dravik executable> <source folder> <build folder>
set -uo pipefail
exe=$1
src=$2
build=$3

. "$src/tests/install/x11-session.sh"

x_test_begin
x_program_folder "$exe" "$build" "$tmp"

top=$tmp/top
mkdir -p "$top/data" "$top/other"
echo "shared data" >"$top/data/a shared name.txt"
ln "$top/data/a shared name.txt" "$top/other/second name.txt"
echo "stays" >"$top/data/b.txt"

x_display_or_skip
if ! command -v xclip >/dev/null; then
    echo "SKIP: xclip is not installed (scripts/setup.sh installs it)" >&2
    exit 77
fi

(cd "$top" && exec "$prog/dravik" "folder=data") >"$tmp/dravik.log" 2>&1 &
app=$!
x_pids+=("$app")
main=$(x_wait_window Dravik 30 "$app") || fail "the main window did not appear"
x_activate "$main" || fail "the main window did not get the keyboard"
sleep 1

# Two tabs reach the file list; End, then Home, marks its first file alone, the shared one (the
# first file is current, not marked, when the list gets the keyboard); Del asks.
xdotool key Tab; sleep 0.3
xdotool key Tab; sleep 0.3
xdotool key End; sleep 0.3
xdotool key Home; sleep 0.3
xdotool key Delete
# A name of shared data counts as a special file: its warning comes first.
special=$(x_wait_window "SPECIAL FILES HAVE BEEN MARKED" 20 "$app") || fail "no special-files warning"
x_raise "$special"
xdotool key Return
ask=$(x_wait_window "Delete\\?" 20 "$app") || fail "Del on the marked file did not ask"
xdotool key y

left=$(x_wait_window "Not Everything Was Erased" 30 "$app") || fail "no list of what was left"
x_activate "$left" || fail "the list did not get the keyboard"
xdotool key ctrl+c
want="$top/data/a shared name.txt	Name removed: Its data is kept by another name that was not chosen."
for ((i = 0; i < 50; i++)); do
    clip=$(timeout 5 xclip -o -selection clipboard 2>/dev/null)
    [ "$clip" = "$want" ] && break
    sleep 0.1
done
[ "$clip" = "$want" ] || fail "the clipboard holds \"$clip\", not \"$want\""

[ ! -e "$top/data/a shared name.txt" ] || fail "the marked name is still there"
[ "$(cat "$top/other/second name.txt")" = "shared data" ] || fail "the data behind the other name changed"
[ "$(cat "$top/data/b.txt")" = stays ] || fail "the file that was not marked changed"

xdotool key Escape
sleep 0.5
x_file_exit "$main" || fail "the main window could not be given the keyboard"
wait_gone "$app" 15 || fail "Dravik did not end after File > Exit"
echo "PASS"
