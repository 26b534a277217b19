/*
 * Copies, saves and loads the text-look settings of TSchriftInfo, and edits its colour lists and
 * dancing-character lists. Write and Read handle the fields in exactly the same order, with the
 * composite fill last, so a field added to one must be added to the other at the same place. Read
 * checks every enum and every width or size against a bound and hands layouts up to version 22 to
 * ReadV22. The list editors forward to shared array helpers, so index handling is the helpers'
 * own.
 */
#include "text/schrift_info.h"

#include "base/array_editing.h"
#include "base/filer.h"
#include "base/layout_version.h"
#include "decoration/fill_info.h"
#include "decoration/fill_kinds.h"
#include "drawing/gp_pictures.h"
#include "text/char_paths.h"

namespace {

// Colours go through the 64-bit integer overload so that ReadColor can take them back with
// ReadInt64; 0xFF0000FF is stored as 4278190335.
void WriteColor(TWriter& Writer, ARGB Color)
{
    Writer.WriteInteger(int64_t(Color));
}

// Keeps only the low 32 bits and checks nothing, since every 32-bit value is a valid ARGB.
ARGB ReadColor(TReader& Reader)
{
    return ARGB(uint32_t(Reader.ReadInt64()));
}

// What the effect editors allow: widths up to 6 mm, turns of the dancing
// characters up to 25 degrees, moves up to 9.9, sizes relative to the font
// up to 100 %.
constexpr float MaxBreite = 60;
constexpr float MaxCharRotate = 25;
constexpr float MaxCharOffset = 10;
constexpr float MaxRelSize = 1;

// Current layouts store widths as floats; ReadSingleIn bounds them to 0..60, so 60 (6 mm) is
// accepted.
float ReadBreite(TReader& Reader)
{
    return ReadSingleIn(Reader, 0, MaxBreite);
}

// Older layouts stored whole-number widths as integers; 60 gives 60.0f, while -1 or 61 go to
// RaiseReadError.
float ReadOldBreite(TReader& Reader)
{
    const int32_t Breite = Reader.ReadInteger();
    if (Breite < 0 || Breite > MaxBreite)
        RaiseReadError();
    return float(Breite);
}

}  // namespace

// The dancing lists start with two turns (-5, 5) and two moves ((0, 2), (0, -2)), so successive
// characters alternate. The area painter may be empty here and installed later through
// SetDoPaintFlaeche.
TSchriftInfo::TSchriftInfo(TDoPaintFlaeche DoPaintFlaeche)
    : FFuellung(std::make_unique<TFillInfo>(bfColor1, 0xFFFFFFFF, 0xFFFFFF00, true, frtNone)),
      FMehrfarben{0xFF0000FF, 0xFFFFA500, 0xFF008000, 0xFFFFFF00, 0xFFFF0000, 0xFFFF00FF},
      FMehrfarbenUL{0xFFDA70D6, 0xFF8B4513, 0xFF48D1CC, 0xFFC71585},
      FCharRotates{-5.0f, 5.0f},
      FCharOffsets{{0, 2}, {0, -2}},
      FDoPaintFlaeche(std::move(DoPaintFlaeche))
{
}

TSchriftInfo::~TSchriftInfo() = default;

