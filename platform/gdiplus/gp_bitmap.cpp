/*
 * Implements a GDI+-style bitmap over a QImage: construction from files, streams, raw memory and
 * other bitmaps, cloning, per-pixel access and locking of pixel rectangles. Pixels are kept in a
 * Qt storage format chosen for the GDI+ pixel format, while FPixelFormat records the GDI+ format
 * callers see. Storage may move between straight and premultiplied ARGB32, but only while no lock
 * is open, no painter is active and the pixels are not caller memory; KeepStraight and
 * PixelsForPainting make those moves. LockBits and UnlockBits must be called in pairs, one lock at
 * a time, with the TLock kept in FLock.
 */
#include "platform/gdiplus/gp_bitmap.h"

#include "platform/gdiplus/gp_codecs.h"
#include "platform/gdiplus/gp_memory.h"
#include "platform/gdiplus/gp_metafile_play.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

// Records one open lock: the rectangle, the lock flags, and the address handed to the caller.
struct TGPBitmap::TLock {
    TGPRect Rect;
    uint32_t Flags = 0;
    // Direct locks point into the bitmap's own pixels; the others into Buffer.
    bool Direct = false;
    // For a caller-supplied buffer this image wraps the caller's memory; otherwise it owns a
    // converted copy of the rectangle.
    QImage Buffer;
    void* Scan0 = nullptr;
};

namespace {

// The QImage format whose bytes are laid out as GDI+ lays out a locked format.
QImage::Format LockFormat(PixelFormat format)
{
    switch (format) {
    case PixelFormat24bppRGB: return QImage::Format_BGR888;
    case PixelFormat32bppRGB: return QImage::Format_RGB32;
    case PixelFormat32bppARGB: return QImage::Format_ARGB32;
    case PixelFormat32bppPARGB: return QImage::Format_ARGB32_Premultiplied;
    default: return QImage::Format_Invalid;
    }
}

// Only the formats listed are accepted when creating or converting a bitmap; any other value is
// rejected as an invalid parameter.
bool IsKnownPixelFormat(PixelFormat format)
{
    switch (format) {
    case PixelFormat1bppIndexed:
    case PixelFormat4bppIndexed:
    case PixelFormat8bppIndexed:
    case PixelFormat16bppGrayScale:
    case PixelFormat16bppRGB555:
    case PixelFormat16bppRGB565:
    case PixelFormat16bppARGB1555:
    case PixelFormat24bppRGB:
    case PixelFormat32bppRGB:
    case PixelFormat32bppARGB:
    case PixelFormat32bppPARGB:
    case PixelFormat48bppRGB:
    case PixelFormat64bppARGB:
    case PixelFormat64bppPARGB:
        return true;
    default:
        return false;
    }
}

// The bounds are tested as X <= width - Width rather than X + Width <= width, so no sum is formed
// that could overflow; with an image 100 wide, X 90 and Width 10 pass, Width 11 fails.
bool InsideImage(const QImage& image, const TGPRect& r)
{
    return r.Width > 0 && r.Height > 0 && r.X >= 0 && r.Y >= 0 && r.X <= image.width() - r.Width
           && r.Y <= image.height() - r.Height;
}

// The fourth byte of 32bpp RGB is unused; Qt wants it opaque.
void MakeOpaque(QImage& image, const QRect& area)
{
    // QRect's bottom and right are inclusive, hence the <= bounds.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x)
            line[x] |= 0xFF000000u;
    }
}

// Copies rowBytes bytes of each of from's rows; to must have at least as many rows, each at least
// rowBytes long.
void CopyRows(const QImage& from, QImage& to, int rowBytes)
{
    for (int y = 0; y < from.height(); ++y)
        std::memcpy(to.scanLine(y), from.constScanLine(y), size_t(rowBytes));
}

}  // namespace

// The colour management flag is ignored; a metafile is turned into pixels right after loading.
TGPBitmap::TGPBitmap(const QString& fileName, bool)
{
    LoadFromFile(fileName);
    RenderMetafile();
}

TGPBitmap::TGPBitmap(TStream& stream, bool)
{
    LoadFromStream(stream);
    RenderMetafile();
}

