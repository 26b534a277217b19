/*
 * Panels, group boxes and a check-box panel that keep their own enabled flag instead of Qt's and
 * pass it down to the controls they hold. Changing the flag walks the direct child widgets:
 * SetControlEnabled gives panels and group boxes their own SetEnabled and everything else
 * setEnabled, while EnableChildControls recurses but stops at the three panel and group box
 * classes, which walk their own children. TCustomLumPanel derives its contents margins from border
 * and bevel widths and paints background, frame and caption. The check panel ties its contents'
 * state to its check box, and the drop panel filters dropped local files by extension.
 */
#include "controls/lum_panel.h"

#include "base/basics_forms.h"
#include "controls/my_button_controls.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QUrl>

#include <algorithm>

namespace {

QSize& GlyphSize()
{
    // Empty until first measured; CheckBoxGlyphSize fills it on demand.
    static QSize size;
    return size;
}

QRect ToQRect(const TRect& r)
{
    // TRect keeps exclusive right and bottom edges, so its width and height carry over to QRect
    // unchanged.
    return QRect(r.Left, r.Top, r.Width(), r.Height());
}

// Sets a control's enabled state: the program's panels and group boxes by
// their own state, everything else by Qt's.
void SetControlEnabled(QWidget* Control, bool Value)
{
    // For the program's panels and group boxes this sets their own flag, which in turn walks their
    // children.
    if (auto* panel = qobject_cast<TCustomLumPanel*>(Control))
        panel->SetEnabled(Value);
    else if (auto* box = qobject_cast<TLumGroupBox*>(Control))
        box->SetEnabled(Value);
    else
        Control->setEnabled(Value);
}

std::vector<QWidget*> ChildWidgets(QWidget* Control)
{
    std::vector<QWidget*> result;
    // Only direct children; windows parented to the control, such as dialogs, are left alone.
    for (QObject* child : Control->children())
        if (child->isWidgetType() && !static_cast<QWidget*>(child)->isWindow())
            result.push_back(static_cast<QWidget*>(child));
    return result;
}

int TextFlags(TAlignment Alignment)
{
    switch (Alignment) {
    case taLeftJustify: return Qt::AlignLeft | Qt::AlignVCenter | Qt::TextExpandTabs;
    case taRightJustify: return Qt::AlignRight | Qt::AlignVCenter | Qt::TextExpandTabs;
    default: return Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextExpandTabs;
    }
}

}  // namespace

void MeasureCheckBoxGlyph()
{
    QStyle* style = QApplication::style();
    // Read from the application style's indicator metrics.
    GlyphSize() = QSize(style->pixelMetric(QStyle::PM_IndicatorWidth), style->pixelMetric(QStyle::PM_IndicatorHeight));
}

QSize CheckBoxGlyphSize()
{
    // Measured lazily on first use.
    if (GlyphSize().isEmpty())
        MeasureCheckBoxGlyph();
    return GlyphSize();
}

void EnableChildControls(QWidget* Control, bool Value)
{
    // These three are not entered, because the caller's SetControlEnabled gives them their own
    // SetEnabled, which walks their children. For any other container the contents are set first
    // and the container itself after.
    if (qobject_cast<TLumPanel*>(Control) || qobject_cast<TLumGroupBox*>(Control) ||
        qobject_cast<TLumCheckPanel*>(Control))
        return;
    for (QWidget* child : ChildWidgets(Control)) {
        EnableChildControls(child, Value);
        SetControlEnabled(child, Value);
    }
}

// ---- TCustomLumPanel ----------------------------------------------------

TCustomLumPanel::TCustomLumPanel(QWidget* Parent) : QWidget(Parent)
{
    // Default size; the margins come from the default border and bevels.
    resize(185, 41);
    UpdateClientArea();
}

void TCustomLumPanel::SetEnabled(bool Value)
{
    // The same value causes no walk and no OnChange.
    if (Value == FEnabled)
        return;
    // Only the panel's own flag changes; Qt's enabled state of the panel itself is left alone, and
    // a disabled panel draws its caption etched.
    FEnabled = Value;
    for (QWidget* child : ChildWidgets(this)) {
        EnableChildControls(child, Value);
        SetControlEnabled(child, Value);
    }
    update();
    // Raised after the children and the repaint, and only when the state really changed.
    Change();
}

