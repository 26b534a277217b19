/*
 * Checks TGPBitmap against GDI+ rules by building small bitmaps, writing pixels through SetPixel,
 * LockBits, caller memory or a painter, and reading them back. Nearly every read goes through
 * PixelAt, so a failed GetPixel also fails the check in progress. A lock must end with UnlockBits
 * before another lock or RotateFlip on the same bitmap, or those calls report WrongState. Copies,
 * clones and TakeOver are checked for whether they share pixel memory or own it. The last test
 * compares PixelsCopy with what QImage's own copy and conversion produce, for every pair of four
 * formats.
 */
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_graphics.h"
#include "platform/gdiplus/gp_memory.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

ARGB PixelAt(const TGPBitmap& bmp, int x, int y)
{
    // Starts at 0, so a read that fails without writing c yields a transparent pixel while the
    // failed status is recorded.
    ARGB c = 0;
    EXPECT_EQ(bmp.GetPixel(x, y, c), Ok);
    return c;
}

}  // namespace

TEST(BitmapTest, NewBitmapsStartTransparentOrBlack)
{
    // A bitmap given only a size is 32bppARGB, raw format MemoryBMP, 96 dpi and fully transparent;
    // 24bppRGB has no alpha, so its empty pixels read as opaque black.
    const TGPBitmap argb(5, 3);
    EXPECT_EQ(argb.GetWidth(), 5u);
    EXPECT_EQ(argb.GetHeight(), 3u);
    EXPECT_EQ(argb.GetPixelFormat(), PixelFormat32bppARGB);
    EXPECT_EQ(argb.GetRawFormat(), ImageFormatMemoryBMP);
    EXPECT_EQ(argb.GetType(), ImageTypeBitmap);
    EXPECT_EQ(argb.GetHorizontalResolution(), 96.0f);
    EXPECT_EQ(PixelAt(argb, 4, 2), 0u);
    const TGPBitmap rgb(2, 2, PixelFormat24bppRGB);
    EXPECT_EQ(PixelAt(rgb, 1, 1), 0xFF000000u);

    // A zero width, a negative height and an unknown format number each leave an empty bitmap and
    // report InvalidParameter.
    for (auto [w, h, format] : {std::tuple{0, 3, PixelFormat32bppARGB}, std::tuple{3, -1, PixelFormat32bppARGB},
                                std::tuple{3, 3, PixelFormat(0x12345)}}) {
        TGPBitmap bad(w, h, format);
        EXPECT_EQ(bad.GetLastStatus(), InvalidParameter);
        EXPECT_EQ(bad.GetLastStatus(), Ok) << "reading the status resets it";
        EXPECT_EQ(bad.GetWidth(), 0u);
        ARGB c;
        EXPECT_EQ(bad.GetPixel(0, 0, c), InvalidParameter);
    }
}

// Large transparent bitmaps take memory that comes zeroed instead of being
// filled; it must still read 0 everywhere, hold what is written, copy apart
// and take painting like any other.
TEST(BitmapTest, LargeTransparentBitmapsStartZeroAndBehaveAsAnyOther)
{
    // The second is as large as the blocks the system maps on their own.
    const QSize sizes[] = {{1200, 900}, {3000, 2800}};
    // Both 32-bit formats with alpha are checked, straight and premultiplied, at a mid size and at
    // the large size.
    for (const PixelFormat format : {PixelFormat32bppARGB, PixelFormat32bppPARGB}) {
        for (const QSize size : sizes) {
            SCOPED_TRACE(size.width());
            const int w = size.width(), h = size.height();
            TGPBitmap bmp(w, h, format);
            ASSERT_EQ(bmp.GetLastStatus(), Ok);
            const QImage& pixels = bmp.NativeImage();
            const auto* bytes = pixels.constBits();
            // Every byte is scanned, row padding included, so any pixel not zeroed shows up.
            EXPECT_TRUE(std::all_of(bytes, bytes + pixels.sizeInBytes(), [](uchar b) { return b == 0; }));

            BitmapData data;
            ASSERT_EQ(bmp.LockBits(TGPRect{0, 0, w, h}, ImageLockModeWrite, format, data), Ok);
            // Written as one 32-bit word, 0xFF102030 is an opaque pixel in ARGB word order, placed
            // at (0, 0).
            static_cast<uint32_t*>(data.Scan0)[0] = 0xFF102030u;
            ASSERT_EQ(bmp.UnlockBits(data), Ok);
            // The copy is taken before the second write, so it must hold (0, 0) but not (1, 0).
            const TGPBitmap copy(bmp);
            ASSERT_EQ(bmp.SetPixel(1, 0, 0xFF405060u), Ok);
            EXPECT_EQ(PixelAt(copy, 0, 0), 0xFF102030u);
            EXPECT_EQ(PixelAt(copy, 1, 0), 0u) << "the copy keeps its own pixels";

            // Clearing with half-transparent red must reach the bottom right corner of even the
            // large bitmap, while the copy's corner stays 0.
            TGPGraphics(&bmp).Clear(0x80FF0000u);
            EXPECT_EQ(PixelAt(bmp, w - 1, h - 1) >> 24, 0x80u);
            EXPECT_EQ(PixelAt(copy, w - 1, h - 1), 0u);
        }
    }
}

