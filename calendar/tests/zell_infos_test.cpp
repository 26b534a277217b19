/*
 * Checks the calendar's cell records: how TZellFuellung picks a cell's fill by kind of day, how
 * TZellInfos maps a point to a cell, how row and column records size themselves, how separators
 * draw, and how several records read older file versions. Drawing checks paint through Mitte onto
 * a 20 by 20 bitmap and compare one pixel. Stream checks write a record with Written, read it back
 * with ReadFrom and compare the bytes consumed and the bytes written again. Reading an old version
 * needs a TLayoutVersionScope alive around the read.
 */
#include "calendar/zell_infos.h"
#include "decoration/fill_info.h"
#include "decoration/hand_line.h"
#include "decoration/tests/stream_fixture.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_pen.h"
#include "platform/vcl/exceptions.h"

#include <gtest/gtest.h>

using Farbschema::ftFeiertag;
using Farbschema::ftNormal;
using Farbschema::ftSamstag;
using Farbschema::ftSonntag;

namespace {

// Paints with Malen on a new 20 by 20 bitmap and returns the ARGB value at (X, Y), by default the
// centre. A pixel nothing painted reads 0, which the checks for no fill rely on.
ARGB Mitte(const std::function<void(TMyGraphics&)>& Malen, int X = 10, int Y = 10)
{
    TGPBitmap bitmap(20, 20);
    {
        // The graphics lives in its own block, so it is destroyed and its drawing finished before
        // the pixel is read.
        TMyGraphics g(&bitmap);
        Malen(g);
    }
    ARGB c = 0;
    bitmap.GetPixel(X, Y, c);
    return c;
}

// Covers the whole bitmap, so any fill shows at the centre pixel.
const TGPRectF Quadrat(0, 0, 20, 20);

TEST(ZellFuellungTest, TheKindChoosesTheFill)
{
    TZellFuellung f;
    TFillInfo tagesfeld(ARGB(0xFF010203), true, frtReadFirst);
    const auto fuelle = [&](Farbschema::TFillType Art, TFillInfo* Tag) {
        return Mitte([&](TMyGraphics& g) { f.Fill(g, Quadrat, Art, Tag); });
    };
    // With the default fill kind the day's own fill info decides the colour. With no info
    // (nullptr) nothing is painted, so the pixel stays 0.
    EXPECT_EQ(fuelle(ftSamstag, &tagesfeld), 0xFF010203u);
    EXPECT_EQ(fuelle(ftSamstag, nullptr), 0u);
    // zfaImmer paints Fuellung's colour whatever the kind of day, even with a day's fill info
    // given.
    f.SetFuellArt(zfaImmer);
    f.Fuellung().SetBGColor(0xFF0000FF);
    EXPECT_EQ(fuelle(ftSonntag, &tagesfeld), 0xFF0000FFu);
    // zfaWieAngegeben gives each kind its own fill. A Saturday or holiday fill whose switch is off
    // falls back to the normal day's colour 0xFFC0C0C0, as the third and fifth cases show.
    f.SetFuellArt(zfaWieAngegeben);
    struct TFall {
        Farbschema::TFillType Art;
        bool SaAn, FeAn;
        ARGB Farbe;
    };
    for (const TFall& t : {TFall{ftNormal, true, true, 0xFFC0C0C0}, TFall{ftSamstag, true, true, 0xFFF0E68C},
                           TFall{ftSamstag, false, true, 0xFFC0C0C0}, TFall{ftSonntag, true, true, 0xFFFFDAB9},
                           TFall{ftFeiertag, true, false, 0xFFC0C0C0}}) {
        f.FuellungSa().SetDoFill(t.SaAn);
        f.FuellungFe().SetDoFill(t.FeAn);
        // The kind and both switches go into the failure message, so a failing case can be told
        // apart.
        EXPECT_EQ(fuelle(t.Art, &tagesfeld), t.Farbe) << int(t.Art) << t.SaAn << t.FeAn;
    }
    // Without a kind of day: the normal day's fill.
    EXPECT_EQ(Mitte([&](TMyGraphics& g) { f.Fill(g, Quadrat, &tagesfeld); }), 0xFFC0C0C0u);

    // The record must read back whole: every byte is consumed, FuellArt survives, and writing it
    // again gives the same bytes.
    const QByteArray bytes = Written([&](TWriter& w) { f.Write(w); });
    TZellFuellung gelesen;
    EXPECT_EQ(ReadFrom(bytes, [&](TReader& r) { gelesen.Read(r); }), bytes.size());
    EXPECT_EQ(gelesen.FuellArt(), zfaWieAngegeben);
    EXPECT_EQ(Written([&](TWriter& w) { gelesen.Write(w); }), bytes);
    // The first fill has no switch of its own in the record.
    const QByteArray ohne = Written([&](TWriter& w) { f.Fuellung().Write(w); });
    const QByteArray mit = Written([&](TWriter& w) { f.FuellungNo().Write(w); });
    // Trace of the layout: 2 leading bytes, then Fuellung's ohne.size() bytes, then FuellungNo's
    // mit.size() bytes straight after them.
    EXPECT_EQ(bytes.left(2 + ohne.size()).mid(2), ohne);
    EXPECT_EQ(bytes.mid(2 + ohne.size(), mit.size()), mit);
}

TEST(ZellInfosTest, TheFirstCellAddedWins)
{
    TZellInfos zellen;
    zellen.Add(100, TGPRectF(0, 0, 50.4f, 50));
    zellen.Add(200, TGPRectF(20, 20, 50, 50));
    // (30, 30) lies in both rectangles; the first one added answers.
    EXPECT_EQ(zellen.FindZelle(TPoint{30, 30}), 100);
    EXPECT_EQ(zellen.FindZelle(TPoint{60, 60}), 200);
    // (50, 5) finds nothing even though 50 < 50.4, so the first cell's right edge counts as 50 and
    // is not part of the cell.
    EXPECT_EQ(zellen.FindZelle(TPoint{50, 5}), 0);
    EXPECT_EQ(zellen.FindZelle(TPoint{100, 100}), 0);
    zellen.Clear();
    EXPECT_EQ(zellen.FindZelle(TPoint{30, 30}), 0);
}

TEST(ZellInfosTest, RowHeightsAndColumnWidths)
{
    TZeilenInfo zeile(120);
    zeile.UpdateAktHoehe(true, 1000);
    // A new row has a fixed height, so the given size 1000 is ignored and the constructor's 120 is
    // kept.
    EXPECT_EQ(zeile.AktHoehe(), 120);
    zeile.SetFesteHoehe(false);
    zeile.UpdateAktHoehe(true, 1000);
    EXPECT_EQ(zeile.AktHoehe(), 50);
    // A row whose height is not fixed takes it from the arguments: 30 and 3 give 90.
    zeile.UpdateAktHoehe(true, 30, 3);
    EXPECT_EQ(zeile.AktHoehe(), 90);
    for (const bool fest : {true, false}) {
        zeile.SetFesteHoehe(fest);
        zeile.UpdateAktHoehe(false, 1000);
        // With the first argument false the height is 0 whether or not the row is fixed, for both
        // forms of the call.
        EXPECT_EQ(zeile.AktHoehe(), 0);
        zeile.UpdateAktHoehe(false, 30, 3);
        EXPECT_EQ(zeile.AktHoehe(), 0);
    }
    TSpaltenInfo spalte(80);
    spalte.UpdateAktBreite(true, 500);
    EXPECT_EQ(spalte.AktBreite(), 80);
    // A new column's colour is opaque black.
    EXPECT_EQ(spalte.Farbe(), 0xFF000000u);

    // Two switches are set before writing, so the round trip carries them set.
    spalte.SetFuellen(true);
    spalte.SetVerwDicke(true);
    const QByteArray bytes = Written([&](TWriter& w) { spalte.Write(w); });
    TSpaltenInfo gelesen(0);
    EXPECT_EQ(ReadFrom(bytes, [&](TReader& r) { gelesen.Read(r); }), bytes.size());
    EXPECT_EQ(Written([&](TWriter& w) { gelesen.Write(w); }), bytes);
}

TEST(ZellInfosTest, SeparatorsWithTheGridsLookOrTheirOwn)
{
    TTrennlinie trenner;
    TLinienInfo gitter(true);
    gitter.SetFarbe(0xFF00FF00);
    gitter.SetDicke(4);
    // By default the separator uses the grid's look: the grid's colour shows at the centre.
    EXPECT_EQ(Mitte([&](TMyGraphics& g) { trenner.DrawHorzTrennLinie(g, gitter, 0, 20, 10); }), 0xFF00FF00u);
    trenner.SetVerwFarbe(true);
    trenner.SetFarbe(0xFF0000FF);
    // With VerwFarbe on, the separator's own colour replaces the grid's.
    EXPECT_EQ(Mitte([&](TMyGraphics& g) { trenner.DrawVertTrennLinie(g, gitter, 10, 0, 20); }), 0xFF0000FFu);
    trenner.SetAnzeigen(false);
    // Anzeigen off: the grid overload paints nothing.
    EXPECT_EQ(Mitte([&](TMyGraphics& g) { trenner.DrawHorzTrennLinie(g, gitter, 0, 20, 10); }), 0u);
    TGPPen pen(0xFFFF0000, 4);
    // The pen overload still draws with Anzeigen off, and in the separator's own colour, not the
    // pen's.
    EXPECT_EQ(Mitte([&](TMyGraphics& g) { trenner.DrawHorzTrennLinie(g, pen, 0, 20, 10); }), 0xFF0000FFu);
}

TEST(ZellInfosTest, RecordsByFileVersion)
{
    // Grid lines: the hand-drawn look from file version 18.
    TLinienInfo linie(false);
    linie.SetAlsHandLinie(true);
    linie.HandLinie().SetSegments(4);
    const QByteArray neu = Written([&](TWriter& w) { linie.Write(w); });
    // A record in the layout before the hand-drawn look: a boolean, a float and a colour, with no
    // hand-line switch.
    const QByteArray alt = Written([&](TWriter& w) {
        w.WriteBoolean(true);
        w.WriteFloat(2.0);
        w.WriteInteger(uint32_t(0xFF123456));
    });
    // Version 24 reads the new record and keeps the hand line. Version 17 reads the old record,
    // which clears AlsHandLinie.
    for (const auto& [version, bytes, hand] : {std::tuple{24, neu, true}, std::tuple{17, alt, false}}) {
        TLinienInfo gelesen(false);
        // Set before reading, so the version 17 case shows the read clearing it.
        gelesen.SetAlsHandLinie(true);
        const TLayoutVersionScope scope(NewestLayoutVersion, version);
        EXPECT_EQ(ReadFrom(bytes, [&](TReader& r) { gelesen.Read(r); }, LayoutVersion), bytes.size());
        EXPECT_EQ(gelesen.AlsHandLinie(), hand) << version;
    }

    // Separators: the appointments' strings come with file versions 6 and 10.
    EXPECT_EQ(TInfoTrenner().FeiertageTrenner(), QStringLiteral("\n\r"));
    // Pairs of file version and string count: version 5 reads 3 strings, 9 reads 4 and 24 reads 5.
    // A string the version lacks keeps its default "; ".
    for (const auto& [version, anzahl] : {std::pair{5, 3}, std::pair{9, 4}, std::pair{24, 5}}) {
        const QByteArray bytes = Written([&](TWriter& w) {
            for (int i = 0; i < anzahl; ++i)
                w.WriteString(QStringLiteral("T%1").arg(i));
        });
        TInfoTrenner trenner;
        const TLayoutVersionScope scope(version, version);
        EXPECT_EQ(ReadFrom(bytes, [&](TReader& r) { trenner.Read(r); }, version), bytes.size());
        // The third string always lands in FesttageTrenner. The fourth goes to WTermineTrenner and
        // the fifth to ETermineTrenner.
        EXPECT_EQ(trenner.FesttageTrenner(), QStringLiteral("T2"));
        EXPECT_EQ(trenner.WTermineTrenner(), anzahl > 3 ? QStringLiteral("T3") : QStringLiteral("; "));
        EXPECT_EQ(trenner.ETermineTrenner(), anzahl > 4 ? QStringLiteral("T4") : QStringLiteral("; "));
    }

    // Headers: integer sizes and no fill before file version 13.
    const QByteArray kopfAlt = Written([&](TWriter& w) {
        w.WriteInteger(int32_t(kgFest));
        w.WriteInteger(7);
        w.WriteInteger(250);
        w.WriteBoolean(false);
        w.WriteBoolean(false);
        w.WriteBoolean(true);
    });
    TKopfInfo kopf(100);
    {
        const TLayoutVersionScope scope(12, 12);
        // Version 12 reads the header with integer sizes. All six values are consumed and no fill
        // is read.
        EXPECT_EQ(ReadFrom(kopfAlt, [&](TReader& r) { kopf.Read(r); }, 12), kopfAlt.size());
    }
    EXPECT_EQ(kopf.Groesse(), kgFest);
    EXPECT_EQ(kopf.Fest(), 250);
    EXPECT_FALSE(kopf.Gitter());
    EXPECT_FALSE(kopf.Trennlinie().Anzeigen());
    // The last boolean of the old record sets TLKurz.
    EXPECT_TRUE(kopf.TLKurz());
    kopf.SetFuellen(true);
    // Written again in the newest layout with the fill switched on; that record must round-trip
    // unchanged.
    const QByteArray kopfNeu = Written([&](TWriter& w) { kopf.Write(w); });
    TKopfInfo gelesen(0);
    EXPECT_EQ(ReadFrom(kopfNeu, [&](TReader& r) { gelesen.Read(r); }), kopfNeu.size());
    EXPECT_EQ(Written([&](TWriter& w) { gelesen.Write(w); }), kopfNeu);
    const QByteArray kaputt = Written([&](TWriter& w) { w.WriteInteger(3); });
    // A record holding only the integer 3 throws EReadError.
    EXPECT_THROW(ReadFrom(kaputt, [&](TReader& r) { gelesen.Read(r); }), EReadError);
}

}  // namespace
