/*
 * Tests that check how pictures are written to and read from the object stream format, saved to
 * and loaded from files, and changed pixel by pixel, including TMyPicture and TTiffImage. Most
 * value tests follow the same path: Sample builds a small bitmap, Written runs a writer callback
 * and returns the bytes it produced, and those bytes are put back into a rewound TMemoryStream
 * that feeds a TReader. File tests write into a fresh test directory and compare the leading magic
 * bytes. Oversized metafiles are checked against MaxMetafilePixels and MaxMetafileDpi.
 */
#include "drawing/gp_pictures.h"

#include "base/filer.h"
#include "drawing/gp_shared.h"
#include "drawing/gp_tiff_image.h"
#include "platform/gdiplus/gp_metafile_header.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/picture_limit.h"
#include "drawing/tests/picture_fixtures.h"
#include "testing/test_env.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cstring>

namespace {

using picture_fixtures::Bytes;

// A 3 × 2 bitmap with six different colours, one of them half transparent.
std::unique_ptr<TGPBitmap> Sample()
{
    auto bitmap = std::make_unique<TGPBitmap>(3, 2, PixelFormat32bppARGB);
    // Index i lands at x = i % 3 and y = i / 3, so 0xFF0000FF is at (2,0), the half transparent
    // 0x80FFFFFF at (0,1) and 0xFF123456 at (1,1); later tests rely on these positions.
    const ARGB colors[6] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0x80FFFFFF, 0xFF123456, 0xFF000000};
    for (int i = 0; i < 6; ++i)
        bitmap->SetPixel(i % 3, i / 3, colors[i]);
    return bitmap;
}

ARGB Pixel(const TGPBitmap& bitmap, int x, int y)
{
    ARGB c = 0;
    // The colour comes back through the out parameter, and the returned status is not checked.
    bitmap.GetPixel(x, y, c);
    return c;
}

QByteArray Written(const std::function<void(TWriter&)>& write)
{
    TMemoryStream stream;
    {
        // The writer exists only inside this scope, so it is destroyed before the stream's bytes
        // are copied out.
        TWriter writer(stream);
        write(writer);
    }
    return stream.Bytes();
}

QByteArray FileBytes(const QString& name)
{
    QFile file(name);
    // If the file cannot be opened, readAll gives an empty array, and the startsWith checks on it
    // then fail.
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

}  // namespace

TEST(PictureValue, PngStartsWithTagLengthAndSignatureAndReadsBackIdentical)
{
    auto source = Sample();
    const QByteArray bytes = Written([&](TWriter& w) { WriteGPBitmap(w, *source, gpfPng); });
    // The layout is one tag byte, a four-byte length, then the file itself. The minimum of 13
    // bytes is that 5-byte header plus the 8-byte PNG signature.
    ASSERT_GT(bytes.size(), 13);
    EXPECT_EQ(uint8_t(bytes[0]), 10);
    int32_t length = 0;
    std::memcpy(&length, bytes.constData() + 1, 4);
    // The length counts only the file bytes after the five-byte header.
    EXPECT_EQ(length, bytes.size() - 5);
    EXPECT_EQ(bytes.mid(5, 8), QByteArray("\x89PNG\r\n\x1A\n", 8));

    TMemoryStream stream;
    stream.WriteBytes(bytes);
    // The stream has to be rewound, or the reader would start after the bytes just written.
    stream.SetPosition(0);
    TReader reader(stream);
    const auto back = ReadGPBitmap(reader);
    ASSERT_TRUE(back);
    EXPECT_EQ(GPRawFormatCode(*back), gpfPng);
    ASSERT_EQ(back->GetWidth(), 3u);
    ASSERT_EQ(back->GetHeight(), 2u);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(Pixel(*back, x, y), Pixel(*source, x, y)) << x << "," << y;
}

