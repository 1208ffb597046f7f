#include "edit_field.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>

#include "upper_case_validator.h"

namespace {

bool windowChange(Qt::FocusReason reason) {
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

}  // namespace

EditField::EditField(QWidget* parent) : LowFramed(parent) {}

void EditField::makeUpperCase() {
    setValidator(new UpperCaseValidator(this));
    setText(UpperCaseValidator::toUpper(text()));
}

void EditField::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (windowInactive_ && windowChange(event->reason())) {
        windowInactive_ = false;
        return;
    }
    windowInactive_ = false;
    const bool leftClick = event->reason() == Qt::MouseFocusReason &&
                           (QGuiApplication::mouseButtons() & Qt::LeftButton);
    if (!leftClick) {
        selectAll();
    }
    emit entered();
}

void EditField::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (windowChange(event->reason())) {
        windowInactive_ = true;
        return;
    }
    emit left();
}

// Where the field paints the style's frame and face itself, the style's own
// panel, a face edge to edge, would cover them: it is drawn clear.
void EditField::initStyleOption(QStyleOptionFrame* option) const {
    QLineEdit::initStyleOption(option);
    if (ownFrame()) {
        option->palette.setColor(QPalette::Base, Qt::transparent);
    }
}

void EditField::drawPanel(QPainter* painter, const QRect& rect, const QPalette& palette) const {
    QStyleOptionFrame option;
    QLineEdit::initStyleOption(&option);
    option.rect = rect;
    option.palette = palette;
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, painter, this);
}

QRect EditField::characterRect(int offset) const {
    const QString shown = text();
    if (offset < 0 || offset >= shown.size()) {
        return {};
    }
    QTextLayout layout(shown, font());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    // The field scrolls its text so that the cursor shows, and its cursor
    // rectangle is centred on the cursor: the text lies where the cursor's
    // place in the laid out line puts it.
    const QRect cursor = cursorRect();
    const qreal shift = cursor.left() + cursor.width() / 2 - line.cursorToX(cursorPosition());
    const int left = qRound(shift + line.cursorToX(offset));
    const int right = qRound(shift + line.cursorToX(offset + 1));
    return {QPoint(left, cursor.top()), QPoint(right - 1, cursor.bottom())};
}

#include "moc_edit_field.cpp"
