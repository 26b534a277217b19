/*
 * Tests the calendar print costs: order weights and weight classes, shipping zones from country
 * codes, reading the price list with decimal commas, the fixed voucher values before any list is
 * loaded, and loading the list from the server with TDruckKosten::Laden. Price list texts come
 * from Preisliste.
 */
#include "output/online/tests/online_fixture.h"
#include "output/online/tests/preisliste.h"
#include "output/online/zkw_kalender_druck.h"


TEST(KalenderDruckTest, WeightClassesOfOrders)
{
    struct Case {
        const char* Format;
        int Seiten, Auflage, Gramm, Inland, Ausland;
    };
    // Each row holds format, pages, copies, then the expected grams and domestic and foreign
    // class. The rows show that a 14th A4 page adds 10 g to a single copy (290 to 300), and that
    // an empty format weighs like A3 (600 g).
    const Case cases[] = {
        {"A4", 14, 1, 300, 0, 0},      {"A3", 13, 1, 600, 0, 1},     {"A4", 14, 150, 31590, 5, 7},
        {"A4", 13, 4, 890, 0, 1},      {"A3", 13, 3, 1420, 1, 2},    {"A4", 13, 157, 31490, 4, 6},
        {"A3", 12, 2, 970, 0, 1},      {"", 13, 1, 600, 0, 1},       {"A4", 13, 1, 290, 0, 0},
    };
    for (const Case& c : cases) {
        const QString format = QString::fromLatin1(c.Format);
        EXPECT_EQ(Gewicht(format, c.Seiten, c.Auflage), c.Gramm) << c.Format << c.Seiten << ' ' << c.Auflage;
        EXPECT_EQ(GetGewichtsklasseInland(format, c.Seiten, c.Auflage), c.Inland) << c.Gramm;
        EXPECT_EQ(GetGewichtsklasseAusland(format, c.Seiten, c.Auflage), c.Ausland) << c.Gramm;
    }
}

TEST(KalenderDruckTest, ShippingZonesOfCountryCodes)
{
    struct Case {
        const char* Land;
        TVersandZone Zone;
    };
    // Only uppercase codes match, so "ch" falls to vzSonstiges, as does the empty code. D, DE and
    // BRD are all domestic.
    const Case cases[] = {{"D", vzInland},   {"DE", vzInland},    {"BRD", vzInland},  {"GB", vzZone1},
                          {"CY", vzZone1},   {"B", vzZone1},      {"CH", vzZone2},    {"UA", vzZone2},
                          {"USA", vzSonstiges}, {"RK", vzSonstiges}, {"ch", vzSonstiges}, {"", vzSonstiges}};
    for (const Case& c : cases)
        EXPECT_EQ(GetVersandZone(QString::fromLatin1(c.Land)), c.Zone) << c.Land;
}

TEST(KalenderDruckTest, ListValuesReadWithTheDecimalComma)
{
    TDruckKosten kosten;
    // The named values use decimal commas, so "19,90" gives 19.9. Every other key gets "1," plus
    // 10 + its index: GI at 2 gives 1.12, VI-A at 4 gives 1.14, VA-A1 at 9 gives 1.19 and VA-G2 at
    // 22 gives 1.32.
    ASSERT_TRUE(kosten.AusText(QString::fromLatin1(Preisliste("19,90", "1000,50", "29,90", "2,00"))));
    EXPECT_FLOAT_EQ(kosten.FA4_Kalender, 19.9f);
    EXPECT_FLOAT_EQ(kosten.FA4_Seite, 1000.5f);
    EXPECT_FLOAT_EQ(kosten.FA3_Kalender, 29.9f);
    EXPECT_FLOAT_EQ(kosten.FA4_GutscheinI, 1.12f);
    EXPECT_FLOAT_EQ(kosten.FA4_VersandI[0], 1.14f);
    EXPECT_FLOAT_EQ(kosten.FA4_VersandA[13], 1.32f);
    EXPECT_FLOAT_EQ(kosten.FA3_VersandA[0], 1.19f);
    EXPECT_FLOAT_EQ(kosten.GetA4_GutscheinI(), 1.12f);
    // Vouchers: the calendar plus class A of the zone.
    EXPECT_FLOAT_EQ(kosten.GutscheinWertA4(vzInland), 19.9f + 1.14f);
    // Zone 1 adds foreign class A1 (1.19) and zone 2 adds A2 (1.20).
    EXPECT_FLOAT_EQ(kosten.GutscheinWertA4(vzZone1), 19.9f + 1.19f);
    EXPECT_FLOAT_EQ(kosten.GutscheinWertA4(vzZone2), 19.9f + 1.20f);

    // One negative, non-numeric or nan value rejects the whole list. FA4_Kalender stays 0 even
    // though its own value was valid.
    for (const char* bad : {"-1,00", "abc", "nan"}) {
        TDruckKosten halb;
        EXPECT_FALSE(halb.AusText(QString::fromLatin1(Preisliste("19,90", bad, "29,90", "2,00")))) << bad;
        EXPECT_EQ(halb.FA4_Kalender, 0);
    }
}

