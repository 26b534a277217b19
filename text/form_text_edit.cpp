/*
 * Implements a scrollable form-text editor on a QAbstractScrollArea: a TMyFormText document is
 * laid out in tenth-millimetre units, drawn into an off-screen QImage strip, and copied to the
 * viewport at the scroll offsets. Edits from keys, mouse, menu and clipboard go through
 * TMyFormCaretPos, whose callbacks ask either for a new layout (Invalidate sets FInvalide) or for
 * a plain repaint. On each paint, PrepareBuffer first re-formats if needed, fingerprints
 * paragraphs and lines to find the rows that changed, and reallocates the strip when the view
 * leaves it. It then redraws only the dirty rows unless a full repaint was flagged. The caret is
 * drawn over the copied strip by XOR and blinks on a timer while the control has focus.
 */
#include "text/form_text_edit.h"

#include "text/form_text_undo.h"

#include "base/basics_forms.h"
#include "controls/std_images.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_brush.h"
#include "pictures/ext_clipboard.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <QHashFunctions>

#include <cmath>
#include <limits>

namespace {

// Fill for viewport areas outside the document, including the 2-pixel inset around ClientRect.
const QColor BackgroundColor(0xF0, 0xF0, 0xF0);
// Rows drawn above and below the visible part of the buffer.
constexpr int BufferMargin = 200;
// Page scale handed to TMyGraphics when drawing into the buffer; the dirty-row and buffer bounds
// passed alongside it are in the same units as FEditWidth and FEditHeight.
constexpr float EditPageScale = 0.15f;

// Converts tenth-millimetres to buffer pixels (254 tenths per inch), scaled by 1.5 and rounded up;
// for example, 254 at a ScreenDPI of 96 gives 144.
int32_t ToBufferPixels(float MM10)
{
    return int32_t(std::ceil(double(MM10) / 254.0 * ScreenDPI * 1.5));
}

// Decides which keys the control claims in ShortcutOverride: navigation and editing keys always,
// the clipboard, undo, select-all and minus letters only with Ctrl, and any other key only if it
// produces text without Ctrl.
bool EditKey(const QKeyEvent& Event)
{
    const bool ctrl = Event.modifiers() & Qt::ControlModifier;
    switch (Event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Insert:
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        return true;
    case Qt::Key_A:
    case Qt::Key_C:
    case Qt::Key_V:
    case Qt::Key_X:
    case Qt::Key_Z:
    case Qt::Key_Minus:
        return ctrl;
    default:
        return !ctrl && !Event.text().isEmpty();
    }
}

}  // namespace

