#pragma once

// The shape every calendar data dialog shares: the list of a store's
// entries, "Neu", "Ändern" and "Löschen" beside it, an edit panel enabled
// only while an entry is edited and confirmed with "Übernehmen" or
// discarded with "Verwerfen", and, where the store is divided into
// appointment groups, a group combo on top with copy and paste across
// groups. A new entry belongs to the dialog until "Übernehmen" adds it to
// the store; the store writes its file once, when the dialog closes after
// a change. While the store may not be changed (a print file's data, or a
// file that could not be read whole) no button starts a change.
//
// A dialog derives from this class and adds its store's calls and its
// edit panel's fields through the virtual members below.

#include "calendar_data/staaten.h"
#include "controls/forms.h"
#include "platform/vcl/date_time.h"

#include <QString>

#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class TDataComboBox;
class TDateTimePicker;
class TExtDialog;
class TImgButton;
class TIntInput;
class TKalenderListe;
class TLumColorBox;
class TLumPanel;
class TMyListBox;
class TStringList;
class TTerminGruppe;

class TDatenDialog : public TForm {
    Q_OBJECT
public:
    // The shared pieces a dialog has beside list, buttons and edit panel.
    struct TTeile {
        bool Gruppen = false;
        bool Kopieren = false;
        bool AlteLoeschen = false;
        bool DoppelklickAendern = true;
    };

    TDatenDialog(QWidget* Parent, const TTeile& Teile);
    ~TDatenDialog() override;

    // Fills the dialog for the group to show first (with groups; null: the
    // standard group), runs it and writes the store when anything was
    // accepted or deleted. Whether that happened.
    bool Ausfuehren(TTerminGruppe* Gruppe = nullptr);
    // The filling of Ausfuehren without the run.
    void Init(TTerminGruppe* Gruppe = nullptr);

    TObject* AktInfo() const { return FAktInfo; }
    bool NeuInfo() const { return FNeuInfo; }
    bool Changed() const { return FChanged; }
    bool Editing() const { return FEditing; }
    TTerminGruppe* AktGruppe() const { return FAktGruppe; }
    const TObject* Kopie() const { return FKopie.get(); }
    // No change may start: a print file's data or an unreadable file.
    virtual bool Gesperrt() const;

    virtual void SetEditing(bool Editing);
    void FillList();
    void ShowInfo(TObject* Info);

    void BtnNeuClick();
    void BtnAendernClick();
    virtual void BtnLoeschenClick();
    void BtnOKClick();
    void BtnCancelClick();
    void LBListeClick();
    void LBListeDblClick();
    void BtnCopyClick();
    void BtnPasteClick();
    void CBGruppenChange();
    void BtnGruppenVerwaltungClick();
    void BtnDeleteOldClick();

    TLumPanel* PnGruppe = nullptr;
    TDataComboBox* CBGruppen = nullptr;
    TImgButton* BtnGruppenVerwaltung = nullptr;
    TMyListBox* LBListe;
    TImgButton* BtnNeu;
    TImgButton* BtnAendern;
    TImgButton* BtnLoeschen;
    TImgButton* BtnCopy = nullptr;
    TImgButton* BtnPaste = nullptr;
    TImgButton* BtnDeleteOld = nullptr;
    TImgButton* BtnSchliessen;
    TImgButton* BtnHilfe;
    TLumPanel* PnInfo;
    TImgButton* BtnOK;
    TImgButton* BtnCancel;
    std::unique_ptr<TExtDialog> MsgNameLeer;
    std::unique_ptr<TExtDialog> DlgLoeschen;
    std::unique_ptr<TExtDialog> MsgRangeError;
    std::unique_ptr<TExtDialog> DlgDeleteOld;

protected:
    // --- the store
    // The store the dialog edits and writes.
    virtual TKalenderListe* Liste() const = 0;
    // The entries listed (of the current group), the entry as object.
    virtual void FuelleListe(TStringList& Strings) = 0;
    // A new entry with the store's defaults (of the current group).
    virtual std::unique_ptr<TObject> NeuerEintrag() = 0;
    // A copy of Quelle in the current group (dialogs with copy and paste).
    virtual std::unique_ptr<TObject> KopieEintrag(const TObject& Quelle);
    virtual void EintragHinzufuegen(std::unique_ptr<TObject> Info) = 0;
    // Deletes and frees the entry.
    virtual void EintragLoeschen(TObject* Info) = 0;
    virtual QString EintragName(const TObject* Info) const = 0;
    // "Alte Einträge löschen": whether the entry ended before the limit.
    virtual bool EintragAlt(const TObject* Info) const;
    // Whether the entry may be deleted at all.
    virtual bool Loeschbar(const TObject* Info) const;
    // After "Übernehmen" took the panel into the entry (and added a new
    // one), before the list is refilled.
    virtual void NachUebernehmen() {}
    // After the modal run, before the store is written.
    virtual void NachLauf() {}
    // After the store was written: computed dates are reset.
    virtual void NachSchreiben() {}

