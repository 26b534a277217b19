#pragma once

// The page on which the user decides what a calendar text object shows: a
// fixed text, a text the calendar computes for the shown month or week, or
// one text per month. Every change goes straight into the object and is
// reported through OnTextChanged; typing reports once it pauses.

#include "dialogs/editors/editor_hooks.h"
#include "document/feld_ende.h"
#include "platform/vcl/vcl_object.h"

#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QLineEdit;
class QStackedWidget;
class QTabWidget;
class QTimer;
class TExtDialog;
class TFeldText;
class TFloatInput;
class TFraSchrift;
class TFraTextInfos;
class TImgSpeedBtn;
class TIntInput;
class TLumCheckPanel;
class TLumColorBox;
class TLumGroupBox;
class TLumPanel;
class TMultiLabel;
class TMultiSpeedBtn;
class TMyCheckBox;
class TMyRadioButton;
class TPanels;
class TPreviewBase;
class TPromptMemo;

// The font buttons above one of the two memos.
struct TSchriftKnoepfe {
    TImgSpeedBtn* Schrift = nullptr;
    TImgSpeedBtn* Normal = nullptr;
    TImgSpeedBtn* Fett = nullptr;
    TImgSpeedBtn* Kursiv = nullptr;
    TImgSpeedBtn* Unterstrichen = nullptr;
    TImgSpeedBtn* Durchgestrichen = nullptr;
    TImgSpeedBtn* Sonderzeichen = nullptr;
    TImgSpeedBtn* Symbole = nullptr;
    TImgSpeedBtn* BereichSchrift = nullptr;
};

class TFraObjText : public QWidget, public TObject {
    Q_OBJECT
public:
    explicit TFraObjText(QWidget* Parent = nullptr);
    ~TFraObjText() override;

    // Loads the page for Feld, which it then edits; FraSchrift and
    // FraTextInfos are the host's pages to keep current (either may be
    // null). A typing notice still pending for the previous object is
    // delivered first.
    void SetInfos(TFeldText& Feld, TFraSchrift* FraSchrift, TFraTextInfos* FraTextInfos, TPreviewBase* Preview);

    TFeldText* Feld() const { return FFeld; }
    // Both memos take the object's horizontal alignment again (after the
    // text format changed elsewhere).
    void AusrichtungLaden();
    const QString& FontName() const { return FFontName; }
    int32_t AktJahr() const { return FAktJahr; }
    int32_t AktMonat() const { return FAktMonat; }
    int32_t AktWoche() const { return FAktWoche; }
    int32_t ShowIndex() const { return FShowIndex; }
    const QString& LandName() const { return FLandName; }
    const QString& LandAbk() const { return FLandAbk; }
    // The placeholder list's entry as the open list shows it.
    QString VarEinfuegenText(int Index) const;
    // The text of an entry of CBLNText as drawn.
    QString LNTextText(int Index) const;
    // The month the main window shows so that the object shows row Row's
    // month, set through the editor hook.
    void SetMonatDerZeile(int32_t Row);

    // The month-text rows as their buttons, the list and its menu run them.
    void PnMonatsTexteClick(int32_t Row);
    void BtnAendernClick(int32_t Row);
    void BtnLoeschenClick(int32_t Row);
    // The selected row's text to month Ziel (0..11), the months between
    // shifted.
    void Verschieben(int32_t Ziel);
    // The selected row's text exchanged with month Ziel's.
    void Tauschen(int32_t Ziel);

    TNotifyEvent OnTextChanged;

