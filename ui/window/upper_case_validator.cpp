#include "upper_case_validator.h"

QString UpperCaseValidator::toUpper(QStringView text) {
    QString upper;
    upper.reserve(text.size());
    for (const char32_t c : text.toUcs4()) {
        // QChar's upper case maps one character to one (it leaves "ß" and
        // the ligatures alone); only its way into ASCII needs stopping here.
        const char32_t u = QChar::toUpper(c);
        const bool intoAscii = u < 0x80 && c >= 0x80;
        upper.append(QStringView(QChar::fromUcs4(intoAscii ? c : u)));
    }
    return upper;
}

QValidator::State UpperCaseValidator::validate(QString& input, int& pos) const {
    // A character and its upper case can differ in UTF-16 length, so the
    // cursor is placed after the upper-case form of what stood before it.
    pos = static_cast<int>(toUpper(QStringView(input).left(pos)).size());
    input = toUpper(input);
    return Acceptable;
}

#include "moc_upper_case_validator.cpp"
