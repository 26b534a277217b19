/*
 * Declares a grid view that keeps void pointers by index in FInfos and tracks selection by pointer
 * in FSelected, with FSelectedItem and the click and range anchors beside them. PicW and PicH give
 * the cell size, reading either the single size or a width and height depending on the format, and
 * the delta fields give the step between cells. The callbacks are public std::function members
 * that the owner assigns. BeginUpdate raises the nestable FNoUpdate counter that EndUpdate pairs
 * with. Drag state is the drop cell, the drop-line flag and FTimer, whose activity DragScrolling
 * reports.
 */
#pragma once

// A scrolling grid of equal cells, one per item, for thumbnails. The items
// are the caller's pointers and the caller paints each cell; the view does
// the layout, scrolling, hit testing, single and multiple selection with
// Shift and Ctrl, drag and drop with a drop line and scrolling at the
// edges, sorting through a comparison, and a text while there are no items.

#include "controls/control_events.h"
#include "controls/scroll_bar95.h"
#include "platform/vcl/colors.h"
#include "platform/vcl/geometry_types.h"
#include "platform/vcl/vcl_object.h"

#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

// Only a pointer to QPainter is held, so a forward declaration is enough here.
class QPainter;
// Declared ahead so the callback aliases below can name it as their Sender type.
class TPictureView;

// pfSquare sizes a cell from PictureSize on both sides, and pfRectangle uses PictureWidth and
// PictureHeight, as PicW and PicH select.
enum TPicFormat { pfSquare, pfRectangle };

using TPictureClick = std::function<void(TPictureView* Sender, int32_t Index, void* Item)>;
using TPictureSortCompare = std::function<void(TPictureView* Sender, void* Item1, void* Item2, int32_t& Compare)>;
using TPicturePaintItem = std::function<void(TPictureView* Sender, TRect OutRect, void* Item, bool Selected)>;
using TPictureSelectItem = std::function<void(TPictureView* Sender, int32_t Index, void* Item)>;
// Source is the widget a drag came from (null from outside the program).
using TDragOverEvent = std::function<void(TObject* Sender, QObject* Source, int X, int Y, bool& Accept)>;
using TDragDropEvent = std::function<void(TObject* Sender, QObject* Source, int X, int Y)>;
using TEndDragEvent = std::function<void(TObject* Sender, QObject* Target, int X, int Y)>;

// Derives from TObject as well as QWidget so the view itself can be passed as the TObject Sender
// of the drag events.
class TPictureView : public QWidget, public TObject {
    Q_OBJECT
public:
    static constexpr int DragScrollInterval = 250;

    explicit TPictureView(QWidget* Parent = nullptr);
    ~TPictureView() override;

    TPicFormat PicFormat() const { return FPicFormat; }
    void SetPicFormat(TPicFormat Value);
    int32_t PictureSize() const { return FPictureSize; }
    void SetPictureSize(int32_t Value);
    int32_t PictureHeight() const { return FPictureHeight; }
    void SetPictureHeight(int32_t Value);
    int32_t PictureWidth() const { return FPictureWidth; }
    void SetPictureWidth(int32_t Value);
    int32_t PictureSpace() const { return FPictureSpace; }
    void SetPictureSpace(int32_t Value);
    bool ExtendedSelect() const { return FExtendedSelect; }
    void SetExtendedSelect(bool Value) { FExtendedSelect = Value; }
    bool MultiSelect() const { return FMultiSelect; }
    void SetMultiSelect(bool Value);
    bool CanDrag() const { return FCanDrag; }
    void SetCanDrag(bool Value) { FCanDrag = Value; }
    QString EmptyText() const { return FEmptyText; }
    void SetEmptyText(const QString& Value);
    bool Horizontal() const { return FHorizontal; }
    void SetHorizontal(bool Value) { FHorizontal = Value; }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value);
    QMenu* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(QMenu* Value) { FPopupMenu = Value; }

    TScrollBar95* ScrollBar() const { return FScrollBar; }
    // The client area ends at the scroll bar.
    TRect ClientRect() const;
    int32_t Cols() const { return FCols; }
    int32_t Rows() const { return FRows; }
    int32_t ClickedItemIndex() const { return FClickedItemIdx; }
    // The painter while cells are painted; null otherwise.
    QPainter* Canvas() const { return FCanvas; }

    // ---- Items ----
    int32_t Count() const { return int32_t(FInfos.size()); }
    // The reference points into the live vector, so adding, deleting or moving items can
    // invalidate it; copy it before changing items during iteration.
    const std::vector<void*>& Items() const { return FInfos; }
    void* Item(int32_t Index) const;
    // Replaces an item; a selected old item gives its place in the
    // selection up to the new one.
    void SetItem(int32_t Index, void* Value);
    int32_t AddItem(void* Item);
    void AddItems(const TPictureView& Source);
    void AddSelItems(const TPictureView& Source);
    void AddUnique(const TPictureView& Source);
    void InsertItem(int32_t Index, void* Item);
    void InsertItems(int32_t Index, const TPictureView& Source);
    void InsertSelItems(int32_t Index, const TPictureView& Source);
    void DeleteItem(int32_t Index);
    int32_t RemoveItem(void* Item);
    void Clear();
    void FillItems(const std::vector<void*>& Items);
    void GetItems(std::vector<void*>* Items) const;
    void MoveItem(int32_t FromIndex, int32_t ToIndex);
    void MoveSelectedItems(int32_t ToStartIndex);
    void Sort();
    // Calls nest: each BeginUpdate adds one to FNoUpdate, so each one needs its own EndUpdate.
    void BeginUpdate() { ++FNoUpdate; }
    void EndUpdate();

    // ---- Selection ----
    int32_t SelCount() const { return int32_t(FSelected.size()); }
    // Like Items, this is a reference into live storage that any selection change can invalidate,
    // and it holds pointers, not indices.
    const std::vector<void*>& SelectedItems() const { return FSelected; }
    bool Selected(int32_t Index) const;
    // Selects or deselects with notification.
    void SetSelected(int32_t Index, bool Value);
    void SelectAll();
    void SelectInvert();
    void SelectNone();
    void* SelectedItem() const { return FSelectedItem; }
    void SetSelectedItem(void* Value);

    // ---- Geometry ----
    int32_t GetItemIndexAtPos(int X, int Y) const;
    int32_t GetDragIndex(int X, int Y) const;
    TRect ItemRect(int32_t Index) const;
    void MakeVisible(void* Item);
    void CalcLayout();
    void ChangeScale(int32_t M, int32_t D);

    // ---- Dragging ----
    // Whether a drag from Source may drop at (X, Y); runs the edge scrolling
    // and the drop line.
    bool DragOver(QObject* Source, int X, int Y);
    // A tick of the edge scrolling: erases the drop line and scrolls a row.
    void DragScrollTimer();
    // Ends a drag that started here.
    void DoEndDrag(QObject* Target, int X, int Y);
    // Edge scrolling is on exactly while FTimer runs, so no separate flag is kept for it.
    bool DragScrolling() const { return FTimer.isActive(); }
    int DragScrollDelta() const { return FDragScrollDelta; }
    bool DropLineVisible() const { return FDropLineVisible; }
    // x is the column and y the row, and both start at -1.
    QPoint DropCell() const { return QPoint(FDragCol, FDragRow); }

    TPictureClick OnClick;
    TPictureClick OnDblClick;
    TPictureSortCompare OnCompare;
    TPicturePaintItem OnPaintItem;
    TPictureSelectItem OnSelectItem;
    TDragOverEvent OnDragOver;
    TDragDropEvent OnDragDrop;
    TEndDragEvent OnEndDrag;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    TNotifyEvent OnResize;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void contextMenuEvent(QContextMenuEvent* Event) override;
    void dragEnterEvent(QDragEnterEvent* Event) override;
    void dragMoveEvent(QDragMoveEvent* Event) override;
    void dragLeaveEvent(QDragLeaveEvent* Event) override;
    void dropEvent(QDropEvent* Event) override;

