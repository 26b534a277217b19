/*
 * Exercises the shared machinery of the calendar's list files through TZahlenListe, a list of
 * integers that stands for any kind. It covers the table of files and the warning texts, and the
 * block of magic, version, count and items with optional header and trailer values. It covers the
 * fallback for a missing file and the bar against writing over a file that was read badly or
 * replaced by print-file data. It also covers loading every registered list at start-up and
 * writing and reading all blocks of a print file in table order. Finally it checks that the old
 * file stays whole when the disk or the folder refuses a write.
 */
#include "calendar_data/kalender_dateien.h"

#include "base/filer.h"
#include "calendar_data/tests/kalender_test_hilfen.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/streams.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <memory>

using namespace kalender_test;

namespace {

// Handed to every TZahlenListe as its version; after a read it holds the version of the block
// read, 1 in the block test.
int32_t ZahlenVersion = 0;

// A list of plain integers standing in for any kind of the table.
class TZahlenListe : public TKalenderListe {
public:
    // Building a list makes it the one KalenderListe gives for its kind.
    explicit TZahlenListe(TKalenderListeArt Art) : TKalenderListe(Art, ZahlenVersion) {}

    // The items; Read refills them from the block and Write writes them in this order.
    std::vector<int32_t> Zahlen;
    // False between SortierungAus and SortierungEin, so the tests can see that a read, even a
    // failed one, ended with sorting.
    bool Sortiert = true;
    // How often DateiFehlt ran, and what it returns.
    int Fallbacks = 0;
    bool FallbackErgebnis = true;

protected:
    // Called before items are read, so a read starts from an empty list even when it fails.
    void Leeren() override { Zahlen.clear(); }
    void SortierungAus() override { Sortiert = false; }
    // Sorts once after reading. For example, a truncated block that gave 9 and 5 leaves 5, 9.
    void SortierungEin() override
    {
        Sortiert = true;
        std::sort(Zahlen.begin(), Zahlen.end());
    }
    void ReadItem(TReader& Reader) override { Zahlen.push_back(Reader.ReadInteger()); }
    int32_t ItemCount() const override { return static_cast<int32_t>(Zahlen.size()); }
    void WriteItems(TWriter& Writer) override
    {
        for (const int32_t z : Zahlen)
            Writer.WriteInteger(z);
    }
    // Runs when the list's file is missing; the single item 7 marks that it ran.
    bool DateiFehlt() override
    {
        ++Fallbacks;
        Zahlen = {7};
        return FallbackErgebnis;
    }
};

// A list with a value before the count and one after the items, as the
// festivals and the holidays have.
class TKopfListe : public TZahlenListe {
public:
    using TZahlenListe::TZahlenListe;
    // Written between the version and the count, where the festivals keep their picture layout.
    int32_t Kopf = 37;
    // Written after the last item.
    int32_t Schluss = 99;

protected:
    void ReadKopf(TReader& Reader) override { Kopf = Reader.ReadInteger(); }
    void WriteKopf(TWriter& Writer) override { Writer.WriteInteger(Kopf); }
    void ReadSchluss(TReader& Reader) override { Schluss = Reader.ReadInteger(); }
    void WriteSchluss(TWriter& Writer) override { Writer.WriteInteger(Schluss); }
};

using enum TKalenderListeArt;

// Every value goes through Int8, so the count and the items are meant to fit in one signed byte.
QByteArray Block(const QByteArray& magic, int8_t version, const std::vector<int8_t>& zahlen)
{
    QByteArray b = Str(magic) + Int8(version) + Int8(static_cast<int8_t>(zahlen.size()));
    for (const int8_t z : zahlen)
        b += Int8(z);
    return b;
}

TEST(KalenderDateien, FileTableInStartOrder)
{
    struct TErwartet {
        TKalenderListeArt Art;
        const char* Datei;
        const char* Magic;
        int32_t Version;
    };
    // The order here is the order of loading at start-up and of the blocks in a print file. The
    // name days alone have no magic and version 0.
    const TErwartet erwartet[] = {
        {TerminGruppen, "TGruppen.zkd3", "@ZKD_GRUPPEN@", 1},
        {Feiertage, "Feiertage.zkd3", "@ZKD_FEIERTAGE@", 4},
        {Festtage, "Festtage.zkd3", "@ZKD_FESTTAGE@", 3},
        {Namenstage, "Namenstage.zkd4", "", 0},
        {WTermine, "WTermine.zkd3", "@ZKD_WTERMINE@", 1},
        {ZTermine, "ZTermine.zkd3", "@ZKD_ZTermine@", 1},
        {ETermine, "ETermine.zkd3", "@ZKD_ETERMINE@", 1},
        {Urlaube, "Urlaube.zkd3", "@ZKD_URLAUB@", 1},
        {Schulferien, "SFerien.zkd3", "@ZKD_FERIEN@", 1},
        {Personen, "Personen.zkd3", "@ZKD_PERSONEN@", 1},
        {TerminArten, "TArten.zkd3", "@ZKD_TARTEN@", 1},
        {Ressourcen, "Ressourcen.zkd3", "@ZKD_RESSOURCEN@", 1},
        {ResBelegungen, "ResBelegung.zkd3", "@ZKD_RESBELEG@", 1},
        {PersZeitplaene, "PersZeitplan.zkd3", "@ZKD_PERSZP@", 1},
    };
    ASSERT_EQ(std::size(erwartet), KalenderDateien().size());
    for (size_t i = 0; i < std::size(erwartet); ++i) {
        const TKalenderDatei& d = KalenderDateien()[i];
        SCOPED_TRACE(d.Datei);
        EXPECT_EQ(d.Art, erwartet[i].Art);
        EXPECT_STREQ(d.Datei, erwartet[i].Datei);
        EXPECT_STREQ(d.Magic, erwartet[i].Magic);
        EXPECT_EQ(d.Version, erwartet[i].Version);
        // Version and MaxVersion agree for every kind, and a block of version 2 for a kind of
        // version 1 is refused below.
        EXPECT_EQ(d.MaxVersion, erwartet[i].Version);
        // Every kind but the name days goes into a print file.
        EXPECT_EQ(d.InDruckdatei, d.Art != Namenstage);
        // KalenderDatei gives the table entry itself, not a copy.
        EXPECT_EQ(&KalenderDatei(d.Art), &d);
    }
}

TEST(KalenderDateien, WarningTitleAndLines)
{
    EXPECT_EQ(KalenderWarnungTitel(), QStringLiteral("Warnung!"));
    struct TFall {
        TKalenderListeArt Art;
        const char* Zeile1;
        const char* Zeile4;
    };
    const TFall faelle[] = {
        {TerminGruppen, "Beim Lesen der Termingruppen", "Es wurden keine Termingruppen geladen!"},
        {Festtage, "Beim Lesen der Persönlichen Festtage", "Es wurden keine Persönlichen Festtage geladen!"},
        {WTermine, "Beim Lesen der Wiederkehrenden Termine", "Es wurden keine Wiederkehrende Termine geladen!"},
        {Schulferien, "Beim Lesen der Schulferien", "Es wurden keine Schulferien geladen!"},
        {TerminArten, "Beim Lesen der Terminarten", "Es wurden keine Terminarten geladen!"},
        {PersZeitplaene, "Beim Lesen der Zeit- und Einsatzpläne", "Es wurden keine Zeit- und Einsatzpläne geladen!"},
    };
    // Each warning has four lines: where the fault arose, a fixed second line, a blank line and
    // what was not loaded.
    for (const TFall& f : faelle)
        EXPECT_EQ(KalenderWarnungZeilen(f.Art),
                  QStringList({QString::fromUtf8(f.Zeile1), QStringLiteral("trat ein Fehler auf."), QString(),
                               QString::fromUtf8(f.Zeile4)}));
}

TEST(KalenderDateien, WritesTheBlockByteForByteAndReadsItBack)
{
    TDatenOrdner ordner(QStringLiteral("block"));
    TZahlenListe liste(ZTermine);
    EXPECT_EQ(KalenderListe(ZTermine), &liste);
    EXPECT_EQ(liste.DateiPfad(), DatenVerzeichnis + QStringLiteral("ZTermine.zkd3"));
    liste.Zahlen = {3, -2, 1000};
    liste.Write();
    // Magic, version 1, count 3, then the items. 1000 (0x03E8) appears in the 16-bit form: 0x03,
    // then 0xE8 and 0x03.
    EXPECT_EQ(LeseDatei(liste.DateiPfad()),
              Str("@ZKD_ZTermine@") + Int8(1) + Int8(3) + Int8(3) + Int8(-2) + QByteArray("\x03\xE8\x03", 3));

    liste.Zahlen.clear();
    // Cleared so that the read must set it again.
    ZahlenVersion = 0;
    EXPECT_TRUE(liste.Read());
    // Read sorts the items and marks the list as read from its file without calling the fallback.
    EXPECT_EQ(liste.Zahlen, (std::vector<int32_t>{-2, 3, 1000}));
    EXPECT_TRUE(liste.Sortiert);
    EXPECT_EQ(ZahlenVersion, 1);
    EXPECT_EQ(liste.Stand(), TListenStand::lsDatei);
    EXPECT_EQ(liste.Fallbacks, 0);
}

TEST(KalenderDateien, ExtraHeaderAndTrailingValues)
{
    TDatenOrdner ordner(QStringLiteral("kopf"));
    TKopfListe liste(Feiertage);
    liste.Zahlen = {5};
    liste.Write();
    // Header value 37 stands between version and count, and trailer 99 follows the item.
    EXPECT_EQ(LeseDatei(liste.DateiPfad()),
              Str("@ZKD_FEIERTAGE@") + Int8(4) + Int8(37) + Int8(1) + Int8(5) + Int8(99));
    SchreibeDatei(liste.DateiPfad(), Str("@ZKD_FEIERTAGE@") + Int8(4) + Int8(13) + Int8(0) + Int8(42));
    // A block with no items still carries and reads both extra values.
    EXPECT_TRUE(liste.Read());
    EXPECT_EQ(liste.Kopf, 13);
    EXPECT_EQ(liste.Schluss, 42);
}

TEST(KalenderDateien, FileWithoutMagicHoldsCountAndItems)
{
    TDatenOrdner ordner(QStringLiteral("ohne-magic"));
    TZahlenListe liste(Namenstage);
    liste.Zahlen = {4, 9};
    liste.Write();
    // With an empty magic neither magic nor version is written, only the count and the items.
    EXPECT_EQ(LeseDatei(liste.DateiPfad()), Int8(2) + Int8(4) + Int8(9));
    EXPECT_TRUE(liste.Read());
    EXPECT_EQ(liste.Zahlen, (std::vector<int32_t>{4, 9}));
}

TEST(KalenderDateien, MissingFileRunsTheFallback)
{
    TDatenOrdner ordner(QStringLiteral("fehlt"));
    TZahlenListe liste(Urlaube);
    liste.Zahlen = {1, 2};
    // With no file, DateiFehlt supplies the contents and its result becomes Read's.
    EXPECT_TRUE(liste.Read());
    EXPECT_EQ(liste.Fallbacks, 1);
    EXPECT_EQ(liste.Zahlen, std::vector<int32_t>{7});
    EXPECT_EQ(liste.Stand(), TListenStand::lsDatei);

    // A fallback that fails (nothing to copy or import) gives false, but
    // there is no user file to protect: the list may be written.
    liste.FallbackErgebnis = false;
    EXPECT_FALSE(liste.Read());
    EXPECT_EQ(liste.Stand(), TListenStand::lsDatei);
    liste.Write();
    EXPECT_TRUE(QFileInfo::exists(liste.DateiPfad()));
}

// Every bad file gives false, keeps what was read before the fault, leaves
// the indexes sorted and bars writing over the file.
TEST(KalenderDateien, BadFilesReadFalseAndAreNeverWrittenOver)
{
    struct TFall {
        const char* Was;
        QByteArray Daten;
        std::vector<int32_t> Rest;
    };
    // The magic is compared with case, version 2 is newer than the kind's 1, and a negative count
    // is refused. A block cut by two bytes keeps 9 and 5.
    const TFall faelle[] = {
        {"magic in upper case", Block("@ZKD_ZTERMINE@", 1, {1}), {}},
        {"newer version", Block("@ZKD_ZTermine@", 2, {1}), {}},
        {"truncated after two items", Block("@ZKD_ZTermine@", 1, {9, 5, 3}).chopped(2), {5, 9}},
        {"negative count", Str("@ZKD_ZTermine@") + Int8(1) + Int8(-1), {}},
        {"no magic at all", Int8(1), {}},
        {"empty file", QByteArray(), {}},
    };
    TDatenOrdner ordner(QStringLiteral("kaputt"));
    TZahlenListe liste(ZTermine);
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.Was);
        SchreibeDatei(liste.DateiPfad(), f.Daten);
        liste.Zahlen = {100};
        EXPECT_FALSE(liste.Read());
        EXPECT_EQ(liste.Zahlen, f.Rest);
        EXPECT_TRUE(liste.Sortiert);
        EXPECT_EQ(liste.Stand(), TListenStand::lsUnvollstaendig);
        EXPECT_THROW(liste.Write(), EWriteError);
        EXPECT_EQ(LeseDatei(liste.DateiPfad()), f.Daten);
    }
    // A good read lifts the bar.
    SchreibeDatei(liste.DateiPfad(), Block("@ZKD_ZTermine@", 1, {1}));
    EXPECT_TRUE(liste.Read());
    liste.Zahlen.push_back(2);
    // After a good read, Write replaces the file with the current items.
    liste.Write();
    EXPECT_EQ(LeseDatei(liste.DateiPfad()), Block("@ZKD_ZTermine@", 1, {1, 2}));
}

