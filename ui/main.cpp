#include <QApplication>

#include "conversion_request.h"
#include "conversion_state.h"
#include "form_events.h"
#include "form_view.h"
#include "pictures.h"
#include "tform1.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setWindowIcon(Bilder::programmIcon());
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    // Lets the desktop match the window to the installed menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("quorvane"));

    TForm1 Form1;
    FormAnsicht ansicht(Form1);
    quorvane::Umrechnung umrechnung(quorvane::programmZustand(), ansicht);
    umrechnung.FormCreate();
    FormEreignisse ereignisse(Form1, umrechnung);

    Form1.show();
    QApplication::exec();
    return 0;
}
