/*
 * Reads and writes the base part of every object's stream record, choosing among record layouts by
 * LayoutVersion. _Read sends layouts up to version 12 to _ReadBasisV12 and otherwise reads the ID
 * (from version 28) and then the shared body in _ReadBasis. Both readers resolve the area through
 * the layout tree, range-check position and size, set the rotation and reset the cached angle.
 * WriteBasis writes every field unconditionally, in the order _Read and _ReadBasis take them at
 * version 32 and above, and counts a step in the status window.
 */
#include "document/feld_basis.h"

#include "base/filer.h"
#include "base/layout_version.h"
#include "decoration/feld_schatten.h"
#include "document/document_state.h"
#include "document/layout_basis.h"
#include "document/layout_lengths.h"
#include "document/layout_progress.h"

#include <limits>

namespace {

// Turns of more than a thousand radians are no rotation the editors make.
constexpr double MaxRotate = 1000.0;

// Width and height go through the same ±MaxLayoutLength bound as the position.
float ReadPosition(TReader& Reader) { return float(ReadFloatInRange(Reader, -MaxLayoutLength, MaxLayoutLength)); }

// Version-12 layouts store lengths as integers; a value outside ±MaxLayoutLength, such as
// 2147483647, raises a read error before it reaches the geometry.
float ReadOldPosition(TReader& Reader)
{
    const int32_t value = Reader.ReadInteger();
    if (value < -MaxLayoutLength || value > MaxLayoutLength)
        RaiseReadError();
    return float(value);
}

// The area of a record; null for a reference outside the tree.
TLayoutBereich* FindBereich(int32_t BlattArt, int32_t SeitenIdx, int32_t Typ)
{
    TLayoutBasis* layout = GetLayout();
    // Sheet kind and area type are byte-sized enumerations, so only 0..255 is passed on; -3 or 300
    // gives null instead of an out-of-range cast, and so does a missing layout.
    const int32_t maxByte = std::numeric_limits<uint8_t>::max();
    if (!layout || BlattArt < 0 || BlattArt > maxByte || Typ < 0 || Typ > maxByte)
        return nullptr;
    return layout->GetBereich(TBlattArt(BlattArt), SeitenIdx, TBereichTyp(Typ));
}

}  // namespace

void TFeldBasis::_Read(TReader& Reader)
{
    // These records have no ID and use the old area numbering; _ReadBasisV12 also reports progress
    // itself.
    if (LayoutVersion <= 12) {
        _ReadBasisV12(Reader);
        return;
    }
    FIstNeu = false;
    FChanging = false;
    // The ID comes first from version 28 on, which matches WriteBasis writing FID before the area.
    if (LayoutVersion >= 28)
        FID = Reader.ReadInteger();
    _ReadBasis(Reader);
    LayoutFortschritt(Reader.Position());
}

void TFeldBasis::_ReadPrint(TReader& Reader) { _Read(Reader); }

void TFeldBasis::_ReadBasis(TReader& Reader)
{
    FIstNeu = false;
    FChanging = false;
    // From version 28 the area is sheet kind, page index and type, and -1 as the sheet kind means
    // no area; earlier records lack the sheet kind, so -1 in the page index means no area and
    // sheet kind 0 is assumed.
    if (LayoutVersion >= 28) {
        const int32_t blattArt = Reader.ReadInteger();
        if (blattArt == -1) {
            FBereich = nullptr;
        } else {
            const int32_t seitenIdx = Reader.ReadInteger();
            const int32_t typ = Reader.ReadInteger();
            FBereich = FindBereich(blattArt, seitenIdx, typ);
        }
    } else {
        const int32_t seitenIdx = Reader.ReadInteger();
        if (seitenIdx == -1) {
            FBereich = nullptr;
        } else {
            const int32_t typ = Reader.ReadInteger();
            FBereich = FindBereich(0, seitenIdx, typ);
        }
    }
    FPosX = ReadPosition(Reader);
    FPosY = ReadPosition(Reader);
    FWidth = ReadPosition(Reader);
    FHeight = ReadPosition(Reader);
    FAutoWidth = Reader.ReadBoolean();
    FAutoHeight = Reader.ReadBoolean();
    // Anchors are ordinals checked against RelPosCount, so a stored value beyond the enumeration
    // is never cast.
    FRelXPos = TRelXPos(ReadOrdinal(Reader, RelPosCount));
    FRelYPos = TRelYpos(ReadOrdinal(Reader, RelPosCount));
    // The stored turn is bounded to ±MaxRotate before SetRotate sees it.
    SetRotate(ReadFloatInRange(Reader, -MaxRotate, MaxRotate));
    FRotFilling = Reader.ReadBoolean();
    // Shadow from version 17, fixing from 18, snap positions from 28 and snap-move from 32; an
    // older record leaves these fields at the values they already had.
    if (LayoutVersion >= 17)
        FSchatten->Read(Reader);
    if (LayoutVersion >= 18)
        FFixiert = Reader.ReadBoolean();
    if (LayoutVersion >= 28) {
        FSnapHPos = TSnapHPos(ReadOrdinal(Reader, SnapPosCount));
        FSnapVPos = TSnapVPos(ReadOrdinal(Reader, SnapPosCount));
    }
    if (LayoutVersion >= 32)
        FSnapMove = Reader.ReadBoolean();
    // OldAngle starts equal to the loaded angle.
    FAngle = FldAngle();
    FOldAngle = FAngle;
}

