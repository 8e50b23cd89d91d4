#!/usr/bin/env bash
# No English left in the window: the whole program on a real X display, under LANG=C and then in
# German, French and Spanish, each form opened from the keyboard as a user opens it: the box of
# paths not marked at the start, the main window with its menus, Quick Start, About, the help
# window, the special files' warning, the red question, the progress window of a run, the
# question whether to try a file again and the list of what the run left (these two where a file
# can be made immutable, as root on a file system that has the flag).  What each form says is
# read through the accessibility tree (Qt's AT-SPI bridge).  Under LANG=C the forms' own English
# texts must be read, so the check cannot pass by reading nothing, and in each language their
# translations must be read; every text read in a language that was also read under LANG=C
# fails the test, unless it is the same in both languages (no letters, a path, the test's own
# file names, the program's name, "OK", or a text whose translation is the English itself).
# DRAVIK_SHOTS=<folder> keeps a picture of each form in each language there (<lang>-<form>.png).
# Usage: bash script_xvfb_languages.sh <dravik executable> <source folder> <build folder>
set -uo pipefail
exe=$1
src=$2
build=$3

. "$src/tests/install/x11-session.sh"

x_test_begin

x_program_folder "$exe" "$build" "$tmp"
# The program reads its translations beside itself (the program folder has them).
[ -f "$prog/translations/dravik_de.qm" ] || fail "no compiled translations in $build/translations"
command -v python3 >/dev/null || { echo "SKIP: python3 is not installed" >&2; exit 77; }

x_display_or_skip
if ! x_a11y_start "$tmp"; then
    echo "SKIP: the windows' texts cannot be read here (no AT-SPI bus)" >&2
    exit 77
fi
a11y_bus=$(x_a11y_bus)
shots=${DRAVIK_SHOTS:-}
[ -n "$shots" ] && mkdir -p "$shots"

# ------------------------------------------------------------------ reading what the program says

# The AT-SPI bus name of process $1, once it has registered there (up to 20 seconds).
a11y_name_of()
{
    local i name owner
    for ((i = 0; i < 200; i++)); do
        for name in $(gdbus call --address "$a11y_bus" --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
            --method org.freedesktop.DBus.ListNames 2>/dev/null | grep -o "':[0-9.]*'" | tr -d "'"); do
            owner=$(gdbus call --address "$a11y_bus" --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
                --method org.freedesktop.DBus.GetConnectionUnixProcessID "$name" 2>/dev/null |
                sed -n 's/.*uint32 \([0-9]*\).*/\1/p')
            if [ "$owner" = "$1" ] && [ -n "$(_x_a11y_children "$a11y_bus" "$name" /org/a11y/atspi/accessible/root)" ]; then
                echo "$name"
                return 0
            fi
        done
        sleep 0.1
    done
    return 1
}

# Appends to file $1 every name the program's windows say (titles, labels, buttons, menu
# entries, list headings), one a line; the windows titled as one of the further arguments are
# left out (the main window and a hidden dialog, while a short-lived window is up).
read_texts()
{
    local out=$1 top name skip
    shift
    for top in $(_x_a11y_children "$a11y_bus" "$app_bus" /org/a11y/atspi/accessible/root); do
        name=$(_x_a11y_name "$a11y_bus" "$app_bus" "$top")
        for skip in "$@"; do
            [ "$name" = "$skip" ] && continue 2
        done
        _x_a11y_walk "$a11y_bus" "$app_bus" "$top" >>"$out"
    done
}

# Appends to file $1 what the windows titled $2 say (only those).
read_window()
{
    local top
    for top in $(_x_a11y_children "$a11y_bus" "$app_bus" /org/a11y/atspi/accessible/root); do
        [ "$(_x_a11y_name "$a11y_bus" "$app_bus" "$top")" = "$2" ] && _x_a11y_walk "$a11y_bus" "$app_bus" "$top" >>"$1"
    done
}

# The program's windows on the screen, one id a line: those the window manager holds in the
# normal state (not the open menus, not the native parts inside a window).
windows()
{
    local id
    for id in $(xdotool search --all --onlyvisible --pid "$app" 2>/dev/null); do
        [ "$(x_wm_state "$id")" = Normal ] && echo "$id"
    done | sort
}

# Waits up to $1 seconds for a visible window of the program that is not among $2 (ids, one a
# line) and prints its id.
new_window()
{
    local i id
    for ((i = 0; i <= $1 * 10; i++)); do
        for id in $(windows); do
            grep -qx "$id" <<<"$2" || { echo "$id"; return 0; }
        done
        sleep 0.1
    done
    return 1
}

