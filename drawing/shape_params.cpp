/*
 * Implements three sets of shape settings on top of TShapeParams. Each setter hands its field to
 * SetValue, which stores a differing value and raises the owner's OnChanged. Assign copies every
 * field of another set directly and raises Changed once afterwards, while Read fills the fields
 * from a layout file without any event. Read and Write walk the fields in one fixed order with no
 * tags or counts, so that order is the file format and the two must change together.
 */
#include "drawing/shape_params.h"

#include "base/filer.h"

#include <cmath>
#include <type_traits>
#include <utility>

namespace {

// Every float field of the three records goes through this one helper, so how a float is taken
// from a layout file is decided in one place.
float ReadSingle(TReader& Reader)
{
    return ReadFiniteSingle(Reader);
}

}  // namespace

// --- TBuchtungenInfos

TBuchtungenInfos::TBuchtungenInfos(TNotifyEvent OnChanged)
    : TShapeParams(std::move(OnChanged)), FBuchtungO(50), FBuchtungU(50)
{
}

// Through SetValue, storing a value equal to the current one raises nothing, but a NaN counts as a
// change every time, so setting NaN twice raises OnChanged twice.
void TBuchtungenInfos::SetBuchtungO(float Value) { SetValue(FBuchtungO, Value); }
void TBuchtungenInfos::SetBuchtungR(float Value) { SetValue(FBuchtungR, Value); }
void TBuchtungenInfos::SetBuchtungU(float Value) { SetValue(FBuchtungU, Value); }
void TBuchtungenInfos::SetBuchtungL(float Value) { SetValue(FBuchtungL, Value); }

// Fields are copied directly rather than through the setters, so the owner hears one Changed
// instead of up to four, and hears it even when every value was already equal; the handler itself
// is not copied.
void TBuchtungenInfos::Assign(const TBuchtungenInfos& Source)
{
    FBuchtungO = Source.FBuchtungO;
    FBuchtungR = Source.FBuchtungR;
    FBuchtungU = Source.FBuchtungU;
    FBuchtungL = Source.FBuchtungL;
    Changed();
}

// Must read O, R, U, L in the order Write writes them. No event follows, so an owner that needs to
// redraw after loading has to see to it itself.
void TBuchtungenInfos::Read(TReader& Reader)
{
    FBuchtungO = ReadSingle(Reader);
    FBuchtungR = ReadSingle(Reader);
    FBuchtungU = ReadSingle(Reader);
    FBuchtungL = ReadSingle(Reader);
}

void TBuchtungenInfos::Write(TWriter& Writer) const
{
    Writer.WriteFloat(FBuchtungO);
    Writer.WriteFloat(FBuchtungR);
    Writer.WriteFloat(FBuchtungU);
    Writer.WriteFloat(FBuchtungL);
}

// --- TPolygonInfos

TPolygonInfos::TPolygonInfos(TNotifyEvent OnChanged)
    : TShapeParams(std::move(OnChanged)), FEcken(5), FSchaerfe(50), FAbrundung(0.2f), FRelativ(true), FRelValue(25)
{
}

void TPolygonInfos::SetEcken(int32_t Value) { SetValue(FEcken, Value); }
void TPolygonInfos::SetDrehung(float Value) { SetValue(FDrehung, Value); }
void TPolygonInfos::SetSchaerfe(float Value) { SetValue(FSchaerfe, Value); }
void TPolygonInfos::SetAbrundung(float Value) { SetValue(FAbrundung, Value); }
void TPolygonInfos::SetRelativ(bool Value) { SetValue(FRelativ, Value); }
void TPolygonInfos::SetRelValue(int32_t Value) { SetValue(FRelValue, Value); }

void TPolygonInfos::Assign(const TPolygonInfos& Source)
{
    FEcken = Source.FEcken;
    FDrehung = Source.FDrehung;
    FSchaerfe = Source.FSchaerfe;
    FAbrundung = Source.FAbrundung;
    FRelativ = Source.FRelativ;
    FRelValue = Source.FRelValue;
    Changed();
}

// The record is an integer, three floats, a boolean and an integer, exactly as Write lays it out;
// a value read out of order shifts every later field.
void TPolygonInfos::Read(TReader& Reader)
{
    FEcken = Reader.ReadInteger();
    FDrehung = ReadSingle(Reader);
    FSchaerfe = ReadSingle(Reader);
    FAbrundung = ReadSingle(Reader);
    FRelativ = Reader.ReadBoolean();
    FRelValue = Reader.ReadInteger();
}

void TPolygonInfos::Write(TWriter& Writer) const
{
    Writer.WriteInteger(FEcken);
    Writer.WriteFloat(FDrehung);
    Writer.WriteFloat(FSchaerfe);
    Writer.WriteFloat(FAbrundung);
    Writer.WriteBoolean(FRelativ);
    Writer.WriteInteger(FRelValue);
}

// --- TRundungenInfos

TRundungenInfos::TRundungenInfos(TNotifyEvent OnChanged)
    : TShapeParams(std::move(OnChanged)), FEckeOL(true), FEckeOR(true), FEckeUL(true), FEckeUR(true),
      FRundungG(true), FRundungA(50), FRundungH(50), FRundungV(100)
{
}

void TRundungenInfos::SetEckeOL(bool Value) { SetValue(FEckeOL, Value); }
void TRundungenInfos::SetEckeOR(bool Value) { SetValue(FEckeOR, Value); }
void TRundungenInfos::SetEckeUL(bool Value) { SetValue(FEckeUL, Value); }
void TRundungenInfos::SetEckeUR(bool Value) { SetValue(FEckeUR, Value); }
void TRundungenInfos::SetRundungG(bool Value) { SetValue(FRundungG, Value); }
void TRundungenInfos::SetRundungA(float Value) { SetValue(FRundungA, Value); }
void TRundungenInfos::SetRundungH(float Value) { SetValue(FRundungH, Value); }
void TRundungenInfos::SetRundungV(float Value) { SetValue(FRundungV, Value); }

void TRundungenInfos::Assign(const TRundungenInfos& Source)
{
    FEckeOL = Source.FEckeOL;
    FEckeOR = Source.FEckeOR;
    FEckeUL = Source.FEckeUL;
    FEckeUR = Source.FEckeUR;
    FRundungG = Source.FRundungG;
    FRundungA = Source.FRundungA;
    FRundungH = Source.FRundungH;
    FRundungV = Source.FRundungV;
    Changed();
}

// Five booleans (corners OL, OR, UL, UR, then RundungG) come before the three floats, the same
// order Write uses.
void TRundungenInfos::Read(TReader& Reader)
{
    FEckeOL = Reader.ReadBoolean();
    FEckeOR = Reader.ReadBoolean();
    FEckeUL = Reader.ReadBoolean();
    FEckeUR = Reader.ReadBoolean();
    FRundungG = Reader.ReadBoolean();
    FRundungA = ReadSingle(Reader);
    FRundungH = ReadSingle(Reader);
    FRundungV = ReadSingle(Reader);
}

void TRundungenInfos::Write(TWriter& Writer) const
{
    Writer.WriteBoolean(FEckeOL);
    Writer.WriteBoolean(FEckeOR);
    Writer.WriteBoolean(FEckeUL);
    Writer.WriteBoolean(FEckeUR);
    Writer.WriteBoolean(FRundungG);
    Writer.WriteFloat(FRundungA);
    Writer.WriteFloat(FRundungH);
    Writer.WriteFloat(FRundungV);
}
