/*
 * Tests writing, reading, splitting and joining print files through TDruckDatei, with a form that
 * records instead of showing. TDruckForm overrides the messages and the save dialog, so tests can
 * assert the exact messages, the proposed name and how often data is reloaded. DruckDateiTest
 * builds a layout document, clears the fonts folder and image cache, and resets DatenNeuLaden at
 * the end so the tests stay independent. Most tests make bytes with Erzeugt, write them with
 * Schreibe, load them with Laden, and then compare the document's state.
 */
#include "app/druck_datei.h"

#include "app/dm_zentral.h"
#include "app/frm_main.h"
#include "app/tests/layout_test_env.h"
#include "base/filer.h"
#include "base/font_lists.h"
#include "base/layout_fonts.h"
#include "controls/ext_dlg.h"
#include "calendar/feld_kalender.h"
#include "document/layer.h"
#include "objects/feld_bild.h"
#include "objects/feld_mengen_text.h"
#include "objects/feld_objekt.h"
#include "pictures/image_cache.h"
#include "platform/gdi/gdi_fonts.h"
#include "platform/vcl/streams.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QImage>

namespace {

// Writes the current document to memory as a print file; the result serves as expected bytes and,
// altered, as input.
QByteArray Erzeugt()
{
    TMemoryStream stream;
    TDruckDatei::Erzeugen(stream);
    return stream.Bytes();
}

// The filer bytes of what Schreiben writes.
template <class F>
QByteArray Filer(F Schreiben)
{
    TMemoryStream stream;
    {
        // The inner block ends the writer's life before Bytes is read.
        TWriter writer(stream);
        Schreiben(writer);
    }
    return stream.Bytes();
}

class TDruckForm : public TDruckDateiForm {
public:
    // Counts a reload only when DatenNeuLaden is set at the time of the call, so a load that never
    // set it leaves Nachgeladen at 0.
    void DatenNachladen() override { Nachgeladen += DatenNeuLaden ? 1 : 0; }
    void NachLesen() override { ++NachLesenAufrufe; }
    // Records the proposed name and answers with SpeichernDatei instead of asking the user.
    QString SDPrintFile(const QString& Vorschlag) override
    {
        Vorgeschlagen = Vorschlag;
        return SpeichernDatei;
    }
    void MsgOLEObjekte() override { Meldungen.push_back(QStringLiteral("OLE")); }
    void MsgSplitFile(const QString& Name, const QString& Letzter) override
    {
        // Records the part range as the name with 01 and the last name, giving for example
        // "(X.zkp01 .. X.zkp02)".
        Meldungen.push_back(QStringLiteral("(") + Name + QStringLiteral("01 .. ") + Letzter + QStringLiteral(")"));
    }
    void MsgSplitFehler(const QString& Datei) override { Meldungen.push_back(QStringLiteral("Teilen: ") + Datei); }
    void MsgPrintFileError(const QString& Datei, const QString& Grund) override
    {
        // Only the file name is kept, so the expectations need no temporary path.
        Meldungen.push_back(QFileInfo(Datei).fileName() + QStringLiteral(": ") + Grund);
    }
    void MsgNeueSchriften(const QStringList& Schriften) override { NeueSchriften = Schriften; }

    std::vector<QString> Meldungen;
    QStringList NeueSchriften;
    QString SpeichernDatei;
    QString Vorgeschlagen;
    int Nachgeladen = 0;
    int NachLesenAufrufe = 0;
};

struct DruckDateiTest : LayoutTest {
    TDruckForm DForm;
    TDruckDatei Druck{&DForm};

    void SetUp() override
    {
        LayoutTest::SetUp();
        // Fonts from earlier tests are removed, so the font test sees only what its own file
        // installs.
        QDir(FontsFolder()).removeRecursively();
        ImageCache->Clear();
        Kalender->SetFormat(kfDIN_A4_Querformat, -1);
    }
    void TearDown() override
    {
        QDir(FontsFolder()).removeRecursively();
        // Laden sets DatenNeuLaden; resetting it here keeps it from reaching the next test.
        DatenNeuLaden = false;
        LayoutTest::TearDown();
    }