// On success the bitmap becomes 32bpp ARGB pixels at the metafile's resolution; on failure it is
// left without a format, at 96 dpi, with the rendering status.
void TGPBitmap::RenderMetafile()
{
    // A bitmap of a metafile holds its picture, at the picture's size.
    if (FType != ImageTypeMetafile)
        return;
    QImage pixels;
    const Status status = ::RenderMetafile(FMetafileBytes, FMetafileHeader, int(GetWidth()), int(GetHeight()), pixels);
    const float dpiX = FDpiX, dpiY = FDpiY;
    FMetafileBytes.clear();
    FMetafileHeader = MetafileHeader();
    FType = ImageTypeUnknown;
    if (pixels.isNull()) {
        FPixelFormat = PixelFormatUndefined;
        FRawFormat = ImageFormatUndefined;
        FDpiX = FDpiY = 96;
        SetStatus(status);
        return;
    }
    SetPixels(std::move(pixels), PixelFormat32bppARGB, ImageFormatMemoryBMP, dpiX, dpiY);
}

// Rejects empty sizes and unknown formats; the size limit counts 4 bytes per pixel in 64-bit
// arithmetic, so a large width times height cannot overflow before the comparison.
TGPBitmap::TGPBitmap(int32_t width, int32_t height, PixelFormat format)
{
    if (width <= 0 || height <= 0 || !IsKnownPixelFormat(format)) {
        SetStatus(InvalidParameter);
        return;
    }
    // No larger than a decoded picture may be.
    if (int64_t(width) * height * 4 > MaxPictureBytes) {
        SetStatus(OutOfMemory);
        return;
    }
    const QImage::Format storage = StorageFormatFor(format);
    // An RGB32 image starts opaque black; other storage formats take their initial pixels from
    // ZeroPixels.
    QImage image = storage == QImage::Format_RGB32 ? QImage(width, height, storage) : ZeroPixels(width, height, storage);
    if (image.isNull()) {
        SetStatus(OutOfMemory);
        return;
    }
    if (storage == QImage::Format_RGB32)
        image.fill(0xFF000000u);
    SetPixels(std::move(image), format, ImageFormatMemoryBMP, 96, 96);
}

TGPBitmap::TGPBitmap(int32_t width, int32_t height, int32_t stride, PixelFormat format, uint8_t* scan0)
{
    const QImage::Format layout = LockFormat(format);
    // The row length in bytes comes from the format's bit size: for 24bpp and width 10 it is 30.
    const int rowBytes = width * int(GetPixelFormatSize(format) / 8);
    if (width <= 0 || height <= 0 || !scan0 || layout == QImage::Format_Invalid || std::abs(stride) < rowBytes) {
        SetStatus(InvalidParameter);
        return;
    }
    // Caller memory is used in place only for top-down rows aligned to 4 bytes in a 32bpp alpha
    // format; anything else is copied, which also allows a negative stride for bottom-up rows.
    const bool shareable = stride > 0 && stride % 4 == 0
                           && (format == PixelFormat32bppARGB || format == PixelFormat32bppPARGB);
    if (shareable) {
        // QImage wraps scan0 without copying, so the caller's buffer must outlive the bitmap;
        // FCallerPixels keeps later format changes from moving the pixels away from it.
        SetPixels(QImage(scan0, width, height, stride, layout), format, ImageFormatMemoryBMP, 96, 96);
        FCallerPixels = true;
        return;
    }
    QImage copy(width, height, layout);
    if (copy.isNull()) {
        SetStatus(OutOfMemory);
        return;
    }
    // Each row starts at scan0 + y × stride, which walks upwards when stride is negative.
    for (int y = 0; y < height; ++y)
        std::memcpy(copy.scanLine(y), scan0 + std::ptrdiff_t(y) * stride, size_t(rowBytes));
    // The unused fourth byte of caller RGB data is forced opaque before conversion.
    if (format == PixelFormat32bppRGB)
        MakeOpaque(copy, copy.rect());
    SetPixels(copy.convertToFormat(StorageFormatFor(format)), format, ImageFormatMemoryBMP, 96, 96);
}

// The GDI+ format is derived from the image, and the resolution is converted from Qt's dots per
// metre.
TGPBitmap::TGPBitmap(const QImage& image)
{
    if (image.isNull()) {
        SetStatus(InvalidParameter);
        return;
    }
    const PixelFormat format = PixelFormatOfDecoded(image);
    SetPixels(image.convertToFormat(StorageFormatKeeping(image, format)), format, ImageFormatMemoryBMP,
              DpiFromDotsPerMeter(image.dotsPerMeterX()), DpiFromDotsPerMeter(image.dotsPerMeterY()));
}

