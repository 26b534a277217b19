#pragma once

// A vertically scrolling column of collapsible panels, each holding one
// frame below a painted header. Exactly one panel is expanded. Between a
// fixed first and last panel the user adds panels, reorders them by
// dragging their header caption onto another panel and deletes them with
// the button in their header.

#include "controls/my_img_list.h"
#include "platform/vcl/colors.h"
#include "platform/vcl/geometry_types.h"
#include "platform/vcl/vcl_object.h"

#include <QFont>
#include <QPixmap>
#include <QPointer>
#include <QScrollArea>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

class QPainter;
class TDragablePanel;
class TDragablePanelGroup;

enum TGradientDirection { gdHorizontal, gdVertical };
enum THeaderStyle { hsGradient, hsImage, hsThemed };
enum class THeaderState { hsNormal, hsHot, hsPressed };

using TOnPanelCanDelete = std::function<void(TDragablePanelGroup* Sender, TDragablePanel* Panel, bool& Allowed)>;
using TOnPanelEvent = std::function<void(TDragablePanelGroup* Sender, TDragablePanel* Panel)>;

// The client surface of a panel: every control put into the panel lies on it.
class TDragablePanelSurface : public QWidget {
    Q_OBJECT
public:
    explicit TDragablePanelSurface(TDragablePanel* Panel);
};

class TDragablePanel : public QWidget, public TObject {
    Q_OBJECT
public:
    // Panels are made by their group (AddPanel, Init); a panel lies only
    // on a group.
    explicit TDragablePanel(int32_t Index);
    ~TDragablePanel() override;

    int32_t PanelIndex() const { return FPanelIndex; }
    TDragablePanelGroup* PanelGroup() const { return FPanelGroup; }
    void SetPanelGroup(TDragablePanelGroup* Value);
    TDragablePanelSurface* Surface() const { return FPanelSurface; }
    QWidget* Client() const { return FClient; }
    // The frame goes onto the surface at the top; the panel becomes as
    // high as the frame and the header.
    void SetClient(QWidget* Frame);
    TObject* Data() const { return FData; }
    void SetData(TObject* Value) { FData = Value; }
    QString Caption() const { return FCaption; }
    void SetCaption(const QString& Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);

    bool Collapsed() const { return FCollapsed; }
    void SetCollapsed(bool Value);
    // Collapsing opens the group's last panel; the last one stays open.
    void Collapse();
    void Expand();
    void DoCollapse();
    void DoExpand();
    int32_t ExpandedHeight() const { return FExpandedHeight; }
    int32_t GetCollapsedHeight() const;
    // The top of the client surface: the header, or header and strip.
    int32_t HeaderTop() const;

    bool Dragable() const { return FDragable; }
    void SetDragable(bool Value) { FDragable = Value; }
    bool CanDelete() const { return FCanDelete; }
    void SetCanDelete(bool Value);
    bool TabStop() const { return focusPolicy() != Qt::NoFocus; }
    void SetTabStop(bool Value) { setFocusPolicy(Value ? Qt::StrongFocus : Qt::NoFocus); }

    int32_t CollapsedImageIndex() const { return FCollapsedImageIndex; }
    void SetCollapsedImageIndex(int32_t Value);
    int32_t CollapsedHotImageIndex() const { return FCollapsedHotImageIndex; }
    void SetCollapsedHotImageIndex(int32_t Value);
    int32_t CollapsedPressedImageIndex() const { return FCollapsedPressedImageIndex; }
    void SetCollapsedPressedImageIndex(int32_t Value);
    int32_t ExpandedImageIndex() const { return FExpandedImageIndex; }
    void SetExpandedImageIndex(int32_t Value);
    int32_t ExpandedHotImageIndex() const { return FExpandedHotImageIndex; }
    void SetExpandedHotImageIndex(int32_t Value);
    int32_t ExpandedPressedImageIndex() const { return FExpandedPressedImageIndex; }
    void SetExpandedPressedImageIndex(int32_t Value);

