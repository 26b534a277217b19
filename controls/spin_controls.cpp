/*
 * Spin buttons and up-down controls that step a number shown in a sibling edit, the associate.
 * TSpinBtn paints an arrow and clicks on a left press. With auto-repeat, one application-wide
 * timer clicks the held button again after 400 ms and then every 100 ms. TSpinControl owns an up
 * and a down button, turns their clicks and the associate's arrow keys into Step, and watches the
 * associate's focus and text. The integer and floating subclasses read the position from the
 * associate's text, clamp or wrap each step, let OnChanging and OnBeforeChanging veto or alter it,
 * and write it back; leaving the associate commits what was typed.
 */
#include "controls/spin_controls.h"

#include "base/basics_forms.h"
#include "platform/vcl/convert.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/format.h"
#include "platform/vcl/math_utils.h"

#include <QApplication>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <cmath>

namespace {

// At most one button repeats at a time. The QPointer reads null once that button is destroyed, and
// the next tick then stops the timer.
QPointer<TSpinBtn>& RepeatButton()
{
    static QPointer<TSpinBtn> button;
    return button;
}

// A stepped floating-point value without the last bits of its sum's
// rounding, so that 99.9 + 0.1 meets the bound 100 exactly.
double CleanSum(double Value)
{
    // For example, 0.1 + 0.2 is 0.30000000000000004 in doubles and comes back as 0.3; steps finer
    // than 1e-9 would be lost.
    return std::round(Value * 1e9) / 1e9;
}

// The arrow the Marlett font draws for the kind: a small filled triangle.
QPolygon ArrowPolygon(TSpinBtnKind Kind, QPoint Centre)
{
    // a is the half-width of the triangle. For sbkVertUp the base lies one row below the centre
    // and the tip two rows above it.
    const int a = 3;
    const int cx = Centre.x();
    const int cy = Centre.y();
    switch (Kind) {
    case sbkVertUp:
        return QPolygon({QPoint(cx - a, cy + 1), QPoint(cx + a, cy + 1), QPoint(cx, cy + 1 - a)});
    case sbkVertDown:
        return QPolygon({QPoint(cx - a, cy - 1), QPoint(cx + a, cy - 1), QPoint(cx, cy - 1 + a)});
    case sbkHorzUp:
        return QPolygon({QPoint(cx - 1, cy - a), QPoint(cx - 1, cy + a), QPoint(cx - 1 + a, cy)});
    case sbkHorzDown:
        return QPolygon({QPoint(cx + 1, cy - a), QPoint(cx + 1, cy + a), QPoint(cx + 1 - a, cy)});
    }
    return {};
}

}  // namespace

// ---------------------------------------------------------------------------
// TSpinBtn

TSpinBtn::TSpinBtn(QWidget* AOwner) : QWidget(AOwner)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
}

TSpinBtn::TSpinBtn(QWidget* AOwner, TSpinBtnKind Kind) : TSpinBtn(AOwner)
{
    FBtnKind = Kind;
    if (Kind == sbkVertUp || Kind == sbkVertDown)
        resize(14, 11);
    else
        resize(11, 22);
}

void TSpinBtn::SetBtnKind(TSpinBtnKind Value)
{
    if (Value == FBtnKind)
        return;
    FBtnKind = Value;
    update();
}

void TSpinBtn::SetState(TSpinBtnState State)
{
    if (State == FBtnState)
        return;
    FBtnState = State;
    update();
}

QTimer* TSpinBtn::RepeatTimer()
{
    // The timer is created on first use and parented to the application, so it outlives every
    // button, and its timeout is connected only once.
    static QPointer<QTimer> timer;
    if (!timer) {
        timer = new QTimer(QCoreApplication::instance());
        QObject::connect(timer, &QTimer::timeout, [] { RepeatTimerTick(); });
    }
    return timer;
}

void TSpinBtn::RepeatTimerTick()
{
    if (TSpinBtn* button = RepeatButton().data())
        button->TimerExpired();
    else
        RepeatTimer()->stop();
}

