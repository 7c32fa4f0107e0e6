#!/bin/sh
# Builds the Debian package from the build folder and uses it as a learner would: installs
# it into this machine with dpkg -i, starts Fudemaru as an ordinary user under Xvfb,
# adds an idiom through the add-entry dialog and finds it in that user's folder,
# installs the package again, finds the learner's files byte for byte as they were and
# the program's own files restored, and removes the package, which leaves the folder.
# Also: lintian finds no error, the metainfo validates, and a home whose path has no
# Shift-JIS form gets the program's message instead of a crash.
# Needs root (it installs into the machine); says so and fails otherwise.
#   deb_test.sh BUILD_DIR
set -eu

build=$(cd "$1" && pwd)
learner=fudemaru-learner

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
stop() {
    echo "FAIL: $*"
    exit 1
}

[ "$(id -u)" -eq 0 ] || stop "installing the package into this machine needs root (dpkg -i): run the test as root"
for tool in dpkg cpack lintian appstreamcli Xvfb xdotool xclip runuser useradd; do
    command -v "$tool" >/dev/null || stop "$tool not found: run tools/install-deps.sh"
done

. "$(dirname "$0")/support/processes.sh"
work=$(mktemp -d)
program=""
clips=""
installed=no
# Ends the program, the clipboard's xclips and Xvfb and waits for them before the package
# and the folder they write into go; the test's status stays the one it ended with.
cleanup() {
    # $clips unquoted: one argument for each xclip.
    end_processes "$program" $clips "$(cat "$work/xvfb.pid" 2>/dev/null)"
    [ "$installed" = yes ] && dpkg -r fudemaru >/dev/null 2>&1
    remove_folder "$work"
}
trap 'status=$?; set +e; cleanup; exit "$status"' EXIT
trap 'exit 1' INT TERM HUP

# dpkg does not wait for a lock held by another package manager: try again meanwhile.
dpkg_run() {
    tries=0
    until dpkg "$@" >"$work/dpkg.log" 2>&1; do
        tries=$((tries + 1))
        if ! grep -q "lock" "$work/dpkg.log" || [ "$tries" -ge 150 ]; then
            cat "$work/dpkg.log"
            return 1
        fi
        sleep 2
    done
}

# The package.
(cd "$work" && cpack -G DEB -B "$work/package" --config "$build/CPackConfig.cmake") >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log"; stop "cpack could not build the package"; }
deb=$(ls "$work"/package/fudemaru_*.deb)
lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1 || { cat "$work/lintian.log"; fail "lintian reports errors"; }
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/metainfo/org.fudemaru.Fudemaru.metainfo.xml >"$work/org.fudemaru.Fudemaru.metainfo.xml"
appstreamcli validate --no-net "$work/org.fudemaru.Fudemaru.metainfo.xml" >"$work/appstream.log" 2>&1 \
    || { cat "$work/appstream.log"; fail "appstreamcli rejects the metainfo"; }

if dpkg-query -W -f='${Status}' fudemaru 2>/dev/null | grep -q "install ok installed"; then
    echo "NOTE: fudemaru was installed on this machine: the test replaces it and removes it at the end"
fi
installed=yes
dpkg_run -i "$deb" || stop "dpkg -i could not install the package"
for file in /usr/bin/fudemaru /usr/bin/fudemaru-dict /usr/lib/fudemaru/fudemaru \
    /usr/share/applications/org.fudemaru.Fudemaru.desktop /usr/share/man/man1/fudemaru.1.gz; do
    [ -e "$file" ] || fail "not installed: $file"
done

# The learner: an ordinary user with a home of their own, their Fudemaru folder fresh.
id "$learner" >/dev/null 2>&1 || useradd --create-home --shell /bin/sh "$learner" || stop "cannot create the user $learner"
home=$(getent passwd "$learner" | cut -d: -f6)
folder="$home/.local/share/fudemaru"
rm -rf "$folder"

. "$(dirname "$0")/support/xvfb.sh"
start_xvfb "$work" || stop "Xvfb did not start"

# Starts the installed launcher as the learner, with XDG_DATA_HOME as given ("" for none).
start() {
    # No session bus: nothing is started for the learner that would outlive the program.
    runuser -u "$learner" -- env -i HOME="$home" USER="$learner" PATH=/usr/bin:/bin DISPLAY="$DISPLAY" \
        DBUS_SESSION_BUS_ADDRESS=disabled: ${1:+XDG_DATA_HOME="$1"} LANG=C.UTF-8 fudemaru >"$work/run.log" 2>&1 &
    program=$!
}
# Waits for a visible window named exactly $1 and prints its id.
window() {
    timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1
}
# Ends the running program.
finish() {
    end_processes "$program"
    wait "$program" 2>/dev/null || true
    program=""
}
# Clicks at ($2, $3) inside window $1; keys then go where the pointer is. The program
# takes the events in the order they come, so a click needs no wait unless it opens a
# window that the next one must find.
click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}
# A menu of the program is open: a window of the program's besides the main one.
menu_open() {
    [ "$(xdotool search --onlyvisible --class '^Fudemaru$' 2>/dev/null | wc -l)" -ge 2 ]
}

