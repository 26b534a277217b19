/*
 * Builds a picture either as raster pixels in a QImage or as a WMF/EMF's bytes and parsed header,
 * choosing between them in LoadFromBytes from the detected format. Every failure goes through
 * SetStatus, which stores it until GetLastStatus reads and clears it. Rotation, thumbnails and
 * saving work on the bitmap pixels, and a metafile is first played to pixels by RenderMetafile.
 * The resolution is kept in FDpiX/FDpiY and mirrored into the QImage's dots per metre, so both
 * views must be changed together through SetResolutionValues.
 */
#include "platform/gdiplus/gp_image.h"

#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_memory.h"
#include "platform/gdiplus/gp_metafile_play.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/streams.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

// Used for a thumbnail side given as 0.
constexpr uint32_t DefaultThumbnailSize = 120;

// The 32-bit pixels of src turned clockwise by quarter turns (1 or 3). The
// pixels go over in square tiles, so that the rows written stay in the
// cache while a tile's columns are read.
QImage RotatedQuarter(const QImage& src, int quarters)
{
    constexpr int Tile = 64;
    const int w = src.width(), h = src.height();
    // Width and height are swapped because a quarter turn exchanges them; a null result from a
    // failed allocation is returned as it is, for the caller to check.
    QImage dst = ZeroPixels(h, w, src.format());
    if (dst.isNull())
        return dst;
    const uchar* from = src.constBits();
    uchar* to = dst.bits();
    // Rows are addressed by their byte stride, which may be larger than 4 × width because of
    // padding.
    const qsizetype fromLine = src.bytesPerLine(), toLine = dst.bytesPerLine();
    for (int ty = 0; ty < h; ty += Tile)
        for (int tx = 0; tx < w; tx += Tile) {
            // Edge tiles are cut short: for w = 100 the columns go 0..63 and then 64..99.
            const int yEnd = std::min(ty + Tile, h), xEnd = std::min(tx + Tile, w);
            for (int x = tx; x < xEnd; ++x) {
                // Clockwise: (x, y) goes to (h - 1 - y, x); anticlockwise to (y, w - 1 - x).
                auto* row = reinterpret_cast<quint32*>(to + toLine * (quarters == 1 ? x : w - 1 - x));
                for (int y = ty; y < yEnd; ++y)
                    row[quarters == 1 ? h - 1 - y : y] = reinterpret_cast<const quint32*>(from + fromLine * y)[x];
            }
        }
    return dst;
}

}  // namespace

// The colour-management flag is accepted but not used; a failed load leaves the last status set
// instead of raising.
TGPImage::TGPImage(const QString& fileName, bool)
{
    LoadFromFile(fileName);
}

TGPImage::TGPImage(TStream& stream, bool)
{
    LoadFromStream(stream);
}

// The pixels are copied in full; FLocked and FLastStatus are not copied, so a copy starts unlocked
// with status Ok.
TGPImage::TGPImage(const TGPImage& source)
    : FType(source.FType),
      FImage(PixelsCopy(source.FImage, source.FImage.rect(), source.FImage.format())),
      FPixelFormat(source.FPixelFormat),
      FRawFormat(source.FRawFormat),
      FDpiX(source.FDpiX),
      FDpiY(source.FDpiY),
      FMetafileBytes(source.FMetafileBytes),
      FMetafileHeader(source.FMetafileHeader)
{
}

TGPImage::~TGPImage() = default;

std::unique_ptr<TGPImage> TGPImage::FromFile(const QString& fileName, bool useEmbeddedColorManagement)
{
    return std::make_unique<TGPImage>(fileName, useEmbeddedColorManagement);
}

std::unique_ptr<TGPImage> TGPImage::FromStream(TStream& stream, bool useEmbeddedColorManagement)
{
    return std::make_unique<TGPImage>(stream, useEmbeddedColorManagement);
}

std::unique_ptr<TGPImage> TGPImage::Clone() const
{
    // This uses new instead of make_unique because the copy constructor is protected and
    // make_unique cannot reach it.
    return std::unique_ptr<TGPImage>(new TGPImage(*this));
}

Status TGPImage::GetLastStatus()
{
    const Status status = FLastStatus;
    FLastStatus = Ok;
    return status;
}

// Ok never overwrites a failure already stored. The argument is returned so that callers can write
// return SetStatus(x).
Status TGPImage::SetStatus(Status status) const
{
    if (status != Ok)
        FLastStatus = status;
    return status;
}

uint32_t TGPImage::GetWidth() const
{
    // A metafile holds no pixels, so its size comes from its header.
    if (FType == ImageTypeMetafile)
        return uint32_t(MetafilePictureSize(FMetafileHeader).width());
    return uint32_t(FImage.width());
}

uint32_t TGPImage::GetHeight() const
{
    if (FType == ImageTypeMetafile)
        return uint32_t(MetafilePictureSize(FMetafileHeader).height());
    return uint32_t(FImage.height());
}

