#pragma once

#include "platform/gdiplus/gp_image.h"

#include <memory>

// A raster picture. Pixels are kept as 32-bit QImage data: straight or
// premultiplied ARGB for the alpha and palette formats, opaque RGB for the
// others. Painting turns straight pixels premultiplied, the painter's fast
// format. GetPixel, SetPixel and LockBits speak straight ARGB unless PARGB is
// asked for; where a straight colour written through them would not survive
// premultiplying (transparent or faint pixels), the pixels turn straight
// until they are painted on again, so what was written reads back exactly.
class TGPBitmap : public TGPImage {
public:
    explicit TGPBitmap(const QString& fileName, bool useEmbeddedColorManagement = false);
    explicit TGPBitmap(TStream& stream, bool useEmbeddedColorManagement = false);
    // A new bitmap; alpha formats start transparent black (every byte 0),
    // the others opaque black.
    TGPBitmap(int32_t width, int32_t height, PixelFormat format = PixelFormat32bppARGB);
    // A bitmap on the caller's pixels. 32bpp ARGB and PARGB with a positive
    // stride use the memory itself, which must outlive the bitmap; 24bpp RGB,
    // 32bpp RGB and bottom-up rows (negative stride) are copied.
    TGPBitmap(int32_t width, int32_t height, int32_t stride, PixelFormat format, uint8_t* scan0);
    // From the class library's picture.
    explicit TGPBitmap(const QImage& image);
    TGPBitmap(const TGPBitmap& source);
    // A copy converted to format.
    TGPBitmap(const TGPBitmap& source, PixelFormat format);
    ~TGPBitmap() override;

    // A 32bpp ARGB bitmap of source's size, resolution and raw format with
    // every byte 0, for a routine that writes the pixels of a copy itself;
    // empty, with InvalidParameter, when source holds no pixels.
    static std::unique_ptr<TGPBitmap> BlankLike(const TGPBitmap& source);
    // A new 32bpp ARGB bitmap of source's size, as the size constructor
    // makes it, for a routine that writes every pixel: it takes over the
    // memory of source, which is used up, where source stores straight
    // 32-bit ARGB of its own and is not locked, and its pixels then start
    // as source's; otherwise every byte starts 0.
    static std::unique_ptr<TGPBitmap> TakeOver(std::unique_ptr<TGPBitmap> source);
    static std::unique_ptr<TGPBitmap> FromFile(const QString& fileName, bool useEmbeddedColorManagement = false);
    static std::unique_ptr<TGPBitmap> FromStream(TStream& stream, bool useEmbeddedColorManagement = false);

    std::unique_ptr<TGPImage> Clone() const override;
    // A copy of the rectangle in format (PixelFormatDontCare keeps the
    // bitmap's); null with InvalidParameter when the rectangle leaves it.
    std::unique_ptr<TGPBitmap> Clone(const TGPRect& rect, PixelFormat format) const;
    std::unique_ptr<TGPBitmap> Clone(int32_t x, int32_t y, int32_t width, int32_t height, PixelFormat format) const;
    std::unique_ptr<TGPBitmap> Clone(const TGPRectF& rect, PixelFormat format) const;

    Status GetPixel(int32_t x, int32_t y, ARGB& color) const;
    // Not for indexed formats (InvalidParameter), as with GDI+.
    Status SetPixel(int32_t x, int32_t y, ARGB color);

    // Locks rect for reading and/or writing in 24bpp RGB, 32bpp RGB, ARGB or
    // PARGB. With ImageLockModeUserInputBuf the caller's Scan0 and Stride
    // receive (and, for writing, supply) the pixels. One lock at a time.
    Status LockBits(const TGPRect& rect, uint32_t flags, PixelFormat format, BitmapData& lockedData);
    // Releases the lock; a write lock stores the pixels back.
    Status UnlockBits(BitmapData& lockedData);

    Status SetResolution(float xdpi, float ydpi);

    // The pixels, for drawing into them.
    QImage& NativeImage() { return FImage; }
    using TGPImage::NativeImage;
    // The pixels for a painter: premultiplied where they carry alpha (the
    // caller's own memory keeps its layout).
    QImage& PixelsForPainting();

private:
    // Replaces a metafile read in by its picture, at the picture's size.
    void RenderMetafile();
    // Straight ARGB storage, for an alpha format not over caller memory.
    void KeepStraight();

    // The pixels are the caller's memory (see the scan0 constructor).
    bool FCallerPixels = false;

    struct TLock;
    std::unique_ptr<TLock> FLock;
};
