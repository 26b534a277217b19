/*
 * TPanels shows a scrolling list of equal-height rows whose look and per-row data come from
 * template children placed on it. SetCount keeps the templates' counts, the item pointers in
 * FInfos and the owned blocks in FBlocks in step, then resets scrolling to the top. The scroll
 * bar's position is the source of the first visible row: ScrollBarChange copies it into FTopPanel
 * and asks the templates to move their row buttons. Painting draws the background, the frame and
 * an edge per visible row, then lets every template paint that row. A press on a row other than
 * the selected one goes through ChangeIndex, whose OnChangeIndex handler may refuse the change.
 */
#include "controls/panels.h"

#include "base/basics_forms.h"
#include "platform/vcl/math_utils.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>

namespace {

// TRect holds right and bottom edges, so the width and height are taken from it for QRect.
QRect ToQRect(const TRect& R) { return QRect(R.Left, R.Top, R.Width(), R.Height()); }

} // namespace

TPanels::TPanels(QWidget* Parent)
    : QWidget(Parent), FVertScrollBar(new TScrollBar95(this))
{
    FVertScrollBar->SetKind(sbVertical);
    FVertScrollBar->SetSmallChange(1);
    FVertScrollBar->resize(style()->pixelMetric(QStyle::PM_ScrollBarExtent), FVertScrollBar->height());
    // Every change of the bar's position ends in ScrollBarChange, which moves FTopPanel.
    FVertScrollBar->OnChange = [this](TObject*) { ScrollBarChange(); };
    FVertScrollBar->hide();
    resize(150, 180);
}

TPanels::~TPanels() = default;

// Only children whose template was first placed on this list count; a template bound to another
// list is skipped. The order is Qt's child order, which is also the paint order.
std::vector<TPanelsTemplate*> TPanels::Templates() const
{
    std::vector<TPanelsTemplate*> result;
    for (QObject* child : children())
        if (auto* t = dynamic_cast<TPanelsTemplate*>(child); t && t->Panels() == this)
            result.push_back(t);
    return result;
}

// The rows that fit, capped by the row count; for example 3 fit and 2 exist gives 2.
int32_t TPanels::VisibleRows() const
{
    return std::max(0, std::min(FPanelsVisible, FPanelsCount));
}

void TPanels::SetCount(int32_t Value)
{
    Value = std::max(Value, 0);
    if (Value == FPanelsCount)
        return;
    // Any change of count scrolls back to the first row.
    FTopPanel = 0;
    const std::vector<TPanelsTemplate*> templates = Templates();
    if (Value < FPanelsCount) {
        // While FDeleting is above zero, resizeEvent skips DoResize and update for resizes caused
        // by shrinking templates.
        ++FDeleting;
        FPanelsCount = Value;
        for (auto it = templates.rbegin(); it != templates.rend(); ++it)
            (*it)->SetCount(Value);
        --FDeleting;
        // Keeps the selection inside the rows; index 5 with a new count of 3 becomes 2, and a
        // count of 0 gives -1 (no selection).
        if (FPanelIndex >= Value)
            FPanelIndex = Value - 1;
    } else {
        // The count is raised before the templates grow.
        FPanelsCount = Value;
        for (TPanelsTemplate* t : templates)
            t->SetCount(Value);
    }
    const size_t old = FInfos.size();
    // New slots start null; with AutoAllocSize each gets a zero-filled block owned by FBlocks.
    // Shrinking frees the removed rows' blocks.
    FInfos.resize(size_t(Value), nullptr);
    FBlocks.resize(size_t(Value));
    if (FAutoAllocSize > 0)
        for (size_t i = old; i < size_t(Value); ++i) {
            FBlocks[i] = std::make_unique<std::byte[]>(size_t(FAutoAllocSize));
            FInfos[i] = FBlocks[i].get();
        }
    FVertScrollBar->SetPosition(0);
    FVertScrollBar->setVisible(FPanelsCount > 0 && FPanelsVisible < FPanelsCount);
    // For example 10 rows with 4 visible give max 9 and page 4. The maximum never drops below 1.
    const int32_t max = FPanelsCount < 2 ? 1 : FPanelsCount - 1;
    FVertScrollBar->SetMax(max);
    FVertScrollBar->SetPageSize(std::max(1, std::min(FPanelsVisible, max)));
    ShowRowButtons();
    repaint();
}

