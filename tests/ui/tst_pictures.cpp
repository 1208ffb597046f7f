// Checks the pictures compiled into the program: the formula shown in the main
// window, the glyphs of the convert and close buttons and the program icon,
// each as drawn for scales 1 to 4 (n times the pixels each way, a device
// pixel ratio of n), and the versions for dark colour schemes.

#include <QImage>
#include <QRect>
#include <QSet>
#include <QtTest>

#include <cstdlib>
#include <vector>

#include "contrast.h"
#include "pictures.h"
#include "pictures/umrech_glyph.xpm"
#include "pictures/umrech_glyph_2x.xpm"
#include "scaled_icon_engine.h"
#include "test_classes.h"

namespace {

const QRgb kInk = qRgb(0, 0, 0);
const QRgb kPaper = qRgb(240, 240, 240);
const QRgb kOlive = qRgb(128, 128, 0);
const QRgb kMidGrey = qRgb(127, 127, 127);
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kTransparent = qRgba(0, 0, 0, 0);

// The colours of the close glyph: cross and soft edge, enabled and disabled.
const QRgb kCross = qRgb(0x40, 0x40, 0x40);
const QRgb kCrossEdge = qRgb(0x9a, 0x9a, 0x9a);
const QRgb kDisabledCross = qRgb(0xa0, 0xa0, 0xa0);
const QRgb kDisabledCrossEdge = qRgb(0xd4, 0xd4, 0xd4);

QImage load(const QPixmap& picture) {
    return picture.toImage().convertToFormat(QImage::Format_ARGB32);
}

// Adds one row per drawn scale, named after it, with the scale as column
// "scale".
void scaleRows() {
    QTest::addColumn<int>("scale");
    for (int scale = 1; scale <= ScaledIconEngine::kLargestScale; ++scale)
        QTest::addRow("scale %d", scale) << scale;
}

// The smallest rectangle holding all ink inside 'area'; null if there is none.
QRect inkBounds(const QImage& image, const QRect& area) {
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == kInk) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

bool rowHasInk(const QImage& image, int y) {
    return !inkBounds(image, QRect(0, y, image.width(), 1)).isNull();
}

QSet<QRgb> coloursIn(const QImage& image, const QRect& area) {
    QSet<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) colours.insert(image.pixel(x, y));
    return colours;
}

QString describe(QRgb colour) {
    return QStringLiteral("(%1,%2,%3,alpha %4)")
        .arg(qRed(colour))
        .arg(qGreen(colour))
        .arg(qBlue(colour))
        .arg(qAlpha(colour));
}

// Rough colour names for the icon, which may use any shade.
QString colourClass(QRgb c) {
    const int r = qRed(c), g = qGreen(c), b = qBlue(c);
    if (qAlpha(c) != 255) return QStringLiteral("transparent");
    if (std::abs(r - g) <= 16 && std::abs(g - b) <= 16 && r >= 96 && r <= 224)
        return QStringLiteral("grey");
    if (b >= 160 && r <= 96 && g <= 96) return QStringLiteral("blue");
    if (r >= 192 && g <= 96 && b <= 96) return QStringLiteral("red");
    if (r >= 192 && g >= 192 && b <= 96) return QStringLiteral("yellow");
    if (r >= 200 && g >= 140 && g <= 220 && b <= 170 && r > g && g > b)
        return QStringLiteral("wood");
    return QStringLiteral("other");
}

}  // namespace

class TestPictures : public QObject {
    Q_OBJECT

  private slots:

    void sizes_data();
    void sizes();
    void scaleForADisplay();
    void enlargedExactly_data();
    void enlargedExactly();

    void formulaHasTwoColours_data() { scaleRows(); }
    void formulaHasTwoColours();
    void formulaInkStaysInItsArea_data() { scaleRows(); }
    void formulaInkStaysInItsArea();
    void formulaRows_data();
    void formulaRows();
    void formulaLayout_data() { scaleRows(); }
    void formulaLayout();
    void formulaInAnInkOfItsOwn_data() { scaleRows(); }
    void formulaInAnInkOfItsOwn();

