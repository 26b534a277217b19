#pragma once

// Squares: one block of rows × columns squares of one size, placed in the
// fill by a horizontal and a vertical alignment; it does not repeat. Every
// square keeps its own colours, blend kind and rotation, computed from the
// pattern's settings when a setting changes and stored with the pattern, so
// a block can be coloured and turned along a blend across the whole block,
// at random or uniformly.

#include "decoration/pattern_basic.h"
#include "base/color_names.h"
#include "drawing/band_fills.h"
#include "drawing/gp_colors.h"
#include "drawing/gp_rects.h"

#include <memory>
#include <vector>

class TPatternQuadratInfo : public TObject {
public:
    TPatternQuadratInfo(uint32_t Farbe1, uint32_t Farbe2, TBlendFillType Verlauf);
    explicit TPatternQuadratInfo(TReader& Reader);
    TPatternQuadratInfo(const TPatternQuadratInfo& Source) = default;

    uint32_t Color1() const { return FColor1; }
    uint32_t Color2() const { return FColor2; }
    TBlendFillType Verlauf() const { return FVerlauf; }
    float Drehung() const { return FDrehung; }
    void SetDrehung(float Value) { FDrehung = Value; }

    // Colour 1 alone; colour 2 stays as it is.
    void SetEinfarbig(uint32_t Farbe);
    void SetVerlauf(uint32_t Farbe1, uint32_t Farbe2, TBlendFillType Verlauf);
    // The square centred at (X, Y), turned about its centre.
    void Draw(TMyGraphics& Graphics, float X, float Y, float HalfSize, float Size) const;
    void Write(TWriter& Writer) const;

private:
    uint32_t FColor1;
    uint32_t FColor2;
    TBlendFillType FVerlauf;
    float FDrehung = 0;
};

class TPatternQuadrateReihe : public TObject {
public:
    TPatternQuadrateReihe(int Spalten, uint32_t Farbe1, uint32_t Farbe2, TBlendFillType Verlauf);
    explicit TPatternQuadrateReihe(TReader& Reader);
    TPatternQuadrateReihe(const TPatternQuadrateReihe& Source);

    int Count() const { return int(FQuadrate.size()); }
    TPatternQuadratInfo* Items(int Index) const { return FQuadrate[size_t(Index)].get(); }
    // Appends white-on-black squares or cuts the row.
    void ChangeSpalten(int Spalten);
    void Write(TWriter& Writer) const;

private:
    std::vector<std::unique_ptr<TPatternQuadratInfo>> FQuadrate;
};

enum TPatternQuadrateFarben : uint8_t { pqfEinfarbig, pqfAuswahl, pqfZufaellig, pqfVerlaufQ, pqfVerlaufF };

class TPatternQuadrate : public TPatternBasic {
public:
    // The blend bitmaps of colouring and turning are made at most this many
    // pixels a side and sampled at the scaled centres.
    static constexpr int MaxBlendSide = 2048;

    TPatternQuadrate();
    explicit TPatternQuadrate(TReader& Reader);
    explicit TPatternQuadrate(const TPatternBasic& Source);

