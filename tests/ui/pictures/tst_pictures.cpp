// Checks the pictures compiled into the program: the formula shown in the main
// window, the glyphs of the convert and close buttons and the program icon,
// each at the ratios they are drawn for and at whole ratios up to 4 (r times
// the pixels each way, a device pixel ratio of r), and the versions for dark
// colour schemes.

#include <QImage>
#include <QRect>
#include <QSet>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>
#include <vector>

#include "checked_ratios.h"
#include "contrast.h"
#include "pictures.h"
#include "test_classes.h"
#include "umrech_glyph.xpm"
#include "umrech_glyph_1_25x.xpm"
#include "umrech_glyph_1_5x.xpm"
#include "umrech_glyph_1_75x.xpm"
#include "umrech_glyph_2x.xpm"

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

const std::vector<qreal> kRatios = checkedRatios();

// Adds one row per ratio checked, named after it, with the ratio as column "ratio".
void ratioRows() {
    QTest::addColumn<qreal>("ratio");
    for (const qreal ratio : kRatios) QTest::addRow("ratio %g", ratio) << ratio;
}

// The device pixels of a picture at `ratio` that show its row or column
// `index` at ratio 1: from first(index) to last(index).
int first(qreal ratio, int index) {
    return int(std::floor(index * ratio));
}
int last(qreal ratio, int index) {
    return first(ratio, index + 1) - 1;
}