TEST(BitmapTest, BitmapsBeyondThePictureLimitAreOutOfMemory)
{
    // 6.2 GB of pixels: refused before anything is allocated.
    TGPBitmap huge(39370, 39370);
    EXPECT_EQ(huge.GetLastStatus(), OutOfMemory);
    EXPECT_EQ(huge.GetWidth(), 0u);
}

TEST(BitmapTest, PixelsAreStraightArgbInEveryFormat)
{
    struct Case {
        PixelFormat Format;
        ARGB Written;
        ARGB Read;
        int Tolerance;
    };
    // PARGB allows 2 per channel because premultiplying by alpha 0x80 rounds; 32bppRGB and
    // 24bppRGB drop the written alpha and read back 0xFF.
    for (const Case& c : {Case{PixelFormat32bppARGB, 0x80FF4020, 0x80FF4020, 0},
                          Case{PixelFormat32bppPARGB, 0x80FF4020, 0x80FF4020, 2},
                          Case{PixelFormat32bppRGB, 0x80FF4020, 0xFFFF4020, 0},
                          Case{PixelFormat24bppRGB, 0x12345678, 0xFF345678, 0}}) {
        TGPBitmap bmp(4, 4, c.Format);
        ASSERT_EQ(bmp.SetPixel(2, 3, c.Written), Ok);
        const ARGB read = PixelAt(bmp, 2, 3);
        // Channels are compared one byte at a time so the tolerance holds per channel, not on the
        // whole word.
        for (int shift : {0, 8, 16, 24})
            EXPECT_NEAR(int((read >> shift) & 0xFF), int((c.Read >> shift) & 0xFF), c.Tolerance)
                << std::hex << c.Format << " shift " << shift;
    }
}

TEST(BitmapTest, PixelAccessOutsideOrOnIndexedBitmapsFails)
{
    TGPBitmap bmp(4, 4);
    ARGB c;
    // Coordinates are valid from 0 to width or height minus 1; -1 and 4 on a 4 x 4 bitmap are both
    // outside.
    for (auto [x, y] : {std::pair{-1, 0}, std::pair{4, 0}, std::pair{0, 4}, std::pair{0, -1}}) {
        EXPECT_EQ(bmp.GetPixel(x, y, c), InvalidParameter);
        EXPECT_EQ(bmp.SetPixel(x, y, 0xFFFFFFFF), InvalidParameter);
    }
    // An indexed bitmap rejects SetPixel with InvalidParameter, yet GetPixel on it still succeeds.
    TGPBitmap indexed(4, 4, PixelFormat8bppIndexed);
    EXPECT_EQ(indexed.SetPixel(0, 0, 0xFFFFFFFF), InvalidParameter);
    EXPECT_EQ(indexed.GetPixel(0, 0, c), Ok);
}

