// One guide line: its angle and position across the page, its hit and
// catch regions, drawing, and catching a moving object.

#include "base/cursors.h"
#include "base/filer.h"
#include "decoration/region.h"
#include "document/fuehrungslinien.h"
#include "document/layers.h"
#include "document/layout_lengths.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/gp_pen.h"
#include "platform/gdiplus/gp_region.h"
#include "platform/vcl/format.h"
#include "platform/vcl/math_utils.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double DegToRad = std::numbers::pi / 180.0;

// Rounds to the integer coordinates the regions are built from.
int32_t RoundI(double Value) { return int32_t(Round(Value)); }

// Whether a position read from a record can be placed on a page.
bool UsablePosition(double Value) { return std::isfinite(Value) && std::fabs(Value) <= MaxLayoutLength; }

}  // namespace

// The ID comes from the owner's NextID, or is 1 without an owner; SetDrehung folds the angle and
// derives the tangent and line type. The end points stay unset until UpdatePosition.
TFuehrungslinie::TFuehrungslinie(TFuehrungslinien* Owner, float X, float Y, float Drehung)
    : FOwner(Owner), FID(Owner ? Owner->NextID() : 1), FDrehPosX(X), FDrehPosY(Y)
{
    SetDrehung(Drehung);
}

// The three regions are not copied: the copy starts without them. The line and point regions are
// rebuilt on the next hit test, and the catch region only by CreateRgnCatch. The copy keeps the
// source's ID.
TFuehrungslinie::TFuehrungslinie(const TFuehrungslinie& Source)
    : FOwner(Source.FOwner),
      FID(Source.FID),
      FDrehPosX(Source.FDrehPosX),
      FDrehPosY(Source.FDrehPosY),
      FDrehung(Source.FDrehung),
      FSichtbar(Source.FSichtbar),
      FEinfangen(Source.FEinfangen),
      FTangenz(Source.FTangenz),
      FLineType(Source.FLineType),
      FStartX(Source.FStartX),
      FStartY(Source.FStartY),
      FEndeX(Source.FEndeX),
      FEndeY(Source.FEndeY),
      FDelta(Source.FDelta)
{
}

TFuehrungslinie::~TFuehrungslinie() = default;

std::unique_ptr<TFuehrungslinie> TFuehrungslinie::Clone() const { return std::make_unique<TFuehrungslinie>(*this); }

// The regions are dropped first, since they describe the old geometry.
void TFuehrungslinie::Assign(const TFuehrungslinie& Source)
{
    FRgnCatch.reset();
    FRgnLinie.reset();
    FRgnPunkt.reset();
    FOwner = Source.FOwner;
    FID = Source.FID;
    FDrehPosX = Source.FDrehPosX;
    FDrehPosY = Source.FDrehPosY;
    FDrehung = Source.FDrehung;
    FSichtbar = Source.FSichtbar;
    FEinfangen = Source.FEinfangen;
    FTangenz = Source.FTangenz;
    FLineType = Source.FLineType;
    FStartX = Source.FStartX;
    FStartY = Source.FStartY;
    FEndeX = Source.FEndeX;
    FEndeY = Source.FEndeY;
    FDelta = Source.FDelta;
}

// Folds the angle once by 180° into -45..135: 150 becomes -30 and -60 becomes 120. Only exactly 0
// and 90 count as horizontal and vertical; 0.5 is diagonal.
void TFuehrungslinie::SetDrehung(float Value)
{
    if (Value > 135)
        Value -= 180;
    else if (Value < -45)
        Value += 180;
    FDrehung = Value;
    FTangenz = std::tan(double(Value) * DegToRad);
    FLineType = Value == 0 ? ltHorizontal : Value == 90 ? ltVertikal : ltDiagonal;
}

// Only the pivot's region is reset; the end points and the line region are renewed by
// UpdatePosition.
void TFuehrungslinie::SetDrehPos(const TGPPointF& Value)
{
    FDrehPosX = Value.X;
    FDrehPosY = Value.Y;
    FRgnPunkt.reset();
}

void TFuehrungslinie::SetDrehPosX(float Value)
{
    FDrehPosX = Value;
    FRgnPunkt.reset();
}

void TFuehrungslinie::SetDrehPosY(float Value)
{
    FDrehPosY = Value;
    FRgnPunkt.reset();
}

