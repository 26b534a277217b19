#pragma once

// The shadow frame of the object dialogs: no effect, an offset shadow, a
// glow or a gradient to transparent, with its width and colours. Every
// change is written into the bound shadow at once.

#include "platform/vcl/vcl_object.h"

#include <QWidget>

#include <array>
#include <memory>

class QLabel;
class TDataComboBox;
class TExtDialog;
class TFeldSchatten;
class TFloatInput;
class TImgSpeedBtn;
class TLumColorBox;
class TLumGroupBox;
class TMultilineCheckBox;

class TFraSchatten : public QWidget, public TObject {
    Q_OBJECT
public:
    explicit TFraSchatten(QWidget* Parent = nullptr);
    ~TFraSchatten() override;

    // Binds and loads.
    void SetInfos(TFeldSchatten* Info);

    TLumGroupBox* GBSchattenArt;
    TDataComboBox* CBSchattenArt;
    QLabel* LbArt;
    TFloatInput* FIBreite;
    TLumGroupBox* GBSchatten;
    TImgSpeedBtn* BtnSchattenUR;
    TImgSpeedBtn* BtnSchattenUL;
    TImgSpeedBtn* BtnSchattenOL;
    TImgSpeedBtn* BtnSchattenOR;
    TLumColorBox* CBSchattenFarbe;
    TMultilineCheckBox* CBHarterSchatten;
    TLumGroupBox* GBGluehen;
    TLumColorBox* CBGluehFarbe;
    TLumGroupBox* GBVerlauf;
    TLumColorBox* CBVerlaufFarbe;
    std::unique_ptr<TExtDialog> MsgRangeError;

    TNotifyEvent OnChange;

private:
    // The group of the chosen kind is enabled, the other two are not.
    void EnableGroups();
    void Changed();

    TFeldSchatten* FInfo = nullptr;
    bool FChanging = false;
};
