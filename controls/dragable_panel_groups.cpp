/*
 * Manages a scrolling column of collapsible panels, each with a painted header and a surface that
 * holds one client widget. The group keeps its panels on a content widget in the scroll area and
 * stacks them by vertical position with no gaps. Panels register with their group when they are
 * given one, and the group throws if a non-panel widget is put on its content. Header clicks, keys
 * and drags call back into the group, which keeps one panel open through ExpandOnly, restacks
 * through AlignPanels and renumbers panels in top-to-bottom order through SortPanels. Init sets up
 * a fixed first and last panel, and AddPanel puts new panels between them.
 */
#include "controls/dragable_panel_groups.h"

#include "base/basics_forms.h"
#include "controls/std_images.h"
#include "platform/vcl/exceptions.h"

#include <QApplication>
#include <QChildEvent>
#include <QDrag>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <cstdlib>

namespace {

// Marks a drag as a panel move; its data is empty, because the drop test looks at the drag's
// source object instead.
constexpr const char* PanelMimeType = "application/x-zeitkorb-dragable-panel";
// Distance in pixels, on either axis, that the mouse must travel with the button held over the
// caption before a drag starts.
constexpr int DragThreshold = 4;

// The group whose panel surface Widget is, or null.
TDragablePanelGroup* GroupOfContent(QWidget* Widget)
{
    // The first group found while walking up decides the result: Widget counts only if it is
    // exactly that group's content, so a widget nested inside a panel yields null.
    for (QWidget* p = Widget; p; p = p->parentWidget())
        if (auto* group = qobject_cast<TDragablePanelGroup*>(p))
            return group->Content() == Widget ? group : nullptr;
    return nullptr;
}

QRect ToQRect(const TRect& R) { return QRect(R.Left, R.Top, R.Width(), R.Height()); }

// Half-open test: a point on the Right or Bottom edge is outside, so x == Right does not hit.
bool Contains(const TRect& R, QPoint P)
{
    return P.x() >= R.Left && P.x() < R.Right && P.y() >= R.Top && P.y() < R.Bottom;
}

} // namespace

// The surface sits below the header, holds the client and is positioned by PlaceSurface.
TDragablePanelSurface::TDragablePanelSurface(TDragablePanel* Panel)
    : QWidget(Panel)
{
}

// ---- Panel ----------------------------------------------------------------------

TDragablePanel::TDragablePanel(int32_t Index)
    : FPanelIndex(Index)
{
    // The surface exists before any other child arrives, because event() moves every later child
    // widget onto it.
    FPanelSurface = new TDragablePanelSurface(this);
    // Other panels of the same group can be dropped here to reorder.
    setAcceptDrops(true);
    // Hover moves without a button reach mouseMoveEvent, which sets the hot states.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    // A default size, used until SetClient sets the height.
    resize(200, 200);
}

TDragablePanel::~TDragablePanel()
{
    // Set first so that UnregisterPanel does not reparent a panel being destroyed and event()
    // skips the parent check.
    FDestroying = true;
    if (FPanelGroup)
        FPanelGroup->UnregisterPanel(this);
}

// Unregisters from the old group before joining the new one. Reparenting onto the new group's
// content passes both the ParentChange check and the group's child filter. With null the panel
// only leaves its group.
void TDragablePanel::SetPanelGroup(TDragablePanelGroup* Value)
{
    if (Value == FPanelGroup)
        return;
    if (FPanelGroup)
        FPanelGroup->UnregisterPanel(this);
    if (Value) {
        setParent(Value->Content());
        Value->RegisterPanel(this);
        // The show() is needed because reparenting leaves a widget hidden.
        show();
    }
}

bool TDragablePanel::event(QEvent* Event)
{
    switch (Event->type()) {
    // Any parent that is not exactly a group's content throws. A null parent or a panel being
    // destroyed is exempt.
    case QEvent::ParentChange:
        if (!FDestroying && parentWidget() && !GroupOfContent(parentWidget()))
            throw EInvalidOperation(QStringLiteral("Dem CategoryPanel muss eine CategoryPanelGroup übergeordnet sein"));
        break;
    // Only widget children are moved, and never the surface itself, which would otherwise be
    // reparented onto itself.
    case QEvent::ChildAdded:
        // Controls put into the panel go onto its surface.
        if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(Event)->child());
            child && FPanelSurface && child != FPanelSurface)
            child->setParent(FPanelSurface);
        break;
    default:
        break;
    }
    return QWidget::event(Event);
}

// A null frame or the current client is ignored.
void TDragablePanel::SetClient(QWidget* Frame)
{
    if (!Frame || Frame == FClient)
        return;
    FClient = Frame;
    Frame->setParent(FPanelSurface);
    Frame->move(0, 0);
    Frame->show();
    // Expanded height is the client's height plus the header, so the whole client shows.
    // ResizeSelf lifts the SetBounds guard for this.
    ResizeSelf(Frame->height() + (FPanelGroup ? FPanelGroup->HeaderHeight() : 0));
    PlaceSurface();
}

