/*
 * Paints tab-stopped label text for the standalone TTabbedLabel and for TMultiLabel, a hidden
 * template that keeps one TMultiLabelInfo per row of a TPanels. Both draw through DrawLabelText,
 * which handles vertical layout, tab stops, elision and the etched disabled look. A template binds
 * to its first TPanels parent in PlaceOn, which runs at construction and again on a parent change.
 * The list then calls PaintRow for each visible row. PaintRow places the template's own geometry
 * inside the row and records the painted rectangle, which PtInText later uses for hit testing.
 */
#include "controls/panels.h"

#include "base/basics_forms.h"
#include "base/basics_text.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>

#include <algorithm>
#include <cstdlib>

namespace {

// Any other alignment, including taLeftJustify, aligns left.
int AlignmentFlags(TAlignment Alignment)
{
    switch (Alignment) {
    case taRightJustify:
        return Qt::AlignRight;
    case taCenter:
        return Qt::AlignHCenter;
    default:
        return Qt::AlignLeft;
    }
}

struct TLabelText {
    QString Text;
    TAlignment Alignment = taLeftJustify;
    TTextLayout Layout = tlTop;
    bool WordWrap = false;
    bool Ellipsis = false;
    const std::vector<int32_t>* Tabs = nullptr;
    int Height = 0; // of the label, for the vertical layout
};

// Writes a label's caption into R: moved down by the layout, then with tab
// positions on one line or with the alignment's flags; etched when disabled.
void DrawLabelText(QPainter& Canvas, QRect R, const TLabelText& T, bool Enabled)
{
    // Text counts as tabbed only when a non-empty tab list is given; tabbed text is always one
    // line.
    const bool tabbed = T.Tabs && !T.Tabs->empty();
    const int flags = Qt::AlignTop | AlignmentFlags(T.Alignment) | (T.WordWrap ? Qt::TextWordWrap : 0);
    const QFontMetrics metrics(Canvas.font(), Canvas.device());
    const int textHeight = tabbed ? metrics.height() : metrics.boundingRect(R, flags, T.Text).height();
    // For example a label 40 high with text 16 high moves down 12 when centred and 24 when at the
    // bottom; tlTop does not move.
    if (T.Layout == tlCenter)
        R.setTop(R.top() + (T.Height - textHeight) / 2);
    else if (T.Layout == tlBottom)
        R.setTop(R.top() + T.Height - textHeight);
    // Only a single plain line is elided; wrapped or tabbed text is drawn whole.
    const QString text =
        (T.Ellipsis && !T.WordWrap && !tabbed) ? metrics.elidedText(T.Text, Qt::ElideRight, R.width()) : T.Text;
    const auto draw = [&](QPoint Offset, TColor Color) {
        Canvas.setPen(ColorToQColor(Color));
        if (tabbed)
            TabbedTextOut(Canvas, R.topLeft() + Offset, text, *T.Tabs);
        else
            Canvas.drawText(R.translated(Offset), flags, text);
    };
    if (Enabled) {
        draw(QPoint(0, 0), clWindowText);
    } else {
        // The highlight copy one pixel down and right, with the shadow copy over it, gives the
        // etched disabled look.
        draw(QPoint(1, 1), clBtnHighlight);
        draw(QPoint(0, 0), clBtnShadow);
    }
}

} // namespace

void TabbedTextOut(QPainter& Canvas, QPoint At, const QString& Text, const std::vector<int32_t>& Tabs)
{
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    QList<QTextOption::Tab> tabs;
    for (int32_t t : Tabs)
        tabs.append(QTextOption::Tab(std::abs(t), t < 0 ? QTextOption::RightTab : QTextOption::LeftTab));
    option.setTabs(tabs);
    QTextLayout layout(Text, Canvas.font(), Canvas.device());
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // The one line sits at the layout's origin, so tab positions are measured from At.
    if (line.isValid())
        line.setPosition(QPointF(0, 0));
    layout.endLayout();
    layout.draw(&Canvas, QPointF(At));
}

// ---- TTabbedLabel -----------------------------------------------------------

TTabbedLabel::TTabbedLabel(QWidget* Parent)
    : QWidget(Parent)
{
    AdjustBounds();
}

void TTabbedLabel::SetCaption(const QString& Value)
{
    if (Value == FCaption)
        return;
    FCaption = Value;
    AdjustBounds();
    update();
}

void TTabbedLabel::SetAlignment(TAlignment Value)
{
    FAlignment = Value;
    update();
}

