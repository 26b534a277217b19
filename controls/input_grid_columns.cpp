/*
 * Holds the grid's column definitions. TGridColumns owns each TGridColumn through unique pointers
 * in FItems, and each column keeps a back pointer to its collection. Setters store a value and,
 * only when it really changed, call Changed, which asks the collection to Update. Update relayouts
 * and repaints the owning grid unless an update bracket is open, the collection is being torn
 * down, or there is no owner. Widths are settled in two passes: GetWidths sums fixed and
 * auto-sizing widths into shared counters, then DoAutoSizing hands out the remaining gap to the
 * auto-sizing columns.
 */
#include "controls/input_grid.h"

#include "platform/vcl/exceptions.h"

#include <algorithm>

// Counts gctImage among the display-only kinds alongside the gctFix kinds; CanSelectCell in the
// edit code keeps its own, shorter list.
bool IsFixedColumnType(TGridColumnType Kind)
{
    switch (Kind) {
    case gctFixText:
    case gctFixFloat:
    case gctFixDate:
    case gctFixValue:
    case gctFixTime:
    case gctFixDateTime:
    case gctImage:
        return true;
    default:
        return false;
    }
}

namespace {

// Buttons and image cells are the kinds drawn from image indices, default images and strings, so
// those setters refresh only for these kinds.
bool IsImageKind(TGridColumnType Kind) { return Kind == gctButton || Kind == gctImage; }

// Kinds whose display follows Precision and FFormat; SetPrecision refreshes only for these.
bool IsFloatKind(TGridColumnType Kind)
{
    return Kind == gctFixFloat || Kind == gctEditFloat || Kind == gctFloatInput;
}

// Stores Value and tells whether it differs.
template <class T>
bool Store(T& Field, const T& Value)
{
    // T needs operator==; an equal value leaves the field untouched, so the setter skips Changed
    // and no relayout happens.
    if (Field == Value)
        return false;
    Field = Value;
    return true;
}

}  // namespace

// ---- TGridColumn ----------------------------------------------------------

TGridColumn::TGridColumn(TGridColumns* Collection) : FCollection(Collection) {}

TGridColumn::~TGridColumn() = default;

// Copies every setting, including the strings via TStringList::Assign, but neither FCollection nor
// FCurWidth, so the copy stays in its own collection; Changed fires once at the end rather than
// once per field.
void TGridColumn::Assign(const TGridColumn& Source)
{
    if (&Source == this)
        return;
    FGridColType = Source.FGridColType;
    FAutoSizing = Source.FAutoSizing;
    FCapAlignment = Source.FCapAlignment;
    FCapLayout = Source.FCapLayout;
    FCaption = Source.FCaption;
    FCellAlignment = Source.FCellAlignment;
    FChangeEvents = Source.FChangeEvents;
    FCheckRange = Source.FCheckRange;
    FDefaultImages = Source.FDefaultImages;
    FDisabledIndex = Source.FDisabledIndex;
    FEnabledIndex = Source.FEnabledIndex;
    FStrings.Assign(Source.FStrings);
    FIncrement = Source.FIncrement;
    FPrecision = Source.FPrecision;
    FDateZero = Source.FDateZero;
    FDateTimeZero = Source.FDateTimeZero;
    FTimeZero = Source.FTimeZero;
    FFormat = Source.FFormat;
    FListValue = Source.FListValue;
    FMaxLength = Source.FMaxLength;
    FMaxValue = Source.FMaxValue;
    FMaxWidth = Source.FMaxWidth;
    FMinValue = Source.FMinValue;
    FMinWidth = Source.FMinWidth;
    FWidth = Source.FWidth;
    FTag = Source.FTag;
    FVisible = Source.FVisible;
    Changed();
}

// Linear scan of the owner's list comparing pointers; -1 when the column is detached or not found.
int32_t TGridColumn::Index() const
{
    if (!FCollection)
        return -1;
    for (int32_t i = 0; i < FCollection->Count(); ++i)
        if (FCollection->FItems[i].get() == this)
            return i;
    return -1;
}

// A detached column ignores this; Move clamps the target, so with 3 columns a Value of 10 puts
// this column last, at index 2.
void TGridColumn::SetIndex(int32_t Value)
{
    const int32_t cur = Index();
    if (cur >= 0 && Value != cur)
        FCollection->Move(cur, Value);
}

QString TGridColumn::DisplayName() const
{
    return FCaption.isEmpty() ? QStringLiteral("TGridColumn") : FCaption;
}

void TGridColumn::Changed()
{
    if (FCollection)
        FCollection->Update();
}

TInputGrid* TGridColumn::Grid() const { return FCollection ? FCollection->Owner() : nullptr; }

void TGridColumn::SetGridColType(TGridColumnType Value)
{
    if (Store(FGridColType, Value))
        Changed();
}

void TGridColumn::SetAutoSizing(bool Value)
{
    if (Store(FAutoSizing, Value))
        Changed();
}