void TCustomLumPanel::Change()
{
    if (OnChange)
        OnChange(this);
}

void TCustomLumPanel::SetBevelEdges(TBevelEdges Value)
{
    if (Value == FBevelEdges)
        return;
    FBevelEdges = Value;
    UpdateClientArea();
    update();
}

void TCustomLumPanel::SetBevelInner(TBevelCut Value)
{
    FBevelInner = Value;
    UpdateClientArea();
    update();
}

void TCustomLumPanel::SetBevelOuter(TBevelCut Value)
{
    FBevelOuter = Value;
    UpdateClientArea();
    update();
}

void TCustomLumPanel::SetBevelWidth(int32_t Value)
{
    // Bevels are at least 1 pixel wide; the border may be 0.
    FBevelWidth = std::max(Value, 1);
    UpdateClientArea();
    update();
}

void TCustomLumPanel::SetBorderWidth(int32_t Value)
{
    FBorderWidth = std::max(Value, 0);
    UpdateClientArea();
    update();
}

void TCustomLumPanel::SetBorderColor(TColor Value)
{
    if (Value == FBorderColor)
        return;
    FBorderColor = Value;
    update();
}

void TCustomLumPanel::SetBorderStyle(TBorderStyle Value)
{
    FBorderStyle = Value;
    update();
}

void TCustomLumPanel::SetClientIndent(int32_t Value)
{
    if (Value == FClientIndent)
        return;
    FClientIndent = Value;
    // Only the margins move; nothing painted depends on the indent, so there is no repaint.
    UpdateClientArea();
}

void TCustomLumPanel::SetCtlThreeD(bool Value)
{
    FCtl3D = Value;
    update();
}

void TCustomLumPanel::SetFlat(bool Value)
{
    if (Value == FFlat)
        return;
    FFlat = Value;
    // Repaints at once instead of queuing an update.
    repaint();
}

void TCustomLumPanel::SetTransparent(bool Value)
{
    if (Value == FTransparent)
        return;
    FTransparent = Value;
    // The parent repaints too, so what lies behind the panel shows through.
    if (Value && parentWidget())
        parentWidget()->update();
    update();
}

void TCustomLumPanel::SetColor(TColor Value)
{
    FColor = Value;
    update();
}

void TCustomLumPanel::SetCaption(const QString& Value)
{
    if (Value == FCaption)
        return;
    FCaption = Value;
    // Lets a subclass show the caption elsewhere; the check panel hands it to its check box.
    CaptionChanged();
    update();
}

void TCustomLumPanel::SetAlignment(TAlignment Value)
{
    FAlignment = Value;
    update();
}

void TCustomLumPanel::UpdateClientArea()
{
    // The same inset on all four sides, whatever BevelEdges and Flat say: the border plus each
    // used bevel plus a positive indent. Border 2, a raised outer bevel of 1, no inner bevel and
    // indent 0 give margins of 3, and layouts keep children inside them.
    int32_t inset = FBorderWidth;
    if (FBevelOuter != bvNone)
        inset += FBevelWidth;
    if (FBevelInner != bvNone)
        inset += FBevelWidth;
    if (FClientIndent > 0)
        inset += FClientIndent;
    setContentsMargins(inset, inset, inset, inset);
}

TRect TCustomLumPanel::GetFrameRect() const
{
    return Rect(0, 0, width(), height());
}

TRect TCustomLumPanel::GetInnerRect() const
{
    TRect r = GetFrameRect();
    // With all edges, Flat uses one bevel width; otherwise outer bevel, border and inner bevel add
    // up.
    if (FBevelEdges == AllBevelEdges) {
        int32_t inset = 0;
        if (FFlat) {
            inset = FBevelWidth;
        } else {
            if (FBevelOuter != bvNone)
                inset += FBevelWidth;
            if (FBorderWidth > 0)
                inset += FBorderWidth;
            if (FBevelInner != bvNone)
                inset += FBevelWidth;
        }
        return Rect(r.Left + inset, r.Top + inset, r.Right - inset, r.Bottom - inset);
    }
    // With only some edges the border is not counted and only the listed edges move in: edges left
    // and top with both bevels 1 wide move Left and Top by 2.
    int32_t w = FBevelWidth;
    if (!FFlat)
        w = (FBevelInner != bvNone ? FBevelWidth : 0) + (FBevelOuter != bvNone ? FBevelWidth : 0);
    if (FBevelEdges & beLeft)
        r.Left += w;
    if (FBevelEdges & beTop)
        r.Top += w;
    if (FBevelEdges & beRight)
        r.Right -= w;
    if (FBevelEdges & beBottom)
        r.Bottom -= w;
    return r;
}

