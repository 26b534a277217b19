/*
 * Builds the docked properties panel and the collapsible group frames that are stacked in its
 * scroll box. DockTo creates the one panel, keeps it in a QPointer and hangs it into a dock panel.
 * The dock panel's fixed width is what shows the panel: ScaleToDPI(412), plus the bar extent, when
 * open, and ScaleToDPI(20) when collapsed. The caption's type picture and each group's picture are
 * painted through event filters on plain widgets. A TFraEigenschaft is a 26-px caption bar above a
 * client panel, and its height alone says whether it is open. Opening, closing or resizing calls
 * StackGroups, which lays the visible groups out from the top, refits the scroll ranges and lets
 * the panel adjust its width.
 */
#include "dialogs/objects/panel/fra_eigenschaften.h"

#include "dialogs/common/image_lists.h"
#include "base/basics_forms.h"
#include "base/basics_rects.h"
#include "controls/info_label.h"
#include "controls/lum_panel.h"
#include "controls/lum_scroll_box.h"
#include "dialogs/objects/frame_loading.h"
#include "dialogs/objects/panel/field_props.h"
#include "document/feld_basis.h"
#include "document/feld_types.h"
#include "platform/vcl/colors.h"

#include <QClipboard>
#include <QEvent>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

// QPointer turns null once Qt deletes the panel along with its dock panel, so Instance then
// returns null and DockTo builds a new one.
QPointer<TFraEigenschaften> ThePanel;

// The picture Index of the 22-pixel menu list, centred into Box.
void PaintMenuImage(QWidget& Box, int32_t Index, bool Enabled)
{
    // Reached only from a Paint event on Box through the event filters, so painting onto Box here
    // is allowed. The background fill comes first, so a negative Index leaves an empty box.
    QPainter painter(&Box);
    painter.fillRect(Box.rect(), Box.palette().color(QPalette::Window));
    if (Index < 0)
        return;
    // The 22×22 picture rectangle fitted into the box; the TRect's Right and Bottom become width
    // and height by subtraction on the next line.
    const TRect fit = FitRectAspect(TRect(0, 0, 22, 22), TRect(0, 0, Box.width(), Box.height()));
    const QRect ziel(fit.Left, fit.Top, fit.Right - fit.Left, fit.Bottom - fit.Top);
    // The Disabled mode gives the greyed icon, which TFraEigenschaft uses while its caption is
    // disabled.
    ImageListIcon(TImageList::ILMenue22, Index)
        .paint(&painter, ziel, Qt::AlignCenter, Enabled ? QIcon::Normal : QIcon::Disabled);
}

// A pixel size keeps the text height fixed in pixels, independent of the point-to-pixel
// conversion, so the absolute widget positions below stay in step with it.
QFont TahomaFont()
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(13);
    return font;
}

} // namespace

