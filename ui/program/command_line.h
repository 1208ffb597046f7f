#pragma once

#include <optional>
#include <string>

// The two questions every program on the system answers on the terminal,
// --help and --version, and the arguments it does not take. They are answered
// before anything graphical starts, so that they work without a display and
// cost the window's start nothing.
class CommandLine {
  public:
    // What the program says on the terminal before it ends.
    struct Answer {
        int status;
        std::string output;  // for standard output
        std::string error;   // for standard error
    };

    // The answer to the arguments after the program's name: when one of
    // them is neither one of Qt's own options (with its value) nor "--help"
    // nor "--version", wherever it stands, one German line naming it and how
    // to call the program, and status 2; otherwise, where "--help" or
    // "--version" is among them, the first of the two, the German usage text
    // or "Quorvane 1.2" (the version the information box shows), and status
    // 0. Nothing where the program goes on and Qt takes its options.
    static std::optional<Answer> read(int argc, const char* const* argv);

    // Prints the answer read() gives, if any, and gives its status; 1 with a
    // German line on standard error when standard output could not be
    // written. Nothing where the program goes on.
    static std::optional<int> answer(int argc, const char* const* argv);
};