void TCustomLumPanel::PaintFrame(QPainter& Canvas)
{
    const TRect frame = GetFrameRect();
    QRect r = ToQRect(frame);
    const auto topColor = [](TBevelCut cut) { return cut == bvLowered ? clBtnShadow : clBtnHighlight; };
    const auto bottomColor = [](TBevelCut cut) { return cut == bvLowered ? clBtnHighlight : clBtnShadow; };
    // All edges: drawn in the order outer bevel, border, inner bevel; a lowered cut puts the
    // shadow at top and left, a raised one the highlight.
    if (FBevelEdges == AllBevelEdges) {
        if (FFlat) {
            // Flat: a single highlight frame one bevel width wide.
            Frame3D(Canvas, r, clBtnHighlight, clBtnHighlight, FBevelWidth);
            return;
        }
        if (FBevelOuter != bvNone)
            Frame3D(Canvas, r, topColor(FBevelOuter), bottomColor(FBevelOuter), FBevelWidth);
        Frame3D(Canvas, r, FBorderColor, FBorderColor, FBorderWidth);
        if (FBevelInner != bvNone)
            Frame3D(Canvas, r, topColor(FBevelInner), bottomColor(FBevelInner), FBevelWidth);
        return;
    }
    // Flat with some edges: one highlight line along each listed edge.
    if (FFlat) {
        Canvas.save();
        Canvas.setPen(ColorToQColor(clBtnHighlight));
        const int l = frame.Left, t = frame.Top, rr = frame.Right, b = frame.Bottom;
        if (FBevelEdges & beLeft)
            Canvas.drawLine(l, t, l, b - 1);
        if (FBevelEdges & beTop)
            Canvas.drawLine(l, t, rr - 1, t);
        if (FBevelEdges & beRight)
            Canvas.drawLine(rr - 1, t, rr - 1, b - 1);
        if (FBevelEdges & beBottom)
            Canvas.drawLine(l, b - 1, rr, b - 1);
        Canvas.restore();
        return;
    }
    // Otherwise the cuts and edges become BDR_ and BF_ flags for DrawEdges; without Ctl3D the edge
    // is drawn mono.
    uint32_t edge = 0;
    if (FBevelInner == bvLowered)
        edge |= BDR_SUNKENINNER;
    else if (FBevelInner == bvRaised)
        edge |= BDR_RAISEDINNER;
    if (FBevelOuter == bvLowered)
        edge |= BDR_SUNKENOUTER;
    else if (FBevelOuter == bvRaised)
        edge |= BDR_RAISEDOUTER;
    uint32_t flags = BF_ADJUST;
    if (FBevelEdges & beLeft)
        flags |= BF_LEFT;
    if (FBevelEdges & beTop)
        flags |= BF_TOP;
    if (FBevelEdges & beRight)
        flags |= BF_RIGHT;
    if (FBevelEdges & beBottom)
        flags |= BF_BOTTOM;
    if (!FCtl3D)
        flags |= BF_MONO;
    DrawEdges(Canvas, r, edge, flags);
}

void TCustomLumPanel::PaintBackground(QPainter& Canvas)
{
    const TRect inner = GetInnerRect();
    QRect r = ToQRect(inner);
    // Only the inner rectangle is filled here; paintEvent has already filled the whole widget.
    if (FillsBackground())
        Canvas.fillRect(r, ColorToQColor(FColor));
    if (FCaption.isEmpty())
        return;
    Canvas.setFont(font());
    const int h = Canvas.fontMetrics().height();
    // The caption line is centred vertically in the inner rectangle: inner top 2, bottom 39 and a
    // 16-pixel line give a top of (41 - 16) / 2 = 12.
    r.setTop((inner.Top + inner.Bottom - h) / 2);
    r.setHeight(h);
    const int flags = TextFlags(FAlignment);
    // Disabled: a highlight copy one pixel down and right, under the shadow-coloured text, gives
    // the etched look.
    if (!FEnabled) {
        Canvas.setPen(ColorToQColor(clBtnHighlight));
        DrawCaption(Canvas, r.translated(1, 1), flags);
        Canvas.setPen(ColorToQColor(clBtnShadow));
        DrawCaption(Canvas, r, flags);
    } else {
        Canvas.setPen(palette().color(QPalette::WindowText));
        DrawCaption(Canvas, r, flags);
    }
}

