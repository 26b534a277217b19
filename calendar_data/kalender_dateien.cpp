/*
 * Keeps one table entry per calendar list kind, in enum order, and a registry of the one live list
 * per kind, so that the start-up loader and the print-file routines can walk all kinds in table
 * order. A list registers itself in its constructor and leaves in its destructor. TKalenderListe
 * frames every list's block as magic, version, header, count, items and trailer, and leaves the
 * item work to its subclass hooks. Read, ReadPrint and a missing file set FStand, and Write checks
 * FStand so that it never replaces the user's file with a failed read's rest or with print-file
 * data.
 */
#include "calendar_data/kalender_dateien.h"

#include "base/basics_folders.h"
#include "base/filer.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/streams.h"

#include <QFileInfo>

#include <algorithm>
#include <exception>

// Both hooks may be empty; every caller checks them before calling.
std::function<void(const QString& Titel, const QStringList& Zeilen)> OnKalenderDatenWarnung;
std::function<void(int64_t Position)> OnKalenderDruckFortschritt;

namespace {

using enum TKalenderListeArt;

// The magic of the cyclic appointments has always been written in mixed case.
constexpr std::array<TKalenderDatei, KalenderListenAnzahl> Tabelle{{
    {TerminGruppen, "TGruppen.zkd3", "@ZKD_GRUPPEN@", 1, 1, true,
     "der Termingruppen", "Termingruppen"},
    {Feiertage, "Feiertage.zkd3", "@ZKD_FEIERTAGE@", 4, 4, true,
     "der Feier- und Sondertage", "Feier- und Sondertage"},
    {Festtage, "Festtage.zkd3", "@ZKD_FESTTAGE@", 3, 3, true,
     "der Persönlichen Festtage", "Persönlichen Festtage"},
    {Namenstage, "Namenstage.zkd4", "", 0, 0, false,
     "der Namenstage", "Namenstage"},
    {WTermine, "WTermine.zkd3", "@ZKD_WTERMINE@", 1, 1, true,
     "der Wiederkehrenden Termine", "Wiederkehrende Termine"},
    {ZTermine, "ZTermine.zkd3", "@ZKD_ZTermine@", 1, 1, true,
     "der Zyklischen Termine", "Zyklischen Termine"},
    {ETermine, "ETermine.zkd3", "@ZKD_ETERMINE@", 1, 1, true,
     "der Einzelnen Termine", "Einzelne Termine"},
    {Urlaube, "Urlaube.zkd3", "@ZKD_URLAUB@", 1, 1, true,
     "der Urlaube", "Urlaube"},
    {Schulferien, "SFerien.zkd3", "@ZKD_FERIEN@", 1, 1, true,
     "der Schulferien", "Schulferien"},
    {Personen, "Personen.zkd3", "@ZKD_PERSONEN@", 1, 1, true,
     "der Personen", "Personen"},
    {TerminArten, "TArten.zkd3", "@ZKD_TARTEN@", 1, 1, true,
     "der Terminarten", "Terminarten"},
    {Ressourcen, "Ressourcen.zkd3", "@ZKD_RESSOURCEN@", 1, 1, true,
     "der Ressourcen", "Ressourcen"},
    {ResBelegungen, "ResBelegung.zkd3", "@ZKD_RESBELEG@", 1, 1, true,
     "der Ressourcen-Belegungen", "Ressourcen-Belegungen"},
    {PersZeitplaene, "PersZeitplan.zkd3", "@ZKD_PERSZP@", 1, 1, true,
     "der Zeit- und Einsatzpläne", "Zeit- und Einsatzpläne"},
}};

// Each entry's Art must equal its index, because KalenderDatei and the registry index by the enum
// value.
constexpr bool TabelleInStartfolge()
{
    for (int i = 0; i < KalenderListenAnzahl; ++i)
        if (static_cast<int>(Tabelle[i].Art) != i)
            return false;
    return true;
}
static_assert(TabelleInStartfolge(), "the table is indexed by TKalenderListeArt");

// One slot per kind, all nullptr until a registered list is constructed.
std::array<TKalenderListe*, KalenderListenAnzahl> Listen{};

// Switches a list's indexes to appending for as long as a block is read.
class TSortierungAus {
public:
    // Aus runs at once and Ein in the destructor, so sorting is switched back on even when the
    // read between them raises. Copying is deleted so that Ein runs only once.
    TSortierungAus(std::function<void()> Aus, std::function<void()> Ein) : FEin(std::move(Ein)) { Aus(); }
    ~TSortierungAus() { FEin(); }
    TSortierungAus(const TSortierungAus&) = delete;
    TSortierungAus& operator=(const TSortierungAus&) = delete;

private:
    std::function<void()> FEin;
};

}  // namespace

