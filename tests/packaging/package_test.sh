#!/usr/bin/env bash
# Checks the program as Debian users get it: the hardening of the built
# program, the desktop entry and AppStream data as the validators see them,
# and the .deb that CPack makes from the build: its name, its dependencies,
# its files, that the same sources give the same bytes in another folder at
# another time, and that the program in it starts, shows its window and ends
# cleanly when told to. The package made again elsewhere is made by the
# README's commands, which the test runs as written: building, packing,
# installing and removing the package (only in a clean room, which asks for
# it with QUORVANE_CLEAN_ROOM=1; elsewhere the test says that it left this
# out), and installing into a prefix and removing from there.
# Usage: package_test.sh PROGRAM BUILD_DIR VERSION [HARDENING_FLAG...]
# where each HARDENING_FLAG is one the build gives every source of ours.
set -euo pipefail
program=$1 build=$2 version=$3
hardening_flags=("${@:4}")
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
source "$(dirname "$0")/../e2e/harness.sh"
source "$(dirname "$0")/readme_installing.sh"

# The same package again as users make it, by the README's commands: the
# release preset built in a copy of the sources, a while later, and packed
# there; its bytes must be those of the package made below from the build
# given. The time stamps are the commit's, as CPack takes them from git in
# the sources. It builds while the checks run, in a session of its own, so
# that an early failure ends the whole build.
readme=$scratch/readme
mkdir -p "$readme/home"
readme_blocks "$source_dir/README.md" "$readme"
check_readme_presets "$source_dir"
copy_sources "$source_dir" "$readme/copy"
commit_time=$(git -C "$source_dir" log -1 --format=%ct) || fail "git reads no commit in $source_dir"
SOURCE_DATE_EPOCH=$commit_time CMAKE_BUILD_PARALLEL_LEVEL=$(nproc) \
    setsid bash -c 'cd "$1/copy" && HOME="$1/home" bash -euo pipefail "$1/readme.build"' \
    build "$readme" >"$scratch/again.log" 2>&1 &
again_pid=$!
trap 'stop_groups TERM $again_pid; cleanup' EXIT

# Hardening, read from the program's ELF headers. Outputs are kept in
# variables, since grep -q ending a pipe early would fail it under pipefail.
header=$(readelf -hW "$program")
dynamic=$(readelf -dW "$program")
segments=$(readelf -lW "$program")
symbols=$(readelf --dyn-syms -W "$program")
grep -q 'Type: *DYN' <<<"$header" || fail "not a position-independent executable"
grep -q 'FLAGS_1.*PIE' <<<"$dynamic" || fail "no PIE flag in the dynamic section"
grep -q GNU_RELRO <<<"$segments" || fail "no GNU_RELRO segment: relocations stay writable"
grep -qE 'BIND_NOW|FLAGS_1.*NOW' <<<"$dynamic" ||
    fail "no BIND_NOW: symbols bound lazily, so the GOT stays writable despite RELRO"
grep -q '__stack_chk_fail' <<<"$symbols" || fail "no stack protector: __stack_chk_fail not imported"
# A checked variant (__memcpy_chk, __printf_chk, ...) shows up in the program
# only where the compiler knows a buffer's size, which the program may never
# need, and an optimized build without debug information keeps no other trace
# of fortification. So the build's own record of its compile commands must
# show every source of the program compiled with _FORTIFY_SOURCE and with the
# optimizer, which glibc needs to fortify anything.
python3 "$(dirname "$0")/check_compile_flags.py" "$build/compile_commands.json" \
    "$source_dir" "$build" "${hardening_flags[@]}" || fail "not hardened"