# Waits up to $2 seconds for window $1 to be gone.
window_gone()
{
    local i
    for ((i = 0; i < $2 * 10; i++)); do
        windows | grep -qx "$1" || return 0
        sleep 0.1
    done
    return 1
}

shot()
{
    # A window that goes away while it is taken would leave import waiting.
    [ -n "$shots" ] && timeout 10 import -window "$2" -frame "$shots/$lang-$1.png" 2>/dev/null
    return 0
}

# A picture of the screen around window $2 (its menus open), 720x560 from its top left corner.
shot_around()
{
    [ -n "$shots" ] || return 0
    local x y
    x=$(xwininfo -id "$2" 2>/dev/null | sed -n 's/.*Absolute upper-left X: *//p')
    y=$(xwininfo -id "$2" 2>/dev/null | sed -n 's/.*Absolute upper-left Y: *//p')
    timeout 10 import -window root -crop "720x560+${x:-0}+${y:-0}" +repage "$shots/$lang-$1.png" 2>/dev/null
    return 0
}

# A file made immutable (as root on a file system that has the flag): nothing can overwrite or
# remove it until the test takes the flag off again at its end.
locked=""
lock_file()
{
    command -v chattr >/dev/null && chattr +i "$1" 2>/dev/null || return 0
    locked+="$1"$'\n'
}
unlock_files()
{
    local f
    while IFS= read -r f; do
        [ -n "$f" ] && chattr -i "$f" 2>/dev/null
    done <<<"$locked"
}
trap 'unlock_files; x_test_end' EXIT

# ------------------------------------------------------------------ one language

# The access letter of an English menu caption $1 in the language running (from its .ts file).
menu_letter()
{
    python3 - "$src/translations/dravik_$lang.ts" "$1" <<'EOF'
import sys, xml.etree.ElementTree as ET
path, caption = sys.argv[1], sys.argv[2]
text = caption
try:
    for m in ET.parse(path).getroot().iter("message"):
        if m.findtext("source") == caption and m.findtext("translation"):
            text = m.findtext("translation")
except (OSError, ET.ParseError):
    pass
i = text.find("&")
print(text[i + 1].lower() if 0 <= i < len(text) - 1 else "")
EOF
}

