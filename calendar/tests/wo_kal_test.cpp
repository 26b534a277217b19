/*
 * Tests for the week-calendar field and its per-day cell contents. They cover the time-scale rows
 * and labels, the texts and unit rectangles of the contents, how single contents paint into a
 * small bitmap, the defaults and names of a new field, the fonts it reports, and which week the
 * global current year, month and week select. The pixel tests paint whole calendars into white
 * bitmaps through TBild and read colours at coordinates worked out from the layout sizes. The
 * WoKalWoche fixture saves ::AktJahr, ::AktMonat and ::AktWoche and puts them back after each
 * test.
 */
#include "base/font_lists.h"
#include "base/layout_fonts.h"
#include "base/program_identity.h"
#include "calendar/feld_wo_kal.h"
#include "calendar/tag_gitter.h"
#include "calendar/tests/feiertag_umgebung.h"
#include "calendar/tests/kalender_test_hilfen.h"
#include "calendar/wo_kal_inhalte.h"
#include "calendar/zell_infos.h"
#include "calendar_data/datum.h"
#include "calendar_data/mondphasen.h"
#include "decoration/fill_info.h"
#include "decoration/tests/stream_fixture.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/vcl/string_list.h"
#include "text/font_info.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Farbschema::ftFeiertag;
using Farbschema::ftNormal;
using Farbschema::ftSamstag;

// Background colour of every TBild; a pixel still equal to it was not painted.
constexpr ARGB Weiss = 0xFFFFFFFF;
// Colour the pixel tests expect on the pixels of a grid line.
constexpr ARGB Gitter = 0xFFC0C0C0;

// Each test starts from the constructor defaults, which NewObjectAndDefaults pins down.
std::unique_ptr<TFeldWochenKal> NeuesFeld() { return std::make_unique<TFeldWochenKal>(nullptr, nullptr, 0, 0); }

// Paints into a white bitmap of that size and hands out its pixels.
class TBild {
public:
    // Clearing before Malen runs means any pixel the painter leaves alone reads as Weiss.
    TBild(int Breite, int Hoehe, const std::function<void(TMyGraphics&)>& Malen)
        : FBitmap(Breite, Hoehe), FBreite(Breite), FHoehe(Hoehe)
    {
        TMyGraphics g(&FBitmap);
        g.Clear(Weiss);
        Malen(g);
    }
    // Reads one ARGB value; X and Y are not checked against the bitmap size.
    ARGB operator()(int X, int Y)
    {
        ARGB c = 0;
        FBitmap.GetPixel(X, Y, c);
        return c;
    }
    // Whether any pixel passes the test.
    bool Irgendein(const std::function<bool(ARGB)>& Test)
    {
        // Scans row by row and stops at the first match; a 0 x 0 bitmap yields false.
        for (int y = 0; y < FHoehe; ++y)
            for (int x = 0; x < FBreite; ++x)
                if (Test((*this)(x, y)))
                    return true;
        return false;
    }

private:
    TGPBitmap FBitmap;
    int FBreite;
    int FHoehe;
};

// Red sits in bits 16 to 23, green in 8 to 15 and blue in 0 to 7; the wide thresholds also accept
// softened text pixels. Example: 0xFFFF0000 gives 255, 0, 0 and passes.
bool Rot(ARGB c) { return ((c >> 16) & 0xFF) > 200 && ((c >> 8) & 0xFF) < 60 && (c & 0xFF) < 60; }
// Mirror of Rot for green: 0xFF00FF00 gives 0, 255, 0 and passes.
bool Gruen(ARGB c) { return ((c >> 16) & 0xFF) < 60 && ((c >> 8) & 0xFF) > 200 && (c & 0xFF) < 60; }

// Sets the background colour of the fill for kind Art and marks that fill as used.
void Fuellung(TTagInhaltInfo& Info, Farbschema::TFillType Art, ARGB Farbe)
{
    Info.Fuellung(Art).Fuellung().SetBGColor(Farbe);
    Info.Fuellung(Art).SetVerwenden(true);
}

// ---------------------------------------------------------- time scale

