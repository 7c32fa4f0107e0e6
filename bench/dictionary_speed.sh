#!/bin/sh
# Counting the entries of a large dictionary and picking its last line against counting
# its lines: whole runs of `fudemaru-dict count FILE`, `fudemaru-dict line 199999 FILE`
# and `wc -l FILE`, side by side in one hyperfine run, on a page-cached file of 200,000
# entry lines (about 8 MB of Shift-JIS) made by dictionary_bench. Prints each command's
# median against wc's; fails when one is above 1.2 times wc's.
# Usage: bench/dictionary_speed.sh [BUILD_DIR]   (default build/default)
set -eu
build=${1:-build/default}
tool="$build/tools/fudemaru-dict/fudemaru-dict"
limit=1.2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
file="$work/jyukugo.txt"
"$build/bench/dictionary_bench" --write "$file"
cat "$file" >/dev/null

hyperfine --shell=none --warmup 20 --runs 300 --export-json "$work/times.json" \
    "$tool count $file" "$tool line 199999 $file" "wc -l $file"

python3 - "$work/times.json" "$limit" <<'PY'
import json, sys
count, line, wc = (r["median"] for r in json.load(open(sys.argv[1]))["results"])
limit = float(sys.argv[2])
for name, median in (("count", count), ("line", line)):
    print(f"fudemaru-dict {name} / wc -l, medians: {median * 1e3:.2f} ms / {wc * 1e3:.2f} ms = {median / wc:.2f} (limit {limit})")
sys.exit(0 if max(count, line) / wc <= limit else 1)
PY
