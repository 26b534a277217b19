// The week calendar in the panel: binding its frames, its date rows or
// columns, the groups named and shown after its arrangement and what the
// frames offer for it.

#include "dialogs/calendar/zkw_field_props.h"

#include "calendar/feld_wo_kal.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "dialogs/calendar/fra_kal_feld_ferien.h"
#include "dialogs/calendar/fra_kal_feld_inhalt.h"
#include "dialogs/calendar/fra_obj_wochen_kal.h"
#include "dialogs/calendar/fra_wo_kal_gitter.h"
#include "dialogs/calendar/fra_wo_kal_linien_datum.h"
#include "dialogs/calendar/fra_wo_kal_linien_tag.h"
#include "dialogs/calendar/fra_wo_kal_termine.h"
#include "dialogs/calendar/fra_wo_kal_uhrzeiten.h"
#include "dialogs/editors/text/fra_schrift.h"
#include "dialogs/objects/fra_rahmen_fuellung.h"
#include "dialogs/objects/fra_schatten.h"
#include "dialogs/objects/panel/fra_eigenschaften.h"

namespace {

// Covers the two horizontal arrangements; Vertikal below covers the two vertical ones. A type in
// neither group makes DatumsZeilenLaden return early and leaves WochenGruppen with only the
// reorder.
bool Horizontal(TWoKalType Typ) { return Typ == wktWocheHorz || Typ == wktHWocheHorz; }
bool Vertikal(TWoKalType Typ) { return Typ == wktWocheVert || Typ == wktHWocheVert; }

}  // namespace

// Binds a week calendar; the cast requires Feld to be a TFeldWochenKal. The upper and lower date
// groups first follow the horizontal show flags; WochenGruppen then sets captions and replaces
// this visibility for vertical types.
void TZKWFieldProps::BindWochenKal(TFeldBasis* Feld)
{
    auto* feld = static_cast<TFeldWochenKal*>(Feld);
    FFeldWochenKal = feld;
    BindAllgemein(Feld, *FPropGrp_WochenKal);
    FFraObjWochenKal->SetInfos(feld);
    FFPG_DatumsZeileO->SetVisible(feld->ZeigeDatOZeile());
    FFPG_FerienOben->SetVisible(feld->ZeigeDatOZeile());
    FFPG_DatumsZeileU->SetVisible(feld->ZeigeDatUZeile());
    FFPG_FerienUnten->SetVisible(feld->ZeigeDatUZeile());
    FFraWoKalUhrzeiten->SetInfos(feld);
    FFraWoKalLinienTag->SetInfos(feld);
    FFraWoKalLinienDatum->SetInfos(feld);
    FFraWoKalTermine->SetInfos(feld);
    FFraWoKalGitter->SetInfos(feld);
    FFraRahmenFuellung->SetFeld(feld);
    FFraSchatten->SetInfos(&feld->Schatten());
    FFraSchrift->SetInfos(feld->DefinedFontInfo(), feld->ParentFontInfo(), feld->UseParentFont(), QString(),
                          QStringLiteral("Objektschrift auswählen:"));
    // Must run after FFeldWochenKal is set, since it reads the arrangement and the cell contents
    // from it.
    DatumsZeilenLaden();
    // The frames are shared by every week calendar: what they offer
    // follows the arrangement of the one shown now.
    WochenArtFreigaben();
    WochenGruppen();
}

// Points the two date frames and the two holiday frames at the cell contents of the current
// arrangement. Horizontal weeks use the top and bottom contents, vertical weeks the left and right
// ones, so the "O" frames edit the left column there. Each date frame shares one TZellInhalte
// object with the holiday frame on the same side, so both edit the same contents.
void TZKWFieldProps::DatumsZeilenLaden()
{
    TFeldWochenKal* feld = FFeldWochenKal;
    const TWoKalType typ = feld->KalenderType();
    if (!Horizontal(typ) && !Vertikal(typ))
        return;
    TZellInhalte& oben = Horizontal(typ) ? feld->DatOInhalte() : feld->DatLInhalte();
    TZellInhalte& unten = Horizontal(typ) ? feld->DatUInhalte() : feld->DatRInhalte();
    FFraDatumsZeileO->SetInfos(feld, &oben);
    FFraFerienOben->SetInfos(feld, &oben);
    FFraDatumsZeileU->SetInfos(feld, &unten);
    FFraFerienUnten->SetInfos(feld, &unten);
}

