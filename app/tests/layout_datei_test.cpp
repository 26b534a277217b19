/*
 * Tests reading and writing layout files through the LayoutTest fixture, whose Form records
 * dialogs, questions, messages and history, and whose Datei object saves, loads and opens layouts.
 * The helpers at the top write old file sections byte by byte with TWriter. Files of earlier
 * versions can then be assembled from a head, optional sections, the marker string and an object
 * list, and loaded. The tests cover a byte-exact round trip, the sections each old version
 * expects, refused and damaged files, and opening by name or path. They also cover failed saves
 * and backups, the question before an older layout is overwritten, the panel state lists, and the
 * preview and thumbnail read from a file's head.
 */
#include "app/layout_datei.h"

#include "app/tests/layout_test_env.h"
#include "base/options.h"
#include "base/zkw_options.h"
#include "calendar/feier_bilder.h"
#include "calendar/feld_kalender.h"
#include "calendar/zkw_felder_kinds.h"
#include "calendar_data/feiertage.h"
#include "controls/used_colors.h"
#include "decoration/tests/stream_fixture.h"
#include "document/layer.h"
#include "drawing/gp_pictures.h"
#include "objects/feld_bild.h"
#include "objects/feld_mengen_text.h"
#include "pictures/image_cache.h"
#include "platform/gdiplus/gp_bitmap.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>

namespace {

// A stand-in object record of layout versions below 28 in the old counted
// object list.
QByteArray AlteObjekte(int32_t ID, float X, float Y, bool MengenText, const QString& Text)
{
    // Writes a list of one object: the count, the value 0xFF01, the ID, the position, the flag
    // that makes the record a rich text instead of a plain one, and the text.
    return Written([&](TWriter& w) {
        w.WriteInteger(1);
        w.WriteInteger(0xFF01);
        w.WriteInteger(ID);
        w.WriteFloat(X);
        w.WriteFloat(Y);
        w.WriteBoolean(MengenText);
        w.WriteString(Text);
    });
}

QByteArray Kopf(int32_t DateiVersion, int32_t LayoutVersion)
{
    // The magic string comes first, then the file version; the layout version is written only from
    // file version 17, so Kopf(12, 12) carries one number only.
    return Written([&](TWriter& w) {
        w.WriteString(QStringLiteral("@@ZKW-ZKL@@"));
        w.WriteInteger(DateiVersion);
        if (DateiVersion >= 17)
            w.WriteInteger(LayoutVersion);
    });
}

// The marker string comes between the head sections and the object list; the refused-files test
// shows that another string in its place makes the file count as damaged.
QByteArray Marke() { return Written([](TWriter& w) { w.WriteString(QStringLiteral("Kalender")); }); }

// A lone False, used where a section is absent, such as the preview or the textures of version 16.
QByteArray Leer() { return Written([](TWriter& w) { w.WriteBoolean(false); }); }

QByteArray Feiertagsteil(int32_t Version)
{
    return Written([&](TWriter& w) {
        // The scope makes the holidays and holiday pictures write themselves in the format of
        // Version, so the section matches the head it is placed behind.
        const TLayoutVersionScope scope(Version);
        Feiertage->WriteLayout(w);
        FeierBilder->Write(w);
    });
}

// The picture store of layout versions up to 35 with one PNG picture:
// size, old hash, byte count, the raw bytes.
QByteArray AlterBilderteil()
{
    // An 8 x 6 picture saved as PNG into memory gives the raw bytes that the old store held.
    QImage bild(8, 6, QImage::Format_ARGB32);
    bild.fill(QColor(32, 96, 160));
    QByteArray png;
    QBuffer puffer(&png);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "PNG");
    return Written([&](TWriter& w) {
        // True announces one picture and the closing False ends the store; the size and the byte
        // count are both the PNG's length, placed around the old hash.
        w.WriteBoolean(true);
        w.WriteInteger(int64_t(png.size()));
        w.WriteInteger(int32_t(1234));
        w.WriteInteger(int64_t(png.size()));
        w.Write(png.constData(), png.size());
        w.WriteBoolean(false);
    });
}

}  // namespace