// Positions are in tenths of a millimetre: a DrehPosY of 1234 gives "horizontal bei 123.40 mm".
QString TFuehrungslinie::Name() const
{
    if (IstHorizontal())
        return Format(QStringLiteral("horizontal bei %.2f mm"), {double(FDrehPosY) / 10});
    if (IstVertikal())
        return Format(QStringLiteral("vertikal bei %.2f mm"), {double(FDrehPosX) / 10});
    return Format(QStringLiteral("gedreht um %.2f° bei %.2f/%.2f mm"),
                  {double(FDrehung), double(FDrehPosX) / 10, double(FDrehPosY) / 10});
}

QString TFuehrungslinie::GetBezeichnung() const { return QStringLiteral("~Führunglinie:~ ") + Name(); }

// Does nothing when no OnStatusText handler is set.
void TFuehrungslinie::ShowHint() const
{
    if (OnStatusText)
        OnStatusText(GetBezeichnung() + QStringLiteral(" ~Umschalt+Ziehen~ rotiert, ~Strg+Ziehen~ Drehpunk entlang "
                                                       "Linie verschieben, ~Entf~ löscht."));
}

// ------------------------------------------------------------------ position

void TFuehrungslinie::UpdatePosition(const TGPRectF& R)
{
    // Clips the infinite line through the pivot to R and sets the end points. FDelta gets two
    // offsets per end, on opposite sides of the line and along the edge that end lies on, ordered
    // so the four corners CreateRgnLinie makes go round the band without crossing.
    FRgnLinie.reset();
    FRgnPunkt.reset();
    const double dx0 = double(FDrehPosX) - R.X;
    const double dy0 = double(FDrehPosY) - R.Y;
    const double t = FTangenz;
    const double w = R.Width;
    const double h = R.Height;
    const auto set = [](float& X, float& Y, double NewX, double NewY) {
        X = float(NewX);
        Y = float(NewY);
    };
    const auto startDelta = [this](const TPoint& A, const TPoint& B) {
        FDelta[0] = A;
        FDelta[1] = B;
    };
    const auto endDelta = [this](const TPoint& A, const TPoint& B) {
        FDelta[2] = A;
        FDelta[3] = B;
    };
    // A horizontal line spans R's full width at the pivot's height.
    if (FDrehung == 0) {
        set(FStartX, FStartY, R.X, FDrehPosY);
        set(FEndeX, FEndeY, R.X + w, FDrehPosY);
        FDelta = {TPoint{0, 1}, {0, -1}, {0, -1}, {0, 1}};
        return;
    }
    if (FDrehung == 90) {
        set(FStartX, FStartY, FDrehPosX, R.Y);
        set(FEndeX, FEndeY, FDrehPosX, R.Y + h);
        FDelta = {TPoint{-1, 0}, {1, 0}, {1, 0}, {-1, 0}};
        return;
    }
    // Where the line meets the left, right, top and bottom edge.
    const double leftY = R.Y + dy0 - dx0 * t;
    // leftY and rightY are where the line meets x = left and x = right; topX and bottomX are where
    // it meets y = top and y = bottom.
    const double rightY = R.Y + dy0 + (w - dx0) * t;
    const double topX = R.X + dx0 - dy0 / t;
    const double bottomX = R.X + dx0 + (h - dy0) / t;
    // A steep line is clipped at the top and bottom edges: for R = (0, 0, 100, 100), a pivot at
    // (50, 50) and 60° (t ≈ 1.732), xs ≈ 21.1 and xe ≈ 78.9, giving (21.1, 0) to (78.9, 100).
    if (FDrehung > 45) {
        const double xs = dx0 - dy0 / t;
        // When the top crossing falls outside R, the end moves to the side edge the line meets
        // instead.
        if (xs < 0) {
            set(FStartX, FStartY, R.X, leftY);
            startDelta({0, 2}, {0, -2});
        } else if (xs > w) {
            set(FStartX, FStartY, R.X + w, rightY);
            startDelta({0, -2}, {0, 2});
        } else {
            set(FStartX, FStartY, R.X + xs, R.Y);
            startDelta({-2, 0}, {2, 0});
        }
        const double xe = dx0 + (h - dy0) / t;
        if (xe < 0) {
            set(FEndeX, FEndeY, R.X, leftY);
            endDelta({0, 2}, {0, -2});
        } else if (xe > w) {
            set(FEndeX, FEndeY, R.X + w, rightY);
            endDelta({0, -2}, {0, 2});
        } else {
            set(FEndeX, FEndeY, R.X + xe, R.Y + h);
            endDelta({2, 0}, {-2, 0});
        }
        return;
    }
    // A shallow line is clipped at the left and right edges: with the same R and pivot at 30° (t ≈
    // 0.577), ys ≈ 21.1 and ye ≈ 78.9, giving (0, 21.1) to (100, 78.9).
    const double ys = dy0 - dx0 * t;
    if (ys < 0) {
        set(FStartX, FStartY, topX, R.Y);
        startDelta({-2, 0}, {2, 0});
    } else if (ys > h) {
        set(FStartX, FStartY, bottomX, R.Y + h);
        startDelta({2, 0}, {-2, 0});
    } else {
        set(FStartX, FStartY, R.X, R.Y + ys);
        startDelta({0, 2}, {0, -2});
    }
    const double ye = dy0 + (w - dx0) * t;
    if (ye < 0) {
        set(FEndeX, FEndeY, topX, R.Y);
        endDelta({-2, 0}, {2, 0});
    } else if (ye > h) {
        set(FEndeX, FEndeY, bottomX, R.Y + h);
        endDelta({2, 0}, {-2, 0});
    } else {
        set(FEndeX, FEndeY, R.X + w, R.Y + ye);
        endDelta({0, -2}, {0, 2});
    }
}