# Runs the program in language $1 (LANG $2) on a fresh folder and reads each form into
# $tmp/texts/$1/<form>.txt.
run_language()
{
    lang=$1
    local locale=$2 data=$tmp/$1/data texts=$tmp/texts/$1 known id box main ask list progress
    mkdir -p "$data" "$tmp/$1/other" "$texts"
    echo "notes" >"$data/notes.txt"
    echo "key" >"$data/.hidden-key"
    echo "x" >"$tmp/$1/other/x.txt"
    # A run long enough for its window to be read while it erases.
    head -c $((32 * 1024 * 1024)) /dev/zero >"$data/large.bin"
    # A file the run cannot erase, so that it asks whether to try again and lists what it left.
    echo "kept" >"$data/locked.txt"
    lock_file "$data/locked.txt"
    printf '[General]\nShow Quick Start Information=NO\nPlay Sounds=NO\n' >"$prog/DRAVIK.INI"
    echo "== $1 (LANG=$locale)"

    # A start that marks files of the folder and names one of another folder: the box that says
    # what was not marked comes first.
    LANG=$locale LANGUAGE=$1 LC_ALL= LC_MESSAGES= "$prog/dravik" --mark "$data/.hidden-key" "$data/notes.txt" \
        "$data/locked.txt" "$data/large.bin" "$tmp/$1/other/x.txt" >"$tmp/$1.log" 2>&1 &
    app=$!
    x_pids+=("$app")
    main=$(x_wait_window Dravik 30 "$app") || fail "$1: the main window did not come up"
    box=$(new_window 20 "$main") || fail "$1: the box of paths not marked did not come up"
    app_bus=$(a11y_name_of "$app") || fail "$1: the program did not register on the accessibility bus"
    sleep 0.5
    read_texts "$texts/marks.txt" Dravik
    shot marks "$box"
    x_activate "$box" || fail "$1: the box of paths not marked did not get the keyboard"
    xdotool key Return
    window_gone "$box" 10 || fail "$1: the box of paths not marked did not close"
    x_activate "$main" || fail "$1: the main window did not get the keyboard"
    sleep 1
    read_texts "$texts/main.txt"
    shot main "$main"

    # The menus, opened from the keyboard with their access letters in the language shown.
    local file_key help_key
    file_key=$(menu_letter "&File")
    help_key=$(menu_letter "&Help")
    xdotool key "alt+$file_key"
    sleep 0.7
    shot_around menu-file "$main"
    xdotool key Escape Escape
    sleep 0.3
    xdotool key "alt+$help_key"
    sleep 0.7
    shot_around menu-help "$main"
    xdotool key Escape Escape
    sleep 0.3

    # Help > Show Quick Start Information (the second entry).
    known=$(windows)
    xdotool key "alt+$help_key"
    sleep 0.5
    xdotool key Down Return
    id=$(new_window 20 "$known") || fail "$1: Quick Start did not come up"
    sleep 1.5 # it slides in
    read_texts "$texts/quickstart.txt" Dravik
    shot quickstart "$id"
    x_activate "$id" || true
    xdotool key Escape
    window_gone "$id" 10 || fail "$1: Quick Start did not close"

    # Help > About (the last entry).
    x_activate "$main" || fail "$1: the main window did not get the keyboard back"
    known=$(windows)
    xdotool key "alt+$help_key"
    sleep 0.5
    xdotool key Up Return
    id=$(new_window 20 "$known") || fail "$1: About did not come up"
    sleep 1.5
    read_texts "$texts/about.txt" Dravik
    shot about "$id"
    x_activate "$id" || true
    xdotool key Escape
    window_gone "$id" 10 || fail "$1: About did not close"

    # F1: the help window.
    x_activate "$main" || fail "$1: the main window did not get the keyboard back"
    known=$(windows)
    xdotool key F1
    id=$(new_window 20 "$known") || fail "$1: the help window did not come up"
    sleep 1
    read_texts "$texts/help.txt" Dravik
    shot help "$id"
    x_activate "$id" || true
    xdotool key Escape
    window_gone "$id" 10 || fail "$1: the help window did not close"

    # Delete with the marked files: one of them is hidden, so the special files' warning comes
    # first (answered Yes), then the red question, answered No.
    x_activate "$main" || fail "$1: the main window did not get the keyboard back"
    known=$(windows)
    xdotool key Delete
    box=$(new_window 20 "$known") || fail "$1: the special files' warning did not come up"
    sleep 0.5
    read_texts "$texts/special.txt" Dravik
    shot special "$box"
    x_activate "$box" || true
    xdotool key Return
    window_gone "$box" 10 || fail "$1: the warning did not close"
    ask=$(new_window 20 "$known") || fail "$1: the question did not come up"
    sleep 2 # it unrolls
    read_texts "$texts/question.txt" Dravik
    shot question "$ask"
    x_activate "$ask" || true
    xdotool key n
    window_gone "$ask" 10 || fail "$1: the question did not close after N"

    # Delete again (the warning is not repeated in the same folder), answered Yes: the progress
    # window through the run, the question whether to try the locked file again (No), and the
    # list of what was left.
    x_activate "$main" || fail "$1: the main window did not get the keyboard back"
    known=$(windows)
    xdotool key Delete
    ask=$(new_window 20 "$known") || fail "$1: the question did not come up again"
    sleep 2
    x_activate "$ask" || true
    xdotool key y
    progress=$(new_window 30 "$known"$'\n'"$ask") || fail "$1: the progress window did not come up"
    local question title reads=0 retried=""
    question=$(xdotool getwindowname "$ask")
    title=$(xdotool getwindowname "$progress")
    # Read again and again while it is up: its lines change as the run goes on.
    while windows | grep -qx "$progress"; do
        read_window "$texts/progress.txt" "$title"
        reads=$((reads + 1))
        [ "$reads" -eq 1 ] && shot progress "$progress"
        if [ -n "$locked" ] && [ -z "$retried" ] && box=$(new_window 0 "$known"$'\n'"$ask"$'\n'"$progress"); then
            sleep 0.5
            read_window "$texts/retry.txt" "$(xdotool getwindowname "$box")"
            shot retry "$box"
            x_activate "$box" || true
            xdotool key n
            window_gone "$box" 10 || fail "$1: the question whether to try again did not close after N"
            retried=yes
        fi
    done
    [ "$reads" -gt 0 ] || fail "$1: the progress window went before it could be read"
    if [ -n "$locked" ]; then
        [ -n "$retried" ] || fail "$1: the run did not ask whether to try the locked file again"
        list=$(new_window 60 "$known"$'\n'"$ask"$'\n'"$progress") || fail "$1: the list of what was left did not come up"
        sleep 1
        read_texts "$texts/list.txt" Dravik "$question"
        shot list "$list"
        x_activate "$list" || true
        xdotool key Escape
        window_gone "$list" 10 || fail "$1: the list did not close"
    fi

    kill -TERM "$app" 2>/dev/null
    wait_gone "$app" 15 || fail "$1: the program did not end on SIGTERM"
    wait "$app" 2>/dev/null
    app=""
}

