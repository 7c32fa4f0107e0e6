#!/bin/sh
# Runs every libFuzzer target for SECONDS each (default 60) on a copy of its seed corpus.
# Usage: tools/run-fuzzers.sh [SECONDS]
set -eu
seconds=${1:-60}
dir=build/fuzz/fuzz
status=0
for fuzzer in "$dir"/*_fuzz; do
    name=$(basename "$fuzzer")
    corpus=$(mktemp -d)
    cp -r "fuzz/corpus/${name%_fuzz}/." "$corpus/" 2>/dev/null || true
    log="$dir/$name.log"
    if "$fuzzer" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$dir/$name-" "$corpus" >"$log" 2>&1; then
        echo "$name: $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$') executions, no finding"
    else
        echo "$name: FINDING (see $log)"; status=1
    fi
    rm -rf "$corpus"
done
exit $status
