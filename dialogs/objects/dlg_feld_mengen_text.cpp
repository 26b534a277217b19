/*
 * Builds the rich-text object's dialog with five pages and keeps the editor's line width matched
 * to the object's inner width. Every frame event ends in Changed, which FUpdating silences while
 * FillFrames loads the frames, and which refits the editor width before DoChange when asked.
 * Position-page events first write their value into the object and only then call Changed, so the
 * width is taken from the new value. The position page is hidden without an area, and MapPageIndex
 * then sends a request for it to the text page; BeforeDiscard flushes pending work before the base
 * restores the object.
 */
#include "dialogs/objects/dlg_feld_mengen_text.h"

#include "base/environment.h"
#include "controls/my_tab_ctrls.h"
#include "dialogs/editors/text/fra_obj_mengentext.h"
#include "dialogs/objects/fra_einrastpunkt.h"
#include "dialogs/objects/fra_lage_groesse.h"
#include "dialogs/objects/fra_rahmen_fuellung.h"
#include "dialogs/objects/fra_schatten.h"
#include "objects/feld_mengen_text.h"
#include "text/my_rich_edit.h"

#include <QCoreApplication>
#include <QScopedValueRollback>
#include <QTimer>

namespace {

constexpr int32_t MengenTextHelpContext = 259;
// Index of the position page, counted from 0 in the order added below: text, border, shadow,
// position, snap point.
constexpr int32_t LageGroesseSeite = 3;

TDlgFeldArt<TDlgFeldMengenText>& Art()
{
    static TDlgFeldArt<TDlgFeldMengenText> art;
    return art;
}

// The empty reference object: no area, no layer.
std::unique_ptr<TFeldBasis> LeererMengenText()
{
    auto feld = std::make_unique<TFeldMengenText>(nullptr, nullptr, 0, 0);
    feld->SetLayer(nullptr);
    return feld;
}

}  // namespace

TDlgFeldMengenText::TDlgFeldMengenText()
    : TDlgFeldBasis(LeererMengenText(), QStringLiteral("Eigenschaften des Mengentextes:"), MengenTextHelpContext)
{
    FraObjMengentext = new TFraObjMengentext;
    FraRahmenFuellung = new TFraRahmenFuellung;
    FraSchatten = new TFraSchatten;
    FraLageGroesse = new TFraLageGroesse;
    FraEinrastpunkt = new TFraEinrastpunkt;
    // Arguments: title, picture index, help context and the frame placed on the page.
    TSTextInfos = AddPage(QStringLiteral("Text"), 11, MengenTextHelpContext, FraObjMengentext);
    TSRahmenFuellung = AddPage(QStringLiteral("Rahmen + Füllung"), 269, 88, FraRahmenFuellung);
    TSSchatten = AddPage(QStringLiteral("Objektschatten"), 274, 255, FraSchatten);
    TSLageGroesse = AddPage(QStringLiteral("Lage + Größe des Objektes"), 267, 2, FraLageGroesse);
    TSEinrastpunkt = AddPage(QStringLiteral("Einrastpunkt"), 266, 113, FraEinrastpunkt);
    setFixedSize(640, 560);
    FormCreate();
    ConnectFrames();
}

TDlgFeldMengenText::~TDlgFeldMengenText() = default;

void TDlgFeldMengenText::Changed(bool Breite)
{
    // FUpdating is true only while FillFrames runs, so loading values never counts as a change;
    // without an object there is nothing to update.
    if (FUpdating || !OrgFeld())
        return;
    // Callers pass true for border, distance, area and size changes, the events that alter the
    // inner width.
    if (Breite)
        FraObjMengentext->UpdateWidth();
    DoChange(DlgAutoUpdate);
}

