/*
 * Converts an object's stored position, which is anchored to its area's inner frame or measured
 * from the paint rectangle, into page coordinates and back, and keeps the derived geometry
 * current: the window rectangle, its centre, the four turned corners with their polygon region,
 * and the axis-aligned bounds of those corners. Moving and sizing go through ChangePos and
 * ChangeSize, which set FChanging; EndChanging then settles the final size, applies minimum sizes
 * and rewrites the relative position. Alignment, snapping, guide lines, hit tests and handle tests
 * all read the bounds and corners. For that reason UpdateRects, or the matching partial update,
 * must follow any change of position, size, anchor or angle.
 */
#include "document/feld_basis.h"

#include "decoration/region.h"
#include "document/document_state.h"
#include "document/layout_basis.h"
#include "document/preview_base.h"
#include "drawing/gp_rects.h"
#include "platform/gdiplus/gp_region.h"
#include "platform/vcl/math_utils.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Every integer corner and rectangle below passes through this rounding. Turned corners can
// therefore drift by a unit from the exact values.
int32_t RoundI(double Value) { return int32_t(Round(Value)); }

float Right(const TGPRectF& R) { return R.X + R.Width; }
float Bottom(const TGPRectF& R) { return R.Y + R.Height; }

}  // namespace

// ---------------------------------------------------------------- anchoring

float RelToAbsX(TRelXPos RelPos, float PosX, float Width, const TGPRectF& R, const TGPRectF& I)
{
    // Left anchoring counts PosX from the inner left edge. Centre anchoring centres Width in the
    // inner frame and then adds PosX. Right anchoring counts PosX inward from the inner right
    // edge. Any other anchor is absolute from R. Example with inner X 10, width 100, object width
    // 20 and PosX 5: left gives 15, centre gives (10+110-20)/2+5 = 55, right gives 110-20-5 = 85.
    switch (RelPos) {
    case rxpRahmenLinks:
        return I.X + PosX;
    case rxpRahmenMitte:
        return (I.X + Right(I) - Width) / 2 + PosX;
    case rxpRahmenRechts:
        return Right(I) - Width - PosX;
    default:
        return R.X + PosX;
    }
}

float RelToAbsY(TRelYpos RelPos, float PosY, float Height, const TGPRectF& R, const TGPRectF& I)
{
    switch (RelPos) {
    case rypRahmenOben:
        return I.Y + PosY;
    case rypRahmenMitte:
        return (I.Y + Bottom(I) - Height) / 2 + PosY;
    case rypRahmenUnten:
        return Bottom(I) - Height - PosY;
    default:
        return R.Y + PosY;
    }
}

// This is the inverse of RelToAbsX for the same anchor. With the example numbers, centre gives
// 55-(10+40) = 5 and right gives 110-(85+20) = 5.
float AbsToRelX(TRelXPos RelPos, float Left, float Width, const TGPRectF& R, const TGPRectF& I)
{
    switch (RelPos) {
    case rxpRahmenLinks:
        return Left - I.X;
    case rxpRahmenMitte:
        return Left - (I.X + (I.Width - Width) / 2);
    case rxpRahmenRechts:
        return Right(I) - (Left + Width);
    default:
        return Left - R.X;
    }
}

float AbsToRelY(TRelYpos RelPos, float Top, float Height, const TGPRectF& R, const TGPRectF& I)
{
    switch (RelPos) {
    case rypRahmenOben:
        return Top - I.Y;
    case rypRahmenMitte:
        return Top - (I.Y + (I.Height - Height) / 2);
    case rypRahmenUnten:
        return Bottom(I) - (Top + Height);
    default:
        return Top - R.Y;
    }
}

float TFeldBasis::AbsPosX() const
{
    if (!FBereich)
        return FPosX;
    return RelToAbsX(FRelXPos, FPosX, FWidth, FBereich->BereichRect(), FBereich->InnerRect());
}

float TFeldBasis::AbsPosY() const
{
    if (!FBereich)
        return FPosY;
    return RelToAbsY(FRelYPos, FPosY, FHeight, FBereich->BereichRect(), FBereich->InnerRect());
}

// Nothing happens when the value is unchanged or there is no area. Each branch inverts RelToAbsX
// for the current anchor. The absolute case measures from the paint rectangle, as UpdateRects
// does.
void TFeldBasis::SetAbsPosX(float Value)
{
    if (Value == AbsPosX() || !FBereich)
        return;
    const TGPRectF i = FBereich->InnerRect();
    switch (FRelXPos) {
    case rxpRahmenLinks:
        FPosX = Value - i.X;
        break;
    case rxpRahmenMitte:
        FPosX = Value - (i.X + i.Width / 2) + FWidth / 2;
        break;
    case rxpRahmenRechts:
        FPosX = i.X + i.Width - Value - FWidth;
        break;
    default:
        FPosX = Value - FBereich->PaintRect().X;
        break;
    }
    UpdateRects();
    UpdateInspektorNode();
}

