#!/bin/sh
# Start-up of Fudemaru against a bare Qt Widgets window of the same size and fonts:
# launch to X map and to the end of the first paint (X DAMAGE events), and resident
# memory 2 s after launch; medians of 10 warm runs each, interleaved, on a private Xvfb.
# Usage: bench/startup.sh [BUILD_DIR]   (default build/default)
set -eu
build=${1:-build/default}
probe="$build/bench/startup_probe"
runs=10
display=:97

Xvfb $display -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 1
export DISPLAY=$display

work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
# A copy of the program folder, so the measurement never touches the learner's files.
cp -r "$build/bin/." "$work/"

# One warm-up run each, then interleaved measured runs.
"$probe" "$work/fudemaru" >/dev/null
"$probe" "$build/bench/bare_window" >/dev/null
: >"$work/fudemaru.txt"; : >"$work/bare.txt"
i=0
while [ $i -lt $runs ]; do
    "$probe" "$work/fudemaru" >>"$work/fudemaru.txt"
    "$probe" "$build/bench/bare_window" >>"$work/bare.txt"
    i=$((i + 1))
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
report() {
    map=$(awk '{ print $1 }' "$1" | median); paint=$(awk '{ print $2 }' "$1" | median); rss=$(awk '{ print $3 }' "$1" | median)
    echo "$2 map_ms=$map paint_ms=$paint rss_kib=$rss"
}
report "$work/fudemaru.txt" fudemaru
report "$work/bare.txt" bare
awk -v f="$(awk '{ print $2 }' "$work/fudemaru.txt" | median)" -v b="$(awk '{ print $2 }' "$work/bare.txt" | median)" \
    -v fr="$(awk '{ print $3 }' "$work/fudemaru.txt" | median)" -v br="$(awk '{ print $3 }' "$work/bare.txt" | median)" \
    'BEGIN { printf "ratio paint=%.2f (limit 2.00) rss=%.2f (limit 1.30)\n", f / b, fr / br }'