void TDragablePanel::SetCaption(const QString& Value)
{
    FCaption = Value;
    update();
}

void TDragablePanel::SetColor(TColor Value)
{
    FColor = Value;
    update();
}

void TDragablePanel::SetCanDelete(bool Value)
{
    FCanDelete = Value;
    update();
}

// The header plus the 6-pixel strip drawn by DrawCollapsedPanel; for example, a 24-pixel header
// gives 30.
int32_t TDragablePanel::GetCollapsedHeight() const
{
    return (FPanelGroup ? FPanelGroup->HeaderHeight() : 0) + 6;
}

// Where the surface starts. When collapsed this is at the panel's full height, so the surface gets
// height max(0, 30 - 30) = 0, and the mouse handlers treat the strip as part of the header.
int32_t TDragablePanel::HeaderTop() const
{
    return FCollapsed ? GetCollapsedHeight() : (FPanelGroup ? FPanelGroup->HeaderHeight() : 0);
}

// Temporarily allows any height, including changes to a collapsed panel.
void TDragablePanel::ResizeSelf(int32_t Height)
{
    FAllowResize = true;
    SetBounds(x(), y(), width(), Height);
    FAllowResize = false;
}

void TDragablePanel::SetBounds(int32_t Left, int32_t Top, int32_t Width, int32_t Height)
{
    const int32_t header = FPanelGroup ? FPanelGroup->HeaderHeight() : 0;
    // A height change is accepted only when explicitly allowed, when the height is unchanged (a
    // pure move), or when the panel is expanded and not shorter than the header. With a 24-pixel
    // header, 10 is refused and 24 is accepted.
    if (!(FAllowResize || Height == height() || (!FCollapsed && Height >= header)))
        return;
    // When the top moves, AlignPanels treats this panel as the moved one and SortPanels renumbers.
    // Both are skipped while the group is already aligning.
    const bool topChanged = Top != y();
    setGeometry(Left, Top, Width, Height);
    if (FPanelGroup && !FPanelGroup->FAligning) {
        FPanelGroup->AlignPanels(topChanged ? this : nullptr);
        if (topChanged)
            FPanelGroup->SortPanels();
    }
}

void TDragablePanel::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    // Keeps the surface fitted below the header after every resize.
    PlaceSurface();
}

void TDragablePanel::PlaceSurface()
{
    const int32_t top = HeaderTop();
    // The surface fills everything below HeaderTop. The client keeps its own height but follows
    // the panel's width.
    FPanelSurface->setGeometry(0, top, width(), std::max(0, height() - top));
    if (FClient)
        FClient->resize(width(), FClient->height());
}

void TDragablePanel::SetCollapsed(bool Value)
{
    if (Value == FCollapsed)
        return;
    if (Value)
        Collapse();
    else
        Expand();
}

// After collapsing this panel, the group's last panel, if there is one, is expanded.
void TDragablePanel::Collapse()
{
    if (FCollapsed)
        return;
    DoCollapse();
    if (FPanelGroup && FPanelGroup->LastPanel())
        FPanelGroup->LastPanel()->DoExpand();
}

void TDragablePanel::Expand()
{
    // Goes through the group so that every other panel collapses. Without a group nothing happens.
    if (FCollapsed && FPanelGroup)
        FPanelGroup->ExpandOnly(this);
}

void TDragablePanel::DoCollapse()
{
    if (FCollapsed)
        return;
    // The order matters: the expanded height is saved before SetBounds shrinks the panel, and
    // FAllowResize lets the guard accept the change.
    FAllowResize = true;
    FPanelSurface->hide();
    FCollapsed = true;
    FExpandedHeight = height();
    SetBounds(x(), y(), width(), GetCollapsedHeight());
    FAllowResize = false;
    PlaceSurface();
    if (FPanelGroup)
        FPanelGroup->AlignPanels();
    if (OnCollapse)
        OnCollapse(this);
}

void TDragablePanel::DoExpand()
{
    if (!FCollapsed)
        return;
    FAllowResize = true;
    FCollapsed = false;
    FPanelSurface->show();
    // Restores the height saved by DoCollapse.
    SetBounds(x(), y(), width(), FExpandedHeight);
    FAllowResize = false;
    PlaceSurface();
    // Scrolls the panel into view only when the group actually scrolls.
    if (FPanelGroup && FPanelGroup->verticalScrollBar()->isVisible()) {
        FPanelGroup->ScrollInView(this);
        FPanelGroup->AlignPanels();
    }
    if (OnExpand)
        OnExpand(this);
    // Every expand selects the panel, so OnPanelSelected fires for the panel that ExpandOnly
    // opens.
    if (FPanelGroup)
        FPanelGroup->SelectPanel(this);
}

// ---- Header -------------------------------------------------------------------

