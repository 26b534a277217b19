#pragma once

#include "platform/gdiplus/gp_codecs.h"
#include "platform/gdiplus/gp_image_types.h"
#include "platform/gdiplus/gp_metafile_header.h"
#include "platform/gdiplus/gp_types.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <memory>

class TStream;

// A picture: raster pixels over a QImage, or the bytes of a WMF/EMF with
// its header. Operations report their result as a Status and through
// GetLastStatus; they raise nothing.
class TGPImage {
public:
    // Reads the whole file or the stream from its position to its end. A
    // file or stream that holds no picture leaves an image whose last status
    // tells why (FileNotFound, UnknownImageFormat, OutOfMemory).
    explicit TGPImage(const QString& fileName, bool useEmbeddedColorManagement = false);
    explicit TGPImage(TStream& stream, bool useEmbeddedColorManagement = false);
    virtual ~TGPImage();

    TGPImage& operator=(const TGPImage&) = delete;

    static std::unique_ptr<TGPImage> FromFile(const QString& fileName, bool useEmbeddedColorManagement = false);
    static std::unique_ptr<TGPImage> FromStream(TStream& stream, bool useEmbeddedColorManagement = false);

    // A full copy of the same kind (bitmap or metafile).
    virtual std::unique_ptr<TGPImage> Clone() const;

    // The status of the last failed operation, reset to Ok by the call.
    Status GetLastStatus();

    ImageType GetType() const { return FType; }
    // A metafile's size and resolution are those of its picture
    // (MetafilePictureSize): its frame in pixels of its reference device,
    // scaled down where the frame exceeds what a picture may have.
    uint32_t GetWidth() const;
    uint32_t GetHeight() const;
    PixelFormat GetPixelFormat() const { return FPixelFormat; }
    ImageFormat GetRawFormat() const { return FRawFormat; }
    float GetHorizontalResolution() const { return FDpiX; }
    float GetVerticalResolution() const { return FDpiY; }
    // (0, 0, width, height) in pixels; a metafile's frame in its picture's
    // pixels.
    Status GetBounds(TGPRectF& rect, Unit& unit) const;

    // Rotates clockwise by a multiple of 90 degrees, then flips. Bitmaps only.
    Status RotateFlip(RotateFlipType rotateFlipType);

    // A new bitmap of exactly that size (0 means 120) with the picture
    // scaled into it by area averaging; in 32bpp PARGB. A metafile is
    // played at the thumbnail's size.
    std::unique_ptr<TGPImage> GetThumbnailImage(uint32_t thumbWidth, uint32_t thumbHeight);

    // Encodes with the encoder clsidEncoder (see GetImageEncoders); a
    // metafile is played at its picture's size and resolution first.
    Status Save(const QString& fileName, const TGUID& clsidEncoder, const EncoderParameters* params = nullptr);
    Status Save(TStream& stream, const TGUID& clsidEncoder, const EncoderParameters* params = nullptr);

    // The pixels of a bitmap (null for a metafile), for drawing.
    const QImage& NativeImage() const { return FImage; }
    // A metafile's bytes and header, for its player.
    const QByteArray& MetafileBytes() const { return FMetafileBytes; }
    const MetafileHeader& MetafileHeaderOf() const { return FMetafileHeader; }

protected:
    TGPImage() = default;
    // A deep copy: the pixels are not shared with the source.
    TGPImage(const TGPImage& source);

    // Status result helper: remembers failures for GetLastStatus.
    Status SetStatus(Status status) const;
    void LoadFromBytes(const QByteArray& bytes);
    void LoadFromFile(const QString& fileName);
    void LoadFromStream(TStream& stream);
    Status Encode(const TGUID& clsidEncoder, const EncoderParameters* params, QByteArray& bytes) const;
    void SetPixels(QImage image, PixelFormat format, ImageFormat rawFormat, float dpiX, float dpiY);
    void SetResolutionValues(float dpiX, float dpiY);
    bool IsBitmap() const { return FType == ImageTypeBitmap && !FImage.isNull(); }

    ImageType FType = ImageTypeUnknown;
    QImage FImage;
    PixelFormat FPixelFormat = PixelFormatUndefined;
    ImageFormat FRawFormat = ImageFormatUndefined;
    float FDpiX = 96;
    float FDpiY = 96;
    QByteArray FMetafileBytes;
    MetafileHeader FMetafileHeader;
    // Set while a bitmap's bits are locked; the pixels may then not move.
    bool FLocked = false;
    mutable Status FLastStatus = Ok;
};
