/*
 * Adapts the generic group-entries dialog to persons: four name fields and the colour and hatch of
 * their bars, placed on the base's info panel. The base drives the editing and calls the overrides
 * to list the group's persons, to make a new or copied TPersonInfo, to add it to or delete it from
 * Personen, to show and take over the fields, and to check the input. After taking over, the names
 * are sorted again. Verwendet reports a person that schedules or resource bookings still use.
 */
#include "dialogs/calendar_data/dlg_personen.h"

#include "calendar_data/pers_zeitplan.h"
#include "calendar_data/personen.h"
#include "calendar_data/ressourcen.h"
#include "controls/color_stuff.h"
#include "controls/gp_controls.h"
#include "dialogs/calendar_data/meldungen.h"
#include "platform/vcl/string_list.h"

#include <QLineEdit>

namespace {

constexpr int32_t PersonenHelpContext = 2413;

// Both casts require Info to be a TPersonInfo; FelderZeigen also receives null.
const TPersonInfo* Person(const TObject* Info)
{
    return static_cast<const TPersonInfo*>(Info);
}

TPersonInfo* Person(TObject* Info)
{
    return static_cast<TPersonInfo*>(Info);
}

}  // namespace

TDlgPersonen::TDlgPersonen(QWidget* Parent)
    : TDlgGruppenEintraege(Parent, QStringLiteral("Verwaltung der Personen:"), PersonenHelpContext)
{
    // The third argument rises by 28 for each edit (10, 38, 66, 94), and SetzeFarbeMuster gets
    // 126, 32 past the last one.
    EdtNachname = EintragEdit(PnInfo, QStringLiteral("Nachname:"), 10);
    EdtVorname = EintragEdit(PnInfo, QStringLiteral("Vorname:"), 38);
    EdtAnzeige = EintragEdit(PnInfo, QStringLiteral("Anzeige: "), 66);
    EdtKuerzel = EintragEdit(PnInfo, QStringLiteral("Kürzel:"), 94);
    EdtKuerzel->setMaxLength(8);
    SetzeFarbeMuster(126);
    SetzeGroesse(340, 200);
    // The base's text is replaced because a person needs only one of the two names, as
    // EingabenPruefen checks.
    MsgNameLeer->Info.Clear();
    MsgNameLeer->Info.Add(QStringLiteral("Entweder der Nachname oder der Vorname"));
    MsgNameLeer->Info.Add(QStringLiteral("muss angegeben werden!"));
    DlgLoeschen = NeueFrage(this, QStringLiteral("Löschen?"),
                            {"Soll die markierte Person", "\"%s\"", "wirklich gelöscht werden?"});
    // ExecuteParams fills the %s and %d in order: the person's list text, the count, and two
    // pieces that name the using list.
    MsgUsed = NeueMeldung(this, QStringLiteral("Löschen ..."), mtInformation,
                          {"Das Löschen der Person \"%s\" ist nicht möglich, ", "da diese noch bei %d Terminen der %s",
                           "%s verwendet wird.", "", "Löschen Sie zuerst diese Termine oder ändern",
                           "Sie bei diesen Terminen die Person."});
}

bool TDlgPersonen::Execute(TTerminGruppe* AktGruppe)
{
    TDlgPersonen form;
    return form.Ausfuehren(AktGruppe);
}

TKalenderListe* TDlgPersonen::Liste() const
{
    return Personen.get();
}

void TDlgPersonen::FuelleListe(TStringList& Strings)
{
    Personen->FuelleListe(Strings, FAktGruppe);
}

std::unique_ptr<TObject> TDlgPersonen::NeuerEintrag()
{
    return std::make_unique<TPersonInfo>(FAktGruppe);
}

std::unique_ptr<TObject> TDlgPersonen::KopieEintrag(const TObject& Quelle)
{
    // The copy belongs to FAktGruppe, whichever group Quelle belongs to.
    return std::make_unique<TPersonInfo>(FAktGruppe, *Person(&Quelle));
}

void TDlgPersonen::EintragHinzufuegen(std::unique_ptr<TObject> Info)
{
    // release and re-wrapping keep a single owner while the pointer type changes to TPersonInfo.
    Personen->AddPerson(std::unique_ptr<TPersonInfo>(Person(Info.release())));
}

void TDlgPersonen::EintragLoeschen(TObject* Info)
{
    Personen->DelPerson(Person(Info));
}

QString TDlgPersonen::EintragName(const TObject* Info) const
{
    return PersonListText(*Person(Info));
}

void TDlgPersonen::NachUebernehmen()
{
    Personen->SortNamen();
}

void TDlgPersonen::FelderZeigen(const TObject* Info)
{
    const TPersonInfo* person = Person(Info);
    // A null Info empties each text field and leaves the hatch box without a selection.
    EdtNachname->setText(person ? person->Nachname() : QString());
    EdtVorname->setText(person ? person->Vorname() : QString());
    EdtAnzeige->setText(person ? person->Anzeige() : QString());
    EdtKuerzel->setText(person ? person->Kuerzel() : QString());
    CBFarbe->SetGPColor(person ? person->Farbe() : 0);
    // The hatch box takes the colour just set, so this line must follow SetGPColor.
    HSBMuster->SetForeground(CBFarbe->GPColor());
    if (person)
        HSBMuster->SetValue(HatchStyle(person->Muster()));
    else
        HSBMuster->setCurrentIndex(-1);
}

void TDlgPersonen::FelderUebernehmen(TObject* Info)
{
    TPersonInfo* person = Person(Info);
    // The names are stored trimmed, which matches the trimmed test in EingabenPruefen.
    person->SetNachname(EdtNachname->text().trimmed());
    person->SetVorname(EdtVorname->text().trimmed());
    person->SetAnzeige(EdtAnzeige->text().trimmed());
    person->SetKuerzel(EdtKuerzel->text().trimmed());
    person->SetFarbe(CBFarbe->GPColor());
    person->SetMuster(uint8_t(HSBMuster->Value()));
}

QLineEdit* TDlgPersonen::NameEdit() const
{
    return EdtNachname;
}

bool TDlgPersonen::EingabenPruefen()
{
    // Either name is enough: "Meier" with an empty first name passes. Two blank or space-only
    // names show the message and focus the last name.
    if (!EdtNachname->text().trimmed().isEmpty() || !EdtVorname->text().trimmed().isEmpty())
        return true;
    MsgNameLeer->Execute();
    EdtNachname->setFocus();
    return false;
}

bool TDlgPersonen::Verwendet(const TObject* Info)
{
    const TPersonInfo* person = Person(Info);
    // The schedules are counted first. A person used in both places is reported only for the
    // schedules, with that count.
    if (const int32_t anzahl = PersZeitplaene->CountPerson(person)) {
        MsgUsed->ExecuteParams({PersonListText(*person), anzahl, QStringLiteral("Zeit-/Einsatzpläne"),
                                QStringLiteral("von Personen")});
        return true;
    }
    if (const int32_t anzahl = ResBelegungen->CountPerson(person)) {
        MsgUsed->ExecuteParams({PersonListText(*person), anzahl, QStringLiteral("Verwendung/Belegung"),
                                QStringLiteral("von Ressourcen")});
        return true;
    }
    return false;
}