TEST(PictureValue, FormatsWriteTheirFilesAndRawFormatChoosesTheEncoder)
{
    struct Case {
        TGPPictureFormat Format;
        QByteArray Magic;
    };
    // The TIFF magic is built with an explicit length because it contains a zero byte; a plain
    // char pointer would stop at that byte.
    const Case cases[] = {{gpfBmp, "BM"}, {gpfJpeg, "\xFF\xD8\xFF"}, {gpfGif, "GIF8"}, {gpfTiff, QByteArray("II*\0", 4)},
                          {gpfPng, "\x89PNG"}};
    auto source = Sample();
    for (const Case& c : cases) {
        const QByteArray bytes = Written([&](TWriter& w) { WriteGPBitmap(w, *source, c.Format); });
        ASSERT_GT(bytes.size(), 5) << c.Format;
        // mid(5) skips the tag and the length, so the comparison starts at the first byte of the
        // encoded file.
        EXPECT_TRUE(bytes.mid(5).startsWith(c.Magic)) << c.Format;
        // Read back, the bitmap's own format (0) writes the same file again.
        TMemoryStream stream;
        stream.WriteBytes(bytes);
        stream.SetPosition(0);
        TReader reader(stream);
        auto back = ReadGPBitmap(reader);
        ASSERT_TRUE(back);
        EXPECT_EQ(GPRawFormatCode(*back), c.Format);
        // gpfNone asks for the image's own format. A bitmap decoded from a file keeps that file's
        // format, so it re-encodes the same way.
        const QByteArray again = Written([&](TWriter& w) { WriteGPBitmap(w, *back, gpfNone); });
        EXPECT_TRUE(again.mid(5).startsWith(c.Magic)) << c.Format;
    }
}

TEST(PictureValue, MemoryBitmapWithItsOwnFormatWritesNothingAndReadersLeaveOtherValues)
{
    auto source = Sample();
    EXPECT_EQ(GPRawFormatCode(*source), gpfNone);
    const QByteArray bytes = Written([&](TWriter& w) {
        WriteGPBitmap(w, *source, gpfNone);
        WriteGPBitmapAs(w, *source, gpfNone, 50);
        w.WriteInteger(int32_t(5));
    });
    // A memory bitmap has no file format, so neither write call emits anything. The only bytes are
    // the integer 5 in its one-byte form.
    EXPECT_EQ(bytes, Bytes({vaInt8, 5}));

    TMemoryStream stream;
    stream.WriteBytes(bytes);
    stream.SetPosition(0);
    TReader reader(stream);
    // The reader finds no picture tag, returns null and leaves the position at 0, so the integer
    // can still be read afterwards.
    EXPECT_FALSE(ReadGPBitmap(reader));
    EXPECT_EQ(reader.Position(), 0);
    EXPECT_EQ(reader.ReadInteger(), 5);
}

TEST(PictureValue, ReadGPImageConsumesTheByteOfAnotherValue)
{
    TMemoryStream stream;
    stream.WriteBytes(Bytes({vaTrue, vaFalse}));
    stream.SetPosition(0);
    TReader reader(stream);
    // Unlike ReadGPBitmap, ReadGPImage consumes the foreign value's tag byte: vaTrue is eaten and
    // the next boolean read sees vaFalse.
    EXPECT_FALSE(ReadGPImage(reader));
    EXPECT_FALSE(reader.ReadBoolean());
}

TEST(PictureValue, LengthBeyondTheDataIsAReadError)
{
    // The unary plus turns each captureless lambda into a plain function pointer, so both share
    // one type in the initializer list.
    for (auto read : {+[](TReader& r) { (void)ReadGPBitmap(r); }, +[](TReader& r) { (void)ReadGPImage(r); }}) {
        TMemoryStream stream;
        // The length bytes 00 10 00 00 give 0x1000, which is 4096 bytes, but only the two bytes
        // "BM" follow. Both readers must throw rather than read past the end.
        stream.WriteBytes(Bytes({vaBinary, 0x00, 0x10, 0x00, 0x00, 'B', 'M'}));
        stream.SetPosition(0);
        TReader reader(stream);
        EXPECT_THROW(read(reader), EReadError);
    }
}