// The fill object is copied into through its own Copy rather than replaced, so a reference
// obtained from Fuellung() stays valid after Assign; copying onto itself returns at once.
void TSchriftInfo::Assign(const TSchriftInfo& SchriftInfo)
{
    if (&SchriftInfo == this)
        return;
    const TSchriftInfo& S = SchriftInfo;
    FTextEffekt = S.FTextEffekt;
    FTextFuellung = S.FTextFuellung;
    FTextOutline = S.FTextOutline;
    FTextHG = S.FTextHG;
    FTextHGForm = S.FTextHGForm;
    FTextHGKomplett = S.FTextHGKomplett;
    FTextRotFuellung = S.FTextRotFuellung;
    FEffektRichtung = S.FEffektRichtung;
    FFarbeSchatten = S.FFarbeSchatten;
    FFarbeHell = S.FFarbeHell;
    FFarbeDunkel = S.FFarbeDunkel;
    FFarbeExtrude = S.FFarbeExtrude;
    FFarbeGluehen = S.FFarbeGluehen;
    FBreiteSchatten = S.FBreiteSchatten;
    FBreiteRelief = S.FBreiteRelief;
    FBreiteExtrude = S.FBreiteExtrude;
    FBreiteGluehen = S.FBreiteGluehen;
    FWeicherEffekt = S.FWeicherEffekt;
    FFuellung->Copy(S.FFuellung.get());
    FMehrfarben = S.FMehrfarben;
    FMFFuellOsz = S.FMFFuellOsz;
    FMFFFarbenBereich = S.FMFFFarbenBereich;
    FMFFGrauErlaubt = S.FMFFGrauErlaubt;
    FFarbeUL1 = S.FFarbeUL1;
    FFarbeUL2 = S.FFarbeUL2;
    FFarbeGL1 = S.FFarbeGL1;
    FFarbeGL2 = S.FFarbeGL2;
    FMehrfarbenUL = S.FMehrfarbenUL;
    FMFUmrissOsz = S.FMFUmrissOsz;
    FMULFarbenBereich = S.FMULFarbenBereich;
    FMULGrauErlaubt = S.FMULGrauErlaubt;
    FULRounded = S.FULRounded;
    FBreiteUL1 = S.FBreiteUL1;
    FBreiteUL2 = S.FBreiteUL2;
    FBreiteGL1 = S.FBreiteGL1;
    FBreiteGL2 = S.FBreiteGL2;
    FCharRotate = S.FCharRotate;
    FCharMaxRotate = S.FCharMaxRotate;
    FCharRotates = S.FCharRotates;
    FCharOffset = S.FCharOffset;
    FCharMaxOffsetX = S.FCharMaxOffsetX;
    FCharMaxOffsetY = S.FCharMaxOffsetY;
    FCharOffsets = S.FCharOffsets;
    FFarbeHGGluehen = S.FFarbeHGGluehen;
    FFarbeHGOversized = S.FFarbeHGOversized;
    FFarbeHGPolygon = S.FFarbeHGPolygon;
    FRelSizeHGGluehen = S.FRelSizeHGGluehen;
    FRelSizeHGOversized = S.FRelSizeHGOversized;
    FRelSizeHGPolygonX = S.FRelSizeHGPolygonX;
    FRelSizeHGPolygonY = S.FRelSizeHGPolygonY;
    FSmoothHGPolygon = S.FSmoothHGPolygon;
    FHGPolyRoundSize = S.FHGPolyRoundSize;
    FHGPolyLevelSize = S.FHGPolyLevelSize;
    FHGPolyHexaSize = S.FHGPolyHexaSize;
    FHGPolyBulgeSize = S.FHGPolyBulgeSize;
}

