#!/usr/bin/env bash
# Saves a picture of Dravik's main window as docs/screenshot.png (or the file named).  Builds
# nothing: run ./scripts/setup.sh first.  SCALE=2 takes it with the windows scaled (QT_SCALE_FACTOR)
# on a 1280x800 screen, THEME=dark under a dark desktop theme (GTK's Adwaita dark through Qt's
# GTK platform theme).  Dravik runs on a private X display (Xvfb) from a temporary program
# folder, on a temporary folder of sample files (two hidden, one read-only, so the tag and its
# legend show); nothing outside the temporary folder is touched.  SHOT=confirm takes instead the
# red confirmation dialog for three marked files (answered No: nothing is erased), SHOT=endlist the
# list of what a run left (two marked files whose data other names in the temporary folder share),
# SHOT=help the help window (F1).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$here/build}
out=${1:-$here/docs/screenshot.png}
[ -x "$build/dravik" ] || { echo "no $build/dravik: run ./scripts/setup.sh first" >&2; exit 1; }
command -v import >/dev/null || { echo "ImageMagick's import is missing: run ./scripts/setup.sh" >&2; exit 1; }

. "$here/tests/install/x11-session.sh"
tmp=$(mktemp -d)
pid=""
cleanup()
{
    [ -n "$pid" ] && { kill -TERM "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; }
    x_stop
    rm -rf "$tmp"
}
trap cleanup EXIT

x_program_folder "$build/dravik" "$build" "$tmp"

# Sample files with fixed dates and sizes, so only the temporary folder's name changes between runs.
data=$tmp/Documents
mkdir -p "$data/Old letters" "$data/Tax 2019"
sample()
{
    head -c "$2" /dev/zero | tr '\0' ' ' >"$data/$1"
    touch -d "$3" "$data/$1"
}
sample "Bank statement March.pdf" 184320 "2024-03-31 18:02"
sample "Budget 2024.ods" 26624 "2024-01-12 09:41"
sample "CV old version.odt" 41210 "2019-06-03 14:27"
sample "Passwords.txt" 1893 "2023-11-20 22:15"
sample "Scan of passport.jpg" 2312704 "2022-08-09 11:30"
sample ".history" 7420 "2024-04-02 08:05"
sample ".notes.swp" 12288 "2024-04-01 19:48"
sample "Payslips 2023.zip" 988160 "2024-02-01 07:55"
chmod 444 "$data/Scan of passport.jpg"
if [ "${SHOT:-}" = endlist ]; then
    mkdir -p "$tmp/Backup"
    ln "$data/Bank statement March.pdf" "$tmp/Backup/Bank statement March.pdf"
    ln "$data/Budget 2024.ods" "$tmp/Backup/Budget 2024.ods"
fi

export QT_QPA_PLATFORM=xcb
size="1024 768"
if [ -n "${SCALE:-}" ]; then
    export QT_SCALE_FACTOR=$SCALE
    size="1280 800"
fi
if [ "${THEME:-}" = dark ]; then
    export QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
fi
# shellcheck disable=SC2086
x_start "$tmp" $size || exit 1
"$prog/dravik" "folder=$data" >"$tmp/dravik.log" 2>&1 &
pid=$!
win=$(x_wait_window Dravik 30 "$pid") || { echo "the main window did not appear" >&2; cat "$tmp/dravik.log" >&2; exit 1; }
xdotool windowactivate --sync "$win" 2>/dev/null || true
sleep 1.5
if [ "${SHOT:-}" = help ]; then
    xdotool key F1
    win=$(x_wait_window "Dravik Help" 20 "$pid") || { echo "no help window" >&2; exit 1; }
    sleep 1
elif [ -n "${SHOT:-}" ]; then
    # The file list has the keyboard after two tabs; the two hidden files come first.
    xdotool key Tab; sleep 0.3
    xdotool key Tab; sleep 0.3
    xdotool key Home Down Down; sleep 0.3
    if [ "$SHOT" = confirm ]; then
        xdotool key shift+Down shift+Down; sleep 0.3
    else
        xdotool key shift+Down; sleep 0.3
    fi
    xdotool key Delete
    if [ "$SHOT" = endlist ]; then
        special=$(x_wait_window "SPECIAL FILES HAVE BEEN MARKED" 20 "$pid") || { echo "no warning" >&2; exit 1; }
        xdotool windowactivate --sync "$special" 2>/dev/null || true
        xdotool key Return
    fi
    ask=$(x_wait_window "Delete\\?" 20 "$pid") || { echo "no confirmation" >&2; exit 1; }
    sleep 2 # the unroll
    if [ "$SHOT" = confirm ]; then
        win=$ask
    else
        xdotool key y
        win=$(x_wait_window "Not Everything Was Erased" 60 "$pid") || { echo "no end list" >&2; exit 1; }
        xdotool windowactivate --sync "$win" 2>/dev/null || true
        sleep 1
    fi
fi
mkdir -p "$(dirname "$out")"
import -window "$win" -frame "$out"
[ "${SHOT:-}" = confirm ] && xdotool key n
echo "Saved $out"
