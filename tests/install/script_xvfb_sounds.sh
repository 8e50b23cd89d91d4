#!/usr/bin/env bash
# The sounds as a user hears them: the whole program on a real X display plays into a private
# sound server whose only output is a null sink, and the sink's monitor is recorded.  Every sound
# must be heard whole (at least 90 % of its file's audible length), and the program must go on
# only after it has ended: the program's "played" line, the about window's and the Quick Start's
# slide-out after the chime, the progress window's showing after its click.  With "Play
# Sounds=NO" nothing is heard and the windows go on as before.
# Usage: bash script_xvfb_sounds.sh <dravik executable> <source folder> <build folder>
set -uo pipefail
exe=$1
src=$2
build=$3

. "$src/tests/install/x11-session.sh"

x_test_begin
x_program_folder "$exe" "$build" "$tmp"
for tool in pulseaudio pacat parec pactl xev xwininfo stdbuf od; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (scripts/setup.sh installs it)" >&2; exit 77; }
done
x_display_or_skip

rate=44100     # the null sink's and the recording's rate, mono 16-bit
threshold=100  # a sample further from zero than this is heard
gap=0.02       # quieter stretches shorter than this do not split a sound
tolerance=0.03 # seconds: the recording's clock is read from outside, a little late
# How the window goes on after each sound.  One row a program run:
#   name  "Play Sounds"  what the user does  the sounds expected, in order ("-": none)
rows=(
    "about       YES about      ClickBg.wav,message2.wav"
    "quick-start YES quickstart ClickBg.wav,message2.wav"
    "erase       YES erase      ClickBg.wav,ClickBg.wav,ClickBg.wav"
    "about-quiet NO  about      -"
    "erase-quiet NO  erase      -"
)

# ---------------------------------------------------------------- the sound server

snd=$tmp/sound
mkdir -p "$snd/home" "$snd/run"
chmod 700 "$snd/run"
HOME=$snd/home XDG_RUNTIME_DIR=$snd/run XDG_CONFIG_HOME=$snd/home/.config XDG_STATE_HOME=$snd/home/.state \
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
    -L "module-null-sink sink_name=heard rate=$rate channels=1" \
    -L "module-native-protocol-unix auth-anonymous=1 socket=$snd/native" >"$tmp/pulseaudio.log" 2>&1 &
x_pids+=($!)
export PULSE_SERVER=unix:$snd/native PULSE_COOKIE=$snd/cookie
for ((i = 0; i < 100; i++)); do
    pactl info >/dev/null 2>&1 && break
    sleep 0.1
done
pactl info >/dev/null 2>&1 || fail "the private sound server did not start"
# A stream of silence with a short latency keeps the sink playing at a sound card's pace: left
# alone it renders seconds ahead, takes in a new stream only at its next turn, and its monitor
# gives nothing between sounds.  It may take a while to start.
# Its verbose account (how it started, then its time over and over) is not a log to show.
: >"$tmp/pacat.out"
pacat --verbose --raw --format=s16le --rate=$rate --channels=1 -d heard --latency-msec=20 /dev/zero \
    >"$tmp/pacat.out" 2>&1 &
x_pids+=($!)
for ((i = 0; i < 200; i++)); do
    grep -q "Stream started" "$tmp/pacat.out" && break
    sleep 0.1
done
grep -q "Stream started" "$tmp/pacat.out" ||
    fail "the stream of silence did not start: $(tr '\r' '\n' <"$tmp/pacat.out" | grep -v '^Time:' | tail -n 5)"

# ---------------------------------------------------------------- reading sounds

# Prints the non-silent spans of 16-bit mono samples (od's decimal lines on standard input), one
# "start end" line each, in seconds from the first sample.
spans()
{
    awk -v rate="$1" -v thr="$threshold" -v gap="$gap" '
        { v = $1 < 0 ? -$1 : $1
          if (v > thr) {
              if (n == 0 || NR - 1 - last > gap * rate) {
                  if (n) printf "%.4f %.4f\n", s / rate, (last + 1) / rate
                  s = NR - 1; n = 1
              }
              last = NR - 1
          } }
        END { if (n) printf "%.4f %.4f\n", s / rate, (last + 1) / rate }'
}

# Prints "<data offset> <data bytes> <rate> <channels> <bits>" of the PCM WAV file $1.
wav_layout()
{
    od -An -v -tu1 -N 4096 "$1" | tr -s ' \n' '\n\n' | awk 'NF { b[n++] = $1 }
        function le(p, k,   v, i) { v = 0; for (i = k - 1; i >= 0; i--) v = v * 256 + b[p + i]; return v }
        function id(p) { return sprintf("%c%c%c%c", b[p], b[p + 1], b[p + 2], b[p + 3]) }
        END {
            p = 12
            while (p + 8 <= n) {
                size = le(p + 4, 4)
                if (id(p) == "fmt ") { ch = le(p + 10, 2); r = le(p + 12, 4); bits = le(p + 22, 2) }
                if (id(p) == "data") { print p + 8, size, r, ch, bits; exit }
                p += 8 + size + size % 2
            }
        }'
}

