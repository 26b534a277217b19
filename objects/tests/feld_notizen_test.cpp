/*
 * Tests TFeldNotizen, a notes field with a heading and ruled lines. Notizen builds a field of a
 * given size with its rectangles updated, and Inner gives the area inside the base class's border.
 * Record strips the 6-byte header. The tests cover splitting the inner area into heading and
 * lines, and line positions at a fixed spacing or a fixed count. Spacings or counts that would put
 * lines closer than one unit must give none. The title line is rendered with DruckAktiv set, and
 * records and clones must keep every value.
 */
#include "objects/feld_notizen.h"

#include "decoration/fill_info.h"
#include "decoration/line_info.h"
#include "decoration/tests/render_probe.h"
#include "decoration/tests/stream_fixture.h"
#include "document/document_state.h"
#include "document/tests/test_document.h"
#include "platform/vcl/exceptions.h"
#include "text/font_info.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

std::unique_ptr<TFeldNotizen> Notizen(const TTestArea& Area, float W, float H)
{
    auto feld = std::make_unique<TFeldNotizen>(Area.Bereich, nullptr, 0.0f, 0.0f);
    feld->SetWidth(W);
    feld->SetHeight(H);
    // Both updates run, so RelRect already reflects the new width and height when Inner reads it.
    feld->UpdateRects();
    feld->UpdateRelRect();
    return feld;
}

TGPRectF Inner(const TFeldNotizen& Feld)
{
    TGPRectF r = Feld.RelRect();
    // The qualified call uses the TFeldFlaeche version and bypasses any override in TFeldNotizen.
    Feld.TFeldFlaeche::AdjustInnerRect(r);
    return r;
}

QByteArray Record(const TFeldNotizen& Feld)
{
    return Written([&](TWriter& w) { Feld._Write(w); }).mid(6);
}

}  // namespace

TEST(FeldNotizenTest, DefaultsHeadingAndRuledLines)
{
    TTestArea area;
    auto feld = Notizen(area, 1000, 600);
    EXPECT_EQ(feld->FeldType(), ftNotizen);
    EXPECT_EQ(feld->GetFeldTypeName(), QStringLiteral("Notizfeld"));
    EXPECT_EQ(feld->Text(), QStringLiteral("Notizen:"));
    EXPECT_TRUE(feld->DoOuterFill());
    EXPECT_FLOAT_EQ(feld->OuterFill().LineWidth(), 3.0f);
    EXPECT_FALSE(feld->InnerFill().DoFill());
    EXPECT_EQ(feld->TLFarbe(), 0xFF808080u);

    const TGPRectF r = Inner(*feld);
    TGPRectF h;
    TGPRectF l;
    feld->SplitRect(r, h, l);
    // The default heading is 50 high at the top; the line area starts directly below it.
    EXPECT_FLOAT_EQ(h.Height, 50);
    EXPECT_FLOAT_EQ(h.Y + h.Height, r.Y + 50) << "the title line";
    EXPECT_FLOAT_EQ(l.Y, r.Y + 50);
    const std::vector<float> ys = feld->LinienPositionen(l);
    ASSERT_FALSE(ys.empty());
    for (size_t i = 0; i < ys.size(); ++i)
        EXPECT_FLOAT_EQ(ys[i], l.Y + 40 * float(i + 1));
    EXPECT_LE(ys.back(), l.Y + l.Height - 20);
    EXPECT_GT(ys.back() + 40, l.Y + l.Height - 20);

    // A fixed number of lines.
    feld->SetFesterAbstand(false);
    // Ten lines in a height of 550 split it into 11 parts of 50, so the lines lie at 50, 100, up
    // to 500.
    const std::vector<float> ten = feld->LinienPositionen(TGPRectF{0, 0, 100, 550});
    ASSERT_EQ(ten.size(), 10u);
    for (size_t i = 0; i < ten.size(); ++i)
        EXPECT_FLOAT_EQ(ten[i], 50 * float(i + 1));

    // A heading on the left, a quarter of the inner width.
    feld->SetUeberSchriftLage(ulLinks);
    feld->SetFesteGroesse(false);
    // A relative heading of 0.25 takes a quarter of the inner width on the left; the lines start
    // right after it.
    feld->SetRelativ(0.25f);
    feld->SplitRect(r, h, l);
    EXPECT_FLOAT_EQ(h.Width, r.Width / 4);
    EXPECT_FLOAT_EQ(l.X, r.X + r.Width / 4);
}

