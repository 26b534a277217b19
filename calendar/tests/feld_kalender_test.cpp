/*
 * Tests the calendar field's behaviour apart from its record. It covers the start settings each
 * arrangement gets from StandardWerte, the first shown month, and the sizes of headers, gaps and
 * cells. It also checks the painting of grid, frame and fills pixel by pixel, the date found under
 * a point, the collected fonts, and the selection lists and flags. Tests that need real German
 * holidays hold a TFeiertagUmgebung for 2025 while they run. Paint tests call CalcZellGroessen
 * first, so that cell sizes are set.
 */
#include "base/font_lists.h"
#include "base/program_identity.h"
#include "calendar/feld_kalender.h"
#include "calendar/kal_planer_infos.h"
#include "calendar/tests/feiertag_umgebung.h"
#include "calendar/zell_infos.h"
#include "decoration/fill_info.h"
#include "decoration/tests/stream_fixture.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/vcl/string_list.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// A calendar field with all start values and no owner or parent.
std::unique_ptr<TFeldKalender> NeuesFeld() { return std::make_unique<TFeldKalender>(nullptr, nullptr, 0, 0); }

// Checks one content's shown flag and its unit range; a range gives left, top, right and bottom
// units, inclusive.
void ErwarteInhalt(const TFeldKalender& k, TTagInhalt Inhalt, bool Anzeigen, const TZellBereich& Zelle)
{
    const TTagInhaltInfo& info = k.TagInhaltInfos().Items(Inhalt);
    EXPECT_EQ(info.Anzeigen(), Anzeigen) << "content " << int(Inhalt);
    EXPECT_EQ(info.Zelle(), Zelle) << "content " << int(Inhalt);
}

// ------------------------------------------------------- default settings

TEST(FeldKalenderStandard, MonthBlockStartsAsSevenBySeven)
{
    const auto k = NeuesFeld();
    EXPECT_EQ(k->KalenderType(), ktMonatBlock1);
    EXPECT_EQ(k->HorzEinheiten(), 7);
    EXPECT_EQ(k->VertEinheiten(), 7);
    // On the 7 by 7 units, the whole content fills everything, the date fills the middle three by
    // three, and the holiday fills the bottom row.
    ErwarteInhalt(*k, tiKomplett, true, {0, 0, 6, 6});
    ErwarteInhalt(*k, tiDatum, true, {2, 2, 4, 4});
    ErwarteInhalt(*k, tiFeiertag, true, {0, 6, 6, 6});
    ErwarteInhalt(*k, tiFesttagBild, false, {4, 0, 6, 3});
    ErwarteInhalt(*k, tiNamenstag, false, {0, 0, 6, 6});
    for (const TTagInhalt inhalt : {tiDatum, tiFeiertag}) {
        const TTagInhaltInfo& info = k->TagInhaltInfos().Items(inhalt);
        EXPECT_EQ(info.AlignmentH(), StringAlignmentCenter);
        EXPECT_EQ(info.AlignmentV(), StringAlignmentCenter);
    }
    EXPECT_TRUE(k->SpKopf());
    EXPECT_FALSE(k->ZeKopf());
    EXPECT_FALSE(k->CanRotate());
    EXPECT_FALSE(k->InnerFill().DoFill());
}

