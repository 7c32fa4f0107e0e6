#!/bin/sh
# Every speed goal of the program against its yardstick, in one table (bench/ratio_table.py):
#   start-up against a bare Qt window (bench/startup.sh);
#   fudemaru-dict count and line against wc -l, at 200,000 and 1,000,000 lines;
#   fudemaru-dict check against iconv -f CP932 -t UTF-8 of the same list, at 1,000,000
#   lines, and its peak memory against the list's size;
#   fudemaru-dict import against iconv -f UTF-8 -t CP932 of the same table, at 1,000,000
#   lines, and its peak memory against the table's size.
# Whole runs, each command taking turns with its yardstick in short rounds of hyperfine,
# pinned to CPU FUDEMARU_BENCH_CPU (default 2), files in the page cache. The machine's
# load is printed before and after. Fails when a ratio is above its limit.
# Usage: bench/speed_ratios.sh [BUILD_DIR] [ROUNDS]   (default build/default, 6 rounds of 5 runs)
set -eu
build=${1:-build/default}
rounds=${2:-6}
bench=$(dirname "$0")
tool="$build/tools/fudemaru-dict/fudemaru-dict"
cpu=${FUDEMARU_BENCH_CPU:-2}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) CPUs"

# The lists: the benchmark's compound lines (some repeated) for reading, and for check and
# import a million distinct compounds of two kanji that have reference strokes.
mkdir "$work/200k" "$work/1m" "$work/distinct"
"$build/bench/dictionary_bench" --write "$work/200k/jyukugo.txt" 200000
"$build/bench/dictionary_bench" --write "$work/1m/jyukugo.txt" 1000000
python3 - "$build/bin/dictionary/kanji-strokes.dat" "$work/distinct" <<'PY'
import itertools, struct, sys
data = open(sys.argv[1], "rb").read()
count = struct.unpack_from("<I", data, 8)[0]
kanji, at = [], 16
for _ in range(count):
    kanji.append(data[at:at + 2].decode("cp932"))
    at += 3 + 4 * data[at + 2]
kana = [chr(c) for c in range(0x3041, 0x3094)]
with open(sys.argv[2] + "/table.tsv", "w", encoding="utf-8", newline="\n") as table:
    for n, (first, second) in enumerate(itertools.islice(itertools.product(kanji, kanji), 1000000)):
        reading = kana[n % 83] + kana[n // 83 % 83] + kana[n // 6889 % 83] + kana[n % 7]
        table.write(f"{first}{second}\t{reading}\n")
PY
"$tool" import compounds "$work/distinct/table.tsv" >"$work/distinct/jyukugo.txt"
cat "$work"/*/* >/dev/null

# Times of a command and its yardstick, in milliseconds, one file each, in rounds.
timed() {
    name=$1; shift
    : >"$work/$name.figure"; : >"$work/$name.reference"
    for round in $(seq "$rounds"); do
        taskset -c "$cpu" hyperfine --shell=none --warmup 2 --runs 5 --style none --export-json "$work/round.json" \
            "$1" "$2" >/dev/null 2>"$work/hyperfine.err" || { cat "$work/hyperfine.err" >&2; exit 1; }
        python3 - "$work/round.json" "$work/$name" <<'PY'
import json, sys
results = json.load(open(sys.argv[1]))["results"]
for result, suffix in zip(results, ("figure", "reference")):
    with open(sys.argv[2] + "." + suffix, "a") as out:
        out.writelines(f"{t * 1e3}\n" for t in result["times"])
PY
    done
}

# Peak resident memory of a command, and the size of its input, in MiB, three runs.
peak() {
    name=$1 input=$2; shift 2
    : >"$work/$name.figure"; : >"$work/$name.reference"
    for run in 1 2 3; do
        taskset -c "$cpu" /usr/bin/time -f %M -o "$work/time" "$@" >/dev/null 2>&1 || true
        awk '{ print $1 / 1024 }' "$work/time" >>"$work/$name.figure"
        stat -c %s "$input" | awk '{ print $1 / 1048576 }' >>"$work/$name.reference"
    done
}

status=0
row() { "$bench/ratio_table.py" row "$@" || status=1; }

"$bench/ratio_table.py" header
"$bench/startup.sh" "$build" || status=1
for size in 200k 1m; do
    list="$work/$size/jyukugo.txt"
    last=$(($(wc -l <"$list") - 1))
    timed count "$tool count $list" "wc -l $list"
    row "fudemaru-dict count, $size lines" "wc -l" ms 1.10 "$work/count.figure" "$work/count.reference"
    timed line "$tool line $last $list" "wc -l $list"
    row "fudemaru-dict line $last, $size lines" "wc -l" ms 1.10 "$work/line.figure" "$work/line.reference"
done
list="$work/distinct/jyukugo.txt"
table="$work/distinct/table.tsv"
timed check "$tool check $list" "iconv -f CP932 -t UTF-8 $list"
row "fudemaru-dict check, 1m lines" "iconv -f CP932 -t UTF-8" ms 2.5 "$work/check.figure" "$work/check.reference"
peak check "$list" "$tool" check "$list"
row "fudemaru-dict check, peak memory" "the list's size" MiB 1.5 "$work/check.figure" "$work/check.reference"
timed import "$tool import compounds $table" "iconv -f UTF-8 -t CP932 $table"
row "fudemaru-dict import, 1m lines" "iconv -f UTF-8 -t CP932" ms 5 "$work/import.figure" "$work/import.reference"
peak import "$table" "$tool" import compounds "$table"
row "fudemaru-dict import, peak memory" "the table's size" MiB 2 "$work/import.figure" "$work/import.reference"

echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
exit "$status"
