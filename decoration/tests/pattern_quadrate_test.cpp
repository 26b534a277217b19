/*
 * Checks the square-block pattern, painted into a 1000 by 500 bitmap: how the block is aligned,
 * how the squares are coloured and turned, how the rows and columns are resized, and how the
 * stored squares travel through the stream record. ForEachSquare visits the stored rows by index
 * and, within each row, its squares, fetching each with GetQuadrat(column, row). Several tests fix
 * the random seed, so squares coloured or turned at random repeat between runs. The record test
 * registers the pattern kinds before loading and removes them at the end.
 */
#include "decoration/pattern_kinds.h"
#include "decoration/pattern_quadrate.h"

#include "render_probe.h"
#include "stream_fixture.h"

#include "drawing/my_graphics.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/random.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr ARGB Orchid = 0xFFBA55D3;

std::unique_ptr<TGPBitmap> Painted(TPatternQuadrate& Quadrate)
{
    // Paints the whole 1000 by 500 target.
    return Render(1000, 500, [&](TMyGraphics& G) { Quadrate.Draw(G, {0, 0, 1000, 500}); });
}

// Every stored square.
template <class F>
void ForEachSquare(const TPatternQuadrate& Quadrate, F Visit)
{
    // Visits each row's own count rather than a fixed width, so rows of differing length, such as
    // those read from a record, are covered.
    for (int i = 0; i < Quadrate.RowCount(); ++i)
        for (int j = 0; j < Quadrate.Reihe(i)->Count(); ++j)
            Visit(*Quadrate.GetQuadrat(j, i));
}

TEST(PatternQuadrate, BlockAndAlignment)
{
    TPatternQuadrate Quadrate;
    EXPECT_FALSE(Quadrate.CanPatternFill());
    EXPECT_EQ(Quadrate.RowCount(), 10);
    // Ten squares of 30 plus nine gaps of 10 make 390. Centred, the block starts at (1000 - 390) /
    // 2 = 305 horizontally and at (500 - 390) / 2 = 55 vertically, so y 70 is inside the first row
    // and y 50 is above it.
    EXPECT_EQ(Quadrate.BlockWidth(), 390);
    // Centred: the first square spans 305..335, the second 345..375.
    auto B = Painted(Quadrate);
    EXPECT_EQ(PixelAt(*B, 320, 70), Orchid);
    EXPECT_EQ(AlphaAt(*B, 340, 70), 0);
    EXPECT_EQ(PixelAt(*B, 360, 70), Orchid);
    EXPECT_EQ(AlphaAt(*B, 320, 50), 0);

    Quadrate.SetHAlign(raFar);
    B = Painted(Quadrate);
    EXPECT_EQ(PixelAt(*B, 975, 70), Orchid);
    EXPECT_EQ(AlphaAt(*B, 985, 70), 0);
    Quadrate.SetHAlign(raNear);
    Quadrate.SetVAlign(raNear);
    B = Painted(Quadrate);
    EXPECT_EQ(PixelAt(*B, 25, 25), Orchid);
    EXPECT_EQ(AlphaAt(*B, 15, 25), 0);
    EXPECT_EQ(AlphaAt(*B, 25, 15), 0);
}

TEST(PatternQuadrate, ColouringModes)
{
    SetRandSeed(99);
    TPatternQuadrate Quadrate;
    Quadrate.SetFarbe2(0xFF0000FF);
    Quadrate.SetFarbVerlauf(bfColor1);
    Quadrate.SetFarben(pqfVerlaufF);
    // With a uniform blend, every square keeps Orchid as colour 1 and records bfColor1 as its
    // blend.
    ForEachSquare(Quadrate, [](const TPatternQuadratInfo& Q) {
        EXPECT_EQ(Q.Color1(), Orchid);
        EXPECT_EQ(Q.Verlauf(), bfColor1);
    });

    // Along a blend over the whole block each square takes its centre's
    // colour: the first column nearer colour 1, the last nearer colour 2.
    Quadrate.SetFarbVerlauf(bfVert);
    // Reads the blue channel, which rises from Orchid towards colour 2's full blue. The larger of
    // the last column and the last row is taken, so the test does not depend on which axis bfVert
    // runs along.
    const auto Blue = [](ARGB C) { return int(C & 0xFF); };
    const int First = Blue(Quadrate.GetQuadrat(0, 0)->Color1());
    const int Last = Blue(Quadrate.GetQuadrat(9, 0)->Color1());
    const int LastRow = Blue(Quadrate.GetQuadrat(0, 9)->Color1());
    EXPECT_GT(std::max(Last, LastRow), First);

    Quadrate.SetFarben(pqfVerlaufQ);
    // With one blend per square, each square gets colour 2 and the block's blend, here bfVert.
    ForEachSquare(Quadrate, [](const TPatternQuadratInfo& Q) {
        EXPECT_EQ(Q.Color2(), 0xFF0000FFu);
        EXPECT_EQ(Q.Verlauf(), bfVert);
    });

    Quadrate.SetFarben(pqfAuswahl);
    // In the list mode every colour 1 must come from the colour list.
    ForEachSquare(Quadrate, [&](const TPatternQuadratInfo& Q) {
        EXPECT_NE(std::find(Quadrate.FarbenListe().begin(), Quadrate.FarbenListe().end(), Q.Color1()),
                  Quadrate.FarbenListe().end());
    });
    // An empty list keeps the colours.
    const ARGB Kept = Quadrate.GetQuadrat(3, 3)->Color1();
    Quadrate.FarbenAnzahl(0);
    EXPECT_EQ(Quadrate.GetQuadrat(3, 3)->Color1(), Kept);
}

