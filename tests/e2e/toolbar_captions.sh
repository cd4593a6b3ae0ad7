#!/bin/bash
# The caption under the button the pointer is over, shown and hidden again,
# and the Exit button ending the program.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/toolbar_lib.sh"
rm -rf "$SETTINGS_FOLDER"
xdotool mousemove 600 600

start_orvalis
toolbar=$(wait_toolbar)
top=$((($(screen_height) - 430) / 2))
check_eq "toolbar docked left" 0 "$(toolbar_left "$toolbar")"

# Hibernate's caption lies at (60, 60) in the toolbar, 65 x 15.
check_eq "no caption at start" 0 "$(caption_pixels 60 $((top + 60)) 65 15)"
move_pointer 90 $((top + 30))
shown=$(caption_pixels 60 $((top + 60)) 65 15)
((shown > 20)) || fail "no caption under Hibernate ($shown caption-coloured pixels)"
echo "ok: caption under the button the pointer is over ($shown pixels)"
move_pointer 60 $((top + 70)) # the toolbar's own surface, between the buttons
check_eq "caption gone when the pointer leaves the button" 0 "$(caption_pixels 60 $((top + 60)) 65 15)"

xdotool mousemove 92 $((top + 387)) click 1 # Exit
for _ in $(seq 100); do
    kill -0 "$ORVALIS_PID" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$ORVALIS_PID" 2>/dev/null && fail "Exit did not end the program"
wait "$ORVALIS_PID" && code=0 || code=$?
check_eq "exit code after the Exit button" 0 "$code"