TEST_F(LayoutTest, WrittenReadAndWrittenAgainGivesTheSameBytes)
{
    TKalenderSeite* seite = Kalender->GetKalenderSeite(0);
    // After the file is read, the test expects three objects on two layers, with the calendar
    // first on layer 0 and a picture third on layer 1.
    TFeldKalender* kalender = ErsteSeiteFuellen(seite->Layers()->AddNewLayer());
    kalender->SetKalenderType(ktMonateHorz1);
    kalender->SetAnzMonate(3);
    LayoutGeaendert = true;

    Form.SpeichernDatei = Pfad(QStringLiteral("Jahr.zkl"));
    // The save takes its path from the fixture's save dialog, shown once. Success clears the
    // changed flag, names the layout after the file and records the version 24 it was written in.
    ASSERT_TRUE(Datei.LayoutSpeichern(false)) << Letzte();
    EXPECT_EQ(Form.Speicherdialoge, 1);
    EXPECT_FALSE(LayoutGeaendert);
    EXPECT_EQ(AktLayoutName, QStringLiteral("Jahr"));
    EXPECT_EQ(LayoutDateiVersion, 24);
    EXPECT_EQ(Form.Historie, std::vector<QString>{Pfad(QStringLiteral("Jahr.zkl"))});
    // The temporary file used while saving is gone after a successful save.
    EXPECT_FALSE(QFile::exists(Pfad(QStringLiteral("Jahr.~zkl"))));
    const QByteArray erste = Inhalt(Pfad(QStringLiteral("Jahr.zkl")));

    // The head: magic, versions and the preview of the A4 landscape page.
    {
        TMemoryStream stream;
        stream.WriteBytes(erste);
        stream.SetPosition(0);
        TReader reader(stream);
        EXPECT_EQ(reader.ReadString(), QStringLiteral("@@ZKW-ZKL@@"));
        EXPECT_EQ(reader.ReadInteger(), 24);
        // Layout version 37 follows file version 24, then True and the preview: the A4 landscape
        // page of 2970 x 2100 tenths divided by five gives 594 x 420 pixels.
        EXPECT_EQ(reader.ReadInteger(), 37);
        EXPECT_TRUE(reader.ReadBoolean());
        const auto vorschau = ReadGPBitmap(reader);
        ASSERT_TRUE(vorschau);
        EXPECT_EQ(vorschau->GetWidth(), 594u);
        EXPECT_EQ(vorschau->GetHeight(), 420u);
    }

    // Into a fresh document of another format.
    Felder.ClearList();
    ImageCache->Clear();
    Kalender.reset();
    // The fresh document is A4 portrait, so a landscape format after loading can only come from
    // the file.
    Kalender = std::make_unique<TTestKalender>(kfDIN_A4_Hochformat);
    ZeigeSeite(Kalender->GetKalenderSeite(0));
    AktLayoutName.clear();
    ASSERT_TRUE(Datei.LayoutLaden(Pfad(QStringLiteral("Jahr.zkl")), false));
    EXPECT_TRUE(Form.Meldungen.empty());
    EXPECT_EQ(Kalender->KalenderFormat(), kfDIN_A4_Querformat);
    ASSERT_EQ(Felder.Count(), 3);
    EXPECT_EQ(Kalender->GetKalenderSeite(0)->Layers()->Count(), 2);
    const auto* kalenderGelesen = dynamic_cast<TFeldKalender*>(Felder.Items(0));
    ASSERT_TRUE(kalenderGelesen);
    EXPECT_EQ(kalenderGelesen->KalenderType(), ktMonateHorz1);
    EXPECT_EQ(kalenderGelesen->AnzMonate(), 3);
    EXPECT_FLOAT_EQ(kalenderGelesen->PosX(), 100);
    EXPECT_EQ(kalenderGelesen->Layer(), Kalender->GetKalenderSeite(0)->Layers()->GetLayer(0));
    EXPECT_TRUE(dynamic_cast<TFeldBild*>(Felder.Items(2)));
    EXPECT_EQ(Felder.Items(2)->Layer(), Kalender->GetKalenderSeite(0)->Layers()->GetLayer(1));
    EXPECT_EQ(AktLayoutName, QStringLiteral("Jahr"));

    Form.SpeichernDatei = Pfad(QStringLiteral("Zwei.zkl"));
    ASSERT_TRUE(Datei.LayoutSpeichern(true)) << Letzte();
    // Writing the document that was read must give the first file's bytes exactly, preview
    // included.
    EXPECT_EQ(Inhalt(Pfad(QStringLiteral("Zwei.zkl"))), erste);
}