void TSpinBtn::TimerExpired()
{
    // The press starts the timer at 400 ms, and from the first tick on it runs at 100 ms.
    RepeatTimer()->setInterval(100);
    // The button holds the mouse from the press to the release.
    if (FBtnState == sbsPressed && FDown && FDragging) {
        try {
            // A throwing handler stops the repeat before the exception leaves, so the exception is
            // not raised again on every tick.
            Click();
        } catch (...) {
            RepeatTimer()->stop();
            throw;
        }
    }
}

void TSpinBtn::Click()
{
    if (OnClick)
        OnClick(this);
}

void TSpinBtn::mousePressEvent(QMouseEvent* Event)
{
    FShift = ShiftStateOf(*Event);
    const QPoint p = Event->position().toPoint();
    TMouseButton button;
    // Mouse-down is reported even when the button is disabled; only the pressing itself needs it
    // enabled.
    if (MouseButtonOf(*Event, button) && OnMouseDown)
        OnMouseDown(this, button, FShift, p.x(), p.y());
    if (!isEnabled())
        return;
    if (Event->button() == Qt::LeftButton) {
        // A second press while the button is already down clicks no further.
        if (!FDown) {
            FDown = true;
            SetState(sbsPressed);
            FMouseInControl = true;
            Click();
            update();
            if (OnBtnDown)
                OnBtnDown(this, true);
        }
        FDragging = true;
    }
    // The timer starts for any mouse button, but a tick clicks only while a left press keeps FDown
    // and FDragging set.
    if (FAutoRepeat) {
        RepeatButton() = this;
        RepeatTimer()->setInterval(400);
        RepeatTimer()->start();
    }
}

void TSpinBtn::mouseMoveEvent(QMouseEvent* Event)
{
    FShift = ShiftStateOf(*Event);
    const QPoint p = Event->position().toPoint();
    if (OnMouseMove)
        OnMouseMove(this, FShift, p.x(), p.y());
    // While the button holds the mouse, leaving and coming back show
    // whether it repeats.
    if (FDragging) {
        // Crossing the edge while the button is held is tracked from the move events, switching
        // between pressed and normal.
        const bool inside = rect().contains(p);
        if (inside && !FMouseInControl)
            MouseEnter();
        else if (!inside && FMouseInControl)
            MouseLeave();
    }
}

void TSpinBtn::mouseReleaseEvent(QMouseEvent* Event)
{
    FShift = ShiftStateOf(*Event);
    const QPoint p = Event->position().toPoint();
    TMouseButton button;
    if (MouseButtonOf(*Event, button) && OnMouseUp)
        OnMouseUp(this, button, FShift, p.x(), p.y());
    // Any release stops the repeat, even on a disabled button.
    RepeatTimer()->stop();
    if (!isEnabled())
        return;
    FDown = false;
    FDragging = false;
    const bool inside = p.x() >= 0 && p.x() < width() && p.y() >= 0 && p.y() <= height();
    SetState(inside ? sbsHot : sbsNormal);
    update();
    if (OnBtnUp)
        OnBtnUp(this, true);
}

void TSpinBtn::enterEvent(QEnterEvent* Event)
{
    QWidget::enterEvent(Event);
    MouseEnter();
}

void TSpinBtn::leaveEvent(QEvent* Event)
{
    QWidget::leaveEvent(Event);
    MouseLeave();
}

void TSpinBtn::MouseEnter()
{
    if (FMouseInControl)
        return;
    FMouseInControl = true;
    if (isEnabled())
        FBtnState = FDown ? sbsPressed : sbsHot;
    if (StyleServicesEnabled())
        update();
}

void TSpinBtn::MouseLeave()
{
    if (!FMouseInControl)
        return;
    FMouseInControl = false;
    if (isEnabled())
        FBtnState = sbsNormal;
    if (StyleServicesEnabled())
        update();
}

void TSpinBtn::changeEvent(QEvent* Event)
{
    QWidget::changeEvent(Event);
    if (Event->type() != QEvent::EnabledChange)
        return;
    // Re-enabling while the button is still held returns it to pressed.
    FBtnState = !isEnabled() ? sbsDisabled : FDown ? sbsPressed : sbsNormal;
    update();
}