// Enums are written as int32 so Read can bound them with ReadOrdinal; the list writers handle the
// colour, turn and move arrays.
void TSchriftInfo::Write(TWriter& Writer) const
{
    Writer.WriteInteger(int32_t(FTextEffekt));
    Writer.WriteInteger(int32_t(FTextFuellung));
    Writer.WriteInteger(int32_t(FTextOutline));
    Writer.WriteInteger(int32_t(FTextHG));
    Writer.WriteInteger(int32_t(FTextHGForm));
    Writer.WriteBoolean(FTextHGKomplett);
    Writer.WriteInteger(int32_t(FTextRotFuellung));
    Writer.WriteInteger(int32_t(FEffektRichtung));
    for (ARGB Color : {FFarbeSchatten, FFarbeHell, FFarbeDunkel, FFarbeExtrude, FFarbeGluehen})
        WriteColor(Writer, Color);
    for (float Width : {FBreiteSchatten, FBreiteRelief, FBreiteExtrude, FBreiteGluehen})
        Writer.WriteFloat(Width);
    Writer.WriteBoolean(FWeicherEffekt);
    WriteGPColors(Writer, FMehrfarben);
    Writer.WriteBoolean(FMFFuellOsz);
    Writer.WriteInteger(int32_t(FMFFFarbenBereich));
    Writer.WriteBoolean(FMFFGrauErlaubt);
    for (ARGB Color : {FFarbeUL1, FFarbeUL2, FFarbeGL1, FFarbeGL2})
        WriteColor(Writer, Color);
    WriteGPColors(Writer, FMehrfarbenUL);
    Writer.WriteBoolean(FMFUmrissOsz);
    Writer.WriteInteger(int32_t(FMULFarbenBereich));
    Writer.WriteBoolean(FMULGrauErlaubt);
    Writer.WriteBoolean(FULRounded);
    for (float Width : {FBreiteUL1, FBreiteUL2, FBreiteGL1, FBreiteGL2})
        Writer.WriteFloat(Width);
    Writer.WriteBoolean(FCharRotate);
    Writer.WriteFloat(FCharMaxRotate);
    WriteSingleArray(Writer, FCharRotates);
    Writer.WriteBoolean(FCharOffset);
    Writer.WriteFloat(FCharMaxOffsetX);
    Writer.WriteFloat(FCharMaxOffsetY);
    WritePointFArray(Writer, FCharOffsets);
    for (ARGB Color : {FFarbeHGGluehen, FFarbeHGOversized, FFarbeHGPolygon})
        WriteColor(Writer, Color);
    for (float Value : {FRelSizeHGGluehen, FRelSizeHGOversized, FRelSizeHGPolygonX, FRelSizeHGPolygonY,
                        FSmoothHGPolygon, FHGPolyRoundSize, FHGPolyLevelSize, FHGPolyHexaSize, FHGPolyBulgeSize})
        Writer.WriteFloat(Value);
    FFuellung->Write(Writer);
}

// LayoutVersion must already hold the version of the record being read; from 22 down the older
// layout goes to ReadV22.
void TSchriftInfo::Read(TReader& Reader)
{
    if (LayoutVersion <= 22) {
        ReadV22(Reader);
        return;
    }
    // The bound is one past the last enumerator, e.g. teGluehen + 1 = 6, so stored values 0..5 are
    // accepted.
    FTextEffekt = TTextEffekt(ReadOrdinal(Reader, teGluehen + 1));
    FTextFuellung = TTextFuellung(ReadOrdinal(Reader, tfMehrfarbig + 1));
    FTextOutline = TTextOutline(ReadOrdinal(Reader, toMultiColor + 1));
    FTextHG = TTextHintergrund(ReadOrdinal(Reader, thPolygon + 1));
    FTextHGForm = TGPBkgrShapeForm(ReadOrdinal(Reader, sfRoundedSides + 1));
    FTextHGKomplett = Reader.ReadBoolean();
    FTextRotFuellung = TTextRotFuellung(ReadOrdinal(Reader, trfZeichen + 1));
    FEffektRichtung = TGPShadowDirection(ReadOrdinal(Reader, sdTopRight + 1));
    for (ARGB* Color : {&FFarbeSchatten, &FFarbeHell, &FFarbeDunkel, &FFarbeExtrude, &FFarbeGluehen})
        *Color = ReadColor(Reader);
    for (float* Width : {&FBreiteSchatten, &FBreiteRelief, &FBreiteExtrude, &FBreiteGluehen})
        *Width = ReadBreite(Reader);
    FWeicherEffekt = Reader.ReadBoolean();
    // The multi-colour fill list is read in the same place Write put it, between the soft-effect
    // flag and its oscillation flag.
    ReadGPColors(Reader, FMehrfarben);
    FMFFuellOsz = Reader.ReadBoolean();
    FMFFFarbenBereich = TRandomColorRange(ReadOrdinal(Reader, rcrVeryDark + 1));
    FMFFGrauErlaubt = Reader.ReadBoolean();
    for (ARGB* Color : {&FFarbeUL1, &FFarbeUL2, &FFarbeGL1, &FFarbeGL2})
        *Color = ReadColor(Reader);
    ReadGPColors(Reader, FMehrfarbenUL);
    FMFUmrissOsz = Reader.ReadBoolean();
    FMULFarbenBereich = TRandomColorRange(ReadOrdinal(Reader, rcrVeryDark + 1));
    FMULGrauErlaubt = Reader.ReadBoolean();
    FULRounded = Reader.ReadBoolean();
    for (float* Width : {&FBreiteUL1, &FBreiteUL2, &FBreiteGL1, &FBreiteGL2})
        *Width = ReadBreite(Reader);
    FCharRotate = Reader.ReadBoolean();
    // The largest turn may be 0..25 degrees, but each listed turn may be -25..25, since turns go
    // both ways.
    FCharMaxRotate = ReadSingleIn(Reader, 0, MaxCharRotate);
    FCharRotates = ReadSingleArray(Reader, -MaxCharRotate, MaxCharRotate);
    FCharOffset = Reader.ReadBoolean();
    FCharMaxOffsetX = ReadSingleIn(Reader, 0, MaxCharOffset);
    FCharMaxOffsetY = ReadSingleIn(Reader, 0, MaxCharOffset);
    // Each coordinate of every move must lie within -10..10; the editors offer up to 9.9, which
    // passes.
    ReadPointFArray(Reader, FCharOffsets, -MaxCharOffset, MaxCharOffset);
    for (ARGB* Color : {&FFarbeHGGluehen, &FFarbeHGOversized, &FFarbeHGPolygon})
        *Color = ReadColor(Reader);
    // The glow, oversize and polygon sizes are fractions of the font size and the smoothing a
    // fraction too, so all nine share the bound 0..1.
    for (float* Value : {&FRelSizeHGGluehen, &FRelSizeHGOversized, &FRelSizeHGPolygonX, &FRelSizeHGPolygonY,
                         &FSmoothHGPolygon, &FHGPolyRoundSize, &FHGPolyLevelSize, &FHGPolyHexaSize,
                         &FHGPolyBulgeSize})
        *Value = ReadSingleIn(Reader, 0, MaxRelSize);
    // The fill comes last, as in Write.
    FFuellung->Read(Reader);
}

