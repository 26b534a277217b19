/*
 * Parses and formats the fixed-width lines of the places file and reads and writes the file
 * itself. LeseOrtsZeile splits off the name before the first "=" and takes two-digit fields at
 * fixed positions from the rest; OrtsZeile writes the same columns back. TOrteDatei::Lesen stores
 * the encoding it detects in FKodierung, and Schreiben encodes with it, falling back to
 * Windows-1252 when the object has read nothing.
 */
#include "calendar_data/orte_datei.h"

#include "base/basics_folders.h"
#include "base/safe_file.h"
#include "platform/vcl/ansi_codec.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cstdlib>

namespace {

// Two digits at the 1-based position after the "=" of the line; 0 when the
// line ends before or they are no digits.
int32_t Zahl(const QString& Teil, int Pos)
{
    // Pos is 1-based, the digits being Teil[Pos-1] and Teil[Pos]. For "51,19|09,29E+01",
    // Zahl(teil, 1) gives 51, Zahl(teil, 4) gives 19 and Zahl(teil, 14) gives 1.
    if (Teil.size() < Pos + 1)
        return 0;
    const QChar a = Teil[Pos - 1], b = Teil[Pos];
    if (a < u'0' || a > u'9' || b < u'0' || b > u'9')
        return 0;
    return (a.unicode() - u'0') * 10 + (b.unicode() - u'0');
}

QChar Zeichen(const QString& Teil, int Pos)
{
    // A null character past the end reads as east and as a plus sign.
    return Teil.size() >= Pos ? Teil[Pos - 1] : QChar();
}

QString Zwei(int32_t Wert)
{
    // Precision 2 pads to at least two digits, e.g. 9 gives "09".
    return QString::asprintf("%.*d", 2, Wert);
}

}  // namespace

QString OrtsName(const QString& Zeile)
{
    const qsizetype gleich = Zeile.indexOf(u'=');
    return gleich < 0 ? Zeile : Zeile.left(gleich);
}

TOrtsLage LeseOrtsZeile(const QString& Zeile)
{
    TOrtsLage lage;
    lage.Name = OrtsName(Zeile);
    // Skips the name and the "="; with no "=" the name is the whole line, the rest is empty and
    // every field reads 0.
    const QString teil = Zeile.mid(lage.Name.size() + 1);
    lage.BreiteG = Zahl(teil, 1);
    lage.BreiteM = Zahl(teil, 4);
    lage.LaengeG = Zahl(teil, 7);
    lage.LaengeM = Zahl(teil, 10);
    lage.Westlich = Zeichen(teil, 12) == u'W';
    lage.Stunden = Zahl(teil, 14);
    // The sign column is applied after the hours are read from the two columns after it.
    if (Zeichen(teil, 13) == u'-')
        lage.Stunden = -lage.Stunden;
    return lage;
}

QString OrtsZeile(const TOrtsLage& Lage)
{
    return Lage.Name + u'=' + Zwei(Lage.BreiteG) + u',' + Zwei(Lage.BreiteM) + u'|' + Zwei(Lage.LaengeG) + u','
           + Zwei(Lage.LaengeM) + (Lage.Westlich ? u'W' : QChar(0x00D6)) + (Lage.Stunden < 0 ? u'-' : u'+')
           + Zwei(std::abs(Lage.Stunden));
}

QString TOrteDatei::Pfad()
{
    return DatenVerzeichnis + QStringLiteral("Orte.txt");
}

QString TOrteDatei::VorlagePfad()
{
    return GetCommonDataFolder() + QStringLiteral("Gemeinsame Dateien") + PathDelim + QStringLiteral("Orte.txt");
}

void TOrteDatei::Bereitstellen()
{
    const QString vorlage = VorlagePfad();
    // An existing user file is never replaced.
    if (QFileInfo::exists(Pfad()) || !QFileInfo::exists(vorlage) || !QFile::copy(vorlage, Pfad()))
        return;
    // The installed copy may be read-only; the user's copy is the user's to edit.
    QFile::setPermissions(Pfad(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

TOrteDatei::TLesen TOrteDatei::Lesen(const QString& Datei, QStringList& Zeilen)
{
    Zeilen.clear();
    QFile datei(Datei);
    if (!QFileInfo(Datei).isFile() || !datei.open(QIODevice::ReadOnly))
        return TLesen::Fehlt;
    // The size is checked before reading, and the read is capped at one byte over the limit, so a
    // file that grows in between is still rejected.
    if (datei.size() > MaxOrteDateiGroesse)
        return TLesen::ZuGross;
    const QByteArray bytes = datei.read(MaxOrteDateiGroesse + 1);
    if (bytes.size() > MaxOrteDateiGroesse)
        return TLesen::ZuGross;
    QString text;
    // The byte-order mark is cut off before decoding so it does not become part of the first place
    // name.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        FKodierung = TKodierung::Utf8;
        text = QString::fromUtf8(bytes.mid(3));
    } else if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        const bool le = bytes.startsWith("\xFF\xFE");
        FKodierung = le ? TKodierung::Utf16LE : TKodierung::Utf16BE;
        QStringDecoder decoder(le ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        text = decoder(bytes.mid(2));
    } else {
        FKodierung = TKodierung::Ansi;
        text = AnsiToString(bytes);
    }
    // CRLF is turned into LF before lone CRs; the other order would make "a\r\nb" into "a\n\nb",
    // an empty line between.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    Zeilen = text.split(u'\n');
    // A final line break leaves an empty last element, dropped so it is not read as a place.
    if (!Zeilen.isEmpty() && Zeilen.last().isEmpty())
        Zeilen.removeLast();
    return TLesen::Gelesen;
}

void TOrteDatei::Schreiben(const QString& Datei, const QStringList& Zeilen) const
{
    QString text;
    for (const QString& zeile : Zeilen)
        text += zeile + QStringLiteral("\r\n");
    QByteArray bytes;
    switch (FKodierung) {
    case TKodierung::Ansi:
        // Text that Windows-1252 cannot hold falls through to UTF-8 with a byte-order mark.
        if (IsAnsiText(text)) {
            bytes = StringToAnsi(text);
            break;
        }
        [[fallthrough]];
    case TKodierung::Utf8: bytes = QByteArray("\xEF\xBB\xBF") + text.toUtf8(); break;
    case TKodierung::Utf16LE:
    case TKodierung::Utf16BE: {
        const bool le = FKodierung == TKodierung::Utf16LE;
        QStringEncoder encoder(le ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        bytes = QByteArray(le ? "\xFF\xFE" : "\xFE\xFF") + QByteArray(encoder(text));
        break;
    }
    }
    SpeichereDateiSicher(Datei, bytes);
}
