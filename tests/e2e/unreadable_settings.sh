#!/bin/bash
# A settings file that cannot be opened for reading and writing: an error box
# titled "Orvalis", then the toolbar at its design position.
source "$(dirname "$0")/lib.sh"
write_settings 50 1

wine "$HOLD_FILE_EXE" "$(winepath -w "$SETTINGS_FILE")" >/tmp/orvalis-hold.$$ 2>&1 &
for _ in $(seq 300); do
    grep -q held /tmp/orvalis-hold.$$ 2>/dev/null && break
    sleep 0.1
done
grep -q held /tmp/orvalis-hold.$$ || fail "the file could not be held: $(cat /tmp/orvalis-hold.$$)"
rm -f /tmp/orvalis-hold.$$

start_orvalis
box=$(wait_message_box)
echo "ok: an error box titled Orvalis appeared"
xdotool windowactivate --sync "$box" key Return 2>/dev/null || xdotool key --window "$box" Return
toolbar=$(wait_toolbar)
check_eq "toolbar position" "269,114" "$(window_position "$toolbar")"
check_eq "design opacity (alpha 238)" "$(expected_opacity 238)" "$(opacity_of "$toolbar")"
