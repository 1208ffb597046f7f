#!/bin/sh
# Usage: with_kde_colours.sh SCHEME COMMAND [ARGUMENT...]
#
# Runs COMMAND as under a Plasma desktop with the colour scheme SCHEME
# (BreezeLight, BreezeDark, ...): Plasma's platform theme reads the scheme
# and the widget style from kdeglobals, here a throwaway home's, built from
# the scheme as installed. Where the scheme is not installed the command
# runs all the same, told so by QUORVANE_KDE_SCHEME_MISSING, so that it can
# say why it skips.
set -eu
scheme=$1
shift
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/.config" "$home/runtime"
chmod 700 "$home/runtime"
colours=/usr/share/color-schemes/$scheme.colors
if [ -r "$colours" ]; then
    { cat "$colours"; printf '\n[KDE]\nwidgetStyle=Breeze\n'; } >"$home/.config/kdeglobals"
else
    export QUORVANE_KDE_SCHEME_MISSING="$colours"
fi
QUORVANE_KDE_SCHEME=$scheme HOME=$home XDG_CONFIG_HOME=$home/.config XDG_RUNTIME_DIR=$home/runtime QT_QPA_PLATFORMTHEME=kde \
    "$@"
