/*
 * Builds one kept modal dialog for an area's margins, font and background fill, and runs it on
 * demand. The font and fill frames come from two factories. Instance creates the form on first
 * use, and only when both factories are set; replacing either factory frees the form, so the next
 * form gets frames from the new factories. Execute sizes the form for the all-pages option, loads
 * the area into the inputs and frames, and shows the form modally. On Yes it records an undo step
 * and then writes margins, fill and font back. The edited font is a file-level copy that lives
 * only while Execute runs or until FreeInstance.
 */
#include "dialogs/common/dlg_bereich_layout.h"

#include "dialogs/common/range_message.h"

#include "base/basics_forms.h"
#include "controls/app_help.h"
#include "controls/ext_dlg.h"
#include "controls/image_buttons.h"
#include "decoration/fill_info.h"
#include "document/document_state.h"
#include "document/layout_basis.h"
#include "document/undo_redo.h"
#include "text/font_info.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

namespace {

constexpr int ClientWidth = 520;
// The two client heights differ by 23 pixels, the row of the all-pages checkbox.
constexpr int HeightMitAlleSeiten = 477;
constexpr int HeightOhneAlleSeiten = 454;
constexpr int ButtonHeight = 27;
// The help topic of the area dialog.
constexpr int32_t BereichHelpContext = 1082;

// Empty until registered; BereichLayoutAvailable needs both.
TBereichFontFrameFactory FontFrameFactory;
TBereichFillFrameFactory FillFrameFactory;
// The one form reused by every Execute, freed when either factory changes.
std::unique_ptr<TDlgBereichLayout> KeptForm;
// The font the font frame edits; taken by the area on Yes only.
std::unique_ptr<TFontInfo> WorkingFont;

// One labelled input inside the margins group at column X, with its field 50 pixels right of the
// label and limits 0 and 30 passed to SetMillimetreInput; range errors go to the shared Message
// dialog.
TFloatInput* MarginInput(QWidget* Parent, TExtDialog* Message, const QString& Caption, int X)
{
    auto* label = new QLabel(Caption, Parent);
    label->move(X, 28);
    label->adjustSize();
    auto* input = new TFloatInput(Parent);
    input->setGeometry(X + 50, 24, 66, 22);
    SetMillimetreInput(input, 0, 30);
    input->OnRangeError = RangeErrorHandler(Message);
    return input;
}

}  // namespace

// A kept dialog holds frames of the previous factories.
void SetBereichFontFrameFactory(TBereichFontFrameFactory FontFrame)
{
    TDlgBereichLayout::FreeInstance();
    FontFrameFactory = std::move(FontFrame);
}

void SetBereichFillFrameFactory(TBereichFillFrameFactory FillFrame)
{
    TDlgBereichLayout::FreeInstance();
    FillFrameFactory = std::move(FillFrame);
}

// Without both factories, Instance returns null and Execute returns false.
bool BereichLayoutAvailable() { return FontFrameFactory && FillFrameFactory; }

TDlgBereichLayout::TDlgBereichLayout(std::unique_ptr<TBereichFontFrame> FontFrame,
                                     std::unique_ptr<TBereichFillFrame> FillFrame, QWidget* Parent)
    : TForm(Parent), FFraSchrift(std::move(FontFrame)), FFraFuellung(std::move(FillFrame))
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(13);
    setFont(font);
    MsgRangeError = CreateMsgRangeError(this);

    auto* raender = new QGroupBox(QStringLiteral(" Ränder: "), this);
    raender->setGeometry(8, 8, ClientWidth - 16, 58);
    FILinks = MarginInput(raender, MsgRangeError.get(), QStringLiteral("Links:"), 10);
    FIRechts = MarginInput(raender, MsgRangeError.get(), QStringLiteral("Rechts:"), 134);
    FIOben = MarginInput(raender, MsgRangeError.get(), QStringLiteral("Oben:"), 258);
    FIUnten = MarginInput(raender, MsgRangeError.get(), QStringLiteral("Unten:"), 382);

    // The factories make the frames without a parent; here their widgets are placed into the form,
    // the font frame at y 72 and the fill frame at y 268.
    FFraSchrift->Widget()->setParent(this);
    FFraSchrift->Widget()->setGeometry(8, 72, ClientWidth - 16, 190);
    FFraFuellung->Widget()->setParent(this);
    FFraFuellung->Widget()->setGeometry(8, 268, ClientWidth - 16, 140);

    CBAlleSeiten = new QCheckBox(QStringLiteral("Alle Angaben auch auf die anderen Seiten übertragen."), this);
    CBAlleSeiten->setGeometry(8, 414, ClientWidth - 16, 20);

    BtnUebernehmen = new TImgButton(this);
    BtnUebernehmen->SetCaption(QStringLiteral("&Übernehmen"));
    BtnUebernehmen->SetDefault(true);
    BtnUebernehmen->OnClick = [this](TObject*) {
        // Yes is given only when all four margins are in range; otherwise the dialog stays open.
        if (InputsInRange({FILinks, FIRechts, FIOben, FIUnten}))
            SetModalResult(mrYes);
    };
    BtnVerwerfen = new TImgButton(this);
    BtnVerwerfen->SetCaption(QStringLiteral("&Verwerfen"));
    BtnVerwerfen->SetCancel(true);
    BtnVerwerfen->SetModalResult(mrNo);
    BtnHilfe = new TImgButton(this);
    BtnHilfe->SetKind(bkHelp);
    BtnHilfe->SetCaption(QStringLiteral("&Hilfe"));
    BtnHilfe->OnClick = [](TObject*) { HelpContext(BereichHelpContext); };
    for (TFloatInput* input : {FILinks, FIRechts, FIOben, FIUnten})
        input->SetCancelButton(BtnVerwerfen);
}