    void Fuelle() { ErsteSeiteFuellen(nullptr); }

    std::string Letzte() const
    {
        // The last message or an empty string, streamed after a failed ASSERT to say why a load
        // failed.
        return DForm.Meldungen.empty() ? std::string() : DForm.Meldungen.back().toStdString();
    }
};

TEST_F(DruckDateiTest, WrittenReadAndWrittenAgainGivesTheSameBytes)
{
    Fuelle();
    AktLayoutName = QStringLiteral("Jahr");
    const QByteArray erste = Erzeugt();
    // Magic, print-file version 2, file version 24, layout version 37 and
    // an empty font section; four closing False.
    EXPECT_EQ(erste.left(20).toHex(' '), QByteArray("06 0b 40 40 5a 4b 57 2d 56 43 50 40 40 02 02 02 18 02 25 08"));
    EXPECT_EQ(erste.right(4), QByteArray(4, '\x08'));

    DForm.SpeichernDatei = Pfad(QStringLiteral("X.zkp"));
    // Aufbereiten proposes the old layout path plus AktLayoutName and writes to the path the form
    // answers with.
    ASSERT_TRUE(Druck.Aufbereiten());
    EXPECT_EQ(DForm.Vorgeschlagen, OldLayoutPath + QStringLiteral("Jahr.zkp"));
    EXPECT_EQ(Inhalt(Pfad(QStringLiteral("X.zkp"))), erste);

    // Into a fresh document of another format.
    Felder.ClearList();
    ImageCache->Clear();
    Kalender->SetFormat(kfDIN_A4_Hochformat, -1);
    AktLayoutName.clear();
    // The document was cleared, set to another format and left without a name, so the load itself
    // must restore the objects, the landscape format and a name.
    ASSERT_TRUE(Druck.Laden(Pfad(QStringLiteral("X.zkp")))) << Letzte();
    EXPECT_TRUE(DForm.Meldungen.empty());
    EXPECT_TRUE(DatenNeuLaden);
    EXPECT_EQ(Kalender->KalenderFormat(), kfDIN_A4_Querformat);
    EXPECT_EQ(Felder.Count(), 3);
    // The name comes from the loaded file's base name: X from X.zkp.
    EXPECT_EQ(AktLayoutName, QStringLiteral("X"));
    EXPECT_EQ(DForm.NachLesenAufrufe, 1);
    // Writing the loaded document again gives the same bytes, so nothing is lost between read and
    // write.
    EXPECT_EQ(Erzeugt(), erste);

    // Saving without choosing a name writes X.zkl beside it.
    ASSERT_TRUE(Datei.LayoutSpeichern(false));
    EXPECT_EQ(Form.Speicherdialoge, 0);
    EXPECT_TRUE(QFile::exists(Pfad(QStringLiteral("X.zkl"))));
}

TEST_F(DruckDateiTest, RefusedFilesChangeNothing)
{
    Fuelle();
    const QByteArray gut = Erzeugt();
    // Writes only the four head fields; the rest of a good file is appended after them.
    const auto kopf = [](const QString& Magic, int32_t Druck, int32_t Datei, int32_t Layout) {
        return Filer([&](TWriter& w) {
            w.WriteString(Magic);
            w.WriteInteger(Druck);
            w.WriteInteger(Datei);
            w.WriteInteger(Layout);
        });
    };
    const QString magic = QStringLiteral("@@ZKW-VCP@@");
    struct Fall {
        QByteArray Bytes;
        QString Grund;
        bool MitRest = true;
    };
    const Fall faelle[] = {
        {kopf(QStringLiteral("@@ZKW-ZKL@@"), 2, 24, 37), QStringLiteral("Die Datei ist keine Druckdatei!")},
        {kopf(magic, 3, 24, 37),
         QStringLiteral("Die Datei hat die Version 3,\rdas Programm kann aber nur bis Version 2 verarbeiten!")},
        {kopf(magic, 2, 25, 37),
         QStringLiteral("Die Datei hat die Layout-Version 25,\rdas Programm kann aber nur bis Version 24 verarbeiten!")},
        {kopf(magic, 2, 24, 38),
         QStringLiteral("Die Datei hat die Layout-Version 38,\rdas Programm kann aber nur bis Version 37 verarbeiten!")},
        // A negative version is a damaged head.
        {kopf(magic, 2, 24, -1), QStringLiteral("Das Lesen der Datei verursachte einen unbekannten Fehler")},
        // Cut inside the head.
        {kopf(magic, 2, 24, 37).left(15), QStringLiteral("Das Lesen der Datei verursachte einen unbekannten Fehler"),
         false},
    };
    AktLayoutName = QStringLiteral("Mein");
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.Grund.toStdString());
        DForm.Meldungen.clear();
        // The good file's bytes from offset 20 follow the test head, so only the head differs; the
        // cut case is written on its own.
        Schreibe(Pfad(QStringLiteral("alt.zkp")), fall.MitRest ? fall.Bytes + gut.mid(20) : fall.Bytes);
        EXPECT_FALSE(Druck.Laden(Pfad(QStringLiteral("alt.zkp"))));
        // Exactly one message, with the file name and the reason.
        EXPECT_EQ(DForm.Meldungen, std::vector<QString>{QStringLiteral("alt.zkp: ") + fall.Grund});
        // Nothing changed: the three objects and the old name stay, the reload flag stays off and
        // no reload runs.
        EXPECT_EQ(Felder.Count(), 3);
        EXPECT_EQ(AktLayoutName, QStringLiteral("Mein"));
        EXPECT_FALSE(DatenNeuLaden);
        EXPECT_EQ(DForm.Nachgeladen, 0);
    }

    // Print-file version 1 is read like 2.
    QByteArray eins = gut;
    eins[14] = '\x01';
    Schreibe(Pfad(QStringLiteral("eins.zkp")), eins);
    EXPECT_TRUE(Druck.Laden(Pfad(QStringLiteral("eins.zkp")))) << Letzte();
}

