/*
 * Tests TFeldLinie, a line field drawn as a horizontal line, a vertical line or a frame, with an
 * optional background band and a row of marks. The helpers build a field that draws only red
 * marks. They also read back the red runs along one pixel row or column of a render, so mark
 * positions compare as start/end pairs. Further tests check the mark outline builders point by
 * point. The field's record is checked too: a current write read back and rewritten byte for byte,
 * hand-built records in the version 29 and version 9 layouts, and read errors on out-of-range
 * values.
 */
#include "objects/feld_linie.h"

#include "base/layout_version.h"
#include "decoration/tests/render_probe.h"
#include "decoration/tests/stream_fixture.h"
#include "drawing/gp_rects.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/vcl/exceptions.h"

#include <gtest/gtest.h>

namespace {

// Both colours equal and opaque with a bfColor1 fill, so no gradient can change a pixel the tests
// compare.
TColorInfo Solid(TColor Color)
{
    TColorInfo info;
    info.ciColor1 = Color;
    info.ciAlpha1 = 255;
    info.ciColor2 = Color;
    info.ciAlpha2 = 255;
    info.ciFill = bfColor1;
    info.ciUsed = true;
    return info;
}

// Marks only: red, no background.
std::unique_ptr<TFeldLinie> Marks(TLinienType Type, TMusterType Kind, int32_t Laenge, int32_t Abstand)
{
    // The TColor 0x0000FF given below renders as the ARGB pixel 0xFFFF0000 that RedRuns matches.
    auto feld = std::make_unique<TFeldLinie>(nullptr, nullptr, 0.0f, 0.0f);
    feld->SetLinienType(Type);
    feld->SetMuster(true);
    feld->SetHintergrund(false);
    feld->SetMusterType(Kind);
    feld->SetMFuellung(Solid(0x0000FF));
    feld->SetMusterLaenge(Laenge);
    feld->SetMusterAbstand(Abstand);
    return feld;
}

// The runs of red pixels along a row (Horizontal) or a column.
std::vector<std::pair<int, int>> RedRuns(const TGPBitmap& Bitmap, bool Horizontal, int At, int Length)
{
    // Runs are half-open pairs: red pixels 0 to 49 give {0, 50}. The loop goes one past Length,
    // where red is false, so a run that reaches the last pixel is still closed.
    std::vector<std::pair<int, int>> runs;
    int start = -1;
    for (int i = 0; i <= Length; ++i) {
        const bool red = i < Length && (Horizontal ? PixelAt(Bitmap, i, At) : PixelAt(Bitmap, At, i)) == 0xFFFF0000u;
        if (red && start < 0)
            start = i;
        if (!red && start >= 0) {
            runs.emplace_back(start, i);
            start = -1;
        }
    }
    return runs;
}

TEST(FeldLinieTest, NamesAndDefaults)
{
    TFeldLinie feld(nullptr, nullptr, 0, 0);
    EXPECT_EQ(feld.FeldType(), ftLinie);
    EXPECT_TRUE(feld.StatusText().contains(QStringLiteral("zwischen Skalieren und Rotieren")));
    EXPECT_EQ(feld.FeldName(), QStringLiteral("horiz. Linie"));
    feld.SetLinienType(ltVLinie);
    EXPECT_EQ(feld.FeldName(), QStringLiteral("vert. Linie"));
    feld.SetLinienType(ltRahmen);
    EXPECT_EQ(feld.FeldName(), QStringLiteral("Linie: Rahmen"));
    EXPECT_FLOAT_EQ(feld.Dicke(), 50);
    EXPECT_EQ(feld.HFuellung().ciColor1, 0x0000FF);
    EXPECT_EQ(feld.MFuellung().ciColor1, 0x00FFFF);
    EXPECT_EQ(feld.MusterLaenge(), 200);
}

TEST(FeldLinieTest, HorizontalMarksStartAtTheLineEnds)
{
    // Thickness 50, marks 50 long with gaps of 50: a step of 100.
    auto feld = Marks(ltHLinie, mtRechteck, 100, 100);
    // out is the whole area; line is the 50-high band from y 25 to 75.
    const TGPRectF out(0, 0, 370, 100);
    const TGPRectF line(0, 25, 370, 50);
    const auto forward = Render(370, 100, [&](TMyGraphics& g) {
        feld->PaintHorzLine(g, out, line, mtRechteck, false, false);
    });
    // With a step of 100 and marks 50 long, marks start at 0, 100, 200 and 300. A fifth at 400
    // would pass 370, so 20 stay free at the right end.
    EXPECT_EQ(RedRuns(*forward, true, 50, 370),
              (std::vector<std::pair<int, int>>{{0, 50}, {100, 150}, {200, 250}, {300, 350}}));
    // Backward the last mark ends at the line's end; nothing is centred.
    const auto backward = Render(370, 100, [&](TMyGraphics& g) {
        feld->PaintHorzLine(g, out, line, mtRechteck, false, true);
    });
    // Backward the same pattern shifts right by 370 - 350 = 20, so the last run ends at 370.
    EXPECT_EQ(RedRuns(*backward, true, 50, 370),
              (std::vector<std::pair<int, int>>{{20, 70}, {120, 170}, {220, 270}, {320, 370}}));
    // Marks keep within the line's height band.
    EXPECT_EQ(AlphaAt(*forward, 10, 20), 0);
}

TEST(FeldLinieTest, VerticalMarksAreCountedAndCentred)
{
    auto feld = Marks(ltVLinie, mtRechteck, 100, 100);
    feld->SetDicke(50);
    // 370 / 100 rounds to 4 marks, centred: 10 free at each end.
    const auto bitmap = Render(100, 370, [&](TMyGraphics& g) { feld->PaintLinie(g, TGPRectF(0, 0, 100, 370)); });
    // Four marks span 3 * 100 + 50 = 350, so centring leaves (370 - 350) / 2 = 10 at each end.
    EXPECT_EQ(RedRuns(*bitmap, false, 50, 370),
              (std::vector<std::pair<int, int>>{{10, 60}, {110, 160}, {210, 260}, {310, 360}}));
    // Shorter than half a step: no mark.
    const auto shortLine = Render(100, 40, [&](TMyGraphics& g) { feld->PaintLinie(g, TGPRectF(0, 0, 100, 40)); });
    // 40 is below half the step of 100, so the mark count rounds to zero.
    EXPECT_TRUE(AllTransparent(*shortLine));
}

TEST(FeldLinieTest, AStepOfNothingDrawsNoMarks)
{
    for (const TLinienType type : {ltHLinie, ltVLinie, ltRahmen}) {
        // A zero length and a zero gap make a zero step; every line type must then render nothing.
        auto feld = Marks(type, mtOval, 0, 0);
        const auto bitmap = Render(200, 200, [&](TMyGraphics& g) { feld->PaintLinie(g, TGPRectF(0, 0, 200, 200)); });
        EXPECT_TRUE(AllTransparent(*bitmap)) << type;
        // Then a real length with zero mark thickness: these flat marks must leave no pixel
        // either.
        feld->SetMusterDicke(0);
        feld->SetMusterLaenge(200);
        const auto flat = Render(200, 200, [&](TMyGraphics& g) { feld->PaintLinie(g, TGPRectF(0, 0, 200, 200)); });
        EXPECT_TRUE(AllTransparent(*flat)) << type;
    }
}

TEST(FeldLinieTest, BackgroundBandsAndFrames)
{
    // A single-colour horizontal line is a stroke through the middle.
    TFeldLinie feld(nullptr, nullptr, 0, 0);
    feld.SetHFuellung(Solid(0xFF0000));
    feld.SetDicke(20);
    // The default type is the horizontal line. Thickness 20 centred at y 50 covers 40 to 60, so y
    // 45 is inside and y 35 outside. The TColor 0xFF0000 reads back as ARGB 0xFF0000FF.
    const auto line = Render(100, 100, [&](TMyGraphics& g) { feld.PaintLinie(g, TGPRectF(0, 0, 100, 100)); });
    EXPECT_EQ(PixelAt(*line, 50, 45), 0xFF0000FFu);
    EXPECT_EQ(AlphaAt(*line, 50, 35), 0);
    // With mtKeins the marks are a narrower continuous band.
    feld.SetMuster(true);
    feld.SetMusterType(mtKeins);
    feld.SetMusterDicke(50);
    feld.SetMFuellung(Solid(0x0000FF));
    const auto band = Render(100, 100, [&](TMyGraphics& g) { feld.PaintLinie(g, TGPRectF(0, 0, 100, 100)); });
    // The centre shows the red marks; y 42 still shows the blue background, so the marks end
    // inside the 20-wide band.
    EXPECT_EQ(PixelAt(*band, 50, 50), 0xFFFF0000u);
    EXPECT_EQ(PixelAt(*band, 50, 42), 0xFF0000FFu);

    // A translucent single-colour frame is laid over itself.
    TFeldLinie frame(nullptr, nullptr, 0, 0);
    frame.SetLinienType(ltRahmen);
    frame.SetDicke(10);
    TColorInfo half = Solid(0x000000);
    half.ciAlpha1 = 128;
    frame.SetHFuellung(half);
    const auto framed = Render(100, 100, [&](TMyGraphics& g) { frame.PaintLinie(g, TGPRectF(0, 0, 100, 100)); });
    // Composite({128, 128}) is the alpha of two layers at 128. Row 3 lies inside the 10-wide
    // frame, and the middle of the area stays empty.
    EXPECT_NEAR(AlphaAt(*framed, 50, 3), Composite({128, 128}), 2);
    EXPECT_EQ(AlphaAt(*framed, 50, 50), 0);
}

TEST(FeldLinieTest, MarkOutlines)
{
    struct TCase {
        // Add puts one outline into the path from x, y, width and height; Points lists the
        // expected points in path order.
        void (*Add)(TGPGraphicsPath&, float, float, float, float);
        float W, H;
        std::vector<TGPPointF> Points;
    };
    const TCase cases[] = {
        {AddRaute, 20, 10, {{10, 0}, {20, 5}, {10, 10}, {0, 5}}},
        {AddSechseckH, 20, 10, {{0, 5}, {5, 0}, {15, 0}, {20, 5}, {15, 10}, {5, 10}}},
        // Narrower than high: the two top points meet in the middle.
        {AddSechseckH, 6, 10, {{0, 5}, {3, 0}, {3, 0}, {6, 5}, {3, 10}, {3, 10}}},
        {AddSechseckV, 10, 20, {{5, 0}, {10, 5}, {10, 15}, {5, 20}, {0, 15}, {0, 5}}},
        {AddSchraegH1, 20, 10, {{10, 0}, {30, 0}, {20, 10}, {0, 10}}},
        {AddSchraegH2, 20, 10, {{0, 0}, {20, 0}, {30, 10}, {10, 10}}},
        {AddSchraegV1, 10, 20, {{0, 0}, {10, 10}, {10, 30}, {0, 20}}},
        {AddSchraegV2, 10, 20, {{0, 10}, {10, 0}, {10, 20}, {0, 30}}},
    };
    for (const TCase& c : cases) {
        TGPGraphicsPath path;
        c.Add(path, 0, 0, c.W, c.H);
        EXPECT_EQ(path.Points(), c.Points);
    }
}

// The base record written now, less the snap flag that version 32 added.
QByteArray BaseBefore32(const TFeldLinie& Feld)
{
    // Assumes the snap flag is exactly the last byte of the base record, so dropping one byte
    // gives the older base.
    const QByteArray base = Written([&](TWriter& w) { Feld.TFeldBasis::_Write(w); });
    return base.left(base.size() - 1);
}

TEST(FeldLinieTest, Records)
{
    TFeldLinie feld(nullptr, nullptr, 0, 0);
    feld.SetWidth(300);
    feld.SetLinienType(ltVLinie);
    feld.SetDicke(12.5f);
    feld.SetMuster(true);
    feld.SetMusterType(mtSechseck);
    TColorInfo c = feld.HFuellung();
    c.ciAlpha2 = 77;
    c.ciFill = bfVert;
    feld.SetHFuellung(c);
    feld.SetMusterDicke(80);
    const QByteArray bytes = Written([&](TWriter& w) { feld._Write(w); });
    TFeldLinie back(nullptr, nullptr, 0, 0);
    // The written record starts with a 6-byte header; the reader must consume exactly the bytes
    // after it.
    EXPECT_EQ(ReadFrom(bytes.mid(6), [&](TReader& r) { back._Read(r); }), bytes.size() - 6);
    EXPECT_EQ(Written([&](TWriter& w) { back._Write(w); }), bytes);
    EXPECT_EQ(back.HFuellung().ciAlpha2, 77);
    // A clone must write the same bytes as the field it came from.
    EXPECT_EQ(Written([&](TWriter& w) { TFeldLinie::CreateClone(back)->_Write(w); }), bytes);

    // Version 29: the thickness is an Integer.
    const auto v29Record = [&](int32_t MusterType, int32_t MusterDicke) {
        // Layout after the base, in order: line type, integer thickness 60, a flag and the
        // background colours (two colours, two alphas, fill). Then come a flag, the mark type and
        // the mark colours. Last are mark thickness, length and gap.
        return BaseBefore32(feld) + Written([&](TWriter& w) {
                   w.WriteInteger(int32_t(ltHLinie));
                   w.WriteInteger(60);
                   w.WriteBoolean(true);
                   for (const int32_t v : {0x0000FF, 0x00FFFF, 255, 200, int32_t(bfHorz)})
                       w.WriteInteger(v);
                   w.WriteBoolean(false);
                   w.WriteInteger(MusterType);
                   for (const int32_t v : {0x00FFFF, 0x0000FF, 255, 255, int32_t(bfHorz)})
                       w.WriteInteger(v);
                   for (const int32_t v : {MusterDicke, 150, 120})
                       w.WriteInteger(v);
               });
    };
    const QByteArray v29 = v29Record(int32_t(mtOval), 90);
    TFeldLinie old(nullptr, nullptr, 0, 0);
    // The third argument makes the reader treat the stream as version 29.
    EXPECT_EQ(ReadFrom(v29, [&](TReader& r) { old._Read(r); }, 29), v29.size());
    EXPECT_FLOAT_EQ(old.Dicke(), 60);
    EXPECT_EQ(old.HFuellung().ciAlpha2, 200);
    EXPECT_EQ(old.MusterType(), mtOval);
    EXPECT_EQ(old.MusterAbstand(), 120);

    // Version 9: colours without alphas; $10FFFFFF is transparent white.
    const QByteArray v9 = Written([](TWriter& w) {
        w.WriteInteger(0);
        for (const int32_t v : {0, 0, 300, 100})
            w.WriteInteger(v);
        w.WriteBoolean(false);
        w.WriteBoolean(false);
        w.WriteInteger(0);
        w.WriteInteger(0);
        w.WriteFloat(0.0);
        w.WriteBoolean(false);
        w.WriteInteger(int32_t(ltRahmen));
        w.WriteInteger(30);
        w.WriteBoolean(true);
        for (const int32_t v : {0x10FFFFFF, 0x00FF00, int32_t(bfVert)})
            w.WriteInteger(v);
        w.WriteBoolean(true);
        w.WriteInteger(int32_t(mtRaute));
        for (const int32_t v : {0x0000FF, 0x00FF00, int32_t(bfHorz)})
            w.WriteInteger(v);
        for (const int32_t v : {100, 200, 200})
            w.WriteInteger(v);
    });
    TFeldLinie v9Feld(nullptr, nullptr, 0, 0);
    EXPECT_EQ(ReadFrom(v9, [&](TReader& r) { v9Feld._Read(r); }, 9), v9.size());
    // The first colour reads as 0xFFFFFF with alpha 0; the second, stored without an alpha, gets
    // 255.
    EXPECT_EQ(v9Feld.HFuellung().ciAlpha1, 0);
    EXPECT_EQ(v9Feld.HFuellung().ciColor1, 0xFFFFFF);
    EXPECT_EQ(v9Feld.HFuellung().ciAlpha2, 255);
    EXPECT_TRUE(v9Feld.HFuellung().ciUsed);
    EXPECT_EQ(v9Feld.LinienType(), ltRahmen);

    // A mark kind or size no editor makes is a read error.
    for (const auto& [kind, dicke] : {std::pair{7, 90}, std::pair{int(mtOval), -1}})
        EXPECT_THROW(ReadFrom(v29Record(kind, dicke), [&](TReader& r) { old._Read(r); }, 29), EReadError);
}

}  // namespace
