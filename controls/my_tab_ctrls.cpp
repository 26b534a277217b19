/*
 * Draws and drives the tab rows of page and tab controls: TLumTabBar paints each tab itself,
 * placing an image-list picture and single-line text, and scrolls an overflowing row from the
 * wheel by clicking its scroll buttons. TLumTabControl adds per-tab fonts and hints through its
 * handlers, and TMyPageControl is a tab widget whose pages are TMyTabSheet widgets that keep their
 * caption and visibility and put them on their tab. TCheckTabSheet adds a tri-state check box,
 * drawn over spaces reserved at the front of its tab text; its state can enable or disable the
 * sheet's child controls. TCheckTabBar hit-tests those boxes, toggles them on release and tracks
 * the pressed and hot box for painting.
 */
#include "controls/my_tab_ctrls.h"

#include "base/basics_forms.h"
#include "controls/lum_panel.h"
#include "controls/my_img_list.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionTab>
#include <QToolButton>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>

namespace {

// The room a tab's check box needs in front of its text.
const QString CheckBoxRoom = QStringLiteral("     ");
// The check box is a CheckBoxSize-pixel square laid over the spaces of CheckBoxRoom.
constexpr int CheckBoxSize = 14;
// The width the row's scroll buttons take at its right end.
constexpr int ScrollButtonsWidth = 40;

enum TTabSide { tsTop, tsBottom, tsLeft, tsRight };

// Every shape that is not south, west or east counts as top, the default included.
TTabSide SideOf(QTabBar::Shape Shape)
{
    switch (Shape) {
    case QTabBar::RoundedSouth:
    case QTabBar::TriangularSouth:
        return tsBottom;
    case QTabBar::RoundedWest:
    case QTabBar::TriangularWest:
        return tsLeft;
    case QTabBar::RoundedEast:
    case QTabBar::TriangularEast:
        return tsRight;
    default:
        return tsTop;
    }
}

// The scroll buttons of a row: back first.
std::pair<QToolButton*, QToolButton*> ScrollButtons(const QTabBar* Bar)
{
    // A left or up arrow counts as back and a right or down arrow as forward; either pointer stays
    // null when no such direct child exists.
    QToolButton* back = nullptr;
    QToolButton* forward = nullptr;
    for (QToolButton* button : Bar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
        const Qt::ArrowType arrow = button->arrowType();
        if (arrow == Qt::LeftArrow || arrow == Qt::UpArrow)
            back = button;
        else if (arrow == Qt::RightArrow || arrow == Qt::DownArrow)
            forward = button;
    }
    return {back, forward};
}

bool ScrollButtonsShown(const QTabBar* Bar)
{
    const auto [back, forward] = ScrollButtons(Bar);
    return (back && back->isVisible()) || (forward && forward->isVisible());
}

// The rectangle a tab is drawn in: the selected tab stands out.
QRect TabDrawRect(const QTabBar* Bar, int Index)
{
    // On top and bottom rows the selected tab grows 2 pixels above and below. On side rows the
    // selected tab grows 2 pixels to the left and every other tab loses 2 on the right, so a
    // 60-wide rectangle is 62 selected and 58 otherwise.
    QRect r = Bar->tabRect(Index);
    const bool selected = Index == Bar->currentIndex();
    switch (SideOf(Bar->shape())) {
    case tsTop:
    case tsBottom:
        if (selected)
            r.adjust(0, -2, 0, 2);
        break;
    case tsLeft:
    case tsRight:
        if (selected)
            r.setLeft(r.left() - 2);
        else
            r.setRight(r.right() - 2);
        break;
    }
    return r;
}

}  // namespace

// ---- enabling ----------------------------------------------------------------------

void SetControlEnabled(QWidget* Control, bool Value)
{
    // Lum panels and group boxes are switched through their own SetEnabled; every other widget is
    // switched through setEnabled.
    if (auto* panel = qobject_cast<TCustomLumPanel*>(Control))
        panel->SetEnabled(Value);
    else if (auto* group = qobject_cast<TLumGroupBox*>(Control))
        group->SetEnabled(Value);
    else
        Control->setEnabled(Value);
}

