# Sourced by chroot_test.sh.
#
# debian_mirror RELEASE [APT_FOLDER]: prints the first Debian mirror that the
# apt sources in APT_FOLDER (default /etc/apt) name for RELEASE's main
# archive, from sources.list and sources.list.d/*.list (one-line format) and
# sources.list.d/*.sources (deb822 format); prints nothing when none does.
debian_mirror() {
    local release=$1 apt=${2:-/etc/apt} lists=() stanzas=() file
    for file in "$apt/sources.list" "$apt"/sources.list.d/*.list; do
        [ -f "$file" ] && lists+=("$file")
    done
    for file in "$apt"/sources.list.d/*.sources; do
        [ -f "$file" ] && stanzas+=("$file")
    done
    {
        # One-line format: deb [options] URI SUITE COMPONENTS...
        if [ ${#lists[@]} -gt 0 ]; then
            sed -E -n 's/\[[^]]*\]//; /^[[:space:]]*deb[[:space:]]/p' "${lists[@]}" |
                awk -v release="$release" '$3 == release { print $2 }'
        fi
        # deb822 format: a stanza with URIs: and Suites: naming the release.
        if [ ${#stanzas[@]} -gt 0 ]; then
            awk -v release="$release" '
                FNR == 1 || /^[[:space:]]*$/ { if (uri != "" && suites) print uri; uri = ""; suites = 0 }
                /^URIs:/ { uri = $2 }
                /^Suites:/ { for (i = 2; i <= NF; i++) if ($i == release) suites = 1 }
                END { if (uri != "" && suites) print uri }' "${stanzas[@]}"
        fi
    } | awk '!/-security/ && !found { print; found = 1 }'
}
