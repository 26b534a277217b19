/*
 * Edits, directly on a TFeldText, the text and formatting that the object shows for one month.
 * Every change is redrawn at once through Refresh. Execute copies the whole object into FOldFeld
 * before loading and copies that snapshot back when the run is not accepted. Each formatting page
 * either follows the object (the mtUseParent flags) or uses the month's own stored infos. Typed
 * text is written to mtText immediately, but its redraw waits for a single-shot timer that each
 * keystroke restarts. While Load fills the controls, FUpdating keeps the change handlers from
 * writing back or redrawing.
 */
#include "dialogs/editors/text/dlg_monats_text.h"

#include "base/basics_forms.h"
#include "calendar/kal_text.h"
#include "calendar_data/datum_texte.h"
#include "controls/app_help.h"
#include "controls/form_builders.h"
#include "controls/image_buttons.h"
#include "controls/my_button_controls.h"
#include "controls/prompt_editing.h"
#include "dialogs/editors/text/dlg_schriften.h"
#include "dialogs/editors/text/dlg_sonderzeichen.h"
#include "dialogs/editors/text/fra_schrift.h"
#include "dialogs/editors/text/fra_schrift_effekte.h"
#include "dialogs/editors/text/fra_text_infos.h"
#include "dialogs/editors/text/text_memo.h"
#include "text/font_info.h"
#include "text/text_info.h"

#include <QScopedValueRollback>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

#include <array>

namespace {

constexpr int HelpDialog = 141;
// Indexed by the current tab. There is one entry per tab, in tab order, and the last tab shares
// the dialog's own context.
constexpr std::array<int, 4> HelpTabs = {141, 62, 98, HelpDialog};
// The delay is in milliseconds and runs from the last keystroke before the object is redrawn.
constexpr int NoticeDelay = 500;
const QString SchriftTitel = QStringLiteral("Spezielle Schrift für den Monat auswählen:");

// The tab last shown, kept for the run.
int AktiverTab = 0;

// A function-local static holds the single dialog, which Instance creates lazily and FreeInstance
// destroys.
std::unique_ptr<TDlgMonatsText>& DlgMonatsText()
{
    static std::unique_ptr<TDlgMonatsText> dialog;
    return dialog;
}

// A page with the choice between the object's settings and the page's own.
QWidget* AddWahlSeite(QTabWidget* Tabs, const QString& Caption, TMyRadioButton*& Parent, TMyRadioButton*& Defined)
{
    // The two radios sit at the top of the page; callers place their frame at y 34 below them.
    auto* seite = new QWidget(Tabs);
    Tabs->addTab(seite, Caption);
    Parent = AddRadio(seite, QStringLiteral("wie Textfeld"), QRect(10, 8, 160, 20));
    Defined = AddRadio(seite, QStringLiteral("wie angegeben:"), QRect(180, 8, 160, 20));
    return seite;
}

}  // namespace

