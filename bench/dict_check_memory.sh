#!/bin/sh
# The memory that `fudemaru-dict check` holds at its peak against the size of the list it
# checks: its maximum resident set, from /usr/bin/time -v, on a synthetic compound list
# of distinct entry lines, once of compound lines (two kanji, four kana, four strokes: 24
# bytes) and once of the shortest an entry can have (one kanji, two kana, one stroke: 12
# bytes), where what the check keeps a line weighs the most against the text, and once of
# empty lines only (a tenth of the size, as each is a finding). Prints each ratio; fails
# when one is above 1.5.
# Usage: bench/dict_check_memory.sh [BUILD_DIR] [MEGABYTES]   (default build/default, 100)
set -eu
build=${1:-build/default}
megabytes=${2:-100}
tool="$build/tools/fudemaru-dict/fudemaru-dict"
limit=1.5

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
for shape in compound shortest empty; do
    list="$work/$shape/jyukugo.txt"
    mkdir -p "$work/$shape"
    python3 - "$shape" "$megabytes" "$list" <<'PY'
import itertools, sys
shape, megabytes, path = sys.argv[1], int(sys.argv[2]), sys.argv[3]
kanji = [chr(c) for c in range(0x4E00, 0x9FA0) if len(chr(c).encode("cp932", "ignore")) == 2]
kana = [chr(c) for c in range(0x3041, 0x3094)]
if shape == "empty":
    with open(path, "wb") as out:
        out.write(b"\r\n" * ((megabytes << 20) // 20))
    sys.exit(0)
# Distinct lines: the headword and reading run through every combination in turn.
if shape == "shortest":
    entries = ((k, a + b, "11") for k, a, b in itertools.product(kanji, kana, kana))
else:
    entries = ((h + w, a + b + c + d, "12021202") for h, w, a, b, c, d in itertools.product(kanji, kanji, *[kana] * 4))
size = megabytes << 20
written = 0
with open(path, "wb") as out:
    for headword, reading, code in entries:
        line = (headword + "=" + reading + "*" + code + "\r\n").encode("cp932")
        out.write(line)
        written += len(line)
        if written >= size:
            break
PY
    /usr/bin/time -v "$tool" check "$list" >"$work/findings" 2>"$work/time" || true
    [ "$shape" = empty ] || [ ! -s "$work/findings" ] || { echo "findings in the synthetic list:"; head -3 "$work/findings"; exit 1; }
    python3 - "$shape" "$list" "$work/time" "$limit" <<'PY' || status=1
import os, re, sys
shape, path, log, limit = sys.argv[1], sys.argv[2], sys.argv[3], float(sys.argv[4])
peak = int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", open(log).read()).group(1)) * 1024
size = os.path.getsize(path)
print(f"{shape} lines: peak {peak / 2**20:.1f} MB for a list of {size / 2**20:.1f} MB = {peak / size:.2f} (limit {limit})")
sys.exit(0 if peak / size <= limit else 1)
PY
done
exit "$status"
