#include "glyph_button.h"

#include <QEvent>
#include <QKeyEvent>
#include <QShortcutEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

GlyphButton::GlyphButton(QWidget* parent) : QPushButton(parent) {}

void GlyphButton::setGlyph(const QIcon& glyph, const QSize& size) {
    setIcon(glyph);
    setIconSize(size);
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

// A painter takes the application's direction, not the button's, and a
// style aligns the caption by the painter's: in a right-to-left application
// the caption would move away from its glyph to the right edge.
void GlyphButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    painter.setLayoutDirection(layoutDirection());
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButton, option);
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

#include "moc_glyph_button.cpp"
