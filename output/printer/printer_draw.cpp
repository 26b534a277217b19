/*
 * Draws text, tab-stop columns, lines and bitmaps on the printer's painter FCanvas. Every drawing
 * method except the helpers TextWidth, DrawTextAt, PrintColumn and PrintRectColumns calls
 * BeforeDraw first. The tab stops are one file-wide list, replaced by SetTabs and read by
 * PrintColumn and PrintRectColumns, so all printers share them. A y given to the text methods is
 * the top of the text, and they return the x where the following text continues.
 */
#include "output/printer/lum_printers.h"

#include "platform/vcl/math_utils.h"

#include <QFontMetricsF>
#include <QTreeWidgetItem>

#include <algorithm>
#include <cmath>

namespace {

// Shared by every TPrinter and indexed by column number; when empty, every column simply follows
// the previous one.
std::vector<int32_t> Tabs;

}  // namespace

void SetTabs(const std::vector<int32_t>& NewTabs)
{
    Tabs = NewTabs;
}

// ---------------------------------------------------------------- text

int32_t TPrinter::TextWidth(const QString& Text)
{
    // Rounded up so the integer advance never falls short of the real one; the metrics are those
    // of the device, so widths match the printed resolution.
    return int32_t(std::ceil(QFontMetricsF(FCanvas.font(), FCanvas.device()).horizontalAdvance(Text)));
}

void TPrinter::DrawTextAt(double x, int32_t y, const QString& Text)
{
    const QFontMetricsF metrics(FCanvas.font(), FCanvas.device());
    // drawText takes the baseline, so the ascent is added to the top y.
    FCanvas.drawText(QPointF(x, y + metrics.ascent()), Text);
}

int32_t TPrinter::PrintText(int32_t x, int32_t y, const QString& Text, TPrintAlignment Alignment)
{
    BeforeDraw();
    const int32_t width = TextWidth(Text);
    // Left returns the end of the text; centre and right return the anchor x unchanged.
    switch (Alignment) {
    case paLeft:
        DrawTextAt(x, y, Text);
        return x + width;
    case paCenter:
        if (x == 0)
            x = PrintCenter();
        // Half a width can be fractional, hence the double x: width 101 centred at 300 starts at
        // 249.5.
        DrawTextAt(x - width / 2.0, y, Text);
        return x;
    case paRight:
        DrawTextAt(x - width, y, Text);
        return x;
    }
    return x;
}

int32_t TPrinter::PrintTabbedText(int32_t x, int32_t y, const QStringList& Texte)
{
    BeforeDraw();
    for (qsizetype i = 0; i < Texte.size(); ++i)
        x = PrintColumn(x, y, Texte[i], i);
    return x;
}

int32_t TPrinter::PrintTabbedText(int32_t x, int32_t y, const QString& Line)
{
    BeforeDraw();
    const QStringList columns = Line.split(QLatin1Char('\t'));
    // All fields but the last go through the tab stops, and the last is printed left-aligned where
    // they end; split always yields at least one element, so back() exists even for an empty line.
    for (qsizetype i = 0; i + 1 < columns.size(); ++i)
        x = PrintColumn(x, y, columns[i], i);
    return PrintText(x, y, columns.back(), paLeft);
}

// One column by the tab stops: beyond them one text after the other; a
// positive stop is a left-aligned column of that width, a negative one a
// right-aligned column.
int32_t TPrinter::PrintColumn(int32_t x, int32_t y, const QString& Text, qsizetype Index)
{
    if (Index >= qsizetype(Tabs.size()))
        return PrintText(x, y, Text, paLeft);
    const int32_t stop = Tabs[size_t(Index)];
    if (stop >= 0) {
        PrintText(x, y, Text, paLeft);
        // The next column starts a full stop further whatever the text's width: stop 200 at x 50
        // gives 250, and a longer text runs past it.
        return x + stop;
    }
    // x first moves by the stop's magnitude, so the text ends at the column's right edge and the
    // next column starts there: stop -120 at x 50 draws ending at 170 and returns 170.
    x -= stop;
    PrintText(x, y, Text, paRight);
    return x;
}

int32_t TPrinter::PrintRectText(int32_t x, int32_t y, bool Ellipsis, const QStringList& Texte)
{
    BeforeDraw();
    return PrintRectColumns(x, y, Ellipsis, Texte, false);
}

int32_t TPrinter::PrintListItem(int32_t x, int32_t y, const QTreeWidgetItem& ListItem)
{
    BeforeDraw();
    QStringList columns;
    // At least one column is taken, so an item reporting none still prints its (empty) first text.
    for (int c = 0; c < std::max(1, ListItem.columnCount()); ++c)
        columns.append(ListItem.text(c));
    // A negative x asks for the first column right-aligned; its magnitude is the position.
    return PrintRectColumns(std::abs(x), y, true, columns, x < 0);
}

