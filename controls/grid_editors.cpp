#include "controls/grid_editors.h"

#include "controls/grid_routines.h"
#include "controls/input_grid.h"
#include "controls/num_edit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>

// ---- Shared ---------------------------------------------------------------------

namespace {

// The window's focus widget, also while the window is not the active one.
bool HoldsFocus(const QWidget* Widget)
{
    return Widget->hasFocus() || Widget->window()->focusWidget() == Widget;
}

}  // namespace

void TGridEditor::PlaceAt(const TRect& Bounds, bool Shrink)
{
    QWidget* w = Control();
    if (Bounds.IsEmpty()) {
        Hide();
        return;
    }
    w->setGeometry(Bounds.Left, Bounds.Top, Bounds.Width() - (Shrink ? 1 : 0), Bounds.Height());
    w->show();
    w->update();
    if (HoldsFocus(FGrid))
        w->setFocus(Qt::OtherFocusReason);
}

void TGridEditor::HideControl()
{
    QWidget* w = Control();
    // The grid takes the focus first, so hiding does not pass it on.
    if (HoldsFocus(w))
        FGrid->TakeFocusFromEditor();
    w->hide();
}

bool TGridEditor::RouteKey(QKeyEvent* Event, bool ToGrid)
{
    int key = Event->key() == Qt::Key_Backtab ? int(Qt::Key_Tab) : Event->key();
    TShiftState shift = ShiftStateOf(*Event);
    if (Event->key() == Qt::Key_Backtab)
        shift |= ssShift;
    if (ToGrid) {
        FGrid->GridKeyDown(key, shift);
        Event->accept();
        return true;
    }
    if (FGrid->OnKeyDown) {
        FGrid->OnKeyDown(FGrid, key, shift);
        if (key == 0) {
            Event->accept();
            return true;
        }
    }
    return false;
}

bool TGridEditor::GridWantsTab(QEvent* Event)
{
    if (Event->type() != QEvent::KeyPress || !(FGrid->Options() & igoTabs))
        return false;
    const int key = static_cast<QKeyEvent*>(Event)->key();
    return key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

// ---- Text editor ----------------------------------------------------------------

TGridTextEdit::TGridTextEdit(TInputGrid* Grid, QWidget* Parent) : QLineEdit(Parent), TGridEditor(Grid)
{
    setFocusPolicy(Qt::ClickFocus);
    setFrame(false);
    QPalette p = palette();
    p.setColor(QPalette::Base, p.color(QPalette::Light));
    setPalette(p);
    hide();
    connect(this, &QLineEdit::textEdited, this, [this](const QString& Text) {
        if (FChangeEvents && !FEscape)
            FGrid->ChangeText(Text);
    });
}

void TGridTextEdit::SetInitText(const QString& InitText)
{
    FOldText = InitText;
    setText(InitText);
}

bool TGridTextEdit::CanLeave()
{
    bool result = true;
    if (FEscape || text() == FOldText)
        return true;
    const QString value = text();
    FGrid->SetEditText(value, result);
    if (result) {
        FOldText = value;
        FGrid->CellEdited();
    }
    return result;
}

bool TGridTextEdit::Hide()
{
    if (!isVisible())
        return true;
    if (!CanLeave())
        return false;
    HideControl();
    return true;
}

void TGridTextEdit::Move(const TRect& Bounds)
{
    UpdateLoc(Bounds);
    FEscape = false;
}

void TGridTextEdit::UpdateLoc(const TRect& Bounds)
{
    PlaceAt(Bounds, true);
    SetEditRect();
}

void TGridTextEdit::SetEditRect()
{
    const int h = FontTextHeight(font());
    const int top = std::max(0, (height() - h) / 2);
    const int bottom = std::max(0, height() - h - top);
    setTextMargins(1, top, 1, bottom);
}

void TGridTextEdit::resizeEvent(QResizeEvent* Event)
{
    QLineEdit::resizeEvent(Event);
    SetEditRect();
}

void TGridTextEdit::focusOutEvent(QFocusEvent* Event)
{
    QLineEdit::focusOutEvent(Event);
    FGrid->FocusLeaving(Event->reason());
}

bool TGridTextEdit::event(QEvent* Event)
{
    if (GridWantsTab(Event)) {
        keyPressEvent(static_cast<QKeyEvent*>(Event));
        return true;
    }
    return QLineEdit::event(Event);
}

bool TGridTextEdit::KeyForGrid(int Key, TShiftState Shift) const
{
    const bool none = !(Shift & (ssShift | ssCtrl | ssAlt));
    const bool ctrl = Shift & ssCtrl;
    const int selStart = hasSelectedText() ? selectionStart() : cursorPosition();
    const int selEnd = hasSelectedText() ? selectionEnd() : cursorPosition();
    const bool atStart = selStart == 0 && selEnd == 0;
    const bool atEnd = (selStart == 0 || selStart == selEnd) && selEnd == text().length();
    switch (Key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return !(Shift & ssAlt);
    case Qt::Key_F2:
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return none;
    case Qt::Key_Left:
    case Qt::Key_Home:
        return ctrl || atStart;
    case Qt::Key_Right:
    case Qt::Key_End:
        return ctrl || atEnd;
    case Qt::Key_Insert:
    case Qt::Key_Delete:
        return ctrl;
    default:
        return false;
    }
}

void TGridTextEdit::keyPressEvent(QKeyEvent* Event)
{
    if (RouteKey(Event, KeyForGrid(Event->key(), ShiftStateOf(*Event))))
        return;
    const int key = Event->key();
    FEscape = key == Qt::Key_Escape;
    if (FEscape) {
        FGrid->GridKeyPress(key);
        // The grid closed the editor without storing; the cell's text
        // comes back for the next opening.
        setText(FGrid->GetCurrentText());
        Event->accept();
        return;
    }
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        Event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (hasSelectedText() && selectionStart() == 0 && selectedText().length() == text().length())
            deselect();
        else
            selectAll();
        Event->accept();
        return;
    default:
        QLineEdit::keyPressEvent(Event);
    }
}