TEST(FeldKalenderStandard, ArrangementsSetTheirOwnParts)
{
    {
        // Half a month hides grid and frame and keeps the unit grid.
        auto k = NeuesFeld();
        k->SetHorzEinheiten(9);
        k->SetVertEinheiten(4);
        k->SetKalenderType(ktHalberMonat);
        // StandardWerte applies the start values of the arrangement set just before; for half a
        // month, it keeps the 9 by 4 units set earlier.
        k->StandardWerte();
        EXPECT_EQ(k->HorzEinheiten(), 9);
        EXPECT_EQ(k->VertEinheiten(), 4);
        EXPECT_FALSE(k->HGitter().Anzeigen());
        EXPECT_FALSE(k->VGitter().Anzeigen());
        EXPECT_FALSE(k->RaZeigen());
        ErwarteInhalt(*k, tiWoTag, true, {0, 4, 6, 6});
    }
    {
        // The family planner changes only the units across.
        auto k = NeuesFeld();
        k->SetVertEinheiten(5);
        k->SetKalenderType(ktFamPlaner);
        k->StandardWerte();
        // The family planner sets 10 units across and keeps the 5 down set before.
        EXPECT_EQ(k->HorzEinheiten(), 10);
        EXPECT_EQ(k->VertEinheiten(), 5);
        EXPECT_EQ(k->TagInhaltInfos().Items(tiWoTag).SGroesse(), 12.0f);
        EXPECT_EQ(k->FamPlaInfos().DatGroesse(), szgFest);
    }
    {
        auto k = NeuesFeld();
        k->SetKalenderType(ktMonatSpalte1);
        k->StandardWerte();
        EXPECT_EQ(k->HorzEinheiten(), 8);
        EXPECT_EQ(k->VertEinheiten(), 1);
        const TTagInhaltInfo& datum = k->TagInhaltInfos().Items(tiDatum);
        EXPECT_EQ(datum.AlignmentH(), StringAlignmentFar);
        EXPECT_TRUE(datum.LinieRechts().Zeigen());
        EXPECT_FALSE(datum.LinieUnten().Zeigen());
    }
}

TEST(FeldKalenderStandard, PlannerRowsFollowTheArrangement)
{
    {
        auto k = NeuesFeld();
        k->SetKalenderType(ktSchulferien);
        k->StandardWerte();
        const TKalPlanerInfos& p = k->KalPlaInfos();
        // The school holiday overview gets 16 planner rows, each with its own colour, filled and
        // with a filled row header.
        ASSERT_EQ(p.Count(), 16);
        EXPECT_EQ(p.Zeile(1).Bundesland(), DE_BY);
        EXPECT_TRUE(p.Zeile(1).Fuellen());
        EXPECT_EQ(p.Zeile(1).FuellFarbe(), 0x401E90FFu);
        EXPECT_TRUE(p.Zeile(1).ZekFuellung().DoFill());
        EXPECT_EQ(p.Zeile(15).FuellFarbe(), 0x406495EDu);
        EXPECT_TRUE(p.DaKMonat());
        EXPECT_EQ(p.DatGroesse(), szgFest);
    }
    // Without persons or resources in the group the plans keep one empty
    // row: a planner without rows could not be read back from its file.
    for (const TKalenderType typ : {ktEinsatzplan, ktPersBelegung, ktResBelegung}) {
        SCOPED_TRACE(int(typ));
        auto k = NeuesFeld();
        k->SetKalenderType(typ);
        k->StandardWerte();
        EXPECT_EQ(k->KalPlaInfos().Count(), 1);
        const QByteArray record = Written([&](TWriter& w) { k->KalPlaInfos().Write(w); });
        TKalPlanerInfos gelesen;
        EXPECT_EQ(ReadFrom(record, [&](TReader& r) { gelesen.Read(r); }), record.size());
        EXPECT_EQ(gelesen.Count(), 1);
    }
}

// ------------------------------------------------------------ first month

TEST(FeldKalenderMonat, OffsetMovesTheFirstMonth)
{
    TFeiertagUmgebung umgebung(2025);
    struct TFall {
        int32_t Offset;
        uint16_t Monat, Jahr;
        int32_t ErwMonat, ErwJahr;
    };
    // The first shown month is the current month moved by the offset across year ends: 23 months
    // from December 2025 is November 2027, and -30 from March 2025 is September 2022.
    const TFall faelle[] = {
        {-12, 1, 2025, 1, 2024}, {23, 12, 2025, 11, 2027}, {-30, 3, 2025, 9, 2022},
        {0, 6, 2025, 6, 2025},   {1, 12, 2025, 1, 2026},
    };
    // AktMonat and AktJahr here are globals that BerechneAktMonat reads. They are saved and
    // restored after the cases; a failing EXPECT does not end the test early, so the restore still
    // runs.
    const uint16_t alterMonat = AktMonat;
    const uint16_t altesJahr = AktJahr;
    auto k = NeuesFeld();
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.Offset);
        AktMonat = f.Monat;
        AktJahr = f.Jahr;
        k->SetMonatOffset(f.Offset);
        k->BerechneAktMonat();
        EXPECT_EQ(k->AktMonat(), f.ErwMonat);
        EXPECT_EQ(k->AktJahr(), f.ErwJahr);
    }
    AktMonat = alterMonat;
    AktJahr = altesJahr;
}

