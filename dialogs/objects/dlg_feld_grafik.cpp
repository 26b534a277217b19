/*
 * Runs the property dialog of the vector-graphic object, either directly on a page object or
 * opened from another object's dialog. Both Execute overloads first call Vorbereiten, which shows
 * the preview, apply and reset buttons only for the direct entry and hides the shadow and position
 * pages for an object without an area, and then call Run. The nested entry keeps a TElternDialog
 * alive across Run and passes -1 and false to it. Frame change events go straight to DoChange with
 * DlgAutoUpdate. BeforeShow opens the file choice when the object has no graphic and the clipboard
 * holds no metafile.
 */
#include "dialogs/objects/dlg_feld_grafik.h"

#include "base/environment.h"
#include "controls/image_buttons.h"
#include "controls/my_tab_ctrls.h"
#include "dialogs/objects/eltern_dialog.h"
#include "dialogs/objects/fra_einrastpunkt.h"
#include "dialogs/objects/fra_lage_groesse.h"
#include "dialogs/objects/fra_obj_grafik.h"
#include "dialogs/objects/fra_rahmen_fuellung.h"
#include "dialogs/objects/fra_schatten.h"
#include "document/layout_basis.h"
#include "objects/feld_grafik.h"
#include "pictures/ext_clipboard.h"

namespace {

constexpr int32_t GrafikHelpContext = 59;

TDlgFeldArt<TDlgFeldGrafik>& Art()
{
    static TDlgFeldArt<TDlgFeldGrafik> art;
    return art;
}

// The empty reference object: no area, no layer.
std::unique_ptr<TFeldBasis> LeereGrafik()
{
    auto feld = std::make_unique<TFeldGrafik>(nullptr, nullptr, 0, 0);
    feld->SetLayer(nullptr);
    return feld;
}

}  // namespace

TDlgFeldGrafik::TDlgFeldGrafik()
    : TDlgFeldBasis(LeereGrafik(), QStringLiteral("Eigenschaften des Grafik-Objektes:"), GrafikHelpContext)
{
    FraObjGrafik = new TFraObjGrafik;
    FraRahmenFuellung = new TFraRahmenFuellung;
    FraSchatten = new TFraSchatten;
    FraLageGroesse = new TFraLageGroesse;
    FraEinrastpunkt = new TFraEinrastpunkt;
    TSGrafikInfos = AddPage(QStringLiteral("Eigenschaften der Grafik"), 6, GrafikHelpContext, FraObjGrafik);
    TSRahmenFuellung = AddPage(QStringLiteral("Rahmen + Füllung"), 269, 88, FraRahmenFuellung);
    TSSchatten = AddPage(QStringLiteral("Objektschatten"), 274, 255, FraSchatten);
    TSLageGroesse = AddPage(QStringLiteral("Lage + Größe der Grafik"), 267, 2, FraLageGroesse);
    TSEinrastpunkt = AddPage(QStringLiteral("Einrastpunkt"), 266, 113, FraEinrastpunkt);
    setFixedSize(560, 540);
    FormCreate();

    FraObjGrafik->OnGrafikChanged = [this](TObject*) { DoChange(DlgAutoUpdate); };
    FraRahmenFuellung->OnChangeFuellung = [this](TObject*) { DoChange(DlgAutoUpdate); };
    FraRahmenFuellung->OnChangeRahmen = [this](TObject*) { DoChange(DlgAutoUpdate); };
    FraRahmenFuellung->OnChangeDrehen = [this](TObject*) { DoChange(DlgAutoUpdate); };
    FraSchatten->OnChange = [this](TObject*) { DoChange(DlgAutoUpdate); };
    ConnectLagePages(FraLageGroesse, FraEinrastpunkt);
}

TDlgFeldGrafik::~TDlgFeldGrafik() = default;

TFeldGrafik* TDlgFeldGrafik::OrgGrafik() const { return static_cast<TFeldGrafik*>(OrgFeld()); }

void TDlgFeldGrafik::FillFrames()
{
    TFeldGrafik* feld = OrgGrafik();
    FraObjGrafik->SetInfos(feld);
    FraRahmenFuellung->SetFeld(feld);
    FraSchatten->SetInfos(&feld->Schatten());
    // Only an object with an area loads the position frame; Vorbereiten has already hidden that
    // page for any other object.
    if (feld->Bereich())
        FraLageGroesse->SetFeld(feld, false);
    FraEinrastpunkt->SetFeld(feld);
}

void TDlgFeldGrafik::BeforeShow()
{
    // Without a graphic, and none to paste, the file is asked for first.
    if (!OrgGrafik()->HasGraphic() && !ExtClipboard().HasMetafile())
        FraObjGrafik->BtnDateiClick();
}

int32_t TDlgFeldGrafik::MapPageIndex(int32_t Index) const
{
    // Unlike the form dialogs, any hidden or out-of-range page maps to 0. Example: PageIndex 3 for
    // an object without an area, whose position page Vorbereiten hid, opens the first page.
    if (Index < 0 || Index >= PageControl1->PageCount() || !PageControl1->Pages(Index)->TabVisible())
        return 0;
    return Index;
}

void TDlgFeldGrafik::Vorbereiten(bool MitKnoepfen, const TFeldGrafik& Feld)
{
    // The instance is reused between calls, so the direct entry has to show these three buttons
    // again after a nested entry hid them.
    for (QWidget* knopf : {static_cast<QWidget*>(FraDlgButtons->BtnVorschau),
                           static_cast<QWidget*>(FraDlgButtons->BtnZuweisen),
                           static_cast<QWidget*>(FraDlgButtons->BtnReset)})
        knopf->setVisible(MitKnoepfen);
    const bool bereich = Feld.Bereich() != nullptr;
    // Indices 2 and 3 are the shadow page and the position page in the constructor's AddPage
    // order.
    SetPageVisible(2, bereich);
    SetPageVisible(3, bereich);
}

bool TDlgFeldGrafik::Execute(TFeldGrafik& FeldGrafik, TLayoutWindow* Preview, int32_t PageIndex)
{
    TDlgFeldGrafik& dialog = Art().Instance();
    // Vorbereiten runs before Run, so buttons and pages already match this object when Run starts.
    dialog.Vorbereiten(true, FeldGrafik);
    return dialog.Run(FeldGrafik, Preview, PageIndex, Art().Zustand);
}

bool TDlgFeldGrafik::Execute(TFeldGrafik& FeldGrafik, TLayoutWindow* Preview, QWidget* ParentDlg)
{
    TDlgFeldGrafik& dialog = Art().Instance();
    dialog.Vorbereiten(false, FeldGrafik);
    // Constructed before Run and destroyed when the function returns, so whatever TElternDialog
    // does with ParentDlg spans the whole run.
    TElternDialog eltern(ParentDlg, Art().Zustand);
    return dialog.Run(FeldGrafik, Preview, -1, Art().Zustand, false);
}

const std::vector<TDlgSeite>& TDlgFeldGrafik::PageList() { return Art().Seiten(); }

TDlgFeldGrafik& TDlgFeldGrafik::Instance() { return Art().Instance(); }

void TDlgFeldGrafik::FreeInstance() { Art().Free(); }