void SetChildrenEnabled(QWidget* Container, bool Value)
{
    // These containers manage their children themselves, so the walk stops at them and leaves
    // their contents alone.
    if (qobject_cast<TLumPanel*>(Container) || qobject_cast<TLumGroupBox*>(Container)
        || qobject_cast<TLumCheckPanel*>(Container))
        return;
    // Depth first: each child's own children are set before the child itself. Top-level windows
    // parented here are skipped.
    for (QObject* object : Container->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->isWindow())
            continue;
        SetChildrenEnabled(child, Value);
        SetControlEnabled(child, Value);
    }
}

// ---- TLumTabBar ------------------------------------------------------------------

TLumTabBar::TLumTabBar(QWidget* Parent) : QTabBar(Parent)
{
    // The row scrolls rather than wrapping or eliding, and tabs keep their natural widths instead
    // of stretching to fill the bar.
    setUsesScrollButtons(true);
    setElideMode(Qt::ElideNone);
    setExpanding(false);
}

int32_t TLumTabBar::LeftTab() const
{
    // Multi-line rows do not scroll, so they have no left tab. The answer is the first visible tab
    // whose left edge has not scrolled past 0.
    if (FMultiLine || count() == 0)
        return -1;
    for (int i = 0; i < count(); ++i)
        if (isTabVisible(i) && tabRect(i).left() >= 0)
            return i;
    return -1;
}

void TLumTabBar::SetLeftTab(int32_t Value)
{
    if (FMultiLine)
        return;
    // Scrolling works only by clicking the row's own scroll buttons, one step per click.
    Value = std::max(0, Value);
    const auto [back, forward] = ScrollButtons(this);
    const int32_t start = LeftTab();
    if (start < 0 || Value == start)
        return;
    QToolButton* button = Value > start ? forward : back;
    // At most 2 * count() clicks. The loop stops early once the goal is reached or passed, when
    // the button is missing, hidden or disabled, or when a click leaves LeftTab unchanged. From
    // LeftTab 2 to Value 5 it clicks forward until LeftTab is 5 or more.
    for (int step = 0; step < 2 * count(); ++step) {
        const int32_t current = LeftTab();
        if (Value > start ? current >= Value : current <= Value)
            break;
        if (!button || !button->isVisible() || !button->isEnabled())
            break;
        button->click();
        if (LeftTab() == current)
            break;
    }
}

void TLumTabBar::SetMultiLine(bool Value)
{
    FMultiLine = Value;
    setUsesScrollButtons(!Value);
}

// Checks along the row's own axis: horizontally for top and bottom rows, vertically for side rows.
// It is true as soon as one visible tab sticks out past either end.
bool TLumTabBar::RowOverflows() const
{
    if (count() == 0)
        return false;
    const bool vertical = SideOf(shape()) == tsLeft || SideOf(shape()) == tsRight;
    for (int i = 0; i < count(); ++i) {
        if (!isTabVisible(i))
            continue;
        const QRect r = tabRect(i);
        if (vertical ? (r.top() < 0 || r.bottom() >= height()) : (r.left() < 0 || r.right() >= width()))
            return true;
    }
    return false;
}

void TLumTabBar::SetImages(TCustomImageList* Value)
{
    FImages = Value;
    // Tabs become eight pixels taller than the pictures, so a 22-pixel list gives 30-pixel tabs
    // through tabSizeHint; with no list, FTabHeight is 0 and the hint is left as Qt computes it.
    FTabHeight = Value ? Value->Height() + 8 : 0;
    if (Value)
        setIconSize(QSize(Value->Width(), Value->Height()));
    for (int i = 0; i < count(); ++i)
        SetTabPicture(i);
    // The row lays its tabs out again.
    QEvent event(QEvent::FontChange);
    QApplication::sendEvent(this, &event);
    update();
}

void TLumTabBar::SetTabPicture(int Index)
{
    const int32_t image = GetImageIndex(Index);
    // The list is read by GetImageIndex, so a subclass may map tabs to other pictures; with no
    // list or an index out of range the tab gets an empty icon.
    setTabIcon(Index, FImages && image >= 0 && image < FImages->Count()
                          ? QIcon(QPixmap::fromImage(FImages->Image(image)))
                          : QIcon());
}

