/*
 * Tests metafile support: ParseMetafileHeader on hand-built EMF, EMF+ and WMF bytes,
 * MetafilePictureSize's reduction of sharp or large frames, and TGPMetafile, TGPImage and
 * TGPBitmap loading those bytes from a file or stream. The anonymous-namespace helpers assemble
 * each record field by field in a TMemoryStream and return the bytes, and the tests concatenate
 * them into whole files. Header cases check the type, resolution and bounds derived from the frame
 * and reference device. Other cases check that truncated, inconsistent or out-of-range headers are
 * refused with the type left MetafileTypeInvalid.
 */
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_metafile.h"
#include "platform/vcl/picture_limit.h"
#include "platform/vcl/streams.h"
#include "testing/test_env.h"

#include <gtest/gtest.h>

namespace {

// An EMF header record: frame in hundredths of a millimetre, reference
// device in pixels and millimetres; a header of 108 bytes adds the
// reference size in micrometres.
QByteArray EmfHeader(int32_t frameRight, int32_t frameBottom, uint32_t headerSize, int32_t micrometres,
                     uint32_t fileSize)
{
    // Writes 88 bytes through the millimetre size, plus 20 more when headerSize is at least 108;
    // headerSize itself is stored as given, so a case can make it disagree with the bytes that
    // follow.
    TMemoryStream s;
    s.WriteNumber<uint32_t>(1);           // EMR_HEADER
    s.WriteNumber<uint32_t>(headerSize);
    for (int32_t v : {0, 0, 199, 99})     // bounds in device pixels
        s.WriteNumber<int32_t>(v);
    for (int32_t v : {0, 0, frameRight, frameBottom})
        s.WriteNumber<int32_t>(v);
    s.WriteNumber<uint32_t>(0x464D4520);  // " EMF"
    s.WriteNumber<uint32_t>(0x10000);     // version
    // Stored as given: callers pass the real total (header, 20-byte EOF, plus 44 for an EMF+
    // comment) unless a case wants a mismatch.
    s.WriteNumber<uint32_t>(fileSize);
    s.WriteNumber<uint32_t>(3);           // records
    s.WriteNumber<uint16_t>(1);           // handles
    s.WriteNumber<uint16_t>(0);
    s.WriteNumber<uint32_t>(0);           // description
    s.WriteNumber<uint32_t>(0);
    s.WriteNumber<uint32_t>(0);           // palette entries
    s.WriteNumber<int32_t>(1000);         // device 1000 x 1000 pixels
    s.WriteNumber<int32_t>(1000);
    s.WriteNumber<int32_t>(254);          // in 254 x 254 mm: 100 dpi
    s.WriteNumber<int32_t>(254);
    // The three zero fields fill the pixel-format and OpenGL slots that precede the micrometre
    // size in the longer header.
    if (headerSize >= 108) {
        s.WriteNumber<uint32_t>(0);
        s.WriteNumber<uint32_t>(0);
        s.WriteNumber<uint32_t>(0);
        s.WriteNumber<int32_t>(micrometres);
        s.WriteNumber<int32_t>(micrometres);
    }
    return s.Bytes();
}

QByteArray EmfEof()
{
    TMemoryStream s;
    // Type, size 20, no palette entries, palette offset 16 and trailing size 20: 20 bytes, the
    // amount every fileSize here adds for it.
    for (uint32_t v : {14u, 20u, 0u, 16u, 20u})  // EMR_EOF
        s.WriteNumber<uint32_t>(v);
    return s.Bytes();
}

// The comment record that carries the EMF+ header.
QByteArray EmfPlusHeaderComment(bool dual, uint32_t dpi)
{
    TMemoryStream s;
    s.WriteNumber<uint32_t>(70);          // EMR_GDICOMMENT
    // 44 = 12 bytes of type, size and data size plus 32 bytes of comment data starting with the
    // EMF+ identifier.
    s.WriteNumber<uint32_t>(44);
    s.WriteNumber<uint32_t>(32);          // data size
    s.WriteNumber<uint32_t>(0x2B464D45);  // "EMF+"
    s.WriteNumber<uint16_t>(0x4001);      // EMF+ header record
    // Bit 0 marks a dual file: set gives MetafileTypeEmfPlusDual, clear gives
    // MetafileTypeEmfPlusOnly.
    s.WriteNumber<uint16_t>(dual ? 1 : 0);
    // 28 = 12 bytes of type, flags and sizes plus 16 bytes of data.
    s.WriteNumber<uint32_t>(28);
    s.WriteNumber<uint32_t>(16);
    s.WriteNumber<uint32_t>(0xDBC01002);  // version
    s.WriteNumber<uint32_t>(1);           // EMF+ flags: video display
    // The EMF+ logical resolution, which the parse uses in place of the reference device's.
    s.WriteNumber<uint32_t>(dpi);
    s.WriteNumber<uint32_t>(dpi);
    return s.Bytes();
}

QByteArray Emf(bool withMicrometres, int32_t micrometres = 254000)
{
    // With the defaults, 254000 µm over 1000 pixels is 100 dpi like the millimetre fields, so the
    // 50.8 × 25.4 mm frame is 200 × 100 pixels.
    const uint32_t headerSize = withMicrometres ? 108 : 88;
    return EmfHeader(5080, 2540, headerSize, micrometres, headerSize + 20) + EmfEof();
}

QByteArray WmfRecords(std::initializer_list<std::tuple<uint16_t, int16_t, int16_t>> records, bool placeable,
                      uint16_t unitsPerInch = 1440)
{
    TMemoryStream body;
    // Each record is 5 words: a 32-bit size, the function and two 16-bit parameters, y before x.
    for (auto [function, y, x] : records) {
        body.WriteNumber<uint32_t>(5);
        body.WriteNumber<uint16_t>(function);
        body.WriteNumber<int16_t>(y);
        body.WriteNumber<int16_t>(x);
    }
    body.WriteNumber<uint32_t>(3);  // META_EOF
    body.WriteNumber<uint16_t>(0);

    TMemoryStream s;
    // The 22-byte placeable header: key, handle, bounding box, units per inch, reserved and
    // checksum.
    if (placeable) {
        s.WriteNumber<uint32_t>(0x9AC6CDD7);
        s.WriteNumber<uint16_t>(0);
        for (int16_t v : {100, 50, 1540, 770})  // left, top, right, bottom
            s.WriteNumber<int16_t>(v);
        // At 1440 units an inch the box 100..1540 by 50..770 gives bounds 1440 × 720 at 1440 dpi.
        s.WriteNumber<uint16_t>(unitsPerInch);
        s.WriteNumber<uint32_t>(0);
        s.WriteNumber<uint16_t>(0);             // checksum
    }
    s.WriteNumber<uint16_t>(1);                 // memory metafile
    s.WriteNumber<uint16_t>(9);                 // header words
    s.WriteNumber<uint16_t>(0x0300);
    // Size in 16-bit words, the 9-word header plus the records; every record has an even byte
    // count, so the halving loses nothing.
    s.WriteNumber<uint32_t>(uint32_t(9 + body.Size() / 2));
    s.WriteNumber<uint16_t>(0);
    // Largest record in words, the 5 of the two-parameter records.
    s.WriteNumber<uint32_t>(5);
    s.WriteNumber<uint16_t>(0);
    s.WriteBytes(body.Bytes());
    return s.Bytes();
}

MetafileHeader Parse(const QByteArray& bytes)
{
    MetafileHeader h;
    // EXPECT rather than ASSERT, so a refusal fails the test yet the caller still gets the header
    // to inspect.
    EXPECT_TRUE(ParseMetafileHeader(bytes, h));
    return h;
}

}  // namespace