TEST(BitmapTest, LockBitsGivesBlueGreenRedAlphaRowsAndStoresWrites)
{
    TGPBitmap bmp(3, 2);
    bmp.SetPixel(1, 1, 0x11223344);
    BitmapData data;
    ASSERT_EQ(bmp.LockBits(TGPRect{0, 0, 3, 2}, ImageLockModeRead | ImageLockModeWrite, PixelFormat32bppARGB, data),
              Ok);
    EXPECT_EQ(data.Width, 3u);
    EXPECT_EQ(data.Height, 2u);
    EXPECT_EQ(data.Stride, 12) << "a locked 32-bit row holds exactly width * 4 bytes";
    EXPECT_EQ(data.PixelFormat, PixelFormat32bppARGB);
    // Pixel (1, 1) starts one 12-byte row plus one 4-byte pixel into the buffer; 0x11223344 lies
    // there as 44 33 22 11, blue first.
    const auto* bytes = static_cast<const uint8_t*>(data.Scan0) + data.Stride + 4;
    EXPECT_EQ(bytes[0], 0x44);
    EXPECT_EQ(bytes[1], 0x33);
    EXPECT_EQ(bytes[2], 0x22);
    EXPECT_EQ(bytes[3], 0x11);
    // Byte 10 is red and byte 11 alpha of pixel (2, 0), so after unlocking that pixel reads
    // 0xFFAB0000.
    static_cast<uint8_t*>(data.Scan0)[2 * 4 + 2] = 0xAB;  // red of (2, 0)
    static_cast<uint8_t*>(data.Scan0)[2 * 4 + 3] = 0xFF;
    // A second lock while one is held fails with WrongState, and so does a second unlock.
    EXPECT_EQ(bmp.LockBits(TGPRect{0, 0, 1, 1}, ImageLockModeRead, PixelFormat32bppARGB, data), WrongState);
    ASSERT_EQ(bmp.UnlockBits(data), Ok);
    EXPECT_EQ(PixelAt(bmp, 2, 0), 0xFFAB0000u);
    EXPECT_EQ(bmp.UnlockBits(data), WrongState);
}

TEST(BitmapTest, LockBitsConvertsTo24BitAndPremultipliedAndBack)
{
    TGPBitmap bmp(5, 3);
    bmp.SetPixel(2, 1, 0x80FF0000);
    bmp.SetPixel(3, 1, 0xFF00FF00);

    BitmapData rgb;
    // The locked rectangle starts at (1, 1), so the buffer's first pixel is (1, 1) and its third
    // is (3, 1).
    ASSERT_EQ(bmp.LockBits(TGPRect{1, 1, 3, 2}, ImageLockModeRead | ImageLockModeWrite, PixelFormat24bppRGB, rgb), Ok);
    // Three pixels of 3 bytes make 9 bytes, rounded up to the next multiple of 4.
    EXPECT_EQ(rgb.Stride, 12) << "3 pixels of 3 bytes, padded to 4";
    auto* row = static_cast<uint8_t*>(rgb.Scan0);
    EXPECT_EQ(row[3 * 2 + 1], 0xFF) << "green of (3, 1)";
    row[0] = 0x10;  // blue of (1, 1)
    ASSERT_EQ(bmp.UnlockBits(rgb), Ok);
    // Pixel (1, 1) was transparent; written back from a 24-bit buffer with only blue set, it
    // becomes opaque 0xFF000010.
    EXPECT_EQ(PixelAt(bmp, 1, 1), 0xFF000010u);
    EXPECT_EQ(PixelAt(bmp, 0, 0), 0u) << "outside the lock untouched";

    BitmapData pargb;
    ASSERT_EQ(bmp.LockBits(TGPRect{3, 1, 1, 1}, ImageLockModeRead, PixelFormat32bppPARGB, pargb), Ok);
    ASSERT_EQ(bmp.UnlockBits(pargb), Ok);
    TGPBitmap half(1, 1);
    half.SetPixel(0, 0, 0x80FF0000);
    ASSERT_EQ(half.LockBits(TGPRect{0, 0, 1, 1}, ImageLockModeRead, PixelFormat32bppPARGB, pargb), Ok);
    // Alpha 0x80 times red 0xFF, divided by 255, gives 0x80.
    EXPECT_EQ(static_cast<uint8_t*>(pargb.Scan0)[2], 0x80) << "red premultiplied by half alpha";
    half.UnlockBits(pargb);

    // A width of 3 from x = 3 reaches x = 6 on a 5-pixel-wide bitmap, so the lock is refused; an
    // indexed target format is refused too.
    EXPECT_EQ(bmp.LockBits(TGPRect{3, 1, 3, 1}, ImageLockModeRead, PixelFormat32bppARGB, pargb), InvalidParameter);
    EXPECT_EQ(bmp.LockBits(TGPRect{0, 0, 1, 1}, ImageLockModeRead, PixelFormat8bppIndexed, pargb), InvalidParameter);
}