void TGridColumn::SetCapAlignment(TAlignment Value)
{
    if (Store(FCapAlignment, Value))
        Changed();
}

void TGridColumn::SetCapLayout(TTextLayout Value)
{
    if (Store(FCapLayout, Value))
        Changed();
}

void TGridColumn::SetCaption(const QString& Value)
{
    if (Store(FCaption, Value))
        Changed();
}

void TGridColumn::SetCellAlignment(TAlignment Value)
{
    if (Store(FCellAlignment, Value))
        Changed();
}

void TGridColumn::SetDefaultImages(bool Value)
{
    if (Store(FDefaultImages, Value) && IsImageKind(FGridColType))
        Changed();
}

void TGridColumn::SetDisabledIndex(int32_t Value)
{
    if (Store(FDisabledIndex, Value) && IsImageKind(FGridColType))
        Changed();
}

void TGridColumn::SetEnabledIndex(int32_t Value)
{
    if (Store(FEnabledIndex, Value) && IsImageKind(FGridColType))
        Changed();
}

void TGridColumn::SetStrings(const TStringList& Value)
{
    // Passing the column's own list skips the copy, yet an image kind still refreshes below.
    if (&Value != &FStrings)
        FStrings.Assign(Value);
    if (IsImageKind(FGridColType))
        Changed();
}

void TGridColumn::SetPrecision(uint8_t Value)
{
    // Precision is capped at 7. The format is rebuilt only on a real change: 2 gives "#0.00", 0
    // gives "#0." with no digits.
    Value = std::min<uint8_t>(Value, 7);
    if (!Store(FPrecision, Value))
        return;
    FFormat = QStringLiteral("#0.") + QString(FPrecision, u'0');
    if (IsFloatKind(FGridColType))
        Changed();
}

void TGridColumn::SetDateZero(TDateZero Value)
{
    if (Store(FDateZero, Value) && (FGridColType == gctFixDate || FGridColType == gctEditDate))
        Changed();
}

void TGridColumn::SetDateTimeZero(TDateTimeZero Value)
{
    if (Store(FDateTimeZero, Value) && (FGridColType == gctFixDateTime || FGridColType == gctEditDateTime))
        Changed();
}

void TGridColumn::SetTimeZero(TNoTime Value)
{
    if (Store(FTimeZero, Value) && (FGridColType == gctFixTime || FGridColType == gctEditTime))
        Changed();
}

void TGridColumn::SetListValue(TGridColListValue Value)
{
    if (Store(FListValue, Value))
        Changed();
}

void TGridColumn::SetMaxWidth(int32_t Value)
{
    // Values below -2 are raised to -2.
    if (Store(FMaxWidth, std::max(Value, -2)))
        Changed();
}

void TGridColumn::SetMinWidth(int32_t Value)
{
    if (Store(FMinWidth, std::max(Value, -2)))
        Changed();
}

// Only non-negative widths are bounded; -1 and -2 pass through. The minimum is checked first and
// the maximum only when positive. Example with FMinWidth 40 and FMaxWidth 120: 30 becomes 40, 200
// becomes 120, -1 stays -1.
void TGridColumn::SetWidth(int32_t Value)
{
    Value = std::max(Value, -2);
    if (Value >= 0 && Value < FMinWidth)
        Value = FMinWidth;
    else if (FMaxWidth > 0 && Value > FMaxWidth)
        Value = FMaxWidth;
    if (Store(FWidth, Value))
        Changed();
}

void TGridColumn::SetVisible(bool Value)
{
    if (Store(FVisible, Value))
        Changed();
}

// Sets the pixel width with no auto-sizing: a hidden column takes no space.
void TGridColumn::DefaultWidth() { FCurWidth = FVisible ? ScaleToDPI(FWidth) : 0; }

// First layout pass. The three counters accumulate over the columns, so they start at zero. A
// visible column adds its grid line to TotalWidth; an auto-sizing one then adds its scaled minimum
// to AutoWidth and counts itself in AutoCols, while a fixed one adds its scaled width to
// TotalWidth.
void TGridColumn::GetWidths(int32_t LineWidth, int32_t& AutoWidth, int32_t& TotalWidth, int32_t& AutoCols)
{
    if (!FVisible) {
        FCurWidth = 0;
        return;
    }
    FCurWidth = ScaleToDPI(FWidth);
    // Every visible column's line counts towards the fixed total, so the
    // shared columns end on the client's last pixel.
    TotalWidth += LineWidth;
    if (FAutoSizing) {
        // Without a minimum the configured width counts instead; at scale 1, FMinWidth 0 and
        // FWidth 80 add 80.
        AutoWidth += FMinWidth != 0 ? ScaleToDPI(FMinWidth) : FCurWidth;
        ++AutoCols;
    } else {
        TotalWidth += FCurWidth;
    }
}

