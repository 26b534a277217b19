/*
 * A QTextEdit that provides selection, units, default format and search, and that guards protected
 * text. Every route that changes text (keys, input method, paste and drop, the derived class's
 * menu) first asks ProtectChange about its range. A protected character in that range lets the
 * OnProtectChange handler decide. Cursor and selection signals are narrowed to real moves of
 * anchor or position before SelectionChange, which derived classes extend. Tab stops pack into
 * 32-bit entries, and extensions map to conversions through a static list.
 */
#include "text/rich_edit.h"

#include "platform/vcl/math_utils.h"
#include "text/rich_edit_rtf.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct TConversionFormat {
    QString Extension;
    TConversionClass Conversion;
};

std::vector<TConversionFormat>& ConversionFormats()
{
    // Both built-in extensions start with the plain conversion; later registrations are appended.
    static std::vector<TConversionFormat> Formats{{QStringLiteral("txt"), PlainConversion()},
                                                  {QStringLiteral("rtf"), PlainConversion()}};
    return Formats;
}

}  // namespace

uint32_t PackTab(int32_t Twips, TTabJustify Justify, TTabFiller Filler)
{
    // Bits 0-23 hold the clamped twips, bits 24-27 the justification and bits 28-31 the filler:
    // 720 twips with justification 1 and filler 0 give 0x010002D0.
    return uint32_t(std::clamp(Twips, 0, MaxTabTwips)) | uint32_t(Justify) << 24 | uint32_t(Filler) << 28;
}

int32_t TabTwips(uint32_t Entry)
{
    return int32_t(Entry & 0xFFFFFF);
}

TTabJustify TabJustify(uint32_t Entry)
{
    // A field value above the enum's last member decodes as that member.
    return TTabJustify(std::min<uint32_t>((Entry >> 24) & 0xF, tjLine));
}

TTabFiller TabFiller(uint32_t Entry)
{
    return TTabFiller(std::min<uint32_t>(Entry >> 28, tfDoubleLine));
}

int32_t ScreenLogPixels()
{
    const QScreen* Screen = QGuiApplication::primaryScreen();
    // Uses the primary screen's logical DPI, rounded, or 96 without a screen. Each control reads
    // it once, at construction.
    return Screen ? int32_t(Round(Screen->logicalDotsPerInchY())) : 96;
}

TConversionClass PlainConversion()
{
    // A single static instance, so the returned pointer stays valid for the program's run.
    static const TConversion Plain;
    return &Plain;
}

TCustomRichEdit2::TCustomRichEdit2(QWidget* Parent)
    : QTextEdit(Parent), FScreenLogPixels(::ScreenLogPixels()), FDefaultConverter(PlainConversion())
{
    FSelAttributes = std::make_unique<TTextAttributes2>(*this, TTextAttributes2::atSelected);
    FDefAttributes = std::make_unique<TTextAttributes2>(*this, TTextAttributes2::atDefaultText);
    FParagraph = std::make_unique<TParaAttributes2>(*this);
    FRichEditStrings = std::make_unique<TRichEditStrings>(*this);
    setFocusPolicy(Qt::StrongFocus);
    resize(185, 89);
    setAcceptRichText(true);
    setTabChangesFocus(false);
    // Applies the hidden-selection palette from the start.
    SetHideSelection(true);
    FDefaultFormat.setFont(document()->defaultFont());
    // Both signals go through CheckSelectionChange, which reports each real move only once.
    connect(this, &QTextEdit::cursorPositionChanged, this, &TCustomRichEdit2::CheckSelectionChange);
    connect(this, &QTextEdit::selectionChanged, this, &TCustomRichEdit2::CheckSelectionChange);
    // The content asks for the size it needs whenever that changes.
    connect(this, &QTextEdit::textChanged, this, [this] {
        const QSizeF Size = document()->documentLayout()->documentSize();
        const TRect Needed{0, 0, int32_t(std::ceil(Size.width())), int32_t(std::ceil(Size.height()))};
        // Sizes are rounded up to whole pixels, and an unchanged size raises no second request.
        if (Needed == FRequestedSize)
            return;
        FRequestedSize = Needed;
        RequestSize(Needed);
    });
}

