#!/bin/bash
# A screen reader in another process reads the toolbar's twelve buttons and
# presses Lock Station; then the keyboard alone does it: Enter on the tray
# icon, arrows and Enter.
here=$(dirname "$0")
READER=$2
SELECT_TRAY_ICON=$3
source "$here/../lib.sh"
source "$here/../toolbar_lib.sh"
source "$here/recorded_lib.sh"
use_virtual_desktop

write_command_settings 00 00 00 00 00 00 00
: >"$ACTION_LOG"
start_orvalis
wait_toolbar >/dev/null

# Role 43 is a push button; Wine refuses stand-by, so Stand By is unavailable (0x1).
listed=$(wine "$READER" Orvalis | tr -d '\r' | cut -d' ' -f2- | sed 's/ 0x[0-9a-f]* / /')
expected="43 Stand By
43 Hibernate
43 Lock Station
43 Log Off
43 Screensaver
43 Monitor Off
43 Restart
43 Shut Down
43 Mute
43 Settings
43 Help Page
43 Exit"
check_eq "the buttons a screen reader reads" "$expected" "$listed"
stand_by_state=$(wine "$READER" Orvalis | tr -d '\r' | head -1 | cut -d' ' -f3)
check_eq "Stand By unavailable" "1" "$((stand_by_state & 1))"
echo "ok: another process reads the twelve buttons' names and roles"

wine "$READER" Orvalis press 3 >/dev/null || fail "the default action was refused"
check_eq "Lock Station pressed by a screen reader" "LockWorkStation" "$(logged_lines 1)"
echo "ok: a screen reader's default action runs the command"

# Enter on the tray icon: the focus lands on Hibernate, the first enabled
# button: down to Log Off, left to Lock Station.
wine "$SELECT_TRAY_ICON" || fail "no tray icon to select"
sleep 0.5
xdotool key Down
sleep 0.2
xdotool key Left
sleep 0.2
xdotool key Return
check_eq "Lock Station from the keyboard" "LockWorkStation
LockWorkStation" "$(logged_lines 2)"
echo "ok: Enter on the tray icon, arrows and Enter run a command"
