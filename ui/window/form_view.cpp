#include "form_view.h"

#include <QLineEdit>

#include "edit_field.h"
#include "label.h"
#include "message_box.h"
#include "spin_edit.h"
#include "tform1.h"

namespace {

QString utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Setting the text a field already shows must leave it alone: a fresh
// setText would drop the selection the user sees in the focused field.
void showText(QLineEdit& field, std::string_view text) {
    const QString wanted = utf8(text);
    if (field.text() != wanted) {
        field.setText(wanted);
    }
}

// The name under a selector describes it too, so that a screen reader
// speaks the base's name, or why it was clamped, with the selector. Qt tells
// readers of every description set, changed or not: the same one is not set
// again, so that a keystroke elsewhere tells them nothing of the selectors.
void showBaseName(Label& label, QWidget& selector, std::string_view text) {
    const QString name = utf8(text);
    label.setCaption(name);
    if (selector.accessibleDescription() != name) {
        selector.setAccessibleDescription(name);
    }
}

}  // namespace

std::int32_t FormView::SpinEdit1Value() const {
    return form_.SpinEdit1->value();
}

std::int32_t FormView::SpinEdit2Value() const {
    return form_.SpinEdit2->value();
}

void FormView::setSpinEdit1Value(std::int32_t value) {
    form_.SpinEdit1->setValue(value);
}

void FormView::setSpinEdit2Value(std::int32_t value) {
    form_.SpinEdit2->setValue(value);
}

std::string FormView::zahlText() const {
    return form_.zahl->text().toStdString();
}

void FormView::setLabel12Caption(std::string_view text) {
    showBaseName(*form_.Label12, *form_.SpinEdit1, text);
}

void FormView::setLabel13Caption(std::string_view text) {
    showBaseName(*form_.Label13, *form_.SpinEdit2, text);
}

void FormView::setErgText(std::string_view text) {
    showText(*form_.erg, text);
}

void FormView::setBinText(std::string_view text) {
    showText(*form_.Bin, text);
}

void FormView::showErrorBox(std::string_view text) {
    showMessage(&form_, QMessageBox::Critical, utf8(text));
}
