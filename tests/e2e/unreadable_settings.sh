#!/bin/bash
# A settings file that cannot be opened for reading and writing: an error box
# titled "Orvalis", then the toolbar at its design position with its design opacity.
source "$(dirname "$0")/lib.sh"

expect_error_box_then_design_position() { # what made the file unopenable
    start_orvalis
    local box toolbar
    box=$(wait_message_box)
    echo "ok: $1: an error box titled Orvalis appeared"
    xdotool windowactivate --sync "$box" key Return 2>/dev/null || xdotool key --window "$box" Return
    toolbar=$(wait_toolbar)
    check_eq "$1: toolbar position" "269,114" "$(window_position "$toolbar")"
    check_eq "$1: design opacity (alpha 238)" "$(expected_opacity 238)" "$(opacity_of "$toolbar")"
    stop_wine
}

# Another Windows program holds the file open without sharing it.
write_settings 50 1
log=$(mktemp)
wine "$HOLD_FILE_EXE" "$(winepath -w "$SETTINGS_FILE")" >"$log" 2>&1 &
for _ in $(seq 300); do
    grep -q held "$log" && break
    sleep 0.1
done
grep -q held "$log" || fail "the file could not be held: $(cat "$log")"
rm -f "$log"
expect_error_box_then_design_position "file held by another program"

# A file nobody may write: root ignores the read-only mode bits, but not the
# immutable attribute, which Wine reports as access denied.
write_settings 50 1
if chattr +i "$SETTINGS_FILE" 2>/dev/null; then
    trap 'chattr -i "$SETTINGS_FILE" 2>/dev/null; stop_wine' EXIT
    expect_error_box_then_design_position "file that cannot be written"
    chattr -i "$SETTINGS_FILE"
else
    echo "note: this file system has no immutable attribute; the unwritable file case is not run"
fi
