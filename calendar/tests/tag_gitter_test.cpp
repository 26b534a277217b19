/*
 * Checks the grid lines of a calendar cell held by TTagGitterLinien, and the week column lines of
 * TWKVertLinien. Each test first lets CalcLinePos place the lines inside a cell rectangle from the
 * unit counts. It then paints lines, markers or numbers through Male into the fixture's one bitmap
 * and probes pixels with Gemalt and GemaltIn, which look only at alpha. FindLine is checked
 * against the painted marker positions, and Write and Read are checked against each other byte for
 * byte. gtest builds a fresh fixture for each test, so no drawing carries over from one test to
 * the next.
 */
#include "calendar/tag_gitter.h"
#include "controls/line_style.h"
#include "decoration/tests/stream_fixture.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/vcl/exceptions.h"

#include <gtest/gtest.h>

namespace {

// One unit a pixel: a tenth of a millimetre at 254 dpi. The cell lies at
// (Rand, Rand) so that the markers fit around it.
constexpr float Rand = 30;

// Holds one bitmap and one set of grid lines; everything Male draws stays in FBitmap, so later
// probes in the same test also see earlier drawing.
class TagGitterTest : public ::testing::Test {
protected:
    // 760 = 30 + 700 + 30: the 700-unit cell plus a margin of Rand on each side for markers and
    // numbers.
    TagGitterTest() : FBitmap(760, 760) { FBitmap.SetResolution(254, 254); }

    // Runs the drawing callback on a graphics object over FBitmap that lives only for this call,
    // so it is gone before a test reads pixels back.
    template <typename F>
    void Male(F&& Malen)
    {
        TMyGraphics g(&FBitmap);
        Malen(g);
    }
    // Something was drawn at the pixel or its left or upper neighbour (a
    // line of width 1 on a pixel border).
    bool Gemalt(int X, int Y) const
    {
        // Probing the left and upper neighbours as well means a one-pixel line counts whichever
        // side of the coordinate it was rasterised on; a line at x=130 is hit by probes at 130 or
        // 131.
        for (const auto& [dx, dy] : {std::pair{0, 0}, std::pair{-1, 0}, std::pair{0, -1}}) {
            ARGB c = 0;
            FBitmap.GetPixel(X + dx, Y + dy, c);
            // Only the alpha byte, the top eight bits of the ARGB value, decides, so a line of any
            // colour counts as drawn.
            if (c >> 24)
                return true;
        }
        return false;
    }
    // Scans the rectangle with both corners included and stops at the first drawn pixel, so false
    // proves that the whole area is empty.
    bool GemaltIn(int X1, int Y1, int X2, int Y2) const
    {
        for (int x = X1; x <= X2; ++x)
            for (int y = Y1; y <= Y2; ++y)
                if (Gemalt(x, y))
                    return true;
        return false;
    }