void TSpinBtn::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (StyleServicesEnabled())
        PaintStyled(painter);
    else
        PaintClassic(painter);
}

void TSpinBtn::PaintStyled(QPainter& Painter)
{
    Painter.fillRect(rect(), palette().color(QPalette::Button));
    QStyleOptionButton option;
    option.initFrom(this);
    option.rect = rect();
    // The option's states are cleared and rebuilt from FBtnState alone.
    option.state &= ~(QStyle::State_MouseOver | QStyle::State_Sunken | QStyle::State_Raised);
    switch (FBtnState) {
    case sbsHot:
        option.state |= QStyle::State_MouseOver | QStyle::State_Raised;
        break;
    case sbsPressed:
        option.state |= QStyle::State_Sunken;
        break;
    case sbsDisabled:
        option.state &= ~QStyle::State_Enabled;
        break;
    case sbsNormal:
        option.state |= QStyle::State_Raised;
        break;
    }
    style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &option, &Painter, this);
    // The arrow table is indexed by the value of FBtnKind.
    static constexpr QStyle::PrimitiveElement Arrows[] = {QStyle::PE_IndicatorSpinUp, QStyle::PE_IndicatorSpinDown,
                                                          QStyle::PE_IndicatorArrowRight, QStyle::PE_IndicatorArrowLeft};
    style()->drawPrimitive(Arrows[FBtnKind], &option, &Painter, this);
}

void TSpinBtn::PaintClassic(QPainter& Painter)
{
    QRect r = rect();
    Painter.fillRect(r, ColorToQColor(clBtnFace));
    const bool pressed = FBtnState == sbsPressed;
    // BF_ADJUST shrinks r past the edges, so the arrow centres in the face inside them. Pressed
    // arrows also move one pixel right and down.
    DrawEdges(Painter, r, pressed ? BDR_SUNKENOUTER | BDR_SUNKENINNER : BDR_RAISEDOUTER | BDR_RAISEDINNER,
              BF_RECT | BF_ADJUST);
    QPoint centre = r.center();
    if (pressed)
        centre += QPoint(1, 1);
    Painter.setPen(Qt::NoPen);
    const QPolygon arrow = ArrowPolygon(FBtnKind, centre);
    if (isEnabled()) {
        Painter.setBrush(ColorToQColor(clBtnText));
        Painter.drawPolygon(arrow);
        return;
    }
    // Embossed: a light copy one pixel right and down under the shadow.
    Painter.setBrush(ColorToQColor(clBtnHighlight));
    Painter.drawPolygon(arrow.translated(1, 1));
    Painter.setBrush(ColorToQColor(clBtnShadow));
    Painter.drawPolygon(arrow);
}

// ---------------------------------------------------------------------------
// TSpinControl

TSpinControl::TSpinControl(QWidget* AOwner) : QWidget(AOwner)
{
    setFocusPolicy(Qt::NoFocus);
    resize(13, 20);
    FBtnDown = new TSpinBtn(this, sbkVertDown);
    FBtnUp = new TSpinBtn(this, sbkVertUp);
    // Both buttons sit at x 0, and LayoutButtons sets their final geometry.
    for (TSpinBtn* button : {FBtnDown, FBtnUp}) {
        button->move(0, button->y());
        const bool up = button == FBtnUp;
        // A button clicks before it reports OnBtnDown, so the first step of a press runs with
        // FBtnIsDown still false. FOldValue is taken after that step, and repeat clicks during the
        // hold see FBtnIsDown set.
        button->OnBtnDown = [this](TObject*, bool) {
            FOldValue = PositionValue();
            FBtnIsDown = true;
        };
        button->OnBtnUp = [this](TObject*, bool) { FBtnIsDown = false; };
        button->OnClick = [this, up, button](TObject*) { Step(up, button->Shift()); };
        RelayButtonMouse(button);
    }
    LayoutButtons();
}

TSpinControl::~TSpinControl()
{
    // Detaching removes the hooks and the event filter that capture this control.
    Detach();
}

