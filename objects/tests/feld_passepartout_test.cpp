/*
 * Tests the passepartout object: how the size rules place the cut-out in the mat, the default
 * forms, and how the outer and inner lines shift the mat and the cut-out when painted. The bitmaps
 * come from PaintPassepartout and are checked by sampling single pixels for colour and alpha.
 * InnerRect and FramePath are only checked after a paint, which is where they are worked out. A
 * record round trip and a clone check that every value is kept. A threaded test checks that
 * destroying the object waits while another thread holds its Lock().
 */
#include "objects/feld_passepartout.h"

#include "controls/line_style.h"
#include "decoration/fill_info.h"
#include "decoration/tests/render_probe.h"
#include "decoration/tests/stream_fixture.h"
#include "drawing/shape_params.h"
#include "objects/passepartout_formen.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/vcl/exceptions.h"
#include "shapes/alter_values.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// Compares each of the four fields with a float tolerance.
void ExpectRect(const TGPRectF& R, float X, float Y, float W, float H)
{
    EXPECT_FLOAT_EQ(R.X, X);
    EXPECT_FLOAT_EQ(R.Y, Y);
    EXPECT_FLOAT_EQ(R.Width, W);
    EXPECT_FLOAT_EQ(R.Height, H);
}

// Rectangles for both forms, the cut-out as large as the rule allows.
std::unique_ptr<TFeldPassepartout> Plain()
{
    auto pp = std::make_unique<TFeldPassepartout>(nullptr, nullptr, 0.0f, 0.0f);
    pp->OuterForm().SetPPTyp(pptRechteck);
    pp->InnerForm().SetPPTyp(pptRechteck);
    pp->InnerSize().Relative = 1;
    // An opaque blue frame fill lets mat pixels be told apart from the transparent cut-out and
    // from red lines.
    pp->FrameFill().Reset(0xFF0000FF, true);
    return pp;
}

TEST(FeldPassepartoutTest, SizeRulesPlaceTheInnerRectangle)
{
    const TGPRectF outer(0, 0, 1000, 500);
    TPPFormSize size;
    // The default rule leaves 5% of each dimension on every side: 1000 * 0.05 = 50 across and 500
    // * 0.05 = 25 down.
    ExpectRect(size.GetInnerRect(outer), 50, 25, 900, 450);
    size.SizeType = fstRelAbstand;
    // The relative spacing here takes 10%: 100 across and 50 down.
    ExpectRect(size.GetInnerRect(outer), 100, 50, 800, 400);
    size.SizeType = fstAbsAbstand;
    // The absolute spacing is the same 50 on all four sides, whatever the aspect of the outer
    // rectangle.
    ExpectRect(size.GetInnerRect(outer), 50, 50, 900, 400);
}

TEST(FeldPassepartoutTest, NewPassepartoutIsAnOvalInARoundedMat)
{
    TFeldPassepartout pp(nullptr, nullptr, 0, 0);
    EXPECT_EQ(pp.FeldType(), ftPassepartout);
    EXPECT_EQ(pp.OuterForm().PPTyp(), pptRoundRect);
    EXPECT_EQ(pp.InnerForm().PPTyp(), pptOval);
    EXPECT_FLOAT_EQ(pp.OuterForm().FormInfos().Schaerfe(), 30);
    EXPECT_TRUE(pp.HasFilling());
    EXPECT_FALSE(pp.InnerFill().DoFill());
    EXPECT_FALSE(pp.OuterLine().Used());
    const auto bmp = Render(1000, 500, [&](TMyGraphics& g) { pp.PaintPassepartout(g, TGPRectF(0, 0, 1000, 500)); });
    // The cut-out follows the default size rule, like the first rectangle in the test above.
    ExpectRect(pp.InnerRect(), 50, 25, 900, 450);
    // The centre lies in the transparent cut-out, (500, 10) in the opaque mat, and (1, 1) outside
    // the rounded outer corner.
    EXPECT_EQ(AlphaAt(*bmp, 500, 250), 0);
    EXPECT_EQ(AlphaAt(*bmp, 500, 10), 255);
    EXPECT_EQ(AlphaAt(*bmp, 1, 1), 0);
    // The frame path holds both outlines.
    TGPRectF bounds;
    pp.FramePath().GetBounds(bounds);
    ExpectRect(bounds, 0, 0, 1000, 500);
}

TEST(FeldPassepartoutTest, OuterLineMovesTheMatAndCutOutIn)
{
    auto pp = Plain();
    pp->OuterLine().SetUsed(true);
    pp->OuterLine().SetWidth(10);
    // Alpha 0 makes the line invisible, so the first renders show only where the mat and the
    // cut-out begin.
    pp->OuterLine().SetColor(0x00FF0000);
    const TGPRectF r(0, 0, 400, 300);
    const auto mat = Render(400, 300, [&](TMyGraphics& g) { pp->PaintPassepartout(g, r); });
    ExpectRect(pp->InnerRect(), 8, 8, 384, 284);
    // The mat starts 8 in; the cut-out begins right there too.
    EXPECT_EQ(AlphaAt(*mat, 7, 150), 0);
    // Half the relative size shrinks the cut-out, so a mat band becomes visible just inside the
    // line, and the centre stays transparent.
    pp->InnerSize().Relative = 0.5f;
    const auto half = Render(400, 300, [&](TMyGraphics& g) { pp->PaintPassepartout(g, r); });
    EXPECT_EQ(AlphaAt(*half, 7, 150), 0);
    EXPECT_COLOUR(PixelAt(*half, 9, 150), 0xFF0000FF, 2);
    EXPECT_EQ(AlphaAt(*half, 200, 150), 0);
    // The line is stroked on the outline 5 in: it covers 0 to 10.
    pp->OuterLine().SetColor(0xFFFF0000);
    // With the frame fill off, only the stroked line is left to sample.
    pp->FrameFill().SetDoFill(false);
    const auto line = Render(400, 300, [&](TMyGraphics& g) { pp->PaintPassepartout(g, r); });
    // Pixels 1 and 9 lie inside the 0 to 10 band and pixel 11 just outside it, which keeps the
    // samples clear of antialiased edges.
    EXPECT_COLOUR(PixelAt(*line, 1, 150), 0xFFFF0000, 2);
    EXPECT_COLOUR(PixelAt(*line, 9, 150), 0xFFFF0000, 2);
    EXPECT_EQ(AlphaAt(*line, 11, 150), 0);
}

