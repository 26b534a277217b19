/*
 * Builds and runs the text object's property dialog as one shared instance. The constructor
 * creates eight frames, puts each on its own page and then wires their change events. FillFrames
 * loads every frame from the edited object while FUpdating is set, so the handlers that write back
 * to the object or call Changed do nothing during loading. Changed drops the laid-out characters
 * when a change can alter the layout, then passes the change on through DoChange. Execute wraps
 * Run so the page (TAktSeite) shown before the dialog opened is shown again afterwards.
 * PageChanged fits the dialog's height to each page.
 */
#include "dialogs/calendar/dlg_feld_text.h"

#include "base/basics_forms.h"
#include "base/environment.h"
#include "calendar/kal_text.h"
#include "controls/app_help.h"
#include "controls/my_tab_ctrls.h"
#include "controls/prompt_editing.h"
#include "dialogs/editors/editor_hooks.h"
#include "dialogs/editors/text/fra_obj_text.h"
#include "dialogs/editors/text/fra_schrift.h"
#include "dialogs/editors/text/fra_schrift_effekte.h"
#include "dialogs/editors/text/fra_text_infos.h"
#include "dialogs/objects/fra_einrastpunkt.h"
#include "dialogs/objects/fra_lage_groesse.h"
#include "dialogs/objects/fra_rahmen_fuellung.h"
#include "dialogs/objects/fra_schatten.h"
#include "document/layout_window.h"
#include "document/preview.h"
#include "text/text_info.h"

#include <QLayout>
#include <QScopedValueRollback>

#include <algorithm>

namespace {

// Unscaled minimum heights for the content page, the effects page and all other pages; PageChanged
// scales them with ScaleToDPI. MindestZeichen is the lowest value CharCount returns.
constexpr int32_t TextHelpContext = 179;
constexpr int32_t InfosHoehe = 396;
constexpr int32_t EffekteHoehe = 384;
constexpr int32_t SeitenHoehe = 344;
constexpr int32_t MindestZeichen = 4;

// The kind's shared state: the single dialog instance, its page list and the Zustand handed to
// Run. It is built on first use as a function-local static.
TDlgFeldArt<TDlgFeldText>& Art()
{
    static TDlgFeldArt<TDlgFeldText> art;
    return art;
}

// The empty reference object: no area, no page view, no layer.
std::unique_ptr<TFeldBasis> LeererText()
{
    auto feld = std::make_unique<TFeldText>(nullptr, nullptr, 0, 0);
    feld->SetLayer(nullptr);
    return feld;
}

}  // namespace

TDlgFeldText::TDlgFeldText()
    : TDlgFeldBasis(LeererText(), QStringLiteral("Eigenschaften des Textes"), TextHelpContext)
{
    // The page kept as TSTextInfos holds FraObjText, and TSText holds FraTextInfos. Each AddPage
    // call gets a caption, a number, a help context and one frame. ConnectFrames runs last, once
    // every frame and page exists.
    FraObjText = new TFraObjText;
    FraTextInfos = new TFraTextInfos;
    FraSchriftEffekte = new TFraSchriftEffekte;
    FraSchrift = new TFraSchrift;
    FraRahmenFuellung = new TFraRahmenFuellung;
    FraSchatten = new TFraSchatten;
    FraLageGroesse = new TFraLageGroesse;
    FraEinrastpunkt = new TFraEinrastpunkt;
    TSTextInfos = AddPage(QStringLiteral("Angezeigte Informationen"), 20, TextHelpContext, FraObjText);
    TSText = AddPage(QStringLiteral("Textformatierung"), 273, 62, FraTextInfos);
    TSEffekte = AddPage(QStringLiteral("Schrifteffekte"), 271, 0, FraSchriftEffekte);
    TSSchrift = AddPage(QStringLiteral("Schrift"), 270, 8, FraSchrift);
    TSRahmenFuellung = AddPage(QStringLiteral("Rahmen + Füllung"), 269, 88, FraRahmenFuellung);
    TSSchatten = AddPage(QStringLiteral("Objektschatten"), 274, 255, FraSchatten);
    TSLageGroesse = AddPage(QStringLiteral("Lage + Größe des Objektes"), 267, 2, FraLageGroesse);
    TSEinrastpunkt = AddPage(QStringLiteral("Einrastpunkt"), 266, 0, FraEinrastpunkt);
    setFixedWidth(ScaleToDPI(660));
    FormCreate();
    ConnectFrames();
}

