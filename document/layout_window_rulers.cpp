// The frame of the layout window: bevels, the unit text, the two rulers
// and the marks that follow the mouse over them.

#include "document/layout_window.h"

#include "platform/vcl/math_utils.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

// Builds Qt's origin-and-size form from the rectangle's Left and Top and its own Width and Height.
QRect ToQRect(const TRect& R) { return QRect(R.Left, R.Top, R.Width(), R.Height()); }

// Tick steps of a ruler in millimetres.
struct TRulerSteps {
    // Distance between two ticks; the loop in each ruler adds it to the position every turn.
    int32_t Step;
    // A position that is a multiple of Medium but not of Long gets a medium tick; the other
    // non-multiples get short ones.
    int32_t Medium;
    // A multiple of Long gets a long tick, and a label as well when it is also a multiple of
    // Label.
    int32_t Long;
    int32_t Label;
};

// Measure is the width (height) a label needs, Small the one of a short
// label; ToWin converts millimetres to pixels.
template <class F>
TRulerSteps RulerSteps(int32_t PrintLength, int32_t Measure, int32_t Small, bool AllowHalf, F ToWin)
{
    // Only differences of ToWin values are compared, so the scroll offset that the converters
    // subtract cancels out.
    const int32_t p10 = ToWin(10);
    // Coarse steps when the print length exceeds 500 and 20 units are narrower than a label. Then
    // Long 100 and Label 200 if 100 units are still too narrow; else Label 100 if halves are not
    // allowed or 50 units are too narrow; else Long drops to 50, so every multiple of 50 gets a
    // long tick and a label, with no medium ticks left.
    if (PrintLength > 500 && ToWin(30) - p10 < Measure) {
        TRulerSteps steps{10, 50, 100, 50};
        if (ToWin(200) - ToWin(100) < Measure)
            steps.Label = 200;
        else if (!AllowHalf || ToWin(100) - ToWin(50) < Measure)
            steps.Label = 100;
        else
            steps.Long = 50;
        return steps;
    }
    // Fine steps otherwise. Example: at 0.5 px per unit, 10 units span 5 px; with Small = 18 the
    // labels are too close, 20 units (10 px) still are, so Label becomes 50.
    TRulerSteps steps{1, 5, 10, 10};
    if (ToWin(20) - p10 < Small)
        steps.Label = ToWin(30) - p10 < Small ? 50 : 20;
    return steps;
}

}  // namespace

// Scales by the preview's horizontal scale and the zoom percentage, rounds, then moves by the
// scroll offset. Example: MM 10, scale 4 and zoom 50 give 20, minus OffsetH.
int32_t TLayoutWindow::MMToWinX(double MM) const
{
    return int32_t(Round(MM * FPreview->ScaleX() * FZoom / 100.0)) - FPreview->OffsetH();
}

int32_t TLayoutWindow::MMToWinY(double MM) const
{
    return int32_t(Round(MM * FPreview->ScaleY() * FZoom / 100.0)) - FPreview->OffsetV();
}

// Grows past FRulerWidth when the labels PaintVRuler draws (p / 10 over the print height, shifted
// by the origin) need more room.
int32_t TLayoutWindow::VRulerWidth() const
{
    // A label ends 10 pixels before the ticks' base, which lies the bevel
    // and 2 pixels inside the ruler's right edge; the ruler's rectangle
    // starts 1 pixel inside its left edge, and one pixel more keeps the
    // last column of the ink.
    constexpr int32_t LabelRoom = 10 + 2 + 1 + 1;
    const QFontMetrics metrics(font());
    int32_t widest = 0;
    // Only the two ends of the label range are measured, since they hold the values with the most
    // digits, the minus sign included.
    for (const int32_t p : {-FOriginY, FPreview->PrintHeight() - FOriginY})
        widest = std::max(widest, metrics.horizontalAdvance(QString::number(p / 10)));
    return std::max(FRulerWidth, widest + LabelRoom + FBevelWidth);
}

int32_t TLayoutWindow::HRulerHeight() const
{
    // A label's bottom stands 7 pixels above the ticks' base, which lies
    // the bevel and 2 pixels above the ruler's lower edge; the ruler's
    // rectangle starts 1 pixel below its top edge. A label that does not
    // fit there whole is left out, so the ruler grows to hold one.
    constexpr int32_t LabelRoom = 7 + 2 + 1;
    const QFontMetrics metrics(font());
    // The result is never below FRulerHeight; a font whose height plus that room plus the bevel
    // exceeds it makes the ruler taller.
    return std::max(FRulerHeight, metrics.height() + LabelRoom + FBevelWidth);
}

