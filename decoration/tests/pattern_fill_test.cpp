/*
 * Tests TPatternFill, the colour list and fill settings behind multi-colour fills. It covers the
 * stream record at layout versions 28 and 29, rejection of damaged records, defaults and copies,
 * the order in which colours and brushes are handed out, list edits, the yes-no questions,
 * painting by fill kind and the preview strip. CurrentColor and CurrentBrush both advance one
 * shared colour index, and a separate line index serves line-by-line mode, so many tests call them
 * a fixed number of times before checking. The helpers build a three-colour fill and read back its
 * list and its brushes' colours.
 */
#include "decoration/pattern_fill.h"

#include "render_probe.h"
#include "stream_fixture.h"

#include "drawing/gp_rects.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/vcl/exceptions.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

constexpr ARGB Red = 0xFFFF0000;
constexpr ARGB Green = 0xFF00FF00;
constexpr ARGB Blue = 0xFF0000FF;

// A multi-colour fill with random colours, the default gradient, texture
// and hatch, and the colours 0xFFBA55D3 and 0x7F000000; middle brightness
// with grey: the record of layout version 29 and later.
QByteArray MultiColourRecord()
{
    return Bytes({2, 4,                                               // pftMultiColor
                  0x13, 0xFF, 0, 0, 0xFF, 0, 0, 0, 0,                 // colour 1 0xFF0000FF
                  0x13, 0xFF, 0xFF, 0, 0xFF, 0, 0, 0, 0,              // colour 2 0xFF00FFFF
                  2, 2,                                               // bfVert
                  2, 0, 2, 0,                                         // the empty texture
                  2, 3,                                               // backward diagonal
                  0x13, 0, 0xBF, 0xBF, 0xFF, 0, 0, 0, 0,              // 0xFFBFBF00
                  0x13, 0x8C, 0xE6, 0xF0, 0xFF, 0, 0, 0, 0,           // 0xFFF0E68C
                  2, 2,                                               // two colours
                  0x13, 0xD3, 0x55, 0xBA, 0xFF, 0, 0, 0, 0,           // 0xFFBA55D3
                  4, 0, 0, 0, 0x7F,                                   // 0x7F000000
                  9, 8, 8,                                            // random, not line by line, no tilt
                  2, 3, 9});                                          // rcrMiddle, grey allowed
}

// The list keeps insertion order A, B, C, and the colour index starts at 0.
TPatternFill ThreeColours(ARGB A, ARGB B, ARGB C)
{
    TPatternFill Fill(A);
    Fill.AddColor(B);
    Fill.AddColor(C);
    return Fill;
}

std::vector<ARGB> Colours(const TPatternFill& Fill)
{
    return {Fill.FillColors().begin(), Fill.FillColors().end()};
}

// The colour the brush handed out paints.
ARGB BrushColour(const TGPBrush* Brush)
{
    // Casts without a check, so it is used only on brushes handed out for plain colour lists.
    return static_cast<const TGPSolidBrush*>(Brush)->GetColor();
}

TEST(PatternFill, RecordBytesAndVersions)
{
    // These settings match MultiColourRecord field for field; comparing hex text makes a mismatch
    // show the differing bytes.
    TPatternFill Fill(0xFFBA55D3);
    Fill.AddColor(0x7F000000);
    Fill.SetRandomColors(true);
    Fill.SetColorRange(rcrMiddle);
    Fill.SetGrayAllowed(true);
    const QByteArray Record = MultiColourRecord();
    EXPECT_EQ(Written([&](TWriter& W) { Fill.Write(W); }).toHex(' '), Record.toHex(' '));

    std::unique_ptr<TPatternFill> Read;
    // Read at layout version 29, every byte of the record is consumed.
    EXPECT_EQ(ReadFrom(Record, [&](TReader& R) { Read = std::make_unique<TPatternFill>(R); }, 29), Record.size());
    EXPECT_EQ(Read->FillType(), pftMultiColor);
    EXPECT_EQ(Colours(*Read), (std::vector<ARGB>{0xFFBA55D3, 0x7F000000}));
    EXPECT_TRUE(Read->RandomColors());
    EXPECT_EQ(Read->ColorRange(), rcrMiddle);
    EXPECT_TRUE(Read->GrayAllowed());
    EXPECT_EQ(Written([&](TWriter& W) { Read->Write(W); }), Record);

    // Up to version 28 the record ends after the tilt flag.
    const QByteArray Old = Record.left(Record.size() - 3);
    // Without the last three bytes, version 28 still reads through to the end. The range and grey
    // flag then fall back to rcrAll and false.
    EXPECT_EQ(ReadFrom(Old, [&](TReader& R) { Read = std::make_unique<TPatternFill>(R); }, 28), Old.size());
    EXPECT_EQ(Read->ColorRange(), rcrAll);
    EXPECT_FALSE(Read->GrayAllowed());
    EXPECT_EQ(Colours(*Read), (std::vector<ARGB>{0xFFBA55D3, 0x7F000000}));
}

