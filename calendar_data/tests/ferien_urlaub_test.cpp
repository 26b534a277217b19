/*
 * Exercises the school-holiday store through the global Schulferien list. Periods are added with
 * their marks computed, then queried by state and day, listed and painted. They are also written
 * and read as stream records, imported from a school-year text file, and saved to and loaded from
 * the data file. The fixture starts the holiday tables, the holiday helper and the school holidays
 * in that order and stops them in reverse, with a layout callback that hands out its own
 * Germany-only selection. The byte helpers build the exact tagged records expected, so record
 * checks compare raw bytes.
 */
#include "calendar_data/ferien_urlaub.h"

#include "base/filer.h"
#include "base/program_identity.h"
#include "calendar_data/feiertage.h"
#include "calendar_data/feiertage_helper.h"
#include "calendar_data/layout_feiertage.h"
#include "calendar_data/tests/fuell_einheiten.h"
#include "calendar_data/tests/kalender_test_hilfen.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_graphics.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/streams.h"
#include "platform/vcl/string_list.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace kalender_test;

namespace {

QByteArray Bool(bool v)
{
    // A single tag byte with no payload: the records compared below expect one tag for true and
    // another for false.
    return QByteArray(1, v ? '\x09' : '\x08');
}

QByteArray Int16(int16_t v)
{
    // Tag byte, then the value in little-endian order: 2020 (0x07E4) becomes 03 E4 07.
    return QByteArray("\x03", 1) + static_cast<char>(v & 0xFF) + static_cast<char>((v >> 8) & 0xFF);
}

QString Tag(TDateTime Datum)
{
    // Cleared marks hold zero, so a zero date prints as "0" instead of being decoded.
    if (Datum == 0)
        return QStringLiteral("0");
    uint16_t j = 0, m = 0, t = 0;
    DecodeDate(Datum, j, m, t);
    // Day.month.year without leading zeros, e.g. 4 May 2024 gives "4.5.2024".
    return QStringLiteral("%1.%2.%3").arg(t).arg(m).arg(j);
}

// The German holidays for the marks, the school holidays in an empty data
// folder.
class SchulferienTest : public ::testing::Test {
protected:
    // FOrdner is a member, so its folder exists before the body starts the holiday modules.
    SchulferienTest() : FOrdner(QStringLiteral("schulferien"))
    {
        InitFeiertage();
        Feiertage->Read();
        InitFeiertageHelper();
        FAuswahl.SetDefault();
        // Only Germany in the first state slot, so German public holidays are the ones a gross
        // period widens over.
        FAuswahl.SetAnzStaat(0, st_DE);
        FAuswahl.SetNurOrgEinh(0, false);
        // The callback captures this and points at FAuswahl, so the destructor must clear it
        // before the member is destroyed.
        OnLayoutKalenderWahl = [this] {
            TLayoutKalenderWahl wahl;
            wahl.Feiertage = &FAuswahl;
            return wahl;
        };
        InitSchulferien();
    }
    ~SchulferienTest() override
    {
        // Reverse of the constructor's order; the callback is dropped before the helper and
        // holiday tables are shut down.
        DoneSchulferien();
        OnLayoutKalenderWahl = nullptr;
        DoneFeiertageHelper();
        DoneFeiertage();
    }

    // Marks are computed with UpdateStartEnde before the period is handed over; AddInfo takes
    // ownership and returns the pointer the tests keep, so they must not delete it.
    TFerienInfo* Periode(const QString& Name, TDE_Bundesland Land, TDateTime Von, TDateTime Bis, bool Brutto)
    {
        auto info = std::make_unique<TFerienInfo>(Land);
        info->SetName(Name);
        info->SetStartDate(Von);
        info->SetEndeDate(Bis);
        info->SetBrutto(Brutto);
        info->UpdateStartEnde();
        return Schulferien->AddInfo(std::move(info));
    }

