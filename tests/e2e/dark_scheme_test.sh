#!/usr/bin/env bash
# GNOME's Dark style on X11, without a desktop: the colour scheme
# prefer-dark in dconf while the GTK theme stays Adwaita, told by the
# desktop's portal (xdg-desktop-portal with its GTK back end) to the program
# under the gtk3 platform theme. Qt then reports a dark scheme, a while after
# the window shows, but gives a light palette: the window must turn dark all
# the same, light again when the scheme goes back to the default, and dark
# again after that, while the input field keeps its cream face. Alt+B then
# ends the program with exit status 0. In the same world, STYLES_TEST checks
# the window under other styles and a change of style. Qt before 6.5 reports
# no scheme: the test skips there.
# Usage: dark_scheme_test.sh PROGRAM WINDOW_COLOUR STYLES_TEST QT_VERSION
set -euo pipefail
program=$1 window_image=$2 styles_test=$3 qt_version=$4
here=$(dirname "$0")
if ! printf '6.5\n%s\n' "$qt_version" | sort -V -C; then
    echo "SKIP: Qt $qt_version reports no colour scheme; Qt does from 6.5 on"
    exit 77
fi
source "$here/harness.sh"
source "$here/accessibility_buses.sh"

# The settings live in the scratch folder: dconf's service, started by the
# session bus, writes them under the home the bus was started with.
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config"
mkdir -p "$XDG_CONFIG_HOME"
start_xvfb
start_accessibility_buses
dconf write /org/gnome/desktop/interface/gtk-theme "'Adwaita'"
scheme() {
    dconf write /org/gnome/desktop/interface/color-scheme "'$1'"
}
scheme prefer-dark
setsid /usr/libexec/xdg-desktop-portal >"$scratch/portal.log" 2>&1 &
more_groups=$!
# The portal's answer, 1 for dark, 0 for no preference.
portal_says() {
    dbus-send --session --print-reply --dest=org.freedesktop.portal.Desktop \
        /org/freedesktop/portal/desktop org.freedesktop.portal.Settings.ReadOne \
        string:org.freedesktop.appearance string:color-scheme 2>/dev/null | grep -q "uint32 $1"
}
wait_until "the portal does not report the dark scheme: $(cat "$scratch/portal.log")" portal_says 1

export QT_QPA_PLATFORMTHEME=gtk3
launch_program "$program"

# The colour at a spot of the client area: of the free surface below the
# last control, and inside the input field zahl, right of its text.
colour_at() {
    "$window_image" "$window" "$1" "$2"
}
surface() {
    colour_at 2 268
}
# looks dark|light: whether the free surface is darker or lighter than mid grey.
looks() {
    local c
    c=$(surface) || return 1
    local r=$((16#${c:1:2})) g=$((16#${c:3:2})) b=$((16#${c:5:2}))
    local max=$((r > g ? (r > b ? r : b) : (g > b ? g : b)))
    local min=$((r < g ? (r < b ? r : b) : (g < b ? g : b)))
    if [ "$1" = dark ]; then
        [ $((max + min)) -lt 256 ]
    else
        [ $((max + min)) -ge 256 ]
    fi
}
# expect_face WHAT: the input field shows the design's cream.
expect_face() {
    local face
    face=$(colour_at 200 190)
    [ "$face" = "#fffbf0" ] || fail "$1: the input field's face is $face, not the cream #fffbf0"
}

wait_until "the window stays $(surface) under GNOME's Dark style" looks dark
expect_face "dark"
scheme default
wait_until "the window stays $(surface) once the scheme is the default again" looks light
expect_face "light"
scheme prefer-dark
wait_until "the window stays $(surface) when the Dark style comes back" looks dark
expect_face "dark again"

xdotool windowfocus --sync "$window" key alt+b
expect_exit_0 "Alt+B under the dark scheme"
"$styles_test" || fail "the window under other styles"
echo "PASS: GNOME's Dark style darkens the window, and the default scheme makes it light again"