    THeaderState HeaderState() const { return FHeaderState; }
    THeaderState ButtonState() const { return FButtonState; }

    // Bounds change only while the panel resizes itself, for an unchanged
    // height, or when expanded to at least the header's height. A new top
    // re-sorts the group.
    void SetBounds(int32_t Left, int32_t Top, int32_t Width, int32_t Height);
    void SetHeight(int32_t Value) { SetBounds(x(), y(), width(), Value); }
    void SetTop(int32_t Value) { SetBounds(x(), Value, width(), height()); }

    // Places chevron, delete button and caption in the header.
    virtual void CalcHeaderRects();
    const TRect& GlyphRect() const { return FGlyphRect; }
    const TRect& ButtonRect() const { return FButtonRect; }
    const TRect& TextRect() const { return FTextRect; }

    TNotifyEvent OnCollapse;
    TNotifyEvent OnExpand;

protected:
    virtual void DrawHeaderBackground(QPainter& Canvas);
    virtual void DrawHeaderChevron(QPainter& Canvas);
    virtual void DrawHeaderCaption(QPainter& Canvas);
    virtual void DrawDeleteButton(QPainter& Canvas);
    virtual void DrawCollapsedPanel(QPainter& Canvas);
    void PaintHeader(QPainter& Canvas);

    bool event(QEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void dragEnterEvent(QDragEnterEvent* Event) override;
    void dragMoveEvent(QDragMoveEvent* Event) override;
    void dropEvent(QDropEvent* Event) override;

private:
    friend class TDragablePanelGroup;
    bool HasImages() const;
    int32_t StateImageIndex() const;
    bool MouseOverButton(QPoint P) const;
    bool MouseOverText(QPoint P) const;
    void RequestDelete();
    void PlaceSurface();
    void SetImageIndex(int32_t& Field, int32_t Value);
    void ResizeSelf(int32_t Height);

    int32_t FPanelIndex;
    bool FAllowResize = false;
    bool FCollapsed = false;
    int32_t FCollapsedHotImageIndex = -1;
    int32_t FCollapsedImageIndex = -1;
    int32_t FCollapsedPressedImageIndex = -1;
    int32_t FExpandedHeight = 200;
    int32_t FExpandedHotImageIndex = -1;
    int32_t FExpandedImageIndex = -1;
    int32_t FExpandedPressedImageIndex = -1;
    TRect FGlyphRect;
    TRect FButtonRect;
    THeaderState FHeaderState = THeaderState::hsNormal;
    THeaderState FButtonState = THeaderState::hsNormal;
    TDragablePanelGroup* FPanelGroup = nullptr;
    TRect FTextRect;
    bool FCanDelete = true;
    bool FDragable = true;
    QPointer<QWidget> FClient;
    TObject* FData = nullptr;
    TDragablePanelSurface* FPanelSurface = nullptr;
    QString FCaption;
    TColor FColor = clBtnFace;
    bool FDestroying = false;
    bool FDragPending = false;
    QPoint FPressPos;
};

class TDragablePanelGroup : public QScrollArea, public TObject {
    Q_OBJECT
public:
    explicit TDragablePanelGroup(QWidget* Parent = nullptr);
    ~TDragablePanelGroup() override;

    // The surface the panels lie on.
    QWidget* Content() const { return widget(); }

