#pragma once

// The data-entry grid: typed columns over items that the grid's owner
// keeps. The grid stores no cell values; every value is read and written
// through typed events keyed by column, row and the row's item pointer.

#include "base/basics_forms.h"
#include "base/obj_pool.h"
#include "controls/control_events.h"
#include "controls/date_edit.h"
#include "controls/lum_grids.h"
#include "controls/my_img_list.h"
#include "controls/prompt_editing.h"
#include "controls/scroll_bar95.h"
#include "platform/vcl/colors.h"
#include "platform/vcl/date_time.h"
#include "platform/vcl/geometry_types.h"
#include "platform/vcl/string_list.h"
#include "platform/vcl/vcl_object.h"

#include <QAbstractScrollArea>
#include <QFont>
#include <QPoint>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QPainter;
class TGPHatchBrush;
class QKeyEvent;
class TGridEditor;
class TGridTextEdit;
class TGridEditButton;
class TGridCheckBox;
class TGridNumEdit;
class TGridFloatEdit;
class TGridDateEdit;
class TGridTimeEdit;
class TGridDateTimeEdit;
class TGridDropDownList;
class TGridListUpDown;
class TGridUpDownEdit;
class TGridIntInput;
class TGridFloatInput;
class TGridButton;
class TGridColorBox;
class TGridColumns;
class TInputGrid;

// ---- Columns ------------------------------------------------------------

enum TGridColumnType : uint8_t {
    gctFixText, gctFixFloat, gctFixDate, gctFixValue, gctEditText, gctEditFloat, gctEditDate, gctEditValue,
    gctUpDownValue, gctUpDownList, gctDropDownList, gctCheckBox, gctButton, gctEditButton, gctFixTime,
    gctEditTime, gctFixDateTime, gctEditDateTime, gctEditExtern, gctImage, gctIntInput, gctFloatInput,
    gctColorBox
};

// How a list column exchanges its value: the entry's index, the object
// stored with the entry, or the entry's text.
enum TGridColListValue : uint8_t { gclvAsValue, gclvAsData, gclvAsText };

// The kinds that only show a value.
bool IsFixedColumnType(TGridColumnType Kind);

class TGridColumn : public TObject {
public:
    explicit TGridColumn(TGridColumns* Collection);
    ~TGridColumn() override;
    TGridColumn(const TGridColumn&) = delete;
    TGridColumn& operator=(const TGridColumn&) = delete;

    // Copies every property, the format and the strings with their objects.
    void Assign(const TGridColumn& Source);

    TGridColumns* Collection() const { return FCollection; }
    int32_t Index() const;
    // Moving a column re-lays out the whole grid.
    void SetIndex(int32_t Value);
    // The caption, or the default name when it is empty.
    QString DisplayName() const;

    TGridColumnType GridColType() const { return FGridColType; }
    void SetGridColType(TGridColumnType Value);
    bool AutoSizing() const { return FAutoSizing; }
    void SetAutoSizing(bool Value);
    TAlignment CapAlignment() const { return FCapAlignment; }
    void SetCapAlignment(TAlignment Value);
    TTextLayout CapLayout() const { return FCapLayout; }
    void SetCapLayout(TTextLayout Value);
    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& Value);
    TAlignment CellAlignment() const { return FCellAlignment; }
    void SetCellAlignment(TAlignment Value);
    bool ChangeEvents() const { return FChangeEvents; }
    void SetChangeEvents(bool Value) { FChangeEvents = Value; }
    bool CheckRange() const { return FCheckRange; }
    void SetCheckRange(bool Value) { FCheckRange = Value; }
    bool DefaultImages() const { return FDefaultImages; }
    void SetDefaultImages(bool Value);
    int32_t DisabledIndex() const { return FDisabledIndex; }
    void SetDisabledIndex(int32_t Value);
    int32_t EnabledIndex() const { return FEnabledIndex; }
    void SetEnabledIndex(int32_t Value);
    const TStringList& Strings() const { return FStrings; }
    void SetStrings(const TStringList& Value);
    double Increment() const { return FIncrement; }
    void SetIncrement(double Value) { FIncrement = Value; }
    // 0 to 7 decimals of the float kinds.
    uint8_t Precision() const { return FPrecision; }
    void SetPrecision(uint8_t Value);
    TDateZero DateZero() const { return FDateZero; }
    void SetDateZero(TDateZero Value);
    TDateTimeZero DateTimeZero() const { return FDateTimeZero; }
    void SetDateTimeZero(TDateTimeZero Value);
    TNoTime TimeZero() const { return FTimeZero; }
    void SetTimeZero(TNoTime Value);
    // "#0." followed by one "0" per decimal.
    const QString& Format() const { return FFormat; }
    TGridColListValue ListValue() const { return FListValue; }
    void SetListValue(TGridColListValue Value);
    int32_t MaxLength() const { return FMaxLength; }
    void SetMaxLength(int32_t Value) { FMaxLength = Value; }
    double MaxValue() const { return FMaxValue; }
    void SetMaxValue(double Value) { FMaxValue = Value; }
    double MinValue() const { return FMinValue; }
    void SetMinValue(double Value) { FMinValue = Value; }
    int32_t MaxWidth() const { return FMaxWidth; }
    void SetMaxWidth(int32_t Value);
    int32_t MinWidth() const { return FMinWidth; }
    void SetMinWidth(int32_t Value);
    // In 96-DPI units. 0 and more is held within MinWidth and a positive
    // MaxWidth; a negative width is stored as it is.
    int32_t Width() const { return FWidth; }
    void SetWidth(int32_t Value);
    int32_t Tag() const { return FTag; }
    void SetTag(int32_t Value) { FTag = Value; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);

    // The pixel width in use.
    int32_t CurrentWidth() const { return FCurWidth; }
    // The scaled Width, 0 for a hidden column.
    void DefaultWidth();
    // The two halves of automatic column sizing.
    void GetWidths(int32_t LineWidth, int32_t& AutoWidth, int32_t& TotalWidth, int32_t& AutoCols);
    void DoAutoSizing(int32_t& NewWidth, int32_t& GapWidth, int32_t& AutoCols);

    TCustomImageList* GetEnabledImages() const;
    // The grid's disabled images, or its enabled ones when it has none.
    TCustomImageList* GetDisabledImages() const;
    // The first entry of Strings (the caption of a button cell), or empty.
    QString GetFirstString() const;