// Example: visible groups of heights 26, 238 and 26 are placed at y 0, 26 and 264, and the content
// is then 290 high. Hidden groups are skipped, so they leave no gap.
void StackGroups(TLumScrollBox& Box)
{
    QWidget* content = Box.Content();
    if (!content)
        return;
    std::vector<QWidget*> gruppen;
    // Direct children only, so the widgets inside a group frame are never moved by this loop.
    for (QWidget* child : content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isHidden())
            gruppen.push_back(child);
    // The current y decides the order, as set by TPropertyGroup::Reorder or by an earlier
    // stacking; stable_sort keeps the child order for groups that share a y.
    std::stable_sort(gruppen.begin(), gruppen.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
    // The viewport's width excludes the vertical bar, so the groups never reach under it.
    const int breite = Box.viewport()->width();
    int top = 0;
    for (QWidget* gruppe : gruppen) {
        gruppe->setGeometry(0, top, breite, gruppe->height());
        top += gruppe->height();
    }
    Box.UpdateScrollBars();
    // The panel widens while its vertical bar shows.
    if (auto* panel = qobject_cast<TFraEigenschaften*>(Box.parentWidget()))
        panel->KeepWidth();
}

// --------------------------------------------------------- TFraEigenschaften

TFraEigenschaften::TFraEigenschaften(QWidget* Parent) : QWidget(Parent)
{
    setObjectName(QStringLiteral("FraEigenschaften"));
    setFont(TahomaFont());
    // A design size only; the dock panel's fixed width and the layout decide the real size once
    // the panel is docked.
    resize(451, 305);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The caption's children are placed absolutely; eventFilter moves the close button and the
    // type text whenever the caption is resized.
    PnCaption = new TLumPanel(this);
    PnCaption->setObjectName(QStringLiteral("PnCaption"));
    PnCaption->setFixedHeight(28);
    PnCaption->SetBevelEdges(beBottom);
    PnCaption->SetBevelInner(bvRaised);
    PnCaption->SetBevelOuter(bvLowered);
    PBFeldTyp = new QWidget(PnCaption);
    PBFeldTyp->setObjectName(QStringLiteral("PBFeldTyp"));
    PBFeldTyp->setGeometry(8, 3, 22, 22);
    // The type picture has no paint handler of its own; the Paint event reaches PBFeldTypPaint
    // through eventFilter.
    PBFeldTyp->installEventFilter(this);
    Label1 = new QLabel(QStringLiteral("Eigenschaften:"), PnCaption);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(36, 6);
    Label1->adjustSize();
    TxtFeldtyp = new TInfoLabel(PnCaption);
    TxtFeldtyp->setObjectName(QStringLiteral("TxtFeldtyp"));
    // Starting geometry only, recomputed on every caption resize.
    TxtFeldtyp->setGeometry(126, 6, 301, 16);
    BtnClose = new QToolButton(PnCaption);
    BtnClose->setObjectName(QStringLiteral("BtnClose"));
    BtnClose->setArrowType(Qt::RightArrow);
    BtnClose->setAutoRaise(true);
    BtnClose->setToolTip(QStringLiteral("Einklappen"));
    BtnClose->setGeometry(433, 4, 16, 20);
    connect(BtnClose, &QToolButton::clicked, this, [this] { Collapse(); });
    // Resize events of the caption are watched so BtnClose stays at the right edge and TxtFeldtyp
    // fills the space between.
    PnCaption->installEventFilter(this);
    layout->addWidget(PnCaption);

    SBEigenschaften = new TLumScrollBox(this);
    SBEigenschaften->setObjectName(QStringLiteral("SBEigenschaften"));
    SBEigenschaften->setFrameShape(QFrame::NoFrame);
    // With the horizontal bar off, StackGroups sizes every group to the viewport width instead.
    SBEigenschaften->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SBEigenschaften->SetCanPan(false);
    // The groups follow the viewport's width, which the box sets only after
    // its own resize was reported.
    SBEigenschaften->viewport()->installEventFilter(this);
    layout->addWidget(SBEigenschaften, 1);
    // Stays hidden until Expand.
    setVisible(false);
}

// A repeated call reuses the existing panel and moves it into the new Panel. The panel is added to
// a layout only if Panel has one.
void TFraEigenschaften::DockTo(QWidget* Panel)
{
    if (!ThePanel)
        ThePanel = new TFraEigenschaften(Panel);
    ThePanel->FDockPanel = Panel;
    // In Qt, setParent leaves the widget hidden, and it is hidden explicitly below anyway, so
    // docking always starts collapsed.
    ThePanel->setParent(Panel);
    if (QLayout* layout = Panel->layout()) {
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(ThePanel);
    }
    ThePanel->setVisible(false);
    // The 20-px strip is the collapsed look; Collapse sets the same width.
    Panel->setFixedWidth(ScaleToDPI(20));
}

TFraEigenschaften* TFraEigenschaften::Instance()
{
    return ThePanel;
}

void TFraEigenschaften::Expand()
{
    // FChanging is held by the guard for this call, and KeepWidth, reached through StackGroups,
    // checks it. The width is therefore set once, by SetDockWidth at the end.
    TLadeSperre changing(FChanging);
    setVisible(true);
    if (TFieldProps* props = FieldProps())
        props->UpdateProps();
    // Stacked after UpdateProps, so the content height is final before SetDockWidth compares it
    // with the viewport.
    StackGroups(*SBEigenschaften);
    SetDockWidth();
    if (FFeld)
        FFeld->FreeShowBitmap();
}

void TFraEigenschaften::Collapse()
{
    TLadeSperre changing(FChanging);
    setVisible(false);
    // Only the width shrinks; the groups stay parented in the scroll box.
    if (FDockPanel)
        FDockPanel->setFixedWidth(ScaleToDPI(20));
}

void TFraEigenschaften::KeepWidth()
{
    // Ignored while collapsed, so a restack cannot widen a hidden panel.
    if (isVisible() && !FChanging)
        SetDockWidth();
}

void TFraEigenschaften::SetDockWidth()
{
    if (!FDockPanel)
        return;
    // Example: with content 900 high, a viewport at most 700 high and a bar extent of 17, the dock
    // panel becomes ScaleToDPI(412) + 17 wide.
    int breite = ScaleToDPI(412);
    // maximumViewportSize is the viewport's size without any scroll bars, so this comparison tells
    // whether the vertical bar will be needed.
    if (SBEigenschaften->Content() &&
        SBEigenschaften->Content()->height() > SBEigenschaften->maximumViewportSize().height())
        breite += style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    FDockPanel->setFixedWidth(breite);
}

void TFraEigenschaften::SBEigenschaftenResize()
{
    StackGroups(*SBEigenschaften);
}

QString TFraEigenschaften::FeldText() const
{
    return TxtFeldtyp->Caption();
}

void TFraEigenschaften::SetFeld(TFeldBasis* Feld)
{
    // A null Feld leaves the old caption, because UpdateName returns early, but the picture
    // repaints as empty or as the grouped picture.
    FFeld = Feld;
    UpdateName();
    PBFeldTyp->update();
    if (FFeld && isVisible())
        FFeld->FreeShowBitmap();
}

void TFraEigenschaften::UpdateName()
{
    if (!FFeld)
        return;
    // The caption reads the type name, a space, then the field name in brackets.
    TxtFeldtyp->SetCaption(FeldTypeName(FFeld->FeldType()) + QStringLiteral(" (") + FFeld->GetFeldName() +
                           QStringLiteral(")"));
}

void TFraEigenschaften::Clear(bool Editable, bool Grouped)
{
    FFeld = nullptr;
    FGrouped = Grouped;
    // Grouped takes precedence over Editable; FGrouped also picks the picture in PBFeldTypPaint.
    if (Grouped)
        TxtFeldtyp->SetCaption(QStringLiteral("(Mehrere Objekte ausgewählt)"));
    else if (Editable)
        TxtFeldtyp->SetCaption(QStringLiteral("(Kein Objekt ausgewählt)"));
    else
        TxtFeldtyp->SetCaption(QStringLiteral("(Objekt nicht bearbeitbar)"));
    PBFeldTyp->update();
    // Clearing the selection also leaves the clipboard viewer and drops OnDrawClipboard.
    UnsetClipboadViewer();
}

void TFraEigenschaften::PBFeldTypPaint()
{
    int32_t index = -1;
    // A shown field takes precedence over the grouped state; with neither, index -1 paints only
    // the background.
    if (FFeld)
        index = FFeld->TypImg22Idx();
    else if (FGrouped)
        index = 82;
    PaintMenuImage(*PBFeldTyp, index, true);
}

void TFraEigenschaften::SetClipboadViewer()
{
    // Joining twice is a no-op, so only one connection ever exists to be dropped by
    // UnsetClipboadViewer.
    if (FViewerSet)
        return;
    FClipboardLink = connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] {
        // OnDrawClipboard is read at each change, so it may be assigned after joining.
        if (OnDrawClipboard)
            OnDrawClipboard(this);
    });
    FViewerSet = true;
}

