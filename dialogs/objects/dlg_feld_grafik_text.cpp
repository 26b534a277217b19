/*
 * Runs the property dialog of the graphic-text object. The constructor builds seven frames, one
 * per page, and ConnectFrames routes their events. Changes to the object go through Changed, which
 * does nothing while FUpdating is set or no object is loaded, resets the laid-out characters when
 * asked and passes DlgAutoUpdate to DoChange; events that only touch an input go to ChangeInput.
 * FillFrames holds FUpdating for its run and hides the position page for an object without an
 * area, which MapPageIndex then turns into the first page. BeforeDiscard and AfterDiscard bracket
 * a discard: pending work is flushed first, and the text layout is reset afterwards.
 */
#include "dialogs/objects/dlg_feld_grafik_text.h"

#include "base/environment.h"
#include "controls/my_tab_ctrls.h"
#include "controls/prompt_editing.h"
#include "dialogs/editors/text/fra_obj_grafik_text.h"
#include "dialogs/editors/text/fra_schrift_effekte.h"
#include "dialogs/editors/text/fra_tanzende_zeichen.h"
#include "dialogs/objects/fra_einrastpunkt.h"
#include "dialogs/objects/fra_lage_groesse.h"
#include "dialogs/objects/fra_rahmen_fuellung.h"
#include "dialogs/objects/fra_schatten.h"
#include "objects/feld_grafik_text.h"

#include <QCoreApplication>
#include <QScopedValueRollback>
#include <QTimer>

namespace {

constexpr int32_t GrafikTextHelpContext = 88;
// Follows the AddPage order: graphic text, formatting, dancing characters, border and fill, and
// shadow take 0 to 4, so the position page is 5.
constexpr int32_t LageGroesseSeite = 5;

TDlgFeldArt<TDlgFeldGrafikText>& Art()
{
    static TDlgFeldArt<TDlgFeldGrafikText> art;
    return art;
}

// The empty reference object: no area, no layer.
std::unique_ptr<TFeldBasis> LeererGrafikText()
{
    auto feld = std::make_unique<TFeldGrafikText>(nullptr, nullptr, 0, 0);
    feld->SetLayer(nullptr);
    return feld;
}

}  // namespace

TDlgFeldGrafikText::TDlgFeldGrafikText()
    : TDlgFeldBasis(LeererGrafikText(), QStringLiteral("Eigenschaften des Grafiktextes:"), GrafikTextHelpContext)
{
    FraObjGrafikText = new TFraObjGrafikText;
    FraTextFormatierung = new TFraTextFormatierung;
    FraTanzendeZeichen = new TFraTanzendeZeichen;
    FraRahmenFuellung = new TFraRahmenFuellung;
    FraSchatten = new TFraSchatten;
    FraLageGroesse = new TFraLageGroesse;
    FraEinrastpunkt = new TFraEinrastpunkt;
    TSGrafikText = AddPage(QStringLiteral("Eigenschaften des Grafiktextes"), 7, 41, FraObjGrafikText);
    TSTextFormat = AddPage(QStringLiteral("Textformatierung"), 273, 62, FraTextFormatierung);
    TSTanzende = AddPage(QStringLiteral("Tanzende Zeichen"), 272, 49, FraTanzendeZeichen);
    TSRahmenFuellung = AddPage(QStringLiteral("Rahmen + Füllung"), 269, 88, FraRahmenFuellung);
    TSSchatten = AddPage(QStringLiteral("Objektschatten"), 274, 255, FraSchatten);
    TSLageGroesse = AddPage(QStringLiteral("Lage + Größe des Objektes"), 267, 2, FraLageGroesse);
    TSEinrastpunkt = AddPage(QStringLiteral("Einrastpunkt"), 266, 113, FraEinrastpunkt);
    setFixedSize(640, 560);
    FormCreate();
    ConnectFrames();
}

TDlgFeldGrafikText::~TDlgFeldGrafikText() = default;

TFeldGrafikText* TDlgFeldGrafikText::OrgGrafikText() const { return static_cast<TFeldGrafikText*>(OrgFeld()); }

void TDlgFeldGrafikText::Changed(bool Reset)
{
    if (FUpdating || !OrgFeld())
        return;
    if (Reset)
        OrgFeld()->ResetTextChars();
    DoChange(DlgAutoUpdate);
}

