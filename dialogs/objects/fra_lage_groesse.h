#pragma once

// The position and size frame of the object dialogs: anchoring to the
// area's margin marks and the position from there, the area, fixed or
// automatic width and height, rotation, the text distance and fixing.
// Lengths are shown in millimetres and stored in tenths.

#include "dialogs/objects/frame_events.h"
#include "document/feld_types.h"
#include "platform/gdiplus/gp_types.h"
#include "platform/vcl/vcl_object.h"

#include <QWidget>

#include <array>
#include <memory>

class QGroupBox;
class QLabel;
class TDataComboBox;
class TExtDialog;
class TFeldBasis;
class TFloatInput;
class TImgSpeedBtn;
class TLayoutBereich;
class TLumPanel;
class TMyCheckBox;
class TMyRadioButton;

class TFraLageGroesse : public QWidget, public TObject {
    Q_OBJECT
public:
    explicit TFraLageGroesse(QWidget* Parent = nullptr);
    ~TFraLageGroesse() override;

    // Binds and loads; the distance label reads AbstandText (empty: the
    // default text); OnlyAbsolute disables the four size buttons.
    void SetFeld(TFeldBasis* Feld, const QString& AbstandText, bool OnlyAbsolute);
    // Binds and loads; the distance panel shows only with ShowAbstand.
    void SetFeld(TFeldBasis* Feld, bool ShowAbstand);
    // Loads the controls from the bound object.
    void Update();
    // Every value into Feld; size only; position only.
    void GetInfos(TFeldBasis& Feld) const;
    void GetGroesse(TFeldBasis& Feld) const;
    void GetLage(TFeldBasis& Feld) const;

    QGroupBox* GBLage;
    TDataComboBox* CBRelHPos;
    TDataComboBox* CBRelVPos;
    TFloatInput* FIPosX;
    TFloatInput* FIPosY;
    TDataComboBox* CBBereich;
    TLumPanel* PnDrehung;
    TImgSpeedBtn* BtnGrad000;
    TImgSpeedBtn* BtnGrad045;
    TImgSpeedBtn* BtnGrad090;
    TImgSpeedBtn* BtnGrad180;
    TImgSpeedBtn* BtnGrad270;
    TImgSpeedBtn* BtnGrad315;
    TFloatInput* FIDrehung;
    QGroupBox* GBGroesse;
    TLumPanel* PnBreite;
    TMyRadioButton* RBAutoBreite;
    TMyRadioButton* RBFesteBreite;
    TLumPanel* PnWidth;
    TFloatInput* FIWidth;
    TLumPanel* PnHoehe;
    TMyRadioButton* RBAutoHoehe;
    TMyRadioButton* RBFesteHoehe;
    TLumPanel* PnHeight;
    TFloatInput* FIHeight;
    TLumPanel* PnAbstand;
    QLabel* LbAbstand;
    TFloatInput* FIAbstand;
    TMyCheckBox* CBFixiert;
    std::unique_ptr<TExtDialog> MsgRangeError;

    TNotifyEvent OnChangeInput;
    // Fired with the object's new area as Sender.
    TNotifyEvent OnBereichChanged;
    TNotifyEvent OnGroesseChanged;
    TNotifyEvent OnLageChanged;
    // The text distance in tenths of a millimetre.
    TFrameValueChanged OnAbstandChanged;
    // The angle in degrees.
    TFrameValueChanged OnDrehungChanged;

private:
    void Bind(TFeldBasis* Feld, const QString& AbstandText);
    // The rectangles and ranges of Bereich.
    void ReadBereich(const TLayoutBereich* Bereich);
    void SetXRange();
    void SetYRange();
    void AutoGroesse();
    void FillBereiche();

    void RelHPosChange();
    void RelVPosChange();
    void PosXChange();
    void PosYChange();
    void AutoBreiteClick();
    void AutoHoeheClick();
    void FesteBreiteClick();
    void FesteHoeheClick();
    void DrehungClick(float Winkel);
    void BereichChange();
    void Groesse();
    void Lage();

    TFeldBasis* FFeld = nullptr;
    TGPRectF FBRect;
    TGPRectF FIRect;
    float FBereichBreite = 0;
    float FBereichHoehe = 0;
    TRelXPos FOldRelXPos = rxpAbsolut;
    TRelYpos FOldRelYPos = rypAbsolut;
    float FAutoWidth = 0;
    float FAutoHeight = 0;
    bool FUpdating = false;
};