void TSpinControl::RelayButtonMouse(TSpinBtn* Button)
{
    // Button coordinates are shifted by the button's position into the control's own coordinates.
    Button->OnMouseDown = [this, Button](TObject*, TMouseButton b, TShiftState shift, int x, int y) {
        if (OnMouseDown)
            OnMouseDown(this, b, shift, x + Button->x(), y + Button->y());
    };
    Button->OnMouseMove = [this, Button](TObject*, TShiftState shift, int x, int y) {
        if (OnMouseMove)
            OnMouseMove(this, shift, x + Button->x(), y + Button->y());
    };
    Button->OnMouseUp = [this, Button](TObject*, TMouseButton b, TShiftState shift, int x, int y) {
        if (OnMouseUp)
            OnMouseUp(this, b, shift, x + Button->x(), y + Button->y());
    };
}

void TSpinControl::mousePressEvent(QMouseEvent* Event)
{
    TMouseButton button;
    if (MouseButtonOf(*Event, button) && OnMouseDown)
        OnMouseDown(this, button, ShiftStateOf(*Event), Event->position().toPoint().x(),
                    Event->position().toPoint().y());
}

void TSpinControl::mouseMoveEvent(QMouseEvent* Event)
{
    if (OnMouseMove)
        OnMouseMove(this, ShiftStateOf(*Event), Event->position().toPoint().x(), Event->position().toPoint().y());
}

void TSpinControl::mouseReleaseEvent(QMouseEvent* Event)
{
    TMouseButton button;
    if (MouseButtonOf(*Event, button) && OnMouseUp)
        OnMouseUp(this, button, ShiftStateOf(*Event), Event->position().toPoint().x(),
                  Event->position().toPoint().y());
}

void TSpinControl::LayoutButtons()
{
    // With classic drawing and an even height, a free row stays between the halves: height 20
    // gives two 9-pixel buttons at 0 and 11, while styled drawing gives two 10-pixel ones meeting
    // at 10. An odd height of 21 gives two 10-pixel buttons either way.
    int h = height() / 2;
    if (!StyleServicesEnabled() && height() % 2 == 0)
        --h;
    FBtnUp->setGeometry(0, 0, width(), h);
    FBtnDown->setGeometry(0, height() - h, width(), h);
}

void TSpinControl::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    LayoutButtons();
}

void TSpinControl::changeEvent(QEvent* Event)
{
    QWidget::changeEvent(Event);
    if (Event->type() == QEvent::EnabledChange) {
        FBtnUp->setEnabled(isEnabled());
        FBtnDown->setEnabled(isEnabled());
    }
}

void TSpinControl::SetAlignButton(TUDAlignButton Value)
{
    if (Value == FAlignButton)
        return;
    FAlignButton = Value;
    AlignToAssociate();
}

void TSpinControl::AlignToAssociate()
{
    const QWidget* associate = FAssociate.data();
    if (!associate)
        return;
    // udRight places the control against the associate's right edge, otherwise against its left
    // edge; the vertical position stays.
    const int left = FAlignButton == udRight ? associate->x() + associate->width() : associate->x() - width();
    move(left, y());
}

void TSpinControl::SetAssociate(QWidget* Value)
{
    // If a sibling of the same family is already bound to Value, the call throws an Exception
    // naming both, before anything changes.
    if (Value && parentWidget()) {
        for (QObject* child : parentWidget()->children()) {
            auto* sibling = qobject_cast<TSpinControl*>(child);
            if (sibling && sibling != this && IsSameFamily(sibling) && sibling->Associate() == Value)
                throw Exception(::Format(QStringLiteral("%s ist bereits mit %s verknüpft"),
                                         {Value->objectName(), sibling->objectName()}));
        }
    }
    Detach();
    FAssociate = nullptr;
    // Null, the control itself, a non-sibling, a control of the same family, tree and list views
    // and data-bound edits all leave the control with no associate.
    if (!Value || Value == this || Value->parentWidget() != parentWidget() || IsSameFamily(Value)
        || qobject_cast<QTreeView*>(Value) || qobject_cast<QListView*>(Value) || IsDataBoundEdit(Value))
        return;
    FAssociate = Value;
    // A line edit shows the current position at once.
    if (qobject_cast<QLineEdit*>(Value))
        ShowPositionInAssociate();
    Attach();
    AlignToAssociate();
}