TEST(PatternFill, DamagedRecordsAreReadErrors)
{
    const QByteArray Record = MultiColourRecord();
    // Adds up the byte lengths of the fields that precede the colour count, as listed in the
    // record comments; the ASSERT checks that the offset really lands on the count 2.
    const int CountAt = 2 + 9 + 9 + 2 + 4 + 2 + 9 + 9 + 1;
    ASSERT_EQ(Record[CountAt], 2);
    struct Case {
        const char* What;
        qsizetype At;
        char Value;
    } Cases[] = {
        {"colour count past the end", CountAt, 100},
        {"negative colour count", CountAt, char(0xFF)},
        {"fill kind 6", 1, 6},
        {"colour range 6", Record.size() - 2, 6},
    };
    // Each case changes one byte of a fresh copy; reaching ADD_FAILURE means the read did not
    // throw.
    for (const Case& C : Cases) {
        QByteArray Damaged = Record;
        Damaged[C.At] = C.Value;
        try {
            ReadFrom(Damaged, [](TReader& R) { TPatternFill Fill(R); }, 29);
            ADD_FAILURE() << C.What;
        } catch (const EReadError& E) {
            EXPECT_EQ(E.Message(), QStringLiteral("Stream-Lesefehler")) << C.What;
        }
    }
}

TEST(PatternFill, DefaultsAndCopies)
{
    TPatternFill Fill;
    EXPECT_EQ(Fill.FillType(), pftBlending);
    EXPECT_EQ(Colours(Fill), (std::vector<ARGB>{0xFFBA55D3, 0xFFFFE4E1}));
    // Indices outside the list give 0x00FFFFFF, a colour with alpha 0, rather than an error.
    EXPECT_EQ(Fill.GetFillColors(-1), 0x00FFFFFFu);
    EXPECT_EQ(Fill.GetFillColors(2), 0x00FFFFFFu);

    TPatternFill Source = ThreeColours(Red, Green, Blue);
    // Moves the source on in every way (line mode, one colour taken, next line). The copy then
    // shows that it keeps the list and flag but starts both indices at 0.
    Source.SetLineByLine(true);
    Source.CurrentColor();
    Source.NextLineIdx(1);
    const TPatternFill Copy(Source);
    EXPECT_EQ(Colours(Copy), Colours(Source));
    EXPECT_TRUE(Copy.LineByLine());
    EXPECT_EQ(Copy.ColorIdx(), 0);
    EXPECT_EQ(Copy.LineIdx(), 0);

    // The copy's brushes are its own and follow its list.
    TPatternFill Changed(Source);
    Changed.SetFillColors(0, Blue);
    Changed.SetFillColors(5, Red);
    // The copy's brush at index 0 follows its edited colour while the source's colour stays Red;
    // index 5 lies outside the three-colour list.
    EXPECT_EQ(BrushColour(Changed.CurrentBrush()), Blue);
    EXPECT_EQ(Source.GetFillColors(0), Red);
}

