#pragma once

// A list of equal rows in which every row shows the same arrangement of
// controls with its own data. The controls are placed once on the list as
// hidden templates that keep one small record per row; the list paints
// labels, pictures and paint boxes for every visible row, and buttons are
// real widgets, one per visible row, re-used as the list scrolls, with the
// row in their Tag. A page-sized scroll bar moves the first visible row.

#include "controls/image_buttons.h"
#include "controls/control_events.h"
#include "controls/scroll_bar95.h"
#include "platform/vcl/colors.h"
#include "platform/vcl/geometry_types.h"
#include "platform/vcl/vcl_object.h"

#include <QFont>
#include <QPixmap>
#include <QMenu>
#include <QPointer>
#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QPainter;
class TPanels;

using TChangeIndex = std::function<void(TPanels* Sender, int32_t Index, bool Clicked, bool& Allowed)>;

// ---- Label with tab stops -----------------------------------------------

class TTabbedLabel : public QWidget, public TObject {
    Q_OBJECT
public:
    explicit TTabbedLabel(QWidget* Parent = nullptr);

    QString Caption() const { return FCaption; }
    virtual void SetCaption(const QString& Value);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    // On: the label takes its text's size and has no tab positions.
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);
    TTextLayout Layout() const { return FLayout; }
    void SetLayout(TTextLayout Value);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value);
    // The tab positions as text, each followed by ";". Only numbers larger
    // (by absolute value) than the one before are taken; negative ones
    // align right.
    QString TabStops() const { return FTabStops; }
    void SetTabStops(const QString& Value);
    const std::vector<int32_t>& TabPositions() const { return FTabPos; }

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    void AdjustBounds();

    QString FCaption;
    TAlignment FAlignment = taLeftJustify;
    bool FAutoSize = true;
    TColor FColor = clWindow;
    bool FTransparent = false;
    TTextLayout FLayout = tlTop;
    bool FWordWrap = false;
    QString FTabStops;
    std::vector<int32_t> FTabPos;
};

// Writes Text at its top-left point with the tab positions (tab origin 0),
// on one line, with the painter's font and pen.
void TabbedTextOut(QPainter& Canvas, QPoint At, const QString& Text, const std::vector<int32_t>& Tabs);

// ---- Templates ------------------------------------------------------------

// What the list asks of every template placed on it.
class TPanelsTemplate {
public:
    virtual ~TPanelsTemplate() = default;
    // The list the template was first placed on, or null.
    TPanels* Panels() const { return FPanels; }
    virtual int32_t Count() const = 0;
    // The number of row infos; below 0 counts as 0.
    virtual void SetCount(int32_t Value) = 0;
    // Paints row Row into the row rectangle.
    virtual void PaintRow(QPainter&, const QRect&, int32_t) {}
    // Brings the row buttons in step with the visible rows.
    virtual void ShowButtons() {}

protected:
    // The first placement on a list: the list is kept, one row info is
    // made per row and the template hides.
    void PlaceOn(QWidget& Self);
    virtual void Placed(QWidget& Self) { Self.hide(); }

    TPanels* FPanels = nullptr;
};

class TMultiLabelInfo {
public:
    QString Caption;
    bool Enabled = true;
    QFont Font;
    QString Hint;
    TTextLayout Layout = tlTop;
    bool Visible = true;
    // Where the label was painted last.
    QRect TextRect;

    bool PtInText(int X, int Y) const { return TextRect.contains(X, Y); }
};

// Row index and the label template.
using TMultyNotifyEvent = std::function<void(TObject* Sender, int32_t Index)>;

class TMultiLabel : public TTabbedLabel, public TPanelsTemplate {
    Q_OBJECT
public:
    explicit TMultiLabel(QWidget* Parent = nullptr);

    int32_t Count() const override { return int32_t(FLabels.size()); }
    void SetCount(int32_t Value) override;
    // The row's info, the index clamped; null without rows.
    TMultiLabelInfo* Labels(int32_t Index) const;
    TMultiLabelInfo* AddLabel();

    // Rows whose caption still equals the old one take the new one.
    void SetCaption(const QString& Value) override;
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool Value);
    // The visibility of the rows (the template itself stays hidden).
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);
    bool ShowEllipsis() const { return FShowEllipsis; }
    void SetShowEllipsis(bool Value);
    // The first visible row from the top row on whose painted text holds
    // the point; -1 for none.
    int32_t PtInText(int X, int Y) const;

    void PaintRow(QPainter& Canvas, const QRect& RowRect, int32_t Row) override;

    TMultyNotifyEvent OnClick;

