#include "dialogs/objects/text_werkzeug_fenster.h"

#include <QCloseEvent>
#include <QHideEvent>
#include <QShowEvent>

namespace {

constexpr QPoint FensterPosition(412, 0);

}  // namespace

TTextWerkzeugFenster::TTextWerkzeugFenster()
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
}

void TTextWerkzeugFenster::ZeigeUeber(QWidget* MainWindow)
{
    FMainWindow = MainWindow;
    show();
    raise();
    activateWindow();
}

void TTextWerkzeugFenster::showEvent(QShowEvent* Event)
{
    if (FMainWindow)
        move(FMainWindow->mapToGlobal(FensterPosition));
    QWidget::showEvent(Event);
}

void TTextWerkzeugFenster::hideEvent(QHideEvent* Event)
{
    QWidget::hideEvent(Event);
    // A window minimised with the desktop's help keeps the editing going.
    if (!Event->spontaneous() && OnHide)
        OnHide(this);
}

void TTextWerkzeugFenster::closeEvent(QCloseEvent* Event)
{
    // Closed by the desktop: the changes are dropped as by "Verwerfen",
    // never kept without the layout knowing it was changed.
    if (Bearbeitet())
        Verwerfen();
    QWidget::closeEvent(Event);
}