// Second pass. Each auto-sizing column but the last takes NewWidth, capped by FMaxWidth when set,
// and subtracts it from GapWidth. The last one takes whatever gap is left, so remainders land
// there. Example: GapWidth 250, NewWidth 83 and three columns give 83, 83 and 84.
void TGridColumn::DoAutoSizing(int32_t& NewWidth, int32_t& GapWidth, int32_t& AutoCols)
{
    if (!FVisible || !FAutoSizing || AutoCols <= 0)
        return;
    if (AutoCols == 1) {
        FCurWidth = GapWidth;
        if (FMaxWidth != 0)
            FCurWidth = std::min(FCurWidth, FMaxWidth);
    } else {
        FCurWidth = NewWidth;
        if (FMaxWidth != 0)
            FCurWidth = std::min(FCurWidth, FMaxWidth);
        GapWidth -= FCurWidth;
    }
    --AutoCols;
}

TCustomImageList* TGridColumn::GetEnabledImages() const
{
    const TInputGrid* grid = Grid();
    return grid ? grid->EnabledImages() : nullptr;
}

TCustomImageList* TGridColumn::GetDisabledImages() const
{
    const TInputGrid* grid = Grid();
    if (!grid)
        return nullptr;
    // Falls back to the enabled list when the grid has no disabled images.
    return grid->DisabledImages() ? grid->DisabledImages() : grid->EnabledImages();
}

QString TGridColumn::GetFirstString() const { return FStrings.Count() > 0 ? FStrings[0] : QString(); }

// ---- TGridColumns ---------------------------------------------------------

TGridColumns::TGridColumns(TInputGrid* AOwner) : FOwner(AOwner) {}

// FClearing makes any Update reached during teardown return early.
TGridColumns::~TGridColumns()
{
    FClearing = true;
    FItems.clear();
}

TGridColumn* TGridColumns::Items(int32_t Index) const
{
    // Out-of-range access throws, with the index in the message.
    if (Index < 0 || Index >= Count())
        throw Exception(QStringLiteral("EXCEPTION TGridColumns.GetItem: Index = %1").arg(Index));
    return FItems[Index].get();
}

void TGridColumns::SetItems(int32_t Index, const TGridColumn& Value)
{
    if (Index < 0 || Index >= Count())
        throw Exception(QStringLiteral("EXCEPTION TGridColumns.SetItem: Index = %1").arg(Index));
    FItems[Index]->Assign(Value);
}

// The new column starts with its defaults and is bound to this collection. The returned pointer
// stays owned by FItems and dies with Delete, Clear or Assign.
TGridColumn* TGridColumns::Add()
{
    FItems.push_back(std::make_unique<TGridColumn>(this));
    TGridColumn* column = FItems.back().get();
    Update();
    return column;
}

void TGridColumns::Delete(int32_t Index)
{
    // Called only for its range check: a bad index throws before anything is erased.
    Items(Index);
    FItems.erase(FItems.begin() + Index);
    Update();
}

void TGridColumns::Clear()
{
    // An empty list is left alone without a refresh.
    if (FItems.empty())
        return;
    FItems.clear();
    Update();
}

// Builds fresh columns bound to this collection rather than sharing the source's objects. The
// BeginUpdate and EndUpdate bracket folds every column's Changed into one refresh.
void TGridColumns::Assign(const TGridColumns& Source)
{
    if (&Source == this)
        return;
    BeginUpdate();
    FItems.clear();
    for (const auto& column : Source.FItems) {
        FItems.push_back(std::make_unique<TGridColumn>(this));
        FItems.back()->Assign(*column);
    }
    EndUpdate();
}

int32_t TGridColumns::ColCount() const
{
    return static_cast<int32_t>(
        std::count_if(FItems.begin(), FItems.end(), [](const auto& c) { return c->Visible(); }));
}

bool TGridColumns::HasAutoSizing() const
{
    return std::any_of(FItems.begin(), FItems.end(), [](const auto& c) { return c->Visible() && c->AutoSizing(); });
}

void TGridColumns::Update()
{
    if (FUpdateCount > 0 || FClearing || !FOwner)
        return;
    FOwner->RefreshLayout();
    FOwner->RepaintGrid();
}

void TGridColumns::EndUpdate()
{
    // The count never drops below zero, and an extra EndUpdate at zero still triggers a refresh.
    if (FUpdateCount > 0)
        --FUpdateCount;
    if (FUpdateCount == 0)
        Update();
}

void TGridColumns::Move(int32_t CurIndex, int32_t NewIndex)
{
    // Only NewIndex is clamped, so CurIndex must be valid. With 4 columns, Move(0, 9) puts the
    // first column at index 3. Erasing before inserting keeps sole ownership throughout.
    NewIndex = std::clamp(NewIndex, 0, Count() - 1);
    auto column = std::move(FItems[CurIndex]);
    FItems.erase(FItems.begin() + CurIndex);
    FItems.insert(FItems.begin() + NewIndex, std::move(column));
    Update();
}
