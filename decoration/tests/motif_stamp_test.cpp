/*
 * Tests TMotifStamp, which draws one motif at many placements, against painting the motif
 * separately at each placement under a translated transform. The two bitmaps must stay within a
 * largest difference of 12 under scaling, rotation, clipping, disabled smoothing and a motif too
 * large for the stamp's pictures. Two further tests pin the helpers MotifFillAlike and
 * MotifFillOpaqueByBox over a set of pattern fills.
 */
#include "decoration/motif_stamp.h"

#include "decoration/graphics_state_guard.h"
#include "decoration/motif_fill.h"
#include "decoration/pattern_fill.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/gp_pen.h"

#include "render_probe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

namespace {

// A motif about the origin: a gradient towards the centre of a curved
// outline with a corner, and a line round it.
struct TMotif {
    TGPGraphicsPath Path{FillModeAlternate};
    TPatternFill Fill{bfToOuter, 0xFF2040C0, 0xC0FFE080};
    TGPPen Pen{0xFFB22222, 2};

    // Builds one closed figure from a Bezier curve ending at the origin and a straight line out to
    // (11, 9), so the outline has a corner at the origin.
    TMotif()
    {
        Path.AddBezier(-12.f, 4.f, -14.f, -14.f, 6.f, -12.f, 0.f, 0.f);
        Path.AddLine(0.f, 0.f, 11.f, 9.f);
        Path.CloseFigure();
    }
    // Fills the motif through FillMotif over its own bounds, then strokes it with the 2-wide pen,
    // so the stroke lies above the fill.
    void Paint(TMyGraphics& G)
    {
        TGPRectF box;
        Path.GetBounds(box);
        FillMotif(G, Fill, false, false, Path, box);
        G.DrawPath(&Pen, &Path);
    }
};

// Counts pixels whose alpha byte is non-zero.
int PaintedPixels(const TGPBitmap& Page)
{
    int painted = 0;
    for (uint32_t y = 0; y < Page.GetHeight(); ++y)
        for (uint32_t x = 0; x < Page.GetWidth(); ++x) {
            ARGB c = 0;
            Page.GetPixel(int(x), int(y), c);
            painted += c >> 24 != 0;
        }
    return painted;
}

// One rendering setup: Scale and Turn, in degrees, are applied to both graphics, Smoothing selects
// anti-aliasing or none, and Clipped adds a clip rectangle.
struct TStampCase {
    const char* Name;
    float Scale;
    float Turn;
    SmoothingMode Smoothing;
    bool Clipped;
    // World units the page is moved by before drawing.
    float Shift = 0;
};

}  // namespace

