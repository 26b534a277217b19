#pragma once

// A grid of equal cells, each standing for one item of a list and drawn by
// the owner (thumbnails of shapes, fills and passepartouts). Items fill the
// cells row by row; the chosen item has a red frame; Left and Right walk
// through the items with wrap-around.

#include "controls/control_events.h"
#include "platform/vcl/colors.h"
#include "platform/vcl/geometry_types.h"
#include "platform/vcl/vcl_object.h"

#include <QAbstractScrollArea>

#include <cstdint>
#include <functional>
#include <vector>

class QPainter;
class TBitmapGrid;

enum TGridDrawStateFlag : uint8_t { gdSelected = 1, gdFocused = 2, gdFixed = 4 };
using TGridDrawState = uint8_t;

using TDrawBmpCellEvent = std::function<void(TBitmapGrid* Sender, int32_t ACol, int32_t ARow, intptr_t Data,
                                             TRect OutRect, TGridDrawState State)>;
using TSelectBmpCellEvent = std::function<void(TBitmapGrid* Sender, int32_t ACol, int32_t ARow, intptr_t Data)>;

class TBitmapGrid : public QAbstractScrollArea, public TObject {
    Q_OBJECT
public:
    explicit TBitmapGrid(QWidget* Parent = nullptr);

    int32_t ColCount() const { return FColCount; }
    void SetColCount(int32_t Value);
    int32_t RowCount() const { return FRowCount; }
    void SetRowCount(int32_t Value);
    int32_t DefaultColWidth() const { return FColWidth; }
    void SetDefaultColWidth(int32_t Value);
    int32_t DefaultRowHeight() const { return FRowHeight; }
    void SetDefaultRowHeight(int32_t Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    // The current cell.
    int32_t Col() const { return FCol; }
    int32_t Row() const { return FRow; }
    int32_t LeftCol() const { return FLeftCol; }
    int32_t TopRow() const { return FTopRow; }
    // The painter while a cell is drawn; null otherwise.
    QPainter* Canvas() const { return FCanvas; }

    // The cell's item, ACol + ARow * ColCount; -1 outside the grid or past
    // the last item.
    intptr_t GetData(int32_t ACol, int32_t ARow) const;
    // Replaces the item of a cell inside the grid and the list.
    void SetData(int32_t ACol, int32_t ARow, intptr_t Value);
    void Add(intptr_t Value);
    void Clear();
    void Fill(const std::vector<int32_t>& Values);
    void Fill(const std::vector<intptr_t>& Values);
    int32_t Count() const { return int32_t(FData.size()); }

    // The cell's rectangle in the client area; empty when it is not shown.
    TRect CellRect(int32_t ACol, int32_t ARow) const;
    // The cell under a client point; -1, -1 for none.
    void MouseToCell(int X, int Y, int32_t& ACol, int32_t& ARow) const;

    int32_t ItemIndex() const { return FItemIndex; }
    // Moves the choice without OnClick and OnSelectCell.
    void SetItemIndex(int32_t Value);
    // The chosen item; NoValue while nothing (or no item) is chosen.
    intptr_t Value() const;
    void SetValue(intptr_t Value);
    intptr_t NoValue() const { return FNoValue; }
    void SetNoValue(intptr_t Value) { FNoValue = Value; }

    TNotifyEvent OnClick;
    TDrawBmpCellEvent OnDrawCell;
    TSelectBmpCellEvent OnSelectCell;
    TKeyEvent OnKeyDown;
    TNotifyEvent OnTopLeftChanged;

protected:
    // The select-cell query of clicks, keys and focusing.
    virtual bool SelectCell(int32_t ACol, int32_t ARow);

    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void scrollContentsBy(int Dx, int Dy) override;

private:
    // Makes the cell current when the query accepts it; raises OnClick
    // unless the program moves the choice.
    void MoveCurrent(int32_t ACol, int32_t ARow);
    void SetRowsForItems();
    int32_t VisibleCols() const;
    int32_t VisibleRows() const;
    void UpdateScrollBars();

    std::vector<intptr_t> FData;
    int32_t FItemIndex = -1;
    bool FNotClicked = false;
    intptr_t FNoValue = -1;
    int32_t FColCount = 5;
    int32_t FRowCount = 1;
    int32_t FColWidth = 40;
    int32_t FRowHeight = 40;
    int32_t FCol = 0;
    int32_t FRow = 0;
    int32_t FLeftCol = 0;
    int32_t FTopRow = 0;
    TColor FColor = clWindow;
    QPainter* FCanvas = nullptr;
};
