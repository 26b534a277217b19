/*
 * Provides two composite controls that act as one widget. TNumUpDown places a TNumEdit beside an
 * associated TMyUpDown and reroutes their events to its own handlers, with itself as sender and
 * points converted to its coordinates. It checks the range when the edit is left and steps or
 * restores values by key. TListUpDown draws the current item of its string list itself and uses
 * the up-down's position as the item index, reversed for a vertical up-down. Both filter mouse
 * events on the up-down's buttons and, when themed with a single border, paint one edit frame
 * around the whole control.
 */
#include "controls/up_down_edits.h"

#include "base/basics_text.h"
#include "controls/grid_routines.h"
#include "platform/vcl/convert.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>

#include <algorithm>

namespace {

// The buttons are never taller than this.
constexpr int MaxButtonHeight = 33;

// Keys that change the number text: Backspace, End, Home, Left, Right and the digits, whose Qt
// codes are consecutive.
bool IsEditingKey(int Key)
{
    return Key == Qt::Key_Backspace || Key == Qt::Key_End || Key == Qt::Key_Home || Key == Qt::Key_Left
           || Key == Qt::Key_Right || (Key >= Qt::Key_0 && Key <= Qt::Key_9);
}

// The style's line-edit frame over Rect.
void DrawEditFrame(QPainter& Painter, const QWidget* Control, const QRect& Rect, TUpDownFrameState State)
{
    QStyleOptionFrame option;
    option.initFrom(Control);
    option.rect = Rect;
    option.lineWidth = Control->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, Control);
    option.midLineWidth = 0;
    // initFrom copies the painting widget's own focus, read-only and enabled flags; they are
    // cleared so that only State decides them, and the frame is always sunken.
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_ReadOnly | QStyle::State_Enabled);
    option.state |= QStyle::State_Sunken;
    switch (State) {
    case ufsDisabled:
        break;
    case ufsReadOnly:
        option.state |= QStyle::State_Enabled | QStyle::State_ReadOnly;
        break;
    case ufsFocused:
        option.state |= QStyle::State_Enabled | QStyle::State_HasFocus;
        break;
    case ufsNormal:
        option.state |= QStyle::State_Enabled;
        break;
    }
    Control->style()->drawPrimitive(QStyle::PE_FrameLineEdit, &option, &Painter, Control);
}

// The class library's mouse event of a Qt one, in Target's coordinates.
void RaiseMouse(QObject* Sender, const TMouseEvent& Handler, const QMouseEvent& Event, QPoint Point)
{
    TMouseButton button;
    // Nothing is raised without a handler or when MouseButtonOf finds no matching button.
    if (Handler && MouseButtonOf(Event, button))
        Handler(dynamic_cast<TObject*>(Sender), button, ShiftStateOf(Event), Point.x(), Point.y());
}

// A mouse event on one of the up-down's buttons as the control's own.
void ForwardButtonMouse(QWidget* Control, const QWidget* UpDown, QObject* Watched, QEvent* Event,
                        const TMouseEvent& Down, const TMouseMoveEvent& Move, const TMouseEvent& Up)
{
    auto* button = qobject_cast<QWidget*>(Watched);
    // Only children of the up-down, that is its buttons, are forwarded; any other watched object
    // is left alone.
    if (!button || button->parentWidget() != UpDown)
        return;
    const QEvent::Type type = Event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove)
        return;
    const auto& mouse = static_cast<const QMouseEvent&>(*Event);
    // The point is converted from the button's coordinates to the control's.
    const QPoint p = ConvertClientPoint(button, Control, mouse.position().toPoint());
    // A press and a release go through RaiseMouse; a move carries no button, so Move is called
    // directly when set.
    if (type == QEvent::MouseButtonPress)
        RaiseMouse(Control, Down, mouse, p);
    else if (type == QEvent::MouseButtonRelease)
        RaiseMouse(Control, Up, mouse, p);
    else if (Move)
        Move(dynamic_cast<TObject*>(Control), ShiftStateOf(mouse), p.x(), p.y());
}

}  // namespace

// ---- TNumUpDown ----------------------------------------------------------------

