#pragma once

#include "platform/gdiplus/gp_image_types.h"
#include "platform/gdiplus/gp_types.h"
#include "platform/vcl/picture_limit.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstdint>
#include <vector>

// A class or parameter identifier.
struct TGUID {
    uint32_t D1 = 0;
    uint16_t D2 = 0;
    uint16_t D3 = 0;
    uint8_t D4[8] = {};

    friend bool operator==(const TGUID& a, const TGUID& b);
};

// The parameter that carries the JPEG quality, 0..100, as one Long value.
extern const TGUID EncoderQuality;

enum EncoderParameterValueType {
    EncoderParameterValueTypeByte = 1,
    EncoderParameterValueTypeASCII = 2,
    EncoderParameterValueTypeShort = 3,
    EncoderParameterValueTypeLong = 4,
    EncoderParameterValueTypeRational = 5,
    EncoderParameterValueTypeLongRange = 6,
    EncoderParameterValueTypeUndefined = 7,
    EncoderParameterValueTypeRationalRange = 8,
    EncoderParameterValueTypePointer = 9,
};

struct EncoderParameter {
    TGUID Guid;
    uint32_t NumberOfValues = 0;
    uint32_t Type = 0;
    void* Value = nullptr;
};

struct EncoderParameters {
    std::vector<EncoderParameter> Parameter;
};

// One installed encoder.
struct ImageCodecInfo {
    TGUID Clsid;
    ImageFormat FormatID = ImageFormatUndefined;
    QString CodecName;
    QString FormatDescription;
    QString FilenameExtension;
    QString MimeType;
};

// The installed encoders in GDI+'s order: BMP, JPEG, GIF, TIFF, PNG. Icons
// and metafiles can be read but not written, as with GDI+.
const std::vector<ImageCodecInfo>& GetImageEncoders();

// The encoder's class identifier for a MIME type (case ignored); false when
// none is installed.
bool FindEncoderClsid(const QString& mimeType, TGUID& clsid);

// The format of a picture file by its first bytes.
ImageFormat DetectImageFormat(const QByteArray& bytes);

// A raster picture decoded from a file image, in one of the storage
// formats below, with the pixel format and resolution the file states.
struct TDecodedImage {
    QImage Image;
    PixelFormat Format = PixelFormatUndefined;
    ImageFormat RawFormat = ImageFormatUndefined;
    float DpiX = 96;
    float DpiY = 96;
};

// The most memory a bitmap may take (32 bits a pixel), and a decoder's
// allocations for one picture: neither a file nor a caller can make us
// allocate more.
constexpr qint64 MaxPictureBytes = qint64(1) << 30;

// Decodes BMP, PNG, JPEG, GIF, TIFF and icon files. UnknownImageFormat for
// other or damaged bytes (an uncompressed BMP whose header promises more
// rows than its data holds among them, refused before anything is
// allocated), OutOfMemory when the header's size exceeds MaxPicturePixels
// or the pixels cannot be allocated.
Status DecodeImage(const QByteArray& bytes, TDecodedImage& decoded);

// Encodes image with the encoder clsid; the JPEG encoder takes the quality
// parameter (75 without one).
Status EncodeImage(const QImage& image, float dpiX, float dpiY, const TGUID& clsid,
                   const EncoderParameters* params, QByteArray& out);
// The same into a file: JPEG streams its rows into the file (WriteJpegFile)
// without a copy of the picture or of the file; the others are encoded in
// memory first. Win32Error when the file cannot be written.
Status EncodeImageToFile(const QImage& image, float dpiX, float dpiY, const TGUID& clsid,
                         const EncoderParameters* params, const QString& fileName);

// Bitmaps keep their pixels in one of three QImage formats: straight ARGB
// (alpha and palette formats, as made or read in), premultiplied ARGB (PARGB,
// and alpha formats once painted on: the painter's fast format), or opaque
// RGB (alpha byte 0xFF). This gives the format a bitmap starts with.
QImage::Format StorageFormatFor(PixelFormat format);
// The storage for pixels of image in format: the image's own layout when it
// is one format may keep (no conversion, no copy), else StorageFormatFor.
QImage::Format StorageFormatKeeping(const QImage& image, PixelFormat format);

// The GDI+ pixel format that describes a QImage read from a file.
PixelFormat PixelFormatOfDecoded(const QImage& image);

// Resolution in dots per inch from Qt's dots per metre; 96 when unknown.
// Values that are the metre form of a whole dpi give that whole dpi.
float DpiFromDotsPerMeter(int dotsPerMeter);
int DotsPerMeterFromDpi(float dpi);
