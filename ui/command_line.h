#pragma once

// The two questions every program on the system answers on the terminal,
// --help and --version. They are answered before anything graphical starts,
// so that they work without a display and cost the window's start nothing.
class CommandLine {
  public:
    // When one of the arguments after the program's name is "--help" or
    // "--version", prints the German usage text or "Quorvane 1.2" (the
    // version the information box shows) on standard output and returns true:
    // the program then ends with status 0. Otherwise prints nothing and
    // returns false; the other arguments go to Qt as before.
    static bool answer(int argc, const char* const* argv);
};