void TLayoutWindow::UpdateHRuler()
{
    // Widened 5 pixels to the left, as far as PaintHRuler's clip reaches for a label centred on a
    // tick near the edge, and one pixel right and down.
    if (FShowRuler)
        update(ToQRect(FHRulerRect).adjusted(-5, 0, 1, 1));
}

void TLayoutWindow::UpdateVRuler()
{
    // Widened 10 pixels upward, as far as PaintVRuler's clip reaches for the 20-pixel label box
    // centred on a tick.
    if (FShowRuler)
        update(ToQRect(FVRulerRect).adjusted(0, -10, 1, 1));
}

// Draws FBevelWidth nested outlines, each one pixel further inside, with Right and Bottom taken as
// exclusive. Example: width 2 on 0,0,100,50 puts the right lines at columns 99 and 98. The
// lower-right colour is drawn second and so covers the shared corner pixels; Lowered swaps the
// colours.
void TLayoutWindow::PaintFrame(QPainter& Painter, const TRect& R, bool Lowered) const
{
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    const QColor topLeft = Lowered ? dark : light;
    const QColor bottomRight = Lowered ? light : dark;
    for (int32_t i = 0; i < FBevelWidth; ++i) {
        const int32_t l = R.Left + i;
        const int32_t t = R.Top + i;
        const int32_t r = R.Right - 1 - i;
        const int32_t b = R.Bottom - 1 - i;
        Painter.setPen(topLeft);
        Painter.drawLine(l, t, r, t);
        Painter.drawLine(l, t, l, b);
        Painter.setPen(bottomRight);
        Painter.drawLine(r, t, r, b);
        Painter.drawLine(l, b, r, b);
    }
}

void TLayoutWindow::paintEvent(QPaintEvent*)
{
    UpdateScrollBars();
    QPainter painter(this);
    // The widget's whole area is filled first; bevels, unit text, rulers and marks follow in this
    // order, so the marks lie on top.
    painter.fillRect(rect(), ColorToQColor(FColor));
    if (FBevelOuter != bvNone)
        PaintFrame(painter, TRect{0, 0, width(), height()}, FBevelOuter == bvLowered);
    if (FBevelInner != bvNone) {
        // The inner bevel lies just outside the client rectangle, one bevel width on each side.
        const TRect r{FClientRect.Left - FBevelWidth, FClientRect.Top - FBevelWidth, FClientRect.Right + FBevelWidth,
                      FClientRect.Bottom + FBevelWidth};
        PaintFrame(painter, r, FBevelInner == bvLowered);
    }
    if (!FShowRuler)
        return;
    painter.setFont(font());
    if (!FUnitText.isEmpty()) {
        painter.setPen(Qt::black);
        const QFontMetrics metrics(font());
        // The unit text sits in the corner where the two rulers meet, its top one pixel below the
        // horizontal ruler's top.
        painter.drawText(FVRulerRect.Left + 1, FHRulerRect.Top + 1 + metrics.ascent(), FUnitText);
    }
    PaintHRuler(painter);
    PaintVRuler(painter);
    PaintMarks(painter);
}

