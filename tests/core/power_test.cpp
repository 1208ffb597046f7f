/*
 * Checks the power function against a hand-written table and a 64-bit running product. Potenz
 * reports overflow through a flag the caller owns, so both loops lower it before each call.
 */
#include "power.h"

#include <gtest/gtest.h>

#include <climits>

namespace quorvane {
namespace {

TEST(Potenz, ExactWithinTheLimitAndSaturatedBeyondIt) {
    struct Case {
        std::int32_t basis, n;
        std::uint32_t expected;
        bool raises;
    };
    // Beyond the limit the result is the largest power of that base still within it: 2^31 gives
    // 2^30 and raises. An exponent of zero or less gives 1 without raising.
    const Case cases[] = {
        {2, 0, 1, false},
        {36, -3, 1, false},
        {7, INT_MIN, 1, false},
        {2, 1, 2, false},
        {2, 30, 1u << 30, false},
        {2, 31, 1u << 30, true},
        {3, 19, 1162261467, false},
        {3, 20, 1162261467, true},
        {8, 10, 1073741824, false},
        {8, 11, 1073741824, true},
        {10, 9, 1000000000, false},
        {10, 10, 1000000000, true},
        {16, 7, 268435456, false},
        {16, 8, 268435456, true},
        {36, 5, 60466176, false},
        {36, 6, 60466176, true},
        {36, INT_MAX, 60466176, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.basis << "^" << c.n);
        bool raised = false;
        EXPECT_EQ(Potenz(c.basis, c.n, raised), c.expected);
        EXPECT_EQ(raised, c.raises);
    }
}

// A caller can thus compute several powers and look at the flag once.
TEST(Potenz, NeverClearsARaisedFlag) {
    bool raised = true;
    EXPECT_EQ(Potenz(10, 2, raised), 100u);
    EXPECT_TRUE(raised);
}

TEST(Potenz, EveryPowerWithinTheLimitIsExact) {
    for (std::int32_t basis = 2; basis <= 36; ++basis) {
        // Wide enough for one step past kPowerLimit, so the product that ends the loop does not
        // wrap.
        std::uint64_t exact = 1;
        for (std::int32_t n = 0; exact <= kPowerLimit; ++n, exact *= basis) {
            SCOPED_TRACE(::testing::Message() << basis << "^" << n);
            bool raised = false;
            EXPECT_EQ(Potenz(basis, n, raised), exact);
            EXPECT_FALSE(raised);
        }
    }
}

}  // namespace
}  // namespace quorvane
