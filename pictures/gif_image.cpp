/*
 * Decodes a stream through the GDI+ layer into this bitmap, and encodes the bitmap's image as GIF
 * bytes.
 */
#include "pictures/gif_image.h"

#include "drawing/gp_pictures.h"
#include "platform/vcl/exceptions.h"

void TGifImage::LoadFromStream(TStream& Stream)
{
    const std::unique_ptr<TGPImage> image = GPImageFromStream(Stream);
    if (image->GetLastStatus() != Ok)
        throw EInvalidGraphic(QStringLiteral("Bitmap ist ungültig"));
    GPImageToBitmap(*this, *image, pfCustom);
}

void TGifImage::SaveToStream(TStream& Stream)
{
    TGPBitmap bitmap(FImage);
    TMemoryStream gif;
    if (SaveGPBitmapAsGif(bitmap, gif) != Ok)
        throw EWriteError(QString::fromUtf8(vcl_messages::SWriteError));
    // The GIF is encoded into memory first, so the target stream gets nothing when encoding fails.
    Stream.WriteBytes(gif.Bytes());
}
