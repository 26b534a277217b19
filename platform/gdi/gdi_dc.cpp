/*
 * Emulates part of a GDI-style drawing API on top of Qt. Fonts, brushes, pens and regions live in
 * one process-wide handle table: stock objects sit at their index plus one, and created objects
 * are numbered from StockLimit + 1 upwards. Failing calls store a code in a per-thread value that
 * GetLastError reads back; successful calls leave it as it was. TGdiDC keeps the selected handles,
 * the mapping mode, the window and viewport origins and extents, the clip region and the text
 * state. Its drawing methods map logical points to device pixels through LogicalToDevice, copy the
 * selected brush and pen out of the table, and paint between BeginPaint and EndPaint.
 */
#include "platform/gdi/gdi_dc.h"

#include "platform/gdi/gdi_fonts.h"
#include "platform/vcl/math_utils.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <unordered_map>

namespace {

// Half to even, as the class library rounds, into a coordinate.
int32_t Round32(double value)
{
    return static_cast<int32_t>(Round(value));
}

}  // namespace

namespace {

// One record serves every kind of object, and Type decides which fields count. Font matters for
// OBJ_FONT, Color and Style for brushes and pens (Style PS_NULL marks the null brush as well as
// the null pen), Width only for pens, and Region only for OBJ_REGION.
struct TGdiObject {
    int Type = 0;
    TGPLogFont Font;
    COLORREF Color = 0;
    int Style = PS_SOLID;
    int Width = 1;
    QRegion Region;
};

// Handles of stock objects are their index plus one; made objects follow.
constexpr HGDIOBJ StockLimit = 64;

// Each thread has its own copy, so an error set on one thread is never seen by GetLastError on
// another.
thread_local uint32_t LastError = 0;

// Owns every object under one mutex. Handles only count upwards and are never reused, so a deleted
// handle stays invalid instead of coming to name a newer object.
class THandleTable {
public:
    THandleTable()
    {
        // Each stock handle is index + 1, and Remove refuses to erase handles 1 .. StockLimit, so
        // stock indices must stay below StockLimit to keep their objects from being deleted or
        // clashing with created handles.
        AddStock(WHITE_BRUSH, OBJ_BRUSH, 0xFFFFFF, PS_SOLID);
        AddStock(BLACK_BRUSH, OBJ_BRUSH, 0, PS_SOLID);
        AddStock(NULL_BRUSH, OBJ_BRUSH, 0, PS_NULL);
        AddStock(WHITE_PEN, OBJ_PEN, 0xFFFFFF, PS_SOLID);
        AddStock(BLACK_PEN, OBJ_PEN, 0, PS_SOLID);
        AddStock(NULL_PEN, OBJ_PEN, 0, PS_NULL);
        TGPLogFont system;
        system.lfHeight = 16;
        system.lfWeight = 700;
        system.lfFaceName = QStringLiteral("Arial");
        AddStock(SYSTEM_FONT, OBJ_FONT, 0, PS_SOLID)->Font = system;
        TGPLogFont gui;
        gui.lfHeight = -11;
        gui.lfFaceName = QStringLiteral("Arial");
        AddStock(DEFAULT_GUI_FONT, OBJ_FONT, 0, PS_SOLID)->Font = gui;
    }

    // Takes ownership of the object; the first created handle is StockLimit + 1, which is 65.
    HGDIOBJ Add(std::unique_ptr<TGdiObject> object)
    {
        std::lock_guard lock(FMutex);
        const HGDIOBJ handle = FNext++;
        FObjects.emplace(handle, std::move(object));
        return handle;
    }

    // Stock handles report success as long as they exist but are never erased, so DeleteObject on
    // a stock object returns true and the object stays usable.
    bool Remove(HGDIOBJ handle)
    {
        std::lock_guard lock(FMutex);
        if (handle > 0 && handle <= StockLimit)
            return FObjects.count(handle) != 0;
        return FObjects.erase(handle) != 0;
    }

    // A copy, so that no lock is held while it is used.
    std::optional<TGdiObject> Get(HGDIOBJ handle) const
    {
        std::lock_guard lock(FMutex);
        const auto it = FObjects.find(handle);
        if (it == FObjects.end())
            return std::nullopt;
        return *it->second;
    }

    // Changes only objects that already exist and are regions; an unknown handle or another type
    // returns false and changes nothing.
    bool SetRegion(HGDIOBJ handle, const QRegion& region)
    {
        std::lock_guard lock(FMutex);
        const auto it = FObjects.find(handle);
        if (it == FObjects.end() || it->second->Type != OBJ_REGION)
            return false;
        it->second->Region = region;
        return true;
    }

private:
    // Returns the raw pointer so that the constructor can fill in Font after insertion. The object
    // lives on the heap, so a rehash of the map moves the unique_ptr but not the object, and the
    // pointer stays valid. It takes no lock because only the constructor calls it.
    TGdiObject* AddStock(int index, int type, COLORREF color, int style)
    {
        auto object = std::make_unique<TGdiObject>();
        object->Type = type;
        object->Color = color;
        object->Style = style;
        TGdiObject* raw = object.get();
        FObjects.emplace(HGDIOBJ(index + 1), std::move(object));
        return raw;
    }