TCustomRichEdit2::~TCustomRichEdit2()
{
    QClipboard* Clipboard = QGuiApplication::clipboard();
    const QMimeData* Data = Clipboard ? Clipboard->mimeData() : nullptr;
    // Goes on only when the clipboard still holds the very object this control made in
    // createMimeDataFromSelection.
    if (!Data || Data != FClipboardData)
        return;
    // The clipboard still holds what this control put there: it stays
    // unless the handler refuses.
    bool Save = true;
    if (OnSaveClipboard)
        OnSaveClipboard(this, 0, int32_t(Data->text().size()), Save);
    if (!Save)
        Clipboard->clear();
}

int32_t TCustomRichEdit2::TwipsToUnits(int32_t Value) const
{
    // reuPixel counts 20 twips per unit, so 30 twips become 1. reuMM goes through the screen
    // resolution, so 1440 twips at 96 dpi give 96. An unknown unit passes the value through.
    switch (FUnits) {
    case reuTwips: return Value;
    case reuPixel: return Value / 20;
    case reuMM: return int32_t(Round(double(Value) / 1440 * FScreenLogPixels));
    }
    return Value;
}

int32_t TCustomRichEdit2::UnitsToTwips(int32_t Value) const
{
    // This is the inverse of TwipsToUnits, but integer division and rounding mean a round trip
    // need not give back the start value: 30 twips become 20.
    switch (FUnits) {
    case reuTwips: return Value;
    case reuPixel: return Value * 20;
    case reuMM: return int32_t(Round(double(Value) / FScreenLogPixels * 1440));
    }
    return Value;
}

void TCustomRichEdit2::SetHideSelection(bool Value)
{
    FHideSelection = Value;
    // Without the focus a hidden selection takes no colour.
    QPalette Palette = palette();
    const QPalette Standard = QApplication::palette(this);
    Palette.setColor(QPalette::Inactive, QPalette::Highlight,
                     Value ? QColor(Qt::transparent) : Standard.color(QPalette::Inactive, QPalette::Highlight));
    // Highlighted text takes the plain text colour, so an unfocused hidden selection looks
    // unselected.
    Palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     Value ? Standard.color(QPalette::Inactive, QPalette::Text)
                           : Standard.color(QPalette::Inactive, QPalette::HighlightedText));
    setPalette(Palette);
}

void TCustomRichEdit2::SetHideScrollBars(bool Value)
{
    FHideScrollBars = Value;
    // Only the vertical bar is affected: hidden bars mean shown as needed, otherwise always shown.
    const Qt::ScrollBarPolicy Policy = Value ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOn;
    setVerticalScrollBarPolicy(Policy);
}

bool TCustomRichEdit2::Modified() const
{
    return document()->isModified();
}

void TCustomRichEdit2::SetModified(bool Value)
{
    document()->setModified(Value);
}

int32_t TCustomRichEdit2::SelStart() const
{
    return textCursor().selectionStart();
}

void TCustomRichEdit2::SetSelStart(int32_t Value)
{
    QTextCursor Cursor = textCursor();
    // characterCount includes the final paragraph separator, so minus one is the last caret
    // position; the selection collapses there.
    Cursor.setPosition(std::clamp(Value, 0, int32_t(document()->characterCount() - 1)));
    setTextCursor(Cursor);
    ensureCursorVisible();
}

int32_t TCustomRichEdit2::SelLength() const
{
    const QTextCursor Cursor = textCursor();
    return Cursor.selectionEnd() - Cursor.selectionStart();
}

void TCustomRichEdit2::SetSelLength(int32_t Value)
{
    QTextCursor Cursor = textCursor();
    const int Start = Cursor.selectionStart();
    // The anchor goes to the selection's start and the end moves by Value, so a negative length
    // selects backwards. Both ends stay inside the document.
    Cursor.setPosition(Start);
    Cursor.setPosition(std::clamp(Start + Value, 0, int32_t(document()->characterCount() - 1)),
                       QTextCursor::KeepAnchor);
    setTextCursor(Cursor);
    ensureCursorVisible();
}

