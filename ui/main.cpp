#include <QApplication>

#include "program.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Program::setUpApplication();
    Program program;
    program.window().show();
    QApplication::exec();
    return 0;
}
