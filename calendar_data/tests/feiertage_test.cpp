/*
 * Checks the global holiday list Feiertage: the built-in tables used when no data file exists, and
 * the date rules with their computation per year. It also covers lookups and texts by country and
 * day, the binary data file with its older versions, and the import of an older .dcl file. The
 * layout and print blocks are tested, as are the appointments FTTermine collects over several
 * years. Each test has its own data folder and a fresh list from InitFeiertage, ended by
 * DoneFeiertage. Expected files and streams are built byte by byte in reading order, so a change
 * of record layout must change these builders too.
 */
#include "calendar_data/feiertage.h"

#include "base/filer.h"
#include "calendar_data/tests/kalender_test_hilfen.h"
#include "platform/vcl/streams.h"
#include "platform/vcl/string_list.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFileInfo>

#include <map>

using namespace kalender_test;

namespace {

// One marker byte for each boolean, as the writer is expected to emit it. Hand-built files and
// expected tails rely on exactly these two values.
QByteArray Bool(bool v)
{
    return QByteArray(1, v ? '\x09' : '\x08');
}

class FeiertageTest : public ::testing::Test {
protected:
    FeiertageTest() : FOrdner(QStringLiteral("feiertage")) { InitFeiertage(); }
    ~FeiertageTest() override { DoneFeiertage(); }

    // Returns the first entry in id order with this country, kind and special-day flag, or
    // nullptr.
    static TFeiertagInfo* Finde(TStaat Staat, TFeiertag Kind, bool Sondertag = false)
    {
        for (int i = 0; i < Feiertage->Count(); ++i) {
            TFeiertagInfo* info = Feiertage->IntID(i);
            if (info->Staat() == Staat && info->Feiertag() == Kind && info->Sondertag() == Sondertag)
                return info;
        }
        return nullptr;
    }

    // A user entry of Germany with the given rule.
    static TFeiertagInfo* Neu(const QString& Text, TFTArt Art)
    {
        auto info = std::make_unique<TFeiertagInfo>(st_DE, false);
        info->SetText(Text);
        info->SetArt(Art);
        return Feiertage->AddInfo(std::move(info));
    }

    // Gives the day and month of the last computed year, unpadded, so an entry without a date
    // reads 0.0.
    static QString Datum(const TFeiertagInfo* Info)
    {
        return QStringLiteral("%1.%2.").arg(Info->AktTag()).arg(Info->AktMonat());
    }

