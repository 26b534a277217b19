/*
 * Stripes are painted from a list in which each stripe has a width, a gap after it and its own
 * fill. TPatternStripes steps through the list round after round across the rectangle. At 0 and 90
 * degrees it moves along an axis. At any other angle it walks from a point beyond the rectangle
 * along the normal of the stripes. Reading checks the lengths and the stripe count before anything
 * is built, and Write stores fields in the order the reader expects them.
 */
#include "decoration/pattern_stripes.h"

#include "base/filer.h"
#include "decoration/graphics_state_guard.h"
#include "drawing/gp_rects.h"
#include "drawing/my_graphics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

// Widths and gaps beyond ten metres are damaged data (the editor allows
// up to 100 mm).
constexpr float MaxStripeLength = 100000;
// A round through the list must move on by more than this.
constexpr double MinAdvance = 0.01;
// No page needs more stripes than this.
constexpr int64_t MaxStripes = 1000000;
// The turned walk ends when it runs this far to the right or down.
constexpr double WalkLimit = 100000;
// A stripe record: two Floats and an element-fill record.
constexpr int64_t MinStripeRecordSize = 4 + MinPatternFillRecordSize;

float ReadLength(TReader& Reader)
{
    // Every width and gap, of a stripe or of the whole pattern, is read within 0 to
    // MaxStripeLength.
    return ReadSingleIn(Reader, 0, MaxStripeLength);
}

// Whether the convex polygon and the rectangle share an area; touching
// edges do not count.
bool PolygonMeetsRect(const std::array<TGPPointF, 4>& Poly, const TGPRectF& R)
{
    const std::array<TGPPointF, 4> Rect{TGPPointF{R.X, R.Y}, TGPPointF{R.X + R.Width, R.Y},
                                        TGPPointF{R.X + R.Width, R.Y + R.Height}, TGPPointF{R.X, R.Y + R.Height}};
    // Projects both shapes onto the axis (AX, AY) and reports whether their ranges do not overlap.
    // The comparison uses <=, so ranges that only touch count as separated.
    const auto Separated = [&](double AX, double AY) {
        double PMin = INFINITY, PMax = -INFINITY, RMin = INFINITY, RMax = -INFINITY;
        for (const TGPPointF& P : Poly) {
            const double V = P.X * AX + P.Y * AY;
            PMin = std::min(PMin, V);
            PMax = std::max(PMax, V);
        }
        for (const TGPPointF& P : Rect) {
            const double V = P.X * AX + P.Y * AY;
            RMin = std::min(RMin, V);
            RMax = std::max(RMax, V);
        }
        return PMax <= RMin || RMax <= PMin;
    };
    // The rectangle's own edges give the two axis-aligned normals.
    if (Separated(1, 0) || Separated(0, 1))
        return false;
    // The turned stripe's opposite sides are parallel, so its first two edges give every remaining
    // axis. Each normal is the edge vector (dx, dy) turned to (-dy, dx).
    for (size_t i = 0; i < 2; ++i) {
        const TGPPointF& A = Poly[i];
        const TGPPointF& B = Poly[i + 1];
        if (Separated(-(double(B.Y) - A.Y), double(B.X) - A.X))
            return false;
    }
    return true;
}

}  // namespace

// --- TPatternStripe

TPatternStripe::TPatternStripe() : FFill(std::make_unique<TPatternFill>()) {}

// The copy gets a fill of its own, so editing one stripe's fill never changes the source's.
TPatternStripe::TPatternStripe(const TPatternStripe& Source)
    : TObject(), FFill(std::make_unique<TPatternFill>(*Source.FFill)), FSize(Source.FSize), FGap(Source.FGap)
{
}

TPatternStripe::TPatternStripe(TReader& Reader)
{
    // Size, gap, then the fill: the same order Write uses.
    FSize = ReadLength(Reader);
    FGap = ReadLength(Reader);
    FFill = std::make_unique<TPatternFill>(Reader);
}

void TPatternStripe::Draw(TMyGraphics& Graphics, const TGPRectF& OutRect)
{
    FFill->Fill(Graphics, OutRect, true, nullptr);
}

void TPatternStripe::Write(TWriter& Writer) const
{
    Writer.WriteFloat(FSize);
    Writer.WriteFloat(FGap);
    FFill->Write(Writer);
}

