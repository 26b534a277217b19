/*
 * Tunes the C library's heap for painting and hands out zero-filled 32-bit pictures whose memory
 * is released through Qt's cleanup callback: from calloc below LargeBlock, from an anonymous
 * mapping at or above it. PixelsCopy builds on ZeroPixels, copying or converting rect a band of
 * rows at a time into such a picture for 32-bit layouts, and otherwise falls back to Qt's own copy
 * and conversion.
 */
#include "platform/gdiplus/gp_memory.h"

#include <QColorSpace>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <sys/mman.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// From this size on the C library maps a block on its own (and unmaps it
// when freed); such blocks are mapped here, in large pages.
constexpr size_t LargeBlock = size_t(32) << 20;
// The rows a band of a converted copy holds at most, in bytes.
constexpr qsizetype BandBytes = qsizetype(256) << 10;

// Handed to QImage as its cleanup data; Unmap releases the mapping and this record together when
// the picture's pixels are freed.
struct TMapping {
    void* Address;
    size_t Length;
};

void Unmap(void* info)
{
    const auto* mapping = static_cast<TMapping*>(info);
    munmap(mapping->Address, mapping->Length);
    delete mapping;
}

bool Is32Bit(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
           || format == QImage::Format_ARGB32_Premultiplied;
}

}  // namespace

void KeepPaintingMemory()
{
#ifdef __GLIBC__
    // Fixing the threshold also stops glibc from raising it by itself as mapped blocks are freed;
    // on other C libraries nothing is tuned.
    mallopt(M_MMAP_THRESHOLD, int(LargeBlock));
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
}

QImage ZeroPixels(int width, int height, QImage::Format format)
{
    if (width <= 0 || height <= 0)
        return QImage();
    // Four bytes a pixel whatever format says, so format must be one of the 32-bit layouts. For
    // 4096 x 2048 pixels the length is exactly 32 MB and takes the mapped path.
    const qsizetype rowBytes = qsizetype(width) * 4;
    const size_t length = size_t(height) * size_t(rowBytes);
    if (length >= LargeBlock) {
        void* bits = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (bits == MAP_FAILED)
            return QImage();
        // Only a hint: its result is ignored, and without large pages the mapping stays in
        // ordinary pages.
        madvise(bits, length, MADV_HUGEPAGE);
        return QImage(static_cast<uchar*>(bits), width, height, rowBytes, format, Unmap,
                      new TMapping{bits, length});
    }
    void* bits = std::calloc(size_t(height), size_t(rowBytes));
    if (!bits)
        return QImage();
    return QImage(static_cast<uchar*>(bits), width, height, rowBytes, format, [](void* memory) { std::free(memory); },
                  bits);
}

QImage PixelsCopy(const QImage& source, const QRect& rect, QImage::Format format)
{
    if (source.isNull() || !Is32Bit(source.format()) || !Is32Bit(format) || !source.rect().contains(rect)
        || rect.isEmpty())
        return source.copy(rect).convertToFormat(format);
    QImage copy = ZeroPixels(rect.width(), rect.height(), format);
    if (copy.isNull())
        return copy;
    const qsizetype rowBytes = qsizetype(rect.width()) * 4;
    // A width of 1000 gives 4000-byte rows and 65 rows a band; a row over 256 KB still gets a band
    // of one.
    const int bandRows = int(std::max<qsizetype>(1, BandBytes / rowBytes));
    uchar* to = copy.bits();
    const uchar* from = source.constBits() + qsizetype(rect.y()) * source.bytesPerLine() + qsizetype(rect.x()) * 4;
    for (int y = 0; y < rect.height(); y += bandRows) {
        const int rows = std::min(bandRows, rect.height() - y);
        const uchar* first = from + qsizetype(y) * source.bytesPerLine();
        if (format == source.format()) {
            for (int row = 0; row < rows; ++row)
                std::memcpy(to + qsizetype(y + row) * rowBytes, first + qsizetype(row) * source.bytesPerLine(),
                            size_t(rowBytes));
            continue;
        }
        // Qt converts the band, so the pixels come out as its own conversion gives them.
        const QImage band(first, rect.width(), rows, source.bytesPerLine(), source.format());
        const QImage converted = band.convertToFormat(format);
        // A failed conversion drops the whole copy rather than returning part-filled pixels.
        if (converted.isNull())
            return QImage();
        for (int row = 0; row < rows; ++row)
            std::memcpy(to + qsizetype(y + row) * rowBytes, converted.constScanLine(row), size_t(rowBytes));
    }
    copy.setDotsPerMeterX(source.dotsPerMeterX());
    copy.setDotsPerMeterY(source.dotsPerMeterY());
    copy.setOffset(source.offset());
    if (source.colorSpace().isValid())
        copy.setColorSpace(source.colorSpace());
    for (const QString& key : source.textKeys())
        copy.setText(key, source.text(key));
    return copy;
}