// Wires the caret's notices to this control. OnRedraw asks for a new layout, while OnRepaint only
// forces the whole buffer to be redrawn with the current layout. Variable, function and
// function-text checks are forwarded to this control's own handlers when they are set.
TMyFormTextEdit::TMyFormTextEdit(QWidget* AOwner)
    : QAbstractScrollArea(AOwner), FFormText(std::make_unique<TMyFormText>())
{
    FCaretPos = std::make_unique<TMyFormCaretPos>(FFormText.get());
    FCaretPos->OnChange = [this](TObject*) { DoChange(); };
    FCaretPos->OnRedraw = [this](TObject*) { Invalidate(); };
    FCaretPos->OnRepaint = [this](TObject*) {
        FRepaint = true;
        viewport()->update();
    };
    FCaretPos->OnSelChange = [this](TObject*) { DoSelChange(); };
    FCaretPos->OnVarSelected = [this](TObject*, TMyFormTextVariable* Part) {
        if (OnVarSelected)
            OnVarSelected(this, Part);
    };
    FCaretPos->OnFuncSelected = [this](TObject*, TMyFormTextFunction* Part) {
        if (OnFuncSelected)
            OnFuncSelected(this, Part);
    };
    FFormText->OnFuncTextOK = [this](TObject*, const QString& FuncText, bool& IsFuncText) {
        if (OnFuncTextOK)
            OnFuncTextOK(this, FuncText, IsFuncText);
    };

    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    // The viewport is painted completely by paintEvent, so Qt need not clear it first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setCursor(Qt::IBeamCursor);

    // Both bars exist from construction, since UpdateScrollBars, GetVisibleRect and every
    // coordinate conversion read their positions.
    FHorzScrollBar = std::make_unique<TMFTEScrollBar>(this, sbHorizontal);
    FVertScrollBar = std::make_unique<TMFTEScrollBar>(this, sbVertical);
    FHorzScrollBar->SetTracking(true);
    FVertScrollBar->SetTracking(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    CreatePopupMenu();
    resize(200, 300);

    // Each timeout flips the caret phase, so a full blink takes one system flash period; for
    // example, a flash time of 1000 ms gives a 500 ms tick, with a floor of 100 ms.
    FCaretTimer.setInterval(std::max(100, QApplication::cursorFlashTime() / 2));
    connect(&FCaretTimer, &QTimer::timeout, this, [this] { CaretBlink(); });
}

TMyFormTextEdit::~TMyFormTextEdit()
{
    // The caret's notices must not reach a half-destroyed control.
    FCaretPos->OnChange = nullptr;
    FCaretPos->OnRedraw = nullptr;
    FCaretPos->OnRepaint = nullptr;
    FCaretPos->OnSelChange = nullptr;
    FCaretPos->OnVarSelected = nullptr;
    FCaretPos->OnFuncSelected = nullptr;
}

void TMyFormTextEdit::CreatePopupMenu()
{
    // Captions, shortcuts and icons are set per item; the numbers passed to add are indices into
    // StdImages22.
    FPopupMenu = new QMenu(this);
    auto add = [this](const QString& Caption, const QKeySequence& Shortcut, int Image, auto Action) {
        QAction* item = FPopupMenu->addAction(Caption);
        item->setShortcut(Shortcut);
        // With WidgetShortcut, a menu item's key sequence is active only while the menu itself has
        // focus; in the editor the same keys are handled by keyPressEvent.
        item->setShortcutContext(Qt::WidgetShortcut);
        if (DMStdImages)
            item->setIcon(QIcon(QPixmap::fromImage(DMStdImages->StdImages22.Image(Image))));
        connect(item, &QAction::triggered, this, Action);
        return item;
    };
    FMIUndo = add(QStringLiteral("Rückgängig"), QKeySequence(Qt::CTRL | Qt::Key_Z), 38, [this] { Undo(); });
    FPopupMenu->addSeparator();
    FMICut = add(QStringLiteral("Ausschneiden"), QKeySequence(Qt::CTRL | Qt::Key_X), 39, [this] { CutToClipboard(); });
    FMICopy = add(QStringLiteral("Kopieren"), QKeySequence(Qt::CTRL | Qt::Key_C), 40, [this] { CopyToClipboard(); });
    FMIPaste =
        add(QStringLiteral("Einfügen"), QKeySequence(Qt::CTRL | Qt::Key_V), 41, [this] { PasteFromClipboard(); });
    // Delete removes at the caret like the Delete key, then asks for a new layout.
    FMIDelete = add(QStringLiteral("Löschen"), QKeySequence(Qt::Key_Delete), 13, [this] {
        FCaretPos->DeleteChar();
        Invalidate();
    });
    FPopupMenu->addSeparator();
    FMISelectAll = add(QStringLiteral("Alles auswählen"), QKeySequence(Qt::CTRL | Qt::Key_A), 86, [this] {
        FCaretPos->SeletcAll();
        UpdateCaretPos(true, true);
    });
}

// Called just before the menu opens, so each item's enabled state matches the current selection,
// undo stack and clipboard.
void TMyFormTextEdit::PopupMenuPopup()
{
    const bool selected = !FFormText->SelRange()->IsEmpty();
    FMIUndo->setEnabled(FCaretPos->CanUndo());
    FMICut->setEnabled(selected);
    FMICopy->setEnabled(selected);
    // Paste is offered for plain text or for the control's own FormTextClipboardFormat.
    FMIPaste->setEnabled(ExtClipboard().HasText() || ExtClipboard().HasFormat(uint16_t(FormTextClipboardFormat)));
    FMIDelete->setEnabled(true);
    FMISelectAll->setEnabled(true);
}

// --- document and sizes ---

void TMyFormTextEdit::SetFormText(TMyFormText* Value)
{
    // The order matters: the document is taken over and laid out at the edit size, and the undo
    // stack is cleared so undo cannot reach into the previous document. The caret then moves to
    // the start and the selection is anchored there, leaving it empty. The caret stays hidden and
    // the layout is marked stale, but no repaint is requested here.
    FFormText->SetOrgFormText(Value);
    TGPRectF r{0, 0, FEditWidth, FEditHeight};
    FFormText->FormatText(r, true, false);
    FCaretPos->UndoStack()->Clear();
    FCaretPos->MoveTextStart();
    FCaretPos->UpdateCurrentPos();
    FFormText->SelRange()->SetStartPos(*FCaretPos);
    FCaretPos->DoSelChange();
    FCaretShown = false;
    FInvalide = true;
}

void TMyFormTextEdit::SetEditWidth(float Value)
{
    if (Value != FEditWidth)
        SetEditSize(Value, FEditHeight);
}

void TMyFormTextEdit::SetEditHeight(float Value)
{
    if (Value != FEditHeight)
        SetEditSize(FEditWidth, Value);
}

void TMyFormTextEdit::SetEditSize(float Width, float Height)
{
    // Negative sizes become zero, and UpdateEditSize replaces a zero with the viewport size; the
    // buffer is dropped because its width depends on FEditWidth.
    FEditWidth = std::max(0.0f, Width);
    FEditHeight = std::max(0.0f, Height);
    UpdateEditSize();
    FBuffer = QImage();
    Invalidate();
}

void TMyFormTextEdit::UpdateEditSize()
{
    // A zero size is taken from the viewport once and then kept; for example, 400 pixels at 96 DPI
    // gives 400 * 254 / 96 = 1058 tenths of a millimetre, truncated by the integer division.
    if (FEditWidth == 0)
        FEditWidth = float(int64_t(viewport()->width()) * 254 / ScreenDPI);
    if (FEditHeight == 0)
        FEditHeight = float(int64_t(viewport()->height()) * 254 / ScreenDPI);
    FBmpHeight = ToBufferPixels(FEditHeight);
    // The buffer gets 20 extra pixel columns beyond the converted edit width.
    FBmpWidth = ToBufferPixels(FEditWidth) + 20;
    CalcScrollRanges();
}

void TMyFormTextEdit::CalcScrollRanges()
{
    // Skipped while FAutoRangeCount is raised, which resizeEvent does around the base-class
    // resize.
    if (FAutoRangeCount > 0)
        return;
    FHorzScrollBar->ComputeRange();
    FVertScrollBar->ComputeRange();
}

void TMyFormTextEdit::UpdateScrollBars()
{
    // FUpdatingScrollBars blocks re-entry while a bar refresh triggers further updates.
    if (FUpdatingScrollBars || !FHorzScrollBar || !FVertScrollBar)
        return;
    FUpdatingScrollBars = true;
    // Both bars are always there (disabled when there is nothing to
    // scroll), so the second one sees the client as it is.
    if (FVertScrollBar->RangeExceedsClient()) {
        FHorzScrollBar->Refresh(false, true);
        FVertScrollBar->Refresh(true, false);
    } else {
        FVertScrollBar->Refresh(false, true);
        FHorzScrollBar->Refresh(true, false);
    }
    FUpdatingScrollBars = false;
}

QRect TMyFormTextEdit::GetDocumentRect() const
{
    return QRect(0, 0, FBmpWidth, FBmpHeight);
}

QRect TMyFormTextEdit::ClientRect() const
{
    // The document is drawn 2 pixels inside the viewport on each side; every mouse and caret
    // conversion subtracts this origin.
    return viewport()->rect().adjusted(2, 2, -2, -2);
}

QRect TMyFormTextEdit::GetVisibleRect() const
{
    // Returns the visible part in buffer-pixel coordinates, starting at the current scroll
    // positions, with the client size.
    const QRect r = ClientRect();
    return QRect(FHorzScrollBar->Position(), FVertScrollBar->Position(), r.width(), r.height());
}

// Repaints from the existing buffer without a new layout, unlike Invalidate.
void TMyFormTextEdit::InvalidateClient()
{
    viewport()->update();
}

void TMyFormTextEdit::Invalidate()
{
    // FInvalide makes the next PrepareBuffer re-format the text before drawing.
    FInvalide = true;
    viewport()->update();
}

void TMyFormTextEdit::Update()
{
    Invalidate();
}

// --- text operations ---

QString TMyFormTextEdit::SelText() const
{
    return FFormText->SelRange()->SelText();
}

void TMyFormTextEdit::SetSelText(const QString& Value)
{
    FFormText->SelRange()->SetSelText(Value);
    // Replacing the selection changes the layout, so this goes through Invalidate.
    Update();
}

void TMyFormTextEdit::SetNoSource(bool Value)
{
    if (Value == FNoSource)
        return;
    FNoSource = Value;
    // With no source the control is disabled and paintEvent shows only the notice text.
    setEnabled(!FNoSource);
    viewport()->update();
}

void TMyFormTextEdit::SetNoSourceText(const QString& Value)
{
    if (Value == FNoSourceText)
        return;
    FNoSourceText = Value;
    viewport()->update();
}

TMyFormTextAttributes& TMyFormTextEdit::RangeTextAttributes() const
{
    return FFormText->SelRange()->TextAttributes();
}

TMyFormParaAttributes& TMyFormTextEdit::RangeParaAttributes() const
{
    return FFormText->SelRange()->ParaAttributes();
}

QString TMyFormTextEdit::AktFontname() const
{
    return FCaretPos->AktFontname();
}

QString TMyFormTextEdit::FirstLineText() const
{
    return FFormText->FirstLineText();
}

bool TMyFormTextEdit::IsEmpty() const
{
    return FFormText->IsEmpty();
}

void TMyFormTextEdit::InsertChar(QChar Ch, const QString& FontName)
{
    FCaretPos->InsertChar(Ch, FontName);
    Invalidate();
}

void TMyFormTextEdit::InsertVariable(const QString& VarName)
{
    FCaretPos->InsertVariable(VarName);
    Invalidate();
}

void TMyFormTextEdit::InsertFunction(const QString& FuncText)
{
    FCaretPos->InsertFunction(FuncText);
    Invalidate();
}

void TMyFormTextEdit::InsertText(const QString& Text)
{
    // Empty text inserts nothing but still asks for a new layout.
    if (!Text.isEmpty())
        FCaretPos->InsertText(Text);
    Invalidate();
}

void TMyFormTextEdit::ChangeVarName(TMyFormTextVariable* VarPart, const QString& VarName)
{
    FCaretPos->ChangeVarName(VarPart, VarName);
    Update();
}

void TMyFormTextEdit::ChangeFunction(TMyFormTextFunction* FuncPart, const QString& FuncText)
{
    FCaretPos->ChangeFunction(FuncPart, FuncText);
    Update();
}

void TMyFormTextEdit::Undo()
{
    // Redraws only when CallUndo reports that something was undone.
    if (FCaretPos->CallUndo())
        Invalidate();
}

void TMyFormTextEdit::CopyToClipboard()
{
    FFormText->SelRange()->CopyToClipboard();
}

void TMyFormTextEdit::CutToClipboard()
{
    FFormText->SelRange()->CutToClipboard();
    Invalidate();
}

void TMyFormTextEdit::PasteFromClipboard()
{
    FFormText->SelRange()->PasteFromClipboard();
    Invalidate();
}

void TMyFormTextEdit::DoChange()
{
    if (OnChange)
        OnChange(this);
}

void TMyFormTextEdit::DoSelChange()
{
    if (OnSelChange)
        OnSelChange(this);
}

// --- caret ---

void TMyFormTextEdit::UpdateCaretPos(bool Moved, bool Shift, bool NoScroll)
{
    // Without paragraphs there is no position for the caret to take.
    if (FFormText->ParaCount() == 0)
        return;
    const QRect r = ClientRect();
    // The caret is given the viewport offset of buffer pixel 0,0, which is the client origin minus
    // the scroll positions.
    FCaretPos->UpdateCaret(viewport(), r.left() - FHorzScrollBar->Position(), r.top() - FVertScrollBar->Position(),
                           Moved, Shift);
    FCaretShown = true;
    // If scrolling was needed, the caret is placed again at the new offsets with Moved and Shift
    // false, so the move and any selection extension are not applied twice.
    if (!NoScroll && ScrollCaretInView(FCaretPos->CaretPos()))
        FCaretPos->UpdateCaret(viewport(), r.left() - FHorzScrollBar->Position(),
                               r.top() - FVertScrollBar->Position(), false, false);
    viewport()->update();
}

bool TMyFormTextEdit::ScrollCaretInView(const QPoint& CaretPoint)
{
    // Caret and visible rect are both in buffer pixels.
    const QRect v = GetVisibleRect();
    const int x = CaretPoint.x();
    const int y = CaretPoint.y();
    int h = v.left();
    int t = v.top();
    // The limits are the buffer's, in pixels like the caret point.
    if (x < v.left() + 20)
        h = std::max(0, x - 100);
    else if (x > v.left() + v.width() - 20)
        h = std::min(FBmpWidth, x + 100) - v.width();
    // Vertically, the margin is 40 pixels and the caret is brought to the middle; for example,
    // with top 0, height 300 and caret y 290 (above 260), t = min(FBmpHeight, 440) - 300 = 140
    // when the buffer is at least 440 rows high.
    if (y < v.top() + 40)
        t = std::max(0, y - v.height() / 2);
    else if (y > v.top() + v.height() - 40)
        t = std::min(FBmpHeight, y + v.height() / 2) - v.height();
    // Positions are kept within each bar's range, so near the ends the caret may stay off-centre.
    h = std::clamp(h, 0, FHorzScrollBar->CalcRange());
    t = std::clamp(t, 0, FVertScrollBar->CalcRange());
    // Returns true only when either position changed, which tells UpdateCaretPos to place the
    // caret again.
    if (h == v.left() && t == v.top())
        return false;
    FHorzScrollBar->SetPosition(h);
    FVertScrollBar->SetPosition(t);
    UpdateScrollBars();
    return true;
}

void TMyFormTextEdit::CaretBlink()
{
    // paintEvent draws the caret only in the true phase, so toggling and repainting makes it
    // blink.
    FCaretPhase = !FCaretPhase;
    viewport()->update();
}

// --- painting ---

std::vector<TMyFormTextEdit::TParaMark> TMyFormTextEdit::ParaMarks() const
{
    // Builds one fingerprint per paragraph, index by index. Look hashes what changes appearance
    // but not layout (justification, colours, underline and the part pointers), and Stamp is the
    // paragraph's layout stamp. Lines holds a hash per laid-out line, and LineRows holds each
    // line's vertical extent.
    std::vector<TParaMark> marks;
    marks.reserve(size_t(FFormText->ParaCount()));
    for (int i = 0; i < FFormText->ParaCount(); ++i) {
        const TMyFormTextParagraph* para = FFormText->GetPara(i);
        size_t look = qHashMulti(0, int(para->Justification()), para->BackColor(), para->PartsCount());
        for (int k = 0; k < para->PartsCount(); ++k) {
            const TMyFormTextPart* part = para->GetPart(k);
            look = qHashMulti(look, quintptr(part), part->FontColor(), part->BackColor(), int(part->Underline()),
                              part->UnderWord(), part->UnderColor());
        }
        TParaMark mark{para, para->ParaRect(), para->LayoutStamp(), look, {}, {}};
        // The lines of a paragraph not laid out again are those shown.
        if (size_t(i) < FMarks.size() && FMarks[size_t(i)].Para == para &&
            FMarks[size_t(i)].Stamp == mark.Stamp) {
            mark.Lines = FMarks[size_t(i)].Lines;
            mark.LineRows = FMarks[size_t(i)].LineRows;
            const float shift = mark.Rect.Y - FMarks[size_t(i)].Rect.Y;
            for (auto& rows : mark.LineRows) {
                rows.first += shift;
                rows.second += shift;
            }
            marks.push_back(std::move(mark));
            continue;
        }
        const TMyFormTextLines& lines = para->Lines();
        for (int l = 0; l < lines.Count(); ++l) {
            const TMyFormTextLine* line = lines.GetLine(l);
            // A line's hash covers its height, sub-part count and each sub-part's text, terminator
            // and rectangle; its rows span the lowest top to the highest bottom of those
            // rectangles.
            size_t shows = qHashMulti(0, line->LineHeight(), line->Count());
            float top = std::numeric_limits<float>::infinity();
            float bottom = -top;
            for (int k = 0; k < line->Count(); ++k) {
                const TMyFormTextSubPart* sp = line->SubPart(k);
                const TGPRectF r = sp->TextRect();
                shows = qHashMulti(shows, sp->PartText(), int(sp->Terminator()), r.X, r.Y, r.Width, r.Height);
                top = std::min(top, r.Y);
                bottom = std::max(bottom, r.Y + r.Height);
            }
            mark.Lines.push_back(shows);
            mark.LineRows.emplace_back(top, bottom);
        }
        marks.push_back(std::move(mark));
    }
    return marks;
}

void TMyFormTextEdit::MarkChangedRows()
{
    const std::vector<TParaMark> now = ParaMarks();
    auto addRows = [this](float Top, float Bottom) {
        // Glyphs and marks may reach a little beyond their rows.
        const float slack = 30;
        const float top = Top - slack;
        const float bottom = Bottom + slack;
        // An empty dirty range is kept as bottom below top (0 and -1 after PrepareBuffer); the
        // first rows replace it, and later rows widen it. For example, rows 100..200 into an empty
        // range give 70..230.
        if (FDirtyBottom < FDirtyTop) {
            FDirtyTop = top;
            FDirtyBottom = bottom;
        } else {
            FDirtyTop = std::min(FDirtyTop, top);
            FDirtyBottom = std::max(FDirtyBottom, bottom);
        }
    };
    auto add = [&](const TGPRectF& R) { addRows(R.Y, R.Y + R.Height); };
    // Paragraphs are paired by index, so one added or removed in the middle marks every later one
    // as changed, and paragraphs that exist on only one side contribute their whole rect.
    const size_t count = std::max(now.size(), FMarks.size());
    for (size_t i = 0; i < count; ++i) {
        const TParaMark* was = i < FMarks.size() ? &FMarks[i] : nullptr;
        const TParaMark* is = i < now.size() ? &now[i] : nullptr;
        // Identical pointer, stamp, look and rect mean nothing on screen changed for this
        // paragraph.
        const bool same = was && is && was->Para == is->Para && was->Stamp == is->Stamp && was->Look == is->Look &&
                          was->Rect.X == is->Rect.X && was->Rect.Y == is->Rect.Y &&
                          was->Rect.Width == is->Rect.Width && was->Rect.Height == is->Rect.Height;
        if (same)
            continue;
        // Laid out again in the same place: only the lines that differ.
        const bool inPlace = was && is && was->Para == is->Para && was->Look == is->Look &&
                             was->Rect.Y == is->Rect.Y && was->Rect.Height == is->Rect.Height;
        if (inPlace) {
            const size_t lines = std::max(was->Lines.size(), is->Lines.size());
            for (size_t l = 0; l < lines; ++l) {
                const bool inWas = l < was->Lines.size();
                const bool inIs = l < is->Lines.size();
                if (inWas && inIs && was->Lines[l] == is->Lines[l])
                    continue;
                if (inWas)
                    addRows(was->LineRows[l].first, was->LineRows[l].second);
                if (inIs)
                    addRows(is->LineRows[l].first, is->LineRows[l].second);
            }
            continue;
        }
        if (was)
            add(was->Rect);
        if (is)
            add(is->Rect);
    }
    FMarks = now;
}

void TMyFormTextEdit::PrepareBuffer()
{
    // A stale layout is re-formatted at the edit size first; FormatText may enlarge r, which is
    // checked next.
    if (FInvalide) {
        TGPRectF r{0, 0, FEditWidth, FEditHeight};
        FFormText->FormatText(r, true, false);
        // A taller text makes the edit area taller instead of being cut.
        if (r.Height > FEditHeight) {
            FEditHeight = r.Height;
            UpdateEditSize();
            FBuffer = QImage();
        }
        FInvalide = false;
        // Only the rows of changed paragraphs are drawn again, unless a
        // selection is or was shown or the text colour changed.
        MarkChangedRows();
        // A selection shown now or drawn last time, or a new default text colour, can affect rows
        // outside the changed paragraphs, so the whole buffer is redrawn.
        if (FDrawnSelection || !FFormText->SelRange()->IsEmpty() || FMarkedColor != FFormText->DefaultColor())
            FRepaint = true;
        UpdateCaretPos(false, false);
    }
    const QRect client = ClientRect();
    const int v = FVertScrollBar->Position();
    // The buffer holds rows from FBufferTop down and is reused only while its width matches and it
    // still covers every visible row.
    const bool covered = !FBuffer.isNull() && FBuffer.width() == std::max(1, FBmpWidth) && v >= FBufferTop &&
                         v + client.height() <= FBufferTop + FBuffer.height();
    if (!covered) {
        // A new strip starts BufferMargin rows above the view and spans the client plus both
        // margins, cut at the document end and at least 1 row; for example, v 500, client height
        // 300 and FBmpHeight 2000 give top 300 and 700 rows.
        FBufferTop = std::max(0, v - BufferMargin);
        const int rows = std::clamp(FBmpHeight - FBufferTop, 1, client.height() + 2 * BufferMargin);
        FBuffer = QImage(std::max(1, FBmpWidth), rows, QImage::Format_ARGB32_Premultiplied);
        FRepaint = true;
    }
    // The buffer's pixel bounds are converted into the dirty range's units, and the range is
    // clipped to them; a forced repaint takes the whole buffer.
    const float top = EditPixelsToMM10(float(FBufferTop));
    const float bottom = top + EditPixelsToMM10(float(FBuffer.height()));
    float from = FDirtyTop;
    float to = FDirtyBottom;
    if (FRepaint) {
        from = top;
        to = bottom;
    }
    from = std::max(from, top);
    to = std::min(to, bottom);
    if (to > from) {
        QPainter painter(&FBuffer);
        TMyGraphics graphics(&painter, false, false);
        graphics.SetPageScale(EditPageScale);
        // Shifts drawing up so that the buffer's top row sits at y 0, and clips to the rows being
        // redrawn so the rest of the buffer is kept.
        graphics.TranslateTransform(0, -top);
        const TGPRectF rows{0, from, EditPixelsToMM10(float(FBuffer.width())) + 1, to - from};
        graphics.SetClip(rows);
        const TGPSolidBrush white(0xFFFFFFFF);
        graphics.FillRectangle(&white, rows);
        FFormText->DrawEditText(graphics, from, to);
        // These record what was drawn, for the full-repaint test in the next layout pass.
        FDrawnSelection = !FFormText->SelRange()->IsEmpty();
        FMarkedColor = FFormText->DefaultColor();
    }
    // The dirty range is reset to empty only after the draw, so rows not drawn because they fell
    // outside the buffer are not carried over.
    FRepaint = false;
    FDirtyTop = 0;
    FDirtyBottom = -1;
}

void TMyFormTextEdit::PaintNotice(QPainter& Painter)
{
    // The text falls back to a built-in notice when FNoSourceText is empty.
    QString text = FNoSourceText.isEmpty() ? QStringLiteral("Es muss zunächst eine\rSeriendruck-Datenquelle "
                                                            "ausgewählt\rund mind. 1 Datensatz vorhanden sein!")
                                           : FNoSourceText;
    // Two leading breaks push the notice down, and carriage returns become line feeds so drawText
    // starts new lines at them.
    text = QStringLiteral("\r\r") + text;
    text.replace(QChar(13), QChar(10));
    QFont font = this->font();
    font.setPointSize(11);
    font.setBold(true);
    font.setItalic(true);
    Painter.setFont(font);
    Painter.setPen(QColor(255, 0, 0));
    Painter.drawText(ClientRect(), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text);
}

void TMyFormTextEdit::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    if (FNoSource) {
        painter.fillRect(viewport()->rect(), palette().window());
        PaintNotice(painter);
        return;
    }
    PrepareBuffer();
    const QRect client = ClientRect();
    const int h = FHorzScrollBar->Position();
    const int v = FVertScrollBar->Position();
    // The copied part is the client area cut to what remains of the document past the scroll
    // positions; the rest of the viewport is filled with the background colour.
    const QRect shown(client.topLeft(),
                      QSize(std::min(client.width(), FBmpWidth - h), std::min(client.height(), FBmpHeight - v)));
    const QRegion around = QRegion(viewport()->rect()).subtracted(QRegion(shown));
    for (const QRect& r : around)
        painter.fillRect(r, BackgroundColor);
    // The source row is offset by FBufferTop because the buffer starts there, not at document row
    // 0.
    painter.drawImage(shown.topLeft(), FBuffer, QRect(h, v - FBufferTop, shown.width(), shown.height()));
    // The caret is drawn only once placed, in the visible blink phase, and while focused; XOR with
    // white inverts the pixels beneath it, clipped to the document area.
    if (FCaretShown && FCaretPhase && hasFocus()) {
        const QPoint at = FCaretPos->CaretPos();
        const QRect caret(client.left() - h + at.x(), client.top() - v + at.y(), FCaretPos->CaretRect().width(),
                          FCaretPos->CaretRect().height());
        painter.setClipRect(shown);
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter.fillRect(caret, Qt::white);
    }
}