    mutable std::mutex FMutex;
    std::unordered_map<HGDIOBJ, std::unique_ptr<TGdiObject>> FObjects;
    // Starts just past the stock range, so created handles never fall where Remove protects stock
    // objects.
    HGDIOBJ FNext = StockLimit + 1;
};

// A function-local static is built on first use, and C++ makes that initialisation thread-safe, so
// the stock objects exist before any lookup.
THandleTable& Handles()
{
    static THandleTable table;
    return table;
}

// Returns 0, which callers treat as the failed handle; bool callers write Fail(...) != 0 to turn
// it into false.
HGDIOBJ Fail(uint32_t error)
{
    LastError = error;
    return 0;
}

int RegionKind(const QRegion& region)
{
    if (region.isEmpty())
        return NULLREGION;
    return region.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

// COLORREF holds red in the low byte, then green, then blue, and the top byte is ignored. For
// example, 0x0000FF becomes QColor(255, 0, 0).
QColor ToQColor(COLORREF color)
{
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

}  // namespace

uint32_t GetLastError()
{
    return LastError;
}

// Index -1 would map to handle 0, so negative indices are rejected before the lookup.
HGDIOBJ GetStockObject(int index)
{
    const HGDIOBJ handle = HGDIOBJ(index + 1);
    if (index < 0 || !Handles().Get(handle))
        return Fail(ERROR_INVALID_PARAMETER);
    return handle;
}

HFONT CreateFontIndirect(const TGPLogFont& logFont)
{
    auto object = std::make_unique<TGdiObject>();
    object->Type = OBJ_FONT;
    object->Font = logFont;
    return Handles().Add(std::move(object));
}

HBRUSH CreateSolidBrush(COLORREF color)
{
    auto object = std::make_unique<TGdiObject>();
    object->Type = OBJ_BRUSH;
    object->Color = color & 0xFFFFFF;
    return Handles().Add(std::move(object));
}

// Only solid and null pens are accepted. A width below 1 is raised to 1, so width 0 draws one
// pixel wide.
HPEN CreatePen(int style, int width, COLORREF color)
{
    if (style != PS_SOLID && style != PS_NULL)
        return Fail(ERROR_INVALID_PARAMETER);
    auto object = std::make_unique<TGdiObject>();
    object->Type = OBJ_PEN;
    object->Style = style;
    object->Width = std::max(1, width);
    object->Color = color & 0xFFFFFF;
    return Handles().Add(std::move(object));
}

HRGN CreateRegionHandle(const QRegion& area)
{
    auto object = std::make_unique<TGdiObject>();
    object->Type = OBJ_REGION;
    object->Region = area;
    return Handles().Add(std::move(object));
}

// On failure area is left as it was.
bool LookupRegion(HRGN region, QRegion& area)
{
    const auto found = Handles().Get(region);
    if (!found || found->Type != OBJ_REGION)
        return false;
    area = found->Region;
    return true;
}

bool StoreRegion(HRGN region, const QRegion& area)
{
    return Handles().SetRegion(region, area);
}

// Right and bottom are exclusive, and reversed corners are swapped. For example, (10, 5, 2, 8)
// gives QRect from (2, 5) to (9, 7): 8 by 3 pixels. Zero width or height gives an empty region
// instead of a degenerate rectangle.
HRGN CreateRectRgn(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    if (left == right || top == bottom)
        return CreateRegionHandle(QRegion());
    return CreateRegionHandle(QRegion(QRect(QPoint(std::min(left, right), std::min(top, bottom)),
                                            QPoint(std::max(left, right) - 1, std::max(top, bottom) - 1))));
}

HRGN CreateRectRgnIndirect(const TRect& rect)
{
    return CreateRectRgn(rect.Left, rect.Top, rect.Right, rect.Bottom);
}

// The table holds no record of selections. A DC that still has a deleted handle selected finds no
// object for it, and PaintShape then skips the fill or stroke.
bool DeleteObject(HGDIOBJ object)
{
    if (!Handles().Remove(object)) {
        LastError = ERROR_INVALID_HANDLE;
        return false;
    }
    return true;
}

// Unknown handles give 0, which names no object type.
int GetObjectType(HGDIOBJ object)
{
    const auto found = Handles().Get(object);
    return found ? found->Type : 0;
}

bool GetObject(HFONT font, TGPLogFont& logFont)
{
    const auto found = Handles().Get(font);
    if (!found || found->Type != OBJ_FONT)
        return false;
    logFont = found->Font;
    return true;
}

// The pen width goes into the x member of lopnWidth; y is always 0.
bool GetObject(HPEN pen, LOGPEN& logPen)
{
    const auto found = Handles().Get(pen);
    if (!found || found->Type != OBJ_PEN)
        return false;
    logPen.lopnStyle = found->Style;
    logPen.lopnWidth = {found->Width, 0};
    logPen.lopnColor = found->Color;
    return true;
}

// Both sources are copied out before dest is written, so dest may be the same handle as src1 or
// src2. src2 is not checked for RGN_COPY. dest must already be a region handle. An unknown mode is
// reported only after the handles pass, with ERROR_INVALID_PARAMETER.
int CombineRgn(HRGN dest, HRGN src1, HRGN src2, int mode)
{
    const auto a = Handles().Get(src1);
    const auto b = Handles().Get(src2);
    if (!a || a->Type != OBJ_REGION || (mode != RGN_COPY && (!b || b->Type != OBJ_REGION))) {
        LastError = ERROR_INVALID_HANDLE;
        return RGN_ERROR;
    }
    QRegion result;
    switch (mode) {
    case RGN_AND:
        result = a->Region.intersected(b->Region);
        break;
    case RGN_OR:
        result = a->Region.united(b->Region);
        break;
    case RGN_XOR:
        result = a->Region.xored(b->Region);
        break;
    case RGN_DIFF:
        result = a->Region.subtracted(b->Region);
        break;
    case RGN_COPY:
        result = a->Region;
        break;
    default:
        LastError = ERROR_INVALID_PARAMETER;
        return RGN_ERROR;
    }
    if (!Handles().SetRegion(dest, result)) {
        LastError = ERROR_INVALID_HANDLE;
        return RGN_ERROR;
    }
    return RegionKind(result);
}

// QRect right and bottom are inclusive, hence the +1 to return exclusive edges: CreateRectRgn(2,
// 5, 10, 8) reads back as (2, 5, 10, 8). An empty region gives an all-zero rectangle. An invalid
// handle returns RGN_ERROR without setting LastError.
int GetRgnBox(HRGN region, TRect& rect)
{
    const auto found = Handles().Get(region);
    if (!found || found->Type != OBJ_REGION)
        return RGN_ERROR;
    const QRect box = found->Region.boundingRect();
    rect = found->Region.isEmpty() ? TRect() : TRect{box.left(), box.top(), box.right() + 1, box.bottom() + 1};
    return RegionKind(found->Region);
}

// An invalid handle and an empty region both give an empty QRegion, so the result cannot tell them
// apart.
QRegion RegionArea(HRGN region)
{
    const auto found = Handles().Get(region);
    return found && found->Type == OBJ_REGION ? found->Region : QRegion();
}

// --- TGdiDC

TGdiDC::TGdiDC(QPainter* painter)
    : FPainter(painter), FFont(GetStockObject(SYSTEM_FONT)), FBrush(GetStockObject(WHITE_BRUSH)),
      FPen(GetStockObject(BLACK_PEN))
{
    // The painter's transform at construction becomes FDevice. BeginPaint resets the painter to it
    // each time, so any transform set on the painter later is ignored while drawing.
    if (FPainter)
        FDevice = FPainter->transform();
}

// Delegates with no painter, so FDevice is not taken from any painter. It then opens its own
// QPainter on the image, which the DC owns and ends when it is destroyed.
TGdiDC::TGdiDC(QImage* image) : TGdiDC(static_cast<QPainter*>(nullptr))
{
    FOwnPainter = std::make_unique<QPainter>(image);
    FPainter = FOwnPainter.get();
}

TGdiDC::~TGdiDC() = default;

// Fonts, brushes and pens go to their slot and the previous handle comes back. A region is instead
// copied into the clip, and the result is its region kind cast to a handle. Because it is a copy,
// later changes to the region handle do not reach the clip.
HGDIOBJ TGdiDC::SelectObject(HGDIOBJ object)
{
    const auto found = Handles().Get(object);
    if (!found)
        return Fail(ERROR_INVALID_HANDLE);
    HGDIOBJ* slot = nullptr;
    switch (found->Type) {
    case OBJ_FONT:
        slot = &FFont;
        break;
    case OBJ_BRUSH:
        slot = &FBrush;
        break;
    case OBJ_PEN:
        slot = &FPen;
        break;
    case OBJ_REGION:
        FClip = found->Region;
        return HGDIOBJ(RegionKind(found->Region));
    default:
        return Fail(ERROR_INVALID_HANDLE);
    }
    const HGDIOBJ previous = *slot;
    *slot = object;
    return previous;
}

// Regions are not tracked as a current object, so OBJ_REGION gives 0.
HGDIOBJ TGdiDC::GetCurrentObject(int type) const
{
    switch (type) {
    case OBJ_FONT:
        return FFont;
    case OBJ_BRUSH:
        return FBrush;
    case OBJ_PEN:
        return FPen;
    default:
        return 0;
    }
}

// MM_TEXT resets both extents to 1:1, and MM_ANISOTROPIC keeps the current extents. Origins are
// never reset. Example for MM_LOMETRIC at 96 dpi: 254 logical units map to 96 pixels, so one unit
// is about 0.378 pixel, and y is negated so it grows upwards. Without a painter device, 96 dpi is
// assumed. An invalid mode returns 0 and keeps the old mode.
int TGdiDC::SetMapMode(int mode)
{
    const int previous = FMapMode;
    // The metric modes: a logical unit is 1/254 or 1/2540 inch, y upwards.
    const double dpiX = FPainter && FPainter->device() ? FPainter->device()->logicalDpiX() : 96;
    const double dpiY = FPainter && FPainter->device() ? FPainter->device()->logicalDpiY() : 96;
    switch (mode) {
    case MM_TEXT:
        FWindowExt = {1, 1};
        FViewportExt = {1, 1};
        break;
    case MM_LOMETRIC:
    case MM_HIMETRIC: {
        const int32_t per = mode == MM_LOMETRIC ? 254 : 2540;
        FWindowExt = {per, per};
        FViewportExt = {int32_t(dpiX), -int32_t(dpiY)};
        break;
    }
    case MM_ANISOTROPIC:
        break;
    default:
        LastError = ERROR_INVALID_PARAMETER;
        return 0;
    }
    FMapMode = mode;
    return previous;
}

bool TGdiDC::SetWindowOrgEx(int32_t x, int32_t y, TPoint* old)
{
    if (old)
        *old = FWindowOrg;
    FWindowOrg = {x, y};
    return true;
}

bool TGdiDC::SetViewportOrgEx(int32_t x, int32_t y, TPoint* old)
{
    if (old)
        *old = FViewportOrg;
    FViewportOrg = {x, y};
    return true;
}

// Outside MM_ANISOTROPIC the new extent is ignored but true is still returned. Zero is refused,
// which keeps LogicalToDevice from dividing by zero.
bool TGdiDC::SetWindowExtEx(int32_t x, int32_t y, TSize* old)
{
    if (old)
        *old = FWindowExt;
    if (FMapMode != MM_ANISOTROPIC)
        return true;
    if (x == 0 || y == 0) {
        LastError = ERROR_INVALID_PARAMETER;
        return false;
    }
    FWindowExt = {x, y};
    return true;
}

// Follows the same rules as SetWindowExtEx: ignored outside MM_ANISOTROPIC and zero refused.
bool TGdiDC::SetViewportExtEx(int32_t x, int32_t y, TSize* old)
{
    if (old)
        *old = FViewportExt;
    if (FMapMode != MM_ANISOTROPIC)
        return true;
    if (x == 0 || y == 0) {
        LastError = ERROR_INVALID_PARAMETER;
        return false;
    }
    FViewportExt = {x, y};
    return true;
}

bool TGdiDC::GetWindowExtEx(TSize& size) const
{
    size = FWindowExt;
    return true;
}

bool TGdiDC::GetViewportExtEx(TSize& size) const
{
    size = FViewportExt;
    return true;
}

// device = viewportOrg + (logical - windowOrg) * viewportExt / windowExt on each axis. For
// example, with window origin (100, 0), viewport origin (10, 10) and 1:1 extents, the logical
// point (100, 0) maps to (10, 10).
QTransform TGdiDC::LogicalToDevice() const
{
    const double sx = double(FViewportExt.cx) / FWindowExt.cx;
    const double sy = double(FViewportExt.cy) / FWindowExt.cy;
    return QTransform(sx, 0, 0, sy, FViewportOrg.X - FWindowOrg.X * sx, FViewportOrg.Y - FWindowOrg.Y * sy);
}

// Rounds half to even, so 2.5 becomes 2 and 3.5 becomes 4.
QPoint TGdiDC::ToDevice(int32_t x, int32_t y) const
{
    const QPointF p = LogicalToDevice().map(QPointF(x, y));
    return QPoint(Round32(p.x()), Round32(p.y()));
}

bool TGdiDC::LPtoDP(TPoint* points, int count) const
{
    for (int i = 0; i < count; ++i) {
        const QPoint p = ToDevice(points[i].X, points[i].Y);
        points[i] = {p.x(), p.y()};
    }
    return true;
}

// Uses the inverse transform, then rounds. In scaled modes, LPtoDP followed by DPtoLP may not
// return the original point.
bool TGdiDC::DPtoLP(TPoint* points, int count) const
{
    const QTransform back = LogicalToDevice().inverted();
    for (int i = 0; i < count; ++i) {
        const QPointF p = back.map(QPointF(points[i].X, points[i].Y));
        points[i] = {Round32(p.x()), Round32(p.y())};
    }
    return true;
}

// Both corners are mapped first and then ordered, because y-up modes flip top and bottom. The far
// edges stay exclusive. Example: MM_LOMETRIC at 96 dpi, (0, 0, 254, -254) maps to a 96 by 96 box
// at (0, 0).
QRect TGdiDC::DeviceBox(int32_t left, int32_t top, int32_t right, int32_t bottom) const
{
    const QPoint a = ToDevice(left, top);
    const QPoint b = ToDevice(right, bottom);
    const int l = std::min(a.x(), b.x());
    const int t = std::min(a.y(), b.y());
    return QRect(l, t, std::max(a.x(), b.x()) - l, std::max(a.y(), b.y()) - t);
}

// Returns 0 when there is no clip and 1 when the clip was copied. It returns -1 when region is not
// an existing region handle, because the copy goes into that existing handle.
int TGdiDC::GetClipRgn(HRGN region) const
{
    if (!FClip)
        return 0;
    if (!Handles().SetRegion(region, *FClip)) {
        LastError = ERROR_INVALID_HANDLE;
        return -1;
    }
    return 1;
}

// Handle 0 removes the clip, which means the whole device again.
int TGdiDC::SelectClipRgn(HRGN region)
{
    if (region == 0) {
        FClip.reset();
        return SIMPLEREGION;
    }
    return ExtSelectClipRgn(region, RGN_COPY);
}

// RGN_COPY replaces the clip with a copy of the region. For the other modes, a missing clip counts
// as the whole paint device, so RGN_OR leaves it missing. The rest start from the device
// rectangle, for example 100 by 100 minus the region for RGN_DIFF. Without a device they start
// from the region itself.
int TGdiDC::ExtSelectClipRgn(HRGN region, int mode)
{
    const auto found = Handles().Get(region);
    if (!found || found->Type != OBJ_REGION) {
        LastError = ERROR_INVALID_HANDLE;
        return RGN_ERROR;
    }
    const QRegion& r = found->Region;
    if (mode == RGN_COPY) {
        FClip = r;
        return RegionKind(r);
    }
    if (!FClip) {
        // No clip region stands for the whole device.
        if (mode == RGN_OR)
            return SIMPLEREGION;
        const QPaintDevice* device = FPainter ? FPainter->device() : nullptr;
        FClip = device ? QRegion(0, 0, device->width(), device->height()) : r;
    }
    switch (mode) {
    case RGN_AND:
        FClip = FClip->intersected(r);
        break;
    case RGN_OR:
        FClip = FClip->united(r);
        break;
    case RGN_XOR:
        FClip = FClip->xored(r);
        break;
    case RGN_DIFF:
        FClip = FClip->subtracted(r);
        break;
    default:
        LastError = ERROR_INVALID_PARAMETER;
        return RGN_ERROR;
    }
    return RegionKind(*FClip);
}

COLORREF TGdiDC::SetTextColor(COLORREF color)
{
    const COLORREF previous = FTextColor;
    FTextColor = color & 0xFFFFFF;
    return previous;
}

COLORREF TGdiDC::SetBkColor(COLORREF color)
{
    const COLORREF previous = FBkColor;
    FBkColor = color & 0xFFFFFF;
    return previous;
}

// Only TRANSPARENT and OPAQUE are accepted; any other mode returns 0 and leaves the mode
// unchanged.
int TGdiDC::SetBkMode(int mode)
{
    if (mode != TRANSPARENT && mode != OPAQUE) {
        LastError = ERROR_INVALID_PARAMETER;
        return 0;
    }
    const int previous = FBkMode;
    FBkMode = mode;
    return previous;
}

// Any flags are stored; TextOut reads only the centre, right, baseline and bottom bits.
uint32_t TGdiDC::SetTextAlign(uint32_t align)
{
    const uint32_t previous = FTextAlign;
    FTextAlign = align;
    return previous;
}

// Callers must check FPainter first and always pair this with EndPaint. The transform is set to
// FDevice because every drawing coordinate has already been mapped by ToDevice. Antialiasing is
// off so that fills cover whole pixels. The clip is intersected with any clip the painter already
// has.
void TGdiDC::BeginPaint()
{
    FPainter->save();
    FPainter->setTransform(FDevice);
    FPainter->setRenderHint(QPainter::Antialiasing, false);
    if (FClip)
        FPainter->setClipRegion(*FClip, Qt::IntersectClip);
}

void TGdiDC::EndPaint()
{
    FPainter->restore();
}

// An inactive or missing painter fails with ERROR_INVALID_HANDLE and returns false. The brush and
// pen are copied out before painting, so the table's lock is not held while drawing. A null or
// unknown brush skips the fill, and the outline is stroked only when outline is true.
bool TGdiDC::PaintShape(const QPainterPath& area, bool outline)
{
    if (!FPainter || !FPainter->isActive())
        return Fail(ERROR_INVALID_HANDLE) != 0;
    const auto brush = Handles().Get(FBrush);
    const auto pen = Handles().Get(FPen);
    BeginPaint();
    FPainter->setPen(Qt::NoPen);
    if (brush && brush->Style != PS_NULL)
        FPainter->fillPath(area, ToQColor(brush->Color));
    if (outline && pen && pen->Style != PS_NULL) {
        QPen qpen(ToQColor(pen->Color));
        qpen.setWidth(pen->Width);
        FPainter->strokePath(area, qpen);
    }
    EndPaint();
    return true;
}

namespace {

// GDI's figures without a pen lose their right and bottom pixel; with a
// pen the outline runs along the inside of the box.
QRectF FigureBox(const QRect& box, bool nullPen)
{
    // Example: the device box (8, 8, 2, 2) with the null pen becomes QRectF(8, 8, 1, 1), so pixels
    // 8 and 9 are filled.
    return nullPen ? QRectF(box.x(), box.y(), box.width() - 1, box.height() - 1) : QRectF(box);
}

// An unknown pen handle counts as the null pen.
bool IsNullPen(HGDIOBJ pen)
{
    const auto found = Handles().Get(pen);
    return !found || found->Style == PS_NULL;
}

}  // namespace

bool TGdiDC::Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    QPainterPath area;
    // A rectangle's outline is stroked on its pixel grid: the right and
    // bottom pixels of a pen's outline lie one inside the box, as with
    // the null pen (a one-pixel pen on (8, 8, 10, 10) sets 8 and 9).
    area.addRect(FigureBox(DeviceBox(left, top, right, bottom), true));
    return PaintShape(area, true);
}

bool TGdiDC::Ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    QPainterPath area;
    area.addEllipse(FigureBox(DeviceBox(left, top, right, bottom), IsNullPen(FPen)));
    return PaintShape(area, true);
}