TEST_F(LayoutTest, OldFilesReadTheSectionsOfTheirVersion)
{
    // File version 12: no layout version, no preview or resources, the
    // counted object list.
    UsedColors = {0xFF123456};
    // UsedColors is set beforehand so that the old loads can be seen to leave it unchanged.
    Schreibe(Pfad(QStringLiteral("v12.zkl")),
             Kopf(12, 12) + Marke() + AlteObjekte(5, 10, 20, false, QStringLiteral("alt")));
    ASSERT_TRUE(Datei.LayoutLaden(Pfad(QStringLiteral("v12.zkl")), false));
    // There is no layout version in the head, yet the pair (12, 12) is expected, with the file
    // version serving for both.
    EXPECT_EQ(Kalender->GeleseneVersionen, std::make_pair(12, 12));
    EXPECT_EQ(LayoutDateiVersion, 12);
    ASSERT_EQ(Felder.Count(), 1);
    EXPECT_EQ(TestDaten(Felder.Items(0)).Text, QStringLiteral("alt"));
    EXPECT_EQ(UsedColors, std::vector<ARGB>{0xFF123456});

    // File version 16: preview and textures, then all holidays and no
    // holiday pictures.
    TFeiertagInfo* feiertag = Feiertage->AddInfo(std::make_unique<TFeiertagInfo>(st_DE, false));
    // The holiday is switched off before the load; a file without a holiday section turns it on
    // again. It is deleted afterwards so that the later steps start without it.
    feiertag->SetVerwenden(false);
    Schreibe(Pfad(QStringLiteral("v16.zkl")),
             Kopf(16, 16) + Leer() + Leer() + Marke() + AlteObjekte(1, 0, 0, false, QString()));
    ASSERT_TRUE(Datei.LayoutLaden(Pfad(QStringLiteral("v16.zkl")), false)) << Form.Meldungen.back().toStdString();
    EXPECT_EQ(Kalender->GeleseneVersionen, std::make_pair(16, 16));
    EXPECT_TRUE(feiertag->Verwenden());
    Feiertage->DeleteInfo(feiertag);
    EXPECT_EQ(FeierBilder->Count(), 0);
    EXPECT_EQ(UsedColors, std::vector<ARGB>{0xFF123456});

    // Layout version 19: an old rich text becomes a rich-text object with
    // its ID and place.
    Schreibe(Pfad(QStringLiteral("v19.zkl")),
             Kopf(19, 19) + Leer() + Leer() + Feiertagsteil(19) + Marke() +
                 AlteObjekte(9, 120, 80, true, QStringLiteral("{\\rtf1 Notiz}")));
    ASSERT_TRUE(Datei.LayoutLaden(Pfad(QStringLiteral("v19.zkl")), false));
    ASSERT_EQ(Felder.Count(), 1);
    const auto* mengen = dynamic_cast<TFeldMengenText*>(Felder.Items(0));
    ASSERT_TRUE(mengen);
    // The record's ID 9 is not kept and the object gets ID 1, while its position and the rich-text
    // bytes come through unchanged.
    EXPECT_EQ(mengen->ID(), 1);
    EXPECT_FLOAT_EQ(mengen->PosX(), 120);
    EXPECT_FLOAT_EQ(mengen->PosY(), 80);
    EXPECT_EQ(mengen->MengenText(), QByteArray("{\\rtf1 Notiz}"));
    EXPECT_TRUE(Form.Meldungen.empty());
}

