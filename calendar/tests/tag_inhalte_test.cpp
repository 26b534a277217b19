/*
 * Checks the day-content settings in TTagInhaltInfo, their collections TTagInhaltInfos and
 * TWKInhaltInfos, and the rules that choose fill, font and colour by kind of day. Records of older
 * files are built by hand with AltesItem, one per content item, and read back under a
 * TLayoutVersionScope. Each file version must then yield exactly its own number of items and
 * consume every byte. Other tests compare start values and the name lists. The rule tests run in a
 * 2024 holiday environment, where the fixture has enabled the normal, Saturday and Sunday fills of
 * the date item.
 */
#include "calendar/tag_inhalte.h"
#include "calendar/tests/feiertag_umgebung.h"
#include "decoration/fill_info.h"
#include "decoration/tests/stream_fixture.h"
#include "drawing/gp_font_info.h"
#include "platform/vcl/string_list.h"

#include <gtest/gtest.h>

using Farbschema::ftFeiertag;
using Farbschema::ftNormal;
using Farbschema::ftSamstag;
using Farbschema::ftSonntag;
using TTagArt = Farbschema::TFillType;

namespace {

// One content record in the form of an older file, by hand. Marke shows
// which records were read: it goes into the shown flag and the first
// column.
void AltesItem(TWriter& w, int32_t Version, int32_t Marke, int32_t AlignH = 0, int32_t AlignV = 0)
{
    // From file version 13, size and angle are written as floats, colours as ARGB integers and
    // fills as TFillInfo records.
    const bool neu = Version >= 13;
    w.WriteBoolean(true);
    // Writing Marke as the first and third value gives a cell range of {Marke, 1, Marke, 2}, which
    // ItemsByFileVersion compares item by item.
    for (const int32_t v : {Marke, 1, Marke, 2})
        w.WriteInteger(v);
    w.WriteBoolean(true);
    w.WriteString(QStringLiteral("Arial"));
    w.WriteBoolean(false);
    neu ? w.WriteFloat(12.0) : w.WriteInteger(12);
    for (int i = 0; i < 4; ++i) {
        w.WriteBoolean(i == 1);
        w.WriteBoolean(true);
        w.WriteBoolean(false);
    }
    for (int i = 0; i < 4; ++i) {
        w.WriteBoolean(true);
        // OldFormsOfValuesAndRoundTrip expects the old colour to come back as 0xFF112233, the same
        // value the newer branch writes.
        neu ? w.WriteInteger(uint32_t(0xFF112233)) : w.WriteInteger(int32_t(0x332211));
    }
    // The raw alignment codes are written unchanged, so tests can pass codes that the reader must
    // map or reject.
    w.WriteInteger(AlignH);
    w.WriteInteger(AlignV);
    neu ? w.WriteFloat(90.0) : w.WriteInteger(90);
    for (int i = 0; i < 4; ++i) {
        w.WriteBoolean(true);
        w.WriteFloat(2.5);
        w.WriteInteger(uint32_t(0xFF445566));
    }
    for (int i = 0; i < 4; ++i) {
        if (neu) {
            TFillInfo(0xFF778899, true, frtReadFirst).Write(w);
        } else {
            w.WriteBoolean(true);
            w.WriteInteger(int32_t(0x998877));
        }
    }
    // Files from version 8 carry four more flags and files from version 10 one more. The reader
    // must apply the same gates, or the next record would start at the wrong byte.
    if (Version >= 8)
        for (int i = 0; i < 4; ++i)
            w.WriteBoolean(i == 2);
    if (Version >= 10)
        w.WriteBoolean(true);
}

// Lists the indices of the items whose shown flag is set. AltesItem always writes true there, so
// the result is the list of items the read reached.
template <typename Infos, typename Inhalt>
std::vector<int> Gelesene(const Infos& I, int Anzahl)
{
    std::vector<int> gezeigt;
    for (int i = 0; i < Anzahl; ++i)
        if (I.Items(Inhalt(i)).Anzeigen())
            gezeigt.push_back(i);
    return gezeigt;
}

std::vector<int> Bis(int Anzahl)
{
    std::vector<int> v;
    for (int i = 0; i < Anzahl; ++i)
        v.push_back(i);
    return v;
}

TEST(TagInhalteRecord, ItemsByFileVersion)
{
    struct TFall {
        int32_t Version;
        std::vector<int> Items;
    };
    // Version 9 files hold 13 ordinary items followed by one record that lands in the star-sign
    // item tiSZeichen.
    std::vector<int> mitSZeichen = Bis(13);
    mitSZeichen.push_back(tiSZeichen);
    // For example, version 5 has 12 records and version 24 has 22; each record's Marke is its item
    // index.
    const TFall faelle[] = {{5, Bis(12)}, {7, Bis(13)}, {9, mitSZeichen}, {12, Bis(15)}, {13, Bis(18)},
                            {16, Bis(19)}, {21, Bis(21)}, {24, Bis(22)}};
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.Version);
        const QByteArray bytes = Written([&](TWriter& w) {
            for (const int i : f.Items)
                AltesItem(w, f.Version, i);
        });
        TTagInhaltInfos infos;
        // Below version 17 the layout version equals the file version; from 17 on, the newest
        // layout is paired with the older file version.
        const TLayoutVersionScope scope(f.Version < 17 ? f.Version : NewestLayoutVersion, f.Version);
        // The read must stop exactly at the end, which shows that the version gates read the same
        // fields that AltesItem wrote.
        EXPECT_EQ(ReadFrom(bytes, [&](TReader& r) { infos.Read(r); }, LayoutVersion), bytes.size());
        EXPECT_EQ((Gelesene<TTagInhaltInfos, TTagInhalt>(infos, TagInhaltCount)), f.Items);
        for (const int i : f.Items)
            EXPECT_EQ(infos.Items(TTagInhalt(i)).Zelle(), (TZellBereich{i, 1, i, 2}));
        const TTagInhaltInfo& sz = infos.Items(tiSZeichen);
        if (f.Version == 9) {
            // The appointment item of those files is not there: it keeps its
            // start values, and the comment flag is not yet stored.
            const TTagInhaltInfo& et = infos.Items(tiETermin);
            EXPECT_FALSE(et.SFarbeEigen(ftNormal));
            EXPECT_EQ(et.SFarbe(ftNormal), 0xFF000000u);
            EXPECT_FALSE(sz.KeinTerminText());
        }
    }
}