void TCustomLumPanel::DrawCaption(QPainter& Canvas, const QRect& Rect_, int Flags)
{
    Canvas.drawText(Rect_, Flags, FCaption);
}

void TCustomLumPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (FillsBackground())
        painter.fillRect(rect(), ColorToQColor(FColor));
    PaintFrame(painter);
    PaintBackground(painter);
    // Ended before OnPaint so the handler can open its own painter on the widget; Qt allows only
    // one active painter per device.
    painter.end();
    if (OnPaint)
        OnPaint(this);
}

bool TCustomLumPanel::FillsBackground() const
{
    // A transparent panel never fills; with styles on and ParentBackground set, the parent's
    // background shows instead.
    return !FTransparent && (!StyleServicesEnabled() || !FParentBackground);
}

void TCustomLumPanel::SetParentBackground(bool Value)
{
    FParentBackground = Value;
    update();
}

void TCustomLumPanel::ChildAdded(QWidget* Child)
{
    // A child added to a disabled panel is disabled at once, with its own children, so it matches
    // the others.
    if (FEnabled)
        return;
    EnableChildControls(Child, false);
    SetControlEnabled(Child, false);
}

bool TCustomLumPanel::event(QEvent* Event)
{
    // Children are caught when Qt polishes them, by which time they are fully built, while
    // ChildAdded arrives during the child's construction. Windows are not treated as the panel's
    // controls.
    if (Event->type() == QEvent::ChildPolished) {
        QObject* child = static_cast<QChildEvent*>(Event)->child();
        if (child->isWidgetType() && !static_cast<QWidget*>(child)->isWindow())
            ChildAdded(static_cast<QWidget*>(child));
    }
    return QWidget::event(Event);
}

void TCustomLumPanel::enterEvent(QEnterEvent* Event)
{
    // The hook runs before the event, so subclasses react first.
    QWidget::enterEvent(Event);
    MouseEnter();
    if (OnMouseEnter)
        OnMouseEnter(this);
}

void TCustomLumPanel::leaveEvent(QEvent* Event)
{
    QWidget::leaveEvent(Event);
    MouseLeave();
    if (OnMouseLeave)
        OnMouseLeave(this);
}

// ---- TLumGroupBox -------------------------------------------------------

TLumGroupBox::TLumGroupBox(QWidget* Parent) : QGroupBox(Parent) {}

void TLumGroupBox::SetEnabled(bool Value)
{
    if (Value == FEnabled)
        return;
    FEnabled = Value;
    for (QWidget* child : ChildWidgets(this)) {
        // Unlike the panel, each child's own state is set before its contents.
        SetControlEnabled(child, Value);
        EnableChildControls(child, Value);
    }
    update();
    if (OnChange)
        OnChange(this);
}

void TLumGroupBox::SetColor(TColor Value)
{
    FColor = Value;
    update();
}

void TLumGroupBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    const QString caption = title();
    if (StyleServicesEnabled()) {
        QStyleOptionGroupBox option;
        initStyleOption(&option);
        // The style draws the frame disabled and without a caption; the caption is then drawn
        // etched into the label rectangle, 4 pixels wider than the text.
        if (!FEnabled)
            option.state &= ~QStyle::State_Enabled;
        if (!FEnabled)
            option.text.clear();
        style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, this);
        if (!FEnabled && !caption.isEmpty()) {
            const QRect text = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
            const QRect label(text.left(), text.top(), fontMetrics().horizontalAdvance(caption) + 4, text.height());
            DrawEtchedText(painter, caption, label, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine);
        }
        return;
    }
    const int h = painter.fontMetrics().height();
    // Unstyled: the frame starts half a line down so the caption sits on its top edge; a highlight
    // rectangle one pixel down and right under a shadow one gives an etched line.
    QRect frame(0, h / 2 - 1, width(), height() - (h / 2 - 1));
    painter.setBrush(Qt::NoBrush);
    frame.adjust(1, 1, 0, 0);
    painter.setPen(ColorToQColor(clBtnHighlight));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    frame.translate(-1, -1);
    painter.setPen(ColorToQColor(clBtnShadow));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    if (caption.isEmpty())
        return;
    // The caption starts 8 pixels in; the ground behind it, 2 pixels wider on each side, is filled
    // in the box's colour so it cuts the frame line.
    const QRect text = painter.fontMetrics().boundingRect(QRect(8, 0, 0, h), Qt::TextSingleLine | Qt::TextShowMnemonic, caption);
    const QRect label(8, 0, text.width(), h);
    painter.fillRect(label.adjusted(-2, 0, 2, 0), ColorToQColor(FColor));
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic;
    if (FEnabled) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(label, flags, caption);
    } else {
        DrawEtchedText(painter, caption, label, flags);
    }
}