// --------------------------------------------------------------- geometry

TEST(FeldKalenderRaster, HeadersGapsAndFrame)
{
    {
        // An equal column header over 7 rows takes an eighth.
        auto k = NeuesFeld();
        k->SetRaZeigen(false);
        TGPRectF r;
        // The header and 7 rows share the height of 800 equally: 800 / 8 = 100 each, so the cells
        // start at Y 100; across, 700 / 7 = 100.
        k->CalcZellGroessen(r, {0, 0, 700, 800}, 7, 7, true, false, true, true);
        EXPECT_FLOAT_EQ(k->SpKopfInfo().AktSize(), 100);
        EXPECT_FLOAT_EQ(k->ZellenHoehe(), 100);
        EXPECT_FLOAT_EQ(r.Y, 100);
        EXPECT_FLOAT_EQ(k->ZellenBreite(), 100);
    }
    {
        // A frame around the days only: the header gaps are its thickness;
        // without a column header the cells start one thickness lower.
        auto k = NeuesFeld();
        k->SetRaKomplett(false);
        k->SetRaDicke(5);
        k->SetSpAbstand(10);
        k->SetZeAbstand(10);
        TGPRectF r;
        k->CalcZellGroessen(r, {0, 0, 700, 700}, 7, 7, false, false, true, true);
        EXPECT_FLOAT_EQ(k->SpKAbstand(), 5);
        EXPECT_FLOAT_EQ(k->ZeKAbstand(), 5);
        EXPECT_FLOAT_EQ(r.X, 5);
        EXPECT_FLOAT_EQ(r.Y, 5);
        // 700 less two frame thicknesses of 5 and six gaps of 10 between seven rows, divided by 7:
        // 630 / 7 = 90.
        EXPECT_FLOAT_EQ(k->ZellenHoehe(), (700 - 10 - 60) / 7.0f);
        EXPECT_FLOAT_EQ(k->ZeilenHoehe(), k->ZellenHoehe() + 10);
    }
    {
        // No column gap: the whole width less the frame is divided, the
        // header gap is not taken off.
        auto k = NeuesFeld();
        k->SetRaKomplett(false);
        k->SetRaDicke(5);
        k->SetSpKopf(false);
        k->ZeKopfInfo().SetGroesse(kgFest);
        k->ZeKopfInfo().SetFest(100);
        TGPRectF r;
        k->CalcZellGroessen(r, {0, 0, 800, 700}, 7, 7, false, true, true, true);
        // 800 less one frame thickness of 5 and the fixed row header of 100, giving 695 / 7; the
        // cells start at X 105, after header and frame.
        EXPECT_FLOAT_EQ(k->ZellenBreite(), (800 - 5 - 100) / 7.0f);
        EXPECT_FLOAT_EQ(r.X, 105);
        // EinhBreite is one of the 7 units across a cell.
        EXPECT_FLOAT_EQ(k->EinhBreite(), k->ZellenBreite() / 7);
    }
}

TEST(FeldKalenderRaster, WeekRowsOfMonths)
{
    struct TFall {
        int32_t Monat, Jahr, Zeilen;
    };
    // Weeks start on Monday. February 2027 begins on a Monday and fills exactly 4 rows. March 2025
    // begins on a Saturday and needs 6. Leap-year February 2032 begins on a Sunday and needs 5.
    for (const TFall f : {TFall{2, 2027, 4}, TFall{2, 2032, 5}, TFall{3, 2025, 6}, TFall{6, 2025, 6},
                          TFall{1, 2025, 5}}) {
        int32_t erste = -1;
        EXPECT_EQ(TFeldKalender::GetWochenZeilen(f.Monat, f.Jahr, erste), f.Zeilen) << f.Monat << "/" << f.Jahr;
    }
}

