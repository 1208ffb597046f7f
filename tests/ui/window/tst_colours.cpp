// Checks how the window looks under colour schemes: under the default light
// palette exactly as it was drawn before the window learnt about dark
// schemes (a reference image kept with the tests); under a dark palette,
// given at start or at run time, with every text and picture standing out
// from what is behind it. Run by hand under another platform theme (e.g.
// QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark on xcb), the test of the
// scheme in effect checks that scheme. The test runs at scale 1 and again at
// scale 2 (QT_SCALE_FACTOR=2), where the pictures, drawn for that scale,
// have to show no colours but their own.
//
// To draw the reference anew after a deliberate change of the window's look,
// run from the top folder on the offscreen platform (QT_QPA_PLATFORM=offscreen):
//   QUORVANE_WRITE_REFERENCE=1 build/tests/ui/quorvane_ui_tests TestColours lightWindowAsBefore
// QUORVANE_SAVE_GRABS=FOLDER keeps each window whose contrasts a test reads
// as FOLDER/<test>.png, to look at.

#include <QApplication>
#include <QCursor>
#include <QFontInfo>
#include <QImage>
#include <QScreen>
#include <QSet>
#include <QTest>

#include <initializer_list>
#include <optional>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include "application_style.h"
#include "checked_ratios.h"
#include "contrast.h"
#include "legibility.h"
#include "pictures.h"
#include "program.h"
#include "show_active.h"
#include "test_classes.h"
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

// The application in `style` (as set where empty), with the dark palette
// where `dark`, for as long as it lives.
class Scheme {
  public:
    Scheme(const QByteArray& style, bool dark) : style_(style) {
        if (dark) palette_.emplace(darkPalette());
    }

  private:
    ApplicationStyle style_;
    std::optional<ApplicationPalette> palette_;
};

// The window painted at `ratio` with nothing to tell it so, as when the scale
// of its screen changes on a Qt that sends no event for that.
QImage renderUnannounced(TForm1& form, qreal ratio) {
    QPixmap drawn(form.size() * ratio);
    drawn.setDevicePixelRatio(ratio);
    form.render(&drawn);
    QImage shot = drawn.toImage().convertToFormat(QImage::Format_RGB32);
    shot.setDevicePixelRatio(ratio);
    return shot;
}

// `area` of `w`, in pixels of `shot` of the whole window.
QRect onShot(TForm1& form, const QImage& shot, QWidget* w, const QRect& area) {
    const qreal scale = shot.devicePixelRatio();
    const QRect r = area.translated(w->mapTo(&form, QPoint(0, 0)));
    return QRect(qRound(r.x() * scale), qRound(r.y() * scale), qRound(r.width() * scale),
                 qRound(r.height() * scale));
}

// The colour the window shows at a spot of its free surface.
QColor windowColour(TForm1& form, const QImage& shot) {
    return shot.pixelColor(onShot(form, shot, &form, QRect(4, 262, 1, 1)).topLeft());
}

// A picture as it would show on `paper`, which takes the place of `transparent`.
QImage onPaper(const QPixmap& drawing, QRgb transparent, const QColor& paper) {
    QImage image = drawing.toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) | 0xff000000) == (transparent | 0xff000000))
                image.setPixel(x, y, paper.rgb());
    return image;
}

// The columns of the enabled glyph in `both` that hold its drawing.
int drawnWidth(const QPixmap& both) {
    const QImage image = both.toImage();
    const QRgb background = image.pixel(0, image.height() - 1);
    int left = image.width() / 2, right = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width() / 2; ++x)
            if (image.pixel(x, y) != background) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return right - left + 1;
}

// The distinct colours in `area` of `shot`.
int colourCount(const QImage& shot, const QRect& area) {
    QSet<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) colours << shot.pixel(x, y);
    return colours.size();
}

}  // namespace

// Fails the running test unless the pictures of `form` drawn as it is show
// only their own colours and those of `scheme` behind them.
// With `glyphs` false, of the formula only.
static void expectOnlyTheirColours(TForm1& form, const QImage& shot, const QPalette& scheme,
                                   bool glyphs = true);

