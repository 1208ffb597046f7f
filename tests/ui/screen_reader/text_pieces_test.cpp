/*
 * Checks how a text is cut into character, word and line pieces, given as half-open ranges of
 * UTF-16 offsets. One test holds at, before and after to rules that must be true at each offset of
 * several texts; the other two compare with pieces and offsets written out by hand. Reading a text
 * piece by piece, as a screen reader does, goes through one helper that starts at offset 0 and
 * steps on with after until an empty piece comes.
 */
#include "text_pieces.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvane {
namespace {

constexpr TextUnit kUnits[] = {TextUnit::character, TextUnit::word, TextUnit::line};

std::u16string slice(std::u16string_view text, TextPiece p) {
    // A piece at the very end, such as {15, 15} in a text of 15 units, gives an empty string; a
    // start beyond the end would make substr throw.
    return std::u16string(
        text.substr(static_cast<std::size_t>(p.start), static_cast<std::size_t>(p.end - p.start)));
}

// The pieces of `unit` read one after the other from the text's start. A
// piece that does not start beyond the one before it ends the reading with a
// failure: read on, it would be read for ever.
std::vector<std::u16string> readPieceByPiece(std::u16string_view text, TextUnit unit) {
    const TextPieces pieces(text);
    std::vector<std::u16string> read;
    // The loop has no step of its own: p moves on at the end of the body. An empty text gives an
    // empty first piece, so nothing is read.
    for (TextPiece p = pieces.at(0, unit); p.end > p.start;) {
        read.push_back(slice(text, p));
        const TextPiece next = pieces.after(p.start, unit);
        // Only a piece with text in it can fail here; an empty one is the normal end and stops the
        // loop through its condition.
        if (next.end > next.start && next.start <= p.start) {
            ADD_FAILURE() << "after the piece " << p.start << ".." << p.end << " comes "
                          << next.start << ".." << next.end;
            break;
        }
        p = next;
    }
    return read;
}

// What the fields hold: nothing, digits, grouped binary, and what a user can
// type or paste into the input field.
const std::u16string kTexts[] = {
    u"",
    u"7",
    u"2026",
    u"7EA",
    u"111  1110  1010",
    u"  1111  1111",
    u"111  1111  1111  1111  1111  1111  1111  1111",
    u"  12 ab\t\tZ  ",
    u"\u00A0 \u3000",
    u"A\U0001F600B",
    u"ÄßZ9 \U0001F600",
};

TEST(TextPieces, PiecesHoldTheirOffsetAndFollowEachOther) {
    for (const std::u16string& text : kTexts) {
        const int length = static_cast<int>(text.size());
        const TextPieces pieces(text);
        for (TextUnit unit : kUnits) {
            // The length itself is included, since a cursor can stand behind the last character.
            for (int offset = 0; offset <= length; ++offset) {
                SCOPED_TRACE(::testing::Message()
                             << "text of " << length << " units, unit " << static_cast<int>(unit)
                             << ", offset " << offset);
                const TextPiece at = pieces.at(offset, unit);
                // An offset inside a surrogate pair counts too: in the text with the emoji between
                // A and B, offset 2 belongs to the character {1, 3}.
                if (offset < length) {
                    EXPECT_LE(at.start, offset);
                    EXPECT_LT(offset, at.end);
                } else if (unit == TextUnit::character || length == 0) {
                    EXPECT_EQ(at, (TextPiece{length, length}));
                } else {
                    EXPECT_EQ(at.end, length);
                    EXPECT_LT(at.start, length);
                }
                const TextPiece before = pieces.before(offset, unit);
                // Neighbours are measured from the piece at the offset, not from the offset: in
                // "111  1110  1010" the word at 6 is {5, 11}, so before ends at 5 and after starts
                // at 11.
                EXPECT_EQ(before.end, at.start);
                if (before.start < before.end) {
                    EXPECT_EQ(pieces.at(before.start, unit), before);
                } else {
                    EXPECT_EQ(before, (TextPiece{0, 0}));
                }
                const TextPiece after = pieces.after(offset, unit);
                EXPECT_EQ(after.start, at.end);
                if (after.start < after.end) {
                    EXPECT_EQ(pieces.at(after.start, unit), after);
                } else {
                    EXPECT_EQ(after, (TextPiece{length, length}));
                }
            }
            // Joining the pieces shows that no blank or half of a pair is lost or read twice.
            std::u16string whole;
            for (const std::u16string& piece : readPieceByPiece(text, unit)) {
                whole += piece;
            }
            EXPECT_EQ(whole, text);
        }
    }
}

TEST(TextPieces, PiecesOfEachUnit) {
    struct Case {
        std::u16string text;
        TextUnit unit;
        std::vector<std::u16string> pieces;
    };
    // Blanks belong to the word in front of them, and leading blanks to the first word: "  1111
    // 1111" splits into {0, 8} and {8, 12}.
    const Case cases[] = {
        {u"", TextUnit::character, {}},
        {u"", TextUnit::word, {}},
        {u"", TextUnit::line, {}},
        {u"2026", TextUnit::character, {u"2", u"0", u"2", u"6"}},
        {u"2026", TextUnit::word, {u"2026"}},
        {u"A\U0001F600B", TextUnit::character, {u"A", u"\U0001F600", u"B"}},
        {u"111  1110  1010", TextUnit::word, {u"111  ", u"1110  ", u"1010"}},
        {u"  1111  1111", TextUnit::word, {u"  1111  ", u"1111"}},
        {u"  12 ab\t\tZ  ", TextUnit::word, {u"  12 ", u"ab\t\t", u"Z  "}},
        {u"   ", TextUnit::word, {u"   "}},
        {u"  1111  1111", TextUnit::line, {u"  1111  1111"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "text of " << c.text.size() << " units, unit " << static_cast<int>(c.unit));
        EXPECT_EQ(readPieceByPiece(c.text, c.unit), c.pieces);
    }
}

// At the end of the text a reader asks for the last word and line, and gets
// nothing for the character there; outside the text the nearer end answers.
TEST(TextPieces, AtTheEndsAndBeyond) {
    // The words here are {0, 5}, {5, 11} and {11, 15}.
    const std::u16string text = u"111  1110  1010";
    const TextPieces pieces(text);
    EXPECT_EQ(pieces.at(15, TextUnit::word), (TextPiece{11, 15}));
    EXPECT_EQ(pieces.before(15, TextUnit::word), (TextPiece{5, 11}));
    EXPECT_EQ(pieces.after(15, TextUnit::word), (TextPiece{15, 15}));
    EXPECT_EQ(pieces.at(15, TextUnit::line), (TextPiece{0, 15}));
    EXPECT_EQ(pieces.at(15, TextUnit::character), (TextPiece{15, 15}));
    // The character at 15 is empty, so the one before it is the last character, while the word
    // before 15 is the last but one.
    EXPECT_EQ(pieces.before(15, TextUnit::character), (TextPiece{14, 15}));
    EXPECT_EQ(pieces.before(0, TextUnit::word), (TextPiece{0, 0}));
    EXPECT_EQ(pieces.at(-5, TextUnit::word), (TextPiece{0, 5}));
    EXPECT_EQ(pieces.at(99, TextUnit::word), (TextPiece{11, 15}));
    EXPECT_EQ(pieces.at(2, TextUnit::character), (TextPiece{2, 3}));
}

}  // namespace
}  // namespace quorvane
