/*
 * Declares the calendar layout frame together with MonatOffsetText, which its shift label uses.
 * The constructor builds the controls through the private Erzeuge methods. ShowInfos fills them
 * through the Zeige methods, and SelectPage shows the options page that matches the field's
 * arrangement. The public widget pointers and the option pages are owned by the frame's widget
 * tree. The four callback members let the host react to an arrangement change, a request for
 * defaults, and planner row or column counts. FFeld stays null until SetInfos, and loading and
 * page selection do nothing while it is null.
 */
#pragma once

// The layout page of a calendar object: its arrangement (one of twenty),
// the shift of its month against the page's month, the colour scheme, the
// defaults button, and below these one options page for the arrangement
// in use. The page loads at once when it is bound. A new arrangement is
// reported by its own event instead of the change notice.

#include "calendar/feld_kalender_typen.h"
#include "dialogs/calendar/kalender_frame.h"
#include "dialogs/calendar/planer_gruppen.h"

#include <cstdint>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QScrollArea;
class QStackedWidget;
class TFeldKalender;
class TFontInfo;
class TZellFuellung;
class TImgButton;
class TLumGroupBox;
class TLumPanel;

using TOnKalPlaSpalten = std::function<void(TObject* Sender, int32_t Spalten)>;
using TOnKalPlaZeilen = std::function<void(TObject* Sender, int32_t Zeilen)>;

// "Dezember 2020": the main window's month moved by Offset months.
QString MonatOffsetText(int32_t Offset);

// Options pages sit in PCKalInfos, and only one is visible at a time. The header controls above
// them apply to every arrangement.
class TFraObjKalender : public TKalenderFrame {
    Q_OBJECT
public:
    // Fixes the frame at 520 by 420 and creates all controls at once, so every pointer member is
    // set once the constructor returns.
    explicit TFraObjKalender(QWidget* Parent = nullptr);
    ~TFraObjKalender() override;

    // Binds and loads at once.
    void SetInfos(TFeldKalender* Feld);
    // Null until SetInfos has bound a field.
    TFeldKalender* Feld() const { return FFeld; }
    // The help context of the options page shown.
    int32_t AktHelpContext() const;

    QLabel* LbDarstArt;
    // Its items carry the arrangement numbers as data; a user change stores the type and switches
    // the options page.
    TDataComboBox* CBDarstArt;
    // Limited to -12 through 23 months; each change is written to the field.
    TIntInput* IIOffset;
    // Shows MonatOffsetText for the offset entered, for example a month name followed by the year.
    QLabel* TxtEntspricht;
    // Only forwards its click to OnStandard; the frame changes no values itself.
    TImgButton* BtnStandard;
    TMyCheckBox* CBFarbschema;
    // Its current page is chosen only by SelectPage, from the field's arrangement.
    QStackedWidget* PCKalInfos;

    // Options pages, in the order of the arrangements' table.
    QWidget* TSMBlock1;
    QWidget* TSMBlock2;
    // Serves both one-column and one-row arrangements. SelectPage rewrites the captions of
    // CBImmer31 and CBDynGroesse to speak of rows or of columns.
    QWidget* TSMSpZe1;
    QWidget* TSMSpalte2;
    QWidget* TSMZeile2;
    // Shown for the three-row month arrangement and for any arrangement SelectPage does not list.
    QWidget* TSLeer;
    // Shared by the horizontal, vertical and block multi-month arrangements; PCMonate inside it is
    // switched by WaehleMonateSeite.
    QWidget* TSMonate;
    QWidget* TSHMonat;
    QWidget* TSFamPlaner;
    // Shared by the month planner, duty roster, person and resource booking, and school holiday
    // arrangements.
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

    // Several months.
    TIntInput* IIMonate;
    // When its current page has a nonzero help context, AktHelpContext reports that instead of the
    // outer page's.
    QStackedWidget* PCMonate;
    QWidget* TSNormal;
    QWidget* TSMonHorz2;
    QWidget* TSMonVert2;
    QWidget* TSMonBlock1;
    TMyCheckBox* CBFMH2Immer37;
    TMyCheckBox* CBFMV2Immer37;
    TIntInput* IIMB1SpaAnzahl;
    TDataComboBox* CBMB1SpaBreite;
    TLumCheckPanel* CPMB1KalWochen;
    QLineEdit* EdtMB1KWText;
    TFloatInput* FIMB1KWAbstOben;
    TFloatInput* FIMB1KWAbstUnten;
    TLumGroupBox* GBMB1KWBreite;
    TMyRadioButton* RBMB1KWGleich;
    TMyRadioButton* RBMB1KWRelativ;
    TMyRadioButton* RBMB1KWFest;
    TIntInput* IIMB1KWRelativ;
    TFloatInput* FIMB1KWFest;
    TLumCheckPanel* CPMB1KWTrennlinie;
    TMyCheckBox* CBMB1KWTLVwDicke;
    TFloatInput* FIMB1KWTLDicke;
    QLabel* LbMB1KWTLmm;
    TMyCheckBox* CBMB1KWTLVwFarbe;
    TLumColorBox* CBMB1KWTLFarbe;
    TMyCheckBox* CBMB1KWTLKurz;

