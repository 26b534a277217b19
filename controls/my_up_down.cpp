/*
 * Runs two arrow buttons that step an integer position within Min..Max and can be bound to a
 * sibling widget, its associate. When the associate is a line edit, the position is written into
 * its text and read back from it, so edits typed by the user count as the current position. Button
 * clicks and the Up and Down keys, caught by an event filter on the associate, all go through
 * Step. Step asks CanChange first, so OnChanging and OnChangingEx can veto a move, then reports
 * OnClick and OnChange. FPosition is the last value set or stepped, and FControlPosition is the
 * same value kept inside the range.
 */
#include "controls/my_up_down.h"

#include "base/basics_text.h"
#include "platform/vcl/convert.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QStyle>
#include <QToolButton>
#include <QTreeView>

#include <algorithm>

// Walks the whole meta-object chain and compares class names, so classes derived from either named
// class match as well.
bool IsDataBoundEdit(const QWidget* control)
{
    for (const QMetaObject* meta = control->metaObject(); meta; meta = meta->superClass()) {
        const QLatin1StringView name(meta->className());
        if (name == QLatin1StringView("TDBEdit") || name == QLatin1StringView("TDBMemo"))
            return true;
    }
    return false;
}

// Auto-repeat makes a held button click again and again, and no focus keeps the keyboard focus in
// the associate. The default size comes from the style's scroll-bar width: an extent of 16 gives
// 16 by 24.
TMyUpDown::TMyUpDown(QWidget* AOwner) : QWidget(AOwner)
{
    FUpButton = new QToolButton(this);
    FDownButton = new QToolButton(this);
    for (QToolButton* button : {FUpButton, FDownButton}) {
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
    }
    connect(FUpButton, &QToolButton::clicked, this, [this] { Step(FIncrement); });
    connect(FDownButton, &QToolButton::clicked, this, [this] { Step(-FIncrement); });
    const int arrow = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    resize(arrow, arrow + arrow / 2);
    LayoutButtons();
}

// Vertically, the up button takes the top half and the bottom half gets the odd pixel;
// horizontally, down is on the left and up on the right.
void TMyUpDown::LayoutButtons()
{
    const bool vertical = FOrientation == udVertical;
    FUpButton->setArrowType(vertical ? Qt::UpArrow : Qt::RightArrow);
    FDownButton->setArrowType(vertical ? Qt::DownArrow : Qt::LeftArrow);
    if (vertical) {
        const int half = height() / 2;
        FUpButton->setGeometry(0, 0, width(), half);
        FDownButton->setGeometry(0, half, width(), height() - half);
    } else {
        const int half = width() / 2;
        FDownButton->setGeometry(0, 0, half, height());
        FUpButton->setGeometry(half, 0, width() - half, height());
    }
}

void TMyUpDown::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayoutButtons();
}

void TMyUpDown::SetAlignButton(TUDAlignButton Value)
{
    if (Value == FAlignButton)
        return;
    FAlignButton = Value;
    Attach();
}

void TMyUpDown::SetArrowKeys(bool Value)
{
    FArrowKeys = Value;
}

void TMyUpDown::SetThousands(bool Value)
{
    FThousands = Value;
}

void TMyUpDown::SetWrap(bool Value)
{
    FWrap = Value;
}

void TMyUpDown::SetOrientation(TUDOrientation Value)
{
    if (Value == FOrientation)
        return;
    FOrientation = Value;
    // Swaps the sides so that a vertical 16 by 24 control becomes 24 by 16 before the buttons are
    // laid out again.
    resize(height(), width());
    LayoutButtons();
    Attach();
}

void TMyUpDown::SetMin(int32_t Value)
{
    FMin = Value;
}

void TMyUpDown::SetMax(int32_t Value)
{
    FMax = Value;
}

void TMyUpDown::SetIncrement(int32_t Value)
{
    FIncrement = Value;
}

int32_t TMyUpDown::CheckValue(int32_t Value) const
{
    // When FMin exceeds FMax, this returns FMin for any input.
    return std::max(FMin, std::min(Value, FMax));
}

int32_t TMyUpDown::Position() const
{
    const auto* edit = qobject_cast<const QLineEdit*>(FAssociate.data());
    if (!edit)
        return FControlPosition;
    // FControlPosition is passed as the default for text that the parser cannot read; with
    // Thousands on, only the leading integer of the text is used.
    return FThousands ? LeadingIntDef(edit->text(), FControlPosition)
                      : StrToIntDef(edit->text(), FControlPosition);
}

