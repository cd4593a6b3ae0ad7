#!/bin/bash
# With a slow powercfg, a scheme picked on the Active Plan page while the show's
# list is still being read stays picked when the list comes, and the hide makes
# it active by exactly one set-active run with its GUID. A show and hide with
# nothing picked switches nothing.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/toolbar_lib.sh"
FIXTURES="$(dirname "$0")/../unit/fixtures/plans"
READ_COMBO_BOX=$2
rm -rf "$SETTINGS_FOLDER"
mkdir -p "$SETTINGS_FOLDER"
# The defaults with Auto Hide off, so that the toolbar stays while the test works.
printf '\x00\x00\x00\x00\x00\x01\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x5a\x01\x01' \
    >"$SETTINGS_FILE"

# powercfg's answers, each after 2 s: three schemes, Balanced active.
answers=$(mktemp -d)
cp "$FIXTURES/vista-list.txt" "$answers/-list.txt"
for guid in 8c5e7fda-e8bf-4a96-9a85-a6e23a8c635c 381b4222-f694-41f0-9685-ff5bb260df2e \
    a1841308-3541-4fab-bc81-f71556f20b4a; do
    cp "$FIXTURES/vista-query.txt" "$answers/_query $guid.txt"
done
runs="$answers/runs.txt"
export ORVALIS_POWERCFG_DIR ORVALIS_POWERCFG_LOG ORVALIS_POWERCFG_DELAY_MS=2000
ORVALIS_POWERCFG_DIR=$(winepath -w "$answers")
ORVALIS_POWERCFG_LOG=$(winepath -w "$runs")

use_virtual_desktop
trap 'rm -rf "$answers"; leave_virtual_desktop; stop_wine' EXIT
top=$(((DESKTOP_HEIGHT - 430) / 2))
xdotool mousemove 600 300

toggle_settings() { # shown|hidden
    xdotool mousemove 92 $((top + 317)) click 1
    local window
    window=$(wait_settings_window "$1")
    if [[ ($1 == shown && -z $window) || ($1 == hidden && -n $window) ]]; then
        fail "the settings window was not $1"
    fi
}
runs_of() { # argument
    grep -c "arg=$1" "$runs" 2>/dev/null || true
}
# Waits up to 20 s for the `count`th run of powercfg in all to start (it logs
# itself as it starts), then for it to end.
wait_runs() { # count
    for _ in $(seq 200); do
        if (($(grep -c . "$runs" 2>/dev/null || echo 0) >= $1)); then
            sleep 2.5
            return 0
        fi
        sleep 0.1
    done
    fail "powercfg ran $(grep -c . "$runs" 2>/dev/null || echo 0) times, not $1"
}
list() {
    wine "$READ_COMBO_BOX" Settings 2>/dev/null | tr -d '\r' | paste -sd,
}

start_orvalis
wait_toolbar >/dev/null
toggle_settings shown
xdotool mousemove $((125 + 460)) $((top + 49)) click 1 # the Active Plan tab
wait_runs 2                                            # the list and the active scheme's values
check_eq "the first show's list" "High performance,*Balanced,Power saver" "$(list)"
toggle_settings hidden
sleep 0.5
check_eq "set-active after a show with nothing picked" 0 "$(runs_of /SETACTIVE)"

# Shown again: the page reads the list afresh, which takes its time; meanwhile
# the user picks the next scheme from the list on view.
toggle_settings shown
xdotool key Tab Down
sleep 0.3
check_eq "the pick, before the list came" "High performance,Balanced,*Power saver" "$(list)"
wait_runs 5 # the list, the active scheme's values, the pick's values
check_eq "the pick, once the list came" "High performance,Balanced,*Power saver" "$(list)"
check_eq "the pick's query" "1" "$(runs_of a1841308-3541-4fab-bc81-f71556f20b4a)"
toggle_settings hidden
wait_runs 6
sleep 1 # a second set-active would have started by now
check_eq "set-active runs" 1 "$(runs_of /SETACTIVE)"
check_eq "the picked scheme" "arg=a1841308-3541-4fab-bc81-f71556f20b4a" \
    "$(grep 'arg=/SETACTIVE' "$runs" | tr '\t' '\n' | grep '^arg=' | tail -1)"
