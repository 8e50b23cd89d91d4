#!/usr/bin/env bash
# A folder that holds only hidden files, erased through the window with nothing marked, as a user
# does it on a real display: Del, Yes to the special-files warning, Yes to the question about the
# folder.  The folder goes with its files and, on the raw disk (a small ext4 image, where root
# may mount one), nothing of their contents is left, while the file beside the folder keeps its
# data.
# Usage: bash script_xvfb_hidden_folder.sh <dravik executable> <source folder> <build folder>
set -uo pipefail
exe=$1
src=$2
build=$3

. "$src/tests/install/x11-session.sh"

x_test_begin
x_program_folder "$exe" "$build" "$tmp"

x_disk_image_begin
# How often a marker stands in the raw image (unmounted, so every block written is in the file).
markers() { grep -a -o -- "$1" "$image" | wc -l; }

# Three markers: two in the hidden files to be erased, one in the file that stays.
secret=DRAVIK-HIDDEN-SECRET-
token=DRAVIK-HIDDEN-TOKEN-
kept=DRAVIK-BESIDE-KEPT-
repeat() { local i; for ((i = 0; i < $2; i++)); do printf '%s' "$1"; done; }

raw=""
if [ "$(id -u)" = 0 ] && command -v mkfs.ext4 >/dev/null && truncate -s 32M "$image" &&
    mkfs.ext4 -q -F "$image" >/dev/null 2>&1 && x_mount_image; then
    raw=yes
else
    echo "NOTE: no ext4 image could be mounted here (needs root and mkfs.ext4): the raw disk is not searched"
fi

top=$disk/top
mkdir -p "$top/hidden"
repeat "$secret" 15000 >"$top/hidden/.secret"
repeat "$token" 3 >"$top/hidden/.env"
repeat "$kept" 500 >"$top/beside.txt"
beside=$(md5sum <"$top/beside.txt")
if [ -n "$raw" ]; then
    x_unmount_image || fail "the image could not be unmounted"
    [ "$(markers "$secret")" -ge 15000 ] && [ "$(markers "$token")" -ge 3 ] ||
        fail "the hidden files' data cannot be found in the raw image before the erase"
    x_mount_image || fail "the image could not be mounted again"
fi

x_display_or_skip

"$prog/dravik" "folder=$top/hidden" >"$tmp/dravik.log" 2>&1 &
app=$!
main=$(x_wait_window Dravik 30 "$app") || fail "the main window did not appear"
x_activate "$main" || fail "the main window did not get the keyboard"
sleep 1

# Nothing is marked: Del offers the whole folder, after the warning about its hidden files.
xdotool key Delete
warning=$(x_wait_window "SPECIAL FILES HAVE BEEN MARKED" 20 "$app") || fail "Del did not warn about the hidden files"
x_raise "$warning"
xdotool key Return
ask=$(x_wait_window "Delete\\?" 20 "$app") || fail "no question about the folder after the warning"
x_raise "$ask"
xdotool key y

for ((i = 0; i < 300; i++)); do
    [ ! -e "$top/hidden" ] && break
    sleep 0.1
done
[ ! -e "$top/hidden" ] || fail "the folder of hidden files is still there: $(ls -A "$top/hidden" 2>&1)"
sleep 2
if x_wait_window "Delete\\?" 2 "$app" >/dev/null; then
    fail "a second question came after the folder was erased"
fi
if x_wait_window "Not Everything Was Erased" 1 "$app" >/dev/null; then
    fail "the run says something was left"
fi
[ "$(md5sum <"$top/beside.txt")" = "$beside" ] || fail "the file beside the folder changed"

x_file_exit "$main" || fail "the main window could not be given the keyboard"
wait_gone "$app" 15 || fail "Dravik did not end after File > Exit"
wait "$app" 2>/dev/null
app=""

if [ -n "$raw" ]; then
    x_unmount_image || fail "the image could not be unmounted after the erase"
    left_secret=$(markers "$secret")
    left_token=$(markers "$token")
    [ "$left_secret" -eq 0 ] && [ "$left_token" -eq 0 ] ||
        fail "the hidden files' data is still on the disk: $left_secret and $left_token markers"
    [ "$(markers "$kept")" -ge 500 ] || fail "the data of the file beside the folder is gone from the disk"
fi
echo "PASS"
