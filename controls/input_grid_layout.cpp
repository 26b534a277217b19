/*
 * Measures the grid's geometry one axis at a time and uses it to map points to cells, cells to
 * rectangles, and scroll requests to a new first visible cell. MeasureFixedParts sets each axis's
 * line width, fixed header extent, first scrolled cell, cell count and size function. MeasureAxis
 * then walks the scrolled cells to find where they end and which one is last shown whole. Most
 * functions below measure afresh through MeasureLayout rather than keep a layout. Rows, and
 * columns when there are several, scroll by whole cells against a 0 to 127 bar range; a single
 * column scrolls by pixels through FColOffset.
 */
#include "controls/input_grid.h"

#include "controls/grid_editors.h"
#include "platform/vcl/math_utils.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>

// ---- Measuring ------------------------------------------------------------------

int32_t TInputGrid::LineWidthOf(bool Horizontal) const
{
    // The horizontal axis is crossed by vertical lines, so it takes the vertical line options. A
    // line of FGridLineWidth is counted when either the fixed or the data option of that direction
    // is set; otherwise lines take no room at all.
    const TInputGridOptions options =
        Horizontal ? (igoFixedVertLine | igoVertLine) : (igoFixedHorzLine | igoHorzLine);
    return (FOptions & options) ? FGridLineWidth : 0;
}

void TInputGrid::MeasureFixedParts(TGridLayout& Layout) const
{
    TAxisLayout& h = Layout.Horz;
    h.LineWidth = LineWidthOf(true);
    // The fixed extent covers every fixed column with its line, e.g. one fixed column 30 px wide
    // with 1 px lines gives FixedEnd 31, where the scrolled columns start.
    h.FixedEnd = FFixedCols * (FFirstColWidth + h.LineWidth);
    h.FixedCellCount = 0;
    // FirstCell is the first scrolled column and can be -1 when there is none; the walkers below
    // clamp it to 0.
    h.FirstCell = FTopLeft.X;
    h.CellCount = ColCount();
    // Column widths are read through the grid on each call, so a layout must not outlive this
    // grid.
    h.CellSize = [this](int32_t i) { return GetColWidths(i); };
    TAxisLayout& v = Layout.Vert;
    v.LineWidth = LineWidthOf(false);
    // The header row height is kept unscaled and scaled to the screen's DPI here, as the row
    // height is below.
    v.FixedEnd = FFixedRows * (ScaleToDPI(FFixedHeight) + v.LineWidth);
    v.FixedCellCount = 0;
    v.FirstCell = FTopLeft.Y;
    v.CellCount = FRowCount;
    const int32_t rowHeight = ScaleToDPI(FRowHeight);
    // All rows share one height, captured by value, so a layout keeps the height it was measured
    // with.
    v.CellSize = [rowHeight](int32_t) { return rowHeight; };
}

