/*
 * Builds the frame object's property dialog from four frames on tabs, starting from an empty
 * reference frame, and sends each frame's change notice to DoChange(DlgAutoUpdate). FillFrames,
 * called by the base class, hands the edited object to the frames. The position frame gets the
 * object only when it has an area. All static entry points go through one function-local
 * TDlgFeldArt, which gives the single instance, the page list and the state passed to Run.
 */
#include "dialogs/objects/dlg_feld_rahmen.h"

#include "base/environment.h"
#include "controls/app_help.h"
#include "controls/my_tab_ctrls.h"
#include "dialogs/objects/fra_einrastpunkt.h"
#include "dialogs/objects/fra_innere_fuellung.h"
#include "dialogs/objects/fra_lage_groesse.h"
#include "dialogs/objects/fra_obj_rahmen.h"
#include "objects/feld_rahmen.h"

namespace {

constexpr int32_t RahmenHelpContext = 86;
// The pages have no pictures.
constexpr int32_t OhneBild = -1;

// A function-local static, so the record is built on first use; Execute, PageList, Instance and
// FreeInstance all reach the same one here.
TDlgFeldArt<TDlgFeldRahmen>& Art()
{
    static TDlgFeldArt<TDlgFeldRahmen> art;
    return art;
}

// The empty reference object: no area, no layer.
std::unique_ptr<TFeldBasis> LeererRahmen()
{
    auto feld = std::make_unique<TFeldRahmen>(nullptr, nullptr, 0, 0);
    feld->SetLayer(nullptr);
    return feld;
}

}  // namespace

TDlgFeldRahmen::TDlgFeldRahmen()
    : TDlgFeldBasis(LeererRahmen(), QStringLiteral("Eigenschaften des Rahmen-Objektes:"), RahmenHelpContext)
{
    FraObjRahmen = new TFraObjRahmen;
    FraInnereFuellung = new TFraInnereFuellung;
    FraLageGroesse = new TFraLageGroesse;
    FraEinrastpunkt = new TFraEinrastpunkt;
    // The tabs appear in the order of these calls; each page gets its own help context, passed as
    // the third argument.
    TSRahmenInfos = AddPage(QStringLiteral("Eigenschaften des Rahmens"), OhneBild, RahmenHelpContext, FraObjRahmen);
    TSFuellung = AddPage(QStringLiteral("Füllung des inneren Bereiches"), OhneBild, 96, FraInnereFuellung);
    TSLageGroesse = AddPage(QStringLiteral("Lage + Größe des Rahmens"), OhneBild, 2, FraLageGroesse);
    TSEinrastpunkt = AddPage(QStringLiteral("Einrastpunkt"), OhneBild, 113, FraEinrastpunkt);
    setFixedSize(500, 600);
    FormCreate();

    FraObjRahmen->OnRahmenChanged = [this](TObject*) { DoChange(DlgAutoUpdate); };
    // A help topic reported by the frame becomes the topic of both its tab and the whole dialog.
    FraObjRahmen->OnHelpContext = [this](TObject*, int32_t Context) {
        SetWidgetHelpContext(TSRahmenInfos, Context);
        SetWidgetHelpContext(this, Context);
    };
    FraInnereFuellung->OnChanged = [this](TObject*) { DoChange(DlgAutoUpdate); };
    // The distance is written into the loaded object only if there is one, but the change is
    // reported either way.
    FraLageGroesse->OnAbstandChanged = [this](QWidget*, float Value) {
        if (OrgFeld())
            OrgFeld()->SetAbstand(Value);
        DoChange(DlgAutoUpdate);
    };
    ConnectLagePages(FraLageGroesse, FraEinrastpunkt);
}

TDlgFeldRahmen::~TDlgFeldRahmen() = default;

void TDlgFeldRahmen::FillFrames()
{
    // OrgFeld is dereferenced without a check, so this runs only while an object is loaded; Run
    // receives only TFeldRahmen objects from Execute.
    auto* feld = static_cast<TFeldRahmen*>(OrgFeld());
    // The frame page also gets the fill frame, so the two frames work on the same object.
    FraObjRahmen->SetInfos(feld, FraInnereFuellung);
    FraInnereFuellung->SetInfos(feld);
    // Without an area the position frame is not given the object, while the snap-point frame
    // always is.
    if (feld->Bereich())
        FraLageGroesse->SetFeld(feld, QStringLiteral("Abstand des Rahmens zum Rand:"), false);
    FraEinrastpunkt->SetFeld(feld);
}

bool TDlgFeldRahmen::Execute(TFeldRahmen& FeldRahmen, TLayoutWindow* Preview, int32_t PageIndex)
{
    return Art().Instance().Run(FeldRahmen, Preview, PageIndex, Art().Zustand);
}

const std::vector<TDlgSeite>& TDlgFeldRahmen::PageList() { return Art().Seiten(); }

TDlgFeldRahmen& TDlgFeldRahmen::Instance() { return Art().Instance(); }

void TDlgFeldRahmen::FreeInstance() { Art().Free(); }
