#pragma once

// Confetti: round leaves of different sizes and colours scattered over the
// fill. Every leaf keeps its own relative position, size and colour, chosen
// at random when a setting changes and stored with the pattern, so a saved
// fill looks the same on every paint. A two-colour blend serves as the
// density map of the scattering. On screen the leaves are rendered once into
// a cached bitmap; while pages are rendered for output they are drawn
// directly at the output's resolution.

#include "decoration/pattern_basic.h"
#include "base/color_names.h"
#include "drawing/band_fills.h"
#include "drawing/gp_colors.h"
#include "platform/gdiplus/gp_bitmap.h"

#include <functional>
#include <memory>
#include <vector>

class TGPSolidBrush;

// True while pages are rendered for output; the document model sets it at
// start-up. Unset, the pattern paints for the screen.
extern std::function<bool()> OnDruckModus;

class TPatternKonfettiBlatt : public TObject {
public:
    TPatternKonfettiBlatt(uint32_t Farbe, float Groesse);
    explicit TPatternKonfettiBlatt(TReader& Reader);
    TPatternKonfettiBlatt(const TPatternKonfettiBlatt& Source) = default;

    float RelPosX() const { return FRelPosX; }
    void SetRelPosX(float Value) { FRelPosX = Value; }
    float RelPosY() const { return FRelPosY; }
    void SetRelPosY(float Value) { FRelPosY = Value; }
    uint32_t Color() const { return FColor; }
    void SetColor(uint32_t Value) { FColor = Value; }
    float Size() const { return FSize; }
    void SetSize(float Value);

    // The leaf in the placement rectangle Place, filled with Brush set to
    // its colour.
    void Draw(TMyGraphics& Graphics, const TGPRectF& Place, TGPSolidBrush& Brush) const;
    void Write(TWriter& Writer) const;

private:
    float FRelPosX = 0;
    float FRelPosY = 0;
    float FSize;
    uint32_t FColor;
    float FHalfSize;
};

enum TPatternKonfettiFarben : uint8_t { pkfEinfarbig, pkfAuswahl, pkfZufaellig };

class TPatternKonfetti : public TPatternBasic {
public:
    // A screen bitmap above this many pixels is not made; the leaves are
    // then drawn directly.
    static constexpr int64_t MaxBitmapPixels = 64LL * 1024 * 1024;

    TPatternKonfetti();
    explicit TPatternKonfetti(TReader& Reader);
    explicit TPatternKonfetti(const TPatternBasic& Source);

    int BlaettchenMenge() const { return int(FBlaettchen.size()); }
    // Fewer: the last leaves go; more: new leaves at (0, 0) with new colours
    // and sizes.
    void SetBlaettchenMenge(int Value);
    TPatternKonfettiBlatt* Blatt(int Index) const { return FBlaettchen[size_t(Index)].get(); }

    TBlendFillType VerteilMuster() const { return FVerteilMuster; }
    void SetVerteilMuster(TBlendFillType Value) { FVerteilMuster = Value; }
    bool VerteilInverse() const { return FVerteilInverse; }
    void SetVerteilInverse(bool Value) { FVerteilInverse = Value; }
    TPatternKonfettiFarben Farben() const { return FFarben; }
    void SetFarben(TPatternKonfettiFarben Value) { FFarben = Value; }
    uint32_t FarbeFest() const { return FFarbeFest; }
    void SetFarbeFest(uint32_t Value) { FFarbeFest = Value; }
    const TGPColors& FarbenListe() const { return FFarbenListe; }
    void SetFarbenListe(const TGPColors& Value) { FFarbenListe = Value; }
    TRandomColorRange FarbenZufall() const { return FFarbenZufall; }
    void SetFarbenZufall(TRandomColorRange Value) { FFarbenZufall = Value; }
    bool FarbenGrau() const { return FFarbenGrau; }
    void SetFarbenGrau(bool Value) { FFarbenGrau = Value; }
    float MinGroesse() const { return FMinGroesse; }
    void SetMinGroesse(float Value);
    float MaxGroesse() const { return FMaxGroesse; }
    void SetMaxGroesse(float Value);
    bool Vollstaendig() const { return FVollstaendig; }
    void SetVollstaendig(bool Value);

    // Places every leaf anew by the density map.
    void Verteilen();
    // A new colour for every leaf.
    void Faerben();
    // A new size for every leaf.
    void NeueGroessen();

    // The colour list; none of these recolours the leaves.
    void FarbeAdd(uint32_t Color) { AddGPColor(FFarbenListe, Color); }
    void FarbeInsert(uint32_t Color, int Index) { InsertGPColor(FFarbenListe, Color, Index); }
    void FarbeDelete(int Index) { DeleteGPColor(FFarbenListe, Index); }
    void FarbeMove(int FromIndex, int ToIndex) { MoveGPColor(FFarbenListe, FromIndex, ToIndex); }
    void FarbenAnzahl(int Anzahl);

    // The rectangle within OutRect over which the relative positions run.
    TGPRectF PlacementRect(const TGPRectF& OutRect) const;
    // The screen cache, null until painted for the screen.
    const TGPBitmap* CachedBitmap() const { return FBitmap.get(); }

    void Read(TReader& Reader) override;
    void Draw(TMyGraphics& Graphics, const TGPRectF& OutRect) override;
    using TPatternBasic::Draw;
    void Write(TWriter& Writer) const override;

private:
    void Defaults();
    uint32_t NeueFarbe() const;
    float NeueGroesse() const;
    void UpdateGroessen();
    void DrawLeaves(TMyGraphics& Graphics, const TGPRectF& Place) const;
    bool MakeBitmap(const TMyGraphics& Graphics, const TGPRectF& OutRect);

    std::vector<std::unique_ptr<TPatternKonfettiBlatt>> FBlaettchen;
    TBlendFillType FVerteilMuster = bfColor1;
    bool FVerteilInverse = false;
    TPatternKonfettiFarben FFarben = pkfZufaellig;
    uint32_t FFarbeFest = 0xFFFFD700;
    TGPColors FFarbenListe{0xFFFF0000, 0xFF0000FF, 0xFF008000, 0xFFFFFF00};
    TRandomColorRange FFarbenZufall = rcrBright;
    bool FFarbenGrau = false;
    float FMinGroesse = 25;
    float FMaxGroesse = 25;
    bool FVollstaendig = true;
    bool FFesteGroesse = true;
    int FDeltaGroesse = 0;
    float FOutWidth = 0;
    float FOutHeight = 0;
    std::unique_ptr<TGPBitmap> FBitmap;
};
