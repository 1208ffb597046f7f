#include "pictures.h"

#include <QImage>

#include <optional>
#include <utility>
#include <vector>

#include "contrast.h"

// The pictures are compiled in as XPM arrays, which Qt reads without loading
// an image format plugin or guessing a format: that keeps start-up short.
// Only the pictures asked for are read, so a display at scale 1 never reads
// those for scale 2.
namespace {
#include "pictures/close_glyph.xpm"
#include "pictures/close_glyph_2x.xpm"
#include "pictures/formula.xpm"
#include "pictures/formula_2x.xpm"
#include "pictures/mainicon.xpm"
#include "pictures/mainicon_2x.xpm"
#include "pictures/umrech_glyph.xpm"
#include "pictures/umrech_glyph_2x.xpm"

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

QPixmap drawn(const char* const* at1, const char* const* at2, int scale) {
    if (scale == 2) {
        QPixmap picture(at2);
        picture.setDevicePixelRatio(2);
        return picture;
    }
    return QPixmap(at1);
}

// The picture with each colour of its palette that `changes` names replaced.
QPixmap recoloured(const char* const* at1, const char* const* at2, int scale,
                   const std::vector<std::pair<QRgb, QRgb>>& changes) {
    QImage image(scale == 2 ? at2 : at1);  // an indexed image, in the XPM's colours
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
// face, otherwise in the button text colours.
QPixmap onFace(const char* const* at1, const char* const* at2, int scale, const GlyphInks& inks,
               const Pictures::ButtonColours& colours) {
    if (Contrast::ratio(QColor(inks.ink), colours.face) >= Contrast::kGraphics) {
        return drawn(at1, at2, scale);
    }
    std::vector<std::pair<QRgb, QRgb>> changes{{inks.ink, colours.text.rgb()},
                                               {inks.disabledInk, colours.disabledText.rgb()}};
    if (inks.edge) {
        changes.emplace_back(*inks.edge, halfway(colours.text, colours.face));
    }
    if (inks.disabledEdge) {
        changes.emplace_back(*inks.disabledEdge, halfway(colours.disabledText, colours.face));
    }
    return recoloured(at1, at2, scale, changes);
}

}  // namespace

namespace Pictures {

int scaleFor(qreal devicePixelRatio) {
    return devicePixelRatio >= 1.5 ? 2 : 1;
}

QPixmap formula(int scale) {
    return drawn(formula_xpm, formula_2x_xpm, scale);
}

QPixmap formula(int scale, const QColor& ink) {
    return recoloured(formula_xpm, formula_2x_xpm, scale,
                      {{kFormulaInk, ink.rgb()}, {kFormulaPaper, qRgba(0, 0, 0, 0)}});
}

QPixmap umrechGlyph(int scale) {
    return drawn(umrech_glyph_xpm, umrech_glyph_2x_xpm, scale);
}

QPixmap closeGlyph(int scale) {
    return drawn(close_glyph_xpm, close_glyph_2x_xpm, scale);
}

QPixmap umrechGlyph(int scale, const ButtonColours& colours) {
    return onFace(umrech_glyph_xpm, umrech_glyph_2x_xpm, scale, kUmrechInks, colours);
}

QPixmap closeGlyph(int scale, const ButtonColours& colours) {
    return onFace(close_glyph_xpm, close_glyph_2x_xpm, scale, kCloseInks, colours);
}

QIcon programIcon() {
    QIcon icon{QPixmap(MAINICON)};
    icon.addPixmap(QPixmap(MAINICON_2x));
    return icon;
}

}  // namespace Pictures
