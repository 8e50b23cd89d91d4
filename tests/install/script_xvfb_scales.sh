#!/usr/bin/env bash
# Every window of the program on a 1280x800 screen at the scales 1, 1.5 and 2 (QT_SCALE_FACTOR),
# under a window manager, measured from outside: the Quick Start, the main window, the help
# window, the about window, the confirmation dialog and the progress window each come to rest
# with their whole frame (title bar included) on the screen.  The dialogs of a fixed size keep
# their size where it fits.  The help window closes on Escape and on Ctrl+W.
# Usage: bash script_xvfb_scales.sh <dravik executable> <source folder> <build folder>
set -uo pipefail
exe=$1
src=$2
build=$3

. "$src/tests/install/x11-session.sh"

x_test_begin

screen_w=1280
screen_h=800
x_program_folder "$exe" "$build" "$tmp"

unset QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING
x_display_or_skip "$screen_w" "$screen_h"
command -v xev >/dev/null || { echo "SKIP: xev is not installed (scripts/setup.sh installs it)" >&2; exit 77; }
command -v xwininfo >/dev/null || { echo "SKIP: xwininfo is not installed (scripts/setup.sh installs it)" >&2; exit 77; }

changes=$tmp/frames.txt
x_watch_frames "$changes"

# The window manager's frame around client $1, or the client itself when it has none.
outer_of()
{
    local frame
    frame=$(x_frame_window "$1")
    if [ -z "$frame" ] || [ "$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')" = "$frame" ]; then
        echo "$1"
    else
        echo "$frame"
    fi
}

# Waits until window $1 has not moved or changed size for a second (an effect has ended).
settled()
{
    local i last="" now
    for ((i = 0; i < 40; i++)); do
        now="$(grep -c "^$1 " "$changes") $(xwininfo -id "$1" 2>/dev/null | awk '/Absolute|Width:|Height:/ { printf "%s ", $NF }')"
        [ -n "$last" ] && [ "$now" = "$last" ] && return 0
        last=$now
        sleep 0.5
    done
    return 1
}

# geometry <window>: "x y width height" of the window on the screen.
geometry()
{
    xwininfo -id "$1" 2>/dev/null | awk '
        /Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
        /Width:/ { w = $2 } /Height:/ { h = $2 }
        END { print x, y, w, h }'
}

# on_screen <client> <what>: the client's whole frame lies on the screen once it has come to rest.
on_screen()
{
    local client=$1 what=$2 outer x y w h
    outer=$(outer_of "$client")
    settled "$outer" || fail "scale $scale: the $what did not come to rest"
    read -r x y w h <<<"$(geometry "$outer")"
    echo "scale $scale: $what frame at $x,$y size ${w}x$h"
    [ -n "$h" ] || fail "scale $scale: the $what could not be measured"
    ((x >= 0 && y >= 0 && x + w <= screen_w && y + h <= screen_h)) ||
        fail "scale $scale: the $what frame $x,$y ${w}x$h is not inside the ${screen_w}x$screen_h screen"
}

# keeps_size <client> <what> <design width> <design height>: the inside is the design size (pixels
# at 96 dpi) times the scale, within a pixel of rounding.
keeps_size()
{
    local client=$1 what=$2 want_w want_h x y w h
    want_w=$(awk -v d="$3" -v s="$scale" 'BEGIN { printf "%d", d * s + 0.5 }')
    want_h=$(awk -v d="$4" -v s="$scale" 'BEGIN { printf "%d", d * s + 0.5 }')
    read -r x y w h <<<"$(geometry "$client")"
    ((w >= want_w - 2 && w <= want_w + 2 && h >= want_h - 2 && h <= want_h + 2)) ||
        fail "scale $scale: the $what is ${w}x$h inside, not its design size ${want_w}x$want_h"
}

# at_top_left <client> <what>: a window too large for the screen stands at its top-left corner.
at_top_left()
{
    local x y w h
    read -r x y w h <<<"$(geometry "$(outer_of "$1")")"
    ((x <= 1 && y <= 1)) || fail "scale $scale: the $2, too large for the screen, stands at $x,$y, not at its top-left corner"
}

focus()
{
    x_activate "$1" || fail "scale $scale: the $2 did not get the keyboard"
}

# Waits up to $2 seconds for window $1 to be unmapped or gone.
wait_closed()
{
    local i
    for ((i = 0; i < $2 * 10; i++)); do
        [ "$(x_wm_state "$1")" != Normal ] && return 0
        sleep 0.1
    done
    return 1
}