// width and height are corner diameters in logical units. They are scaled by the transform's axis
// factors, made positive because y-up modes have a negative m22, and halved into radii. Example:
// MM_LOMETRIC at 96 dpi, width 254 becomes 96 pixels, giving radius 48.
bool TGdiDC::RoundRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t width, int32_t height)
{
    const QTransform map = LogicalToDevice();
    QPainterPath area;
    area.addRoundedRect(FigureBox(DeviceBox(left, top, right, bottom), IsNullPen(FPen)),
                        std::abs(width * map.m11()) / 2, std::abs(height * map.m22()) / 2);
    return PaintShape(area, true);
}

// Points are rounded to device pixels one by one. The fill uses the odd-even rule, so overlapping
// loops leave holes.
bool TGdiDC::Polygon(const TPoint* points, int count)
{
    if (count < 2)
        return Fail(ERROR_INVALID_PARAMETER) != 0;
    QPolygonF polygon;
    for (int i = 0; i < count; ++i)
        polygon << QPointF(ToDevice(points[i].X, points[i].Y));
    QPainterPath area;
    area.setFillRule(Qt::OddEvenFill);
    area.addPolygon(polygon);
    area.closeSubpath();
    return PaintShape(area, true);
}

// A null or unknown pen, or fewer than two points, returns true without drawing. With a one-pixel
// pen, each segment takes max(|dx|, |dy|) steps. Example: (0, 0) to (3, 1) sets (0, 0), (1, 0) and
// (2, 1), and leaves (3, 1) to the next segment. A zero-length segment sets nothing. Wider pens
// stroke through Qt.
bool TGdiDC::StrokeDevice(const QPolygonF& points)
{
    if (!FPainter || !FPainter->isActive())
        return Fail(ERROR_INVALID_HANDLE) != 0;
    const auto pen = Handles().Get(FPen);
    if (!pen || pen->Style == PS_NULL || points.size() < 2)
        return true;
    BeginPaint();
    const QColor color = ToQColor(pen->Color);
    if (pen->Width <= 1) {
        // Walks each segment pixel by pixel and leaves out its end, which
        // the next segment starts on.
        for (qsizetype i = 0; i + 1 < points.size(); ++i) {
            const int x0 = Round32(points[i].x());
            const int y0 = Round32(points[i].y());
            const int dx = Round32(points[i + 1].x()) - x0;
            const int dy = Round32(points[i + 1].y()) - y0;
            const int steps = std::max(std::abs(dx), std::abs(dy));
            for (int k = 0; k < steps; ++k)
                FPainter->fillRect(QRect(x0 + Round32(double(dx) * k / steps), y0 + Round32(double(dy) * k / steps), 1, 1),
                                   color);
        }
    } else {
        QPainterPath line;
        line.addPolygon(points);
        QPen qpen(color);
        qpen.setWidth(pen->Width);
        FPainter->strokePath(line, qpen);
    }
    EndPaint();
    return true;
}