TEST(TagInhalteRecord, WeekItemsByFileVersion)
{
    // Week contents: 17 items in version 13 files, 18 from version 21 and 19 from version 24.
    for (const auto& [version, anzahl] : {std::pair{13, 17}, std::pair{21, 18}, std::pair{24, 19}}) {
        SCOPED_TRACE(version);
        const QByteArray bytes = Written([&](TWriter& w) {
            for (int i = 0; i < anzahl; ++i)
                AltesItem(w, version, i);
        });
        TWKInhaltInfos infos;
        const TLayoutVersionScope scope(NewestLayoutVersion, version);
        EXPECT_EQ(ReadFrom(bytes, [&](TReader& r) { infos.Read(r); }, LayoutVersion), bytes.size());
        EXPECT_EQ((Gelesene<TWKInhaltInfos, TWKInhalt>(infos, WKInhaltCount)), Bis(anzahl));
    }
}

TEST(TagInhalteRecord, OldFormsOfValuesAndRoundTrip)
{
    // File version 12: integer size and angle, class-library colours, the
    // old alignment codes.
    struct TFall {
        int32_t H, V;
        StringAlignment ErwH, ErwV;
    };
    // Codes 0, 1 and 2 map horizontally to Near, Far and Center, and vertically to Near, Center
    // and Far.
    for (const TFall& f : {TFall{0, 0, StringAlignmentNear, StringAlignmentNear},
                           TFall{1, 1, StringAlignmentFar, StringAlignmentCenter},
                           TFall{2, 2, StringAlignmentCenter, StringAlignmentFar}}) {
        const QByteArray bytes = Written([&](TWriter& w) { AltesItem(w, 12, 4, f.H, f.V); });
        TTagInhaltInfo info;
        // Layout and file version are both 12, so the integer size and angle and the old colour
        // and fill forms apply.
        const TLayoutVersionScope scope(12, 12);
        EXPECT_EQ(ReadFrom(bytes, [&](TReader& r) { info.Read(r); }, 12), bytes.size());
        EXPECT_EQ(info.AlignmentH(), f.ErwH);
        EXPECT_EQ(info.AlignmentV(), f.ErwV);
        EXPECT_EQ(info.SGroesse(), 12.0f);
        EXPECT_EQ(info.Angle(), 90.0f);
        EXPECT_EQ(info.SFarbe(ftSonntag), 0xFF112233u);
        // The old fill, a flag plus a colour, becomes a used fill whose background fill type is
        // ftBlending.
        EXPECT_TRUE(info.FuellungSa().Verwenden());
        EXPECT_EQ(info.FuellungSa().Fuellung().FillBG()->FillType(), ftBlending);
        EXPECT_TRUE(info.SStyleEigen(ftSamstag));
        // Set here, while it stays false for version 9, matching the single flag AltesItem writes
        // from version 10 on.
        EXPECT_TRUE(info.KeinTerminText());
    }
    // The newest form reads back what it wrote; underline and strike-out
    // are not stored.
    TTagInhaltInfos quelle;
    quelle.Items(tiNotiz).SetSStyle(ftSonntag, TFontStyles::FromBits(0x0F));
    quelle.Items(tiNotiz).SetAngle(-30);
    quelle.Items(tiNotiz).SetBildHAlign(raFar);
    quelle.Items(tiBild).LinieOben().SetZeigen(true);
    const QByteArray bytes = Written([&](TWriter& w) { quelle.Write(w); });
    TTagInhaltInfos ziel;
    EXPECT_EQ(ReadFrom(bytes, [&](TReader& r) { ziel.Read(r); }), bytes.size());
    EXPECT_EQ(Written([&](TWriter& w) { ziel.Write(w); }), bytes);
    EXPECT_EQ(ziel.Items(tiNotiz).SStyle(ftSonntag), TFontStyles::FromBits(0x03));
    EXPECT_EQ(ziel.Items(tiNotiz).AlignmentH(), StringAlignmentFar);

    // A unit beyond the 35 of a cell, or an unknown alignment, is a damaged record.
    for (const auto& [einheit, align] : {std::pair{35, 0}, std::pair{-1, 0}, std::pair{0, 3}}) {
        const QByteArray kaputt = Written([&](TWriter& w) { AltesItem(w, 24, einheit, align, 0); });
        TTagInhaltInfo info;
        EXPECT_THROW(ReadFrom(kaputt, [&](TReader& r) { info.Read(r); }), EReadError);
    }
}

