# Sourced by what runs the README's commands as written: the package test
# (the blocks of "Installing") and scripts/readme_commands.sh (all others).

# readme_command_blocks README FOLDER: writes each indented block of README,
# its four spaces of indent taken off, into FOLDER/block.N, N counting from 1
# in the README's order, and lists them in FOLDER/blocks, a line each: N, a
# tab and the heading of the section the block stands in.
readme_command_blocks() {
    mkdir -p "$2"
    awk -v folder="$2" '
        /^#+ / { section = $0; block = 0; next }
        /^    / {
            if (!block) { block = ++count; print block "\t" section > (folder "/blocks") }
            print substr($0, 5) > (folder "/block." block)
            next
        }
        { block = 0 }
        END { printf "" >> (folder "/blocks") }' "$1"
}
