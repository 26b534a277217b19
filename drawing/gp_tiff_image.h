#pragma once

// The class library's bitmap that reads and writes TIFF files through the
// GDI+ layer. The GDI+ start-up registers it for the extension "TIF", so
// the class library's picture loading reads TIFF files.

#include "platform/vcl/graphics.h"

class TTiffImage : public TBitmap {
public:
    static constexpr const char* ClassName = "TTiffImage";

    // The picture of the stream, in the pixel format that follows its own.
    void LoadFromStream(TStream& Stream) override;
    // A TIFF file with the encoder's defaults.
    void SaveToStream(TStream& Stream) override;
};

// Registered by the GDI+ start-up, unregistered by its shutdown.
void RegisterTiffImage();
void UnregisterTiffImage();