TDlgMonatsText::TDlgMonatsText(QWidget* Parent) : TForm(Parent)
{
    setWindowTitle(QStringLiteral("Informationen zum Monatstext"));
    setFixedSize(ScaleToDPI(540), ScaleToDPI(520));
    SetWidgetHelpContext(this, HelpDialog);
    // A detached object used only to store the snapshot. It is made once and overwritten by
    // CopyValues on every Execute.
    FOldFeld = std::make_unique<TFeldText>(nullptr, nullptr, 0.0f, 0.0f);

    PCMonatsText = new QTabWidget(this);
    PCMonatsText->setGeometry(8, 8, 524, 460);

    auto* text = new QWidget(PCMonatsText);
    PCMonatsText->addTab(text, QStringLiteral("Textinhalt"));
    BtnFSSchrift = AddPictureButton(text, bkFont, QStringLiteral("Andere Schrift"), QRect(10, 8, 26, 26));
    BtnFSSchrift->OnClick = [this](TObject*) { BtnFSSchriftClick(); };
    BtnFSNormal = AddStyleButton(text, QStringLiteral("N"), QStringLiteral("Normal"), 42, 8);
    BtnFSNormal->OnClick = [this](TObject*) { BtnFSNormalClick(); };
    AddStyleToggles(text, 8, {&BtnFSFett, &BtnFSKursiv, &BtnFSUnterstrichen, &BtnFSDurchgestrichen},
                    [this](TImgSpeedBtn* Button, int) { StyleClick(Button); });
    BtnFSSonderzeichen =
        AddStyleButton(text, QStringLiteral("Ω"), QStringLiteral("Sonderzeichen auswählen ..."), 190, 8);
    BtnFSSonderzeichen->OnClick = [this](TObject*) { SonderzeichenClick(false); };
    BtnFSSymbole = AddStyleButton(text, QStringLiteral("♣"), QStringLiteral("Symbol auswählen ..."), 218, 8);
    BtnFSSymbole->OnClick = [this](TObject*) { SonderzeichenClick(true); };
    BtnFSBereichSchrift = AddPictureButton(text, bkUndo, QStringLiteral("Auf Bereichsschrift zurücksetzten"),
                                           QRect(480, 8, 26, 26));
    BtnFSBereichSchrift->OnClick = [this](TObject*) { BtnFSBereichSchriftClick(); };
    MmFixText = new TPromptMemo(text);
    MmFixText->setGeometry(10, 40, 496, 380);
    MmFixText->SetPrompt(QStringLiteral("Geben Sie hier den festen Text für den betreffenden Monat ein."));
    MmFixText->SetScrollBars(ssBoth);
    MmFixText->setFont(QFont(QStringLiteral("Arial")));
    MmFixText->OnChange = [this](TObject*) {
        // Load sets FUpdating, so filling the memo does not write back. FMonatsText is null
        // between runs.
        if (FUpdating || !FMonatsText)
            return;
        // Stopping and restarting postpones the redraw. With keys typed 200 ms apart, the redraw
        // comes 500 ms after the last one.
        Timer1->stop();
        FMonatsText->mtText = MemoToText(MmFixText->toPlainText());
        Timer1->start();
    };

    QWidget* format = AddWahlSeite(PCMonatsText, QStringLiteral("Text / Ausrichtung"), RBTInfoParent, RBTInfoDefined);
    FraTextInfos = new TFraTextInfos(format);
    FraTextInfos->move(0, 34);
    FraTextInfos->OnChange = [this](TObject*) {
        // Keeps the memo's alignment in step with the horizontal alignment picked in the frame.
        MmFixText->SetAlignment(MemoAlignment(FMonatsText->mtTextInfo->AlignmentH()));
        Refresh();
    };
    // Both radios share this handler, and it reads only the Parent radio, so a click on either
    // sets the flag from the pair's current state.
    const auto formatKlick = [this](TObject*) {
        if (!FMonatsText)
            return;
        FMonatsText->mtUseParentTInfo = RBTInfoParent->isChecked();
        // The frame is disabled while the page follows the object, because its values are not used
        // then.
        FraTextInfos->setEnabled(!FMonatsText->mtUseParentTInfo);
        Refresh();
    };
    RBTInfoParent->OnClick = formatKlick;
    RBTInfoDefined->OnClick = formatKlick;

    QWidget* effekte = AddWahlSeite(PCMonatsText, QStringLiteral("Schrift-Effekte"), RBSInfoParent, RBSInfoDefined);
    FraSchriftEffekte = new TFraSchriftEffekte(effekte);
    FraSchriftEffekte->move(0, 34);
    FraSchriftEffekte->OnChange = [this](TObject*) { Refresh(); };
    const auto effekteKlick = [this](TObject*) {
        if (!FMonatsText)
            return;
        FMonatsText->mtUseParentSInfo = RBSInfoParent->isChecked();
        FraSchriftEffekte->setEnabled(!FMonatsText->mtUseParentSInfo);
        Refresh();
    };
    RBSInfoParent->OnClick = effekteKlick;
    RBSInfoDefined->OnClick = effekteKlick;

    auto* schrift = new QWidget(PCMonatsText);
    PCMonatsText->addTab(schrift, QStringLiteral("Schrift"));
    FraSchrift = new TFraSchrift(schrift);
    FraSchrift->RBFontParent->setText(QStringLiteral("Wie Textfeld"));
    FraSchrift->RBFontDefined->setText(QStringLiteral("Übernehme Textfeld-Schrift"));
    FraSchrift->OnChange = [this](TObject*) {
        if (!FMonatsText)
            return;
        // The frame's own radios decide whether the month follows the object's font, and the style
        // buttons and memo family are then brought into line.
        FMonatsText->mtUseParentFont = FraSchrift->UseParentFont();
        UpdateStyleButtons();
        UpdateMemoFont();
        Refresh();
    };
    connect(PCMonatsText, &QTabWidget::currentChanged, this, [this] {
        // Load calls setCurrentIndex with FUpdating set, so restoring the last tab does not
        // redraw.
        if (!FUpdating)
            Refresh();
    });

    BtnUebernehmen = AddButton(this, QStringLiteral("&Übernehmen"), QRect(192, 478, 110, 30));
    BtnUebernehmen->SetDefault(true);
    // Yes is the only result Execute counts as accepted; Verwerfen and closing the window lead to
    // the restore.
    BtnUebernehmen->SetModalResult(mrYes);
    BtnVerwerfen = AddButton(this, QStringLiteral("&Verwerfen"), QRect(308, 478, 110, 30));
    BtnVerwerfen->SetModalResult(mrNo);
    BtnVerwerfen->SetCancel(true);
    BtnHilfe = AddButton(this, QStringLiteral("&Hilfe"), QRect(424, 478, 110, 30));
    // max(0, …) keeps the index valid when currentIndex reports -1 for no tab.
    BtnHilfe->OnClick = [this](TObject*) { HelpContext(HelpTabs[size_t(std::max(0, PCMonatsText->currentIndex()))]); };

    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(NoticeDelay);
    connect(Timer1, &QTimer::timeout, this, [this] {
        Timer1->stop();
        Refresh();
    });
}