    TDatenOrdner FOrdner;
};

TEST_F(FeiertageTest, OhneDateienDieEingebautenTabellen)
{
    ASSERT_TRUE(Feiertage->Read());
    // The 227 entries of the original tables, then 5 of later laws.
    ASSERT_EQ(Feiertage->Count(), 232);
    EXPECT_EQ(Feiertage->NextID(), 233);
    std::map<TStaat, int> proStaat;
    int verborgen = 0;
    for (int i = 0; i < Feiertage->Count(); ++i) {
        const TFeiertagInfo* info = Feiertage->IntID(i);
        // Ids run 1 to 232 in index order, every row is used, and a row is limited to regions
        // exactly when it lists some.
        EXPECT_EQ(info->IntID(), i + 1);
        EXPECT_TRUE(info->Verwenden());
        EXPECT_EQ(info->NurInOrgEinh(), !info->OrgEinheiten().Empty());
        // Rows from index 227 on come from later laws, so only the older rows must all be of
        // computed kind and are counted per country.
        if (i >= 227)
            continue;
        EXPECT_EQ(info->Art(), ftaBerechnet);
        ++proStaat[info->Staat()];
        if (!info->Anzeigen()) {
            ++verborgen;
            EXPECT_EQ(info->Staat(), st_AT);
            EXPECT_EQ(info->Feiertag(), ftJosephstag);
            EXPECT_EQ(info->LandName(), QStringLiteral("Jo¬sef"));
        }
    }
    EXPECT_EQ(verborgen, 1);
    // These counts add up to the 227 older rows, and Austria's Josephstag is the only hidden one.
    const std::map<TStaat, int> erwartet{{st_XY, 31}, {st_DE, 18}, {st_AT, 25}, {st_CH, 25},
                                         {st_LI, 17}, {st_LU, 12}, {st_NL, 16}, {st_BE, 15},
                                         {st_DK, 13}, {st_FR, 15}, {st_PL, 19}, {st_CZ, 21}};
    EXPECT_EQ(proStaat, erwartet);
    // The ends of the table order and a few sample rows.
    EXPECT_EQ(Feiertage->IntID(0)->Feiertag(), ftValentinstag);
    EXPECT_EQ(Feiertage->IntID(226)->Feiertag(), ftCZ_Kriegsveteranen);
    const TFeiertagInfo* stephan = Finde(st_CH, ftWeihnachtstag2);
    ASSERT_NE(stephan, nullptr);
    EXPECT_EQ(stephan->LandName(), QStringLiteral("Ste¬phans¦¬tag"));
    EXPECT_TRUE(stephan->OrgEinheiten().Contains(CH_ZH));
    // GetNatName gives the stored national name.
    EXPECT_EQ(stephan->GetNatName(), QStringLiteral("Ste¬phans¦¬tag"));
    EXPECT_EQ(Finde(st_BE, ftBE_TagDerDeutschen, true)->LandName(),
              QStringLiteral("Jour de la Communauté Germanophone"));
    const TFeiertagInfo* florian = Finde(st_AT, ftAT_Florian);
    EXPECT_EQ(florian->OrgEinheiten(), TOrgEinheiten({AT_OB}));
    EXPECT_FALSE(florian->Hervorheben());
    EXPECT_TRUE(florian->IstWerktag());
    // Nothing was written: the tables are the fallback, not a file.
    EXPECT_FALSE(QFileInfo::exists(Feiertage->DateiPfad()));
}

TEST_F(FeiertageTest, DeutscheFeiertage2024)
{
    Feiertage->Read();
    Feiertage->BerechneAlleDaten(2024, true);
    const struct {
        uint16_t Tag, Monat;
        TFeiertag Kind;
    } faelle[] = {{29, 3, ftKarfreitag}, {1, 4, ftOstermontag}, {9, 5, ftChristiHimmelfahrt}, {30, 5, ftFronleichnam}};
    for (const auto& f : faelle) {
        // In 2024 Easter is 31 March, so Good Friday is 29 March, Easter Monday 1 April, Ascension
        // 9 May and Corpus Christi 30 May.
        const TFeiertagInfo* info = Feiertage->GetFeiertag(st_DE, f.Tag, f.Monat);
        ASSERT_NE(info, nullptr) << f.Tag << "." << f.Monat;
        EXPECT_EQ(info->Feiertag(), f.Kind);
    }
    const TFeiertagInfo* fronleichnam = Finde(st_DE, ftFronleichnam);
    EXPECT_EQ(fronleichnam->OrgEinheiten(), TOrgEinheiten({DE_BW, DE_BY, DE_HE, DE_NW, DE_RP, DE_SL}));
    EXPECT_TRUE(fronleichnam->IstFeiertag(DE_BY));
    EXPECT_FALSE(fronleichnam->IstFeiertag(DE_BE));
    // Karfreitag is also a general special day, which GetFeiertag ignores.
    EXPECT_EQ(Feiertage->GetSondertag(st_XY, 29, 3)->Feiertag(), ftKarfreitag);
    EXPECT_EQ(Feiertage->GetFeiertag(st_XY, 29, 3), nullptr);

    const TFeiertagInfo* reformation = Finde(st_DE, ftReformationstag);
    // The first flag puts the date in front with a colon, and the second adds the country before
    // the region list. Neujahr has no regions and shows [DE], and the general Valentine's Day gets
    // no bracket.
    EXPECT_EQ(reformation->GetBezeichnung(true, true),
              QStringLiteral("31.10.: Reformationstag [DE: BB HB HH MV NI SN ST SH TH]"));
    EXPECT_EQ(reformation->GetBezeichnung(false, false),
              QStringLiteral("Reformationstag (31.10.) [BB HB HH MV NI SN ST SH TH]"));
    EXPECT_EQ(reformation->GetBezeichnung(false, true),
              QStringLiteral("Reformationstag (31.10.) [DE: BB HB HH MV NI SN ST SH TH]"));
    EXPECT_EQ(Finde(st_DE, ftNeujahr)->GetBezeichnung(true, true), QStringLiteral("01.01.: Neujahr [DE]"));
    EXPECT_EQ(Finde(st_XY, ftValentinstag, true)->GetBezeichnung(false, true),
              QStringLiteral("Valentinstag (14.02.)"));
}

TEST_F(FeiertageTest, TexteEinesTagesUndErsterAngezeigterEintrag)
{
    Feiertage->Read();
    TFeiertagInfo* eigener = Neu(QStringLiteral("Fir¬men¦tag"), ftaFestesDatum);
    eigener->SetTag(29);
    eigener->SetMonat(3);
    Feiertage->BerechneAlleDaten(2024, true);
    // Both entries of 29 March are joined with the separator. true gives names without marks,
    // while false keeps the ¬.
    const QStringList namen = Feiertage->GetFeiertagText(st_DE, 29, 3, QStringLiteral("|"), true).split(u'|');
    EXPECT_EQ(namen.size(), 2);
    EXPECT_TRUE(namen.contains(QStringLiteral("Firmentag")));
    EXPECT_TRUE(namen.contains(QStringLiteral("Karfreitag")));
    EXPECT_TRUE(Feiertage->GetFeiertagText(st_DE, 29, 3, QStringLiteral("|"), false).contains(u'¬'));
    // A later entry of the day is found when the first is not shown.
    TFeiertagInfo* erster = Feiertage->GetFeiertag(st_DE, 29, 3);
    ASSERT_NE(erster, nullptr);
    // GetFeiertag needs an entry that is used and shown. With the first unused the second is
    // returned, and with that one hidden nothing is.
    erster->SetVerwenden(false);
    TFeiertagInfo* zweiter = Feiertage->GetFeiertag(st_DE, 29, 3);
    ASSERT_NE(zweiter, nullptr);
    EXPECT_NE(zweiter, erster);
    zweiter->SetAnzeigen(false);
    EXPECT_EQ(Feiertage->GetFeiertag(st_DE, 29, 3), nullptr);
    EXPECT_EQ(Feiertage->GetFeiertagText(st_DE, 29, 3, QStringLiteral("|"), true), QString());
    // The form with a date computes the year first.
    EXPECT_EQ(Feiertage->GetSondertagText(st_XY, EncodeDate(2025, 4, 18), QStringLiteral("|"), true),
              QStringLiteral("Karfreitag"));
    EXPECT_EQ(Feiertage->AktJahr(), 2025);
}

TEST_F(FeiertageTest, DatumsregelnUndBasiertAufKetten)
{
    TFeiertagInfo* ostern = Feiertage->AddInfo(std::make_unique<TFeiertagInfo>(
        false, ftOstersonntag, true, true, false, TOrgEinheiten{}));
    // Added before their bases so that date order meets them first.
    TFeiertagInfo* c = Neu(QStringLiteral("C"), ftaBasiertAuf);
    TFeiertagInfo* b = Neu(QStringLiteral("B"), ftaBasiertAuf);
    // The chain rests on Easter 2024, 31 March. Pentecost Monday is 50 days on (20 May), B one day
    // before it (19 May), and C two days after B (21 May).
    TFeiertagInfo* pfingsten = Neu(QStringLiteral("Pfingstmontag"), ftaBasiertAuf);
    pfingsten->SetBasiertAuf(ostern);
    pfingsten->SetTage(50);
    b->SetBasiertAuf(pfingsten);
    b->SetTage(-1);
    c->SetBasiertAuf(b);
    c->SetTage(2);
    // Second weekday 7 from 1 May. In 2024 May starts on a Wednesday, so the Sundays are 5 and 12
    // and the date is 12 May. In 2023 May starts on a Monday, which gives 14 May, or 7 May once
    // XWoTag is 1.
    TFeiertagInfo* muttertag = Neu(QStringLiteral("Muttertag"), ftaNachDem);
    muttertag->SetNDTag(1);
    muttertag->SetNDMonat(5);
    muttertag->SetWoTag(7);
    muttertag->SetXWoTag(2);
    // An entry with no base and two entries based on each other must not stop the computation, and
    // all three end on day 1.
    TFeiertagInfo* ohneBasis = Neu(QStringLiteral("Ohne"), ftaBasiertAuf);
    TFeiertagInfo* x = Neu(QStringLiteral("X"), ftaBasiertAuf);
    TFeiertagInfo* y = Neu(QStringLiteral("Y"), ftaBasiertAuf);
    x->SetBasiertAuf(y);
    y->SetBasiertAuf(x);
    // From the anchor 29 February the next weekday 1 in 2024 is 4 March, and Nach, one day later,
    // is 5 March.
    TFeiertagInfo* schalttag = Neu(QStringLiteral("Schalttag"), ftaNachDem);
    schalttag->SetNDTag(29);
    schalttag->SetNDMonat(2);
    schalttag->SetWoTag(1);
    TFeiertagInfo* nachSchalttag = Neu(QStringLiteral("Nach"), ftaBasiertAuf);
    nachSchalttag->SetBasiertAuf(schalttag);
    nachSchalttag->SetTage(1);

    Feiertage->BerechneAlleDaten(2024, true);
    EXPECT_EQ(Datum(pfingsten), QStringLiteral("20.5."));
    EXPECT_EQ(Datum(b), QStringLiteral("19.5."));
    EXPECT_EQ(Datum(c), QStringLiteral("21.5."));
    EXPECT_EQ(Datum(muttertag), QStringLiteral("12.5."));
    EXPECT_EQ(ohneBasis->AktTag(), 1);
    EXPECT_EQ(x->AktTag(), 1);
    EXPECT_EQ(y->AktTag(), 1);
    EXPECT_EQ(Datum(schalttag), QStringLiteral("4.3."));  // 29.2.2024 is a Thursday
    EXPECT_EQ(Datum(nachSchalttag), QStringLiteral("5.3."));
    // In a common year the 29 February anchor leaves both without a date.
    ASSERT_NO_THROW(Feiertage->BerechneAlleDaten(2023, false));
    EXPECT_EQ(Datum(schalttag), QStringLiteral("0.0."));
    EXPECT_EQ(Datum(nachSchalttag), QStringLiteral("0.0."));
    EXPECT_EQ(Datum(muttertag), QStringLiteral("14.5."));
    // The date order follows the dates.
    for (int i = 1; i < Feiertage->Count(); ++i)
        EXPECT_LE(Feiertage->Datum(i - 1)->AktMonat() * 100 + Feiertage->Datum(i - 1)->AktTag(),
                  Feiertage->Datum(i)->AktMonat() * 100 + Feiertage->Datum(i)->AktTag());
    // Not computed again for the same year unless asked to.
    muttertag->SetXWoTag(1);
    Feiertage->BerechneAlleDaten(2023, false);
    EXPECT_EQ(Datum(muttertag), QStringLiteral("14.5."));
    Feiertage->BerechneAlleDaten(2023, true);
    // The forced call applies XWoTag 1, giving the first Sunday of May 2023, 7 May.
    EXPECT_EQ(Datum(muttertag), QStringLiteral("7.5."));

    TStringList basiert;
    // Only direct dependents count: B rests on Pentecost Monday, while C rests on B and is not
    // listed.
    Feiertage->FindeBasiertAuf(pfingsten, basiert);
    EXPECT_EQ(basiert.ToQStringList(), QStringList{QStringLiteral("B")});
    TStringList basen;
    // Every entry but Pentecost Monday itself is offered as a base, each with its current date in
    // 2023.
    Feiertage->FuelleListe(basen, st_DE, pfingsten);
    EXPECT_EQ(basen.Count(), Feiertage->Count() - 1);
    EXPECT_TRUE(basen.ToQStringList().contains(QStringLiteral("07.05.: Muttertag")));
}

TEST_F(FeiertageTest, V4SatzHinUndZurueck)
{
    // A version 4 record with every field set is written, then the list is restarted, read back
    // and compared field by field. The base is stored by id and comes back as the pointer to entry
    // 1.
    TFeiertagInfo* basis = Feiertage->AddInfo(std::make_unique<TFeiertagInfo>(
        st_CH, false, ftJosephstag, QStringLiteral("Jo¬sefs¦¬tag"), true, false, true, TOrgEinheiten{CH_NW, CH_ZH}));
    TFeiertagInfo* info = Neu(QStringLiteral("Eig¬ner¦Tag"), ftaBasiertAuf);
    info->SetBasiertAuf(basis);
    info->SetTage(-3);
    info->SetXWoTag(2);
    info->SetWoTag(5);
    info->SetNDMonat(6);
    info->SetNDTag(7);
    info->SetMonat(8);
    info->SetTag(9);
    info->SetHervorheben(true);
    info->SetIstWerktag(true);
    info->SetLandName(QStringLiteral("Eigen"));
    Feiertage->Write();
    // Ids 1 and 2 are given, so the next id is 3 both before writing and after reading.
    ASSERT_EQ(Feiertage->NextID(), 3);

    DoneFeiertage();
    InitFeiertage();
    ASSERT_TRUE(Feiertage->Read());
    ASSERT_EQ(Feiertage->Count(), 2);
    EXPECT_EQ(Feiertage->NextID(), 3);
    const TFeiertagInfo* b = Feiertage->GetInfo(1);
    const TFeiertagInfo* e = Feiertage->GetInfo(2);
    ASSERT_TRUE(b && e);
    EXPECT_EQ(b->Staat(), st_CH);
    EXPECT_EQ(b->LandName(), QStringLiteral("Jo¬sefs¦¬tag"));
    EXPECT_EQ(b->OrgEinheiten(), TOrgEinheiten({CH_NW, CH_ZH}));
    EXPECT_TRUE(b->NurInOrgEinh());
    EXPECT_EQ(b->Art(), ftaBerechnet);
    EXPECT_EQ(e->Text(), QStringLiteral("Eig¬ner¦Tag"));
    // Name is Text without its marks.
    EXPECT_EQ(e->Name(), QStringLiteral("EignerTag"));
    EXPECT_EQ(e->BasiertAuf(), b);
    EXPECT_EQ(e->Tage(), -3);
    EXPECT_EQ(e->XWoTag(), 2);
    EXPECT_EQ(e->WoTag(), 5);
    EXPECT_EQ(e->NDMonat(), 6);
    EXPECT_EQ(e->NDTag(), 7);
    EXPECT_EQ(e->Monat(), 8);
    EXPECT_EQ(e->Tag(), 9);
    EXPECT_TRUE(e->Hervorheben());
    EXPECT_TRUE(e->IstWerktag());
    EXPECT_EQ(e->LandName(), QStringLiteral("Eigen"));
    EXPECT_EQ(e->Staat(), st_DE);
    // Josephstag (19.3.) minus three days, in the current year.
    EXPECT_EQ(Datum(e), QStringLiteral("16.3."));
    // Read computes the dates of the current year, and since Josephstag is fixed, 16 March holds
    // in any year.
    EXPECT_EQ(Feiertage->AktJahr(), QDate::currentDate().year());

    // The bytes of the entry record, region list included.
    TMemoryStream stream;
    {
        TWriter w(stream, 64);
        b->Write(w);
    }
    // Only the tail is compared. The regions CH_NW and CH_ZH each follow a true byte and a false
    // byte closes the list, followed by the rule kind and single bytes.
    const QByteArray ende = Bool(true) + Bool(true) + Int8(CH_NW) + Bool(true) + Int8(CH_ZH) + Bool(false) +
                            Int8(ftaBerechnet) + Int8(0) + Int8(0) + Int8(1) + Int8(1) + Int8(1) + Int8(1) +
                            Int8(1) + Int8(1);
    EXPECT_TRUE(stream.Bytes().endsWith(ende)) << stream.Bytes().toHex().toStdString();
}

// A data block of an older version, built by hand.
QByteArray AlterBlock(int32_t Version, const QList<QByteArray>& Eintraege, bool MitNextID)
{
    // Magic text, version as one byte, entry count as Int32, the entries, and when asked for, the
    // next id 50.
    QByteArray b = Str("@ZKD_FEIERTAGE@") + Int8(static_cast<int8_t>(Version)) + Int32(Eintraege.size());
    for (const QByteArray& e : Eintraege)
        b += e;
    if (MitNextID)
        b += Int32(50);
    return b;
}

QByteArray AlterEintrag(const QByteArray& Text, TFeiertag Kind, bool Sondertag, int32_t IntID)
{
    // The bytes in reading order are text, two flags, the kind, the special-day flag, the id, one
    // more flag, the rule kind and single bytes. The record holds no country, and the tests expect
    // Germany.
    return Str(Text) + Bool(true) + Bool(false) + Int8(Kind) + Bool(Sondertag) + Int32(IntID) + Bool(true) +
           Int8(ftaBerechnet) + Int8(0) + Int8(0) + Int8(1) + Int8(1) + Int8(1) + Int8(1) + Int8(1) + Int8(1);
}

TEST_F(FeiertageTest, AeltereSaetzeBekommenRegionenVonIhrerArt)
{
    const struct {
        TFeiertag Kind;
        TOrgEinheiten Regionen;
    } faelle[] = {
        {ftDreiKoenige, {DE_BW, DE_BY}},
        {ftFronleichnam, {DE_BW, DE_BY, DE_HE, DE_NW, DE_RP, DE_SL}},
        {ftMariaeHimmelfahrt, {DE_SL}},
        {ftReformationstag, {DE_BB, DE_MV, DE_SN, DE_ST, DE_TH}},
        {ftAllerheiligen, {DE_BW, DE_BY, DE_NW, DE_RP, DE_SL}},
        {ftBussUndBettag, {DE_SN}},
        {ftNeujahr, {}},
    };
    QList<QByteArray> eintraege;
    int32_t id = 1;
    for (const auto& f : faelle)
        eintraege << AlterEintrag("x", f.Kind, false, id++);
    // Version 3 file with next id 50: each German entry gets the regions its kind has by default,
    // and Neujahr gets none.
    SchreibeDatei(Feiertage->DateiPfad(), AlterBlock(3, eintraege, true));
    ASSERT_TRUE(Feiertage->Read());
    for (size_t i = 0; i < std::size(faelle); ++i) {
        const TFeiertagInfo* info = Feiertage->GetInfo(static_cast<int32_t>(i + 1));
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->Staat(), st_DE);
        EXPECT_EQ(info->OrgEinheiten(), faelle[i].Regionen) << i;
        EXPECT_EQ(info->NurInOrgEinh(), !faelle[i].Regionen.Empty());
    }
    // The other countries' tables follow the file's entries with new ids.
    EXPECT_EQ(Feiertage->Count(), 7 + 25 + 25 + 17 + (12 + 1) + 16 + 15 + 13 + 15 + (19 + 1) + (21 + 1));
    // The count above is the file's 7 entries plus the other countries' rows without the general
    // ones: 7+25+25+17+13+16+15+13+15+20+22 = 188. Luxembourg, Poland and Czechia each add one row
    // of later law. New ids start at the stored next id 50, which the Austrian Neujahr receives.
    EXPECT_EQ(Finde(st_AT, ftNeujahr)->IntID(), 50);
    // Germany comes only from the file, which has no Good Friday.
    EXPECT_EQ(Finde(st_DE, ftKarfreitag), nullptr);
}

