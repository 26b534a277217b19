// The metafile player's frame: the mapping from the file's reference device
// onto the destination, the clip, and playback of one file.

#include "platform/gdiplus/gp_metafile_player.h"

#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_codecs.h"
#include "platform/gdiplus/gp_font.h"
#include "platform/gdiplus/gp_graphics.h"
#include "platform/gdiplus/gp_image.h"
#include "platform/gdiplus/gp_memory.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/gp_pen.h"
#include "platform/gdiplus/gp_region.h"
#include "platform/gdiplus/gp_string_format.h"
#include "platform/vcl/bmp_codec.h"
#include "platform/vcl/streams.h"

#include <cmath>

namespace {

// Metafiles may hold pictures that are metafiles themselves.
constexpr int MaxNesting = 4;
// Depth of PlayMetafile calls on this thread. Each call raises it while its player lives, so a
// metafile picture inside a metafile picture is played at most MaxNesting levels deep.
thread_local int Nesting = 0;

// Both conversions copy the six affine elements in the same order (m11, m12, m21, m22, dx, dy), so
// FromMatrix(ToMatrix(t)) gives t back up to float precision.
TGPMatrix ToMatrix(const QTransform& t)
{
    return TGPMatrix(float(t.m11()), float(t.m12()), float(t.m21()), float(t.m22()), float(t.dx()),
                     float(t.dy()));
}

QTransform FromMatrix(const TGPMatrix& m)
{
    const auto e = m.GetElements();
    return QTransform(e[0], e[1], e[2], e[3], e[4], e[5]);
}

}  // namespace

// Builds the map from the file's device pixels to the graphics' page, then saves the graphics
// state and plays the records with a TPlayer. It restores the state afterwards, so nothing the
// records set on transform or clip outlives the call.
Status PlayMetafile(TGPGraphics& graphics, const QByteArray& bytes, const MetafileHeader& header,
                    const TGPPointF (&dest)[3], const TGPRectF& source)
{
    // An empty source rectangle would divide by zero below. It draws nothing and is not an error.
    if (source.Width == 0 || source.Height == 0)
        return Ok;
    // Refusing deeper nesting ends a chain of metafiles that hold each other.
    if (Nesting >= MaxNesting)
        return GenericError;
    // Reference-device pixels to the caller's world, then on to its page.
    const QPointF p0(dest[0].X, dest[0].Y), p1(dest[1].X, dest[1].Y), p2(dest[2].X, dest[2].Y);
    // Gives how far dest moves per source pixel along each edge. Example: source {0, 0, 100, 50}
    // onto (10, 20), (210, 20), (10, 120) gives ax = (2, 0) and ay = (0, 2). The device point
    // (100, 50) is moved by -source to (100, 50) and lands on (10 + 200, 20 + 100) = (210, 120).
    const QPointF ax = (p1 - p0) / source.Width, ay = (p2 - p0) / source.Height;
    const QTransform frame = QTransform::fromTranslate(-source.X, -source.Y)
                             * QTransform(ax.x(), ax.y(), ay.x(), ay.y(), p0.x(), p0.y());
    // Collinear dest corners flatten the picture to a line or a point. There is nothing to draw,
    // so this returns Ok.
    if (!frame.isInvertible())
        return Ok;
    TGPMatrix world;
    graphics.GetTransform(&world);
    // QTransform applies the left factor first, so device pixels pass through the frame and then
    // through the caller's world matrix.
    const QTransform deviceToWorld = frame * FromMatrix(world);
    if (!deviceToWorld.isInvertible())
        return Ok;

    const GraphicsState state = graphics.Save();
    ++Nesting;
    Status result;
    {
        // The inner scope destroys the player, with its objects and regions, before the nesting
        // depth drops and the graphics state is restored.
        metafile::TPlayer player(graphics, bytes, header, deviceToWorld, Nesting);
        result = player.Play();
    }
    --Nesting;
    graphics.Restore(state);
    return result;
}

