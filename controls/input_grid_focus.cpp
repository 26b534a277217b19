#include "controls/input_grid.h"

#include "controls/grid_editors.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPointer>
#include <QTimer>

namespace {

// Focus moving between the grid and its own editor is no entry or exit.
bool InsideGrid(const QWidget* Grid, const QWidget* Widget)
{
    return Widget && (Widget == Grid || Grid->isAncestorOf(Widget));
}

}  // namespace

void TInputGrid::focusInEvent(QFocusEvent* Event)
{
    QAbstractScrollArea::focusInEvent(Event);
    if (FFocusFromEditor || Event->reason() == Qt::ActiveWindowFocusReason ||
        Event->reason() == Qt::PopupFocusReason)
        return;
    if (OnEnter)
        OnEnter(this);
    RowEnter(Row());
    OpenEditor();
    viewport()->update();
}

void TInputGrid::focusOutEvent(QFocusEvent* Event)
{
    QAbstractScrollArea::focusOutEvent(Event);
    FocusLeaving(Event->reason());
}

void TInputGrid::FocusLeaving(Qt::FocusReason Reason)
{
    if (FDestroying || InsideGrid(this, QApplication::focusWidget()) || Reason == Qt::ActiveWindowFocusReason ||
        Reason == Qt::PopupFocusReason)
        return;
    bool canExit = true;
    RowExit(Row(), canExit);
    if (canExit && CloseEditor()) {
        if (OnExit)
            OnExit(this);
        viewport()->update();
        return;
    }
    // The row or its value may not be left: the focus comes back once the
    // change that took it is over, into the editor when one is shown.
    QTimer::singleShot(0, this, [grid = QPointer<TInputGrid>(this)] {
        if (!grid)
            return;
        if (grid->FEditControl)
            grid->FocusEditor();
        else
            grid->setFocus(Qt::OtherFocusReason);
    });
}

void TInputGrid::TakeFocusFromEditor()
{
    FFocusFromEditor = true;
    setFocus(Qt::OtherFocusReason);
    FFocusFromEditor = false;
}
