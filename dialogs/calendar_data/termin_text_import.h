#pragma once

// The text files of appointments the import reads: the file's lines, the
// guess of its format, the splitting of a line into fields (delimited or
// in fixed-width columns), the column breaks found in fixed-width text and
// the conversion of the records into single appointments. Everything here
// works on the lines alone, so the wizard only shows and chooses.

#include "platform/vcl/date_time.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class TTerminGruppe;

// What the import reads at most; a larger file is refused before the
// wizard opens.
constexpr int64_t ImportMaxBytes = 16 * 1024 * 1024;
constexpr int ImportMaxZeilen = 100000;
constexpr int ImportMaxSpalten = 256;
// The last column of a fixed-width line takes at most this many characters.
constexpr int ImportMaxFeldLaenge = 255;

// The text of the file's bytes: UTF-8 or UTF-16 by the byte-order mark;
// without one valid UTF-8 is UTF-8, anything else Windows-1252.
QString ImportText(const QByteArray& Daten);
// The lines of the text, split at CR LF, LF or CR; a line break at the end
// opens no further line.
QStringList ImportZeilen(const QString& Text);
// Reads the file whole into its lines. A file that cannot be opened, or
// lies beyond the limits above, or holds NUL characters outside UTF-16,
// raises EFOpenError naming the file and the reason.
QStringList LeseImportDatei(const QString& Datei);

enum TI_FileKind { fk_Fix, fk_Var };

struct TImportFormat {
    bool Erkannt = false;
    TI_FileKind Art = fk_Var;
    QChar Trenner = QChar(u'\t');
};
// Fixed width when three or more lines have the same length from the
// second on; else the first of Tab, ";", "," and blank that occurs in the
// first line and as often in the second.
TImportFormat ErkenneFormat(const QStringList& Zeilen);

// A field value without leading and trailing blanks and control characters.
QString ImportWert(const QString& Wert);
// "ja", "ein", "wahr", "1", "true" and "ok" in any case; anything else false.
bool ImportWahr(const QString& Wert);

// The columns of a delimited file: one more than the separators outside
// qualified sections of its first line, at most ImportMaxSpalten.
// Begrenzer 0 is no qualifier.
int ImportSpalten(const QString& ErsteZeile, QChar Trenner, QChar Begrenzer);
// The fields of a delimited line, exactly Spalten of them (missing ones
// empty). Every qualifier switches in or out of a qualified section and is
// dropped; a section left open ends with the line.
QStringList TeileZeile(const QString& Zeile, QChar Trenner, QChar Begrenzer, int Spalten);
// The fields of a fixed-width line at the sorted breaks: a break b ends a
// column after the b-th character; the last column takes at most
// ImportMaxFeldLaenge characters.
QStringList TeileFest(const QString& Zeile, const std::vector<int>& Umbrueche);
// The breaks of fixed-width text: before every character that follows a
// run of positions blank in every considered line (the first line left out
// when it holds names), at the last blank position. Laenge receives the
// longest considered line.
std::vector<int> ErkenneUmbrueche(const QStringList& Zeilen, bool NamenZuerst, int& Laenge);

// The column each part of an appointment is taken from, -1 for none.
struct TImportQuellen {
    int Text1 = -1;
    int Text2 = -1;
    QString Trenner;
    int Beginn = -1;
    int BeginnAm = -1;
    int BeginnUm = -1;
    int Ende = -1;
    int EndeAm = -1;
    int EndeUm = -1;
    int Ganztaegig = -1;
    int EndeOffen = -1;
};

struct TImportSatz {
    QString Text;
    TDateTime Beginn = 0;
    TDateTime Ende = 0;
    bool Ganztaegig = false;
    bool EndeOffen = false;
};
// The appointment of one record's fields; false when it is no appointment
// the single-appointment dialog would accept: no text, a date that does
// not parse or lies outside 1900 to 2099, an end day before the begin day,
// or a timed appointment without open end that does not end after its
// begin.
bool LiesSatz(const QStringList& Felder, const TImportQuellen& Quellen, TImportSatz& Satz);

// How the records of the file are split.
struct TImportAufteilung {
    TI_FileKind Art = fk_Var;
    bool NamenZuerst = false;
    QChar Trenner = QChar(u'\t');
    QChar Begrenzer;
    std::vector<int> Umbrueche;
    int Spalten = 1;
};
QStringList ImportFelder(const QString& Zeile, const TImportAufteilung& Aufteilung);
// Offers every record of the lines as an appointment of the group to the
// import list (ETerminImportieren); the number of non-empty records that
// were no appointment.
int ImportiereSaetze(const QStringList& Zeilen, const TImportAufteilung& Aufteilung, const TImportQuellen& Quellen,
                     TTerminGruppe* Gruppe);