TEST(MetafileHeaderTest, EmfBoundsComeFromTheFrameAtTheReferenceResolution)
{
    const MetafileHeader plain = Parse(Emf(false));
    EXPECT_EQ(plain.Type, MetafileTypeEmf);
    EXPECT_FLOAT_EQ(plain.DpiX, 100);
    EXPECT_EQ(plain.Width, 200) << "50.8 mm at 100 dpi";
    EXPECT_EQ(plain.Height, 100);
    // Size is the fileSize field, 88 + 20, not the header size.
    EXPECT_EQ(plain.Size, 108u);
    EXPECT_EQ(plain.Version, 0x10000u);

    // 127000 µm for 1000 pixels is 5 inches, 200 dpi, so the 50.8 mm frame becomes 400 pixels.
    const MetafileHeader exact = Parse(Emf(true, 127000));
    EXPECT_FLOAT_EQ(exact.DpiX, 200) << "micrometres take precedence";
    EXPECT_EQ(exact.Width, 400);

    // An 88-byte header whose fileSize counts the 44-byte EMF+ comment and 20-byte EOF appended
    // below.
    const QByteArray headerOnly = EmfHeader(5080, 2540, 88, 0, 88 + 44 + 20);
    const MetafileHeader dual = Parse(headerOnly + EmfPlusHeaderComment(true, 96) + EmfEof());
    EXPECT_EQ(dual.Type, MetafileTypeEmfPlusDual);
    EXPECT_TRUE(dual.IsEmfPlus());
    EXPECT_FLOAT_EQ(dual.DpiX, 96);
    // 2 inches at the EMF+ 96 dpi.
    EXPECT_EQ(dual.Width, 192);
    EXPECT_EQ(Parse(headerOnly + EmfPlusHeaderComment(false, 96) + EmfEof()).Type, MetafileTypeEmfPlusOnly);
}