TEST(KalenderDateien, RefusedWriteNamesTheList)
{
    TDatenOrdner ordner(QStringLiteral("meldung"));
    TZahlenListe liste(Schulferien);
    // Version 9 is above the kind's version, so the read fails and writing is barred.
    SchreibeDatei(liste.DateiPfad(), Block("@ZKD_FERIEN@", 9, {}));
    ASSERT_FALSE(liste.Read());
    try {
        liste.Write();
        FAIL() << "Write did not raise";
    } catch (const EWriteError& e) {
        // The message starts with the first two warning lines joined and names the file's path.
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Beim Lesen der Schulferien trat ein Fehler auf.")))
            << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(liste.DateiPfad()));
    }
}

TEST(KalenderDateien, PrintFileDataReplacesTheListButNeverTheUsersFile)
{
    TDatenOrdner ordner(QStringLiteral("druck"));
    TZahlenListe liste(Personen);
    liste.Zahlen = {1};
    liste.Write();
    const QByteArray eigene = LeseDatei(liste.DateiPfad());
    EXPECT_FALSE(DruckdateiGeladen());

    TMemoryStream druck;
    druck.WriteBytes(QByteArray("vorher"));
    const QByteArray block = Block("@ZKD_PERSONEN@", 1, {8, 6});
    druck.WriteBytes(block);
    // The block starts after the six bytes of "vorher". ReadPrint reads from the reader's position
    // and leaves it just past the block.
    druck.SetPosition(6);
    {
        TReader reader(druck, 1024);
        EXPECT_TRUE(liste.ReadPrint(reader));
        EXPECT_EQ(reader.Position(), 6 + block.size());
    }
    EXPECT_EQ(liste.Zahlen, (std::vector<int32_t>{6, 8}));
    // Each block read from a print file records the reader's position as progress.
    EXPECT_EQ(ordner.Fortschritt, std::vector<int64_t>{6 + block.size()});
    // The list is marked as print-file data, and DruckdateiGeladen reports it.
    EXPECT_EQ(liste.Stand(), TListenStand::lsDruckdatei);
    EXPECT_TRUE(DruckdateiGeladen());
    try {
        liste.Write();
        ADD_FAILURE() << "Write did not raise";
    } catch (const EWriteError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Die Daten der Personen stammen aus einer Druckdatei und werden "
                                              "nicht in %1 gespeichert.")
                                   .arg(liste.DateiPfad()));
    }
    EXPECT_EQ(LeseDatei(liste.DateiPfad()), eigene);

    // Until the data folder is read again.
    EXPECT_TRUE(liste.Read());
    EXPECT_EQ(liste.Zahlen, std::vector<int32_t>{1});
    // Reading its own file restores its items and lifts both marks.
    EXPECT_EQ(liste.Stand(), TListenStand::lsDatei);
    EXPECT_FALSE(DruckdateiGeladen());
}