// `length` pixels at ratio 1 at `ratio`.
int scaled(qreal ratio, int length) {
    return qRound(length * ratio);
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

    void init() { test_classes::failOnEveryWarning(); }
    void sizes_data();
    void sizes();
    void drawingForARatio();
    void servedByADrawing_data();
    void servedByADrawing();

    void formulaHasTwoColours_data() { ratioRows(); }
    void formulaHasTwoColours();
    void formulaInkStaysInItsArea_data() { ratioRows(); }
    void formulaInkStaysInItsArea();
    void formulaRows_data();
    void formulaRows();
    void formulaLayout_data() { ratioRows(); }
    void formulaLayout();
    void formulaInAnInkOfItsOwn_data() { ratioRows(); }
    void formulaInAnInkOfItsOwn();

    void glyphBottomLeftIsOlive_data() { ratioRows(); }
    void glyphBottomLeftIsOlive();
    void glyphPalette_data() { ratioRows(); }
    void glyphPalette();
    void glyphEnabledColours_data();
    void glyphEnabledColours();
    void glyphDisabledColours_data() { ratioRows(); }
    void glyphDisabledColours();
    void glyphHalvesHaveTheSameShape_data() { ratioRows(); }
    void glyphHalvesHaveTheSameShape();
    void glyphOliveOnlyAroundTheDrawing_data();
    void glyphOliveOnlyAroundTheDrawing();

    void closeGlyphColours_data() { ratioRows(); }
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

    for (const qreal r : kRatios) {
        QTest::addRow("formula at ratio %g", r) << Pictures::formula(r) << QSize(94, 80) * r << r;
        QTest::addRow("formula in ink at ratio %g", r)
            << Pictures::formula(r, Qt::white) << QSize(94, 80) * r << r;
        QTest::addRow("convert glyph at ratio %g", r)
            << Pictures::umrechGlyph(r) << QSize(32, 16) * r << r;
        QTest::addRow("close glyph at ratio %g", r)
            << Pictures::closeGlyph(r) << QSize(32, 16) * r << r;
    }
    // The icons the window shows have the ratio's size, at each ratio checked
    // and between the drawn ones too.
    const Pictures::ButtonColours light{QColor(0xef, 0xef, 0xef), Qt::black, Qt::gray};
    std::vector<qreal> iconRatios = kRatios;
    iconRatios.insert(iconRatios.end(), {1.1, 2.5});
    for (const qreal ratio : iconRatios) {
        QTest::addRow("formula icon at %g", ratio)
            << Pictures::formulaAtEveryScale(Qt::black).pixmap(QSize(94, 80), ratio)
            << QSize(94, 80) * ratio << ratio;
        QTest::addRow("convert glyph icon at %g", ratio)
            << Pictures::umrechGlyphAtEveryScale(light).pixmap(QSize(16, 16), ratio)
            << QSize(16, 16) * ratio << ratio;
    }
    // Asked for another size than its own, an icon fills it.
    QTest::newRow("convert glyph icon at 32 x 32")
        << Pictures::umrechGlyphAtEveryScale(light).pixmap(QSize(32, 32), 1.0) << QSize(32, 32)
        << 1.0;
    QTest::newRow("formula icon at half its size")
        << Pictures::formulaAtEveryScale(Qt::black).pixmap(QSize(47, 40), 1.0) << QSize(47, 40)
        << 1.0;
    // At the ratio 1 asked for, not at the application's, which a run by hand
    // takes from the desktop's scale.
    QTest::newRow("icon") << Pictures::programIcon().pixmap(QSize(16, 16), 1.0) << QSize(16, 16)
                          << 1.0;
    QTest::newRow("icon at 32") << Pictures::programIcon().pixmap(QSize(32, 32), 1.0)
                                << QSize(32, 32) << 1.0;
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

// A ratio's own drawing; a whole ratio's largest whole drawing that divides
// it; otherwise the nearest, the larger of two as near: out of the ratios
// the program's pictures are drawn for.
void TestPictures::drawingForARatio() {
    const std::span<const qreal> formula = Pictures::kFormulaRatios;
    const std::span<const qreal> glyphs = Pictures::kGlyphRatios;
    struct Case {
        std::span<const qreal> drawn;
        qreal ratio;
        qreal drawing;
    };
    const Case cases[] = {
        {glyphs, 1, 1},       {glyphs, 1.25, 1.25},
        {glyphs, 1.5, 1.5},   {glyphs, 1.75, 1.75},
        {glyphs, 2, 2},       {glyphs, 0.75, 1},
        {glyphs, 1.1, 1},     {glyphs, 1.2, 1.25},
        {glyphs, 1.375, 1.5}, {glyphs, 1.9, 2},
        {glyphs, 2.4, 2},     {glyphs, 3, 1},
        {glyphs, 4, 2},       {glyphs, 5, 1},
        {glyphs, 6, 2},       {glyphs, 1.2500000001, 1.25},
        {formula, 3, 3},      {formula, 4, 2},
        {formula, 2.6, 3},    {formula, 6, 3},
        {formula, 2.5, 3},    {formula, 1.4999999999, 1.5},
    };
    for (const Case& c : cases)
        if (Pictures::drawingFor(c.ratio, c.drawn) != c.drawing)
            QFAIL(qPrintable(QStringLiteral("%1 for %2 out of %3 drawings, not %4")
                                 .arg(Pictures::drawingFor(c.ratio, c.drawn))
                                 .arg(c.ratio)
                                 .arg(c.drawn.size())
                                 .arg(c.drawing)));
}

void TestPictures::servedByADrawing_data() {
    QTest::addColumn<QPixmap>("shown");
    QTest::addColumn<QPixmap>("drawing");
    QTest::newRow("formula at 4") << Pictures::formula(4) << Pictures::formula(2);
    QTest::newRow("formula at 2.6") << Pictures::formula(2.6) << Pictures::formula(3);
    QTest::newRow("formula at 1.1") << Pictures::formula(1.1) << Pictures::formula(1);
    QTest::newRow("convert glyph at 3") << Pictures::umrechGlyph(3) << Pictures::umrechGlyph(1);
    QTest::newRow("convert glyph at 4") << Pictures::umrechGlyph(4) << Pictures::umrechGlyph(2);
    QTest::newRow("convert glyph at 2.5") << Pictures::umrechGlyph(2.5) << Pictures::umrechGlyph(2);
    QTest::newRow("close glyph at 3") << Pictures::closeGlyph(3) << Pictures::closeGlyph(1);
    QTest::newRow("close glyph at 4") << Pictures::closeGlyph(4) << Pictures::closeGlyph(2);
    QTest::newRow("close glyph at 1.4") << Pictures::closeGlyph(1.4) << Pictures::closeGlyph(1.5);
}

// Where no picture is drawn for a ratio, each device pixel shows the pixel
// of the drawing that serves it under its centre: at a whole multiple each
// pixel becomes a square of pixels; the colours stay the drawing's own.
void TestPictures::servedByADrawing() {
    QFETCH(QPixmap, shown);
    QFETCH(QPixmap, drawing);
    const QImage s = load(shown);
    const QImage d = load(drawing);
    const qreal factor = shown.devicePixelRatio() / drawing.devicePixelRatio();
    QCOMPARE(s.size(), (QSizeF(d.size()) * factor).toSize());
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (s.pixel(x, y) != d.pixel(int((x + 0.5) / factor), int((y + 0.5) / factor)))
                QFAIL(qPrintable(QStringLiteral("at %1,%2").arg(x).arg(y)));
}

void TestPictures::formulaHasTwoColours() {
    QFETCH(qreal, ratio);
    const QImage image = load(Pictures::formula(ratio));
    const QSet<QRgb> colours = coloursIn(image, image.rect());
    for (QRgb colour : colours)
        if (colour != kInk && colour != kPaper) QFAIL(qPrintable(describe(colour)));
    QCOMPARE(colours.size(), 2);
}

void TestPictures::formulaInkStaysInItsArea() {
    QFETCH(qreal, ratio);
    const QImage image = load(Pictures::formula(ratio));
    const QRect ink = inkBounds(image, image.rect());
    QVERIFY(!ink.isNull());
    QVERIFY2(ink.left() >= first(ratio, 6) && ink.right() <= last(ratio, 83),
             qPrintable(QStringLiteral("ink in columns %1..%2").arg(ink.left()).arg(ink.right())));
    QVERIFY2(ink.top() >= 0 && ink.bottom() <= last(ratio, 66),
             qPrintable(QStringLiteral("ink in rows %1..%2").arg(ink.top()).arg(ink.bottom())));
}

void TestPictures::formulaRows_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("first");  // rows at ratio 1
    QTest::addColumn<int>("last");
    QTest::addColumn<bool>("inked");  // every row has ink, or none has

    for (const qreal ratio : kRatios) {
        const auto row = [ratio](const char* name) -> QTestData& {
            return QTest::addRow("%s at ratio %g", name, ratio) << ratio;
        };
        row("upper limit") << 0 << 9 << true;
        row("gap above the sign") << 10 << 10 << false;
        row("summation sign") << 11 << 52 << true;
        row("gap below the sign") << 53 << 56 << false;
        row("lower limit") << 57 << 66 << true;
        row("below the formula") << 67 << 79 << false;
    }
}

