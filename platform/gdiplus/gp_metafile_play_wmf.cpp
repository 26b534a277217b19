// WMF records: sizes in 16-bit words, parameters mostly in reverse order.

#include "platform/gdiplus/gp_metafile_player.h"

#include "platform/gdiplus/gp_graphics.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/gp_region.h"
#include "platform/vcl/ansi_codec.h"

#include <QStringDecoder>

namespace metafile {

namespace {

enum : uint16_t {
    MetaEof = 0x0000, MetaSaveDC = 0x001E, MetaRealizePalette = 0x0035, MetaSetPalEntries = 0x0037,
    MetaCreatePalette = 0x00F7, MetaSetBkMode = 0x0102, MetaSetMapMode = 0x0103, MetaSetRop2 = 0x0104,
    MetaSetPolyFillMode = 0x0106, MetaSetStretchBltMode = 0x0107, MetaRestoreDC = 0x0127, MetaSelectClipRegion = 0x012C,
    MetaSelectObject = 0x012D, MetaSetTextAlign = 0x012E, MetaDibCreatePatternBrush = 0x0142,
    MetaDeleteObject = 0x01F0, MetaCreatePatternBrush = 0x01F9, MetaSetBkColor = 0x0201,
    MetaSetTextColor = 0x0209, MetaSetWindowOrg = 0x020B, MetaSetWindowExt = 0x020C,
    MetaSetViewportOrg = 0x020D, MetaSetViewportExt = 0x020E, MetaOffsetWindowOrg = 0x020F,
    MetaLineTo = 0x0213, MetaMoveTo = 0x0214, MetaOffsetClipRgn = 0x0220, MetaSelectPalette = 0x0234,
    MetaCreatePenIndirect = 0x02FA, MetaCreateFontIndirect = 0x02FB, MetaCreateBrushIndirect = 0x02FC,
    MetaPolygon = 0x0324, MetaPolyline = 0x0325, MetaScaleWindowExt = 0x0410, MetaExcludeClipRect = 0x0415,
    MetaIntersectClipRect = 0x0416, MetaEllipse = 0x0418, MetaRectangle = 0x041B, MetaSetPixel = 0x041F,
    MetaTextOut = 0x0521, MetaPolyPolygon = 0x0538, MetaEscape = 0x0626, MetaRoundRect = 0x061C,
    MetaPatBlt = 0x061D, MetaCreateRegion = 0x06FF, MetaArc = 0x0817, MetaPie = 0x081A, MetaChord = 0x0830,
    MetaDibBitBlt = 0x0940, MetaExtTextOut = 0x0A32, MetaDibStretchBlt = 0x0B41, MetaSetDibToDev = 0x0D33,
    MetaStretchDib = 0x0F43,
};

// The text of a font's character set; Windows-1252 unless it says otherwise.
QString DecodeText(const QByteArray& bytes, uint8_t charset)
{
    // The charset byte picks a codec name, and a null name means no specific codec. For example,
    // charset 204 is decoded as windows-1251 and charset 0 falls through to AnsiToString.
    const char* name = nullptr;
    switch (charset) {
    case 161: name = "windows-1253"; break;
    case 162: name = "windows-1254"; break;
    case 163: name = "windows-1258"; break;
    case 177: name = "windows-1255"; break;
    case 178: name = "windows-1256"; break;
    case 186: name = "windows-1257"; break;
    case 204: name = "windows-1251"; break;
    case 238: name = "windows-1250"; break;
    case 222: name = "windows-874"; break;
    case 128: name = "Shift_JIS"; break;
    case 129: name = "windows-949"; break;
    case 134: name = "GBK"; break;
    case 136: name = "Big5"; break;
    // Latin-1 maps each byte to the code point with the same value, so symbol text keeps its raw
    // byte values instead of passing through a code page.
    case 2: return QString::fromLatin1(bytes);  // symbol fonts: the byte is the glyph's code
    default: break;
    }
    if (name) {
        // A codec name the Qt build does not support makes the decoder invalid, and the text then
        // falls back to the same AnsiToString path as unknown charsets.
        QStringDecoder decoder(name);
        if (decoder.isValid())
            return decoder.decode(bytes);
    }
    return AnsiToString(bytes);
}

}  // namespace

bool TPlayer::PlayWmf()
{
    const auto* data = reinterpret_cast<const uint8_t*>(FBytes.constData());
    // The view is capped at the smaller of the bytes actually held and the size the header
    // declares, so records never read past either limit.
    const TMetaView whole(data, uint32_t(std::min<qsizetype>(FBytes.size(), FHeader.Size)));
    // A placeable file has 22 bytes in front of the standard header, and all later offsets count
    // from the standard header.
    const uint32_t start = FHeader.IsWmfPlaceable() ? 22 : 0;
    const TMetaView file = whole.Sub(start, whole.Size() - std::min(start, whole.Size()));
    // The standard header gives its own length in words at byte 2. Fewer than 9 words cannot hold
    // the object count read next, so such a file is rejected.
    const uint32_t headerWords = file.U16(2);
    if (!file.Whole() || headerWords < 9)
        return false;
    // The header's object count at byte 10 fixes the slot table size. Slots start empty and are
    // never grown, so creations beyond this count are reported as damage.
    FObjects.assign(file.U16(10), nullptr);
    FDC.Pen = StockObject(7);
    FDC.Brush = StockObject(0);
    FDC.Font = StockObject(13);
    // The window defaults to the header's bounds until a SetWindowOrg or SetWindowExt record
    // replaces it.
    FDC.WindowOrg = QPointF(FHeader.X, FHeader.Y);
    FDC.WindowExt = QPointF(FHeader.Width, FHeader.Height);

    // Records start right after the header. With 9 header words, the first record is at byte 18.
    uint64_t at = uint64_t(headerWords) * 2;
    while (!FEnded) {
        if (!file.Has(at, 6))
            return false;
        // Each record opens with its size in words (4 bytes) and its function (2 bytes). For
        // example, a size of 5 means 10 bytes, of which 4 are parameters.
        const uint64_t size = uint64_t(file.U32(uint32_t(at))) * 2;
        const uint16_t function = file.U16(uint32_t(at + 4));
        // A size under 6 bytes would leave `at` stuck or moving backwards, and a size running past
        // the view means the chain is truncated; both end playback as a failure.
        if (size < 6 || !file.Has(at, size))
            return false;
        // Only an EOF record or FEnded ends playback normally. Running out of bytes before either
        // returns false.
        if (function == MetaEof)
            break;
        const TMetaView record = file.Sub(at + 6, size - 6);
        WmfRecord(function, record);
        // A handler that read past its parameters leaves the view broken. The record still counts
        // as played, but the damage is reported and playback continues with the next record.
        if (!record.Whole())
            Damaged();
        at += size;
    }
    return true;
}

size_t TPlayer::WmfFreeSlot() const
{
    // Returns the lowest empty slot, or the table size when every slot is taken. Slots emptied by
    // DeleteObject are reused first.
    for (size_t i = 0; i < FObjects.size(); ++i)
        if (!FObjects[i])
            return i;
    return FObjects.size();
}

void TPlayer::WmfCreate(std::shared_ptr<TGdiObject> object)
{
    // Every object made takes the lowest free slot, palettes and regions too.
    const size_t slot = WmfFreeSlot();
    // When the table is full, the object is dropped and never gets an index, so later SelectObject
    // records naming it find nothing.
    if (slot < FObjects.size())
        FObjects[slot] = std::move(object);
    else
        Damaged();
}

void TPlayer::WmfRecord(uint16_t function, const TMetaView& p)
{
    std::vector<TGPPointF> points;
    // Points are pairs of signed 16-bit x then y, 4 bytes each. A count that does not fit breaks
    // the view, so PlayWmf reports damage and nothing is drawn.
    auto readPoints = [&](uint32_t at, uint32_t count) {
        if (!FitsItems(p, at, count, 4)) {
            p.Break();
            return false;
        }
        points.resize(count);
        for (uint32_t i = 0; i < count; ++i)
            points[i] = TGPPointF{float(p.I16(at + 4 * i)), float(p.I16(at + 4 * i + 2))};
        return true;
    };
    // Rectangles come as bottom, right, top, left.
    auto box = [&](uint32_t at, auto&& use) { use(p.I16(at + 6), p.I16(at + 4), p.I16(at + 2), p.I16(at)); };
    // An index beyond the table reports damage and yields null. An in-range empty slot also yields
    // null, without a report.
    const auto slotObject = [this](uint16_t index) -> TGdiObjectPtr {
        if (index >= FObjects.size())
            Damaged();
        return index < FObjects.size() ? FObjects[index] : nullptr;
    };

    switch (function) {
    case MetaSaveDC: SaveDC(); break;
    // The value is passed on signed, so negative values reach RestoreDC unchanged.
    case MetaRestoreDC: RestoreDC(p.I16(0)); break;
    case MetaSetBkMode: FDC.BkMode = p.U16(0); break;
    case MetaSetMapMode: break;  // the window always maps onto the bounds
    case MetaSetRop2: FDC.Rop2 = p.U16(0); break;
    case MetaSetPolyFillMode: FDC.PolyFillMode = p.U16(0); break;
    case MetaSetStretchBltMode: FDC.StretchMode = p.U16(0); break;
    case MetaSetTextAlign: FDC.TextAlign = p.U16(0); break;
    case MetaSetBkColor: FDC.BkColor = p.U32(0); break;
    case MetaSetTextColor: FDC.TextColor = p.U32(0); break;
    // Coordinate pairs are stored y first, so x comes from offset 2.
    case MetaSetWindowOrg: FDC.WindowOrg = QPointF(p.I16(2), p.I16(0)); break;
    case MetaOffsetWindowOrg: FDC.WindowOrg += QPointF(p.I16(2), p.I16(0)); break;
    case MetaSetWindowExt:
        // A zero extent would make the window-to-bounds mapping divide by zero, so such records
        // are ignored.
        if (p.I16(0) != 0 && p.I16(2) != 0) {
            FDC.WindowExt = QPointF(p.I16(2), p.I16(0));
            FDC.WindowExtSet = true;
        }
        break;
    case MetaScaleWindowExt: {
        // yDenom, yNum, xDenom, xNum
        const int16_t yd = p.I16(0), yn = p.I16(2), xd = p.I16(4), xn = p.I16(6);
        if (yd && yn && xd && xn) {
            // For example, an extent of 1000 by 500 with xNum 1, xDenom 2, yNum 3 and yDenom 1
            // becomes 500 by 1500. Any zero factor leaves the extent unchanged.
            FDC.WindowExt = QPointF(FDC.WindowExt.x() * xn / xd, FDC.WindowExt.y() * yn / yd);
            FDC.WindowExtSet = true;
        }
        break;
    }
    case MetaSetViewportOrg:
    case MetaSetViewportExt:
        break;  // the bounds stand for the viewport
    case MetaMoveTo: FDC.Current = QPointF(p.I16(2), p.I16(0)); break;
    case MetaLineTo: LineTo(QPointF(p.I16(2), p.I16(0))); break;
    case MetaExcludeClipRect:
    case MetaIntersectClipRect:
        box(0, [&](double l, double t, double r, double b) { ClipRect(l, t, r, b, function == MetaExcludeClipRect); });
        break;
    case MetaOffsetClipRgn:
        if (FDC.Clip) {
            const QTransform d = LogicalToDevice();
            auto moved = FDC.Clip->Clone();
            // The clip is kept in device units, so the logical offset is scaled by the transform's
            // diagonal only; translation does not apply to a displacement. A copy is moved so any
            // other holder of the old region keeps it unchanged.
            moved->Translate(float(p.I16(2) * d.m11()), float(p.I16(0) * d.m22()));
            FDC.Clip = std::move(moved);
        }
        break;
    case MetaSelectClipRegion: {
        // Only the empty selection, which removes the clip, is meaningful
        // here: region objects keep no geometry.
        FDC.Clip = nullptr;
        break;
    }
    case MetaSelectObject: {
        const TGdiObjectPtr o = slotObject(p.U16(0));
        if (o) {
            switch (o->Kind) {
            case TGdiObject::Pen: FDC.Pen = o; break;
            case TGdiObject::Brush: FDC.Brush = o; break;
            case TGdiObject::Font: FDC.Font = o; break;
            // Placeholder objects for palettes, patterns and regions occupy slots but change
            // nothing when selected.
            case TGdiObject::Other: break;
            }
        }
        break;
    }
    case MetaDeleteObject: DeleteObject(p.U16(0)); break;
    case MetaCreatePenIndirect: {
        auto pen = std::make_shared<TGdiObject>();
        pen->Kind = TGdiObject::Pen;
        pen->PenStyle = p.U16(0);
        // The word at offset 4 is skipped, and the colour follows it at offset 6. A negative width
        // is taken as its magnitude.
        pen->PenWidth = std::abs(p.I16(2));
        pen->Color = p.U32(6);
        // A truncated record creates no object, so it does not take a slot.
        if (p.Whole())
            WmfCreate(pen);
        break;
    }
    case MetaCreateBrushIndirect: {
        auto brush = std::make_shared<TGdiObject>();
        brush->Kind = TGdiObject::Brush;
        brush->BrushStyle = p.U16(0);
        brush->Color = p.U32(2);
        brush->Hatch = p.U16(6);
        if (p.Whole())
            WmfCreate(brush);
        break;
    }
    case MetaDibCreatePatternBrush: {
        auto brush = std::make_shared<TGdiObject>();
        brush->Kind = TGdiObject::Brush;
        brush->BrushStyle = 5;
        // The DIB starts after two leading words; a record shorter than that yields an empty view.
        const TMetaView dib = p.Sub(4, p.Size() - std::min<uint32_t>(4, p.Size()));
        brush->Pattern = DecodeDibPacked(dib);
        // A pattern that fails to decode still creates a brush, with style 0, so the slot is taken
        // and later object indices stay aligned.
        if (brush->Pattern.isNull()) {
            brush->BrushStyle = 0;
            Damaged();
        }
        WmfCreate(brush);
        break;
    }
    case MetaCreateFontIndirect: {
        auto font = std::make_shared<TGdiObject>();
        font->Kind = TGdiObject::Font;
        font->Height = p.I16(0);
        font->Escapement = p.I16(4);
        font->Weight = p.I16(8);
        font->Italic = p.U8(10);
        font->Underline = p.U8(11);
        font->StrikeOut = p.U8(12);
        font->Charset = p.U8(13);
        // The face name is at most 32 bytes from offset 18 and is cut at the first NUL. For
        // example, "Arial" followed by NULs gives 5 bytes.
        const QByteArray face = p.Bytes(18, std::min<uint32_t>(32, p.Size() > 18 ? p.Size() - 18 : 0));
        font->Face = DecodeText(face.left(face.indexOf('\0') < 0 ? face.size() : face.indexOf('\0')), font->Charset);
        if (p.Whole())
            WmfCreate(font);
        break;
    }
    case MetaCreatePalette:
    case MetaCreatePatternBrush:
    case MetaCreateRegion:
        // These objects keep no data, but each must take a slot so indices in later records point
        // at the right objects.
        WmfCreate(std::make_shared<TGdiObject>());
        break;
    case MetaRectangle: box(0, [&](double l, double t, double r, double b) { Rectangle(l, t, r, b); }); break;
    case MetaEllipse: box(0, [&](double l, double t, double r, double b) { Ellipse(l, t, r, b); }); break;
    case MetaRoundRect:
        box(4, [&](double l, double t, double r, double b) { RoundRect(l, t, r, b, p.I16(2), p.I16(0)); });
        break;
    case MetaArc:
    case MetaPie:
    case MetaChord: {
        // Parameters run end point, start point, then the bounding box from offset 8.
        const QPointF end(p.I16(2), p.I16(0)), start(p.I16(6), p.I16(4));
        // 0 selects an arc, 1 a chord and 2 a pie, passed on to Arc.
        const int kind = function == MetaArc ? 0 : function == MetaChord ? 1 : 2;
        box(8, [&](double l, double t, double r, double b) { Arc(l, t, r, b, start, end, kind); });
        break;
    }
    case MetaPolygon:
    case MetaPolyline:
        // The point count is at offset 0, with points from offset 2. A polygon is closed and
        // filled, a polyline is neither.
        if (readPoints(2, p.U16(0)))
            Polyline(points, function == MetaPolygon, function == MetaPolygon);
        break;
    case MetaPolyPolygon: {
        const uint16_t polys = p.U16(0);
        // The per-polygon counts, one word each, follow the polygon count, and all points come
        // after that array.
        if (!FitsItems(p, 2, polys, 2)) {
            p.Break();
            break;
        }
        uint32_t total = 0;
        for (uint16_t i = 0; i < polys; ++i)
            total += p.U16(2 + 2 * i);
        if (!readPoints(2 + 2 * polys, total))
            break;
        TGPGraphicsPath path;
        size_t from = 0;
        for (uint16_t i = 0; i < polys; ++i) {
            const uint16_t n = p.U16(2 + 2 * i);
            // Polygons with fewer than 2 points add no figure, but `from` still skips their
            // points. For example, counts 3, 1, 4 give 8 points, with figures from points 0 to 2
            // and 4 to 7.
            if (n >= 2) {
                path.StartFigure();
                path.AddLines(points.data() + from, n);
                path.CloseFigure();
            }
            from += n;
        }
        Shape(path, true, true);
        break;
    }
    case MetaSetPixel: {
        // The colour is at offset 0, then y and x. The point is mapped to device space and filled
        // as one device pixel, regardless of the current transform's scale.
        const QPointF at = LogicalToDevice().map(QPointF(p.I16(6), p.I16(4)));
        UseDevice();
        const TGPSolidBrush dot(Ink(p.U32(0)));
        G.FillRectangle(&dot, TGPRectF{float(at.x()), float(at.y()), 1, 1});
        break;
    }
    case MetaPatBlt:
        // rop, height, width, y, x
        PatBlt(QRectF(p.I16(10), p.I16(8), p.I16(6), p.I16(4)), p.U32(0));
        break;
    case MetaTextOut: {
        const uint16_t length = p.U16(0);
        // The string is padded to an even length, so the coordinates follow it. For example,
        // length 5 pads to 6, putting y at 8 and x at 10.
        const uint32_t padded = (uint32_t(length) + 1) & ~1u;
        const QByteArray bytes = p.Bytes(2, length);
        const QPointF at(p.I16(4 + padded), p.I16(2 + padded));
        if (p.Whole())
            TextOut(at, DecodeText(bytes, FDC.Font ? FDC.Font->Charset : 0), {}, 0, nullptr, false);
        break;
    }
    case MetaExtTextOut: {
        const QPointF at(p.I16(2), p.I16(0));
        const uint16_t length = p.U16(4), options = p.U16(6);
        uint32_t textAt = 8;
        QRectF rect;
        // When either of these option bits is set, a rectangle given as left, top, right, bottom
        // precedes the string and moves the text to offset 16.
        const bool hasRect = options & 6;
        if (hasRect) {
            rect = QRectF(QPointF(p.I16(8), p.I16(10)), QPointF(p.I16(12), p.I16(14)));
            textAt = 16;
        }
        const QByteArray bytes = p.Bytes(textAt, length);
        std::vector<double> dx;
        const uint32_t dxAt = textAt + ((uint32_t(length) + 1) & ~1u);
        // Advances follow the padded string, one word per byte of text. For example, length 3
        // without a rectangle puts them at 12. If they do not all fit, none are used and `dx`
        // stays empty.
        if (FitsItems(p, dxAt, length, 2))
            for (uint16_t i = 0; i < length; ++i)
                dx.push_back(p.I16(dxAt + 2 * i));
        if (p.Whole())
            TextOut(at, DecodeText(bytes, FDC.Font ? FDC.Font->Charset : 0), dx, options, hasRect ? &rect : nullptr,
                    false);
        break;
    }
    case MetaDibBitBlt:
    case MetaDibStretchBlt:
    case MetaStretchDib: {
        const uint32_t rop = p.U32(0);
        // Without a bitmap the record is a pattern blit with a spare word.
        const bool stretch = function != MetaDibBitBlt;
        const uint32_t noBitmapSize = stretch ? 22 : 18;
        // A record of exactly 18 or 22 bytes carries no bitmap. Its destination is read from the
        // words just before the end: x, y, width, height in that order.
        if (function != MetaStretchDib && p.Size() == noBitmapSize) {
            PatBlt(QRectF(p.I16(noBitmapSize - 2), p.I16(noBitmapSize - 4), p.I16(noBitmapSize - 6),
                          p.I16(noBitmapSize - 8)),
                   rop);
            break;
        }
        // StretchDib has one more word before the coordinates than DibStretchBlt.
        const uint32_t at = function == MetaStretchDib ? 6 : 4;
        double srcH, srcW, ySrc, xSrc, destH, destW, yDest, xDest;
        uint32_t dibAt;
        if (stretch) {
            srcH = p.I16(at);
            srcW = p.I16(at + 2);
            ySrc = p.I16(at + 4);
            xSrc = p.I16(at + 6);
            destH = p.I16(at + 8);
            destW = p.I16(at + 10);
            yDest = p.I16(at + 12);
            xDest = p.I16(at + 14);
            dibAt = at + 16;
        } else {
            ySrc = p.I16(4);
            xSrc = p.I16(6);
            // A plain blit copies at the same size, so one height and width serve both source and
            // destination.
            destH = srcH = p.I16(8);
            destW = srcW = p.I16(10);
            yDest = p.I16(12);
            xDest = p.I16(14);
            dibAt = 16;
        }
        // At least 4 bytes of DIB must follow, and a truncated record draws nothing.
        if (!p.Whole() || !p.Has(dibAt, 4))
            break;
        const QImage image = DecodeDibPacked(p.Sub(dibAt, p.Size() - dibAt));
        if (image.isNull()) {
            Damaged();
            break;
        }
        double top = ySrc;
        // The DIB header's height field at offset 8 is positive for bottom-up rows, so the source
        // y is flipped. For example, image height 100, ySrc 10 and srcH 20 give top 70.
        if (function == MetaStretchDib && p.I32(dibAt + 8) > 0)
            top = image.height() - ySrc - srcH;
        Blit(QRectF(xDest, yDest, destW, destH), image, QRectF(xSrc, top, srcW, srcH), rop, false, 255);
        break;
    }
    case MetaSetDibToDev: {
        // colorUsage, scanCount, startScan, yDib, xDib, height, width, yDest, xDest, DIB
        const double yDib = p.I16(6), xDib = p.I16(8), h = p.I16(10), w = p.I16(12);
        const double yDest = p.I16(14), xDest = p.I16(16);
        if (!p.Whole() || !p.Has(18, 4))
            break;
        const QImage image = DecodeDibPacked(p.Sub(18, p.Size() - 18));
        if (image.isNull()) {
            Damaged();
            break;
        }
        Blit(QRectF(xDest, yDest, w, h), image, QRectF(xDib, image.height() - yDib - h, w, h), 0x00CC0020, false,
             255);
        break;
    }
    case MetaEscape:
    case MetaRealizePalette:
    case MetaSetPalEntries:
    case MetaSelectPalette:
    // Escapes, palette records and any unknown function are skipped without reporting damage.
    default:
        break;
    }
}

}  // namespace metafile