TEST(WoKalUhrzeit, RowsAndRangeOfTheTimeScale)
{
    // By default 11 time rows (8 to 18 hourly) and, with no rows above or below, also 11 day rows.
    auto k = NeuesFeld();
    EXPECT_EQ(k->GetUhrzeitZeilen(), 11);
    EXPECT_EQ(k->GetTagZeilen(), 11);
    k->SetTagZeilenOben(2);
    k->SetTagZeilenUnten(1);
    // 11 time rows plus 2 above plus 1 below.
    EXPECT_EQ(k->GetTagZeilen(), 14);
    double von = 0, bis = 0;
    // The range ends one step after the last row: 8 to 18 hourly gives 8/24 to 19/24 as fractions
    // of a day.
    k->UhrzeitBereich(von, bis);
    EXPECT_DOUBLE_EQ(von, 8.0 / 24);
    EXPECT_DOUBLE_EQ(bis, 19.0 / 24);

    k->SetTagUZVon(0);
    k->SetTagUZBis(23);
    k->SetTagUZSchritt(uzs3Stunden);
    TFeldWochenKal::TUhrzeit ende;
    // 0 to 23 in 3-hour steps gives rows at 0, 3, ..., 21, that is 8 rows, and the range ends at
    // 24, i.e. 1.0.
    const auto zeilen = k->UhrzeitZeilen(ende);
    ASSERT_EQ(zeilen.size(), 8u);
    for (size_t i = 0; i < zeilen.size(); ++i)
        EXPECT_EQ(zeilen[i].Zeit.H, int32_t(3 * i));
    k->UhrzeitBereich(von, bis);
    EXPECT_DOUBLE_EQ(bis, 1.0);

    k->SetTagUZVon(8);
    k->SetTagUZSchritt(uzsHStunde);
    // With two times per row each row steps by half an hour and Halb holds the quarter between, so
    // row 0 is 8:00 and 8:15 and row 1 starts at 8:30.
    k->SetTagZS2Zeiten(true);
    const auto halb = k->UhrzeitZeilen(ende);
    EXPECT_EQ(UhrzeitText(halb[0].Zeit.H, halb[0].Zeit.M, uzfStMinN), QStringLiteral("8:00"));
    EXPECT_EQ(UhrzeitText(halb[0].Halb.H, halb[0].Halb.M, uzfStMinN), QStringLiteral("8:15"));
    EXPECT_EQ(UhrzeitText(halb[1].Zeit.H, halb[1].Zeit.M, uzfStMinN), QStringLiteral("8:30"));

    // Without times and extra rows the day rows fall back to the middle rows, 5 by default.
    k->SetTagUhrzeiten(false);
    k->SetTagZeilenOben(0);
    k->SetTagZeilenUnten(0);
    EXPECT_EQ(k->GetTagZeilen(), 5);
}

TEST(WoKalUhrzeit, LabelsByFormat)
{
    struct TFall {
        int32_t H, M;
        TUZFormat Format;
        const char* Text;
    };
    // The hour-only format shows the minutes only when they are not zero (8:30); the formats with
    // 0 pad the hour to two digits.
    for (const TFall& f : {TFall{8, 0, uzfNurStN, "8"}, TFall{8, 0, uzfNurSt0N, "08"}, TFall{8, 0, uzfStMinN, "8:00"},
                           TFall{8, 0, uzfSt0MinN, "08:00"}, TFall{8, 30, uzfNurStN, "8:30"},
                           TFall{14, 45, uzfSt0MinN, "14:45"}})
        EXPECT_EQ(UhrzeitText(f.H, f.M, f.Format), QString::fromLatin1(f.Text)) << f.Text;
    EXPECT_EQ(UhrzeitMinute(0, uzfNurStK), QString());
    EXPECT_EQ(UhrzeitMinute(0, uzfStMinK), QStringLiteral("00"));
    EXPECT_EQ(UhrzeitStunde(7, uzfSt0MinK), QStringLiteral("07"));

    int32_t h = 23, m = 30;
    // Hours are not wrapped at midnight: 23:30 plus half an hour is 24:00.
    TFeldWochenKal::NaechsteZeit(h, m, uzsHStunde, false);
    EXPECT_EQ(h, 24);
    EXPECT_EQ(m, 0);
    // With the last argument true only half the step is added: 24:00 plus half of 3 hours is
    // 25:30.
    TFeldWochenKal::NaechsteZeit(h, m, uzs3Stunden, true);
    EXPECT_EQ(h, 25);
    EXPECT_EQ(m, 30);
}

// --------------------------------------------------------------- contents

TEST(WoKalInhalte, TextsOfTheContents)
{
    TZellInhalte z;
    const TInfoTrenner trenner;
    z.SetTageBisJahresEnde(true);
    // Day of year and days left: 2024 is a leap year, so 31.12. is 366/0; 1.3.2023 is day 31+28+1
    // = 60 with 365-60 = 305 left.
    EXPECT_EQ(z.GetInhaltText(wkiJahresTag, trenner, 31, 12, 2024), QStringLiteral("366/0"));
    EXPECT_EQ(z.GetInhaltText(wkiJahresTag, trenner, 1, 3, 2023), QStringLiteral("60/305"));
    z.SetTagDaMonat(true);
    EXPECT_EQ(z.GetInhaltText(wkiDatum, trenner, 5, 3, 2025), QStringLiteral("5.3."));
    z.SetTagDaFormat(tfZahl0);
    EXPECT_EQ(z.GetInhaltText(wkiDatum, trenner, 5, 3, 2025), QStringLiteral("05.03."));
    z.SetTagDaMonat(false);
    // tfZahl0 keeps the zero padding when the month is left out.
    EXPECT_EQ(z.GetInhaltText(wkiDatum, trenner, 5, 3, 2025), QStringLiteral("05"));
    EXPECT_EQ(z.GetInhaltText(wkiTermine, trenner, 5, 3, 2025), QString());

    // Week 2 of 2025 runs from Monday 6 January.
    z.SetKWAnzWoTag(0);
    // With offset 0 the week number is shown only on Monday; the rest of that week stays empty.
    EXPECT_EQ(z.GetInhaltText(wkiKalWoche, trenner, 6, 1, 2025), QStringLiteral("KW 2"));
    for (uint16_t tag = 7; tag <= 12; ++tag)
        EXPECT_EQ(z.GetInhaltText(wkiKalWoche, trenner, tag, 1, 2025), QString()) << tag;
    z.SetKWAnzWoTag(3);
    // With offset 3 it moves to the fourth day of the week, Thursday 9 January.
    EXPECT_EQ(z.GetInhaltText(wkiKalWoche, trenner, 9, 1, 2025), QStringLiteral("KW 2"));
}