// --- TPatternStripes

TPatternStripes::TPatternStripes() : TPatternBasic(ptStripes, false)
{
    // A new pattern starts with one default stripe, so Draw has something to paint.
    FStripes.push_back(std::make_unique<TPatternStripe>());
}

TPatternStripes::TPatternStripes(TReader& Reader) : TPatternBasic(ptStripes, false)
{
    Read(Reader);
}

TPatternStripes::TPatternStripes(const TPatternBasic& Source) : TPatternStripes()
{
    const auto* S = dynamic_cast<const TPatternStripes*>(&Source);
    // A source of another type leaves this the default single-stripe pattern.
    if (!S)
        return;
    Assign(Source);
    // Drops the default stripe before copying, so the list matches the source exactly.
    FStripes.clear();
    for (const auto& Stripe : S->FStripes)
        FStripes.push_back(std::make_unique<TPatternStripe>(*Stripe));
    FAngle = S->FAngle;
    FSameSizes = S->FSameSizes;
    FStripeSize = S->FStripeSize;
    FSameGaps = S->FSameGaps;
    FStripeGap = S->FStripeGap;
}

void TPatternStripes::Read(TReader& Reader)
{
    TPatternBasic::Read(Reader);
    const int32_t N = Reader.ReadInteger();
    if (N < 0)
        RaiseReadError();
    // The check happens before any stripe is built, so a huge count in damaged data fails without
    // allocating. For example, N = 3 needs at least 3 × MinStripeRecordSize bytes left.
    Reader.CheckAvailable(N * MinStripeRecordSize);
    FStripes.clear();
    for (int32_t i = 0; i < N; ++i)
        FStripes.push_back(std::make_unique<TPatternStripe>(Reader));
    FAngle = ReadFiniteSingle(Reader);
    FSameSizes = Reader.ReadBoolean();
    FStripeSize = ReadLength(Reader);
    FSameGaps = Reader.ReadBoolean();
    FStripeGap = ReadLength(Reader);
}

void TPatternStripes::Write(TWriter& Writer) const
{
    TPatternBasic::Write(Writer);
    Writer.WriteInteger(int64_t(FStripes.size()));
    for (const auto& Stripe : FStripes)
        Stripe->Write(Writer);
    Writer.WriteFloat(FAngle);
    Writer.WriteBoolean(FSameSizes);
    Writer.WriteFloat(FStripeSize);
    Writer.WriteBoolean(FSameGaps);
    Writer.WriteFloat(FStripeGap);
}

void TPatternStripes::Draw(TMyGraphics& Graphics, const TGPRectF& OutRect)
{
    // The negated comparisons also reject a NaN width or height.
    if (FStripes.empty() || !(OutRect.Width > 0) || !(OutRect.Height > 0))
        return;
    double Round = 0;
    for (const auto& Stripe : FStripes)
        Round += double(WidthOf(*Stripe)) + GapOf(*Stripe);
    // One round must advance more than MinAdvance. If every width and gap is zero, the loops below
    // would never leave the rectangle, so nothing is painted.
    if (!(Round > MinAdvance))
        return;
    // Only exactly 0 and 90 take the axis paths; every other angle is walked.
    if (FAngle == 0)
        DrawHorizontal(Graphics, OutRect);
    else if (FAngle == 90)
        DrawVertical(Graphics, OutRect);
    else
        DrawTurned(Graphics, OutRect);
}

void TPatternStripes::DrawHorizontal(TMyGraphics& Graphics, const TGPRectF& OutRect)
{
    const double Bottom = double(OutRect.Y) + OutRect.Height;
    double Y = OutRect.Y;
    size_t i = 0;
    // The loop ends past the bottom edge or after MaxStripes stripes, whichever comes first. The
    // index i wraps round the list.
    for (int64_t n = 0; Y <= Bottom && n < MaxStripes; ++n, i = (i + 1) % FStripes.size()) {
        TPatternStripe& Stripe = *FStripes[i];
        const float W = WidthOf(Stripe);
        // The rectangle is one unit taller than the stripe, so with a zero gap it reaches into the
        // next stripe, which is painted over it.
        Stripe.Fill().Fill(Graphics, MakeRectF(OutRect.X, float(Y), OutRect.Width, W + 1), false, nullptr);
        Y += double(W) + GapOf(Stripe);
    }
}

