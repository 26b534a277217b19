/*
 * Provides line edits for integers and decimals. TNumInputEdit turns Qt's key, mouse and focus
 * events into the class library's events. Enter, exit and change can each go through a hook that
 * receives the default work as a function. Typed characters pass through the virtual KeyPress,
 * which descendants use to filter input, and inserts respect FMaxLength. While focused, the edit
 * marks the digit that the increment steps. TNumEdit and TFloatEdit parse their text into a value,
 * write values back in their display format, clamp to the range when asked, and check the range on
 * exit. Their '<' and '>' keys scale the increment tenfold.
 */
#include "controls/num_edit.h"

#include "base/basics_forms.h"
#include "base/basics_text.h"
#include "controls/forms.h"
#include "platform/vcl/convert.h"
#include "platform/vcl/format.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

namespace {

constexpr TColor DigitMarkColor = 0xFFFFE0;
constexpr int32_t MaxIntValue = std::numeric_limits<int32_t>::max();

bool IsDigitChar(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The smallest step a precision can show: 1, 0.1, 0.01, ...
double SmallestStep(TPrecision Precision)
{
    // Precision 2 gives 0.01; precisions outside 0..7 are clamped to the nearest end of the table.
    static constexpr double Steps[] = {1, 0.1, 0.01, 0.001, 0.0001, 0.00001, 0.000001, 0.0000001};
    return Steps[std::clamp(Precision, 0, 7)];
}

QString FirstLine(const QString& Text)
{
    // Cuts at the first CR or LF, so "12\r\n34" gives "12"; text without a line break is returned
    // whole.
    for (qsizetype i = 0; i < Text.size(); ++i)
        if (Text.at(i) == u'\r' || Text.at(i) == u'\n')
            return Text.left(i);
    return Text;
}

}  // namespace

void PlayErrorSound(TSoundType Sound)
{
    // Every sound type other than sndNone gives the same system beep.
    if (Sound != sndNone)
        QApplication::beep();
}

int FontTextHeight(const QFont& Font)
{
    return QFontMetrics(Font).height();
}

// ---------------------------------------------------------------------------
// TNumInputEdit

TNumInputEdit::TNumInputEdit(QWidget* AOwner) : QLineEdit(AOwner)
{
    // The edit's colour is painted by the edit under the text.
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::transparent);
    setPalette(pal);
    // textChanged also fires on setText, so values written by code reach OnChange as well as typed
    // ones.
    connect(this, &QLineEdit::textChanged, this, [this] { TextChanged(); });
}

void TNumInputEdit::SetBtnDigit(int32_t Value)
{
    if (Value == FBtnDigit)
        return;
    FBtnDigit = Value;
    update();
}

void TNumInputEdit::SetColor(TColor Value)
{
    if (Value == FColor)
        return;
    FColor = Value;
    update();
}

// Once this has run, no key, mouse, focus or change event reaches any handler or hook.
void TNumInputEdit::DetachEvents()
{
    EnterHook = nullptr;
    ExitHook = nullptr;
    ChangeHook = nullptr;
    OnChange = nullptr;
    OnClick = nullptr;
    OnDblClick = nullptr;
    OnEnter = nullptr;
    OnExit = nullptr;
    OnKeyDown = nullptr;
    OnKeyPress = nullptr;
    OnKeyUp = nullptr;
    OnMouseDown = nullptr;
    OnMouseMove = nullptr;
    OnMouseUp = nullptr;
}

void TNumInputEdit::CMEnter()
{
    // A set hook receives DoCMEnter as a function and decides whether and when it runs; CMExit and
    // TextChanged follow the same pattern.
    if (EnterHook)
        EnterHook([this] { DoCMEnter(); });
    else
        DoCMEnter();
}

void TNumInputEdit::CMExit()
{
    if (ExitHook)
        ExitHook([this] { DoCMExit(); });
    else
        DoCMExit();
}

void TNumInputEdit::DoCMEnter()
{
    // FIsFocused turns the digit mark on in paintEvent; a repaint is needed only when there is a
    // mark to show.
    FIsFocused = true;
    if (FBtnDigit > 0)
        update();
    DoEnter();
}

void TNumInputEdit::DoCMExit()
{
    FIsFocused = false;
    if (FBtnDigit > 0)
        update();
    DoExit();
}

