// EMF records: the record cursor and what each record does to the device.

#include "platform/gdiplus/gp_metafile_player.h"

#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_graphics.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/gp_pen.h"
#include "platform/gdiplus/gp_region.h"
#include "platform/vcl/ansi_codec.h"

#include <cmath>

namespace metafile {

namespace {

// EMF record types, as the type field at the start of each record holds them.
enum : uint32_t {
    EmrHeader = 1, EmrPolyBezier = 2, EmrPolygon = 3, EmrPolyline = 4, EmrPolyBezierTo = 5, EmrPolylineTo = 6,
    EmrPolyPolyline = 7, EmrPolyPolygon = 8, EmrSetWindowExtEx = 9, EmrSetWindowOrgEx = 10,
    EmrSetViewportExtEx = 11, EmrSetViewportOrgEx = 12, EmrEof = 14, EmrSetPixelV = 15, EmrSetMapMode = 17,
    EmrSetBkMode = 18, EmrSetPolyFillMode = 19, EmrSetRop2 = 20, EmrSetStretchBltMode = 21, EmrSetTextAlign = 22, EmrSetTextColor = 24,
    EmrSetBkColor = 25, EmrOffsetClipRgn = 26, EmrMoveToEx = 27, EmrExcludeClipRect = 29,
    EmrIntersectClipRect = 30, EmrScaleViewportExtEx = 31, EmrScaleWindowExtEx = 32, EmrSaveDC = 33,
    EmrRestoreDC = 34, EmrSetWorldTransform = 35, EmrModifyWorldTransform = 36, EmrSelectObject = 37,
    EmrCreatePen = 38, EmrCreateBrushIndirect = 39, EmrDeleteObject = 40, EmrAngleArc = 41, EmrEllipse = 42,
    EmrRectangle = 43, EmrRoundRect = 44, EmrArc = 45, EmrChord = 46, EmrPie = 47, EmrCreatePalette = 49,
    EmrLineTo = 54, EmrArcTo = 55, EmrPolyDraw = 56, EmrSetArcDirection = 57, EmrSetMiterLimit = 58,
    EmrBeginPath = 59, EmrEndPath = 60, EmrCloseFigure = 61, EmrFillPath = 62, EmrStrokeAndFillPath = 63,
    EmrStrokePath = 64, EmrFlattenPath = 65, EmrWidenPath = 66, EmrSelectClipPath = 67, EmrAbortPath = 68,
    EmrGdiComment = 70, EmrFillRgn = 71, EmrFrameRgn = 72, EmrPaintRgn = 74, EmrExtSelectClipRgn = 75,
    EmrBitBlt = 76, EmrStretchBlt = 77, EmrSetDIBitsToDevice = 80, EmrStretchDIBits = 81,
    EmrExtCreateFontIndirectW = 82, EmrExtTextOutA = 83, EmrExtTextOutW = 84, EmrPolyBezier16 = 85,
    EmrPolygon16 = 86, EmrPolyline16 = 87, EmrPolyBezierTo16 = 88, EmrPolylineTo16 = 89,
    EmrPolyPolyline16 = 90, EmrPolyPolygon16 = 91, EmrPolyDraw16 = 92, EmrCreateMonoBrush = 93,
    EmrCreateDIBPatternBrushPt = 94, EmrExtCreatePen = 95, EmrAlphaBlend = 114, EmrTransparentBlt = 116,
    EmrGradientFill = 118,
};

// The identifier a GDI comment starts with when its data is EMF+ records.
constexpr uint32_t EmfPlusId = 0x2B464D45;  // "EMF+"

// The points of a poly record: 32-bit or 16-bit pairs.
bool ReadPoints(const TMetaView& r, uint32_t at, uint32_t count, bool small, std::vector<TGPPointF>& points)
{
    // The fit check comes before the resize, so a huge count from the file cannot size the vector.
    if (!FitsItems(r, at, count, small ? 4 : 8))
        return false;
    points.resize(count);
    for (uint32_t i = 0; i < count; ++i) {
        if (small)
            points[i] = TGPPointF{float(r.I16(at + 4 * i)), float(r.I16(at + 4 * i + 2))};
        else
            points[i] = TGPPointF{float(r.I32(at + 8 * i)), float(r.I32(at + 8 * i + 4))};
    }
    return true;
}

QTransform XForm(const TMetaView& r, uint32_t at)
{
    // Reads the six floats eM11, eM12, eM21, eM22, eDx and eDy, in the order QTransform takes
    // them.
    return QTransform(r.F32(at), r.F32(at + 4), r.F32(at + 8), r.F32(at + 12), r.F32(at + 16), r.F32(at + 20));
}

}  // namespace

// Plays records from the file start until EMR_EOF. A record that fails its handler is counted as
// damage and play goes on. A broken record frame stops playback with false.
bool TPlayer::PlayEmf()
{
    const auto* data = reinterpret_cast<const uint8_t*>(FBytes.constData());
    // Records are read only within the size the header gives and within the bytes present.
    const TMetaView file(data, uint32_t(std::min<qsizetype>(FBytes.size(), FHeader.Size)));
    // The header's handle count sizes the object table, with at least one slot so the table is
    // never empty.
    const uint32_t handles = file.U16(52);
    FObjects.assign(std::max<uint32_t>(handles, 1), nullptr);
    // Stock objects 7, 0 and 13 serve as the pen, brush and font the device starts with.
    FDC.Pen = StockObject(7);
    FDC.Brush = StockObject(0);
    FDC.Font = StockObject(13);
    FPlus = FHeader.IsEmfPlus();
    // In EMF+ files the GDI records start switched off.
    FGdiEnabled = !FPlus;

    uint32_t at = 0;
    while (!FEnded) {
        if (!file.Has(at, 8))
            return false;  // the records end without EMR_EOF
        const uint32_t type = file.U32(at), size = file.U32(at + 4);
        // A size under 8, not a multiple of 4, or running past the file's end leaves the next
        // record's position unknown, so play stops.
        if (size < 8 || size % 4 != 0 || !file.Has(at, size))
            return false;
        const TMetaView record = file.Sub(at, size);
        if (!EmfRecord(type, record))
            Damaged();
        at += size;
    }
    return true;
}

bool TPlayer::EmfRecord(uint32_t type, const TMetaView& r)
{
    if (type == EmrEof) {
        FEnded = true;
        return true;
    }
    if (type == EmrHeader)
        return true;
    // The comment's data size is at 8 and its data starts at 12. EMF+ records follow the 4-byte
    // identifier, so they start at 16 and span dataSize - 4 bytes.
    if (type == EmrGdiComment) {
        const uint32_t dataSize = r.U32(8);
        if (!r.Has(12, dataSize))
            return false;
        // EMF+ records are played only when the header found an EMF+ file.
        if (dataSize >= 4 && r.U32(12) == EmfPlusId && FPlus)
            PlayPlusRecords(r.Sub(16, dataSize - 4));
        return true;
    }
    // A dual file draws its GDI records only where EMF+ hands over.
    if (!FGdiEnabled)
        return true;
    // Each handler returns true for types not its own, so the chain reaches the one that handles
    // the type. A false from it stops the chain and the record counts as damaged. Unknown types
    // pass all five and count as played.
    bool ok = EmfState(type, r) && EmfObjects(type, r) && EmfDrawing(type, r) && EmfBitmaps(type, r)
              && EmfText(type, r);
    // A read past the record's end leaves the view not whole, so a record too short for its fields
    // counts as damaged.
    return ok && r.Whole();
}

// Device-state records: extents, origins, modes, colours, world transform, clip and path. They
// change FDC only; drawing picks the changes up through LogicalToDevice and UseClip.
bool TPlayer::EmfState(uint32_t type, const TMetaView& r)
{
    switch (type) {
    case EmrSetWindowExtEx:
    case EmrSetViewportExtEx: {
        const int32_t x = r.I32(8), y = r.I32(12);
        // A zero extent is ignored, because LogicalToDevice divides by the extents in modes 7 and
        // 8.
        if (x == 0 || y == 0)
            return r.Whole();
        (type == EmrSetWindowExtEx ? FDC.WindowExt : FDC.ViewportExt) = QPointF(x, y);
        break;
    }
    case EmrSetWindowOrgEx: FDC.WindowOrg = QPointF(r.I32(8), r.I32(12)); break;
    case EmrSetViewportOrgEx: FDC.ViewportOrg = QPointF(r.I32(8), r.I32(12)); break;
    case EmrScaleViewportExtEx:
    case EmrScaleWindowExtEx: {
        const int32_t xn = r.I32(8), xd = r.I32(12), yn = r.I32(16), yd = r.I32(20);
        if (xn == 0 || xd == 0 || yn == 0 || yd == 0)
            return r.Whole();
        QPointF& ext = type == EmrScaleWindowExtEx ? FDC.WindowExt : FDC.ViewportExt;
        // Example: a window extent of (1000, 1000) scaled by 1/2 and 3/1 becomes (500, 3000).
        ext = QPointF(ext.x() * xn / xd, ext.y() * yn / yd);
        break;
    }
    case EmrSetMapMode: {
        const uint32_t mode = r.U32(8);
        // Map modes outside 1 to 8 leave the current mode as it was.
        if (mode >= 1 && mode <= 8)
            FDC.MapMode = int32_t(mode);
        break;
    }
    case EmrSetBkMode: FDC.BkMode = int32_t(r.U32(8)); break;
    case EmrSetPolyFillMode: FDC.PolyFillMode = int32_t(r.U32(8)); break;
    case EmrSetRop2: FDC.Rop2 = int32_t(r.U32(8)); break;
    case EmrSetStretchBltMode: FDC.StretchMode = int32_t(r.U32(8)); break;
    case EmrSetTextAlign: FDC.TextAlign = r.U32(8); break;
    case EmrSetTextColor: FDC.TextColor = r.U32(8); break;
    case EmrSetBkColor: FDC.BkColor = r.U32(8); break;
    case EmrSetArcDirection: FDC.ArcDirection = int32_t(r.U32(8)); break;
    case EmrSetMiterLimit: {
        // Some writers store the limit as a float, most as an integer.
        const uint32_t raw = r.U32(8);
        // Example: an integer 10 is stored as 0x0000000A and read as 10. A float 10.0 has bits
        // 0x41200000, above 0xFFFF, so it is read as a float.
        const float limit = raw < 0x10000 ? float(raw) : r.F32(8);
        // A limit below 1, at or above 10000, or not a number fails the test and keeps the old
        // limit.
        if (limit >= 1 && limit < 1e4f)
            FDC.MiterLimit = limit;
        break;
    }
    case EmrMoveToEx:
        FDC.Current = QPointF(r.I32(8), r.I32(12));
        // A move inside a path starts a new figure, so the next segment is not joined to the last
        // one.
        if (FInPath && FPath)
            FPath->StartFigure();
        break;
    case EmrSaveDC: SaveDC(); break;
    case EmrRestoreDC: RestoreDC(r.I32(8)); break;
    case EmrSetWorldTransform: {
        const QTransform t = XForm(r, 8);
        // A singular matrix is ignored, and so is a record too short for the six floats.
        if (r.Whole() && t.isInvertible())
            FDC.World = t;
        break;
    }
    case EmrModifyWorldTransform: {
        const QTransform t = XForm(r, 8);
        const uint32_t mode = r.U32(32);
        if (!r.Whole())
            return false;
        // Mode 1 resets to identity, 2 applies t before the current transform, 3 applies it after,
        // and 4 replaces it. Other modes and a singular t leave the transform as it is.
        if (mode == 1)
            FDC.World = QTransform();
        else if (mode == 2 && t.isInvertible())
            FDC.World = t * FDC.World;
        else if (mode == 3 && t.isInvertible())
            FDC.World = FDC.World * t;
        else if (mode == 4 && t.isInvertible())
            FDC.World = t;
        break;
    }
    case EmrExcludeClipRect:
    case EmrIntersectClipRect:
        ClipRect(r.I32(8), r.I32(12), r.I32(16), r.I32(20), type == EmrExcludeClipRect);
        break;
    case EmrOffsetClipRgn:
        if (FDC.Clip) {
            const QTransform d = LogicalToDevice();
            // The clip is cloned rather than moved in place. Saved states share the region by
            // pointer, and UseClip only notices a new pointer.
            auto moved = FDC.Clip->Clone();
            // The offset is in logical units. Only the scale of the logical-to-device transform is
            // applied, because the clip is kept in device pixels.
            moved->Translate(float(r.I32(8) * d.m11()), float(r.I32(12) * d.m22()));
            FDC.Clip = std::move(moved);
        }
        break;
    case EmrExtSelectClipRgn: {
        const uint32_t size = r.U32(8), mode = r.U32(12);
        if (!r.Has(16, size))
            return false;
        // An empty region with mode 5 removes the clip. With any other mode it changes nothing.
        if (size == 0) {
            if (mode == 5)
                FDC.Clip = nullptr;
            break;
        }
        // Region data follows the 16-byte prefix, and its rectangles are taken as device pixels.
        auto region = EmfRegion(r, 16, size);
        if (!region)
            return false;
        ClipRegionDevice(std::move(region), int32_t(mode));
        break;
    }
    case EmrBeginPath:
        // BeginPath discards any earlier path. While FInPath holds, shapes are added to FPath
        // rather than drawn.
        FPath = std::make_unique<TGPGraphicsPath>();
        FInPath = true;
        break;
    // EndPath keeps the path for the fill, stroke and clip records that follow.
    case EmrEndPath: FInPath = false; break;
    case EmrAbortPath:
        FPath.reset();
        FInPath = false;
        break;
    case EmrCloseFigure:
        if (FPath)
            FPath->CloseFigure();
        break;
    case EmrFillPath: FillPathOrStroke(true, false); break;
    case EmrStrokeAndFillPath: FillPathOrStroke(true, true); break;
    case EmrStrokePath: FillPathOrStroke(false, true); break;
    case EmrFlattenPath:
        if (FPath)
            FPath->Flatten();
        break;
    case EmrWidenPath:
        // Widening needs a current pen. When GdiPen gives none, the path stays as it is.
        if (FPath && FDC.Pen)
            if (const TGPPen* pen = GdiPen())
                FPath->Widen(pen);
        break;
    case EmrSelectClipPath:
        if (FPath) {
            // The path is in logical units. It is moved to device pixels, the units clips are kept
            // in, before it becomes the clip, and it is used up.
            const QTransform d = LogicalToDevice();
            const TGPMatrix m(float(d.m11()), float(d.m12()), float(d.m21()), float(d.m22()), float(d.dx()),
                              float(d.dy()));
            FPath->Transform(&m);
            ClipRegionDevice(std::make_unique<TGPRegion>(FPath.get()), int32_t(r.U32(8)));
            FPath.reset();
            FInPath = false;
        }
        break;
    default: return true;
    }
    return r.Whole();
}

// Builds a region from RGNDATA: header size at 0, rectangle count at 8, and rectangles of four
// int32 from headerSize on. Returns null when the data cannot hold them. Empty rectangles are
// skipped, so data with none gives an empty region.
std::unique_ptr<TGPRegion> TPlayer::EmfRegion(const TMetaView& r, uint32_t at, uint32_t size)
{
    // RGNDATAHEADER (32 bytes) and its rectangles.
    const TMetaView data = r.Sub(at, size);
    const uint32_t headerSize = data.U32(0), count = data.U32(8);
    if (!data.Whole() || headerSize < 32 || !FitsItems(data, headerSize, count, 16))
        return nullptr;
    auto region = std::make_unique<TGPRegion>();
    region->MakeEmpty();
    TGPGraphicsPath rects;
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t o = headerSize + 16 * i;
        const int32_t l = data.I32(o), t = data.I32(o + 4), rr = data.I32(o + 8), b = data.I32(o + 12);
        if (rr > l && b > t)
            rects.AddRectangle(TGPRectF{float(l), float(t), float(rr - l), float(b - t)});
    }
    // Winding fill keeps overlapping rectangles filled, where alternate fill would leave their
    // overlap as a hole.
    rects.SetFillMode(FillModeWinding);
    if (rects.GetPointCount() > 0)
        region->Union(&rects);
    return region;
}

