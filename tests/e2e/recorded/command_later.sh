#!/bin/bash
# A power command run later: a right click on Lock Station, "In 15 minutes" from
# the menu it opens at the pointer, the tray icon's hint naming the command and
# its time, then the program's clock moved on by 15 minutes (the recording build
# reads a shift of its clock from a file the test writes): Lock Station runs
# once, and the hint is back to the program's name. A screen reader reads the
# pending command as the button's description. From the keyboard, Shift+F10
# and the menu key open the focused button's menu.
here=$(dirname "$0")
READ_TOOLTIP=$2
WAIT_POPUP_MENU=$3
SELECT_TRAY_ICON=$4
READER=$5
source "$here/../lib.sh"
source "$here/../toolbar_lib.sh"
source "$here/recorded_lib.sh"
use_virtual_desktop
top=$(((DESKTOP_HEIGHT - 430) / 2))

clock_shift=$(dirname "$ACTION_LOG")/clock-shift.txt
# UTC and US English, whose times read "10:35 AM".
export ORVALIS_CLOCK_SHIFT TZ=UTC LC_ALL=en_US.UTF-8
ORVALIS_CLOCK_SHIFT=$(winepath -w "$clock_shift")
set_clock() { # hh:mm:ss today, UTC
    echo $(($(date -u -d "$1" +%s) - $(date -u +%s))) >"$clock_shift"
}

# The items a pop-up menu drew, from Wine's menu channel.
drawn_menu_items() {
    sed -n 's/^.*:trace:menu:draw_menu_item {.*, Text=L"\(.*\)".*$/\1/p' "$WINE_OUTPUT" |
        sed 's/\\2026/…/'
}

# The hint the shell shows for the tray icon, with the pointer over it.
tray_hint() {
    xdotool mousemove $((DESKTOP_WIDTH - 30)) $((DESKTOP_HEIGHT / 2))
    sleep 0.3
    xdotool mousemove $((DESKTOP_WIDTH - 10)) $((DESKTOP_HEIGHT - 10))
    wine "$READ_TOOLTIP" | tr -d '\r'
}

write_command_settings 00 00 00 00 00 00 00
: >"$ACTION_LOG"
WINEDEBUG=$WINEDEBUG,+menu start_orvalis
wait_toolbar >/dev/null
check_eq "the tray hint with nothing pending" "Orvalis 1.1" "$(tray_hint)"

# Moments before the choice, so that 15 minutes on is 10:35 to the minute.
set_clock 10:20:02
read -r x y <<<"$(button_centre 2 "$top")"
xdotool mousemove "$x" "$y" click 3
wine "$WAIT_POPUP_MENU" shown || fail "no menu opened at the right click: $(absence_report)"
for _ in $(seq 50); do
    (($(drawn_menu_items | wc -l) >= 5)) && break
    sleep 0.1
done
check_eq "the menu's items" "In 15 minutes
In 30 minutes
In 1 hour
In 2 hours
At a time…" "$(drawn_menu_items | head -5)"
# The first item lies just below and to the right of the pointer.
xdotool mousemove $((x + 30)) $((y + 10)) click 1
wine "$WAIT_POPUP_MENU" gone || fail "the menu stayed open after the choice"
echo "ok: the right click opened the menu at the pointer, and In 15 minutes was chosen"

check_eq "the tray hint while Lock Station is pending" "Orvalis 1.1
Lock Station at 10:35 AM" "$(tray_hint)"
# A screen reader reads it after the button's name, as its description.
check_eq "what a screen reader reads of Lock Station" "Lock Station	Lock Station at 10:35 AM" \
    "$(wine "$READER" Orvalis | tr -d '\r' | sed -n 3p | cut -d' ' -f4-)"
sleep 2
check_eq "nothing runs before its time" "" "$(cat "$ACTION_LOG")"
echo "ok: the tray hint names the pending command and its time"

set_clock 10:35:00
check_eq "Lock Station at its time" "LockWorkStation" "$(logged_lines 1)"
sleep 3
check_eq "Lock Station once" "LockWorkStation" "$(cat "$ACTION_LOG")"
check_eq "the tray hint once it ran" "Orvalis 1.1" "$(tray_hint)"
echo "ok: Lock Station ran once at its time, and the hint is the program's name again"

# Enter on the tray icon puts the keyboard on the first enabled button.
wine "$SELECT_TRAY_ICON" || fail "no tray icon to select"
sleep 0.5
for key in shift+F10 Menu; do
    xdotool key "$key"
    wine "$WAIT_POPUP_MENU" shown || fail "$key opened no menu"
    xdotool key Escape
    wine "$WAIT_POPUP_MENU" gone || fail "Escape left the menu of $key open"
done
check_eq "nothing chosen from the keyboard's menus" "LockWorkStation" "$(cat "$ACTION_LOG")"
echo "ok: Shift+F10 and the menu key open the focused button's menu"
