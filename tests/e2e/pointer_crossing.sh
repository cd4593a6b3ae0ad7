#!/bin/bash
# The pointer moved in one jump from the settings window onto a toolbar button,
# and back: Wine reports the old window's leave after the new one's first move,
# and both windows must stay while the pointer rests on either. Off both, the
# countdown still hides them.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/toolbar_lib.sh"
rm -rf "$SETTINGS_FOLDER" # the defaults: Auto Hide on
use_virtual_desktop
top=$(((DESKTOP_HEIGHT - 430) / 2))
away_x=1100 away_y=700 # beside and below both windows
xdotool mousemove $away_x $away_y

start_orvalis
toolbar=$(wait_toolbar)
move_pointer 0 $((top + 200)) # the edge brings it back, whether or not it has slid yet
wait_left "$toolbar" 0 10
xdotool mousemove 92 $((top + 317)) click 1 # the Settings button
settings=$(wait_settings_window shown)
[[ -n "$settings" ]] || fail "the Settings button showed no settings window"

rest_and_check() { # what
    sleep 6 # twice the countdown
    check_eq "$1: the toolbar stays" 0 "$(toolbar_left "$toolbar")"
    check_eq "$1: the settings window stays" "$settings" "$(settings_window)"
}
move_pointer $((125 + 300)) $((top + 300)) # the Forced Actions page
rest_and_check "over the settings window"
xdotool mousemove 32 $((top + 317)) # straight onto the Mute button
rest_and_check "from the settings window onto a toolbar button"
xdotool mousemove $((125 + 300)) $((top + 300)) # straight back
rest_and_check "from the toolbar onto the settings window"

xdotool mousemove $away_x $away_y
wait_settings_window hidden >/dev/null
check_eq "off both windows: the settings window hidden" "" "$(settings_window)"
wait_left "$toolbar" -140 10
echo "ok: off both windows, the toolbar slid away"