TEST_F(DruckDateiTest, FileCutInsideTheObjectsLeavesANewCalendarAndTheUsersData)
{
    Fuelle();
    Kalender->SetFormat(kfDIN_A3_Hochformat, -1);
    const QByteArray gut = Erzeugt();
    // Dropping the last 30 bytes cuts the file inside the objects, after the head has been read.
    Schreibe(Pfad(QStringLiteral("kurz.zkp")), gut.left(gut.size() - 30));
    AktLayoutName = QStringLiteral("Mein");
    AktLayoutFile = Pfad(QStringLiteral("Mein"));
    EXPECT_FALSE(Druck.Laden(Pfad(QStringLiteral("kurz.zkp"))));
    EXPECT_EQ(DForm.Meldungen,
              std::vector<QString>{QStringLiteral("kurz.zkp: Das Lesen der Datei verursachte einen unbekannten Fehler")});
    // A failure past the head leaves a new, empty calendar: the format goes from A3 portrait back
    // to A4 landscape, the name and file are cleared, and the user's data is reloaded once.
    EXPECT_EQ(DForm.Nachgeladen, 1);
    EXPECT_EQ(Kalender->KalenderFormat(), kfDIN_A4_Querformat);
    EXPECT_EQ(Felder.Count(), 0);
    EXPECT_TRUE(AktLayoutName.isEmpty());
    EXPECT_TRUE(AktLayoutFile.isEmpty());
}