void TLumTabBar::tabInserted(int Index)
{
    QTabBar::tabInserted(Index);
    // With no list set, new tabs keep whatever icon they came with.
    if (FImages)
        SetTabPicture(Index);
}

int32_t TLumTabBar::GetImageIndex(int32_t TabIndex) const
{
    // Same index as the tab by default; TPageTabBar reads the picture from the tab's sheet
    // instead.
    return TabIndex;
}

QSize TLumTabBar::tabSizeHint(int Index) const
{
    QSize size = QTabBar::tabSizeHint(Index);
    // Only the size across the row is replaced: the height for top and bottom rows, the width for
    // side rows; the length along the row stays Qt's.
    if (FTabHeight > 0) {
        const TTabSide side = SideOf(shape());
        if (side == tsTop || side == tsBottom)
            size.setHeight(FTabHeight);
        else
            size.setWidth(FTabHeight);
    }
    return size;
}

void TLumTabBar::AdjustTabFont(int32_t Index, QFont& Font)
{
    (void)Index;
    (void)Font;
}

void TLumTabBar::TabContentRects(int32_t Index, const QRect& Content, QRect& IconRect, QRect& TextRect) const
{
    QFont tabFont = font();
    // AdjustTabFont is not const, so it is reached through a const_cast from this const method.
    const_cast<TLumTabBar*>(this)->AdjustTabFont(Index, tabFont);
    const QFontMetrics metrics(tabFont);
    const int textWidth = metrics.horizontalAdvance(tabText(Index));
    const int32_t image = GetImageIndex(Index);
    const TTabSide side = SideOf(shape());
    // Qt's rectangles end on their last pixel; these edges are exclusive.
    const int cRight = Content.left() + Content.width();
    const int cBottom = Content.top() + Content.height();
    // With a picture: on top and bottom rows the picture and text sit side by side, centred as one
    // block. On a left row the picture goes at the bottom with the text above; on a right row it
    // goes at the top with the text below.
    if (FImages && image >= 0 && image < FImages->Count()) {
        const int w = FImages->Width();
        const int h = FImages->Height();
        if (side == tsTop || side == tsBottom) {
            int iconLeft = Content.left() + 3;
            const int iconRight = iconLeft + w;
            int textLeft = iconRight + 3;
            int textRight = std::min(textLeft + textWidth, cRight - 3);
            int iconTop = Content.top() + Content.height() / 2 - h / 2;
            // The selected tab's picture moves one pixel outwards, following the 2-pixel growth in
            // TabDrawRect.
            if (Index == currentIndex())
                iconTop += side == tsTop ? -1 : 1;
            // Example: content from 0, 100 wide, a 16-pixel picture and 40-pixel text. The picture
            // spans 3..19 and the text 22..62, a block 59 wide. The shift of (100 - 59) / 2 = 20
            // moves them to 23..39 and 42..82.
            const int shift = (Content.width() - (textRight - iconLeft)) / 2;
            iconLeft += shift;
            textLeft += shift;
            textRight += shift;
            IconRect = QRect(iconLeft, iconTop, w, h);
            TextRect = QRect(textLeft, Content.top(), textRight - textLeft, Content.height());
        } else if (side == tsLeft) {
            const int iconBottom = cBottom - 3;
            const int iconTop = iconBottom - h;
            const int iconLeft = Content.left() + Content.width() / 2 - w / 2;
            IconRect = QRect(iconLeft, iconTop, w, h);
            TextRect = QRect(Content.left(), Content.top(), Content.width(), iconTop - Content.top());
        } else {
            const int iconTop = Content.top() + 3;
            const int iconLeft = Content.left() + Content.width() / 2 - w / 2;
            IconRect = QRect(iconLeft, iconTop, w, h);
            TextRect = QRect(Content.left(), iconTop + h, Content.width(), cBottom - (iconTop + h));
        }
        return;
    }
    IconRect = QRect();
    int textLeft = Content.left() + 2;
    int textRight = textLeft + textWidth;
    // Without a picture, text that fits is centred (40 pixels in 100 starts at 2 + 30 = 32);
    // longer text starts 2 pixels in and is cut 2 pixels before the right edge.
    if (textRight > cRight - 2) {
        textRight = cRight - 2;
    } else {
        const int shift = (Content.width() - textWidth) / 2;
        textLeft += shift;
        textRight += shift;
    }
    TextRect = QRect(textLeft, Content.top(), textRight - textLeft, Content.height());
}

