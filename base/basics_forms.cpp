/*
 * Holds the program's screen scaling, its main form and the placing of dialogs, and draws the
 * classic bevels, frames, etched text and owner-drawn menu items. UpdateScreenScale sets the
 * shared ScreenDPI, DPIScaling and DPIFactor, which ScaleToDPI, UnscaleFromDPI and ScaledRect then
 * read, so it has to run before them for the scaling to follow the screen. SetMainForm records the
 * main window; MainForm, DialogOwner, PositionForm and CenterFormOnMainForm read it, and the
 * placing routines share CenterOn, which keeps a form within the screen's free area. The drawing
 * routines map the class library's colour names through ColorToQColor and save and restore the
 * painter around their changes.
 */
#include "base/basics_forms.h"

#include "platform/vcl/colors.h"
#include "platform/vcl/math_utils.h"

#include <QApplication>
#include <QCheckBox>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <algorithm>

int32_t ScreenDPI = 96;
bool DPIScaling = false;
float DPIFactor = 1.0f;

namespace {

// A guarded pointer, so MainForm returns null once the main window has been destroyed rather than
// a dangling address.
QPointer<QWidget>& MainFormPointer()
{
    static QPointer<QWidget> form;
    return form;
}

// Falls back to the primary screen for a form that has none yet; the result can still be null when
// there is no screen.
QScreen* ScreenOf(const QWidget& form)
{
    if (QScreen* screen = form.screen())
        return screen;
    return QGuiApplication::primaryScreen();
}

void CenterOn(QWidget& form, const QRect& outer)
{
    // A form nobody sized yet takes its layout's size only when it is
    // shown; centred with the size it has now, it would end up off centre
    // and, when larger, partly off the screen.
    if (!form.testAttribute(Qt::WA_Resized) && form.layout())
        form.adjustSize();
    // The frame includes the window decoration, so the whole window, not only its client area, is
    // centred.
    const QRect frame = form.frameGeometry();
    QPoint place(outer.left() + (outer.width() - frame.width()) / 2,
                 outer.top() + (outer.height() - frame.height()) / 2);
    // Centred as far as the screen lets it: a form larger than a main
    // window that does not fill the screen stays whole on the screen, its
    // top left corner first where it is larger than the screen.
    QScreen* screen = QGuiApplication::screenAt(outer.center());
    if (!screen)
        screen = ScreenOf(form);
    if (screen) {
        const QRect work = screen->availableGeometry();
        // right() is the last pixel, hence the + 1. Example: with a work area from x 0 to 1919 and
        // a frame 800 wide, a centred x of 1500 becomes min(1500, 1120) = 1120.
        place.setX(std::max(std::min(place.x(), work.right() + 1 - frame.width()), work.left()));
        place.setY(std::max(std::min(place.y(), work.bottom() + 1 - frame.height()), work.top()));
    }
    form.move(place);
}

bool& StyleServicesFlag()
{
    // Starts true, the widget-style look, until SetStyleServicesEnabled changes it.
    static bool enabled = true;
    return enabled;
}

}  // namespace

bool StyleServicesEnabled()
{
    return StyleServicesFlag();
}

void SetStyleServicesEnabled(bool Value)
{
    StyleServicesFlag() = Value;
}

void DrawEdge(QPainter& painter, const QRect& r, bool raised)
{
    const QColor light = ColorToQColor(clBtnHighlight);
    const QColor dark = ColorToQColor(clBtnShadow);
    // Saving and restoring keeps the caller's pen.
    painter.save();
    painter.setPen(raised ? light : dark);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(raised ? dark : light);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    painter.restore();
}

