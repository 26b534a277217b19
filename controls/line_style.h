#pragma once

// How one line is stroked: whether it is drawn, its colour, width and
// extended dash style, with the small record that patterns, shapes,
// passepartouts and calendar grids embed in theirs; and the one-row box
// with which the user edits such a line.

#include "controls/color_stuff.h"
#include "controls/lum_panel.h"
#include "drawing/gp_ext_pen.h"
#include "platform/gdiplus/gp_types.h"
#include "platform/vcl/vcl_object.h"

#include <cstdint>
#include <memory>

class TDataComboBox;
class TGPGraphicsPath;
class TImgSpeedBtn;
class TMyComboBox;
class TMyGraphics;
class TReader;
class TUpDownFloat;
class TWriter;

class TLineStyle : public TObject {
public:
    TLineStyle(ARGB Color, float Width, TExtDashStyle Style, bool Used);
    explicit TLineStyle(TReader& Reader);
    TLineStyle(const TLineStyle& Source);
    TLineStyle& operator=(const TLineStyle& Source);

    void Assign(const TLineStyle& Source);

    bool Used() const { return FUsed; }
    void SetUsed(bool Value) { FUsed = Value; }
    ARGB Color() const { return FColor; }
    void SetColor(ARGB Value) { FColor = Value; }
    // In the unit of the drawing context: tenths of a millimetre on the page.
    float Width() const { return FWidth; }
    void SetWidth(float Value) { FWidth = Value; }
    TExtDashStyle Style() const { return FStyle; }
    void SetStyle(TExtDashStyle Value) { FStyle = Value; }

    std::unique_ptr<TGPExtPen> CreatePen() const;
    void SetPen(TGPExtPen& Pen) const;
    // Strokes the path whatever Used says: testing it is the caller's job.
    void Draw(TMyGraphics& Graphics, const TGPGraphicsPath& Path) const;

    // Used, the colour (the 64-bit form from $80000000), the width as a
    // float and the style's ordinal; nothing before or after them.
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;

private:
    bool FUsed = true;
    ARGB FColor = 0xFF000000;
    float FWidth = 1;
    TExtDashStyle FStyle = edsSolid;
};

// Width spinner, list of "(Keine)" and the 17 dash styles (the width shown
// inside the closed list) and a colour button, one row high.
class TLineStyleBox : public TCustomLumPanel {
    Q_OBJECT
public:
    explicit TLineStyleBox(QWidget* Parent = nullptr);

    // None of these fires OnChanged.
    void SetInfos(const TLineStyle& LineStyle);
    void SetInfos(ARGB Color, float Width, TExtDashStyle Style);
    void GetInfos(TLineStyle& LineStyle) const;

    float LineWidth() const { return FWidth; }
    void SetLineWidth(float Value);
    ARGB LineColor() const { return FColor; }
    void SetLineColor(ARGB Value);
    TExtDashStyle LineStyle() const { return FStyle; }
    void SetLineStyle(TExtDashStyle Value);
    bool LineUsed() const { return FUsed; }
    void SetLineUsed(bool Value);

    TUpDownFloat* UpDownFloat() const { return FUpDownFloat; }
    TDataComboBox* ComboBox() const { return FComboBox; }
    TImgSpeedBtn* ColorBtn() const { return FColorBtn; }

    TLCBBtnClick OnBtnClick;
    TNotifyEvent OnChanged;

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    void UpdateControls();
    void SpinnerChanged();
    void ComboBoxClick();
    void ColorBtnClick();
    void DrawItem(TMyComboBox* Control, int Index, const QRect& Rect, uint16_t State);
    void Repaint();
    void Changed();

    TUpDownFloat* FUpDownFloat;
    TDataComboBox* FComboBox;
    TImgSpeedBtn* FColorBtn;
    bool FUsed = false;
    ARGB FColor = 0xFF000000;
    float FWidth = 1;
    TExtDashStyle FStyle = edsSolid;
};
