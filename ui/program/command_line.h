#pragma once

#include <optional>

// The two questions every program on the system answers on the terminal,
// --help and --version, and the arguments it does not take. They are answered
// before anything graphical starts, so that they work without a display and
// cost the window's start nothing.
class CommandLine {
  public:
    // When one of the arguments after the program's name is "--help" or
    // "--version", prints the German usage text or "Quorvane 1.2" (the
    // version the information box shows) on standard output and gives 0, or
    // 1 with a German line on standard error when the output could not be
    // written. Otherwise, when an argument is neither one of Qt's own
    // options (with its value) nor one of those two, prints a German line
    // naming it and how to call the program on standard error and gives 2.
    // Otherwise prints nothing and gives nothing: the program goes on, and
    // Qt takes its options.
    static std::optional<int> answer(int argc, const char* const* argv);
};
