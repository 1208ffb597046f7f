/*
 * Drives ConversionRequest through FormCreate and umrechClick against a recording view instead of
 * a window, and checks both what ends up shown and the exact order of reads and writes. A test
 * sets the selectors' values and the numeral as plain fields of the view, runs a request, then
 * compares the returned log, the text a control shows now, and the ConversionState that the
 * request shares with the test. State and view live on between requests within one test, so
 * several tests first bring about a success or a failure and then check what the next request
 * makes of it.
 */
#include "conversion_request.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "base_names.h"
#include "numeral_reading.h"
#include "recording_view.h"

namespace quorvane {
namespace {

using Log = std::vector<std::string>;

// A fresh state, view and conversion are built for each test, so no failure flag or shown text
// carries over from one test to another.
class RequestTest : public ::testing::Test {
  protected:
    ConversionState state;
    test::RecordingView view;
    // Must stay declared after state and view: members are built in order of declaration, and this
    // one works on those two objects, which is how a test sees the request's effect in them.
    ConversionRequest conversion{state, view};

    // Runs a request and returns only what it logged.
    Log request() {
        // Clearing drops the lines of earlier requests, so boxes() afterwards counts only this
        // request's boxes; shown() still knows texts written before.
        view.log.clear();
        conversion.umrechClick();
        return view.log;
    }
};

TEST_F(RequestTest, FormCreateSetsStartValuesAndReadsTheStoredTextWithoutWritingAResult) {
    // Start values that differ from the expected ones in every field, so that a field FormCreate
    // left alone would be noticed.
    state = {3, 4, 99, true};
    view.spin1 = 2;
    view.spin2 = 2;
    conversion.FormCreate();
    EXPECT_EQ(view.log, (Log{"set SpinEdit1: 10", "set Label12: dezimal", "set SpinEdit2: 16",
                             "set Label13: hexadezimal", "set erg: ", "set Bin: ", "read SpinEdit1",
                             "read SpinEdit2", "read zahl"}));
    EXPECT_EQ(state.BasisEin, 10);
    EXPECT_EQ(state.BasisZiel, 16);
    // The 1 comes from the view's preset numeral "1", read in base 10; the selectors are written
    // before they are read, so their earlier 2 plays no part.
    EXPECT_EQ(state.Wert, 1u);
    EXPECT_FALSE(state.Fehler);

    EXPECT_EQ(request(), (Log{"read SpinEdit1", "set Label12: dezimal", "read SpinEdit2",
                              "set Label13: hexadezimal", "read SpinEdit1", "read SpinEdit2",
                              "read zahl", "set erg: 1", "set Bin: 1"}));
}

// An empty numeral leaves the failure flag as it was, so the flag can only come out false here if
// FormCreate resets it itself.
TEST_F(RequestTest, FormCreateClearsAnEarlierFailureEvenWhenTheStoredTextIsEmpty) {
    state.Fehler = true;
    view.zahl = "";
    conversion.FormCreate();
    EXPECT_FALSE(state.Fehler);
    EXPECT_EQ(view.boxes(), 0);
}

TEST_F(RequestTest, ValidRequestNamesBothBasesThenWritesErgBeforeBin) {
    view.spin1 = 16;
    view.spin2 = 10;
    view.zahl = "ff";
    EXPECT_EQ(request(), (Log{"read SpinEdit1", "set Label12: hexadezimal", "read SpinEdit2",
                              "set Label13: dezimal", "read SpinEdit1", "read SpinEdit2",
                              "read zahl", "set erg: 255", "set Bin:   1111  1111"}));
    EXPECT_EQ(state.Wert, 255u);
    EXPECT_EQ(view.zahl, "ff");
}

// 42 is shown as 2A first, so there is an earlier result that a failing request could wrongly
// overwrite; 9 is then no digit of base 8.
TEST_F(RequestTest, FailedReadingShowsOneBoxAndLeavesTheResultsAlone) {
    view.zahl = "42";
    request();
    view.spin1 = 8;
    view.zahl = "9";
    EXPECT_EQ(request(), (Log{"read SpinEdit1", "set Label12: oktal", "read SpinEdit2",
                              "set Label13: hexadezimal", "read SpinEdit1", "read SpinEdit2",
                              "read zahl", "box: " + std::string(kInvalidDigitMessage)}));
    EXPECT_TRUE(state.Fehler);
    EXPECT_EQ(view.shown("erg"), "2A");

    // Made of octal digits only, so it passes the digit check and is refused for its size.
    view.zahl = "1777777777777";
    const Log log = request();
    EXPECT_EQ(log.back(), "box: " + std::string(kTooBigMessage));
    EXPECT_EQ(view.boxes(), 1);
}

TEST_F(RequestTest, EmptyTextAfterASuccessShowsZero) {
    view.zahl = "7";
    request();
    view.zahl = "";
    request();
    EXPECT_EQ(view.boxes(), 0);
    EXPECT_EQ(view.shown("erg"), "0");
    EXPECT_EQ(view.shown("Bin"), "  0");
}

// Empty text neither sets nor clears Fehler: the request ends after reading zahl, with no box and
// no result, and erg keeps the 7 from before the failure.
TEST_F(RequestTest, EmptyTextAfterAFailureWritesNothingUntilTheNextGoodNumeral) {
    view.zahl = "7";
    request();
    view.zahl = "7x";
    request();
    view.zahl = "";
    const Log log = request();
    EXPECT_EQ(log.back(), "read zahl");
    EXPECT_TRUE(state.Fehler);
    EXPECT_EQ(view.shown("erg"), "7");

    view.zahl = "8";
    request();
    EXPECT_FALSE(state.Fehler);
    EXPECT_EQ(view.shown("erg"), "8");
    EXPECT_EQ(view.shown("Bin"), "  1000");
}

// 255 is 7 * 36 + 3, hence "73". Base 36 has no name, so its label goes empty, while the binary
// text does not depend on the target base and stays.
TEST_F(RequestTest, ChangingOnlyTheTargetBaseRereadsTheInput) {
    view.zahl = "255";
    request();
    view.spin2 = 36;
    request();
    EXPECT_EQ(view.shown("Label13"), "");
    EXPECT_EQ(view.shown("erg"), "73");
    EXPECT_EQ(view.shown("Bin"), "  1111  1111");
}

TEST_F(RequestTest, ABaseBeyondTheLimitsIsClampedAndSaidUnderItsSelector) {
    struct Case {
        std::int32_t spin1, spin2;
        const char* zahl;
        const char* label12;
        const char* label13;
        const char* erg;
    };
    // The results prove which base was used: "Z" is 35, or hexadecimal 23, only in base 36; "11"
    // is 3 in base 2; 71 is 1 * 36 + 35, written "1Z". The wording differs between the two
    // selectors and is compared exactly. The last row lies within the limits and shows that
    // unnamed bases give empty labels.
    const Case cases[] = {
        {37, 16, "Z", "Basis = 36...maximaler Wert", "hexadezimal", "23"},
        {INT_MAX, 10, "10", "Basis = 36...maximaler Wert", "dezimal", "36"},
        {1, 16, "11", "basis = 2...minimaler Wert", "hexadezimal", "3"},
        {INT_MIN, 10, "11", "basis = 2...minimaler Wert", "dezimal", "3"},
        {10, 40, "71", "dezimal", "36...maximaler Wert", "1Z"},
        {10, 0, "5", "dezimal", "Basis = 2...minimaler Wert", "101"},
        {3, 36, "12", "", "", "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.spin1 << " / " << c.spin2 << " / " << c.zahl);
        view.spin1 = c.spin1;
        view.spin2 = c.spin2;
        view.zahl = c.zahl;
        request();
        EXPECT_EQ(view.shown("Label12"), c.label12);
        EXPECT_EQ(view.shown("Label13"), c.label13);
        EXPECT_EQ(view.shown("erg"), c.erg);
        EXPECT_EQ(view.boxes(), 0);
        EXPECT_FALSE(state.Fehler);
    }
}

// Each selector at its limits and on either side of them: within 2..36 the
// label shows the base's own name, as BasisName gives it, and the base is
// used as reported; beyond, the selector's clamp message, and the nearest
// limit is used. Rows at 2 and 36 themselves catch a clamp that acts on its
// limit, where "binär" would give way to the message.
TEST_F(RequestTest, EachBaseAtAndAroundTheLimitsIsNamedAndUsedAsTheClampSays) {
    // Pointers to members let one loop body serve both selectors: spin picks the field of the view
    // to set, basis the field of the state to check.
    struct Selector {
        const char* name;
        std::int32_t test::RecordingView::*spin;
        std::int32_t ConversionState::*basis;
        const char* label;
        const char* otherLabel;
        const char* belowMinimum;
        const char* aboveMaximum;
    };
    const Selector selectors[] = {
        {"input base", &test::RecordingView::spin1, &ConversionState::BasisEin, "Label12",
         "Label13", "basis = 2...minimaler Wert", "Basis = 36...maximaler Wert"},
        {"target base", &test::RecordingView::spin2, &ConversionState::BasisZiel, "Label13",
         "Label12", "Basis = 2...minimaler Wert", "36...maximaler Wert"},
    };
    // The base a selector reports, the one the request uses, and the
    // selector's clamp message the label shows instead of the base's name.
    struct Row {
        std::int32_t reported;
        std::int32_t used;
        // Picks one of the current selector's two messages; null means the base is within the
        // limits and its name is expected.
        const char* Selector::*clampMessage;
    };
    const Row rows[] = {
        {INT_MIN, 2, &Selector::belowMinimum},
        {-1, 2, &Selector::belowMinimum},
        {0, 2, &Selector::belowMinimum},
        {1, 2, &Selector::belowMinimum},
        {2, 2, nullptr},
        {3, 3, nullptr},
        {35, 35, nullptr},
        {36, 36, nullptr},
        {37, 36, &Selector::aboveMaximum},
        {INT_MAX, 36, &Selector::aboveMaximum},
    };
    for (const Selector& selector : selectors) {
        const bool input = selector.spin == &test::RecordingView::spin1;
        for (const Row& row : rows) {
            SCOPED_TRACE(::testing::Message() << selector.name << " " << row.reported);
            // Both go back to 10 before the tested one is overwritten, so the other selector never
            // keeps a value from an earlier row.
            view.spin1 = 10;
            view.spin2 = 10;
            view.*selector.spin = row.reported;
            // "10" read in the base used is that base, written in decimal;
            // the base used written in itself is "10".
            view.zahl = input ? "10" : std::to_string(row.used);
            // For a reported 37, the input side reads "10" in base 36 and shows "36", while the
            // target side reads "36" in base 10 and shows "10".
            request();
            EXPECT_EQ(view.shown(selector.label), row.clampMessage
                                                      ? selector.*row.clampMessage
                                                      : std::string(BasisName(row.reported)));
            EXPECT_EQ(view.shown(selector.otherLabel), BasisName(10));
            EXPECT_EQ(state.*selector.basis, row.used);
            EXPECT_EQ(view.shown("erg"), input ? std::to_string(row.used) : "10");
            EXPECT_EQ(view.boxes(), 0);
            EXPECT_FALSE(state.Fehler);
        }
    }
}

// The label is written twice when a base is clamped: first with the name of the reported base,
// empty for 37, then with the message once the selector is read again.
TEST_F(RequestTest, AClampMessageReplacesTheEmptyNameAndGoesWhenTheBaseIsBack) {
    view.spin1 = 37;
    EXPECT_EQ(request(),
              (Log{"read SpinEdit1", "set Label12: ", "read SpinEdit2", "set Label13: hexadezimal",
                   "read SpinEdit1", "set Label12: Basis = 36...maximaler Wert", "read SpinEdit2",
                   "read zahl", "set erg: 1", "set Bin: 1"}));
    // The clamp reaches the state only; the log holds no write to SpinEdit1, so the selector goes
    // on reporting 37.
    EXPECT_EQ(state.BasisEin, 36);
    view.spin1 = 35;
    request();
    EXPECT_EQ(view.shown("Label12"), "");
}

// A request that comes while another one's error box is open, as a held
// arrow's repeat can bring one, must not run: it would clear Fehler and let
// the outer request write a result from its failed reading.
TEST_F(RequestTest, ARequestAskedForWhileTheErrorBoxIsOpenDoesNothing) {
    view.zahl = "42";
    request();
    view.zahl = "4x";
    // Calls umrechClick directly, since request() would clear the log and lose the outer request's
    // lines.
    view.whileBoxOpen = [this] {
        view.zahl = "7";
        conversion.umrechClick();
    };
    // The log ends with the box: the inner call did not even read a selector.
    EXPECT_EQ(request(), (Log{"read SpinEdit1", "set Label12: dezimal", "read SpinEdit2",
                              "set Label13: hexadezimal", "read SpinEdit1", "read SpinEdit2",
                              "read zahl", "box: " + std::string(kInvalidDigitMessage)}));
    EXPECT_TRUE(state.Fehler);
    EXPECT_EQ(view.shown("erg"), "2A");
    EXPECT_EQ(view.shown("Bin"), "10  1010");

    // Once the box is closed, requests run again.
    view.whileBoxOpen = nullptr;
    // zahl still holds the "7" set while the box was open, so the numeral that was ignored then is
    // converted now.
    request();
    EXPECT_FALSE(state.Fehler);
    EXPECT_EQ(view.shown("erg"), "7");
}

}  // namespace
}  // namespace quorvane
