#!/usr/bin/env bash
# The layers of src/ include only the layers below them (and their own): platform <- startup <-
# engine, browser <- ui <- forms <- app.  Fails with the offending include when one points up
# or sideways, and when a file outside the composition root reaches for a process-wide run state.
# Usage: bash script_layers.sh <dravik executable> <source folder> <build folder>
set -uo pipefail
src=$2/src
declare -A allowed=(
    [platform]="platform"
    [startup]="platform startup"
    [engine]="platform startup engine"
    [browser]="platform startup browser"
    [ui]="platform startup engine browser ui"
    [forms]="platform startup engine browser ui forms"
    [app]="platform startup engine browser ui forms app"
)
status=0
for layer in "${!allowed[@]}"; do
    [ -d "$src/$layer" ] || { echo "FAIL: src/$layer is missing"; status=1; continue; }
    while IFS= read -r line; do
        file=${line%%:*}
        target=$(sed -E 's/.*#include "([a-z]+)\/.*/\1/' <<<"$line")
        if [[ " ${allowed[$layer]} " != *" $target "* ]]; then
            echo "FAIL: ${file#"$2"/} (layer $layer) includes from $target: ${line#*:}"
            status=1
        fi
    done < <(grep -rHE '^#include "[a-z]+/' "$src/$layer")
done
for layer in $(ls "$src"); do
    [ -d "$src/$layer" ] && [ -z "${allowed[$layer]:-}" ] && { echo "FAIL: src/$layer is no known layer"; status=1; }
done
# The run state of a deletion (cancel, the last answer) belongs to a run object, not to globals.
if grep -rnE '^(extern\s+)?(static\s+)?bool\s+(CancelRequested|ConfirmAnswer)\b' "$src" | grep -v "^$src/app/"; then
    echo "FAIL: a process-wide run state outside the composition root"
    status=1
fi
[ $status -eq 0 ] && echo PASS
exit $status
