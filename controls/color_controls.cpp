/*
 * Colour pickers on a shared base: TColorControl holds one colour at once as ARGB, as red, green
 * and blue, and as hue, saturation and value, and every setter brings the other forms in line
 * before calling ColorUpdated. A child TColorPaintBox forwards its paint and mouse events to its
 * owner. TColorCircle draws a hue ring around a saturation/value triangle turned towards the hue,
 * and TColorSlider draws one gradient strip for a chosen component with a marker above it. Both
 * keep a background bitmap and a buffer with the marker, drop them on resize or colour change and
 * rebuild them when painted; picks made with the mouse call DoColorChanged, setters called from
 * code do not.
 */
#include "controls/color_controls.h"

#include "base/color_names.h"
#include "base/cursors.h"
#include "drawing/blend_info.h"
#include "drawing/gp_colors.h"
#include "drawing/gp_shared.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/vcl/math_utils.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float RingWidth = 15;
constexpr float RingMargin = 10;
constexpr int StripInset = 4;

double Radians(double Degrees)
{
    return Degrees * std::numbers::pi / 180.0;
}

// The point at Angle degrees (counter-clockwise on the screen) and
// Distance from Centre.
TGPPointF PointAt(const TGPPointF& Centre, double Angle, double Distance)
{
    // The screen's y grows downward, so the sine is subtracted. Example: angle 90 at distance 10
    // from (50, 50) gives (50, 40).
    return {static_cast<float>(Centre.X + std::cos(Radians(Angle)) * Distance),
            static_cast<float>(Centre.Y - std::sin(Radians(Angle)) * Distance)};
}

// The angle of Point seen from Centre, counter-clockwise on the screen.
double AngleOf(const TGPPointF& Centre, const TGPPointF& Point)
{
    // The y difference is negated to match PointAt; results lie between -180 and 180.
    return std::atan2(-(double(Point.Y) - Centre.Y), double(Point.X) - Centre.X) * 180.0 / std::numbers::pi;
}

double DistanceOf(const TGPPointF& A, const TGPPointF& B)
{
    return std::hypot(double(B.X) - A.X, double(B.Y) - A.Y);
}

// Point turned about Centre by Angle degrees counter-clockwise.
TGPPointF Turned(const TGPPointF& Centre, const TGPPointF& Point, double Angle)
{
    return PointAt(Centre, AngleOf(Centre, Point) + Angle, DistanceOf(Centre, Point));
}

// The crossing of the segments A1-A2 and B1-B2.
bool SegmentsCross(const TGPPointF& A1, const TGPPointF& A2, const TGPPointF& B1, const TGPPointF& B2,
                   TGPPointF& Crossing)
{
    const double rx = double(A2.X) - A1.X;
    const double ry = double(A2.Y) - A1.Y;
    const double sx = double(B2.X) - B1.X;
    const double sy = double(B2.Y) - B1.Y;
    // d is the cross product of the two directions; near zero the segments are parallel and have
    // no single crossing.
    const double d = rx * sy - ry * sx;
    if (std::abs(d) < 1e-12)
        return false;
    const double qx = double(B1.X) - A1.X;
    const double qy = double(B1.Y) - A1.Y;
    // t is the position along A and u along B, 0 at each first point and 1 at each second; the
    // small tolerance lets crossings at the very ends count.
    const double t = (qx * sy - qy * sx) / d;
    const double u = (qx * ry - qy * rx) / d;
    constexpr double Eps = 1e-6;
    if (t < -Eps || t > 1 + Eps || u < -Eps || u > 1 + Eps)
        return false;
    Crossing = {static_cast<float>(A1.X + t * rx), static_cast<float>(A1.Y + t * ry)};
    return true;
}

TGPPointF PointOf(const QMouseEvent* Event)
{
    return {static_cast<float>(Event->position().x()), static_cast<float>(Event->position().y())};
}

}  // namespace

// ---- TColorPaintBox ------------------------------------------------------------

TColorPaintBox::TColorPaintBox(TColorControl* Owner) : QWidget(Owner), FOwner(Owner) {}

