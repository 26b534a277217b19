/*
 * Checks the helper that resolves, for one year, the holidays of the places chosen in the current
 * layout. AktFeiertageBerechnen gathers the matching entries of the global list per day into
 * FTHFeiertage, whose days then answer texts, working days, nearby holidays, list lines, legend
 * keys and cell fills. The fixture starts groups, festivals, list and helper in that order, reads
 * the list and installs OnLayoutKalenderWahl so the helper takes its selection from FAuswahl.
 * Teardown goes in reverse order. A resolved year stays until it is recomputed with the force flag
 * or the list changes.
 */
#include "calendar_data/feiertage_helper.h"

#include "calendar_data/feiertage.h"
#include "calendar_data/festtage.h"
#include "calendar_data/layout_feiertage.h"
#include "calendar_data/termin_gruppen.h"
#include "calendar_data/tests/fuell_einheiten.h"
#include "calendar_data/tests/kalender_test_hilfen.h"
#include "decoration/fill_info.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/vcl/string_list.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace kalender_test;

namespace {

// The holiday tables, the festivals and a selection of their own, which
// the hook hands to the routines of the current layout.
class FeiertageHelperTest : public ::testing::Test {
protected:
    FeiertageHelperTest() : FOrdner(QStringLiteral("feiertage_helper"))
    {
        InitTerminGruppen();
        InitFesttage();
        InitFeiertage();
        Feiertage->Read();
        InitFeiertageHelper();
        OnLayoutKalenderWahl = [this] {
            TLayoutKalenderWahl wahl;
            wahl.Feiertage = &FAuswahl;
            return wahl;
        };
        Plaetze({st_DE});
    }
    ~FeiertageHelperTest() override
    {
        // This is cleared first because the hook captures this and points at FAuswahl, a member
        // destroyed after this body.
        OnLayoutKalenderWahl = nullptr;
        DoneFeiertageHelper();
        DoneFeiertage();
        DoneFesttage();
        DoneTerminGruppen();
    }

    // Fills the places of FAuswahl in order with the given countries and sets all later places to
    // st_XY, so nothing of an earlier call stays. A Region other than OE_XY limits only the first
    // place to that region.
    void Plaetze(std::initializer_list<TStaat> Staaten, TOrgEinheit Region = OE_XY)
    {
        int i = 0;
        for (TStaat staat : Staaten) {
            FAuswahl.SetAnzStaat(i, staat);
            FAuswahl.SetNurOrgEinh(i, false);
            ++i;
        }
        for (; i < FAuswahl.Count(); ++i)
            FAuswahl.SetAnzStaat(i, st_XY);
        if (Region != OE_XY) {
            FAuswahl.SetNurOrgEinh(0, true);
            FAuswahl.SetAnzOrgEinh(0, Region);
        }
    }

    // Adds a fixed-date entry with the given text and date, and returns a pointer to the entry the
    // list now owns.
    static TFeiertagInfo* Eigener(const QString& Text, TStaat Staat, bool Sondertag, uint16_t Tag, uint16_t Monat)
    {
        auto info = std::make_unique<TFeiertagInfo>(Staat, Sondertag);
        info->SetText(Text);
        info->SetArt(ftaFestesDatum);
        info->SetTag(Tag);
        info->SetMonat(Monat);
        return Feiertage->AddInfo(std::move(info));
    }