protected:
    bool event(QEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void Placed(QWidget& Self) override;

private:
    std::vector<std::unique_ptr<TMultiLabelInfo>> FLabels;
    bool FVisible = true;
    bool FShowEllipsis = false;
};

class TMultiButtonInfo {
public:
    QString Caption;
    TBtnDefaultSize DefaultSize = dsImages22;
    bool DefaultImages = false;
    int32_t DisabledIndex = -1;
    bool Enabled = true;
    int32_t EnabledIndex = -1;
    QString Hint;
    bool Visible = true;
};

// A speed button template, and the row buttons made after it.
class TMultiSpeedBtn : public TImgSpeedBtn, public TPanelsTemplate {
    Q_OBJECT
public:
    explicit TMultiSpeedBtn(QWidget* Parent = nullptr);

    int32_t Count() const override { return int32_t(FBtnInfos.size()); }
    void SetCount(int32_t Value) override;
    TMultiButtonInfo* Buttons(int32_t Index) const;
    TMultiButtonInfo* AddButton();
    void ShowButtons() override;
    // Refreshes the shown buttons after their row infos changed.
    void UpdateButtons();
    // The row buttons now shown, in visible-row order.
    std::vector<TMultiSpeedBtn*> ShownButtons() const;

    // A row button's row.
    int32_t Tag() const { return FTag; }
    void SetTag(int32_t Value) { FTag = Value; }

    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;

protected:
    bool event(QEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

private:
    template <class TBtn>
    friend struct TRowButtons;
    struct TRowButton {};
    TMultiSpeedBtn(TPanels* List, TRowButton);

    std::vector<std::unique_ptr<TMultiButtonInfo>> FBtnInfos;
    std::vector<QPointer<TMultiSpeedBtn>> FBtnShow;
    int32_t FTag = 0;
    bool FIsRowButton = false;
};

// A push button template, and the row buttons made after it.
class TMultiBitBtn : public TImgButton, public TPanelsTemplate {
    Q_OBJECT
public:
    explicit TMultiBitBtn(QWidget* Parent = nullptr);

    int32_t Count() const override { return int32_t(FBtnInfos.size()); }
    void SetCount(int32_t Value) override;
    TMultiButtonInfo* Buttons(int32_t Index) const;
    TMultiButtonInfo* AddButton();
    void ShowButtons() override;
    void UpdateButtons();
    std::vector<TMultiBitBtn*> ShownButtons() const;

    int32_t Tag() const { return FTag; }
    void SetTag(int32_t Value) { FTag = Value; }

    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;

protected:
    bool event(QEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;

private:
    template <class TBtn>
    friend struct TRowButtons;
    struct TRowButton {};
    TMultiBitBtn(TPanels* List, TRowButton);

    std::vector<std::unique_ptr<TMultiButtonInfo>> FBtnInfos;
    std::vector<QPointer<TMultiBitBtn>> FBtnShow;
    int32_t FTag = 0;
    bool FIsRowButton = false;
};

struct TMultiImageInfo {
    bool Visible = true;
};

class TMultiImage : public QWidget, public TPanelsTemplate {
    Q_OBJECT
public:
    explicit TMultiImage(QWidget* Parent = nullptr);

    const QPixmap& Picture() const { return FPicture; }
    void SetPicture(const QPixmap& Value) { FPicture = Value; }
    int32_t Count() const override { return int32_t(FImages.size()); }
    void SetCount(int32_t Value) override;
    TMultiImageInfo* Images(int32_t Index) const;
    TMultiImageInfo* AddImage();
    void PaintRow(QPainter& Canvas, const QRect& RowRect, int32_t Row) override;

protected:
    bool event(QEvent* Event) override;

private:
    QPixmap FPicture;
    std::vector<std::unique_ptr<TMultiImageInfo>> FImages;
};

struct TMultiPaintBoxInfo {
    bool Enabled = true;
    bool Visible = true;
};

// Sender, row, whether the row is active, and where to paint on the list's
// Canvas().
using TMultiPaint = std::function<void(TPanels* Sender, int32_t Index, bool Selected, TRect PaintRect)>;

class TMultiPaintBox : public QWidget, public TPanelsTemplate {
    Q_OBJECT
public:
    explicit TMultiPaintBox(QWidget* Parent = nullptr);

