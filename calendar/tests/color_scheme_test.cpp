/*
 * Checks TColorScheme: which fills and text colours it yields per month and day type, how its use
 * flags switch each part on or off, and how a scheme is exported to and imported from a file with
 * a checked head. Colours are read back by painting onto an 8 x 8 bitmap and taking the centre
 * pixel, so 0 means nothing was painted. Holiday lookups need a TFeiertagUmgebung for the year
 * under test, created before the queries.
 */
#include "calendar/color_scheme.h"
#include "calendar/tests/feiertag_umgebung.h"
#include "decoration/fill_info.h"
#include "decoration/tests/stream_fixture.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/vcl/exceptions.h"
#include "testing/test_env.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace Farbschema;

namespace {

// The colour a fill paints into the middle of a small square.
ARGB FillFarbe(const TFillInfo* Fill)
{
    // A missing fill gives 0, the same value as an unpainted transparent pixel, so both compare
    // alike.
    if (!Fill)
        return 0;
    TGPBitmap bitmap(8, 8);
    {
        QPainter painter(&bitmap.NativeImage());
        TMyGraphics g(&painter, false, true);
        // Fill is not const, hence the cast on the caller's const fill.
        const_cast<TFillInfo*>(Fill)->Fill(g, TGPRectF(0, 0, 8, 8), false);
    }
    ARGB c = 0;
    bitmap.GetPixel(4, 4, c);
    return c;
}

// Same sampling as FillFarbe, but for any painting call, used for the scheme's own Fill painters.
ARGB GemalteFarbe(const std::function<void(TMyGraphics&)>& Malen)
{
    TGPBitmap bitmap(8, 8);
    {
        QPainter painter(&bitmap.NativeImage());
        TMyGraphics g(&painter, false, true);
        Malen(g);
    }
    ARGB c = 0;
    bitmap.GetPixel(4, 4, c);
    return c;
}

const TGPRectF Quadrat(0, 0, 8, 8);

TEST(ColorSchemeQueries, ANewSchemeIsOffEverywhere)
{
    const TColorScheme schema;
    // Months 0 to 12 all report off: no fill, no empty-cell fill and no text colours.
    for (int monat = 0; monat <= 12; ++monat) {
        EXPECT_EQ(schema.FillTagesZelle(EncodeDate(2027, 1, 4), 0, 4, 1, 2027), nullptr);
        EXPECT_FALSE(schema.MustFillLeereZellen(monat));
        EXPECT_EQ(schema.TextTagesZelle(monat, 0, false), 0u);
        EXPECT_EQ(schema.TextKopfZellen(monat), 0u);
        EXPECT_EQ(schema.TextMonatsName(monat), 0u);
    }
    // A scheme that is off paints nothing into the header cells.
    EXPECT_EQ(GemalteFarbe([&](TMyGraphics& g) { schema.FillKopfZellen(g, Quadrat, 1); }), 0u);
}

TEST(ColorSchemeQueries, JanuaryColoursAndMonthZero)
{
    TFeiertagUmgebung umgebung(2027);
    TColorScheme schema;
    // Turning the scheme on gives January its default day-cell fill and month-name colour.
    schema.SetUseScheme(true);
    EXPECT_EQ(FillFarbe(schema.FillTagesZelle(EncodeDate(2027, 1, 4), 0, 4, 1, 2027)), 0xFFC1FFFFu);
    EXPECT_EQ(schema.TextMonatsName(1), 0xFF3FA3AFu);
    // Month 0 has no colours even with the scheme on.
    EXPECT_EQ(schema.FillTagesZelle(EncodeDate(2027, 1, 4), 0, 4, 0, 2027), nullptr);
    EXPECT_EQ(schema.TextMonatsName(0), 0u);
    EXPECT_FALSE(schema.MustFillLeereZellen(1));
    // Empty cells have their own flag, and month 0 still stays off after it is set.
    schema.SetUseLeereZFill(true);
    EXPECT_TRUE(schema.MustFillLeereZellen(1));
    EXPECT_FALSE(schema.MustFillLeereZellen(0));

    // Each painter uses its own month part and its own flag.
    schema.MonthColors(3).KopfZellen().Reset(0xFF102030, 0xFF000000);
    schema.MonthColors(3).MonatsName().Reset(0xFF405060, 0xFF000000);
    // The header fill paints the first colour passed to Reset without any further flag.
    EXPECT_EQ(GemalteFarbe([&](TMyGraphics& g) { schema.FillKopfZellen(g, Quadrat, 3); }), 0xFF102030u);
    // The month-name fill stays blank until its own flag is set.
    EXPECT_EQ(GemalteFarbe([&](TMyGraphics& g) { schema.FillMonatsName(g, Quadrat, 3); }), 0u);
    schema.SetUseMonatsNFill(true);
    EXPECT_EQ(GemalteFarbe([&](TMyGraphics& g) { schema.FillMonatsName(g, Quadrat, 3); }), 0xFF405060u);
    // With the empty-cell flag set earlier, month 3 paints its empty cells white.
    EXPECT_EQ(GemalteFarbe([&](TMyGraphics& g) { schema.FillLeereZellen(g, Quadrat, 3); }), 0xFFFFFFFFu);
    // FillKomplett paints nothing, as its flag was never set.
    EXPECT_EQ(GemalteFarbe([&](TMyGraphics& g) { schema.FillKomplett(g, Quadrat, 3); }), 0u);
}

TEST(ColorSchemeQueries, HighlightedHolidaysOfTheDrawnMonth)
{
    TFeiertagUmgebung umgebung(2027);
    TColorScheme schema;
    schema.SetUseScheme(true);
    // 1 May 2027 is a Saturday and Maifeiertag.
    const TDateTime mai1 = EncodeDate(2027, 5, 1);
    EXPECT_EQ(schema.TagesZellenTyp(5, 1, 5, 2027, true), ftFeiertag);
    EXPECT_EQ(FillFarbe(schema.FillTagesZelle(mai1, 5, 1, 5, 2027)), 0xFFF9FFA3u);
    // Shown in April's grid it is a day of another month.
    EXPECT_EQ(schema.TagesZellenTyp(5, 1, 5, 2027, false), ftSamstag);
    EXPECT_EQ(FillFarbe(schema.FillTagesZelle(mai1, 5, 1, 4, 2027)), 0xFFFFFF9Cu);
    // Switching off the holiday fill falls back to the Saturday fill. With both off, the cell has
    // no fill.
    schema.SetUseTagesFill(ftFeiertag, false);
    EXPECT_EQ(FillFarbe(schema.FillTagesZelle(mai1, 5, 1, 5, 2027)), 0xFFFFFFB2u);
    schema.SetUseTagesFill(ftSamstag, false);
    EXPECT_EQ(schema.FillTagesZelle(mai1, 5, 1, 5, 2027), nullptr);

    // The text colour follows the caller's flag, not the holiday list.
    schema.MonthColors(5).TagesZellen(ftFeiertag).SetTextColor(0xFFAA0000);
    schema.MonthColors(5).TagesZellen(ftSamstag).SetTextColor(0xFF00AA00);
    // With the flag false the type comes from the second argument, and 5 selects the Saturday
    // colour here. With the flag true, the holiday colour wins over index 0.
    EXPECT_EQ(schema.TextTagesZelle(5, 5, false), 0xFF00AA00u);
    EXPECT_EQ(schema.TextTagesZelle(5, 0, true), 0xFFAA0000u);
    schema.SetUseTagesText(ftFeiertag, false);
    // Unlike the fill, switching off the holiday text does not fall back to another type; the
    // result is 0.
    EXPECT_EQ(schema.TextTagesZelle(5, 0, true), 0u);
}

class ColorSchemeFile : public ::testing::Test {
protected:
    // Each test writes into its own directory made by the fixture.
    QString Pfad(const QString& Name) const { return FOrdner + QStringLiteral("/") + Name; }