const std::array<TKalenderDatei, KalenderListenAnzahl>& KalenderDateien()
{
    return Tabelle;
}

const TKalenderDatei& KalenderDatei(TKalenderListeArt Art)
{
    // The cast is a valid index only because the static_assert above holds.
    return Tabelle[static_cast<int>(Art)];
}

TKalenderListe* KalenderListe(TKalenderListeArt Art)
{
    return Listen[static_cast<int>(Art)];
}

bool DruckdateiGeladen()
{
    // Empty slots are skipped, so with no lists registered the answer is false.
    return std::any_of(Listen.begin(), Listen.end(),
                       [](const TKalenderListe* Liste) { return Liste && Liste->Stand() == TListenStand::lsDruckdatei; });
}

TKalenderListe::TKalenderListe(TKalenderListeArt Art, int32_t& VersionGlobal)
    : TKalenderListe(Art, VersionGlobal, true)
{
}

TKalenderListe::TKalenderListe(TKalenderListeArt Art, int32_t& VersionGlobal, bool Angemeldet)
    : FArt(Art), FVersion(VersionGlobal)
{
    // A later registered list of the same kind takes over the slot from the earlier one.
    if (Angemeldet)
        Listen[static_cast<int>(Art)] = this;
}

TKalenderListe::~TKalenderListe()
{
    // The slot is cleared only if it still points here, so destroying an unregistered or replaced
    // list leaves the current one in place.
    if (Listen[static_cast<int>(FArt)] == this)
        Listen[static_cast<int>(FArt)] = nullptr;
}

QString TKalenderListe::DateiPfad() const
{
    // Plain concatenation adds no separator between the folder and the file name.
    return DatenVerzeichnis + QString::fromUtf8(Datei().Datei);
}

bool TKalenderListe::Read()
{
    // Emptying first means a failed read keeps only what this read added, and never old items.
    Leeren();
    const QString pfad = DateiPfad();
    if (!QFileInfo::exists(pfad)) {
        // Writable while the fallback runs, so that an import can save
        // itself; an import that fails says so through
        // AlteDateiUnvollstaendig.
        FStand = TListenStand::lsDatei;
        return DateiFehlt();
    }
    bool gelesen = false;
    try {
        // Exceptions from opening the file, building the reader or BlockGelesen also end in false.
        TFileStream stream(pfad, fmOpenRead);
        TReader reader(stream, 1024);
        gelesen = ReadBlock(reader);
    } catch (const std::exception&) {
        gelesen = false;
    }
    // Writing back what a failed read left would replace the user's data.
    FStand = gelesen ? TListenStand::lsDatei : TListenStand::lsUnvollstaendig;
    return gelesen;
}

void TKalenderListe::Write()
{
    const TKalenderDatei& datei = Datei();
    // Both checks come before anything is built, so a refused write leaves the file untouched.
    if (FStand == TListenStand::lsUnvollstaendig)
        throw EWriteError(QStringLiteral("Beim Lesen %1 trat ein Fehler auf. Die Datei %2 wird nicht "
                                         "überschrieben, damit keine Daten verloren gehen.")
                              .arg(QString::fromUtf8(datei.WarnText1), DateiPfad()));
    if (FStand == TListenStand::lsDruckdatei)
        throw EWriteError(QStringLiteral("Die Daten %1 stammen aus einer Druckdatei und werden nicht "
                                         "in %2 gespeichert.")
                              .arg(QString::fromUtf8(datei.WarnText1), DateiPfad()));
    TMemoryStream stream;
    {
        // The writer is destroyed before the bytes are taken, so its buffered output has reached
        // the stream.
        TWriter writer(stream, 1024);
        WriteBlock(writer);
    }
    SpeichereDateiSicher(DateiPfad(), stream.Bytes());
}

