/*
 * Writes and reads uncompressed Windows BMP through a TStream, one row at a time. WriteBmp emits a
 * 14-byte file header, a 40-byte info header and then bottom-up rows. ReadBmp parses the same
 * header layout and decodes 24- and 32-bit uncompressed rows itself, checking every size before
 * allocating. Any other kind of bitmap is re-read by Qt from the same start position.
 */
#include "platform/vcl/bmp_codec.h"

#include "platform/vcl/picture_limit.h"

#include <QBuffer>
#include <QImageReader>

#include <array>
#include <cstring>
#include <vector>

namespace {

constexpr int FileHeaderSize = 14;
constexpr int InfoHeaderSize = 40;
constexpr int HeaderSize = FileHeaderSize + InfoHeaderSize;
constexpr uint32_t BiRgb = 0;
// The largest width and row count that ReadBmp accepts.
constexpr int64_t MaxSide = 32767;

using THeader = std::array<uint8_t, HeaderSize>;

void Put16(uint8_t* p, uint16_t v)
{
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

void Put32(uint8_t* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<uint8_t>(v >> (8 * i));
}

uint16_t Get16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

uint32_t Get32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Rounds each row up to whole 32-bit words; for example, width 5 at 24 bits gives 120 bits, (120 +
// 31) / 32 = 4 words, so 16 bytes, 15 of pixels and 1 of padding.
int64_t RowBytes(int64_t Width, int BitCount)
{
    return (Width * BitCount + 31) / 32 * 4;
}

QImage ReadWithQt(TStream& Stream, int64_t Start)
{
    Stream.SetPosition(Start);
    // The stream is rewound and read again from Start, so header bytes already consumed reach Qt
    // as well.
    QByteArray bytes = Stream.ReadBytes(Stream.Remaining());
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    const QSize size = reader.size();
    // The size comes from the header alone, so an oversized picture is refused before any pixels
    // are decoded; an unknown (empty) size goes straight to read.
    if (!size.isEmpty() && !PixelsWithinLimit(size.width(), size.height()))
        return QImage();
    return reader.read();
}

void OpaqueAlpha(QImage& Image)
{
    for (int y = 0; y < Image.height(); ++y) {
        auto* line = reinterpret_cast<uint32_t*>(Image.scanLine(y));
        for (int x = 0; x < Image.width(); ++x)
            line[x] |= 0xFF000000u;
    }
    // Relabels the pixels in place, with no copy; every alpha byte is already 0xFF.
    Image.reinterpretAsFormat(QImage::Format_RGB32);
}

}  // namespace

void WriteBmp(TStream& Stream, const QImage& Image, bool WithAlpha)
{
    const QImage::Format format = WithAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    // Converts only when the format differs, so a picture already in the right format is not
    // copied.
    const QImage image = Image.format() == format ? Image : Image.convertToFormat(format);
    const int width = image.width();
    const int height = image.height();
    const int bitCount = WithAlpha ? 32 : 24;
    const int64_t rowBytes = RowBytes(width, bitCount);
    const int64_t pixelBytes = rowBytes * height;

    THeader h{};
    h[0] = 'B';
    h[1] = 'M';
    Put32(&h[2], static_cast<uint32_t>(HeaderSize + pixelBytes));
    Put32(&h[10], HeaderSize);
    uint8_t* info = &h[FileHeaderSize];
    Put32(info, InfoHeaderSize);
    Put32(info + 4, static_cast<uint32_t>(width));
    // A positive height marks bottom-up rows, which is why the loop below takes scanLine(height -
    // 1 - r) first.
    Put32(info + 8, static_cast<uint32_t>(height));
    Put16(info + 12, 1);
    Put16(info + 14, static_cast<uint16_t>(bitCount));
    Put32(info + 16, BiRgb);
    Put32(info + 20, static_cast<uint32_t>(pixelBytes));
    Put32(info + 24, static_cast<uint32_t>(image.dotsPerMeterX()));
    Put32(info + 28, static_cast<uint32_t>(image.dotsPerMeterY()));
    Stream.WriteBuffer(h.data(), HeaderSize);

    // A single buffer is reused for every row; it starts zeroed and the pixel loop never writes
    // the trailing padding bytes, so they stay zero.
    std::vector<uint8_t> row(static_cast<size_t>(rowBytes), 0);
    for (int r = 0; r < height; ++r) {
        const auto* src = reinterpret_cast<const uint32_t*>(image.constScanLine(height - 1 - r));
        uint8_t* dst = row.data();
        for (int x = 0; x < width; ++x) {
            const uint32_t p = src[x];
            *dst++ = static_cast<uint8_t>(p);
            *dst++ = static_cast<uint8_t>(p >> 8);
            *dst++ = static_cast<uint8_t>(p >> 16);
            // At 24 bits the alpha byte is dropped, so each pixel takes 3 bytes instead of 4.
            if (WithAlpha)
                *dst++ = static_cast<uint8_t>(p >> 24);
        }
        Stream.WriteBuffer(row.data(), rowBytes);
    }
}

QImage ReadBmp(TStream& Stream)
{
    const int64_t start = Stream.Position();
    const int64_t size = Stream.Remaining();
    // Fewer bytes than the two headers cannot be parsed here.
    if (size < HeaderSize)
        return ReadWithQt(Stream, start);
    THeader h;
    Stream.ReadBuffer(h.data(), HeaderSize);
    const uint8_t* info = &h[FileHeaderSize];
    const uint32_t offset = Get32(&h[10]);
    const uint32_t infoSize = Get32(info);
    const auto width = static_cast<int32_t>(Get32(info + 4));
    const auto height = static_cast<int32_t>(Get32(info + 8));
    const uint16_t bitCount = Get16(info + 14);
    // Any other signature, compression or bit depth, such as a paletted 8-bit picture, goes to Qt.
    if (h[0] != 'B' || h[1] != 'M' || infoSize < InfoHeaderSize || Get32(info + 16) != BiRgb ||
        (bitCount != 24 && bitCount != 32))
        return ReadWithQt(Stream, start);
    // A negative height means top-down rows; taking the magnitude in 64 bits stays valid even for
    // the most negative int32.
    const int64_t rows = height < 0 ? -int64_t(height) : height;
    const int64_t rowBytes = RowBytes(width, bitCount);
    // From here on, bad values return null instead of falling back to Qt: planes other than 1,
    // sides out of range, a pixel offset inside the headers or past the end, or too few bytes for
    // all rows (width 5 with 3 rows at 24 bits needs 48 bytes after the offset).
    if (Get16(info + 12) != 1 || width <= 0 || width > MaxSide || rows == 0 || rows > MaxSide ||
        !PixelsWithinLimit(width, rows) || offset < FileHeaderSize + int64_t(infoSize) || offset > size ||
        rowBytes * rows > size - int64_t(offset))
        return QImage();

    QImage image(width, static_cast<int>(rows), QImage::Format_ARGB32);
    // Allocation may still fail, and the null image is returned as the failure result.
    if (image.isNull())
        return image;
    image.setDotsPerMeterX(static_cast<int32_t>(Get32(info + 24)));
    image.setDotsPerMeterY(static_cast<int32_t>(Get32(info + 28)));
    // The offset counts from the start of the BMP, so a bitmap embedded in a larger stream is read
    // correctly.
    Stream.SetPosition(start + offset);
    std::vector<uint8_t> row(static_cast<size_t>(rowBytes));
    bool alpha = false;
    for (int64_t r = 0; r < rows; ++r) {
        Stream.ReadBuffer(row.data(), rowBytes);
        const uint8_t* src = row.data();
        // Row r goes to line r when top-down, or to line rows - 1 - r when bottom-up.
        auto* dst = reinterpret_cast<uint32_t*>(image.scanLine(static_cast<int>(height < 0 ? r : rows - 1 - r)));
        if (bitCount == 32) {
            for (int x = 0; x < width; ++x, src += 4) {
                dst[x] = uint32_t(src[0]) | uint32_t(src[1]) << 8 | uint32_t(src[2]) << 16 | uint32_t(src[3]) << 24;
                // Records whether any alpha byte is non-zero, which decides the format after the
                // loop.
                alpha |= src[3] != 0;
            }
        } else {
            for (int x = 0; x < width; ++x, src += 3)
                dst[x] = 0xFF000000u | uint32_t(src[0]) | uint32_t(src[1]) << 8 | uint32_t(src[2]) << 16;
        }
    }
    // Leaves the stream at the end of the remaining bytes even when the pixel data ends earlier,
    // since the BMP is taken to reach the end.
    Stream.SetPosition(start + size);
    // 24-bit pixels already carry 0xFF alpha, so relabelling is enough; a 32-bit picture whose
    // alpha bytes are all zero is made opaque.
    if (bitCount == 24)
        image.reinterpretAsFormat(QImage::Format_RGB32);
    else if (!alpha)
        OpaqueAlpha(image);
    return image;
}
