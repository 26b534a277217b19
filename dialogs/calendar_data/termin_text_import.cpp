/*
 * Turns a text file into appointments in stages. LeseImportDatei checks the size and content of
 * the bytes, ImportText decodes them and ImportZeilen splits the lines. ErkenneFormat guesses
 * fixed width or delimited, and ErkenneUmbrueche or ImportSpalten gives the layout kept in
 * TImportAufteilung. ImportFelder splits and trims each line, LiesSatz maps the fields to a record
 * through TImportQuellen, and ImportiereSaetze passes each accepted record to ETerminImportieren
 * while sorting of the import list is off.
 */
#include "dialogs/calendar_data/termin_text_import.h"

#include "calendar_data/etermine.h"
#include "platform/vcl/ansi_codec.h"
#include "platform/vcl/date_text.h"
#include "platform/vcl/exceptions.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>

namespace {

// The separators the format guess tries, in this order.
constexpr char16_t TrennerFolge[] = {u'\t', u';', u',', u' '};

[[noreturn]] void Ablehnen(const QString& Datei, const QString& Grund)
{
    throw EFOpenError(QStringLiteral("Import von Terminen aus \"%1\" nicht möglich: %2")
                          .arg(QFileInfo(Datei).fileName(), Grund));
}

bool IstUtf8(const QByteArray& Daten)
{
    // Stateless decoding reports invalid or truncated sequences through hasError; the decoded text
    // itself is not used.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(Daten);
    return !decoder.hasError();
}

bool LeerZeichen(QChar C)
{
    // The blank and every C0 control character count, so ImportWert also strips tabs, carriage
    // returns and NULs.
    return C.unicode() <= u' ';
}

// The date of a field: date alone, time alone, or both as the source says.
TDateTime Zeitpunkt(const QStringList& Felder, int Kombiniert, int Am, int Um)
{
    // A column index that is -1 or beyond the fields reads as empty text, which then fails to
    // parse.
    auto feld = [&Felder](int Index) { return Index >= 0 && Index < Felder.size() ? Felder[Index] : QString(); };
    TDateTime wert = 0;
    // Without separate date and time columns the combined column must hold both. A failed parse
    // gives 0, and LiesSatz refuses it through its range test.
    if (Am < 0 && Um < 0) {
        if (!TryStrToDateTime(feld(Kombiniert), wert))
            return 0;
        return wert;
    }
    if (!TryStrToDate(feld(Am), wert))
        return 0;
    TDateTime zeit = 0;
    // A time that is missing or does not parse is ignored, and the date stands at midnight.
    if (Um >= 0 && TryStrToTime(feld(Um), zeit))
        wert += zeit;
    return wert;
}

bool ImRahmen(TDateTime Wert)
{
    // The range is half-open: 1 January 2100 itself is refused.
    return Wert >= EncodeDate(1900, 1, 1) && Wert < EncodeDate(2100, 1, 1);
}

}  // namespace

