/*
 * Tests for image coding and loading. They cover the encoder list and its lookup by MIME type,
 * format detection from leading bytes, and round trips through each encoder. They also check where
 * a save writes in a stream, JPEG quality, resolution, GIF palettes and transparency, icons, and
 * file and stream errors. Last come headers claiming more pixels than their data or memory allow,
 * which must be refused without building the picture. The helpers save to a TMemoryStream with an
 * encoder found by MIME type, reload from position 0 with TGPBitmap::FromStream, and compare
 * pixels channel by channel.
 */
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_codecs.h"
#include "platform/gdiplus/gp_image.h"
#include "platform/vcl/streams.h"
#include "testing/test_env.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImageWriter>

namespace {

// A failed lookup is recorded as a test failure here, so callers don't check for it.
TGUID Encoder(const char* mime)
{
    TGUID clsid;
    EXPECT_TRUE(FindEncoderClsid(mime, clsid)) << mime;
    return clsid;
}

// Gives 0 if GetPixel fails, after recording the failure.
ARGB PixelAt(const TGPBitmap& bmp, int x, int y)
{
    ARGB c = 0;
    EXPECT_EQ(bmp.GetPixel(x, y, c), Ok);
    return c;
}

// Smooth colours, so that lossy encoders stay close.
TGPBitmap Gradient(int w, int h, bool withAlpha)
{
    TGPBitmap bmp(w, h, withAlpha ? PixelFormat32bppARGB : PixelFormat24bppRGB);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            bmp.SetPixel(x, y, MakeColor(withAlpha ? uint8_t(255 - 8 * y) : 255, uint8_t(x * 255 / (w - 1)),
                                         uint8_t(y * 255 / (h - 1)), 128));
    return bmp;
}

// The stream is fresh, so the returned bytes are exactly the encoded picture.
QByteArray SaveToBytes(TGPImage& image, const char* mime, const EncoderParameters* params = nullptr)
{
    TMemoryStream stream;
    EXPECT_EQ(image.Save(stream, Encoder(mime), params), Ok) << mime;
    return stream.Bytes();
}

// The write leaves the position at the end, and FromStream reads from the position, so it must be
// rewound to 0 first.
std::unique_ptr<TGPBitmap> LoadBytes(const QByteArray& bytes)
{
    TMemoryStream stream;
    stream.WriteBytes(bytes);
    stream.SetPosition(0);
    return TGPBitmap::FromStream(stream);
}

// Gives the largest difference in any of the four bytes. It walks a's size, so b must be at least
// as big.
int MaxDifference(const TGPBitmap& a, const TGPBitmap& b)
{
    int worst = 0;
    for (int y = 0; y < int(a.GetHeight()); ++y)
        for (int x = 0; x < int(a.GetWidth()); ++x) {
            const ARGB p = PixelAt(a, x, y), q = PixelAt(b, x, y);
            for (int shift : {0, 8, 16, 24})
                worst = std::max(worst, std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF)));
        }
    return worst;
}

// The parameter stores the address of value, which is why it is taken by reference: value must
// outlive the returned parameters.
EncoderParameters Quality(uint32_t& value)
{
    EncoderParameters params;
    params.Parameter.push_back(EncoderParameter{EncoderQuality, 1, EncoderParameterValueTypeLong, &value});
    return params;
}

}  // namespace

TEST(ImageCodecTest, EncodersAreListedInGdiPlusOrderByMimeType)
{
    const auto& encoders = GetImageEncoders();
    // The five encoders must come in this fixed order.
    ASSERT_EQ(encoders.size(), 5u);
    const char* mimes[] = {"image/bmp", "image/jpeg", "image/gif", "image/tiff", "image/png"};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(encoders[i].MimeType, mimes[i]);
    TGUID clsid;
    // The MIME lookup ignores case.
    EXPECT_TRUE(FindEncoderClsid("IMAGE/PNG", clsid));
    EXPECT_EQ(clsid, encoders[4].Clsid);
    TGUID untouched;
    // A failed lookup leaves the output untouched.
    EXPECT_FALSE(FindEncoderClsid("image/x-icon", untouched)) << "icons can be read, not written";
    EXPECT_EQ(untouched, TGUID{});

    TGPBitmap bmp(2, 2);
    TMemoryStream stream;
    // An unknown CLSID is refused before anything is written.
    EXPECT_EQ(bmp.Save(stream, TGUID{}), InvalidParameter);
    EXPECT_EQ(stream.Size(), 0);
}