void TNumInputEdit::DoEnter()
{
    if (OnEnter)
        OnEnter(this);
}

void TNumInputEdit::DoExit()
{
    if (OnExit)
        OnExit(this);
}

void TNumInputEdit::KeyDown(int& Key, TShiftState Shift)
{
    if (OnKeyDown)
        OnKeyDown(this, Key, Shift);
}

void TNumInputEdit::KeyPress(QChar& Key)
{
    // Descendants filter the character first and call InheritedKeyPress to reach OnKeyPress; a
    // null Key drops it.
    InheritedKeyPress(Key);
}

void TNumInputEdit::InheritedKeyPress(QChar& Key)
{
    if (OnKeyPress)
        OnKeyPress(this, Key);
}

void TNumInputEdit::KeyUp(int& Key, TShiftState Shift)
{
    if (OnKeyUp)
        OnKeyUp(this, Key, Shift);
}

void TNumInputEdit::Change()
{
    if (OnChange)
        OnChange(this);
}

void TNumInputEdit::TextChanged()
{
    if (ChangeHook)
        ChangeHook([this] { Change(); });
    else
        Change();
}

void TNumInputEdit::ChangeText(const QString& Text)
{
    if (Text != text())
        setText(Text);
}

void TNumInputEdit::InsertLimited(const QString& Text)
{
    if (isReadOnly())
        return;
    QString inserted = Text;
    if (FMaxLength > 0) {
        // The selection will be replaced, so it does not count against the room. With a limit of 5
        // and "1234" with "23" selected, room is 3 and pasting "9876" inserts "987". A limit of 0
        // means no limit.
        const qsizetype room = FMaxLength - (text().size() - selectedText().size());
        if (room <= 0)
            return;
        inserted = inserted.left(room);
    }
    insert(inserted);
}

void TNumInputEdit::Paste()
{
    if (isReadOnly())
        return;
    InsertLimited(FirstLine(QApplication::clipboard()->text()));
}