TEST(PatternFill, Sequencing)
{
    using TStep = std::function<void(TPatternFill&)>;
    // Each case starts from a fresh Red, Green, Blue list, runs Before, then takes as many colours
    // as Expected holds.
    struct Case {
        const char* What;
        bool LineByLine;
        TStep Before;
        std::vector<ARGB> Expected;
    } Cases[] = {
        {"in turn", false, nullptr, {Red, Green, Blue, Red, Green}},
        {"line by line", true, nullptr, {Red, Red, Red, Red, Red}},
        {"next line", true, [](TPatternFill& F) { F.NextLineIdx(1); }, {Green, Green}},
        {"back from the first line", true, [](TPatternFill& F) { F.NextLineIdx(-1); }, {Blue}},
        {"on from the last line", true, [](TPatternFill& F) { F.NextLineIdx(-1); F.NextLineIdx(1); }, {Red}},
        {"same line", false, [](TPatternFill& F) { F.NextLineIdx(1); F.CurrentColor(); F.SameLineIdx(); }, {Green}},
        {"reset past the end", false, [](TPatternFill& F) { F.ResetColorIdx(7); }, {Blue, Red}},
        {"reset below 0", false, [](TPatternFill& F) { F.CurrentColor(); F.ResetColorIdx(-3); }, {Red}},
        {"reset lines", true, [](TPatternFill& F) { F.NextLineIdx(1); F.ResetLineIdx(); }, {Red}},
        {"delete resets", true,
         [](TPatternFill& F) {
             F.NextLineIdx(1);
             F.DeleteColor(2);
         },
         {Red}},
    };
    // Going by the expected values, ResetColorIdx clamps 7 to the last index 2 (Blue, then Red on
    // wrapping) and -3 to 0. NextLineIdx wraps -1 round to Blue and back again.
    for (const Case& C : Cases) {
        TPatternFill Fill = ThreeColours(Red, Green, Blue);
        Fill.SetLineByLine(C.LineByLine);
        if (C.Before)
            C.Before(Fill);
        std::vector<ARGB> Got;
        for (size_t i = 0; i < C.Expected.size(); ++i)
            Got.push_back(Fill.CurrentColor());
        EXPECT_EQ(Got, C.Expected) << C.What;
    }

    // Brushes follow the same sequence.
    TPatternFill Fill = ThreeColours(Red, Green, Blue);
    Fill.CurrentColor();
    // The first CurrentColor took Red. The brush call therefore takes the next colour, Green, from
    // the same index and moves it on to Blue.
    EXPECT_EQ(BrushColour(Fill.CurrentBrush()), Green);
    EXPECT_EQ(Fill.CurrentColor(), Blue);

    // Random colours come from the list and leave the index alone.
    Fill.ResetColorIdx(1);
    // Random mode draws from the list and leaves the index at 1, where ResetColorIdx put it.
    Fill.SetRandomColors(true);
    for (int i = 0; i < 20; ++i) {
        const ARGB C = Fill.CurrentColor();
        EXPECT_TRUE(C == Red || C == Green || C == Blue);
    }
    EXPECT_EQ(Fill.ColorIdx(), 1);

    // An empty list hands out nothing and wraps to nothing.
    TPatternFill Empty(Red);
    Empty.DeleteColor(0);
    EXPECT_EQ(Empty.CurrentColor(), 0x00FFFFFFu);
    EXPECT_EQ(Empty.CurrentBrush(), nullptr);
    // On an empty list, moving the line back and resetting past the end both leave the indices at
    // 0 instead of wrapping or clamping to -1.
    Empty.NextLineIdx(-1);
    Empty.ResetColorIdx(4);
    EXPECT_EQ(Empty.LineIdx(), 0);
    EXPECT_EQ(Empty.ColorIdx(), 0);
}

TEST(PatternFill, ListOperations)
{
    // Distinct low bytes make any wrong order show in the comparison.
    constexpr ARGB A = 0xFF000001, B = 0xFF000002, C = 0xFF000003, X = 0xFF0000AA;
    struct Case {
        const char* What;
        std::vector<ARGB> Start;
        std::function<void(TPatternFill&)> Change;
        std::vector<ARGB> Expected;
    } Cases[] = {
        {"move 0 to 2", {A, B, C}, [](TPatternFill& F) { F.MoveColor(0, 2); }, {B, C, A}},
        {"move 2 to 0", {A, B, C}, [](TPatternFill& F) { F.MoveColor(2, 0); }, {C, A, B}},
        {"move outside", {A, B, C}, [](TPatternFill& F) { F.MoveColor(0, 3); F.MoveColor(-1, 1); }, {A, B, C}},
        {"insert at 1", {A, B}, [&](TPatternFill& F) { F.InsertColor(1, X); }, {A, X, B}},
        {"insert at the end", {A, B}, [&](TPatternFill& F) { F.InsertColor(2, X); }, {A, B, X}},
        {"insert outside", {A, B}, [&](TPatternFill& F) { F.InsertColor(3, X); F.InsertColor(-1, X); }, {A, B}},
        {"delete 2", {A, B, C}, [](TPatternFill& F) { F.DeleteColor(2); }, {A, B}},
        {"delete outside", {A, B, C}, [](TPatternFill& F) { F.DeleteColor(3); F.DeleteColor(-1); }, {A, B, C}},
    };
    for (const Case& K : Cases) {
        TPatternFill Fill(K.Start.front());
        for (size_t i = 1; i < K.Start.size(); ++i)
            Fill.AddColor(K.Start[i]);
        // Out-of-range move, insert and delete indices leave the list untouched, while inserting
        // at 2, the count, appends.
        K.Change(Fill);
        EXPECT_EQ(Colours(Fill), K.Expected) << K.What;
        // One brush per colour, in the list's order.
        for (const ARGB Expected : K.Expected)
            EXPECT_EQ(BrushColour(Fill.CurrentBrush()), Expected) << K.What;
    }
}