class TestColours : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void init() { test_classes::failOnEveryWarning(); }
    void contrastRatios();
    void lightWindowAsBefore();
    void legibleUnderTheSchemeInEffect_data();
    void legibleUnderTheSchemeInEffect();
    void legibleUnderADarkPalette_data();
    void legibleUnderADarkPalette();
    void followsAPaletteChangeAtRunTime();
    void picturesShowOnlyTheirColours_data();
    void picturesShowOnlyTheirColours();
    void picturesFollowTheRatioPaintedAt_data();
    void picturesFollowTheRatioPaintedAt();
    void runsAtEveryCheckedRatio();
    void picturesOnWhatTheStylePaints_data();
    void picturesOnWhatTheStylePaints();
    void fieldsKeepAVisibleEdge_data();
    void fieldsKeepAVisibleEdge();
    void focusShowsOnTheFields_data();
    void focusShowsOnTheFields();
    void followsAMoveBetweenScreens();
};

void TestColours::initTestCase() {
    // Run under Plasma's colours (with_kde_colours.sh), the style has to be
    // Plasma's too; Debian 12 has neither for Qt 6.
    if (qEnvironmentVariableIsSet("QUORVANE_KDE_SCHEME_MISSING"))
        QSKIP(
            qPrintable(QStringLiteral("Plasma's colour scheme %1 is not installed here; Debian 12 "
                                      "has no Breeze for Qt 6 (Debian 13: kde-style-breeze, "
                                      "plasma-integration)")
                           .arg(qEnvironmentVariable("QUORVANE_KDE_SCHEME_MISSING"))));
    if (qEnvironmentVariableIsSet("QUORVANE_KDE_SCHEME") &&
        QApplication::style()->name().compare(QLatin1String("breeze"), Qt::CaseInsensitive) != 0)
        QSKIP(qPrintable(QStringLiteral("Plasma's colours are set, but the style is %1, not "
                                        "Breeze (Debian 13: kde-style-breeze, plasma-integration)")
                             .arg(QApplication::style()->name())));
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
                if (std::abs(Contrast::ratio(c, Qt::black) - contrast(c, Qt::black)) >= 1e-9)
                    QFAIL(qPrintable(c.name()));
            }
}