QString TCustomRichEdit2::SelText() const
{
    return textCursor().selectedText();
}

void TCustomRichEdit2::SetSelText(const QString& Value)
{
    // A rich-text fragment gives its characters; they take the format at
    // the caret, as typed ones would.
    if (Value.startsWith(QStringLiteral("{\\rtf1"))) {
        QTextDocument fragment;
        // A fragment that fails to parse is inserted as plain text, unchanged.
        if (ReadRichRTF(fragment, Value.toLatin1(), FScreenLogPixels)) {
            QTextCursor cursor = textCursor();
            cursor.insertText(fragment.toPlainText(), cursor.charFormat());
            return;
        }
    }
    textCursor().insertText(Value);
}

int32_t TCustomRichEdit2::ClientWidth() const
{
    int32_t Width = contentsRect().width();
    // isVisibleTo(this) tests the bar's own state, regardless of whether the control itself is
    // shown.
    if (verticalScrollBar()->isVisibleTo(this))
        Width -= verticalScrollBar()->width();
    return Width;
}

int32_t TCustomRichEdit2::FindText(const QString& SearchStr, int32_t StartPos, int32_t Length,
                                   TSearchTypes Options) const
{
    QTextDocument::FindFlags Flags;
    if (Options & stWholeWord)
        Flags |= QTextDocument::FindWholeWords;
    if (Options & stMatchCase)
        Flags |= QTextDocument::FindCaseSensitively;
    // A negative StartPos searches from 0, but the end limit still uses the given StartPos. The
    // sum is widened to 64 bits, so StartPos plus Length cannot overflow.
    const QTextCursor Found = document()->find(SearchStr, std::max(StartPos, 0), Flags);
    // A negative length searches to the end.
    if (Found.isNull() || (Length >= 0 && Found.selectionEnd() > int64_t(StartPos) + Length))
        return -1;
    return Found.selectionStart();
}

void TCustomRichEdit2::RegisterConversionFormat(const QString& AExtension, TConversionClass AConversionClass)
{
    // Extensions are stored in lower case. ConversionFor returns the first match, so a
    // re-registered txt or rtf is never found.
    ConversionFormats().push_back({AExtension.toLower(), AConversionClass});
}

TConversionClass TCustomRichEdit2::ConversionFor(const QString& AExtension)
{
    const QString Extension = AExtension.toLower();
    for (const TConversionFormat& Format : ConversionFormats())
        if (Format.Extension == Extension)
            return Format.Conversion;
    return nullptr;
}

void TCustomRichEdit2::SetDefaultFormat(const QTextCharFormat& Format)
{
    FDefaultFormat = Format;
    document()->setDefaultFont(Format.font());
    QPalette Palette = palette();
    // The text colour follows the format's foreground, or black when the format has none.
    Palette.setColor(QPalette::Text,
                     Format.hasProperty(QTextFormat::ForegroundBrush) ? Format.foreground().color() : QColor(Qt::black));
    setPalette(Palette);
}

void TCustomRichEdit2::RequestSize(const TRect& Rect)
{
    if (OnResizeRequest)
        OnResizeRequest(this, Rect);
}

void TCustomRichEdit2::SelectionChange()
{
    if (OnSelectionChange)
        OnSelectionChange(this);
}

void TCustomRichEdit2::CheckSelectionChange()
{
    const QTextCursor Cursor = textCursor();
    // Reports only when anchor or position really moved, so a change that fires both signals ends
    // here once.
    if (Cursor.anchor() == FLastAnchor && Cursor.position() == FLastPosition)
        return;
    FLastAnchor = Cursor.anchor();
    FLastPosition = Cursor.position();
    SelectionChange();
}

