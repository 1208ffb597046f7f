// Checks how the window looks under colour schemes: under the default light
// palette exactly as it was drawn before the window learnt about dark
// schemes (a reference image kept with the tests); under a dark palette,
// given at start or at run time, with every text and picture standing out
// from what is behind it. Run by hand under another platform theme (e.g.
// QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark on xcb), the test of the
// scheme in effect checks that scheme.
//
// To draw the reference anew after a deliberate change of the window's look,
// run from the top folder on the offscreen platform (QT_QPA_PLATFORM=offscreen):
//   QUORVANE_WRITE_REFERENCE=1 build/tests/ui/tst_colours lightWindowAsBefore

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <cstdlib>

#include "contrast.h"
#include "legibility.h"
#include "program.h"
#include "show_active.h"
#include "tform1.h"

namespace {

const QString kReferenceDir = QStringLiteral(QUORVANE_REFERENCE_DIR);

// The program's window as a user first sees it, drawn into an image.
QImage grabStartWindow(TForm1& form) {
    return form.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A dark scheme as dark themes of Qt programs commonly make it.
QPalette darkPalette() {
    const QColor window(53, 53, 53);
    const QColor text(238, 238, 236);
    QPalette p(text, window, window.lighter(150), window.darker(200), window.darker(150), text,
               Qt::white, QColor(36, 36, 36), window);
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, window);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(150, 150, 150));
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(127, 127, 127));
    return p;
}

// The window with text in every field: the started program after a number
// was typed, the selection and the pointer out of the way.
QImage grabWithResults(Program& program) {
    TForm1& form = program.window();
    form.zahl->setText(QStringLiteral("255"));
    form.zahl->deselect();
    return grabStartWindow(form);
}

// Fails the running test for every reading below what it needs.
void expectLegible(TForm1& form, const QImage& shot) {
    const qreal scale = shot.devicePixelRatio();
    if (qEnvironmentVariableIsSet("QUORVANE_SAVE_GRABS"))
        shot.save(QStringLiteral("%1/%2.png")
                      .arg(qEnvironmentVariable("QUORVANE_SAVE_GRABS"),
                           QString::fromUtf8(QTest::currentTestFunction())));
    QStringList failures;
    for (const Reading& r : readWindow(form, shot, scale)) {
        qInfo("%s", qPrintable(r.describe()));
        if (r.ratio() < r.needed) failures << r.describe();
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("; "))));
}

// Sets a palette on the application for as long as it lives, then restores
// the one there was; each time the windows learn of it, as they would when
// the user changes the scheme while the program runs.
class ApplicationPalette {
  public:
    explicit ApplicationPalette(const QPalette& palette) { change(palette); }
    ~ApplicationPalette() { change(saved_); }
    ApplicationPalette(const ApplicationPalette&) = delete;
    ApplicationPalette& operator=(const ApplicationPalette&) = delete;

  private:
    static void change(const QPalette& palette) {
        QApplication::setPalette(palette);
        QCoreApplication::sendPostedEvents();  // the windows hear of it through posted events
    }

    QPalette saved_ = QApplication::palette();
};

}  // namespace

class TestColours : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void contrastRatios();
    void lightWindowAsBefore();
    void legibleUnderTheSchemeInEffect();
    void legibleUnderADarkPalette();
    void followsAPaletteChangeAtRunTime();
};

void TestColours::initTestCase() {
    // A steady text cursor, so that every grab of the focused field is alike,
    // and the mouse pointer away from the window, so that nothing is hovered.
    QApplication::setCursorFlashTime(0);
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());
}

// The window's own reckoning of contrast, which decides when black gives way
// to the scheme's text colour, agrees with the one these tests read with.
void TestColours::contrastRatios() {
    QCOMPARE(Contrast::ratio(Qt::black, Qt::white), 21.0);
    QCOMPARE(Contrast::ratio(Qt::white, Qt::black), 21.0);
    QCOMPARE(Contrast::ratio(QColor(53, 53, 53), QColor(53, 53, 53)), 1.0);
    for (int r = 0; r < 256; r += 15)
        for (int g = 0; g < 256; g += 15)
            for (int b = 0; b < 256; b += 15) {
                const QColor c(r, g, b);
                QVERIFY2(std::abs(Contrast::ratio(c, Qt::black) - contrast(c, Qt::black)) < 1e-9,
                         qPrintable(c.name()));
            }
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

void TestColours::legibleUnderTheSchemeInEffect() {
    Program program;
    QVERIFY(showActive(program.window()));
    expectLegible(program.window(), grabWithResults(program));
}

void TestColours::legibleUnderADarkPalette() {
    const ApplicationPalette dark(darkPalette());
    Program program;
    QVERIFY(showActive(program.window()));
    expectLegible(program.window(), grabWithResults(program));
}

// Dark after the window was shown, then light again: the window follows both
// ways and ends as it began.
void TestColours::followsAPaletteChangeAtRunTime() {
    Program program;
    TForm1& form = program.window();
    QVERIFY(showActive(form));
    const QImage before = grabWithResults(program);
    {
        const ApplicationPalette dark(darkPalette());
        const QImage shown = grabStartWindow(form);
        // The free surface at the bottom right has the dark window colour.
        QCOMPARE(shown.pixelColor(shown.width() - 5, shown.height() - 5),
                 darkPalette().color(QPalette::Button));
        expectLegible(form, shown);
        if (QTest::currentTestFailed()) return;
    }
    QCOMPARE(grabStartWindow(form), before);
}

QTEST_MAIN(TestColours)
#include "tst_colours.moc"
