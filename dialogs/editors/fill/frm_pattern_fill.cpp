/*
 * Holds the program's single drop-down fill chooser and opens it under a host's expand box. The
 * form lives in a function-local unique_ptr, and FrmPatternFill is a plain copy of its pointer.
 * ShowAt binds the inner frame to a fill, watches the box for hiding and destruction, sizes the
 * window to the offered rows and places it. Each way of closing hides the form, and hideEvent then
 * clears the frame's fill and releases the box.
 */
#include "dialogs/editors/fill/frm_pattern_fill.h"

#include "base/basics_forms.h"
#include "controls/expand_box.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "dialogs/editors/fill/fra_pattern_fill.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QWindow>

TFrmPatternFill* FrmPatternFill = nullptr;

namespace {

// The static owner keeps the form until FreeFrmPatternFill resets it or the program ends.
std::unique_ptr<TFrmPatternFill>& OwnedForm()
{
    static std::unique_ptr<TFrmPatternFill> form;
    return form;
}

// The thin border around the frame.
constexpr int BorderWidth = 1;

}  // namespace

void CreateFrmPatternFill()
{
    // A second call keeps the existing form.
    if (!OwnedForm())
        OwnedForm() = std::make_unique<TFrmPatternFill>();
    FrmPatternFill = OwnedForm().get();
}

void FreeFrmPatternFill()
{
    // The global is nulled before the form is destroyed.
    FrmPatternFill = nullptr;
    OwnedForm().reset();
}

TFrmPatternFill::TFrmPatternFill()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    FraPatternFill1 = new TFraPatternFill(this);
    // The width is the frame's plus one border pixel on each side, e.g. 340 + 2 = 342 at unscaled
    // size.
    resize(FraPatternFill1->width() + 2 * BorderWidth, ScaleToDPI(148));
}

TFrmPatternFill::~TFrmPatternFill()
{
    // Removes the event filter and the destroyed connection from a box that still exists.
    ReleaseControl();
}

bool TFrmPatternFill::Changing() const
{
    return FraPatternFill1->Changing();
}

void TFrmPatternFill::SetChanging(bool Value)
{
    FraPatternFill1->SetChanging(Value);
}

QCheckBox* TFrmPatternFill::CheckBox1() const
{
    return FraPatternFill1->CBExtInfo1;
}

QCheckBox* TFrmPatternFill::CheckBox2() const
{
    return FraPatternFill1->CBExtInfo2;
}

void TFrmPatternFill::ShowAt(TExpandBox* Control, TPatternFill* PatternFill, TNotifyEvent OnChangeProc,
                             bool MultiColor, bool RandomColors, const QString& ExtColorText)
{
    // Hiding first runs hideEvent, which clears the previous fill and releases the previous box
    // before the new ones are bound.
    if (isVisible())
        hide();
    ReleaseControl();
    FControl = Control;
    Control->installEventFilter(this);
    // The box is no longer a TExpandBox when it reports its end: forget it
    // before hiding, which would otherwise release it through its type.
    connect(Control, &QObject::destroyed, this, [this] {
        FControl.clear();
        hide();
    });

    TFraPatternFill& frame = *FraPatternFill1;
    frame.OnChange = std::move(OnChangeProc);
    frame.SetInfos(PatternFill);

    // Client heights: 148 without the changing colours. With them it is 288, or 344 when the
    // random colours stay in sight, plus 36 for the extra colour, e.g. 344 + 36 = 380.
    int clientHeight = 148;
    frame.RBMehrfarbig->setVisible(MultiColor);
    frame.PnMehrfarbig->setVisible(MultiColor);
    if (MultiColor) {
        const bool extColor = !ExtColorText.isEmpty();
        // The extra colour row adds 36 pixels below the colour list.
        const int extra = extColor ? 36 : 0;
        frame.PnMehrfarbig->resize(frame.PnMehrfarbig->width(), ScaleToDPI(124 + extra));
        frame.PnExtColor->setVisible(extColor);
        if (extColor) {
            frame.LbExtColor->setText(ExtColorText);
            frame.LbExtColor->adjustSize();
        }
        frame.RBZufaellig->move(frame.RBZufaellig->x(), ScaleToDPI(278 + extra));
        frame.PnZufaellig->move(frame.PnZufaellig->x(), ScaleToDPI(287 + extra));
        clientHeight = (RandomColors ? 344 : 288) + extra;
    }
    resize(width(), ScaleToDPI(clientHeight));

    // Below the box, or right-aligned with it where the screen ends.
    QPoint pos = Control->mapToGlobal(QPoint(0, Control->height()));
    // The window opens at the box's lower left corner. If its right edge would pass the screen's
    // available area, it is right-aligned with the box instead: a box ending at 1900 with a
    // 342-wide form gives x = 1558.
    if (const QScreen* screen = Control->screen()) {
        const QRect area = screen->availableGeometry();
        if (pos.x() + width() > area.x() + area.width())
            pos.setX(Control->mapToGlobal(QPoint(Control->width(), 0)).x() - width());
    }
    move(pos);
    show();
    // Over the host's window and usable while that one is modal.
    if (QWindow* host = Control->window()->windowHandle())
        windowHandle()->setTransientParent(host);
    // Raised and activated so it has focus; if another window of the program becomes active later,
    // changeEvent closes it.
    raise();
    activateWindow();
}

void TFrmPatternFill::ReleaseControl()
{
    // FControl itself is kept; ShowAt overwrites it on the next binding.
    if (!FControl)
        return;
    FControl->removeEventFilter(this);
    disconnect(FControl.data(), &QObject::destroyed, this, nullptr);
}

bool TFrmPatternFill::eventFilter(QObject* Watched, QEvent* Event)
{
    // The window with the box closes, or the box goes away.
    if (Watched == FControl && Event->type() == QEvent::Hide)
        hide();
    // The event is passed on, so the box still handles its own hide.
    return QWidget::eventFilter(Watched, Event);
}

bool TFrmPatternFill::OtherWindowActive() const
{
    const QWidget* active = QApplication::activeWindow();
    // When no window of the program is active, as when another program has focus, the drop-down
    // stays open.
    if (!active)
        return false;
    // A window whose parent chain reaches this form, such as its colour dialog, counts as the
    // form's own.
    for (const QWidget* w = active; w; w = w->parentWidget())
        if (w == this)
            return false;
    return true;
}

void TFrmPatternFill::changeEvent(QEvent* Event)
{
    QWidget::changeEvent(Event);
    // Only a loss of activation to another window of the program closes the drop-down.
    if (Event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow() && OtherWindowActive())
        FormDeactivate();
}

void TFrmPatternFill::FormDeactivate()
{
    hide();
    // The box is closed too if it still exists.
    if (FControl)
        FControl->Close();
}

void TFrmPatternFill::hideEvent(QHideEvent* Event)
{
    QWidget::hideEvent(Event);
    // Clearing drops both the fill and the change handler, and releasing stops the watch on the
    // box.
    FraPatternFill1->ClearInfos();
    ReleaseControl();
}

void TFrmPatternFill::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().dark().color());
    // The rectangle is one pixel smaller on the right and bottom so that its lines fall inside the
    // widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TFrmPatternFill::resizeEvent(QResizeEvent*)
{
    // The frame fills the client area inside the one-pixel border.
    FraPatternFill1->setGeometry(rect().adjusted(BorderWidth, BorderWidth, -BorderWidth, -BorderWidth));
}