TEST(MetafileHeaderTest, WmfBoundsComeFromThePlaceableHeaderOrTheWindow)
{
    const MetafileHeader placeable = Parse(WmfRecords({}, true));
    EXPECT_EQ(placeable.Type, MetafileTypeWmfPlaceable);
    EXPECT_FLOAT_EQ(placeable.DpiX, 1440);
    EXPECT_EQ(placeable.GetBounds().X, 100);
    EXPECT_EQ(placeable.GetBounds().Y, 50);
    EXPECT_EQ(placeable.GetBounds().Width, 1440);
    EXPECT_EQ(placeable.GetBounds().Height, 720);

    // 0x020B and 0x020C set window origin (-10, -20) and extent 400 × 300; without a placeable
    // header these give the bounds.
    const MetafileHeader plain = Parse(WmfRecords({{0x020B, -20, -10}, {0x020C, 300, 400}}, false));
    EXPECT_EQ(plain.Type, MetafileTypeWmf);
    EXPECT_EQ(plain.X, -10);
    EXPECT_EQ(plain.Y, -20);
    EXPECT_EQ(plain.Width, 400);
    EXPECT_EQ(plain.Height, 300);
}

TEST(MetafileHeaderTest, DamagedOrTruncatedHeadersAreRefused)
{
    MetafileHeader h;
    const QByteArray emf = Emf(true);
    // The WMF cut at 30 bytes keeps the 22-byte placeable header but only 8 of the 18
    // standard-header bytes.
    const QByteArray cases[] = {
        emf.left(80),                                   // shorter than a header
        emf.left(100),                                  // shorter than its own header size
        EmfHeader(5080, 2540, 88, 0, 5000) + EmfEof(),  // claims more bytes than present
        EmfHeader(5080, 2540, 20, 0, 108) + EmfEof(),   // header size below the minimum
        WmfRecords({}, false),                          // plain WMF without a window extent
        WmfRecords({}, true).left(30),
        QByteArray(),
    };
    for (const QByteArray& bytes : cases) {
        // The byte count in the message tells which case failed.
        EXPECT_FALSE(ParseMetafileHeader(bytes, h)) << bytes.size();
        EXPECT_EQ(h.Type, MetafileTypeInvalid);
    }
}