void TLumTabBar::DrawTab(QPainter& Painter, int32_t Index)
{
    if (!isTabVisible(Index))
        return;
    QRect r = TabDrawRect(this, Index);
    // A tab scrolled off the left end of the row is not drawn at all.
    if (r.left() < 0)
        return;
    const bool selected = Index == currentIndex();
    const TTabSide side = SideOf(shape());
    QFont tabFont = font();
    AdjustTabFont(Index, tabFont);
    // The content rectangle is kept before the selected tab's shape is widened, so text and
    // picture stay where TabContentRects puts them for hit-testing.
    const QRect content = r;

    QStyleOptionTab option;
    initStyleOption(&option, Index);
    // The style draws only the tab's shape; text and icon are drawn below with this bar's own
    // layout.
    option.text.clear();
    option.icon = QIcon();
    // A selected tab's shape is widened 2 pixels on each side, or 2 left and 1 right on a
    // multi-line row.
    if (selected && !FMultiLine)
        r.adjust(-2, 0, 2, 0);
    else if (selected)
        r.adjust(-2, 0, 1, 0);
    option.rect = r;
    style()->drawControl(QStyle::CE_TabBarTabShape, &option, &Painter, this);
    if (selected) {
        // The selected tab's inside, 2 pixels in from its left, top and right edges, is shaded
        // from white at the top to the window colour at the bottom.
        const QRect fill(QPoint(r.left() + 2, r.top() + 2), QPoint(r.right() - 2, r.bottom()));
        QLinearGradient gradient(fill.topLeft(), fill.bottomLeft());
        gradient.setColorAt(0, Qt::white);
        gradient.setColorAt(1, palette().color(QPalette::Window));
        Painter.fillRect(fill, gradient);
    }

    Painter.save();
    Painter.setFont(tabFont);
    Painter.setPen(isEnabled() ? palette().color(QPalette::WindowText) : ColorToQColor(clGrayText));
    // The handler receives Control() as sender and gets the painter with the tab's font and pen
    // already set; anything it changes is undone by the restore below.
    if (OnBeforeDrawTab)
        OnBeforeDrawTab(Control(), &Painter, Index, r, selected);
    QRect iconRect;
    QRect textRect;
    TabContentRects(Index, content, iconRect, textRect);
    const int32_t image = GetImageIndex(Index);
    if (FImages && image >= 0 && image < FImages->Count())
        FImages->Draw(Painter, iconRect.left(), iconRect.top(), image, isEnabled());
    if (selected && side == tsTop)
        textRect.translate(0, -1);
    else if (selected && side == tsBottom)
        textRect.translate(0, 1);
    const QString text = tabText(Index);
    const QFontMetrics metrics(tabFont);
    const int w = metrics.horizontalAdvance(text);
    const int h = metrics.height();
    // Side text is rotated a quarter turn, upwards on a left row and downwards on a right row. The
    // origin is chosen so that the rotated w by h box is centred in textRect.
    if (side == tsLeft || side == tsRight) {
        const bool left = side == tsLeft;
        const int x = textRect.left() + textRect.width() / 2 + (left ? -h / 2 : h / 2);
        const int y = textRect.top() + textRect.height() / 2 + (left ? w / 2 : -w / 2);
        Painter.translate(x, y);
        Painter.rotate(left ? -90 : 90);
        Painter.drawText(QRect(0, 0, w, h), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    } else {
        // Top and bottom text is single-line and ends in an ellipsis when wider than textRect; the
        // max keeps a negative width from reaching elidedText.
        Painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         metrics.elidedText(text, Qt::ElideRight, std::max(0, textRect.width())));
    }
    Painter.restore();
    // Extras are drawn after the restore, on top of the finished tab and with the painter back in
    // its earlier state.
    DrawTabExtras(Painter, Index);
}