TEST(WoKalInhalte, UnitRectanglesAreCutAtTheGrid)
{
    TZellInhalte z;
    z.SetHorzEinheiten(4);
    z.SetVertEinheiten(2);
    // 400 x 100 split into 4 x 2 units gives units of 100 x 50.
    z.UpdateSize(400, 100);
    // Starting at unit 1, 1 from origin 10, 20 gives X 110 and Y 70; the oversized span is cut to
    // the 3 remaining columns and 1 remaining row, so 300 x 50.
    const TGPRectF r = z.GetInhRect({10, 20, 400, 100}, TZellBereich{1, 1, 9, 9});
    EXPECT_FLOAT_EQ(r.X, 110);
    EXPECT_FLOAT_EQ(r.Y, 70);
    EXPECT_FLOAT_EQ(r.Width, 300);
    EXPECT_FLOAT_EQ(r.Height, 50);
    // Only the top and bottom flags are passed, so the left line stays hidden.
    z.SetInhaltInfo(wkiMonat, true, {0, 0, 1, 0}, StringAlignmentFar, StringAlignmentNear, WKLinieOben | WKLinieUnten);
    const TTagInhaltInfo& info = z.InhaltInfos().Items(wkiMonat);
    EXPECT_EQ(info.AlignmentH(), StringAlignmentFar);
    EXPECT_FALSE(info.LinieLinks().Zeigen());
    EXPECT_TRUE(info.LinieOben().Zeigen());
    EXPECT_TRUE(info.LinieUnten().Zeigen());
}

// A content over the whole 70 x 70 area with a red normal fill and red
// frame lines.
class WoKalMalen : public ::testing::Test {
protected:
    // 7 x 7 units over 70 x 70 makes each unit 10 pixels.
    WoKalMalen()
    {
        FInhalte.SetHorzEinheiten(7);
        FInhalte.SetVertEinheiten(7);
        FInhalte.UpdateSize(70, 70);
    }
    void Vorbereiten(TWKInhalt Inhalt, bool Anzeigen)
    {
        // From unit 1 over 5 units the content spans pixels 10 to 60 on both axes: 12, 12 is
        // inside the fill, 30, 10 on the top frame line, 65, 35 outside.
        FInhalte.SetInhaltInfo(Inhalt, Anzeigen, {1, 1, 5, 5});
        TTagInhaltInfo& info = FInhalte.InhaltInfos().Items(Inhalt);
        Fuellung(info, ftNormal, 0xFFFF0000);
        for (TRahmenLinie* l : {&info.LinieLinks(), &info.LinieOben(), &info.LinieRechts(), &info.LinieUnten()}) {
            l->SetZeigen(true);
            l->SetFarbe(0xFF0000FF);
        }
    }
    TBild Malen(TWKInhalt Inhalt, uint16_t Tag, uint16_t Monat, uint16_t Jahr)
    {
        return TBild(70, 70, [&](TMyGraphics& g) {
            FInhalte.PaintInhalt(g, Inhalt, {0, 0, 70, 70}, FFont, Tag, Monat, Jahr, 0, FTrenner);
        });
    }

    // Holidays of 2020 resolved; painting asks for highlighted days.
    TFeiertagUmgebung FUmgebung{2020};
    TZellInhalte FInhalte;
    TFontInfo FFont{QStringLiteral("DejaVu Sans"), 10, 0xFF000000};
    TInfoTrenner FTrenner;
};

TEST_F(WoKalMalen, HiddenKindPaintsNothing)
{
    // Each kind is checked hidden and then shown, so a blank result cannot come from a missing
    // fill or frame.
    for (const TWKInhalt inhalt : {wkiKomplett, wkiDatum, wkiFuellungFe}) {
        Vorbereiten(inhalt, false);
        auto versteckt = Malen(inhalt, 5, 3, 2025);
        EXPECT_FALSE(versteckt.Irgendein([](ARGB c) { return c != Weiss; })) << int(inhalt);
        Vorbereiten(inhalt, true);
        auto gezeigt = Malen(inhalt, 5, 3, 2025);
        EXPECT_EQ(gezeigt(65, 35), Weiss);
        EXPECT_EQ(gezeigt(12, 12), 0xFFFF0000u) << int(inhalt);
        EXPECT_EQ(gezeigt(30, 10), 0xFF0000FFu) << int(inhalt);
    }
}

