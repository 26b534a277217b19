/*
 * Lets a form builder append outlines to a shape and then set the first outline's inner rectangle
 * and the shape's text flag. Add builds each outline's path at the shape's scale and keeps a
 * pointer to the first one added. Until Add has run once, each of the three inner-rectangle calls
 * throws EListError with index 0; InnerRectNotSet calls First only for that check.
 */
#include "shapes/catalogue/composite_outlines.h"

#include "drawing/gp_rects.h"
#include "platform/vcl/exceptions.h"
#include "shapes/ext_polygons.h"

TCompositeOutlines::TCompositeOutlines(TGPExtPolygons& Shape) : FShape(Shape) {}

TGPExtPolygon& TCompositeOutlines::Add(const TExactParts& Parts)
{
    TGPExtPolygon& outline = FShape.NewOutline();
    AppendParts(outline, Parts);
    outline.UpdatePath(FShape.Scale());
    if (!FFirst)
        FFirst = &outline;
    return outline;
}

TGPExtPolygon& TCompositeOutlines::First() const
{
    if (!FFirst)
        throw EListError(QString::fromUtf8(vcl_messages::SListIndexError).arg(0));
    return *FFirst;
}

void TCompositeOutlines::GivenInnerRect(float X, float Y, float Width, float Height)
{
    const TGPRectF rect = MakeRectF(X, Y, Width, Height);
    First().SetInnerRect(rect);
    FShape.SetTextAllowed(rect.Width > 0 && rect.Height > 0);
}

void TCompositeOutlines::ComputedInnerRect()
{
    First().CalcInnerRect();
    FShape.SetTextAllowed(true);
}

void TCompositeOutlines::InnerRectNotSet()
{
    First();
    FShape.SetTextAllowed(false);
}