    // --- the edit panel
    // Fills the panel's controls from the entry, or empties them (null).
    virtual void FelderZeigen(const TObject* Info) = 0;
    // Copies the panel's controls into the entry.
    virtual void FelderUebernehmen(TObject* Info) = 0;
    virtual QLineEdit* NameEdit() const = 0;
    virtual QWidget* ErstesEdit() const;
    // The checks of "Übernehmen"; the common one: a name that is not blank.
    virtual bool EingabenPruefen();
    // A past entry is drawn grey (owner-drawn lists).
    virtual bool EintragVergangen(const TObject* Info) const;
    // After a group was chosen: the list is refilled.
    virtual void GruppeGewechselt();

    // The edit panel's place and the form's size; the shared controls are
    // laid out around them.
    void SetzeGroesse(int PanelBreite, int PanelHoehe);
    // Fills the group combo and selects FAktGruppe.
    void FuelleGruppen();
    void SetChangedFlag() { FChanged = true; }

    // The entry of a list row, null outside the list.
    TObject* ListenObjekt(int Index) const;

    TObject* FAktInfo = nullptr;
    bool FNeuInfo = false;
    bool FChanged = false;
    TTerminGruppe* FAktGruppe = nullptr;
    std::unique_ptr<TObject> FKopie;
    std::unique_ptr<TObject> FNeuesItem;
    bool FEditing = false;
    TTeile FTeile;

    void keyPressEvent(QKeyEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    // Ctrl and minus in a text edit of the panel insert the preferred
    // break point "¦" instead of the minus sign.
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // The selected row, -1 when none is.
    int AuswahlZeile() const;
    void SelectInList(const TObject* Info);
    void FokusAufErstesEdit();

    bool FFuellen = false;
};

// --- pieces several data dialogs share

// A colour box whose button opens the colour dialog with opacity.
TLumColorBox* NeueFarbBox(QWidget* Parent);
// A check box of an edit panel: grey (undetermined) while no entry is
// shown; the user only ticks and clears it.
QCheckBox* GrauerHaken(QWidget* Parent, const QString& Caption, const QRect& Rect);
void SetzeHaken(QCheckBox* Box, bool Wert);
// The days of the month in a common year: 29 February cannot be entered.
int32_t MonatsTage(int32_t Monat);
// Sets the day input's maximum to the month's length.
void SetzeTagesMaximum(TIntInput* Tag, int32_t Monat);
// The small buttons that insert "¬" (a possible hyphenation point) and
// "¦" (a preferred break point) into the edit at the caret.
TImgButton* TrennstelleButton(QWidget* Parent, QLineEdit* Edit, bool Bevorzugt);
// The small button beside a date picker that opens the month pop-up over
// the picker.
TImgButton* DatumButton(QWidget* Parent, TDateTimePicker* Picker);
// The marked period's days stay in order: a first day moved past the last
// day takes the last day with it, a last day moved before the first day
// takes the first day with it. Called when the picker named changed; the
// other picker is set without its OnChange.
void ErsterTagGeaendert(TDateTimePicker* Erster, TDateTimePicker* Letzter);
void LetzterTagGeaendert(TDateTimePicker* Erster, TDateTimePicker* Letzter);
// The marked period "first - last" in the short date format; with
// Brutto widened over adjoining Saturdays, Sundays and holidays of the
// country and region.
QString ZeitraumText(TStaat Staat, TOrgEinheit OrgEinh, TDateTime Start, TDateTime Ende, bool Brutto);
