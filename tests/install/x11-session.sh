# Shared by the whole-program tests and scripts/screenshot.sh (sourced, not run): a private X
# display (Xvfb) with a small window manager, and helpers that watch and drive windows from
# outside the program with xdotool and xprop.  Everything started here is ended by x_stop.

X_PIDS=()

# Starts Xvfb on a free display and openbox on it; sets DISPLAY.  Returns 1, with the reason on
# standard error, when the display cannot be had.
x_start()
{
    local work=$1 width=${2:-1280} height=${3:-800}
    local tool
    for tool in Xvfb xdotool xprop openbox; do
        if ! command -v "$tool" >/dev/null; then
            echo "$tool is not installed (scripts/setup.sh installs it)" >&2
            return 1
        fi
    done
    # -displayfd lets the server pick a free display number and tell it once it listens.
    : >"$work/display"
    Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp -noreset \
        3>"$work/display" >"$work/xvfb.log" 2>&1 &
    X_PIDS+=($!)
    local i
    for ((i = 0; i < 100; i++)); do
        [ -s "$work/display" ] && break
        kill -0 "${X_PIDS[-1]}" 2>/dev/null || break
        sleep 0.1
    done
    if [ ! -s "$work/display" ]; then
        echo "Xvfb did not start:" >&2
        cat "$work/xvfb.log" >&2
        return 1
    fi
    export DISPLAY=":$(head -n1 "$work/display")"

    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    X_PIDS+=($!)
    # The window manager is ready once it has announced itself on the root window.
    for ((i = 0; i < 100; i++)); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    echo "openbox did not start:" >&2
    cat "$work/openbox.log" >&2
    return 1
}

# A whole-program test's display: Qt on xcb, on a private display of its own (x_start's
# arguments after the work folder $tmp: width and height); without one the test ends as skipped.
x_display_or_skip()
{
    unset QT_QPA_PLATFORM SESSION_MANAGER
    export QT_QPA_PLATFORM=xcb
    if ! x_start "$tmp" "$@"; then
        echo "SKIP: no X display could be started for the whole-program test" >&2
        exit 77
    fi
}