TGPBitmap::TGPBitmap(const TGPBitmap& source) : TGPImage(source) {}

// Copies the source, then converts the pixels to the storage for the requested format; an unknown
// format leaves the copy with an InvalidParameter status.
TGPBitmap::TGPBitmap(const TGPBitmap& source, PixelFormat format) : TGPImage(source)
{
    if (!IsKnownPixelFormat(format)) {
        SetStatus(InvalidParameter);
        return;
    }
    if (IsBitmap()) {
        FImage = FImage.convertToFormat(StorageFormatKeeping(FImage, format));
        FPixelFormat = format;
    }
}

TGPBitmap::~TGPBitmap() = default;

// Creates an empty bitmap of the source's size and, only when that succeeded, carries over the raw
// format and resolution, not the pixels.
std::unique_ptr<TGPBitmap> TGPBitmap::BlankLike(const TGPBitmap& source)
{
    auto blank = std::make_unique<TGPBitmap>(int32_t(source.GetWidth()), int32_t(source.GetHeight()));
    if (blank->IsBitmap()) {
        blank->FRawFormat = source.FRawFormat;
        blank->SetResolutionValues(source.FDpiX, source.FDpiY);
    }
    return blank;
}

// Moves the pixels into a new bitmap without copying them, but only from an unlocked, unpainted
// straight ARGB32 bitmap that owns its memory; in any other case the result is a blank bitmap of
// the same size and the source's pixels are not carried over.
std::unique_ptr<TGPBitmap> TGPBitmap::TakeOver(std::unique_ptr<TGPBitmap> source)
{
    const int32_t width = int32_t(source->GetWidth()), height = int32_t(source->GetHeight());
    if (!source->IsBitmap() || source->FLocked || source->FCallerPixels || source->FImage.paintingActive()
        || source->FImage.format() != QImage::Format_ARGB32)
        return std::make_unique<TGPBitmap>(width, height);
    // The size is read before the pixels are moved out and the source is destroyed.
    QImage pixels = std::move(source->FImage);
    source.reset();
    // The 1×1 bitmap only serves as a valid object; SetPixels then replaces its pixels with the
    // taken ones.
    auto taken = std::make_unique<TGPBitmap>(1, 1);
    taken->SetPixels(std::move(pixels), PixelFormat32bppARGB, ImageFormatMemoryBMP, 96, 96);
    return taken;
}

std::unique_ptr<TGPBitmap> TGPBitmap::FromFile(const QString& fileName, bool useEmbeddedColorManagement)
{
    return std::make_unique<TGPBitmap>(fileName, useEmbeddedColorManagement);
}

std::unique_ptr<TGPBitmap> TGPBitmap::FromStream(TStream& stream, bool useEmbeddedColorManagement)
{
    return std::make_unique<TGPBitmap>(stream, useEmbeddedColorManagement);
}

std::unique_ptr<TGPImage> TGPBitmap::Clone() const
{
    return std::make_unique<TGPBitmap>(*this);
}

std::unique_ptr<TGPBitmap> TGPBitmap::Clone(const TGPRect& rect, PixelFormat format) const
{
    // PixelFormatDontCare keeps the bitmap's own format.
    if (format == PixelFormatDontCare)
        format = FPixelFormat;
    if (!IsBitmap() || !InsideImage(FImage, rect) || !IsKnownPixelFormat(format)) {
        SetStatus(InvalidParameter);
        return nullptr;
    }
    const QImage part = PixelsCopy(FImage, QRect(rect.X, rect.Y, rect.Width, rect.Height),
                                   StorageFormatKeeping(FImage, format));
    if (part.isNull()) {
        SetStatus(OutOfMemory);
        return nullptr;
    }
    // A 1×1 bitmap of the target format is created first, then given the copied pixels and this
    // bitmap's resolution.
    auto clone = std::make_unique<TGPBitmap>(1, 1, format);
    clone->SetPixels(part, format, ImageFormatMemoryBMP, FDpiX, FDpiY);
    return clone;
}