// In each create record, the handle index at 8 names the table slot the new object goes into.
bool TPlayer::EmfObjects(uint32_t type, const TMetaView& r)
{
    switch (type) {
    case EmrSelectObject: SelectObject(r.U32(8)); break;
    case EmrDeleteObject: DeleteObject(r.U32(8)); break;
    case EmrCreatePen: {
        auto pen = std::make_shared<TGdiObject>();
        pen->Kind = TGdiObject::Pen;
        pen->PenStyle = r.U32(12);
        // The width is the x of the record's width point, made non-negative.
        pen->PenWidth = std::abs(double(r.I32(16)));
        pen->Color = r.U32(24);
        if (!r.Whole())
            return false;
        CreateObject(r.U32(8), pen);
        break;
    }
    case EmrExtCreatePen: {
        auto pen = std::make_shared<TGdiObject>();
        pen->Kind = TGdiObject::Pen;
        pen->PenStyle = r.U32(28);
        pen->PenWidth = r.U32(32);
        // A pen whose style bits 0xF0000 are zero is cosmetic; geometric pens set them.
        pen->Cosmetic = (pen->PenStyle & 0xF0000) == 0;
        pen->Color = r.U32(40);
        const uint32_t brushStyle = r.U32(36), entries = r.U32(48);
        // A hollow brush (style 1) turns the pen into the null style 5.
        if (brushStyle == 1)
            pen->PenStyle = (pen->PenStyle & ~0x0Fu) | 5;
        // Style entries follow at 52, one 32-bit dash or gap length each.
        if (!FitsItems(r, 52, entries, 4))
            return false;
        for (uint32_t i = 0; i < entries; ++i)
            pen->Dashes.push_back(float(r.U32(52 + 4 * i)));
        if (!r.Whole())
            return false;
        CreateObject(r.U32(8), pen);
        break;
    }
    case EmrCreateBrushIndirect: {
        auto brush = std::make_shared<TGdiObject>();
        brush->Kind = TGdiObject::Brush;
        brush->BrushStyle = r.U32(12);
        brush->Color = r.U32(16);
        brush->Hatch = r.U32(20);
        if (!r.Whole())
            return false;
        CreateObject(r.U32(8), brush);
        break;
    }
    case EmrCreateMonoBrush:
    case EmrCreateDIBPatternBrushPt: {
        auto brush = std::make_shared<TGdiObject>();
        brush->Kind = TGdiObject::Brush;
        // Style 5 marks a pattern brush, whose bitmap is the DIB the record carries.
        brush->BrushStyle = 5;
        const uint32_t offBmi = r.U32(16), cbBmi = r.U32(20), offBits = r.U32(24), cbBits = r.U32(28);
        if (!r.Has(offBmi, cbBmi) || !r.Has(offBits, cbBits))
            return false;
        brush->Pattern = DecodeDib(r.Sub(offBmi, cbBmi), r.Sub(offBits, cbBits), false);
        if (brush->Pattern.isNull()) {
            // An unreadable pattern paints as a plain black brush would.
            brush->BrushStyle = 0;
            Damaged();
        }
        CreateObject(r.U32(8), brush);
        break;
    }
    case EmrExtCreateFontIndirectW: {
        auto font = std::make_shared<TGdiObject>();
        font->Kind = TGdiObject::Font;
        font->Height = r.I32(12);
        font->Escapement = r.I32(20);
        font->Weight = r.I32(28);
        font->Italic = r.U8(32);
        font->Underline = r.U8(33);
        font->StrikeOut = r.U8(34);
        font->Charset = r.U8(35);
        // LOGFONTW's face name is 32 UTF-16 units from 40, cut at the first NUL.
        QString face = r.Utf16(40, 32);
        face.truncate(face.indexOf(QChar(0)) < 0 ? face.size() : face.indexOf(QChar(0)));
        font->Face = face;
        if (!r.Whole())
            return false;
        CreateObject(r.U32(8), font);
        break;
    }
    case EmrCreatePalette: {
        // An empty object fills the palette's handle slot, so later select and delete records for
        // that handle find an object.
        auto palette = std::make_shared<TGdiObject>();
        CreateObject(r.U32(8), palette);
        break;
    }
    default: return true;
    }
    return r.Whole();
}

