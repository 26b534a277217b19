#pragma once

// The class library's pictures: the graphic base class, the bitmap over a
// QImage, and the registry that tells which graphic class reads a file by
// its extension.

#include "platform/vcl/exceptions.h"
#include "platform/vcl/streams.h"
#include "platform/vcl/vcl_object.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

// The class library's brush styles and a set of them (bit n for style n).
enum TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };
constexpr int BrushStyleCount = bsDiagCross + 1;
using TBrushStyles = uint8_t;
constexpr TBrushStyles BrushStyleBit(TBrushStyle Style) { return TBrushStyles(1u << Style); }
constexpr TBrushStyles AllBrushStyles = 0xFF;
// The Qt pattern of a style: forward diagonals run down from left to right.
Qt::BrushStyle BrushStyleToQt(TBrushStyle Style);

enum TPixelFormat { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfCustom };

class TGraphic : public TObject {
public:
    virtual void LoadFromStream(TStream& Stream) = 0;
    virtual void SaveToStream(TStream& Stream) = 0;
    // Through a file stream; failures to open raise EFOpenError/EFCreateError.
    void LoadFromFile(const QString& FileName);
    void SaveToFile(const QString& FileName);
};

// A bitmap: 32-bit pixels (opaque for the formats without alpha) and the
// pixel format it was given. Streams hold BMP files.
class TBitmap : public TGraphic {
public:
    void LoadFromStream(TStream& Stream) override;
    void SaveToStream(TStream& Stream) override;

    TPixelFormat PixelFormat() const { return FPixelFormat; }
    void SetPixelFormat(TPixelFormat Value);
    int Width() const { return FImage.width(); }
    int Height() const { return FImage.height(); }
    // New pixels are opaque black for formats without alpha, else transparent.
    void SetSize(int Width, int Height);
    bool Empty() const { return FImage.isNull(); }
    // The pixels, for drawing into them.
    QImage& Handle() { return FImage; }
    const QImage& Handle() const { return FImage; }

protected:
    QImage::Format StorageFormat() const;

    QImage FImage;
    TPixelFormat FPixelFormat = pfDevice;
};

using TGraphicClass = std::function<std::unique_ptr<TGraphic>()>;

// The picture registry: a graphic class per file extension (without dot,
// case ignored), newest registration first.
namespace TPicture {
void RegisterFileFormat(const QString& Extension, const QString& Description, const QString& ClassName,
                        TGraphicClass Create);
void UnregisterGraphicClass(const QString& ClassName);
// The description of the extension's class; empty when none is registered.
QString FileFormatDescription(const QString& Extension);
// A graphic of the extension's class read from the file; EInvalidGraphic
// "Unbekannte Bilddateierweiterung (.%1)" when no class takes it.
std::unique_ptr<TGraphic> LoadFromFile(const QString& FileName);
}  // namespace TPicture