TNumUpDown::TNumUpDown(QWidget* AOwner) : QWidget(AOwner), FNumEdit(new TNumEdit(this))
{
    // The default 62 pixels hold the 49-pixel edit and the 13-pixel up-down at x = 49.
    resize(62, 22);
    FNumEdit->SetAlignment(taRightJustify);
    FNumEdit->setGeometry(0, 0, 49, 22);
    FNumEdit->SetThousands(true);
    // Every edit event is raised again with the control itself as sender; changes from the edit
    // and from the up-down both go through ChangeHandler.
    FNumEdit->OnChange = [this](TObject*) { ChangeHandler(); };
    FNumEdit->OnClick = [this](TObject*) {
        if (OnClick)
            OnClick(this);
    };
    FNumEdit->OnDblClick = [this](TObject*) {
        if (OnDblClick)
            OnDblClick(this);
    };
    FNumEdit->OnEnter = [this](TObject*) { EnterHandler(); };
    FNumEdit->OnExit = [this](TObject*) { ExitHandler(); };
    FNumEdit->OnKeyDown = [this](TObject*, int& Key, TShiftState Shift) { KeyDownHandler(Key, Shift); };
    FNumEdit->OnKeyPress = [this](TObject*, QChar& Key) { KeyPress(Key); };
    FNumEdit->OnKeyUp = [this](TObject*, int& Key, TShiftState Shift) { KeyUpHandler(Key, Shift); };
    FNumEdit->OnMouseDown = [this](TObject*, TMouseButton Button, TShiftState Shift, int X, int Y) {
        // Mouse points are converted from the edit's coordinates to the control's.
        ForwardMouse(FNumEdit, OnMouseDown, Button, Shift, X, Y);
    };
    FNumEdit->OnMouseUp = [this](TObject*, TMouseButton Button, TShiftState Shift, int X, int Y) {
        ForwardMouse(FNumEdit, OnMouseUp, Button, Shift, X, Y);
    };
    FNumEdit->OnMouseMove = [this](TObject*, TShiftState Shift, int X, int Y) {
        if (OnMouseMove) {
            const QPoint p = ConvertClientPoint(FNumEdit, this, QPoint(X, Y));
            OnMouseMove(this, Shift, p.x(), p.y());
        }
    };
    // When themed the edit draws no frame of its own; paintEvent draws one around the whole
    // control when the border is bsSingle.
    if (Themed())
        FNumEdit->setFrame(false);

    FUpDown = new TMyUpDown(this);
    FUpDown->setGeometry(49, 0, 13, 22);
    FUpDown->SetThousands(true);
    // Associated with the edit, the up-down's steps show in the edit's text.
    FUpDown->SetAssociate(FNumEdit);
    FUpDown->OnChange = [this](TObject*) { ChangeHandler(); };
    FUpDown->OnClick = [this](TObject*, TUDBtnType Button) { ButtonHandler(Button); };
    FUpDown->OnChanging = [this](TObject*, bool& AllowChange) {
        if (OnChanging)
            OnChanging(this, AllowChange);
    };
    FUpDown->OnChangingEx = [this](TObject*, bool& AllowChange, int32_t NewValue, TUpDownDirection Direction) {
        if (OnChangingEx)
            OnChangingEx(this, AllowChange, NewValue, Direction);
    };
    // The filter lets eventFilter forward mouse events over the buttons to the control's handlers.
    for (QToolButton* button : {FUpDown->UpButton(), FUpDown->DownButton()})
        button->installEventFilter(this);
    // Focus given to the control goes to the edit.
    setFocusProxy(FNumEdit);
    // Does nothing while the control has no parent; the ParentChange event lays the parts out
    // later.
    ResizeControls();
}

int32_t TNumUpDown::SelStart() const
{
    // The selection's start when text is selected, otherwise the caret.
    return FNumEdit->hasSelectedText() ? FNumEdit->selectionStart() : FNumEdit->cursorPosition();
}

bool TNumUpDown::Themed() const
{
    return StyleServicesEnabled();
}