TEST_F(FeiertageTest, AlterSondertagEinigerLaenderWirdGeteilt)
{
    // Version 1: a special day of kind 25 with its default text, no next id.
    SchreibeDatei(Feiertage->DateiPfad(),
                  AlterBlock(1, {AlterEintrag("x", ftNeujahr, false, 1),
                                 AlterEintrag("Reformationstag", ftReformationstag, true, 2)},
                             false));
    // The old special day of kind Reformationstag is split. The German holiday keeps id 2, a
    // general special-day copy gets the next id 3, and Austria's Neujahr moves to 4.
    ASSERT_TRUE(Feiertage->Read());
    const TFeiertagInfo* feiertag = Finde(st_DE, ftReformationstag, false);
    const TFeiertagInfo* sondertag = Finde(st_XY, ftReformationstag, true);
    ASSERT_TRUE(feiertag && sondertag);
    EXPECT_EQ(feiertag->IntID(), 2);
    EXPECT_TRUE(feiertag->IstWerktag());
    EXPECT_EQ(feiertag->OrgEinheiten(), TOrgEinheiten({DE_BB, DE_MV, DE_SN, DE_ST, DE_TH}));
    EXPECT_TRUE(sondertag->OrgEinheiten().Empty());
    EXPECT_FALSE(sondertag->NurInOrgEinh());
    // The copy has an id of its own.
    EXPECT_EQ(sondertag->IntID(), 3);
    EXPECT_EQ(Feiertage->GetInfo(3), sondertag);
    EXPECT_EQ(Feiertage->GetInfo(2), feiertag);
    // Below version 3 the default name gets its marks back.
    EXPECT_EQ(feiertag->Text(), FeiertagName(ftReformationstag, false));
    EXPECT_EQ(Finde(st_DE, ftNeujahr)->Text(), QStringLiteral("x"));
    EXPECT_EQ(Finde(st_AT, ftNeujahr)->IntID(), 4);
}