private:
    friend class TGridColumns;
    void Changed();
    TInputGrid* Grid() const;

    TGridColumns* FCollection;
    TGridColumnType FGridColType = gctEditText;
    bool FAutoSizing = false;
    TAlignment FCapAlignment = taCenter;
    TTextLayout FCapLayout = tlCenter;
    QString FCaption;
    TAlignment FCellAlignment = taLeftJustify;
    bool FChangeEvents = false;
    bool FCheckRange = false;
    bool FDefaultImages = false;
    int32_t FDisabledIndex = 0;
    int32_t FEnabledIndex = 0;
    TStringList FStrings;
    double FIncrement = 1.0;
    uint8_t FPrecision = 2;
    TDateZero FDateZero = dzClear;
    TDateTimeZero FDateTimeZero = dtzClear;
    TNoTime FTimeZero = ntBlanks;
    QString FFormat = QStringLiteral("#0.00");
    TGridColListValue FListValue = gclvAsValue;
    int32_t FMaxLength = 0;
    double FMaxValue = 100.0;
    int32_t FMaxWidth = 0;
    double FMinValue = 0.0;
    int32_t FMinWidth = 0;
    int32_t FWidth = 50;
    int32_t FTag = 0;
    bool FVisible = true;
    int32_t FCurWidth = 0;
};

// The columns in display order; the grid's column index is the index here,
// hidden columns included.
class TGridColumns : public TObject {
public:
    explicit TGridColumns(TInputGrid* AOwner);
    ~TGridColumns() override;
    TGridColumns(const TGridColumns&) = delete;
    TGridColumns& operator=(const TGridColumns&) = delete;

    TInputGrid* Owner() const { return FOwner; }
    int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
    // A bad index raises "EXCEPTION TGridColumns.GetItem: Index = %d".
    TGridColumn* Items(int32_t Index) const;
    TGridColumn* operator[](int32_t Index) const { return Items(Index); }
    // Copies Value into column Index; a bad index raises
    // "EXCEPTION TGridColumns.SetItem: Index = %d".
    void SetItems(int32_t Index, const TGridColumn& Value);

    // Appends a column with the initial values.
    TGridColumn* Add();
    void Delete(int32_t Index);
    void Clear();
    // The same columns as Source.
    void Assign(const TGridColumns& Source);

    // The number of visible columns.
    int32_t ColCount() const;
    // Whether a visible column sizes itself.
    bool HasAutoSizing() const;

    // Re-lays out and repaints the grid unless inside BeginUpdate.
    void Update();
    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();

private:
    friend class TGridColumn;
    void Move(int32_t CurIndex, int32_t NewIndex);

    TInputGrid* FOwner;
    std::vector<std::unique_ptr<TGridColumn>> FItems;
    int32_t FUpdateCount = 0;
    bool FClearing = false;
};

// ---- The grid's item list -----------------------------------------------

// The caller's object pool as the grid sees it: untyped item pointers.
class TGridItemPool {
public:
    virtual ~TGridItemPool() = default;
    virtual const void* Pool() const = 0;
    virtual int32_t Count() const = 0;
    virtual void* Item(int32_t Index) const = 0;
    virtual int32_t Add(void* Item) = 0;
    virtual void Insert(int32_t Index, void* Item) = 0;
    virtual void Put(int32_t Index, void* Item) = 0;
    virtual void SetCount(int32_t Value) = 0;
    virtual void Move(int32_t CurIndex, int32_t NewIndex) = 0;
    // Sorts with the pool's own comparer.
    virtual void Sort() = 0;
    virtual std::vector<void*> Pointers() const = 0;
    // Puts the pointers back in the given order (as many as the pool holds).
    virtual void SetPointers(const std::vector<void*>& Items) = 0;
};

template <class T>
class TGridObjPool final : public TGridItemPool {
public:
    explicit TGridObjPool(TObjPool<T>* Pool) : FPool(Pool) {}
    const void* Pool() const override { return FPool; }
    int32_t Count() const override { return FPool->Count(); }
    void* Item(int32_t Index) const override { return static_cast<void*>(FPool->Items(Index)); }
    int32_t Add(void* Item) override { return FPool->Add(static_cast<T*>(Item)); }
    void Insert(int32_t Index, void* Item) override { FPool->Insert(Index, static_cast<T*>(Item)); }
    void Put(int32_t Index, void* Item) override { FPool->SetItems(Index, static_cast<T*>(Item)); }
    void SetCount(int32_t Value) override { FPool->SetCount(Value); }
    void Move(int32_t CurIndex, int32_t NewIndex) override { FPool->Move(CurIndex, NewIndex); }
    void Sort() override { FPool->Sort(); }
    std::vector<void*> Pointers() const override
    {
        std::vector<void*> items;
        items.reserve(FPool->Count());
        for (int32_t i = 0; i < FPool->Count(); ++i)
            items.push_back(static_cast<void*>(FPool->Items(i)));
        return items;
    }
    void SetPointers(const std::vector<void*>& Items) override
    {
        const int32_t n = std::min(FPool->Count(), static_cast<int32_t>(Items.size()));
        for (int32_t i = 0; i < n; ++i)
            FPool->SetItems(i, static_cast<T*>(Items[i]));
    }

private:
    TObjPool<T>* FPool;
};

