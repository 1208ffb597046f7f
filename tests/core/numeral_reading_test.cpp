/*
 * Runs Konvert on tables of numerals and checks the value, the error flag and the box shown for
 * each. The helpers ok, invalid and tooBig build the rows, and check plays one row through the
 * state and the recording view. A separate test covers the empty text, which is neither a success
 * nor a failure.
 */
#include "numeral_reading.h"

#include <gtest/gtest.h>

#include <string>

#include "conversion_request.h"
#include "recording_view.h"

namespace quorvane {
namespace {

enum class Outcome { value, invalidDigit, tooBig };

struct Case {
    std::string text;
    std::int32_t basis;
    Outcome outcome;
    // Compared for Outcome::value alone; failing rows leave it at 0.
    std::uint32_t value = 0;
};

std::string times(std::size_t n, char c) {
    return std::string(n, c);
}

Case ok(std::string text, std::int32_t basis, std::uint32_t value) {
    return {std::move(text), basis, Outcome::value, value};
}
Case invalid(std::string text, std::int32_t basis = 10) {
    return {std::move(text), basis, Outcome::invalidDigit};
}
Case tooBig(std::string text, std::int32_t basis) {
    return {std::move(text), basis, Outcome::tooBig};
}

// Konvert as the request runs it: through the state and a view that records
// the error boxes.
class KonvertTest : public ::testing::Test {
  protected:
    ConversionState state;
    test::RecordingView view;
    ConversionRequest conversion{state, view};

    // Resets the log, the base and the flag for each row, so that no row depends on the one
    // before.
    void check(const Case& c) {
        SCOPED_TRACE(::testing::Message() << "\"" << c.text << "\" in base " << c.basis);
        view.log.clear();
        state.BasisEin = c.basis;
        state.Fehler = c.outcome == Outcome::value;  // the reading must set it either way
        const std::uint32_t value = conversion.Konvert(c.text);
        switch (c.outcome) {
            case Outcome::value:
                EXPECT_FALSE(state.Fehler);
                EXPECT_EQ(value, c.value);
                EXPECT_TRUE(view.log.empty());
                break;
            case Outcome::invalidDigit:
                EXPECT_TRUE(state.Fehler);
                // The whole log is compared, so a second box or another call on the view would
                // fail the row as well.
                EXPECT_EQ(view.log,
                          std::vector<std::string>{"box: " + std::string(kInvalidDigitMessage)});
                break;
            case Outcome::tooBig:
                EXPECT_TRUE(state.Fehler);
                EXPECT_EQ(view.log,
                          std::vector<std::string>{"box: " + std::string(kTooBigMessage)});
                break;
        }
    }
};

TEST_F(KonvertTest, LeadingZerosAndBlanksAreStrippedButNeverTheLastCharacter) {
    // Only the leading run goes, in any mix of zeros and blanks, and it stops before the last
    // character: "0 " shrinks to a blank, which counts as 0, while "12 " keeps its trailing blank
    // and is refused.
    for (const Case& c : {
             ok("0", 10, 0),
             ok("000", 10, 0),
             ok("   ", 10, 0),
             ok(" ", 2, 0),
             ok("0 ", 10, 0),
             ok(" 0", 10, 0),
             ok(" 12", 10, 12),
             ok("00 12", 10, 12),
             ok("0 0 5", 10, 5),
             ok(times(50, '0') + "7", 10, 7),
             ok(times(64, '0'), 10, 0),
             ok(times(70, '0') + times(70, ' ') + "7", 10, 7),
             ok(times(128, '0') + " ", 10, 0),
             invalid("12 "),
             invalid("1 2"),
             invalid("5 "),
             invalid(times(200, ' ') + "5 "),
         }) {
        check(c);
    }
}

TEST_F(KonvertTest, OnlyDigitsBelowTheBaseAreAccepted) {
    // In zz each z is 35, so the value is 35 * 36 + 35 = 1295. The numeral with a zero byte is
    // given its length of 3, or it would end at that byte, and its literal is split because \02
    // would be a single octal escape.
    for (const Case& c : {
             ok("ff", 16, 255), ok("fF", 16, 255), ok("zz", 36, 1295), ok("Z", 36, 35),
             ok("1A", 11, 21), ok("1a", 11, 21), invalid("2", 2), invalid("A"), invalid("G", 16),
             invalid("g", 16), invalid("\t5"), invalid("-5"), invalid("+5", 36), invalid("1.5"),
             invalid("1,5"), invalid("\xC3\xA4", 36),  // "ä" is two bytes, neither a digit
             invalid("0x10", 16), invalid("x!?"),
             invalid(std::string("1\0"
                                 "2",
                                 3)),
             // Bytes that a careless bit trick would fold into the digit ranges.
             invalid("\x11", 36), invalid("\x41\x10", 36), invalid("\xC1", 36), invalid("\xE1", 36),
             invalid("\x7B", 36), invalid("\x5B", 36), invalid(times(100, '0') + "x"),
             invalid(times(130, '1') + "x" + times(30, '1')),
             invalid(times(40, '1') + "x", 2),  // too long as well: only the digit box
         }) {
        check(c);
    }
}

TEST_F(KonvertTest, LargestAcceptedNumeralsAndTheFirstRefusedOnes) {
    // A numeral is refused once its value with the last digit set to zero reaches 4294967295 div
    // base. Base 16 gives 268435455: FFFFFFF counts as 268435440 and passes, 10000000 is 268435456
    // and fails. In base 36 the limit is 119304647, which 1Z1420 passes by one.
    for (const Case& c : {
             ok(times(31, '1'), 2, 2147483647),
             tooBig("1" + times(31, '0'), 2),
             ok("10200202220122111122", 3, 1431655766),
             tooBig("10200202220122111200", 3),
             ok("3777777777", 8, 536870911),
             tooBig("4000000000", 8),
             ok("429496729", 10, 429496729),
             tooBig("429496730", 10),
             tooBig("1000000000", 10),
             tooBig("9000000000", 10),  // would wrap past 32 bits
             tooBig("99999999999", 10),
             ok("FFFFFFF", 16, 268435455),
             tooBig("10000000", 16),
             tooBig("FFFFFFFF", 16),
             ok("1Z141Z", 36, 119304647),
             tooBig("1Z1420", 36),
             ok("100000", 36, 60466176),
             tooBig("1000000", 36),
             tooBig("ZZZZZZ", 36),
             tooBig(times(130, '9'), 10),
         }) {
        check(c);
    }
}

TEST_F(KonvertTest, EmptyTextGivesZeroAndLeavesTheFlagAsItWas) {
    // Both starting states are needed: with one alone, a Konvert that cleared the flag or one that
    // set it could pass.
    for (bool raised : {false, true}) {
        SCOPED_TRACE(raised);
        state.BasisEin = 10;
        state.Fehler = raised;
        EXPECT_EQ(conversion.Konvert(""), 0u);
        EXPECT_EQ(state.Fehler, raised);
        EXPECT_TRUE(view.log.empty());
    }
}

}  // namespace
}  // namespace quorvane
