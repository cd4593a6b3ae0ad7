#!/bin/bash
# Stand By where the power-profile library refuses stand-by: on a machine that
# sleeps in Modern Standby the button is enabled and turns the display off
# instead; on any other it is disabled.
here=$(dirname "$0")
source "$here/../lib.sh"
source "$here/../toolbar_lib.sh"
source "$here/recorded_lib.sh"
use_virtual_desktop
top=$(((DESKTOP_HEIGHT - 430) / 2))

# Stand By, then Lock Workstation, whose line shows that the click before it
# was taken.
press_stand_by_then_lock() {
    : >"$ACTION_LOG"
    start_orvalis
    wait_toolbar >/dev/null
    for index in 0 2; do
        read -r x y <<<"$(button_centre "$index" "$top")"
        xdotool mousemove "$x" "$y" click 1
        sleep 0.5
    done
}

write_command_settings 00 00 00 00 00 00 00

use_power_data "aoac 1"
press_stand_by_then_lock
check_eq "Stand By in Modern Standby" $'MonitorOff\nLockWorkStation' "$(logged_lines 2)"
stop_wine

use_power_data "aoac 0"
press_stand_by_then_lock
check_eq "Stand By refused" "LockWorkStation" "$(logged_lines 1)"