// ---- The grid -----------------------------------------------------------

struct TGridCoord {
    int32_t X = 0;  // column
    int32_t Y = 0;  // row
    friend bool operator==(const TGridCoord&, const TGridCoord&) = default;
};

struct TGridRect {
    TGridCoord TopLeft;
    TGridCoord BottomRight;
};

enum TInputGridOption : uint16_t {
    igoFixedVertLine = 1 << 0,
    igoFixedHorzLine = 1 << 1,
    igoVertLine = 1 << 2,
    igoHorzLine = 1 << 3,
    igoColSizing = 1 << 4,
    igoRowSelect = 1 << 5,
    igoRowHeader = 1 << 6,
    igoRowIndicator = 1 << 7,
    igoRowNumbers = 1 << 8,
    igoTabs = 1 << 9,
    igoThumbTracking = 1 << 10,
    igoUpdateAfterEdit = 1 << 11,
    igoAutoAppend = 1 << 12,
    igoAppendOnTab = 1 << 13,
    igoNoAutoEdit = 1 << 14,
};
using TInputGridOptions = uint16_t;

enum TInputGridState { igsNormal, igsSelecting, igsColSizing };
enum TInputGridReason { igrCountSetting, igrInsert, igrDelete };

// One axis of the measured layout, in pixels.
struct TAxisLayout {
    int32_t LineWidth = 0;
    int32_t FixedEnd = 0;
    int32_t CellsEnd = 0;
    int32_t ClientExtent = 0;
    int32_t LastFullCell = 0;
    int32_t LastFullEnd = 0;
    int32_t FixedCellCount = 0;
    int32_t FirstCell = 0;
    int32_t CellCount = 0;
    std::function<int32_t(int32_t)> CellSize;
};

struct TGridLayout {
    TAxisLayout Horz;
    TAxisLayout Vert;
};

using TIGBtnClick = std::function<void(TInputGrid* Sender, int32_t ACol, int32_t ARow, void* Item, QString& Text)>;
using TIGCellCanEdit =
    std::function<void(TInputGrid* Sender, int32_t ACol, int32_t ARow, void* Item, bool& CanEdit)>;
using TIGChanged = std::function<void(TInputGrid* Sender, int32_t ACol, int32_t ARow, void* Item)>;
using TIGChangeRow = std::function<void(TInputGrid* Sender, int32_t NewRow, void* Item)>;
using TIGChangeCheckEvent =
    std::function<void(TInputGrid* Sender, int32_t ACol, int32_t ARow, void* Item, bool Checked)>;
using TIGChangeColorEvent =
    std::function<void(TInputGrid* Sender, int32_t ACol, int32_t ARow, void* Item, uint32_t Color)>;
using TIGChangeDateTimeEvent =
    std::function<void(TInputGrid* Sender, int32_t ACol, int32_t ARow, void* Item, TDateTime Value)>;
using TIGChangeFloatEvent =
    std::function<void(TInputGrid* Sender, int32_t ACol, int32_t ARow, void* Item, double Value)>;
using TIGChangeListDataEvent =
    std::function<void(TInputGrid* Sender, int32_t ACol, int32_t ARow, void* Item, void* Data)>;
using TIGChangeTextEvent =
    std::function<void(TInputGrid* Sender, int32_t ACol, int32_t ARow, void* Item, const QString& Text)>;
using TIGChangeValueEvent =
    std::function<void(TInputGrid* Sender, int32_t ACol, int32_t ARow, void* Item, int32_t Value)>;
using TIGColorBtnClick = std::function<void(TInputGrid* Sender, TColor& Color, uint8_t& Alpha, bool& Changed)>;
using TIGCreateItem = std::function<void(TInputGrid* Sender, int32_t ARow, void*& Item)>;
using TIGDateTimeError = std::function<void(TInputGrid* Sender, int32_t ACol, int32_t ARow, void* Item,
                                            const QString& Input, bool& DoReset)>;
using TIGDeleteEvent = std::function<void(TInputGrid* Sender, int32_t ARow, void* Item, bool& Done)>;
using TIGDrawCell = std::function<void(TInputGrid* Sender, int32_t ACol, int32_t ARow, void* Item, QPainter* Canvas,
                                       TRect ARect, TGridDrawState State, bool& Drawed)>;
using TIGDrawListItem =
    std::function<void(TInputGrid* Sender, int32_t ACol, int32_t ARow, QPainter* Canvas, const TStringList* Items,
                       int32_t Index, TRect ARect, TOwnerDrawState State, bool& Done)>;
using TIGEditExtern = std::function<void(TInputGrid* Sender, int32_t ACol, int32_t ARow, void* Item,
                                         TGridColumn* Column, QString& Text, bool& Changed)>;
using TIGFreeItem = std::function<void(TInputGrid* Sender, int32_t ARow, void* Item, bool& CanFree)>;
using TIGGetCellText = std::function<void(TInputGrid* Sender, int32_t ACol, int32_t ARow, void* Item,
                                          QString& CellText, bool& OK)>;
using TIGGetCheckEvent =
    std::function<void(TInputGrid* Sender, int32_t ACol, int32_t ARow, void* Item, bool& Checked, bool& OK)>;
using TIGGetColorEvent =
    std::function<void(TInputGrid* Sender, int32_t ACol, int32_t ARow, void* Item, uint32_t& Color)>;
using TIGGetDateTimeEvent =
    std::function<void(TInputGrid* Sender, int32_t ACol, int32_t ARow, void* Item, TDateTime& Value, bool& OK)>;
using TIGGetFloatEvent =
    std::function<void(TInputGrid* Sender, int32_t ACol, int32_t ARow, void* Item, double& Value, bool& OK)>;
