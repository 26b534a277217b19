/*
 * Builds the picture object dialog on the shared base: a picture page with a check box for month
 * pictures, then alignment, shadow, position and snap point pages. It runs three ways: on a
 * picture object with its own undo step, on a month picture from a parent dialog that records the
 * step itself, and on bare picture information such as a logo, where only the picture page shows
 * and a clone of the information serves as the reference. Vorbereiten sets title, help, visible
 * pages and buttons before each run. The kept instance and its remembered state live in one static
 * TDlgFeldArt.
 */
#include "dialogs/objects/dlg_feld_bild.h"

#include "base/environment.h"
#include "controls/app_help.h"
#include "controls/image_buttons.h"
#include "controls/my_button_controls.h"
#include "controls/my_tab_ctrls.h"
#include "dialogs/objects/eltern_dialog.h"
#include "dialogs/objects/fra_bild.h"
#include "dialogs/objects/fra_bild_ausrichtung.h"
#include "dialogs/objects/fra_einrastpunkt.h"
#include "dialogs/objects/fra_lage_groesse.h"
#include "dialogs/objects/fra_schatten.h"
#include "dialogs/pictures/dlg_bild_quelle.h"
#include "document/layout_basis.h"
#include "objects/feld_bild.h"
#include "pictures/bild_infos.h"
#include "platform/vcl/modal_result.h"

#include <QVBoxLayout>

namespace {

constexpr int32_t BildHelpContext = 101;
constexpr int32_t KalenderbildHelpContext = 2201;
// The number of pages the constructor adds; Vorbereiten shows or hides each of them.
constexpr int32_t BildSeiten = 5;

TDlgFeldArt<TDlgFeldBild>& Art()
{
    static TDlgFeldArt<TDlgFeldBild> art;
    return art;
}

// The empty reference object: no area, no layer.
std::unique_ptr<TFeldBasis> LeeresBild()
{
    // The reference object has no area, so nothing is attached to it.
    auto feld = std::make_unique<TFeldBild>(nullptr, nullptr, 0, 0);
    feld->SetLayer(nullptr);
    return feld;
}

}  // namespace

TDlgFeldBild::TDlgFeldBild()
    : TDlgFeldBasis(LeeresBild(), QStringLiteral("Eigenschaften des Bildes:"), BildHelpContext)
{
    auto* bildSeite = new QWidget;
    auto* bildLayout = new QVBoxLayout(bildSeite);
    bildLayout->setContentsMargins(0, 0, 0, 0);
    FraBild = new TFraBild;
    bildLayout->addWidget(FraBild);
    CBAlleBilder = new TMultilineCheckBox;
    CBAlleBilder->setText(QStringLiteral("Layout-Eigenschaften für andere Bilder des Feldes übernehmen"));
    CBAlleBilder->setVisible(false);
    bildLayout->addWidget(CBAlleBilder);
    FraBildAusrichtung = new TFraBildAusrichtung;
    FraSchatten = new TFraSchatten;
    FraLageGroesse = new TFraLageGroesse;
    FraEinrastpunkt = new TFraEinrastpunkt;
    // The order here fixes the page indices 0 to 4 that Vorbereiten and MapPageIndex rely on:
    // picture, alignment, shadow, position, snap point.
    TSBildInfos = AddPage(QStringLiteral("Eigenschaften des Bildes"), 2, BildHelpContext, bildSeite);
    TSBildLage = AddPage(QStringLiteral("Ausrichtung"), 265, 213, FraBildAusrichtung);
    TSSchatten = AddPage(QStringLiteral("Bildschatten"), 274, 254, FraSchatten);
    TSLageGroesse = AddPage(QStringLiteral("Lage + Größe des Objektes"), 267, 2, FraLageGroesse);
    TSEinrastpunkt = AddPage(QStringLiteral("Einrastpunkt"), 266, 113, FraEinrastpunkt);
    setFixedSize(560, 540);
    // Called after all five pages exist, so the image list and tab menu cover each of them.
    FormCreate();

    FraBild->OnChanged = [this](TObject*) { BildChanged(); };
    FraBild->OnTextChanged = [this](TObject*) { ChangeInput(); };
    FraBildAusrichtung->OnChanged = [this](TObject*) { DoChange(DlgAutoUpdate); };
    FraSchatten->OnChange = [this](TObject*) { DoChange(DlgAutoUpdate); };
    ConnectLagePages(FraLageGroesse, FraEinrastpunkt);
}

TDlgFeldBild::~TDlgFeldBild() = default;

void TDlgFeldBild::BildChanged()
{
    // FOnBildChanged is set only while a run on bare picture information lasts.
    if (FOnBildChanged)
        FOnBildChanged(this);
    DoChange(DlgAutoUpdate);
}

TFeldBild* TDlgFeldBild::OrgBild() const { return static_cast<TFeldBild*>(OrgFeld()); }

void TDlgFeldBild::FillFrames()
{
    TFeldBild* feld = OrgBild();
    FraBild->SetInfos(&feld->BildInfos(), true);
    FraBildAusrichtung->SetInfos(feld);
    FraSchatten->SetInfos(&feld->Schatten());
    // The position and snap point frames load only when the object has an area, which is when
    // their pages show.
    if (feld->Bereich()) {
        FraLageGroesse->SetFeld(feld, false);
        FraEinrastpunkt->SetFeld(feld);
    }
}

void TDlgFeldBild::BeforeShow()
{
    // A new object gets its picture before anything else is asked.
    if (!OrgBild()->IstNeu())
        return;
    // The picture source dialog fills the new object's picture, and DoChange repaints and enables
    // the bar.
    TDlgBildQuelle::Execute(OrgBild()->BildInfos(), true, false);
    DoChange(DlgAutoUpdate);
}

