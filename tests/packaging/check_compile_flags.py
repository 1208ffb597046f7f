"""Checks that every source compiled into the program was hardened.

Usage: check_compile_flags.py COMPILE_COMMANDS SOURCE_DIR BUILD_DIR [FLAG...]

Reads CMake's compile_commands.json and looks at the sources of the core, the
window and the program's entry (and the code the build generates for the
window). Each must be compiled with _FORTIFY_SOURCE at level 2 or more, not
undone later on the command line, with the optimizer on, since glibc only
fortifies optimized code, and with each FLAG given. Prints each source that is
not and exits 1.
"""
import json
import os
import shlex
import sys


def preprocessor_arguments(arguments):
    """The arguments with each -Wp,A,B opened into A and B, in their order."""
    for argument in arguments:
        if argument.startswith("-Wp,"):
            yield from argument.split(",")[1:]
        else:
            yield argument


def fortified(arguments):
    level = 0
    optimized = False
    for argument in preprocessor_arguments(arguments):
        if argument.startswith("-D_FORTIFY_SOURCE="):
            level = int(argument.partition("=")[2] or "1")
        elif argument in ("-U_FORTIFY_SOURCE", "-D_FORTIFY_SOURCE"):
            level = 0 if argument.startswith("-U") else 1
        elif argument.startswith("-O"):
            optimized = argument not in ("-O0", "-Og")
    return level >= 2 and optimized


def main():
    commands_path, source_dir, build_dir = sys.argv[1:4]
    required_flags = sys.argv[4:]
    with open(commands_path, encoding="utf-8") as commands_file:
        entries = json.load(commands_file)
    program_folders = tuple(os.path.join(folder, part) + os.sep
                            for folder in (source_dir, build_dir) for part in ("core", "ui"))
    checked = 0
    unhardened = []
    for entry in entries:
        path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
        if not path.startswith(program_folders):
            continue
        checked += 1
        arguments = entry.get("arguments") or shlex.split(entry["command"])
        if not fortified(arguments):
            unhardened.append(f"compiled without fortification: {path}")
        unhardened += [f"compiled without {flag}: {path}"
                       for flag in required_flags if flag not in arguments]
    if checked == 0:
        print(f"no source of the program in {commands_path}")
        return 1
    for complaint in unhardened:
        print(complaint)
    return 1 if unhardened else 0


if __name__ == "__main__":
    sys.exit(main())
