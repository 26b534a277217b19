#pragma once

// The inner area of the passepartout: its fill and an optional picture
// with its size within the inner form, how the aspect ratios are matched,
// and where the picture sits when the outer form follows it.

#include "platform/vcl/vcl_object.h"

#include <QWidget>

#include <memory>

class TDataComboBox;
class TExtDialog;
class TFeldPassepartout;
class TFraFuellung3;
class TFraPPInnerSize;
class TImgButton;
class TLumCheckPanel;
class TLumPanel;

class TFraPPFuellung : public QWidget, public TObject {
    Q_OBJECT
public:
    explicit TFraPPFuellung(QWidget* Parent = nullptr);
    ~TFraPPFuellung() override;

    // Binds and loads.
    void SetInfos(TFeldPassepartout* Infos);
    // The picture source dialog on the inner picture.
    void BtnBildClick();

    TFraFuellung3* FraFuellung;
    TLumCheckPanel* CPBild;
    TImgButton* BtnBild;
    TFraPPInnerSize* FraBildSize;
    TDataComboBox* CBAspect;
    TLumPanel* PnAusrichtung;
    TDataComboBox* CBHAusr;
    TDataComboBox* CBVAusr;
    std::unique_ptr<TExtDialog> MsgRangeError;

    TNotifyEvent OnChanged;
    // The picture itself changed.
    TNotifyEvent OnImageChanged;

private:
    void EnableAusrichtung();
    void Changed();

    TFeldPassepartout* FInfos = nullptr;
    bool FUpdating = false;
};