void TFeldBasis::SetAbsPosY(float Value)
{
    if (Value == AbsPosY() || !FBereich)
        return;
    const TGPRectF i = FBereich->InnerRect();
    switch (FRelYPos) {
    case rypRahmenOben:
        FPosY = Value - i.Y;
        break;
    case rypRahmenMitte:
        FPosY = Value - (i.Y + i.Height / 2) + FHeight / 2;
        break;
    case rypRahmenUnten:
        FPosY = i.Y + i.Height - Value - FHeight;
        break;
    default:
        FPosY = Value - FBereich->PaintRect().Y;
        break;
    }
    UpdateRects();
    UpdateInspektorNode();
}

// ------------------------------------------------------- rectangles, corners

void TFeldBasis::SetWinRectFrom(float Left, float Top, float Width, float Height)
{
    // FCenter must stay in step with FWinRect because the corner rotation turns about it.
    FWinRect = MakeRectF(Left, Top, Width, Height);
    FCenter = RectFCenter(FWinRect);
}

// The position is rebuilt in a fixed order. Auto sizes are applied first, so anchoring uses the
// filled size. The corners are reset and turned only for kinds that can rotate, and a region is
// built only when the object is turned. The bounds come last because they read the corners. The
// region is dropped at the start, so an unturned object has none.
void TFeldBasis::UpdateRects()
{
    if (!FBereich)
        return;
    FRotRegion.reset();
    const TGPRectF i = FBereich->InnerRect();
    if (FAutoHeight)
        FHeight = i.Height;
    if (FAutoWidth)
        FWidth = i.Width;
    const float left = RelToAbsX(FRelXPos, FPosX, FWidth, FBereich->PaintRect(), i);
    const float top = RelToAbsY(FRelYPos, FPosY, FHeight, FBereich->PaintRect(), i);
    SetWinRectFrom(left, top, FWidth, FHeight);
    FOrgRect = FWinRect;
    if (FCanRotate) {
        ResetCorners();
        if (FRotated) {
            RotateCorners();
            FRotRegion = TRegion::CreatePolygon(std::vector<TPoint>(FRotRect.begin(), FRotRect.end()), WINDING);
        }
    }
    FRotBounds = CalcRotBounds();
}

// The corners run 0 top left, 1 top right, 2 bottom right, 3 bottom left. Width is rounded apart
// from the left edge: X 10.4 and Width 20.4 give l 10 and r 30.
void TFeldBasis::ResetCorners()
{
    const int32_t l = RoundI(FWinRect.X);
    const int32_t t = RoundI(FWinRect.Y);
    const int32_t r = l + RoundI(FWinRect.Width);
    const int32_t b = t + RoundI(FWinRect.Height);
    FRotRect = {TPoint{l, t}, TPoint{r, t}, TPoint{r, b}, TPoint{l, b}};
}

// An unturned object returns FWinRect unrounded. A turned one takes the min and max of its integer
// corners: corners (0,5), (10,0), (15,10), (5,15) give {0, 0, 15, 15}.
TGPRectF TFeldBasis::CalcRotBounds() const
{
    if (!FRotated)
        return FWinRect;
    int32_t minX = FRotRect[0].X, maxX = minX, minY = FRotRect[0].Y, maxY = minY;
    for (const TPoint& p : FRotRect) {
        minX = std::min(minX, p.X);
        maxX = std::max(maxX, p.X);
        minY = std::min(minY, p.Y);
        maxY = std::max(maxY, p.Y);
    }
    return TGPRectF{float(minX), float(minY), float(maxX - minX), float(maxY - minY)};
}

// Each corner is turned about FCenter with the given sine and cosine and then rounded, so repeated
// turns add rounding. Passing sin and cos of -FRotate undoes a turn by FRotate, as EndChanging
// does.
void TFeldBasis::RotateCornersBy(double Sin, double Cos)
{
    for (TPoint& p : FRotRect) {
        const double dx = p.X - double(FCenter.X);
        const double dy = p.Y - double(FCenter.Y);
        p = TPoint{RoundI(dx * Cos - dy * Sin + FCenter.X), RoundI(dx * Sin + dy * Cos + FCenter.Y)};
    }
}

