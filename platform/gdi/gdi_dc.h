#pragma once

// A GDI device context over a QPainter, as far as the program's GDI code
// needs one: GDI objects by handle (fonts with escapement and orientation,
// solid brushes and pens, rectangle regions), SelectObject handing back the
// object it replaces, the mapping modes with window and viewport extents
// (mirrored axes included), the clip region, the aliased shapes GDI paints,
// pattern copies, text output along the selected font's escapement and the
// copying of pixels to and from a bitmap.
//
// Device units are the painter's coordinates when the context is made.
// Handles live in one program-wide table until DeleteObject; stock objects
// are never deleted. Failing calls record their error for GetLastError.

#include "platform/gdiplus/gp_font.h"
#include "platform/vcl/colors.h"
#include "platform/vcl/geometry_types.h"

#include <QImage>
#include <QPoint>
#include <QPolygonF>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QTransform>

#include <cstdint>
#include <memory>
#include <optional>

class QPainter;
class QPainterPath;

// A GDI colour: 0x00BBGGRR, never a system colour.
using COLORREF = uint32_t;

using HGDIOBJ = uint32_t;
using HFONT = HGDIOBJ;
using HBRUSH = HGDIOBJ;
using HPEN = HGDIOBJ;
using HRGN = HGDIOBJ;

enum : int {
    WHITE_BRUSH = 0,
    BLACK_BRUSH = 4,
    NULL_BRUSH = 5,
    WHITE_PEN = 6,
    BLACK_PEN = 7,
    NULL_PEN = 8,
    SYSTEM_FONT = 13,
    DEFAULT_GUI_FONT = 17
};
enum : int { OBJ_PEN = 1, OBJ_BRUSH = 2, OBJ_FONT = 6, OBJ_REGION = 8 };
enum : int { PS_SOLID = 0, PS_NULL = 5 };
// Region results and combine modes.
enum : int { RGN_ERROR = 0, NULLREGION = 1, SIMPLEREGION = 2, COMPLEXREGION = 3 };
enum : int { RGN_AND = 1, RGN_OR = 2, RGN_XOR = 3, RGN_DIFF = 4, RGN_COPY = 5 };
enum : int { MM_TEXT = 1, MM_LOMETRIC = 2, MM_HIMETRIC = 3, MM_ANISOTROPIC = 8 };
enum : int { TRANSPARENT = 1, OPAQUE = 2 };
enum : uint32_t {
    TA_LEFT = 0,
    TA_RIGHT = 2,
    TA_CENTER = 6,
    TA_TOP = 0,
    TA_BOTTOM = 8,
    TA_BASELINE = 24
};
enum : uint32_t { PATCOPY = 0x00F00021 };
enum : uint32_t {
    ERROR_INVALID_HANDLE = 6,
    ERROR_NOT_ENOUGH_MEMORY = 8,
    ERROR_NOT_SUPPORTED = 50,
    ERROR_INVALID_PARAMETER = 87
};
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;
constexpr uint32_t GDI_ERROR = 0xFFFFFFFF;

// The error of the calling thread's last failing call.
uint32_t GetLastError();

HGDIOBJ GetStockObject(int index);
HFONT CreateFontIndirect(const TGPLogFont& logFont);
HBRUSH CreateSolidBrush(COLORREF color);
HPEN CreatePen(int style, int width, COLORREF color);
HRGN CreateRectRgn(int32_t left, int32_t top, int32_t right, int32_t bottom);
HRGN CreateRectRgnIndirect(const TRect& rect);
// False for an unknown handle; stock objects stay and report true.
bool DeleteObject(HGDIOBJ object);
// OBJ_FONT and so on; 0 for an unknown handle.
int GetObjectType(HGDIOBJ object);
// The description of a font handle; false for any other handle.
bool GetObject(HFONT font, TGPLogFont& logFont);
// A pen's style, width (in X) and colour.
struct LOGPEN {
    int lopnStyle = PS_SOLID;
    TPoint lopnWidth;
    COLORREF lopnColor = 0;
};
// The description of a pen handle; false for any other handle.
bool GetObject(HPEN pen, LOGPEN& logPen);
// dest = src1 combined with src2 (src2 unused for RGN_COPY).
int CombineRgn(HRGN dest, HRGN src1, HRGN src2, int mode);
int GetRgnBox(HRGN region, TRect& rect);
// The region's area in device units (empty for an unknown handle).
QRegion RegionArea(HRGN region);
// For the other region functions: a new region handle, the area of a
// region handle (false when the handle is no region) and replacing it.
HRGN CreateRegionHandle(const QRegion& area);
bool LookupRegion(HRGN region, QRegion& area);
bool StoreRegion(HRGN region, const QRegion& area);

class TGdiDC {
public:
    // On a painter its owner keeps.
    explicit TGdiDC(QPainter* painter);
    // A memory context on the pixels of image (kept by the caller).
    explicit TGdiDC(QImage* image);
    ~TGdiDC();