// The box paints and handles the mouse only through its owner.
void TColorPaintBox::paintEvent(QPaintEvent* Event)
{
    (void)Event;
    QPainter painter(this);
    FOwner->PaintBoxPaint(painter);
}

void TColorPaintBox::mousePressEvent(QMouseEvent* Event)
{
    FOwner->PaintBoxMouseDown(Event);
}

void TColorPaintBox::mouseMoveEvent(QMouseEvent* Event)
{
    FOwner->PaintBoxMouseMove(Event);
}

void TColorPaintBox::mouseReleaseEvent(QMouseEvent* Event)
{
    FOwner->PaintBoxMouseUp(Event);
}

// ---- TColorControl ---------------------------------------------------------------

TColorControl::TColorControl(QWidget* Parent) : TLumPanel(Parent), FPaintBox(new TColorPaintBox(this))
{
    resize(200, 200);
    FPaintBox->setGeometry(contentsRect());
}

TColorControl::~TColorControl() = default;

void TColorControl::resizeEvent(QResizeEvent* Event)
{
    TLumPanel::resizeEvent(Event);
    // The cached bitmaps are sized to the paint box, so every resize drops them before the box is
    // placed again.
    DropBitmaps();
    FPaintBox->setGeometry(contentsRect());
}

// The paint box covers the content area, so nothing is drawn here.
void TColorControl::PaintBackground(QPainter& Canvas)
{
    (void)Canvas;
}

void TColorControl::DropBitmaps()
{
    FBmpBuffer.reset();
}

void TColorControl::SetGPColor(ARGB Value)
{
    // An equal value returns early, with no ColorUpdated and no repaint.
    if (Value == FGPColor)
        return;
    FGPColor = Value;
    int32_t h;
    uint8_t s;
    uint8_t v;
    // The HSV parts come from the ARGB value; its alpha byte stays in FGPColor only.
    GPColorToHSV(Value, h, s, v);
    FHue = h;
    FSaturation = s;
    FValue = v;
    FRed = static_cast<uint8_t>(Value >> 16);
    FGreen = static_cast<uint8_t>(Value >> 8);
    FBlue = static_cast<uint8_t>(Value);
    ColorUpdated();
}

void TColorControl::SetHue(int32_t Value)
{
    if (Value == FHue)
        return;
    // Wraps into 0 to 359, also for negative input. Example: -30 becomes 330 and 370 becomes 10.
    FHue = ((Value % 360) + 360) % 360;
    HSVChanged();
}

void TColorControl::SetSaturation(int32_t Value)
{
    Value = std::clamp(Value, 0, 100);
    if (Value == FSaturation)
        return;
    FSaturation = static_cast<uint8_t>(Value);
    HSVChanged();
}

void TColorControl::SetValue(int32_t Value)
{
    // The upper bound is GetMaxValue, so FValue can exceed 100 on a control that raises it.
    Value = std::clamp(Value, 0, GetMaxValue());
    if (Value == FValue)
        return;
    FValue = static_cast<uint8_t>(Value);
    HSVChanged();
}

void TColorControl::SetSaturationValue(int32_t Saturation, int32_t Value)
{
    Saturation = std::clamp(Saturation, 0, 100);
    // Both parts are capped at 100 here, whatever GetMaxValue returns.
    Value = std::clamp(Value, 0, 100);
    if (Saturation == FSaturation && Value == FValue)
        return;
    FSaturation = static_cast<uint8_t>(Saturation);
    FValue = static_cast<uint8_t>(Value);
    HSVChanged();
}

void TColorControl::HSVChanged()
{
    // A value above 100 is converted as 100, so the colour stays the full-value colour while
    // FValue keeps the larger number.
    FGPColor = HSVToGPColor(FHue, FSaturation, std::min<int32_t>(FValue, 100));
    FRed = static_cast<uint8_t>(FGPColor >> 16);
    FGreen = static_cast<uint8_t>(FGPColor >> 8);
    FBlue = static_cast<uint8_t>(FGPColor);
    ColorUpdated();
}

