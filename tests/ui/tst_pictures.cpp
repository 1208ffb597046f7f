// Checks the pictures compiled into the program: the formula shown in the main
// window, the glyphs of the convert and close buttons and the program icon,
// and the versions for dark colour schemes.

#include <QImage>
#include <QRect>
#include <QSet>
#include <QtTest>

#include <cstdlib>
#include <vector>

#include "pictures.h"
#include "pictures/umrech_glyph.xpm"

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

    void formulaHasTwoColours();
    void formulaInkStaysInItsArea();
    void formulaRows_data();
    void formulaRows();
    void formulaLayout();
    void formulaInAnInkOfItsOwn();

    void glyphBottomLeftIsOlive();
    void glyphPalette();
    void glyphEnabledColours_data();
    void glyphEnabledColours();
    void glyphDisabledColours();
    void glyphHalvesHaveTheSameShape();
    void glyphOliveOnlyAroundTheDrawing_data();
    void glyphOliveOnlyAroundTheDrawing();

    void closeGlyphColours();
    void closeGlyphInAnInkOfItsOwn();

    void iconTransparency();
    void iconColours_data();
    void iconColours();
    void iconPencilPointsToLowerLeft();
};

void TestPictures::sizes_data() {
    QTest::addColumn<QImage>("image");
    QTest::addColumn<QSize>("size");

    QTest::newRow("formula") << load(Pictures::formula()) << QSize(94, 80);
    QTest::newRow("convert glyph") << load(Pictures::umrechGlyph()) << QSize(32, 16);
    QTest::newRow("close glyph") << load(Pictures::closeGlyph()) << QSize(32, 16);
    QTest::newRow("formula in ink") << load(Pictures::formula(Qt::white)) << QSize(94, 80);
    QTest::newRow("icon") << load(Pictures::programIcon().pixmap(16)) << QSize(16, 16);
}

void TestPictures::sizes() {
    QFETCH(QImage, image);
    QFETCH(QSize, size);
    QCOMPARE(image.size(), size);
}

void TestPictures::formulaHasTwoColours() {
    const QImage image = load(Pictures::formula());
    const QSet<QRgb> colours = coloursIn(image, image.rect());
    for (QRgb colour : colours)
        QVERIFY2(colour == kInk || colour == kPaper, qPrintable(describe(colour)));
    QCOMPARE(colours.size(), 2);
}

void TestPictures::formulaInkStaysInItsArea() {
    const QImage image = load(Pictures::formula());
    const QRect ink = inkBounds(image, image.rect());
    QVERIFY(!ink.isNull());
    QVERIFY2(ink.left() >= 6 && ink.right() <= 83,
             qPrintable(QStringLiteral("ink in columns %1..%2").arg(ink.left()).arg(ink.right())));
    QVERIFY2(ink.top() >= 0 && ink.bottom() <= 66,
             qPrintable(QStringLiteral("ink in rows %1..%2").arg(ink.top()).arg(ink.bottom())));
}

void TestPictures::formulaRows_data() {
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<bool>("inked");  // every row has ink, or none has

    QTest::newRow("upper limit") << 0 << 9 << true;
    QTest::newRow("gap above the sign") << 10 << 10 << false;
    QTest::newRow("summation sign") << 11 << 52 << true;
    QTest::newRow("gap below the sign") << 53 << 56 << false;
    QTest::newRow("lower limit") << 57 << 66 << true;
    QTest::newRow("below the formula") << 67 << 79 << false;
}

void TestPictures::formulaRows() {
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(bool, inked);

    const QImage image = load(Pictures::formula());
    for (int y = first; y <= last; ++y)
        QVERIFY2(
            rowHasInk(image, y) == inked,
            qPrintable(QStringLiteral("row %1 %2").arg(y).arg(inked ? "is empty" : "has ink")));
}

// The sign with its limits forms a block of columns; after at least one empty
// column follows the term. The limits sit centred above and below the sign,
// the term beside it on rows 14 to 45.
void TestPictures::formulaLayout() {
    const QImage image = load(Pictures::formula());
    const int height = image.height();

    int blockLeft = 0;
    while (blockLeft < image.width() && inkBounds(image, QRect(blockLeft, 0, 1, height)).isNull())
        ++blockLeft;
    int gap = blockLeft;
    while (gap < image.width() && !inkBounds(image, QRect(gap, 0, 1, height)).isNull()) ++gap;
    QVERIFY2(gap < image.width(), "no empty column between the sign and the term");

    const QRect block(blockLeft, 0, gap - blockLeft, height);
    const QRect sign = inkBounds(image, block & QRect(0, 11, image.width(), 42));
    const QRect upper = inkBounds(image, QRect(0, 0, image.width(), 10));
    const QRect lower = inkBounds(image, QRect(0, 57, image.width(), 10));
    const QRect term = inkBounds(image, QRect(gap, 0, image.width() - gap, height));

    QVERIFY(!sign.isNull());
    QCOMPARE(sign.top(), 11);
    QCOMPARE(sign.bottom(), 52);

    QVERIFY2(!term.isNull(), "nothing to the right of the sign");
    QCOMPARE(term.top(), 14);
    QCOMPARE(term.bottom(), 45);

    for (const QRect& limit : {upper, lower}) {
        QVERIFY(!limit.isNull());
        QVERIFY2(limit.left() >= sign.left() && limit.right() <= sign.right(),
                 qPrintable(QStringLiteral("limit in columns %1..%2, sign in %3..%4")
                                .arg(limit.left())
                                .arg(limit.right())
                                .arg(sign.left())
                                .arg(sign.right())));
        // Centres (doubled, to stay in whole numbers) at most a pixel apart.
        const int offset = (limit.left() + limit.right()) - (sign.left() + sign.right());
        QVERIFY2(std::abs(offset) <= 2,
                 qPrintable(QStringLiteral("limit off centre by %1/2 px").arg(offset)));
    }
}