TEST(KalenderDateien, StartUpLoadsInOrderAndWarnsForEachFailure)
{
    TDatenOrdner ordner(QStringLiteral("start"));
    TZahlenListe gruppen(TerminGruppen);
    TZahlenListe namenstage(Namenstage);
    TZahlenListe arten(TerminArten);
    // Groups get a version that is too new and the term kinds a good block. The holidays' file is
    // garbage, but no holiday list is registered.
    SchreibeDatei(gruppen.DateiPfad(), Block("@ZKD_GRUPPEN@", 2, {1}));
    SchreibeDatei(arten.DateiPfad(), Block("@ZKD_TARTEN@", 1, {4}));
    SchreibeDatei(DatenVerzeichnis + QStringLiteral("Feiertage.zkd3"), QByteArray("kaputt"));
    namenstage.FallbackErgebnis = false;  // neither folder holds a name-day file

    // Reads every registered list in table order and shows one warning, title plus lines, for each
    // read that fails.
    ReadKalenderDaten();

    // The holidays have no list yet and are passed over.
    ASSERT_EQ(ordner.Warnungen.size(), 2u);
    EXPECT_EQ(ordner.Warnungen[0].first, QStringLiteral("Warnung!"));
    EXPECT_EQ(ordner.Warnungen[0].second, KalenderWarnungZeilen(TerminGruppen));
    EXPECT_EQ(ordner.Warnungen[1].second, KalenderWarnungZeilen(Namenstage));
    // The refused block leaves the groups empty.
    EXPECT_TRUE(gruppen.Zahlen.empty());
    EXPECT_EQ(arten.Zahlen, std::vector<int32_t>{4});
}

