#pragma once

// The week calendar's page "Angezeigte Informationen": the arrangement of
// the week, the shift of the week shown, the date rows above and below the
// days of the horizontal kinds, and the date columns and the order of the
// days of the vertical kinds. It loads at once when bound. Besides the
// change notice it reports the kind (after every load and change of kind)
// and the choices that decide which of the host's pages are shown.

#include "dialogs/calendar/kalender_frame.h"

#include <functional>

class QGroupBox;
class QLabel;
class QStackedWidget;
class TFeldWochenKal;
class TImgButton;
class TLumCheckPanel;
class TLumPanel;
class TSpaltenInfo;
class TTrennlinie;
class TZeilenInfo;

// The controls of a separator line: shown, own thickness, own colour.
struct TTrennlinieControls {
    TLumCheckPanel* CPTrennlinie;
    TMyCheckBox* CBDicke;
    TFloatInput* FIDicke;
    QLabel* LbMM;
    TMyCheckBox* CBFarbe;
    TLumColorBox* CoBFarbe;
};

// A date row above or below the days.
struct TDatZeileControls {
    TLumCheckPanel* CPAnzeigen;
    QGroupBox* GBHoehe;
    TLumPanel* PnNormHoehe;
    TMyRadioButton* RBRelativ;
    TMyRadioButton* RBFest;
    TIntInput* IIRelativ;
    TFloatInput* FIFest;
    TLumPanel* PnSaSoHoehe;
    TIntInput* IISaSoHoehe;
    QLabel* LbAbstand;
    TFloatInput* FIAbstand;
    TTrennlinieControls Linie;
};

// A date column beside the days.
struct TDatSpalteControls {
    QGroupBox* GBSpalte;
    TMyCheckBox* CBWoSpa1;
    TMyCheckBox* CBWoSpa2;
    QLabel* LbAnzeigen;
    TLumPanel* PnSpalte;
    QGroupBox* GBBreite;
    TMyRadioButton* RBRelativ;
    TMyRadioButton* RBFest;
    TIntInput* IIRelativ;
    TFloatInput* FIFest;
    TFloatInput* FIAbstand;
    TTrennlinieControls Linie;
};

class TFraObjWochenKal : public TKalenderFrame {
    Q_OBJECT
public:
    explicit TFraObjWochenKal(QWidget* Parent = nullptr);
    ~TFraObjWochenKal() override;

    void SetInfos(TFeldWochenKal* Feld);

    // The first and last day of the week shown with the shift Offset, in
    // the short date format.
    QString WochenText(int32_t Offset) const;

    TNotifyEvent OnKalTypeChanged;
    TNotifyEvent OnUpdateTabs;

    TDataComboBox* CBDarstArt;
    TIntInput* IIOffset;
    QLabel* TxtEntspricht;
    TImgButton* BtnStandard;

    QStackedWidget* PCKalType;
    QWidget* TSHorz;
    QWidget* TSVert;
    QStackedWidget* PCHorz;
    QWidget* TSHWoche;
    QWidget* TSHHalbeWoche;
    QStackedWidget* PCVert;
    QWidget* TSVWoche;
    QWidget* TSVHalbeWoche;

    TMyCheckBox* CBWHSaSoSpalte;
    TMyRadioButton* RBWoHaelfte1;
    TMyRadioButton* RBWoHaelfte2;
    TDatZeileControls DFO;
    TDatZeileControls DFU;

    TMyRadioButton* RBWVDatTagSpa;
    TMyRadioButton* RBWVNurDatFeld;
    TLumPanel* PnWVDatTagSpa;
    TMyRadioButton* RBWVLinksRechts;
    TMyRadioButton* RBWVAussenInnen;
    QGroupBox* GBWVTage;
    TMyRadioButton* RBWVTageVertikal;
    TMyRadioButton* RBWVTage2Spalten;
    TLumPanel* PnWVTageVertikal;
    TMyRadioButton* RBWVSaSoZeilen2;
    TMyRadioButton* RBWVSaSoZeile1;
    TLumPanel* PnWVTage2Spalten;
    TMyRadioButton* RBWVMoDo_FrSo;
    TMyRadioButton* RBWVMoMi_DoSo;
    TMyRadioButton* RBWV3Zeilen;
    QGroupBox* GBWVSaSo;
    TMyRadioButton* RBWVSaSoVert;
    TMyRadioButton* RBWVSaSoHorz;
    TMyCheckBox* CBSaSoGleichHoch;
    QGroupBox* GBWVLeeresFeld;
    TMyRadioButton* RBWVLeerOben;
    TMyRadioButton* RBWVLeerUnten;
    QGroupBox* GBWVHWTage;
    TMyRadioButton* RBWVHWMoDo;
    TMyRadioButton* RBWVHWMoMi;
    TMyRadioButton* RBWVHWFrSo;
    TMyRadioButton* RBWVHWDoSo;
    TMyRadioButton* RBWVHW3Zeilen;
    TMyCheckBox* CBOhneLeereZelle;
    QGroupBox* GBWoSpalten;
    TFloatInput* FIWoSpaAbstand;
    TTrennlinieControls WoSpaLinie;
    TDatSpalteControls DatL;
    TDatSpalteControls DatR;

protected:
    void ShowInfos() override;

private:
    void ErzeugeHorz();
    void ErzeugeVert();
    TDatZeileControls DatZeile(QWidget* Parent, const QString& Caption, const QRect& Rect, bool Oben);
    TDatSpalteControls DatSpalte(QWidget* Parent, bool Links);
    TTrennlinieControls Trennlinie(QWidget* Parent, const QString& Caption, const QRect& Rect,
                                   std::function<TTrennlinie&()> Linie);
    void ZeigeTrennlinie(const TTrennlinieControls& C, const TTrennlinie& Linie);
    void ZeigeDatZeile(const TDatZeileControls& C, bool Anzeigen, float Abstand, const TZeilenInfo& Zeile,
                       int32_t SaSoZeilen);
    void ZeigeDatSpalte(const TDatSpalteControls& C, bool Spalte1, bool Spalte2, float Abstand,
                        const TSpaltenInfo& Spalte);
    // The percent input with the relative choice, the millimetre input
    // with the fixed one, both only while An.
    static void GroesseFreigabe(bool An, TMyRadioButton* Relativ, TIntInput* IIRelativ, TFloatInput* FIFest);
    static void TrennFreigabe(const TTrennlinieControls& C);
    void SpalteFreigabe(const TDatSpalteControls& C);

    void UpdateKalType();
    void UpdateDatSpaltenCaption();
    void UpdateZweiSpalten();
    void UpdateSaSo();
    void UpdateLeeresFeld();
    void UpdateDatZeilenHoehe();
    void ShowWochenOffset();
    void ShowKalTypePage();
    void DoUpdateTabs();
    void NurDatumsfeld(bool Nur);
    void BtnStandardClick();

    TFeldWochenKal* FFeld = nullptr;
};