// Uses FSin and FCos as cached by SetSinCos.
TPoint TFeldBasis::RotatePoint(int32_t X, int32_t Y) const
{
    const double dx = X - double(FCenter.X);
    const double dy = Y - double(FCenter.Y);
    return TPoint{RoundI(dx * FCos - dy * FSin + FCenter.X), RoundI(dx * FSin + dy * FCos + FCenter.Y)};
}

// Turns P by FAngle degrees, which is -FRotate, about FCenter; this is the same back-turn
// EndChanging applies. The result is made relative to the centre of the unturned rectangle. At
// angle 0 only the shift is applied.
TGPPointF TFeldBasis::UnrotatePoint(const TGPPointF& P) const
{
    TGPPointF p = P;
    if (FAngle != 0) {
        const double a = double(FAngle) * M_PI / 180;
        const double dx = P.X - double(FCenter.X);
        const double dy = P.Y - double(FCenter.Y);
        p = TGPPointF{float(dx * std::cos(a) - dy * std::sin(a) + FCenter.X),
                      float(dx * std::sin(a) + dy * std::cos(a) + FCenter.Y)};
    }
    const TGPPointF c = RectFCenter(FOrgRect);
    return TGPPointF{p.X - c.X, p.Y - c.Y};
}

// Theta is in radians. FAngle holds it in degrees with the opposite sign, and only values below
// -180 are wrapped: Theta 3.5 gives -200.5 and then 159.5. The resets after UpdateRotation discard
// what was built for the old angle.
void TFeldBasis::SetRotate(double Theta)
{
    if (Theta == FRotate)
        return;
    FRotate = Theta;
    SetSinCos();
    FAngle = float(-Theta * 180 / M_PI);
    if (FAngle < -180)
        FAngle += 360;
    FRotated = Theta != 0;
    UpdateRotation();
    ResetPaths();
    ResetTextChars();
    FreeShowBitmap();
}

// Does nothing for an unturned object. Otherwise it recentres on the current FWinRect before
// turning, so after a move the corners turn about the new centre.
void TFeldBasis::UpdateRotation()
{
    if (!FRotated)
        return;
    ResetCorners();
    FCenter = RectFCenter(FWinRect);
    RotateCorners();
}

// Sets the rectangle directly and leaves FPosX, FPosY, FCenter and the corners untouched. The
// group's sizing uses this to place its members before EndChanging.
void TFeldBasis::ChangeWinRect(float NewX, float NewY, float NewW, float NewH)
{
    FWinRect = TGPRectF{NewX, NewY, NewW, NewH};
    FOrgRect = FWinRect;
    FRotBounds = CalcRotBounds();
    ResetTextChars();
    ResetPaths();
}

// Uses the same rounding as ResetCorners, so right = round(X) + round(Width).
TRect TFeldBasis::GetWinRect() const
{
    const int32_t l = RoundI(FWinRect.X);
    const int32_t t = RoundI(FWinRect.Y);
    return TRect{l, t, l + RoundI(FWinRect.Width), t + RoundI(FWinRect.Height)};
}

// Returns the index of the corner with the largest X; on a tie the lower index wins. MaxYCorner
// does the same for Y. SetAlignWidth and SetAlignHeight use these to choose the sides to drag.
int32_t TFeldBasis::MaxXCorner() const
{
    int32_t best = 0;
    for (int32_t i = 1; i < 4; ++i)
        if (FRotRect[size_t(i)].X > FRotRect[size_t(best)].X)
            best = i;
    return best;
}

int32_t TFeldBasis::MaxYCorner() const
{
    int32_t best = 0;
    for (int32_t i = 1; i < 4; ++i)
        if (FRotRect[size_t(i)].Y > FRotRect[size_t(best)].Y)
            best = i;
    return best;
}

// ---------------------------------------------------------------- alignment

float TFeldBasis::GetAlignLeft() const { return FRotBounds.X; }
float TFeldBasis::GetAlignTop() const { return FRotBounds.Y; }
float TFeldBasis::GetAlignRight() const { return Right(FRotBounds); }
float TFeldBasis::GetAlignBottom() const { return Bottom(FRotBounds); }
float TFeldBasis::GetAlignWidth() const { return FRotBounds.Width; }
float TFeldBasis::GetAlignHeight() const { return FRotBounds.Height; }
// The centres come from the anchored position and unturned size rather than FRotBounds; turning
// about the centre does not move it.
float TFeldBasis::GetAlignCenterH() const { return AbsPosX() + FWidth / 2; }
float TFeldBasis::GetAlignCenterV() const { return AbsPosY() + FHeight / 2; }

