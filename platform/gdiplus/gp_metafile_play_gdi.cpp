// The GDI side of the metafile player, shared by EMF and WMF: objects,
// pens and brushes, shapes, paths, clipping, text and bitmaps.

#include "platform/gdiplus/gp_metafile_player.h"

#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_font.h"
#include "platform/gdiplus/gp_graphics.h"
#include "platform/gdiplus/gp_hatch.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/gp_pen.h"
#include "platform/gdiplus/gp_region.h"
#include "platform/gdiplus/gp_string_format.h"

#include <QRawFont>

#include <cmath>
#include <numbers>

namespace metafile {

namespace {

constexpr uint32_t PenStyleMask = 0x0F;
constexpr uint32_t PsNull = 5;
constexpr uint32_t PsUserStyle = 7;
constexpr uint32_t PsGeometric = 0x10000;
// These raster modes get special handling: R2Nop turns off both pen and brush, R2Black and R2White
// force a solid colour, and R2NotCopyPen XORs the colour's low 24 bits with 0xFFFFFF.
constexpr int32_t R2Black = 1, R2NotCopyPen = 4, R2Nop = 11, R2White = 16;

// Accepts the corners in either order and returns an origin with a non-negative size; for example
// l=10, r=4, t=2, b=8 gives X=4, Y=2, Width=6, Height=6.
TGPRectF RectOf(double l, double t, double r, double b)
{
    return TGPRectF{float(std::min(l, r)), float(std::min(t, b)), float(std::abs(r - l)), float(std::abs(b - t))};
}

// Degrees of the ray from the box's centre through p, clockwise on y-down.
double RayAngle(const TGPRectF& box, QPointF p)
{
    const double cx = box.X + box.Width / 2.0, cy = box.Y + box.Height / 2.0;
    // On an ellipse, the angle of the point as GDI+ measures it.
    const double a = std::atan2((p.y() - cy) * box.Width, (p.x() - cx) * box.Height);
    // Converts radians to degrees. Take a 200 by 100 box centred at the origin and p = (100, 50):
    // a = atan2(50·200, 100·100) = 45 degrees, while the plain ray angle is about 26.6. Each
    // offset is scaled by the other axis's size, and that causes the difference.
    return a * 180 / std::numbers::pi;
}

// The style goes into PenStyle or BrushStyle depending on kind. For fonts, any non-zero style
// picks "Courier New" and zero picks "Arial", and the colour is stored but has no effect.
TGdiObjectPtr MakeStock(TGdiObject::TKind kind, uint32_t style, uint32_t color)
{
    auto o = std::make_shared<TGdiObject>();
    o->Kind = kind;
    o->Color = color;
    if (kind == TGdiObject::Pen)
        o->PenStyle = style;
    else if (kind == TGdiObject::Brush)
        o->BrushStyle = style;
    else if (kind == TGdiObject::Font)
        o->Face = style ? "Courier New" : "Arial";
    return o;
}

}  // namespace

// The table is a function-local static, so it is built once and shared by every player; any
// MadePen or MadeBrush cached on these objects is shared as well. SelectObject passes in the index
// after it has removed the high bit.
TGdiObjectPtr TPlayer::StockObject(uint32_t index) const
{
    static const TGdiObjectPtr stock[] = {
        MakeStock(TGdiObject::Brush, 0, 0xFFFFFF),  // white brush
        MakeStock(TGdiObject::Brush, 0, 0xC0C0C0),
        MakeStock(TGdiObject::Brush, 0, 0x808080),
        MakeStock(TGdiObject::Brush, 0, 0x404040),
        MakeStock(TGdiObject::Brush, 0, 0x000000),  // black brush
        MakeStock(TGdiObject::Brush, 1, 0),         // null brush
        MakeStock(TGdiObject::Pen, 0, 0xFFFFFF),    // white pen
        MakeStock(TGdiObject::Pen, 0, 0x000000),    // black pen
        MakeStock(TGdiObject::Pen, PsNull, 0),      // null pen
        nullptr,
        MakeStock(TGdiObject::Font, 1, 0),  // OEM fixed
        MakeStock(TGdiObject::Font, 1, 0),  // ANSI fixed
        MakeStock(TGdiObject::Font, 0, 0),  // ANSI variable
        MakeStock(TGdiObject::Font, 0, 0),  // system
        MakeStock(TGdiObject::Font, 0, 0),  // device default
        nullptr,                             // default palette
        MakeStock(TGdiObject::Font, 1, 0),  // system fixed
        MakeStock(TGdiObject::Font, 0, 0),  // default GUI
        MakeStock(TGdiObject::Brush, 0, 0xFFFFFF),  // DC brush
        MakeStock(TGdiObject::Pen, 0, 0x000000),    // DC pen
    };
    // The table has 20 entries, and indices 9 and 15 hold nullptr. A gap and an index past the end
    // both return nullptr, which SelectObject reports as damage.
    return index < std::size(stock) ? stock[index] : nullptr;
}

void TPlayer::CreateObject(size_t slot, std::shared_ptr<TGdiObject> object)
{
    // Indices outside the table are ignored, and the file counts as damaged.
    if (slot == 0 || slot >= FObjects.size())
        return Damaged();
    // Slot 0 is refused as well, so this method never fills FObjects[0]. An object already in the
    // slot is replaced, and the DC fields keep their own references to it.
    FObjects[slot] = std::move(object);
}

void TPlayer::SelectObject(uint32_t index)
{
    // When the high bit is set, the low 31 bits index the stock table; for example 0x80000007
    // selects stock entry 7, the black pen. Otherwise the value indexes FObjects, and an empty or
    // out-of-range slot gives null.
    TGdiObjectPtr o = (index & 0x80000000u) ? StockObject(index & 0x7FFFFFFFu)
                      : index < FObjects.size() ? FObjects[index] : nullptr;
    if (!o)
        return Damaged();
    // The kind decides which DC field the object replaces. Objects of kind Other are accepted but
    // change nothing.
    switch (o->Kind) {
    case TGdiObject::Pen: FDC.Pen = o; break;
    case TGdiObject::Brush: FDC.Brush = o; break;
    case TGdiObject::Font: FDC.Font = o; break;
    case TGdiObject::Other: break;
    }
}

void TPlayer::DeleteObject(uint32_t index)
{
    // A selected object stays in use until something else is selected.
    if (index < FObjects.size())
        FObjects[index] = nullptr;
    else
        Damaged();
}

bool TPlayer::PenDraws() const
{
    // GdiPen and every stroke call depend on this check, so a null pen or R2Nop draws no outline
    // anywhere.
    return FDC.Rop2 != R2Nop && FDC.Pen && (FDC.Pen->PenStyle & PenStyleMask) != PsNull;
}

bool TPlayer::BrushFills() const
{
    // Brush style 1 is the style the stock table uses for the null brush.
    return FDC.Rop2 != R2Nop && FDC.Brush && FDC.Brush->BrushStyle != 1;
}

// The TGPPen is built once per pen object and cached in MadePen. Later calls only refresh the
// miter limit, and under colour-forcing raster modes they return a recoloured clone kept in
// FPenScratch, which the next such call replaces.
const TGPPen* TPlayer::GdiPen()
{
    if (!PenDraws())
        return nullptr;
    const TGdiObject& o = *FDC.Pen;
    if (!o.MadePen) {
        const uint32_t style = o.PenStyle;
        // A cosmetic pen is one device pixel wide whatever the mapping; so
        // is a plain pen of width 0.
        const bool geometric = !o.Cosmetic && o.PenWidth > 0;
        auto pen = std::make_unique<TGPPen>(Ink(o.Color), geometric ? float(o.PenWidth) : 0.0f);
        switch (style & PenStyleMask) {
        case 1: pen->SetDashStyle(DashStyleDash); break;
        case 2: pen->SetDashStyle(DashStyleDot); break;
        case 3: pen->SetDashStyle(DashStyleDashDot); break;
        case 4: pen->SetDashStyle(DashStyleDashDotDot); break;
        case PsUserStyle:
            if (!o.Dashes.empty()) {
                std::vector<float> pattern;
                // User dash lengths are divided by the pen width, because the pattern is given in
                // multiples of that width; for example width 4 and Dashes {8, 4} give {2, 1}. A
                // zero width uses 1 as the unit, and each entry is kept at 0.01 or more so it
                // stays positive.
                const float unit = pen->GetWidth() > 0 ? pen->GetWidth() : 1;
                for (float d : o.Dashes)
                    pattern.push_back(std::max(d / unit, 0.01f));
                pen->SetDashPattern(pattern.data(), int(pattern.size()));
            }
            break;
        default: break;
        }
        // Caps and joins apply only to geometric pens. Cap bits 0x100 select square caps, 0x200
        // flat caps and anything else round caps; join bits 0x1000 select bevel, 0x2000 miter and
        // anything else round. Dash caps are round only when the line caps are round.
        if ((style & PsGeometric) != 0) {
            const uint32_t cap = style & 0xF00, join = style & 0xF000;
            const LineCap lineCap = cap == 0x100 ? LineCapSquare : cap == 0x200 ? LineCapFlat : LineCapRound;
            pen->SetLineCap(lineCap, lineCap, lineCap == LineCapRound ? DashCapRound : DashCapFlat);
            pen->SetLineJoin(join == 0x1000 ? LineJoinBevel : join == 0x2000 ? LineJoinMiter : LineJoinRound);
        }
        o.MadePen = std::move(pen);
    }
    TGPPen* pen = o.MadePen.get();
    // The miter limit belongs to the DC state and may have changed since the pen was cached, so it
    // is set again on every call.
    pen->SetMiterLimit(FDC.MiterLimit);
    if (FDC.Rop2 == R2Black || FDC.Rop2 == R2White || FDC.Rop2 == R2NotCopyPen) {
        FPenScratch = pen->Clone();
        // XOR with 0x00FFFFFF inverts the RGB bytes and leaves the top byte unchanged; for example
        // 0xFF3366CC becomes 0xFFCC9933.
        const uint32_t c = FDC.Rop2 == R2Black   ? 0xFF000000u
                           : FDC.Rop2 == R2White ? 0xFFFFFFFFu
                                                 : (Ink(o.Color) ^ 0x00FFFFFFu);
        FPenScratch->SetColor(c);
        return FPenScratch.get();
    }
    return pen;
}

// Solid and pattern brushes are cached in MadeBrush. Hatch brushes are rebuilt on every call
// because their background depends on BkMode and BkColor. A pointer into FBrushScratch is valid
// only until the next GdiBrush call.
const TGPBrush* TPlayer::GdiBrush()
{
    if (!BrushFills())
        return nullptr;
    const TGdiObject& o = *FDC.Brush;
    // R2Black and R2White override every brush style. R2NotCopyPen is applied only in the default
    // solid case below.
    if (FDC.Rop2 == R2Black || FDC.Rop2 == R2White) {
        FBrushScratch = std::make_unique<TGPSolidBrush>(FDC.Rop2 == R2Black ? 0xFF000000u : 0xFFFFFFFFu);
        return FBrushScratch.get();
    }
    switch (o.BrushStyle) {
    case 2: {
        // Hatches show the background colour only in opaque mode.
        const HatchStyle hatch = o.Hatch <= 5 ? HatchStyle(o.Hatch) : HatchStyleHorizontal;
        FBrushScratch = std::make_unique<TGPHatchBrush>(hatch, Ink(o.Color), FDC.BkMode == 2 ? Ink(FDC.BkColor) : 0);
        return FBrushScratch.get();
    }
    case 3:
    case 5:
    case 6:
        // If the object has no pattern image, MadeBrush stays null and null is returned, so
        // nothing is filled.
        if (!o.MadeBrush && !o.Pattern.isNull()) {
            const TGPBitmap tile(o.Pattern);
            o.MadeBrush = std::make_unique<TGPTextureBrush>(&tile, WrapModeTile);
        }
        return o.MadeBrush.get();
    default:
        if (!o.MadeBrush)
            o.MadeBrush = std::make_unique<TGPSolidBrush>(Ink(o.Color));
        if (FDC.Rop2 == R2NotCopyPen) {
            FBrushScratch = std::make_unique<TGPSolidBrush>(Ink(o.Color) ^ 0x00FFFFFFu);
            return FBrushScratch.get();
        }
        return o.MadeBrush.get();
    }
}

// Inside a path bracket the shape is added to FPath as an unconnected figure and is not drawn.
// Otherwise it is culled with Reachable in device space and then filled before it is stroked, so
// the outline lies on top of the fill.
void TPlayer::Shape(TGPGraphicsPath& path, bool fill, bool stroke)
{
    if (FInPath) {
        FPath->AddPath(path, false);
        return;
    }
    if (!Reachable(LogicalToDevice(), path.Points()))
        return;
    UseGdi();
    // PolyFillMode 2 selects winding; every other value selects alternate.
    path.SetFillMode(FDC.PolyFillMode == 2 ? FillModeWinding : FillModeAlternate);
    if (fill)
        if (const TGPBrush* brush = GdiBrush())
            G.FillPath(brush, &path);
    if (stroke)
        if (const TGPPen* pen = GdiPen())
            G.DrawPath(pen, &path);
}

void TPlayer::Polyline(const std::vector<TGPPointF>& points, bool closed, bool fill)
{
    // Fewer than two points draws nothing, and inside a path it adds nothing.
    if (points.size() < 2)
        return;
    const int n = int(points.size());
    if (FInPath) {
        FPath->StartFigure();
        FPath->AddLines(points.data(), n);
        if (closed)
            FPath->CloseFigure();
        return;
    }
    if (!Reachable(LogicalToDevice(), points))
        return;
    UseGdi();
    // A closed polygon is filled only when fill is set, but it is always outlined. An open
    // polyline is only stroked.
    if (closed) {
        if (fill)
            if (const TGPBrush* brush = GdiBrush())
                G.FillPolygon(brush, points.data(), n, FDC.PolyFillMode == 2 ? FillModeWinding : FillModeAlternate);
        if (const TGPPen* pen = GdiPen())
            G.DrawPolygon(pen, points.data(), n);
    } else if (const TGPPen* pen = GdiPen()) {
        G.DrawLines(pen, points.data(), n);
    }
}

void TPlayer::Rectangle(double l, double t, double r, double b)
{
    const TGPRectF rect = RectOf(l, t, r, b);
    // Inside a path the rectangle becomes its own figure. Otherwise it is always both filled and
    // outlined.
    if (FInPath) {
        FPath->AddRectangle(rect);
        return;
    }
    if (!Reachable(LogicalToDevice(), rect))
        return;
    UseGdi();
    if (const TGPBrush* brush = GdiBrush())
        G.FillRectangle(brush, rect);
    if (const TGPPen* pen = GdiPen())
        G.DrawRectangle(pen, rect);
}

void TPlayer::RoundRect(double l, double t, double r, double b, double w, double h)
{
    const TGPRectF rect = RectOf(l, t, r, b);
    // w and h are the full width and height of the corner ellipse, each limited to the rectangle's
    // size; for example a 100 by 40 rectangle with w=30 and h=60 gives cw=30 and ch=40.
    const float cw = std::min(float(std::abs(w)), rect.Width), ch = std::min(float(std::abs(h)), rect.Height);
    TGPGraphicsPath path;
    if (cw <= 0 || ch <= 0) {
        path.AddRectangle(rect);
    } else {
        // The four quarter arcs run clockwise on y-down, starting at the top-left corner. Each new
        // arc in the same figure is joined to the previous one by a line, and those lines form the
        // straight edges.
        path.AddArc(rect.X, rect.Y, cw, ch, 180, 90);
        path.AddArc(rect.X + rect.Width - cw, rect.Y, cw, ch, 270, 90);
        path.AddArc(rect.X + rect.Width - cw, rect.Y + rect.Height - ch, cw, ch, 0, 90);
        path.AddArc(rect.X, rect.Y + rect.Height - ch, cw, ch, 90, 90);
        path.CloseFigure();
    }
    Shape(path, true, true);
}

void TPlayer::Ellipse(double l, double t, double r, double b)
{
    TGPGraphicsPath path;
    path.AddEllipse(RectOf(l, t, r, b));
    Shape(path, true, true);
}

// kind 0 strokes an open arc, 1 closes it into a filled chord, 2 makes a filled pie, and 3
// continues the current figure from the current position.
void TPlayer::Arc(double l, double t, double r, double b, QPointF start, QPointF end, int kind)
{
    const TGPRectF box = RectOf(l, t, r, b);
    // An empty box draws nothing and leaves the current position unchanged, even for kind 3.
    if (box.Width <= 0 || box.Height <= 0)
        return;
    const double a0 = RayAngle(box, start), a1 = RayAngle(box, end);
    // Counter-clockwise as seen on the device unless the direction is set
    // to clockwise; a mirroring mapping turns the sense round.
    bool clockwise = FDC.ArcDirection == 2;
    if (LogicalToDevice().determinant() < 0)
        clockwise = !clockwise;
    // The +720 keeps the fmod argument positive. For example a0=170 and a1=-170 give a clockwise
    // sweep of fmod(380, 360) = 20, and a counter-clockwise sweep of -fmod(1060, 360) = -340.
    double sweep = clockwise ? std::fmod(a1 - a0 + 720, 360) : -std::fmod(a0 - a1 + 720, 360);
    // Equal start and end angles mean a full ellipse, not an empty arc.
    if (sweep == 0)
        sweep = clockwise ? 360 : -360;
    TGPGraphicsPath path;
    if (kind == 2) {
        path.AddPie(box, float(a0), float(sweep));
    } else {
        path.AddArc(box, float(a0), float(sweep));
        if (kind == 1)
            path.CloseFigure();
    }
    if (kind == 3) {
        // The arc continues the figure from the current position.
        const auto& pts = path.Points();
        if (!pts.empty()) {
            // LineTo draws from the old current position to the arc's start and moves the position
            // there. The arc is then connected to that figure inside a path, or stroked on its own
            // outside one.
            LineTo(QPointF(pts.front().X, pts.front().Y));
            if (FInPath)
                FPath->AddPath(path, true);
            else
                Shape(path, false, true);
            // The current position ends at the last point of the arc.
            FDC.Current = QPointF(pts.back().X, pts.back().Y);
        }
        return;
    }
    Shape(path, kind != 0, true);
}

void TPlayer::PolyBezier(const std::vector<TGPPointF>& points, bool fromCurrent)
{
    std::vector<TGPPointF> pts;
    if (fromCurrent)
        pts.push_back(TGPPointF{float(FDC.Current.x()), float(FDC.Current.y())});
    pts.insert(pts.end(), points.begin(), points.end());
    // Each Bézier segment needs three points after the shared first point, and extra points at the
    // end are dropped; for example 8 points give 1 + 7/3·3 = 7 usable points, which is two
    // segments.
    const size_t usable = pts.empty() ? 0 : 1 + (pts.size() - 1) / 3 * 3;
    if (usable < 4)
        return;
    TGPGraphicsPath path;
    path.AddBeziers(pts.data(), int(usable));
    // The current position moves only when the curve starts from it, and it moves to the last
    // point actually used.
    if (fromCurrent)
        FDC.Current = QPointF(pts[usable - 1].X, pts[usable - 1].Y);
    if (FInPath) {
        // A curve that starts from the current position joins the open figure; otherwise it starts
        // its own figure.
        FPath->AddPath(path, fromCurrent);
        return;
    }
    Shape(path, false, true);
}

// types must hold at least one entry per point. Bit 1 is removed to find the kind and is then
// checked on its own to close the figure after that point. An unknown kind, or a curve without
// three remaining points, calls Damaged() and stops, and whatever was already built is still
// drawn.
void TPlayer::PolyDraw(const std::vector<TGPPointF>& points, const uint8_t* types)
{
    // PT_MOVETO 6, PT_LINETO 2, PT_BEZIERTO 4, with PT_CLOSEFIGURE 1.
    TGPGraphicsPath path;
    QPointF current = FDC.Current;
    path.StartFigure();
    for (size_t i = 0; i < points.size(); ++i) {
        const uint8_t t = types[i] & 0xFE;
        const QPointF p(points[i].X, points[i].Y);
        if (t == 6) {
            // A move starts a new figure but adds no point. The next line or curve begins at
            // current, which is set to p below.
            path.StartFigure();
        } else if (t == 2) {
            path.AddLine(float(current.x()), float(current.y()), float(p.x()), float(p.y()));
        } else if (t == 4 && i + 2 < points.size()) {
            path.AddBezier(TGPPointF{float(current.x()), float(current.y())}, points[i], points[i + 1],
                           points[i + 2]);
            i += 2;
            current = QPointF(points[i].X, points[i].Y);
            // For a curve, the close bit is read from the last of its three points.
            if (types[i] & 1)
                path.CloseFigure();
            continue;
        } else {
            Damaged();
            break;
        }
        current = p;
        if (types[i] & 1)
            path.CloseFigure();
    }
    FDC.Current = current;
    Shape(path, false, true);
}

void TPlayer::LineTo(QPointF to)
{
    const QPointF from = FDC.Current;
    // The current position moves before culling, so a line that is off the device still moves it.
    FDC.Current = to;
    if (FInPath) {
        FPath->AddLine(float(from.x()), float(from.y()), float(to.x()), float(to.y()));
        return;
    }
    if (!Reachable(LogicalToDevice(), {{float(from.x()), float(from.y())}, {float(to.x()), float(to.y())}}))
        return;
    UseGdi();
    if (const TGPPen* pen = GdiPen())
        G.DrawLine(pen, float(from.x()), float(from.y()), float(to.x()), float(to.y()));
}

void TPlayer::FillPathOrStroke(bool fill, bool stroke)
{
    if (!FPath)
        return;
    // FInPath must be cleared first; otherwise Shape would try to add to FPath, which is null
    // after the move below. Taking FPath means the path is used once, and a second call does
    // nothing.
    FInPath = false;
    std::unique_ptr<TGPGraphicsPath> path = std::move(FPath);
    Shape(*path, fill, stroke);
}

void TPlayer::ClipRect(double l, double t, double r, double b, bool exclude)
{
    TGPGraphicsPath path;
    path.AddRectangle(RectOf(l, t, r, b));
    // The rectangle is mapped into device space now, so a later change of mapping does not move
    // the stored clip.
    const TGPMatrix m = [&] {
        const QTransform d = LogicalToDevice();
        return TGPMatrix(float(d.m11()), float(d.m12()), float(d.m21()), float(d.m22()), float(d.dx()),
                         float(d.dy()));
    }();
    path.Transform(&m);
    // In CombineMode, 4 is exclude and 1 is intersect.
    ClipRegionDevice(std::make_unique<TGPRegion>(&path), exclude ? 4 : 1);
}

void TPlayer::ClipRegionDevice(std::unique_ptr<TGPRegion> region, int32_t mode)
{
    // Mode 5 and any value outside 1 to 5 replace the clip; a null region then removes it. Modes 1
    // to 4 are cast straight to CombineMode.
    if (mode == 5 || mode < 1 || mode > 5) {
        FDC.Clip = std::move(region);
        return;
    }
    // The current clip is cloned, so a region shared elsewhere, such as the one TextOut holds, is
    // never changed in place. A null region leaves the result equal to the old clip.
    auto combined = FDC.Clip ? FDC.Clip->Clone() : std::make_unique<TGPRegion>();
    if (region)
        combined->Combine(*region, CombineMode(mode));
    FDC.Clip = std::move(combined);
}

void TPlayer::PatBlt(const QRectF& dest, uint32_t rop)
{
    const TGPRectF rect = RectOf(dest.left(), dest.top(), dest.right(), dest.bottom());
    if (!Reachable(LogicalToDevice(), rect))
        return;
    UseGdi();
    // 0x00000042 fills black, 0x00FF0062 fills white, and 0x00F00021 fills with the selected
    // brush, which still follows Rop2 through GdiBrush. Any other value draws nothing.
    if (rop == 0x00000042 || rop == 0x00FF0062) {
        const TGPSolidBrush solid(rop == 0x00000042 ? 0xFF000000u : 0xFFFFFFFFu);
        G.FillRectangle(&solid, rect);
    } else if (rop == 0x00F00021) {
        if (const TGPBrush* brush = GdiBrush())
            G.FillRectangle(brush, rect);
    }
}

// The source is converted to ARGB32, the raster operation is imitated, alpha is applied, and the
// source rectangle is checked. The image is then drawn through a three-point destination, and the
// interpolation mode is restored afterwards.
void TPlayer::Blit(const QRectF& dest, const QImage& source, const QRectF& sourceRect, uint32_t rop, bool alpha,
                   uint8_t constantAlpha)
{
    if (source.isNull() || !Reachable(LogicalToDevice(), RectOf(dest.left(), dest.top(), dest.right(), dest.bottom())))
        return;
    QImage pixels = source.convertToFormat(QImage::Format_ARGB32);
    // Raster operations that combine with what is there become transparency
    // where the source leaves the destination as it was.
    auto clear = [&pixels](quint32 keep) {
        for (int y = 0; y < pixels.height(); ++y) {
            auto* line = reinterpret_cast<quint32*>(pixels.scanLine(y));
            for (int x = 0; x < pixels.width(); ++x)
                if ((line[x] & 0xFFFFFF) == keep)
                    line[x] = 0;
        }
    };
    switch (rop) {
    case 0x00CC0020: break;                                  // copy
    case 0x00330008: pixels.invertPixels(); break;           // inverted copy
    case 0x008800C6: clear(0xFFFFFF); break;                 // and
    case 0x00EE0086: case 0x00660046: clear(0); break;       // or, xor
    case 0x00C000CA: break;                                  // merge with the brush
    // Raster operations not listed here draw nothing.
    default: return;
    }
    if (alpha || constantAlpha != 255) {
        // Blended pixels are premultiplied, and the constant alpha scales them.
        QImage blended(pixels.constBits(), pixels.width(), pixels.height(), pixels.bytesPerLine(),
                       alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_ARGB32);
        pixels = blended.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (constantAlpha != 255) {
            for (int y = 0; y < pixels.height(); ++y) {
                auto* p = pixels.scanLine(y);
                // All four bytes are scaled, which keeps premultiplied pixels consistent; for
                // example constantAlpha 128 turns 255 into 128.
                for (int x = 0; x < pixels.width() * 4; ++x)
                    p[x] = uint8_t(p[x] * constantAlpha / 255);
            }
        }
    }
    QRectF src = sourceRect;
    // A source rectangle outside the image, or one of zero width or height, is replaced by the
    // whole image.
    if (!QRectF(pixels.rect()).contains(src.normalized()) || src.width() == 0 || src.height() == 0)
        src = pixels.rect();
    const TGPBitmap bitmap(pixels);
    UseGdi();
    // GDI stretches by repeating or dropping pixels unless told to halftone.
    const InterpolationMode interpolation = G.GetInterpolationMode();
    G.SetInterpolationMode(FDC.StretchMode == 4 ? InterpolationModeHighQualityBilinear
                                                : InterpolationModeNearestNeighbor);
    // The three points are the destination's upper-left, upper-right and lower-left corners. A
    // negative width or height therefore mirrors the image.
    const TGPPointF points[3] = {{float(dest.left()), float(dest.top())},
                                 {float(dest.left() + dest.width()), float(dest.top())},
                                 {float(dest.left()), float(dest.top() + dest.height())}};
    G.DrawImage(&bitmap, points, 3, float(src.x()), float(src.y()), float(src.width()), float(src.height()),
                UnitPixel);
    G.SetInterpolationMode(interpolation);
}

// ------------------------------------------------------------------ text

void TPlayer::TextOut(QPointF at, const QString& text, const std::vector<double>& dx, uint32_t options,
                      const QRectF* rect, bool pdy)
{
    constexpr uint32_t EtoOpaque = 2, EtoClipped = 4, EtoGlyphIndex = 0x10;
    const QTransform toDevice = LogicalToDevice();
    // With TextAlign bit 1 set, the text starts at the current position, and that position is
    // moved past the text further down.
    if (FDC.TextAlign & 1)
        at = FDC.Current;
    // If the reference point or the given rectangle is unreachable, nothing is drawn, not even the
    // opaque fill.
    if (!Reachable(toDevice, {{float(at.x()), float(at.y())}})
        || (rect && !Reachable(toDevice, RectOf(rect->left(), rect->top(), rect->right(), rect->bottom()))))
        return;
    if (rect && (options & EtoOpaque)) {
        UseGdi();
        const TGPSolidBrush back(Ink(FDC.BkColor));
        G.FillRectangle(&back, RectOf(rect->left(), rect->top(), rect->right(), rect->bottom()));
    }
    if (text.isEmpty())
        return;
    const bool updateCp = FDC.TextAlign & 1;

    // This is the font used when none is selected: Arial with the default fields.
    static const TGdiObject defaultFont = [] {
        TGdiObject f;
        f.Kind = TGdiObject::Font;
        f.Face = "Arial";
        return f;
    }();
    const TGdiObject& lf = FDC.Font ? *FDC.Font : defaultFont;
    int style = FontStyleRegular;
    if (lf.Weight >= 600)
        style |= FontStyleBold;
    if (lf.Italic)
        style |= FontStyleItalic;
    if (lf.Underline)
        style |= FontStyleUnderline;
    if (lf.StrikeOut)
        style |= FontStyleStrikeout;
    TGPFontFamily family(lf.Face.isEmpty() ? QStringLiteral("Arial") : lf.Face);
    if (!family.IsAvailable())
        family = TGPFontFamily(QStringLiteral("Arial"));
    const TGPFontDesignMetrics m = family.DesignMetrics(style & FontStyleBoldItalic);
    if (m.EmHeight == 0)
        return;
    const double cell = double(m.CellAscent) + m.CellDescent;
    // Text stands upright on the device whatever the mapping's signs.
    const double scaleX = std::hypot(toDevice.m11(), toDevice.m12());
    const double scaleY = std::hypot(toDevice.m21(), toDevice.m22());
    // A negative Height is taken directly as the em size. A positive Height is the cell height and
    // is converted; for example Height 20 with EmHeight 2048 and a cell of 2288 gives em ≈ 17.9.
    // Zero uses 12.
    double em = lf.Height < 0 ? -lf.Height : lf.Height > 0 ? lf.Height * m.EmHeight / cell : 12;
    em *= scaleY;
    // The negated test also rejects NaN.
    if (!(em > 0) || em > 1e5)
        return;
    const TGPFont font(&family, float(em), style, UnitWorld);

    double width = 0;
    std::vector<double> advance(size_t(text.size()), 0);
    if (!dx.empty()) {
        for (size_t i = 0; i < advance.size(); ++i) {
            // With pdy, dx holds x,y pairs, so character i takes its advance from entry 2i.
            // Missing entries give 0; for example dx {10, 0, 12, 3} gives advances 10 and 12, each
            // times scaleX.
            const size_t k = pdy ? 2 * i : i;
            advance[i] = k < dx.size() ? dx[k] * scaleX : 0;
            width += advance[i];
        }
    }
    const QPointF ref = toDevice.map(at);
    // The angle of the mapping's x axis minus the escapement, which is in tenths of a degree; for
    // example an escapement of 900 subtracts 90.
    const double rotation = std::atan2(toDevice.m12(), toDevice.m11()) * 180 / std::numbers::pi
                            - lf.Escapement / 10.0;
    QTransform textToDevice;
    textToDevice.rotate(rotation);
    // The text is rotated first and then moved to the device reference point, so the drawing
    // coordinates below are device units measured from that point along the baseline direction.
    textToDevice *= QTransform::fromTranslate(ref.x(), ref.y());
    UseClip(FDC.Clip);
    UseTransform(textToDevice);
    if (dx.empty() && !(options & EtoGlyphIndex)) {
        TGPRectF box;
        G.MeasureString(text, -1, &font, TGPPointF{0, 0}, TGPStringFormat::GenericTypographic(), &box);
        width = box.Width;
    }
    const uint32_t horizontal = FDC.TextAlign & 6, vertical = FDC.TextAlign & 24;
    // Alignment value 2 puts the text's end at the reference point and 6 centres it; for example
    // width 80 centred gives x0 = -40. For vertical alignment, 8 places the bottom and 24 the
    // baseline at the reference point.
    const double x0 = horizontal == 2 ? -width : horizontal == 6 ? -width / 2 : 0;
    const double ascent = em * m.CellAscent / m.EmHeight, height = em * cell / m.EmHeight;
    const double top = vertical == 8 ? -height : vertical == 24 ? -ascent : 0;
    if (updateCp) {
        // The new current position is the left end for right alignment, the reference point for
        // centring, and the right end otherwise. It is mapped back into logical units.
        const double end = horizontal == 2 ? -width : horizontal == 6 ? 0 : width;
        FDC.Current = toDevice.inverted().map(textToDevice.map(QPointF(end, 0)));
    }

    std::shared_ptr<const TGPRegion> clip = FDC.Clip;
    // The clipping rectangle is mapped to device space and intersected with the DC clip. The
    // transform is applied again after the new clip, repeating the clip-then-transform order used
    // above.
    if (rect && (options & EtoClipped)) {
        TGPGraphicsPath area;
        area.AddRectangle(RectOf(rect->left(), rect->top(), rect->right(), rect->bottom()));
        const TGPMatrix m2(float(toDevice.m11()), float(toDevice.m12()), float(toDevice.m21()),
                           float(toDevice.m22()), float(toDevice.dx()), float(toDevice.dy()));
        area.Transform(&m2);
        auto region = std::make_unique<TGPRegion>(&area);
        if (clip)
            region->Intersect(clip.get());
        clip = std::move(region);
        UseClip(clip);
        UseTransform(textToDevice);
    }
    // In opaque mode the whole text box, width by height, is filled with the background colour
    // first.
    if (FDC.BkMode == 2) {
        const TGPSolidBrush back(Ink(FDC.BkColor));
        G.FillRectangle(&back, TGPRectF{float(x0), float(top), float(width), float(height)});
    }
    const TGPSolidBrush ink(Ink(FDC.TextColor));
    if (options & EtoGlyphIndex) {
        // Glyph numbers of the font: their outlines are drawn directly.
        const QRawFont raw = family.RawFont(style & FontStyleBoldItalic, em);
        if (!raw.isValid())
            return;
        QList<quint32> glyphs;
        for (QChar c : text)
            glyphs.push_back(c.unicode());
        const QList<QPointF> natural = raw.advancesForGlyphIndexes(glyphs);
        TGPGraphicsPath outlines;
        double x = x0, y = top + ascent;
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            const QPainterPath glyph = raw.pathForGlyph(glyphs[i]).translated(x, y);
            for (const QPolygonF& poly : glyph.toSubpathPolygons()) {
                std::vector<TGPPointF> pts;
                for (const QPointF& p : poly)
                    pts.push_back(TGPPointF{float(p.x()), float(p.y())});
                // Subpaths with two points or fewer enclose no area and are skipped.
                if (pts.size() > 2)
                    outlines.AddPolygon(pts.data(), int(pts.size()));
            }
            x += dx.empty() ? natural.value(i).x() : advance[size_t(i)];
            if (pdy && size_t(2 * i + 1) < dx.size())
                y -= dx[size_t(2 * i + 1)] * scaleY;
        }
        outlines.SetFillMode(FillModeWinding);
        G.FillPath(&ink, &outlines);
    } else if (dx.empty()) {
        // Without dx, the whole string is drawn in one call from the aligned top-left corner.
        G.DrawString(text, -1, &font, TGPPointF{float(x0), float(top)}, TGPStringFormat::GenericTypographic(), &ink);
    } else {
        double x = x0, y = top;
        for (qsizetype i = 0; i < text.size(); ++i) {
            // Each character is drawn at its own position so that the dx advances are followed
            // exactly.
            G.DrawString(text.mid(i, 1), 1, &font, TGPPointF{float(x), float(y)}, TGPStringFormat::GenericTypographic(),
                         &ink);
            x += advance[size_t(i)];
            if (pdy && size_t(2 * i + 1) < dx.size())
                y -= dx[size_t(2 * i + 1)] * scaleY;
        }
    }
}

}  // namespace metafile
