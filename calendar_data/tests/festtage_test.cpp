#include "calendar_data/festtage.h"

#include "base/filer.h"
#include "base/layout_version.h"
#include "calendar_data/feiertage.h"
#include "calendar_data/termin_gruppen.h"
#include "calendar_data/tests/kalender_test_hilfen.h"
#include "pictures/bild_infos.h"
#include "pictures/image_cache.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/streams.h"
#include "platform/vcl/string_list.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QThread>

using namespace kalender_test;

namespace {

// One byte: 0x09 for true and 0x08 for false, the same bytes TWriter::WriteBoolean gives in the
// base record test of TFTagInfo.
QByteArray Bool(bool v)
{
    return QByteArray(1, v ? '\x09' : '\x08');
}

QByteArray Int16(int16_t v)
{
    // A 16-bit value: the lead byte 0x03, then the low and the high byte. For example, 1980
    // (0x07BC) gives 03 BC 07, and negative values keep their two's-complement bytes through the
    // masks.
    return QByteArray("\x03", 1) + static_cast<char>(v & 0xFF) + static_cast<char>((v >> 8) & 0xFF);
}

QByteArray Utf8(const QString& s)
{
    // The byte 0x14, then the length of the UTF-8 bytes in four bytes, low byte first, then the
    // bytes themselves. The length counts bytes, not characters, so "¬" and "¦" add two each.
    const QByteArray b = s.toUtf8();
    QByteArray r("\x14", 1);
    for (int i = 0; i < 4; ++i)
        r += static_cast<char>((b.size() >> (8 * i)) & 0xFF);
    return r + b;
}

// Runs Schreibe on a writer over a fresh memory stream and returns what reached the stream. The
// inner block ends the writer's life before the bytes are taken, so it is done with the stream
// first.
QByteArray Geschrieben(const std::function<void(TWriter&)>& Schreibe)
{
    TMemoryStream stream;
    {
        TWriter writer(stream);
        Schreibe(writer);
    }
    return stream.Bytes();
}

// A picture record of layout version 13: the source (none stored, no
// path), the output stage, the clip, transparency and colour settings, the
// effect, then the vignette (on, black, factor 7, circular, 75 % and 50 %).
QByteArray BildV13()
{
    return Geschrieben([](TWriter& w) {
        w.WriteBoolean(false);
        w.WriteString(QString());
        w.WriteString(QString());
        w.WriteInteger(int32_t(iosMaxSize));
        w.WriteBoolean(false);
        w.WriteInteger(0);
        w.WriteBoolean(false);
        w.WriteFloat(1.0);
        w.WriteInteger(int64_t(0xFF000000));
        w.WriteBoolean(false);
        w.WriteInteger(int64_t(0xFFFFFFFF));
        w.WriteBoolean(true);
        for (int32_t v : {0, 0, 0, 0})
            w.WriteInteger(v);
        w.WriteBoolean(false);
        w.WriteBoolean(false);
        w.WriteInteger(0);
        w.WriteBoolean(false);
        for (int32_t v : {100, 100, 100, 0, 0, 0})
            w.WriteInteger(v);
        w.WriteInteger(0);
        w.WriteInteger(0);
        w.WriteBoolean(true);
        w.WriteInteger(int32_t(vmSchwarz));
        w.WriteInteger(int64_t(0xFF0000FF));
        w.WriteInteger(7);
        w.WriteInteger(int32_t(bfCircular));
        w.WriteInteger(75);
        w.WriteInteger(50);
    });
}

// An item record: base record, group id, month, day, VerwJahr, year,
// Einmalig, XMal, VerwBild, picture present and the picture.
QByteArray Item(const QByteArray& Text, int8_t Gruppe, int8_t Monat, int8_t Tag, int16_t Jahr,
                const QByteArray& Bild = {})
{
    // Anzeigen is written on and Hervorheben off, the year is used and written as 16 bits,
    // Einmalig is off and XMal on. Without a picture both picture switches are false and no
    // picture bytes follow.
    return Text + Bool(true) + Bool(false) + Int8(Gruppe) + Int8(Monat) + Int8(Tag) + Bool(true) + Int16(Jahr) +
           Bool(false) + Bool(true) + Bool(!Bild.isEmpty()) + Bool(!Bild.isEmpty()) + Bild;
}

// An old item of "Standard.dzkft" or "Feiertage.dcl".
QByteArray AltesItem(int32_t Version, const QByteArray& Name, int8_t Monat, int8_t Tag)
{
    // Version 3 and later open with two bytes (5, 6) and put seven bytes of 1 after the name.
    // Earlier versions open with one byte and put a single false switch there; both forms end with
    // month and day. For example, version 2, "Zoe", 12, 1 gives 5, true, true, "Zoe", false, 12,
    // 1.
    QByteArray b = Int8(5);
    if (Version >= 3)
        b += Int8(6);
    b += Bool(true) + Bool(true) + Str(Name);
    if (Version < 3)
        b += Bool(false);
    else
        for (int i = 0; i < 7; ++i)
            b += Int8(1);
    return b + Int8(Monat) + Int8(Tag);
}

class FesttageTest : public ::testing::Test {
protected:
    // FOrdner is a member, so it is built before the body runs and exists before any store starts.
    FesttageTest() : FOrdner(QStringLiteral("festtage"))
    {
        InitImageCache();
        InitTerminGruppen();
        InitFesttage();
        // Items whose group id byte is 1 are read into this group, as the first test checks.
        FGruppe = TerminGruppen->AddGruppe(QStringLiteral("Familie"));
    }
    ~FesttageTest() override
    {
        // Stops the stores in the reverse order of their start.
        DoneFesttage();
        DoneTerminGruppen();
        DoneImageCache();
    }

