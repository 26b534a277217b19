#pragma once

// The program's own picture format TZG (".tzg"): a BMP file compressed
// with zlib behind a small header that carries a notice, header and
// payload scrambled by a keystream seeded from the file.
//
// File: version byte (1 or 2), seed (4 bytes), a reserved word, S (2) and S
// skipped bytes, H (2), H header bytes, then the payload. Header: L (2),
// the first L bytes of the notice's UTF-16LE text, T (2) and T skipped
// bytes, P (4): the payload's length. All little-endian.

#include "platform/vcl/graphics.h"

#include <QString>

#include <cstdint>

// The stream error of a file of an unknown version; %1 the version.
inline const char* const STzgVersion = "Eine TZG-Datei der Version %1 kann nicht gelesen werden!";

// The successive bytes XOR-ed onto header and payload: one generator per
// format version, seeded from the stored seed.
class TTZGSchluessel {
public:
    TTZGSchluessel(uint8_t Version, uint32_t Seed);
    uint8_t Next();
    void Anwenden(char* Daten, int64_t Anzahl);

private:
    uint8_t FVersion;
    uint32_t FZustand;
};

class TTZGImage : public TBitmap {
public:
    static constexpr const char* ClassName = "TTZGImage";
    // The notice new pictures carry.
    static constexpr const char* Hinweis = "Zeitkorb-Grafik";

    TTZGImage();

    // A TZG file from the stream's position.
    void LoadFromStream(TStream& Stream) override;
    // The bitmap as a TZG file of the picture's format version.
    void SaveToStream(TStream& Stream) override;

    const QString& Copyright() const { return FCopyright; }
    void SetCopyright(const QString& Value) { FCopyright = Value; }
    uint8_t Version() const { return FVersion; }
    // 1, or 2 for any other value: the versions that can be read.
    void SetVersion(uint8_t Value) { FVersion = Value == 1 ? 1 : 2; }

private:
    QString FCopyright;
    uint8_t FVersion = 2;
};