TEST(FeldKalenderRaster, ContentRectStaysInTheCell)
{
    auto k = NeuesFeld();
    k->SetRaZeigen(false);
    k->SetSpKopf(false);
    TGPRectF r;
    k->CalcZellGroessen(r, {10, 20, 700, 350}, 7, 7, false, false, true, true);
    const TGPRectF zelle{r.X, r.Y, k->ZellenBreite(), k->ZellenHoehe()};
    TGPRectF inhalt;
    // A range past the 7 units gives the whole cell; {2, 2, 4, 4} starts two units in and spans
    // three.
    k->GetInhaltRect(inhalt, zelle, {0, 0, 9, 9});
    EXPECT_FLOAT_EQ(inhalt.X, zelle.X);
    EXPECT_FLOAT_EQ(inhalt.Y, zelle.Y);
    EXPECT_FLOAT_EQ(inhalt.Width, zelle.Width);
    EXPECT_FLOAT_EQ(inhalt.Height, zelle.Height);
    k->GetInhaltRect(inhalt, zelle, {2, 2, 4, 4});
    EXPECT_FLOAT_EQ(inhalt.X, zelle.X + 2 * zelle.Width / 7);
    EXPECT_FLOAT_EQ(inhalt.Width, 3 * zelle.Width / 7);
}

TEST(FeldKalenderRaster, InnerRectLosesTheFrameAroundAll)
{
    struct TFall {
        bool Zeigen, Komplett;
        float Erwartet;
    };
    // Only a shown frame around everything takes its thickness off each side. A frame around the
    // days only, or a hidden frame, leaves the rect as it is.
    for (const TFall f : {TFall{true, true, 3}, TFall{true, false, 0}, TFall{false, true, 0}}) {
        auto k = NeuesFeld();
        k->SetRaZeigen(f.Zeigen);
        k->SetRaKomplett(f.Komplett);
        k->SetRaDicke(3);
        TGPRectF r{0, 0, 100, 50};
        k->AdjustInnerRect(r);
        EXPECT_FLOAT_EQ(r.X, f.Erwartet);
        EXPECT_FLOAT_EQ(r.Width, 100 - 2 * f.Erwartet);
    }
}

// ------------------------------------------------------------------ pixels

TEST(FeldKalenderPixel, GridAndFrameAtOneUnitPerPixel)
{
    auto k = NeuesFeld();
    k->SetSpKopf(false);
    k->SetSpAbstand(20);
    k->SetZeAbstand(20);
    k->HGitter().SetDicke(2);
    k->VGitter().SetDicke(2);
    // Sized so the cells come out whole: (2924 - 2 * 2 - 6 * 20) / 7 = 400 across and (1584 - 2 *
    // 2 - 4 * 20) / 5 = 300 down, with the frame 2 pixels wide at each edge, as the checks below
    // find.
    TGPBitmap bitmap(2924, 1584);
    {
        TMyGraphics g(&bitmap);
        g.Clear(0xFFFFFFFF);
        k->UpdateInnerRect({0, 0, 2924, 1584});
        TGPRectF zellen;
        k->CalcZellGroessen(zellen, k->InnerRect(), 7, 5, false, false, true, true);
        EXPECT_FLOAT_EQ(k->ZellenBreite(), 400);
        EXPECT_FLOAT_EQ(k->ZellenHoehe(), 300);
        k->PaintGitterLinien(g, k->InnerRect(), zellen, 7, 5, false, false);
        k->PaintRahmen(g, zellen);
    }
    const auto pixel = [&](int x, int y) {
        ARGB c = 0;
        bitmap.GetPixel(x, y, c);
        return c;
    };
    // Each grid line of thickness 2 lies in the middle of its gap: the first cell ends at 402, the
    // gap runs to 422, and the line covers 411 and 412. There are six lines between seven columns
    // and four between five rows.
    for (int i = 0; i <= 5; ++i) {
        const int x = 412 + 420 * i;
        EXPECT_EQ(pixel(x - 1, 700), 0xFFC0C0C0u) << x;
        EXPECT_EQ(pixel(x, 700), 0xFFC0C0C0u) << x;
        EXPECT_EQ(pixel(x + 1, 700), 0xFFFFFFFFu) << x;
    }
    for (int i = 0; i <= 3; ++i) {
        const int y = 312 + 320 * i;
        EXPECT_EQ(pixel(200, y - 1), 0xFFC0C0C0u) << y;
        EXPECT_EQ(pixel(200, y), 0xFFC0C0C0u) << y;
        EXPECT_EQ(pixel(200, y - 2), 0xFFFFFFFFu) << y;
    }
    for (const int v : {0, 1}) {
        EXPECT_EQ(pixel(v, 800), 0xFF000000u);
        EXPECT_EQ(pixel(1500, v), 0xFF000000u);
        EXPECT_EQ(pixel(2923 - v, 800), 0xFF000000u);
        EXPECT_EQ(pixel(1500, 1583 - v), 0xFF000000u);
    }
    // Just past a cell's edge and just inside the frame, nothing is painted.
    EXPECT_EQ(pixel(402, 150), 0xFFFFFFFFu);
    EXPECT_EQ(pixel(2, 150), 0xFFFFFFFFu);
}

