/*
 * Builds and runs the page for a rich-text object: a toolbar row above a tab ruler, a rich edit
 * inside a scroll box, and a vertical-placement box at the bottom. SetInfos loads the object's
 * formatted text and sets the edit's width from the object's inner width. It then grows the edit
 * to the height of its text. Typing writes the text into the object at once and restarts a
 * single-shot timer whose timeout raises OnTextChanged. Dialog-driven changes store and report at
 * once through TextChangedNow. FUpdating keeps the handlers from writing back while the page sets
 * its own controls, and FChanging lets the host block text writes while it fills its pages.
 */
#include "dialogs/editors/text/fra_obj_mengentext.h"

#include "base/basics_forms.h"
#include "base/color_names.h"
#include "controls/app_help.h"
#include "controls/data_combo_box.h"
#include "controls/dlg_colors.h"
#include "controls/form_builders.h"
#include "controls/image_buttons.h"
#include "controls/lum_scroll_box.h"
#include "dialogs/editors/text/dlg_rich_edit_font.h"
#include "dialogs/editors/text/dlg_sonderzeichen.h"
#include "drawing/gp_font_info.h"
#include "objects/feld_mengen_text.h"
#include "platform/vcl/math_utils.h"
#include "platform/vcl/messages.h"
#include "text/my_rich_edit.h"
#include "text/rich_para_format.h"

#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int HelpFrame = 259;
// Milliseconds the timer waits before OnTextChanged goes out.
constexpr int NoticeDelay = 500;
// Lower bound in pixels for the edit's height, used at creation and by FitHeight, so a short text
// still shows a usable area.
constexpr int MinEditHeight = 132;
// Point size set when the size text is not a number; Enter on an empty box gives 8.
constexpr int DefaultSize = 8;
// Compared with ColorValue of the selection's colour; above it the edit's background turns dark.
constexpr int LightColorValue = 200;
constexpr TColor DarkBackground = 0x555555;
// Preset entries of the size list; typed sizes may be any one- or two-digit value.
const char* const Sizes[] = {"6", "8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28", "36", "48"};
// Each style button sits alone in its group with AllowAllUp set, so each toggles on its own; the
// four alignments share group 4 and the two numbering buttons group 5.
constexpr int GroupFett = 1;
constexpr int GroupKursiv = 2;
constexpr int GroupUnterstr = 3;
constexpr int GroupAlignment = 4;
constexpr int GroupNumbering = 5;

// A 26-pixel square text button at Left on the toolbar row; callers step Left by 28, leaving a
// two-pixel gap.
TImgSpeedBtn* AddToolButton(QWidget* Parent, const QString& Caption, const QString& Hint, int Left)
{
    auto* button = new TImgSpeedBtn(Parent);
    button->SetCaption(Caption);
    button->setToolTip(Hint);
    button->setGeometry(Left, 0, 26, 26);
    return button;
}

// Puts a grouped button up even when its group keeps one button down.
void SetUp(TImgSpeedBtn* Button)
{
    // The previous AllowAllUp is put back afterwards, so later clicks keep the group's usual
    // behaviour.
    const bool allowAllUp = Button->AllowAllUp();
    Button->SetAllowAllUp(true);
    Button->SetDown(false);
    Button->SetAllowAllUp(allowAllUp);
}

}  // namespace

