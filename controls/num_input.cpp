/*
 * Puts a frameless number edit and a spin control into one framed widget, with an optional value
 * bar painted below the edit, and adds dialog routines that reach the input through its edit. Each
 * subclass constructor creates its edit and spin control and then calls InitInnerControls. From
 * that call on, the edit's events arrive through lambdas at the Edit* handlers and the spin
 * control's events at the Do* handlers. Those handlers validate the value when the edit is left or
 * Return is pressed, then raise the input's own events. The scroll state, the button-click flag
 * and the saved old and original values are shared by the mouse, key and button paths.
 */
#include "controls/num_input.h"

#include "base/basics_forms.h"
#include "base/color_names.h"
#include "platform/vcl/math_utils.h"

#include <QAbstractButton>
#include <QFocusEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int32_t MaxIntValue = std::numeric_limits<int32_t>::max();

// The input is the edit's parent widget, so a null control, or an edit whose parent is not a
// TCustomInput, gives null.
TCustomInput* InputOf(QWidget* Control)
{
    return Control ? qobject_cast<TCustomInput*>(Control->parentWidget()) : nullptr;
}

// The edit's enter or exit, run once the caller has returned.
void PostToEdit(QWidget* Control, bool Enter)
{
    auto* edit = dynamic_cast<TNumInputEdit*>(Control);
    if (!edit)
        return;
    // If the edit is destroyed before the queued call runs, the QPointer goes null and the call
    // does nothing.
    QPointer<TNumInputEdit> guard(edit);
    QMetaObject::invokeMethod(
        edit,
        [guard, Enter] {
            if (!guard)
                return;
            if (Enter)
                guard->CMEnter();
            else
                guard->CMExit();
        },
        Qt::QueuedConnection);
}

}  // namespace

// ---------------------------------------------------------------------------
// TCustomInput

TCustomInput::TCustomInput(QWidget* AOwner) : QWidget(AOwner)
{
    // The input never takes focus itself; the focus proxy set in InitInnerControls hands it to the
    // edit.
    setFocusPolicy(Qt::NoFocus);
    // Sets a default size of 62 by 24; InitInnerControls places the spin control against the
    // 62-pixel right edge.
    resize(62, 24);
}

TCustomInput::~TCustomInput()
{
    // Destroying a focused input moves the focus out of its edit after this
    // part is gone; the inner controls must not call back into it then.
    if (FEdit) {
        FEdit->DetachEvents();
        FEdit->removeEventFilter(this);
    }
    // Clearing these stops the spin control from calling into the partly destroyed input.
    if (FUpDown) {
        FUpDown->OnAfterChanging = nullptr;
        FUpDown->OnChangeText = nullptr;
        FUpDown->OnChangeValue = nullptr;
        FUpDown->OnChanging = nullptr;
        FUpDown->OnClick = nullptr;
    }
}

// Must run once, after both children exist; until it runs, FEdit and FUpDown are null and Layout
// returns at once.
void TCustomInput::InitInnerControls(TNumInputEdit* Edit, TSpinControl* UpDown)
{
    FEdit = Edit;
    FEdit->OnClick = [this](TObject*) {
        if (OnClick)
            OnClick(this);
    };
    FEdit->OnDblClick = [this](TObject*) {
        if (OnDblClick)
            OnDblClick(this);
    };
    FEdit->OnEnter = [this](TObject* Sender) { EditEnter(Sender); };
    FEdit->OnExit = [this](TObject* Sender) { EditExit(Sender); };
    FEdit->OnKeyDown = [this](TObject* Sender, int& Key, TShiftState Shift) { EditKeyDown(Sender, Key, Shift); };
    FEdit->OnKeyPress = [this](TObject* Sender, QChar& Key) { EditKeyPress(Sender, Key); };
    FEdit->OnKeyUp = [this](TObject* Sender, int& Key, TShiftState Shift) { EditKeyUp(Sender, Key, Shift); };
    // The filter lets eventFilter order the input's OnEnter and OnExit around the edit's own focus
    // handling.
    FEdit->installEventFilter(this);
    // Focus given to the input goes to the edit.
    setFocusProxy(FEdit);

    FUpDown = UpDown;
    // Uses the spin control's current width; Layout sets its final geometry later in this method.
    FUpDown->move(62 - FUpDown->width(), FUpDown->y());
    FUpDown->resize(FUpDown->width(), 22);
    FUpDown->OnAfterChanging = [this](TObject*) { DoAfterChanging(); };
    FUpDown->OnChangeText = [this](TObject*) { DoChangeText(); };
    FUpDown->OnChangeValue = [this](TObject*) { DoChangeValue(); };
    FUpDown->OnChanging = [this](TObject*, bool& AllowChange) { DoChanging(AllowChange); };
    FUpDown->OnClick = [this](TObject* Sender, TUDBtnType Button) { DoBtnClick(Sender, Button); };
    SetThousands(false);
    FUpDown->SetAssociate(FEdit);

    RelayMouse(FEdit);
    RelayMouse(FUpDown);
    Layout();
}

