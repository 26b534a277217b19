/*
 * Shows a scrolling grid of item pointers whose cells are drawn by the OnPaintItem handler. Items
 * in FInfos fill rows of FCols equal cells, and a vertical scroll bar on the right holds the pixel
 * offset FVertOffset, which shifts everything painted. The selection is a separate vector of item
 * pointers, FSelected, plus an anchor index FLastSelItemIdx and a range FSelStart..FSelEnd for
 * shift clicks. Mouse down records the clicked index and changes the selection according to
 * MultiSelect and ExtendedSelect; mouse up finishes ctrl toggles and notifies. Dragging starts a
 * Qt drag; while something drags over the view, a drop line marks the target slot and a timer
 * scrolls near the edges, and all item changes are left to handlers.
 */
#include "controls/picture_view.h"

#include "base/basics_forms.h"
#include "platform/vcl/math_utils.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace {

constexpr const char* DragMimeType = "application/x-zeitkorb-picture-view";

// TRect stores right and bottom, so the QRect takes Width and Height.
QRect ToQRect(const TRect& R) { return QRect(R.Left, R.Top, R.Width(), R.Height()); }

} // namespace

TPictureView::TPictureView(QWidget* Parent)
    : QWidget(Parent), FScrollBar(new TScrollBar95(this))
{
    FScrollBar->SetKind(sbVertical);
    FScrollBar->SetSmallChange(1);
    // The scroll bar's width follows the style's scroll bar extent.
    FScrollBar->resize(style()->pixelMetric(QStyle::PM_ScrollBarExtent), FScrollBar->height());
    // The scroll bar position is the pixel offset that all cell positions are shifted up by.
    FScrollBar->OnChange = [this](TObject*) {
        FVertOffset = FScrollBar->Position();
        update();
    };
    // The timer drives auto-scrolling while a drag hovers near the top or bottom edge.
    FTimer.setInterval(DragScrollInterval);
    connect(&FTimer, &QTimer::timeout, this, &TPictureView::DragScrollTimer);
    setAcceptDrops(true);
    setMouseTracking(true);
    resize(150, 180);
}

TPictureView::~TPictureView() = default;

// ---- Settings -------------------------------------------------------------------

void TPictureView::UpdateDeltas()
{
    // Each cell pitch is the picture extent plus one gap. For example, size 64 with space 8 gives
    // a pitch of 72.
    FPictureDelta = FPictureSize + FPictureSpace;
    FPictureDeltaX = FPictureWidth + FPictureSpace;
    FPictureDeltaY = FPictureHeight + FPictureSpace;
    CalcLayout();
    update();
}

void TPictureView::SetPicFormat(TPicFormat Value)
{
    if (Value == FPicFormat)
        return;
    FPicFormat = Value;
    UpdateDeltas();
}

void TPictureView::SetPictureSize(int32_t Value)
{
    if (Value == FPictureSize)
        return;
    FPictureSize = Value;
    UpdateDeltas();
}

void TPictureView::SetPictureHeight(int32_t Value)
{
    if (Value == FPictureHeight)
        return;
    FPictureHeight = Value;
    UpdateDeltas();
}

void TPictureView::SetPictureWidth(int32_t Value)
{
    if (Value == FPictureWidth)
        return;
    FPictureWidth = Value;
    UpdateDeltas();
}

void TPictureView::SetPictureSpace(int32_t Value)
{
    if (Value == FPictureSpace)
        return;
    FPictureSpace = Value;
    UpdateDeltas();
}

void TPictureView::SetMultiSelect(bool Value)
{
    if (Value == FMultiSelect)
        return;
    FMultiSelect = Value;
    // Turning multi-select off drops the whole selection.
    if (!Value)
        FSelected.clear();
    Repaint();
}

void TPictureView::SetEmptyText(const QString& Value)
{
    if (Value == FEmptyText)
        return;
    FEmptyText = Value;
    update();
}

void TPictureView::SetEnabled(bool Value)
{
    if (Value == FEnabled)
        return;
    FEnabled = Value;
    FScrollBar->setEnabled(true);
    update();
}

void TPictureView::SetColor(TColor Value)
{
    FColor = Value;
    update();
}

void TPictureView::SetBorderStyle(TBorderStyle Value)
{
    FBorderStyle = Value;
    PlaceScrollBar();
    update();
}

