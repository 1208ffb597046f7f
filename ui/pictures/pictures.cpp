#include "pictures.h"

#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>

#include "contrast.h"
#include "scaled_icon_engine.h"

// The pictures are compiled in as XPM arrays, which Qt reads without loading
// an image format plugin or guessing a format: that keeps start-up short.
// Only the pictures asked for are read, so a display at scale 1 never reads
// those for the other scales.
namespace {
#include "close_glyph.xpm"
#include "close_glyph_1_25x.xpm"
#include "close_glyph_1_5x.xpm"
#include "close_glyph_1_75x.xpm"
#include "close_glyph_2x.xpm"
#include "formula.xpm"
#include "formula_1_25x.xpm"
#include "formula_1_5x.xpm"
#include "formula_1_75x.xpm"
#include "formula_2x.xpm"
#include "formula_3x.xpm"
#include "mainicon.xpm"
#include "mainicon_2x.xpm"
#include "umrech_glyph.xpm"
#include "umrech_glyph_1_25x.xpm"
#include "umrech_glyph_1_5x.xpm"
#include "umrech_glyph_1_75x.xpm"
#include "umrech_glyph_2x.xpm"

using Xpm = const char* const*;

// A picture's drawings, one for each of `ratios`, and its size in
// device-independent pixels.
template <std::size_t n>
struct Drawings {
    QSize size;
    const std::array<qreal, n>& ratios;
    std::array<Xpm, n> drawings;
};

using Pictures::kFormulaRatios;
using Pictures::kGlyphRatios;

const Drawings<kFormulaRatios.size()> kFormula{Pictures::kFormulaSize,
                                               kFormulaRatios,
                                               {formula_xpm, formula_1_25x_xpm, formula_1_5x_xpm,
                                                formula_1_75x_xpm, formula_2x_xpm, formula_3x_xpm}};
// Both glyphs of a button side by side.
constexpr QSize kGlyphBitmapSize{2 * Pictures::kGlyphSize.width(), Pictures::kGlyphSize.height()};
const Drawings<kGlyphRatios.size()> kUmrechGlyph{
    kGlyphBitmapSize,
    kGlyphRatios,
    {umrech_glyph_xpm, umrech_glyph_1_25x_xpm, umrech_glyph_1_5x_xpm, umrech_glyph_1_75x_xpm,
     umrech_glyph_2x_xpm}};
const Drawings<kGlyphRatios.size()> kCloseGlyph{
    kGlyphBitmapSize,
    kGlyphRatios,
    {close_glyph_xpm, close_glyph_1_25x_xpm, close_glyph_1_5x_xpm, close_glyph_1_75x_xpm,
     close_glyph_2x_xpm}};

// The formula's colours, as its XPMs give them.
constexpr QRgb kFormulaInk = 0xff000000;
constexpr QRgb kFormulaPaper = 0xfff0f0f0;

// The colour around a glyph's drawing, which the button shows transparent.
constexpr QRgb kGlyphBackground = 0xff808000;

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

// `picture` (of device pixel ratio d) at `ratio`, `size` device-independent
// pixels: each device pixel shows the pixel of the picture under its centre,
// so the result holds the picture's own colours only; a whole multiple of d
// is an exact enlargement.
QImage atRatio(const QImage& picture, qreal ratio, const QSize& size) {
    const qreal drawn = picture.devicePixelRatio();
    if (drawn == ratio) {
        return picture;
    }
    QImage image(qRound(size.width() * ratio), qRound(size.height() * ratio), picture.format());
    image.setColorTable(picture.colorTable());
    const auto from = [&](int device, int limit) {
        return std::min(static_cast<int>(std::floor((device + 0.5) * drawn / ratio)), limit - 1);
    };
    const bool indexed = picture.format() == QImage::Format_Indexed8;
    for (int y = 0; y < image.height(); ++y) {
        const int fromY = from(y, picture.height());
        for (int x = 0; x < image.width(); ++x) {
            const int fromX = from(x, picture.width());
            image.setPixel(
                x, y, indexed ? picture.pixelIndex(fromX, fromY) : picture.pixel(fromX, fromY));
        }
    }
    image.setDevicePixelRatio(ratio);
    return image;
}

// The picture at `ratio`, as an image of indexed colours: its drawing for
// the ratio, or the drawing that serves it.
template <std::size_t n>
QImage atRatio(const Drawings<n>& picture, qreal ratio) {
    const qreal drawn = Pictures::drawingFor(ratio, picture.ratios);
    const auto at = std::find(picture.ratios.begin(), picture.ratios.end(), drawn);
    QImage image(picture.drawings[at - picture.ratios.begin()]);
    image.setDevicePixelRatio(drawn);
    return atRatio(image, ratio, picture.size);
}

// The picture at `ratio` with each colour of its palette changed by `change`.
template <std::size_t n>
QPixmap recoloured(const Drawings<n>& picture, qreal ratio,
                   const std::function<QRgb(QRgb)>& change = {}) {
    QImage image = atRatio(picture, ratio);
    if (change) {
        for (int i = 0; i < image.colorCount(); ++i) {
            image.setColor(i, change(image.color(i)));
        }
    }
    return QPixmap::fromImage(image);
}

QRgb halfway(const QColor& a, const QColor& b) {
    return qRgb((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

// The colour of the same hue and saturation with its lightness mirrored:
// white for black, dark grey for light grey; pure colours stay.
QRgb mirroredLightness(QRgb colour) {
    const QColor c(colour);
    return QColor::fromHslF(c.hslHueF(), c.hslSaturationF(), 1 - c.lightnessF()).rgb();
}

// A glyph on buttons of `colours`: as drawn where its dark ink shows on the
// face; otherwise with light and dark traded, its dark ink in the button text
// colour, or in white where that does not show either (white shows on every
// face black does not).
template <std::size_t n>
QPixmap onFace(const Drawings<n>& picture, qreal ratio, const GlyphInks& inks,
               const Pictures::ButtonColours& colours) {
    if (Contrast::ratio(QColor(inks.ink), colours.face) >= Contrast::kGraphics) {
        return recoloured(picture, ratio);
    }
    const QColor ink = Contrast::ratio(colours.text, colours.face) >= Contrast::kGraphics
                           ? colours.text
                           : QColor(Qt::white);
    return recoloured(picture, ratio, [&](QRgb drawn) {
        if (drawn == kGlyphBackground) {
            return drawn;
        }
        if (drawn == inks.ink) {
            return ink.rgb();
        }
        if (drawn == inks.edge) {
            return halfway(ink, colours.face);
        }
        if (drawn == inks.disabledInk) {
            return colours.disabledText.rgb();
        }
        if (drawn == inks.disabledEdge) {
            return halfway(colours.disabledText, colours.face);
        }
        return mirroredLightness(drawn);
    });
}

// The enabled (left) or disabled (right) half of a glyph bitmap, with the
// colour of its bottom-left pixel made transparent.
QImage glyphHalf(const QPixmap& both, QIcon::Mode mode) {
    QImage image = both.toImage().convertToFormat(QImage::Format_ARGB32);
    const QRgb transparent = image.pixel(0, image.height() - 1);
    const int width = image.width() / 2;
    image = image.copy(mode == QIcon::Disabled ? width : 0, 0, width, image.height());
    for (int y = 0; y < image.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::replace(row, row + image.width(), transparent, qRgba(0, 0, 0, 0));
    }
    image.setDevicePixelRatio(both.devicePixelRatio());
    return image;
}

// A glyph for every ratio: each half taken from the drawing that serves the
// ratio before it is brought to the ratio, so that no column of one half
// lands in the other.
QIcon glyphAtEveryScale(std::function<QPixmap(qreal ratio)> draw) {
    return QIcon(new ScaledIconEngine(
        Pictures::kGlyphSize, [draw = std::move(draw)](qreal ratio, QIcon::Mode mode) {
            const qreal drawn = Pictures::drawingFor(ratio, kGlyphRatios);
            return QPixmap::fromImage(
                atRatio(glyphHalf(draw(drawn), mode), ratio, Pictures::kGlyphSize));
        }));
}

}  // namespace

namespace Pictures {

qreal drawingFor(qreal ratio, std::span<const qreal> drawn) {
    // A ratio computed from a screen's dots per inch may miss a drawn one by
    // a rounding error; that is the drawn one.
    constexpr qreal kRoundingError = 1e-6;
    const auto same = [](qreal a, qreal b) { return std::abs(a - b) < kRoundingError; };
    for (const qreal d : drawn) {
        if (same(d, ratio)) {
            return d;
        }
    }
    if (same(ratio, std::round(ratio))) {
        for (auto d = drawn.rbegin(); d != drawn.rend(); ++d) {
            if (same(*d, std::round(*d)) &&
                static_cast<int>(std::round(ratio)) % static_cast<int>(std::round(*d)) == 0) {
                return *d;
            }
        }
    }
    qreal nearest = drawn.front();
    for (const qreal d : drawn) {
        if (std::abs(d - ratio) <= std::abs(nearest - ratio)) {
            nearest = d;
        }
    }
    return nearest;
}

QPixmap formula(qreal ratio) {
    return recoloured(kFormula, ratio);
}

QPixmap formula(qreal ratio, const QColor& ink) {
    return recoloured(kFormula, ratio, [&](QRgb drawn) {
        return drawn == kFormulaInk     ? ink.rgb()
               : drawn == kFormulaPaper ? qRgba(0, 0, 0, 0)
                                        : drawn;
    });
}

QIcon formulaAtEveryScale(const QColor& ink) {
    return QIcon(new ScaledIconEngine(
        kFormulaSize, [ink](qreal ratio, QIcon::Mode) { return formula(ratio, ink); }));
}

QPixmap umrechGlyph(qreal ratio) {
    return recoloured(kUmrechGlyph, ratio);
}

QPixmap closeGlyph(qreal ratio) {
    return recoloured(kCloseGlyph, ratio);
}

QPixmap umrechGlyph(qreal ratio, const ButtonColours& colours) {
    return onFace(kUmrechGlyph, ratio, kUmrechInks, colours);
}

QPixmap closeGlyph(qreal ratio, const ButtonColours& colours) {
    return onFace(kCloseGlyph, ratio, kCloseInks, colours);
}

QIcon umrechGlyphAtEveryScale(const ButtonColours& colours) {
    return glyphAtEveryScale([colours](qreal ratio) { return umrechGlyph(ratio, colours); });
}

QIcon closeGlyphAtEveryScale(const ButtonColours& colours) {
    return glyphAtEveryScale([colours](qreal ratio) { return closeGlyph(ratio, colours); });
}

QIcon programIcon() {
    QIcon icon{QPixmap(MAINICON)};
    icon.addPixmap(QPixmap(MAINICON_2x));
    return icon;
}

}  // namespace Pictures
