#!/usr/bin/env bash
# The terminal speaks the environment's language: under German, French and Spanish the help of
# the program and of each command, an erase's lines and summary, its question and its refusals
# keep no line of the English output, and say a few words of the language.  Under LANG=C, and
# under a language with no translation, the output is the English one, unchanged.
# Usage: bash script_terminal_languages.sh <dravik executable> <source folder> <build folder>
set -uo pipefail
exe=$1
src=$2
build=$3

# The script's own tools read bytes in one order; the program gets each row's language.
export LC_ALL=C
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export HOME=$tmp/home XDG_CONFIG_HOME=$tmp/home/.config XDG_STATE_HOME=$tmp/home/.local/state
mkdir -p "$HOME"

fail()
{
    echo "FAIL: $*" >&2
    exit 1
}

[ -d "$build/translations" ] || fail "no translations folder in $build"

# in_language <LANG> <LANGUAGE> <command...>: the command in that language only.  LANGUAGE is
# set too: Qt reads it first, and the machine need not have the locale generated.
in_language()
{
    local lang=$1 language=$2
    shift 2
    if [ -n "$language" ]; then
        env -u LC_ALL -u LC_MESSAGES LANG="$lang" LANGUAGE="$language" "$@"
    else
        env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG="$lang" "$@"
    fi
}

