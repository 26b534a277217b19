/*
 * Holds what recurring and cyclic appointments share, and the file frame of their lists. The
 * shared record is split into a head part and a rule part, and derived records read and write
 * their own values around them. When a list's own file is missing, an older exchange file is
 * imported into the standard group.
 */
#include "calendar_data/termin_liste.h"

#include "base/basics_folders.h"
#include "base/color_names.h"
#include "calendar_data/termin_gruppen.h"
#include "drawing/gp_colors.h"
#include "drawing/gp_hatch_info.h"
#include "platform/vcl/streams.h"

#include <QFileInfo>

#include <exception>

TTerminRegelInfo::TTerminRegelInfo(TTerminGruppe* Gruppe, bool Markieren, int32_t XValue)
    : FGruppe(Gruppe), FAnzeigen(true), FMarkieren(Markieren), FFarbe(ColorToARGB(RandomNamedColor(128))),
      FMuster(HatchStyleTotal), FArt(wtaAlleXWochen), FXValue(XValue), FWTag(1), FTag(1), FMonat(1)
{
    const uint16_t jahr = AktuellesJahr();
    FStartDatum = EncodeDate(jahr, 1, 1);
    FAbDatum = FStartDatum;
    FBisDatum = EncodeDate(jahr, 12, 31);
}

uint16_t TTerminRegelInfo::AktuellesJahr()
{
    uint16_t jahr = 0, monat = 0, tag = 0;
    DecodeDate(Date(), jahr, monat, tag);
    return jahr;
}

void TTerminRegelInfo::LiesKopf(TReader& Reader)
{
    // Groups are resolved through TerminGruppen, so it must exist before reading. An id that no
    // group has, or one of 0 or less, lands in the standard group.
    FGruppe = TerminGruppen->GetGruppe(Reader.ReadInteger());
    FText = Reader.ReadString();
    FAnzeigen = Reader.ReadBoolean();
    FMarkieren = Reader.ReadBoolean();
    FFarbe = static_cast<uint32_t>(Reader.ReadInt64());
    FMuster = LiesTerminMuster(Reader);
    FZeitraum = Reader.ReadBoolean();
    FAbDatum = LiesTerminDatum(Reader);
    FBisDatum = LiesTerminDatum(Reader);
}

void TTerminRegelInfo::SchreibeKopf(TWriter& Writer) const
{
    // Writes in exactly the order LiesKopf reads, so changing one side alone breaks existing
    // files. FGruppe must be set, because its id is taken here.
    Writer.WriteInteger(FGruppe->IntID());
    Writer.WriteString(FText);
    Writer.WriteBoolean(FAnzeigen);
    Writer.WriteBoolean(FMarkieren);
    Writer.WriteInteger(FFarbe);
    Writer.WriteInteger(int32_t(FMuster));
    Writer.WriteBoolean(FZeitraum);
    Writer.WriteDate(FAbDatum);
    Writer.WriteDate(FBisDatum);
}

void TTerminRegelInfo::LiesRegel(TReader& Reader)
{
    FArt = LiesTerminArt(Reader);
    FXValue = Reader.ReadInteger();
    FWTag = LiesTerminWort(Reader);
    FTag = LiesTerminWort(Reader);
    FMonat = LiesTerminWort(Reader);
    FStartDatum = LiesTerminDatum(Reader);
}

void TTerminRegelInfo::SchreibeRegel(TWriter& Writer) const
{
    // Mirrors LiesRegel field by field. The rule goes out as its ordinal, which LiesTerminArt
    // checks against the seven rules when it is read back.
    Writer.WriteInteger(int32_t(FArt));
    Writer.WriteInteger(FXValue);
    Writer.WriteInteger(int32_t(FWTag));
    Writer.WriteInteger(int32_t(FTag));
    Writer.WriteInteger(int32_t(FMonat));
    Writer.WriteDate(FStartDatum);
}

QString TTerminRegelInfo::TerminArtText() const
{
    return ::TerminArtText(FArt, FXValue, FWTag, FTag, FMonat, FStartDatum);
}

QString TTerminRegelInfo::ZeitraumText() const
{
    return TerminZeitraumText(FZeitraum, FAbDatum, FBisDatum);
}

bool TTerminDateiListe::AlteDateiUebernehmen(const QString& Name,
                                             const std::function<bool(const QString&, TTerminGruppe*)>& Import)
{
    const QString pfad = DatenVerzeichnis + Name;
    // No older file means there is nothing to take over, and that counts as success.
    if (!QFileInfo::exists(pfad))
        return true;
    // A failed import marks the take-over as incomplete and returns false before anything is
    // written.
    if (!Import(pfad, StandardGruppe())) {
        AlteDateiUnvollstaendig();
        return false;
    }
    try {
        Write();
    } catch (const std::exception&) {
        // The import stands in memory; the next start imports again.
    }
    return true;
}

TTerminGruppe* TTerminDateiListe::StandardGruppe()
{
    return TerminGruppen->Standard();
}