// The edit and the spin control report mouse events in their own coordinates, so the input can
// treat them as clicks on its value bar.
void TCustomInput::RelayMouse(QWidget* Child)
{
    // The child's client point moved into the input's client coordinates.
    auto map = [this, Child](int X, int Y) { return Child->mapTo(this, QPoint(X, Y)); };
    auto down = [this, map](TObject*, TMouseButton Button, TShiftState Shift, int X, int Y) {
        const QPoint p = map(X, Y);
        MouseDown(Button, Shift, p.x(), p.y());
    };
    auto move = [this, map](TObject*, TShiftState Shift, int X, int Y) {
        const QPoint p = map(X, Y);
        MouseMove(Shift, p.x(), p.y());
    };
    auto up = [this, map](TObject*, TMouseButton Button, TShiftState Shift, int X, int Y) {
        const QPoint p = map(X, Y);
        MouseUp(Button, Shift, p.x(), p.y());
    };
    // A child that is neither kind gets no handlers.
    if (auto* edit = dynamic_cast<TNumInputEdit*>(Child)) {
        edit->OnMouseDown = down;
        edit->OnMouseMove = move;
        edit->OnMouseUp = up;
    } else if (auto* spin = dynamic_cast<TSpinControl*>(Child)) {
        spin->OnMouseDown = down;
        spin->OnMouseMove = move;
        spin->OnMouseUp = up;
    }
}

TLeftRight TCustomInput::Alignment() const
{
    if (auto* edit = dynamic_cast<TNumEdit*>(FEdit))
        return edit->Alignment();
    if (auto* edit = dynamic_cast<TFloatEdit*>(FEdit))
        return edit->Alignment();
    // Right alignment is reported when the edit is neither a TNumEdit nor a TFloatEdit.
    return taRightJustify;
}

void TCustomInput::SetAlignment(TLeftRight Value)
{
    if (auto* edit = dynamic_cast<TNumEdit*>(FEdit))
        edit->SetAlignment(Value);
    else if (auto* edit = dynamic_cast<TFloatEdit*>(FEdit))
        edit->SetAlignment(Value);
}

void TCustomInput::SetColor(TColor Value)
{
    FColor = Value;
    FEdit->SetColor(Value);
    update();
}

void TCustomInput::SetNoEditing(bool Value)
{
    FNoEditing = Value;
    FEdit->setReadOnly(Value);
    FEdit->SetColor(Value ? clBtnFace : clWindow);
    update();
}

void TCustomInput::SetReadOnly(bool Value)
{
    FReadOnly = Value;
    // The edit stays read-only while either flag is set.
    FEdit->setReadOnly(Value || FNoEditing);
    // While the input is disabled the spin control stays off; the EnabledChange branch of
    // changeEvent sets it again from FReadOnly.
    if (isEnabled())
        FUpDown->setEnabled(!Value);
    update();
}

void TCustomInput::SetSBColorMax(TColor Value)
{
    if (Value == FSBColorMax)
        return;
    FSBColorMax = Value;
    update();
}

void TCustomInput::SetSBColorMin(TColor Value)
{
    if (Value == FSBColorMin)
        return;
    FSBColorMin = Value;
    update();
}

void TCustomInput::SetShowButtons(bool Value)
{
    FShowButtons = Value;
    FUpDown->setVisible(Value);
    Layout();
    // Showing the buttons marks the last digit, the one a spin step changes; hiding them removes
    // the mark.
    FEdit->SetBtnDigit(Value ? 1 : 0);
}

void TCustomInput::SetShowScrollbar(bool Value)
{
    FShowScrollbar = Value;
    Layout();
    update();
}

QString TCustomInput::Text() const
{
    return FEdit->text();
}