using TIGGetListDataEvent =
    std::function<void(TInputGrid* Sender, int32_t ACol, int32_t ARow, void* Item, void*& Data, bool& OK)>;
using TIGGetTextEvent =
    std::function<void(TInputGrid* Sender, int32_t ACol, int32_t ARow, void* Item, QString& Text, bool& OK)>;
using TIGGetValueEvent =
    std::function<void(TInputGrid* Sender, int32_t ACol, int32_t ARow, void* Item, int32_t& Value, bool& OK)>;
using TIGInsertEvent = std::function<void(TInputGrid* Sender, int32_t& ARow, void*& Item, bool& Allowed)>;
using TIGRangeError = std::function<void(TInputGrid* Sender, const QString& MinValue, const QString& MaxValue,
                                         const QString& NewValue)>;
using TIGRowCountChange = std::function<void(TInputGrid* Sender, int32_t Rows, TInputGridReason Reason)>;
using TIGRowEnter = std::function<void(TInputGrid* Sender, int32_t ARow, void* Item)>;
using TIGRowExit = std::function<void(TInputGrid* Sender, int32_t ARow, void* Item, bool& CanExit)>;
using TIGSelectCellEvent = std::function<void(TInputGrid* Sender, int32_t ACol, int32_t ARow, bool& CanSelect)>;
using TIGSelectedCellEvent = std::function<void(TInputGrid* Sender, int32_t ACol, int32_t ARow)>;
using TIGSetCheckEvent =
    std::function<void(TInputGrid* Sender, int32_t ACol, int32_t ARow, void* Item, bool Checked, bool& Accept)>;
using TIGSetDateTimeEvent = std::function<void(TInputGrid* Sender, int32_t ACol, int32_t ARow, void* Item,
                                               TDateTime Value, bool& Accept)>;
using TIGSetFloatEvent =
    std::function<void(TInputGrid* Sender, int32_t ACol, int32_t ARow, void* Item, double Value, bool& Accept)>;
using TIGSetListDataEvent =
    std::function<void(TInputGrid* Sender, int32_t ACol, int32_t ARow, void* Item, void* Data, bool& Accept)>;
using TIGSetTextEvent = std::function<void(TInputGrid* Sender, int32_t ACol, int32_t ARow, void* Item,
                                           const QString& Text, bool& Accept)>;
using TIGSetValueEvent =
    std::function<void(TInputGrid* Sender, int32_t ACol, int32_t ARow, void* Item, int32_t Value, bool& Accept)>;
using TIGShowRow = std::function<void(TInputGrid* Sender, int32_t ARow, void* Item, bool& CanShow)>;
using TIGSortEvent = std::function<void(TInputGrid* Sender, std::vector<void*>& AData, int32_t& ARow, bool& Done)>;
using TIGStateChanged = std::function<void(TInputGrid* Sender)>;
using TMouseWheelUpDownEvent =
    std::function<void(TObject* Sender, TShiftState Shift, QPoint MousePos, bool& Handled)>;

class TInputGrid : public QAbstractScrollArea, public TObject {
    Q_OBJECT
public:
    explicit TInputGrid(QWidget* AOwner = nullptr);
    ~TInputGrid() override;