TEST(KalenderDruckTest, FixedVoucherValuesWhileNothingIsLoaded)
{
    // With nothing loaded, the getters return fixed prices. Each voucher value is its price plus
    // 3.90, with the foreign price used for zones 1 and 2: 11.90 + 3.90 = 15.80.
    const TDruckKosten kosten;
    EXPECT_FLOAT_EQ(kosten.GetA3_GutscheinI(), 18.90f);
    EXPECT_FLOAT_EQ(kosten.GetA3_GutscheinA(), 21.90f);
    EXPECT_FLOAT_EQ(kosten.GetA4_GutscheinI(), 11.90f);
    EXPECT_FLOAT_EQ(kosten.GetA4_GutscheinA(), 13.90f);
    EXPECT_FLOAT_EQ(kosten.GutscheinWertA3(vzInland), 22.80f);
    EXPECT_FLOAT_EQ(kosten.GutscheinWertA3(vzZone1), 25.80f);
    EXPECT_FLOAT_EQ(kosten.GutscheinWertA4(vzInland), 15.80f);
    EXPECT_FLOAT_EQ(kosten.GutscheinWertA4(vzZone2), 17.80f);
}

using KalenderDruckLadenTest = OnlineTest;

TEST_F(KalenderDruckLadenTest, IncompleteListStaysUnloadedAndIsAskedForAgain)
{
    // Leaving out A3-VA-G2 makes the list incomplete, so Laden fails and keeps none of its values.
    QByteArray liste = Preisliste("19,90", "1,00", "29,90", "2,00", "A3-VA-G2");
    // The handler captures liste by reference, so the new value assigned below is what the next
    // request receives.
    Handler = [&liste](const THttpRequest&) { return THttpResponse{200, liste}; };
    TDruckKosten kosten;
    EXPECT_FALSE(kosten.Laden());
    EXPECT_EQ(kosten.FA4_Kalender, 0);
    liste = Preisliste("19,90", "1,00", "29,90", "2,00");
    EXPECT_TRUE(kosten.Laden());
    // A second Laden after success sends no request, so only two requests are recorded: the failed
    // one and the successful one.
    EXPECT_TRUE(kosten.Laden());
    ASSERT_EQ(Server->Requests().size(), 2u);
    EXPECT_EQ(Server->Requests().at(0).Target, QByteArray("/preise.txt"));
    EXPECT_FLOAT_EQ(kosten.FA4_Kalender, 19.9f);
}

TEST_F(KalenderDruckLadenTest, NoServerOrNoAnswerIsNoList)
{
    TDruckKosten kosten;
    Handler = [](const THttpRequest&) { return THttpResponse{404, "fehlt"}; };
    EXPECT_FALSE(kosten.Laden());
    HiddenTexts(false);
    // Without hidden texts, Laden fails without sending anything, so only the 404 request is
    // recorded.
    EXPECT_FALSE(kosten.Laden());
    EXPECT_EQ(Server->Requests().size(), 1u);
}
