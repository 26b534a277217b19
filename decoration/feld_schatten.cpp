/*
 * Paints a layout object's shadow in one of three styles, and reads and writes its settings as one
 * fixed record. Paint saves the graphics state with a guard and then branches on the kind. An
 * offset shadow goes to DrawAngledShadow, blurred unless HarterSchatten is set. Glow and rim go to
 * PaintRim, which undoes the object's turn, clips away the inside of the outline and draws a soft
 * outline Breite wide. Read and Write keep the same field order.
 */
#include "decoration/feld_schatten.h"

#include "base/filer.h"
#include "decoration/graphics_state_guard.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_path.h"

namespace {

// The shadow editor's largest size: 50 mm.
constexpr float MaxSchattenBreite = 500;

}  // namespace

TFeldSchatten::TFeldSchatten(const TFeldSchatten& Source) : TObject()
{
    // Assign overwrites every field, so the copy matches Source even though the members started at
    // their defaults.
    Assign(Source);
}

void TFeldSchatten::Assign(const TFeldSchatten& Source)
{
    FSchattenArt = Source.FSchattenArt;
    FSchattenRichtung = Source.FSchattenRichtung;
    FBreite = Source.FBreite;
    FSchattenFarbe = Source.FSchattenFarbe;
    FGluehFarbe = Source.FGluehFarbe;
    FVerlaufFarbe = Source.FVerlaufFarbe;
    FHarterSchatten = Source.FHarterSchatten;
}

void TFeldSchatten::Paint(TMyGraphics& Graphics, const TGPGraphicsPath& Path, float Angle) const
{
    TGraphicsStateGuard Guard(Graphics);
    switch (FSchattenArt) {
    case saSchatten:
        DrawAngledShadow(Graphics, Path, Angle, FBreite, FSchattenFarbe, FSchattenRichtung, !FHarterSchatten);
        break;
    case saGluehen:
        // A glow gets no solid core, so it fades over the whole width Breite.
        PaintRim(Graphics, Path, Angle, FGluehFarbe, 0);
        break;
    case saVerlauf:
        // The rim keeps a solid core of a fifth of Breite, e.g. 4 of the default 20, and fades
        // over the remaining 16.
        PaintRim(Graphics, Path, Angle, FVerlaufFarbe, 0.2f);
        break;
    default:
        break;
    }
}

void TFeldSchatten::PaintRim(TMyGraphics& Graphics, const TGPGraphicsPath& Path, float Angle, ARGB Color,
                             float CoreRatio) const
{
    TGraphicsStateGuard Guard(Graphics);
    // The turn is prepended, so it acts on the path's coordinates before the transform already
    // set; the guard undoes it on return.
    if (Angle != 0)
        Graphics.RotateTransform(-Angle, MatrixOrderPrepend);
    // Excluding Path's area cuts off the half of the soft outline that would lie inside the
    // object.
    Graphics.SetClip(&Path, CombineModeExclude);
    DrawSoftEdgeOutline(Graphics, Path, Color, FBreite, CoreRatio, true);
}

void TFeldSchatten::Read(TReader& Reader)
{
    // Each enumeration is read with one past its last value as the bound, and Breite is read
    // within 0 and MaxSchattenBreite.
    FSchattenArt = TSchattenArt(ReadOrdinal(Reader, saVerlauf + 1));
    FSchattenRichtung = TGPShadowDirection(ReadOrdinal(Reader, sdTopRight + 1));
    FBreite = ReadSingleIn(Reader, 0, MaxSchattenBreite);
    FSchattenFarbe = ARGB(Reader.ReadInt64());
    FGluehFarbe = ARGB(Reader.ReadInt64());
    FVerlaufFarbe = ARGB(Reader.ReadInt64());
    FHarterSchatten = Reader.ReadBoolean();
}

void TFeldSchatten::Write(TWriter& Writer) const
{
    Writer.WriteInteger(int32_t(FSchattenArt));
    Writer.WriteInteger(int32_t(FSchattenRichtung));
    Writer.WriteFloat(FBreite);
    Writer.WriteInteger(FSchattenFarbe);
    Writer.WriteInteger(FGluehFarbe);
    Writer.WriteInteger(FVerlaufFarbe);
    Writer.WriteBoolean(FHarterSchatten);
}