    TFuellEinheiten FEinheiten;
    TDatenOrdner FOrdner;
    TLayoutFeiertage FAuswahl;
};

TEST_F(FeiertageHelperTest, SharedHolidaysAreOneEntryWithAShareEach)
{
    Plaetze({st_DE, st_AT});
    // Place 1, Austria, shows its national names, hence Christtag beside the German name on 25
    // December.
    FAuswahl.SetNatName(1, true);
    Eigener(QStringLiteral("Hoftag"), st_DE, false, 3, 3);
    // A second entry on the same day with the same text in capitals, yet the expected text below
    // names Hoftag once.
    Eigener(QStringLiteral("HOFTAG"), st_DE, false, 3, 3);
    AktFeiertageBerechnen(2024, true);
    const QString t = QStringLiteral(" | ");
    EXPECT_EQ(AktFeiertagText(1, 1, t), QString::fromUtf8("Neu¬jahr (DE, AT)"));
    EXPECT_EQ(AktFeiertagText(25, 12, t), QString::fromUtf8("1. Weih¬¦nachts¬tag (DE), Christ¬tag (AT)"));
    EXPECT_EQ(AktFeiertagText(3, 3, t), QStringLiteral("Hoftag (DE)"));
    int neujahr = 0;
    // 1 January must be a single day entry holding one share for Germany and one for Austria, not
    // two entries.
    for (int i = 0; i < FTHFeiertage->Count(); ++i)
        if (FTHFeiertage->Items(i).Monat() == 1 && FTHFeiertage->Items(i).Tag() == 1) {
            ++neujahr;
            EXPECT_EQ(FTHFeiertage->Items(i).Count(), 2);
        }
    EXPECT_EQ(neujahr, 1);
    // The first share answers for the day, while day 0 gives no entry and month 0 an empty text.
    EXPECT_EQ(AktFeiertagInfo(1, 1)->Staat(), st_DE);
    EXPECT_EQ(AktFeiertagInfo(0, 1), nullptr);
    EXPECT_EQ(AktFeiertagText(1, 0, t), QString());

    // The same year again keeps the resolution until it is rebuilt.
    Plaetze({st_DE});
    // Same year without force keeps the two-place resolution although only Germany is chosen now.
    // With force it is rebuilt, and with one place no country is added.
    AktFeiertageBerechnen(2024, false);
    EXPECT_EQ(AktFeiertagText(1, 1, t), QString::fromUtf8("Neu¬jahr (DE, AT)"));
    AktFeiertageBerechnen(2024, true);
    EXPECT_EQ(AktFeiertagText(1, 1, t), QString::fromUtf8("Neu¬jahr"));
}

TEST_F(FeiertageHelperTest, DayCellsAreCutIntoAStripPerShare)
{
    Plaetze({st_DE, st_AT, st_CH});
    // SetDefault sits between two identical Plaetze calls, so the places are DE, AT and CH with
    // SetDefault's other settings, and each place is then set to fill.
    FAuswahl.SetDefault();
    Plaetze({st_DE, st_AT, st_CH});
    for (int i = 0; i < 3; ++i)
        FAuswahl.FuelStaat(i).SetDoFill(true);
    AktFeiertageBerechnen(2024, true);
    for (const bool hoch : {false, true}) {
        SCOPED_TRACE(hoch);
        // A cell 30 wide is cut into three strips side by side and a cell 30 high into three
        // stacked strips, each 10 pixels. The sample at 5 + 10·i hits the middle of strip i, which
        // must have place i's colour.
        TGPBitmap bitmap(hoch ? 10 : 30, hoch ? 30 : 10);
        {
            QPainter painter(&bitmap.NativeImage());
            TMyGraphics g(&painter, false, true);
            FTHFeiertage->FillFeiertag(g, TGPRectF(0, 0, hoch ? 10 : 30, hoch ? 30 : 10), 1, 1);
        }
        const uint32_t farben[] = {0xFFFA8072, 0xFFFFA500, 0xFFDAA520};
        for (int i = 0; i < 3; ++i) {
            ARGB c = 0;
            bitmap.GetPixel(hoch ? 5 : 5 + 10 * i, hoch ? 5 + 10 * i : 5, c);
            EXPECT_EQ(c, farben[i]) << i;
        }
    }
}

TEST_F(FeiertageHelperTest, WorkingDaysOfAMonthAndOfADay)
{
    struct TFall {
        TOrgEinheit Region;
        uint16_t Monat;
        bool Samstag;
        int Tage;
    };
    // May 2024 has 23 weekdays. 1 May, Ascension on the 9th and Whit Monday on the 20th leave 20,
    // the four Saturdays make 24, and Corpus Christi on 30 May leaves 19 in Bavaria. December has
    // 22 weekdays and loses the 25th and 26th, leaving 20 in every region.
    for (const TFall& f : {TFall{OE_XY, 5, false, 20}, TFall{OE_XY, 5, true, 24}, TFall{DE_BY, 5, false, 19},
                           TFall{DE_BY, 12, false, 20}, TFall{DE_BW, 12, false, 20}}) {
        SCOPED_TRACE(f.Region * 100 + f.Monat);
        Plaetze({st_DE}, f.Region);
        AktFeiertageBerechnen(2024, true);
        EXPECT_EQ(AktArbeitstageImMonat(f.Monat, 2024, f.Samstag), f.Tage);
    }
    Plaetze({st_DE});
    // A general special day marked as no working day makes 4 June a day off, while 5 June stays a
    // working day.
    TFeiertagInfo* frei = Eigener(QStringLiteral("Betriebsausflug"), st_XY, true, 4, 6);
    frei->SetIstWerktag(false);
    AktFeiertageBerechnen(2024, true);
    EXPECT_TRUE(FTHFeiertage->IstArbeitstag(5, 6));
    EXPECT_FALSE(FTHFeiertage->IstArbeitstag(4, 6));
    EXPECT_EQ(AktSondertagText(4, 6, QStringLiteral("/")), QStringLiteral("Betriebsausflug"));
}

TEST_F(FeiertageHelperTest, HolidayInTheWeekOfADate)
{
    struct TFall {
        TDateTime Datum;
        bool MitSonntag;
        bool Gefunden;
        int32_t Abstand;
    };
    // Abstand is the date minus the holiday in days: 5 Oct 2023 is two days after 3 October, and
    // 28 March 2024 one day before Good Friday. On 21 Dec 2022, Christmas Day, a Sunday, is found
    // only with Sunday included, and a miss leaves 99. 31 Dec 2024 finds 1 January of the next
    // year.
    for (const TFall& f : {TFall{EncodeDate(2023, 10, 5), false, true, 2},
                           TFall{EncodeDate(2024, 3, 28), false, true, -1},
                           TFall{EncodeDate(2022, 12, 21), true, true, -4},
                           TFall{EncodeDate(2022, 12, 21), false, false, 99},
                           TFall{EncodeDate(2024, 12, 31), false, true, -1}}) {
        SCOPED_TRACE(f.Datum);
        int32_t abstand = 99;
        EXPECT_EQ(AktFeiertagInWoche(st_DE, OE_XY, f.Datum, false, false, f.MitSonntag, abstand), f.Gefunden);
        EXPECT_EQ(abstand, f.Abstand);
    }
    // Heiligabend is a working day: found only with AuchWerktage.
    int32_t abstand = 0;
    // 23 Dec 2024 is a Monday, and Christmas Eve on the Tuesday lies one day later.
    EXPECT_TRUE(AktFeiertagInWoche(st_DE, OE_XY, EncodeDate(2024, 12, 23), true, false, false, abstand));
    EXPECT_EQ(abstand, -1);
}

TEST_F(FeiertageHelperTest, ChangingTheHolidayListDropsTheResolvedYears)
{
    const TDateTime tag = EncodeDate(2024, 7, 9);
    TFeiertagInfo* eigener = Eigener(QStringLiteral("Hoftag"), st_DE, false, 9, 7);
    Feiertage->Write();
    AktFeiertageBerechnen(2024, true);
    EXPECT_EQ(AktFeiertagTextDatum(tag, QStringLiteral("/")), QStringLiteral("Hoftag"));

    // Deleted: gone at once, before the year is resolved anew.
    Feiertage->DeleteInfo(eigener);
    EXPECT_EQ(AktFeiertagTextDatum(tag, QStringLiteral("/")), QString());
    int32_t abstand = 99;
    EXPECT_FALSE(AktFeiertagInWoche(st_DE, OE_XY, tag, true, false, false, abstand));

    // Read again from the file, the list's new entries answer.
    AktFeiertageBerechnen(2024, true);
    // The year is resolved before Read, yet the entry written at the start is answered after it,
    // at distance 0 on its own day.
    ASSERT_TRUE(Feiertage->Read());
    EXPECT_EQ(AktFeiertagTextDatum(tag, QStringLiteral("/")), QStringLiteral("Hoftag"));
    EXPECT_TRUE(AktFeiertagInWoche(st_DE, OE_XY, tag, true, false, false, abstand));
    EXPECT_EQ(abstand, 0);
}

TEST_F(FeiertageHelperTest, ListLinesTakeEachDayInItsOwnYear)
{
    AktFeiertageBerechnen(2024, true);
    TStringList zeilen;
    // From 1 December 2024 to 30 April 2025 each day takes its own year. Easter Monday appears as
    // 21.04. of 2025, and 01.04., Easter Monday of 2024, must not appear.
    AktFeiertageFuelleListe(EncodeDate(2024, 12, 1), EncodeDate(2025, 4, 30), true, false, false, false, true, true,
                            false, zeilen);
    const QStringList liste = zeilen.ToQStringList();
    EXPECT_TRUE(liste.contains(QString::fromUtf8("21.04. Os¬ter¦¬mon¬tag")));
    EXPECT_TRUE(liste.contains(QString::fromUtf8("25.12. 1. Weih¬¦nachts¬tag")));
    for (const QString& zeile : liste)
        EXPECT_FALSE(zeile.startsWith(QStringLiteral("01.04."))) << zeile.toStdString();
    // The current year stays resolved.
    EXPECT_EQ(FTHFeiertage->AktJahr(), 2024);
    EXPECT_EQ(Feiertage->AktJahr(), 2024);

    // Festival lines go before the holiday lines; Zusammen joins a day.
    auto festtag = std::make_unique<TFesttagInfo>(TerminGruppen->Standard());
    festtag->SetText(QStringLiteral("Anna"));
    festtag->SetTag(26);
    festtag->SetMonat(12);
    Festtage->AddInfo(std::move(festtag));
    PTTermine->BerechneTermine(TerminGruppen->Standard(), 2024, 2024);
    zeilen.Clear();
    AktFeiertageFuelleListe(EncodeDate(2024, 12, 25), EncodeDate(2024, 12, 26), true, false, true, false, false,
                            false, true, zeilen);
    EXPECT_EQ(zeilen.ToQStringList(), QStringList({"26. Anna", QString::fromUtf8("25. 1. Weih¬¦nachts¬tag"),
                                                   QString::fromUtf8("26. 2. Weih¬¦nachts¬tag")}));
}

TEST_F(FeiertageHelperTest, RegionTextsAndLegendKeys)
{
    // Two German places of their own regions: several regions.
    Plaetze({st_DE, st_DE}, DE_BY);
    // Place 0 is limited to Bavaria and place 1 to Baden-Württemberg. Epiphany, a holiday in both,
    // names both regions sorted, and the legend keys come in the same order.
    FAuswahl.SetNurOrgEinh(1, true);
    FAuswahl.SetAnzOrgEinh(1, DE_BW);
    AktFeiertageBerechnen(2024, true);
    EXPECT_EQ(AktFeiertagText(6, 1, QStringLiteral("/")), QString::fromUtf8("Hl. 3 Kö¬nige (BW, BY)"));
    std::vector<uint32_t> kuerzel;
    FTHFeiertage->FuelleKuerzel(kuerzel, EncodeDate(2024, 1, 6), EncodeDate(2024, 1, 6), true, false);
    EXPECT_EQ(kuerzel, (std::vector<uint32_t>{StaatOEKey(st_DE, DE_BW), StaatOEKey(st_DE, DE_BY)}));

    // One country, the other regions named.
    Plaetze({st_DE});
    FAuswahl.SetAndereOE(0, true);
    FAuswahl.SetAnzAndere(0, true);
    AktFeiertageBerechnen(2024, true);
    EXPECT_EQ(AktFeiertagText(31, 10, QStringLiteral("/")),
              QString::fromUtf8("Re¬for¬ma¦¬ti¬ons¬tag (BB, HB, HH, MV, NI, SN, ST, SH, TH)"));
    TStringList sonstige;
    // On 6 January the only other-region line is for BW and carries the fill of place 0's other
    // regions as its object.
    FTHFeiertage->GetSonstige(sonstige, FAuswahl, EncodeDate(2024, 1, 6), EncodeDate(2024, 1, 6), true, false);
    ASSERT_EQ(sonstige.Count(), 1);
    EXPECT_TRUE(sonstige[0].startsWith(QStringLiteral("BW = ")));
    EXPECT_EQ(sonstige.Objects(0), &FAuswahl.FuelAndere(0));
}

}  // namespace