TEST(KalenderDateien, PrintFileBlocksInOrderWithoutNameDays)
{
    TDatenOrdner ordner(QStringLiteral("druckfolge"));
    // One list for every kind, each holding its kind's value, so each block can be told apart.
    std::vector<std::unique_ptr<TZahlenListe>> listen;
    for (const TKalenderDatei& d : KalenderDateien()) {
        listen.push_back(std::make_unique<TZahlenListe>(d.Art));
        listen.back()->Zahlen = {static_cast<int32_t>(d.Art)};
    }
    TMemoryStream druck;
    {
        TWriter writer(druck, 1024);
        WriteKalenderDatenPrint(writer);
    }
    QByteArray erwartet;
    // Expected: the blocks of all kinds but the name days, in table order, each with its magic and
    // version.
    for (const TKalenderDatei& d : KalenderDateien())
        if (d.Art != Namenstage)
            erwartet += Block(d.Magic, static_cast<int8_t>(d.Version), {static_cast<int8_t>(d.Art)});
    EXPECT_EQ(druck.Bytes(), erwartet);

    for (auto& l : listen)
        l->Zahlen = {-1};
    druck.SetPosition(0);
    {
        TReader reader(druck, 1024);
        ReadKalenderDatenPrint(reader);
    }
    // Reading back restores every list but the name days, which keep -1.
    for (auto& l : listen)
        EXPECT_EQ(l->Zahlen, std::vector<int32_t>{l->Art() == Namenstage ? -1 : static_cast<int32_t>(l->Art())});
    // One progress entry per block, 14 kinds less the name days; the last equals the size of the
    // whole print data.
    EXPECT_EQ(ordner.Fortschritt.size(), 13u);
    EXPECT_EQ(ordner.Fortschritt.back(), erwartet.size());
    EXPECT_TRUE(std::is_sorted(ordner.Fortschritt.begin(), ordner.Fortschritt.end()));
}

