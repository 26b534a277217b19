/*
 * Keeps a named day's marked display text with its mark-free name, and reads and writes the base
 * record they share.
 */
#include "calendar_data/ftag_info.h"

#include "base/filer.h"

void TFTagInfo::SetText(const QString& Value)
{
    FText = Value;
    // Works on a copy, so FText keeps both marks.
    FName = QString(Value).remove(u'¬').remove(u'¦');
}

void TFTagInfo::Read(TReader& Reader)
{
    FName = Reader.ReadString();
    FAnzeigen = Reader.ReadBoolean();
    FHervorheben = Reader.ReadBoolean();
}

void TFTagInfo::Write(TWriter& Writer) const
{
    Writer.WriteString(FText);
    Writer.WriteBoolean(FAnzeigen);
    Writer.WriteBoolean(FHervorheben);
}