// The old record holds an integer whose low byte picks the effect, then an integer width or an
// ignored integer, then the outline flag, an outline colour and the fill; fields it does not set
// keep their current values.
void TSchriftInfo::ReadV22(TReader& Reader)
{
    // Only the low byte counts, so 0x0102 selects case 2, relief.
    switch (Reader.ReadInteger() & 0xFF) {
    case 1:
        FTextEffekt = teSchatten;
        FTextFuellung = tfSchriftFarbe;
        FBreiteSchatten = ReadOldBreite(Reader);
        break;
    case 2:
        FTextEffekt = teRelief;
        FTextFuellung = tfOhne;
        FBreiteRelief = ReadOldBreite(Reader);
        break;
    case 3:
        FTextEffekt = teGravur;
        FTextFuellung = tfOhne;
        FBreiteRelief = ReadOldBreite(Reader);
        break;
    // A plain outline keeps no width of its own in the old record: it gets 0.1, and the stored
    // integer is read and dropped.
    case 4:
        FTextOutline = toOutline;
        FTextFuellung = tfOhne;
        FBreiteUL1 = 0.1f;
        Reader.ReadInteger();
        break;
    // Unknown effect codes still consume their integer so that the fields after it stay aligned.
    default:
        Reader.ReadInteger();
        break;
    }
    // The outline flag is applied only at the end, because the fill decision below must still see
    // the toOutline set by case 4.
    const bool Outline = Reader.ReadBoolean();
    // The old outline colour is a colour without alpha; it is made opaque.
    FFarbeUL1 = MakeARGB(255, TColor(Reader.ReadInteger()));
    // From layout 13 a separate filled flag precedes the fill record; before that the fill itself
    // decides, counting as filled when its background is not EmptyFill.
    if (LayoutVersion >= 13) {
        const bool Filled = Reader.ReadBoolean();
        if (Filled && FTextOutline == toOutline)
            FTextFuellung = tfFuellung;
        FFuellung->Read(Reader);
    } else {
        FFuellung->ReadV12(Reader);
        if (FFuellung->FillBG() != EmptyFill && FTextOutline == toOutline)
            FTextFuellung = tfFuellung;
    }
    // Without the flag the text is not outlined, even when case 4 chose toOutline; the fill
    // decision above has already been made.
    if (!Outline)
        FTextOutline = toNormal;
}

