/*
 * Tests the vacation list: its order, queries by group, category and day, painting of a day, the
 * data file and an older file format, deleting a group, and the per-category display settings. The
 * fixture sets up groups, holidays and vacations in that order, adds the groups Eins and Zwei, and
 * tears everything down in reverse. Entries are made through Neu, after which Urlaube owns them.
 */
#include "calendar_data/urlaub.h"

#include "base/filer.h"
#include "calendar_data/feiertage.h"
#include "calendar_data/feiertage_helper.h"
#include "calendar_data/termin_gruppen.h"
#include "calendar_data/tests/fuell_einheiten.h"
#include "calendar_data/tests/kalender_test_hilfen.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_graphics.h"
#include "platform/vcl/streams.h"
#include "platform/vcl/string_list.h"

#include <gtest/gtest.h>

#include <QFileInfo>

using namespace kalender_test;

namespace {

// One tag byte for a boolean as these tests build the expected bytes: 0x09 for true, 0x08 for
// false.
QByteArray Bool(bool v)
{
    return QByteArray(1, v ? '\x09' : '\x08');
}

// Tag byte 0x03 followed by the value, low byte first. For example, 2024 = 0x07E8 gives 0xE8 and
// then 0x07.
QByteArray Int16(int16_t v)
{
    return QByteArray("\x03", 1) + static_cast<char>(v & 0xFF) + static_cast<char>((v >> 8) & 0xFF);
}

class UrlaubeTest : public ::testing::Test {
protected:
    UrlaubeTest() : FOrdner(QStringLiteral("urlaube"))
    {
        InitTerminGruppen();
        InitFeiertage();
        Feiertage->Read();
        InitFeiertageHelper();
        InitUrlaube();
        FEins = TerminGruppen->AddGruppe(QStringLiteral("Eins"));
        FZwei = TerminGruppen->AddGruppe(QStringLiteral("Zwei"));
    }
    ~UrlaubeTest() override
    {
        DoneUrlaube();
        DoneFeiertageHelper();
        DoneFeiertage();
        DoneTerminGruppen();
    }

    // UpdateStartEnde runs after both dates are set and before AddInfo, so the entry enters the
    // list with start and end state derived from those dates.
    TUrlaubInfo* Neu(TTerminGruppe* Gruppe, TUKategorie Kategorie, const char* Name, TDateTime Von, TDateTime Bis)
    {
        auto info = std::make_unique<TUrlaubInfo>(Gruppe, Kategorie);
        info->SetName(QString::fromUtf8(Name));
        info->SetStartDate(Von);
        info->SetEndeDate(Bis);
        info->UpdateStartEnde();
        return Urlaube->AddInfo(std::move(info));
    }

    QStringList Namen() const
    {
        QStringList n;
        for (int i = 0; i < Urlaube->Count(); ++i)
            n << Urlaube->Items(i)->Name();
        return n;
    }

    TFuellEinheiten FEinheiten;
    TDatenOrdner FOrdner;
    TTerminGruppe* FEins = nullptr;
    TTerminGruppe* FZwei = nullptr;
};

TEST_F(UrlaubeTest, OrderCategoriesAndDayQueries)
{
    Neu(FZwei, ukUrlaub1, "Z", EncodeDate(2024, 1, 1), EncodeDate(2024, 1, 2));
    TUrlaubInfo* spaet = Neu(FEins, ukUrlaub1, "Spät", EncodeDate(2024, 8, 1), EncodeDate(2024, 8, 10));
    Neu(FEins, ukSonst4, "Früh", EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 2));
    // The list is not kept in insertion order: Z, added first, comes last.
    EXPECT_EQ(Namen(), QStringList({"Früh", "Spät", "Z"}));