TEST(PictureValue, ReadGPImageReadsTheFileAfterTheTag)
{
    auto source = Sample();
    const QByteArray bytes = Written([&](TWriter& w) { WriteGPBitmap(w, *source, gpfBmp); });
    TMemoryStream stream;
    stream.WriteBytes(bytes);
    stream.SetPosition(0);
    TReader reader(stream);
    const auto image = ReadGPImage(reader);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->GetWidth(), 3u);
    EXPECT_EQ(GPRawFormatCode(*image), gpfBmp);
}

TEST(PictureValue, PointAndColourListsAgainstHandBuiltBytes)
{
    const QByteArray colors = Written([](TWriter& w) { WriteGPColors(w, TGPColors{0xFF000000, 0x00112233}); });
    // Each colour is stored as a signed integer in the smallest form that holds it. 0xFF000000 is
    // above the int32 range, so it takes vaInt64 with eight bytes. 0x00112233 fits and takes
    // vaInt32 with four bytes, least significant byte first.
    EXPECT_EQ(colors, Bytes({vaInt8, 2, vaInt64, 0, 0, 0, 0xFF, 0, 0, 0, 0, vaInt32, 0x33, 0x22, 0x11, 0}));
    {
        TMemoryStream stream;
        stream.WriteBytes(colors);
        stream.SetPosition(0);
        TReader reader(stream);
        TGPColors back;
        ReadGPColors(reader, back);
        EXPECT_EQ(back, (TGPColors{0xFF000000, 0x00112233}));
    }

    const std::vector<TGPPointF> points = {{1.5f, -2}, {0, 1000.25f}};
    TMemoryStream stream;
    stream.WriteBytes(Written([&](TWriter& w) { WritePointFArray(w, points); }));
    // Byte 0 is the count's tag and byte 1 the count itself, so byte 2 is the tag of the first
    // coordinate, which is written as vaExtended.
    EXPECT_EQ(uint8_t(stream.Bytes()[0]), vaInt8);
    EXPECT_EQ(uint8_t(stream.Bytes()[2]), vaExtended);
    stream.SetPosition(0);
    TReader reader(stream);
    std::vector<TGPPointF> back;
    ReadPointFArray(reader, back);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_FLOAT_EQ(back[0].X, 1.5f);
    EXPECT_FLOAT_EQ(back[0].Y, -2);
    EXPECT_FLOAT_EQ(back[1].Y, 1000.25f);
}

TEST(PictureValue, CountsBeyondTheDataAreReadErrors)
{
    // 100 colours or points announced, two bytes follow.
    for (auto read : {+[](TReader& r) {
                          TGPColors c;
                          ReadGPColors(r, c);
                      },
                      +[](TReader& r) {
                          std::vector<TGPPointF> p;
                          ReadPointFArray(r, p);
                      }}) {
        TMemoryStream stream;
        // Only one value, vaInt8 1, follows the announced count of 100, so reading runs out of
        // data on the second element.
        stream.WriteBytes(Bytes({vaInt8, 100, vaInt8, 1}));
        stream.SetPosition(0);
        TReader reader(stream);
        EXPECT_THROW(read(reader), EReadError);
    }
}

TEST(PictureFiles, SaveByExtensionLowerCasedWithJpegAtQuality100)
{
    const QString dir = zk::testing::MakeTestDir("pictures");
    auto source = Sample();
    struct Case {
        const char* Name;
        QByteArray Magic;
    };
    // The extension decides the format with case ignored; "Jpeg", "tif" and "TIFF" are all
    // recognised. An unknown extension such as "xyz" falls back to BMP.
    const Case cases[] = {{"a.PNG", "\x89PNG"},  {"b.Jpeg", "\xFF\xD8\xFF"}, {"c.tif", QByteArray("II*\0", 4)},
                          {"d.TIFF", QByteArray("II*\0", 4)}, {"e.gif", "GIF8"}, {"f.xyz", "BM"}, {"g.bmp", "BM"}};
    for (const Case& c : cases) {
        const QString name = dir + "/" + c.Name;
        EXPECT_EQ(SaveGPImageToFile(name, *source), Ok) << c.Name;
        EXPECT_TRUE(FileBytes(name).startsWith(c.Magic)) << c.Name;
    }
    // No icon encoder is installed, as with GDI+: the save fails.
    EXPECT_NE(SaveGPImageToFile(dir + "/h.ico", *source), Ok);

    // Keep the shared JPEG parameter's value pointer from before the saves, so it can be compared
    // once they are done.
    const void* shared = JpegEncoderParams.Parameter[0].Value;
    ASSERT_EQ(SaveGPImageToFile(dir + "/x.JPG", *source), Ok);
    ASSERT_EQ(SaveGPImageAsJpeg(dir + "/q100.jpg", *source, 100), Ok);
    ASSERT_EQ(SaveGPImageAsJpeg(dir + "/q75.jpg", *source, 75), Ok);
    // Saving by a .JPG extension must give the same bytes as an explicit quality of 100. Quality
    // 75 must give different bytes.
    EXPECT_EQ(FileBytes(dir + "/x.JPG"), FileBytes(dir + "/q100.jpg"));
    EXPECT_NE(FileBytes(dir + "/x.JPG"), FileBytes(dir + "/q75.jpg"));
    // The shared parameter does not keep pointing at a finished save's value.
    EXPECT_EQ(JpegEncoderParams.Parameter[0].Value, shared);
}

