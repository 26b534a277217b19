/*
 * Checks text helpers that format numbers German style, parse leading integers and semicolon
 * lists, test and remove characters, replace substrings, add and remove trailing delimiters, and
 * sort a string list. Expected texts use a dot for thousands and a comma for decimals, except
 * where a test picks a fixed format. Positions given to the list readers are 1-based and are
 * advanced by each call.
 */
#include "base/basics_text.h"
#include "platform/vcl/string_list.h"

#include <gtest/gtest.h>

// Sizes up to 10239 are shown in bytes, from 10240 in KB with one decimal, and from 1048576 in MB.
// The 64-bit input keeps sizes past 2^31 - 1 right: 5 GiB plus half a MiB gives 5.120,5 MB.
TEST(BasicsTextTest, ByteSizeTextInGerman)
{
    const struct {
        int64_t Bytes;
        const char* Text;
    } cases[] = {
        {0, "0 Bytes"},
        {10239, "10.239 Bytes"},
        {10240, "10,0 KB"},
        {1048575, "1.024,0 KB"},
        {1048576, "1,0 MB"},
        {1572864, "1,5 MB"},
        {2147483647, "2.048,0 MB"},
        // Files of 2 GiB and more.
        {2147483648, "2.048,0 MB"},
        {5368709120 + 524288, "5.120,5 MB"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ByteSizeText(c.Bytes), QString::fromUtf8(c.Text)) << c.Bytes;
}

TEST(BasicsTextTest, IntToThousandsAndZeroStr)
{
    EXPECT_EQ(IntToThousands(-1234567), QStringLiteral("-1.234.567"));
    EXPECT_EQ(IntToThousands(999), QStringLiteral("999"));
    EXPECT_EQ(IntToThousands(1000), QStringLiteral("1.000"));
    EXPECT_EQ(IntToThousands(0), QStringLiteral("0"));
    // INT64_MIN, whose magnitude has no positive int64, is still formatted in full.
    EXPECT_EQ(IntToThousands(INT64_MIN), QStringLiteral("-9.223.372.036.854.775.808"));
    // Padding fills up to the given width but never cuts a longer number; the minus sign goes
    // before the zeros and does not count toward the width.
    EXPECT_EQ(IntToZeroStr(7, 3), QStringLiteral("007"));
    EXPECT_EQ(IntToZeroStr(1234, 2), QStringLiteral("1234"));
    EXPECT_EQ(IntToZeroStr(-7, 3), QStringLiteral("-007"));
}

TEST(BasicsTextTest, FixedNumberFormatsIgnoreTheLocale)
{
    // FmtPoint and FmtComma fix the separators, so the same number gives both styles whatever the
    // system locale is.
    InitNumberFormats();
    EXPECT_EQ(Format(QStringLiteral("%.2n"), {1234.5}, FmtPoint), QStringLiteral("1,234.50"));
    EXPECT_EQ(Format(QStringLiteral("%.2n"), {1234.5}, FmtComma), QStringLiteral("1.234,50"));
}

TEST(BasicsTextTest, LeadingIntDef)
{
    // Thousand dots inside the leading number are skipped, so "1.234 Stück" reads as 1234. Text
    // before the number, a dash inside the run, a lone sign and values beyond 32 bits all give the
    // default.
    const struct {
        const char* Text;
        int32_t Expected;
    } cases[] = {
        {"1.234 Stück", 1234},
        {"Stück 5", -1},
        {"", -1},
        {"-42abc", -42},
        {"12-3", -1},          // a run that is no number
        {"-", -1},
        {"99999999999", -1},   // too large for 32 bits
        {"007", 7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LeadingIntDef(QString::fromUtf8(c.Text), -1), c.Expected) << c.Text;
}

TEST(BasicsTextTest, ListItems)
{
    // Starting on the x at position 1, the call returns 5 and leaves pos at 5, on the 7. The next
    // call leaves pos one past the end, and reading there gives the default 0.
    int32_t pos = 1;
    EXPECT_EQ(NextIntFromList(QStringLiteral("x;5;7"), pos, 0), 5);
    EXPECT_EQ(pos, 5);
    EXPECT_EQ(NextIntFromList(QStringLiteral("x;5;7"), pos, 0), 7);
    EXPECT_EQ(pos, 6);
    EXPECT_EQ(NextIntFromList(QStringLiteral("x;5;7"), pos, 0), 0);

    pos = 1;
    // Here the call returns 0 and pos ends at 7, one past the six characters.
    EXPECT_EQ(NextIntFromList(QStringLiteral("0; a ;"), pos, 0), 0);
    EXPECT_EQ(pos, 7);

    pos = 1;
    const QString list = QStringLiteral(" eins ; zwei;;drei");
    // Items are trimmed of blanks, and the empty item between two semicolons comes back as an
    // empty string. Reading past the end keeps pos at size + 1.
    EXPECT_EQ(NextListItem(list, pos), QStringLiteral("eins"));
    EXPECT_EQ(NextListItem(list, pos), QStringLiteral("zwei"));
    EXPECT_EQ(NextListItem(list, pos), QString());
    EXPECT_EQ(NextListItem(list, pos), QStringLiteral("drei"));
    EXPECT_EQ(pos, list.size() + 1);
    EXPECT_EQ(NextListItem(list, pos), QString());
    EXPECT_EQ(pos, list.size() + 1);
}

TEST(BasicsTextTest, CharactersAndDelimiters)
{
    // CharAt is 1-based and gives QChar(0) outside 1..size.
    EXPECT_EQ(CharAt(QStringLiteral("abc"), 1), QChar(u'a'));
    EXPECT_EQ(CharAt(QStringLiteral("abc"), 0), QChar(0));
    EXPECT_EQ(CharAt(QStringLiteral("abc"), 4), QChar(0));
    // An empty string counts as all digits.
    EXPECT_TRUE(IsAllDigits(QString()));
    EXPECT_TRUE(IsAllDigits(QStringLiteral("0123")));
    EXPECT_FALSE(IsAllDigits(QStringLiteral("12a")));
    EXPECT_FALSE(IsDigit(QChar(0x0663)));  // an Arabic-Indic digit is no "0".."9"

    // Of the characters to remove only the low byte counts; characters of
    // the text above 255 always stay.
    EXPECT_EQ(RemoveChars(QStringLiteral("a-b/c€d"), QStringLiteral("-/")), QStringLiteral("abc€d"));
    // The character 0x0141 has the low byte 0x41, the code of 'A', so it removes the A.
    EXPECT_EQ(RemoveChars(QStringLiteral("xAy"), QString(QChar(0x0141))), QStringLiteral("xy"));
    // The text's 0x0141 is above 255 and stays, even though its low byte equals 'A'.
    EXPECT_EQ(RemoveChars(QString(QChar(0x0141)), QStringLiteral("A")), QString(QChar(0x0141)));

    // Inserted text is not searched again, so "a" to "aa" doubles the string once. Matching is
    // case-sensitive, so the leading "Ab" stays, and an empty pattern leaves the text unchanged.
    EXPECT_EQ(ReplaceAll(QStringLiteral("aaa"), QStringLiteral("a"), QStringLiteral("aa")),
              QStringLiteral("aaaaaa"));
    EXPECT_EQ(ReplaceAll(QStringLiteral("Abab"), QStringLiteral("ab"), QStringLiteral("x")),
              QStringLiteral("Abx"));
    EXPECT_EQ(ReplaceAll(QStringLiteral("abc"), QString(), QStringLiteral("x")), QStringLiteral("abc"));

    // An empty string gets the delimiter, and a delimiter already at the end is not doubled.
    EXPECT_EQ(AddTrailingDelimiter(QString(), u'\\'), QStringLiteral("\\"));
    EXPECT_EQ(AddTrailingDelimiter(QStringLiteral("a/"), u'/'), QStringLiteral("a/"));
    EXPECT_EQ(AddTrailingDelimiter(QStringLiteral("a"), u'/'), QStringLiteral("a/"));
    // Only one trailing delimiter is removed.
    EXPECT_EQ(RemoveTrailingDelimiter(QStringLiteral("a//"), u'/'), QStringLiteral("a/"));
    EXPECT_EQ(RemoveTrailingDelimiter(QString(), u'/'), QString());
}

TEST(BasicsTextTest, SortStringsKeepsObjects)
{
    TStringList list;
    TObject a, b, c;
    list.AddObject(QStringLiteral("Zebra"), &a);
    list.AddObject(QStringLiteral("äpfel"), &b);
    list.AddObject(QStringLiteral("Birne"), &c);
    SortStrings(list);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list[0], QStringLiteral("äpfel"));
    EXPECT_EQ(list.Objects(0), &b);
    EXPECT_EQ(list[1], QStringLiteral("Birne"));
    EXPECT_EQ(list.Objects(2), &a);
}