    // A school-year file: the year line and a line per state with nine
    // fields; Aendern may change the lines first.
    QString ImportDatei(const QString& Kopf, const std::function<void(QStringList&)>& Aendern = {})
    {
        QStringList zeilen{Kopf};
        // One line for each state from DE_BW through DE_TH, 16 in all, so a valid file has 17
        // lines. The import turns the first field into the previous year's Christmas period and
        // the last field into this year's.
        for (int land = DE_BW; land <= DE_TH; ++land)
            zeilen << OrgEinheitKuerzel(TOrgEinheit(land)) + QStringLiteral(";23.12-06.01;;;;;;;;23.12-06.01");
        if (Aendern)
            Aendern(zeilen);
        const QString pfad = DatenVerzeichnis + QStringLiteral("import.txt");
        // Joined with CRLF and stored as Latin-1 in the data folder, overwriting the file of an
        // earlier call.
        SchreibeDatei(pfad, zeilen.join(QStringLiteral("\r\n")).toLatin1());
        return pfad;
    }

    TFuellEinheiten FEinheiten;
    TDatenOrdner FOrdner;
    TLayoutFeiertage FAuswahl;
};

TEST_F(SchulferienTest, MarksWidenOverWeekendsAndHighlightedHolidays)
{
    // 6 May 2024 is a Monday and 9 May a German public holiday. The gross period widens back over
    // the weekend to 4 May and forward to 9 May; the net one keeps 6 to 8.
    TFerienInfo* brutto = Periode(QStringLiteral("Pfingsten"), DE_BY, EncodeDate(2024, 5, 6), EncodeDate(2024, 5, 8), true);
    TFerienInfo* netto = Periode(QStringLiteral("Pfingsten"), DE_BW, EncodeDate(2024, 5, 6), EncodeDate(2024, 5, 8), false);
    EXPECT_EQ(Tag(brutto->MarkStart()), QStringLiteral("4.5.2024"));
    EXPECT_EQ(Tag(brutto->MarkEnde()), QStringLiteral("9.5.2024"));
    EXPECT_EQ(Tag(netto->MarkStart()), QStringLiteral("6.5.2024"));
    EXPECT_EQ(Tag(netto->MarkEnde()), QStringLiteral("8.5.2024"));
    EXPECT_TRUE(Schulferien->IstInFerien(DE_BY, EncodeDate(2024, 5, 9)));
    EXPECT_FALSE(Schulferien->IstInFerien(DE_BW, EncodeDate(2024, 5, 9)));
    EXPECT_FALSE(Schulferien->IstInFerien(DE_BY, EncodeDate(2024, 5, 10)));
    // The overload without a state uses the global AktBundesland.
    AktBundesland = DE_BW;
    EXPECT_TRUE(Schulferien->IstInFerien(EncodeDate(2024, 5, 7)));

    std::vector<TFerienInfo*> liste;
    // FuelleListe appends without clearing. 9 May touches the mark end and 5 May lies inside the
    // widened range, but 10 May onward is past it, so the gross period is listed twice.
    Schulferien->FuelleListe(DE_BY, EncodeDate(2024, 5, 9), EncodeDate(2024, 6, 1), liste);
    Schulferien->FuelleListe(DE_BY, EncodeDate(2024, 5, 5), EncodeDate(2024, 5, 5), liste);
    Schulferien->FuelleListe(DE_BY, EncodeDate(2024, 5, 10), EncodeDate(2024, 6, 1), liste);
    EXPECT_EQ(liste, (std::vector<TFerienInfo*>{brutto, brutto}));

    // Hidden: no marks, never found nor listed nor painted.
    brutto->SetAnzeigen(false);
    // UpdateStartEnde after hiding zeroes both marks, and every lookup below goes by the marks.
    brutto->UpdateStartEnde();
    EXPECT_EQ(brutto->MarkStart(), 0);
    EXPECT_EQ(brutto->MarkEnde(), 0);
    EXPECT_FALSE(Schulferien->IstInFerien(DE_BY, EncodeDate(2024, 5, 7)));
    liste.clear();
    Schulferien->FuelleListe(DE_BY, EncodeDate(2024, 1, 1), EncodeDate(2024, 12, 31), liste);
    EXPECT_TRUE(liste.empty());

    // A day that does not exist gives no marks.
    netto->SetEndeTag(31);
    netto->SetEndeMonat(2);
    netto->UpdateStartEnde();
    EXPECT_EQ(netto->MarkEnde(), 0);
    EXPECT_FALSE(Schulferien->IstInFerien(DE_BW, EncodeDate(2024, 5, 7)));
}

TEST_F(SchulferienTest, StaleMarksAreMadeAgainAfterTheHolidaysChanged)
{
    TFerienInfo* info = Periode(QStringLiteral("X"), DE_BY, EncodeDate(2024, 5, 6), EncodeDate(2024, 5, 8), true);
    EXPECT_EQ(Tag(info->MarkEnde()), QStringLiteral("9.5.2024"));
    // Switching the selection to Austria and recalculating 2024 changes the highlighted holidays.
    // UpdateStartEnde is not called again, yet the lookups already end the mark on 8 May, so stale
    // marks are rebuilt on access.
    FAuswahl.SetAnzStaat(0, st_AT);
    AktFeiertageBerechnen(2024, true);
    EXPECT_FALSE(Schulferien->IstInFerien(DE_BY, EncodeDate(2024, 5, 9)));
    EXPECT_EQ(Tag(info->MarkEnde()), QStringLiteral("8.5.2024"));
}

TEST_F(SchulferienTest, PaintingTakesThePeriodsOrTheOtherColour)
{
    TFerienInfo* info = Periode(QStringLiteral("X"), DE_BY, EncodeDate(2024, 5, 6), EncodeDate(2024, 5, 8), false);
    info->SetFarbe(0xFF00FF00);
    TGPBitmap bitmap(20, 10);
    {
        // Scoped so the graphics object is gone before the pixels are read.
        TGPGraphics g(&bitmap);
        // A zero last argument paints the period's own colour; a nonzero one replaces it, as the
        // red right half shows.
        Schulferien->PaintZeitraum(g, TGPRectF(0, 0, 10, 10), DE_BY, 7, 5, 2024, 0);
        Schulferien->PaintZeitraum(g, TGPRectF(10, 0, 10, 10), DE_BY, 7, 5, 2024, 0xFFFF0000);
        // 9 May lies outside this net period and 31 February is no date, so both calls draw
        // nothing and the halves keep their colours.
        Schulferien->PaintZeitraum(g, TGPRectF(0, 0, 20, 10), DE_BY, 9, 5, 2024, 0xFF0000FF);
        Schulferien->PaintZeitraum(g, TGPRectF(0, 0, 20, 10), DE_BY, 31, 2, 2024, 0xFF0000FF);
    }
    ARGB links = 0, rechts = 0;
    bitmap.GetPixel(5, 5, links);
    bitmap.GetPixel(15, 5, rechts);
    EXPECT_EQ(links, 0xFF00FF00u);
    EXPECT_EQ(rechts, 0xFFFF0000u);
}

TEST_F(SchulferienTest, NamesDatesAndRecords)
{
    TFerienInfo info(DE_HE);
    info.SetName(QStringLiteral("Weihnachten"));
    info.SetStartDate(EncodeDate(2019, 12, 23));
    info.SetEndeDate(EncodeDate(2020, 1, 4));
    // Start and end years differ, so both are shown; equal years show one.
    EXPECT_EQ(info.NameUndJahr(), QStringLiteral("Weihnachten 2019/2020"));
    // Moves the start to 23.12.2020; the end stays 4.1.2020, so both years are 2020.
    info.SetStartJahr(2020);
    info.SetName(QStringLiteral("Sommer"));
    EXPECT_EQ(info.NameUndJahr(), QStringLiteral("Sommer 2020"));
    info.SetStartTag(0);
    info.SetStartMonat(0);
    // Day and month 0 come out as 1 January of the start year.
    EXPECT_EQ(info.StartDate(), EncodeDate(2020, 1, 1));
    // A fresh period starts in the current year AktJahr.
    EXPECT_EQ(TFerienInfo(DE_BW).StartJahr(), AktJahr);

    // Period record, then state and kind.
    info.SetStartDate(EncodeDate(2020, 7, 6));
    info.SetFarbe(0xFF102030);
    info.SetBrutto(true);
    info.SetFerienArt(faSommer);
    // Expected field order: name, start day, month, year, end day, month, year, two flags, colour
    // as 64 bits, state and kind.
    const QByteArray satz = Str("Sommer") + Int8(6) + Int8(7) + Int16(2020) + Int8(4) + Int8(1) + Int16(2020) +
                            Bool(true) + Bool(true) + Int64(0xFF102030) + Int8(DE_HE) + Int8(faSommer);
    TMemoryStream stream;
    {
        TWriter writer(stream, 1024);
        info.Write(writer);
    }
    EXPECT_EQ(stream.Bytes(), satz);
    stream.SetPosition(0);
    TReader reader(stream, 1024);
    const TFerienInfo gelesen(reader);
    EXPECT_EQ(gelesen.Bundesland(), DE_HE);
    EXPECT_EQ(gelesen.FerienArt(), faSommer);
    EXPECT_EQ(gelesen.Farbe(), 0xFF102030u);
    // The read record is gross, so its start mark widens from Monday 6 July to Saturday 4 July
    // 2020.
    EXPECT_EQ(Tag(gelesen.MarkStart()), QStringLiteral("4.7.2020"));

    // Each bad record drops the last four bytes, the tagged state and kind, and appends one
    // rejected value: state 16 or kind 9.
    for (const QByteArray& falsch : {satz.left(satz.size() - 4) + Int8(16) + Int8(faSommer),
                                     satz.left(satz.size() - 4) + Int8(DE_HE) + Int8(9)}) {
        TMemoryStream s;
        s.Write(falsch.constData(), falsch.size());
        s.SetPosition(0);
        TReader r(s, 1024);
        EXPECT_THROW(TFerienInfo{r}, EReadError);
    }
}

TEST_F(SchulferienTest, MarkerRecordsOfOldAndNewLayouts)
{
    TTagFerienInfo standard;
    // Defaults that the failed reads further down must leave untouched.
    EXPECT_EQ(standard.Zelle(), Rect(0, 6, 6, 6));
    EXPECT_EQ(standard.Farbe(), 0xFF9ACD32u);
    struct TFall {
        int32_t Version;
        QByteArray Farbe;
    };
    // Version 12 stores the colour in 32 bits and version 24 in 64. The old value 0x00FF0000 must
    // come out as the same 0xFF0000FF the new layout stores directly.
    for (const TFall& f : {TFall{12, Int32(0x00FF0000)}, TFall{24, Int64(0xFF0000FF)}}) {
        SCOPED_TRACE(f.Version);
        const QByteArray satz = Bool(true) + Int8(1) + Int8(2) + Int8(3) + Int8(4) + Bool(true) + f.Farbe;
        TMemoryStream s;
        s.Write(satz.constData(), satz.size());
        s.SetPosition(0);
        TTagFerienInfo info;
        {
            TReader r(s, 1024);
            info.Read(r, f.Version);
        }
        EXPECT_TRUE(info.Anzeigen() && info.FarbeEigen());
        EXPECT_EQ(info.Zelle(), Rect(1, 2, 3, 4));
        EXPECT_EQ(info.Farbe(), 0xFF0000FFu);
        TTagFerienInfo kopie;
        kopie.Assign(info);
        TMemoryStream aus;
        {
            TWriter w(aus, 1024);
            kopie.Write(w);
        }
        // Writing uses the newer layout with the 64-bit colour, whichever version was read.
        EXPECT_EQ(aus.Bytes(), Bool(true) + Int8(1) + Int8(2) + Int8(3) + Int8(4) + Bool(true) + Int64(0xFF0000FF));
    }
}

TEST_F(SchulferienTest, MarkerPlacesOutsideTheCellAreReadErrorsThatChangeNothing)
{
    // The writer's record with one place value changed; 35 is the far edge.
    const auto satz = [](int32_t Links, int32_t Oben, int32_t Rechts, int32_t Unten) {
        // Place values go in as Int32, wide enough for -1, INT32_MAX and INT32_MIN.
        return Bool(true) + Int32(Links) + Int32(Oben) + Int32(Rechts) + Int32(Unten) + Bool(true)
               + Int64(0xFF0000FF);
    };
    const auto lies = [](TTagFerienInfo& Info, const QByteArray& Satz) {
        TMemoryStream s;
        s.Write(Satz.constData(), Satz.size());
        s.SetPosition(0);
        TReader r(s, 1024);
        Info.Read(r, 24);
    };
    struct TFall {
        const char* Name;
        QByteArray Satz;
    };
    const TFall faelle[] = {
        {"left -1", satz(-1, 0, 6, 6)},
        {"top 36", satz(0, 36, 6, 6)},
        {"right beyond 32 bits of units", satz(0, 0, INT32_MAX, 6)},
        {"bottom far below", satz(0, 0, 6, INT32_MIN)},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.Name);
        TTagFerienInfo info;
        // A non-default cell, so the checks show that a failed read changes no field, not even
        // those read before the bad value.
        info.SetZelle(Rect(1, 2, 3, 4));
        EXPECT_THROW(lies(info, f.Satz), EReadError);
        EXPECT_FALSE(info.Anzeigen());
        EXPECT_FALSE(info.FarbeEigen());
        EXPECT_EQ(info.Zelle(), Rect(1, 2, 3, 4));
        EXPECT_EQ(info.Farbe(), 0xFF9ACD32u);
    }
    TTagFerienInfo info;
    // 35 in every place but the left is still accepted: the far edge itself is inside.
    lies(info, satz(0, 35, 35, 35));
    EXPECT_EQ(info.Zelle(), Rect(0, 35, 35, 35));
    EXPECT_TRUE(info.Anzeigen());
}

