/*
 * Finds the character, word or line piece that holds an offset in a UTF-16 text, and the pieces
 * next to it. at() brings the offset into range and passes it to startOf(), whose result feeds
 * endOf(); before() and after() go on from the edges at() returns. The constructor looks up the
 * first word once, and both word searches stop at it or start behind it, which keeps leading
 * blanks in the first piece.
 */
#include "text_pieces.h"

#include <algorithm>

namespace quorvane {

namespace {

bool isHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool isLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

}  // namespace

// firstWord_ starts as the length, which needs text_ set before it. In a text of blanks alone it
// stays there, and the whole text is one word piece.
TextPieces::TextPieces(std::u16string_view text) : text_(text), firstWord_(length()) {
    for (int i = 0; i < length(); ++i) {
        if (!isBlank(i)) {
            firstWord_ = i;
            break;
        }
    }
}

// The white space of Unicode: the ASCII controls that act as blanks, the
// space separators, and the line and paragraph separators a paste can bring.
bool TextPieces::isBlank(int offset) const {
    const char16_t c = codeUnit(offset);
    return (c >= u'\t' && c <= u'\r') || c == u' ' || c == u'\u0085' || c == u'\u00A0' ||
           c == u'\u1680' || (c >= u'\u2000' && c <= u'\u200A') || c == u'\u2028' ||
           c == u'\u2029' || c == u'\u202F' || c == u'\u205F' || c == u'\u3000';
}

int TextPieces::startOf(int offset, TextUnit unit) const {
    switch (unit) {
        case TextUnit::character: {
            // An offset on the second half of a surrogate pair steps back to the first, so a pair
            // is not cut. A lone surrogate is a piece of its own.
            const bool secondHalf = offset > 0 && isLowSurrogate(codeUnit(offset)) &&
                                    isHighSurrogate(codeUnit(offset - 1));
            return secondHalf ? offset - 1 : offset;
        }
        case TextUnit::word:
            // A word other than the first starts a piece where a blank ends.
            for (int i = offset; i > firstWord_; --i) {
                if (!isBlank(i) && isBlank(i - 1)) {
                    return i;
                }
            }
            return 0;
        case TextUnit::line:
            return 0;
    }
    return 0;
}

int TextPieces::endOf(int start, TextUnit unit) const {
    switch (unit) {
        case TextUnit::character: {
            const bool pair = start + 1 < length() && isHighSurrogate(codeUnit(start)) &&
                              isLowSurrogate(codeUnit(start + 1));
            return start + (pair ? 2 : 1);
        }
        case TextUnit::word:
            // Searching from behind the first word skips the blanks before it: in "  ab cd"
            // firstWord_ is 2, the search starts at 3, and the piece from 0 ends at 5.
            for (int i = std::max(start, firstWord_) + 1; i < length(); ++i) {
                if (!isBlank(i) && isBlank(i - 1)) {
                    return i;
                }
            }
            return length();
        case TextUnit::line:
            return length();
    }
    return length();
}

TextPiece TextPieces::at(int offset, TextUnit unit) const {
    offset = std::clamp(offset, 0, length());
    if (offset == length()) {
        if (unit == TextUnit::character || offset == 0) {
            return {offset, offset};
        }
        // No code unit lies at the end, so the last one stands in and leads to the last word or
        // line.
        --offset;
    }
    const int start = startOf(offset, unit);
    return {start, endOf(start, unit)};
}

TextPiece TextPieces::before(int offset, TextUnit unit) const {
    const int end = at(offset, unit).start;
    if (end == 0) {
        return {0, 0};
    }
    // end - 1 is the last code unit of the piece before, and startOf() goes back from there to its
    // start.
    return {startOf(end - 1, unit), end};
}

TextPiece TextPieces::after(int offset, TextUnit unit) const {
    const int start = at(offset, unit).end;
    if (start == length()) {
        return {start, start};
    }
    return {start, endOf(start, unit)};
}

}  // namespace quorvane