// Paints into a white 100 by 40 bitmap and returns one pixel, read after the graphics object has
// gone out of scope.
ARGB Pixel(const std::function<void(TMyGraphics&)>& Malen, int X, int Y)
{
    TGPBitmap bitmap(100, 40);
    {
        TMyGraphics g(&bitmap);
        g.Clear(0xFFFFFFFF);
        Malen(g);
    }
    ARGB c = 0;
    bitmap.GetPixel(X, Y, c);
    return c;
}

TEST(FeldKalenderPixel, HeaderSeparatorShownAndShort)
{
    auto k = NeuesFeld();
    TTrennlinie& linie = k->SpKopfInfo().Trennlinie();
    linie.SetVerwFarbe(true);
    linie.SetFarbe(0xFFFF0000);
    linie.SetVerwDicke(true);
    linie.SetDicke(2);
    const auto malen = [&](TMyGraphics& g) { k->PaintSpKopfTrennlinie(g, 0, 50, 100, 10); };
    // A full line is red at X 20; the short form leaves X 20 blank but still paints at X 70.
    EXPECT_EQ(Pixel(malen, 20, 10), 0xFFFF0000u);
    k->SpKopfInfo().SetTLKurz(true);
    EXPECT_EQ(Pixel(malen, 20, 10), 0xFFFFFFFFu);
    EXPECT_EQ(Pixel(malen, 70, 10), 0xFFFF0000u);
    // Not shown: nothing, though the grid is.
    linie.SetAnzeigen(false);
    EXPECT_TRUE(k->HGitter().Anzeigen());
    EXPECT_EQ(Pixel(malen, 70, 10), 0xFFFFFFFFu);
}

TEST(FeldKalenderPixel, CornerCellNeedsEveryFlag)
{
    // -1 leaves all four flags on, and only then is the corner filled; each other value turns
    // exactly one flag off, which leaves the corner white.
    for (int aus = -1; aus < 4; ++aus) {
        auto k = NeuesFeld();
        k->SetRaZeigen(false);
        k->SetLZFuellen(aus != 0);
        k->SetLZFuelleKopf(aus != 1);
        k->SetSpKopf(aus != 2);
        k->SetZeKopf(aus != 3);
        k->LZFuellung().SetFuellArt(zfaImmer);
        k->UpdateInnerRect({0, 0, 100, 40});
        TGPRectF r;
        k->CalcZellGroessen(r, k->InnerRect(), 4, 2, false, false, true, true);
        const ARGB farbe = Pixel([&](TMyGraphics& g) { k->FillEckZelle(g); }, 5, 5);
        EXPECT_EQ(farbe, aus < 0 ? 0xFFC0C0C0u : 0xFFFFFFFFu) << aus;
    }
}

