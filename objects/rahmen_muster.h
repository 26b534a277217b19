#pragma once

// Pattern frames: a stack of strips running round a rectangle, outermost
// first. Each strip strokes a repeated wave element along every edge (a
// base line with two humps joined by one of eleven transition kinds), in
// one colour or in colour bands running clockwise round the frame.

#include "base/obj_pool.h"
#include "drawing/gp_colors.h"
#include "platform/gdiplus/gp_types.h"
#include "platform/vcl/geometry_types.h"
#include "platform/vcl/vcl_object.h"

#include <array>
#include <cstdint>
#include <memory>

class QPainter;
class TGPGraphicsPath;
class TMyGraphics;
class TReader;
class TWriter;

// Which side the two humps of an element go to: first out and second in,
// first in and second out, both out, both in.
enum TRMusterType : uint8_t { rmType1, rmType2, rmType3, rmType4 };
constexpr int32_t RMusterTypeCount = rmType4 + 1;

// The transition kinds between levels ("A" to "K" in the editor).
enum TRSteigType : uint8_t {
    rstTypeA,
    rstTypeB,
    rstTypeC,
    rstTypeD,
    rstTypeE,
    rstTypeF,
    rstTypeG,
    rstTypeH,
    rstTypeI,
    rstTypeJ,
    rstTypeK
};
constexpr int32_t RSteigTypeCount = rstTypeK + 1;

class TRMusterInfo : public TObject {
public:
    TRMusterInfo();
    explicit TRMusterInfo(TReader& Reader);
    TRMusterInfo(const TRMusterInfo& Source);
    TRMusterInfo& operator=(const TRMusterInfo&) = delete;

    void Copy(const TRMusterInfo& Source);
    // Reads with the layout version being read; writes the newest form.
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;

    // Append the run of one edge of OutRect to Path, from the path's last
    // point: the top (or, with Unten, the bottom) edge running right (left),
    // the right (or, with Links, the left) edge running down (up).
    void DrawMusterH(TGPGraphicsPath& Path, const TGPRectF& OutRect, bool Unten, float HoeheO, float HoeheU,
                     float Laenge, float LDicke) const;
    void DrawMusterV(TGPGraphicsPath& Path, const TGPRectF& OutRect, bool Links, float HoeheO, float HoeheU,
                     float Laenge, float LDicke) const;

    // Previews of one top run as a plain strip: in a grid cell, and on a
    // drawing context inside OutRect.
    void DrawMuster(QPainter& Canvas, const TRect& CellRect) const;
    void DrawMuster(TMyGraphics& Graphics, const TGPRectF& OutRect) const;

    TRMusterType Typ() const { return FTyp; }
    void SetTyp(TRMusterType Value) { FTyp = Value; }
    ARGB Farbe() const { return FFarbe; }
    void SetFarbe(ARGB Value) { FFarbe = Value; }
    float Dicke() const { return FDicke; }
    void SetDicke(float Value) { FDicke = Value; }
    float Abstand() const { return FAbstand; }
    void SetAbstand(float Value) { FAbstand = Value; }
    bool Dynamisch() const { return FDynamisch; }
    void SetDynamisch(bool Value) { FDynamisch = Value; }
    float HoeheO() const { return FHoeheO; }
    void SetHoeheO(float Value) { FHoeheO = Value; }
    float HoeheU() const { return FHoeheU; }
    void SetHoeheU(float Value) { FHoeheU = Value; }
    float Laenge() const { return FLaenge; }
    void SetLaenge(float Value) { FLaenge = Value; }
    // Sections A to I by index 0 to 8; the ninth is stored only, drawing
    // takes the rest of the element.
    float Abschnitt(int Index) const { return FAbschnitt[size_t(Index)]; }
    void SetAbschnitt(int Index, float Value);
    float AbschnittA() const { return FAbschnitt[0]; }
    float AbschnittI() const { return FAbschnitt[8]; }
    // Transitions of sections B, D, F and H by index 0 to 3.
    TRSteigType Steigung(int Index) const { return FSteigung[size_t(Index)]; }
    void SetSteigung(int Index, TRSteigType Value) { FSteigung[size_t(Index)] = Value; }
    bool Colored() const { return FColored; }
    void SetColored(bool Value) { FColored = Value; }
    bool Oszilated() const { return FOszilated; }
    void SetOszilated(bool Value) { FOszilated = Value; }
    const TGPColors& Colors() const { return FColors; }
    void SetColors(const TGPColors& Value) { FColors = Value; }
    float ColorWidth() const { return FColorWidth; }
    void SetColorWidth(float Value) { FColorWidth = Value; }

    // The colours of the bands in running order: forwards and back when
    // oscillating with more than two colours.
    TGPColors BandColors() const;

private:
    void Run(TGPGraphicsPath& Path, bool Vertical, const TGPRectF& Band, bool Reverse, float OuterLevel,
             float BaseLevel, float InnerLevel, float Laenge, float LDicke) const;

    TRMusterType FTyp = rmType1;
    ARGB FFarbe = 0xFF008000;
    float FDicke = 2;
    float FAbstand = 50;
    bool FDynamisch = false;
    float FHoeheO = 25;
    float FHoeheU = 25;
    float FLaenge = 100;
    std::array<float, 9> FAbschnitt = {0.12f, 0, 0.25f, 0, 0.25f, 0, 0.25f, 0, 0.13f};
    std::array<TRSteigType, 4> FSteigung = {rstTypeA, rstTypeA, rstTypeA, rstTypeA};
    bool FColored = false;
    bool FOszilated = true;
    TGPColors FColors = {0xFFFF0000, 0xFFFFFF00, 0xFF008000};
    float FColorWidth = 100;
};

class TRMusterInfos : public TObject {
public:
    // One strip with the defaults.
    TRMusterInfos();
    TRMusterInfos(const TRMusterInfos&) = delete;
    TRMusterInfos& operator=(const TRMusterInfos&) = delete;

    int Count() const { return FInfos.Count(); }
    // The object list's index error beyond the bounds.
    TRMusterInfo* GetInfo(int Index) const;
    void Add(std::unique_ptr<TRMusterInfo> Info);
    // Index 0..Count; the strips from Index on move one place inwards.
    void Insert(int Index, std::unique_ptr<TRMusterInfo> Info);
    void Delete(int Index);
    // Strip FromIndex moves to ToIndex; the others keep their order.
    void Move(int FromIndex, int ToIndex);
    void Clear();
    void Copy(const TRMusterInfos& Source);
    // Count, then each strip; a negative count is a read error.
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;

    // The width the strips take from the frame's edge: the first strip's
    // thickness, then every strip's gap and thickness; 0 without strips.
    float Breite() const;

    // Paints the strips into Rect and gives the rectangle left inside the
    // last one drawn; Rect itself when there are no strips.
    TGPRectF Paint(TMyGraphics& Graphics, const TGPRectF& Rect) const;

    const TObjPool<TRMusterInfo>& Infos() const { return FInfos; }
    // The list itself, for the editor's grid.
    TObjPool<TRMusterInfo>& Infos() { return FInfos; }

private:
    TObjPool<TRMusterInfo> FInfos{true, false};
};

// The colours of the bands in running order for a colour list: forwards
// and back without repeating the ends when oscillating with more than two
// colours (c0 .. c(n-1), c(n-2) .. c1), else the list itself.
TGPColors BandColorList(const TGPColors& Colors, bool Oszilated);

// The first point of a run: starts a new figure of Path at P.
void StartMusterPath(TGPGraphicsPath& Path, const TGPPointF& P);
