// Built with the project as quorvane_draw_formula; run from the top folder:
//   QT_QPA_PLATFORM=offscreen build/tools/quorvane_draw_formula ui/pictures/formula.xpm
//   QT_QPA_PLATFORM=offscreen build/tools/quorvane_draw_formula ui/pictures/formula_1_25x.xpm 1.25
// and likewise formula_<scale>x.xpm, with an underscore for the point, for
// each other scale that
//   QT_QPA_PLATFORM=offscreen build/tools/quorvane_draw_formula --ratios
// prints: the ratios the program holds a drawing of the formula for
// (Pictures::kFormulaRatios). The project's test formula_pictures_are_drawn
// checks that the pictures in ui/pictures are what this draws.

// Draws the formula picture of the main window, the sum over i = 0 .. n-1 of
// w_i * B^i, in DejaVu Serif as two-colour pixels: black ink on the light grey
// of the dialog background. With another of those scales it draws the same
// picture for displays of that many device pixels per pixel: every
// size, place and gap multiplied, each pixel row and column of the picture
// becoming the device pixel rows and columns that cover it, the type drawn
// anew at the larger size.
//
// Every piece (sign, limits, letters, scripts) is rendered on its own without
// antialiasing, so the font's hinting gives clean one- and two-pixel strokes,
// then cropped to its ink and put at a fixed pixel position. That keeps the
// layout exact no matter how the glyphs round.

#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QTransform>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <vector>

#include "pictures.h"

namespace {

// The picture at scale 1. Rows and columns below are inclusive pixel indices.
constexpr int kWidth = 94;
constexpr int kHeight = 80;
constexpr int kInkLeft = 6;
constexpr int kInkRight = 83;
constexpr int kUpperTop = 0;  // "n-1"
constexpr int kUpperBottom = 9;
constexpr int kSignTop = 11;  // the summation sign
constexpr int kSignBottom = 52;
constexpr int kSignWidth = 27;  // a little narrower than the font's own
constexpr int kTermTop = 14;    // w_i * B^i, from the top of the exponent to the foot of the index
constexpr int kTermBottom = 45;
constexpr int kLowerTop = 57;  // "i=0"
constexpr int kLowerBottom = 66;

constexpr int kLimitSize = 14;   // pixel size of the limits
constexpr int kLetterSize = 22;  // w and B, condensed italic
constexpr int kScriptSize = 18;  // the index and the exponent i, italic
constexpr int kStarSize = 16;    // the asterisk, upright
constexpr int kSignGap = 2;      // at least this many white columns between the sign and w
constexpr int kStarGap = 2;      // white columns either side of the asterisk
constexpr int kScriptGap = 1;    // white columns between a letter and its script
// The capital B on rows 23..38: centred between the middle of the sign and
// the middle of the term's rows, which leaves the index and the exponent
// about as far below and above the letters as a typesetter would put them.
constexpr int kBaseline = 39;

// The type sizes at each scale the formula is drawn for, in the order of
// Pictures::kFormulaRatios. The letters and the asterisk are set a pixel or two
// below their scaled size: the font's proportions at large sizes are a little
// wider than those its hinting gives at the small ones, and at the full size
// the term would not fit its columns, while these sizes give each piece its
// scaled width, give or take a pixel. The limits are set at the size at which
// their ink fills their rows. No size of the font fills the 40 rows of the
// limits at scale 4 (one gives 39, the next 41): the program shows the
// picture for scale 2 enlarged there, which keeps it as crisp.
struct TypeSizes {
    int limit;       // pixel size of the limits above the sign
    int lowerLimit;  // and below it
    int letter;      // w and B, condensed italic
    int star;        // the asterisk, upright
};
constexpr TypeSizes kTypeSizes[] = {
    {kLimitSize, kLimitSize, kLetterSize, kStarSize},  // 1
    {16, 16, 27, 20},                                  // 1.25
    {20, 20, 32, 23},                                  // 1.5
    {23, 24, 36, 27},                                  // 1.75
    {28, 28, 43, 30},                                  // 2
    {40, 40, 65, 44},                                  // 3
};
static_assert(std::size(kTypeSizes) == Pictures::kFormulaRatios.size(),
              "type sizes for each ratio the program holds a drawing of the formula for");

// The layout below counts device pixels in quarters of a pixel.
constexpr bool inQuarters(qreal ratio) {
    return ratio * 4 == static_cast<int>(ratio * 4);
}
static_assert(std::all_of(Pictures::kFormulaRatios.begin(), Pictures::kFormulaRatios.end(),
                          inQuarters),
              "every ratio drawn for is a whole number of quarters");

// The scale as the tool's argument gives it and its output names it.
QString scaleName(qreal ratio) {
    return QString::number(ratio);
}

// The same at a scale of `ratio`, `quarters` / 4: a row or column r of the
// picture becomes the device rows or columns whose top or left edge lies in
// it, one or two of them between whole scales, and every gap and the script
// size grow by the scale, rounded.
struct Layout {
    Layout(qreal ratio, const TypeSizes& sizes) : ratio(ratio), sizes(sizes) {}

