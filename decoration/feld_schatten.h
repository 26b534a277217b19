#pragma once

// The drop shadow of a layout object: an offset shadow (hard or blurred),
// a glow around the outline, or a coloured soft rim, always painted
// outside the object's outline only.

#include "decoration/path_effects.h"
#include "platform/gdiplus/gp_image_types.h"
#include "platform/vcl/vcl_object.h"

#include <cstdint>

class TGPGraphicsPath;
class TMyGraphics;
class TReader;
class TWriter;

enum TSchattenArt : int32_t { saKeine = 0, saSchatten = 1, saGluehen = 2, saVerlauf = 3 };

class TFeldSchatten : public TObject {
public:
    // No shadow; offset 20 to the bottom right, grey, silver and blue.
    TFeldSchatten() = default;
    explicit TFeldSchatten(const TFeldSchatten& Source);
    TFeldSchatten& operator=(const TFeldSchatten&) = delete;

    void Assign(const TFeldSchatten& Source);

    TSchattenArt Art() const { return FSchattenArt; }
    void SetArt(TSchattenArt Value) { FSchattenArt = Value; }
    TGPShadowDirection Richtung() const { return FSchattenRichtung; }
    void SetRichtung(TGPShadowDirection Value) { FSchattenRichtung = Value; }
    // The offset of the shadow, or the width of glow and rim.
    float Breite() const { return FBreite; }
    void SetBreite(float Value) { FBreite = Value; }
    ARGB SchattenFarbe() const { return FSchattenFarbe; }
    void SetSchattenFarbe(ARGB Value) { FSchattenFarbe = Value; }
    ARGB GluehFarbe() const { return FGluehFarbe; }
    void SetGluehFarbe(ARGB Value) { FGluehFarbe = Value; }
    ARGB VerlaufFarbe() const { return FVerlaufFarbe; }
    void SetVerlaufFarbe(ARGB Value) { FVerlaufFarbe = Value; }
    bool HarterSchatten() const { return FHarterSchatten; }
    void SetHarterSchatten(bool Value) { FHarterSchatten = Value; }

    // The shadow of the unturned outline Path of an object that appears
    // turned by Angle degrees; the offset points the way Richtung names on
    // the page whatever the angle.
    void Paint(TMyGraphics& Graphics, const TGPGraphicsPath& Path, float Angle) const;

    // Record: Art, Richtung (Integer), Breite (Float), the three colours
    // (64-bit integers), HarterSchatten (Boolean).
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;

private:
    // A glow or rim of Color whose solid core is CoreRatio of Breite.
    void PaintRim(TMyGraphics& Graphics, const TGPGraphicsPath& Path, float Angle, ARGB Color, float CoreRatio) const;

    TSchattenArt FSchattenArt = saKeine;
    TGPShadowDirection FSchattenRichtung = sdBottomRight;
    float FBreite = 20.0f;
    ARGB FSchattenFarbe = 0xCC808080;
    ARGB FGluehFarbe = 0xCCC0C0C0;
    ARGB FVerlaufFarbe = 0xFF0000FF;
    bool FHarterSchatten = false;
};
