/*
 * A scrollable grid whose rows stand for opaque item pointers, held either in its own vector or in
 * a caller's pool. Cell values are read and written only through handler callbacks that receive
 * the row's item. SetRowCount frees or creates items through the handlers and resizes the item
 * list; ApplyCounts then keeps the current cell inside the grid, repaints the changed area and
 * resyncs the scroll bars. SetCurrentCell moves the cursor, closes the old editor and opens one of
 * the editor widgets created up front. Column widths come from the column collection and can be
 * stretched to fill the viewport.
 */
#include "controls/input_grid.h"

#include "controls/grid_editors.h"
#include "controls/grid_list_editors.h"
#include "controls/grid_value_editors.h"
#include "controls/grid_routines.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/vcl/math_utils.h"

#include <QFontMetrics>
#include <QScrollBar>

#include <algorithm>

TInputGrid::TInputGrid(QWidget* AOwner)
    : QAbstractScrollArea(AOwner),
      FEnabledChangeLink([this] { RepaintGrid(); }),
      FDisabledChangeLink([this] { RepaintGrid(); }),
      FGridColumns(std::make_unique<TGridColumns>(this))
{
    // The remembered point sizes let the font setters notice a real size change, which marks that
    // font for ChangeScale.
    FFixedFontHeight = FFixedFont.pointSize();
    FHeaderFontHeight = FHeaderFont.pointSize();
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    resize(320, 120);
    ApplyFrame();
    ApplyScrollBarPolicy();
    for (const Qt::Orientation bar : {Qt::Horizontal, Qt::Vertical}) {
        QScrollBar* sb = bar == Qt::Horizontal ? horizontalScrollBar() : verticalScrollBar();
        sb->setRange(0, 0);
        // User actions on either bar go to ScrollBarAction. Releasing a dragged thumb scrolls to
        // the thumb's position and then brings the bar back in line with the grid's real position.
        connect(sb, &QAbstractSlider::actionTriggered, this, [this, bar](int action) { ScrollBarAction(bar, action); });
        connect(sb, &QAbstractSlider::sliderReleased, this, [this, bar, sb] {
            HandleScrollRequest(bar, scPosition, sb->sliderPosition(), false);
            SyncScrollPos();
        });
    }
    CalcRowHeight();
    // Each editor is created once, parented to the viewport, and reused. The one shown is
    // FEditControl, which is compared with these by address.
    FTextEdit = std::make_unique<TGridTextEdit>(this, viewport());
    FEditButton = std::make_unique<TGridEditButton>(this, viewport());
    FCheckBox = std::make_unique<TGridCheckBox>(this, viewport());
    FNumEdit = std::make_unique<TGridNumEdit>(this, viewport());
    FFloatEdit = std::make_unique<TGridFloatEdit>(this, viewport());
    FDateEdit = std::make_unique<TGridDateEdit>(this, viewport());
    FTimeEdit = std::make_unique<TGridTimeEdit>(this, viewport());
    FDateTimeEdit = std::make_unique<TGridDateTimeEdit>(this, viewport());
    FDropDownList = std::make_unique<TGridDropDownList>(this, viewport());
    FListUpDown = std::make_unique<TGridListUpDown>(this, viewport());
    FUpDownEdit = std::make_unique<TGridUpDownEdit>(this, viewport());
    FIntInput = std::make_unique<TGridIntInput>(this, viewport());
    FFloatInput = std::make_unique<TGridFloatInput>(this, viewport());
    FButton = std::make_unique<TGridButton>(this, viewport());
    FColorBox = std::make_unique<TGridColorBox>(this, viewport());
}

TInputGrid::~TInputGrid()
{
    // Set first, so RefreshLayout does nothing while the grid is torn down.
    FDestroying = true;
    FreeItems();
    FGridColumns.reset();
}

// ---- Properties -------------------------------------------------------------

void TInputGrid::SetAutoColSizing(bool Value)
{
    if (FAutoColSizing == Value)
        return;
    FAutoColSizing = Value;
    RefreshLayout();
}

void TInputGrid::SetBorderStyle(TBorderStyle Value)
{
    if (FBorderStyle == Value)
        return;
    FBorderStyle = Value;
    ApplyFrame();
}

void TInputGrid::ApplyFrame()
{
    if (FBorderStyle == bsNone)
        setFrameStyle(QFrame::NoFrame);
    else
        setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
}