TEST(PatternQuadrate, ResizingAndTurning)
{
    SetRandSeed(7);
    TPatternQuadrate Quadrate;
    Quadrate.SetSpalten(12);
    ASSERT_EQ(Quadrate.RowCount(), 10);
    for (int i = 0; i < 10; ++i)
        ASSERT_EQ(Quadrate.Reihe(i)->Count(), 12);
    // Squares appended when the column count grows are coloured like the rest, here Orchid in the
    // single-colour mode.
    EXPECT_EQ(Quadrate.GetQuadrat(11, 9)->Color1(), Orchid);  // recoloured after appending
    Quadrate.SetReihen(3);
    EXPECT_EQ(Quadrate.RowCount(), 3);
    Quadrate.SetSpalten(4);
    EXPECT_EQ(Quadrate.Reihe(2)->Count(), 4);

    Quadrate.SetDrehung(45);
    ForEachSquare(Quadrate, [](const TPatternQuadratInfo& Q) { EXPECT_EQ(Q.Drehung(), 45); });
    Quadrate.SetDrehZufall(true);
    bool Differ = false;
    // Random turns fall in [0, 45). Not all of them may equal the first square's turn, which shows
    // they are drawn per square.
    ForEachSquare(Quadrate, [&](const TPatternQuadratInfo& Q) {
        EXPECT_GE(Q.Drehung(), 0);
        EXPECT_LT(Q.Drehung(), 45);
        Differ |= Q.Drehung() != Quadrate.GetQuadrat(0, 0)->Drehung();
    });
    EXPECT_TRUE(Differ);
    // A blend turns from none on colour 1's side to the full angle.
    Quadrate.SetDrehZufall(false);
    Quadrate.SetDrehVerlauf(bfVert);
    const float First = Quadrate.GetQuadrat(0, 0)->Drehung();
    const float Last = std::max(Quadrate.GetQuadrat(3, 0)->Drehung(), Quadrate.GetQuadrat(0, 2)->Drehung());
    // Under the blend, the square on colour 1's side is not turned, the far square takes the full
    // 45, and the inverse flag swaps the ends.
    EXPECT_EQ(First, 0);
    EXPECT_EQ(Last, 45);
    Quadrate.SetDrehInverse(true);
    EXPECT_EQ(Quadrate.GetQuadrat(0, 0)->Drehung(), 45);
    Quadrate.SetDrehung(0);
    ForEachSquare(Quadrate, [](const TPatternQuadratInfo& Q) { EXPECT_EQ(Q.Drehung(), 0); });

    // Blocks beyond the blend bitmap's size are sampled at scaled points.
    Quadrate.SetGroesse(500);
    Quadrate.SetReihen(100);
    Quadrate.SetSpalten(100);
    Quadrate.SetDrehVerlauf(bfVert);
    Quadrate.SetDrehInverse(false);
    Quadrate.SetDrehung(90);
    // With 100 by 100 squares of 500, the sampled blend must still reach 0 at the first square and
    // the full 90 at the far end.
    EXPECT_EQ(Quadrate.GetQuadrat(0, 0)->Drehung(), 0);
    EXPECT_EQ(std::max(Quadrate.GetQuadrat(99, 0)->Drehung(), Quadrate.GetQuadrat(0, 99)->Drehung()), 90);
}

TEST(PatternQuadrate, TurnedSquarePaintsTurned)
{
    TPatternQuadrate Quadrate;
    Quadrate.SetReihen(1);
    Quadrate.SetSpalten(1);
    Quadrate.SetGroesse(100);
    Quadrate.SetDrehung(45);
    // Centred at (500, 250): the corner of the upright square is left out,
    // the tip of the turned one reaches 70 out.
    const auto B = Painted(Quadrate);
    // An upright square of 100 centred at (500, 250) would cover 450 to 550 and 200 to 300, so
    // (455, 205) lies in its corner, which the turned square leaves empty. Turned by 45 degrees,
    // the tip lies half a diagonal out, 50√2 ≈ 70.7, so x 565 is still painted.
    EXPECT_EQ(AlphaAt(*B, 455, 205), 0);
    EXPECT_EQ(PixelAt(*B, 565, 250), Orchid);
}

