/*
 * Registers three picture classes with TPicture, each under an extension, a description and its
 * class name, with a factory that makes a new instance; DonePictureFormats removes them again by
 * the same class names.
 */
#include "pictures/picture_formats.h"

#include "pictures/gif_image.h"
#include "pictures/preview_image.h"
#include "pictures/tzg_image.h"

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
    // Unregisters in the reverse of the registration order.
    for (const char* name : {TPreviewImage::ClassName, TGifImage::ClassName, TTZGImage::ClassName})
        TPicture::UnregisterGraphicClass(QString::fromLatin1(name));
}
