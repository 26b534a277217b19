/*
 * Checks Format, FormatFloat and FloatToStr against the output the program expects. Format handles
 * printf-like specifiers with the default separators, a comma for decimals and a point for
 * thousands. Mismatched or missing arguments raise EConvertError. FormatFloat handles picture
 * formats made of sections, and an explicit TFormatSettings replaces the defaults for a single
 * call.
 */
#include "platform/vcl/exceptions.h"
#include "platform/vcl/format.h"

#include <gtest/gtest.h>

TEST(FormatTest, PatternsOfTheProgram)
{
    EXPECT_EQ(Format(QStringLiteral("%d"), {42}), QStringLiteral("42"));
    EXPECT_EQ(Format(QStringLiteral("%d"), {-7}), QStringLiteral("-7"));
    // Precision on %d is a minimum digit count: 5 gets a leading zero, 123 keeps all three digits,
    // and for -5 the sign goes before the three digits.
    EXPECT_EQ(Format(QStringLiteral("%.2d"), {5}), QStringLiteral("05"));
    EXPECT_EQ(Format(QStringLiteral("%.2d"), {123}), QStringLiteral("123"));
    EXPECT_EQ(Format(QStringLiteral("%.3d"), {-5}), QStringLiteral("-005"));
    // %.*d takes its precision from the argument list, so {2, 4} gives "04".
    EXPECT_EQ(Format(QStringLiteral("%d.%s"), {6, Format(QStringLiteral("%.*d"), {2, 4})}),
              QStringLiteral("6.04"));
    EXPECT_EQ(Format(QStringLiteral("Seite %d von %d"), {3, 12}), QStringLiteral("Seite 3 von 12"));
    EXPECT_EQ(Format(QStringLiteral("%s"), {QStringLiteral("Größe")}), QStringLiteral("Größe"));
    // Precision on %s cuts the text to that length. A width pads on the left, or on the right when
    // '-' is given.
    EXPECT_EQ(Format(QStringLiteral("%.3s|%5s|%-5s|"), {"abcdef", "ab", "cd"}),
              QStringLiteral("abc|   ab|cd   |"));
    // Exact halves round away from zero, as the class library's conversion does.
    EXPECT_EQ(Format(QStringLiteral("%.1f"), {2.25}), QStringLiteral("2,3"));
    EXPECT_EQ(Format(QStringLiteral("%.1f"), {2.35}), QStringLiteral("2,4"));
    // Without a precision, %f shows two decimals. -0.04 rounded to one decimal is zero and keeps
    // no minus sign.
    EXPECT_EQ(Format(QStringLiteral("%f"), {1.0}), QStringLiteral("1,00"));
    EXPECT_EQ(Format(QStringLiteral("%.1f mm"), {-0.04}), QStringLiteral("0,0 mm"));
    // %n adds thousand separators and also defaults to two decimals.
    EXPECT_EQ(Format(QStringLiteral("%n"), {1234567.891}), QStringLiteral("1.234.567,89"));
    EXPECT_EQ(Format(QStringLiteral("%.0n"), {-1234.0}), QStringLiteral("-1.234"));
    EXPECT_EQ(Format(QStringLiteral("%x|%.4x"), {255, 10}), QStringLiteral("FF|000A"));
    // %e gives fifteen significant digits and a signed three-digit exponent.
    EXPECT_EQ(Format(QStringLiteral("%e"), {1234.5}), QStringLiteral("1,23450000000000E+003"));
    EXPECT_EQ(Format(QStringLiteral("%g"), {0.5}), QStringLiteral("0,5"));
    EXPECT_EQ(Format(QStringLiteral("%5d|%-4d|"), {42, 7}), QStringLiteral("   42|7   |"));
    EXPECT_EQ(Format(QStringLiteral("100%%"), {}), QStringLiteral("100%"));
    // An index such as "1:" picks the argument, and the next plain specifier continues after it.
    // %1:s gives "b", %0:s gives "a", and the final %s takes index 1 again, giving "b".
    EXPECT_EQ(Format(QStringLiteral("%1:s %0:s %s"), {"a", "b"}), QStringLiteral("b a b"));
}

TEST(FormatTest, WrongOrMissingArgumentsRaiseTheConversionError)
{
    // %d given text, %s given a number and %f given an integer are type errors. The remaining
    // cases are too few arguments, an unknown specifier and a lone trailing '%'.
    EXPECT_THROW(Format(QStringLiteral("%d"), {"text"}), EConvertError);
    EXPECT_THROW(Format(QStringLiteral("%s"), {5}), EConvertError);
    EXPECT_THROW(Format(QStringLiteral("%f"), {5}), EConvertError);
    EXPECT_THROW(Format(QStringLiteral("%d %d"), {5}), EConvertError);
    EXPECT_THROW(Format(QStringLiteral("%q"), {5}), EConvertError);
    EXPECT_THROW(Format(QStringLiteral("abc %"), {5}), EConvertError);
}

TEST(FormatTest, FormatFloatPatterns)
{
    // In these formats '0' forces a digit, '#' shows one only if needed, ',' groups thousands,
    // quoted text is copied, and ';' separates the positive, negative and zero sections. For
    // example, 999.5 under "#,##0" rounds up to 1000 and so gains a separator. -5 under
    // "0;(0);'null'" takes the second section, whose brackets replace the minus sign.
    const struct { const char* format; double value; const char* expected; } cases[] = {
        {"#0.00", 3.14159, "3,14"},
        {"#0.00", 0.5, "0,50"},
        {"#0.00", -2.005, "-2,00"},
        {"#0.00", -0.001, "0,00"},
        {"#,##0", 1234567.4, "1.234.567"},
        {"#,##0", 999.5, "1.000"},
        {"#,##0", 0, "0"},
        {"#,##0", -1234, "-1.234"},
        {"0.0", 7, "7,0"},
        {"#.##", 0.5, ",5"},
        {"#.##", 1.0, "1"},
        {"000", 7, "007"},
        {"0.0#", 1.25, "1,25"},
        {"0.0#", 1.2, "1,2"},
        {"0 \"mm\"", 12.6, "13 mm"},
        {"0;(0);'null'", -5, "(5)"},
        {"0;(0);'null'", 0, "null"},
        {"0;(0)", 0.2, "0"},
        {"0.00E+00", 12345, "1,23E+04"},
        {"0.0E-0", 0.00125, "1,3E-3"},
        {"", 2.5, "2,5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFloat(QString::fromUtf8(c.format), c.value), QString::fromUtf8(c.expected))
            << c.format << " " << c.value;
}

TEST(FormatTest, ExplicitSettingsOverrideTheLocale)
{
    TFormatSettings point;
    point.DecimalSeparator = u'.';
    point.ThousandSeparator = u',';
    EXPECT_EQ(FormatFloat(QStringLiteral("#,##0.00"), 1234.5, point), QStringLiteral("1,234.50"));
    // 0.125 is exact in binary, so "0.13" shows the half rounded away from zero.
    EXPECT_EQ(Format(QStringLiteral("%.2f"), {0.125}, point), QStringLiteral("0.13"));
    EXPECT_EQ(FloatToStr(0.1, point), QStringLiteral("0.1"));
    // A value this large comes out in exponent form, without a decimal part.
    EXPECT_EQ(FloatToStr(1e20), QStringLiteral("1E20"));
    EXPECT_EQ(FloatToStr(-2.5), QStringLiteral("-2,5"));
    EXPECT_EQ(FormatSettings().DecimalSeparator, QChar(u','));
    EXPECT_EQ(FormatSettings().ThousandSeparator, QChar(u'.'));
}
