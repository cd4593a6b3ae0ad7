#!/bin/bash
# One timed run: start a program under Wine and return once its window named
# $2 is mapped; then end it, outside the time that matters as little as possible.
set -euo pipefail
wine "$1" >/dev/null 2>&1 &
program=$!
until xdotool search --onlyvisible --name "^$2\$" >/dev/null 2>&1; do
    sleep 0.005
done
kill "$program"
wait "$program" 2>/dev/null || true
