/*
 * Builds the notes object's dialog with eight pages, two of them stacking several frames through
 * Untereinander. Every frame event ends in Changed, which FUpdating silences during FillFrames and
 * which drops the object's laid-out text first when the event can alter the text layout; fill and
 * shadow changes do not. Font and area events write into the object before Changed, and the
 * remaining position events are wired by the base helper ConnectLageGroesse. The position page is
 * hidden without an area and MapPageIndex redirects it to page 0; after a discard the restored
 * object's laid-out text is dropped as well.
 */
#include "dialogs/objects/dlg_feld_notizen.h"

#include "base/environment.h"
#include "controls/app_help.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/my_tab_ctrls.h"
#include "dialogs/editors/text/fra_schrift.h"
#include "dialogs/editors/text/fra_schrift_effekte.h"
#include "dialogs/editors/text/fra_text_infos.h"
#include "dialogs/objects/fra_einrastpunkt.h"
#include "dialogs/objects/fra_lage_groesse.h"
#include "dialogs/objects/fra_obj_notiz.h"
#include "dialogs/objects/fra_rahmen_fuellung.h"
#include "dialogs/objects/fra_schatten.h"
#include "objects/feld_notizen.h"

#include <QCoreApplication>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace {

constexpr int32_t NotizenHelpContext = 179;
// Index of the position page among the eight pages added below, counted from 0: notes, text,
// effects, font, border, shadow, position, snap point.
constexpr int32_t LageGroesseSeite = 6;

TDlgFeldArt<TDlgFeldNotizen>& Art()
{
    static TDlgFeldArt<TDlgFeldNotizen> art;
    return art;
}

// The empty reference object: no area, no layer.
std::unique_ptr<TFeldBasis> LeereNotizen()
{
    auto feld = std::make_unique<TFeldNotizen>(nullptr, nullptr, 0, 0);
    feld->SetLayer(nullptr);
    return feld;
}

// The frames one below the other, each at the size it was built with.
QWidget* Untereinander(std::initializer_list<QWidget*> Frames)
{
    // The returned page owns the layout and, once added, the frames.
    auto* seite = new QWidget;
    auto* layout = new QVBoxLayout(seite);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QWidget* frame : Frames) {
        // Each frame's minimum is pinned to its current size so the layout cannot shrink it; the
        // final stretch takes the spare height.
        frame->setMinimumSize(frame->size());
        layout->addWidget(frame);
    }
    layout->addStretch(1);
    return seite;
}

}  // namespace

TDlgFeldNotizen::TDlgFeldNotizen()
    : TDlgFeldBasis(LeereNotizen(), QStringLiteral("Eigenschaften des Notizfeldes:"), NotizenHelpContext)
{
    FraObjNotiz = new TFraObjNotiz;
    FraTextInfos = new TFraTextInfos;
    FraNotizAbstand = new TFraNotizAbstand;
    FraSchriftEffekte = new TFraSchriftEffekte;
    FraSchrift = new TFraSchrift;
    FraRahmenFuellung = new TFraRahmenFuellung;
    FraSchatten = new TFraSchatten;
    FraLageGroesse = new TFraLageGroesse;
    FraEinrastpunkt = new TFraEinrastpunkt;
    TSNotizInfos = AddPage(QStringLiteral("Eigenschaften des Notizfeldes"), 12, 999, Untereinander({FraObjNotiz}));
    // The text page stacks the text formatting over the distance frame.
    TSText = AddPage(QStringLiteral("Textformatierung"), 273, 62, Untereinander({FraTextInfos, FraNotizAbstand}));
    TSEffekte = AddPage(QStringLiteral("Schrifteffekte"), 271, 98, FraSchriftEffekte);
    TSSchrift = AddPage(QStringLiteral("Schrift"), 270, 8, FraSchrift);
    TSRahmenFuellung = AddPage(QStringLiteral("Rahmen + Füllung"), 269, 88, FraRahmenFuellung);
    TSSchatten = AddPage(QStringLiteral("Objektschatten"), 274, 255, FraSchatten);
    TSLageGroesse = AddPage(QStringLiteral("Lage + Größe des Objektes"), 267, 2, FraLageGroesse);
    TSEinrastpunkt = AddPage(QStringLiteral("Einrastpunkt"), 266, 113, FraEinrastpunkt);
    setFixedSize(620, 600);
    FormCreate();
    // The notes object has no distance of its text to the border, and its
    // heading is not turned.
    FraLageGroesse->PnAbstand->hide();
    FraTextInfos->RBRichtGedreht->setEnabled(false);
    ConnectFrames();
}

TDlgFeldNotizen::~TDlgFeldNotizen() = default;

// The cast relies on the dialog being run on a TFeldNotizen, as Execute's parameter type ensures.
TFeldNotizen* TDlgFeldNotizen::OrgNotizen() const { return static_cast<TFeldNotizen*>(OrgFeld()); }

void TDlgFeldNotizen::Changed(bool Reset)
{
    // FUpdating is true only inside FillFrames, so loading values never triggers an update;
    // without an object nothing happens.
    if (FUpdating || !OrgFeld())
        return;
    // ResetTextChars drops the laid-out text so it is built again from the changed settings.
    if (Reset)
        OrgFeld()->ResetTextChars();
    DoChange(DlgAutoUpdate);
}

