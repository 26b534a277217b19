/*
 * Two editors, a single-line edit and a plain-text memo, paint a grey italic prompt over
 * themselves while empty, and share the font, colour and show rule defined at the top. Each paint
 * override lets the base class draw first and then lays the prompt on top. Prompt setters and
 * focus changes repaint at once so that the show rule is judged again. Text changes schedule a
 * repaint and fire OnChange, and each key or mouse release fires OnSelChanged without checking
 * whether the caret moved.
 */
#include "controls/prompt_editing.h"

#include "platform/vcl/colors.h"

#include <QFocusEvent>
#include <QFont>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextOption>

namespace {

QFont PromptFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(9);
    font.setItalic(true);
    return font;
}

QColor PromptColor()
{
    return QColor(GetRValue(clGray), GetGValue(clGray), GetBValue(clGray));
}

bool ShowsPrompt(bool empty, bool focused, bool promptFocused)
{
    // The prompt shows only while the control is empty, and then either while it is unfocused or,
    // with PromptFocused set, also while the caret is in it. For example, empty, focused and
    // PromptFocused false hides it.
    return empty && (!focused || promptFocused);
}

}  // namespace

TPromptEdit::TPromptEdit(QWidget* AOwner) : QLineEdit(AOwner)
{
    // Text turning empty or non-empty flips the show rule, so each change asks for a repaint.
    // OnChange fires for programmatic changes as well as for typing.
    connect(this, &QLineEdit::textChanged, this, [this] {
        update();
        if (OnChange)
            OnChange(this);
    });
}

void TPromptEdit::SetPrompt(const QString& Value)
{
    if (Value == FPrompt)
        return;
    FPrompt = Value;
    repaint();
}

void TPromptEdit::SetPromptFocused(bool Value)
{
    if (Value == FPromptFocused)
        return;
    FPromptFocused = Value;
    repaint();
}

bool TPromptEdit::PromptShows() const
{
    return ShowsPrompt(text().isEmpty(), hasFocus(), FPromptFocused);
}

QRect TPromptEdit::PromptRect() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    // Starts from the style's text area and takes off the text margins plus 2 pixels a side, so a
    // 100-pixel contents area with no margins leaves 96 pixels for the prompt.
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const QMargins margins = textMargins();
    return contents.adjusted(margins.left() + 2, margins.top(), -margins.right() - 2, -margins.bottom());
}

QString TPromptEdit::PaintedPrompt() const
{
    if (!PromptShows() || FPrompt.isEmpty())
        return QString();
    return QFontMetrics(PromptFont()).elidedText(FPrompt, Qt::ElideRight, PromptRect().width());
}

void TPromptEdit::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    const QString shown = PaintedPrompt();
    if (shown.isEmpty())
        return;
    QPainter painter(this);
    painter.setFont(PromptFont());
    painter.setPen(PromptColor());
    painter.drawText(PromptRect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
}

void TPromptEdit::focusInEvent(QFocusEvent* event)
{
    // The base runs first, so hasFocus() is already true when the repaint judges the show rule.
    QLineEdit::focusInEvent(event);
    if (OnEnter)
        OnEnter(this);
    repaint();
}

void TPromptEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (OnExit)
        OnExit(this);
    repaint();
}

void TPromptEdit::keyReleaseEvent(QKeyEvent* event)
{
    QLineEdit::keyReleaseEvent(event);
    if (OnSelChanged)
        OnSelChanged(this);
}

void TPromptEdit::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (OnSelChanged)
        OnSelChanged(this);
}

TPromptMemo::TPromptMemo(QWidget* AOwner) : QPlainTextEdit(AOwner)
{
    // Tab moves focus unless WantTabs is set. Applying ssNone here brings the widget's scroll-bar
    // policy in line with the default of FScrollBars.
    setTabChangesFocus(true);
    SetScrollBars(ssNone);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        // The memo's text lives in its viewport, so the viewport, not the frame, needs the
        // repaint.
        viewport()->update();
        if (OnChange)
            OnChange(this);
    });
}

void TPromptMemo::Refresh()
{
    viewport()->repaint();
}

void TPromptMemo::SetPrompt(const QString& Value)
{
    if (Value == FPrompt)
        return;
    FPrompt = Value;
    Refresh();
}

void TPromptMemo::SetPromptFocused(bool Value)
{
    if (Value == FPromptFocused)
        return;
    FPromptFocused = Value;
    Refresh();
}

bool TPromptMemo::PromptShows() const
{
    return ShowsPrompt(document()->isEmpty(), hasFocus(), FPromptFocused);
}

QStringList TPromptMemo::Lines() const
{
    const QString text = toPlainText();
    // An empty memo gives no lines rather than one empty line, and text ending in a line break
    // yields a last empty line.
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

void TPromptMemo::SetLines(const QStringList& Value)
{
    setPlainText(Value.join(u'\n'));
}

void TPromptMemo::SetAlignment(TAlignment Value)
{
    FAlignment = Value;
    // Only the horizontal alignment of the document's default option changes, and it applies to
    // all paragraphs at once.
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(Value == taRightJustify ? Qt::AlignRight
                        : Value == taCenter     ? Qt::AlignHCenter
                                                : Qt::AlignLeft);
    document()->setDefaultTextOption(option);
    Refresh();
}

void TPromptMemo::SetWordWrap(bool Value)
{
    FWordWrap = Value;
    setLineWrapMode(Value ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TPromptMemo::SetScrollBars(TScrollStyle Value)
{
    FScrollBars = Value;
    const bool horizontal = Value == ssHorizontal || Value == ssBoth;
    const bool vertical = Value == ssVertical || Value == ssBoth;
    setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TPromptMemo::paintEvent(QPaintEvent* event)
{
    QPlainTextEdit::paintEvent(event);
    if (!PromptShows() || FPrompt.isEmpty())
        return;
    QPainter painter(viewport());
    painter.setFont(PromptFont());
    painter.setPen(PromptColor());
    const int align = FAlignment == taRightJustify ? Qt::AlignRight
                      : FAlignment == taCenter     ? Qt::AlignHCenter
                                                   : Qt::AlignLeft;
    // Insetting by the document margin starts the prompt where typed text would begin. Long
    // prompts wrap here instead of being elided as in the edit.
    const int margin = static_cast<int>(document()->documentMargin());
    painter.drawText(viewport()->rect().adjusted(margin, margin, -margin, -margin),
                     align | Qt::AlignTop | Qt::TextWordWrap, FPrompt);
}

void TPromptMemo::focusInEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusInEvent(event);
    if (OnEnter)
        OnEnter(this);
    Refresh();
}

void TPromptMemo::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    if (OnExit)
        OnExit(this);
    Refresh();
}

void TPromptMemo::keyPressEvent(QKeyEvent* event)
{
    const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Return or Enter without WantReturns is ignored, so it passes on to the parent widget.
    // Ctrl+Return still reaches the base class.
    if (isReturn && !FWantReturns && !(event->modifiers() & Qt::ControlModifier)) {
        event->ignore();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TPromptMemo::keyReleaseEvent(QKeyEvent* event)
{
    QPlainTextEdit::keyReleaseEvent(event);
    if (OnSelChanged)
        OnSelChanged(this);
}

void TPromptMemo::mouseReleaseEvent(QMouseEvent* event)
{
    QPlainTextEdit::mouseReleaseEvent(event);
    if (OnSelChanged)
        OnSelChanged(this);
}
