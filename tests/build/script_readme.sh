#!/usr/bin/env bash
# README.md tells a user what `dravik --help` and the manual page tell: every option that
# --help lists is named in README's section on `dravik erase`, and every setting that the
# manual page names (as KEY=VALUE) is in README's list of settings.
# Usage: bash script_readme.sh <dravik executable> <source folder> <build folder>
set -uo pipefail
exe=$1
src=$2
readme=$src/README.md
status=0

# The text of one "## " section of README, without its heading.
section()
{
    awk -v want="## $1" '$0 == want { on = 1; next } /^## / { on = 0 } on' "$readme"
}

help=$(QT_QPA_PLATFORM=offscreen "$exe" --help 2>&1) || { echo "FAIL: dravik --help failed: $help"; exit 1; }
script=$(section "Erasing from a script")
[ -n "$script" ] || { echo "FAIL: README has no section \"Erasing from a script\""; exit 1; }
while IFS= read -r option; do
    case $option in --help | --version | --mark) continue ;; esac
    if ! grep -qF -- "$option" <<<"$script"; then
        echo "FAIL: dravik --help lists $option, README's section on dravik erase does not"
        status=1
    fi
done < <(grep -oE -- '--[a-z][a-z-]+' <<<"$help" | sort -u)

settings=$(section "Settings file")
[ -n "$settings" ] || { echo "FAIL: README has no section \"Settings file\""; exit 1; }
while IFS= read -r key; do
    if ! grep -qF -- "- \`$key\`" <<<"$settings"; then
        echo "FAIL: the manual page names the setting \"$key\", README's list of settings does not"
        status=1
    fi
done < <(sed -n 's/^\.B "\([A-Z][A-Za-z ]*\)=[A-Z]*"$/\1/p' "$src/packaging/dravik.1" | sort -u)

[ $status -eq 0 ] && echo PASS
exit $status
