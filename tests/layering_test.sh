#!/bin/sh
# The engine cannot include the window half of platform/: an engine file that plays a
# sound fails to build against the engine's include roots (and builds against the window
# half's, so the failure is the root's), and include_graph names the include.
# usage: layering_test.sh SOURCE_DIR BUILD_DIR
set -u
source_dir=$1
build_dir=$2
log=$(mktemp)
out=$(mktemp -d)
failed=0

fail() {
    echo "FAIL: $*"
    failed=1
}

if ! cmake --build "$build_dir" --target window_plays_sound >"$log" 2>&1; then
    cat "$log"
    fail "the fixture does not build against the window half"
fi

if cmake --build "$build_dir" --target engine_plays_sound >"$log" 2>&1; then
    fail "an engine file including platform_ui/sound.h built"
elif ! grep -q 'platform_ui/sound.h: No such file' "$log"; then
    cat "$log"
    fail "the engine file failed to build for another reason than the include"
fi

if cmake -D "SOURCE_DIR=$source_dir/tests/layering" -D "OUT_DIR=$out" -P "$source_dir/tools/include_graph.cmake" \
    >"$log" 2>&1; then
    fail "include_graph passed an include from quiz into platform_ui"
elif ! grep -q 'quiz/engine_plays_sound.cpp: quiz -> platform_ui' "$log"; then
    cat "$log"
    fail "include_graph failed without naming the include"
fi
grep -q 'quiz -> platform_ui: 1  UPWARD' "$out/include-graph.txt" || fail "the graph does not mark quiz -> platform_ui"

rm -rf "$out" "$log"
[ "$failed" -eq 0 ] && echo "layering_test: passed"
exit "$failed"