    // Family planner.
    TIntInput* IIFPSpalten;
    TIntInput* IIFPMonate;
    std::unique_ptr<TSchriftGruppe> FPSpKFont;
    std::unique_ptr<TGroesseGruppe> FPSpKGroesse;
    TLumCheckPanel* CPFPSpKFuellen;
    TFuellKnopf FPSpKFuellung;
    TDataComboBox* CBFPSpKHorzAusr;
    TDataComboBox* CBFPSpKVertAusr;
    std::unique_ptr<TGroesseGruppe> FPDatSp;
    TLumCheckPanel* CPFPJahrAnzeigen;
    TDataComboBox* CBFPJahrHorzAusr;
    TDataComboBox* CBFPJahrVertAusr;
    TMyRadioButton* RBFPMonNein;
    TMyRadioButton* RBFPMonZeile;
    TMyRadioButton* RBFPMonSpalte;
    std::unique_ptr<TGroesseGruppe> FPMonGroesse;
    TLumCheckPanel* CPFPMonFuellen;
    TFuellKnopf FPMonFuellung;
    std::unique_ptr<TTagFuellGruppe> FPZeiFuellung;
    std::unique_ptr<TLinienGruppe> FPHTL;
    std::unique_ptr<TLinienGruppe> FPVTL;

    // Month planners.
    TIntInput* IIKPZeilen;
    TIntInput* IIKPMonate;
    TLumGroupBox* GBKPMonate;
    TMyRadioButton* RBKPMonateHorz;
    TMyRadioButton* RBKPMonateVert;
    std::unique_ptr<TGroesseGruppe> KPDatZe;
    TLumCheckPanel* CPKPZeigeMonat;
    std::unique_ptr<TGroesseGruppe> KPMonHoehe;
    TLumCheckPanel* CPKPMonFuellen;
    TFuellKnopf KPMonFuellung;
    std::unique_ptr<TSchriftGruppe> KPZeKFont;
    std::unique_ptr<TGroesseGruppe> KPZeK;
    TLumCheckPanel* CPKPZeKFuellen;
    TFuellKnopf KPZeKFuellung;
    TDataComboBox* CBKPZeKHorzAusr;
    TDataComboBox* CBKPZeKVertAusr;
    TMyCheckBox* CBKPZeigeKuerzel;
    TMyCheckBox* CBKPDaKMonat;
    TMyCheckBox* CBKPDaKJahr;
    TDataComboBox* CBKPDaKHorzAusr;
    TDataComboBox* CBKPDaKVertAusr;
    TMyCheckBox* CBKPDaKFuellen;
    TLumPanel* PnKPDaKFuellung;
    TFuellKnopf KPDaKFuellung;
    std::unique_ptr<TTagFuellGruppe> KPSpaFuellung;
    std::unique_ptr<TLinienGruppe> KPHTL;
    std::unique_ptr<TLinienGruppe> KPVTL;

