/*
 * Checks the binary record of a calendar document and of its color scheme. Records are written
 * into byte arrays with Written and read back through Lies, which sets the file and layout version
 * the reader works under. The tests cover a full round trip, patched single bytes that must fail
 * or fall back, and hand-built records of layout versions 7 and 12. Those old records carry a
 * share, a format code and a run of area records that fill a temporary area, the first page, the
 * title page and the special page, in that order. Two further tests cover the layers of the
 * special pages and the color scheme's defaults, channel shifts, copying and resets.
 */
#include "calendar/color_scheme.h"
#include "calendar/kalender_seite.h"
#include "calendar/tests/kalender_test_hilfen.h"
#include "calendar_data/layout_feiertage.h"
#include "calendar_data/termin_gruppen.h"
#include "decoration/fill_info.h"
#include "decoration/tests/fake_fill_picture.h"
#include "decoration/tests/stream_fixture.h"
#include "document/layers.h"
#include "drawing/band_fills.h"
#include "platform/gdiplus/gp_hatch.h"
#include "text/font_info.h"

#include <gtest/gtest.h>

namespace {

// The calendar's whole record as bytes, as written at the current version.
QByteArray Record(const TLayoutKalender& Kalender)
{
    return Written([&](TWriter& Writer) { Kalender._Write(Writer); });
}

// Reads the record at the given file version (the layout version follows
// the file version below 17, else it is the newest).
bool Lies(TLayoutKalender& Kalender, const QByteArray& Bytes, int32_t DateiVers, int64_t* Gelesen = nullptr)
{
    // The scope holds the versions only while this read runs. For example, file version 12 reads
    // with layout version 12, and any file version from 17 on reads with the newest layout
    // version.
    const TLayoutVersionScope scope(DateiVers < 17 ? DateiVers : NewestLayoutVersion, DateiVers);
    TMemoryStream stream;
    stream.WriteBytes(Bytes);
    stream.SetPosition(0);
    TReader reader(stream);
    const bool ok = Kalender._Read(reader);
    // Gelesen receives the reader position after the read, so callers can tell whether the record
    // was used up exactly.
    if (Gelesen)
        *Gelesen = reader.Position();
    return ok;
}

TEST(LayoutKalenderRecordTest, EveryItemChangedReadsBackEqual)
{
    // Every setting below differs from the defaults of NeuerKalender, so a field that is not
    // written or not read back shows up as a difference.
    auto quelle = NeuerKalender();
    quelle->SetKalenderArt(kaBuchKalender);
    quelle->SetFormat(kfDIN_A5_Querformat, 0.4f);
    quelle->SetSelLayout(LayoutVorlagen->GetVorlage(ltLayout3));
    quelle->SetAktLayout(LayoutVorlagen->GetVorlage(ltLayout4));
    quelle->SetSeitenZeitraum(sz3Monate);
    quelle->SetVerwTitelseite(false);
    quelle->SetVerwSonderseite(false);
    quelle->SetJahresanfang(false);
    quelle->SetAnfangJahr(2030);
    quelle->SetAnfangMonat(5);
    quelle->SetAnfangWoche(7);
    quelle->SetZeitraumMonate(18);
    quelle->SetZeitraumWochen(40);
    quelle->SetSonderLage(slAnfang);
    quelle->SetHeftKalType(hktMitte);
    quelle->SetTerminGruppe(TerminGruppen->AddGruppe(QStringLiteral("Familie")));
    quelle->SetSchulferien(false);
    quelle->SetBundesland(DE_BY);
    quelle->Feiertage().SetAnzStaat(1, st_AT);
    quelle->TagSprachen.siSprachen = 2;
    quelle->TagSprachen.siSprache[1] = 5;
    quelle->TagSprachen.siZeilen = 2;
    quelle->TagSprachen.siTrenner = QStringLiteral(" - ");
    quelle->MonSprachen.siSprache[0] = 7;
    quelle->Titelseite()->Fuellung().SetDoFill(true);
    quelle->Sonderseite()->SetProzSeite(true);
    quelle->Sonderseite()->SetProzHoehe1(0.6f);
    quelle->Sonderseite()->Bereich2()->SetRandOben(33);
    quelle->FarbSchema().SetUseScheme(true);
    quelle->FarbSchema().SetUseKopfZText(false);
    quelle->FarbSchema().MonthColors(3).KopfZellen().SetTextColor(0xFF123456);
    quelle->SetAnschnitte(true);
    quelle->SetSchnittmFarbe(0xFF00FF00);
    quelle->SetSelBlattFormat(ssDIN_A3);
    quelle->GetKalenderSeite(3)->SetProzSeite(true);
    const QByteArray bytes = Record(*quelle);

    auto ziel = NeuerKalender();
    int64_t gelesen = 0;
    ASSERT_TRUE(Lies(*ziel, bytes, NewestDateiVersion, &gelesen));
    // The read must consume exactly the written bytes, and writing the result again must reproduce
    // them byte for byte.
    EXPECT_EQ(gelesen, bytes.size());
    EXPECT_EQ(Record(*ziel), bytes);
    EXPECT_EQ(ziel->KalenderFormat(), kfDIN_A5_Querformat);
    EXPECT_EQ(ziel->AktLayout()->LayoutType(), ltLayout4);
    EXPECT_EQ(ziel->GetBlatt(0)->AnzSeiten(), 4);
    EXPECT_TRUE(ziel->GetKalenderSeite(3)->ProzSeite());
    EXPECT_EQ(ziel->TerminGruppe()->Name(), QStringLiteral("Familie"));
    EXPECT_EQ(ziel->Feiertage().AnzStaat(1), st_AT);
    EXPECT_EQ(ziel->TagSprachen, quelle->TagSprachen);
    EXPECT_EQ(ziel->FarbSchema().MonthColors(3).TextKopfZellen(), 0xFF123456u);
    EXPECT_FLOAT_EQ(ziel->Sonderseite()->Bereich2()->RandOben(), 33);
    // The end follows the period read: May 2030 plus 18 months.
    EXPECT_EQ(ziel->EndeMonat(), 10);
    EXPECT_EQ(ziel->EndeJahr(), 2031);
}

TEST(LayoutKalenderRecordTest, DamagedItemsFailOrFallBack)
{
    auto quelle = NeuerKalender();
    const QByteArray bytes = Record(*quelle);
    // Integers of one byte: kind at 1, format at 3, the two templates at 5
    // and 7; the share (a Float) at 8..18; the period at 20; three
    // Booleans; the start year (two bytes) at 24..26; the start month at 28.
    ASSERT_EQ(uint8_t(bytes[4]), vaInt8);
    ASSERT_EQ(uint8_t(bytes[20]), uint8_t(sz1Monat));
    ASSERT_EQ(uint8_t(bytes[24]), vaInt16);
    ASSERT_EQ(uint8_t(bytes[28]), 1);
    struct Case {
        int Offset;
        int Wert;
        bool Ok;
    };
    const Case cases[] = {
        {5, 99, true},   // no such template: the first
        {7, 99, true},
        {20, 17, false}, // period ordinal out of range
        {1, 4, false},   // kind
        {3, 18, false},  // format
        {28, 13, false}, // start month
        {28, 0, false},
    };
    for (const Case& c : cases) {
        // The trace value joins offset and value, for example 28013 for month 13 written at offset
        // 28.
        SCOPED_TRACE(c.Offset * 1000 + c.Wert);
        QByteArray kaputt = bytes;
        kaputt[c.Offset] = char(c.Wert);
        auto ziel = NeuerKalender();
        // The target starts on ltLayout6, so reaching ltLayout1 after an unknown template shows
        // that the record replaced the layout rather than keeping it.
        ziel->SetAktLayout(LayoutVorlagen->GetVorlage(ltLayout6));
        EXPECT_EQ(Lies(*ziel, kaputt, NewestDateiVersion), c.Ok);
        if (c.Ok) {
            EXPECT_EQ(ziel->AktLayout()->LayoutType(), ltLayout1);
            EXPECT_EQ(ziel->SelLayout()->LayoutType(), ltLayout1);
        }
    }
}

// An area record of layout versions 3 to 12 in the form of Version.
QByteArray AlterBereich(int32_t Version, float Breite, int32_t RandUnten)
{
    // Fields in order: width, height 900, two zero floats and two false flags. Then four margins
    // whose bottom margin is the parameter, fill kind 0, two colors, from version 10 two alpha
    // values, band direction, an empty string, a flag, from version 10 five hatch values, and the
    // font Verdana at size 12.
    return Written([&](TWriter& w) {
        w.WriteFloat(Breite);
        w.WriteFloat(900);
        w.WriteFloat(0);
        w.WriteFloat(0);
        w.WriteBoolean(false);
        w.WriteBoolean(false);
        for (const int32_t rand : {10, 20, 30, RandUnten})
            w.WriteInteger(rand);
        w.WriteInteger(0);  // no fill
        w.WriteInteger(int32_t(0x0000FF));
        w.WriteInteger(int32_t(0xFF0000));
        if (Version >= 10) {
            w.WriteInteger(255);
            w.WriteInteger(255);
        }
        w.WriteInteger(int32_t(bfVert));
        w.WriteString(QString());
        w.WriteBoolean(false);
        if (Version >= 10)
            for (const int32_t v : {int32_t(HatchStyleCross), 0x00FF00, 255, 0xFFFFFF, 0})
                w.WriteInteger(v);
        w.WriteString(QStringLiteral("Verdana"));
        w.WriteInteger(12);
        w.WriteInteger(0);
        w.WriteBoolean(false);
        w.WriteBoolean(false);
        w.WriteString(QString());
    });
}

QByteArray Sprachen(const QString& Trenner)
{
    return Written([&](TWriter& w) {
        // One language in use, language 3 in the first of the eight slots, one line, and the given
        // separator.
        w.WriteInteger(1);
        for (const int32_t s : {3, 0, 0, 0, 0, 0, 0, 0})
            w.WriteInteger(s);
        w.WriteInteger(1);
        w.WriteString(Trenner);
    });
}

TEST(LayoutKalenderRecordTest, OldRecordsTakeShareFormatAndTheAreasOfTitleAndSpecialPage)
{
    const TFakePictureChain bilder;
    QByteArray v12 = Written([](TWriter& w) {
        // 30 is the old share, read as 0.30 below, and 4 the old format code, read as A4
        // landscape.
        w.WriteInteger(30);
        w.WriteInteger(4);
    });
    // The day-name record (separator ";") comes before the month-name record (separator "|").
    v12 += Sprachen(QStringLiteral(";")) + Sprachen(QStringLiteral("|"));
    v12 += Written([](TWriter& w) {
        w.WriteString(QString());
        w.WriteString(QString());
        w.WriteFloat(0);
    });
    // The layout through a temporary area, the two areas of the first page,
    // then title page and special page.
    const int32_t raender[] = {1, 2, 3, 4, 5, 6, 7};
    QByteArray bereiche;
    QByteArray bereiche7;
    for (const int32_t rand : raender) {
        bereiche += AlterBereich(12, 1200, rand);
        bereiche7 += AlterBereich(7, 1200, rand);
    }
    v12 += bereiche;

    // The calendar starts as A3 portrait with ltLayout12 and two-week pages, so the old record
    // must replace the format and reset layout and period.
    auto kalender = NeuerKalender(kfDIN_A3_Hochformat);
    kalender->SetAktLayout(LayoutVorlagen->GetVorlage(ltLayout12));
    kalender->SetSeitenZeitraum(sz2Wochen);
    int64_t gelesen = 0;
    ASSERT_TRUE(Lies(*kalender, v12, 12, &gelesen));
    EXPECT_EQ(gelesen, v12.size());
    EXPECT_FLOAT_EQ(kalender->ProzHoehe1(), 0.30f);
    EXPECT_EQ(kalender->KalenderFormat(), kfDIN_A4_Querformat);
    EXPECT_EQ(kalender->AktLayout()->LayoutType(), ltLayout1);
    EXPECT_EQ(kalender->SeitenZeitraum(), sz1Monat);
    EXPECT_EQ(kalender->TagSprachen.siTrenner, QStringLiteral(";"));
    EXPECT_EQ(kalender->MonSprachen.siSprache[0], 3);
    EXPECT_FLOAT_EQ(kalender->Breite(), 1200);
    EXPECT_FLOAT_EQ(kalender->GetKalenderSeite(0)->Bereich2()->RandUnten(), 3);
    EXPECT_FLOAT_EQ(kalender->Titelseite()->Bereich1()->RandUnten(), 4);
    EXPECT_FLOAT_EQ(kalender->Titelseite()->Bereich2()->RandUnten(), 5);
    EXPECT_FLOAT_EQ(kalender->Sonderseite()->Bereich1()->RandUnten(), 6);
    EXPECT_FLOAT_EQ(kalender->Sonderseite()->Bereich2()->RandUnten(), 7);
    EXPECT_EQ(kalender->Sonderseite()->Bereich2()->DefinedFontInfo().Name(), QStringLiteral("Verdana"));
    // The area record's height 900 times share 0.30 gives area 1 of the title page a height of
    // 270.
    EXPECT_FLOAT_EQ(kalender->Titelseite()->Bereich1()->Hoehe(), 270);

    // Version 7: no language records; the document is reset instead.
    const QByteArray v7 = Written([](TWriter& w) {
                              // 100 is read as share 1.0, and 77 is an old format code with no
                              // match.
                              w.WriteInteger(100);
                              w.WriteInteger(77);
                          }) +
                          bereiche7;
    // These values are changed before the read so the reset done for version 7 can be seen to undo
    // them.
    kalender->MonSprachen.siZeilen = 3;
    kalender->Titelseite()->Fuellung().SetDoFill(true);
    kalender->FarbSchema().SetUseScheme(true);
    ASSERT_TRUE(Lies(*kalender, v7, 7, &gelesen));
    EXPECT_EQ(gelesen, v7.size());
    EXPECT_EQ(kalender->MonSprachen.siZeilen, 1);
    EXPECT_EQ(kalender->MonSprachen.siTrenner, QStringLiteral("/"));
    EXPECT_FALSE(kalender->FarbSchema().UseScheme());
    // An unknown old format code keeps the format.
    EXPECT_EQ(kalender->KalenderFormat(), kfDIN_A4_Querformat);
    EXPECT_FLOAT_EQ(kalender->ProzHoehe1(), 1.0f);
}

TEST(LayoutKalenderRecordTest, LayersOfTitleAndSpecialPageFollowTheSheetKinds)
{
    auto quelle = NeuerKalender();
    // Each page starts with one layer, so the source ends with 2 layers on the special page and 3
    // on the title page while the calendar page keeps 1.
    quelle->Sonderseite()->Layers()->AddNewLayer();
    quelle->Titelseite()->Layers()->AddNewLayer();
    quelle->Titelseite()->Layers()->AddNewLayer();
    const QByteArray bytes = Written([&](TWriter& w) { quelle->WriteLayer(w); });
    auto ziel = NeuerKalender();
    EXPECT_EQ(ReadFrom(bytes, [&](TReader& r) { ziel->ReadLayer(r); }), bytes.size());
    EXPECT_EQ(ziel->Titelseite()->Layers()->Count(), 3);
    EXPECT_EQ(ziel->Sonderseite()->Layers()->Count(), 2);
    EXPECT_EQ(ziel->GetKalenderSeite(0)->Layers()->Count(), 1);
}

TEST(ColorSchemeTest, DefaultsShiftsResetAndRecord)
{
    using namespace Farbschema;
    TColorScheme schema;
    EXPECT_FALSE(schema.UseScheme());
    EXPECT_TRUE(schema.UseTagesFill(ftFeiertag));
    EXPECT_FALSE(schema.UseMonatsNFill());
    EXPECT_TRUE(schema.UseMonatsNText());
    const TMonthColors& januar = schema.MonthColors(1);
    EXPECT_EQ(januar.FillTagesZelle(ftNormal).FillBG()->FillType(), ftBlending);
    // Each colour channel moves by the amount and is clamped: 0x8F + 50 = 0xC1, while 0xF3 + 50 is
    // cut at 0xFF.
    EXPECT_EQ(ShiftColor(0xFF8FF3FF, 50), 0xFFC1FFFFu);
    // Downward, 0x8F − 200 is cut at 0, 0xF3 − 200 = 0x2B and 0xFF − 200 = 0x37. The result is
    // opaque even though the input's alpha was 0.
    EXPECT_EQ(ShiftColor(0x008FF3FF, -200), 0xFF002B37u);
    EXPECT_EQ(januar.TextMonatsName(), 0xFF3FA3AFu);
    EXPECT_EQ(januar.TextTagesZelle(ftSamstag), 0xFF000000u);

    schema.SetUseScheme(true);
    schema.SetUseKopfZFill(false);
    schema.MonthColors(2).MonatsName().SetTextColor(0xFF010203);
    schema.MonthColors(2).Komplett().FillInfo().SetDoFill(false);
    const QByteArray bytes = Written([&](TWriter& w) { schema.Write(w); });
    TColorScheme kopie;
    EXPECT_EQ(ReadFrom(bytes, [&](TReader& r) { kopie.Read(r); }), bytes.size());
    // Read-back and copy-construction must both reproduce the written bytes exactly.
    EXPECT_EQ(Written([&](TWriter& w) { kopie.Write(w); }), bytes);
    const TColorScheme zweite(kopie);
    EXPECT_EQ(Written([&](TWriter& w) { zweite.Write(w); }), bytes);

    kopie.Reset(2);
    // Month 2 takes StandardMonatsFarben[1], so the table counts from zero while months count from
    // one.
    EXPECT_EQ(kopie.MonthColors(2).TextMonatsName(), ShiftColor(StandardMonatsFarben[1], -80));
    // Resetting one month restores its text colour but keeps the whole-month fill switched off and
    // leaves the scheme's header flag alone.
    EXPECT_FALSE(kopie.MonthColors(2).Komplett().FillInfo().DoFill());
    EXPECT_FALSE(kopie.UseKopfZFill());
    kopie.Reset();
    EXPECT_TRUE(kopie.UseKopfZFill());
    // A full reset switches header fills back on but keeps the scheme in use.
    EXPECT_TRUE(kopie.UseScheme());
}

}  // namespace
