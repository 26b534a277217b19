/*
 * Maps brush styles to Qt patterns, routes a graphic's file loading and saving through file
 * streams, keeps a bitmap's pixels in a QImage whose format follows its pixel format, and holds
 * the extension registry. TPicture::LoadFromFile looks the file's suffix up in that registry,
 * builds a graphic through the registered factory and lets it read the file.
 */
#include "platform/vcl/graphics.h"

#include "platform/vcl/bmp_codec.h"

#include <QFileInfo>

#include <vector>

Qt::BrushStyle BrushStyleToQt(TBrushStyle Style)
{
    switch (Style) {
    case bsSolid: return Qt::SolidPattern;
    case bsClear: return Qt::NoBrush;
    case bsHorizontal: return Qt::HorPattern;
    case bsVertical: return Qt::VerPattern;
    case bsFDiagonal: return Qt::FDiagPattern;
    case bsBDiagonal: return Qt::BDiagPattern;
    case bsCross: return Qt::CrossPattern;
    case bsDiagCross: return Qt::DiagCrossPattern;
    }
    return Qt::NoBrush;
}

void TGraphic::LoadFromFile(const QString& FileName)
{
    TFileStream stream(FileName, fmOpenRead);
    LoadFromStream(stream);
}

void TGraphic::SaveToFile(const QString& FileName)
{
    TFileStream stream(FileName, fmCreate);
    SaveToStream(stream);
}

QImage::Format TBitmap::StorageFormat() const
{
    // Only pf32bit and pfCustom keep an alpha channel; every other format, pfDevice included, is
    // stored as opaque RGB32.
    return FPixelFormat == pf32bit || FPixelFormat == pfCustom ? QImage::Format_ARGB32 : QImage::Format_RGB32;
}

void TBitmap::SetPixelFormat(TPixelFormat Value)
{
    FPixelFormat = Value;
    // An empty bitmap only records the format; existing pixels are converted to the new storage
    // format.
    if (!FImage.isNull())
        FImage = FImage.convertToFormat(StorageFormat());
}

void TBitmap::SetSize(int Width, int Height)
{
    QImage image(Width, Height, StorageFormat());
    // The old pixels are dropped, not kept; 0xFF000000 is opaque black, 0 fully transparent.
    image.fill(StorageFormat() == QImage::Format_RGB32 ? 0xFF000000u : 0u);
    FImage = std::move(image);
}

void TBitmap::LoadFromStream(TStream& Stream)
{
    QImage image = ReadBmp(Stream);
    if (image.isNull())
        throw EInvalidGraphic(QString::fromUtf8(vcl_messages::SInvalidBitmap));
    // A BMP with alpha becomes pf32bit and keeps it; any other becomes pf24bit and is stored
    // opaque.
    FPixelFormat = image.hasAlphaChannel() ? pf32bit : pf24bit;
    FImage = image.convertToFormat(StorageFormat());
}

void TBitmap::SaveToStream(TStream& Stream)
{
    WriteBmp(Stream, FImage, StorageFormat() == QImage::Format_ARGB32);
}

namespace TPicture {

namespace {

struct TFileFormat {
    QString Extension;
    QString Description;
    QString ClassName;
    TGraphicClass Create;
};

std::vector<TFileFormat>& FileFormats()
{
    // Built on its first call, so it exists whenever a registration runs, whatever the order of
    // static initialisation.
    static std::vector<TFileFormat> formats;
    return formats;
}

const TFileFormat* FindFormat(const QString& Extension)
{
    // The first match wins, and RegisterFileFormat inserts at the front, so this is the newest
    // registration for the extension.
    for (const TFileFormat& format : FileFormats())
        if (format.Extension.compare(Extension, Qt::CaseInsensitive) == 0)
            return &format;
    return nullptr;
}

}  // namespace

void RegisterFileFormat(const QString& Extension, const QString& Description, const QString& ClassName,
                        TGraphicClass Create)
{
    auto& formats = FileFormats();
    formats.insert(formats.begin(), TFileFormat{Extension, Description, ClassName, std::move(Create)});
}

void UnregisterGraphicClass(const QString& ClassName)
{
    // Removes every entry with that class name, whatever its extension.
    std::erase_if(FileFormats(), [&ClassName](const TFileFormat& f) { return f.ClassName == ClassName; });
}

QString FileFormatDescription(const QString& Extension)
{
    const TFileFormat* format = FindFormat(Extension);
    return format ? format->Description : QString();
}

std::unique_ptr<TGraphic> LoadFromFile(const QString& FileName)
{
    // The text after the last dot; a name without a dot gives an empty extension, which matches
    // only a format registered with an empty one.
    const QString extension = QFileInfo(FileName).suffix();
    const TFileFormat* format = FindFormat(extension);
    if (!format)
        throw EInvalidGraphic(QString::fromUtf8(vcl_messages::SUnknownExtension).arg(extension));
    std::unique_ptr<TGraphic> graphic = format->Create();
    // If reading throws, the unique_ptr frees the graphic as the exception passes.
    graphic->LoadFromFile(FileName);
    return graphic;
}

}  // namespace TPicture