TEST_F(WoKalMalen, MoonPhaseOnlyOnItsDay)
{
    // Phases must be worked out before MondphaseEintrag can report which days of January 2025 have
    // one.
    BerechneMondphasen();
    uint16_t mit = 0, ohne = 0;
    for (uint16_t tag = 1; tag <= 28; ++tag)
        (MondphaseEintrag(tag, 1, 2025) ? mit : ohne) = tag;
    ASSERT_NE(mit, 0);
    ASSERT_NE(ohne, 0);
    for (const TWKInhalt inhalt : {wkiMPhasen, wkiMPhasenZeit}) {
        Vorbereiten(inhalt, true);
        auto leer = Malen(inhalt, ohne, 1, 2025);
        // On a day without a phase, even the fill and frame of the moon kinds stay unpainted.
        EXPECT_FALSE(leer.Irgendein([](ARGB c) { return c != Weiss; })) << int(inhalt);
        auto phase = Malen(inhalt, mit, 1, 2025);
        EXPECT_EQ(phase(12, 12), 0xFFFF0000u) << int(inhalt);
        EXPECT_EQ(phase(30, 10), 0xFF0000FFu) << int(inhalt);
    }
}

TEST_F(WoKalMalen, HighlightedHolidayOnSaturday)
{
    // Tag der Deutschen Einheit, Saturday 3 October 2020; a plain Saturday.
    ASSERT_TRUE(AktTagHervorheben(3, 10, 2020));
    ASSERT_FALSE(AktTagHervorheben(10, 10, 2020));
    TTagInhaltInfo& komplett = FInhalte.InhaltInfos().Items(wkiKomplett);
    FInhalte.SetInhaltInfo(wkiKomplett, true, {0, 0, 6, 6});
    Fuellung(komplett, ftSamstag, 0xFF00FF00);
    Fuellung(komplett, ftFeiertag, 0xFFFF0000);
    // The holiday fill wins over the Saturday fill even though 3 October 2020 is a Saturday.
    EXPECT_EQ(Malen(wkiKomplett, 3, 10, 2020)(35, 35), 0xFFFF0000u);
    EXPECT_EQ(Malen(wkiKomplett, 10, 10, 2020)(35, 35), 0xFF00FF00u);

    FInhalte.SetInhaltInfo(wkiWoTag, true, {0, 0, 6, 6});
    TTagInhaltInfo& wotag = FInhalte.InhaltInfos().Items(wkiWoTag);
    // Of the four own colours, the holiday is expected in the red one and the plain Saturday in
    // the green one, each excluding the other.
    wotag.SetEigeneFarben(0xFF000000, 0xFF00FF00, 0xFF0000FF, 0xFFFF0000);
    wotag.SetSGroesseEigen(true);
    // A large own font size gives the weekday name enough full-colour pixels for Rot and Gruen to
    // match.
    wotag.SetSGroesse(30);
    auto feiertag = Malen(wkiWoTag, 3, 10, 2020);
    EXPECT_TRUE(feiertag.Irgendein(Rot));
    EXPECT_FALSE(feiertag.Irgendein(Gruen));
    auto samstag = Malen(wkiWoTag, 10, 10, 2020);
    EXPECT_TRUE(samstag.Irgendein(Gruen));
    EXPECT_FALSE(samstag.Irgendein(Rot));
}

// ----------------------------------------------------------------- object