int TCustomInput::SelStart() const
{
    // With a selection, its start is reported; otherwise the caret position.
    return FEdit->hasSelectedText() ? FEdit->selectionStart() : FEdit->cursorPosition();
}

void TCustomInput::SetSelStart(int Value)
{
    // Deselects first, so the new position is a bare caret.
    FEdit->deselect();
    FEdit->setCursorPosition(Value);
}

void TCustomInput::SelectAll()
{
    FEdit->selectAll();
}

void TCustomInput::Layout()
{
    if (!FEdit || !FUpDown)
        return;
    // Right and bottom are exclusive, as the class library's rectangles.
    int left = 2;
    int top = 2;
    int right = width() - 2;
    int bottom = height() - 2;
    // For a 24-pixel-high input with the scrollbar shown, the inner height is 20, which leaves 16
    // for the edit.
    const int h = bottom - top - (FShowScrollbar ? 4 : 0);
    const int w = right - left - (FShowButtons ? FUpDown->width() + 2 : 0);
    const int t = FontTextHeight(font());
    if (FShowScrollbar) {
        FEdit->setGeometry(left, top, w, h);
    } else if (t < bottom - top) {
        const int spare = bottom - top - t;
        FEdit->setGeometry(left, top + spare / 2 + spare % 2, w, t);
    } else {
        FEdit->setGeometry(left, top, w, h);
    }
    if (FShowScrollbar) {
        const int barTop = FEdit->y() + FEdit->height();
        // The bar fills the room from the edit's bottom to the inner bottom and is 2 pixels wider
        // than the edit. In the 24-pixel example it spans y 18 to 21, 4 pixels high.
        FScrollRect = QRect(QPoint(FEdit->x(), barTop), QPoint(FEdit->x() + FEdit->width() + 2 - 1, bottom - 1));
    } else {
        FScrollRect = QRect();
    }
    if (!FShowButtons)
        return;
    // A styled frame lets the buttons grow by one pixel on each side. The classic frame lets them
    // reach the top and bottom edges of the widget.
    if (StyleServicesEnabled()) {
        --left;
        --top;
        ++right;
        ++bottom;
    } else {
        top -= 2;
        bottom += 2;
    }
    const int uw = FUpDown->width();
    // Low inputs give the buttons their full height; taller ones centre the buttons at 33 pixels.
    if (bottom - top < 34)
        FUpDown->setGeometry(right - uw, top, uw, bottom - top);
    else
        FUpDown->setGeometry(right - uw, (top + bottom - 33) / 2, uw, 33);
}

void TCustomInput::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    Layout();
}

void TCustomInput::changeEvent(QEvent* Event)
{
    QWidget::changeEvent(Event);
    if (Event->type() == QEvent::FontChange) {
        FEdit->setFont(font());
        Layout();
    } else if (Event->type() == QEvent::EnabledChange) {
        FEdit->setEnabled(isEnabled());
        FUpDown->setEnabled(isEnabled() && !FReadOnly);
        update();
    }
}

void TCustomInput::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (StyleServicesEnabled()) {
        QStyleOptionFrame option;
        option.initFrom(this);
        option.rect = rect();
        option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
        option.midLineWidth = 0;
        option.state |= QStyle::State_Sunken;
        if (FNoEditing)
            option.state |= QStyle::State_ReadOnly;
        option.palette.setColor(QPalette::Base, ColorToQColor(FColor));
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    } else {
        QRect r = rect();
        painter.fillRect(r, ColorToQColor(FColor));
        if (FShowButtons)
            r.setRight(r.right() - FUpDown->width());
        DrawEdges(painter, r, BDR_SUNKENOUTER | BDR_SUNKENINNER, BF_RECT | BF_ADJUST | (FNoEditing ? uint32_t(BF_FLAT) : 0u));
    }
    if (!FShowScrollbar || FScrollRect.isEmpty())
        return;
    // The empty part of the bar contrasts with the edit's background: window colour when editing
    // is off, button face otherwise.
    const QColor background = ColorToQColor(FNoEditing ? clWindow : clBtnFace);
    // A blank value that is allowed shows an empty bar.
    if (BlankAllowed() && FEdit->text().isEmpty()) {
        painter.fillRect(FScrollRect, background);
        return;
    }
    const int percent = BarPercent();
    // For example, a 50-pixel bar at 37 percent fills 18 pixels; its colour moves from FSBColorMin
    // to FSBColorMax as the percentage grows.
    const int filled = FScrollRect.width() * percent / 100;
    painter.fillRect(QRect(FScrollRect.left() + filled, FScrollRect.top(), FScrollRect.width() - filled,
                           FScrollRect.height()),
                     background);
    if (percent > 0)
        painter.fillRect(QRect(FScrollRect.left(), FScrollRect.top(), filled, FScrollRect.height()),
                         ColorToQColor(isEnabled() ? MixColors(FSBColorMin, FSBColorMax, percent) : clGrayText));
}

