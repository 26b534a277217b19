#pragma once

// What the resource bookings and the personal schedules dialogs share:
// entries of an appointment group from a begin to an end, each of a
// person and of a second choice (the resource booked, or the kind of the
// schedule entry), listed in two-line rows and greyed once they are over.
// "Übernehmen" is offered only with a text and both choices; a span that
// ends before it begins is refused, a begin in the past asked about. The
// buttons beside the two choices open their own dialogs and refill the
// choices afterwards.

#include "base/basics_forms.h"
#include "controls/ext_dlg.h"
#include "dialogs/calendar_data/daten_dialog.h"
#include "platform/vcl/date_time.h"

class QCheckBox;
class TGPHatchStyleBox;
class TZeitraumEintrag;

class TDlgZeitraeume : public TDatenDialog {
    Q_OBJECT
public:
    void SetEditing(bool Editing) override;
    void BtnLoeschenClick() override;
    void BtnAlteLoeschenClick();
    // The begin date picker lost the focus: an earlier end date follows it.
    void DTPBeginnDateExit();
    void BtnVerwArtClick();
    void BtnVerwPersonenClick();
    // Whether the shown group has past entries.
    bool AlteTermine() const { return FAlteTermine; }

    QLineEdit* EdtText;
    TDateTimePicker* DTPBeginnDate;
    TDateTimePicker* DTPBeginnTime;
    TDateTimePicker* DTPEndeDate;
    TDateTimePicker* DTPEndeTime;
    TImgButton* BtnBeginnDate;
    TImgButton* BtnEndeDate;
    // CBRessource or CBTerminArt, with its button.
    TDataComboBox* CBArt;
    TImgButton* BtnVerwArt;
    TDataComboBox* CBPerson;
    TImgButton* BtnVerwPersonen;
    QCheckBox* CBGanztaegig;
    QCheckBox* CBEndeOffen;
    QCheckBox* CBVerwFarbe;
    TLumColorBox* CBFarbe;
    QCheckBox* CBVerwMuster;
    TGPHatchStyleBox* HSBMuster;
    TImgButton* BtnAlteLoeschen;
    std::unique_ptr<TExtDialog> MsgZeitFehler;
    std::unique_ptr<TExtDialog> DlgInVergangenheit;
    std::unique_ptr<TExtDialog> DlgTermineLoeschen;

protected:
    // Caption, help context and the label of the second choice.
    TDlgZeitraeume(QWidget* Parent, const QString& Caption, int32_t HelpContext, const QString& ArtLabel);

    // --- the store beyond TDatenDialog's: the group's entries in list order
    virtual void FuelleEintraege(TStringList& Strings) = 0;
    virtual bool HatAlteTermine() const = 0;
    virtual void LoescheAlteTermine() = 0;
    virtual void Sortieren() = 0;
    // --- the second choice: its items of the group (object = item), the
    // entry's item, its id, and its dialog (true when it changed anything).
    virtual void FuelleArten(TStringList& Strings) = 0;
    virtual TObject* Art(const TZeitraumEintrag& Info) const = 0;
    virtual void SetArt(TZeitraumEintrag& Info, TObject* Art) = 0;
    virtual int32_t ArtID(const TObject* Art) const = 0;
    virtual bool ArtenVerwalten() = 0;

    // The entries, and the two choices of the group.
    void FuelleListe(TStringList& Strings) final;
    QString EintragName(const TObject* Info) const override;
    void NachUebernehmen() override;
    void FelderZeigen(const TObject* Info) override;
    void FelderUebernehmen(TObject* Info) override;
    QLineEdit* NameEdit() const override;
    bool EingabenPruefen() override;
    void GruppeGewechselt() override;

private:
    // "Übernehmen" only while editing, with a text and both choices.
    void Annahme();
    // The colour, hatch, time and open-end inputs follow the panel and
    // their check boxes.
    void InnenSchalten();
    void AlteTermineBerechnen();
    // The ids of the chosen items, 0 for none; refilling selects the item
    // of the id again.
    int32_t GewaehlteArt() const;
    int32_t GewaehltePerson() const;
    void ArtenFuellen(int32_t VorherID);
    void FuellePersonen(int32_t VorherID);
    void ZeichneZeile(TMyListBox* Liste, int Index, const QRect& Rect, TOwnerDrawState State);

    bool FAlteTermine = false;
    // The span the checks of "Übernehmen" accepted.
    TDateTime FBeginn = 0;
    TDateTime FEnde = 0;
};