Status TGPImage::GetBounds(TGPRectF& rect, Unit& unit) const
{
    if (FType == ImageTypeMetafile) {
        const QSize picture = MetafilePictureSize(FMetafileHeader);
        // The frame origin is scaled by the picture-to-frame ratio: with a frame width of 2000, a
        // picture width of 1000 and X = 100, x becomes 50. A zero frame size gives scale 1 and
        // avoids the division.
        const double sx = FMetafileHeader.Width ? double(picture.width()) / FMetafileHeader.Width : 1;
        const double sy = FMetafileHeader.Height ? double(picture.height()) / FMetafileHeader.Height : 1;
        rect = TGPRectF{float(FMetafileHeader.X * sx), float(FMetafileHeader.Y * sy), float(picture.width()),
                        float(picture.height())};
    } else if (IsBitmap()) {
        rect = TGPRectF{0, 0, float(FImage.width()), float(FImage.height())};
    } else {
        // A failed or empty load (neither kind) lands here.
        return SetStatus(InvalidParameter);
    }
    unit = UnitPixel;
    return Ok;
}

void TGPImage::SetPixels(QImage image, PixelFormat format, ImageFormat rawFormat, float dpiX, float dpiY)
{
    FType = ImageTypeBitmap;
    FImage = std::move(image);
    FPixelFormat = format;
    FRawFormat = rawFormat;
    // The resolution is set last because it writes into the new FImage.
    SetResolutionValues(dpiX, dpiY);
}

void TGPImage::SetResolutionValues(float dpiX, float dpiY)
{
    FDpiX = dpiX;
    FDpiY = dpiY;
    // The pixels carry the resolution too, so a painter opened on them
    // measures in the same units as this image.
    // Setting them detaches shared pixels, so only a change is set.
    if (!FImage.isNull()) {
        // Inches become metres: 96 dpi / 0.0254 = 3779.5…, which rounds to 3780 dots per metre.
        const int x = static_cast<int>(std::lround(dpiX / 0.0254));
        const int y = static_cast<int>(std::lround(dpiY / 0.0254));
        if (FImage.dotsPerMeterX() != x)
            FImage.setDotsPerMeterX(x);
        if (FImage.dotsPerMeterY() != y)
            FImage.setDotsPerMeterY(y);
    }
}

void TGPImage::LoadFromBytes(const QByteArray& bytes)
{
    const ImageFormat format = DetectImageFormat(bytes);
    if (format == ImageFormatEMF || format == ImageFormatWMF) {
        MetafileHeader header;
        // A metafile signature with an unreadable header is reported as UnknownImageFormat, not as
        // a decode error.
        if (!ParseMetafileHeader(bytes, header)) {
            SetStatus(UnknownImageFormat);
            return;
        }
        const QSize picture = MetafilePictureSize(header);
        // A header whose picture size cannot be made is reported as OutOfMemory, and nothing is
        // stored.
        if (!picture.isValid()) {
            SetStatus(OutOfMemory);
            return;
        }
        FType = ImageTypeMetafile;
        // Bytes past the size recorded in the header are dropped.
        FMetafileBytes = bytes.left(header.Size);
        FMetafileHeader = header;
        FPixelFormat = PixelFormat32bppRGB;
        FRawFormat = format;
        // A frame scaled down for its picture keeps its size on paper: its
        // picture's resolution is lower by as much.
        FDpiX = header.Width ? header.DpiX * float(picture.width()) / float(header.Width) : header.DpiX;
        FDpiY = header.Height ? header.DpiY * float(picture.height()) / float(header.Height) : header.DpiY;
        return;
    }
    TDecodedImage decoded;
    const Status status = DecodeImage(bytes, decoded);
    if (status != Ok) {
        SetStatus(status);
        return;
    }
    SetPixels(std::move(decoded.Image), decoded.Format, decoded.RawFormat, decoded.DpiX, decoded.DpiY);
}

void TGPImage::LoadFromFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        // A missing file gives FileNotFound; a file that exists but cannot be opened gives
        // Win32Error.
        SetStatus(QFileInfo::exists(fileName) ? Win32Error : FileNotFound);
        return;
    }
    LoadFromBytes(file.readAll());
}

void TGPImage::LoadFromStream(TStream& stream)
{
    QByteArray bytes;
    try {
        // Only the bytes from the current position to the end are read; a read that throws leaves
        // the image unloaded with Win32Error.
        bytes = stream.ReadBytes(stream.Remaining());
    } catch (const Exception&) {
        SetStatus(Win32Error);
        return;
    }
    LoadFromBytes(bytes);
}

