/*
 * Builds and wires the five pages that the calendar dialogs share: font, frame and fill, shadow,
 * position and snap point. A derived dialog first passes its own page list to SeitenAnlegen. Once
 * the page control exists, it calls SeitenFertig to connect the shared frames. It loads those
 * frames through FillObjektSeiten while its own FUpdating guard is set. Every frame callback ends
 * in Changed, which does nothing during that load or when there is no object, and otherwise passes
 * DlgAutoUpdate to DoChange.
 */
#include "dialogs/calendar/dlg_feld_kal_basis.h"

#include "base/environment.h"
#include "calendar/feld_kal_basis.h"
#include "controls/lum_panel.h"
#include "controls/my_tab_ctrls.h"
#include "dialogs/editors/text/fra_schrift.h"
#include "dialogs/objects/fra_einrastpunkt.h"
#include "dialogs/objects/fra_lage_groesse.h"
#include "dialogs/objects/fra_rahmen_fuellung.h"
#include "dialogs/objects/fra_schatten.h"

#include <QAction>
#include <QMenu>

TDlgFeldKalBasis::TDlgFeldKalBasis(std::unique_ptr<TFeldBasis> OldFeld, const QString& Caption,
                                   int32_t HelpContext)
    : TDlgFeldBasis(std::move(OldFeld), Caption, HelpContext)
{
}

TDlgFeldKalBasis::~TDlgFeldKalBasis() = default;

void TDlgFeldKalBasis::SeitenAnlegen(const TSeitenDaten* Eigene, size_t Anzahl, TMyTabSheet** Pages)
{
    FraSchrift = new TFraSchrift;
    FraRahmenFuellung = new TFraRahmenFuellung;
    FraSchatten = new TFraSchatten;
    FraLageGroesse = new TFraLageGroesse;
    FraEinrastpunkt = new TFraEinrastpunkt;
    const TSeitenDaten gemeinsame[GemeinsameSeiten] = {
        {"Schrift", 270, 8, FraSchrift},
        {"Rahmen + Füllung", 269, 88, FraRahmenFuellung},
        {"Feldschatten", 274, 255, FraSchatten},
        {"Lage + Größe des Feldes", 267, 2, FraLageGroesse},
        {"Einrastpunkt", 266, 0, FraEinrastpunkt},
    };
    // Each AddPage result goes into the next Pages slot, so Pages[i] is the page at index i. For
    // example, with three own pages the font page is Pages[3] and the snap point page is Pages[7].
    const auto anlegen = [&](const TSeitenDaten& Seite) {
        *Pages++ = AddPage(QString::fromUtf8(Seite.Caption), Seite.ImageIndex, Seite.HelpContext, Seite.Frame);
    };
    for (size_t i = 0; i < Anzahl; ++i)
        anlegen(Eigene[i]);
    for (const TSeitenDaten& seite : gemeinsame)
        anlegen(seite);
}

void TDlgFeldKalBasis::SeitenFertig()
{
    FraLageGroesse->PnAbstand->hide();
    // The object's use-parent-font flag is written only outside loading, so filling the frame
    // leaves the object alone. Changed is called either way because it filters out loading itself.
    FraSchrift->OnChange = [this](TObject*) {
        if (!FUpdating && OrgFeld())
            OrgKalBasis()->SetUseParentFont(FraSchrift->UseParentFont());
        Changed();
    };
    FraSchrift->OnChangeInput = [this](TObject*) { ChangeInput(); };
    FraRahmenFuellung->OnChangeFuellung = [this](TObject*) { Changed(); };
    FraRahmenFuellung->OnChangeRahmen = [this](TObject*) { Changed(); };
    FraRahmenFuellung->OnChangeDrehen = [this](TObject*) { Changed(); };
    FraSchatten->OnChange = [this](TObject*) { Changed(); };
    // The snap point does not show on the page.
    FraEinrastpunkt->OnChanged = [this](TObject*) { ChangeInput(); };

    FraLageGroesse->OnAbstandChanged = [this](QWidget*, float Value) {
        if (!FUpdating && OrgFeld())
            OrgFeld()->SetAbstand(Value);
        Changed();
    };
    // A new area can bring a different parent font, so the font page is refreshed from the object.
    FraLageGroesse->OnBereichChanged = [this](TObject*) {
        if (!FUpdating && OrgFeld())
            FraSchrift->UpdateParentFont(OrgKalBasis()->ParentFontInfo());
        Changed();
    };
    ConnectLageGroesse(FraLageGroesse, FUpdating, [this] { Changed(); });
}

void TDlgFeldKalBasis::FillObjektSeiten(const QString& SchriftTitel)
{
    TFeldKalBasis* feld = OrgKalBasis();
    FraRahmenFuellung->SetFeld(feld);
    FraSchatten->SetInfos(&feld->Schatten());
    FraSchrift->SetInfos(feld->DefinedFontInfo(), feld->ParentFontInfo(), feld->UseParentFont(), QString(),
                         SchriftTitel);
    FraLageGroesse->SetFeld(feld, QString(), false);
    FraEinrastpunkt->SetFeld(feld);
}

void TDlgFeldKalBasis::TabsNachgefuehrt(int32_t Aktiv)
{
    // Each popup entry stores its page index as data. The captions are copied again because a page
    // can be renamed after the popup was built.
    for (QAction* eintrag : PMTabSheets->actions())
        eintrag->setText(PageControl1->Pages(eintrag->data().toInt())->Caption());
    // If the page that was active is now hidden, the dialog moves to the first page.
    if (!PageControl1->Pages(Aktiv)->TabVisible())
        PageControl1->setCurrentIndex(0);
}

int32_t TDlgFeldKalBasis::MapPageIndex(int32_t Index) const
{
    // A stored index past PageCount(), a negative one, or one pointing at a page that is now
    // hidden opens page 0 instead.
    if (Index < 0 || Index >= PageControl1->PageCount() || !PageControl1->Pages(Index)->TabVisible())
        return 0;
    return Index;
}

// The cast relies on every derived dialog being built on a TFeldKalBasis object.
TFeldKalBasis* TDlgFeldKalBasis::OrgKalBasis() const { return static_cast<TFeldKalBasis*>(OrgFeld()); }

void TDlgFeldKalBasis::Changed()
{
    if (FUpdating || !OrgFeld())
        return;
    DoChange(DlgAutoUpdate);
}