bool TDragablePanel::HasImages() const
{
    // Images are used only with a group, an image list, and a normal index other than -1 for the
    // current state.
    return FPanelGroup && FPanelGroup->Images() &&
           (FCollapsed ? FCollapsedImageIndex : FExpandedImageIndex) != -1;
}

int32_t TDragablePanel::StateImageIndex() const
{
    const int32_t normal = FCollapsed ? FCollapsedImageIndex : FExpandedImageIndex;
    const int32_t hot = FCollapsed ? FCollapsedHotImageIndex : FExpandedHotImageIndex;
    const int32_t pressed = FCollapsed ? FCollapsedPressedImageIndex : FExpandedPressedImageIndex;
    // A hot or pressed index of -1 falls back to the normal one: collapsed and hot with
    // FCollapsedHotImageIndex -1 gives FCollapsedImageIndex.
    if (FHeaderState == THeaderState::hsHot && hot != -1)
        return hot;
    if (FHeaderState == THeaderState::hsPressed && pressed != -1)
        return pressed;
    return normal;
}

void TDragablePanel::SetImageIndex(int32_t& Field, int32_t Value)
{
    Field = Value;
    update();
}

void TDragablePanel::SetCollapsedImageIndex(int32_t Value) { SetImageIndex(FCollapsedImageIndex, Value); }
void TDragablePanel::SetCollapsedHotImageIndex(int32_t Value) { SetImageIndex(FCollapsedHotImageIndex, Value); }
void TDragablePanel::SetCollapsedPressedImageIndex(int32_t Value)
{
    SetImageIndex(FCollapsedPressedImageIndex, Value);
}
void TDragablePanel::SetExpandedImageIndex(int32_t Value) { SetImageIndex(FExpandedImageIndex, Value); }
void TDragablePanel::SetExpandedHotImageIndex(int32_t Value) { SetImageIndex(FExpandedHotImageIndex, Value); }
void TDragablePanel::SetExpandedPressedImageIndex(int32_t Value)
{
    SetImageIndex(FExpandedPressedImageIndex, Value);
}

// Recomputed before painting and hit-testing, since width and group settings can change. Example:
// width 200, 16-pixel glyph, header 24, right-justified: glyph at left 180, top (24-16)/2-1 = 3.
void TDragablePanel::CalcHeaderRects()
{
    if (!FPanelGroup)
        return;
    const int32_t w = width();
    const int32_t h = FPanelGroup->HeaderHeight();
    QSize glyph(16, 16);
    if (HasImages())
        glyph = QSize(FPanelGroup->Images()->Width(), FPanelGroup->Images()->Height());
    TAlignment align = FPanelGroup->ChevronAlignment();
    // In right-to-left layout, left and right chevron alignment swap; centre stays.
    if (layoutDirection() == Qt::RightToLeft && align != taCenter)
        align = align == taLeftJustify ? taRightJustify : taLeftJustify;
    int32_t left = 4;
    if (align == taRightJustify)
        left = w - glyph.width() - 4;
    else if (align == taCenter)
        left = (w - glyph.width()) / 2;
    const int32_t top = (h - glyph.height()) / 2 - 1;
    FGlyphRect = Bounds(left, top, glyph.width(), glyph.height());
    if (FCanDelete) {
        // The delete button is a 26-pixel square 30 pixels from the right edge, so with width 200
        // it starts at 170, and the caption ends 4 pixels before it, at 166.
        FButtonRect = Bounds(w - 30, (h - 26) / 2, 26, 26);
        FTextRect = TRect{glyph.width() + 8, 0, FButtonRect.Left - 4, h - 1};
    } else {
        FButtonRect = TRect{};
        // Without a button the caption ends glyph width plus 8 before the right edge: 200 - 16 - 8
        // = 176.
        FTextRect = TRect{glyph.width() + 8, 0, w - glyph.width() - 8, h - 1};
    }
}

void TDragablePanel::DrawHeaderBackground(QPainter& Canvas)
{
    const TDragablePanelGroup& group = *FPanelGroup;
    const QRect header(0, 0, width(), group.HeaderHeight());
    // The image style needs a non-null image and the themed style needs style services. Otherwise
    // either style falls through to the gradient.
    if (group.HeaderStyle() == hsImage && !group.HeaderImage().isNull()) {
        Canvas.drawPixmap(header, group.HeaderImage());
        return;
    }
    if (group.HeaderStyle() == hsThemed && StyleServicesEnabled()) {
        QStyleOptionHeader option;
        option.initFrom(this);
        option.rect = header;
        option.state |= FHeaderState == THeaderState::hsNormal ? QStyle::State_None : QStyle::State_MouseOver;
        Canvas.fillRect(header, ColorToQColor(FColor));
        style()->drawControl(QStyle::CE_HeaderSection, &option, &Canvas, this);
        return;
    }
    // The base colour is at the top or left edge and the gradient colour at the opposite edge.
    QLinearGradient gradient(header.topLeft(), group.GradientDirection() == gdVertical ? header.bottomLeft()
                                                                                      : header.topRight());
    gradient.setColorAt(0, ColorToQColor(group.GradientBaseColor()));
    gradient.setColorAt(1, ColorToQColor(group.GradientColor()));
    Canvas.fillRect(header, gradient);
}

