#include <QApplication>

#include "broken_connection.h"
#include "command_line.h"
#include "display_check.h"
#include "program.h"
#include "termination_signals.h"

int main(int argc, char* argv[]) {
    // First of all, so that a logout or Ctrl+C while the program starts ends
    // it with status 0 too.
    TerminationSignals termination;
    if (const std::optional<int> status = CommandLine::answer(argc, argv)) {
        return *status;
    }
    // The gtk3 platform theme starts GTK, whose accessibility bridge would put
    // an empty second application "quorvane" on the AT-SPI bus beside Qt's
    // own. Nothing on this window is GTK's, so that bridge stays off; Qt's
    // does not read the variable. It must be set before GTK starts, which
    // happens while the application object is being made.
    qputenv("NO_AT_BRIDGE", "1");
    DisplayCheck displayCheck;
    QApplication app(argc, argv);
    displayCheck.passed();
    BrokenConnection::watch();
    termination.watch();
    Program::setUpApplication();
    Program program;
    program.window().show();
    QApplication::exec();
    return 0;
}