// Toolbar at the top, ruler at y 32, scroll box from y 62 and the vertical-placement row near y
// 324. The edit lives in the scroll box's content with its own scroll bars off, so only the scroll
// box scrolls.
TFraObjMengentext::TFraObjMengentext(QWidget* Parent) : QWidget(Parent)
{
    resize(560, 360);
    SetWidgetHelpContext(this, HelpFrame);
    CreateToolbar();

    RPFText = new TRichParaFormat(this);
    RPFText->setGeometry(0, 32, 560, 30);

    SBMengenText = new TLumScrollBox(this);
    SBMengenText->setGeometry(0, 62, 560, 252);
    REText = new TMyRichEdit(SBMengenText->Content());
    REText->setFrameShape(QFrame::NoFrame);
    REText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    REText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    REText->SetHideSelection(false);
    REText->setTabChangesFocus(false);
    QPalette palette = REText->palette();
    palette.setColor(QPalette::Base, Qt::white);
    REText->setPalette(palette);
    REText->setGeometry(0, 0, 540, MinEditHeight);
    RPFText->SetAssociate(REText);
    connect(REText, &QTextEdit::textChanged, this, [this] { RETextChange(); });
    REText->OnSelectionChange = [this](TObject*) { RETextSelectionChange(); };
    // The edit asks for a new height as its content grows; that height goes straight to FitHeight.
    REText->OnResizeRequest = [this](TObject*, const TRect& Rect) { FitHeight(Rect.Height()); };
    // The ruler scrolls with the text.
    connect(SBMengenText->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int Value) { RPFText->SetOffset(Value); });

    AddLabel(this, QStringLiteral("Vertikale Textausrichtung:"), 0, 328);
    CBVertAusrichtung = new QComboBox(this);
    CBVertAusrichtung->setGeometry(170, 324, 120, 24);
    CBVertAusrichtung->addItems({QStringLiteral("Oben"), QStringLiteral("Mitte"), QStringLiteral("Unten")});
    connect(CBVertAusrichtung, &QComboBox::activated, this, [this] { CBVertAusrichtungChange(); });

    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(NoticeDelay);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
}

TFraObjMengentext::~TFraObjMengentext()
{
    // Leaving the size box applies its text; a window that closes around the
    // frame while it is being destroyed takes the focus from the box and must
    // not reach the frame's handlers any more.
    disconnect(CBSize, nullptr, this, nullptr);
}