void TCustomInput::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    // The old value is saved when the drag starts, so MouseUp can tell whether the drag changed
    // it.
    if (Button == mbLeft && FShowScrollbar && FScrollRect.contains(X, Y)) {
        SaveOldValue();
        SetValueFromBar(X);
        FScrolling = true;
    }
    if (OnMouseDown)
        OnMouseDown(this, Button, Shift, X, Y);
}

void TCustomInput::MouseMove(TShiftState Shift, int X, int Y)
{
    if (FScrolling && (Shift & ssLeft))
        SetValueFromBar(X);
    if (OnMouseMove)
        OnMouseMove(this, Shift, X, Y);
}

void TCustomInput::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (Button == mbLeft && FScrolling) {
        // The focus goes back to the edit when a bar drag ends. DoAfterChanging fires only if the
        // value differs from the one saved when the drag began.
        FEdit->setFocus();
        FScrolling = false;
        if (ValueChanged())
            DoAfterChanging();
    }
    if (OnMouseUp)
        OnMouseUp(this, Button, Shift, X, Y);
}

void TCustomInput::mousePressEvent(QMouseEvent* Event)
{
    TMouseButton button;
    if (MouseButtonOf(*Event, button))
        MouseDown(button, ShiftStateOf(*Event), Event->position().toPoint().x(), Event->position().toPoint().y());
}

void TCustomInput::mouseMoveEvent(QMouseEvent* Event)
{
    MouseMove(ShiftStateOf(*Event), Event->position().toPoint().x(), Event->position().toPoint().y());
}

void TCustomInput::mouseReleaseEvent(QMouseEvent* Event)
{
    TMouseButton button;
    if (MouseButtonOf(*Event, button))
        MouseUp(button, ShiftStateOf(*Event), Event->position().toPoint().x(), Event->position().toPoint().y());
}

bool TCustomInput::CancelTakingFocus() const
{
    QAbstractButton* cancel = FCancelButton.data();
    // True only while the edit is being left by a mouse click that has already focused the cancel
    // button. The change events are then not raised.
    return cancel && FEdit->ExitReason() == Qt::MouseFocusReason && cancel->window()->focusWidget() == cancel;
}

bool TCustomInput::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched != FEdit)
        return QWidget::eventFilter(Watched, Event);
    if (Event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(Event)->reason();
        // Focus that comes back from window activation or a popup does not count as entering. The
        // filter returns false, so the edit still gets the event.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && OnEnter)
            OnEnter(this);
    } else if (Event->type() == QEvent::FocusOut) {
        // The input is left after its edit; not when the user goes to the
        // cancel button.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(Event)->reason();
        // The FocusOut is handed to the edit first, so the edit's own leaving runs before the
        // input's OnExit.
        static_cast<QObject*>(FEdit)->event(Event);
        QAbstractButton* cancel = FCancelButton.data();
        const bool toCancel = cancel && cancel->window()->focusWidget() == cancel;
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && !toCancel && OnExit)
            OnExit(this);
        // The edit has already had the event, so it is not delivered again.
        return true;
    }
    return false;
}

void TCustomInput::DoChangeValue()
{
    update();
    if (OnChangeValue)
        OnChangeValue(this);
}

void TCustomInput::DoChangeText()
{
    update();
    if (OnChangeText)
        OnChangeText(this);
}

void TCustomInput::DoAfterChanging()
{
    if (OnAfterChanging)
        OnAfterChanging(this);
}

void TCustomInput::DoChanging(bool& AllowChange)
{
    if (OnChanging && !CancelTakingFocus())
        OnChanging(this, AllowChange);
}

void TCustomInput::DoBtnClick(TObject* Sender, TUDBtnType Button)
{
    (void)Sender;
    FBtnClicked = true;
    // Clicking a spin button of an unfocused input moves the focus into the edit; the edit's enter
    // handling then saves the old value.
    if (!FEdit->hasFocus())
        FEdit->setFocus();
    if (OnBtnClick)
        OnBtnClick(this, Button);
}

