# Sourced by the test scripts that need an X server, after processes.sh.
# start_xvfb WORK_DIR [SCREEN]: starts Xvfb on a display it picks itself (so tests never
# collide with another X server on the machine), writes its pid to WORK_DIR/xvfb.pid and
# its log to WORK_DIR/xvfb.log, and exports DISPLAY. Returns 1, with the log on stderr,
# when no display came up within 10 seconds.
start_xvfb() {
    Xvfb -displayfd 3 -nolisten tcp -screen 0 "${2:-1024x768x24}" 3>"$1/display" 2>"$1/xvfb.log" &
    echo $! >"$1/xvfb.pid"
    wait_for 10 test -s "$1/display" || { cat "$1/xvfb.log" >&2; return 1; }
    DISPLAY=":$(cat "$1/display")"
    export DISPLAY
}