bool TCustomRichEdit2::ProtectChange(int32_t StartPos, int32_t EndPos)
{
    bool Touched = false;
    // A caret checks the character before it: From is one back (0 at the start) and To is the
    // caret.
    const int32_t From = StartPos == EndPos ? std::max(StartPos - 1, 0) : StartPos;
    const int32_t To = StartPos == EndPos ? StartPos : EndPos;
    // Walks the blocks from the one holding From up to the one holding To, stopping at the first
    // protected hit.
    for (QTextBlock Block = document()->findBlock(From); Block.isValid() && Block.position() <= To && !Touched;
         Block = Block.next()) {
        for (auto It = Block.begin(); !It.atEnd(); ++It) {
            const QTextFragment Fragment = It.fragment();
            const int32_t FStart = Fragment.position();
            const int32_t FEnd = FStart + Fragment.length();
            // At a caret, a fragment counts when it starts before the caret and reaches it. With
            // the caret at 5, a protected fragment 3..5 is touched, but one starting at 5 is not.
            // A range counts fragments that overlap From to To.
            const bool Overlaps = StartPos == EndPos ? FStart < StartPos && FEnd >= StartPos && FEnd > From
                                                     : FStart < To && FEnd > From;
            if (Overlaps && Fragment.charFormat().boolProperty(RichPropProtected)) {
                Touched = true;
                break;
            }
        }
    }
    if (!Touched)
        return true;
    // Protected text is kept unless a handler sets Allow; without a handler the change is refused.
    bool Allow = false;
    if (OnProtectChange)
        OnProtectChange(this, StartPos, EndPos, Allow);
    return Allow;
}

void TCustomRichEdit2::changeEvent(QEvent* Event)
{
    QTextEdit::changeEvent(Event);
    // The control's font is the default text's.
    if (Event->type() == QEvent::FontChange)
        FDefAttributes->Assign(font());
}

bool TCustomRichEdit2::KeyRange(QKeyEvent* Event, int32_t& StartPos, int32_t& EndPos) const
{
    const QTextCursor Cursor = textCursor();
    StartPos = Cursor.selectionStart();
    EndPos = Cursor.selectionEnd();
    // Cut and Paste shortcuts act on the selection as it is.
    if (Event == QKeySequence::Cut || Event == QKeySequence::Paste)
        return true;
    if (Event->key() == Qt::Key_Backspace || Event->key() == Qt::Key_Delete) {
        // Without a selection, Backspace takes one character before the caret and Delete one after
        // it.
        if (StartPos == EndPos) {
            if (Event->key() == Qt::Key_Backspace)
                StartPos = std::max(StartPos - 1, 0);
            else
                EndPos = EndPos + 1;
        }
        return true;
    }
    if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter || Event->key() == Qt::Key_Tab)
        return true;
    // Otherwise only a printable character typed without Ctrl counts as an edit; other keys are
    // not checked.
    return !Event->text().isEmpty() && Event->text().at(0).isPrint() &&
           !(Event->modifiers() & Qt::ControlModifier);
}

void TCustomRichEdit2::keyPressEvent(QKeyEvent* Event)
{
    int32_t StartPos = 0, EndPos = 0;
    // A refused change swallows the key; read-only controls and non-editing keys go straight to
    // the base.
    if (!isReadOnly() && KeyRange(Event, StartPos, EndPos) && !ProtectChange(StartPos, EndPos)) {
        Event->accept();
        return;
    }
    QTextEdit::keyPressEvent(Event);
}

void TCustomRichEdit2::inputMethodEvent(QInputMethodEvent* Event)
{
    // Only committed text is checked; pre-edit text passes through.
    if (!Event->commitString().isEmpty() && !ProtectChange(SelStart(), SelStart() + SelLength())) {
        Event->accept();
        return;
    }
    QTextEdit::inputMethodEvent(Event);
}

void TCustomRichEdit2::insertFromMimeData(const QMimeData* Source)
{
    // Covers both paste and drop; a refused change inserts nothing.
    if (!ProtectChange(SelStart(), SelStart() + SelLength()))
        return;
    QTextEdit::insertFromMimeData(Source);
}

QMimeData* TCustomRichEdit2::createMimeDataFromSelection() const
{
    // Called for copy, cut and drag; remembered to know the clipboard's
    // content as ours when the control goes.
    QMimeData* Data = QTextEdit::createMimeDataFromSelection();
    // The pointer is only compared, in the destructor; the data belongs to whoever asked for it.
    FClipboardData = Data;
    return Data;
}
