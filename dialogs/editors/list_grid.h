#pragma once

// The grid of the editors' value lists (colours, angles, offsets): one
// column per list entry, a current column, an optional header row, rows of
// their own heights and a horizontal scroll bar. The owner paints every
// cell and keeps the list; the grid tells it when the user picks a column
// and when he moves one, either by dragging its header cell or by dragging
// the grid itself onto another column.

#include "controls/lum_grids.h"
#include "platform/gdiplus/gp_image_types.h"
#include "platform/vcl/colors.h"
#include "platform/vcl/vcl_object.h"

#include <QAbstractScrollArea>
#include <QPoint>

#include <cstdint>
#include <functional>
#include <vector>

class QPainter;
class TListGrid;

using TListGridDrawCell = std::function<void(TListGrid* Sender, int32_t ACol, int32_t ARow, QPainter& Canvas,
                                             const QRect& Rect, TGridDrawState State)>;
using TListGridSelectCell = std::function<void(TListGrid* Sender, int32_t ACol, int32_t ARow)>;
using TListGridColumnMoved = std::function<void(TListGrid* Sender, int32_t FromIndex, int32_t ToIndex)>;

// How the user moves a column.
enum TListGridMoves : uint8_t {
    lgmNone,
    // A header cell is dragged onto another column.
    lgmHeader,
    // A press on a cell starts dragging the grid; dropping it on another
    // column moves the current column there.
    lgmDragGrid,
};

class TListGrid : public QAbstractScrollArea, public TObject {
    Q_OBJECT
public:
    explicit TListGrid(QWidget* Parent = nullptr);

    int32_t ColCount() const { return FColCount; }
    // Zero columns for an empty list; the current column stays within.
    void SetColCount(int32_t Value);
    int32_t RowCount() const { return int32_t(FRowHeights.size()); }
    void SetRowCount(int32_t Value);
    // The first row is a fixed header row that is not selected.
    bool HeaderRow() const { return FHeaderRow; }
    void SetHeaderRow(bool Value);
    int32_t DefaultColWidth() const { return FColWidth; }
    void SetDefaultColWidth(int32_t Value);
    int32_t DefaultRowHeight() const { return FDefaultRowHeight; }
    // Every row takes the height.
    void SetDefaultRowHeight(int32_t Value);
    int32_t RowHeights(int32_t Row) const;
    void SetRowHeights(int32_t Row, int32_t Height);
    // The lines between the cells, 0 for none.
    int32_t GridLineWidth() const { return FGridLineWidth; }
    void SetGridLineWidth(int32_t Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    TColor FixedColor() const { return FFixedColor; }
    void SetFixedColor(TColor Value);
    TListGridMoves Moves() const { return FMoves; }
    void SetMoves(TListGridMoves Value) { FMoves = Value; }

    // The current column, -1 without columns. Setting it from the program
    // scrolls it into view and raises no event.
    int32_t Col() const { return FCol; }
    void SetCol(int32_t Value);
    int32_t LeftCol() const { return FLeftCol; }

    // Every column fits into the client width, so no scroll bar shows.
    bool AllColumnsVisible() const;
    // The row-height rule of the lists: Height less the height of the
    // scroll bar when not all columns fit, so that the bar does not push
    // the rows below the grid's edge.
    int32_t FitRowHeight(int32_t Height) const;
    static int32_t ScrollBarHeight();

    // A cell's rectangle in the viewport; empty when it is not shown.
    QRect CellRect(int32_t ACol, int32_t ARow) const;
    // The cell under a viewport point; -1 for none.
    void MouseToCell(QPoint Pos, int32_t& ACol, int32_t& ARow) const;

    TListGridDrawCell OnDrawCell;
    TListGridSelectCell OnSelectCell;
    TListGridColumnMoved OnColumnMoved;
    TNotifyEvent OnDblClick;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void scrollContentsBy(int Dx, int Dy) override;

private:
    int32_t FirstDataRow() const { return FHeaderRow ? 1 : 0; }
    int32_t ColStep() const { return FColWidth + FGridLineWidth; }
    int32_t FullyVisibleCols() const;
    // The column under x, the first or last one beyond the columns.
    int32_t ColumnAt(int X) const;
    void UpdateScrollBar();
    // The user picks a column.
    void SelectCol(int32_t ACol);
    void MoveColumn(int32_t FromIndex, int32_t ToIndex);
    void EndMouseMove();

    int32_t FColCount = 0;
    std::vector<int32_t> FRowHeights{24};
    bool FHeaderRow = false;
    int32_t FColWidth = 36;
    int32_t FDefaultRowHeight = 24;
    int32_t FGridLineWidth = 1;
    TColor FColor = clWindow;
    TColor FFixedColor = clBtnFace;
    TListGridMoves FMoves = lgmNone;
    int32_t FCol = -1;
    int32_t FLeftCol = 0;

    // A header cell held down, or a press that may become a drag of the grid.
    int32_t FMoveFrom = -1;
    bool FDragPending = false;
    bool FDragging = false;
    QPoint FPressPos;
};

// A cell of a colour list with a header row: the header shows the column
// number plus one and a point on a raised face; a colour cell is framed in
// the selection or grid colour, then in white, and filled with Color.
void DrawColorListCell(const TListGrid& Grid, int32_t ACol, int32_t ARow, QPainter& Canvas, const QRect& Rect,
                       bool Selected, ARGB Color);