// Places controls left to right with a running x. The styles go at 0, 28 and 56, then colour at
// 90, highlight at 118 and font at 146. The size box follows at 178, special character at 236 and
// symbol at 264. The alignments go at 298 to 382 and, after a six-pixel gap, bullets at 416 and
// numbers at 444.
void TFraObjMengentext::CreateToolbar()
{
    const std::array<std::tuple<TImgSpeedBtn**, const char*, const char*, int>, 3> styles = {{
        {&TBFett, "F", "Fett", GroupFett},
        {&TBKursiv, "K", "Kursiv", GroupKursiv},
        {&TBUnterstr, "U", "Unterstrichen", GroupUnterstr},
    }};
    int left = 0;
    for (const auto& [button, caption, hint, group] : styles) {
        *button = AddToolButton(this, QString::fromUtf8(caption), QString::fromUtf8(hint), left);
        (*button)->SetGroupIndex(group);
        (*button)->SetAllowAllUp(true);
        // Copied into a plain variable so the click lambda can capture it; each handler then knows
        // which button fired.
        TImgSpeedBtn* self = *button;
        self->OnClick = [this, self](TObject*) { StyleClick(self); };
        left += 28;
    }
    QFont fett = TBFett->font();
    fett.setBold(true);
    TBFett->setFont(fett);
    QFont kursiv = TBKursiv->font();
    kursiv.setItalic(true);
    TBKursiv->setFont(kursiv);
    QFont unterstr = TBUnterstr->font();
    unterstr.setUnderline(true);
    TBUnterstr->setFont(unterstr);

    TBFarbe = AddPictureButton(this, bkColor, QStringLiteral("Schriftfarbe"), QRect(left + 6, 0, 26, 26));
    TBFarbe->OnClick = [this](TObject*) { TBFarbeClick(); };
    TBHgFarbe = AddToolButton(this, QStringLiteral("ab"), QStringLiteral("Hervorheben"), left + 34);
    TBHgFarbe->OnClick = [this](TObject*) { TBHgFarbeClick(); };
    TBSchrift = AddPictureButton(this, bkFont, QStringLiteral("Schrift/Zeichen"), QRect(left + 62, 0, 26, 26));
    TBSchrift->OnClick = [this](TObject*) { TBSchriftClick(); };

    CBSize = new TDataComboBox(this);
    CBSize->SetStyle(csDropDown);
    CBSize->setGeometry(left + 94, 1, 52, 24);
    CBSize->setToolTip(QStringLiteral("Schriftgrad"));
    CBSize->setInsertPolicy(QComboBox::NoInsert);
    for (const char* size : Sizes)
        CBSize->Items().Add(QString::fromLatin1(size));
    // At most two digits and nothing but digits, so a typed size is empty or 0 to 99.
    CBSize->lineEdit()->setMaxLength(2);
    CBSize->lineEdit()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), CBSize));
    // The box has the focus and hands keys on to its edit.
    CBSize->installEventFilter(this);
    // Only a user's typing sets the flag; setText from UpdateCharButtons does not emit textEdited,
    // so showing a size never counts as an edit.
    connect(CBSize->lineEdit(), &QLineEdit::textEdited, this, [this] { FSizeEdited = true; });
    connect(CBSize, &QComboBox::activated, this, [this](int Index) { ApplySize(CBSize->itemText(Index)); });
    left += 152;

    TBSonderzeichen = AddToolButton(this, QStringLiteral("Ω"), QStringLiteral("Sonderzeichen einfügen ..."), left);
    TBSonderzeichen->OnClick = [this](TObject*) { SonderzeichenClick(false); };
    TBSymbol = AddToolButton(this, QStringLiteral("♣"), QStringLiteral("Symbol einfügen ..."), left + 28);
    TBSymbol->OnClick = [this](TObject*) { SonderzeichenClick(true); };
    left += 62;

    const std::array<std::tuple<TImgSpeedBtn**, const char*, const char*>, 4> alignments = {{
        {&TBLinks, "L", "Linksbündig"},
        {&TBZentriert, "Z", "Zentriert"},
        {&TBRechts, "R", "Rechtsbündig"},
        {&TBBlock, "B", "Blocksatz"},
    }};
    for (const auto& [button, caption, hint] : alignments) {
        *button = AddToolButton(this, QString::fromUtf8(caption), QString::fromUtf8(hint), left);
        (*button)->SetGroupIndex(GroupAlignment);
        TImgSpeedBtn* self = *button;
        self->OnClick = [this, self](TObject*) { AlignmentClick(self); };
        left += 28;
    }
    left += 6;
    TBBullet = AddToolButton(this, QStringLiteral("•"), QStringLiteral("Aufzählungszeichen"), left);
    TBNummern = AddToolButton(this, QStringLiteral("1."), QStringLiteral("Nummerierung"), left + 28);
    for (TImgSpeedBtn* button : {TBBullet, TBNummern}) {
        button->SetGroupIndex(GroupNumbering);
        button->SetAllowAllUp(true);
        button->OnClick = [this, button](TObject*) { NumberingClick(button); };
    }
}

// ---- Loading

void TFraObjMengentext::SetInfos(TFeldMengenText& Feld)
{
    // The notice of the last keystrokes belongs to the object they changed.
    if (Timer1->isActive())
        Timer1Timer();
    // Guards everything below: replacing the edit's text must not be written back by RETextChange
    // into the new object.
    QScopedValueRollback updating(FUpdating, true);
    FFeld = &Feld;
    REText->Paragraph().SetRightIndent(1);
    REText->SetFormatedText(Feld.MengenText());
    // The object's inner width divided by ten and rounded becomes the edit's client width; an
    // inner width of 4000 gives 400.
    REText->ChangeClientWidth(int32_t(Round(Feld.InnerWidth() / 10)));
    FitToText();
    // A stored alignment outside 0 to 2 shows as the nearest of the three entries.
    CBVertAusrichtung->setCurrentIndex(std::clamp(int(Feld.AlignmentV()), 0, 2));
    UpdateCharButtons();
    UpdateParaButtons();
}