void TDlgFeldNotizen::ConnectFrames()
{
    FraObjNotiz->OnNotizChanged = [this](TObject*) { Changed(true); };
    FraNotizAbstand->OnAbstandChanged = [this](TObject*) { Changed(true); };
    FraTextInfos->OnChange = [this](TObject*) { Changed(true); };
    FraTextInfos->OnChangeInput = [this](TObject*) { ChangeInput(); };
    FraSchriftEffekte->OnChange = [this](TObject*) { Changed(true); };
    FraSchriftEffekte->OnChangeInput = [this](TObject*) { ChangeInput(); };
    // The parent-font choice is stored in the object before Changed resets and redraws it.
    FraSchrift->OnChange = [this](TObject*) {
        if (!FUpdating && OrgFeld())
            OrgNotizen()->SetUseParentFont(FraSchrift->UseParentFont());
        Changed(true);
    };
    FraSchrift->OnChangeInput = [this](TObject*) { ChangeInput(); };
    FraRahmenFuellung->OnChangeFuellung = [this](TObject*) { Changed(false); };
    FraRahmenFuellung->OnChangeRahmen = [this](TObject*) { Changed(true); };
    // Turning resets the text here, while fill and shadow changes below keep it.
    FraRahmenFuellung->OnChangeDrehen = [this](TObject*) { Changed(true); };
    FraSchatten->OnChange = [this](TObject*) { Changed(false); };
    // The snap point does not show on the page.
    FraEinrastpunkt->OnChanged = [this](TObject*) { ChangeInput(); };

    // The distance is stored before Changed, so the reset text is laid out with the new value.
    FraLageGroesse->OnAbstandChanged = [this](QWidget*, float Value) {
        if (!FUpdating && OrgFeld())
            OrgFeld()->SetAbstand(Value);
        Changed(true);
    };
    // With a new area the parent font may differ, so the font frame gets the object's current
    // parent font before the change is applied.
    FraLageGroesse->OnBereichChanged = [this](TObject*) {
        if (!FUpdating && OrgFeld())
            FraSchrift->UpdateParentFont(OrgNotizen()->ParentFontInfo());
        Changed(true);
    };
    // The remaining position-page events are wired by the base helper, given FUpdating and the
    // callback that resets the text.
    ConnectLageGroesse(FraLageGroesse, FUpdating, [this] { Changed(true); });
}

void TDlgFeldNotizen::FillFrames()
{
    QScopedValueRollback sperre(FUpdating, true);
    TFeldNotizen* feld = OrgNotizen();
    const bool bereich = feld->Bereich() != nullptr;
    // Visibility is set before the frames load; MapPageIndex reads it.
    SetPageVisible(LageGroesseSeite, bereich);
    FraObjNotiz->SetInfos(feld);
    FraNotizAbstand->SetInfos(feld);
    FraRahmenFuellung->SetFeld(feld);
    FraSchatten->SetInfos(&feld->Schatten());
    FraSchrift->SetInfos(feld->FontInfo(), feld->ParentFontInfo(), feld->UseParentFont(), QString(),
                         QStringLiteral("Objektschrift auswählen:"));
    FraSchriftEffekte->SetInfos(&feld->SchriftInfo());
    // A default-constructed TTextRichtungen is passed as the set of text directions.
    FraTextInfos->SetInfos(feld->TextInfo(), TTextRichtungen());
    if (bereich)
        FraLageGroesse->SetFeld(feld, QString(), false);
    FraEinrastpunkt->SetFeld(feld);
}

int32_t TDlgFeldNotizen::MapPageIndex(int32_t Index) const
{
    if (Index == LageGroesseSeite && !PageControl1->Pages(LageGroesseSeite)->TabVisible())
        return 0;
    return Index;
}

// On the effects page the active inner tab of the effects frame supplies the help context; without
// an active inner tab, or on any other page, the base decides.
int32_t TDlgFeldNotizen::ActivePageHelpContext() const
{
    if (PageControl1->currentWidget() == TSEffekte)
        if (const TMyTabSheet* seite = FraSchriftEffekte->PCSchriftEffekte->ActivePage())
            return WidgetHelpContext(seite);
    return TDlgFeldBasis::ActivePageHelpContext();
}

void TDlgFeldNotizen::BeforeDiscard()
{
    // The inputs' queued leave checks belong to the discarded edit: they
    // run now, so that none of it lands on the restored object.
    for (QObject* kind : findChildren<QObject*>())
        QCoreApplication::sendPostedEvents(kind, QEvent::MetaCall);
}

// The restored object's laid-out text is dropped so it is laid out from the restored values.
void TDlgFeldNotizen::AfterDiscard() { OrgFeld()->ResetTextChars(); }

bool TDlgFeldNotizen::Execute(TFeldNotizen& Feld, TLayoutWindow* Preview, int32_t PageIndex)
{
    return Art().Instance().Run(Feld, Preview, PageIndex, Art().Zustand);
}

const std::vector<TDlgSeite>& TDlgFeldNotizen::PageList() { return Art().Seiten(); }

TDlgFeldNotizen& TDlgFeldNotizen::Instance() { return Art().Instance(); }

void TDlgFeldNotizen::FreeInstance() { Art().Free(); }
