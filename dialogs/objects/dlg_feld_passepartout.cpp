/*
 * Builds the passe-partout object's dialog with seven pages; the outer and inner shape pages use
 * two instances of the same form frame with one help context and keyword. Every frame event ends
 * in DoChange with DlgAutoUpdate, and a change of the fill image first calls InvalidateBild on the
 * object. The distance from the position page is written into the object before DoChange, and the
 * other position and snap-point events are wired by ConnectLagePages. One dialog of the kind is
 * kept in the function-local TDlgFeldArt, used by all static entry points.
 */
#include "dialogs/objects/dlg_feld_passepartout.h"

#include "base/environment.h"
#include "controls/app_help.h"
#include "controls/my_tab_ctrls.h"
#include "dialogs/objects/fra_einrastpunkt.h"
#include "dialogs/objects/fra_lage_groesse.h"
#include "dialogs/objects/fra_pp_form_info.h"
#include "dialogs/objects/fra_pp_fuellung.h"
#include "dialogs/objects/fra_pp_rahmen_infos.h"
#include "dialogs/objects/fra_schatten.h"
#include "document/layout_basis.h"
#include "objects/feld_passepartout.h"

namespace {

constexpr int32_t FormenHelpContext = 236;
// The pages have no pictures.
constexpr int32_t OhneBild = -1;

TDlgFeldArt<TDlgFeldPassepartout>& Art()
{
    // Created on first call and shared by Execute, PageList, Instance and FreeInstance.
    static TDlgFeldArt<TDlgFeldPassepartout> art;
    return art;
}

// The empty reference object: no area, no layer.
std::unique_ptr<TFeldBasis> LeeresPassepartout()
{
    auto feld = std::make_unique<TFeldPassepartout>(nullptr, nullptr, 0, 0);
    feld->SetLayer(nullptr);
    return feld;
}

}  // namespace

TDlgFeldPassepartout::TDlgFeldPassepartout()
    : TDlgFeldBasis(LeeresPassepartout(), QStringLiteral("Eigenschaften des Passepartout-Objektes:"),
                    FormenHelpContext)
{
    FraOuterForm = new TFraPPFormInfo;
    FraInnerForm = new TFraPPFormInfo;
    FraRahmenInfos = new TFraPPRahmenInfos;
    FraFuellung = new TFraPPFuellung;
    FraSchatten = new TFraSchatten;
    FraLageGroesse = new TFraLageGroesse;
    FraEinrastpunkt = new TFraEinrastpunkt;
    // Both shape pages share help context 236 and, set below, the same help keyword.
    TSOuterForm = AddPage(QStringLiteral("Äußere Form"), OhneBild, FormenHelpContext, FraOuterForm);
    TSInnerForm = AddPage(QStringLiteral("Innere Form"), OhneBild, FormenHelpContext, FraInnerForm);
    TSRahmen = AddPage(QStringLiteral("Rand"), OhneBild, 238, FraRahmenInfos);
    TSFuellung = AddPage(QStringLiteral("Füllung des inneren Bereiches"), OhneBild, 237, FraFuellung);
    TSSchatten = AddPage(QStringLiteral("Objektschatten"), OhneBild, 255, FraSchatten);
    TSLageGroesse = AddPage(QStringLiteral("Lage + Größe des Rahmens"), OhneBild, 2, FraLageGroesse);
    TSEinrastpunkt = AddPage(QStringLiteral("Einrastpunkt"), OhneBild, 113, FraEinrastpunkt);
    // The keywords are set per page after AddPage, so each page carries its own help topic.
    const QString formen = QStringLiteral("Eigenschaften_des_Passepartout_Formen");
    SetWidgetHelpKeyword(TSOuterForm, formen);
    SetWidgetHelpKeyword(TSInnerForm, formen);
    SetWidgetHelpKeyword(TSRahmen, QStringLiteral("Eigenschaften_des_Passepartout_Rand"));
    SetWidgetHelpKeyword(TSFuellung, QStringLiteral("Eigenschaften_des_Passepartout_Fuellung"));
    setFixedSize(560, 600);
    FormCreate();

    // Both shape frames get the same handler, so outer and inner changes update alike.
    for (TFraPPFormInfo* frame : {FraOuterForm, FraInnerForm})
        frame->OnChanged = [this](TObject*) { DoChange(DlgAutoUpdate); };
    FraRahmenInfos->OnChanged = [this](TObject*) { DoChange(DlgAutoUpdate); };
    FraFuellung->OnChanged = [this](TObject*) { DoChange(DlgAutoUpdate); };
    // InvalidateBild runs on the object before DoChange, so it happens ahead of the update;
    // without an object only DoChange runs.
    FraFuellung->OnImageChanged = [this](TObject*) {
        if (OrgPassepartout())
            OrgPassepartout()->InvalidateBild();
        DoChange(DlgAutoUpdate);
    };
    FraSchatten->OnChange = [this](TObject*) { DoChange(DlgAutoUpdate); };
    // The distance is stored in the object before DoChange, so the update uses the new value.
    FraLageGroesse->OnAbstandChanged = [this](QWidget*, float Value) {
        if (OrgFeld())
            OrgFeld()->SetAbstand(Value);
        DoChange(DlgAutoUpdate);
    };
    ConnectLagePages(FraLageGroesse, FraEinrastpunkt);
}

TDlgFeldPassepartout::~TDlgFeldPassepartout() = default;

// The cast relies on the dialog being run on a TFeldPassepartout, as Execute's parameter type
// ensures.
TFeldPassepartout* TDlgFeldPassepartout::OrgPassepartout() const
{
    return static_cast<TFeldPassepartout*>(OrgFeld());
}

void TDlgFeldPassepartout::FillFrames()
{
    // Each frame reads its part of the object; the position frame is loaded only with an area.
    TFeldPassepartout* feld = OrgPassepartout();
    FraOuterForm->SetInfos(&feld->OuterForm());
    FraInnerForm->SetInfos(&feld->InnerForm());
    FraRahmenInfos->SetInfos(feld);
    FraFuellung->SetInfos(feld);
    FraSchatten->SetInfos(&feld->Schatten());
    if (feld->Bereich())
        FraLageGroesse->SetFeld(feld, true);
    FraEinrastpunkt->SetFeld(feld);
}

bool TDlgFeldPassepartout::Execute(TFeldPassepartout& FeldPassepartout, TLayoutWindow* Preview, int32_t PageIndex)
{
    // Runs the shared instance with the shared Zustand and returns Run's result.
    return Art().Instance().Run(FeldPassepartout, Preview, PageIndex, Art().Zustand);
}

const std::vector<TDlgSeite>& TDlgFeldPassepartout::PageList() { return Art().Seiten(); }

TDlgFeldPassepartout& TDlgFeldPassepartout::Instance() { return Art().Instance(); }

void TDlgFeldPassepartout::FreeInstance() { Art().Free(); }
