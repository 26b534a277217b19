/*
 * Builds the export's text. ExportKopf names the columns chosen in TExportOptionen, and
 * ExportZeile fills the same columns for one appointment in the same order. ExportDatei joins the
 * lines and chooses the encoding. Both line functions must test the options identically, including
 * the trimmed-Trenner test for the split text, or the header and the values drift apart by a
 * column.
 */
#include "dialogs/calendar_data/termin_text_export.h"

#include "calendar_data/etermine.h"
#include "platform/vcl/ansi_codec.h"
#include "platform/vcl/date_text.h"

#include <cmath>

namespace {

// One or two columns for a point in time. With Zwei the date and the time are separated by a tab.
// Otherwise a value without fraction (midnight) gives the date alone, and any other value gives
// the date, a blank and the time; 0.5 past a day's number gives that date and 12:00:00 in the
// platform's separator.
QString Spalten(TDateTime Wert, bool Zwei)
{
    const QString datum = FormatDateTime(QStringLiteral("ddddd"), Wert);
    const QString zeit = FormatDateTime(QStringLiteral("hh") + TimeSeparator() + QStringLiteral("nn")
                                            + TimeSeparator() + QStringLiteral("ss"),
                                        Wert);
    if (Zwei)
        return datum + u'\t' + zeit;
    return Wert == std::floor(Wert) ? datum : datum + u' ' + zeit;
}

QString Wort(bool Wert, int Paar)
{
    // std::array::at throws std::out_of_range for an index outside 0 to 6, so a pair index from
    // the options must lie in that range.
    const TWortPaar& paar = ExportWortPaare().at(size_t(Paar));
    return QString::fromUtf8(Wert ? paar.Wahr : paar.Falsch);
}

QString OhneUmbruch(QString Text)
{
    for (QChar& c : Text)
        if (c == u'\t' || c == u'\r' || c == u'\n')
            c = u' ';
    return Text;
}

}  // namespace

const std::array<TWortPaar, 7>& ExportWortPaare()
{
    static const std::array<TWortPaar, 7> Paare = {{{"Ein / Aus", "Ein", "Aus"},
                                                    {"Ja / Nein", "Ja", "Nein"},
                                                    {"Wahr / Falsch", "Wahr", "Falsch"},
                                                    {"1 / 0", "1", "0"},
                                                    {"True / False", "True", "False"},
                                                    {"On / Off", "On", "Off"},
                                                    {"OK / (nichts)", "OK", ""}}};
    return Paare;
}

QString ExportKopf(const TExportOptionen& Optionen)
{
    QStringList spalten;
    // Two text columns only when a non-blank separator is given, the same test ExportZeile makes
    // for the values.
    const bool geteilt = Optionen.Text2 && !Optionen.Trenner.trimmed().isEmpty();
    spalten << (geteilt ? QStringLiteral("Text1\tText2") : QStringLiteral("Text"));
    spalten << (Optionen.Beginn2 ? QStringLiteral("Beginnt am\tBeginnt um") : QStringLiteral("Beginn"));
    if (Optionen.Ende)
        spalten << (Optionen.Ende2 ? QStringLiteral("Endet am\tEndet um") : QStringLiteral("Ende"));
    if (Optionen.Ganztaegig)
        spalten << QStringLiteral("Ganztägig");
    if (Optionen.EndeOffen)
        spalten << QStringLiteral("Ende offen");
    return spalten.join(u'\t');
}

QString ExportZeile(const TETerminInfo& Info, const TExportOptionen& Optionen)
{
    const QString text = OhneUmbruch(Info.Text());
    const QString trenner = Optionen.Trenner.trimmed();
    QStringList spalten;
    if (Optionen.Text2 && !trenner.isEmpty()) {
        const qsizetype stelle = text.indexOf(trenner);
        // The split is at the first occurrence and both halves are trimmed, so "Arzt / Kontrolle"
        // with "/" gives "Arzt" and "Kontrolle". Without the separator the text stays whole, and a
        // trailing tab keeps an empty second column so the column count matches the header.
        if (stelle >= 0)
            spalten << text.left(stelle).trimmed() + u'\t' + text.mid(stelle + trenner.size()).trimmed();
        else
            spalten << text + u'\t';
    } else {
        spalten << text;
    }
    spalten << Spalten(Info.Beginn(), Optionen.Beginn2);
    if (Optionen.Ende)
        spalten << Spalten(Info.Ende(), Optionen.Ende2);
    if (Optionen.Ganztaegig)
        spalten << Wort(Info.Ganztaegig(), Optionen.GanztaegigPaar);
    if (Optionen.EndeOffen)
        spalten << Wort(Info.EndeOffen(), Optionen.EndeOffenPaar);
    return spalten.join(u'\t');
}

QByteArray ExportDatei(const QStringList& Zeilen)
{
    QString text;
    for (const QString& zeile : Zeilen)
        text += zeile + QStringLiteral("\r\n");
    if (IsAnsiText(text))
        return StringToAnsi(text);
    // The byte-order mark lets ImportText take these bytes as UTF-8 without guessing.
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}