// For a turned object the bounds reach past FWinRect by FWinRect.X - FRotBounds.X, and that
// overhang is added back. Example: bounds X 40, window X 50 and Value 100 give SetAbsPosX(110), so
// the bounds start at 100.
void TFeldBasis::SetAlignLeft(float Value)
{
    SetAbsPosX(FRotated ? Value - (FRotBounds.X - FWinRect.X) : Value);
}

// raNear aligns the near edge and raCenter the middle. Any other value aligns the far edge.
void TFeldBasis::SetAlignAn(const TGPRectF& Rect, bool Horizontal, TRectAlign Align)
{
    if (Horizontal) {
        if (Align == raNear)
            SetAlignLeft(Rect.X);
        else if (Align == raCenter)
            SetAlignCenterH(Rect.X + Rect.Width / 2);
        else
            SetAlignRight(Rect.X + Rect.Width);
    } else {
        if (Align == raNear)
            SetAlignTop(Rect.Y);
        else if (Align == raCenter)
            SetAlignCenterV(Rect.Y + Rect.Height / 2);
        else
            SetAlignBottom(Rect.Y + Rect.Height);
    }
}

void TFeldBasis::SetAlignTop(float Value) { SetAbsPosY(FRotated ? Value - (FRotBounds.Y - FWinRect.Y) : Value); }

// The right overhang of the bounds and the unturned width are both taken off the target. The
// result is the left edge that puts the bounds' right side at Value.
void TFeldBasis::SetAlignRight(float Value)
{
    if (FRotated)
        SetAbsPosX(Value - (Right(FRotBounds) - Right(FWinRect)) - FWidth);
    else
        SetAbsPosX(Value - FWidth);
}

void TFeldBasis::SetAlignBottom(float Value)
{
    if (FRotated)
        SetAbsPosY(Value - (Bottom(FRotBounds) - Bottom(FWinRect)) - FHeight);
    else
        SetAbsPosY(Value - FHeight);
}

// Half the unturned size is subtracted, because the centre of a turned object does not move.
void TFeldBasis::SetAlignCenterH(float Value) { SetAbsPosX(Value - FWidth / 2); }
void TFeldBasis::SetAlignCenterV(float Value) { SetAbsPosY(Value - FHeight / 2); }

namespace {

// The sides next to a corner (0 top left ... 3 bottom left).
TSizeTypeSet CornerSides(int32_t Corner)
{
    // Maps a corner index, in ResetCorners order, to the two sides that meet there.
    switch (Corner) {
    case 0:
        return {stLeft, stTop};
    case 1:
        return {stTop, stRight};
    case 2:
        return {stRight, stBottom};
    default:
        return {stLeft, stBottom};
    }
}

}  // namespace

// An unturned object takes the width directly. A turned one feeds the difference in bounds width
// to ChangeSize as a drag of the sides at the rightmost corner; EndChanging then settles it.
void TFeldBasis::SetAlignWidth(float Value)
{
    if (!FRotated) {
        SetWidth(Value);
        return;
    }
    ChangeSize(Value - FRotBounds.Width, 0, CornerSides(MaxXCorner()), false);
    EndChanging();
}

void TFeldBasis::SetAlignHeight(float Value)
{
    if (!FRotated) {
        SetHeight(Value);
        return;
    }
    ChangeSize(0, Value - FRotBounds.Height, CornerSides(MaxYCorner()), false);
    EndChanging();
}

// ------------------------------------------------------- moving and sizing

void TFeldBasis::ChangePos(float DeltaX, float DeltaY, bool CanFlip)
{
    // A zero move returns before FChanging is set, so a following EndChanging does nothing.
    if (DeltaX == 0 && DeltaY == 0)
        return;
    FChanging = true;
    // A right-anchored PosX grows leftwards, so moving right by 5 lowers it by 5; bottom anchoring
    // works the same way. The rectangles always move by the raw delta.
    float sx = FRelXPos == rxpRahmenRechts ? -DeltaX : DeltaX;
    float sy = FRelYPos == rypRahmenUnten ? -DeltaY : DeltaY;
    // In a flipped view both stored offsets reverse once more.
    if (CanFlip && FBereich && FBereich->FlipShow()) {
        sx = -sx;
        sy = -sy;
    }
    FPosX += sx;
    FPosY += sy;
    OffsetRectF(FOrgRect, DeltaX, DeltaY);
    OffsetRectF(FWinRect, DeltaX, DeltaY);
    FCenter = RectFCenter(FWinRect);
    UpdateRotation();
    FRotBounds = CalcRotBounds();
    // The snap point is refreshed only on the axes that actually moved.
    if (DeltaX != 0)
        FMovePosX = GetSnapPosX();
    if (DeltaY != 0)
        FMovePosY = GetSnapPosY();
    UpdateInspektorNode();
}

