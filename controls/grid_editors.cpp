/*
 * Shared handling for the data-entry grid's cell editors, plus the text, button-text and check-box
 * editors. The grid places an editor with Move or UpdateLoc and closes it with Hide, which first
 * asks CanLeave to store the value. Keys pass KeyGoesToGrid, which decides for each kind of editor
 * whether a key moves the grid to another cell. What stays is handled by EditKey or ControlKey,
 * where FEscape records an Escape so leaving does not store. Watch installs one filter that feeds
 * a widget's events to EditorEvent for keys, double clicks, wheel turns and focus loss.
 */
#include "controls/grid_editors.h"

#include "controls/grid_routines.h"
#include "controls/input_grid.h"
#include "controls/num_edit.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QStyleHints>
#include <QWheelEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>

// ---- Shared ---------------------------------------------------------------------

namespace {

// The widget holding the window's focus, also while the window is not the
// active one, is Widget or lies inside it.
bool HoldsFocus(const QWidget* Widget)
{
    // The window's focus widget stays set while the window is inactive, so an editor in a
    // background window still counts as holding the focus; hasFocus alone would be false there.
    const QWidget* focus = Widget->window()->focusWidget();
    return Widget->hasFocus() || (focus && (focus == Widget || Widget->isAncestorOf(focus)));
}

// Where the caret of an edit stands: at its start, or at its end with the
// text before it either empty of selection or wholly selected.
void CaretPlace(const QLineEdit* Edit, bool& AtStart, bool& AtEnd)
{
    // Example with text "abc": the caret at 3 and nothing selected gives AtEnd, and selection 0..3
    // also gives AtEnd. Selection 1..3 gives neither, and the caret at 0 without a selection gives
    // AtStart.
    const int selStart = Edit->hasSelectedText() ? Edit->selectionStart() : Edit->cursorPosition();
    const int selEnd = Edit->hasSelectedText() ? Edit->selectionEnd() : Edit->cursorPosition();
    AtStart = selStart == 0 && selEnd == 0;
    AtEnd = (selStart == 0 || selStart == selEnd) && selEnd == Edit->text().length();
}

}  // namespace

bool KeyGoesToGrid(TGridKeyRoute Route, int Key, TShiftState Shift, bool AtStart, bool AtEnd)
{
    const bool none = !(Shift & (ssShift | ssCtrl | ssAlt));
    const bool ctrl = Shift & ssCtrl;
    const bool shift = Shift & ssShift;
    switch (Key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return !(Shift & ssAlt);
    case Qt::Key_F2:
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        switch (Route) {
        case gkrButton:
        case gkrFloatInput:
            return ctrl;
        case gkrDropDown:
            return false;
        default:
            return none;
        }
    case Qt::Key_Up:
        switch (Route) {
        case gkrDropDown:
            return false;
        case gkrIntInput:
        case gkrFloatInput:
            return shift;
        default:
            return none;
        }
    case Qt::Key_Down:
        switch (Route) {
        case gkrDropDown:
        case gkrUpDown:
            return ctrl;
        case gkrIntInput:
        case gkrFloatInput:
            return shift;
        default:
            return none;
        }
    case Qt::Key_Left:
    case Qt::Key_Right:
        switch (Route) {
        case gkrEdit:
            // A plain Left leaves an edit only with the caret at the start, and a plain Right only
            // at the end. With "abc" and the caret at 1, Left moves the caret inside the text.
            return ctrl || (Key == Qt::Key_Left ? AtStart : AtEnd);
        case gkrDropDown:
            return false;
        case gkrUpDown:
        case gkrIntInput:
            return none;
        default:
            return ctrl;
        }
    case Qt::Key_Home:
        // Home and End go to the grid with Ctrl from any editor, and from an edit also when the
        // caret already stands where they would put it.
        return ctrl || (Route == gkrEdit && AtStart);
    case Qt::Key_End:
        return ctrl || (Route == gkrEdit && AtEnd);
    case Qt::Key_Insert:
    case Qt::Key_Delete:
        return ctrl;
    default:
        return false;
    }
}

