/*
 * Wraps a platform region handle in TRegion objects that are painted through a QPainter. Every
 * constructor funnels through the handle constructor, which enters the object in a module-wide
 * list. The destructor removes the object from that list and deletes its handle, and DoneRegions
 * frees the handles of all regions still listed. Factory functions return owned regions built from
 * rectangles, ellipses, polygons, rotated rectangles, rounded rectangles or painter paths, and the
 * Combine family changes a region in place. The static overloads taking Self let callers pass a
 * null region and get an error code, false or nothing.
 */
#include "decoration/region.h"

#include "platform/vcl/colors.h"
#include "platform/vcl/math_utils.h"

#include <QBrush>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// A function-local static, so the list exists on first use whatever order other statics are built
// in.
std::vector<TRegion*>& List()
{
    static std::vector<TRegion*> Regions;
    return Regions;
}

// Deletes a temporary region handle on every way out.
struct TTempRegion {
    HRGN Handle;
    explicit TTempRegion(HRGN H) : Handle(H) {}
    ~TTempRegion() { DeleteRgn(Handle); }
    TTempRegion(const TTempRegion&) = delete;
    TTempRegion& operator=(const TTempRegion&) = delete;
};

}  // namespace

const std::vector<TRegion*>& LiveRegions()
{
    return List();
}

// Only the list is emptied; no handle is deleted here.
void InitRegions()
{
    List().clear();
}

void DoneRegions()
{
    // The objects belong to their owners; what is freed here is what they
    // hold of the system, so that a later destruction finds nothing to do.
    while (!List().empty()) {
        TRegion* Region = List().front();
        DeleteRgn(Region->Handle());
        // The front entry is removed after its handle is freed, so the loop ends once every listed
        // region has been visited.
        List().erase(List().begin());
    }
}

// Every region, whatever constructor built it, is listed here.
TRegion::TRegion(HRGN Handle) : FHandle(Handle)
{
    List().push_back(this);
}

TRegion::TRegion(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom)
    : TRegion(CreateRectRgn(Left, Top, Right, Bottom))
{
}

TRegion::TRegion(const TRect& Rect) : TRegion(CreateRectRgnIndirect(Rect)) {}

// An empty rectangle region is made first and the source's shape is copied into it, so the two
// regions hold separate handles.
TRegion::TRegion(const TRegion& Region) : TRegion(CreateRectRgn(0, 0, 0, 0))
{
    CombineRgn(FHandle, Region.FHandle, NullRgn, RGN_COPY);
}

TRegion::~TRegion()
{
    auto& L = List();
    // A region already removed by DoneRegions is not found, and the list is left alone.
    const auto It = std::find(L.begin(), L.end(), this);
    if (It != L.end())
        L.erase(It);
    DeleteRgn(FHandle);
}

std::unique_ptr<TRegion> TRegion::CreateCurrentClipRgn(QPainter* DC)
{
    auto Region = std::make_unique<TRegion>(CreateRectRgn(0, 0, 0, 0));
    // The region starts empty and GetClipRgn fills it with the painter's current clip.
    GetClipRgn(DC, Region->FHandle);
    return Region;
}

std::unique_ptr<TRegion> TRegion::CreateElliptic(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom)
{
    return std::make_unique<TRegion>(CreateEllipticRgn(Left, Top, Right, Bottom));
}

std::unique_ptr<TRegion> TRegion::CreateElliptic(const TRect& Rect)
{
    return std::make_unique<TRegion>(CreateEllipticRgnIndirect(Rect));
}

std::unique_ptr<TRegion> TRegion::CreateFormPath(QPainterPath& DCPath)
{
    return std::make_unique<TRegion>(PathToRegion(DCPath));
}

std::unique_ptr<TRegion> TRegion::CreatePolygon(const std::vector<TPoint>& Points, int32_t FillMode)
{
    return std::make_unique<TRegion>(CreatePolygonRgn(Points.data(), int32_t(Points.size()), FillMode));
}

std::unique_ptr<TRegion> TRegion::CreatePolyPolygon(const std::vector<TPoint>& Points,
                                                    const std::vector<int32_t>& PolyCounts, int32_t FillMode)
{
    // The counts must not ask for more points than there are.
    int64_t Total = 0;
    // Counts are summed in 64 bits: counts {3, 4} need 7 points, and with only 6 the region gets
    // NullRgn instead of a polygon.
    for (int32_t Count : PolyCounts)
        Total += Count;
    const HRGN Handle = Total <= int64_t(Points.size())
                            ? CreatePolyPolygonRgn(Points.data(), PolyCounts.data(), int32_t(PolyCounts.size()), FillMode)
                            : NullRgn;
    return std::make_unique<TRegion>(Handle);
}