    TGPBitmap FBitmap;
    TTagGitterLinien FLinien;
};

TEST_F(TagGitterTest, LinesOfASevenBySevenCell)
{
    // Seven lines are switched on although only six fit inside seven units, so the test also sees
    // what becomes of the surplus one.
    for (int i = 0; i < 7; ++i)
        FLinien.VLinie(i).LineStyle().SetUsed(true);
    FLinien.CalcLinePos(TGPRectF(Rand, Rand, 700, 700), 7, 7, 0, 0);
    // Seven units have six inner borders, so six lines are counted.
    EXPECT_EQ(FLinien.VLinien(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(FLinien.VLinie(i).AbsPos(), Rand + 100.0f * float(i + 1));
    Male([&](TMyGraphics& g) { FLinien.PaintLines(g); });
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        // Probes near the top and bottom ends and halfway between two lines, so each line must run
        // the full height and nothing may lie between the lines.
        EXPECT_TRUE(Gemalt(int(Rand) + 100 * i, int(Rand) + 5));
        EXPECT_TRUE(Gemalt(int(Rand) + 100 * i, int(Rand) + 695));
        EXPECT_FALSE(Gemalt(int(Rand) + 100 * i - 50, int(Rand) + 350));
    }
    // The seventh line would lie on the cell's edge: not drawn, not marked.
    EXPECT_FALSE(GemaltIn(int(Rand) + 699, int(Rand) + 300, int(Rand) + 702, int(Rand) + 400));
    // After the markers are painted, the surplus seventh line still has an empty Dreieck1, and
    // FindLine finds nothing just above the cell edge where its marker would be.
    Male([&](TMyGraphics& g) { FLinien.PaintHDreiecke(g, nullptr, true); });
    EXPECT_EQ(FLinien.VLinie(6).Dreieck1(), TRect());
    EXPECT_EQ(FLinien.FindLine(TPoint{int(Rand) + 700, int(Rand) - 5}), nullptr);
}

TEST_F(TagGitterTest, ALineRunsBetweenTheGridLinesItNames)
{
    TTagGitterLinie& linie = FLinien.VLinie(2);
    linie.LineStyle().SetUsed(true);
    // Start index 2 and end index 4 limit the line so that it is drawn at y=300 but not at 150 or
    // 450.
    linie.SetStartIdx(2);
    linie.SetEndeIdx(4);
    TTagGitterLinie& quer = FLinien.HLinie(5);
    quer.LineStyle().SetUsed(true);
    quer.SetStartIdx(9);  // beyond the six vertical lines: not drawn
    TTagGitterLinie& kurz = FLinien.HLinie(0);
    kurz.LineStyle().SetUsed(true);
    kurz.SetEndeIdx(0);  // names no line: to the far edge
    FLinien.CalcLinePos(TGPRectF(0, 0, 700, 700), 7, 7, 0, 0);
    Male([&](TMyGraphics& g) { FLinien.PaintLines(g); });
    EXPECT_TRUE(Gemalt(300, 300));
    EXPECT_FALSE(Gemalt(300, 150));
    EXPECT_FALSE(Gemalt(300, 450));
    EXPECT_FALSE(Gemalt(350, 600));
    EXPECT_TRUE(Gemalt(650, 100));
    EXPECT_EQ(linie.GetName(), QStringLiteral("Vertikale Linie 3:"));
    EXPECT_EQ(quer.GetName(), QStringLiteral("Horizontale Linie 6:"));
}

TEST_F(TagGitterTest, ANormWidthKeepsDistancesAndDropsLinesBeyondTheCell)
{
    for (int i = 0; i < 6; ++i)
        FLinien.VLinie(i).LineStyle().SetUsed(true);
    FLinien.CalcLinePos(TGPRectF(0, 0, 350, 700), 7, 7, 700, 0);
    EXPECT_TRUE(FLinien.VLinie(2).Zeige());
    EXPECT_FALSE(FLinien.VLinie(3).Zeige());
    Male([&](TMyGraphics& g) { FLinien.PaintLines(g); });
    EXPECT_TRUE(Gemalt(300, 350));
    EXPECT_FALSE(GemaltIn(398, 340, 402, 360));
    // Counts beyond 35 units are kept to the 34 lines.
    FLinien.CalcLinePos(TGPRectF(0, 0, 700, 700), 99, 0, 0, 0);
    // 99 units would give 98 lines, but the count is held at 34; zero units give zero horizontal
    // lines.
    EXPECT_EQ(FLinien.VLinien(), 34);
    EXPECT_EQ(FLinien.HLinien(), 0);
}

TEST_F(TagGitterTest, MarkersNumbersAndFindingALine)
{
    // No line is switched on in this test: markers and FindLine work from the positions alone.
    FLinien.CalcLinePos(TGPRectF(Rand, Rand, 700, 700), 7, 7, 0, 0);
    Male([&](TMyGraphics& g) {
        FLinien.PaintHDreiecke(g, &FLinien.VLinie(1), true);
        FLinien.PaintVDreiecke(g, nullptr, true);
    });
    // The active marker above line 2 is filled red, the others outlined.
    ARGB c = 0;
    // Eight pixels above the cell lies inside the marker above x = Rand+200.
    FBitmap.GetPixel(int(Rand) + 200, int(Rand) - 8, c);
    EXPECT_EQ(c, 0xFFFF0000u);
    FBitmap.GetPixel(int(Rand) + 300, int(Rand) - 8, c);
    EXPECT_NE(c, 0xFFFF0000u);
    EXPECT_TRUE(GemaltIn(int(Rand) + 295, int(Rand) - 10, int(Rand) + 305, int(Rand) - 10));

    // Vertical lines are found through their markers above and below the cell, and horizontal
    // lines through those to the left and right; for example, y = Rand+705 lies below the 700-unit
    // cell.
    EXPECT_EQ(FLinien.FindLine(TPoint{int(Rand) + 200, int(Rand) - 5}), &FLinien.VLinie(1));
    EXPECT_EQ(FLinien.FindLine(TPoint{int(Rand) + 300, int(Rand) + 705}), &FLinien.VLinie(2));
    EXPECT_EQ(FLinien.FindLine(TPoint{int(Rand) - 5, int(Rand) + 400}), &FLinien.HLinie(3));
    EXPECT_EQ(FLinien.FindLine(TPoint{int(Rand) + 705, int(Rand) + 100}), &FLinien.HLinie(0));
    EXPECT_EQ(FLinien.FindLine(TPoint{int(Rand) + 300, int(Rand) + 300}), nullptr);
    EXPECT_EQ(FLinien.FindLine(TPoint{int(Rand) + 250, int(Rand) - 5}), nullptr);
}

TEST_F(TagGitterTest, WithTwentyLinesOnlyEveryOtherIsNumbered)
{
    // A width of 630 over 21 units gives 30 per unit, so the 20 vertical lines lie at Rand +
    // 30*(i+1).
    FLinien.CalcLinePos(TGPRectF(Rand, Rand, 21 * 30, 700), 21, 7, 0, 0);
    Male([&](TMyGraphics& g) { FLinien.PaintHDreiecke(g, nullptr, true); });
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        const int x = int(Rand) + 30 * (i + 1);
        // With this many lines, the number band from Rand-20 to Rand-12 has ink only above even
        // indices, while the marker band just above the cell is drawn for every line.
        EXPECT_EQ(GemaltIn(x - 4, int(Rand) - 20, x + 4, int(Rand) - 12), i % 2 == 0);
        EXPECT_TRUE(GemaltIn(x - 4, int(Rand) - 10, x + 4, int(Rand) - 1));
    }
}

TEST_F(TagGitterTest, RecordsAndWeekColumnLines)
{
    // A shown flag, a start index and a colour are set away from their start values, so the round
    // trip carries more than defaults.
    FLinien.SetAnzeigen(true);
    FLinien.VLinie(3).SetStartIdx(2);
    FLinien.HLinie(33).LineStyle().SetColor(0xFF102030);
    const QByteArray bytes = Written([&](TWriter& w) { FLinien.Write(w); });
    TTagGitterLinien gelesen;
    // Read must consume exactly the bytes Write produced, and writing the read copy must give the
    // same bytes again.
    EXPECT_EQ(ReadFrom(bytes, [&](TReader& r) { gelesen.Read(r); }), bytes.size());
    EXPECT_EQ(Written([&](TWriter& w) { gelesen.Write(w); }), bytes);
    // The records come horizontal first, then vertical, line by line.
    const QByteArray linie = Written([&](TWriter& w) { FLinien.HLinie(0).Write(w); });
    // 68 = 34 horizontal plus 34 vertical line records, each the size of HLinie(0)'s, with one
    // byte ahead of them.
    EXPECT_EQ(bytes.size(), 1 + 68 * linie.size());
    // A line record is its line style followed by two indices; the second is set to 36 or -1 here,
    // and Read must throw for both.
    for (const int32_t index : {36, -1}) {
        const QByteArray kaputt = Written([&](TWriter& w) {
            FLinien.HLinie(0).LineStyle().Write(w);
            w.WriteInteger(0);
            w.WriteInteger(index);
        });
        TTagGitterLinie l(0, false);
        EXPECT_THROW(ReadFrom(kaputt, [&](TReader& r) { l.Read(r); }), EReadError);
    }
    // Reset keeps the start index 2 that was read and sets the end index to 35.
    gelesen.VLinie(3).Reset();
    EXPECT_EQ(gelesen.VLinie(3).StartIdx(), 2);
    EXPECT_EQ(gelesen.VLinie(3).EndeIdx(), 35);

    TWKVertLinien woche;
    woche.VLinie(0).LineStyle().SetUsed(true);
    woche.VLinie(0).SetInDatZeileOben(true);
    woche.VLinie(1).LineStyle().SetUsed(true);
    // A width of 300 over 3 units puts the column lines at x=100 and x=200.
    woche.CalcLinePos(TGPRectF(0, 0, 300, 700), 3);
    Male([&](TMyGraphics& g) { woche.PaintLines(g, 100, 600); });
    EXPECT_TRUE(Gemalt(100, 50));
    EXPECT_FALSE(Gemalt(200, 50));
    EXPECT_TRUE(Gemalt(200, 300));
    EXPECT_FALSE(Gemalt(100, 650));
    EXPECT_EQ(woche.VLinie(0).StartIdx(), 1);
    const QByteArray wk = Written([&](TWriter& w) { woche.Write(w); });
    TWKVertLinien wkGelesen;
    // The week lines read back completely; the upper-row flag survives and the lower-row flag
    // stays off.
    EXPECT_EQ(ReadFrom(wk, [&](TReader& r) { wkGelesen.Read(r); }), wk.size());
    EXPECT_TRUE(wkGelesen.VLinie(0).InDatZeileOben());
    EXPECT_FALSE(wkGelesen.VLinie(0).InDatZeileUnten());
}

}  // namespace
