#!/usr/bin/env bash
# File > Wipe Free Space... and File > Erase the Trash... as a user meets them on a real display,
# from the keyboard, on an ext4 image of the test's own mounted through a loop device:
#  - Cancel in the progress window while the fill runs lets the fill go at once: the message says
#    so and the volume's free space is back within a second;
#  - a wipe run to the end leaves nothing of files removed before it on the raw image but what
#    ext4's metadata margin holds back (the window keeps that margin and says so), while the file
#    beside them keeps its data, and the free space comes back;
#  - the trash erase (the trash under XDG_DATA_HOME, on the image) empties files/ and info/,
#    keeps both folders, and leaves nothing of the trashed files or their records on the raw
#    image.
# Usage: bash script_xvfb_wipes.sh <dravik executable> <source folder> <build folder>
# WIPE_SHOT=<file.png>: also keep a picture of the progress window during the wipe there.
set -uo pipefail
exe=$1
src=$2
build=$3

. "$src/tests/install/x11-session.sh"

x_test_begin
x_program_folder "$exe" "$build" "$tmp"

x_disk_image_begin
# Four markers, each in the data of files only (names stay in folder blocks and the journal): the
# files removed before the wipe, the file beside them that stays, the trashed files and the
# trash's records of where they came from.
removed=DRAVIK-WIPE-REMOVED-DATA
kept=DRAVIK-WIPE-KEPT-DATA
gone=DRAVIK-TRASHED-DATA
record=DRAVIK-TRASHINFO-ORIGIN
# How often each marker stands in the raw image, into seen[marker]; one pass, as reading the
# image is most of the time this test takes (unmounted, so every block written is in the file).
declare -A seen
scan_image()
{
    local n m
    for m in "$removed" "$kept" "$gone" "$record"; do seen[$m]=0; done
    while read -r n m; do
        seen[$m]=$n
    done < <(LC_ALL=C grep -a -o -F -e "$removed" -e "$kept" -e "$gone" -e "$record" "$image" | sort | uniq -c)
}
# The volume's free blocks, root's reserve counted (statvfs f_bfree).
free_blocks() { stat -f -c %f "$disk"; }
# True when $1 is within 1 % of $2.
near() { local d=$(($1 - $2)); [ $((${d#-} * 100)) -le "$2" ]; }
# What the program's window titled $1 says (see x_window_text); fails where it should be readable
# and is not.
text_of()
{
    local text
    [ -n "$a11y" ] || return 0
    text=$(x_window_text "$1")
    [ -n "$text" ] || fail "what the window \"$1\" says could not be read"
    printf '%s' "$text"
}
# Waits up to $2 seconds for window $1 to go.
window_gone()
{
    local i
    for ((i = 0; i < $2 * 10; i++)); do
        xdotool getwindowname "$1" >/dev/null 2>&1 || return 0
        xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable' || return 0
        sleep 0.1
    done
    return 1
}
start_dravik()
{
    "$prog/dravik" "folder=$disk" >>"$tmp/dravik.log" 2>&1 &
    app=$!
    main=$(x_wait_window Dravik 30 "$app") || fail "the main window did not appear"
    x_activate "$main" || fail "the main window did not get the keyboard"
    sleep 1
}
exit_dravik()
{
    x_file_exit "$main" || fail "the main window could not be given the keyboard"
    wait_gone "$app" 15 || fail "Dravik did not end after File > Exit"
    wait "$app" 2>/dev/null
    app=""
}
# File > $1 from the keyboard: the menu by its access key, then the item's ($2).
file_menu()
{
    x_activate "$main" || fail "the main window did not get the keyboard for File > $1"
    xdotool key alt+f
    sleep 0.5
    xdotool key "$2"
}

if [ "$(id -u)" != 0 ] || ! command -v mkfs.ext4 >/dev/null; then
    echo "SKIP: the wipes are watched on an ext4 image mounted through a loop device (needs root and mkfs.ext4)" >&2
    exit 77
fi
# 1 GiB, sparse: at the few hundred MB/s a loop device writes here, the fill runs for some
# seconds, time enough to see it under way and press Cancel.  The inode tables are written now,
# not by the kernel in the background while free space is measured.
if ! truncate -s 1G "$image" || ! mkfs.ext4 -q -F -E lazy_itable_init=0,lazy_journal_init=0 "$image" >/dev/null 2>&1 ||
    ! x_mount_image; then
    echo "SKIP: no ext4 image could be made and mounted here" >&2
    exit 77
fi

# Files removed before the wipe (their data is still in the free blocks) and one beside them that
# stays; a trash (for the end of the test) with a file and a folder in it, and one record each, as
# the freedesktop.org trash standard lays it out.  The trash's files are live through the wipes.
mkdir -p "$disk/old/inner" "$disk/keep"
yes "$removed" | head -n 20000 >"$disk/old/letter.txt"
yes "$removed" | head -n 50000 >"$disk/old/inner/scan.txt"
yes "$removed" | head -n 300 >"$disk/old/inner/note.txt"
yes "$kept" | head -n 2000 >"$disk/keep/kept.txt"
kept_md5=$(md5sum <"$disk/keep/kept.txt")
trash=$disk/xdg/Trash
mkdir -p "$trash/files/album/more" "$trash/info"
yes "$gone" | head -n 30000 >"$trash/files/diary.txt"
yes "$gone" | head -n 8000 >"$trash/files/album/one.txt"
yes "$gone" | head -n 500 >"$trash/files/album/more/two.txt"
printf '[Trash Info]\nPath=/home/someone/%s/diary.txt\nDeletionDate=2024-05-01T10:20:30\n' "$record" \
    >"$trash/info/diary.txt.trashinfo"
printf '[Trash Info]\nPath=/home/someone/%s/album\nDeletionDate=2024-05-02T08:00:00\n' "$record" \
    >"$trash/info/album.trashinfo"
sync
rm -rf "$disk/old"
sync
x_unmount_image || fail "the image could not be unmounted"
scan_image
[ "${seen[$removed]}" -ge 70300 ] || fail "the removed files' data cannot be found in the raw image before the wipe"
[ "${seen[$kept]}" -ge 2000 ] || fail "the kept file's data cannot be found in the raw image"
[ "${seen[$gone]}" -ge 38500 ] && [ "${seen[$record]}" -ge 2 ] ||
    fail "the trashed files and their records cannot be found in the raw image"
x_mount_image || fail "the image could not be mounted again"
before=$(free_blocks)

x_display_or_skip
a11y=yes
x_a11y_start "$tmp" || { a11y=""; echo "NOTE: the windows' text cannot be read here: only their titles are watched"; }

# --- Cancel while the fill runs.
start_dravik
file_menu "Wipe Free Space..." f
question=$(x_wait_window "Wipe Free Space" 20 "$app") || fail "File > Wipe Free Space... did not ask"
ask_text=$(text_of "Wipe Free Space") || exit 1
if [ -n "$a11y" ]; then
    [[ $ask_text == *"Volume $disk/"* && $ask_text == *"Wipe the free space of this volume now?"* ]] ||
        fail "the question does not name the volume of the listed folder: $ask_text"
fi
x_raise "$question"
xdotool key y
progress=$(x_wait_window "Wiping Free Space \\.\\.\\." 20 "$app") || fail "Yes did not start the wipe: no progress window"
x_activate "$progress" || fail "the progress window did not get the keyboard"
# Cancel once the fill is under way, a tenth of the free space taken: the space that comes back
# then means something.
for ((i = 0; i < 300; i++)); do
    [ $(($(free_blocks) * 10)) -le $((before * 9)) ] && break
    sleep 0.02
done
[ $(($(free_blocks) * 10)) -le $((before * 9)) ] || fail "the fill did not take the free space: $(free_blocks) of $before blocks free"
xdotool key alt+c
cancelled=$(x_wait_window "Wipe Free Space" 30 "$app") || fail "no message after Cancel in the progress window"
shown_at=$(date +%s%N)
# Within a second of the message the fill's space is free again.
back=""
while [ $(($(date +%s%N) - shown_at)) -le 1000000000 ]; do
    now=$(free_blocks)
    near "$now" "$before" && { back=yes; break; }
    sleep 0.05
done
[ -n "$back" ] || fail "a second after the message the volume had $(free_blocks) blocks free, not the $before it had before"
cancel_text=$(text_of "Wipe Free Space") || exit 1
if [ -n "$a11y" ]; then
    [[ $cancel_text == *"Wipe cancelled: the fill was let go at once."*" free had been overwritten."* ]] ||
        fail "the message after Cancel is not the one for a fill let go: $cancel_text"
fi
x_raise "$cancelled"
xdotool key Return
window_gone "$cancelled" 10 || fail "the message after Cancel did not close"
near "$(free_blocks)" "$before" || fail "after the cancelled wipe $(free_blocks) blocks are free, not the $before there were"

# --- The wipe run to the end.
file_menu "Wipe Free Space..." f
question=$(x_wait_window "Wipe Free Space" 20 "$app") || fail "File > Wipe Free Space... did not ask a second time"
x_raise "$question"
xdotool key y
progress=$(x_wait_window "Wiping Free Space \\.\\.\\." 20 "$app") || fail "the second wipe showed no progress window"
if [ -n "${WIPE_SHOT:-}" ]; then
    if command -v import >/dev/null; then
        # Past the first second the bar and the bytes written show the run under way.
        sleep 1.5
        mkdir -p "$(dirname "$WIPE_SHOT")"
        import -window "$progress" -frame "$WIPE_SHOT" || echo "NOTE: no picture of the progress window was taken"
    else
        echo "NOTE: ImageMagick's import is not installed: no picture of the progress window"
    fi
fi
summary=$(x_wait_window "Wipe Free Space" 120 "$app") || fail "the wipe did not end with a summary within two minutes"
summary_text=$(text_of "Wipe Free Space") || exit 1
if [ -n "$a11y" ]; then
    # As root only ext4's metadata margin is held back, and the headline says so with the way to it.
    [[ $summary_text == *"Wiped "*" free on volume $disk/"*" ext4 keeps for its metadata were not: files removed recently may be there; dravik wipe-free --reach-ext4-margin "*" reaches them."* ]] ||
        fail "the summary's headline is not that of a wipe that kept the margin: $summary_text"
    [[ $summary_text == *"was rewritten: its old copies of names are overwritten."* ]] ||
        fail "the summary does not say the journal was rewritten: $summary_text"
    [[ $summary_text == *" ext4 keeps for its metadata."* ]] ||
        fail "the summary does not say ext4's metadata margin was kept: $summary_text"
    rest=$(sed -E 's/Not reached: [0-9.]+ [A-Za-z]+ ext4 keeps for its metadata\.//' <<<"$summary_text")
    [[ $rest != *"Not reached"* ]] || fail "the summary says something else was not reached: $summary_text"
fi
x_raise "$summary"
xdotool key Return
window_gone "$summary" 10 || fail "the summary did not close"
after=$(free_blocks)
near "$after" "$before" || fail "after the wipe $after blocks are free, not the $before there were"
[ "$(md5sum <"$disk/keep/kept.txt")" = "$kept_md5" ] || fail "the kept file changed"
# What ext4's metadata margin holds back is all the wipe may leave of the removed files.
margin_knob=/sys/fs/ext4/$(basename "$(findmnt -n -o SOURCE "$disk")")/reserved_clusters
margin_bytes=$(($(cat "$margin_knob" 2>/dev/null || echo 0) * $(stat -f -c %S "$disk")))
exit_dravik
x_unmount_image || fail "the image could not be unmounted after the wipe"
scan_image
[ $((${seen[$removed]} * (${#removed} + 1))) -le "$margin_bytes" ] ||
    fail "more of the removed files' data is on the raw image after the wipe than the metadata margin holds: ${seen[$removed]} markers, margin $margin_bytes bytes"
[ "${seen[$kept]}" -ge 2000 ] || fail "the kept file's data is gone from the raw image"
[ "${seen[$gone]}" -ge 38500 ] && [ "${seen[$record]}" -ge 2 ] || fail "the wipe took data of the files in the trash"
x_mount_image || fail "the image could not be mounted again after the wipe"
[ "$(md5sum <"$disk/keep/kept.txt")" = "$kept_md5" ] || fail "the kept file changed on the disk"

# --- Erase the Trash.  Run as root, Dravik takes every volume's .Trash-0 and .Trash/0 as its own
# too: where this machine has one outside the test's folder, the trash is not erased here.
uid=$(id -u)
other_trash=""
while read -r _ _ _ _ point _; do
    point=$(printf '%b' "${point//\\/\\0}")
    [[ $point == "$tmp"* ]] && continue
    for t in "$point/.Trash-$uid" "$point/.Trash/$uid"; do
        [ -e "$t" ] && other_trash=$t
    done
done </proc/self/mountinfo
if [ -n "$other_trash" ]; then
    echo "NOTE: $other_trash is a trash of this machine's own: the trash erase is not tried here"
    x_unmount_image || fail "the image could not be unmounted at the end"
    echo "PASS"
    exit 0
fi

export XDG_DATA_HOME=$disk/xdg
start_dravik
file_menu "Erase the Trash..." t
confirm=$(x_wait_window "Delete\\?" 20 "$app") || fail "File > Erase the Trash... did not ask"
# Two items (the file and the folder) in the one trash folder of the test.
confirm_text=$(text_of "Delete?") || exit 1
if [ -n "$a11y" ] && [[ $confirm_text != *"Erase everything in the trash now?"*"2 items, "*", in 1 trash folder"* ]]; then
    x_raise "$confirm"
    xdotool key n
    fail "the question before the trash erase does not name the test's two items in one trash folder: $confirm_text"
fi
x_raise "$confirm"
xdotool key y
for ((i = 0; i < 300; i++)); do
    [ -z "$(ls -A "$trash/files" 2>/dev/null)" ] && [ -z "$(ls -A "$trash/info" 2>/dev/null)" ] && break
    sleep 0.1
done
[ -d "$trash/files" ] && [ -d "$trash/info" ] || fail "the trash's files/ or info/ folder is gone"
[ -z "$(ls -A "$trash/files")" ] || fail "the trash's files/ is not empty: $(ls -A "$trash/files")"
[ -z "$(ls -A "$trash/info")" ] || fail "the trash's info/ is not empty: $(ls -A "$trash/info")"
sleep 2
if x_wait_window "Not Everything Was Erased" 1 "$app" >/dev/null; then
    fail "the trash erase says something was left"
fi
if x_wait_window "Delete\\?" 1 "$app" >/dev/null; then
    fail "a second question came after the trash was erased"
fi
[ "$(md5sum <"$disk/keep/kept.txt")" = "$kept_md5" ] || fail "the kept file changed in the trash erase"
exit_dravik
x_unmount_image || fail "the image could not be unmounted after the trash erase"
scan_image
[ "${seen[$gone]}" -eq 0 ] || fail "the trashed files' data is still on the raw image: ${seen[$gone]} markers"
[ "${seen[$record]}" -eq 0 ] || fail "the trash's records are still on the raw image: ${seen[$record]} markers"
[ "${seen[$kept]}" -ge 2000 ] || fail "the kept file's data is gone from the raw image after the trash erase"
echo "PASS"