void TNumUpDown::ForwardMouse(QWidget* From, const TMouseEvent& Handler, TMouseButton Button, TShiftState Shift,
                              int X, int Y)
{
    if (!Handler)
        return;
    const QPoint p = ConvertClientPoint(From, this, QPoint(X, Y));
    Handler(this, Button, Shift, p.x(), p.y());
}

TNumUpDown::~TNumUpDown()
{
    // Destroying a focused edit moves the focus out of its inner edit after
    // this part is gone; the inner controls must not call back into it then.
    FNumEdit->DetachEvents();
    FUpDown->OnChange = nullptr;
    FUpDown->OnClick = nullptr;
    FUpDown->OnChanging = nullptr;
    FUpDown->OnChangingEx = nullptr;
}

bool TNumUpDown::eventFilter(QObject* Watched, QEvent* Event)
{
    ForwardButtonMouse(this, FUpDown, Watched, Event, OnMouseDown, OnMouseMove, OnMouseUp);
    // The event is still passed on, so the buttons keep working.
    return QWidget::eventFilter(Watched, Event);
}

void TNumUpDown::ChangeHandler()
{
    if (OnChange)
        OnChange(this);
    // OnChange runs first, then the overridable Change.
    Change();
}

void TNumUpDown::ButtonHandler(TUDBtnType Button)
{
    // Marks a step by button so that the next editing key can remove the thousands separators in
    // KeyDownHandler.
    FBtnClicked = true;
    if (!FNumEdit->hasFocus()) {
        FNumEdit->setFocus();
        // A click while the edit lacks focus moves the focus to it and writes its value out as
        // text again.
        FNumEdit->ValueToText(FNumEdit->Value(), false);
    }
    if (OnBtnClick)
        OnBtnClick(this, Button);
}

void TNumUpDown::EnterHandler()
{
    // An empty edit shows Min on entry, before OnEnter runs.
    if (FNumEdit->text().trimmed().isEmpty())
        FNumEdit->setText(QString::number(Min()));
    if (OnEnter)
        OnEnter(this);
}

void TNumUpDown::ExitHandler()
{
    // An empty edit takes Min as its value on exit.
    if (FNumEdit->text().isEmpty())
        FNumEdit->SetValue(Min());
    QAbstractButton* cancel = FCancelButton.data();
    // No range check runs when the focus was taken by a mouse click on the cancel button, so
    // cancelling never meets a range error; a destroyed button reads as null.
    const bool cancelTakesFocus = cancel && FNumEdit->ExitReason() == Qt::MouseFocusReason
                                  && cancel->window()->focusWidget() == cancel;
    if (!cancelTakesFocus) {
        int32_t v = FNumEdit->Value();
        if (v < Min() || v > Max()) {
            bool accept = false;
            if (OnRangeError) {
                // The handler may change v and set accept; v is written back in either case, and
                // without accept the focus returns to the edit.
                OnRangeError(this, v, accept);
                FNumEdit->SetValue(v);
            } else {
                PlayErrorSound(FSoundOnError);
                if (FAutoRange) {
                    // With AutoRange, for example Min 1, Max 10 and 15 typed, the edit gets 10 and
                    // leaving is accepted.
                    FNumEdit->SetValue(v < Min() ? Min() : Max());
                    accept = true;
                }
            }
            if (!accept)
                FNumEdit->setFocus();
        }
    }
    if (OnExit)
        OnExit(this);
}

void TNumUpDown::KeyDownHandler(int& Key, TShiftState Shift)
{
    if (Key == Qt::Key_Escape) {
        ShowPosition(FOldValue);
        // Escape restores the value of the last SetValue and zeroes the key, and neither KeyDown
        // nor OnKeyDown sees it.
        Key = 0;
        return;
    }
    if (Key == Qt::Key_PageUp) {
        // PageUp jumps to the up-down's maximum, PageDown to its minimum.
        FUpDown->SetPosition(FUpDown->Max());
    } else if (Key == Qt::Key_PageDown) {
        FUpDown->SetPosition(FUpDown->Min());
    } else if (FBtnClicked) {
        // The separators would be in the way of editing the stepped number.
        if (FUpDown->Thousands() && IsEditingKey(Key))
            FNumEdit->setText(QString::number(FNumEdit->Value()));
        FBtnClicked = false;
    }
    // Every key but Escape reaches KeyDown and so OnKeyDown, which may change it.
    KeyDown(Key, Shift);
}