    // ---- Properties ----
    bool AutoAppend() const { return FAutoAppend; }
    void SetAutoAppend(bool Value) { FAutoAppend = Value; }
    bool AutoColSizing() const { return FAutoColSizing; }
    void SetAutoColSizing(bool Value);
    bool AutoSort() const { return FAutoSort; }
    void SetAutoSort(bool Value) { FAutoSort = Value; }
    // bsNone shows the grid without a frame.
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value);
    TGridColumns* Columns() const { return FGridColumns.get(); }
    void SetColumns(const TGridColumns& Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    TCustomImageList* DisabledImages() const { return FDisabledImages; }
    void SetDisabledImages(TCustomImageList* Value);
    TCustomImageList* EnabledImages() const { return FEnabledImages; }
    void SetEnabledImages(TCustomImageList* Value);
    TColor FixedColor() const { return FFixedColor; }
    void SetFixedColor(TColor Value);
    const QFont& FixedFont() const { return FFixedFont; }
    void SetFixedFont(const QFont& Value);
    const QFont& HeaderFont() const { return FHeaderFont; }
    void SetHeaderFont(const QFont& Value);
    int32_t FixedHeight() const { return FFixedHeight; }
    void SetFixedHeight(int32_t Value);
    int32_t FixedWidth() const { return FFixedWidth; }
    void SetFixedWidth(int32_t Value);
    bool Flat() const { return FFlat; }
    void SetFlat(bool Value);
    bool GradientFill() const { return FGradientFill; }
    void SetGradientFill(bool Value);
    TColor GradientStartColor() const { return FGradientStartColor; }
    void SetGradientStartColor(TColor Value);
    TColor GradientEndColor() const { return FGradientEndColor; }
    void SetGradientEndColor(TColor Value);
    int32_t GridLineWidth() const { return FGridLineWidth; }
    void SetGridLineWidth(int32_t Value);
    int32_t MinRowHeight() const { return FMinRowHeight; }
    void SetMinRowHeight(int32_t Value);
    TInputGridOptions Options() const { return FOptions; }
    void SetOptions(TInputGridOptions Value);
    bool ReadOnly() const { return FReadOnly; }
    // Switching on waits until the editor may be left.
    void SetReadOnly(bool Value);
    int32_t RowCount() const { return FRowCount; }
    void SetRowCount(int32_t Value);
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle Value);
    int32_t SortColumn() const { return FSortColumn; }
    void SetSortColumn(int32_t Value) { FSortColumn = Value; }
    bool Wrap() const { return FWrap; }
    void SetWrap(bool Value) { FWrap = Value; }
    const std::vector<void*>& Data() const { return FData; }
    TGridItemPool* ExternData() const { return FExternData.get(); }
    // Binds the caller's pool (nil unbinds); the row count follows its count.
    template <class T>
    void SetExternData(TObjPool<T>* Pool)
    {
        SetExternItems(Pool ? std::make_unique<TGridObjPool<T>>(Pool) : nullptr);
    }
    // The item of Row, nil outside the rows.
    void* CurrentItem() const;
    // Makes the row of Item current when the editor may be left.
    void SetCurrentItem(void* Item);
    int32_t Col() const { return FCurrent.X; }
    // Both go to the cell only when the editor may be left.
    void SetCol(int32_t Value);
    void SetRow(int32_t Value);
    int32_t Row() const { return FCurrent.Y; }
    // Columns, hidden ones included.
    int32_t ColCount() const { return FGridColumns->Count(); }
    int32_t LeftCol() const { return FTopLeft.X; }
    void SetLeftCol(int32_t Value);
    int32_t TopRow() const { return FTopLeft.Y; }
    void SetTopRow(int32_t Value);
    int32_t TopRowNo() const { return FTopRowNo; }
    void SetTopRowNo(int32_t Value);
    int32_t RowHeight() const { return FRowHeight; }
    bool EditorActive() const { return FEditorActive; }
    void SetEditorActive(bool Value);
    bool EditorVisible() const { return FEditControl != nullptr; }
    void SetEditorVisible(bool Value);
    TInputGridState GridState() const { return FGridState; }
    int32_t GridWidth() const;
    int32_t GridHeight() const;
    int32_t VisibleColCount() const;
    int32_t VisibleRowCount() const;
    // The client position of the mouse when it last moved over the grid.
    QPoint HitTest() const { return FHitTest; }
    int32_t FirstColWidth() const { return FFirstColWidth; }
    int32_t ColOffset() const { return FColOffset; }

    // ---- Items ----
    int32_t ItemCount() const;
    // Nil for a row without an item.
    void* ItemAt(int32_t Index) const;
    bool IsValidCell(int32_t ACol, int32_t ARow) const;
    // A valid cell whose row has an item: only these fire value events.
    bool HasValue(int32_t ACol, int32_t ARow) const;
    // Holds back row events and repaints until EndUpdate catches up once.
    void BeginUpdate() { FUpdate = true; }
    void EndUpdate();
    bool Updating() const { return FUpdate; }

    // ---- Rows ----
    // False when the editor, OnRowExit or OnInsert refuses.
    bool Add(void* Item) { return InsertRow(-1, Item); }
    bool Insert(void* Item) { return Insert(Row(), Item); }
    // -1 appends; false for a row outside -1 .. RowCount - 1.
    bool Insert(int32_t ARow, void* Item);
    bool Delete() { return Delete(Row()); }
    bool Delete(int32_t ARow);
    // Offers the items once, empties the rows and goes back to cell (0, 0).
    void Clear();
    // The own list becomes a copy of List; the row count stays.
    void CopyData(const std::vector<void*>& List);
    void UpdateData();
    // With Escape the editor closes without being asked.
    bool CanLeaveGrid(bool Escape);
    // Moves an item; the current row goes with the item it showed.
    void Move(int32_t CurIndex, int32_t NewIndex);
    void MoveItemUp();
    void MoveItemDown();
    void MoveItemToTop();
    void MoveItemToBottom();
    // Sorts through OnSort; a pool without OnSort sorts itself.
    void Sort() { SortRows(-1); }
    // Offers every item to OnFreeItem.
    void FreeItems();
    // The own list becomes a copy of the pool's items; the row count
    // follows without events.
    template <class T>
    void AssignData(const TObjPool<T>& Source)
    {
        std::vector<void*> items;
        for (int32_t i = 0; i < Source.Count(); ++i)
            items.push_back(static_cast<void*>(Source.Items(i)));
        AssignItems(items);
    }
    void AssignData(const std::vector<void*>& Source) { AssignItems(Source); }
    // The objects of the entries, one per entry.
    void AssignData(const TStringList& Source);
    // Leaves the caller's pool; the own list becomes a copy of List and the
    // row count stays.
    void SetData(const std::vector<void*>& List);
    // The own list's entry as a number; -1 outside the own list.
    intptr_t GetRowTag(int32_t Index) const;
    // Grows the own list to Index + 1 entries when needed.
    void SetRowTag(int32_t Index, intptr_t Value);
    void UpdateRow() { RepaintRow(Row()); }

    // ---- Typed value access ----
    void DoGetCheck(int32_t ACol, int32_t ARow, bool& Value, bool& OK);
    void DoGetColor(int32_t ACol, int32_t ARow, uint32_t& Value);
    void DoGetDateTime(int32_t ACol, int32_t ARow, TDateTime& Value, bool& OK);
    void DoGetFloat(int32_t ACol, int32_t ARow, double& Value, bool& OK);
    void DoGetListData(int32_t ACol, int32_t ARow, void*& Value, bool& OK);
    void DoGetText(int32_t ACol, int32_t ARow, QString& Value, bool& OK);
    void DoGetValue(int32_t ACol, int32_t ARow, int32_t& Value, bool& OK);
    void DoSetCheck(int32_t ACol, int32_t ARow, bool Value, bool& Accept);
    void DoSetDateTime(int32_t ACol, int32_t ARow, TDateTime Value, bool& Accept);
    void DoSetFloat(int32_t ACol, int32_t ARow, double Value, bool& Accept);
    void DoSetListData(int32_t ACol, int32_t ARow, void* Value, bool& Accept);
    void DoSetText(int32_t ACol, int32_t ARow, const QString& Value, bool& Accept);
    void DoSetValue(int32_t ACol, int32_t ARow, int32_t Value, bool& Accept);
    bool GetCurrentCheck();
    uint32_t GetCurrentColor();
    TDateTime GetCurrentDateTime();
    double GetCurrentFloat();
    void* GetCurrentListData();
    QString GetCurrentText();
    int32_t GetCurrentValue();

    // ---- Notifications ----
    void ReportChange(int32_t ACol, int32_t ARow);
    void ReportRowsChanged();
    void ChangeRow(int32_t ARow);
    void RowEnter(int32_t ARow);
    void RowExit(int32_t ARow, bool& CanExit);
    void RowCountChange(TInputGridReason Reason);
    bool ShowRow(int32_t ARow);
    void StateChanged();
    bool CanAutoSort(int32_t ACol) const;

    // ---- Layout ----
    void CalcColumnWidths(int32_t Count);
    void RefreshLayout();
    void CalcRowHeight();
    void CalcFirstColWidth();
    // Pixels; 0 beyond the columns, the row header's width for -1.
    int32_t GetColWidths(int32_t Index) const;
    // 96-DPI units; an index at or beyond ColCount raises the grid error.
    void SetColWidths(int32_t Index, int32_t Value);
    int32_t GetRowHeights(int32_t Index) const;
    void MeasureAxes(int32_t Width, int32_t Height, TGridLayout& Layout) const;
    TGridLayout MeasureLayout() const;
    TGridCoord CellAtPoint(int32_t X, int32_t Y, bool AppendRow) const;
    TGridCoord LastScrollStart(int32_t LastCol, int32_t LastRow) const;
    // The cell under a client point; (-1, -1) for the header row, the row
    // header and the area outside the cells.
    TGridCoord MouseCoord(int32_t X, int32_t Y) const;
    TRect RangeBounds(const TGridRect& Range, bool IncludeLine) const;
    TRect CellBounds(int32_t ACol, int32_t ARow) const;
    TRect EditorBounds(int32_t ACol, int32_t ARow, bool Grow) const;
    void RepaintRange(const TGridRect& Range);
    void RepaintCell(int32_t ACol, int32_t ARow);
    void RepaintRow(int32_t ARow);
    void RepaintGrid();
    // Fits a column to the widest text of its cells.
    void AutoSizeColumn(int32_t ACol);
    // Rescales every size kept in 96-DPI units by M / D.
    void ChangeScale(int32_t M, int32_t D);

    // ---- Scrolling ----
    void ScrollTo(int32_t ALeft, int32_t ATop);
    void BringCellIntoView(int32_t ACol, int32_t ARow);
    void SyncScrollRange();
    void SyncScrollPos();
    // A scroll-bar request; Bar is Qt::Horizontal or Qt::Vertical.
    void HandleScrollRequest(Qt::Orientation Bar, TScrollCode Code, int32_t Pos, bool RightToLeft);

    // ---- The current cell ----
    // Checks the indexes (-1 up to the counts pass) and makes a valid cell
    // current: OnChangeRow, OnSelectedCell, scrolled into view with Show.
    void SetCurrentCell(int32_t ACol, int32_t ARow, bool Show, bool ToggleCheck);
    void GoToCell(int32_t ACol, int32_t ARow) { SetCurrentCell(ACol, ARow, true, false); }
    // A valid cell of a visible column that OnSelectCell agrees to; the
    // columns that only show a number, date or text are skipped unless
    // AllowFixed.
    bool CanSelectCell(int32_t ACol, int32_t ARow, bool AllowFixed);
    // True when no editor is shown or the shown one stored or kept its value.
    bool CloseEditor();
    bool EditorCanLeave();
    void PlaceEditor();
    // Shows the current cell's editor with the item's present value, unless
    // the grid is read-only, OnCellCanEdit refuses or editing is off.
    void OpenEditor();
    // The shown editor takes the focus with its whole text selected.
    void FocusEditor();
    // Opens the editor and hands it a copy of the typed key.
    void EditorKeyChar(const QKeyEvent& Event);
    // The key handling the editors pass moving keys to: OnKeyDown, F2, then
    // the move itself.
    void GridKeyDown(int& Key, TShiftState Shift);
    // Escape closes the editor without storing.
    void GridKeyPress(int Key);
    // The focus coming back from the grid's own editor is no entry.
    void TakeFocusFromEditor();
    // The grid or its editor lost the focus: leaving the grid fires the row
    // exit and closes the editor, or takes the focus back when refused.
    void FocusLeaving(Qt::FocusReason Reason);

    // ---- Values from the editor, for the cell it edits ----
    // Fire the change events while the user edits.
    void ChangeCheck(bool Value);
    void ChangeDateTime(TDateTime Value);
    void ChangeFloat(double Value);
    void ChangeText(const QString& Value);
    void ChangeValue(int32_t Value);
    // By the edit column's ListValue: the index, the entry's object or its
    // text.
    void ChangeListItem(const TStringList& Items, int32_t Index);
    // Store through the set events; a refusal clears Accept and gives the
    // editor the focus back.
    void SetEditCheck(bool Value, bool& Accept);
    void SetEditDateTime(TDateTime Value, bool& Accept);
    void SetEditFloat(double Value, bool& Accept);
    void SetEditText(const QString& Value, bool& Accept);
    void SetEditValue(int32_t Value, bool& Accept);
    // Stores by the edit column's ListValue: the index through OnSetValue,
    // the entry's object through OnSetListData, its text through OnSetText.
    void SetEditListItem(const TStringList& Items, int32_t Index, bool& Accept);
    // After an accepted value: re-sorts when the column sorts by itself
    // and reports the change.
    void CellEdited();
    void ColorBtnClick(TColor& Color, uint8_t& Alpha, bool& Changed);
    void DoBtnClick(QString& Text);
    // Whether a handler took the error.
    bool RangeError(const QString& MinText, const QString& MaxText, const QString& NewText);
    // Without a handler: a beep and EDBEditError.
    void DateTimeError(const QString& Input, bool& DoReset);

    // ---- Painting ----
    // The text a cell shows; empty outside the cells.
    QString GetCellText(int32_t ACol, int32_t ARow);
    void DrawColorCell(QPainter* Canvas, TRect Rect, uint32_t Color);
    void DrawListItem(QPainter* Canvas, const TStringList* Items, int32_t Index, TRect Rect, TOwnerDrawState State,
                      bool& Done);
    // Whether the grid or its editor has the focus.
    bool GridFocused() const;
    // The editors' double clicks and wheel turns.
    void EditorDblClick();
    void EditorWheel(QWheelEvent* Event) { wheelEvent(Event); }
    // The editor of a column kind; nil for the kinds without one.
    TGridEditor* EditorOf(TGridColumnType Kind) const;

    // ---- Events ----
    TIGBtnClick OnBtnClick;
    TIGCellCanEdit OnCellCanEdit;
    TIGChanged OnChanged;
    TIGChangeRow OnChangeRow;
    TIGChangeCheckEvent OnChangeCheck;
    TIGChangeColorEvent OnChangeColor;
    TIGChangeDateTimeEvent OnChangeDateTime;
    TIGChangeFloatEvent OnChangeFloat;
    TIGChangeListDataEvent OnChangeListData;
    TIGChangeTextEvent OnChangeText;
    TIGChangeValueEvent OnChangeValue;
    TIGColorBtnClick OnColorBtnClick;
    TIGCreateItem OnCreateItem;
    TIGDateTimeError OnDateTimeEditError;
    TIGDeleteEvent OnDelete;
    TIGDrawCell OnDrawCell;
    TIGDrawCell OnDrawFixed;
    TIGDrawCell OnDrawHeader;
    TIGDrawListItem OnDrawListItem;
    TIGEditExtern OnEditExtern;
    TIGFreeItem OnFreeItem;
    TIGGetCellText OnGetCellText;
    TIGGetCheckEvent OnGetCheck;
    TIGGetColorEvent OnGetColor;
    TIGGetDateTimeEvent OnGetDateTime;
    TIGGetFloatEvent OnGetFloat;
    TIGGetListDataEvent OnGetListData;
    TIGGetTextEvent OnGetText;
    TIGGetValueEvent OnGetValue;
    TIGInsertEvent OnInsert;
    TIGRangeError OnRangeError;
    TIGRowCountChange OnRowCountChange;
    TIGRowEnter OnRowEnter;
    TIGRowExit OnRowExit;
    TIGSelectCellEvent OnSelectCell;
    TIGSelectedCellEvent OnSelectedCell;
    TIGSetCheckEvent OnSetCheck;
    TIGSetDateTimeEvent OnSetDateTime;
    TIGSetFloatEvent OnSetFloat;
    TIGSetListDataEvent OnSetListData;
    TIGSetTextEvent OnSetText;
    TIGSetValueEvent OnSetValue;
    TIGShowRow OnShowRow;
    TIGSortEvent OnSort;
    TIGStateChanged OnStateChanged;
    TNotifyEvent OnTopLeftChanged;
    TKeyEvent OnKeyDown;
    TNotifyEvent OnClick;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseWheelUpDownEvent OnMouseWheelDown;
    TMouseWheelUpDownEvent OnMouseWheelUp;