TEST_F(LayoutTest, PictureStoreStandsWhereTheLayoutVersionPutsIt)
{
    const QByteArray bilder = AlterBilderteil();
    struct Fall {
        int32_t Version;
        QByteArray Mitte;
    };
    // Version 20 puts the holidays before the picture store, version 21 puts the store first; each
    // must still find its single picture.
    for (const Fall& fall : {Fall{20, Feiertagsteil(20) + bilder}, Fall{21, bilder + Feiertagsteil(21)}}) {
        SCOPED_TRACE(fall.Version);
        // The cache is cleared each round, so the expected count of 1 comes from this load alone.
        ImageCache->Clear();
        Schreibe(Pfad(QStringLiteral("bilder.zkl")),
                 Kopf(fall.Version, fall.Version) + Leer() + Leer() + fall.Mitte + Marke() +
                     AlteObjekte(1, 0, 0, false, QString()));
        ASSERT_TRUE(Datei.LayoutLaden(Pfad(QStringLiteral("bilder.zkl")), false));
        EXPECT_EQ(ImageCache->Count(), 1);
        EXPECT_TRUE(Form.Meldungen.empty());
    }
}

TEST_F(LayoutTest, RefusedAndDamagedFiles)
{
    struct Fall {
        QByteArray Bytes;
        QString Meldung;
        bool Unbekannt;
    };
    // A valid version-19 file. With its last six bytes cut off, it fails inside the object list
    // with the stream's own message, and the format is not reset.
    const QByteArray ganz = Kopf(19, 19) + Leer() + Leer() + Feiertagsteil(19) + Marke() +
                            AlteObjekte(1, 0, 0, false, QStringLiteral("abgeschnitten"));
    // File version 25 is above the newest 24 and layout version 38 is above the newest 37, so both
    // are refused as coming from a newer program.
    const Fall faelle[] = {
        {Kopf(25, 37), QStringLiteral("Layout: Die Datei wurde von einer höheren Programmversion erzeugt!"), true},
        {Kopf(24, 38), QStringLiteral("Layout: Die Datei wurde von einer höheren Programmversion erzeugt!"), true},
        // A negative version is a damaged head, not the oldest one.
        {Kopf(-1, -1), QStringLiteral("Layout: Allgemeiner Lesefehler! (Vermutlich ist die Datei beschädigt.)"), true},
        {Kopf(24, -5), QStringLiteral("Layout: Allgemeiner Lesefehler! (Vermutlich ist die Datei beschädigt.)"), true},
        {Written([](TWriter& w) { w.WriteString(QStringLiteral("@@ZKW-ZKP@@")); }),
         QStringLiteral("Layout: Die angegeben Datei ist keine Zeitkorb-Layoutdatei!"), true},
        {Kopf(19, 19) + Leer() + Leer() + Feiertagsteil(19) +
             Written([](TWriter& w) { w.WriteString(QStringLiteral("Kaputt")); }),
         QStringLiteral("Layout: Allgemeiner Lesefehler! (Vermutlich ist die Datei beschädigt.)"), true},
        {ganz.left(ganz.size() - 6), QStringLiteral("Lesen2: kaputt: Stream-Lesefehler"), false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.Meldung.toStdString());
        // A known format is set each round, so the check below shows whether this load reset it to
        // kfUnbekannt.
        Kalender->SetFormat(kfDIN_A4_Querformat, -1);
        Form.Meldungen.clear();
        Form.Historie.clear();
        Schreibe(Pfad(QStringLiteral("kaputt.zkl")), fall.Bytes);
        EXPECT_FALSE(Datei.LayoutLaden(Pfad(QStringLiteral("kaputt.zkl")), false));
        EXPECT_EQ(Form.Meldungen, std::vector<QString>{fall.Meldung});
        EXPECT_EQ(Kalender->KalenderFormat() == kfUnbekannt, fall.Unbekannt);
        EXPECT_EQ(Felder.Count(), 0);
        EXPECT_TRUE(AktLayoutName.isEmpty());
        EXPECT_TRUE(Form.Historie.empty());
        // The hook is called once after each failed load, so the count is the case's index plus
        // one: the third case expects 3.
        EXPECT_EQ(Form.NachLesenAufrufe, 0 + int(&fall - faelle) + 1);
    }
}