void TSpinControl::Attach()
{
    QWidget* associate = FAssociate.data();
    if (!associate)
        return;
    associate->installEventFilter(this);
    if (auto* edit = dynamic_cast<TNumInputEdit*>(associate)) {
        // Each hook receives the edit's own handling as Default. Entering notes the focus first,
        // leaving lets CommitOnExit choose when Default runs, and a change is noted before
        // Default.
        edit->EnterHook = [this](const std::function<void()>& Default) {
            FHasFocus = true;
            Default();
        };
        edit->ExitHook = [this](const std::function<void()>& Default) {
            FHasFocus = false;
            CommitOnExit(Default);
        };
        edit->ChangeHook = [this](const std::function<void()>& Default) {
            AssociateChanged();
            Default();
        };
    } else if (auto* edit = qobject_cast<QLineEdit*>(associate)) {
        // The connection is kept so that Detach can disconnect exactly this connection.
        FTextConnection = connect(edit, &QLineEdit::textChanged, this, [this] { AssociateChanged(); });
    }
}

void TSpinControl::Detach()
{
    QWidget* associate = FAssociate.data();
    if (!associate)
        return;
    associate->removeEventFilter(this);
    if (auto* edit = dynamic_cast<TNumInputEdit*>(associate)) {
        edit->EnterHook = nullptr;
        edit->ExitHook = nullptr;
        edit->ChangeHook = nullptr;
    }
    disconnect(FTextConnection);
}

void TSpinControl::AssociateChanged()
{
    // Only text typed while the associate has focus counts; writes by UpdateAssociate run with
    // FUpdating set and are skipped.
    if (FHasFocus && !FUpdating) {
        FUserChanged = true;
        if (OnChangeText)
            OnChangeText(this);
    }
}

bool TSpinControl::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched != FAssociate.data())
        return QWidget::eventFilter(Watched, Event);
    const bool numEdit = dynamic_cast<TNumInputEdit*>(Watched) != nullptr;
    switch (Event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(Event);
        if (!FArrowKeys || (key->key() != Qt::Key_Up && key->key() != Qt::Key_Down))
            break;
        // Only the first press of a held key saves FOldValue; auto-repeated presses keep it, so
        // OnAfterChanging on release compares with the value from before the hold.
        if (!FBtnIsDown)
            FOldValue = PositionValue();
        FBtnIsDown = true;
        const bool up = key->key() == Qt::Key_Up;
        (up ? FBtnUp : FBtnDown)->SetState(sbsPressed);
        Step(up, ShiftStateOf(*key));
        break;
    }
    case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(Event);
        // Auto-repeat releases are skipped, and any other key release clears FBtnIsDown.
        if (!FArrowKeys || key->isAutoRepeat())
            break;
        FBtnIsDown = false;
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            (key->key() == Qt::Key_Up ? FBtnUp : FBtnDown)->SetState(sbsNormal);
            if (PositionValue() != FOldValue && OnAfterChanging)
                OnAfterChanging(this);
        }
        break;
    }
    case QEvent::FocusIn:
        // A TNumInputEdit reports its focus through its hooks instead.
        if (!numEdit)
            FHasFocus = true;
        break;
    case QEvent::FocusOut:
        if (!numEdit) {
            FHasFocus = false;
            CommitOnExit([] {});
        }
        break;
    default:
        break;
    }
    // Events are never consumed, so arrow keys and focus changes also reach the associate.
    return false;
}

void TSpinControl::Step(bool Up, TShiftState Shift)
{
    // OnChangeValue compares with the value before this step. OnAfterChanging compares with
    // FOldValue and waits while a key or button is held.
    const double p = PositionValue();
    StepBy(Up, Shift);
    Click(Up ? btNext : btPrev);
    if (PositionValue() != p && OnChangeValue)
        OnChangeValue(this);
    if (!FBtnIsDown && PositionValue() != FOldValue && OnAfterChanging)
        OnAfterChanging(this);
}