// Each drawing record reads its shape in logical units and hands it to a helper, or draws it here
// after a Reachable check.
bool TPlayer::EmfDrawing(uint32_t type, const TMetaView& r)
{
    std::vector<TGPPointF> points;
    switch (type) {
    case EmrPolygon:
    case EmrPolyline:
    case EmrPolyBezier:
    case EmrPolyBezierTo:
    case EmrPolylineTo:
    case EmrPolygon16:
    case EmrPolyline16:
    case EmrPolyBezier16:
    case EmrPolyBezierTo16:
    case EmrPolylineTo16: {
        // The 16-bit variants follow the 32-bit ones in the same order, so type - 85 + 2 maps each
        // back. Example: 87, the 16-bit polyline, becomes 4.
        const bool small = type >= EmrPolyBezier16;
        const uint32_t kind = small ? type - EmrPolyBezier16 + EmrPolyBezier : type;
        // The count is at 24, after the bounds rectangle, and the points start at 28.
        if (!ReadPoints(r, 28, r.U32(24), small, points))
            return false;
        if (kind == EmrPolygon) {
            Polyline(points, true, true);
        } else if (kind == EmrPolyline) {
            Polyline(points, false, false);
        } else if (kind == EmrPolyBezier) {
            PolyBezier(points, false);
        } else if (kind == EmrPolyBezierTo) {
            PolyBezier(points, true);
        } else {
            for (const TGPPointF& p : points)
                LineTo(QPointF(p.X, p.Y));
        }
        break;
    }
    case EmrPolyPolyline:
    case EmrPolyPolygon:
    case EmrPolyPolyline16:
    case EmrPolyPolygon16: {
        const bool small = type >= EmrPolyPolyline16;
        const bool polygon = type == EmrPolyPolygon || type == EmrPolyPolygon16;
        const uint32_t polys = r.U32(24), total = r.U32(28);
        // The per-polygon counts come first, then all the points. Their sum is kept in 64 bits, so
        // many large counts cannot wrap round to equal total.
        if (!FitsItems(r, 32, polys, 4))
            return false;
        uint64_t sum = 0;
        for (uint32_t i = 0; i < polys; ++i)
            sum += r.U32(32 + 4 * i);
        if (sum != total || !ReadPoints(r, 32 + 4 * polys, total, small, points))
            return false;
        TGPGraphicsPath path;
        size_t from = 0;
        // Example: counts {3, 1, 4} with total 8 give a figure from points 0-2, skip the single
        // point 3, and give a figure from points 4-7.
        for (uint32_t i = 0; i < polys; ++i) {
            const uint32_t n = r.U32(32 + 4 * i);
            if (n >= 2) {
                path.StartFigure();
                path.AddLines(points.data() + from, int(n));
                if (polygon)
                    path.CloseFigure();
            }
            from += n;
        }
        Shape(path, polygon, true);
        break;
    }
    case EmrPolyDraw:
    case EmrPolyDraw16: {
        const bool small = type == EmrPolyDraw16;
        const uint32_t count = r.U32(24);
        if (!ReadPoints(r, 28, count, small, points))
            return false;
        // ReadPoints has proved the points fit in the record, so this offset cannot overflow. One
        // type byte per point follows them.
        const uint32_t typesAt = 28 + count * (small ? 4 : 8);
        if (!r.Has(typesAt, count))
            return false;
        PolyDraw(points, r.Data() + typesAt);
        break;
    }
    case EmrLineTo: LineTo(QPointF(r.I32(8), r.I32(12))); break;
    case EmrSetPixelV: {
        const TGPSolidBrush dot(Ink(r.U32(16)));
        // The pixel is drawn 1 x 1 in file device pixels, whatever the logical scale.
        const QPointF p = LogicalToDevice().map(QPointF(r.I32(8), r.I32(12)));
        if (!Reachable(QTransform(), {{float(p.x()), float(p.y())}}))
            break;
        UseDevice();
        G.FillRectangle(&dot, TGPRectF{float(p.x()), float(p.y()), 1, 1});
        break;
    }
    case EmrRectangle: Rectangle(r.I32(8), r.I32(12), r.I32(16), r.I32(20)); break;
    case EmrEllipse: Ellipse(r.I32(8), r.I32(12), r.I32(16), r.I32(20)); break;
    case EmrRoundRect: RoundRect(r.I32(8), r.I32(12), r.I32(16), r.I32(20), r.I32(24), r.I32(28)); break;
    case EmrArc:
    case EmrChord:
    case EmrPie:
    case EmrArcTo: {
        const int kind = type == EmrArc ? 0 : type == EmrChord ? 1 : type == EmrPie ? 2 : 3;
        Arc(r.I32(8), r.I32(12), r.I32(16), r.I32(20), QPointF(r.I32(24), r.I32(28)), QPointF(r.I32(32), r.I32(36)),
            kind);
        break;
    }
    case EmrAngleArc: {
        const double cx = r.I32(8), cy = r.I32(12), radius = r.U32(16);
        const double start = r.F32(20), sweep = r.F32(24);
        // Sweeps of more than ten full turns (3600 degrees) are refused.
        if (!r.Whole() || std::abs(sweep) > 3600)
            return false;
        TGPGraphicsPath arc;
        // Counter-clockwise degrees, as GDI counts them.
        arc.AddArc(float(cx - radius), float(cy - radius), float(2 * radius), float(2 * radius), float(-start),
                   float(-sweep));
        const auto& pts = arc.Points();
        if (!pts.empty()) {
            // A line joins the current point to the arc's start, and the current point ends at the
            // arc's end.
            LineTo(QPointF(pts.front().X, pts.front().Y));
            if (FInPath)
                FPath->AddPath(arc, true);
            else
                Shape(arc, false, true);
            FDC.Current = QPointF(pts.back().X, pts.back().Y);
        }
        break;
    }
    case EmrFillRgn:
    case EmrFrameRgn:
    case EmrPaintRgn: {
        const uint32_t size = r.U32(24);
        // Region data starts after the fields before it: at 28 for paint, at 32 after the brush
        // index for fill, and at 40 after brush index and frame size for frame.
        const uint32_t at = type == EmrPaintRgn ? 28 : type == EmrFillRgn ? 32 : 40;
        if (!r.Has(at, size))
            return false;
        auto region = EmfRegion(r, at, size);
        if (!region)
            return false;
        // The record's brush stands in for the selected one only while drawing. Every exit after
        // the swap puts the saved brush back.
        TGdiObjectPtr saved = FDC.Brush;
        if (type != EmrPaintRgn) {
            const uint32_t index = r.U32(28);
            // An index with the high bit set names a stock object; any other index points into the
            // object table.
            TGdiObjectPtr brush = (index & 0x80000000u) ? StockObject(index & 0x7FFFFFFF)
                                  : index < FObjects.size() ? FObjects[index] : nullptr;
            if (!brush || brush->Kind != TGdiObject::Brush)
                break;
            FDC.Brush = brush;
        }
        TGPRectF bounds;
        region->GetBounds(bounds);
        if (!Reachable(LogicalToDevice(), bounds)) {
            FDC.Brush = saved;
            break;
        }
        UseGdi();
        if (const TGPBrush* brush = GdiBrush()) {
            if (type == EmrFrameRgn) {
                // The frame is drawn around the region's bounds with a pen as wide as the record's
                // width, at least 1.
                const float w = float(std::max<int32_t>(r.I32(32), 1));
                TGPPen framePen(*brush, w);
                TGPRectF b;
                region->GetBounds(b);
                G.DrawRectangle(&framePen, b);
            } else {
                G.FillRegion(brush, region.get());
            }
        }
        FDC.Brush = saved;
        break;
    }
    case EmrGradientFill: EmfGradientFill(r); break;
    default: return true;
    }
    return r.Whole();
}