bool TKalenderListe::ReadPrint(TReader& Reader)
{
    Leeren();
    const bool gelesen = ReadBlock(Reader);
    // This is set even when the block failed, so Write stays barred for this list.
    FStand = TListenStand::lsDruckdatei;
    // The position is reported after every block, whether or not it was read.
    if (OnKalenderDruckFortschritt)
        OnKalenderDruckFortschritt(Reader.Position());
    return gelesen;
}

void TKalenderListe::WritePrint(TWriter& Writer)
{
    WriteBlock(Writer);
}

bool TKalenderListe::ReadBlock(TReader& Reader)
{
    bool gelesen = false;
    {
        const TSortierungAus sortierung([this] { SortierungAus(); }, [this] { SortierungEin(); });
        gelesen = ReadBlockInhalt(Reader);
    }
    // BlockGelesen runs after the indexes are sorted again, and its result replaces the read's
    // result.
    return BlockGelesen(gelesen);
}

bool TKalenderListe::ReadBlockInhalt(TReader& Reader)
{
    try {
        const TKalenderDatei& datei = Datei();
        const QString magic = QString::fromUtf8(datei.Magic);
        // With an empty magic, as for Namenstage, no version is read and the version global keeps
        // its value.
        if (!magic.isEmpty()) {
            if (Reader.ReadString() != magic)
                return false;
            // Stored through the reference before the items are read, so the item readers can gate
            // on it. For example, Feiertage accepts versions up to 4, and a file with version 5
            // gives false.
            FVersion = Reader.ReadInteger();
            if (FVersion > datei.MaxVersion)
                return false;
        }
        ReadKopf(Reader);
        const int32_t anzahl = Reader.ReadInteger();
        // The raised error is caught below and becomes false.
        if (anzahl < 0)
            RaiseReadError();
        for (int32_t i = 0; i < anzahl; ++i)
            ReadItem(Reader);
        ReadSchluss(Reader);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void TKalenderListe::WriteBlock(TWriter& Writer)
{
    const TKalenderDatei& datei = Datei();
    const QString magic = QString::fromUtf8(datei.Magic);
    if (!magic.isEmpty()) {
        Writer.WriteString(magic);
        // This writes the table's Version, not the version last read.
        Writer.WriteInteger(datei.Version);
    }
    WriteKopf(Writer);
    // The reader reads exactly this many item records, so WriteItems must write ItemCount records
    // or every later value is misread.
    Writer.WriteInteger(ItemCount());
    WriteItems(Writer);
    WriteSchluss(Writer);
}

QString KalenderWarnungTitel()
{
    return QStringLiteral("Warnung!");
}

QStringList KalenderWarnungZeilen(TKalenderListeArt Art)
{
    const TKalenderDatei& datei = KalenderDatei(Art);
    return {QStringLiteral("Beim Lesen %1").arg(QString::fromUtf8(datei.WarnText1)),
            QStringLiteral("trat ein Fehler auf."), QString(),
            QStringLiteral("Es wurden keine %1 geladen!").arg(QString::fromUtf8(datei.WarnText2))};
}

void ReadKalenderDaten()
{
    for (const TKalenderDatei& datei : Tabelle) {
        TKalenderListe* liste = KalenderListe(datei.Art);
        // A failed list does not stop the loop: every later list is still read.
        if (liste && !liste->Read() && OnKalenderDatenWarnung)
            OnKalenderDatenWarnung(KalenderWarnungTitel(), KalenderWarnungZeilen(datei.Art));
    }
}

void WriteKalenderDatenPrint(TWriter& Writer)
{
    for (const TKalenderDatei& datei : Tabelle)
        if (TKalenderListe* liste = KalenderListe(datei.Art); liste && datei.InDruckdatei)
            liste->WritePrint(Writer);
}

bool ReadKalenderDatenPrint(TReader& Reader)
{
    // Behind a damaged block the reader stands somewhere inside it: every
    // later block would be read from the wrong bytes.
    for (const TKalenderDatei& datei : Tabelle)
        if (TKalenderListe* liste = KalenderListe(datei.Art); liste && datei.InDruckdatei)
            if (!liste->ReadPrint(Reader))
                return false;
    return true;
}

bool IstString(TValueType Typ)
{
    return Typ == vaString || Typ == vaLString || Typ == vaWString || Typ == vaUTF8String;
}
