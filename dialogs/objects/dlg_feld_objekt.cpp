/*
 * Builds the embedded-object dialog, but keeps no instance: Oeffnen makes a new dialog on the
 * stack for each opening, and only the TDlgFeldZustand behind Zustand() lives on between openings.
 * The same dialog serves two callers: a page, with all buttons shown and Run's last argument true,
 * and a parent dialog, with the preview, apply and reset buttons hidden and a TElternDialog held
 * around the Run. PageList builds a throwaway dialog once to learn its pages.
 */
#include "dialogs/objects/dlg_feld_objekt.h"

#include "base/environment.h"
#include "controls/image_buttons.h"
#include "controls/my_tab_ctrls.h"
#include "dialogs/objects/eltern_dialog.h"
#include "dialogs/objects/fra_einrastpunkt.h"
#include "dialogs/objects/fra_lage_groesse.h"
#include "dialogs/objects/fra_obj_objekt.h"
#include "dialogs/objects/fra_rahmen_fuellung.h"
#include "dialogs/objects/fra_schatten.h"
#include "document/layout_basis.h"
#include "objects/feld_objekt.h"

namespace {

constexpr int32_t ObjektHelpContext = 6;
// The pages have no pictures.
constexpr int32_t OhneBild = -1;

// Created on first call and passed to every Run, so the state outlives each stack-made dialog.
TDlgFeldZustand& Zustand()
{
    static TDlgFeldZustand zustand;
    return zustand;
}

// The empty reference object: no area, no layer.
std::unique_ptr<TFeldBasis> LeeresObjekt()
{
    auto feld = std::make_unique<TFeldObjekt>(nullptr, nullptr, 0, 0);
    feld->SetLayer(nullptr);
    return feld;
}

}  // namespace

TDlgFeldObjekt::TDlgFeldObjekt()
    : TDlgFeldBasis(LeeresObjekt(), QStringLiteral("Eigenschaften des Objektes (OLE):"), ObjektHelpContext)
{
    FraObjObjekt = new TFraObjObjekt;
    FraRahmenFuellung = new TFraRahmenFuellung;
    FraSchatten = new TFraSchatten;
    FraLageGroesse = new TFraLageGroesse;
    FraEinrastpunkt = new TFraEinrastpunkt;
    TSObjektInfos = AddPage(QStringLiteral("Eigenschaften des Objektes"), OhneBild, ObjektHelpContext, FraObjObjekt);
    TSRahmenFuellung = AddPage(QStringLiteral("Rahmen + Füllung"), OhneBild, 88, FraRahmenFuellung);
    TSSchatten = AddPage(QStringLiteral("Objektschatten"), OhneBild, 255, FraSchatten);
    TSLageGroesse = AddPage(QStringLiteral("Lage + Größe des Objektes"), OhneBild, 2, FraLageGroesse);
    TSEinrastpunkt = AddPage(QStringLiteral("Einrastpunkt"), OhneBild, 113, FraEinrastpunkt);
    setFixedSize(560, 540);
    FormCreate();

    // The object frame can rename the dialog window through this event.
    FraObjObjekt->OnChangeCaption = [this](TObject*, const QString& Caption) { setWindowTitle(Caption); };
    FraObjObjekt->OnObjektChanged = [this](TObject*) { DoChange(DlgAutoUpdate); };
    FraRahmenFuellung->OnChangeFuellung = [this](TObject*) { DoChange(DlgAutoUpdate); };
    FraRahmenFuellung->OnChangeRahmen = [this](TObject*) { DoChange(DlgAutoUpdate); };
    FraRahmenFuellung->OnChangeDrehen = [this](TObject*) { DoChange(DlgAutoUpdate); };
    FraSchatten->OnChange = [this](TObject*) { DoChange(DlgAutoUpdate); };
    ConnectLagePages(FraLageGroesse, FraEinrastpunkt);
}

TDlgFeldObjekt::~TDlgFeldObjekt() = default;

TFeldObjekt* TDlgFeldObjekt::OrgObjekt() const { return static_cast<TFeldObjekt*>(OrgFeld()); }

void TDlgFeldObjekt::FillFrames()
{
    TFeldObjekt* feld = OrgObjekt();
    FraObjObjekt->SetInfos(feld);
    FraRahmenFuellung->SetFeld(feld);
    FraSchatten->SetInfos(&feld->Schatten());
    if (feld->Bereich())
        FraLageGroesse->SetFeld(feld, false);
    FraEinrastpunkt->SetFeld(feld);
}

int32_t TDlgFeldObjekt::MapPageIndex(int32_t Index) const
{
    // Example: -1 from the parent-dialog Execute, an index at or past PageCount, or a hidden tab
    // all open page 0.
    if (Index < 0 || Index >= PageControl1->PageCount() || !PageControl1->Pages(Index)->TabVisible())
        return 0;
    return Index;
}

bool TDlgFeldObjekt::Oeffnen(TFeldObjekt& FeldObjekt, TLayoutWindow* Preview, int32_t PageIndex, QWidget* ParentDlg)
{
    TDlgFeldObjekt dialog;
    // With a parent dialog the preview, apply and reset buttons are hidden; from a page they are
    // shown.
    for (QWidget* knopf : {static_cast<QWidget*>(dialog.FraDlgButtons->BtnVorschau),
                           static_cast<QWidget*>(dialog.FraDlgButtons->BtnZuweisen),
                           static_cast<QWidget*>(dialog.FraDlgButtons->BtnReset)})
        knopf->setVisible(!ParentDlg);
    const bool bereich = FeldObjekt.Bereich() != nullptr;
    // Pages 2 and 3, shadow and position in the order added, are shown only when the object lies
    // in an area.
    dialog.SetPageVisible(2, bereich);
    dialog.SetPageVisible(3, bereich);
    // Lives until Oeffnen returns, so it spans the whole Run.
    TElternDialog eltern(ParentDlg, Zustand());
    // The last argument is true only when no parent dialog is given.
    const bool angenommen = dialog.Run(FeldObjekt, Preview, PageIndex, Zustand(), !ParentDlg);
    return angenommen;
}

bool TDlgFeldObjekt::Execute(TFeldObjekt& FeldObjekt, TLayoutWindow* Preview, int32_t PageIndex)
{
    return Oeffnen(FeldObjekt, Preview, PageIndex, nullptr);
}

bool TDlgFeldObjekt::Execute(TFeldObjekt& FeldObjekt, TLayoutWindow* Preview, QWidget* ParentDlg)
{
    // Passes page index -1, which MapPageIndex turns into 0.
    return Oeffnen(FeldObjekt, Preview, -1, ParentDlg);
}

const std::vector<TDlgSeite>& TDlgFeldObjekt::PageList()
{
    // Built on the first call only; later calls return the stored list.
    if (!Zustand().Seiten)
        Zustand().Seiten = TDlgFeldObjekt().BuildPageList();
    return *Zustand().Seiten;
}

// Resets the state to default, so the next PageList call builds the list again.
void TDlgFeldObjekt::FreeInstance() { Zustand() = TDlgFeldZustand(); }