TEST(ImageCodecTest, FileFormatsAreRecognisedByTheirFirstBytes)
{
    const std::pair<QByteArray, ImageFormat> cases[] = {
        {QByteArray("BM\x36\0\0\0", 6), ImageFormatBMP},
        {QByteArray("\xFF\xD8\xFF\xE0", 4), ImageFormatJPEG},
        {QByteArray("\x89PNG\r\n\x1A\n", 8), ImageFormatPNG},
        {QByteArray("GIF89a"), ImageFormatGIF},
        {QByteArray("GIF87a"), ImageFormatGIF},
        {QByteArray("II*\0", 4), ImageFormatTIFF},
        {QByteArray("MM\0*", 4), ImageFormatTIFF},
        {QByteArray("\0\0\1\0\1\0", 6), ImageFormatIcon},
        {QByteArray("\xD7\xCD\xC6\x9A\0\0", 6), ImageFormatWMF},
        {QByteArray("GIF90a"), ImageFormatUndefined},
        {QByteArray(), ImageFormatUndefined},
    };
    for (const auto& [bytes, format] : cases)
        EXPECT_EQ(DetectImageFormat(bytes), format) << bytes.toHex().constData();
}

TEST(ImageCodecTest, LosslessFormatsRoundTripExactly)
{
    struct Case {
        const char* Mime;
        bool Alpha;
        ImageFormat Raw;
        int Tolerance;
    };
    // The TIFF reader hands over translucent pixels premultiplied.
    for (const Case& c : {Case{"image/png", true, ImageFormatPNG, 0}, Case{"image/png", false, ImageFormatPNG, 0},
                          Case{"image/bmp", false, ImageFormatBMP, 0}, Case{"image/tiff", false, ImageFormatTIFF, 0},
                          Case{"image/tiff", true, ImageFormatTIFF, 1}}) {
        TGPBitmap source = Gradient(17, 9, c.Alpha);
        auto loaded = LoadBytes(SaveToBytes(source, c.Mime));
        ASSERT_EQ(loaded->GetLastStatus(), Ok) << c.Mime;
        EXPECT_EQ(loaded->GetRawFormat(), c.Raw) << c.Mime;
        EXPECT_EQ(loaded->GetWidth(), 17u);
        EXPECT_EQ(loaded->GetHeight(), 9u);
        EXPECT_LE(MaxDifference(source, *loaded), c.Tolerance) << c.Mime;
        // The loaded format has alpha exactly when the source did.
        EXPECT_EQ(IsAlphaPixelFormat(loaded->GetPixelFormat()), c.Alpha) << c.Mime;
    }
}

TEST(ImageCodecTest, APictureIsSavedWhereTheStreamStandsWhetherItIsEmptyOrNot)
{
    TGPBitmap source = Gradient(6, 5, true);
    const QByteArray png = SaveToBytes(source, "image/png");
    ASSERT_TRUE(png.startsWith("\x89PNG"));
    const struct {
        const char* what;
        QByteArray before;
        qint64 at;
        QByteArray after;
    } cases[] = {
        {"empty", {}, 0, png},
        {"behind a head", "head", 4, QByteArray("head") + png},
        {"over older bytes", QByteArray(png.size() + 3, 'x'), 0, png + "xxx"},
    };
    for (const auto& c : cases) {
        TMemoryStream stream;
        stream.WriteBytes(c.before);
        stream.SetPosition(c.at);
        ASSERT_EQ(source.Save(stream, Encoder("image/png")), Ok) << c.what;
        EXPECT_EQ(stream.Bytes(), c.after) << c.what;
        // After the save, the position lies just past the written picture.
        EXPECT_EQ(stream.Position(), c.at + png.size()) << c.what;
    }
}