void TPanels::SetPanelsHeight(int32_t Value)
{
    FPanelsHeight = Value;
    Relayout();
}

void TPanels::SetEnabled(bool Value)
{
    FEnabled = Value;
    update();
}

void TPanels::SetFramed(bool Value)
{
    if (Value == FFramed)
        return;
    FFramed = Value;
    Relayout();
}

void TPanels::SetFrameWidth(int32_t Value)
{
    if (Value == FFrameWidth)
        return;
    FFrameWidth = Value;
    Relayout();
}

void TPanels::SetColor(TColor Value)
{
    FColor = Value;
    update();
}

// CalcRows must run first because PlaceScrollBar uses the FHeight it sets.
void TPanels::Relayout()
{
    CalcRows();
    PlaceScrollBar();
    repaint();
}

void TPanels::CalcRows()
{
    const int32_t f = FrameSize();
    // For example a height of 180, a frame of 1 and rows of 50 give (180 - 2) / 50 = 3 rows and
    // FHeight 150. A row height of 0 or less shows no rows.
    FPanelsVisible = FPanelsHeight > 0 ? (height() - 2 * f) / FPanelsHeight : 0;
    FHeight = FPanelsVisible * FPanelsHeight;
    FVertScrollBar->SetLargeChange(FPanelsVisible > 0 ? FPanelsVisible : 1);
    FVertScrollBar->SetPageSize(std::max(1, std::min(FPanelsVisible, FPanelsCount)));
    FVertScrollBar->setVisible(FPanelsCount > 0 && FPanelsVisible < FPanelsCount);
    ShowRowButtons();
}

void TPanels::PlaceScrollBar()
{
    const int32_t f = FrameSize();
    const int bw = FVertScrollBar->width();
    // The bar sits at the right inside the frame and is only as tall as the whole rows, not the
    // widget.
    FVertScrollBar->setGeometry(width() - bw - 2 * f, f, bw, std::max(FHeight, 0));
}

// Index is a visible position, not a row number; for frame 1 and rows of 50, position 2 spans top
// 101 to bottom 151. The rows give up the bar's width only while it is shown.
TRect TPanels::GetPanelBounds(int32_t Index) const
{
    const int32_t f = FrameSize();
    const int32_t top = f + Index * FPanelsHeight;
    const int32_t bar = FVertScrollBar->isHidden() ? 0 : FVertScrollBar->width();
    return TRect{f, top, width() - bar - 2 * f, top + FPanelsHeight};
}

// Returns the row number (position plus FTopPanel), or -1 when the point is in no visible row.
int32_t TPanels::IndexAt(int X, int Y) const
{
    for (int32_t i = 0; i < VisibleRows(); ++i) {
        const TRect r = GetPanelBounds(i);
        if (X >= r.Left && X < r.Right && Y >= r.Top && Y < r.Bottom)
            return i + FTopPanel;
    }
    return -1;
}

// A duplicated item gives its first row.
int32_t TPanels::IndexOf(const void* Item) const
{
    const auto it = std::find(FInfos.begin(), FInfos.end(), Item);
    return it == FInfos.end() ? -1 : int32_t(it - FInfos.begin());
}

void* TPanels::Infos(int32_t Index) const
{
    if (FInfos.empty())
        return nullptr;
    // Out-of-range indexes are clamped, so -5 reads row 0 and a too-large index reads the last
    // row.
    return FInfos[size_t(std::clamp(Index, 0, int32_t(FInfos.size()) - 1))];
}

void TPanels::SetInfos(int32_t Index, void* Value)
{
    if (!FInfos.empty())
        FInfos[size_t(std::clamp(Index, 0, int32_t(FInfos.size()) - 1))] = Value;
}

// SetCount also scrolls to the top. With AutoAllocSize the new block is the item and Ptr is
// ignored.
void* TPanels::Add(void* Ptr)
{
    SetCount(FPanelsCount + 1);
    if (FAutoAllocSize > 0)
        return FInfos.back();
    FInfos.back() = Ptr;
    return Ptr;
}

