#!/usr/bin/env bash
# Runs every benchmark and prints one table of their figures: work, Dravik, reference, ratio,
# goal, met.  Each benchmark (build/bench/bench_* programs, bench/bench_*.sh scripts) prints its
# figures as lines "ROW<TAB>work<TAB>dravik<TAB>reference<TAB>reference value<TAB>goal<TAB>unit",
# medians of interleaved rounds on identical files; its whole output is kept in a log beside the
# table.  A figure printed as "-" was not measured and never counts as met; a goal printed as "-"
# marks a figure that is only reported.
# Usage: run_all.sh [--rounds N] [--build FOLDER] [--folder FOLDER] [--only NAME]...
# --folder puts every benchmark's files (and its tools' temporary files) on that folder's disk.
# Exit status: 0 all goals met, 1 a benchmark failed, 2 a refused command line, 3 a goal not met.
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
usage="run_all.sh [--rounds N] [--build FOLDER] [--folder FOLDER] [--only NAME]..."
source "$here/bench/refuse.sh"

rounds=3
build=$here/build
folder=""
only=()
while [ $# -gt 0 ]; do
    case $1 in
    --rounds)
        [ $# -ge 2 ] || refuse "--rounds needs a number"
        [[ $2 =~ ^[1-9][0-9]{0,2}$ ]] || refuse "not a round count from 1 to 999: \"$2\""
        rounds=$2
        shift 2
        ;;
    --build)
        [ $# -ge 2 ] || refuse "--build needs a folder"
        [ -d "$2" ] || refuse "not a folder: \"$2\""
        build=$(cd "$2" && pwd)
        shift 2
        ;;
    --folder)
        [ $# -ge 2 ] || refuse "--folder needs a folder"
        [ -d "$2" ] && [ -w "$2" ] || refuse "not a writable folder: \"$2\""
        folder=$(cd "$2" && pwd)
        shift 2
        ;;
    --only)
        [ $# -ge 2 ] || refuse "--only needs a benchmark name"
        only+=("$2")
        shift 2
        ;;
    *) refuse "unknown argument \"$1\"" ;;
    esac
done

# Every benchmark there is: programs built beside the project, then the whole-process scripts.
benches=()
for b in "$build"/bench/bench_*; do
    [ -f "$b" ] && [ -x "$b" ] && benches+=("$b")
done
for b in "$here"/bench/bench_*.sh; do
    [ -f "$b" ] && benches+=("$b")
done
if [ ${#only[@]} -gt 0 ]; then
    chosen=()
    for name in "${only[@]}"; do
        found=""
        for b in "${benches[@]}"; do
            [ "$(basename "$b")" = "$name" ] && { chosen+=("$b"); found=1; }
        done
        [ -n "$found" ] || refuse "no benchmark named \"$name\" (in $build/bench or $here/bench)"
    done
    benches=("${chosen[@]}")
fi
[ ${#benches[@]} -gt 0 ] || refuse "no benchmarks in $build/bench (build the project first)"

logs=$build/bench-logs
mkdir -p "$logs" || refuse "cannot make $logs"
rows=$logs/rows.tsv
: >"$rows"
failed=0
echo "Machine: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg); $rounds rounds each"
if [ -n "$folder" ]; then
    # The programs take the temp folder by default; the script takes its folder as its last word.
    export TMPDIR=$folder
    echo "Files on: $folder ($(findmnt -no FSTYPE,OPTIONS -T "$folder" 2>/dev/null | tr -s " " || echo "file system unknown"))"
fi
for b in "${benches[@]}"; do
    name=$(basename "$b")
    log=$logs/$name.log
    args=(--rounds "$rounds")
    case $name in *.sh) args+=(--dravik "$build/dravik") ;; esac
    [[ $name == *.sh && -n $folder ]] && args+=("$folder")
    echo "running $name ${args[*]} (log: $log)"
    start=$(date +%s)
    if [[ $name == *.sh ]]; then
        bash "$b" "${args[@]}" >"$log" 2>&1
    else
        "$b" "${args[@]}" >"$log" 2>&1
    fi
    rc=$?
    echo "  ended with status $rc after $(($(date +%s) - start)) s"
    if [ "$rc" -ne 0 ]; then
        failed=1
        printf 'ROW\t%s failed (status %d, see its log)\t-\t-\t-\t-\t-\n' "$name" "$rc" >>"$rows"
    fi
    grep -a $'^ROW\t' "$log" >>"$rows"
    grep -qa $'^ROW\t' "$log" || [ "$rc" -ne 0 ] || {
        failed=1
        printf 'ROW\t%s printed no figures\t-\t-\t-\t-\t-\n' "$name" >>"$rows"
    }
done

echo
awk -F'\t' '
function isnum(v) { return v ~ /^[0-9]+(\.[0-9]+)?([eE][-+]?[0-9]+)?$/ }
function shown(v, unit) { return isnum(v) ? sprintf("%.3f %s", v, unit) : "-" }
BEGIN { printf "%-58s %13s  %-30s %13s %7s %6s  %s\n", "work", "Dravik", "reference", "reference", "ratio", "goal", "met"
        unmet = 0 }
NF >= 7 {
    ratio = "-"; met = "no"
    if (isnum($3) && isnum($5) && $5 > 0) {
        r = $3 / $5
        ratio = sprintf("%.2f", r)
        if (isnum($6))
            met = (r <= $6 + 1e-9) ? "yes" : "no"
        else if ($6 == "-")
            met = "(reported)"
    }
    if ($3 == "-" || $5 == "-") met = "not measured"
    if (met != "yes" && met != "(reported)") unmet = 1
    printf "%-58s %13s  %-30s %13s %7s %6s  %s\n", substr($2, 1, 58), shown($3, $7), substr($4, 1, 30), shown($5, $7), ratio, ($6 == "-" ? "-" : "<= " $6), met
}
END { exit unmet }' "$rows"
unmet=$?
echo
echo "Every benchmark's own output: $logs"
[ "$failed" -eq 0 ] || exit 1
[ "$unmet" -eq 0 ] || exit 3
exit 0