void TSpinControl::Click(TUDBtnType Button)
{
    if (OnClick)
        OnClick(this, Button);
    FocusAssociate();
}

void TSpinControl::FocusAssociate()
{
    if (QWidget* associate = FAssociate.data())
        associate->setFocus();
}

void TSpinControl::UserCommitted(bool Changed)
{
    // This acts only after typed text, and the flag is cleared even when nothing changed.
    if (!FUserChanged)
        return;
    if (Changed) {
        if (OnChangeValue)
            OnChangeValue(this);
        if (OnAfterChanging)
            OnAfterChanging(this);
    }
    FUserChanged = false;
}

bool TSpinControl::DoChanging()
{
    bool allow = true;
    // Changing is allowed unless the handler clears allow.
    if (OnChanging)
        OnChanging(this, allow);
    return allow;
}

// ---------------------------------------------------------------------------
// TCustomUpDownInt

TCustomUpDownInt::TCustomUpDownInt(QWidget* AOwner) : TSpinControl(AOwner) {}

void TCustomUpDownInt::SetMin(int32_t Value)
{
    if (Value == FMin)
        return;
    FMin = Value;
    // Max wins: with Max 10, SetMin(20) gives Min 9. The position is not re-clamped here.
    if (FMin > FMax)
        FMin = FMax - 1;
}

void TCustomUpDownInt::SetMax(int32_t Value)
{
    if (Value == FMax)
        return;
    FMax = Value < FMin ? FMin + 1 : Value;
}

int32_t TCustomUpDownInt::Position() const
{
    const auto* edit = qobject_cast<const QLineEdit*>(Associate());
    if (!edit)
        return FPosition;
    QString text = edit->text().trimmed();
    // Thousand separators are dropped before parsing. Empty text reads as 0 and unparsable text as
    // the stored position.
    text.remove(FormatSettings().ThousandSeparator);
    if (text.isEmpty())
        return 0;
    int32_t value = 0;
    return TryStrToInt(text, value) ? value : FPosition;
}

void TCustomUpDownInt::SetPosition(int32_t Value)
{
    // The value is clamped only when it differs, and the associate is rewritten either way.
    if (Value != FPosition)
        FPosition = CheckValue(Value);
    UpdateAssociate();
}

void TCustomUpDownInt::UpdateAssociate()
{
    auto* edit = qobject_cast<QLineEdit*>(Associate());
    if (!edit)
        return;
    FUpdating = true;
    if (auto* num = qobject_cast<TNumEdit*>(edit))
        num->SetValue(FPosition);
    else
        edit->setText(QString::number(FPosition));
    FUpdating = false;
}

void TCustomUpDownInt::ShowPositionInAssociate()
{
    if (auto* edit = qobject_cast<QLineEdit*>(Associate()))
        edit->setText(QString::number(FPosition));
}

int32_t TCustomUpDownInt::CheckValue(int32_t Value) const
{
    return std::max(FMin, std::min(Value, FMax));
}

bool TCustomUpDownInt::ValueIsOK()
{
    int32_t v = Position();
    // Checking also runs OnChanging and OnBeforeChanging.
    return v >= FMin && v <= FMax && CanChange(v);
}

bool TCustomUpDownInt::CanChange(int32_t& NewValue)
{
    bool allow = DoChanging();
    if (allow && OnBeforeChanging)
        OnBeforeChanging(this, allow, NewValue);
    return allow;
}

void TCustomUpDownInt::WrapHook(int32_t NewValue)
{
    if (OnWrap)
        OnWrap(this, NewValue);
}

