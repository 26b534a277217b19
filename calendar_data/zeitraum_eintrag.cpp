#include "calendar_data/zeitraum_eintrag.h"

#include "base/filer.h"
#include "calendar_data/tages_balken.h"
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
    return (A > B) - (A < B);
}

}  // namespace

double TagVon(TDateTime Wert)
{
    return std::trunc(Wert);
}

double ZeitVon(TDateTime Wert)
{
    return std::fabs(Wert - std::trunc(Wert));
}

TDateTime NeuerBeginn()
{
    return Date() + 1 + 1.0 / 3;
}

TDateTime NeuesEnde(TDateTime Beginn)
{
    return Beginn + 600 / MinsPerDay;
}

bool ZeitraumDeckt(const TZeitraum& Zeitraum, TDateTime Datum)
{
    const double tag = TagVon(Datum);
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
    const double a = tag == TagVon(Zeitraum.Beginn) ? ZeitVon(Zeitraum.Beginn) : 0.0;
    const bool endTag = tag >= TagVon(Zeitraum.Ende);
    const double e = endTag ? ZeitVon(Zeitraum.Ende) : 1.0;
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
    if (!std::isfinite(wert) || wert < ErsterTag || wert >= LetzterTag)
        RaiseReadError();
    return wert;
}
