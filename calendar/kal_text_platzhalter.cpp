/*
 * Defines the placeholder tokens for variable texts, their descriptions for a selection list, and
 * the values they expand to. Platzhalter holds one token and description per number.
 * FuelleVarTextListe adds each description with a static TPlatzhalterObjekt as its list object,
 * and VarTextNummer maps such an object back to its number by address. VarTextWert computes the
 * replacement for a number from week, month and year, or from the calendar's period, and
 * TFeldText::VariablerText replaces the tokens in number order.
 */
#include "calendar/kal_text.h"

#include "calendar/layout_kalender.h"
#include "calendar_data/feiertage_helper.h"
#include "document/document_state.h"
#include "platform/vcl/string_list.h"

#include <array>

namespace {

struct TPlatzhalter {
    const char* Text;
    const char* Beschreibung;
};

// In the order of their numbers, which is also the order of replacement.
constexpr std::array<TPlatzhalter, VarTextPlatzhalterAnzahl> Platzhalter = {{
    {"{M}", "Monatsname (\"September\")"},
    {"{M3}", "Monatsname 3 Zeichen: (\"Sep\")"},
    {"{M2}", "Monatsname 2 Zeichen: (\"Se\")"},
    {"{M1}", "Monatsname 1 Zeichen: (\"S\")"},
    {"{m}", "Monatszahl (\"9\")"},
    {"{0m}", "Monatszahl 2-stellig (\"09\")"},
    {"{m.}", "Monatszahl mit Punkt (\"9.\")"},
    {"{0m.}", "Monatszahl 2-stellig mit Punkt (\"09.\")"},
    {"{Rm}", "röm. Monatszahl (\"IX\")"},
    {"{Rm.}", "röm. Monatszahl mit Punkt (\"IX.\")"},
    {"{J}", "Jahreszahl (\"%s\")"},
    {"{RJ}", "röm. Jahreszahl (\"%s\")"},
    {"{W}", "Kalenderwoche (\"%s\")"},
    {"{0W}", "Kalenderwoche 2-stellig (\"%s\")"},
    {"{RW}", "röm. Kalenderwoche (\"%s\")"},
    {"{A-}", "Arbeitstage, Samstag ist arbeitsfrei"},
    {"{A+}", "Arbeitstage, Samstag ist Arbeitstag"},
    {"{VM}", "Monat mit dem der Kalender beginnt"},
    {"{VJ}", "Jahr mit dem der Kalender beginnt"},
    {"{BM}", "Monat mit dem der Kalender endet"},
    {"{BJ}", "Jahr mit dem der Kalender endet"},
    {"{ZR}", "Zeitraum des Kalenders (eine Zeile)"},
    {"{ZR-}", "Zeitraum des Kalenders (zwei Zeilen)"},
}};

// The list objects that stand for the numbers.
class TPlatzhalterObjekt : public TObject {
public:
    int Nummer = 0;
};

// The objects are created once, on the first call, with Nummer equal to their index. Their
// addresses stay fixed from then on, so pointers stored in a string list remain valid for the
// lookup.
std::array<TPlatzhalterObjekt, VarTextPlatzhalterAnzahl>& PlatzhalterObjekte()
{
    static std::array<TPlatzhalterObjekt, VarTextPlatzhalterAnzahl> objekte = [] {
        std::array<TPlatzhalterObjekt, VarTextPlatzhalterAnzahl> o;
        for (int i = 0; i < VarTextPlatzhalterAnzahl; ++i)
            o[size_t(i)].Nummer = i;
        return o;
    }();
    return objekte;
}

// Pads to two digits with a leading zero. For example, 9 gives "09" and 12 stays "12".
QString Zweistellig(int Zahl) { return QStringLiteral("%1").arg(Zahl, 2, 10, QLatin1Char('0')); }

QString JahrRoemischOderZahl(int Jahr)
{
    // The same 2000 to 2100 rule as TFeldText::JahrText, but without a flag.
    return Jahr >= 2000 && Jahr <= 2100 ? JahrRoemisch(Jahr) : QString::number(Jahr);
}

// The calendar's period: the printed range while pages are painted for
// output, else start and end of the calendar.
bool KalenderZeitraum(int& StartMonat, int& StartJahr, int& EndeMonat, int& EndeJahr)
{
    const TLayoutKalender* kalender = GetLayoutKalender();
    // Without a calendar this returns false, and VarTextWert then yields an empty string for
    // numbers 17 to 22.
    if (!kalender)
        return false;
    if (DruckAktiv) {
        StartMonat = kalender->DruStartMonat();
        StartJahr = kalender->DruStartJahr();
        EndeMonat = kalender->DruEndeMonat();
        EndeJahr = kalender->DruEndeJahr();
    } else {
        StartMonat = kalender->StartMonat();
        StartJahr = kalender->StartJahr();
        EndeMonat = kalender->EndeMonat();
        EndeJahr = kalender->EndeJahr();
    }
    return true;
}

}  // namespace

