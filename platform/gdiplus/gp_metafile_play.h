#pragma once

// Playing WMF and EMF (with EMF+) files onto a graphics.

#include "platform/gdiplus/gp_metafile_header.h"
#include "platform/gdiplus/gp_types.h"

#include <QByteArray>
#include <QImage>

class TGPGraphics;

// Plays bytes (a metafile with the given header) so that the rectangle
// source, in pixels of the reference device, lands on the parallelogram
// dest (upper-left, upper-right, lower-left corners in world units).
Status PlayMetafile(TGPGraphics& graphics, const QByteArray& bytes, const MetafileHeader& header,
                    const TGPPointF (&dest)[3], const TGPRectF& source);

// The metafile's frame played onto transparent pixels of width x height,
// the size the caller needs: MetafilePictureSize for a bitmap of the
// picture, the thumbnail's for a thumbnail. OutOfMemory when that size
// exceeds MaxPicturePixels.
Status RenderMetafile(const QByteArray& bytes, const MetafileHeader& header, int width, int height, QImage& pixels);