    void glyphBottomLeftIsOlive_data() { scaleRows(); }
    void glyphBottomLeftIsOlive();
    void glyphPalette_data() { scaleRows(); }
    void glyphPalette();
    void glyphEnabledColours_data();
    void glyphEnabledColours();
    void glyphDisabledColours_data() { scaleRows(); }
    void glyphDisabledColours();
    void glyphHalvesHaveTheSameShape_data() { scaleRows(); }
    void glyphHalvesHaveTheSameShape();
    void glyphOliveOnlyAroundTheDrawing_data();
    void glyphOliveOnlyAroundTheDrawing();

    void closeGlyphColours_data() { scaleRows(); }
    void closeGlyphColours();
    void glyphsOnAFace_data();
    void glyphsOnAFace();

    void iconTransparency_data();
    void iconTransparency();
    void iconColours_data();
    void iconColours();
    void iconPencilPointsToLowerLeft_data();
    void iconPencilPointsToLowerLeft();
};

void TestPictures::sizes_data() {
    QTest::addColumn<QPixmap>("picture");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");

    for (int n = 1; n <= ScaledIconEngine::kLargestScale; ++n) {
        QTest::addRow("formula at scale %d", n)
            << Pictures::formula(n) << QSize(94, 80) * n << qreal(n);
        QTest::addRow("formula in ink at scale %d", n)
            << Pictures::formula(n, Qt::white) << QSize(94, 80) * n << qreal(n);
        QTest::addRow("convert glyph at scale %d", n)
            << Pictures::umrechGlyph(n) << QSize(32, 16) * n << qreal(n);
        QTest::addRow("close glyph at scale %d", n)
            << Pictures::closeGlyph(n) << QSize(32, 16) * n << qreal(n);
    }
    // Between whole ratios the icons the window shows have the ratio's size.
    const Pictures::ButtonColours light{QColor(0xef, 0xef, 0xef), Qt::black, Qt::gray};
    for (const qreal ratio : {1.25, 1.5, 1.75}) {
        QTest::addRow("formula icon at %g", ratio)
            << Pictures::formulaAtEveryScale(Qt::black).pixmap(QSize(94, 80), ratio)
            << QSize(94, 80) * ratio << ratio;
        QTest::addRow("convert glyph icon at %g", ratio)
            << Pictures::umrechGlyphAtEveryScale(light).pixmap(QSize(16, 16), ratio)
            << QSize(16, 16) * ratio << ratio;
    }
    QTest::newRow("icon") << Pictures::programIcon().pixmap(16) << QSize(16, 16) << 1.0;
    QTest::newRow("icon at 32") << Pictures::programIcon().pixmap(32) << QSize(32, 32) << 1.0;
    QTest::newRow("icon at scale 2")
        << Pictures::programIcon().pixmap(QSize(16, 16), 2.0) << QSize(32, 32) << 2.0;
}

void TestPictures::sizes() {
    QFETCH(QPixmap, picture);
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    QCOMPARE(picture.size(), size);
    QCOMPARE(picture.devicePixelRatio(), ratio);
}

// A whole ratio's own drawing, otherwise the next larger one, 1 to 4.
void TestPictures::scaleForADisplay() {
    const std::pair<qreal, int> cases[] = {
        {0.75, 1}, {1.0, 1}, {1.25, 2}, {1.5, 2}, {1.75, 2}, {2.0, 2}, {2.25, 3},
        {2.5, 3},  {3.0, 3}, {3.49, 4}, {3.5, 4}, {4.0, 4},  {5.0, 4}, {2.0000000001, 2},
    };
    for (const auto& [ratio, scale] : cases)
        if (ScaledIconEngine::scaleFor(ratio) != scale)
            QFAIL(qPrintable(
                QStringLiteral("%1 for %2").arg(ScaledIconEngine::scaleFor(ratio)).arg(ratio)));
}