# outputs <name> <LANG> <LANGUAGE>: writes what the terminal shows into $tmp/<name>/, one file
# for each thing done, the run's folder written as DIR.
outputs()
{
    local name=$1 lang=$2 language=$3 out=$tmp/$1 data=$tmp/$1/data
    mkdir -p "$out" "$data/sub"
    run()
    {
        in_language "$lang" "$language" timeout 60 "$exe" "$@"
    }
    run --help >"$out/program-help.txt" 2>&1
    run erase --help >"$out/erase-help.txt" 2>&1
    run wipe-free --help >"$out/wipe-free-help.txt" 2>&1
    # Wrong usage: each error with the hint.
    run erase --frobnicate >"$out/usage.txt" 2>&1
    run wipe-free >>"$out/usage.txt" 2>&1
    run erase >>"$out/usage.txt" 2>&1
    run wipe-free -r "$data" >>"$out/usage.txt" 2>&1
    # The window asked for where there is no display to show it.
    in_language "$lang" "$language" env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 60 "$exe" "$data" \
        >"$out/display.txt" 2>&1
    # No one at the terminal to answer: refused.
    printf 'a\n' >"$data/kept.txt"
    run erase "$data/kept.txt" </dev/null >"$out/refused.txt" 2>&1
    [ -f "$data/kept.txt" ] || fail "$name: the erase without --yes and without a terminal removed the file"
    # The question, answered No on a terminal (standard error to a file: the question and what
    # follows, without the progress line a terminal gets).
    printf 'bb\n' >"$data/sub/inner.txt"
    if command -v script >/dev/null; then
        printf 'n\n' | in_language "$lang" "$language" \
            env EXE="$exe" FILE="$data/kept.txt" FOLDER="$data/sub" ERR="$out/question.txt" timeout 60 \
            script -qec 'exec "$EXE" erase -r "$FILE" "$FOLDER" 2>"$ERR"' /dev/null >/dev/null
        [ -s "$out/question.txt" ] || fail "$name: no question on a terminal"
        [ -f "$data/kept.txt" ] || fail "$name: the erase answered No removed the file"
    fi
    # An erase with its lines and its summary; the lines come in the order the files end.
    ln -s kept.txt "$data/link"
    run erase --yes --verbose -r "$data/kept.txt" "$data/sub" "$data/link" >"$out/erase.txt" 2>&1 ||
        fail "$name: the erase ended with $?: $(cat "$out/erase.txt")"
    [ ! -e "$data/kept.txt" ] && [ ! -e "$data/sub" ] && [ ! -L "$data/link" ] ||
        fail "$name: the erase left something behind"
    for f in "$out"/*.txt; do
        sed -i -e "s|$data|DIR|g" "$f"
    done
    sort -o "$out/erase.txt" "$out/erase.txt"
}

outputs en C ""

# The English output is the one the program has always given.
for help in program-help erase-help wipe-free-help; do
    cmp -s "$tmp/en/$help.txt" "$src/tests/install/terminal_english/$help.txt" ||
        fail "English $help changed: $(diff "$src/tests/install/terminal_english/$help.txt" "$tmp/en/$help.txt")"
done
expected_usage="dravik: erase: unrecognized option '--frobnicate'
Try 'dravik --help' for more information.
dravik: wipe-free: no path named: name a folder on the volume to wipe
Try 'dravik --help' for more information.
dravik: erase: no file or folder named
Try 'dravik --help' for more information.
dravik: wipe-free: invalid option -- 'r'
Try 'dravik --help' for more information."
[ "$(cat "$tmp/en/usage.txt")" = "$expected_usage" ] || fail "English usage errors changed: $(cat "$tmp/en/usage.txt")"
[ "$(cat "$tmp/en/refused.txt")" = "dravik: not erasing without --yes: standard input is not a terminal, so no one can answer the question" ] ||
    fail "English refusal changed: $(cat "$tmp/en/refused.txt")"
[ "$(cat "$tmp/en/display.txt")" = "dravik: the window needs a display (neither DISPLAY nor WAYLAND_DISPLAY is set); to erase from a terminal use: dravik erase [--recursive] PATH..." ] ||
    fail "English display line changed: $(cat "$tmp/en/display.txt")"
if [ -f "$tmp/en/question.txt" ]; then
    expected_question="dravik: about to erase 2 files (5 B) and remove 1 folder:
  DIR/kept.txt
  DIR/sub/ (with everything in it)
They cannot be got back.  Erase them? [y/N] Nothing was erased."
    [ "$(cat "$tmp/en/question.txt")" = "$expected_question" ] ||
        fail "English question changed: $(cat "$tmp/en/question.txt")"
fi
# The volume's line depends on the machine's disk: only its beginning is fixed.
expected_erase="Erased 3 files (5 B), removed 1 folder.
erased DIR/kept.txt
erased DIR/sub/inner.txt
removed DIR/link (a link or special file: removed as a name, not opened)
removed folder DIR/sub/"
[ "$(grep -v '^dravik: volume ' "$tmp/en/erase.txt")" = "$expected_erase" ] ||
    fail "English erase lines changed: $(cat "$tmp/en/erase.txt")"
grep -q '^dravik: volume /[^ ]*: ' "$tmp/en/erase.txt" || fail "no volume line: $(cat "$tmp/en/erase.txt")"

# A language without a translation, and English asked for by name, give the English output.
for row in "ja_JP.UTF-8 ja" "en_US.UTF-8 en_US:en" "C.UTF-8 "; do
    read -r lang language <<<"$row"
    name=other-${lang%%.*}
    outputs "$name" "$lang" "${language:-}"
    for f in "$tmp"/en/*.txt; do
        cmp -s "$f" "$tmp/$name/$(basename "$f")" ||
            fail "$lang: $(basename "$f") is not the English output: $(diff "$f" "$tmp/$name/$(basename "$f")")"
    done
done

# Each translation: no line of the English output is left as it was, and the language's own
# words are there.  <LANG> <LANGUAGE> <words that must appear, separated by |>
while IFS=';' read -r lang language words; do
    name=${language%%:*}
    outputs "$name" "$lang" "$language"
    all=$(cat "$tmp/$name"/*.txt)
    while IFS= read -r line; do
        # Blank lines, and a path alone on its line, are the same in every language.
        [[ -n "$line" && ! "$line" =~ ^\ *DIR/[^\ ]*$ ]] || continue
        if grep -qxF -- "$line" "$tmp/$name"/*.txt; then
            fail "$lang: an English line is left untranslated: '$line'"
        fi
    done < <(cat "$tmp"/en/*.txt)
    IFS='|' read -ra expected <<<"$words"
    for word in "${expected[@]}"; do
        grep -qF -- "$word" <<<"$all" || fail "$lang: '$word' does not appear in: $all"
    done
    echo "$lang: no English line left; found: $words"
done <<'ROWS'
de_DE.UTF-8;de;Aufruf: dravik erase|Papierkorb|vernichtet: DIR/kept.txt|Ordner entfernt: DIR/sub/|Rückgabewert|unbekannte Option|Datenträger|braucht eine Anzeige
fr_FR.UTF-8;fr;Utilisation|corbeille|effacé|dossier supprimé|Code de sortie|option non reconnue|Voir dravik(1)|besoin d'un affichage
es_ES.UTF-8;es;Uso: dravik erase|papelera|borrado: DIR/kept.txt|carpeta eliminada: DIR/sub/|Estado de salida|opción no reconocida|volumen|necesita una pantalla
ROWS

echo "terminal languages: English unchanged under C, ja and en; de, fr and es translated"
