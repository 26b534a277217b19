#pragma once

// The frame of the line object: its kind (frame, horizontal, vertical),
// thickness and colour or blend, and the optional row of pattern marks
// with their own colour and their size, length and gap in per cent. The
// pattern list shows every mark kind drawn as the line itself would draw it.

#include "platform/vcl/vcl_object.h"

#include <QWidget>

#include <memory>

class TColorBlend;
class TExtDialog;
class TFeldLinie;
class TFloatInput;
class TIntInput;
class TLumGroupBox;
class TLumPanel;
class TMyCheckBox;
class TMyListBox;
class TMyRadioButton;

class TFraObjLinie : public QWidget, public TObject {
    Q_OBJECT
public:
    explicit TFraObjLinie(QWidget* Parent = nullptr);
    ~TFraObjLinie() override;

    // Binds and loads.
    void SetInfos(TFeldLinie* Feld);

    TLumGroupBox* GBLinie;
    TMyRadioButton* RBRahmen;
    TMyRadioButton* RBHorizontal;
    TMyRadioButton* RBVertikal;
    TFloatInput* FIDicke;
    TColorBlend* CBLinie;
    TMyCheckBox* CBMuster;
    TLumPanel* PnMuster;
    TMyListBox* LBMuster;
    TMyCheckBox* CBOhneHintergrund;
    TIntInput* IIMusterDicke;
    TLumPanel* PnLaengeAbstand;
    TIntInput* IIMusterLaenge;
    TIntInput* IIMusterAbstand;
    TColorBlend* CBMusterFarbe;
    std::unique_ptr<TExtDialog> MsgRangeError;

    // The line's kind, thickness or colour changed.
    TNotifyEvent OnLinieChanged;
    // Anything of the pattern changed.
    TNotifyEvent OnMusterChanged;
    // The text of an input is being edited.
    TNotifyEvent OnChangeInput;

private:
    TIntInput* AddPercentInput(QWidget* Parent, const QString& Caption, int X, int Y, int32_t Max,
                               void (TFeldLinie::*Setter)(int32_t));
    void LinienTypeClick(TMyRadioButton* Button);
    void MusterClick();
    void EnableMuster();
    void DrawMusterItem(int Index, const QRect& Rect, bool Selected);
    void LinieChanged();
    void MusterChanged();

    TFeldLinie* FFeld = nullptr;
    bool FUpdating = false;
};