void TestPictures::enlargedExactly_data() {
    QTest::addColumn<QPixmap>("large");
    QTest::addColumn<QPixmap>("small");
    QTest::addColumn<int>("factor");
    QTest::newRow("formula at scale 4") << Pictures::formula(4) << Pictures::formula(2) << 2;
    QTest::newRow("convert glyph at scale 3")
        << Pictures::umrechGlyph(3) << Pictures::umrechGlyph(1) << 3;
    QTest::newRow("convert glyph at scale 4")
        << Pictures::umrechGlyph(4) << Pictures::umrechGlyph(2) << 2;
    QTest::newRow("close glyph at scale 3")
        << Pictures::closeGlyph(3) << Pictures::closeGlyph(1) << 3;
    QTest::newRow("close glyph at scale 4")
        << Pictures::closeGlyph(4) << Pictures::closeGlyph(2) << 2;
}

// Where no picture is drawn for a scale, each pixel of the one drawn for the
// nearest smaller scale that divides it becomes a square of pixels: crisp.
void TestPictures::enlargedExactly() {
    QFETCH(QPixmap, large);
    QFETCH(QPixmap, small);
    QFETCH(int, factor);
    const QImage l = load(large);
    const QImage s = load(small);
    QCOMPARE(l.size(), s.size() * factor);
    for (int y = 0; y < l.height(); ++y)
        for (int x = 0; x < l.width(); ++x)
            if (l.pixel(x, y) != s.pixel(x / factor, y / factor))
                QFAIL(qPrintable(QStringLiteral("at %1,%2").arg(x).arg(y)));
}

void TestPictures::formulaHasTwoColours() {
    QFETCH(int, scale);
    const QImage image = load(Pictures::formula(scale));
    const QSet<QRgb> colours = coloursIn(image, image.rect());
    for (QRgb colour : colours)
        if (colour != kInk && colour != kPaper) QFAIL(qPrintable(describe(colour)));
    QCOMPARE(colours.size(), 2);
}

void TestPictures::formulaInkStaysInItsArea() {
    QFETCH(int, scale);
    const QImage image = load(Pictures::formula(scale));
    const QRect ink = inkBounds(image, image.rect());
    QVERIFY(!ink.isNull());
    QVERIFY2(ink.left() >= 6 * scale && ink.right() <= 84 * scale - 1,
             qPrintable(QStringLiteral("ink in columns %1..%2").arg(ink.left()).arg(ink.right())));
    QVERIFY2(ink.top() >= 0 && ink.bottom() <= 67 * scale - 1,
             qPrintable(QStringLiteral("ink in rows %1..%2").arg(ink.top()).arg(ink.bottom())));
}

void TestPictures::formulaRows_data() {
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("first");  // rows at scale 1
    QTest::addColumn<int>("last");
    QTest::addColumn<bool>("inked");  // every row has ink, or none has

    for (const int scale : {1, 2, 3, 4}) {
        const auto row = [scale](const char* name) -> QTestData& {
            return QTest::addRow("%s at scale %d", name, scale) << scale;
        };
        row("upper limit") << 0 << 9 << true;
        row("gap above the sign") << 10 << 10 << false;
        row("summation sign") << 11 << 52 << true;
        row("gap below the sign") << 53 << 56 << false;
        row("lower limit") << 57 << 66 << true;
        row("below the formula") << 67 << 79 << false;
    }
}

// At scale n each row of the picture is n.
void TestPictures::formulaRows() {
    QFETCH(int, scale);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(bool, inked);

    const QImage image = load(Pictures::formula(scale));
    for (int y = first * scale; y <= last * scale + scale - 1; ++y)
        if (rowHasInk(image, y) != inked)
            QFAIL(
                qPrintable(QStringLiteral("row %1 %2").arg(y).arg(inked ? "is empty" : "has ink")));
}