TEST(PictureFiles, LoadersReadFilesAndRefuseMissingOnes)
{
    const QString dir = zk::testing::MakeTestDir("pictures");
    auto source = Sample();
    ASSERT_EQ(SaveGPImageToFile(dir + "/s.png", *source), Ok);
    const auto loaded = LoadGPBitmapFromFile(dir + "/s.png");
    // Pixel (1,1) is the 0xFF123456 entry of Sample, which shows the PNG round trip kept the
    // colour exactly.
    EXPECT_EQ(loaded->GetLastStatus(), Ok);
    EXPECT_EQ(Pixel(*loaded, 1, 1), 0xFF123456);
    // A missing file, resource name or resource number each raises its own exception type.
    EXPECT_THROW(LoadGPBitmapFromFile(dir + "/missing.png"), EFOpenError);
    EXPECT_THROW(LoadGPBitmapFromResource("no-such-picture", TResType::RT_RCDATA), EResNotFound);
    EXPECT_THROW(LoadGPBitmapFromResourceID(4711, TResType::RT_BITMAP), EResNotFound);

    // Saving in the picture's own format keeps it a PNG.
    TMemoryStream stream;
    EXPECT_EQ(SaveGPImageToStream(*loaded, stream), Ok);
    EXPECT_TRUE(stream.Bytes().startsWith("\x89PNG"));
}

TEST(PictureFiles, MetafileIsReadFromTheStartOfTheStream)
{
    // A placeable WMF of 1440 × 720 units at 1440 per inch, without records.
    auto stream = std::make_unique<TMemoryStream>();
    // Only the bounding box 0, 0, 1440, 720 and the 1440 units per inch are meaningful here, which
    // gives a picture of one by half an inch.
    stream->WriteNumber<uint32_t>(0x9AC6CDD7);
    stream->WriteNumber<uint16_t>(0);
    for (int16_t v : {0, 0, 1440, 720})
        stream->WriteNumber<int16_t>(v);
    stream->WriteNumber<uint16_t>(1440);
    stream->WriteNumber<uint32_t>(0);
    stream->WriteNumber<uint16_t>(0);
    for (uint16_t v : {1, 9, 0x0300})
        stream->WriteNumber<uint16_t>(v);
    stream->WriteNumber<uint32_t>(12);
    stream->WriteNumber<uint16_t>(0);
    stream->WriteNumber<uint32_t>(3);
    stream->WriteNumber<uint16_t>(0);
    stream->WriteNumber<uint32_t>(3);  // end of file record
    stream->WriteNumber<uint16_t>(0);
    // Left at its end, as a writer leaves it.
    const auto metafile = GPMetafileFromStream(std::move(stream));
    EXPECT_EQ(metafile->GetType(), ImageTypeMetafile);
    EXPECT_GT(metafile->GetWidth(), 0u);
}

