/*
 * Paints the grid and formats cell values as text. PaintGrid measures the layout and draws the
 * grid lines. It then paints four areas, each clipped to its own rectangle: the fixed corner, the
 * header row, the row header column and the data cells, and fills what lies beyond the last column
 * and row. DrawCells walks cells from a start cell and pixel, works out each one's focus and
 * selection state, background, font and pen, and hands it to PaintCell. PaintCell draws row
 * headers and captions and passes data cells to PaintDataCell by column type. Rects are worked out
 * left to right and flipped by MirrorRect.
 */
#include "controls/input_grid.h"

#include "controls/edit_format_settings.h"
#include "controls/grid_editors.h"
#include "controls/grid_routines.h"
#include "controls/image_buttons.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/vcl/format.h"

#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace {

QRect ToQRect(const TRect& R) { return QRect(R.Left, R.Top, R.Width(), R.Height()); }

TRect Inset(TRect R, int32_t Dx, int32_t Dy) { return {R.Left + Dx, R.Top + Dy, R.Right - Dx, R.Bottom - Dy}; }

bool IsListKind(TGridColumnType Kind) { return Kind == gctUpDownList || Kind == gctDropDownList; }

}  // namespace

// A black arrow pointing right, 6 by 11 pixels, built once on first use: row y is y+1 pixels wide
// up to the middle and 11-y after it, so widths go 1 to 6 and back to 1.
const QImage& GridArrowBitmap()
{
    static const QImage arrow = [] {
        QImage image(6, 11, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        for (int y = 0; y < 11; ++y) {
            const int width = y < 6 ? y + 1 : 11 - y;
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, 0xFF000000);
        }
        return image;
    }();
    return arrow;
}

// The grid counts as focused while its editor has the focus, as well as when the grid or its
// viewport does.
bool TInputGrid::GridFocused() const
{
    if (FEditControl && FEditControl->Focused())
        return true;
    const QWidget* focus = window()->focusWidget();
    return focus == this || focus == viewport();
}

// ---- Cell text ------------------------------------------------------------------

int32_t TInputGrid::ListEntryIndex(TGridColumn* Column, int32_t ACol, int32_t ARow, bool& OK)
{
    // Finds the list entry a cell refers to in the way the column stores it: as the index itself,
    // as an object attached to an entry, or as the entry's text. OK reports whether the cell gave
    // a value; a ListValue outside the switch gives -1.
    switch (Column->ListValue()) {
    case gclvAsValue: {
        int32_t value = 0;
        DoGetValue(ACol, ARow, value, OK);
        return value;
    }
    case gclvAsData: {
        void* data = nullptr;
        DoGetListData(ACol, ARow, data, OK);
        return Column->Strings().IndexOfObject(static_cast<TObject*>(data));
    }
    case gclvAsText: {
        QString text;
        DoGetText(ACol, ARow, text, OK);
        return Column->Strings().IndexOf(text);
    }
    }
    return -1;
}