TEST(TagInhalteStart, StartValuesNamesAndOrder)
{
    const TTagInhaltInfos infos;
    for (int i = 0; i < TagInhaltCount; ++i) {
        EXPECT_FALSE(infos.Items(TTagInhalt(i)).Anzeigen());
        // Every item starts hidden, in cell {3, 3, 3, 3}.
        EXPECT_EQ(infos.Items(TTagInhalt(i)).Zelle(), (TZellBereich{3, 3, 3, 3}));
    }
    const TTagInhaltInfo& mond = infos.Items(tiMPhasen);
    EXPECT_TRUE(mond.SArtEigen());
    EXPECT_EQ(mond.SArt(), QStringLiteral("Lumak's Symbole"));
    EXPECT_EQ(infos.Items(tiWoTag).SFarbe(ftSamstag), 0xFF808000u);
    EXPECT_TRUE(infos.Items(tiWoTag).SFarbeEigen(ftFeiertag));
    EXPECT_FALSE(infos.Items(tiETermin).SFarbeEigen(ftNormal));
    EXPECT_FALSE(infos.Items(tiNotiz).FuellungNo().Verwenden());
    EXPECT_EQ(infos.Items(tiSZeichen).AlignmentH(), StringAlignmentNear);
    EXPECT_TRUE(infos.Items(tiSZeichen).SternZchnContains(szaoSymbol));
    // Without a used normal fill, GetFillInfo returns nullptr.
    EXPECT_EQ(infos.GetFillInfo(ftNormal, tiNotiz, false), nullptr);

    const TWKInhaltInfos woche;
    EXPECT_TRUE(woche.Items(wkiFuellungSo).FuellungSo().Verwenden());
    EXPECT_FALSE(woche.Items(wkiFuellungSo).FuellungSa().Verwenden());
    EXPECT_TRUE(woche.Items(wkiFuellungFe).FuellungFe().Verwenden());

    TStringList namen;
    // 22 day-content names and 19 week-content names; TagInhaltListPos gives an item's place in
    // the name list, so tiSZeichen is last at 21.
    FillTagInhalte(namen);
    ASSERT_EQ(namen.Count(), 22);
    EXPECT_EQ(namen[4], QStringLiteral("Bild zu Feiertag"));
    EXPECT_EQ(namen[21], QStringLiteral("Sternzeichen"));
    TStringList wk;
    FillWKInhalte(wk);
    ASSERT_EQ(wk.Count(), 19);
    EXPECT_EQ(wk[3], QStringLiteral("Kalenderwoche"));
    EXPECT_EQ(wk[18], QString::fromUtf8("Füllung an Feiertagen"));
    EXPECT_EQ(TagInhaltListPos(tiSZeichen), 21);
    EXPECT_EQ(LPFeierBild, 4);
    EXPECT_EQ(LPWKTermine, 10);
}