// ------------------------------------------------------------------- regions

void TFuehrungslinie::CreateRgnLinie()
{
    // Half-width 500/zoom, clamped to zoom 1 and taken as zoom 100 without an owner. At zoom 100,
    // w = 5, so the ±1 offsets of straight lines reach 5 units and the ±2 of diagonal ones 10.
    const double w = 500.0 / std::max(1, FOwner ? FOwner->AktZoom() : 100);
    const auto corner = [w](float X, float Y, const TPoint& D) {
        return TPoint{RoundI(X + w * D.X), RoundI(Y + w * D.Y)};
    };
    const std::vector<TPoint> points{corner(FStartX, FStartY, FDelta[0]), corner(FStartX, FStartY, FDelta[1]),
                                     corner(FEndeX, FEndeY, FDelta[2]), corner(FEndeX, FEndeY, FDelta[3])};
    FRgnLinie = TRegion::CreatePolygon(points, ALTERNATE);
}

void TFuehrungslinie::CreateRgnPunkt()
{
    // A circle of radius 800/zoom around the pivot: 8 units at zoom 100, 4 at zoom 200.
    const double v = 800.0 / std::max(1, FOwner ? FOwner->AktZoom() : 100);
    FRgnPunkt = TRegion::CreateElliptic(RoundI(FDrehPosX - v), RoundI(FDrehPosY - v), RoundI(FDrehPosX + v),
                                        RoundI(FDrehPosY + v));
}

// Only the line region is dropped; the point region stays.
void TFuehrungslinie::ClearRegions() { FRgnLinie.reset(); }

void TFuehrungslinie::ClearRgnCatch() { FRgnCatch.reset(); }

// A band of half-width Delta about the clipped line. On a top or bottom edge an end is shifted by
// Delta/|sin a|, and on a side edge by Delta/|cos a|, which puts the shifted points Delta from the
// line (at 45° and Delta 10, about 14.14). The edge test compares the end points with R, so R has
// to be the rectangle they were clipped to.
void TFuehrungslinie::CreateRgnCatch(const TGPRectF& R, float Delta)
{
    if (FDrehung == 0) {
        FRgnCatch = std::make_unique<TGPRegion>(TGPRectF{FStartX, FStartY - Delta, FEndeX - FStartX, 2 * Delta});
        return;
    }
    if (FDrehung == 90) {
        FRgnCatch = std::make_unique<TGPRegion>(TGPRectF{FStartX - Delta, FStartY, 2 * Delta, FEndeY - FStartY});
        return;
    }
    // The band's corners on the edges of R where the line enters and
    // leaves, one on each side of the line.
    const double a = double(FDrehung) * DegToRad;
    const double nx = -std::sin(a);
    const double ny = std::cos(a);
    const auto onEdges = [&](float X, float Y, TGPPointF& Plus, TGPPointF& Minus) {
        const bool horizontalEdge = std::fabs(Y - R.Y) < 0.01f || std::fabs(Y - (R.Y + R.Height)) < 0.01f;
        double ox = 0;
        double oy = 0;
        if (horizontalEdge)
            ox = Delta / std::fabs(std::sin(a));
        else
            oy = Delta / std::fabs(std::cos(a));
        // The normal (-sin a, cos a) decides which shifted point is Plus, so both Plus points lie
        // on the same side of the line and the six points make a hexagon that does not cross
        // itself.
        const bool firstPlus = ox * nx + oy * ny >= 0;
        const TGPPointF p1{float(X + ox), float(Y + oy)};
        const TGPPointF p2{float(X - ox), float(Y - oy)};
        Plus = firstPlus ? p1 : p2;
        Minus = firstPlus ? p2 : p1;
    };
    TGPPointF startPlus, startMinus, endPlus, endMinus;
    onEdges(FStartX, FStartY, startPlus, startMinus);
    onEdges(FEndeX, FEndeY, endPlus, endMinus);
    const TGPPointF points[] = {{FStartX, FStartY}, startPlus, endPlus, {FEndeX, FEndeY}, endMinus, startMinus};
    TGPGraphicsPath path;
    path.AddLines(points, 6);
    path.CloseFigure();
    FRgnCatch = std::make_unique<TGPRegion>(&path);
}