QString TInputGrid::GetCellText(int32_t ACol, int32_t ARow)
{
    // Columns and rows out of range, and rows past the item list, have no text.
    if (ACol < 0 || ACol >= ColCount() || ARow < 0 || ARow >= FRowCount || ARow >= ItemCount())
        return {};
    // The owner's handler comes first; one that throws counts as having given no text.
    if (OnGetCellText && HasValue(ACol, ARow)) {
        QString text;
        bool ok = false;
        try {
            OnGetCellText(this, ACol, ARow, ItemAt(ARow), text, ok);
        } catch (...) {
            ok = false;
        }
        if (ok)
            return text;
    }
    TGridColumn* column = FGridColumns->Items(ACol);
    bool ok = true;
    QString text;
    // Used when a typed value is missing: the cell's plain text is read instead, with ok reset.
    const auto fallBack = [&] {
        ok = true;
        text.clear();
        DoGetText(ACol, ARow, text, ok);
    };
    switch (column->GridColType()) {
    case gctFixText:
    case gctEditText:
    case gctEditButton:
    case gctEditExtern:
        DoGetText(ACol, ARow, text, ok);
        break;
    case gctFixFloat:
    case gctEditFloat:
    case gctFloatInput: {
        double value = 0.0;
        DoGetFloat(ACol, ARow, value, ok);
        // Plain float columns show nothing without a value; only the input kind falls back to
        // text.
        if (ok)
            text = FormatFloat(column->Format(), value, EditFormatSettings());
        else if (column->GridColType() == gctFloatInput)
            fallBack();
        break;
    }
    case gctFixDate:
    case gctEditDate:
    case gctFixTime:
    case gctEditTime:
    case gctFixDateTime:
    case gctEditDateTime: {
        TDateTime value = 0;
        DoGetDateTime(ACol, ARow, value, ok);
        if (!ok) {
            fallBack();
            break;
        }
        const TGridColumnType kind = column->GridColType();
        if (kind == gctFixDate || kind == gctEditDate)
            text = DateToEditText(value, column->DateZero());
        else if (kind == gctFixTime || kind == gctEditTime)
            text = TimeToEditText(value, true, column->TimeZero());
        else
            text = DateTimeToEditText(value, column->DateTimeZero());
        break;
    }
    case gctFixValue:
    case gctEditValue:
    case gctUpDownValue:
    case gctIntInput: {
        int32_t value = 0;
        DoGetValue(ACol, ARow, value, ok);
        if (ok)
            text = QString::number(value);
        else
            fallBack();
        break;
    }
    case gctUpDownList:
    case gctDropDownList: {
        const int32_t index = ListEntryIndex(column, ACol, ARow, ok);
        // An index outside the list falls back to the cell's text.
        if (ok && index >= 0 && index < column->Strings().Count())
            text = column->Strings()[index];
        else
            fallBack();
        break;
    }
    default:
        break;
    }
    // A failed read gives an empty string rather than partial text.
    return ok ? text : QString();
}

// ---- Swatches and list entries --------------------------------------------------

void TInputGrid::DrawColorCell(QPainter* Canvas, TRect Rect, uint32_t Color)
{
    // Draws the swatch a pixel inside the cell. A colour whose top byte is below 0xFF is not
    // opaque, so a checkerboard goes beneath it to show its transparency; that brush is made once
    // and kept in FBkgrBrush.
    Rect = Inset(Rect, 1, 1);
    if (Rect.IsEmpty())
        return;
    TMyGraphics graphics(Canvas, false, true);
    graphics.SetSmoothingMode(SmoothingModeNone);
    const TGPRectF area(float(Rect.Left), float(Rect.Top), float(Rect.Width()), float(Rect.Height()));
    if ((Color >> 24) != 0xFF) {
        if (!FBkgrBrush)
            FBkgrBrush = std::make_unique<TGPHatchBrush>(HatchStyleLargeCheckerBoard, 0xFF808080, 0xFFFFFFFF);
        graphics.FillRectangle(FBkgrBrush.get(), area);
    }
    const TGPSolidBrush brush(Color);
    graphics.FillRectangle(&brush, area);
}

void TInputGrid::DrawListItem(QPainter* Canvas, const TStringList* Items, int32_t Index, TRect Rect,
                              TOwnerDrawState State, bool& Done)
{
    // Only the owner draws list entries; without a handler Done stays as it came in, and
    // PaintDataCell then draws the text.
    if (OnDrawListItem)
        OnDrawListItem(this, Col(), Row(), Canvas, Items, Index, Rect, State, Done);
}

// ---- Painting ---------------------------------------------------------------------

void TInputGrid::paintEvent(QPaintEvent* Event)
{
    QPainter canvas(viewport());
    PaintGrid(canvas, Event->rect());
    // While a column is sized a dotted line shows where its border will be.
    if (FGridState == igsColSizing) {
        const int32_t x = Mirrored() ? viewport()->width() - FSizingPos : FSizingPos;
        canvas.setPen(QPen(Qt::black, 1, Qt::DotLine));
        canvas.drawLine(x, 0, x, viewport()->height());
    }
}

void TInputGrid::FillGradient(QPainter& Canvas, const TRect& R)
{
    // From the middle of the first pixel row to the middle of the last.
    QLinearGradient gradient(0, R.Top + 0.5, 0, std::max(R.Top, R.Bottom - 1) + 0.5);
    gradient.setColorAt(0, ColorToQColor(FGradientStartColor));
    gradient.setColorAt(1, ColorToQColor(FGradientEndColor));
    Canvas.fillRect(ToQRect(R), gradient);
}

