/*
 * Tests the calendar's layout templates: their names and lookup, which page a month falls on, the
 * page tabs each template and calendar kind offers, and what changing templates does to pages and
 * the objects on them. Calendars come from NeuerKalender. TObjektSpeicher installs a TFelder store
 * through SetFelder for as long as a test needs to count objects. Several tests switch to
 * ltLayout1 and back again before they check a per-month template, and only then read the new page
 * count after a period change.
 */
#include "calendar/kalender_seite.h"
#include "calendar/layout_vorlagen.h"
#include "calendar/tests/kalender_test_hilfen.h"
#include "document/feld_basis.h"
#include "document/felder.h"
#include "document/layer.h"
#include "document/layers.h"
#include "platform/vcl/string_list.h"

#include <gtest/gtest.h>

namespace {

// The program's object store while the test lives.
struct TObjektSpeicher {
    // The store is built with a null argument; the deletion test reads its Count before and after
    // changing templates.
    TFelder Felder{nullptr};
    // The store is registered in the constructor and cleared in the destructor. In the test it is
    // declared before the calendar, so by reverse destruction order the calendar goes first, while
    // the store is still set.
    TObjektSpeicher() { SetFelder(&Felder); }
    ~TObjektSpeicher() { SetFelder(nullptr); }
};

// An object on the current layer of a page, in one of its areas.
TFeldBasis* NeuesObjekt(TKalenderSeite& Seite, int32_t Bereich)
{
    // The unique_ptr hands the new object to the current layer, and the raw pointer AddFeld
    // returns is kept for identity checks.
    TFeldBasis* feld = Seite.AktLayer()->AddFeld(std::make_unique<TFeldBasis>(), nullptr);
    // Bereiche picks one of the page's areas by index; the tests pass 0 or 1.
    feld->SetBereich(Seite.Bereiche(Bereich));
    return feld;
}

// With true, FillStrings lists all ten templates and puts each template pointer in Objects. With
// false it lists only the two choices for whole calendars.
TEST(LayoutVorlagenTest, TemplatesCarryTheirNamesAndFallBackToTheFirst)
{
    TStringList namen;
    LayoutVorlagen->FillStrings(namen, true);
    ASSERT_EQ(namen.Count(), 10);
    EXPECT_EQ(namen[3], QStringLiteral("1 4 7 10 || 2 5 8 11 || 3 6 9 12"));
    EXPECT_EQ(namen[9], QStringLiteral("jede Seite anders, feste Reihenfolge"));
    EXPECT_EQ(namen.Objects(5), LayoutVorlagen->GetVorlage(ltLayoutQ));

    LayoutVorlagen->FillStrings(namen, false);
    ASSERT_EQ(namen.Count(), 2);
    EXPECT_EQ(namen[0], QStringLiteral("Alle Seiten gleich"));
    EXPECT_EQ(namen[1], QStringLiteral("Ungerade und gerade Seiten anders"));

    // Type 99, -1 and 10 all lie outside the ten listed templates, and each falls back to the
    // template of type ltLayout1.
    for (const int32_t typ : {99, -1, 10})
        EXPECT_EQ(LayoutVorlagen->GetVorlage(typ)->LayoutType(), ltLayout1);
    EXPECT_EQ(LayoutVorlagen->GetVorlage(ltLayout6)->Layouts(), 6);
}

TEST(LayoutVorlagenTest, PageOfAMonth)
{
    struct Case {
        TLayoutType Typ;
        int32_t Monat, DeltaJahr, Seite;
    };
    // Each case gives the zero-based page for a month and a year offset. ltLayout2 puts March on
    // page 0 and April on page 1. ltLayoutQ puts April on page 1 and December on page 3.
    // ltLayout12 puts December of the next year on page 11.
    const Case cases[] = {
        {ltLayout1, 7, 0, 0},  {ltLayout2, 3, 0, 0},  {ltLayout2, 4, 0, 1},   {ltLayoutH, 6, 0, 0},
        {ltLayoutH, 7, 0, 1},  {ltLayout3, 4, 0, 0},  {ltLayoutQ, 4, 0, 1},   {ltLayoutQ, 12, 0, 3},
        {ltLayout4, 8, 0, 3},  {ltLayout6, 12, 0, 5}, {ltLayout12, 12, 1, 11},
    };
    for (const Case& c : cases) {
        // The trace is the type times 100 plus the month, so each case shows a distinct number.
        SCOPED_TRACE(int(c.Typ) * 100 + c.Monat);
        EXPECT_EQ(LayoutVorlagen->GetVorlage(c.Typ)->GetSeitenIdx(c.Monat, c.DeltaJahr), c.Seite);
    }
    // The boolean overload gives 1 for ltLayout2 and 0 for ltLayoutQ.
    EXPECT_EQ(LayoutVorlagen->GetVorlage(ltLayout2)->GetSeitenIdx(true), 1);
    EXPECT_EQ(LayoutVorlagen->GetVorlage(ltLayoutQ)->GetSeitenIdx(true), 0);
}

TEST(LayoutVorlagenTest, PerMonthTemplatesMapTheMonthsOfThePeriod)
{
    TLayoutVorlage vorlage(ltLayoutJS, 0, {});
    // No pages built yet: page 0, not a division by zero.
    EXPECT_EQ(vorlage.GetSeitenIdx(5, 0), 0);

    auto kalender = NeuerKalender();
    kalender->SetJahresanfang(false);
    // The period starts in July. Here July of the first year maps to page 6 and January of the
    // following year to page 0.
    kalender->SetAnfangMonat(7);
    kalender->SetAktLayout(LayoutVorlagen->GetVorlage(ltLayoutJS));
    const TLayoutVorlage* js = kalender->AktLayout();
    EXPECT_EQ(js->Layouts(), 12);
    EXPECT_EQ(js->GetSeitenIdx(7, 0), 6);
    EXPECT_EQ(js->GetSeitenIdx(1, 1), 0);

    // After the period is cut to three months, the switch to ltLayout1 and back leaves three
    // pages. Months 10, 11 and 12 then map to pages 0, 1 and 2.
    kalender->SetZeitraumMonate(3);
    kalender->SetAktLayout(LayoutVorlagen->GetVorlage(ltLayout1));
    kalender->SetAktLayout(LayoutVorlagen->GetVorlage(ltLayoutJS));
    EXPECT_EQ(kalender->GetBlatt(0)->AnzSeiten(), 3);
    for (const int32_t monat : {10, 11, 12})
        EXPECT_EQ(js->GetSeitenIdx(monat, 0), monat - 10);
}

TEST(LayoutVorlagenTest, TabsByTemplateAndKind)
{
    const TLayoutVorlage* q = LayoutVorlagen->GetVorlage(ltLayoutQ);
    // ltLayoutQ as a KlappKalender with the first flag set gives four quarter tabs and a
    // title-page tab. The title page uses the negative index -2, not a page number.
    TSeitenTabs tabs = q->CreateTabs(kaKlappKalender, true, false);
    ASSERT_EQ(tabs.size(), 5u);
    EXPECT_EQ(tabs[1], (TSeitenTab{QStringLiteral("April - Juni"), 1}));
    EXPECT_EQ(tabs[4], (TSeitenTab{QStringLiteral("Titelseite"), -2}));

    // For a Heft calendar with both flags false, tab 0 gathers the odd months. The back page (-4)
    // and the special page (-3) follow the page tabs.
    tabs = LayoutVorlagen->GetVorlage(ltLayout2)->CreateTabs(kaHeftKalender, false, false);
    ASSERT_EQ(tabs.size(), 5u);
    EXPECT_EQ(tabs[0].Caption, QStringLiteral("Januar / März /Mai / Juli /September / November"));
    EXPECT_EQ(tabs[3], (TSeitenTab{QStringLiteral("Rückseite"), -4}));
    EXPECT_EQ(tabs[4], (TSeitenTab{QStringLiteral("Sonderseite"), -3}));

    // With the third flag set, the Buch kind gives three tabs, and the second of them is the even
    // pages at index 1.
    tabs = q->CreateTabs(kaBuchKalender, false, true);
    ASSERT_EQ(tabs.size(), 3u);
    EXPECT_EQ(tabs[1], (TSeitenTab{QStringLiteral("Gerade Seiten (Rückseite / links)"), 1}));

    auto kalender = NeuerKalender();
    kalender->SetKalenderArt(kaUebersicht);
    // An overview calendar with its starting template offers a single tab at index 0.
    EXPECT_EQ(kalender->CreateTabs(), (TSeitenTabs{{QStringLiteral("Kalenderseite(n)"), 0}}));
    kalender->SetAktLayout(LayoutVorlagen->GetVorlage(ltLayoutFR));
    kalender->SetZeitraumMonate(2);
    kalender->SetAktLayout(LayoutVorlagen->GetVorlage(ltLayout1));
    kalender->SetAktLayout(LayoutVorlagen->GetVorlage(ltLayoutFR));
    kalender->SetKalenderArt(kaKlappKalender);
    kalender->SetVerwTitelseite(false);
    // After the two-month period is applied, the KlappKalender without a title page has one tab
    // per month, followed by the special page.
    EXPECT_EQ(kalender->CreateTabs(), (TSeitenTabs{{QStringLiteral("Seite 1"), 0},
                                                   {QStringLiteral("Seite 2"), 1},
                                                   {QStringLiteral("Sonderseite"), -3}}));
}

TEST(LayoutVorlagenTest, ChangingTemplatesKeepsOrMovesTheObjectsOfDroppedPages)
{
    TObjektSpeicher speicher;
    auto kalender = NeuerKalender();
    kalender->SetAktLayout(LayoutVorlagen->GetVorlage(ltLayout12));
    ASSERT_EQ(kalender->GetBlatt(0)->AnzSeiten(), 12);
    std::vector<TFeldBasis*> felder;
    for (int32_t i = 0; i < 12; ++i)
        felder.push_back(NeuesObjekt(*kalender->GetKalenderSeite(i), i % 2));

    // Passing false keeps the objects. Pages 0 to 3 stay, each with its own object, and are
    // renamed "Layout 1" to "Layout 4". The eight objects of pages 4 to 11 move to layer 0 of the
    // special page.
    kalender->ChangeAktLayout(LayoutVorlagen->GetVorlage(ltLayoutQ), false);
    ASSERT_EQ(kalender->GetBlatt(0)->AnzSeiten(), 4);
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(kalender->GetKalenderSeite(i)->Name(), QStringLiteral("Layout %1").arg(i + 1));
        EXPECT_EQ(kalender->GetKalenderSeite(i)->AktLayer()->First(), felder[size_t(i)]);
    }
    TLayer* sonder = kalender->Sonderseite()->Layers()->GetLayer(0);
    ASSERT_EQ(sonder->Count(), 8);
    for (int32_t i = 4; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(sonder->IndexOfFeld(felder[size_t(i)]), 0);
        // A moved object is pointed at the special page's area with the same index as before: i %
        // 2.
        EXPECT_EQ(felder[size_t(i)]->Bereich(), kalender->Sonderseite()->Bereiche(i % 2));
    }