    int32_t Count() const override { return int32_t(FBoxes.size()); }
    void SetCount(int32_t Value) override;
    TMultiPaintBoxInfo* Boxes(int32_t Index) const;
    TMultiPaintBoxInfo* AddPaintBox();
    void PaintRow(QPainter& Canvas, const QRect& RowRect, int32_t Row) override;

    TMultiPaint OnPaint;

protected:
    bool event(QEvent* Event) override;

private:
    std::vector<std::unique_ptr<TMultiPaintBoxInfo>> FBoxes;
};

// ---- The list -------------------------------------------------------------

class TPanels : public QWidget, public TObject {
    Q_OBJECT
public:
    explicit TPanels(QWidget* Parent = nullptr);
    ~TPanels() override;

    int32_t Count() const { return FPanelsCount; }
    void SetCount(int32_t Value);
    int32_t PanelsHeight() const { return FPanelsHeight; }
    void SetPanelsHeight(int32_t Value);
    // Bytes of the zero-filled block each new row gets as its item; the
    // blocks belong to the list and go with their rows. Negative counts as 0.
    int32_t AutoAllocSize() const { return FAutoAllocSize; }
    void SetAutoAllocSize(int32_t Value) { FAutoAllocSize = Value < 0 ? 0 : Value; }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    bool Framed() const { return FFramed; }
    void SetFramed(bool Value);
    int32_t FrameWidth() const { return FFrameWidth; }
    void SetFrameWidth(int32_t Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    bool RightClickSelect() const { return FRightClickSelect; }
    void SetRightClickSelect(bool Value) { FRightClickSelect = Value; }
    QMenu* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(QMenu* Value) { FPopupMenu = Value; }

    int32_t PanelsVisible() const { return FPanelsVisible; }
    int32_t TopPanel() const { return FTopPanel; }
    int32_t LastClick() const { return FLastClick; }
    int32_t PanelIndex() const { return FPanelIndex; }
    void SetPanelIndex(int32_t Value);
    // The painter while the list paints; null otherwise.
    QPainter* Canvas() const { return FCanvas; }
    TScrollBar95* VertScrollBar() const { return FVertScrollBar; }

    // The row's item; the index is clamped to the rows.
    void* Infos(int32_t Index) const;
    void SetInfos(int32_t Index, void* Value);

    // One row more; its item: the new block with AutoAllocSize, else Ptr.
    void* Add(void* Ptr);
    // The rectangle of visible position Index (0: the first visible row).
    TRect GetPanelBounds(int32_t Index) const;
    int32_t IndexAt(int X, int Y) const;
    int32_t IndexOf(const void* Item) const;
    void ScrollBy(int32_t Delta);
    void MouseWheelDown();
    void MouseWheelUp();
    void ShowPanel(int32_t Index);
    void ScrollTo(const void* Item);
    bool SelectItem(const void* Item);
    // With no selection every row is active; else only the selected one.
    bool IsRowActive(int32_t Row) const { return FPanelIndex == -1 || FPanelIndex == Row; }
    // The design scaling: row height and visible height by M / D.
    void ChangeScale(int32_t M, int32_t D);

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TChangeIndex OnChangeIndex;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    TNotifyEvent OnResize;

protected:
    virtual void DoResize();
    void ChangeIndex(int32_t Index, bool Clicked);

    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;
    void contextMenuEvent(QContextMenuEvent* Event) override;

private:
    std::vector<TPanelsTemplate*> Templates() const;
    int32_t FrameSize() const { return FFramed ? FFrameWidth : 0; }
    int32_t VisibleRows() const;
    void CalcRows();
    void PlaceScrollBar();
    void ShowRowButtons();
    void ScrollBarChange();
    void Relayout();

    int32_t FAutoAllocSize = 0;
    int32_t FDeleting = 0;
    bool FEnabled = true;
    int32_t FPanelsHeight = 50;
    int32_t FHeight = 0;
    std::vector<void*> FInfos;
    std::vector<std::unique_ptr<std::byte[]>> FBlocks;
    int32_t FPanelsCount = 0;
    int32_t FPanelsVisible = 0;
    bool FFramed = false;
    int32_t FFrameWidth = 1;
    int32_t FTopPanel = 0;
    TScrollBar95* FVertScrollBar;
    bool FRightClickSelect = false;
    int32_t FLastClick = -1;
    int32_t FPanelIndex = -1;
    TColor FColor = clBtnFace;
    QPointer<QMenu> FPopupMenu;
    QPainter* FCanvas = nullptr;
};