TEST_F(SchulferienTest, ImportOfASchoolYear)
{
    // One existing period; every rejected file must leave the count at 1.
    Periode(QStringLiteral("Alt"), DE_BY, EncodeDate(2019, 7, 1), EncodeDate(2019, 7, 2), false);
    const auto unveraendert = [] { return Schulferien->Count() == 1; };
    const auto falsch = [&](const char* Was, const QString& Kopf, const std::function<void(QStringList&)>& Aendern) {
        SCOPED_TRACE(Was);
        EXPECT_EQ(Schulferien->Import(ImportDatei(Kopf, Aendern), {}), sfieWrongFile);
        EXPECT_TRUE(unveraendert());
    };
    // Rejections: a line count other than 17, no ';' after the year, a year of 1999 or 2100, a
    // state line with 9 or 11 fields instead of 10, and a wrong abbreviation.
    falsch("16 lines", QStringLiteral("2021;"), [](QStringList& z) { z.removeLast(); });
    falsch("18 lines", QStringLiteral("2021;"), [](QStringList& z) { z << QStringLiteral("Ende"); });
    falsch("no ;", QStringLiteral("2021,"), {});
    falsch("1999", QStringLiteral("1999;"), {});
    falsch("2100", QStringLiteral("2100;"), {});
    falsch("8 fields", QStringLiteral("2021;"), [](QStringList& z) { z[5] = QStringLiteral("HB;;;;;;;;"); });
    falsch("10 fields", QStringLiteral("2021;"), [](QStringList& z) { z[5] = QStringLiteral("HB;;;;;;;;;;"); });
    falsch("bad 10th line", QStringLiteral("2021;"), [](QStringList& z) { z[9] = QStringLiteral("XX;;;;;;;;;"); });
    // A well-formed school year padded beyond 64 KiB is not read.
    falsch("65 KiB", QStringLiteral("2021;") + QString(65 * 1024, u' '), {});
    // A file that cannot be opened is a read error, not a wrong file.
    EXPECT_EQ(Schulferien->Import(DatenVerzeichnis + QStringLiteral("fehlt.txt"), {}), sfieReadError);

    // Text after the ';' in the year line is accepted; 16 states times two Christmas periods are
    // added.
    ASSERT_EQ(Schulferien->Import(ImportDatei(QStringLiteral("2021;Schuljahr")), {}), sfieNoError);
    EXPECT_EQ(Schulferien->Count(), 1 + 16 * 2);
    const TFerienInfo* weihnachten = Schulferien->GetInfo(DE_HE, 2021, faWeihnachten);
    const TFerienInfo* vorjahr = Schulferien->GetInfo(DE_HE, 2020, faWeihnachten);
    ASSERT_TRUE(weihnachten && vorjahr);
    EXPECT_EQ(Tag(weihnachten->StartDate()) + u'-' + Tag(weihnachten->EndeDate()), QStringLiteral("23.12.2021-6.1.2022"));
    EXPECT_EQ(Tag(vorjahr->StartDate()) + u'-' + Tag(vorjahr->EndeDate()), QStringLiteral("23.12.2020-6.1.2021"));
    EXPECT_EQ(weihnachten->Name(), QStringLiteral("Weihnachten"));
    EXPECT_TRUE(Schulferien->IstInFerien(DE_HE, EncodeDate(2022, 1, 3)));

    // An imported year again: No keeps the list, Yes takes the new days.
    TFerienInfo* bearbeitet = Schulferien->GetInfo(DE_HE, 2021, faWeihnachten);
    bearbeitet->SetName(QStringLiteral("Meine"));
    bearbeitet->SetFarbe(0xFF123456);
    int32_t gefragt = 0;
    // The callback gets the year already present; mrNo stops the whole import with sfieNoImport
    // and the day stays 23.
    const auto nein = [&](int32_t Jahr) { gefragt = Jahr; return TModalResult(mrNo); };
    const QString neu = ImportDatei(QStringLiteral("2021;"), [](QStringList& z) {
        z[7] = QStringLiteral("HE;23.12-31.12;;;;;;;;22.12-07.01");
    });
    EXPECT_EQ(Schulferien->Import(neu, nein), sfieNoImport);
    EXPECT_EQ(gefragt, 2021);
    EXPECT_EQ(bearbeitet->StartTag(), 23);
    // mrYes updates the existing periods in place. The objects and the count stay the same and the
    // new days are taken, while the edited name and colour survive.
    EXPECT_EQ(Schulferien->Import(neu, [](int32_t) { return TModalResult(mrYes); }), sfieNoError);
    EXPECT_EQ(Schulferien->Count(), 1 + 16 * 2);
    EXPECT_EQ(bearbeitet->StartTag(), 22);
    EXPECT_EQ(bearbeitet->EndeTag(), 7);
    EXPECT_EQ(bearbeitet->Name(), QStringLiteral("Meine"));
    EXPECT_EQ(bearbeitet->Farbe(), 0xFF123456u);
    // The first field became 23.12-31.12, so last year's Christmas now ends 31.12.2020.
    EXPECT_EQ(Tag(vorjahr->EndeDate()), QStringLiteral("31.12.2020"));
    EXPECT_TRUE(Schulferien->Jahre().contains(2020));
}

