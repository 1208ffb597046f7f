/*
 * Checks the two writers of a value with tables of expected texts: digits in a target base, and
 * binary digits in groups of four.
 */
#include "numeral_writing.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(ZielText, DigitsInTheTargetBase) {
    struct Case {
        std::uint32_t value;
        std::int32_t basis;
        const char* expected;
    };
    // Some rows sit where the length changes: 60466175 is 36^5 - 1, the last value with five
    // digits in base 36, and the next one needs six.
    const Case cases[] = {
        {0, 2, "0"},
        {0, 36, "0"},
        {1, 16, "1"},
        {16, 16, "10"},
        {16, 36, "G"},
        {255, 16, "FF"},
        {255, 36, "73"},
        {256, 36, "74"},
        {1295, 36, "ZZ"},
        {60466175, 36, "ZZZZZ"},
        {60466176, 36, "100000"},
        {300000000, 16, "11E1A300"},
        {1000000000, 10, "1000000000"},
        {1u << 30, 16, "40000000"},
        {2147483647, 2, "1111111111111111111111111111111"},
        {2147483647, 10, "2147483647"},
        {2147483647, 16, "7FFFFFFF"},
        {2147483647, 36, "ZIK0ZJ"},
        {4294967295u, 16, "FFFFFFFF"},  // never read, but still written exactly
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.value << " in base " << c.basis);
        EXPECT_EQ(ZielText(c.value, c.basis), c.expected);
    }
}

TEST(BinaerText, GroupsOfFourFromTheRightEachCompleteOneAfterTwoBlanks) {
    struct Case {
        std::uint32_t value;
        const char* expected;
    };
    // 8 fills a group and so starts with two blanks; 16 leaves a lone 1 in front, which gets none.
    // 0 is the exception: a single digit, still written after two blanks.
    const Case cases[] = {
        {0, "  0"},
        {1, "1"},
        {7, "111"},
        {8, "  1000"},
        {15, "  1111"},
        {16, "1  0000"},
        {255, "  1111  1111"},
        {256, "1  0000  0000"},
        {4095, "  1111  1111  1111"},
        {1u << 30, "100  0000  0000  0000  0000  0000  0000  0000"},
        {2147483647, "111  1111  1111  1111  1111  1111  1111  1111"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(BinaerText(c.value), c.expected);
    }
}

}  // namespace
}  // namespace quorvane