TRect TPictureView::ClientRect() const
{
    // The client area ends where the scroll bar begins, so cells never go under it.
    return TRect{0, 0, FScrollBar->x(), height()};
}

void TPictureView::ChangeScale(int32_t, int32_t)
{
    // The arguments are ignored. Every pixel size is scaled from 96 DPI to ScreenDPI, so at 144
    // DPI a size of 64 becomes 96, and each call scales again.
    if (ScreenDPI == 96)
        return;
    for (int32_t* field : {&FPictureSize, &FPictureHeight, &FPictureWidth, &FPictureSpace, &FPictureDelta,
                           &FPictureDeltaX, &FPictureDeltaY})
        *field = MulDiv(*field, ScreenDPI, 96);
    CalcLayout();
}

// ---- Layout -------------------------------------------------------------------

void TPictureView::CalcLayout()
{
    // Zero columns, from an empty list or a client area narrower than one pitch, means no layout;
    // ItemRect, RepaintItem and GetItemIndexAtPos then do nothing.
    FCols = 0;
    FRows = 0;
    if (FInfos.empty())
        return;
    const int32_t dx = DeltaX();
    const int32_t dy = DeltaY();
    // For example, a client width of 300 with a pitch of 72 gives 4 columns.
    FCols = dx > 0 ? ClientRect().Width() / dx : 0;
    if (FCols <= 0) {
        FCols = 0;
        return;
    }
    // Rounds up: 10 items in 4 columns need 3 rows.
    FRows = Count() / FCols + (Count() % FCols ? 1 : 0);
    const int32_t clientHeight = ClientRect().Height();
    FScrollBar->SetLargeChange(std::max(dy, dy > 0 ? clientHeight / dy : 0));
    // The scroll range is the full content height (rows times pitch plus the trailing gap), and
    // one page is the client height.
    FScrollBar->SetMax(dy * FRows + FPictureSpace);
    FScrollBar->SetSmallChange(dy);
    FScrollBar->SetPageSize(clientHeight);
}

void TPictureView::PlaceScrollBar()
{
    const int bw = FScrollBar->width();
    // A single border leaves a 4-pixel inset at the right and bottom for the frame.
    if (FBorderStyle == bsSingle)
        FScrollBar->setGeometry(width() - bw - 4, 0, bw, height() - 4);
    else
        FScrollBar->setGeometry(width() - bw, 0, bw, height());
}

void TPictureView::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    PlaceScrollBar();
    if (OnResize)
        OnResize(this);
    // The layout is computed after the scroll bar is placed, because ClientRect's width comes from
    // the bar's x.
    CalcLayout();
    update();
}

// The cell starts one gap in, then one pitch per column and row, minus the scroll offset. With
// space 8, pitch 72 and 4 columns, index 5 is at column 1, row 1: left 80 and top 80 minus the
// offset.
TRect TPictureView::ItemRect(int32_t Index) const
{
    if (FCols <= 0)
        return TRect{};
    const int32_t s = FPictureSpace;
    const int32_t left = s + DeltaX() * (Index % FCols);
    const int32_t top = s + DeltaY() * (Index / FCols) - FVertOffset;
    return TRect{left, top, left + PicW(), top + PicH()};
}

int32_t TPictureView::GetItemIndexAtPos(int X, int Y) const
{
    const int32_t s = FPictureSpace;
    const int32_t dx = DeltaX();
    const int32_t dy = DeltaY();
    // Points in the left margin, right of the last column, or above the first row's gap hit no
    // item.
    if (FCols <= 0 || dx <= 0 || dy <= 0 || X < s || X > dx * FCols || Y + FVertOffset < s)
        return -1;
    const int32_t col = X / dx;
    // Points in the gap before a cell miss it. For example, with pitch 72 and space 8, X = 75
    // falls in column 1, but 75 < 80, so it hits nothing.
    if (X < col * dx + s)
        return -1;
    const int32_t row = (Y + FVertOffset) / dy;
    if (Y + FVertOffset < row * dy + s)
        return -1;
    const int32_t index = col + row * FCols;
    // A point in the last row past the last item also returns -1.
    return index < Count() ? index : -1;
}

// Gives a slot index that may equal Count(), meaning append. There is no gap check, and it returns
// 0 when the pitch is not positive.
int32_t TPictureView::GetDragIndex(int X, int Y) const
{
    const int32_t dx = DeltaX();
    const int32_t dy = DeltaY();
    if (dx <= 0 || dy <= 0)
        return 0;
    return std::min(X / dx + (Y + FVertOffset) / dy * FCols, Count());
}

