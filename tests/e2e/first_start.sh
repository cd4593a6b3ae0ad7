#!/bin/bash
# First start for a user: no settings file, so the defaults apply.
source "$(dirname "$0")/lib.sh"
rm -rf "$SETTINGS_FOLDER"

start_orvalis
toolbar=$(wait_toolbar)
check_eq "toolbar size" 125x430 "$(window_size "$toolbar")"
check_eq "toolbar position" "0,$((($(screen_height) - 430) / 2))" "$(window_position "$toolbar")"
check_eq "opacity (alpha 229)" "$(expected_opacity 229)" "$(opacity_of "$toolbar")"
[[ -d "$SETTINGS_FOLDER" ]] || fail "the settings folder was not created"
echo "ok: settings folder exists"
[[ ! -e "$SETTINGS_FILE" ]] || fail "start-up wrote a settings file"
echo "ok: no settings file written"