// Columns inside their tab stops: each drawn on one line into a rectangle
// of the stop's width less an "n" and the height of an "X", right-aligned
// at a negative stop (or for the first column when FirstRight), cut with
// an ellipsis when asked; the next column starts an "n" further.
int32_t TPrinter::PrintRectColumns(int32_t x, int32_t y, bool Ellipsis, const QStringList& Texte, bool FirstRight)
{
    const QFontMetricsF metrics(FCanvas.font(), FCanvas.device());
    const int32_t gap = TextWidth(QStringLiteral("n"));
    const double height = metrics.height();
    for (qsizetype i = 0; i < Texte.size(); ++i) {
        // Past the last stop the texts follow one another as in PrintText.
        if (i >= qsizetype(Tabs.size())) {
            x = PrintText(x, y, Texte[i], paLeft);
            continue;
        }
        const int32_t stop = Tabs[size_t(i)];
        // Clamped so a stop narrower than an "n" gives an empty box: stop -150 with an "n" of 10
        // is a 140 box, the next column at x + 150.
        const int32_t width = std::max(0, std::abs(stop) - gap);
        const QRectF box(x, y, width, height);
        const bool right = stop < 0 || (i == 0 && FirstRight);
        const QString text = Ellipsis ? metrics.elidedText(Texte[i], Qt::ElideRight, width) : Texte[i];
        // save and restore confine the clip to this column; without them each IntersectClip would
        // narrow the clip for every later drawing.
        FCanvas.save();
        FCanvas.setClipRect(box, Qt::IntersectClip);
        FCanvas.drawText(box, Qt::TextSingleLine | (right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop, text);
        FCanvas.restore();
        // For a stop smaller than an "n" the advance is only the "n" itself.
        x = x + width + gap;
    }
    return x;
}

// ---------------------------------------------------------------- lines

void TPrinter::PrintLine(int32_t X1, int32_t X2, int32_t Y, int32_t Dicke, TColor Farbe, Qt::PenStyle PenStyle)
{
    BeforeDraw();
    // The pen stays set after the call, so the three-argument PrintVLine draws with whichever pen
    // was set last; FlatCap makes the line end exactly at X1 and X2.
    FCanvas.setPen(QPen(ColorToQColor(Farbe), std::max(0, Dicke), PenStyle, Qt::FlatCap));
    FCanvas.drawLine(QPointF(X1, Y), QPointF(X2, Y));
}

void TPrinter::PrintVLine(int32_t X, int32_t Y1, int32_t Y2)
{
    BeforeDraw();
    FCanvas.drawLine(QPointF(X, Y1), QPointF(X, Y2));
}

void TPrinter::PrintVLine(int32_t X, int32_t Y1, int32_t Y2, int32_t Dicke, TColor Farbe)
{
    BeforeDraw();
    FCanvas.setPen(QPen(ColorToQColor(Farbe), std::max(0, Dicke), Qt::SolidLine, Qt::FlatCap));
    FCanvas.drawLine(QPointF(X, Y1), QPointF(X, Y2));
}

// ---------------------------------------------------------------- bitmaps

void TPrinter::PrintBitmap(const TRect& DestRect, const TBitmap& Bitmap, bool UseHalftone)
{
    // The whole bitmap is the source.
    PrintBitmap(DestRect, Bitmap, TRect{0, 0, Bitmap.Width(), Bitmap.Height()}, UseHalftone);
}

// Large pictures go in a grid of 10 x 10 tiles, so that no single stretch
// handles the whole picture. Each destination tile takes exactly its share
// of the source, so the tiles meet without gaps and show what one stretch
// would show.
void TPrinter::PrintBitmap(const TRect& DestRect, const TBitmap& Bitmap, const TRect& SrcRect, bool UseHalftone)
{
    BeforeDraw();
    if (Bitmap.Empty() || SrcRect.IsEmpty())
        return;
    // Corners go through ToDevice and are normalized, so reversed corners still give a positive
    // rectangle; the painter's transform is reset below to draw in these coordinates.
    const QRect dest = QRectF(ToDevice(DestRect.Left, DestRect.Top), ToDevice(DestRect.Right, DestRect.Bottom))
                           .normalized()
                           .toRect();
    if (dest.isEmpty())
        return;
    FCanvas.save();
    FCanvas.resetTransform();
    FCanvas.setRenderHint(QPainter::SmoothPixmapTransform, UseHalftone);
    const QImage& image = Bitmap.Handle();
    const QRectF src(SrcRect.Left, SrcRect.Top, SrcRect.Width(), SrcRect.Height());
    // Area times bits per pixel (at least 1) decides: 100 x 50 at 1 bit is 5000, one draw; at 24
    // bits 120000, tiled.
    if (int64_t(dest.width()) * dest.height() * std::max(1, FBitsPerPixel) < 16000) {
        FCanvas.drawImage(QRectF(dest), image, src);
    } else {
        // 64-bit product against overflow; neighbouring tiles share one edge value, so for a
        // length of 25 the edges are 0, 2, 5, 7, 10, 12, 15, 17, 20, 22, 25.
        const auto edge = [](int start, int length, int i) { return start + int(int64_t(length) * i / 10); };
        const double sx = src.width() / dest.width();
        const double sy = src.height() / dest.height();
        for (int row = 0; row < 10; ++row) {
            const int top = edge(dest.top(), dest.height(), row);
            const int bottom = edge(dest.top(), dest.height(), row + 1);
            for (int col = 0; col < 10; ++col) {
                const int left = edge(dest.left(), dest.width(), col);
                const int right = edge(dest.left(), dest.width(), col + 1);
                // A length under 10 gives some tiles of zero size, which are skipped.
                if (right <= left || bottom <= top)
                    continue;
                // The source tile uses the same scale as the whole picture, so it may start and
                // end at fractional source pixels.
                const QRectF tileSrc(src.left() + (left - dest.left()) * sx, src.top() + (top - dest.top()) * sy,
                                     (right - left) * sx, (bottom - top) * sy);
                FCanvas.drawImage(QRectF(left, top, right - left, bottom - top), image, tileSrc);
            }
        }
    }
    FCanvas.restore();
}