TEST(MetafileHeaderTest, ResolutionsNoDeviceHasAreRefused)
{
    // EMF: 1000 device pixels over the micrometres given; EMF+ overrides
    // with its own logical resolution.
    const QByteArray headerOnly = EmfHeader(5080, 2540, 88, 0, 88 + 44 + 20);
    QByteArray noWords = WmfRecords({}, true);
    // Offset 28 is the size in words, after the 22-byte placeable header and the type, header-size
    // and version words; zero is below the 9 header words.
    noWords.replace(28, 4, QByteArray(4, '\0'));  // a size that leaves out the header itself
    // dpi = 1000 × 25400 / micrometres: 1058333 gives just over 24, 10000 exactly 2540, 1104348
    // just under 23, 9996 about 2541.02 and 511 about 49706; placeable WMF accepts 20 and 2540
    // units an inch but not 3000.
    const struct {
        const char* what;
        QByteArray bytes;
        bool accepted;
    } cases[] = {
        {"EMF at 24 dpi", Emf(true, 1058333), true},
        {"EMF at 2540 dpi", Emf(true, 10000), true},
        {"EMF at 23 dpi", Emf(true, 1104348), false},
        {"EMF at 2541 dpi", Emf(true, 9996), false},
        {"EMF at 49706 dpi", EmfHeader(5080, 2540, 108, 511, 128) + EmfEof(), false},
        {"EMF+ at 10000 dpi", headerOnly + EmfPlusHeaderComment(true, 10000) + EmfEof(), false},
        {"placeable WMF of 2540 units an inch", WmfRecords({}, true, 2540), true},
        {"placeable WMF of 20 units an inch", WmfRecords({}, true, 20), true},
        {"placeable WMF of 3000 units an inch", WmfRecords({}, true, 3000), false},
        {"placeable WMF shorter than its header", noWords, false},
    };
    for (const auto& c : cases) {
        MetafileHeader h;
        EXPECT_EQ(ParseMetafileHeader(c.bytes, h), c.accepted) << c.what;
    }
}

TEST(MetafileHeaderTest, PicturesArePlayedAtMostAtPrintSharpnessAndWithinTheBound)
{
    // Only size and resolution are set, so MetafilePictureSize sees nothing else.
    auto picture = [](int32_t width, int32_t height, float dpi) {
        MetafileHeader h;
        h.Width = width;
        h.Height = height;
        h.DpiX = h.DpiY = dpi;
        return MetafilePictureSize(h);
    };
    // Frames the bound leaves alone: at most 300 dpi, never enlarged.
    const struct {
        // A4 at 1200 dpi: 9921 × 300 / 1200 = 2480.25 gives 2480 and 14032 / 4 = 3508; at 2540 dpi
        // 29700 × 300 / 2540 ≈ 3507.9 rounds to 3508; the hairline's 2 × 300 / 2540 ≈ 0.24 is kept
        // at 1 pixel.
        const char* what;
        QSize frame;
        float dpi;
        QSize played;
    } exact[] = {
        {"A3 at 300 dpi, the bound itself", {3508, 4961}, 300, {3508, 4961}},
        {"A4 at 1200 dpi", {9921, 14032}, 1200, {2480, 3508}},
        {"A4 at 2540 dpi", {21000, 29700}, 2540, {2480, 3508}},
        {"a screen picture at 96 dpi", {800, 600}, 96, {800, 600}},
        {"a hairline at 2540 dpi keeps a pixel", {2, 1000}, 2540, {1, 118}},
    };
    for (const auto& c : exact)
        EXPECT_EQ(picture(c.frame.width(), c.frame.height(), c.dpi), c.played) << c.what;

    // Larger frames are scaled down to the bound, keeping their aspect.
    for (const QSize frame : {QSize(3508, 4962), QSize(14044 * 7, 9934 * 7), QSize(1000000, 1000)}) {
        // 254 dpi is under 300, so only the pixel bound can shrink these frames.
        const QSize scaled = picture(frame.width(), frame.height(), 254);
        EXPECT_LE(int64_t(scaled.width()) * scaled.height(), MaxMetafilePixels) << frame.width();
        // The 99 % floor shows the frame is shrunk to nearly fill the bound, not far below it.
        EXPECT_GT(int64_t(scaled.width()) * scaled.height(), MaxMetafilePixels * 99 / 100) << frame.width();
        // Rounding each side by up to one pixel moves width/height by about aspect/height per
        // side, hence twice that.
        EXPECT_NEAR(double(scaled.width()) / scaled.height(), double(frame.width()) / frame.height(),
                    2.0 * frame.width() / frame.height() / scaled.height())
            << frame.width();
    }
    // Scaled to the bound, a frame one pixel high would lose its height.
    EXPECT_FALSE(picture(INT32_MAX, 1, 96).isValid());
}