    TGdiDC(const TGdiDC&) = delete;
    TGdiDC& operator=(const TGdiDC&) = delete;

    QPainter* Painter() const { return FPainter; }

    // Fonts, brushes and pens: the object selected before, 0 on failure.
    // A region: its copy becomes the clip; the region's kind is returned.
    HGDIOBJ SelectObject(HGDIOBJ object);
    HGDIOBJ GetCurrentObject(int type) const;

    // Mapping: device = (logical - window origin) * viewport extent /
    // window extent + viewport origin. Extents count in MM_ANISOTROPIC
    // only; the metric modes have y upwards.
    int SetMapMode(int mode);
    int GetMapMode() const { return FMapMode; }
    bool SetWindowOrgEx(int32_t x, int32_t y, TPoint* old = nullptr);
    bool SetWindowExtEx(int32_t x, int32_t y, TSize* old = nullptr);
    bool SetViewportOrgEx(int32_t x, int32_t y, TPoint* old = nullptr);
    bool SetViewportExtEx(int32_t x, int32_t y, TSize* old = nullptr);
    bool GetWindowExtEx(TSize& size) const;
    bool GetViewportExtEx(TSize& size) const;
    bool LPtoDP(TPoint* points, int count) const;
    bool DPtoLP(TPoint* points, int count) const;

    // Clip region in device units: GetClipRgn copies it into region and
    // gives 1, or 0 when there is none. SelectClipRgn(0) removes it.
    int GetClipRgn(HRGN region) const;
    int SelectClipRgn(HRGN region);
    int ExtSelectClipRgn(HRGN region, int mode);

    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const { return FTextColor; }
    COLORREF SetBkColor(COLORREF color);
    int SetBkMode(int mode);
    uint32_t SetTextAlign(uint32_t align);

    // Shapes take the pen's outline and the brush's inside; with the null
    // pen they lose their right and bottom pixel, as in GDI.
    bool Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom);
    bool Ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom);
    bool RoundRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t width, int32_t height);
    bool Polygon(const TPoint* points, int count);
    // Lines with the selected pen from the current position, which every
    // line moves to its end. As in GDI a line leaves out its last pixel;
    // Polyline neither uses nor moves the current position.
    bool MoveToEx(int32_t x, int32_t y, TPoint* old = nullptr);
    bool LineTo(int32_t x, int32_t y);
    bool Polyline(const TPoint* points, int count);
    // Cubic Beziers from the current position: three points per curve.
    bool PolyBezierTo(const TPoint* points, int count);
    // Part of the ellipse inscribed in the box, counter-clockwise from the
    // radial through (xStart, yStart) to the one through (xEnd, yEnd); Pie
    // closes it through the centre and fills it with the brush.
    bool Arc(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t xStart, int32_t yStart,
             int32_t xEnd, int32_t yEnd);
    bool Pie(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t xStart, int32_t yStart,
             int32_t xEnd, int32_t yEnd);
    // The brush over the rectangle, right and bottom edges excluded.
    bool PatBlt(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t rop);
    int FillRect(const TRect& rect, HBRUSH brush);
    // The text along the selected font's escapement (tenths of a degree
    // counter-clockwise on the device), upright on the device.
    bool TextOut(int32_t x, int32_t y, const QString& text);

    // The device pixels of rect as a 32-bit image; false when the context
    // cannot give its pixels (only bitmap contexts can).
    bool GetPixels(const QRect& rect, QImage& pixels) const;
    // image onto the device at topLeft, within the clip region.
    bool PutPixels(const QPoint& topLeft, const QImage& image);

private:
    QTransform LogicalToDevice() const;
    QPoint ToDevice(int32_t x, int32_t y) const;
    QRect DeviceBox(int32_t left, int32_t top, int32_t right, int32_t bottom) const;
    // Paints the pen and brush of the selected objects over area.
    bool PaintShape(const QPainterPath& area, bool outline);
    // Strokes device points with the selected pen as GDI does: a one-pixel
    // pen sets the pixels of every segment but the polyline's last one.
    bool StrokeDevice(const QPolygonF& points);
    // Device points along the arc of Arc and Pie, and the ellipse's centre.
    QPolygonF ArcPoints(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t xStart, int32_t yStart,
                        int32_t xEnd, int32_t yEnd, QPointF& centre) const;
    void BeginPaint();
    void EndPaint();

    std::unique_ptr<QPainter> FOwnPainter;
    QPainter* FPainter = nullptr;
    QTransform FDevice;
    HGDIOBJ FFont;
    HGDIOBJ FBrush;
    HGDIOBJ FPen;
    int FMapMode = MM_TEXT;
    TPoint FWindowOrg;
    TSize FWindowExt{1, 1};
    TPoint FViewportOrg;
    TSize FViewportExt{1, 1};
    std::optional<QRegion> FClip;
    COLORREF FTextColor = 0;
    COLORREF FBkColor = 0xFFFFFF;
    int FBkMode = OPAQUE;
    uint32_t FTextAlign = TA_LEFT | TA_TOP;
    TPoint FCurrentPos;
};