void TLumTabBar::paintEvent(QPaintEvent* Event)
{
    // With style services off, Qt paints the row unchanged.
    if (!StyleServicesEnabled()) {
        QTabBar::paintEvent(Event);
        return;
    }
    QPainter painter(this);
    for (int i = 0; i < count(); ++i)
        if (i != currentIndex())
            DrawTab(painter, i);
    // The selected tab is drawn last because it is enlarged and must cover its neighbours' edges.
    if (currentIndex() >= 0)
        DrawTab(painter, currentIndex());
}

// Returns true whenever the row overflows, so the wheel is taken even when it scrolls nothing. It
// only scrolls when the pointer is at or above the bottom of the first visible tab; a negative
// delta moves one tab forward, a positive one moves one tab back.
bool TLumTabBar::WheelAt(QPoint Pos, int Delta)
{
    if (FMultiLine || !RowOverflows())
        return false;
    int first = 0;
    while (first < count() && !isTabVisible(first))
        ++first;
    if (first < count() && Delta != 0 && Pos.y() <= tabRect(first).bottom()) {
        const int32_t left = std::max(0, LeftTab());
        SetLeftTab(left + (Delta < 0 ? 1 : -1));
    }
    return true;
}

void TLumTabBar::wheelEvent(QWheelEvent* Event)
{
    // The wheel never changes the tab; it scrolls an overflowing row.
    if (WheelAt(Event->position().toPoint(), Event->angleDelta().y()))
        Event->accept();
    else
        Event->ignore();
}

// ---- TLumTabControl ------------------------------------------------------------------

TLumTabControl::TLumTabControl(QWidget* Parent) : TLumTabBar(Parent) {}

void TLumTabControl::AdjustTabFont(int32_t Index, QFont& Font)
{
    if (OnGetTabFont)
        OnGetTabFont(this, Index, Font);
}

// -2 means not handled here, so hints are left to the default; -1 means hide any hint. The
// scroll-button strip and the area above the bar give -1; tabAt may also give -1 on empty bar
// space.
int32_t TLumTabControl::HintTabAt(QPoint Pos) const
{
    if (!OnGetTabHint || count() == 0)
        return -2;
    if (rect().contains(Pos)) {
        if (ScrollButtonsShown(this) && Pos.x() > width() - ScrollButtonsWidth)
            return -1;
        return tabAt(Pos);
    }
    return Pos.y() < 0 ? -1 : -2;
}

// The handler starts from the control's own tooltip and may change it; an empty result shows
// nothing.
bool TLumTabControl::TabHint(QPoint Pos, QString& Text, QRect& Area)
{
    FLastHintTab = HintTabAt(Pos);
    if (FLastHintTab < 0)
        return false;
    QString hint = toolTip();
    OnGetTabHint(this, FLastHintTab, hint);
    Text = hint;
    Area = tabRect(FLastHintTab);
    return !hint.isEmpty();
}

bool TLumTabControl::event(QEvent* Event)
{
    if (Event->type() != QEvent::ToolTip)
        return TLumTabBar::event(Event);
    auto* help = static_cast<QHelpEvent*>(Event);
    QString text;
    QRect area;
    // Area is the tab's rectangle, so the hint closes when the mouse leaves the tab.
    if (TabHint(help->pos(), text, area)) {
        // The hint closes as soon as the mouse leaves its tab.
        QToolTip::showText(help->globalPos(), text, this, area);
        return true;
    }
    // A -1 hides any shown hint and consumes the event; a -2 leaves it to the default handling.
    if (FLastHintTab == -1) {
        QToolTip::hideText();
        Event->ignore();
        return true;
    }
    return TLumTabBar::event(Event);
}

// ---- TMyTabSheet -----------------------------------------------------------------------

TMyTabSheet::TMyTabSheet(QWidget* Parent) : QWidget(Parent) {}

int32_t TMyTabSheet::PageIndex() const
{
    // -1 when the sheet is in no page control.
    return FPageControl ? FPageControl->indexOf(const_cast<TMyTabSheet*>(this)) : -1;
}

void TMyTabSheet::SetPageControl(TMyPageControl* Value)
{
    // Moving to another control takes the tab off the old one and appends it at the end of the new
    // one, carrying its text and its remembered visibility.
    if (Value == FPageControl)
        return;
    if (FPageControl)
        FPageControl->removeTab(PageIndex());
    FPageControl = Value;
    if (Value) {
        const int index = Value->addTab(this, TabText());
        Value->setTabVisible(index, FTabVisible);
    }
}