// dx and dy are page-space drags. For a turned object they are first turned by -FRotate into the
// object's own axes. At FRotate π/2, s is -1 and c is 0, so a drag of (10, 0) becomes (0, -10).
void TFeldBasis::ChangeSize(float dx, float dy, TSizeTypeSet SizeTypeSet, bool)
{
    if (dx == 0 && dy == 0)
        return;
    FChanging = true;
    if (FRotated) {
        const double s = std::sin(-FRotate);
        const double c = std::cos(-FRotate);
        const double x = dx;
        const double y = dy;
        dx = float(x * c - y * s);
        dy = float(x * s + y * c);
    }
    const TGPRectF r = FBereich ? FBereich->PaintRect() : TGPRectF{};
    const TGPRectF i = FBereich ? FBereich->InnerRect() : TGPRectF{};
    float left = RelToAbsX(FRelXPos, FPosX, FWidth, r, i);
    float top = RelToAbsY(FRelYPos, FPosY, FHeight, r, i);
    // Dragging the left side shrinks the width by dx and moves the left edge by dx, so the right
    // edge stays. Dragging the right side keeps the left edge, so PosX is rewritten only for the
    // centre and right anchors, which depend on the width. Any width change turns auto width off.
    if (dx != 0) {
        if (SizeTypeSet.Contains(stLeft)) {
            FWidth -= dx;
            left += dx;
            FPosX = AbsToRelX(FRelXPos, left, FWidth, r, i);
        } else if (SizeTypeSet.Contains(stRight)) {
            FWidth += dx;
            if (FRelXPos == rxpRahmenMitte || FRelXPos == rxpRahmenRechts)
                FPosX = AbsToRelX(FRelXPos, left, FWidth, r, i);
        }
        FAutoWidth = false;
    }
    if (dy != 0) {
        if (SizeTypeSet.Contains(stTop)) {
            FHeight -= dy;
            top += dy;
            FPosY = AbsToRelY(FRelYPos, top, FHeight, r, i);
        } else if (SizeTypeSet.Contains(stBottom)) {
            FHeight += dy;
            if (FRelYPos == rypRahmenMitte || FRelYPos == rypRahmenUnten)
                FPosY = AbsToRelY(FRelYPos, top, FHeight, r, i);
        }
        FAutoHeight = false;
    }
    // The corners follow the new rectangle, turned about the centre the
    // object had before, so that the edges not dragged stay where they are
    // on the page and EndChanging finds the new size in them.
    const TGPPointF oldCenter = FCenter;
    SetWinRectFrom(left, top, FWidth, FHeight);
    if (FRotated) {
        const TGPPointF newCenter = FCenter;
        ResetCorners();
        FCenter = oldCenter;
        RotateCorners();
        FCenter = newCenter;
    }
    FOrgRect = FWinRect;
    FRotBounds = CalcRotBounds();
    ResetTextChars();
    ResetPaths();
    UpdateInspektorNode();
    // This flag tells EndChanging to normalise the size instead of just rewriting the position.
    FSizeChanged = true;
    if (FGruppe)
        FreeShowBitmap();
}

// Does nothing unless ChangePos or ChangeSize set FChanging. Both branches let the area correct
// the place and then rewrite PosX and PosY from the final rectangle for the current anchor.
void TFeldBasis::EndChanging(bool)
{
    if (!FChanging)
        return;
    FChanging = false;
    bool update = false;
    const TGPRectF r = FBereich ? FBereich->PaintRect() : TGPRectF{};
    const TGPRectF i = FBereich ? FBereich->InnerRect() : TGPRectF{};
    if (FSizeChanged) {
        // The centre is moved to the middle of the turned corners' bounds, and the corners are
        // turned back by -FRotate. The unturned rectangle is then read from corners 0 and 2.
        if (FRotated) {
            FCenter = RectFCenter(CalcRotBounds());
            RotateCornersBy(std::sin(-FRotate), std::cos(-FRotate));
            FWinRect = TGPRectF{float(FRotRect[0].X), float(FRotRect[0].Y), float(FRotRect[2].X - FRotRect[0].X),
                                float(FRotRect[2].Y - FRotRect[0].Y)};
        }
        FWinRect = MakeRectF(FWinRect.X, FWinRect.Y, FWinRect.Width, FWinRect.Height);
        FWidth = FWinRect.Width;
        FHeight = FWinRect.Height;
        // A side of 20 or less is replaced by 500 for a new object and by 10 otherwise.
        // Equal-sided kinds then take the larger side. Example: a new object dragged to 15×300
        // becomes 500×300, and with FGleichseitig 500×500.
        const float klein = FIstNeu ? 500.0f : 10.0f;
        if (FWidth <= 20) {
            FWidth = klein;
            update = true;
        }
        if (FHeight <= 20) {
            FHeight = klein;
            update = true;
        }
        if (FGleichseitig && FWidth != FHeight) {
            FWidth = FHeight = std::max(FWidth, FHeight);
            update = true;
        }
        FWinRect.Width = FWidth;
        FWinRect.Height = FHeight;
        if (FBereich)
            FBereich->CorrectFieldPos(FWinRect);
        FPosX = AbsToRelX(FRelXPos, FWinRect.X, FWidth, r, i);
        FPosY = AbsToRelY(FRelYPos, FWinRect.Y, FHeight, r, i);
        ResetPaths();
        ResetTextChars();
    } else {
        if (FBereich)
            FBereich->CorrectFieldPos(FWinRect);
        FPosX = AbsToRelX(FRelXPos, FWinRect.X, FWidth, r, i);
        FPosY = AbsToRelY(FRelYPos, FWinRect.Y, FHeight, r, i);
        update = true;
    }
    // A turned object always needs UpdateRects, because its corners were turned back above.
    // Otherwise it runs only when a size was forced or the object was only moved.
    if (FRotated || update)
        UpdateRects();
    UpdateInspektorNode();
    FSizeChanged = false;
}