// At ratio r each row of the picture is the device rows whose top lies in it.
void TestPictures::formulaRows() {
    QFETCH(qreal, ratio);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(bool, inked);

    const QImage image = load(Pictures::formula(ratio));
    for (int y = ::first(ratio, first); y <= ::last(ratio, last); ++y)
        if (rowHasInk(image, y) != inked)
            QFAIL(
                qPrintable(QStringLiteral("row %1 %2").arg(y).arg(inked ? "is empty" : "has ink")));
}

// The sign with its limits forms a block of columns; after at least one empty
// column follows the term. The limits sit centred above and below the sign,
// the term beside it on rows 14 to 45.
void TestPictures::formulaLayout() {
    QFETCH(qreal, ratio);
    const QImage image = load(Pictures::formula(ratio));
    const int height = image.height();
    const auto first = [ratio](int row) { return ::first(ratio, row); };
    const auto last = [ratio](int row) { return ::last(ratio, row); };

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
    const QRect lower =
        inkBounds(image, QRect(0, first(57), image.width(), last(66) - first(57) + 1));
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
        QVERIFY2(std::abs(offset) <= 2 * ratio,
                 qPrintable(QStringLiteral("limit off centre by %1/2 px").arg(offset)));
    }
}

// For dark schemes: the same pixels in the ink given, on a transparent
// background.
void TestPictures::formulaInAnInkOfItsOwn() {
    QFETCH(qreal, ratio);
    const QRgb ink = qRgb(238, 238, 236);
    const QImage designed = load(Pictures::formula(ratio));
    const QImage inked = load(Pictures::formula(ratio, QColor(ink)));
    QCOMPARE(inked.size(), designed.size());
    QVERIFY(Pictures::formula(ratio, QColor(ink)).hasAlphaChannel());
    for (int y = 0; y < designed.height(); ++y)
        for (int x = 0; x < designed.width(); ++x)
            if (inked.pixel(x, y) != (designed.pixel(x, y) == kInk ? ink : kTransparent))
                QFAIL(qPrintable(
                    QStringLiteral("at %1,%2: %3").arg(x).arg(y).arg(describe(inked.pixel(x, y)))));
}

void TestPictures::glyphBottomLeftIsOlive() {
    QFETCH(qreal, ratio);
    for (const QImage& image :
         {load(Pictures::umrechGlyph(ratio)), load(Pictures::closeGlyph(ratio))})
        QCOMPARE(describe(image.pixel(0, image.height() - 1)), describe(kOlive));
}

