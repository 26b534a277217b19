/*
 * Tests the Wingdings helpers. WingdingsToUnicode maps single-byte codes to Unicode and gives 0
 * for unmapped codes. The substitute font FreierSymbolFont must contain every mapped character.
 * SymbolFontText rewrites the font and text only for the Wingdings family.
 */
#include "drawing/symbol_fonts.h"

#include <QFontMetrics>
#include <QRawFont>

#include <gtest/gtest.h>

namespace {

TEST(SymbolFontsTest, WingdingsCodesBecomeTheirPictures)
{
    struct Case {
        uint16_t Code;
        char32_t Unicode;
    };
    // Codes '$', 'j', 0x20 and 0xFF have no mapping. 0x2648 is a mapped result, not a code, and it
    // also gives 0.
    for (const Case& c : {Case{33, 0x270F}, Case{'^', 0x2648}, Case{'i', 0x2653}, Case{0xFC, 0x2714},
                          Case{'$', 0}, Case{'j', 0}, Case{0x20, 0}, Case{0xFF, 0}, Case{0x2648, 0}})
        EXPECT_EQ(WingdingsToUnicode(c.Code), c.Unicode) << c.Code;
}

TEST(SymbolFontsTest, EveryMappedCharacterIsInTheSubstitute)
{
    const QFontMetrics metrics(QFont(QString::fromLatin1(FreierSymbolFont)));
    int mapped = 0;
    for (uint16_t code = 0; code < 0x100; ++code) {
        const char32_t u = WingdingsToUnicode(code);
        if (u == 0)
            continue;
        ++mapped;
        EXPECT_TRUE(metrics.inFontUcs4(uint(u))) << std::hex << code;
    }
    EXPECT_GT(mapped, 80);
}

TEST(SymbolFontsTest, TextsOfOtherFontsStayAsTheyAre)
{
    // The family matches in lower case. '$' has no mapping, so it stays as it is between the
    // converted characters.
    const TSymbolText wing = SymbolFontText(QStringLiteral("wingdings"), QStringLiteral("!$^"));
    EXPECT_EQ(wing.Font, QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(wing.Text, QString(QChar(0x270F)) + QLatin1Char('$') + QChar(0x2648));
    const TSymbolText arial = SymbolFontText(QStringLiteral("Arial"), QStringLiteral("!"));
    EXPECT_EQ(arial.Font, QStringLiteral("Arial"));
    EXPECT_EQ(arial.Text, QStringLiteral("!"));
}

}  // namespace