TEST_F(DruckDateiTest, LargeFilesAreSplitAndJoinedAgain)
{
    const QString datei = Pfad(QStringLiteral("X.zkp"));
    // At the part size: one file; stale parts of an earlier save go.
    Schreibe(datei + QStringLiteral("01"), "alt");
    // A file of exactly DruckDateiTeilGroesse bytes is not split, and the stale part 01 beside it
    // is removed.
    Schreibe(datei, QByteArray(DruckDateiTeilGroesse, 'a'));
    Druck.Teilen(datei);
    EXPECT_TRUE(QFile::exists(datei));
    EXPECT_FALSE(QFile::exists(datei + QStringLiteral("01")));
    EXPECT_TRUE(DForm.Meldungen.empty());

    // One byte more: two parts, the file gone, an old third part gone.
    Schreibe(datei + QStringLiteral("03"), "alt");
    // DruckDateiTeilGroesse + 1 bytes gives part 01 at full size and part 02 holding the last
    // byte.
    Schreibe(datei, QByteArray(DruckDateiTeilGroesse, 'a') + 'b');
    Druck.Teilen(datei);
    EXPECT_FALSE(QFile::exists(datei));
    EXPECT_EQ(QFileInfo(datei + QStringLiteral("01")).size(), DruckDateiTeilGroesse);
    EXPECT_EQ(Inhalt(datei + QStringLiteral("02")), QByteArray("b"));
    EXPECT_FALSE(QFile::exists(datei + QStringLiteral("03")));
    EXPECT_EQ(DForm.Meldungen, std::vector<QString>{QStringLiteral("(X.zkp01 .. X.zkp02)")});

    // Choosing the first part joins the parts and loads the file.
    Fuelle();
    const QByteArray gut = Erzeugt();
    // Split by hand at 100 bytes; loading part 01 first joins the parts into X.zkp, which then
    // holds the whole file.
    Schreibe(datei + QStringLiteral("01"), gut.left(100));
    Schreibe(datei + QStringLiteral("02"), gut.mid(100));
    Felder.ClearList();
    ASSERT_TRUE(Druck.Laden(datei + QStringLiteral("01"))) << Letzte();
    EXPECT_EQ(Inhalt(datei), gut);
    EXPECT_EQ(Felder.Count(), 3);
    EXPECT_EQ(AktLayoutName, QStringLiteral("X"));

    // Parts that cannot be joined (a folder stands in the file's place)
    // are refused before anything changes.
    QFile::remove(datei);
    // A folder at the joined file's path makes the join fail; the message names X.zkp, not the
    // part.
    QDir().mkpath(datei);
    AktLayoutName = QStringLiteral("Mein");
    const int nachgeladen = DForm.Nachgeladen;
    EXPECT_FALSE(Druck.Laden(datei + QStringLiteral("01")));
    EXPECT_EQ(Letzte(), "X.zkp: Das Lesen der Datei verursachte einen unbekannten Fehler");
    EXPECT_EQ(Felder.Count(), 3);
    EXPECT_EQ(AktLayoutName, QStringLiteral("Mein"));
    EXPECT_EQ(DForm.Nachgeladen, nachgeladen);
}