void TDragablePanel::DrawHeaderChevron(QPainter& Canvas)
{
    const TDragablePanelGroup& group = *FPanelGroup;
    if (HasImages()) {
        const int32_t index = StateImageIndex();
        if (index != -1)
            group.Images()->Draw(Canvas, FGlyphRect.Left, FGlyphRect.Top, index);
        return;
    }
    // Without images a triangle 2*3 pixels wide is drawn, pointing down when expanded and sideways
    // when collapsed. With a 16-pixel glyph at left 4 and a 24-pixel header, it starts at (8, 9),
    // shifted to x 10 when collapsed or y 11 when expanded.
    const int size = 3;
    int x = (FGlyphRect.Width() - 6) / 2 + FGlyphRect.Left - 1;
    int y = (group.HeaderHeight() - 6) / 2;
    if (FCollapsed)
        x += 2;
    else
        y += 2;
    const QColor colour = ColorToQColor(FHeaderState == THeaderState::hsNormal ? group.ChevronColor()
                                                                              : group.ChevronHotColor());
    QPolygon arrow;
    // The collapsed direction uses the group's unmirrored ChevronAlignment, so it is not flipped
    // in right-to-left layout.
    if (!FCollapsed)
        arrow << QPoint(x, y) << QPoint(x + 2 * size, y) << QPoint(x + size, y + size);
    else if (group.ChevronAlignment() == taRightJustify)
        arrow << QPoint(x + size, y) << QPoint(x + size, y + 2 * size) << QPoint(x, y + size);
    else
        arrow << QPoint(x, y) << QPoint(x, y + 2 * size) << QPoint(x + size, y + size);
    Canvas.save();
    Canvas.setPen(colour);
    Canvas.setBrush(colour);
    Canvas.drawPolygon(arrow);
    Canvas.restore();
}

void TDragablePanel::DrawHeaderCaption(QPainter& Canvas)
{
    const TDragablePanelGroup& group = *FPanelGroup;
    Canvas.setFont(group.HeaderFont());
    int flags = Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextExpandTabs;
    switch (group.HeaderAlignment()) {
    case taRightJustify:
        flags |= Qt::AlignRight;
        break;
    case taCenter:
        flags |= Qt::AlignHCenter;
        break;
    default:
        flags |= Qt::AlignLeft;
        break;
    }
    const QRect text = ToQRect(FTextRect);
    Canvas.setPen(ColorToQColor(clWindowText));
    // Long captions are cut with an ellipsis to fit the text rectangle.
    Canvas.drawText(text, flags, Canvas.fontMetrics().elidedText(FCaption, Qt::ElideRight, text.width()));
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = QRect(2, 2, width() - 6, group.HeaderHeight() - 5);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &Canvas, this);
    }
}

void TDragablePanel::DrawDeleteButton(QPainter& Canvas)
{
    const QRect button = ToQRect(FButtonRect);
    // The button frame is drawn only while hot or pressed; the image is always drawn.
    if (FButtonState != THeaderState::hsNormal) {
        if (StyleServicesEnabled()) {
            QStyleOptionToolButton option;
            option.initFrom(this);
            option.rect = button;
            option.state |= QStyle::State_AutoRaise | QStyle::State_Raised;
            if (FButtonState == THeaderState::hsHot)
                option.state |= QStyle::State_MouseOver;
            else
                option.state |= QStyle::State_Sunken;
            style()->drawPrimitive(QStyle::PE_PanelButtonTool, &option, &Canvas, this);
        } else {
            QRect edge = button;
            DrawEdges(Canvas, edge, FButtonState == THeaderState::hsHot ? BDR_RAISEDINNER : BDR_SUNKENOUTER, BF_RECT);
        }
    }
    if (DMStdImages) {
        TMyImageList& images = DMStdImages->StdImages22;
        images.Draw(Canvas, button.left() + (button.width() - images.Width()) / 2,
                    button.top() + (button.height() - images.Height()) / 2, 12, true);
    }
}

void TDragablePanel::DrawCollapsedPanel(QPainter& Canvas)
{
    const int32_t h = FPanelGroup->HeaderHeight();
    const int32_t w = width();
    // The collapsed strip below the header gets a highlight line over a shadow line, inset 5
    // pixels from each side.
    Canvas.fillRect(QRect(0, h, w, 6), ColorToQColor(FColor));
    Canvas.setPen(ColorToQColor(clBtnHighlight));
    Canvas.drawLine(5, h + 2, w - 6, h + 2);
    Canvas.setPen(ColorToQColor(clBtnShadow));
    Canvas.drawLine(5, h + 3, w - 6, h + 3);
}

