#include "pictures.h"

#include <QImage>

#include <initializer_list>
#include <utility>

// The pictures are compiled in as XPM arrays, which Qt reads without loading
// an image format plugin or guessing a format: that keeps start-up short.
namespace {
#include "pictures/close_glyph.xpm"
#include "pictures/formula.xpm"
#include "pictures/mainicon.xpm"
#include "pictures/umrech_glyph.xpm"

// The formula's colours and those of the close glyph, as their XPMs give them.
constexpr QRgb kFormulaInk = 0xff000000;
constexpr QRgb kFormulaPaper = 0xfff0f0f0;
constexpr QRgb kCloseEdge = 0xff9a9a9a;
constexpr QRgb kCloseDisabledInk = 0xffa0a0a0;
constexpr QRgb kCloseDisabledEdge = 0xffd4d4d4;

// The picture with each colour of its palette that `changes` names replaced.
QPixmap recoloured(const char* const* xpm, std::initializer_list<std::pair<QRgb, QRgb>> changes) {
    QImage image(xpm);  // an indexed image, in the XPM's colours
    for (int i = 0; i < image.colorCount(); ++i) {
        const QRgb original = image.color(i);
        for (const auto& [from, to] : changes) {
            if (original == from) {
                image.setColor(i, to);
            }
        }
    }
    return QPixmap::fromImage(image);
}

QRgb halfway(const QColor& a, const QColor& b) {
    return qRgb((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

}  // namespace

namespace Pictures {

QPixmap formula() {
    return QPixmap(formula_xpm);
}

QPixmap formula(const QColor& ink) {
    return recoloured(formula_xpm, {{kFormulaInk, ink.rgb()}, {kFormulaPaper, qRgba(0, 0, 0, 0)}});
}

QPixmap umrechGlyph() {
    return QPixmap(umrech_glyph_xpm);
}

QPixmap closeGlyph() {
    return QPixmap(close_glyph_xpm);
}

QPixmap closeGlyph(const QColor& ink, const QColor& disabledInk, const QColor& face) {
    return recoloured(close_glyph_xpm, {{kCloseInk.rgb(), ink.rgb()},
                                        {kCloseEdge, halfway(ink, face)},
                                        {kCloseDisabledInk, disabledInk.rgb()},
                                        {kCloseDisabledEdge, halfway(disabledInk, face)}});
}

QIcon programIcon() {
    return QIcon(QPixmap(MAINICON));
}

}  // namespace Pictures
