#!/usr/bin/env bash
# The one-table benchmark runner, driven with stand-in benchmarks in a build folder of the test's
# own: ratios and verdicts come from the figures, a figure not measured is never met, a failed
# benchmark fails the run, the rounds reach every benchmark, and a bad command line is refused.
# Usage: bash script_run_all.sh <dravik executable> <source folder> <build folder>
set -uo pipefail
runner=$(cd "$2" && pwd)/bench/run_all.sh
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/build/bench"
failures=0
fail()
{
    echo "FAIL: $1"
    failures=$((failures + 1))
}

# stand_in <name> <exit status> <ROW lines...>: a benchmark that records its arguments.
stand_in()
{
    local name=$1 rc=$2
    shift 2
    {
        echo '#!/usr/bin/env bash'
        echo "echo \"\$*\" >\"$tmp/$name.args\""
        echo "echo \"\${TMPDIR-unset}\" >\"$tmp/$name.tmpdir\""
        echo 'echo "some text of its own"'
        for row in "$@"; do printf 'printf "%%s\\n" %q\n' "$row"; done
        echo "exit $rc"
    } >"$tmp/build/bench/$name"
    chmod +x "$tmp/build/bench/$name"
}
T=$'\t'
stand_in bench_fast 0 "ROW${T}5 files${T}1.0${T}shred${T}4.0${T}0.5${T}s" "ROW${T}peak memory${T}80${T}limit${T}100${T}1${T}MB"
stand_in bench_slow 0 "ROW${T}a tree${T}3.0${T}find + shred${T}1.5${T}0.2${T}s"
stand_in bench_told 0 "ROW${T}with a pause${T}3.0${T}one by one${T}4.0${T}-${T}s"
stand_in bench_empty 0 "ROW${T}nothing listed${T}-${T}ls -l${T}-${T}0.5${T}s"
stand_in bench_broken 1
stand_in bench_silent 0

# run <expected status> <what> <arguments...>: the runner's output lands in $tmp/out.
run()
{
    local want=$1 what=$2 rc
    shift 2
    timeout 60 bash "$runner" --build "$tmp/build" "$@" >"$tmp/out" 2>"$tmp/err"
    rc=$?
    if [ "$rc" -ne "$want" ]; then
        fail "$what: exit status $rc, not $want"
        cat "$tmp/out" "$tmp/err"
        return 1
    fi
    echo "ok: $what (status $rc)"
}
# line_has <what> <row start> <pattern>: the table's line for that work matches the pattern.
line_has()
{
    local line
    line=$(grep -a "^$2" "$tmp/out")
    [[ $line =~ $3 ]] || fail "$1: \"$line\" does not match /$3/"
}

if run 0 "goals met" --rounds 2 --only bench_fast; then
    line_has "a met goal" "5 files" "1\.000 s +shred +4\.000 s +0\.25 +<= 0\.5 +yes"
    line_has "a memory limit" "peak memory" "80\.000 MB +limit +100\.000 MB +0\.80 +<= 1 +yes"
    [ "$(cat "$tmp/bench_fast.args")" = "--rounds 2" ] || fail "the rounds did not reach the benchmark: $(cat "$tmp/bench_fast.args")"
fi
mkdir "$tmp/disk"
if run 0 "files on another folder" --only bench_fast --folder "$tmp/disk"; then
    [ "$(cat "$tmp/bench_fast.tmpdir")" = "$tmp/disk" ] || fail "the folder did not reach the benchmark: $(cat "$tmp/bench_fast.tmpdir")"
    grep -q "^Files on: $tmp/disk" "$tmp/out" || fail "the folder's file system is not said"
fi
if run 3 "a goal missed" --only bench_fast --only bench_slow; then
    line_has "a missed goal" "a tree" "2\.00 +<= 0\.2 +no"
    line_has "a met goal beside it" "5 files" "yes"
    [ "$(cat "$tmp/bench_slow.args")" = "--rounds 3" ] || fail "three rounds are not the default"
fi
if run 0 "a figure only reported" --only bench_told; then
    line_has "a reported figure" "with a pause" "3\.000 s +one by one +4\.000 s +0\.75 +- +\(reported\)"
fi
if run 3 "nothing measured" --only bench_empty; then
    line_has "an empty figure" "nothing listed" "- +ls -l +- +- +<= 0\.5 +not measured"
fi
if run 1 "a benchmark that fails" --only bench_fast --only bench_broken; then
    line_has "the failure" "bench_broken failed" "status 1.*not measured"
fi
if run 1 "a benchmark that prints no figures" --only bench_silent; then
    line_has "the silence" "bench_silent printed no figures" "not measured"
fi

refused()
{
    local what=$1
    shift
    if run 2 "$what" "$@"; then
        grep -q '^usage: ' "$tmp/err" || fail "$what: no usage line"
        ! grep -qa $'^ROW' "$tmp/out" || fail "$what: figures were printed"
    fi
}
refused "no rounds" --rounds 0
refused "rounds given as a word" --rounds many
refused "an option without its value" --rounds
refused "a benchmark that does not exist" --only bench_nothing
refused "an unknown option" --fast
refused "a build folder that does not exist" --build "$tmp/missing"
refused "a files folder that does not exist" --folder "$tmp/missing"
refused "a files folder not given" --only bench_fast --folder

[ "$failures" -eq 0 ] || exit 1
echo "PASS"
