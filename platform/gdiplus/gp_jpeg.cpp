/*
 * Reads and writes JPEG through libjpeg. ReadJpeg decodes a byte array into an opaque Format_RGB32
 * picture and takes the resolution from the JFIF density. WriteJpeg encodes into memory from a
 * 24-bit copy, while WriteJpegFile streams 32-bit rows straight into a file. Both writers take
 * their settings from SetzeKompression. Every entry point installs the jumping error manager
 * before setjmp and destroys its libjpeg struct on every path it returns by.
 */
#include "platform/gdiplus/gp_jpeg.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace {

// Quality at or above which colour detail is not subsampled.
constexpr int HighQuality = 90;

// libjpeg reports fatal errors through error_exit, which must not return:
// it jumps back to the decoder or encoder that set the jump buffer.
struct TJpegError {
    jpeg_error_mgr Mgr;
    std::jmp_buf Jump;
};

void JpegErrorExit(j_common_ptr cinfo)
{
    // cinfo->err points at the Mgr member, the first one of TJpegError, so the cast reaches the
    // jump buffer set by setjmp.
    std::longjmp(reinterpret_cast<TJpegError*>(cinfo->err)->Jump, 1);
}

// Discards libjpeg's warnings and trace messages, so nothing is printed.
void JpegSilence(j_common_ptr, int) {}

// Unit 1 is dots per inch and unit 2 dots per centimetre, so 118 per cm gives 299.72 dpi; any
// other unit or a density of zero or less gives 96.
float DensityToDpi(int units, int density)
{
    if (density <= 0)
        return 96;
    switch (units) {
    case 1: return float(density);
    case 2: return float(density * 2.54);
    default: return 96;
    }
}

}  // namespace

