// The object overview's docking: its grab bar, and floating and docking
// back into its panel, which closing does too.

#include "app/frm_feld_inspektor.h"

#include "base/basics_forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QVBoxLayout>

// ------------------------------------------------------------- grab bar

TMyDockTree::TMyDockTree(QDockWidget* Dock) : QWidget(Dock), FDock(Dock) {}

void TMyDockTree::SetSideBySide(bool Value)
{
    // Switches the dock between a vertical and a horizontal title bar. updateGeometry makes the
    // layout read the changed sizeHint.
    FSideBySide = Value;
    FDock->setFeatures(Value ? FDock->features() | QDockWidget::DockWidgetVerticalTitleBar
                             : FDock->features() & ~QDockWidget::DockWidgetVerticalTitleBar);
    updateGeometry();
    update();
}

QSize TMyDockTree::sizeHint() const
{
    // The bar is one grabber size thick and three long. For example, a grabber size of 12 gives
    // 12×36 side by side and 36×12 otherwise.
    return FSideBySide ? QSize(FGrabberSize, FGrabberSize * 3) : QSize(FGrabberSize * 3, FGrabberSize);
}

// A 10×10 square one pixel in from the top-left corner. It is used both to paint the close button
// and to hit-test it, and only in the side-by-side state.
QRect TMyDockTree::CloseRect() const { return {rect().left() + 1, rect().top() + 1, 10, 10}; }

void TMyDockTree::PaintDockFrame(QPainter& Canvas, const QRect& R) const
{
    QStyleOption grip;
    grip.initFrom(this);
    if (FSideBySide) {
        style()->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, this).paint(&Canvas, CloseRect());
        // The handle starts at row 13, just below the close button (rows 1 to 10), and runs to two
        // pixels above the bottom.
        grip.rect = QRect(QPoint(R.left() + 1, R.top() + 13), QPoint(R.left() + 10, R.bottom() - 2));
        // The handle of a horizontal tool bar runs from top to bottom.
        grip.state |= QStyle::State_Horizontal;
    } else {
        // Without a close button, the handle is a strip 10 pixels tall across the top, inset 2
        // pixels at each side.
        grip.rect = QRect(QPoint(R.left() + 2, R.top() + 1), QPoint(R.right() - 2, R.top() + 10));
        grip.state &= ~QStyle::State_Horizontal;
    }
    style()->drawPrimitive(QStyle::PE_IndicatorToolBarHandle, &grip, &Canvas, this);
}

void TMyDockTree::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    PaintDockFrame(painter, rect());
}

void TMyDockTree::mousePressEvent(QMouseEvent* Event)
{
    // Non-left presses are ignored, so they pass on to the parent widget.
    if (Event->button() != Qt::LeftButton) {
        Event->ignore();
        return;
    }
    if (FSideBySide && CloseRect().contains(Event->position().toPoint())) {
        // close() reaches TFrmFeldInspektor::closeEvent, which refuses to close and docks a
        // floating window back.
        FDock->close();
        return;
    }
    FDragging = true;
    FPressPos = Event->globalPosition().toPoint();
    // The pointer's offset from the dock's top-left corner is kept, so the window stays at the
    // same spot under the pointer while it is dragged.
    FDragOffset = FPressPos - FDock->mapToGlobal(QPoint(0, 0));
}

void TMyDockTree::mouseMoveEvent(QMouseEvent* Event)
{
    if (!FDragging || !(Event->buttons() & Qt::LeftButton))
        return;
    const QPoint global = Event->globalPosition().toPoint();
    // A docked dock starts floating only once the pointer has moved the platform's drag distance
    // (Manhattan length) from the press point. A dock that is not the overview never moves while
    // it is docked.
    if (!FDock->isWindow()) {
        auto* form = dynamic_cast<TFrmFeldInspektor*>(FDock);
        if (!form || (global - FPressPos).manhattanLength() < QApplication::startDragDistance())
            return;
        form->Abdocken();
    }
    FDock->move(global - FDragOffset);
}

void TMyDockTree::mouseReleaseEvent(QMouseEvent* Event)
{
    if (!FDragging || Event->button() != Qt::LeftButton)
        return;
    FDragging = false;
    // The drop point is handed to the form, which docks back if the point lies in or beside its
    // panel.
    if (auto* form = dynamic_cast<TFrmFeldInspektor*>(FDock))
        form->LosgelassenBei(Event->globalPosition().toPoint());
}

void TMyDockTree::mouseDoubleClickEvent(QMouseEvent* Event)
{
    if (Event->button() != Qt::LeftButton)
        return;
    if (auto* form = dynamic_cast<TFrmFeldInspektor*>(FDock))
        form->Umschalten();
}

// ---------------------------------------------------------------- docking

void TFrmFeldInspektor::DockToMain(QWidget* DockPanel)
{
    // The panel is stored so that later Andocken calls (on drop, toggle or close) find it. Until
    // then, Andocken does nothing.
    FDockPanel = DockPanel;
    Andocken();
}

void TFrmFeldInspektor::Andocken()
{
    if (!FDockPanel)
        return;
    // Window flags are cleared first so that the widget becomes a child again. Changing flags or
    // parent hides a widget in Qt, which is why show() is called at the end.
    if (isWindow())
        setWindowFlags(Qt::Widget);
    if (parentWidget() != FDockPanel)
        setParent(FDockPanel);
    // A panel without a layout gets a vertical one. The indexOf check keeps repeated docking from
    // adding the overview twice.
    if (!FDockPanel->layout())
        new QVBoxLayout(FDockPanel);
    FDockPanel->layout()->setContentsMargins(0, 0, 0, 0);
    if (FDockPanel->layout()->indexOf(this) < 0)
        FDockPanel->layout()->addWidget(this);
    show();
}

void TFrmFeldInspektor::Abdocken()
{
    if (isWindow())
        return;
    // The screen rectangle is taken before the flag change, so the new tool window opens exactly
    // where the docked overview was.
    const QRect platz(mapToGlobal(QPoint(0, 0)), size());
    setWindowFlags(Qt::Tool);
    setGeometry(platz);
    show();
}

void TFrmFeldInspektor::LosgelassenBei(QPoint Global)
{
    // The empty panel has shrunk to nothing: a strip beside it counts.
    const int rand = ScaleToDPI(40);
    // The panel's rectangle is widened by ScaleToDPI(40) on the left and right only. The drop
    // point is mapped into panel coordinates before the test.
    if (isWindow() && FDockPanel &&
        FDockPanel->rect().adjusted(-rand, 0, rand, 0).contains(FDockPanel->mapFromGlobal(Global)))
        Andocken();
}

void TFrmFeldInspektor::Umschalten()
{
    if (isWindow())
        Andocken();
    else
        Abdocken();
}

void TFrmFeldInspektor::closeEvent(QCloseEvent* Event)
{
    // The overview is never closed: a floating window goes back.
    Event->ignore();
    // A docked overview ignores the close request and stays as it is.
    if (isWindow())
        Andocken();
}

void TFrmFeldInspektor::changeEvent(QEvent* Event)
{
    QDockWidget::changeEvent(Event);
    // Only re-enabling refreshes the layer buttons; disabling leaves them as they are.
    if (Event->type() == QEvent::EnabledChange && isEnabled())
        CheckLayerBtns();
}