// For a turned object PosX becomes half the overhang of the bounds, so the bounds rather than the
// unturned rectangle touch the inner left edge. Example: width 100 and bounds width 140 give PosX
// 20. LayoutGeaendert marks the layout as changed.
void TFeldBasis::MoveLeft(bool)
{
    FPosX = FRotated ? (FRotBounds.Width - FWidth) / 2 : 0;
    FRelXPos = rxpRahmenLinks;
    UpdateRects();
    LayoutGeaendert = true;
    UpdateInspektorNode();
}

// Centring needs no overhang correction, because the turn keeps the centre in place.
void TFeldBasis::MoveHCenter(bool)
{
    FPosX = 0;
    FRelXPos = rxpRahmenMitte;
    UpdateRects();
    LayoutGeaendert = true;
    UpdateInspektorNode();
}

// Uses the same overhang offset as MoveLeft, counted inward from the right edge.
void TFeldBasis::MoveRight(bool)
{
    FPosX = FRotated ? (FRotBounds.Width - FWidth) / 2 : 0;
    FRelXPos = rxpRahmenRechts;
    UpdateRects();
    LayoutGeaendert = true;
    UpdateInspektorNode();
}

void TFeldBasis::MoveTop(bool)
{
    FPosY = FRotated ? (FRotBounds.Height - FHeight) / 2 : 0;
    FRelYPos = rypRahmenOben;
    UpdateRects();
    LayoutGeaendert = true;
    UpdateInspektorNode();
}

void TFeldBasis::MoveVCenter(bool)
{
    FPosY = 0;
    FRelYPos = rypRahmenMitte;
    UpdateRects();
    LayoutGeaendert = true;
    UpdateInspektorNode();
}

void TFeldBasis::MoveBottom(bool)
{
    FPosY = FRotated ? (FRotBounds.Height - FHeight) / 2 : 0;
    FRelYPos = rypRahmenUnten;
    UpdateRects();
    LayoutGeaendert = true;
    UpdateInspektorNode();
}

// Only the anchor and the auto flag are set here. The width follows the inner frame at the next
// UpdateRects.
void TFeldBasis::SizeHAuto()
{
    FPosX = 0;
    FRelXPos = rxpRahmenLinks;
    FAutoWidth = true;
    LayoutGeaendert = true;
    UpdateInspektorNode();
    FreeShowBitmap();
}

void TFeldBasis::SizeVAuto()
{
    FPosY = 0;
    FRelYPos = rypRahmenOben;
    FAutoHeight = true;
    LayoutGeaendert = true;
    UpdateInspektorNode();
    FreeShowBitmap();
}

// Centres vertically at the given height and turns auto height off. It calls neither UpdateRects
// nor marks the layout as changed.
void TFeldBasis::SizePageHeight(float Height)
{
    FPosY = 0;
    FRelYPos = rypRahmenMitte;
    FAutoHeight = false;
    FHeight = Height;
    FreeShowBitmap();
}

void TFeldBasis::SizePageWidth(float Width)
{
    FPosX = 0;
    FRelXPos = rxpRahmenMitte;
    FAutoWidth = false;
    FWidth = Width;
    FreeShowBitmap();
}

// ----------------------------------------------------------------- snapping