Status ReadJpeg(const QByteArray& bytes, qint64 maxPixelBytes, QImage& image, TJpegInfo& info)
{
    // Cleared first, so every early failure return leaves image null.
    image = QImage();
    if (bytes.isEmpty())
        return UnknownImageFormat;

    // Everything with a destructor lives before setjmp, so that a jump
    // back skips no destructor.
    std::vector<unsigned char> row;
    jpeg_decompress_struct cinfo{};
    TJpegError err{};
    cinfo.err = jpeg_std_error(&err.Mgr);
    err.Mgr.error_exit = JpegErrorExit;
    err.Mgr.emit_message = JpegSilence;
    // Non-zero only when JpegErrorExit jumps back from a libjpeg call below; the half-decoded
    // picture is dropped.
    if (setjmp(err.Jump)) {
        jpeg_destroy_decompress(&cinfo);
        image = QImage();
        return UnknownImageFormat;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    // A damaged or truncated header makes libjpeg call error_exit, landing in the branch above.
    jpeg_read_header(&cinfo, TRUE);

    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    info.Grayscale = cinfo.jpeg_color_space == JCS_GRAYSCALE;
    // Colour pictures are decoded straight into the rows of the 32-bit
    // picture, opaque.
    const bool direct = !cmyk && !info.Grayscale;
    // A QRgb 0xAARRGGBB lies in memory as B, G, R, A on little-endian machines, so this byte order
    // fills Format_RGB32 rows directly.
    constexpr J_COLOR_SPACE rgb32 = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;
    cinfo.out_color_space = cmyk ? JCS_CMYK : info.Grayscale ? JCS_GRAYSCALE : rgb32;
    if (cinfo.saw_JFIF_marker) {
        info.DpiX = DensityToDpi(cinfo.density_unit, cinfo.X_density);
        info.DpiY = DensityToDpi(cinfo.density_unit, cinfo.Y_density);
    } else {
        info.DpiX = info.DpiY = 96;
    }
    jpeg_calc_output_dimensions(&cinfo);
    // Checked before allocating, in 64 bits so the product cannot overflow: 10000 x 10000 pixels
    // need 400000000 bytes.
    if (qint64(cinfo.output_width) * qint64(cinfo.output_height) * 4 > maxPixelBytes) {
        jpeg_destroy_decompress(&cinfo);
        return OutOfMemory;
    }
    image = QImage(int(cinfo.output_width), int(cinfo.output_height), QImage::Format_RGB32);
    if (image.isNull()) {
        jpeg_destroy_decompress(&cinfo);
        return OutOfMemory;
    }
    jpeg_start_decompress(&cinfo);

    // One scanline of decoded samples: four per pixel for CMYK and one for grey. It is only used
    // by the second loop.
    row.resize(size_t(cinfo.output_width) * size_t(cinfo.output_components));
    // For direct decoding this loop reads every line, leaving the next loop with nothing to do;
    // otherwise it is skipped and the next loop converts each line.
    while (direct && cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW rows[1] = {image.scanLine(int(cinfo.output_scanline))};
        jpeg_read_scanlines(&cinfo, rows, 1);
    }
    while (cinfo.output_scanline < cinfo.output_height) {
        const int y = int(cinfo.output_scanline);
        JSAMPROW rows[1] = {row.data()};
        jpeg_read_scanlines(&cinfo, rows, 1);
        auto* dest = reinterpret_cast<QRgb*>(image.scanLine(y));
        const unsigned char* p = row.data();
        for (JDIMENSION x = 0; x < cinfo.output_width; ++x) {
            if (cmyk) {
                // Adobe writes CMYK inverted: 255 means no ink.
                const int k = p[3];
                // Each channel is scaled by the black sample, for example 200 * 128 / 255 = 100.
                dest[x] = qRgb(p[0] * k / 255, p[1] * k / 255, p[2] * k / 255);
                p += 4;
            } else {
                dest[x] = qRgb(p[0], p[0], p[0]);
                p += 1;
            }
        }
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return Ok;
}

namespace {

// The settings both writers share: size, colours, quality, full colour
// resolution at high qualities and the density in the JFIF header.
void SetzeKompression(jpeg_compress_struct& cinfo, int width, int height, int components, J_COLOR_SPACE space,
                      int quality, float dpiX, float dpiY)
{
    cinfo.image_width = JDIMENSION(width);
    cinfo.image_height = JDIMENSION(height);
    cinfo.input_components = components;
    cinfo.in_color_space = space;
    // The defaults depend on in_color_space, set just above, and they reset the quantisation
    // tables, so quality must come afterwards.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, std::clamp(quality, 0, 100), TRUE);
    // At high qualities colour detail is kept at full resolution too.
    if (quality >= HighQuality)
        for (int c = 0; c < cinfo.num_components; ++c)
            cinfo.comp_info[c].h_samp_factor = cinfo.comp_info[c].v_samp_factor = 1;
    cinfo.write_JFIF_header = TRUE;
    // Unit 1 writes dots per inch; the header holds 16-bit values, so 299.7 dpi becomes 300 and 0
    // becomes 1.
    cinfo.density_unit = 1;
    cinfo.X_density = UINT16(std::clamp(std::lround(dpiX), 1L, 65535L));
    cinfo.Y_density = UINT16(std::clamp(std::lround(dpiY), 1L, 65535L));
}

// Formats whose pixels are 32-bit QRgb words, whose rows can go to the encoder as they are.
bool IstRgb32(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
        || format == QImage::Format_ARGB32_Premultiplied;
}

// The row as the encoder takes it: the picture's own memory, or for a
// premultiplied row with transparency its straight colours in Buffer.
const unsigned char* JpegZeile(const QImage& image, int y, std::vector<QRgb>& buffer)
{
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        return reinterpret_cast<const unsigned char*>(line);
    const int width = image.width();
    // One pass without an early exit, which the compiler vectorises.
    QRgb alle = 0xFFFFFFFFu;
    for (int x = 0; x < width; ++x)
        alle &= line[x];
    if (qAlpha(alle) == 255)
        return reinterpret_cast<const unsigned char*>(line);
    // The buffer is reused for every row that has transparency.
    buffer.resize(size_t(width));
    for (int x = 0; x < width; ++x)
        buffer[size_t(x)] = qUnpremultiply(line[x]);
    return reinterpret_cast<const unsigned char*>(buffer.data());
}

}  // namespace

bool WriteJpeg(const QImage& source, int quality, float dpiX, float dpiY, QByteArray& out)
{
    out.clear();
    if (source.isNull())
        return false;
    // Format_RGB888 holds R, G, B bytes per pixel, matching JCS_RGB with three components; alpha
    // is lost here.
    const QImage image = source.convertToFormat(QImage::Format_RGB888);

    jpeg_compress_struct cinfo{};
    TJpegError err{};
    // Filled by jpeg_mem_dest with the compressed data and freed here with std::free on both the
    // error and the success path.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    cinfo.err = jpeg_std_error(&err.Mgr);
    err.Mgr.error_exit = JpegErrorExit;
    err.Mgr.emit_message = JpegSilence;
    if (setjmp(err.Jump)) {
        jpeg_destroy_compress(&cinfo);
        std::free(buffer);
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, &buffer, &size);
    SetzeKompression(cinfo, image.width(), image.height(), 3, JCS_RGB, quality, dpiX, dpiY);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // libjpeg's row type is non-const; the encoder only reads the row.
        JSAMPROW rows[1] = {const_cast<unsigned char*>(image.constScanLine(int(cinfo.next_scanline)))};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // The bytes are copied into out before the libjpeg buffer is freed.
    out = QByteArray(reinterpret_cast<const char*>(buffer), qsizetype(size));
    std::free(buffer);
    return true;
}

bool WriteJpegFile(const QImage& source, int quality, float dpiX, float dpiY, const QString& fileName)
{
    if (source.isNull())
        return false;
    // Pictures of other layouts (rare here) are brought into 32 bits first.
    const QImage image = IstRgb32(source.format()) ? source : source.convertToFormat(QImage::Format_ARGB32);
    // A failed conversion gives a null picture.
    if (image.isNull())
        return false;
    // fopen takes the file name in the local 8-bit encoding.
    const QByteArray name = QFile::encodeName(fileName);
    // Everything with a destructor lives before setjmp, so that a jump
    // back skips no destructor.
    std::vector<QRgb> buffer;
    // Opened only after the checks above, so their failures leave no file behind.
    std::FILE* file = std::fopen(name.constData(), "wb");
    if (!file)
        return false;
    constexpr J_COLOR_SPACE rgb32 = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;
    jpeg_compress_struct cinfo{};
    TJpegError err{};
    cinfo.err = jpeg_std_error(&err.Mgr);
    err.Mgr.error_exit = JpegErrorExit;
    err.Mgr.emit_message = JpegSilence;
    // A libjpeg error closes and deletes the partial file.
    if (setjmp(err.Jump)) {
        jpeg_destroy_compress(&cinfo);
        std::fclose(file);
        std::remove(name.constData());
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, file);
    // Four components in QRgb's byte order; the encoder ignores the alpha byte.
    SetzeKompression(cinfo, image.width(), image.height(), 4, rgb32, quality, dpiX, dpiY);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW rows[1] = {const_cast<unsigned char*>(JpegZeile(image, int(cinfo.next_scanline), buffer))};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // A stream error and a failing fclose, which flushes the last data, both delete the file.
    const bool ok = std::ferror(file) == 0;
    if (std::fclose(file) != 0 || !ok) {
        std::remove(name.constData());
        return false;
    }
    return true;
}
