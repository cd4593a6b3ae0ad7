# Sourced by the end-to-end tests of the recording build, after lib.sh and
# toolbar_lib.sh.

ACTION_LOG=$(mktemp -d)/actions.log
export ORVALIS_ACTION_LOG
ORVALIS_ACTION_LOG=$(winepath -w "$ACTION_LOG")
export WINEDLLOVERRIDES=winemenubuilder.exe=d # no desktop links of the shortcut

# A settings file with auto-hide off, so that the toolbar stays in reach, and
# the given force and wake-up bytes.
write_command_settings() { # wakeStandBy wakeHibernate forceLogOff forceRestart forceShutDown forceStandBy forceHibernate
    mkdir -p "$SETTINGS_FOLDER"
    # 5400 s (01:30) for both wake-up delays, little-endian.
    printf "\\x$1\\x$2\\x$3\\x$4\\x$5\\x01\\x00\\x01\\x18\\x15\\x00\\x00\\x18\\x15\\x00\\x00\\x$6\\x$7\\x5a\\x01\\x01" \
        >"$SETTINGS_FILE"
}

# Waits up to 10 s for the log to hold `count` lines, then gives them.
logged_lines() { # count
    for _ in $(seq 100); do
        [[ -f "$ACTION_LOG" && $(wc -l <"$ACTION_LOG") -ge $1 ]] && break
        sleep 0.1
    done
    cat "$ACTION_LOG" 2>/dev/null
}

# The centre of a button, by its place in the grid (0 to 11), on a toolbar
# docked left at the given top.
button_centre() { # index top
    echo "$((5 + ($1 % 2) * 60 + 27)) $(($2 + $(echo 5 5 80 80 150 150 220 220 290 290 360 360 | cut -d' ' -f$(($1 + 1))) + 27))"
}

# The programs started from now on load the power-profile library's stand-in,
# which answers from a data file of the given lines (see
# tests/win32/fake_powrprof.cpp).
use_power_data() { # line...
    local data
    data=$(dirname "$ACTION_LOG")/power-data.txt
    printf '%s\n' "$@" >"$data"
    export ORVALIS_POWRPROF_DATA
    ORVALIS_POWRPROF_DATA=$(winepath -w "$data")
    WINEDLLOVERRIDES="winemenubuilder.exe=d;powrprof=n,b"
}
