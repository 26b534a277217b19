/*
 * Tests TFeldMengenText, a field holding RTF text as raw bytes with a vertical alignment and a
 * spacing. Record strips the 6-byte header a write puts in front, so the tests read and compare
 * only the field's own bytes. The tests cover defaults and a byte-exact round trip through read,
 * write and clone. They also cover the older version 21 layout and the text rectangle inside
 * spacing and border. Last is the constructor that turns a TFeldFlaeche into this field.
 */
#include "objects/feld_mengen_text.h"

#include "base/layout_version.h"
#include "decoration/fill_info.h"
#include "decoration/line_info.h"
#include "decoration/tests/stream_fixture.h"
#include "document/tests/test_document.h"
#include "objects/tests/old_records.h"
#include "platform/vcl/exceptions.h"

#include <gtest/gtest.h>

namespace {

QByteArray Record(const TFeldMengenText& Feld)
{
    return Written([&](TWriter& w) { Feld._Write(w); }).mid(6);
}

}  // namespace

TEST(FeldMengenTextTest, DefaultTextRoundTripsByteForByte)
{
    TTestArea area;
    TFeldMengenText feld(area.Bereich, nullptr, 0, 0);
    EXPECT_EQ(feld.FeldType(), ftMengenText);
    EXPECT_EQ(feld.GetFeldTypeName(), QStringLiteral("Mengentextfeld"));
    EXPECT_EQ(feld.MengenText(), QByteArrayLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fnil "
                                                   "Arial;}}\\viewkind4\\uc1\\pard\\f0\\fs20\\par}"));
    EXPECT_FALSE(feld.InnerFill().DoFill());
    EXPECT_EQ(feld.AlignmentV(), StringAlignmentNear);

    // Appends two bytes above ASCII; they must come back unchanged, so the text is kept as bytes,
    // not re-encoded.
    feld.SetMengenText(feld.MengenText() + QByteArray("\xe4\x80", 2));
    feld.SetAlignmentV(StringAlignmentCenter);
    feld.SetAbstand(4);
    const QByteArray bytes = Record(feld);
    TFeldMengenText back(area.Bereich, nullptr, 0, 0);
    EXPECT_EQ(ReadFrom(bytes, [&](TReader& r) { back._Read(r); }), bytes.size());
    EXPECT_EQ(back.MengenText(), feld.MengenText()) << "ANSI bytes, the euro sign included";
    EXPECT_EQ(back.AlignmentV(), StringAlignmentCenter);
    EXPECT_EQ(Record(back), bytes);
    EXPECT_EQ(Record(static_cast<TFeldMengenText&>(*TFeldMengenText::CreateClone(feld))), bytes);

    // An alignment out of range is the read error.
    QByteArray bad = bytes;
    // The alignment is the record's last byte; 3 lies past StringAlignmentFar, the highest GDI+
    // string alignment.
    bad[bad.size() - 1] = 3;
    EXPECT_THROW(ReadFrom(bad, [&](TReader& r) { back._Read(r); }), EReadError);
}

TEST(FeldMengenTextTest, Version21KeepsTheOlderVerticalLayout)
{
    TTestArea area;
    // A version 21 record: base, filled part, then the RTF string, a spacing float and an integer
    // 2.
    const QByteArray old = BaseV21() + FilledPart<TFeldMengenText>() + Written([](TWriter& w) {
                               w.WriteString(QStringLiteral("{\\rtf1 x}"));
                               w.WriteFloat(3.0);
                               w.WriteInteger(2);
                           });
    TFeldMengenText feld(area.Bereich, nullptr, 0, 0);
    EXPECT_EQ(ReadFrom(old, [&](TReader& r) { feld._Read(r); }, 21), old.size());
    // The stored 2 reads as StringAlignmentFar.
    EXPECT_EQ(feld.AlignmentV(), StringAlignmentFar);
    EXPECT_EQ(feld.MengenText(), QByteArray("{\\rtf1 x}"));
    EXPECT_FLOAT_EQ(feld.Abstand(), 3);
}

TEST(FeldMengenTextTest, TextRectangleAndConversion)
{
    TTestArea area;
    TFeldMengenText feld(area.Bereich, nullptr, 0, 0);
    feld.SetAbstand(20);
    feld.SetDoOuterFill(true);
    feld.OuterFill().SetLineWidth(5);
    const TGPRectF rect{-200, -100, 400, 200};
    // The rectangle shrunk by the spacing of 20 on each side gives -180, -80, 360, 160;
    // UpdateInnerRect then removes the 5-wide border's share.
    TGPRectF expected{-180, -80, 360, 160};
    feld.OuterFill().UpdateInnerRect(expected);
    const TGPRectF r = feld.TextRect(rect);
    EXPECT_FLOAT_EQ(r.X, expected.X);
    EXPECT_FLOAT_EQ(r.Y, expected.Y);
    EXPECT_FLOAT_EQ(r.Width, expected.Width);
    EXPECT_FLOAT_EQ(r.Height, expected.Height);
    EXPECT_LT(r.Width, 360) << "the border takes its share";

    TFeldFlaeche old(area.Bereich, nullptr, 10, 20);
    old.SetID(42);
    old.SetWidth(300);
    old.SetDoOuterFill(true);
    // The converted field keeps the old one's ID, width and outer fill; "Grüße" is stored as one
    // byte per character, 0xFC and 0xDF for the umlauts.
    const TFeldMengenText converted(old, QStringLiteral("Grüße"), StringAlignmentFar);
    EXPECT_EQ(converted.ID(), 42);
    EXPECT_EQ(converted.FeldType(), ftMengenText);
    EXPECT_FLOAT_EQ(converted.Width(), 300);
    EXPECT_TRUE(converted.DoOuterFill());
    EXPECT_EQ(converted.MengenText(), QByteArray("Gr\xfc\xdf" "e"));
    EXPECT_EQ(converted.AlignmentV(), StringAlignmentFar);
}