TEST_F(DruckDateiTest, LargeFilesAreSavedInPartsAndWholeWhenThePartsFail)
{
    Fuelle();
    // A picture that is never decoded: its size is given.
    TMemoryStream bild;
    // Twice the part size in picture bytes, plus the rest of the document, needs three parts.
    bild.SetBytes(QByteArray(2 * DruckDateiTeilGroesse, 'p'));
    TMemoryImage* gross = ImageCache->AddBild(bild, 10, 10);
    ASSERT_NE(gross, nullptr);
    const QByteArray gut = Erzeugt();
    ASSERT_GT(gut.size(), 2 * DruckDateiTeilGroesse);
    const QString datei = Pfad(QStringLiteral("X.zkp"));
    // Path of part Nummer; the expectations show part 1 as X.zkp01.
    const auto teil = [&](int Nummer) { return DruckDateiTeil(datei, Nummer); };
    const auto dateien = [&] {
        return QDir(QFileInfo(datei).path()).entryList({QStringLiteral("X.zkp*")}, QDir::Files, QDir::Name);
    };

    // An unsplit file and two later parts of earlier saves go.
    Schreibe(datei, "alt");
    Schreibe(teil(4), "alt");
    Schreibe(teil(5), "alt");
    // Saving removes the unsplit X.zkp and the parts 04 and 05 left from earlier saves.
    Druck.Speichern(datei);
    EXPECT_EQ(dateien(), (QStringList{QStringLiteral("X.zkp01"), QStringLiteral("X.zkp02"), QStringLiteral("X.zkp03")}));
    EXPECT_EQ(QFileInfo(teil(1)).size(), DruckDateiTeilGroesse);
    EXPECT_EQ(QFileInfo(teil(2)).size(), DruckDateiTeilGroesse);
    EXPECT_EQ(Inhalt(teil(1)) + Inhalt(teil(2)) + Inhalt(teil(3)), gut);
    EXPECT_EQ(DForm.Meldungen, std::vector<QString>{QStringLiteral("(X.zkp01 .. X.zkp03)")});

    // A second part that cannot be put in place: the file stays whole.
    DForm.Meldungen.clear();
    QFile::remove(teil(2));
    // A folder at part 02's path makes the split fail; the message names the whole file, which
    // stays unsplit while every part is removed.
    ASSERT_TRUE(QDir().mkpath(teil(2)));
    Druck.Speichern(datei);
    EXPECT_EQ(Inhalt(datei), gut);
    EXPECT_EQ(dateien(), QStringList{QStringLiteral("X.zkp")});
    EXPECT_EQ(DForm.Meldungen, std::vector<QString>{QStringLiteral("Teilen: ") + datei});
    ASSERT_TRUE(QDir(teil(2)).removeRecursively());

    // Small again: one file, the parts gone.
    DForm.Meldungen.clear();
    // Saved large first so the parts exist, then saved again without the picture: the parts go and
    // only X.zkp remains. The one message comes from the first, still large save.
    Druck.Speichern(datei);
    ImageCache->RemoveImage(gross);
    const QByteArray klein = Erzeugt();
    Druck.Speichern(datei);
    EXPECT_EQ(Inhalt(datei), klein);
    EXPECT_EQ(dateien(), QStringList{QStringLiteral("X.zkp")});
    EXPECT_EQ(DForm.Meldungen, std::vector<QString>{QStringLiteral("(X.zkp01 .. X.zkp03)")});
}

TEST_F(DruckDateiTest, LegacyEmbeddedObjectsCannotTravel)
{
    TKalenderSeite* seite = Kalender->GetKalenderSeite(0);
    // An embedded-object field on the first page's Bereich1.
    GetAktLayer()->AddFeld(std::make_unique<TFeldObjekt>(seite->Bereich1(), nullptr, 0.0f, 0.0f), nullptr);
    DForm.SpeichernDatei = Pfad(QStringLiteral("ole.zkp"));
    // Refused before any name is asked for: nothing proposed, no file written, only the OLE
    // message.
    EXPECT_FALSE(Druck.Aufbereiten());
    EXPECT_EQ(DForm.Meldungen, std::vector<QString>{QStringLiteral("OLE")});
    EXPECT_TRUE(DForm.Vorgeschlagen.isEmpty());
    EXPECT_FALSE(QFile::exists(Pfad(QStringLiteral("ole.zkp"))));
}