void TFraEigenschaften::UnsetClipboadViewer()
{
    if (!FViewerSet)
        return;
    // After leaving, OnDrawClipboard must be assigned again before a later join fires anything.
    OnDrawClipboard = nullptr;
    disconnect(FClipboardLink);
    FViewerSet = false;
}

bool TFraEigenschaften::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == PBFeldTyp && Event->type() == QEvent::Paint) {
        PBFeldTypPaint();
        // The Paint event is consumed, so the plain widget's default painting cannot cover the
        // picture.
        return true;
    }
    if (Watched == SBEigenschaften->viewport() && Event->type() == QEvent::Resize)
        SBEigenschaftenResize();
    if (Watched == PnCaption && Event->type() == QEvent::Resize) {
        BtnClose->move(PnCaption->width() - 18, 4);
        // Example: with a caption 451 wide and Label1 ending at 110, links is 126 and the width is
        // 451 − 126 − 24 = 301, the constructor's values. The width never goes below 0.
        const int links = std::max(126, Label1->geometry().right() + 6);
        TxtFeldtyp->setGeometry(links, 6, std::max(0, PnCaption->width() - links - 24), TxtFeldtyp->height());
    }
    return QWidget::eventFilter(Watched, Event);
}

// ----------------------------------------------------------- TFraEigenschaft

