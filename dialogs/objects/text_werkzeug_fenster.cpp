/*
 * Implements the floating tool window shared by the text editors. It is a parentless tool window
 * that stays on top and has only a title bar. ZeigeUeber records the main window before showing,
 * because showEvent places the window at a fixed client point of that main window each time it is
 * shown. hideEvent reports only hides made by the program. closeEvent drops an edit still in
 * progress through Verwerfen.
 */
#include "dialogs/objects/text_werkzeug_fenster.h"

#include "controls/app_help.h"
#include "controls/image_buttons.h"

#include <QCloseEvent>
#include <QHideEvent>
#include <QShowEvent>

namespace {

// Client point of the main window, mapped to screen coordinates in showEvent.
constexpr QPoint FensterPosition(412, 0);
constexpr int KnopfGroesse = 30;

}  // namespace

TTextWerkzeugFenster::TTextWerkzeugFenster()
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
}

TImgSpeedBtn* TTextWerkzeugFenster::BildKnopf(QWidget* Parent, int Bild, const QString& Hinweis, int X, int Y)
{
    auto* knopf = new TImgSpeedBtn(Parent);
    knopf->SetDefaultImages(true);
    knopf->SetDefaultSize(dsImages18);
    knopf->SetEnabledIndex(Bild);
    knopf->setToolTip(Hinweis);
    knopf->setGeometry(X, Y, KnopfGroesse, KnopfGroesse);
    return knopf;
}

void TTextWerkzeugFenster::ErzeugeSchlussKnoepfe(int X, int Y, int32_t HilfeKontext)
{
    // Buttons are 30 wide at X, X + 34 and X + 74: a 4-pixel gap before the discarding button and
    // 10 pixels before help.
    BtnUebernehmen = BildKnopf(this, 9, QStringLiteral("Übernehmen und\nFenster schließen"), X, Y);
    BtnVerwerfen = BildKnopf(this, 4, QStringLiteral("Verwerfen und\nFenster schließen"), X + 34, Y);
    BtnHilfe = BildKnopf(this, 2, QStringLiteral("Hilfe"), X + 74, Y);
    BtnUebernehmen->OnClick = [this](TObject*) { Uebernehmen(); };
    BtnVerwerfen->OnClick = [this](TObject*) { Verwerfen(); };
    // The help context is captured by value, so the button does not depend on later calls.
    BtnHilfe->OnClick = [HilfeKontext](TObject*) { HelpContext(HilfeKontext); };
}

void TTextWerkzeugFenster::ZeigeUeber(QWidget* MainWindow)
{
    // Set before show, because showEvent reads it to place the window.
    FMainWindow = MainWindow;
    show();
    raise();
    activateWindow();
}

void TTextWerkzeugFenster::showEvent(QShowEvent* Event)
{
    // FMainWindow is a QPointer. If the main window has been destroyed, it is null and the window
    // shows where it was.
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