void TNumUpDown::KeyUpHandler(int& Key, TShiftState Shift)
{
    KeyUp(Key, Shift);
    // With FAcceptReturn, Return or Enter runs the same range check as leaving the edit, without
    // leaving it.
    if (FAcceptReturn && (Key == Qt::Key_Return || Key == Qt::Key_Enter))
        ExitHandler();
}

void TNumUpDown::KeyDown(int& Key, TShiftState Shift)
{
    if (OnKeyDown)
        OnKeyDown(this, Key, Shift);
}

void TNumUpDown::KeyUp(int& Key, TShiftState Shift)
{
    if (OnKeyUp)
        OnKeyUp(this, Key, Shift);
}

void TNumUpDown::KeyPress(QChar& Key)
{
    if (OnKeyPress)
        OnKeyPress(this, Key);
}

void TNumUpDown::ShowPosition(int32_t Value)
{
    FUpDown->SetPosition(Value);
    // The up-down writes only a position it does not hold yet; a typed
    // text still has to give way.
    if (FUpDown->Associate() == FNumEdit && FUpDown->StoredPosition() == Value && FUpDown->Position() != Value)
        FNumEdit->setText(FUpDown->Thousands() ? IntToThousands(Value) : QString::number(Value));
}

void TNumUpDown::Reassociate()
{
    // SetText with blank text drops the association; setting a value or a number restores it and
    // lays the parts out again.
    if (FUpDown->Associate() != FNumEdit) {
        FUpDown->SetAssociate(FNumEdit);
        ResizeControls();
    }
}

void TNumUpDown::SetValue(int32_t Value)
{
    Reassociate();
    if (FAutoRange)
        Value = std::clamp(Value, std::min(FUpDown->Min(), FUpDown->Max()), std::max(FUpDown->Min(), FUpDown->Max()));
    ShowPosition(Value);
    // Escape in KeyDownHandler goes back to this value.
    FOldValue = Value;
}

void TNumUpDown::SetText(const QString& Value)
{
    const QString s = Value.trimmed();
    if (s.isEmpty()) {
        // Blank text detaches the up-down so the edit can stay empty.
        FUpDown->SetAssociate(nullptr);
        FNumEdit->clear();
        return;
    }
    Reassociate();
    bool ok = false;
    const int32_t n = s.toInt(&ok);
    // Text that toInt cannot read, such as "1,000" with a separator, empties the edit.
    if (ok)
        ShowPosition(n);
    else
        FNumEdit->clear();
}

void TNumUpDown::SetMin(int32_t Value)
{
    FUpDown->SetMin(Value);
    // The position moves inside the new limit only with AutoRange; the edit is always given the
    // limit.
    if (FAutoRange && FUpDown->Position() < Value)
        FUpDown->SetPosition(Value);
    FNumEdit->SetMinValue(Value);
}

void TNumUpDown::SetMax(int32_t Value)
{
    FUpDown->SetMax(Value);
    if (FAutoRange && FUpDown->Position() > Value)
        FUpDown->SetPosition(Value);
    FNumEdit->SetMaxValue(Value);
}

void TNumUpDown::SetThousands(bool Value)
{
    FUpDown->SetThousands(Value);
    FNumEdit->SetThousands(Value);
    ResizeControls();
}

void TNumUpDown::SetColor(TColor Value)
{
    FNumEdit->SetColor(Value);
    update();
}

void TNumUpDown::SetReadOnly(bool Value)
{
    if (Value == FReadOnly)
        return;
    FReadOnly = Value;
    // The edit is read-only when either flag is set.
    FNumEdit->setReadOnly(Value || FNoEditing);
    // A disabled control keeps its up-down disabled; changeEvent sets it again from the enabled
    // state.
    if (isEnabled())
        FUpDown->setEnabled(!Value);
    update();
}

void TNumUpDown::SetNoEditing(bool Value)
{
    if (Value == FNoEditing)
        return;
    FNoEditing = Value;
    // Only the edit is locked; the buttons still step the value.
    FNumEdit->setReadOnly(Value || FReadOnly);
}