namespace {

void MeasureAxis(TAxisLayout& A, int32_t Extent, bool SkipEmpty)
{
    A.ClientExtent = Extent;
    A.CellsEnd = A.FixedEnd;
    A.LastFullEnd = A.FixedEnd;
    A.LastFullCell = A.FirstCell;
    for (int32_t i = std::max(A.FirstCell, 0); i < A.CellCount; ++i) {
        const int32_t size = A.CellSize(i);
        // Zero-sized cells are hidden columns; they take no room and never become LastFullCell.
        if (SkipEmpty && size == 0)
            continue;
        A.CellsEnd += size + A.LineWidth;
        // The line after a cell may fall past the edge; only the cell itself has to fit.
        if (A.CellsEnd > A.ClientExtent + A.LineWidth) {
            A.CellsEnd = A.ClientExtent;
            break;
        }
        A.LastFullCell = i;
        A.LastFullEnd = A.CellsEnd;
    }
}

// The lowest first cell that still shows Last completely.
int32_t AxisScrollStart(const TAxisLayout& A, int32_t Last)
{
    int32_t result = Last;
    int32_t taken = 0;
    // Room for the scrolled cells, one line more than the client because the last cell's trailing
    // line may fall off the edge.
    const int32_t room = A.ClientExtent + A.LineWidth - A.FixedEnd;
    for (int32_t i = Last; i >= 0; --i) {
        const int32_t size = A.CellSize(i);
        if (size == 0)
            continue;
        if (taken + size + A.LineWidth > room)
            break;
        taken += size + A.LineWidth;
        result = i;
    }
    return result;
}

int32_t AxisCellAt(const TAxisLayout& A, int32_t Pos, int32_t Offset, bool AppendRow)
{
    if (Pos < A.FixedEnd)
        return -1;
    int32_t end = A.FixedEnd - Offset;
    for (int32_t i = std::max(A.FirstCell, 0); i < A.CellCount; ++i) {
        const int32_t size = A.CellSize(i);
        if (size == 0)
            continue;
        end += size + A.LineWidth;
        if (end > Pos)
            return i;
    }
    return AppendRow ? A.CellCount : -1;
}

// Start and end of the cells First..Last on one axis; false when none of
// them shows.
bool AxisBounds(const TAxisLayout& A, int32_t First, int32_t Last, bool IncludeLine, int32_t& Start, int32_t& End)
{
    // Nothing shows when the range is reversed, starts beyond the one partly shown cell after
    // LastFullCell, or ends before the first scrolled cell; a range starting at -1 still reaches
    // the fixed cell.
    if (Last < First || First > A.LastFullCell + 1 || (First >= 0 && Last < A.FirstCell))
        return false;
    // With IncludeLine each cell's trailing line belongs to its bounds, so a repaint refreshes the
    // line as well.
    const int32_t line = IncludeLine ? A.LineWidth : 0;
    bool started = false;
    if (First < 0) {
        // The fixed cell before the scrolled ones.
        Start = 0;
        // Index -1 is the fixed part, running from 0 to FixedEnd less its line unless IncludeLine
        // keeps it.
        End = A.FixedEnd - A.LineWidth + line;
        started = true;
        if (Last < 0)
            return true;
    }
    int32_t pos = A.FixedEnd;
    // The walk stops at the client edge, so cells past it leave End at the last one shown, and End
    // is also cut to ClientExtent.
    for (int32_t i = std::max(A.FirstCell, 0); i < A.CellCount && pos < A.ClientExtent; ++i) {
        const int32_t size = A.CellSize(i);
        if (size == 0)
            continue;
        if (i >= First) {
            if (!started)
                Start = pos;
            started = true;
            End = std::min(pos + size + line, A.ClientExtent);
            if (i >= Last)
                break;
        }
        pos += size + A.LineWidth;
    }
    return started;
}

}  // namespace

// Columns skip zero widths as hidden; rows are all measured, since they share one height.
void TInputGrid::MeasureAxes(int32_t Width, int32_t Height, TGridLayout& Layout) const
{
    MeasureFixedParts(Layout);
    MeasureAxis(Layout.Horz, Width, true);
    MeasureAxis(Layout.Vert, Height, false);
}

// Measures against the viewport as it is now; SyncScrollRange calls MeasureAxes directly to try
// sizes with and without bars.
TGridLayout TInputGrid::MeasureLayout() const
{
    TGridLayout layout;
    MeasureAxes(viewport()->width(), viewport()->height(), layout);
    return layout;
}

// Both are the end of the drawn cells, cut to the client when cells overrun it.
int32_t TInputGrid::GridWidth() const { return MeasureLayout().Horz.CellsEnd; }
int32_t TInputGrid::GridHeight() const { return MeasureLayout().Vert.CellsEnd; }
// Counts from the first scrolled column to the last full one, with any hidden columns between.
int32_t TInputGrid::VisibleColCount() const { return MeasureLayout().Horz.LastFullCell - LeftCol() + 1; }
int32_t TInputGrid::VisibleRowCount() const { return MeasureLayout().Vert.LastFullCell - TopRow() + 1; }