float TFeldBasis::GetSnapPosX() const
{
    // Picks the point on the turned bounds given by the snap setting; the default is the left
    // edge.
    switch (FSnapHPos) {
    case shpCenter:
        return FRotBounds.X + FRotBounds.Width / 2;
    case shpRight:
        return Right(FRotBounds);
    default:
        return FRotBounds.X;
    }
}

float TFeldBasis::GetSnapPosY() const
{
    switch (FSnapVPos) {
    case svpCenter:
        return FRotBounds.Y + FRotBounds.Height / 2;
    case svpBottom:
        return Bottom(FRotBounds);
    default:
        return FRotBounds.Y;
    }
}

// Records the snap point at the start of a drag; ChangePos keeps it current.
void TFeldBasis::StartMoving()
{
    FMovePosX = GetSnapPosX();
    FMovePosY = GetSnapPosY();
}

// Records the bounds point of the handle being dragged. Other hit areas leave the recorded point
// unchanged.
void TFeldBasis::StartSizing(THitArea HitArea)
{
    const TGPRectF& rb = FRotBounds;
    const float cx = rb.X + rb.Width / 2;
    const float cy = rb.Y + rb.Height / 2;
    switch (HitArea) {
    case haTLeft:
        FMovePosX = rb.X, FMovePosY = rb.Y;
        break;
    case haTop:
        FMovePosX = cx, FMovePosY = rb.Y;
        break;
    case haTRight:
        FMovePosX = Right(rb), FMovePosY = rb.Y;
        break;
    case haLeft:
        FMovePosX = rb.X, FMovePosY = cy;
        break;
    case haRight:
        FMovePosX = Right(rb), FMovePosY = cy;
        break;
    case haBLeft:
        FMovePosX = rb.X, FMovePosY = Bottom(rb);
        break;
    case haBottom:
        FMovePosX = cx, FMovePosY = Bottom(rb);
        break;
    case haBRight:
        FMovePosX = Right(rb), FMovePosY = Bottom(rb);
        break;
    default:
        break;
    }
}

// Maps the pair to tpTopLeft + 3·vertical + horizontal. Vertical value 1 with horizontal value 2
// gives tpTopLeft + 5.
TTouchPos TFeldBasis::SnapPos() const { return TTouchPos(tpTopLeft + int(FSnapVPos) * 3 + int(FSnapHPos)); }

// The probe origin is the bounds' top left, shifted by its distance from the recorded move point,
// and the open edit area may then adjust it for the mouse. Points are tested in list order and the
// first one inside the line region wins. Horizontal lines probe the left side, vertical lines the
// top side, and other lines try the centre, then the corners, then the side midpoints.
TTouchPos TFeldBasis::LineIsTouched(const TGPRegion& LineRgn, TLineType LineType) const
{
    float x0 = 2 * FRotBounds.X - FMovePosX;
    float y0 = 2 * FRotBounds.Y - FMovePosY;
    if (FPreview)
        if (const TLayoutBereich* offen = FPreview->EditBereich())
            offen->UpdateMousePos(x0, y0);
    const float w = FRotBounds.Width;
    const float h = FRotBounds.Height;
    struct TProbe {
        float DX;
        float DY;
        TTouchPos Pos;
    };
    std::vector<TProbe> probes;
    switch (LineType) {
    case ltHorizontal:
        probes = {{0, 0, tpTopLeft}, {0, h, tpBottomLeft}, {0, h / 2, tpMiddleLeft}};
        break;
    case ltVertikal:
        probes = {{0, 0, tpTopLeft}, {w, 0, tpTopRight}, {w / 2, 0, tpTopCenter}};
        break;
    default:
        probes = {{w / 2, h / 2, tpMiddleCenter}, {0, 0, tpTopLeft},       {w, 0, tpTopRight},
                  {w, h, tpBottomRight},          {0, h, tpBottomLeft},    {w / 2, 0, tpTopCenter},
                  {w, h / 2, tpMiddleRight},      {w / 2, h, tpBottomCenter}, {0, h / 2, tpMiddleLeft}};
        break;
    }
    for (const TProbe& p : probes)
        if (LineRgn.IsVisible(x0 + p.DX, y0 + p.DY))
            return p.Pos;
    return tpNone;
}