// ------------------------------------------------------------------- drawing

void TFuehrungslinie::DrawLine(TMyGraphics& Graphics, bool Aktiv)
{
    // A hidden line, or one without an owner, draws nothing.
    if (!FSichtbar || !FOwner)
        return;
    // The white stroke goes under the coloured one; when active, the pivot bitmap is drawn centred
    // on the pivot, under the active line.
    Graphics.DrawLine(FOwner->FWhitePen.get(), FStartX, FStartY, FEndeX, FEndeY);
    if (Aktiv) {
        if (TGPBitmap* punkt = FOwner->DrehPunkt()) {
            const float side = float(punkt->GetWidth());
            Graphics.DrawImage(punkt, FDrehPosX - side / 2, FDrehPosY - side / 2, side, side);
        }
        Graphics.DrawLine(FOwner->FALinePen.get(), FStartX, FStartY, FEndeX, FEndeY);
    } else {
        Graphics.DrawLine(FOwner->FLinePen.get(), FStartX, FStartY, FEndeX, FEndeY);
    }
}

void TFuehrungslinie::DrawTouchedLine(TMyGraphics& Graphics)
{
    if (!FSichtbar || !FOwner)
        return;
    Graphics.DrawLine(FOwner->FWhitePen.get(), FStartX, FStartY, FEndeX, FEndeY);
    Graphics.DrawLine(FOwner->FTLinePen.get(), FStartX, FStartY, FEndeX, FEndeY);
}

// ---------------------------------------------------------------- hit tests

bool TFuehrungslinie::IsHitLinie(float X, float Y)
{
    // A hidden line is never hit; the region is built from the end points of the last
    // UpdatePosition.
    if (!FSichtbar)
        return false;
    if (!FRgnLinie)
        CreateRgnLinie();
    return FRgnLinie->PointIsInside(RoundI(X), RoundI(Y));
}

bool TFuehrungslinie::IsHitPunkt(float X, float Y)
{
    if (!FRgnPunkt)
        CreateRgnPunkt();
    return FRgnPunkt->PointIsInside(RoundI(X), RoundI(Y));
}

bool TFuehrungslinie::Touched(float X, float Y, TShiftState Shift)
{
    // The pivot wins over the line; every call sets a cursor, the default one on a miss.
    if (IsHitPunkt(X, Y)) {
        SetScreenCursorNumber(crLineMove);
        return true;
    }
    if (IsHitLinie(X, Y)) {
        if (Shift & ssShift)
            SetScreenCursorNumber(crLineRotate);
        else
            SetScreenCursorNumber(IstHorizontal() ? crLineVMove : IstVertikal() ? crLineHMove : crLineMove);
        return true;
    }
    SetScreenCursorNumber(crDefault);
    return false;
}

void TFuehrungslinie::MoveLine(float DeltaX, float DeltaY)
{
    // Only a changed coordinate resets the pivot's region; the end points wait for UpdatePosition.
    if (DeltaX != 0)
        SetDrehPosX(FDrehPosX + DeltaX);
    if (DeltaY != 0)
        SetDrehPosY(FDrehPosY + DeltaY);
}

// ------------------------------------------------------------------ catching

void TFuehrungslinie::MoveOnLine(TFeldBasis&, float& TouchX, float& TouchY, float& dx, float& dy)
{
    // Shallow lines keep dx and solve dy from y = pivotY + (x - pivotX)·t, steep ones the reverse.
    // With the pivot at (0, 0), 30° and a touch at (10, 5), dx = 10 gives dy ≈ 6.55 and a touch of
    // (20, 11.55).
    if (FDrehung >= -45 && FDrehung <= 45)
        dy = float(FDrehPosY + (TouchX + dx - FDrehPosX) * FTangenz - TouchY);
    else
        dx = float(FDrehPosX + (TouchY + dy - FDrehPosY) / FTangenz - TouchX);
    TouchX += dx;
    TouchY += dy;
}