void TFraObjMengentext::UpdateWidth()
{
    if (!FFeld)
        return;
    REText->ChangeClientWidth(int32_t(Round(FFeld->InnerWidth() / 10)));
    FitToText();
}

void TFraObjMengentext::PostUpdateWidth()
{
    QCoreApplication::postEvent(this, new TMessageEvent(WM_UPDATEWIDTH));
}

bool TFraObjMengentext::event(QEvent* Event)
{
    // Handles the posted width update; every other event goes on to QWidget.
    if (Event->type() == QEvent::Type(WM_UPDATEWIDTH)) {
        UpdateWidth();
        return true;
    }
    return QWidget::event(Event);
}

void TFraObjMengentext::FitToText()
{
    // The layout height is rounded up, so 131.2 becomes 132 and the last line is not cut off.
    FitHeight(int32_t(std::ceil(REText->document()->documentLayout()->documentSize().height())));
}

void TFraObjMengentext::FitHeight(int32_t TextHeight)
{
    // frame is the edit's border, added so the viewport rather than the widget matches the text:
    // text 150 with frame 4 gives 154, text 100 gives the minimum 132.
    const int frame = REText->height() - REText->viewport()->height();
    REText->resize(REText->width(), std::max(TextHeight + frame, MinEditHeight));
    // The scroll box must take the new size before KeepCaretInView reads the scroll ranges.
    SBMengenText->UpdateScrollBars();
    // Text typed at the end moves the caret below the box.
    KeepCaretInView();
}

// ---- Typing and the notice

void TFraObjMengentext::RETextChange()
{
    // Nothing is stored while the page loads, while the host fills its pages, or before any object
    // is set.
    if (FUpdating || FChanging || !FFeld)
        return;
    // The object gets the text at once; only the notice waits, and each keystroke pushes it back
    // by restarting the timer.
    Timer1->stop();
    FFeld->SetMengenText(REText->FormatedText());
    Timer1->start();
}

void TFraObjMengentext::Timer1Timer()
{
    // Stopped here too because SetInfos calls this directly while the timer may still run, and a
    // later timeout would send the notice a second time.
    Timer1->stop();
    if (OnTextChanged)
        OnTextChanged(this);
}

// Stores and reports together without the timer, and refreshes the buttons because the dialog may
// have changed the selection's format. Needs FFeld set; both callers check it.
void TFraObjMengentext::TextChangedNow()
{
    FFeld->SetMengenText(REText->FormatedText());
    UpdateCharButtons();
    if (OnTextChanged)
        OnTextChanged(this);
}

// ---- Selection

void TFraObjMengentext::RETextSelectionChange()
{
    UpdateCharButtons();
    UpdateParaButtons();
    KeepCaretInView();
}

void TFraObjMengentext::UpdateCharButtons()
{
    QScopedValueRollback updating(FUpdating, true);
    // A style button shows down only when every selected character agrees on that style and the
    // style is set; a mixed selection leaves it up.
    TTextAttributes2& attributes = REText->SelAttributes();
    const TConsistentAttributes2 consistent = attributes.ConsistentAttributes();
    const TREFontStyles style = attributes.Style();
    const auto down = [&](TConsistentAttribute2 Attribute, TREFontStyle Style) {
        return (consistent & REAttr(Attribute)) && (style & REStyle(Style));
    };
    TBFett->SetDown(down(isBold, rfsBold));
    TBKursiv->SetDown(down(isItalic, rfsItalic));
    TBUnterstr->SetDown(down(isUnderline, rfsUnderline));
    // A selection of mixed sizes leaves the size box empty.
    CBSize->lineEdit()->setText((consistent & REAttr(isSize)) ? QString::number(attributes.Size()) : QString());
    // Cleared after showing the size, so leaving the box later does not re-apply the size just
    // shown.
    FSizeEdited = false;
    // Light text is edited on a dark background.
    QPalette palette = REText->palette();
    palette.setColor(QPalette::Base, ColorValue(attributes.Color()) > LightColorValue
                                         ? ColorToQColor(DarkBackground)
                                         : QColor(Qt::white));
    REText->setPalette(palette);
}