void TestColours::lightWindowAsBefore() {
    Program program;
    TForm1& form = program.window();
    QVERIFY(showActive(form));
    if (form.devicePixelRatioF() != 1) QSKIP("the reference is drawn at scale 1");
    // And in DejaVu Sans, the tests' own user-interface font: CTest sets it,
    // by hand FONTCONFIG_FILE=$PWD/build/tests/fonts/DejaVu_Sans.conf does.
    if (QFontInfo(form.font()).family() != QLatin1String("DejaVu Sans"))
        QSKIP("the reference is drawn in DejaVu Sans");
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

// The scheme in effect, and the schemes the Adwaita styles bring.
void TestColours::legibleUnderTheSchemeInEffect_data() {
    QTest::addColumn<QByteArray>("style");
    QTest::newRow("as set") << QByteArray();
    for (const QByteArray& style : shippedStyles())
        if (style.startsWith("Adwaita")) QTest::newRow(style.constData()) << style;
}

void TestColours::legibleUnderTheSchemeInEffect() {
    QFETCH(QByteArray, style);
    if (!style.isEmpty() && !styleInstalled(style)) QSKIP(kStyleMissing);
    const ApplicationStyle applied(style);
    Program program;
    QVERIFY(showActive(program.window()));
    expectLegible(program.window(), grabWithResults(program));
}

// A dark palette with each style users choose from.
void TestColours::legibleUnderADarkPalette_data() {
    QTest::addColumn<QByteArray>("style");
    for (const QByteArray& style : shippedStyles()) QTest::newRow(style.constData()) << style;
}

void TestColours::legibleUnderADarkPalette() {
    QFETCH(QByteArray, style);
    if (!styleInstalled(style)) QSKIP(kStyleMissing);
    const ApplicationStyle applied(style);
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

void TestColours::picturesShowOnlyTheirColours_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

// In the drawn window, whatever its scale, whole or not: the formula holds
// its ink and its background only, the glyphs their own colours and the
// button face that shows through them only. A picture resized smoothly would
// hold many shades between.
void TestColours::picturesShowOnlyTheirColours() {
    QFETCH(bool, dark);
    const QPalette scheme = dark ? darkPalette() : QApplication::palette();
    const ApplicationPalette palette(scheme);
    Program program;
    TForm1& form = program.window();
    QVERIFY(showActive(form));
    const QImage shot = grabStartWindow(form);
    QCOMPARE(shot.devicePixelRatio(), form.devicePixelRatioF());
    expectOnlyTheirColours(form, shot, scheme);
}

void TestColours::picturesFollowTheRatioPaintedAt_data() {
    QTest::addColumn<qreal>("ratio");
    for (const qreal ratio : checkedRatios()) QTest::addRow("ratio %g", ratio) << ratio;
}

// Painted at another device pixel ratio than its screen's, with nothing to
// tell the window so, as when the scale of its screen changes on a Qt that
// sends no event for that: the formula is the one drawn for the ratio, also
// between whole ratios, where the tool draws it anew too. (The
// buttons' glyphs are painted by the style at the ratio of their window,
// which changes with the screen's; the runs at each scale check them.)
void TestColours::picturesFollowTheRatioPaintedAt() {
    QFETCH(qreal, ratio);
    Program program;
    TForm1& form = program.window();
    QVERIFY(showActive(form));
    const QImage shot = renderUnannounced(form, ratio);
    expectOnlyTheirColours(form, shot, QApplication::palette(), false);

    // And it is the picture drawn for that ratio, not another one enlarged.
    const QImage expected =
        onPaper(Pictures::formula(ratio), qRgb(240, 240, 240), windowColour(form, shot));
    const QRect shown = onShot(form, shot, form.Image1, QRect(0, 0, 94, 73));
    const QImage drawn = shot.copy(shown);
    int differ = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) differ += drawn.pixel(x, y) != expected.pixel(x, y);
    QCOMPARE(differ, 0);
}

// The class runs at each scale the pictures are checked at (the build's
// list of its runs names them), so that the window shows every drawing and
// every enlargement of one as its screen would.
void TestColours::runsAtEveryCheckedRatio() {
    QSet<qreal> runs;
    for (const QString& scale : QStringLiteral(QUORVANE_COLOUR_RUN_SCALES).split(u' ')) {
        bool number = false;
        runs.insert(scale.toDouble(&number));
        QVERIFY2(number, qPrintable(QStringLiteral("a run at the scale \"%1\"").arg(scale)));
    }
    for (const qreal ratio : checkedRatios())
        QVERIFY2(runs.contains(ratio), qPrintable(QStringLiteral("no run at scale %1").arg(ratio)));
}

void TestColours::picturesOnWhatTheStylePaints_data() {
    QTest::addColumn<QByteArray>("style");
    QTest::addColumn<bool>("dark");
    for (const bool dark : {false, true}) {
        const char* palette = dark ? "dark palette" : "its own palette";
        QTest::addRow("as set, %s", palette) << QByteArray() << dark;
        for (const QByteArray& style : shippedStyles())
            QTest::addRow("%s, %s", style.constData(), palette) << style << dark;
    }
}

// Under every style and scheme, read from the drawn window: the formula
// stands on the colour the window is really painted in, its three columns
// to the right too, and its ink stands out from it; each glyph's ink stands
// out from the face the style really paints, whatever the palette says.
void TestColours::picturesOnWhatTheStylePaints() {
    QFETCH(QByteArray, style);
    QFETCH(bool, dark);
    if (!style.isEmpty() && !styleInstalled(style)) QSKIP(kStyleMissing);
    const Scheme scheme(style, dark);
    Program program;
    TForm1& form = program.window();
    QVERIFY(showActive(form));
    const QImage shot = grabStartWindow(form);
    const QColor window = windowColour(form, shot);

    const QRect formula = onShot(form, shot, form.Image1, QRect(0, 0, 94, 73));
    const QColor background = dominantColour(shot, formula);
    const QRect right = onShot(form, shot, form.Image1, QRect(94, 0, 3, 73));
    qInfo("window %s, formula background %s, right of it %s", qPrintable(window.name()),
          qPrintable(background.name()), qPrintable(dominantColour(shot, right).name()));
    QCOMPARE(background.name(), window.name());
    QCOMPARE(colourCount(shot, right), 1);
    QCOMPARE(dominantColour(shot, right).name(), window.name());

    QStringList failures;
    for (const Reading& r : readWindow(form, shot, shot.devicePixelRatio())) {
        if (!r.what.contains(" glyph") && !r.what.startsWith("Image1")) continue;
        qInfo("%s", qPrintable(r.describe()));
        if (r.ratio() < r.needed) failures << r.describe();
    }
    if (!failures.isEmpty()) QFAIL(qPrintable(failures.join(QStringLiteral("; "))));
}

void TestColours::fieldsKeepAVisibleEdge_data() {
    picturesOnWhatTheStylePaints_data();
}

// Under every style and scheme, read from the drawn window: each field and
// selector can be told from the window around it. Either its face stands out
// by 3:1, as in dark schemes, or its edge does as well as the frame Qt's
// Fusion style draws in the same colours, the window colour darkened to
// 140 %, give or take the rounding of a colour level. A style that leaves out
// the frame of a control lower than it likes (Breeze) would give neither: a
// cream face on a near-white window. The light Adwaita style draws frames of
// its own, fainter than Fusion's (1.5:1 to 1.8:1): the window keeps them as
// they are, and they only have to be there.
void TestColours::fieldsKeepAVisibleEdge() {
    QFETCH(QByteArray, style);
    QFETCH(bool, dark);
    if (!style.isEmpty() && !styleInstalled(style)) QSKIP(kStyleMissing);
    const Scheme scheme(style, dark);
    Program program;
    TForm1& form = program.window();
    QVERIFY(showActive(form));
    form.umrech->setFocus();
    const QImage shot = grabStartWindow(form);
    const QColor window = windowColour(form, shot);
    const double fusionFrame = contrast(window.darker(140), window) - 0.01;
    const double needed = style == "Adwaita" && !dark ? 1.5 : fusionFrame;

    QStringList failures;
    for (QWidget* field : std::initializer_list<QWidget*>{form.zahl, form.erg, form.Bin,
                                                          form.SpinEdit1, form.SpinEdit2}) {
        const QRect bounds = field->rect();
        const QColor face =
            dominantColour(shot, onShot(form, shot, field, bounds.adjusted(3, 3, -3, -3)));
        // Across each side halfway along, from a pixel outside to two inside.
        double edge = 1;
        const int midX = bounds.center().x(), midY = bounds.center().y();
        for (const QRect& across : {QRect(-1, midY, 4, 1), QRect(bounds.width() - 3, midY, 4, 1),
                                    QRect(midX, -1, 1, 4), QRect(midX, bounds.height() - 3, 1, 4)})
            edge = std::max(
                edge,
                contrast(mostContrasting(shot, onShot(form, shot, field, across), window), window));
        const double faceRatio = contrast(face, window);
        qInfo("%s: face %s, edge %.2f:1, face %.2f:1 on window %s (needs %.2f:1)",
              field->accessibleName().toUtf8().constData(), qPrintable(face.name()), edge,
              faceRatio, qPrintable(window.name()), needed);
        if (faceRatio < 3.0 && edge < needed)
            failures << QStringLiteral("%1: edge %2:1, face %3:1, needs %4:1")
                            .arg(field->accessibleName())
                            .arg(edge, 0, 'f', 2)
                            .arg(faceRatio, 0, 'f', 2)
                            .arg(needed, 0, 'f', 2);
    }
    if (!failures.isEmpty()) QFAIL(qPrintable(failures.join(QStringLiteral("; "))));
}

void TestColours::focusShowsOnTheFields_data() {
    picturesOnWhatTheStylePaints_data();
}

// Wherever the style shows the focus on a line edit of the height it asks
// for, the input field and the selectors show it too, at their designed
// heights: their edges change as the focus comes in.
void TestColours::focusShowsOnTheFields() {
    QFETCH(QByteArray, style);
    QFETCH(bool, dark);
    if (!style.isEmpty() && !styleInstalled(style)) QSKIP(kStyleMissing);
    const Scheme scheme(style, dark);
    Program program;
    TForm1& form = program.window();
    QVERIFY(showActive(form));
    // The control's top and bottom edges, bands three pixels high, where the
    // text cursor does not reach, as drawn with the focus elsewhere and in
    // the control. A band off the window's picture would compare nothing.
    QStringList outsideTheShot;
    const auto edgeChanges = [&](QWidget* control) {
        const auto edge = [&] {
            const QImage shot = grabStartWindow(form);
            QList<QRgb> pixels;
            const QRect all = control->rect();
            for (const QRect& band :
                 {QRect(0, 0, all.width(), 2), QRect(0, all.height() - 2, all.width(), 2)}) {
                const QRect area = onShot(form, shot, control, band);
                if (!shot.rect().contains(area)) {
                    outsideTheShot << control->objectName();
                    continue;
                }
                for (int y = area.top(); y <= area.bottom(); ++y)
                    for (int x = area.left(); x <= area.right(); ++x) pixels << shot.pixel(x, y);
            }
            return pixels;
        };
        form.umrech->setFocus();
        const QList<QRgb> without = edge();
        control->setFocus();
        // Some styles (Breeze) fade the focus in.
        return QTest::qWaitFor([&] { return edge() != without; }, 1000);
    };
    // At the window's bottom edge, whatever height the style asks for, so
    // that all of it is on the window's picture.
    QLineEdit ordinary(&form);
    ordinary.setObjectName(QStringLiteral("the line edit of ordinary height"));
    const int ordinaryHeight = ordinary.sizeHint().height();
    ordinary.setGeometry(8, TForm1::kDesignHeight - ordinaryHeight, 120, ordinaryHeight);
    ordinary.show();
    const bool shown = edgeChanges(&ordinary);
    const bool field = shown && edgeChanges(form.zahl);
    const bool selector = shown && edgeChanges(form.SpinEdit1);
    QVERIFY2(outsideTheShot.isEmpty(),
             qPrintable(outsideTheShot.join(u',') + QStringLiteral(" off the picture")));
    qInfo(
        "the focus shows on a line edit of ordinary height: %s, on the field: %s, on the "
        "selector: %s",
        shown ? "yes" : "no", field ? "yes" : "no", selector ? "yes" : "no");
    if (shown) {
        QVERIFY2(field, "the focused field looks as it does without the focus");
        QVERIFY2(selector, "the focused selector looks as it does without the focus");
    }
}

// The window moved to a screen of another device pixel ratio and back: its
// pictures are each time those drawn for the ratio it is on. Needs a
// platform with two such screens, e.g. the offscreen one with the
// configuration file two_screens.json kept with the tests. There the second
// screen is twice as dense in logical dots per inch, so Qt's own high-DPI
// scaling gives it, and a window on it, the ratio 2: Qt 6.8 takes a window's
// ratio from that scaling alone, not from the ratio a platform's screen
// states, so a screen that only states it leaves the window at 1. Elsewhere,
// as in a run by hand, it skips saying so; its CTest run, which sets up the
// two screens, fails on that skip.
void TestColours::followsAMoveBetweenScreens() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() < 2 || screens[0]->devicePixelRatio() == screens[1]->devicePixelRatio()) {
        QStringList ratios;
        for (const QScreen* screen : screens) ratios << QString::number(screen->devicePixelRatio());
        QSKIP(qPrintable(QStringLiteral("needs two screens of different device pixel ratios, has "
                                        "screens of the ratios %1 (ctest -R "
                                        "tst_colours_between_screens gives it two)")
                             .arg(ratios.join(QStringLiteral(", ")))));
    }
    Program program;
    TForm1& form = program.window();
    QVERIFY(showActive(form));
    for (QScreen* screen : {screens[1], screens[0], screens[1]}) {
        form.move(screen->geometry().topLeft() + QPoint(20, 20));
        QTRY_COMPARE(form.screen(), screen);
        QTRY_COMPARE(form.devicePixelRatioF(), screen->devicePixelRatio());
        // Qt 6.8's offscreen platform keeps a moved window's size in device
        // pixels, so on the denser screen the window would shrink below its
        // smallest size, which a desktop's window manager keeps; here the
        // test keeps it.
        form.resize(TForm1::kDesignWidth, TForm1::kDesignHeight);
        QTRY_COMPARE(form.size(), QSize(TForm1::kDesignWidth, TForm1::kDesignHeight));
        const QImage shot = grabStartWindow(form);
        qInfo("on %s, device pixel ratio %g, window %dx%d, grab %dx%d", qPrintable(screen->name()),
              form.devicePixelRatioF(), form.width(), form.height(), shot.width(), shot.height());
        QCOMPARE(shot.devicePixelRatio(), screen->devicePixelRatio());
        expectOnlyTheirColours(form, shot, QApplication::palette());
        if (QTest::currentTestFailed()) return;
    }
}