// ---- TLumCheckPanel -----------------------------------------------------

TLumCheckPanel::TLumCheckPanel(QWidget* Parent) : TCustomLumPanel(Parent), FCheckBox(new TMyCheckBox(this))
{
    // Set directly, not through SetEnabled, so the constructor neither walks children nor raises
    // OnChange.
    FEnabled = false;  // unchecked: the contents start disabled
    SetBevelInner(bvRaised);
    SetBevelOuter(bvLowered);
    resize(185, 105);
    // The check box sits on the top edge while the frame begins 8 pixels lower, so the box
    // straddles the frame line.
    FCheckBox->move(FIndent, 0);
    FCheckBox->SetColor(Color());
    // The check box's click drives the contents' state.
    FCheckBox->OnClick = [this](TObject*) { CheckBoxClick(); };
    AdjustCheckBoxSize();
}

bool TLumCheckPanel::Checked() const
{
    return FCheckBox->isChecked();
}

void TLumCheckPanel::SetChecked(bool Value)
{
    if (Value == Checked())
        return;
    FCheckBox->setChecked(Value);
    // Only while the check box is usable; FClicked keeps SetEnabled from changing the check box
    // itself. The contents end up enabled only when they already were and the box is now checked.
    if (FCheckBox->isEnabled()) {
        FClicked = true;
        SetEnabled(FEnabled && Value);
        FClicked = false;
    }
}

void TLumCheckPanel::CheckBoxClick()
{
    // A disabled check box means the whole panel is disabled, so its click is ignored.
    if (!FCheckBox->isEnabled())
        return;
    FClicked = true;
    // FClicked is reset even when SetEnabled throws, and the exception then goes on.
    try {
        SetEnabled(Checked());
    } catch (...) {
        FClicked = false;
        throw;
    }
    FClicked = false;
    if (OnChecked)
        OnChecked(this);
}

void TLumCheckPanel::SetEnabled(bool Value)
{
    // The contents are enabled only when both requested and checked.
    TCustomLumPanel::SetEnabled(Value && Checked());
    // From the check box: it must stay usable so the user can tick it again.
    if (FClicked) {
        FCheckBox->setEnabled(true);
        return;
    }
    // From outside: the check box follows the requested state; when unchecked, OnChange is raised
    // here as well, since the contents may have stayed off and raised nothing.
    FCheckBox->setEnabled(Value);
    if (!Checked())
        Change();
}

void TLumCheckPanel::ChildAdded(QWidget* Child)
{
    // The check box is never disabled with the rest, so it stays clickable on a disabled panel.
    if (Child != FCheckBox)
        TCustomLumPanel::ChildAdded(Child);
}

void TLumCheckPanel::SetGroupBoxFrame(bool Value)
{
    FGroupBoxFrame = Value;
    update();
}

void TLumCheckPanel::SetIndent(int32_t Value)
{
    FIndent = Value;
    // Only the horizontal position changes.
    FCheckBox->move(Value, FCheckBox->y());
}

TRect TLumCheckPanel::GetFrameRect() const
{
    // The frame starts 8 pixels down, across the check box rather than above it.
    return Rect(0, 8, width(), height());
}