void TColorControl::RGBChanged()
{
    // The colour is made opaque whenever it is rebuilt from its red, green and blue parts.
    FGPColor = 0xFF000000u | (uint32_t(FRed) << 16) | (uint32_t(FGreen) << 8) | FBlue;
    int32_t h;
    uint8_t s;
    uint8_t v;
    GPColorToHSV(FGPColor, h, s, v);
    FHue = h;
    FSaturation = s;
    FValue = v;
    ColorUpdated();
}

void TColorControl::SetRed(uint8_t Value)
{
    if (Value == FRed)
        return;
    FRed = Value;
    RGBChanged();
}

void TColorControl::SetGreen(uint8_t Value)
{
    if (Value == FGreen)
        return;
    FGreen = Value;
    RGBChanged();
}

void TColorControl::SetBlue(uint8_t Value)
{
    if (Value == FBlue)
        return;
    FBlue = Value;
    RGBChanged();
}

void TColorControl::DoColorChanged()
{
    if (OnColorChanged)
        OnColorChanged(this);
}

void TColorControl::FireMouse(const TMouseEvent& Handler, QMouseEvent* Event)
{
    TMouseButton button;
    // Only events that map to a class-library mouse button reach the handler; the position is
    // mapped from the paint box into this control's coordinates.
    if (Handler && MouseButtonOf(*Event, button)) {
        const QPoint p = FPaintBox->mapTo(this, Event->position().toPoint());
        Handler(this, button, ShiftStateOf(*Event), p.x(), p.y());
    }
}

void TColorControl::FireMouseMove(QMouseEvent* Event)
{
    if (OnMouseMove) {
        const QPoint p = FPaintBox->mapTo(this, Event->position().toPoint());
        OnMouseMove(this, ShiftStateOf(*Event), p.x(), p.y());
    }
}

// ---- TColorCircle ----------------------------------------------------------------

TColorCircle::TColorCircle(QWidget* Parent)
    : TColorControl(Parent),
      FCirclePath(std::make_unique<TGPGraphicsPath>(FillModeAlternate)),
      FTrianglePath(std::make_unique<TGPGraphicsPath>(FillModeAlternate))
{
    SetClientIndent(4);
    // The paint box is placed again so that it follows the indented content area.
    FPaintBox->setGeometry(contentsRect());
}

TColorCircle::~TColorCircle() = default;

void TColorCircle::DropBitmaps()
{
    TColorControl::DropBitmaps();
    FBmpCircle.reset();
}

void TColorCircle::PrepareBitmaps()
{
    // The ring must exist first: the buffer copies it and uses the FCenter and FInnenRadius
    // computed with it.
    if (!FBmpCircle)
        CreateCircle();
    if (!FBmpBuffer)
        CreateBuffer();
}

void TColorCircle::CreateCircle()
{
    // std::max keeps the bitmap at least 1 by 1 while the box has no size yet.
    const int w = std::max(1, FPaintBox->width());
    const int h = std::max(1, FPaintBox->height());
    FBmpCircle = std::make_unique<TGPBitmap>(w, h, PixelFormat32bppARGB);
    TMyGraphics graphics(FBmpCircle.get());
    graphics.SetSmoothingMode(SmoothingModeAntiAlias);
    graphics.SetTextRenderingHint(TextRenderingHintAntiAlias);
    graphics.Clear(0xFFFFFFFF);

    // The ring lies 10 pixels inside the box and is 15 wide; with the alternate fill the inner
    // ellipse cuts a hole, so the path covers only the ring. Example: a 200-pixel square paint box
    // gives outer diameter 180, inner diameter 150 and FInnenRadius 75.
    const TGPRectF outer = {RingMargin, RingMargin, float(w) - 2 * RingMargin, float(h) - 2 * RingMargin};
    const TGPRectF inner = {outer.X + RingWidth, outer.Y + RingWidth, outer.Width - 2 * RingWidth,
                            outer.Height - 2 * RingWidth};
    FCirclePath->Reset();
    FCirclePath->SetFillMode(FillModeAlternate);
    FCirclePath->AddEllipse(outer);
    FCirclePath->AddEllipse(inner);
    FInnenRadius = inner.Width / 2;
    FCenter = {inner.X + inner.Width / 2, inner.Y + inner.Height / 2};

    TGPPointF points[12];
    ARGB colors[12];
    for (int i = 0; i < 12; ++i) {
        // Twelve surround points every 30 degrees, placed 5 percent beyond the outer edge, carry
        // the pure hues; the brush blends from its white centre out to them.
        points[i] = PointAt(FCenter, i * 30, (FInnenRadius + RingWidth) * 1.05);
        colors[i] = HSVToGPColor(i * 30, 100, 100);
    }
    TGPPathGradientBrush brush(points, 12, WrapModeClamp);
    int count = 12;
    brush.SetSurroundColors(colors, count);
    brush.SetCenterColor(0xFFFFFFFF);
    graphics.FillPath(&brush, FCirclePath.get());
    // The marker position needs FCenter and FInnenRadius, which are known only from here on.
    CalcTrianglePos();
}