protected:
    bool event(QEvent* Event) override;
    bool focusNextPrevChild(bool Next) override;
    void keyPressEvent(QKeyEvent* Event) override;
    // Moves the current cell, scrolls, appends, inserts or deletes rows.
    void KeyDown(int Key, TShiftState Shift);
    // Selects the clicked cell, appends on a double click below the rows
    // and fits a column on a double click on its header.
    void MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
    // The shown row-header column in one of the rows.
    bool IsRowHeaderCell(TGridCoord Cell) const;
    // A column border in the header row under the point, with igoColSizing.
    bool FindSizingBorder(int32_t X, int32_t Y, int32_t& Index, int32_t& Pos) const;
    void MouseMove(int32_t X, int32_t Y);
    // Ends a column sizing with the column's new width.
    void MouseUp();
    void StartSizing(int32_t X, int32_t Index, int32_t Pos);
    // Leaves the sizing state without changing the width.
    void EndSizing();
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;
    bool viewportEvent(QEvent* Event) override;
    void scrollContentsBy(int Dx, int Dy) override;

    // Item access through ExternData when it is set, else the own list.
    int32_t AddItem(void* Item);
    void InsertItem(int32_t Index, void* Item);
    void PutItem(int32_t Index, void* Item);
    void SetItemCount(int32_t Count);
    void MoveItem(int32_t CurIndex, int32_t NewIndex);
    void CreateItem(int32_t Index);
    void FreeItem(int32_t Index);
    void ApplyRowCount(int32_t N);
    void ApplyCounts(int32_t NewColCount, int32_t NewRowCount);
    // Moves an item and carries the current row index along.
    void MoveRowIndex(int32_t From, int32_t To);
    void SortRows(int32_t KeepRow);
    // -1 appends; the new row becomes current.
    bool InsertRow(int32_t ARow, void* Item);
    bool DeleteRow(int32_t ARow);
    void RemoveRow(int32_t Index);

