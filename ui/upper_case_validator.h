#pragma once

#include <QValidator>

// Turns every letter of a line edit's text into upper case as it is typed or
// pasted. The line edit applies the changed text within the same edit, so
// each edit still gives one text change, already in upper case.
class UpperCaseValidator : public QValidator {
    Q_OBJECT
  public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override;
};
