# Sourced by the end-to-end tests: start the real Orvalis.exe under Wine and
# observe it only from outside (X windows, their properties, files, exit codes).
set -euo pipefail

EXE=$1
HOLD_FILE_EXE=${2:-}
# Wine's own errors about loading stay on, for a start that never shows a window.
export WINEDEBUG=-all,err+module
: "${WINEPREFIX:?the Wine prefix fixture sets WINEPREFIX}"
WINE_OUTPUT=$WINEPREFIX/orvalis-wine-output.txt
: "${DISPLAY:?an X display is needed}"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

check_eq() { # what expected actual
    if [[ "$2" != "$3" ]]; then
        fail "$1: expected '$2', got '$3'"
    fi
    echo "ok: $1 = $3"
}

stop_wine() {
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
}
trap stop_wine EXIT

documents_folder() {
    local user
    for user in "$WINEPREFIX"/drive_c/users/*; do
        [[ $(basename "$user") == Public ]] && continue
        echo "$user/Documents"
        return
    done
    fail "no user folder in the prefix"
}
SETTINGS_FOLDER="$(documents_folder)/Brenholt/Orvalis"
SETTINGS_FILE="$SETTINGS_FOLDER/power.ini"

# Writes a settings file: the default bytes with OpacityPercent and OpacityEnabled given.
write_settings() { # percent enabled [auto-hide, on unless 0]
    mkdir -p "$SETTINGS_FOLDER"
    printf '\x00\x00\x00\x00\x00\x01'"$(printf '\\x%02x' "${3:-1}")"'\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00'"$(printf '\\x%02x\\x01\\x%02x' "$1" "$2")" >"$SETTINGS_FILE"
}

start_orvalis() {
    wine "$EXE" >"$WINE_OUTPUT" 2>&1 &
    ORVALIS_PID=$!
}

# A new Wine session holds each program until the session's start is done, for
# up to two minutes; the waits for a first window allow for that.
START_WAIT_SECONDS=150

started_copy_ended() {
    [[ -n ${ORVALIS_PID:-} ]] || return 1
    local state
    state=$(ps -o stat= -p "$ORVALIS_PID" 2>/dev/null) || return 0
    [[ $state == Z* ]]
}

# Why a window did not come: the program's state, what Wine printed, the windows up.
absence_report() {
    if [[ -n ${ORVALIS_PID:-} ]]; then
        started_copy_ended && echo "Orvalis.exe has ended" || echo "Orvalis.exe still runs"
    fi
    echo "Wine printed:"
    tail -n 20 "$WINE_OUTPUT" 2>/dev/null || true
    echo "visible windows:"
    local window
    for window in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
        echo "  $(xdotool getwindowname "$window" 2>/dev/null) $(window_size "$window")"
    done
}

# The visible top-level windows titled "Orvalis" of the given size, one per line.
windows_sized() { # width height
    local window
    for window in $(xdotool search --onlyvisible --name '^Orvalis$' 2>/dev/null); do
        if [[ "$(window_size "$window")" == "$1x$2" ]]; then
            echo "$window"
        fi
    done
}

window_size() {
    xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'
}

window_position() {
    xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4} END {print x "," y}'
}

# The toolbar's size in pixels at 96 DPI; a test at another DPI sets its own.
TOOLBAR_WIDTH=125
TOOLBAR_HEIGHT=430

# Waits for exactly one mapped toolbar window and prints its id.
wait_toolbar() {
    local found deadline=$((SECONDS + START_WAIT_SECONDS))
    while ((SECONDS < deadline)); do
        found=$(windows_sized $TOOLBAR_WIDTH $TOOLBAR_HEIGHT)
        if [[ -n "$found" ]]; then
            sleep 0.5 # let the start-up settle before it is measured
            found=$(windows_sized $TOOLBAR_WIDTH $TOOLBAR_HEIGHT)
            [[ $(wc -l <<<"$found") -eq 1 ]] || fail "more than one toolbar: $found"
            echo "$found"
            return
        fi
        started_copy_ended && fail "Orvalis.exe ended without a toolbar: $(absence_report)"
        sleep 0.1
    done
    fail "no toolbar window appeared: $(absence_report)"
}

# Waits for a visible window titled "Orvalis" that is not the toolbar.
wait_message_box() {
    local window deadline=$((SECONDS + START_WAIT_SECONDS))
    while ((SECONDS < deadline)); do
        for window in $(xdotool search --onlyvisible --name '^Orvalis$' 2>/dev/null); do
            if [[ "$(window_size "$window")" != ${TOOLBAR_WIDTH}x$TOOLBAR_HEIGHT ]]; then
                echo "$window"
                return
            fi
        done
        sleep 0.1
    done
    fail "no message box appeared: $(absence_report)"
}

opacity_of() {
    xprop -id "$1" _NET_WM_WINDOW_OPACITY | sed -n 's/.*= //p'
}

expected_opacity() { # alpha
    echo $(($1 * 16843009)) # 0x01010101 spreads the byte over 32 bits
}

screen_height() {
    xwininfo -root | awk '/Height:/ {print $2}'
}