// Only sides at exactly equal coordinates count. For each such side at most one end moves. The
// start takes this object's near edge when that edge lies between the current start and the active
// object's near edge. Otherwise the end takes the far edge when it lies between the active far
// edge and the current end.
void TFeldBasis::GetAlignLines(float AktLeft, float AktTop, float AktRight, float AktBottom, float& LeftS,
                               float& LeftE, float& TopS, float& TopE, float& RightS, float& RightE, float& BottomS,
                               float& BottomE) const
{
    const float l = FRotBounds.X;
    const float t = FRotBounds.Y;
    const float r = Right(FRotBounds);
    const float b = Bottom(FRotBounds);
    if (AktLeft == l) {
        if (t > LeftS && t < AktTop)
            LeftS = t;
        else if (b < LeftE && b > AktBottom)
            LeftE = b;
    }
    if (AktTop == t) {
        if (l > TopS && l < AktLeft)
            TopS = l;
        else if (r < TopE && r > AktRight)
            TopE = r;
    }
    if (AktRight == r) {
        if (t > RightS && t < AktTop)
            RightS = t;
        else if (b < RightE && b > AktBottom)
            RightE = b;
    }
    if (AktBottom == b) {
        if (l > BottomS && l < AktLeft)
            BottomS = l;
        else if (r < BottomE && r > AktRight)
            BottomE = r;
    }
}

// --------------------------------------------------------------- hit tests

bool TFeldBasis::IsHit(const TPoint& Point) const
{
    // A turned object is tested against its corner polygon, an unturned one against the float
    // rectangle.
    if (FRotated)
        return TRegion::PointIsInside(FRotRegion.get(), Point);
    return PtInRectF(FWinRect, Point);
}

bool TFeldBasis::IsHit(int32_t X, int32_t Y, const TLayoutBereich* AktBereich) const
{
    // A null area means no area filter.
    if (AktBereich && !AktBereich->InBereich(FBereich))
        return false;
    return IsHit(TPoint{X, Y});
}

bool TFeldBasis::IsHit(int32_t X, int32_t Y, const TLayoutBereich* AktBereich1,
                       const TLayoutBereich* AktBereich2) const
{
    // The object's area must be exactly one of the two given areas.
    if (FBereich != AktBereich1 && FBereich != AktBereich2)
        return false;
    return IsHit(TPoint{X, Y});
}

bool TFeldBasis::IsHit(int32_t X, int32_t Y, TFeldTypes FeldTypes) const
{
    return FeldTypes.Contains(FFeldType) && IsHit(TPoint{X, Y});
}

bool TFeldBasis::IsHit(int32_t X, int32_t Y, TBereichTypen AktBereiche) const
{
    return FBereich && AktBereiche.Contains(FBereich->BereichTyp()) && IsHit(TPoint{X, Y});
}

bool TFeldBasis::IsInRect(const TGPRectF& SelRect) const
{
    if (!FRotated)
        return RectFInRectF(FWinRect, SelRect);
    // For a turned object the selection is rounded to integers and tested against the corner
    // region.
    const TRect sel{RoundI(SelRect.X), RoundI(SelRect.Y), RoundI(SelRect.X + SelRect.Width),
                    RoundI(SelRect.Y + SelRect.Height)};
    return TRegion::RectIsInside(FRotRegion.get(), sel);
}

TMarkPos TFeldBasis::MarkAt(int32_t X, int32_t Y) const
{
    // Handle rectangles are half open. A cleared handle at -1 on every side matches nothing,
    // because Left < Right fails.
    for (int m = mpTopLeft; m <= mpMiddleLeft; ++m) {
        const TRect& r = FMarks[size_t(m)];
        if (X >= r.Left && X < r.Right && Y >= r.Top && Y < r.Bottom)
            return TMarkPos(m);
    }
    return mpNone;
}

// Fixed objects report only haFixed. For unturned objects the inside wins over the handles. In
// rotate mode only the four corner handles rotate and the other handles report no hit. The table
// is indexed by the handle's value, with entry 0 as no hit. Turned objects test their polygon only
// after the handles.
THitArea TFeldBasis::HitArea(int32_t X, int32_t Y) const
{
    if (FFixiert)
        return haFixed;
    if (!FRotated && PtInRectF(FWinRect, float(X), float(Y)))
        return haCenter;
    const TMarkPos mark = MarkAt(X, Y);
    if (mark != mpNone) {
        if (FShowRotMarks)
            return (mark == mpTopLeft || mark == mpTopRight || mark == mpBottomRight || mark == mpBottomLeft)
                       ? haRotate
                       : haNoHit;
        static constexpr THitArea Areas[] = {haNoHit, haTLeft,   haTop,   haTRight, haRight,
                                             haBRight, haBottom, haBLeft, haLeft};
        return Areas[mark];
    }
    if (FRotated && TRegion::PointIsInside(FRotRegion.get(), X, Y))
        return haCenter;
    return haNoHit;
}

void TFeldBasis::ClearMarks()
{
    for (TRect& r : FMarks)
        r = TRect{-1, -1, -1, -1};
}
