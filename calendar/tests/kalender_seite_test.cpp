/*
 * Checks how a calendar page splits into its two areas, and how it draws, moves, stores and clones
 * itself. Each test builds a calendar through NeuerKalender, which is A4 landscape (2970 × 2100)
 * unless a format is given. It then changes the calendar or one page and reads back area
 * rectangles, image indices, records or rendered pixels. A page follows the calendar's share for
 * area 1 unless SetProzSeite gives it its own share. The calendar kind decides whether the two
 * areas lie above each other or side by side.
 */
#include "base/filer.h"
#include "calendar/kalender_seite.h"
#include "calendar/tests/kalender_test_hilfen.h"
#include "decoration/fill_info.h"
#include "decoration/tests/render_probe.h"
#include "document/gitter.h"

#include <gtest/gtest.h>

namespace {

// Expected offset and size of one area, in the same units as the calendar's width and height.
struct Rechteck {
    float X, Y, Breite, Hoehe;
};

// ASSERT_NE inside this void helper leaves only the helper, so a missing area skips its four
// checks while the calling test goes on.
void ErwarteBereich(const TLayoutBereich* Bereich, Rechteck Soll)
{
    ASSERT_NE(Bereich, nullptr);
    EXPECT_FLOAT_EQ(Bereich->OffsetX(), Soll.X);
    EXPECT_FLOAT_EQ(Bereich->OffsetY(), Soll.Y);
    EXPECT_FLOAT_EQ(Bereich->Breite(), Soll.Breite);
    EXPECT_FLOAT_EQ(Bereich->Hoehe(), Soll.Hoehe);
}

TEST(KalenderSeiteTest, ShareSplitsAreasAboveEachOtherOrSideBySideInABook)
{
    struct Case {
        TKalenderArt Art;
        Rechteck Bereich1, Bereich2;
    };
    // With share 0.3 on 2970 × 2100, the flip calendar gives area 1 a height of 0.3 × 2100 = 630
    // and area 2 the remaining 1470 below it. The book calendar gives area 1 a width of 0.3 × 2970
    // = 891 and area 2 the remaining 2079 to its right.
    const Case cases[] = {
        {kaKlappKalender, {0, 0, 2970, 630}, {0, 630, 2970, 1470}},
        {kaBuchKalender, {0, 0, 891, 2100}, {891, 0, 2079, 2100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Art));
        auto kalender = NeuerKalender();
        kalender->SetKalenderArt(c.Art);
        kalender->SetProzHoehe1(0.3f);
        // The calendar page and the title page must both follow the calendar's share and kind.
        for (TKalenderSeite* seite : {kalender->GetKalenderSeite(0), kalender->Titelseite()}) {
            ErwarteBereich(seite->Bereich1(), c.Bereich1);
            ErwarteBereich(seite->Bereich2(), c.Bereich2);
        }
    }
}

TEST(KalenderSeiteTest, PageWithItsOwnShareKeepsItsSplit)
{
    auto kalender = NeuerKalender();
    TKalenderSeite* seite = kalender->GetKalenderSeite(0);
    seite->SetProzHoehe1(0.5f);
    seite->SetProzSeite(true);
    kalender->SetProzHoehe1(0.3f);
    // The page's own share 0.5 gives 0.5 × 2100 = 1050 and ignores the calendar's 0.3. The title
    // page has no share of its own, so it takes 0.3 × 2100 = 630.
    EXPECT_FLOAT_EQ(seite->Bereich1()->Hoehe(), 1050);
    EXPECT_FLOAT_EQ(kalender->Titelseite()->Bereich1()->Hoehe(), 630);
    // Share 1.0: area 2 has no size.
    kalender->SetProzHoehe1(1.0f);
    EXPECT_FLOAT_EQ(kalender->Titelseite()->Bereich2()->Hoehe(), 0);
}

TEST(KalenderSeiteTest, AreasShowBookImagesAndIconsInABook)
{
    auto kalender = NeuerKalender();
    struct Case {
        TKalenderSeite* Seite;
        int32_t Bild1, Bild2;
    };
    // The page pointers are taken once from the same calendar, so the loop changes the kind under
    // pages that already exist.
    const Case cases[] = {
        {kalender->GetKalenderSeite(0), 37, 39},
        {kalender->Titelseite(), 41, 43},
        {kalender->Sonderseite(), 45, 47},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Bild1);
        // The kind is set back to flip at the start of each round, because the previous round left
        // the calendar as a book.
        kalender->SetKalenderArt(kaKlappKalender);
        EXPECT_EQ(c.Seite->Bereich1()->ImageIdx(), c.Bild1);
        EXPECT_EQ(c.Seite->Bereich2()->ImageIdx(), c.Bild2);
        EXPECT_EQ(c.Seite->Bereich1()->Name(), QStringLiteral("Bereich 1"));
        const qint64 normal = c.Seite->Bereich1()->DlgIcon().cacheKey();
        EXPECT_FALSE(c.Seite->Bereich1()->DlgIcon().isNull());
        kalender->SetKalenderArt(kaBuchKalender);
        // In a book each area's image index is one above its flip-calendar index, for example 37
        // becomes 38.
        EXPECT_EQ(c.Seite->Bereich1()->ImageIdx(), c.Bild1 + 1);
        EXPECT_EQ(c.Seite->Bereich2()->ImageIdx(), c.Bild2 + 1);
        EXPECT_FALSE(c.Seite->Bereich2()->DlgIcon().isNull());
        // A different cache key shows that the dialog icon is rebuilt for the book kind and not
        // reused from the flip calendar.
        EXPECT_NE(c.Seite->Bereich1()->DlgIcon().cacheKey(), normal);
    }
}

