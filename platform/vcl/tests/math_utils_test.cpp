#include "platform/vcl/math_utils.h"

#include <gtest/gtest.h>

TEST(RoundTest, HalvesGoToTheEvenNeighbour)
{
    const struct { double value; int64_t expected; } cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
        {0.49999, 0}, {0.50001, 1}, {-0.50001, -1}, {1e10 + 0.5, 10000000000}, {7.0, 7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Round(c.value), c.expected) << c.value;
}

TEST(TruncTest, DropsTheFractionTowardsZero)
{
    EXPECT_EQ(Trunc(2.9), 2);
    EXPECT_EQ(Trunc(-2.9), -2);
    EXPECT_EQ(Trunc(-0.1), 0);
}

TEST(MulDivTest, RoundsHalfAwayFromZeroAndReportsFailures)
{
    const struct { int a, b, c, expected; } cases[] = {
        {10, 3, 4, 8},        // 7.5 -> 8
        {10, 3, 12, 3},       // 2.5 -> 3 (away from zero, not to even)
        {-10, 3, 12, -3},     // -2.5 -> -3
        {10, -3, 12, -3},
        {-10, -3, 12, 3},
        {7, 1, 2, 4},
        {1, 1, 3, 0},
        {2000000000, 2, 4, 1000000000},  // the intermediate exceeds 32 bits
        {5, 5, 0, -1},                   // division by zero
        {2000000000, 4, 2, -1},          // overflow of the result
    };
    for (const auto& c : cases)
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << "*" << c.b << "/" << c.c;
}