void TColorCircle::BuildTrianglePath()
{
    // The corners lie on the inner circle: the pure hue at the hue's angle, the other two 120
    // degrees to either side.
    const TGPPointF corners[3] = {PointAt(FCenter, FHue, FInnenRadius), PointAt(FCenter, FHue - 120, FInnenRadius),
                                  PointAt(FCenter, FHue + 120, FInnenRadius)};
    FTrianglePath->Reset();
    FTrianglePath->SetFillMode(FillModeAlternate);
    FTrianglePath->AddPolygon(corners, 3);
}

void TColorCircle::CreateBuffer()
{
    const int w = std::max(1, FPaintBox->width());
    const int h = std::max(1, FPaintBox->height());
    FBmpBuffer = std::make_unique<TGPBitmap>(w, h, PixelFormat32bppARGB);
    TMyGraphics graphics(FBmpBuffer.get());
    graphics.SetSmoothingMode(SmoothingModeHighQuality);
    graphics.DrawImage(FBmpCircle.get(), 0, 0);

    const TGPPointF hueCorner = PointAt(FCenter, FHue, FInnenRadius);
    const TGPPointF corners[3] = {hueCorner, PointAt(FCenter, FHue - 120, FInnenRadius),
                                  PointAt(FCenter, FHue + 120, FInnenRadius)};
    BuildTrianglePath();
    TGPPathGradientBrush brush(corners, 3, WrapModeClamp);
    const ARGB pure = HSVToGPColor(FHue, 100, 100);
    // The surround colours go to the corners in order: pure hue at the hue angle, white at hue -
    // 120, black at hue + 120; the brush's centre point is set on the black corner.
    const ARGB surround[3] = {pure, 0xFFFFFFFF, 0xFF000000};
    int count = 3;
    brush.SetSurroundColors(surround, count);
    brush.SetCenterPoint(corners[2]);
    graphics.FillPath(&brush, FTrianglePath.get());

    // The tick across the ring at the hue is white or black, chosen against the pure hue's
    // brightness so that it stays visible; the marker below is chosen the same way against the
    // current colour.
    SetSharedPenRGB(ARGBBrightness(pure) <= 128 ? clWhite : clBlack, 3, DashStyleSolid);
    graphics.DrawLine(GPSharedPen.get(), hueCorner, PointAt(FCenter, FHue, FInnenRadius + RingWidth));

    GPSharedBrush->SetColor(ARGBBrightness(FGPColor) <= 128 ? 0xFFFFFFFF : 0xFF000000);
    TGPGraphicsPath marker(FillModeAlternate);
    marker.AddEllipse(FTrianglePos.X - 6, FTrianglePos.Y - 6, 12.0f, 12.0f);
    marker.AddEllipse(FTrianglePos.X - 3, FTrianglePos.Y - 3, 6.0f, 6.0f);
    // FTrianglePos is worked out for hue 0; rotating by -FHue about the centre carries it onto the
    // turned triangle, the minus sign because the screen's y runs downward.
    graphics.TranslateTransform(FCenter.X, FCenter.Y);
    graphics.RotateTransform(-float(FHue));
    graphics.TranslateTransform(-FCenter.X, -FCenter.Y);
    graphics.FillPath(GPSharedBrush.get(), &marker);
}