bool TGdiDC::MoveToEx(int32_t x, int32_t y, TPoint* old)
{
    if (old)
        *old = FCurrentPos;
    FCurrentPos = {x, y};
    return true;
}

// The current position moves even when drawing fails.
bool TGdiDC::LineTo(int32_t x, int32_t y)
{
    QPolygonF line;
    line << QPointF(ToDevice(FCurrentPos.X, FCurrentPos.Y)) << QPointF(ToDevice(x, y));
    FCurrentPos = {x, y};
    return StrokeDevice(line);
}

// Neither reads nor changes the current position.
bool TGdiDC::Polyline(const TPoint* points, int count)
{
    if (count < 2)
        return Fail(ERROR_INVALID_PARAMETER) != 0;
    QPolygonF line;
    for (int i = 0; i < count; ++i)
        line << QPointF(ToDevice(points[i].X, points[i].Y));
    return StrokeDevice(line);
}

// Starts at the current position and takes each triple as two control points and an end point. The
// step count is the control polygon's length in device pixels, clamped to 1 .. 1024; a 30-pixel
// polygon gives 30 segments. The current position ends on the last end point.
bool TGdiDC::PolyBezierTo(const TPoint* points, int count)
{
    if (count < 3 || count % 3 != 0)
        return Fail(ERROR_INVALID_PARAMETER) != 0;
    // The curves are flattened in logical units, as GDI flattens them.
    const QTransform map = LogicalToDevice();
    QPolygonF line;
    QPointF p0(FCurrentPos.X, FCurrentPos.Y);
    line << QPointF(ToDevice(FCurrentPos.X, FCurrentPos.Y));
    for (int i = 0; i < count; i += 3) {
        const QPointF p1(points[i].X, points[i].Y);
        const QPointF p2(points[i + 1].X, points[i + 1].Y);
        const QPointF p3(points[i + 2].X, points[i + 2].Y);
        const double length = QLineF(map.map(p0), map.map(p1)).length() + QLineF(map.map(p1), map.map(p2)).length() +
                              QLineF(map.map(p2), map.map(p3)).length();
        const int steps = std::clamp(int(std::ceil(length)), 1, 1024);
        for (int k = 1; k <= steps; ++k) {
            const double t = double(k) / steps;
            const double u = 1 - t;
            const QPointF p = u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
            const QPointF d = map.map(p);
            line << QPointF(Round32(d.x()), Round32(d.y()));
        }
        p0 = p3;
    }
    FCurrentPos = points[count - 1];
    return StrokeDevice(line);
}

