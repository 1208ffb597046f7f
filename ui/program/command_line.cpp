#include "command_line.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "version.h"

namespace {

// How the program is called: the first line of the usage text, and the end of
// every refusal.
constexpr std::string_view kCall = "Aufruf: quorvane [--help | --version]";

constexpr std::string_view kUsageAfterTheCall =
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

// The one line that refuses `argument`, for the reason `what`.
std::string refusal(std::string_view what, std::string_view argument) {
    std::string line = "quorvane: ";
    line.append(what).append(" „").append(argument).append("“; ").append(kCall).append("\n");
    return line;
}

}  // namespace

std::optional<CommandLine::Answer> CommandLine::read(int argc, const char* const* argv) {
    std::optional<Answer> question;
    for (int i = 1; i < argc;) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "--version") {
            if (!question) {
                question = argument == "--help"
                               ? Answer{0, std::string(kCall).append("\n").append(kUsageAfterTheCall), {}}
                               : Answer{0, std::string("Quorvane ").append(kProgramVersion).append("\n"), {}};
            }
            ++i;
            continue;
        }
        const int taken = qtOption(argument, i + 1 < argc);
        if (taken == -1) {
            return Answer{2, {}, refusal("Wert fehlt nach", argument)};
        }
        if (taken == 0) {
            return Answer{2, {},
                          refusal(argument.starts_with('-') ? "unbekannte Option" : "überzähliges Argument",
                                  argument)};
        }
        i += taken;
    }
    return question;
}

std::optional<int> CommandLine::answer(int argc, const char* const* argv) {
    const std::optional<Answer> answer = read(argc, argv);
    if (!answer) {
        return std::nullopt;
    }
    if (!answer->error.empty()) {
        std::fputs(answer->error.c_str(), stderr);
        return answer->status;
    }
    if (std::fputs(answer->output.c_str(), stdout) >= 0 && std::fflush(stdout) == 0) {
        return answer->status;
    }
    std::fputs("quorvane: Die Ausgabe ließ sich nicht schreiben.\n", stderr);
    return 1;
}