void TPictureView::MakeVisible(void* Item)
{
    const int32_t i = IndexOf(Item);
    if (i < 0 || FCols <= 0)
        return;
    // The item's top in the whole content, not in the scrolled view.
    const int32_t top = ItemRect(i).Top + FVertOffset;
    // Scrolls so that the item's row is at the top, capped so the view never scrolls past the last
    // page.
    FScrollBar->SetPosition(std::min(FScrollBar->Max() - FScrollBar->PageSize(), top));
}

// ---- Painting -------------------------------------------------------------------

void TPictureView::Repaint()
{
    // Repaints are suppressed while FNoUpdate is above zero; EndUpdate repaints once when the
    // count returns to zero.
    if (FNoUpdate == 0)
        update();
}

void TPictureView::Changed()
{
    CalcLayout();
    Repaint();
}

void TPictureView::RepaintItem(int32_t Index)
{
    // Without a column no cell can be placed.
    if (FCols > 0 && Index >= 0)
        update(ToQRect(ItemRect(Index)));
}

void TPictureView::paintEvent(QPaintEvent*)
{
    QPainter canvas(this);
    // FCanvas points to the painter only during painting, and is cleared at the end so it never
    // points to a destroyed painter.
    FCanvas = &canvas;
    const QRect r = ToQRect(ClientRect());
    canvas.fillRect(r, ColorToQColor(FColor));
    const int32_t s = FPictureSpace;
    const int32_t w = PicW();
    const int32_t h = PicH();
    if (!FInfos.empty()) {
        // Walks the cells in item order from the first one, moving right and wrapping to the next
        // row when the next cell would cross the right edge. It stops once a row starts below the
        // client area.
        QRect cell(s, s - FVertOffset, w, h);
        for (void* item : FInfos) {
            // Cells scrolled wholly above the top are skipped but still advance the position.
            if (cell.top() + cell.height() > r.top() && OnPaintItem)
                OnPaintItem(this, TRect{cell.left(), cell.top(), cell.left() + w, cell.top() + h}, item,
                            IsSelected(item));
            cell.translate(w + s, 0);
            // With width 300, space 8 and picture width 64, the cells start at 8, 80, 152 and 224;
            // the next would end at 360, so it wraps.
            if (cell.left() + w > r.right() + 1) {
                cell.moveTo(s, cell.top() + h + s);
                if (cell.top() >= r.bottom() + 1)
                    break;
            }
        }
    } else if (!FEmptyText.isEmpty()) {
        // The empty text is centred in the client area on a filled background.
        const int flags = Qt::AlignHCenter;
        QRect text = canvas.fontMetrics().boundingRect(r, flags, FEmptyText);
        text.moveCenter(r.center());
        canvas.fillRect(text, ColorToQColor(FColor));
        if (FEnabled) {
            canvas.setPen(ColorToQColor(clWindowText));
            canvas.drawText(text, flags, FEmptyText);
        } else {
            // While the view is disabled, the empty text is drawn etched.
            DrawEtchedText(canvas, FEmptyText, text, flags);
        }
    }
    if (FDropLineVisible) {
        // Inverted, so the line shows on any picture.
        canvas.setCompositionMode(QPainter::CompositionMode_Difference);
        // A difference fill with white inverts the pixels, and painting it again restores them.
        canvas.fillRect(DropLineRect(), Qt::white);
    }
    FCanvas = nullptr;
}

// ---- Items ----------------------------------------------------------------------

int32_t TPictureView::IndexOf(const void* Item) const
{
    // Linear search that returns the first match when an item appears more than once.
    const auto it = std::find(FInfos.begin(), FInfos.end(), Item);
    return it == FInfos.end() ? -1 : int32_t(it - FInfos.begin());
}

bool TPictureView::IsSelected(const void* Item) const
{
    return std::find(FSelected.begin(), FSelected.end(), Item) != FSelected.end();
}

void* TPictureView::Item(int32_t Index) const
{
    return Index >= 0 && Index < Count() ? FInfos[size_t(Index)] : nullptr;
}

void TPictureView::SetItem(int32_t Index, void* Value)
{
    if (Index < 0 || Index >= Count())
        return;
    void* old = FInfos[size_t(Index)];
    // The selection follows the replaced pointer to its new value, which moves to the end of the
    // selection order.
    FInfos[size_t(Index)] = Value;
    const auto it = std::find(FSelected.begin(), FSelected.end(), old);
    if (it != FSelected.end()) {
        FSelected.erase(it);
        FSelected.push_back(Value);
    }
    Repaint();
}