// Angles are measured counterclockwise from +x with y negated, because device y grows downwards.
// If the end angle is not past the start, a full turn is added, so equal start and end radials
// draw the whole ellipse. Example: box (0, 0, 11, 11) gives radius 5 and centre (5, 5). A start at
// (10, 5) and an end at (5, 0) span a quarter turn in ceil(15.7) = 16 steps.
QPolygonF TGdiDC::ArcPoints(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t xStart, int32_t yStart,
                            int32_t xEnd, int32_t yEnd, QPointF& centre) const
{
    // The ellipse of a box drawn with a pen keeps inside the box: its right
    // and bottom edges are left out.
    const QRect box = DeviceBox(left, top, right, bottom);
    const double rx = (box.width() - 1) / 2.0;
    const double ry = (box.height() - 1) / 2.0;
    centre = QPointF(box.x() + rx, box.y() + ry);
    const QPoint s = ToDevice(xStart, yStart);
    const QPoint e = ToDevice(xEnd, yEnd);
    const double a0 = std::atan2(centre.y() - s.y(), s.x() - centre.x());
    double a1 = std::atan2(centre.y() - e.y(), e.x() - centre.x());
    if (a1 <= a0)
        a1 += 2 * M_PI;
    const int steps = std::clamp(int(std::ceil((a1 - a0) * std::max({rx, ry, 1.0}) * 2)), 1, 65536);
    QPolygonF points;
    for (int k = 0; k <= steps; ++k) {
        const double a = a0 + (a1 - a0) * k / steps;
        points << QPointF(Round32(centre.x() + rx * std::cos(a)), Round32(centre.y() - ry * std::sin(a)));
    }
    return points;
}

