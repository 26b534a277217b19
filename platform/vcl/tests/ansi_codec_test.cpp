/*
 * Checks the ANSI codec both ways: German text round-trips with one byte per character, chosen
 * characters map to the expected byte values, bytes with no assigned character survive a round
 * trip, and characters outside the code page are flagged by IsAnsiText.
 */
#include "platform/vcl/ansi_codec.h"

#include <gtest/gtest.h>

TEST(AnsiCodecTest, GermanTextRoundTripsThroughWindows1252)
{
    const QString text = QStringLiteral("äöüß€ÄÖÜ „Grüße“ – …");
    const QByteArray bytes = StringToAnsi(text);
    EXPECT_EQ(bytes.size(), text.size());
    EXPECT_EQ(AnsiToString(bytes), text);
    EXPECT_TRUE(IsAnsiText(text));
}

TEST(AnsiCodecTest, ByteValuesFollowTheCodePage)
{
    EXPECT_EQ(StringToAnsi(QStringLiteral("äöüß€")), QByteArray("\xE4\xF6\xFC\xDF\x80"));
    EXPECT_EQ(AnsiToString(QByteArray("\x80\x84\x93\x96\x9F")),
              QStringLiteral("€„“–Ÿ"));
    // Unassigned bytes keep their number as a control character.
    EXPECT_EQ(AnsiToString(QByteArray("\x81")).at(0).unicode(), 0x81);
    EXPECT_EQ(StringToAnsi(AnsiToString(QByteArray("\x81\x8D\x8F\x90\x9D"))),
              QByteArray("\x81\x8D\x8F\x90\x9D"));
}

TEST(AnsiCodecTest, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    const QString text = QStringLiteral("a\u03A9b\u4E2D");
    EXPECT_FALSE(IsAnsiText(text));
    // Each character that cannot be encoded becomes one '?', so the length is kept.
    EXPECT_EQ(StringToAnsi(text), QByteArray("a?b?"));
}