void TCustomInput::EditEnter(TObject*)
{
    SaveOldValue();
}

void TCustomInput::EditExit(TObject*)
{
    if (FEdit->HideSelection())
        FEdit->deselect();
    // Moving to the cancel button skips validation. The button's Tag property records which input
    // was left.
    if (QAbstractButton* cancel = FCancelButton.data(); cancel && cancel->window()->focusWidget() == cancel) {
        cancel->setProperty("Tag", QVariant::fromValue(static_cast<QObject*>(this)));
        return;
    }
    // A value that fails validation pulls the focus back and selects the text, so the user can
    // retype it.
    if (ValidateValue()) {
        DoChangeValue();
    } else {
        FEdit->setFocus();
        FEdit->selectAll();
    }
}

void TCustomInput::EditKeyDown(TObject*, int& Key, TShiftState Shift)
{
    // Escape is consumed here: Key is cleared, so OnKeyDown is not raised for it.
    if (Key == Qt::Key_Escape) {
        EscapeKey();
        Key = 0;
        return;
    }
    if (Key == Qt::Key_PageUp || Key == Qt::Key_PageDown)
        PageKey(Key == Qt::Key_PageUp);
    else
        FBtnClicked = false;
    if (OnKeyDown)
        OnKeyDown(this, Key, Shift);
}

void TCustomInput::EditKeyPress(TObject*, QChar& Key)
{
    if (OnKeyPress)
        OnKeyPress(this, Key);
    if (Key != u'\r')
        return;
    // A value out of range keeps the key: the input keeps the focus and
    // the form's default button does not act.
    if (!ValidateValue()) {
        Key = QChar();
    } else if (ValueChanged()) {
        DoChangeValue();
        SaveOrgValue();
        SaveOldValue();
    }
}

void TCustomInput::EditKeyUp(TObject* Sender, int& Key, TShiftState Shift)
{
    if (OnKeyUp)
        OnKeyUp(this, Key, Shift);
    // With FAcceptReturn, releasing Return or Enter runs the same validation as leaving, while the
    // focus stays.
    if ((Key == Qt::Key_Return || Key == Qt::Key_Enter) && FAcceptReturn)
        EditExit(Sender);
}

// ---------------------------------------------------------------------------
// TIntInput

TIntInput::TIntInput(QWidget* AOwner) : TCustomInput(AOwner)
{
    FNumEdit = new TNumEdit(this);
    FNumEdit->SetAlignment(taRightJustify);
    FNumEdit->SetAutoSelect(false);
    FNumEdit->setFrame(false);
    FNumEdit->SetCheckRange(true);
    FNumEdit->resize(49, 14);
    FNumEdit->SetIncrement(1);
    FNumEdit->SetThousands(false);
    // A step set on the edit is passed to the spin control, rounded to an integer.
    FNumEdit->OnIncrementChanged = [this](TObject*, double NewValue) {
        FUpDownInt->SetIncrement(int32_t(Round(NewValue)));
    };
    FUpDownInt = new TUpDownInt(this);
    FUpDownInt->OnBeforeChanging = [this](TObject*, bool& AllowChange, int32_t& NewValue) {
        DoBeforeChanging(AllowChange, NewValue);
    };
    FUpDownInt->OnWrap = [this](TObject*, int32_t NewValue) {
        if (OnWrap)
            OnWrap(this, NewValue);
    };
    InitInnerControls(FNumEdit, FUpDownInt);
}

void TIntInput::SetMax(int32_t Value)
{
    FUpDownInt->SetMax(Value);
    // With AutoRange, a position above the new maximum is clamped, and the clamp raises a value
    // change.
    if (AutoRange() && FUpDownInt->Position() > FUpDownInt->Max()) {
        FUpDownInt->SetPosition(FUpDownInt->Max());
        DoChangeValue();
    }
    FNumEdit->SetMaxValue(Value);
    if (ShowScrollbar())
        update();
}

void TIntInput::SetMin(int32_t Value)
{
    FUpDownInt->SetMin(Value);
    if (AutoRange() && FUpDownInt->Position() < FUpDownInt->Min()) {
        FUpDownInt->SetPosition(FUpDownInt->Min());
        DoChangeValue();
    }
    FNumEdit->SetMinValue(Value);
    if (ShowScrollbar())
        update();
}

