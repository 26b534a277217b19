/*
 * Draws, fills and clips with the outlines of a shape through the graphics wrapper. An outline
 * acts only when it has a path. The shape either draws each outline's own path, or builds one path
 * inside an output rectangle with GetPath in the alternate fill mode, so overlapping outlines
 * leave holes. Its clip is the union of all outline paths.
 */
#include "drawing/gp_colors.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_pen.h"
#include "platform/vcl/colors.h"
#include "shapes/ext_polygon.h"
#include "shapes/ext_polygons.h"

void TGPExtPolygon::Draw(TMyGraphics& Graphics, const TGPPen* Pen) const
{
    if (FPath)
        Graphics.DrawPath(Pen, FPath.get());
}

void TGPExtPolygon::SetClip(TMyGraphics& Graphics) const
{
    if (FPath)
        Graphics.SetClip(FPath.get(), CombineModeReplace);
}

void TGPExtPolygons::Draw(TMyGraphics& Graphics, const TGPPen* Pen) const
{
    // Outlines are drawn from the last to the first, so the first outline ends up on top.
    for (int i = Count() - 1; i >= 0; --i)
        Polygon(i)->Draw(Graphics, Pen);
}

void TGPExtPolygons::Draw(TMyGraphics& Graphics, const TGPPen* Pen, const TGPRectF& OutRect) const
{
    TGPGraphicsPath path(FillModeAlternate);
    GetPath(path, OutRect);
    Graphics.DrawPath(Pen, &path);
}

void TGPExtPolygons::Fill(TMyGraphics& Graphics, const TGPBrush* Brush, const TGPRectF& OutRect) const
{
    TGPGraphicsPath path(FillModeAlternate);
    GetPath(path, OutRect);
    Graphics.FillPath(Brush, &path);
}

void TGPExtPolygons::Clipping(TMyGraphics& Graphics) const
{
    Graphics.ResetClip();
    if (Count() == 0)
        return;
    // The last outline replaces the reset clip and the others are united into it. If that outline
    // has no path, the union starts from the reset clip.
    Polygon(Count() - 1)->SetClip(Graphics);
    for (int i = Count() - 2; i >= 0; --i)
        if (const TGPGraphicsPath* path = Polygon(i)->Path())
            Graphics.SetClip(path, CombineModeUnion);
}

void TGPExtPolygons::DrawEditTextRect(TMyGraphics& Graphics, const TGPRectF& InnerRect)
{
    SetFrameRect(InnerRect);
    const TGPPen pen(ColorToARGB(clRed), 1);
    Graphics.DrawRectangle(&pen, FFrameRect);
}