void TLayoutWindow::PaintHRuler(QPainter& Painter) const
{
    // The clip reaches 5 pixels to the left of the ruler, so a label centred on a tick near the
    // left end can still fit whole.
    const QRect clip(FHRulerRect.Left - 5, FHRulerRect.Top, FHRulerRect.Width() + 5, FHRulerRect.Height());
    Painter.save();
    Painter.setClipRect(clip);
    Painter.setPen(QPen(Qt::black, 1));
    const QFontMetrics metrics(font());
    // Ticks grow upward from this line, 3 or 6 pixels long, 2 pixels above the inner bevel.
    const int32_t base = FClientRect.Top - FBevelWidth - 2;
    const int32_t printWidth = FPreview->PrintWidth();
    const TRulerSteps steps =
        RulerSteps(printWidth, metrics.horizontalAdvance(QStringLiteral("00000")),
                   metrics.horizontalAdvance(QStringLiteral("000")), true, [this](double m) { return MMToWinX(m); });
    // Adding the offset back gives the pixel length of one step. Steps of 3 pixels or less get no
    // short ticks, and steps under 4 pixels get shortened medium ticks.
    const int32_t s = MMToWinX(steps.Step) + FPreview->OffsetH();
    const int32_t sheetLeft = std::max(0, FPreview->SheetRect().Left);
    // p counts from the origin, so 0 is labelled at the origin; p + FOriginX is the place on the
    // print area.
    for (int32_t p = -FOriginX; p <= printWidth - FOriginX; p += steps.Step) {
        const int32_t x = MMToWinX(p + FOriginX) + FClientRect.Left + 1 + sheetLeft;
        // Stops once a tick passes the ruler's right end; the ticks to the left of the clip are
        // still drawn but clipped away.
        if (x - sheetLeft > FHRulerRect.Right)
            break;
        // Example with fine steps: p = 3 gets a short tick, p = 5 a medium one, and p = 10 a long
        // tick labelled "1".
        if (p % steps.Medium != 0) {
            if (s > 3)
                Painter.drawLine(x, base - 3, x, base);
        } else if (p % steps.Long != 0) {
            Painter.drawLine(x, s < 4 ? base - 3 : base - 6, x, base);
        } else {
            if (p % steps.Label == 0) {
                const QString label = QString::number(p / 10);
                const int32_t w = metrics.horizontalAdvance(label);
                const QRect box(x - w / 2, base - 7 - metrics.height(), w, metrics.height());
                // A label that would be cut by the clip is left out whole.
                if (clip.contains(box))
                    Painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, label);
            }
            Painter.drawLine(x, base - 6, x, base);
        }
    }
    Painter.restore();
}

void TLayoutWindow::PaintVRuler(QPainter& Painter) const
{
    const QRect clip(FVRulerRect.Left, FVRulerRect.Top - 10, FVRulerRect.Width(), FVRulerRect.Height() + 10);
    Painter.save();
    Painter.setClipRect(clip);
    Painter.setPen(QPen(Qt::black, 1));
    const QFontMetrics metrics(font());
    const int32_t base = FClientRect.Left - FBevelWidth - 2;
    const int32_t printHeight = FPreview->PrintHeight();
    // Labels stack by height here, so font height plus 4 serves as both the room a label needs and
    // the room of a short label. Halves are not allowed, so coarse long ticks stay at 100.
    const int32_t measure = metrics.height() + 4;
    const TRulerSteps steps =
        RulerSteps(printHeight, measure, measure, false, [this](double m) { return MMToWinY(m); });
    const int32_t s = MMToWinY(steps.Step) + FPreview->OffsetV();
    const int32_t sheetTop = std::max(0, FPreview->SheetRect().Top);
    // Unlike the horizontal ruler there is no early stop; ticks beyond the ruler are removed by
    // the clip.
    for (int32_t p = -FOriginY; p <= printHeight - FOriginY; p += steps.Step) {
        const int32_t y = MMToWinY(p + FOriginY) + FClientRect.Top + 1 + sheetTop;
        if (p % steps.Medium != 0) {
            if (s > 3)
                Painter.drawLine(base - 3, y, base, y);
        } else if (p % steps.Long != 0) {
            Painter.drawLine(s < 4 ? base - 3 : base - 6, y, base, y);
        } else {
            if (p % steps.Label == 0) {
                const QString label = QString::number(p / 10);
                // A right-aligned box 20 pixels high, centred on the tick and ending 10 pixels
                // before the base; labels get no fit check, so the clip may cut them.
                const QRect box(FVRulerRect.Left, y - 10, base - 10 - FVRulerRect.Left, 20);
                Painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, label);
            }
            Painter.drawLine(base - 6, y, base, y);
        }
    }
    Painter.restore();
}

void TLayoutWindow::PaintMarks(QPainter& Painter) const
{
    Painter.save();
    Painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    // NoMark means no mark; each line is drawn one pixel past the stored position and spans the
    // ruler across.
    if (FOldMousePosX != NoMark)
        Painter.drawLine(FOldMousePosX + 1, FHRulerRect.Top, FOldMousePosX + 1, FHRulerRect.Bottom);
    if (FOldMousePosY != NoMark)
        Painter.drawLine(FVRulerRect.Left, FOldMousePosY + 1, FVRulerRect.Right, FOldMousePosY + 1);
    Painter.restore();
}
