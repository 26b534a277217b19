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

QPointer<QWidget>& MainFormPointer()
{
    static QPointer<QWidget> form;
    return form;
}

QScreen* ScreenOf(const QWidget& form)
{
    if (QScreen* screen = form.screen())
        return screen;
    return QGuiApplication::primaryScreen();
}

void CenterOn(QWidget& form, const QRect& outer)
{
    const QRect frame = form.frameGeometry();
    form.move(outer.left() + (outer.width() - frame.width()) / 2,
              outer.top() + (outer.height() - frame.height()) / 2);
}

QColor Rgb(TColor color)
{
    const TColor c = ColorToRGB(color);
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

// A one-pixel edge: raised (light top left, dark bottom right) or sunken.
void DrawEdge(QPainter& painter, const QRect& r, bool raised)
{
    const QColor light = Rgb(clBtnHighlight);
    const QColor dark = Rgb(clBtnShadow);
    painter.save();
    painter.setPen(raised ? light : dark);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(raised ? dark : light);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    painter.restore();
}

}  // namespace

float UpdateScreenScale(const QWidget& form)
{
    QScreen* screen = QGuiApplication::screenAt(form.pos() + QPoint(1, 1));
    if (!screen)
        screen = ScreenOf(form);
    ScreenDPI = screen ? static_cast<int32_t>(Round(screen->logicalDotsPerInchX())) : 96;
    if (ScreenDPI <= 0)
        ScreenDPI = 96;
    DPIScaling = ScreenDPI != 96;
    DPIFactor = ScreenDPI / 96.0f;
    return DPIFactor;
}

int32_t ScaleToDPI(int32_t n)
{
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

void PositionForm(QWidget& form, TDlgPos dlgPos)
{
    QWidget* owner = form.parentWidget() ? form.parentWidget()->window() : nullptr;
    QWidget* active = QApplication::activeWindow();
    if (dlgPos == poParentCenter && !owner)
        dlgPos = poAppCenter;
    if (dlgPos == poActiveCenter && !active)
        dlgPos = poAppCenter;
    if (dlgPos == poAppCenter && !MainForm())
        dlgPos = poScreenCenter;
    switch (dlgPos) {
    case poDefault:
        break;
    case poScreenCenter:
        if (QScreen* screen = ScreenOf(form))
            CenterOn(form, screen->geometry());
        break;
    case poAppCenter:
        CenterOn(form, MainForm()->frameGeometry());
        break;
    case poParentCenter:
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
    if (screenRect.width() >= 700 && MainForm()) {
        CenterOn(form, MainForm()->frameGeometry());
        return;
    }
    const bool sizeable = form.minimumSize() != form.maximumSize();
    if (sizeable && !screenRect.isEmpty())
        form.resize(std::clamp(screenRect.width(), form.minimumWidth(), form.maximumWidth()),
                    std::clamp(screenRect.height(), form.minimumHeight(), form.maximumHeight()));
    if (!screenRect.isEmpty())
        CenterOn(form, screenRect);
}

void KeepOneChecked(std::initializer_list<QCheckBox*> boxes)
{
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

void DrawEtchedText(QPainter& painter, const QString& text, const QRect& rect, int flags)
{
    painter.save();
    painter.setPen(Rgb(clBtnHighlight));
    painter.drawText(rect.translated(1, 1), flags, text);
    painter.setPen(Rgb(clBtnShadow));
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
    const QRect textArea(QPoint(column.right() + 3, rect.top()), rect.bottomRight());
    painter.fillRect(textArea, painter.brush());

    const int mnemonic = (state & odNoAccel) ? Qt::TextHideMnemonic : Qt::TextShowMnemonic;
    const int flags = Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextExpandTabs | mnemonic;
    const QRect captionRect = textArea.adjusted(1, 1, -1, -1);
    painter.drawText(captionRect, flags | Qt::AlignLeft, item.Caption);
    if (!item.ShortCut.isEmpty())
        painter.drawText(captionRect.adjusted(0, 0, -10, 0), flags | Qt::AlignRight, item.ShortCut);

    painter.fillRect(column, Rgb(clMenu));
    if (item.Image.isNull())
        return;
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
                const int g = (qGray(line[x]) + 2 * 192) / 3;  // lightened grey
                line[x] = qRgba(g, g, g, qAlpha(line[x]) / 2);
            }
        }
        painter.drawImage(at, grey);
    }
}
