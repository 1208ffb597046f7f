// Run by dark_scheme_test.sh under GNOME's Dark style as the desktop's portal
// tells it to the gtk3 platform theme, which gives a light palette: with
// DarkSchemePalette at work, the program's window is dark under a style with
// a dark palette of its own for the scheme (Fusion) and under one without
// (Windows), and stays dark when the style changes while it shows, its text
// standing out from its surface.

#include <QApplication>
#include <QImage>
#include <QRegularExpression>
#include <QStyleFactory>
#include <QStyleHints>
#include <QTest>

#include "contrast.h"
#include "dark_scheme_palette.h"
#include "label.h"
#include "program.h"
#include "tform1.h"

namespace {

// How long a shown window may take to take its colours, in milliseconds:
// they come with its first paint.
constexpr int kWait = 2000;

// The colour the window's free surface is painted in, below its last control.
QColor surfaceOf(TForm1& window) {
    return window.grab(QRect(4, TForm1::kDesignHeight - 6, 1, 1)).toImage().pixelColor(0, 0);
}

// Whether the window shows dark, its labels' text readable on it.
bool showsDark(TForm1& window) {
    const QColor surface = surfaceOf(window);
    const QColor text = window.Label5->palette().color(QPalette::WindowText);
    return surface.lightness() < 128 && Contrast::ratio(text, surface) >= Contrast::kText;
}

}  // namespace

class TestDarkSchemePalette : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void darkUnderEveryStyle_data();
    void darkUnderEveryStyle();
    void followsAStyleChangeWhileShowing();
};

void TestDarkSchemePalette::initTestCase() {
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    QSKIP("Qt reports no colour scheme before 6.5");
#else
    // The portal answers a while after the start.
    QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::styleHints()->colorScheme(), Qt::ColorScheme::Dark,
                              10000);
#endif
    QVERIFY2(QGuiApplication::palette().color(QPalette::Window).lightness() >= 128,
             "the platform gives a dark palette itself: the program has nothing to do");
}

void TestDarkSchemePalette::darkUnderEveryStyle_data() {
    QTest::addColumn<QString>("style");
    QTest::newRow("Fusion, dark in a dark scheme") << QStringLiteral("Fusion");
    QTest::newRow("Windows, light in every scheme") << QStringLiteral("Windows");
}

// The program's start under `style`, with the platform's palette.
void TestDarkSchemePalette::darkUnderEveryStyle() {
    QFETCH(QString, style);
    QApplication::setStyle(QStyleFactory::create(style));
    QApplication::setPalette(QPalette());
    const DarkSchemePalette dark(nullptr);
    Program program;
    program.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&program.window()));
    QTRY_VERIFY2_WITH_TIMEOUT(showsDark(program.window()),
                              qPrintable(surfaceOf(program.window()).name()), kWait);
}

void TestDarkSchemePalette::followsAStyleChangeWhileShowing() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QPalette());
    const DarkSchemePalette dark(nullptr);
    Program program;
    program.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&program.window()));
    QTRY_VERIFY_WITH_TIMEOUT(showsDark(program.window()), kWait);
    for (const char* style : {"Windows", "Fusion"}) {
        QApplication::setStyle(QStyleFactory::create(QString::fromLatin1(style)));
        QTRY_VERIFY2_WITH_TIMEOUT(
            showsDark(program.window()),
            qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(style),
                                                    surfaceOf(program.window()).name())),
            kWait);
    }
}

QTEST_MAIN(TestDarkSchemePalette)
#include "tst_dark_scheme_palette.moc"
