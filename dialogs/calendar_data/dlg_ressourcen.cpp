/*
 * Adapts the generic group-entries dialog to resources: a name, an abbreviation of at most eight
 * characters, and the colour and hatch of their bars. The base calls the overrides to list the
 * group's resources, to make a new or copied TRessource, to add it to or delete it from
 * Ressourcen, and to show and take over the fields. After taking over, the list is sorted by
 * names. A resource that still has bookings is reported by Verwendet.
 */
#include "dialogs/calendar_data/dlg_ressourcen.h"

#include "calendar_data/ressourcen.h"
#include "controls/color_stuff.h"
#include "controls/gp_controls.h"
#include "controls/image_buttons.h"
#include "dialogs/calendar_data/meldungen.h"
#include "platform/vcl/string_list.h"

#include <QLineEdit>

namespace {

constexpr int32_t RessourcenHelpContext = 2412;

// Both casts require Info to be a TRessource; FelderZeigen also receives null.
const TRessource* Ressource(const TObject* Info)
{
    return static_cast<const TRessource*>(Info);
}

TRessource* Ressource(TObject* Info)
{
    return static_cast<TRessource*>(Info);
}

}  // namespace

TDlgRessourcen::TDlgRessourcen(QWidget* Parent)
    : TDlgGruppenEintraege(Parent, QStringLiteral("Verwaltung der Ressourcen:"), RessourcenHelpContext)
{
    EdtName = EintragEdit(PnInfo, QStringLiteral("Name:"), 10);
    EdtKuerzel = EintragEdit(PnInfo, QStringLiteral("Kürzel:"), 38);
    EdtKuerzel->setMaxLength(8);
    SetzeFarbeMuster(70);
    SetzeGroesse(340, 140);
    BtnCopy->setToolTip(
        QStringLiteral("Übernimmt die angezeigten Informationen\nzum Kopieren in eine andere Termingruppe."));
    DlgLoeschen = NeueFrage(this, QStringLiteral("Löschen?"),
                            {"Soll die markierte Ressource", "\"%s\"", "wirklich gelöscht werden?"});
    // Only the first %s and the %d are filled in by Verwendet; the using list is named in the
    // fixed text, unlike for persons.
    MsgUsed = NeueMeldung(this, QStringLiteral("Löschen ..."), mtInformation,
                          {"Das Löschen der Ressource \"%s\" ist nicht möglich, ",
                           "da diese noch bei %d Terminen der Verwendung/Belegung", "von Ressourcen verwendet wird.",
                           "", "Löschen Sie zuerst diese Termine oder ändern", "Sie bei diesen Terminen die Ressource."});
}

bool TDlgRessourcen::Execute(TTerminGruppe* AktGruppe)
{
    TDlgRessourcen form;
    return form.Ausfuehren(AktGruppe);
}

TKalenderListe* TDlgRessourcen::Liste() const
{
    return Ressourcen.get();
}

void TDlgRessourcen::FuelleListe(TStringList& Strings)
{
    Ressourcen->FuelleListe(Strings, FAktGruppe);
}

std::unique_ptr<TObject> TDlgRessourcen::NeuerEintrag()
{
    return std::make_unique<TRessource>(FAktGruppe);
}

std::unique_ptr<TObject> TDlgRessourcen::KopieEintrag(const TObject& Quelle)
{
    // The copy belongs to FAktGruppe, whichever group Quelle belongs to.
    return std::make_unique<TRessource>(FAktGruppe, *Ressource(&Quelle));
}

void TDlgRessourcen::EintragHinzufuegen(std::unique_ptr<TObject> Info)
{
    // release and re-wrapping hand the single ownership to Ressourcen as a TRessource.
    Ressourcen->AddInfo(std::unique_ptr<TRessource>(Ressource(Info.release())));
}

void TDlgRessourcen::EintragLoeschen(TObject* Info)
{
    Ressourcen->DelInfo(Ressource(Info));
}

QString TDlgRessourcen::EintragName(const TObject* Info) const
{
    // The list shows the plain name, where persons use a composed list text.
    return Ressource(Info)->Name();
}

void TDlgRessourcen::NachUebernehmen()
{
    Ressourcen->SortNamen();
}

void TDlgRessourcen::FelderZeigen(const TObject* Info)
{
    const TRessource* ressource = Ressource(Info);
    EdtName->setText(ressource ? ressource->Name() : QString());
    EdtKuerzel->setText(ressource ? ressource->Kuerzel() : QString());
    // A null Info empties the fields and leaves the hatch box without a selection. The hatch
    // follows the colour set just before.
    CBFarbe->SetGPColor(ressource ? ressource->Farbe() : 0);
    HSBMuster->SetForeground(CBFarbe->GPColor());
    if (ressource)
        HSBMuster->SetValue(HatchStyle(ressource->Muster()));
    else
        HSBMuster->setCurrentIndex(-1);
}

void TDlgRessourcen::FelderUebernehmen(TObject* Info)
{
    TRessource* ressource = Ressource(Info);
    // The texts are stored trimmed of surrounding spaces.
    ressource->SetName(EdtName->text().trimmed());
    ressource->SetKuerzel(EdtKuerzel->text().trimmed());
    ressource->SetFarbe(CBFarbe->GPColor());
    ressource->SetMuster(uint8_t(HSBMuster->Value()));
}

QLineEdit* TDlgRessourcen::NameEdit() const
{
    return EdtName;
}

bool TDlgRessourcen::Verwendet(const TObject* Info)
{
    // Only bookings are counted. With 3 bookings the message shows the name and 3 and the result
    // is true; with 0 the result is false and no message appears.
    const int32_t anzahl = ResBelegungen->CountRessource(Ressource(Info));
    if (anzahl)
        MsgUsed->ExecuteParams({Ressource(Info)->Name(), anzahl});
    return anzahl != 0;
}