bool TGdiDC::Arc(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t xStart, int32_t yStart,
                 int32_t xEnd, int32_t yEnd)
{
    QPointF centre;
    QPolygonF points = ArcPoints(left, top, right, bottom, xStart, yStart, xEnd, yEnd, centre);
    // The arc's own end pixel belongs to it.
    points << points.last() + QPointF(1, 0);
    return StrokeDevice(points);
}

// The wedge from the centre along the arc and back is filled without an outline. Its outline is
// then stroked on top, with the first arc point appended so that the radius from the centre is
// stroked again after the closing one. If the fill fails, nothing is stroked.
bool TGdiDC::Pie(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t xStart, int32_t yStart,
                 int32_t xEnd, int32_t yEnd)
{
    QPointF centre;
    const QPolygonF arc = ArcPoints(left, top, right, bottom, xStart, yStart, xEnd, yEnd, centre);
    const QPointF middle(Round32(centre.x()), Round32(centre.y()));
    QPolygonF outline;
    outline << middle << arc << middle;
    QPainterPath area;
    area.addPolygon(outline);
    area.closeSubpath();
    if (!PaintShape(area, false))
        return false;
    outline << outline[1];
    return StrokeDevice(outline);
}

// Only PATCOPY is supported. It fills with the selected brush and ignores the pen. Negative widths
// or heights work because DeviceBox orders the corners.
bool TGdiDC::PatBlt(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t rop)
{
    if (rop != PATCOPY)
        return Fail(ERROR_NOT_SUPPORTED) != 0;
    QPainterPath area;
    area.addRect(DeviceBox(x, y, x + width, y + height));
    return PaintShape(area, false);
}

