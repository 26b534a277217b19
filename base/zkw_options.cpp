/*
 * Reads and writes the calendar settings on top of the program options. ReadValues and
 * WriteOptions first run the base class and then use the "Status\" and "Lage" sections of the
 * shared FOptFile. ReadValues range-checks the byte settings and falls back to a default. It keeps
 * a coordinate only when the stored value is finite and within its limit. ReadValues and
 * WriteOptions dereference FOptFile directly, while the TerminGruppe and Ortslage methods do
 * nothing without it. Optionen() casts the global ProgOptionen, which InitZKWOptionen creates and
 * DoneZKWOptionen destroys before putting the globals back.
 */
#include "base/zkw_options.h"

#include "base/environment.h"
#include "base/mem_ini_file.h"
#include "base/program_identity.h"
#include "calendar_data/layout_feiertage.h"
#include "calendar_data/ortslage.h"
#include "calendar_data/sternzeichen.h"

#include <cmath>

// Starts at 9, the same value ReadValues falls back to and DoneZKWOptionen restores.
uint8_t Bundesland = 9;

namespace {

// Reading and writing share these two names, so every key is stored and found in the same section.
const QString SectionCal = QStringLiteral("Status\\");
const QString SectionLage = QStringLiteral("Lage");

// A byte setting: the low byte of the stored integer, Default when that
// lies beyond Count.
uint8_t ReadByteSetting(const TMemIniFile& Ini, const QString& Key, uint8_t Default, int Count)
{
    // The mask keeps only the low byte: a stored 265 becomes 9 and is accepted for Bundesland,
    // while a stored -1 becomes 255 and falls back to Default.
    const uint8_t value = uint8_t(Ini.ReadInteger(SectionCal, Key, Default) & 0xFF);
    // Default itself is not checked against Count.
    return value < Count ? value : Default;
}

double ReadFiniteFloat(const TMemIniFile& Ini, const QString& Key, double Current, double Limit)
{
    const double value = Ini.ReadFloat(SectionLage, Key, Current);
    // NaN, infinity or a value beyond ±Limit keeps Current. For example, Breite 95 exceeds 90 and
    // is ignored.
    return std::isfinite(value) && std::fabs(value) <= Limit ? value : Current;
}

}  // namespace

void TZKWOptionen::ReadValues()
{
    TProgOptionen::ReadValues();
    const TMyMemIniFile& ini = *FOptFile;
    // Bundesland is limited to 0..15.
    Bundesland = ReadByteSetting(ini, QStringLiteral("Bundesland"), 9, 16);
    // The enum casts are applied only after the value has been checked against the number of
    // states and units.
    FeierStaat = TStaat(ReadByteSetting(ini, QStringLiteral("FeierStaat"), st_DE, StaatenAnzahl));
    FeierOEinh = TOrgEinheit(ReadByteSetting(ini, QStringLiteral("FeierOEinh"), OE_XY, OrgEinheitenAnzahl));
    MarkDruBereich = ini.ReadBoolean(SectionCal, QStringLiteral("Mark-DruBereich"), true);
    MarkTrenner = ini.ReadBoolean(SectionCal, QStringLiteral("Mark-Trenner"), true);
    MarkAnschnitte = ini.ReadBoolean(SectionCal, QStringLiteral("Anschnitte"), true);
    MarkHeftung = ini.ReadBoolean(SectionCal, QStringLiteral("Heftung"), true);
    const QString standard = QStringLiteral("Standard");
    FesttageDatei = ini.ReadString(SectionCal, QStringLiteral("FesttageDatei"), standard);
    SZeichenDatei = ini.ReadString(SectionCal, QStringLiteral("SZeichenDatei"), standard);
    ETermineDatei = ini.ReadString(SectionCal, QStringLiteral("ETermineDatei"), standard);
    WTermineDatei = ini.ReadString(SectionCal, QStringLiteral("WTermineDatei"), standard);

    // The place values default to what the fields already hold, so a file without "Lage" leaves
    // them unchanged.
    OrtName = ini.ReadString(SectionLage, QStringLiteral("Ort"), OrtName);
    Breite = ReadFiniteFloat(ini, QStringLiteral("Breite"), Breite, 90);
    // The key is spelled with the umlaut, as in WriteOrtslage; a different spelling would never be
    // found.
    Laenge = ReadFiniteFloat(ini, QStringLiteral("Länge"), Laenge, 360);
    Offset = ReadFiniteFloat(ini, QStringLiteral("Offset"), Offset, 24);
}

