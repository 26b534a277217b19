/*
 * Checks reading and writing of JPEG data against pictures encoded on the spot with libjpeg.
 * UniformJpeg builds an 8 x 8 picture of one repeated sample in a chosen colour space and density,
 * and the tests pass it to ReadJpeg with a byte limit, checking the status, the TJpegInfo it fills
 * and the decoded pixels. The writer tests compare WriteJpeg's bytes in memory with
 * WriteJpegFile's bytes on disk.
 */
#include "platform/gdiplus/gp_jpeg.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace {

// A uniform JPEG in the given colour space, written with libjpeg's defaults.
QByteArray UniformJpeg(J_COLOR_SPACE space, std::vector<unsigned char> sample, int densityUnit, int density)
{
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = 8;
    cinfo.image_height = 8;
    // One component per sample byte: 1 for grey, 3 for RGB, 4 for CMYK, so the sample vector's
    // size chooses the layout.
    cinfo.input_components = int(sample.size());
    cinfo.in_color_space = space;
    // The defaults depend on in_color_space, so they must follow it. They also reset the density
    // fields, which is why the density is set only after this call.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 100, TRUE);
    // In JFIF, unit 0 gives only an aspect ratio, 1 means dots per inch and 2 means dots per
    // centimetre.
    cinfo.density_unit = UINT8(densityUnit);
    cinfo.X_density = cinfo.Y_density = UINT16(density);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<unsigned char> row;
    // One row of 8 pixels, each a copy of the sample; every scanline reuses it, so the picture is
    // uniform.
    for (int x = 0; x < 8; ++x)
        row.insert(row.end(), sample.begin(), sample.end());
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // The bytes are copied out before the buffer that libjpeg allocated for the memory destination
    // is freed.
    QByteArray bytes(reinterpret_cast<const char*>(buffer), qsizetype(size));
    std::free(buffer);
    return bytes;
}

}  // namespace

TEST(JpegTest, GreyAndCmykPicturesAreReadAsRgb)
{
    QImage image;
    TJpegInfo info;
    ASSERT_EQ(ReadJpeg(UniformJpeg(JCS_GRAYSCALE, {200}, 2, 100), 1 << 20, image, info), Ok);
    EXPECT_TRUE(info.Grayscale);
    // 100 dots per centimetre times 2.54 is 254 dots per inch.
    EXPECT_FLOAT_EQ(info.DpiX, 254) << "100 dots per centimetre";
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    EXPECT_NEAR(qRed(image.pixel(3, 3)), 200, 1);
    EXPECT_EQ(qRed(image.pixel(3, 3)), qBlue(image.pixel(3, 3)));

    // CMYK as Adobe stores it, inverted: full magenta and yellow ink is red.
    ASSERT_EQ(ReadJpeg(UniformJpeg(JCS_CMYK, {255, 0, 0, 255}, 1, 300), 1 << 20, image, info), Ok);
    EXPECT_FALSE(info.Grayscale);
    // libjpeg writes a JFIF header only for grey and YCbCr pictures, so the 300 dpi given here is
    // not stored and the reader falls back to 96.
    EXPECT_FLOAT_EQ(info.DpiX, 96) << "CMYK files carry no JFIF header";
    EXPECT_NEAR(qRed(image.pixel(1, 1)), 255, 2);
    EXPECT_NEAR(qGreen(image.pixel(1, 1)), 0, 2);
    EXPECT_NEAR(qBlue(image.pixel(1, 1)), 0, 2);
}

TEST(JpegTest, ColourPicturesAreReadOpaqueWithTheirColours)
{
    QImage image;
    TJpegInfo info;
    ASSERT_EQ(ReadJpeg(UniformJpeg(JCS_RGB, {200, 100, 30}, 0, 1), 1 << 20, image, info), Ok);
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    const QRgb pixel = image.pixel(5, 6);
    EXPECT_EQ(qAlpha(pixel), 255);
    EXPECT_NEAR(qRed(pixel), 200, 2);
    EXPECT_NEAR(qGreen(pixel), 100, 2);
    EXPECT_NEAR(qBlue(pixel), 30, 2);
}

TEST(JpegTest, DamagedOrOversizedDataIsRefused)
{
    const QByteArray good = UniformJpeg(JCS_RGB, {10, 20, 30}, 0, 1);
    QImage image;
    TJpegInfo info;
    ASSERT_EQ(ReadJpeg(good, 1 << 20, image, info), Ok);
    EXPECT_FLOAT_EQ(info.DpiX, 96) << "an aspect ratio alone gives no resolution";
    // An RGB32 picture of 8 x 8 pixels needs 256 bytes; a limit one byte short is refused, and the
    // image is left null.
    EXPECT_EQ(ReadJpeg(good, 8 * 8 * 4 - 1, image, info), OutOfMemory);
    EXPECT_TRUE(image.isNull());
    // A third of the file ends inside the compressed data.
    EXPECT_EQ(ReadJpeg(good.left(good.size() / 3), 1 << 20, image, info), UnknownImageFormat);
    // A start-of-image marker and an APP0 marker followed by junk.
    EXPECT_EQ(ReadJpeg(QByteArray("\xFF\xD8\xFF\xE0 rubbish"), 1 << 20, image, info), UnknownImageFormat);
    EXPECT_EQ(ReadJpeg(QByteArray(), 1 << 20, image, info), UnknownImageFormat);

    QByteArray out;
    EXPECT_FALSE(WriteJpeg(QImage(), 90, 96, 96, out));
}

// Streaming into a file gives the very bytes of the encoding in memory,
// for opaque rows taken as they lie and for premultiplied rows with
// transparency, whose colours are made straight first.
TEST(JpegTest, FileWriterMatchesMemoryWriter)
{
    QImage opaque(37, 23, QImage::Format_RGB32);
    QImage transparent(37, 23, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 37; ++x) {
            opaque.setPixel(x, y, qRgb(x * 7, y * 11, (x + y) * 3));
            transparent.setPixel(x, y, qPremultiply(qRgba(x * 7, y * 11, 200, y < 5 ? 255 : 90 + x)));
        }
    const QString name = QStringLiteral("%1/zk_jpeg_file_test.jpg").arg(QDir::tempPath());
    for (const QImage& image : {opaque, transparent}) {
        for (int quality : {100, 75}) {
            QByteArray memory;
            ASSERT_TRUE(WriteJpeg(image, quality, 600, 300, memory));
            ASSERT_TRUE(WriteJpegFile(image, quality, 600, 300, name));
            QFile file(name);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), memory) << "quality " << quality;
        }
    }
    QImage back;
    TJpegInfo info;
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ASSERT_EQ(ReadJpeg(file.readAll(), 1 << 20, back, info), Ok);
    EXPECT_FLOAT_EQ(info.DpiX, 600);
    EXPECT_FLOAT_EQ(info.DpiY, 300);
    QFile::remove(name);

    EXPECT_FALSE(WriteJpegFile(QImage(), 100, 96, 96, name));
    EXPECT_FALSE(QFile::exists(name));
    EXPECT_FALSE(WriteJpegFile(opaque, 100, 96, 96, QStringLiteral("/nonexistent-folder/x.jpg")));
}
