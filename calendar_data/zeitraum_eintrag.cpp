/*
 * Date and time helpers for a period with a begin and an end, and the shared base of schedule
 * entries and bookings built on that period. Dates are day counts with the time of day as a
 * fraction, so TagVon and ZeitVon split every value before the coverage test, the bar path, the
 * list order and the expiry test use it. TZTermEintrag holds text, group, person, period, colour
 * and hatch, and reads and writes them as a head record and a tail record. It paints its bar
 * through ZeitraumPfad and falls back on the subclass's VorgabeFarbe and VorgabeMuster when its
 * own colour or hatch is not chosen.
 */
#include "calendar_data/zeitraum_eintrag.h"

#include "base/color_names.h"
#include "base/filer.h"
#include "calendar_data/personen.h"
#include "calendar_data/tages_balken.h"
#include "calendar_data/termin_gruppen.h"
#include "drawing/gp_colors.h"
#include "drawing/gp_hatch_info.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/vcl/date_text.h"
#include "platform/vcl/text_compare.h"

#include <cmath>

namespace {

// 0001-01-01 and 9999-12-31 as date values.
constexpr double ErsterTag = -693593;
constexpr double LetzterTag = 2958466;

template <class T>
int Vergleiche(T A, T B)
{
    // Yields -1, 0 or 1 by comparing instead of subtracting, so no difference can overflow; 3
    // against 5 gives 0 - 1 = -1.
    return (A > B) - (A < B);
}

}  // namespace

double TagVon(TDateTime Wert)
{
    return std::trunc(Wert);
}

double ZeitVon(TDateTime Wert)
{
    // The fraction is taken as an absolute value because values before day 0 are negative: -1.25
    // truncates to -1, leaves -0.25 and gives 0.25, the same six hours as 1.25 gives.
    return std::fabs(Wert - std::trunc(Wert));
}

TDateTime NeuerBeginn()
{
    // One third of a day after tomorrow's midnight is 08:00.
    return Date() + 1 + 1.0 / 3;
}

TDateTime NeuesEnde(TDateTime Beginn)
{
    return Beginn + 600 / MinsPerDay;
}

bool ZeitraumDeckt(const TZeitraum& Zeitraum, TDateTime Datum)
{
    const double tag = TagVon(Datum);
    // Only whole days are compared, so an entry that ends at 00:30 still covers that day.
    return tag >= TagVon(Zeitraum.Beginn) && tag <= TagVon(Zeitraum.Ende);
}

void ZeitraumPfad(TGPGraphicsPath& Pfad, const TZeitraum& Zeitraum, const TGPRectF& InhRect, bool Vertikal,
                  TDateTime Datum, float Spitze)
{
    if (Zeitraum.Ganztaegig) {
        Pfad.AddRectangle(InhRect);
        return;
    }
    const double tag = TagVon(Datum);
    // On the begin day the bar starts at the begin's time, on later days at 0. On the end day it
    // stops at the end's time, on earlier days at 1.0. Example: a begin on day 10 at 0.25 and an
    // end on day 12 at 0.5 give 0.25..1 on day 10, 0..1 on day 11 and 0..0.5 on day 12.
    const double a = tag == TagVon(Zeitraum.Beginn) ? ZeitVon(Zeitraum.Beginn) : 0.0;
    const bool endTag = tag >= TagVon(Zeitraum.Ende);
    const double e = endTag ? ZeitVon(Zeitraum.Ende) : 1.0;
    // The arrow tip is only considered on the end day.
    const bool pfeil = endTag && BalkenMitPfeil(Zeitraum.EndeOffen, a, e);
    BalkenPfad(Pfad, BalkenRect(InhRect, Vertikal, a, e), Vertikal, pfeil, Spitze);
}

int VergleicheZeitraeume(const TZeitraum& A, const QString& TextA, const TZeitraum& B, const QString& TextB)
{
    if (const int r = Vergleiche(TagVon(A.Beginn), TagVon(B.Beginn)))
        return r;
    if (A.Ganztaegig != B.Ganztaegig)
        return A.Ganztaegig ? -1 : 1;
    if (!A.Ganztaegig)
        if (const int r = Vergleiche(ZeitVon(A.Beginn), ZeitVon(B.Beginn)))
            return r;
    return AnsiCompareText(TextA, TextB);
}

bool ZeitraumVorbei(const TZeitraum& Zeitraum, TDateTime Jetzt)
{
    // An all-day entry lasts until the midnight after its end day: Ende 2.75 becomes 3.0, so at
    // Jetzt 2.9 the entry is not over yet.
    const TDateTime ende = Zeitraum.Ganztaegig ? TagVon(Zeitraum.Ende) + 1 : Zeitraum.Ende;
    return ende < Jetzt;
}