void TCustomUpDownInt::StepValue(int32_t Delta)
{
    // The sum is 64-bit so that INT32_MAX plus a step does not overflow before the bounds check.
    int64_t v = int64_t(Position()) + Delta;
    if (v < FMin) {
        if (Wrap()) {
            // OnWrap gets the unwrapped value: with Min 0, Max 10, position 9 and step 5, it
            // reports 14 and the position lands on 0, not 3.
            WrapHook(int32_t(std::max<int64_t>(v, INT32_MIN)));
            v = FMax;
        } else {
            v = FMin;
        }
    } else if (v > FMax) {
        if (Wrap()) {
            WrapHook(int32_t(std::min<int64_t>(v, INT32_MAX)));
            v = FMin;
        } else {
            v = FMax;
        }
    }
    int32_t value = int32_t(v);
    // A handler may alter the value by reference, and it is stored without further clamping.
    if (CanChange(value)) {
        FPosition = value;
        UpdateAssociate();
    }
}

void TCustomUpDownInt::StepBy(bool Up, TShiftState Shift)
{
    int32_t d = FIncrement;
    // Shift steps ten times the increment. Ctrl steps a tenth, but only from 10 up so the step
    // stays at least 1; an increment of 25 gives 2.
    if (Shift & ssShift)
        d = FIncrement * 10;
    else if ((Shift & ssCtrl) && FIncrement >= 10)
        d = FIncrement / 10;
    StepValue(Up ? d : -d);
}

void TCustomUpDownInt::ValueDec()
{
    const int32_t p = Position();
    StepValue(-FIncrement);
    if (Position() != p && OnChangeValue)
        OnChangeValue(this);
    // Unlike Step, this fires whenever the position differs from FOldValue, held or not.
    if (Position() != FOldValue && OnAfterChanging)
        OnAfterChanging(this);
}

void TCustomUpDownInt::ValueInc()
{
    const int32_t p = Position();
    StepValue(FIncrement);
    if (Position() != p && OnChangeValue)
        OnChangeValue(this);
    if (Position() != FOldValue && OnAfterChanging)
        OnAfterChanging(this);
}

void TCustomUpDownInt::CommitValue(int32_t Value)
{
    bool changed = false;
    if (CanChange(Value)) {
        // A value that a handler moved out of range is still stored but not reported as a change.
        changed = Value != FPosition && Value >= FMin && Value <= FMax;
        FPosition = Value;
        UpdateAssociate();
    } else {
        // On a veto the position stays and focus returns to the associate.
        FocusAssociate();
    }
    UserCommitted(changed);
}

void TCustomUpDownInt::CommitOnExit(const std::function<void()>& Default)
{
    if (auto* edit = qobject_cast<TNumEdit*>(Associate())) {
        // A blank-allowed edit left empty keeps its blank, and no commit happens.
        if (edit->BlankAllowed() && edit->text().isEmpty()) {
            Default();
            return;
        }
        // When the edit checks its own range, its exit handling runs first and the value is
        // committed unclamped. Otherwise the value is clamped before the commit and the default
        // runs last.
        if (edit->CheckRange()) {
            Default();
            CommitValue(Position());
            return;
        }
    }
    CommitValue(CheckValue(Position()));
    Default();
}

bool TCustomUpDownInt::IsSameFamily(const QObject* Control) const
{
    return qobject_cast<const TCustomUpDownInt*>(Control) != nullptr;
}

// ---------------------------------------------------------------------------
// TCustomUpDownFloat

TCustomUpDownFloat::TCustomUpDownFloat(QWidget* AOwner) : TSpinControl(AOwner) {}

void TCustomUpDownFloat::SetMin(double Value)
{
    if (Value == FMin)
        return;
    FMin = Value;
    if (FMin > FMax)
        FMin = FMax - 1;
}

void TCustomUpDownFloat::SetMax(double Value)
{
    if (Value == FMax)
        return;
    FMax = Value < FMin ? FMin + 1 : Value;
}

void TCustomUpDownFloat::SetPrecision(TPrecision Value)
{
    // Precision 0 to 7 sets the format; for example, 2 gives #0.00.
    Value = std::clamp(Value, 0, 7);
    if (Value == FPrecision)
        return;
    FPrecision = Value;
    FFormat = QStringLiteral("#0");
    if (Value > 0)
        FFormat += u'.' + QString(Value, u'0');
    UpdateAssociate();
}