void TDragablePanel::PaintHeader(QPainter& Canvas)
{
    if (!FPanelGroup)
        return;
    // Rectangles are refreshed before any header part is drawn, since each part uses them.
    CalcHeaderRects();
    DrawHeaderBackground(Canvas);
    DrawHeaderChevron(Canvas);
    DrawHeaderCaption(Canvas);
    if (FCanDelete)
        DrawDeleteButton(Canvas);
    if (FCollapsed)
        DrawCollapsedPanel(Canvas);
}

void TDragablePanel::paintEvent(QPaintEvent*)
{
    QPainter canvas(this);
    // The whole panel is filled with its own colour first, and the header is painted over it.
    canvas.fillRect(rect(), ColorToQColor(FColor));
    PaintHeader(canvas);
}

// ---- Mouse and keys ---------------------------------------------------------------

bool TDragablePanel::MouseOverButton(QPoint P) const
{
    return FCanDelete && Contains(FButtonRect, P);
}

bool TDragablePanel::MouseOverText(QPoint P) const
{
    return Contains(FTextRect, P);
}

void TDragablePanel::mouseMoveEvent(QMouseEvent* Event)
{
    const QPoint p = Event->position().toPoint();
    // A drag starts once the mouse moves DragThreshold on either axis: pressed at (50,10), (53,10)
    // waits and (54,10) starts. exec blocks until the drop ends, and then the group renumbers.
    if (FDragPending && (Event->buttons() & Qt::LeftButton)) {
        if (std::abs(p.x() - FPressPos.x()) >= DragThreshold || std::abs(p.y() - FPressPos.y()) >= DragThreshold) {
            // Cleared before exec so that moves after the drop cannot start a second drag.
            FDragPending = false;
            auto* drag = new QDrag(this);
            auto* mime = new QMimeData;
            mime->setData(PanelMimeType, QByteArray());
            drag->setMimeData(mime);
            drag->exec(Qt::MoveAction);
            if (FPanelGroup)
                FPanelGroup->PanelEndDrag(this);
        }
        return;
    }
    // Hover states are tracked only in the header zone and are reset only by leaveEvent.
    if (p.y() >= HeaderTop())
        return;
    CalcHeaderRects();
    if (FButtonState == THeaderState::hsNormal && MouseOverButton(p)) {
        FButtonState = THeaderState::hsHot;
        update(ToQRect(FButtonRect));
    } else if (FHeaderState == THeaderState::hsNormal && !MouseOverText(p)) {
        FHeaderState = THeaderState::hsHot;
        update(ToQRect(FGlyphRect));
    }
}

void TDragablePanel::mousePressEvent(QMouseEvent* Event)
{
    const QPoint p = Event->position().toPoint();
    // The header has three zones: the delete button, the caption (which arms a drag when the panel
    // is dragable) and the rest, which acts as the collapse toggle.
    if (Event->button() != Qt::LeftButton || p.y() >= HeaderTop())
        return;
    CalcHeaderRects();
    if (MouseOverButton(p)) {
        FButtonState = THeaderState::hsPressed;
        update(ToQRect(FButtonRect));
    } else if (MouseOverText(p)) {
        if (FDragable) {
            FDragPending = true;
            FPressPos = p;
        }
    } else {
        FHeaderState = THeaderState::hsPressed;
        update(ToQRect(FGlyphRect));
        if (TabStop())
            setFocus(Qt::MouseFocusReason);
    }
}

void TDragablePanel::mouseReleaseEvent(QMouseEvent* Event)
{
    // Cleared on every release so that a press without enough movement never starts a drag later.
    FDragPending = false;
    const QPoint p = Event->position().toPoint();
    if (Event->button() != Qt::LeftButton || p.y() >= HeaderTop())
        return;
    CalcHeaderRects();
    if (MouseOverButton(p)) {
        FButtonState = THeaderState::hsHot;
        update(ToQRect(FButtonRect));
        RequestDelete();
    } else if (!MouseOverText(p)) {
        FHeaderState = THeaderState::hsHot;
        if (FCollapsed)
            Expand();
        else
            Collapse();
        update();
    }
}

void TDragablePanel::leaveEvent(QEvent* Event)
{
    QWidget::leaveEvent(Event);
    // Leaving the panel drops both hover states back to normal.
    if (FButtonState != THeaderState::hsNormal) {
        FButtonState = THeaderState::hsNormal;
        update(ToQRect(FButtonRect));
    }
    if (FHeaderState != THeaderState::hsNormal) {
        FHeaderState = THeaderState::hsNormal;
        update(ToQRect(FGlyphRect));
    }
}

void TDragablePanel::keyPressEvent(QKeyEvent* Event)
{
    // Enter and Space toggle, Left only collapses and Right only expands. Other keys go to the
    // base class unaccepted.
    switch (Event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (FCollapsed)
            Expand();
        else
            Collapse();
        break;
    case Qt::Key_Left:
        if (!FCollapsed)
            Collapse();
        break;
    case Qt::Key_Right:
        if (FCollapsed)
            Expand();
        break;
    default:
        QWidget::keyPressEvent(Event);
        return;
    }
    Event->accept();
}