TEST_F(FeiertageTest, FehlerhafteDateiBleibtOhneTabellen)
{
    // A good first entry, then the file ends.
    SchreibeDatei(Feiertage->DateiPfad(),
                  AlterBlock(4, {}, false).left(Str("@ZKD_FEIERTAGE@").size() + 2) + Int32(2) +
                      [] {
                          TMemoryStream s;
                          {
                              TWriter w(s, 64);
                              TFeiertagInfo(false, ftNeujahr, true, true, false, {}).Write(w);
                          }
                          return s.Bytes();
                      }());
    // The file promises two entries but holds one. Read fails, the entry read stays, no table rows
    // are added, and the list is marked incomplete.
    EXPECT_FALSE(Feiertage->Read());
    EXPECT_EQ(Feiertage->Count(), 1);
    EXPECT_EQ(Feiertage->Stand(), TListenStand::lsUnvollstaendig);

    // Nothing readable at all: the tables stand in.
    SchreibeDatei(Feiertage->DateiPfad(), Str("@FALSCH@"));
    // A wrong magic text and the unknown version 5 both fail, and the tables are used instead.
    EXPECT_FALSE(Feiertage->Read());
    EXPECT_EQ(Feiertage->Count(), 232);
    SchreibeDatei(Feiertage->DateiPfad(), AlterBlock(5, {}, true));
    EXPECT_FALSE(Feiertage->Read());
    EXPECT_EQ(Feiertage->Count(), 232);
}