// Forwards every event of each watched widget to its editor; a true result from EditorEvent
// swallows the event.
class TGridEditorFilter : public QObject {
public:
    explicit TGridEditorFilter(TGridEditor* Editor) : FEditor(Editor) {}

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override { return FEditor->EditorEvent(Watched, Event); }

private:
    TGridEditor* FEditor;
};

TGridEditor::TGridEditor(TInputGrid* Grid, bool Shrink) : FGrid(Grid), FShrink(Shrink) {}

TGridEditor::~TGridEditor() = default;

void TGridEditor::PlaceAt(const TRect& Bounds, bool Shrink)
{
    QWidget* w = Control();
    if (Bounds.IsEmpty()) {
        Hide();
        return;
    }
    // Example: Bounds from 10,20 to 110,40 with Shrink give a widget 99 wide and 20 high at 10,20.
    w->setGeometry(Bounds.Left, Bounds.Top, Bounds.Width() - (Shrink ? 1 : 0), Bounds.Height());
    w->show();
    w->update();
    // The focus moves into the editor only while the grid holds it, so placing the editor never
    // pulls the focus from another control.
    if (HoldsFocus(FGrid))
        FocusTarget()->setFocus(Qt::OtherFocusReason);
}

void TGridEditor::HideControl()
{
    QWidget* w = Control();
    // The grid takes the focus first, so hiding does not pass it on.
    if (HoldsFocus(w))
        FGrid->TakeFocusFromEditor();
    w->hide();
}

bool TGridEditor::Hide()
{
    // A hidden editor has nothing to store and leaves at once.
    if (!Control()->isVisible())
        return true;
    if (!CanLeave())
        return false;
    HideControl();
    return true;
}

void TGridEditor::Move(const TRect& Bounds)
{
    UpdateLoc(Bounds);
    // A new cell starts without a pending Escape. UpdateLoc keeps the flag, so following a scroll
    // does not forget an Escape on the same cell.
    FEscape = false;
}

void TGridEditor::UpdateLoc(const TRect& Bounds)
{
    PlaceAt(Bounds, FShrink);
    if (!Bounds.IsEmpty())
        SetEditRect();
}

bool TGridEditor::Focused() { return HoldsFocus(Control()); }

bool TGridEditor::PosEqual(const TRect& Rect)
{
    const QRect r = Control()->geometry();
    // QRect's right() and bottom() are inclusive, TRect's Right and Bottom are not: a widget at 10
    // with width 99 has right() 108 and matches Right 109.
    return r.left() == Rect.Left && r.top() == Rect.Top && r.right() + 1 == Rect.Right && r.bottom() + 1 == Rect.Bottom;
}

void TGridEditor::SetClickTime(quint64 Time)
{
    FClickTime = Time;
    FClickArmed = true;
}