TEST(PatternQuadrate, RecordKeepsStoredSquares)
{
    InitPatternKinds();
    SetRandSeed(3);
    TPatternQuadrate Quadrate;
    Quadrate.SetFarben(pqfZufaellig);
    Quadrate.SetDrehung(30);
    Quadrate.SetDrehZufall(true);
    Quadrate.SetHAlign(raFar);
    const QByteArray Data = Written([&](TWriter& W) { Quadrate.Write(W); });
    TPatternPtr Back;
    ReadFrom(Data, [&](TReader& R) { Back = TPatternBasic::Load(R); });
    const auto* Read = dynamic_cast<const TPatternQuadrate*>(Back.get());
    ASSERT_NE(Read, nullptr);
    EXPECT_EQ(Read->Farben(), pqfZufaellig);
    EXPECT_EQ(Read->HAlign(), raFar);
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 10; ++j) {
            // The loaded pattern must keep each stored square's colour and turn rather than roll
            // them again.
            EXPECT_EQ(Read->GetQuadrat(j, i)->Color1(), Quadrate.GetQuadrat(j, i)->Color1());
            EXPECT_EQ(Read->GetQuadrat(j, i)->Drehung(), Quadrate.GetQuadrat(j, i)->Drehung());
        }
    const TPatternPtr Copy = Read->Clone();
    EXPECT_EQ(dynamic_cast<const TPatternQuadrate*>(Copy.get())->GetQuadrat(5, 5)->Color1(),
              Quadrate.GetQuadrat(5, 5)->Color1());

    // A record of three rows of two squares paints those six only, where
    // the block of ten by ten places them.
    const QByteArray Small = Written([&](TWriter& W) {
        W.WriteInteger(int32_t(ptQuadrate));
        W.WriteBoolean(false);
        W.WriteInteger(3);
        for (int i = 0; i < 3; ++i) {
            W.WriteInteger(2);
            for (int j = 0; j < 2; ++j)
                TPatternQuadratInfo(0xFF00FF00, 0, bfColor1).Write(W);
        }
        W.WriteInteger(10);  // Reihen
        W.WriteInteger(10);  // Spalten
        W.WriteFloat(30);    // Groesse
        W.WriteFloat(10);    // Zwischenraum
        W.WriteFloat(0);     // Drehung
        W.WriteInteger(int32_t(bfColor1));
        W.WriteBoolean(false);
        W.WriteBoolean(false);
        W.WriteInteger(int32_t(pqfEinfarbig));
        W.WriteInteger(int32_t(bfColor1));
        W.WriteInteger(Orchid);
        W.WriteInteger(uint32_t(0x00FFFFFF));
        W.WriteInteger(0);  // no list colours
        W.WriteInteger(int32_t(rcrMiddle));
        W.WriteBoolean(false);
        W.WriteFloat(20);
        W.WriteFloat(20);
        W.WriteInteger(int32_t(raCenter));
        W.WriteInteger(int32_t(raCenter));
    });
    ReadFrom(Small, [&](TReader& R) { Back = TPatternBasic::Load(R); });
    auto* Six = dynamic_cast<TPatternQuadrate*>(Back.get());
    ASSERT_NE(Six, nullptr);
    EXPECT_EQ(Six->Reihen(), 10);
    const auto B = Painted(*Six);
    // The 10 by 10 layout places the columns at 305–335 and 345–375 and the rows at 55–85, 95–125
    // and 135–165. (360, 150) therefore hits row 2, column 1, while a third column at 385 and a
    // fourth row at 175 are not painted.
    EXPECT_EQ(PixelAt(*B, 320, 70), 0xFF00FF00u);
    EXPECT_EQ(PixelAt(*B, 360, 150), 0xFF00FF00u);
    EXPECT_EQ(AlphaAt(*B, 400, 70), 0);
    EXPECT_EQ(AlphaAt(*B, 320, 190), 0);

    // Counts beyond the bytes left and out of the editor's range.
    QByteArray Rows = Data;
    // After the type integer and the boolean, the row count's one-byte integer tag sits at byte 3
    // and its value at byte 4, which is set to 120.
    ASSERT_EQ(Rows[3], char(vaInt8));
    Rows[4] = char(120);
    EXPECT_THROW(ReadFrom(Rows, [](TReader& R) { TPatternBasic::Load(R); }), Exception);
    DonePatternKinds();
}

}  // namespace
