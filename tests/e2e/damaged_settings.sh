#!/bin/bash
# A settings file of the wrong size, full of noise: the toolbar comes up with the
# defaults, and the file is left as it was.
source "$(dirname "$0")/lib.sh"
mkdir -p "$SETTINGS_FOLDER"
head -c 13 /dev/urandom >"$SETTINGS_FILE"
before=$(sha1sum <"$SETTINGS_FILE")

start_orvalis
toolbar=$(wait_toolbar)
check_eq "toolbar position" "0,$((($(screen_height) - 430) / 2))" "$(window_position "$toolbar")"
check_eq "default opacity (alpha 229)" "$(expected_opacity 229)" "$(opacity_of "$toolbar")"
check_eq "settings file untouched" "$before" "$(sha1sum <"$SETTINGS_FILE")"