// Layout of one .dcl entry by file version: the id and the rule bytes appear only above version 2,
// otherwise a single flag. The name is stored without marks in Latin-1.
QByteArray DclEintrag(TFeiertag Kind, int32_t IntID, int32_t Version)
{
    QByteArray b = Int8(Kind);
    if (Version > 2)
        b += Int32(IntID);
    b += Bool(true) + Bool(false) + Str(OhneTrennzeichen(FeiertagName(Kind, false)).toLatin1());
    if (Version > 2)
        b += Int8(ftaBerechnet) + Int8(0) + Int8(0) + Int8(1) + Int8(1) + Int8(1) + Int8(1);
    else
        b += Bool(true);
    return b + Int8(1) + Int8(1);
}

TEST_F(FeiertageTest, ImportDerAltenDatei)
{
    const QString dcl = DatenVerzeichnis + QStringLiteral("Feiertage.dcl");
    // Magic, version 3 and two holidays, then a count of 1 and Valentine's Day as a special day.
    SchreibeDatei(dcl, Str("@DCL@") + Int8(3) + Int8(2) + DclEintrag(ftNeujahr, 7, 3) +
                           DclEintrag(ftFronleichnam, 8, 3) + Int8(1) + DclEintrag(ftValentinstag, 9, 3));
    ASSERT_TRUE(Feiertage->Read());
    const TFeiertagInfo* neujahr = Feiertage->GetInfo(7);
    const TFeiertagInfo* fronleichnam = Feiertage->GetInfo(8);
    const TFeiertagInfo* valentin = Feiertage->GetInfo(9);
    // The stored ids 7, 8 and 9 are kept.
    ASSERT_TRUE(neujahr && fronleichnam && valentin);
    EXPECT_FALSE(neujahr->IstWerktag());
    EXPECT_TRUE(fronleichnam->IstWerktag());
    EXPECT_EQ(fronleichnam->OrgEinheiten(), TOrgEinheiten({DE_BW, DE_BY, DE_HE, DE_NW, DE_RP, DE_SL}));
    EXPECT_TRUE(valentin->Sondertag());
    EXPECT_EQ(neujahr->Text(), FeiertagName(ftNeujahr, false));
    // Next ids lie beyond the stored ones; every country but Germany is added.
    EXPECT_EQ(Feiertage->Count(), 3 + 31 + (232 - 31 - 18 - 2));
        // The count above is the 3 imported entries and the 31 general rows, plus 232 less those
        // 31, Germany's 18 and its 2 rows of later law: 3 + 31 + 181 = 215.
        EXPECT_EQ(Finde(st_DE, ftKarfreitag), nullptr);
    for (int i = 1; i < Feiertage->Count(); ++i)
        EXPECT_LT(Feiertage->IntID(i - 1)->IntID(), Feiertage->IntID(i)->IntID());
    // Written at once.
    EXPECT_TRUE(QFileInfo::exists(Feiertage->DateiPfad()));
}