x_stop()
{
    local p
    for ((p = ${#X_PIDS[@]} - 1; p >= 0; p--)); do
        kill "${X_PIDS[p]}" 2>/dev/null
        wait "${X_PIDS[p]}" 2>/dev/null
    done
    X_PIDS=()
}

# Prints the id of the visible window whose title is exactly $1 (and, when given, that belongs
# to process $3) once it is mapped; waits up to $2 seconds.
x_wait_window()
{
    local title=$1 seconds=$2 pid=${3:-} i id
    for ((i = 0; i < seconds * 10; i++)); do
        if [ -n "$pid" ]; then
            id=$(xdotool search --all --onlyvisible --pid "$pid" --name "^${title}\$" 2>/dev/null | head -n1)
        else
            id=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n1)
        fi
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# Prints the ICCCM state of window $1: Normal, Iconic or Withdrawn.
x_wm_state()
{
    xprop -id "$1" WM_STATE 2>/dev/null | sed -n 's/.*window state: *//p'
}

# Waits up to $3 seconds for window $1 to reach the ICCCM state $2.
x_wait_state()
{
    local i
    for ((i = 0; i < $3 * 10; i++)); do
        [ "$(x_wm_state "$1")" = "$2" ] && return 0
        sleep 0.1
    done
    return 1
}

# True when window $1 carries _NET_WM_STATE_HIDDEN (minimised, for an EWMH window manager).
x_hidden()
{
    xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_HIDDEN
}

# Waits up to $2 seconds for window $1 to be the active window.
x_wait_active()
{
    local i
    for ((i = 0; i < $2 * 10; i++)); do
        [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && return 0
        sleep 0.1
    done
    return 1
}

# True while process $1 runs (an ended child that was not waited for yet does not count).
alive()
{
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
    stat=${stat##*) }
    [ "${stat:0:1}" != Z ] && [ "${stat:0:1}" != X ]
}

# Waits up to $2 seconds for process $1 to end.
wait_gone()
{
    local i
    for ((i = 0; i < $2 * 10; i++)); do
        alive "$1" || return 0
        sleep 0.1
    done
    return 1
}

# Brings window $1 to the front with the keyboard (focus alone where the window manager will not
# activate it); x_activate waits until it is the active window too (status 1 when it never is).
x_raise()
{
    xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"
}
x_activate()
{
    x_raise "$1"
    x_wait_active "$1" 10
}

# Closes Dravik's main window $1 as a user does: File > Exit from the keyboard.
x_file_exit()
{
    x_activate "$1" || return 1
    xdotool key alt+f
    sleep 0.5
    xdotool key x
}

# A program folder $3/prog of its own for the executable $1, with the sounds, help documents and
# translations of the build folder $2 and a settings file that keeps the quick start closed; a per-user home,
# configuration, state and runtime folder inside $3 too (exported).  Sets prog.
x_program_folder()
{
    local exe=$1 build=$2 work=$3 f
    prog=$work/prog
    mkdir -p "$prog" "$work/home/.config" "$work/run"
    chmod 700 "$work/run"
    cp "$exe" "$prog/dravik"
    for f in "$build"/ClickBg.wav "$build"/message2.wav "$build"/*.HTML; do
        [ -f "$f" ] && cp "$f" "$prog/"
    done
    [ -d "$build/translations" ] && cp -r "$build/translations" "$prog/"
    printf '[General]\nShow Quick Start Information=NO\n' >"$prog/DRAVIK.INI"
    export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_STATE_HOME=$work/home/.local/state XDG_RUNTIME_DIR=$work/run
}

# Ends a test as failed: the reason, then the end of every log in the test's folder $tmp.
fail()
{
    echo "FAIL: $*" >&2
    local log
    for log in "$tmp"/*.log; do
        [ -s "$log" ] && { echo "--- $log" >&2; tail -n 20 "$log" >&2; }
    done
    exit 1
}

# Prints the id of the window manager's frame around client window $1 (its parent).
x_frame_window()
{
    xwininfo -tree -id "$1" 2>/dev/null | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p'
}

# Records every change of size and place of the top-level windows (the window manager's frames)
# into file $1 from now on, one line per change: "<frame id> <x> <y> <width> <height>"; x_stop
# ends it.
x_watch_frames()
{
    stdbuf -oL xev -root -event substructure 2>/dev/null > >(sed -u -n 's/^ *event 0x[0-9a-f]*, window \(0x[0-9a-f]*\), (\(-\{0,1\}[0-9]*\),\(-\{0,1\}[0-9]*\)), width \([0-9]*\), height \([0-9]*\),.*/\1 \2 \3 \4 \5/p' >"$1") &
    # xev itself: once it ends, the filter behind it reads the end of its input and ends too.
    X_PIDS+=($!)
}

# What a window says, read from outside: a private session bus (its socket in the work folder $1)
# through which Qt's AT-SPI bridge, kept on, tells the text of every widget of the programs
# started after this.  Returns 1, with the reason on standard error, where this machine has no
# D-Bus daemon, gdbus or AT-SPI bus (at-spi2-core); x_window_text then prints nothing.
x_a11y_start()
{
    local work=$1 tool i
    for tool in dbus-daemon gdbus; do
        if ! command -v "$tool" >/dev/null; then
            echo "$tool is not installed" >&2
            return 1
        fi
    done
    if [ ! -e /usr/share/dbus-1/services/org.a11y.Bus.service ]; then
        echo "the AT-SPI bus (at-spi2-core) is not installed" >&2
        return 1
    fi
    : >"$work/session-bus"
    dbus-daemon --session --nofork --address="unix:path=$work/session-bus.socket" --print-address=3 \
        3>"$work/session-bus" >"$work/dbus.log" 2>&1 &
    X_PIDS+=($!)
    for ((i = 0; i < 50; i++)); do
        [ -s "$work/session-bus" ] && break
        sleep 0.1
    done
    if [ ! -s "$work/session-bus" ]; then
        echo "the session bus did not start" >&2
        return 1
    fi
    export DBUS_SESSION_BUS_ADDRESS
    DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/session-bus")
    # The AT-SPI bus up before any program starts: a program finds it only when it starts.
    if [ -z "$(x_a11y_bus)" ]; then
        echo "the AT-SPI bus did not start" >&2
        return 1
    fi
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# Prints the address of the AT-SPI bus of the session (started on the first asking).
x_a11y_bus()
{
    gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus --method org.a11y.Bus.GetAddress \
        2>/dev/null | sed -n "s/^('\(.*\)',)\$/\1/p"
}

# The accessible name of object $3 of bus name $2 on the AT-SPI bus $1, and its children.
_x_a11y_name()
{
    gdbus call --address "$1" --dest "$2" --object-path "$3" --method org.freedesktop.DBus.Properties.Get \
        org.a11y.atspi.Accessible Name 2>/dev/null | sed -e "s/^(<['\"]//" -e "s/['\"]>,)\$//"
}
_x_a11y_children()
{
    gdbus call --address "$1" --dest "$2" --object-path "$3" --method org.a11y.atspi.Accessible.GetChildren \
        2>/dev/null | grep -o "/org/a11y/atspi/accessible/[0-9a-z]*"
}
_x_a11y_walk()
{
    local child
    _x_a11y_name "$1" "$2" "$3"
    for child in $(_x_a11y_children "$1" "$2" "$3"); do
        _x_a11y_walk "$1" "$2" "$child"
    done
}

# Prints what every top-level window titled $1 says, one name a line: its title and the
# accessible names of everything in it (a label's text, a button's).  Needs x_a11y_start.
x_window_text()
{
    [ -n "${QT_LINUX_ACCESSIBILITY_ALWAYS_ON:-}" ] || return 0
    local bus name top
    bus=$(x_a11y_bus)
    [ -n "$bus" ] || return 0
    for name in $(gdbus call --address "$bus" --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.ListNames 2>/dev/null | grep -o "':[0-9.]*'" | tr -d "'"); do
        for top in $(_x_a11y_children "$bus" "$name" /org/a11y/atspi/accessible/root); do
            [ "$(_x_a11y_name "$bus" "$name" "$top")" = "$1" ] && _x_a11y_walk "$bus" "$name" "$top"
        done
    done
}

# The frame of a whole-program test: a temporary folder of its own ($tmp) and, at exit, every
# program it started ($app, and each process id added to x_pids) ended, the display stopped and
# the folder removed.
x_test_begin()
{
    tmp=$(mktemp -d)
    app=""
    x_pids=()
    trap x_test_end EXIT
}
# An ext4 image of the test's own ($image) to mount on $disk through a loop device: at exit the
# program ($app) ends before the image is unmounted, as its folder lies on it, then the rest as
# x_test_end.  After x_test_begin.
x_disk_image_begin()
{
    disk=$tmp/disk
    image=$tmp/disk.img
    _x_mounted=""
    mkdir -p "$disk"
    trap _x_disk_image_end EXIT
}
x_mount_image() { mount -o loop "$image" "$disk" 2>/dev/null && _x_mounted=yes; }
x_unmount_image() { sync && umount "$disk" && _x_mounted=""; }
_x_disk_image_end()
{
    if [ -n "$app" ]; then
        kill -TERM "$app" 2>/dev/null
        wait "$app" 2>/dev/null
    fi
    if [ -n "$_x_mounted" ]; then
        umount "$disk" 2>/dev/null || umount -l "$disk" 2>/dev/null
    fi
    x_test_end
}

x_test_end()
{
    # Only programs still among this shell's jobs: one already waited for may have left its
    # process id to another process.
    local p live=" $(jobs -p | tr '\n' ' ') "
    for p in $app "${x_pids[@]}"; do
        [[ $live == *" $p "* ]] || continue
        kill -TERM "$p" 2>/dev/null
        wait "$p" 2>/dev/null
    done
    x_stop
    rm -rf "$tmp"
}
