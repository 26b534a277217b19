/*
 * Provides owner-drawn combo and list boxes that store an intptr_t value beside each item's text
 * under ValueRole. TItemDelegate sends every item paint to the owner's PaintItem. PaintItem uses
 * PaintOnCanvas to point the owner's FCanvas at the current painter and then calls DrawItem, where
 * OnDrawItem or a default text draw runs. TMyComboBoxStrings offers a string-list view over a
 * combo's texts and values, through which TDataComboBox maps its current item to Data and Value.
 * TMyListBox adds hot-lighting, auto-selection of a leading range, a divider line and virtual text
 * through OnData. It uses FSilent so selection changes made in code do not raise OnChanged.
 */
#include "controls/data_combo_box.h"

#include "platform/vcl/colors.h"
#include "platform/vcl/exceptions.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>

#include <functional>

namespace {

// Kept apart from Qt::UserRole, which AddObject's addItem call fills with an empty variant.
constexpr int ValueRole = Qt::UserRole + 1;

// Values round-trip through qlonglong. An item with no stored value reads as 0.
intptr_t ValueOf(const QVariant& Value)
{
    return static_cast<intptr_t>(Value.toLongLong());
}

QVariant ToVariant(intptr_t Value)
{
    return QVariant::fromValue<qlonglong>(Value);
}

// The owner-drawn state of an item as the delegate sees it.
TOwnerDrawState StateOf(const QStyleOptionViewItem& Option, const QWidget* Control)
{
    TOwnerDrawState state = 0;
    if (Option.state & QStyle::State_Selected)
        state |= odSelected;
    if (Option.state & QStyle::State_HasFocus)
        state |= odFocused;
    if (!Control->isEnabled())
        state |= odDisabled;
    return state;
}

// Paints one item through Draw with Painter as the control's Canvas, in
// the selection's or the window's colours and, when given, in Font. The
// canvas and the painter are as before afterwards, also when Draw throws.
void PaintOnCanvas(const QWidget& Control, QPainter*& Canvas, QPainter& Painter, const QFont* Font,
                   TOwnerDrawState State, const std::function<void()>& Draw)
{
    // Canvas refers to the owner's FCanvas, so DrawItem and any OnDrawItem handler draw through
    // this painter. The brush is set so the default DrawItem's fillRect paints the selection or
    // window background. The previous canvas is put back afterwards, so a nested paint leaves the
    // outer one intact.
    Painter.save();
    if (Font)
        Painter.setFont(*Font);
    const bool selected = State & odSelected;
    Painter.setBrush(selected ? Control.palette().color(QPalette::Highlight) : ColorToQColor(clWindow));
    Painter.setPen(selected ? Control.palette().color(QPalette::HighlightedText) : ColorToQColor(clWindowText));
    QPainter* previous = Canvas;
    Canvas = &Painter;
    try {
        Draw();
    } catch (...) {
        Canvas = previous;
        Painter.restore();
        throw;
    }
    Canvas = previous;
    Painter.restore();
}

}  // namespace

// ---- delegates --------------------------------------------------------------

// Items of combo and list boxes are painted by their owner, one row high.
template <class TOwner>
class TItemDelegate : public QStyledItemDelegate {
public:
    // The delegate is parented to its owner, so Qt deletes it together with the owner.
    explicit TItemDelegate(TOwner* Owner) : QStyledItemDelegate(Owner), FOwner(Owner) {}
    void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        FOwner->PaintItem(*Painter, Index.row(), Option.rect, StateOf(Option, FOwner));
    }
    QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        // The width comes from the style, but the height is always the owner's ItemHeight.
        return {QStyledItemDelegate::sizeHint(Option, Index).width(), FOwner->ItemHeight()};
    }

private:
    TOwner* FOwner;
};

// ---- TMyComboBoxStrings -----------------------------------------------------

int TMyComboBoxStrings::Count() const
{
    return FOwner->count();
}

QString TMyComboBoxStrings::Get(int Index) const
{
    return FOwner->itemText(Index);
}

