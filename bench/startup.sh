#!/bin/sh
# Start-up of Fudemaru against a bare Qt Widgets window of the same size and fonts
# (bench/bare_window): launch to the end of the first paint (X DAMAGE events) and resident
# memory 2 s after launch, in warm runs that take turns, on a private Xvfb at a free
# display. The programs run pinned to the CPUs in FUDEMARU_BENCH_CPUS (default 2,3), the
# X server to FUDEMARU_BENCH_XCPU (default 4). Prints one row of bench/ratio_table.py for
# each; fails when a ratio is above its limit.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]   (default build/default, 20)
set -eu
build=${1:-build/default}
runs=${2:-20}
bench=$(dirname "$0")
probe="$build/bench/startup_probe"
cpus=${FUDEMARU_BENCH_CPUS:-2,3}
xcpu=${FUDEMARU_BENCH_XCPU:-4}

work=$(mktemp -d)
trap '[ ! -f "$work/xvfb.pid" ] || kill "$(cat "$work/xvfb.pid")" 2>/dev/null; rm -rf "$work"' EXIT
. "$bench/../tests/support/processes.sh"
. "$bench/../tests/support/xvfb.sh"

# A private X server on a display it picks itself, pinned to its CPU.
start_x() {
    rm -f "$work/display"
    start_xvfb "$work" || { echo "startup.sh: Xvfb did not start" >&2; exit 1; }
    taskset -p -c "$xcpu" "$(cat "$work/xvfb.pid")" >/dev/null
}
start_x

# A copy of the program folder, so the measurement never touches the learner's files.
mkdir "$work/program"
cp -r "$build/bin/." "$work/program/"

# What the programs say on standard error is kept, and shown when a run fails. On this
# shared machine other programs' X servers come and go; a run whose server became
# unreachable is made again once on a new one.
measure() {
    if line=$(taskset -c "$cpus" "$probe" "$@" 2>>"$work/stderr"); then
        echo "$line"
        return
    fi
    echo "startup.sh: a run failed ($(tail -1 "$work/stderr")); again on a new X server" >&2
    kill "$(cat "$work/xvfb.pid")" 2>/dev/null
    start_x
    taskset -c "$cpus" "$probe" "$@" 2>>"$work/stderr" || { tail -3 "$work/stderr" >&2; exit 1; }
}

# One warm-up run each, then runs that take turns.
measure "$work/program/fudemaru" >/dev/null
measure "$build/bench/bare_window" >/dev/null
: >"$work/fudemaru"; : >"$work/bare"
i=0
while [ "$i" -lt "$runs" ]; do
    measure "$work/program/fudemaru" >>"$work/fudemaru"
    measure "$build/bench/bare_window" >>"$work/bare"
    i=$((i + 1))
done

for program in fudemaru bare; do
    awk '{ print $2 }' "$work/$program" >"$work/$program.paint"
    awk '{ print $3 / 1024 }' "$work/$program" >"$work/$program.rss"
done
status=0
"$bench/ratio_table.py" row "start-up: launch to end of first paint" "bare Qt window (bench/bare_window)" ms 1.10 \
    "$work/fudemaru.paint" "$work/bare.paint" || status=1
"$bench/ratio_table.py" row "start-up: resident memory 2 s after launch" "bare Qt window (bench/bare_window)" MiB 1.05 \
    "$work/fudemaru.rss" "$work/bare.rss" || status=1
exit "$status"
