/*
 * Edits the text of one TFeldTextBasis: a memo for typing and a row of buttons for font, style,
 * special characters and the conditional hyphen. Typing writes into the object at once, while a
 * single-shot timer holds back the notice (ResetTextChars, OnChange and the text-formatting page's
 * TextChanged) until typing has paused for NoticeDelay ms. Font buttons detach the object from its
 * parent font, edit its own font info and end in FontChanged, which reloads the font page,
 * notifies and refreshes the toggles and the memo font. FUpdating blocks the memo's change handler
 * while SetInfos loads, and FeldEnde drops the binding when the bound object ends.
 */
#include "dialogs/editors/text/fra_text.h"

#include "controls/app_help.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/prompt_editing.h"
#include "dialogs/editors/editor_controls.h"
#include "dialogs/editors/text/dlg_schriften.h"
#include "dialogs/editors/text/dlg_sonderzeichen.h"
#include "dialogs/editors/text/fra_schrift.h"
#include "dialogs/editors/text/fra_text_infos.h"
#include "dialogs/editors/text/text_memo.h"
#include "document/feld_text_basis.h"
#include "text/font_info.h"
#include "text/text_info.h"

#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

namespace {

constexpr int HelpFrame = 161;
// Milliseconds between the last change and the delayed notice; every change restarts the count.
constexpr int NoticeDelay = 500;
// The character that stands in the text for a conditional hyphen; both the button and Ctrl+minus
// insert it.
constexpr QChar Trennstelle(0x00A6);

}  // namespace

TFraText::TFraText(QWidget* Parent) : QWidget(Parent)
{
    resize(500, 200);
    GBText = new TLumGroupBox(this);
    GBText->SetCaption(QStringLiteral(" Text: "));
    GBText->setGeometry(0, 0, 500, 200);
    SetWidgetHelpContext(GBText, HelpFrame);
    QWidget* g = GBText;

    BtnFSSchrift = AddPictureButton(g, bkFont, QStringLiteral("Andere Schrift"), QRect(10, 18, 26, 26));
    BtnFSSchrift->OnClick = [this](TObject*) { BtnFSSchriftClick(); };
    BtnFSNormal = AddStyleButton(g, QStringLiteral("N"), QStringLiteral("Normal"), 42, 18);
    BtnFSNormal->OnClick = [this](TObject*) { BtnFSNormalClick(); };
    // All four toggles share StyleClick, which tells them apart by pointer.
    AddStyleToggles(g, 18, {&BtnFSFett, &BtnFSKursiv, &BtnFSUnterstrichen, &BtnFSDurchgestrichen},
                    [this](TImgSpeedBtn* Button, int) { StyleClick(Button); });
    OnlyBoldItalicToggles({&BtnFSFett, &BtnFSKursiv, &BtnFSUnterstrichen, &BtnFSDurchgestrichen});

    BtnFSSonderzeichen =
        AddStyleButton(g, QStringLiteral("Ω"), QStringLiteral("Sonderzeichen auswählen ..."), 134, 18);
    BtnFSSonderzeichen->OnClick = [this](TObject*) { SonderzeichenClick(false); };
    BtnFSSymbole = AddStyleButton(g, QStringLiteral("♣"), QStringLiteral("Symbol auswählen ..."), 162, 18);
    BtnFSSymbole->OnClick = [this](TObject*) { SonderzeichenClick(true); };
    BtnTrennstelle = AddStyleButton(
        g, QString(Trennstelle), QStringLiteral("Fügt einen bedingten Trennstrich ein\n(Strg-Bindestrich)"), 196, 18);
    BtnTrennstelle->OnClick = [this](TObject*) { InsertTrennstelle(); };
    BtnFSBereichSchrift =
        AddPictureButton(g, bkUndo, QStringLiteral("Auf Bereichsschrift zurücksetzen"), QRect(464, 18, 26, 26));
    BtnFSBereichSchrift->OnClick = [this](TObject*) { BtnFSBereichSchriftClick(); };

    MmText = new TPromptMemo(g);
    MmText->setGeometry(10, 50, 480, 140);
    MmText->SetScrollBars(ssVertical);
    MmText->setFont(QFont(QStringLiteral("Arial")));
    // The frame watches the memo's key presses to catch Ctrl+minus before the memo sees it.
    MmText->installEventFilter(this);
    MmText->OnChange = [this](TObject*) { MmTextChange(); };

    Timer1 = new QTimer(this);
    // Single shot and restarted on each change, so a run of keystrokes ends in one notice.
    Timer1->setSingleShot(true);
    Timer1->setInterval(NoticeDelay);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    ScaleFrameToDPI(this);
}