// Turning AutoSize on drops the tab stops and resizes; turning it off keeps the present size.
void TTabbedLabel::SetAutoSize(bool Value)
{
    if (Value == FAutoSize)
        return;
    FAutoSize = Value;
    if (Value) {
        FTabPos.clear();
        FTabStops.clear();
        AdjustBounds();
    }
    update();
}

void TTabbedLabel::SetColor(TColor Value)
{
    FColor = Value;
    update();
}

void TTabbedLabel::SetTransparent(bool Value)
{
    FTransparent = Value;
    update();
}

void TTabbedLabel::SetLayout(TTextLayout Value)
{
    FLayout = Value;
    update();
}

void TTabbedLabel::SetWordWrap(bool Value)
{
    FWordWrap = Value;
    AdjustBounds();
    update();
}

void TTabbedLabel::SetTabStops(const QString& Value)
{
    // The comparison is against the rebuilt text, which may differ from what the caller passed.
    if (Value == FTabStops)
        return;
    std::vector<int32_t> taken;
    QString text;
    int32_t pos = 1;
    int32_t last = 0;
    // A value of 0 ends the scan.
    for (int32_t n = NextIntFromList(Value, pos, 0); n != 0; n = NextIntFromList(Value, pos, 0)) {
        // Each kept value must exceed the last kept one in absolute value; for example 10, -30 and
        // 20 keep 10 and -30, because 20 is below 30.
        if (std::abs(n) > std::abs(last)) {
            taken.push_back(n);
            text += QString::number(n) + QLatin1Char(';');
            last = n;
        }
    }
    FTabStops = text;
    FTabPos = std::move(taken);
    // Stops that are kept switch AutoSize off; an empty result leaves AutoSize as it was.
    if (!FTabPos.empty()) {
        FAutoSize = false;
        update();
    }
}

void TTabbedLabel::AdjustBounds()
{
    if (!FAutoSize)
        return;
    const QFontMetrics metrics(font());
    const int flags = FWordWrap ? Qt::TextWordWrap : 0;
    // Wrapped text keeps the present width and measures its height. Otherwise 0x7FFF serves as an
    // unlimited box.
    const QRect r = FWordWrap ? metrics.boundingRect(QRect(0, 0, width(), 0x7FFF), flags, FCaption)
                              : metrics.boundingRect(QRect(0, 0, 0x7FFF, 0x7FFF), flags, FCaption);
    // The width is at least 1 and the height at least one line of the font.
    resize(FWordWrap ? width() : std::max(r.width(), 1), std::max(r.height(), metrics.height()));
}

void TTabbedLabel::paintEvent(QPaintEvent*)
{
    QPainter canvas(this);
    if (!FTransparent)
        canvas.fillRect(rect(), ColorToQColor(FColor));
    TLabelText t;
    t.Text = FCaption;
    t.Alignment = FAlignment;
    t.Layout = FLayout;
    // Tab stops win over word wrap.
    t.WordWrap = FWordWrap && FTabPos.empty();
    t.Tabs = &FTabPos;
    t.Height = height();
    DrawLabelText(canvas, rect(), t, isEnabled());
}

// ---- Placement on a list ------------------------------------------------------

void TPanelsTemplate::PlaceOn(QWidget& Self)
{
    auto* list = qobject_cast<TPanels*>(Self.parentWidget());
    // Only the first list counts; later parent changes never rebind the template.
    if (FPanels || !list)
        return;
    FPanels = list;
    // One row info is made for each row the list already has.
    SetCount(list->Count());
    Placed(Self);
}

// ---- TMultiLabel ------------------------------------------------------------

TMultiLabel::TMultiLabel(QWidget* Parent)
    : TTabbedLabel(Parent)
{
    hide();
    PlaceOn(*this);
}

bool TMultiLabel::event(QEvent* Event)
{
    // Templates created without a parent bind here once they are put on a list.
    if (Event->type() == QEvent::ParentChange)
        PlaceOn(*this);
    return TTabbedLabel::event(Event);
}

void TMultiLabel::Placed(QWidget& Self)
{
    // Rows start hidden too, and rows added later copy the hidden state through AddLabel.
    SetVisible(false);
    Self.hide();
}

void TMultiLabel::SetCount(int32_t Value)
{
    Value = std::max(Value, 0);
    if (Value == Count())
        return;
    // Shrinking drops trailing infos; growing appends copies of the template's current state.
    if (Value < Count())
        FLabels.resize(size_t(Value));
    while (Count() < Value)
        AddLabel();
}