    // Year overview in a design.
    TDataComboBox* CBDesignart;
    QScrollArea* SCDesign;
    TLumPanel* PnFillRund;
    TMyRadioButton* RBFeldQuadratisch;
    TMyRadioButton* RBFeldRund;
    TLumPanel* PnJahrPos4x4;
    TDataComboBox* CBJahrPos4x4;
    TLumPanel* PnJahrPos5x5;
    TDataComboBox* CBJahrPos5x5;
    TLumPanel* PnJahrInUhr;
    TMyCheckBox* CBJahrInUhr;
    TLumGroupBox* GBJahreszahl;
    TDataComboBox* CBJahrFontName;
    TDataComboBox* CBJahrFontStyle;
    TMyRadioButton* RBJahrSizeAbs;
    TMyRadioButton* RBJahrSizeRel;
    TLumPanel* PnJahrSizeFest;
    TLumPanel* PnJahrSizeProz;
    TFloatInput* FIJahrSizeFest;
    TIntInput* IIJahrSizeProz;
    std::array<TMyCheckBox*, 4> CBJahrTextFill;
    std::array<TFuellKnopf, 4> JahrTextFill;
    std::array<TMyCheckBox*, 4> CBJahrHintergr;
    std::array<TFuellKnopf, 4> JahrHintergr;
    TLumGroupBox* GB5x5JahrFont;
    TDataComboBox* CB5x5JahrFont;
    TDataComboBox* CB5x5JahrStyle;
    TFloatInput* FI5x5JahrSize;
    TLumColorBox* CB5x5JahrColor;
    TImgButton* Btn5x5JahrFont;
    TLumCheckPanel* GBFillEmpty;
    std::array<TFuellKnopf, 13> FillEmpty;
    TMyCheckBox* CBEmptyRund;
    TLumPanel* PnStreifen6u6;
    TMyRadioButton* RB6u6Horizontal;
    TMyRadioButton* RB6u6Vertikal;
    TLumPanel* Pn6u6Reihenfolge;
    TMyRadioButton* RB6u6Spalten;
    TMyRadioButton* RB6u6Zeilen;
    TDataComboBox* CB6u6JahrFont;
    TDataComboBox* CB6u6JahrStyle;
    TMyCheckBox* CB6u6JahrFill;
    TFuellKnopf Jahr6u6Fill;
    std::unique_ptr<TAbstandGruppe> AussenAbst;
    std::unique_ptr<TAbstandGruppe> MonBlkAbst;
    std::unique_ptr<TAbstandGruppe> InnenAbst;
    // The option panels under the field shape, in their order.
    std::vector<QWidget*> FDesignPanels;

    // Raised after a user choice in CBDarstArt has been stored and the options page switched. It
    // is not raised while the frame loads values.
    TNotifyEvent OnKalTypeChanged;
    // Raised with the frame as sender when BtnStandard is clicked.
    TNotifyEvent OnStandard;
    TOnKalPlaSpalten OnSpalten;
    TOnKalPlaZeilen OnZeilen;

protected:
    // Does nothing without a bound field. Otherwise it loads the header and all options pages,
    // then selects the page.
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
    void ErzeugeMonate();
    void ErzeugeMonBlock1();
    void ZeigeMonate();
    void WaehleMonateSeite();
    void MB1HoeheFreigabe();
    void MB1LinieFreigabe();
    void ErzeugeFamPlaner();
    void ZeigeFamPlaner();
    void FPMonCaptions();
    void ErzeugeKalPlaner();
    void ZeigeKalPlaner();
    void KPMonateFreigabe();
    void ErzeugeDesign();
    void ErzeugeDesignJahr(QWidget* Parent);
    void ErzeugeDesign5x5(QWidget* Parent);
    void ErzeugeDesign6u6(QWidget* Parent);
    void ZeigeDesign();
    void Zeige5x5Font();
    void DesignPanels();
    void Restack();
    void Reihenfolge6u6();
    void JahrSizeFreigabe();
    void ZeigeEinzelmonat();
    // Picks the options page from the field's arrangement. It also retitles the shared
    // one-column/one-row check boxes and enables the abbreviations box only for planners other
    // than the month planner.
    void SelectPage();
    void ZweiSpaltenFreigabe();
    // Reads the offset from IIOffset rather than from the field, so it can follow the input
    // directly.
    void ZeigeEntspricht();
    // A check box of the options pages that stores one Boolean.
    TMyCheckBox* FeldCheckBox(QWidget* Parent, const QString& Caption, QRect Rect, void (TFeldKalender::*Setzen)(bool));

    // Not owned by the frame; replaced by SetInfos, with every loader returning early while it is
    // null.
    TFeldKalender* FFeld = nullptr;
    std::vector<TMyRadioButton*> FZeilen;
    std::vector<TMyRadioButton*> FTageDoppelt;
    std::vector<TMyRadioButton*> FNurMonat;
    std::vector<TMyRadioButton*> FMB2Spalten;
    std::vector<TMyRadioButton*> FM2SUmbruch;
    std::vector<TMyRadioButton*> FM2ZAusr;
    std::vector<TMyRadioButton*> FHMAusrichtung;
    std::vector<TMyRadioButton*> FHMHaelfte;
    std::vector<TMyRadioButton*> FMB1KWGroesse;
    std::vector<TMyRadioButton*> FFPZeigeMonat;
    std::vector<TMyRadioButton*> FKPMonateVert;
    std::vector<TMyRadioButton*> FFeldRund;
    std::vector<TMyRadioButton*> FJahrSizeRel;
    std::vector<TMyRadioButton*> F6u6Vertikal;
    std::vector<TMyRadioButton*> F6u6InZeilen;
};