// MFF methods edit the fill colours used by tfMehrfarbig, MUL methods the outline colours of
// toMultiColor, both through the shared colour helpers.
void TSchriftInfo::MFFFarbeAdd(ARGB Color)
{
    AddGPColor(FMehrfarben, Color);
}

void TSchriftInfo::MFFFarbeInsert(ARGB Color, int Index)
{
    InsertGPColor(FMehrfarben, Color, Index);
}

void TSchriftInfo::MFFFarbeDelete(int Index)
{
    DeleteGPColor(FMehrfarben, Index);
}

void TSchriftInfo::MFFFarbeMove(int FromIndex, int ToIndex)
{
    MoveGPColor(FMehrfarben, FromIndex, ToIndex);
}

// The list grows or shrinks to Anzahl entries through ArraySetLength.
void TSchriftInfo::MFFFarbenAnzahl(int Anzahl)
{
    ArraySetLength(FMehrfarben, Anzahl);
}

void TSchriftInfo::MULFarbeAdd(ARGB Color)
{
    AddGPColor(FMehrfarbenUL, Color);
}

void TSchriftInfo::MULFarbeInsert(ARGB Color, int Index)
{
    InsertGPColor(FMehrfarbenUL, Color, Index);
}

void TSchriftInfo::MULFarbeDelete(int Index)
{
    DeleteGPColor(FMehrfarbenUL, Index);
}

void TSchriftInfo::MULFarbeMove(int FromIndex, int ToIndex)
{
    MoveGPColor(FMehrfarbenUL, FromIndex, ToIndex);
}

void TSchriftInfo::MULFarbenAnzahl(int Anzahl)
{
    ArraySetLength(FMehrfarbenUL, Anzahl);
}

// The dancing lists are plain float and point arrays, so adding simply appends.
void TSchriftInfo::CharRotatesAdd(float Rotate)
{
    FCharRotates.push_back(Rotate);
}

void TSchriftInfo::CharRotatesInsert(float Rotate, int Index)
{
    ArrayInsert(FCharRotates, Rotate, Index);
}

void TSchriftInfo::CharRotatesDelete(int Index)
{
    ArrayDelete(FCharRotates, Index);
}

void TSchriftInfo::CharRotatesMove(int FromIndex, int ToIndex)
{
    ArrayMove(FCharRotates, FromIndex, ToIndex);
}

// A longer list gets zero entries at its end, which turn those characters by nothing.
void TSchriftInfo::CharRotatesAnzahl(int Anzahl)
{
    ArraySetLength(FCharRotates, Anzahl);
}

void TSchriftInfo::CharOffsetsAdd(const TGPPointF& Offset)
{
    FCharOffsets.push_back(Offset);
}

void TSchriftInfo::CharOffsetsInsert(const TGPPointF& Offset, int Index)
{
    ArrayInsert(FCharOffsets, Offset, Index);
}

void TSchriftInfo::CharOffsetsDelete(int Index)
{
    ArrayDelete(FCharOffsets, Index);
}

void TSchriftInfo::CharOffsetsMove(int FromIndex, int ToIndex)
{
    ArrayMove(FCharOffsets, FromIndex, ToIndex);
}

// A longer list gets moves of zero at its end.
void TSchriftInfo::CharOffsetsAnzahl(int Anzahl)
{
    ArraySetLength(FCharOffsets, Anzahl);
}

// Only the composite fill's structure is marked; with any other fill kind the structure is left
// unmarked even though FFuellung still holds one.
void TSchriftInfo::UpdateUsedResources()
{
    if (FTextFuellung == tfFuellung)
        FFuellung->UpdateUsedStruktur();
}