int32_t TPictureView::AddItem(void* Item)
{
    FInfos.push_back(Item);
    Changed();
    return Count() - 1;
}

void TPictureView::AddItems(const TPictureView& Source)
{
    // The source is copied first, so adding a view to itself doesn't insert from a vector that is
    // growing.
    const std::vector<void*> items = Source.FInfos;
    FInfos.insert(FInfos.end(), items.begin(), items.end());
    Changed();
}

void TPictureView::AddSelItems(const TPictureView& Source)
{
    // Appends the source's selected items in selection order, without checking for duplicates.
    const std::vector<void*> items = Source.FSelected;
    FInfos.insert(FInfos.end(), items.begin(), items.end());
    Changed();
}

void TPictureView::AddUnique(const TPictureView& Source)
{
    const std::vector<void*> items = Source.FInfos;
    // Items already present are skipped, and so are repeats within the source, because IndexOf
    // sees the ones just pushed.
    for (void* item : items)
        if (IndexOf(item) < 0)
            FInfos.push_back(item);
    Changed();
}

void TPictureView::InsertItem(int32_t Index, void* Item)
{
    // The index is clamped, so -1 inserts at the front and any index past the end appends.
    Index = std::clamp(Index, 0, Count());
    FInfos.insert(FInfos.begin() + Index, Item);
    Changed();
}

void TPictureView::InsertItems(int32_t Index, const TPictureView& Source)
{
    const std::vector<void*> items = Source.FInfos;
    Index = std::clamp(Index, 0, Count());
    FInfos.insert(FInfos.begin() + Index, items.begin(), items.end());
    Changed();
}

void TPictureView::InsertSelItems(int32_t Index, const TPictureView& Source)
{
    const std::vector<void*> items = Source.FSelected;
    Index = std::clamp(Index, 0, Count());
    FInfos.insert(FInfos.begin() + Index, items.begin(), items.end());
    Changed();
}

void TPictureView::DeleteItem(int32_t Index)
{
    if (Index < 0 || Index >= Count())
        return;
    void* item = FInfos[size_t(Index)];
    // The item is cleared and deselected silently before it is erased, because SetItemSelected
    // looks it up by index.
    if (FSelectedItem == item)
        FSelectedItem = nullptr;
    SetItemSelected(Index, false, false);
    FInfos.erase(FInfos.begin() + Index);
    Changed();
}

int32_t TPictureView::RemoveItem(void* Item)
{
    // Returns -1 when the item is absent, and DeleteItem ignores that index.
    const int32_t i = IndexOf(Item);
    DeleteItem(i);
    return i;
}

void TPictureView::Clear()
{
    FInfos.clear();
    FSelected.clear();
    FSelectedItem = nullptr;
    FLastSelItemIdx = -1;
    Changed();
}

// Replaces the whole list, resets the selection and anchor, and scrolls back to the top.
void TPictureView::FillItems(const std::vector<void*>& Items)
{
    FLastSelItemIdx = -1;
    FSelected.clear();
    FSelectedItem = nullptr;
    FInfos = Items;
    CalcLayout();
    Repaint();
    FScrollBar->SetPosition(0);
}

void TPictureView::GetItems(std::vector<void*>* Items) const
{
    if (Items)
        *Items = FInfos;
}

void TPictureView::MoveItem(int32_t FromIndex, int32_t ToIndex)
{
    if (FromIndex < 0 || FromIndex >= Count())
        return;
    // The target is clamped to the last valid index. For example, with 5 items, moving 0 to 9
    // clamps to 4; after the erase leaves 4 items, inserting at 4 appends.
    ToIndex = std::clamp(ToIndex, 0, Count() - 1);
    void* item = FInfos[size_t(FromIndex)];
    FInfos.erase(FInfos.begin() + FromIndex);
    FInfos.insert(FInfos.begin() + ToIndex, item);
    // The count is unchanged, so the layout is kept and only a repaint is needed.
    Repaint();
}

// Moves the selected items, in selection order, to consecutive positions from ToStartIndex, and
// the update bracket folds their repaints into one.
void TPictureView::MoveSelectedItems(int32_t ToStartIndex)
{
    BeginUpdate();
    const std::vector<void*> selection = FSelected;
    for (void* item : selection) {
        MoveItem(IndexOf(item), ToStartIndex);
        ++ToStartIndex;
    }
    EndUpdate();
}