TEST(FeldKalenderPixel, EmptyCellFillByKindOfDay)
{
    TFeiertagUmgebung umgebung(2025);
    auto k = NeuesFeld();
    TZellFuellung f;
    f.SetFuellArt(zfaWieAngegeben);
    f.FuellungFe().Reset(ARGB(0xFF0000FF), true);
    struct TFall {
        uint16_t Tag;
        bool OhneDatum;
        bool FeiertagFuellen;
        ARGB Erwartet;
    };
    // In June 2025, Saturday and Sunday keep their own fills. Whit Monday, a German holiday, takes
    // the holiday fill only while that fill is on. A cell without a date counts as a normal day.
    const TFall faelle[] = {
        {14, false, true, 0xFFF0E68C}, // Saturday
        {15, false, true, 0xFFFFDAB9}, // Sunday
        {9, false, true, 0xFF0000FF},  // Whit Monday
        {9, false, false, 0xFFC0C0C0}, // Whit Monday without a holiday fill
        {10, false, true, 0xFFC0C0C0}, // Tuesday
        {14, true, true, 0xFFC0C0C0},  // no date: a normal day
    };
    for (const TFall& fall : faelle) {
        f.FuellungFe().SetDoFill(fall.FeiertagFuellen);
        const TDateTime datum = EncodeDate(2025, 6, fall.Tag);
        const ARGB farbe = Pixel(
            [&](TMyGraphics& g) { k->FillZelleDatum(g, {0, 0, 100, 40}, f, datum, fall.Tag, 6, 2025, fall.OhneDatum); },
            50, 20);
        EXPECT_EQ(farbe, fall.Erwartet) << fall.Tag << " " << fall.OhneDatum;
    }
}

// ------------------------------------------------------------- date lookup

TEST(FeldKalenderZellen, DateUnderTheMouse)
{
    auto k = NeuesFeld();
    // Before any cell is known, every point gives 0.
    EXPECT_EQ(k->GetCellDate({0, 0}), 0);
    k->SetOrgRect({1000, 1000, 400, 300});
    // Cell rects are relative to the centre of the object rect: 400 by 300 at 1000,1000 puts the
    // centre at 1200,1150, so -200,-150 is the object's corner.
    const TGPRectF zellen{-200, -150, 400, 300};
    TGPBitmap bitmap(4, 4);
    {
        TMyGraphics g(&bitmap);
        k->SetRaZeigen(false);
        k->PaintRahmen(g, zellen);
    }
    k->ZellInfos().Add(46000, zellen);
    // The left and top edges are inside; the right and bottom edges at 1400 and 1300 are outside.
    EXPECT_EQ(k->GetCellDate({1000, 1000}), 46000);
    EXPECT_EQ(k->GetCellDate({1399, 1299}), 46000);
    EXPECT_EQ(k->GetCellDate({1400, 1100}), 0);
    EXPECT_EQ(k->GetCellDate({1100, 1300}), 0);
    EXPECT_EQ(k->GetCellDate({999, 1100}), 0);
}

// ------------------------------------------------------------- used fonts

TEST(FeldKalenderSchriften, ShownContentsAddTheirFonts)
{
    // The font lists must be set up before GetUsedFonts and released at the end; UsedFonts is
    // cleared before each count.
    InitFontLists();
    QImage bild(4, 4, QImage::Format_ARGB32);
    QPainter canvas(&bild);
    auto k = NeuesFeld();
    const auto anzahl = [&] {
        UsedFonts.Clear();
        k->GetUsedFonts(canvas);
        return UsedFonts.Count();
    };
    const int basis = anzahl();
    // A new field adds one font. An own family adds more, an own holiday style adds more again,
    // and hiding the content takes them all out.
    EXPECT_EQ(basis, 1);
    TTagInhaltInfo& datum = k->TagInhaltInfos().Items(tiDatum);
    datum.SetSArtEigen(true);
    datum.SetSArt(QStringLiteral("Courier New"));
    const int mitFamilie = anzahl();
    EXPECT_GT(mitFamilie, basis);
    datum.SetSStyleEigen(Farbschema::ftFeiertag, true);
    datum.SetSStyle(Farbschema::ftFeiertag, TFontStyles(fsBold));
    EXPECT_GT(anzahl(), mitFamilie);
    datum.SetAnzeigen(false);
    EXPECT_EQ(anzahl(), basis);
    DoneFontLists();
}