TEST(BitmapTest, LockBitsFillsAndReadsTheCallersBuffer)
{
    TGPBitmap bmp(2, 2, PixelFormat24bppRGB);
    bmp.SetPixel(1, 1, 0xFF102030);
    // Two rows of three words give a 12-byte stride for two 4-byte pixels; 0xDEADBEEF marks words
    // the lock must not touch.
    std::vector<uint32_t> buffer(2 * 3, 0xDEADBEEF);  // stride of 3 pixels
    BitmapData data;
    data.Scan0 = buffer.data();
    data.Stride = 12;
    ASSERT_EQ(bmp.LockBits(TGPRect{0, 0, 2, 2}, ImageLockModeRead | ImageLockModeWrite | ImageLockModeUserInputBuf,
                           PixelFormat32bppARGB, data),
              Ok);
    EXPECT_EQ(data.Scan0, buffer.data());
    // Word 3 + 1 is row 1, pixel 1; the 24-bit source pixel arrives as opaque 32-bit ARGB.
    EXPECT_EQ(buffer[3 + 1], 0xFF102030u);
    EXPECT_EQ(buffer[2], 0xDEADBEEFu) << "padding beyond the row untouched";
    buffer[0] = 0xFFAABBCC;
    ASSERT_EQ(bmp.UnlockBits(data), Ok);
    EXPECT_EQ(PixelAt(bmp, 0, 0), 0xFFAABBCCu);
}

TEST(BitmapTest, BitmapsOnCallerMemoryShareOrCopyIt)
{
    std::vector<uint32_t> argb = {0xFF0000FF, 0x80FFFFFF, 0, 0xFFFF0000};
    // A stride of 8 is exactly 2 pixels of 4 bytes; a 32bppARGB bitmap on caller memory reads that
    // memory, so the later change to argb[3] shows at (1, 1).
    TGPBitmap shared(2, 2, 8, PixelFormat32bppARGB, reinterpret_cast<uint8_t*>(argb.data()));
    EXPECT_EQ(PixelAt(shared, 1, 0), 0x80FFFFFFu);
    argb[3] = 0xFF00FF00;
    EXPECT_EQ(PixelAt(shared, 1, 1), 0xFF00FF00u);

    // Bottom-up 24-bit rows: the first row in memory is the last one.
    uint8_t rows[2][8] = {{1, 2, 3, 4, 5, 6, 0, 0}, {7, 8, 9, 10, 11, 12, 0, 0}};
    // A negative stride with a pointer to rows[1] makes rows[1] the top row; (0, 0) reads bytes 7,
    // 8, 9 as blue, green, red, giving 0xFF090807.
    TGPBitmap copied(2, 2, -8, PixelFormat24bppRGB, rows[1]);
    EXPECT_EQ(copied.GetPixelFormat(), PixelFormat24bppRGB);
    EXPECT_EQ(PixelAt(copied, 0, 0), 0xFF090807u);
    EXPECT_EQ(PixelAt(copied, 1, 1), 0xFF060504u);
    // For this 24-bit bitmap the pixels were copied, so changing the caller's row afterwards
    // leaves (0, 0) as it was.
    rows[1][0] = 99;
    EXPECT_EQ(PixelAt(copied, 0, 0), 0xFF090807u);

    // A stride of 4 cannot hold two 4-byte pixels, so the constructor reports InvalidParameter.
    TGPBitmap tooNarrow(2, 2, 4, PixelFormat32bppARGB, reinterpret_cast<uint8_t*>(argb.data()));
    EXPECT_EQ(tooNarrow.GetLastStatus(), InvalidParameter);
}

