/*
 * Tests TShapeInfo: its default record, writing and reading it back, refusing a negative size,
 * centre blends in rings, the grey silhouette, and runs between BeginDrawing and EndDrawing that
 * scale the outline and step through the fill colours. SetColors turns a pattern fill into a given
 * colour list, and Drawn paints one symbol into a 100 x 100 bitmap that the checks then sample
 * pixel by pixel.
 */
#include "objects/shape_info.h"

#include "controls/line_style.h"
#include "decoration/pattern_fill.h"
#include "decoration/tests/render_probe.h"
#include "decoration/tests/stream_fixture.h"
#include "platform/vcl/exceptions.h"
#include "shapes/ext_polygons.h"

#include <gtest/gtest.h>

namespace {

// The fill type is set to multi colour first, then the old list is emptied, so the fill ends up
// holding exactly Colors in the given order.
void SetColors(TPatternFill& Fill, std::initializer_list<ARGB> Colors)
{
    Fill.SetFillType(pftMultiColor);
    // Deleting index 0 until the count is zero empties a list of any length, and skips the loop
    // when it is already empty.
    while (Fill.ColorCount() > 0)
        Fill.DeleteColor(0);
    for (const ARGB c : Colors)
        Fill.AddColor(c);
}

// A square symbol drawn filling the 100 x 100 bitmap.
std::unique_ptr<TGPBitmap> Drawn(TShapeInfo& Info, bool Grayscale = false)
{
    return Render(100, 100, [&](TMyGraphics& g) { Info.Draw(g, TGPRectF(0, 0, 100, 100), Grayscale); });
}

TEST(ShapeInfoTest, DefaultsAndRecord)
{
    TShapeInfo info;
    EXPECT_EQ(info.ShapeForm(), esfKarteKaro1);
    EXPECT_FLOAT_EQ(info.Width(), 100);
    EXPECT_TRUE(info.Square());
    // A new record blends from a light green towards the outside and has its outline switched off,
    // though the outline colour is already set.
    EXPECT_EQ(info.Fill().BlendInfo().Fill(), bfToOuter);
    EXPECT_EQ(info.Fill().BlendInfo().Color1(), 0xFF90EE90u);
    EXPECT_FALSE(info.Line().Used());
    EXPECT_EQ(info.Line().Color(), 0xFF006400u);

    info.SetShapeForm(esfEllipse);
    info.SetWidth(80);
    info.SetHeight(40);
    info.SetAngle(30);
    info.SetSquare(false);
    info.SetBlendCenter(true);
    info.SetBlendReverse(true);
    info.Line().SetUsed(true);
    SetColors(info.Fill(), {0xFF112233, 0xFF445566});
    const QByteArray bytes = Written([&](TWriter& w) { info.Write(w); });
    std::unique_ptr<TShapeInfo> back;
    // ReadFrom returns how many bytes the reader took, so equality with bytes.size() shows the
    // constructor reads the whole record and nothing past it.
    EXPECT_EQ(ReadFrom(bytes, [&](TReader& r) { back = std::make_unique<TShapeInfo>(r); }), bytes.size());
    EXPECT_EQ(back->ShapeForm(), esfEllipse);
    EXPECT_FLOAT_EQ(back->Width(), 80);
    EXPECT_FLOAT_EQ(back->Height(), 40);
    EXPECT_FLOAT_EQ(back->Angle(), 30);
    EXPECT_FALSE(back->Square());
    EXPECT_TRUE(back->BlendCenter());
    EXPECT_TRUE(back->BlendReverse());
    EXPECT_TRUE(back->Line().Used());
    EXPECT_EQ(back->Fill().ColorCount(), 2);
    EXPECT_EQ(back->Fill().GetFillColors(1), 0xFF445566u);
    // A record read back writes itself unchanged, and so does a copy.
    const QByteArray again = Written([&](TWriter& w) { back->Write(w); });
    TShapeInfo second;
    EXPECT_EQ(ReadFrom(again, [&](TReader& r) { second.Read(r); }), again.size());
    // The same bytes again show that Read fills every field that Write puts out, and the copy
    // below shows the same for the copy constructor.
    EXPECT_EQ(Written([&](TWriter& w) { second.Write(w); }), again);
    const TShapeInfo copy(second);
    EXPECT_EQ(Written([&](TWriter& w) { copy.Write(w); }), again);
    // A size no editor sets is a read error.
    second.SetWidth(-5);
    const QByteArray negative = Written([&](TWriter& w) { second.Write(w); });
    // Read on an existing object throws EReadError for the negative width.
    EXPECT_THROW(ReadFrom(negative, [&](TReader& r) { second.Read(r); }), EReadError);
}

TEST(ShapeInfoTest, CentreBlendRings)
{
    // Unreversed, the first colour lies at the centre and the last at the edge; reversed, they
    // swap. With three colours the point at x 25, halfway from the edge to the centre, gets the
    // middle colour.
    for (const bool reverse : {false, true}) {
        TShapeInfo info;
        info.SetShapeForm(esfRectangle);
        info.SetBlendCenter(true);
        info.SetBlendReverse(reverse);
        SetColors(info.Fill(), {0xFFFF0000, 0xFF00FF00, 0xFF0000FF});
        const auto bitmap = Drawn(info);
        const ARGB centre = reverse ? 0xFF0000FF : 0xFFFF0000;
        const ARGB edge = reverse ? 0xFFFF0000 : 0xFF0000FF;
        EXPECT_COLOUR(PixelAt(*bitmap, 50, 50), centre, 16) << reverse;
        EXPECT_COLOUR(PixelAt(*bitmap, 1, 50), edge, 24) << reverse;
        EXPECT_COLOUR(PixelAt(*bitmap, 25, 50), 0xFF00FF00u, 24) << reverse;
    }
    // One colour fills solidly.
    TShapeInfo info;
    info.SetShapeForm(esfRectangle);
    info.SetBlendCenter(true);
    SetColors(info.Fill(), {0xFF00FF00});
    const auto bitmap = Drawn(info);
    // With a single colour there is nothing to blend, so the pixels match exactly rather than
    // within a tolerance.
    EXPECT_EQ(PixelAt(*bitmap, 50, 50), 0xFF00FF00u);
    EXPECT_EQ(PixelAt(*bitmap, 3, 50), 0xFF00FF00u);
}

TEST(ShapeInfoTest, GreyscaleIsASilverSilhouette)
{
    TShapeInfo info;
    info.SetShapeForm(esfRectangle);
    info.Line().SetUsed(true);
    info.Line().SetWidth(10);
    info.Line().SetColor(0xFF000000);
    const auto grey = Drawn(info, true);
    // The pixel at x 2 lies inside the 10 wide black outline, yet it is silver too: greyscale
    // ignores the outline colour.
    EXPECT_EQ(PixelAt(*grey, 50, 50), 0xFFC0C0C0u);
    EXPECT_EQ(PixelAt(*grey, 2, 50), 0xFFC0C0C0u);
    // In colour the outline is there.
    EXPECT_EQ(PixelAt(*Drawn(info), 2, 50), 0xFF000000u);
}

TEST(ShapeInfoTest, RunsScaleTheOutlineButNotTheFill)
{
    TShapeInfo info;
    info.SetShapeForm(esfRectangle);
    info.Fill().SetFillType(pftBlending);
    info.Fill().BlendInfo().SetFill(bfHorz);
    info.Fill().BlendInfo().SetColor1(0xFFFF0000);
    info.Fill().BlendInfo().SetColor2(0xFF0000FF);
    const auto bitmap = Render(200, 200, [&](TMyGraphics& g) {
        info.BeginDrawing();
        // The 200 wide rect is not what sets the size: the symbol keeps its own width of 100, and
        // the 0.5 halves only its outline, to 50 wide around the centre.
        info.Draw(g, TGPRectF(0, 0, 200, 200), 0.5f, 0);
        info.EndDrawing();
    });
    // The half-size outline spans 75 .. 125.
    EXPECT_EQ(AlphaAt(*bitmap, 70, 100), 0);
    EXPECT_EQ(AlphaAt(*bitmap, 76, 100), 255);
    // The blend still spans the full symbol width of 100: a quarter in.
    const int red = int((PixelAt(*bitmap, 76, 100) >> 16) & 0xFF);
    EXPECT_GT(red, 160);
    EXPECT_LT(red, 215);
}

TEST(ShapeInfoTest, RunsStepThroughTheColours)
{
    TShapeInfo info;
    info.SetShapeForm(esfRectangle);
    SetColors(info.Fill(), {0xFFFF0000, 0xFF00FF00});
    const auto bitmap = Render(400, 100, [&](TMyGraphics& g) {
        info.BeginDrawing();
        for (int i = 0; i < 4; ++i)
            info.Draw(g, TGPRectF(float(i) * 100, 0, 100, 100), 1, 0);
        info.EndDrawing();
    });
    EXPECT_EQ(PixelAt(*bitmap, 50, 50), 0xFFFF0000u);
    EXPECT_EQ(PixelAt(*bitmap, 150, 50), 0xFF00FF00u);
    EXPECT_EQ(PixelAt(*bitmap, 250, 50), 0xFFFF0000u);
}

}  // namespace
