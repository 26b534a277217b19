/*
 * Manages appointment types on top of TDlgGruppenEintraege. The base dialog drives the list, the
 * editing and the deletion, and calls the overrides here. These overrides supply the TerminArten
 * list and create or copy a TTerminArt in the current group. They also show and take the name,
 * colour and hatch pattern, and they refuse to delete a type that personal schedules still use.
 */
#include "dialogs/calendar_data/dlg_termin_arten.h"

#include "calendar_data/pers_zeitplan.h"
#include "calendar_data/termin_arten.h"
#include "controls/color_stuff.h"
#include "controls/gp_controls.h"
#include "dialogs/calendar_data/meldungen.h"
#include "platform/vcl/string_list.h"

#include <QLineEdit>

namespace {

constexpr int32_t TerminArtenHelpContext = 2414;

// Every TObject the base dialog passes here is treated as a TTerminArt, with no check.
const TTerminArt* Art(const TObject* Info)
{
    return static_cast<const TTerminArt*>(Info);
}

TTerminArt* Art(TObject* Info)
{
    return static_cast<TTerminArt*>(Info);
}

}  // namespace

TDlgTerminArten::TDlgTerminArten(QWidget* Parent)
    : TDlgGruppenEintraege(Parent, QStringLiteral("Verwaltung der Terminarten:"), TerminArtenHelpContext)
{
    EdtName = EintragEdit(PnInfo, QStringLiteral("Name:"), 10);
    SetzeFarbeMuster(42);
    SetzeGroesse(340, 120);
    DlgLoeschen = NeueFrage(this, QStringLiteral("Löschen?"),
                            {"Soll die markierte Terminart", "\"%s\"", "wirklich gelöscht werden?"});
    // The %s and %d are filled in by Verwendet with the type's name and the number of uses.
    MsgUsed = NeueMeldung(this, QStringLiteral("Löschen ..."), mtInformation,
                          {"Das Löschen der Terminart \"%s\" ist nicht möglich, ",
                           "da diese noch bei %d Terminen der Zeit-/Einsatzpläne", "von Personen verwendet wird.", "",
                           "Löschen Sie zuerst diese Termine oder ändern", "Sie bei diesen Terminen die Terminart."});
}

bool TDlgTerminArten::Execute(TTerminGruppe* AktGruppe)
{
    TDlgTerminArten form;
    return form.Ausfuehren(AktGruppe);
}

TKalenderListe* TDlgTerminArten::Liste() const
{
    return TerminArten.get();
}

void TDlgTerminArten::FuelleListe(TStringList& Strings)
{
    TerminArten->FuelleListe(Strings, FAktGruppe);
}

std::unique_ptr<TObject> TDlgTerminArten::NeuerEintrag()
{
    return std::make_unique<TTerminArt>(FAktGruppe);
}

std::unique_ptr<TObject> TDlgTerminArten::KopieEintrag(const TObject& Quelle)
{
    return std::make_unique<TTerminArt>(FAktGruppe, *Art(&Quelle));
}

void TDlgTerminArten::EintragHinzufuegen(std::unique_ptr<TObject> Info)
{
    // Ownership passes from the TObject pointer to a TTerminArt pointer through release, so the
    // object is never owned twice.
    TerminArten->AddInfo(std::unique_ptr<TTerminArt>(Art(Info.release())));
}

void TDlgTerminArten::EintragLoeschen(TObject* Info)
{
    TerminArten->DelInfo(Art(Info));
}

QString TDlgTerminArten::EintragName(const TObject* Info) const
{
    return Art(Info)->Name();
}

// Keeps the list in name order after a new or renamed type has been taken over.
void TDlgTerminArten::NachUebernehmen()
{
    TerminArten->SortNamen();
}

void TDlgTerminArten::FelderZeigen(const TObject* Info)
{
    const TTerminArt* art = Art(Info);
    // A null Info clears the fields: no name, colour 0 and no pattern selected.
    EdtName->setText(art ? art->Name() : QString());
    CBFarbe->SetGPColor(art ? art->Farbe() : 0);
    // The pattern preview is drawn in the colour just shown.
    HSBMuster->SetForeground(CBFarbe->GPColor());
    if (art)
        HSBMuster->SetValue(HatchStyle(art->Muster()));
    else
        HSBMuster->setCurrentIndex(-1);
}

void TDlgTerminArten::FelderUebernehmen(TObject* Info)
{
    TTerminArt* art = Art(Info);
    art->SetName(EdtName->text().trimmed());
    art->SetFarbe(CBFarbe->GPColor());
    art->SetMuster(uint8_t(HSBMuster->Value()));
}

QLineEdit* TDlgTerminArten::NameEdit() const
{
    return EdtName;
}

// Returns true, after showing the type's name and the number of uses, when any personal schedule
// appointment still uses the type; returns false when none does.
bool TDlgTerminArten::Verwendet(const TObject* Info)
{
    const int32_t anzahl = PersZeitplaene->CountTerminArt(Art(Info));
    if (anzahl)
        MsgUsed->ExecuteParams({Art(Info)->Name(), anzahl});
    return anzahl != 0;
}
