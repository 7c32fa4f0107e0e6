#!/bin/sh
# Counting the entries of a large dictionary and picking its last line against counting
# its lines: whole runs of `fudemaru-dict count FILE`, `fudemaru-dict line 199999 FILE`
# and `wc -l FILE`, side by side with hyperfine, on a page-cached file of 200,000 entry
# lines (about 8 MB of Shift-JIS) made by dictionary_bench. The three take turns in
# short rounds, so a change in the machine's load meets all of them alike. Prints each
# command's median against wc's; fails when one is above 1.2 times wc's.
# Usage: bench/dictionary_speed.sh [BUILD_DIR] [ROUNDS]   (default build/default, 10)
set -eu
build=${1:-build/default}
rounds=${2:-10}
tool="$build/tools/fudemaru-dict/fudemaru-dict"
limit=1.2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
file="$work/jyukugo.txt"
"$build/bench/dictionary_bench" --write "$file"
cat "$file" >/dev/null

for round in $(seq "$rounds"); do
    hyperfine --shell=none --warmup 10 --runs 40 --style none --export-json "$work/round-$round.json" \
        "$tool count $file" "$tool line 199999 $file" "wc -l $file" >/dev/null
done

python3 - "$limit" "$work"/round-*.json <<'PY'
import json, statistics, sys
limit = float(sys.argv[1])
times = [[], [], []]
for name in sys.argv[2:]:
    for i, result in enumerate(json.load(open(name))["results"]):
        times[i] += result["times"]
count, line, wc = (statistics.median(t) for t in times)
print(f"{len(times[2])} runs each")
for name, median in (("count", count), ("line", line)):
    print(f"fudemaru-dict {name} / wc -l, medians: {median * 1e3:.2f} ms / {wc * 1e3:.2f} ms = {median / wc:.2f} (limit {limit})")
sys.exit(0 if max(count, line) / wc <= limit else 1)
PY