// ---- Edit button ----------------------------------------------------------------

TGridEditButton::TGridEditButton(TInputGrid* Grid, QWidget* Parent)
    : TGridTextEdit(Grid, Parent), FButtonWidth(style()->pixelMetric(QStyle::PM_ScrollBarExtent))
{
    setMouseTracking(true);
}

QRect TGridEditButton::ButtonRect() const { return QRect(width() - FButtonWidth, 0, FButtonWidth, height()); }

void TGridEditButton::SetEditRect()
{
    TGridTextEdit::SetEditRect();
    const QMargins m = textMargins();
    setTextMargins(m.left(), m.top(), m.right() + FButtonWidth, m.bottom());
}

void TGridEditButton::BtnClick()
{
    QString text = this->text();
    FGrid->DoBtnClick(text);
    setText(text);
    selectAll();
}

void TGridEditButton::keyPressEvent(QKeyEvent* Event)
{
    const bool enter = Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter;
    if (enter && (Event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) ==
                     Qt::ControlModifier) {
        BtnClick();
        Event->accept();
        return;
    }
    TGridTextEdit::keyPressEvent(Event);
}

void TGridEditButton::mousePressEvent(QMouseEvent* Event)
{
    if (Event->button() == Qt::LeftButton && ButtonRect().contains(Event->position().toPoint())) {
        FTracking = true;
        FPressed = true;
        selectAll();
        update(ButtonRect());
        Event->accept();
        return;
    }
    TGridTextEdit::mousePressEvent(Event);
}

void TGridEditButton::mouseMoveEvent(QMouseEvent* Event)
{
    const bool onButton = ButtonRect().contains(Event->position().toPoint());
    if (FTracking) {
        if (onButton != FPressed) {
            FPressed = onButton;
            update(ButtonRect());
        }
        Event->accept();
        return;
    }
    setCursor(onButton ? Qt::ArrowCursor : Qt::IBeamCursor);
    TGridTextEdit::mouseMoveEvent(Event);
}

void TGridEditButton::mouseReleaseEvent(QMouseEvent* Event)
{
    if (FTracking) {
        const bool pressed = FPressed;
        FTracking = false;
        FPressed = false;
        update(ButtonRect());
        if (Event->button() == Qt::LeftButton && pressed)
            BtnClick();
        Event->accept();
        return;
    }
    TGridTextEdit::mouseReleaseEvent(Event);
}

void TGridEditButton::mouseDoubleClickEvent(QMouseEvent* Event)
{
    if (ButtonRect().contains(Event->position().toPoint())) {
        Event->accept();
        return;
    }
    TGridTextEdit::mouseDoubleClickEvent(Event);
}