TMultiLabelInfo* TMultiLabel::Labels(int32_t Index) const
{
    if (FLabels.empty())
        return nullptr;
    return FLabels[size_t(std::clamp(Index, 0, Count() - 1))].get();
}

TMultiLabelInfo* TMultiLabel::AddLabel()
{
    // Each row takes a snapshot of the template's caption, state, font and layout; later changes
    // reach existing rows only through the setters below.
    auto info = std::make_unique<TMultiLabelInfo>();
    info->Caption = Caption();
    info->Enabled = isEnabled();
    info->Font = font();
    info->Layout = Layout();
    info->Visible = FVisible;
    FLabels.push_back(std::move(info));
    return FLabels.back().get();
}

void TMultiLabel::SetCaption(const QString& Value)
{
    const QString old = Caption();
    if (Value == old)
        return;
    // Only rows still showing the old caption follow; rows given their own caption keep it.
    for (auto& info : FLabels)
        if (info->Caption == old)
            info->Caption = Value;
    TTabbedLabel::SetCaption(Value);
    if (FPanels)
        FPanels->update();
}

void TMultiLabel::SetEnabled(bool Value)
{
    if (Value == isEnabled())
        return;
    setEnabled(Value);
    // Every row's enabled state is overwritten, including rows changed one by one.
    for (auto& info : FLabels)
        info->Enabled = Value;
    if (FPanels)
        FPanels->update();
}

void TMultiLabel::SetVisible(bool Value)
{
    if (Value == FVisible)
        return;
    FVisible = Value;
    for (auto& info : FLabels)
        info->Visible = Value;
    if (FPanels)
        FPanels->update();
}

void TMultiLabel::SetShowEllipsis(bool Value)
{
    FShowEllipsis = Value;
    if (FPanels)
        FPanels->update();
}

void TMultiLabel::changeEvent(QEvent* Event)
{
    if (Event->type() == QEvent::FontChange)
        for (auto& info : FLabels)
            info->Font = font();
    TTabbedLabel::changeEvent(Event);
}

int32_t TMultiLabel::PtInText(int X, int Y) const
{
    if (!FPanels)
        return -1;
    // Rows are scanned from the top row to the end of the visible page; for example top 3, 4
    // visible and 5 rows scan rows 3 and 4.
    const int32_t last = std::min(FPanels->Count(), FPanels->TopPanel() + FPanels->PanelsVisible());
    for (int32_t r = std::max(FPanels->TopPanel(), 0); r < std::min(last, Count()); ++r)
        if (FLabels[size_t(r)]->Visible && FLabels[size_t(r)]->PtInText(X, Y))
            return r;
    return -1;
}

void TMultiLabel::PaintRow(QPainter& Canvas, const QRect& RowRect, int32_t Row)
{
    if (Row < 0 || Row >= Count())
        return;
    TMultiLabelInfo& info = *FLabels[size_t(Row)];
    if (!info.Visible) {
        // A hidden row clears its rectangle so it no longer catches clicks or hover.
        info.TextRect = QRect();
        return;
    }
    Canvas.setFont(info.Font);
    // The template's own position, offset by the row's top-left, puts the label at the same place
    // in every row.
    QRect r = geometry().translated(RowRect.topLeft());
    info.TextRect = r;
    if (!Transparent()) {
        if (StyleServicesEnabled()) {
            QStyleOptionFrame option;
            option.initFrom(this);
            option.rect = r;
            option.state |= QStyle::State_Sunken;
            option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
            style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &Canvas, this);
            // The text is drawn inside the frame's line width.
            r.adjust(option.lineWidth, option.lineWidth, -option.lineWidth, -option.lineWidth);
        } else {
            Canvas.fillRect(r, ColorToQColor(Color()));
        }
    }
    // A blank caption still gets its background or frame, but no text.
    if (info.Caption.trimmed().isEmpty())
        return;
    TLabelText t;
    t.Text = info.Caption;
    t.Alignment = Alignment();
    t.Layout = info.Layout;
    t.WordWrap = WordWrap();
    t.Ellipsis = FShowEllipsis;
    t.Tabs = &TabPositions();
    t.Height = height();
    // A row is drawn disabled when its info is disabled, there is no list, or another row is
    // selected.
    DrawLabelText(Canvas, r, t, info.Enabled && FPanels && FPanels->IsRowActive(Row));
}