// The sign with its limits forms a block of columns; after at least one empty
// column follows the term. The limits sit centred above and below the sign,
// the term beside it on rows 14 to 45 (at scale n, rows 14n to 46n - 1).
void TestPictures::formulaLayout() {
    QFETCH(int, scale);
    const QImage image = load(Pictures::formula(scale));
    const int height = image.height();
    const auto first = [scale](int row) { return row * scale; };
    const auto last = [scale](int row) { return row * scale + scale - 1; };

    int blockLeft = 0;
    while (blockLeft < image.width() && inkBounds(image, QRect(blockLeft, 0, 1, height)).isNull())
        ++blockLeft;
    int gap = blockLeft;
    while (gap < image.width() && !inkBounds(image, QRect(gap, 0, 1, height)).isNull()) ++gap;
    QVERIFY2(gap < image.width(), "no empty column between the sign and the term");

    const QRect block(blockLeft, 0, gap - blockLeft, height);
    const QRect sign =
        inkBounds(image, block & QRect(0, first(11), image.width(), last(52) - first(11) + 1));
    const QRect upper = inkBounds(image, QRect(0, 0, image.width(), first(10)));
    const QRect lower = inkBounds(image, QRect(0, first(57), image.width(), 10 * scale));
    const QRect term = inkBounds(image, QRect(gap, 0, image.width() - gap, height));

    QVERIFY(!sign.isNull());
    QCOMPARE(sign.top(), first(11));
    QCOMPARE(sign.bottom(), last(52));

    QVERIFY2(!term.isNull(), "nothing to the right of the sign");
    QCOMPARE(term.top(), first(14));
    QCOMPARE(term.bottom(), last(45));

    for (const QRect& limit : {upper, lower}) {
        QVERIFY(!limit.isNull());
        QVERIFY2(limit.left() >= sign.left() && limit.right() <= sign.right(),
                 qPrintable(QStringLiteral("limit in columns %1..%2, sign in %3..%4")
                                .arg(limit.left())
                                .arg(limit.right())
                                .arg(sign.left())
                                .arg(sign.right())));
        // Centres (doubled, to stay in whole numbers) at most a pixel of the
        // picture apart.
        const int offset = (limit.left() + limit.right()) - (sign.left() + sign.right());
        QVERIFY2(std::abs(offset) <= 2 * scale,
                 qPrintable(QStringLiteral("limit off centre by %1/2 px").arg(offset)));
    }
}

// For dark schemes: the same pixels in the ink given, on a transparent
// background.
void TestPictures::formulaInAnInkOfItsOwn() {
    QFETCH(int, scale);
    const QRgb ink = qRgb(238, 238, 236);
    const QImage designed = load(Pictures::formula(scale));
    const QImage inked = load(Pictures::formula(scale, QColor(ink)));
    QCOMPARE(inked.size(), designed.size());
    QVERIFY(Pictures::formula(scale, QColor(ink)).hasAlphaChannel());
    for (int y = 0; y < designed.height(); ++y)
        for (int x = 0; x < designed.width(); ++x)
            if (inked.pixel(x, y) != (designed.pixel(x, y) == kInk ? ink : kTransparent))
                QFAIL(qPrintable(
                    QStringLiteral("at %1,%2: %3").arg(x).arg(y).arg(describe(inked.pixel(x, y)))));
}

void TestPictures::glyphBottomLeftIsOlive() {
    QFETCH(int, scale);
    for (const QImage& image :
         {load(Pictures::umrechGlyph(scale)), load(Pictures::closeGlyph(scale))})
        QCOMPARE(describe(image.pixel(0, image.height() - 1)), describe(kOlive));
}

void TestPictures::glyphPalette() {
    QFETCH(int, scale);
    const QImage image = load(Pictures::umrechGlyph(scale));
    QVERIFY(coloursIn(image, image.rect()).size() <= 16);

    // The declared palette too, from the XPM header "<width> <height> <colours> <chars>",
    // of the drawings the others are enlarged from.
    if (scale > 2) return;
    const char* const* xpm = scale == 2 ? umrech_glyph_2x_xpm : umrech_glyph_xpm;
    const QList<QByteArray> header = QByteArray(xpm[0]).simplified().split(' ');
    QVERIFY(header.size() >= 4);
    bool ok = false;
    const int declared = header.at(2).toInt(&ok);
    QVERIFY(ok);
    QVERIFY2(declared <= 16, qPrintable(QStringLiteral("%1 colours declared").arg(declared)));
}