TEST_F(SchulferienTest, DataFileRoundTrip)
{
    Periode(QStringLiteral("B"), DE_BY, EncodeDate(2024, 5, 6), EncodeDate(2024, 5, 8), true);
    Periode(QStringLiteral("A"), DE_BW, EncodeDate(2024, 8, 1), EncodeDate(2024, 9, 8), false);
    Schulferien->Write();
    const QByteArray datei = LeseDatei(Schulferien->DateiPfad());
    // A comes first in the file although B was added first; before it stand the signature and two
    // Int8 values.
    EXPECT_TRUE(datei.startsWith(Str("@ZKD_FERIEN@") + Int8(1) + Int8(2) + Str("A")));
    ASSERT_TRUE(Schulferien->Read());
    ASSERT_EQ(Schulferien->Count(), 2);
    // Index 1 is B after reading, with its gross start mark rebuilt from the record.
    EXPECT_EQ(Tag(Schulferien->Items(1)->MarkStart()), QStringLiteral("4.5.2024"));
    EXPECT_TRUE(Schulferien->Jahre().contains(2024));
    TStringList namen;
    // FillStrings lists only the names of the given state's periods.
    Schulferien->FillStrings(namen, DE_BY);
    EXPECT_EQ(namen.ToQStringList(), QStringList({"B"}));

    // The same signature with different numbers and no records: Read fails and leaves the list
    // empty instead of keeping the old periods.
    SchreibeDatei(Schulferien->DateiPfad(), Str("@ZKD_FERIEN@") + Int8(2) + Int8(0));
    EXPECT_FALSE(Schulferien->Read());
    EXPECT_EQ(Schulferien->Count(), 0);
}

}  // namespace