// Reads 16-byte vertices (x, y, then 16-bit red, green, blue and alpha) from 36, followed by the
// shapes: index pairs for rectangles in modes 0 and 1, index triples for triangles in mode 2. A
// layout that does not fit breaks the view. A shape indexing past the vertices is skipped as
// damage.
void TPlayer::EmfGradientFill(const TMetaView& r)
{
    const uint32_t vertices = r.U32(24), shapes = r.U32(28), mode = r.U32(32);
    if (!FitsItems(r, 36, vertices, 16) || mode > 2) {
        r.Break();
        return;
    }
    const uint32_t shapeAt = 36 + 16 * vertices, shapeSize = mode == 2 ? 12 : 8;
    if (!FitsItems(r, shapeAt, shapes, shapeSize)) {
        r.Break();
        return;
    }
    auto point = [&](uint32_t i) { return TGPPointF{float(r.I32(36 + 16 * i)), float(r.I32(40 + 16 * i))}; };
    std::vector<TGPPointF> corners(vertices);
    for (uint32_t i = 0; i < vertices; ++i)
        corners[i] = point(i);
    if (!Reachable(LogicalToDevice(), corners))
        return;
    auto color = [&](uint32_t i) {
        const uint32_t at = 44 + 16 * i;
        // Each 16-bit channel keeps its high byte, so red 0xFF00 becomes 0xFF. Alpha is not read.
        return 0xFF000000u | (uint32_t(r.U16(at) >> 8) << 16) | (uint32_t(r.U16(at + 2) >> 8) << 8)
               | (r.U16(at + 4) >> 8);
    };
    UseGdi();
    for (uint32_t s = 0; s < shapes; ++s) {
        const uint32_t at = shapeAt + shapeSize * s;
        if (mode == 2) {
            const uint32_t a = r.U32(at), b = r.U32(at + 4), c = r.U32(at + 8);
            if (a >= vertices || b >= vertices || c >= vertices) {
                Damaged();
                continue;
            }
            const TGPPointF pts[3] = {point(a), point(b), point(c)};
            TGPPathGradientBrush brush(pts, 3);
            ARGB surround[3] = {color(a), color(b), color(c)};
            int n = 3;
            brush.SetSurroundColors(surround, n);
            // The centre takes the mean of the corners. Red, green and blue corners give 255 / 3 =
            // 85 (0x55) per channel, 0xFF555555.
            uint32_t mixed = 0xFF000000u;
            for (int shift : {16, 8, 0})
                mixed |= (((surround[0] >> shift & 0xFF) + (surround[1] >> shift & 0xFF) + (surround[2] >> shift & 0xFF))
                          / 3) << shift;
            brush.SetCenterColor(mixed);
            G.FillPolygon(&brush, pts, 3);
        } else {
            const uint32_t a = r.U32(at), b = r.U32(at + 4);
            if (a >= vertices || b >= vertices) {
                Damaged();
                continue;
            }
            const TGPPointF p = point(a), q = point(b);
            const TGPRectF rect{std::min(p.X, q.X), std::min(p.Y, q.Y), std::abs(q.X - p.X), std::abs(q.Y - p.Y)};
            if (rect.Width <= 0 || rect.Height <= 0)
                continue;
            const bool horizontal = mode == 0;
            // The brush runs from the rectangle's left or top edge. When the first vertex lies
            // right of or below the second, the colours swap so each stays at its own vertex.
            const bool flip = horizontal ? p.X > q.X : p.Y > q.Y;
            TGPLinearGradientBrush brush(rect, flip ? color(b) : color(a), flip ? color(a) : color(b),
                                         horizontal ? LinearGradientModeHorizontal : LinearGradientModeVertical);
            G.FillRectangle(&brush, rect);
        }
    }
}