bool TGridEditor::RouteKey(QKeyEvent* Event, bool ToGrid)
{
    // Backtab becomes Tab with Shift, so the grid and OnKeyDown see one key for both directions.
    int key = Event->key() == Qt::Key_Backtab ? int(Qt::Key_Tab) : Event->key();
    TShiftState shift = ShiftStateOf(*Event);
    if (Event->key() == Qt::Key_Backtab)
        shift |= ssShift;
    if (ToGrid) {
        FGrid->GridKeyDown(key, shift);
        Event->accept();
        return true;
    }
    // A key kept by the editor goes to the grid's OnKeyDown first. A handler that sets the key to
    // zero consumes it; otherwise the editor's own handling runs.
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
    // QWidget::event uses Tab to move the focus before keyPressEvent sees it, so editors call this
    // from event and pass Tab to keyPressEvent themselves while the grid has igoTabs.
    if (Event->type() != QEvent::KeyPress || !(FGrid->Options() & igoTabs))
        return false;
    const int key = static_cast<QKeyEvent*>(Event)->key();
    return key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

bool TGridEditor::EditKey(QKeyEvent* Event, QLineEdit* Edit, TGridKeyRoute Route)
{
    bool atStart = false, atEnd = false;
    CaretPlace(Edit, atStart, atEnd);
    if (RouteKey(Event, KeyGoesToGrid(Route, Event->key(), ShiftStateOf(*Event), atStart, atEnd)))
        return true;
    const int key = Event->key();
    // Only keys that type a character, and Escape, change the Escape flag; navigation and modifier
    // keys leave it as it was.
    if (!Event->text().isEmpty() || key == Qt::Key_Escape)
        FEscape = key == Qt::Key_Escape;
    switch (key) {
    case Qt::Key_Escape:
        // The grid closes the editor without storing; the cell's value
        // comes back for the next opening.
        FGrid->GridKeyPress(key);
        EscapeReset();
        break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter toggles: with the whole text selected it deselects, otherwise it selects all.
        if (Edit->hasSelectedText() && Edit->selectionStart() == 0 &&
            Edit->selectedText().length() == Edit->text().length())
            Edit->deselect();
        else
            Edit->selectAll();
        break;
    default:
        return false;
    }
    Event->accept();
    return true;
}

bool TGridEditor::ControlKey(QKeyEvent* Event, TGridKeyRoute Route)
{
    if (Event->key() == Qt::Key_Tab || Event->key() == Qt::Key_Backtab) {
        // Without tabs on, the dialog moves the focus on.
        if (!(FGrid->Options() & igoTabs))
            return false;
    }
    // Editors without an edit line pass no caret place, so Left, Right, Home and End go by route
    // and Ctrl alone.
    if (RouteKey(Event, KeyGoesToGrid(Route, Event->key(), ShiftStateOf(*Event), false, false)))
        return true;
    if (!Event->text().isEmpty() || Event->key() == Qt::Key_Escape)
        FEscape = Event->key() == Qt::Key_Escape;
    if (Event->key() != Qt::Key_Escape)
        return false;
    FGrid->GridKeyPress(Event->key());
    EscapeReset();
    Event->accept();
    return true;
}

void TGridEditor::Watch(QWidget* Target, bool FocusExit)
{
    // One filter serves all the widgets an editor watches; it is made on the first Watch and lives
    // as long as the editor.
    if (!FFilter)
        FFilter = std::make_unique<TGridEditorFilter>(this);
    Target->installEventFilter(FFilter.get());
    Target->setProperty("zkGridFocusExit", FocusExit);
}

bool TGridEditor::EditorKey(QKeyEvent*) { return false; }

void TGridEditor::DoubleClick() { FGrid->EditorDblClick(); }

bool TGridEditor::EditorEvent(QObject* Watched, QEvent* Event)
{
    switch (Event->type()) {
    case QEvent::KeyPress:
        return EditorKey(static_cast<QKeyEvent*>(Event));
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(Event);
        if (!FUsesClickTime || mouse->button() != Qt::LeftButton || !FClickArmed)
            return false;
        FClickArmed = false;
        // Example with a 400 ms interval: a grid press at 1000 and an editor press at 1250 give
        // 250, below 400, so a double click is sent to the widget and the press is swallowed. The
        // difference is unsigned, so a press stamped before the grid's wraps to a huge value and
        // is not joined.
        const quint64 since = mouse->timestamp() - FClickTime;
        FClickTime = 0;
        if (since >= static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval()))
            return false;
        // The press that opened the editor on the grid and this one make
        // one double click.
        QMouseEvent dbl(QEvent::MouseButtonDblClick, mouse->position(), mouse->scenePosition(),
                        mouse->globalPosition(), mouse->button(), mouse->buttons(), mouse->modifiers());
        dbl.setTimestamp(mouse->timestamp());
        QCoreApplication::sendEvent(Watched, &dbl);
        return true;
    }
    case QEvent::MouseButtonDblClick:
        // The double click still reaches the widget after the grid's handling, because false is
        // returned.
        if (FGridMouse)
            DoubleClick();
        return false;
    case QEvent::Wheel:
        if (!FGridMouse)
            return false;
        FGrid->EditorWheel(static_cast<QWheelEvent*>(Event));
        return true;
    case QEvent::FocusOut:
        // Only targets watched with FocusExit report the focus leaving here; the line editors
        // report it from focusOutEvent instead.
        if (Watched->property("zkGridFocusExit").toBool())
            FGrid->FocusLeaving(static_cast<QFocusEvent*>(Event)->reason());
        return false;
    default:
        return false;
    }
}