TEST(WoKalObjekt, NewObjectAndDefaults)
{
    auto k = NeuesFeld();
    EXPECT_EQ(k->KalenderType(), wktWocheHorz);
    EXPECT_TRUE(k->ZeigeDatOZeile());
    // The upper date row has a fixed height of 150, which DaysSideBySide measures again.
    EXPECT_FLOAT_EQ(k->DatOZeile().Fest(), 150);
    EXPECT_FALSE(k->ZeigeDatUZeile());
    const TTagInhaltInfo& datum = k->DatOInhalte().InhaltInfos().Items(wkiDatum);
    EXPECT_TRUE(datum.Anzeigen());
    EXPECT_EQ(datum.Zelle(), (TZellBereich{0, 0, 2, 6}));
    EXPECT_EQ(datum.AlignmentH(), StringAlignmentFar);
    EXPECT_EQ(datum.AlignmentV(), StringAlignmentCenter);
    EXPECT_FLOAT_EQ(datum.SGroesse(), 24);
    EXPECT_TRUE(datum.SGroesseEigen());
    EXPECT_EQ(datum.SStyle(ftNormal), TFontStyles(fsBold));
    EXPECT_TRUE(datum.FuellungNo().Verwenden());
    EXPECT_EQ(k->DatOInhalte().WoTagName(), tnKomplett);
    EXPECT_FALSE(k->DatOInhalte().InhaltInfos().Items(wkiMonat).Anzeigen());
    EXPECT_TRUE(k->DatOInhalte().InhaltInfos().Items(wkiKomplett).Anzeigen());
    // These time defaults account for the 11 rows and the 8 to 19 range in WoKalUhrzeit.
    EXPECT_EQ(k->TagZeilenMitte(), 5);
    EXPECT_TRUE(k->TagUhrzeiten());
    EXPECT_EQ(k->TagUZVon(), 8);
    EXPECT_EQ(k->TagUZBis(), 18);
    EXPECT_EQ(k->TagUZSchritt(), uzsStunde);
    for (int32_t i = 0; i < 7; ++i)
        EXPECT_TRUE(k->TagUZZeigen(i));
    EXPECT_EQ(k->TagSpalten(), 4);
    EXPECT_TRUE(k->WTerminFont().Italic());
    EXPECT_EQ(k->WTerminFont().Color(), 0xFF0000FFu);
    // The vertical settings are ready as well.
    EXPECT_TRUE(k->NurDatumsfeld());
    EXPECT_EQ(k->DatLInhalte().HorzEinheiten(), 12);
    EXPECT_EQ(k->DatLInhalte().VertEinheiten(), 5);
    EXPECT_TRUE(k->DatLInhalte().TagDaMonat());
    EXPECT_EQ(k->DatLInhalte().InhaltInfos().Items(wkiDatum).Zelle(), (TZellBereich{1, 0, 2, 4}));
    // Before any painting, a point maps to no date and yields 0.
    EXPECT_EQ(k->GetCellDate({10, 10}), 0.0);

    // The half-week arrangements take the defaults of their whole week.
    const auto satz = [](const TZellInhalte& z) { return Written([&](TWriter& w) { z.Write(w); }); };
    const QByteArray horz = satz(k->DatOInhalte());
    const QByteArray vert = satz(k->DatLInhalte());
    k->DatOInhalte().SetHorzEinheiten(3);
    k->DatLInhalte().InhaltInfos().Items(wkiMonat).SetAnzeigen(true);
    k->SetKalenderType(wktHWocheHorz);
    // StandardWerte for the horizontal half week resets the upper contents to the whole-week bytes
    // but leaves the changed left contents alone.
    k->StandardWerte();
    EXPECT_EQ(satz(k->DatOInhalte()), horz);
    EXPECT_NE(satz(k->DatLInhalte()), vert);
    k->SetKalenderType(wktHWocheVert);
    // Only the vertical half week restores the left contents.
    k->StandardWerte();
    EXPECT_EQ(satz(k->DatLInhalte()), vert);
}

TEST(WoKalObjekt, NamesAndDateColumns)
{
    auto k = NeuesFeld();
    EXPECT_EQ(k->GetFeldTypeName(), QStringLiteral("Wochenkalenderfeld"));
    TStringList liste;
    liste.Add(QStringLiteral("alt"));
    // The list is replaced, not appended to: the prior entry is gone and 4 types remain.
    GetWoKalTypeListe(liste);
    ASSERT_EQ(liste.Count(), 4);
    EXPECT_EQ(liste[2], QString::fromUtf8("½ Woche: Tage nebeneinander"));
    for (int32_t i = 0; i < 4; ++i) {
        k->SetKalenderType(TWoKalType(i));
        // GetText(0, false) gives the type's list name, and each entry carries its own index as
        // number.
        EXPECT_EQ(k->GetText(0, false), liste[i]);
        EXPECT_EQ(liste.Numbers(i), i);
    }
    EXPECT_EQ(liste[3], QString::fromUtf8("½ Woche: Tage untereinander"));

    k->SetDatLSpalte1(false);
    k->SetDatLSpalte2(true);
    // -1 asks whether any column shows; column 2 alone counts only once two columns are on.
    EXPECT_FALSE(k->ZeigeDatLSpalte(-1));
    k->SetZweiSpalten(true);
    EXPECT_TRUE(k->ZeigeDatLSpalte(-1));
    EXPECT_FALSE(k->ZeigeDatLSpalte(0));
    EXPECT_TRUE(k->ZeigeDatLSpalte(1));
    k->SetDatLSpalte2(false);
    EXPECT_FALSE(k->ZeigeDatLSpalte(-1));
    k->SetDatRSpalte2(true);
    EXPECT_TRUE(k->ZeigeDatRSpalte(-1));
    EXPECT_FALSE(k->ZeigeDatRSpalte(0));

    TGPRectF r{0, 0, 100, 10};
    // The inner rectangle loses 2 pixels on each side horizontally: 100 wide becomes X 2, width
    // 96.
    k->AdjustInnerRect(r);
    EXPECT_FLOAT_EQ(r.X, 2);
    EXPECT_FLOAT_EQ(r.Width, 96);
}

