/*
 * Turns picture bytes into images and images back into bytes or files. DecodeImage sniffs the
 * format from the leading bytes, sends JPEG to its own reader and the rest to Qt's reader, and
 * settles the pixel format, resolution and storage format the caller sees. EncodeImage looks up
 * the codec by class id in the encoder table, fixes the resolution on the image, then picks the
 * JPEG writer, the GIF writer or Qt's writer. EncodeImageToFile sends JPEG straight to a file
 * writer and encodes every other format in memory first.
 */
#include "platform/gdiplus/gp_codecs.h"

#include "platform/gdiplus/gp_gif.h"
#include "platform/gdiplus/gp_jpeg.h"
#include "platform/gdiplus/gp_memory.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

// Equal only when all four fields match, the eight bytes of D4 included.
bool operator==(const TGUID& a, const TGUID& b)
{
    return a.D1 == b.D1 && a.D2 == b.D2 && a.D3 == b.D3 && std::memcmp(a.D4, b.D4, 8) == 0;
}

// The parameter id JpegQuality looks for in the caller's encoder parameters.
const TGUID EncoderQuality = {0x1D5BE4B5, 0xFA4A, 0x452D, {0x9C, 0xDD, 0x5D, 0xB3, 0x51, 0x05, 0xE7, 0xEB}};

