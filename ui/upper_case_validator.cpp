#include "upper_case_validator.h"

QValidator::State UpperCaseValidator::validate(QString& input, int& pos) const {
    // Upper case can change the length ("ß" becomes "SS"), so the cursor is
    // placed after the upper-case form of what stood before it.
    pos = static_cast<int>(input.left(pos).toUpper().size());
    input = input.toUpper();
    return Acceptable;
}
