/*
 * Keeps each region as a QRegion stored behind a handle. The Create functions build a QRegion and
 * register it through NewRegion; every other function fetches it into a local QRegion with Lookup
 * and, where it changes the region, writes it back with Store. Caller rectangles pass through
 * RectOf, so swapped corners give the same area and GDI's exclusive right and bottom become
 * QRect's width and height. Polygons and rounded shapes go through QPainterPath and its fill
 * polygons before being rasterised into a QRegion. Every painting function ends in FillArea, which
 * fills the region on the painter with antialiasing off and then restores the painter's state.
 */
#include "platform/gdi/gdi_regions.h"

#include <QBrush>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QRegion>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

HRGN NewRegion(const QRegion& Region)
{
    return CreateRegionHandle(Region);
}

bool Lookup(HRGN Handle, QRegion& Region)
{
    return LookupRegion(Handle, Region);
}

bool Store(HRGN Handle, const QRegion& Region)
{
    return StoreRegion(Handle, Region);
}

// OffsetRgn returns this classification after moving a region, so a region split into several
// bands reports COMPLEXREGION.
int32_t Kind(const QRegion& Region)
{
    if (Region.isEmpty())
        return NULLREGION;
    return Region.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

// Swaps reversed corners and keeps right and bottom exclusive. RectOf(10, 5, 2, 8) becomes Left 2,
// Right 10, Top 5, Bottom 8, which is QRect(2, 5, 8, 3) covering x 2 to 9 and y 5 to 7. Equal
// corners give an empty QRect.
QRect RectOf(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom)
{
    if (Right < Left)
        std::swap(Left, Right);
    if (Bottom < Top)
        std::swap(Top, Bottom);
    return QRect(Left, Top, Right - Left, Bottom - Top);
}

QPolygon PolygonOf(const TPoint* Points, int32_t Count)
{
    QPolygon Polygon;
    Polygon.reserve(Count);
    for (int32_t I = 0; I < Count; ++I)
        Polygon.append(QPoint(Points[I].X, Points[I].Y));
    return Polygon;
}

// Only WINDING selects the nonzero rule; ALTERNATE and any other value give even-odd.
Qt::FillRule FillRuleOf(int32_t FillMode)
{
    return FillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill;
}

// Erodes the region. A pixel stays in Inner only when every pixel up to Width to its left and
// right, and up to Height above and below, is also in the region; the frame is what erosion
// removes. For the square (0, 0, 10, 10) with Width 2 and Height 1, Inner is x 2 to 7 by y 1 to 8.
// That leaves a band two pixels wide at the sides and one high at the top and bottom. With both
// sizes zero, Inner is the whole region and the frame is empty.
QRegion FrameOf(const QRegion& Region, int32_t Width, int32_t Height)
{
    QRegion Inner = Region;
    for (int32_t K = 1; K <= Width; ++K)
        Inner &= Region.translated(K, 0) & Region.translated(-K, 0);
    for (int32_t K = 1; K <= Height; ++K)
        Inner &= Region.translated(0, K) & Region.translated(0, -K);
    return Region - Inner;
}

// Returns false without painting when there is no painter or it is not active. Antialiasing is off
// so the path covers exactly the region's whole pixels, and save and restore keep the hint and
// composition mode from leaking into later drawing.
bool FillArea(QPainter* DC, const QRegion& Region, const QBrush& Brush,
              QPainter::CompositionMode Mode = QPainter::CompositionMode_SourceOver)
{
    if (!DC || !DC->isActive())
        return false;
    QPainterPath Path;
    Path.addRegion(Region);
    DC->save();
    DC->setRenderHint(QPainter::Antialiasing, false);
    DC->setCompositionMode(Mode);
    DC->fillPath(Path, Brush);
    DC->restore();
    return true;
}

}  // namespace

HRGN CreateEllipticRgn(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom)
{
    const QRect R = RectOf(Left, Top, Right, Bottom);
    // An empty box still yields a handle, to an empty region, rather than NullRgn.
    return NewRegion(R.isEmpty() ? QRegion() : QRegion(R, QRegion::Ellipse));
}

HRGN CreateEllipticRgnIndirect(const TRect& Rect)
{
    return CreateEllipticRgn(Rect.Left, Rect.Top, Rect.Right, Rect.Bottom);
}

HRGN CreatePolygonRgn(const TPoint* Points, int32_t Count, int32_t FillMode)
{
    if (!Points || Count < 2)
        return NullRgn;
    return NewRegion(QRegion(PolygonOf(Points, Count), FillRuleOf(FillMode)));
}

HRGN CreatePolyPolygonRgn(const TPoint* Points, const int32_t* PolyCounts, int32_t PolyCount, int32_t FillMode)
{
    if (!Points || !PolyCounts || PolyCount < 1)
        return NullRgn;
    // One path holds all polygons so that the fill rule sees them together.
    QPainterPath Path;
    Path.setFillRule(FillRuleOf(FillMode));
    // First is the index of the current polygon's first point: counts {3, 4} read Points[0..2] and
    // then Points[3..6].
    int32_t First = 0;
    for (int32_t I = 0; I < PolyCount; ++I) {
        // One polygon with fewer than two points fails the whole call.
        if (PolyCounts[I] < 2)
            return NullRgn;
        Path.addPolygon(PolygonOf(Points + First, PolyCounts[I]));
        Path.closeSubpath();
        First += PolyCounts[I];
    }
    return PathToRegion(Path);
}