// A routine that writes every pixel of its result may take over the memory
// of the source it uses up: only straight 32-bit pixels of the bitmap's own,
// and what else still shares them keeps its pixels.
TEST(BitmapTest, TakeOverReusesOnlyStraightPixelsOfTheBitmapsOwn)
{
    auto straight = std::make_unique<TGPBitmap>(3, 2);
    ASSERT_EQ(straight->SetPixel(1, 0, 0x80102030u), Ok);
    ASSERT_EQ(straight->SetResolution(300, 300), Ok);
    const uchar* memory = straight->NativeImage().constBits();
    // A straight 32bppARGB bitmap hands over its pixel memory, seen by the unchanged constBits
    // address; resolution returns to 96 dpi and the raw format to MemoryBMP.
    const auto reused = TGPBitmap::TakeOver(std::move(straight));
    EXPECT_EQ(reused->NativeImage().constBits(), memory);
    EXPECT_EQ(PixelAt(*reused, 1, 0), 0x80102030u);
    EXPECT_EQ(reused->GetPixelFormat(), PixelFormat32bppARGB);
    EXPECT_EQ(reused->GetRawFormat(), ImageFormatMemoryBMP);
    EXPECT_EQ(reused->GetHorizontalResolution(), 96.0f);

    auto premultiplied = std::make_unique<TGPBitmap>(3, 2);
    TGPGraphics(premultiplied.get()).Clear(0xFF405060u);
    auto rgb = std::make_unique<TGPBitmap>(3, 2, PixelFormat24bppRGB);
    std::vector<uint32_t> argb(6, 0xFF0000FFu);
    auto onCallerMemory =
        std::make_unique<TGPBitmap>(3, 2, 12, PixelFormat32bppARGB, reinterpret_cast<uint8_t*>(argb.data()));
    // Premultiplied, 24-bit and caller-memory sources are not reused; each yields a fresh 3 x 2
    // 32bppARGB bitmap whose pixel (2, 1) reads 0, and the caller's array keeps its values.
    for (auto* source : {&premultiplied, &rgb, &onCallerMemory}) {
        const auto fresh = TGPBitmap::TakeOver(std::move(*source));
        EXPECT_EQ(fresh->GetWidth(), 3u);
        EXPECT_EQ(fresh->GetPixelFormat(), PixelFormat32bppARGB);
        EXPECT_EQ(PixelAt(*fresh, 2, 1), 0u);
    }
    EXPECT_EQ(argb[5], 0xFF0000FFu);

    auto shared = std::make_unique<TGPBitmap>(3, 2);
    // A QImage still sharing the pixels keeps them: writing the taken-over bitmap leaves this
    // image's pixel (0, 0) at 0.
    const QImage elsewhere = shared->NativeImage();
    const auto taken = TGPBitmap::TakeOver(std::move(shared));
    ASSERT_EQ(taken->SetPixel(0, 0, 0xFFFFFFFFu), Ok);
    EXPECT_EQ(elsewhere.pixel(0, 0), 0u);

    // A zero-sized source gives an empty bitmap that reports InvalidParameter.
    const auto none = TGPBitmap::TakeOver(std::make_unique<TGPBitmap>(0, 0));
    EXPECT_EQ(none->GetWidth(), 0u);
    EXPECT_EQ(none->GetLastStatus(), InvalidParameter);
}

TEST(BitmapTest, CloneCopiesARectangleInTheAskedFormat)
{
    TGPBitmap bmp(4, 4);
    bmp.SetResolution(300, 150);
    bmp.SetPixel(2, 1, 0x80112233);
    auto part = bmp.Clone(TGPRect{1, 1, 2, 3}, PixelFormat24bppRGB);
    ASSERT_TRUE(part);
    EXPECT_EQ(part->GetWidth(), 2u);
    EXPECT_EQ(part->GetHeight(), 3u);
    EXPECT_EQ(part->GetPixelFormat(), PixelFormat24bppRGB);
    EXPECT_EQ(part->GetHorizontalResolution(), 300.0f);
    ARGB c;
    // Pixel (1, 0) of the part is source pixel (2, 1), alpha 0x80, which the 24-bit copy turns
    // opaque.
    part->GetPixel(1, 0, c);
    EXPECT_EQ(c & 0xFF000000u, 0xFF000000u);

    // PixelFormatDontCare keeps the source's 32bppARGB, so the straight pixel comes back exactly.
    auto same = bmp.Clone(TGPRectF{2, 1, 1, 1}, PixelFormatDontCare);
    ASSERT_TRUE(same);
    EXPECT_EQ(same->GetPixelFormat(), PixelFormat32bppARGB);
    EXPECT_EQ(PixelAt(*same, 0, 0), 0x80112233u);

    // Width 2 from x = 3 passes the 4-pixel edge, so the clone is null and the source reports
    // InvalidParameter.
    EXPECT_FALSE(bmp.Clone(3, 3, 2, 1, PixelFormat32bppARGB));
    EXPECT_EQ(bmp.GetLastStatus(), InvalidParameter);

    // A whole clone owns its pixels.
    auto whole = bmp.Clone();
    bmp.SetPixel(0, 0, 0xFFFFFFFF);
    // Clone returns a type without GetPixel here, so the result is cast to TGPBitmap to read it.
    EXPECT_EQ(static_cast<TGPBitmap&>(*whole).GetPixel(0, 0, c), Ok);
    EXPECT_EQ(c, 0u);
}