    TAlignment ChevronAlignment() const { return FChevronAlignment; }
    void SetChevronAlignment(TAlignment Value);
    TColor ChevronColor() const { return FChevronColor; }
    void SetChevronColor(TColor Value);
    TColor ChevronHotColor() const { return FChevronHotColor; }
    void SetChevronHotColor(TColor Value);
    TColor GradientBaseColor() const { return FGradientBaseColor; }
    void SetGradientBaseColor(TColor Value);
    TColor GradientColor() const { return FGradientColor; }
    void SetGradientColor(TColor Value);
    TGradientDirection GradientDirection() const { return FGradientDirection; }
    void SetGradientDirection(TGradientDirection Value);
    TAlignment HeaderAlignment() const { return FHeaderAlignment; }
    void SetHeaderAlignment(TAlignment Value);
    const QFont& HeaderFont() const { return FHeaderFont; }
    void SetHeaderFont(const QFont& Value);
    const QPixmap& HeaderImage() const { return FHeaderImage; }
    void SetHeaderImage(const QPixmap& Value);
    int32_t HeaderHeight() const { return FHeaderHeight; }
    // Every panel grows or shrinks by the difference.
    void SetHeaderHeight(int32_t Value);
    THeaderStyle HeaderStyle() const { return FHeaderStyle; }
    void SetHeaderStyle(THeaderStyle Value);
    TCustomImageList* Images() const { return FImageChangeLink.Sender(); }
    void SetImages(TCustomImageList* Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);

    // The fixed first and last panel, neither draggable nor deletable;
    // the first is expanded.
    void Init(QWidget* First, const QString& FirstTitle, QWidget* Last, const QString& LastTitle);
    // A panel just above the last one, expanded as the only open panel.
    TDragablePanel* AddPanel(QWidget* Client);
    // Frees every panel between the first and the last.
    void Clear();
    int32_t Count() const { return int32_t(FPanels.size()); }
    TDragablePanel* Panels(int32_t Index) const { return FPanels.at(size_t(Index)); }
    TDragablePanel* FirstPanel() const { return FFirstPanel; }
    TDragablePanel* LastPanel() const { return FLastPanel; }
    void ExpandOnly(TDragablePanel* Panel);
    TDragablePanel* CurrentPanel() const { return FCurrentPanel; }
    void SetCurrentPanel(TDragablePanel* Value);
    int32_t CurrentIndex() const;
    void SetCurrentIndex(int32_t Value);
    // Sorts the list by the panels' tops and numbers them.
    virtual void SortPanels();
    void UpdatePanels();

    // Reordering: whether Source may be dropped on Target, the drop, and
    // the end of the drag.
    bool PanelDragOver(TDragablePanel* Target, QObject* Source) const;
    void PanelDragDrop(TDragablePanel* Target, QObject* Source);
    void PanelEndDrag(TDragablePanel* Panel);
    // Deletes the panel when the handler allows it.
    bool CanDeletePanel(TDragablePanel* Panel);
    void DeletePanel(TDragablePanel* Panel);

    TOnPanelCanDelete OnPanelCanDeleted;
    TOnPanelEvent OnPanelDelete;
    TOnPanelEvent OnPanelDraged;
    TOnPanelEvent OnPanelSelected;

protected:
    void resizeEvent(QResizeEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    friend class TDragablePanel;
    TDragablePanel* CreatePanel();
    void RegisterPanel(TDragablePanel* Panel);
    void UnregisterPanel(TDragablePanel* Panel);
    void SelectPanel(TDragablePanel* Panel);
    // Stacks the panels from the top in the order of their tops; Moved
    // goes before a panel with the same top.
    void AlignPanels(TDragablePanel* Moved = nullptr);
    void ScrollInView(TDragablePanel* Panel);
    void ImagesChanged();

    TAlignment FChevronAlignment = taLeftJustify;
    TColor FChevronColor = clBlack;
    TColor FChevronHotColor = clGray;
    TColor FGradientBaseColor = 0xF0F0F0;
    TColor FGradientColor = clSilver;
    TGradientDirection FGradientDirection = gdVertical;
    TAlignment FHeaderAlignment = taLeftJustify;
    QFont FHeaderFont;
    QPixmap FHeaderImage;
    int32_t FHeaderHeight = 28;
    THeaderStyle FHeaderStyle = hsGradient;
    TChangeLink FImageChangeLink;
    std::vector<TDragablePanel*> FPanels;
    QPointer<TDragablePanel> FCurrentPanel;
    TDragablePanel* FFirstPanel = nullptr;
    TDragablePanel* FLastPanel = nullptr;
    TColor FColor = clMedGray;
    bool FAligning = false;
};
