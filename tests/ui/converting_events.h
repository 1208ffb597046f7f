#pragma once

#include <QLineEdit>
#include <QObject>
#include <QPushButton>

#include "edit_field.h"
#include "glyph_button.h"
#include "spin_edit.h"
#include "tform1.h"

// Calls `handle` for each event of `form` that runs the conversion request,
// right after the program's own handler has run it (a handler connected
// later runs later): a change of zahl, SpinEdit1 or SpinEdit2, the focus
// leaving zahl, entering or leaving erg, and a click on umrech. The request
// itself refuses one that comes while another runs; it is called for that
// one too.
template <typename Handler>
void onEachConvertingEvent(TForm1& form, QObject* context, Handler handle) {
    QObject::connect(form.zahl, &QLineEdit::textChanged, context, handle);
    QObject::connect(form.zahl, &EditField::left, context, handle);
    QObject::connect(form.umrech, &QPushButton::clicked, context, handle);
    QObject::connect(form.erg, &EditField::entered, context, handle);
    QObject::connect(form.erg, &EditField::left, context, handle);
    QObject::connect(form.SpinEdit1, &SpinEdit::changed, context, handle);
    QObject::connect(form.SpinEdit2, &SpinEdit::changed, context, handle);
}