void TDragablePanel::focusInEvent(QFocusEvent* Event)
{
    QWidget::focusInEvent(Event);
    // Focus scrolls the panel into view and repaints it for the focus rectangle.
    if (FPanelGroup && FPanelGroup->verticalScrollBar()->isVisible())
        FPanelGroup->ScrollInView(this);
    update();
}

void TDragablePanel::focusOutEvent(QFocusEvent* Event)
{
    QWidget::focusOutEvent(Event);
    update();
}

void TDragablePanel::dragEnterEvent(QDragEnterEvent* Event)
{
    // Uses the same test as moves, so accepting on entry matches what a drop will do.
    dragMoveEvent(Event);
}

void TDragablePanel::dragMoveEvent(QDragMoveEvent* Event)
{
    if (FPanelGroup && FPanelGroup->PanelDragOver(this, Event->source()))
        Event->acceptProposedAction();
    else
        Event->ignore();
}

void TDragablePanel::dropEvent(QDropEvent* Event)
{
    // Tested again on drop, then the dragged panel takes the target's top.
    if (FPanelGroup && FPanelGroup->PanelDragOver(this, Event->source())) {
        FPanelGroup->PanelDragDrop(this, Event->source());
        Event->acceptProposedAction();
    }
}

void TDragablePanel::RequestDelete()
{
    // Deletion needs the group's consent first.
    if (FPanelGroup && FPanelGroup->CanDeletePanel(this))
        FPanelGroup->DeletePanel(this);
}

// ---- Group ----------------------------------------------------------------------

TDragablePanelGroup::TDragablePanelGroup(QWidget* Parent)
    : QScrollArea(Parent), FImageChangeLink([this] { ImagesChanged(); })
{
    // The content widget holds the panels. It is not auto-resized because AlignPanels sizes it,
    // and there is no horizontal scroll bar because panels take the viewport's width.
    auto* content = new QWidget;
    content->setAutoFillBackground(true);
    setWidget(content);
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    // The filter makes adding any non-panel widget to the content throw.
    content->installEventFilter(this);
    SetColor(clMedGray);
    resize(200, 350);
}

TDragablePanelGroup::~TDragablePanelGroup()
{
    // Removed first so that child events on the content no longer reach a group being destroyed.
    // Panels lose their group pointer so their destructors skip unregistering.
    Content()->removeEventFilter(this);
    for (TDragablePanel* panel : FPanels)
        panel->FPanelGroup = nullptr;
}

bool TDragablePanelGroup::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == Content()) {
        if (Event->type() == QEvent::ChildAdded) {
            QObject* child = static_cast<QChildEvent*>(Event)->child();
            // Only widget children are checked; other objects may be added to the content.
            if (child->isWidgetType() && !dynamic_cast<TDragablePanel*>(child))
                throw EInvalidOperation(
                    QStringLiteral("Nur CategoryPanels können in eine CategoryPanelGroup eingefügt werden"));
        }
    }
    return QScrollArea::eventFilter(Watched, Event);
}

void TDragablePanelGroup::SetColor(TColor Value)
{
    FColor = Value;
    QPalette palette = Content()->palette();
    // The group colour becomes the content's window colour, which shows below the last panel.
    palette.setColor(QPalette::Window, ColorToQColor(Value));
    Content()->setPalette(palette);
    for (TDragablePanel* panel : FPanels)
        panel->update();
}

void TDragablePanelGroup::SetChevronAlignment(TAlignment Value)
{
    FChevronAlignment = Value;
    UpdatePanels();
}

void TDragablePanelGroup::SetChevronColor(TColor Value)
{
    FChevronColor = Value;
    UpdatePanels();
}

void TDragablePanelGroup::SetChevronHotColor(TColor Value)
{
    FChevronHotColor = Value;
    UpdatePanels();
}

void TDragablePanelGroup::SetGradientBaseColor(TColor Value)
{
    FGradientBaseColor = Value;
    UpdatePanels();
}

void TDragablePanelGroup::SetGradientColor(TColor Value)
{
    FGradientColor = Value;
    UpdatePanels();
}

void TDragablePanelGroup::SetGradientDirection(TGradientDirection Value)
{
    FGradientDirection = Value;
    UpdatePanels();
}

void TDragablePanelGroup::SetHeaderAlignment(TAlignment Value)
{
    FHeaderAlignment = Value;
    UpdatePanels();
}

void TDragablePanelGroup::SetHeaderFont(const QFont& Value)
{
    FHeaderFont = Value;
    UpdatePanels();
}

void TDragablePanelGroup::SetHeaderImage(const QPixmap& Value)
{
    FHeaderImage = Value;
    UpdatePanels();
}

void TDragablePanelGroup::SetHeaderStyle(THeaderStyle Value)
{
    FHeaderStyle = Value;
    UpdatePanels();
}