void TPictureView::QuickSort(int32_t L, int32_t R)
{
    // OnCompare sets result to negative, zero or positive, like a three-way comparison.
    const auto compare = [this](void* A, void* B) {
        int32_t result = 0;
        OnCompare(this, A, B, result);
        return result;
    };
    int32_t i;
    // Partitions around the middle element, recurses into the left part and loops on the right
    // part.
    do {
        i = L;
        int32_t j = R;
        void* pivot = FInfos[size_t((L + R) >> 1)];
        do {
            // The bounds keep a comparison that contradicts itself inside the list.
            while (i < R && compare(FInfos[size_t(i)], pivot) < 0)
                ++i;
            while (j > L && compare(FInfos[size_t(j)], pivot) > 0)
                --j;
            if (i <= j) {
                std::swap(FInfos[size_t(i)], FInfos[size_t(j)]);
                ++i;
                --j;
            }
        } while (i <= j);
        if (L < j)
            QuickSort(L, j);
        L = i;
    } while (i < R);
}

void TPictureView::Sort()
{
    // Without a compare handler the order is left unchanged.
    if (FInfos.empty() || !OnCompare)
        return;
    QuickSort(0, Count() - 1);
    Repaint();
}

void TPictureView::EndUpdate()
{
    // Only the outermost EndUpdate repaints; an extra call while the count is already zero is
    // ignored.
    if (FNoUpdate > 0 && --FNoUpdate == 0)
        update();
}

// ---- Selection ------------------------------------------------------------------

bool TPictureView::Selected(int32_t Index) const
{
    return Index >= 0 && Index < Count() && IsSelected(FInfos[size_t(Index)]);
}

void TPictureView::SetSelected(int32_t Index, bool Value)
{
    if (Index >= 0 && Index < Count())
        SetItemSelected(Index, Value, true);
}

// Selecting an item that is already selected does nothing. Deselecting always repaints the cell,
// but notifies only when the item was selected.
void TPictureView::SetItemSelected(int32_t Index, bool Select, bool Notify)
{
    if (Index < 0 || Index >= Count())
        return;
    void* item = FInfos[size_t(Index)];
    const auto it = std::find(FSelected.begin(), FSelected.end(), item);
    if (Select) {
        if (it != FSelected.end())
            return;
        FSelected.push_back(item);
        RepaintItem(Index);
        if (Notify && OnSelectItem)
            OnSelectItem(this, Index, item);
    } else {
        const bool was = it != FSelected.end();
        if (was)
            FSelected.erase(it);
        if (was && Notify && OnSelectItem)
            OnSelectItem(this, Index, item);
        RepaintItem(Index);
    }
}

void TPictureView::UnselectAll()
{
    // Repaints the old selection's cells before clearing them, without notifying.
    for (void* item : FSelected)
        RepaintItem(IndexOf(item));
    FSelected.clear();
}

void TPictureView::SelectAll()
{
    // SelectAll, SelectInvert and SelectNone send no notifications.
    FSelected = FInfos;
    Repaint();
}

void TPictureView::SelectInvert()
{
    std::vector<void*> inverted;
    for (void* item : FInfos)
        if (!IsSelected(item))
            inverted.push_back(item);
    FSelected = std::move(inverted);
    Repaint();
}

void TPictureView::SelectNone()
{
    FSelected.clear();
    Repaint();
}

void TPictureView::SetSelectedItem(void* Value)
{
    if (Value == FSelectedItem)
        return;
    // The previous item is deselected silently; the new one is selected with notification and
    // becomes the anchor and the whole range.
    if (FSelectedItem)
        SetItemSelected(IndexOf(FSelectedItem), false, false);
    const int32_t i = IndexOf(Value);
    if (Value && i >= 0) {
        SetItemSelected(i, true, true);
        FLastSelItemIdx = i;
        FSelStart = i;
        FSelEnd = i;
    }
    // FSelectedItem takes Value even when it is not in the list.
    FSelectedItem = Value;
}

