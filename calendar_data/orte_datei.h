#pragma once

// The places file "Orte.txt" of the data folder: one place a line, its
// name, "=" and a fixed-width position part
//   BB,bb|LL,llRsHH
// with latitude degrees and minutes (always north), longitude degrees and
// minutes, "W" for western longitude (any other letter: eastern), the sign
// and the hours that the local time differs from the computed one. The
// file is outside input: it is read only up to MaxOrteDateiGroesse, and a
// malformed line gives zeros and east where its fields are missing or no
// numbers.

#include <QString>
#include <QStringList>

#include <cstdint>

struct TOrtsLage {
    QString Name;
    int32_t BreiteG = 0;
    int32_t BreiteM = 0;
    bool Westlich = false;
    int32_t LaengeG = 0;
    int32_t LaengeM = 0;
    int32_t Stunden = 0;

    bool operator==(const TOrtsLage&) const = default;
};

// The name of a line: everything before its first "=".
QString OrtsName(const QString& Zeile);
TOrtsLage LeseOrtsZeile(const QString& Zeile);
// The line of a place, each number in two digits; the name as it is.
QString OrtsZeile(const TOrtsLage& Lage);

constexpr int64_t MaxOrteDateiGroesse = 1024 * 1024;

class TOrteDatei {
public:
    enum class TKodierung { Ansi, Utf8, Utf16LE, Utf16BE };
    enum class TLesen { Gelesen, Fehlt, ZuGross };

    // The data folder's "Orte.txt"; the installed copy in "Gemeinsame
    // Dateien".
    static QString Pfad();
    static QString VorlagePfad();
    // Copies the installed file into the data folder when it has none.
    static void Bereitstellen();

    // Reads the lines; a byte-order mark chooses UTF-8 or UTF-16, without
    // one the bytes are Windows-1252.
    TLesen Lesen(const QString& Datei, QStringList& Zeilen);
    // Replaces the file whole, in the encoding read; Windows-1252 only
    // while every character fits, else UTF-8 with a byte-order mark.
    // Failures raise the file error.
    void Schreiben(const QString& Datei, const QStringList& Zeilen) const;
    TKodierung Kodierung() const { return FKodierung; }

private:
    TKodierung FKodierung = TKodierung::Ansi;
};