void TDlgFeldMengenText::ConnectFrames()
{
    FraObjMengentext->OnTextChanged = [this](TObject*) { Changed(false); };
    FraRahmenFuellung->OnChangeFuellung = [this](TObject*) { Changed(false); };
    // The border line takes its part of the inner width too.
    FraRahmenFuellung->OnChangeRahmen = [this](TObject*) { Changed(true); };
    FraRahmenFuellung->OnChangeDrehen = [this](TObject*) { Changed(false); };
    FraSchatten->OnChange = [this](TObject*) { Changed(false); };
    // The snap point does not show on the page.
    FraEinrastpunkt->OnChanged = [this](TObject*) { ChangeInput(); };

    // The distance is stored before Changed, so UpdateWidth already sees the new value; during
    // loading both steps are skipped.
    FraLageGroesse->OnAbstandChanged = [this](QWidget*, float Value) {
        if (!FUpdating && OrgFeld())
            OrgFeld()->SetAbstand(Value);
        Changed(true);
    };
    FraLageGroesse->OnBereichChanged = [this](TObject*) { Changed(true); };
    // Turning leaves the inner width alone, hence Changed(false).
    FraLageGroesse->OnDrehungChanged = [this](QWidget*, float Value) {
        if (!FUpdating && OrgFeld())
            OrgFeld()->SetFldAngle(Value);
        Changed(false);
    };
    // GetInfos copies the frame's size into the object before the width is refitted.
    FraLageGroesse->OnGroesseChanged = [this](TObject*) {
        if (!FUpdating && OrgFeld())
            FraLageGroesse->GetInfos(*OrgFeld());
        Changed(true);
    };
    FraLageGroesse->OnLageChanged = [this](TObject*) {
        if (!FUpdating && OrgFeld())
            FraLageGroesse->GetLage(*OrgFeld());
        Changed(false);
    };
    FraLageGroesse->OnChangeInput = [this](TObject*) { ChangeInput(); };
}

void TDlgFeldMengenText::FillFrames()
{
    // FUpdating stays true for the whole load and gets its previous value back on every return
    // path.
    QScopedValueRollback sperre(FUpdating, true);
    auto* feld = static_cast<TFeldMengenText*>(OrgFeld());
    const bool bereich = feld->Bereich() != nullptr;
    FraObjMengentext->SetChanging(true);
    FraObjMengentext->SetInfos(*feld);
    FraObjMengentext->SetChanging(false);
    FraRahmenFuellung->SetFeld(feld);
    FraSchatten->SetInfos(&feld->Schatten());
    // Page 3 is visible only with an area; MapPageIndex reads this visibility.
    SetPageVisible(LageGroesseSeite, bereich);
    if (bereich)
        FraLageGroesse->SetFeld(feld, QString(), false);
    FraEinrastpunkt->SetFeld(feld);
}

void TDlgFeldMengenText::BeforeShow()
{
    // A new object is written first: its text takes the keyboard.
    if (OrgFeld()->IstNeu() && PageControl1->currentWidget() == TSTextInfos)
        FraObjMengentext->REText->setFocus();
}

int32_t TDlgFeldMengenText::MapPageIndex(int32_t Index) const
{
    // Example: a request for page 3 while the object has no area opens page 0, the text page;
    // every other index passes through unchanged.
    if (Index == LageGroesseSeite && !PageControl1->Pages(LageGroesseSeite)->TabVisible())
        return 0;
    return Index;
}

void TDlgFeldMengenText::BeforeDiscard()
{
    // The notice of the last keystrokes belongs to the discarded edit;
    // the inputs' queued leave checks run now, before the old values
    // come back.
    FraObjMengentext->Timer1->stop();
    // Delivers each child's queued meta-calls synchronously, one child after another.
    for (QObject* kind : findChildren<QObject*>())
        QCoreApplication::sendPostedEvents(kind, QEvent::MetaCall);
}

bool TDlgFeldMengenText::Execute(TFeldMengenText& Feld, TLayoutWindow* Preview, int32_t PageIndex)
{
    // Runs the shared instance with the shared Zustand; the result is Run's.
    return Art().Instance().Run(Feld, Preview, PageIndex, Art().Zustand);
}

const std::vector<TDlgSeite>& TDlgFeldMengenText::PageList() { return Art().Seiten(); }

TDlgFeldMengenText& TDlgFeldMengenText::Instance() { return Art().Instance(); }

void TDlgFeldMengenText::FreeInstance() { Art().Free(); }
