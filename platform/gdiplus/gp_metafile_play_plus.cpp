// EMF+ records, as GDI+ writes them into the comments of an EMF.

#include "platform/gdiplus/gp_metafile_player.h"

#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_codecs.h"
#include "platform/gdiplus/gp_font.h"
#include "platform/gdiplus/gp_graphics.h"
#include "platform/gdiplus/gp_hatch.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/gp_pen.h"
#include "platform/gdiplus/gp_region.h"
#include "platform/gdiplus/gp_string_format.h"
#include "platform/vcl/streams.h"

#include <QRawFont>

#include <algorithm>
#include <cmath>

namespace metafile {

namespace {

// Record type codes of the EMF+ stream. PlusRecord dispatches two contiguous ranges (PlusClear to
// PlusDrawBeziers, PlusSetRenderingOrigin to PlusOffsetClip) by comparison, so a code added inside
// either range is sent to that range's handler.
enum : uint16_t {
    PlusHeader = 0x4001, PlusEndOfFile = 0x4002, PlusGetDC = 0x4004, PlusObjectRecord = 0x4008, PlusClear = 0x4009,
    PlusFillRects = 0x400A, PlusDrawRects = 0x400B, PlusFillPolygon = 0x400C, PlusDrawLines = 0x400D,
    PlusFillEllipse = 0x400E, PlusDrawEllipse = 0x400F, PlusFillPie = 0x4010, PlusDrawPie = 0x4011,
    PlusDrawArc = 0x4012, PlusFillRegion = 0x4013, PlusFillPath = 0x4014, PlusDrawPath = 0x4015,
    PlusFillClosedCurve = 0x4016, PlusDrawClosedCurve = 0x4017, PlusDrawCurve = 0x4018, PlusDrawBeziers = 0x4019,
    PlusDrawImage = 0x401A, PlusDrawImagePoints = 0x401B, PlusDrawString = 0x401C,
    PlusSetRenderingOrigin = 0x401D, PlusSetAntiAliasMode = 0x401E, PlusSetTextRenderingHint = 0x401F,
    PlusSetTextContrast = 0x4020, PlusSetInterpolationMode = 0x4021, PlusSetPixelOffsetMode = 0x4022,
    PlusSetCompositingMode = 0x4023, PlusSetCompositingQuality = 0x4024, PlusSave = 0x4025,
    PlusRestore = 0x4026, PlusBeginContainer = 0x4027, PlusBeginContainerNoParams = 0x4028,
    PlusEndContainer = 0x4029, PlusSetWorldTransform = 0x402A, PlusResetWorldTransform = 0x402B,
    PlusMultiplyWorldTransform = 0x402C, PlusTranslateWorldTransform = 0x402D, PlusScaleWorldTransform = 0x402E,
    PlusRotateWorldTransform = 0x402F, PlusSetPageTransform = 0x4030, PlusResetClip = 0x4031,
    PlusSetClipRect = 0x4032, PlusSetClipPath = 0x4033, PlusSetClipRegion = 0x4034, PlusOffsetClip = 0x4035,
    PlusDrawDriverString = 0x4036,
};

// Object kinds as carried in bits 8 to 14 of an object record's flags. PlusMakeObject builds by
// them and stores them in the slot, and PlusSlot compares against them, so a slot holding a pen is
// never returned when a brush is asked for.
enum : uint16_t { ObjBrush = 1, ObjPen = 2, ObjPath = 3, ObjRegion = 4, ObjImage = 5, ObjFont = 6, ObjFormat = 7 };

// FlagColor makes PlusBrush treat its value as an inline ARGB colour instead of an object id.
// FlagCompressed selects 16-bit integer coordinates and FlagRelative byte-coded offsets in
// ReadPoints and ReadRects. MaxRegionDepth bounds the recursion of ReadRegionNode.
constexpr uint16_t FlagColor = 0x8000, FlagCompressed = 0x4000, FlagRelative = 0x0800;
constexpr int MaxRegionDepth = 64;

// Six consecutive 32-bit floats from at, taken as m11, m12, m21, m22, dx, dy: 24 bytes that
// callers step over themselves. Callers check d.Whole() afterwards to catch a matrix that runs off
// the end of the view.
QTransform Matrix(const TMetaView& d, uint32_t at)
{
    return QTransform(d.F32(at), d.F32(at + 4), d.F32(at + 8), d.F32(at + 12), d.F32(at + 16), d.F32(at + 20));
}

// Hands the affine part back in the same six-value order Matrix reads, narrowing each double to
// float; any perspective terms of the QTransform are not carried over.
TGPMatrix ToGp(const QTransform& t)
{
    return TGPMatrix(float(t.m11()), float(t.m12()), float(t.m21()), float(t.m22()), float(t.dx()), float(t.dy()));
}

// Points as floats, 16-bit integers or relative offsets; at moves past them.
bool ReadPoints(const TMetaView& d, uint32_t& at, uint32_t count, uint16_t flags, std::vector<TGPPointF>& points)
{
    // Each point takes at least one byte even in relative form, so a count larger than the whole
    // view cannot fit and is refused before reserve() could allocate a huge vector.
    if (count > d.Size())
        return false;
    points.clear();
    points.reserve(count);
    // Relative form: each coordinate is a one- or two-byte signed delta from the previous point,
    // and the first point is taken from (0, 0).
    if (flags & FlagRelative) {
        auto coordinate = [&](float& v) {
            const uint8_t b = d.U8(at++);
            int value;
            // High bit set: a 15-bit value over two bytes, sign-extended from bit 14; bytes 0xC0
            // 0x00 give 0x4000, which becomes -16384.
            if (b & 0x80) {
                value = ((b & 0x7F) << 8) | d.U8(at++);
                if (value & 0x4000)
                    value -= 0x8000;
            } else {
                // One-byte form: a 7-bit signed value, so 0x3F gives 63 and 0x7F gives 127 - 128 =
                // -1.
                value = b & 0x7F;
                if (value & 0x40)
                    value -= 0x80;
            }
            // p is not reset between points, so each delta is added to the coordinate of the point
            // before it.
            v += float(value);
        };
        TGPPointF p;
        // The loop stops as soon as a read runs past the view, and the false result then reports
        // the damage.
        for (uint32_t i = 0; i < count && d.Whole(); ++i) {
            coordinate(p.X);
            coordinate(p.Y);
            points.push_back(p);
        }
        return d.Whole();
    }
    // Compressed points are two int16 values (4 bytes); otherwise two floats (8 bytes).
    const uint32_t size = flags & FlagCompressed ? 4 : 8;
    // The whole array is checked up front so the loop below reads without further checks.
    if (!FitsItems(d, at, count, size))
        return false;
    // at is left just past the last point, which is where ReadPath expects the point type bytes.
    for (uint32_t i = 0; i < count; ++i, at += size) {
        if (size == 4)
            points.push_back(TGPPointF{float(d.I16(at)), float(d.I16(at + 2))});
        else
            points.push_back(TGPPointF{d.F32(at), d.F32(at + 4)});
    }
    return d.Whole();
}

// Unlike ReadPoints, at is taken by value and is not advanced. Compressed rectangles are four
// int16 values x, y, width, height (8 bytes); otherwise four floats (16 bytes).
bool ReadRects(const TMetaView& d, uint32_t at, uint32_t count, bool compressed, std::vector<TGPRectF>& rects)
{
    const uint32_t size = compressed ? 8 : 16;
    if (!FitsItems(d, at, count, size))
        return false;
    // Sized to count so that callers asking for one rectangle can use rects[0] directly. A count
    // of zero leaves the vector empty and still succeeds.
    rects.resize(count);
    for (uint32_t i = 0; i < count; ++i, at += size)
        rects[i] = compressed ? TGPRectF{float(d.I16(at)), float(d.I16(at + 2)), float(d.I16(at + 4)),
                                         float(d.I16(at + 6))}
                              : TGPRectF{d.F32(at), d.F32(at + 4), d.F32(at + 8), d.F32(at + 12)};
    return d.Whole();
}

// A path object: points and their GDI+ type bytes.
std::unique_ptr<TGPGraphicsPath> ReadPath(const TMetaView& d)
{
    // Point count at 4 and path flags at 8, with points from 12; the first four bytes are not
    // read. The flags are narrowed to 16 bits so FlagCompressed and FlagRelative apply to the
    // points.
    const uint32_t count = d.U32(4), flags = d.U32(8);
    uint32_t at = 12;
    std::vector<TGPPointF> points;
    if (!d.Whole() || !ReadPoints(d, at, count, uint16_t(flags), points))
        return nullptr;
    std::vector<uint8_t> types;
    types.reserve(count);
    // Flag bit 0x1000 means the type bytes are run-length coded rather than one per point.
    if (flags & 0x1000) {
        // Run-length coded types: a run count, then the type.
        while (types.size() < count) {
            // Each run is two bytes, with the length in the low six bits. A zero run would loop
            // forever, and a run overshooting count would leave types longer than the points, so
            // both are refused.
            const uint8_t run = d.U8(at) & 0x3F, type = d.U8(at + 1);
            at += 2;
            if (!d.Whole() || run == 0 || types.size() + run > count)
                return nullptr;
            types.insert(types.end(), run, type);
        }
    } else {
        // Uncoded form: exactly one type byte per point, directly after the points.
        if (!d.Has(at, count))
            return nullptr;
        types.assign(d.Data() + at, d.Data() + at + count);
    }
    // Figures start with a start point; Beziers come in threes.
    size_t bezierRun = 0;
    // Only the low three bits give the point kind. The first point must start a figure, only
    // start, line and Bezier kinds are accepted, and each run of Bezier points must be a multiple
    // of three. For example start, Bezier x3, line passes, but start, Bezier x2, line fails.
    for (size_t i = 0; i < types.size(); ++i) {
        const uint8_t kind = types[i] & 0x07;
        if (i == 0 && kind != PathPointTypeStart)
            return nullptr;
        if (kind != PathPointTypeStart && kind != PathPointTypeLine && kind != PathPointTypeBezier)
            return nullptr;
        if (kind == PathPointTypeBezier) {
            ++bezierRun;
        } else {
            if (bezierRun % 3 != 0)
                return nullptr;
            bezierRun = 0;
        }
    }
    // A run of Bezier points ending the path is held to the same multiple-of-three rule.
    if (bezierRun % 3 != 0)
        return nullptr;
    // A count of zero passes every check and yields an empty path.
    return std::make_unique<TGPGraphicsPath>(points.data(), types.data(), int(count));
}

// Recursive descent over the region's node tree in prefix order: a combine node's left and right
// subtrees follow it directly, and at advances across them. depth and nodesLeft cap both the
// nesting and the total work.
std::unique_ptr<TGPRegion> ReadRegionNode(const TMetaView& d, uint32_t& at, int depth, uint32_t& nodesLeft)
{
    if (depth > MaxRegionDepth || nodesLeft == 0)
        return nullptr;
    // The budget is taken before the type is read, so leaves count against it as well as combine
    // nodes.
    --nodesLeft;
    const uint32_t type = d.U32(at);
    at += 4;
    if (!d.Whole())
        return nullptr;
    switch (type) {
    // Rectangle leaf: four floats x, y, width, height.
    case 0x10000000: {
        const TGPRectF rect{d.F32(at), d.F32(at + 4), d.F32(at + 8), d.F32(at + 12)};
        at += 16;
        return d.Whole() ? std::make_unique<TGPRegion>(rect) : nullptr;
    }
    // Path leaf: a byte length, then a path record parsed in its own sub-view so its offsets start
    // at zero.
    case 0x10000001: {
        const uint32_t size = d.U32(at);
        if (!d.Has(at + 4, size))
            return nullptr;
        auto path = ReadPath(d.Sub(at + 4, size));
        at += 4 + size;
        return path ? std::make_unique<TGPRegion>(path.get()) : nullptr;
    }
    // Explicitly emptied region, unlike 0x10000003 below, which is left as default-constructed.
    case 0x10000002: {
        auto empty = std::make_unique<TGPRegion>();
        empty->MakeEmpty();
        return empty;
    }
    case 0x10000003: return std::make_unique<TGPRegion>();
    // Combine nodes: if either child fails to parse, the whole region fails.
    case 1:
    case 2:
    case 3:
    case 4:
    case 5: {
        auto left = ReadRegionNode(d, at, depth + 1, nodesLeft);
        if (!left)
            return nullptr;
        auto right = ReadRegionNode(d, at, depth + 1, nodesLeft);
        if (!right)
            return nullptr;
        // And, Or, Xor, Exclude and Complement, as GDI+'s combine modes.
        left->Combine(*right, CombineMode(type));
        return left;
    }
    // An unknown node type rejects the whole region, since the offset of anything after it cannot
    // be known.
    default: return nullptr;
    }
}

std::unique_ptr<TGPBrush> ReadBrush(const TMetaView& d);

// An image object: raw pixels, a compressed picture file, or a metafile.
std::unique_ptr<TGPImage> ReadImage(const TMetaView& d)
{
    // Kind at 4. Kind 2 is a compressed picture whose byte length is at 12 and whose data starts
    // at 16; it is decoded by TGPImage from a memory stream.
    const uint32_t type = d.U32(4);
    if (type == 2) {
        const uint32_t size = d.U32(12);
        if (!d.Has(16, size))
            return nullptr;
        TMemoryStream stream;
        stream.WriteBytes(d.Bytes(16, size));
        // The stream is rewound so the image constructor reads from the first byte written.
        stream.SetPosition(0);
        auto image = std::make_unique<TGPImage>(stream);
        // A picture that fails to load gives no object, not an image in an error state.
        return image->GetLastStatus() == Ok ? std::move(image) : nullptr;
    }
    if (type != 1)
        return nullptr;
    // Kind 1 is a bitmap: width 8, height 12, stride 16, pixel format 20, data kind 24, data from
    // 28.
    const int32_t width = d.I32(8), height = d.I32(12), stride = d.I32(16);
    const uint32_t format = d.U32(20), kind = d.U32(24);
    // The pixel count is capped at MaxDibPixels before any allocation; the product is formed in 64
    // bits so it cannot wrap.
    if (!d.Whole() || width <= 0 || height <= 0 || int64_t(width) * height > MaxDibPixels)
        return nullptr;
    // Data kind 1: compressed data taking the rest of the record, decoded by DecodeImage. The min
    // keeps the length from wrapping when the view is shorter than 28 bytes.
    if (kind == 1) {
        TDecodedImage decoded;
        if (DecodeImage(d.Bytes(28, d.Size() - std::min<uint32_t>(28, d.Size())), decoded) != Ok)
            return nullptr;
        return std::make_unique<TGPBitmap>(decoded.Image);
    }
    if (kind != 0)
        return nullptr;
    uint32_t at = 28;
    QList<QRgb> palette;
    // Format bit 0x00010000: a palette precedes the pixels. A word at 28 is not read, the entry
    // count is at 32, then four-byte entries. More than 256 entries are refused, and at moves past
    // the palette.
    if (format & 0x00010000) {
        const uint32_t count = d.U32(at + 4);
        if (!FitsItems(d, at + 8, count, 4) || count > 256)
            return nullptr;
        for (uint32_t i = 0; i < count; ++i)
            palette.push_back(d.U32(at + 8 + 4 * i));
        at += 8 + 4 * count;
    }
    QImage::Format qformat;
    int bits;
    // Only these eight format codes are accepted; any other fails the image.
    switch (format) {
    case 0x0026200A: qformat = QImage::Format_ARGB32; bits = 32; break;
    case 0x000E200B: qformat = QImage::Format_ARGB32_Premultiplied; bits = 32; break;
    case 0x00022009: qformat = QImage::Format_RGB32; bits = 32; break;
    case 0x00021808: qformat = QImage::Format_BGR888; bits = 24; break;
    case 0x00021005: qformat = QImage::Format_RGB555; bits = 16; break;
    case 0x00021006: qformat = QImage::Format_RGB16; bits = 16; break;
    case 0x00030803: qformat = QImage::Format_Indexed8; bits = 8; break;
    case 0x00030101: qformat = QImage::Format_Mono; bits = 1; break;
    default: return nullptr;
    }
    // Bytes one row actually needs, rounded up: width 10 at 1 bit gives 2, and width 10 at 24 bits
    // gives 30.
    const int64_t rowBytes = (int64_t(width) * bits + 7) / 8;
    // Pixels the record does not hold are never read.
    if (stride < rowBytes || !d.Has(at, uint64_t(stride) * uint64_t(height)))
        return nullptr;
    QImage image(width, height, qformat);
    if (image.isNull())
        return nullptr;
    // Only rowBytes are copied per row; any stride padding beyond them is skipped.
    for (int y = 0; y < height; ++y)
        std::memcpy(image.scanLine(y), d.Data() + at + uint64_t(stride) * y, size_t(rowBytes));
    // The indexed formats (8 and 1 bit) cannot be shown without colours, so they fail when no
    // palette came with them.
    if (!palette.isEmpty())
        image.setColorTable(palette);
    else if (bits <= 8)
        return nullptr;
    // Every raw bitmap ends up as ARGB32, whatever its stored format.
    return std::make_unique<TGPBitmap>(image.convertToFormat(QImage::Format_ARGB32));
}

// Reads the optional tail of a gradient brush in fixed order: transform, preset colours, blend
// factors. at advances past each part present, so a caller reading further fields finds them after
// the last one. A bad count stops reading and marks the view through Break.
void ReadBlend(const TMetaView& d, uint32_t& at, uint32_t flags, TGPGradientBrush& brush)
{
    if (flags & 0x02) {  // transform
        const TGPMatrix m = ToGp(Matrix(d, at));
        static_cast<TGPTransformedBrush&>(brush).SetTransform(&m);
        at += 24;
    }
    if (flags & 0x04) {  // preset colours
        // A count, then count float positions followed by count ARGB colours: 8 bytes per entry in
        // all, which is what FitsItems checks. Fewer than two entries cannot form a gradient.
        const uint32_t count = d.U32(at);
        if (count < 2 || !FitsItems(d, at + 4, count, 8))
            return d.Break();
        std::vector<float> positions(count);
        std::vector<ARGB> colors(count);
        for (uint32_t i = 0; i < count; ++i) {
            positions[i] = d.F32(at + 4 + 4 * i);
            colors[i] = d.U32(at + 4 + 4 * count + 4 * i);
        }
        brush.SetInterpolationColors(colors.data(), positions.data(), int(count));
        at += 4 + 8 * count;
    }
    // Same layout as the preset colours, with float factors in place of the colours.
    if (flags & 0x08) {  // blend factors
        const uint32_t count = d.U32(at);
        if (count < 2 || !FitsItems(d, at + 4, count, 8))
            return d.Break();
        std::vector<float> positions(count), factors(count);
        for (uint32_t i = 0; i < count; ++i) {
            positions[i] = d.F32(at + 4 + 4 * i);
            factors[i] = d.F32(at + 4 + 4 * count + 4 * i);
        }
        brush.SetBlend(factors.data(), positions.data(), int(count));
        at += 4 + 8 * count;
    }
    // Bit 0x80 turns gamma correction on; every other value turns it off.
    brush.SetGammaCorrection(flags & 0x80);
}

std::unique_ptr<TGPBrush> ReadBrush(const TMetaView& d)
{
    // Brush kind at 4; each case reads its own fields from 8 onward.
    const uint32_t type = d.U32(4);
    switch (type) {
    // Solid: one ARGB colour at 8.
    case 0: return std::make_unique<TGPSolidBrush>(d.U32(8));
    case 1: {
        // Hatch: style at 8, foreground colour at 12, background colour at 16. Styles above 52 are
        // refused before the cast.
        const uint32_t style = d.U32(8);
        if (style > 52)
            return nullptr;
        return std::make_unique<TGPHatchBrush>(HatchStyle(style), d.U32(12), d.U32(16));
    }
    // Texture: flags at 8 and wrap mode at 12, then an optional matrix, then an image record
    // filling the rest of the brush.
    case 2: {
        const uint32_t flags = d.U32(8);
        const int32_t wrap = d.I32(12);
        uint32_t at = 16;
        QTransform t;
        if (flags & 0x02) {
            t = Matrix(d, at);
            at += 24;
        }
        // Wrap modes 0 to 4 are accepted here, as for path gradients; linear gradients accept only
        // 0 to 3.
        if (!d.Whole() || wrap < 0 || wrap > 4)
            return nullptr;
        // The min keeps the remaining length from wrapping when at lies past the end of the view.
        auto image = ReadImage(d.Sub(at, d.Size() - std::min(at, d.Size())));
        if (!image)
            return nullptr;
        auto brush = std::make_unique<TGPTextureBrush>(image.get(), WrapMode(wrap));
        // Without the matrix flag, t is still identity, so the transform is set in both cases.
        const TGPMatrix m = ToGp(t);
        brush->SetTransform(&m);
        return brush;
    }
    // Path gradient: flags 8, wrap 12, centre colour 16, centre point 20 and 24, surround count
    // 28, then that many surround colours from 32.
    case 3: {
        const uint32_t flags = d.U32(8);
        const int32_t wrap = d.I32(12);
        const ARGB center = d.U32(16);
        const TGPPointF centerPoint{d.F32(20), d.F32(24)};
        const uint32_t surroundCount = d.U32(28);
        if (!d.Whole() || surroundCount == 0 || !FitsItems(d, 32, surroundCount, 4) || wrap < 0 || wrap > 4)
            return nullptr;
        std::vector<ARGB> surround(surroundCount);
        for (uint32_t i = 0; i < surroundCount; ++i)
            surround[i] = d.U32(32 + 4 * i);
        uint32_t at = 32 + 4 * surroundCount;
        std::unique_ptr<TGPPathGradientBrush> brush;
        // Flag bit 0x01: the boundary is a length-prefixed path. Otherwise it is a point count and
        // that many uncompressed float points; flags 0 forces that form.
        if (flags & 0x01) {
            const uint32_t size = d.U32(at);
            if (!d.Has(at + 4, size))
                return nullptr;
            auto path = ReadPath(d.Sub(at + 4, size));
            if (!path)
                return nullptr;
            brush = std::make_unique<TGPPathGradientBrush>(path.get());
            at += 4 + size;
        } else {
            const uint32_t count = d.U32(at);
            at += 4;
            std::vector<TGPPointF> points;
            if (count < 2 || !ReadPoints(d, at, count, 0, points))
                return nullptr;
            brush = std::make_unique<TGPPathGradientBrush>(points.data(), int(count), WrapMode(wrap));
        }
        brush->SetCenterColor(center);
        brush->SetCenterPoint(centerPoint);
        int n = int(surroundCount);
        brush->SetSurroundColors(surround.data(), n);
        // The blend tail follows the boundary, so at must already be past the path or the points.
        ReadBlend(d, at, flags, *brush);
        if (flags & 0x40) {
            // Focus scales: a count (always 2), then x and y.
            brush->SetFocusScales(d.F32(at + 4), d.F32(at + 8));
        }
        return d.Whole() ? std::move(brush) : nullptr;
    }
    // Linear gradient: flags 8, wrap 12, rectangle 16 to 28, start and end colours 32 and 36.
    // Bytes 40 to 47 are not read, and the optional tail starts at 48. A zero-sized rectangle is
    // refused.
    case 4: {
        const uint32_t flags = d.U32(8);
        const int32_t wrap = d.I32(12);
        const TGPRectF rect{d.F32(16), d.F32(20), d.F32(24), d.F32(28)};
        const ARGB c1 = d.U32(32), c2 = d.U32(36);
        if (!d.Whole() || wrap < 0 || wrap > 3 || rect.Width == 0 || rect.Height == 0)
            return nullptr;
        // Built horizontal; only the transform ReadBlend may set can change the gradient's
        // direction.
        auto brush = std::make_unique<TGPLinearGradientBrush>(rect, c1, c2, LinearGradientModeHorizontal);
        brush->SetWrapMode(WrapMode(wrap));
        uint32_t at = 48;
        ReadBlend(d, at, flags, *brush);
        return d.Whole() ? std::move(brush) : nullptr;
    }
    default: return nullptr;
    }
}

std::unique_ptr<TGPPen> ReadPen(const TMetaView& d)
{
    // Pen flags at 8 and width at 16; bytes 4 and 12 are not read. Optional fields follow from 20,
    // each present only when its flag bit is set and read in bit order, and a brush record closes
    // the pen.
    const uint32_t flags = d.U32(8);
    const float width = d.F32(16);
    uint32_t at = 20;
    if (!d.Whole() || width < 0)
        return nullptr;
    // The colour is a placeholder; the brush read at the end replaces it.
    auto pen = std::make_unique<TGPPen>(0xFF000000u, width);
    if (flags & 0x01) {
        const TGPMatrix m = ToGp(Matrix(d, at));
        pen->SetTransform(m);
        at += 24;
    }
    if (flags & 0x02) {
        // Only the low byte of each cap field is used.
        pen->SetStartCap(LineCap(d.I32(at) & 0xFF));
        at += 4;
    }
    if (flags & 0x04) {
        pen->SetEndCap(LineCap(d.I32(at) & 0xFF));
        at += 4;
    }
    if (flags & 0x08) {
        // Only the low two bits of the join are used.
        pen->SetLineJoin(LineJoin(d.U32(at) & 3));
        at += 4;
    }
    if (flags & 0x10) {
        pen->SetMiterLimit(d.F32(at));
        at += 4;
    }
    if (flags & 0x20) {
        const int32_t style = d.I32(at);
        // An out-of-range dash style is ignored, but its four bytes are still consumed so the
        // later fields stay aligned.
        if (style >= 0 && style <= 4)
            pen->SetDashStyle(DashStyle(style));
        at += 4;
    }
    if (flags & 0x40) {
        const int32_t cap = d.I32(at);
        // Code 2 gives round, 3 gives triangle, and any other value flat.
        pen->SetDashCap(cap == 2 ? DashCapRound : cap == 3 ? DashCapTriangle : DashCapFlat);
        at += 4;
    }
    if (flags & 0x80) {
        pen->SetDashOffset(d.F32(at));
        at += 4;
    }
    // Dash array: a count, then that many floats. An empty array is consumed but not applied.
    if (flags & 0x100) {
        const uint32_t count = d.U32(at);
        if (!FitsItems(d, at + 4, count, 4))
            return nullptr;
        std::vector<float> dashes(count);
        for (uint32_t i = 0; i < count; ++i)
            dashes[i] = d.F32(at + 4 + 4 * i);
        if (count > 0)
            pen->SetDashPattern(dashes.data(), int(count));
        at += 4 + 4 * count;
    }
    if (flags & 0x200) {
        // Code 1 gives inset alignment; any other value centre.
        pen->SetAlignment(d.I32(at) == 1 ? PenAlignmentInset : PenAlignmentCenter);
        at += 4;
    }
    // Compound array: applied only with at least two entries, but always stepped over.
    if (flags & 0x400) {
        const uint32_t count = d.U32(at);
        if (!FitsItems(d, at + 4, count, 4))
            return nullptr;
        std::vector<float> compound(count);
        for (uint32_t i = 0; i < count; ++i)
            compound[i] = d.F32(at + 4 + 4 * i);
        if (count >= 2)
            pen->SetCompoundArray(compound.data(), int(count));
        at += 4 + 4 * count;
    }
    for (uint32_t customCap : {0x800u, 0x1000u})
        if (flags & customCap) {
            // Custom caps are passed over; the plain caps stand in for them.
            const uint32_t size = d.U32(at);
            if (!d.Has(at + 4, size))
                return nullptr;
            at += 4 + size;
        }
    // The brush takes the rest of the pen; without a valid brush the pen fails.
    auto brush = ReadBrush(d.Sub(at, d.Size() - std::min(at, d.Size())));
    if (!brush || !d.Whole())
        return nullptr;
    pen->SetBrush(*brush);
    return pen;
}

std::unique_ptr<TGPStringFormat> ReadFormat(const TMetaView& d)
{
    // The word at 4 is passed to the constructor as the format's flags.
    auto format = std::make_unique<TGPStringFormat>(int(d.U32(4)));
    // Alignment at 12, line alignment at 16, trimming at 44. Values outside their ranges leave the
    // defaults; no other field is read.
    const uint32_t align = d.U32(12), lineAlign = d.U32(16), trimming = d.U32(44);
    if (align <= 2)
        format->SetAlignment(StringAlignment(align));
    if (lineAlign <= 2)
        format->SetLineAlignment(StringAlignment(lineAlign));
    if (trimming <= 5)
        format->SetTrimming(StringTrimming(trimming));
    return d.Whole() ? std::move(format) : nullptr;
}

}  // namespace

// --------------------------------------------------------------- records

void TPlayer::PlayPlusRecords(const TMetaView& data)
{
    // Walks the EMF+ records packed in one buffer. Each has a 12-byte header: 16-bit type and
    // flags, then a 32-bit total size and a 32-bit data size.
    uint32_t at = 0;
    while (at < data.Size()) {
        if (!data.Has(at, 12))
            return Damaged();
        const uint16_t type = data.U16(at), flags = data.U16(at + 2);
        const uint32_t size = data.U32(at + 4), dataSize = data.U32(at + 8);
        // For example size 16 with data size 4 passes, while data size 8 would overrun the record.
        // Requiring size of at least 12 also guarantees the loop always advances.
        if (size < 12 || size % 4 != 0 || !data.Has(at, size) || dataSize > size - 12)
            return Damaged();
        // The view stops at dataSize, so a handler never sees the record's padding.
        const TMetaView d = data.Sub(at + 12, dataSize);
        // In a dual file the GDI records draw only right after GetDC.
        if (FHeader.IsEmfPlusDual())
            FGdiEnabled = type == PlusGetDC;
        PlusRecord(type, flags, d);
        // A handler that read outside its view marks damage, but playback goes on with the next
        // record.
        if (!d.Whole())
            Damaged();
        // Advances by the record size, not the data size, which skips any padding.
        at += size;
    }
}

void TPlayer::PlusRecord(uint16_t type, uint16_t flags, const TMetaView& d)
{
    // Header, end-of-file and GetDC records draw nothing here; GetDC's effect on GDI output is
    // applied in PlayPlusRecords. Types that match no branch are ignored.
    if (type == PlusObjectRecord)
        return PlusObject(flags, d);
    if (type == PlusHeader || type == PlusEndOfFile || type == PlusGetDC)
        return;
    if (type == PlusDrawString || type == PlusDrawDriverString)
        return PlusText(type, flags, d);
    if (type == PlusDrawImage || type == PlusDrawImagePoints)
        return PlusImage(type, flags, d);
    // Both range tests rely on the order of the enum values above.
    if (type >= PlusClear && type <= PlusDrawBeziers)
        return PlusDraw(type, flags, d);
    if (type >= PlusSetRenderingOrigin && type <= PlusOffsetClip)
        return PlusState(type, flags, d);
}

void TPlayer::PlusObject(uint16_t flags, const TMetaView& d)
{
    // Object id in the low byte, object kind in bits 8 to 14; bit 15 marks a continued object.
    const uint8_t id = flags & 0xFF;
    const uint16_t type = (flags >> 8) & 0x7F;
    if (id >= FPlusObjects.size())
        return Damaged();
    if (flags & 0x8000) {
        // Part of an object too large for one record: the total size first.
        const uint32_t total = d.U32(0);
        // The declared total may not exceed FBytes.size().
        if (!d.Whole() || total > uint32_t(FBytes.size()))
            return Damaged();
        // A part for another id, kind or total starts a fresh accumulation and drops whatever was
        // gathered before.
        if (FPendingId != id || FPendingType != type || FPendingTotal != total) {
            FPending.clear();
            FPendingId = id;
            FPendingType = type;
            FPendingTotal = total;
        }
        // The part's payload follows its 4-byte total.
        FPending += d.Bytes(4, d.Size() - std::min<uint32_t>(4, d.Size()));
        // Once enough bytes have arrived, the object is built from exactly total bytes; any
        // surplus is dropped. An FPendingId of -1 marks that nothing is pending.
        if (uint32_t(FPending.size()) >= total) {
            const QByteArray whole = FPending.left(total);
            FPending.clear();
            FPendingId = -1;
            PlusMakeObject(id, type, TMetaView(reinterpret_cast<const uint8_t*>(whole.constData()), total));
        }
        return;
    }
    // A plain record with the pending id and kind is taken as the final part. The object is then
    // built even if fewer than total bytes arrived.
    if (FPendingId == id && FPendingType == type && !FPending.isEmpty()) {
        FPending += d.Bytes(0, d.Size());
        const QByteArray whole = FPending.left(FPendingTotal);
        FPending.clear();
        FPendingId = -1;
        PlusMakeObject(id, type,
                       TMetaView(reinterpret_cast<const uint8_t*>(whole.constData()), uint32_t(whole.size())));
        return;
    }
    PlusMakeObject(id, type, d);
}

void TPlayer::PlusMakeObject(uint8_t id, uint16_t objectType, const TMetaView& d)
{
    TPlusObject& slot = FPlusObjects[id];
    // The slot is cleared first, so a failed parse leaves it empty with kind 0, and later lookups
    // by the old kind fail instead of finding a stale object.
    slot = TPlusObject();
    bool made = false;
    switch (objectType) {
    case ObjBrush: made = bool(slot.Brush = ReadBrush(d)); break;
    case ObjPen: made = bool(slot.Pen = ReadPen(d)); break;
    case ObjPath: made = bool(slot.Path = ReadPath(d)); break;
    case ObjRegion: {
        uint32_t at = 8;
        // Region nodes start at 8. The budget is twice the count at 4 plus one, capped at 100000:
        // a count of 3 allows 7 nodes, three combine nodes and four leaves.
        uint32_t nodes = std::min<uint32_t>(d.U32(4) * 2 + 1, 100000);
        made = bool(slot.Region = ReadRegionNode(d, at, 0, nodes));
        break;
    }
    case ObjImage:
        // Images are built only while FDepth is below 4; otherwise the slot stays empty and damage
        // is reported.
        if (FDepth < 4)
            made = bool(slot.Image = ReadImage(d));
        break;
    case ObjFont: {
        // Font fields: em size 4, size unit 8, style 12, name length in UTF-16 units 20, and the
        // name from 24.
        const float em = d.F32(4);
        const uint32_t unit = d.U32(8), style = d.U32(12), length = d.U32(20);
        const QString family = d.Utf16(24, length);
        if (d.Whole() && em > 0 && unit <= 6) {
            slot.Font = std::make_unique<TGPFont>(family, em, int(style & 0x0F), Unit(unit));
            // A family that cannot be used falls back to Arial with the same size, style and unit.
            if (slot.Font->GetLastStatus() != Ok)
                slot.Font = std::make_unique<TGPFont>(QStringLiteral("Arial"), em, int(style & 0x0F), Unit(unit));
            made = true;
        }
        break;
    }
    case ObjFormat: made = bool(slot.Format = ReadFormat(d)); break;
    default: made = true; break;  // image attributes and caps take a slot only
    }
    // Kind 0 matches no object kind, so PlusSlot never returns a slot whose parse failed.
    slot.Type = made ? objectType : 0;
    if (!made)
        Damaged();
}

// Returns the object only when the id is in range and the stored kind matches. The const_cast lets
// callers reach the owned object through a const method.
TPlusObject* TPlayer::PlusSlot(uint32_t id, uint16_t type) const
{
    if (id >= FPlusObjects.size() || FPlusObjects[id].Type != type)
        return nullptr;
    return const_cast<TPlusObject*>(&FPlusObjects[id]);
}

const TGPBrush* TPlayer::PlusBrush(uint16_t flags, uint32_t value)
{
    // With FlagColor, value is an ARGB colour. The brush lives in FPlusSolid, so the returned
    // pointer stays valid only until the next call, which replaces it.
    if (flags & FlagColor) {
        FPlusSolid = std::make_unique<TGPSolidBrush>(value);
        return FPlusSolid.get();
    }
    TPlusObject* slot = PlusSlot(value, ObjBrush);
    return slot ? slot->Brush.get() : nullptr;
}

const TGPPen* TPlayer::PlusPen(uint32_t id) const
{
    TPlusObject* slot = PlusSlot(id, ObjPen);
    return slot ? slot->Pen.get() : nullptr;
}

QTransform TPlayer::PlusPage() const
{
    // Scale from the page unit to device pixels, using the header's horizontal DPI or 96 when it
    // is missing. At 96 DPI an inch gives 96, a point 1.333 and a millimetre 3.78; other units
    // keep 1.
    const double dpi = FHeader.DpiX > 0 ? FHeader.DpiX : 96;
    double unit = 1;
    switch (FPlusState.PageUnit) {
    case UnitPoint: unit = dpi / 72; break;
    case UnitInch: unit = dpi; break;
    case UnitDocument: unit = dpi / 300; break;
    case UnitMillimeter: unit = dpi / 25.4; break;
    default: break;
    }
    // One factor serves both axes, multiplied by the page scale.
    const double s = unit * FPlusState.PageScale;
    return QTransform::fromScale(s, s);
}

QTransform TPlayer::PlusToDevice() const
{
    // QTransform maps row vectors, so the left factor applies first: world, then page, then
    // container.
    return FPlusState.World * PlusPage() * FPlusState.Container;
}

// Must run before each drawing call, since the graphics' clip and transform are otherwise left
// from earlier records.
void TPlayer::UsePlus()
{
    UseClip(FPlusState.Clip);
    UseTransform(PlusToDevice());
}

void TPlayer::PlusClip(std::unique_ptr<TGPRegion> region, int32_t mode)
{
    // Modes 0 to 5 include Replace; anything else, or a missing region, is damage.
    if (!region || mode < 0 || mode > 5)
        return Damaged();
    // The region is moved into device space before it is stored, so later changes to the world or
    // page transform do not move the clip.
    const TGPMatrix toDevice = ToGp(FPlusState.World * PlusPage() * FPlusState.Container);
    region->Transform(&toDevice);
    if (mode == CombineModeReplace) {
        FPlusState.Clip = std::move(region);
        return;
    }
    // With no clip yet, the new region is combined with a default-constructed region.
    auto combined = FPlusState.Clip ? FPlusState.Clip->Clone() : std::make_unique<TGPRegion>();
    combined->Combine(*region, CombineMode(mode));
    FPlusState.Clip = std::move(combined);
}

void TPlayer::PlusDraw(uint16_t type, uint16_t flags, const TMetaView& d)
{
    const bool compressed = flags & FlagCompressed;
    std::vector<TGPRectF> rects;
    std::vector<TGPPointF> points;
    const QTransform toDevice = PlusToDevice();
    // Shapes that Reachable rejects under the current device transform are skipped without damage.
    auto reachable = [&](const std::vector<TGPRectF>& all) {
        return std::all_of(all.begin(), all.end(), [&](const TGPRectF& r) { return Reachable(toDevice, r); });
    };
    // Clip and transform are applied even if the record then draws nothing.
    UsePlus();
    switch (type) {
    case PlusClear: G.Clear(d.U32(0)); break;
    case PlusFillRects: {
        // Brush id or colour at 0, rectangle count at 4, rectangles from 8.
        const TGPBrush* brush = PlusBrush(flags, d.U32(0));
        if (!ReadRects(d, 8, d.U32(4), compressed, rects))
            return d.Break();
        if (!reachable(rects))
            break;
        if (brush && !rects.empty())
            G.FillRectangles(brush, rects.data(), int(rects.size()));
        break;
    }
    case PlusDrawRects: {
        if (!ReadRects(d, 4, d.U32(0), compressed, rects))
            return d.Break();
        if (!reachable(rects))
            break;
        // For pen drawings the pen id is in the low byte of the flags.
        if (const TGPPen* pen = PlusPen(flags & 0xFF); pen && !rects.empty())
            G.DrawRectangles(pen, rects.data(), int(rects.size()));
        break;
    }
    case PlusFillPolygon: {
        const TGPBrush* brush = PlusBrush(flags, d.U32(0));
        // Brush at 0, point count at 4, points from 8; a polygon needs at least three points.
        uint32_t at = 8;
        if (!ReadPoints(d, at, d.U32(4), flags, points))
            return d.Break();
        if (!Reachable(toDevice, points))
            break;
        if (brush && points.size() >= 3)
            G.FillPolygon(brush, points.data(), int(points.size()));
        break;
    }
    case PlusDrawLines:
    case PlusDrawBeziers: {
        uint32_t at = 4;
        if (!ReadPoints(d, at, d.U32(0), flags, points))
            return d.Break();
        if (!Reachable(toDevice, points))
            break;
        const TGPPen* pen = PlusPen(flags & 0xFF);
        if (!pen || points.size() < 2)
            break;
        if (type == PlusDrawBeziers) {
            // A Bezier chain is a start point plus three points per curve. For example 8 points
            // give 1 + 2 * 3 = 7, so two curves are drawn and the eighth point is ignored; 3
            // points give 1 and nothing is drawn.
            const size_t usable = 1 + (points.size() - 1) / 3 * 3;
            if (usable >= 4)
                G.DrawBeziers(pen, points.data(), int(usable));
        } else if (flags & 0x2000) {
            G.DrawPolygon(pen, points.data(), int(points.size()));
        } else {
            G.DrawLines(pen, points.data(), int(points.size()));
        }
        break;
    }
    case PlusFillEllipse:
    case PlusFillPie: {
        const TGPBrush* brush = PlusBrush(flags, d.U32(0));
        const bool pie = type == PlusFillPie;
        // Pie: angles at 4 and 8, rectangle at 12. Ellipse: rectangle at 4.
        const float start = pie ? d.F32(4) : 0, sweep = pie ? d.F32(8) : 0;
        if (!ReadRects(d, pie ? 12 : 4, 1, compressed, rects))
            return d.Break();
        if (!brush || !reachable(rects))
            break;
        if (pie)
            G.FillPie(brush, rects[0], start, sweep);
        else
            G.FillEllipse(brush, rects[0]);
        break;
    }
    case PlusDrawEllipse:
    case PlusDrawPie:
    case PlusDrawArc: {
        const bool angles = type != PlusDrawEllipse;
        // Pen drawings have no brush field: angles at 0 and 4, rectangle at 8; an ellipse's
        // rectangle is at 0.
        const float start = angles ? d.F32(0) : 0, sweep = angles ? d.F32(4) : 0;
        if (!ReadRects(d, angles ? 8 : 0, 1, compressed, rects))
            return d.Break();
        const TGPPen* pen = PlusPen(flags & 0xFF);
        if (!pen || !reachable(rects))
            break;
        if (type == PlusDrawEllipse)
            G.DrawEllipse(pen, rects[0]);
        else if (type == PlusDrawPie)
            G.DrawPie(pen, rects[0], start, sweep);
        else
            G.DrawArc(pen, rects[0], start, sweep);
        break;
    }
    case PlusFillRegion: {
        const TGPBrush* brush = PlusBrush(flags, d.U32(0));
        TPlusObject* region = PlusSlot(flags & 0xFF, ObjRegion);
        if (!brush || !region)
            break;
        // An infinite region fills the target, however far it reaches.
        TGPRectF bounds;
        // Bounds are read before the infinity test so the reachability test can use them.
        region->Region->GetBounds(bounds);
        if (region->Region->IsInfinite() || Reachable(toDevice, bounds))
            G.FillRegion(brush, region->Region.get());
        break;
    }
    case PlusFillPath: {
        const TGPBrush* brush = PlusBrush(flags, d.U32(0));
        TPlusObject* path = PlusSlot(flags & 0xFF, ObjPath);
        if (brush && path && Reachable(toDevice, path->Path->Points()))
            G.FillPath(brush, path->Path.get());
        break;
    }
    case PlusDrawPath: {
        TPlusObject* path = PlusSlot(flags & 0xFF, ObjPath);
        // Here the pen id is at 0 in the data and the path id is in the flags.
        const TGPPen* pen = PlusPen(d.U32(0));
        if (pen && path && Reachable(toDevice, path->Path->Points()))
            G.DrawPath(pen, path->Path.get());
        break;
    }
    case PlusFillClosedCurve: {
        const TGPBrush* brush = PlusBrush(flags, d.U32(0));
        // Brush 0, tension 4, count 8, points from 12. Flag bit 0x2000 selects winding fill,
        // otherwise alternate.
        const float tension = d.F32(4);
        uint32_t at = 12;
        if (!ReadPoints(d, at, d.U32(8), flags, points))
            return d.Break();
        if (!Reachable(toDevice, points))
            break;
        if (brush && points.size() >= 3)
            G.FillClosedCurve(brush, points.data(), int(points.size()),
                              flags & 0x2000 ? FillModeWinding : FillModeAlternate, tension);
        break;
    }
    case PlusDrawClosedCurve: {
        // Tension 0, count 4, points from 8; a closed curve needs three points.
        const float tension = d.F32(0);
        uint32_t at = 8;
        if (!ReadPoints(d, at, d.U32(4), flags, points))
            return d.Break();
        if (!Reachable(toDevice, points))
            break;
        if (const TGPPen* pen = PlusPen(flags & 0xFF); pen && points.size() >= 3)
            G.DrawClosedCurve(pen, points.data(), int(points.size()), tension);
        break;
    }
    case PlusDrawCurve: {
        const float tension = d.F32(0);
        // Tension 0, first segment 4, segment count 8, point count 12, points from 16. The
        // relative flag is masked off, so only float or compressed points are read.
        const uint32_t offset = d.U32(4), segments = d.U32(8);
        uint32_t at = 16;
        if (!ReadPoints(d, at, d.U32(12), flags & ~FlagRelative, points))
            return d.Break();
        if (!Reachable(toDevice, points))
            break;
        const TGPPen* pen = PlusPen(flags & 0xFF);
        // The sum is taken in 64 bits. With 5 points, offset 1 and 3 segments give 4 < 5 and are
        // drawn; 4 segments are refused.
        if (pen && points.size() >= 2 && uint64_t(offset) + segments < points.size() && segments > 0)
            G.DrawCurve(pen, points.data(), int(points.size()), int(offset), int(segments), tension);
        break;
    }
    default: break;
    }
}

void TPlayer::PlusState(uint16_t type, uint16_t flags, const TMetaView& d)
{
    // Flag bit 0x2000 applies the new matrix after the current world transform; otherwise it is
    // applied before it.
    const bool append = flags & 0x2000;
    auto multiply = [&](const QTransform& t) {
        if (!d.Whole())
            return;
        FPlusState.World = append ? FPlusState.World * t : t * FPlusState.World;
    };
    // A mode the graphics does not know skips its record.
    auto known = [&](int value, int last) {
        if (value >= 0 && value <= last)
            return true;
        Damaged();
        return false;
    };
    // Restores the newest saved state with a matching id, dropping it and everything above it. An
    // unknown id changes nothing.
    auto pop = [&](uint32_t id) {
        for (size_t i = FPlusStack.size(); i-- > 0;)
            if (FPlusStack[i].Id == id) {
                FPlusState = FPlusStack[i];
                FPlusStack.resize(i);
                return;
            }
    };
    switch (type) {
    case PlusSetRenderingOrigin: G.SetRenderingOrigin(d.I32(0), d.I32(4)); break;
    case PlusSetAntiAliasMode:
        // The smoothing mode sits in flag bits 1 to 7.
        if (const int mode = (flags >> 1) & 0x7F; known(mode, SmoothingModeAntiAlias8x8))
            G.SetSmoothingMode(SmoothingMode(mode));
        break;
    case PlusSetTextRenderingHint:
        if (const int hint = flags & 0xFF; known(hint, TextRenderingHintClearTypeGridFit))
            G.SetTextRenderingHint(TextRenderingHint(hint));
        break;
    // Contrast is the low 12 bits of the flags.
    case PlusSetTextContrast: G.SetTextContrast(flags & 0xFFF); break;
    case PlusSetInterpolationMode:
        if (const int mode = flags & 0xFF; known(mode, InterpolationModeHighQualityBicubic))
            G.SetInterpolationMode(InterpolationMode(mode));
        break;
    case PlusSetPixelOffsetMode:
        if (const int mode = flags & 0xFF; known(mode, PixelOffsetModeHalf))
            G.SetPixelOffsetMode(PixelOffsetMode(mode));
        break;
    case PlusSetCompositingMode:
        if (const int mode = flags & 0xFF; known(mode, CompositingModeSourceCopy))
            G.SetCompositingMode(CompositingMode(mode));
        break;
    case PlusSetCompositingQuality:
        if (const int quality = flags & 0xFF; known(quality, CompositingQualityAssumeLinear))
            G.SetCompositingQuality(CompositingQuality(quality));
        break;
    case PlusSave:
    case PlusBeginContainerNoParams:
    case PlusBeginContainer: {
        // BeginContainer has its id at 32, after its two rectangles; Save and the no-parameter
        // form have it at 0.
        const uint32_t id = type == PlusBeginContainer ? d.U32(32) : d.U32(0);
        // The stack is capped at 4096 entries.
        if (!d.Whole() || FPlusStack.size() >= 4096)
            return d.Break();
        TPlusState saved = FPlusState;
        saved.Id = id;
        FPlusStack.push_back(saved);
        if (type == PlusSave)
            break;
        // The no-parameter form keeps inner at identity, so only the current world is folded away.
        QTransform inner;
        if (type == PlusBeginContainer) {
            // The source rectangle, in the unit of the flags, lands on the
            // destination rectangle in the current world.
            const TGPRectF dest{d.F32(0), d.F32(4), d.F32(8), d.F32(12)};
            const TGPRectF src{d.F32(16), d.F32(20), d.F32(24), d.F32(28)};
            if (!d.Whole() || src.Width == 0 || src.Height == 0)
                return d.Break();
            // Source (0, 0, 100, 100) onto destination (10, 20, 50, 50) gives scale 0.5 and then a
            // shift by (10, 20).
            inner = QTransform::fromTranslate(-src.X, -src.Y)
                    * QTransform::fromScale(dest.Width / src.Width, dest.Height / src.Height)
                    * QTransform::fromTranslate(dest.X, dest.Y);
        }
        const QTransform page = PlusPage();
        // Folds inner, the old world and the page into the container, wrapped in the inverse page.
        // With World then reset, PlusToDevice gives inner * old world * page * old container, so
        // drawing inside the container starts from an identity world.
        FPlusState.Container = page.inverted() * inner * FPlusState.World * page * FPlusState.Container;
        FPlusState.World = QTransform();
        break;
    }
    case PlusRestore:
    // Both take the id of their Save or BeginContainer at 0.
    case PlusEndContainer: pop(d.U32(0)); break;
    case PlusSetWorldTransform: {
        const QTransform t = Matrix(d, 0);
        if (d.Whole())
            FPlusState.World = t;
        break;
    }
    case PlusResetWorldTransform: FPlusState.World = QTransform(); break;
    case PlusMultiplyWorldTransform: multiply(Matrix(d, 0)); break;
    case PlusTranslateWorldTransform: multiply(QTransform::fromTranslate(d.F32(0), d.F32(4))); break;
    case PlusScaleWorldTransform: multiply(QTransform::fromScale(d.F32(0), d.F32(4))); break;
    case PlusRotateWorldTransform: {
        QTransform t;
        t.rotate(d.F32(0));
        multiply(t);
        break;
    }
    case PlusSetPageTransform: {
        const float scale = d.F32(0);
        const int32_t unit = flags & 0xFF;
        // Page unit from the low byte of the flags; only units 0 to 6 with a positive scale are
        // taken.
        if (d.Whole() && scale > 0 && unit >= 0 && unit <= 6) {
            FPlusState.PageUnit = unit;
            FPlusState.PageScale = scale;
        }
        break;
    }
    case PlusResetClip: FPlusState.Clip = nullptr; break;
    case PlusSetClipRect: {
        const TGPRectF rect{d.F32(0), d.F32(4), d.F32(8), d.F32(12)};
        if (d.Whole()) {
            TGPGraphicsPath path;
            path.AddRectangle(rect);
            // The combine mode is in flag bits 8 to 11.
            PlusClip(std::make_unique<TGPRegion>(&path), (flags >> 8) & 0x0F);
        }
        break;
    }
    case PlusSetClipPath:
        if (TPlusObject* path = PlusSlot(flags & 0xFF, ObjPath))
            PlusClip(std::make_unique<TGPRegion>(path->Path.get()), (flags >> 8) & 0x0F);
        break;
    case PlusSetClipRegion:
        if (TPlusObject* region = PlusSlot(flags & 0xFF, ObjRegion))
            PlusClip(region->Region->Clone(), (flags >> 8) & 0x0F);
        break;
    case PlusOffsetClip:
        if (FPlusState.Clip) {
            // The clip is kept in device space, so the offset is mapped as a vector: the image of
            // the origin is subtracted to cancel translation. Under a 2x scale, (3, 4) moves the
            // clip by (6, 8).
            const QPointF v = (FPlusState.World * PlusPage() * FPlusState.Container).map(QPointF(d.F32(0), d.F32(4)))
                              - (FPlusState.World * PlusPage() * FPlusState.Container).map(QPointF(0, 0));
            auto moved = FPlusState.Clip->Clone();
            moved->Translate(float(v.x()), float(v.y()));
            FPlusState.Clip = std::move(moved);
        }
        break;
    default: break;
    }
}

void TPlayer::PlusText(uint16_t type, uint16_t flags, const TMetaView& d)
{
    // Font id in the low byte of the flags; brush id or colour at 0.
    TPlusObject* font = PlusSlot(flags & 0xFF, ObjFont);
    const TGPBrush* brush = PlusBrush(flags, d.U32(0));
    // Fonts in world units here: their own unit goes through the page.
    auto worldFont = [&]() -> std::unique_ptr<TGPFont> {
        // Dereferences font, so it is called only after both text paths have checked that a font
        // exists.
        const TGPFont& f = *font->Font;
        double em = f.GetSize();
        if (f.GetUnit() != UnitWorld) {
            const double dpi = FHeader.DpiY > 0 ? FHeader.DpiY : 96;
            // A font in any unit but world is turned into device pixels at the vertical DPI, then
            // divided by the page's vertical scale. Under a pixel page with scale 1 the pixel size
            // is used unchanged.
            em = em * GPUnitToPixels(f.GetUnit(), float(dpi)) / PlusPage().m22();
        }
        return std::make_unique<TGPFont>(&f.Family(), float(em), f.GetStyle(), UnitWorld);
    };
    if (type == PlusDrawString) {
        // Format id 4, text length in UTF-16 units 8, layout rectangle 12 to 24, text from 28.
        const uint32_t formatId = d.U32(4), length = d.U32(8);
        const TGPRectF layout{d.F32(12), d.F32(16), d.F32(20), d.F32(24)};
        const QString text = d.Utf16(28, length);
        if (!d.Whole() || !font || !brush || !Reachable(PlusToDevice(), layout))
            return;
        TPlusObject* format = PlusSlot(formatId, ObjFormat);
        UsePlus();
        const auto f = worldFont();
        // A length of -1 leaves the string's length to DrawString.
        G.DrawString(text, -1, f.get(), layout, format ? format->Format.get() : nullptr, brush);
        return;
    }
    // DrawDriverString: glyphs, their baseline positions, perhaps a matrix.
    const uint32_t options = d.U32(4), hasMatrix = d.U32(8), count = d.U32(12);
    // Ten bytes per glyph covers its code and its position together.
    if (!FitsItems(d, 16, count, 10))
        return d.Break();
    // Positions follow the codes: with three glyphs they start at 16 + 6 = 22.
    const uint32_t posAt = 16 + 2 * count;
    QTransform glyphMatrix;
    if (hasMatrix)
        glyphMatrix = Matrix(d, posAt + 8 * count);
    if (!d.Whole() || !font || !brush || count == 0)
        return;
    std::vector<TGPPointF> positions(count);
    for (uint32_t i = 0; i < count; ++i)
        positions[i] = TGPPointF{d.F32(posAt + 8 * i), d.F32(posAt + 8 * i + 4)};
    if (!d.Whole() || !Reachable(glyphMatrix * PlusToDevice(), positions))
        return;
    UseClip(FPlusState.Clip);
    // The glyph matrix applies before the world, page and container.
    UseTransform(glyphMatrix * FPlusState.World * PlusPage() * FPlusState.Container);
    const auto f = worldFont();
    const TGPFontDesignMetrics m = f->Family().DesignMetrics(f->GetStyle() & FontStyleBoldItalic);
    const double em = f->GetSize();
    // Positions are baselines but DrawString expects a top edge, so the ascent is subtracted. With
    // em 20, cell ascent 1600 and em height 2000 that is 16; a zero em height falls back to the
    // full em.
    const double ascent = m.EmHeight ? em * m.CellAscent / m.EmHeight : em;
    // Option bit 4: only the first position is used, and each later glyph goes after the previous
    // one's advance.
    const bool realized = options & 4;
    // Option bit 1: the codes are characters; otherwise they are glyph indices drawn as outlines.
    if (options & 1) {
        // Characters: each drawn where its position puts its baseline.
        double x = d.F32(posAt), y = d.F32(posAt + 4);
        for (uint32_t i = 0; i < count; ++i) {
            if (!realized && i > 0) {
                x = d.F32(posAt + 8 * i);
                y = d.F32(posAt + 8 * i + 4);
            }
            const QString ch(QChar(d.U16(16 + 2 * i)));
            G.DrawString(ch, 1, f.get(), TGPPointF{float(x), float(y - ascent)}, TGPStringFormat::GenericTypographic(),
                         brush);
            if (realized) {
                TGPRectF box;
                G.MeasureString(ch, 1, f.get(), TGPPointF{0, 0}, TGPStringFormat::GenericTypographic(), &box);
                x += box.Width;
            }
        }
        return;
    }
    // QRawFont outlines come at em pixels with their origin on the baseline, so no ascent shift is
    // needed here.
    const QRawFont raw = f->Family().RawFont(f->GetStyle() & FontStyleBoldItalic, em);
    if (!raw.isValid())
        return;
    TGPGraphicsPath outlines;
    double x = d.F32(posAt), y = d.F32(posAt + 4);
    for (uint32_t i = 0; i < count; ++i) {
        const quint32 glyph = d.U16(16 + 2 * i);
        if (!realized && i > 0) {
            x = d.F32(posAt + 8 * i);
            y = d.F32(posAt + 8 * i + 4);
        }
        const QPainterPath path = raw.pathForGlyph(glyph).translated(x, y);
        // Each outline is flattened into polygons, and any with fewer than three points is
        // dropped.
        for (const QPolygonF& poly : path.toSubpathPolygons()) {
            std::vector<TGPPointF> pts;
            for (const QPointF& p : poly)
                pts.push_back(TGPPointF{float(p.x()), float(p.y())});
            if (pts.size() > 2)
                outlines.AddPolygon(pts.data(), int(pts.size()));
        }
        if (realized)
            x += raw.advancesForGlyphIndexes(QList<quint32>{glyph}).value(0).x();
    }
    // Winding fill, so outlines of neighbouring glyphs that overlap are not cut out of each other
    // as alternate fill would.
    outlines.SetFillMode(FillModeWinding);
    if (outlines.GetPointCount() > 0)
        G.FillPath(brush, &outlines);
}

void TPlayer::PlusImage(uint16_t type, uint16_t flags, const TMetaView& d)
{
    // Image id in the low byte of the flags; source unit at 4, source rectangle 8 to 20.
    TPlusObject* image = PlusSlot(flags & 0xFF, ObjImage);
    const int32_t srcUnit = d.I32(4);
    const TGPRectF src{d.F32(8), d.F32(12), d.F32(16), d.F32(20)};
    std::vector<TGPPointF> points;
    if (type == PlusDrawImage) {
        std::vector<TGPRectF> rects;
        if (!ReadRects(d, 24, 1, flags & FlagCompressed, rects))
            return d.Break();
        const TGPRectF& r = rects[0];
        // The destination rectangle becomes the three-point form: top-left, top-right,
        // bottom-left.
        points = {{r.X, r.Y}, {r.X + r.Width, r.Y}, {r.X, r.Y + r.Height}};
    } else {
        uint32_t at = 28;
        // The point count at 24 must be exactly 3, with the points from 28.
        if (d.U32(24) != 3 || !ReadPoints(d, at, 3, flags, points))
            return d.Break();
    }
    // Source units outside world to millimetre are refused, as is a missing image or one that
    // cannot be reached.
    if (!d.Whole() || !image || srcUnit < UnitWorld || srcUnit > UnitMillimeter || !Reachable(PlusToDevice(), points))
        return;
    UsePlus();
    G.DrawImage(image->Image.get(), points.data(), 3, src.X, src.Y, src.Width, src.Height, Unit(srcUnit));
}

}  // namespace metafile