void TInputGrid::SetColumns(const TGridColumns& Value) { FGridColumns->Assign(Value); }

void TInputGrid::SetColor(TColor Value)
{
    if (FColor == Value)
        return;
    FColor = Value;
    RepaintGrid();
}

void TInputGrid::SetDisabledImages(TCustomImageList* Value)
{
    if (FDisabledImages == Value)
        return;
    FDisabledImages = Value;
    FDisabledChangeLink.SetSender(Value);
    RepaintGrid();
}

void TInputGrid::SetEnabledImages(TCustomImageList* Value)
{
    if (FEnabledImages == Value)
        return;
    FEnabledImages = Value;
    FEnabledChangeLink.SetSender(Value);
    CalcRowHeight();
    RepaintGrid();
}

void TInputGrid::SetFixedColor(TColor Value)
{
    if (FFixedColor == Value)
        return;
    FFixedColor = Value;
    RepaintGrid();
}

void TInputGrid::SetFixedFont(const QFont& Value)
{
    FFixedFont = Value;
    FixedFontChanged();
}

void TInputGrid::SetHeaderFont(const QFont& Value)
{
    FHeaderFont = Value;
    HeaderFontChanged();
}

void TInputGrid::FixedFontChanged()
{
    // Only a changed point size marks the font for rescaling; ChangeScale consumes the flag.
    if (FFixedFont.pointSize() != FFixedFontHeight) {
        FFixedFontHeight = FFixedFont.pointSize();
        FFixedFontScale = true;
    }
    RepaintGrid();
}

void TInputGrid::HeaderFontChanged()
{
    if (FHeaderFont.pointSize() != FHeaderFontHeight) {
        FHeaderFontHeight = FHeaderFont.pointSize();
        FHeaderFontScale = true;
    }
    RepaintGrid();
}

void TInputGrid::SetFixedHeight(int32_t Value)
{
    if (FFixedHeight == Value)
        return;
    FFixedHeight = Value;
    RepaintGrid();
}

void TInputGrid::SetFixedWidth(int32_t Value)
{
    if (FFixedWidth == Value)
        return;
    FFixedWidth = Value;
    // Zero or less means automatic, so the first column fits the row numbers. A positive width is
    // scaled to the screen DPI.
    if (Value <= 0)
        CalcFirstColWidth();
    else
        FFirstColWidth = ScaleToDPI(Value);
    // Only a grid with a row header shows the first column, so other grids need no repaint.
    if (FOptions & igoRowHeader)
        RepaintGrid();
}

void TInputGrid::SetFlat(bool Value)
{
    if (FFlat == Value)
        return;
    FFlat = Value;
    FCheckBox->SetFlat(Value);
    RepaintGrid();
}

void TInputGrid::SetGradientFill(bool Value)
{
    if (FGradientFill == Value)
        return;
    FGradientFill = Value;
    RepaintGrid();
}

void TInputGrid::SetGradientStartColor(TColor Value)
{
    if (FGradientStartColor == Value)
        return;
    FGradientStartColor = Value;
    RepaintGrid();
}

void TInputGrid::SetGradientEndColor(TColor Value)
{
    if (FGradientEndColor == Value)
        return;
    FGradientEndColor = Value;
    RepaintGrid();
}

void TInputGrid::SetGridLineWidth(int32_t Value)
{
    if (FGridLineWidth == Value)
        return;
    // Negative widths are stored as 0.
    FGridLineWidth = std::max(Value, 0);
    RepaintGrid();
}

void TInputGrid::SetMinRowHeight(int32_t Value)
{
    if (FMinRowHeight == Value)
        return;
    FMinRowHeight = Value;
    CalcRowHeight();
    RepaintGrid();
}

void TInputGrid::SetOptions(TInputGridOptions Value)
{
    if (FOptions == Value)
        return;
    FOptions = Value;
    // Row selection reapplies the current cell so that its whole row is repainted.
    if (FOptions & igoRowSelect)
        SetCurrentCell(Col(), Row(), true, false);
    FRowIndicator = (FOptions & igoRowIndicator) != 0;
    FRowNumbers = (FOptions & igoRowNumbers) != 0;
    // The row header is the one fixed column. Turning it on or off puts the view and the cursor
    // back at the top left.
    const int32_t fixedCols = (FOptions & igoRowHeader) ? 1 : 0;
    if (fixedCols != FFixedCols) {
        FFixedCols = fixedCols;
        FTopLeft = {0, 0};
        FCurrent = {0, 0};
    }
    CalcFirstColWidth();
    RepaintGrid();
}

