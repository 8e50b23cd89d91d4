#!/usr/bin/env bash
# The main window's placement across restarts on a real X display with a window manager: the
# first start, without a saved placement, saves the design size (8610 by 6345 twips, frame
# included); then five restarts in a row (start, File > Exit) leave the "Dravik=" line of
# DRAVIK.INI as it was and the window where it was.  A placement written beforehand comes back
# exactly, by the outer rectangle, even partly off the screen while its title bar can be reached,
# and is never written back changed when the user did not move the window.
# Usage: bash script_xvfb_restarts.sh <dravik executable> <source folder> <build folder>
set -uo pipefail
exe=$1
src=$2
build=$3

. "$src/tests/install/x11-session.sh"

x_test_begin

x_program_folder "$exe" "$build" "$tmp"
mkdir -p "$tmp/data"
ini=$prog/DRAVIK.INI

x_display_or_skip

# One start and File > Exit.  Sets placed (the window's inside, "x y width height", and its
# frame, "left right top bottom", as X reports them once the window is up) and line (the saved
# placement).
run()
{
    local what=$1 main i before="" now
    "$prog/dravik" "folder=$tmp/data" >"$tmp/dravik.log" 2>&1 &
    app=$!
    main=$(x_wait_window Dravik 30 "$app") || fail "$what: the main window did not appear"
    # Up once its place has held for half a second.
    for ((i = 0; i < 20; i++)); do
        now=$(xwininfo -id "$main" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
                                          /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }')
        [ "$now" = "$before" ] && break
        before=$now
        sleep 0.5
    done
    placed="$now / $(xprop -id "$main" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ',')"
    x_file_exit "$main" || fail "$what: the main window could not be given the keyboard"
    wait_gone "$app" 15 || fail "$what: the program did not end after File > Exit"
    wait "$app"
    app=""
    line=$(tr -d '\r' <"$ini" | grep '^Dravik=')
    [[ "$line" =~ ^Dravik=[-0-9]{32}$ ]] || fail "$what: no 32-character placement saved: $(cat "$ini")"
    echo "$what: window $placed, saved $line"
}

# Field $1 (0 to 3: left, top, width, height) of the saved placement, as a number.
field()
{
    local v=${line:7+8*$1:8}
    if [ "${v:0:1}" = - ]; then
        echo $((-10#${v:1}))
    else
        echo $((10#$v))
    fi
}

run "first start"
[ "$(field 2)" -eq 8610 ] && [ "$(field 3)" -eq 6345 ] ||
    fail "the first start did not save the design size 8610 by 6345: $line"
# What is saved is the outer rectangle: the inside less the frame, at 15 twips a pixel (96 dpi).
read -r x y w h _ fl fr ft fb <<<"$placed"
[ "$(field 0)" -eq $(((x - fl) * 15)) ] && [ "$(field 1)" -eq $(((y - ft) * 15)) ] &&
    [ "$(field 2)" -eq $(((w + fl + fr) * 15)) ] && [ "$(field 3)" -eq $(((h + ft + fb) * 15)) ] ||
    fail "the saved placement is not the window's outer rectangle ($placed): $line"
first_line=$line
first_place=$placed

for n in 1 2 3 4 5; do
    run "restart $n"
    [ "$line" = "$first_line" ] || fail "restart $n changed the saved placement: $first_line became $line"
    [ "$placed" = "$first_place" ] || fail "restart $n moved the window: $first_place became $placed"
done

# A placement saved before: outer rectangle at 1200, 900 twips (80, 60 pixels), 8610 by 6345.
printf '[General]\nShow Quick Start Information=NO\n[Window Position]\nDravik=00001200000009000000861000006345\n' >"$ini"
run "start with a saved placement"
read -r x y w h _ fl fr ft fb <<<"$placed"
[ "$((x - fl)) $((y - ft)) $((w + fl + fr)) $((h + ft + fb))" = "80 60 574 423" ] ||
    fail "the saved placement 80, 60, 574 by 423 pixels came back as the window $placed"
[ "$line" = "Dravik=00001200000009000000861000006345" ] || fail "the saved placement changed to $line"

# Partly off the screen but with some of its title bar in reach: it comes back where it was and
# the line is left as it was (left and top fields, twips; 1280 x 800 pixels is 19200 x 12000).
for place in "-0000045 00000900" "-0001500 00000900" "-0007500 00000900" "00018000 00000900" \
    "00001200 -0000045" "00001200 -0000150"; do
    read -r left top <<<"$place"
    saved="Dravik=${left}${top}0000861000006345"
    printf '[General]\nShow Quick Start Information=NO\n[Window Position]\n%s\n' "$saved" >"$ini"
    run "start at $left, $top twips"
    read -r x y w h _ fl fr ft fb <<<"$placed"
    twips() { [ "${1:0:1}" = - ] && echo $((-10#${1:1} / 15)) || echo $((10#$1 / 15)); }
    [ "$((x - fl)) $((y - ft))" = "$(twips "$left") $(twips "$top")" ] ||
        fail "the placement $left, $top twips came back as the window $placed"
    [ "$line" = "$saved" ] || fail "the placement $left, $top twips the user did not change was saved as $line"
done

# Its title bar wholly above the screen: the window is moved down until it can be grabbed, and the
# placement the user saved is still left as it was.
saved="Dravik=00001200-00030000000861000006345"
printf '[General]\nShow Quick Start Information=NO\n[Window Position]\n%s\n' "$saved" >"$ini"
run "start with the title bar above the screen"
read -r x y w h _ fl fr ft fb <<<"$placed"
[ "$((y - ft))" -ge 0 ] && [ "$((y - ft))" -lt 10 ] && [ "$((x - fl))" -eq 80 ] ||
    fail "a window whose title bar could not be grabbed was not moved just onto the screen: $placed"
[ "$line" = "$saved" ] || fail "a placement the user did not change was saved as $line"
echo "PASS"
