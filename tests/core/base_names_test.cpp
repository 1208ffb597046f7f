/*
 * Checks the base names from both sides: four bases with a German name, and thirteen values,
 * extremes and direct neighbours included, that give an empty string.
 */
#include "base_names.h"

#include <gtest/gtest.h>

#include <climits>

namespace quorvane {
namespace {

TEST(BasisName, FourBasesHaveANameEveryOtherValueNone) {
    EXPECT_EQ(BasisName(2), "binär");
    EXPECT_EQ(BasisName(8), "oktal");
    EXPECT_EQ(BasisName(10), "dezimal");
    EXPECT_EQ(BasisName(16), "hexadezimal");
    for (std::int32_t basis : {INT_MIN, -2, 0, 1, 3, 7, 9, 11, 15, 17, 36, 37, INT_MAX}) {
        SCOPED_TRACE(basis);
        EXPECT_EQ(BasisName(basis), "");
    }
}

}  // namespace
}  // namespace quorvane
