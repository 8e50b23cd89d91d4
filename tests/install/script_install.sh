#!/usr/bin/env bash
# `cmake --install` gives a working program: the files land where the launcher, the desktop and
# the program look for them, the installed program starts through the launcher, and its settings
# file goes beside it when the program folder is writable and to the per-user configuration folder
# when it is not.
# Usage: bash script_install.sh <dravik executable> <source folder> <build folder>
set -uo pipefail
exe=$1
src=$2
build=$3

. "$src/tests/install/x11-session.sh"

tmp=$(mktemp -d)
# The unprivileged user below must reach the installed program inside it.
chmod 755 "$tmp"
running=""
immutable=""
cleanup()
{
    if [ -n "$running" ]; then
        kill -TERM "$running" 2>/dev/null
        wait "$running" 2>/dev/null
    fi
    x_stop
    [ -n "$immutable" ] && chattr -i "$immutable" 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT

prefix=$tmp/prefix
prog=$prefix/lib/dravik
cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1 || fail "cmake --install failed"

# --- What was installed
[ -x "$prog/dravik" ] || fail "no executable program $prog/dravik"
for f in ClickBg.wav message2.wav DRAVIK.HTML DRAVIK_de.HTML DRAVIK_fr.HTML DRAVIK_es.HTML HISTORY.HTML; do
    [ -f "$prog/$f" ] || fail "$f is not beside the installed program"
    cmp -s "$src/assets/$f" "$prog/$f" || fail "the installed $f differs from assets/$f"
done
[ -x "$prefix/bin/dravik" ] || fail "no executable launcher $prefix/bin/dravik"
# The translations sit beside the installed program, which finds them there: its help follows
# the language, and English stays where none fits.
for l in de fr es en; do
    [ -f "$prog/translations/dravik_$l.qm" ] || fail "translations/dravik_$l.qm is not beside the installed program"
done
english=$(LANGUAGE=en LANG=C "$prog/dravik" --help 2>&1 | head -n 1)
german=$(LANGUAGE=de LANG=de_DE.UTF-8 "$prog/dravik" --help 2>&1 | head -n 1)
unknown=$(LANGUAGE=ja LANG=ja_JP.UTF-8 "$prog/dravik" --help 2>&1 | head -n 1)
[ "$english" = "Usage: dravik [FOLDER]" ] || fail "the installed program's English help begins \"$english\""
[ "$german" = "Aufruf: dravik [ORDNER]" ] || fail "the installed program's German help begins \"$german\""
[ "$unknown" = "$english" ] || fail "a language without a translation did not get the English help: \"$unknown\""
desktop=$prefix/share/applications/dravik.desktop
[ -f "$desktop" ] || fail "no desktop entry $desktop"
grep -qx 'Exec=dravik %f' "$desktop" || fail "the desktop entry does not run \"dravik %f\""
grep -qE '^Categories=(.*;)?Utility;' "$desktop" || fail "the desktop entry is not in the Utility category"
grep -qx 'Icon=dravik' "$desktop" || fail "the desktop entry does not name the icon dravik"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop entry"
fi
# Dravik is no folder handler: a double-click on a folder in a file manager must not open it.
! grep -q '^MimeType=' "$desktop" || fail "the desktop entry claims file types: $(grep '^MimeType=' "$desktop")"
grep -qE '^Keywords=(.*;)?shred;' "$desktop" || fail "the desktop entry has no Keywords with shred"
metainfo=$prefix/share/metainfo/io.github.dravik.Dravik.metainfo.xml
[ -f "$metainfo" ] || fail "no AppStream metainfo $metainfo"
command -v appstreamcli >/dev/null || fail "appstreamcli is not installed (scripts/setup.sh installs appstream)"
appstreamcli validate --no-net "$metainfo" >"$tmp/appstream.log" 2>&1 || fail "appstreamcli rejects the metainfo"
grep -q '<launchable type="desktop-id">dravik.desktop</launchable>' "$metainfo" ||
    fail "the metainfo does not launch dravik.desktop"
# Each language the program speaks names and describes it in the desktop entry and the metainfo:
# a translated key that is missing, empty or still the English text fails.
while read -r lang; do
    grep -qx "Name\[$lang\]=Dravik" "$desktop" || fail "the desktop entry has no Name[$lang]=Dravik"
    for key in GenericName Comment Keywords; do
        english=$(sed -n "s/^$key=//p" "$desktop")
        translated=$(sed -n "s/^$key\[$lang\]=//p" "$desktop")
        [ -n "$translated" ] || fail "the desktop entry has no $key[$lang]"
        [ "$translated" != "$english" ] || fail "the desktop entry's $key[$lang] is the English text"
    done
    python3 - "$metainfo" "$lang" <<'PY' || fail "the metainfo lacks its $lang translation"
import sys
import xml.etree.ElementTree as ET

root = ET.parse(sys.argv[1]).getroot()
lang = sys.argv[2]
LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def of(elements, language):
    return [e for e in elements if e.get(LANG) == language]


faults = []
for tag in ("name", "summary"):
    english, translated = of(root.findall(tag), None), of(root.findall(tag), lang)
    if len(translated) != 1 or not (translated[0].text or "").strip():
        faults.append(f"no <{tag} xml:lang=\"{lang}\">")
    elif tag == "summary" and translated[0].text == english[0].text:
        faults.append(f"<summary xml:lang=\"{lang}\"> is the English text")
for where, description in [("the description", root.find("description"))] + [
        (f"release {r.get('version')}", r.find("description")) for r in root.iter("release")]:
    if description is None:
        continue
    english, translated = of(description.findall("p"), None), of(description.findall("p"), lang)
    if len(translated) != len(english):
        faults.append(f"{where} has {len(english)} English paragraphs and {len(translated)} in {lang}")
    faults += [f"{where}: a paragraph in {lang} is the English text"
               for e, t in zip(english, translated) if " ".join(e.text.split()) == " ".join(t.text.split())]
if not of(root.iter("keyword"), lang):
    faults.append(f"no <keyword xml:lang=\"{lang}\">")
for f in faults:
    print(f, file=sys.stderr)
sys.exit(1 if faults else 0)
PY
done <<'LANGUAGES'
de
fr
es
LANGUAGES
doc=$prefix/share/doc/dravik
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$doc/copyright" ||
    fail "no machine-readable copyright file in $doc"
version=$("$prog/dravik" --version | sed -n 's/^Dravik //p')
gzip -dc "$doc/changelog.gz" 2>/dev/null | head -n1 | grep -qF "dravik ($version) " ||
    fail "the Debian changelog in $doc does not begin with version $version"
man1=$prefix/share/man/man1/dravik.1.gz
[ -f "$man1" ] || fail "no manual page $man1"
if command -v man >/dev/null; then
    LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$man1" >"$tmp/man.txt" 2>"$tmp/man-warnings.log" ||
        fail "man cannot show $man1"
    [ ! -s "$tmp/man-warnings.log" ] || fail "the manual page has formatting faults"
    for word in "erase" "--recursive" "--yes" "--verbose" "--mark" "--help" "--version" "EXIT STATUS"; do
        grep -qe "$word" "$tmp/man.txt" || fail "the manual page does not mention $word"
    done
fi
# polkit's action for the window's wipe as administrator: well-formed, for the program installed.
policy=$prefix/share/polkit-1/actions/io.github.dravik.wipe-free.policy
[ -f "$policy" ] || fail "no polkit action $policy"
python3 -c 'import sys, xml.dom.minidom; xml.dom.minidom.parse(sys.argv[1])' "$policy" 2>"$tmp/policy.log" ||
    fail "the polkit action is not well-formed XML: $(cat "$tmp/policy.log")"
grep -qF "<annotate key=\"org.freedesktop.policykit.exec.path\">$prog/dravik</annotate>" "$policy" ||
    fail "the polkit action does not name the installed program $prog/dravik"
grep -qF '<annotate key="org.freedesktop.policykit.exec.argv1">wipe-free</annotate>' "$policy" ||
    fail "the polkit action is not kept to wipe-free"
grep -qF '<allow_active>auth_admin_keep</allow_active>' "$policy" || fail "the polkit action does not ask for an administrator"
[ -f "$prefix/share/icons/hicolor/64x64/apps/dravik.png" ] || fail "no 64x64 icon"
[ -f "$prefix/share/icons/hicolor/scalable/apps/dravik.svg" ] || fail "no scalable icon"

# --- The Debian package carries the same files, the copyright and the changelog among them
if command -v cpack >/dev/null && command -v dpkg-deb >/dev/null; then
    cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/deb" >"$tmp/cpack.log" 2>&1 || fail "cpack -G DEB failed"
    dpkg-deb -c "$tmp"/deb/dravik_*.deb | awk '{print $6}' >"$tmp/deb-files.txt" || fail "no Debian package was made"
    for f in usr/share/doc/dravik/copyright usr/share/doc/dravik/changelog.gz usr/share/man/man1/dravik.1.gz \
        usr/share/metainfo/io.github.dravik.Dravik.metainfo.xml usr/share/applications/dravik.desktop \
        usr/share/polkit-1/actions/io.github.dravik.wipe-free.policy; do
        grep -qx "./$f" "$tmp/deb-files.txt" || fail "the Debian package lacks /$f"
    done
    dpkg-deb --fsys-tarfile "$tmp"/deb/dravik_*.deb | tar -xO ./usr/share/polkit-1/actions/io.github.dravik.wipe-free.policy |
        grep -qF '<annotate key="org.freedesktop.policykit.exec.path">/usr/lib/dravik/dravik</annotate>' ||
        fail "the Debian package's polkit action does not name /usr/lib/dravik/dravik"
    rm -rf "$tmp/deb"
else
    echo "note: cpack or dpkg-deb missing; the Debian package was not checked"
fi

# --- The user who runs it, and a program folder that user cannot write
mkdir -p "$tmp/data" "$tmp/root-home/.config" "$tmp/root-run" "$tmp/user-home/.config" "$tmp/user-run"
chmod 700 "$tmp/root-run" "$tmp/user-run"
echo "a file to list" >"$tmp/data/notes.txt"
as_user=()
how=""
if [ "$(id -u)" -ne 0 ]; then
    how="the program folder made read-only"
elif setpriv --reuid=65534 --regid=65534 --clear-groups true 2>/dev/null; then
    # Root writes anyway, so the folder is tested through a user without rights to it.
    how="run as uid 65534 through setpriv"
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    chown -R 65534:65534 "$tmp/user-home" "$tmp/user-run"
    chmod 755 "$tmp/data"
else
    how="the program folder made immutable (chattr +i)"
fi

lock_program_folder()
{
    if [ "$(id -u)" -ne 0 ]; then
        chmod a-w "$prog"
    elif [ ${#as_user[@]} -eq 0 ]; then
        chattr +i "$prog" 2>/dev/null || return 1
        immutable=$prog
    fi
}
unlock_program_folder()
{
    if [ "$(id -u)" -ne 0 ]; then
        chmod u+w "$prog"
    elif [ -n "$immutable" ]; then
        chattr -i "$prog"
        immutable=""
    fi
}

# start_installed <writable|locked> <platform>: starts the installed program through the
# launcher on the data folder, with HOME and the XDG folders inside the temporary folder.
start_installed()
{
    local who=() home=$tmp/root-home run=$tmp/root-run
    if [ "$1" = locked ]; then
        who=("${as_user[@]}")
        home=$tmp/user-home
        run=$tmp/user-run
    fi
    env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_STATE_HOME="$home/.local/state" XDG_RUNTIME_DIR="$run" \
        QT_QPA_PLATFORM="$2" \
        "${who[@]}" "$prefix/bin/dravik" "folder=$tmp/data" >"$tmp/$1-$2.log" 2>&1 &
    running=$!
}

# Offscreen there is no window to close by hand, so the run ends with SIGTERM, which closes it as
# File > Exit does (the settings are saved); what is checked is that it comes up and which
# settings folder it chose.
stays_up_offscreen()
{
    start_installed "$1" offscreen
    local i
    for ((i = 0; i < 20; i++)); do
        alive "$running" || fail "the installed program ($1 program folder) ended at start: $(cat "$tmp/$1-offscreen.log")"
        sleep 0.1
    done
    kill -TERM "$running"
    wait_gone "$running" 10 || fail "the installed program did not end on SIGTERM"
    wait "$running" 2>/dev/null
    running=""
}

# --- Offscreen: the installed program comes up and picks its settings folder
stays_up_offscreen writable
[ ! -e "$tmp/root-home/.config/dravik" ] || fail "a writable program folder still made a per-user settings folder"
[ -f "$prog/DRAVIK.INI" ] || fail "the settings were not saved beside the program in a writable program folder"
rm -f "$prog/DRAVIK.INI"

locked=yes
lock_program_folder || locked=""
if [ -n "$locked" ]; then
    echo "program folder not writable: $how"
    stays_up_offscreen locked
    [ -d "$tmp/user-home/.config/dravik" ] || fail "without a writable program folder no per-user settings folder was made"
    [ "$(ls -A "$tmp/user-home/.config/dravik")" = DRAVIK.INI ] ||
        fail "the settings were not saved in ~/.config/dravik itself: $(ls -AR "$tmp/user-home/.config/dravik")"
    [ ! -e "$prog/DRAVIK.INI" ] || fail "DRAVIK.INI appeared in a program folder that is not writable"
    unlock_program_folder
fi

# --- On a display: closing the window saves the settings where they belong
# closes_and_saves <writable|locked> <settings file>: the file is prepared so that no quick-start
# window opens; after File > Exit it must hold the keys the main window writes.
closes_and_saves()
{
    local ini=$2 win rc
    start_installed "$1" xcb
    win=$(x_wait_window Dravik 30 "$running") || fail "the installed program ($1 program folder) showed no main window"
    x_file_exit "$win" || fail "the main window could not be given the keyboard (a quick-start window" \
        "opens when the settings file is not found at $ini)"
    wait_gone "$running" 15 || fail "the installed program did not end after File > Exit"
    wait "$running"
    rc=$?
    running=""
    [ "$rc" -eq 0 ] || fail "the installed program ended with status $rc"
    [ -f "$ini" ] || fail "no settings file at $ini"
    tr -d '\r' <"$ini" >"$tmp/ini.txt"
    grep -qx 'File Pattern=' "$tmp/ini.txt" || fail "$ini has no empty \"File Pattern=\": $(cat "$ini")"
    grep -qxE 'Dravik=[-0-9]{32}' "$tmp/ini.txt" || fail "$ini has no 32-character \"Dravik=\" placement: $(cat "$ini")"
}

if x_start "$tmp" 2>"$tmp/x.log"; then
    printf '[General]\nShow Quick Start Information=NO\n' >"$prog/DRAVIK.INI"
    closes_and_saves writable "$prog/DRAVIK.INI"
    [ ! -e "$tmp/root-home/.config/dravik" ] || fail "a writable program folder still made a per-user settings folder"
    rm -f "$prog/DRAVIK.INI"

    if [ -n "$locked" ]; then
        user_ini=$tmp/user-home/.config/dravik/DRAVIK.INI
        printf '[General]\nShow Quick Start Information=NO\n' >"$user_ini"
        [ ${#as_user[@]} -gt 0 ] && chown 65534:65534 "$user_ini"
        lock_program_folder || fail "the program folder could not be locked a second time"
        closes_and_saves locked "$user_ini"
        [ "$(find "$tmp/user-home" -name DRAVIK.INI)" = "$user_ini" ] ||
            fail "settings files other than $user_ini: $(find "$tmp/user-home" -name DRAVIK.INI)"
        [ ! -e "$prog/DRAVIK.INI" ] || fail "DRAVIK.INI appeared in a program folder that is not writable"
        unlock_program_folder
    fi
    x_stop
else
    echo "note: no X display ($(head -n1 "$tmp/x.log")); the close-and-save checks did not run"
fi

if [ -z "$locked" ]; then
    echo "SKIP: the program folder could not be made unwritable (no setpriv, no chattr +i here);" \
        "the per-user settings folder was not checked" >&2
    exit 77
fi
echo "PASS"