Status RenderMetafile(const QByteArray& bytes, const MetafileHeader& header, int width, int height, QImage& pixels)
{
    // Clearing first means every early failure leaves a null image. After playback, pixels holds
    // the drawn image even when the status reports damaged records.
    pixels = QImage();
    if (header.Width <= 0 || header.Height <= 0 || width <= 0 || height <= 0)
        return InvalidParameter;
    if (!PixelsWithinLimit(width, height))
        return OutOfMemory;
    // Clear from the start: zeroed memory needs no pass over the pixels.
    QImage image = ZeroPixels(width, height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return OutOfMemory;
    // The image records the reference device's resolution, so a bitmap made from it keeps the
    // metafile's dpi.
    image.setDotsPerMeterX(DotsPerMeterFromDpi(header.DpiX));
    image.setDotsPerMeterY(DotsPerMeterFromDpi(header.DpiY));
    Status status;
    {
        // The graphics lives in its own scope, so it is finished with the image before the image
        // is moved into pixels.
        TGPGraphics graphics(&image);
        graphics.SetPageUnit(UnitPixel);
        // The three corners map the whole frame onto the whole image. The picture is stretched
        // when width x height has another aspect than the frame.
        const TGPPointF dest[3] = {{0, 0}, {float(width), 0}, {0, float(height)}};
        const TGPRectF frame{float(header.X), float(header.Y), float(header.Width), float(header.Height)};
        status = PlayMetafile(graphics, bytes, header, dest, frame);
    }
    pixels = std::move(image);
    return status;
}

namespace metafile {

TPlayer::TPlayer(TGPGraphics& graphics, const QByteArray& bytes, const MetafileHeader& header,
                 const QTransform& deviceToWorld, int depth)
    : G(graphics), FBytes(bytes), FHeader(header), FDeviceToWorld(deviceToWorld), FDepth(depth)
{
    // The caller's clip, and the frame, in device pixels of the file.
    FOuterClip = std::make_unique<TGPRegion>();
    G.GetClip(FOuterClip.get());
    TGPMatrix world;
    G.GetTransform(&world);
    // The caller's world matrix maps the clip to the page, and the inverse of deviceToWorld maps
    // the page back to file device pixels. The clip therefore ends in the units every clip of the
    // file is kept in.
    const TGPMatrix toDevice = ToMatrix(FromMatrix(world) * deviceToWorld.inverted());
    FOuterClip->Transform(&toDevice);
    // Maps file device pixels through the frame, back out of the caller's world and onto the
    // graphics' device. This is the space Reachable measures in.
    FDeviceToTarget = deviceToWorld * FromMatrix(world).inverted() * G.WorldToDevice();
    // Nothing of the file draws outside the header's frame, whatever clips its records set.
    FOuterClip->Intersect(TGPRectF{float(header.X), float(header.Y), float(header.Width), float(header.Height)});
}

TPlayer::~TPlayer() = default;

Status TPlayer::Play()
{
    // Play succeeds only when the record stream reached its end properly and no record along the
    // way was marked damaged.
    const bool played = FHeader.IsWmf() ? PlayWmf() : PlayEmf();
    return played && !FDamaged ? Ok : GenericError;
}

bool TPlayer::Reachable(const QTransform& toDevice, const std::vector<TGPPointF>& points)
{
    // Points are measured in target pixels. Any point beyond 2^23 = 8388608 from the origin on
    // either axis marks the file damaged, and the caller skips the shape.
    constexpr double Reach = 1 << 23;
    const QTransform toTarget = toDevice * FDeviceToTarget;
    for (const TGPPointF& point : points) {
        const QPointF p = toTarget.map(QPointF(point.X, point.Y));
        // Not-a-number fails the comparisons as well.
        if (!(std::abs(p.x()) <= Reach && std::abs(p.y()) <= Reach)) {
            Damaged();
            return false;
        }
    }
    return true;
}

// Testing all four corners of rect also catches a rotation or shear that swings one corner far
// out.
bool TPlayer::Reachable(const QTransform& toDevice, const TGPRectF& rect)
{
    const float right = rect.X + rect.Width, bottom = rect.Y + rect.Height;
    return Reachable(toDevice, {{rect.X, rect.Y}, {right, rect.Y}, {rect.X, bottom}, {right, bottom}});
}

void TPlayer::UseTransform(const QTransform& toDevice)
{
    // The applied transform is cached, so a run of records in one coordinate space costs one
    // SetTransform.
    if (FAppliedValid && FApplied == toDevice)
        return;
    // toDevice maps record coordinates to file device pixels, and appending FDeviceToWorld carries
    // them on to the page. The result replaces the graphics' world matrix; the caller's matrix is
    // already part of FDeviceToWorld.
    const TGPMatrix m = ToMatrix(toDevice * FDeviceToWorld);
    G.SetTransform(&m);
    FApplied = toDevice;
    FAppliedValid = true;
}

void TPlayer::UseClip(const std::shared_ptr<const TGPRegion>& clip)
{
    // Clips are compared by pointer, so a clip must be replaced by a new region, never changed in
    // place, for the change to reach the graphics.
    if (FAppliedClipValid && FAppliedClip == clip)
        return;
    // Clips are kept in file device pixels, so the device transform must be in force while they
    // are set.
    UseTransform(QTransform());
    // Replacing with the outer clip first and then intersecting means a file's clip can never
    // widen past the caller's clip and the frame.
    G.SetClip(FOuterClip.get(), CombineModeReplace);
    if (clip)
        G.SetClip(clip.get(), CombineModeIntersect);
    FAppliedClip = clip;
    FAppliedClipValid = true;
}

void TPlayer::UseDevice()
{
    UseClip(FDC.Clip);
    UseTransform(QTransform());
}

void TPlayer::UseGdi()
{
    // The clip comes first because UseClip resets the transform to device pixels. Setting the
    // logical transform after it keeps that transform applied.
    UseClip(FDC.Clip);
    UseTransform(LogicalToDevice());
}

QTransform TPlayer::LogicalToDevice() const
{
    const TDeviceState& dc = FDC;
    double sx = 1, sy = 1;
    QPointF windowOrg = dc.WindowOrg, viewportOrg = dc.ViewportOrg;
    if (FHeader.IsWmf()) {
        // The window maps onto the header's bounds.
        if (dc.WindowExtSet) {
            // Example: bounds 800 pixels wide and a window extent of 1600 give sx = 0.5. Without a
            // window extent the scale stays 1.
            sx = FHeader.Width / dc.WindowExt.x();
            sy = FHeader.Height / dc.WindowExt.y();
        }
        viewportOrg = QPointF(FHeader.X, FHeader.Y);
    } else {
        // A header without a resolution falls back to 96 dpi.
        const double dpiX = FHeader.DpiX > 0 ? FHeader.DpiX : 96, dpiY = FHeader.DpiY > 0 ? FHeader.DpiY : 96;
        switch (dc.MapMode) {
        // The fixed map modes count in physical units with y growing upward, hence the negative y
        // scale. Example: mode 3 at 96 dpi gives sx = 96 / 2540, so 2540 units (one inch) span 96
        // pixels.
        case 2: sx = dpiX / 254; sy = -dpiY / 254; break;     // 0.1 mm
        case 3: sx = dpiX / 2540; sy = -dpiY / 2540; break;   // 0.01 mm
        case 4: sx = dpiX / 100; sy = -dpiY / 100; break;     // 0.01 inch
        case 5: sx = dpiX / 1000; sy = -dpiY / 1000; break;   // 0.001 inch
        case 6: sx = dpiX / 1440; sy = -dpiY / 1440; break;   // twips
        case 7:
        case 8:
            // Example: viewport extent (200, -100) over window extent (100, 200) gives sx = 2 and
            // sy = -0.5. Isotropic mode 7 turns these into 0.5 and -0.5.
            sx = dc.ViewportExt.x() / dc.WindowExt.x();
            sy = dc.ViewportExt.y() / dc.WindowExt.y();
            if (dc.MapMode == 7) {
                // Isotropic: the smaller scale on both axes.
                const double s = std::min(std::abs(sx), std::abs(sy));
                sx = std::copysign(s, sx);
                sy = std::copysign(s, sy);
            }
            break;
        default: break;
        }
    }
    // The window origin maps onto the viewport origin: logical x lands at viewportOrg.x + (x -
    // windowOrg.x) * sx.
    const QTransform page(sx, 0, 0, sy, viewportOrg.x() - windowOrg.x() * sx, viewportOrg.y() - windowOrg.y() * sy);
    // The record's world transform applies before the page mapping.
    return dc.World * page;
}

uint32_t TPlayer::Ink(uint32_t colorRef) const
{
    // A COLORREF keeps red in its low byte. This swaps red and blue and sets full alpha, so
    // 0x000000FF (red) becomes 0xFFFF0000.
    return 0xFF000000u | ((colorRef & 0xFF) << 16) | (colorRef & 0xFF00) | ((colorRef >> 16) & 0xFF);
}

void TPlayer::SaveDC()
{
    // Far more than any drawing nests; a file cannot grow the stack at will.
    if (FSaved.size() >= 4096) {
        Damaged();
        return;
    }
    // Each saved state is a copy of the device state; its objects and clip are shared by pointer.
    FSaved.push_back(FDC);
}

void TPlayer::RestoreDC(int32_t relative)
{
    // Negative: that many levels back; positive: the level counted from 1.
    int64_t level = relative < 0 ? int64_t(FSaved.size()) + relative : int64_t(relative) - 1;
    if (level < 0 || level >= int64_t(FSaved.size()))
        return;
    FDC = FSaved[size_t(level)];
    // The restored state and every state saved after it are removed.
    FSaved.resize(size_t(level));
}

// ------------------------------------------------------------------ DIBs

QImage DecodeDib(const TMetaView& info, const TMetaView& bits, bool withAlpha)
{
    // Wraps an info block (header and colour table) and a separate bits block in a BMP file in
    // memory and decodes it with the BMP reader. Returns a null image on a header it cannot read
    // or on bits too short for the rows.
    const uint32_t headerSize = info.U32(0);
    int64_t width, height;
    uint32_t bitCount, compression = 0, colorsUsed = 0, tableEntry = 4;
    // A 12-byte core header has 16-bit sizes and 3-byte colour entries. Longer headers share the
    // layout of the 40-byte one.
    if (headerSize == 12) {
        width = info.U16(4);
        height = info.I16(6);
        bitCount = info.U16(10);
        tableEntry = 3;
    } else if (headerSize >= 40) {
        width = info.I32(4);
        height = info.I32(8);
        bitCount = info.U16(14);
        compression = info.U32(16);
        colorsUsed = info.U32(32);
    } else {
        return {};
    }
    // A negative height marks top-down rows. A zero width or zero rows make no image.
    if (!info.Whole() || width <= 0 || height == 0 || height == INT32_MIN)
        return {};
    const int64_t rows = std::abs(height);
    // Width and row count are int64_t, so their product cannot overflow before the limit check.
    if (width * rows > MaxDibPixels)
        return {};
    if (compression == 4 || compression == 5) {
        // The bits are a whole JPEG or PNG file.
        TDecodedImage decoded;
        if (DecodeImage(bits.Bytes(0, bits.Size()), decoded) != Ok)
            return {};
        return decoded.Image;
    }
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32)
        return {};
    uint64_t tableBytes = 0;
    if (bitCount <= 8) {
        // The colour table has colorsUsed entries when that is set, capped at 2^bitCount. Example:
        // 8 bits with colorsUsed 0 gives 256 entries of 4 bytes, 1024 bytes.
        const uint64_t entries = colorsUsed ? std::min<uint64_t>(colorsUsed, 1u << bitCount) : (1u << bitCount);
        tableBytes = entries * tableEntry;
    }
    if (!info.Has(0, uint64_t(headerSize) + tableBytes))
        return {};
    if (headerSize == 40 && compression == 3 && bitCount > 8)
        tableBytes = 12;  // the three colour masks
    const bool rle = compression == 1 || compression == 2;
    // Compression 1 holds 8-bit runs and 2 holds 4-bit ones, so each needs the matching bit count.
    // Any other value above 3 is refused.
    if (compression > 3 || (rle && bitCount != (compression == 1 ? 8u : 4u)))
        return {};
    // Rows are padded to whole 32-bit words. Example: width 3 at 24 bits gives (72 + 31) / 32 = 3
    // words, 12 bytes per row.
    const uint64_t stride = ((uint64_t(width) * bitCount + 31) / 32) * 4;
    // Run-length bits have no fixed size, so all of them are passed on.
    const uint64_t needed = rle ? bits.Size() : stride * uint64_t(rows);
    if (needed == 0 || needed > bits.Size())
        return {};

    // A BMP file around the bitmap, for the BMP reader.
    const uint32_t infoBytes = uint32_t(headerSize + tableBytes);
    TMemoryStream file;
    // The BMP file header holds "BM", the total size, a reserved zero, and the offset of the bits,
    // which follow the info block directly.
    file.WriteNumber<uint8_t>('B');
    file.WriteNumber<uint8_t>('M');
    file.WriteNumber<uint32_t>(uint32_t(14 + infoBytes + needed));
    file.WriteNumber<uint32_t>(0);
    file.WriteNumber<uint32_t>(14 + infoBytes);
    file.WriteBytes(info.Bytes(0, infoBytes));
    file.WriteBytes(bits.Bytes(0, needed));
    file.SetPosition(0);
    QImage image = ReadBmp(file);
    if (image.isNull())
        return {};
    // Without alpha, the fourth byte of 32-bit pixels is ignored rather than read as transparency.
    if (bitCount == 32 && !withAlpha)
        image = image.convertToFormat(QImage::Format_RGB32);
    return image;
}

// Splits a packed DIB (header, colour table and bits in one block) at the end of its colour table
// and decodes the two parts.
QImage DecodeDibPacked(const TMetaView& dib)
{
    const uint32_t headerSize = dib.U32(0);
    if (!dib.Whole() || (headerSize != 12 && headerSize < 40) || !dib.Has(0, headerSize))
        return {};
    const uint32_t bitCount = headerSize == 12 ? dib.U16(10) : dib.U16(14);
    const uint32_t compression = headerSize == 12 ? 0 : dib.U32(16);
    const uint32_t colorsUsed = headerSize == 12 ? 0 : dib.U32(32);
    uint64_t tableBytes = 0;
    // Counts the table as DecodeDib does: entries from colorsUsed capped at 2^bitCount, or three
    // masks after a 40-byte header with compression 3.
    if (bitCount <= 8 && bitCount > 0) {
        const uint64_t entries = colorsUsed ? std::min<uint64_t>(colorsUsed, 1u << std::min(bitCount, 8u))
                                            : (1u << std::min(bitCount, 8u));
        tableBytes = entries * (headerSize == 12 ? 3 : 4);
    } else if (headerSize == 40 && compression == 3) {
        tableBytes = 12;
    }
    const uint64_t infoBytes = headerSize + tableBytes;
    if (!dib.Has(0, infoBytes))
        return {};
    return DecodeDib(dib.Sub(0, infoBytes), dib.Sub(infoBytes, dib.Size() - infoBytes), false);
}

}  // namespace metafile