void TMyTabSheet::SetCaption(const QString& Value)
{
    FCaption = Value;
    UpdateTab();
}

void TMyTabSheet::SetTabVisible(bool Value)
{
    // The visibility is remembered even with no control, so SetPageControl can apply it later.
    FTabVisible = Value;
    if (FPageControl)
        FPageControl->setTabVisible(PageIndex(), Value);
}

void TMyTabSheet::UpdateTab()
{
    if (FPageControl)
        FPageControl->setTabText(PageIndex(), TabText());
}

void TMyTabSheet::paintEvent(QPaintEvent* Event)
{
    (void)Event;
    QPainter painter(this);
    // Fills the whole sheet with the window colour.
    painter.fillRect(rect(), palette().color(QPalette::Window));
}

// ---- TMyPageControl ------------------------------------------------------------------

TPageTabBar::TPageTabBar(TMyPageControl* Owner) : TLumTabBar(Owner), FOwner(Owner) {}

QWidget* TPageTabBar::Control()
{
    return FOwner;
}

int32_t TPageTabBar::GetImageIndex(int32_t TabIndex) const
{
    // A page that is not a TMyTabSheet falls back to the tab's own index.
    const TMyTabSheet* sheet = FOwner->Pages(TabIndex);
    return sheet ? sheet->ImageIndex() : TabIndex;
}

TMyPageControl::TMyPageControl(QWidget* Parent) : TMyPageControl(Parent, nullptr) {}

TMyPageControl::TMyPageControl(QWidget* Parent, const std::function<TPageTabBar*(TMyPageControl*)>& MakeBar)
    : QTabWidget(Parent)
{
    // MakeBar lets a subclass supply its own bar, as TCheckPageControl does; the bar is installed
    // here in the constructor, before any page can be added.
    FTabBar = MakeBar ? MakeBar(this) : new TPageTabBar(this);
    setTabBar(FTabBar);
    // OnBeforeDrawTab is read at paint time, so a handler assigned after construction still
    // applies.
    FTabBar->OnBeforeDrawTab = [this](QWidget* Sender, QPainter* Canvas, int32_t TabIndex, const QRect& Rect,
                                      bool Active) {
        if (OnBeforeDrawTab)
            OnBeforeDrawTab(Sender, Canvas, TabIndex, Rect, Active);
    };
    // OnChange fires on every current-page change, including ones made in code.
    connect(this, &QTabWidget::currentChanged, this, [this] {
        if (OnChange)
            OnChange(this);
    });
}

TMyTabSheet* TMyPageControl::Pages(int32_t Index) const
{
    return qobject_cast<TMyTabSheet*>(widget(Index));
}

TMyTabSheet* TMyPageControl::ActivePage() const
{
    return qobject_cast<TMyTabSheet*>(currentWidget());
}

void TMyPageControl::SetActivePage(TMyTabSheet* Value)
{
    if (Value && indexOf(Value) >= 0)
        setCurrentWidget(Value);
}

// Counts only visible tabs. With tab 0 hidden and tabs 1 and 2 visible, TabIndex 1 gives the page
// at 2; past the last visible tab the result is null.
TMyTabSheet* TMyPageControl::TabSheetOfVisibleTab(int32_t TabIndex) const
{
    int visible = 0;
    for (int i = 0; i < count(); ++i) {
        if (!isTabVisible(i))
            continue;
        if (visible == TabIndex)
            return Pages(i);
        ++visible;
    }
    return nullptr;
}

void TMyPageControl::SetShowBorder(bool Value)
{
    if (Value == FShowBorder)
        return;
    FShowBorder = Value;
    update();
}

void TMyPageControl::paintEvent(QPaintEvent* Event)
{
    // Without the border the pages stand on the parent, unframed.
    if (FShowBorder || !StyleServicesEnabled())
        QTabWidget::paintEvent(Event);
}

