/*
 * Builds the line object's property dialog on the shared base dialog: three pages of one frame
 * each, with every frame event routed to the base's DoChange or ChangeInput. One dialog of the
 * kind is kept in the function-local TDlgFeldArt, and Execute, PageList, Instance and FreeInstance
 * all go through it; FillFrames loads the frames from the object being edited before the dialog is
 * shown.
 */
#include "dialogs/objects/dlg_feld_linie.h"

#include "base/environment.h"
#include "dialogs/objects/fra_einrastpunkt.h"
#include "dialogs/objects/fra_lage_groesse.h"
#include "dialogs/objects/fra_obj_linie.h"
#include "document/layout_basis.h"
#include "objects/feld_linie.h"

namespace {

constexpr int32_t LinieHelpContext = 25;
// The pages have no pictures.
constexpr int32_t OhneBild = -1;

// Created on first call and shared by all static entry points, so every Execute runs the same
// dialog with the same Zustand.
TDlgFeldArt<TDlgFeldLinie>& Art()
{
    static TDlgFeldArt<TDlgFeldLinie> art;
    return art;
}

// The empty reference object: no area, no layer.
std::unique_ptr<TFeldBasis> LeereLinie()
{
    auto feld = std::make_unique<TFeldLinie>(nullptr, nullptr, 0, 0);
    feld->SetLayer(nullptr);
    return feld;
}

}  // namespace

TDlgFeldLinie::TDlgFeldLinie()
    : TDlgFeldBasis(LeereLinie(), QStringLiteral("Eigenschaften der Linie"), LinieHelpContext)
{
    FraObjLinie = new TFraObjLinie;
    FraLageGroesse = new TFraLageGroesse;
    FraEinrastpunkt = new TFraEinrastpunkt;
    // The third argument is the page's help context; the position page uses 2 and the snap-point
    // page 113 here, as the other object dialogs do.
    TSLinienInfos = AddPage(QStringLiteral("Eigenschaften der Linie"), OhneBild, LinieHelpContext, FraObjLinie);
    TSLageGroesse = AddPage(QStringLiteral("Lage + Größe des Objektes"), OhneBild, 2, FraLageGroesse);
    TSEinrastpunkt = AddPage(QStringLiteral("Einrastpunkt"), OhneBild, 113, FraEinrastpunkt);
    setFixedSize(560, 540);
    FormCreate();

    // Line and pattern edits change what is drawn and go through DoChange with DlgAutoUpdate;
    // other input only reaches ChangeInput.
    FraObjLinie->OnLinieChanged = [this](TObject*) { DoChange(DlgAutoUpdate); };
    FraObjLinie->OnMusterChanged = [this](TObject*) { DoChange(DlgAutoUpdate); };
    FraObjLinie->OnChangeInput = [this](TObject*) { ChangeInput(); };
    ConnectLagePages(FraLageGroesse, FraEinrastpunkt);
}

TDlgFeldLinie::~TDlgFeldLinie() = default;

void TDlgFeldLinie::FillFrames()
{
    // The cast relies on the dialog being run on a TFeldLinie, as Execute's parameter type
    // ensures.
    TFeldBasis* feld = OrgFeld();
    FraObjLinie->SetInfos(static_cast<TFeldLinie*>(feld));
    // A line has no text to keep a distance from.
    if (feld->Bereich())
        FraLageGroesse->SetFeld(feld, false);
    // The snap-point frame is loaded whether or not the object lies in an area.
    FraEinrastpunkt->SetFeld(feld);
}

bool TDlgFeldLinie::Execute(TFeldLinie& FeldLinie, TLayoutWindow* Preview, int32_t PageIndex)
{
    return Art().Instance().Run(FeldLinie, Preview, PageIndex, Art().Zustand);
}

const std::vector<TDlgSeite>& TDlgFeldLinie::PageList() { return Art().Seiten(); }

TDlgFeldLinie& TDlgFeldLinie::Instance() { return Art().Instance(); }

void TDlgFeldLinie::FreeInstance() { Art().Free(); }