void TestPictures::glyphPalette() {
    QFETCH(qreal, ratio);
    const QImage image = load(Pictures::umrechGlyph(ratio));
    QVERIFY(coloursIn(image, image.rect()).size() <= 16);

    // The declared palette too, from the XPM header "<width> <height> <colours> <chars>",
    // of the drawings the others are made from.
    const QHash<qreal, const char* const*> drawings{{1, umrech_glyph_xpm},
                                                    {1.25, umrech_glyph_1_25x_xpm},
                                                    {1.5, umrech_glyph_1_5x_xpm},
                                                    {1.75, umrech_glyph_1_75x_xpm},
                                                    {2, umrech_glyph_2x_xpm}};
    const bool drawn = std::find(Pictures::kGlyphRatios.begin(), Pictures::kGlyphRatios.end(),
                                 ratio) != Pictures::kGlyphRatios.end();
    QCOMPARE(drawings.contains(ratio), drawn);
    if (!drawn) return;
    const char* const* xpm = drawings.value(ratio);
    const QList<QByteArray> header = QByteArray(xpm[0]).simplified().split(' ');
    QVERIFY(header.size() >= 4);
    bool ok = false;
    const int declared = header.at(2).toInt(&ok);
    QVERIFY(ok);
    QVERIFY2(declared <= 16, qPrintable(QStringLiteral("%1 colours declared").arg(declared)));
}