void TInputGrid::PaintGrid(QPainter& Canvas, const QRect& Clip)
{
    const TGridLayout layout = MeasureLayout();
    const TAxisLayout& h = layout.Horz;
    const TAxisLayout& v = layout.Vert;
    // Lines are drawn first, and the cells fill only their own rects, so lines stay visible in the
    // gaps between them.
    if (h.LineWidth > 0 || v.LineWidth > 0)
        DrawLines(Canvas, layout);

    // Only a single column is shifted by its pixel offset.
    const int32_t offset = ColCount() == 1 ? FColOffset : 0;
    const int32_t w = h.ClientExtent;
    // Without columns or rows the first scrolled cell is -1.
    const int32_t left = std::max(FTopLeft.X, 0);
    const int32_t top = std::max(FTopLeft.Y, 0);
    // Each area is clipped so cells running past it, such as a partly shown last column or a
    // shifted single column, cannot paint over the fixed parts.
    const auto clipped = [&](const TRect& area, auto&& paint) {
        Canvas.save();
        Canvas.setClipRect(ToQRect(MirrorRect(area)));
        paint();
        Canvas.restore();
    };
    if (FFixedCols > 0)
        clipped(TRect{0, 0, h.FixedEnd, v.FixedEnd},
                [&] { DrawCells(Canvas, Clip, -1, -1, 0, 0, h.FixedEnd, v.FixedEnd, FFixedColor, gdFixed); });
    clipped(TRect{h.FixedEnd, 0, w, v.FixedEnd}, [&] {
        DrawCells(Canvas, Clip, left, -1, h.FixedEnd - offset, 0, h.CellsEnd, v.FixedEnd, FFixedColor, gdFixed);
    });
    if (FFixedCols > 0)
        clipped(TRect{0, v.FixedEnd, h.FixedEnd, v.ClientExtent}, [&] {
            DrawCells(Canvas, Clip, -1, top, 0, v.FixedEnd, h.FixedEnd, v.CellsEnd, FFixedColor, gdFixed);
        });
    clipped(TRect{h.FixedEnd, v.FixedEnd, w, v.ClientExtent}, [&] {
        DrawCells(Canvas, Clip, left, top, h.FixedEnd - offset, v.FixedEnd, h.CellsEnd, v.CellsEnd,
                  FColor, 0);
    });

    // Past the last column the header strip gets the header look and the rest the grid colour;
    // below the last row the grid colour fills to the bottom.
    if (h.CellsEnd < w) {
        const TRect header = MirrorRect({h.CellsEnd, 0, w, ScaleToDPI(FFixedHeight)});
        if (FGradientFill)
            FillGradient(Canvas, header);
        else
            Canvas.fillRect(ToQRect(header), ColorToQColor(FFixedColor));
        Canvas.fillRect(ToQRect(MirrorRect({h.CellsEnd, ScaleToDPI(FFixedHeight) + 1, w, v.CellsEnd})),
                        ColorToQColor(FColor));
    }
    if (v.CellsEnd < v.ClientExtent)
        Canvas.fillRect(ToQRect(MirrorRect({0, v.CellsEnd, h.CellsEnd, v.ClientExtent})), ColorToQColor(FColor));
}