bool TPlayer::EmfBitmaps(uint32_t type, const TMetaView& r)
{
    switch (type) {
    case EmrBitBlt:
    case EmrStretchBlt:
    case EmrAlphaBlend:
    case EmrTransparentBlt: {
        // The destination rectangle is x, y, cx and cy from byte 24.
        const QRectF dest(r.I32(24), r.I32(28), r.I32(32), r.I32(36));
        const uint32_t rop = r.U32(40);
        const int32_t xSrc = r.I32(44), ySrc = r.I32(48);
        const uint32_t offBmi = r.U32(84), cbBmi = r.U32(88), offBits = r.U32(92), cbBits = r.U32(96);
        if (!r.Whole())
            return false;
        // A record without a bitmap fills dest with the raster operation alone.
        if (cbBmi == 0) {
            PatBlt(dest, rop);
            break;
        }
        if (!r.Has(offBmi, cbBmi) || !r.Has(offBits, cbBits))
            return false;
        const bool blend = type == EmrAlphaBlend;
        // For AlphaBlend the raster field holds a BLENDFUNCTION. Bit 24 (AC_SRC_ALPHA) keeps
        // per-pixel alpha, and the byte at bit 16 is the constant alpha passed to Blit.
        QImage image = DecodeDib(r.Sub(offBmi, cbBmi), r.Sub(offBits, cbBits), blend && (rop >> 24 & 1));
        if (image.isNull()) {
            Damaged();
            break;
        }
        // BitBlt carries no source size, so the source is as large as the destination.
        const double cx = type == EmrBitBlt ? dest.width() : r.I32(100);
        const double cy = type == EmrBitBlt ? dest.height() : r.I32(104);
        if (type == EmrTransparentBlt) {
            // The colour named in place of the raster operation is left out.
            image = image.convertToFormat(QImage::Format_ARGB32);
            // The transparent colour is a COLORREF, and Ink puts it into the image's channel order
            // before pixels are compared.
            const uint32_t key = Ink(rop) & 0xFFFFFF;
            for (int y = 0; y < image.height(); ++y) {
                auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
                for (int x = 0; x < image.width(); ++x)
                    if ((line[x] & 0xFFFFFF) == key)
                        line[x] = 0;
            }
        }
        // Both paths copy with raster operation 0x00CC0020, the plain source copy, except a
        // non-transparent blit, which keeps its own operation.
        if (blend)
            Blit(dest, image, QRectF(xSrc, ySrc, cx, cy), 0x00CC0020, rop >> 24 & 1, uint8_t(rop >> 16));
        else
            Blit(dest, image, QRectF(xSrc, ySrc, cx, cy), type == EmrTransparentBlt ? 0x00CC0020 : rop, false, 255);
        break;
    }
    case EmrStretchDIBits:
    case EmrSetDIBitsToDevice: {
        const bool stretch = type == EmrStretchDIBits;
        const int32_t xDest = r.I32(24), yDest = r.I32(28), xSrc = r.I32(32), ySrc = r.I32(36);
        const int32_t cxSrc = r.I32(40), cySrc = r.I32(44);
        const uint32_t offBmi = r.U32(48), cbBmi = r.U32(52), offBits = r.U32(56), cbBits = r.U32(60);
        // SetDIBitsToDevice has no raster operation or destination size, so it copies the source
        // size unscaled.
        const uint32_t rop = stretch ? r.U32(68) : 0x00CC0020;
        const int32_t cxDest = stretch ? r.I32(72) : cxSrc, cyDest = stretch ? r.I32(76) : cySrc;
        if (!r.Whole())
            return false;
        const QRectF dest(xDest, yDest, cxDest, cyDest);
        if (cbBmi == 0) {
            PatBlt(dest, rop);
            break;
        }
        if (!r.Has(offBmi, cbBmi) || !r.Has(offBits, cbBits))
            return false;
        const TMetaView info = r.Sub(offBmi, cbBmi);
        const QImage image = DecodeDib(info, r.Sub(offBits, cbBits), false);
        if (image.isNull()) {
            Damaged();
            break;
        }
        // Source rows count from the bottom of a bottom-up bitmap.
        const bool bottomUp = info.U32(0) == 12 ? true : info.I32(8) > 0;
        // Example: a bottom-up bitmap 100 rows high with ySrc 10 and cySrc 20 takes image rows 70
        // to 89.
        const double top = bottomUp ? image.height() - ySrc - cySrc : ySrc;
        Blit(dest, image, QRectF(xSrc, top, cxSrc, cySrc), rop, false, 255);
        break;
    }
    default: return true;
    }
    return r.Whole();
}

