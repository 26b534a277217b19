/*
 * Tests the layout base, which holds the page size, bleed, sheet format and cut-mark values and a
 * tree of sheet kinds, pages and areas. The tests check defaults and the sheet, print and bleed
 * rectangles derived from them, then the record: a full write and read, older versions that hold
 * fewer values, damaged records that make _Read fail without raising, progress reports, and the
 * per-page layer records. Lookups, page and area removal and ordering, and Reset, Assign and Clone
 * are covered too.
 */
#include "document/layout_basis.h"

#include "decoration/fill_info.h"
#include "decoration/tests/stream_fixture.h"
#include "document/layout_progress.h"
#include "document/tests/test_document.h"
#include "text/font_info.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

// Only the record that _Write produces.
QByteArray WrittenLayout(const TLayoutBasis& Layout)
{
    return Written([&](TWriter& w) { Layout._Write(w); });
}

// Reads Data at Version into Layout; the result of _Read and the bytes taken.
std::pair<bool, int64_t> ReadLayout(TLayoutBasis& Layout, const QByteArray& Data, int32_t Version = NewestLayoutVersion)
{
    bool ok = false;
    // The byte count lets the tests check that a record is taken whole.
    const int64_t consumed = ReadFrom(Data, [&](TReader& r) { ok = Layout._Read(r); }, Version);
    return {ok, consumed};
}

void ExpectRect(const TGPRectF& Actual, float X, float Y, float W, float H)
{
    EXPECT_FLOAT_EQ(Actual.X, X);
    EXPECT_FLOAT_EQ(Actual.Y, Y);
    EXPECT_FLOAT_EQ(Actual.Width, W);
    EXPECT_FLOAT_EQ(Actual.Height, H);
}

// Changes every value the records keep to something other than the default.
void Customise(TTestLayout& L)
{
    L.SetBreite(2160);
    L.SetHoehe(3030);
    L.FontInfo().SetName(QStringLiteral("Times New Roman"));
    L.FontInfo().SetSize(14);
    L.SetAnschnitte(true);
    L.SetAnschnLinks(30);
    L.SetAnschnRechts(20);
    L.SetAnschnOben(10);
    L.SetAnschnUnten(40);
    L.SetAddAnschnitte(false);
    L.SetAvailSheetSizes(false);
    L.SetSelDrucker(QStringLiteral("Büro"));
    L.SetSelBlattFormat(ssDIN_A3);
    L.SetAktBlattFormat(ssDIN_RA3);
    L.SetSchnittmarken(false);
    L.SetSchnittmFarbe(0xFFFF4500);
    TLayoutBasisSeite* seite = L.GetSeite(1);
    seite->Fuellung().Reset(0xFF336699, true);
    seite->FontInfo().SetName(QStringLiteral("Courier New"));
    seite->SetUseParentFont(false);
    TLayoutBereich* bereich = seite->Bereiche(1);
    bereich->ChangeSize(1000, 800);
    bereich->SetRandLinks(55);
    // A negative margin checks that its sign survives.
    bereich->SetRandRechts(-5);
    bereich->SetRandOben(0);
    bereich->SetRandUnten(250);
    bereich->SetRueckseite(true);
    bereich->Fuellung().Reset(0xFF00FF00, true);
    TFontInfo font;
    font.SetSize(22);
    bereich->SetFontInfo(font);
    L.GetSeite(2, 0)->Bereiche(0)->SetRandLinks(77);
}