std::unique_ptr<TGPBitmap> TGPBitmap::Clone(int32_t x, int32_t y, int32_t width, int32_t height,
                                            PixelFormat format) const
{
    return Clone(TGPRect{x, y, width, height}, format);
}

// Each field is rounded to the nearest integer on its own, halves away from zero: X 1.5 becomes 2,
// Width 9.4 becomes 9.
std::unique_ptr<TGPBitmap> TGPBitmap::Clone(const TGPRectF& rect, PixelFormat format) const
{
    return Clone(TGPRect{int32_t(std::lround(rect.X)), int32_t(std::lround(rect.Y)),
                         int32_t(std::lround(rect.Width)), int32_t(std::lround(rect.Height))},
                 format);
}

Status TGPBitmap::GetPixel(int32_t x, int32_t y, ARGB& color) const
{
    if (!IsBitmap() || x < 0 || y < 0 || x >= FImage.width() || y >= FImage.height())
        return SetStatus(InvalidParameter);
    // The pixel is read as one 32-bit word, so this relies on 32bpp storage.
    const quint32 raw = reinterpret_cast<const quint32*>(FImage.constScanLine(y))[x];
    // Premultiplied storage is unpremultiplied, so the caller always gets straight ARGB.
    color = FImage.format() == QImage::Format_ARGB32_Premultiplied ? qUnpremultiply(raw) : raw;
    return Ok;
}

Status TGPBitmap::SetPixel(int32_t x, int32_t y, ARGB color)
{
    if (!IsBitmap() || IsIndexedPixelFormat(FPixelFormat) || x < 0 || y < 0 || x >= FImage.width()
        || y >= FImage.height())
        return SetStatus(InvalidParameter);
    quint32 raw = color;
    // Premultiplying loses colour at low alpha, so when the colour would not survive the round
    // trip the storage is switched to straight ARGB where allowed; the format is checked again
    // afterwards because the switch may not happen.
    if (FImage.format() == QImage::Format_ARGB32_Premultiplied && qUnpremultiply(qPremultiply(color)) != color)
        KeepStraight();
    // RGB32 storage always keeps its alpha byte opaque.
    if (FImage.format() == QImage::Format_ARGB32_Premultiplied)
        raw = qPremultiply(color);
    else if (FImage.format() == QImage::Format_RGB32)
        raw = 0xFF000000u | color;
    reinterpret_cast<quint32*>(FImage.scanLine(y))[x] = raw;
    return Ok;
}

Status TGPBitmap::LockBits(const TGPRect& rect, uint32_t flags, PixelFormat format, BitmapData& lockedData)
{
    // Only one lock may be open at a time; a second LockBits before UnlockBits fails with
    // WrongState.
    if (FLocked)
        return SetStatus(WrongState);
    const QImage::Format layout = LockFormat(format);
    if (!IsBitmap() || !InsideImage(FImage, rect) || layout == QImage::Format_Invalid
        || (flags & (ImageLockModeRead | ImageLockModeWrite)) == 0)
        return SetStatus(InvalidParameter);
    // With ImageLockModeUserInputBuf the caller supplies Scan0 and Stride, and the stride must
    // hold a full row.
    const bool userBuffer = (flags & ImageLockModeUserInputBuf) != 0;
    const int rowBytes = rect.Width * int(GetPixelFormatSize(format) / 8);
    if (userBuffer && (!lockedData.Scan0 || lockedData.Stride < rowBytes))
        return SetStatus(InvalidParameter);

    auto lock = std::make_unique<TLock>();
    lock->Rect = rect;
    lock->Flags = flags;
    int32_t stride = 0;
    // When the caller's layout matches the storage and no buffer is supplied, the caller gets a
    // pointer straight into the pixels instead of a copy.
    if (!userBuffer && layout == FImage.format()) {
        lock->Direct = true;
        uchar* bits = FImage.bits();
        if (!bits)
            return SetStatus(OutOfMemory);
        stride = int32_t(FImage.bytesPerLine());
        // The address of the rectangle's first pixel counts 4 bytes per pixel.
        lock->Scan0 = bits + std::ptrdiff_t(rect.Y) * stride + std::ptrdiff_t(rect.X) * 4;
    } else {
        // Otherwise the rectangle is copied and converted to the requested layout.
        QImage part = PixelsCopy(FImage, QRect(rect.X, rect.Y, rect.Width, rect.Height), layout);
        if (part.isNull())
            return SetStatus(OutOfMemory);
        if (userBuffer) {
            lock->Buffer = QImage(static_cast<uchar*>(lockedData.Scan0), rect.Width, rect.Height,
                                  lockedData.Stride, layout);
            // A write-only lock leaves the caller's buffer as it was, since its contents will be
            // overwritten.
            if (flags & ImageLockModeRead)
                CopyRows(part, lock->Buffer, rowBytes);
        } else {
            lock->Buffer = std::move(part);
        }
        stride = int32_t(lock->Buffer.bytesPerLine());
        lock->Scan0 = lock->Buffer.bits();
    }
    lockedData.Width = uint32_t(rect.Width);
    lockedData.Height = uint32_t(rect.Height);
    lockedData.Stride = stride;
    lockedData.PixelFormat = format;
    lockedData.Scan0 = lock->Scan0;
    // The lock's address is stored in Reserved, and UnlockBits checks it to match the BitmapData
    // to the open lock.
    lockedData.Reserved = reinterpret_cast<uintptr_t>(lock.get());
    FLock = std::move(lock);
    FLocked = true;
    return Ok;
}