intptr_t TMyComboBoxStrings::GetObject(int Index) const
{
    // GetObject throws on a bad index, while PutObject silently ignores one.
    if (Index < 0 || Index >= Count())
        throw EListError(QString::fromUtf8(vcl_messages::SListIndexOutOfRange).arg(Index));
    return ValueOf(FOwner->itemData(Index, ValueRole));
}

void TMyComboBoxStrings::PutObject(int Index, intptr_t Value)
{
    if (Index >= 0 && Index < Count())
        FOwner->setItemData(Index, ToVariant(Value), ValueRole);
}

void TMyComboBoxStrings::Put(int Index, const QString& S)
{
    // The current index is read and set again around the rename, so the selection stays on the
    // same item.
    const int selected = FOwner->currentIndex();
    FOwner->setItemText(Index, S);
    FOwner->setCurrentIndex(selected);
}

int TMyComboBoxStrings::AddObject(const QString& S, intptr_t Value)
{
    // addItem appends, so the new item is the last one, and the value is stored under ValueRole
    // after it.
    FOwner->addItem(S, QVariant());
    const int index = Count() - 1;
    FOwner->setItemData(index, ToVariant(Value), ValueRole);
    return index;
}

void TMyComboBoxStrings::InsertObject(int Index, const QString& S, intptr_t Value)
{
    // −1 means append. With 3 items, −1 becomes 3 and is accepted, while 4 throws.
    if (Index == -1)
        Index = Count();
    if (Index < 0 || Index > Count())
        throw EOutOfResources(QString::fromUtf8(vcl_messages::SInsertLineError));
    FOwner->insertItem(Index, S);
    FOwner->setItemData(Index, ToVariant(Value), ValueRole);
}

void TMyComboBoxStrings::Delete(int Index)
{
    FOwner->removeItem(Index);
}

void TMyComboBoxStrings::Clear()
{
    FOwner->clear();
}