// A mirrored X is flipped against the client width first so the left-to-right walk applies. Only a
// single-column grid shifts its column by FColOffset, and only rows can report the append
// position.
TGridCoord TInputGrid::CellAtPoint(int32_t X, int32_t Y, bool AppendRow) const
{
    const TGridLayout layout = MeasureLayout();
    if (Mirrored())
        X = layout.Horz.ClientExtent - X;
    const int32_t offset = ColCount() == 1 ? FColOffset : 0;
    return {AxisCellAt(layout.Horz, X, offset, false), AxisCellAt(layout.Vert, Y, 0, AppendRow)};
}

// A miss on either axis, the fixed parts included, yields -1 for both.
TGridCoord TInputGrid::MouseCoord(int32_t X, int32_t Y) const
{
    const TGridCoord cell = CellAtPoint(X, Y, false);
    if (cell.X == -1 || cell.Y == -1)
        return {-1, -1};
    return cell;
}

TGridCoord TInputGrid::LastScrollStart(int32_t LastCol, int32_t LastRow) const
{
    const TGridLayout layout = MeasureLayout();
    return {AxisScrollStart(layout.Horz, LastCol), AxisScrollStart(layout.Vert, LastRow)};
}

// Flips a left-to-right rect against the viewport width: with width 200, 10..50 becomes 150..190.
TRect TInputGrid::MirrorRect(TRect R) const
{
    if (!Mirrored())
        return R;
    const int32_t w = viewport()->width();
    return {w - R.Right, R.Top, w - R.Left, R.Bottom};
}

// Gives an empty rect when either part of the range is out of view; mirroring is applied last.
TRect TInputGrid::RangeBounds(const TGridRect& Range, bool IncludeLine) const
{
    const TGridLayout layout = MeasureLayout();
    TRect r;
    if (!AxisBounds(layout.Horz, Range.TopLeft.X, Range.BottomRight.X, IncludeLine, r.Left, r.Right)
        || !AxisBounds(layout.Vert, Range.TopLeft.Y, Range.BottomRight.Y, IncludeLine, r.Top, r.Bottom))
        return {};
    return MirrorRect(r);
}

TRect TInputGrid::CellBounds(int32_t ACol, int32_t ARow) const { return RangeBounds({{ACol, ARow}, {ACol, ARow}}, false); }

// Grow widens the rect by a pixel on each side, which AfterTopLeftChange asks for button editors;
// an empty rect stays empty.
TRect TInputGrid::EditorBounds(int32_t ACol, int32_t ARow, bool Grow) const
{
    TRect r = CellBounds(ACol, ARow);
    if (Grow && !r.IsEmpty())
        r = {r.Left - 1, r.Top - 1, r.Right + 1, r.Bottom + 1};
    return r;
}

// Does nothing while FUpdate is set; the bounds include lines so a cell's trailing line is
// refreshed with it.
void TInputGrid::RepaintRange(const TGridRect& Range)
{
    if (FUpdate)
        return;
    const TRect r = RangeBounds(Range, true);
    if (!r.IsEmpty())
        viewport()->update(QRect(r.Left, r.Top, r.Width(), r.Height()));
}

void TInputGrid::RepaintCell(int32_t ACol, int32_t ARow) { RepaintRange({{ACol, ARow}, {ACol, ARow}}); }

void TInputGrid::RepaintRow(int32_t ARow) { RepaintRange({{0, ARow}, {VisibleColCount() + 1, ARow}}); }

void TInputGrid::RepaintGrid()
{
    if (!FUpdate)
        viewport()->update();
}

// ---- Scrolling -------------------------------------------------------------------

void TInputGrid::ScrollTo(int32_t ALeft, int32_t ATop)
{
    // Only FTopLeft changes here; callers clamp the new cell first, and AfterScroll moves the
    // pixels and syncs the bars.
    if (ALeft == FTopLeft.X && ATop == FTopLeft.Y)
        return;
    // Qt's scrolling carries areas still waiting for their paint along, so
    // nothing has to be painted before the pixels move.
    const TGridCoord old = FTopLeft;
    FTopLeft = {ALeft, ATop};
    AfterScroll(old);
}