// Names and shows the date and holiday groups after the arrangement, in three cases: horizontal
// rows, a vertical week showing only a date field, and vertical columns. In every case the groups
// are reordered at the end.
void TZKWFieldProps::WochenGruppen()
{
    const TFeldWochenKal* feld = FFeldWochenKal;
    if (!feld)
        return;
    const TWoKalType typ = feld->KalenderType();
    if (Horizontal(typ)) {
        FFPG_DatumsZeileO->SetCaption(QStringLiteral("Datumszeile (oben)"));
        FFPG_DatumsZeileU->SetCaption(QStringLiteral("Datumszeile (unten)"));
        FFPG_FerienOben->SetCaption(QStringLiteral("Ferien / Urlaub (oben)"));
        FFPG_FerienUnten->SetCaption(QStringLiteral("Ferien / Urlaub (unten)"));
        FFPG_DatumsZeileO->SetVisible(feld->ZeigeDatOZeile());
        FFPG_FerienOben->SetVisible(feld->ZeigeDatOZeile());
        FFPG_DatumsZeileU->SetVisible(feld->ZeigeDatUZeile());
        FFPG_FerienUnten->SetVisible(feld->ZeigeDatUZeile());
        FFPG_WoKalLinienTag->SetVisible(true);
        FFPG_WoKalLinienDatum->SetVisible(false);
        FFPG_WoKalUhrzeiten->SetVisible(true);
    } else if (Vertikal(typ) && feld->NurDatumsfeld()) {
        FFPG_DatumsZeileO->SetCaption(QStringLiteral("Datumsfeld"));
        FFPG_FerienOben->SetCaption(QStringLiteral("Ferien / Urlaub"));
        FFPG_DatumsZeileO->SetVisible(true);
        FFPG_FerienOben->SetVisible(true);
        FFPG_DatumsZeileU->SetVisible(false);
        FFPG_FerienUnten->SetVisible(false);
        FFPG_WoKalUhrzeiten->SetVisible(false);
        FFPG_WoKalLinienTag->SetVisible(false);
        FFPG_WoKalLinienDatum->SetVisible(true);
    } else if (Vertikal(typ)) {
        // Columns are called left and right when the calendar says so or has only one column.
        // Otherwise they are outer and inner: two columns without DatLinksRechts give
        // "Datumsspalte (außen)" and "Datumsspalte (innen)".
        const bool linksRechts = feld->DatLinksRechts() || !feld->ZweiSpalten();
        const QString erste = linksRechts ? QStringLiteral("links") : QStringLiteral("außen");
        const QString zweite = linksRechts ? QStringLiteral("rechts") : QStringLiteral("innen");
        FFPG_DatumsZeileO->SetCaption(QStringLiteral("Datumsspalte (%1)").arg(erste));
        FFPG_DatumsZeileU->SetCaption(QStringLiteral("Datumsspalte (%1)").arg(zweite));
        FFPG_FerienOben->SetCaption(QStringLiteral("Ferien / Urlaub (%1)").arg(erste));
        FFPG_FerienUnten->SetCaption(QStringLiteral("Ferien / Urlaub (%1)").arg(zweite));
        FFPG_DatumsZeileO->SetVisible(feld->ZeigeDatLSpalte(-1));
        FFPG_FerienOben->SetVisible(feld->ZeigeDatLSpalte(-1));
        FFPG_DatumsZeileU->SetVisible(feld->ZeigeDatRSpalte(-1));
        FFPG_FerienUnten->SetVisible(feld->ZeigeDatRSpalte(-1));
        FFPG_WoKalUhrzeiten->SetVisible(true);
        FFPG_WoKalLinienTag->SetVisible(true);
        FFPG_WoKalLinienDatum->SetVisible(false);
    }
    FPropGrp_WochenKal->Reorder();
}

// Adapts what the shared frames offer to the arrangement. The in-date-row line options and column
// spacing apply only to horizontal weeks, and row spacing only to vertical ones.
void TZKWFieldProps::WochenArtFreigaben()
{
    const bool horizontal = Horizontal(FFeldWochenKal->KalenderType());
    FFraWoKalLinienTag->CBInDatZeileOben->setVisible(horizontal);
    FFraWoKalLinienTag->CBInDatZeileUnten->setVisible(horizontal);
    FFraWoKalGitter->PnZeAbstand->SetEnabled(!horizontal);
    FFraWoKalGitter->PnSpAbstand->SetEnabled(horizontal);
    // The single appointments of a date row: only for vertical weeks that
    // show the date field alone.
    FFraDatumsZeileO->WoKalTypeChanged();
    FFraDatumsZeileU->WoKalTypeChanged();
}

// Only for the calendar currently shown. The date frames are re-pointed first, because switching
// between horizontal and vertical changes which cell contents they edit. Then the frames adapt,
// and the panel's name is refreshed if the panel exists.
void TZKWFieldProps::WoKalTypeChanged()
{
    if (!FFeldWochenKal || FAktFeld != FFeldWochenKal)
        return;
    DatumsZeilenLaden();
    WochenArtFreigaben();
    if (TFraEigenschaften* panel = TFraEigenschaften::Instance())
        panel->UpdateName();
}