namespace {

// Each encoder's class id differs from the others only in its first field, offset by n.
constexpr TGUID CodecClsid(uint32_t n)
{
    return TGUID{0x557CF400 + n, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
}

constexpr int DefaultJpegQuality = 75;

uint32_t U32At(const QByteArray& b, qsizetype at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}

uint16_t U16At(const QByteArray& b, qsizetype at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}

// Whether the pixels a BMP header promises fit in the bytes behind its
// pixel offset. Uncompressed rows take a fixed number of bytes; a file
// holding fewer is damaged, and a reader would fill the missing rows and
// hand on a picture the size of the header's claim. Run-length and
// embedded JPEG or PNG data have no fixed size and are left to the reader.
bool BmpPixelsFitItsData(const QByteArray& b)
{
    // The offsets below are fixed BMP header positions: the pixel offset at 10, the header size at
    // 14, and width, height and bit depth after it, placed differently in the 12-byte core header
    // and the 40-byte and larger info header.
    constexpr qsizetype FileHeader = 14;
    constexpr uint32_t CoreHeader = 12;
    constexpr uint32_t BiRgb = 0, BiBitfields = 3, BiAlphaBitfields = 6;
    if (b.size() < FileHeader + 4)
        return false;
    const uint32_t infoSize = U32At(b, FileHeader);
    int64_t width = 0, height = 0;
    uint16_t bits = 0;
    uint32_t compression = BiRgb;
    // A 12-byte header with too few bytes behind it falls through to the final branch, so the file
    // counts as not fitting.
    if (infoSize == CoreHeader && b.size() >= FileHeader + CoreHeader) {
        width = U16At(b, 18);
        height = U16At(b, 20);
        bits = U16At(b, 24);
    } else if (infoSize >= 40 && b.size() >= FileHeader + 40) {
        width = int32_t(U32At(b, 18));
        // A negative height marks rows stored top-down, so only its size counts.
        height = std::abs(int64_t(int32_t(U32At(b, 22))));
        bits = U16At(b, 28);
        compression = U32At(b, 30);
    } else {
        return false;
    }
    // Only uncompressed and bitfield data have a fixed size; anything else passes unchecked.
    if (compression != BiRgb && compression != BiBitfields && compression != BiAlphaBitfields)
        return true;
    if (width <= 0 || height == 0 || bits == 0)
        return false;
    // The last row may lack its padding; every other row is padded to 4 bytes.
    // The rows before the last are counted against the bytes left for them
    // by division: the stride times a header's height may pass 64 bits.
    const int64_t rowBits = width * bits;
    // Example: width 10 at 24 bits gives rowBits 240, a stride of 32 bytes and a last row of 30
    // bytes, so a height of 5 needs 4 * 32 + 30 = 158 bytes after the offset.
    const int64_t stride = (rowBits + 31) / 32 * 4;
    const int64_t lastRow = (rowBits + 7) / 8;
    const int64_t offset = U32At(b, 10);
    // The last row is subtracted first, so the division below never sees a negative count.
    if (offset > b.size() || lastRow > b.size() - offset)
        return false;
    return height - 1 <= (b.size() - offset - lastRow) / stride;
}

int JpegQuality(const EncoderParameters* params)
{
    // The first parameter that is the quality id, holds at least one long value and has a value
    // pointer decides; with none, or no parameters at all, the default applies.
    if (params)
        for (const EncoderParameter& p : params->Parameter)
            if (p.Guid == EncoderQuality && p.NumberOfValues >= 1 && p.Type == EncoderParameterValueTypeLong
                && p.Value)
                return int(*static_cast<const uint32_t*>(p.Value));
    return DefaultJpegQuality;
}

bool WriteWithQt(const QImage& image, const char* format, QByteArray& out)
{
    // An uncompressed picture is as large as its pixels: held from the
    // start, the bytes are not moved again and again as they grow.
    if (qstrcmp(format, "bmp") == 0)
        out.reserve(image.sizeInBytes() + 1024);
    // The buffer writes straight into out, so the encoded bytes need no further copy.
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    return writer.write(image);
}

const char* QtFormatName(ImageFormat format)
{
    // Only the formats Qt reads or writes here have a name; JPEG, EMF, WMF and anything else give
    // null, which DecodeImage treats as an unknown format.
    switch (format) {
    case ImageFormatBMP: return "bmp";
    case ImageFormatPNG: return "png";
    case ImageFormatGIF: return "gif";
    case ImageFormatTIFF: return "tiff";
    case ImageFormatIcon: return "ico";
    default: return nullptr;
    }
}

}  // namespace

const std::vector<ImageCodecInfo>& GetImageEncoders()
{
    // Built once on first use and shared by every caller; it lists no icon encoder, so icons can
    // be decoded but never encoded.
    static const std::vector<ImageCodecInfo> encoders = {
        {CodecClsid(0), ImageFormatBMP, "Built-in BMP Codec", "BMP", "*.BMP;*.DIB;*.RLE", "image/bmp"},
        {CodecClsid(1), ImageFormatJPEG, "Built-in JPEG Codec", "JPEG", "*.JPG;*.JPEG;*.JPE;*.JFIF",
         "image/jpeg"},
        {CodecClsid(2), ImageFormatGIF, "Built-in GIF Codec", "GIF", "*.GIF", "image/gif"},
        {CodecClsid(5), ImageFormatTIFF, "Built-in TIFF Codec", "TIFF", "*.TIF;*.TIFF", "image/tiff"},
        {CodecClsid(6), ImageFormatPNG, "Built-in PNG Codec", "PNG", "*.PNG", "image/png"},
    };
    return encoders;
}

bool FindEncoderClsid(const QString& mimeType, TGUID& clsid)
{
    for (const ImageCodecInfo& info : GetImageEncoders())
        if (info.MimeType.compare(mimeType, Qt::CaseInsensitive) == 0) {
            clsid = info.Clsid;
            return true;
        }
    return false;
}

ImageFormat DetectImageFormat(const QByteArray& b)
{
    // Each test needs at least n bytes, so a short buffer never reads past its end; the tests run
    // in order and the first match decides.
    auto startsWith = [&b](const char* magic, qsizetype n) {
        return b.size() >= n && std::memcmp(b.constData(), magic, size_t(n)) == 0;
    };
    if (startsWith("BM", 2))
        return ImageFormatBMP;
    if (startsWith("\xFF\xD8\xFF", 3))
        return ImageFormatJPEG;
    if (startsWith("\x89PNG\r\n\x1A\n", 8))
        return ImageFormatPNG;
    if (startsWith("GIF87a", 6) || startsWith("GIF89a", 6))
        return ImageFormatGIF;
    if (startsWith("II*\0", 4) || startsWith("MM\0*", 4))
        return ImageFormatTIFF;
    if (startsWith("\0\0\1\0", 4) || startsWith("\0\0\2\0", 4))
        return ImageFormatIcon;
    if (startsWith("\1\0\0\0", 4) && b.size() >= 44 && std::memcmp(b.constData() + 40, " EMF", 4) == 0)
        return ImageFormatEMF;
    if (startsWith("\xD7\xCD\xC6\x9A", 4)
        || (b.size() >= 18 && (b[0] == 1 || b[0] == 2) && b[1] == 0 && b[2] == 9 && b[3] == 0))
        return ImageFormatWMF;
    return ImageFormatUndefined;
}

QImage::Format StorageFormatFor(PixelFormat format)
{
    // Premultiplied alpha wins over the other flags; formats with neither alpha nor a palette
    // carry no transparency and are stored opaque.
    if (format & PixelFormatPAlpha)
        return QImage::Format_ARGB32_Premultiplied;
    // Palette entries may be transparent.
    if (format & (PixelFormatAlpha | PixelFormatIndexed))
        return QImage::Format_ARGB32;
    return QImage::Format_RGB32;
}

QImage::Format StorageFormatKeeping(const QImage& image, PixelFormat format)
{
    // Where straight alpha is allowed, an image already held as straight or premultiplied ARGB
    // keeps its format, so the convertToFormat call in DecodeImage has nothing to change.
    const bool eitherAllowed = (format & (PixelFormatAlpha | PixelFormatIndexed)) && !(format & PixelFormatPAlpha);
    if (eitherAllowed
        && (image.format() == QImage::Format_ARGB32 || image.format() == QImage::Format_ARGB32_Premultiplied))
        return image.format();
    return StorageFormatFor(format);
}

PixelFormat PixelFormatOfDecoded(const QImage& image)
{
    switch (image.format()) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
        return PixelFormat1bppIndexed;
    case QImage::Format_Indexed8:
        // An 8-bit palette of 16 colours or fewer is reported as a 4-bit picture.
        return image.colorCount() <= 16 ? PixelFormat4bppIndexed : PixelFormat8bppIndexed;
    case QImage::Format_Grayscale8:
        return PixelFormat8bppIndexed;
    case QImage::Format_Grayscale16:
        return PixelFormat16bppGrayScale;
    case QImage::Format_RGB16:
        return PixelFormat16bppRGB565;
    case QImage::Format_RGB555:
        return PixelFormat16bppRGB555;
    case QImage::Format_RGBX64:
        return PixelFormat48bppRGB;
    case QImage::Format_RGBA64:
        return PixelFormat64bppARGB;
    case QImage::Format_RGBA64_Premultiplied:
        return PixelFormat64bppPARGB;
    case QImage::Format_ARGB32_Premultiplied:
        return PixelFormat32bppPARGB;
    default:
        return image.hasAlphaChannel() ? PixelFormat32bppARGB : PixelFormat24bppRGB;
    }
}

