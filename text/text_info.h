#pragma once

// How a text is set inside its text rectangle: direction, alignment in
// the older string-format scheme and the newer block scheme, circle
// settings, and the text path of curved text with the control points the
// text-path editor drags.

#include "drawing/gp_envelope_text.h"
#include "platform/gdiplus/gp_string_format.h"
#include "platform/gdiplus/gp_types.h"
#include "platform/vcl/geometry_types.h"
#include "platform/vcl/string_list.h"
#include "platform/vcl/vcl_object.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class TGPGraphicsPath;
class TGPPen;
class TMyGraphics;
class TReader;
class TWriter;

enum TTextRichtung : int32_t {
    trNormal,
    trNachUnten,
    trNachOben,
    trGedreht,
    trSenkrecht,
    trKreisfoermig,
    trGeschwungen,
    trFormFuellung,
    trDeformiert
};

enum TKreisTextArt : int32_t { ktaVollkreis, ktaHalbOben, ktaHalbUnten };

enum TTextPfadTyp : int32_t {
    tptEllipseObenO,
    tptEllipseUntenO,
    tptKreisObenO,
    tptKreisUntenO,
    tptKurve,
    tptBezier3,
    tptBezier4,
    tptBezier5,
    tptBezier7,
    tptEllipseObenU,
    tptEllipseUntenU,
    tptKreisObenU,
    tptKreisUntenU
};

class TTextInfo : public TObject {
public:
    TTextInfo();
    explicit TTextInfo(const TTextInfo& Source);
    TTextInfo& operator=(const TTextInfo&) = delete;
    ~TTextInfo() override;

    void Assign(const TTextInfo& TextInfo);
    // The text-frame record of the layout version being read; fields the
    // version lacks keep their values. A damaged record (a kind outside its
    // enumeration, a number that is not finite) raises the filer's read
    // error and changes nothing.
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;

    // The owned format set up for the older scheme.
    TGPStringFormat* StringFormat();

    StringAlignment AktAlignmentH() const;
    StringAlignment GetHorzAlignment() const { return AktAlignmentH(); }
    TAlignment AktHorzAlignment() const;
    TBTJustification AktJustification() const;
    void SetHorzAlignment(StringAlignment Alignment);
    // The turning of the text rectangle in degrees.
    float AktAngle() const;
    // Value in tenths of a degree; 0, 90 and 270 degrees pick a direction.
    void SetAngle(int32_t Value);
    bool OnlyOneLine(const QString& Text) const;
    QString UseLFExChars() const;
    bool CanEditTextPath() const;
    bool CanEditTextRect() const { return FTextRichtung != trFormFuellung; }

    // The text path of the current kind in TxtRect, owned by the caller;
    // nullptr for an unknown kind.
    std::unique_ptr<TGPGraphicsPath> CreatePath(const TGPRectF& TxtRect, float Offset) const;

    // Path editing in the coordinates of the text rectangle; Size is the
    // half size of a handle.
    void DrawPath(TMyGraphics& Graphics, const TGPRectF& TxtRect, float Size) const;
    // The index of the first point hit (the last point excluded), -1 when
    // only the last point is hit, -2 when none is.
    int FindCtrlPoint(const TGPPointF& MousePos, const TGPRectF& TxtRect, float Size) const;
    bool CurveIsHit(const TGPPointF& MousePos, const TGPRectF& TxtRect) const;
    // Inserts a curve point where the mouse hits the curve; its index, or -1.
    int PointAdd(const TGPPointF& MousePos, const TGPRectF& TxtRect);
    // Removes an inner curve point; a curve keeps at least three.
    void PointDel(int PointIdx);
    void PointMove(const TGPPointF& MousePos, const TGPRectF& TxtRect, int PointIdx);