TDlgMonatsText::~TDlgMonatsText() = default;

TDlgMonatsText& TDlgMonatsText::Instance()
{
    if (!DlgMonatsText())
        DlgMonatsText() = std::make_unique<TDlgMonatsText>();
    return *DlgMonatsText();
}

void TDlgMonatsText::FreeInstance() { DlgMonatsText().reset(); }

bool TDlgMonatsText::Execute(TFeldText& FeldText, int32_t Monat, TPreviewBase* Preview)
{
    TDlgMonatsText& dialog = Instance();
    dialog.FPreview = Preview;
    dialog.FMonat = Monat;
    dialog.FOrgFeld = &FeldText;
    // The snapshot is taken before Load, because Load may add a month entry to FeldText.
    dialog.FOldFeld->CopyValues(FeldText);
    dialog.Load();
    const bool accepted = dialog.ShowModal() == mrYes;
    // Drops a redraw still waiting from the last keystroke.
    dialog.Timer1->stop();
    // The tab is remembered so the next run opens on it.
    AktiverTab = dialog.PCMonatsText->currentIndex();
    if (!accepted)
        FeldText.CopyValues(*dialog.FOldFeld);
    // Clearing the pointer makes every handler that tests FMonatsText do nothing between runs.
    // FOrgFeld stays set.
    dialog.FMonatsText = nullptr;
    return accepted;
}

void TDlgMonatsText::Load()
{
    // Sets FUpdating for the whole of Load and puts back the previous value on every return path.
    QScopedValueRollback updating(FUpdating, true);
    // A month without its own entry gets an empty one, so the controls always have an entry to
    // edit.
    if (!FOrgFeld->GetMonatsText(FMonat))
        FOrgFeld->SetMonatsText(FMonat, std::make_unique<TMonatsText>());
    FMonatsText = FOrgFeld->GetMonatsText(FMonat);
    MmFixText->setPlainText(TextToMemo(FMonatsText->mtText));
    MmFixText->SetAlignment(MemoAlignment(FMonatsText->mtTextInfo->AlignmentH()));

    FraSchrift->SetInfos(*FMonatsText->mtFontInfo, FOrgFeld->TextFont(), FMonatsText->mtUseParentFont,
                         FMonatsText->mtText, SchriftTitel);

    FraSchriftEffekte->SetInfos(FMonatsText->mtSchriftInfo.get());
    (FMonatsText->mtUseParentSInfo ? RBSInfoParent : RBSInfoDefined)->setChecked(true);
    FraSchriftEffekte->setEnabled(!FMonatsText->mtUseParentSInfo);

    FraTextInfos->SetInfos(*FMonatsText->mtTextInfo, TTextRichtungen{trGeschwungen});
    (FMonatsText->mtUseParentTInfo ? RBTInfoParent : RBTInfoDefined)->setChecked(true);
    FraTextInfos->setEnabled(!FMonatsText->mtUseParentTInfo);

    // FMonat counts from 0 while the month name is asked for from 1; month 0 gives the name of
    // month 1.
    PCMonatsText->setTabText(0, QStringLiteral("Text für ") + MonatsnameDeutsch(FMonat + 1, false));
    PCMonatsText->setCurrentIndex(AktiverTab);
    UpdateMemoFont();
    UpdateStyleButtons();
}

void TDlgMonatsText::Refresh()
{
    // Before the first Execute there is no object to redraw.
    if (!FOrgFeld)
        return;
    FOrgFeld->ResetTextChars();
    FOrgFeld->Invalidate();
}

const TFontInfo& TDlgMonatsText::MonatsFont() const
{
    return FMonatsText->mtUseParentFont ? FOrgFeld->TextFont() : *FMonatsText->mtFontInfo;
}

// ---- The month's font