void TNumUpDown::SetShowButtons(bool Value)
{
    if (Value == FShowButtons)
        return;
    FShowButtons = Value;
    FUpDown->setVisible(Value);
    ResizeControls();
}

void TNumUpDown::SetBorderStyle(TBorderStyle Value)
{
    if (Value == FBorderStyle)
        return;
    FBorderStyle = Value;
    // When themed, paintEvent paints the frame; otherwise the edit's own frame is switched.
    if (!Themed()) {
        FNumEdit->setFrame(Value == bsSingle);
        ResizeControls();
    }
    update();
}

void TNumUpDown::CheckValue(bool OnlyMax)
{
    if (!OnRangeError)
        return;
    int32_t v = Value();
    // OnlyMax checks only the upper limit: with Min 1 and Max 10 a value of 15 reaches
    // OnRangeError either way, but 0 only when OnlyMax is false.
    const bool out = OnlyMax ? v > Max() : (v < Min() || v > Max());
    if (!out)
        return;
    bool accept = false;
    OnRangeError(this, v, accept);
    // The handler's value goes through SetValue, which clamps it again with AutoRange.
    SetValue(v);
}

void TNumUpDown::ResizeControls()
{
    if (!parentWidget())
        return;
    QRect r = rect();
    if (Themed() && FBorderStyle == bsSingle)
        r.adjust(1, 1, -1, -1);
    if (FShowButtons) {
        if (FUpDown->width() == 0)
            FUpDown->resize(style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this), FUpDown->height());
        FNumEdit->setGeometry(r.left(), r.top(), r.width() - FUpDown->width(), r.height());
    } else {
        FNumEdit->setGeometry(r);
    }
    // The edit recomputes its text area after its geometry changes.
    FNumEdit->UpdateEditRect();
    if (FShowButtons) {
        const int w = FUpDown->width();
        const int right = r.left() + r.width();
        // Taller than 33 pixels, the buttons keep that height and are centred: a height of 41 puts
        // them at y = 4.
        if (r.height() > MaxButtonHeight)
            FUpDown->setGeometry(right - w, (r.top() + r.top() + r.height() - MaxButtonHeight) / 2, w,
                                 MaxButtonHeight);
        else
            FUpDown->setGeometry(right - w, r.top(), w, r.height());
    }
}

TUpDownFrameState TNumUpDown::FrameState() const
{
    // Disabled wins over read-only, and read-only over focus.
    if (!isEnabled())
        return ufsDisabled;
    if (FReadOnly)
        return ufsReadOnly;
    if (FNumEdit->hasFocus())
        return ufsFocused;
    return ufsNormal;
}

void TNumUpDown::paintEvent(QPaintEvent* Event)
{
    QWidget::paintEvent(Event);
    // The control paints only the themed single frame; its children draw the rest.
    if (!Themed() || FBorderStyle != bsSingle)
        return;
    QPainter painter(this);
    DrawEditFrame(painter, this, rect(), FrameState());
}

void TNumUpDown::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    ResizeControls();
}

void TNumUpDown::changeEvent(QEvent* Event)
{
    QWidget::changeEvent(Event);
    if (Event->type() == QEvent::EnabledChange) {
        // Children follow the control; the up-down also when read-only.
        FUpDown->setEnabled(isEnabled());
        update();
    } else if (Event->type() == QEvent::FontChange) {
        ResizeControls();
    } else if (Event->type() == QEvent::ParentChange) {
        // Layout waits for a parent, so it runs again once one is set.
        ResizeControls();
    }
}

// ---- TListUpDown ---------------------------------------------------------------