std::array<TPoint, 4> TRegion::RotateRectCorners(const TRect& Rect, const TPoint& CenterPos, int32_t Angle)
{
    // Angle is in tenths of a degree and is turned into radians, so 900 means 90 degrees.
    const double A = Angle / 10.0 * 0.017453292519943295;
    const double S = std::sin(A);
    const double C = std::cos(A);
    const std::array<TPoint, 4> Corners{Point(Rect.Left, Rect.Top), Point(Rect.Right, Rect.Top),
                                        Point(Rect.Right, Rect.Bottom), Point(Rect.Left, Rect.Bottom)};
    std::array<TPoint, 4> Turned;
    // Each corner is turned about CenterPos and rounded to whole units. At 90 degrees, with sine 1
    // and cosine 0, a corner 10 to the right of the centre moves to 10 below it in y-down
    // coordinates.
    for (size_t I = 0; I < 4; ++I) {
        const double DX = Corners[I].X - CenterPos.X;
        const double DY = Corners[I].Y - CenterPos.Y;
        Turned[I] = Point(CenterPos.X + int32_t(Round(DX * C - DY * S)), CenterPos.Y + int32_t(Round(DX * S + DY * C)));
    }
    return Turned;
}

std::unique_ptr<TRegion> TRegion::CreateRotateRect(const TRect& Rect, const TPoint& CenterPos, int32_t Angle)
{
    const std::array<TPoint, 4> Corners = RotateRectCorners(Rect, CenterPos, Angle);
    // The turned corners form one four-point polygon filled with the winding rule.
    return std::make_unique<TRegion>(CreatePolygonRgn(Corners.data(), 4, WINDING));
}

std::unique_ptr<TRegion> TRegion::CreateRoundRect(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom,
                                                  int32_t EllipseWidth, int32_t EllipseHeight)
{
    return std::make_unique<TRegion>(CreateRoundRectRgn(Left, Top, Right, Bottom, EllipseWidth, EllipseHeight));
}

std::unique_ptr<TRegion> TRegion::CreateRoundRect(const TRect& Rect, int32_t EllipseWidth, int32_t EllipseHeight)
{
    return CreateRoundRect(Rect.Left, Rect.Top, Rect.Right, Rect.Bottom, EllipseWidth, EllipseHeight);
}

TRect TRegion::Bounds() const
{
    TRect Box;
    GetRgnBox(FHandle, Box);
    return Box;
}

int32_t TRegion::Combine(const TRegion* Region, int32_t Mode)
{
    // A null region leaves this one unchanged and reports RGN_ERROR.
    if (!Region)
        return RGN_ERROR;
    return CombineRgn(FHandle, FHandle, Region->FHandle, Mode);
}

int32_t TRegion::Combine(const TRect& Rect, int32_t Mode)
{
    // The rectangle becomes a temporary region, deleted on return whatever CombineRgn reports.
    TTempRegion Temp(CreateRectRgnIndirect(Rect));
    return CombineRgn(FHandle, FHandle, Temp.Handle, Mode);
}

int32_t TRegion::Assign(const TRegion* Region)
{
    if (!Region)
        return RGN_ERROR;
    // Region's shape is copied into this region's own handle; the handle itself is kept.
    return CombineRgn(FHandle, Region->FHandle, NullRgn, RGN_COPY);
}

int32_t TRegion::CombineAnd(const TRegion* Region) { return Combine(Region, RGN_AND); }
int32_t TRegion::CombineDiff(const TRegion* Region) { return Combine(Region, RGN_DIFF); }
int32_t TRegion::CombineOr(const TRegion* Region) { return Combine(Region, RGN_OR); }
int32_t TRegion::CombineXor(const TRegion* Region) { return Combine(Region, RGN_XOR); }
int32_t TRegion::CombineAnd(const TRect& Rect) { return Combine(Rect, RGN_AND); }
int32_t TRegion::CombineDiff(const TRect& Rect) { return Combine(Rect, RGN_DIFF); }
int32_t TRegion::CombineOr(const TRect& Rect) { return Combine(Rect, RGN_OR); }
int32_t TRegion::CombineXor(const TRect& Rect) { return Combine(Rect, RGN_XOR); }

void TRegion::Fill(QPainter* Canvas) const
{
    // Without a canvas nothing is painted; otherwise the canvas's current brush is used.
    if (Canvas)
        FillRgn(Canvas, FHandle, Canvas->brush());
}

void TRegion::Fill(QPainter* Canvas, const QBrush& Brush) const
{
    FillRgn(Canvas, FHandle, Brush);
}

void TRegion::Frame(QPainter* Canvas, int32_t Width, int32_t Height) const
{
    if (Canvas)
        FrameRgn(Canvas, FHandle, Canvas->brush(), Width, Height);
}

void TRegion::Frame(QPainter* Canvas, const QBrush& Brush, int32_t Width, int32_t Height) const
{
    FrameRgn(Canvas, FHandle, Brush, Width, Height);
}

void TRegion::Invert(QPainter* Canvas) const
{
    InvertRgn(Canvas, FHandle);
}

void TRegion::Paint(QPainter* Canvas) const
{
    PaintRgn(Canvas, FHandle);
}

void TRegion::StrokeAndFill(QPainter* Canvas) const
{
    if (!Canvas)
        return;
    // The fill uses the canvas brush and the frame uses the pen's colour, at least 1 unit wide: a
    // pen of width 0 still frames with width 1.
    FillRgn(Canvas, FHandle, Canvas->brush());
    const QPen Pen = Canvas->pen();
    const int32_t Width = std::max(Pen.width(), 1);
    FrameRgn(Canvas, FHandle, QBrush(Pen.color().rgb()), Width, Width);
}