HRGN CreateRoundRectRgn(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom, int32_t EllipseWidth,
                        int32_t EllipseHeight)
{
    const QRect R = RectOf(Left, Top, Right, Bottom);
    if (R.isEmpty())
        return NewRegion(QRegion());
    // The ellipse size is made positive, clamped to the rectangle and halved into radii: a 20 by
    // 10 box with a 30 by 6 ellipse gives radii 10 and 3.
    const double RX = std::min(std::abs(EllipseWidth), R.width()) / 2.0;
    const double RY = std::min(std::abs(EllipseHeight), R.height()) / 2.0;
    QPainterPath Path;
    Path.addRoundedRect(QRectF(R), RX, RY);
    // The curved path is flattened into one polygon and rounded to integer points before it
    // becomes a region.
    return NewRegion(QRegion(Path.toFillPolygon().toPolygon()));
}

HRGN PathToRegion(QPainterPath& DCPath)
{
    if (DCPath.isEmpty())
        return NullRgn;
    QRegion Region;
    const QList<QPolygonF> Polygons = DCPath.toFillPolygons();
    // Under even-odd, each fill polygon is XORed in so overlapping parts cancel; under winding,
    // one combined fill polygon carries the nonzero rule.
    if (DCPath.fillRule() == Qt::OddEvenFill) {
        for (const QPolygonF& Polygon : Polygons)
            Region ^= QRegion(Polygon.toPolygon(), Qt::OddEvenFill);
    } else {
        Region = QRegion(DCPath.toFillPolygon().toPolygon(), Qt::WindingFill);
    }
    // The path is cleared only here; an empty path returns earlier and is left as it was.
    DCPath = QPainterPath();
    return NewRegion(Region);
}

bool DeleteRgn(HRGN Region)
{
    return GetObjectType(Region) == OBJ_REGION && DeleteObject(Region);
}

int32_t GetClipRgn(QPainter* DC, HRGN Dest)
{
    QRegion Unused;
    // Dest must already be a region handle, since the clip is written into it.
    if (!DC || !DC->isActive() || !Lookup(Dest, Unused))
        return -1;
    // With no clip, Dest keeps its previous contents.
    if (!DC->hasClipping())
        return 0;
    // The clip is held in the painter's logical coordinates, so the combined transform maps it to
    // device pixels before it is stored.
    const QRegion Clip = DC->combinedTransform().map(DC->clipRegion());
    return Store(Dest, Clip) ? 1 : -1;
}

bool EqualRgn(HRGN Region1, HRGN Region2)
{
    QRegion A, B;
    return Lookup(Region1, A) && Lookup(Region2, B) && A == B;
}

bool PtInRegion(HRGN Region, int32_t X, int32_t Y)
{
    QRegion R;
    return Lookup(Region, R) && R.contains(QPoint(X, Y));
}

bool RectInRegion(HRGN Region, const TRect& Rect)
{
    QRegion R;
    // The rectangle is normalised first; one with zero width or height is empty and never
    // intersects.
    return Lookup(Region, R) && R.intersects(RectOf(Rect.Left, Rect.Top, Rect.Right, Rect.Bottom));
}

int32_t OffsetRgn(HRGN Region, int32_t X, int32_t Y)
{
    QRegion R;
    if (!Lookup(Region, R))
        return RGN_ERROR;
    R.translate(X, Y);
    Store(Region, R);
    return Kind(R);
}

uint32_t GetRegionData(HRGN Region, uint32_t Count, void* Data)
{
    QRegion R;
    if (!Lookup(Region, R))
        return 0;
    const uint32_t RectCount = uint32_t(R.rectCount());
    // For example, a region of three rectangles needs the 32-byte header plus three TRect records.
    const uint32_t Needed = uint32_t(sizeof(RGNDATAHEADER) + RectCount * sizeof(TRect));
    if (!Data || Count < Needed)
        return Needed;
    RGNDATAHEADER Header;
    Header.dwSize = sizeof(RGNDATAHEADER);
    Header.iType = RDH_RECTANGLES;
    Header.nCount = RectCount;
    Header.nRgnSize = RectCount * uint32_t(sizeof(TRect));
    // The bounding box comes from GetRgnBox on the same handle rather than from R.
    GetRgnBox(Region, Header.rcBound);
    auto* Bytes = static_cast<uint8_t*>(Data);
    std::memcpy(Bytes, &Header, sizeof(Header));
    Bytes += sizeof(Header);
    for (const QRect& Q : R) {
        // QRect's inclusive edges become GDI's exclusive ones by adding width and height: QRect(2,
        // 5, 8, 3) is written as (2, 5, 10, 8).
        const TRect T{Q.left(), Q.top(), Q.left() + Q.width(), Q.top() + Q.height()};
        std::memcpy(Bytes, &T, sizeof(T));
        Bytes += sizeof(T);
    }
    return Needed;
}

bool FillRgn(QPainter* DC, HRGN Region, const QBrush& Brush)
{
    QRegion R;
    return Lookup(Region, R) && FillArea(DC, R, Brush);
}

bool FrameRgn(QPainter* DC, HRGN Region, const QBrush& Brush, int32_t Width, int32_t Height)
{
    QRegion R;
    // Negative frame sizes count as zero.
    return Lookup(Region, R) && FillArea(DC, FrameOf(R, std::max(Width, 0), std::max(Height, 0)), Brush);
}

bool InvertRgn(QPainter* DC, HRGN Region)
{
    QRegion R;
    // RasterOp_NotDestination ignores the brush's colour and inverts each destination pixel; the
    // white brush only gives the fill something to draw with.
    return Lookup(Region, R) && FillArea(DC, R, QBrush(Qt::white), QPainter::RasterOp_NotDestination);
}

bool PaintRgn(QPainter* DC, HRGN Region)
{
    QRegion R;
    // DC is tested here because its brush is read before FillArea's own check runs.
    return DC && Lookup(Region, R) && FillArea(DC, R, DC->brush());
}
