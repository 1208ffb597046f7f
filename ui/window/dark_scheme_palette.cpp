#include "dark_scheme_palette.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleHints>

#include <memory>

namespace {

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
// A palette is light where its text is darker than its window.
bool isLight(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() >
           palette.color(QPalette::WindowText).lightness();
}

// The dark palette of `style` in a dark scheme: its standard palette, which
// for Fusion follows the scheme; Fusion's for a style whose own stays light.
// Every colour is set, so that none comes from the light palette given.
QPalette darkPaletteOf(const QStyle& style) {
    QPalette dark = style.standardPalette();
    if (isLight(dark)) {
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        dark = fusion->standardPalette();
    }
    dark.setResolveMask(~QPalette::ResolveMask(0));
    return dark;
}
#endif

}  // namespace

DarkSchemePalette::DarkSchemePalette(QObject* parent) : QObject(parent) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    connect(QGuiApplication::styleHints(), &QStyleHints::colorSchemeChanged, this,
            &DarkSchemePalette::follow);
    follow();
#endif
}

void DarkSchemePalette::follow() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    if (QGuiApplication::styleHints()->colorScheme() != Qt::ColorScheme::Dark) {
        if (replaced_) {
            replaced_ = false;
            // A palette that sets no colour gives the application the
            // platform's palette again, and lets it follow the platform.
            QApplication::setPalette(QPalette());
        }
        return;
    }
    if (replaced_ || isLight(QApplication::palette())) {
        replaced_ = true;
        QApplication::setPalette(darkPaletteOf(*QApplication::style()));
    }
#endif
}

#include "moc_dark_scheme_palette.cpp"
