// The parts' handles and drag previews in the outline editor.

#include "drawing/gp_colors.h"
#include "drawing/gp_shared.h"
#include "drawing/my_graphics.h"
#include "platform/vcl/colors.h"
#include "shapes/poly_parts.h"

namespace {

// Grey is set on GuideLinePen for the guide lines drawn while a part is selected. GuideBlue is set
// for the previews while a control point is dragged.
constexpr ARGB GuideGrey = 0xFF808080;
constexpr ARGB GuideBlue = 0xFF0000FF;

// The square of side Side centred on P.
TGPRectF CentredSquare(const TGPPointF& P, float Side)
{
    // Example: P = (10, 20) and Side 4 give the rectangle (8, 18, 4, 4).
    return TGPRectF(P.X - Side / 2, P.Y - Side / 2, Side, Side);
}

// A control-point handle: a white disc of diameter 7 / Scale outlined with Pen.
void DrawCtrlDisc(TMyGraphics& Graphics, const TGPPointF& P, float Scale, const TGPPen* Pen)
{
    // At Scale 2 the side is 3.5 units, so the disc stays 7 pixels wide on screen.
    const TGPRectF r = CentredSquare(P, 7 / Scale);
    Graphics.FillEllipse(GPWhiteBrush.get(), r);
    Graphics.DrawEllipse(Pen, r);
}

void DrawCardinal(TMyGraphics& Graphics, const TPointFDynArray& Points)
{
    // DrawCurve is given only lists of two or more points, so a shorter list draws no preview. The
    // tension is 0.5.
    if (Points.size() >= 2)
        Graphics.DrawCurve(RubberBandPen, Points.data(), int(Points.size()), 0.5f);
}

}  // namespace

// --- base

void TGPPolyBasisPart::DrawPoints(TMyGraphics& Graphics, float Scale, bool Selected) const
{
    // Selected, Ps gets a filled 5 / Scale square and Pe a smaller 3 / Scale one. Unselected, only
    // Ps is outlined. HandlePen is shared, so its width is set again on each call.
    const float w = 5 / Scale;
    if (Selected) {
        Graphics.FillRectangle(GPWhiteBrush.get(), CentredSquare(FPs, w));
        Graphics.FillRectangle(GPWhiteBrush.get(), CentredSquare(FPe, 3 / Scale));
    } else {
        HandlePen->SetWidth(1 / Scale);
        Graphics.DrawRectangle(HandlePen, CentredSquare(FPs, w));
    }
}

// The base part has no control points, so a control-point drag previews nothing.
void TGPPolyBasisPart::DrawMoveCtrlPoint(TMyGraphics&, int, const TGPPointF&, float) const {}

// --- line

void TGPPolyLinePart::DrawPoints(TMyGraphics& Graphics, float Scale, bool Selected) const
{
    TGPPolyBasisPart::DrawPoints(Graphics, Scale, Selected);
    if (!Selected)
        return;
    // The guide pen keeps the colour it was last given.
    GuideLinePen->SetWidth(1 / Scale);
    // The selected line is traced again in the guide pen, over the drawn outline.
    Graphics.DrawLine(GuideLinePen, FPs, FPe);
}

void TGPPolyLinePart::DrawMoveSPoint(TMyGraphics& Graphics, const TGPPointF& NewPos) const
{
    // Only the dragged end takes NewPos; Pe stays where it is.
    Graphics.DrawLine(RubberBandPen, NewPos, FPe);
}

void TGPPolyLinePart::DrawMoveEPoint(TMyGraphics& Graphics, const TGPPointF& NewPos) const
{
    Graphics.DrawLine(RubberBandPen, FPs, NewPos);
}

// --- arc

void TGPPolyBezier3Part::DrawPoints(TMyGraphics& Graphics, float Scale, bool Selected) const
{
    TGPPolyBasisPart::DrawPoints(Graphics, Scale, Selected);
    if (!Selected)
        return;
    GuideLinePen->SetColor(GuideGrey);
    GuideLinePen->SetWidth(1 / Scale);
    Graphics.DrawLine(GuideLinePen, FPs, FSP);
    Graphics.DrawLine(GuideLinePen, FPe, FSP);
    // A local white pen outlines the disc, so the shared pens keep their settings.
    const TGPPen disc(ColorToARGB(clWhite), 1 / Scale);
    DrawCtrlDisc(Graphics, FSP, Scale, &disc);
}

void TGPPolyBezier3Part::DrawMoveSPoint(TMyGraphics& Graphics, const TGPPointF& NewPos) const
{
    // The arc's single control point is passed as both inner points of a cubic Bezier. The same
    // doubling is used in every arc preview.
    Graphics.DrawBezier(RubberBandPen, NewPos, FSP, FSP, FPe);
}

void TGPPolyBezier3Part::DrawMoveEPoint(TMyGraphics& Graphics, const TGPPointF& NewPos) const
{
    Graphics.DrawBezier(RubberBandPen, FPs, FSP, FSP, NewPos);
}

