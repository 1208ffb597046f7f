/*
 * Shows a caption or picture and, with auto size, refits its rectangle when setCaption() sets a
 * text or the font changes.
 */
#include "label.h"

#include <QEvent>

Label::Label(QWidget* parent, Size size) : QLabel(parent), autoSize_(size == Size::fitsText) {
    setWordWrap(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Label::setCaption(const QString& text) {
    setText(text);
    fitToText();
}

void Label::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        fitToText();
    }
}

void Label::fitToText() {
    if (!autoSize_) {
        return;
    }
    const QSize fitting = sizeHint();
    // Keeping the right edge, a label at x 100 and 60 wide that shrinks to 40 moves to x 120.
    const int left = keepRightEdge_ ? x() + width() - fitting.width() : x();
    setGeometry(left, y(), fitting.width(), fitting.height());
}

#include "moc_label.cpp"