TEST(ImageCodecTest, JpegKeepsColoursCloseAtFullQualityAndShrinksAtLow)
{
    TGPBitmap source = Gradient(40, 24, false);
    uint32_t best = 100, poor = 5;
    // Quality 100 and quality 5. Saving with no parameters must give a size between the two.
    const EncoderParameters bestParams = Quality(best), poorParams = Quality(poor);
    const QByteArray fine = SaveToBytes(source, "image/jpeg", &bestParams);
    const QByteArray coarse = SaveToBytes(source, "image/jpeg", &poorParams);
    const QByteArray standard = SaveToBytes(source, "image/jpeg");
    EXPECT_LT(coarse.size(), standard.size());
    EXPECT_LT(standard.size(), fine.size());

    auto loaded = LoadBytes(fine);
    EXPECT_EQ(loaded->GetRawFormat(), ImageFormatJPEG);
    // JPEG always loads as 24-bit RGB, without alpha.
    EXPECT_EQ(loaded->GetPixelFormat(), PixelFormat24bppRGB);
    EXPECT_LE(MaxDifference(source, *loaded), 3);
    EXPECT_GT(MaxDifference(source, *LoadBytes(coarse)), 3);
}

TEST(ImageCodecTest, ResolutionIsWrittenIntoTheFileAndReadBack)
{
    for (const char* mime : {"image/jpeg", "image/png", "image/bmp", "image/tiff"}) {
        TGPBitmap source = Gradient(8, 8, false);
        ASSERT_EQ(source.SetResolution(300, 150), Ok);
        auto loaded = LoadBytes(SaveToBytes(source, mime));
        EXPECT_FLOAT_EQ(loaded->GetHorizontalResolution(), 300) << mime;
        EXPECT_FLOAT_EQ(loaded->GetVerticalResolution(), 150) << mime;
    }
    // A file without a resolution gives the screen's 96 dpi.
    auto gif = LoadBytes(SaveToBytes(*std::make_unique<TGPBitmap>(4, 4), "image/gif"));
    EXPECT_FLOAT_EQ(gif->GetHorizontalResolution(), 96);
}

TEST(ImageCodecTest, GifKeepsFewColoursExactlyWithTransparency)
{
    TGPBitmap source(6, 4);
    // Four opaque colours and one fully transparent colour, spread by (x + y) % 5.
    const ARGB colours[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF123456, 0x00000000};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            source.SetPixel(x, y, colours[(x + y) % 5]);
    const QByteArray bytes = SaveToBytes(source, "image/gif");
    // This picture, which has a transparent pixel, is expected as GIF89a; the opaque gradient
    // below is expected as GIF87a.
    EXPECT_TRUE(bytes.startsWith("GIF89a"));
    auto loaded = LoadBytes(bytes);
    EXPECT_EQ(loaded->GetRawFormat(), ImageFormatGIF);
    EXPECT_TRUE(IsIndexedPixelFormat(loaded->GetPixelFormat()));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) {
            const ARGB expected = colours[(x + y) % 5];
            const ARGB got = PixelAt(*loaded, x, y);
            // A transparent pixel only has to stay transparent; its colour bytes may differ.
            if (ColorAlpha(expected) == 0)
                EXPECT_EQ(ColorAlpha(got), 0) << x << "," << y;
            else
                EXPECT_EQ(got, expected) << x << "," << y;
        }
}

TEST(ImageCodecTest, GifKeepsItsColoursExactlyAsLongAsThePaletteHoldsThemAndTheTransparentOne)
{
    // Colours far apart, in runs of three pixels, so that a reduced palette
    // would show.
    const struct {
        int colours;
        bool transparent;
        bool exact;
    } cases[] = {{256, false, true}, {255, true, true}, {256, true, false}, {257, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.colours);
        // Each colour takes three pixels, so 255 colours plus the transparent run give 768 pixels.
        const int pixels = 3 * (c.colours + (c.transparent ? 1 : 0));
        TGPBitmap source(pixels, 2);
        for (int x = 0; x < pixels; ++x) {
            const int i = x / 3;
            // The index equal to the colour count marks the transparent run; every other index
            // gives an opaque 24-bit colour.
            const ARGB colour = i == c.colours ? 0u : 0xFF000000u | (uint32_t(i) * 0x9E3779u & 0xFFFFFF);
            source.SetPixel(x, 0, colour);
            // The second row holds the same colours in reverse order.
            source.SetPixel(pixels - 1 - x, 1, colour);
        }
        auto loaded = LoadBytes(SaveToBytes(source, "image/gif"));
        ASSERT_EQ(loaded->GetWidth(), uint32_t(pixels));
        bool same = true;
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < pixels; ++x) {
                const ARGB expected = PixelAt(source, x, y), got = PixelAt(*loaded, x, y);
                same = same && (ColorAlpha(expected) == 0 ? ColorAlpha(got) == 0 : got == expected);
            }
        EXPECT_EQ(same, c.exact);
    }
}

