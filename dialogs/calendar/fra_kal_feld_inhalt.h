#pragma once

// The page on which the user decides what a day cell shows and how each
// part of it looks: the day field of a calendar object (22 content kinds)
// or a date field of a week calendar (19 kinds). A check list switches the
// kinds on and off; the picked kind is edited on the tabs "Lage",
// "Schrift", "Text", "Rahmen", "Füllung" and "Ausrichtung". The page loads
// at once when bound, visible or not.

#include "calendar/tag_inhalte.h"
#include "dialogs/calendar/fra_kal_feld_lage.h"
#include "dialogs/calendar/kalender_frame.h"

#include <array>
#include <cstdint>
#include <functional>

class QLabel;
class QLineEdit;
class QListView;
class QStackedWidget;
class QStandardItemModel;
class QTabWidget;
class TDataComboBox;
class TFeldKalBasis;
class TFeldKalender;
class TFeldWochenKal;
class TFormatLabel;
class TFraFuellung3;
class TFraSchrift;
class TListUpDown;
class TLumGroupBox;
class TLumPanel;
class TMultilineCheckBox;
class TRahmenLinie;
class TRahmenVorschau;
class TZellInhalte;

using TKalFeldChangeHelpContext = std::function<void(TObject* Sender, int32_t HelpContext)>;

class TFraKalFeldInhalt : public TKalenderFrame {
    Q_OBJECT
public:
    // The tabs of PCFeldInhalt, in their order.
    enum TTab { tabLage, tabSchrift, tabText, tabRahmen, tabFuellung, tabBildAusr };
    // The sides of a content's frame lines, in their order.
    enum TSeite { sLinks, sOben, sRechts, sUnten };

    explicit TFraKalFeldInhalt(QWidget* Parent = nullptr);
    ~TFraKalFeldInhalt() override;

    // Once after creation: the cell the page edits and the host's font page.
    void InitFrame(TKalFeldTabType ParentTabType, TFraSchrift* FraSchrift);
    void SetInfos(TFeldKalender* FeldKalender);
    // The set is the date field's of the week calendar.
    void SetInfos(TFeldWochenKal* FeldWochenKal, TZellInhalte* ZellInhalte);
    // Shows the bound cell's unit counts again.
    void UpdateEinheiten();
    // The date-field row "Termine" is offered only for vertical week kinds
    // that show date fields only.
    void WoKalTypeChanged();
    void SetEinhSelected(const TRect& Value);
    void SetLageEnabled(bool Value);
    // Binds a content set; the unit counts and the date-field formats are
    // shown, the list is left as it is.
    void SetZellInhalte(TZellInhalte* ZellInhalte, TWKInhalt Inhalt);

    // Picks a row as a click does.
    void CLBInhalteClick(int Row);

    TKalFeldTabType ParentTabType() const { return FParentTabType; }
    TTagInhalt TagInhaltIndex() const { return FTagInhaltIndex; }
    TWKInhalt WKInhaltIndex() const { return FWKInhaltIndex; }
    TTagInhaltInfo* InhaltInfo() const { return FInhaltInfo; }
    bool IstTagesfeld() const { return FParentTabType <= kfttRessourcen; }

    QLabel* LbInhalte;
    QListView* CLBInhalte;
    QStandardItemModel* Inhaltsliste;
    QTabWidget* PCFeldInhalt;
    QWidget* TSLage;
    QWidget* TSTagSchrift;
    QWidget* TSTagText;
    QWidget* TSTagRahmen;
    QWidget* TSFuellung;
    QWidget* TSBildAusr;
    TFraKalFeldLage* FraKalFeldLage;

    // "Schrift"
    TLumPanel* PnTagSchrift;
    TLumPanel* PnTagSchriftArt;
    TMyCheckBox* CBTagSchriftArt;
    TDataComboBox* CoBTagSchriftArt;
    TLumPanel* PnTagSchriftGroesse;
    TMyCheckBox* CBTagSchriftGroesse;
    TFloatInput* FITagSchriftGroesse;
    // By kind of day: normal, Saturday, Sunday, holiday.
    std::array<TLumGroupBox*, 4> GBTag{};
    std::array<TMyCheckBox*, 4> CBTagFarbe{};
    std::array<TLumColorBox*, 4> CoBTagFarbe{};
    std::array<TMyCheckBox*, 4> CBTagStyle{};
    std::array<TDataComboBox*, 4> CoBTagStyle{};

