# Sourced: gives a Wine prefix Wine's own Tahoma (package fonts-wine), which the
# program draws every text of the toolbar and the settings window in. Debian's
# Wine 8 does not load the fonts of its data folder, /usr/share/wine/fonts
# (measured: a Tahoma font came out as DejaVu Sans, a wider substitute, with
# fonts-wine installed), but it does load those of the prefix's own Fonts folder.
install_wine_tahoma() { # prefix
    local fonts=$1/drive_c/windows/Fonts
    [[ -f /usr/share/wine/fonts/tahoma.ttf ]] || {
        echo "Wine's Tahoma is missing: scripts/setup installs fonts-wine" >&2
        return 1
    }
    mkdir -p "$fonts"
    cp /usr/share/wine/fonts/tahoma.ttf /usr/share/wine/fonts/tahomabd.ttf "$fonts/"
}