TEST(ImageCodecTest, GifReducesManyColoursToNearOnes)
{
    TGPBitmap source = Gradient(64, 32, false);
    const QByteArray bytes = SaveToBytes(source, "image/gif");
    EXPECT_TRUE(bytes.startsWith("GIF87a"));
    auto loaded = LoadBytes(bytes);
    ASSERT_EQ(loaded->GetWidth(), 64u);
    // The reduced palette may shift a channel by up to 40.
    EXPECT_LE(MaxDifference(source, *loaded), 40);
}

TEST(ImageCodecTest, IconsAreReadWithTheirRawFormat)
{
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(0x80FF0000);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(QImageWriter(&buffer, "ico").write(icon));
    auto loaded = LoadBytes(bytes);
    EXPECT_EQ(loaded->GetRawFormat(), ImageFormatIcon);
    // The half-transparent red must come back unpremultiplied and exact.
    EXPECT_EQ(PixelAt(*loaded, 5, 5), 0x80FF0000u);
}

TEST(ImageTest, FilesAndStreamsLoadFromWhereTheyStand)
{
    const QString dir = zk::testing::MakeTestDir("image_files");
    TGPBitmap source = Gradient(5, 4, true);
    ASSERT_EQ(source.Save(dir + "/a.png", Encoder("image/png")), Ok);

    TGPImage image(dir + "/a.png");
    EXPECT_EQ(image.GetLastStatus(), Ok);
    EXPECT_EQ(image.GetType(), ImageTypeBitmap);
    EXPECT_EQ(image.GetWidth(), 5u);
    TGPRectF bounds;
    Unit unit = UnitWorld;
    // unit starts as UnitWorld, so the test sees GetBounds set it to UnitPixel.
    EXPECT_EQ(image.GetBounds(bounds, unit), Ok);
    EXPECT_EQ(bounds.Width, 5.0f);
    EXPECT_EQ(unit, UnitPixel);
    auto copy = image.Clone();
    EXPECT_EQ(copy->GetRawFormat(), ImageFormatPNG);

    // A stream is read from its position to its end.
    TMemoryStream stream;
    stream.WriteBytes("prefix");
    source.Save(stream, Encoder("image/png"));
    // "prefix" is 6 bytes long, so position 6 is where the PNG starts.
    stream.SetPosition(6);
    auto fromStream = TGPBitmap::FromStream(stream);
    EXPECT_EQ(fromStream->GetLastStatus(), Ok);
    EXPECT_EQ(MaxDifference(source, *fromStream), 0);

    TGPImage missing(dir + "/none.png");
    EXPECT_EQ(missing.GetLastStatus(), FileNotFound);
    // A missing file leaves an image of width 0 with FileNotFound.
    EXPECT_EQ(missing.GetWidth(), 0u);
    TMemoryStream garbage;
    garbage.WriteBytes("not a picture at all");
    garbage.SetPosition(0);
    TGPBitmap bad(garbage);
    EXPECT_EQ(bad.GetLastStatus(), UnknownImageFormat);
    EXPECT_EQ(bad.GetType(), ImageTypeUnknown);

    // A damaged file of a known format fails the same way.
    QByteArray cut = SaveToBytes(source, "image/jpeg").left(40);
    EXPECT_EQ(LoadBytes(cut)->GetLastStatus(), UnknownImageFormat);
    // A folder that doesn't exist gives Win32Error.
    EXPECT_EQ(source.Save(dir + "/no/such/folder/a.png", Encoder("image/png")), Win32Error);
}