TEST(PictureFiles, PixelFormatsOfTheClassLibrary)
{
    // All three 16-bit formats map to pf16bit. Premultiplied 32-bit and 48-bit have no class
    // library counterpart and become pfCustom.
    const std::pair<PixelFormat, TPixelFormat> cases[] = {
        {PixelFormat1bppIndexed, pf1bit},   {PixelFormat4bppIndexed, pf4bit}, {PixelFormat8bppIndexed, pf8bit},
        {PixelFormat16bppGrayScale, pf16bit}, {PixelFormat16bppRGB555, pf16bit}, {PixelFormat16bppRGB565, pf16bit},
        {PixelFormat24bppRGB, pf24bit},     {PixelFormat32bppARGB, pf32bit},  {PixelFormat32bppPARGB, pfCustom},
        {PixelFormat48bppRGB, pfCustom},
    };
    for (const auto& [gp, vcl] : cases)
        EXPECT_EQ(GPPixelFormatToPixelFormat(gp), vcl) << std::hex << gp;
}

TEST(PixelOperations, ColourRangeKeyIncludesBothEndsPerChannel)
{
    TGPBitmap bitmap(4, 1, PixelFormat32bppARGB);
    // With the range 0xF0F0F0 to 0xFFFFFF, the first two pixels are its two ends. 0xEFEFEF is
    // below it in every channel, and 0xF0EFF0 only in green, which is enough to keep it opaque.
    const ARGB colors[4] = {0xFFF0F0F0, 0xFFFFFFFF, 0xFFEFEFEF, 0xFFF0EFF0};
    for (int x = 0; x < 4; ++x)
        bitmap.SetPixel(x, 0, colors[x]);
    EXPECT_TRUE(MakeColorRangeTransparent(bitmap, 0xFFF0F0F0, 0xFFFFFFFF));
    EXPECT_EQ(Pixel(bitmap, 0, 0) >> 24, 0u);
    EXPECT_EQ(Pixel(bitmap, 1, 0) >> 24, 0u);
    EXPECT_EQ(Pixel(bitmap, 2, 0), 0xFFEFEFEF);
    EXPECT_EQ(Pixel(bitmap, 3, 0), 0xFFF0EFF0);
}

TEST(PixelOperations, AlphaMaskWholeAndInTiles)
{
    // Small enough for one lock, and large enough (over 10 MB) for tiles
    // whose last row and column are cut short.
    for (const auto& [w, h] : {std::pair{5, 3}, std::pair{1999, 1401}}) {
        TGPBitmap mask(w, h, PixelFormat32bppARGB);
        TGPBitmap bitmap(w, h, PixelFormat32bppARGB);
        QImage& m = mask.NativeImage();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                reinterpret_cast<uint32_t*>(m.scanLine(y))[x] = 0xFF000000 | uint32_t((x + y) % 256) << 16;
        bitmap.NativeImage().fill(0xC0123456u);
        ApplyAlphaMask(mask, bitmap);
        for (const auto& [x, y] : {std::pair{0, 0}, std::pair{1, 2}, std::pair{w - 1, h - 1}, std::pair{w / 2, h - 1},
                                   std::pair{w - 1, 0}}) {
            const uint32_t red = uint32_t((x + y) % 256);
            // The new alpha is the smaller of the mask's red value and the existing 0xC0, while
            // the colour stays the same. For example, at (1998,1400) the red is 3398 % 256 = 70,
            // so the alpha becomes 70.
            EXPECT_EQ(Pixel(bitmap, x, y), (std::min(red, 0xC0u) << 24) | 0x123456) << w << ":" << x << "," << y;
        }
    }
}

TEST(PixelOperations, CopyColorsOnlyWhereDestinationShows)
{
    TGPBitmap source(2, 1, PixelFormat32bppARGB);
    TGPBitmap dest(2, 1, PixelFormat32bppARGB);
    source.SetPixel(0, 0, 0xFF112233);
    source.SetPixel(1, 0, 0xFF445566);
    dest.SetPixel(0, 0, 0x00ABCDEF);
    dest.SetPixel(1, 0, 0x40ABCDEF);
    // A destination pixel with alpha 0 stays invisible. The pixel with alpha 0x40 takes the source
    // colour 445566 but keeps its own alpha.
    CopyColorsToOpaque(source, dest);
    EXPECT_EQ(Pixel(dest, 0, 0) >> 24, 0u);
    EXPECT_EQ(Pixel(dest, 1, 0), 0x40445566u);
}

