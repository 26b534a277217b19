#include "decoration/pattern_star.h"

#include "base/filer.h"
#include "decoration/graphics_state_guard.h"
#include "decoration/motif_fill.h"
#include "decoration/motif_stamp.h"
#include "drawing/gp_paths.h"
#include "drawing/gp_rects.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_miter_ring.h"
#include "platform/gdiplus/gp_outline_stamp.h"
#include "platform/gdiplus/gp_path.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double DegToRad = std::numbers::pi / 180;

}  // namespace

TPatternStar::TPatternStar()
    : TPatternRepeat(ptStar, true),
      FFill(std::make_unique<TPatternFill>()),
      FLine(std::make_unique<TLineStyle>(0xFF0000FF, 2, edsSolid, true))
{
}

TPatternStar::TPatternStar(TReader& Reader) : TPatternRepeat(ptStar, true)
{
    Read(Reader);
    FFill = std::make_unique<TPatternFill>(Reader);
    FLine = std::make_unique<TLineStyle>(Reader);
}

TPatternStar::TPatternStar(const TPatternBasic& Source) : TPatternStar()
{
    const auto* S = dynamic_cast<const TPatternStar*>(&Source);
    if (!S)
        return;
    Assign(Source);
    FCorners = S->FCorners;
    FConcav = S->FConcav;
    FRadius = S->FRadius;
    FAngle = S->FAngle;
    FInColors = S->FInColors;
    FBlendCenter = S->FBlendCenter;
    FInnerColor = S->FInnerColor;
    FFill = std::make_unique<TPatternFill>(*S->FFill);
    FLine = std::make_unique<TLineStyle>(*S->FLine);
    UpdateOuterSize();
}

void TPatternStar::SetCorners(int32_t Value)
{
    if (Value == FCorners)
        return;
    FCorners = Value;
    UpdateOuterSize();
}

void TPatternStar::SetConcav(float Value)
{
    if (Value == FConcav)
        return;
    FConcav = Value;
    UpdateOuterSize();
}

void TPatternStar::SetRadius(float Value)
{
    if (Value == FRadius)
        return;
    FRadius = Value;
    UpdateOuterSize();
}

// The turn moves the bulges too, so it changes a measured element size
// like the settings of the outline do.
void TPatternStar::SetAngle(float Value)
{
    if (Value == FAngle)
        return;
    FAngle = Value;
    UpdateOuterSize();
}

void TPatternStar::UpdateOuterSize()
{
    FOuterSize = 2 * FRadius;
    if (FConcav < 0 && PaintsCorners()) {
        TGPGraphicsPath Path;
        AddElementPath(TGPPointF{0, 0}, Path);
        const TGPRectF Bounds = PathOutlineBounds(Path);
        FOuterSize = std::max({FOuterSize, Bounds.Width, Bounds.Height});
    }
}

void TPatternStar::Read(TReader& Reader)
{
    TPatternRepeat::Read(Reader);
    FCorners = Reader.ReadInteger();
    FConcav = ReadFiniteSingle(Reader);
    FRadius = ReadFiniteSingle(Reader);
    FAngle = ReadFiniteSingle(Reader);
    FInColors = Reader.ReadBoolean();
    FBlendCenter = Reader.ReadBoolean();
    FInnerColor = ARGB(uint64_t(Reader.ReadInt64()));
    UpdateOuterSize();
}

void TPatternStar::Write(TWriter& Writer) const
{
    TPatternRepeat::Write(Writer);
    Writer.WriteInteger(FCorners);
    Writer.WriteFloat(FConcav);
    Writer.WriteFloat(FRadius);
    Writer.WriteFloat(FAngle);
    Writer.WriteBoolean(FInColors);
    Writer.WriteBoolean(FBlendCenter);
    Writer.WriteInteger(uint32_t(FInnerColor));
    FFill->Write(Writer);
    FLine->Write(Writer);
}

void TPatternStar::Draw(TMyGraphics& Graphics, const TGPRectF& OutRect)
{
    // Every paint hands out the colours from the first one.
    FFill->ResetColorIdx(0);
    if (!PaintsCorners())
        return;
    const TPaintPens Pens{{&FLinePen, FLine.get()}};
    // Every star is the one about the origin shifted to its centre, so its
    // outline is stroked once.
    TGPGraphicsPath motif(FillModeAlternate);
    AddElementPath({0, 0}, motif);
    TGPOutlineStamp outline;
    // Where the fill covers the star opaque in colours its box alone lays
    // out, the outline's outer polygon is painted first and the fill put
    // inside it: two edges painted instead of the fill's and the outline's
    // three. The curves are flattened for that, as the graphics flattens
    // them for such outlines.
    TGPGraphicsPath polygon(FillModeAlternate);
    const bool inside = FLinePen && FillOpaqueByBox()
                        && FlattenForRing(motif, std::sqrt(std::abs(Graphics.WorldToDevice().determinant())), polygon);
    TGPMitredOutline kept;
    // Paints the star about the world origin of G that way; false, with
    // nothing painted, where the pen or the polygon does not allow it.
    const auto paintInside = [&](TMyGraphics& G) {
        const TGPGraphicsPath* inner = inside ? G.FillMitredOutline(*FLinePen, polygon, kept) : nullptr;
        if (inner)
            FillStar(G, *inner, {0, 0});
        return inner != nullptr;
    };
    if (FillAlike()) {
        StampAtCenters(Graphics, OutRect, MotifBounds(motif, FLinePen.get()), [&](TMyGraphics& G) {
            if (paintInside(G))
                return;
            FillStar(G, motif, {0, 0});
            if (FLinePen)
                G.DrawPathStamped(FLinePen.get(), motif, {0, 0}, outline);
        });
        return;
    }
    TGPGraphicsPath path(FillModeAlternate);
    ForEachCenter(OutRect, [&](const TGPPointF& center) {
        if (inside) {
            // The fill's colours follow the box alone, so the star may be
            // painted in a frame shifted to its centre.
            const TGraphicsStateGuard guard(Graphics);
            Graphics.TranslateTransform(center.X, center.Y);
            if (paintInside(Graphics))
                return;
        }
        path = motif;
        Translate(path, center.X, center.Y);
        FillStar(Graphics, path, center);
        if (FLinePen)
            Graphics.DrawPathStamped(FLinePen.get(), motif, center, outline);
    });
}

