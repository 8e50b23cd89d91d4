#!/usr/bin/env bash
# The window effects on a real X display with a window manager, watched from outside: the
# confirmation dialog unrolls from no height to its full height at every showing, and the about
# window slides in from beyond the left edge of the screen and out beyond the top.  Every change
# of the windows' frames is recorded as the window manager sees it; nothing is erased (No).
# Usage: bash script_xvfb_effects.sh <dravik executable> <source folder> <build folder>
set -uo pipefail
exe=$1
src=$2
build=$3

. "$src/tests/install/x11-session.sh"

x_test_begin

x_program_folder "$exe" "$build" "$tmp"
mkdir -p "$tmp/data"
echo "a file the dialog asks about" >"$tmp/data/kept.txt"

x_display_or_skip
command -v xev >/dev/null || { echo "SKIP: xev is not installed (scripts/setup.sh installs it)" >&2; exit 77; }

changes=$tmp/frames.txt
x_watch_frames "$changes"

"$prog/dravik" "folder=$tmp/data" >"$tmp/dravik.log" 2>&1 &
app=$!
main=$(x_wait_window Dravik 30 "$app") || fail "the main window did not appear"

# Waits until frame $1 has not changed for a second (an effect has ended), up to 20 seconds.
settled()
{
    local i last="" now
    for ((i = 0; i < 40; i++)); do
        now=$(grep -c "^$1 " "$changes")
        [ -n "$last" ] && [ "$now" = "$last" ] && return 0
        last=$now
        sleep 0.5
    done
    return 1
}

# The heights frame $1 went through since line $2 of the record, one a line.
heights_since()
{
    tail -n "+$2" "$changes" | awk -v f="$1" '$1 == f { print $5 }'
}

# Checks the heights on standard input: from almost nothing, never shrinking, in many steps, to $1.
check_unroll()
{
    local full=$1 what=$2
    awk -v full="$full" -v what="$what" '
        { h[n++] = $1 }
        END {
            if (n == 0) { print what ": no change of the dialog was seen"; exit 1 }
            # The window manager frames the dialog at its full height first (the frame starts as one
            # pixel); the unroll starts from the lowest height after that.
            first = 0
            while (first < n && h[first] != full) first++
            if (first == n) { print what ": the dialog never had its full height " full; exit 1 }
            low = first
            for (i = first + 1; i < n; i++) if (h[i] < h[low]) low = i
            if (h[low] > full / 2) { print what ": the lowest height was " h[low] " of " full ": no unroll"; exit 1 }
            steps = 0
            for (i = low + 1; i < n; i++) {
                if (h[i] < h[i - 1]) { print what ": the height shrank from " h[i - 1] " to " h[i]; exit 1 }
                if (h[i] > h[i - 1]) steps++
            }
            if (steps < 10) { print what ": only " steps " steps from " h[low] " to " h[n - 1]; exit 1 }
            if (h[n - 1] != full) { print what ": ended at " h[n - 1] " instead of " full; exit 1 }
        }'
}

confirm_and_check()
{
    local what=$1 mark dialog frame full heights
    mark=$(($(wc -l <"$changes") + 1))
    x_activate "$main" || fail "$what: the main window did not get the keyboard"
    xdotool key Delete
    dialog=$(x_wait_window 'Delete\?' 20 "$app") || fail "$what: the confirmation dialog did not appear"
    frame=$(x_frame_window "$dialog")
    [ -n "$frame" ] || fail "$what: the dialog has no frame"
    settled "$frame" || fail "$what: the dialog did not come to rest"
    full=$(xwininfo -id "$frame" | awk '/Height:/ { print $2 }')
    heights=$(heights_since "$frame" "$mark")
    echo "$what: frame heights $(echo $heights)"
    echo "$heights" | check_unroll "$full" "$what" || fail "$what: the dialog did not unroll"
    # No: nothing is erased, the dialog is only hidden.
    xdotool key n
    for ((i = 0; i < 50; i++)); do
        [ -z "$(xdotool search --onlyvisible --pid "$app" --name 'Delete\?' 2>/dev/null)" ] && break
        sleep 0.1
    done
    [ -f "$tmp/data/kept.txt" ] || fail "$what: the file is gone after No"
}

confirm_and_check "first showing"
confirm_and_check "second showing"

# The about window (no caption): Help > About slides it in from beyond the left edge.
mark=$(($(wc -l <"$changes") + 1))
x_activate "$main" || fail "the main window did not get the keyboard for Help > About"
xdotool key alt+h
sleep 0.5
xdotool key a
about=""
for ((i = 0; i < 100; i++)); do
    for w in $(xdotool search --onlyvisible --pid "$app" --name '^$' 2>/dev/null); do
        [ "$(xprop -id "$w" WM_STATE 2>/dev/null | sed -n 's/.*window state: *//p')" = Normal ] && about=$w
    done
    [ -n "$about" ] && break
    sleep 0.1
done
[ -n "$about" ] || fail "the about window did not appear"
frame=$(x_frame_window "$about")
settled "$frame" || fail "the about window did not come to rest"
lefts=$(tail -n "+$mark" "$changes" | awk -v f="$frame" '$1 == f { print $2 }')
echo "about, sliding in: frame left edges $(echo $lefts)"
echo "$lefts" | awk -v place="$(xwininfo -id "$frame" | awk '/Absolute upper-left X:/ { print $4 }')" '
    { x[n++] = $1 }
    END {
        if (n == 0) { print "the about window never moved"; exit 1 }
        low = 0
        for (i = 1; i < n; i++) if (x[i] < x[low]) low = i
        if (x[low] >= 0) { print "it never stood beyond the left edge (leftmost " x[low] ")"; exit 1 }
        steps = 0
        for (i = low + 1; i < n; i++) {
            if (x[i] < x[i - 1]) { print "it went back from " x[i - 1] " to " x[i]; exit 1 }
            if (x[i] > x[i - 1]) steps++
        }
        if (steps < 10) { print "only " steps " steps"; exit 1 }
        if (x[n - 1] != place) { print "it ended at " x[n - 1] ", not where it stands (" place ")"; exit 1 }
    }' || fail "the about window did not slide in from the left"

# Escape slides it out beyond the top edge, then it goes.
mark=$(($(wc -l <"$changes") + 1))
height=$(xwininfo -id "$frame" | awk '/Height:/ { print $2 }')
x_raise "$about"
xdotool key Escape
for ((i = 0; i < 100; i++)); do
    [ "$(xprop -id "$about" WM_STATE 2>/dev/null | sed -n 's/.*window state: *//p')" != Normal ] && break
    sleep 0.1
done
tops=$(tail -n "+$mark" "$changes" | awk -v f="$frame" '$1 == f { print $3 }')
echo "about, sliding out: frame top edges $(echo $tops)"
echo "$tops" | awk -v height="$height" '
    { y[n++] = $1 }
    END {
        if (n < 5) { print "it hardly moved (" n " changes)"; exit 1 }
        for (i = 1; i < n; i++) if (y[i] > y[i - 1]) { print "it went down from " y[i - 1] " to " y[i]; exit 1 }
        if (y[n - 1] > -height + 40) { print "it stopped at " y[n - 1] ", still on the screen"; exit 1 }
    }' || fail "the about window did not slide out at the top"
echo "PASS"