TEST(ImageCodecTest, PicturesClaimingHugeSizesAreRefusedBeforeAllocating)
{
    TGPBitmap source(4, 4, PixelFormat24bppRGB);
    QByteArray jpeg = SaveToBytes(source, "image/jpeg");
    const qsizetype sof = jpeg.indexOf("\xFF\xC0");
    ASSERT_GT(sof, 0);
    // After the marker come 2 length bytes and 1 precision byte, so the big-endian height and
    // width start 5 bytes after the marker.
    jpeg.replace(sof + 5, 4, QByteArray("\xEA\x60\xEA\x60", 4));  // 60000 x 60000
    // OutOfMemory is expected, and from the header alone.
    EXPECT_EQ(LoadBytes(jpeg)->GetLastStatus(), OutOfMemory);

    QByteArray bmp = SaveToBytes(source, "image/bmp");
    // Offset 18 is just past the 14-byte file header and the 4-byte header size, where the
    // little-endian width and height sit.
    bmp.replace(18, 8, QByteArray("\x60\xEA\0\0\x60\xEA\0\0", 8));
    auto huge = LoadBytes(bmp);
    EXPECT_NE(huge->GetLastStatus(), Ok);
    EXPECT_EQ(huge->GetWidth(), 0u);
}

TEST(ImageTest, BlankBitmapsTakeSizeResolutionAndRawFormatOfTheirSource)
{
    TGPBitmap source = Gradient(7, 3, false);
    ASSERT_EQ(source.SetResolution(300, 150), Ok);
    const auto loaded = LoadBytes(SaveToBytes(source, "image/png"));
    ASSERT_EQ(loaded->GetRawFormat(), ImageFormatPNG);
    // BlankLike keeps the source's size, resolution and raw format, but makes a fully transparent
    // 32bppARGB bitmap.
    const auto blank = TGPBitmap::BlankLike(*loaded);
    EXPECT_EQ(blank->GetWidth(), 7u);
    EXPECT_EQ(blank->GetHeight(), 3u);
    EXPECT_EQ(blank->GetPixelFormat(), PixelFormat32bppARGB);
    EXPECT_EQ(blank->GetRawFormat(), ImageFormatPNG);
    EXPECT_FLOAT_EQ(blank->GetHorizontalResolution(), 300);
    EXPECT_FLOAT_EQ(blank->GetVerticalResolution(), 150);
    EXPECT_EQ(PixelAt(*blank, 6, 2), 0u);

    // If the source failed to load, the blank copy is empty and reports InvalidParameter.
    const auto none = TGPBitmap::BlankLike(*TGPBitmap::FromFile("/nonexistent/picture.png"));
    EXPECT_EQ(none->GetWidth(), 0u);
    EXPECT_EQ(none->GetLastStatus(), InvalidParameter);
}

namespace {

// A BMP file of a BITMAPINFOHEADER and 24-bit rows, cut to `size` bytes
// (0 keeps it whole).
QByteArray Bmp24(int32_t width, int32_t height, uint32_t compression = 0, qsizetype size = 0)
{
    // Rows are rounded up to 4 bytes: width 3 gives 9 bytes padded to 12.
    const int32_t stride = (width * 3 + 3) / 4 * 4;
    TMemoryStream s;
    s.WriteBytes("BM");
    // The file size is the 14-byte file header plus the 40-byte info header plus the pixel rows.
    s.WriteNumber<uint32_t>(uint32_t(54 + stride * height));
    s.WriteNumber<uint32_t>(0);
    s.WriteNumber<uint32_t>(54);
    // The header size is 40, followed by width and height.
    for (uint32_t v : {40u, uint32_t(width), uint32_t(height)})
        s.WriteNumber<uint32_t>(v);
    // One plane at 24 bits per pixel.
    s.WriteNumber<uint16_t>(1);
    s.WriteNumber<uint16_t>(24);
    // Compression, then image size, the two resolutions, colours used and important colours, all
    // zero.
    for (uint32_t v : {compression, 0u, 0u, 0u, 0u, 0u})
        s.WriteNumber<uint32_t>(v);
    s.WriteBytes(QByteArray(stride * height, '\x7F'));
    return size ? s.Bytes().left(size) : s.Bytes();
}

}  // namespace