void TZKWOptionen::WriteOptions()
{
    // The place is not written here; it goes to the file only through WriteOrtslage.
    TProgOptionen::WriteOptions();
    TMyMemIniFile& ini = *FOptFile;
    ini.WriteInteger(SectionCal, QStringLiteral("Bundesland"), Bundesland);
    ini.WriteInteger(SectionCal, QStringLiteral("FeierStaat"), FeierStaat);
    ini.WriteInteger(SectionCal, QStringLiteral("FeierOEinh"), FeierOEinh);
    ini.WriteBoolean(SectionCal, QStringLiteral("Mark-DruBereich"), MarkDruBereich);
    ini.WriteBoolean(SectionCal, QStringLiteral("Mark-Trenner"), MarkTrenner);
    ini.WriteBoolean(SectionCal, QStringLiteral("Anschnitte"), MarkAnschnitte);
    ini.WriteBoolean(SectionCal, QStringLiteral("Heftung"), MarkHeftung);
    ini.WriteString(SectionCal, QStringLiteral("FesttageDatei"), FesttageDatei);
    ini.WriteString(SectionCal, QStringLiteral("SZeichenDatei"), SZeichenDatei);
    ini.WriteString(SectionCal, QStringLiteral("ETermineDatei"), ETermineDatei);
    ini.WriteString(SectionCal, QStringLiteral("WTermineDatei"), WTermineDatei);
}

int32_t TZKWOptionen::ReadTerminGruppe() const
{
    // Returns -1 both when there is no file and when the key is absent.
    return FOptFile ? FOptFile->ReadInteger(SectionCal, QStringLiteral("TerminGruppe"), -1) : -1;
}

void TZKWOptionen::WriteTerminGruppe(int32_t Value)
{
    // Without a file the value is dropped.
    if (FOptFile)
        FOptFile->WriteInteger(SectionCal, QStringLiteral("TerminGruppe"), Value);
}

void TZKWOptionen::WriteOrtslage()
{
    if (!FOptFile)
        return;
    FOptFile->WriteString(SectionLage, QStringLiteral("Ort"), OrtName);
    FOptFile->WriteFloat(SectionLage, QStringLiteral("Breite"), Breite);
    FOptFile->WriteFloat(SectionLage, QStringLiteral("Länge"), Laenge);
    FOptFile->WriteFloat(SectionLage, QStringLiteral("Offset"), Offset);
}

TZKWOptionen* Optionen()
{
    // get() yields null once DoneZKWOptionen has reset the pointer. The cast holds only for an
    // object made by InitZKWOptionen.
    return static_cast<TZKWOptionen*>(ProgOptionen.get());
}

void InitZKWOptionen()
{
    ProgOptionen = std::make_unique<TZKWOptionen>();
}

void DoneZKWOptionen()
{
    ProgOptionen.reset();
    // The settings read from the file go back to their values before any
    // was read: the next options may come without a file.
    ProgStart = 0;
    DlgAutoUpdate = false;
    Bundesland = 9;
    FeierStaat = st_DE;
    FeierOEinh = OE_XY;
    // The mark flags go to false here, while a ReadValues that finds no key gives true.
    MarkDruBereich = false;
    MarkTrenner = false;
    MarkAnschnitte = false;
    MarkHeftung = false;
    SZeichenDatei = QStringLiteral("Standard");
}
