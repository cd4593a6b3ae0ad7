#!/bin/bash
# Inside a Wine virtual desktop, where the pointer hook sees the screen edges and
# keys reach the program: the slide once the countdown runs out, edge reveals at
# both edges and the move between them, the hot key, the tray icon's click and
# menu, the settings window beside the toolbar, and Exit from the menu.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/toolbar_lib.sh"
rm -rf "$SETTINGS_FOLDER"
use_virtual_desktop
enable_hot_key_keys
W=$DESKTOP_WIDTH
top=$(((DESKTOP_HEIGHT - 430) / 2))
xdotool mousemove 600 300

start_orvalis
toolbar=$(wait_toolbar)
# Not when: the countdown starts before the toolbar shows, loses the ticks that
# fall while the program's thread is busy, and a loaded machine sees the toolbar
# late. Its timing is the unit tests' (virtual clock); here, where it ends.
wait_left "$toolbar" -140 30
echo "ok: slid off the left edge to -140"

move_pointer 0 $((top + 200))
wait_left "$toolbar" 0 10
echo "ok: the left edge brings it back"
move_pointer $((W - 2)) $((top + 429))
wait_left "$toolbar" $((W - 125)) 10
echo "ok: the right edge moves it there"
xdotool mousemove 600 300
wait_left "$toolbar" $((W + 15)) 10
echo "ok: slid off the right edge"
move_pointer $((W - 2)) $((top - 5)) # above the toolbar's rows
sleep 0.5
check_eq "no reveal above the band" $((W + 15)) "$(toolbar_left "$toolbar")"
xdotool key ctrl+alt+F5
wait_left "$toolbar" $((W - 125)) 10
echo "ok: the hot key brings it back at its edge"
xdotool mousemove 600 300
wait_left "$toolbar" $((W + 15)) 10

# The tray icon sits at the right end of the desktop's taskbar.
tray_x=$((W - 10))
tray_y=$((DESKTOP_HEIGHT - 10))
xdotool mousemove $tray_x $tray_y click 1
wait_left "$toolbar" $((W - 125)) 10
echo "ok: a tray click brings it back"

# The tray menu's Settings item.
choose_menu_item 9
settings=$(wait_settings_window shown)
[[ -n "$settings" ]] || fail "the Settings item showed no 571 x 430 settings window"
check_eq "settings window beside the toolbar" "$((W - 125 - 571)),$top" "$(window_position "$settings")"

xdotool mousemove $((W - 125 + 92)) $((top + 317)) click 1 # the Settings button
wait_settings_window hidden >/dev/null
check_eq "the Settings button hides it" "" "$(settings_window)"

choose_menu_item 11 # Exit
for _ in $(seq 100); do
    kill -0 "$ORVALIS_PID" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$ORVALIS_PID" 2>/dev/null && fail "Exit in the tray menu did not end the program"
wait "$ORVALIS_PID" && code=0 || code=$?
check_eq "exit code after the Exit item" 0 "$code"