float DpiFromDotsPerMeter(int dotsPerMeter)
{
    // An unset or invalid resolution reads as 96 dpi.
    if (dotsPerMeter <= 0)
        return 96;
    const double dpi = dotsPerMeter * 0.0254;
    // A whole dpi is kept only if it maps back to the same dots per metre; for example 3780 gives
    // 96.012, and 96 maps back to 3780, so 96 is returned, while a value that does not map back
    // keeps its fraction.
    const double whole = std::round(dpi);
    if (whole > 0 && DotsPerMeterFromDpi(float(whole)) == dotsPerMeter)
        return float(whole);
    return float(dpi);
}

int DotsPerMeterFromDpi(float dpi)
{
    return int(std::lround(dpi / 0.0254));
}

Status DecodeImage(const QByteArray& bytes, TDecodedImage& decoded)
{
    // Cleared first, so a failure leaves no pixels or settings from earlier use.
    decoded = TDecodedImage();
    const ImageFormat format = DetectImageFormat(bytes);
    if (format == ImageFormatJPEG) {
        TJpegInfo info;
        const Status status = ReadJpeg(bytes, MaxPicturePixels * 4, decoded.Image, info);
        if (status != Ok)
            return status;
        decoded.Format = info.Grayscale ? PixelFormat8bppIndexed : PixelFormat24bppRGB;
        decoded.RawFormat = ImageFormatJPEG;
        decoded.DpiX = info.DpiX;
        decoded.DpiY = info.DpiY;
        return Ok;
    }
    const char* qtFormat = QtFormatName(format);
    // A BMP whose header claims more rows than its bytes hold is refused before Qt would fill in
    // the missing rows.
    if (!qtFormat || (format == ImageFormatBMP && !BmpPixelsFitItsData(bytes)))
        return UnknownImageFormat;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, qtFormat);
    // Orientation tags are ignored, so pixels arrive as stored.
    reader.setAutoTransform(false);
    const QSize size = reader.size();
    // The size comes from the header before any decoding; when it is unknown the check is skipped
    // and only the allocation limit, given in megabytes, stops a huge picture.
    if (!size.isEmpty() && !PixelsWithinLimit(size.width(), size.height()))
        return OutOfMemory;
    reader.setAllocationLimit(int(MaxPictureBytes >> 20));
    QImage image = reader.read();
    if (image.isNull())
        return UnknownImageFormat;
    // GIF pictures are palette pictures, whatever form the reader gives them.
    decoded.Format = format == ImageFormatGIF ? PixelFormat8bppIndexed : PixelFormatOfDecoded(image);
    decoded.RawFormat = format;
    decoded.DpiX = DpiFromDotsPerMeter(image.dotsPerMeterX());
    decoded.DpiY = DpiFromDotsPerMeter(image.dotsPerMeterY());
    decoded.Image = image.convertToFormat(StorageFormatKeeping(image, decoded.Format));
    // A null result after conversion is counted as failed memory rather than a bad file.
    return decoded.Image.isNull() ? OutOfMemory : Ok;
}

