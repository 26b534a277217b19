#pragma once

// The class library's bitmap that reads and writes GIF files through the
// GDI+ layer. An animation yields its first frame.

#include "platform/vcl/graphics.h"

class TGifImage : public TBitmap {
public:
    static constexpr const char* ClassName = "TGifImage";

    // The picture of the stream in the pixel format that follows its own;
    // EInvalidGraphic when the stream holds none.
    void LoadFromStream(TStream& Stream) override;
    // Through the "image/gif" encoder; EWriteError when it fails.
    void SaveToStream(TStream& Stream) override;
};
