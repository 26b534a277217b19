/*
 * Holds a shape's alter values and pushes changes into the parent outline. A setter stores a
 * changed value and forwards it only when the value belongs to the current mode: AltValue in
 * symmetric mode, AltValue1 to AltValue4 otherwise. Switching the mode sends the whole set of the
 * new mode through UpdatePolygon. Assign and Read only copy fields, so the outline keeps its shape
 * until UpdatePolygon or a forwarding setter runs.
 */
#include "shapes/alter_values.h"

#include "base/filer.h"
#include "shapes/ext_polygon.h"

bool TGPExtPolygonInfos::Store(float& Field, float Value)
{
    if (Field == Value)
        return false;
    Field = Value;
    return true;
}

void TGPExtPolygonInfos::SetAltValue(float Value)
{
    // Example: in separate mode, SetAltValue(30) stores 30 but leaves the outline alone; the value
    // takes effect once SetSymetrisch(true) runs UpdatePolygon.
    if (Store(FAltValue, Value) && FSymetrisch && FParent)
        FParent->SetAlterValues(Value);
}

void TGPExtPolygonInfos::SetAltValue1(float Value)
{
    if (Store(FAltValue1, Value) && !FSymetrisch && FParent)
        FParent->SetValue1(Value);
}

void TGPExtPolygonInfos::SetAltValue2(float Value)
{
    if (Store(FAltValue2, Value) && !FSymetrisch && FParent)
        FParent->SetValue2(Value);
}

void TGPExtPolygonInfos::SetAltValue3(float Value)
{
    if (Store(FAltValue3, Value) && !FSymetrisch && FParent)
        FParent->SetValue3(Value);
}

void TGPExtPolygonInfos::SetAltValue4(float Value)
{
    if (Store(FAltValue4, Value) && !FSymetrisch && FParent)
        FParent->SetValue4(Value);
}

void TGPExtPolygonInfos::SetSymetrisch(bool Value)
{
    if (FSymetrisch == Value)
        return;
    FSymetrisch = Value;
    // Runs only on a real change, so setting the same mode again pushes nothing.
    UpdatePolygon();
}

void TGPExtPolygonInfos::UpdatePolygon()
{
    if (!FParent)
        return;
    if (FSymetrisch)
        FParent->SetAlterValues(FAltValue);
    else
        FParent->SetAlterValues(FAltValue1, FAltValue2, FAltValue3, FAltValue4);
}

void TGPExtPolygonInfos::Assign(const TGPExtPolygonInfos& Source)
{
    FAltValue = Source.FAltValue;
    FAltValue1 = Source.FAltValue1;
    FAltValue2 = Source.FAltValue2;
    FAltValue3 = Source.FAltValue3;
    FAltValue4 = Source.FAltValue4;
    FSymetrisch = Source.FSymetrisch;
}

void TGPExtPolygonInfos::Read(TReader& Reader)
{
    FAltValue = ReadFiniteSingle(Reader);
    FAltValue1 = ReadFiniteSingle(Reader);
    FAltValue2 = ReadFiniteSingle(Reader);
    FAltValue3 = ReadFiniteSingle(Reader);
    FAltValue4 = ReadFiniteSingle(Reader);
    FSymetrisch = Reader.ReadBoolean();
}

void TGPExtPolygonInfos::Write(TWriter& Writer) const
{
    // Written in the same order Read expects: five Floats, then the Boolean.
    Writer.WriteFloat(FAltValue);
    Writer.WriteFloat(FAltValue1);
    Writer.WriteFloat(FAltValue2);
    Writer.WriteFloat(FAltValue3);
    Writer.WriteFloat(FAltValue4);
    Writer.WriteBoolean(FSymetrisch);
}
