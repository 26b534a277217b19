// The outline's handles and drag previews in the outline editor.

#include "drawing/gp_colors.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_pen.h"
#include "platform/vcl/colors.h"
#include "shapes/ext_polygon.h"

void TGPExtPolygon::DrawAnchors(TMyGraphics& Graphics, float Scale) const
{
    // Pen widths are divided by Scale so the strokes keep their width at any zoom: at Scale 2 the
    // ground pen is 1.5 units wide.
    const TGPPen ground(ColorToARGB(clWhite), 3 / Scale);
    // Every handle but the move handle at index 0 first gets a white ground, which the black frame
    // drawn last sits on.
    for (size_t i = 1; i < FAnchors.size(); ++i)
        Graphics.DrawRectangle(&ground, FAnchors[i]);
    // The move handle in the middle is a cross.
    const TGPRectF& m = FAnchors[0];
    const TGPPen cross(ColorToARGB(clWhite), 2 / Scale);
    Graphics.DrawLine(&cross, m.X, m.Y, m.X + m.Width, m.Y + m.Height);
    Graphics.DrawLine(&cross, m.X, m.Y + m.Height, m.X + m.Width, m.Y);
    const TGPPen frame(ColorToARGB(clBlack), 1 / Scale);
    for (size_t i = 1; i < FAnchors.size(); ++i)
        Graphics.DrawRectangle(&frame, FAnchors[i]);
}

void TGPExtPolygon::DrawPoints(TMyGraphics& Graphics, int SelPart, float Scale) const
{
    // Only a single selected outline shows its handles; in edit mode each part draws its own
    // points, the part SelPart highlighted, and any other mode draws nothing.
    if (FSelMode == esmSelOne) {
        DrawAnchors(Graphics, Scale);
    } else if (FSelMode == esmSelEdit) {
        for (int i = 0; i < PartCount(); ++i)
            Part(i)->DrawPoints(Graphics, Scale, i == SelPart);
    }
}

void TGPExtPolygon::DrawMovedPoint(TMyGraphics& Graphics, int PointIdx, float X, float Y, float Scale) const
{
    // The parts' previews stroke with these shared pens, so their widths are set first.
    RubberBandPen->SetWidth(1 / Scale);
    GuideLinePen->SetWidth(1 / Scale);
    // FCorrX and FCorrY take back the pointer's offset from the grabbed point.
    const TGPPointF p(X - FCorrX, Y - FCorrY);
    Part(PointIdx)->DrawMoveSPoint(Graphics, p);
    // A point is the start of part PointIdx and the end of the part before it; for point 0 that is
    // the last part, e.g. part 3 of four.
    Part(PointIdx == 0 ? PartCount() - 1 : PointIdx - 1)->DrawMoveEPoint(Graphics, p);
    // A 7-unit square, scaled back by the zoom, marks the moved point.
    const float side = 7 / Scale;
    Graphics.DrawRectangle(RubberBandPen, p.X - side / 2, p.Y - side / 2, side, side);
}

void TGPExtPolygon::DrawMovedCtrlPoint(TMyGraphics& Graphics, int PartIdx, int PointIdx, float X, float Y,
                                       float Scale) const
{
    RubberBandPen->SetWidth(1 / Scale);
    GuideLinePen->SetWidth(1 / Scale);
    Part(PartIdx)->DrawMoveCtrlPoint(Graphics, PointIdx, TGPPointF(X - FCorrX, Y - FCorrY), Scale);
}

void TGPExtPolygon::DrawMoveOrSize(TMyGraphics& Graphics, float Scale) const
{
    const std::unique_ptr<TGPGraphicsPath> preview = PreviewPath();
    // PreviewPath may give nothing, and then no preview is drawn.
    if (!preview)
        return;
    RubberBandPen->SetWidth(1 / Scale);
    Graphics.DrawPath(RubberBandPen, preview.get());
}