TEST_F(LayoutTest, OpeningByNameOrPathAndMissingFiles)
{
    Schreibe(Pfad(QStringLiteral("Kalender.zkl")),
             Kopf(12, 12) + Marke() + AlteObjekte(1, 0, 0, false, QStringLiteral("Kalender")));
    QDir().mkpath(Pfad(QStringLiteral("Jahre")));
    Schreibe(Pfad(QStringLiteral("Jahre/Jahr.zkl")),
             Kopf(12, 12) + Marke() + AlteObjekte(1, 0, 0, false, QStringLiteral("Jahr")));

    // A bare name resolves to Kalender.zkl in the folder that Pfad uses, and the history holds the
    // full path with its extension.
    ASSERT_TRUE(Datei.LayoutOeffnen(QStringLiteral("Kalender")));
    EXPECT_EQ(TestDaten(Felder.Items(0)).Text, QStringLiteral("Kalender"));
    EXPECT_EQ(Form.Historie.back(), Pfad(QStringLiteral("Kalender.zkl")));
    ASSERT_TRUE(Datei.LayoutOeffnen(QStringLiteral("Kalender.zkl"))) << "the extension is not added twice";
    // AktLayoutFile keeps the path without its extension.
    EXPECT_EQ(AktLayoutFile, Pfad(QStringLiteral("Kalender")));

    // A backup's name opens the layout beside it; its folder becomes the
    // last layout folder.
    ASSERT_TRUE(Datei.LayoutOeffnen(Pfad(QStringLiteral("Jahre/Jahr.zkbak"))));
    EXPECT_EQ(TestDaten(Felder.Items(0)).Text, QStringLiteral("Jahr"));
    EXPECT_EQ(AktLayoutName, QStringLiteral("Jahr"));
    EXPECT_EQ(AktLayoutFile, Pfad(QStringLiteral("Jahre/Jahr")));
    EXPECT_EQ(OldLayoutPath, Pfad(QStringLiteral("Jahre/")));

    // A relative path, as on the command line.
    const QString vorher = QDir::currentPath();
    // The working folder is restored afterwards, so the relative path does not affect later tests.
    QDir::setCurrent(Dir.path());
    EXPECT_TRUE(Datei.LayoutOeffnen(QStringLiteral("Jahre/Jahr.zkl")));
    EXPECT_EQ(AktLayoutName, QStringLiteral("Jahr"));
    QDir::setCurrent(vorher);

    // A missing file changes nothing and says nothing.
    const int32_t anzahl = Felder.Count();
    // The counts taken here show that a missing file neither loads, nor reports, nor calls the
    // after-reading hook.
    const int nachLesen = Form.NachLesenAufrufe;
    EXPECT_FALSE(Datei.LayoutOeffnen(QStringLiteral("Fehlt")));
    EXPECT_EQ(Felder.Count(), anzahl);
    EXPECT_EQ(AktLayoutName, QStringLiteral("Jahr"));
    EXPECT_TRUE(Form.Meldungen.empty());
    EXPECT_EQ(Form.NachLesenAufrufe, nachLesen);

    // The open-file dialog, and nothing when it is cancelled.
    Form.OeffnenDatei = Pfad(QStringLiteral("Kalender.zkl"));
    // An empty name asks the open dialog; an empty answer counts as a cancel and returns false.
    EXPECT_TRUE(Datei.LayoutOeffnen(QString()));
    EXPECT_EQ(AktLayoutName, QStringLiteral("Kalender"));
    Form.OeffnenDatei.clear();
    EXPECT_FALSE(Datei.LayoutOeffnen(QString()));
}

