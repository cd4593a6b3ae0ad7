#!/bin/bash
# The session ends with the settings window open: wineboot --end-session sends
# WM_QUERYENDSESSION and WM_ENDSESSION, then ends the program. The switch turned
# in the open window is in the settings file afterwards.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/toolbar_lib.sh"
rm -rf "$SETTINGS_FOLDER"
write_settings 90 1 0 # Auto Hide off, so that the toolbar stays while the test works
show_hints() {
    od -An -tx1 -j7 -N1 "$SETTINGS_FILE" | tr -d ' '
}
use_virtual_desktop
xdotool mousemove 600 300

start_orvalis
toolbar=$(wait_toolbar)
top=$(window_position "$toolbar" | cut -d, -f2)
xdotool mousemove 92 $((top + 317)) click 1 # the Settings button
[[ -n "$(wait_settings_window shown)" ]] || fail "the Settings button showed no settings window"
xdotool mousemove $((125 + 290)) $((top + 49)) click 1 # the Other Options tab
sleep 0.3
xdotool mousemove $((125 + 190 + 11)) $((top + 64 + 218 + 11)) click 1 # Show Hints
sleep 0.3
check_eq "Show Hints in the file while the window is open" 01 "$(show_hints)"

timeout 60 wineboot --end-session
for _ in $(seq 300); do
    started_copy_ended && break
    sleep 0.1
done
started_copy_ended || fail "Orvalis.exe still runs after the end of the session"
check_eq "Show Hints stored at the end of the session" 00 "$(show_hints)"
