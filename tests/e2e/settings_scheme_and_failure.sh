#!/bin/bash
# The settings window's hide on the real program: a scheme chosen with the
# keyboard is made active by exactly one set-active run of powercfg, and a
# settings file that cannot be written gives the error box and nothing applied.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/toolbar_lib.sh"
FIXTURES="$(dirname "$0")/../unit/fixtures/plans"
READ_COMBO_BOX=$2
rm -rf "$SETTINGS_FOLDER"
mkdir -p "$SETTINGS_FOLDER"
# The defaults with Auto Hide off, so that the toolbar stays while the test works.
printf '\x00\x00\x00\x00\x00\x01\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x5a\x01\x01' \
    >"$SETTINGS_FILE"

# powercfg's answers: three schemes, Balanced active; every query answered alike.
answers=$(mktemp -d)
cp "$FIXTURES/vista-list.txt" "$answers/-list.txt"
for guid in 8c5e7fda-e8bf-4a96-9a85-a6e23a8c635c 381b4222-f694-41f0-9685-ff5bb260df2e \
    a1841308-3541-4fab-bc81-f71556f20b4a; do
    cp "$FIXTURES/vista-query.txt" "$answers/_query $guid.txt"
done
runs="$answers/runs.txt"
export ORVALIS_POWERCFG_DIR ORVALIS_POWERCFG_LOG
ORVALIS_POWERCFG_DIR=$(winepath -w "$answers")
ORVALIS_POWERCFG_LOG=$(winepath -w "$runs")

use_virtual_desktop
trap 'chattr -i "$SETTINGS_FILE" 2>/dev/null; rm -rf "$answers"; leave_virtual_desktop; stop_wine' EXIT
top=$(((DESKTOP_HEIGHT - 430) / 2))
xdotool mousemove 600 300

# Clicks the Settings button and waits up to 10 s for the window to be shown or hidden.
toggle_settings() { # shown|hidden
    xdotool mousemove 92 $((top + 317)) click 1
    local window
    window=$(wait_settings_window "$1")
    if [[ ($1 == shown && -z $window) || ($1 == hidden && -n $window) ]]; then
        fail "the settings window was not $1"
    fi
    sleep 0.5
}
click() { # x y, in the settings window's client pixels
    xdotool mousemove $((125 + $1)) $((top + $2)) click 1
    sleep 0.3
}
# Answers an error box: a click on its text gives it the keys, then Enter.
# Waits up to 10 s for it to go.
answer_box() { # window
    local x y size
    IFS=, read -r x y <<<"$(window_position "$1")"
    size=$(window_size "$1")
    xdotool mousemove $((x + ${size%x*} / 2)) $((y + 20)) click 1
    sleep 0.3
    xdotool key Return
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name '^Orvalis$' 2>/dev/null | grep -qx "$1" || return 0
        sleep 0.1
    done
    fail "the error box did not go"
}
set_actives() {
    grep -c 'arg=/SETACTIVE' "$runs" || true
}

start_orvalis
toolbar=$(wait_toolbar)
toggle_settings shown
click 460 49 # the Active Plan tab
# The keys only once the list holds the schemes: powercfg may be slow to list them.
for _ in $(seq 150); do
    [[ "$(wine "$READ_COMBO_BOX" Settings 2>/dev/null | grep -c .)" == 3 ]] && break
    sleep 0.1
done
xdotool key Tab Down # the scheme list first, then the next scheme
sleep 0.5
check_eq "no set-active before the hide" 0 "$(set_actives)"
toggle_settings hidden
for _ in $(seq 100); do # the hide runs it once the window is gone
    [[ "$(set_actives)" == 0 ]] || break
    sleep 0.1
done
sleep 1
check_eq "set-active runs" 1 "$(set_actives)"
check_eq "the chosen scheme" "arg=a1841308-3541-4fab-bc81-f71556f20b4a" \
    "$(grep 'arg=/SETACTIVE' "$runs" | tr '\t' '\n' | grep '^arg=' | tail -1)"

# Now the file cannot be written: an error box, and the opacity typed is not applied.
if chattr +i "$SETTINGS_FILE" 2>/dev/null; then
    toggle_settings shown
    click 290 49                           # the Other Options tab
    click $((316 + 40)) $((64 + 53 + 11))  # the opacity field
    xdotool key End BackSpace BackSpace BackSpace
    xdotool type --delay 50 50
    xdotool mousemove 92 $((top + 317)) click 1 # the Settings button
    box=$(wait_message_box)
    check_eq "the settings window hidden under the box" "" "$(settings_window)"
    echo "ok: an error box titled Orvalis appeared"
    check_eq "toolbar opacity unchanged" "$(expected_opacity 229)" "$(opacity_of "$toolbar")"
    check_eq "set-active runs unchanged" 1 "$(set_actives)"
    answer_box "$box"

    # Exit with the window open and a change typed: its hide at the end fails
    # alike, and the box waits for the user while the program waits for it.
    toggle_settings shown
    click $((316 + 40)) $((64 + 53 + 11)) # the opacity field, on the page last on view
    xdotool key End BackSpace BackSpace BackSpace
    xdotool type --delay 50 60
    xdotool mousemove 92 $((top + 387)) click 1 # the Exit button
    box=$(wait_message_box)
    sleep 2
    check_eq "the box at Exit still up" "$box" \
        "$(xdotool search --onlyvisible --name '^Orvalis$' 2>/dev/null | grep -x "$box")"
    started_copy_ended && fail "the program ended under its error box"
    echo "ok: the program waits for its error box at Exit"
    answer_box "$box"
    wait "$ORVALIS_PID" && code=0 || code=$?
    check_eq "the exit code once the box is answered" 0 "$code"
else
    echo "note: this file system has no immutable attribute; the unwritable file case is not run"
fi