TEST_F(LayoutTest, FailedSavesKeepThePreviousFile)
{
    Form.SpeichernDatei = Pfad(QStringLiteral("Jahr.zkl"));
    ASSERT_TRUE(Datei.LayoutSpeichern(false)) << Letzte();
    const QByteArray vorher = Inhalt(Pfad(QStringLiteral("Jahr.zkl")));
    Form.Historie.clear();

    // The temporary file cannot be written.
    ASSERT_TRUE(QDir().mkpath(Pfad(QStringLiteral("Jahr.~zkl"))));
    LayoutGeaendert = true;
    // A folder in place of the temporary file makes writing fail, and the layout file keeps its
    // old bytes, the changed flag stays set and no history entry is added.
    EXPECT_FALSE(Datei.LayoutSpeichern(false));
    EXPECT_EQ(Inhalt(Pfad(QStringLiteral("Jahr.zkl"))), vorher);
    EXPECT_TRUE(LayoutGeaendert);
    ASSERT_EQ(Form.Meldungen.size(), 1u);
    EXPECT_TRUE(Form.Meldungen[0].startsWith(QStringLiteral("Schreiben: ")));
    EXPECT_TRUE(Form.Historie.empty());
    QDir(Pfad(QStringLiteral("Jahr.~zkl"))).removeRecursively();

    // The backup cannot be replaced.
    Optionen()->SetBackupFile(true);
    // With backups on, a non-empty folder where the backup goes cannot be replaced, so the save
    // fails and keeps the old file.
    ASSERT_TRUE(QDir().mkpath(Pfad(QStringLiteral("Jahr.zkbak/voll"))));
    EXPECT_FALSE(Datei.LayoutSpeichern(false));
    EXPECT_EQ(Inhalt(Pfad(QStringLiteral("Jahr.zkl"))), vorher);
    EXPECT_TRUE(LayoutGeaendert);
    QDir(Pfad(QStringLiteral("Jahr.zkbak"))).removeRecursively();
}

TEST_F(LayoutTest, BackupKeepsThePreviousState)
{
    Form.SpeichernDatei = Pfad(QStringLiteral("Jahr.zkl"));
    Optionen()->SetBackupFile(false);
    ASSERT_TRUE(Datei.LayoutSpeichern(false)) << Letzte();
    // With the backup option off, two saves leave no backup, even though the second one overwrites
    // the file.
    ASSERT_TRUE(Datei.LayoutSpeichern(false)) << Letzte();
    EXPECT_FALSE(QFile::exists(Pfad(QStringLiteral("Jahr.zkbak"))));

    Optionen()->SetBackupFile(true);
    const QByteArray erste = Inhalt(Pfad(QStringLiteral("Jahr.zkl")));
    // Changing the calendar kind makes the next save's bytes differ, so the backup can be told
    // apart from the new file.
    Kalender->SetKalenderArt(kaHeftKalender);
    ASSERT_TRUE(Datei.LayoutSpeichern(false)) << Letzte();
    EXPECT_EQ(Inhalt(Pfad(QStringLiteral("Jahr.zkbak"))), erste);
    EXPECT_NE(Inhalt(Pfad(QStringLiteral("Jahr.zkl"))), erste);
    EXPECT_FALSE(QFile::exists(Pfad(QStringLiteral("Jahr.~zkl"))));
}

TEST_F(LayoutTest, OlderLayoutsAskBeforeTheyAreOverwritten)
{
    AktLayoutName = QStringLiteral("Jahr");
    AktLayoutFile = Pfad(QStringLiteral("Jahr"));
    // A version below the current 24 makes the save ask first, and Gefragt records the path it
    // asked about.
    LayoutDateiVersion = 23;
    // "Mit anderem Namen ..." and the same file again: asked a second time.
    Form.Antworten = {2, 1};
    Form.SpeichernDatei = Pfad(QStringLiteral("Jahr.zkl"));
    ASSERT_TRUE(Datei.LayoutSpeichern(false)) << Letzte();
    EXPECT_EQ(Form.Gefragt, (std::vector<QString>{Pfad(QStringLiteral("Jahr.zkl")), Pfad(QStringLiteral("Jahr.zkl"))}));
    EXPECT_EQ(LayoutDateiVersion, 24);

    // Saved once in the current version: no more questions.
    Form.Gefragt.clear();
    ASSERT_TRUE(Datei.LayoutSpeichern(false)) << Letzte();
    EXPECT_TRUE(Form.Gefragt.empty());

    // Cancelled: nothing written.
    LayoutDateiVersion = 23;
    // Answer 3 cancels; the file was removed beforehand, so its absence shows that nothing was
    // written.
    Form.Antworten = {3};
    QFile::remove(Pfad(QStringLiteral("Jahr.zkl")));
    EXPECT_FALSE(Datei.LayoutSpeichern(false));
    EXPECT_FALSE(QFile::exists(Pfad(QStringLiteral("Jahr.zkl"))));
}