void TColorCircle::CalcTrianglePos()
{
    // Positions are worked out in the triangle for hue 0: hue corner at angle 0, white at -120,
    // black at 120.
    const TGPPointF p0 = PointAt(FCenter, 0, FInnenRadius);
    const TGPPointF wt = PointAt(FCenter, -120, FInnenRadius);
    const TGPPointF bk = PointAt(FCenter, 120, FInnenRadius);
    // Full saturation with value 100 or more is the hue corner; value 0 is the black corner at any
    // saturation.
    if (FValue >= 100 && FSaturation == 100) {
        FTrianglePos = p0;
        return;
    }
    if (FValue == 0) {
        FTrianglePos = bk;
        return;
    }
    const double v = std::min<int32_t>(FValue, 100) / 100.0;
    // q lies on the black-white edge at the value's fraction from black; turning it 60 degrees
    // about the black corner puts q2 on the black-to-hue edge at the same distance, so q-q2 is the
    // line of equal value. Example: value 50 puts q midway between black and white.
    const TGPPointF q = {static_cast<float>(bk.X + (wt.X - bk.X) * v), static_cast<float>(bk.Y + (wt.Y - bk.Y) * v)};
    const TGPPointF q2 = Turned(bk, q, 60);
    if (FSaturation == 100) {
        FTrianglePos = q2;
        return;
    }
    // The edge leaves the black corner 0.6 degrees per saturation percent away from the
    // black-white edge, so 0 lies on that edge and 100 on the black-to-hue edge; its crossing with
    // q-q2 becomes the marker position.
    const TGPPointF edge = Turned(bk, wt, FSaturation * 0.6);
    TGPPointF crossing;
    if (SegmentsCross(bk, edge, q, q2, crossing))
        FTrianglePos = crossing;
}

void TColorCircle::ColorUpdated()
{
    FBmpBuffer.reset();
    // Until the ring is built the radius is 0 and no position can be worked out; CreateCircle
    // computes it then.
    if (FInnenRadius > 0)
        CalcTrianglePos();
    FPaintBox->update();
}

void TColorCircle::TakeHue(const TGPPointF& Point)
{
    // The hue is the rounded angle of the point around the centre; SetHue wraps negative angles,
    // so -90 becomes 270.
    SetHue(static_cast<int32_t>(Round(AngleOf(FCenter, Point))));
    DoColorChanged();
}

void TColorCircle::TakeTrianglePoint(const TGPPointF& Point)
{
    // The point is turned back by the hue so that the geometry of the hue-0 triangle applies.
    const TGPPointF m = Turned(FCenter, Point, -FHue);
    const TGPPointF wt = PointAt(FCenter, -120, FInnenRadius);
    const TGPPointF bk = PointAt(FCenter, 120, FInnenRadius);
    // height is the y distance from black down to white, positive because white lies below black
    // on the screen.
    const double height = double(wt.Y) - bk.Y;
    int32_t s;
    int32_t v;
    // A point straight below the black corner lies on the black-white edge: saturation 0 and the
    // value its fraction of the way down; the black corner itself gives value 0.
    if (m.X == bk.X) {
        if (m.Y == bk.Y) {
            s = 100;
            v = 0;
        } else {
            s = 0;
            v = static_cast<int32_t>(Round((double(m.Y) - bk.Y) / height * 100));
        }
    } else {
        // The line through M parallel to the edge from the hue to the white
        // corner meets the black-white edge where the value is M's.
        const TGPPointF along = Turned(m, {m.X - 2 * FInnenRadius, m.Y}, 30);
        const double dx = double(along.X) - m.X;
        const double dy = double(along.Y) - m.Y;
        // t is how far along that parallel line x reaches the black corner's x; crossY is the y
        // there.
        const double t = (double(bk.X) - m.X) / dx;
        const double crossY = m.Y + t * dy;
        v = static_cast<int32_t>(Round((crossY - bk.Y) / height * 100));
        // a is the angle of the point seen from black with y pointing down: 90 on the black-white
        // edge and 30 on the black-to-hue edge, so 60 degrees span 100 percent saturation.
        // Example: a = 60 gives saturation 50.
        const double a = std::atan2(double(m.Y) - bk.Y, double(m.X) - bk.X) * 180.0 / std::numbers::pi;
        s = static_cast<int32_t>(Round((90 - a) / 60 * 100));
    }
    // SetSaturationValue caps both parts to 0 to 100, so rounding just past an edge stays in
    // range.
    SetSaturationValue(s, v);
    DoColorChanged();
}

