#!/bin/sh
# Starts the program on an X server (Xvfb, on a free display) with options the toolkit
# would act on if it were given them, and checks that it ignores them all: the window
# appears on this X server (not offscreen) with its own title.
#   arguments_test.sh PROGRAM_DIR
set -eu

program_dir=$1

fail() {
    echo "arguments test: $*" >&2
    exit 1
}

for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null 2>&1 || fail "$tool not found: run tools/install-deps.sh"
done

. "$(dirname "$0")/support/processes.sh"
work=$(mktemp -d)
# Ends the program and Xvfb, waits for them, then removes the folder they write into; the
# test's status stays the one it ended with.
cleanup() {
    end_processes "$(cat "$work/program.pid" 2>/dev/null)" "$(cat "$work/xvfb.pid" 2>/dev/null)"
    remove_folder "$work"
}
trap 'status=$?; set +e; cleanup; exit "$status"' EXIT
trap 'exit 1' INT TERM HUP

# A copy of the program folder, so that nothing the program writes lands in the build.
cp -R "$program_dir" "$work/program"

. "$(dirname "$0")/support/xvfb.sh"
start_xvfb "$work" 800x600x24 || fail "Xvfb did not start"

QT_QPA_PLATFORM=xcb "$work/program/fudemaru" -platform offscreen -qwindowtitle Renamed -reverse \
    >"$work/program.log" 2>&1 &
echo $! >"$work/program.pid"

if ! wait_for 10 xdotool search --name '^Fudemaru$' >/dev/null 2>&1; then
    cat "$work/program.log" >&2
    alive "$(cat "$work/program.pid")" || fail "the program ended: it took an argument as an option"
    fail "no window titled Fudemaru appeared on the X server"
fi
if xdotool search --name 'Renamed' >/dev/null 2>&1; then
    fail "-qwindowtitle renamed a window"
fi
echo "the program ignored its arguments"
