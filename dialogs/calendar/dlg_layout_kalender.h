#pragma once

// The dialog "Layout des kompletten Kalenders:": format and size, kind,
// areas, bleed, general font, print output with its paper check, period,
// page template, appointment group and school holidays of the calendar
// document. It edits its own copies and writes them into the document
// only when the user accepts with "Übernehmen"; no undo step is recorded,
// the layout is marked changed instead.

#include "calendar/kalender_typen.h"
#include "calendar/layout_vorlagen.h"
#include "controls/forms.h"
#include "document/sheet_sizes.h"

#include <memory>

class QComboBox;
class QLabel;
class QStackedWidget;
class TDataComboBox;
class TExtDialog;
class TFloatInput;
class TImgButton;
class TImgSpeedBtn;
class TInfoLabel;
class TIntInput;
class TLayoutKalender;
class TLumCheckPanel;
class TLumColorBox;
class TLumPanel;
class TMyCheckBox;
class TMyRadioButton;

class TDlgLayoutKalender : public TForm {
    Q_OBJECT
public:
    explicit TDlgLayoutKalender(QWidget* Parent = nullptr);
    ~TDlgLayoutKalender() override;

    // Neu: a new calendar is set up; its start values are those of a
    // default calendar, and the document is reset only on "Übernehmen".
    // True when the user accepted and the layout was written;
    // ZeitraumGeaendert tells, in every case, whether a period control
    // was changed.
    static bool Execute(TLayoutKalender& Layout, bool Neu, bool& ZeitraumGeaendert);

    // --- "Kalenderformat:"
    TDataComboBox* CBKalenderFormat;
    TIntInput* IIBreite;
    TIntInput* IIHoehe;
    TMyCheckBox* CBAddAnschnitte;
    // --- "Kalenderart:"
    TMyRadioButton* RBKlappkalender;
    TMyRadioButton* RBHeftKalender;
    TMyRadioButton* RBBuchKalender;
    TMyRadioButton* RBUebersicht;
    QStackedWidget* NBKalenderArt;
    TMyCheckBox* CBTitelSeite;
    TMyCheckBox* CBSonderseite;
    TLumPanel* PnSonderLage;
    TMyRadioButton* RBSonderLageAnf;
    TMyRadioButton* RBSonderLageEnde;
    TMyRadioButton* RBSonderAnfang;
    TMyRadioButton* RBSonderMitte;
    TMyRadioButton* RBSonderEnde;
    // --- "Termine und Schulferien:"
    TDataComboBox* CBTerminGruppe;
    TMyCheckBox* CBSchulferien;
    TDataComboBox* CBBundesland;
    // --- "Bereiche:"
    QLabel* LblHoehe1;
    QLabel* LblHoehe2;
    TIntInput* IIProzHoehe1;
    TIntInput* IIProzHoehe2;
    TInfoLabel* TxtHoehe1;
    TInfoLabel* TxtHoehe2;
    TImgSpeedBtn* BtnSeitenMitte;
    // --- "Blattanschnitte:"
    TLumCheckPanel* CPAnschnitte;
    TIntInput* IILinks;
    TIntInput* IIRechts;
    TIntInput* IIOben;
    TIntInput* IIUnten;
    // --- " Schrift: "
    TDataComboBox* CBFontName;
    QComboBox* CBFontStyle;
    TFloatInput* FIFontSize;
    TLumColorBox* CBFontColor;
    TImgSpeedBtn* BtnSchrift;
    QLabel* PnFontPreview;
    // --- "Druckausgabe:"
    TDataComboBox* CBDrucker;
    TMyCheckBox* CBOnlyAvailSheetSize;
    TDataComboBox* CBDruckformat;
    TInfoLabel* TxtAktBlattformat;
    TInfoLabel* TxtSeitenProBlatt;
    TLumPanel* PnSchnittmarken;
    TMyCheckBox* CBSchnittmarken;
    TLumColorBox* CBSchnittMFarbe;
    // --- "Kalender-Zeitraum:"
    QStackedWidget* NBZeitraum;
    TDataComboBox* CBZeitraum;
    TMyRadioButton* RBJahresanfang;
    TMyRadioButton* RBSonstAnfang;
    QStackedWidget* NBAnfang;
    TDataComboBox* CBAnfangMonat;
    TIntInput* IIAnfangWoche;
    TIntInput* IIAnfangJahr;
    QStackedWidget* NBDauer;
    TIntInput* IIMonate;
    TIntInput* IIWochen;
    TInfoLabel* TxtZeitraum;
    // --- "Layout-Varianten:"
    TDataComboBox* CBSeitenLayout;
    // --- buttons and messages
    TImgButton* BtnUebernehmen;
    TImgButton* BtnVerwerfen;
    TImgButton* BtnHilfe;
    std::unique_ptr<TExtDialog> MsgRangeError;
    std::unique_ptr<TExtDialog> DlgHeftMitte;
    std::unique_ptr<TExtDialog> DlgWeinigerSeiten;