    // Group, category and date must all match. The same day is false under ukUrlaub2 or under
    // group Zwei.
    EXPECT_TRUE(Urlaube->IstInUrlaub(FEins, ukUrlaub1, EncodeDate(2024, 8, 5)));
    EXPECT_FALSE(Urlaube->IstInUrlaub(FEins, ukUrlaub2, EncodeDate(2024, 8, 5)));
    EXPECT_FALSE(Urlaube->IstInUrlaub(FZwei, ukUrlaub1, EncodeDate(2024, 8, 5)));
    std::vector<TUrlaubInfo*> liste;
    Urlaube->FuelleListe(FEins, EncodeDate(2024, 1, 1), EncodeDate(2024, 12, 31), liste);
    EXPECT_EQ(liste.size(), 2u);
    TStringList namen;
    Urlaube->FillStrings(namen, FEins, ukUrlaub1);
    EXPECT_EQ(namen.ToQStringList(), QStringList({"Spät"}));
    EXPECT_EQ(namen.Objects(0), spaet);
    // CountGruppe adds the two entries of Eins to the counter.
    int32_t used = 0;
    Urlaube->CountGruppe(FEins, used);
    EXPECT_EQ(used, 2);

    // A copy made with another group and category keeps the name and MarkEnde but takes the
    // category passed in.
    const TUrlaubInfo kopie(FZwei, ukUrlaub3, *spaet);
    EXPECT_EQ(kopie.Name(), QString::fromUtf8("Spät"));
    EXPECT_EQ(kopie.MarkEnde(), spaet->MarkEnde());
    EXPECT_EQ(kopie.Kategorie(), ukUrlaub3);

    spaet->SetFarbe(0xFF00FF00);
    TGPBitmap bitmap(10, 10);
    {
        TGPGraphics g(&bitmap);
        // The ukUrlaub1 call paints Spät's green into the cell. The ukUrlaub2 call is given red,
        // but no entry of that category covers 5 August 2024, and the pixel stays green.
        Urlaube->PaintZeitraum(g, TGPRectF(0, 0, 10, 10), FEins, ukUrlaub1, 5, 8, 2024, 0);
        Urlaube->PaintZeitraum(g, TGPRectF(0, 0, 10, 10), FEins, ukUrlaub2, 5, 8, 2024, 0xFFFF0000);
    }
    ARGB c = 0;
    bitmap.GetPixel(5, 5, c);
    EXPECT_EQ(c, 0xFF00FF00u);
}

TEST_F(UrlaubeTest, RecordsFilesAndTheOlderFile)
{
    TUrlaubInfo* info = Neu(FZwei, ukSonst2, "Kur", EncodeDate(2024, 2, 5), EncodeDate(2024, 2, 9));
    info->SetFarbe(0xFF112233);
    info->SetNameMonat(true);
    Urlaube->Write();
    // After header, version and count comes the record: name; start day, month and two-byte year;
    // end in the same form; flags; colour as Int64; 2, the id of Zwei; the category; more flags.
    const QByteArray erwartet = Str("@ZKD_URLAUB@") + Int8(1) + Int8(1) + Str("Kur") + Int8(5) + Int8(2) +
                                Int16(2024) + Int8(9) + Int8(2) + Int16(2024) + Bool(false) + Bool(true) +
                                Int64(0xFF112233) + Int8(2) + Int8(ukSonst2) + Bool(false) + Bool(true) + Bool(false);
    EXPECT_EQ(LeseDatei(Urlaube->DateiPfad()), erwartet);
    ASSERT_TRUE(Urlaube->Read());
    ASSERT_EQ(Urlaube->Count(), 1);
    EXPECT_EQ(Urlaube->Items(0)->Gruppe(), FZwei);
    EXPECT_TRUE(Urlaube->Items(0)->NameMonat());
    EXPECT_NE(Urlaube->Items(0)->MarkStart(), 0);

    // A file of version 2 is refused, and the list is left empty.
    SchreibeDatei(Urlaube->DateiPfad(), Str("@ZKD_URLAUB@") + Int8(2) + Int8(0));
    EXPECT_FALSE(Urlaube->Read());
    EXPECT_EQ(Urlaube->Count(), 0);

    // The older file: into the standard group, not written back.
    QFile::remove(Urlaube->DateiPfad());
    SchreibeDatei(DatenVerzeichnis + QStringLiteral("FerienUrlaub.dcl"),
                  Int8(1) + Int8(0) + Int8(ukUrlaub2) + Str("Alt") + Int8(1) + Int8(7) + Int16(2010) + Int8(5) +
                      Int8(7) + Int16(2010) + Bool(true) + Int32(0x0000FF));
    // With the current file removed, FerienUrlaub.dcl is read instead. Its entries go to the
    // standard group, the stored 0x0000FF becomes 0xFFFF0000, and the current file is not written
    // back.
    ASSERT_TRUE(Urlaube->Read());
    ASSERT_EQ(Urlaube->Count(), 1);
    const TUrlaubInfo* alt = Urlaube->Items(0);
    EXPECT_EQ(alt->Gruppe(), TerminGruppen->Standard());
    EXPECT_EQ(alt->Kategorie(), ukUrlaub2);
    EXPECT_EQ(alt->Farbe(), 0xFFFF0000u);
    EXPECT_FALSE(alt->Brutto());
    EXPECT_TRUE(Urlaube->IstInUrlaub(TerminGruppen->Standard(), ukUrlaub2, EncodeDate(2010, 7, 3)));
    EXPECT_FALSE(QFileInfo::exists(Urlaube->DateiPfad()));
}

