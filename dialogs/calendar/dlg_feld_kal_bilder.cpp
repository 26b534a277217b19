/*
 * Runs the property dialog of the calendar-pictures object: a pictures page, then frame and fill,
 * shadow, position and snap point pages. The dialog object lives in a function-local TDlgFeldArt,
 * which Execute, Instance and FreeInstance all go through. FillFrames loads every frame under the
 * FUpdating guard, so only later user edits reach Changed. Changed forwards them with
 * DlgAutoUpdate and, when that is on, repaints the page view. While the dialog shows, a clipboard
 * connection keeps the paste button current.
 */
#include "dialogs/calendar/dlg_feld_kal_bilder.h"

#include "base/environment.h"
#include "calendar/kal_bilder.h"
#include "controls/my_tab_ctrls.h"
#include "dialogs/calendar/fra_obj_kal_bilder.h"
#include "dialogs/editors/editor_hooks.h"
#include "dialogs/objects/fra_einrastpunkt.h"
#include "dialogs/objects/fra_lage_groesse.h"
#include "dialogs/objects/fra_rahmen_fuellung.h"
#include "dialogs/objects/fra_schatten.h"
#include "document/layout_window.h"
#include "document/preview.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScopedValueRollback>

namespace {

constexpr int32_t KalBilderHelpContext = 59;

TDlgFeldArt<TDlgFeldKalBilder>& Art()
{
    // A function-local static is built on the first call, so the holder exists before any dialog
    // is asked for.
    static TDlgFeldArt<TDlgFeldKalBilder> art;
    return art;
}

// The empty reference object: no area, no layer.
std::unique_ptr<TFeldBasis> LeereKalBilder()
{
    // A pictures object with no area and no layer is the reference the base dialog is built on.
    auto feld = std::make_unique<TFeldKalBilder>(nullptr, nullptr, 0, 0);
    feld->SetLayer(nullptr);
    return feld;
}

}  // namespace

TDlgFeldKalBilder::TDlgFeldKalBilder()
    : TDlgFeldBasis(LeereKalBilder(), QStringLiteral("Eigenschaften des Kalenderbilder-Objektes:"),
                    KalBilderHelpContext)
{
    FraObjKalBilder = new TFraObjKalBilder;
    FraRahmenFuellung = new TFraRahmenFuellung;
    FraSchatten = new TFraSchatten;
    FraLageGroesse = new TFraLageGroesse;
    FraEinrastpunkt = new TFraEinrastpunkt;
    TSMonate = AddPage(QStringLiteral("Bilder / Grafiken"), -1, 2200, FraObjKalBilder);
    TSRahmenFuellung = AddPage(QStringLiteral("Rahmen + Füllung"), 269, 88, FraRahmenFuellung);
    TSSchatten = AddPage(QStringLiteral("Bildschatten"), 274, 254, FraSchatten);
    TSLageGroesse = AddPage(QStringLiteral("Lage + Größe des Feldes"), 267, 2, FraLageGroesse);
    TSEinrastpunkt = AddPage(QStringLiteral("Einrastpunkt"), 266, 0, FraEinrastpunkt);
    // The pages are placed by coordinates: the layout knows no size of its own.
    setMinimumSize(680, 600);
    resize(minimumSize());
    FormCreate();
    FraLageGroesse->PnAbstand->hide();
    // Runs last, once FormCreate has run and every frame exists.
    ConnectFrames();
}

TDlgFeldKalBilder::~TDlgFeldKalBilder() = default;

void TDlgFeldKalBilder::Changed()
{
    if (FUpdating || !OrgFeld())
        return;
    DoChange(DlgAutoUpdate);
    // With auto update the object has already changed, so the page view is repainted at once.
    if (DlgAutoUpdate && Preview())
        Preview()->Preview()->repaint();
}

void TDlgFeldKalBilder::ConnectFrames()
{
    FraObjKalBilder->OnChanged = [this](TObject*) { Changed(); };
    FraRahmenFuellung->OnChangeFuellung = [this](TObject*) { Changed(); };
    FraRahmenFuellung->OnChangeRahmen = [this](TObject*) { Changed(); };
    FraRahmenFuellung->OnChangeDrehen = [this](TObject*) { Changed(); };
    FraSchatten->OnChange = [this](TObject*) { Changed(); };
    // The snap point does not show on the page.
    FraEinrastpunkt->OnChanged = [this](TObject*) { ChangeInput(); };
    ConnectLageGroesse(FraLageGroesse, FUpdating, [this] { Changed(); });
    // An area change counts as an ordinary change here; no font page has to follow it.
    FraLageGroesse->OnBereichChanged = [this](TObject*) { Changed(); };
}

void TDlgFeldKalBilder::FillFrames()
{
    // Sets FUpdating for this scope and restores the previous value on return. As a result, change
    // callbacks fired by the frames while they load never get past Changed.
    QScopedValueRollback sperre(FUpdating, true);
    auto* feld = static_cast<TFeldKalBilder*>(OrgFeld());
    FraObjKalBilder->SetInfos(feld, Preview(), this);
    FraRahmenFuellung->SetFeld(feld);
    FraSchatten->SetInfos(&feld->Schatten());
    FraLageGroesse->SetFeld(feld, QString(), false);
    FraEinrastpunkt->SetFeld(feld);
}

void TDlgFeldKalBilder::BeforeShow()
{
    // Connected only while the dialog shows; AfterShow drops the connection, so a hidden dialog
    // ignores clipboard changes.
    FClipboard = connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
                         [this] { FraObjKalBilder->UpdateBtnPaste(); });
}

void TDlgFeldKalBilder::AfterShow() { disconnect(FClipboard); }

bool TDlgFeldKalBilder::Execute(TFeldKalBilder& Feld, TLayoutWindow* Preview, int32_t PageIndex)
{
    // Remembers the month shown now and restores it after Run, because the pictures page may
    // browse the main window through the months.
    const TAktSeite seite = TAktSeite::Jetzt();
    const bool angenommen = Art().Instance().Run(Feld, Preview, PageIndex, Art().Zustand);
    seite.Zeigen();
    // The result is whether the user accepted the changes.
    return angenommen;
}

const std::vector<TDlgSeite>& TDlgFeldKalBilder::PageList() { return Art().Seiten(); }

TDlgFeldKalBilder& TDlgFeldKalBilder::Instance() { return Art().Instance(); }

void TDlgFeldKalBilder::FreeInstance() { Art().Free(); }
