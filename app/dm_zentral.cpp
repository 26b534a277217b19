/*
 * Installs one application-wide event filter that routes input meant for the main window. Key
 * events go first to the arrow-key move and resize of the selection, and then once to the form's
 * key handlers. Wheel turns go to the page tabs or to the form. Status tips and tooltips go to the
 * status bar and the form's hint display. The constructor creates the two shared message dialogs
 * and registers itself in DMZentral; the destructor clears DMZentral only if it still points here.
 * FKeyPosChange and FKeySizeChange record an arrow step made with Ctrl or Shift, so that releasing
 * that modifier resets MoveUndoDone or SizeUndoDone.
 */
#include "app/dm_zentral.h"

#include "app/frm_main.h"
#include "base/environment.h"
#include "controls/ext_dlg.h"
#include "controls/my_tab_ctrls.h"
#include "document/document_state.h"
#include "document/edit_helper.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QStatusTipEvent>
#include <QToolTip>
#include <QWheelEvent>

#include <utility>

TDMZentral* DMZentral = nullptr;
std::function<int32_t(TExtDialog& Dialog)> OnDialogAusfuehren;

// Without OnDialogAusfuehren, the dialog's own Execute gives the result.
int32_t DialogAusfuehren(TExtDialog& Dialog)
{
    return OnDialogAusfuehren ? OnDialogAusfuehren(Dialog) : Dialog.Execute();
}

TDMZentral::TDMZentral()
{
    const auto dialog = [](const QString& Title, TMsgDlgType Type) {
        auto d = std::make_unique<TExtDialog>();
        d->Title = Title;
        d->DialogType = Type;
        return d;
    };
    DlgVorlagenInternet = dialog(QStringLiteral("Vorlage auswählen ..."), mtConfirmation);
    MsgRangeError = dialog(QStringLiteral("Fehlerhafter Wert!"), mtError);
    DMZentral = this;
    // From here on, every event of every object in the application passes eventFilter before it is
    // delivered.
    qApp->installEventFilter(this);
}

TDMZentral::~TDMZentral()
{
    // qApp is checked because the application object may already be gone when this module is
    // destroyed.
    if (qApp)
        qApp->removeEventFilter(this);
    if (DMZentral == this)
        DMZentral = nullptr;
}

