#!/bin/bash
# The program in the user's language: Wine takes the display language from the locale.
# Under German and then Japanese, a screen reader in another process reads the
# toolbar's buttons and the settings window's tabs in that language.
here=$(dirname "$0")
READER=$2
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

in_language() { # locale buttons tabs
    export LC_ALL=$1
    start_orvalis
    wait_toolbar >/dev/null
    check_eq "$1: the buttons a screen reader reads" "$2" "$(names_of Orvalis)"
    xdotool mousemove 92 $((top + 317)) click 1 # the Settings button
    sleep 1
    check_eq "$1: the settings window's tabs" "$3" "$(names_of '!Orvalis' | head -3)"
    echo "ok: $1: the buttons and the tabs are read in the display language"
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
終了" "強制する操作
その他のオプション
現在のプラン"