    int first(int index) const { return index * quarters / 4; }
    int last(int index) const { return (index + 1) * quarters / 4 - 1; }
    int size(int length) const { return (length * quarters + 2) / 4; }

    qreal ratio;
    int quarters = static_cast<int>(ratio * 4);
    TypeSizes sizes;
    // The columns and rows that the device pixels of the last ones cover in part too.
    int width = (kWidth * quarters + 3) / 4;
    int height = (kHeight * quarters + 3) / 4;
    int inkLeft = first(kInkLeft);
    int inkRight = last(kInkRight);
    int upperTop = first(kUpperTop);
    int upperBottom = last(kUpperBottom);
    int signTop = first(kSignTop);
    int signBottom = last(kSignBottom);
    int signWidth = size(kSignWidth);
    int termTop = first(kTermTop);
    int termBottom = last(kTermBottom);
    int lowerTop = first(kLowerTop);
    int lowerBottom = last(kLowerBottom);
    int scriptSize = size(kScriptSize);
    int signGap = size(kSignGap);
    int starGap = size(kStarGap);
    int scriptGap = size(kScriptGap);
    int baseline = first(kBaseline);  // the row below the letters' ink
};

// One-bit pixels cropped to the ink, with the row of their top relative to
// a reference point: the baseline for text, the top of the box otherwise.
struct Ink {
    std::vector<std::vector<bool>> bits;  // [row][column]
    int top = 0;

    int width() const { return bits.empty() ? 0 : int(bits.front().size()); }
    int height() const { return int(bits.size()); }
    int bottom() const { return top + height() - 1; }
};

bool isInk(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y)) < 128;
}

Ink crop(const QImage& image, QPoint origin) {
    int x0 = image.width(), y0 = image.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isInk(image, x, y)) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    Ink ink;
    if (x1 < 0) return ink;
    ink.top = y0 - origin.y();
    for (int y = y0; y <= y1; ++y) {
        std::vector<bool> row;
        for (int x = x0; x <= x1; ++x) row.push_back(isInk(image, x, y));
        ink.bits.push_back(row);
    }
    return ink;
}

QFont serif(int pixelSize, bool italic, bool condensed = false) {
    QFont font(QStringLiteral("DejaVu Serif"));
    if (condensed)
        font.setStyleName(italic ? QStringLiteral("Condensed Italic")
                                 : QStringLiteral("Condensed"));
    font.setPixelSize(pixelSize);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    // A substitute face would draw another picture without a word; Debian's
    // fonts-dejavu-core and fonts-dejavu-extra hold the faces.
    const QFontInfo face(font);
    if (face.family() != QLatin1String("DejaVu Serif") || face.italic() != italic ||
        face.styleName().contains(QLatin1String("Condensed")) != condensed) {
        std::fprintf(stderr, "DejaVu Serif%s%s is not installed; found %s %s\n",
                     condensed ? " Condensed" : "", italic ? " Italic" : "",
                     qPrintable(face.family()), qPrintable(face.styleName()));
        std::exit(1);
    }
    return font;
}

struct Rendering {
    QImage image;
    QPoint origin;
};