float UpdateScreenScale(const QWidget& form)
{
    // The screen under the form's point (1, 1) past its position picks the DPI, so a form across
    // two screens takes the one holding its top left corner.
    QScreen* screen = QGuiApplication::screenAt(form.pos() + QPoint(1, 1));
    if (!screen)
        screen = ScreenOf(form);
    ScreenDPI = screen ? static_cast<int32_t>(Round(screen->logicalDotsPerInchX())) : 96;
    // A reported DPI of zero or less would make UnscaleFromDPI divide by zero, so 96 takes its
    // place.
    if (ScreenDPI <= 0)
        ScreenDPI = 96;
    DPIScaling = ScreenDPI != 96;
    // Example: a screen at 144 DPI gives DPIFactor 1.5, and ScaleToDPI(10) gives 15.
    DPIFactor = ScreenDPI / 96.0f;
    return DPIFactor;
}

int32_t ScaleToDPI(int32_t n)
{
    // At exactly 96 DPI the value passes through unchanged.
    return DPIScaling ? MulDiv(n, ScreenDPI, 96) : n;
}

int32_t UnscaleFromDPI(int32_t n)
{
    return DPIScaling ? MulDiv(n, 96, ScreenDPI) : n;
}

TRect ScaledRect(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    return {ScaleToDPI(left), ScaleToDPI(top), ScaleToDPI(right), ScaleToDPI(bottom)};
}

void SetMainForm(QWidget* form)
{
    MainFormPointer() = form;
}

QWidget* MainForm()
{
    return MainFormPointer().data();
}

QWidget* DialogOwner()
{
    // Falls back to the main form, which may itself be null.
    if (QWidget* active = QApplication::activeWindow())
        return active;
    return MainForm();
}

void PositionForm(QWidget& form, TDlgPos dlgPos)
{
    QWidget* owner = form.parentWidget() ? form.parentWidget()->window() : nullptr;
    QWidget* active = QApplication::activeWindow();
    // The fallbacks run in this order, so a missing parent leads to the application centre and,
    // while the main form is not visible, on to the screen centre.
    if (dlgPos == poParentCenter && !owner)
        dlgPos = poAppCenter;
    if (dlgPos == poActiveCenter && !active)
        dlgPos = poAppCenter;
    // Before the main form shows (the dialogs of the start-up) it has no
    // place of its own yet.
    if (dlgPos == poAppCenter && !(MainForm() && MainForm()->isVisible()))
        dlgPos = poScreenCenter;
    switch (dlgPos) {
    case poDefault:
        break;
    case poScreenCenter:
        if (QScreen* screen = ScreenOf(form))
            CenterOn(form, screen->geometry());
        break;
    case poAppCenter:
        // MainForm is set and visible here, since poAppCenter without a visible main form became
        // poScreenCenter above.
        CenterOn(form, MainForm()->frameGeometry());
        break;
    case poParentCenter:
        // owner is set here, and active in the next case; without them these cases were turned
        // into poAppCenter above.
        CenterOn(form, owner->frameGeometry());
        break;
    case poActiveCenter:
        CenterOn(form, active->frameGeometry());
        break;
    }
}

void CenterFormOnMainForm(QWidget& form)
{
    QScreen* screen = ScreenOf(form);
    const QRect screenRect = screen ? screen->geometry() : QRect();
    // Screens narrower than 700 pixels, or a missing main form, take the path below.
    if (screenRect.width() >= 700 && MainForm()) {
        CenterOn(form, MainForm()->frameGeometry());
        return;
    }
    // Equal minimum and maximum sizes mark a fixed-size form, which keeps its size.
    const bool sizeable = form.minimumSize() != form.maximumSize();
    // Example: on a 1024 by 600 screen, a form allowed 400 to 800 pixels wide and any height
    // becomes 800 by 600.
    if (sizeable && !screenRect.isEmpty())
        form.resize(std::clamp(screenRect.width(), form.minimumWidth(), form.maximumWidth()),
                    std::clamp(screenRect.height(), form.minimumHeight(), form.maximumHeight()));
    if (!screenRect.isEmpty())
        CenterOn(form, screenRect);
}

void KeepOneChecked(std::initializer_list<QCheckBox*> boxes)
{
    // The list is copied into a vector so both overloads share one body.
    KeepOneChecked(std::vector<QCheckBox*>(boxes));
}