void TColorCircle::PaintBoxMouseDown(QMouseEvent* Event)
{
    if (Event->button() == Qt::LeftButton) {
        // The hit tests need the ring's centre and radius, so the bitmaps are built if nothing has
        // been painted yet; the triangle path is rebuilt for the current hue first.
        if (!FBmpCircle)
            PrepareBitmaps();
        BuildTrianglePath();
        const TGPPointF p = PointOf(Event);
        // The ring is tested first; thanks to the alternate fill its path excludes the inner hole
        // where the triangle lies.
        if (FCirclePath->IsVisible(p)) {
            FMouseInCircle = true;
            // Grabbing the mouse keeps the drag updating outside the box until release.
            FPaintBox->grabMouse(ScreenCursor(crEditCross));
            TakeHue(p);
        } else if (FTrianglePath->IsVisible(p)) {
            FMouseInTriangle = true;
            FPaintBox->grabMouse(ScreenCursor(crEditCross));
            TakeTrianglePoint(p);
        }
    }
    // The outside handler gets every press, also when nothing was picked.
    FireMouse(OnMouseDown, Event);
}

void TColorCircle::PaintBoxMouseMove(QMouseEvent* Event)
{
    const TGPPointF p = PointOf(Event);
    // Dragging on the ring follows the pointer anywhere; in the triangle only points inside are
    // taken, so the colour stays at the last point inside.
    if (FMouseInCircle) {
        TakeHue(p);
    } else if (FMouseInTriangle) {
        BuildTrianglePath();
        if (FTrianglePath->IsVisible(p))
            TakeTrianglePoint(p);
    }
    FireMouseMove(Event);
}

void TColorCircle::PaintBoxMouseUp(QMouseEvent* Event)
{
    if (FMouseInCircle || FMouseInTriangle)
        FPaintBox->releaseMouse();
    FMouseInCircle = false;
    FMouseInTriangle = false;
    FireMouse(OnMouseUp, Event);
}

void TColorCircle::PaintBoxPaint(QPainter& Canvas)
{
    // Builds whichever of the ring and the buffer are missing before the buffer is copied to the
    // screen.
    PrepareBitmaps();
    TMyGraphics graphics(&Canvas, false, true);
    graphics.DrawImage(FBmpBuffer.get(), 0, 0);
}

// ---- TColorSlider ----------------------------------------------------------------

TColorSlider::TColorSlider(QWidget* Parent) : TColorControl(Parent)
{
    SetBevelOuter(bvNone);
    SetClientIndent(2);
    resize(200, 24);
    FPaintBox->setGeometry(contentsRect());
}

TColorSlider::~TColorSlider() = default;

void TColorSlider::DropBitmaps()
{
    TColorControl::DropBitmaps();
    FBmpColors.reset();
}

void TColorSlider::SetSliderType(TColorSliderType Value)
{
    if (Value == FSliderType)
        return;
    FSliderType = Value;
    ColorUpdated();
}

int32_t TColorSlider::GetMaxValue() const
{
    // Only the brightness slider runs to 200: its strip goes from black through the full colour at
    // 100 to white at 200.
    return FSliderType == cstBrightness ? 200 : 100;
}