Status TGPImage::RotateFlip(RotateFlipType rotateFlipType)
{
    if (FType == ImageTypeMetafile)
        return SetStatus(NotImplemented);
    if (!IsBitmap() || rotateFlipType < 0 || rotateFlipType > 7)
        return SetStatus(InvalidParameter);
    // Locked bits must stay in place, so a locked bitmap refuses the operation.
    if (FLocked)
        return SetStatus(WrongState);
    // The low two bits count clockwise quarter turns and bit 2 asks for a horizontal mirror: value
    // 5 is one quarter turn, then a mirror.
    const int quarters = rotateFlipType & 3;
    const bool flipX = (rotateFlipType & 4) != 0;
    QImage result = FImage;
    // A half turn is the same as mirroring both axes, so no tiled copy is needed.
    if (quarters == 2)
        result = result.mirrored(true, true);
    else if (quarters != 0)
        result = RotatedQuarter(result, quarters);
    if (flipX)
        result = result.mirrored(true, false);
    // A null result means an allocation failed in either step; FImage is left as it was.
    if (result.isNull())
        return SetStatus(OutOfMemory);
    FImage = std::move(result);
    // An odd number of quarter turns swaps the axes, so the two resolutions swap too.
    if (quarters % 2 == 1)
        SetResolutionValues(FDpiY, FDpiX);
    return Ok;
}

std::unique_ptr<TGPImage> TGPImage::GetThumbnailImage(uint32_t thumbWidth, uint32_t thumbHeight)
{
    const int w = int(thumbWidth ? thumbWidth : DefaultThumbnailSize);
    const int h = int(thumbHeight ? thumbHeight : DefaultThumbnailSize);
    QImage scaled;
    if (FType == ImageTypeMetafile) {
        // Played at the thumbnail's size. What the player could draw of a
        // damaged file still makes a thumbnail.
        const Status status = RenderMetafile(FMetafileBytes, FMetafileHeader, w, h, scaled);
        // The player's status is reported only when nothing at all was drawn.
        if (scaled.isNull()) {
            SetStatus(status);
            return nullptr;
        }
    } else if (IsBitmap()) {
        // The thumbnail is converted to premultiplied ARGB before scaling, and IgnoreAspectRatio
        // makes it exactly w × h.
        scaled = FImage.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                     .scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    } else {
        SetStatus(InvalidParameter);
        return nullptr;
    }
    if (scaled.isNull()) {
        SetStatus(OutOfMemory);
        return nullptr;
    }
    auto thumb = std::make_unique<TGPBitmap>(scaled);
    // The thumbnail keeps the source's resolution, not one scaled to its new size.
    thumb->SetResolution(FDpiX, FDpiY);
    return thumb;
}

Status TGPImage::Encode(const TGUID& clsidEncoder, const EncoderParameters* params, QByteArray& bytes) const
{
    if (FType == ImageTypeMetafile) {
        QImage played;
        // The playback status is not checked: a partly drawn picture still encodes, and only an
        // empty result fails.
        RenderMetafile(FMetafileBytes, FMetafileHeader, int(GetWidth()), int(GetHeight()), played);
        if (played.isNull())
            return SetStatus(OutOfMemory);
        return SetStatus(EncodeImage(played, FDpiX, FDpiY, clsidEncoder, params, bytes));
    }
    if (!IsBitmap())
        return SetStatus(InvalidParameter);
    return SetStatus(EncodeImage(FImage, FDpiX, FDpiY, clsidEncoder, params, bytes));
}

Status TGPImage::Save(TStream& stream, const TGUID& clsidEncoder, const EncoderParameters* params)
{
    QByteArray bytes;
    const Status status = Encode(clsidEncoder, params, bytes);
    if (status != Ok)
        return status;
    // An empty memory stream takes the encoded block itself: a large
    // picture saved into memory is then held once, not copied again.
    if (auto* memory = dynamic_cast<TMemoryStream*>(&stream); memory && memory->Size() == 0 && memory->Position() == 0) {
        memory->SetBytes(std::move(bytes));
        // Seeking to the end leaves the position after the data, as a write would.
        memory->Seek(0, TSeekOrigin::soEnd);
        return Ok;
    }
    try {
        // Any other stream, or a memory stream that is not empty, gets a copy written; a stream
        // exception becomes Win32Error.
        stream.WriteBytes(bytes);
    } catch (const Exception&) {
        return SetStatus(Win32Error);
    }
    return Ok;
}

Status TGPImage::Save(const QString& fileName, const TGUID& clsidEncoder, const EncoderParameters* params)
{
    // Raster pictures go to the file without an encoded copy in memory.
    if (IsBitmap())
        return SetStatus(EncodeImageToFile(FImage, FDpiX, FDpiY, clsidEncoder, params, fileName));
    // Metafiles are encoded in memory; an image that is neither a bitmap nor a metafile fails in
    // Encode with InvalidParameter.
    QByteArray bytes;
    const Status status = Encode(clsidEncoder, params, bytes);
    if (status != Ok)
        return status;
    QFile file(fileName);
    // A short write counts as a failure, the same as an open error.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return SetStatus(Win32Error);
    return Ok;
}
