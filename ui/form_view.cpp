/*
 * Carries values between the conversion code, which deals in integers and UTF-8 text, and the
 * widgets of the form. Reads take the widgets' current state, as no copy is kept here. Writes turn
 * the text into a QString first.
 */
#include "form_view.h"

#include <QLineEdit>

#include "edit_field.h"
#include "label.h"
#include "message_box.h"
#include "spin_edit.h"
#include "tform1.h"

namespace {

QString utf8(std::string_view text) {
    // The length is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Setting the text a field already shows must leave it alone: a fresh
// setText would drop the selection the user sees in the focused field.
void zeige(QLineEdit& feld, std::string_view text) {
    const QString neu = utf8(text);
    if (feld.text() != neu) {
        feld.setText(neu);
    }
}

}  // namespace

std::int32_t FormAnsicht::SpinEdit1Value() const {
    return form_.SpinEdit1->value();
}

std::int32_t FormAnsicht::SpinEdit2Value() const {
    return form_.SpinEdit2->value();
}

void FormAnsicht::setSpinEdit1Value(std::int32_t wert) {
    form_.SpinEdit1->setValue(wert);
}

void FormAnsicht::setSpinEdit2Value(std::int32_t wert) {
    form_.SpinEdit2->setValue(wert);
}

// Returns an own UTF-8 copy, so later typing in the field does not change it; an empty field gives
// an empty string.
std::string FormAnsicht::zahlText() const {
    return form_.zahl->text().toStdString();
}

void FormAnsicht::setLabel12Caption(std::string_view text) {
    form_.Label12->setCaption(utf8(text));
}

void FormAnsicht::setLabel13Caption(std::string_view text) {
    form_.Label13->setCaption(utf8(text));
}

void FormAnsicht::setErgText(std::string_view text) {
    zeige(*form_.erg, text);
}

void FormAnsicht::setBinText(std::string_view text) {
    zeige(*form_.Bin, text);
}

void FormAnsicht::Fehlerbox(std::string_view text) {
    zeigeMeldung(&form_, QMessageBox::Critical, utf8(text));
}
