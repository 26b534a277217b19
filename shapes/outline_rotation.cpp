// Free rotation of an outline or of a whole shape with the mouse in the
// outline editor.

#include "controls/gp_edit_box.h"
#include "drawing/gp_rects.h"
#include "drawing/gp_colors.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_pen.h"
#include "platform/vcl/colors.h"
#include "shapes/ext_polygon.h"
#include "shapes/ext_polygons.h"
#include "shapes/outline_editor.h"

#include <algorithm>

// ActiveShape is the shape the key event filter sends Shift and Ctrl changes to.
TGPExtPolygons* ActiveShape = nullptr;
// Drehen and StartFreeRotation each set one of these two pointers and clear the other.
TGPExtPolygon* RotatingOutline = nullptr;
TGPExtPolygons* RotatingShape = nullptr;

namespace {

// Degrees per radian. PointFAngle's result is multiplied by it to get degrees.
constexpr double DegPerRad = 57.29577951308232;

// The centre is computed in double and rounded to float once.
TGPPointF Centre(const TGPRectF& R)
{
    return {static_cast<float>(R.X + double(R.Width) / 2), static_cast<float>(R.Y + double(R.Height) / 2)};
}

} // namespace

// Gives the pointer's direction as seen from the outline's bounds centre, in degrees.
float TGPExtPolygon::PointerAngle(float MouseX, float MouseY) const
{
    return static_cast<float>(PointFAngle(Centre(FBounds), TGPPointF(MouseX, MouseY)) * DegPerRad);
}

void TGPExtPolygon::RepaintWork() const
{
    if (FParent)
        if (TGPEditBox* box = FParent->EditBox())
            box->RepaintWork();
}

void TGPExtPolygon::Drehen()
{
    RotatingOutline = this;
    RotatingShape = nullptr;
}

void TGPExtPolygon::RotateStart(float MouseX, float MouseY)
{
    // The start angle is stored so later moves measure how far the pointer swept. Starting at 30°
    // and moving to 75° gives FRotAngle 45.
    FRotStart = PointerAngle(MouseX, MouseY);
    FRotAngle = 0;
    FRotated = true;
    RepaintWork();
}

void TGPExtPolygon::RotateMove(float MouseX, float MouseY)
{
    FRotAngle = PointerAngle(MouseX, MouseY) - FRotStart;
    RepaintWork();
}

void TGPExtPolygon::RotateEnd(float, float)
{
    RotatingShape = nullptr;
    // The angle from the last move is applied once here; until then only the preview is drawn.
    Rotate(FRotAngle);
    FRotated = false;
    if (FParent)
        if (TGPEditBox* box = FParent->EditBox())
            box->SetCursor(0);
    RepaintWork();
}

void TGPExtPolygon::DrawRotated(TMyGraphics& Graphics) const
{
    // Draws nothing unless a rotation is in progress and a path exists.
    if (!FRotated || !FPath)
        return;
    const GraphicsState state = Graphics.Save();
    const TGPPointF c = Centre(FBounds);
    // Moving the centre to the origin, rotating, and moving it back turns the preview about the
    // outline's own centre. The saved state is restored so later drawing is unaffected.
    Graphics.TranslateTransform(c.X, c.Y);
    Graphics.RotateTransform(FRotAngle);
    Graphics.TranslateTransform(-c.X, -c.Y);
    TGPPen pen(ColorToARGB(clWhite), 1);
    pen.SetDashStyle(DashStyleDash);
    Graphics.DrawPath(&pen, FPath.get());
    Graphics.Restore(state);
}

// An empty shape yields the origin. Otherwise the result is the centre of the union of all outline
// bounds.
TGPPointF TGPExtPolygons::AllBoundsCentre() const
{
    if (Count() == 0)
        return {0, 0};
    TGPRectF b = Polygon(0)->Bounds();
    double left = b.X, top = b.Y, right = double(b.X) + b.Width, bottom = double(b.Y) + b.Height;
    for (int i = 1; i < Count(); ++i) {
        b = Polygon(i)->Bounds();
        left = std::min(left, double(b.X));
        top = std::min(top, double(b.Y));
        right = std::max(right, double(b.X) + b.Width);
        bottom = std::max(bottom, double(b.Y) + b.Height);
    }
    return {static_cast<float>((left + right) / 2), static_cast<float>((top + bottom) / 2)};
}

void TGPExtPolygons::RepaintWork() const
{
    if (FEditBox)
        FEditBox->RepaintWork();
}

void TGPExtPolygons::StartFreeRotation()
{
    RotatingShape = this;
    RotatingOutline = nullptr;
    // FRotated false makes the first RotateMoveAll record the start angle instead of rotating.
    FRotated = false;
    FRotAngle = 0;
}

void TGPExtPolygons::RotateMoveAll(float X, float Y)
{
    // The pointer angle is measured about the union centre. The first move only records it, and
    // later moves give the angle swept since then.
    const auto angle = static_cast<float>(PointFAngle(AllBoundsCentre(), TGPPointF(X, Y)) * DegPerRad);
    if (!FRotated) {
        FRotStart = angle;
        FRotAngle = 0;
        FRotated = true;
    } else {
        FRotAngle = angle - FRotStart;
    }
    RepaintWork();
}

void TGPExtPolygons::RotateEndAll()
{
    RotatingShape = nullptr;
    // FRotAngle is zeroed after use, so a later free rotation starts from nothing.
    Rotate(FRotAngle);
    FRotated = false;
    FRotAngle = 0;
    if (FEditBox)
        FEditBox->SetCursor(0);
    RepaintWork();
}

void TGPExtPolygons::DrawRotatedAll(TMyGraphics& Graphics) const
{
    if (!FRotated)
        return;
    TGPPen pen(ColorToARGB(clWhite), 1);
    pen.SetDashStyle(DashStyleDash);
    // The angle is measured about the union centre, but each outline's preview turns about its own
    // bounds centre.
    for (int i = Count() - 1; i >= 0; --i) {
        const TGPExtPolygon& outline = *Polygon(i);
        const GraphicsState state = Graphics.Save();
        const TGPPointF c = Centre(outline.Bounds());
        Graphics.TranslateTransform(c.X, c.Y);
        Graphics.RotateTransform(FRotAngle);
        Graphics.TranslateTransform(-c.X, -c.Y);
        outline.Draw(Graphics, &pen);
        Graphics.Restore(state);
    }
}
