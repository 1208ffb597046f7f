#pragma once

#include <QValidator>

// Turns every letter of a line edit's text into upper case as it is typed or
// pasted. The line edit applies the changed text within the same edit, so
// each edit still gives one text change, already in upper case.
class UpperCaseValidator : public QValidator {
    Q_OBJECT
  public:
    using QValidator::QValidator;

    // `text` with each character replaced by its own upper-case character.
    // Upper case never makes digits out of something else, and never changes
    // the number of characters: a character whose upper case is several
    // characters ("ß" to "SS", the ligature "ﬀ" to "FF"), or a plain ASCII
    // letter while it is none itself (the dotless "ı", the long "ſ"), stays
    // as it is.
    static QString toUpper(QStringView text);

    State validate(QString& input, int& pos) const override;
};