TEST(KalenderSeiteTest, RectsMoveToASheetPlaceAndBack)
{
    auto kalender = NeuerKalender();
    kalender->SetAnschnitte(true);
    kalender->SetAnschnLinks(30);
    kalender->SetAnschnOben(40);
    // The full rectangle moves to (100, 200). The fill rectangle lies inside it after the bleeds,
    // so its corner is 100 + 30 = 130 and 200 + 40 = 240.
    kalender->OffsetAllRects(100, 200);
    const TKalenderSeite* seite = kalender->Sonderseite();
    EXPECT_FLOAT_EQ(seite->FullRect().X, 100);
    EXPECT_FLOAT_EQ(seite->FullRect().Width, 2970);
    EXPECT_FLOAT_EQ(seite->FillRect().X, 130);
    EXPECT_FLOAT_EQ(seite->FillRect().Y, 240);
    // The expected width subtracts the left bleed of 30 and a further 50 from the full 2970.
    EXPECT_FLOAT_EQ(seite->FillRect().Width, 2970 - 30 - 50);
    kalender->RestoreAllRects();
    // Restoring puts the calendar back at the origin, which leaves the fill rectangle at the left
    // bleed alone, 30.
    EXPECT_FLOAT_EQ(kalender->Komplett().X, 0);
    EXPECT_FLOAT_EQ(seite->FillRect().X, 30);
}

TEST(KalenderSeiteTest, RecordCarriesTheShareAndCalendarPagesHideTheirGrid)
{
    auto kalender = NeuerKalender();
    TKalenderSeite* seite = kalender->GetKalenderSeite(0);
    // Calendar pages start with their grid hidden.
    EXPECT_FALSE(seite->Gitter()->Sichtbar());
    seite->SetProzSeite(true);
    seite->SetProzHoehe1(0.4f);
    TMemoryStream stream;
    {
        // Writer and reader each live in their own block, so each is destroyed before the stream
        // is used again.
        TWriter writer(stream);
        seite->_Write(writer);
    }
    stream.SetPosition(0);
    // The record is read into a different page, so the share and its flag must come from the
    // record and not from the page's previous state.
    TKalenderSeite* ziel = kalender->Titelseite();
    {
        TReader reader(stream);
        ziel->_Read(reader);
    }
    EXPECT_TRUE(ziel->ProzSeite());
    EXPECT_FLOAT_EQ(ziel->ProzHoehe1(), 0.4f);

    // The clone keeps the share and also the page ID, so it is not given a fresh identity.
    const auto clone = seite->Clone();
    const auto* kopie = dynamic_cast<const TKalenderSeite*>(clone.get());
    ASSERT_NE(kopie, nullptr);
    EXPECT_FLOAT_EQ(kopie->ProzHoehe1(), 0.4f);
    EXPECT_EQ(kopie->SeitenID(), seite->SeitenID());
}

TEST(KalenderSeiteTest, BookletTitlePageLeavesOutThePageFillButNotItsAreas)
{
    auto kalender = NeuerKalender(kfDIN_A6_Querformat);
    kalender->SetProzHoehe1(0.5f);
    TKalenderSeite* titel = kalender->Titelseite();
    // The page fill is opaque red, area 1 is opaque blue, and area 2 is left without a fill, so
    // area 2 shows whatever lies under it.
    titel->Fuellung().Reset(0xFFFF0000, true);
    titel->Bereich1()->Fuellung().Reset(0xFF0000FF, true);
    titel->Bereich2()->Fuellung().SetDoFill(false);
    for (const TKalenderArt art : {kaKlappKalender, kaHeftKalender}) {
        SCOPED_TRACE(int(art));
        kalender->SetKalenderArt(art);
        // With share 0.5 on the A6 landscape page, area 1 covers y below 525 and area 2 covers the
        // rest. The probe pixels at y 200 and y 800 therefore fall one in each area.
        const auto bild = Render(1480, 1050, [&](TMyGraphics& Graphics) { titel->PaintHintergrund(Graphics); });
        EXPECT_EQ(PixelAt(*bild, 700, 200), 0xFF0000FFu);
        // In the booklet the title page leaves out its own fill, so area 2 stays fully transparent
        // (0). In the flip calendar the page's red shows through area 2.
        EXPECT_EQ(PixelAt(*bild, 700, 800), art == kaHeftKalender ? 0u : 0xFFFF0000u);
    }
}

}  // namespace