QString VarTextPlatzhalter(int Nr)
{
    // A number outside the table gives an empty string.
    if (Nr < 0 || Nr >= VarTextPlatzhalterAnzahl)
        return QString();
    return QString::fromUtf8(Platzhalter[size_t(Nr)].Text);
}

void FuelleVarTextListe(TStringList& Strings)
{
    // Each entry's object pointer is what VarTextNummer later compares against.
    for (int i = 0; i < VarTextPlatzhalterAnzahl; ++i)
        Strings.AddObject(QString::fromUtf8(Platzhalter[size_t(i)].Beschreibung), &PlatzhalterObjekte()[size_t(i)]);
}

int VarTextNummer(const TObject* Objekt)
{
    // Linear search by address. Any object that did not come from PlatzhalterObjekte, null
    // included, gives -1.
    for (const TPlatzhalterObjekt& o : PlatzhalterObjekte())
        if (&o == Objekt)
            return o.Nummer;
    return -1;
}

QString VarTextWert(int Nr, int Woche, int Monat, int Jahr)
{
    switch (Nr) {
    case 0:
        return MonatsnameDeutsch(Monat, false);
    case 1:
    case 2:
    case 3:
        // left(4 - Nr) gives 3 characters for number 1, 2 for number 2 and 1 for number 3.
        return MonatsnameDeutsch(Monat, false).left(4 - Nr);
    case 4:
        return QString::number(Monat);
    case 5:
        return Zweistellig(Monat);
    case 6:
        return QString::number(Monat) + QLatin1Char('.');
    case 7:
        return Zweistellig(Monat) + QLatin1Char('.');
    case 8:
        return RoemischeZahl(Monat);
    case 9:
        return RoemischeZahl(Monat) + QLatin1Char('.');
    case 10:
        return QString::number(Jahr);
    case 11:
        return JahrRoemischOderZahl(Jahr);
    case 12:
        return QString::number(Woche);
    case 13:
        return Zweistellig(Woche);
    case 14:
        return RoemischeZahl(Woche);
    case 15:
    case 16:
        // Numbers 15 and 16 differ only in the flag Nr == 16.
        return QString::number(AktArbeitstageImMonat(uint16_t(Monat), uint16_t(Jahr), Nr == 16));
    default:
        break;
    }
    int startMonat = 0;
    int startJahr = 0;
    int endeMonat = 0;
    int endeJahr = 0;
    // Numbers above 22 or below 0 return an empty string. Numbers 17 to 22 also need the
    // calendar's period.
    if (Nr < 17 || Nr > 22 || !KalenderZeitraum(startMonat, startJahr, endeMonat, endeJahr))
        return QString();
    switch (Nr) {
    case 17:
        return MonatsnameDeutsch(startMonat, false);
    case 18:
        return QString::number(startJahr);
    case 19:
        return MonatsnameDeutsch(endeMonat, false);
    case 20:
        return QString::number(endeJahr);
    default:
        break;
    }
    // Both period forms collapse to the bare year when start and end fall in the same year.
    if (startJahr == endeJahr)
        return QString::number(startJahr);
    // Number 21 stays on one line with "- ", while 22 breaks after the dash. The result reads
    // "<start month> <start year> - <end month> <end year>", and the two-string arg fills %3 and
    // %4 together.
    const QString trenner = Nr == 21 ? QStringLiteral("- ") : QStringLiteral("-\r\n");
    return QStringLiteral("%1 %2 %3%4 %5")
        .arg(MonatsnameDeutsch(startMonat, false))
        .arg(startJahr)
        .arg(trenner, MonatsnameDeutsch(endeMonat, false))
        .arg(endeJahr);
}

QString TFeldText::VariablerText() const
{
    int monat = 0;
    int jahr = 0;
    int woche = 0;
    int wochenJahr = 0;
    // The month's year, not the week's year, is passed to VarTextWert. wochenJahr only receives
    // ObjektWoche's output.
    ObjektMonat(monat, jahr);
    ObjektWoche(woche, wochenJahr);
    QString text = FVarTextText;
    // Tokens are replaced one after another in number order on the already replaced text.
    for (int i = 0; i < VarTextPlatzhalterAnzahl; ++i) {
        const QString platzhalter = VarTextPlatzhalter(i);
        if (text.contains(platzhalter))
            text.replace(platzhalter, VarTextWert(i, woche, monat, jahr));
    }
    return text;
}
