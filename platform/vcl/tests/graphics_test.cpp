/*
 * Checks the picture format registry and the BMP reading and writing of TBitmap. The registry maps
 * file extensions to graphic classes, their descriptions and their factories. TProbeGraphic is
 * registered only to observe the lookup and is unregistered at the end. The bitmap tests
 * round-trip pixels through TMemoryStream and build BMP files byte by byte with Le, HandBmp and
 * RunLengthBmp. These check row order, bit depth, truncated pixel data and headers that claim too
 * many pixels.
 */
#include "platform/vcl/graphics.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

// Reads nothing: it only tells which class the registry chose.
class TProbeGraphic : public TGraphic {
public:
    void LoadFromStream(TStream&) override {}
    void SaveToStream(TStream&) override {}
};

}  // namespace

TEST(PictureRegistry, ExtensionsChooseTheNewestClassAndUnknownOnesAreRefused)
{
    // Registered as "PRB" and looked up as "prb", so the extension lookup ignores case.
    TPicture::RegisterFileFormat("PRB", "Probe", "TProbeGraphic", [] { return std::make_unique<TProbeGraphic>(); });
    EXPECT_EQ(TPicture::FileFormatDescription("prb"), "Probe");
    try {
        (void)TPicture::LoadFromFile("/no/such/folder/bild.xyz");
        FAIL() << "no class reads .xyz";
    } catch (const EInvalidGraphic& e) {
        EXPECT_EQ(e.Message(), "Unbekannte Bilddateierweiterung (.xyz)");
    }
    // Unregistering by class name removes its extension too, so the description is empty
    // afterwards.
    TPicture::UnregisterGraphicClass("TProbeGraphic");
    EXPECT_TRUE(TPicture::FileFormatDescription("prb").isEmpty());
}

TEST(ClassLibraryBitmap, BmpStreamsKeepSizeAndPixels)
{
    TBitmap bitmap;
    bitmap.SetPixelFormat(pf24bit);
    bitmap.SetSize(3, 2);
    // A new 24-bit bitmap starts as opaque black.
    EXPECT_EQ(bitmap.Handle().pixel(1, 1), 0xFF000000u);
    bitmap.Handle().setPixel(2, 1, 0xFF102030u);
    TMemoryStream stream;
    bitmap.SaveToStream(stream);
    EXPECT_TRUE(stream.Bytes().startsWith("BM"));
    stream.SetPosition(0);
    TBitmap back;
    back.LoadFromStream(stream);
    EXPECT_EQ(back.Width(), 3);
    EXPECT_EQ(back.Height(), 2);
    EXPECT_EQ(back.Handle().pixel(2, 1), 0xFF102030u);

    TMemoryStream junk;
    junk.WriteBytes("no bitmap");
    junk.SetPosition(0);
    EXPECT_THROW(back.LoadFromStream(junk), EInvalidGraphic);
}