// Pfingstsonntag is highlighted, Fronleichnam is not.
class TagInhalteRegeln : public ::testing::Test {
protected:
    // The holiday fill stays off at the start, so the rule tests switch it on and off themselves.
    TagInhalteRegeln()
    {
        TTagInhaltInfo& datum = FInfos.Items(tiDatum);
        for (const TTagArt art : {ftNormal, ftSamstag, ftSonntag})
            datum.Fuellung(art).SetVerwenden(true);
    }
    // Both return addresses, so the tests compare GetFillInfo's result by identity with the fill
    // it should pick.
    TFillInfo* Normal() const { return &FInfos.Items(tiDatum).FuellungNo().Fuellung(); }
    TFillInfo* Art(TTagArt A) const { return &FInfos.Items(tiDatum).Fuellung(A).Fuellung(); }

    // Declared before FInfos, so the 2024 holiday data is built before the infos and destroyed
    // after them.
    TFeiertagUmgebung FUmgebung{2024};
    TTagInhaltInfos FInfos;
};

TEST_F(TagInhalteRegeln, FillsByKindOfDay)
{
    // Makes sure the environment knows 19 May as a holiday before the checks below rely on it.
    ASSERT_NE(AktFeiertagInfo(19, 5), nullptr);
    // Pfingstsonntag, Sunday 19 May 2024.
    EXPECT_EQ(FInfos.GetFillInfo(6, 19, 5, 2024, tiDatum, false), Art(ftSonntag));
    FInfos.Items(tiDatum).FuellungFe().SetVerwenden(true);
    // In the static form, a highlighted holiday counts as ftFeiertag when the last argument is
    // true.
    EXPECT_EQ(TTagInhaltInfos::GetFillType(6, 19, 5, 2024, true), ftFeiertag);
    EXPECT_EQ(FInfos.GetFillInfo(6, 19, 5, 2024, tiDatum, false), Art(ftFeiertag));
    EXPECT_EQ(FInfos.GetFillInfo(ftFeiertag, tiDatum, false), Art(ftFeiertag));
    FInfos.Items(tiDatum).FuellungFe().SetVerwenden(false);
    // Asking for ftFeiertag while its fill is unused falls back to the normal fill, not to
    // nullptr.
    EXPECT_EQ(FInfos.GetFillInfo(ftFeiertag, tiDatum, false), Normal());
    // Fronleichnam, Thursday 30 May 2024, and a Saturday.
    FInfos.Items(tiDatum).FuellungFe().SetVerwenden(true);
    // Fronleichnam is not highlighted here, so even with the holiday fill on it counts as an
    // ordinary day.
    EXPECT_EQ(TTagInhaltInfos::GetFillType(3, 30, 5, 2024, true), ftNormal);
    EXPECT_EQ(FInfos.GetFillInfo(3, 30, 5, 2024, tiDatum, false), Normal());
    EXPECT_EQ(FInfos.GetFillInfo(5, 25, 5, 2024, tiDatum, false), Art(ftSamstag));
    // With the last argument true, every day gets the normal fill: holiday, Saturday or Thursday.
    for (const auto& [wotag, tag] : {std::pair{6, 19}, std::pair{5, 25}, std::pair{3, 30}})
        EXPECT_EQ(FInfos.GetFillInfo(wotag, tag, 5, 2024, tiDatum, true), Normal());
    FInfos.Items(tiDatum).FuellungNo().SetVerwenden(false);
    // Once the normal fill is unused as well, nothing is left and nullptr comes back.
    EXPECT_EQ(FInfos.GetFillInfo(3, 30, 5, 2024, tiDatum, true), nullptr);
}

