/*
 * Runs the property dialog of the form object. The constructor builds nine frames on eight pages,
 * the outline page stacking the form-kind frame above the text frame, and then wires the frame
 * events. Changes to the object go through Changed, which ignores them while FUpdating is set or
 * no object is loaded, can drop the laid-out text with ResetTextChars, and passes DlgAutoUpdate to
 * DoChange; events that only touch an input go to ChangeInput. FillFrames holds FUpdating for its
 * whole run, so loading the frames counts as no change. On a discard, BeforeDiscard flushes the
 * frames' pending work and AfterDiscard resets paths and text layout on the restored object.
 */
#include "dialogs/objects/dlg_feld_form.h"

#include "base/environment.h"
#include "controls/app_help.h"
#include "controls/my_tab_ctrls.h"
#include "controls/prompt_editing.h"
#include "dialogs/editors/text/fra_schrift.h"
#include "dialogs/editors/text/fra_schrift_effekte.h"
#include "dialogs/editors/text/fra_text.h"
#include "dialogs/editors/text/fra_text_infos.h"
#include "dialogs/objects/fra_einrastpunkt.h"
#include "dialogs/objects/fra_lage_groesse.h"
#include "dialogs/objects/fra_obj_form.h"
#include "dialogs/objects/fra_rahmen_fuellung.h"
#include "dialogs/objects/fra_schatten.h"
#include "controls/lum_panel.h"
#include "controls/num_input.h"
#include "objects/feld_form.h"
#include "text/text_info.h"

#include <QCoreApplication>
#include <QScopedValueRollback>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int32_t FormDialogHelpContext = 18;
// Follows the AddPage order in the constructor: outline, text format, effects, font, border and
// fill, and shadow take 0 to 5, so the position page is 6, and reordering the pages means changing
// this value.
constexpr int32_t LageGroesseSeite = 6;
// Circle, curved path and filling the form.
constexpr uint16_t FormRichtungen = 0x20 | 0x40 | 0x80;

const QString TextPrompt = QStringLiteral("Geben Sie hier den Text ein,\nder innerhalb der Form erscheinen soll.");

TDlgFeldArt<TDlgFeldForm>& Art()
{
    static TDlgFeldArt<TDlgFeldForm> art;
    return art;
}

// The empty reference object: no area, no layer.
std::unique_ptr<TFeldBasis> LeereForm()
{
    auto feld = std::make_unique<TFeldForm>(nullptr, nullptr, 0, 0);
    feld->SetLayer(nullptr);
    return feld;
}

// The outline page: the kind's frame above the text.
QWidget* FormSeite(TFraObjForm* FraObjForm, TFraText* FraText)
{
    auto* seite = new QWidget;
    auto* layout = new QVBoxLayout(seite);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The frames are laid out by hand: they keep the size they were built with.
    for (QWidget* frame : {static_cast<QWidget*>(FraObjForm), static_cast<QWidget*>(FraText)}) {
        frame->setMinimumSize(frame->size());
        layout->addWidget(frame);
    }
    // The stretch takes the leftover height, so both frames stay packed at the top of the page.
    layout->addStretch(1);
    return seite;
}

}  // namespace

TDlgFeldForm::TDlgFeldForm()
    : TDlgFeldBasis(LeereForm(), QStringLiteral("Eigenschaften der Form"), FormDialogHelpContext)
{
    FraObjForm = new TFraObjForm;
    FraText = new TFraText;
    FraTextInfos = new TFraTextInfos;
    FraSchriftEffekte = new TFraSchriftEffekte;
    FraSchrift = new TFraSchrift;
    FraRahmenFuellung = new TFraRahmenFuellung;
    FraSchatten = new TFraSchatten;
    FraLageGroesse = new TFraLageGroesse;
    FraEinrastpunkt = new TFraEinrastpunkt;
    // FormSeite puts two frames into one widget, so this page carries both the form kind and the
    // text, while every other page carries one frame.
    TSFormInfos = AddPage(QStringLiteral("Eigenschaften der Form"), 5, 114, FormSeite(FraObjForm, FraText));
    TSTextFormat = AddPage(QStringLiteral("Textformatierung"), 273, 62, FraTextInfos);
    TSEffekte = AddPage(QStringLiteral("Schrifteffekte"), 271, 98, FraSchriftEffekte);
    TSSchrift = AddPage(QStringLiteral("Schrift"), 270, 8, FraSchrift);
    TSRahmenFuellung = AddPage(QStringLiteral("Rahmen + Füllung"), 269, 88, FraRahmenFuellung);
    TSSchatten = AddPage(QStringLiteral("Formschatten"), 274, 255, FraSchatten);
    TSLageGroesse = AddPage(QStringLiteral("Lage + Größe der Form"), 267, 2, FraLageGroesse);
    TSEinrastpunkt = AddPage(QStringLiteral("Einrastpunkt"), 266, 113, FraEinrastpunkt);
    setFixedSize(620, 560);
    FormCreate();
    ConnectFrames();
    ConnectTextFrames();
}