// --- input ---

void TMyFormTextEdit::keyPressEvent(QKeyEvent* Event)
{
    // Without a source or paragraphs, keys go to the scroll area unhandled.
    if (FNoSource || FFormText->ParaCount() == 0) {
        QAbstractScrollArea::keyPressEvent(Event);
        return;
    }
    const bool shift = Event->modifiers() & Qt::ShiftModifier;
    const bool ctrl = Event->modifiers() & Qt::ControlModifier;
    bool consumed = true;
    switch (Event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Shift+Enter inserts character 13 within the paragraph, while plain Enter starts a new
        // paragraph.
        if (shift)
            FCaretPos->ProcessChar(QChar(13), true);
        else
            FCaretPos->InsertParagraph();
        Invalidate();
        break;
    case Qt::Key_End:
        if (ctrl)
            FCaretPos->MoveTextEnd();
        else
            FCaretPos->MoveLineEnd();
        UpdateCaretPos(true, shift);
        break;
    case Qt::Key_Home:
        if (ctrl)
            FCaretPos->MoveTextStart();
        else
            FCaretPos->MoveLineStart();
        UpdateCaretPos(true, shift);
        break;
    case Qt::Key_Left:
        FCaretPos->MoveLeft();
        UpdateCaretPos(true, shift);
        break;
    case Qt::Key_Right:
        FCaretPos->MoveRight();
        UpdateCaretPos(true, shift);
        break;
    case Qt::Key_Up:
        // Up and Down take the shift state themselves, so the caret is then placed with Moved and
        // Shift false.
        FCaretPos->MoveUp(shift);
        UpdateCaretPos(false, false);
        break;
    case Qt::Key_Down:
        FCaretPos->MoveDown(shift);
        UpdateCaretPos(false, false);
        break;
    case Qt::Key_Insert:
        // Ctrl+Insert copies, Shift+Insert pastes, and Insert alone toggles insert mode.
        if (ctrl) {
            CopyToClipboard();
        } else if (shift) {
            PasteFromClipboard();
        } else {
            FCaretPos->SetInsertMode(!FCaretPos->InsertMode());
            UpdateCaretPos(true, false);
        }
        break;
    case Qt::Key_Delete:
        if (shift) {
            CutToClipboard();
        } else {
            FCaretPos->DeleteChar();
            Invalidate();
        }
        break;
    case Qt::Key_Backspace:
        // Backspace goes through ProcessChar as character 8.
        FCaretPos->ProcessChar(QChar(8), true);
        Invalidate();
        break;
    case Qt::Key_A:
    case Qt::Key_C:
    case Qt::Key_V:
    case Qt::Key_X:
    case Qt::Key_Z:
    case Qt::Key_Minus:
        // Without Ctrl these letters fall through to the typed-text loop below.
        consumed = ctrl;
        if (!ctrl)
            break;
        if (Event->key() == Qt::Key_A) {
            FCaretPos->SeletcAll();
            UpdateCaretPos(true, true);
        } else if (Event->key() == Qt::Key_C) {
            CopyToClipboard();
        } else if (Event->key() == Qt::Key_V) {
            PasteFromClipboard();
        } else if (Event->key() == Qt::Key_X) {
            CutToClipboard();
        } else if (Event->key() == Qt::Key_Z) {
            Undo();
        } else if (!(Event->modifiers() & Qt::KeypadModifier)) {
            FCaretPos->ProcessChar(FormTextSoftHyphen, true);
            Invalidate();
        } else {
            consumed = false;
        }
        break;
    default:
        consumed = false;
        break;
    }
    // Unclaimed keys without Ctrl insert their text, skipping control characters below 32 and 127;
    // for example, Tab's character 9 is dropped.
    if (!consumed && !ctrl) {
        // Typed characters; other control characters are ignored.
        bool typed = false;
        for (const QChar ch : Event->text()) {
            if (ch.unicode() >= 32 && ch.unicode() != 127) {
                FCaretPos->ProcessChar(ch, true);
                typed = true;
            }
        }
        if (typed) {
            Invalidate();
            consumed = true;
        }
    }
    if (consumed)
        Event->accept();
    else
        QAbstractScrollArea::keyPressEvent(Event);
}