# The audible length and the whole length of each sound file, in seconds.
declare -A audible length
for f in ClickBg.wav message2.wav; do
    read -r offset bytes wrate channels bits <<<"$(wav_layout "$prog/$f")"
    [ "${bits:-}" = 16 ] && [ "$channels" = 1 ] || fail "$f is not 16-bit mono PCM, which this test reads"
    read -r a b <<<"$(tail -c "+$((offset + 1))" "$prog/$f" | head -c "$bytes" | od -An -v -td2 -w2 | spans "$wrate" |
        awk 'NR == 1 { a = $1 } { b = $2 } END { print a, b }')"
    audible[$f]=$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.4f", b - a }')
    length[$f]=$(awk -v n="$bytes" -v r="$wrate" 'BEGIN { printf "%.4f", n / 2 / r }')
    echo "$f: ${length[$f]} s long, ${audible[$f]} s audible"
done

# ---------------------------------------------------------------- watching the windows

base=${EPOCHREALTIME%.*} # seconds are kept relative to this to stay exact in awk

# Records what the window manager's frames do into file $1, each line stamped with the time it
# came: "<seconds> <xev line>".  Sets xev_pid.
watch_windows()
{
    stdbuf -oL xev -root -event substructure 2>/dev/null > >(while IFS= read -r line; do
        printf '%s %s\n' "$EPOCHREALTIME" "$line"
    done >"$1") &
    xev_pid=$!
    x_pids+=("$xev_pid")
}

# The first time in the stamped record $1 after time $3 at which frame $2 is mapped ("map") or
# moves off the place "x y" given as $5 ("move").
first_event()
{
    awk -v frame="$2" -v after="$3" -v kind="$4" -v place="${5:-}" -v base="$base" '
        $2 ~ /Notify$/ && $3 == "event," { type = $2 == "MapNotify" ? "map" : $2 == "ConfigureNotify" ? "move" : ""; next }
        $2 == "event" && $0 ~ ", window " frame "," {
            t = $1 - base
            if (t < after) next
            if (type == "map" && kind == "map") { printf "%.4f\n", t; exit }
            if (type == "move" && kind == "move") {
                match($0, /\(-?[0-9]+,-?[0-9]+\)/)
                xy = substr($0, RSTART + 1, RLENGTH - 2); sub(",", " ", xy)
                if (xy != place) { printf "%.4f\n", t; exit }
            }
        }' "$1"
}

# Waits until frame $2 has not changed in record $1 for a second (an effect has ended).
settled()
{
    local i last="" now
    for ((i = 0; i < 40; i++)); do
        now=$(grep -c ", window $2," "$1")
        [ -n "$last" ] && [ "$now" = "$last" ] && return 0
        last=$now
        sleep 0.5
    done
    return 1
}

# The place "x y" of frame $1 on the screen.
place_of()
{
    xwininfo -id "$1" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 } END { print x, y }'
}

now() { awk -v t="$EPOCHREALTIME" -v base="$base" 'BEGIN { printf "%.4f", t - base }'; }

# The about window (no caption) of the program, other than its main window $1.
about_window()
{
    local i w
    for ((i = 0; i < 100; i++)); do
        for w in $(xdotool search --onlyvisible --pid "$app" --name '^$' 2>/dev/null); do
            [ "$w" != "$1" ] && [ "$(x_wm_state "$w")" = Normal ] && { echo "$w"; return 0; }
        done
        sleep 0.1
    done
    return 1
}

wait_closed()
{
    local i
    for ((i = 0; i < $2 * 10; i++)); do
        [ "$(x_wm_state "$1")" != Normal ] && return 0
        sleep 0.1
    done
    return 1
}

# What the user does in each row; each sets next_step (the time the window went on after the
# sound named in next_after, the index of that sound) or leaves it empty.
do_about()
{
    local main about frame rest pressed
    main=$(x_wait_window Dravik 30 "$app") || fail "$row: the main window did not appear"
    x_activate "$main" || fail "$row: the main window did not get the keyboard"
    xdotool key alt+h
    sleep 0.5
    xdotool key a
    about=$(about_window "$main") || fail "$row: the about window did not appear"
    frame=$(x_frame_window "$about")
    settled "$xlog" "$frame" || fail "$row: the about window did not come to rest"
    rest=$(place_of "$frame")
    x_raise "$about"
    sleep 0.3
    pressed=$(now)
    xdotool key Escape
    wait_closed "$about" 20 || fail "$row: the about window did not close"
    next_step=$(first_event "$xlog" "$frame" "$pressed" move "$rest")
    [ -n "$next_step" ] || fail "$row: the about window did not slide out"
    next_after=1
}

