#include "upper_case_validator.h"

namespace {

// QChar's upper case maps one character to one (it leaves "ß" and the
// ligatures alone); only its way into ASCII needs stopping here.
char32_t upper(char32_t c) {
    const char32_t u = QChar::toUpper(c);
    const bool intoAscii = u < 0x80 && c >= 0x80;
    return intoAscii ? c : u;
}

}  // namespace

QString UpperCaseValidator::toUpper(QStringView text) {
    QString upperText;
    upperText.reserve(text.size());
    for (const char32_t c : text.toUcs4()) {
        upperText.append(QStringView(QChar::fromUcs4(upper(c))));
    }
    return upperText;
}

bool UpperCaseValidator::changes(QStringView text) {
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) {
            if (c >= u'a' && c <= u'z') {
                return true;
            }
            continue;
        }
        if (QChar::isSurrogate(c)) {
            // toUpper reads the text as UCS-4, which puts the replacement
            // character in place of a surrogate without its partner.
            if (!QChar::isHighSurrogate(c) || i + 1 == size || !text[i + 1].isLowSurrogate()) {
                return true;
            }
            const char32_t pair = QChar::surrogateToUcs4(c, text[i + 1].unicode());
            if (upper(pair) != pair) {
                return true;
            }
            ++i;
        } else if (upper(c) != c) {
            return true;
        }
    }
    return false;
}

QValidator::State UpperCaseValidator::validate(QString& input, int& pos) const {
    if (!changes(input)) {
        return Acceptable;
    }
    // A character and its upper case can differ in UTF-16 length, so the
    // cursor is placed after the upper-case form of what stood before it.
    pos = static_cast<int>(toUpper(QStringView(input).left(pos)).size());
    input = toUpper(input);
    return Acceptable;
}

#include "moc_upper_case_validator.cpp"
