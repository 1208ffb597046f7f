// Checks how the window looks under colour schemes: under the default light
// palette exactly as it was drawn before the window learnt about dark
// schemes (a reference image kept with the tests).
//
// To draw the reference anew after a deliberate change of the window's look:
//   QUORVANE_WRITE_REFERENCE=1 QT_QPA_PLATFORM=offscreen build/tests/ui/tst_colours lightWindowAsBefore

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <cstdlib>

#include "program.h"
#include "show_active.h"
#include "tform1.h"

namespace {

const QString kReferenceDir = QStringLiteral(QUORVANE_REFERENCE_DIR);

// The program's window as a user first sees it, drawn into an image.
QImage grabStartWindow(TForm1& form) {
    return form.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class TestColours : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void lightWindowAsBefore();
};

void TestColours::initTestCase() {
    // A steady text cursor, so that every grab of the focused field is alike,
    // and the mouse pointer away from the window, so that nothing is hovered.
    QApplication::setCursorFlashTime(0);
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());
}

void TestColours::lightWindowAsBefore() {
    Program program;
    TForm1& form = program.window();
    QVERIFY(showActive(form));
    const QImage shown = grabStartWindow(form);
    const QString path = kReferenceDir + QStringLiteral("/light_window.png");
    if (qEnvironmentVariableIsSet("QUORVANE_WRITE_REFERENCE")) {
        QVERIFY(shown.save(path));
        QSKIP("reference written");
    }
    const QImage reference = QImage(path).convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!reference.isNull(), qPrintable(QStringLiteral("cannot read %1").arg(path)));
    QCOMPARE(shown.size(), reference.size());
    constexpr int kTolerance = 4;  // levels per channel
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb a = shown.pixel(x, y);
            const QRgb b = reference.pixel(x, y);
            const int off = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                      std::abs(qBlue(a) - qBlue(b))});
            QVERIFY2(off <= kTolerance, qPrintable(QStringLiteral("at %1,%2: %3 instead of %4")
                                                       .arg(x)
                                                       .arg(y)
                                                       .arg(QColor(a).name(), QColor(b).name())));
        }
    }
}

QTEST_MAIN(TestColours)
#include "tst_colours.moc"