void ZeitraumListSpalten(const TZeitraum& Zeitraum, QString& Datum, QString& Zeit)
{
    Datum = DateToStr(Zeitraum.Beginn) + QStringLiteral(": ");
    Zeit = Zeitraum.Ganztaegig ? QStringLiteral("[ganztägig] ")
                               : FormatDateTime(QStringLiteral("(t) "), Zeitraum.Beginn);
}

TDateTime DatumGelesen(TReader& Reader)
{
    const double wert = Reader.ReadDate();
    // The isfinite test is needed because a NaN fails both range comparisons and would otherwise
    // be accepted.
    if (!std::isfinite(wert) || wert < ErsterTag || wert >= LetzterTag)
        RaiseReadError();
    return wert;
}

TZeitraumEintrag::TZeitraumEintrag(TTerminGruppe* Gruppe)
    : FGruppe(Gruppe), FPerson(StandardPerson.get()), FFarbe(ColorToARGB(RandomNamedColor(128)))
{
    FZeitraum.Beginn = NeuerBeginn();
    FZeitraum.Ende = NeuesEnde(FZeitraum.Beginn);
}

// The group comes from the argument and not from Source, so a copy can be placed in another group.
TZeitraumEintrag::TZeitraumEintrag(TTerminGruppe* Gruppe, const TZeitraumEintrag& Source)
    : FText(Source.FText), FGruppe(Gruppe), FPerson(Source.FPerson), FZeitraum(Source.FZeitraum),
      FVerwFarbe(Source.FVerwFarbe), FFarbe(Source.FFarbe), FVerwMuster(Source.FVerwMuster), FMuster(Source.FMuster)
{
}

void TZeitraumEintrag::ReadKopf(TReader& Reader)
{
    FText = Reader.ReadString();
    FGruppe = TerminGruppen->GetGruppe(Reader.ReadInteger());
}

void TZeitraumEintrag::WriteKopf(TWriter& Writer) const
{
    Writer.WriteString(FText);
    // FGruppe must be set before writing, because it is dereferenced here.
    Writer.WriteInteger(FGruppe->IntID());
}

void TZeitraumEintrag::ReadSchluss(TReader& Reader)
{
    // The field order must match WriteSchluss exactly. Each date goes through DatumGelesen, so a
    // damaged record raises the read error instead of leaving an out-of-range date.
    FZeitraum.Beginn = DatumGelesen(Reader);
    FZeitraum.Ende = DatumGelesen(Reader);
    FZeitraum.EndeOffen = Reader.ReadBoolean();
    FZeitraum.Ganztaegig = Reader.ReadBoolean();
    FVerwFarbe = Reader.ReadBoolean();
    // Only the low 32 bits of the stored number are kept as the ARGB colour.
    FFarbe = static_cast<uint32_t>(Reader.ReadInt64());
    FVerwMuster = Reader.ReadBoolean();
    FMuster = MusterGelesen(Reader);
}

void TZeitraumEintrag::WriteSchluss(TWriter& Writer) const
{
    Writer.WriteDate(FZeitraum.Beginn);
    Writer.WriteDate(FZeitraum.Ende);
    Writer.WriteBoolean(FZeitraum.EndeOffen);
    Writer.WriteBoolean(FZeitraum.Ganztaegig);
    Writer.WriteBoolean(FVerwFarbe);
    Writer.WriteInteger(FFarbe);
    Writer.WriteBoolean(FVerwMuster);
    Writer.WriteInteger(static_cast<int32_t>(FMuster));
}

void TZeitraumEintrag::PaintBalken(TGPGraphics& Graphics, const TGPRectF& InhRect, bool Vertikal, TDateTime Date,
                                   float Spitze, uint32_t Farbe) const
{
    // Days outside the period draw nothing. This also keeps ZeitraumPfad from treating days after
    // the end as end days.
    if (!ZeitraumDeckt(FZeitraum, Date))
        return;
    TGPGraphicsPath pfad;
    ZeitraumPfad(pfad, FZeitraum, InhRect, Vertikal, Date, Spitze);
    const uint8_t muster = FVerwMuster ? FMuster : VorgabeMuster();
    // A non-zero Farbe from the caller wins over both the own colour and the default colour.
    // Because 0 means no override, a fully transparent black cannot be forced this way.
    const uint32_t farbe = Farbe != 0 ? Farbe : FVerwFarbe ? FFarbe : VorgabeFarbe();
    HatchFillPath(Graphics, pfad, static_cast<HatchStyle>(muster), farbe, 0, false, false);
}
