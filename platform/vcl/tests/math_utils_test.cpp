/*
 * Checks Round, Trunc and MulDiv. Round sends exact halves to the even neighbour and Trunc drops
 * the fraction towards zero. Both raise EInvalidOp for NaN, the infinities and anything outside
 * the signed 64-bit range. MulDiv rounds halves away from zero and returns -1 when it cannot give
 * a result.
 */
#include "platform/vcl/math_utils.h"

#include "platform/vcl/exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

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

TEST(RoundTest, ValuesWithoutA64BitIntegerRaiseInvalidOp)
{
    constexpr double Inf = std::numeric_limits<double>::infinity();
    // 2^63 is one past the largest int64 and must be refused, while -2^63 is exactly the smallest
    // int64 and must be accepted.
    constexpr double Two63 = 9223372036854775808.0;
    const double bad[] = {std::numeric_limits<double>::quiet_NaN(), Inf, -Inf, 1e300, -1e300, Two63,
                          std::nextafter(-Two63, -Inf)};
    for (const double v : bad) {
        EXPECT_THROW(Round(v), EInvalidOp) << v;
        EXPECT_THROW(Trunc(v), EInvalidOp) << v;
    }
    try {
        Round(std::numeric_limits<double>::quiet_NaN());
    } catch (const EInvalidOp& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Ungültige Gleitkommaoperation"));
    }

    const struct { double value; int64_t rounded; int64_t truncated; } good[] = {
        {-Two63, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::min()},
        {std::nextafter(Two63, 0.0), 9223372036854774784, 9223372036854774784},  // largest double below 2^63
        {9.2e18, 9200000000000000000, 9200000000000000000},
        {2.5, 2, 2},
        {-2.5, -2, -2},
    };
    for (const auto& c : good) {
        EXPECT_EQ(Round(c.value), c.rounded) << c.value;
        EXPECT_EQ(Trunc(c.value), c.truncated) << c.value;
    }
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
