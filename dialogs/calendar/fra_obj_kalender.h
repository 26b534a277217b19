#pragma once

// The layout page of a calendar object: its arrangement (one of twenty),
// the shift of its month against the page's month, the colour scheme, the
// defaults button, and below these one options page for the arrangement
// in use. The page loads at once when it is bound. A new arrangement is
// reported by its own event instead of the change notice.

#include "calendar/feld_kalender_typen.h"
#include "dialogs/calendar/kalender_frame.h"

#include <cstdint>
#include <functional>
#include <vector>

class QLabel;
class QStackedWidget;
class TFeldKalender;
class TImgButton;
class TLumGroupBox;
class TLumPanel;

using TOnKalPlaSpalten = std::function<void(TObject* Sender, int32_t Spalten)>;
using TOnKalPlaZeilen = std::function<void(TObject* Sender, int32_t Zeilen)>;

// "Dezember 2020": the main window's month moved by Offset months.
QString MonatOffsetText(int32_t Offset);

class TFraObjKalender : public TKalenderFrame {
    Q_OBJECT
public:
    explicit TFraObjKalender(QWidget* Parent = nullptr);
    ~TFraObjKalender() override;

    // Binds and loads at once.
    void SetInfos(TFeldKalender* Feld);
    TFeldKalender* Feld() const { return FFeld; }
    // The help context of the options page shown.
    int32_t AktHelpContext() const;

    QLabel* LbDarstArt;
    TDataComboBox* CBDarstArt;
    TIntInput* IIOffset;
    QLabel* TxtEntspricht;
    TImgButton* BtnStandard;
    TMyCheckBox* CBFarbschema;
    QStackedWidget* PCKalInfos;

    // Options pages, in the order of the arrangements' table.
    QWidget* TSMBlock1;
    QWidget* TSMBlock2;
    QWidget* TSMSpZe1;
    QWidget* TSMSpalte2;
    QWidget* TSMZeile2;
    QWidget* TSLeer;
    QWidget* TSMonate;
    QWidget* TSHMonat;
    QWidget* TSFamPlaner;
    QWidget* TSKalPlaner;
    QWidget* TSDesign;

    // Month block, weekdays in columns.
    TLumGroupBox* GBMBlock1Zeilen;
    TMyRadioButton* RBMBlock1Zeilen5;
    TMyRadioButton* RBMBlock1Zeilen6;
    TLumPanel* PnMBlock1Zeilen5;
    TMyRadioButton* RBMBlock1AutoAnfang;
    TMyRadioButton* RBMBlock1AutoEnde;
    TMyRadioButton* RBMBlock1ImmerAnfang;
    TMyRadioButton* RBMBlock1ImmerEnde;
    TMyCheckBox* CBMBlock1DynZeilenHoehe;
    // Month block, weekdays in rows.
    TMyRadioButton* RBMBlock2NurMonat;
    TMyRadioButton* RBMBlock2Alles;
    TLumPanel* PnMBlock2Alles;
    TLumColorBox* CoBFremdFarbe;
    TLumGroupBox* GBMB2Spalten;
    TMyRadioButton* RBMB2SpaNotwendig;
    TMyRadioButton* RBMB2SpaFuenf;
    TMyRadioButton* RBMB2SpaSechs;
    // One column or one row.
    TMyCheckBox* CBImmer31;
    TMyCheckBox* CBDynGroesse;
    // Two columns.
    TMyRadioButton* RBMSp2Immer16;
    TMyRadioButton* RBMSp2Mind15;
    TMyRadioButton* RBMSp2Ausgl;
    TLumPanel* PnMSp2Variabel;
    TMyCheckBox* CBMSp2KastenFest;
    TMyCheckBox* CBMSp2ZeilenFest;
    // Two rows.
    TMyRadioButton* RBMZe2Links;
    TMyRadioButton* RBMZe2Mitte;
    TMyRadioButton* RBMZe2Rechts;
    // Half month.
    TMyRadioButton* RBHMHorizontal;
    TMyRadioButton* RBHMVertikal;
    TMyRadioButton* RBHMHaelfte1;
    TMyRadioButton* RBHMHaelfte2;
    TLumPanel* PnHMHaelfte1;
    TMyCheckBox* CBHMFeb14;
    TMyCheckBox* CBHMBis16;
    TLumPanel* PNHMHaelfte2;
    TMyCheckBox* CBHMFeb15;
    TMyCheckBox* CBHMAb17;
    TMyCheckBox* CBHMImmer16;
    TMyCheckBox* CBHMDrehen;

    TNotifyEvent OnKalTypeChanged;
    TNotifyEvent OnStandard;
    TOnKalPlaSpalten OnSpalten;
    TOnKalPlaZeilen OnZeilen;

protected:
    void ShowInfos() override;

private:
    void ErzeugeKopf();
    void ErzeugeSeiten();
    void ErzeugeMBlock1();
    void ErzeugeMBlock2();
    void ErzeugeSpZe1();
    void ErzeugeSpalte2();
    void ErzeugeZeile2();
    void ErzeugeHMonat();
    void ZeigeEinzelmonat();
    void SelectPage();
    void ZweiSpaltenFreigabe();
    void ZeigeEntspricht();
    // A check box of the options pages that stores one Boolean.
    TMyCheckBox* FeldCheckBox(QWidget* Parent, const QString& Caption, QRect Rect, void (TFeldKalender::*Setzen)(bool));

    TFeldKalender* FFeld = nullptr;
    std::vector<TMyRadioButton*> FZeilen;
    std::vector<TMyRadioButton*> FTageDoppelt;
    std::vector<TMyRadioButton*> FNurMonat;
    std::vector<TMyRadioButton*> FMB2Spalten;
    std::vector<TMyRadioButton*> FM2SUmbruch;
    std::vector<TMyRadioButton*> FM2ZAusr;
    std::vector<TMyRadioButton*> FHMAusrichtung;
    std::vector<TMyRadioButton*> FHMHaelfte;
};
