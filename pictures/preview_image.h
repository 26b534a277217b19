#pragma once

// The preview picture at the head of a layout file, for the layout open
// dialog: the string "@@ZKW-ZKL@@", the file version (from 13; above 16 the
// layout version follows), the preview flag and the picture as a binary
// value. Unusable files raise EInvalidGraphic with one of the messages
// below; after a load the stream stands at its end.

#include "platform/vcl/graphics.h"

inline const char* const SPreviewUnbekannt = "Unbekannter Inhalt";
inline const char* const SPreviewFruehereVersion = "Frühere Datei-Version";
inline const char* const SPreviewKeinImage = "Kein Image vorhanden";
inline const char* const SPreviewLesefehler = "Fehler beim Lesen des Images";

class TPreviewImage : public TBitmap {
public:
    static constexpr const char* ClassName = "TPreviewImage";

    void LoadFromStream(TStream& Stream) override;
};
