#include "decoration/pattern_star.h"

#include "base/filer.h"
#include "drawing/gp_paths.h"
#include "drawing/gp_rects.h"
#include "drawing/my_graphics.h"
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
    const TPaintPens Pens{{&FLinePen, FLine.get()}};
    TPatternRepeat::Draw(Graphics, OutRect);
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
    Path.StartFigure();
    for (int32_t i = 0; i < FCorners; ++i) {
        const TGPPointF T1 = RotatePointF(Center, Tip, A * DegToRad);
        const TGPPointF T2 = RotatePointF(Center, Tip, (A - Step) * DegToRad);
        const double MX = (T1.X + T2.X) / 2.0, MY = (T1.Y + T2.Y) / 2.0;
        const TGPPointF K{float(Center.X + (MX - Center.X) * Factor), float(Center.Y + (MY - Center.Y) * Factor)};
        Path.AddBezier(T1, K, K, T2);
        A -= Step;
    }
    Path.CloseFigure();
}

void TPatternStar::FillBlended(TMyGraphics& Graphics, const TGPGraphicsPath& Path, const TGPPointF& Center)
{
    TPatternFill& Fill = *FFill;
    const int N = Fill.ColorCount();
    if (N == 0)
        return;
    if (FBlendCenter) {
        // The first colour handed out sits in the middle, the last on the
        // edge; one colour is one ring.
        if (N == 1) {
            const TGPSolidBrush Brush(Fill.CurrentColor());
            Graphics.FillPath(&Brush, &Path);
            return;
        }
        std::vector<ARGB> Colors(static_cast<size_t>(N));
        std::vector<float> Positions(static_cast<size_t>(N));
        for (int i = N - 1; i >= 0; --i) {
            Colors[size_t(i)] = Fill.CurrentColor();
            Positions[size_t(i)] = float(i) / float(N - 1);
        }
        TGPPathGradientBrush Brush(&Path);
        Brush.SetInterpolationColors(Colors.data(), Positions.data(), N);
        Graphics.FillPath(&Brush, &Path);
        return;
    }
    // The list colours at the tips, round the centre colour.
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

void TPatternStar::DrawElement(TMyGraphics& Graphics, TGPGraphicsPath& Path, const TGPPointF& Center)
{
    if (!PaintsCorners())
        return;
    Path.Reset();
    AddElementPath(Center, Path);
    if (FFill->FillType() == pftMultiColor && FInColors)
        FillBlended(Graphics, Path, Center);
    else
        FFill->Fill(Graphics,
                    MakeRectF(Center.X - FOuterSize / 2, Center.Y - FOuterSize / 2, FOuterSize, FOuterSize), Path,
                    false, nullptr);
    if (FLinePen)
        Graphics.DrawPath(FLinePen.get(), &Path);
}