void TPatternStripes::DrawVertical(TMyGraphics& Graphics, const TGPRectF& OutRect)
{
    const double Right = double(OutRect.X) + OutRect.Width;
    const float CY = OutRect.Y + OutRect.Height / 2;
    const float H = OutRect.Height;
    double X = OutRect.X;
    size_t i = 0;
    for (int64_t n = 0; X <= Right && n < MaxStripes; ++n, i = (i + 1) % FStripes.size()) {
        TPatternStripe& Stripe = *FStripes[i];
        const float W = WidthOf(Stripe);
        // X moves to the stripe's centre first, so the turn of -90 degrees happens about the
        // middle of the stripe.
        X += W / 2.0;
        {
            TGraphicsStateGuard Guard(Graphics);
            Graphics.TranslateTransform(float(X), CY);
            Graphics.RotateTransform(-90);
            // In the turned frame, the rectangle's length H runs down the page and its thickness W
            // runs across.
            Stripe.Draw(Graphics, MakeRectF(-H / 2, -W / 2, H, W + 1));
        }
        X += W / 2.0 + GapOf(Stripe);
    }
}

void TPatternStripes::DrawTurned(TMyGraphics& Graphics, const TGPRectF& OutRect)
{
    const double A = FAngle * std::numbers::pi / 180;
    const double S = std::sin(A), C = std::cos(A);
    // The stripe length is the diagonal D. A stripe centred on the walk line then covers the
    // rectangle at any angle.
    const double D = std::hypot(double(OutRect.Width), double(OutRect.Height));
    const TGPPointF Centre = RectFCenter(OutRect);
    // The start lies D/2 above the centre, turned with the stripes. (S, C) points across them from
    // there; at 30 degrees it is (0.5, about 0.866).
    const TGPPointF Start = RotatePointF(Centre, TGPPointF{Centre.X, float(Centre.Y - D / 2)}, -A);
    double PX = Start.X, PY = Start.Y;
    // How far the walk has come along (S, C) from the start.
    double Along = 0;
    bool Painted = false;
    size_t i = 0;
    for (int64_t n = 0; n < MaxStripes; ++n) {
        TPatternStripe& Stripe = *FStripes[i];
        const double W = WidthOf(Stripe);
        PX += W * S / 2;
        PY += W * C / 2;
        Along += W / 2;
        // The stripe in its own frame, centred on the origin: D long and one unit thicker than W.
        const TGPRectF Own = MakeRectF(float(-D / 2), float(-W / 2), float(D), float(W + 1));
        std::array<TGPPointF, 4> Corners{TGPPointF{Own.X, Own.Y}, TGPPointF{Own.X + Own.Width, Own.Y},
                                         TGPPointF{Own.X + Own.Width, Own.Y + Own.Height},
                                         TGPPointF{Own.X, Own.Y + Own.Height}};
        // Turns the corners about the walk point into page coordinates, so they can be tested
        // against OutRect.
        for (TGPPointF& P : Corners)
            P = RotatePointF(TGPPointF{float(PX), float(PY)}, TGPPointF{float(PX + P.X), float(PY + P.Y)}, -A);
        if (!PolygonMeetsRect(Corners, OutRect)) {
            // Past the rectangle: after the painted stripes, or before any
            // once the walk has crossed the whole diagonal.
            if (Painted || Along - W / 2 > D)
                return;
            // Positions before the first visible stripe use no stripe up.
            PX += W * S / 2;
            // The walk moves on by the stripe's width without its gap.
            PY += W * C / 2;
            Along += W / 2;
            continue;
        }
        {
            TGraphicsStateGuard Guard(Graphics);
            Graphics.TranslateTransform(float(PX), float(PY));
            Graphics.RotateTransform(float(-FAngle));
            Stripe.Draw(Graphics, Own);
        }
        // After painting, the walk moves half the width plus the gap to the next stripe's leading
        // edge. Only painted stripes move i on.
        const double Step = W / 2 + GapOf(Stripe);
        PX += Step * S;
        PY += Step * C;
        Along += Step;
        Painted = true;
        i = (i + 1) % FStripes.size();
        // Stops a walk that has run far outside any page.
        if (PX > WalkLimit || PY > WalkLimit)
            return;
    }
}