// For dark schemes: the same pixels in the ink given, on a transparent
// background.
void TestPictures::formulaInAnInkOfItsOwn() {
    const QRgb ink = qRgb(238, 238, 236);
    const QImage designed = load(Pictures::formula());
    const QImage inked = load(Pictures::formula(QColor(ink)));
    QCOMPARE(inked.size(), designed.size());
    QVERIFY(Pictures::formula(QColor(ink)).hasAlphaChannel());
    for (int y = 0; y < designed.height(); ++y)
        for (int x = 0; x < designed.width(); ++x)
            QVERIFY2(
                inked.pixel(x, y) == (designed.pixel(x, y) == kInk ? ink : kTransparent),
                qPrintable(
                    QStringLiteral("at %1,%2: %3").arg(x).arg(y).arg(describe(inked.pixel(x, y)))));
}

void TestPictures::glyphBottomLeftIsOlive() {
    const QImage image = load(Pictures::umrechGlyph());
    QCOMPARE(describe(image.pixel(0, image.height() - 1)), describe(kOlive));
}

void TestPictures::glyphPalette() {
    const QImage image = load(Pictures::umrechGlyph());
    QVERIFY(coloursIn(image, image.rect()).size() <= 16);

    // The declared palette too, from the XPM header "<width> <height> <colours> <chars>".
    const QList<QByteArray> header = QByteArray(umrech_glyph_xpm[0]).simplified().split(' ');
    QVERIFY(header.size() >= 4);
    bool ok = false;
    const int declared = header.at(2).toInt(&ok);
    QVERIFY(ok);
    QVERIFY2(declared <= 16, qPrintable(QStringLiteral("%1 colours declared").arg(declared)));
}

void TestPictures::glyphEnabledColours_data() {
    QTest::addColumn<QRgb>("colour");

    QTest::newRow("screen magenta") << qRgb(255, 0, 255);
    QTest::newRow("screen green") << qRgb(0, 255, 0);
    QTest::newRow("screen cyan") << qRgb(0, 255, 255);
    QTest::newRow("lamp red") << qRgb(255, 0, 0);
    QTest::newRow("drive light grey") << qRgb(191, 191, 191);
    QTest::newRow("outline black") << qRgb(0, 0, 0);
    QTest::newRow("white") << kWhite;
}

void TestPictures::glyphEnabledColours() {
    QFETCH(QRgb, colour);

    const QImage image = load(Pictures::umrechGlyph());
    QVERIFY(coloursIn(image, QRect(0, 0, 16, 16)).contains(colour));
}

void TestPictures::glyphDisabledColours() {
    const QImage image = load(Pictures::umrechGlyph());
    const QSet<QRgb> expected{kOlive, kMidGrey, kWhite};
    const QSet<QRgb> colours = coloursIn(image, QRect(16, 0, 16, 16));
    for (QRgb colour : colours) QVERIFY2(expected.contains(colour), qPrintable(describe(colour)));
    QCOMPARE(colours.size(), expected.size());
}

// The disabled image is the enabled one in other colours: the same pixels
// are drawn, and the black outline turns grey.
void TestPictures::glyphHalvesHaveTheSameShape() {
    const QImage image = load(Pictures::umrechGlyph());
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const QRgb enabled = image.pixel(x, y);
            const QRgb disabled = image.pixel(x + 16, y);
            const QString where = QStringLiteral("at %1,%2").arg(x).arg(y);
            QVERIFY2((enabled == kOlive) == (disabled == kOlive), qPrintable(where));
            if (enabled == kInk) QVERIFY2(disabled == kMidGrey, qPrintable(where));
        }
}

void TestPictures::glyphOliveOnlyAroundTheDrawing_data() {
    QTest::addColumn<QPixmap>("glyph");
    QTest::newRow("convert glyph") << Pictures::umrechGlyph();
    QTest::newRow("close glyph") << Pictures::closeGlyph();
}