void TIntInput::SetIncrement(int32_t Value)
{
    FUpDownInt->SetIncrement(Value);
    FNumEdit->SetIncrement(Value);
}

void TIntInput::SetValueInternal(int32_t Value)
{
    // When a blank means the largest integer, that value is stored as position 0; SetValue then
    // clears the text.
    if (BlankAllowed() && BlankIsMaxInt() && Value == MaxIntValue)
        Value = 0;
    if (AutoRange())
        Value = FUpDownInt->CheckValue(Value);
    FUpDownInt->SetPosition(Value);
    update();
}

void TIntInput::SetValue(int32_t Value)
{
    SetValueInternal(Value);
    FOrgValue = Value;
    // FOrgValue keeps the largest integer itself, not the 0 stored in the spin control.
    if (BlankAllowed() && BlankIsMaxInt() && Value == MaxIntValue)
        SetText(QString());
}

void TIntInput::SetText(const QString& Value)
{
    const QString text = Value.trimmed();
    bool ok = false;
    const int32_t number = text.toInt(&ok);
    // Empty or non-integer text blanks the edit and leaves the position as it was. A number is set
    // as the position as it stands.
    if (text.isEmpty() || !ok)
        FNumEdit->setText(QString());
    else
        FUpDownInt->SetPosition(number);
    if (ShowScrollbar())
        update();
}

int32_t TIntInput::BarPercent() const
{
    if (Max() == Min())
        return 0;
    // 64-bit arithmetic keeps Max minus Min from overflowing for wide ranges. For example, Min 0,
    // Max 200 and value 50 give 25 percent; values outside the range are clamped to 0 or 100.
    const int64_t percent = (int64_t(Value()) - Min()) * 100 / (int64_t(Max()) - Min());
    return int32_t(std::clamp<int64_t>(percent, 0, 100));
}

void TIntInput::SetValueFromBar(int X)
{
    const QRect& bar = ScrollRect();
    const float span = float(bar.width());
    // This is the click's fraction of the bar width. For example, a bar at x 2 that is 50 pixels
    // wide and a click at x 27 give 0.5, which with Min 0 and Max 100 is 50.
    float f = span > 0 ? float(X - bar.left()) / span : 0.0f;
    f = std::clamp(f, 0.0f, 1.0f);
    int32_t v = int32_t(Round(double(f) * (double(Max()) - Min()))) + Min();
    // The OnBeforeChanging handler may veto the value or replace it through the reference.
    if (BeforeChanging(v)) {
        const int32_t before = Value();
        SetValueInternal(v);
        if (Value() != before)
            DoChangeValue();
    }
}

void TIntInput::CheckValue(bool OnlyMax)
{
    if (!OnRangeError)
        return;
    const int32_t v = Value();
    // Only raises the error, through the handler. With OnlyMax, a value below Min is not reported.
    if (v > Max() || (!OnlyMax && v < Min()))
        DoRangeError(v);
}

bool TIntInput::DoRangeError(int32_t NewValue)
{
    // The result tells the caller whether a handler took the error; without one, ValidateValue
    // falls back to a sound and AutoRange.
    if (!OnRangeError)
        return false;
    OnRangeError(this, QString::number(Min()), QString::number(Max()), QString::number(NewValue));
    return true;
}

bool TIntInput::ValidateValue()
{
    // An empty text passes only when blanks are allowed; otherwise it becomes Min and is checked
    // like a typed value.
    if (BlankAllowed() && FNumEdit->text().isEmpty())
        return true;
    if (FNumEdit->text().isEmpty())
        FNumEdit->SetValue(Min());
    const int32_t v = FNumEdit->Value();
    if (v >= Min() && v <= Max())
        return true;
    // With a handler the value is left as typed and validation fails.
    if (DoRangeError(v))
        return false;
    PlayErrorSound(SoundOnError());
    if (!AutoRange())
        return false;
    // Out-of-range values are clamped to the nearer bound. For example, with range 0..100, 150
    // becomes 100 and -5 becomes 0.
    FNumEdit->SetValue(v < Min() ? Min() : Max());
    return true;
}

void TIntInput::EditEnter(TObject* Sender)
{
    TCustomInput::EditEnter(Sender);
    // Entering an empty edit that may not be blank sets 0; with AutoRange on, SetValueInternal
    // moves that into the range.
    if (FNumEdit->text().trimmed().isEmpty() && !BlankAllowed())
        SetValue(0);
}