void TMyUpDown::SetPosition(int32_t Value)
{
    // Nothing changes when the value is already current or when a handler vetoes it. The value is
    // stored and shown as given, and only the arrow position is clamped: with 0..100,
    // SetPosition(150) shows 150 and leaves FControlPosition at 100.
    if (Value == FPosition || !CanChange(Value, Value - FPosition))
        return;
    FPosition = Value;
    ShowInEdit(Value, FThousands);
    FControlPosition = std::clamp(Value, std::min(FMin, FMax), std::max(FMin, FMax));
}

void TMyUpDown::SetControlPosition(int32_t Value)
{
    FControlPosition = std::clamp(Value, std::min(FMin, FMax), std::max(FMin, FMax));
    ShowInEdit(FControlPosition, FThousands);
}

void TMyUpDown::ShowInEdit(int32_t Value, bool Grouped)
{
    if (auto* edit = qobject_cast<QLineEdit*>(FAssociate.data()))
        edit->setText(Grouped ? IntToThousands(Value) : QString::number(Value));
}

void TMyUpDown::ClickUp()
{
    // Starts from the associate's text, so typed numbers count; wrapping here only covers running
    // past FMax.
    int32_t value = Position() + FIncrement;
    if (!CanChange(value, FIncrement))
        return;
    if (FWrap && value > FMax)
        value = FMin;
    SetControlPosition(value);
    FPosition = Position();
}

void TMyUpDown::ClickDown()
{
    int32_t value = Position() - FIncrement;
    if (!CanChange(value, -FIncrement))
        return;
    if (FWrap && value < FMin)
        value = FMax;
    SetControlPosition(value);
    FPosition = Position();
}

void TMyUpDown::Step(int32_t Delta)
{
    // The low and high bounds are ordered, so the method also works with FMin above FMax. With
    // 0..10 and Wrap on, position 10 plus 1 becomes 0; with Wrap off it stays 10 and, when that
    // equals the stored position, no click or change is reported.
    const int32_t current = Position();
    if (!CanChange(current + Delta, Delta))
        return;
    const int32_t low = std::min(FMin, FMax);
    const int32_t high = std::max(FMin, FMax);
    int32_t value = current + Delta;
    if (value > high)
        value = FWrap ? low : high;
    else if (value < low)
        value = FWrap ? high : low;
    SetControlPosition(value);
    if (FControlPosition == FPosition)
        return;
    // The direction compares against the stored position, not the edit's text: a wrap from 10 to 0
    // reports btPrev.
    Click(FControlPosition > FPosition ? btNext : btPrev);
    FPosition = FControlPosition;
    if (OnChange)
        OnChange(this);
}

bool TMyUpDown::CanChange(int32_t NewValue, int32_t Delta)
{
    FNewValue = NewValue;
    FNewValueDelta = Delta;
    bool allowChange = true;
    TUpDownDirection direction = updNone;
    // A request past the range in the direction of the step reports updNone, as does a zero step;
    // handlers start from allowChange true and may clear it.
    if ((NewValue < FMin && Delta < 0) || (NewValue > FMax && Delta > 0))
        direction = updNone;
    else if (Delta < 0)
        direction = updDown;
    else if (Delta > 0)
        direction = updUp;
    if (OnChanging)
        OnChanging(this, allowChange);
    if (OnChangingEx)
        OnChangingEx(this, allowChange, NewValue, direction);
    return allowChange;
}

void TMyUpDown::Click(TUDBtnType Button)
{
    if (OnClick)
        OnClick(this, Button);
}

void TMyUpDown::SetAssociate(QWidget* Value)
{
    Detach();
    FAssociate = nullptr;
    // Only a sibling under the same parent is taken, because Attach positions the control in the
    // parent's coordinates.
    if (!Value || Value == this || Value->parentWidget() != parentWidget()
        || qobject_cast<TMyUpDown*>(Value) || qobject_cast<QTreeView*>(Value)
        || qobject_cast<QListView*>(Value) || IsDataBoundEdit(Value))
        return;
    FAssociate = Value;
    Attach();
    // The stored position is written without digit grouping.
    ShowInEdit(FPosition, false);
}

void TMyUpDown::Attach()
{
    QWidget* buddy = FAssociate.data();
    if (!buddy)
        return;
    buddy->installEventFilter(this);
    const QRect r = buddy->geometry();
    // The control sits against the associate's right edge or left edge: a buddy at x 10 with width
    // 80 has right() 89, so the control starts at x 90. A vertical control also takes the buddy's
    // height.
    const int x = FAlignButton == udRight ? r.right() + 1 : r.left() - width();
    setGeometry(x, r.top(), width(), FOrientation == udVertical ? r.height() : height());
}

void TMyUpDown::Detach()
{
    if (QWidget* buddy = FAssociate.data())
        buddy->removeEventFilter(this);
}

bool TMyUpDown::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FAssociate.data() && FArrowKeys && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            // The key is swallowed, so the edit does not also move its caret.
            Step(key == Qt::Key_Up ? FIncrement : -FIncrement);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