bool TDMZentral::eventFilter(QObject* Watched, QEvent* Event)
{
    switch (Event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // Keys are handled only while the main window itself is active, so dialogs and other
        // windows keep their arrow keys.
        if (FrmMain && QApplication::activeWindow() == FrmMain) {
            const auto& taste = *static_cast<QKeyEvent*>(Event);
            const bool gedrueckt = Event->type() == QEvent::KeyPress;
            if (ApplicationEvents1Message(taste, gedrueckt))
                return true;
            // The form previews each key once, where it arrives first, not
            // again for every parent an unused key goes on to.
            QWidget* fokus = QApplication::focusWidget();
            if (Watched != (fokus ? static_cast<QObject*>(fokus) : static_cast<QObject*>(FrmMain)))
                break;
            // The form's return value decides whether the key is consumed before the focused
            // widget gets it.
            return gedrueckt ? FrmMain->FormKeyDown(taste.key(), taste.modifiers())
                             : FrmMain->FormKeyUp(taste.key(), taste.modifiers());
        }
        break;
    case QEvent::WindowDeactivate:
        // The main window sees no key while another window is active, so
        // the release of a Ctrl or Shift pressed before would never reach
        // it: the painter would stay in the moving or sizing mode the press
        // started, faded and without the selection's handles.
        if (FrmMain && Watched == FrmMain)
            GehalteneTastenLoslassen();
        break;
    case QEvent::Wheel:
        // Spin boxes and combo boxes keep the wheel for their own values. Every other widget in
        // the main window hands the wheel to the tab bar or the form, and the event is consumed
        // either way.
        if (auto* widget = qobject_cast<QWidget*>(Watched); widget && FrmMain && widget->window() == FrmMain &&
                                                             !qobject_cast<QAbstractSpinBox*>(widget) &&
                                                             !qobject_cast<QComboBox*>(widget)) {
            const auto& rad = *static_cast<QWheelEvent*>(Event);
            // Over the page tabs the wheel scrolls an overflowing row by
            // one tab and never changes the page.
            if (auto* reiter = qobject_cast<TLumTabBar*>(widget);
                reiter && reiter->WheelAt(rad.position().toPoint(), rad.angleDelta().y()))
                return true;
            // angleDelta().y() is the vertical turn in eighths of a degree, for example 120 for
            // one notch forward.
            FrmMain->FormWheel(rad.angleDelta().y(), rad.modifiers());
            return true;
        }
        break;
    case QEvent::StatusTip:
        if (auto* widget = qobject_cast<QWidget*>(Watched))
            ApplicationEvents1Hint(widget, static_cast<QStatusTipEvent*>(Event)->tip());
        break;
    case QEvent::ToolTip:
        if (auto* widget = qobject_cast<QWidget*>(Watched); widget && FrmMain && widget->window() == FrmMain) {
            QString hint = widget->toolTip();
            // A widget without its own tooltip falls through to Qt's default handling.
            if (hint.isEmpty())
                break;
            FrmMain->DoShowHint(hint);
            QToolTip::showText(static_cast<QHelpEvent*>(Event)->globalPos(), hint, widget);
            // The event is consumed here because QToolTip::showText has already shown the text.
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(Watched, Event);
}

bool TDMZentral::ApplicationEvents1Message(const QKeyEvent& Event, bool Pressed)
{
    // Without a selection, every key passes through untouched, releases included, so FKeyPosChange
    // and FKeySizeChange keep their values.
    if (!EditHelper || EditHelper->SelCount() == 0)
        return false;
    const int key = Event.key();
    int32_t dx = 0;
    int32_t dy = 0;
    switch (key) {
    case Qt::Key_Left:
        dx = -1;
        break;
    case Qt::Key_Right:
        dx = 1;
        break;
    case Qt::Key_Up:
        dy = -1;
        break;
    case Qt::Key_Down:
        dy = 1;
        break;
    default:
        break;
    }
    const bool pfeil = dx != 0 || dy != 0;
    const Qt::KeyboardModifiers mods = Event.modifiers();
    const bool shift = mods.testFlag(Qt::ShiftModifier);
    const bool ctrl = mods.testFlag(Qt::ControlModifier);
    if (Pressed) {
        // Only an arrow key pressed with Shift or Ctrl is taken. Shift wins when both are held:
        // Shift+Right calls ChangeSize(1, 0), and Ctrl+Up calls ChangePos(0, -1).
        if (!pfeil || (!shift && !ctrl))
            return false;
        if (shift) {
            EditHelper->ChangeSize(dx, dy);
            FKeySizeChange = true;
        } else {
            EditHelper->ChangePos(dx, dy);
            FKeyPosChange = true;
        }
        if (FrmMain) {
            FrmMain->ShowFeldInfos();
            FrmMain->CheckItems();
        }
        FPreviewUpdate = true;
        return true;
    }
    // Releasing Shift after at least one keyboard resize sets SizeUndoDone back to false and ends
    // that run. Releasing Ctrl does the same for moves with MoveUndoDone. Neither release is
    // consumed.
    if (key == Qt::Key_Shift) {
        if (FKeySizeChange)
            SizeUndoDone = false;
        FKeySizeChange = false;
        return false;
    }
    if (key == Qt::Key_Control) {
        if (FKeyPosChange)
            MoveUndoDone = false;
        FKeyPosChange = false;
        return false;
    }
    // Releases of arrow keys with Shift or Ctrl are consumed, matching the presses handled above;
    // a plain arrow release passes on.
    return pfeil && (shift || ctrl);
}

void TDMZentral::GehalteneTastenLoslassen()
{
    // FrmMain is not null here, because eventFilter calls this only when the deactivated window is
    // FrmMain.
    const std::pair<int, bool> tasten[] = {{Qt::Key_Control, FrmMain->CtrlDown()},
                                           {Qt::Key_Shift, FrmMain->ShiftDown()}};
    for (const auto& [taste, gehalten] : tasten) {
        if (!gehalten)
            continue;
        // Each synthetic release takes the same two steps as a real one: first the flag reset
        // here, then the form's FormKeyUp.
        const QKeyEvent los(QEvent::KeyRelease, taste, Qt::NoModifier);
        ApplicationEvents1Message(los, false);
        FrmMain->FormKeyUp(taste, Qt::NoModifier);
    }
}

void TDMZentral::ApplicationEvents1Hint(QWidget* Control, const QString& Hint)
{
    if (!FrmMain || !Control || Control->window() != FrmMain)
        return;
    // Line breaks in the hint become spaces. An empty hint lets EditHelper put the selection's own
    // status back.
    if (!Hint.isEmpty())
        SetStatusText(QString(Hint).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    else if (EditHelper)
        EditHelper->UpdateStatus();
}

void InitZentralDM()
{
    MoveSizeStep = 10;
}