double TCustomUpDownFloat::Position() const
{
    // A float edit supplies its value directly, without parsing.
    if (const auto* edit = qobject_cast<const TFloatEdit*>(Associate()))
        return edit->Value();
    const auto* edit = qobject_cast<const QLineEdit*>(Associate());
    if (!edit)
        return FPosition;
    const QString text = edit->text().trimmed();
    if (text.isEmpty())
        return 0;
    double value = 0;
    // Unparsable or non-finite text falls back to the stored position.
    return TryStrToFloat(text, value, FormatSettings()) && std::isfinite(value) ? value : FPosition;
}

void TCustomUpDownFloat::SetPosition(double Value)
{
    if (Value != FPosition)
        FPosition = CheckValue(Value);
    UpdateAssociate();
}

void TCustomUpDownFloat::UpdateAssociate()
{
    auto* edit = qobject_cast<QLineEdit*>(Associate());
    if (!edit)
        return;
    FUpdating = true;
    if (auto* num = qobject_cast<TFloatEdit*>(edit))
        num->SetValue(FPosition);
    else if (auto* num = qobject_cast<TNumEdit*>(edit))
        num->SetValue(int32_t(std::clamp<int64_t>(Round(FPosition), INT32_MIN, INT32_MAX)));
    else
        edit->setText(FormatFloat(FFormat, FPosition));
    FUpdating = false;
}

void TCustomUpDownFloat::ShowPositionInAssociate()
{
    if (auto* edit = qobject_cast<QLineEdit*>(Associate()))
        edit->setText(FormatFloat(FFormat, FPosition));
}

double TCustomUpDownFloat::CheckValue(double Value) const
{
    return std::max(FMin, std::min(Value, FMax));
}

bool TCustomUpDownFloat::ValueIsOK()
{
    double v = Position();
    return v >= FMin && v <= FMax && CanChange(v);
}

bool TCustomUpDownFloat::CanChange(double& NewValue)
{
    bool allow = DoChanging();
    if (allow && OnBeforeChanging)
        OnBeforeChanging(this, allow, NewValue);
    return allow;
}

void TCustomUpDownFloat::StepValue(double Delta)
{
    double v = CleanSum(Position() + Delta);
    // Unlike the integer control, wrapping here fires no OnWrap.
    if (v < FMin)
        v = Wrap() ? FMax : FMin;
    else if (v > FMax)
        v = Wrap() ? FMin : FMax;
    if (CanChange(v)) {
        FPosition = v;
        UpdateAssociate();
    }
}

void TCustomUpDownFloat::StepBy(bool Up, TShiftState Shift)
{
    double d = FIncrement;
    if (Shift & ssShift) {
        d = FIncrement * 10;
    } else if (Shift & ssCtrl) {
        // The smallest step that a tenth of still shows.
        static constexpr double Least[] = {10, 1, 0.1, 0.01};
        // Least is indexed by precision. At precision 2, Ctrl turns an increment of 0.5 into 0.05,
        // while an increment of 0.05 stays as it is; above precision 3, Ctrl never divides.
        if (FPrecision <= 3 && FIncrement >= Least[FPrecision])
            d = FIncrement / 10;
    }
    StepValue(Up ? d : -d);
}

void TCustomUpDownFloat::CommitValue(double Value)
{
    bool changed = false;
    if (CanChange(Value)) {
        changed = Value != FPosition && Value >= FMin && Value <= FMax;
        FPosition = Value;
        UpdateAssociate();
    } else {
        FocusAssociate();
    }
    UserCommitted(changed);
}

void TCustomUpDownFloat::CommitOnExit(const std::function<void()>& Default)
{
    // Only a range-checking float edit gets its value committed unclamped, and blank text is not
    // treated specially.
    if (auto* edit = qobject_cast<TFloatEdit*>(Associate()); edit && edit->CheckRange()) {
        Default();
        CommitValue(Position());
        return;
    }
    CommitValue(CheckValue(Position()));
    Default();
}

bool TCustomUpDownFloat::IsSameFamily(const QObject* Control) const
{
    return qobject_cast<const TCustomUpDownFloat*>(Control) != nullptr;
}
