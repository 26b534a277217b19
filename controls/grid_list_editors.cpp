/*
 * The list, button and colour cell editors of the data-entry grid. The drop-down and the up-down
 * remember the index they started with and, on leave, hand a changed index to SetEditListItem.
 * Both restore the grid's current value after Escape and report changes through ChangeListItem.
 * The grid draws the drop-down's entries first through a delegate; the button's click and the
 * colour box's button go to the grid's handlers.
 */
#include "controls/grid_list_editors.h"

#include "controls/input_grid.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyledItemDelegate>

// ---- Drop-down list -------------------------------------------------------------

namespace {

// Draws the entries through the grid, which hands them to its owner; what
// the owner leaves undone is drawn as usual.
class TGridListDelegate : public QStyledItemDelegate {
public:
    TGridListDelegate(TInputGrid* Grid, TGridDropDownList* List) : QStyledItemDelegate(List), FGrid(Grid), FList(List)
    {
    }

    void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        TOwnerDrawState state = 0;
        if (Option.state & QStyle::State_Selected)
            state |= odSelected;
        if (Option.state & QStyle::State_HasFocus)
            state |= odFocused;
        const QRect r = Option.rect;
        bool done = false;
        // The painter is saved around the grid's drawing, so what the owner changes on it does not
        // reach the default drawing when done stays false.
        Painter->save();
        // QRect's right and bottom are inclusive, hence the +1 for the exclusive rectangle the
        // grid gets.
        FGrid->DrawListItem(Painter, &FList->Items(), Index.row(), Rect(r.left(), r.top(), r.right() + 1, r.bottom() + 1),
                            state, done);
        Painter->restore();
        if (!done)
            QStyledItemDelegate::paint(Painter, Option, Index);
    }

    QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        // Each row takes the list's ItemHeight, whatever the style would give.
        return QSize(QStyledItemDelegate::sizeHint(Option, Index).width(), FList->ItemHeight());
    }

private:
    TInputGrid* FGrid;
    TGridDropDownList* FList;
};

int32_t IndexOfData(const TStringList& Items, const void* Data)
{
    return Items.IndexOfObject(static_cast<const TObject*>(Data));
}

}  // namespace

TGridDropDownList::TGridDropDownList(TInputGrid* Grid, QWidget* Parent) : QComboBox(Parent), TGridEditor(Grid)
{
    setFocusPolicy(Qt::ClickFocus);
    setFrame(false);
    SetEditColors(this);
    setItemDelegate(new TGridListDelegate(Grid, this));
    hide();
    Watch(this, true);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int Index) {
        // The starting entry is no change of the user's.
        if (!FSettingUp && FChangeEvents && !FEscape)
            FGrid->ChangeListItem(FItems, Index);
    });
}

void TGridDropDownList::SetItems(const TStringList& Value)
{
    // FSettingUp keeps the refill and the reset to no selection from reaching ChangeListItem.
    FSettingUp = true;
    FItems.Assign(Value);
    clear();
    for (int i = 0; i < FItems.Count(); ++i)
        addItem(FItems[i]);
    setCurrentIndex(-1);
    FSettingUp = false;
}

// An index outside 0..count-1 selects nothing: with three items, 3 and -5 both give -1.
void TGridDropDownList::SetItemIndex(int32_t Value) { setCurrentIndex(Value >= 0 && Value < count() ? Value : -1); }

void TGridDropDownList::SetItemHeight(int32_t Value)
{
    FItemHeight = Value;
    // The view lays its rows out again, so the new height from sizeHint takes effect.
    if (view())
        view()->doItemsLayout();
}

void TGridDropDownList::SetInitValue(int32_t InitValue)
{
    FSettingUp = true;
    SetItemIndex(InitValue);
    // The remembered value is the index actually selected, so an out-of-range start is remembered
    // as -1.
    FOldValue = ItemIndex();
    FSettingUp = false;
}

void TGridDropDownList::SetInitValue(const void* InitValue) { SetInitValue(IndexOfData(FItems, InitValue)); }

void TGridDropDownList::SetInitValue(const QString& InitValue) { SetInitValue(FItems.IndexOf(InitValue)); }

bool TGridDropDownList::CanLeave()
{
    bool result = true;
    const int32_t index = ItemIndex();
    // Nothing is stored after Escape or when the index is unchanged, yet every accepted leave
    // marks the cell edited.
    if (!FEscape && index != FOldValue)
        FGrid->SetEditListItem(FItems, index, result);
    if (result) {
        FOldValue = index;
        FGrid->CellEdited();
    }
    return result;
}

void TGridDropDownList::EscapeReset() { SetItemIndex(FGrid->GetCurrentValue()); }

// ---- List up-down ---------------------------------------------------------------

TGridListUpDown::TGridListUpDown(TInputGrid* Grid, QWidget* Parent) : TListUpDown(Parent), TGridEditor(Grid)
{
    setFocusPolicy(Qt::ClickFocus);
    SetColor(clBtnHighlight);
    hide();
    Watch(this, true);
}

void TGridListUpDown::SetInitValue(int32_t InitValue)
{
    // Unlike the drop-down, the up-down remembers the given value as it is, not the selected
    // index.
    FOldValue = InitValue;
    SetItemIndex(InitValue);
}

void TGridListUpDown::SetInitValue(const void* InitValue) { SetInitValue(IndexOfData(Items(), InitValue)); }

void TGridListUpDown::SetInitValue(const QString& InitValue) { SetInitValue(Items().IndexOf(InitValue)); }

bool TGridListUpDown::CanLeave()
{
    bool result = true;
    const int32_t index = ItemIndex();
    if (!FEscape && index != FOldValue)
        FGrid->SetEditListItem(Items(), index, result);
    if (result) {
        FOldValue = index;
        FGrid->CellEdited();
    }
    return result;
}

void TGridListUpDown::Change()
{
    TListUpDown::Change();
    // The base Change runs first; the grid then hears the new index unless change events are off
    // or Escape is pending.
    if (FChangeEvents && !FEscape)
        FGrid->ChangeListItem(Items(), ItemIndex());
}

void TGridListUpDown::EscapeReset() { SetItemIndex(FGrid->GetCurrentValue()); }

// ---- Button ---------------------------------------------------------------------

TGridButton::TGridButton(TInputGrid* Grid, QWidget* Parent) : TImgButton(Parent), TGridEditor(Grid)
{
    setFocusPolicy(Qt::ClickFocus);
    FGridMouse = false;
    FUsesClickTime = false;
    hide();
    Watch(this, true);
}

void TGridButton::Click()
{
    // What the handler leaves in the text is not used; the button's own
    // OnClick does not run.
    QString text = Caption();
    FGrid->DoBtnClick(text);
}

// ---- Colour box -----------------------------------------------------------------

TGridColorBox::TGridColorBox(TInputGrid* Grid, QWidget* Parent) : TLumColorBox(Parent), TGridEditor(Grid)
{
    setFocusPolicy(Qt::ClickFocus);
    hide();
    Watch(this, true);
    // The colour box's button is answered by the grid's ColorBtnClick, which gets the colour,
    // alpha and changed flag by reference.
    OnBtnClick = [this](TObject*, TColor& Color, uint8_t& Alpha, bool& Changed) {
        ColorBoxBtnClick(Color, Alpha, Changed);
    };
}

void TGridColorBox::ColorBoxBtnClick(TColor& Color, uint8_t& Alpha, bool& Changed)
{
    FGrid->ColorBtnClick(Color, Alpha, Changed);
}
