#include "glyph_button.h"

#include <QBitmap>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QShortcutEvent>

GlyphButton::GlyphButton(QWidget* parent) : QPushButton(parent) {}

void GlyphButton::setGlyph(const QPixmap& images) {
    const QColor transparent = images.toImage().pixelColor(0, images.height() - 1);
    QPixmap masked = images;
    masked.setMask(images.createMaskFromColor(transparent, Qt::MaskInColor));

    const int width = images.width() / 2;
    const QPixmap enabled = masked.copy(0, 0, width, images.height());
    const QPixmap disabled = masked.copy(width, 0, width, images.height());
    QIcon icon;
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Active, QIcon::Selected}) {
        icon.addPixmap(enabled, mode);
    }
    icon.addPixmap(disabled, QIcon::Disabled);
    setIcon(icon);
    setIconSize(enabled.deviceIndependentSize().toSize());
}

// Qt's own handling of an access key that names only this button draws it
// pressed and clicks it 100 ms later, from a timer (animateClick). Keys typed
// within those 100 ms reach the focused field and convert before the click
// does, so the conversions would not follow the order of the user's keys. A
// click at once is what Qt's handling lacks; its pressed look goes with it.
// A key that several controls share is left to Qt, which moves the focus
// between them instead of clicking.
bool GlyphButton::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
        if (isEnabled()) {
            click();
        }
        return true;
    }
    return QPushButton::event(event);
}

void GlyphButton::keyPressEvent(QKeyEvent* event) {
    // A push button outside a dialog leaves Enter to its window; this window
    // has no default button, so keyboard users expect Enter to press this one.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !event->isAutoRepeat()) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}
