#!/bin/bash
# The x64 installer: installs for the user without asking, the Start menu shortcut
# starts the toolbar, which makes its start-up shortcut; the uninstall takes away the
# exe and both shortcuts and leaves the user's settings.
source "$(dirname "$0")/lib.sh"
MSI=$1
user_folder=$(dirname "$(documents_folder)")
installed_exe="$user_folder/AppData/Local/Programs/Orvalis/Orvalis.exe"
start_menu="$user_folder/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
menu_shortcut="$start_menu/Orvalis.lnk"
startup_shortcut="$start_menu/StartUp/Orvalis.lnk"

msiexec() { # /i or /x
    set +e
    wine msiexec "$1" "$(winepath -w "$MSI")" /qn >/dev/null 2>&1
    local code=$?
    set -e
    check_eq "msiexec $1 exit code" 0 "$code"
}

rm -rf "$SETTINGS_FOLDER"
msiexec /i
[[ -f $installed_exe ]] || fail "no exe at $installed_exe"
echo "ok: exe installed"
[[ -f $menu_shortcut ]] || fail "no Start menu shortcut"
echo "ok: Start menu shortcut made"

# As the shell opens it; start returns once the program is started.
wine start /unix "$menu_shortcut" >"$WINE_OUTPUT" 2>&1
wait_toolbar >/dev/null
echo "ok: the Start menu shortcut started the toolbar"
for _ in $(seq 50); do
    [[ -f $startup_shortcut ]] && break
    sleep 0.1
done
[[ -f $startup_shortcut ]] || fail "the program made no start-up shortcut"
echo "ok: start-up shortcut made"
[[ -d $SETTINGS_FOLDER ]] || fail "the program made no settings folder"
stop_wine

msiexec /x
[[ ! -e $installed_exe ]] || fail "the exe is still there"
echo "ok: exe removed"
[[ ! -e $menu_shortcut ]] || fail "the Start menu shortcut is still there"
echo "ok: Start menu shortcut removed"
[[ ! -e $startup_shortcut ]] || fail "the start-up shortcut is still there"
echo "ok: start-up shortcut removed"
[[ -d $SETTINGS_FOLDER ]] || fail "the user's settings folder went"
echo "ok: settings folder kept"