void TDragablePanelGroup::SetImages(TCustomImageList* Value)
{
    // Through the change link, later changes to the image list call ImagesChanged.
    FImageChangeLink.SetSender(Value);
    UpdatePanels();
}

void TDragablePanelGroup::ImagesChanged() { UpdatePanels(); }

// Header rectangles and surface placement depend on group settings, so every panel recomputes them
// and repaints.
void TDragablePanelGroup::UpdatePanels()
{
    for (TDragablePanel* panel : FPanels) {
        panel->CalcHeaderRects();
        panel->PlaceSurface();
        panel->update();
    }
}

void TDragablePanelGroup::SetHeaderHeight(int32_t Value)
{
    // The stored height changes even when delta is 0. Each panel then grows by delta so its body
    // keeps its height: with a header change from 24 to 28, a 124-pixel panel becomes 128.
    const int32_t delta = Value - FHeaderHeight;
    FHeaderHeight = Value;
    if (delta == 0)
        return;
    // FAligning suppresses the realign that each SetBounds would otherwise trigger; one
    // AlignPanels follows at the end.
    FAligning = true;
    for (auto it = FPanels.rbegin(); it != FPanels.rend(); ++it) {
        TDragablePanel* panel = *it;
        panel->FAllowResize = true;
        panel->SetBounds(panel->x(), panel->y(), panel->width(), panel->height() + delta);
        panel->FAllowResize = false;
        panel->PlaceSurface();
        panel->update();
    }
    FAligning = false;
    AlignPanels();
}

TDragablePanel* TDragablePanelGroup::CreatePanel()
{
    // The index is the count before registering, so the new panel comes last.
    auto* panel = new TDragablePanel(Count());
    panel->SetPanelGroup(this);
    return panel;
}

void TDragablePanelGroup::RegisterPanel(TDragablePanel* Panel)
{
    int32_t bottom = 0;
    for (TDragablePanel* p : FPanels)
        bottom = std::max(bottom, p->y() + p->height());
    FPanels.push_back(Panel);
    Panel->FPanelGroup = this;
    // Placed at the lowest existing bottom so that ordering by top puts it last.
    Panel->move(0, FPanels.size() == 1 ? 0 : bottom);
    AlignPanels();
    ScrollInView(Panel);
}

void TDragablePanelGroup::UnregisterPanel(TDragablePanel* Panel)
{
    Panel->FPanelGroup = nullptr;
    // The panel is also cleared from the first and last slots.
    FPanels.erase(std::remove(FPanels.begin(), FPanels.end(), Panel), FPanels.end());
    if (FFirstPanel == Panel)
        FFirstPanel = nullptr;
    if (FLastPanel == Panel)
        FLastPanel = nullptr;
    // A panel being destroyed is not reparented; any other panel is detached from the content.
    if (!Panel->FDestroying)
        Panel->setParent(nullptr);
    AlignPanels();
}

void TDragablePanelGroup::AlignPanels(TDragablePanel* Moved)
{
    // Guards against nested aligning while panels are repositioned.
    if (FAligning)
        return;
    FAligning = true;
    std::vector<TDragablePanel*> order;
    for (TDragablePanel* p : FPanels)
        if (p != Moved)
            order.push_back(p);
    std::stable_sort(order.begin(), order.end(),
                     [](const TDragablePanel* a, const TDragablePanel* b) { return a->y() < b->y(); });
    // The moved panel goes before the first panel whose top is at or below its own. Tops 0, 30 and
    // 130, with C moved to 30, give A, C, B, stacked at 0, 30 and 60 for heights of 30.
    if (Moved) {
        const auto at = std::find_if(order.begin(), order.end(),
                                     [Moved](const TDragablePanel* p) { return p->y() >= Moved->y(); });
        order.insert(at, Moved);
    }
    const int width = viewport()->width();
    int32_t top = 0;
    for (TDragablePanel* p : order) {
        p->setGeometry(0, top, width, p->height());
        top += p->height();
    }
    // The content is at least as tall as the viewport, so the group colour fills the rest.
    Content()->resize(width, std::max(top, viewport()->height()));
    FAligning = false;
}

void TDragablePanelGroup::resizeEvent(QResizeEvent* Event)
{
    QScrollArea::resizeEvent(Event);
    AlignPanels();
}

void TDragablePanelGroup::ScrollInView(TDragablePanel* Panel)
{
    // Centres on the panel's middle with half its height as margin, so a panel that fits is fully
    // visible.
    ensureVisible(0, Panel->y() + Panel->height() / 2, 0, Panel->height() / 2);
}

void TDragablePanelGroup::SortPanels()
{
    std::stable_sort(FPanels.begin(), FPanels.end(),
                     [](const TDragablePanel* a, const TDragablePanel* b) { return a->y() < b->y(); });
    // Indices follow the top-to-bottom order. Index 0 is the top panel, which PanelDragOver
    // refuses as a target.
    for (size_t i = 0; i < FPanels.size(); ++i)
        FPanels[i]->FPanelIndex = int32_t(i);
}