TEST(KalenderDateien, PrintFileStopsAtTheFirstDamagedBlock)
{
    TDatenOrdner ordner(QStringLiteral("druckkaputt"));
    std::vector<std::unique_ptr<TZahlenListe>> listen;
    for (const TKalenderDatei& d : KalenderDateien()) {
        listen.push_back(std::make_unique<TZahlenListe>(d.Art));
        listen.back()->Zahlen = {50 + static_cast<int32_t>(d.Art)};
        listen.back()->Write();
    }
    std::vector<QByteArray> eigene;
    for (auto& l : listen)
        eigene.push_back(LeseDatei(l->DateiPfad()));

    // The second block (the holidays) is cut in half; the third follows whole.
    const QByteArray zweiter = Block("@ZKD_FEIERTAGE@", 4, {1, 2, 3, 4});
    TMemoryStream druck;
    druck.WriteBytes(Block("@ZKD_GRUPPEN@", 1, {5, 6}) + zweiter.left(zweiter.size() / 2) +
                     Block("@ZKD_FESTTAGE@", 3, {9}));
    druck.SetPosition(0);
    {
        TReader reader(druck, 1024);
        // ReadKalenderDatenPrint fails on the cut block and reads no block after it.
        EXPECT_FALSE(ReadKalenderDatenPrint(reader));
    }
    EXPECT_EQ(listen[0]->Zahlen, (std::vector<int32_t>{5, 6}));
    // The cut list is marked as print data like the whole one, so both refuse Write. The lists
    // after it keep their own items and stay marked as read from file, and every file on disk is
    // unchanged.
    EXPECT_EQ(listen[0]->Stand(), TListenStand::lsDruckdatei);
    EXPECT_EQ(listen[1]->Stand(), TListenStand::lsDruckdatei);
    for (size_t i = 2; i < listen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(listen[i]->Zahlen, std::vector<int32_t>{50 + static_cast<int32_t>(i)});
        EXPECT_EQ(listen[i]->Stand(), TListenStand::lsDatei);
    }
    EXPECT_THROW(listen[0]->Write(), EWriteError);
    EXPECT_THROW(listen[1]->Write(), EWriteError);
    for (size_t i = 0; i < listen.size(); ++i)
        EXPECT_EQ(LeseDatei(listen[i]->DateiPfad()), eigene[i]) << i;
}

