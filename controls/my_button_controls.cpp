/*
 * Implements the program's check boxes, radio buttons and radio group on top of Qt's. Each button
 * class mixes in TMyButtonControl: its event() tries HandleHint first, and its paintEvent fills
 * the background with FColor before drawing. The single-line kinds then paint with Qt's own
 * painter, while the multi-line kinds draw an indicator and wrapped caption themselves through the
 * helpers below. Clicks reach OnClick through the toggled signal. The radio group owns the
 * TMyRadioButtons it builds from Items and lays them out again on every resize.
 */
#include "controls/my_button_controls.h"

#include "controls/forms.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolTip>

namespace {

// The multi-line kinds: the indicator at the left, the caption wrapped in
// the rest of the width.
QRect IndicatorRect(const QWidget* Self, bool Radio)
{
    // The indicator sits at x 0, centred vertically.
    QStyle* style = Self->style();
    const int w = style->pixelMetric(Radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, Self);
    const int h = style->pixelMetric(Radio ? QStyle::PM_ExclusiveIndicatorHeight : QStyle::PM_IndicatorHeight, nullptr, Self);
    return QRect(0, (Self->height() - h) / 2, w, h);
}

int TextLeft(const QWidget* Self, bool Radio)
{
    return IndicatorRect(Self, Radio).width() +
           Self->style()->pixelMetric(Radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing,
                                      nullptr, Self);
}

QRect WrappedText(const QWidget* Self, bool Radio, const QString& Text, int Width)
{
    const int left = TextLeft(Self, Radio);
    // The height of 100000 leaves the wrapping unbounded, and the width of at least 1 keeps a
    // narrow control from collapsing the rectangle.
    return Self->fontMetrics().boundingRect(QRect(left, 0, std::max(Width - left, 1), 100000),
                                            Qt::TextWordWrap | Qt::TextShowMnemonic, Text);
}

// Replaces Qt's painting of the control completely: the style's indicator primitive in the
// left-hand box, then the caption wrapped in the rest of the width.
void PaintMultiline(QAbstractButton* Self, bool Radio)
{
    QPainter painter(Self);
    QStyleOptionButton option;
    option.initFrom(Self);
    option.rect = IndicatorRect(Self, Radio);
    option.state |= Self->isChecked() ? QStyle::State_On : QStyle::State_Off;
    if (Self->isDown())
        option.state |= QStyle::State_Sunken;
    Self->style()->drawPrimitive(Radio ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox, &option,
                                 &painter, Self);
    const int left = TextLeft(Self, Radio);
    const QRect text(left, 0, Self->width() - left, Self->height());
    Self->style()->drawItemText(&painter, text, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap | Qt::TextShowMnemonic,
                                Self->palette(), Self->isEnabled(), Self->text(), QPalette::WindowText);
}

int MultilineHeight(const QWidget* Self, bool Radio, const QString& Text, int Width)
{
    // The larger of the two, so a one-line caption in a small font still leaves room for the
    // indicator.
    return std::max(WrappedText(Self, Radio, Text, Width).height(), IndicatorRect(Self, Radio).height());
}

}  // namespace

bool TMyButtonControl::HandleHint(QWidget* Self, QEvent* Event)
{
    // Returning false sends every other event, and tool tips when no handler is set, on to the
    // base class.
    if (Event->type() != QEvent::ToolTip || !OnGetHintStr)
        return false;
    QString hint = Self->toolTip();
    // The handler may edit the tool-tip text. An empty result hides the tip. True is returned
    // either way, so Qt never shows the original text.
    OnGetHintStr(Self, hint);
    auto* help = static_cast<QHelpEvent*>(Event);
    if (hint.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), hint, Self);
    return true;
}

void TMyButtonControl::FillBackground(QWidget* Self)
{
    QPainter painter(Self);
    painter.fillRect(Self->rect(), ColorToQColor(FColor));
}

// ---- TMyCheckBox ------------------------------------------------------------

TMyCheckBox::TMyCheckBox(QWidget* Parent) : QCheckBox(Parent)
{
    // toggled also fires for setChecked, so a change from code raises OnClick in both directions.
    connect(this, &QAbstractButton::toggled, this, [this] {
        if (OnClick)
            OnClick(this);
    });
}

