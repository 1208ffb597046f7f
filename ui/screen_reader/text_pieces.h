#pragma once

#include <string_view>

namespace quorvane {

// The kinds of piece a screen reader asks a one-line text for. A field holds
// a single line, so its sentence, line and paragraph are all the whole text.
enum class TextUnit { character, word, line };

// A piece of a text from `start` up to, not including, `end`, counted in the
// UTF-16 code units in which the window's fields count their text.
struct TextPiece {
    int start = 0;
    int end = 0;
    bool operator==(const TextPiece&) const = default;
};

// Cuts a one-line text into the pieces a screen reader reads it by. The
// pieces of each unit follow each other without gap or overlap and together
// make the whole text, so reading piece by piece speaks every character.
// A character is one code point. A word is a run of characters between
// blanks, read with the blanks after it; blanks before the first word go with
// that word. Every answer takes time in proportion to the text's length at
// most, whatever is asked.
class TextPieces {
  public:
    // `text` must outlive the pieces.
    explicit TextPieces(std::u16string_view text);

    // The piece that holds `offset`. At the text's end: the last piece, except
    // for a character, where it is the empty piece at the end. An offset
    // outside the text counts as its nearer end.
    TextPiece at(int offset, TextUnit unit) const;
    // The piece just before the one at `offset`, or the empty piece at the
    // text's start when there is none.
    TextPiece before(int offset, TextUnit unit) const;
    // The piece just after the one at `offset`, or the empty piece at the
    // text's end when there is none.
    TextPiece after(int offset, TextUnit unit) const;

  private:
    int length() const { return static_cast<int>(text_.size()); }
    char16_t codeUnit(int offset) const { return text_[static_cast<std::size_t>(offset)]; }
    bool isBlank(int offset) const;
    // Where the piece holding `offset` starts; `offset` lies in the text.
    int startOf(int offset, TextUnit unit) const;
    // Where the piece that starts at `start` ends; `start` lies in the text.
    int endOf(int start, TextUnit unit) const;

    std::u16string_view text_;
    int firstWord_;  // where the first word starts; the length when there is none
};

}  // namespace quorvane