TEST(BitmapTest, RotateFlipMovesPixelsAsGdiPlusDefinesIt)
{
    // A 3 x 2 bitmap; where do its corners (0, 0) and (2, 0) go?
    struct Case {
        RotateFlipType Type;
        QPoint TopLeft;
        QPoint TopRight;
    };
    // For the 3 x 2 bitmap, Rotate90FlipNone sends (x, y) to (1 - y, x): (0, 0) goes to (1, 0) and
    // (2, 0) to (1, 2).
    const Case cases[] = {
        {RotateNoneFlipNone, {0, 0}, {2, 0}}, {Rotate90FlipNone, {1, 0}, {1, 2}},
        {Rotate180FlipNone, {2, 1}, {0, 1}},  {Rotate270FlipNone, {0, 2}, {0, 0}},
        {RotateNoneFlipX, {2, 0}, {0, 0}},    {Rotate90FlipX, {0, 0}, {0, 2}},
        {Rotate180FlipX, {0, 1}, {2, 1}},     {Rotate270FlipX, {1, 2}, {1, 0}},
    };
    for (const Case& c : cases) {
        TGPBitmap bmp(3, 2);
        bmp.SetResolution(100, 200);
        bmp.SetPixel(0, 0, 0xFFFF0000);
        bmp.SetPixel(2, 0, 0xFF00FF00);
        ASSERT_EQ(bmp.RotateFlip(c.Type), Ok);
        // The odd types turn by 90 or 270 degrees, which swaps width with height and horizontal
        // with vertical resolution.
        const bool turned = (c.Type & 1) != 0;
        EXPECT_EQ(bmp.GetWidth(), turned ? 2u : 3u) << c.Type;
        EXPECT_EQ(bmp.GetHorizontalResolution(), turned ? 200.0f : 100.0f) << c.Type;
        EXPECT_EQ(PixelAt(bmp, c.TopLeft.x(), c.TopLeft.y()), 0xFFFF0000u) << c.Type;
        EXPECT_EQ(PixelAt(bmp, c.TopRight.x(), c.TopRight.y()), 0xFF00FF00u) << c.Type;
    }
    // The two pairs are aliases of one enumerator value each.
    EXPECT_EQ(Rotate90FlipY, Rotate270FlipX);
    EXPECT_EQ(RotateNoneFlipXY, Rotate180FlipNone);
}

TEST(BitmapTest, RotateFlipWaitsForTheLockToEnd)
{
    TGPBitmap bmp(3, 2);
    BitmapData data;
    ASSERT_EQ(bmp.LockBits(TGPRect{0, 0, 3, 2}, ImageLockModeRead, PixelFormat32bppARGB, data), Ok);
    // RotateFlip refuses with WrongState while a lock is held and succeeds after UnlockBits.
    EXPECT_EQ(bmp.RotateFlip(Rotate90FlipNone), WrongState);
    bmp.UnlockBits(data);
    EXPECT_EQ(bmp.RotateFlip(Rotate90FlipNone), Ok);
}

TEST(BitmapTest, ThumbnailsAverageAreasIntoTheExactSize)
{
    TGPBitmap bmp(16, 8);
    // The left half is red; the right half alternates white and black columns.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            bmp.SetPixel(x, y, x < 8 ? 0xFFFF0000 : (x % 2 ? 0xFFFFFFFF : 0xFF000000));
    // Each of the 4 x 4 pixels covers a 4 x 2 area: (0, 0) covers pure red, column 3 covers x 12
    // to 15, two white and two black columns averaging to about 128.
    auto thumb = bmp.GetThumbnailImage(4, 4);
    ASSERT_TRUE(thumb);
    EXPECT_EQ(thumb->GetWidth(), 4u);
    EXPECT_EQ(thumb->GetHeight(), 4u);
    EXPECT_EQ(thumb->GetPixelFormat(), PixelFormat32bppPARGB);
    auto& t = static_cast<TGPBitmap&>(*thumb);
    EXPECT_EQ(PixelAt(t, 0, 0), 0xFFFF0000u);
    const ARGB grey = PixelAt(t, 3, 2);
    EXPECT_NEAR(ColorRed(grey), 128, 2) << "black and white columns averaged";
    EXPECT_EQ(ColorRed(grey), ColorBlue(grey));

    // A requested size of 0 x 0 gives a thumbnail 120 pixels wide.
    auto fallback = bmp.GetThumbnailImage(0, 0);
    ASSERT_TRUE(fallback);
    EXPECT_EQ(fallback->GetWidth(), 120u);
}

