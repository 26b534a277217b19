#pragma once

// The public holidays and special days of the program: a country's
// holidays, the general special days and a country's national special
// days, each in date order with the date of the year shown. Built-in days
// can be changed but not deleted; the user's own days have a fixed date,
// a date based on another day, or the n-th weekday from a date. The dialog
// also chooses the program's default holiday country and region.

#include "calendar_data/feiertage.h"
#include "calendar_data/staaten.h"
#include "dialogs/calendar_data/daten_dialog.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QStandardItemModel;
class TComboCheckBox;
class TLumTabControl;

class TDlgFeiertage : public TDatenDialog {
    Q_OBJECT
public:
    explicit TDlgFeiertage(QWidget* Parent = nullptr);
    ~TDlgFeiertage() override;

    // Runs the dialog; whether the holidays changed.
    static bool Execute();

    // Opening: the dates of the current year, the default country, the
    // first tab.
    void Oeffnen();
    // After the run: a ticked "Standard:" makes the country (and for
    // Germany, Austria and Switzerland the region) the program's default.
    void StandardUebernehmen();

    TStaat Staat() const { return FStaat; }
    void SetEditing(bool Editing) override;
    void BtnLoeschenClick() override;
    void CBStaatenChange();
    void TCFeiertageChange();

    TLumTabControl* TCFeiertage;
    TLumPanel* PnStaaten;
    TDataComboBox* CBStaaten;
    QCheckBox* CBStandard;
    TDataComboBox* CBDefOrgEinh;
    QLabel* TxtName;
    QLineEdit* EdtFTText;
    TImgButton* BtnTrennstelle;
    TImgButton* BtnMainBreak;
    QLineEdit* EdtLandName;
    TImgButton* ImgSpeedBtn2;
    TImgButton* ImgSpeedBtn1;
    QCheckBox* CBFTAnzeigen;
    QCheckBox* CBFTHervorheben;
    QCheckBox* CBIstWerktag;
    QCheckBox* CBNurIn;
    TComboCheckBox* CCBOrgEinheiten;
    QButtonGroup* RBArten;
    QRadioButton* RBBerechnet;
    QLabel* TxtFTDatum;
    QRadioButton* RBBasiertAuf;
    TLumPanel* PnBasiertAuf;
    TDataComboBox* CBBasiertAuf;
    TIntInput* IITage;
    QRadioButton* RBNachDem;
    TLumPanel* PnNachDem;
    TIntInput* IIXWoTag;
    QComboBox* CBWoTag;
    TIntInput* IINDTag;
    TIntInput* IINDMonat;
    QRadioButton* RBDatumFest;
    TLumPanel* PnFestDatum;
    TIntInput* IIFTTag;
    TIntInput* IIFTMonat;
    std::unique_ptr<TExtDialog> MsgHatVerweise;
    std::unique_ptr<TExtDialog> MsgZirkel;
    std::unique_ptr<TExtDialog> MsgKeineBasis;

protected:
    TKalenderListe* Liste() const override;
    void FuelleListe(TStringList& Strings) override;
    std::unique_ptr<TObject> NeuerEintrag() override;
    void EintragHinzufuegen(std::unique_ptr<TObject> Info) override;
    void EintragLoeschen(TObject* Info) override;
    QString EintragName(const TObject* Info) const override;
    bool Loeschbar(const TObject* Info) const override;
    void NachUebernehmen() override;
    void NachSchreiben() override;
    void FelderZeigen(const TObject* Info) override;
    void FelderUebernehmen(TObject* Info) override;
    QLineEdit* NameEdit() const override;
    bool EingabenPruefen() override;

private:
    bool IstDACH() const;
    // The lists and choices of the country FStaat.
    void StaatFuellen();
    // The panels and boxes that follow the edit state, the kind of date
    // and "Nur in:".
    void AbhaengigeSchalten();
    // The region list's check marks to and from the model the holiday
    // reads and writes them through.
    void RegionenAnzeigen();
    void RegionenLesen();
    QString RegionenText() const;
    QString TagArt() const;
    // Refuses a base that leads back to the edited day, or into a circle
    // of other days.
    bool BasisOhneZirkel(const TFeiertagInfo* Basis);

    TStaat FStaat = st_DE;
    std::unique_ptr<QStandardItemModel> FRegionen;
    int FTab = 0;
    bool FTabWechsel = false;
};