bool TMyFormTextEdit::event(QEvent* Event)
{
    // The control's own keys go before shortcuts of the window around it.
    if (Event->type() == QEvent::ShortcutOverride && EditKey(*static_cast<QKeyEvent*>(Event))) {
        Event->accept();
        return true;
    }
    return QAbstractScrollArea::event(Event);
}

void TMyFormTextEdit::mousePressEvent(QMouseEvent* Event)
{
    if (FFormText->ParaCount() == 0)
        return;
    const QRect r = ClientRect();
    const int h = FHorzScrollBar->Position();
    const int v = FVertScrollBar->Position();
    // Mouse positions become buffer pixels by removing the client origin and adding the scroll
    // positions.
    const int x = int(Event->position().x()) - r.left() + h;
    const int y = int(Event->position().y()) - r.top() + v;
    const bool left = Event->button() == Qt::LeftButton;
    const bool right = Event->button() == Qt::RightButton;
    // A right-click inside the selection leaves the caret where it is, so the context menu acts on
    // that selection; Shift extends the selection only for the left button.
    if (left || (right && !FFormText->SelRange()->IsClicked(x, y))) {
        FCaretPos->SetCurrentPos(viewport(), x, y, r.left() - h, r.top() - v,
                                 left && (Event->modifiers() & Qt::ShiftModifier));
        FCaretShown = true;
        viewport()->update();
    }
    setFocus(Qt::MouseFocusReason);
}

