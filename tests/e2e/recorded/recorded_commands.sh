#!/bin/bash
# Each power command from its button and from its tray menu item, with the
# force and wake-up options off and on, as the system actions it ends in; and a
# double click, which runs its command once.
here=$(dirname "$0")
source "$here/../lib.sh"
source "$here/../toolbar_lib.sh"
source "$here/recorded_lib.sh"
use_virtual_desktop
top=$(((DESKTOP_HEIGHT - 430) / 2))
help_line=$(grep -o 'HelpPageAddress\[\] = L"[^"]*"' "$here/../../../src/app/PowerCommands.h" |
    sed 's/.*L"\(.*\)"/OpenHelpPage \1/')

run_commands() { # what: click each of the grid indices given after it
    local what=$1
    shift
    : >"$ACTION_LOG"
    start_orvalis
    wait_toolbar >/dev/null
    for index in "$@"; do
        if [[ $what == buttons ]]; then
            read -r x y <<<"$(button_centre "$index" "$top")"
            xdotool mousemove "$x" "$y" click 1
        else
            choose_menu_item "$index"
        fi
        # Longer than the double-click time, 500 ms: two presses of one button
        # within it are a double click, which runs its command once.
        sleep 0.6
    done
}

# Wine's power-profile library refuses stand-by, so Stand By's button and item
# are disabled there; hibernation is allowed.

# Options off, from the buttons: nothing forced, no wake-up timer.
write_command_settings 00 00 00 00 00 00 00
run_commands buttons 2 3 4 5 6 7 8 8 10 0 1
expected="LockWorkStation
ExitWindowsEx 0 0
ScreenSaver
MonitorOff
ExitWindowsEx 2 0
ExitWindowsEx 1 0
VolumeMuteKey
VolumeMuteKey
$help_line
SetSystemPowerState 0 0"
check_eq "actions of the buttons, options off" "$expected" "$(logged_lines 10)"
stop_wine

# Options on, from the tray menu: everything forced, both wake-ups on with
# 01:30. The wake-up is armed before the hibernation begins.
write_command_settings 01 01 01 01 01 01 01
run_commands menu 1 3 6 7 2 4 5 8 10
expected="WakeTimerArmed 5400
SetSystemPowerState 0 1
ExitWindowsEx 4 0
ExitWindowsEx 6 0
ExitWindowsEx 5 0
LockWorkStation
ScreenSaver
MonitorOff
VolumeMuteKey
$help_line"
check_eq "actions of the tray menu, options on" "$expected" "$(logged_lines 10)"
stop_wine

# A double click is one click and a press: Mute's key goes down once, and the
# Screensaver click after it shows that nothing more was coming.
write_command_settings 00 00 00 00 00 00 00
: >"$ACTION_LOG"
start_orvalis
wait_toolbar >/dev/null
read -r x y <<<"$(button_centre 8 "$top")"
xdotool mousemove "$x" "$y" click --repeat 2 --delay 80 1
sleep 1
read -r x y <<<"$(button_centre 4 "$top")"
xdotool mousemove "$x" "$y" click 1
check_eq "actions of a double click on Mute, then Screensaver" "VolumeMuteKey
ScreenSaver" "$(logged_lines 2)"
