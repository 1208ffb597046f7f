// A base outside 2..36 is a caller's error: the conversion clamps the bases
// before anything reads or writes a numeral. Where such a call would hang
// (ZielText(5, 1) looks for a power of 1 above 5) or divide by zero, a build
// with assertions stops it at once.
#include <gtest/gtest.h>

#include "numeral_reading.h"
#include "numeral_writing.h"
#include "power.h"

namespace quorvane {
namespace {

// Builds without assertions (NDEBUG) have nothing to check here, and list no
// test that would only skip.
#ifndef NDEBUG
TEST(BasePrecondition, EveryOperationRefusesABaseOutsideTwoToThirtySix) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const std::int32_t basis : {-1, 0, 1, 37}) {
        SCOPED_TRACE(basis);
        bool raised = false;
        EXPECT_DEATH(Potenz(basis, 3, raised), "isBase");
        EXPECT_DEATH(readNumeral("10", basis), "isBase");
        EXPECT_DEATH(ZielText(5, basis), "isBase");
    }
}
#endif

}  // namespace
}  // namespace quorvane
