#pragma once

// The grid of a layout page: drawn lines that catch objects and points
// coming within a catch distance, and an invisible raster to whose steps
// positions are rounded. Both act only while the grid is shown (except
// for rounding a single point). Lengths are layout units.

#include "document/feld_types.h"

#include <QString>

#include <memory>

class TFeldBasis;
class TGPPen;
class TLayoutWindow;
class TMyGraphics;
class TReader;
class TWriter;

// The remainder of A by B in hundredths of a unit, computed on 64-bit
// integers after rounding both (halves to even); it takes the sign of A.
// 0 when B rounds to 0 hundredths.
float GridMod(float A, float B);

class TGitter {
public:
    // Below this, spacings, raster steps and catch distances take their
    // defaults: GridMod divides by them in hundredths.
    static constexpr float MinStep = 0.005f;

    explicit TGitter(bool Sichtbar);
    ~TGitter();
    TGitter(const TGitter&) = delete;
    TGitter& operator=(const TGitter&) = delete;

    void Clear();
    // The thirteen stored values; pens and the cleared visibility stay.
    void Assign(const TGitter& Source);
    std::unique_ptr<TGitter> Clone() const;
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;

    // The grid lines over the layout window's visible rectangle.
    void DrawGitter(TMyGraphics& Graphics, const TLayoutWindow& Preview) const;
    // The grid lines through the object's snap point.
    void DrawTouched(TMyGraphics& Graphics, const TLayoutWindow& Preview, const TFeldBasis& Feld) const;

    // A move delta, corrected; true when a delta is not 0 afterwards.
    bool FeldEinfangen(TFeldBasis& Feld, float& dx, float& dy) const;
    // A resize delta of the sides in SizeTypeSet, corrected.
    bool FeldEinfangen(TFeldBasis& Feld, TSizeTypeSet SizeTypeSet, float& dx, float& dy) const;
    void FeldEinfangenHorz(TFeldBasis& Feld, float& dx) const;
    void FeldEinfangenVert(TFeldBasis& Feld, float& dy) const;
    // Rounds a single point (whether the grid is shown or not).
    void KorrigierePos(float& X, float& Y) const;

    // Signed distances of a keyboard step to the next raster line.
    float GetNextLeftRaster(const TFeldBasis& Feld, bool UseSnapPos) const;
    float GetNextRightRaster(const TFeldBasis& Feld, bool UseSnapPos) const;
    float GetNextTopRaster(const TFeldBasis& Feld, bool UseSnapPos) const;
    float GetNextBottomRaster(const TFeldBasis& Feld, bool UseSnapPos) const;

    // Text in the status line with the modes Shift prevents.
    void ZeigeStatus(const QString& Text) const;
    bool ZeigeSnapPos() const { return FSichtbar && (FEinfangen || FEinrasten); }

    float GitterX() const { return FGitterX; }
    void SetGitterX(float Value) { FGitterX = StepOr(Value, DefaultGitter); }
    float GitterY() const { return FGitterY; }
    void SetGitterY(float Value) { FGitterY = StepOr(Value, DefaultGitter); }
    float GVersatzX() const { return FGVersatzX; }
    void SetGVersatzX(float Value) { FGVersatzX = Value; }
    float GVersatzY() const { return FGVersatzY; }
    void SetGVersatzY(float Value) { FGVersatzY = Value; }
    bool Sichtbar() const { return FSichtbar; }
    void SetSichtbar(bool Value) { FSichtbar = Value; }
    bool Einfangen() const { return FEinfangen; }
    void SetEinfangen(bool Value) { FEinfangen = Value; }
    float FangDeltaX() const { return FFangDeltaX; }
    void SetFangDeltaX(float Value) { FFangDeltaX = StepOr(Value, DefaultFangDelta); }
    float FangDeltaY() const { return FFangDeltaY; }
    void SetFangDeltaY(float Value) { FFangDeltaY = StepOr(Value, DefaultFangDelta); }
    float RasterX() const { return FRasterX; }
    void SetRasterX(float Value) { FRasterX = StepOr(Value, DefaultRaster); }
    float RasterY() const { return FRasterY; }
    void SetRasterY(float Value) { FRasterY = StepOr(Value, DefaultRaster); }
    float RVersatzX() const { return FRVersatzX; }
    void SetRVersatzX(float Value) { FRVersatzX = Value; }
    float RVersatzY() const { return FRVersatzY; }
    void SetRVersatzY(float Value) { FRVersatzY = Value; }
    bool Einrasten() const { return FEinrasten; }
    void SetEinrasten(bool Value) { FEinrasten = Value; }

private:
    static constexpr float DefaultGitter = 50;
    static constexpr float DefaultRaster = 50;
    static constexpr float DefaultFangDelta = 20;
    static float StepOr(float Value, float Default);

    struct TAxis;
    TAxis AxisX() const;
    TAxis AxisY() const;
    // One axis of a move or resize correction against Reference.
    static void Correct(const TAxis& Axis, float Reference, float& MovePos, float& d);
    static float NextRaster(float P, float Versatz, float Raster, bool Forward);

    float FGitterX = DefaultGitter;
    float FGitterY = DefaultGitter;
    float FGVersatzX = 0;
    float FGVersatzY = 0;
    bool FSichtbar = true;
    bool FEinfangen = false;
    float FFangDeltaX = DefaultFangDelta;
    float FFangDeltaY = DefaultFangDelta;
    float FRasterX = DefaultRaster;
    float FRasterY = DefaultRaster;
    float FRVersatzX = 0;
    float FRVersatzY = 0;
    bool FEinrasten = false;
    bool FNeuSichtbar = true;
    std::unique_ptr<TGPPen> FGitterPen;
    std::unique_ptr<TGPPen> FTouchPen;
};