void TIntInput::DoBtnClick(TObject* Sender, TUDBtnType Button)
{
    if (!FNumEdit->hasFocus()) {
        FNumEdit->setFocus();
        // The text is rewritten from the current value without clamping, before the base focuses
        // the edit and raises OnBtnClick.
        FNumEdit->ValueToText(FNumEdit->Value(), false);
    }
    TCustomInput::DoBtnClick(Sender, Button);
}

void TIntInput::PageKey(bool Up)
{
    // PageUp jumps to Max and PageDown to Min, subject to OnBeforeChanging.
    int32_t v = Up ? Max() : Min();
    if (!BeforeChanging(v))
        return;
    const int32_t before = FUpDownInt->Position();
    FUpDownInt->SetPosition(v);
    // The change events fire only if the position actually moved.
    if (FUpDownInt->Position() != before) {
        DoChangeValue();
        DoAfterChanging();
    }
}

void TIntInput::DoBeforeChanging(bool& AllowChange, int32_t& NewValue)
{
    // Suppressed while the cancel button is taking the focus, like DoChanging.
    if (OnBeforeChanging && !CancelTakingFocus())
        OnBeforeChanging(this, AllowChange, NewValue);
}

bool TIntInput::BeforeChanging(int32_t& NewValue)
{
    bool allow = true;
    DoBeforeChanging(allow, NewValue);
    return allow;
}

// ---------------------------------------------------------------------------
// TFloatInput

TFloatInput::TFloatInput(QWidget* AOwner) : TCustomInput(AOwner)
{
    FFloatEdit = new TFloatEdit(this);
    FFloatEdit->SetAlignment(taRightJustify);
    FFloatEdit->SetAutoSelect(false);
    FFloatEdit->setFrame(false);
    FFloatEdit->SetCheckRange(true);
    FFloatEdit->resize(49, 14);
    FFloatEdit->SetPrecision(2);
    FFloatEdit->SetIncrement(1.0);
    FFloatEdit->OnIncrementChanged = [this](TObject*, double NewValue) { FUpDownFloat->SetIncrement(NewValue); };
    FUpDownFloat = new TUpDownFloat(this);
    FUpDownFloat->SetPrecision(2);
    FUpDownFloat->OnBeforeChanging = [this](TObject*, bool& AllowChange, double& NewValue) {
        DoBeforeChanging(AllowChange, NewValue);
    };
    InitInnerControls(FFloatEdit, FUpDownFloat);
}

void TFloatInput::SetMax(double Value)
{
    FUpDownFloat->SetMax(Value);
    if (AutoRange() && FUpDownFloat->Position() > FUpDownFloat->Max()) {
        FUpDownFloat->SetPosition(FUpDownFloat->Max());
        DoChangeValue();
    }
    FFloatEdit->SetMaxValue(Value);
}

void TFloatInput::SetMin(double Value)
{
    FUpDownFloat->SetMin(Value);
    if (AutoRange() && FUpDownFloat->Position() < FUpDownFloat->Min()) {
        FUpDownFloat->SetPosition(FUpDownFloat->Min());
        DoChangeValue();
    }
    FFloatEdit->SetMinValue(Value);
}

void TFloatInput::SetIncrement(double Value)
{
    FUpDownFloat->SetIncrement(Value);
    FFloatEdit->SetIncrement(Value);
}

void TFloatInput::SetPrecision(TPrecision Value)
{
    FFloatEdit->SetPrecision(Value);
    FUpDownFloat->SetPrecision(Value);
}

void TFloatInput::SetValueInternal(double Value)
{
    if (AutoRange())
        Value = FUpDownFloat->CheckValue(Value);
    FUpDownFloat->SetPosition(Value);
    update();
}

void TFloatInput::SetValue(double Value)
{
    SetValueInternal(Value);
    FOrgValue = Value;
}

void TFloatInput::SetText(const QString& Value)
{
    const QString text = Value.trimmed();
    bool ok = false;
    QLocale plain = QLocale::c();
    // Parses in the C locale with group separators rejected. For example, "1.5" parses, while
    // "1,5" fails and blanks the edit.
    plain.setNumberOptions(QLocale::RejectGroupSeparator);
    const double number = plain.toDouble(text, &ok);
    // Infinite and NaN results blank the edit as well.
    if (text.isEmpty() || !ok || !std::isfinite(number))
        FFloatEdit->setText(QString());
    else
        FUpDownFloat->SetPosition(number);
    if (ShowScrollbar())
        update();
}