TGPRectF TPatternStar::ElementBounds() const
{
    return MakeRectF(0, 0, FOuterSize, FOuterSize);
}

void TPatternStar::AddElementPath(const TGPPointF& Center, TGPGraphicsPath& Path)
{
    if (!PaintsCorners())
        return;
    const double Step = 360.0 / FCorners;
    const double Factor = 1.0 - FConcav / 100.0;
    const TGPPointF Tip{Center.X + FRadius, Center.Y};
    double A = -90.0 - FAngle;
    const TGPPointF First = RotatePointF(Center, Tip, A * DegToRad);
    Path.StartFigure();
    for (int32_t i = 0; i < FCorners; ++i) {
        const TGPPointF T1 = RotatePointF(Center, Tip, A * DegToRad);
        // The last curve ends where the first begins, exactly: the outline
        // closes without a step of a rounding's length.
        const TGPPointF T2 = i + 1 < FCorners ? RotatePointF(Center, Tip, (A - Step) * DegToRad) : First;
        const double MX = (T1.X + T2.X) / 2.0, MY = (T1.Y + T2.Y) / 2.0;
        const TGPPointF K{float(Center.X + (MX - Center.X) * Factor), float(Center.Y + (MY - Center.Y) * Factor)};
        Path.AddBezier(T1, K, K, T2);
        A -= Step;
    }
    Path.CloseFigure();
}

// The list colours at the tips, round the centre colour.
void TPatternStar::FillTips(TMyGraphics& Graphics, const TGPGraphicsPath& Path, const TGPPointF& Center)
{
    TPatternFill& Fill = *FFill;
    if (Fill.ColorCount() == 0)
        return;
    const double Step = 360.0 / FCorners;
    double A = -90.0 - FAngle;
    if (FRadius < 0)
        A -= Step / 2;
    const double R = FOuterSize / 2.0;
    std::vector<TGPPointF> Points;
    std::vector<ARGB> Colors;
    for (int32_t i = 0; i < FCorners; ++i) {
        Points.push_back({float(Center.X + R * std::cos(A * DegToRad)), float(Center.Y + R * std::sin(A * DegToRad))});
        Colors.push_back(Fill.CurrentColor());
        A -= Step;
    }
    TGPPathGradientBrush Brush(Points.data(), int(Points.size()), WrapModeClamp);
    Brush.SetCenterColor(FInnerColor);
    int Count = int(Colors.size());
    Brush.SetSurroundColors(Colors.data(), Count);
    Graphics.FillPath(&Brush, &Path);
}

bool TPatternStar::FillOpaqueByBox() const
{
    // The colours at the tips lie on the tips' polygon, not on the box.
    if (FFill->FillType() == pftMultiColor && FInColors && !FBlendCenter)
        return false;
    return MotifFillOpaqueByBox(*FFill, FInColors && FBlendCenter);
}

bool TPatternStar::FillAlike() const
{
    // A blend of the list colours to the centre is the same in every star;
    // colours at the tips go on from star to star unless there is one.
    return MotifFillAlike(*FFill, FInColors && FBlendCenter);
}

void TPatternStar::FillStar(TMyGraphics& Graphics, const TGPGraphicsPath& Path, const TGPPointF& Center)
{
    if (FFill->FillType() == pftMultiColor && FInColors && !FBlendCenter)
        FillTips(Graphics, Path, Center);
    else
        FillMotif(Graphics, *FFill, FInColors && FBlendCenter, false, Path,
                  MakeRectF(Center.X - FOuterSize / 2, Center.Y - FOuterSize / 2, FOuterSize, FOuterSize));
}

void TPatternStar::DrawElement(TMyGraphics& Graphics, TGPGraphicsPath& Path, const TGPPointF& Center)
{
    if (!PaintsCorners())
        return;
    Path.Reset();
    AddElementPath(Center, Path);
    FillStar(Graphics, Path, Center);
    if (FLinePen)
        Graphics.DrawPath(FLinePen.get(), &Path);
}