// Collects the pixel where each visible cell ends, which is where its line starts, then draws the
// lines area by area. Data lines are gray on a silver background and silver otherwise, and fixed
// lines are white over a gradient and black otherwise.
void TInputGrid::DrawLines(QPainter& Canvas, const TGridLayout& L)
{
    const TAxisLayout& h = L.Horz;
    const TAxisLayout& v = L.Vert;
    const int32_t offset = ColCount() == 1 ? FColOffset : 0;
    // Where the lines after the cells lie: the fixed cell's, then the
    // scrolled cells' up to the end of the drawn cells.
    std::vector<int32_t> colLines, rowLines;
    colLines.reserve(std::max(h.LastFullCell - h.FirstCell, v.LastFullCell - v.FirstCell) + 3);
    rowLines.reserve(colLines.capacity());
    for (int32_t i = std::max(h.FirstCell, 0), x = h.FixedEnd - offset; i < h.CellCount && x < h.CellsEnd; ++i) {
        const int32_t size = h.CellSize(i);
        if (size == 0)
            continue;
        x += size;
        colLines.push_back(x);
        x += h.LineWidth;
    }
    for (int32_t i = std::max(v.FirstCell, 0), y = v.FixedEnd; i < v.CellCount && y < v.CellsEnd; ++i) {
        // Rows all count here, since they share one height.
        y += v.CellSize(i);
        rowLines.push_back(y);
        y += v.LineWidth;
    }
    const int32_t fixedCol = FFixedCols > 0 ? FFirstColWidth : -1;
    const int32_t fixedRow = FFixedRows > 0 ? ScaleToDPI(FFixedHeight) : -1;

    const TColor dataColor = ColorToRGB(FColor) == clSilver ? clGray : clSilver;
    const TColor fixedColor = FGradientFill ? clWhite : clBlack;
    const int32_t width = Canvas.device()->width();

    const auto lines = [&](bool vertical, const std::vector<int32_t>& at, int32_t from, int32_t to, TColor color) {
        const int32_t lw = vertical ? h.LineWidth : v.LineWidth;
        if (lw <= 0 || at.empty() || to <= from)
            return;
        QPen pen(ColorToQColor(color));
        // A wide line uses a flat-capped pen of that width centred in the line band, so width 3 at
        // 100 is centred at 101.5 and covers 100 to 103. A one-pixel line uses a cosmetic pen
        // through the pixel centre.
        if (lw > 1) {
            pen.setWidth(lw);
            pen.setCapStyle(Qt::FlatCap);
            pen.setJoinStyle(Qt::MiterJoin);
        } else {
            pen.setWidth(0);
        }
        Canvas.setPen(pen);
        std::vector<QLineF> segments;
        segments.reserve(at.size());
        for (const int32_t p : at) {
            if (vertical) {
                double x = lw > 1 ? p + lw / 2.0 : p + 0.5;
                if (Mirrored())
                    x = width - x;
                segments.emplace_back(x, from, x, to);
            } else {
                const double y = lw > 1 ? p + lw / 2.0 : p + 0.5;
                double x1 = from, x2 = to;
                if (Mirrored()) {
                    x1 = width - to;
                    x2 = width - from;
                }
                segments.emplace_back(x1, y, x2, y);
            }
        }
        Canvas.drawLines(segments.data(), static_cast<int>(segments.size()));
    };
    const auto area = [&](const std::vector<int32_t>& cols, const std::vector<int32_t>& rows, int32_t x1, int32_t y1,
                          int32_t x2, int32_t y2, TInputGridOptions vertOption, TInputGridOptions horzOption,
                          TColor lineColor, TColor areaColor) {
        // A direction whose option is off is drawn in the area's colour, which blanks it. With the
        // horizontal option on, horizontal lines go last and lie on top at crossings; otherwise
        // the vertical ones do.
        const TColor vertColor = (FOptions & vertOption) ? lineColor : areaColor;
        const TColor horzColor = (FOptions & horzOption) ? lineColor : areaColor;
        if (FOptions & horzOption) {
            lines(true, cols, y1, y2, vertColor);
            lines(false, rows, x1, x2, horzColor);
        } else {
            lines(false, rows, x1, x2, horzColor);
            lines(true, cols, y1, y2, vertColor);
        }
    };
    const std::vector<int32_t> fixedCols = fixedCol >= 0 ? std::vector<int32_t>{fixedCol} : std::vector<int32_t>{};
    const std::vector<int32_t> fixedRows = fixedRow >= 0 ? std::vector<int32_t>{fixedRow} : std::vector<int32_t>{};
    Canvas.save();
    // Antialiasing is off so lines stay on whole pixels.
    Canvas.setRenderHint(QPainter::Antialiasing, false);
    if (FFixedCols > 0)
        area(fixedCols, fixedRows, 0, 0, h.FixedEnd, v.FixedEnd, igoFixedVertLine, igoFixedHorzLine, fixedColor,
             FFixedColor);
    Canvas.save();
    // The scrolled lines are clipped to the right of the row header so a shifted single column
    // cannot draw into it.
    Canvas.setClipRect(ToQRect(MirrorRect({h.FixedEnd, 0, h.ClientExtent, v.ClientExtent})));
    area(colLines, fixedRows, h.FixedEnd, 0, h.CellsEnd, v.FixedEnd, igoFixedVertLine, igoFixedHorzLine, fixedColor,
         FFixedColor);
    area(colLines, rowLines, h.FixedEnd, v.FixedEnd, h.CellsEnd, v.CellsEnd, igoVertLine, igoHorzLine, dataColor,
         FColor);
    Canvas.restore();
    if (FFixedCols > 0)
        area(fixedCols, rowLines, 0, v.FixedEnd, h.FixedEnd, v.CellsEnd, igoFixedVertLine, igoFixedHorzLine,
             fixedColor, FFixedColor);
    Canvas.restore();
}

