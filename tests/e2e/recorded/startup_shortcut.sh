#!/bin/bash
# The start-up shortcut: made at start with the defaults, pointing at the
# program, and removed at start with AutoRun off.
here=$(dirname "$0")
source "$here/../lib.sh"
source "$here/recorded_lib.sh"

startup_folder() {
    local user
    for user in "$WINEPREFIX"/drive_c/users/*; do
        [[ $(basename "$user") == Public ]] && continue
        find "$user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs" -maxdepth 1 \
            -iname startup | head -1
        return
    done
}
folder=$(startup_folder)
[[ -n "$folder" ]] || fail "the prefix has no Startup folder"
shortcut="$folder/Orvalis.lnk"
rm -rf "$SETTINGS_FOLDER" "$shortcut"

start_orvalis
wait_toolbar >/dev/null
# Made last, once the toolbar is on screen.
for _ in $(seq 50); do
    [[ -f "$shortcut" ]] && break
    sleep 0.1
done
[[ -f "$shortcut" ]] || fail "no Orvalis.lnk in the Startup folder after a first start"
echo "ok: Orvalis.lnk made at start"
# The shell stores the target's full path; look for the exe's Windows path.
target=$(winepath -w "$EXE")
if ! grep -qaF "$target" "$shortcut" &&
    ! grep -qaF "$(printf '%s' "$target" | sed 's/./&\x00/g')" "$shortcut"; then
    fail "the shortcut does not name $target"
fi
echo "ok: the shortcut points at $target"
stop_wine

write_command_settings 00 00 00 00 00 00 00
printf '\x00' | dd of="$SETTINGS_FILE" bs=1 seek=5 conv=notrunc 2>/dev/null # AutoRun off
start_orvalis
wait_toolbar >/dev/null
for _ in $(seq 50); do
    [[ -e "$shortcut" ]] || break
    sleep 0.1
done
[[ ! -e "$shortcut" ]] || fail "Orvalis.lnk is still there with AutoRun off"
echo "ok: Orvalis.lnk removed with AutoRun off"