void TFraText::SetInfos(TFeldTextBasis& OrgFeld, TFraSchrift* FraSchrift, TFraTextInfos* FraTextInfos,
                        const QString& Prompt)
{
    // The notice of the last keystrokes belongs to the object they changed.
    if (Timer1->isActive())
        Timer1Timer();
    // FUpdating stays true until SetInfos returns, so setPlainText below does not write the loaded
    // text back through MmTextChange.
    QScopedValueRollback updating(FUpdating, true);
    FOrgFeld = &OrgFeld;
    FFraSchrift = FraSchrift;
    FFraTextInfos = FraTextInfos;
    MmText->SetPrompt(Prompt);
    MmText->setPlainText(TextToMemo(OrgFeld.Text()));
    MmText->SetAlignment(MemoAlignment(OrgFeld.TextInfo().AlignmentH()));
    // Both update methods read FOrgFeld, so they must follow the binding above.
    UpdateStyleButtons();
    UpdateMemoFont();
}

// ---- Typing

void TFraText::MmTextChange()
{
    if (FUpdating || !FOrgFeld)
        return;
    // Stop and start restart the delay; the text itself is stored at once and only the notice
    // waits.
    Timer1->stop();
    FOrgFeld->SetText(MemoToText(MmText->toPlainText()));
    Timer1->start();
}

void TFraText::Timer1Timer()
{
    // Stopping matters when SetInfos calls this directly while the timer is still running.
    Timer1->stop();
    if (!FOrgFeld)
        return;
    Notify();
    if (FFraTextInfos)
        FFraTextInfos->TextChanged(FOrgFeld->Text());
}

void TFraText::FeldEnde(const TFeldBasis* Feld)
{
    // Called for any object that ends; only the bound one matters. Once FOrgFeld is null, the
    // handlers and Timer1Timer return early.
    if (Feld != FOrgFeld)
        return;
    Timer1->stop();
    FOrgFeld = nullptr;
}

void TFraText::Notify()
{
    // Needs a bound object; every caller checks FOrgFeld first.
    FOrgFeld->ResetTextChars();
    if (OnChange)
        OnChange(this);
}

void TFraText::InsertTrennstelle()
{
    MmText->insertPlainText(QString(Trennstelle));
}

bool TFraText::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == MmText && Event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(Event);
        // Only the Control bit is tested, so Ctrl+Shift+minus matches too; returning true keeps
        // the minus out of the memo.
        if (key->key() == Qt::Key_Minus && (key->modifiers() & Qt::ControlModifier)) {
            InsertTrennstelle();
            return true;
        }
    }
    return QWidget::eventFilter(Watched, Event);
}

// ---- The font

void TFraText::BtnFSSchriftClick()
{
    if (!FOrgFeld)
        return;
    // The font dialog previews the selection, or the memo's first line when nothing is selected; a
    // selection over several lines holds paragraph separators rather than newlines.
    QString sample = MmText->textCursor().selectedText();
    if (sample.isEmpty())
        sample = MmText->document()->firstBlock().text();
    // The dialog edits a copy, so the object changes only when the dialog is accepted.
    TFontInfo font(FOrgFeld->TextFont());
    if (!TDlgSchriften::Execute(QStringLiteral("Feldschrift auswählen:"), font, sample))
        return;
    // Detaching from the parent font first makes the change land in the object's own font info,
    // where it takes effect.
    FOrgFeld->SetUseParentFont(false);
    FOrgFeld->DefinedFontInfo().Assign(font);
    FontChanged();
}