// Syncs the bars, then shifts the drawn pixels by the size of the cells between the old and new
// first cell, so only the uncovered strip needs painting. Example: moving the first column from 2
// to 4 over columns of 50 and 60 with 1 px lines gives d 112, returned as -112 because the content
// moves left. Mirroring reverses dx.
void TInputGrid::AfterScroll(TGridCoord Old)
{
    SyncScrollPos();
    const TGridLayout layout = MeasureLayout();
    const auto distance = [](const TAxisLayout& A, int32_t From, int32_t To) {
        int32_t d = 0;
        for (int32_t i = std::max(std::min(From, To), 0); i < std::max(From, To) && i < A.CellCount; ++i) {
            const int32_t size = A.CellSize(i);
            if (size != 0)
                d += size + A.LineWidth;
        }
        return From < To ? -d : d;
    };
    const int32_t dx = distance(layout.Horz, Old.X, FTopLeft.X);
    const int32_t dy = distance(layout.Vert, Old.Y, FTopLeft.Y);
    // A shift larger than the scrolled part leaves no pixels to keep, so the whole viewport is
    // repainted instead.
    if (std::abs(dx) > layout.Horz.CellsEnd - layout.Horz.FixedEnd
        || std::abs(dy) > layout.Vert.CellsEnd - layout.Vert.FixedEnd)
        viewport()->update();
    else
        ScrollPixels(Mirrored() ? -dx : dx, dy);
    AfterTopLeftChange();
}

// Moves any open editor to its cell's new bounds, grown by a pixel for button editors, then tells
// the owner.
void TInputGrid::AfterTopLeftChange()
{
    if (FEditControl)
        FEditControl->UpdateLoc(EditorBounds(Col(), Row(), FGridEditType == gctButton));
    if (OnTopLeftChanged)
        OnTopLeftChanged(this);
}

// Moves pixels with QWidget::scroll, which shifts an area and leaves the uncovered part to be
// painted. The fixed header row and row header column must stay put: with both offsets the header
// row moves only sideways, the row header column only up and down, and the data area both ways. A
// vertical-only move takes the whole area below the header row, row headers included; a
// horizontal-only move takes everything right of the row header, header row included.
void TInputGrid::ScrollPixels(int32_t Dx, int32_t Dy)
{
    if (Dx == 0 && Dy == 0)
        return;
    const TGridLayout layout = MeasureLayout();
    const int32_t w = viewport()->width();
    const int32_t h = viewport()->height();
    const int32_t fx = layout.Horz.FixedEnd;
    const int32_t fy = layout.Vert.FixedEnd;
    // The part right of the row header, mirrored with right-to-left reading.
    const auto right = [&](int32_t top, int32_t height) {
        return Mirrored() ? QRect(0, top, w - fx, height) : QRect(fx, top, w - fx, height);
    };
    const auto left = [&](int32_t top, int32_t height) {
        return Mirrored() ? QRect(w - fx, top, fx, height) : QRect(0, top, fx, height);
    };
    if (Dx != 0 && Dy != 0) {
        viewport()->scroll(Dx, 0, right(0, fy));
        viewport()->scroll(0, Dy, left(fy, h - fy));
        viewport()->scroll(Dx, Dy, right(fy, h - fy));
    } else if (Dy != 0) {
        viewport()->scroll(0, Dy, QRect(0, fy, w, h - fy));
    } else {
        viewport()->scroll(Dx, 0, right(0, h));
    }
}

// Leaves the view alone when the cell lies between the first scrolled cell and the last full one
// on both axes. Otherwise a cell before the view becomes the first cell, and a cell after it makes
// the first cell the lowest start that still shows it whole, taken from the layout before the
// change. Both axes move together and AfterScroll runs once.
void TInputGrid::BringCellIntoView(int32_t ACol, int32_t ARow)
{
    const TGridLayout layout = MeasureLayout();
    if (ACol >= FTopLeft.X && ACol <= layout.Horz.LastFullCell && ARow >= FTopLeft.Y
        && ARow <= layout.Vert.LastFullCell)
        return;
    const TGridCoord old = FTopLeft;
    const TGridCoord start = LastScrollStart(ACol, ARow);
    if (ACol < FTopLeft.X)
        FTopLeft.X = ACol;
    else if (ACol > layout.Horz.LastFullCell)
        FTopLeft.X = start.X;
    if (ARow < FTopLeft.Y)
        FTopLeft.Y = ARow;
    else if (ARow > layout.Vert.LastFullCell)
        FTopLeft.Y = start.Y;
    if (!(old == FTopLeft))
        AfterScroll(old);
}

