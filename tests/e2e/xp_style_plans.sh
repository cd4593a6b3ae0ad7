#!/bin/bash
# Where Windows reports XP (5.1, and 5.2 for its 64-bit edition), the settings
# window reads the power schemes in the XP style: powercfg -list, then /query of
# the active scheme, and nothing of the Vista style, not even where the
# power-profile library answers the calls of newer Windows (its stand-in is
# loaded and serves schemes of other names). The program then ends cleanly.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/toolbar_lib.sh"
READ_COMBO_BOX=$2
FIXTURES="$(dirname "$0")/../unit/fixtures/plans"
rm -rf "$SETTINGS_FOLDER"
write_settings 90 1 0 # Auto Hide off, so that the toolbar stays while the test works

answers=$(mktemp -d)
cp "$FIXTURES/xp-list.txt" "$answers/-list.txt"
cp "$FIXTURES/xp-query.txt" "$answers/_query.txt"
runs="$answers/runs.txt"
balanced=381b4222-f694-41f0-9685-ff5bb260df2e
printf '%s\n' "scheme $balanced Everyday" "active $balanced" >"$answers/power-data.txt"
export ORVALIS_POWERCFG_DIR ORVALIS_POWERCFG_LOG ORVALIS_POWRPROF_DATA ORVALIS_POWRPROF_LOG
ORVALIS_POWERCFG_DIR=$(winepath -w "$answers")
ORVALIS_POWERCFG_LOG=$(winepath -w "$runs")
ORVALIS_POWRPROF_DATA=$(winepath -w "$answers/power-data.txt")
ORVALIS_POWRPROF_LOG=$(winepath -w "$answers/switches.txt")

use_virtual_desktop
# The prefix is shared with the other tests: it reports its own Windows again.
trap 'wine reg delete "HKCU\\Software\\Wine" /v Version /f >/dev/null 2>&1; rm -rf "$answers";
      leave_virtual_desktop; stop_wine' EXIT
top=$(((DESKTOP_HEIGHT - 430) / 2))

# The arguments of each powercfg run, one run a line.
run_arguments() {
    [[ -f "$runs" ]] || return 0
    while IFS= read -r line; do
        tr '\t' '\n' <<<"$line" | sed -n 's/^arg=//p' | paste -sd ' '
    done <"$runs" | paste -sd '|'
}

for version in winxp winxp64; do
    wine reg add 'HKCU\Software\Wine' /v Version /d "$version" /f >/dev/null 2>&1
    wineserver -w
    rm -f "$runs"
    xdotool mousemove 600 300
    WINEDLLOVERRIDES=powrprof=n,b start_orvalis
    wait_toolbar >/dev/null
    xdotool mousemove 92 $((top + 317)) click 1 # the Settings button
    [[ -n "$(wait_settings_window shown)" ]] || fail "the settings window was not shown ($version)"
    xdotool mousemove $((125 + 460)) $((top + 49)) click 1 # the Active Plan tab
    for _ in $(seq 100); do
        [[ "$(run_arguments)" == *"|"* ]] && break
        sleep 0.1
    done
    sleep 0.5
    check_eq "powercfg runs under $version" "-list|/query" "$(run_arguments)"
    check_eq "schemes under $version" "$(sed '1,/^---/d' "$FIXTURES/xp-list.txt" | tr -d '\r')" \
        "$(wine "$READ_COMBO_BOX" Settings | tr -d '\r*')"
    xdotool mousemove 92 $((top + 387)) click 1 # the Exit button
    for _ in $(seq 100); do
        started_copy_ended && break
        sleep 0.1
    done
    started_copy_ended || fail "Exit did not end the program ($version)"
    wait "$ORVALIS_PID" && code=0 || code=$?
    check_eq "exit code under $version" 0 "$code"
    stop_wine
done
echo "ok: the XP style of powercfg under Windows XP and its 64-bit edition"