void TMyFormTextEdit::mouseMoveEvent(QMouseEvent* Event)
{
    // Dragging with the left button extends the selection to the pointer.
    if (FFormText->ParaCount() == 0 || !(Event->buttons() & Qt::LeftButton))
        return;
    const QRect r = ClientRect();
    const int h = FHorzScrollBar->Position();
    const int v = FVertScrollBar->Position();
    FCaretPos->SetCurrentPos(viewport(), int(Event->position().x()) - r.left() + h,
                             int(Event->position().y()) - r.top() + v, r.left() - h, r.top() - v, true);
    viewport()->update();
}

void TMyFormTextEdit::contextMenuEvent(QContextMenuEvent* Event)
{
    PopupMenuPopup();
    FPopupMenu->popup(Event->globalPos());
}

void TMyFormTextEdit::focusInEvent(QFocusEvent* Event)
{
    QAbstractScrollArea::focusInEvent(Event);
    // The caret is placed and shown in its visible phase at once, then the blink timer starts.
    UpdateCaretPos(false, false);
    FCaretPhase = true;
    FCaretTimer.start();
}

void TMyFormTextEdit::focusOutEvent(QFocusEvent* Event)
{
    QAbstractScrollArea::focusOutEvent(Event);
    FCaretTimer.stop();
    // The caret is hidden and the blink stops until focus returns.
    FCaretShown = false;
    viewport()->update();
}

void TMyFormTextEdit::resizeEvent(QResizeEvent* Event)
{
    // The raised count stops CalcScrollRanges while the base class resizes, and the ranges are
    // computed once afterwards with scroll-bar updates blocked.
    ++FAutoRangeCount;
    QAbstractScrollArea::resizeEvent(Event);
    --FAutoRangeCount;
    FUpdatingScrollBars = true;
    CalcScrollRanges();
    FUpdatingScrollBars = false;
    UpdateScrollBars();
    // Edit size and bitmap sizes are refreshed, and the buffer is dropped so the next paint
    // allocates a strip for the new client height.
    UpdateEditSize();
    if (!FUpdatingScrollBars)
        FBuffer = QImage();
}
