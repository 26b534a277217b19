#pragma once

// The settings that bend a shape: bulged sides, regular polygons and stars,
// rounded corners. Their owners hear of every change through OnChanged,
// and the settings travel in layout files as fixed sequences of values.
// Also the small enumerations other parts of the program share.

#include "platform/vcl/vcl_object.h"

#include <cmath>
#include <cstdint>
#include <type_traits>
#include <utility>

class TReader;
class TWriter;

enum TFuellung { fueKeine, fueVerlauf, fueMuster, fueBild, fueSchraffur };
enum THAlignment { halLeft, halCenter, halRight };
enum TVAlignment { valTop, valCenter, valBottom };
enum TRRCorner { rrTL, rrTR, rrBR, rrBL };
enum TLineType { ltHorizontal, ltVertikal, ltDiagonal };
enum TUpdIntervall { uiUnbekannt, uiImmer, uiTaeglich, uiWoechtlich, uiNie };

// Setters store a differing value and raise OnChanged (when assigned) with
// the object as sender; a float that is not a number always differs.
// Read fills the fields without an event. Assign takes the values only: the
// target keeps its own handler, which is then raised once.
class TShapeParams : public TObject {
public:
    const TNotifyEvent& OnChanged() const { return FOnChanged; }
    void SetOnChanged(TNotifyEvent Value) { FOnChanged = std::move(Value); }

protected:
    TShapeParams() = default;
    explicit TShapeParams(TNotifyEvent OnChanged) : FOnChanged(std::move(OnChanged)) {}

    void Changed()
    {
        if (FOnChanged)
            FOnChanged(this);
    }

    template <typename T>
    void SetValue(T& Field, T Value)
    {
        if constexpr (std::is_floating_point_v<T>) {
            if (!std::isnan(Field) && !std::isnan(Value) && Field == Value)
                return;
        } else if (Field == Value) {
            return;
        }
        Field = Value;
        Changed();
    }

private:
    TNotifyEvent FOnChanged;
};

class TBuchtungenInfos : public TShapeParams {
public:
    // All 0, no handler.
    TBuchtungenInfos() = default;
    // Top and bottom bulged by 50.
    explicit TBuchtungenInfos(TNotifyEvent OnChanged);

    float BuchtungO() const { return FBuchtungO; }
    float BuchtungR() const { return FBuchtungR; }
    float BuchtungU() const { return FBuchtungU; }
    float BuchtungL() const { return FBuchtungL; }
    void SetBuchtungO(float Value);
    void SetBuchtungR(float Value);
    void SetBuchtungU(float Value);
    void SetBuchtungL(float Value);

    void Assign(const TBuchtungenInfos& Source);
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;

private:
    float FBuchtungO = 0;
    float FBuchtungR = 0;
    float FBuchtungU = 0;
    float FBuchtungL = 0;
};

class TPolygonInfos : public TShapeParams {
public:
    // All 0 and false, no handler.
    TPolygonInfos() = default;
    // A five-pointed star: sharpness 50, rounding 0.2, 25 % of the object.
    explicit TPolygonInfos(TNotifyEvent OnChanged);

    int32_t Ecken() const { return FEcken; }
    float Drehung() const { return FDrehung; }
    float Schaerfe() const { return FSchaerfe; }
    float Abrundung() const { return FAbrundung; }
    bool Relativ() const { return FRelativ; }
    int32_t RelValue() const { return FRelValue; }
    void SetEcken(int32_t Value);
    void SetDrehung(float Value);
    void SetSchaerfe(float Value);
    void SetAbrundung(float Value);
    void SetRelativ(bool Value);
    void SetRelValue(int32_t Value);

    void Assign(const TPolygonInfos& Source);
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;

private:
    int32_t FEcken = 0;
    float FDrehung = 0;
    float FSchaerfe = 0;
    float FAbrundung = 0;
    bool FRelativ = false;
    int32_t FRelValue = 0;
};

class TRundungenInfos : public TShapeParams {
public:
    // All false and 0, no handler.
    TRundungenInfos() = default;
    // All four corners rounded, RundungA 50, RundungH 50, RundungV 100.
    explicit TRundungenInfos(TNotifyEvent OnChanged);

    bool EckeOL() const { return FEckeOL; }
    bool EckeOR() const { return FEckeOR; }
    bool EckeUL() const { return FEckeUL; }
    bool EckeUR() const { return FEckeUR; }
    bool RundungG() const { return FRundungG; }
    float RundungA() const { return FRundungA; }
    float RundungH() const { return FRundungH; }
    float RundungV() const { return FRundungV; }
    void SetEckeOL(bool Value);
    void SetEckeOR(bool Value);
    void SetEckeUL(bool Value);
    void SetEckeUR(bool Value);
    void SetRundungG(bool Value);
    void SetRundungA(float Value);
    void SetRundungH(float Value);
    void SetRundungV(float Value);

    void Assign(const TRundungenInfos& Source);
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;

private:
    bool FEckeOL = false;
    bool FEckeOR = false;
    bool FEckeUL = false;
    bool FEckeUR = false;
    bool FRundungG = false;
    float FRundungA = 0;
    float FRundungH = 0;
    float FRundungV = 0;
};