TDlgFeldForm::~TDlgFeldForm() = default;

TFeldForm* TDlgFeldForm::OrgForm() const { return static_cast<TFeldForm*>(OrgFeld()); }

void TDlgFeldForm::Changed(bool Relayout)
{
    // Guard shared by every handler routed here: any event a frame raises while FillFrames loads
    // it, or before an object is loaded, ends here with nothing done.
    if (FUpdating || !OrgFeld())
        return;
    // Relayout is asked for on border, fill, font, effect, spacing, area and size changes; it
    // drops the laid-out characters so the text is laid out again.
    if (Relayout)
        OrgFeld()->ResetTextChars();
    DoChange(DlgAutoUpdate);
}

void TDlgFeldForm::ConnectFrames()
{
    FraObjForm->OnFormChanged = [this](TObject*) { Changed(false); };
    FraObjForm->OnHelpContext = [this](TObject*, int32_t Context) {
        SetWidgetHelpContext(TSFormInfos, Context);
        SetWidgetHelpContext(this, Context);
    };
    // Fill and border changes lay the text out again, rotation and shadow changes do not.
    FraRahmenFuellung->OnChangeFuellung = [this](TObject*) { Changed(true); };
    FraRahmenFuellung->OnChangeRahmen = [this](TObject*) { Changed(true); };
    FraRahmenFuellung->OnChangeDrehen = [this](TObject*) { Changed(false); };
    // The snap point does not show on the page.
    FraEinrastpunkt->OnChanged = [this](TObject*) { ChangeInput(); };
    FraSchatten->OnChange = [this](TObject*) { Changed(false); };

    FraLageGroesse->OnAbstandChanged = [this](QWidget*, float Value) {
        // The position handlers write their value into the object themselves, but only outside
        // FillFrames; Changed is still called every time because it applies the same guard.
        if (!FUpdating && OrgFeld())
            OrgFeld()->SetAbstand(Value);
        Changed(true);
    };
    FraLageGroesse->OnBereichChanged = [this](TObject*) {
        // Another area can give the object another ParentFontInfo; the font frame is handed it so
        // its parent-font choice matches the new area.
        if (!FUpdating && OrgFeld())
            FraSchrift->UpdateParentFont(OrgForm()->ParentFontInfo());
        Changed(true);
    };
    FraLageGroesse->OnDrehungChanged = [this](QWidget*, float Value) {
        if (!FUpdating && OrgFeld())
            OrgFeld()->SetFldAngle(Value);
        Changed(true);
    };
    FraLageGroesse->OnGroesseChanged = [this](TObject*) {
        if (!FUpdating && OrgFeld()) {
            // With equal sides the height input is off and follows the
            // width; its old value would otherwise set both sides back.
            if (OrgFeld()->Gleichseitig() && !FraLageGroesse->PnHoehe->Enabled())
                FraLageGroesse->FIHeight->SetValue(FraLageGroesse->FIWidth->Value());
            FraLageGroesse->GetInfos(*OrgFeld());
        }
        Changed(true);
    };
    FraLageGroesse->OnLageChanged = [this](TObject*) {
        if (!FUpdating && OrgFeld())
            FraLageGroesse->GetLage(*OrgFeld());
        // A pure move keeps the text layout, so Changed runs without relayout.
        Changed(false);
    };
    FraLageGroesse->OnChangeInput = [this](TObject*) { ChangeInput(); };
}

void TDlgFeldForm::ConnectTextFrames()
{
    FraText->OnChange = [this](TObject*) { Changed(false); };
    FraSchrift->OnChange = [this](TObject*) {
        // The frame's choice between its own font and the parent font is copied into the object
        // before the relayout.
        if (!FUpdating && OrgFeld())
            OrgForm()->SetUseParentFont(FraSchrift->UseParentFont());
        Changed(true);
    };
    FraSchrift->OnChangeInput = [this](TObject*) { ChangeInput(); };
    FraSchriftEffekte->OnChange = [this](TObject*) { Changed(true); };
    FraSchriftEffekte->OnChangeInput = [this](TObject*) { ChangeInput(); };
    FraSchriftEffekte->OnGetCharCount = [this](QWidget*) {
        return OrgFeld() ? CountTextChars(OrgForm()->Text()) : 4;
    };
    FraTextInfos->OnChange = [this](TObject*) {
        if (!FUpdating && OrgFeld()) {
            // The memo is given the object's current horizontal alignment, so it shows the text
            // aligned as the object now has it.
            OrgFeld()->ResetTextChars();
            FraText->MmText->SetAlignment(OrgForm()->TextInfo().AktHorzAlignment());
        }
        Changed(false);
    };
    FraTextInfos->OnChangeInput = [this](TObject*) { ChangeInput(); };
    FraTextInfos->OnGetDisabledText = [this](TObject*, QWidget*, QString& Text) {
        // Only the diagonal-stripe form gives a reason for a disabled option; for any other form
        // Text is left as it was.
        if (OrgFeld() && OrgForm()->FormTyp() == ftDiagStreifen)
            Text = QStringLiteral("Option ist bei der Form\r\"Diagonaler Streifen\" nicht verfügbar!");
    };
}

