#!/bin/sh
# Fudemaru on a Wayland desktop: a Wayland compositor (weston, headless) with XWayland.
# The installed launcher starts the program on Wayland when there is no X display, and
# on the X display (XWayland) when there is one, also in a Wayland session. When a part
# does not start, the test fails and names it.
#   wayland_test.sh BUILD_DIR
set -eu

build=$(cd "$1" && pwd)

fail() {
    echo "wayland test: $*" >&2
    exit 1
}

for tool in weston Xwayland xdotool cmake setsid; do
    command -v "$tool" >/dev/null 2>&1 || fail "$tool not found: run tools/install-deps.sh"
done

. "$(dirname "$0")/support/processes.sh"
work=$(mktemp -d)
program=""
cleanup() {
    [ -n "$program" ] && kill "$program" 2>/dev/null
    # weston runs in a process group of its own; XWayland and its helpers go with it.
    [ -s "$work/weston.pgid" ] && kill -- "-$(cat "$work/weston.pgid")" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP PIPE

cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log" >&2; fail "cmake --install failed"; }

export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache" \
    XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

socket=wayland-fudemaru
setsid sh -c 'echo $$ >"$1/weston.pgid"; exec weston --backend=headless-backend.so --socket="$2" --xwayland \
    --idle-time=0 --log="$1/weston.log"' sh "$work" "$socket" &
weston_ready() {
    [ -S "$XDG_RUNTIME_DIR/$socket" ] && grep -q 'xserver listening on display' "$work/weston.log" 2>/dev/null
}
wait_for 10 weston_ready || { cat "$work/weston.log" >&2; fail "weston with XWayland did not start"; }
xdisplay=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log" | head -n 1)

# Starts the installed launcher in a Wayland session, with the environment given, and
# the Wayland calls of the program traced to its log.
start() {
    env XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY="$socket" WAYLAND_DEBUG=1 "$@" "$work/prefix/bin/fudemaru" \
        >"$work/program.log" 2>&1 &
    program=$!
}
finish() {
    kill "$program" 2>/dev/null
    wait "$program" 2>/dev/null || true
    program=""
}
toplevel='xdg_toplevel@[0-9]*\.set_title("Fudemaru")'
# The compositor has shown a frame the program drew after it named its window.
shown() {
    sed -n "/$toplevel/,\$p" "$work/program.log" | grep -q 'wl_callback@[0-9]*\.done('
}

# Wayland alone: the program runs on it and shows its window.
start
shown_or_ended() {
    shown || not alive "$program"
}
if ! wait_for 30 shown_or_ended || ! shown; then
    grep -v '^\[' "$work/program.log" >&2
    fail "without an X display the program did not show its window on Wayland"
fi
alive "$program" || { grep -v '^\[' "$work/program.log" >&2; fail "the program ended on Wayland"; }
finish

# Wayland and an X display: X, where the windows stand where the program puts them.
start DISPLAY="$xdisplay"
DISPLAY="$xdisplay" timeout 20 xdotool search --sync --name '^Fudemaru$' >/dev/null \
    || { grep -v '^\[' "$work/program.log" >&2; fail "with an X display the window did not appear on it"; }
if grep -q "$toplevel" "$work/program.log"; then
    fail "with an X display the program took Wayland"
fi
finish
echo "the launcher took Wayland without an X display and X with one"
