#pragma once

// A shape's four alter values in percent, with the switch between one value
// for all four sides or corners and four separate values. Changes are pushed
// into the outline set as Parent, which reshapes itself by its form.

#include "platform/vcl/vcl_object.h"

class TGPExtPolygon;
class TReader;
class TWriter;

class TGPExtPolygonInfos : public TObject {
public:
    TGPExtPolygonInfos() = default;
    TGPExtPolygonInfos(const TGPExtPolygonInfos&) = delete;
    TGPExtPolygonInfos& operator=(const TGPExtPolygonInfos&) = delete;

    TGPExtPolygon* Parent() const { return FParent; }
    // Only points at the outline; pushes nothing.
    void SetParent(TGPExtPolygon* Value) { FParent = Value; }
    float AltValue() const { return FAltValue; }
    void SetAltValue(float Value);
    float AltValue1() const { return FAltValue1; }
    void SetAltValue1(float Value);
    float AltValue2() const { return FAltValue2; }
    void SetAltValue2(float Value);
    float AltValue3() const { return FAltValue3; }
    void SetAltValue3(float Value);
    float AltValue4() const { return FAltValue4; }
    void SetAltValue4(float Value);
    bool Symetrisch() const { return FSymetrisch; }
    void SetSymetrisch(bool Value);

    // Pushes the values of the current mode into the outline.
    void UpdatePolygon();
    // Copies the values and the mode; the parent stays and nothing is pushed.
    void Assign(const TGPExtPolygonInfos& Source);
    // The record: five Floats and a Boolean. Reading pushes nothing.
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;

private:
    // Stores Value when it differs (a NaN always differs); true when stored.
    static bool Store(float& Field, float Value);

    TGPExtPolygon* FParent = nullptr;
    float FAltValue = 20;
    float FAltValue1 = 20;
    float FAltValue2 = 20;
    float FAltValue3 = 20;
    float FAltValue4 = 20;
    bool FSymetrisch = true;
};