QString ImportText(const QByteArray& Daten)
{
    // The byte-order mark is cut off before decoding, so it never reaches the first line's first
    // field.
    if (Daten.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(Daten.mid(3));
    if (Daten.startsWith("\xFF\xFE"))
        return QStringDecoder(QStringDecoder::Utf16LE)(Daten.mid(2));
    if (Daten.startsWith("\xFE\xFF"))
        return QStringDecoder(QStringDecoder::Utf16BE)(Daten.mid(2));
    // Without a mark, bytes that decode as UTF-8 without error are taken as UTF-8; plain ASCII
    // passes this test too.
    return IstUtf8(Daten) ? QString::fromUtf8(Daten) : AnsiToString(Daten);
}

QStringList ImportZeilen(const QString& Text)
{
    QStringList zeilen;
    qsizetype start = 0;
    const qsizetype n = Text.size();
    // Each CR, LF or CR LF ends a line; CR LF counts once because i skips the LF. For example
    // "a\r\nb\n" gives "a" and "b" with no empty third line, while "a\n\nb" keeps the empty middle
    // line.
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = Text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        zeilen << Text.mid(start, i - start);
        if (c == u'\r' && i + 1 < n && Text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        zeilen << Text.mid(start);
    return zeilen;
}

QStringList LeseImportDatei(const QString& Datei)
{
    QFile datei(Datei);
    if (!datei.open(QIODevice::ReadOnly))
        Ablehnen(Datei, datei.errorString());
    // The size test before reading refuses a large file without loading it. Reading one byte
    // beyond the limit also catches a file whose reported size was too small.
    if (datei.size() > ImportMaxBytes)
        Ablehnen(Datei, QStringLiteral("Die Datei ist größer als 16 MiB."));
    const QByteArray daten = datei.read(ImportMaxBytes + 1);
    if (daten.size() > ImportMaxBytes)
        Ablehnen(Datei, QStringLiteral("Die Datei ist größer als 16 MiB."));
    // NUL bytes are normal inside UTF-16, so there the decoded text is searched for NUL characters
    // instead of the bytes.
    const bool utf16 = daten.startsWith("\xFF\xFE") || daten.startsWith("\xFE\xFF");
    const QString text = ImportText(daten);
    if ((!utf16 && daten.contains('\0')) || (utf16 && text.contains(QChar(0))))
        Ablehnen(Datei, QStringLiteral("Die Datei enthält Nullzeichen und ist keine Textdatei."));
    QStringList zeilen = ImportZeilen(text);
    if (zeilen.size() > ImportMaxZeilen)
        Ablehnen(Datei, QStringLiteral("Die Datei hat mehr als %1 Zeilen.").arg(ImportMaxZeilen));
    // Each candidate separator is checked, since the format is not yet known. A first line holding
    // 256 or more of any one of them is refused.
    if (!zeilen.isEmpty())
        for (char16_t trenner : TrennerFolge)
            if (zeilen.first().count(QChar(trenner)) + 1 > ImportMaxSpalten)
                Ablehnen(Datei, QStringLiteral("Die erste Zeile ergibt mehr als %1 Spalten.").arg(ImportMaxSpalten));
    return zeilen;
}

TImportFormat ErkenneFormat(const QStringList& Zeilen)
{
    TImportFormat format;
    // Fixed width needs at least three lines, with all lines from the second on of the same
    // length; the first line is left out because it may hold names. Lengths 20, 30, 30, 30 count
    // as fixed.
    if (Zeilen.size() > 2) {
        const qsizetype laenge = Zeilen[1].size();
        if (std::all_of(Zeilen.begin() + 1, Zeilen.end(), [laenge](const QString& Z) { return Z.size() == laenge; })) {
            format.Erkannt = true;
            format.Art = fk_Fix;
            return format;
        }
    }
    if (Zeilen.size() > 1)
        for (char16_t trenner : TrennerFolge) {
            const qsizetype anzahl = Zeilen[0].count(QChar(trenner));
            // A separator counts when it occurs in the first line and exactly as often in the
            // second. The first match in TrennerFolge wins, so "a;b,c" over "1;2,3" gives ";"
            // rather than ",".
            if (anzahl > 0 && Zeilen[1].count(QChar(trenner)) == anzahl) {
                format.Erkannt = true;
                format.Art = fk_Var;
                format.Trenner = QChar(trenner);
                return format;
            }
        }
    // Nothing matched: Erkannt stays false, and the defaults (delimited, tab) remain.
    return format;
}

QString ImportWert(const QString& Wert)
{
    qsizetype von = 0, bis = Wert.size();
    while (von < bis && LeerZeichen(Wert[von]))
        ++von;
    while (bis > von && LeerZeichen(Wert[bis - 1]))
        --bis;
    return Wert.mid(von, bis - von);
}

bool ImportWahr(const QString& Wert)
{
    static const QStringList Wahr = {QStringLiteral("ja"),   QStringLiteral("ein"),  QStringLiteral("wahr"),
                                     QStringLiteral("1"),    QStringLiteral("true"), QStringLiteral("ok")};
    // The value is trimmed first, so " Ja\t" counts as true.
    return Wahr.contains(ImportWert(Wert), Qt::CaseInsensitive);
}

int ImportSpalten(const QString& ErsteZeile, QChar Trenner, QChar Begrenzer)
{
    int spalten = 1;
    bool innen = false;
    for (QChar c : ErsteZeile) {
        // A null Begrenzer turns qualifying off. Each qualifier toggles the state, so a doubled
        // qualifier yields no literal one.
        if (!Begrenzer.isNull() && c == Begrenzer)
            innen = !innen;
        else if (c == Trenner && !innen)
            ++spalten;
    }
    // More separators than the limit are cut to ImportMaxSpalten columns rather than refused.
    return std::min(spalten, ImportMaxSpalten);
}

QStringList TeileZeile(const QString& Zeile, QChar Trenner, QChar Begrenzer, int Spalten)
{
    QStringList felder;
    felder.reserve(Spalten);
    QString feld;
    bool innen = false;
    for (QChar c : Zeile) {
        if (!Begrenzer.isNull() && c == Begrenzer) {
            innen = !innen;
        } else if (c == Trenner && !innen) {
            felder << feld;
            feld.clear();
            // Splitting stops as soon as Spalten fields are complete, and the rest of the line is
            // dropped: "a;b;c" with 2 columns gives "a" and "b".
            if (felder.size() == Spalten)
                return felder;
        } else {
            feld += c;
        }
    }
    felder << feld;
    // Short lines are padded with empty fields so that every record has the same columns.
    while (felder.size() < Spalten)
        felder << QString();
    while (felder.size() > Spalten)
        felder.removeLast();
    return felder;
}

QStringList TeileFest(const QString& Zeile, const std::vector<int>& Umbrueche)
{
    QStringList felder;
    felder.reserve(qsizetype(Umbrueche.size()) + 1);
    int start = 0;
    for (int umbruch : Umbrueche) {
        // QString::mid clamps at the line's end, so a shorter line gives empty or shortened fields
        // instead of failing.
        felder << Zeile.mid(start, umbruch - start);
        start = umbruch;
    }
    felder << Zeile.mid(start, ImportMaxFeldLaenge);
    return felder;
}

std::vector<int> ErkenneUmbrueche(const QStringList& Zeilen, bool NamenZuerst, int& Laenge)
{
    std::vector<bool> belegt;
    // With NamenZuerst the names line is skipped. Each position that holds a non-blank character
    // in any remaining line is marked as occupied.
    for (qsizetype i = NamenZuerst ? 1 : 0; i < Zeilen.size(); ++i) {
        const QString& zeile = Zeilen[i];
        if (size_t(zeile.size()) > belegt.size())
            belegt.resize(size_t(zeile.size()), false);
        for (qsizetype k = 0; k < zeile.size(); ++k)
            if (zeile[k] != u' ')
                belegt[size_t(k)] = true;
    }
    Laenge = int(belegt.size());
    // For "ab  cd" and "x   yz", positions 0, 1, 4 and 5 are occupied, so there is one break at 4.
    // TeileFest then gives "ab  " and "cd". At most ImportMaxSpalten - 1 breaks are kept.
    std::vector<int> umbrueche;
    // Position p (1-based) is belegt[p - 1]; a break before an occupied
    // position after blank ones lies at the last blank one.
    for (size_t k = 1; k < belegt.size() && int(umbrueche.size()) < ImportMaxSpalten - 1; ++k)
        if (belegt[k] && !belegt[k - 1])
            umbrueche.push_back(int(k));
    return umbrueche;
}

bool LiesSatz(const QStringList& Felder, const TImportQuellen& Quellen, TImportSatz& Satz)
{
    auto feld = [&Felder](int Index) { return Index >= 0 && Index < Felder.size() ? Felder[Index] : QString(); };
    Satz.Text = feld(Quellen.Text1);
    // Text2 is appended only when a Text1 column is set and Text2 is not empty. The two are joined
    // by Trenner exactly as given, without trimming.
    if (Quellen.Text1 >= 0 && !feld(Quellen.Text2).isEmpty())
        Satz.Text += Quellen.Trenner + feld(Quellen.Text2);
    // A record with blank text is refused before any date is parsed.
    if (Satz.Text.trimmed().isEmpty())
        return false;
    Satz.Beginn = Zeitpunkt(Felder, Quellen.Beginn, Quellen.BeginnAm, Quellen.BeginnUm);
    Satz.Ende = Zeitpunkt(Felder, Quellen.Ende, Quellen.EndeAm, Quellen.EndeUm);
    Satz.Ganztaegig = ImportWahr(feld(Quellen.Ganztaegig));
    Satz.EndeOffen = ImportWahr(feld(Quellen.EndeOffen));
    if (!ImRahmen(Satz.Beginn) || !ImRahmen(Satz.Ende))
        return false;
    // Only whole days are compared here, so an end earlier on the same day passes this test and is
    // decided by the final test.
    if (std::floor(Satz.Ende) < std::floor(Satz.Beginn))
        return false;
    // All-day and open-ended appointments may end at or before their begin on the same day; timed
    // ones must end strictly later.
    return Satz.Ganztaegig || Satz.EndeOffen || Satz.Beginn < Satz.Ende;
}

QStringList ImportFelder(const QString& Zeile, const TImportAufteilung& Aufteilung)
{
    // Both splitters return raw fields; trimming is done once here for either kind.
    QStringList felder = Aufteilung.Art == fk_Fix
                             ? TeileFest(Zeile, Aufteilung.Umbrueche)
                             : TeileZeile(Zeile, Aufteilung.Trenner, Aufteilung.Begrenzer, Aufteilung.Spalten);
    for (QString& feld : felder)
        feld = ImportWert(feld);
    return felder;
}

int ImportiereSaetze(const QStringList& Zeilen, const TImportAufteilung& Aufteilung, const TImportQuellen& Quellen,
                     TTerminGruppe* Gruppe)
{
    int abgelehnt = 0;
    TImportSatz satz;
    // Sorting of the import list is switched off for the whole loop and back on in the destructor,
    // even when an import call throws.
    struct TSortierungAus {
        TSortierungAus()
        {
            if (ETermineImport)
                ETermineImport->SortierungAus();
        }
        ~TSortierungAus()
        {
            if (ETermineImport)
                ETermineImport->SortierungEin();
        }
    } sortierung;
    // The names line is skipped. Blank lines are neither imported nor counted as refused.
    for (qsizetype i = Aufteilung.NamenZuerst ? 1 : 0; i < Zeilen.size(); ++i) {
        if (Zeilen[i].trimmed().isEmpty())
            continue;
        if (!LiesSatz(ImportFelder(Zeilen[i], Aufteilung), Quellen, satz)) {
            ++abgelehnt;
            continue;
        }
        // satz is reused for every line; when LiesSatz accepts a record it has set every field of
        // it.
        ETerminImportieren(Gruppe, satz.Text, satz.Beginn, satz.Ende, satz.Ganztaegig, satz.EndeOffen);
    }
    return abgelehnt;
}
