/*
 * Turns a mask written in the class library's notation into a Qt input mask, recording for each
 * shown position whether it is a required digit and whether it is a literal. EditText,
 * TextWithoutLiterals and MaskErrorPos all read the displayed text through those two vectors.
 * Focus entry stores the text for Reset, and focus loss raises OnExit. ValidateEdit puts the focus
 * back on a refused text; FReEnter makes sure that return is not treated as a fresh entry.
 */
#include "controls/mask_edit.h"

#include "platform/vcl/date_text.h"
#include "platform/vcl/exceptions.h"

#include <QFocusEvent>

namespace {

// Characters that Qt's masks give a meaning and a literal must escape.
bool IsQtMaskChar(QChar c)
{
    // A literal found in this set gets a backslash so that Qt shows it as-is.
    return QStringLiteral("AaNnXx90Dd#HhBb><!{}[]\\;").contains(c);
}

}  // namespace

TCustomMaskEdit::TCustomMaskEdit(QWidget* AOwner) : QLineEdit(AOwner) {}

void TCustomMaskEdit::SetEditMask(const QString& Value)
{
    // An unchanged mask returns early, so the text is not re-applied.
    if (Value == FEditMask)
        return;
    const QString text = EditText();
    FEditMask = Value;
    FRequired.clear();
    FLiteral.clear();
    // QStringList::value gives an empty string for a missing field, so "00" alone is accepted. The
    // second field is not read here.
    const QStringList fields = Value.split(u';');
    const QString mask = fields.value(0);
    const QString blank = fields.value(2);
    FBlank = blank.isEmpty() ? QChar(u'_') : blank.at(0);
    QString qtMask;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask.at(i);
        QChar literal;
        // '!' pushes nothing, which keeps both vectors aligned with the displayed characters.
        if (c == u'!')
            continue;
        if (c == u'0' || c == u'9') {
            // The notations are swapped: Qt's '9' is a required digit and its '0' an optional one.
            qtMask += c == u'0' ? u'9' : u'0';
            FRequired.push_back(c == u'0');
            FLiteral.push_back(false);
            continue;
        }
        // A backslash at the very end has no next character, so it falls to the last branch and
        // becomes a literal backslash.
        if (c == u'/')
            literal = DateSeparator();
        else if (c == u':')
            literal = TimeSeparator();
        else if (c == u'\\' && i + 1 < mask.size())
            literal = mask.at(++i);
        else
            literal = c;
        if (IsQtMaskChar(literal))
            qtMask += u'\\';
        qtMask += literal;
        FRequired.push_back(false);
        FLiteral.push_back(true);
    }
    // Example: "00/00" with a '.' date separator gives "99.99;_", FRequired T,T,F,T,T and FLiteral
    // F,F,T,F,F. An empty Qt mask removes the mask.
    if (!qtMask.isEmpty())
        qtMask += u';' + QString(FBlank);
    setInputMask(qtMask);
    SetEditText(text);
}

QString TCustomMaskEdit::EditText() const
{
    if (!IsMasked())
        return text();
    // Only unfilled non-literal places become spaces, so a literal that equals the blank character
    // stays. Positions past FLiteral are left as they are.
    QString shown = displayText();
    for (qsizetype i = 0; i < shown.size() && i < static_cast<qsizetype>(FLiteral.size()); ++i)
        if (!FLiteral[i] && shown[i] == FBlank)
            shown[i] = u' ';
    return shown;
}

void TCustomMaskEdit::SetEditText(const QString& Value)
{
    setText(Value);
}

QString TCustomMaskEdit::TextWithoutLiterals() const
{
    const QString shown = EditText();
    if (!IsMasked())
        return shown;
    QString result;
    for (qsizetype i = 0; i < shown.size(); ++i)
        if (i >= static_cast<qsizetype>(FLiteral.size()) || !FLiteral[i])
            result += shown[i];
    return result;
}

int TCustomMaskEdit::MaskErrorPos() const
{
    const QString shown = EditText();
    // For mask "00/00" with only "1" typed, EditText is "1 .  ", so this returns 1.
    for (size_t i = 0; i < FRequired.size(); ++i)
        if (FRequired[i] && (static_cast<qsizetype>(i) >= shown.size() || shown[i] == u' '))
            return static_cast<int>(i);
    return -1;
}

void TCustomMaskEdit::Reset()
{
    SetEditText(FOldValue);
    setModified(false);
}

int TCustomMaskEdit::CheckEditText()
{
    // Overrides can add their own checks; a negative result means accepted.
    return MaskErrorPos();
}

void TCustomMaskEdit::ValidateError()
{
    throw EDBEditError(QString::fromUtf8(vcl_messages::SMaskEditErr));
}

bool TCustomMaskEdit::ValidateEdit()
{
    const int errorPos = CheckEditText();
    if (errorPos < 0)
        return true;
    // Flagged so the focus-in this causes skips DoEnter, and FOldValue keeps the value from the
    // first entry.
    if (!hasFocus()) {
        FReEnter = true;
        setFocus();
    }
    setCursorPosition(errorPos);
    ValidateError();
    return false;
}

void TCustomMaskEdit::DoEnter()
{
    FOldValue = EditText();
    if (OnEnter)
        OnEnter(this);
}

void TCustomMaskEdit::DoExit()
{
    if (OnExit)
        OnExit(this);
}

void TCustomMaskEdit::focusInEvent(QFocusEvent* event)
{
    // Read and cleared at once, so only one entry is skipped.
    const bool reEnter = FReEnter;
    FReEnter = false;
    if (!reEnter)
        DoEnter();
    QLineEdit::focusInEvent(event);
}

void TCustomMaskEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Switching windows or opening a popup does not count as leaving the control.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        DoExit();
}