void TestPictures::glyphEnabledColours_data() {
    QTest::addColumn<int>("scale");
    QTest::addColumn<QRgb>("colour");

    for (const int scale : {1, 2, 3, 4}) {
        const auto row = [scale](const char* name) -> QTestData& {
            return QTest::addRow("%s at scale %d", name, scale) << scale;
        };
        row("screen magenta") << qRgb(255, 0, 255);
        row("screen green") << qRgb(0, 255, 0);
        row("screen cyan") << qRgb(0, 255, 255);
        row("lamp red") << qRgb(255, 0, 0);
        row("drive light grey") << qRgb(191, 191, 191);
        row("outline black") << qRgb(0, 0, 0);
        row("white") << kWhite;
    }
}

void TestPictures::glyphEnabledColours() {
    QFETCH(int, scale);
    QFETCH(QRgb, colour);

    const QImage image = load(Pictures::umrechGlyph(scale));
    QVERIFY(coloursIn(image, QRect(0, 0, 16 * scale, 16 * scale)).contains(colour));
}

void TestPictures::glyphDisabledColours() {
    QFETCH(int, scale);
    const int n = 16 * scale;
    const QImage image = load(Pictures::umrechGlyph(scale));
    const QSet<QRgb> expected{kOlive, kMidGrey, kWhite};
    const QSet<QRgb> colours = coloursIn(image, QRect(n, 0, n, n));
    for (QRgb colour : colours)
        if (!expected.contains(colour)) QFAIL(qPrintable(describe(colour)));
    QCOMPARE(colours.size(), expected.size());
}

// The disabled image is the enabled one in other colours: the same pixels
// are drawn, and the black outline turns grey.
void TestPictures::glyphHalvesHaveTheSameShape() {
    QFETCH(int, scale);
    const int n = 16 * scale;
    const QImage image = load(Pictures::umrechGlyph(scale));
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const QRgb enabled = image.pixel(x, y);
            const QRgb disabled = image.pixel(x + n, y);
            if ((enabled == kOlive) != (disabled == kOlive) ||
                (enabled == kInk && disabled != kMidGrey))
                QFAIL(qPrintable(QStringLiteral("at %1,%2").arg(x).arg(y)));
        }
}

void TestPictures::glyphOliveOnlyAroundTheDrawing_data() {
    QTest::addColumn<QPixmap>("glyph");
    for (int n = 1; n <= ScaledIconEngine::kLargestScale; ++n) {
        QTest::addRow("convert glyph at scale %d", n) << Pictures::umrechGlyph(n);
        QTest::addRow("close glyph at scale %d", n) << Pictures::closeGlyph(n);
    }
}

// Olive turns transparent, so an olive pixel inside the drawing would be a
// hole. Every olive pixel has to be reachable from the edge of its half
// through olive pixels.
void TestPictures::glyphOliveOnlyAroundTheDrawing() {
    QFETCH(QPixmap, glyph);
    const QImage image = load(glyph);
    const int n = image.height();
    for (int half = 0; half < 2; ++half) {
        const QRect area(n * half, 0, n, n);
        std::vector<bool> reached(n * n, false);
        std::vector<QPoint> pending;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
                if ((x == 0 || y == 0 || x == n - 1 || y == n - 1) &&
                    image.pixel(area.left() + x, y) == kOlive) {
                    reached[y * n + x] = true;
                    pending.emplace_back(x, y);
                }
        while (!pending.empty()) {
            const QPoint p = pending.back();
            pending.pop_back();
            for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                const QPoint next = p + step;
                if (next.x() < 0 || next.y() < 0 || next.x() >= n || next.y() >= n ||
                    reached[next.y() * n + next.x()])
                    continue;
                if (image.pixel(area.left() + next.x(), next.y()) != kOlive) continue;
                reached[next.y() * n + next.x()] = true;
                pending.push_back(next);
            }
        }
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
                if (image.pixel(area.left() + x, y) == kOlive && !reached[y * n + x])
                    QFAIL(qPrintable(
                        QStringLiteral("enclosed olive at %1,%2").arg(area.left() + x).arg(y)));
    }
}