bool TInputGrid::ShowingNow() const { return isVisible(); }

// Signals are blocked so changing the range sends nothing back to the grid. A single column
// scrolls by pixels, so its page is the viewport width; cell scrolling uses a page of 16 on the 0
// to 127 range.
void TInputGrid::SetScrollBarRange(Qt::Orientation Bar, int32_t Max)
{
    QScrollBar* sb = Bar == Qt::Horizontal ? horizontalScrollBar() : verticalScrollBar();
    if (sb->maximum() == Max && sb->minimum() == 0)
        return;
    const QSignalBlocker block(sb);
    sb->setRange(0, std::max(Max, 0));
    sb->setPageStep(Max > 0 && ColCount() == 1 && Bar == Qt::Horizontal ? viewport()->width() : 16);
}

// Sets both slider and value so a held slider jumps too, with signals blocked so the grid does not
// react to its own update.
void TInputGrid::SetScrollBarPos(Qt::Orientation Bar, int32_t Pos)
{
    QScrollBar* sb = Bar == Qt::Horizontal ? horizontalScrollBar() : verticalScrollBar();
    if (sb->value() == Pos && sb->sliderPosition() == Pos)
        return;
    const QSignalBlocker block(sb);
    sb->setSliderPosition(Pos);
    sb->setValue(Pos);
}

// Fits the bar ranges and the first cell to the current size; a range above 0 means the bar shows.
// Horizontally that is the pixels a single column overflows, otherwise 127 when the cells up to
// the last do not all fit from the first. A vertical bar takes its breadth from the width, so the
// horizontal range is measured again, and if that changes whether the horizontal bar shows, the
// vertical one is measured again for the new height. FInScrollSync keeps nested calls out
// meanwhile.
void TInputGrid::SyncScrollRange()
{
    if (FScrollBars == ssNone || !ShowingNow() || FInScrollSync)
        return;
    FInScrollSync = true;
    const TGridCoord oldTopLeft = FTopLeft;
    const bool horz = FScrollBars == ssHorizontal || FScrollBars == ssBoth;
    const bool vert = FScrollBars == ssVertical || FScrollBars == ssBoth;
    // The client without bars; the bars' breadth comes off where one shows.
    const QSize full = contentsRect().size();
    const int32_t extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const auto horzMax = [&](int32_t width) {
        TGridLayout layout;
        MeasureAxes(width, full.height(), layout);
        if (ColCount() == 1)
            return std::max(0, GetColWidths(0) - (width - layout.Horz.FixedEnd));
        return AxisScrollStart(layout.Horz, ColCount() - 1) > 0 ? 127 : 0;
    };
    const auto vertMax = [&](int32_t height) {
        TGridLayout layout;
        MeasureAxes(full.width(), height, layout);
        return AxisScrollStart(layout.Vert, FRowCount - 1) > 0 ? 127 : 0;
    };
    int32_t hMax = horz ? horzMax(full.width()) : 0;
    int32_t vMax = vert ? vertMax(full.height() - (hMax > 0 ? extent : 0)) : 0;
    if (horz && vMax > 0) {
        const int32_t again = horzMax(full.width() - extent);
        if ((again > 0) != (hMax > 0) && vert)
            vMax = vertMax(full.height() - (again > 0 ? extent : 0));
        hMax = again;
    }
    SetScrollBarRange(Qt::Horizontal, hMax);
    SetScrollBarRange(Qt::Vertical, vMax);
    const int32_t width = full.width() - (vMax > 0 ? extent : 0);
    const int32_t height = full.height() - (hMax > 0 ? extent : 0);
    TGridLayout layout;
    MeasureAxes(width, height, layout);
    // With the final client size, a first cell beyond the one that shows the last cell whole is
    // pulled back so no empty space trails the cells, and without a bar the view returns to the
    // start; max guards the -1 of an empty axis.
    if (horz && ColCount() > 1) {
        const int32_t first = AxisScrollStart(layout.Horz, ColCount() - 1);
        if (FTopLeft.X > first && hMax > 0)
            FTopLeft.X = std::max(first, 0);
        else if (hMax == 0 && FTopLeft.X > 0)
            FTopLeft.X = 0;
    }
    if (vert) {
        const int32_t first = AxisScrollStart(layout.Vert, FRowCount - 1);
        if (FTopLeft.Y > first && vMax > 0)
            FTopLeft.Y = std::max(first, 0);
        else if (vMax == 0 && FTopLeft.Y > 0)
            FTopLeft.Y = 0;
    }
    FInScrollSync = false;
    SyncScrollPos();
    if (!(oldTopLeft == FTopLeft))
        AfterScroll(oldTopLeft);
}