void TFuehrungslinie::UpdateMovingPos(TFeldBasis& Feld, float AktX, float AktY, float& dx, float& dy)
{
    // Adds the requested move to the object's move position, then replaces the delta with the one
    // that puts (AktX, AktY) on the line.
    switch (FLineType) {
    case ltHorizontal:
        Feld.SetMovePosY(Feld.MovePosY() + dy);
        dy = FDrehPosY - AktY;
        break;
    case ltVertikal:
        Feld.SetMovePosX(Feld.MovePosX() + dx);
        dx = FDrehPosX - AktX;
        break;
    case ltDiagonal:
        Feld.SetMovePosX(Feld.MovePosX() + dx);
        Feld.SetMovePosY(Feld.MovePosY() + dy);
        // The larger component is recomputed from the line at the current other coordinate: with
        // the start at (0, 0), t = 1, Akt (10, 4), dx 3 and dy 1, dx becomes -6, landing on (4,
        // 4). When both components are equal in size, neither changes.
        if (std::fabs(dx) > std::fabs(dy))
            dx = float(FStartX + (AktY - FStartY) / FTangenz - AktX);
        else if (std::fabs(dx) < std::fabs(dy))
            dy = float(FStartY + (AktX - FStartX) * FTangenz - AktY);
        if (FOwner) {
            FOwner->FTouchPosX = AktX + dx;
            FOwner->FTouchPosY = AktY + dy;
        }
        break;
    }
}

bool TFuehrungslinie::FeldEinfangen(TFeldBasis& Feld, bool CheckSnapPos, float& dx, float& dy, TTouchPos& TouchPos)
{
    // Needs a catch region from CreateRgnCatch; without one nothing is caught.
    if (!FSichtbar || !FEinfangen || !FRgnCatch)
        return false;
    if (CheckSnapPos) {
        const bool inside = FRgnCatch->IsVisible(Feld.MovePosX() + dx, Feld.MovePosY() + dy);
        if (inside)
            UpdateMovingPos(Feld, Feld.GetSnapPosX(), Feld.GetSnapPosY(), dx, dy);
        // TouchPos is set to the snap position even when the point lies outside the band.
        TouchPos = Feld.SnapPos();
        return inside;
    }
    TouchPos = Feld.LineIsTouched(*FRgnCatch, FLineType);
    if (TouchPos == tpNone)
        return false;
    const TGPRectF& rb = Feld.RotBounds();
    // The arithmetic takes the nine positions from tpTopLeft as three rows of three: index 4 is
    // the centre of the rotated bounds and index 5 the middle of the right edge.
    const int32_t index = int32_t(TouchPos) - int32_t(tpTopLeft);
    const float x = rb.X + rb.Width * float(index % 3) / 2;
    const float y = rb.Y + rb.Height * float(index / 3) / 2;
    UpdateMovingPos(Feld, x, y, dx, dy);
    return true;
}

// -------------------------------------------------------------------- record

bool TFuehrungslinie::Read(TReader& Reader)
{
    // All five values are read before anything is checked, so the reader stays at the end of the
    // record even when it is rejected. The flags are taken anyway; a bad position or angle leaves
    // the line's geometry unchanged.
    const double x = Reader.ReadFloat();
    const double y = Reader.ReadFloat();
    const double drehung = Reader.ReadFloat();
    FSichtbar = Reader.ReadBoolean();
    FEinfangen = Reader.ReadBoolean();
    // Positions have to be finite and within MaxLayoutLength; the angle only has to be finite,
    // since SetDrehung folds it.
    if (!UsablePosition(x) || !UsablePosition(y) || !std::isfinite(drehung))
        return false;
    SetDrehPos({float(x), float(y)});
    SetDrehung(float(drehung));
    return true;
}

void TFuehrungslinie::Write(TWriter& Writer) const
{
    // The leading true marks a following record; Read does not read it, so the caller consumes it
    // first.
    Writer.WriteBoolean(true);
    Writer.WriteFloat(FDrehPosX);
    Writer.WriteFloat(FDrehPosY);
    Writer.WriteFloat(FDrehung);
    Writer.WriteBoolean(FSichtbar);
    Writer.WriteBoolean(FEinfangen);
}
