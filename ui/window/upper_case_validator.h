#pragma once

#include <QValidator>

// Turns every letter of a line edit's text into upper case. The field that
// uses it upper-cases what is typed, pasted, dropped or put in by an input
// method before it goes in, so that the validator finds nothing to change and
// the field keeps its undo history; text set by the program, or by a screen
// reader, is turned into upper case here, which starts the history anew.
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

    // Whether toUpper(text) differs from `text`; much cheaper than comparing
    // the two, for the check runs over the whole text at every change.
    static bool changes(QStringView text);

    // Upper-cases `input` and keeps `pos` after the same characters; leaves
    // both untouched where there is nothing to change.
    State validate(QString& input, int& pos) const override;
};
