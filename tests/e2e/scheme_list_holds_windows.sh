#!/bin/bash
# With Auto Hide on, an open scheme list holds both windows however long the
# pointer rests outside them; once it closes, the settings window hides and the
# toolbar slides away once, to its one slid-away place.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/toolbar_lib.sh"
FIXTURES="$(dirname "$0")/../unit/fixtures/plans"
rm -rf "$SETTINGS_FOLDER"
write_settings 90 1 1

answers=$(mktemp -d)
cp "$FIXTURES/vista-list.txt" "$answers/-list.txt"
cp "$FIXTURES/vista-query.txt" "$answers/_query 381b4222-f694-41f0-9685-ff5bb260df2e.txt"
export ORVALIS_POWERCFG_DIR ORVALIS_POWERCFG_LOG
ORVALIS_POWERCFG_DIR=$(winepath -w "$answers")
ORVALIS_POWERCFG_LOG=$(winepath -w "$answers/runs.txt")

use_virtual_desktop
trap 'rm -rf "$answers"; leave_virtual_desktop; stop_wine' EXIT
top=$(((DESKTOP_HEIGHT - 430) / 2))
xdotool mousemove 600 300

start_orvalis
toolbar=$(wait_toolbar)
move_pointer 92 $((top + 317)) # over the Settings button: the countdown holds
xdotool click 1
settings=$(wait_settings_window shown)
[[ -n "$settings" ]] || fail "the Settings button showed no settings window"
xdotool mousemove $((125 + 460)) $((top + 49)) click 1 # the Active Plan tab
sleep 0.3
xdotool key Tab alt+Down # the scheme list, opened
move_pointer 900 700     # away from both windows
sleep 4.5
check_eq "toolbar held while the list is open" 0 "$(toolbar_left "$toolbar")"
[[ -n "$(settings_window)" ]] || fail "the settings window hid under the open list"
echo "ok: the open list holds both windows"

xdotool key Escape # the list closes; the countdown runs from full
[[ -z "$(wait_settings_window hidden)" ]] || fail "the settings window stayed after the list closed"
wait_left "$toolbar" -140 10
sleep 4
check_eq "one slide, to the slid-away place" -140 "$(toolbar_left "$toolbar")"
echo "ok: the settings window hid and the toolbar slid away once"
