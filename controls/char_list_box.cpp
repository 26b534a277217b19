/*
 * Paints a fixed grid of 32 by 7 cells holding the characters 32 to 255 into an offscreen image on
 * every paint and then copies that image to the widget. The selected character is skipped in the
 * grid and drawn instead in an enlarged, tinted cell that spills 10 pixels over its neighbours.
 * Key presses and clicks set FSelChar directly and repaint; a left-button release inside the
 * widget calls OnClick. Focus changes repaint because the tint of the selection depends on focus.
 */
#include "controls/char_list_box.h"

#include "base/basics_forms.h"
#include "drawing/gp_shared.h"
#include "drawing/my_graphics.h"
#include "drawing/symbol_fonts.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int Columns = 32;
constexpr int Rows = 7;
constexpr int GridInset = 10;
constexpr int EdgeWidth = 2;
constexpr char16_t FirstChar = 32;
constexpr char16_t LastChar = 255;
constexpr ARGB GridColor = 0xFF808080;

// Draws a two-pixel sunken bevel on the rectangle's outer pixels with the application's default
// palette, then shrinks Rect by EdgeWidth on every side so the caller paints only inside the
// bevel.
void DrawSunkenEdge(QPainter& Painter, QRect& Rect)
{
    const QPalette palette;
    Painter.setPen(palette.dark().color());
    Painter.drawLine(Rect.topLeft(), Rect.topRight());
    Painter.drawLine(Rect.topLeft(), Rect.bottomLeft());
    Painter.setPen(palette.light().color());
    Painter.drawLine(Rect.bottomLeft(), Rect.bottomRight());
    Painter.drawLine(Rect.topRight(), Rect.bottomRight());
    Painter.setPen(palette.shadow().color());
    Painter.drawLine(Rect.left() + 1, Rect.top() + 1, Rect.right() - 1, Rect.top() + 1);
    Painter.drawLine(Rect.left() + 1, Rect.top() + 1, Rect.left() + 1, Rect.bottom() - 1);
    Painter.setPen(palette.midlight().color());
    Painter.drawLine(Rect.left() + 1, Rect.bottom() - 1, Rect.right() - 1, Rect.bottom() - 1);
    Painter.drawLine(Rect.right() - 1, Rect.top() + 1, Rect.right() - 1, Rect.bottom() - 1);
    Rect.adjust(EdgeWidth, EdgeWidth, -EdgeWidth, -EdgeWidth);
}

}  // namespace

TCharListBox::TCharListBox(QWidget* Parent)
    : QWidget(Parent), FSelChar(QChar(0)), FCellWidth(ScaleToDPI(20)), FCellHeight(ScaleToDPI(25))
{
    setFixedSize(FixedSize());
    FBuffer = QImage(FixedSize(), QImage::Format_ARGB32_Premultiplied);
    setFocusPolicy(Qt::StrongFocus);
}

QSize TCharListBox::FixedSize() const
{
    // The 24 extra pixels are the two 10-pixel insets plus the two 2-pixel edges, leaving an inner
    // area of exactly Columns cells by Rows cells. Example: 20 by 25 pixel cells give 32 × 20 + 24
    // = 664 by 7 × 25 + 24 = 199.
    return QSize(Columns * FCellWidth + 24, Rows * FCellHeight + 24);
}

void TCharListBox::SetSelChar(QChar Value)
{
    if (Value == FSelChar)
        return;
    FSelChar = Value;
    update();
}

void TCharListBox::SetFontname(const QString& Value)
{
    if (Value == FFontName)
        return;
    FFontName = Value;
    update();
}

void TCharListBox::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    // Any resize from outside is undone, so the widget always matches the buffer allocated in the
    // constructor.
    if (size() != FixedSize())
        resize(FixedSize());
}