void TPictureView::SelectClicked(bool Notify)
{
    // Clicking the anchor item again changes nothing.
    if (FClickedItemIdx == FLastSelItemIdx)
        return;
    // Only the first selection entry's cell is repainted before the selection is cleared.
    if (!FSelected.empty())
        RepaintItem(IndexOf(FSelected.front()));
    FSelected.clear();
    SetItemSelected(FClickedItemIdx, true, Notify);
    FLastSelItemIdx = FClickedItemIdx;
    if (Notify)
        FSelectedItem = Item(FClickedItemIdx);
    RepaintItem(FClickedItemIdx);
}

// ---- Mouse ----------------------------------------------------------------------

void TPictureView::DoMouseDown(TMouseButton, TShiftState Shift, int X, int Y)
{
    // A click on empty space leaves the index at -1, so DoMouseUp, Click and the double-click
    // handler see no item.
    FClickedItemIdx = GetItemIndexAtPos(X, Y);
    if (FClickedItemIdx < 0)
        return;
    // A right click on a selected item keeps the selection and cancels the click.
    if ((Shift & ssRight) && Selected(FClickedItemIdx)) {
        FClickedItemIdx = -1;
        return;
    }
    bool notify = false;
    // A drag is armed only for a plain left press: no modifier, no other button and not a double
    // click.
    if (FCanDrag && (Shift & (ssShift | ssAlt | ssCtrl | ssLeft | ssRight | ssMiddle | ssDouble)) == ssLeft) {
        FDragPending = true;
        FPressPos = QPoint(X, Y);
        // Pressing an item that is already selected keeps the multi-selection so all of it can be
        // dragged. The item becomes the anchor, and -1 makes mouse up skip it.
        if (FMultiSelect && Selected(FClickedItemIdx)) {
            FLastSelItemIdx = FClickedItemIdx;
            FClickedItemIdx = -1;
            return;
        }
        notify = true;
    }
    if (!FMultiSelect) {
        SelectClicked(notify);
    } else if (!FExtendedSelect) {
        // Without extended selection, each click toggles the clicked item.
        SetItemSelected(FClickedItemIdx, !Selected(FClickedItemIdx), true);
    } else if (Shift & ssShift) {
        UnselectAll();
        // Shift+Ctrl only widens the range. With a range of 3..6, a click on 1 gives 1..6, a click
        // on 8 gives 3..8, and a click on 4 leaves it unchanged.
        if ((Shift & ssCtrl) && FSelStart >= 0) {
            if (FClickedItemIdx < FSelStart)
                FSelStart = FClickedItemIdx;
            else if (FClickedItemIdx > FSelEnd)
                FSelEnd = FClickedItemIdx;
        } else {
            // Shift alone spans from the anchor to the click, so an anchor of 2 and a click on 7
            // select 2..7; the anchor itself stays.
            FSelStart = std::min(FLastSelItemIdx, FClickedItemIdx);
            FSelEnd = std::max(FLastSelItemIdx, FClickedItemIdx);
        }
        // The range is selected silently, followed by one notification for the clicked item.
        for (int32_t i = std::max(FSelStart, 0); i <= FSelEnd && i < Count(); ++i)
            SetItemSelected(i, true, false);
        if (OnSelectItem)
            OnSelectItem(this, FClickedItemIdx, Item(FClickedItemIdx));
    } else if (!(Shift & ssCtrl)) {
        // A plain click resets the anchor so that SelectClicked doesn't skip the item. A ctrl
        // click does nothing here and is handled on release.
        UnselectAll();
        FLastSelItemIdx = -1;
        SelectClicked(notify);
    }
}

void TPictureView::DoMouseUp(TShiftState Shift)
{
    if (FClickedItemIdx < 0)
        return;
    // Outside a ctrl click in multi-select mode, mouse up notifies only when the clicked item is
    // the anchor set on mouse down.
    if (!FMultiSelect || !(Shift & ssCtrl)) {
        if (FClickedItemIdx == FLastSelItemIdx) {
            FSelectedItem = Item(FClickedItemIdx);
            if (OnSelectItem)
                OnSelectItem(this, FClickedItemIdx, FSelectedItem);
        }
        return;
    }
    if (Shift & ssShift)
        return;
    // A ctrl click toggles the item, but the last selected item is never deselected this way.
    if (!Selected(FClickedItemIdx)) {
        SetItemSelected(FClickedItemIdx, true, true);
    } else if (SelCount() > 1) {
        // When the removed item was the anchor, the first remaining selection entry becomes the
        // anchor; otherwise the anchor becomes -1.
        const bool wasAnchor = FClickedItemIdx == FLastSelItemIdx;
        void* anchorItem = Item(FLastSelItemIdx);
        SetItemSelected(FClickedItemIdx, false, true);
        if (wasAnchor && !FSelected.empty()) {
            FClickedItemIdx = IndexOf(FSelected.front());
            FSelectedItem = anchorItem;
        } else {
            FClickedItemIdx = -1;
            FSelectedItem = nullptr;
        }
    }
    FLastSelItemIdx = FClickedItemIdx;
}