TEST_F(DruckDateiTest, FontsOfAPrintFileAreInstalledAndListed)
{
    QFile dejaVu(FontFileOfFullName(QStringLiteral("DejaVu Sans")));
    ASSERT_TRUE(dejaVu.open(QIODevice::ReadOnly));
    const QByteArray bytes = dejaVu.readAll();
    // The head is rewritten with three font entries ahead of the rest of a good file.
    const QByteArray rest = Erzeugt().mid(19);
    const QByteArray datei = Filer([&](TWriter& w) {
        w.WriteString(QStringLiteral("@@ZKW-VCP@@"));
        w.WriteInteger(2);
        w.WriteInteger(24);
        w.WriteInteger(37);
        // Each entry is a True flag, the font name, a file name, the byte count and the bytes.
        const auto eintrag = [&](const QString& Schrift, const QString& Name, const QByteArray& Daten) {
            w.WriteBoolean(true);
            w.WriteString(Schrift);
            w.WriteString(Name);
            w.WriteInteger(int32_t(Daten.size()));
            w.Write(Daten.constData(), Daten.size());
        };
        // Of the three entries, only the last is installed, and its ../../ part is dropped, so it
        // lands as x.ttf in the fonts folder; NeueSchriften lists that entry's font name.
        eintrag(QStringLiteral("Programm"), QStringLiteral("a.exe"), QByteArray("MZ"));
        eintrag(QStringLiteral("Kaputt"), QStringLiteral("g.ttf"), QByteArray(64, 'g'));
        eintrag(QStringLiteral("Zeitkorb Neu"), QStringLiteral("../../x.ttf"), bytes);
    }) + rest;
    Schreibe(Pfad(QStringLiteral("schriften.zkp")), datei);
    ASSERT_TRUE(Druck.Laden(Pfad(QStringLiteral("schriften.zkp")))) << Letzte();
    EXPECT_EQ(QDir(FontsFolder()).entryList(QDir::Files), QStringList{QStringLiteral("x.ttf")});
    EXPECT_EQ(DForm.NeueSchriften, QStringList{QStringLiteral("Zeitkorb Neu")});
    // The installed file holds the DejaVu Sans bytes, whatever font name the entry gave.
    const int id = QFontDatabase::addApplicationFont(FontsFolder() + QStringLiteral("x.ttf"));
    EXPECT_TRUE(QFontDatabase::applicationFontFamilies(id).contains(QStringLiteral("DejaVu Sans")));
}

TEST(DruckDateiMeldungen, PlaceholdersAreFilledInOrder)
{
    std::vector<std::pair<QString, QStringList>> gezeigt;
    // Catches every dialog, recording its title and info lines and answering 1, so the real
    // TDruckDateiForm messages run without showing.
    OnDialogAusfuehren = [&](TExtDialog& Dialog) {
        gezeigt.emplace_back(Dialog.Title, Dialog.Info.ToQStringList());
        return 1;
    };
    TDruckDateiForm form;
    // The %s in the names checks that placeholders are filled in order and that the inserted text
    // is not filled again.
    form.MsgSplitFile(QStringLiteral("X%s.zkp"), QStringLiteral("X%s.zkp02"));
    form.MsgPrintFileError(QStringLiteral("/tmp/a.zkp"), QStringLiteral("Die Datei ist keine Druckdatei!"));
    // Cleared so the hook does not reach later tests.
    OnDialogAusfuehren = nullptr;
    ASSERT_EQ(gezeigt.size(), 2u);
    EXPECT_EQ(gezeigt[0].first, QStringLiteral("Hinweis:"));
    EXPECT_EQ(gezeigt[0].second.value(1), QStringLiteral("(X%s.zkp01 .. X%s.zkp02)"));
    EXPECT_EQ(gezeigt[1].first, QStringLiteral("Lesen der Druck-Datei:"));
    EXPECT_EQ(gezeigt[1].second, (QStringList{QStringLiteral("Beim Lesen der Druck-Datei"),
                                              QStringLiteral("\"/tmp/a.zkp\""),
                                              QStringLiteral("trat folgender Fehler auf:"),
                                              QStringLiteral("Die Datei ist keine Druckdatei!")}));
}

}  // namespace