TDlgBereichLayout::~TDlgBereichLayout() = default;

TDlgBereichLayout* TDlgBereichLayout::Instance()
{
    // The factories get a null parent, and the constructor reparents their widgets.
    if (!KeptForm && BereichLayoutAvailable())
        KeptForm = std::make_unique<TDlgBereichLayout>(FontFrameFactory(nullptr), FillFrameFactory(nullptr));
    return KeptForm.get();
}

void TDlgBereichLayout::FreeInstance()
{
    // The working font is dropped together with the form.
    KeptForm.reset();
    WorkingFont.reset();
}

bool TDlgBereichLayout::Execute(TLayoutBereich& LayoutBereich, const TSetBereichLayout& OnSetBereichLayout,
                                bool ZeigeAlleSeiten, TLayoutBereich* Bereich)
{
    TDlgBereichLayout* form = Instance();
    // Without registered frames, nothing is shown and the area stays unchanged.
    if (!form)
        return false;
    form->CBAlleSeiten->setVisible(ZeigeAlleSeiten);
    // Example: with the checkbox, the unscaled height is 477, so the buttons start at 477 - 27 - 8
    // = 442; they sit at x 212, 312 and 412, each 96 wide.
    const int height = ScaleToDPI(ZeigeAlleSeiten ? HeightMitAlleSeiten : HeightOhneAlleSeiten);
    form->setFixedSize(ScaleToDPI(ClientWidth), height);
    const int buttonTop = height - ButtonHeight - 8;
    form->BtnUebernehmen->setGeometry(ClientWidth - 3 * 100 - 8, buttonTop, 96, ButtonHeight);
    form->BtnVerwerfen->setGeometry(ClientWidth - 2 * 100 - 8, buttonTop, 96, ButtonHeight);
    form->BtnHilfe->setGeometry(ClientWidth - 100 - 8, buttonTop, 96, ButtonHeight);
    form->FBereich = Bereich;
    form->setWindowIcon(LayoutBereich.DlgIcon());
    // A caller callback sets its own captions; otherwise the title names the area and the font
    // frame refers to the sheet's font.
    if (OnSetBereichLayout) {
        OnSetBereichLayout(form, &LayoutBereich);
    } else {
        form->setWindowTitle(QStringLiteral("Eigenschaften: ") + LayoutBereich.Name());
        form->FFraSchrift->SetParentCaptions(QStringLiteral("wie Blatt"), QStringLiteral("Übernehme Blattschrift"));
    }

    // Stored margins are tenths of what the millimetre inputs show: 155 shows as 15.5.
    form->FILinks->SetValue(LayoutBereich.RandLinks() / 10.0);
    form->FIRechts->SetValue(LayoutBereich.RandRechts() / 10.0);
    form->FIOben->SetValue(LayoutBereich.RandOben() / 10.0);
    form->FIUnten->SetValue(LayoutBereich.RandUnten() / 10.0);
    form->FFraFuellung->SetTitle(QStringLiteral(" Hintergrund-Füllung: "));
    form->FFraFuellung->SetFillInfo(LayoutBereich.Fuellung(), true, Bereich);
    WorkingFont = std::make_unique<TFontInfo>(LayoutBereich.DefinedFontInfo());
    // An area outside a page has no parent font; its own stands in.
    const TFontInfo& parentFont = LayoutBereich.Seite() ? LayoutBereich.ParentFontInfo() : LayoutBereich.DefinedFontInfo();
    form->FFraSchrift->SetInfos(*WorkingFont, parentFont, LayoutBereich.UseParentFont(), QString(),
                                QStringLiteral("Bereichsschrift auswählen:"));

    CenterFormOnMainForm(*form);
    const bool yes = form->ShowModal() == mrYes;
    if (yes) {
        // The undo step is recorded before any setter runs, so it holds the area's old values.
        if (UndoRedo)
            UndoRedo->AddUndoRegion(LayoutBereich, true);
        // The conversion back multiplies by ten: 15.5 becomes 155.
        LayoutBereich.SetRandLinks(float(form->FILinks->Value() * 10));
        LayoutBereich.SetRandRechts(float(form->FIRechts->Value() * 10));
        LayoutBereich.SetRandOben(float(form->FIOben->Value() * 10));
        LayoutBereich.SetRandUnten(float(form->FIUnten->Value() * 10));
        form->FFraFuellung->GetFillInfo(LayoutBereich);
        const bool useParentFont = form->FFraSchrift->UseParentFont();
        LayoutBereich.SetFontInfo(*WorkingFont);
        LayoutBereich.SetUseParentFont(useParentFont);
        LayoutGeaendert = true;
    } else {
        // On any result other than Yes, the fill frame's copy is dropped and the area's fill stays
        // as it was.
        form->FFraFuellung->FreeFillInfo();
    }
    // The font copy is released on both paths, so no edited font outlives the call.
    WorkingFont.reset();
    return yes;
}
