#pragma once

#include "platform/gdiplus/gp_image_types.h"

#include <QByteArray>
#include <QSize>

#include <cstdint>

enum MetafileType {
    MetafileTypeInvalid = 0,
    MetafileTypeWmf = 1,
    MetafileTypeWmfPlaceable = 2,
    MetafileTypeEmf = 3,
    MetafileTypeEmfPlusOnly = 4,
    MetafileTypeEmfPlusDual = 5,
};

// What the header of a WMF or EMF file tells: its kind, size in bytes,
// version, the resolution of its reference device and its bounds in pixels
// of that device.
struct MetafileHeader {
    MetafileType Type = MetafileTypeInvalid;
    uint32_t Size = 0;
    uint32_t Version = 0;
    uint32_t EmfPlusFlags = 0;
    float DpiX = 0;
    float DpiY = 0;
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Width = 0;
    int32_t Height = 0;

    bool IsWmf() const { return Type == MetafileTypeWmf || Type == MetafileTypeWmfPlaceable; }
    bool IsWmfPlaceable() const { return Type == MetafileTypeWmfPlaceable; }
    bool IsEmf() const { return Type == MetafileTypeEmf; }
    bool IsEmfOrEmfPlus() const { return Type >= MetafileTypeEmf; }
    bool IsEmfPlus() const { return Type >= MetafileTypeEmfPlusOnly; }
    bool IsEmfPlusDual() const { return Type == MetafileTypeEmfPlusDual; }
    bool IsEmfPlusOnly() const { return Type == MetafileTypeEmfPlusOnly; }
    TGPRect GetBounds() const { return TGPRect{X, Y, Width, Height}; }
};

// Reads the header of an EMF (with EMF+ detected from its first comment),
// a placeable WMF or a plain WMF (bounds from its window origin and extent
// records). Every offset is checked against the bytes present; false when
// the bytes are no metafile, are too short for what their header claims,
// frame a picture more than 10 m a side, or give it a resolution no device
// has (an EMF's outside 24 to 2540 dpi, a placeable WMF's units finer than
// 2540 an inch), which would make a small frame a huge bitmap.
bool ParseMetafileHeader(const QByteArray& bytes, MetafileHeader& header);

// The pixel size a picture of the metafile is made at (a bitmap of it, the
// picture saved): its frame in pixels of the reference device, at most at
// MaxMetafileDpi (each side at least a pixel), and a frame of more than
// MaxMetafilePixels scaled down to that bound with its aspect kept.
// Invalid when the bound would leave a side narrower than a pixel.
QSize MetafilePictureSize(const MetafileHeader& header);