bool TNumInputEdit::event(QEvent* Event)
{
    // Qt's widget event turns Tab into focus moves before keyPressEvent sees it; an edit that
    // wants Tab gets the key routed to keyPressEvent instead.
    if (Event->type() == QEvent::KeyPress && WantsTab()) {
        auto* key = static_cast<QKeyEvent*>(Event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QLineEdit::event(Event);
}

void TNumInputEdit::keyPressEvent(QKeyEvent* Event)
{
    const int qtKey = Event->key();
    // Enter and Escape belong to the form's default and cancel buttons
    // before the edit sees them.
    if ((qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter || qtKey == Qt::Key_Escape)
        && !(Event->modifiers() & ~Qt::KeypadModifier)) {
        if (TForm* form = GetParentForm(this); form && form->HandlesDialogKey(qtKey)) {
            // The value typed counts before the default button acts; one
            // out of range keeps the form open.
            if (qtKey != Qt::Key_Escape) {
                // Enter is offered to KeyPress as CR first. If KeyPress clears it, the key is
                // accepted here; otherwise it is ignored and travels on to the form.
                QChar c = u'\r';
                KeyPress(c);
                if (c.isNull()) {
                    Event->accept();
                    return;
                }
            }
            Event->ignore();
            return;
        }
    }
    int key = qtKey;
    KeyDown(key, ShiftStateOf(*Event));
    const QString text = Event->text();
    // A key with text offers its first character to KeyPress. Backspace deletes, and CR and other
    // control characters below 32 are dropped. A printable character goes through InsertLimited,
    // so the length limit holds. A key with text is accepted even if OnKeyDown set it to 0.
    if (!text.isEmpty() && qtKey != Qt::Key_Delete) {
        QChar c = text.at(0);
        KeyPress(c);
        if (c == u'\b') {
            if (!isReadOnly())
                backspace();
        } else if (!c.isNull() && c != u'\r' && c.unicode() >= 32) {
            InsertLimited(QString(c));
        }
        Event->accept();
        return;
    }
    // OnKeyDown setting the key to 0 swallows keys without text, such as arrows and Delete.
    if (key == 0) {
        Event->accept();
        return;
    }
    // The paste shortcut goes through Paste, so only the first line is inserted and the length
    // limit is kept.
    if (Event->matches(QKeySequence::Paste)) {
        Paste();
        Event->accept();
        return;
    }
    QLineEdit::keyPressEvent(Event);
}

void TNumInputEdit::keyReleaseEvent(QKeyEvent* Event)
{
    int key = Event->key();
    KeyUp(key, ShiftStateOf(*Event));
    QLineEdit::keyReleaseEvent(Event);
}

void TNumInputEdit::focusInEvent(QFocusEvent* Event)
{
    QLineEdit::focusInEvent(Event);
    // The line edit selects all when tabbed into; the edit does that only
    // when asked to.
    if (!FAutoSelect)
        deselect();
    // FIsFocused keeps CMEnter to once per focus, and focus coming back from a popup such as the
    // context menu does not count as entering.
    if (!FIsFocused && Event->reason() != Qt::PopupFocusReason)
        CMEnter();
}

void TNumInputEdit::focusOutEvent(QFocusEvent* Event)
{
    QLineEdit::focusOutEvent(Event);
    const Qt::FocusReason reason = Event->reason();
    // Losing focus to another window or to a popup is not an exit. FExitReason holds the real
    // reason only while the exit handlers run.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    FExitReason = reason;
    CMExit();
    FExitReason = Qt::OtherFocusReason;
}

void TNumInputEdit::mousePressEvent(QMouseEvent* Event)
{
    QLineEdit::mousePressEvent(Event);
    TMouseButton button;
    if (!MouseButtonOf(*Event, button))
        return;
    if (button == mbLeft)
        FPressed = true;
    if (OnMouseDown)
        OnMouseDown(this, button, ShiftStateOf(*Event), Event->position().toPoint().x(),
                    Event->position().toPoint().y());
}

void TNumInputEdit::mouseMoveEvent(QMouseEvent* Event)
{
    QLineEdit::mouseMoveEvent(Event);
    if (OnMouseMove)
        OnMouseMove(this, ShiftStateOf(*Event), Event->position().toPoint().x(), Event->position().toPoint().y());
}

void TNumInputEdit::mouseReleaseEvent(QMouseEvent* Event)
{
    QLineEdit::mouseReleaseEvent(Event);
    TMouseButton button;
    if (!MouseButtonOf(*Event, button))
        return;
    const QPoint p = Event->position().toPoint();
    // A click needs a left press and release with the release inside the edit: pressing, dragging
    // outside and releasing gives no OnClick.
    const bool click = button == mbLeft && FPressed && rect().contains(p);
    if (button == mbLeft)
        FPressed = false;
    if (click && OnClick)
        OnClick(this);
    if (OnMouseUp)
        OnMouseUp(this, button, ShiftStateOf(*Event), p.x(), p.y());
}

void TNumInputEdit::mouseDoubleClickEvent(QMouseEvent* Event)
{
    QLineEdit::mouseDoubleClickEvent(Event);
    if (Event->button() == Qt::LeftButton && OnDblClick)
        OnDblClick(this);
}

void TNumInputEdit::contextMenuEvent(QContextMenuEvent* Event)
{
    std::unique_ptr<QMenu> menu(createStandardContextMenu());
    // Qt names the standard menu's paste action "edit-paste"; its own slot is replaced so that
    // menu pastes follow Paste's rules as well. The menu is deleted when exec returns.
    if (auto* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
        paste->disconnect();
        connect(paste, &QAction::triggered, this, [this] { Paste(); });
    }
    menu->exec(Event->globalPos());
}

QRect TNumInputEdit::FormattingRect() const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    // The area the text occupies: the style's contents rectangle minus the margins that
    // UpdateEditRect sets.
    return r.marginsRemoved(textMargins());
}

int TNumInputEdit::CharX(int Index) const
{
    // The line edit places its text itself; its cursor rectangle (which it
    // starts five pixels left of the caret) tells where the text begins.
    QTextLayout layout(text(), font());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    // Example: a caret at index 3 whose layout x is 21, with cursorRect at x 40, gives an origin
    // of 24, so CharX(0) is 24.
    const int origin = cursorRect().x() + 5 - qRound(line.cursorToX(cursorPosition()));
    return origin + qRound(line.cursorToX(Index));
}

void TNumInputEdit::PaintDigitMark(QPainter& Painter)
{
    const QString s = text();
    const int n = int(s.size());
    const QRect r = FormattingRect();
    const bool grouped = s.contains(FormatSettings().ThousandSeparator);
    // k is the 1-based index of the marked character. For "1234" with BtnDigit 2, k is 3 and the
    // '3' (tens) is filled. For "1,234" with BtnDigit 4, the separator is counted, so k is 1 and
    // the '1' is filled. With BtnDigit 1, the last character is filled out to the right edge of
    // the text area.
    const int k = FBtnDigit >= 4 && grouped ? n - FBtnDigit : n - FBtnDigit + 1;
    const QColor cyan = ColorToQColor(DigitMarkColor);
    if (k > 0) {
        const int left = CharX(k - 1);
        const int right = k < n ? CharX(k) : r.right() + 1;
        Painter.fillRect(QRect(left, r.top(), right - left, r.height()), cyan);
        return;
    }
    const int cell = QFontMetrics(font()).horizontalAdvance(u'0');
    const int x0 = CharX(0);
    Painter.setFont(font());
    Painter.setPen(palette().color(QPalette::Text));
    // When the increment has more digits than the text, middle dots are drawn in digit-wide cells
    // left of the text. For "5" with BtnDigit 3, k is -1: two dots are drawn, and the farther one
    // is filled.
    for (int pos = 0; pos >= k; --pos) {
        const int i = 1 - pos;
        const QRect cellRect(x0 - i * cell, r.top(), cell, r.height());
        if (pos == k)
            Painter.fillRect(cellRect, cyan);
        Painter.drawText(cellRect, Qt::AlignCenter | Qt::TextSingleLine, QString(QChar(0x00B7)));
    }
}

void TNumInputEdit::paintEvent(QPaintEvent* Event)
{
    // The mark shows only while the edit is focused and enabled, holds text and has no selection.
    const bool marked = FIsFocused && FBtnDigit > 0 && isEnabled() && !hasSelectedText() && !text().isEmpty();
    const int origin = marked ? CharX(0) : 0;
    {
        QPainter painter(this);
        // The background is filled first because the palette base is transparent.
        painter.fillRect(FormattingRect(), ColorToQColor(FColor));
        if (marked)
            PaintDigitMark(painter);
    }
    QLineEdit::paintEvent(Event);
    // The line edit moves its text while it paints; the mark follows.
    if (marked && CharX(0) != origin)
        update();
}

// ---------------------------------------------------------------------------
// TNumEdit

TNumEdit::TNumEdit(QWidget* AOwner) : TNumInputEdit(AOwner)
{
    // Sets the length limit from the default bounds before the initial "0" is shown.
    UpdateMaxLength();
    setText(QStringLiteral("0"));
}

void TNumEdit::SetAlignment(TLeftRight Value)
{
    if (Value == FAlignment)
        return;
    FAlignment = Value;
    setAlignment((Value == taRightJustify ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

void TNumEdit::SetCheckRange(bool Value)
{
    if (Value == FCheckRange)
        return;
    FCheckRange = Value;
    SetValue(this->Value());
}

void TNumEdit::SetIncrement(int32_t Value)
{
    if (Value == FIncrement)
        return;
    FIncrement = Value;
    // The mark sits on the digit the increment changes: 100 has three digits, so the hundreds are
    // marked.
    SetBtnDigit(Value == 0 ? 0 : int32_t(QString::number(Value).size()));
}

void TNumEdit::SetLeadingZeros(bool Value)
{
    if (Value == FLeadingZeros)
        return;
    FLeadingZeros = Value;
    const int32_t v = this->Value();
    // Leading zeros and thousands separators exclude each other: switching one on switches the
    // other off. MaxLength is the width passed to IntToZeroStr.
    if (Value) {
        FThousands = false;
        setText(IntToZeroStr(v, MaxLength()));
    } else {
        setText(QString::number(v));
    }
}

void TNumEdit::SetThousands(bool Value)
{
    if (Value == FThousands)
        return;
    FThousands = Value;
    const int32_t v = this->Value();
    if (Value) {
        FLeadingZeros = false;
        setText(IntToThousands(v));
    } else {
        setText(QString::number(v));
    }
}

void TNumEdit::SetMaxValue(int32_t Value)
{
    if (Value == FMaxValue)
        return;
    FMaxValue = Value;
    if (FCheckRange)
        SetValue(this->Value());
    UpdateMaxLength();
}

void TNumEdit::SetMinValue(int32_t Value)
{
    if (Value == FMinValue)
        return;
    FMinValue = Value;
    if (FCheckRange)
        SetValue(this->Value());
    UpdateMaxLength();
}

void TNumEdit::UpdateMaxLength()
{
    // Long enough for both bounds, so that a negative minimum can be typed.
    SetMaxLength(int32_t(std::max(QString::number(FMaxValue).size(), QString::number(FMinValue).size())));
}

int32_t TNumEdit::Value() const
{
    if (FBlankAllowed && text().isEmpty()) {
        if (FBlankIsMaxInt)
            return MaxIntValue;
        // A blank text reads as MaxInt when blank means MaxInt, otherwise as 0 when 0 is in range,
        // else as the minimum: with 5..10 it reads 5.
        return FMinValue <= 0 && 0 <= FMaxValue ? 0 : FMinValue;
    }
    // Only the leading integer of the text counts, with FMinValue as the default.
    return LeadingIntDef(text(), FMinValue);
}

void TNumEdit::SetValue(int32_t Value)
{
    if (Value == this->Value() && !text().isEmpty())
        return;
    ValueToText(Value, true);
}

void TNumEdit::ValueToText(int32_t Value, bool ChangeToRange)
{
    // MaxInt is shown as an empty text, the reverse of Value, so the blank value round-trips.
    if (FBlankAllowed && FBlankIsMaxInt && Value == MaxIntValue) {
        ChangeText(QString());
        return;
    }
    if (FCheckRange && ChangeToRange)
        Value = std::clamp(Value, std::min(FMinValue, FMaxValue), FMaxValue);
    if (FThousands)
        ChangeText(IntToThousands(Value));
    else if (FLeadingZeros)
        ChangeText(IntToZeroStr(Value, MaxLength()));
    else
        ChangeText(QString::number(Value));
}

void TNumEdit::UpdateEditRect()
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    const int h = FontTextHeight(font());
    // Centres the text line with margins: a contents height of 20 and a text height of 14 give 3
    // above and 3 below; a height of 21 gives 3 and 4.
    const int top = std::max(0, (r.height() - h) / 2);
    const int bottom = std::max(0, r.height() - h - top);
    const int side = StyleServicesEnabled() ? 2 : 0;
    setTextMargins(side, top, side, bottom);
}

void TNumEdit::resizeEvent(QResizeEvent* Event)
{
    TNumInputEdit::resizeEvent(Event);
    UpdateEditRect();
}

void TNumEdit::changeEvent(QEvent* Event)
{
    TNumInputEdit::changeEvent(Event);
    if (Event->type() == QEvent::FontChange)
        UpdateEditRect();
}

void TNumEdit::Paste()
{
    const int32_t saved = MaxLength();
    // Makes room for separators in pasted text: a limit of 7 becomes 9, enough for "1,234,567".
    if (saved > 0 && FThousands)
        SetMaxLength(saved + (saved - 1) / 3);
    TNumInputEdit::Paste();
    if (!isReadOnly()) {
        // The pasted text is rewritten as a plain number, and grouping returns on exit through
        // DoCMExit. The saved limit is then restored.
        setText(QString::number(Value()));
        if (AutoSelect())
            selectAll();
    }
    SetMaxLength(saved);
}

void TNumEdit::DoCMEnter()
{
    TNumInputEdit::DoCMEnter();
    // Runs after focusInEvent has deselected, so AutoSelect decides the selection.
    if (AutoSelect())
        selectAll();
}

void TNumEdit::DoCMExit()
{
    // The base call runs DoExit, with its range check and OnExit, before the text is rewritten in
    // display format without clamping.
    TNumInputEdit::DoCMExit();
    if (!(FBlankAllowed && text().isEmpty()))
        ValueToText(Value(), false);
}

void TNumEdit::DoExit()
{
    // A blank text that is allowed skips the check. Without an OnRangeError handler the value is
    // accepted and the error sound plays; a handler starts from not accepted, and focus goes back
    // to the edit unless the handler accepts.
    if ((!text().isEmpty() || !FBlankAllowed) && FCheckRange) {
        int32_t v = Value();
        if (v < FMinValue || v > FMaxValue) {
            bool accept = true;
            if (OnRangeError) {
                accept = false;
                OnRangeError(this, v, accept);
            } else {
                PlayErrorSound(FSoundOnError);
            }
            SetValue(v);
            if (!accept)
                setFocus();
        }
    }
    TNumInputEdit::DoExit();
}

void TNumEdit::KeyPress(QChar& Key)
{
    const QChar c = Key;
    // Only backspace, Enter, digits and a minus at the start of the text, judged by the caret or
    // the selection start, reach OnKeyPress; everything else is cleared below.
    if (c == u'\b' || c == u'\r' || c == u'-' || IsDigitChar(c)) {
        const int caret = hasSelectedText() ? selectionStart() : cursorPosition();
        if (c == u'-' && caret != 0) {
            Key = QChar();
            return;
        }
        InheritedKeyPress(Key);
        // An Enter that the handler leaves in place re-pads the zeros, selects all and is cleared,
        // so it is never inserted and keyPressEvent accepts it.
        if (Key == u'\r') {
            if (FLeadingZeros)
                setText(IntToZeroStr(Value(), MaxLength()));
            selectAll();
            Key = QChar();
        }
        return;
    }
    if (c == u'>' || c == u'<') {
        // '>' divides the increment by ten and '<' multiplies it: 100 becomes 10 or 1000. The
        // product is computed in 64 bits so that it cannot overflow. '<' stops at 10000 and below
        // FMaxValue; '>' requires a step above 0 and above FMinValue.
        const int64_t step = c == u'>' ? FIncrement / 10 : int64_t(FIncrement) * 10;
        const bool take = c == u'>' ? step > 0 && step > FMinValue : step < 10000 && step < FMaxValue;
        if (take) {
            SetIncrement(int32_t(step));
            if (OnIncrementChanged)
                OnIncrementChanged(this, double(step));
        }
    }
    Key = QChar();
}

// ---------------------------------------------------------------------------
// TFloatEdit

TFloatEdit::TFloatEdit(QWidget* AOwner) : TNumInputEdit(AOwner)
{
    UpdateFormat();
    // The format is set before the first text is shown.
    setText(QStringLiteral("0,00"));
}

void TFloatEdit::SetAlignment(TLeftRight Value)
{
    if (Value == FAlignment)
        return;
    FAlignment = Value;
    setAlignment((Value == taRightJustify ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

void TFloatEdit::SetCheckRange(bool Value)
{
    if (Value == FCheckRange)
        return;
    FCheckRange = Value;
    SetValue(this->Value());
}

void TFloatEdit::SetIncrement(double Value)
{
    if (Value == FIncrement)
        return;
    FIncrement = Value;
    UpdateBtnDigit();
}

void TFloatEdit::UpdateBtnDigit()
{
    if (!(FIncrement > 0)) {
        SetBtnDigit(0);
        return;
    }
    const QString s = FloatToStr(FIncrement);
    if (FIncrement >= 1) {
        // Example: increment 5 with precision 2 gives 1 plus 3, so BtnDigit is 4. In "12.50", k is
        // 2 and the units digit '2' is marked.
        SetBtnDigit(int32_t(s.size()) + (FPrecision > 0 ? FPrecision + 1 : 0));
        return;
    }
    const qsizetype sep = s.indexOf(FormatSettings().DecimalSeparator);
    // d counts the increment's decimals. 0.1 at precision 2 gives d 1, so BtnDigit is 2 and the
    // tenths are marked. 0.001 at precision 2 has d 3 above the precision, so BtnDigit is 2.
    const int32_t d = sep < 0 ? 0 : int32_t(s.size() - sep - 1);
    if (d <= FPrecision)
        SetBtnDigit(FPrecision - d + 1);
    else
        SetBtnDigit(FPrecision > 0 ? FPrecision : 1);
}

void TFloatEdit::UpdateFormat()
{
    // Precision 2 with thousands gives ",#0.00", and precision 0 without them gives "#0".
    QString format = QStringLiteral("#0");
    if (FPrecision > 0)
        format += u'.' + QString(FPrecision, u'0');
    if (FThousands)
        format.prepend(u',');
    FFormat = format;
}

void TFloatEdit::SetMaxValue(double Value)
{
    if (Value == FMaxValue)
        return;
    FMaxValue = Value;
    if (FCheckRange)
        SetValue(this->Value());
}

void TFloatEdit::SetMinValue(double Value)
{
    if (Value == FMinValue)
        return;
    FMinValue = Value;
    if (FCheckRange)
        SetValue(this->Value());
}

void TFloatEdit::SetPrecision(TPrecision Value)
{
    Value = std::clamp(Value, 0, 7);
    if (Value == FPrecision)
        return;
    // The value is read under the old format, before the precision changes, and then shown under
    // the new one.
    const double v = this->Value();
    FPrecision = Value;
    UpdateBtnDigit();
    UpdateFormat();
    setText(ValToString(v));
}

void TFloatEdit::SetThousands(bool Value)
{
    if (Value == FThousands)
        return;
    const double v = this->Value();
    FThousands = Value;
    UpdateFormat();
    setText(ValToString(v));
}

double TFloatEdit::Value() const
{
    if (FBlankAllowed && text().isEmpty())
        return FMinValue <= 0 && 0 <= FMaxValue ? 0.0 : FMinValue;
    // Thousands separators are removed before parsing with the program's format settings. Text
    // that is only "-", cannot be parsed, or gives an infinite or NaN value reads as 0.
    QString s = text().trimmed();
    s.remove(FormatSettings().ThousandSeparator);
    if (s.isEmpty() || s == QStringLiteral("-"))
        return 0.0;
    double v = 0.0;
    if (!TryStrToFloat(s, v, FormatSettings()) || !std::isfinite(v))
        return 0.0;
    return v;
}

void TFloatEdit::SetValue(double Value)
{
    if (!text().trimmed().isEmpty() && this->Value() == Value)
        return;
    if (FCheckRange)
        Value = std::clamp(Value, std::min(FMinValue, FMaxValue), FMaxValue);
    ChangeText(ValToString(Value));
}

QString TFloatEdit::ValToString(double Value) const
{
    // FFloating shows FloatToStr's free form instead of the fixed format.
    return FFloating ? FloatToStr(Value) : FormatFloat(FFormat, Value);
}

void TFloatEdit::Paste()
{
    const int32_t saved = MaxLength();
    // A limit of 0 turns the length check off in InsertLimited while the paste runs; the saved
    // limit is restored afterwards.
    if (saved > 0)
        SetMaxLength(0);
    TNumInputEdit::Paste();
    if (!isReadOnly()) {
        SetValue(Value());
        if (AutoSelect())
            selectAll();
    }
    SetMaxLength(saved);
}

void TFloatEdit::DoCMEnter()
{
    TNumInputEdit::DoCMEnter();
    if (AutoSelect())
        selectAll();
}

void TFloatEdit::DoCMExit()
{
    TNumInputEdit::DoCMExit();
    // A floating edit keeps the text as typed; otherwise the value is shown again in the fixed
    // format.
    if (!(FBlankAllowed && text().isEmpty()) && !FFloating)
        ChangeText(FormatFloat(FFormat, Value()));
}

void TFloatEdit::DoExit()
{
    if ((!text().isEmpty() || !FBlankAllowed) && FCheckRange) {
        double v = Value();
        if (v < FMinValue || v > FMaxValue) {
            bool accept = true;
            if (OnRangeError) {
                accept = false;
                OnRangeError(this, v, accept);
            } else {
                PlayErrorSound(FSoundOnError);
            }
            SetValue(v);
            if (!accept)
                setFocus();
        }
    }
    TNumInputEdit::DoExit();
}

void TFloatEdit::KeyPress(QChar& Key)
{
    const QChar c = Key;
    const QChar decimal = FormatSettings().DecimalSeparator;
    if (c == u'\b' || c == u'\r' || c == u'-' || IsDigitChar(c) || c == decimal) {
        const int caret = hasSelectedText() ? selectionStart() : cursorPosition();
        // A second decimal separator is refused whenever the text already holds one, as is a minus
        // away from the start.
        if ((c == u'-' && caret != 0) || (c == decimal && text().contains(decimal))) {
            Key = QChar();
            return;
        }
        InheritedKeyPress(Key);
        if (Key == u'\r') {
            selectAll();
            Key = QChar();
        }
        return;
    }
    if (c == u'>' || c == u'<') {
        const double step = c == u'>' ? FIncrement / 10 : FIncrement * 10;
        // A tenth of the smallest step may come out a hair below it.
        const bool take = c == u'>' ? step >= SmallestStep(FPrecision) * (1 - 1e-9) && step > FMinValue
                                    : step < 10000 && step < FMaxValue;
        if (take) {
            SetIncrement(step);
            if (OnIncrementChanged)
                OnIncrementChanged(this, step);
        }
    }
    Key = QChar();
}