void TRegion::GetRects(TRects& Rects) const
{
    Rects.clear();
    // The first call asks only for the size; anything smaller than a header means there is no
    // data.
    const uint32_t Size = GetRegionData(FHandle, 0, nullptr);
    if (Size < sizeof(RGNDATAHEADER))
        return;
    std::vector<uint8_t> Buffer(Size);
    RGNDATAHEADER Header;
    // The header is placed in the buffer before the second call, which must return exactly the
    // size asked for.
    Header.dwSize = sizeof(RGNDATAHEADER);
    Header.iType = RDH_RECTANGLES;
    std::memcpy(Buffer.data(), &Header, sizeof(Header));
    if (GetRegionData(FHandle, Size, Buffer.data()) != Size)
        return;
    std::memcpy(&Header, Buffer.data(), sizeof(Header));
    // The count is capped by what fits after the header: if nCount claims 10 rectangles but the
    // buffer has room for only 4, only 4 are copied.
    const uint32_t Count = std::min<uint32_t>(Header.nCount, (Size - sizeof(Header)) / sizeof(TRect));
    Rects.resize(Count);
    std::memcpy(Rects.data(), Buffer.data() + sizeof(Header), Count * sizeof(TRect));
}

bool TRegion::IsEqual(const TRegion& Region) const
{
    return EqualRgn(FHandle, Region.FHandle);
}

// Region minus this region is empty exactly when Region lies within this one.
bool TRegion::IsInner(const TRegion& Region) const
{
    TTempRegion Temp(CreateRectRgn(0, 0, 0, 0));
    return CombineRgn(Temp.Handle, Region.FHandle, FHandle, RGN_DIFF) == NULLREGION;
}

// An empty intersection means the two regions share no point.
bool TRegion::IsOuter(const TRegion& Region) const
{
    TTempRegion Temp(CreateRectRgn(0, 0, 0, 0));
    return CombineRgn(Temp.Handle, Region.FHandle, FHandle, RGN_AND) == NULLREGION;
}

bool TRegion::PointIsInside(const TPoint& Point) const
{
    return PtInRegion(FHandle, Point.X, Point.Y);
}

bool TRegion::PointIsInside(int32_t X, int32_t Y) const
{
    return PtInRegion(FHandle, X, Y);
}

bool TRegion::RectIsInside(const TRect& Rect) const
{
    return RectInRegion(FHandle, Rect);
}

void TRegion::Offset(int32_t X, int32_t Y)
{
    OffsetRgn(FHandle, X, Y);
}

// Each static overload checks Self first: a null Self gives RGN_ERROR, false, or no action.
int32_t TRegion::Assign(TRegion* Self, const TRegion* Region) { return Self ? Self->Assign(Region) : RGN_ERROR; }
int32_t TRegion::CombineAnd(TRegion* Self, const TRegion* Region) { return Self ? Self->CombineAnd(Region) : RGN_ERROR; }
int32_t TRegion::CombineDiff(TRegion* Self, const TRegion* Region) { return Self ? Self->CombineDiff(Region) : RGN_ERROR; }
int32_t TRegion::CombineOr(TRegion* Self, const TRegion* Region) { return Self ? Self->CombineOr(Region) : RGN_ERROR; }
int32_t TRegion::CombineXor(TRegion* Self, const TRegion* Region) { return Self ? Self->CombineXor(Region) : RGN_ERROR; }
int32_t TRegion::CombineAnd(TRegion* Self, const TRect& Rect) { return Self ? Self->CombineAnd(Rect) : RGN_ERROR; }
int32_t TRegion::CombineDiff(TRegion* Self, const TRect& Rect) { return Self ? Self->CombineDiff(Rect) : RGN_ERROR; }
int32_t TRegion::CombineOr(TRegion* Self, const TRect& Rect) { return Self ? Self->CombineOr(Rect) : RGN_ERROR; }
int32_t TRegion::CombineXor(TRegion* Self, const TRect& Rect) { return Self ? Self->CombineXor(Rect) : RGN_ERROR; }
bool TRegion::IsEqual(const TRegion* Self, const TRegion& Region) { return Self && Self->IsEqual(Region); }
bool TRegion::PointIsInside(const TRegion* Self, const TPoint& Point) { return Self && Self->PointIsInside(Point); }
bool TRegion::PointIsInside(const TRegion* Self, int32_t X, int32_t Y) { return Self && Self->PointIsInside(X, Y); }
bool TRegion::RectIsInside(const TRegion* Self, const TRect& Rect) { return Self && Self->RectIsInside(Rect); }

void TRegion::Offset(TRegion* Self, int32_t X, int32_t Y)
{
    if (Self)
        Self->Offset(X, Y);
}

void TRegion::Fill(const TRegion* Self, QPainter* Canvas)
{
    if (Self)
        Self->Fill(Canvas);
}

void TRegion::Paint(const TRegion* Self, QPainter* Canvas)
{
    if (Self)
        Self->Paint(Canvas);
}