// A dark grey cross with soft edges, a light grey one for the disabled
// button, both of the same shape, on olive: at every scale in the same colours.
void TestPictures::closeGlyphColours() {
    QFETCH(int, scale);
    const int n = 16 * scale;
    const QImage image = load(Pictures::closeGlyph(scale));
    QCOMPARE(coloursIn(image, QRect(0, 0, n, n)), (QSet<QRgb>{kOlive, kCross, kCrossEdge}));
    QCOMPARE(coloursIn(image, QRect(n, 0, n, n)),
             (QSet<QRgb>{kOlive, kDisabledCross, kDisabledCrossEdge}));
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const QRgb enabled = image.pixel(x, y);
            const QRgb disabled = image.pixel(x + n, y);
            if ((enabled == kCross) != (disabled == kDisabledCross) ||
                (enabled == kOlive) != (disabled == kOlive))
                QFAIL(qPrintable(QStringLiteral("at %1,%2").arg(x).arg(y)));
        }
}

void TestPictures::glyphsOnAFace_data() {
    QTest::addColumn<bool>("close");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QColor>("face");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("disabledText");
    QTest::addColumn<bool>("asDrawn");
    QTest::addColumn<QColor>("newInk");

    // Button colours of schemes as users have them: the light ones keep the
    // glyphs as drawn, the dark ones give the dark ink the text colour.
    struct Scheme {
        const char* name;
        QColor face, text, disabledText;
        bool lightFace;
        QColor ink = {};  // of a glyph not as drawn; the text colour if none given
    };
    const Scheme schemes[] = {
        {"Fusion light", QColor(0xef, 0xef, 0xef), Qt::black, QColor(0xbe, 0xbe, 0xbe), true},
        {"Adwaita light", QColor(0xfa, 0xfa, 0xfa), QColor(0x2e, 0x34, 0x36),
         QColor(0x92, 0x95, 0x95), true},
        {"Adwaita dark", QColor(0x35, 0x35, 0x35), QColor(0xee, 0xee, 0xec),
         QColor(0x91, 0x91, 0x90), false},
        {"high contrast inverse", QColor(0x2f, 0x2f, 0x2f), Qt::white, QColor(0x9c, 0x9c, 0x9c),
         false},
        {"a darker grey", QColor(0x55, 0x55, 0x55), QColor(0xf0, 0xf0, 0xf0),
         QColor(0x9f, 0x9f, 0x9f), false},
        {"black and white inverse", Qt::black, Qt::white, QColor(0x80, 0x80, 0x80), false},
        // A style that paints a dark face under a light scheme: neither black
        // nor the scheme's text shows on it, white does.
        {"dark face, light scheme", QColor(0x37, 0x37, 0x37), Qt::black, QColor(0xbe, 0xbe, 0xbe),
         false, Qt::white},
    };
    for (const bool close : {false, true})
        for (const int scale : {1, 2, 3, 4})
            for (const Scheme& s : schemes)
                QTest::addRow("%s glyph, %s, scale %d", close ? "close" : "convert", s.name, scale)
                    << close << scale << s.face << s.text << s.disabledText << s.lightFace
                    << (s.ink.isValid() ? s.ink : s.text);
}