QRect TColorSlider::ColorsRect() const
{
    return FPaintBox->rect();
}

void TColorSlider::ColorUpdated()
{
    // Both the strip and the marker depend on the colour, so both are dropped.
    FBmpColors.reset();
    FBmpBuffer.reset();
    FPaintBox->update();
}

void TColorSlider::CreateColors()
{
    FColorsRect = FPaintBox->rect();
    FBmpColors = std::make_unique<TGPBitmap>(std::max(1, FColorsRect.width()), std::max(1, FColorsRect.height()),
                                             PixelFormat32bppARGB);
    TMyGraphics graphics(FBmpColors.get());
    graphics.SetSmoothingMode(SmoothingModeAntiAlias);
    // The ground around the 4-pixel inset takes the panel colour; a box too small for a strip
    // keeps only this ground.
    graphics.Clear(ColorToARGB(Color()));
    const TGPRectF g = {float(StripInset), float(StripInset), float(FColorsRect.width() - 2 * StripInset),
                        float(FColorsRect.height() - 2 * StripInset)};
    if (g.Width <= 0 || g.Height <= 0)
        return;
    const auto opaque = [](uint8_t r, uint8_t gr, uint8_t b) {
        return 0xFF000000u | (uint32_t(r) << 16) | (uint32_t(gr) << 8) | b;
    };
    // The gradients use the value capped at 100.
    const int32_t v100 = std::min<int32_t>(FValue, 100);
    switch (FSliderType) {
    case cstHue:
        FillHueGradient(graphics, g);
        break;
    case cstSaturation:
        BlendFillRect(graphics, g, HSVToGPColor(FHue, 0, v100), HSVToGPColor(FHue, 100, v100), bfHorz, false, 0, 0);
        break;
    case cstValue:
        BlendFillRect(graphics, g, HSVToGPColor(FHue, FSaturation, 0), HSVToGPColor(FHue, FSaturation, 100), bfHorz,
                      false, 0, 0);
        break;
    case cstRed:
        BlendFillRect(graphics, g, opaque(0, FGreen, FBlue), opaque(255, FGreen, FBlue), bfHorz, false, 0, 0);
        break;
    case cstGreen:
        BlendFillRect(graphics, g, opaque(FRed, 0, FBlue), opaque(FRed, 255, FBlue), bfHorz, false, 0, 0);
        break;
    case cstBlue:
        BlendFillRect(graphics, g, opaque(FRed, FGreen, 0), opaque(FRed, FGreen, 255), bfHorz, false, 0, 0);
        break;
    case cstBrightness: {
        TGPLinearGradientBrush brush(g, 0xFF000000, 0xFFFFFFFF, LinearGradientModeHorizontal);
        const ARGB colors[3] = {0xFF000000, HSVToGPColor(FHue, FSaturation, 100), 0xFFFFFFFF};
        const float positions[3] = {0, 0.5f, 1};
        brush.SetInterpolationColors(colors, positions, 3);
        graphics.FillRectangle(&brush, g);
        break;
    }
    }
}

double TColorSlider::Fraction() const
{
    switch (FSliderType) {
    case cstHue:
        return FHue / 360.0;
    case cstSaturation:
        return FSaturation / 100.0;
    case cstValue:
        return FValue / 100.0;
    case cstRed:
        return FRed / 255.0;
    case cstGreen:
        return FGreen / 255.0;
    case cstBlue:
        return FBlue / 255.0;
    case cstBrightness:
        return FValue / 200.0;
    }
    return 0;
}