TEST_F(FeiertageTest, ImportDerAeltestenFormUndFalscheMagic)
{
    const QString dcl = DatenVerzeichnis + QStringLiteral("Feiertage.dcl");
    // Without magic: the holidays of file version 0 (no ids), then festivals.
    SchreibeDatei(dcl, Int8(2) + DclEintrag(ftNeujahr, 0, 0) + DclEintrag(ftKarfreitag, 0, 0) + Int8(0) + Int8(0));
    // Without magic, the first byte is the holiday count. Version 0 entries have no ids, so they
    // get 1 and 2 and the tables continue at 3.
    ASSERT_TRUE(Feiertage->Read());
    EXPECT_EQ(Finde(st_DE, ftNeujahr)->IntID(), 1);
    EXPECT_EQ(Finde(st_DE, ftKarfreitag)->IntID(), 2);
    EXPECT_EQ(Finde(st_XY, ftValentinstag, true)->IntID(), 3);
    EXPECT_EQ(Finde(st_DE, ftNeujahr)->Art(), ftaBerechnet);

    // The data file written by the import is removed so the next Read imports again.
    QFile::remove(Feiertage->DateiPfad());
    SchreibeDatei(dcl, Str("@NICHT@") + Int8(3));
    // With a wrong magic, Read fails, the tables stand in and nothing is written.
    EXPECT_FALSE(Feiertage->Read());
    EXPECT_EQ(Feiertage->Count(), 232);
    EXPECT_FALSE(QFileInfo::exists(Feiertage->DateiPfad()));
}