TEST(BitmapTest, CopiesAndQtPicturesKeepPixelsAndFormats)
{
    QImage picture(3, 1, QImage::Format_RGB32);
    picture.fill(qRgb(10, 20, 30));
    // 11811 dots per meter times 0.0254 is about 299.99, read back as 300 dpi; an RGB32 picture
    // becomes 24bppRGB.
    picture.setDotsPerMeterX(11811);
    const TGPBitmap fromQt(picture);
    EXPECT_EQ(fromQt.GetPixelFormat(), PixelFormat24bppRGB);
    EXPECT_EQ(fromQt.GetHorizontalResolution(), 300.0f);
    EXPECT_EQ(PixelAt(fromQt, 2, 0), 0xFF0A141Eu);

    // Converting to PARGB stores Qt's premultiplied format; an opaque pixel reads unchanged.
    const TGPBitmap converted(fromQt, PixelFormat32bppPARGB);
    EXPECT_EQ(converted.GetPixelFormat(), PixelFormat32bppPARGB);
    EXPECT_EQ(PixelAt(converted, 2, 0), 0xFF0A141Eu);
    EXPECT_EQ(converted.NativeImage().format(), QImage::Format_ARGB32_Premultiplied);

    EXPECT_EQ(TGPBitmap(1, 1).SetResolution(0, 96), InvalidParameter);
}

TEST(BitmapTest, WritesInto32BitRgbKeepPixelsOpaque)
{
    TGPBitmap bmp(2, 1, PixelFormat32bppRGB);
    BitmapData data;
    ASSERT_EQ(bmp.LockBits(TGPRect{1, 0, 1, 1}, ImageLockModeWrite, PixelFormat32bppRGB, data), Ok);
    *static_cast<uint32_t*>(data.Scan0) = 0x00112233;  // the unused byte left 0
    ASSERT_EQ(bmp.UnlockBits(data), Ok);
    ARGB c;
    bmp.GetPixel(1, 0, c);
    EXPECT_EQ(c, 0xFF112233u);
}

TEST(BitmapTest, APainterOnTheBitmapSeesItsResolution)
{
    TGPBitmap bitmap(20, 10, PixelFormat32bppARGB);
    {
        QPainter painter(&bitmap.NativeImage());
        // A painter on the native image sees logical dpi equal to the bitmap's resolution, before
        // and after SetResolution.
        EXPECT_EQ(painter.device()->logicalDpiX(), 96);
    }
    ASSERT_EQ(bitmap.SetResolution(300, 150), Ok);
    {
        QPainter painter(&bitmap.NativeImage());
        EXPECT_EQ(painter.device()->logicalDpiX(), 300);
        EXPECT_EQ(painter.device()->logicalDpiY(), 150);
    }
    // Turning by 90 degrees swaps the resolutions, and the painter's dpi follows.
    ASSERT_EQ(bitmap.RotateFlip(Rotate90FlipNone), Ok);
    EXPECT_EQ(bitmap.GetHorizontalResolution(), 150);
    QPainter painter(&bitmap.NativeImage());
    EXPECT_EQ(painter.device()->logicalDpiX(), 150);
    EXPECT_EQ(painter.device()->logicalDpiY(), 300);
}

