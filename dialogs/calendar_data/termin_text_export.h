#pragma once

// The tab-separated text the export writes: a header line of field names
// and one line per appointment with the columns chosen, every line ended
// by CR LF, no value quoted. The import reads such a file back.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>

class TETerminInfo;

// The words written for a flag: "Ein / Aus", "Ja / Nein" and so on.
struct TWortPaar {
    const char* Eintrag;
    const char* Wahr;
    const char* Falsch;
};
const std::array<TWortPaar, 7>& ExportWortPaare();

struct TExportOptionen {
    bool Feldnamen = true;
    // The text in two columns, split at the first Trenner (trimmed).
    bool Text2 = false;
    QString Trenner = QStringLiteral("/");
    bool Beginn2 = true;
    bool Ende = true;
    bool Ende2 = true;
    bool Ganztaegig = true;
    int GanztaegigPaar = 0;
    bool EndeOffen = false;
    int EndeOffenPaar = 0;
};

QString ExportKopf(const TExportOptionen& Optionen);
// The appointment's line. Tab and line breaks in its text become blanks,
// so that they cannot shift or break the columns.
QString ExportZeile(const TETerminInfo& Info, const TExportOptionen& Optionen);
// The file's bytes: each line ended by CR LF, in Windows-1252 when every
// character fits, else in UTF-8 with its byte-order mark.
QByteArray ExportDatei(const QStringList& Zeilen);