    int Reihen() const { return FReihen; }
    void SetReihen(int Value);
    int Spalten() const { return FSpalten; }
    void SetSpalten(int Value);
    float Groesse() const { return FGroesse; }
    void SetGroesse(float Value) { FGroesse = Value; }
    float Zwischenraum() const { return FZwischenraum; }
    void SetZwischenraum(float Value) { FZwischenraum = Value; }
    float Drehung() const { return FDrehung; }
    void SetDrehung(float Value) { Change(FDrehung, Value, &TPatternQuadrate::Drehen); }
    TBlendFillType DrehVerlauf() const { return FDrehVerlauf; }
    void SetDrehVerlauf(TBlendFillType Value) { Change(FDrehVerlauf, Value, &TPatternQuadrate::Drehen); }
    bool DrehInverse() const { return FDrehInverse; }
    void SetDrehInverse(bool Value) { Change(FDrehInverse, Value, &TPatternQuadrate::Drehen); }
    bool DrehZufall() const { return FDrehZufall; }
    void SetDrehZufall(bool Value) { Change(FDrehZufall, Value, &TPatternQuadrate::Drehen); }
    TPatternQuadrateFarben Farben() const { return FFarben; }
    void SetFarben(TPatternQuadrateFarben Value) { Change(FFarben, Value, &TPatternQuadrate::Faerben); }
    TBlendFillType FarbVerlauf() const { return FFarbVerlauf; }
    void SetFarbVerlauf(TBlendFillType Value) { Change(FFarbVerlauf, Value, &TPatternQuadrate::Faerben); }
    uint32_t Farbe1() const { return FFarbe1; }
    void SetFarbe1(uint32_t Value) { Change(FFarbe1, Value, &TPatternQuadrate::Faerben); }
    uint32_t Farbe2() const { return FFarbe2; }
    void SetFarbe2(uint32_t Value) { Change(FFarbe2, Value, &TPatternQuadrate::Faerben); }
    TRandomColorRange FarbenZufall() const { return FFarbenZufall; }
    void SetFarbenZufall(TRandomColorRange Value) { Change(FFarbenZufall, Value, &TPatternQuadrate::Faerben); }
    bool FarbenGrau() const { return FFarbenGrau; }
    void SetFarbenGrau(bool Value) { Change(FFarbenGrau, Value, &TPatternQuadrate::Faerben); }
    const TGPColors& FarbenListe() const { return FFarbenListe; }
    void SetFarbenListe(const TGPColors& Value) { FFarbenListe = Value; }
    float HAbstand() const { return FHAbstand; }
    void SetHAbstand(float Value) { FHAbstand = Value; }
    float VAbstand() const { return FVAbstand; }
    void SetVAbstand(float Value) { FVAbstand = Value; }
    TRectAlign HAlign() const { return FHAlign; }
    void SetHAlign(TRectAlign Value) { FHAlign = Value; }
    TRectAlign VAlign() const { return FVAlign; }
    void SetVAlign(TRectAlign Value) { FVAlign = Value; }

    // The stored rows.
    int RowCount() const { return int(FQuadrate.size()); }
    TPatternQuadrateReihe* Reihe(int Row) const { return FQuadrate[size_t(Row)].get(); }
    TPatternQuadratInfo* GetQuadrat(int Col, int Row) const { return FQuadrate[size_t(Row)]->Items(Col); }
    void SetQuadrat(int Col, int Row, const TPatternQuadratInfo& Value) { *GetQuadrat(Col, Row) = Value; }

    // Block width and height.
    float BlockWidth() const { return float(FSpalten) * FGroesse + float(FSpalten - 1) * FZwischenraum; }
    float BlockHeight() const { return float(FReihen) * FGroesse + float(FReihen - 1) * FZwischenraum; }

    // Recolours all squares by the colouring mode.
    void Faerben();
    // Turns all squares by the rotation settings.
    void Drehen();

    // The colour list, each followed by recolouring.
    void FarbeAdd(uint32_t Color);
    void FarbeInsert(uint32_t Color, int Index);
    void FarbeDelete(int Index);
    void FarbeMove(int FromIndex, int ToIndex);
    void FarbenAnzahl(int Anzahl);

    void Read(TReader& Reader) override;
    void Draw(TMyGraphics& Graphics, const TGPRectF& OutRect) override;
    using TPatternBasic::Draw;
    void Write(TWriter& Writer) const override;

private:
    // Stores a changed setting, then recolours or turns the block.
    template <class T>
    void Change(T& Field, T Value, void (TPatternQuadrate::*Then)())
    {
        if (Field == Value)
            return;
        Field = Value;
        (this->*Then)();
    }
    void Defaults();
    float Pitch() const { return FGroesse + FZwischenraum; }

    std::vector<std::unique_ptr<TPatternQuadrateReihe>> FQuadrate;
    int FReihen = 10;
    int FSpalten = 10;
    float FGroesse = 30;
    float FZwischenraum = 10;
    float FDrehung = 0;
    TBlendFillType FDrehVerlauf = bfColor1;
    bool FDrehInverse = false;
    bool FDrehZufall = false;
    TPatternQuadrateFarben FFarben = pqfEinfarbig;
    TBlendFillType FFarbVerlauf = bfColor1;
    uint32_t FFarbe1 = 0xFFBA55D3;
    uint32_t FFarbe2 = 0x00FFFFFF;
    TGPColors FFarbenListe{0xFFDB7093, 0xFFD2B48C, 0xFFDA70D6, 0xFFBDB76B};
    TRandomColorRange FFarbenZufall = rcrMiddle;
    bool FFarbenGrau = false;
    float FHAbstand = 20;
    float FVAbstand = 20;
    TRectAlign FHAlign = raCenter;
    TRectAlign FVAlign = raCenter;
};
