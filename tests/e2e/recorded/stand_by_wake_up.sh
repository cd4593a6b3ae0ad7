#!/bin/bash
# Stand By with Wake Up on arms the wake-up timer. A person's resume, before
# the timer is due, stops it; an automatic resume, as of the timer itself,
# leaves it armed. A press after the transition's call returned is carried out,
# with a resume or without. The program's end cancels no wake-up.
here=$(dirname "$0")
source "$here/../lib.sh"
source "$here/../toolbar_lib.sh"
source "$here/recorded_lib.sh"
SEND_RESUME=$2
use_virtual_desktop
top=$(((DESKTOP_HEIGHT - 430) / 2))

press_stand_by() {
    sleep 0.6 # apart from the last press by more than the double-click time
    read -r x y <<<"$(button_centre 0 "$top")"
    xdotool mousemove "$x" "$y" click 1
}

use_power_data "allow suspend"
write_command_settings 01 00 00 00 00 00 00 # Wake Up from stand-by after 01:30
: >"$ACTION_LOG"
start_orvalis
wait_toolbar >/dev/null

press_stand_by
armed=$'WakeTimerArmed 5400\nSetSystemPowerState 1 0'
check_eq "a stand-by with its wake-up" "$armed" "$(logged_lines 2)"
wine "$SEND_RESUME" person
check_eq "a person's resume before the due time" "$armed"$'\nWakeTimerCancelled' \
    "$(logged_lines 3)"

# The stopped wake-up is armed again. The automatic resume leaves it armed, so
# the press after it finds one armed and arms none.
press_stand_by
logged_lines 5 >/dev/null
wine "$SEND_RESUME" automatic
press_stand_by
check_eq "an automatic resume" "$armed"$'\nWakeTimerCancelled\n'"$armed"$'\nSetSystemPowerState 1 0' \
    "$(logged_lines 6)"

# Exit with the stand-by's wake-up still armed: nothing more is logged.
press_exit() {
    sleep 0.6 # apart from the last press by more than the double-click time
    read -r x y <<<"$(button_centre 11 "$top")"
    xdotool mousemove "$x" "$y" click 1
    wait "$ORVALIS_PID" && code=0 || code=$?
    check_eq "the exit code" 0 "$code"
}
before=$(logged_lines 6)
press_exit
check_eq "the log after Exit" "$before" "$(cat "$ACTION_LOG")"

# Hibernate with its wake-up, then Exit: the log ends with the transition.
use_power_data "allow suspend" "allow hibernate"
write_command_settings 00 01 00 00 00 00 00 # Wake Up from hibernation after 01:30
: >"$ACTION_LOG"
start_orvalis
wait_toolbar >/dev/null
read -r x y <<<"$(button_centre 1 "$top")"
xdotool mousemove "$x" "$y" click 1
hibernated=$'WakeTimerArmed 5400\nSetSystemPowerState 0 0'
check_eq "a hibernation with its wake-up" "$hibernated" "$(logged_lines 2)"
press_exit
check_eq "the log after Exit" "$hibernated" "$(cat "$ACTION_LOG")"