TEST(MetafileTest, MetafilesKeepTheirBytesAndReportBounds)
{
    // The EMF goes to disk so TGPMetafile loads it by path.
    const QString dir = zk::testing::MakeTestDir("metafiles");
    const QByteArray emf = Emf(true);
    TMemoryStream file;
    file.WriteBytes(emf);
    file.SaveToFile(dir + "/a.emf");

    TGPMetafile meta(dir + "/a.emf");
    ASSERT_EQ(meta.GetLastStatus(), Ok);
    EXPECT_EQ(meta.GetType(), ImageTypeMetafile);
    EXPECT_EQ(meta.GetRawFormat(), ImageFormatEMF);
    // The loaded metafile hands back exactly the bytes written.
    EXPECT_EQ(meta.Bytes(), emf);
    EXPECT_EQ(meta.GetWidth(), 200u);
    EXPECT_EQ(meta.GetHeight(), 100u);
    EXPECT_FLOAT_EQ(meta.GetHorizontalResolution(), 100);
    TGPRectF bounds;
    Unit unit = UnitWorld;
    // Bounds come back in pixels, 200 wide as parsed from the frame at 100 dpi.
    ASSERT_EQ(meta.GetBounds(bounds, unit), Ok);
    EXPECT_EQ(bounds.Width, 200.0f);
    EXPECT_EQ(unit, UnitPixel);
    MetafileHeader header;
    ASSERT_EQ(meta.GetMetafileHeader(header), Ok);
    EXPECT_EQ(header.Type, MetafileTypeEmf);

    // The clone must stay a metafile with the same bytes, which the static cast reads back.
    auto clone = meta.Clone();
    EXPECT_EQ(clone->GetType(), ImageTypeMetafile);
    EXPECT_EQ(static_cast<TGPMetafile&>(*clone).Bytes(), emf);

    // A general image on the same bytes is a metafile too; it cannot be
    // turned, but a bitmap of it holds its pixels at its own size.
    file.SetPosition(0);
    TGPImage image(file);
    EXPECT_EQ(image.GetType(), ImageTypeMetafile);
    EXPECT_EQ(image.RotateFlip(Rotate90FlipNone), NotImplemented);
    // Rewound again so the bitmap starts at the header however far the image read.
    file.SetPosition(0);
    TGPBitmap bitmap(file);
    EXPECT_EQ(bitmap.GetLastStatus(), Ok);
    EXPECT_EQ(bitmap.GetType(), ImageTypeBitmap);
    // The bitmap takes the metafile's 200-pixel width at its 100 dpi.
    EXPECT_EQ(bitmap.GetWidth(), 200u);
}

TEST(MetafileTest, RasterPicturesAreNoMetafiles)
{
    // A 2 × 2 bitmap saved as PNG gives a valid raster stream that is no metafile.
    TGPBitmap bmp(2, 2);
    TMemoryStream stream;
    TGUID png;
    FindEncoderClsid("image/png", png);
    bmp.Save(stream, png);
    // Rewinds after saving so the metafile reads from the first byte.
    stream.SetPosition(0);
    TGPMetafile meta(stream);
    EXPECT_EQ(meta.GetLastStatus(), UnknownImageFormat);
    EXPECT_EQ(meta.GetType(), ImageTypeUnknown);
    MetafileHeader header;
    // With no parsed header, GetMetafileHeader reports InvalidParameter.
    EXPECT_EQ(meta.GetMetafileHeader(header), InvalidParameter);
}
