#pragma once

// The colour box: a panel showing a colour with its opacity as a
// percentage, "Transparent" for the system's transparent value or a cross
// for no colour, with a colour button at its right end that asks its
// owner for a new colour. The blend chooser: two colour boxes and a list
// of the two-colour blend kinds drawn in the chosen colours.

#include "base/basics_forms.h"
#include "controls/lum_panel.h"
#include "drawing/band_fills.h"
#include "drawing/gp_colors.h"
#include "platform/gdiplus/gp_types.h"

#include <cstdint>
#include <functional>

class TBlendInfo;
class TDataComboBox;
class TImgSpeedBtn;
class TReader;
class TWriter;

// The owner's answer to a colour button: it may change Color and Alpha
// and then sets Changed.
using TLCBBtnClick = std::function<void(TObject* Sender, TColor& Color, uint8_t& Alpha, bool& Changed)>;

// The 8 x 8 pattern a transparent colour box is filled with.
const QImage& TransparentPattern();

class TLumColorBox : public TCustomLumPanel {
    Q_OBJECT
public:
    explicit TLumColorBox(QWidget* Parent = nullptr);

    TColor InnerColor() const { return FInnerColor; }
    void SetInnerColor(TColor Value);
    uint8_t InnerAlpha() const { return FInnerAlpha; }
    void SetInnerAlpha(uint8_t Value);
    bool NewStyle() const { return FNewStyle; }
    void SetNewStyle(bool Value);
    // 0 for no colour, else alpha and colour as ARGB.
    ARGB GPColor() const;
    void SetGPColor(ARGB Value);
    TImgSpeedBtn* Button() const { return FButton; }

    void SetEnabled(bool Value) override;
    // As a click on the button: asks OnBtnClick, takes a changed colour
    // and raises OnChanged.
    void BtnClick();

    TLCBBtnClick OnBtnClick;
    TNotifyEvent OnChanged;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void Layout();

    TImgSpeedBtn* FButton;
    TColor FInnerColor = clWhite;
    uint8_t FInnerAlpha = 255;
    bool FNewStyle = true;
};

class TColorBlend : public TCustomLumPanel {
    Q_OBJECT
public:
    explicit TColorBlend(QWidget* Parent = nullptr);

    TColor Color1() const { return FColor1; }
    void SetColor1(TColor Value);
    TColor Color2() const { return FColor2; }
    void SetColor2(TColor Value);
    uint8_t Alpha1() const { return FAlpha1; }
    void SetAlpha1(uint8_t Value);
    uint8_t Alpha2() const { return FAlpha2; }
    void SetAlpha2(uint8_t Value);
    TBlendFillType BlendFill() const { return FBlendFill; }
    void SetBlendFill(TBlendFillType Value);
    int32_t BtnWidths() const { return FBtnWidths; }
    void SetBtnWidths(int32_t Value);
    bool NewStyle() const { return FNewStyle; }
    void SetNewStyle(bool Value);

    TLumColorBox* ColorBox1() const { return FColorBox1; }
    TLumColorBox* ColorBox2() const { return FColorBox2; }
    TDataComboBox* ComboBox() const { return FComboBox; }

    void GetBlendInfo(TBlendInfo& BlendInfo) const;
    // One change notification for all values.
    void SetBlendInfo(const TBlendInfo& BlendInfo);
    void GetColorInfo(TColorInfo& ColorInfo) const;
    void SetColorInfo(const TColorInfo& ColorInfo);
    // BlendFill, Color1, Color2, Alpha1, Alpha2 and the enabled state.
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;

    void SetEnabled(bool Value) override;

    TNotifyEvent OnChange;
    TLCBBtnClick OnColorBox1Click;
    TLCBBtnClick OnColorBox2Click;

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    void Notify();
    void Layout();
    void DrawBlendItem(int Index, const QRect& Rect, TOwnerDrawState State);
    void BoxRequest(const TLCBBtnClick& Handler, TObject* Box, TColor& Color, uint8_t& Alpha, bool& Changed);

    TLumColorBox* FColorBox1;
    TLumColorBox* FColorBox2;
    TDataComboBox* FComboBox;
    bool FDoNotify = false;
    int32_t FBtnWidths = 75;
    TBlendFillType FBlendFill = bfColor1;
    TColor FColor1 = 0xFFFF00;
    uint8_t FAlpha1 = 255;
    TColor FColor2 = 0xFF0000;
    uint8_t FAlpha2 = 255;
    bool FNewStyle = true;
};
