#!/usr/bin/env bash
# "Erase with Dravik" as the file managers run it, from the installed files: the Dolphin service
# menu, the Nemo action and the desktop entry's action run `dravik --mark %F` for files and
# folders alike; the Nautilus extension (with a stand-in for Nautilus's Python bindings) and the
# per-user Nautilus script hand every selected path, blanks and all, to `dravik --mark`.
# Usage: bash script_filemanagers.sh <dravik executable> <source folder> <build folder>
set -uo pipefail
exe=$1
src=$2
build=$3

. "$src/tests/install/x11-session.sh"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

prefix=$tmp/prefix
cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1 || fail "cmake --install failed"
share=$prefix/share

# value <file> <group> <key>: the key's value in that group of a desktop-style file.
value()
{
    awk -v group="[$2]" -v key="$3" '
        /^\[/ { in_group = ($0 == group); next }
        in_group && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }' "$1"
}

expect_value()
{
    local got
    got=$(value "$1" "$2" "$3")
    [ "$got" = "$4" ] || fail "$1 [$2] $3 is \"$got\", not \"$4\""
}

dolphin=$share/kio/servicemenus/dravik-erase.desktop
nemo=$share/nemo/actions/dravik-erase.nemo_action
desktop=$share/applications/dravik.desktop
nautilus=$share/nautilus-python/extensions/dravik-nautilus.py
script=$share/dravik/nautilus-script
for f in "$dolphin" "$nemo" "$desktop" "$nautilus" "$script"; do
    [ -f "$f" ] || fail "not installed: $f"
done

# Dolphin: files and folders (all/all), local ones only (a remote file would be a downloaded copy).
expect_value "$dolphin" "Desktop Entry" Type Service
expect_value "$dolphin" "Desktop Entry" MimeType "all/all;"
expect_value "$dolphin" "Desktop Entry" X-KDE-Protocols file
expect_value "$dolphin" "Desktop Entry" Actions "eraseWithDravik;"
expect_value "$dolphin" "Desktop Action eraseWithDravik" Name "Erase with Dravik"
expect_value "$dolphin" "Desktop Action eraseWithDravik" Exec "dravik --mark %F"
# Nemo: any selection of one or more files or folders.
expect_value "$nemo" "Nemo Action" Exec "dravik --mark %F"
expect_value "$nemo" "Nemo Action" Selection notnone
expect_value "$nemo" "Nemo Action" Extensions "any;"
expect_value "$nemo" "Nemo Action" Name "Erase with Dravik"
# The desktop entry's own action.
actions=$(value "$desktop" "Desktop Entry" Actions)
action=${actions%%;*}
[ -n "$action" ] || fail "the desktop entry has no action"
expect_value "$desktop" "Desktop Action $action" Name "Erase with Dravik"
expect_value "$desktop" "Desktop Action $action" Exec "dravik --mark %F"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop entry with its action"
# The entry in each language the program speaks, the same words on every menu; Nemo's tooltip too.
while IFS='|' read -r lang name; do
    expect_value "$dolphin" "Desktop Action eraseWithDravik" "Name[$lang]" "$name"
    expect_value "$nemo" "Nemo Action" "Name[$lang]" "$name"
    expect_value "$desktop" "Desktop Action $action" "Name[$lang]" "$name"
    comment=$(value "$nemo" "Nemo Action" "Comment[$lang]")
    [ -n "$comment" ] && [ "$comment" != "$(value "$nemo" "Nemo Action" Comment)" ] ||
        fail "the Nemo action has no Comment[$lang] of its own: \"$comment\""
done <<'NAMES'
de|Mit Dravik vernichten
fr|Effacer avec Dravik
es|Borrar con Dravik
NAMES

# A stand-in dravik on the PATH writes the arguments it gets, one per line.
mkdir -p "$tmp/bin" "$tmp/sel/My Files"
cat >"$tmp/bin/dravik" <<STUB
#!/bin/sh
for a in "\$@"; do printf '%s\n' "\$a"; done >"$tmp/args.txt"
STUB
chmod +x "$tmp/bin/dravik"
touch "$tmp/sel/My Files/a b.txt" "$tmp/sel/c.txt"

# Nautilus: a stand-in for gi.repository gives the extension the two shapes of the call.
mkdir -p "$tmp/py/gi"
cat >"$tmp/py/gi/__init__.py" <<'PY'
PY
cat >"$tmp/py/gi/repository.py" <<'PY'
class _Object:
    pass


class GObject:
    GObject = _Object


class _MenuItem:
    def __init__(self, **props):
        self.props = props
        self.handlers = []

    def connect(self, signal, handler, *data):
        self.handlers.append((signal, handler, data))

    def activate(self):
        for signal, handler, data in self.handlers:
            if signal == "activate":
                handler(self, *data)


class Nautilus:
    MenuProvider = object
    MenuItem = _MenuItem
PY
if command -v python3 >/dev/null; then
    PATH="$tmp/bin:$PATH" PYTHONPATH="$tmp/py" python3 - "$nautilus" "$tmp/sel/My Files/a b.txt" "$tmp/sel/c.txt" \
        >"$tmp/python.log" 2>&1 <<'PY' || fail "the Nautilus extension failed: $(cat "$tmp/python.log")"
import importlib.machinery, sys, time, types

loader = importlib.machinery.SourceFileLoader("dravik_nautilus", sys.argv[1])
ext = types.ModuleType(loader.name)
ext.__file__ = sys.argv[1]
loader.exec_module(ext)


class Location:
    def __init__(self, path):
        self.path = path

    def get_path(self):
        return self.path


class Info:
    def __init__(self, path):
        self.location = Location(path)

    def get_location(self):
        return self.location


menu = ext.DravikEraseMenu()
files = [Info(p) for p in sys.argv[2:]]
assert menu.get_file_items([Info(sys.argv[2]), Info(None)]) == [], "a remote file was offered"
old_style = menu.get_file_items(None, files)
new_style = menu.get_file_items(files)
assert len(old_style) == 1 and len(new_style) == 1, "no menu item"
assert new_style[0].props["label"] == "Erase with Dravik", new_style[0].props
new_style[0].activate()
time.sleep(0.5)
PY
    for ((i = 0; i < 50; i++)); do [ -s "$tmp/args.txt" ] && break; sleep 0.1; done
    printf '%s\n' --mark -- "$tmp/sel/My Files/a b.txt" "$tmp/sel/c.txt" >"$tmp/want.txt"
    cmp -s "$tmp/args.txt" "$tmp/want.txt" ||
        fail "the Nautilus extension ran dravik with: $(cat "$tmp/args.txt" 2>/dev/null)"
else
    echo "note: no python3; the Nautilus extension was not run"
fi

# The per-user Nautilus script: run in the folder shown, with the selected names.
rm -f "$tmp/args.txt"
(cd "$tmp/sel" && PATH="$tmp/bin:$PATH" "$script" "My Files" "c.txt") || fail "the Nautilus script failed"
printf '%s\n' --mark -- "My Files" "c.txt" >"$tmp/want.txt"
cmp -s "$tmp/args.txt" "$tmp/want.txt" || fail "the Nautilus script ran dravik with: $(cat "$tmp/args.txt")"
echo "PASS"