// ---------------------------------------------------------- lists, flags

TEST(FeldKalenderListen, ArrangementsInListOrder)
{
    TStringList liste;
    liste.Add(QStringLiteral("alt"));
    // The list is refilled rather than appended to: the old entry is gone and the count is
    // KalenderTypeCount. Numbers gives each position's arrangement value, so position 7 holds
    // value 12.
    GetKalenderTypeListe(liste);
    ASSERT_EQ(liste.Count(), KalenderTypeCount);
    const int erwartet[] = {0, 1, 2, 3, 4, 5, 6, 12, 13, 14, 15, 16, 17, 18, 7, 8, 9, 10, 11, 19};
    for (int i = 0; i < KalenderTypeCount; ++i)
        EXPECT_EQ(liste.Numbers(i), erwartet[i]) << i;
    EXPECT_EQ(liste[7], QStringLiteral("Halber Monat"));
    EXPECT_EQ(liste[13], QStringLiteral("Übersicht über die deutschen Schulferien"));
    GetDK5x5JahrPosListe(liste);
    ASSERT_EQ(liste.Count(), 4);
    EXPECT_EQ(liste[1], QStringLiteral("Komplett in der Mitte (Feld G)"));
}

TEST(FeldKalenderListen, FlagsByArrangement)
{
    auto k = NeuesFeld();
    // The flags follow the arrangement alone, so one object serves every case.
    const auto pruefe = [&](TKalenderType Typ, bool Leer, bool Sp, bool Ze, bool Vertikal) {
        k->SetKalenderType(Typ);
        EXPECT_EQ(k->HatLeereZellen(), Leer) << int(Typ);
        EXPECT_EQ(k->HatSpKopf(), Sp) << int(Typ);
        EXPECT_EQ(k->HatZeKopf(), Ze) << int(Typ);
        EXPECT_EQ(k->IstVertikal(), Vertikal) << int(Typ);
    };
    pruefe(ktMonatBlock1, true, true, true, false);
    pruefe(ktMonatBlock2, true, true, true, true);
    pruefe(ktMonatZeile1, true, false, false, false);
    pruefe(ktMonatSpalte2, true, true, false, true);
    pruefe(ktMonateBlock1, true, true, true, false);
    pruefe(ktFamPlaner, false, false, false, true);
    pruefe(ktDesign, true, false, false, true);
    k->SetKalenderType(ktHalberMonat);
    k->SetHMVertikal(true);
    EXPECT_TRUE(k->IstVertikal());
    // Half a month counts as a bitmap with area; daStreifen6u6 stops doing so once its year fill
    // is off.
    EXPECT_TRUE(k->BitmapMitFlaeche());
    k->SetKalenderType(ktDesign);
    k->SetDesignart(daStreifen6u6);
    k->DK6u6JahrFill().SetDoFill(false);
    EXPECT_FALSE(k->BitmapMitFlaeche());
    // Showing the week number in the month block switches on the tiKalWoche content.
    k->SetMB1KWZeigen(true);
    EXPECT_TRUE(k->TagInhaltInfos().Items(tiKalWoche).Anzeigen());
    k->SetKomplett(4, 3);
    // SetKomplett(4, 3) makes the whole content span 4 by 3 units: 0 to 3 across and 0 to 2 down.
    EXPECT_EQ(k->TagInhaltInfos().Items(tiKomplett).Zelle(), (TZellBereich{0, 0, 3, 2}));
    EXPECT_EQ(k->GetFeldTypeName(), QStringLiteral("Kalenderfeld"));
    EXPECT_EQ(k->GetText(0, false), QStringLiteral("Kalender"));
}

}  // namespace