void TMyCheckBox::SetColor(TColor Value)
{
    FColor = Value;
    update();
}

bool TMyCheckBox::event(QEvent* Event)
{
    return HandleHint(this, Event) || QCheckBox::event(Event);
}

void TMyCheckBox::paintEvent(QPaintEvent* Event)
{
    FillBackground(this);
    QCheckBox::paintEvent(Event);
}

// ---- TMyRadioButton ---------------------------------------------------------

TMyRadioButton::TMyRadioButton(QWidget* Parent) : QRadioButton(Parent)
{
    // Only the newly checked button reports, so switching within a group raises one OnClick, not
    // two.
    connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
        if (checked && OnClick)
            OnClick(this);
    });
}

void TMyRadioButton::SetColor(TColor Value)
{
    FColor = Value;
    update();
}

void TMyRadioButton::SetChecked(bool Value)
{
    // While the parent form is showing, the call is refused.
    if (const TForm* form = GetParentForm(this); form && form->Showing())
        return;
    setChecked(Value);
}

bool TMyRadioButton::event(QEvent* Event)
{
    return HandleHint(this, Event) || QRadioButton::event(Event);
}

void TMyRadioButton::paintEvent(QPaintEvent* Event)
{
    FillBackground(this);
    QRadioButton::paintEvent(Event);
}

// ---- TMultilineCheckBox -----------------------------------------------------

TMultilineCheckBox::TMultilineCheckBox(QWidget* Parent) : QCheckBox(Parent)
{
    // Multi-line boxes default to the window colour instead of clBtnFace.
    FColor = clWindow;
    connect(this, &QAbstractButton::toggled, this, [this] {
        if (!FSilent && OnClick)
            OnClick(this);
    });
}

void TMultilineCheckBox::SetColor(TColor Value)
{
    FColor = Value;
    update();
}

void TMultilineCheckBox::SetChecked(bool Value)
{
    // setChecked emits toggled synchronously into this object's own lambda, so the flag is already
    // set when that lambda runs.
    FSilent = true;
    setChecked(Value);
    FSilent = false;
}

void TMultilineCheckBox::nextCheckState()
{
    // Skipping the base step leaves the state unchanged; hitButton makes the whole rectangle
    // clickable.
    if (!FDontUncheck)
        QCheckBox::nextCheckState();
}

QSize TMultilineCheckBox::sizeHint() const
{
    // The current width, at least 100, with the wrapped height for that width.
    const int w = std::max(width(), 100);
    return {w, heightForWidth(w)};
}

int TMultilineCheckBox::heightForWidth(int Width) const
{
    return MultilineHeight(this, false, text(), Width);
}

bool TMultilineCheckBox::event(QEvent* Event)
{
    return HandleHint(this, Event) || QCheckBox::event(Event);
}

// The base paintEvent is not called, since PaintMultiline draws everything.
void TMultilineCheckBox::paintEvent(QPaintEvent*)
{
    FillBackground(this);
    PaintMultiline(this, false);
}

// ---- TMultilineRadioButton --------------------------------------------------

TMultilineRadioButton::TMultilineRadioButton(QWidget* Parent) : QRadioButton(Parent)
{
    connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
        if (checked && OnClick)
            OnClick(this);
    });
}

void TMultilineRadioButton::SetColor(TColor Value)
{
    FColor = Value;
    update();
}

QSize TMultilineRadioButton::sizeHint() const
{
    const int w = std::max(width(), 100);
    return {w, heightForWidth(w)};
}

int TMultilineRadioButton::heightForWidth(int Width) const
{
    return MultilineHeight(this, true, text(), Width);
}

bool TMultilineRadioButton::event(QEvent* Event)
{
    return HandleHint(this, Event) || QRadioButton::event(Event);
}

void TMultilineRadioButton::paintEvent(QPaintEvent*)
{
    FillBackground(this);
    PaintMultiline(this, true);
}

// ---- TMyRadioGroup ----------------------------------------------------------

TMyRadioGroup::TMyRadioGroup(QWidget* Parent) : QGroupBox(Parent) {}