TEST_F(UrlaubeTest, DeletingAGroupMovesItsVacationsAndRewrites)
{
    Neu(FEins, ukUrlaub1, "A", EncodeDate(2024, 1, 1), EncodeDate(2024, 1, 2));
    Urlaube->Write();
    const QByteArray vorher = LeseDatei(Urlaube->DateiPfad());
    // Deleting a group without vacations leaves the file byte for byte as it was. Deleting Eins
    // moves A to the standard group and rewrites the file, which reads back the same way.
    Urlaube->DeleteGruppe(FZwei);
    EXPECT_EQ(LeseDatei(Urlaube->DateiPfad()), vorher);
    Urlaube->DeleteGruppe(FEins);
    EXPECT_EQ(Urlaube->Items(0)->Gruppe(), TerminGruppen->Standard());
    EXPECT_NE(LeseDatei(Urlaube->DateiPfad()), vorher);
    ASSERT_TRUE(Urlaube->Read());
    EXPECT_EQ(Urlaube->Items(0)->Gruppe(), TerminGruppen->Standard());
}

TEST_F(UrlaubeTest, TheTenMarkersOfACalendar)
{
    EXPECT_EQ(UKategorieName(ukFerien2), QStringLiteral("sonstige Ferien"));
    EXPECT_EQ(UKategorieName(ukSonst4), QStringLiteral("Sonstiges 4"));
    TTagFerienInfos infos;
    // TTagFerienInfos holds one display setting per TUKategorie. Categories left untouched keep
    // their defaults through Write, Read and Assign.
    infos.GetItems(ukUrlaub3).SetAnzeigen(true);
    infos.GetItems(ukSonst4).SetFarbe(0xFF010203);
    TMemoryStream stream;
    {
        TWriter writer(stream, 1024);
        infos.Write(writer);
    }
    stream.SetPosition(0);
    TTagFerienInfos gelesen;
    {
        TReader reader(stream, 1024);
        gelesen.Read(reader, 24);
    }
    EXPECT_TRUE(gelesen.GetItems(ukUrlaub3).Anzeigen());
    EXPECT_FALSE(gelesen.GetItems(ukUrlaub2).Anzeigen());
    EXPECT_EQ(gelesen.GetItems(ukSonst4).Farbe(), 0xFF010203u);
    TTagFerienInfos kopie;
    kopie.Assign(gelesen);
    EXPECT_EQ(kopie.GetItems(ukSonst4).Farbe(), 0xFF010203u);
}

}  // namespace
