# Sourced by the scripts at the top of the project.
#
# ensure_packages PACKAGE...: installs those Debian packages that are not
# installed yet. Needs root for that; without it, prints the one command to
# run and fails.
ensure_packages() {
    local missing=() package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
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
    apt-get "${wait_for_lock[@]}" update -qq
    DEBIAN_FRONTEND=noninteractive apt-get "${wait_for_lock[@]}" install -y -qq \
        --no-install-recommends "${missing[@]}"
}

# What building the program needs.
BUILD_PACKAGES=(cmake make g++ qt6-base-dev qt6-base-dev-tools libgl-dev fonts-dejavu-core fonts-dejavu-extra)

# What the tests, the benchmarks and the fuzzer need on top.
TEST_PACKAGES=(libgtest-dev libbenchmark-dev libgmp-dev clang libclang-rt-dev xvfb xdotool xclip x11-utils libx11-dev desktop-file-utils appstream dpkg-dev binutils file python3
    # The accessibility test: buses, AT-SPI from Python, and the gtk3 theme.
    at-spi2-core dbus-daemon dbus-bin python3-gi gir1.2-atspi-2.0 qt6-gtk-platformtheme gnome-themes-extra
    # The window manager of the end-to-end tests, which activates the boxes.
    openbox)