// Olive turns transparent, so an olive pixel inside the drawing would be a
// hole. Every olive pixel has to be reachable from the edge of its half
// through olive pixels.
void TestPictures::glyphOliveOnlyAroundTheDrawing() {
    QFETCH(QPixmap, glyph);
    const QImage image = load(glyph);
    for (int half = 0; half < 2; ++half) {
        const QRect area(16 * half, 0, 16, 16);
        std::vector<bool> reached(16 * 16, false);
        std::vector<QPoint> pending;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if ((x == 0 || y == 0 || x == 15 || y == 15) &&
                    image.pixel(area.left() + x, y) == kOlive) {
                    reached[y * 16 + x] = true;
                    pending.emplace_back(x, y);
                }
        while (!pending.empty()) {
            const QPoint p = pending.back();
            pending.pop_back();
            for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                const QPoint n = p + step;
                if (n.x() < 0 || n.y() < 0 || n.x() > 15 || n.y() > 15 ||
                    reached[n.y() * 16 + n.x()])
                    continue;
                if (image.pixel(area.left() + n.x(), n.y()) != kOlive) continue;
                reached[n.y() * 16 + n.x()] = true;
                pending.push_back(n);
            }
        }
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if (image.pixel(area.left() + x, y) == kOlive)
                    QVERIFY2(
                        reached[y * 16 + x],
                        qPrintable(
                            QStringLiteral("enclosed olive at %1,%2").arg(area.left() + x).arg(y)));
    }
}

// A dark grey cross with soft edges, a light grey one for the disabled
// button, both of the same shape, on olive.
void TestPictures::closeGlyphColours() {
    const QImage image = load(Pictures::closeGlyph());
    QCOMPARE(coloursIn(image, QRect(0, 0, 16, 16)), (QSet<QRgb>{kOlive, kCross, kCrossEdge}));
    QCOMPARE(coloursIn(image, QRect(16, 0, 16, 16)),
             (QSet<QRgb>{kOlive, kDisabledCross, kDisabledCrossEdge}));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const QRgb enabled = image.pixel(x, y);
            const QRgb disabled = image.pixel(x + 16, y);
            QVERIFY2((enabled == kCross) == (disabled == kDisabledCross) &&
                         (enabled == kOlive) == (disabled == kOlive),
                     qPrintable(QStringLiteral("at %1,%2").arg(x).arg(y)));
        }
}

// For faces on which dark grey would not show: the cross in the ink given,
// its soft edges halfway between the ink and the face, in the same pixels.
void TestPictures::closeGlyphInAnInkOfItsOwn() {
    const QColor ink(240, 240, 240);
    const QColor disabledInk(127, 127, 127);
    const QColor face(68, 68, 68);
    const QImage designed = load(Pictures::closeGlyph());
    const QImage inked = load(Pictures::closeGlyph(ink, disabledInk, face));
    QCOMPARE(inked.size(), designed.size());
    const QHash<QRgb, QRgb> becomes{{kOlive, kOlive},
                                    {kCross, ink.rgb()},
                                    {kCrossEdge, qRgb(154, 154, 154)},
                                    {kDisabledCross, disabledInk.rgb()},
                                    {kDisabledCrossEdge, qRgb(97, 97, 97)}};
    for (int y = 0; y < designed.height(); ++y)
        for (int x = 0; x < designed.width(); ++x)
            QVERIFY2(
                inked.pixel(x, y) == becomes.value(designed.pixel(x, y)),
                qPrintable(
                    QStringLiteral("at %1,%2: %3").arg(x).arg(y).arg(describe(inked.pixel(x, y)))));
}

void TestPictures::iconTransparency() {
    const QImage image = load(Pictures::programIcon().pixmap(16));
    QVERIFY(Pictures::programIcon().pixmap(16).hasAlphaChannel());
    int transparent = 0, opaque = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(image.pixel(x, y));
            QVERIFY2(alpha == 0 || alpha == 255, qPrintable(describe(image.pixel(x, y))));
            (alpha == 0 ? transparent : opaque)++;
        }
    QVERIFY(transparent > 0);
    QVERIFY(opaque > 0);
}

void TestPictures::iconColours_data() {
    QTest::addColumn<QString>("colour");

    QTest::newRow("calculator") << QStringLiteral("grey");
    QTest::newRow("display") << QStringLiteral("blue");
    QTest::newRow("key") << QStringLiteral("red");
    QTest::newRow("pencil") << QStringLiteral("yellow");
}

void TestPictures::iconColours() {
    QFETCH(QString, colour);

    const QImage image = load(Pictures::programIcon().pixmap(16));
    bool found = false;
    for (QRgb pixel : coloursIn(image, image.rect())) found = found || colourClass(pixel) == colour;
    QVERIFY(found);
}

// The pencil runs from the upper right down to the lower left, and its
// sharpened (wood-coloured) end is the lower-left one.
void TestPictures::iconPencilPointsToLowerLeft() {
    const QImage image = load(Pictures::programIcon().pixmap(16));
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
        QVERIFY2(p.x() < meanX && p.y() > meanY,
                 qPrintable(QStringLiteral("wood at %1,%2 is not at the lower-left end")
                                .arg(p.x())
                                .arg(p.y())));
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
