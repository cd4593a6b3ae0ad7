#!/bin/bash
# Twenty copies started at the same moment: one toolbar, the nineteen others end
# with exit code 0, and the settings folder and file are left whole. How long the
# slowest took is printed; the check allows for a loaded machine, where twenty
# Wine processes take seconds just to start, and fails only on a copy that hangs.
source "$(dirname "$0")/lib.sh"
write_settings 70 1 0 # auto-hide off: the one toolbar stays on screen to be counted
before=$(sha1sum <"$SETTINGS_FILE")
results=$(mktemp -d)
trap 'rm -rf "$results"; stop_wine' EXIT

wineserver -p # one server for all copies, so they race for the mutex, not for the server
wine cmd /c exit 0 >/dev/null 2>&1 # Wine's own start-up done before the race
start=$(date +%s.%N)
for copy in $(seq 20); do
    (
        wine "$EXE" >/dev/null 2>&1
        echo "$? $(date +%s.%N)" >"$results/$copy"
    ) &
done

for _ in $(seq 300); do
    [[ $(ls "$results" | wc -l) -ge 19 ]] && break
    sleep 0.1
done
toolbar=$(wait_toolbar)
check_eq "toolbars on screen" 1 "$(windows_sized 125 430 | wc -l)"
check_eq "copies that ended" 19 "$(ls "$results" | wc -l)"
check_eq "exit codes" "0" "$(cat "$results"/* | cut -d' ' -f1 | sort -u)"
slowest=$(cat "$results"/* | awk -v start="$start" '{t = $2 - start; if (t > m) m = t} END {printf "%.1f", m}')
echo "slowest of the nineteen ended after $slowest s"
awk -v t="$slowest" 'BEGIN {exit !(t < 30)}' || fail "a copy took $slowest s to end"
check_eq "settings file intact" "$before" "$(sha1sum <"$SETTINGS_FILE")"
check_eq "files in the settings folder" "power.ini" "$(ls "$SETTINGS_FOLDER")"
check_eq "opacity of the one toolbar (alpha 178)" "$(expected_opacity 178)" "$(opacity_of "$toolbar")"