// On a face where the dark ink stands out, the glyph is the one drawn; where
// it would not, the same pixels carry the button text colours (white where
// the text colour would not stand out either), soft edges halfway to the
// face, and the dark ink reaches 3:1 against the face.
void TestPictures::glyphsOnAFace() {
    QFETCH(bool, close);
    QFETCH(int, scale);
    QFETCH(QColor, face);
    QFETCH(QColor, text);
    QFETCH(QColor, disabledText);
    QFETCH(bool, asDrawn);
    QFETCH(QColor, newInk);

    const Pictures::ButtonColours colours{face, text, disabledText};
    const QImage designed =
        load(close ? Pictures::closeGlyph(scale) : Pictures::umrechGlyph(scale));
    const QImage shown =
        load(close ? Pictures::closeGlyph(scale, colours) : Pictures::umrechGlyph(scale, colours));
    QCOMPARE(shown.size(), designed.size());
    const QRgb darkInk = close ? kCross : kInk;
    const QRgb ink = asDrawn ? darkInk : newInk.rgb();
    QVERIFY2(Contrast::ratio(QColor(ink), face) >= 3.0, qPrintable(describe(ink)));

    const auto halfway = [&](const QColor& c) {
        return qRgb((c.red() + face.red()) / 2, (c.green() + face.green()) / 2,
                    (c.blue() + face.blue()) / 2);
    };
    QHash<QRgb, QRgb> becomes;
    if (!asDrawn) {
        becomes = close ? QHash<QRgb, QRgb>{{kCross, newInk.rgb()},
                                            {kCrossEdge, halfway(newInk)},
                                            {kDisabledCross, disabledText.rgb()},
                                            {kDisabledCrossEdge, halfway(disabledText)}}
                        : QHash<QRgb, QRgb>{{kInk, newInk.rgb()}, {kMidGrey, disabledText.rgb()}};
    }
    for (int y = 0; y < designed.height(); ++y)
        for (int x = 0; x < designed.width(); ++x) {
            const QRgb drawn = designed.pixel(x, y);
            if (shown.pixel(x, y) != becomes.value(drawn, drawn))
                QFAIL(qPrintable(QStringLiteral("at %1,%2: %3 for %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(describe(shown.pixel(x, y)), describe(drawn))));
        }
}

void TestPictures::iconTransparency_data() {
    QTest::addColumn<int>("size");
    QTest::newRow("16") << 16;
    QTest::newRow("32") << 32;
}

void TestPictures::iconTransparency() {
    QFETCH(int, size);
    const QImage image = load(Pictures::programIcon().pixmap(size));
    QCOMPARE(image.size(), QSize(size, size));
    QVERIFY(Pictures::programIcon().pixmap(size).hasAlphaChannel());
    int transparent = 0, opaque = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(image.pixel(x, y));
            if (alpha != 0 && alpha != 255) QFAIL(qPrintable(describe(image.pixel(x, y))));
            (alpha == 0 ? transparent : opaque)++;
        }
    QVERIFY(transparent > 0);
    QVERIFY(opaque > 0);
}

void TestPictures::iconColours_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("colour");

    for (const int size : {16, 32}) {
        QTest::addRow("calculator at %d", size) << size << QStringLiteral("grey");
        QTest::addRow("display at %d", size) << size << QStringLiteral("blue");
        QTest::addRow("key at %d", size) << size << QStringLiteral("red");
        QTest::addRow("pencil at %d", size) << size << QStringLiteral("yellow");
    }
}

void TestPictures::iconColours() {
    QFETCH(int, size);
    QFETCH(QString, colour);

    const QImage image = load(Pictures::programIcon().pixmap(size));
    bool found = false;
    for (QRgb pixel : coloursIn(image, image.rect())) found = found || colourClass(pixel) == colour;
    QVERIFY(found);
}

void TestPictures::iconPencilPointsToLowerLeft_data() {
    iconTransparency_data();
}

// The pencil runs from the upper right down to the lower left, and its
// sharpened (wood-coloured) end is the lower-left one.
void TestPictures::iconPencilPointsToLowerLeft() {
    QFETCH(int, size);
    const QImage image = load(Pictures::programIcon().pixmap(size));
    QList<QPoint> yellow, wood;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QString c = colourClass(image.pixel(x, y));
            if (c == QLatin1String("yellow"))
                yellow << QPoint(x, y);
            else if (c == QLatin1String("wood"))
                wood << QPoint(x, y);
        }
    QVERIFY(yellow.size() >= 8);
    QVERIFY(!wood.isEmpty());

    double meanX = 0, meanY = 0;
    for (const QPoint& p : yellow) {
        meanX += p.x();
        meanY += p.y();
    }
    meanX /= yellow.size();
    meanY /= yellow.size();
    double covariance = 0;
    for (const QPoint& p : yellow) covariance += (p.x() - meanX) * (p.y() - meanY);
    QVERIFY2(covariance < 0, "the pencil does not fall from right to left");

    for (const QPoint& p : wood)
        if (p.x() >= meanX || p.y() <= meanY)
            QFAIL(qPrintable(QStringLiteral("wood at %1,%2 is not at the lower-left end")
                                 .arg(p.x())
                                 .arg(p.y())));
}

QUORVANE_TEST_CLASS(TestPictures)
#include "tst_pictures.moc"