// Puts the bars where FTopLeft and FColOffset say, after CalcColumnWidths refreshes the widths. A
// single column scrolled past its new maximum, as after the client grows, is snapped to the end
// first. Cell positions map proportionally onto 0 to 127: first cell 0 gives 0, and the start that
// shows the last cell whole gives 127.
void TInputGrid::SyncScrollPos()
{
    if (FScrollBars == ssNone)
        return;
    CalcColumnWidths(ColCount());
    const TGridLayout layout = MeasureLayout();
    if (FScrollBars == ssHorizontal || FScrollBars == ssBoth) {
        if (ColCount() == 1) {
            const int32_t max = std::max(0, GetColWidths(0) - (layout.Horz.ClientExtent - layout.Horz.FixedEnd));
            if (FColOffset > max)
                ScrollSingleColumn(scBottom, 0);
            SetScrollBarPos(Qt::Horizontal, FColOffset);
        } else {
            const int32_t last = AxisScrollStart(layout.Horz, ColCount() - 1);
            SetScrollBarPos(Qt::Horizontal, last > 0 ? MulDiv(std::max(FTopLeft.X, 0), 127, last) : 0);
        }
    }
    if (FScrollBars == ssVertical || FScrollBars == ssBoth) {
        const int32_t last = AxisScrollStart(layout.Vert, FRowCount - 1);
        SetScrollBarPos(Qt::Vertical, last > 0 ? MulDiv(std::max(FTopLeft.Y, 0), 127, last) : 0);
    }
}

// Turns a Qt slider action into a scroll code; a move counts as tracking while the slider is held
// and as a plain position otherwise, and end-of-scroll does nothing.
void TInputGrid::ScrollBarAction(Qt::Orientation Bar, int Action)
{
    if (Action == QAbstractSlider::SliderNoAction)
        return;
    QScrollBar* sb = Bar == Qt::Horizontal ? horizontalScrollBar() : verticalScrollBar();
    TScrollCode code = ScrollCodeOfAction(Action);
    if (Action == QAbstractSlider::SliderMove)
        code = sb->isSliderDown() ? scTrack : scPosition;
    if (code == scEndScroll)
        return;
    // Qt mirrors a horizontal bar for right-to-left reading itself.
    HandleScrollRequest(Bar, code, sb->sliderPosition(), false);
    // Without thumb tracking a drag leaves the view alone, so the bar is not pulled back and its
    // thumb follows the mouse until release.
    if (code != scTrack || (FOptions & igoThumbTracking))
        SyncScrollPos();
    // Whatever the bar did on its own is replaced by the grid's position.
    const int32_t pos = sb->value();
    sb->setSliderPosition(code == scTrack && !(FOptions & igoThumbTracking) ? sb->sliderPosition() : pos);
}

