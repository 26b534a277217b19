#pragma once

#include "base/filer.h"
#include "base/safe_file.h"
#include "platform/vcl/vcl_object.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>

class TReader;
class TWriter;

// The fourteen calendar data lists, in the order the program loads them at
// start: groups come before every list that resolves group ids, persons and
// kinds before the schedules and bookings that resolve theirs.
enum class TKalenderListeArt : uint8_t {
    TerminGruppen,
    Feiertage,
    Festtage,
    Namenstage,
    WTermine,
    ZTermine,
    ETermine,
    Urlaube,
    Schulferien,
    Personen,
    TerminArten,
    Ressourcen,
    ResBelegungen,
    PersZeitplaene,
};
constexpr int KalenderListenAnzahl = 14;

// One list's file: its name in the data folder, its magic (empty for a file
// without magic and version), the version written, the highest version
// read, whether its block goes into print files, and the two texts of the
// warning shown when it cannot be loaded.
struct TKalenderDatei {
    TKalenderListeArt Art;
    const char* Datei;
    const char* Magic;
    int32_t Version;
    int32_t MaxVersion;
    bool InDruckdatei;
    const char* WarnText1;
    const char* WarnText2;
};

// The table of the lists, in start order.
const std::array<TKalenderDatei, KalenderListenAnzahl>& KalenderDateien();
const TKalenderDatei& KalenderDatei(TKalenderListeArt Art);

// What the list in memory stands for, and so whether Write may replace the
// user's file with it.
enum class TListenStand : uint8_t {
    lsDatei,           // the data folder's file as read (or its fallback): may be written
    lsUnvollstaendig,  // the file could not be read, or only in part: never written over
    lsDruckdatei,      // the data of a print file: never written into the data folder
};

// The common frame of the calendar data lists: the block of magic, version,
// optional header value, item count, items and optional trailing value; the
// list's file in the data folder (DatenVerzeichnis) and its block in print
// files. A list class implements the item hooks and names its table entry;
// while it exists it is the one list of its kind that the start-up loader
// and the print-file routines below use.
class TKalenderListe : public TObject {
public:
    ~TKalenderListe() override;
    TKalenderListe(const TKalenderListe&) = delete;
    TKalenderListe& operator=(const TKalenderListe&) = delete;

    TKalenderListeArt Art() const { return FArt; }
    const TKalenderDatei& Datei() const { return KalenderDatei(FArt); }
    // The data folder followed by the list's file name.
    QString DateiPfad() const;
    TListenStand Stand() const { return FStand; }

    // Loads the list from its file: true when the whole block was read; a
    // missing file runs the list's fallback. Any failure gives false, keeps
    // the items read so far and bars Write until the next good Read.
    bool Read();
    // Replaces the list's file (all or nothing: the old file stays when the
    // write fails). Raises when the list holds print-file data or a failed
    // read's rest, and on every write failure.
    void Write();
    // The list's block in a print file: replaces the list in memory and
    // then reports the reader's position to OnKalenderDruckFortschritt.
    bool ReadPrint(TReader& Reader);
    void WritePrint(TWriter& Writer);

protected:
    // VersionGlobal: the unit's global that receives the version of the
    // block being read, for the item readers' version gates.
    TKalenderListe(TKalenderListeArt Art, int32_t& VersionGlobal);
    // A second list of a kind (one that collects items to be taken over):
    // it is not the one the start-up loader and print files use.
    TKalenderListe(TKalenderListeArt Art, int32_t& VersionGlobal, bool Angemeldet);

    // Empties the list (before every Read and ReadPrint).
    virtual void Leeren() = 0;
    // Indexes switched to appending while a block is read, sorted after.
    virtual void SortierungAus() {}
    virtual void SortierungEin() {}
    // A value between version and count, and one after the items.
    virtual void ReadKopf(TReader&) {}
    virtual void WriteKopf(TWriter&) {}
    virtual void ReadSchluss(TReader&) {}
    virtual void WriteSchluss(TWriter&) {}
    // Reads one item record and adds the item.
    virtual void ReadItem(TReader& Reader) = 0;
    virtual int32_t ItemCount() const = 0;
    // Writes every item record in the list's own order.
    virtual void WriteItems(TWriter& Writer) = 0;
    // Runs when the file is missing (an import, a copy, built-in data);
    // the result is Read's. Without one the list stays empty.
    virtual bool DateiFehlt() { return true; }
    // Called by DateiFehlt when an older file exists but could not be read
    // whole: what the list then holds is never written, so the file stays
    // missing and the next start imports again.
    void AlteDateiUnvollstaendig() { FStand = TListenStand::lsUnvollstaendig; }
    // Runs after every block read from the file or a print file, once the
    // indexes are sorted again, also after a failure; its result is the
    // read's result.
    virtual bool BlockGelesen(bool Gelesen) { return Gelesen; }

private:
    bool ReadBlock(TReader& Reader);
    bool ReadBlockInhalt(TReader& Reader);
    void WriteBlock(TWriter& Writer);

    TKalenderListeArt FArt;
    int32_t& FVersion;
    TListenStand FStand = TListenStand::lsDatei;
};

// The list of that kind while one exists, else nullptr.
TKalenderListe* KalenderListe(TKalenderListeArt Art);
// Whether a print file's data stands in memory in place of the user's:
// true while any list holds print-file data. No dialog may change the
// lists then.
bool DruckdateiGeladen();

// The warning dialog's title "Warnung!" and its four lines for a list that
// could not be loaded.
QString KalenderWarnungTitel();
QStringList KalenderWarnungZeilen(TKalenderListeArt Art);

// Set by the user interface at start: shows a warning dialog with the
// title and the lines; and advances the progress line to a reader position.
extern std::function<void(const QString& Titel, const QStringList& Zeilen)> OnKalenderDatenWarnung;
extern std::function<void(int64_t Position)> OnKalenderDruckFortschritt;

// Reads every existing list from the data folder in start order; each one
// that gives false is reported through OnKalenderDatenWarnung.
void ReadKalenderDaten();
// The lists' blocks in print-file order (the start order without the name
// days); reading replaces the lists in memory only. Reading stops at the
// first block that fails and answers false; the lists read up to there stay
// print-file lists, the later ones are left as they were.
void WriteKalenderDatenPrint(TWriter& Writer);
bool ReadKalenderDatenPrint(TReader& Reader);

// Whether a filer value of this kind is a string: the older exchange files
// begin with one when they carry a magic.
bool IstString(TValueType Typ);

