/*
 * Reads a TIFF through the GDI+ image decoder into the bitmap's pixels and writes it back with the
 * TIFF encoder that start-up looked up. Registration ties the class name to the TIF extension, so
 * picture loading creates it.
 */
#include "drawing/gp_tiff_image.h"

#include "drawing/gp_pictures.h"
#include "drawing/gp_shared.h"

void TTiffImage::LoadFromStream(TStream& Stream)
{
    const std::unique_ptr<TGPImage> image = GPImageFromStream(Stream);
    GPImageToBitmap(*this, *image, pfCustom);
}

void TTiffImage::SaveToStream(TStream& Stream)
{
    TGPBitmap bitmap(FImage);
    bitmap.Save(Stream, TiffEncoderClsid, nullptr);
}

void RegisterTiffImage()
{
    TPicture::RegisterFileFormat(QStringLiteral("TIF"), QStringLiteral("Tag Image File Format"),
                                 QString::fromLatin1(TTiffImage::ClassName),
                                 [] { return std::make_unique<TTiffImage>(); });
}

void UnregisterTiffImage()
{
    TPicture::UnregisterGraphicClass(QString::fromLatin1(TTiffImage::ClassName));
}