TEST_F(FeiertageTest, AbgebrochenerImportWirdNieGespeichertUndBeimNaechstenStartWiederholt)
{
    const QString dcl = DatenVerzeichnis + QStringLiteral("Feiertage.dcl");
    // Three holidays announced; the third entry breaks off.
    const QByteArray dritter = DclEintrag(ftKarfreitag, 9, 3);
    SchreibeDatei(dcl, Str("@DCL@") + Int8(3) + Int8(3) + DclEintrag(ftNeujahr, 7, 3) +
                           DclEintrag(ftFronleichnam, 8, 3) + dritter.left(dritter.size() / 2));
    EXPECT_FALSE(Feiertage->Read());
    EXPECT_EQ(Feiertage->Stand(), TListenStand::lsUnvollstaendig);
    // Write throws on an incomplete list, so no data file exists afterwards.
    EXPECT_THROW(Feiertage->Write(), EWriteError);
    EXPECT_FALSE(QFileInfo::exists(Feiertage->DateiPfad()));

    // Mended, the old file is imported at the next start.
    SchreibeDatei(dcl, Str("@DCL@") + Int8(3) + Int8(3) + DclEintrag(ftNeujahr, 7, 3) +
                           DclEintrag(ftFronleichnam, 8, 3) + dritter + Int8(0));
    // After the whole file is read, the list counts as coming from a data file and is stored.
    EXPECT_TRUE(Feiertage->Read());
    EXPECT_NE(Feiertage->GetInfo(9), nullptr);
    EXPECT_EQ(Feiertage->Stand(), TListenStand::lsDatei);
    EXPECT_TRUE(QFileInfo::exists(Feiertage->DateiPfad()));
}

TEST_F(FeiertageTest, LayoutBlockDerNichtVerwendeten)
{
    Feiertage->Read();
    Feiertage->GetInfo(5)->SetVerwenden(false);
    Feiertage->GetInfo(100)->SetVerwenden(false);
    TMemoryStream stream;
    {
        TWriter w(stream, 64);
        Feiertage->WriteLayout(w);
    }
    // Each unused id is written as a true byte followed by the id, and a false byte ends the
    // block.
    EXPECT_EQ(stream.Bytes(), Bool(true) + Int8(5) + Bool(true) + Int8(100) + Bool(false));

    // Entry 7 is unused before reading yet used afterwards, so ReadLayout sets every entry's flag
    // from the block. Id 999, which no entry has, is passed over.
    Feiertage->GetInfo(7)->SetVerwenden(false);
    const auto liesLayout = [&](const QByteArray& bytes, int32_t version) {
        TMemoryStream s;
        s.WriteBuffer(bytes.constData(), bytes.size());
        s.SetPosition(0);
        TReader r(s, 64);
        Feiertage->ReadLayout(r, version);
    };
    // Ids that no entry has are passed over.
    liesLayout(stream.Bytes().left(stream.Bytes().size() - 1) + Bool(true) + Int32(999) + Bool(false), 37);
    for (int i = 0; i < Feiertage->Count(); ++i) {
        const TFeiertagInfo* info = Feiertage->IntID(i);
        EXPECT_EQ(info->Verwenden(), info->IntID() != 5 && info->IntID() != 100) << info->IntID();
    }
    // An empty block read as version 17 leaves every entry used again.
    liesLayout(QByteArray(), 17);
    for (int i = 0; i < Feiertage->Count(); ++i)
        EXPECT_TRUE(Feiertage->IntID(i)->Verwenden());

    TFeiertagInfo* fuenf = Feiertage->GetInfo(5);
    fuenf->SetVerwenden(false);
    // A deleted id is no longer written, so only the closing byte remains.
    Feiertage->DeleteInfo(fuenf);
    EXPECT_EQ(Feiertage->GetInfo(5), nullptr);
    EXPECT_EQ(Feiertage->Count(), 231);
    TMemoryStream leer;
    {
        TWriter w(leer, 64);
        Feiertage->WriteLayout(w);
    }
    EXPECT_EQ(leer.Bytes(), Bool(false));
}

TEST_F(FeiertageTest, CheckListeUndAuswahl)
{
    Feiertage->Read();
    Feiertage->BerechneAlleDaten(2024, true);
    Feiertage->PrepareFilling();
    QStandardItemModel liste;
    const uint64_t deutschland = uint64_t{1} << st_DE;
    // Country and region are bit masks by enum value, and Berlin yields 13 rows with Neujahr
    // first.
    Feiertage->FuelleListe(liste, deutschland, uint64_t{1} << DE_BE, true, false, false);
    // Berlin: the 11 nationwide holidays, Heiligabend and the Frauentag.
    EXPECT_EQ(liste.rowCount(), 13);
    EXPECT_EQ(liste.item(0)->text(), QStringLiteral("01.01.: Neujahr"));
    liste.item(0)->setCheckState(Qt::Unchecked);
    // After the refill with all 20 German rows, the unchecked Neujahr shows as VerwTemp false
    // while Verwenden stays true, and it is the only unchecked row.
    Feiertage->FuelleListe(liste, deutschland, 0, false, false, true);
    EXPECT_EQ(liste.rowCount(), 20);
    EXPECT_FALSE(Finde(st_DE, ftNeujahr)->VerwTemp());
    EXPECT_TRUE(Finde(st_DE, ftNeujahr)->Verwenden());
    int ungeprueft = 0;
    for (int i = 0; i < liste.rowCount(); ++i)
        ungeprueft += liste.item(i)->checkState() == Qt::Unchecked;
    EXPECT_EQ(ungeprueft, 1);

    TStringList namen;
    // The plain name list for Germany also has 20 rows, starting with Neujahr.
    Feiertage->FuelleListe(namen, st_DE, false);
    EXPECT_EQ(namen.Count(), 20);
    EXPECT_EQ(namen[0], QStringLiteral("Neujahr"));
}