// ---- Text editor ----------------------------------------------------------------

void SetEditColors(QWidget* Editor)
{
    QPalette p = Editor->palette();
    p.setColor(QPalette::Base, p.color(QPalette::Light));
    Editor->setPalette(p);
}

void CentreTextLine(QLineEdit* Edit)
{
    const int h = FontTextHeight(Edit->font());
    // Example: an edit 22 high with a 16-pixel line gets margins of 3 above and 3 below, and at 21
    // high it gets 2 and 3, the odd pixel going below. A line taller than the edit gets no
    // vertical margin.
    const int top = std::max(0, (Edit->height() - h) / 2);
    const int bottom = std::max(0, Edit->height() - h - top);
    Edit->setTextMargins(1, top, 1, bottom);
}

TGridTextEdit::TGridTextEdit(TInputGrid* Grid, QWidget* Parent) : TGridLineEditor(Grid, Parent)
{
    connect(this, &QLineEdit::textChanged, this, [this](const QString& Text) {
        // Text changes reach the grid only while change events are on, and not after Escape, so
        // the text that EscapeReset writes back is not reported as a change.
        if (FChangeEvents && !FEscape)
            FGrid->ChangeText(Text);
    });
}

void TGridTextEdit::SetInitText(const QString& InitText)
{
    FOldText = InitText;
    setText(InitText);
}

bool TGridTextEdit::CanLeave() { return HandOver(text(), FOldText, &TInputGrid::SetEditText); }

void TGridTextEdit::EscapeReset() { setText(FGrid->GetCurrentText()); }

// ---- Edit button ----------------------------------------------------------------

TGridEditButton::TGridEditButton(TInputGrid* Grid, QWidget* Parent)
    : TGridTextEdit(Grid, Parent), FButtonWidth(style()->pixelMetric(QStyle::PM_ScrollBarExtent))
{
    setMouseTracking(true);
}

QRect TGridEditButton::ButtonRect() const { return QRect(width() - FButtonWidth, 0, FButtonWidth, height()); }

void TGridEditButton::SetEditRect()
{
    // The base call resets all four margins, so the button width is added to the right margin
    // afterwards.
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
    // Only Ctrl+Enter without Shift or Alt clicks the button; a plain Enter keeps the edit's
    // select-all toggle.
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
    // A press on the strip selects the text and starts tracking instead of moving the caret.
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
        // While tracking, the strip looks pressed only with the pointer over it: dragging off
        // raises it and dragging back sinks it again.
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
    // Mouse events stay with the check box: a press toggles it rather than joining a double click.
    FGridMouse = false;
    FUsesClickTime = false;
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
    // Example: the item starts unchecked and ItemChecked(true) records a direct change. Toggling
    // back to unchecked matches FOldCheck but not FItemCheck, so the unchecked state is still
    // stored.
    if (FChecked != FOldCheck || FChecked != FItemCheck)
        FGrid->SetEditCheck(FChecked, result);
    // Unlike HandOver, every accepted leave marks the cell edited, changed or not.
    if (result) {
        FOldCheck = FChecked;
        FItemCheck = FChecked;
        FGrid->CellEdited();
    }
    return result;
}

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
    // With the button route, plain Up and Down go to the grid, while Left, Right and the Page keys
    // go only with Ctrl.
    if (RouteKey(Event, KeyGoesToGrid(gkrButton, Event->key(), ShiftStateOf(*Event), false, false)))
        return;
    if (Event->key() == Qt::Key_Space) {
        Toggle();
        Event->accept();
        return;
    }
    if (Event->key() == Qt::Key_Escape) {
        // Escape goes to the grid without EscapeReset; the state is left as it is.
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
    // The grid is told of every focus loss here, as the check box is not watched for it.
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