TEST(LayoutBasisTest, NewLayoutHasNoSizeAndStoredButUnusedBleed)
{
    TTestLayout layout(0, 0);
    EXPECT_EQ(layout.Breite(), 0);
    EXPECT_EQ(layout.Hoehe(), 0);
    EXPECT_TRUE(layout.IsDefault());
    EXPECT_FALSE(layout.Anschnitte());
    // The bleed stores 50 on each side, but with bleed off the Get values are all zero.
    for (const float bleed : {layout.AnschnLinks(), layout.AnschnRechts(), layout.AnschnOben(), layout.AnschnUnten()})
        EXPECT_EQ(bleed, 50.0f);
    EXPECT_EQ(layout.GetAnschnittLinks() + layout.GetAnschnittRechts() + layout.GetAnschnittOben() +
                  layout.GetAnschnittUnten(),
              0);
    EXPECT_TRUE(layout.Schnittmarken());
    EXPECT_EQ(layout.SchnittmFarbe(), 0xFFC0C0C0u);
    EXPECT_TRUE(layout.AddAnschnitte());
    EXPECT_TRUE(layout.AvailSheetSizes());
    EXPECT_EQ(layout.SelBlattFormat(), ssUnknown);
    EXPECT_EQ(layout.SelDrucker(), QString());

    // The cut-mark colour in the 64-bit form, then the three sheet kinds in
    // reverse order of addition, each without pages, and the list's end.
    const QByteArray tail = Bytes({0x13, 0xC0, 0xC0, 0xC0, 0xFF, 0, 0, 0, 0, 0x09, 0x02, 0x02, 0x09, 0x02, 0x01, 0x09,
                                   0x02, 0x00, 0x08});
    // On failure the written record is shown in hex.
    EXPECT_TRUE(WrittenLayout(layout).endsWith(tail)) << WrittenLayout(layout).toHex().toStdString();
    // The sheet kinds are held in reverse order of addition, so index 0 is kind 2.
    EXPECT_EQ(layout.BlattArten(0)->BlattArt(), 2);
    EXPECT_EQ(layout.BlattArten(2)->BlattArt(), 0);
}

TEST(LayoutBasisTest, WithoutBleedTheSheetIsThePage)
{
    TTestLayout layout(0, 0);
    layout.SetBreite(2100);
    layout.SetHoehe(2970);
    EXPECT_FALSE(layout.IsDefault());
    EXPECT_EQ(layout.DruckBreite(), 2100);
    ExpectRect(layout.GetBlattRect(), 0, 0, 2100, 2970);
    layout.SetAnschnitte(true);
    // With bleed on, 50 is taken from each side: 2100 - 100 = 2000 and 2970 - 100 = 2870.
    EXPECT_EQ(layout.DruckBreite(), 2000);
    EXPECT_EQ(layout.DruckHoehe(), 2870);
    ExpectRect(layout.GetBlattRect(), 50, 50, 2000, 2870);
    // The print rectangle has the same size but starts at the origin.
    ExpectRect(layout.GetPrintRect(), 0, 0, 2000, 2870);
    // The lower half uses the full page, not the page less bleed: 2970 / 2 = 1485.
    ExpectRect(layout.SeitenHaelfteUnten(), 0, 1485, 2100, 1485);
}

TEST(LayoutBasisTest, SubAnschnitteTakesTheBleedOfTheSidesOrOfTheOppositeSides)
{
    struct Case {
        bool Anschnitte;
        TAnschnSeiten Seiten;
        bool Gedreht;
        TGPRectF Expected;
    };
    // Bleed is 30 left, 20 right, 10 top and 40 bottom. Left and right move X by 30 and take 50
    // from the width; turned, each side's bleed comes off the opposite edge, so X moves by 20; top
    // alone turned takes its 10 off the bottom, leaving a height of 490.
    const Case cases[] = {
        {true, {asLinks, asRechts}, false, {30, 0, 950, 500}},
        {true, {asLinks, asRechts}, true, {20, 0, 950, 500}},
        {false, {asLinks, asRechts}, false, {0, 0, 1000, 500}},
        {true, {asOben, asUnten}, false, {0, 10, 1000, 450}},
        {true, {asOben}, true, {0, 0, 1000, 490}},
        {true, {}, false, {0, 0, 1000, 500}},
    };
    TTestLayout layout(0, 0);
    layout.SetAnschnLinks(30);
    layout.SetAnschnRechts(20);
    layout.SetAnschnOben(10);
    layout.SetAnschnUnten(40);
    for (const Case& c : cases) {
        // The sum only labels the case.
        SCOPED_TRACE(c.Expected.X + c.Expected.Height);
        layout.SetAnschnitte(c.Anschnitte);
        TGPRectF rect{0, 0, 1000, 500};
        layout.SubAnschnitte(rect, c.Seiten, c.Gedreht);
        ExpectRect(rect, c.Expected.X, c.Expected.Y, c.Expected.Width, c.Expected.Height);
    }
}