    QTabWidget* PCText;
    QWidget* TSFixText;
    QWidget* TSVarText;
    QWidget* TSMonText;
    TPromptMemo* MmFixText;
    TSchriftKnoepfe FSKnoepfe;
    TLumPanel* PnMonOffset;
    TIntInput* IIMonOffset;
    QLabel* TxtMonEntspricht;
    TLumPanel* PnWoOffset;
    TIntInput* IIWoOffset;
    QLabel* TxtWoEntspricht;
    TLumGroupBox* GBVarInhalt;
    QComboBox* CBVarInhalt;
    QStackedWidget* PCVarTextInhalt;
    TMyCheckBox* CBFarbschema;
    // Month and year
    TMyCheckBox* CBMonat;
    TLumPanel* PnMonat;
    QComboBox* CoBMonatFormat;
    TLumPanel* PnMonatName;
    QComboBox* CoBMonatName;
    TMyCheckBox* CBMonatGrossBst;
    TMyCheckBox* CBJahr;
    TLumPanel* PnJahr;
    TMyCheckBox* CBJahrRoem;
    TMyCheckBox* CBJahrNeueZeile;
    // Holidays
    TMyCheckBox* CBFeiertage;
    TMyCheckBox* CBSondertage;
    TMyCheckBox* CBFesttage;
    TIntInput* IIFeierAnzahl;
    TMyRadioButton* RBFeierMonate;
    TMyRadioButton* RBFeierWochen;
    TMyCheckBox* CBZeigeOrgEinh;
    TMyCheckBox* CBFeierZusammen;
    TMyCheckBox* CBFeierZeile;
    TLumPanel* PnFeierTrenner;
    QLineEdit* EdtFeierTrenner;
    TImgSpeedBtn* BtnSonderzeichen;
    QLabel* LbTrennerCH;
    // The date format, moved onto the page that lists dates
    TLumGroupBox* GBDatumFormat;
    TMyRadioButton* RBDatumNurTag;
    TMyRadioButton* RBDatumAuchMonat;
    TMyCheckBox* CBDatumVornullen;
    // School holidays
    TIntInput* IIFerienAnzahl;
    TMyRadioButton* RBFerienMonate;
    TMyRadioButton* RBFerienWochen;
    TMyCheckBox* CBFerienMark;
    TMyCheckBox* CBFerienZeit;
    // Zodiac
    TIntInput* IISZAnzahl;
    TMyCheckBox* CBSZSymbol;
    TMyCheckBox* CBSZBezeichnung;
    TMyCheckBox* CBSZZeitraum;
    TMyCheckBox* CBSZMarkierung;
    TMyCheckBox* CBSZTrenner;
    // Appointments
    TIntInput* IITermAnzahl;
    TMyRadioButton* RBTermMonate;
    TMyRadioButton* RBTermWochen;
    TMyCheckBox* CBTermETermine;
    TMyCheckBox* CBTermWTermine;
    TMyCheckBox* CBTermWTEinzeln;
    TMyCheckBox* CBTermWTNeueZeile;
    // Calendar week
    QComboBox* CBKWoFormat;
    QLineEdit* EdtKWoText;
    TMyCheckBox* CBKWoTextVorKW;
    // Placeholders
    QComboBox* CBVarEinfuegen;
    TPromptMemo* MmVarText;
    TSchriftKnoepfe VSKnoepfe;
    // Cyclic appointments
    TIntInput* IIZTermAnzahl;
    TMyRadioButton* RBZTermMonate;
    TMyRadioButton* RBZTermWochen;
    TMyCheckBox* CBZTermEinzeln;
    TMyCheckBox* CBZTermZusammen;
    // Holiday abbreviations
    TIntInput* IILNAnzahl;
    TMyRadioButton* RBLNMonate;
    TMyRadioButton* RBLNWochen;
    TMyCheckBox* CBLNFeierTage;
    TMyCheckBox* CBLNSonderTage;
    TMyCheckBox* CBLNUebrige;
    QComboBox* CBLNAnzeige;
    TLumCheckPanel* CPLNFuellung;
    TFloatInput* FILNFuellBreite;
    TLumColorBox* CBLNFuellRahmen;
    TFloatInput* FILNFuellRDicke;
    QComboBox* CBLNText;

