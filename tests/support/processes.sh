# Sourced by the test scripts whose clean-up ends what they started: it waits until those
# processes are gone before the folders they write into are removed, and never fails, so
# that clean-up never decides a test's status.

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

# end_processes ID...: asks each process (a negative ID: each process of the group -ID)
# to end, waits up to ten seconds for all of them to be gone, then kills what is left
# and waits for that too. Empty IDs are passed over. Always succeeds, also under set -e.
end_processes() {
    for id in "$@"; do
        if [ -n "$id" ]; then kill -TERM "$id" 2>/dev/null || :; fi
    done
    tries=0
    while alive "$@" && [ "$tries" -lt 100 ]; do
        sleep 0.1
        tries=$((tries + 1))
    done
    for id in "$@"; do
        if [ -n "$id" ]; then kill -KILL "$id" 2>/dev/null || :; fi
    done
    tries=0
    while alive "$@" && [ "$tries" -lt 50 ]; do
        sleep 0.1
        tries=$((tries + 1))
    done
    return 0
}

# remove_folder FOLDER: removes it, saying so on stderr when something is left. Always
# succeeds.
remove_folder() {
    rm -rf "$1" 2>/dev/null || rm -rf "$1" 2>/dev/null || echo "note: could not remove all of $1" >&2
    return 0
}