TDlgFeldText::~TDlgFeldText() = default;

TFeldText* TDlgFeldText::OrgText() const { return static_cast<TFeldText*>(OrgFeld()); }

// Counts only code units above 32, so spaces, line breaks and control characters are left out. "a
// b\n" counts 2 and is raised to 4; ten visible characters give 10.
int32_t TDlgFeldText::CharCount() const
{
    const QString text = FraObjText->MmFixText->toPlainText();
    const auto zeichen = std::count_if(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() > 32; });
    return std::max<int32_t>(int32_t(zeichen), MindestZeichen);
}

void TDlgFeldText::Changed(bool NeuesLayout)
{
    // Nothing happens while the frames are loading (FUpdating) or when no object is bound.
    if (FUpdating || !OrgFeld())
        return;
    if (NeuesLayout)
        OrgFeld()->ResetTextChars();
    DoChange(DlgAutoUpdate);
}

void TDlgFeldText::ConnectFrames()
{
    // Text, font, effects, text infos, frame and rotation pass true and drop the laid-out text.
    // Fill and shadow pass false and keep it.
    FraObjText->OnTextChanged = [this](TObject*) { Changed(true); };
    FraSchrift->OnChange = [this](TObject*) {
        // The font choice is written to the object before Changed runs. The FUpdating guard keeps
        // loading from writing it.
        if (!FUpdating && OrgFeld())
            OrgText()->SetUseParentFont(FraSchrift->UseParentFont());
        Changed(true);
    };
    FraSchriftEffekte->OnChange = [this](TObject*) { Changed(true); };
    FraSchriftEffekte->OnGetCharCount = [this](QWidget*) { return CharCount(); };
    FraTextInfos->OnChange = [this](TObject*) {
        if (!FUpdating && OrgFeld())
            FraObjText->AusrichtungLaden();
        Changed(true);
    };
    FraRahmenFuellung->OnChangeFuellung = [this](TObject*) { Changed(false); };
    FraRahmenFuellung->OnChangeRahmen = [this](TObject*) { Changed(true); };
    FraRahmenFuellung->OnChangeDrehen = [this](TObject*) { Changed(true); };
    FraSchatten->OnChange = [this](TObject*) { Changed(false); };
    // The snap point does not show on the page.
    FraEinrastpunkt->OnChanged = [this](TObject*) { ChangeInput(); };
    // These events only mark input through ChangeInput; they never call Changed.
    for (TNotifyEvent* eingabe : {&FraSchrift->OnChangeInput, &FraSchriftEffekte->OnChangeInput,
                                  &FraTextInfos->OnChangeInput, &FraLageGroesse->OnChangeInput})
        *eingabe = [this](TObject*) { ChangeInput(); };
    ConnectLageGroesse();
}

void TDlgFeldText::ConnectLageGroesse()
{
    // Spacing and rotation are written to the object directly. Size and position are copied from
    // the frame into the object (GetInfos, GetLage). An area change refreshes the parent font
    // offered on the font page. Of these, only spacing, rotation and size drop the layout.
    FraLageGroesse->OnAbstandChanged = [this](QWidget*, float Value) {
        if (!FUpdating && OrgFeld())
            OrgFeld()->SetAbstand(Value);
        Changed(true);
    };
    FraLageGroesse->OnBereichChanged = [this](TObject*) {
        if (!FUpdating && OrgFeld())
            FraSchrift->UpdateParentFont(OrgText()->ParentFontInfo());
        Changed(false);
    };
    FraLageGroesse->OnDrehungChanged = [this](QWidget*, float Value) {
        if (!FUpdating && OrgFeld())
            OrgFeld()->SetFldAngle(Value);
        Changed(true);
    };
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
}

