#!/bin/sh
# Starts what a Japanese learner types through: an X server (Xvfb, on a free display),
# a session D-Bus and fcitx5 with mozc in hiragana mode, then runs the input-method
# tests in it. mozc refuses to run as root, so as root the whole stack runs as the
# ordinary user fudemaru-im, created here when it is missing. Everything lives in a
# fresh folder owned by that user (its home and configuration included) and is
# removed at the end, so an earlier run leaves nothing that matters.
# When a part of the stack does not start, the test fails and names it.
#   input_method_test.sh TEST_BINARY
set -eu

binary=$1
user=fudemaru-im

fail() {
    echo "input-method test: $*" >&2
    exit 1
}

for tool in Xvfb xdotool dbus-daemon dbus-send fcitx5 fcitx5-remote setsid; do
    command -v "$tool" >/dev/null 2>&1 || fail "$tool not found: run tools/install-deps.sh"
done

. "$(dirname "$0")/support/processes.sh"
work=$(mktemp -d)
# The stack runs in its own process group (mozc's server and fcitx5 go with it), the bus
# on its own. Both are ended and waited for before the folder they write into goes; the
# test's status stays the one it ended with.
cleanup() {
    stack=$(cat "$work/stack.pgid" 2>/dev/null)
    end_processes ${stack:+"-$stack"} "$(cat "$work/bus.pid" 2>/dev/null)"
    remove_folder "$work"
}
trap 'status=$?; set +e; cleanup; exit "$status"' EXIT
trap 'exit 1' INT TERM HUP

cp "$binary" "$work/input_method_tests"
cp "$(dirname "$0")/support/processes.sh" "$(dirname "$0")/support/xvfb.sh" "$work"
chmod 755 "$work" "$work/input_method_tests"

if [ "$(id -u)" -eq 0 ]; then
    id "$user" >/dev/null 2>&1 \
        || useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$user" \
        || fail "could not create the user $user, who runs the input method (mozc refuses root)"
    chown -R "$user" "$work"
    as_user() { setpriv --reuid="$(id -u "$user")" --regid="$(id -g "$user")" --clear-groups -- "$@"; }
else
    as_user() { "$@"; }
fi

# The stack, as the user, in a process group of its own.
cat >"$work/stack.sh" <<'EOF'
set -eu
work=$1
fail() {
    echo "input-method test: $*" >&2
    exit 1
}
echo $$ >"$work/stack.pgid"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
    XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/runtime" TMPDIR="$work/tmp"
mkdir -p "$XDG_CONFIG_HOME/fcitx5" "$XDG_RUNTIME_DIR" "$TMPDIR"
chmod 700 "$XDG_RUNTIME_DIR"

# mozc is the input method of the only group; every input field starts with it on,
# and mozc starts in hiragana (the tests of fields that start off run later, with
# fcitx5's default configuration).
cat >"$XDG_CONFIG_HOME/fcitx5/profile" <<PROFILE
[Groups/0]
Name=Default
Default Layout=us
DefaultIM=mozc

[Groups/0/Items/0]
Name=keyboard-us
Layout=

[Groups/0/Items/1]
Name=mozc
Layout=

[GroupOrder]
0=Default
PROFILE
cat >"$XDG_CONFIG_HOME/fcitx5/config" <<CONFIG
[Behavior]
ActiveByDefault=True
ShareInputState=All
CONFIG

. "$work/processes.sh"
. "$work/xvfb.sh"
start_xvfb "$work" || fail "Xvfb did not start"

dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$work/bus.address" 4>"$work/bus.pid" \
    || fail "the session D-Bus (dbus-daemon) did not start"
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus.address")
export DBUS_SESSION_BUS_ADDRESS

# Whether fcitx5 holds its name on the bus (asked without fcitx5-remote, which would
# have the bus start another fcitx5).
fcitx5_on_bus() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.fcitx.Fcitx5 | grep -q 'boolean true'
}

# Whether fcitx5 runs and reports the state $1.
fcitx5_in_state() {
    fcitx5_on_bus && [ "$(fcitx5-remote 2>/dev/null)" = "$1" ]
}

# Starts fcitx5 and waits until it reports the state $1 (2: the input method on; 0: no
# input field known yet, which it reports when fields start with it off).
start_fcitx5() {
    fcitx5 --disable=wayland,waylandim >>"$work/fcitx5.log" 2>&1 &
    fcitx5_pid=$!
    wait_for 15 fcitx5_in_state "$1" \
        || { cat "$work/fcitx5.log" >&2; fail "fcitx5 did not start (state $1 expected, $(fcitx5-remote) seen)"; }
}

run_tests() {
    QT_QPA_PLATFORM=xcb QT_IM_MODULE=fcitx "$work/input_method_tests" "$@" || {
        echo "--- fcitx5 log" >&2
        cat "$work/fcitx5.log" >&2
        exit 1
    }
}

start_fcitx5 2
[ "$(fcitx5-remote -n 2>/dev/null)" = mozc ] \
    || { cat "$work/fcitx5.log" >&2; fail "fcitx5 did not load mozc (package fcitx5-mozc): its input method is '$(fcitx5-remote -n)'"; }
run_tests --gtest_filter='-InputMethodOffByDefault.*'

# Again with fcitx5's own defaults: every new input field starts with the input method off.
fcitx5-remote -e
wait "$fcitx5_pid" || true
# The bus hands the name on only after it has seen the old fcitx5 go.
wait_for 5 not fcitx5_on_bus || fail "fcitx5 did not end"
rm "$XDG_CONFIG_HOME/fcitx5/config"
start_fcitx5 0
run_tests --gtest_filter='InputMethodOffByDefault.*'
EOF

as_user setsid --wait sh "$work/stack.sh" "$work"
