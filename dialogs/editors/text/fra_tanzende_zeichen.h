#pragma once

// The dancing characters of a text: each character is turned by its own
// angle and moved by its own offset, taken in turn from two lists. The
// frame edits either the font effects of a text (TSchriftInfo) or a
// graphic-text object itself (TFeldGrafikText); both hold the same seven
// values. Every change is written into the bound object at once and
// reported through OnChangeZeichen.

#include "platform/gdiplus/gp_types.h"
#include "platform/vcl/vcl_object.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

class QPainter;
class TFeldGrafikText;
class TFloatInput;
class TImgSpeedBtn;
class TImgButton;
class TListGrid;
class TLumCheckPanel;
class TSchriftInfo;

// The number of characters of the host's text.
using TOnGetCharCount = std::function<int32_t(QWidget* Sender)>;

// The largest random angle and offset the inputs allow.
inline constexpr float MaxRandomRotate = 25.0f;
inline constexpr float MaxRandomOffset = 9.9f;

// A random value within Max: from -Max to Max - 0.1 on the 0.1 grid. A
// bound of 0, below or not finite gives 0; a bound beyond Limit is taken
// at Limit.
float RandomCharValue(float Max, float Limit);

class TFraTanzendeZeichen : public QWidget, public TObject {
    Q_OBJECT
public:
    explicit TFraTanzendeZeichen(QWidget* Parent = nullptr);

    // Binds the frame to one of the two objects and loads its values.
    void SetInfos(TSchriftInfo* Info);
    void SetInfos(TFeldGrafikText* Feld);

    bool Changing() const { return FChanging; }
    // The character count of the host, 4 without a handler.
    int32_t CharCount();

    TNotifyEvent OnChangeZeichen;
    TNotifyEvent OnChangeInput;
    TOnGetCharCount OnGetCharCount;

    TLumCheckPanel* CPRotate;
    TFloatInput* FIMaxRotate;
    TFloatInput* FIAktRotate;
    TListGrid* DGRotates;
    TImgSpeedBtn* BtnRotAdd;
    TImgSpeedBtn* BtnRotInsert;
    TImgSpeedBtn* BtnRotDelete;
    TImgButton* BtnRotAnzahl;
    TImgButton* BtnRotZufall;

    TLumCheckPanel* CPOffset;
    TFloatInput* FIMaxOffsetX;
    TFloatInput* FIMaxOffsetY;
    TFloatInput* FIAktOffsetX;
    TFloatInput* FIAktOffsetY;
    TListGrid* DGOffsets;
    TImgSpeedBtn* BtnOffAdd;
    TImgSpeedBtn* BtnOffInsert;
    TImgSpeedBtn* BtnOffDelete;
    TImgButton* BtnOffAnzahl;
    TImgButton* BtnOffZufall;

private:
    void CreateRotatePanel();
    void CreateOffsetPanel();
    TFloatInput* AddInput(QWidget* Parent, const QRect& Geometry, double Min, double Max, double Increment,
                          int Precision);
    void Load();

    // The bound object's values, whichever it is.
    bool GetCharRotate() const;
    float GetCharMaxRotate() const;
    const std::vector<float>& Rotates() const;
    bool GetCharOffset() const;
    float GetCharMaxOffsetX() const;
    float GetCharMaxOffsetY() const;
    const std::vector<TGPPointF>& Offsets() const;
    // Runs Change on the bound object.
    template <class F>
    void Apply(F Change);

    float RandomRotate() const;
    TGPPointF RandomOffset() const;

    void CPRotateChecked();
    void CPOffsetChecked();
    void RotAdd(bool Insert);
    void RotDelete();
    void RotAnzahl();
    void RotZufall();
    void RotSelect(int32_t ACol);
    void AktRotateChange();
    void MaxRotateChange();
    void RotMoved(int32_t FromIndex, int32_t ToIndex);
    void OffAdd(bool Insert);
    void OffDelete();
    void OffAnzahl();
    void OffZufall();
    void OffSelect(int32_t ACol);
    void AktOffsetChange();
    void MaxOffsetChange();
    void OffMoved(int32_t FromIndex, int32_t ToIndex);

    void ShowRotate();
    void ShowOffset();
    // The common end of a change: the bound graphic text lays its
    // characters out again, the delete rule of a list whose length
    // changed runs, and OnChangeZeichen fires.
    void Changed(bool RotLength, bool OffLength);
    void UpdateDeleteButtons();
    void DrawRotateCell(int32_t ACol, QPainter& Canvas, const QRect& Rect, bool Selected);
    void DrawOffsetCell(int32_t ACol, int32_t ARow, QPainter& Canvas, const QRect& Rect);
    void DrawValue(QPainter& Canvas, const QRect& Rect, float Value, bool Highlight, bool Enabled);
    void InputTextChanged();

    bool FChanging = false;
    TSchriftInfo* FInfo = nullptr;
    TFeldGrafikText* FFeld = nullptr;
};