TListUpDown::TListUpDown(QWidget* AOwner) : QWidget(AOwner)
{
    resize(124, 22);
    // Takes focus from keyboard and mouse, since it handles keys and draws its own text.
    setFocusPolicy(Qt::StrongFocus);
    FUpDown = new TMyUpDown(this);
    FUpDown->setGeometry(111, 0, FUpDown->width(), 22);
    FUpDown->OnClick = [this](TObject*, TUDBtnType Button) { ButtonHandler(Button); };
    FUpDown->OnChanging = [this](TObject*, bool& AllowChange) {
        if (OnChanging)
            OnChanging(this, AllowChange);
    };
    FUpDown->OnChangingEx = [this](TObject*, bool& AllowChange, int32_t NewValue, TUpDownDirection Direction) {
        // The new position is passed on as an item index.
        if (OnChangingEx)
            OnChangingEx(this, AllowChange, Pos(NewValue), Direction);
    };
    // As in TNumUpDown, mouse events over the buttons are forwarded.
    for (QToolButton* button : {FUpDown->UpButton(), FUpDown->DownButton()})
        button->installEventFilter(this);
    PlaceButtons();
}

bool TListUpDown::Themed() const
{
    return StyleServicesEnabled();
}

int32_t TListUpDown::Pos(int32_t Index) const
{
    // A vertical up-down counts positions the other way round; the mapping is its own inverse, so
    // it turns an index into a position and back. With five items Max is 4, and index 1 becomes
    // position 3.
    return FUpDown->Orientation() == udVertical ? FUpDown->Max() - Index : Index;
}

void TListUpDown::SetItems(const TStringList& Value)
{
    FItems.Assign(Value);
    // Sorting after Assign keeps a sorted control's items in order.
    if (FSorted)
        FItems.Sort();
    ItemsChanged();
}

int TListUpDown::AddItem(const QString& Text, TObject* Data)
{
    // The returned index is where the item landed, which in a sorted list need not be the end.
    const int index = FItems.AddObject(Text, Data);
    ItemsChanged();
    return index;
}

void TListUpDown::DeleteItem(int Index)
{
    FItems.Delete(Index);
    ItemsChanged();
}

void TListUpDown::ClearItems()
{
    FItems.Clear();
    ItemsChanged();
}

bool TListUpDown::eventFilter(QObject* Watched, QEvent* Event)
{
    ForwardButtonMouse(this, FUpDown, Watched, Event, OnMouseDown, OnMouseMove, OnMouseUp);
    return QWidget::eventFilter(Watched, Event);
}

void TListUpDown::ItemsChanged()
{
    // Max becomes Count - 1, which is -1 for no items; it is set before Pos, which reads it.
    FUpDown->SetMax(FItems.Count() - 1);
    FUpDown->SetPosition(Pos(FItemIndex));
    // Clamps the old index to the new count and raises Change only when the index moves.
    SetItemIndex(FItemIndex);
    update();
}

void TListUpDown::SetItemIndex(int32_t Value)
{
    const int n = FItems.Count();
    // Without items the index is -1; otherwise it is clamped, so 7 with three items becomes 2.
    if (n <= 0)
        Value = -1;
    else
        Value = std::clamp(Value, 0, n - 1);
    // An unchanged index raises no Change.
    if (Value == FItemIndex)
        return;
    FItemIndex = Value;
    FUpDown->SetPosition(Pos(Value));
    update();
    Change();
}

void TListUpDown::Change()
{
    if (OnChange)
        OnChange(this);
}

void TListUpDown::SetAlignment(TAlignment Value)
{
    if (Value == FAlignment)
        return;
    FAlignment = Value;
    update();
}

void TListUpDown::SetBorderStyle(TBorderStyle Value)
{
    if (Value == FBorderStyle)
        return;
    FBorderStyle = Value;
    update();
}

void TListUpDown::SetOrientation(TUDOrientation Value)
{
    if (Value == FUpDown->Orientation())
        return;
    FUpDown->SetOrientation(Value);
    // After the orientation turns, the same index maps to a different position.
    FUpDown->SetPosition(Pos(FItemIndex));
    PlaceButtons();
}

void TListUpDown::SetShowButtons(bool Value)
{
    if (Value == FShowButtons)
        return;
    FShowButtons = Value;
    FUpDown->setVisible(Value);
    PlaceButtons();
}

void TListUpDown::SetSorted(bool Value)
{
    if (Value == FSorted)
        return;
    FSorted = Value;
    FItems.SetSorted(Value);
    // The index stays the same number, so the shown item may change.
    ItemsChanged();
}

void TListUpDown::SetColor(TColor Value)
{
    FColor = Value;
    update();
}