// Walks cells from ACol, ARow at StartX, StartY until the stop edges or the last row or column; -1
// as a start stands for the fixed column or header row. Zero-width columns take no room, and cells
// outside Clip are skipped but still advance the position.
void TInputGrid::DrawCells(QPainter& Canvas, const QRect& Clip, int32_t ACol, int32_t ARow, int32_t StartX,
                           int32_t StartY, int32_t StopX, int32_t StopY, TColor AreaColor, TGridDrawState AreaState)
{
    const int32_t hLine = LineWidthOf(true);
    const int32_t vLine = LineWidthOf(false);
    const bool focused = GridFocused();
    const bool dataArea = ACol >= 0 && ARow >= 0;
    const bool headerArea = ARow < 0;
    const bool rowHeaderArea = ACol < 0 && ARow >= 0;
    const bool fixedLines3D = (FOptions & (igoFixedVertLine | igoFixedHorzLine)) != 0;
    for (int32_t row = ARow, y = StartY; y < StopY && row < FRowCount; ++row) {
        const int32_t height = GetRowHeights(row);
        // A row whose item list ended before it shows nothing.
        const bool hasItem = !dataArea || row < ItemCount();
        // Data rows show their value only when ShowRow allows; fixed cells always do.
        const bool showValue = dataArea && hasItem ? ShowRow(row) : hasItem;
        for (int32_t col = ACol, x = StartX; x < StopX && col < ColCount(); ++col) {
            const int32_t width = GetColWidths(col);
            if (width == 0)
                continue;
            const TRect where{x, y, x + width, y + height};
            x += width + hLine;
            const TRect rect = MirrorRect(where);
            if (!Clip.intersects(ToQRect(rect)))
                continue;
            TGridDrawState state = AreaState;
            // Only an editable grid marks the focused cell, and only while the grid is focused or
            // its editor shows.
            if ((focused || EditorVisible()) && !FReadOnly && col == FCurrent.X && row == FCurrent.Y)
                state |= gdFocused;
            // Row select marks every cell of the current row outside the row header column.
            if (ACol >= 0 && (FOptions & igoRowSelect) && row == FCurrent.Y)
                state |= gdSelected;
            if (!(state & gdFocused)) {
                // A header cell over a gradient gets the gradient, the header font and the owner's
                // drawing or the caption, without going through PaintCell.
                if (headerArea && FGradientFill) {
                    FillGradient(Canvas, rect);
                    Canvas.setFont(FHeaderFont);
                    Canvas.setPen(ColorToQColor(isEnabled() ? clBtnText : clGrayText));
                    bool drawed = false;
                    if (OnDrawHeader)
                        OnDrawHeader(this, col, -1, nullptr, &Canvas, rect, state, drawed);
                    if (!drawed && col >= 0) {
                        const TGridColumn* column = FGridColumns->Items(col);
                        DrawCellText(&Canvas, column->Caption(), ToQRect(Inset(rect, 2, 2)), column->CapAlignment(),
                                     column->CapLayout(), isEnabled(), !isEnabled());
                    }
                } else {
                    if (rowHeaderArea && FGradientFill)
                        FillGradient(Canvas, rect);
                    else if ((state & gdSelected) && !(state & gdFocused))
                        Canvas.fillRect(ToQRect(rect), ColorToQColor(focused ? clHighlight : clBtnFace));
                    else
                        Canvas.fillRect(ToQRect(rect), ColorToQColor(AreaColor));
                    Canvas.setFont(rowHeaderArea ? FFixedFont : headerArea ? FHeaderFont : font());
                    TColor text = dataArea ? clWindowText : clBtnText;
                    if (state & gdSelected)
                        text = focused ? clHighlightText : clBtnText;
                    if (!isEnabled())
                        text = clGrayText;
                    Canvas.setPen(ColorToQColor(text));
                    PaintCell(Canvas, col, row, rect, state, showValue);
                }
                // Fixed cells get raised edges where fixed lines are on: right and bottom in one
                // call, left and top in the other, each from its own copy of the rect. With only
                // horizontal fixed lines the rect reaches right over the vertical line's width;
                // with only vertical ones it reaches down over the horizontal line's width.
                if ((state & gdFixed) && fixedLines3D) {
                    uint32_t first = 0, second = 0;
                    if (FOptions & igoFixedVertLine) {
                        first |= BF_RIGHT;
                        second |= BF_LEFT;
                    }
                    if (FOptions & igoFixedHorzLine) {
                        first |= BF_BOTTOM;
                        second |= BF_TOP;
                    }
                    QRect edge = ToQRect(rect);
                    if (!(first & BF_RIGHT))
                        edge.setRight(edge.right() + hLine);
                    else if (!(first & BF_BOTTOM))
                        edge.setBottom(edge.bottom() + vLine);
                    QRect edge2 = edge;
                    DrawEdges(Canvas, edge, BDR_RAISEDINNER, first);
                    DrawEdges(Canvas, edge2, BDR_RAISEDINNER, second);
                }
            } else if (col >= 0 && !EditorVisible()) {
                Canvas.setFont(font());
                Canvas.fillRect(ToQRect(rect), ColorToQColor(focused ? clHighlight : clBtnFace));
                Canvas.setPen(ColorToQColor(focused ? clHighlightText : clBtnText));
                PaintCell(Canvas, col, row, rect, state, showValue);
            }
        }
        y += height + vLine;
    }
}