private:
    friend class TGridColumns;
    void SetExternItems(std::unique_ptr<TGridItemPool> Pool);
    void AssignItems(const std::vector<void*>& Items);
    template <class Event, class Value>
    void StoreValue(const Event& Handler, int32_t ACol, int32_t ARow, const Value& AValue, bool& Accept);
    template <class Event, class Value>
    void ReportEditChange(const Event& Handler, const Value& AValue);
    bool EditCellSet() const { return FEditCol != -1 && FEditRow != -1; }
    void FixedFontChanged();
    void HeaderFontChanged();
    void ApplyFrame();
    void ApplyScrollBarPolicy();
    bool ShowingNow() const;
    bool Mirrored() const { return layoutDirection() == Qt::RightToLeft; }
    int32_t LineWidthOf(bool Horizontal) const;
    void MeasureFixedParts(TGridLayout& Layout) const;
    void AfterScroll(TGridCoord Old);
    void AfterTopLeftChange();
    void ScrollPixels(int32_t Dx, int32_t Dy);
    void ScrollSingleColumn(TScrollCode Code, int32_t Pos);
    void ScrollBarAction(Qt::Orientation Bar, int Action);
    void SetScrollBarRange(Qt::Orientation Bar, int32_t Max);
    void SetScrollBarPos(Qt::Orientation Bar, int32_t Pos);
    void ColWidthsChanged();
    TRect MirrorRect(TRect R) const;
    void PaintGrid(QPainter& Canvas, const QRect& Clip);
    void DrawLines(QPainter& Canvas, const TGridLayout& L);
    void DrawCells(QPainter& Canvas, const QRect& Clip, int32_t ACol, int32_t ARow, int32_t StartX, int32_t StartY,
                   int32_t StopX, int32_t StopY, TColor AreaColor, TGridDrawState AreaState);
    void PaintCell(QPainter& Canvas, int32_t ACol, int32_t ARow, TRect ARect, TGridDrawState AState, bool ShowValue);
    void PaintDataCell(QPainter& Canvas, TGridColumn* Column, int32_t ACol, int32_t ARow, TRect ARect,
                       TGridDrawState AState, bool ShowValue);
    void FillGradient(QPainter& Canvas, const TRect& R);
    QColor TextColor(const QPainter& Canvas) const;
    int32_t ListEntryIndex(TGridColumn* Column, int32_t ACol, int32_t ARow, bool& OK);

    bool FAutoAppend = false;
    bool FAutoColSizing = false;
    bool FAutoSort = false;
    int32_t FSortColumn = -1;
    TBorderStyle FBorderStyle = bsSingle;
    TColor FColor = clWindow;
    TColor FFixedColor = clBtnFace;
    int32_t FFixedCols = 0;
    int32_t FFixedHeight = 21;
    int32_t FFixedRows = 1;
    int32_t FFixedWidth = 64;
    QFont FFixedFont;
    int32_t FFixedFontHeight = 0;
    bool FFixedFontScale = false;
    bool FFlat = false;
    bool FGradientFill = true;
    // $F0F0F0 with its luminance lowered by 25 of 240.
    TColor FGradientEndColor = 0xD6D6D6;
    TColor FGradientStartColor = clWhite;
    TGridCoord FCurrent;
    int32_t FRowHeight = 21;
    int32_t FMinRowHeight = 0;
    int32_t FGridLineWidth = 1;
    int32_t FRowCount = 0;
    TScrollStyle FScrollBars = ssBoth;
    TGridCoord FTopLeft;
    int32_t FSizingIndex = 0;
    int32_t FSizingPos = 0;
    int32_t FSizingOfs = 0;
    QPoint FHitTest;
    int32_t FColOffset = 0;
    TInputGridOptions FOptions = igoFixedVertLine | igoFixedHorzLine | igoVertLine | igoHorzLine;
    QFont FHeaderFont;
    int32_t FHeaderFontHeight = 0;
    bool FHeaderFontScale = false;
    bool FReadOnly = false;
    bool FWrap = false;
    bool FRowIndicator = false;
    bool FRowNumbers = false;
    int32_t FTopRowNo = 1;
    int32_t FFirstColWidth = 64;
    std::vector<void*> FData;
    std::unique_ptr<TGridItemPool> FExternData;
    TChangeLink FEnabledChangeLink;
    TChangeLink FDisabledChangeLink;
    TCustomImageList* FDisabledImages = nullptr;
    TCustomImageList* FEnabledImages = nullptr;
    std::unique_ptr<TGridColumns> FGridColumns;
    TGridColumnType FGridEditType = gctEditText;
    bool FEditorActive = false;
    TGridEditor* FEditControl = nullptr;
    std::unique_ptr<TGridTextEdit> FTextEdit;
    std::unique_ptr<TGridEditButton> FEditButton;
    std::unique_ptr<TGridCheckBox> FCheckBox;
    std::unique_ptr<TGridNumEdit> FNumEdit;
    std::unique_ptr<TGridFloatEdit> FFloatEdit;
    std::unique_ptr<TGridDateEdit> FDateEdit;
    std::unique_ptr<TGridTimeEdit> FTimeEdit;
    std::unique_ptr<TGridDateTimeEdit> FDateTimeEdit;
    std::unique_ptr<TGridDropDownList> FDropDownList;
    std::unique_ptr<TGridListUpDown> FListUpDown;
    std::unique_ptr<TGridUpDownEdit> FUpDownEdit;
    std::unique_ptr<TGridIntInput> FIntInput;
    std::unique_ptr<TGridFloatInput> FFloatInput;
    std::unique_ptr<TGridButton> FButton;
    std::unique_ptr<TGridColorBox> FColorBox;
    int32_t FEditCol = -1;
    int32_t FEditRow = -1;
    std::unique_ptr<TGPHatchBrush> FBkgrBrush;
    TInputGridState FGridState = igsNormal;
    bool FUpdate = false;
    bool FDestroying = false;
    bool FFocusFromEditor = false;
    bool FInScrollSync = false;
    // The scroll style in effect while the ranges are worked out.
    TScrollStyle FScrollWork = ssBoth;
};

// The row indicator: a right-pointing black triangle, 6 x 11, on a
// transparent ground.
const QImage& GridArrowBitmap();
