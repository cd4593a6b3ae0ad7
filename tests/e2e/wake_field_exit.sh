#!/bin/bash
# A wake-up field left with an empty digit position holds up nothing outside the
# settings window: Exit, clicked on the toolbar while the field has the focus,
# ends the program at once, with no message, and the field is stored as it
# stands (the empty position read as a blank). Within the window, a page is not
# turned away from it. Under a Finnish locale the fields show its time
# separator, ".".
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/toolbar_lib.sh"
READ_EDIT_TEXTS=$2
rm -rf "$SETTINGS_FOLDER"
mkdir -p "$SETTINGS_FOLDER"
# The defaults with Auto Hide off, so that the toolbar stays while the test works.
printf '\x00\x00\x00\x00\x00\x01\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x5a\x01\x01' \
    >"$SETTINGS_FILE"
# The power-profile library's stand-in allows stand-by, so its field is enabled.
work=$(mktemp -d)
printf 'allow suspend\nallow hibernate\n' >"$work/power-data.txt"
export ORVALIS_POWRPROF_DATA
ORVALIS_POWRPROF_DATA=$(winepath -w "$work/power-data.txt")

use_virtual_desktop
trap 'rm -rf "$work"; leave_virtual_desktop; stop_wine' EXIT
top=$(((DESKTOP_HEIGHT - 430) / 2))
xdotool mousemove 600 300

# Wine takes the locale from LC_ALL, which need not be generated (bash warns that it is not).
LC_ALL=fi_FI.UTF-8 WINEDLLOVERRIDES=powrprof=n,b start_orvalis 2>/dev/null
toolbar=$(wait_toolbar)
xdotool mousemove 92 $((top + 317)) click 1 # the Settings button
[[ -n "$(wait_settings_window shown)" ]] || fail "the Settings button showed no settings window"
# The opacity field's page is not shown yet, so only the wake-up fields exist.
check_eq "the wake-up fields" "$(printf '00.00\n00.00')" \
    "$(wine "$READ_EDIT_TEXTS" Settings 2>/dev/null | tr -d '\r')"

xdotool mousemove $((125 + 413 + 10)) $((top + 64 + 51 + 11)) click 1 # the Stand By field
sleep 0.3
xdotool key Home
xdotool type --delay 50 0130
xdotool key Home Delete # the first hour digit emptied
sleep 0.3
field() {
    wine "$READ_EDIT_TEXTS" Settings 2>/dev/null | head -1 | tr -d '\r'
}
check_eq "the Stand By field" "_1.30" "$(field)"

# The Other Options tab is refused while the field is so: the message, then the
# field still on view with the focus, so that what is typed next lands there.
xdotool mousemove $((125 + 290)) $((top + 49)) click 1
box=$(wait_message_box)
xdotool key Return
for _ in $(seq 50); do
    [[ -z "$(xdotool search --onlyvisible --name '^Orvalis$' 2>/dev/null | grep -x "$box")" ]] && break
    sleep 0.1
done
sleep 0.3
xdotool type --delay 50 2
sleep 0.3
check_eq "typed into the field on view" "21.30" "$(field)"
xdotool key Home Delete
sleep 0.3
check_eq "the Stand By field again" "_1.30" "$(field)"

started=$SECONDS
xdotool mousemove 92 $((top + 387)) click 1 # the Exit button
ended=""
for _ in $(seq 100); do
    if started_copy_ended; then
        ended=yes
        break
    fi
    sleep 0.1
done
[[ -n $ended ]] || fail "Exit did not end the program: $(absence_report)"
wait "$ORVALIS_PID" && status=0 || status=$?
check_eq "exit code" 0 "$status"
echo "ok: the program ended $((SECONDS - started)) s after the click, with no message"
# 1 hour 30 minutes: 5400 s, little-endian.
check_eq "the Stand By delay stored" "18150000" "$(od -An -tx1 -j8 -N4 "$SETTINGS_FILE" | tr -d ' ')"
