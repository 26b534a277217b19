#pragma once

// Guide lines of a layout page: horizontal, vertical or slanted lines
// through a rotation point, drawn across the page, that moving objects snap
// to. The list draws its lines, answers hit tests, lets the user drag,
// turn and slide the active line, creates and deletes lines and snaps a
// moving object to them, falling back to the grid for the free axes.
// Positions are layout units, angles degrees.

#include "document/feld_types.h"
#include "document/feld_basis.h"
#include "platform/gdiplus/gp_image_types.h"
#include "platform/gdiplus/gp_types.h"
#include "platform/vcl/geometry_types.h"
#include "platform/vcl/shift_state.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class TFuehrungslinien;
class TGPBitmap;
class TGPPen;
class TGPRegion;
class TLayoutWindow;
class TMyGraphics;
class TReader;
class TRegion;
class TWriter;

class TFuehrungslinie {
public:
    TFuehrungslinie(TFuehrungslinien* Owner, float X, float Y, float Drehung);
    // A copy of every value, owner and ID included, without regions.
    explicit TFuehrungslinie(const TFuehrungslinie& Source);
    ~TFuehrungslinie();
    TFuehrungslinie& operator=(const TFuehrungslinie&) = delete;
    std::unique_ptr<TFuehrungslinie> Clone() const;
    void Assign(const TFuehrungslinie& Source);

    // Brings the angle into -45..135; 0 is horizontal, 90 vertical.
    void SetDrehung(float Value);
    bool IstHorizontal() const { return FDrehung == 0; }
    bool IstVertikal() const { return FDrehung == 90; }
    QString Name() const;
    QString GetBezeichnung() const;
    void ShowHint() const;

    // Start, end and hit offsets across OutRect (the page rectangle).
    void UpdatePosition(const TGPRectF& OutRect);
    void DrawLine(TMyGraphics& Graphics, bool Aktiv);
    void DrawTouchedLine(TMyGraphics& Graphics);
    bool IsHitLinie(float X, float Y);
    bool IsHitPunkt(float X, float Y);
    // The cursor for the mouse on the line or its rotation point.
    bool Touched(float X, float Y, TShiftState Shift);
    void MoveLine(float DeltaX, float DeltaY);
    // Keeps the point (TouchX, TouchY) moved by the deltas on the line.
    void MoveOnLine(TFeldBasis& Feld, float& TouchX, float& TouchY, float& dx, float& dy);
    // The band within Delta of the line inside R, for snapping.
    void CreateRgnCatch(const TGPRectF& R, float Delta);
    void ClearRgnCatch();
    // Drops the hit polygon.
    void ClearRegions();
    bool FeldEinfangen(TFeldBasis& Feld, bool CheckSnapPos, float& dx, float& dy, TTouchPos& TouchPos);
    void UpdateMovingPos(TFeldBasis& Feld, float AktX, float AktY, float& dx, float& dy);

    // The line's values after the leading Boolean; false (nothing taken)
    // when its position or angle cannot be placed on a page.
    bool Read(TReader& Reader);
    // The leading Boolean True and the values.
    void Write(TWriter& Writer) const;

    TFuehrungslinien* Owner() const { return FOwner; }
    void SetOwner(TFuehrungslinien* Value) { FOwner = Value; }
    int32_t ID() const { return FID; }
    void SetID(int32_t Value) { FID = Value; }
    TGPPointF DrehPos() const { return {FDrehPosX, FDrehPosY}; }
    void SetDrehPos(const TGPPointF& Value);
    float DrehPosX() const { return FDrehPosX; }
    void SetDrehPosX(float Value);
    float DrehPosY() const { return FDrehPosY; }
    void SetDrehPosY(float Value);
    float Drehung() const { return FDrehung; }
    bool Sichtbar() const { return FSichtbar; }
    void SetSichtbar(bool Value) { FSichtbar = Value; }
    bool Einfangen() const { return FEinfangen; }
    void SetEinfangen(bool Value) { FEinfangen = Value; }
    const TGPRegion* RgnCatch() const { return FRgnCatch.get(); }
    TLineType LineType() const { return FLineType; }
    float StartX() const { return FStartX; }
    float StartY() const { return FStartY; }
    float EndeX() const { return FEndeX; }
    float EndeY() const { return FEndeY; }
    const std::array<TPoint, 4>& Delta() const { return FDelta; }

private:
    void CreateRgnLinie();
    void CreateRgnPunkt();

    TFuehrungslinien* FOwner;
    int32_t FID = 0;
    float FDrehPosX = 0;
    float FDrehPosY = 0;
    float FDrehung = 0;
    bool FSichtbar = true;
    bool FEinfangen = true;
    double FTangenz = 0;
    TLineType FLineType = ltHorizontal;
    float FStartX = 0;
    float FStartY = 0;
    float FEndeX = 0;
    float FEndeY = 0;
    std::array<TPoint, 4> FDelta{};
    std::unique_ptr<TGPRegion> FRgnCatch;
    std::unique_ptr<TRegion> FRgnLinie;
    std::unique_ptr<TRegion> FRgnPunkt;
};

class TFuehrungslinien {
public:
    explicit TFuehrungslinien(TLayoutWindow* Preview);
    // A copy for undo: lines, colours and settings.
    explicit TFuehrungslinien(const TFuehrungslinien& Source);
    ~TFuehrungslinien();
    TFuehrungslinien& operator=(const TFuehrungslinien&) = delete;
    std::unique_ptr<TFuehrungslinien> Clone() const;