# The about window has no caption (the window system may show the program's name instead): the
# process's other window in the normal state.
about_window()
{
    local i w
    for ((i = 0; i < 100; i++)); do
        for w in $(xdotool search --onlyvisible --class '^dravik$' 2>/dev/null); do
            [ "$w" != "$main" ] && [ "$(x_wm_state "$w")" = Normal ] &&
                xwininfo -id "$w" 2>/dev/null | grep -qE '^xwininfo: Window id: 0x[0-9a-f]+ ("dravik"|\(has no name\))$' &&
                { echo "$w"; return 0; }
        done
        sleep 0.1
    done
    return 1
}

for scale in 1 1.5 2; do
    data=$tmp/data-$scale
    mkdir -p "$data"
    echo "a file that is kept" >"$data/kept.txt"
    printf '[General]\nShow Quick Start Information=YES\n' >"$prog/DRAVIK.INI"

    QT_SCALE_FACTOR=$scale "$prog/dravik" "folder=$data" >"$tmp/dravik-$scale.log" 2>&1 &
    app=$!

    # The Quick Start opens first, over the main window.
    quick=$(x_wait_window "Quick Start" 30 "$app") || fail "scale $scale: the Quick Start did not appear"
    on_screen "$quick" "Quick Start"
    if [ "$scale" = 2 ]; then
        at_top_left "$quick" "Quick Start"
    else
        keeps_size "$quick" "Quick Start" 545 408
    fi
    focus "$quick" "Quick Start"
    xdotool key Escape
    wait_closed "$quick" 20 || fail "scale $scale: the Quick Start did not close on Escape"

    main=$(x_wait_window Dravik 30 "$app") || fail "scale $scale: the main window did not appear"
    on_screen "$main" "main window"
    [ "$scale" = 2 ] && at_top_left "$main" "main window"

    # The help window: on the screen, and closed by Escape, then by Ctrl+W.
    for key in Escape ctrl+w; do
        focus "$main" "main window"
        xdotool key F1
        help=$(x_wait_window "Dravik Help" 20 "$app") || fail "scale $scale: F1 did not open the help window"
        on_screen "$help" "help window"
        focus "$help" "help window"
        xdotool key "$key"
        wait_closed "$help" 10 || fail "scale $scale: the help window did not close on $key"
    done

    # The about window slides in; at rest it is on the screen and keeps its size.
    focus "$main" "main window"
    xdotool key alt+h
    sleep 0.5
    xdotool key a
    about=$(about_window) || fail "scale $scale: the about window did not appear"
    on_screen "$about" "about window"
    keeps_size "$about" "about window" 462 353
    focus "$about" "about window"
    xdotool key Escape
    wait_closed "$about" 20 || fail "scale $scale: the about window did not close"

    # Del with nothing marked offers the folder: the dialog unrolls; No keeps everything.
    focus "$main" "main window"
    xdotool key Delete
    confirm=$(x_wait_window 'Delete\?' 20 "$app") || fail "scale $scale: Del did not ask \"Delete?\""
    on_screen "$confirm" "confirmation dialog"
    keeps_size "$confirm" "confirmation dialog" 310 293
    focus "$confirm" "confirmation dialog"
    xdotool key n
    wait_closed "$confirm" 10 || fail "scale $scale: the confirmation dialog did not go on No"
    [ -f "$data/kept.txt" ] || fail "scale $scale: the file went after No"

    # Yes erases the test's own folder under the progress window, which stays up a few seconds
    # while the bar plays out.
    focus "$main" "main window"
    xdotool key Delete
    confirm=$(x_wait_window 'Delete\?' 20 "$app") || fail "scale $scale: Del did not ask \"Delete?\" again"
    focus "$confirm" "confirmation dialog"
    xdotool key y
    progress=$(x_wait_window '(Analyzing Data|Erasing Files) \.\.\.' 20 "$app") ||
        fail "scale $scale: the progress window did not appear"
    read -r x y w h <<<"$(geometry "$(outer_of "$progress")")"
    echo "scale $scale: progress window frame at $x,$y size ${w}x$h"
    ((x >= 0 && y >= 0 && x + w <= screen_w && y + h <= screen_h)) ||
        fail "scale $scale: the progress window frame $x,$y ${w}x$h is not inside the screen"
    keeps_size "$progress" "progress window" 516 335
    for ((i = 0; i < 300; i++)); do
        [ ! -e "$data" ] && break
        sleep 0.1
    done
    [ ! -e "$data" ] || fail "scale $scale: the folder was not erased"

    kill -TERM "$app" 2>/dev/null
    wait "$app" 2>/dev/null
    app=""
done
echo "PASS"
