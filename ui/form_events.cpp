/*
 * Routes the form's signals to two slots. Edits, focus changes, the button and both spin fields
 * all end in umrechClick, which passes the work to umrechnung_. A double click on the form shows
 * the version message instead.
 */
#include "form_events.h"

#include "edit_field.h"
#include "glyph_button.h"
#include "message_box.h"
#include "spin_edit.h"
#include "tform1.h"
#include "version.h"

namespace {

// Program, version and a credit line, each on a line of its own.
QString informationsText() {
    // One arg call with both texts fills the markers in a single pass, so a percent sign in the
    // version is not taken for a marker.
    return QStringLiteral("Umrechnung von Quorvanen\n\nVersion %1\n%2")
        .arg(QLatin1String(kProgrammVersion),
             QStringLiteral("Gebaut mit Qt 6, für alle, die in Stellenwerten denken."));
}

}  // namespace

FormEreignisse::FormEreignisse(TForm1& form, quorvane::Umrechnung& umrechnung)
    : form_(form), umrechnung_(umrechnung) {
    // textChanged also fires when code sets the text, not just on typing.
    connect(form.zahl, &QLineEdit::textChanged, this, &FormEreignisse::umrechClick);
    connect(form.zahl, &EditField::left, this, &FormEreignisse::umrechClick);
    connect(form.umrech, &QPushButton::clicked, this, &FormEreignisse::umrechClick);
    // Moving from zahl straight to erg emits left and then entered, so the conversion runs twice.
    connect(form.erg, &EditField::entered, this, &FormEreignisse::umrechClick);
    connect(form.erg, &EditField::left, this, &FormEreignisse::umrechClick);
    connect(form.SpinEdit1, &SpinEdit::changed, this, &FormEreignisse::umrechClick);
    connect(form.SpinEdit2, &SpinEdit::changed, this, &FormEreignisse::umrechClick);
    connect(&form, &TForm1::doubleClicked, this, &FormEreignisse::FormDblClick);
}

void FormEreignisse::umrechClick() {
    umrechnung_.umrechClick();
}

void FormEreignisse::FormDblClick() {
    zeigeMeldung(&form_, QMessageBox::Information, informationsText());
}