do_quickstart()
{
    local quick frame rest pressed
    quick=$(x_wait_window "Quick Start" 30 "$app") || fail "$row: the Quick Start did not appear"
    frame=$(x_frame_window "$quick")
    settled "$xlog" "$frame" || fail "$row: the Quick Start did not come to rest"
    rest=$(place_of "$frame")
    x_activate "$quick" || fail "$row: the Quick Start did not get the keyboard"
    sleep 0.3
    pressed=$(now)
    # The Close button (Alt+C) slides the window out; Escape would only close it.
    xdotool key alt+c
    wait_closed "$quick" 20 || fail "$row: the Quick Start did not close on its Close button"
    next_step=$(first_event "$xlog" "$frame" "$pressed" move "$rest")
    [ -n "$next_step" ] || fail "$row: the Quick Start did not slide out"
    next_after=1
    x_wait_window Dravik 30 "$app" >/dev/null || fail "$row: the main window did not appear after the Quick Start"
}

do_erase()
{
    local main confirm frame progress asked i
    main=$(x_wait_window Dravik 30 "$app") || fail "$row: the main window did not appear"
    x_activate "$main" || fail "$row: the main window did not get the keyboard"
    sleep 1
    # Del with nothing marked offers the open folder.
    xdotool key Delete
    confirm=$(x_wait_window 'Delete\?' 20 "$app") || fail "$row: Del did not ask"
    frame=$(x_frame_window "$confirm")
    settled "$xlog" "$frame" || fail "$row: the confirmation dialog did not come to rest"
    x_raise "$confirm"
    sleep 0.3
    asked=$(now)
    xdotool key y
    progress=$(x_wait_window '(Analyzing Data|Erasing Files) \.\.\.' 20 "$app") ||
        fail "$row: the progress window did not appear"
    frame=$(x_frame_window "$progress")
    [ -n "$frame" ] || fail "$row: the progress window has no frame"
    for ((i = 0; i < 300; i++)); do
        [ ! -e "$data" ] && break
        sleep 0.1
    done
    [ ! -e "$data" ] || fail "$row: the folder was not erased"
    wait_closed "$progress" 30 || fail "$row: the progress window did not close"
    next_step=$(first_event "$xlog" "$frame" "$asked" map)
    [ -n "$next_step" ] || fail "$row: the progress window's showing was not seen"
    next_after=1
}

# ---------------------------------------------------------------- one run per row

