# Sourced by the test scripts that wait for what they started: for a condition, with a
# generous limit (never for a fixed time), and in clean-up until those processes are gone
# before the folders they write into are removed; clean-up never fails, so that it never
# decides a test's status.

# wait_for SECONDS COMMAND...: runs the command every tenth of a second until it
# succeeds; fails when it still has not after SECONDS seconds of tries.
wait_for() {
    wait_for_tries=$(($1 * 10))
    shift
    until "$@"; do
        [ "$wait_for_tries" -gt 0 ] || return 1
        wait_for_tries=$((wait_for_tries - 1))
        sleep 0.1
    done
}

# not COMMAND...: succeeds when the command fails; for wait_for.
not() {
    ! "$@"
}

# alive ID...: some process ID, or (a negative ID) some process of the group -ID, still
# runs. A zombie, which is gone but for its exit status, does not count.
alive() {
    # Each line of /proc/PID/stat: the pid, the command's name in parentheses, then the
    # state, the parent's pid and the process group.
    cat /proc/[0-9]*/stat 2>/dev/null | awk -v ids="$*" '
        BEGIN { n = split(ids, wanted, " ") }
        {
            pid = $1
            rest = $0
            sub(/^.*\) /, "", rest)
            split(rest, field, " ")
            if (field[1] == "Z")
                next
            for (i = 1; i <= n; i++)
                if (wanted[i] == pid || wanted[i] == "-" field[3])
                    found = 1
        }
        END { exit !found }'
}

# signal_all SIGNAL ID...: sends the signal to each process (or group); empty IDs are
# passed over.
signal_all() {
    signal=$1
    shift
    for id in "$@"; do
        if [ -n "$id" ]; then kill -"$signal" "$id" 2>/dev/null || :; fi
    done
}

# end_processes ID...: asks each process (a negative ID: each process of the group -ID)
# to end, waits up to ten seconds for all of them to be gone, then kills what is left
# and waits for that too. Empty IDs are passed over. Always succeeds, also under set -e.
end_processes() {
    signal_all TERM "$@"
    wait_for 10 not alive "$@" || signal_all KILL "$@"
    wait_for 5 not alive "$@" || :
    return 0
}

# remove_folder FOLDER: removes it, saying so on stderr when something is left. Always
# succeeds.
remove_folder() {
    rm -rf "$1" 2>/dev/null || rm -rf "$1" 2>/dev/null || echo "note: could not remove all of $1" >&2
    return 0
}