void TColorSlider::CreateBuffer()
{
    FBmpBuffer = std::make_unique<TGPBitmap>(std::max(1, FColorsRect.width()), std::max(1, FColorsRect.height()),
                                             PixelFormat32bppARGB);
    TMyGraphics graphics(FBmpBuffer.get());
    graphics.SetSmoothingMode(SmoothingModeHighQuality);
    graphics.DrawImage(FBmpColors.get(), 0, 0);
    // The marker sits at the component's fraction across the inset strip. Example: hue 180 in a
    // 208-pixel box gives 4 + 0.5 × 200 = 104.
    const float x = float(FColorsRect.left() + StripInset + Fraction() * (FColorsRect.width() - 2 * StripInset));
    const float top = float(FColorsRect.top());
    // A small downward triangle, 8 wide and 6 high, at the top edge of the box.
    const TGPPointF marker[3] = {{x, top + 6}, {x - 4, top}, {x + 4, top}};
    GPSharedBrush->SetColor(0xFF000000);
    graphics.FillPolygon(GPSharedBrush.get(), marker, 3);
}

void TColorSlider::PaintBoxPaint(QPainter& Canvas)
{
    // The strip is rebuilt when missing or when the box size changed since it was made, and the
    // buffer with it.
    if (!FBmpColors || FColorsRect != FPaintBox->rect()) {
        CreateColors();
        FBmpBuffer.reset();
    }
    if (!FBmpBuffer)
        CreateBuffer();
    TMyGraphics graphics(&Canvas, false, true);
    graphics.DrawImage(FBmpBuffer.get(), 0, 0);
}

void TColorSlider::TakeX(int X)
{
    const QRect r = FPaintBox->rect();
    const int a = X - (r.left() + StripInset);
    const int w = r.width() - 2 * StripInset;
    // Points in the inset or beyond the strip are ignored. Example: in a 208-pixel box, x = 54
    // gives a = 50 of w = 200, f = 0.25 and hue 90.
    if (a < 0 || a > w || w <= 0)
        return;
    const double f = double(a) / w;
    switch (FSliderType) {
    case cstHue: {
        // A hue of 360 at the right end of the strip becomes 0.
        const int32_t hue = static_cast<int32_t>(Round(f * 360)) % 360;
        if (hue == FHue)
            return;
        SetHue(hue);
        break;
    }
    case cstSaturation: {
        const int32_t s = static_cast<int32_t>(Round(f * 100));
        if (s == FSaturation)
            return;
        SetSaturation(s);
        break;
    }
    case cstValue:
    case cstBrightness: {
        const int32_t v = static_cast<int32_t>(Round(f * (FSliderType == cstValue ? 100 : 200)));
        // An unchanged component returns before DoColorChanged, so OnColorChanged fires only when
        // the pick changes the colour.
        if (v == FValue)
            return;
        SetValue(v);
        break;
    }
    case cstRed:
    case cstGreen:
    case cstBlue: {
        const uint8_t c = static_cast<uint8_t>(Round(f * 255));
        const uint8_t current = FSliderType == cstRed ? FRed : FSliderType == cstGreen ? FGreen : FBlue;
        if (c == current)
            return;
        if (FSliderType == cstRed)
            SetRed(c);
        else if (FSliderType == cstGreen)
            SetGreen(c);
        else
            SetBlue(c);
        break;
    }
    }
    DoColorChanged();
}

void TColorSlider::PaintBoxMouseDown(QMouseEvent* Event)
{
    const QPoint p = Event->position().toPoint();
    // Only a left press inside the box starts a drag; the grab keeps moves coming from outside the
    // box, and TakeX ignores those beyond the strip.
    if (Event->button() == Qt::LeftButton && FPaintBox->rect().contains(p)) {
        FMouseInRect = true;
        FPaintBox->grabMouse();
        TakeX(p.x());
    }
    FireMouse(OnMouseDown, Event);
}

void TColorSlider::PaintBoxMouseMove(QMouseEvent* Event)
{
    if (FMouseInRect)
        TakeX(Event->position().toPoint().x());
    FireMouseMove(Event);
}

void TColorSlider::PaintBoxMouseUp(QMouseEvent* Event)
{
    if (FMouseInRect)
        FPaintBox->releaseMouse();
    // The flag is cleared on every release, so a later move without a press picks nothing.
    FMouseInRect = false;
    FireMouse(OnMouseUp, Event);
}