void TMyRadioGroup::SetItems(const QStringList& Value)
{
    FItems = Value;
    FItemIndex = -1;
    Rebuild();
}

void TMyRadioGroup::SetItemIndex(int Value)
{
    // Out-of-range values clear the selection; for example, 5 with three buttons gives -1.
    if (Value < -1 || Value >= static_cast<int>(FButtons.size()))
        Value = -1;
    FItemIndex = Value;
    for (int i = 0; i < static_cast<int>(FButtons.size()); ++i) {
        // An auto-exclusive button that is the checked one ignores setChecked(false), so
        // exclusivity is switched off around the call; -1 can then uncheck everything. Checking a
        // button still raises that button's OnClick, and through it the group's OnClick.
        FButtons[i]->setAutoExclusive(false);
        FButtons[i]->setChecked(i == Value);
        FButtons[i]->setAutoExclusive(true);
    }
}

void TMyRadioGroup::SetColumns(int Value)
{
    // Keeps the divisions in ArrangeButtons and sizeHint away from zero.
    FColumns = std::clamp(Value, 1, 16);
    ArrangeButtons();
}

TMyRadioButton* TMyRadioGroup::Button(int Index) const
{
    return Index >= 0 && Index < static_cast<int>(FButtons.size()) ? FButtons[Index] : nullptr;
}

void TMyRadioGroup::Rebuild()
{
    // The group owns its buttons. SetItems resets FItemIndex before this runs.
    for (TMyRadioButton* button : FButtons)
        delete button;
    FButtons.clear();
    for (int i = 0; i < FItems.size(); ++i) {
        auto* button = new TMyRadioButton(this);
        button->setText(FItems[i]);
        // Each button carries its own index, so a click selects it without a search.
        button->OnClick = [this, i](TObject*) {
            FItemIndex = i;
            if (OnClick)
                OnClick(this);
        };
        // Children added to a parent that is already visible are not shown automatically.
        button->show();
        FButtons.push_back(button);
    }
    ArrangeButtons();
}

void TMyRadioGroup::ArrangeButtons()
{
    const int count = static_cast<int>(FButtons.size());
    if (count == 0)
        return;
    // 8 pixels in from each side, the title's height at the top, 4 at the bottom.
    const QRect area = contentsRect().adjusted(8, fontMetrics().height(), -8, -4);
    // Rounded up. Example: five buttons in two columns gives three per column, buttons 0–2 in
    // column 0 and 3–4 in column 1; an area 200 wide gives columns 100 wide.
    const int perColumn = (count + FColumns - 1) / FColumns;
    const int columnWidth = area.width() / FColumns;
    const int rowHeight = std::max(area.height() / perColumn, 1);
    for (int i = 0; i < count; ++i) {
        const int column = i / perColumn;
        const int row = i % perColumn;
        // Capped at the button's own height plus 4, so tall rows do not stretch the buttons.
        FButtons[i]->setGeometry(area.left() + column * columnWidth, area.top() + row * rowHeight, columnWidth,
                                 std::min(rowHeight, FButtons[i]->sizeHint().height() + 4));
    }
}

QSize TMyRadioGroup::sizeHint() const
{
    const int count = static_cast<int>(FButtons.size());
    // At least one row; with no buttons, the button size stays 0 by 0.
    const int perColumn = std::max((count + FColumns - 1) / FColumns, 1);
    QSize button(0, 0);
    for (const TMyRadioButton* b : FButtons)
        button = button.expandedTo(b->sizeHint());
    const QMargins margins = contentsMargins();
    // The 16 matches the 8-pixel insets in ArrangeButtons; the title needs its own width plus 24.
    const int width = std::max(FColumns * button.width() + 16, fontMetrics().horizontalAdvance(title()) + 24);
    return {width + margins.left() + margins.right(),
            perColumn * button.height() + fontMetrics().height() + 4 + margins.top() + margins.bottom()};
}

void TMyRadioGroup::resizeEvent(QResizeEvent* Event)
{
    QGroupBox::resizeEvent(Event);
    // The base class handles the resize first, so contentsRect is current when the buttons are
    // placed.
    ArrangeButtons();
}
