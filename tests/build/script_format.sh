#!/usr/bin/env bash
# Every C++ source and header of the project is laid out as .clang-format says.
# Usage: script_format.sh DRAVIK SOURCE_DIR BUILD_DIR
set -uo pipefail
src=$2
command -v clang-format >/dev/null || { echo "FAIL: clang-format is not installed (scripts/setup.sh installs it)"; exit 1; }
cd "$src" || exit 1
[ -f .clang-format ] || { echo "FAIL: no .clang-format in $src"; exit 1; }
mapfile -t files < <(find src tests bench \( -name '*.cpp' -o -name '*.h' \) -type f | sort)
[ ${#files[@]} -gt 0 ] || { echo "FAIL: no sources found"; exit 1; }
drifted=()
for f in "${files[@]}"; do
    [ -f "$f" ] || continue
    clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || drifted+=("$f")
done
if [ ${#drifted[@]} -gt 0 ]; then
    echo "FAIL: ${#drifted[@]} file(s) not laid out as .clang-format says (run clang-format -i on them):"
    printf '  %s\n' "${drifted[@]}"
    exit 1
fi
echo "format: ${#files[@]} files as .clang-format says"
