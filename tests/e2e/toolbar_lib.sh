# Sourced by the toolbar's end-to-end tests, after lib.sh.

# Makes a Wine virtual desktop of 1280 x 800 the prefix's default, for this test
# only: the pointer hook sees the pointer at a screen edge only over a Wine
# window, and the desktop window is one. Positions read from X are then those
# inside the desktop, which sits at the root's top left corner.
DESKTOP_WIDTH=1280
DESKTOP_HEIGHT=800
use_virtual_desktop() {
    wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default \
        /d "${DESKTOP_WIDTH}x${DESKTOP_HEIGHT}" /f >/dev/null 2>&1
    wineserver -w
    trap 'leave_virtual_desktop; stop_wine' EXIT
}
leave_virtual_desktop() {
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    wine reg delete 'HKCU\Software\Wine\Explorer' /v Desktop /f >/dev/null 2>&1 || true
}

# The prefix's DPI, which Wine reads at the start of its session: set before
# use_virtual_desktop, which waits for the session to end; undone on exit.
use_dpi() { # dpi
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
}
forget_dpi() {
    wine reg delete 'HKCU\Control Panel\Desktop' /v LogPixels /f >/dev/null 2>&1 || true
    wineserver -w 2>/dev/null || true
}

# Ctrl+Alt+F5 reaches the program only without the server's console-switch keys.
enable_hot_key_keys() {
    setxkbmap -option srvrkeys:none
}

# The toolbar's left edge, also while it is slid away and unmapped.
toolbar_left() { # window
    window_position "$1" | cut -d, -f1
}

# Waits up to `seconds` for the toolbar's left edge to be `left`.
wait_left() { # window left seconds
    local _
    for _ in $(seq $(($3 * 20))); do
        [[ "$(toolbar_left "$1")" == "$2" ]] && return 0
        sleep 0.05
    done
    fail "toolbar left: expected $2, got $(toolbar_left "$1")"
}

# The settings window: a visible window titled "Settings", 571 x 430 at 96 DPI.
SETTINGS_SIZE=571x430
settings_window() {
    local window
    for window in $(xdotool search --onlyvisible --name '^Settings$' 2>/dev/null); do
        if [[ "$(window_size "$window")" == "$SETTINGS_SIZE" ]]; then
            echo "$window"
        fi
    done
}

# Waits up to 10 s for the settings window to be shown or hidden; gives what
# settings_window gives then, for the caller to check.
wait_settings_window() { # shown|hidden
    local window
    for _ in $(seq 100); do
        window=$(settings_window)
        if [[ ($1 == shown && -n $window) || ($1 == hidden && -z $window) ]]; then
            break
        fi
        sleep 0.1
    done
    echo "$window"
}

# Pixels of the caption's dark blue, RGB(0,51,100) smoothed into the grey
# background, in a screen area.
caption_pixels() { # x y width height
    import -window root -crop "$3x$4+$1+$2" +repage txt:- 2>/dev/null |
        sed -n 's/.*srgb(\([0-9]*\),\([0-9]*\),\([0-9]*\)).*/\1 \2 \3/p' |
        awk '$1 < 120 && $3 > $1 + 30 {n++} END {print n + 0}'
}

# Moves the pointer in small steps, as a hand would, so every window on the
# way hears of it.
move_pointer() { # x y
    xdotool mousemove "$1" "$2"
    sleep 0.2
    xdotool mousemove_relative 1 0
    sleep 0.2
}

# Opens the tray icon's menu and chooses an item: the twelve items share its height.
choose_menu_item() { # index
    local menu=""
    xdotool mousemove $((DESKTOP_WIDTH - 10)) $((DESKTOP_HEIGHT - 10)) click 3
    for _ in $(seq 100); do
        for window in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
            read -r w h <<<"$(window_size "$window" | tr x ' ')"
            if ((h > 150 && h < 400 && w < 300)); then
                menu=$window
            fi
        done
        [[ -n "$menu" ]] && break
        sleep 0.1
    done
    [[ -n "$menu" ]] || fail "no tray menu opened"
    local position size
    position=$(window_position "$menu")
    size=$(window_size "$menu")
    local x=${position%,*} y=${position#*,} h=${size#*x}
    xdotool mousemove $((x + 30)) $((y + (2 * $1 + 1) * h / 24)) click 1
}
