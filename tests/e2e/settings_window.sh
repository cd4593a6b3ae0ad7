#!/bin/bash
# The settings window on the real program, inside a Wine virtual desktop where
# keys reach it: open it from the toolbar, switch pages, toggle switches by
# picture and by caption, type the opacity and a wake-up time, hide it, then
# read the settings file byte by byte and both windows' opacity.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/toolbar_lib.sh"
rm -rf "$SETTINGS_FOLDER"
mkdir -p "$SETTINGS_FOLDER"
# The defaults with Auto Hide off, so that the toolbar stays while the test works.
printf '\x00\x00\x00\x00\x00\x01\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x5a\x01\x01' \
    >"$SETTINGS_FILE"
use_virtual_desktop
top=$(((DESKTOP_HEIGHT - 430) / 2))
xdotool mousemove 600 300

start_orvalis
toolbar=$(wait_toolbar)
xdotool mousemove 92 $((top + 317)) click 1 # the Settings button
settings=$(wait_settings_window shown)
[[ -n "$settings" ]] || fail "the Settings button showed no settings window"
check_eq "beside the toolbar" "125,$top" "$(window_position "$settings")"

click() { # x y, in the settings window's client pixels
    xdotool mousemove $((125 + $1)) $((top + $2)) click "${3:-1}"
    sleep 0.3
}
page=64
click 290 49                              # the Other Options tab
click $((190 + 11)) $((page + 218 + 11)) 3 # Show Hints by its picture, right button
click $((316 + 40)) $((page + 53 + 11))    # the opacity field
xdotool key End BackSpace BackSpace BackSpace
xdotool type --delay 50 50
click 118 49                              # the Forced Actions tab
click 270 $((page + 163 + 10))            # Log Off by its caption
click $((220 + 11)) $((page + 216 + 11))  # Restart by its picture
click $((413 + 10)) $((page + 51 + 11))   # the Stand By wake-up field
xdotool key Home
xdotool type --delay 50 0130
xdotool key Tab # leaves the field: complete, so no message
sleep 0.3

xdotool mousemove 92 $((top + 317)) click 1 # the Settings button again hides it
wait_settings_window hidden >/dev/null
sleep 0.5 # the file is written on the way to hidden
check_eq "hidden" "" "$(settings_window)"

# Force Log Off and Restart on, Show Hints off, Stand By wake-up 5400 s, 50 %.
# With a stand-by that Wine refuses the field stays disabled and keeps 0.
delay='\x18\x15\x00\x00'
if [[ "$(od -An -tx1 -j8 -N4 "$SETTINGS_FILE" | tr -d ' ')" == 00000000 ]]; then
    delay='\x00\x00\x00\x00'
    echo "note: the Stand By wake-up field is disabled here"
fi
expected=$(printf '\x00\x00\x01\x01\x00\x01\x00\x00'"$delay"'\x00\x00\x00\x00\x00\x00\x32\x01\x01' |
    od -An -tx1)
check_eq "settings file" "$expected" "$(od -An -tx1 "$SETTINGS_FILE")"
check_eq "toolbar opacity" "$(expected_opacity 127)" "$(opacity_of "$toolbar")"
check_eq "settings window opacity" "$(expected_opacity 127)" "$(opacity_of "$settings")"
echo "ok: the settings window stored and applied its options"