void TFraObjMengentext::UpdateParaButtons()
{
    QScopedValueRollback updating(FUpdating, true);
    TParaAttributes2& paragraph = REText->Paragraph();
    const TSameParaAttributes same = paragraph.SameParaAttributes();
    // Indexed by the paragraph's alignment value clamped to 0 to 3, so this order, left, right,
    // centre, justify, must follow the value order, not the toolbar order.
    const std::array<TImgSpeedBtn*, 4> alignments = {TBLinks, TBRechts, TBZentriert, TBBlock};
    if (same & REPara(isAlignment)) {
        alignments[size_t(std::clamp(int(paragraph.Alignment()), 0, 3))]->SetDown(true);
    } else {
        for (TImgSpeedBtn* button : alignments)
            SetUp(button);
    }
    // Mixed numbering counts as none, so both numbering buttons go up.
    const TNumbStyle numbering = (same & REPara(isNumbering)) ? paragraph.Numbering() : nusNone;
    if (numbering == nusBullet)
        TBBullet->SetDown(true);
    else if (numbering == nusNumbers)
        TBNummern->SetDown(true);
    else {
        TBBullet->SetDown(false);
        TBNummern->SetDown(false);
    }
}

// Keeps the caret at least half an inch inside the visible part of the scroll box. Horizontally it
// scrolls so the caret lands an inch past the left margin. At 96 dpi, scroll 0, a 500-wide view,
// border 4 and caret x 700, the right limit is 448, so the scroll becomes 700 - 48 - 96 = 556.
// Vertically the caret ends half an inch below the top.
void TFraObjMengentext::KeepCaretInView()
{
    const QRect caret = REText->cursorRect().translated(REText->viewport()->pos());
    const int inch = REText->logicalDpiX();
    const int half = inch / 2;
    QScrollBar* horz = SBMengenText->horizontalScrollBar();
    const QWidget* view = SBMengenText->viewport();
    const int borderWidth = REText->width() - REText->viewport()->width();
    // Only when the edit is wider than the view or already scrolled; otherwise there is nothing to
    // scroll.
    if (REText->width() > view->width() || horz->value() > 0) {
        const int left = horz->value() + half;
        const int right = horz->value() + view->width() - borderWidth - half;
        if (caret.x() < left || caret.x() > right) {
            horz->setValue(horz->value() + caret.x() - left - inch);
            RPFText->SetOffset(horz->value());
        }
    }
    QScrollBar* vert = SBMengenText->verticalScrollBar();
    const int borderHeight = REText->height() - REText->viewport()->height();
    if (REText->height() > view->height() || vert->value() > 0) {
        const int top = vert->value() + half;
        const int bottom = vert->value() + view->height() - borderHeight - half;
        if (caret.y() < top || caret.y() > bottom)
            vert->setValue(caret.y() - half);
    }
}

// ---- The toolbar

void TFraObjMengentext::StyleClick(TImgSpeedBtn* Button)
{
    if (FUpdating)
        return;
    // Any other button, that is TBFett, means bold.
    TREFontStyle style = rfsBold;
    if (Button == TBKursiv)
        style = rfsItalic;
    else if (Button == TBUnterstr)
        style = rfsUnderline;
    // Only this style changes; every character keeps its others.
    REText->SelAttributes().ChangeStyle(Button->Down() ? REStyle(style) : 0, REStyle(style));
    UpdateCharButtons();
}

