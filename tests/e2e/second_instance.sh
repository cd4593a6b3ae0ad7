#!/bin/bash
# A second start ends at once with exit code 0 and leaves one toolbar.
source "$(dirname "$0")/lib.sh"
rm -rf "$SETTINGS_FOLDER"

start_orvalis
wait_toolbar >/dev/null
set +e
timeout 30 wine "$EXE" >/dev/null 2>&1
code=$?
set -e
check_eq "exit code of the second copy" 0 "$code"
sleep 1
check_eq "toolbars on screen" 1 "$(windows_sized 125 430 | wc -l)"
kill -0 "$ORVALIS_PID" 2>/dev/null || fail "the first copy ended"
echo "ok: the first copy still runs"