# First start: the folder is laid out and the main window appears.
start ""
main=$(window Fudemaru) || true
[ -n "$main" ] || { cat "$work/run.log"; stop "the main window did not appear"; }
[ "$(stat -c %U "$folder")" = "$learner" ] || fail "the learner's folder does not belong to the learner"
[ "$(readlink "$folder/fudemaru")" = /usr/lib/fudemaru/fudemaru ] || fail "no link to the program in the learner's folder"
for file in Fudemaru.html hit.wav sounds/miss.wav dictionary/jyukugo.txt dictionary/yoji.txt \
    dictionary/kanji-strokes.dat dictionary/kanji-grades.dat dictionary/CREDITS; do
    cmp -s "/usr/lib/fudemaru/$file" "$folder/$file" || fail "not laid out: $file"
done

# An idiom through the add-entry dialog: ﾌｧｲﾙ > 漢字の追加, the idioms tab, three fields
# typed, Enter. Without a window manager the windows stand where the program puts them.
click "$main" 30 8   # ﾌｧｲﾙ (F)
wait_for 20 menu_open || stop "the menu ﾌｧｲﾙ did not open"
click "$main" 70 28  # 漢字の追加 (A)
add=$(window 漢字の追加) || true
[ -n "$add" ] || stop "the add-entry dialog did not appear"
click "$add" 130 52  # the tab 四字熟語の追加
click "$add" 120 104 # the idiom's field
# Each field is filled by pasting (Ctrl+V) from the clipboard. Typed with xdotool, kana and
# kanji are bound to a spare key for each keystroke, and on a busy machine the program now
# and then reads a keystroke against the wrong keyboard map and loses a character.
# Each text is offered by an xclip of its own, whose log says when it holds the clipboard
# and when it has handed the text over; only then may the next xclip take the clipboard.
# Each runs on until the clean-up, so that none is ended while it still sends its text.
pastes=0
paste() {
    pastes=$((pastes + 1))
    printf '%s' "$1" | xclip -verbose -selection clipboard -i >"$work/xclip-$pastes.log" 2>&1 &
    clips="$clips $!"
    wait_for 20 grep -q 'request number 1' "$work/xclip-$pastes.log" || stop "xclip did not take the clipboard"
    xdotool key ctrl+v
    wait_for 20 grep -q 'request number 2' "$work/xclip-$pastes.log" || stop "the program did not paste \"$1\""
}
paste "一石二鳥"
xdotool key Tab
paste "いっせきにちょう"
xdotool key Tab
paste "two birds"
xdotool key Return
printf '一石二鳥=いっせきにちょう*two birds\r\n' | iconv -f UTF-8 -t CP932 >"$work/entry"
size=$(wc -c <"$work/entry")
added() {
    tail -c "$size" "$folder/dictionary/yoji.txt" | cmp -s - "$work/entry"
}
wait_for 10 added \
    || fail "the added idiom is not the last line of the learner's yoji.txt: $(tail -n 1 "$folder/dictionary/yoji.txt" | iconv -f CP932 -t UTF-8)"
finish

# The learner's own files, as a learner leaves them; and a damaged help.
runuser -u "$learner" -- sh -c "
    printf '[SETUP]\r\nSeikaiOn=0\r\n' >'$folder/Setup.ini'
    printf 'abcd=1212\r\n' >'$folder/jukugo.ans'
    printf 'RIFF my own chime' >'$folder/hit.wav'
    printf 'broken' >'$folder/Fudemaru.html'"
mkdir "$work/before"
learner_files="dictionary/jyukugo.txt dictionary/yoji.txt Setup.ini jukugo.ans hit.wav sounds/miss.wav"
for file in $learner_files; do
    mkdir -p "$work/before/$(dirname "$file")"
    cp "$folder/$file" "$work/before/$file"
done

# Installing again, then a start: the learner's files stay, the program's own follow.
dpkg_run -i "$deb" || stop "installing the package again failed"
start ""
[ -n "$(window Fudemaru)" ] || { cat "$work/run.log"; fail "the main window did not appear after installing again"; }
finish
for file in $learner_files; do
    cmp -s "$work/before/$file" "$folder/$file" || fail "installing again changed the learner's $file"
done
cmp -s /usr/lib/fudemaru/Fudemaru.html "$folder/Fudemaru.html" || fail "the learner's copy of the help was not restored"

# A folder whose path Shift-JIS cannot write: the program's message, and after its OK a
# clean end (status 0, no crash).
odd="$home/café"
runuser -u "$learner" -- mkdir -p "$odd"
start "$odd"
message=$(window Fudemaru) || true
if [ -z "$message" ] || ! alive "$program"; then
    fail "no message for a folder without a Shift-JIS form: $(cat "$work/run.log")"
else
    # Keys go to the window under the pointer, which the server moves there first.
    xdotool mousemove --window "$message" 20 20 key Return
    if ! wait_for 10 not alive "$program"; then
        fail "the program did not end after its message"
        finish
    else
        status=0
        wait "$program" || status=$?
        program=""
        [ "$status" -eq 0 ] || fail "the program did not end cleanly after its message (status $status)"
    fi
fi
rm -rf "$odd"

# Removing the package leaves the learner's folder.
dpkg_run -r fudemaru || stop "dpkg -r could not remove the package"
installed=no
[ -e /usr/bin/fudemaru ] && fail "/usr/bin/fudemaru is left after removal"
[ -e /usr/lib/fudemaru ] && fail "/usr/lib/fudemaru is left after removal"
for file in $learner_files; do
    cmp -s "$work/before/$file" "$folder/$file" || fail "removing the package changed the learner's $file"
done
rm -rf "$folder"

[ "$failures" -eq 0 ] && echo "package test passed"
[ "$failures" -eq 0 ]