TEST(WoKalObjekt, UsedFontsOfTheObjectAndItsContents)
{
    InitFontLists();
    QImage bild(4, 4, QImage::Format_ARGB32);
    QPainter canvas(&bild);
    auto k = NeuesFeld();
    // Every content is hidden so only fonts of the field itself are counted.
    for (TZellInhalte* z : {&k->DatOInhalte(), &k->DatUInhalte(), &k->DatLInhalte(), &k->DatRInhalte()})
        for (int32_t i = 0; i < WKInhaltCount; ++i)
            z->InhaltInfos().Items(TWKInhalt(i)).SetAnzeigen(false);
    const auto anzahl = [&] {
        UsedFonts.Clear();
        k->GetUsedFonts(canvas);
        return UsedFonts.Count();
    };
    // The object font and the italic font of the recurring appointments.
    const int basis = anzahl();
    EXPECT_EQ(basis, 2);
    k->TagUZFontInfo().SetName(QStringLiteral("Courier New"));
    k->TagUZFontInfo().SetUseName(true);
    const int mitUhrzeit = anzahl();
    EXPECT_GT(mitUhrzeit, basis);
    TTagInhaltInfo& monat = k->DatRInhalte().InhaltInfos().Items(wkiMonat);
    monat.SetSStyleEigen(ftNormal, true);
    monat.SetSStyle(ftNormal, TFontStyles(fsBold) + TFontStyles(fsItalic));
    // Style changes on a hidden content add no font; showing it does.
    EXPECT_EQ(anzahl(), mitUhrzeit);
    monat.SetAnzeigen(true);
    EXPECT_GT(anzahl(), mitUhrzeit);
    DoneFontLists();
}

// ----------------------------------------------------------- week shown

class WoKalWoche : public ::testing::Test {
protected:
    // Restores the globals read at construction, so tests that set them leave the next test
    // unaffected.
    ~WoKalWoche() override
    {
        ::AktJahr = FJahr;
        ::AktMonat = FMonat;
        ::AktWoche = FWoche;
    }
    uint16_t FJahr = ::AktJahr;
    uint16_t FMonat = ::AktMonat;
    uint16_t FWoche = ::AktWoche;
};

TEST_F(WoKalWoche, MonthAndWeekPages)
{
    TFeiertagUmgebung umgebung{2022};
    auto k = NeuesFeld();
    ::AktJahr = 2023;
    ::AktMonat = 1;
    // In month mode January 2023 maps to week 52 of 2022, as 1 January 2023 is a Sunday.
    k->BerechneAktWoche();
    EXPECT_EQ(k->AktWoche(), 52);
    EXPECT_EQ(k->AktJahr(), 2022);

    umgebung.Kalender->SetSeitenZeitraum(sz1Woche);
    ASSERT_FALSE(umgebung.Kalender->BasisIstMonat());
    ::AktJahr = 2020;
    ::AktWoche = 53;
    // Week 53 of 2020 plus one week is week 1 of 2021, which starts Monday 4 January.
    k->SetWochenOffset(1);
    k->BerechneAktWoche();
    EXPECT_EQ(k->AktWoche(), 1);
    EXPECT_EQ(k->AktJahr(), 2021);
    uint16_t tag = 0, monat = 0, jahr = 0;
    DatumAusKW(tag, monat, jahr, k->AktWoche(), uint16_t(k->AktJahr()), 1);
    EXPECT_EQ(tag, 4);
    EXPECT_EQ(monat, 1);
}

TEST_F(WoKalWoche, TheMondayShownIsTheMondayPainted)
{
    TFeiertagUmgebung umgebung{2021};
    auto k = NeuesFeld();
    ::AktJahr = 2021;
    ::AktMonat = 1;
    ::AktWoche = 53;
    // In month mode January 2021 starts in the week of Monday 28 December 2020; offset 1 gives 4
    // January.
    EXPECT_EQ(k->AusgabeMontag(0), EncodeDate(2020, 12, 28));
    EXPECT_EQ(k->AusgabeMontag(1), EncodeDate(2021, 1, 4));
    k->SetWochenOffset(1);
    k->BerechneAktWoche();
    EXPECT_EQ(MontagDerKW(k->AktWoche(), k->AktJahr()), k->AusgabeMontag(1));

    umgebung.Kalender->SetSeitenZeitraum(sz1Woche);
    // In week mode week 53 of 2021, which 2021 lacks, lands on week 1 of 2022, Monday 3 January.
    EXPECT_EQ(k->AusgabeMontag(0), EncodeDate(2022, 1, 3));
    ::AktJahr = 2024;
    ::AktWoche = 10;
    EXPECT_EQ(k->AusgabeMontag(0), EncodeDate(2024, 3, 4));
    // Offset -1 goes back one week from Monday 4 March 2024.
    EXPECT_EQ(k->AusgabeMontag(-1), EncodeDate(2024, 2, 26));
}

// ------------------------------------------------------------------ pixels