for line in "${rows[@]}"; do
    read -r row sounds action expected <<<"$line"
    echo "--- $row (Play Sounds=$sounds)"
    quick=NO
    [ "$action" = quickstart ] && quick=YES
    printf '[General]\nShow Quick Start Information=%s\nPlay Sounds=%s\n' "$quick" "$sounds" >"$prog/DRAVIK.INI"
    data=$tmp/data-$row
    mkdir -p "$data"
    echo "a file to erase" >"$data/erase-me.txt"

    raw=$tmp/$row.raw
    sizes=$tmp/$row.sizes
    xlog=$tmp/$row.windows
    : >"$raw"
    parec --raw --format=s16le --rate=$rate --channels=1 -d heard.monitor --latency-msec=5 >"$raw" 2>"$tmp/parec.log" &
    rec=$!
    x_pids+=("$rec")
    # The recording's clock: how much it held at each moment (the size read first, so that the
    # time can only be late).
    (while :; do
        size=$(stat -c %s "$raw")
        printf '%s %s\n' "$EPOCHREALTIME" "$size"
        sleep 0.02
    done) >"$sizes" &
    clock=$!
    x_pids+=("$clock")
    for ((i = 0; i < 200; i++)); do
        [ "$(stat -c %s "$raw")" -gt $((rate * 2 / 10)) ] && break
        sleep 0.1
    done
    [ "$(stat -c %s "$raw")" -gt $((rate * 2 / 10)) ] || fail "$row: the sink's monitor gave nothing to record"
    watch_windows "$xlog"

    next_step=""
    next_after=""
    TZ=UTC QT_LOGGING_RULES="dravik.sound.debug=true" \
        QT_MESSAGE_PATTERN='%{time yyyy-MM-dd HH:mm:ss.zzz}|%{category}|%{message}' \
        "$prog/dravik" "folder=$data" >"$tmp/$row.log" 2>&1 &
    app=$!
    "do_$action"
    sleep 0.5
    kill -TERM "$app" 2>/dev/null
    wait "$app" 2>/dev/null
    app=""
    kill "$rec" "$clock" "$xev_pid" 2>/dev/null
    wait "$rec" "$clock" "$xev_pid" 2>/dev/null

    # The program's own account: each sound it started, and when its call returned.
    grep -a '|dravik.sound|' "$tmp/$row.log" | while IFS='|' read -r stamp category message; do
        t=$(date -u -d "$stamp" +%s.%N)
        printf '%s %s\n' "$(awk -v t="$t" -v base="$base" 'BEGIN { printf "%.4f", t - base }')" "$message"
    done >"$tmp/$row.sounds"
    mapfile -t started < <(awk '$2 == "playing" { sub(",", "", $3); print $3 }' "$tmp/$row.sounds")
    # The line that ends each sound's call, whether it played to the end or the output stopped it.
    mapfile -t returned < <(awk '$2 == "played" || / the audio output stopped / { print $1 }' "$tmp/$row.sounds")
    mapfile -t heard < <(od -An -v -td2 -w2 "$raw" | spans "$rate")
    # The time of the recording's first sample: no byte is in the file before it was recorded, so
    # each look at the file's size bounds that time from above; the tightest bound stands for it.
    w0=$(awk -v rate="$rate" -v base="$base" '$2 > 0 { t = $1 - base - $2 / 2 / rate; if (!n++ || t < w) w = t }
        END { printf "%.4f", w }' "$sizes")

    if [ "$expected" = - ]; then
        want=()
    else
        IFS=, read -r -a want <<<"$expected"
    fi
    # What was heard: each sound, whole.
    [ "${#heard[@]}" = "${#want[@]}" ] ||
        fail "$row: ${#heard[@]} sounds were heard (${heard[*]}), expected ${#want[@]}"
    for ((k = 0; k < ${#want[@]}; k++)); do
        read -r a b <<<"${heard[k]}"
        name=${want[k]}
        verdict=$(awk -v a="$a" -v b="$b" -v audible="${audible[$name]}" 'BEGIN {
            printf "heard %.3f s of %.3f s audible", b - a, audible
            if (b - a < 0.9 * audible) { print ": cut short"; exit 1 }
            print "" }')
        status=$?
        echo "$row: sound $((k + 1)) $name: $verdict"
        [ "$status" = 0 ] || fail "$row: sound $((k + 1)) $name: $verdict"
    done
    # The program's account: every call returned after its sound had ended, and soon after.
    [ "${started[*]}" = "${want[*]}" ] ||
        fail "$row: the program played \"${started[*]}\", expected \"${want[*]}\"; its log: $(cat "$tmp/$row.sounds")"
    [ "${#returned[@]}" = "${#want[@]}" ] ||
        fail "$row: ${#want[@]} sounds started, ${#returned[@]} calls returned; its log: $(cat "$tmp/$row.sounds")"
    for ((k = 0; k < ${#want[@]}; k++)); do
        read -r a b <<<"${heard[k]}"
        name=${want[k]}
        verdict=$(awk -v start="$(awk -v w0="$w0" -v a="$a" 'BEGIN { print w0 + a }')" \
            -v end="$(awk -v w0="$w0" -v b="$b" 'BEGIN { print w0 + b }')" -v back="${returned[k]}" \
            -v len="${length[$name]}" -v tol="$tolerance" 'BEGIN {
                printf "the call returned %+.3f s after the sound ended, %.3f s after it began", back - end, back - start
                if (back < end - tol) { print ": before the end"; exit 1 }
                # Far past the end: the wait ran to its bound instead of the played time.
                if (back - start > len + 0.5) { print ": far past the end"; exit 1 }
                print "" }')
        status=$?
        echo "$row: sound $((k + 1)) $name: $verdict"
        [ "$status" = 0 ] || fail "$row: sound $((k + 1)) $name: $verdict"
    done
    if [ -n "$next_after" ] && [ "${#want[@]}" -gt 0 ]; then
        read -r a b <<<"${heard[next_after]}"
        gap_s=$(awk -v w0="$w0" -v b="$b" -v t="$next_step" 'BEGIN { printf "%+.3f", t - (w0 + b) }')
        echo "$row: the window went on $gap_s s after sound $((next_after + 1)) ended"
        awk -v g="$gap_s" -v tol="$tolerance" 'BEGIN { exit !(g >= -tol) }' ||
            fail "$row: the window went on $gap_s s after sound $((next_after + 1)) ended, before its end"
    fi
    [ "$action" != erase ] || [ ! -e "$data" ] || fail "$row: the folder was not erased"
done
echo "PASS"