// Files may grow no larger than a few bytes while the guard lives, so that
// every write beyond them fails on the disk.
class TDateiGroessenGrenze {
public:
    // Lowers the soft limit on file size and ignores SIGXFSZ meanwhile, so a write past the limit
    // fails with an error instead of ending the process. The destructor restores both the limit
    // and the signal handler.
    explicit TDateiGroessenGrenze(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &FAlt);
        FAltSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit neu = FAlt;
        neu.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &neu);
    }
    ~TDateiGroessenGrenze()
    {
        setrlimit(RLIMIT_FSIZE, &FAlt);
        std::signal(SIGXFSZ, FAltSignal);
    }
    TDateiGroessenGrenze(const TDateiGroessenGrenze&) = delete;
    TDateiGroessenGrenze& operator=(const TDateiGroessenGrenze&) = delete;

private:
    rlimit FAlt{};
    void (*FAltSignal)(int) = nullptr;
};

TEST(KalenderDateien, FailedDiskWriteKeepsTheOldFile)
{
    TDatenOrdner ordner(QStringLiteral("voll"));
    TZahlenListe liste(ETermine);
    liste.Zahlen = {1, 2};
    liste.Write();
    const QByteArray alt = LeseDatei(liste.DateiPfad());

    // 200 values of 1000 need far more room than the old file plus 10 bytes allows.
    liste.Zahlen.assign(200, 1000);
    {
        const TDateiGroessenGrenze grenze(static_cast<rlim_t>(alt.size() + 10));
        EXPECT_THROW(liste.Write(), EStreamError);
    }
    // The old file is still whole, and no other file is left behind in the folder.
    EXPECT_EQ(LeseDatei(liste.DateiPfad()), alt);
    EXPECT_EQ(QDir(DatenVerzeichnis).entryList(QDir::Files), QStringList{QStringLiteral("ETermine.zkd3")});
}

