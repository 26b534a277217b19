/*
 * Integer, float, up-down and range-checked editors for the data-entry grid's cells. Each
 * SetInitValue keeps the start value in FOldValue, then shows it. CanLeave passes the current
 * value, FOldValue and the grid's SetEditValue or SetEditFloat to HandOver. While FChangeEvents is
 * on and FEscape is off, each edit is reported through the grid's ChangeValue or ChangeFloat.
 * EscapeReset puts back the grid's current text or value. The float editor filters typed keys and
 * pasted text, so its text stays a number in FFormat.
 */
#include "controls/grid_value_editors.h"

#include "controls/edit_format_settings.h"
#include "controls/input_grid.h"
#include "platform/vcl/convert.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

// ---- Number editor --------------------------------------------------------------

TGridNumEdit::TGridNumEdit(TInputGrid* Grid, QWidget* Parent) : TGridLineEditor(Grid, Parent) {}

void TGridNumEdit::SetInitValue(int32_t InitValue)
{
    // Stored before SetValue, so FOldValue already holds the start value when CanLeave later
    // compares against it.
    FOldValue = InitValue;
    SetValue(InitValue);
}

bool TGridNumEdit::CanLeave() { return HandOver(Value(), FOldValue, &TInputGrid::SetEditValue); }

void TGridNumEdit::Change()
{
    // The base's own change handling runs first; only then is the value passed on to the grid.
    TNumEdit::Change();
    if (FChangeEvents && !FEscape)
        FGrid->ChangeValue(Value());
}

// Escape restores the text the grid shows for the cell, not FOldValue.
void TGridNumEdit::EscapeReset() { setText(FGrid->GetCurrentText()); }

// ---- Float editor ---------------------------------------------------------------

namespace {

// Read on every call, so the separator follows the current EditFormatSettings.
QChar DecimalSeparator() { return EditFormatSettings().DecimalSeparator; }

// The digits and decimal separators of Text, with a minus in front when
// Text has one there and Minus allows it.
QString NumberPart(const QString& Text, bool Minus)
{
    QString result;
    const QString trimmed = Text.trimmed();
    if (Minus && trimmed.startsWith(u'-'))
        result += u'-';
    // Only the first character can give a minus. With ',' as separator and Minus true, " -1.2,5 €
    // " gives "-12,5". Any number of separators is kept, so "1,2,3" survives here and fails to
    // convert later.
    for (const QChar c : trimmed)
        if (c.isDigit() || c == DecimalSeparator())
            result += c;
    return result;
}

}  // namespace

TGridFloatEdit::TGridFloatEdit(TInputGrid* Grid, QWidget* Parent) : TGridLineEditor(Grid, Parent)
{
    setText(QStringLiteral("0,00"));
    // Pasting goes through Paste alone, which keeps only a number.
    setContextMenuPolicy(Qt::NoContextMenu);
    // Dropped text would get past both the key filter and Paste.
    setAcceptDrops(false);
    // This fires on every text change, including setText from SetValue, SetPrecision and Paste;
    // unreadable text is reported as 0.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (FChangeEvents && !FEscape)
            FGrid->ChangeFloat(Value());
    });
}

