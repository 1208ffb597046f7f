#pragma once

#include <QByteArray>
#include <QList>

#include <utility>

#include "edit_field.h"
#include "glyph_button.h"
#include "label.h"
#include "picture.h"
#include "spin_edit.h"
#include "tform1.h"

// The controls of `f` by the names the window declares them under, in the
// order of their declaration.
inline QList<std::pair<QByteArray, QWidget*>> controls(TForm1& f) {
    return {
        {"zahl", f.zahl},           {"Label1", f.Label1},   {"umrech", f.umrech},
        {"abbrech", f.abbrech},     {"Label2", f.Label2},   {"Label3", f.Label3},
        {"Label4", f.Label4},       {"erg", f.erg},         {"Image1", f.Image1},
        {"Label5", f.Label5},       {"Label6", f.Label6},   {"Label7", f.Label7},
        {"Label8", f.Label8},       {"Label9", f.Label9},   {"Bin", f.Bin},
        {"Label10", f.Label10},     {"Label11", f.Label11}, {"SpinEdit1", f.SpinEdit1},
        {"SpinEdit2", f.SpinEdit2}, {"Label12", f.Label12}, {"Label13", f.Label13},
    };
}

// The control of `f` that the window declares under `name`.
inline QWidget* control(TForm1& f, const QByteArray& name) {
    for (const auto& [n, w] : controls(f)) {
        if (name == n) {
            return w;
        }
    }
    qFatal("no control %s", name.constData());
}