void TInputGrid::PaintCell(QPainter& Canvas, int32_t ACol, int32_t ARow, TRect ARect, TGridDrawState AState,
                           bool ShowValue)
{
    const bool enabled = isEnabled();
    // Row header cells take the owner's drawing first, then the current-row arrow and the row
    // number; the corner cell draws nothing of its own.
    if (ACol < 0) {
        bool drawed = false;
        if (OnDrawFixed) {
            OnDrawFixed(this, ACol, ARow, ARow >= 0 ? ItemAt(ARow) : nullptr, &Canvas, ARect, AState, drawed);
            if (drawed)
                return;
        }
        if (ARow < 0)
            return;
        TRect r = Inset(ARect, 2, 2);
        if (FOptions & igoRowIndicator) {
            // The arrow marks the current row, centred vertically, and while the indicator is on
            // every row's text moves 2 px right to clear it.
            if (ARow == FCurrent.Y) {
                const QImage& arrow = GridArrowBitmap();
                Canvas.drawImage(r.Left + 2, (r.Top + r.Bottom - arrow.height()) / 2, arrow);
            }
            r.Left += 2;
        }
        // Numbers count from FTopRowNo: with FTopRowNo 1, row 0 reads "1:".
        if (FOptions & igoRowNumbers)
            DrawCellText(&Canvas, QStringLiteral("%1:").arg(ARow + FTopRowNo), ToQRect(r), taRightJustify, tlCenter,
                         enabled, !enabled);
        return;
    }
    TGridColumn* column = FGridColumns->Items(ACol);
    if (ARow < 0) {
        bool drawed = false;
        if (OnDrawHeader)
            OnDrawHeader(this, ACol, -1, nullptr, &Canvas, ARect, AState, drawed);
        if (!drawed)
            DrawCellText(&Canvas, column->Caption(), ToQRect(Inset(ARect, 2, 2)), column->CapAlignment(),
                         column->CapLayout(), enabled, !enabled);
        return;
    }
    // Data cells past the item list stay empty, and an editable focused cell under a shown editor
    // is left to the editor.
    if (ARow >= ItemCount())
        return;
    if (IsFixedColumnType(column->GridColType()) || !(AState & gdFocused) || !EditorVisible())
        PaintDataCell(Canvas, column, ACol, ARow, ARect, AState, ShowValue);
}

