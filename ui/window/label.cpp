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

void Label::limitHeight(int height) {
    heightLimit_ = height;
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
    const bool taller = heightLimit_ > 0 && fitting.height() > heightLimit_;
    // In a label as high as its line, the line stands at the top and at the
    // bottom alike. A line taller than the label keeps its bottom, where the
    // descenders are, inside; the empty rows at its top stand above.
    setAlignment((alignment() & Qt::AlignHorizontal_Mask) |
                 (taller ? Qt::AlignBottom : Qt::AlignTop));
    const int left = keepRightEdge_ ? x() + width() - fitting.width() : x();
    setGeometry(left, y(), fitting.width(), taller ? heightLimit_ : fitting.height());
}

#include "moc_label.cpp"
