#pragma once

// The dialogs of later subsystems that the picture dialogs open, set by
// their owners at start-up. While an entry is empty the control that would
// open it is disabled.

#include <QString>

#include <functional>

class TMemoryStream;

struct TPictureHooks {
    // The online gallery choice: true when the user chose a picture; the
    // stream then holds its bytes, Thema and BildName its theme and name.
    // A theme given on entry opens the gallery there.
    std::function<bool(TMemoryStream& BildStream, QString& Thema, QString& BildName)> GalerieBildWaehlen;
};

TPictureHooks& PictureHooks();
