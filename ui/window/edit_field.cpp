#include "edit_field.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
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
    upperCase_ = true;
    // What the program or a screen reader sets is turned by the validator;
    // what the user puts in comes in upper case already, so the validator
    // changes nothing and the undo history stays.
    setValidator(new UpperCaseValidator(this));
    setText(UpperCaseValidator::toUpper(text()));
}

// A text that the validator would change, whole, would start the undo
// history anew: each event that brings text brings its upper case instead,
// and the line edit inserts that as one step of its history.
void EditField::keyPressEvent(QKeyEvent* event) {
    if (!upperCase_ || isReadOnly()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        // As the line edit does: Ctrl+Shift+Insert pastes the selection.
        const bool selection = event->key() == Qt::Key_Insert &&
                               event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                               QGuiApplication::clipboard()->supportsSelection();
        if (pastedInUpperCase(selection ? QClipboard::Selection : QClipboard::Clipboard)) {
            event->accept();
            return;
        }
    }
    if (!UpperCaseValidator::changes(event->text())) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent upper(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                    event->nativeVirtualKey(), event->nativeModifiers(),
                    UpperCaseValidator::toUpper(event->text()), event->isAutoRepeat(),
                    event->count(), event->device());
    QLineEdit::keyPressEvent(&upper);
    event->setAccepted(upper.isAccepted());
}

void EditField::inputMethodEvent(QInputMethodEvent* event) {
    if (!upperCase_ || !UpperCaseValidator::changes(event->commitString())) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent upper(event->preeditString(), event->attributes());
    upper.setCommitString(UpperCaseValidator::toUpper(event->commitString()),
                          event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&upper);
    event->setAccepted(upper.isAccepted());
}

void EditField::dropEvent(QDropEvent* event) {
    const QMimeData* dropped = event->mimeData();
    if (!upperCase_ || !dropped->hasText() || !UpperCaseValidator::changes(dropped->text())) {
        QLineEdit::dropEvent(event);
        return;
    }
    QMimeData upperText;
    upperText.setText(UpperCaseValidator::toUpper(dropped->text()));
    QDropEvent upper(event->position(), event->possibleActions(), &upperText, event->buttons(),
                     event->modifiers(), event->type());
    upper.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&upper);
    event->setDropAction(upper.dropAction());
    event->setAccepted(upper.isAccepted());
}

// The middle button pastes the selection, after the line edit's own press
// has put the cursor under the pointer.
void EditField::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::MiddleButton || !upperCase_ || isReadOnly() ||
        !QGuiApplication::clipboard()->supportsSelection()) {
        QLineEdit::mouseReleaseEvent(event);
        return;
    }
    deselect();
    if (!pastedInUpperCase(QClipboard::Selection)) {
        QLineEdit::mouseReleaseEvent(event);
        return;
    }
    // The rest of the line edit's release, without its paste.
    QMouseEvent noPaste(event->type(), event->position(), event->globalPosition(), Qt::NoButton,
                        event->buttons(), event->modifiers(), event->pointingDevice());
    QLineEdit::mouseReleaseEvent(&noPaste);
}

// The line edit's own menu, German as all of Qt's texts here, its paste
// made by this field.
void EditField::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    if (menu == nullptr) {
        return;
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (upperCase_) {
        for (QAction* action : menu->actions()) {
            // Qt 6.4 connects its entry "Einfügen" by the slot's name; a
            // connection by pointer is let go as well.
            const bool byName = disconnect(action, SIGNAL(triggered()), this, SLOT(paste()));
            const bool byPointer = disconnect(action, &QAction::triggered, this, &QLineEdit::paste);
            if (byName || byPointer) {
                connect(action, &QAction::triggered, this, [this] {
                    if (!pastedInUpperCase(QClipboard::Clipboard)) {
                        paste();
                    }
                });
            }
        }
    }
    menu->popup(event->globalPos());
}

bool EditField::pastedInUpperCase(QClipboard::Mode mode) {
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    if (!upperCase_ || isReadOnly() || !UpperCaseValidator::changes(pasted)) {
        return false;
    }
    insert(UpperCaseValidator::toUpper(pasted));
    return true;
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
    // The field scrolls its text so that the cursor shows, and centres its
    // cursor rectangle on the cursor's place in the laid out line, rounded
    // to a whole pixel: the text starts that rounded place left of the
    // centre. (Taken unrounded, the start would be off by up to half a
    // pixel, and with it every edge rounded after it.)
    const QRect cursor = cursorRect();
    const int shift = cursor.left() + cursor.width() / 2 - qRound(line.cursorToX(cursorPosition()));
    const int left = qRound(shift + line.cursorToX(offset));
    const int right = qRound(shift + line.cursorToX(offset + 1));
    return {QPoint(left, cursor.top()), QPoint(right - 1, cursor.bottom())};
}

#include "moc_edit_field.cpp"
