#!/usr/bin/env bash
# The manual page is found by what people search for and shows what the command line takes:
# `apropos shred`, `apropos wipe` and `apropos erase` find its NAME line, and its SYNOPSIS gives
# each command every option that the command's own --help names (which the parser's tests tie
# to what it accepts).
# Usage: bash script_manpage.sh <dravik executable> <source folder> <build folder>
set -uo pipefail
exe=$1
src=$2
page=$src/packaging/dravik.1
status=0
command -v man >/dev/null || { echo "FAIL: man is not installed (scripts/setup.sh installs man-db)"; exit 1; }

text=$(LC_ALL=C MANWIDTH=400 man -l "$page" 2>/dev/null) || { echo "FAIL: man cannot show $page"; exit 1; }
# The text of one section of the page, without its heading.
section()
{
    awk -v want="$1" '$0 == want { on = 1; next } /^[A-Z][A-Z ]*$/ { on = 0 } on' <<<"$text"
}

name=$(section NAME)
for word in shred wipe erase; do
    grep -qw "$word" <<<"$name" || { echo "FAIL: the NAME line has no \"$word\" for apropos: $name"; status=1; }
done

synopsis=$(section SYNOPSIS)
for command in erase wipe-free; do
    help=$(QT_QPA_PLATFORM=offscreen "$exe" "$command" --help 2>&1) ||
        { echo "FAIL: dravik $command --help failed: $help"; status=1; continue; }
    lines=$(grep -E "^ *dravik $command( |\$)" <<<"$synopsis")
    [ -n "$lines" ] || { echo "FAIL: the SYNOPSIS has no line for dravik $command"; status=1; continue; }
    while IFS= read -r option; do
        if ! grep -qF -- "$option" <<<"$lines"; then
            echo "FAIL: dravik $command --help names $option, the manual page's SYNOPSIS for $command does not"
            status=1
        fi
    done < <(grep -oE -- '--[a-z][a-z0-9-]+' <<<"$help" | sort -u)
done

[ $status -eq 0 ] && echo PASS
exit $status