int32_t TFloatInput::BarPercent() const
{
    const double span = Max() - Min();
    if (span == 0)
        return 0;
    const double percent = (Value() - Min()) * 100 / span;
    if (!std::isfinite(percent))
        return 0;
    // A non-finite result gives 0. The percentage is bounded before rounding, so Round never gets
    // a huge argument, and the result is then clamped to 0..100.
    return int32_t(std::clamp<double>(double(Round(std::clamp(percent, -1e9, 1e9))), 0, 100));
}

void TFloatInput::SetValueFromBar(int X)
{
    const QRect& bar = ScrollRect();
    const float span = float(bar.width());
    float f = span > 0 ? float(X - bar.left()) / span : 0.0f;
    f = std::clamp(f, 0.0f, 1.0f);
    // Unlike the integer version, the value is not rounded; for example, 0.5 of a 0..1 range gives
    // 0.5.
    double v = double(f) * (Max() - Min()) + Min();
    if (BeforeChanging(v)) {
        const double before = Value();
        SetValueInternal(v);
        if (Value() != before)
            DoChangeValue();
    }
}

void TFloatInput::CheckValue(bool OnlyMax)
{
    if (!OnRangeError)
        return;
    const double v = Value();
    if (v > Max() || (!OnlyMax && v < Min()))
        DoRangeError(v);
}

bool TFloatInput::DoRangeError(double NewValue)
{
    if (!OnRangeError)
        return false;
    OnRangeError(this, FFloatEdit->ValToString(Min()), FFloatEdit->ValToString(Max()),
                 FFloatEdit->ValToString(NewValue));
    return true;
}

bool TFloatInput::ValidateValue()
{
    // There is no blank case here: an empty text always becomes Min before the range check.
    if (FFloatEdit->text().isEmpty())
        FFloatEdit->SetValue(Min());
    const double v = FFloatEdit->Value();
    if (v >= Min() && v <= Max())
        return true;
    if (DoRangeError(v))
        return false;
    PlayErrorSound(SoundOnError());
    if (!AutoRange())
        return false;
    FFloatEdit->SetValue(v < Min() ? Min() : Max());
    return true;
}

void TFloatInput::EditEnter(TObject* Sender)
{
    TCustomInput::EditEnter(Sender);
    // Entering an empty edit sets Min, not 0.
    if (FFloatEdit->text().trimmed().isEmpty())
        SetValue(Min());
}

void TFloatInput::PageKey(bool Up)
{
    double v = Up ? Max() : Min();
    if (!BeforeChanging(v))
        return;
    const double before = FUpDownFloat->Position();
    FUpDownFloat->SetPosition(v);
    if (FUpDownFloat->Position() != before) {
        DoChangeValue();
        DoAfterChanging();
    }
}

void TFloatInput::DoBeforeChanging(bool& AllowChange, double& NewValue)
{
    if (OnBeforeChanging && !CancelTakingFocus())
        OnBeforeChanging(this, AllowChange, NewValue);
}

bool TFloatInput::BeforeChanging(double& NewValue)
{
    bool allow = true;
    DoBeforeChanging(allow, NewValue);
    return allow;
}

// ---------------------------------------------------------------------------
// Dialog routines

bool InputCanExit(QWidget* Control)
{
    TCustomInput* input = InputOf(Control);
    if (!input)
        return true;
    // When the input accepts the value, the edit's exit runs now while the focus stays. Otherwise
    // the exit is queued to run after the caller returns.
    const bool ok = input->CanExit();
    if (ok) {
        if (auto* edit = dynamic_cast<TNumInputEdit*>(Control))
            edit->CMExit();
    } else {
        PostToEdit(Control, false);
    }
    return ok;
}

void InputEscape(QWidget* Control)
{
    TCustomInput* input = InputOf(Control);
    if (!input)
        return;
    input->Escape();
    // Escape restores the input, then the edit's exit is queued to run after this routine returns.
    PostToEdit(Control, false);
}

void InputReenter(QWidget* Control)
{
    // Only edits inside an input are entered again, and the entry is queued.
    if (InputOf(Control))
        PostToEdit(Control, true);
}