    TKalenderFormat KalenderFormat() const { return FKalenderFormat; }
    int32_t FormatBreite() const { return FBreite; }
    int32_t FormatHoehe() const { return FHoehe; }
    TSheetSize AktBlattFormat() const { return FAktBlattFormat; }
    bool FormatError() const { return FFormatError; }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void BaueFormat(QWidget* Gruppe);
    void BaueArt(QWidget* Gruppe);
    void BaueTermine(QWidget* Gruppe);
    void BaueBereiche(QWidget* Gruppe);
    void BaueAnschnitte(QWidget* Gruppe);
    void BaueSchrift(QWidget* Gruppe);
    void BaueDruck(QWidget* Gruppe);
    void BaueZeitraum(QWidget* Gruppe);
    void BaueVarianten(QWidget* Gruppe);
    void BaueKnoepfe();
    void Fuellen(TLayoutKalender& Werte, bool Neu);
    void Schreiben(TLayoutKalender& Layout, bool Neu);

    // Calendar format and size.
    void FillKalenderFormate();
    // Shows the size of Format in the inputs; Uebernehmen makes it the
    // calendar's size, a preview of the entry under the mouse does not.
    void SetFormatGroesse(TKalenderFormat Format, bool Uebernehmen = true);
    void SetGroesse(int32_t Breite, int32_t Hoehe, bool Uebernehmen);
    void CBKalenderFormatChange();
    void UpdateGroesseEnabled();
    void UpdateAddAnschnitte();
    bool AddAnschnitteAktiv() const;
    void AnschnitteGeaendert();
    // Calendar kind.
    void UpdateKalenderArten();
    void KalenderArtGewaehlt(TKalenderArt Art);
    // Areas.
    void UpdateBereichsTexte();
    void ShowBereichsMasse();
    // Font.
    void CBFontNameChange();
    void SelectFontStyle(int32_t Stil);
    void UpdatePreviewFont();
    void BtnSchriftClick();
    // Print output and paper check.
    void FillDruckformate();
    void CBDruckerChange();
    void PruefePapierformat();
    void UpdateBtnUebernehmen();
    void UpdateSchnittmarken();
    // Period and page template.
    void FillZeitraeume();
    void UpdateAnfangSeite();
    void ShowZeitraum();
    void ZeitraumGeaendert();
    void FillSeitenLayouts();
    void UpdateSeitenLayout();
    void NBZeitraumPageChanged(int Seite);
    void BtnUebernehmenClick();

    TKalenderFormat FKalenderFormat = kfUnbekannt;
    int32_t FBreite = 0;
    int32_t FHoehe = 0;
    TKalenderArt FKalenderArt = kaKlappKalender;
    TSheetSize FSelBlattFormat = ssUnknown;
    TSheetSize FAktBlattFormat = ssUnknown;
    TSeitenZeitraum FSeitenZeitraum = sz1Monat;
    TLayoutVorlage* FLayoutMonate = nullptr;
    TLayoutVorlage* FLayoutSeiten = nullptr;
    bool FFormatError = false;
    bool FDateChanged = false;
    bool FAuchMonate = true;
    bool FDelUnused = false;
    // While the lists or the values are being filled, their change
    // handlers stay quiet.
    bool FFuellen = false;
    // The old page count of the page-count question: the active template's
    // designs, or its month count for the templates of one page per month.
    int32_t FAlteSeiten = 0;
    TLayoutVorlage* FAktiveVorlage = nullptr;
};