// Takes focus first when the grid accepts tab focus. Steps count in cells up to max, the start
// that shows the last cell whole. A line is one cell. A page up moves back until the current first
// cell is the last shown. A page down moves by the cells fully shown, at least one. A position on
// 0 to 127 maps onto 0 to max, so 64 with max 10 gives 5. Hidden cells are passed over in the
// direction of travel, and the result is clamped before ScrollTo.
void TInputGrid::HandleScrollRequest(Qt::Orientation Bar, TScrollCode Code, int32_t Pos, bool RightToLeft)
{
    if (isVisible() && (focusPolicy() & Qt::TabFocus) && isEnabled())
        setFocus(Qt::OtherFocusReason);
    const bool horizontal = Bar == Qt::Horizontal;
    if (horizontal && ColCount() == 1) {
        ScrollSingleColumn(Code, Pos);
        return;
    }
    const TGridLayout layout = MeasureLayout();
    const TAxisLayout& axis = horizontal ? layout.Horz : layout.Vert;
    const int32_t max = std::max(0, AxisScrollStart(axis, axis.CellCount - 1));
    const int32_t direction = horizontal && RightToLeft ? -1 : 1;
    const int32_t first = horizontal ? FTopLeft.X : FTopLeft.Y;
    int32_t cell = first;
    switch (Code) {
    case scLineUp:
        cell -= direction;
        break;
    case scLineDown:
        cell += direction;
        break;
    case scPageUp:
        cell -= direction * std::max(1, first - AxisScrollStart(axis, first));
        break;
    case scPageDown:
        cell += direction * std::max(1, axis.LastFullCell - first);
        break;
    case scPosition:
    case scTrack:
        if (Code == scTrack && !(FOptions & igoThumbTracking))
            break;
        cell = MulDiv(Pos, max, 127);
        // ScrollBarAction and wheelEvent pass false here, since Qt mirrors the bar itself.
        if (horizontal && RightToLeft)
            cell = max - cell;
        break;
    case scTop:
        cell = 0;
        break;
    case scBottom:
        cell = max;
        break;
    default:
        break;
    }
    if (cell != first) {
        const int32_t step = cell > first ? 1 : -1;
        // A hidden column cannot be the first cell, so travel continues past zero-sized cells.
        while (cell >= 0 && cell <= max && axis.CellSize(cell) == 0)
            cell += step;
    }
    cell = std::clamp(cell, 0, max);
    if (cell == first)
        return;
    if (horizontal)
        ScrollTo(cell, FTopLeft.Y);
    else
        ScrollTo(FTopLeft.X, cell);
}

// Scrolls the only column by pixels between 0 and its width less the visible width. A line is the
// width of a digit in the grid's font, negated when mirrored, and a page is the visible width.
// Example: a 500 px column in 300 px gives max 200, so a page down from 150 stops at 200. The
// content moves opposite to the offset, the header from the fixed corner to the column's caption
// is repainted, and the bar follows.
void TInputGrid::ScrollSingleColumn(TScrollCode Code, int32_t Pos)
{
    const TGridLayout layout = MeasureLayout();
    const int32_t visible = layout.Horz.ClientExtent - layout.Horz.FixedEnd;
    const int32_t max = std::max(0, GetColWidths(0) - visible);
    const int32_t direction = Mirrored() ? -1 : 1;
    const int32_t line = QFontMetrics(font()).horizontalAdvance(QStringLiteral("0")) * direction;
    int32_t offset = FColOffset;
    switch (Code) {
    case scLineUp:
        offset -= line;
        break;
    case scLineDown:
        offset += line;
        break;
    case scPageUp:
        offset -= visible;
        break;
    case scPageDown:
        offset += visible;
        break;
    case scPosition:
    case scTrack:
        offset = Pos;
        break;
    case scTop:
        offset = 0;
        break;
    case scBottom:
        offset = max;
        break;
    default:
        break;
    }
    offset = std::clamp(offset, 0, max);
    if (offset == FColOffset)
        return;
    const int32_t old = FColOffset;
    FColOffset = offset;
    ScrollPixels(Mirrored() ? offset - old : old - offset, 0);
    RepaintRange({{-1, -1}, {0, -1}});
    SyncScrollPos();
}