Rendering draw(const QString& text, const QFont& font) {
    const QFontMetrics metrics(font);
    const int pad = metrics.height();
    Rendering r{QImage(metrics.horizontalAdvance(text) + 2 * pad, 3 * pad, QImage::Format_RGB32),
                QPoint(pad, 2 * pad)};
    r.image.fill(Qt::white);
    QPainter painter(&r.image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(r.origin, text);
    painter.end();
    return r;
}

Ink text(const QString& string, const QFont& font) {
    const Rendering r = draw(string, font);
    return crop(r.image, r.origin);
}

// At small sizes the hinter may snap the dot of an i onto its stem, or make
// it a tall bar. Draw the dotless i and the dot apart: the dot no taller than
// wide and, if it touches the stem, moved up to leave `gap` white rows.
Ink letterI(const QFont& font, int gap) {
    const Rendering whole = draw(QStringLiteral("i"), font);
    const Rendering stem = draw(QString(QChar(0x0131)), font);
    const QImage& image = whole.image;
    int stemTop = image.height();
    for (int y = image.height() - 1; y >= 0; --y)
        for (int x = 0; x < image.width(); ++x)
            if (isInk(stem.image, x, y)) stemTop = y;
    int dotTop = stemTop, dotBottom = -1, dotLeft = image.width(), dotRight = -1;
    for (int y = 0; y < stemTop; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isInk(image, x, y)) {
                dotTop = std::min(dotTop, y);
                dotBottom = std::max(dotBottom, y);
                dotLeft = std::min(dotLeft, x);
                dotRight = std::max(dotRight, x);
            }
    dotTop = std::max(dotTop, dotBottom - (dotRight - dotLeft));
    bool touching = false;
    for (int x = 0; x < image.width(); ++x)
        touching = touching || (isInk(image, x, stemTop - 1) && isInk(stem.image, x, stemTop));
    const int lift = touching ? gap : 0;
    QImage result = stem.image;
    for (int y = dotTop; y < stemTop; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isInk(image, x, y)) result.setPixel(x, y - lift, qRgb(0, 0, 0));
    return crop(result, whole.origin);
}

// The sign as the font's outline, stretched to fill the box exactly.
Ink outline(QChar character, int width, int height) {
    QPainterPath path;
    path.addText(0, 0, serif(100, false), QString(character));
    const QRectF bounds = path.boundingRect();
    QTransform transform;
    transform.translate(1, 1);
    transform.scale(width / bounds.width(), height / bounds.height());
    transform.translate(-bounds.left(), -bounds.top());
    QImage image(width + 2, height + 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillPath(transform.map(path), Qt::black);
    painter.end();
    return crop(image, QPoint(1, 1));
}

class Canvas {
  public:
    explicit Canvas(const Layout& layout)
        : m_layout(layout), m_ink(layout.height, std::vector<bool>(layout.width, false)) {}

    // Puts the ink with its top-left pixel at (x, y).
    void put(const Ink& ink, int x, int y) {
        for (int r = 0; r < ink.height(); ++r)
            for (int c = 0; c < ink.width(); ++c) {
                if (!ink.bits[r][c]) continue;
                const int px = x + c, py = y + r;
                if (px < m_layout.inkLeft || py < 0 || px > m_layout.inkRight ||
                    py >= m_layout.height) {
                    std::fprintf(stderr, "ink outside its area at %d,%d\n", px, py);
                    std::exit(1);
                }
                m_ink[py][px] = true;
            }
    }

    bool ink(int x, int y) const { return m_ink[y][x]; }
    const Layout& layout() const { return m_layout; }

  private:
    Layout m_layout;
    std::vector<std::vector<bool>> m_ink;
};

// Pieces set side by side on one baseline: each is 'gap' white columns after
// the previous piece's ink and 'raise' rows above the baseline.
struct Piece {
    Ink ink;
    int gap = 0;
    int raise = 0;
};

struct Run {
    std::vector<QPoint> corners;  // top-left of each piece; baseline y = 0, first ink column x = 0
    int width = 0;
    int top = 0;
    int bottom = 0;
};

Run layOut(const std::vector<Piece>& pieces) {
    Run run;
    int x = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        if (i > 0) x += piece.gap;
        const int y = piece.ink.top - piece.raise;
        run.corners.emplace_back(x, y);
        run.top = i == 0 ? y : std::min(run.top, y);
        run.bottom =
            i == 0 ? y + piece.ink.height() - 1 : std::max(run.bottom, y + piece.ink.height() - 1);
        x += piece.ink.width();
    }
    run.width = x;
    return run;
}

void put(Canvas& canvas, const std::vector<Piece>& pieces, int left, int baseline) {
    const Run run = layOut(pieces);
    for (size_t i = 0; i < pieces.size(); ++i)
        canvas.put(pieces[i].ink, left + run.corners[i].x(), baseline + run.corners[i].y());
}

// A limit centred on the sign with its ink from row 'top' to row 'bottom'.
void putLimit(Canvas& canvas, const std::vector<Piece>& pieces, int top, int bottom, int centre) {
    const Run run = layOut(pieces);
    if (run.bottom - run.top != bottom - top) {
        std::fprintf(stderr, "a limit is %d rows high instead of %d\n", run.bottom - run.top + 1,
                     bottom - top + 1);
        std::exit(1);
    }
    put(canvas, pieces, centre - (run.width - 1) / 2, top - run.top);
}

bool writeXpm(const Canvas& canvas, const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate)) return false;
    QTextStream out(&file);
    const Layout& layout = canvas.layout();
    out << "/* XPM */\n";
    if (layout.quarters == 4) {
        out << "/* sum of w_i * B^i for i = 0 .. n-1; drawn by tools/draw_formula.cpp */\n";
    } else {
        out << "/* sum of w_i * B^i for i = 0 .. n-1 at scale " << scaleName(layout.ratio)
            << "; drawn by tools/draw_formula.cpp */\n";
    }
    out << "static const char *" << QFileInfo(fileName).completeBaseName() << "_xpm[] = {\n";
    out << '"' << layout.width << ' ' << layout.height << " 2 1\",\n"
        << "\". c #F0F0F0\",\n"
        << "\"# c #000000\",\n";
    for (int y = 0; y < layout.height; ++y) {
        out << '"';
        for (int x = 0; x < layout.width; ++x) out << (canvas.ink(x, y) ? '#' : '.');
        out << '"' << (y + 1 < layout.height ? ",\n" : "\n");
    }
    out << "};\n";
    out.flush();
    return out.status() == QTextStream::Ok;
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QStringList scales;
    for (const qreal ratio : Pictures::kFormulaRatios) scales << scaleName(ratio);
    if (argc == 2 && std::strcmp(argv[1], "--ratios") == 0) {
        std::printf("%s\n", qPrintable(scales.join(u' ')));
        return 0;
    }
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s OUTPUT.xpm [SCALE]\n       %s --ratios\n", argv[0],
                     argv[0]);
        return 2;
    }
    const qsizetype scale = scales.indexOf(QString::fromLocal8Bit(argc == 3 ? argv[2] : "1"));
    if (scale < 0) {
        std::fprintf(stderr, "the scale is one of %s\n", qPrintable(scales.join(u' ')));
        return 2;
    }
    const Layout l(Pictures::kFormulaRatios[scale], kTypeSizes[scale]);

    Canvas canvas(l);

    // N-ary summation rather than the Greek capital: lighter, with the thin
    // lower stroke of a mathematical sum.
    const Ink sign = outline(QChar(0x2211), l.signWidth, l.signBottom - l.signTop + 1);
    if (sign.height() != l.signBottom - l.signTop + 1) {
        std::fprintf(stderr, "the sign came out %d rows high\n", sign.height());
        return 1;
    }
    canvas.put(sign, l.inkLeft, l.signTop);
    const int signCentre = l.inkLeft + (sign.width() - 1) / 2;

    // Limits: upright at this size, an italic this small does not survive the
    // reduction to whole pixels.
    const QFont limitFont = serif(l.sizes.limit, false);
    const QFont lowerLimitFont = serif(l.sizes.lowerLimit, false);
    putLimit(canvas,
             {{text(QStringLiteral("n"), limitFont), 0, 0},
              {text(QString(QChar(0x2212)), limitFont), l.size(2), 0},
              {text(QStringLiteral("1"), limitFont), l.size(2), 0}},
             l.upperTop, l.upperBottom, signCentre);
    putLimit(canvas,
             {{letterI(lowerLimitFont, l.size(1)), 0, 0},
              {text(QStringLiteral("="), lowerLimitFont), l.size(2), 0},
              {text(QStringLiteral("0"), lowerLimitFont), l.size(2), 0}},
             l.lowerTop, l.lowerBottom, signCentre);

    // The term. The asterisk sits on the middle of the lower-case letters;
    // the index hangs down to the last row of the term and the exponent
    // reaches up to its first row.
    const Ink w = text(QStringLiteral("w"), serif(l.sizes.letter, true, true));
    const Ink b = text(QStringLiteral("B"), serif(l.sizes.letter, true, true));
    const Ink star = text(QStringLiteral("*"), serif(l.sizes.star, false));
    const Ink i = letterI(serif(l.scriptSize, true), l.size(1));
    const int xHeight = -w.top;
    std::vector<Piece> term{
        {w, 0, 0},
        {i, l.scriptGap, i.bottom() - (l.termBottom - l.baseline)},
        {star, l.starGap, star.top + (xHeight + star.height()) / 2},
        {b, l.starGap, 0},
        {i, l.scriptGap, l.baseline - l.termTop + i.top},
    };
    const Run run = layOut(term);
    const int termLeft = l.inkRight - run.width + 1;
    if (termLeft - (l.inkLeft + sign.width()) < l.signGap) {
        std::fprintf(stderr, "the term is too wide: it starts at column %d\n", termLeft);
        return 1;
    }
    if (l.baseline + run.top != l.termTop || l.baseline + run.bottom != l.termBottom) {
        std::fprintf(stderr, "the term covers rows %d..%d\n", l.baseline + run.top,
                     l.baseline + run.bottom);
        return 1;
    }
    put(canvas, term, termLeft, l.baseline);

    if (!writeXpm(canvas, QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
