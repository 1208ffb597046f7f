# Sourced by package_test.sh: the README's commands under "Installing", which
# the test runs as written, each block from the top folder of a copy of the
# sources, with a home folder of its own.

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/readme_blocks.sh"

# The blocks in the order the README gives them, each named by what it does
# and known by its first line.
readme_roles=(packages build install remove prefix unprefix)
declare -A readme_first_lines=(
    [packages]='^apt-get update$'
    [build]='^cmake --preset release '
    [install]='^apt-get install -y \./build-release/'
    [remove]='^apt-get remove -y quorvane$'
    [prefix]='^cmake --install build-release --prefix ~/'
    [unprefix]='^xargs .*build-release/install_manifest.txt$')

# readme_blocks README FOLDER: writes each command block of README's
# "Installing" section into FOLDER/readme.ROLE, and fails unless the blocks
# are those the test knows, in their order.
readme_blocks() {
    local numbers=() role i=0
    readme_command_blocks "$1" "$2/all"
    mapfile -t numbers < <(awk -F '\t' '$2 == "## Installing" { print $1 }' "$2/all/blocks")
    [ ${#numbers[@]} -eq ${#readme_roles[@]} ] ||
        fail "the README's Installing section has ${#numbers[@]} command blocks, not the ${#readme_roles[@]} this test runs (${readme_roles[*]})"
    for role in "${readme_roles[@]}"; do
        local block=$2/all/block.${numbers[i]}
        i=$((i + 1))
        head -n 1 "$block" | grep -qE "${readme_first_lines[$role]}" ||
            fail "the README's Installing block $i, '$(head -n 1 "$block")', is not the $role block this test runs"
        mv "$block" "$2/readme.$role"
    done
}

# copy_sources SOURCE_DIR FOLDER: copies the sources, as git sees them in the
# working tree but without what it ignores (the build folders), into FOLDER.
copy_sources() {
    mkdir -p "$2"
    git -C "$1" ls-files -z --cached --others --exclude-standard |
        (cd "$1" && xargs -0 cp -a --parents -t "$2" 2>/dev/null) || true
    [ -f "$2/CMakePresets.json" ] || fail "no copy of the sources in $2"
}

# run_readme_block FOLDER ROLE: runs the block ROLE as a user would type it,
# from the copy's top folder, stopping at its first failing command.
run_readme_block() {
    (cd "$1/copy" && HOME="$1/home" bash -euo pipefail "$1/readme.$2") >>"$1/readme.log" 2>&1 ||
        fail "the README's $2 block failed: $(cat "$1/readme.$2") -> $(tail -n 20 "$1/readme.log")"
}

# check_readme_presets SOURCE_DIR: the README's table of presets names each
# preset of CMakePresets.json with its build folder, and no other.
check_readme_presets() {
    python3 - "$1" <<'PYTHON' || fail "the README's table of presets"
import json
import re
import sys

root = sys.argv[1]
with open(f"{root}/CMakePresets.json", encoding="utf-8") as presets_file:
    presets = {
        p["name"]: p["binaryDir"].replace("${sourceDir}/", "") + "/"
        for p in json.load(presets_file)["configurePresets"]
        if not p.get("hidden")
    }
with open(f"{root}/README.md", encoding="utf-8") as readme:
    rows = dict(re.findall(r"^\| `([a-z]+)` +\| `([^`]+)` +\|", readme.read(), re.M))
if rows != presets:
    print(f"the README lists {rows}, CMakePresets.json has {presets}")
    sys.exit(1)
PYTHON
}
