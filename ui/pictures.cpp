#include "pictures.h"

#include <QImage>

#include <initializer_list>
#include <utility>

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

// The formula's colours and those of the close glyph, as their XPMs give them.
constexpr QRgb kFormulaInk = 0xff000000;
constexpr QRgb kFormulaPaper = 0xfff0f0f0;
constexpr QRgb kCloseEdge = 0xff9a9a9a;
constexpr QRgb kCloseDisabledInk = 0xffa0a0a0;
constexpr QRgb kCloseDisabledEdge = 0xffd4d4d4;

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
                   std::initializer_list<std::pair<QRgb, QRgb>> changes) {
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

QPixmap closeGlyph(int scale, const QColor& ink, const QColor& disabledInk, const QColor& face) {
    return recoloured(close_glyph_xpm, close_glyph_2x_xpm, scale,
                      {{kCloseInk.rgb(), ink.rgb()},
                       {kCloseEdge, halfway(ink, face)},
                       {kCloseDisabledInk, disabledInk.rgb()},
                       {kCloseDisabledEdge, halfway(disabledInk, face)}});
}

QIcon programIcon() {
    QIcon icon{QPixmap(MAINICON)};
    icon.addPixmap(QPixmap(MAINICON_2x));
    return icon;
}

}  // namespace Pictures
