#!/bin/sh
# Picking the last line of a large dictionary against counting its lines: whole runs of
# `fudemaru-dict line 199999 FILE` and `wc -l FILE`, side by side with hyperfine, on a
# page-cached file of 200,000 entry lines (about 8 MB of Shift-JIS) made by
# dictionary_bench. Prints the ratio of the median times; fails above 1.5.
# Usage: bench/dictionary_speed.sh [BUILD_DIR]   (default build/default)
set -eu
build=${1:-build/default}
tool="$build/tools/fudemaru-dict/fudemaru-dict"
limit=1.5

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
file="$work/jyukugo.txt"
"$build/bench/dictionary_bench" --write "$file"
cat "$file" >/dev/null

hyperfine --shell=none --warmup 20 --runs 300 --export-json "$work/times.json" \
    "$tool line 199999 $file" "wc -l $file"

python3 - "$work/times.json" "$limit" <<'PY'
import json, sys
tool, wc = (r["median"] for r in json.load(open(sys.argv[1]))["results"])
ratio = tool / wc
print(f"fudemaru-dict line / wc -l, medians: {tool * 1e3:.2f} ms / {wc * 1e3:.2f} ms = {ratio:.2f} (limit {sys.argv[2]})")
sys.exit(0 if ratio <= float(sys.argv[2]) else 1)
PY
