#include "pictures.h"

#include <QImage>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "contrast.h"
#include "scaled_icon_engine.h"

// The pictures are compiled in as XPM arrays, which Qt reads without loading
// an image format plugin or guessing a format: that keeps start-up short.
// Only the pictures asked for are read, so a display at scale 1 never reads
// those for the other scales.
namespace {
#include "pictures/close_glyph.xpm"
#include "pictures/close_glyph_2x.xpm"
#include "pictures/formula.xpm"
#include "pictures/formula_2x.xpm"
#include "pictures/formula_3x.xpm"
#include "pictures/mainicon.xpm"
#include "pictures/mainicon_2x.xpm"
#include "pictures/umrech_glyph.xpm"
#include "pictures/umrech_glyph_2x.xpm"

// A picture as drawn for scales 1 to 3; null where it is not drawn.
using Drawings = std::array<const char* const*, 3>;
const Drawings kFormula{formula_xpm, formula_2x_xpm, formula_3x_xpm};
const Drawings kUmrechGlyph{umrech_glyph_xpm, umrech_glyph_2x_xpm, nullptr};
const Drawings kCloseGlyph{close_glyph_xpm, close_glyph_2x_xpm, nullptr};

// The formula's colours, as its XPMs give them.
constexpr QRgb kFormulaInk = 0xff000000;
constexpr QRgb kFormulaPaper = 0xfff0f0f0;

// The inks of a glyph, as its XPMs give them: the dark one that has to stand
// out from the face, and the disabled image's; each with its soft edge, if
// the glyph has one.
struct GlyphInks {
    QRgb ink;
    std::optional<QRgb> edge;
    QRgb disabledInk;
    std::optional<QRgb> disabledEdge;
};
constexpr GlyphInks kUmrechInks{0xff000000, {}, 0xff7f7f7f, {}};
constexpr GlyphInks kCloseInks{0xff404040, 0xff9a9a9a, 0xffa0a0a0, 0xffd4d4d4};

// Each pixel of `image` as a square of `factor` pixels each way: an exact
// enlargement, in the image's own colours.
QImage enlarged(const QImage& image, int factor) {
    QImage large(image.size() * factor, image.format());
    large.setColorTable(image.colorTable());
    for (int y = 0; y < large.height(); ++y) {
        for (int x = 0; x < large.width(); ++x) {
            large.setPixel(x, y, image.pixelIndex(x / factor, y / factor));
        }
    }
    return large;
}

// The picture for `scale`, as an image of indexed colours: the one drawn for
// it, or else the largest drawn for a scale that divides it, enlarged. Pixel
// art stays crisp so; a picture scaled by a fraction would not.
QImage atScale(const Drawings& drawings, int scale) {
    for (int drawn = std::min<int>(scale, drawings.size()); drawn >= 1; --drawn) {
        if (drawings[drawn - 1] != nullptr && scale % drawn == 0) {
            const QImage image(drawings[drawn - 1]);
            return drawn == scale ? image : enlarged(image, scale / drawn);
        }
    }
    return {};
}

QPixmap drawn(const Drawings& drawings, int scale) {
    QPixmap picture = QPixmap::fromImage(atScale(drawings, scale));
    picture.setDevicePixelRatio(scale);
    return picture;
}

// The picture with each colour of its palette that `changes` names replaced.
QPixmap recoloured(const Drawings& drawings, int scale,
                   const std::vector<std::pair<QRgb, QRgb>>& changes) {
    QImage image = atScale(drawings, scale);
    for (int i = 0; i < image.colorCount(); ++i) {
        const QRgb original = image.color(i);
        for (const auto& [from, to] : changes) {
            if (original == from) {
                image.setColor(i, to);
            }
        }
    }
    QPixmap picture = QPixmap::fromImage(image);
    picture.setDevicePixelRatio(scale);
    return picture;
}

QRgb halfway(const QColor& a, const QColor& b) {
    return qRgb((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

// A glyph on buttons of `colours`: as drawn where its dark ink shows on the
// face, otherwise in the button text colour, or in white where that does not
// show either (white shows on every face black does not).
QPixmap onFace(const Drawings& drawings, int scale, const GlyphInks& inks,
               const Pictures::ButtonColours& colours) {
    if (Contrast::ratio(QColor(inks.ink), colours.face) >= Contrast::kGraphics) {
        return drawn(drawings, scale);
    }
    const QColor ink = Contrast::ratio(colours.text, colours.face) >= Contrast::kGraphics
                           ? colours.text
                           : QColor(Qt::white);
    std::vector<std::pair<QRgb, QRgb>> changes{{inks.ink, ink.rgb()},
                                               {inks.disabledInk, colours.disabledText.rgb()}};
    if (inks.edge) {
        changes.emplace_back(*inks.edge, halfway(ink, colours.face));
    }
    if (inks.disabledEdge) {
        changes.emplace_back(*inks.disabledEdge, halfway(colours.disabledText, colours.face));
    }
    return recoloured(drawings, scale, changes);
}

// The enabled (left) or disabled (right) half of a glyph bitmap, with the
// colour of its bottom-left pixel made transparent.
QPixmap glyphHalf(const QPixmap& both, QIcon::Mode mode) {
    QImage image = both.toImage().convertToFormat(QImage::Format_ARGB32);
    const QRgb transparent = image.pixel(0, image.height() - 1);
    const int width = image.width() / 2;
    image = image.copy(mode == QIcon::Disabled ? width : 0, 0, width, image.height());
    for (int y = 0; y < image.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::replace(row, row + image.width(), transparent, qRgba(0, 0, 0, 0));
    }
    QPixmap half = QPixmap::fromImage(image);
    half.setDevicePixelRatio(both.devicePixelRatio());
    return half;
}

QIcon glyphAtEveryScale(std::function<QPixmap(int scale)> draw) {
    return QIcon(new ScaledIconEngine(Pictures::kGlyphSize,
                                      [draw = std::move(draw)](int scale, QIcon::Mode mode) {
                                          return glyphHalf(draw(scale), mode);
                                      }));
}

}  // namespace

namespace Pictures {

QPixmap formula(int scale) {
    return drawn(kFormula, scale);
}

QPixmap formula(int scale, const QColor& ink) {
    return recoloured(kFormula, scale,
                      {{kFormulaInk, ink.rgb()}, {kFormulaPaper, qRgba(0, 0, 0, 0)}});
}

QIcon formulaAtEveryScale(const QColor& ink) {
    return QIcon(new ScaledIconEngine(
        kFormulaSize, [ink](int scale, QIcon::Mode) { return formula(scale, ink); }));
}

QPixmap umrechGlyph(int scale) {
    return drawn(kUmrechGlyph, scale);
}

QPixmap closeGlyph(int scale) {
    return drawn(kCloseGlyph, scale);
}

QPixmap umrechGlyph(int scale, const ButtonColours& colours) {
    return onFace(kUmrechGlyph, scale, kUmrechInks, colours);
}

QPixmap closeGlyph(int scale, const ButtonColours& colours) {
    return onFace(kCloseGlyph, scale, kCloseInks, colours);
}

QIcon umrechGlyphAtEveryScale(const ButtonColours& colours) {
    return glyphAtEveryScale([colours](int scale) { return umrechGlyph(scale, colours); });
}

QIcon closeGlyphAtEveryScale(const ButtonColours& colours) {
    return glyphAtEveryScale([colours](int scale) { return closeGlyph(scale, colours); });
}

QIcon programIcon() {
    QIcon icon{QPixmap(MAINICON)};
    icon.addPixmap(QPixmap(MAINICON_2x));
    return icon;
}

}  // namespace Pictures