void TDlgFeldText::FillFrames()
{
    // QScopedValueRollback gives FUpdating back its previous value when FillFrames returns, even
    // if a SetInfos call throws.
    QScopedValueRollback sperre(FUpdating, true);
    TFeldText* feld = OrgText();
    // The content frame gets the font and text-info frames, plus the preview's inner preview when
    // a layout window was given; otherwise it gets null.
    FraObjText->SetInfos(*feld, FraSchrift, FraTextInfos, Preview() ? Preview()->Preview() : nullptr);
    FraRahmenFuellung->SetFeld(feld);
    FraSchatten->SetInfos(&feld->Schatten());
    FraSchrift->SetInfos(feld->DefinedFontInfo(), feld->ParentFontInfo(), feld->UseParentFont(), QString(),
                         QStringLiteral("Objektschrift auswählen:"));
    FraSchriftEffekte->SetInfos(&feld->SchriftInfo());
    FraTextInfos->SetInfos(feld->TextInfo(), TTextRichtungen{trKreisfoermig, trGeschwungen});
    FraLageGroesse->SetFeld(feld, QString(), false);
    FraEinrastpunkt->SetFeld(feld);
}

void TDlgFeldText::BeforeShow()
{
    // A new text is written first.
    if (OrgFeld()->IstNeu() && PageControl1->currentWidget() == TSTextInfos)
        FraObjText->MmFixText->setFocus();
}

// After a discard, no text laid out during editing stays on the object.
void TDlgFeldText::AfterDiscard() { OrgFeld()->ResetTextChars(); }

int32_t TDlgFeldText::ActivePageHelpContext() const
{
    if (PageControl1->currentWidget() == TSTextInfos)
        return WidgetHelpContext(FraObjText);
    return TDlgFeldBasis::ActivePageHelpContext();
}

void TDlgFeldText::PageChanged()
{
    QWidget* seite = PageControl1->currentWidget();
    // The base height is 396 for the content page, 384 for effects and 344 for every other page.
    // It is scaled, then raised to what the page actually needs.
    const int32_t hoehe = seite == TSTextInfos ? InfosHoehe : seite == TSEffekte ? EffekteHoehe : SeitenHoehe;
    // A frame placed by coordinates keeps the height it needs below a tab
    // row of whatever height the style draws.
    const QMargins rand = layout()->contentsMargins();
    // The tab row's height is the difference between the size hint of the page control and that of
    // the page's parent stack. For example, 420 − 390 gives 30. With margins 9 + 9 and a page hint
    // of 300, noetig is 348, which beats 344 at 100% scaling.
    const int reiter = PageControl1->minimumSizeHint().height() - seite->parentWidget()->minimumSizeHint().height();
    const int noetig = rand.top() + reiter + seite->minimumSizeHint().height() + rand.bottom();
    setFixedHeight(std::max(ScaleToDPI(hoehe), noetig));
}

bool TDlgFeldText::Execute(TFeldText& Feld, TLayoutWindow* Preview, int32_t PageIndex)
{
    TDlgFeldText& dialog = Art().Instance();
    // The current page is captured before Run and shown again whatever Run returns.
    const TAktSeite seite = TAktSeite::Jetzt();
    const bool angenommen = dialog.Run(Feld, Preview, PageIndex, Art().Zustand);
    seite.Zeigen();
    return angenommen;
}

const std::vector<TDlgSeite>& TDlgFeldText::PageList() { return Art().Seiten(); }

TDlgFeldText& TDlgFeldText::Instance() { return Art().Instance(); }

void TDlgFeldText::FreeInstance() { Art().Free(); }