void TPictureView::Click()
{
    if (OnClick)
        OnClick(this, FClickedItemIdx, Item(FClickedItemIdx));
}

void TPictureView::mousePressEvent(QMouseEvent* Event)
{
    if (!FEnabled)
        return;
    TMouseButton button;
    // Buttons that map to no TMouseButton are ignored.
    if (!MouseButtonOf(*Event, button))
        return;
    const QPoint p = Event->position().toPoint();
    const TShiftState shift = ShiftStateOf(*Event);
    // The selection is updated before the handler runs, so the handler sees the new selection.
    DoMouseDown(button, shift, p.x(), p.y());
    if (OnMouseDown)
        OnMouseDown(this, button, shift, p.x(), p.y());
}

void TPictureView::mouseMoveEvent(QMouseEvent* Event)
{
    if (!FEnabled)
        return;
    const QPoint p = Event->position().toPoint();
    if (GetItemIndexAtPos(p.x(), p.y()) >= 0)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    if (OnMouseMove)
        OnMouseMove(this, ShiftStateOf(*Event), p.x(), p.y());
    // A drag starts once the pointer has moved startDragDistance with the left button held, and
    // only once per press.
    if (FDragPending && (Event->buttons() & Qt::LeftButton) &&
        (p - FPressPos).manhattanLength() >= QApplication::startDragDistance()) {
        FDragPending = false;
        auto* drag = new QDrag(this);
        auto* mime = new QMimeData;
        // The MIME data carries only its type and no payload; receivers get the source widget from
        // the drag event.
        mime->setData(DragMimeType, QByteArray());
        drag->setMimeData(mime);
        // exec returns when the drag is dropped or cancelled, and the current cursor position is
        // then mapped back to view coordinates.
        drag->exec(Qt::MoveAction);
        const QPoint end = mapFromGlobal(QCursor::pos());
        DoEndDrag(drag->target(), end.x(), end.y());
    }
}

void TPictureView::mouseReleaseEvent(QMouseEvent* Event)
{
    // A release always disarms a pending drag, even while the view is disabled.
    FDragPending = false;
    if (!FEnabled)
        return;
    TMouseButton button;
    if (!MouseButtonOf(*Event, button))
        return;
    const QPoint p = Event->position().toPoint();
    const TShiftState shift = ShiftStateOf(*Event);
    DoMouseUp(shift);
    if (OnMouseUp)
        OnMouseUp(this, button, shift, p.x(), p.y());
    // Click fires only for a left release inside the widget.
    if (button == mbLeft && rect().contains(p))
        Click();
}

void TPictureView::mouseDoubleClickEvent(QMouseEvent* Event)
{
    if (!FEnabled)
        return;
    // The press handling is re-run so that the clicked index matches this double click; any drag
    // it armed is then cancelled.
    mousePressEvent(Event);
    if (Event->button() != Qt::LeftButton)
        return;
    FDragPending = false;
    if (OnDblClick)
        OnDblClick(this, FClickedItemIdx, Item(FClickedItemIdx));
}

void TPictureView::contextMenuEvent(QContextMenuEvent* Event)
{
    if (!FEnabled || !FPopupMenu)
        return;
    if (GetItemIndexAtPos(Event->pos().x(), Event->pos().y()) < 0)
        return;
    // The anchor item is notified again before the popup opens.
    if (FClickedItemIdx >= 0 && FClickedItemIdx == FLastSelItemIdx && OnSelectItem)
        OnSelectItem(this, FClickedItemIdx, Item(FClickedItemIdx));
    FPopupMenu->exec(Event->globalPos());
}

// ---- Dragging -------------------------------------------------------------------

QRect TPictureView::DropLineRect() const
{
    // The drop bar is half a gap wide, at least 2 pixels, and sits in the gap left of the target
    // column. With space 8 it is 4 wide at x = pitch × column + 2.
    const int32_t barWidth = std::max(FPictureSpace / 2, 2);
    const int32_t x = DeltaX() * FDragCol + barWidth / 2;
    const int32_t y = DeltaY() * FDragRow + FPictureSpace - FVertOffset;
    return QRect(x, y, barWidth, PicH());
}

