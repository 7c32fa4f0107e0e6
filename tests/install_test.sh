#!/bin/sh
# Installs the build into a temporary prefix (with a blank in its path) twice, with the
# learner's files changed in between, and checks that the second installation keeps
# them byte for byte, that the desktop entry validates and names the launcher, that
# the launcher starts the program in a learner's folder of its own, and that DESTDIR
# staging puts nothing outside it.
#   install_test.sh BUILD_DIR DESKTOP_FILE_VALIDATE
set -eu

build=$1
validate=$2

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

[ -x "$validate" ] || { echo "desktop-file-validate not found: run tools/install-deps.sh"; exit 1; }

. "$(dirname "$0")/support/processes.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/my prefix"
program="$prefix/lib/fudemaru"
entry="$prefix/share/applications/org.fudemaru.Fudemaru.desktop"

install_into() {
    cmake --install "$build" --prefix "$1" >"$work/install.log" 2>&1 || { cat "$work/install.log"; exit 1; }
}

# First installation: everything in place.
install_into "$prefix"
for file in \
    "bin/fudemaru" \
    "bin/fudemaru-dict" \
    "lib/fudemaru/fudemaru" \
    "lib/fudemaru/Fudemaru.html" \
    "lib/fudemaru/help/stroke-code.png" \
    "lib/fudemaru/hit.wav" \
    "lib/fudemaru/sounds/miss.wav" \
    "lib/fudemaru/dictionary/jyukugo.txt" \
    "lib/fudemaru/dictionary/yoji.txt" \
    "lib/fudemaru/dictionary/kanji-strokes.dat" \
    "lib/fudemaru/dictionary/kanji-grades.dat" \
    "lib/fudemaru/modules/libfudemaru_charts.so" \
    "lib/fudemaru/modules/libfudemaru_sound.so" \
    "share/applications/org.fudemaru.Fudemaru.desktop" \
    "share/icons/hicolor/scalable/apps/org.fudemaru.Fudemaru.svg" \
    "share/metainfo/org.fudemaru.Fudemaru.metainfo.xml" \
    "share/man/man1/fudemaru.1.gz" \
    "share/man/man1/fudemaru-dict.1.gz"; do
    [ -f "$prefix/$file" ] || fail "not installed: $file"
done
for size in 16 32 48 64 128 256; do
    [ -f "$prefix/share/icons/hicolor/${size}x${size}/apps/org.fudemaru.Fudemaru.png" ] \
        || fail "no ${size}x${size} icon"
done
[ -x "$prefix/bin/fudemaru" ] || fail "the launcher is not executable"
[ -e "$program/Setup.ini" ] && fail "Setup.ini installed; the program makes it"
[ -e "$program/jukugo.ans" ] && fail "jukugo.ans installed; the program makes it"

# The desktop entry.
"$validate" "$entry" || fail "desktop-file-validate rejects the entry"
grep -qx "Exec=\"$prefix/bin/fudemaru\"" "$entry" || fail "Exec does not name the launcher: $(grep '^Exec=' "$entry")"
grep -qx "Icon=org.fudemaru.Fudemaru" "$entry" || fail "Icon is not the installed icon name"

# The learner's files change: an added entry, settings, an accepted drawing, a sound.
printf '\223\171\216\131=\202\335\202\342\202\260*2112\r\n' >>"$program/dictionary/jyukugo.txt"
printf 'X=Y*Z\r\n' >>"$program/dictionary/yoji.txt"
printf '[SETUP]\r\nSeikaiOn=0\r\n' >"$program/Setup.ini"
printf '\202\335\202\342\202\260=2112\r\n' >"$program/jukugo.ans"
printf 'RIFF my own chime' >"$program/hit.wav"
# And a file of the program's own is damaged: the next installation repairs it.
printf 'broken' >"$program/Fudemaru.html"
mkdir "$work/before"
for file in dictionary/jyukugo.txt dictionary/yoji.txt Setup.ini jukugo.ans hit.wav sounds/miss.wav; do
    mkdir -p "$work/before/$(dirname "$file")"
    cp "$program/$file" "$work/before/$file"
done

# Second installation over the first.
install_into "$prefix"
for file in dictionary/jyukugo.txt dictionary/yoji.txt Setup.ini jukugo.ans hit.wav sounds/miss.wav; do
    cmp -s "$work/before/$file" "$program/$file" || fail "reinstalling changed the learner's $file"
done
grep -q '<html' "$program/Fudemaru.html" || fail "reinstalling did not restore the help"

# The launcher starts the installed program from anywhere, in the learner's folder, laid
# out from the installed one, and hands its process over to the program, which runs on.
learner="$work/my data/fudemaru"
(cd / && XDG_DATA_HOME="$work/my data" QT_QPA_PLATFORM=offscreen exec "$prefix/bin/fudemaru" >"$work/run.log" 2>&1) &
running=$!
installed=$(readlink -f "$program/fudemaru")
runs_installed() {
    [ "$(readlink "/proc/$running/exe" 2>/dev/null)" = "$installed" ]
}
handed_over_or_ended() {
    runs_installed || not alive "$running"
}
wait_for 60 handed_over_or_ended || :
runs_installed && alive "$running" \
    || { cat "$work/run.log"; fail "the launcher did not keep the program running"; }
end_processes "$running"
[ "$(readlink "$learner/fudemaru")" = "$(readlink -f "$program/fudemaru")" ] || fail "no link to the program in the learner's folder"
for file in Fudemaru.html help/stroke-code.png dictionary/jyukugo.txt dictionary/yoji.txt dictionary/kanji-strokes.dat \
    dictionary/kanji-grades.dat hit.wav sounds/miss.wav; do
    cmp -s "$program/$file" "$learner/$file" || fail "the learner's folder did not get $file"
done

# Staging: files land under DESTDIR, while the entry names the final place.
stage="$work/stage"
DESTDIR="$stage" cmake --install "$build" --prefix /opt/fudemaru-test >"$work/stage.log" 2>&1 \
    || { cat "$work/stage.log"; fail "staged installation failed"; }
[ -f "$stage/opt/fudemaru-test/lib/fudemaru/dictionary/jyukugo.txt" ] || fail "staged word list missing"
grep -qx 'Exec="/opt/fudemaru-test/bin/fudemaru"' "$stage/opt/fudemaru-test/share/applications/org.fudemaru.Fudemaru.desktop" \
    || fail "staged Exec does not name the final launcher"
[ -e /opt/fudemaru-test ] && fail "staging wrote outside DESTDIR"

[ "$failures" -eq 0 ] && echo "install test passed"
[ "$failures" -eq 0 ]