void TLumCheckPanel::AdjustCheckBoxSize()
{
    const QFontMetrics metrics(font());
    const QString text = QStringLiteral("  ") + FCheckBox->text();
    const QSize glyph = CheckBoxGlyphSize();
    // The style may draw the glyph with more room around it than the
    // caption's two leading spaces leave: never narrower than it asks.
    const int breite = std::max(metrics.horizontalAdvance(text) + glyph.width(), FCheckBox->sizeHint().width());
    // Tall enough for both the text line and the glyph.
    FCheckBox->resize(breite, std::max(metrics.height(), glyph.height()));
}

void TLumCheckPanel::CaptionChanged()
{
    // The panel draws no caption of its own; the check box shows it.
    FCheckBox->setText(Caption());
    AdjustCheckBoxSize();
}

void TLumCheckPanel::changeEvent(QEvent* Event)
{
    TCustomLumPanel::changeEvent(Event);
    if (Event->type() == QEvent::FontChange) {
        // The check box takes the panel's font and is measured again.
        FCheckBox->setFont(font());
        AdjustCheckBoxSize();
    }
}

void TLumCheckPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!StyleServicesEnabled() || !ParentBackground())
        painter.fillRect(rect(), ColorToQColor(Color()));
    QRegion clip(rect());
    // Clipping out the check box, 2 pixels wider on each side, breaks the frame line around it.
    clip -= FCheckBox->geometry().adjusted(-2, 0, 2, 0);
    painter.setClipRegion(clip);
    // Only the frame is painted here; the panel draws no caption or inner fill.
    if (FGroupBoxFrame && StyleServicesEnabled()) {
        QStyleOptionFrame option;
        option.initFrom(this);
        option.rect = ToQRect(GetFrameRect());
        if (!FEnabled)
            option.state &= ~QStyle::State_Enabled;
        style()->drawPrimitive(QStyle::PE_FrameGroupBox, &option, &painter, this);
    } else {
        PaintFrame(painter);
    }
    painter.setClipping(false);
    // Ended before OnPaint, as in the base panel.
    painter.end();
    if (OnPaint)
        OnPaint(this);
}

// ---- TDropFilesPanel ----------------------------------------------------

TDropFilesPanel::TDropFilesPanel(QWidget* Parent) : TLumPanel(Parent)
{
    // Drops are accepted at all; filtering happens on the drop.
    setAcceptDrops(true);
}

void TDropFilesPanel::SetAllowedFileExt(const TStringList& List)
{
    FAllowedFileExt.Assign(List);
    // Runs backwards so deleting a line leaves the unvisited indexes intact. Each entry becomes a
    // lower-case extension with a leading dot, so "PNG" and ".Png" both become ".png", and empty
    // lines go.
    for (int i = FAllowedFileExt.Count() - 1; i >= 0; --i) {
        const QString line = FAllowedFileExt[i];
        if (line.isEmpty())
            FAllowedFileExt.Delete(i);
        else if (line.startsWith(QLatin1Char('.')))
            FAllowedFileExt.Put(i, line.toLower());
        else
            FAllowedFileExt.Put(i, QLatin1Char('.') + line.toLower());
    }
}

bool TDropFilesPanel::IsAllowedFile(const QString& Name) const
{
    // With no extensions listed, any file is allowed.
    if (FAllowedFileExt.Count() == 0)
        return true;
    const QString lower = Name.toLower();
    // A case-insensitive suffix match on the whole name, so ".png" also matches "a.b.png".
    for (int i = 0; i < FAllowedFileExt.Count(); ++i)
        if (lower.endsWith(FAllowedFileExt[i]))
            return true;
    return false;
}

void TDropFilesPanel::dragEnterEvent(QDragEnterEvent* Event)
{
    // Any URL drag is welcome; non-local and unwanted files are sorted out in dropEvent.
    if (Event->mimeData()->hasUrls())
        Event->acceptProposedAction();
}

void TDropFilesPanel::dropEvent(QDropEvent* Event)
{
    // The list holds only the files of the last drop.
    FDropedFiles.Clear();
    for (const QUrl& url : Event->mimeData()->urls())
        if (url.isLocalFile() && IsAllowedFile(url.toLocalFile()))
            FDropedFiles.Add(url.toLocalFile());
    Event->acceptProposedAction();
    // The drop is accepted even when no file passes, but OnDropFiles fires only when at least one
    // did.
    if (OnDropFiles && FDropedFiles.Count() > 0)
        OnDropFiles(this);
}