TEST(PixelOperations, ResizedImageKeepsAspectOnTransparentWhite)
{
    TGPBitmap red(200, 100, PixelFormat32bppARGB);
    red.NativeImage().fill(0xFFFF0000u);
    // Fitting 200 × 100 into 100 × 100 keeps the 2:1 shape, giving 100 × 50 centred with rows 25
    // to 74 red. Rows 10 and 90 lie in the transparent white margin above and below.
    const auto resized = ResizedImage(red, 100, 100);
    ASSERT_EQ(resized->GetWidth(), 100u);
    ASSERT_EQ(resized->GetHeight(), 100u);
    EXPECT_EQ(resized->GetPixelFormat(), PixelFormat32bppARGB);
    EXPECT_EQ(Pixel(*resized, 50, 10), 0x00FFFFFFu);
    EXPECT_EQ(Pixel(*resized, 50, 50), 0xFFFF0000u);
    EXPECT_EQ(Pixel(*resized, 50, 90), 0x00FFFFFFu);
}

TEST(MyPicture, AssignCopyClearAndDataProperty)
{
    auto source = Sample();
    TMyPicture picture;
    EXPECT_TRUE(picture.Empty());
    EXPECT_FALSE(picture.DataStored());
    picture.SetImage(source.get());
    // The source is changed after SetImage, yet the picture still shows red at (0,0), so SetImage
    // keeps its own copy.
    source->SetPixel(0, 0, 0xFF000000);
    EXPECT_EQ(picture.Width(), 3);
    EXPECT_EQ(picture.Height(), 2);
    EXPECT_EQ(Pixel(*picture.Image(), 0, 0), 0xFFFF0000u);

    TGPBitmap* held = picture.Image();
    // Assigning the picture to itself, or setting its own image again, must leave the same bitmap
    // object in place.
    picture.Assign(&picture);
    EXPECT_EQ(picture.Image(), held);
    picture.SetImage(held);
    EXPECT_EQ(picture.Image(), held);

    TMemoryStream data;
    picture.WriteData(data);
    // An image with no file format of its own is stored as BMP data.
    EXPECT_TRUE(data.Bytes().startsWith("BM"));
    data.SetPosition(0);
    TMyPicture other;
    other.ReadData(data);
    EXPECT_EQ(other.Width(), 3);
    EXPECT_EQ(Pixel(*other.Image(), 1, 1), 0xFF123456u);
    EXPECT_EQ(Pixel(*other.CloneImage(), 2, 0), 0xFF0000FFu);

    // Assigning null empties the picture: its width becomes 0 and CloneImage returns null.
    picture.Assign(nullptr);
    EXPECT_TRUE(picture.Empty());
    EXPECT_EQ(picture.Width(), 0);
    EXPECT_FALSE(picture.CloneImage());
}

