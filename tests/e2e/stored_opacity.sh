#!/bin/bash
# The opacity stored in the settings file reaches the toolbar window.
source "$(dirname "$0")/lib.sh"

# percent, opacity switch, expected property ("" for none)
while read -r percent enabled expected; do
    write_settings "$percent" "$enabled"
    start_orvalis
    toolbar=$(wait_toolbar)
    if [[ $expected == none ]]; then
        check_eq "opacity for $percent % switched off" "" "$(opacity_of "$toolbar")"
    else
        check_eq "opacity for $percent %" "$(expected_opacity "$expected")" "$(opacity_of "$toolbar")"
    fi
    stop_wine
done <<'CASES'
50 1 127
0 1 2
50 0 none
100 1 none
CASES