Status EncodeImage(const QImage& source, float dpiX, float dpiY, const TGUID& clsid,
                   const EncoderParameters* params, QByteArray& out)
{
    out.clear();
    const ImageCodecInfo* codec = nullptr;
    // The class id must name one of the listed encoders; the codec is checked before the image, so
    // an unknown id is refused even for a null picture.
    for (const ImageCodecInfo& info : GetImageEncoders())
        if (info.Clsid == clsid)
            codec = &info;
    if (!codec)
        return InvalidParameter;
    if (source.isNull())
        return InvalidParameter;

    // Only RGB32 is used as it stands; every other format is copied to straight ARGB32, which the
    // writers below take.
    QImage image = source.format() == QImage::Format_RGB32
                       ? source
                       : PixelsCopy(source, source.rect(), QImage::Format_ARGB32);
    // Setting the resolution copies shared pixels, even to the value they
    // carry; a picture usually carries its own already.
    if (image.dotsPerMeterX() != DotsPerMeterFromDpi(dpiX))
        image.setDotsPerMeterX(DotsPerMeterFromDpi(dpiX));
    if (image.dotsPerMeterY() != DotsPerMeterFromDpi(dpiY))
        image.setDotsPerMeterY(DotsPerMeterFromDpi(dpiY));
    bool ok = false;
    switch (codec->FormatID) {
    // Only the JPEG writer uses the parameters; every other format ignores them.
    case ImageFormatJPEG: ok = WriteJpeg(image, JpegQuality(params), dpiX, dpiY, out); break;
    case ImageFormatGIF: ok = WriteGif(image, out); break;
    default: ok = WriteWithQt(image, QtFormatName(codec->FormatID), out); break;
    }
    return ok ? Ok : GenericError;
}

Status EncodeImageToFile(const QImage& image, float dpiX, float dpiY, const TGUID& clsid,
                         const EncoderParameters* params, const QString& fileName)
{
    const auto& encoders = GetImageEncoders();
    // JPEG goes straight to a file writer rather than through EncodeImage, so its resolution is
    // passed as arguments and not set on the image.
    const bool jpeg = std::any_of(encoders.begin(), encoders.end(), [&](const ImageCodecInfo& info) {
        return info.Clsid == clsid && info.FormatID == ImageFormatJPEG;
    });
    if (jpeg) {
        if (image.isNull())
            return InvalidParameter;
        return WriteJpegFile(image, JpegQuality(params), dpiX, dpiY, fileName) ? Ok : Win32Error;
    }
    QByteArray bytes;
    const Status status = EncodeImage(image, dpiX, dpiY, clsid, params, bytes);
    if (status != Ok)
        return status;
    QFile file(fileName);
    // A short write counts as failure like a failed open; the file may already be truncated by
    // then.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return Win32Error;
    return Ok;
}