TEST(PatternFill, Questions)
{
    TPatternFill Fill;
    EXPECT_TRUE(Fill.IsSolidFill());
    // A translucent second blend colour makes the default blending fill not solid. Hatching counts
    // as solid again, and pftNone does not.
    Fill.BlendInfo().SetColor2(0x80FFFFFF);
    EXPECT_FALSE(Fill.IsSolidFill());
    EXPECT_FALSE(Fill.CanTilt());
    EXPECT_EQ(Fill.Repeats(), 1);
    Fill.SetFillType(pftHatched);
    EXPECT_TRUE(Fill.CanTilt());
    EXPECT_TRUE(Fill.IsSolidFill());
    Fill.SetFillType(pftNone);
    EXPECT_FALSE(Fill.IsSolidFill());
    Fill.SetFillType(pftMultiColor);
    EXPECT_EQ(Fill.Repeats(), 2);
    EXPECT_FALSE(Fill.HasRandom());
    Fill.SetRandomColors(true);
    EXPECT_TRUE(Fill.HasRandom());
}

TEST(PatternFill, FillByKind)
{
    TPatternFill Fill = ThreeColours(Red, Green, Blue);
    const TGPSolidBrush Given(0xFF123456);
    auto B = Render(30, 10, [&](TMyGraphics& G) {
        // Takes Red and moves the index to 1. The given-brush call in between leaves the index
        // alone, so the path fill at x 20 takes Green and the index ends at 2.
        Fill.Fill(G, MakeRectF(0, 0, 10, 10), false, nullptr);
        // A given brush paints and does not move the index on.
        Fill.Fill(G, MakeRectF(10, 0, 10, 10), false, &Given);
        TGPGraphicsPath Path;
        Path.AddRectangle(MakeRectF(0, 0, 10, 10));
        Fill.Fill(G, Path, TGPPointF{20, 0}, false, nullptr);
    });
    EXPECT_EQ(PixelAt(*B, 5, 5), Red);
    EXPECT_EQ(PixelAt(*B, 15, 5), 0xFF123456u);
    EXPECT_EQ(PixelAt(*B, 25, 5), Green);
    EXPECT_EQ(Fill.ColorIdx(), 2);

    // No colours, no kind: nothing painted.
    TPatternFill Empty(Red);
    Empty.DeleteColor(0);
    TPatternFill None;
    None.SetFillType(pftNone);
    EXPECT_TRUE(AllTransparent(*Render(10, 10, [&](TMyGraphics& G) {
        Empty.Fill(G, MakeRectF(0, 0, 10, 10), false, nullptr);
        None.Fill(G, MakeRectF(0, 0, 10, 10), false, nullptr);
    })));

    // A gradient spans the path's bounds; random colours are opaque.
    TPatternFill Blend(bfHorz, Red, Blue);
    TPatternFill Random;
    Random.SetFillType(pftRandomColors);
    B = Render(200, 20, [&](TMyGraphics& G) {
        TGPGraphicsPath Path;
        Path.AddRectangle(MakeRectF(100, 0, 100, 10));
        // The gradient runs across the path's bounds, x 100..200, so its ends sit near Red at x
        // 101 and Blue at x 198; the tolerance of 8 allows for blending near the ends.
        Blend.Fill(G, Path, false, nullptr);
        Random.Fill(G, MakeRectF(0, 10, 10, 10), false, nullptr);
    });
    EXPECT_COLOUR(PixelAt(*B, 101, 5), Red, 8);
    EXPECT_COLOUR(PixelAt(*B, 198, 5), Blue, 8);
    EXPECT_EQ(AlphaAt(*B, 5, 15), 255);
}

TEST(PatternFill, PreviewBands)
{
    TPatternFill Fill(0xFF000001);
    // Colour i has low byte i, so a probe's colour names the band it hit.
    for (int i = 2; i <= 40; ++i)
        Fill.AddColor(0xFF000000 | ARGB(i));
    // The image starts fully transparent, and the painter's scope closes before pixels are read,
    // so painting has ended.
    QImage Image(200, 20, QImage::Format_ARGB32);
    Image.fill(0);
    {
        QPainter Painter(&Image);
        Fill.DrawInfoBox(Painter, TRect(0, 0, 200, 20));
    }
    struct Probe {
        int X;
        QRgb Colour;
    } Probes[] = {{5, 0xFF000001}, {15, 0xFF000002}, {195, 0xFF000014}};
    // Bands 10 pixels wide fit 20 of the 40 colours into 200 pixels, so x 195 falls in band 19,
    // colour 20, which is 0x14.
    for (const Probe& P : Probes)
        EXPECT_EQ(Image.pixel(P.X, 10), P.Colour) << P.X;

    EXPECT_EQ(RandomColorRangeName(rcrMiddle), QStringLiteral("Mittelhelle Farben"));
}

}  // namespace
