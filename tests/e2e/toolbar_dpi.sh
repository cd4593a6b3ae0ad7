#!/bin/bash
# At 150 % (144 DPI from the first start in the prefix): the toolbar, its
# Settings button, its edge band, its slide and the settings window all at one
# and a half times their size.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/toolbar_lib.sh"
rm -rf "$SETTINGS_FOLDER"
use_dpi 144
use_virtual_desktop
trap 'leave_virtual_desktop; forget_dpi; stop_wine' EXIT
TOOLBAR_WIDTH=188
TOOLBAR_HEIGHT=645
SETTINGS_SIZE=857x645
top=$(((DESKTOP_HEIGHT - 645) / 2))
xdotool mousemove 600 300

start_orvalis
toolbar=$(wait_toolbar)
echo "ok: a toolbar of 188 x 645"
check_eq "docked at the left, centred" "0,$top" "$(window_position "$toolbar")"
wait_left "$toolbar" -211 10
echo "ok: slid off to 188 + 23 pixels beyond the edge"

# The band reaches the toolbar's bottom row at this scale, 215 rows below
# where it would end at 96 DPI.
move_pointer 0 $((top + 650))
sleep 0.5
check_eq "no reveal below the band" -211 "$(toolbar_left "$toolbar")"
move_pointer 0 $((top + 640))
wait_left "$toolbar" 0 10
echo "ok: the band's low rows bring it back"

# The Settings button is 83 pixels wide at (98, 435): its centre opens the window.
xdotool mousemove 139 $((top + 476)) click 1
settings=$(wait_settings_window shown)
[[ -n "$settings" ]] || fail "the Settings button showed no 857 x 645 settings window"
check_eq "settings window beside the toolbar" "188,$top" "$(window_position "$settings")"