bool TPlayer::EmfText(uint32_t type, const TMetaView& r)
{
    if (type != EmrExtTextOutW && type != EmrExtTextOutA)
        return true;
    // EMRTEXT from byte 36 on; its offsets count from the record's start.
    const QPointF at(r.I32(36), r.I32(40));
    // The string and advance offsets count from the record's start, so they are checked against r
    // directly.
    const uint32_t chars = r.U32(44), offString = r.U32(48), options = r.U32(52);
    const QRectF rect(QPointF(r.I32(56), r.I32(60)), QPointF(r.I32(64), r.I32(68)));
    const uint32_t offDx = r.U32(72);
    if (!r.Whole())
        return false;
    const bool wide = type == EmrExtTextOutW;
    // A character count beyond the record's size is refused at once. The byte length is then
    // checked in 64 bits.
    if (chars > r.Size() || !r.Has(offString, uint64_t(chars) * (wide ? 2 : 1)))
        return false;
    QString text;
    if (wide) {
        text = r.Utf16(offString, chars);
    } else {
        text = AnsiToString(r.Bytes(offString, chars));
    }
    constexpr uint32_t EtoPdy = 0x2000;
    // With ETO_PDY (0x2000) the advance array holds an x and y pair per character, twice as many
    // entries.
    const bool pdy = options & EtoPdy;
    std::vector<double> dx;
    if (offDx != 0 && chars > 0) {
        const uint32_t n = pdy ? 2 * chars : chars;
        if (!FitsItems(r, offDx, n, 4))
            return false;
        for (uint32_t i = 0; i < n; ++i)
            dx.push_back(r.I32(offDx + 4 * i));
    }
    // The rectangle is passed when it is valid, or when the options ask for opaque (2) or clipped
    // (4) output.
    TextOut(at, text, dx, options, rect.isValid() || (options & 6) ? &rect : nullptr, pdy);
    return r.Whole();
}

}  // namespace metafile