private:
    // In square format both sides are PictureSize, so with the defaults a cell is 126 by 126; in
    // rectangle format it is 150 wide and 100 high.
    int32_t PicW() const { return FPicFormat == pfSquare ? FPictureSize : FPictureWidth; }
    int32_t PicH() const { return FPicFormat == pfSquare ? FPictureSize : FPictureHeight; }
    // The step from one cell to the next. The defaults equal the extent plus PictureSpace:
    // 126+8=134, 150+8=158 and 100+8=108.
    int32_t DeltaX() const { return FPicFormat == pfSquare ? FPictureDelta : FPictureDeltaX; }
    int32_t DeltaY() const { return FPicFormat == pfSquare ? FPictureDelta : FPictureDeltaY; }
    void UpdateDeltas();
    void Changed();
    void Repaint();
    void RepaintItem(int32_t Index);
    int32_t IndexOf(const void* Item) const;
    bool IsSelected(const void* Item) const;
    void SetItemSelected(int32_t Index, bool Select, bool Notify);
    void UnselectAll();
    void SelectClicked(bool Notify);
    void DoMouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    void DoMouseUp(TShiftState Shift);
    void Click();
    void UpdateDropLine(int X, int Y);
    void ToggleDropLine();
    void EraseDropLine();
    QRect DropLineRect() const;
    void PlaceScrollBar();
    void QuickSort(int32_t L, int32_t R);

    TScrollBar95* FScrollBar;
    bool FHorizontal = false;
    // Held by value, so it is stopped and destroyed together with the view.
    QTimer FTimer;
    TPicFormat FPicFormat = pfSquare;
    int32_t FPictureSize = 126;
    int32_t FPictureHeight = 100;
    int32_t FPictureWidth = 150;
    int32_t FPictureSpace = 8;
    int32_t FPictureDelta = 134;
    int32_t FPictureDeltaX = 158;
    int32_t FPictureDeltaY = 108;
    QString FEmptyText;
    bool FEnabled = true;
    // The Index parameters of Item, ItemRect, DeleteItem and the other index-taking methods refer
    // to positions in this vector.
    std::vector<void*> FInfos;
    // Holds item pointers rather than indices, so SetItem has to pass a replaced item's place on,
    // and IsSelected takes a pointer.
    std::vector<void*> FSelected;
    bool FExtendedSelect = true;
    bool FMultiSelect = false;
    int32_t FNoUpdate = 0;
    // Both start at 0, so a view that has never been laid out reports no columns or rows.
    int32_t FCols = 0;
    int32_t FRows = 0;
    int32_t FVertOffset = 0;
    void* FSelectedItem = nullptr;
    // In these index fields, -1 means there is no such position yet.
    int32_t FSelStart = -1;
    int32_t FSelEnd = -1;
    int32_t FClickedItemIdx = -1;
    int32_t FLastSelItemIdx = -1;
    bool FCanDrag = false;
    bool FDropLineVisible = false;
    int32_t FDragCol = -1;
    int32_t FDragRow = -1;
    int32_t FDragScrollDelta = 1;
    bool FDragging = false;
    bool FDragPending = false;
    QPoint FPressPos;
    TColor FColor = clBtnFace;
    TBorderStyle FBorderStyle = bsNone;
    // QPointer turns null if the menu is deleted elsewhere, so the view never keeps a dangling
    // menu pointer.
    QPointer<QMenu> FPopupMenu;
    QPainter* FCanvas = nullptr;
};
