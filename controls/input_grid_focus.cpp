#include "controls/input_grid.h"

#include "controls/grid_editors.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPointer>
#include <QTimer>

namespace {

// Focus moving between the grid and its own editor is no entry or exit.
bool InsideGrid(const QWidget* Grid, const QWidget* Widget) { return Widget && Grid->isAncestorOf(Widget); }

}  // namespace

void TInputGrid::focusInEvent(QFocusEvent* Event)
{
    QAbstractScrollArea::focusInEvent(Event);
    if (Event->reason() == Qt::ActiveWindowFocusReason || Event->reason() == Qt::PopupFocusReason)
        return;
    if (OnEnter)
        OnEnter(this);
    RowEnter(Row());
    viewport()->update();
}

void TInputGrid::focusOutEvent(QFocusEvent* Event)
{
    QAbstractScrollArea::focusOutEvent(Event);
    if (InsideGrid(this, QApplication::focusWidget()) || Event->reason() == Qt::ActiveWindowFocusReason ||
        Event->reason() == Qt::PopupFocusReason)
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
    // change that took it is over.
    QTimer::singleShot(0, this, [grid = QPointer<TInputGrid>(this)] {
        if (grid)
            grid->setFocus(Qt::OtherFocusReason);
    });
}