// Moves only the bar; FTopPanel follows through ScrollBarChange.
void TPanels::ScrollBy(int32_t Delta)
{
    if (Delta != 0)
        FVertScrollBar->SetPosition(FVertScrollBar->Position() + Delta);
}

// Does nothing while every row fits, since then the bar is hidden.
void TPanels::MouseWheelDown()
{
    if (!FVertScrollBar->isHidden())
        ScrollBy(1);
}

void TPanels::MouseWheelUp()
{
    if (!FVertScrollBar->isHidden())
        ScrollBy(-1);
}

void TPanels::ShowPanel(int32_t Index)
{
    // Capped so the last page stays full; 10 rows, 4 visible and index 8 give position 6.
    FVertScrollBar->SetPosition(std::min(Index, FPanelsCount - FPanelsVisible));
}

void TPanels::ScrollTo(const void* Item)
{
    const int32_t i = IndexOf(Item);
    if (i >= 0)
        ShowPanel(i);
}

// Goes through ChangeIndex, so OnChangeIndex can still refuse; the result only tells whether the
// item was found.
bool TPanels::SelectItem(const void* Item)
{
    const int32_t i = IndexOf(Item);
    if (i >= 0)
        ChangeIndex(i, false);
    return i >= 0;
}

void TPanels::SetPanelIndex(int32_t Value)
{
    if (Value != FPanelIndex)
        ChangeIndex(Value, false);
}

// Allowed starts true; a handler that sets it false leaves the selection and the painting as they
// were. Clicked tells the handler whether a mouse press caused the change.
void TPanels::ChangeIndex(int32_t Index, bool Clicked)
{
    bool allowed = true;
    if (OnChangeIndex)
        OnChangeIndex(this, Index, Clicked, allowed);
    if (!allowed)
        return;
    FPanelIndex = Index;
    ShowRowButtons();
    repaint();
}

void TPanels::ChangeScale(int32_t M, int32_t D)
{
    // D == 0 is refused so MulDiv never divides by zero.
    if (M == D || D == 0)
        return;
    setGeometry(MulDiv(x(), M, D), MulDiv(y(), M, D), MulDiv(width(), M, D), MulDiv(height(), M, D));
    // For example M 3 and D 2 turn a row height of 50 into 75.
    FPanelsHeight = MulDiv(FPanelsHeight, M, D);
    FHeight = MulDiv(FHeight, M, D);
}

void TPanels::ShowRowButtons()
{
    for (TPanelsTemplate* t : Templates())
        t->ShowButtons();
}

void TPanels::ScrollBarChange()
{
    FTopPanel = FVertScrollBar->Position();
    // For example 5 rows and position 7 give top row 4, and the bar is set back to match.
    if (FTopPanel >= FPanelsCount) {
        FTopPanel = std::max(FPanelsCount - 1, 0);
        FVertScrollBar->SetPosition(FTopPanel);
    }
    ShowRowButtons();
    update();
}

void TPanels::DoResize()
{
    if (OnResize)
        OnResize(this);
}

void TPanels::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    CalcRows();
    PlaceScrollBar();
    // During a shrinking SetCount the layout is still updated, but OnResize and the repaint wait.
    if (FDeleting == 0) {
        DoResize();
        update();
    }
}

