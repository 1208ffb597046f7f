#include <QApplication>

#include "pictures.h"
#include "tform1.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setWindowIcon(Bilder::programmIcon());
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quorvane"));

    TForm1 Form1;
    Form1.show();
    return QApplication::exec();
}