// The first and last panels are fixed, neither dragable nor deletable, and the first starts out
// expanded.
void TDragablePanelGroup::Init(QWidget* First, const QString& FirstTitle, QWidget* Last, const QString& LastTitle)
{
    FFirstPanel = CreatePanel();
    FFirstPanel->SetCaption(FirstTitle);
    FFirstPanel->SetDragable(false);
    FFirstPanel->SetCanDelete(false);
    FFirstPanel->SetClient(First);
    FLastPanel = CreatePanel();
    FLastPanel->SetCaption(LastTitle);
    FLastPanel->SetDragable(false);
    FLastPanel->SetCanDelete(false);
    FLastPanel->SetClient(Last);
    ExpandOnly(FFirstPanel);
}

TDragablePanel* TDragablePanelGroup::AddPanel(QWidget* Client)
{
    TDragablePanel* panel = CreatePanel();
    panel->SetClient(Client);
    // Placed 10 pixels above the previous list entry, so it lands just before that panel. After
    // Init that entry is the last panel, so new panels go above it.
    if (Count() > 1)
        panel->SetTop(FPanels[FPanels.size() - 2]->y() - 10);
    ExpandOnly(panel);
    return panel;
}

void TDragablePanelGroup::Clear()
{
    // Works on a copy because deleting a panel unregisters it and changes FPanels.
    const std::vector<TDragablePanel*> panels = FPanels;
    for (TDragablePanel* panel : panels)
        if (panel != FFirstPanel && panel != FLastPanel)
            delete panel;
    if (FFirstPanel)
        ExpandOnly(FFirstPanel);
    SortPanels();
}

void TDragablePanelGroup::ExpandOnly(TDragablePanel* Panel)
{
    // The chosen panel is expanded first, then every other panel is collapsed. A copy is used
    // because callbacks may change the list.
    Panel->DoExpand();
    const std::vector<TDragablePanel*> panels = FPanels;
    for (TDragablePanel* p : panels)
        if (p != Panel)
            p->DoCollapse();
}

void TDragablePanelGroup::SelectPanel(TDragablePanel* Panel)
{
    FCurrentPanel = Panel;
    if (OnPanelSelected)
        OnPanelSelected(this, Panel);
}

void TDragablePanelGroup::SetCurrentPanel(TDragablePanel* Value)
{
    // A null panel or the current one is ignored.
    if (Value == FCurrentPanel || !Value)
        return;
    FCurrentPanel = Value;
    // A collapsed panel is selected through Expand, which collapses the others; an open one is
    // selected directly.
    if (Value->Collapsed())
        Value->Expand();
    else
        SelectPanel(Value);
}

int32_t TDragablePanelGroup::CurrentIndex() const
{
    return FCurrentPanel ? FCurrentPanel->PanelIndex() : -1;
}

void TDragablePanelGroup::SetCurrentIndex(int32_t Value)
{
    // Indices outside 0..Count()-1 are ignored.
    if (Value != CurrentIndex() && Value >= 0 && Value < Count())
        SetCurrentPanel(FPanels[size_t(Value)]);
}

bool TDragablePanelGroup::PanelDragOver(TDragablePanel* Target, QObject* Source) const
{
    auto* dragged = dynamic_cast<TDragablePanel*>(Source);
    // Accepts only a panel from this same group, dropped onto any panel except index 0, so nothing
    // can be placed above the first panel.
    return dragged && dragged->PanelGroup() == this && Target && Target->PanelIndex() != 0;
}

void TDragablePanelGroup::PanelDragDrop(TDragablePanel* Target, QObject* Source)
{
    if (!PanelDragOver(Target, Source))
        return;
    // Taking the target's top makes AlignPanels place the source just before the target.
    static_cast<TDragablePanel*>(Source)->SetTop(Target->y());
}

void TDragablePanelGroup::PanelEndDrag(TDragablePanel* Panel)
{
    // The drop has already restacked the panels; renumbering follows before the callback sees
    // them.
    SortPanels();
    if (OnPanelDraged)
        OnPanelDraged(this, Panel);
}

bool TDragablePanelGroup::CanDeletePanel(TDragablePanel* Panel)
{
    // Without a handler deletion is allowed. With one, it starts false and the handler must set it
    // to true.
    bool allowed = true;
    if (OnPanelCanDeleted) {
        allowed = false;
        OnPanelCanDeleted(this, Panel, allowed);
    }
    return allowed;
}

void TDragablePanelGroup::DeletePanel(TDragablePanel* Panel)
{
    if (OnPanelDelete)
        OnPanelDelete(this, Panel);
    // When an open panel is deleted, the first panel is expanded so that one stays open.
    if (!Panel->Collapsed() && FFirstPanel && FFirstPanel != Panel)
        ExpandOnly(FFirstPanel);
    UnregisterPanel(Panel);
    // The panel may be deleting itself from its own mouse handler.
    Panel->hide();
    Panel->deleteLater();
    SortPanels();
}
