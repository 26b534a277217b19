/*
 * Builds and runs the property dialog of an area object: the constructor makes four frames, adds
 * one page for each and sends every change event of the border-and-fill and shadow frames to
 * DoChange with DlgAutoUpdate, while the position and snap-point frames are wired through
 * ConnectLagePages. FillFrames hands the object from OrgFeld to all four frames. The static entry
 * points go through one function-local TDlgFeldArt, so Execute, PageList, Instance and
 * FreeInstance share the same dialog and the same Zustand.
 */
#include "dialogs/objects/dlg_feld_flaeche.h"

#include "base/environment.h"
#include "dialogs/objects/fra_einrastpunkt.h"
#include "dialogs/objects/fra_lage_groesse.h"
#include "dialogs/objects/fra_rahmen_fuellung.h"
#include "dialogs/objects/fra_schatten.h"
#include "document/feld_flaeche.h"
#include "document/layout_basis.h"

namespace {

constexpr int32_t FlaecheHelpContext = 88;

// Function-local static, constructed on the first call and shared by every static member below, so
// this dialog kind has a single TDlgFeldArt.
TDlgFeldArt<TDlgFeldFlaeche>& Art()
{
    static TDlgFeldArt<TDlgFeldFlaeche> art;
    return art;
}

// The empty reference object: no area, no layer.
std::unique_ptr<TFeldBasis> LeereFlaeche()
{
    auto feld = std::make_unique<TFeldFlaeche>(nullptr, nullptr, 0, 0);
    feld->SetLayer(nullptr);
    return feld;
}

}  // namespace

TDlgFeldFlaeche::TDlgFeldFlaeche()
    : TDlgFeldBasis(LeereFlaeche(), QStringLiteral("Eigenschaften der Fläche"), FlaecheHelpContext)
{
    FraRahmenFuellung = new TFraRahmenFuellung;
    FraSchatten = new TFraSchatten;
    FraLageGroesse = new TFraLageGroesse;
    FraEinrastpunkt = new TFraEinrastpunkt;
    TSRahmenFuellung = AddPage(QStringLiteral("Rahmen + Füllung"), 269, 88, FraRahmenFuellung);
    TSSchatten = AddPage(QStringLiteral("Objektschatten"), 274, 255, FraSchatten);
    TSLageGroesse = AddPage(QStringLiteral("Lage + Größe der Fläche"), 267, 2, FraLageGroesse);
    TSEinrastpunkt = AddPage(QStringLiteral("Einrastpunkt"), 266, 113, FraEinrastpunkt);
    setFixedSize(560, 540);
    FormCreate();

    FraRahmenFuellung->OnChangeFuellung = [this](TObject*) { DoChange(DlgAutoUpdate); };
    FraRahmenFuellung->OnChangeRahmen = [this](TObject*) { DoChange(DlgAutoUpdate); };
    FraRahmenFuellung->OnChangeDrehen = [this](TObject*) { DoChange(DlgAutoUpdate); };
    FraSchatten->OnChange = [this](TObject*) { DoChange(DlgAutoUpdate); };
    ConnectLagePages(FraLageGroesse, FraEinrastpunkt);
}

TDlgFeldFlaeche::~TDlgFeldFlaeche() = default;

void TDlgFeldFlaeche::FillFrames()
{
    TFeldBasis* feld = OrgFeld();
    // The cast relies on OrgFeld being the TFeldFlaeche that Execute handed to Run.
    FraRahmenFuellung->SetFeld(static_cast<TFeldFlaeche*>(feld));
    FraSchatten->SetInfos(&feld->Schatten());
    FraLageGroesse->SetFeld(feld, false);
    FraEinrastpunkt->SetFeld(feld);
}

bool TDlgFeldFlaeche::Execute(TFeldFlaeche& FeldFlaeche, TLayoutWindow* Preview, int32_t PageIndex)
{
    return Art().Instance().Run(FeldFlaeche, Preview, PageIndex, Art().Zustand);
}

const std::vector<TDlgSeite>& TDlgFeldFlaeche::PageList() { return Art().Seiten(); }

TDlgFeldFlaeche& TDlgFeldFlaeche::Instance() { return Art().Instance(); }

void TDlgFeldFlaeche::FreeInstance() { Art().Free(); }