void KeepOneChecked(const std::vector<QCheckBox*>& boxes)
{
    const auto checked = std::count_if(boxes.begin(), boxes.end(),
                                       [](const QCheckBox* box) { return box->isChecked(); });
    for (QCheckBox* box : boxes)
        box->setEnabled(!(checked == 1 && box->isChecked()));
}

TShiftState GetShiftState()
{
    TShiftState state = 0;
    // queryKeyboardModifiers asks the window system for the keys held now, not those of the last
    // event.
    const Qt::KeyboardModifiers keys = QGuiApplication::queryKeyboardModifiers();
    if (keys & Qt::ShiftModifier)
        state |= ssShift;
    if (keys & Qt::AltModifier)
        state |= ssAlt;
    if (keys & Qt::ControlModifier)
        state |= ssCtrl;
    const Qt::MouseButtons buttons = QGuiApplication::mouseButtons();
    if (buttons & Qt::LeftButton)
        state |= ssLeft;
    if (buttons & Qt::RightButton)
        state |= ssRight;
    if (buttons & Qt::MiddleButton)
        state |= ssMiddle;
    return state;
}

void Frame3D(QPainter& painter, QRect& rect, TColor TopColor, TColor BottomColor, int Width)
{
    painter.save();
    const QColor top = ColorToQColor(TopColor);
    const QColor bottom = ColorToQColor(BottomColor);
    // The loop stops early once the rectangle has no width or height left. Example: a 10 by 10
    // rectangle with Width 2 comes back 6 by 6.
    for (int i = 0; i < Width && rect.width() > 0 && rect.height() > 0; ++i) {
        painter.setPen(top);
        painter.drawLine(rect.left(), rect.top(), rect.right(), rect.top());
        painter.drawLine(rect.left(), rect.top(), rect.left(), rect.bottom());
        painter.setPen(bottom);
        painter.drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
        painter.drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
        rect.adjust(1, 1, -1, -1);
    }
    painter.restore();
}

namespace {

// One ring of an edge on the selected sides; the rectangle shrinks on them.
void EdgeRing(QPainter& painter, QRect& rect, const QColor& top, const QColor& bottom, uint32_t Flags)
{
    if (Flags & BF_TOP) {
        painter.setPen(top);
        painter.drawLine(rect.left(), rect.top(), rect.right(), rect.top());
    }
    if (Flags & BF_LEFT) {
        painter.setPen(top);
        painter.drawLine(rect.left(), rect.top(), rect.left(), rect.bottom());
    }
    if (Flags & BF_BOTTOM) {
        painter.setPen(bottom);
        painter.drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
    }
    if (Flags & BF_RIGHT) {
        painter.setPen(bottom);
        painter.drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
    }
    // Only the drawn sides move inward, so the next ring lies just inside this one.
    rect.adjust(Flags & BF_LEFT ? 1 : 0, Flags & BF_TOP ? 1 : 0, Flags & BF_RIGHT ? -1 : 0,
                Flags & BF_BOTTOM ? -1 : 0);
}

}  // namespace

