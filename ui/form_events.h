#pragma once

#include <QObject>

#include "conversion_request.h"

class TForm1;

// Binds the window's events to the program's handlers: every event that can
// change a result runs the conversion request, and a double click on the
// window's free surface shows the information box. Connect it only after the
// start values are set, so that setting them runs no request.
class FormEreignisse : public QObject {
    Q_OBJECT
  public:
    FormEreignisse(TForm1& form, quorvane::Umrechnung& umrechnung);

  private:
    void umrechClick();
    void FormDblClick();

    TForm1& form_;
    quorvane::Umrechnung& umrechnung_;
};
