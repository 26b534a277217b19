#include "platform/gdiplus/gp_jpeg.h"

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace {

constexpr int HighQuality = 90;

// libjpeg reports fatal errors through error_exit, which must not return:
// it jumps back to the decoder or encoder that set the jump buffer.
struct TJpegError {
    jpeg_error_mgr Mgr;
    std::jmp_buf Jump;
};

void JpegErrorExit(j_common_ptr cinfo)
{
    std::longjmp(reinterpret_cast<TJpegError*>(cinfo->err)->Jump, 1);
}

void JpegSilence(j_common_ptr, int) {}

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
    if (setjmp(err.Jump)) {
        jpeg_destroy_decompress(&cinfo);
        image = QImage();
        return UnknownImageFormat;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&cinfo, TRUE);

    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    info.Grayscale = cinfo.jpeg_color_space == JCS_GRAYSCALE;
    // Colour pictures are decoded straight into the rows of the 32-bit
    // picture, opaque.
    const bool direct = !cmyk && !info.Grayscale;
    constexpr J_COLOR_SPACE rgb32 = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;
    cinfo.out_color_space = cmyk ? JCS_CMYK : info.Grayscale ? JCS_GRAYSCALE : rgb32;
    if (cinfo.saw_JFIF_marker) {
        info.DpiX = DensityToDpi(cinfo.density_unit, cinfo.X_density);
        info.DpiY = DensityToDpi(cinfo.density_unit, cinfo.Y_density);
    } else {
        info.DpiX = info.DpiY = 96;
    }
    jpeg_calc_output_dimensions(&cinfo);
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

    row.resize(size_t(cinfo.output_width) * size_t(cinfo.output_components));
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

bool WriteJpeg(const QImage& source, int quality, float dpiX, float dpiY, QByteArray& out)
{
    out.clear();
    if (source.isNull())
        return false;
    const QImage image = source.convertToFormat(QImage::Format_RGB888);

    jpeg_compress_struct cinfo{};
    TJpegError err{};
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
    cinfo.image_width = JDIMENSION(image.width());
    cinfo.image_height = JDIMENSION(image.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, std::clamp(quality, 0, 100), TRUE);
    // At high qualities colour detail is kept at full resolution too.
    if (quality >= HighQuality)
        for (int c = 0; c < cinfo.num_components; ++c)
            cinfo.comp_info[c].h_samp_factor = cinfo.comp_info[c].v_samp_factor = 1;
    cinfo.write_JFIF_header = TRUE;
    cinfo.density_unit = 1;
    cinfo.X_density = UINT16(std::clamp(std::lround(dpiX), 1L, 65535L));
    cinfo.Y_density = UINT16(std::clamp(std::lround(dpiY), 1L, 65535L));
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW rows[1] = {const_cast<unsigned char*>(image.constScanLine(int(cinfo.next_scanline)))};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    out = QByteArray(reinterpret_cast<const char*>(buffer), qsizetype(size));
    std::free(buffer);
    return true;
}