void TGPPolyBezier3Part::DrawMoveCtrlPoint(TMyGraphics& Graphics, int, const TGPPointF& NewPos,
                                           float Scale) const
{
    // Only the colour is set here; the width stays as the outline last set it before the drag.
    GuideLinePen->SetColor(GuideBlue);
    Graphics.DrawLine(GuideLinePen, FPs, NewPos);
    Graphics.DrawLine(GuideLinePen, FPe, NewPos);
    DrawCtrlDisc(Graphics, NewPos, Scale, RubberBandPen);
    // The arc is previewed with NewPos as its doubled control point, while Ps and Pe stay fixed.
    Graphics.DrawBezier(RubberBandPen, FPs, NewPos, NewPos, FPe);
}

// --- Bezier

void TGPPolyBezier4Part::DrawPoints(TMyGraphics& Graphics, float Scale, bool Selected) const
{
    TGPPolyBasisPart::DrawPoints(Graphics, Scale, Selected);
    if (!Selected)
        return;
    GuideLinePen->SetColor(GuideGrey);
    GuideLinePen->SetWidth(1 / Scale);
    const TGPPen disc(ColorToARGB(clWhite), 1 / Scale);
    Graphics.DrawLine(GuideLinePen, FPs, FSP1);
    DrawCtrlDisc(Graphics, FSP1, Scale, &disc);
    Graphics.DrawLine(GuideLinePen, FPe, FSP2);
    DrawCtrlDisc(Graphics, FSP2, Scale, &disc);
}

void TGPPolyBezier4Part::DrawMoveSPoint(TMyGraphics& Graphics, const TGPPointF& NewPos) const
{
    Graphics.DrawBezier(RubberBandPen, NewPos, FSP1, FSP2, FPe);
}

void TGPPolyBezier4Part::DrawMoveEPoint(TMyGraphics& Graphics, const TGPPointF& NewPos) const
{
    Graphics.DrawBezier(RubberBandPen, FPs, FSP1, FSP2, NewPos);
}

void TGPPolyBezier4Part::DrawMoveCtrlPoint(TMyGraphics& Graphics, int CtrlPtIdx, const TGPPointF& NewPos,
                                           float Scale) const
{
    GuideLinePen->SetColor(GuideBlue);
    // Index 1 is SP1, guided from Ps, and index 2 is SP2, guided from Pe. Any other index draws
    // only the disc at NewPos, with no guide and no curve.
    if (CtrlPtIdx == 1) {
        Graphics.DrawLine(GuideLinePen, FPs, NewPos);
        DrawCtrlDisc(Graphics, NewPos, Scale, RubberBandPen);
        Graphics.DrawBezier(RubberBandPen, FPs, NewPos, FSP2, FPe);
    } else if (CtrlPtIdx == 2) {
        Graphics.DrawLine(GuideLinePen, FPe, NewPos);
        DrawCtrlDisc(Graphics, NewPos, Scale, RubberBandPen);
        Graphics.DrawBezier(RubberBandPen, FPs, FSP1, NewPos, FPe);
    } else {
        DrawCtrlDisc(Graphics, NewPos, Scale, RubberBandPen);
    }
}

// --- curve

void TGPPolyCurvePart::DrawPoints(TMyGraphics& Graphics, float Scale, bool Selected) const
{
    TGPPolyBasisPart::DrawPoints(Graphics, Scale, Selected);
    if (!Selected)
        return;
    const TGPPen disc(ColorToARGB(clWhite), 1 / Scale);
    GuideLinePen->SetColor(GuideGrey);
    // Discs go only on the inner points. Index 0 is Ps and the last index is Pe, and the base
    // squares already mark those two. A list of two or fewer points gets no discs.
    for (size_t i = 1; i + 1 < FPoints.size(); ++i)
        DrawCtrlDisc(Graphics, FPoints[i], Scale, &disc);
}

void TGPPolyCurvePart::DrawMoveSPoint(TMyGraphics& Graphics, const TGPPointF& NewPos) const
{
    // The preview works on a copy, so the part's own points stay unchanged. An empty or one-point
    // list draws nothing, because DrawCardinal skips it.
    TPointFDynArray points = FPoints;
    if (!points.empty())
        points.front() = NewPos;
    DrawCardinal(Graphics, points);
}

void TGPPolyCurvePart::DrawMoveEPoint(TMyGraphics& Graphics, const TGPPointF& NewPos) const
{
    // Same as the start-point preview, but the last point takes NewPos.
    TPointFDynArray points = FPoints;
    if (!points.empty())
        points.back() = NewPos;
    DrawCardinal(Graphics, points);
}

void TGPPolyCurvePart::DrawMoveCtrlPoint(TMyGraphics& Graphics, int CtrlPtIdx, const TGPPointF& NewPos,
                                         float Scale) const
{
    GuideLinePen->SetColor(GuideBlue);
    // The disc is drawn before the curve, so the curve passes over it.
    DrawCtrlDisc(Graphics, NewPos, Scale, RubberBandPen);
    // An index outside the list moves no point: the curve is shown as it is.
    TPointFDynArray points = FPoints;
    if (CtrlPtIdx >= 0 && size_t(CtrlPtIdx) < points.size())
        points[size_t(CtrlPtIdx)] = NewPos;
    DrawCardinal(Graphics, points);
}