void TFeldBasis::_ReadBasisV12(TReader& Reader)
{
    FIstNeu = false;
    FChanging = false;
    // Before DateiVersion 3 areas were numbered one lower, so a stored 0 becomes 1; a number still
    // negative after the shift selects area (0, 0, 0), and any other goes through GetBereichAlt.
    int32_t bereich = Reader.ReadInteger();
    if (DateiVersion < 3)
        bereich += 1;
    TLayoutBasis* layout = GetLayout();
    if (!layout)
        FBereich = nullptr;
    else if (bereich < 0)
        FBereich = layout->GetBereich(0, 0, 0);
    else
        FBereich = layout->GetBereichAlt(bereich);
    FPosX = ReadOldPosition(Reader);
    FPosY = ReadOldPosition(Reader);
    FWidth = ReadOldPosition(Reader);
    FHeight = ReadOldPosition(Reader);
    FAutoWidth = Reader.ReadBoolean();
    FAutoHeight = Reader.ReadBoolean();
    FRelXPos = TRelXPos(ReadOrdinal(Reader, RelPosCount));
    FRelYPos = TRelYpos(ReadOrdinal(Reader, RelPosCount));
    // Rotation exists only from version 8 and the rotate-filling flag from version 9; earlier
    // records keep the values already set.
    if (LayoutVersion >= 8)
        SetRotate(ReadFloatInRange(Reader, -MaxRotate, MaxRotate));
    if (LayoutVersion >= 9)
        FRotFilling = Reader.ReadBoolean();
    FAngle = FldAngle();
    FOldAngle = FAngle;
    LayoutFortschritt(Reader.Position());
}

void TFeldBasis::_Write(TWriter& Writer) const
{
    // Objects that cannot be edited add nothing here, but an overriding kind may still write its
    // own part after this call.
    if (FCanEdit)
        WriteBasis(Writer);
}

void TFeldBasis::WriteBasis(TWriter& Writer) const
{
    Writer.WriteInteger(FID);
    // An area without a page is written as -1 alone, which _ReadBasis reads back as no area
    // because the sheet kind comes first.
    const TLayoutBasisSeite* seite = FBereich ? FBereich->Seite() : nullptr;
    if (seite) {
        Writer.WriteInteger(int32_t(seite->BlattArt()));
        Writer.WriteInteger(seite->Index());
        Writer.WriteInteger(int32_t(FBereich->BereichTyp()));
    } else {
        Writer.WriteInteger(-1);
    }
    Writer.WriteFloat(FPosX);
    Writer.WriteFloat(FPosY);
    Writer.WriteFloat(FWidth);
    Writer.WriteFloat(FHeight);
    Writer.WriteBoolean(FAutoWidth);
    Writer.WriteBoolean(FAutoHeight);
    Writer.WriteInteger(int32_t(FRelXPos));
    Writer.WriteInteger(int32_t(FRelYPos));
    Writer.WriteFloat(FRotate);
    Writer.WriteBoolean(FRotFilling);
    FSchatten->Write(Writer);
    Writer.WriteBoolean(FFixiert);
    Writer.WriteInteger(int32_t(FSnapHPos));
    Writer.WriteInteger(int32_t(FSnapVPos));
    Writer.WriteBoolean(FSnapMove);
    // The status window counts the objects saved; no events are let
    // through, so nothing can change the layout while it is written.
    StatusSchritt();
}

void TFeldBasis::_WritePrint(TWriter& Writer) const
{
    _Write(Writer);
    // Print writing counts its own layout step on top of the StatusSchritt inside WriteBasis.
    LayoutSchritt();
}