void TFraText::StyleClick(TImgSpeedBtn* Button)
{
    if (!FOrgFeld)
        return;
    FOrgFeld->SetUseParentFont(false);
    TFontInfo& own = FOrgFeld->DefinedFontInfo();
    // The final else stands for the fourth toggle, strike-out.
    if (Button == BtnFSFett)
        own.SetBold(Button->Down());
    else if (Button == BtnFSKursiv)
        own.SetItalic(Button->Down());
    else if (Button == BtnFSUnterstrichen)
        own.SetUnderline(Button->Down());
    else
        own.SetStrikeOut(Button->Down());
    FontChanged();
}

void TFraText::BtnFSNormalClick()
{
    if (!FOrgFeld)
        return;
    FOrgFeld->SetUseParentFont(false);
    TFontInfo& own = FOrgFeld->DefinedFontInfo();
    // A family without a regular face stays bold.
    if (BtnFSFett->isEnabled())
        own.SetBold(false);
    own.SetItalic(false);
    own.SetUnderline(false);
    own.SetStrikeOut(false);
    FontChanged();
}

void TFraText::SonderzeichenClick(bool Symbole)
{
    if (!FOrgFeld)
        return;
    QString fontname = FOrgFeld->TextFont().Name();
    QChar ch;
    // The dialog may change fontname. mrCancel inserts nothing, mrYes also switches the object to
    // the dialog's family, and any other result inserts only the character.
    const int result = TDlgSonderzeichen::Execute(fontname, ch, Symbole, true);
    if (result == mrCancel)
        return;
    MmText->insertPlainText(QString(ch));
    if (result == mrYes) {
        FOrgFeld->SetUseParentFont(false);
        FOrgFeld->DefinedFontInfo().SetName(fontname);
        ReloadFraSchrift();
        UpdateStyleButtons();
        UpdateMemoFont();
    }
    Notify();
}

void TFraText::BtnFSBereichSchriftClick()
{
    if (!FOrgFeld)
        return;
    // The own font info is left as it is; only the choice of which font applies changes.
    FOrgFeld->SetUseParentFont(true);
    FontChanged();
}

void TFraText::FontChanged()
{
    ReloadFraSchrift();
    Notify();
    UpdateStyleButtons();
    UpdateMemoFont();
}

void TFraText::ReloadFraSchrift()
{
    if (FFraSchrift)
        FFraSchrift->SetInfos(FOrgFeld->DefinedFontInfo(), FOrgFeld->ParentFontInfo(), FOrgFeld->UseParentFont(),
                              QString(), QString());
}

void TFraText::UpdateStyleButtons()
{
    const TFontInfo& font = FOrgFeld->TextFont();
    // Bold is offered only when the family has both regular and bold faces, italic when it has any
    // italic face; the down states show the font in effect, which may be the parent's.
    BtnFSFett->setEnabled(font.HasRegular() && font.HasBold());
    BtnFSKursiv->setEnabled(font.HasItalic() || font.HasBoldItalic());
    BtnFSFett->SetDown(font.Bold());
    BtnFSKursiv->SetDown(font.Italic());
    BtnFSUnterstrichen->SetDown(font.Underline());
    BtnFSDurchgestrichen->SetDown(font.StrikeOut());
}

void TFraText::UpdateMemoFont()
{
    const TFontInfo& font = FOrgFeld->TextFont();
    // A symbol-class font is shown in its own family so its glyphs appear; all other text shows in
    // Arial, whatever the object's font.
    FFontName = font.FontClass() == ffSymbol ? font.Name() : QStringLiteral("Arial");
    QFont memoFont = MmText->font();
    memoFont.setFamily(FFontName);
    MmText->setFont(memoFont);
}