void TDlgMonatsText::BtnFSSchriftClick()
{
    if (!FMonatsText)
        return;
    // The font dialog's sample is the selected text or, if nothing is selected, the memo's first
    // line.
    QString sample = MmFixText->textCursor().selectedText();
    if (sample.isEmpty())
        sample = MmFixText->document()->firstBlock().text();
    // The dialog works on a copy, so a cancel leaves the month's font untouched.
    TFontInfo font(MonatsFont());
    if (!TDlgSchriften::Execute(SchriftTitel, font, sample))
        return;
    // Accepting a font always switches the month to its own font, even when it followed the object
    // before.
    FMonatsText->mtUseParentFont = false;
    FMonatsText->mtFontInfo->Assign(font);
    ReloadFraSchrift();
    UpdateStyleButtons();
    UpdateMemoFont();
    Refresh();
}

void TDlgMonatsText::StyleClick(TImgSpeedBtn* Button)
{
    if (!FMonatsText)
        return;
    // The month takes its own stored font, not a copy of the object's.
    FMonatsText->mtUseParentFont = false;
    // The month's stored own font is changed even if the month followed the object until now, so
    // its earlier own values, not the object's, are the base.
    TFontInfo& own = *FMonatsText->mtFontInfo;
    if (Button == BtnFSFett)
        own.SetBold(Button->Down());
    else if (Button == BtnFSKursiv)
        own.SetItalic(Button->Down());
    else if (Button == BtnFSUnterstrichen)
        own.SetUnderline(Button->Down());
    else
        own.SetStrikeOut(Button->Down());
    ReloadFraSchrift();
    UpdateStyleButtons();
    // A style change keeps the family, so the memo font is not reloaded here.
    Refresh();
}

void TDlgMonatsText::BtnFSNormalClick()
{
    if (!FMonatsText)
        return;
    FMonatsText->mtUseParentFont = false;
    TFontInfo& own = *FMonatsText->mtFontInfo;
    // Bold is cleared only if the family can switch between regular and bold; a family with only a
    // bold face stays bold.
    if (BtnFSFett->isEnabled())
        own.SetBold(false);
    own.SetItalic(false);
    own.SetUnderline(false);
    own.SetStrikeOut(false);
    ReloadFraSchrift();
    UpdateStyleButtons();
    Refresh();
}

void TDlgMonatsText::SonderzeichenClick(bool Symbole)
{
    if (!FMonatsText)
        return;
    // The picker starts in the month's current font and may hand back another font name.
    QString fontname = MonatsFont().Name();
    QChar ch;
    const int result = TDlgSonderzeichen::Execute(fontname, ch, Symbole, true);
    // After a cancel nothing is inserted. After mrYes the picked font also becomes the month's own
    // font. Any other result inserts the character only.
    if (result == mrCancel)
        return;
    // Inserting fires the memo's OnChange, which stores mtText and restarts the redraw timer.
    MmFixText->insertPlainText(QString(ch));
    if (result == mrYes) {
        FMonatsText->mtUseParentFont = false;
        FMonatsText->mtFontInfo->SetName(fontname);
        ReloadFraSchrift();
        UpdateStyleButtons();
        UpdateMemoFont();
    }
    Refresh();
}

void TDlgMonatsText::BtnFSBereichSchriftClick()
{
    if (!FMonatsText)
        return;
    // Only the flag changes, so the month's own font values stay stored for a later switch back.
    FMonatsText->mtUseParentFont = true;
    ReloadFraSchrift();
    UpdateStyleButtons();
    UpdateMemoFont();
    Refresh();
}

void TDlgMonatsText::ReloadFraSchrift()
{
    // Brings the frame up to date after the font was changed by the buttons rather than in the
    // frame itself.
    FraSchrift->SetInfos(*FMonatsText->mtFontInfo, FOrgFeld->TextFont(), FMonatsText->mtUseParentFont, QString(),
                         QString());
}

void TDlgMonatsText::UpdateStyleButtons()
{
    // The buttons show the month's own stored font even while the month follows the object.
    const TFontInfo& font = *FMonatsText->mtFontInfo;
    BtnFSFett->setEnabled(font.HasRegular() && font.HasBold());
    // Italic can be switched when the family has an italic face in either weight.
    BtnFSKursiv->setEnabled(font.HasItalic() || font.HasBoldItalic());
    BtnFSFett->SetDown(font.Bold());
    BtnFSKursiv->SetDown(font.Italic());
    BtnFSUnterstrichen->SetDown(font.Underline());
    BtnFSDurchgestrichen->SetDown(font.StrikeOut());
}

void TDlgMonatsText::UpdateMemoFont()
{
    const TFontInfo& font = MonatsFont();
    // The memo shows the text in Arial unless the font is a symbol font, whose characters only
    // make sense in that font itself.
    FFontName = font.FontClass() == ffSymbol ? font.Name() : QStringLiteral("Arial");
    QFont memoFont = MmFixText->font();
    memoFont.setFamily(FFontName);
    MmFixText->setFont(memoFont);
}
