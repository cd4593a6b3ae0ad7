#!/bin/bash
# A second start ends at once with exit code 0 and leaves the running copy as it
# was: its slid-away toolbar stays away, and there is one toolbar.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/toolbar_lib.sh"
rm -rf "$SETTINGS_FOLDER"
use_virtual_desktop
xdotool mousemove 600 300

start_orvalis
toolbar=$(wait_toolbar)
wait_left "$toolbar" -140 10
set +e
timeout 30 wine "$EXE" >/dev/null 2>&1
code=$?
set -e
check_eq "exit code of the second copy" 0 "$code"
sleep 2
check_eq "left of the running copy's toolbar" -140 "$(toolbar_left "$toolbar")"
echo "ok: the running copy's toolbar stayed away"
check_eq "toolbars on screen (the running one is away)" 0 "$(windows_sized 125 430 | wc -l)"
kill -0 "$ORVALIS_PID" 2>/dev/null || fail "the first copy ended"
echo "ok: the first copy still runs"