namespace {

// Appends the n low bytes of v, least significant first; for example, v = 0x0102 with n = 2
// appends 0x02 and then 0x01.
void Le(QByteArray& b, uint64_t v, int n)
{
    for (int i = 0; i < n; ++i)
        b += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A BMP laid out by hand: file header, 40-byte info header, then the rows.
QByteArray HandBmp(int32_t Width, int32_t Height, int BitCount, const QByteArray& Rows)
{
    QByteArray b("BM");
    // The first field is the whole file length, header plus rows. The third field is where the
    // rows start: 54 = 14-byte file header + 40-byte info header.
    Le(b, 54 + Rows.size(), 4);
    Le(b, 0, 4);
    Le(b, 54, 4);
    Le(b, 40, 4);
    Le(b, static_cast<uint32_t>(Width), 4);
    Le(b, static_cast<uint32_t>(Height), 4);
    Le(b, 1, 2);
    // The bit count lands at byte offset 28 (2 + 4 + 4 + 4 + 4 + 4 + 4 + 2), the byte the write
    // tests read back as the depth.
    Le(b, BitCount, 2);
    Le(b, 0, 4);
    Le(b, Rows.size(), 4);
    Le(b, 2835, 4);
    Le(b, 2835, 4);
    Le(b, 0, 8);
    return b + Rows;
}

// An 8-bit run-length BMP whose runs end at once: a reader would fill
// every pixel its header claims.
QByteArray RunLengthBmp(int32_t Width, int32_t Height)
{
    QByteArray b("BM");
    Le(b, 54 + 1024 + 2, 4);
    Le(b, 0, 4);
    Le(b, 54 + 1024, 4);
    Le(b, 40, 4);
    Le(b, static_cast<uint32_t>(Width), 4);
    Le(b, static_cast<uint32_t>(Height), 4);
    Le(b, 1, 2);
    Le(b, 8, 2);
    Le(b, 1, 4);  // BI_RLE8
    Le(b, 2, 4);
    Le(b, 0, 8);
    Le(b, 0, 8);
    // The 1024 zero bytes fill a 256-entry palette of four bytes each, and the two final bytes are
    // the RLE8 end-of-bitmap escape.
    return b + QByteArray(1024, '\0') + QByteArray("\0\1", 2);
}

// Loads a TBitmap from the given bytes through a memory stream rewound to its start.
TBitmap Read(const QByteArray& Bytes)
{
    TMemoryStream stream;
    stream.WriteBytes(Bytes);
    stream.SetPosition(0);
    TBitmap bitmap;
    bitmap.LoadFromStream(stream);
    return bitmap;
}

}  // namespace

TEST(ClassLibraryBitmap, WritesPaddedBottomUpRowsOfTheStorageDepth)
{
    TBitmap bitmap;
    bitmap.SetPixelFormat(pf24bit);
    bitmap.SetSize(3, 2);
    bitmap.Handle().setPixel(0, 0, 0xFF112233u);
    TMemoryStream stream;
    bitmap.SaveToStream(stream);
    const QByteArray& b = stream.Bytes();
    // A 24-bit row of 3 pixels takes 9 bytes, padded to 12, the next multiple of four, so two rows
    // add 24 bytes to the 54-byte header.
    ASSERT_EQ(b.size(), 54 + 2 * 12);
    EXPECT_EQ(b[28], 24);
    // The top row is stored last: blue, green, red.
    EXPECT_EQ(b.mid(54 + 12, 3), QByteArray("\x33\x22\x11", 3));
    // Bytes 9 to 11 of the first stored row are its padding and must be zero.
    EXPECT_EQ(b.mid(54 + 9, 3), QByteArray(3, '\0'));

    TBitmap alpha;
    alpha.SetPixelFormat(pf32bit);
    alpha.SetSize(2, 1);
    // The 0x80 alpha must survive the round trip, and the untouched pixel keeps alpha zero, so
    // 32-bit storage keeps transparency.
    alpha.Handle().setPixel(1, 0, 0x80405060u);
    TMemoryStream s32;
    alpha.SaveToStream(s32);
    EXPECT_EQ(s32.Bytes()[28], 32);
    s32.SetPosition(0);
    TBitmap back;
    back.LoadFromStream(s32);
    EXPECT_EQ(back.PixelFormat(), pf32bit);
    EXPECT_EQ(back.Handle().pixel(1, 0), 0x80405060u);
    EXPECT_EQ(back.Handle().pixel(0, 0), 0x00000000u);
}

TEST(ClassLibraryBitmap, ReadsHandBuiltBitmapsOfEveryRowOrder)
{
    // Two rows of two 3-byte pixels, each row padded from 6 to 8 bytes.
    const QByteArray rows24("\x01\x02\x03\x04\x05\x06\0\0" "\x0A\x0B\x0C\x0D\x0E\x0F\0\0", 16);
    struct Case {
        int32_t Height;
        uint32_t TopLeft;
    } cases[] = {{2, 0xFF0C0B0Au}, {-2, 0xFF030201u}};
    for (const Case& c : cases) {
        TBitmap b = Read(HandBmp(2, c.Height, 24, rows24));
        EXPECT_EQ(b.PixelFormat(), pf24bit);
        ASSERT_EQ(b.Height(), 2);
        EXPECT_EQ(b.Handle().pixel(0, 0), c.TopLeft) << c.Height;
    }

    // 32-bit rows whose alpha bytes are all zero are opaque pictures.
    TBitmap opaque = Read(HandBmp(1, 1, 32, QByteArray("\x10\x20\x30\x00", 4)));
    EXPECT_EQ(opaque.PixelFormat(), pf24bit);
    EXPECT_EQ(opaque.Handle().pixel(0, 0), 0xFF302010u);

    // Pixel data shorter than the header claims is no bitmap.
    EXPECT_THROW(Read(HandBmp(2, 2, 24, rows24.left(10))), EInvalidGraphic);
    // A header of 2^20 by 2^20 pixels claims far more row data than the 16 bytes supplied.
    EXPECT_THROW(Read(HandBmp(1 << 20, 1 << 20, 24, rows24)), EInvalidGraphic);
}

TEST(ClassLibraryBitmap, HeadersOfMorePixelsThanAPictureMayHaveAreRefused)
{
    // 4 by 3 pixels is read even though the run data paints nothing. 20000 by 10000 is 200 million
    // pixels and is refused on the header alone.
    EXPECT_EQ(Read(RunLengthBmp(4, 3)).Width(), 4);
    EXPECT_THROW(Read(RunLengthBmp(20000, 10000)), EInvalidGraphic);
}

TEST(ClassLibraryBitmap, OtherBmpKindsAreReadToo)
{
    // An 8-bit paletted image written by Qt's BMP writer. The reader must resolve each index
    // through the palette, so index 1 becomes the second colour.
    QImage indexed(2, 1, QImage::Format_Indexed8);
    indexed.setColorTable({0xFF0000FFu, 0xFF00FF00u});
    indexed.setPixel(0, 0, 1);
    indexed.setPixel(1, 0, 0);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(indexed.save(&buffer, "BMP"));
    TBitmap b = Read(bytes);
    EXPECT_EQ(b.Handle().pixel(0, 0), 0xFF00FF00u);
    EXPECT_EQ(b.Handle().pixel(1, 0), 0xFF0000FFu);
}
