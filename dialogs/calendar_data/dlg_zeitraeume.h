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

#include <memory>
#include <type_traits>
#include <utility>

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

// The store of a dialog whose entries are kept in one of the program's
// period lists (TPersZeitplaene, TResBelegungen): the list Eintraege holds
// while the dialog runs, new entries and copies are made for the group.
template <class TListe>
class TDlgZeitraumListe : public TDlgZeitraeume {
protected:
    using TEintrag = std::remove_pointer_t<decltype(std::declval<const TListe&>().GetInfo(0))>;

    TDlgZeitraumListe(QWidget* Parent, const QString& Caption, int32_t HelpContext, const QString& ArtLabel,
                      std::unique_ptr<TListe>& Eintraege)
        : TDlgZeitraeume(Parent, Caption, HelpContext, ArtLabel), FEintraege(Eintraege)
    {
    }

    TKalenderListe* Liste() const override { return FEintraege.get(); }
    void FuelleEintraege(TStringList& Strings) override { FEintraege->FuelleListe(Strings, FAktGruppe); }
    std::unique_ptr<TObject> NeuerEintrag() override { return std::make_unique<TEintrag>(FAktGruppe); }
    std::unique_ptr<TObject> KopieEintrag(const TObject& Quelle) override
    {
        return std::make_unique<TEintrag>(FAktGruppe, static_cast<const TEintrag&>(Quelle));
    }
    void EintragHinzufuegen(std::unique_ptr<TObject> Info) override
    {
        FEintraege->AddInfo(std::unique_ptr<TEintrag>(static_cast<TEintrag*>(Info.release())));
    }
    void EintragLoeschen(TObject* Info) override { FEintraege->DeleteInfo(static_cast<TEintrag*>(Info)); }
    bool HatAlteTermine() const override { return FEintraege->HatAlteTermine(FAktGruppe); }
    void LoescheAlteTermine() override { FEintraege->LoescheAlteTermine(FAktGruppe); }
    void Sortieren() override { FEintraege->Sort(); }

private:
    std::unique_ptr<TListe>& FEintraege;
};
