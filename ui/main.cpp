#include <QApplication>

#include "program.h"

int main(int argc, char* argv[]) {
    // The gtk3 platform theme starts GTK, whose accessibility bridge would put
    // an empty second application "quorvane" on the AT-SPI bus beside Qt's
    // own. Nothing on this window is GTK's, so that bridge stays off; Qt's
    // does not read the variable. It must be set before GTK starts, which
    // happens while the application object is being made.
    qputenv("NO_AT_BRIDGE", "1");
    QApplication app(argc, argv);
    Program::setUpApplication();
    Program program;
    program.window().show();
    QApplication::exec();
    return 0;
}