void TGridEditButton::paintEvent(QPaintEvent* Event)
{
    TGridTextEdit::paintEvent(Event);
    QPainter canvas(this);
    const QRect r = ButtonRect();
    QStyleOptionButton opt;
    opt.initFrom(this);
    opt.rect = r;
    opt.state |= FPressed ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &opt, &canvas, this);
    // Three dots, the pressed button's one pixel further.
    const int side = std::max(1, FButtonWidth >> 3);
    const int p = FPressed ? 1 : 0;
    const int x = r.left() + r.width() / 2 - 1 + p;
    const int y = r.top() + r.height() / 2 - 1 + p;
    for (const int dx : {-2 * side, 0, 2 * side})
        canvas.fillRect(QRect(x + dx, y, side, side), Qt::black);
}

// ---- Check box ------------------------------------------------------------------

TGridCheckBox::TGridCheckBox(TInputGrid* Grid, QWidget* Parent) : QWidget(Parent), TGridEditor(Grid)
{
    setFocusPolicy(Qt::ClickFocus);
    hide();
}

void TGridCheckBox::SetChecked(bool Value)
{
    if (Value == FChecked)
        return;
    FChecked = Value;
    update();
}

void TGridCheckBox::SetFlat(bool Value)
{
    if (Value == FFlat)
        return;
    FFlat = Value;
    update();
}

void TGridCheckBox::SetInitCheck(bool InitCheck)
{
    FOldCheck = InitCheck;
    FItemCheck = InitCheck;
    SetChecked(InitCheck);
}

void TGridCheckBox::Toggle()
{
    FChecked = !FChecked;
    update();
    if (FChangeEvents)
        FGrid->ChangeCheck(FChecked);
}

bool TGridCheckBox::CanLeave()
{
    bool result = true;
    if (FChecked != FOldCheck || FChecked != FItemCheck)
        FGrid->SetEditCheck(FChecked, result);
    if (result) {
        FOldCheck = FChecked;
        FItemCheck = FChecked;
        FGrid->CellEdited();
    }
    return result;
}

bool TGridCheckBox::Hide()
{
    if (!isVisible())
        return true;
    if (!CanLeave())
        return false;
    HideControl();
    return true;
}

void TGridCheckBox::Move(const TRect& Bounds) { PlaceAt(Bounds, false); }

bool TGridCheckBox::event(QEvent* Event)
{
    if (GridWantsTab(Event)) {
        keyPressEvent(static_cast<QKeyEvent*>(Event));
        return true;
    }
    return QWidget::event(Event);
}

void TGridCheckBox::keyPressEvent(QKeyEvent* Event)
{
    const TShiftState shift = ShiftStateOf(*Event);
    const bool none = !(shift & (ssShift | ssCtrl | ssAlt));
    const bool ctrl = shift & ssCtrl;
    bool toGrid = false;
    switch (Event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        toGrid = !(shift & ssAlt);
        break;
    case Qt::Key_F2:
        toGrid = true;
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        toGrid = none;
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Insert:
    case Qt::Key_Delete:
        toGrid = ctrl;
        break;
    default:
        break;
    }
    if (RouteKey(Event, toGrid))
        return;
    if (Event->key() == Qt::Key_Space) {
        Toggle();
        Event->accept();
        return;
    }
    if (Event->key() == Qt::Key_Escape) {
        FGrid->GridKeyPress(Event->key());
        Event->accept();
        return;
    }
    QWidget::keyPressEvent(Event);
}

void TGridCheckBox::mousePressEvent(QMouseEvent* Event)
{
    Toggle();
    Event->accept();
}

void TGridCheckBox::focusOutEvent(QFocusEvent* Event)
{
    QWidget::focusOutEvent(Event);
    FGrid->FocusLeaving(Event->reason());
}

void TGridCheckBox::paintEvent(QPaintEvent*)
{
    QPainter canvas(this);
    const QRect r = rect();
    if (!FFlat) {
        QStyleOptionFrame opt;
        opt.initFrom(this);
        opt.rect = r;
        opt.lineWidth = 1;
        opt.state |= QStyle::State_Raised;
        canvas.fillRect(r.adjusted(1, 1, -1, -1), palette().color(QPalette::Button));
        style()->drawPrimitive(QStyle::PE_Frame, &opt, &canvas, this);
    }
    DrawCheckBox(&canvas, r, FChecked ? cbChecked : cbUnchecked, FFlat, true);
}