// Pixels are premultiplied for painting; colours written straight through
// SetPixel or a lock read back exactly, also faint and invisible ones, and
// painting on afterwards keeps them.
TEST(BitmapTest, StraightColoursSurvivePremultipliedStorage)
{
    TGPBitmap bmp(4, 1);
    TGPGraphics(&bmp).Clear(0);
    EXPECT_EQ(bmp.NativeImage().format(), QImage::Format_ARGB32_Premultiplied);
    // Alpha 0x40, 0x00 and 0x01 would lose their colour if kept only premultiplied, yet each reads
    // back exactly as written.
    const ARGB written[] = {0x40445566, 0x00ABCDEF, 0x01FFFFFF, 0xFF102030};
    for (int x = 0; x < 4; ++x)
        ASSERT_EQ(bmp.SetPixel(x, 0, written[x]), Ok);
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(PixelAt(bmp, x, 0), written[x]) << x;

    TGPBitmap locked(2, 1);
    BitmapData data;
    ASSERT_EQ(locked.LockBits(TGPRect{0, 0, 2, 1}, ImageLockModeWrite, PixelFormat32bppARGB, data), Ok);
    static_cast<uint32_t*>(data.Scan0)[0] = 0x20FF8001;
    static_cast<uint32_t*>(data.Scan0)[1] = 0x00FFFFFF;
    ASSERT_EQ(locked.UnlockBits(data), Ok);
    EXPECT_EQ(PixelAt(locked, 0, 0), 0x20FF8001u);
    EXPECT_EQ(PixelAt(locked, 1, 0), 0x00FFFFFFu);

    // A painter gets premultiplied pixels again; what it does not touch
    // keeps its colour within premultiplying.
    QPainter painter(&bmp.PixelsForPainting());
    painter.fillRect(QRect(3, 0, 1, 1), Qt::red);
    painter.end();
    EXPECT_EQ(bmp.NativeImage().format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(PixelAt(bmp, 3, 0), 0xFFFF0000u);
    const ARGB faint = PixelAt(bmp, 0, 0);
    EXPECT_EQ(faint >> 24, 0x40u);
    EXPECT_NEAR(int((faint >> 16) & 0xFF), 0x44, 4);
}

TEST(PixelMemoryTest, CopiesGiveWhatQtsCopyAndConversionGive)
{
    // Wide enough for large pages and bands of a few rows; every alpha.
    QImage source(1300, 500, QImage::Format_ARGB32);
    // Each pixel gets its own mix of channels and alpha, so conversions are checked over a wide
    // spread of values.
    for (int y = 0; y < source.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(source.scanLine(y));
        for (int x = 0; x < source.width(); ++x)
            line[x] = qRgba(x * 7 % 256, y * 3 % 256, (x + y) % 256, (x * 13 + y) % 256);
    }
    source.setDotsPerMeterX(11811);
    source.setDotsPerMeterY(5906);
    source.setText(QStringLiteral("Titel"), QStringLiteral("Probe"));
    const QImage::Format formats[] = {QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied,
                                      QImage::Format_RGB32, QImage::Format_RGB888};
    for (const QImage::Format from : formats) {
        const QImage original = source.convertToFormat(from);
        for (const QImage::Format to : formats) {
            // The second rectangle starts at (17, 3) and is 1201 x 450, so copies begin off a
            // row's start and stop short of its end.
            for (const QRect rect : {original.rect(), QRect(17, 3, 1201, 450)}) {
                SCOPED_TRACE(testing::Message() << from << " to " << to << " of " << rect.width());
                const QImage copy = PixelsCopy(original, rect, to);
                const QImage expected = original.copy(rect).convertToFormat(to);
                ASSERT_EQ(copy.format(), to);
                EXPECT_TRUE(copy == expected);
                // The copy keeps the source's dots per meter and text entries.
                EXPECT_EQ(copy.dotsPerMeterX(), 11811);
                EXPECT_EQ(copy.dotsPerMeterY(), 5906);
                EXPECT_EQ(copy.text(QStringLiteral("Titel")), QStringLiteral("Probe"));
            }
        }
    }
    // A copy as large as the blocks the system maps on their own.
    QImage large(3000, 2800, QImage::Format_ARGB32_Premultiplied);
    large.fill(qRgba(40, 20, 10, 100));
    large.setPixel(2999, 2799, qPremultiply(qRgba(200, 100, 50, 30)));
    // Only the last pixel differs, so a copy that stops short of the end shows up.
    EXPECT_TRUE(PixelsCopy(large, large.rect(), QImage::Format_ARGB32) == large.convertToFormat(QImage::Format_ARGB32));

    // The copy is the caller's own: writing it leaves the source alone.
    QImage copy = PixelsCopy(source, source.rect(), QImage::Format_ARGB32);
    // Writing the copy must leave the source pixel as it was.
    copy.setPixel(0, 0, 0xFF123456);
    EXPECT_NE(source.pixel(0, 0), 0xFF123456u);
}