static void expectOnlyTheirColours(TForm1& form, const QImage& shot, const QPalette& scheme,
                                   bool glyphs) {
    const qreal scale = shot.devicePixelRatio();
    const auto names = [](const QSet<QRgb>& colours) {
        QStringList list;
        for (const QRgb c : colours) list << QColor(c).name();
        list.sort();
        return list.join(QLatin1Char(' '));
    };

    // The formula's 94 columns; its rows below the control's 73 are cut off.
    // Its ink is black where black reads on the window, as under a light
    // scheme, otherwise the scheme's text colour.
    const QColor paper = windowColour(form, shot);
    const QColor ink =
        contrast(Qt::black, paper) >= 4.5 ? QColor(Qt::black) : scheme.color(QPalette::WindowText);
    QSet<QRgb> formula;
    const QRect picture = onShot(form, shot, form.Image1, QRect(0, 0, 94, 73));
    for (int y = picture.top(); y <= picture.bottom(); ++y)
        for (int x = picture.left(); x <= picture.right(); ++x)
            formula << (shot.pixel(x, y) | 0xff000000);
    QCOMPARE(names(formula), names({ink.rgb(), paper.rgb()}));

    if (!glyphs) return;

    // Each glyph: the first marked columns of its button's face.
    // The close glyph's soft edge lies halfway between its ink and the face
    // the style paints in the middle of the button.
    const QColor buttonText = scheme.color(QPalette::ButtonText);
    const QRect closeButton = onShot(form, shot, form.abbrech, form.abbrech->rect());
    const QColor face =
        shot.pixelColor(onShot(form, shot, form.abbrech, buttonFace(form.abbrech)).left(),
                        closeButton.center().y());
    const QColor edge((buttonText.red() + face.red()) / 2, (buttonText.green() + face.green()) / 2,
                      (buttonText.blue() + face.blue()) / 2);
    // On a face where their dark ink would not stand out by 3:1, as under
    // a dark scheme, light and dark trade places in the glyphs.
    const bool closeTraded = contrast(QColor(0x40, 0x40, 0x40), face) < 3.0;
    const QSet<QRgb> close = closeTraded
                                 ? QSet<QRgb>{buttonText.rgb(), edge.rgb()}
                                 : QSet<QRgb>{qRgb(0x40, 0x40, 0x40), qRgb(0x9a, 0x9a, 0x9a)};
    const bool traded = contrast(Qt::black, face) < 3.0;
    const QSet<QRgb> convert{traded ? buttonText.rgb() : qRgb(0, 0, 0),
                             traded ? qRgb(0, 0, 0) : qRgb(255, 255, 255),
                             qRgb(255, 0, 255),
                             qRgb(0, 255, 0),
                             qRgb(0, 255, 255),
                             qRgb(255, 0, 0),
                             traded ? qRgb(64, 64, 64) : qRgb(191, 191, 191)};
    for (const auto& [button, colours] : {std::pair{form.umrech, convert}, {form.abbrech, close}}) {
        const QRect faceArea = onShot(form, shot, button, buttonFace(button));
        const QRect glyph = glyphArea(shot, faceArea);
        QCOMPARE(glyph.width(), drawnWidth(button == form.umrech ? Pictures::umrechGlyph(scale)
                                                                 : Pictures::closeGlyph(scale)));
        QSet<QRgb> shown;
        for (int y = glyph.top(); y <= glyph.bottom(); ++y)
            for (int x = glyph.left(); x <= glyph.right(); ++x)
                if (shot.pixel(x, y) != shot.pixel(faceArea.left(), y))
                    shown << (shot.pixel(x, y) | 0xff000000);
        QCOMPARE(names(shown), names(colours));
    }
}

QUORVANE_TEST_CLASS(TestColours)
#include "tst_colours.moc"
