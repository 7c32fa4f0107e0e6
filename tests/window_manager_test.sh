#!/bin/sh
# Starts an X server (Xvfb, on a free display) with a real window manager, openbox, which
# offers minimise on every window, and runs the tests of the program's modal windows in
# it. When a part does not start, the test fails and names it.
#   window_manager_test.sh TEST_BINARY [TEST_OPTIONS...]
set -eu

binary=$1
shift

fail() {
    echo "window-manager test: $*" >&2
    exit 1
}

for tool in Xvfb xdotool xprop openbox; do
    command -v "$tool" >/dev/null 2>&1 || fail "$tool not found: run tools/install-deps.sh"
done

. "$(dirname "$0")/support/processes.sh"
work=$(mktemp -d)
cleanup() {
    [ -s "$work/openbox.pid" ] && kill "$(cat "$work/openbox.pid")" 2>/dev/null || true
    [ -s "$work/xvfb.pid" ] && kill "$(cat "$work/xvfb.pid")" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP PIPE

# A home of its own, so that no configuration of the machine's user takes part.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache" \
    XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

. "$(dirname "$0")/support/xvfb.sh"
start_xvfb "$work" || fail "Xvfb did not start"

openbox >"$work/openbox.log" 2>&1 &
echo $! >"$work/openbox.pid"
# The window manager names its own window on the root window once it manages the screen.
managed() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}
wait_for 10 managed || { cat "$work/openbox.log" >&2; fail "openbox did not start"; }

QT_QPA_PLATFORM=xcb "$binary" "$@" || {
    echo "--- openbox log" >&2
    cat "$work/openbox.log" >&2
    exit 1
}