// Case-insensitive and returns the first match, so "apple" finds "Apple".
int TMyComboBoxStrings::IndexOf(const QString& S) const
{
    for (int i = 0; i < Count(); ++i)
        if (Get(i).compare(S, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Returns the first item with the value. Items with no stored value match 0.
int TMyComboBoxStrings::IndexOfObject(intptr_t Value) const
{
    for (int i = 0; i < Count(); ++i)
        if (ValueOf(FOwner->itemData(i, ValueRole)) == Value)
            return i;
    return -1;
}

// ---- TMyComboBox ------------------------------------------------------------

TMyComboBox::TMyComboBox(QWidget* Parent) : QComboBox(Parent)
{
    setItemDelegate(new TItemDelegate<TMyComboBox>(this));
    // Combo boxes start editable; TDataComboBox switches to an owner-draw style.
    SetStyle(csDropDown);
    // activated is raised for a user's choice and by the type-ahead search below, but not by
    // setCurrentIndex from code, so OnChange follows user actions only.
    connect(this, &QComboBox::activated, this, [this] {
        if (OnChange)
            OnChange(this);
    });
    // editTextChanged also fires when code sets the text. FKeyPressed limits OnChange to edits
    // made while a key press is being handled.
    connect(this, &QComboBox::editTextChanged, this, [this] {
        if (FKeyPressed && OnChange)
            OnChange(this);
    });
}

TMyComboBox::~TMyComboBox() = default;

void TMyComboBox::SetStyle(TComboBoxStyle Value)
{
    FStyle = Value;
    // Only csDropDown and csSimple get an edit field; its completer is removed so typing does not
    // auto-complete from the items.
    const bool editable = Value == csDropDown || Value == csSimple;
    setEditable(editable);
    if (editable)
        lineEdit()->setCompleter(nullptr);
    update();
}

// A selected item's text wins over whatever the edit field holds.
QString TMyComboBox::Text() const
{
    if (currentIndex() >= 0)
        return itemText(currentIndex());
    return isEditable() ? lineEdit()->text() : QString();
}

// A case-insensitive match on an item selects it. Otherwise nothing is selected, and in an
// editable box the text goes into the edit field.
void TMyComboBox::SetText(const QString& Value)
{
    const int index = FItems.IndexOf(Value);
    if (index >= 0) {
        setCurrentIndex(index);
        return;
    }
    setCurrentIndex(-1);
    if (isEditable())
        lineEdit()->setText(Value);
}

void TMyComboBox::SetItemHeight(int Value)
{
    // The height is stored already scaled for DPI, and the delegate uses it as it is.
    FItemHeight = ScaleToDPI(Value);
    update();
}

void TMyComboBox::showPopup()
{
    QComboBox::showPopup();
    // A positive width overrides the popup width that Qt chose; 0 or less keeps Qt's width.
    if (FDropDownWidth > 0) {
        QWidget* popup = view()->window();
        popup->resize(FDropDownWidth, popup->height());
    }
}

void TMyComboBox::keyPressEvent(QKeyEvent* Event)
{
    // FKeyPressed is set for the whole handling and reset on both the normal and the exception
    // path.
    FKeyPressed = true;
    try {
        const QString typed = Event->text();
        // In a list-only box, printable keys build a search text that restarts after more than
        // 1500 ms without typing. For example, "b" then "e" quickly searches "be". The first item
        // whose lower-cased text starts with it is selected, and activated is raised only if the
        // selection moves. With no match the selection stays and the search text keeps growing.
        if (!isEditable() && !typed.isEmpty() && typed.at(0).isPrint()) {
            // A search of our own with a slower reset than Qt's.
            if (!FSearchTimer.isValid() || FSearchTimer.elapsed() > 1500)
                FSearchText.clear();
            FSearchTimer.start();
            FSearchText += typed;
            const QString prefix = FSearchText.toLower();
            for (int i = 0; i < count(); ++i) {
                if (itemText(i).toLower().startsWith(prefix)) {
                    if (i != currentIndex()) {
                        setCurrentIndex(i);
                        emit activated(i);
                    }
                    break;
                }
            }
            Event->accept();
        } else {
            QComboBox::keyPressEvent(Event);
        }
    } catch (...) {
        FKeyPressed = false;
        throw;
    }
    FKeyPressed = false;
}

void TMyComboBox::changeEvent(QEvent* Event)
{
    QComboBox::changeEvent(Event);
    // Repaints so the owner-drawn field switches to or from grey text.
    if (Event->type() == QEvent::EnabledChange)
        update();
}

void TMyComboBox::DrawItem(int Index, const QRect& Rect, TOwnerDrawState State)
{
    if (OnDrawItem) {
        OnDrawItem(this, Index, Rect, State);
        return;
    }
    // The brush comes from PaintOnCanvas. Index −1, an empty field, gets only the background.
    FCanvas->fillRect(Rect, FCanvas->brush());
    if (Index < 0)
        return;
    if (!isEnabled())
        FCanvas->setPen(ColorToQColor(clGrayText));
    FCanvas->drawText(Rect.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      itemText(Index));
}

void TMyComboBox::PaintItem(QPainter& Painter, int Index, const QRect& Rect, TOwnerDrawState State)
{
    // The combo's font is passed because the painter may belong to the popup view rather than to
    // the combo.
    const QFont schrift = font();
    PaintOnCanvas(*this, FCanvas, Painter, &schrift, State, [&] { DrawItem(Index, Rect, State); });
}

void TMyComboBox::paintEvent(QPaintEvent* Event)
{
    // Non-owner-draw styles are painted by Qt. Otherwise the style draws the frame and arrow with
    // the text and icon cleared, and the current item is then drawn into the edit field's
    // rectangle, flagged odComboBoxEdit; focus shows as selected.
    if (!IsOwnerDraw()) {
        QComboBox::paintEvent(Event);
        return;
    }
    QPainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    option.currentIcon = QIcon();
    style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, this);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    TOwnerDrawState state = odComboBoxEdit;
    if (hasFocus())
        state |= odSelected | odFocused;
    if (!isEnabled())
        state |= odDisabled;
    PaintItem(painter, currentIndex(), field, state);
}

// ---- TDataComboBox ------------------------------------------------------------

TDataComboBox::TDataComboBox(QWidget* Parent) : TMyComboBox(Parent)
{
    SetStyle(csOwnerDrawFixed);
}

// With no selection, this returns FNoData.
intptr_t TDataComboBox::Data() const
{
    const int index = currentIndex();
    return index >= 0 ? Items().GetObject(index) : FNoData;
}

// Example: the values are 1, 2 and 3. With FNoData 0, SetData(5) leaves no selection (index −1).
// With FNoData 2, SetData(5) selects index 1.
void TDataComboBox::SetData(intptr_t Value)
{
    int index = Items().IndexOfObject(Value);
    if (index < 0 && FNoData != 0)
        index = Items().IndexOfObject(FNoData);
    setCurrentIndex(index);
    update();
}

// Without OnGetValue, this is Data truncated to 32 bits. With OnGetValue, the handler gets Data,
// or FNoData when Data is 0 and FNoData is not. When both are 0 the result is 0.
int32_t TDataComboBox::Value() const
{
    if (!OnGetValue)
        return static_cast<int32_t>(Data());
    int32_t value = 0;
    if (const intptr_t data = Data())
        OnGetValue(const_cast<TDataComboBox*>(this), data, value);
    else if (FNoData != 0)
        OnGetValue(const_cast<TDataComboBox*>(this), FNoData, value);
    return value;
}

// Asks OnSetValue for each item in order, skipping items whose value is 0, and selects the first
// item it accepts. With no match, the selection is left unchanged.
void TDataComboBox::SetValue(int32_t Value)
{
    if (!OnSetValue) {
        SetData(static_cast<intptr_t>(Value));
        return;
    }
    bool match = false;
    for (int i = 0; i < count(); ++i) {
        const intptr_t data = Items().GetObject(i);
        if (data == 0)
            continue;
        OnSetValue(this, data, Value, match);
        if (match) {
            setCurrentIndex(i);
            return;
        }
    }
}

// Returns −1 for an index out of range, and otherwise the stored value truncated to 32 bits.
int32_t TDataComboBox::Values(int Index) const
{
    if (Index < 0 || Index >= count())
        return -1;
    return static_cast<int32_t>(Items().GetObject(Index));
}

void TDataComboBox::SetValues(int Index, int32_t Value)
{
    Items().PutObject(Index, static_cast<intptr_t>(Value));
}

// Removes only the first item carrying the value.
void TDataComboBox::DeleteItem(intptr_t Item)
{
    const int index = Items().IndexOfObject(Item);
    if (index >= 0)
        Items().Delete(index);
}

// Replaces all items. ValueOf_ turns each string's attached object into the stored value.
void TDataComboBox::LoadStrings(const TStringList& Strings, const std::function<intptr_t(TObject*)>& ValueOf_)
{
    Items().Clear();
    for (int i = 0; i < Strings.Count(); ++i)
        Items().AddObject(Strings[i], ValueOf_(Strings.Objects(i)));
}

// ---- TMyListBox -----------------------------------------------------------------

TMyListBox::TMyListBox(QWidget* Parent) : QListWidget(Parent)
{
    // Mouse tracking on the viewport delivers moves without a button held, which hot-lighting and
    // auto-select rely on.
    setItemDelegate(new TItemDelegate<TMyListBox>(this));
    QFont arial = font();
    arial.setFamily(QStringLiteral("Arial"));
    setFont(arial);
    setUniformItemSizes(true);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    // Selection changes made while FSilent is set raise no OnChanged.
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (!FSilent)
            DoChanged();
    });
}