void TGridFloatEdit::SetAlignment(TLeftRight Value)
{
    FAlignment = Value;
    // Any value other than taRightJustify aligns left.
    setAlignment((Value == taRightJustify ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

void TGridFloatEdit::SetPrecision(TPrecision Value)
{
    // With the same precision, the text is left as typed.
    if (Value == FPrecision)
        return;
    // The value is read with the old text before the format changes. Precision 3 gives "#0.000",
    // so "3,14159" is shown again with three decimals; precision 0 gives "#0".
    const double value = this->Value();
    FPrecision = Value;
    FFormat = QStringLiteral("#0");
    if (Value > 0)
        FFormat += u'.' + QString(Value, u'0');
    setText(FormatFloat(FFormat, value, EditFormatSettings()));
}

double TGridFloatEdit::Value() const
{
    const QString t = text().trimmed();
    double value = 0;
    // An explicit 0 here, because a failed conversion's output value is not relied on.
    if (t.isEmpty() || !TryStrToFloat(t, value, EditFormatSettings()))
        return 0;
    return value;
}

void TGridFloatEdit::SetValue(double Value)
{
    // An equal value keeps its text and fires no textChanged. With "1,5" shown, SetValue(1.5)
    // leaves it as "1,5" even under "#0.00".
    if (Value != this->Value())
        setText(FormatFloat(FFormat, Value, EditFormatSettings()));
}

void TGridFloatEdit::SetInitValue(double InitValue)
{
    FOldValue = InitValue;
    SetValue(InitValue);
}

bool TGridFloatEdit::CanLeave() { return HandOver(Value(), FOldValue, &TInputGrid::SetEditFloat); }

void TGridFloatEdit::EscapeReset() { setText(FGrid->GetCurrentText()); }

void TGridFloatEdit::Paste()
{
    if (isReadOnly())
        return;
    const QString pasted = QApplication::clipboard()->text();
    // A negative number whose sign cannot be kept is refused as a whole
    // rather than stored as its positive counterpart.
    if (!FAllowMinus && pasted.trimmed().startsWith(u'-')) {
        QApplication::beep();
        return;
    }
    // The paste first lands at the cursor or over the selection. The whole text is then cut down
    // to its number and formatted anew, so pasting "12 kg" into an empty edit gives 12 in FFormat.
    QLineEdit::paste();
    double value = 0;
    if (!TryStrToFloat(NumberPart(text(), FAllowMinus), value, EditFormatSettings()))
        value = 0;
    setText(FormatFloat(FFormat, value, EditFormatSettings()));
}

void TGridFloatEdit::keyPressEvent(QKeyEvent* Event)
{
    // Taken before EditKey, which may consume the event.
    const bool enter = Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter;
    // Keys that EditKey takes never reach the line edit.
    if (EditKey(Event, this)) {
        // Enter reports the value even with the change events off.
        if (enter)
            FGrid->ChangeFloat(Value());
        return;
    }
    if (Event->matches(QKeySequence::Paste)) {
        Paste();
        Event->accept();
        return;
    }
    const QString text = Event->text();
    // Keys with no text, such as arrows, and Delete edit normally.
    if (text.isEmpty() || Event->key() == Qt::Key_Delete) {
        QLineEdit::keyPressEvent(Event);
        return;
    }
    const QChar c = text.at(0);
    // One minus sign, in front, while the column allows values below 0.
    const int pos = hasSelectedText() ? selectionStart() : cursorPosition();
    const QString rest = this->text().mid(hasSelectedText() ? selectionEnd() : pos);
    // The check uses the text after the selection, or after the cursor. With "-5" and the cursor
    // at 0, a second minus is refused. With the "-" selected, the rest is "5", so the minus
    // replaces it.
    const bool minusAtFront = c == u'-' && FAllowMinus && pos == 0 && !rest.startsWith(u'-');
    // Any other printable key is swallowed without inserting anything.
    if (c == u'\b' || c.isDigit() || c == DecimalSeparator() || minusAtFront)
        QLineEdit::keyPressEvent(Event);
    else
        Event->accept();
}

// ---- Up-down editor -------------------------------------------------------------

TGridUpDownEdit::TGridUpDownEdit(TInputGrid* Grid, QWidget* Parent) : TNumUpDown(Parent), TGridEditor(Grid, true)
{
    setFocusPolicy(Qt::ClickFocus);
    SetColor(clBtnHighlight);
    // Starts hidden.
    hide();
    Watch(NumEdit(), true);
}

void TGridUpDownEdit::SetInitValue(int32_t InitValue)
{
    FOldValue = InitValue;
    SetValue(InitValue);
}

bool TGridUpDownEdit::CanLeave() { return HandOver(Value(), FOldValue, &TInputGrid::SetEditValue, true); }

void TGridUpDownEdit::Change()
{
    // The base's own change handling runs first; only then is the value passed on to the grid.
    TNumUpDown::Change();
    if (FChangeEvents && !FEscape)
        FGrid->ChangeValue(Value());
}

// Restores from the grid's current value, not from FOldValue.
void TGridUpDownEdit::EscapeReset() { SetValue(FGrid->GetCurrentValue()); }

// ---- Integer input --------------------------------------------------------------

TGridIntInput::TGridIntInput(TInputGrid* Grid, QWidget* Parent) : TIntInput(Parent), TGridEditor(Grid)
{
    setFocusPolicy(Qt::ClickFocus);
    SetColor(clBtnHighlight);
    hide();
    Watch(Edit(), true);
    // The input reports value changes through this callback, not through a Change override.
    OnChangeValue = [this](TObject*) {
        if (FChangeEvents && !FEscape)
            FGrid->ChangeValue(Value());
    };
}

void TGridIntInput::SetInitValue(int32_t InitValue)
{
    FOldValue = InitValue;
    SetValue(InitValue);
}

bool TGridIntInput::CanLeave() { return HandOver(Value(), FOldValue, &TInputGrid::SetEditValue, true); }

bool TGridIntInput::DoRangeError(int32_t NewValue)
{
    // Min, max and the rejected value go to the grid as decimal strings; the grid's answer is
    // returned as the result.
    return FGrid->RangeError(QString::number(Min()), QString::number(Max()), QString::number(NewValue));
}

void TGridIntInput::EscapeReset() { SetValue(FGrid->GetCurrentValue()); }

// ---- Float input ----------------------------------------------------------------

TGridFloatInput::TGridFloatInput(TInputGrid* Grid, QWidget* Parent) : TFloatInput(Parent), TGridEditor(Grid)
{
    setFocusPolicy(Qt::ClickFocus);
    SetColor(clBtnHighlight);
    hide();
    Watch(Edit(), true);
    OnChangeValue = [this](TObject*) {
        if (FChangeEvents && !FEscape)
            FGrid->ChangeFloat(Value());
    };
}

void TGridFloatInput::SetInitValue(double InitValue)
{
    FOldValue = InitValue;
    SetValue(InitValue);
}

bool TGridFloatInput::CanLeave() { return HandOver(Value(), FOldValue, &TInputGrid::SetEditFloat, true); }

bool TGridFloatInput::DoRangeError(double NewValue)
{
    const TFloatEdit* edit = FloatEdit();
    // Formatted by the float edit itself, so the message shows the numbers as the editor would.
    return FGrid->RangeError(edit->ValToString(Min()), edit->ValToString(Max()), edit->ValToString(NewValue));
}

// The cell's value comes back as a whole number, as the integer editors
// read it.
void TGridFloatInput::EscapeReset() { SetValue(FGrid->GetCurrentValue()); }
