/*
 * Keeps a plain-text sentence with placeholders and replaces the caption with it filled by Format;
 * conversion failures become the caption rather than escaping to the caller.
 */
#include "controls/format_label.h"

#include "platform/vcl/exceptions.h"

TFormatLabel::TFormatLabel(QWidget* AOwner) : QLabel(AOwner)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void TFormatLabel::SetFormat(const QString& Value)
{
    // An equal format returns early without a repaint.
    if (Value == FFormat)
        return;
    FFormat = Value;
    setText(Value);
    repaint();
}

void TFormatLabel::Values(std::initializer_list<TVarRec> Args)
{
    try {
        setText(::Format(FFormat, Args));
    } catch (const EConvertError& e) {
        setText(e.Message());
    } catch (...) {
        setText(QStringLiteral("?FEH?"));
    }
}