// The bar's rect is repainted, and paintEvent inverts it while the flag is set.
void TPictureView::ToggleDropLine()
{
    FDropLineVisible = !FDropLineVisible;
    update(DropLineRect());
}

void TPictureView::EraseDropLine()
{
    if (FDropLineVisible)
        ToggleDropLine();
}

void TPictureView::UpdateDropLine(int X, int Y)
{
    int32_t col = 0;
    int32_t row = 0;
    if (!FInfos.empty() && FCols > 0 && DeltaX() > 0 && DeltaY() > 0) {
        col = X / DeltaX();
        row = (Y + FVertOffset) / DeltaY();
        // Positions past the last item, or right of the last column, snap to the slot after the
        // last item: with 10 items in 4 columns that is column 2, row 2.
        if (col + row * FCols >= Count() || col >= FCols) {
            col = Count() % FCols;
            row = Count() / FCols;
        }
    }
    // An unchanged slot is not redrawn, which avoids flicker.
    if (col == FDragCol && row == FDragRow && FDropLineVisible)
        return;
    EraseDropLine();
    FDragCol = col;
    FDragRow = row;
    ToggleDropLine();
}

bool TPictureView::DragOver(QObject* Source, int X, int Y)
{
    if (!FEnabled)
        return false;
    // Without an OnDragOver handler every drag is refused; the handler may change accept.
    bool accept = bool(OnDragOver);
    if (OnDragOver)
        OnDragOver(this, Source, X, Y, accept);
    // FDragging is set even for a refused drag, and DoEndDrag reads it.
    FDragging = true;
    if (!accept) {
        FTimer.stop();
        EraseDropLine();
        FDragCol = -1;
        FDragRow = -1;
        return false;
    }
    // The edge zone is one gap high, at least 4 pixels. Inside it, each timer tick scrolls one
    // pitch up or down.
    const int32_t zone = std::max(FPictureSpace, 4);
    if (Y < zone) {
        FDragScrollDelta = -1;
        FTimer.start();
    } else if (Y > ClientRect().Bottom - zone) {
        FDragScrollDelta = 1;
        FTimer.start();
    } else {
        FTimer.stop();
    }
    UpdateDropLine(X, Y);
    return true;
}

void TPictureView::DragScrollTimer()
{
    // The line is erased before scrolling so it isn't left at its old place; the next drag move
    // draws it again.
    EraseDropLine();
    FDragCol = -1;
    FDragRow = -1;
    FScrollBar->SetPosition(FScrollBar->Position() + DeltaY() * FDragScrollDelta);
}

void TPictureView::DoEndDrag(QObject* Target, int X, int Y)
{
    FTimer.stop();
    EraseDropLine();
    // If a multi-select drag ended without passing over this view, the selection collapses back to
    // the anchor item.
    if (FDragging) {
        FDragging = false;
    } else if (FMultiSelect) {
        UnselectAll();
        SetItemSelected(FLastSelItemIdx, true, true);
        FSelectedItem = Item(FLastSelItemIdx);
    }
    if (OnEndDrag)
        OnEndDrag(this, Target, X, Y);
}

void TPictureView::dragEnterEvent(QDragEnterEvent* Event)
{
    const QPoint p = Event->position().toPoint();
    if (DragOver(Event->source(), p.x(), p.y()))
        Event->acceptProposedAction();
    else
        Event->ignore();
}

void TPictureView::dragMoveEvent(QDragMoveEvent* Event)
{
    const QPoint p = Event->position().toPoint();
    if (DragOver(Event->source(), p.x(), p.y()))
        Event->acceptProposedAction();
    else
        Event->ignore();
}

void TPictureView::dragLeaveEvent(QDragLeaveEvent*)
{
    // Leaving the view stops scrolling, hides the line and forgets the target slot.
    FTimer.stop();
    EraseDropLine();
    FDragCol = -1;
    FDragRow = -1;
}

void TPictureView::dropEvent(QDropEvent* Event)
{
    FTimer.stop();
    EraseDropLine();
    if (!FEnabled)
        return;
    const QPoint p = Event->position().toPoint();
    if (OnDragDrop)
        OnDragDrop(this, Event->source(), p.x(), p.y());
    // The drop is accepted even when there is no handler.
    Event->acceptProposedAction();
}
