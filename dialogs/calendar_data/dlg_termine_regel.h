#pragma once

// What the recurring and the cyclic appointments dialogs share: an
// appointment of a group with text, display, colour and hatch, a rule
// chosen from seven kinds on five pages, an optional period and a button
// for its exceptions. Every control writes into a working copy of the
// entry while it is edited; "Übernehmen" hands the copy to the entry.

#include "calendar_data/termin_regeln.h"
#include "dialogs/calendar_data/daten_dialog.h"

class QCheckBox;
class QComboBox;
class QStackedWidget;
class TGPHatchStyleBox;
class TLumCheckPanel;
class TTerminRegelInfo;

class TDlgTermineRegel : public TDatenDialog {
    Q_OBJECT
public:
    // Heights of the derived dialog's own parts: a row below the display
    // row, the rule pages, and a block below the period.
    struct TMasse {
        int Zeile = 0;
        int Seiten = 34;
        int Unten = 0;
        // The smallest number of "Alle ? Tage ab dem ...".
        int32_t MinTage = 1;
    };

    TDlgTermineRegel(QWidget* Parent, const TMasse& Masse);
    ~TDlgTermineRegel() override;

    void SetEditing(bool Editing) override;
    // The chosen kind's page, range and values.
    void CBArtChange();
    void BtnAusnahmenClick();
    // The number input of the kind's page.
    TIntInput* ArtZahl() const;
    // The page shown, by name.
    QString SeitenName() const;

    QLineEdit* EdtText;
    QCheckBox* CBAnzeigen;
    QCheckBox* CBMarkieren;
    TLumColorBox* CBFarbe;
    TGPHatchStyleBox* HSBMuster;
    QComboBox* CBArt;
    QStackedWidget* NBArt;
    QWidget* PgJedenWoTag;
    TIntInput* IIJedenWoTag;
    QComboBox* CBJedenWoTag;
    TDateTimePicker* DTPJedenWoTag;
    TImgButton* BtnJedenWoTag;
    QWidget* PgAlleX;
    TIntInput* IIAlleX;
    QLabel* LbAlle;
    TDateTimePicker* DTPStartDatum;
    TImgButton* BtnStartDatum;
    QWidget* PgJedenXTag;
    TIntInput* IIJedenX;
    QWidget* PgJedenXWoTag;
    TIntInput* IIJedenXWoTag;
    QComboBox* CBWXTag;
    QWidget* PgDerXTag;
    TIntInput* IIDerXTag;
    QComboBox* CBWYTag;
    TIntInput* IITag;
    TIntInput* IIMonat;
    TLumCheckPanel* CPZeitraum;
    TDateTimePicker* DTPAbDatum;
    TImgButton* BtnAbDatum;
    TDateTimePicker* DTPBisDatum;
    TImgButton* BtnBisDatum;
    TImgButton* BtnAusnahmen;

protected:
    // The working copy, and the copy loaded from or handed to an entry.
    virtual TTerminRegelInfo& Kopie() = 0;
    virtual void KopieLaden(const TObject& Info) = 0;
    virtual void KopieSchreiben(TObject* Info) = 0;
    // Runs the exceptions dialog on the working copy; true when taken over.
    virtual bool AusnahmenAusfuehren() = 0;
    // The derived dialog's fields, shown inside the guard of FelderZeigen.
    virtual void ZusatzZeigen(const TObject* Info) = 0;
    // After the kind changed: the unit word is in LbAlle.
    virtual void ArtGewechselt() {}
    // Enables the panel's dependent controls after a change of the edit
    // state or of a box.
    virtual void Schalten();

    void FelderZeigen(const TObject* Info) final;
    void FelderUebernehmen(TObject* Info) override;
    // The name, and the numbers of the kind's page within their ranges.
    bool EingabenPruefen() override;
    QLineEdit* NameEdit() const override { return EdtText; }

    // The y of the derived dialog's row and of its block below the period.
    int ZeileY() const { return FZeileY; }
    int UntenY() const { return FUntenY; }
    // True while the panel is being filled: no change handler reacts.
    bool FZeigen = false;

private:
    void ZeigeSeite(QWidget* Seite);
    void SeiteInKopie();
    void JedenWoTagWochentag();
    void JedenWoTagDatum();
    void AbDatumChange();

    TMasse FMasse;
    int FZeileY = 0;
    int FUntenY = 0;
};

// Pieces of the appointment dialogs' panels: a number input that pulls a
// value into its range, a date picker.
TIntInput* NeueZahl(QWidget* Parent, int32_t Min, int32_t Max, const QRect& Rect);
TDateTimePicker* NeuesDatum(QWidget* Parent, const QRect& Rect);
// The weekday names, Monday first, for the weekday combos.
void FuelleWochentage(QComboBox* Box);
// The whole day of a date.
TDateTime GanzerTag(TDateTime Datum);
// A day of the current year.
TDateTime TagDiesesJahres(int Monat, int Tag);