    // "Text"
    TLumGroupBox* GBRichtung;
    TMyRadioButton* RBRichtNormal;
    TMyRadioButton* RBRichtNachUnten;
    TMyRadioButton* RBRichtNachOben;
    TMyRadioButton* RBRichtKopf;
    QStackedWidget* PCTextInfos;
    QWidget* TSNormal;
    QWidget* TSTagesdatum;
    QWidget* TSWochentag;
    QWidget* TSMonat;
    QWidget* TSKalWocheWK;
    QWidget* TSJahrestag;
    QWidget* TSNamenstage;
    QWidget* TSSternzeichen;
    QWidget* TSKalWocheMK;
    TLumGroupBox* GBAusrichtung;
    TDataComboBox* CBHorzAusrichtung;
    TDataComboBox* CBVertAusrichtung;
    TLumPanel* PnTrenner;
    TFormatLabel* FLbTrenner;
    TMyRadioButton* RBTrennerCR;
    TMyRadioButton* RBTrennerCH;
    TLumPanel* PnTrennerCH;
    QLineEdit* EdtTrennerCH;
    QLabel* LbTrennerCH;
    TImgSpeedBtn* BtnSonderzeichen;
    TMultilineCheckBox* CBKeinTerminText;
    TLumPanel* PnTagesdatum;
    TDataComboBox* CobTagDaFormat;
    TMyCheckBox* CBTagDaMonat;
    TLumPanel* PnWochentage;
    TDataComboBox* CoBWoTagFormat;
    TMyCheckBox* CBWoTagGrossBst;
    TLumGroupBox* GBMonatAnzeige;
    TDataComboBox* CoBMonatFormat;
    TLumPanel* PnMonatName;
    TDataComboBox* CoBMonatName;
    TMyCheckBox* CBMonatGrossBst;
    TLumPanel* PnKalWoche;
    TDataComboBox* CBKWFormat;
    TListUpDown* LUDKWAnzWoTag;
    TMultilineCheckBox* CCBJTBisJahresEnde;
    TLumPanel* PnNamenstage;
    TDataComboBox* CBNTArten;
    QLabel* LbNTReihenfolge;
    TDataComboBox* CBNTReihenfolge;
    TDataComboBox* CBNTSortierung;
    TIntInput* IIDieErsten;
    TLumGroupBox* GBSternzeichen;
    TMyCheckBox* CBSZSymbol;
    TMyCheckBox* CBSZBezeichnung;
    TMyCheckBox* CBSZBisDatum;
    TMultilineCheckBox* CBKWPraefix;

    // "Rahmen", by side.
    TLumPanel* PnTagRahmen;
    std::array<TMyCheckBox*, 4> CBTagRahmen{};
    std::array<TLumPanel*, 4> PnTagRahmenSeite{};
    std::array<TFloatInput*, 4> FITagRahmen{};
    std::array<TLumColorBox*, 4> CBxTagRahmen{};
    TRahmenVorschau* PnTagRahmenVorschau;

    // "Füllung": all days, Saturday, Sunday, holiday.
    std::array<TFraFuellung3*, 4> FraTagFuellung{};

    // "Ausrichtung"
    std::array<TMyRadioButton*, 3> RBHAlign{};
    std::array<TMyRadioButton*, 3> RBVAlign{};

    TNotifyEvent OnEinhChanged;
    TKalFeldChangeHelpContext OnHelpContext;

protected:
    void ShowInfos() override;

private:
    friend class TRahmenVorschau;

    void ErzeugeSchrift();
    void ErzeugeText();
    void ErzeugeTextSeiten();
    void ErzeugeTrenner();
    void ErzeugeRahmen();
    void ErzeugeFuellung();
    void ErzeugeBildAusr();
    void VerbindeLage();
    void VerbindeSchrift();
    void VerbindeTextSeiten();

    void CLBInhalteClickCheck(int Row);
    // Loads the picked kind's settings and applies the enabling rules.
    void SetInhaltInfo();
    void ZeigeTextSeite(QWidget* Seite, bool MitAusrichtung);
    void ZeigeTabs(bool Schrift, bool Text, bool Rahmen, bool Fuellung, bool BildAusr);
    void FreigabeAnwenden();
    void RahmenFreigabe();
    void TrennerFreigabe();
    void NamenstagFreigabe();
    void SchriftFreigabe();

    // The picked kind's separator: 0 holidays, 1 special days, 2
    // festivals, 3 single and 4 recurring appointments; -1 for none.
    int32_t TrennerArt() const;
    QString TrennerWert(int32_t Art) const;
    void SetTrennerWert(int32_t Art, const QString& Wert);
    void ShowTrennerInfos();
    void TrennerSpeichern();
    void BtnSonderzeichenClick();
    void CoBTagSchriftArtChange();
    void StileFuellen(const QString& Familie);
    void PnTagRahmenVorschauPaint(QPainter& Canvas, const QRect& Client) const;

    TRahmenLinie& Linie(TSeite Seite) const;
    int32_t ZeileGewaehlt() const;
    bool ZeileAngezeigt() const;
    // Writes the unit counts of the bound object or set.
    void EinheitenGeaendert(int32_t Spalten, int32_t Zeilen);
    // The name-day settings of the bound object or set.
    void NTSetzen(const std::function<void(TFeldKalender&)>& Kal, const std::function<void(TZellInhalte&)>& Set);
    int32_t NTArten() const;

    TKalFeldTabType FParentTabType = kfttTagesfeld;
    TFeldKalBasis* FFeldKalBasis = nullptr;
    TFeldKalender* FFeldKalender = nullptr;
    TFeldWochenKal* FFeldWochenKal = nullptr;
    TZellInhalte* FZellInhalte = nullptr;
    TTagInhaltInfo* FInhaltInfo = nullptr;
    TTagInhalt FTagInhaltIndex = tiKomplett;
    TWKInhalt FWKInhaltIndex = wkiKomplett;
    TFraSchrift* FFraSchrift = nullptr;
};

// The preview of the four frame lines.
class TRahmenVorschau : public QWidget {
    Q_OBJECT
public:
    TRahmenVorschau(TFraKalFeldInhalt* Frame, QWidget* Parent);

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    TFraKalFeldInhalt* FFrame;
};

// The date-field pages of the week calendar's properties panel; they add
// nothing and exist to be told apart.
class TFraDatumsZeileO : public TFraKalFeldInhalt {
    Q_OBJECT
public:
    using TFraKalFeldInhalt::TFraKalFeldInhalt;
};

class TFraDatumsZeileU : public TFraKalFeldInhalt {
    Q_OBJECT
public:
    using TFraKalFeldInhalt::TFraKalFeldInhalt;
};