// The brush is selected only for this call and the previous one put back. An unknown handle makes
// SelectObject return 0, so nothing is drawn and 0 is returned.
int TGdiDC::FillRect(const TRect& rect, HBRUSH brush)
{
    const HGDIOBJ previous = SelectObject(brush);
    if (previous == 0)
        return 0;
    QPainterPath area;
    area.addRect(DeviceBox(rect.Left, rect.Top, rect.Right, rect.Bottom));
    const bool done = PaintShape(area, false);
    SelectObject(previous);
    return done ? 1 : 0;
}

// The pixel size is TGdiFont's em height times the absolute viewport-to-window y ratio, at least
// 1. The weight is cut to a multiple of 10 and clamped to 100 .. 900, so 455 becomes 450 and 0
// becomes 100. Escapement is counted in tenths of a degree counterclockwise; it is negated for
// QPainter::rotate, so 900 becomes rotate(-90).
bool TGdiDC::TextOut(int32_t x, int32_t y, const QString& text)
{
    TGPLogFont logFont;
    if (!FPainter || !FPainter->isActive() || !GetObject(FFont, logFont))
        return Fail(ERROR_INVALID_HANDLE) != 0;
    // The font's height counts in logical units of the vertical axis.
    const TGdiFont gdiFont(logFont);
    const double scale = std::abs(double(FViewportExt.cy) / FWindowExt.cy);
    QFont font(gdiFont.FaceName());
    font.setPixelSize(std::max(1, Round32(gdiFont.EmHeight() * scale)));
    font.setWeight(QFont::Weight(std::clamp(logFont.lfWeight / 10 * 10, 100, 900)));
    font.setItalic(logFont.lfItalic != 0);
    font.setUnderline(logFont.lfUnderline != 0);
    font.setStrikeOut(logFont.lfStrikeOut != 0);
    const QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(text);

    QPointF origin(0, 0);
    // The full-mask test comes first because the centre flag's bits include the right flag's bits;
    // the baseline and bottom flags overlap the same way.
    if ((FTextAlign & TA_CENTER) == TA_CENTER)
        origin.rx() = -width / 2;
    else if (FTextAlign & TA_RIGHT)
        origin.rx() = -width;
    // drawText places the baseline at origin.y. Top alignment moves it down by the ascent, and
    // bottom alignment moves it up by the descent.
    if ((FTextAlign & TA_BASELINE) == TA_BASELINE)
        origin.ry() = 0;
    else if (FTextAlign & TA_BOTTOM)
        origin.ry() = -metrics.descent();
    else
        origin.ry() = metrics.ascent();

    BeginPaint();
    FPainter->translate(QPointF(ToDevice(x, y)));
    FPainter->rotate(-logFont.lfEscapement / 10.0);
    // The opaque background spans the text advance and the font's full height, measured from the
    // top of the ascent.
    if (FBkMode == OPAQUE)
        FPainter->fillRect(QRectF(origin.x(), origin.y() - metrics.ascent(), width, metrics.height()),
                           ToQColor(FBkColor));
    FPainter->setFont(font);
    FPainter->setPen(ToQColor(FTextColor));
    FPainter->drawText(origin, text);
    EndPaint();
    return true;
}

