/*
 * Looks through the arguments in order and lets the first recognised option decide the whole
 * answer, so "--version --help" prints only the version.
 */
#include "command_line.h"

#include <cstdio>
#include <cstring>

#include "version.h"

namespace {

constexpr char kUsage[] =
    "Aufruf: quorvane [--help | --version]\n"
    "\n"
    "Rechnet nicht-negative ganze Zahlen zwischen Zahlensystemen der Basen\n"
    "2 bis 36 um und zeigt sie zugleich binär, in einem Fenster. Dafür\n"
    "braucht Quorvane eine grafische Oberfläche (X11 oder Wayland).\n"
    "\n"
    "Im Fenster zeigt F1 die Version, Alt+U rechnet um, Alt+B beendet.\n"
    "\n"
    "  --help     zeigt diese Hilfe\n"
    "  --version  zeigt die Version\n"
    "\n"
    "Weitere eigene Optionen hat Quorvane nicht; die Handbuchseite sagt mehr:\n"
    "    man quorvane\n";

}  // namespace

bool CommandLine::answer(int argc, const char* const* argv) {
    // Starts at 1 to skip the program's name; with no further arguments the loop body does not run
    // and the result is false.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs(kUsage, stdout);
            return true;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("Quorvane %s\n", kProgramVersion);
            return true;
        }
    }
    return false;
}