run_language en C
for l in de:de_DE.UTF-8 fr:fr_FR.UTF-8 es:es_ES.UTF-8; do
    run_language "${l%%:*}" "${l#*:}"
done

# ------------------------------------------------------------------ the comparison

python3 - "$tmp/texts" "$src/translations" <<'EOF'
import errno, os, pathlib, re, sys, xml.etree.ElementTree as ET

texts, translations = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
# The folders the test made, as the folder list shows them one by one.
FOLDERS = set(texts.parent.parts) | {"data", "other", "en", "de", "fr", "es"}
# The system's own words for an error (strerror), which follow the system's language files.
SYSTEM = {os.strerror(n) for n in errno.errorcode}
FORMS = ["marks", "main", "quickstart", "about", "help", "special", "question", "progress", "retry", "list"]
# What each form must say in English under LANG=C (the forms' own texts): read, the walk reads.
ENGLISH = {
    "marks": ["NOT MARKED"],
    "main": ["Drives:", "Folders:", "Files in this folder", "File", "Help", "Delete Selected Items",
             "Wipe Free Space...", "Show Quick Start Information"],
    "quickstart": ["Quick Start", "Close"],
    "about": ["About Dravik", "Check for Updates Online ...", "Dravik is a trademark of the Dravik developers."],
    "help": ["Dravik Help", "Help document"],
    "question": ["Delete?", "Yes", "No"],
    "progress": ["Erasing progress"],
    "retry": [],
    "list": ["Name", "In folder", "Why", "Copy", "Close"],
    "special": [],
}
SAME = {"Dravik", "OK", "&OK"}


def shown(text):
    """A caption as a screen reader reads it: "&Yes" is "Yes", "&&" is "&"."""
    return re.sub(r"&(.)", r"\1", text)


def read(lang, form):
    path = texts / lang / f"{form}.txt"
    if not path.exists():
        return set()
    return {line.strip() for line in path.read_text(encoding="utf-8", errors="replace").splitlines() if line.strip()}


def translation_of(lang):
    """Source -> translation of every finished message, and the patterns of the texts whose
    translation is the English itself ("Version %1", "Name" in German)."""
    done, same = {}, []
    path = translations / f"dravik_{lang}.ts"
    for m in ET.parse(path).getroot().iter("message"):
        source, t = m.findtext("source") or "", m.find("translation")
        if t is None or t.get("type") == "unfinished" or not (t.text or ""):
            continue
        done[shown(source)] = shown(t.text)
        if shown(t.text) == shown(source):
            same.append(re.compile("^" + re.sub(r"%[0-9n]", ".*", re.escape(shown(source)).replace("%", "%")) + "$"))
    return done, same


def data(text):
    """A text that is the same in every language: no letters, a path, the test's own files and
    folders, the system's words for an error."""
    if not re.search(r"[A-Za-z]{2,}", text) or text in SAME or text in FOLDERS or text in SYSTEM:
        return True
    if text.startswith("/") or re.search(r"(notes|locked|large|x)\.(txt|bin)|\.hidden-key|/tmp/", text):
        return True
    return False


failures = []
english = {form: read("en", form) for form in FORMS}
# The end list and the retry question come only where a file could be locked against the run.
reached = [form for form in FORMS if (texts / "en" / f"{form}.txt").exists()]
for form, wanted in ENGLISH.items():
    if form not in reached:
        print(f"note: {form} was not reached here (no file could be locked against the run)")
        continue
    for w in wanted:
        if w not in english[form]:
            failures.append(f"LANG=C, {form}: \"{w}\" was not read (read: {sorted(english[form])[:12]})")
for lang in ("de", "fr", "es"):
    done, same = translation_of(lang)
    left = {}
    for form in reached:
        got = read(lang, form)
        if not got:
            failures.append(f"{lang}, {form}: nothing was read")
        for w in ENGLISH[form]:
            if w in done and done[w] != w and done[w] not in got:
                failures.append(f"{lang}, {form}: the translation \"{done[w]}\" of \"{w}\" was not read")
        for text in sorted(got & english[form]):
            if data(text) or any(p.match(text) for p in same):
                continue
            left.setdefault(text, form)
    for text, form in sorted(left.items(), key=lambda kv: FORMS.index(kv[1])):
        failures.append(f"{lang}, {form}: English left: \"{text}\"")
for f in failures:
    print("FAIL:", f)
sys.exit(1 if failures else 0)
EOF
rc=$?
[ "$rc" -eq 0 ] || fail "English texts are left in the window (see above)"
echo "PASS"
