/*
 * Tests number parsing and the program-wide pseudo-random generator. The integer cases pin down
 * which prefixes, signs, blanks and ranges TryStrToInt accepts, and the float cases tie
 * TryStrToFloat to the decimal separator in the format settings. The random tests recompute the
 * sequence by hand from the state update and check that draws from two threads share that one
 * sequence.
 */
#include "platform/vcl/convert.h"
#include "platform/vcl/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

TEST(ConvertTest, IntegersAsTheClassLibraryReadsThem)
{
    // Leading blanks, a sign, and $ or 0x prefixes are accepted; trailing blanks, exponents and a
    // bare prefix are not. Hex is read as a 32-bit pattern, so $FFFFFFFF gives -1, but nine hex
    // digits, or decimal past INT32_MAX, fail.
    const struct {
        const char* Text;
        bool Ok;
        int32_t Value;
    } cases[] = {
        {"42", true, 42},
        {"  -17", true, -17},
        {"+5", true, 5},
        {"0x1F", true, 31},
        {"$ff", true, 255},
        {"$FFFFFFFF", true, -1},
        {"-$10", true, -16},
        {"-$80000000", true, INT32_MIN},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, INT32_MIN},
        {"2147483648", false, 0},
        {"$100000000", false, 0},
        {"12 ", false, 0},
        {"", false, 0},
        {"0x", false, 0},
        {"1e3", false, 0},
    };
    for (const auto& c : cases) {
        int32_t value = 0;
        EXPECT_EQ(TryStrToInt(QString::fromUtf8(c.Text), value), c.Ok) << c.Text;
        if (c.Ok) {
            EXPECT_EQ(value, c.Value) << c.Text;
        }
    }
    // When parsing fails, StrToIntDef returns the default.
    EXPECT_EQ(StrToIntDef(QStringLiteral("x"), 7), 7);
}

TEST(ConvertTest, FloatsUseTheDecimalSeparatorOfTheSettings)
{
    double value = 0;
    // The default settings use a comma as decimal separator and allow surrounding blanks; a point
    // or a thousands separator makes parsing fail.
    EXPECT_TRUE(TryStrToFloat(QStringLiteral(" 2,5 "), value));
    EXPECT_DOUBLE_EQ(value, 2.5);
    EXPECT_FALSE(TryStrToFloat(QStringLiteral("2.5"), value));
    EXPECT_FALSE(TryStrToFloat(QStringLiteral("1.000,5"), value));
    EXPECT_TRUE(TryStrToFloat(QStringLiteral("-1,5E3"), value));
    EXPECT_DOUBLE_EQ(value, -1500);
    // Passing settings whose separator is a point makes point text valid.
    TFormatSettings point;
    point.DecimalSeparator = u'.';
    EXPECT_TRUE(TryStrToFloat(QStringLiteral("2.5"), value, point));
    EXPECT_FALSE(TryStrToFloat(QString(), value));
    EXPECT_FALSE(TryStrToFloat(QStringLiteral("inf"), value));
}

TEST(RandomTest, FollowsTheProgramWideSequence)
{
    struct Case {
        uint32_t Seed;
        int32_t Range;
        std::vector<int32_t> Draws;
    };
    const Case cases[] = {{1, 100, {3, 86, 20, 27, 67}}, {0, 1000, {0, 31, 861, 202, 272}}};
    for (const Case& c : cases) {
        SetRandSeed(c.Seed);
        std::vector<int32_t> draws;
        for (size_t i = 0; i < c.Draws.size(); ++i)
            draws.push_back(Random(c.Range));
        EXPECT_EQ(draws, c.Draws) << "seed " << c.Seed;
    }
}

TEST(RandomTest, StateIsReadableAndEveryDrawAdvancesIt)
{
    SetRandSeed(7);
    EXPECT_EQ(RandSeed(), 7u);
    EXPECT_EQ(Random(0), 0);
    // Random(0) still advances the state once: 7 becomes 7 * 134775813 + 1, wrapped to 32 bits.
    EXPECT_EQ(RandSeed(), 7u * 134775813u + 1u);
    SetRandSeed(0);
    // RandomFloat advances the state first and divides the new state by 2^32, so seed 0 gives
    // state 1 and the value 1 / 2^32.
    EXPECT_EQ(RandomFloat(), 1.0 / 4294967296.0);
    SetRandSeed(0xFFFFFFFFu);
    const uint32_t next = 0xFFFFFFFFu * 134775813u + 1u;
    EXPECT_EQ(RandomFloat(), next / 4294967296.0);
    // Random(range) takes the high 32 bits of range times the next state, which keeps the result
    // below range.
    EXPECT_EQ(Random(0x7FFFFFFF), int32_t((uint64_t(0x7FFFFFFF) * (next * 134775813u + 1u)) >> 32));
}

TEST(RandomTest, TwoThreadsDrawingAtOnceShareOneSequence)
{
    constexpr int PerThread = 20000;
    SetRandSeed(11);
    std::vector<double> first, second;
    std::thread other([&] {
        for (int i = 0; i < PerThread; ++i)
            second.push_back(RandomFloat());
    });
    for (int i = 0; i < PerThread; ++i)
        first.push_back(RandomFloat());
    other.join();

    // Every state of the sequence handed out exactly once, none lost.
    std::vector<double> expected;
    uint32_t state = 11;
    for (int i = 0; i < 2 * PerThread; ++i) {
        state = state * 134775813u + 1u;
        expected.push_back(state / 4294967296.0);
    }
    first.insert(first.end(), second.begin(), second.end());
    std::sort(first.begin(), first.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(first, expected);
}

TEST(RandomTest, RangeAndSeed)
{
    // The same seed repeats the same first draw, and zero or negative ranges give 0.
    SetRandSeed(1);
    const int32_t first = Random(1000);
    SetRandSeed(1);
    EXPECT_EQ(Random(1000), first);
    EXPECT_EQ(Random(0), 0);
    EXPECT_EQ(Random(-3), 0);
    bool sawTop = false;
    for (int i = 0; i < 2000; ++i) {
        const int32_t r = Random(10);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 10);
        sawTop = sawTop || r == 9;
        const double f = RandomFloat();
        ASSERT_GE(f, 0.0);
        ASSERT_LT(f, 1.0);
    }
    EXPECT_TRUE(sawTop);
}