TMyListBox::~TMyListBox() = default;

int TMyListBox::AddItem(const QString& S, intptr_t Value)
{
    auto* item = new QListWidgetItem(S, this);
    item->setData(ValueRole, ToVariant(Value));
    return count() - 1;
}

// The virtual styles take their text from OnData, and their items are only empty placeholders made
// by SetCount. An index out of range gives empty text.
QString TMyListBox::ItemText(int Index) const
{
    if (Index < 0 || Index >= count())
        return {};
    if (FStyle == lbVirtual || FStyle == lbVirtualOwnerDraw) {
        QString text;
        if (OnData)
            OnData(const_cast<TMyListBox*>(this), Index, text);
        return text;
    }
    return item(Index)->text();
}

// Trims from the end or appends empty items, with no OnChanged per step. takeItem hands the item
// back to the caller, so it is deleted here.
void TMyListBox::SetCount(int Value)
{
    FSilent = true;
    while (count() > Value)
        delete takeItem(count() - 1);
    while (count() < Value)
        AddItem(QString());
    FSilent = false;
}

void TMyListBox::SetStyle(TListBoxStyle Value)
{
    FStyle = Value;
    // Rows may differ in size only in the variable owner-draw style.
    setUniformItemSizes(Value != lbOwnerDrawVariable);
    viewport()->update();
}