void TPanels::paintEvent(QPaintEvent*)
{
    QPainter canvas(this);
    // FCanvas lets paint-box handlers reach this painter through Canvas() while templates paint;
    // it is cleared before the painter goes away.
    FCanvas = &canvas;
    canvas.fillRect(rect(), ColorToQColor(FColor));
    if (FFramed && FFrameWidth > 0) {
        const QColor face = ColorToQColor(clBtnFace);
        const int f = FFrameWidth;
        canvas.fillRect(0, 0, width(), f, face);
        canvas.fillRect(0, height() - f, width(), f, face);
        canvas.fillRect(0, 0, f, height(), face);
        canvas.fillRect(width() - f, 0, f, height(), face);
    }
    const std::vector<TPanelsTemplate*> templates = Templates();
    for (int32_t i = 0; i < VisibleRows(); ++i) {
        const int32_t row = i + FTopPanel;
        if (row >= FPanelsCount)
            break;
        const QRect bounds = ToQRect(GetPanelBounds(i));
        // DrawEdges gets a copy, so bounds stays the full row rectangle for the templates.
        QRect edge = bounds;
        DrawEdges(canvas, edge, row == FPanelIndex ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
        for (TPanelsTemplate* t : templates)
            t->PaintRow(canvas, bounds, row);
    }
    FCanvas = nullptr;
}

void TPanels::mousePressEvent(QMouseEvent* Event)
{
    TMouseButton button;
    if (!MouseButtonOf(*Event, button))
        return;
    const QPoint p = Event->position().toPoint();
    const TShiftState shift = ShiftStateOf(*Event);
    // Clicks only change the selection while a row is selected. A click on another visible row
    // selects it and ends the press there, without LastClick, label clicks or OnMouseDown.
    if (FPanelIndex >= 0) {
        const int32_t position = FPanelIndex - FTopPanel;
        const bool inSelected = position >= 0 && position < VisibleRows() &&
                                ToQRect(GetPanelBounds(position)).contains(p);
        if (!inSelected)
            for (int32_t i = 0; i < VisibleRows(); ++i)
                if (ToQRect(GetPanelBounds(i)).contains(p)) {
                    ChangeIndex(i + FTopPanel, true);
                    return;
                }
    }
    // Reached for a click in the selected row, outside all rows, or with no selection.
    FLastClick = IndexAt(p.x(), p.y());
    // Only the first label template whose painted text holds the point gets its OnClick.
    for (QObject* child : children())
        if (auto* label = qobject_cast<TMultiLabel*>(child); label && label->Panels() == this && label->OnClick) {
            const int32_t row = label->PtInText(p.x(), p.y());
            if (row >= 0) {
                label->OnClick(label, row);
                break;
            }
        }
    if ((FRightClickSelect || FPopupMenu) && (shift & ssRight) && OnClick)
        OnClick(this);
    if (OnMouseDown)
        OnMouseDown(this, button, shift, p.x(), p.y());
}

void TPanels::mouseMoveEvent(QMouseEvent* Event)
{
    const QPoint p = Event->position().toPoint();
    if (OnMouseMove)
        OnMouseMove(this, ShiftStateOf(*Event), p.x(), p.y());
    unsetCursor();
    setToolTip(QString());
    // The cursor and tooltip are reset on each move and then taken from the first label whose
    // painted text holds the point, using that row's Hint.
    for (QObject* child : children())
        if (auto* label = qobject_cast<TMultiLabel*>(child); label && label->Panels() == this) {
            const int32_t row = label->PtInText(p.x(), p.y());
            if (row >= 0) {
                setCursor(label->cursor());
                setToolTip(label->Labels(row)->Hint);
                break;
            }
        }
}

void TPanels::mouseReleaseEvent(QMouseEvent* Event)
{
    TMouseButton button;
    if (!MouseButtonOf(*Event, button))
        return;
    const QPoint p = Event->position().toPoint();
    const TShiftState shift = ShiftStateOf(*Event);
    if (OnMouseUp)
        OnMouseUp(this, button, shift, p.x(), p.y());
    if (button == mbLeft && rect().contains(p) && OnClick)
        OnClick(this);
    // With RightClickSelect a right release fires OnClick even when the press already fired it.
    if (FRightClickSelect && (shift & ssRight) && OnClick)
        OnClick(this);
}

void TPanels::mouseDoubleClickEvent(QMouseEvent* Event)
{
    // The press logic runs again, so a double click can also change the selection before
    // OnDblClick.
    mousePressEvent(Event);
    if (OnDblClick)
        OnDblClick(this);
}

void TPanels::wheelEvent(QWheelEvent* Event)
{
    // The rows do not take the wheel; it goes on to the parent.
    Event->ignore();
}

void TPanels::contextMenuEvent(QContextMenuEvent* Event)
{
    // FPopupMenu is a QPointer, so a deleted menu reads as null here.
    if (FPopupMenu)
        FPopupMenu->exec(Event->globalPos());
}