// Root writes into read-only folders by its capability to override file
// permissions; the guard lays that capability aside while it lives.
class TOhneRechteUeberschreibung {
public:
    TOhneRechteUeberschreibung()
    {
        // If the capabilities cannot be read, nothing is changed and the destructor restores
        // nothing.
        if (syscall(SYS_capget, &FKopf, FAlt) != 0)
            return;
        __user_cap_data_struct neu[2] = {FAlt[0], FAlt[1]};
        // All three capabilities lie below 32, so they sit in the first data word. Only the
        // effective set is cleared; the permitted set still lets the destructor raise them again.
        neu[0].effective &= ~(1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH | 1u << CAP_FOWNER);
        FGesetzt = syscall(SYS_capset, &FKopf, neu) == 0;
    }
    ~TOhneRechteUeberschreibung()
    {
        if (FGesetzt)
            syscall(SYS_capset, &FKopf, FAlt);
    }
    TOhneRechteUeberschreibung(const TOhneRechteUeberschreibung&) = delete;
    TOhneRechteUeberschreibung& operator=(const TOhneRechteUeberschreibung&) = delete;

private:
    // Version 3 of the capability interface uses two data words, hence the arrays of two.
    __user_cap_header_struct FKopf{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct FAlt[2]{};
    bool FGesetzt = false;
};

TEST(KalenderDateien, ReadOnlyFolderKeepsTheOldFile)
{
    TDatenOrdner ordner(QStringLiteral("nurlesen"));
    TZahlenListe liste(ETermine);
    liste.Zahlen = {1};
    liste.Write();
    const QByteArray alt = LeseDatei(liste.DateiPfad());
    liste.Zahlen = {1, 2, 3};
    // The owner may read and enter the folder but not create files in it.
    QFile::setPermissions(DatenVerzeichnis, QFile::ReadOwner | QFile::ExeOwner);
    {
        const TOhneRechteUeberschreibung ohneRechte;
        QFile probe(DatenVerzeichnis + QStringLiteral("probe"));
        // The probe proves the folder is really closed before the write is tried.
        ASSERT_FALSE(probe.open(QIODevice::WriteOnly)) << "the folder stays writable";
        EXPECT_THROW(liste.Write(), EFCreateError);
    }
    // Write permission comes back before the checks.
    QFile::setPermissions(DatenVerzeichnis, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(LeseDatei(liste.DateiPfad()), alt);
    EXPECT_EQ(QDir(DatenVerzeichnis).entryList(QDir::Files), QStringList{QStringLiteral("ETermine.zkd3")});
}

TEST(KalenderDateien, SafeSaveReplacesWholeFiles)
{
    const QString pfad = zk::testing::MakeTestDir(QStringLiteral("sicher")) + QStringLiteral("/a.bin");
    // The shorter second save leaves no trace of the longer first.
    SpeichereDateiSicher(pfad, QByteArray("alt und lang"));
    SpeichereDateiSicher(pfad, QByteArray("neu"));
    EXPECT_EQ(LeseDatei(pfad), QByteArray("neu"));
    // A path below the file a.bin cannot be created, so the save throws EFCreateError.
    EXPECT_THROW(SpeichereDateiSicher(pfad + QStringLiteral("/gibt/es/nicht"), QByteArray("x")), EFCreateError);
}

}  // namespace
