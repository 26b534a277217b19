#pragma once

// The inner area of a frame object: its fill, whether only the area
// inside the frame is filled, an additional picture, and whether the frame
// follows the picture's size and where the picture then sits.

#include "platform/vcl/vcl_object.h"

#include <QWidget>

class QLabel;
class TDataComboBox;
class TFeldRahmen;
class TFraFuellung3;
class TImgButton;
class TLumCheckPanel;
class TLumPanel;
class TMyCheckBox;

class TFraInnereFuellung : public QWidget, public TObject {
    Q_OBJECT
public:
    explicit TFraInnereFuellung(QWidget* Parent = nullptr);
    ~TFraInnereFuellung() override;

    // Binds and loads.
    void SetInfos(TFeldRahmen* Feld);
    // A picture frame always fills only its inner area: the box then shows
    // that without changing the object.
    void SetCBFuellInnen();
    // The fit box and the alignment below it, by the picture panel and the
    // frame's kind.
    void PnBildChange();
    // The picture source dialog on the inner picture.
    void BtnBildClick();

    TFraFuellung3* FraFuellung;
    TMyCheckBox* CBFuellInnen;
    TLumCheckPanel* CPBild;
    TLumPanel* PnBild;
    TImgButton* BtnBild;
    TMyCheckBox* CBRahmenAnBild;
    TLumPanel* PnAusrichtung;
    QLabel* LbHAusr;
    TDataComboBox* CBHAusr;
    QLabel* LbVAusr;
    TDataComboBox* CBVAusr;

    TNotifyEvent OnChanged;

private:
    void Changed();

    TFeldRahmen* FFeld = nullptr;
    bool FUpdating = false;
};