TFraEigenschaft::TFraEigenschaft(QWidget* Parent) : QWidget(Parent)
{
    setObjectName(QStringLiteral("FraEigenschaft"));
    setFont(TahomaFont());
    setFocusPolicy(Qt::NoFocus);
    resize(451, 240);

    PnCaption = new TLumPanel(this);
    PnCaption->setObjectName(QStringLiteral("PnCaption"));
    PnCaption->SetBevelOuter(bvNone);
    PnCaption->SetColor(clInactiveCaption);
    // The caption always keeps ClosedHeight; resizeEvent keeps it at the full width.
    PnCaption->setGeometry(0, 0, 451, ClosedHeight);
    PnCaption->installEventFilter(this);
    PBImage = new QWidget(PnCaption);
    PBImage->setObjectName(QStringLiteral("PBImage"));
    PBImage->setGeometry(2, 2, 22, 22);
    PBImage->installEventFilter(this);
    TxtCaption = new QLabel(PnCaption);
    TxtCaption->setObjectName(QStringLiteral("TxtCaption"));
    TxtCaption->move(30, 5);
    BtnOpenClose = new QToolButton(PnCaption);
    BtnOpenClose->setObjectName(QStringLiteral("BtnOpenClose"));
    BtnOpenClose->setAutoRaise(true);
    BtnOpenClose->setGeometry(432, 5, 16, 16);
    connect(BtnOpenClose, &QToolButton::clicked, this, [this] { BtnOpenCloseClick(); });

    PnClient = new TLumPanel(this);
    PnClient->setObjectName(QStringLiteral("PnClient"));
    PnClient->SetBevelOuter(bvNone);
    PnClient->SetBevelInner(bvLowered);
    // The client sits below the caption and holds the property frame; its height follows the
    // group's height.
    PnClient->setGeometry(0, ClosedHeight, 451, 240 - ClosedHeight);
    SetCaptionColours(false);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* Now) {
        // The caption shows the active colours while focus is in any descendant, and it is
        // recoloured only when that changes.
        const bool aktiv = Now && isAncestorOf(Now);
        if (aktiv != FAktiv)
            SetCaptionColours(aktiv);
    });

    // Starts closed.
    PnClient->hide();
    // A closed group is exactly ClosedHeight high; IsOpen reads the state from the height alone.
    resize(width(), ClosedHeight);
    ShowArrow();
}

TFraEigenschaft::~TFraEigenschaft() = default;

void TFraEigenschaft::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    PnCaption->resize(width(), ClosedHeight);
    PnClient->resize(width(), std::max(0, height() - ClosedHeight));
    // The button stays 19 px from the right edge at any width.
    BtnOpenClose->move(width() - 19, 5);
}

bool TFraEigenschaft::IsOpen() const
{
    // Any height above 26, including one set from outside, counts as open.
    return height() > ClosedHeight;
}

void TFraEigenschaft::ShowArrow()
{
    BtnOpenClose->setArrowType(IsOpen() ? Qt::UpArrow : Qt::DownArrow);
}