TEST_F(TagInhalteRegeln, FontAndColourByKindOfDay)
{
    TTagInhaltInfo& datum = FInfos.Items(tiDatum);
    // Own styles for Sunday (italic) and for normal days (bold), plus an own size of 14; there is
    // no own holiday or Saturday style.
    datum.SetSStyleEigen(ftSonntag, true);
    datum.SetSStyle(ftSonntag, fsItalic);
    datum.SetSStyleEigen(ftNormal, true);
    datum.SetSStyle(ftNormal, fsBold);
    datum.SetSGroesseEigen(true);
    datum.SetSGroesse(14);
    struct TFall {
        int32_t WoTag;
        uint16_t Tag;
        ARGB Farbe;
        TFontStyles Stil;
        bool Hervor;
    };
    // Own holiday colour, no own holiday style: Pfingstsonntag takes the
    // holiday colour and the normal style; Fronleichnam is a Thursday.
    for (const TFall& f : {TFall{6, 19, 0xFFFF0000, fsBold, true}, TFall{6, 26, 0xFFFF0000, fsItalic, false},
                           TFall{5, 25, 0xFF808000, fsBold, false}, TFall{3, 30, 0xFF0000FF, fsBold, false}}) {
        SCOPED_TRACE(f.Tag);
        TGPFontInfo schrift(QStringLiteral("Arial"), 10, 0xFF000000);
        // SchriftFuerTag changes the passed font in place and returns whether the day is
        // highlighted; the size becomes 14 and the name is left alone.
        EXPECT_EQ(datum.SchriftFuerTag(schrift, f.WoTag, f.Tag, 5, 2024), f.Hervor);
        EXPECT_EQ(schrift.Color(), f.Farbe);
        EXPECT_EQ(schrift.Style(), f.Stil);
        EXPECT_EQ(schrift.Size(), 14.0f);
        EXPECT_EQ(schrift.Name(), QStringLiteral("Arial"));
    }
    TGPFontInfo schrift(QStringLiteral("Arial"), 10, 0xFF000000);
    // A colour passed as the last argument replaces the colour chosen for the day.
    datum.SchriftFuerTag(schrift, 6, 19, 5, 2024, 0xFF00FF00);
    EXPECT_EQ(schrift.Color(), 0xFF00FF00u);
}

}  // namespace