TEST(FeldNotizenTest, LinesCloserThanOneUnitAreLeftOut)
{
    TTestArea area;
    auto feld = Notizen(area, 1000, 600);
    const TGPRectF l{0, 0, 100, 550};
    // Spacings of 0, below zero, below one unit and NaN must all give no lines.
    for (float g : {0.0f, -5.0f, 0.001f, std::numeric_limits<float>::quiet_NaN()}) {
        feld->SetLinienFest(g);
        EXPECT_TRUE(feld->LinienPositionen(l).empty()) << g;
    }
    feld->SetFesterAbstand(false);
    // A count of the int32 maximum would put lines closer than one unit, and zero or negative
    // counts give none.
    for (int32_t n : {std::numeric_limits<int32_t>::max(), 0, -3}) {
        feld->SetLinienAnzahl(n);
        EXPECT_TRUE(feld->LinienPositionen(l).empty()) << n;
    }
}

TEST(FeldNotizenTest, HeadingOfSpacesDrawsOnlyTheTitleLine)
{
    TTestArea area;
    auto feld = Notizen(area, 200, 150);
    feld->SetText(QStringLiteral("   "));
    feld->SetLinienAnzeigen(false);
    feld->SetTLDicke(4);
    feld->SetTLFarbe(0xFF0000FF);
    // DruckAktiv is a global, set only for the render and reset after it, so later tests see it
    // off.
    DruckAktiv = true;
    const auto bmp = Render(200, 150, [&](TMyGraphics& g) { feld->Paint(g); });
    DruckAktiv = false;
    const TGPRectF r = Inner(*feld);
    // The title line lies 50 below the inner top; subtracting RelRect's Y turns that into a bitmap
    // row.
    const int lineY = int(r.Y - feld->RelRect().Y + 50);
    // The title line's colour 0xFF0000FF must appear within a tolerance of 8 per channel.
    EXPECT_COLOUR(PixelAt(*bmp, 100, lineY), 0xFF0000FF, 8);
    // The area above the title line, 10 in from the sides and 4 above the line, stays empty: a
    // heading of spaces draws nothing.
    for (int y = 10; y < lineY - 4; ++y)
        for (int x = 10; x < 190; ++x)
            ASSERT_EQ(AlphaAt(*bmp, x, y), 0) << x << "," << y;
    // Below the title line nothing, the border aside.
    EXPECT_EQ(AlphaAt(*bmp, 100, 100), 0);
    EXPECT_NE(AlphaAt(*bmp, 0, 75), 0) << "the border";

    // The same object with a heading text draws it above the title line.
    feld->SetText(QStringLiteral("Notizen:"));
    DruckAktiv = true;
    const auto text = Render(200, 150, [&](TMyGraphics& g) { feld->Paint(g); });
    DruckAktiv = false;
    int drawn = 0;
    for (int y = 10; y < lineY - 4; ++y)
        for (int x = 10; x < 190; ++x)
            drawn += AlphaAt(*text, x, y) != 0;
    // More than 20 drawn pixels above the title line show that the heading text was painted.
    EXPECT_GT(drawn, 20);
}

TEST(FeldNotizenTest, RecordsAndClonesKeepEveryValue)
{
    TTestArea area;
    auto feld = Notizen(area, 400, 300);
    feld->SetZeigeUeberschrift(false);
    feld->SetUeberSchriftLage(ulRechts);
    feld->SetText(QStringLiteral("Für dich"));
    feld->SetFest(70);
    feld->SetAbstand(12);
    feld->SetTLFarbe(0xFF112233);
    feld->SetUseParentFont(false);
    feld->FontInfo().SetSize(14);
    feld->SetFesterAbstand(false);
    feld->SetLinienAnzahl(7);
    feld->SetLinienFarbe(0xFF445566);
    feld->SetAbstUnten(9);
    const QByteArray bytes = Record(*feld);

    TFeldNotizen back(area.Bereich, nullptr, 0, 0);
    EXPECT_EQ(ReadFrom(bytes, [&](TReader& r) { back._Read(r); }), bytes.size());
    EXPECT_EQ(Record(back), bytes);
    EXPECT_EQ(back.Text(), QStringLiteral("Für dich"));
    EXPECT_FLOAT_EQ(back.Abstand(), 12);
    EXPECT_EQ(back.LinienAnzahl(), 7);
    EXPECT_EQ(back.TLFarbe(), 0xFF112233u);

    const auto clone = TFeldNotizen::CreateClone(*feld);
    EXPECT_EQ(Record(static_cast<TFeldNotizen&>(*clone)), bytes);
    EXPECT_FLOAT_EQ(clone->Abstand(), 12);

    // A side out of range is the read error.
    QByteArray bad = bytes;
    // own is the size of the TFeldFlaeche part; the ASSERT confirms the side byte sits two bytes
    // after it before the byte is changed.
    const qsizetype own = Written([&](TWriter& w) { feld->TFeldFlaeche::_Write(w); }).size();
    ASSERT_EQ(bad[own + 2], char(ulRechts));
    // 3 lies past the range of heading sides, so reading must throw EReadError.
    bad[own + 2] = 3;
    TFeldNotizen damaged(area.Bereich, nullptr, 0, 0);
    EXPECT_THROW(ReadFrom(bad, [&](TReader& r) { damaged._Read(r); }), EReadError);
}
