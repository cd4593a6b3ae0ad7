#!/bin/bash
# The program in the user's language: Wine takes the display language from the locale.
# Under German and then Japanese, a screen reader in another process reads the
# toolbar's buttons and the settings window's tabs in that language, and the
# tray icon's menu draws its items in it.
here=$(dirname "$0")
READER=$2
WAIT_POPUP_MENU=$3
source "$here/lib.sh"
source "$here/toolbar_lib.sh"
rm -rf "$SETTINGS_FOLDER"
mkdir -p "$SETTINGS_FOLDER"
# The defaults with Auto Hide off, so that the toolbar stays while the test reads it.
printf '\x00\x00\x00\x00\x00\x01\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x5a\x01\x01' \
    >"$SETTINGS_FILE"
use_virtual_desktop
top=$(((DESKTOP_HEIGHT - 430) / 2))

# The names a screen reader reads from a window, one a line.
names_of() { # window title, or !Orvalis for the settings window
    wine "$READER" "$1" | tr -d '\r' | cut -d' ' -f4-
}

# Under Wine 8 a screen reader finds no items in a pop-up menu's window, and
# another process cannot read the menu's handle: the items are read from Wine's
# menu channel instead, which logs each item's text as the menu window draws it,
# writing a character outside ASCII as a backslash and four hex digits.
drawn_menu_items() {
    sed -n 's/^.*:trace:menu:draw_menu_item {.*, Text=L"\(.*\)".*$/\1/p' "$WINE_OUTPUT" |
        head -12 | sed 's/\\\([0-9a-f]\{4\}\)/\\u\1/g' |
        while IFS= read -r text; do
            LC_ALL=C.UTF-8 printf '%b\n' "$text"
        done
}

# Opens the tray icon's menu, checks the items it drew and closes it with Escape.
check_tray_menu() { # locale items
    xdotool mousemove $((DESKTOP_WIDTH - 10)) $((DESKTOP_HEIGHT - 10)) click 3
    wine "$WAIT_POPUP_MENU" shown || fail "$1: no tray menu opened: $(absence_report)"
    local _
    for _ in $(seq 100); do
        (($(drawn_menu_items | wc -l) == 12)) && break
        sleep 0.1
    done
    check_eq "$1: the tray menu's items" "$2" "$(drawn_menu_items)"
    xdotool key Escape
    wine "$WAIT_POPUP_MENU" gone || fail "$1: Escape left the tray menu open"
}

in_language() { # locale buttons menu tabs
    export LC_ALL=$1
    WINEDEBUG=$WINEDEBUG,+menu start_orvalis
    wait_toolbar >/dev/null
    check_eq "$1: the buttons a screen reader reads" "$2" "$(names_of Orvalis)"
    check_tray_menu "$1" "$3"
    xdotool mousemove 92 $((top + 317)) click 1 # the Settings button
    sleep 1
    check_eq "$1: the settings window's tabs" "$4" "$(names_of '!Orvalis' | head -3)"
    echo "ok: $1: the buttons, the tray menu and the tabs are in the display language"
    wineserver -k
    wineserver -w
    unset LC_ALL
}

in_language de_DE.UTF-8 "Energie sparen
Ruhezustand
Computer sperren
Abmelden
Bildschirmschoner
Bildschirm aus
Neu starten
Herunterfahren
Stumm
Einstellungen
Hilfeseite
Beenden" "Energie sparen
Ruhezustand
Sperren
Abmelden
Bildschirmschoner
Bildschirm aus
Neu starten
Herunterfahren
Stumm
Einstellungen
Hilfeseite
Beenden" "Erzwungene Aktionen
Weitere Optionen
Aktiver Plan"

in_language ja_JP.UTF-8 "スリープ
休止状態
コンピューターのロック
サインアウト
スクリーン セーバー
画面オフ
再起動
シャットダウン
ミュート
設定
ヘルプ ページ
終了" "スリープ
休止状態
ロック
サインアウト
スクリーン セーバー
画面オフ
再起動
シャットダウン
ミュート
設定
ヘルプ ページ
終了" "強制する操作
その他のオプション
現在のプラン"