    void Clear();
    void Assign(const TFuehrungslinien& Source);
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;

    int32_t NextID() const;
    TFuehrungslinie* FindLine(int32_t ID) const;
    void AddLinie(std::unique_ptr<TFuehrungslinie> Linie, bool NewID);
    void AddActiveLine(std::unique_ptr<TFuehrungslinie> Linie, bool NewID);
    void DelLinie(TFuehrungslinie* Linie);
    void DelLinie(int32_t ID);
    bool HatLinien() const { return !FLinien.empty(); }
    int32_t Count() const { return int32_t(FLinien.size()); }
    TFuehrungslinie* Linie(int32_t Index) const { return FLinien[size_t(Index)].get(); }
    // The names of the lines, each with its line.
    std::vector<std::pair<QString, TFuehrungslinie*>> FillStrings() const;
    void ClearAktLinie();
    TFuehrungslinie* ActivateLine(int32_t ID);
    TFuehrungslinie* CreateNewLine(int32_t SeitenID, float X, float Y, float Drehung);
    bool DeleteAktLinie(int32_t SeitenID);

    void DrawLines(TMyGraphics& Graphics, int32_t Zoom);
    void DrawTouched(TMyGraphics& Graphics);
    bool IsHitLinie(float X, float Y);
    bool Touched(int32_t SeitenID, float X, float Y, TShiftState Shift);
    bool ShiftKeyDown();
    bool ShiftKeyUp();
    void StartObjMoving();
    void EndObjMoving();
    bool EndMoving();
    void EndLineMoving() {}
    bool FeldEinfangen(TFeldBasis& Feld, float& dx, float& dy, bool ShiftKey);
    void UpdatePosition(const TGPRectF& OutRect);
    void UpdateZoom(int32_t Zoom);

    // Properties.
    ARGB Farbe() const { return FFarbe; }
    void SetFarbe(ARGB Value);
    ARGB AktFarbe() const { return FAktFarbe; }
    void SetAktFarbe(ARGB Value);
    ARGB BerFarbe() const { return FBerFarbe; }
    void SetBerFarbe(ARGB Value);
    bool Sichtbar() const { return FSichtbar; }
    void SetSichtbar(bool Value);
    TFuehrungslinie* AktLinie() const { return FAktLinie; }
    // The rotation point's picture, made when missing.
    TGPBitmap* DrehPunkt();
    bool Einfangen() const { return FEinfangen; }
    void SetEinfangen(bool Value) { FEinfangen = Value; }
    float FangDelta() const { return FFangDelta; }
    void SetFangDelta(float Value);
    bool ObjRastPunkt() const { return FObjRastPunkt; }
    void SetObjRastPunkt(bool Value) { FObjRastPunkt = Value; }
    const TGPRectF& OutRect() const { return FOutRect; }
    TLayoutWindow* Preview() const { return FPreview; }
    void SetPreview(TLayoutWindow* Value) { FPreview = Value; }
    TTouchPos TouchPos() const { return FTouchPos; }
    int32_t AktZoom() const { return FAktZoom; }
    bool LineMoving() const { return FLineMoving; }
    bool PointMoving() const { return FPointMoving; }
    bool Rotating() const { return FRotating; }
    bool IsTouched() const { return FIsTouched; }
    TFuehrungslinie* TouchedHLine() const { return FTouchedHLine; }
    TFuehrungslinie* TouchedVLine() const { return FTouchedVLine; }
    TFuehrungslinie* TouchedDLine() const { return FTouchedDLine; }
    const QString& Aktion() const { return FAktion; }

private:
    friend class TFuehrungslinie;
    void Repaint() const;
    void SetStatus(const QString& Text) const;

    std::vector<std::unique_ptr<TFuehrungslinie>> FLinien;
    bool FSichtbar = false;
    ARGB FFarbe = 0xFF0000FF;
    ARGB FAktFarbe = 0xFFFF0000;
    ARGB FBerFarbe = 0xFFFFA500;
    float FFangDelta = 20;
    bool FEinfangen = true;
    bool FObjRastPunkt = false;
    std::unique_ptr<TGPPen> FWhitePen;
    std::unique_ptr<TGPPen> FLinePen;
    std::unique_ptr<TGPPen> FALinePen;
    std::unique_ptr<TGPPen> FTLinePen;
    std::unique_ptr<TGPBitmap> FDrehPunkt;
    TLayoutWindow* FPreview;
    TGPRectF FOutRect;
    int32_t FAktZoom = 0;
    TFuehrungslinie* FAktLinie = nullptr;
    bool FLineMoving = false;
    bool FPointMoving = false;
    bool FRotating = false;
    bool FIsTouched = false;
    TTouchPos FTouchPos = tpNone;
    TFuehrungslinie* FTouchedDLine = nullptr;
    TFuehrungslinie* FTouchedHLine = nullptr;
    TFuehrungslinie* FTouchedVLine = nullptr;
    float FTouchPosX = 0;
    float FTouchPosY = 0;
    float FLastPosX = 0;
    float FLastPosY = 0;
    float FDeltaX = 0;
    float FDeltaY = 0;
    QString FAktion;
};