void TFraObjMengentext::TBFarbeClick()
{
    if (FUpdating)
        return;
    TColor color = REText->SelAttributes().Color();
    // Cancelling the colour dialog changes nothing.
    if (!TDlgColors::Execute(color, false))
        return;
    REText->SelAttributes().SetColor(color);
    UpdateCharButtons();
}

void TFraObjMengentext::TBHgFarbeClick()
{
    TColor color = REText->SelAttributes().BkColor();
    if (!TDlgColors::Execute(color, true))
        return;
    REText->SelAttributes().SetBkColor(color);
}

void TFraObjMengentext::TBSchriftClick()
{
    if (FUpdating || !FFeld)
        return;
    // Held through the dialog so the edit's textChanged from the new format is not taken by the
    // timer path; TextChangedNow stores the text itself.
    QScopedValueRollback updating(FUpdating, true);
    TTextAttributes2& attributes = REText->SelAttributes();
    if (!TDlgRichEditFont::Execute(attributes, REText->SelText(), TrueTypeFontNames()))
        return;
    const TDlgRichEditFont& dialog = TDlgRichEditFont::Instance();
    // Only the styles in the dialog's mask change; the rest of each character's styles stay.
    attributes.ChangeStyle(dialog.NewStyles(), dialog.NewStylesMask());
    TextChangedNow();
}

void TFraObjMengentext::SonderzeichenClick(bool Symbole)
{
    if (FUpdating || !FFeld)
        return;
    QScopedValueRollback updating(FUpdating, true);
    // Any result but OK returns without storing or reporting.
    if (TDlgSonderzeichen::Execute(*REText, Symbole) != mrOk)
        return;
    TextChangedNow();
}

void TFraObjMengentext::ApplySize(const QString& Text)
{
    if (FUpdating)
        return;
    bool ok = false;
    const int size = Text.toInt(&ok);
    REText->SelAttributes().SetSize(ok ? size : DefaultSize);
    // Focus goes back to the edit so typing continues in the text after a size is chosen.
    REText->setFocus();
    KeepCaretInView();
    UpdateCharButtons();
}

void TFraObjMengentext::AlignmentClick(TImgSpeedBtn* Button)
{
    // Only a button going down acts; a click that leaves it up changes nothing.
    if (FUpdating || !Button->Down())
        return;
    TParaAlignment alignment = paaLeft;
    if (Button == TBZentriert)
        alignment = paaCenter;
    else if (Button == TBRechts)
        alignment = paaRight;
    else if (Button == TBBlock)
        alignment = paaJustify;
    REText->Paragraph().SetAlignment(alignment);
}

void TFraObjMengentext::NumberingClick(TImgSpeedBtn* Button)
{
    if (FUpdating)
        return;
    TNumbStyle numbering = nusNone;
    // A button that was down and is clicked up clears the numbering; otherwise the button chooses
    // bullets or numbers.
    if (Button->Down())
        numbering = Button == TBBullet ? nusBullet : nusNumbers;
    REText->Paragraph().SetNumbering(numbering);
}

void TFraObjMengentext::CBVertAusrichtungChange()
{
    if (FUpdating || !FFeld)
        return;
    // The list index 0 to 2 becomes the alignment directly, in the order Oben, Mitte, Unten, and
    // is reported at once without the timer.
    FFeld->SetAlignmentV(StringAlignment(CBVertAusrichtung->currentIndex()));
    if (OnTextChanged)
        OnTextChanged(this);
}

bool TFraObjMengentext::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == CBSize) {
        if (Event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(Event);
            // Enter applies the typed size and is consumed, so the key goes no further.
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                ApplySize(CBSize->lineEdit()->text());
                return true;
            }
        } else if (Event->type() == QEvent::FocusOut && FSizeEdited) {
            // A box left empty by a selection of mixed sizes changes nothing.
            ApplySize(CBSize->lineEdit()->text());
        }
    }
    return QWidget::eventFilter(Watched, Event);
}