void TCharListBox::PaintBuffer()
{
    QPainter painter(&FBuffer);
    painter.fillRect(FBuffer.rect(), palette().window());
    QRect grid = FBuffer.rect().adjusted(GridInset, GridInset, -GridInset, -GridInset);
    DrawSunkenEdge(painter, grid);

    TMyGraphics g(&painter, false, true);
    // Painters on workers read the shared white brush, so it is never set.
    const TGPSolidBrush white(0xFFFFFFFF);
    g.FillRectangle(&white, TGPRectF(float(grid.x()), float(grid.y()), float(grid.width()), float(grid.height())));
    SetSharedPen(GridColor, 1, DashStyleSolid);
    const float left = float(grid.x());
    const float top = float(grid.y());
    // Lines are drawn only between cells; the sunken edge forms the outer border.
    for (int k = 1; k < Rows; ++k)
        g.DrawLine(GPSharedPen.get(), left, top + k * FCellHeight, left + grid.width(), top + k * FCellHeight);
    for (int k = 1; k < Columns; ++k)
        g.DrawLine(GPSharedPen.get(), left + k * FCellWidth, top, left + k * FCellWidth, top + grid.height());

    // A symbol font that is not installed shows its codes as the layout
    // draws them, through the free face that stands in for it.
    const QString face = SymbolFontText(FFontName, QString()).Font;
    const auto shown = [this](QChar C) { return SymbolFontText(FFontName, QString(C)).Text; };
    const std::unique_ptr<TGPFont> font = g.CreateFontPx(face, float(ScaleToDPI(16)), false, false);
    for (char16_t c = FirstChar; c <= LastChar; ++c) {
        if (QChar(c) == FSelChar)
            continue;
        // Example: 'A' (65) has index 33, which is column 1 of row 1.
        const int index = c - FirstChar;
        const TGPRectF cell(left + (index % Columns) * FCellWidth, top + (index / Columns) * FCellHeight,
                            float(FCellWidth), float(FCellHeight));
        g.DrawString(shown(QChar(c)), font.get(), 0xFF000000, cell, StringAlignmentCenter, StringAlignmentCenter);
    }

    // A selection below 32, such as the initial 0, draws no magnified cell.
    if (FSelChar.unicode() >= FirstChar && FSelChar.unicode() <= LastChar) {
        const int index = FSelChar.unicode() - FirstChar;
        // The magnified cell reaches 10 pixels beyond the cell on every side, so it covers parts
        // of the neighbouring cells.
        const TGPRectF r(left + (index % Columns) * FCellWidth - 10, top + (index / Columns) * FCellHeight - 10,
                         float(FCellWidth + 20), float(FCellHeight + 20));
        // A translucent white wash first fades the neighbours under the magnified cell; the second
        // fill tints it with the highlight colour at half alpha while focused, or a faint yellow
        // otherwise.
        GPSharedBrush->SetColor(0xA0FFFFFF);
        g.FillRectangle(GPSharedBrush.get(), r);
        const QColor highlight = palette().highlight().color();
        GPSharedBrush->SetColor(hasFocus() ? (0x80000000u | (highlight.rgb() & 0xFFFFFF)) : 0x40FFFF00u);
        g.FillRectangle(GPSharedBrush.get(), r);
        // The outline uses the gray grid pen set above.
        g.DrawRectangle(GPSharedPen.get(), r);
        const std::unique_ptr<TGPFont> big = g.CreateFontPx(face, float(ScaleToDPI(32)), false, false);
        g.DrawString(shown(FSelChar), big.get(), 0xFF000000, r, StringAlignmentCenter, StringAlignmentCenter);
    }
}

void TCharListBox::paintEvent(QPaintEvent*)
{
    PaintBuffer();
    QPainter painter(this);
    painter.drawImage(0, 0, FBuffer);
}

void TCharListBox::keyPressEvent(QKeyEvent* Event)
{
    int c = FSelChar.unicode();
    switch (Event->key()) {
    case Qt::Key_Left:
        // Left from 32, or from no selection, wraps to 255; Right from 255 or from no selection
        // goes to 32.
        c = c <= FirstChar ? LastChar : c - 1;
        break;
    case Qt::Key_Right:
        c = (c >= LastChar || c < FirstChar) ? FirstChar : c + 1;
        break;
    case Qt::Key_Up:
        if (c < FirstChar)
            c = FirstChar;
        else
            c = c < FirstChar + Columns ? c + (Rows - 1) * Columns : c - Columns;
        break;
    case Qt::Key_Down:
        if (c < FirstChar)
            c = FirstChar;
        else
            c = c > LastChar - Columns ? c - (Rows - 1) * Columns : c + Columns;
        break;
    default:
        QWidget::keyPressEvent(Event);
        return;
    }
    // Keys set FSelChar directly rather than through SetSelChar, so the selection is repainted
    // even if unchanged.
    FSelChar = QChar(char16_t(c));
    update();
}

void TCharListBox::mousePressEvent(QMouseEvent* Event)
{
    const QPoint p = Event->position().toPoint();
    const int column = (p.x() - GridInset) / FCellWidth;
    // The column and row are only used after the test below, which rejects points left of or above
    // the inset.
    const int row = (p.y() - GridInset) / FCellHeight;
    // Only a click on one of the cells selects.
    if (p.x() >= GridInset && p.y() >= GridInset && column < Columns && row < Rows) {
        FSelChar = QChar(char16_t(column + row * Columns + FirstChar));
        update();
    }
    // Focus is taken on every press, inside the cells or not.
    QWidget::mousePressEvent(Event);
    setFocus();
}

void TCharListBox::mouseReleaseEvent(QMouseEvent* Event)
{
    QWidget::mouseReleaseEvent(Event);
    // OnClick fires on release, after the press has already changed the selection.
    if (Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint()) && OnClick)
        OnClick(this);
}

void TCharListBox::focusInEvent(QFocusEvent* Event)
{
    QWidget::focusInEvent(Event);
    update();
}

void TCharListBox::focusOutEvent(QFocusEvent* Event)
{
    QWidget::focusOutEvent(Event);
    update();
}