void TestPictures::glyphEnabledColours_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QRgb>("colour");

    for (const qreal ratio : kRatios) {
        const auto row = [ratio](const char* name) -> QTestData& {
            return QTest::addRow("%s at ratio %g", name, ratio) << ratio;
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
    QFETCH(qreal, ratio);
    QFETCH(QRgb, colour);

    const QImage image = load(Pictures::umrechGlyph(ratio));
    const int n = scaled(ratio, 16);
    QVERIFY(coloursIn(image, QRect(0, 0, n, n)).contains(colour));
}

void TestPictures::glyphDisabledColours() {
    QFETCH(qreal, ratio);
    const int n = scaled(ratio, 16);
    const QImage image = load(Pictures::umrechGlyph(ratio));
    const QSet<QRgb> expected{kOlive, kMidGrey, kWhite};
    const QSet<QRgb> colours = coloursIn(image, QRect(n, 0, n, n));
    for (QRgb colour : colours)
        if (!expected.contains(colour)) QFAIL(qPrintable(describe(colour)));
    QCOMPARE(colours.size(), expected.size());
}

// The disabled image is the enabled one in other colours: the same pixels
// are drawn, and the black outline turns grey.
void TestPictures::glyphHalvesHaveTheSameShape() {
    QFETCH(qreal, ratio);
    const int n = scaled(ratio, 16);
    const QImage image = load(Pictures::umrechGlyph(ratio));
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
    for (const qreal ratio : kRatios) {
        QTest::addRow("convert glyph at ratio %g", ratio) << Pictures::umrechGlyph(ratio);
        QTest::addRow("close glyph at ratio %g", ratio) << Pictures::closeGlyph(ratio);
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
    QFETCH(qreal, ratio);
    const int n = scaled(ratio, 16);
    const QImage image = load(Pictures::closeGlyph(ratio));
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
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QColor>("face");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("disabledText");
    QTest::addColumn<bool>("asDrawn");
    QTest::addColumn<QColor>("newInk");

    // Button colours of schemes as users have them: the light ones keep the
    // glyphs as drawn, the dark ones trade light and dark.
    struct Scheme {
        const char* name;
        QColor face, text, disabledText;
        bool lightFace;
        QColor ink = {};  // of a glyph not as drawn; the text colour if none given
        bool convertOnly = false, closeOnly = false;
    };
    const Scheme schemes[] = {
        {"Fusion light", QColor(0xef, 0xef, 0xef), Qt::black, QColor(0xbe, 0xbe, 0xbe), true},
        {"Adwaita light", QColor(0xfa, 0xfa, 0xfa), QColor(0x2e, 0x34, 0x36),
         QColor(0x92, 0x95, 0x95), true},
        {"Adwaita dark", QColor(0x35, 0x35, 0x35), QColor(0xee, 0xee, 0xec),
         QColor(0x91, 0x91, 0x90), false},
        {"Breeze dark", QColor(0x29, 0x2c, 0x30), QColor(0xfc, 0xfc, 0xfc),
         QColor(0x6e, 0x71, 0x75), false},
        {"high contrast inverse", QColor(0x2f, 0x2f, 0x2f), Qt::white, QColor(0x9c, 0x9c, 0x9c),
         false},
        {"a darker grey", QColor(0x55, 0x55, 0x55), QColor(0xf0, 0xf0, 0xf0),
         QColor(0x9f, 0x9f, 0x9f), false},
        {"black and white inverse", Qt::black, Qt::white, QColor(0x80, 0x80, 0x80), false},
        // Where the dark ink stands out from the face by 3:1, just, and where
        // it just does not: black on grey 90 gives 3.04:1, on grey 89
        // 2.998:1; the close glyph's dark grey on grey 138 3.003:1, on grey
        // 137 2.96:1.
        {"face just light enough",
         QColor(90, 90, 90),
         Qt::white,
         QColor(0xa0, 0xa0, 0xa0),
         true,
         {},
         true},
        {"face just too dark",
         QColor(89, 89, 89),
         Qt::white,
         QColor(0xa0, 0xa0, 0xa0),
         false,
         {},
         true},
        {"face just light enough",
         QColor(138, 138, 138),
         Qt::black,
         QColor(0xa0, 0xa0, 0xa0),
         true,
         {},
         false,
         true},
        {"face just too dark",
         QColor(137, 137, 137),
         Qt::black,
         QColor(0xd0, 0xd0, 0xd0),
         false,
         {},
         false,
         true},
        // A style that paints a dark face under a light scheme: neither black
        // nor the scheme's text shows on it, white does.
        {"dark face, light scheme", QColor(0x37, 0x37, 0x37), Qt::black, QColor(0xbe, 0xbe, 0xbe),
         false, Qt::white},
    };
    for (const bool close : {false, true})
        for (const qreal ratio : kRatios)
            for (const Scheme& s : schemes)
                if (!(close ? s.convertOnly : s.closeOnly))
                    QTest::addRow("%s glyph, %s, ratio %g", close ? "close" : "convert", s.name,
                                  ratio)
                        << close << ratio << s.face << s.text << s.disabledText << s.lightFace
                        << (s.ink.isValid() ? s.ink : s.text);
}

// On a face where the dark ink stands out, the glyph is the one drawn. Where
// it would not, light and dark trade places on the same pixels: the dark ink
// takes the button text colour (white where the text colour would not stand
// out either), the white paper turns black and the light grey dark grey,
// while the pure colours stay; the disabled ink takes the disabled text
// colour, soft edges lie halfway to the face. Either way the dark ink
// reaches 3:1 against the face, and against the paper inside the outlines.
void TestPictures::glyphsOnAFace() {
    QFETCH(bool, close);
    QFETCH(qreal, ratio);
    QFETCH(QColor, face);
    QFETCH(QColor, text);
    QFETCH(QColor, disabledText);
    QFETCH(bool, asDrawn);
    QFETCH(QColor, newInk);

    const Pictures::ButtonColours colours{face, text, disabledText};
    const QImage designed =
        load(close ? Pictures::closeGlyph(ratio) : Pictures::umrechGlyph(ratio));
    const QImage shown =
        load(close ? Pictures::closeGlyph(ratio, colours) : Pictures::umrechGlyph(ratio, colours));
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
                        : QHash<QRgb, QRgb>{{kInk, newInk.rgb()},
                                            {kMidGrey, disabledText.rgb()},
                                            {kWhite, qRgb(0, 0, 0)},
                                            {qRgb(191, 191, 191), qRgb(64, 64, 64)}};
    }
    if (!close) {
        const QRgb paper = becomes.value(kWhite, kWhite);
        QVERIFY2(Contrast::ratio(QColor(ink), QColor(paper)) >= 3.0,
                 qPrintable(describe(ink) + QStringLiteral(" on ") + describe(paper)));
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
    const QImage image = load(Pictures::programIcon().pixmap(QSize(size, size), 1.0));
    QCOMPARE(image.size(), QSize(size, size));
    QVERIFY(Pictures::programIcon().pixmap(QSize(size, size), 1.0).hasAlphaChannel());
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

    const QImage image = load(Pictures::programIcon().pixmap(QSize(size, size), 1.0));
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
    const QImage image = load(Pictures::programIcon().pixmap(QSize(size, size), 1.0));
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
