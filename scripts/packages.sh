# Sourced by the scripts at the top of the project.
#
# missing_packages PACKAGE...: prints those Debian packages that are not
# installed, separated by spaces; nothing when all are.
missing_packages() {
    local missing=() package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    echo "${missing[*]}"
}

# ensure_packages PACKAGE...: installs those Debian packages that are not
# installed yet. Needs root for that; without it, prints the one command to
# run and fails.
ensure_packages() {
    local missing=()
    read -ra missing <<<"$(missing_packages "$@")"
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing Debian packages. Install them as root, then run this again:" >&2
        echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
        return 1
    fi
    echo "Installing ${missing[*]}"
    # Another package manager at work (an unattended upgrade, a software
    # centre) holds the dpkg lock for a while; wait for it instead of failing.
    local wait_for_lock=(-o DPkg::Lock::Timeout=600)
    local log
    log=$(mktemp)
    # dpkg's progress would bury the build's output; it is shown on failure.
    if ! { apt-get "${wait_for_lock[@]}" update -qq &&
        DEBIAN_FRONTEND=noninteractive apt-get "${wait_for_lock[@]}" install -y -qq \
            --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
        cat "$log" >&2
        rm -f "$log"
        return 1
    fi
    rm -f "$log"
}

# What building the program needs, and what it needs to run besides the
# libraries it links: Qt's German texts.
BUILD_PACKAGES=(cmake ninja-build make g++ qt6-base-dev qt6-base-dev-tools libgl-dev fonts-dejavu-core
    qt6-translations-l10n
    # The X connection's own calls: whether a window manager runs.
    libx11-dev libxcb1-dev)

# What scripts/screenshot.sh needs on top: a virtual X server, whose start is
# checked with xprop (x11-utils), and ImageMagick's import for the picture.
SCREENSHOT_PACKAGES=(xvfb xdotool x11-utils imagemagick)

# What the tests, the benchmarks and the fuzzer need on top.
TEST_PACKAGES=(libgtest-dev libbenchmark-dev libgmp-dev clang libclang-rt-dev python3
    # The window's tests switch Qt's accessibility on as a screen reader does.
    qt6-base-private-dev
    # The faster linker for the test programs, each linked against Qt.
    lld
    # The package's time stamps are its commit's time.
    git
    # The formula tool draws in DejaVu Serif's italic and condensed italic.
    fonts-dejavu-extra
    # The window's layout is checked under the fonts desktops use as well:
    # Noto Sans, Cantarell and Liberation Sans.
    fonts-noto-core fonts-cantarell fonts-liberation2
    # The real program in a virtual X server, and its package: binutils'
    # readelf, nm and objdump read its hardening from the program itself.
    xvfb xdotool xclip x11-utils desktop-file-utils appstream dpkg-dev binutils file
    # The package as Debian's checker sees it, and its manual page as both of
    # Debian's man readers do.
    lintian mandoc man-db
    # The accessibility test: buses, AT-SPI from Python, and the gtk3 theme.
    at-spi2-core dbus-daemon dbus-bin python3-gi gir1.2-atspi-2.0 qt6-gtk-platformtheme gnome-themes-extra
    # The window under the Adwaita styles users of Qt programs choose.
    adwaita-qt6
    # The program on Wayland, in a headless compositor.
    weston qt6-wayland
    # The window manager of the end-to-end tests, which activates the boxes.
    openbox
    # A real screen reader, speaking through espeak-ng into no sound card.
    orca speech-dispatcher-espeak-ng)
# Plasma's style and platform theme for Qt 6, under which the window's looks
# are tested too: from Debian 13 on (Debian 12 has them for Qt 5 only).
if [ "$(. /etc/os-release && echo "${VERSION_ID%%.*}")" -ge 13 ] 2>/dev/null; then
    TEST_PACKAGES+=(kde-style-breeze plasma-integration
        # GNOME's Dark style as the desktop's portal tells it to Qt (6.5 on).
        dconf-cli xdg-desktop-portal xdg-desktop-portal-gtk
        # The compositors of GNOME and Plasma, and kscreen-doctor for
        # Plasma's scale.
        gnome-shell kwin-wayland libkscreen-bin)
fi
