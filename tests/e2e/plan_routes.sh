#!/bin/bash
# The Active Plan page's two routes on the real program. With the stand-in for
# the power-profile library loaded, the page shows its schemes and values, a
# pick of another scheme switches through it, and powercfg never runs. With
# Wine's own library, whose scheme calls fail, the same values come through
# powercfg and paint the same pixels.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/toolbar_lib.sh"
READ_COMBO_BOX=$2
FIXTURES="$(dirname "$0")/../unit/fixtures/plans"
rm -rf "$SETTINGS_FOLDER"
write_settings 90 1 0 # Auto Hide off, so that the toolbar stays while the test works

balanced=381b4222-f694-41f0-9685-ff5bb260df2e
saver=a1841308-3541-4fab-bc81-f71556f20b4a
work=$(mktemp -d)
# powercfg's answers: three schemes, Balanced active; every query answered alike.
cp "$FIXTURES/vista-list.txt" "$work/-list.txt"
for guid in 8c5e7fda-e8bf-4a96-9a85-a6e23a8c635c $balanced $saver; do
    cp "$FIXTURES/vista-query.txt" "$work/_query $guid.txt"
done
# The library's answers: names of its own, Balanced with powercfg's values
# above, Power saver with others. The page's seven settings, AC then DC.
value_lines() { # scheme display disk sleep hibernate minimum maximum brightness (each "AC DC")
    local scheme=$1 setting
    shift
    for setting in 3c0bc021-c8a8-4e07-a973-6b14cbcb2b7e 6738e2c4-e8a5-4a42-b16a-e040e769756e \
        29f6c1db-86da-48c5-9fdb-f2b67b1f44da 9d7815a6-7ee4-497e-8888-515a05f02364 \
        893dee8e-2bef-41e0-89c6-b55d0929964c bc5038f7-23e0-4960-96da-33abaf5935ec \
        aded5e82-b909-4619-9949-f5d71dac0bcb; do
        echo "value $scheme $setting $1"
        shift
    done
}
{
    echo "scheme 8c5e7fda-e8bf-4a96-9a85-a6e23a8c635c Speed"
    echo "scheme $balanced Everyday"
    echo "scheme $saver Frugal"
    echo "active $balanced"
    value_lines $balanced "600 300" "1200 600" "1800 900" "0 21600" "5 5" "100 75" "100 40"
    value_lines $saver "60 60" "0 0" "7200 120" "3600 3600" "0 0" "50 20" "30 10"
} >"$work/power-data.txt"
powercfg_runs="$work/powercfg-runs.txt"
switches="$work/switches.txt"
export ORVALIS_POWERCFG_DIR ORVALIS_POWERCFG_LOG ORVALIS_POWRPROF_DATA ORVALIS_POWRPROF_LOG
ORVALIS_POWERCFG_DIR=$(winepath -w "$work")
ORVALIS_POWERCFG_LOG=$(winepath -w "$powercfg_runs")
ORVALIS_POWRPROF_DATA=$(winepath -w "$work/power-data.txt")
ORVALIS_POWRPROF_LOG=$(winepath -w "$switches")

use_virtual_desktop
trap 'rm -rf "$work"; leave_virtual_desktop; stop_wine' EXIT
top=$(((DESKTOP_HEIGHT - 430) / 2))

# The arguments of each powercfg run, one run a line.
powercfg_arguments() {
    [[ -f "$powercfg_runs" ]] || return 0
    while IFS= read -r line; do
        tr '\t' '\n' <<<"$line" | sed -n 's/^arg=//p' | paste -sd ' '
    done <"$powercfg_runs" | paste -sd '|'
}
# A digest of the page's value column as painted.
value_column() {
    import -window root -crop "157x240+$((125 + 304))+$((top + 144))" +repage txt:- 2>/dev/null |
        tail -n +2 | md5sum | cut -d' ' -f1
}
# Waits until the value column has changed from `before` and then held still
# for a second: the page shows its last values at once and fresh ones after.
wait_values() { # before
    local now last="" still=0
    for _ in $(seq 50); do
        now=$(value_column)
        if [[ $now != "$1" && $now == "$last" ]]; then
            ((++still < 4)) || break
        else
            still=0
        fi
        last=$now
        sleep 0.25
    done
    ((still == 4)) || fail "the value column did not settle on new values"
    echo "$now"
}
open_active_plan_page() { # [powercfg run to wait for]
    xdotool mousemove 600 300
    wait_toolbar >/dev/null
    xdotool mousemove 92 $((top + 317)) click 1 # the Settings button
    [[ -n "$(wait_settings_window shown)" ]] || fail "the settings window was not shown"
    sleep 0.3
    local before
    before=$(value_column) # the Forced Actions page
    xdotool mousemove $((125 + 460)) $((top + 49)) click 1 # the Active Plan tab
    for _ in $(seq 100); do # a route through powercfg has its query run first
        [[ -z ${1:-} || "$(powercfg_arguments)" == *"$1"* ]] && break
        sleep 0.1
    done
    wait_values "$before"
}

# Through the library.
WINEDLLOVERRIDES=powrprof=n,b start_orvalis
everyday=$(open_active_plan_page)
check_eq "schemes through the library" $'Speed\n*Everyday\nFrugal' \
    "$(wine "$READ_COMBO_BOX" Settings | tr -d '\r')"
xdotool key Tab Down # the scheme list, then the next scheme
frugal=$(wait_values "$everyday")
echo "ok: the picked scheme's values are painted"
xdotool mousemove 92 $((top + 317)) click 1 # the Settings button hides the window
[[ -z "$(wait_settings_window hidden)" ]] || fail "the settings window was not hidden"
for _ in $(seq 50); do
    [[ -s "$switches" ]] && break
    sleep 0.1
done
check_eq "switches through the library" "PowerSetActiveScheme $saver" "$(cat "$switches" 2>/dev/null)"
check_eq "powercfg runs with the library" "" "$(powercfg_arguments)"
stop_wine

# Through powercfg, with Wine's own library.
start_orvalis
through_powercfg=$(open_active_plan_page /query)
check_eq "schemes through powercfg" $'High performance\n*Balanced\nPower saver' \
    "$(wine "$READ_COMBO_BOX" Settings | tr -d '\r')"
check_eq "powercfg runs" "-list|/query $balanced" "$(powercfg_arguments)"
check_eq "the same values painted by both routes" "$everyday" "$through_powercfg"
[[ $frugal != "$everyday" ]] || fail "another scheme's values painted the same"
