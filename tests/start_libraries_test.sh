#!/bin/sh
# What the program loads at its start: not the libraries its modules bring (Qt Charts,
# the sound stack), and each module finds all its own libraries.
#   start_libraries_test.sh PROGRAM MODULE_DIR
set -eu
program=$1
modules=$2

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

libraries=$(ldd "$program") || fail "ldd cannot read $program"
for library in libQt6Charts libQt6OpenGL libcanberra libvorbis libogg libltdl libtdb; do
    case "$libraries" in *"$library"*) fail "$library is loaded at the start" ;; esac
done
for module in charts sound; do
    file="$modules/libfudemaru_$module.so"
    [ -f "$file" ] || { fail "no $module module"; continue; }
    ldd "$file" | grep -q "not found" && fail "the $module module lacks a library: $(ldd "$file" | grep 'not found')"
done

[ "$failures" -eq 0 ] && echo "start libraries test passed"
[ "$failures" -eq 0 ]