Status TGPBitmap::UnlockBits(BitmapData& lockedData)
{
    // A BitmapData from another lock, or one already unlocked, is refused.
    if (!FLocked || lockedData.Reserved != reinterpret_cast<uintptr_t>(FLock.get()))
        return SetStatus(WrongState);
    const TLock& lock = *FLock;
    // The lock is marked closed before KeepStraight, which leaves the storage alone while a lock
    // is open.
    FLocked = false;
    // Straight ARGB written through the lock switches the storage to straight where allowed, so
    // that writing it back does not premultiply away colour at low alpha.
    if (!lock.Direct && (lock.Flags & ImageLockModeWrite) && lock.Buffer.format() == QImage::Format_ARGB32)
        KeepStraight();
    // Written copies are converted back to the storage format and copied row by row into the
    // locked rectangle, 4 bytes per pixel.
    if (!lock.Direct && (lock.Flags & ImageLockModeWrite)) {
        const QImage back = lock.Buffer.convertToFormat(FImage.format());
        for (int y = 0; y < lock.Rect.Height; ++y)
            std::memcpy(FImage.scanLine(lock.Rect.Y + y) + std::ptrdiff_t(lock.Rect.X) * 4, back.constScanLine(y),
                        size_t(lock.Rect.Width) * 4);
    }
    // Direct writes into RGB32 storage may leave the fourth byte at any value, so it is forced
    // opaque again.
    if (lock.Direct && (lock.Flags & ImageLockModeWrite) && FImage.format() == QImage::Format_RGB32)
        MakeOpaque(FImage, QRect(lock.Rect.X, lock.Rect.Y, lock.Rect.Width, lock.Rect.Height));
    FLock.reset();
    lockedData.Reserved = 0;
    return Ok;
}

void TGPBitmap::KeepStraight()
{
    // Straight storage is allowed only for formats with alpha or a palette that are not
    // premultiplied formats.
    const bool straightAllowed = (FPixelFormat & (PixelFormatAlpha | PixelFormatIndexed))
                                 && !(FPixelFormat & PixelFormatPAlpha);
    // A painter working on the pixels keeps them where they are.
    if (straightAllowed && !FLocked && !FCallerPixels && !FImage.paintingActive()
        && FImage.format() == QImage::Format_ARGB32_Premultiplied)
        FImage.convertTo(QImage::Format_ARGB32);
}

// Returns the pixels for a painter, switching straight ARGB32 to premultiplied first when nothing
// else depends on where the pixels are.
QImage& TGPBitmap::PixelsForPainting()
{
    if (!FLocked && !FCallerPixels && !FImage.paintingActive() && FImage.format() == QImage::Format_ARGB32)
        FImage.convertTo(QImage::Format_ARGB32_Premultiplied);
    return FImage;
}

Status TGPBitmap::SetResolution(float xdpi, float ydpi)
{
    // Written as !(xdpi > 0) so that NaN is rejected along with zero and negative values.
    if (!IsBitmap() || !(xdpi > 0) || !(ydpi > 0))
        return SetStatus(InvalidParameter);
    SetResolutionValues(xdpi, ydpi);
    return Ok;
}