void TDlgFeldGrafikText::ConnectFrames()
{
    FraObjGrafikText->OnGrafikTextChanged = [this](TObject*) { Changed(false); };
    FraObjGrafikText->OnInputChanged = [this](TObject*) { ChangeInput(); };
    // Format changes reset the laid-out characters, unlike text, dancing-character, fill, rotation
    // and shadow changes.
    FraTextFormatierung->OnChangeFormat = [this](TObject*) { Changed(true); };
    FraTextFormatierung->OnChangeInput = [this](TObject*) { ChangeInput(); };
    // The memo shows the text aligned as on the page: by the horizontal
    // alignment the object lays its characters out with (the justification
    // that AktHorzAlignment prefers is not set by this page).
    FraTextFormatierung->OnTextAusrChanged = [this](TObject*) { FraObjGrafikText->TextAusrChanged(); };
    FraTanzendeZeichen->OnChangeZeichen = [this](TObject*) { Changed(false); };
    FraTanzendeZeichen->OnChangeInput = [this](TObject*) { ChangeInput(); };
    // The characters given values: those above the blank in the trimmed
    // text, at least 4.
    FraTanzendeZeichen->OnGetCharCount = [this](QWidget*) {
        // Reads the memo rather than the object, so the count follows the text as it stands in the
        // memo, trimmed at both ends.
        return CountTextChars(FraObjGrafikText->MmText->toPlainText().trimmed());
    };
    FraRahmenFuellung->OnChangeFuellung = [this](TObject*) { Changed(false); };
    FraRahmenFuellung->OnChangeDrehen = [this](TObject*) { Changed(false); };
    // The border width changes the text area.
    FraRahmenFuellung->OnChangeRahmen = [this](TObject*) { Changed(true); };
    FraSchatten->OnChange = [this](TObject*) { Changed(false); };
    // The snap point does not show on the page.
    FraEinrastpunkt->OnChanged = [this](TObject*) { ChangeInput(); };

    FraLageGroesse->OnAbstandChanged = [this](QWidget*, float Value) {
        // As in the form dialog, the spacing is written to the object only outside FillFrames, and
        // the text is laid out again afterwards.
        if (!FUpdating && OrgFeld())
            OrgFeld()->SetAbstand(Value);
        Changed(true);
    };
    FraLageGroesse->OnBereichChanged = [this](TObject*) { Changed(false); };
    // The other position handlers are connected by ConnectLageGroesse, which is given FUpdating
    // and a callback that reports a change without relayout.
    ConnectLageGroesse(FraLageGroesse, FUpdating, [this] { Changed(false); });
}

void TDlgFeldGrafikText::FillFrames()
{
    // Held for the whole function; the previous value comes back on return, so frame events raised
    // while loading are not changes.
    QScopedValueRollback sperre(FUpdating, true);
    TFeldGrafikText* feld = OrgGrafikText();
    const bool bereich = feld->Bereich() != nullptr;
    FraObjGrafikText->SetInfos(*feld, FraTextFormatierung);
    FraTextFormatierung->SetInfos(feld->TextInfo());
    FraTanzendeZeichen->SetInfos(feld);
    FraRahmenFuellung->SetFeld(feld);
    FraSchatten->SetInfos(&feld->Schatten());
    // Without an area the position frame is not loaded at all, and its page is hidden so it does
    // not show.
    SetPageVisible(LageGroesseSeite, bereich);
    if (bereich)
        FraLageGroesse->SetFeld(feld, QString(), false);
    FraEinrastpunkt->SetFeld(feld);
}

int32_t TDlgFeldGrafikText::MapPageIndex(int32_t Index) const
{
    // Example: index 5 for an object without an area gives 0; every other index is passed on
    // unchanged.
    if (Index == LageGroesseSeite && !PageControl1->Pages(LageGroesseSeite)->TabVisible())
        return 0;
    return Index;
}

void TDlgFeldGrafikText::BeforeDiscard()
{
    // The notice of the last keystrokes belongs to the discarded edit;
    // the inputs' queued leave checks run now, before the old values
    // come back.
    FraObjGrafikText->Timer1->stop();
    // findChildren searches recursively, so the inputs inside every frame are reached.
    for (QObject* kind : findChildren<QObject*>())
        QCoreApplication::sendPostedEvents(kind, QEvent::MetaCall);
}

// Characters laid out from the discarded values are dropped once the old values are back.
void TDlgFeldGrafikText::AfterDiscard() { OrgFeld()->ResetTextChars(); }

bool TDlgFeldGrafikText::Execute(TFeldGrafikText& Feld, TLayoutWindow* Preview, int32_t PageIndex)
{
    // Every call reuses the one instance kept by Art() and hands it the kind's shared Zustand.
    return Art().Instance().Run(Feld, Preview, PageIndex, Art().Zustand);
}

const std::vector<TDlgSeite>& TDlgFeldGrafikText::PageList() { return Art().Seiten(); }

TDlgFeldGrafikText& TDlgFeldGrafikText::Instance() { return Art().Instance(); }

void TDlgFeldGrafikText::FreeInstance() { Art().Free(); }