QString TListUpDown::Text() const
{
    // Empty text and null data when no item is chosen.
    return FItemIndex >= 0 ? FItems[FItemIndex] : QString();
}

void TListUpDown::SetText(const QString& Value)
{
    const int index = FItems.IndexOf(Value);
    if (index >= 0)
        SetItemIndex(index);
}

TObject* TListUpDown::Data() const
{
    return FItemIndex >= 0 ? FItems.Objects(FItemIndex) : nullptr;
}

void TListUpDown::SetData(TObject* Value)
{
    const int index = FItems.IndexOfObject(Value);
    if (index >= 0)
        SetItemIndex(index);
}

int32_t TListUpDown::Value() const
{
    // The value is an integer kept in the item's data pointer; SetValue chooses the first item
    // whose data holds it and leaves the index unchanged when none does.
    return static_cast<int32_t>(reinterpret_cast<intptr_t>(Data()));
}

void TListUpDown::SetValue(int32_t Value)
{
    SetData(reinterpret_cast<TObject*>(static_cast<intptr_t>(Value)));
}

void TListUpDown::PlaceButtons()
{
    if (!FShowButtons)
        return;
    const QRect r = rect();
    const int h = r.height();
    // Buttons are 13 pixels wide when stacked vertically and 26 when side by side.
    const int w = FUpDown->Orientation() == udVertical ? 13 : 26;
    const int right = r.left() + r.width();
    // Tall controls get centred 33-pixel buttons; a themed single border insets them by one pixel
    // inside the painted frame.
    if (h > MaxButtonHeight)
        FUpDown->setGeometry(right - w, (r.top() + r.top() + h - MaxButtonHeight) / 2, w, MaxButtonHeight);
    else if (Themed() && FBorderStyle == bsSingle)
        FUpDown->setGeometry(right - w - 1, r.top() + 1, w, h - 2);
    else
        FUpDown->setGeometry(right - w, r.top(), w, h);
}

void TListUpDown::ButtonHandler(TUDBtnType Button)
{
    if (!hasFocus())
        setFocus(Qt::MouseFocusReason);
    // The up-down has already stepped; its position becomes the index.
    SetItemIndex(Pos(FUpDown->Position()));
    update();
    if (OnBtnClick)
        OnBtnClick(this, Button);
}

void TListUpDown::KeyDown(int& Key, TShiftState Shift)
{
    // The handler runs first and may change Key; only the four keys below then move the item.
    if (OnKeyDown)
        OnKeyDown(this, Key, Shift);
    switch (Key) {
    case Qt::Key_Up:
        FUpDown->ClickUp();
        break;
    case Qt::Key_Down:
        FUpDown->ClickDown();
        break;
    case Qt::Key_PageUp:
        // Vertically, PageUp gives position Max, which is index 0, the first item; horizontally it
        // gives the last.
        FUpDown->SetPosition(FUpDown->Max());
        break;
    case Qt::Key_PageDown:
        FUpDown->SetPosition(FUpDown->Min());
        break;
    default:
        return;
    }
    SetItemIndex(Pos(FUpDown->Position()));
    update();
}

void TListUpDown::Click()
{
    if (OnClick)
        OnClick(this);
    setFocus(Qt::MouseFocusReason);
}

void TListUpDown::keyPressEvent(QKeyEvent* Event)
{
    int key = Event->key();
    // KeyDown sees the key first, and the key as it leaves KeyDown decides below whether the event
    // is accepted; a handler that sets it to 0 consumes it, and keys without text such as Tab go
    // on to the parent.
    KeyDown(key, ShiftStateOf(*Event));
    const QString text = Event->text();
    if (!text.isEmpty() && OnKeyPress) {
        QChar c = text.at(0);
        OnKeyPress(this, c);
    }
    // The arrow keys belong to the control, not to the dialog.
    if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right
        || key == Qt::Key_PageUp || key == Qt::Key_PageDown || key == 0 || !text.isEmpty())
        Event->accept();
    else
        QWidget::keyPressEvent(Event);
}