void TInputGrid::SetScrollBars(TScrollStyle Value)
{
    if (FScrollBars == Value)
        return;
    FScrollBars = Value;
    ApplyScrollBarPolicy();
    SyncScrollRange();
}

void TInputGrid::ApplyScrollBarPolicy()
{
    const bool horz = FScrollBars == ssHorizontal || FScrollBars == ssBoth;
    const bool vert = FScrollBars == ssVertical || FScrollBars == ssBoth;
    setHorizontalScrollBarPolicy(horz ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(vert ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void* TInputGrid::CurrentItem() const
{
    return Row() >= 0 && Row() < FRowCount ? ItemAt(Row()) : nullptr;
}

void TInputGrid::SetLeftCol(int32_t Value)
{
    if (Value != FTopLeft.X)
        ScrollTo(Value, FTopLeft.Y);
}

void TInputGrid::SetTopRow(int32_t Value)
{
    if (Value != FTopLeft.Y)
        ScrollTo(FTopLeft.X, Value);
}

void TInputGrid::SetTopRowNo(int32_t Value)
{
    Value = std::max(Value, 1);
    if (FTopRowNo == Value)
        return;
    FTopRowNo = Value;
    CalcFirstColWidth();
}

// ---- Items ------------------------------------------------------------------

int32_t TInputGrid::ItemCount() const
{
    // A pool given to SetExternItems replaces the own vector for every item operation.
    return FExternData ? FExternData->Count() : static_cast<int32_t>(FData.size());
}

void* TInputGrid::ItemAt(int32_t Index) const
{
    // A row whose item list is shorter (a replaced own list, a pool that
    // its owner shrank) has no item.
    if (Index < 0 || Index >= ItemCount())
        return nullptr;
    return FExternData ? FExternData->Item(Index) : FData[Index];
}

int32_t TInputGrid::AddItem(void* Item)
{
    if (FExternData)
        return FExternData->Add(Item);
    FData.push_back(Item);
    return static_cast<int32_t>(FData.size()) - 1;
}

void TInputGrid::InsertItem(int32_t Index, void* Item)
{
    if (FExternData) {
        FExternData->Insert(Index, Item);
        return;
    }
    // Indices are clamped, so -5 inserts at the front and an index past the end appends.
    Index = std::clamp(Index, 0, static_cast<int32_t>(FData.size()));
    FData.insert(FData.begin() + Index, Item);
}

void TInputGrid::PutItem(int32_t Index, void* Item)
{
    if (Index < 0 || Index >= ItemCount())
        return;
    if (FExternData)
        FExternData->Put(Index, Item);
    else
        FData[Index] = Item;
}

void TInputGrid::SetItemCount(int32_t Count)
{
    Count = std::max(Count, 0);
    if (FExternData)
        FExternData->SetCount(Count);
    else
        FData.resize(Count, nullptr);
}

void TInputGrid::MoveItem(int32_t CurIndex, int32_t NewIndex)
{
    const int32_t n = ItemCount();
    if (CurIndex < 0 || CurIndex >= n || NewIndex < 0 || NewIndex >= n || CurIndex == NewIndex)
        return;
    if (FExternData) {
        FExternData->Move(CurIndex, NewIndex);
        return;
    }
    void* item = FData[CurIndex];
    FData.erase(FData.begin() + CurIndex);
    FData.insert(FData.begin() + NewIndex, item);
}

void TInputGrid::CreateItem(int32_t Index)
{
    if (!OnCreateItem)
        return;
    // The slot's current item (null for a new slot) goes to the handler, and afterwards item is
    // stored back with PutItem.
    void* item = ItemAt(Index);
    OnCreateItem(this, Index, item);
    PutItem(Index, item);
}

void TInputGrid::FreeItem(int32_t Index)
{
    if (!OnFreeItem)
        return;
    // Starts false, so a handler that sets nothing keeps its item in the slot.
    bool canFree = false;
    OnFreeItem(this, Index, ItemAt(Index), canFree);
    // The handler released the item; the grid only forgets it. Items of a
    // caller's pool stay in the pool.
    if (canFree && !FExternData && Index >= 0 && Index < static_cast<int32_t>(FData.size()))
        FData[Index] = nullptr;
}

void TInputGrid::SetExternItems(std::unique_ptr<TGridItemPool> Pool)
{
    // Pools are compared by the pool they wrap, so wrapping the same one again does nothing. A new
    // pool, or none (back to the own vector), sets the row count to that list's item count.
    const void* oldPool = FExternData ? FExternData->Pool() : nullptr;
    const void* newPool = Pool ? Pool->Pool() : nullptr;
    if (oldPool == newPool)
        return;
    FExternData = std::move(Pool);
    SetRowCount(ItemCount());
}

// Shrinking frees the items of the dropped rows that exist before the list is cut. Growing makes
// room first and then creates each new row's item. For example, going from 5 rows to 3 frees rows
// 3 and 4.
void TInputGrid::SetRowCount(int32_t Value)
{
    Value = std::max(Value, 0);
    if (Value == FRowCount)
        return;
    if (Value < FRowCount) {
        const int32_t last = std::min(FRowCount, ItemCount());
        for (int32_t i = Value; i < last; ++i)
            FreeItem(i);
        SetItemCount(Value);
    } else {
        SetItemCount(Value);
        for (int32_t i = FRowCount; i < Value; ++i)
            CreateItem(i);
    }
    ApplyRowCount(Value);
    RowCountChange(igrCountSetting);
}

void TInputGrid::ApplyRowCount(int32_t N)
{
    N = std::max(N, 0);
    if (N == FRowCount)
        return;
    // An empty grid has top row -1; a grid that gets rows again starts at row 0. A column count of
    // -1 leaves the columns alone.
    if (N > 0) {
        if (FTopLeft.Y < 0)
            FTopLeft.Y = 0;
        ApplyCounts(-1, N);
    } else {
        ApplyCounts(-1, 0);
        FTopLeft.Y = -1;
    }
}

void TInputGrid::ApplyCounts(int32_t NewColCount, int32_t NewRowCount)
{
    if (NewColCount >= 0)
        CalcColumnWidths(NewColCount);
    // The layout is measured before the change, so only the area that can differ is repainted.
    const TGridLayout old = MeasureLayout();
    const TGridCoord oldTopLeft = FTopLeft;
    const int32_t oldRowCount = FRowCount;
    if (NewRowCount >= 0)
        FRowCount = NewRowCount;

    // The update is a lambda so it can run again after the old row count is restored.
    const auto update = [&] {
        TGridCoord cur = FCurrent;
        // The cursor is clamped into the new size: going from 10 rows to 4 moves row 7 to row 3.
        if (cur.Y >= FRowCount)
            cur.Y = FRowCount - 1;
        if (cur.X >= ColCount())
            cur.X = ColCount() - 1;
        if (!(cur == FCurrent))
            SetCurrentCell(cur.X, cur.Y, true, false);
        // A row header or a scrolled view repaints everything. Otherwise only the strips right of
        // and below the last fully shown cell of the smaller layout are repainted; when mirrored,
        // the vertical strip is taken from the left edge.
        if (FFixedCols > 0 || !(FTopLeft == oldTopLeft)) {
            viewport()->update();
        } else {
            const TGridLayout now = MeasureLayout();
            const int32_t x = std::min(old.Horz.LastFullEnd, now.Horz.LastFullEnd);
            const int32_t y = std::min(old.Vert.LastFullEnd, now.Vert.LastFullEnd);
            const int32_t w = viewport()->width();
            const int32_t h = viewport()->height();
            if (!FUpdate) {
                viewport()->update(Mirrored() ? QRect(0, 0, w - x, h) : QRect(x, 0, w - x, h));
                viewport()->update(QRect(0, y, w, h - y));
            }
        }
        SyncScrollRange();
        if (NewColCount >= 0) {
            if (ColCount() <= 0)
                FTopLeft.X = -1;
            else if (FTopLeft.X < 0)
                FTopLeft.X = 0;
        }
        // Keeps the item list as long as the rows when the count really changed.
        if (NewRowCount >= 0 && FRowCount != oldRowCount)
            SetItemCount(FRowCount);
    };
    try {
        update();
    } catch (...) {
        FRowCount = oldRowCount;
        update();
        viewport()->update();
        throw;
    }
}

bool TInputGrid::IsValidCell(int32_t ACol, int32_t ARow) const
{
    // A hidden column's cells are not valid, so they can never become current.
    return ACol >= 0 && ACol < ColCount() && ARow >= 0 && ARow < FRowCount && FGridColumns->Items(ACol)->Visible();
}

// A row past the end of the item list has no value.
bool TInputGrid::HasValue(int32_t ACol, int32_t ARow) const { return IsValidCell(ACol, ARow) && ARow < ItemCount(); }

// ---- Typed value access -------------------------------------------------------

namespace {

// Runs a value handler; what it throws is dropped and Fail resets the value.
template <class Handler, class Fail>
void Guarded(Handler&& H, Fail&& F)
{
    try {
        H();
    } catch (...) {
        F();
    }
}

}  // namespace

// Each getter asks its handler only for a cell with a value. A throwing handler is silenced and
// the value reset, while OK stays as the handler left it.
void TInputGrid::DoGetCheck(int32_t ACol, int32_t ARow, bool& Value, bool& OK)
{
    if (HasValue(ACol, ARow) && OnGetCheck)
        Guarded([&] { OnGetCheck(this, ACol, ARow, ItemAt(ARow), Value, OK); }, [&] { Value = false; });
}

void TInputGrid::DoGetColor(int32_t ACol, int32_t ARow, uint32_t& Value)
{
    if (!HasValue(ACol, ARow) || !OnGetColor)
        return;
    // On failure the colour goes back to the value the caller passed in.
    const uint32_t entry = Value;
    Guarded([&] { OnGetColor(this, ACol, ARow, ItemAt(ARow), Value); }, [&] { Value = entry; });
}

void TInputGrid::DoGetDateTime(int32_t ACol, int32_t ARow, TDateTime& Value, bool& OK)
{
    if (HasValue(ACol, ARow) && OnGetDateTime)
        Guarded([&] { OnGetDateTime(this, ACol, ARow, ItemAt(ARow), Value, OK); }, [&] { Value = 0; });
}

void TInputGrid::DoGetFloat(int32_t ACol, int32_t ARow, double& Value, bool& OK)
{
    if (HasValue(ACol, ARow) && OnGetFloat)
        Guarded([&] { OnGetFloat(this, ACol, ARow, ItemAt(ARow), Value, OK); }, [&] { Value = 0.0; });
}

void TInputGrid::DoGetListData(int32_t ACol, int32_t ARow, void*& Value, bool& OK)
{
    if (HasValue(ACol, ARow) && OnGetListData)
        Guarded([&] { OnGetListData(this, ACol, ARow, ItemAt(ARow), Value, OK); }, [&] { Value = nullptr; });
}

void TInputGrid::DoGetText(int32_t ACol, int32_t ARow, QString& Value, bool& OK)
{
    if (HasValue(ACol, ARow) && OnGetText)
        Guarded([&] { OnGetText(this, ACol, ARow, ItemAt(ARow), Value, OK); }, [&] { Value.clear(); });
}

void TInputGrid::DoGetValue(int32_t ACol, int32_t ARow, int32_t& Value, bool& OK)
{
    if (HasValue(ACol, ARow) && OnGetValue)
        Guarded([&] { OnGetValue(this, ACol, ARow, ItemAt(ARow), Value, OK); }, [&] { Value = 0; });
}

template <class Event, class Value>
void TInputGrid::StoreValue(const Event& Handler, int32_t ACol, int32_t ARow, const Value& AValue, bool& Accept)
{
    if (!HasValue(ACol, ARow) || !Handler)
        return;
    // The handler, the change report and the row repaint; nothing thrown
    // on the way escapes, and Accept stays as the handler left it.
    try {
        Handler(this, ACol, ARow, ItemAt(ARow), AValue, Accept);
        // A change is reported only when it is accepted and the column is not under automatic
        // sorting (see CanAutoSort).
        if (Accept && !CanAutoSort(ACol))
            ReportChange(ACol, ARow);
        // This repaints the current row, not ARow.
        if (FOptions & igoUpdateAfterEdit)
            RepaintRow(Row());
    } catch (...) {
    }
}

void TInputGrid::DoSetCheck(int32_t ACol, int32_t ARow, bool Value, bool& Accept)
{
    StoreValue(OnSetCheck, ACol, ARow, Value, Accept);
}

void TInputGrid::DoSetDateTime(int32_t ACol, int32_t ARow, TDateTime Value, bool& Accept)
{
    StoreValue(OnSetDateTime, ACol, ARow, Value, Accept);
}

void TInputGrid::DoSetFloat(int32_t ACol, int32_t ARow, double Value, bool& Accept)
{
    StoreValue(OnSetFloat, ACol, ARow, Value, Accept);
}

void TInputGrid::DoSetListData(int32_t ACol, int32_t ARow, void* Value, bool& Accept)
{
    StoreValue(OnSetListData, ACol, ARow, Value, Accept);
}

void TInputGrid::DoSetText(int32_t ACol, int32_t ARow, const QString& Value, bool& Accept)
{
    StoreValue(OnSetText, ACol, ARow, Value, Accept);
}

void TInputGrid::DoSetValue(int32_t ACol, int32_t ARow, int32_t Value, bool& Accept)
{
    StoreValue(OnSetValue, ACol, ARow, Value, Accept);
}

bool TInputGrid::GetCurrentCheck()
{
    bool value = false, ok = true;
    DoGetCheck(Col(), Row(), value, ok);
    // Only a handler that leaves OK true and the value true gives true; without a handler the
    // result is false.
    return ok && value;
}

uint32_t TInputGrid::GetCurrentColor()
{
    // With no handler answering, the result is 0xFFFFFF.
    uint32_t value = 0xFFFFFF;
    DoGetColor(Col(), Row(), value);
    return value;
}

TDateTime TInputGrid::GetCurrentDateTime()
{
    TDateTime value = 0;
    bool ok = true;
    DoGetDateTime(Col(), Row(), value, ok);
    return ok ? value : 0;
}

double TInputGrid::GetCurrentFloat()
{
    double value = 0.0;
    bool ok = true;
    DoGetFloat(Col(), Row(), value, ok);
    return ok ? value : 0.0;
}

void* TInputGrid::GetCurrentListData()
{
    void* value = nullptr;
    bool ok = true;
    DoGetListData(Col(), Row(), value, ok);
    return ok ? value : nullptr;
}

QString TInputGrid::GetCurrentText()
{
    QString value;
    bool ok = true;
    DoGetText(Col(), Row(), value, ok);
    return ok ? value : QString();
}

int32_t TInputGrid::GetCurrentValue()
{
    int32_t value = 0;
    bool ok = true;
    DoGetValue(Col(), Row(), value, ok);
    return ok ? value : 0;
}

// ---- Notifications ------------------------------------------------------------

void TInputGrid::ReportChange(int32_t ACol, int32_t ARow)
{
    if (OnChanged)
        OnChanged(this, ACol, ARow, ItemAt(ARow));
}

void TInputGrid::ReportRowsChanged()
{
    // A change to whole rows repaints everything and reports column -1.
    RepaintGrid();
    if (OnChanged)
        OnChanged(this, -1, Row(), ItemAt(Row()));
}

void TInputGrid::ChangeRow(int32_t ARow)
{
    if (OnChangeRow)
        OnChangeRow(this, ARow, ItemAt(ARow));
}

void TInputGrid::RowEnter(int32_t ARow)
{
    if (ARow >= 0 && ARow < FRowCount && OnRowEnter)
        OnRowEnter(this, ARow, ItemAt(ARow));
}

void TInputGrid::RowExit(int32_t ARow, bool& CanExit)
{
    if (ARow >= 0 && ARow < FRowCount && OnRowExit)
        OnRowExit(this, ARow, ItemAt(ARow), CanExit);
}

void TInputGrid::RowCountChange(TInputGridReason Reason)
{
    if (OnRowCountChange)
        OnRowCountChange(this, FRowCount, Reason);
}

bool TInputGrid::ShowRow(int32_t ARow)
{
    bool canShow = true;
    // Rows without an item, and grids without a handler, are always shown.
    if (ARow >= 0 && ARow < ItemCount() && OnShowRow)
        OnShowRow(this, ARow, ItemAt(ARow), canShow);
    return canShow;
}

void TInputGrid::StateChanged()
{
    if (OnStateChanged)
        OnStateChanged(this);
}

// With no sort column set (negative), automatic sorting applies to every column.
bool TInputGrid::CanAutoSort(int32_t ACol) const { return FAutoSort && (FSortColumn < 0 || FSortColumn == ACol); }

// ---- The current cell ---------------------------------------------------------

void TInputGrid::SetCurrentCell(int32_t ACol, int32_t ARow, bool Show, bool ToggleCheck)
{
    // -1 and the count itself pass this check but then fail IsValidCell and are ignored silently;
    // anything further out raises an error.
    if (ACol < -1 || ACol > ColCount() || ARow < -1 || ARow > FRowCount)
        RaiseGridError(QStringLiteral("Gitterindex außerhalb des zulässigen Bereichs"));
    if (!IsValidCell(ACol, ARow))
        return;
    // FCurrent and the row handlers change before CloseEditor is asked. If it refuses, the method
    // returns before scrolling and repainting.
    const TGridCoord old = FCurrent;
    FCurrent = {ACol, ARow};
    ChangeRow(ARow);
    if (OnSelectedCell)
        OnSelectedCell(this, ACol, ARow);
    if (!CloseEditor())
        return;
    if (Show)
        BringCellIntoView(ACol, ARow);
    if (FOptions & igoRowSelect) {
        RepaintRow(old.Y);
        RepaintRow(ARow);
    } else {
        RepaintCell(old.X, old.Y);
        RepaintCell(ACol, ARow);
    }
    const bool autoEdit = !FReadOnly && !(FOptions & igoNoAutoEdit);
    // Selecting the already current cell again switches to editing when auto edit is on.
    if (autoEdit && old == FCurrent)
        SetEditorActive(true);
    OpenEditor();
    // A click into a check-box cell ticks it at once; only a shown editor
    // may change the value, so a cell OnCellCanEdit refused stays as it is.
    if (ToggleCheck && autoEdit && FGridColumns->Items(ACol)->GridColType() == gctCheckBox &&
        FEditControl == FCheckBox.get()) {
        // The box is flipped first and the handler then stores the new state. ItemChecked runs
        // only when the handler did not throw.
        FCheckBox->SetChecked(!FCheckBox->Checked());
        bool accept = false;
        if (OnSetCheck && HasValue(ACol, ARow)) {
            try {
                OnSetCheck(this, ACol, ARow, ItemAt(ARow), FCheckBox->Checked(), accept);
                FCheckBox->ItemChecked(FCheckBox->Checked());
            } catch (...) {
            }
        }
    }
}

// ---- Column widths --------------------------------------------------------------

void TInputGrid::CalcColumnWidths(int32_t)
{
    TGridColumns& cols = *FGridColumns;
    // Without auto sizing, every column takes its default width.
    if (!FAutoColSizing || !cols.HasAutoSizing()) {
        for (int32_t i = 0; i < cols.Count(); ++i)
            cols[i]->DefaultWidth();
        return;
    }
    const int32_t lineWidth = (FOptions & (igoFixedVertLine | igoVertLine)) ? FGridLineWidth : 0;
    int32_t autoWidth = 0, autoCols = 0;
    // Sums the fixed columns and every column's widths with their lines. When the auto columns do
    // not fill the viewport yet, the gap is shared among them, starting from an even share.
    // Example: viewport 401 gives 400 available; a total of 150 with 2 auto columns leaves a gap
    // of 250, or 125 each.
    int32_t totalWidth = (lineWidth + FFirstColWidth) * FFixedCols;
    for (int32_t i = 0; i < cols.Count(); ++i)
        cols[i]->GetWidths(lineWidth, autoWidth, totalWidth, autoCols);
    // One line fewer than columns is counted.
    totalWidth -= lineWidth;
    const int32_t available = viewport()->width() - 1;
    // Auto columns keep their widths when they already reach the available width.
    if (autoWidth + totalWidth >= available)
        return;
    int32_t gap = available - totalWidth;
    int32_t newWidth = gap / autoCols;
    for (int32_t i = 0; i < cols.Count() && autoCols > 0; ++i)
        cols[i]->DoAutoSizing(newWidth, gap, autoCols);
}

void TInputGrid::RefreshLayout()
{
    if (FDestroying || !FGridColumns)
        return;
    CalcRowHeight();
    // Passing the current column count refits the column widths; -1 keeps the rows.
    ApplyCounts(ColCount(), -1);
    if (FOptions & igoRowSelect)
        RepaintGrid();
}

int32_t TInputGrid::GetColWidths(int32_t Index) const
{
    // A negative index is the row header column.
    if (Index < 0)
        return FFirstColWidth;
    if (Index < ColCount())
        return FGridColumns->Items(Index)->CurrentWidth();
    return 0;
}

void TInputGrid::SetColWidths(int32_t Index, int32_t Value)
{
    if (Index >= ColCount())
        RaiseGridError(QStringLiteral("Gitterindex außerhalb des zulässigen Bereichs"));
    TGridColumn* column = FGridColumns->Items(Index);
    if (Value == column->Width())
        return;
    column->SetWidth(Value);
    ColWidthsChanged();
}

void TInputGrid::ColWidthsChanged() { SyncScrollRange(); }

int32_t TInputGrid::GetRowHeights(int32_t Index) const
{
    // A negative index asks for the header row height. Both heights are stored unscaled and
    // converted to DPI on each read.
    return Index < 0 ? ScaleToDPI(FFixedHeight) : ScaleToDPI(FRowHeight);
}

void TInputGrid::CalcRowHeight()
{
    // Starts from one line of editor text plus 2. A drop-down, list, button or input column raises
    // it to 25, a colour box to 30 and an image column to the image height; MinRowHeight is the
    // floor.
    int32_t height = EditTextHeight(font()) + 2;
    for (int32_t i = 0; FGridColumns && i < ColCount(); ++i) {
        switch (FGridColumns->Items(i)->GridColType()) {
        case gctUpDownList:
        case gctDropDownList:
        case gctButton:
        case gctIntInput:
        case gctFloatInput:
            height = std::max(height, 25);
            break;
        case gctImage:
            if (FEnabledImages)
                height = std::max(height, FEnabledImages->Height());
            break;
        case gctColorBox:
            height = std::max(height, 30);
            break;
        default:
            break;
        }
    }
    FRowHeight = std::max(height, FMinRowHeight);
}

void TInputGrid::CalcFirstColWidth()
{
    if ((FOptions & igoRowNumbers) && FFixedWidth == 0) {
        const int32_t count = ItemCount();
        // The width fits the highest row number plus ": ". For example, TopRowNo 1 with 120 items
        // measures "120: "; fewer than two items measure "00:".
        const QString text =
            count >= 2 ? QString::number(FTopRowNo + count - 1) + QStringLiteral(": ") : QStringLiteral("00:");
        FFirstColWidth = QFontMetrics(FFixedFont).horizontalAdvance(text);
        // 12 more for the row indicator.
        if (FOptions & igoRowIndicator)
            FFirstColWidth += 12;
    }
    RepaintGrid();
}

void TInputGrid::AutoSizeColumn(int32_t ACol)
{
    const TGridColumnType kind = FGridColumns->Items(ACol)->GridColType();
    // Kinds that show no text are not measured.
    if (kind == gctCheckBox || kind == gctButton || kind == gctEditButton || kind == gctImage || kind == gctColorBox)
        return;
    const QFontMetrics metrics(font());
    int32_t widest = 0;
    for (int32_t row = 0; row < FRowCount; ++row)
        widest = std::max(widest, static_cast<int32_t>(metrics.horizontalAdvance(GetCellText(ACol, row))));
    if (widest > 0)
        SetColWidths(ACol, UnscaleFromDPI(widest + LineWidthOf(true) + 4));
}

void TInputGrid::ChangeScale(int32_t M, int32_t D)
{
    // Equal factors or a zero divisor do nothing.
    if (M == D || D == 0)
        return;
    // A font is scaled only if its size changed since the last scaling; otherwise it keeps its
    // size.
    if (FFixedFontScale) {
        FFixedFont.setPointSize(std::max(1, MulDiv(FFixedFont.pointSize(), M, D)));
        FFixedFontHeight = FFixedFont.pointSize();
        FFixedFontScale = false;
    }
    if (FHeaderFontScale) {
        FHeaderFont.setPointSize(std::max(1, MulDiv(FHeaderFont.pointSize(), M, D)));
        FHeaderFontHeight = FHeaderFont.pointSize();
        FHeaderFontScale = false;
    }
    FFixedHeight = MulDiv(FFixedHeight, M, D);
    FFixedWidth = MulDiv(FFixedWidth, M, D);
    FRowHeight = MulDiv(FRowHeight, M, D);
    FFirstColWidth = MulDiv(FFirstColWidth, M, D);
    FGridColumns->BeginUpdate();
    for (int32_t i = 0; i < ColCount(); ++i) {
        TGridColumn* column = FGridColumns->Items(i);
        // Limits are scaled before the width, so the new width is checked against scaled bounds.
        column->SetMaxWidth(MulDiv(column->MaxWidth(), M, D));
        column->SetMinWidth(MulDiv(column->MinWidth(), M, D));
        column->SetWidth(MulDiv(column->Width(), M, D));
    }
    FGridColumns->EndUpdate();
}