TEST(FeldPassepartoutTest, InnerLineIsStrokedJustOutsideTheCutOut)
{
    auto pp = Plain();
    pp->FrameFill().SetDoFill(false);
    pp->InnerLine().SetUsed(true);
    pp->InnerLine().SetWidth(10);
    pp->InnerLine().SetColor(0xFFFF0000);
    const auto bmp = Render(400, 300, [&](TMyGraphics& g) { pp->PaintPassepartout(g, TGPRectF(0, 0, 400, 300)); });
    ExpectRect(pp->InnerRect(), 8, 8, 384, 284);
    // Stroked on the cut-out grown by 2 (6 in): it covers 1 to 11.
    EXPECT_EQ(AlphaAt(*bmp, 0, 150), 0);
    // Each sample is one pixel inside or outside the 1 to 11 band.
    EXPECT_COLOUR(PixelAt(*bmp, 2, 150), 0xFFFF0000, 2);
    EXPECT_COLOUR(PixelAt(*bmp, 10, 150), 0xFFFF0000, 2);
    EXPECT_EQ(AlphaAt(*bmp, 12, 150), 0);
}

TEST(FeldPassepartoutTest, RecordRoundTrip)
{
    auto pp = Plain();
    pp->OuterForm().SetPPTyp(pptStern05);
    pp->InnerForm().ShapeInfos().SetAltValue(33);
    pp->InnerSize().SizeType = fstAbsAbstand;
    pp->InnerSize().AbsMarginTop = 12;
    pp->BildSize().Relative = 0.5f;
    pp->OuterLine().SetUsed(true);
    pp->SetFrameRaised(true);
    pp->SetRaisedWidth(7.5f);
    pp->SetBildAspect(iarInnere);
    pp->SetBildVAusr(valBottom);
    // Cuts the 6 bytes of the True marker and type tag in front of the record, so _Read starts at
    // its first value.
    const QByteArray bytes = Written([&](TWriter& w) { pp->_Write(w); }).mid(6);
    TFeldPassepartout back(nullptr, nullptr, 0, 0);
    EXPECT_EQ(ReadFrom(bytes, [&](TReader& r) { back._Read(r); }), bytes.size());
    EXPECT_EQ(back.OuterForm().PPTyp(), pptStern05);
    // The inner form was set by Plain and never changed, so the rectangle must survive the round
    // trip.
    EXPECT_EQ(back.InnerForm().PPTyp(), pptRechteck);
    EXPECT_FLOAT_EQ(back.InnerForm().ShapeInfos().AltValue(), 33);
    EXPECT_EQ(back.InnerSize().SizeType, fstAbsAbstand);
    EXPECT_FLOAT_EQ(back.InnerSize().AbsMarginTop, 12);
    EXPECT_FLOAT_EQ(back.BildSize().Relative, 0.5f);
    EXPECT_TRUE(back.OuterLine().Used());
    EXPECT_TRUE(back.FrameRaised());
    EXPECT_FLOAT_EQ(back.RaisedWidth(), 7.5f);
    EXPECT_EQ(back.BildAspect(), iarInnere);
    EXPECT_EQ(back.BildVAusr(), valBottom);
    EXPECT_EQ(back.FrameFill().DoFill(), true);
    // A copy takes every value.
    const auto copy = TFeldPassepartout::CreateClone(back);
    const auto& c = static_cast<const TFeldPassepartout&>(*copy);
    EXPECT_EQ(c.OuterForm().PPTyp(), pptStern05);
    EXPECT_FLOAT_EQ(c.RaisedWidth(), 7.5f);
    EXPECT_EQ(c.InnerSize().SizeType, fstAbsAbstand);
}

TEST(FeldPassepartoutTest, DestructionWaitsForARunningPaint)
{
    auto pp = Plain();
    std::atomic<bool> painting{false}, release{false}, destroyed{false};
    // Stands in for the zoom thread's render, which holds the lock.
    std::thread render([&] {
        // The lock is taken before painting is set, so the destroying thread starts only while the
        // mutex is held.
        const std::lock_guard<std::mutex> lock(pp->Lock());
        painting = true;
        while (!release)
            std::this_thread::yield();
    });
    while (!painting)
        std::this_thread::yield();
    std::thread destroy([&] {
        // Releasing the last owner runs the destructor, which must block on the held lock until
        // the render thread lets go.
        pp.reset();
        destroyed = true;
    });
    // The 50 ms gives a destructor that does not wait time to finish, so destroyed would already
    // be true.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(destroyed);
    // Releasing the spin lets the render thread drop the lock, after which the destructor can
    // complete and both joins return.
    release = true;
    render.join();
    destroy.join();
    EXPECT_TRUE(destroyed);
}

}  // namespace