void TListUpDown::keyReleaseEvent(QKeyEvent* Event)
{
    int key = Event->key();
    if (OnKeyUp)
        OnKeyUp(this, key, ShiftStateOf(*Event));
    QWidget::keyReleaseEvent(Event);
}

void TListUpDown::focusInEvent(QFocusEvent* Event)
{
    QWidget::focusInEvent(Event);
    if (OnEnter)
        OnEnter(this);
    update();
}

void TListUpDown::focusOutEvent(QFocusEvent* Event)
{
    QWidget::focusOutEvent(Event);
    if (OnExit)
        OnExit(this);
    update();
}

void TListUpDown::mousePressEvent(QMouseEvent* Event)
{
    // Only a left press can turn into a click.
    FPressed = Event->button() == Qt::LeftButton;
    RaiseMouse(this, OnMouseDown, *Event, Event->position().toPoint());
}

void TListUpDown::mouseMoveEvent(QMouseEvent* Event)
{
    if (OnMouseMove)
        OnMouseMove(this, ShiftStateOf(*Event), Event->position().toPoint().x(), Event->position().toPoint().y());
}

void TListUpDown::mouseReleaseEvent(QMouseEvent* Event)
{
    // A click needs a left press and a left release inside the control; FPressed is cleared before
    // OnClick runs.
    const bool click = FPressed && Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint());
    FPressed = false;
    if (click)
        Click();
    RaiseMouse(this, OnMouseUp, *Event, Event->position().toPoint());
}

void TListUpDown::mouseDoubleClickEvent(QMouseEvent* Event)
{
    (void)Event;
    if (OnDblClick)
        OnDblClick(this);
}

void TListUpDown::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    PlaceButtons();
}

void TListUpDown::changeEvent(QEvent* Event)
{
    QWidget::changeEvent(Event);
    if (Event->type() == QEvent::EnabledChange)
        update();
}

void TListUpDown::paintEvent(QPaintEvent* Event)
{
    (void)Event;
    QPainter painter(this);
    const QRect r = rect();
    QRect t = r;
    // The text area stops where the buttons begin.
    if (FShowButtons)
        t.setRight(t.right() - FUpDown->width());
    if (Themed() && FBorderStyle == bsSingle) {
        // Read-only is not drawn here; only the disabled, focused and normal states.
        const TUpDownFrameState state = !isEnabled() ? ufsDisabled : hasFocus() ? ufsFocused : ufsNormal;
        DrawEditFrame(painter, this, r, state);
    } else if (FBorderStyle == bsSingle) {
        painter.setPen(palette().color(QPalette::Shadow));
        painter.drawRect(r.adjusted(0, 0, -1, -1));
    }
    painter.setFont(font());
    const bool focused = hasFocus();
    QColor textColor = focused ? palette().color(QPalette::HighlightedText) : palette().color(QPalette::Text);
    if (!isEnabled())
        textColor = ColorToQColor(clGrayText);
    t.adjust(1, 1, -1, -1);
    // A focused control fills its text area with the highlight colour, otherwise with FColor.
    painter.fillRect(t, focused ? palette().color(QPalette::Highlight) : ColorToQColor(FColor));
    if (focused) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = t;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
    if (FItemIndex < 0)
        return;
    if (OnDrawItem) {
        // An owner-drawn item gets the area inside the 1-pixel border and draws it itself.
        OnDrawItem(this, FItemIndex, t, focused ? TOwnerDrawState(odSelected | odFocused) : TOwnerDrawState(0));
        return;
    }
    t.adjust(1, 1, -1, -1);
    const int h = painter.fontMetrics().height();
    // The text gets a one-line rectangle centred vertically: from top 2 to bottom 19 with a
    // 14-pixel font it starts at y = 4.
    t = QRect(t.left(), (t.top() + t.bottom() + 1 - h) / 2, t.width(), h);
    const int horizontal = FAlignment == taLeftJustify    ? Qt::AlignLeft
                           : FAlignment == taRightJustify ? Qt::AlignRight
                                                          : Qt::AlignHCenter;
    painter.setPen(textColor);
    painter.drawText(t, horizontal | Qt::AlignVCenter | Qt::TextExpandTabs, FItems[FItemIndex]);
}
