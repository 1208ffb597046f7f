/*
 * Answers the command line in two passes over the arguments. The first looks for the help and
 * version questions at any position; the second steps through the arguments by the count qtOption
 * gives and stops at the first one it cannot place. argv is only read, so Qt later finds its
 * options untouched.
 */
#include "command_line.h"

#include <cstdio>
#include <cstring>
#include <string_view>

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

// Qt's own options, which every Qt program takes, with one dash or two:
// those followed by a value, which may also follow an "=" where Qt allows
// it, and those alone.
constexpr std::string_view kQtOptionsWithValue[] = {
    "platform",        "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
    "display",         "geometry",           "style",         "stylesheet"};
// "style" and "stylesheet" stand in both tables because they take either form; "qmljsdebugger"
// stands only here, so without an "=" it is refused.
constexpr std::string_view kQtOptionsWithValueAfterEquals[] = {"style", "stylesheet",
                                                               "qmljsdebugger"};
constexpr std::string_view kQtFlags[] = {"reverse", "widgetcount"};

template <std::size_t N>
bool among(std::string_view name, const std::string_view (&names)[N]) {
    for (const std::string_view n : names) {
        if (n == name) {
            return true;
        }
    }
    return false;
}

// How many arguments Qt's option at `argument` takes up, itself included; 0
// for anything else, and -1 for an option whose value is missing.
int qtOption(std::string_view argument, bool valueFollows) {
    if (argument.size() < 2 || argument[0] != '-') {
        return 0;
    }
    // A bare "--" leaves an empty name, which is in no table and so gives 0.
    std::string_view name = argument.substr(argument[1] == '-' ? 2 : 1);
    if (const std::size_t equals = name.find('='); equals != std::string_view::npos) {
        // "-style=x" is complete in one argument, while "-platform=xcb" gives 0.
        return among(name.substr(0, equals), kQtOptionsWithValueAfterEquals) ? 1 : 0;
    }
    if (among(name, kQtFlags)) {
        return 1;
    }
    if (!among(name, kQtOptionsWithValue)) {
        return 0;
    }
    // The following argument counts as the value whatever it looks like, even with a leading dash.
    return valueFollows ? 2 : -1;
}

// Writes `text` on standard output; on failure says so on standard error.
int print(const char* text) {
    // Buffered text may fail only when it is really written, as on a full disk; without the flush
    // that would still give 0.
    if (std::fputs(text, stdout) >= 0 && std::fflush(stdout) == 0) {
        return 0;
    }
    std::fputs("quorvane: Die Ausgabe ließ sich nicht schreiben.\n", stderr);
    return 1;
}

int refuse(const char* what, const char* argument) {
    std::fprintf(stderr,
                 "quorvane: %s „%s“\n"
                 "Aufruf: quorvane [--help | --version]\n"
                 "„quorvane --help“ sagt mehr.\n",
                 what, argument);
    return 2;
}

}  // namespace

std::optional<int> CommandLine::answer(int argc, const char* const* argv) {
    // A pass of its own, so that "--foo --help" prints the help instead of refusing "--foo".
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            return print(kUsage);
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            char line[64];
            std::snprintf(line, sizeof line, "Quorvane %s\n", kProgramVersion);
            return print(line);
        }
    }
    // With "-platform xcb -reverse", i goes 1, 3, 4.
    for (int i = 1; i < argc;) {
        const int taken = qtOption(argv[i], i + 1 < argc);
        if (taken == -1) {
            return refuse("Wert fehlt nach", argv[i]);
        }
        if (taken == 0) {
            // An empty argument has only its terminating null here and counts as surplus; a lone
            // "-" counts as an unknown option.
            return refuse(argv[i][0] == '-' ? "unbekannte Option" : "überzähliges Argument",
                          argv[i]);
        }
        i += taken;
    }
    return std::nullopt;
}
