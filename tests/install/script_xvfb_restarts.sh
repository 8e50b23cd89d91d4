#!/usr/bin/env bash
# The main window's placement across restarts on a real X display with a window manager: the
# first start, without a saved placement, saves the design size (8610 by 6345 twips, frame
# included); then five restarts in a row (start, File > Exit) leave the "Dravik=" line of
# DRAVIK.INI as it was and the window where it was.  A placement written beforehand comes back
# exactly, by the outer rectangle, even partly off the screen while its title bar can be reached.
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

# Partly off the screen but with its title bar in reach: it comes back where it was and is saved
# unchanged, 45 twips (3 pixels) or 1500 twips (100 pixels) beyond the left edge alike.
for left in -0000045 -0001500; do
    printf '[General]\nShow Quick Start Information=NO\n[Window Position]\nDravik=%s000009000000861000006345\n' "$left" >"$ini"
    run "start $left twips off the left edge"
    read -r x y w h _ fl fr ft fb <<<"$placed"
    [ "$((x - fl)) $((y - ft))" = "$((-10#${left:1} / 15)) 60" ] ||
        fail "the placement $left twips off the left edge came back as the window $placed"
    [ "$line" = "Dravik=${left}000009000000861000006345" ] || fail "the placement $left off the left edge was saved as $line"
done
echo "PASS"