TEST(LayoutBasisTest, TheDocumentSurvivesWriteAndRead)
{
    TTestLayout source;
    Customise(source);
    const QByteArray bytes = WrittenLayout(source);

    TTestLayout target;
    const auto [ok, consumed] = ReadLayout(target, bytes);
    ASSERT_TRUE(ok);
    EXPECT_EQ(consumed, bytes.size());
    EXPECT_EQ(target.Breite(), 2160);
    EXPECT_EQ(target.Hoehe(), 3030);
    EXPECT_EQ(target.FontInfo().Name(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(target.FontInfo().Size(), 14);
    EXPECT_TRUE(target.Anschnitte());
    EXPECT_EQ(target.AnschnLinks(), 30);
    EXPECT_EQ(target.AnschnRechts(), 20);
    EXPECT_EQ(target.AnschnOben(), 10);
    EXPECT_EQ(target.AnschnUnten(), 40);
    EXPECT_FALSE(target.AddAnschnitte());
    EXPECT_FALSE(target.AvailSheetSizes());
    EXPECT_EQ(target.SelDrucker(), QStringLiteral("Büro"));
    EXPECT_EQ(target.SelBlattFormat(), ssDIN_A3);
    EXPECT_EQ(target.AktBlattFormat(), ssDIN_RA3);
    EXPECT_FALSE(target.Schnittmarken());
    EXPECT_EQ(target.SchnittmFarbe(), 0xFFFF4500u);

    const TLayoutBasisSeite* seite = target.GetSeite(1);
    EXPECT_TRUE(seite->Fuellung().DoFill());
    EXPECT_EQ(seite->FontInfo().Name(), QStringLiteral("Courier New"));
    EXPECT_FALSE(seite->UseParentFont());
    EXPECT_TRUE(target.GetSeite(0)->UseParentFont());
    const TLayoutBereich* bereich = seite->Bereiche(1);
    EXPECT_EQ(bereich->Breite(), 1000);
    EXPECT_EQ(bereich->Hoehe(), 800);
    EXPECT_EQ(bereich->RandLinks(), 55);
    EXPECT_EQ(bereich->RandRechts(), -5);
    EXPECT_EQ(bereich->RandOben(), 0);
    EXPECT_EQ(bereich->RandUnten(), 250);
    EXPECT_TRUE(bereich->Rueckseite());
    EXPECT_TRUE(bereich->Fuellung().DoFill());
    EXPECT_FALSE(bereich->UseParentFont());
    EXPECT_EQ(bereich->DefinedFontInfo().Size(), 22);
    EXPECT_EQ(target.GetSeite(2, 0)->Bereiche(0)->RandLinks(), 77);
    // An area not customised keeps the default left margin of 100.
    EXPECT_EQ(target.GetSeite(1, 0)->Bereiche(0)->RandLinks(), 100);
    // Written again, the same bytes.
    EXPECT_EQ(WrittenLayout(target), bytes);
}

// The layout record of an older version, written as that version held it:
// the values up to the bleed, then what the version adds, then the pages.
QByteArray OldRecord(const TTestLayout& Source, int32_t Version)
{
    return Written([&](TWriter& w) {
        w.WriteFloat(Source.Breite());
        w.WriteFloat(Source.Hoehe());
        Source.FontInfo().Write(w);
        w.WriteBoolean(Source.Anschnitte());
        for (const float bleed : {Source.AnschnLinks(), Source.AnschnRechts(), Source.AnschnOben(), Source.AnschnUnten()})
            w.WriteFloat(bleed);
        w.WriteBoolean(Source.AddAnschnitte());
        // Version 24 adds the printer, both sheet formats and the cut marks; 27 adds a flag before
        // them.
        if (Version >= 24) {
            if (Version >= 27)
                w.WriteBoolean(true);
            w.WriteString(Source.SelDrucker());
            w.WriteInteger(int32_t(Source.SelBlattFormat()));
            w.WriteInteger(int32_t(Source.AktBlattFormat()));
            w.WriteBoolean(Source.Schnittmarken());
            w.WriteInteger(uint32_t(Source.SchnittmFarbe()));
        }
        // Pages of sheet kind 0 follow directly, each as its own record.
        const TLayoutBlatt* blatt = Source.GetBlatt(0);
        for (int32_t i = 0; i < blatt->AnzSeiten(); ++i)
            blatt->Seiten(i)->_Write(w);
    });
}

TEST(LayoutBasisTest, OlderRecordsHoldOnlyWhatTheirVersionKnew)
{
    TTestLayout source;
    Customise(source);
    for (const int32_t version : {23, 24, 25, 26, 27}) {
        SCOPED_TRACE(version);
        TTestLayout target;
        // Values set before reading show what a version that lacks them leaves alone.
        target.SetSelDrucker(QStringLiteral("vorher"));
        target.SetSchnittmFarbe(0xFF123456);
        const QByteArray bytes = OldRecord(source, version);
        const auto [ok, consumed] = ReadLayout(target, bytes, version);
        ASSERT_TRUE(ok);
        // The page records of sheet kind 0 follow directly, without a list.
        EXPECT_EQ(consumed, bytes.size());
        EXPECT_EQ(target.GetSeite(1)->FontInfo().Name(), QStringLiteral("Courier New"));
        EXPECT_EQ(target.GetSeite(1)->Bereiche(1)->RandUnten(), 250);
        EXPECT_EQ(target.AnschnUnten(), 40);
        if (version == 23) {
            EXPECT_TRUE(target.AvailSheetSizes());
            EXPECT_EQ(target.SelDrucker(), QStringLiteral("vorher"));
            EXPECT_EQ(target.SchnittmFarbe(), 0xFF123456u);
            EXPECT_TRUE(target.Schnittmarken());
        } else {
            // Versions 24 to 26 hold no flag and read it as false; 27 reads the true that
            // OldRecord writes.
            EXPECT_EQ(target.AvailSheetSizes(), version == 27);
            EXPECT_EQ(target.SelDrucker(), QStringLiteral("Büro"));
            EXPECT_EQ(target.SchnittmFarbe(), 0xFFFF4500u);
            EXPECT_EQ(target.AktBlattFormat(), ssDIN_RA3);
        }
    }
}

TEST(LayoutBasisTest, DamagedRecordsFailWithoutRaisingAndKeepWhatWasRead)
{
    TTestLayout source;
    Customise(source);
    const QByteArray bytes = WrittenLayout(source);
    {
        TTestLayout target;
        // Sixty bytes hold the size but not the rest: _Read gives false and keeps the values it
        // read.
        const auto [ok, consumed] = ReadLayout(target, bytes.left(60));
        EXPECT_FALSE(ok);
        EXPECT_EQ(target.Breite(), 2160);
        EXPECT_EQ(target.Hoehe(), 3030);
    }
    {
        // A document with fewer sheet kinds than the record.
        TTestLayout target(0, 0);
        // The record holds three sheet kinds, the target only one.
        target.Clear();
        target.AddBlattArt(0);
        EXPECT_FALSE(ReadLayout(target, WrittenLayout(TTestLayout(0, 0))).first);
    }
    {
        // A sheet format beyond the enumeration.
        TTestLayout bad(0, 0);
        // One past the last format.
        bad.SetSelBlattFormat(TSheetSize(SheetSizeCount));
        TTestLayout target(0, 0);
        EXPECT_FALSE(ReadLayout(target, WrittenLayout(bad)).first);
    }
    {
        // A size that is not a number.
        TTestLayout bad(0, 0);
        bad.SetBreite(std::numeric_limits<float>::quiet_NaN());
        TTestLayout target(0, 0);
        // The NaN width makes _Read fail, and the target's width stays 0, so the value is checked
        // before it is taken.
        EXPECT_FALSE(ReadLayout(target, WrittenLayout(bad)).first);
        EXPECT_EQ(target.Breite(), 0);
    }
}

TEST(LayoutBasisTest, PrintRecordReportsProgressAlsoWhenItFails)
{
    std::vector<int64_t> positions;
    OnLayoutFortschritt = [&](int64_t p) { positions.push_back(p); };
    TTestLayout source;
    const QByteArray bytes = WrittenLayout(source);
    TTestLayout target;
    bool ok = false;
    ReadFrom(bytes, [&](TReader& r) { ok = target._ReadPrint(r); });
    EXPECT_TRUE(ok);
    // One report per sheet kind and one for the whole record.
    ASSERT_EQ(positions.size(), 4u);
    EXPECT_EQ(positions.back(), bytes.size());
    positions.clear();
    // A cut record at version 12 still gives one report before it fails.
    ReadFrom(bytes.left(20), [&](TReader& r) { ok = target._ReadPrint(r); }, 12);
    EXPECT_FALSE(ok);
    EXPECT_EQ(positions.size(), 1u);
    OnLayoutFortschritt = nullptr;
}

TEST(LayoutBasisTest, LookupsGiveNothingOutsideTheTree)
{
    TTestLayout layout(2, 0);
    // Indices outside the tree at any level, negative ones included, give nullptr instead of
    // failing.
    EXPECT_EQ(layout.GetBereich(0, 1, 1), layout.GetSeite(1)->Bereiche(1));
    EXPECT_EQ(layout.GetBereich(1, 0), layout.GetSeite(1)->Bereiche(0));
    EXPECT_EQ(layout.GetBereich(0, 5, 0), nullptr);
    EXPECT_EQ(layout.GetBereich(0, -1, 0), nullptr);
    EXPECT_EQ(layout.GetBereich(0, 0, 2), nullptr);
    EXPECT_EQ(layout.GetBereich(1, 0, 0), nullptr);
    EXPECT_EQ(layout.GetBereich(5, 0, 0), nullptr);
    EXPECT_EQ(layout.GetBlatt(5), nullptr);
    EXPECT_EQ(layout.GetBlatt(1)->GetBereich(0), nullptr);
    EXPECT_EQ(layout.GetBlatt(0)->GetBereich(1), layout.GetBereich(1));
    EXPECT_EQ(layout.GetBlatt(0)->GetBereich(3), nullptr);
    EXPECT_EQ(layout.GetSeite(2), nullptr);
    EXPECT_EQ(layout.GetBereichAlt(1), layout.GetBereich(1));
}

TEST(LayoutBasisTest, SelectingTheSheetFormatSetsTheFormatInEffectOnlyOnAChange)
{
    TTestLayout layout(0, 0);
    // A change of the selected format sets the format in effect as well.
    layout.SetSelBlattFormat(ssDIN_A4);
    EXPECT_EQ(layout.AktBlattFormat(), ssDIN_A4);
    layout.SetAktBlattFormat(ssDIN_RA4);
    // Selecting the same format again is no change, so the RA4 set by hand stays.
    layout.SetSelBlattFormat(ssDIN_A4);
    EXPECT_EQ(layout.AktBlattFormat(), ssDIN_RA4);
}

TEST(LayoutBasisTest, PagesLeaveTheirSheetKindInOrder)
{
    TTestLayout layout(3, 0);
    TLayoutBlatt* blatt = layout.GetBlatt(0);
    TLayoutBasisSeite* mitte = blatt->Seiten(1);
    // The counter outlives the page, so it can be read after the page is freed.
    const auto delFelder = static_cast<TTestSeite*>(mitte)->DelFelderCalls;
    // DelSeite hands back the removed page without freeing its objects and renumbers the pages
    // after it; the names stay, so the new second page is still "Seite 3".
    const std::unique_ptr<TLayoutBasisSeite> removed = blatt->DelSeite(mitte);
    EXPECT_EQ(removed.get(), mitte);
    EXPECT_EQ(*delFelder, 0);
    ASSERT_EQ(blatt->AnzSeiten(), 2);
    EXPECT_EQ(blatt->Seiten(0)->Index(), 0);
    EXPECT_EQ(blatt->Seiten(1)->Index(), 1);
    EXPECT_EQ(blatt->Seiten(1)->Name(), QStringLiteral("Seite 3"));
    // A page no longer held, or no page at all, gives nullptr.
    EXPECT_EQ(blatt->DelSeite(mitte), nullptr);
    EXPECT_EQ(blatt->DelSeite(nullptr), nullptr);

    const auto movedLast = static_cast<TTestSeite*>(blatt->Seiten(1))->MoveFelderCalls;
    // Pages from index 1 on are removed and their objects moved, once per page.
    blatt->ClearSeiten(1, nullptr);
    EXPECT_EQ(*movedLast, 1);
    EXPECT_EQ(blatt->AnzSeiten(), 1);
    const auto deletedFirst = static_cast<TTestSeite*>(blatt->Seiten(0))->DelFelderCalls;
    // With no arguments the remaining pages are removed and their objects freed.
    blatt->ClearSeiten();
    EXPECT_EQ(*deletedFirst, 1);
    EXPECT_EQ(blatt->AnzSeiten(), 0);
}

TEST(LayoutBasisTest, AreasStandInTheOrderOfTheirTypes)
{
    TTestLayout layout(1, 0);
    TLayoutBasisSeite* seite = layout.GetSeite(0);
    // The page already has two areas; each added area is placed by its first constructor argument,
    // so type 1 lands at index 1 and type 2 at the end.
    auto* zwei = new TLayoutBereich(2, seite, 0, QString(), QStringLiteral("drei"));
    seite->AddBereich(std::unique_ptr<TLayoutBereich>(zwei));
    seite->AddBereich(std::make_unique<TLayoutBereich>(1, seite, 0, QString(), QStringLiteral("zwei b")));
    ASSERT_EQ(seite->AnzahlBereiche(), 4);
    EXPECT_EQ(seite->Bereiche(1)->Name(), QStringLiteral("zwei b"));
    EXPECT_EQ(seite->Bereiche(3), zwei);

    // Replacing hands the old area back; outside the list the new one.
    auto neu = std::make_unique<TLayoutBereich>(2, seite, 0, QString(), QStringLiteral("neu"));
    TLayoutBereich* neuPtr = neu.get();
    // Replacing an area hands the old one back.
    const std::unique_ptr<TLayoutBereich> alt = seite->SetBereiche(3, std::move(neu));
    EXPECT_EQ(alt.get(), zwei);
    EXPECT_EQ(seite->Bereiche(3), neuPtr);
    auto draussen = std::make_unique<TLayoutBereich>(5, seite, 0, QString(), QString());
    TLayoutBereich* draussenPtr = draussen.get();
    // Index 4 lies outside the list, so the new area is handed straight back.
    EXPECT_EQ(seite->SetBereiche(4, std::move(draussen)).get(), draussenPtr);

    // Index 9 lies outside the list and nothing is removed; index 3 removes one area.
    seite->DelBereich(9);
    seite->DelBereich(3);
    EXPECT_EQ(seite->AnzahlBereiche(), 3);
}

TEST(LayoutBasisTest, LayersAreReadAndWrittenByEveryPageInListOrder)
{
    TTestLayout source(2, 1);
    int32_t mark = 1;
    // Marks run through the sheet kinds in BlattArten order and through each one's pages.
    for (int32_t k = 0; k < source.AnzBlattArten(); ++k)
        for (int32_t i = 0; i < source.BlattArten(k)->AnzSeiten(); ++i)
            static_cast<TTestSeite*>(source.BlattArten(k)->Seiten(i))->LayerMark = mark++;
    EXPECT_EQ(source.AnzAlleLayer(), 4);
    // WriteLayer writes every page's layers in that order, four in all.
    const QByteArray bytes = Written([&](TWriter& w) { source.WriteLayer(w); });
    EXPECT_EQ(bytes, Bytes({2, 1, 2, 2, 2, 3, 2, 4}));
    TTestLayout target(2, 1);
    ReadFrom(bytes, [&](TReader& r) { target.ReadLayer(r); });
    // BlattArten starts with sheet kind 2, so GetSeite(2, 0) reads mark 1 and GetSeite(1), read
    // last, gets 4.
    EXPECT_EQ(static_cast<TTestSeite*>(target.GetSeite(1))->LayerMark, 4);
    EXPECT_EQ(static_cast<TTestSeite*>(target.GetSeite(2, 0))->LayerMark, 1);
}

TEST(LayoutBasisTest, SkipPreviewImagePassesOverThePicture)
{
    const QByteArray with = Bytes({0x09, 0x0A, 3, 0, 0, 0, 1, 2, 3, 0x02, 7});
    const QByteArray without = Bytes({0x08, 0x02, 7});
    for (const QByteArray& bytes : {with, without}) {
        int32_t after = 0;
        ReadFrom(bytes, [&](TReader& r) {
            SkipPreviewImage(r);
            after = r.ReadInteger();
        });
        // With or without a picture, the skip stops right before the following integer.
        EXPECT_EQ(after, 7);
    }
}

TEST(LayoutBasisTest, ResetAndAssignCopyTheLookNotTheTree)
{
    TTestLayout source;
    Customise(source);
    // Reset restores the look of pages and areas: fill off, parent font, margin 100; the layout's
    // own values, such as bleed and width, stay.
    source.Reset();
    EXPECT_FALSE(source.GetSeite(1)->Fuellung().DoFill());
    EXPECT_TRUE(source.GetSeite(1)->UseParentFont());
    EXPECT_EQ(source.GetSeite(1)->Bereiche(1)->RandUnten(), 100);

    TTestLayout target(1, 0);
    // Assign copies the layout's values but keeps the target's single page.
    target.Assign(source);
    EXPECT_EQ(target.Breite(), 2160);
    EXPECT_EQ(target.SchnittmFarbe(), 0xFFFF4500u);
    EXPECT_EQ(target.FontInfo().Name(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(target.GetBlatt(0)->AnzSeiten(), 1);
    // Clone also copies the tree, with both pages.
    const std::unique_ptr<TLayoutBasis> clone = source.Clone();
    EXPECT_EQ(clone->AnschnUnten(), 40);
    EXPECT_EQ(clone->GetBlatt(0)->AnzSeiten(), 2);
}

}  // namespace
