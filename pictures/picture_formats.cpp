#include "pictures/picture_formats.h"

#include "pictures/gif_image.h"
#include "pictures/preview_image.h"
#include "pictures/tzg_image.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

void InitPictureFormats()
{
    TPicture::RegisterFileFormat(QStringLiteral("TZG"), QStringLiteral("Lumak's Grafik Format"),
                                 QString::fromLatin1(TTZGImage::ClassName),
                                 [] { return std::make_unique<TTZGImage>(); });
    TPicture::RegisterFileFormat(QStringLiteral("GIF"), QStringLiteral("Graphics Interchange Format"),
                                 QString::fromLatin1(TGifImage::ClassName),
                                 [] { return std::make_unique<TGifImage>(); });
    TPicture::RegisterFileFormat(QStringLiteral("zkl"), QStringLiteral("Lumak's Zeitkorb"),
                                 QString::fromLatin1(TPreviewImage::ClassName),
                                 [] { return std::make_unique<TPreviewImage>(); });
}

void DonePictureFormats()
{
    for (const char* name : {TPreviewImage::ClassName, TGifImage::ClassName, TTZGImage::ClassName})
        TPicture::UnregisterGraphicClass(QString::fromLatin1(name));
}

bool ReadThroughRegistry(const QString& FileName)
{
    const QFileInfo info(FileName);
    if (TPicture::FileFormatDescription(info.suffix()).isEmpty())
        return false;
    QImageReader reader(FileName);
    return !reader.canRead();
}

QByteArray PictureFileBytes(const QString& FileName)
{
    if (!ReadThroughRegistry(FileName)) {
        QFile file(FileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    const std::unique_ptr<TGraphic> grafik = TPicture::LoadFromFile(FileName);
    const auto* bitmap = dynamic_cast<const TBitmap*>(grafik.get());
    QByteArray png;
    if (!bitmap || bitmap->Empty())
        return png;
    QBuffer puffer(&png);
    puffer.open(QIODevice::WriteOnly);
    bitmap->Handle().save(&puffer, "PNG");
    return png;
}