// ---- Window events ------------------------------------------------------------------

void TInputGrid::resizeEvent(QResizeEvent* Event)
{
    QAbstractScrollArea::resizeEvent(Event);
    SyncScrollRange();
    // Mirrored cells are placed from the right edge, so a new width moves all of them and
    // everything is repainted.
    if (Mirrored())
        viewport()->update();
}

void TInputGrid::showEvent(QShowEvent* Event)
{
    QAbstractScrollArea::showEvent(Event);
    SyncScrollRange();
}

void TInputGrid::changeEvent(QEvent* Event)
{
    QAbstractScrollArea::changeEvent(Event);
    switch (Event->type()) {
    case QEvent::FontChange:
        // A new font changes the row height, so it is recomputed before the repaint.
        CalcRowHeight();
        RepaintGrid();
        break;
    case QEvent::EnabledChange:
    case QEvent::LayoutDirectionChange:
        RepaintGrid();
        break;
    default:
        break;
    }
}


void TInputGrid::wheelEvent(QWheelEvent* Event)
{
    // Each full notch of 120 units is one step, and a partial notch gives none. The owner's
    // handler may claim each step; otherwise the grid scrolls one row, down for a negative delta.
    // The event is always accepted so it does not reach a parent.
    const int steps = Event->angleDelta().y() / 120;
    const TShiftState shift = ShiftStateOf(*Event);
    const QPoint pos = Event->position().toPoint();
    for (int i = 0; i < std::abs(steps); ++i) {
        bool handled = false;
        const TMouseWheelUpDownEvent& handler = steps < 0 ? OnMouseWheelDown : OnMouseWheelUp;
        if (handler)
            handler(this, shift, pos, handled);
        if (!handled)
            HandleScrollRequest(Qt::Vertical, steps < 0 ? scLineDown : scLineUp, 0, false);
    }
    Event->accept();
}

bool TInputGrid::viewportEvent(QEvent* Event)
{
    // A key an editor left alone ends here instead of reaching the grid.
    if (Event->type() == QEvent::KeyPress) {
        Event->accept();
        return true;
    }
    // FHitTest keeps the last pointer position from moves and presses.
    if (Event->type() == QEvent::MouseMove || Event->type() == QEvent::MouseButtonPress)
        FHitTest = static_cast<QMouseEvent*>(Event)->position().toPoint();
    // Presses and double clicks with a known button go to MouseDown and are consumed, so the
    // scroll area never handles them; a double click adds ssDouble.
    if (Event->type() == QEvent::MouseButtonPress || Event->type() == QEvent::MouseButtonDblClick) {
        auto* mouse = static_cast<QMouseEvent*>(Event);
        TMouseButton button;
        if (MouseButtonOf(*mouse, button)) {
            TShiftState shift = ShiftStateOf(*mouse);
            if (Event->type() == QEvent::MouseButtonDblClick)
                shift |= ssDouble;
            const QPoint p = mouse->position().toPoint();
            MouseDown(button, shift, p.x(), p.y());
            // A quick press in the editor this press opened is a double click.
            if (Event->type() == QEvent::MouseButtonPress && button == mbLeft)
                if (TGridEditor* editor = EditorOf(FGridEditType))
                    editor->SetClickTime(mouse->timestamp());
            return true;
        }
    }
    switch (Event->type()) {
    case QEvent::MouseMove: {
        const QPoint p = static_cast<QMouseEvent*>(Event)->position().toPoint();
        MouseMove(p.x(), p.y());
        break;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(Event)->button() == Qt::LeftButton)
            MouseUp();
        break;
    // Losing the grab or hiding ends a column sizing that would otherwise stay open with no
    // release to finish it.
    case QEvent::UngrabMouse:
    case QEvent::Hide:
        EndSizing();
        break;
    default:
        break;
    }
    return QAbstractScrollArea::viewportEvent(Event);
}

void TInputGrid::scrollContentsBy(int, int)
{
    // The grid scrolls itself from the bars' requests.
}