// Images, buttons and check boxes are drawn even when ShowValue is false. Other types need it,
// then go to the owner's OnDrawCell, a colour swatch, the owner's list entry drawing, and last the
// cell's text.
void TInputGrid::PaintDataCell(QPainter& Canvas, TGridColumn* Column, int32_t ACol, int32_t ARow, TRect ARect,
                               TGridDrawState AState, bool ShowValue)
{
    const bool enabled = isEnabled();
    const bool selected = (AState & gdSelected) != 0;
    switch (Column->GridColType()) {
    case gctImage: {
        if (!FEnabledImages)
            return;
        // A failed read draws index -1; the image is aligned like the column's cells and centred
        // vertically.
        int32_t index = -1;
        bool ok = true;
        DoGetValue(ACol, ARow, index, ok);
        if (!ok)
            index = -1;
        const int32_t iw = FEnabledImages->Width();
        const int32_t x = Column->CellAlignment() == taLeftJustify    ? ARect.Left
                          : Column->CellAlignment() == taRightJustify ? ARect.Right - iw
                                                                      : (ARect.Left + ARect.Right - iw) / 2;
        FEnabledImages->Draw(Canvas, x, (ARect.Top + ARect.Bottom - FEnabledImages->Height()) / 2, index, true);
        return;
    }
    case gctButton: {
        QRect face = ToQRect(ARect);
        Canvas.fillRect(face, ColorToQColor(clBtnFace));
        DrawEdges(Canvas, face, BDR_RAISEDINNER, BF_RECT);
        const TRect r = Inset(ARect, 1, 1);
        int32_t index = 0;
        bool ok = true;
        DoGetValue(ACol, ARow, index, ok);
        // Without a value from the owner, the button takes the column's enabled or disabled image
        // index by whether the row is selected.
        if (!ok || !OnGetValue || !HasValue(ACol, ARow))
            index = selected ? Column->EnabledIndex() : Column->DisabledIndex();
        // The column may ask for the default image lists; otherwise the grid's lists are used, the
        // disabled one falling back to the enabled list.
        TCustomImageList* enabledImages = Column->DefaultImages() ? DefaultImages18(true) : FEnabledImages;
        TCustomImageList* disabledImages = Column->DefaultImages() ? DefaultImages18(false)
                                           : FDisabledImages           ? FDisabledImages
                                                                       : FEnabledImages;
        DrawButtonFace(Canvas, selected ? enabledImages : disabledImages, index, r, Point(0, 0),
                       Column->GetFirstString(), blGlyphLeft, -1, 4, true, false,
                       selected ? TButtonState::bsUp : TButtonState::bsDisabled,
                       selected || disabledImages != enabledImages, nullptr);
        return;
    }
    case gctCheckBox: {
        // Rows that hide their value show a grayed box.
        if (ShowValue) {
            bool checked = false, ok = true;
            DoGetCheck(ACol, ARow, checked, ok);
            DrawCheckBox(&Canvas, ToQRect(ARect), ok && checked ? cbChecked : cbUnchecked, !selected, true);
        } else {
            DrawCheckBox(&Canvas, ToQRect(ARect), cbGrayed, !selected, false);
        }
        return;
    }
    default:
        break;
    }
    if (!ShowValue)
        return;
    if (OnDrawCell && HasValue(ACol, ARow)) {
        bool drawed = false;
        OnDrawCell(this, ACol, ARow, ItemAt(ARow), &Canvas, ARect, AState, drawed);
        if (drawed)
            return;
    }
    if (Column->GridColType() == gctColorBox) {
        // The colour starts at a default that DoGetColor may replace.
        uint32_t color = 0xFFFFFF;
        DoGetColor(ACol, ARow, color);
        DrawColorCell(&Canvas, ARect, color);
        return;
    }
    if (IsListKind(Column->GridColType())) {
        bool ok = true;
        const int32_t index = ListEntryIndex(Column, ACol, ARow, ok);
        if (ok && index >= 0 && index < Column->Strings().Count()) {
            bool done = false;
            DrawListItem(&Canvas, &Column->Strings(), index, ARect, 0, done);
            if (done)
                return;
        }
    }
    // Text comes from GetCellText, which formats by column type; empty text draws nothing.
    const QString text = GetCellText(ACol, ARow);
    if (!text.isEmpty())
        DrawCellText(&Canvas, text, ToQRect(Inset(ARect, 2, 2)), Column->CellAlignment(), tlCenter, enabled, !enabled);
}
