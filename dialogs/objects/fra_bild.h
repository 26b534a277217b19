#pragma once

// The frame of a picture's vignette: whether its edges fade, how opaque
// and transparent it is, what it fades to, the fade's shape and widths,
// and the button that opens the picture's source and effects. Every change
// is written into the bound picture at once. Spinning a number input
// repaints only after a pause, so that each step does not redraw the fade.

#include "platform/vcl/vcl_object.h"

#include <QWidget>

#include <memory>

class QTimer;
class TBildInfos;
class TDataComboBox;
class TExtDialog;
class TImgButton;
class TIntInput;
class TLumColorBox;
class TLumGroupBox;
class TLumPanel;
class TMyCheckBox;
class TMyRadioButton;

class TFraBild : public QWidget, public TObject {
    Q_OBJECT
public:
    explicit TFraBild(QWidget* Parent = nullptr);
    ~TFraBild() override;

    // Binds BildInfos (not owned) and loads its settings; a pending repaint
    // of the picture bound before is dropped.
    void SetInfos(TBildInfos* BildInfos, bool InCache);
    // Drops a pending repaint (the dialog closes).
    void StopTimer();
    // The pause after the last spin step ran out.
    void Timer1Timer();

    TImgButton* BtnBild;
    TMyCheckBox* CBVignette;
    TLumPanel* PnVignette;
    TIntInput* IITransparenz;
    TIntInput* IIDeckung;
    TMyRadioButton* RBWeiss;
    TMyRadioButton* RBSchwarz;
    TMyRadioButton* RBFarbe;
    TMyRadioButton* RBHintergrund;
    TLumColorBox* CBFarbe;
    TDataComboBox* CBVerlauf;
    TLumGroupBox* GBVerlauf;
    TMyRadioButton* RBVerlGleich;
    TLumPanel* PnVerlGleich;
    TIntInput* IIVerlGleich;
    TMyRadioButton* RBVerlAnders;
    TLumPanel* PnVerlAnders;
    TIntInput* IIVerlHorz;
    TIntInput* IIVerlVert;
    std::unique_ptr<TExtDialog> MsgRangeError;
    QTimer* Timer1;

    TNotifyEvent OnChanged;
    TNotifyEvent OnTextChanged;

private:
    // An input's value written into the picture.
    using TApply = void (*)(TBildInfos&, int32_t);
    void ConnectInput(TIntInput* Input, TApply Apply);
    void ApplyInput(TIntInput* Input, TApply Apply);
    void DrawVerlaufItem(int Index, const QRect& Rect, bool Focused);
    void UpdateEnabling();
    // With Invalidate the faded picture is made anew.
    void Changed(bool Invalidate);

    TBildInfos* FBildInfos = nullptr;
    bool FInCache = false;
    bool FUpdating = false;
};