TEST(WoKalPixel, DaysSideBySide)
{
    TFeiertagUmgebung umgebung{2025};
    auto k = NeuesFeld();
    k->VGitter().SetDicke(2);
    ::AktJahr = 2025;
    ::AktMonat = 3;
    // The width fits 2 + 7 x 400 + 6 x 2 + 2: a 2-pixel border on each side, seven columns of 400
    // and six 2-pixel grid lines.
    TBild bild(2816, 1000, [&](TMyGraphics& g) { k->PaintKalender(g, {0, 0, 2816, 1000}); });
    EXPECT_FLOAT_EQ(k->ZellenBreite(), 400);
    for (int i = 0; i <= 5; ++i) {
        // Line i covers x-1 and x: 402 and 403 after the first column, then 402 further per
        // column.
        const int x = 403 + 402 * i;
        EXPECT_EQ(bild(x - 1, 190), Gitter) << x;
        EXPECT_EQ(bild(x, 190), Gitter) << x;
        EXPECT_EQ(bild(x - 2, 190), Weiss) << x;
        EXPECT_EQ(bild(x + 1, 190), Weiss) << x;
    }
    // Pixels 0, 1 and 2814, 2815 belong to the black outer border.
    for (const int v : {0, 1}) {
        EXPECT_EQ(bild(v, 500), 0xFF000000u);
        EXPECT_EQ(bild(2815 - v, 500), 0xFF000000u);
    }
    float breite = 0, hoehe = 0;
    // Cell width 400 and the default date-row height 150.
    k->GetAktFeldGroesse(true, breite, hoehe);
    EXPECT_FLOAT_EQ(breite, 400);
    EXPECT_FLOAT_EQ(hoehe, 150);
}

TEST(WoKalPixel, DaysOneBelowTheOther)
{
    TFeiertagUmgebung umgebung{2025};
    auto k = NeuesFeld();
    k->SetKalenderType(wktWocheVert);
    k->HGitter().SetDicke(2);
    // Inner height 3112 fits 5 weekday rows of 500 with their 2-pixel lines, then Saturday, one
    // line and Sunday at 300 each.
    TBild bild(2000, 3116, [&](TMyGraphics& g) { k->PaintKalender(g, {0, 0, 2000, 3116}); });
    // Inner y of the lines: 501 + 502k between the weekdays, 2811 between
    // Saturday and Sunday, each two pixels wide.
    std::vector<int> linien;
    for (int i = 0; i <= 4; ++i)
        linien.push_back(501 + 502 * i);
    linien.push_back(2811);
    for (const int y : linien) {
        EXPECT_EQ(bild(1500, 2 + y - 1), Gitter) << y;
        EXPECT_EQ(bild(1500, 2 + y), Gitter) << y;
        EXPECT_EQ(bild(1500, 2 + y - 2), Weiss) << y;
        EXPECT_EQ(bild(1500, 2 + y + 1), Weiss) << y;
    }
    // Inside Saturday, where a full weekday row would have ended, no line is drawn.
    EXPECT_EQ(bild(1500, 2 + 2610), Weiss);
}

// The left date area red, the right one blue, over the whole row.
std::unique_ptr<TFeldWochenKal> MitFarbigenSpalten()
{
    // Without times and with both right columns on, each row shows the left and right date areas
    // side by side.
    auto k = NeuesFeld();
    k->SetKalenderType(wktWocheVert);
    k->SetNurDatumsfeld(false);
    k->SetTagUhrzeiten(false);
    k->SetDatRSpalte1(true);
    k->SetDatRSpalte2(true);
    Fuellung(k->DatLInhalte().InhaltInfos().Items(wkiKomplett), ftNormal, 0xFFFF0000);
    Fuellung(k->DatRInhalte().InhaltInfos().Items(wkiKomplett), ftNormal, 0xFF0000FF);
    // Kinds from wkiDatum on are hidden, so none of them covers the fills the colour checks read.
    for (TZellInhalte* z : {&k->DatLInhalte(), &k->DatRInhalte()})
        for (int32_t i = wkiDatum; i < WKInhaltCount; ++i)
            z->InhaltInfos().Items(TWKInhalt(i)).SetAnzeigen(false);
    return k;
}

TEST(WoKalPixel, SecondWeekColumnIsMirrored)
{
    TFeiertagUmgebung umgebung{2025};
    auto k = MitFarbigenSpalten();
    k->SetZweiSpalten(true);
    // The second week column shows the right area first: blue at its left edge, red at its right.
    TBild bild(1004, 804, [&](TMyGraphics& g) { k->PaintKalender(g, {0, 0, 1004, 804}); });
    // Week columns of 500 at x 2 and 502; rows of 200.
    EXPECT_EQ(bild(10, 100), 0xFFFF0000u);
    EXPECT_EQ(bild(495, 100), 0xFF0000FFu);
    EXPECT_EQ(bild(510, 100), 0xFF0000FFu);
    EXPECT_EQ(bild(995, 100), 0xFFFF0000u);

    // With this flag the second column repeats the order of the first.
    k->SetDatLinksRechts(true);
    TBild gleich(1004, 804, [&](TMyGraphics& g) { k->PaintKalender(g, {0, 0, 1004, 804}); });
    EXPECT_EQ(gleich(510, 100), 0xFFFF0000u);
    EXPECT_EQ(gleich(995, 100), 0xFF0000FFu);
}

