#include "program.h"

#include <QApplication>
#include <QKeySequence>
#include <QLibraryInfo>
#include <QShortcut>
#include <QTranslator>

#include <utility>

#include "dark_scheme_palette.h"
#include "edit_field.h"
#include "edit_field_accessible.h"
#include "glyph_button.h"
#include "message_box.h"
#include "pictures.h"
#include "spin_edit.h"
#include "version.h"

namespace {

// Program, version and a credit line, each on a line of its own.
QString informationText() {
    return QStringLiteral("Umrechnung von Quorvanen\n\nVersion %1\n%2")
        .arg(QLatin1String(kProgramVersion),
             QStringLiteral("Gebaut mit Qt 6, für alle, die in Stellenwerten denken."));
}

}  // namespace

void Program::setUpApplication() {
    QApplication::setWindowIcon(Pictures::programIcon());
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    // Lets the desktop match the window to the installed menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("quorvane"));
    // Every text the user sees is German, whatever the desktop's language:
    // also the ones Qt brings along, such as the fields' context menus. The
    // window's own texts are German already and go through no translation.
    auto* qtTexts = new QTranslator(qApp);
    if (qtTexts->load(QStringLiteral("qtbase_de"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qtTexts);
    }
    EditFieldAccessible::install();
    new DarkSchemePalette(qApp);
}

Program::Program(std::unique_ptr<AnnouncementPause> announcementPause)
    : announcer_(Form1, std::move(announcementPause)) {
    request_.FormCreate();

    // The keyboard's way to the information, wherever the focus is in the window.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), &Form1);
    help->setContext(Qt::WindowShortcut);

    wiring_ = {
        connect(Form1.zahl, &QLineEdit::textChanged, this, &Program::umrechClick),
        connect(Form1.zahl, &EditField::left, this, &Program::umrechClick),
        connect(Form1.umrech, &QPushButton::clicked, this, &Program::umrechClick),
        connect(Form1.erg, &EditField::entered, this, &Program::umrechClick),
        connect(Form1.erg, &EditField::left, this, &Program::umrechClick),
        connect(Form1.SpinEdit1, &SpinEdit::changed, this, &Program::umrechClick),
        connect(Form1.SpinEdit2, &SpinEdit::changed, this, &Program::umrechClick),
        connect(&Form1, &TForm1::doubleClicked, this, &Program::FormDblClick),
        connect(help, &QShortcut::activated, this, &Program::FormDblClick),
    };
}

Program::~Program() {
    for (const QMetaObject::Connection& connection : wiring_) {
        disconnect(connection);
    }
}

void Program::umrechClick() {
    announcer_.requestStarted();
    request_.umrechClick();
    announcer_.requestEnded(state_.Fehler);
    emit requestHandled();
}

void Program::FormDblClick() {
    showMessage(&Form1, QMessageBox::Information, informationText());
}

#include "moc_program.cpp"