    // The file head by hand: magic, format version, file version.
    static QByteArray Kopf(const QByteArray& Magic, int Format, int Datei)
    {
        // The magic is preceded by its length in one byte, so a shorter magic shifts every later
        // byte. The format and file versions follow, each after a 0x02 byte.
        return QByteArray(1, '\x06') + QByteArray(1, char(Magic.size())) + Magic + Bytes({0x02, Format, 0x02, Datei});
    }

    QString FOrdner = zk::testing::MakeTestDir(QStringLiteral("farbschema"));
};

TEST_F(ColorSchemeFile, ExportWritesTheHeadAndRecordAndImportRestoresIt)
{
    TColorScheme schema;
    schema.SetUseScheme(true);
    schema.SetUseKomplText(true);
    schema.SetUseTagesFill(ftSonntag, false);
    schema.MonthColors(7).LeereZellen().Reset(0xFF123456, 0xFF654321);
    // The exported file is the head with magic, format 1 and file version 24, followed by exactly
    // the record Write produces.
    schema.DoExport(Pfad(QStringLiteral("a.zkfs")));
    const QByteArray datei = kalender_test::LeseDatei(Pfad(QStringLiteral("a.zkfs")));
    const QByteArray record = Written([&](TWriter& w) { schema.Write(w); });
    EXPECT_EQ(datei, Kopf("@@@ZKZK@@@", 1, 24) + record);

    TColorScheme gelesen;
    QString fehler;
    // DateiVersion is global, and an import must leave it as it found it.
    const int32_t vorher = DateiVersion;
    ASSERT_TRUE(gelesen.DoImport(Pfad(QStringLiteral("a.zkfs")), fehler)) << fehler.toStdString();
    EXPECT_TRUE(gelesen.UseScheme());
    // The imported scheme writes the same record, so every exported field came back.
    EXPECT_EQ(Written([&](TWriter& w) { gelesen.Write(w); }), record);
    EXPECT_EQ(DateiVersion, vorher);
}

TEST_F(ColorSchemeFile, ForeignNewerAndDamagedFilesLeaveTheScheme)
{
    TColorScheme fremd;
    fremd.SetUseScheme(true);
    const QByteArray record = Written([&](TWriter& w) { fremd.Write(w); });
    struct TFall {
        const char* Name;
        QByteArray Inhalt;
        QString Meldung;
    };
    // Each file fails on one check: a magic one character short, format 2, file version 25, or a
    // record cut in half.
    const TFall faelle[] = {
        {"magie", Kopf("@@@ZKZK@@", 1, 24) + record, QString::fromUtf8("Die Datei enthält kein gespeichertes Farbschema.")},
        {"format", Kopf("@@@ZKZK@@@", 2, 24) + record,
         QStringLiteral("Diese Datei wurde von einer neueren Version\rvon Lumak's Zeitkorb exportiert.")},
        {"version", Kopf("@@@ZKZK@@@", 1, 25) + record,
         QStringLiteral("Diese Datei wurde von einer neueren Version\rvon Lumak's Zeitkorb exportiert.")},
        {"kurz", Kopf("@@@ZKZK@@@", 1, 24) + record.left(record.size() / 2), QStringLiteral("Stream-Lesefehler")},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.Name);
        kalender_test::SchreibeDatei(Pfad(QString::fromLatin1(f.Name)), f.Inhalt);
        TColorScheme schema;
        const QByteArray vorher = Written([&](TWriter& w) { schema.Write(w); });
        const int32_t version = DateiVersion;
        QString fehler;
        EXPECT_FALSE(schema.DoImport(Pfad(QString::fromLatin1(f.Name)), fehler));
        EXPECT_EQ(fehler, f.Meldung);
        // A failed import leaves both the scheme and DateiVersion untouched.
        EXPECT_EQ(Written([&](TWriter& w) { schema.Write(w); }), vorher);
        EXPECT_EQ(DateiVersion, version);
    }
    TColorScheme schema;
    QString fehler;
    // A missing file throws instead of returning false with a message.
    EXPECT_THROW(schema.DoImport(Pfad(QStringLiteral("fehlt")), fehler), Exception);
}

}  // namespace
