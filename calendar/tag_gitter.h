#pragma once

// The inner lines of a day cell along its unit grid: up to 34 vertical and
// 34 horizontal lines, each with its line style and running from one grid
// line of the other direction to another; and the vertical lines that
// divide a week calendar's day column. Both place the lines for a cell,
// draw them, draw the triangular markers by which the property pages pick
// a line, and find the line under the mouse.

#include "platform/gdiplus/gp_types.h"
#include "platform/vcl/geometry_types.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>

class TLineStyle;
class TMyGraphics;
class TReader;
class TWriter;

// Lines per direction; a cell has at most one unit more.
constexpr int32_t TagGitterLinien = 34;
constexpr int32_t MaxTagEinheiten = TagGitterLinien + 1;

class TTagGitterLinie {
public:
    // A line of a day cell's grid: from the near edge to the far edge.
    TTagGitterLinie(int32_t Idx, bool Vertical);
    // A line of a week calendar's day column: vertical, both flags off.
    explicit TTagGitterLinie(int32_t Idx);
    ~TTagGitterLinie();
    TTagGitterLinie(const TTagGitterLinie&) = delete;
    TTagGitterLinie& operator=(const TTagGitterLinie&) = delete;

    // The line style and both indexes; index, direction and the computed
    // values stay.
    void Assign(const TTagGitterLinie& Source);
    // "Vertikale Linie 3:" for the vertical line of index 2.
    QString GetName() const;
    // A fresh line style and the far edge as end; the start stays.
    void Reset();
    // The line style, start and end; indexes outside 0..35 are a damaged
    // record.
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;

    TLineStyle& LineStyle() const { return *FLineStyle; }
    int32_t StartIdx() const { return FStartIdx; }
    void SetStartIdx(int32_t Value) { FStartIdx = Value; }
    int32_t EndeIdx() const { return FEndeIdx; }
    void SetEndeIdx(int32_t Value) { FEndeIdx = Value; }
    bool Vertical() const { return FVertical; }
    int32_t LineIdx() const { return FLineIdx; }
    // The week calendar's flags, kept in the two index fields.
    bool InDatZeileOben() const { return FStartIdx != 0; }
    void SetInDatZeileOben(bool Value) { FStartIdx = Value ? 1 : 0; }
    bool InDatZeileUnten() const { return FEndeIdx != 0; }
    void SetInDatZeileUnten(bool Value) { FEndeIdx = Value ? 1 : 0; }

    // Computed by the position and marker routines.
    bool Zeige() const { return FZeige; }
    float AbsPos() const { return FAbsPos; }
    const TRect& Dreieck1() const { return FDreieck1; }
    const TRect& Dreieck2() const { return FDreieck2; }

    void SetPosition(float AbsPos, bool Zeige)
    {
        FAbsPos = AbsPos;
        FZeige = Zeige;
    }
    void SetDreiecke(const TRect& Dreieck1, const TRect& Dreieck2)
    {
        FDreieck1 = Dreieck1;
        FDreieck2 = Dreieck2;
    }

private:

    std::unique_ptr<TLineStyle> FLineStyle;
    int32_t FStartIdx = 0;
    int32_t FEndeIdx = MaxTagEinheiten;
    bool FVertical = true;
    int32_t FLineIdx = 0;
    bool FZeige = false;
    float FAbsPos = 0;
    TRect FDreieck1;
    TRect FDreieck2;
};

using TTagGitterArray = std::array<std::unique_ptr<TTagGitterLinie>, TagGitterLinien>;

// One marker triangle inside R, pointing right (0), left (1), down (2) or
// up (3); the active one filled, the others outlined.
void PaintDreieck(TMyGraphics& Graphics, const TGPRectF& R, int32_t Richtung, bool Aktiv, bool Enabled);

// The inner lines of a calendar object's day cell.
class TTagGitterLinien {
public:
    TTagGitterLinien();
    ~TTagGitterLinien();
    TTagGitterLinien(const TTagGitterLinien&) = delete;
    TTagGitterLinien& operator=(const TTagGitterLinien&) = delete;

    void Assign(const TTagGitterLinien& Source);

    // Places the lines in CellRect, a grid of HCells × VCells units (each
    // kept within 1..35); a norm size other than 0 fixes the distances.
    void CalcLinePos(const TGPRectF& CellRect, int32_t HCells, int32_t VCells, float NormWidth, float NormHeight);
    // The line whose marker holds P, null elsewhere (inside the cell too).
    TTagGitterLinie* FindLine(const TPoint& P) const;
    void PaintLines(TMyGraphics& Graphics) const;
    // Markers of the vertical lines above and below the cell, of the
    // horizontal ones left and right of it.
    void PaintHDreiecke(TMyGraphics& Graphics, const TTagGitterLinie* AktLinie, bool Enabled);
    void PaintVDreiecke(TMyGraphics& Graphics, const TTagGitterLinie* AktLinie, bool Enabled);

    // The shown flag, then horizontal and vertical line i in turn.
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;

    bool Anzeigen() const { return FAnzeigen; }
    void SetAnzeigen(bool Value) { FAnzeigen = Value; }
    TTagGitterLinie& HLinie(int32_t Index) const { return *FHLinie[size_t(Index)]; }
    TTagGitterLinie& VLinie(int32_t Index) const { return *FVLinie[size_t(Index)]; }
    int32_t HLinien() const { return FHLinien; }
    int32_t VLinien() const { return FVLinien; }
    float DeltaX() const { return FDeltaX; }
    float DeltaY() const { return FDeltaY; }

private:
    bool FAnzeigen = false;
    TTagGitterArray FHLinie;
    TTagGitterArray FVLinie;
    TGPRectF FCellRect;
    int32_t FHLinien = 0;
    int32_t FVLinien = 0;
    float FDeltaX = 0;
    float FDeltaY = 0;
};

// The vertical lines of a week calendar's day column.
class TWKVertLinien {
public:
    TWKVertLinien();
    ~TWKVertLinien();
    TWKVertLinien(const TWKVertLinien&) = delete;
    TWKVertLinien& operator=(const TWKVertLinien&) = delete;

    void Assign(const TWKVertLinien& Source);

    // Spalten columns (kept within 1..35) across the column.
    void CalcLinePos(const TGPRectF& CellRect, int32_t Spalten);
    TTagGitterLinie* FindLine(const TPoint& P) const;
    // Each used line from Y1 to Y2, the body below the date row, or from
    // the column's top Yo and to its bottom Yu where its flags say so.
    void PaintLines(TMyGraphics& Graphics, float Y1, float Y2) const;
    void PaintLines(TMyGraphics& Graphics, float Y1, float Y2, float Yo, float Yu) const;
    void PaintHDreiecke(TMyGraphics& Graphics, const TTagGitterLinie* AktLinie, bool Enabled);

    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;

    bool Anzeigen() const { return FAnzeigen; }
    void SetAnzeigen(bool Value) { FAnzeigen = Value; }
    TTagGitterLinie& VLinie(int32_t Index) const { return *FVLinie[size_t(Index)]; }
    int32_t VLinien() const { return FVLinien; }

private:
    bool FAnzeigen = false;
    TTagGitterArray FVLinie;
    TGPRectF FCellRect;
    int32_t FVLinien = 0;
    float FDeltaX = 0;
};