void DrawEdges(QPainter& painter, QRect& rect, uint32_t Edge, uint32_t Flags)
{
    painter.save();
    // Works on a copy; the caller's rectangle changes only with BF_ADJUST.
    QRect r = rect;
    const bool soft = Flags & BF_SOFT;
    const uint32_t outer = Edge & (BDR_RAISEDOUTER | BDR_SUNKENOUTER);
    const uint32_t inner = Edge & (BDR_RAISEDINNER | BDR_SUNKENINNER);
    if (outer) {
        // Flat outer rings use the button shadow on all sides; BF_MONO replaces it with the window
        // frame colour.
        TColor top = clBtnShadow;
        TColor bottom = clBtnShadow;
        if (Flags & BF_MONO) {
            top = bottom = clWindowFrame;
        } else if (!(Flags & BF_FLAT)) {
            // Any outer value other than the raised bit alone, including both bits, takes the
            // sunken colours.
            if (outer == BDR_RAISEDOUTER) {
                top = soft ? clBtnHighlight : cl3DLight;
                bottom = cl3DDkShadow;
            } else {
                top = soft ? cl3DDkShadow : clBtnShadow;
                bottom = clBtnHighlight;
            }
        }
        // The outer ring goes first, so the inner ring lands one pixel inside it on each drawn
        // side.
        EdgeRing(painter, r, ColorToQColor(top), ColorToQColor(bottom), Flags);
    }
    if (inner) {
        TColor top = clBtnFace;
        TColor bottom = clBtnFace;
        if (Flags & BF_MONO) {
            top = bottom = clWindow;
        } else if (!(Flags & BF_FLAT)) {
            if (inner == BDR_RAISEDINNER) {
                top = soft ? cl3DLight : clBtnHighlight;
                bottom = clBtnShadow;
            } else {
                top = soft ? clBtnShadow : cl3DDkShadow;
                bottom = cl3DLight;
            }
        }
        EdgeRing(painter, r, ColorToQColor(top), ColorToQColor(bottom), Flags);
    }
    painter.restore();
    if (Flags & BF_ADJUST)
        rect = r;
}

void DrawEtchedText(QPainter& painter, const QString& text, const QRect& rect, int flags)
{
    painter.save();
    painter.setPen(ColorToQColor(clBtnHighlight));
    // The highlight copy is drawn first, so the shadow text lies over it and the highlight shows
    // as a fringe at the lower right.
    painter.drawText(rect.translated(1, 1), flags, text);
    painter.setPen(ColorToQColor(clBtnShadow));
    painter.drawText(rect, flags, text);
    painter.restore();
}

void DrawMenuItemWithImage(QPainter& painter, const TMenuItemDrawInfo& item, const QRect& rect,
                           TOwnerDrawState state)
{
    // The picture column from Left + 1 to Left + image width + 2, the text
    // area from 2 pixels right of it to the right edge.
    const QRect column(QPoint(rect.left() + 1, rect.top()),
                       QPoint(rect.left() + item.ImageWidth + 1, rect.bottom()));
    // Example: with rect.left 0 and ImageWidth 16 the column runs from x 1 to 17 and the text area
    // starts at x 20.
    const QRect textArea(QPoint(column.right() + 3, rect.top()), rect.bottomRight());
    painter.fillRect(textArea, painter.brush());

    // odNoAccel hides the underline of the accelerator key; otherwise it is shown.
    const int mnemonic = (state & odNoAccel) ? Qt::TextHideMnemonic : Qt::TextShowMnemonic;
    const int flags = Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextExpandTabs | mnemonic;
    const QRect captionRect = textArea.adjusted(1, 1, -1, -1);
    painter.drawText(captionRect, flags | Qt::AlignLeft, item.Caption);
    // The shortcut is right-aligned 10 pixels in from the text area's inner right edge.
    if (!item.ShortCut.isEmpty())
        painter.drawText(captionRect.adjusted(0, 0, -10, 0), flags | Qt::AlignRight, item.ShortCut);

    // The column gets the menu colour even when the item has no picture.
    painter.fillRect(column, ColorToQColor(clMenu));
    if (item.Image.isNull())
        return;
    // A checked item gets a sunken frame around its picture, an enabled selected one a raised
    // frame.
    if (item.Checked)
        DrawEdge(painter, column, false);
    else if (item.Enabled && (state & odSelected))
        DrawEdge(painter, column, true);
    const QPoint at = column.topLeft() + QPoint(1, 1);
    if (item.Enabled) {
        painter.drawPixmap(at, item.Image);
    } else {
        QImage grey = item.Image.toImage().convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < grey.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
            for (int x = 0; x < grey.width(); ++x) {
                // Mixes one part grey with two parts light grey 192: black becomes 128 and white
                // 213; the alpha is halved so the picture looks faded.
                const int g = (qGray(line[x]) + 2 * 192) / 3;  // lightened grey
                line[x] = qRgba(g, g, g, qAlpha(line[x]) / 2);
            }
        }
        painter.drawImage(at, grey);
    }
}
