#pragma once

// The editor of one day note: its date, its text, the font values it
// sets for itself and the fill that marks its part of the day cell. The
// editor shows a note and writes it back only when asked; its fill is a
// working copy until then.

#include "platform/vcl/vcl_object.h"

#include <QWidget>

#include <memory>

class QPlainTextEdit;
class QTabWidget;
class TDataComboBox;
class TDateTimePicker;
class TExtDialog;
class TFillInfo;
class TFloatInput;
class TFuellungsVorschau;
class TImgButton;
class TImgSpeedBtn;
class TLumCheckPanel;
class TLumColorBox;
class TLumGroupBox;
class TLumPanel;
class TMyCheckBox;
class TNotizInfo;

class TFraNotiz : public QWidget, public TObject {
    Q_OBJECT
public:
    explicit TFraNotiz(QWidget* Parent = nullptr);
    ~TFraNotiz() override;

    // Shows the note; nothing is written into it.
    void SetInfos(const TNotizInfo& Notiz);
    // Writes date, trimmed text, the font values and the fill into Notiz.
    void GetInfos(TNotizInfo& Notiz) const;
    // Switches the properties, the font group, the fill and both buttons.
    void DoEdit(bool Edit);
    // Opens the properties tab and focuses Control.
    void MoveFocus(QWidget* Control);
    // "&Übernehmen": refuses an empty text, asks before a past date.
    void BtnOKClick();

    const TFillInfo& Fuellung() const { return *FFuellung; }

    QTabWidget* PCNotiz;
    TLumPanel* PnEigenschaften;
    TDateTimePicker* DTPDatum;
    TImgButton* BtnDatum;
    QPlainTextEdit* MmText;
    TLumGroupBox* GBSchrift;
    TMyCheckBox* CBSchriftArt;
    TDataComboBox* CoBSchriftArt;
    TMyCheckBox* CBSchriftGroesse;
    TFloatInput* FISchriftGroesse;
    TMyCheckBox* CBSchriftFarbe;
    TLumColorBox* CobSchriftFarbe;
    TMyCheckBox* CBSchriftSchnitt;
    TDataComboBox* CoBSchriftSchnitt;
    TLumCheckPanel* CPFuellung;
    TFuellungsVorschau* PBFuellung;
    TImgSpeedBtn* BtnFuellung;
    TImgButton* BtnOK;
    TImgButton* BtnCancel;

    std::unique_ptr<TExtDialog> MsgNameLeer;
    std::unique_ptr<TExtDialog> DlgInVergangenheit;
    std::unique_ptr<TExtDialog> MsgRangeError;

    TNotifyEvent OnClickOK;
    TNotifyEvent OnClickCancel;

private:
    void SchriftFreigabe();

    std::unique_ptr<TFillInfo> FFuellung;
};