    // Takes the day before the month. The new info belongs to FGruppe unless another group is
    // given. Festtage takes ownership, and the returned pointer is the one it holds, so changes
    // made through it act on the stored festival.
    TFesttagInfo* Neu(const QString& Text, uint16_t Tag, uint16_t Monat, TTerminGruppe* Gruppe = nullptr)
    {
        auto info = std::make_unique<TFesttagInfo>(Gruppe ? Gruppe : FGruppe);
        info->SetText(Text);
        info->SetTag(Tag);
        info->SetMonat(Monat);
        return Festtage->AddInfo(std::move(info));
    }

    // A file name under the test's data folder, used for the older files the store looks for.
    static QString Pfad(const char* Datei) { return DatenVerzeichnis + QString::fromUtf8(Datei); }

    TDatenOrdner FOrdner;
    TTerminGruppe* FGruppe = nullptr;
};

TEST_F(FesttageTest, BlockOfVersion3ReadsAndWritesBackByteForByte)
{
    const QByteArray bild = Geschrieben([](TWriter& w) { TBildInfos().Write(w); });
    // Magic, block version 3, picture layout 37, count 2. Anna carries a picture with default
    // settings; the second item has the marks ¬ and ¦ in its text and carries no picture.
    const QByteArray block = Str("@ZKD_FESTTAGE@") + Int8(3) + Int8(37) + Int8(2) +
                             Item(Str("Anna"), 1, 3, 3, 1980, bild) +
                             Item(Utf8(QString::fromUtf8("Ge¬burts¦tag")), 1, 12, 24, 1950);
    SchreibeDatei(Festtage->DateiPfad(), block);
    ASSERT_TRUE(Festtage->Read());
    ASSERT_EQ(Festtage->Count(), 2);
    const TFesttagInfo* anna = Festtage->GetItem(0);
    const TFesttagInfo* geburtstag = Festtage->GetItem(1);
    EXPECT_EQ(anna->Gruppe(), FGruppe);
    EXPECT_EQ(anna->Monat(), 3);
    EXPECT_EQ(anna->Jahr(), 1980);
    EXPECT_TRUE(anna->VerwJahr() && anna->XMal() && anna->ZeigeBild());
    EXPECT_FALSE(anna->Einmalig() || anna->Hervorheben());
    EXPECT_EQ(geburtstag->BildInfos, nullptr);
    // From block version 3 on, the marks stay in Text but are dropped from Name.
    EXPECT_EQ(geburtstag->Name(), QStringLiteral("Geburtstag"));
    EXPECT_EQ(geburtstag->Text(), QString::fromUtf8("Ge¬burts¦tag"));

    // Removing the file first makes the comparison prove that Write produced every byte anew.
    QFile::remove(Festtage->DateiPfad());
    Festtage->Write();
    EXPECT_EQ(LeseDatei(Festtage->DateiPfad()), block);

    TMemoryStream druck;
    {
        TWriter writer(druck, 1024);
        // The print file takes exactly the same block as the data file.
        Festtage->WritePrint(writer);
    }
    EXPECT_EQ(druck.Bytes(), block);
}

TEST_F(FesttageTest, OlderBlocksAndBadValues)
{
    // Version 2: no marks in the texts, pictures of the stated layout version.
    SchreibeDatei(Festtage->DateiPfad(), Str("@ZKD_FESTTAGE@") + Int8(2) + Int8(37) + Int8(1) +
                                             Item(Utf8(QString::fromUtf8("Ge¬burts¦tag")), 7, 1, 2, 2000));
    ASSERT_TRUE(Festtage->Read());
    ASSERT_EQ(Festtage->Count(), 1);
    EXPECT_EQ(Festtage->GetItem(0)->Text(), QString::fromUtf8("Ge¬burts¦tag"));
    EXPECT_EQ(Festtage->GetItem(0)->Name(), QString::fromUtf8("Ge¬burts¦tag"));
    // Group 7 does not exist.
    EXPECT_EQ(Festtage->GetItem(0)->Gruppe(), TerminGruppen->Standard());

    // Version 1: no picture version; its pictures have the form of layout 13.
    SchreibeDatei(Festtage->DateiPfad(), Str("@ZKD_FESTTAGE@") + Int8(1) + Int8(2) +
                                             Item(Str("Anna"), 1, 3, 3, 1980, BildV13()) +
                                             Item(Str("Bernd"), 1, 3, 5, 1981));
    // After the version byte the count follows at once. Anna's picture, written in the layout-13
    // form, is read with its vignette settings.
    ASSERT_TRUE(Festtage->Read());
    ASSERT_EQ(Festtage->Count(), 2);
    ASSERT_NE(Festtage->GetItem(0)->BildInfos, nullptr);
    EXPECT_EQ(Festtage->GetItem(0)->BildInfos->VignetteModus(), vmSchwarz);
    EXPECT_EQ(Festtage->GetItem(0)->BildInfos->Verlauf(), bfCircular);
    EXPECT_EQ(Festtage->GetItem(0)->BildInfos->VignetteFarbe(), 0xFF0000FFu);
    EXPECT_EQ(Festtage->GetItem(0)->BildInfos->Deckung(), 75);
    EXPECT_EQ(Festtage->GetItem(1)->Name(), QStringLiteral("Bernd"));
    // FesttageBildVersion holds the picture layout assumed for the block read last.
    EXPECT_EQ(FesttageBildVersion, 13);

    struct TFall {
        const char* Was;
        QByteArray Block;
        int Gelesen;
    };
    // The header of a version-3 block; the item count follows it in each case.
    const QByteArray kopf = Str("@ZKD_FESTTAGE@") + Int8(3) + Int8(37);
    const QByteArray bernd = Item(Str("Bernd"), 1, 3, 5, 1981);
    // In every case Read fails and Count keeps the items read before the fault: none when the
    // header is refused, Bernd alone when the second item is bad (month 13, or a picture cut after
    // nine bytes). Write then throws EWriteError instead of replacing the damaged file.
    for (const TFall& f : {
             TFall{"version 4", Str("@ZKD_FESTTAGE@") + Int8(4) + Int8(37) + Int8(1) + bernd, 0},
             TFall{"other magic", Str("@ZKD_FEIERTAGE@") + Int8(3) + Int8(37) + Int8(1) + bernd, 0},
             TFall{"picture version 38", Str("@ZKD_FESTTAGE@") + Int8(3) + Int8(38) + Int8(1) + bernd, 0},
             TFall{"month 13", kopf + Int8(2) + bernd + Item(Str("X"), 1, 13, 5, 1981), 1},
             TFall{"cut picture", kopf + Int8(2) + bernd + Item(Str("X"), 1, 3, 5, 1981, BildV13().left(9)), 1},
         }) {
        SCOPED_TRACE(f.Was);
        SchreibeDatei(Festtage->DateiPfad(), f.Block);
        EXPECT_FALSE(Festtage->Read());
        EXPECT_EQ(Festtage->Count(), f.Gelesen);
        EXPECT_THROW(Festtage->Write(), EWriteError);
    }
}

TEST_F(FesttageTest, FoundAndTextsByYear)
{
    TFesttagInfo* info = Neu(QStringLiteral("Geburtstag Anna"), 3, 3);
    info->SetVerwJahr(true);
    info->SetXMal(true);
    info->SetJahr(1980);
    struct TFall {
        uint16_t Jahr;
        const char* Text;
    };
    // With VerwJahr and XMal, the text of a later year is prefixed with the number of years since
    // Jahr: 2020 − 1980 gives "40. " and 1981 gives "1. ". Jahr itself and earlier years give the
    // plain text.
    for (const TFall& f : {TFall{2020, "40. Geburtstag Anna"}, TFall{1981, "1. Geburtstag Anna"},
                           TFall{1980, "Geburtstag Anna"}, TFall{1979, "Geburtstag Anna"}})
        EXPECT_EQ(info->GetText(f.Jahr), QString::fromUtf8(f.Text)) << f.Jahr;
    info->SetXMal(false);
    // Without XMal no count is added, whatever the year.
    EXPECT_EQ(info->GetText(2020), QStringLiteral("Geburtstag Anna"));

    TFesttagInfo* hochzeit = Neu(QStringLiteral("Hochzeit"), 5, 6);
    hochzeit->SetEinmalig(true);
    hochzeit->SetJahr(2019);
    // Found takes group, day, month and year. Without VerwJahr the year is not compared, so even
    // an Einmalig festival matches 2030.
    EXPECT_TRUE(hochzeit->Found(FGruppe, 5, 6, 2030));
    hochzeit->SetVerwJahr(true);
    // With VerwJahr, an Einmalig festival matches only its own year.
    EXPECT_TRUE(hochzeit->Found(FGruppe, 5, 6, 2019));
    for (uint16_t jahr : {2018, 2020})
        EXPECT_FALSE(hochzeit->Found(FGruppe, 5, 6, jahr)) << jahr;
    // A different group, a different day or a hidden festival does not match.
    EXPECT_FALSE(hochzeit->Found(TerminGruppen->Standard(), 5, 6, 2019));
    EXPECT_FALSE(hochzeit->Found(FGruppe, 6, 6, 2019));
    hochzeit->SetAnzeigen(false);
    EXPECT_FALSE(hochzeit->Found(FGruppe, 5, 6, 2019));

    Neu(QStringLiteral("Clara"), 3, 3);
    Neu(QStringLiteral("bernd"), 3, 3);
    Neu(QStringLiteral("Anderswo"), 3, 3, TerminGruppen->Standard());
    // Of the three matches in FGruppe on 3 March, GetFesttag gives "bernd"; "Anderswo" is in the
    // standard group and never counts here.
    EXPECT_EQ(Festtage->GetFesttag(FGruppe, 3, 3, 2020)->Name(), QStringLiteral("bernd"));
    // FesttagName joins the names of all matches with the separator. It gives Name, not GetText,
    // so no year count appears.
    EXPECT_EQ(FesttagName(FGruppe, 3, 3, 2020, QStringLiteral(", ")), QStringLiteral("bernd, Clara, Geburtstag Anna"));
    // A day or month of 0 matches nothing.
    EXPECT_EQ(FesttagInfo(FGruppe, 0, 3, 2020), nullptr);
    EXPECT_EQ(FesttagInfo(FGruppe, 3, 0, 2020), nullptr);
    EXPECT_EQ(FesttagName(FGruppe, 0, 3, 2020, QStringLiteral(", ")), QString());
    // Hochzeit is hidden, so 5 June 2019 has no festival.
    EXPECT_EQ(FesttagInfo(FGruppe, 5, 6, 2019), nullptr);

    TStringList namen;
    namen.Add(QStringLiteral("alt"));
    // FuelleListe replaces the list's lines with the names of the group's festivals, hidden ones
    // included, in name order without regard to case, and pairs each line with its info.
    Festtage->FuelleListe(namen, FGruppe);
    EXPECT_EQ(namen.ToQStringList(), QStringList({"bernd", "Clara", "Geburtstag Anna", "Hochzeit"}));
    EXPECT_EQ(namen.Objects(3), hochzeit);
    int32_t used = 1;
    // CountGruppe adds the group's four festivals to the count given: 1 + 4 = 5.
    Festtage->CountGruppe(FGruppe, used);
    EXPECT_EQ(used, 5);
}

TEST_F(FesttageTest, CopiesTakeTheirOwnPicture)
{
    TFesttagInfo* quelle = Neu(QString::fromUtf8("Tauf¬tag"), 9, 9);
    quelle->SetVerwBild(true);
    quelle->SetHervorheben(true);
    quelle->BildInfos = std::make_unique<TBildInfos>();
    quelle->BildInfos->SetVignetteFaktor(9);
    // The copy takes the group given, not the source's, and copies text, day and switches. Its
    // picture settings are a separate object holding equal values.
    const TFesttagInfo kopie(TerminGruppen->Standard(), *quelle);
    EXPECT_EQ(kopie.Gruppe(), TerminGruppen->Standard());
    EXPECT_EQ(kopie.Text(), quelle->Text());
    EXPECT_EQ(kopie.Name(), QStringLiteral("Tauftag"));
    EXPECT_TRUE(kopie.Hervorheben() && kopie.Anzeigen() && kopie.ZeigeBild());
    EXPECT_EQ(kopie.Tag(), 9);
    ASSERT_NE(kopie.BildInfos, nullptr);
    EXPECT_NE(kopie.BildInfos.get(), quelle->BildInfos.get());
    EXPECT_EQ(kopie.BildInfos->VignetteFaktor(), 9);
}

TEST_F(FesttageTest, PictureOfTheDayOrOfTheStandInDay)
{
    TFesttagInfo* mitBild = Neu(QStringLiteral("Mit"), 15, 4);
    mitBild->BildInfos = std::make_unique<TBildInfos>();
    mitBild->SetVerwBild(true);
    TFesttagInfo* ohneBild = Neu(QStringLiteral("Ohne"), 3, 4);
    ohneBild->BildInfos = std::make_unique<TBildInfos>();
    TBildInfos* ersatz = mitBild->BildInfos.get();

    EXPECT_EQ(Festtage->GetBildInfo(FGruppe, 15, 4, 2024, 0), ersatz);
    EXPECT_EQ(Festtage->GetBildInfo(FGruppe, 3, 4, 2024, 0), nullptr);
    EXPECT_EQ(Festtage->GetBildInfo(FGruppe, 4, 4, 2024, 0), nullptr);
    // The stand-in day only where the day shows no picture.
    EXPECT_EQ(Festtage->GetBildInfo(FGruppe, 3, 4, 2024, 15), ersatz);
    // 4 April has no festival at all and also falls back to the 15th.
    EXPECT_EQ(Festtage->GetBildInfo(FGruppe, 4, 4, 2024, 15), ersatz);
    EXPECT_EQ(Festtage->GetBildInfo(FGruppe, 4, 5, 2024, 15), nullptr);
    ohneBild->SetVerwBild(true);
    EXPECT_EQ(Festtage->GetBildInfo(FGruppe, 3, 4, 2024, 15), ohneBild->BildInfos.get());
}

TEST_F(FesttageTest, ComputedDatesOfARangeOfYears)
{
    Neu(QStringLiteral("Anna"), 3, 3);
    Neu(QStringLiteral("Schalttag"), 29, 2);
    TFesttagInfo* versteckt = Neu(QStringLiteral("Versteckt"), 4, 3);
    versteckt->SetAnzeigen(false);
    TFesttagInfo* einmal = Neu(QStringLiteral("Einmal"), 5, 3);
    einmal->SetVerwJahr(true);
    einmal->SetEinmalig(true);
    einmal->SetJahr(2025);
    Neu(QStringLiteral("Fremd"), 6, 3, TerminGruppen->Standard());

    // Datum counts days from 30 December 1899. Each line gives the date and how many infos fall on
    // it.
    const auto tage = [] {
        QStringList t;
        for (int i = 0; i < PTTermine->Count(); ++i) {
            const TPTTermin* termin = PTTermine->Termine(i);
            t << QDate(1899, 12, 30).addDays(qint64(termin->Datum())).toString(QStringLiteral("d.M.yyyy")) +
                     u'×' + QString::number(termin->Infos().size());
        }
        return t;
    };
    // A second request for the same years adds nothing. The leap day appears only in 2024 and
    // Einmal only in its year 2025. The hidden festival and the other group's festival are left
    // out.
    PTTermine->BerechneTermine(FGruppe, 2024, 2025);
    PTTermine->BerechneTermine(FGruppe, 2024, 2025);
    EXPECT_EQ(tage(), QStringList({"29.2.2024×1", "3.3.2024×1", "3.3.2025×1", "5.3.2025×1"}));
    // Widening the range to 2026 adds its dates. The later requests lie inside the years already
    // computed and keep the dates, yet VonJahr and BisJahr then give the last request, 2024 to
    // 2024.
    PTTermine->BerechneTermine(FGruppe, 2024, 2026);
    PTTermine->BerechneTermine(FGruppe, 2026, 2026);
    PTTermine->BerechneTermine(FGruppe, 2024, 2024);
    EXPECT_EQ(tage(), QStringList({"29.2.2024×1", "3.3.2024×1", "3.3.2025×1", "5.3.2025×1", "3.3.2026×1"}));
    EXPECT_EQ(PTTermine->VonJahr(), 2024);
    EXPECT_EQ(PTTermine->BisJahr(), 2024);

    // Another group replaces the dates. A range whose start lies after its end leaves them as they
    // are.
    PTTermine->BerechneTermine(TerminGruppen->Standard(), 2024, 2024);
    EXPECT_EQ(tage(), QStringList({"6.3.2024×1"}));
    PTTermine->BerechneTermine(TerminGruppen->Standard(), 2025, 2024);
    EXPECT_EQ(tage(), QStringList({"6.3.2024×1"}));

    // A festival freed takes the computed dates with it.
    Festtage->DeleteInfo(versteckt);
    // Even a hidden festival, which gave no date, clears them: Count 0, no group, VonJahr 65535.
    EXPECT_EQ(PTTermine->Count(), 0);
    EXPECT_EQ(PTTermine->Gruppe(), nullptr);
    EXPECT_EQ(PTTermine->VonJahr(), 65535);
}

TEST_F(FesttageTest, ListLinesOfAPeriodStandBeforeTheHolidayLines)
{
    Neu(QStringLiteral("Anna"), 3, 3);
    Neu(QStringLiteral("Clara"), 5, 3);
    Neu(QString::fromUtf8("Bernd"), 5, 3);
    Neu(QStringLiteral("Danach"), 7, 3);
    PTTermine->BerechneTermine(FGruppe, 2024, 2024);
    // The period runs from 1 to 6 March, so Danach on the 7th stays out.
    const TDateTime von = EncodeDate(2024, 3, 1);
    const TDateTime bis = EncodeDate(2024, 3, 6);

    struct TFall {
        bool Zusammen, AuchMonat, Vornullen;
        QStringList Zeilen;
    };
    // FuelleListe(lines, from, to, AuchMonat, Vornullen, Zusammen) puts the period's lines before
    // the lines already there, latest date first. Zusammen joins a day's names with " / ",
    // AuchMonat adds the month and Vornullen pads with zeros.
    for (const TFall& f : {
             TFall{true, true, true, {"05.03. Bernd / Clara", "03.03. Anna", "01.03. X"}},
             TFall{false, true, true, {"05.03. Bernd", "05.03. Clara", "03.03. Anna", "01.03. X"}},
             TFall{false, false, false, {"5. Bernd", "5. Clara", "3. Anna", "01.03. X"}},
         }) {
        SCOPED_TRACE(f.Zeilen.join(u'|').toStdString());
        TStringList zeilen;
        zeilen.Add(QStringLiteral("01.03. X"));
        PTTermine->FuelleListe(zeilen, von, bis, f.AuchMonat, f.Vornullen, f.Zusammen);
        EXPECT_EQ(zeilen.ToQStringList(), f.Zeilen);
        // Each new line carries its date as an integer in Numbers; the line that was already there
        // keeps 0.
        EXPECT_EQ(zeilen.Numbers(0), int32_t(EncodeDate(2024, 3, 5)));
        EXPECT_EQ(zeilen.Numbers(zeilen.Count() - 1), 0);
    }

    // A day met again is added to its line, or after its lines.
    TStringList zeilen;
    PTTermine->FuelleListe(zeilen, von, bis, true, true, true);
    PTTermine->FuelleListe(zeilen, von, bis, true, true, true);
    EXPECT_EQ(zeilen.ToQStringList(), QStringList({"05.03. Bernd / Clara / Bernd / Clara", "03.03. Anna / Anna"}));
    zeilen.Clear();
    PTTermine->FuelleListe(zeilen, von, bis, true, true, false);
    // The second period ends on 4 March, so only Anna's day is met again. Without Zusammen its new
    // line follows the old one.
    PTTermine->FuelleListe(zeilen, von, von + 3, true, true, false);
    EXPECT_EQ(zeilen.ToQStringList(),
              QStringList({"05.03. Bernd", "05.03. Clara", "03.03. Anna", "03.03. Anna"}));
}

TEST_F(FesttageTest, ImportOfTheOlderFiles)
{
    const QString standard = Pfad("Standard.dzkft");
    for (int32_t version : {2, 3}) {
        SCOPED_TRACE(version);
        QFile::remove(Festtage->DateiPfad());
        // Without Festtage.zkd3, Read imports Standard.dzkft: the magic "@DZKFT@", a version, a
        // count, then old items of that version.
        SchreibeDatei(standard, Str("@DZKFT@") + Int8(int8_t(version)) + Int8(2) +
                                    AltesItem(version, "Zoe", 12, 1) + AltesItem(version, "Anna", 2, 29));
        ASSERT_TRUE(Festtage->Read());
        ASSERT_EQ(Festtage->Count(), 2);
        // The imported items go into the standard group with Anzeigen and Hervorheben on and
        // without year or picture. 29 February is kept, and Read writes the new file at once.
        const TFesttagInfo* anna = Festtage->GetItem(0);
        EXPECT_EQ(anna->Text(), QStringLiteral("Anna"));
        EXPECT_EQ(anna->Gruppe(), TerminGruppen->Standard());
        EXPECT_TRUE(anna->Anzeigen() && anna->Hervorheben());
        EXPECT_FALSE(anna->VerwJahr() || anna->VerwBild());
        EXPECT_EQ(anna->Tag(), 29);
        EXPECT_EQ(Festtage->GetItem(1)->Monat(), 12);
        EXPECT_TRUE(QFileInfo::exists(Festtage->DateiPfad()));
    }
    // The new file wins from now on.
    SchreibeDatei(standard, Str("@DZKFT@") + Int8(3) + Int8(0));
    ASSERT_TRUE(Festtage->Read());
    EXPECT_EQ(Festtage->Count(), 2);

    QFile::remove(Festtage->DateiPfad());
    // No magic, the wrong magic, or an item cut after eight bytes makes Read fail and writes no
    // new file.
    for (const QByteArray& falsch : {Int8(3) + Int8(0), Str("@DZKWT@") + Int8(3) + Int8(0),
                                     Str("@DZKFT@") + Int8(3) + Int8(1) + AltesItem(3, "Kurz", 1, 1).left(8)}) {
        SchreibeDatei(standard, falsch);
        EXPECT_FALSE(Festtage->Read());
        EXPECT_FALSE(QFileInfo::exists(Festtage->DateiPfad()));
    }
}

// An older festivals file goes into the group given, and only when it is
// read whole.
TEST_F(FesttageTest, ImportOfAnOlderFileIntoAGroup)
{
    // Vorher shows that a failed import leaves the list as it was.
    Neu(QStringLiteral("Vorher"), 1, 1);
    const QString datei = Pfad("alt.dzkft");
    const QByteArray ganz =
        Str("@DZKFT@") + Int8(2) + Int8(2) + AltesItem(2, "Zoe", 12, 1) + AltesItem(2, "Anna", 3, 5);
    const QByteArray falsche[] = {ganz.left(ganz.size() - 1), QByteArray(ganz).replace("@DZKFT@", "@DZKWT@"),
                                  Int8(2) + Int8(0)};
    // A missing last byte, the wrong magic and no magic all give false and add nothing.
    for (const QByteArray& falsch : falsche) {
        SchreibeDatei(datei, falsch);
        EXPECT_FALSE(Festtage->Import(datei, FGruppe));
        EXPECT_EQ(Festtage->Count(), 1);
    }
    EXPECT_FALSE(Festtage->Import(Pfad("fehlt.dzkft"), FGruppe));
    SchreibeDatei(datei, ganz);
    // A whole file adds both of its items, in the group given.
    ASSERT_TRUE(Festtage->Import(datei, FGruppe));
    ASSERT_EQ(Festtage->Count(), 3);
    for (int i = 0; i < Festtage->Count(); ++i)
        EXPECT_EQ(Festtage->GetItem(i)->Gruppe(), FGruppe);
    EXPECT_EQ(Festtage->GetItem(1)->Name(), QStringLiteral("Anna"));
}

// A holiday record of the oldest "Feiertage.dcl" (file version 0).
QByteArray AlterFeiertag()
{
    return Int8(0) + Bool(true) + Bool(false) + Str("Neujahr") + Bool(true) + Int8(1) + Int8(1);
}

TEST_F(FesttageTest, FestivalsOfTheOldestHolidayFile)
{
    const QString dcl = Pfad("Feiertage.dcl");
    // The oldest Feiertage.dcl holds a holiday count of 1, one holiday record and a zero byte,
    // then a festival count of 2 and two old items of version 0. Without newer files, Read takes
    // these festivals into the standard group and writes the new file.
    SchreibeDatei(dcl, Int8(1) + AlterFeiertag() + Int8(0) + Int8(2) + AltesItem(0, "Oma", 7, 14) +
                           AltesItem(0, "Opa", 8, 2));
    ASSERT_TRUE(Festtage->Read());
    ASSERT_EQ(Festtage->Count(), 2);
    EXPECT_EQ(Festtage->GetItem(0)->Name(), QStringLiteral("Oma"));
    EXPECT_EQ(Festtage->GetItem(1)->Gruppe(), TerminGruppen->Standard());
    const QByteArray geschrieben = LeseDatei(Festtage->DateiPfad());
    EXPECT_FALSE(geschrieben.isEmpty());

    // The holidays' import does not touch the festivals' file.
    InitFeiertage();
    EXPECT_TRUE(Feiertage->Read());
    DoneFeiertage();
    EXPECT_EQ(LeseDatei(Festtage->DateiPfad()), geschrieben);

    // After "Standard.dzkft" when both are there.
    QFile::remove(Festtage->DateiPfad());
    SchreibeDatei(Pfad("Standard.dzkft"), Str("@DZKFT@") + Int8(3) + Int8(1) + AltesItem(3, "Zoe", 1, 1));
    ASSERT_TRUE(Festtage->Read());
    // Both old sources are read: one festival from Standard.dzkft and two from the .dcl make 3.
    EXPECT_EQ(Festtage->Count(), 3);

    // Later forms hold no festivals; a file without its festival part has none.
    QFile::remove(Festtage->DateiPfad());
    QFile::remove(Pfad("Standard.dzkft"));
    for (const QByteArray& ohne : {Str("@DCL@") + Int8(3) + Int8(0) + Int8(0), Int8(1) + AlterFeiertag() + Int8(0)}) {
        SchreibeDatei(dcl, ohne);
        // These read as success with nothing to import, so no new file is written.
        EXPECT_TRUE(Festtage->Read());
        EXPECT_EQ(Festtage->Count(), 0);
        EXPECT_FALSE(QFileInfo::exists(Festtage->DateiPfad()));
    }
    SchreibeDatei(dcl, Int8(1) + AlterFeiertag() + Int8(0) + Int8(2) + AltesItem(0, "Oma", 7, 14));
    // A festival part that promises two items but holds one fails the read and writes nothing.
    EXPECT_FALSE(Festtage->Read());
    EXPECT_FALSE(QFileInfo::exists(Festtage->DateiPfad()));
}

TEST_F(FesttageTest, DeletingAGroupMovesItsFestivalsAndWritesOnlyThen)
{
    TTerminGruppe* andere = TerminGruppen->AddGruppe(QStringLiteral("Verein"));
    TFesttagInfo* anna = Neu(QStringLiteral("Anna"), 3, 3);
    Festtage->Write();
    const QByteArray vorher = LeseDatei(Festtage->DateiPfad());
    const QDateTime zeit = QFileInfo(Festtage->DateiPfad()).lastModified();
    // Verein has no festivals, so deleting it must not rewrite the file; the pause lets a rewrite
    // show in the modification time.
    QThread::msleep(20);

    Festtage->DeleteGruppe(andere);
    EXPECT_EQ(LeseDatei(Festtage->DateiPfad()), vorher);
    EXPECT_EQ(QFileInfo(Festtage->DateiPfad()).lastModified(), zeit);

    PTTermine->BerechneTermine(FGruppe, 2024, 2024);
    // Deleting a group that has festivals moves them to the standard group, clears the computed
    // dates and writes the file, as the read back shows.
    Festtage->DeleteGruppe(FGruppe);
    EXPECT_EQ(anna->Gruppe(), TerminGruppen->Standard());
    EXPECT_EQ(PTTermine->Count(), 0);
    ASSERT_TRUE(Festtage->Read());
    ASSERT_EQ(Festtage->Count(), 1);
    EXPECT_EQ(Festtage->GetItem(0)->Gruppe(), TerminGruppen->Standard());
}

TEST_F(FesttageTest, PrintFileBlockReplacesTheList)
{
    Neu(QStringLiteral("Anna"), 3, 3);
    TMemoryStream druck;
    {
        TWriter writer(druck, 1024);
        Festtage->WritePrint(writer);
    }
    // Changes made after the print block was written: Bernd and the computed dates.
    Neu(QStringLiteral("Bernd"), 4, 3);
    PTTermine->BerechneTermine(FGruppe, 2024, 2024);
    druck.SetPosition(0);
    {
        TReader reader(druck, 1024);
        EXPECT_TRUE(Festtage->ReadPrint(reader));
    }
    // ReadPrint put the printed list back, dropped the computed dates and recorded one progress
    // position.
    EXPECT_EQ(Festtage->Count(), 1);
    EXPECT_EQ(PTTermine->Count(), 0);
    EXPECT_EQ(FOrdner.Fortschritt.size(), 1u);
}

}  // namespace
