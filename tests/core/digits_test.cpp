/*
 * Checks the digit lookup on all 256 byte values and, with hand-picked characters, at the edges of
 * the digit and letter ranges.
 */
#include "digits.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(ZiffernWert, DigitsAndUpperCaseLettersOnly) {
    for (int code = 0; code < 256; ++code) {
        SCOPED_TRACE(code);
        const char c = static_cast<char>(code);
        int expected = -1;
        if (code >= '0' && code <= '9') {
            expected = code - 48;
        } else if (code >= 'A' && code <= 'Z') {
            // "A" is code 65, so it gives 65 - 55 = 10.
            expected = code - 55;
        }
        EXPECT_EQ(ZiffernWert(c), expected);
        // Folding touches "a".."z" alone, so the reader's digits are these and
        // the lower-case letters, nothing more.
        EXPECT_EQ(upperCase(c), code >= 'a' && code <= 'z' ? static_cast<char>(code - 32) : c);
    }
}

TEST(ZiffernWert, NeighboursOfTheRanges) {
    // Characters just outside each range, plus "a", which has no value until upperCase has folded
    // it.
    for (char c : {'/', ':', '@', '[', 'a', '`', '{', ' '}) {
        SCOPED_TRACE(c);
        EXPECT_EQ(ZiffernWert(c), -1);
    }
    EXPECT_EQ(ZiffernWert('0'), 0);
    EXPECT_EQ(ZiffernWert('9'), 9);
    EXPECT_EQ(ZiffernWert('A'), 10);
    EXPECT_EQ(ZiffernWert('Z'), 35);
}

}  // namespace
}  // namespace quorvane