void TDlgFeldForm::FillFrames()
{
    // FUpdating stays true until the function returns and then gets its previous value back, so no
    // frame event raised while loading reaches Changed or the position handlers.
    QScopedValueRollback sperre(FUpdating, true);
    TFeldForm* feld = OrgForm();
    const bool bereich = feld->Bereich() != nullptr;
    // The position page goes first: the outline page then sets its height.
    if (bereich)
        FraLageGroesse->SetFeld(feld, QString(), false);
    // Hidden for an object without an area; MapPageIndex then turns a request for this page into
    // the first page.
    SetPageVisible(LageGroesseSeite, bereich);
    // Without an area the outline frame gets no position frame, because that page is hidden and
    // was not loaded.
    FraObjForm->SetInfos(feld, FraTextInfos, bereich ? FraLageGroesse : nullptr);
    FraText->SetInfos(*feld, FraSchrift, FraTextInfos, TextPrompt);
    FraRahmenFuellung->SetFeld(feld);
    FraSchatten->SetInfos(&feld->Schatten());
    FraSchrift->SetInfos(feld->DefinedFontInfo(), feld->ParentFontInfo(), feld->UseParentFont(), feld->Text(),
                         QStringLiteral("Feldschrift auswählen:"));
    FraSchriftEffekte->SetInfos(&feld->SchriftInfo());
    // Only the directions in FormRichtungen are offered by the text-format frame.
    FraTextInfos->SetInfos(feld->TextInfo(), TTextRichtungen::FromBits(FormRichtungen));
    FraTextInfos->TextChanged(feld->Text());
    if (bereich)
        FraLageGroesse->Update();
    FraEinrastpunkt->SetFeld(feld);
}

int32_t TDlgFeldForm::MapPageIndex(int32_t Index) const
{
    // Example: PageIndex 6 for an object without an area gives 0, the outline page; every other
    // index is passed on unchanged.
    if (Index == LageGroesseSeite && !PageControl1->Pages(LageGroesseSeite)->TabVisible())
        return 0;
    return Index;
}

int32_t TDlgFeldForm::ActivePageHelpContext() const
{
    // On the effects page the help follows the inner tab shown in the font-effects frame; with no
    // active inner page, or on any other page, the base rule applies.
    if (PageControl1->currentWidget() == TSEffekte)
        if (const TMyTabSheet* seite = FraSchriftEffekte->PCSchriftEffekte->ActivePage())
            return WidgetHelpContext(seite);
    return TDlgFeldBasis::ActivePageHelpContext();
}

void TDlgFeldForm::BeforeDiscard()
{
    // What the frames still have pending belongs to the discarded edit:
    // the text notice is dropped, the inputs' queued leave checks run now,
    // so that none of it lands on the restored object.
    FraText->Timer1->stop();
    // QEvent::MetaCall covers queued slot and invokeMethod calls; the dialog itself and then each
    // descendant found by findChildren, which searches recursively, are flushed in turn.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    for (QObject* kind : findChildren<QObject*>())
        QCoreApplication::sendPostedEvents(kind, QEvent::MetaCall);
}

void TDlgFeldForm::AfterDiscard()
{
    // Paths and laid-out characters were built from the edited values and are reset once the old
    // values are back.
    OrgFeld()->ResetPaths();
    OrgFeld()->ResetTextChars();
}

bool TDlgFeldForm::Execute(TFeldForm& FeldForm, TLayoutWindow* Preview, int32_t PageIndex)
{
    // Every call reuses the one instance kept by Art() and hands it the kind's shared Zustand.
    return Art().Instance().Run(FeldForm, Preview, PageIndex, Art().Zustand);
}

const std::vector<TDlgSeite>& TDlgFeldForm::PageList() { return Art().Seiten(); }

TDlgFeldForm& TDlgFeldForm::Instance() { return Art().Instance(); }

void TDlgFeldForm::FreeInstance() { Art().Free(); }