// Laid over the page from its pictures, the motif paints what it paints in
// place: at fractional positions (some sharing a phase, some alone),
// overlapping, on a turned page, clipped, and unsmoothed or too large (where
// it is painted in place).
TEST(MotifStamp, PaintsWhatTheMotifPaintsInPlace)
{
    // Each case applies identical settings to both graphics, so only the drawing route differs
    // between the two bitmaps.
    const TStampCase cases[] = {
        {"scaled", 1.18095f, 0, SmoothingModeAntiAlias, false},
        {"turned", 1.5f, 20, SmoothingModeAntiAlias, false},
        {"clipped", 1.18095f, 0, SmoothingModeAntiAlias, true},
        {"unsmoothed", 1.18095f, 0, SmoothingModeNone, false},
        {"larger than a picture", 24, 0, SmoothingModeAntiAlias, false, -17},
    };
    const std::vector<TGPPointF> centres = {{20, 20}, {45.3f, 20.1f}, {70.6f, 20.2f}, {20, 47.77f},
                                 {32.4f, 52.5f}, {71.1f, 48.35f}, {70.8f, 74.9f}};
    for (const TStampCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The first three centres come again 24 device pixels to the right,
        // at the same position within a pixel: their pictures serve twice.
        std::vector<TGPPointF> placed = centres;
        // Stepping 24/Scale world units along (cos, -sin) of the turn undoes the rotation and
        // scale, so the step is 24 device pixels; with scale 1.5 and no turn it is 16 world units.
        const double turn = c.Turn * std::numbers::pi / 180;
        for (int i = 0; i < 3; ++i)
            placed.push_back({centres[i].X + float(24 / c.Scale * std::cos(turn)),
                              centres[i].Y - float(24 / c.Scale * std::sin(turn))});
        TGPBitmap stamped(140, 140), inPlace(140, 140);
        {
            TMyGraphics gs(&stamped), gp(&inPlace);
            for (TMyGraphics* g : {&gs, &gp}) {
                g->SetSmoothingMode(c.Smoothing);
                g->ScaleTransform(c.Scale, c.Scale);
                g->TranslateTransform(c.Shift, c.Shift);
                g->RotateTransform(c.Turn);
                if (c.Clipped)
                    g->SetClip(TGPRectF{30, 10, 40, 70});
            }
            TMotif motif;
            // The stamp is sized from the motif's path together with its pen.
            TMotifStamp stamp(MotifBounds(motif.Path, &motif.Pen));
            stamp.Draw(gs, placed, [&](TMyGraphics& G) { motif.Paint(G); });
            // The reference draws each centre on its own; the guard restores gp's transform after
            // each translation so the shifts do not add up.
            for (const TGPPointF& centre : placed) {
                const TGraphicsStateGuard guard(gp);
                gp.TranslateTransform(centre.X, centre.Y);
                motif.Paint(gp);
            }
        }
        // More than 1000 painted pixels rules out passing because both images are empty.
        EXPECT_GT(PaintedPixels(inPlace), 1000);
        EXPECT_LE(LargestDifference(stamped, inPlace), 12);
    }
}

// A gradient or a single colour gives every motif the same colours; a two-colour list does so only
// with BlendCenter set; random colours and hatching do not. The case index is printed on failure.
TEST(MotifStamp, FillsAlikeWhereEveryMotifGetsTheSameColours)
{
    TPatternFill gradient;
    TPatternFill one(0xFF00FF00);
    TPatternFill run(0xFF00FF00);
    run.AddColor(0xFF0000FF);
    TPatternFill random(0xFF00FF00);
    random.AddColor(0xFF0000FF);
    random.SetRandomColors(true);
    TPatternFill hatched;
    hatched.SetFillType(pftHatched);
    struct {
        const TPatternFill* Fill;
        bool BlendCenter;
        bool Alike;
    } const cases[] = {
        {&gradient, false, true}, {&one, false, true},     {&run, false, false},
        {&run, true, true},       {&random, true, false},  {&hatched, false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MotifFillAlike(*c.Fill, c.BlendCenter), c.Alike) << &c - cases;
}

// Opaque by box holds for an opaque linear gradient and an opaque colour list without BlendCenter;
// it fails for a circular gradient, a translucent gradient colour, the list with BlendCenter, a
// list with a translucent colour, and hatching.
TEST(MotifStamp, FillsOpaqueByTheBoxWithOpaqueListColoursOrLineGradients)
{
    const TPatternFill linear(bfDiagTL, 0xFFBA55D3, 0xFFFFE4E1);
    const TPatternFill round(bfCircular, 0xFFBA55D3, 0xFFFFE4E1);
    const TPatternFill seeThrough(bfVert, 0xFFBA55D3, 0x80FFE4E1);
    TPatternFill run(0xFF00FF00);
    run.AddColor(0xFF0000FF);
    TPatternFill glass(0xFF00FF00);
    glass.AddColor(0x400000FF);
    TPatternFill hatched;
    hatched.SetFillType(pftHatched);
    struct {
        const TPatternFill* Fill;
        bool BlendCenter;
        bool Opaque;
    } const cases[] = {
        {&linear, false, true}, {&round, false, false}, {&seeThrough, false, false}, {&run, false, true},
        {&run, true, false},    {&glass, false, false}, {&hatched, false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MotifFillOpaqueByBox(*c.Fill, c.BlendCenter), c.Opaque) << &c - cases;
}
