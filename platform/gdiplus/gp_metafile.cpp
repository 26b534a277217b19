/*
 * Loads a picture through the base image's loaders and keeps it only when it is not a bitmap:
 * RefuseRaster turns a loaded raster picture into an empty image of unknown type with 96 dpi and
 * an error status.
 */
#include "platform/gdiplus/gp_metafile.h"

TGPMetafile::TGPMetafile(const QString& fileName)
{
    LoadFromFile(fileName);
    RefuseRaster();
}

TGPMetafile::TGPMetafile(TStream& stream)
{
    LoadFromStream(stream);
    RefuseRaster();
}

TGPMetafile::TGPMetafile(const TGPMetafile& source) : TGPImage(source) {}

TGPMetafile::~TGPMetafile() = default;

void TGPMetafile::RefuseRaster()
{
    if (FType != ImageTypeBitmap)
        return;
    FType = ImageTypeUnknown;
    FImage = QImage();
    FPixelFormat = PixelFormatUndefined;
    FRawFormat = ImageFormatUndefined;
    FDpiX = FDpiY = 96;
    SetStatus(UnknownImageFormat);
}

std::unique_ptr<TGPImage> TGPMetafile::Clone() const
{
    return std::make_unique<TGPMetafile>(*this);
}

Status TGPMetafile::GetMetafileHeader(MetafileHeader& header) const
{
    if (FType != ImageTypeMetafile)
        return SetStatus(InvalidParameter);
    header = FMetafileHeader;
    return Ok;
}