int32_t TDlgFeldBild::MapPageIndex(int32_t Index) const
{
    // A hidden or out-of-range page opens page 0: on an object without an area, a request for page
    // 3 opens the picture page.
    if (Index < 0 || Index >= PageControl1->PageCount() || !PageControl1->Pages(Index)->TabVisible())
        return 0;
    return Index;
}

void TDlgFeldBild::Vorbereiten(TEintritt Eintritt, const QString& Caption, const TFeldBild* Feld)
{
    setWindowTitle(Caption);
    const int32_t hilfe = Eintritt == eiObjekt ? BildHelpContext : KalenderbildHelpContext;
    SetWidgetHelpContext(TSBildInfos, hilfe);
    SetWidgetHelpContext(FraBild, hilfe);
    CBAlleBilder->setVisible(Eintritt == eiMonatsbild);
    // Preview, assign and reset show only for an object edited on its own.
    for (QWidget* knopf : {static_cast<QWidget*>(FraDlgButtons->BtnVorschau),
                           static_cast<QWidget*>(FraDlgButtons->BtnZuweisen),
                           static_cast<QWidget*>(FraDlgButtons->BtnReset)})
        knopf->setVisible(Eintritt == eiObjekt);
    // A bare picture has only its first page, shown without tabs.
    const int32_t sichtbar = !Feld ? 1 : Feld->Bereich() ? BildSeiten : 2;
    for (int32_t i = 0; i < BildSeiten; ++i)
        SetPageVisible(i, i < sichtbar);
    PageControl1->TabBar()->setVisible(Feld != nullptr);
    // Cleared for every run; the run on bare picture information sets it afterwards.
    FOnBildChanged = nullptr;
}

bool TDlgFeldBild::Execute(TFeldBild& FeldBild, TLayoutWindow* Preview, QWidget* ParentDlg, const QString& Monat,
                           bool& AlleBilder)
{
    TDlgFeldBild& dialog = Art().Instance();
    dialog.Vorbereiten(eiMonatsbild, QStringLiteral("Eigenschaften des Kalenderbildes \"%1\":").arg(Monat),
                       &FeldBild);
    dialog.CBAlleBilder->SetChecked(AlleBilder);
    bool angenommen = false;
    {
        // The TElternDialog lives through the run and the timer stop and ends before the check box
        // is read.
        TElternDialog eltern(ParentDlg, Art().Zustand);
        // Undo is off: the calling dialog records the step.
        angenommen = dialog.Run(FeldBild, Preview, -1, Art().Zustand, false);
        dialog.FraBild->StopTimer();
    }
    // The check box is handed back whether the user accepted or not.
    AlleBilder = dialog.CBAlleBilder->Checked();
    return angenommen;
}

bool TDlgFeldBild::Execute(TBildInfos& BildInfos, TLayoutWindow* Preview, QWidget* ParentDlg,
                           const TNotifyEvent& OnBildChanged)
{
    TDlgFeldBild& dialog = Art().Instance();
    dialog.Vorbereiten(eiBild, QStringLiteral("Eigenschaften des Logos:"), nullptr);
    dialog.FOnBildChanged = OnBildChanged;
    TElternDialog eltern(ParentDlg, Art().Zustand);
    const bool angenommen = dialog.RunBild(BildInfos, Preview);
    dialog.FOnBildChanged = nullptr;
    return angenommen;
}

bool TDlgFeldBild::RunBild(TBildInfos& BildInfos, TLayoutWindow* Preview)
{
    TDlgFeldZustand& zustand = Art().Zustand;
    // Unlike PlaceWindow, the saved place is used without a screen check.
    if (zustand.Left > 0)
        move(zustand.Left, zustand.Top);
    if (!zustand.Seiten)
        zustand.Seiten = BuildPageList();
    SetPreview(Preview);
    // The clone is the reference here; a discard assigns it back to the caller's information.
    FOldBildInfos = BildInfos.Clone();
    FraBild->SetInfos(&BildInfos, true);
    FraDlgButtons->SetEnabled(false);
    PageControl1->setCurrentIndex(0);
    // Empty information first gets a picture from the source dialog, which is reported and enables
    // the bar.
    if (BildInfos.Empty()) {
        TDlgBildQuelle::Execute(BildInfos, true, false);
        BildChanged();
    }
    const bool angenommen = ShowModal() == mrYes;
    // The frame lets go of the caller's information before the call returns.
    FraBild->SetInfos(nullptr, true);
    if (!angenommen)
        BildInfos.Assign(*FOldBildInfos);
    FOldBildInfos.reset();
    SetPreview(nullptr);
    zustand.Left = x();
    zustand.Top = y();
    return angenommen;
}

bool TDlgFeldBild::Execute(TFeldBild& FeldBild, TLayoutWindow* Preview, int32_t PageIndex)
{
    TDlgFeldBild& dialog = Art().Instance();
    dialog.Vorbereiten(eiObjekt, QStringLiteral("Eigenschaften des Bildes:"), &FeldBild);
    // The kind's MapPageIndex turns a hidden or invalid requested page into page 0.
    const bool angenommen = dialog.Run(FeldBild, Preview, PageIndex, Art().Zustand);
    // A repaint still pending would reach the picture after the dialog,
    // whose object may be gone by then.
    dialog.FraBild->StopTimer();
    return angenommen;
}

// Builds the dialog on first call if needed, to read its page list.
const std::vector<TDlgSeite>& TDlgFeldBild::PageList() { return Art().Seiten(); }

TDlgFeldBild& TDlgFeldBild::Instance() { return Art().Instance(); }

// Destroys the instance and resets the remembered place, page and page list.
void TDlgFeldBild::FreeInstance() { Art().Free(); }