void TFraEigenschaft::SetFrameHeight(int32_t Value)
{
    // Value + 8 leaves the 4-px margin on each side of the property frame, which
    // TPropertyGroup::CreateFrame places at (4, 4). Example: Value 200 gives FFrameHeight 208 and
    // an open height of 238, so the client is 212 high. An unchanged value returns early.
    if (Value + 8 == FFrameHeight)
        return;
    FFrameHeight = Value + 8;
    if (IsOpen()) {
        resize(width(), FFrameHeight + 30);
        PnClient->resize(width(), FFrameHeight + 30 - ClosedHeight);
        Restack();
    }
}

void TFraEigenschaft::FrameOpen()
{
    if (IsOpen())
        return;
    // isHidden reflects only the group's own hide, so a group inside a collapsed panel is still
    // shown again afterwards.
    const bool sichtbar = !isHidden();
    hide();
    resize(width(), FFrameHeight + 30);
    PnClient->setGeometry(0, ClosedHeight, width(), FFrameHeight + 30 - ClosedHeight);
    PnClient->show();
    ShowArrow();
    setVisible(sichtbar);
    // The field prop group records the open state and shows its property frame to match.
    if (FFieldProp)
        FFieldProp->SetOpen(true);
    // Restacking moves the groups below to follow the new height.
    Restack();
}

void TFraEigenschaft::FrameClose()
{
    // Early return when already closed, so no restack and no callback to the field prop group.
    if (!IsOpen())
        return;
    const bool sichtbar = !isHidden();
    hide();
    PnClient->hide();
    resize(width(), ClosedHeight);
    ShowArrow();
    setVisible(sichtbar);
    if (FFieldProp)
        FFieldProp->SetOpen(false);
    Restack();
}

void TFraEigenschaft::BtnOpenCloseClick()
{
    if (IsOpen())
        FrameClose();
    else
        FrameOpen();
}

void TFraEigenschaft::SetFieldProp(TFieldPropGroup* FieldProp)
{
    // FieldProp must not be null; it is dereferenced before being stored.
    ChangeCaption(FieldProp->Caption());
    FFieldProp = FieldProp;
    PBImage->update();
    // FrameOpen and FrameClose return early when the group is already in that state, so no restack
    // happens then.
    if (FieldProp->Open())
        FrameOpen();
    else
        FrameClose();
}

void TFraEigenschaft::ChangeCaption(const QString& Value)
{
    TxtCaption->setText(Value);
    TxtCaption->adjustSize();
}

void TFraEigenschaft::SetGroupEnabled(bool Value)
{
    setEnabled(Value);
    if (Value) {
        if (FWasOpen)
            FrameOpen();
    } else {
        // Only disabling records the open state; enabling reopens only when the last disable found
        // the group open.
        FWasOpen = IsOpen();
        FrameClose();
    }
    // The caption's enabled state also decides whether PBImagePaint draws the picture greyed.
    PnCaption->setEnabled(Value);
}

void TFraEigenschaft::PBImagePaint()
{
    PaintMenuImage(*PBImage, FFieldProp ? FFieldProp->ImgIndex() : -1, PnCaption->isEnabled());
}

void TFraEigenschaft::SetCaptionColours(bool Active)
{
    FAktiv = Active;
    PnCaption->SetColor(Active ? clActiveCaption : clInactiveCaption);
    QPalette palette = TxtCaption->palette();
    palette.setColor(QPalette::WindowText, ColorToQColor(Active ? clCaptionText : clInactiveCaptionText));
    TxtCaption->setPalette(palette);
}

void TFraEigenschaft::Restack()
{
    // The nearest ancestor scroll box is restacked; a group not yet placed in one has none, and
    // nothing happens.
    for (QWidget* p = parentWidget(); p; p = p->parentWidget())
        if (auto* box = qobject_cast<TLumScrollBox*>(p)) {
            StackGroups(*box);
            return;
        }
}

bool TFraEigenschaft::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == PBImage && Event->type() == QEvent::Paint) {
        PBImagePaint();
        return true;
    }
    if (Watched == PnCaption && Event->type() == QEvent::MouseButtonDblClick) {
        // A double-click on the caption goes through the button, so it toggles exactly as a click
        // does.
        BtnOpenClose->click();
        return true;
    }
    return QWidget::eventFilter(Watched, Event);
}