void TMyPageControl::wheelEvent(QWheelEvent* Event)
{
    // Wheel positions over the page control are mapped into the bar's coordinates, so the row can
    // scroll from the wheel and an overflowing row takes the event.
    const QPoint pos = FTabBar->mapFrom(this, Event->position().toPoint());
    if (FTabBar->WheelAt(pos, Event->angleDelta().y()))
        Event->accept();
    else
        Event->ignore();
}

// ---- TCheckTabSheet ----------------------------------------------------------------------

TCheckTabSheet::TCheckTabSheet(QWidget* Parent) : TMyTabSheet(Parent) {}

QString TCheckTabSheet::TabText() const
{
    // The leading spaces reserve width in the tab for the check box drawn over them; the caption
    // is trimmed so that its own spaces do not add to that.
    return CheckBoxRoom + Caption().trimmed();
}

void TCheckTabSheet::SetAutoEnable(bool Value)
{
    if (Value == FAutoEnable)
        return;
    FAutoEnable = Value;
    // Turning auto-enable on applies the box state to the children at once; turning it off leaves
    // them as they are.
    if (Value)
        UpdateChildren();
}

void TCheckTabSheet::SetCheckBoxState(TCheckBoxState Value)
{
    // Setting the state in code repaints the tab but does not call OnClickCheck; only
    // ToggleClickCheck does.
    if (Value == FCheckBoxState)
        return;
    FCheckBoxState = Value;
    if (FAutoEnable)
        UpdateChildren();
    if (PageControl())
        PageControl()->TabBar()->update();
}

void TCheckTabSheet::SetShowCheckbox(bool Value)
{
    if (Value == FShowCheckBox)
        return;
    FShowCheckBox = Value;
    if (PageControl())
        PageControl()->TabBar()->update();
}

void TCheckTabSheet::ToggleClickCheck()
{
    // Unchecked goes to grayed when grayed is allowed and to checked otherwise; checked goes to
    // unchecked, and grayed goes to checked.
    switch (FCheckBoxState) {
    case cbUnchecked:
        FCheckBoxState = FAllowGrayed ? cbGrayed : cbChecked;
        break;
    case cbChecked:
        FCheckBoxState = cbUnchecked;
        break;
    case cbGrayed:
        FCheckBoxState = cbChecked;
        break;
    }
    if (FAutoEnable)
        UpdateChildren();
    DoClickCheck();
}

void TCheckTabSheet::DoClickCheck()
{
    if (OnClickCheck)
        OnClickCheck(this);
}

void TCheckTabSheet::UpdateChildren()
{
    // Grayed counts as unchecked.
    const bool enabled = isEnabled() && FCheckBoxState == cbChecked;
    for (QObject* object : children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->isWindow())
            continue;
        // Each child's own children are set first, then the child, skipping top-level windows as
        // SetChildrenEnabled does.
        SetChildrenEnabled(child, enabled);
        SetControlEnabled(child, enabled);
    }
    update();
}

// ---- TCheckTabBar ------------------------------------------------------------------------

TCheckTabSheet* TCheckTabBar::SheetOf(int32_t Index) const
{
    return qobject_cast<TCheckTabSheet*>(FOwner->widget(Index));
}

QRect TCheckTabBar::CheckBoxRectOf(int32_t Index) const
{
    const TCheckTabSheet* sheet = SheetOf(Index);
    // An empty rectangle means no box: the page is not a TCheckTabSheet, its box is hidden, or its
    // tab is hidden or its text starts scrolled off the left end.
    if (!sheet || !sheet->ShowCheckbox() || !isTabVisible(Index))
        return {};
    QRect icon;
    QRect text;
    TabContentRects(Index, TabDrawRect(this, Index), icon, text);
    if (text.left() < 0)
        return {};
    // The box starts 3 pixels before the text rectangle, where the CheckBoxRoom spaces are, and is
    // centred on the text's height.
    return QRect(text.left() - 3, text.top() + (text.height() - CheckBoxSize) / 2, CheckBoxSize, CheckBoxSize);
}

int32_t TCheckTabBar::BoxAt(QPoint Pos) const
{
    // The first tab whose box contains Pos wins; -1 means no box.
    for (int i = 0; i < count(); ++i)
        if (CheckBoxRectOf(i).contains(Pos))
            return i;
    return -1;
}