# Control-flow protection shows in the program itself: each function of ours
# that may be called from elsewhere starts with the landing mark endbr64.
# (The ELF note that hardening-check reads needs every linked object built so;
# Debian 12's C runtime files are not, so the marks are what every release
# shows.) C++ functions and main are ours: the C runtime's are C.
if [[ " ${hardening_flags[*]} " == *" -fcf-protection "* ]]; then
    nm --defined-only "$program" | awk '$2 ~ /^[TW]$/ && ($3 == "main" || $3 ~ /^_Z/) { print $3 }' \
        >"$scratch/entries"
    objdump -d --no-show-raw-insn "$program" >"$scratch/code"
    unmarked=$(awk 'NR == FNR { entry[$1] = 1; next }
        /^[0-9a-f]+ <.*>:$/ { name = substr($2, 2, length($2) - 3); first = name in entry; next }
        first && NF > 1 { if ($2 != "endbr64") print name; first = 0; seen[name] = 1 }
        END { if (!("main" in seen)) print "(main not found)" }' \
        "$scratch/entries" "$scratch/code")
    [ -z "$unmarked" ] || fail "not built with -fcf-protection; no endbr64 at the start of: $(head -n 5 <<<"$unmarked")"
fi

# The package, made in a scratch folder. CPack's install also writes the build
# folder's install_manifest.txt, the list by which files put in place with
# "cmake --install" are removed, so that list is kept as it was.
manifest=$build/install_manifest.txt
[ ! -f "$manifest" ] || cp -p "$manifest" "$scratch/manifest"
cpack_status=0
cpack -G DEB -B "$scratch/package" --config "$build/CPackConfig.cmake" >"$scratch/cpack.log" 2>&1 ||
    cpack_status=$?
if [ -f "$scratch/manifest" ]; then mv "$scratch/manifest" "$manifest"; else rm -f "$manifest"; fi
[ "$cpack_status" -eq 0 ] || fail "cpack: $(cat "$scratch/cpack.log")"
deb=$scratch/package/quorvane_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $(basename "$deb"), only: $(ls "$scratch/package")"

# No folder name and no time of building gets into the package.
again_status=0
wait "$again_pid" || again_status=$?
again_pid=""
[ "$again_status" -eq 0 ] ||
    fail "the README's build block: $(cat "$readme/readme.build") -> $(tail -n 30 "$scratch/again.log")"
again=$readme/copy/build-release/$(basename "$deb")
[ -f "$again" ] || fail "the README's build block made no $(basename "$again")"
cmp "$deb" "$again" >"$scratch/cmp" ||
    fail "the package from another folder differs: $(cat "$scratch/cmp"); members: $(ar tv "$deb") / $(ar tv "$again")"

# Qt's SVG image plugin, in either release's package, for the boxes' icons
# under an SVG icon theme.
recommends=$(dpkg-deb -f "$deb" Recommends)
[ "$recommends" = "qt6-svg-plugins | libqt6svg6 (<< 6.7.2-5~)" ] ||
    fail "Recommends is '$recommends', not Qt's SVG image plugin for the boxes' icons"

# dpkg-shlibdeps names the packages installed here that hold the libraries the
# program links, so each must be installed here in a version that satisfies
# it; dpkg's own database answers that even where apt has no package lists.
depends=$(dpkg-deb -f "$deb" Depends)
[ -n "$depends" ] || fail "empty Depends: the shared libraries were not looked up"
IFS=, read -ra clauses <<<"$depends"
for clause in "${clauses[@]}"; do
    satisfied=""
    IFS='|' read -ra alternatives <<<"$clause"
    for alternative in "${alternatives[@]}"; do
        read -r name relation wanted <<<"${alternative//[()]/ }"
        installed=$(dpkg-query -W -f='${db:Status-Abbrev} ${Version}' "$name" 2>/dev/null) || continue
        [[ $installed == "ii "* ]] || continue
        if [ -z "$relation" ] || dpkg --compare-versions "${installed#ii }" "$relation" "$wanted"; then
            satisfied=yes
        fi
    done
    [ -n "$satisfied" ] || fail "dependency not installable as stated: $clause (of: $depends)"
done
grep -qE '(^|, )qt6-translations-l10n( |,|$)' <<<"$depends" ||
    fail "no dependency on Qt's German texts: $depends"

root=$scratch/root
dpkg-deb -x "$deb" "$root"
for file in usr/bin/quorvane usr/share/applications/quorvane.desktop \
    usr/share/icons/hicolor/16x16/apps/quorvane.png \
    usr/share/icons/hicolor/32x32/apps/quorvane.png \
    usr/share/icons/hicolor/scalable/apps/quorvane.svg \
    usr/share/metainfo/io.github.quorvane.Quorvane.metainfo.xml \
    usr/share/doc/quorvane/copyright usr/share/doc/quorvane/changelog.gz \
    usr/share/man/man1/quorvane.1.gz; do
    [ -f "$root/$file" ] || fail "$file missing from the package: $(dpkg-deb -c "$deb")"
done
# The release date, kept once, as each document writes it: the changelog's
# with the right day of the week, the manual page's month and year.
released=$(sed -n 's/.*<release version="[^"]*" date="\([0-9-]*\)".*/\1/p' \
    "$root/usr/share/metainfo/io.github.quorvane.Quorvane.metainfo.xml")
[ -n "$released" ] || fail "no release date in the AppStream data"
changelog_date=$(zcat "$root/usr/share/doc/quorvane/changelog.gz" | sed -n 's/^ -- .*>  //p')
expected=$(LC_ALL=C date -u -d "$released 12:00" '+%a, %d %b %Y %H:%M:%S +0000')
[ "$changelog_date" = "$expected" ] ||
    fail "the changelog gives the date '$changelog_date', the AppStream data $released"
# The manual page's date as year-month-day, the one form that both man and
# mandoc read.
page=$scratch/quorvane.1
zcat "$root/usr/share/man/man1/quorvane.1.gz" >"$page"
page_date=$(sed -n 's/^\.TH [^"]*"\([^"]*\)".*/\1/p' "$page")
[ "$page_date" = "$released" ] ||
    fail "the manual page gives the date '$page_date', the AppStream data $released"

# The release notes, written once: the AppStream data's items are the
# changelog's, each joined into one line.
zcat "$root/usr/share/doc/quorvane/changelog.gz" |
    awk '/^  \* / { if (item != "") print item; item = substr($0, 5); next }
        /^    [^ ]/ { item = item " " substr($0, 5); next }
        END { if (item != "") print item }' >"$scratch/changelog_notes"
sed -n '/<release /,/<\/release>/s/^ *<li>\(.*\)<\/li>$/\1/p' \
    "$root/usr/share/metainfo/io.github.quorvane.Quorvane.metainfo.xml" >"$scratch/appstream_notes"
[ -s "$scratch/changelog_notes" ] || fail "no items in the changelog"
diff "$scratch/changelog_notes" "$scratch/appstream_notes" >"$scratch/notes_diff" ||
    fail "the AppStream release notes are not the changelog's: $(cat "$scratch/notes_diff")"

# The icons at the theme's sizes: 16 and 32 are the two drawings as drawn,
# the larger ones those drawings enlarged by a whole factor, pixel for pixel.
icon() { echo "$root/usr/share/icons/hicolor/${1}x$1/apps/quorvane.png"; }
for size in 16 32 48 64 128; do
    grep -q "PNG image data, $size x $size" <<<"$(file "$(icon "$size")")" ||
        fail "the ${size}x$size icon is no ${size}x$size PNG"
done
for enlargement in 16:48:3 32:64:2 32:128:4; do
    IFS=: read -r small big factor <<<"$enlargement"
    python3 "$(dirname "$0")/check_icon_enlargement.py" "$(icon "$small")" "$(icon "$big")" "$factor" ||
        fail "the ${big}x$big icon is not the ${small}x$small one enlarged $factor times"
done

# Stripped as Debian strips: no symbols, and none of the sections that only
# name the tools that made the program; its build id stays.
grep -q ', stripped' <<<"$(file "$root/usr/bin/quorvane")" || fail "the packaged program is not stripped"
sections=$(readelf -SW "$root/usr/bin/quorvane")
for section in .comment .note.gnu.gold-version; do
    ! grep -qF " $section " <<<"$sections" || fail "the packaged program keeps its $section section"
done
grep -qF ' .note.gnu.build-id ' <<<"$sections" || fail "the packaged program lost its build id"

# The control fields a Debian maintainer gives a calculator, and the home
# page the AppStream data gives.
section=$(dpkg-deb -f "$deb" Section)
[ "$section" = math ] || fail "Section is '$section', not math"
homepage=$(sed -n 's/.*<url type="homepage">\(.*\)<\/url>.*/\1/p' \
    "$root/usr/share/metainfo/io.github.quorvane.Quorvane.metainfo.xml")
[ -n "$homepage" ] || fail "no home page in the AppStream data"
[ "$(dpkg-deb -f "$deb" Homepage)" = "$homepage" ] ||
    fail "Homepage is '$(dpkg-deb -f "$deb" Homepage)', the AppStream data's $homepage"
grep -qF "$homepage" "$page" || fail "the manual page names no address for faults, $homepage"
for heading in 'REPORTING BUGS' 'SEE ALSO'; do
    grep -qx "\.SH $heading" "$page" || fail "the manual page has no $heading"
done

# The manual page as both of Debian's readers see it, and the package as
# lintian sees it: not a word at any level but the overrides in the package,
# which are explained there. As root lintian warns on standard error only.
mandoc -Tlint "$page" >"$scratch/mandoc" 2>&1 || fail "mandoc -Tlint: $(cat "$scratch/mandoc")"
for locale in C C.UTF-8; do
    LC_ALL=$locale MANWIDTH=80 man --warnings -l "$page" 2>"$scratch/man" >/dev/null ||
        fail "man in $locale: $(cat "$scratch/man")"
    [ ! -s "$scratch/man" ] || fail "man --warnings in $locale: $(cat "$scratch/man")"
done
lintian --display-info --display-experimental --pedantic "$deb" >"$scratch/lintian" 2>"$scratch/lintian.err" ||
    fail "lintian failed: $(cat "$scratch/lintian" "$scratch/lintian.err")"
[ ! -s "$scratch/lintian" ] || fail "lintian: $(cat "$scratch/lintian")"

desktop-file-validate "$root/usr/share/applications/quorvane.desktop" ||
    fail "desktop-file-validate"
# Validates the metainfo as "appstreamcli validate" does, and besides finds the
# desktop entry its launchable names; then the metainfo alone at the
# strictest level. What may be said there: the capitals in the component id,
# which stays as software centres know it, and the one of the developer's two
# forms that this release's AppStream does not take (Debian 12's knows only
# the name, Debian 13's calls that form old).
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"
metainfo=$root/usr/share/metainfo/io.github.quorvane.Quorvane.metainfo.xml
appstreamcli validate --pedantic --no-net "$metainfo" >"$scratch/validate" 2>&1 ||
    fail "appstreamcli validate --pedantic: $(cat "$scratch/validate")"
said=$(grep -E '^[EWIP]: ' "$scratch/validate" |
    grep -vE '^(P: .*cid-contains-uppercase-letter|I: .*(unknown-tag developer|developer-name-tag-deprecated))' || true)
[ -z "$said" ] || fail "appstreamcli validate --pedantic: $said"
# The software centres show the installed program with its package only
# where the AppStream data names the package.
pkgname=$(sed -n 's/^ *<pkgname>\(.*\)<\/pkgname>$/\1/p' "$metainfo")
[ "$pkgname" = "$(dpkg-deb -f "$deb" Package)" ] ||
    fail "the AppStream data names the package '$pkgname', not $(dpkg-deb -f "$deb" Package)"
# The software centres' view of it, through this release's AppStream: the
# developer named, and this release with its notes.
appstreamcli convert --format=yaml "$metainfo" "$scratch/component.yml" >/dev/null ||
    fail "appstreamcli convert"
sed -n '/^Developer\(Name\)\{0,1\}:/,/^[A-Z]/p' "$scratch/component.yml" | grep -q ' C: [^ ]' ||
    fail "this release's AppStream names no developer: $(cat "$scratch/component.yml")"
sed -n '/^Releases:/,/^[A-Z]/p' "$scratch/component.yml" | grep -q '<li>' ||
    fail "this release's AppStream reads no release notes: $(cat "$scratch/component.yml")"

start_xvfb

"$root/usr/bin/quorvane" 2>"$scratch/stderr" &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quorvane$' | head -n 1) ||
    fail "the packaged program shows no window titled Quorvane: $(cat "$scratch/stderr")"

# Alt+B is the "&Beenden" button. Qt takes mnemonics only in the active window,
# and without a window manager only the input focus makes it so. The key goes
# in as from the keyboard: sent to the window, its release would find the
# window gone and xdotool would fail on that.
xdotool windowfocus --sync "$window"
xdotool key alt+b
expect_exit_0 "Alt+B"
# The rest of the README's commands. What the build needs is installed here
# already; the README must name each package that the scripts install for it.
source "$source_dir/scripts/packages.sh"
named=$(tr -s ' \\\n' '\n' <"$readme/readme.packages")
for package in "${BUILD_PACKAGES[@]}" dpkg-dev file; do
    grep -qxF -- "$package" <<<"$named" ||
        fail "the README's list of what the build needs leaves out $package"
done
# Installing and removing the package changes the system, which only a clean
# room may have done to it: it asks for it with QUORVANE_CLEAN_ROOM=1
# (scripts/chroot_test.sh sets it), and must then allow it.
if [ "${QUORVANE_CLEAN_ROOM:-}" = 1 ]; then
    [ "$(id -u)" -eq 0 ] || fail "QUORVANE_CLEAN_ROOM=1, but not root: the README's install block needs root"
    ! dpkg-query -W -f='${Status}' quorvane 2>/dev/null | grep -qE 'installed|config-files' ||
        fail "QUORVANE_CLEAN_ROOM=1, but a package quorvane is installed already"
    trap 'stop_groups TERM $again_pid; dpkg -P quorvane >/dev/null 2>&1; cleanup' EXIT
    run_readme_block "$readme" install
    [ "$(/usr/bin/quorvane --version)" = "Quorvane $version" ] ||
        fail "the package installed by the README's commands: $(/usr/bin/quorvane --version 2>&1)"
    run_readme_block "$readme" remove
    [ ! -e /usr/bin/quorvane ] || fail "the README's remove block left /usr/bin/quorvane"
    installed="installed into the system and removed"
else
    echo "Left out here: installing the package into this system and removing it (the README's install and remove blocks), which only a clean room does (QUORVANE_CLEAN_ROOM=1, as scripts/chroot_test.sh sets it)"
    installed="left out of this system"
fi
run_readme_block "$readme" prefix
manifest=$readme/copy/build-release/install_manifest.txt
grep -qx "$readme/home/.local/bin/quorvane" "$manifest" ||
    fail "the README's prefix block installed no ~/.local/bin/quorvane: $(cat "$manifest")"
[ -x "$readme/home/.local/bin/quorvane" ] || fail "no ~/.local/bin/quorvane after the README's prefix block"
run_readme_block "$readme" unprefix
while IFS= read -r file; do
    [ ! -e "$file" ] || fail "the README's removal from the prefix left $file"
done <"$manifest"
echo "PASS: hardening, validators, package, packaged program starts and ends; the README's commands; the package $installed"