TEST_F(LayoutTest, PanelStateIsKeptAndWrittenBackWithTheNewestLists)
{
    // Layout version 36: eleven plain lists (no passepartout), five more.
    QByteArray alt;
    // Lists 0 and 15 hold one group each, written as True, the frame name and its flag; every list
    // ends with False.
    for (int i = 0; i < 16; ++i)
        alt += Written([&](TWriter& w) {
            if (i == 0 || i == 15) {
                w.WriteBoolean(true);
                w.WriteString(QStringLiteral("TFraSchatten"));
                w.WriteBoolean(i == 15);
            }
            w.WriteBoolean(false);
        });
    TEigenschaftenZustand zustand;
    // Read as version 36, all bytes are consumed. The passepartout list, which that version lacks,
    // stays empty, and the last old list lands at index 16.
    EXPECT_EQ(ReadFrom(alt, [&](TReader& r) { zustand.Read(r); }, 36), alt.size());
    EXPECT_TRUE(zustand.Liste(TEigenschaftenZustand::PassepartoutListe).empty());
    EXPECT_EQ(zustand.Liste(16), (std::vector<TEigenschaftenZustand::TGruppe>{{QStringLiteral("TFraSchatten"), true}}));
    // Written back in the newest form, the state gains the passepartout list's lone False, which
    // is one byte more.
    EXPECT_EQ(Written([&](TWriter& w) { zustand.Write(w); }).size(), alt.size() + 1);

    // A new layout: seventeen lone False.
    zustand.Clear();
    QByteArray siebzehn;
    for (int i = 0; i < 17; ++i)
        siebzehn += Leer();
    EXPECT_EQ(Written([&](TWriter& w) { zustand.Write(w); }), siebzehn);
}

TEST_F(LayoutTest, PreviewAndThumbnailOfALayoutFile)
{
    Form.SpeichernDatei = Pfad(QStringLiteral("Jahr.zkl"));
    ASSERT_TRUE(Datei.LayoutSpeichern(false)) << Letzte();
    const auto vorschau = LayoutVorschauLesen(Pfad(QStringLiteral("Jahr.zkl")));
    ASSERT_TRUE(vorschau);
    EXPECT_EQ(vorschau->GetWidth(), 594u);

    const auto miniatur = LayoutMiniaturLesen(Pfad(QStringLiteral("Jahr.zkl")));
    ASSERT_TRUE(miniatur);
    // 594 x 420 scaled to a width of 150 gives 420 * 150 / 594 = 106.06, so the height is 106.
    EXPECT_EQ(miniatur->GetWidth(), 150u);
    EXPECT_EQ(miniatur->GetHeight(), 106u);
    // An entry makes its thumbnail through the reader that the unit hooks up.
    OnLayoutImage = LayoutMiniaturLesen;
    // The hook is set to nullptr again at the end of the test.
    TImageFileInfo eintrag(nullptr, Pfad(QStringLiteral("Jahr.zkl")));
    eintrag.CreateImage();
    EXPECT_EQ(eintrag.ImageState(), bfisCreated);
    ASSERT_TRUE(eintrag.Image());
    EXPECT_EQ(eintrag.Image()->GetHeight(), 106u);

    // Version 12 has no preview section, version 19 has an absent one, and the third file is no
    // layout at all; none of them yields a thumbnail.
    for (const QByteArray& bytes : {Kopf(12, 12) + Marke(), Kopf(19, 19) + Leer(), QByteArray("kein Layout")}) {
        Schreibe(Pfad(QStringLiteral("ohne.zkl")), bytes);
        EXPECT_FALSE(LayoutMiniaturLesen(Pfad(QStringLiteral("ohne.zkl"))));
        TImageFileInfo ohne(nullptr, Pfad(QStringLiteral("ohne.zkl")));
        ohne.CreateImage();
        EXPECT_EQ(ohne.ImageState(), bfisNoImage);
        EXPECT_FALSE(ohne.Image());
    }
    OnLayoutImage = nullptr;
}