void TMyListBox::SetMultiSelect(bool Value)
{
    setSelectionMode(Value ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void TMyListBox::SetItemHeight(int Value)
{
    FItemHeight = Value;
    doItemsLayout();
}

void TMyListBox::SetItemIndex(int Value)
{
    // In single selection, an index out of range clears the selection. In multi-select only the
    // current index moves and the selection stays. OnChanged fires once, and only if ItemIndex
    // ends up different from before.
    const int old = ItemIndex();
    FSilent = true;
    if (Value < 0 || Value >= count()) {
        if (!MultiSelect())
            clearSelection();
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    } else if (MultiSelect()) {
        selectionModel()->setCurrentIndex(model()->index(Value, 0), QItemSelectionModel::NoUpdate);
    } else {
        setCurrentRow(Value);
    }
    FSilent = false;
    if (ItemIndex() != old)
        DoChanged();
}

void TMyListBox::SetAutoSelect(bool Value)
{
    // Auto-select and hot-lighting exclude each other, and auto-select needs multi-select.
    FAutoSelect = Value;
    if (Value) {
        FHotLight = false;
        SetMultiSelect(true);
    }
}

void TMyListBox::SetHotLight(bool Value)
{
    FHotLight = Value;
    if (Value)
        FAutoSelect = false;
}

void TMyListBox::SetDividerIndex(int Value)
{
    if (Value == FDividerIndex)
        return;
    FDividerIndex = Value;
    viewport()->update();
}

void TMyListBox::SetAutoSelectIndex(int Value)
{
    // Row −1 from the mouse is clamped to 0. For example, a value of 2 selects rows 0 to 2 and
    // deselects the rest. SetItemIndex(−1) then clears the current index, keeping the selection in
    // multi-select mode.
    Value = std::max(Value, 0);
    if (Value == FAutoSelectIdx)
        return;
    FAutoSelectIdx = Value;
    FSilent = true;
    for (int i = 0; i < count(); ++i)
        item(i)->setSelected(i <= Value);
    FSilent = false;
    if (OnAutoSelect)
        OnAutoSelect(this);
    SetItemIndex(-1);
}

intptr_t TMyListBox::Data() const
{
    const int index = ItemIndex();
    return index >= 0 ? ValueOf(item(index)->data(ValueRole)) : FNoData;
}

void TMyListBox::SetData(intptr_t Value)
{
    int index = -1;
    for (int i = 0; i < count() && index < 0; ++i)
        if (ValueOf(item(i)->data(ValueRole)) == Value)
            index = i;
    if (index < 0 && FNoData != 0)
        for (int i = 0; i < count() && index < 0; ++i)
            if (ValueOf(item(i)->data(ValueRole)) == FNoData)
                index = i;
    // In multi-select, SetItemIndex only moves the current index, so the found item is selected
    // explicitly below.
    SetItemIndex(index);
    if (index >= 0 && MultiSelect())
        item(index)->setSelected(true);
}

int32_t TMyListBox::Values(int Index) const
{
    if (Index < 0 || Index >= count())
        return -1;
    return static_cast<int32_t>(ValueOf(item(Index)->data(ValueRole)));
}

void TMyListBox::SetValues(int Index, int32_t Value)
{
    if (Index >= 0 && Index < count())
        item(Index)->setData(ValueRole, ToVariant(static_cast<intptr_t>(Value)));
}

QString TMyListBox::Text() const
{
    return ItemText(ItemIndex());
}

void TMyListBox::SetText(const QString& Value)
{
    // An empty text clears the selection. Otherwise the list selects the first case-insensitive
    // exact match on ItemText, which also covers virtual styles through OnData.
    if (Value.isEmpty()) {
        SetItemIndex(-1);
        return;
    }
    int index = -1;
    for (int i = 0; i < count() && index < 0; ++i)
        if (ItemText(i).compare(Value, Qt::CaseInsensitive) == 0)
            index = i;
    SetItemIndex(index);
}

// A prefix pass runs first, then a substring pass, both on locale lower case. With the items
// "Berlin" and "Alberta", "ber" finds Berlin by prefix, while "bert" has no prefix match and finds
// Alberta by substring.
int TMyListBox::MatchIndex(const QString& MatchText) const
{
    const QLocale locale;
    const QString match = locale.toLower(MatchText);
    for (int i = 0; i < count(); ++i)
        if (locale.toLower(ItemText(i)).startsWith(match))
            return i;
    for (int i = 0; i < count(); ++i)
        if (locale.toLower(ItemText(i)).contains(match))
            return i;
    return -1;
}

bool TMyListBox::CanSelectItem(int) const
{
    // Here every row, including −1, counts as selectable.
    return true;
}

void TMyListBox::DoSelected()
{
    if (OnSelected)
        OnSelected(this);
    // If OnSelected has left any ancestor hidden, the hot item is dropped so it is not shown again
    // on the next show.
    for (QWidget* p = parentWidget(); p; p = p->parentWidget())
        if (!p->isVisible()) {
            FHotLightIdx = -1;
            break;
        }
}

void TMyListBox::DoChanged()
{
    if (OnChanged)
        OnChanged(this);
}

void TMyListBox::Click()
{
    DoSelected();
    if (OnClick)
        OnClick(this);
}

void TMyListBox::ForgetHotItem()
{
    if (FHotLightIdx != -1) {
        FHotLightIdx = -1;
        viewport()->update();
    }
}

void TMyListBox::mousePressEvent(QMouseEvent* Event)
{
    // FPressedInside records a left press for mouseReleaseEvent. With right-click select on, the
    // row under the cursor is selected before Qt handles the press, and Click is reported. In
    // multi-select, a right click on an unselected row replaces the whole selection, while one on
    // a selected row keeps it.
    FPressedInside = Event->button() == Qt::LeftButton;
    if (FRightClickSelect && (Event->buttons() & Qt::RightButton)) {
        const QModelIndex index = indexAt(Event->position().toPoint());
        if (index.isValid() && CanSelectItem(index.row())) {
            if (!MultiSelect()) {
                SetItemIndex(index.row());
            } else if (!item(index.row())->isSelected()) {
                FSilent = true;
                clearSelection();
                item(index.row())->setSelected(true);
                FSilent = false;
            }
            Click();
        }
    }
    QListWidget::mousePressEvent(Event);
}

void TMyListBox::mouseReleaseEvent(QMouseEvent* Event)
{
    QListWidget::mouseReleaseEvent(Event);
    // A click counts only if a left press began in this widget and the release lands inside the
    // viewport; releasing outside cancels it.
    const bool click = FPressedInside && Event->button() == Qt::LeftButton &&
                       viewport()->rect().contains(Event->position().toPoint());
    FPressedInside = false;
    if (click)
        Click();
}

void TMyListBox::mouseMoveEvent(QMouseEvent* Event)
{
    // Leaving the viewport drops the hot item. Over empty space the row is −1, which clears the
    // hot-light. In auto-select mode the move selects rows 0 to the row under the cursor.
    if (FHotLight || FAutoSelect) {
        const QPoint pos = Event->position().toPoint();
        if (!viewport()->rect().contains(pos)) {
            ForgetHotItem();
            return;
        }
        const QModelIndex index = indexAt(pos);
        const int row = index.isValid() ? index.row() : -1;
        if (CanSelectItem(row)) {
            if (FHotLight) {
                if (row != FHotLightIdx) {
                    FHotLightIdx = row;
                    viewport()->update();
                }
            } else if (FAutoSelect) {
                SetAutoSelectIndex(row);
            }
        }
    }
    QListWidget::mouseMoveEvent(Event);
}

bool TMyListBox::viewportEvent(QEvent* Event)
{
    // The mouse leaving the items ends the hot item.
    if (Event->type() == QEvent::Leave && (FHotLight || FAutoSelect))
        ForgetHotItem();
    return QListWidget::viewportEvent(Event);
}

void TMyListBox::keyPressEvent(QKeyEvent* Event)
{
    QListWidget::keyPressEvent(Event);
    // Return and Enter report a selection after Qt has handled the key.
    if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter)
        DoSelected();
}

void TMyListBox::keyReleaseEvent(QKeyEvent* Event)
{
    QListWidget::keyReleaseEvent(Event);
    // Navigation keys report a selection on release, after Qt has moved the current row.
    switch (Event->key()) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        DoSelected();
        break;
    default:
        break;
    }
}

