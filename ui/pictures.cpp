#include "pictures.h"

// The pictures are compiled in as XPM arrays, which Qt reads without loading
// an image format plugin or guessing a format: that keeps start-up short.
namespace {
#include "pictures/close_glyph.xpm"
#include "pictures/formula.xpm"
#include "pictures/mainicon.xpm"
#include "pictures/umrech_glyph.xpm"
}  // namespace

namespace Pictures {

QPixmap formula() {
    return QPixmap(formula_xpm);
}

QPixmap umrechGlyph() {
    return QPixmap(umrech_glyph_xpm);
}

QPixmap closeGlyph() {
    return QPixmap(close_glyph_xpm);
}

QIcon programIcon() {
    return QIcon(QPixmap(MAINICON));
}

}  // namespace Pictures