TEST(MyPicture, MetafilesBeyondThePictureBoundBecomeAtMostAnA3SheetAt300Dpi)
{
    // A placeable WMF of 50.7 x 48.6 cm at 1283 units an inch, read as a
    // bitmap, and an EMF framing 9.9 m x 2.5 cm, read as a picture value.
    const struct {
        const char* name;
        qsizetype size;
    } reproducers[] = {{"wmf-box-beyond-the-bound.wmf", 66}, {"emf-frame-beyond-the-bound.emf", 190}};
    for (const auto& r : reproducers) {
        for (const QByteArray& bytes : zk::testing::ReproducerContents(r.name)) {
            SCOPED_TRACE(r.name);
            // The size check makes sure each file read is the expected one before its header is
            // parsed.
            ASSERT_EQ(bytes.size(), r.size);
            MetafileHeader header;
            ASSERT_TRUE(ParseMetafileHeader(bytes, header));
            TMemoryStream stream;
            stream.WriteBytes(bytes);
            stream.SetPosition(0);
            std::unique_ptr<TGPBitmap> bitmap;
            // The WMF goes through the bitmap loader and the EMF through TMyPicture::ReadData, so
            // both paths are bounded.
            if (header.IsWmf()) {
                bitmap = GPBitmapFromStream(stream);
            } else {
                TMyPicture picture;
                picture.ReadData(stream);
                bitmap = picture.CloneImage();
            }
            ASSERT_TRUE(bitmap);
            ASSERT_EQ(bitmap->GetLastStatus(), Ok);
            const double w = bitmap->GetWidth(), h = bitmap->GetHeight();
            // However large the frame, the rendered pixel count may not pass the limit.
            EXPECT_LE(w * h, double(MaxMetafilePixels));
            // Its size on paper is the frame's, so its aspect is too.
            const double frameW = header.Width / header.DpiX, frameH = header.Height / header.DpiY;
            // Pixels divided by dpi must give the frame's size in inches, within the width of one
            // pixel (frame / pixels).
            EXPECT_NEAR(w / bitmap->GetHorizontalResolution(), frameW, frameW / w);
            EXPECT_NEAR(h / bitmap->GetVerticalResolution(), frameH, frameH / h);
            EXPECT_LE(bitmap->GetHorizontalResolution(), MaxMetafileDpi);
        }
    }
}

// An EMF of a header and an end record whose frame is 10 m square at 100 dpi:
// 39,370 pixels a side.
QByteArray HugeFrameEmf()
{
    TMemoryStream s;
    for (const uint32_t v : {1u, 88u, 0u, 0u, 199u, 99u, 0u, 0u, 1000000u, 1000000u, 0x464D4520u, 0x10000u,
                             108u, 2u, 1u, 0u, 0u, 0u, 1000u, 1000u, 254u, 254u})
        s.WriteNumber<uint32_t>(v);
    for (const uint32_t v : {14u, 20u, 0u, 16u, 20u})
        s.WriteNumber<uint32_t>(v);
    return s.Bytes();
}

TEST(TiffPicture, MetafileFrameBeyondThePictureLimitBecomesABitmapWithinIt)
{
    TMemoryStream stream;
    stream.WriteBytes(HugeFrameEmf());
    stream.SetPosition(0);
    TTiffImage tiff;
    ASSERT_NO_THROW(tiff.LoadFromStream(stream));
    // The frame is square, so the bitmap stays square. Its pixel count must be at most the limit
    // but above 99 % of it, so it is scaled down to the bound, not far below it.
    EXPECT_EQ(tiff.Width(), tiff.Height());
    EXPECT_LE(int64_t(tiff.Width()) * tiff.Height(), MaxMetafilePixels);
    EXPECT_GT(int64_t(tiff.Width()) * tiff.Height(), MaxMetafilePixels * 99 / 100);
}

TEST(TiffPicture, SavedTiffLoadsToTheSameSizeAndIsRegisteredForTif)
{
    TTiffImage tiff;
    tiff.SetPixelFormat(pf32bit);
    tiff.SetSize(7, 5);
    tiff.Handle().fill(0xFF336699u);
    TMemoryStream stream;
    tiff.SaveToStream(stream);
    // The little-endian TIFF signature shows the saved stream is a TIFF file.
    EXPECT_TRUE(stream.Bytes().startsWith(QByteArray("II*\0", 4)));

    stream.SetPosition(0);
    TTiffImage back;
    back.LoadFromStream(stream);
    EXPECT_EQ(back.Width(), 7);
    EXPECT_EQ(back.Height(), 5);
    EXPECT_EQ(back.Handle().pixel(3, 2), 0xFF336699u);

    EXPECT_EQ(TPicture::FileFormatDescription("tif"), "Tag Image File Format");
    const QString name = zk::testing::MakeTestDir("pictures") + "/p.TIF";
    stream.SaveToFile(name);
    // The file has an upper-case TIF extension and must still load as a TTiffImage through the
    // registration.
    const auto graphic = TPicture::LoadFromFile(name);
    ASSERT_TRUE(dynamic_cast<TTiffImage*>(graphic.get()));
    EXPECT_EQ(static_cast<TTiffImage*>(graphic.get())->Width(), 7);
}