    // Deleting: the objects go with their pages.
    const int32_t vorher = speicher.Felder.Count();
    // Passing true goes from four pages to two, and the objects of the two dropped pages are
    // deleted with them: one each, so the count falls by two.
    kalender->ChangeAktLayout(LayoutVorlagen->GetVorlage(ltLayout2), true);
    EXPECT_EQ(speicher.Felder.Count(), vorher - 2);
}

TEST(LayoutVorlagenTest, AdaptingRenamesTheRemainingPages)
{
    auto kalender = NeuerKalender();
    kalender->ChangeAktLayout(LayoutVorlagen->GetVorlage(ltLayout2), false);
    ASSERT_EQ(kalender->GetBlatt(0)->AnzSeiten(), 2);
    EXPECT_EQ(kalender->GetKalenderSeite(0)->Name(), QStringLiteral("Layout 1"));
    EXPECT_EQ(kalender->GetKalenderSeite(1)->Name(), QStringLiteral("Layout 2"));

    kalender->ChangeAktLayout(LayoutVorlagen->GetVorlage(ltLayout3), false);
    // A name set by hand survives a later template change. Only when the calendar goes down to one
    // page is that page named "Kalenderseite".
    kalender->GetKalenderSeite(2)->SetName(QStringLiteral("Eigen"));
    kalender->ChangeAktLayout(LayoutVorlagen->GetVorlage(ltLayoutQ), false);
    EXPECT_EQ(kalender->GetKalenderSeite(2)->Name(), QStringLiteral("Eigen"));
    kalender->ChangeAktLayout(LayoutVorlagen->GetVorlage(ltLayout1), false);
    ASSERT_EQ(kalender->GetBlatt(0)->AnzSeiten(), 1);
    EXPECT_EQ(kalender->GetKalenderSeite(0)->Name(), QStringLiteral("Kalenderseite"));
}

}  // namespace
