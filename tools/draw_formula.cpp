// Built with the project as quorvane_draw_formula; run from the top folder:
//   QT_QPA_PLATFORM=offscreen build/tools/quorvane_draw_formula ui/pictures/formula.xpm

// Draws the formula picture of the main window, the sum over i = 0 .. n-1 of
// w_i * B^i, in DejaVu Serif as two-colour pixels: black ink on the light grey
// of the dialog background.
//
// Every piece (sign, limits, letters, scripts) is rendered on its own without
// antialiasing, so the font's hinting gives clean one- and two-pixel strokes,
// then cropped to its ink and put at a fixed pixel position. That keeps the
// layout exact no matter how the glyphs round.

#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QTextStream>
#include <QTransform>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kWidth = 94;
constexpr int kHeight = 80;

// Rows and columns below are inclusive pixel indices.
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
// wide and, if it touches the stem, moved up to leave a white row.
Ink letterI(const QFont& font) {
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
    const int lift = touching ? 1 : 0;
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
    Canvas() : m_ink(kHeight, std::vector<bool>(kWidth, false)) {}

    // Puts the ink with its top-left pixel at (x, y).
    void put(const Ink& ink, int x, int y) {
        for (int r = 0; r < ink.height(); ++r)
            for (int c = 0; c < ink.width(); ++c) {
                if (!ink.bits[r][c]) continue;
                const int px = x + c, py = y + r;
                if (px < kInkLeft || py < 0 || px > kInkRight || py >= kHeight) {
                    std::fprintf(stderr, "ink outside its area at %d,%d\n", px, py);
                    std::exit(1);
                }
                m_ink[py][px] = true;
            }
    }

    bool ink(int x, int y) const { return m_ink[y][x]; }

  private:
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
    out << "/* XPM */\n"
        << "/* sum of w_i * B^i for i = 0 .. n-1; drawn by tools/draw_formula.cpp */\n"
        << "static const char *formula_xpm[] = {\n"
        << '"' << kWidth << ' ' << kHeight << " 2 1\",\n"
        << "\". c #F0F0F0\",\n"
        << "\"# c #000000\",\n";
    for (int y = 0; y < kHeight; ++y) {
        out << '"';
        for (int x = 0; x < kWidth; ++x) out << (canvas.ink(x, y) ? '#' : '.');
        out << '"' << (y + 1 < kHeight ? ",\n" : "\n");
    }
    out << "};\n";
    out.flush();
    return out.status() == QTextStream::Ok;
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.xpm\n", argv[0]);
        return 2;
    }

    Canvas canvas;

    // N-ary summation rather than the Greek capital: lighter, with the thin
    // lower stroke of a mathematical sum.
    const Ink sign = outline(QChar(0x2211), kSignWidth, kSignBottom - kSignTop + 1);
    if (sign.height() != kSignBottom - kSignTop + 1) {
        std::fprintf(stderr, "the sign came out %d rows high\n", sign.height());
        return 1;
    }
    canvas.put(sign, kInkLeft, kSignTop);
    const int signCentre = kInkLeft + (sign.width() - 1) / 2;

    // Limits: upright at this size, an italic this small does not survive the
    // reduction to whole pixels.
    const QFont limitFont = serif(kLimitSize, false);
    putLimit(canvas,
             {{text(QStringLiteral("n"), limitFont), 0, 0},
              {text(QString(QChar(0x2212)), limitFont), 2, 0},
              {text(QStringLiteral("1"), limitFont), 2, 0}},
             kUpperTop, kUpperBottom, signCentre);
    putLimit(canvas,
             {{letterI(limitFont), 0, 0},
              {text(QStringLiteral("="), limitFont), 2, 0},
              {text(QStringLiteral("0"), limitFont), 2, 0}},
             kLowerTop, kLowerBottom, signCentre);

    // The term. The asterisk sits on the middle of the lower-case letters;
    // the index hangs down to the last row of the term and the exponent
    // reaches up to its first row.
    const Ink w = text(QStringLiteral("w"), serif(kLetterSize, true, true));
    const Ink b = text(QStringLiteral("B"), serif(kLetterSize, true, true));
    const Ink star = text(QStringLiteral("*"), serif(kStarSize, false));
    const Ink i = letterI(serif(kScriptSize, true));
    const int xHeight = -w.top;
    std::vector<Piece> term{
        {w, 0, 0},
        {i, kScriptGap, i.bottom() - (kTermBottom - kBaseline)},
        {star, kStarGap, star.top + (xHeight + star.height()) / 2},
        {b, kStarGap, 0},
        {i, kScriptGap, kBaseline - kTermTop + i.top},
    };
    const Run run = layOut(term);
    const int termLeft = kInkRight - run.width + 1;
    if (termLeft - (kInkLeft + sign.width()) < kSignGap) {
        std::fprintf(stderr, "the term is too wide: it starts at column %d\n", termLeft);
        return 1;
    }
    if (kBaseline + run.top != kTermTop || kBaseline + run.bottom != kTermBottom) {
        std::fprintf(stderr, "the term covers rows %d..%d\n", kBaseline + run.top,
                     kBaseline + run.bottom);
        return 1;
    }
    put(canvas, term, termLeft, kBaseline);

    if (!writeXpm(canvas, QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