    TTextRichtung TextRichtung() const { return FTextRichtung; }
    void SetTextRichtung(TTextRichtung Value) { FTextRichtung = Value; }
    StringAlignment AlignmentV() const { return FAlignmentV; }
    void SetAlignmentV(StringAlignment Value) { FAlignmentV = Value; }
    bool NeueAusricht() const { return FNeueAusricht; }
    void SetNeueAusricht(bool Value) { FNeueAusricht = Value; }
    TBTJustification Justification() const { return FJustification; }
    void SetJustification(TBTJustification Value) { FJustification = Value; }
    float Zeilenhoehe() const { return FZeilenhoehe; }
    void SetZeilenhoehe(float Value) { FZeilenhoehe = Value; }
    bool AddDescent() const { return FAddDescent; }
    void SetAddDescent(bool Value) { FAddDescent = Value; }
    bool VarCharWidth() const { return FVarCharWidth; }
    void SetVarCharWidth(bool Value) { FVarCharWidth = Value; }
    bool TextFill() const { return FTextFill; }
    void SetTextFill(bool Value) { FTextFill = Value; }
    bool LFExchange() const { return FLFExchange; }
    void SetLFExchange(bool Value) { FLFExchange = Value; }
    const QString& LFExChars() const { return FLFExChars; }
    void SetLFExChars(const QString& Value) { FLFExChars = Value; }
    StringAlignment AlignmentH() const { return FAlignmentH; }
    void SetAlignmentH(StringAlignment Value) { FAlignmentH = Value; }
    bool WordBreak() const { return FWordBreak; }
    void SetWordBreak(bool Value) { FWordBreak = Value; }
    bool MultiLines() const { return FMultiLines; }
    void SetMultiLines(bool Value) { FMultiLines = Value; }
    float TxtAngle() const { return FAngle; }
    void SetTxtAngle(float Value) { FAngle = Value; }
    TKreisTextArt KreisTextArt() const { return FKreisTextArt; }
    void SetKreisTextArt(TKreisTextArt Value) { FKreisTextArt = Value; }
    float VonWinkel() const { return FVonWinkel; }
    void SetVonWinkel(float Value) { FVonWinkel = Value; }
    float BisWinkel() const { return FBisWinkel; }
    void SetBisWinkel(float Value) { FBisWinkel = Value; }
    bool Umgekehrt() const { return FUmgekehrt; }
    void SetUmgekehrt(bool Value) { FUmgekehrt = Value; }
    TTextPfadTyp TextPfadTyp() const { return FTextPfadTyp; }
    void SetTextPfadTyp(TTextPfadTyp Value) { FTextPfadTyp = Value; }
    const TPointFDynArray& CurvePts() const { return FCurvePts; }
    void SetCurvePts(const TPointFDynArray& Value) { FCurvePts = Value; }
    const TPointFDynArray& Bezier3Pts() const { return FBezier3Pts; }
    void SetBezier3Pts(const TPointFDynArray& Value) { FBezier3Pts = Value; }
    const TPointFDynArray& Bezier4Pts() const { return FBezier4Pts; }
    void SetBezier4Pts(const TPointFDynArray& Value) { FBezier4Pts = Value; }
    const TPointFDynArray& Bezier5Pts() const { return FBezier5Pts; }
    void SetBezier5Pts(const TPointFDynArray& Value) { FBezier5Pts = Value; }
    const TPointFDynArray& Bezier7Pts() const { return FBezier7Pts; }
    void SetBezier7Pts(const TPointFDynArray& Value) { FBezier7Pts = Value; }
    bool RotateChars() const { return FRotateChars; }
    void SetRotateChars(bool Value) { FRotateChars = Value; }
    bool Senkrecht() const { return FTextRichtung == trSenkrecht; }
    bool Kreisfoermig() const { return FTextRichtung == trKreisfoermig; }

private:
    void ReadFields(TReader& Reader);
    // The point list of the current kind; nullptr for the arc kinds.
    const TPointFDynArray* KindPoints() const;
    TPointFDynArray* KindPoints();

    TTextRichtung FTextRichtung = trNormal;
    StringAlignment FAlignmentV = StringAlignmentCenter;
    bool FNeueAusricht = true;
    TBTJustification FJustification = btjustCenter;
    float FZeilenhoehe = 1.0f;
    bool FAddDescent = false;
    bool FVarCharWidth = false;
    bool FTextFill = false;
    bool FLFExchange = true;
    QString FLFExChars;
    StringAlignment FAlignmentH = StringAlignmentCenter;
    bool FWordBreak = false;
    bool FMultiLines = false;
    float FAngle = 45.0f;
    TKreisTextArt FKreisTextArt = ktaHalbOben;
    float FVonWinkel = 225.0f;
    float FBisWinkel = 45.0f;
    bool FUmgekehrt = false;
    TTextPfadTyp FTextPfadTyp = tptEllipseObenO;
    TPointFDynArray FCurvePts;
    TPointFDynArray FBezier3Pts;
    TPointFDynArray FBezier4Pts;
    TPointFDynArray FBezier5Pts;
    TPointFDynArray FBezier7Pts;
    bool FRotateChars = true;
    std::unique_ptr<TGPStringFormat> FStringFormat;
};

// The display texts of the path kinds, each with the kind's ordinal as
// object, in display order; "%d" of the curve text takes the point count.
extern std::unique_ptr<TStringList> TextPfadTypTexte;
// The pens the text-path editor draws with.
extern std::unique_ptr<TGPPen> TextPathPen;
extern std::unique_ptr<TGPPen> TextHandlePen;

void InitTextInfo();
void DoneTextInfo();