TEST(WoKalPixel, HalfWeekRowsAndMirroring)
{
    TFeiertagUmgebung umgebung{2025};
    auto k = MitFarbigenSpalten();
    k->SetKalenderType(wktHWocheVert);
    struct TFall {
        TWKVertHalbeWo Art;
        bool Ohne;
        int32_t Zeilen;
    };
    // Row counts per half: Monday to Wednesday needs a fourth row only when empty cells are kept;
    // the other cases are fixed.
    for (const TFall& f : {TFall{whwMoMi, true, 3}, TFall{whwMoMi, false, 4}, TFall{whwFrSo, true, 4},
                           TFall{whwFrSo, false, 4}, TFall{whwMoDo, false, 4}, TFall{whw3Zeilen, false, 3}}) {
        k->SetVertHalbeWo(f.Art);
        k->SetOhneLeereZelle(f.Ohne);
        EXPECT_EQ(k->HWocheVertZeilen(), f.Zeilen) << int(f.Art) << f.Ohne;
    }
    k->SetVertHalbeWo(whwDoSo);
    TBild bild(504, 804, [&](TMyGraphics& g) { k->PaintKalender(g, {0, 0, 504, 804}); });
    // Thursday to Sunday is painted with the date areas swapped, unlike Monday to Thursday below.
    EXPECT_EQ(bild(10, 100), 0xFF0000FFu);
    EXPECT_EQ(bild(495, 100), 0xFFFF0000u);
    k->SetVertHalbeWo(whwMoDo);
    TBild montag(504, 804, [&](TMyGraphics& g) { k->PaintKalender(g, {0, 0, 504, 804}); });
    EXPECT_EQ(montag(10, 100), 0xFFFF0000u);
    EXPECT_EQ(montag(495, 100), 0xFF0000FFu);
}

TEST(WoKalPixel, SharedWeekendColumnCountsRows)
{
    TFeiertagUmgebung umgebung{2025};
    auto k = NeuesFeld();
    k->SetSaSoZusammen(true);
    k->SetTagUhrzeiten(false);
    k->SetTagZeilenMitte(6);
    k->VGitter().SetDicke(2);
    k->TagLinien().SetFarbe(0xFFFF0000);
    k->TagLinien().SetDicke(2);
    // Six columns of 400; eight rows of 100: two for the upper date row.
    TBild bild(2414, 804, [&](TMyGraphics& g) { k->PaintKalender(g, {0, 0, 2414, 804}); });
    EXPECT_FLOAT_EQ(k->ZellenBreite(), 400);
    EXPECT_FLOAT_EQ(k->DatOZeile().AktHoehe(), 200);
    // A 2-pixel red day line covers inner y-1 and y, shifted by the 2-pixel border.
    const auto linie = [&](int X, int Y) { return bild(X, 2 + Y - 1) == 0xFFFF0000u && bild(X, 2 + Y) == 0xFFFF0000u; };
    for (const int y : {300, 400, 500, 600, 700})
        EXPECT_TRUE(linie(300, y)) << y;
    // Saturday: its date row, two rows; Sunday the same below.
    for (const int y : {300, 400, 700})
        EXPECT_TRUE(linie(2405, y)) << y;
    // 500 and 600 lie where the shared column divides the two days, not between day rows of one
    // day.
    EXPECT_FALSE(linie(2405, 500));
    EXPECT_FALSE(linie(2405, 600));
}

TEST(WoKalPixel, EmptyFieldLinesOnlyWhenAsked)
{
    TFeiertagUmgebung umgebung{2025};
    auto k = NeuesFeld();
    k->SetKalenderType(wktHWocheVert);
    k->SetVertHalbeWo(whwFrSo);
    k->SetNurDatumsfeld(false);
    k->SetTagUhrzeiten(false);
    k->SetTagZeilenMitte(4);
    k->HGitter().SetDicke(2);
    k->TagLinien().SetFarbe(0xFFFF0000);
    k->TagLinien().SetDicke(2);
    // Friday to Sunday and the empty field below, rows of 400.
    const auto malen = [&] {
        // 1610 fits 2 + 4 x 400 + 3 x 2 + 2; the empty field starts at inner 3 x 402 = 1206, and
        // with 4 middle rows its lines fall at 1306 and 1406.
        return TBild(504, 1610, [&](TMyGraphics& g) { k->PaintKalender(g, {0, 0, 504, 1610}); });
    };
    auto ohne = malen();
    EXPECT_EQ(ohne(50, 2 + 1306), Weiss);
    // Friday's first red line at inner 100 shows day lines are drawn even while the empty field
    // has none.
    EXPECT_EQ(ohne(50, 2 + 100), 0xFFFF0000u);
    k->SetTagHLLeerFeld(true);
    auto mit = malen();
    EXPECT_EQ(mit(50, 2 + 1306), 0xFFFF0000u);
    EXPECT_EQ(mit(50, 2 + 1406), 0xFFFF0000u);
}

}  // namespace
