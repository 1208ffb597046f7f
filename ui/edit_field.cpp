/*
 * Reports entering and leaving the field by signals, with windowInactive_ telling the next
 * focusInEvent that focusOutEvent last saw a window switch or a popup, not a real departure.
 */
#include "edit_field.h"

#include <QFocusEvent>
#include <QGuiApplication>

#include "upper_case_validator.h"

namespace {

bool windowChange(Qt::FocusReason reason) {
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

}  // namespace

EditField::EditField(QWidget* parent) : QLineEdit(parent) {}

void EditField::makeUpperCase() {
    setValidator(new UpperCaseValidator(this));
    // The validator acts on later input, so text already in the field is converted here.
    setText(UpperCaseValidator::toUpper(text()));
}

void EditField::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // Both conditions count: if focus comes back by Tab or a click instead, that is a real entry
    // and entered follows.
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
