#!/usr/bin/env bash
# The real program on Wayland under the compositors of Debian 13's two
# desktops, headless, with GNOME's Dark style: gnome-shell with a virtual
# monitor, and kwin_wayland in its X11-windowed backend on an Xvfb
# (desktop_check.py says what is checked). Each desktop's world is private:
# a session bus with dconf, the desktop's portal and the accessibility bus,
# a system bus with nobody on it for gnome-shell to find, and a home in the
# scratch folder. Before Qt 6.5, which reports no colour scheme, and so on
# Debian 12, the test skips.
# Usage: desktops_test.sh PROGRAM WINDOW_IMAGE PICTURES QT_VERSION [--shots DIR]
set -euo pipefail
program=$1 window_image=$2 pictures=$3 qt_version=$4
shift 4
here=$(dirname "$0")
if ! printf '6.5\n%s\n' "$qt_version" | sort -V -C; then
    echo "SKIP: Qt $qt_version reports no colour scheme, and Debian 12 has neither" \
        "GNOME 48 nor a kwin_wayland for Qt 6: the desktops are tested from Debian 13 on"
    exit 77
fi
source "$here/harness.sh"
source "$here/accessibility_buses.sh"

export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config"
export XDG_DATA_HOME="$scratch/home/.local/share"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
start_xvfb -screen 0 1280x1024x24
# gnome-shell asks logind on the system bus for the session, where systemd
# is installed: a bus of its own, where nobody answers, keeps it from the
# machine's.
setsid dbus-daemon --session --nofork --address="unix:path=$scratch/system-bus" \
    >"$scratch/system-bus.log" 2>&1 &
system_bus=$!
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$scratch/system-bus"
wait_until "the system bus did not start" test -S "$scratch/system-bus"
start_accessibility_buses
more_groups="$system_bus"

# GNOME's unsafe mode opens Shell.Eval and the screenshots to the test.
extension="$XDG_DATA_HOME/gnome-shell/extensions/unsafe-mode@quorvane.test"
mkdir -p "$extension"
cat >"$extension/metadata.json" <<'JSON'
{"uuid": "unsafe-mode@quorvane.test", "name": "Unsafe mode", "description": "For the tests",
 "shell-version": ["48"]}
JSON
# It also keeps the shell from starting in its overview, which would show
# the window small.
cat >"$extension/extension.js" <<'JS'
import {Extension} from 'resource:///org/gnome/shell/extensions/extension.js';
import * as Main from 'resource:///org/gnome/shell/ui/main.js';

export default class UnsafeMode extends Extension {
    enable() {
        global.context.unsafe_mode = true;
        if (Main.layoutManager._startingUp) {
            Main.sessionMode.hasOverview = false;
            Main.layoutManager.connect('startup-complete', () => {
                Main.sessionMode.hasOverview = true;
            });
        }
    }

    disable() {
        global.context.unsafe_mode = false;
    }
}
JS
dconf write /org/gnome/shell/enabled-extensions "['unsafe-mode@quorvane.test']"
dconf write /org/gnome/mutter/experimental-features "['scale-monitor-framebuffer']"
dconf write /org/gnome/desktop/interface/enable-animations false
dconf write /org/gnome/desktop/interface/gtk-theme "'Adwaita'"
dconf write /org/gnome/desktop/interface/color-scheme "'prefer-dark'"
setsid /usr/libexec/xdg-desktop-portal >"$scratch/portal.log" 2>&1 &
more_groups="$more_groups $!"

export QUORVANE_SCRATCH="$scratch" QUORVANE_STDERR="$scratch/stderr" QUORVANE_WINDOW_IMAGE="$window_image"
python3 "$here/desktop_check.py" gnome "$program" "$pictures" 1 1.25 1.5 "$@" ||
    fail "under gnome-shell: $(tail -n 5 "$scratch/stderr" 2>/dev/null)"
python3 "$here/desktop_check.py" kwin "$program" "$pictures" 1.25 1.5 "$@" ||
    fail "under kwin_wayland: $(tail -n 5 "$scratch/stderr" 2>/dev/null)"
