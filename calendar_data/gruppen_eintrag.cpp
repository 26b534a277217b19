/*
 * Builds person and resource entries, either new or copied into a group, and reads and writes the
 * head and tail parts of their item record.
 */
#include "calendar_data/gruppen_eintrag.h"

#include "base/color_names.h"
#include "base/filer.h"
#include "drawing/gp_colors.h"

TGruppenEintrag::TGruppenEintrag(TTerminGruppe* Gruppe)
    : FGruppe(Gruppe), FFarbe(ColorToARGB(RandomNamedColor(128)))
{
}

TGruppenEintrag::TGruppenEintrag(TTerminGruppe* Gruppe, const TGruppenEintrag& Source)
    : FGruppe(Gruppe), FKuerzel(Source.FKuerzel), FFarbe(Source.FFarbe), FMuster(Source.FMuster)
{
}

void TGruppenEintrag::ReadKopf(TReader& Reader)
{
    FIntID = Reader.ReadInteger();
    // Looks the group up by the id just read, so TerminGruppen has to exist and hold its groups
    // already.
    FGruppe = TerminGruppen->GetGruppe(Reader.ReadInteger());
}

void TGruppenEintrag::WriteKopf(TWriter& Writer) const
{
    Writer.WriteInteger(FIntID);
    Writer.WriteInteger(FGruppe->IntID());
}

void TGruppenEintrag::ReadSchluss(TReader& Reader)
{
    FKuerzel = Reader.ReadString();
    // The colour arrives as an Int64 and is narrowed to its 32-bit ARGB value.
    FFarbe = static_cast<uint32_t>(Reader.ReadInt64());
    FMuster = MusterGelesen(Reader);
}

void TGruppenEintrag::WriteSchluss(TWriter& Writer) const
{
    Writer.WriteString(FKuerzel);
    Writer.WriteInteger(FFarbe);
    Writer.WriteInteger(static_cast<int32_t>(FMuster));
}