TEST_F(FeiertageTest, GeloeschterEintragVerschwindetAusDenTerminen)
{
    Feiertage->Read();
    TFeiertagInfo* schalttag = Neu(QStringLiteral("Schalttag"), ftaFestesDatum);
    schalttag->SetTag(29);
    schalttag->SetMonat(2);
    // Appointments for 2024 and 2025, where the fixed 29 February exists only in 2024.
    FTTermine->BerechneTermine(2024, 2025);
    const int vorher = FTTermine->Count();
    const TFTTermin* karfreitag = FTTermine->FindeTermin(EncodeDate(2025, 4, 18));
    ASSERT_NE(karfreitag, nullptr);
    TFeiertagInfo* erster = karfreitag->Infos().front();
    const size_t karfreitagEintraege = karfreitag->Infos().size();

    // Deleting updates the collected appointments at once, without a new BerechneTermine.
    Feiertage->DeleteInfo(erster);
    Feiertage->DeleteInfo(schalttag);
    // The day alone with the leap day is gone, the other days lost only the entry.
    EXPECT_EQ(FTTermine->FindeTermin(EncodeDate(2024, 2, 29)), nullptr);
    EXPECT_EQ(FTTermine->Count(), vorher - 1);
    karfreitag = FTTermine->FindeTermin(EncodeDate(2025, 4, 18));
    ASSERT_NE(karfreitag, nullptr);
    EXPECT_EQ(karfreitag->Infos().size(), karfreitagEintraege - 1);
    for (int i = 0; i < FTTermine->Count(); ++i) {
        for (const TFeiertagInfo* info : FTTermine->Termine(i)->Infos())
            ASSERT_NE(info, erster);
        // GetText on every remaining day reads each entry the day still holds.
        FTTermine->Termine(i)->GetText(true, true, true, true, true);
    }
}

TEST_F(FeiertageTest, TermineMehrererJahre)
{
    Feiertage->Read();
    Feiertage->BerechneAlleDaten(2024, true);
    FTTermine->BerechneTermine(2024, 2025);
    EXPECT_EQ(FTTermine->VonJahr(), 2024);
    EXPECT_EQ(FTTermine->BisJahr(), 2025);
    // Noon of 31 October 2025 still finds the day.
    const TFTTermin* reformation = FTTermine->FindeTermin(EncodeDate(2025, 10, 31) + 0.5);
    ASSERT_NE(reformation, nullptr);
    const QString text = FeiertagName(ftReformationstag, false);
    EXPECT_EQ(reformation->GetText(false, false, false, true, false), text);
    EXPECT_EQ(reformation->GetText(true, true, true, true, false), QStringLiteral("31.10. ") + text);
    EXPECT_EQ(reformation->GetText(true, false, false, false, true), QString());
    // Karfreitag: the German, Swiss, Danish and Czech holidays and four
    // special days (the general one, the Austrian, Dutch and French).
    const TFTTermin* karfreitag = FTTermine->FindeTermin(EncodeDate(2025, 4, 18));
    ASSERT_NE(karfreitag, nullptr);
    EXPECT_EQ(karfreitag->Infos().size(), 8u);
    // Four texts joined by " / " give three separators.
    EXPECT_EQ(karfreitag->GetText(false, false, false, false, true).count(QStringLiteral(" / ")), 3);
    // The Austrian Josephstag is not shown and so not collected.
    for (const TFeiertagInfo* info : FTTermine->FindeTermin(EncodeDate(2024, 3, 19))->Infos())
        EXPECT_TRUE(info->Anzeigen());
    // The list keeps the dates of its current year.
    EXPECT_EQ(Feiertage->GetFeiertag(st_DE, 29, 3)->Feiertag(), ftKarfreitag);
    Feiertage->Read();
    // Reading the list again clears the collected appointments.
    EXPECT_EQ(FTTermine->Count(), 0);

    // A fixed 29 February occurs in leap years only.
    TFeiertagInfo* schalttag = Neu(QStringLiteral("Schalttag"), ftaFestesDatum);
    schalttag->SetTag(29);
    schalttag->SetMonat(2);
    // Over 2023 and 2024 the fixed 29 February is collected once, for 2024, with no error for
    // 2023.
    ASSERT_NO_THROW(FTTermine->BerechneTermine(2023, 2024));
    EXPECT_EQ(FTTermine->FindeTermin(EncodeDate(2024, 2, 29))->Infos().front(), schalttag);
    int vorkommen = 0;
    for (int i = 0; i < FTTermine->Count(); ++i)
        for (const TFeiertagInfo* info : FTTermine->Termine(i)->Infos())
            vorkommen += info == schalttag;
    EXPECT_EQ(vorkommen, 1);
}

TEST_F(FeiertageTest, DruckdateiBlock)
{
    Feiertage->Read();
    // Hervorheben set on id 3 must survive the print block.
    Feiertage->GetInfo(3)->SetHervorheben(true);
    TMemoryStream stream;
    {
        TWriter w(stream, 64);
        Feiertage->WritePrint(w);
    }
    DoneFeiertage();
    InitFeiertage();
    stream.SetPosition(0);
    TReader r(stream, 64);
    // ReadPrint into a fresh list restores all 232 entries, the next id and the flag. It marks the
    // list as coming from a print file and records one entry in FOrdner.Fortschritt.
    ASSERT_TRUE(Feiertage->ReadPrint(r));
    EXPECT_EQ(Feiertage->Count(), 232);
    EXPECT_EQ(Feiertage->NextID(), 233);
    EXPECT_TRUE(Feiertage->GetInfo(3)->Hervorheben());
    EXPECT_EQ(Feiertage->Stand(), TListenStand::lsDruckdatei);
    EXPECT_EQ(FOrdner.Fortschritt.size(), 1u);
}

}  // namespace