    // Month texts
    TPanels* PnMonatsTexte;
    TMultiLabel* LbMonat;
    TMultiLabel* TxtText;
    TMultiSpeedBtn* BtnAendern;
    TMultiSpeedBtn* BtnLoeschen;
    QMenu* PMMonate;
    std::array<QAction*, 12> FPMMoveSubs{};
    std::array<QAction*, 12> FPMExchSubs{};
    std::unique_ptr<TExtDialog> DlgLoeschen;

    QTimer* Timer1;
    std::unique_ptr<TExtDialog> MsgRangeError;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void CreateFixText();
    void CreateVarText();
    void CreateMonText();
    void LadeMonatsTexte();
    void ZeileAktualisieren(int32_t Row);
    void MenuOeffnen();
    void CreateMonatJahr(QWidget* Page);
    void CreateFeiertage(QWidget* Page);
    void CreateFerien(QWidget* Page);
    void CreateSZeichen(QWidget* Page);
    void CreateTermine(QWidget* Page);
    void CreateKalWoche(QWidget* Page);
    void CreateVariablen(QWidget* Page);
    void CreateZTermine(QWidget* Page);
    void CreateLandName(QWidget* Page);
    TSchriftKnoepfe CreateKnoepfe(QWidget* Parent, TPromptMemo* Memo, int Top);
    // A check box that stores its state through Setzen and notifies.
    TMyCheckBox* AddFeldBox(QWidget* Parent, const QString& Caption, const QRect& Geometry,
                            std::function<void(bool)> Setzen);
    TIntInput* AddAnzahl(QWidget* Parent, const QRect& Geometry, std::function<void(int32_t)> Setzen);
    // "Es werden " n "Monate"/"Wochen" "angezeigt" at Top of Page.
    void AddAnzahlZeile(QWidget* Parent, int Top, TIntInput*& Anzahl, TMyRadioButton*& Monate,
                        TMyRadioButton*& Wochen, std::function<void(int32_t)> SetzeAnzahl,
                        std::function<void(bool)> SetzeWochen);

    void LadeSeiten();
    void LadeLandName();
    void DoTextChanged();
    void Timer1Timer();
    void FeldEnde(const TFeldBasis* Feld);
    void ShowMonOffset();
    void ShowWoOffset();
    void PCTextChange();
    void CBVarInhaltChange();
    void CBMonatJahrClick();
    // The month offset and the colour-scheme box move to the tab and page
    // shown; the frame's help topic follows the tab.
    void PlaceTabControls();
    void UpdateDatumGruppe();
    void KeepGroups();
    void FeierTrennerEdited(const QString& Text);
    void BtnSonderzeichenClick();
    void CBVarEinfuegenSelect(int Index);
    void UpdateLNTextItems();

    // The button rows act on the object's font for either memo.
    void BtnSchriftClick(TPromptMemo* Memo);
    void StyleClick(TImgSpeedBtn* Button, int Style);
    void BtnNormalClick(const TSchriftKnoepfe& Knoepfe);
    void SonderzeichenClick(TPromptMemo* Memo, bool Symbole);
    void BtnBereichSchriftClick();
    void FontChanged();
    void UpdateStyleButtons();
    void UpdateMemoFont();

    TPreviewBase* FPreview = nullptr;
    TFeldText* FFeld = nullptr;
    TFraSchrift* FFraSchrift = nullptr;
    TFraTextInfos* FFraTextInfos = nullptr;
    QString FFontName = QStringLiteral("Arial");
    int32_t FAktJahr = 0;
    int32_t FAktMonat = 0;
    int32_t FAktWoche = 0;
    int32_t FLandNameIdx = 0;
    QString FLandName = QStringLiteral("Land");
    QString FLandAbk = QStringLiteral("XX");
    int32_t FShowIndex = 0;
    // The main window's page when the object was bound.
    TAktSeite FOldSeite;
    bool FUpdating = false;
    // A left press on a row that may start dragging it.
    bool FClicked = false;
    // A notice pending for an object that ends is dropped with it.
    TFeldEndeWaechter FFeldEnde{[this](const TFeldBasis* Feld) { FeldEnde(Feld); }};
};
