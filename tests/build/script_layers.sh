#!/usr/bin/env bash
# The layers of src/ include only the layers below them (and their own): platform <- startup;
# platform <- core <- wipe; core, wipe and startup <- deletion (the window's flow) and terminal;
# startup <- browser <- ui; deletion, browser and ui <- forms <- app.  Fails with the offending
# include when one points up or sideways, when the run's core reaches for an event loop, and when
# a file outside the composition root reaches for a process-wide run state.
# Usage: bash script_layers.sh <dravik executable> <source folder> <build folder>
set -uo pipefail
src=$2/src
declare -A allowed=(
    [platform]="platform"
    [startup]="platform startup"
    [core]="platform core"
    [wipe]="platform core wipe"
    [deletion]="platform startup core wipe deletion"
    [terminal]="platform startup core wipe terminal"
    [browser]="platform startup browser"
    [ui]="platform startup browser ui"
    [forms]="platform startup core wipe deletion browser ui forms"
    [app]="platform startup core wipe deletion terminal browser ui forms app"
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
# The run's core never lets window events run: nothing reachable from the run re-enters an event
# loop (the window's flow does that on its own thread, around the run).
if grep -rnE 'processEvents|platform/Pause\.h|QEventLoop|Pause\(' "$src/core" "$src/wipe"; then
    echo "FAIL: the run's core or the wipe reaches for an event loop"
    status=1
fi
# The window's control and handler names stay at the window's edge: the window's flow and the forms.
if grep -rnE '\b(lbl[A-Z][A-Za-z]*|Menu[A-Z][A-Za-z]*_Click|frm[A-Z][A-Za-z]*)\b' "$src/core" "$src/wipe" "$src/terminal"; then
    echo "FAIL: a name of the window's controls or handlers in the run's core, the wipe or the terminal"
    status=1
fi
# The run state of a deletion (cancel, the last answer) belongs to a run object, not to globals.
if grep -rnE '^(extern\s+)?(static\s+)?bool\s+(CancelRequested|ConfirmAnswer)\b' "$src" | grep -v "^$src/app/"; then
    echo "FAIL: a process-wide run state outside the composition root"
    status=1
fi
[ $status -eq 0 ] && echo PASS
exit $status