void TMyListBox::PaintItem(QPainter& Painter, int Index, const QRect& Rect, TOwnerDrawState State)
{
    PaintOnCanvas(*this, FCanvas, Painter, nullptr, State, [&] { DrawItem(Index, Rect, State); });
}

void TMyListBox::DrawItem(int Index, QRect Rect, TOwnerDrawState State)
{
    QPainter& canvas = *FCanvas;
    QFont itemFont = font();
    // The hot item is drawn underlined with bold, italic and strike-out removed, and in the
    // hot-light colour unless it is selected.
    if (FHotLight && Index == FHotLightIdx) {
        itemFont.setUnderline(true);
        itemFont.setBold(false);
        itemFont.setItalic(false);
        itemFont.setStrikeOut(false);
        State |= odHotLight;
        if (!(State & odSelected))
            canvas.setPen(ColorToQColor(clHotLight));
    }
    canvas.setFont(itemFont);
    if (OnBeforeDrawItem)
        OnBeforeDrawItem(this, Index);
    if (OnDrawItem) {
        OnDrawItem(this, Index, Rect, State);
    } else {
        // save and restore undo anything OnPrepareDrawItem changes on the canvas. The text is
        // inset 2 pixels on the reading side, elided and drawn on one line; rows at or past Count
        // get only the background.
        canvas.save();
        if (OnPrepareDrawItem)
            OnPrepareDrawItem(this, Index);
        canvas.fillRect(Rect, canvas.brush());
        if (Index < Count()) {
            if (layoutDirection() == Qt::RightToLeft)
                Rect.setRight(Rect.right() - 2);
            else
                Rect.setLeft(Rect.left() + 2);
            const QString text = canvas.fontMetrics().elidedText(ItemText(Index), Qt::ElideRight, Rect.width());
            canvas.drawText(Rect, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, text);
        }
        canvas.restore();
    }
    // A divider draws a line at the bottom of the divider row and one pixel below the top of the
    // next row. It is never drawn after the last item or before the first. Example: with
    // FDividerIndex 2 and 5 items, row 2 and row 3 each draw a line.
    if (Index == FDividerIndex && Index < Count() - 1) {
        canvas.setPen(QPen(ColorToQColor(clGray), 1));
        canvas.drawLine(Rect.left(), Rect.bottom(), Rect.right(), Rect.bottom());
    }
    if (Index == FDividerIndex + 1 && Index > 0) {
        canvas.setPen(QPen(ColorToQColor(clGray), 1));
        canvas.drawLine(Rect.left(), Rect.top() + 1, Rect.right(), Rect.top() + 1);
    }
}
