#include "pictures.h"

// The resources live in a static library, so the linker keeps them only when
// something refers to their initialiser.
static void initialisiereBilder() {
    Q_INIT_RESOURCE(pictures);
}

namespace Bilder {
namespace {

void sicherstellen() {
    static const bool geladen = (initialisiereBilder(), true);
    Q_UNUSED(geladen);
}

}  // namespace

QPixmap formel() {
    sicherstellen();
    return QPixmap(QStringLiteral(":/formula"));
}

QPixmap umrechGlyph() {
    sicherstellen();
    return QPixmap(QStringLiteral(":/umrech_glyph"));
}

QIcon programmIcon() {
    sicherstellen();
    return QIcon(QStringLiteral(":/MAINICON"));
}

}  // namespace Bilder