void TCheckTabBar::DrawTabExtras(QPainter& Painter, int32_t Index)
{
    TCheckTabSheet* sheet = SheetOf(Index);
    if (!sheet)
        return;
    const QRect box = CheckBoxRectOf(Index);
    // The rectangle is stored on the sheet even when it is empty, so the sheet always has the last
    // painted position of its box.
    sheet->SetCheckBoxRect(box);
    if (box.height() <= 0)
        return;
    QStyleOptionButton option;
    option.initFrom(this);
    option.rect = box;
    // Inherited state bits are cleared so that only the sheet's check state and this bar's press
    // and hover show.
    option.state &= ~(QStyle::State_On | QStyle::State_Off | QStyle::State_NoChange | QStyle::State_Sunken
                      | QStyle::State_MouseOver | QStyle::State_HasFocus);
    switch (sheet->CheckBoxState()) {
    case cbUnchecked:
        option.state |= QStyle::State_Off;
        break;
    case cbChecked:
        option.state |= QStyle::State_On;
        break;
    case cbGrayed:
        option.state |= QStyle::State_NoChange;
        break;
    }
    // Pressed wins over hot, and neither shows while the bar is disabled.
    if (isEnabled()) {
        if (Index == FPressed)
            option.state |= QStyle::State_Sunken;
        else if (FHotIndex >= 0 && Index == FHotIndex)
            option.state |= QStyle::State_MouseOver;
    }
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &Painter, this);
}

void TCheckTabBar::mousePressEvent(QMouseEvent* Event)
{
    if (StyleServicesEnabled() && Event->button() == Qt::LeftButton) {
        // Each left press forgets any earlier pressed box.
        FPressed = -1;
        const int32_t index = BoxAt(Event->position().toPoint());
        if (index >= 0) {
            // A click on the box does not select the tab.
            FPressed = index;
            update();
            Event->accept();
            return;
        }
    }
    TPageTabBar::mousePressEvent(Event);
}

void TCheckTabBar::mouseReleaseEvent(QMouseEvent* Event)
{
    if (StyleServicesEnabled() && Event->button() == Qt::LeftButton) {
        FPressed = -1;
        const int32_t index = BoxAt(Event->position().toPoint());
        if (index >= 0) {
            // The box under the release point is the one toggled, whichever box the press was on.
            SheetOf(index)->ToggleClickCheck();
            update();
            Event->accept();
            return;
        }
    }
    // Releases off every box go to the base bar, which handles tab selection.
    TPageTabBar::mouseReleaseEvent(Event);
}

void TCheckTabBar::mouseMoveEvent(QMouseEvent* Event)
{
    // The base bar handles the move first; hot tracking then repaints only when the box under the
    // mouse changes.
    TPageTabBar::mouseMoveEvent(Event);
    if (!StyleServicesEnabled())
        return;
    const int32_t hot = BoxAt(Event->position().toPoint());
    if (hot != FHotIndex) {
        FHotIndex = hot;
        update();
    }
}

void TCheckTabBar::enterEvent(QEnterEvent* Event)
{
    TPageTabBar::enterEvent(Event);
    // Entering resets the hot box without a repaint; the next move sets it again.
    FHotIndex = -1;
}

void TCheckTabBar::leaveEvent(QEvent* Event)
{
    TPageTabBar::leaveEvent(Event);
    // Leaving clears the hot box and repaints only when one was lit.
    if (FHotIndex >= 0) {
        FHotIndex = -1;
        update();
    }
}

// ---- TCheckPageControl ---------------------------------------------------------------------

TCheckPageControl::TCheckPageControl(QWidget* Parent)
    : TMyPageControl(Parent, [](TMyPageControl* Owner) { return new TCheckTabBar(Owner); })
{
}

TCheckTabSheet* TCheckPageControl::ActivePage() const
{
    // Null when the current page is not a TCheckTabSheet.
    return qobject_cast<TCheckTabSheet*>(currentWidget());
}

TCheckTabSheet* TCheckPageControl::GetTabSheet(int32_t TabIndex) const
{
    // TabIndex counts visible tabs only; null when the page there is not a TCheckTabSheet.
    return qobject_cast<TCheckTabSheet*>(TabSheetOfVisibleTab(TabIndex));
}