TEST(ImageCodecTest, BmpRowsBeyondItsDataAreRefusedBeforeAllocating)
{
    // 13 x 3670023 pixels in 87 bytes; 2^31 - 1 square at 32 bits, whose
    // rows would take more bytes than 64 bits count, in 62.
    const std::pair<const char*, qsizetype> reproducers[] = {{"bmp-claims-47-megapixels.bmp", 87},
                                                             {"bmp-size-overflow.bmp", 62}};
    for (const auto& [name, size] : reproducers) {
        // Each listed reproducer must have exactly its stated size, and each must be refused with
        // width 0.
        for (const QByteArray& bytes : zk::testing::ReproducerContents(name)) {
            SCOPED_TRACE(name);
            ASSERT_EQ(bytes.size(), size);
            auto claimed = LoadBytes(bytes);
            EXPECT_EQ(claimed->GetLastStatus(), UnknownImageFormat);
            EXPECT_EQ(claimed->GetWidth(), 0u);
        }
    }
    // 3 x 2 pixels: rows of 9 bytes padded to 12; the last row may lack its
    // padding, but not a pixel.
    const struct {
        QByteArray bytes;
        bool loads;
    } cases[] = {
        {Bmp24(3, 2), true},
        {Bmp24(3, 2, 0, 54 + 12 + 9), true},
        {Bmp24(3, 2, 0, 54 + 12 + 8), false},
        {Bmp24(3, 200000, 0, 54 + 24), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.size());
        auto bmp = LoadBytes(c.bytes);
        EXPECT_EQ(bmp->GetLastStatus() == Ok, c.loads);
        EXPECT_EQ(bmp->GetWidth(), c.loads ? 3u : 0u);
    }
}

TEST(ImageCodecTest, RasterHeadersOfMorePixelsThanAPictureMayHaveAreRefused)
{
    // An 8-bit run-length BMP ends its runs at once: a reader would fill
    // every pixel its header claims.
    auto runLength = [](int32_t width, int32_t height) {
        TMemoryStream s;
        s.WriteBytes("BM");
        // File size, reserved, data offset, header size, width and height. The data starts after
        // the headers and a 1024-byte palette.
        for (uint32_t v : {54u + 1024u + 2u, 0u, 54u + 1024u, 40u, uint32_t(width), uint32_t(height)})
            s.WriteNumber<uint32_t>(v);
        s.WriteNumber<uint16_t>(1);
        s.WriteNumber<uint16_t>(8);
        // Compression 1 and a data size of 2 bytes.
        for (uint32_t v : {1u, 2u, 0u, 0u, 0u, 0u})
            s.WriteNumber<uint32_t>(v);
        s.WriteBytes(QByteArray(1024, '\0'));  // palette
        s.WriteBytes(QByteArray("\0\1", 2));   // end of the picture
        return s.Bytes();
    };
    auto small = LoadBytes(runLength(4, 3));
    ASSERT_EQ(small->GetLastStatus(), Ok);
    EXPECT_EQ(small->GetWidth(), 4u);
    // 20000 x 10000 is 200 million pixels: refused with OutOfMemory, while 4 x 3 loads.
    auto huge = LoadBytes(runLength(20000, 10000));
    EXPECT_EQ(huge->GetLastStatus(), OutOfMemory);
    EXPECT_EQ(huge->GetWidth(), 0u);
}

TEST(ImageCodecTest, ATwelveMegapixelPhotoLoadsAndSavesAtItsOwnSize)
{
    // 4000 x 3000 is twelve million pixels, filled with a smooth gradient.
    QImage photo(4000, 3000, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x)
            line[x] = qRgb(x * 255 / 3999, y * 255 / 2999, 90);
    }
    TGPBitmap source(photo);
    const QByteArray jpeg = SaveToBytes(source, "image/jpeg");
    auto loaded = LoadBytes(jpeg);
    ASSERT_EQ(loaded->GetLastStatus(), Ok);
    // The loaded JPEG is saved again as lossless BMP, so the reloaded copy must match it exactly
    // at the corners and the centre.
    auto again = LoadBytes(SaveToBytes(*loaded, "image/bmp"));
    ASSERT_EQ(again->GetLastStatus(), Ok);
    EXPECT_EQ(again->GetWidth(), 4000u);
    EXPECT_EQ(again->GetHeight(), 3000u);
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{3999, 0}, std::pair{2000, 1500}, std::pair{3999, 2999}})
        EXPECT_EQ(PixelAt(*again, x, y), PixelAt(*loaded, x, y)) << x << "," << y;
}