// This works only when the painter draws on a QImage and FDevice is at most a translation. rect is
// given in the same coordinates as drawing and is shifted by FDevice's offset into image pixels.
// Pixels come back as RGB32. An empty rect counts as success even though the copy is null.
bool TGdiDC::GetPixels(const QRect& rect, QImage& pixels) const
{
    const auto* image = FPainter ? dynamic_cast<const QImage*>(FPainter->device()) : nullptr;
    if (!image || FDevice.type() > QTransform::TxTranslate) {
        LastError = ERROR_NOT_SUPPORTED;
        return false;
    }
    const QRect source = rect.translated(QPoint(Round32(FDevice.dx()), Round32(FDevice.dy())));
    pixels = image->copy(source).convertToFormat(QImage::Format_RGB32);
    return !pixels.isNull() || rect.isEmpty();
}

// Source composition replaces the pixels, alpha included, instead of blending over them. topLeft
// is taken in the same coordinates as drawing, and the clip still applies.
bool TGdiDC::PutPixels(const QPoint& topLeft, const QImage& image)
{
    if (!FPainter || !FPainter->isActive())
        return Fail(ERROR_INVALID_HANDLE) != 0;
    BeginPaint();
    FPainter->setCompositionMode(QPainter::CompositionMode_Source);
    FPainter->drawImage(topLeft, image);
    EndPaint();
    return true;
}
