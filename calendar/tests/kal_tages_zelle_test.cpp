/*
 * Tests of what the day cells of a calendar arrangement show: holiday texts of cells that hold two
 * days, fills and lines of a content kind, content with no data, dates of the neighbouring months,
 * turned zodiac text and person entries tied to persons by their id. Each test sets up a month and
 * year with TMalUmgebung and takes an arrangement from Anordnung. It then changes the
 * TTagInhaltInfo of one content kind and paints, either the whole page through TGemalt or a single
 * cell through PaintTagInhalt after UpdateInnerRect and CalcZellGroessen. Results are checked as
 * returned texts or as pixels, with Hat searching a rectangle for a colour class. TPersonenListen
 * pairs the setup and teardown of the global person lists for one test.
 */
#include "calendar/tests/kal_mal_hilfen.h"
#include "calendar_data/mondphasen.h"
#include "calendar_data/pers_zeitplan.h"
#include "calendar_data/personen.h"
#include "calendar_data/sternzeichen.h"
#include "calendar_data/termin_arten.h"
#include "decoration/tests/stream_fixture.h"
#include "platform/vcl/streams.h"
#include "text/font_info.h"

#include <gtest/gtest.h>

namespace {

// Whether the rectangle holds a pixel of which Test holds.
bool Hat(const TGemalt& Bild, int X, int Y, int W, int H, const std::function<bool(ARGB)>& Test)
{
    // Scans row by row and stops at the first matching pixel; a width or height of zero or less
    // scans nothing and gives false.
    for (int y = Y; y < Y + H; ++y)
        for (int x = X; x < X + W; ++x)
            if (Test(Bild.Pixel(x, y)))
                return true;
    return false;
}

// Channels are taken from ARGB as red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7, and
// alpha is ignored. A pure red pixel counts as reddish but not as dark, because dark needs red
// below 90 as well.
bool Roetlich(ARGB c) { return ((c >> 16) & 0xFF) > 180 && ((c >> 8) & 0xFF) < 90 && (c & 0xFF) < 90; }
bool Dunkel(ARGB c) { return ((c >> 16) & 0xFF) < 90 && ((c >> 8) & 0xFF) < 90 && (c & 0xFF) < 90; }

TEST(KalTagesInhalt, HolidaysOfTwoDaysCarryTheirDays)
{
    TMalUmgebung umgebung(5, 2027);
    // The first country slot becomes France with names in the national language, and the year's
    // holidays are computed so that GetInhaltText can find them.
    umgebung.Kalender->Feiertage().SetAnzStaat(0, st_FR);
    umgebung.Kalender->Feiertage().SetNatName(0, true);
    AktFeiertageBerechnen(2027, true);
    auto k = Anordnung(ktMonatBlock1);
    const QString trenner = k->InfoTrenner().FeiertageTrenner();
    bool hat = false;
    // With a second day in the fifth argument, each day that has a holiday is prefixed with its
    // number and the two entries are joined by the arrangement's holiday separator. With 0, the
    // single holiday appears without a prefix.
    EXPECT_EQ(k->GetInhaltText(tiFeiertag, 8, 5, 2027, 1, false, hat),
              QStringLiteral("1.: Fête du travail") + trenner + QStringLiteral("8.: Fête de la Victoire"));
    EXPECT_EQ(k->GetInhaltText(tiFeiertag, 8, 5, 2027, 0, false, hat), QStringLiteral("Fête de la Victoire"));
    // Neither the 9th nor the 2nd has a holiday, so the text is empty rather than a bare
    // separator.
    EXPECT_EQ(k->GetInhaltText(tiFeiertag, 9, 5, 2027, 2, false, hat), QString());
    // The cell of the 30th holds the 23rd: the smaller day comes first.
    EXPECT_EQ(k->GetInhaltText(tiFeiertag, 30, 5, 2027, 8, false, hat),
              QStringLiteral("8.: Fête de la Victoire"));
}

TEST(KalTagesInhalt, CellOfTwoDaysShowsTheOthersHoliday)
{
    // May 2027 with the block starting on the 3rd: the 8th holds the 1st,
    // whose holiday fills the holiday content; the 9th holds the 2nd,
    // which has none.
    TMalUmgebung umgebung(5, 2027);
    auto k = Anordnung(ktMonatBlock1);
    k->SetTageDoppelt(tdAnfang);
    TTagInhaltInfo& feiertag = k->TagInhaltInfos().Items(tiFeiertag);
    // A red fill is switched on for the holiday content, so a painted holiday shows up as red
    // pixels in its unit row.
    feiertag.FuellungNo().Fuellung().Reset(Rot, true);
    feiertag.FuellungNo().SetVerwenden(true);
    const TGemalt bild(*k, 2804, 1804);
    // TagIn(column, row) gives the day shown in that cell of the painted page.
    EXPECT_EQ(bild.TagIn(5, 0), 8);
    EXPECT_EQ(bild.TagIn(6, 0), 9);
    // The holiday content is the cell's last unit row.
    const int y = 302 + 300 * 6 / 7 + 20;
    EXPECT_EQ(bild.Pixel(2 + 400 * 5 + 10, y), Rot);
    EXPECT_EQ(bild.Pixel(2 + 400 * 6 + 10, y), Weiss);
}

TEST(KalTagesInhalt, ContentWithoutDataPaintsNothing)
{
    TMalUmgebung umgebung(3, 2025);
    // Moon phases are computed first, because MondphaseZeichen and the phase content read them.
    BerechneMondphasen();
    auto k = Anordnung(ktMonatBlock1);
    TTagInhaltInfo& phase = k->TagInhaltInfos().Items(tiMPhasen);
    phase.SetAnzeigen(true);
    phase.SetZelle({0, 0, 6, 6});
    phase.FuellungNo().Fuellung().Reset(Rot, true);
    phase.FuellungNo().SetVerwenden(true);
    phase.LinieLinks().SetZeigen(true);
    phase.LinieLinks().SetFarbe(0xFF0000FF);
    phase.LinieLinks().SetDicke(4);
    TGPBitmap bitmap(400, 300);
    TMyGraphics g(&bitmap);
    TGPRectF r;
    // These calls set the cell sizes for a single 400 by 300 cell, which PaintTagInhalt uses to
    // place the content.
    k->UpdateInnerRect({0, 0, 400, 300});
    k->CalcZellGroessen(r, {0, 0, 400, 300}, 1, 1, false, false, true, true);
    // Every call clears the bitmap to white first, so any pixel seen afterwards comes from that
    // call alone. The return value tells whether anything was painted.
    const auto malen = [&](uint16_t Tag) {
        g.Clear(Weiss);
        return k->PaintTagInhalt(g, tiMPhasen, {0, 0, 400, 300}, EncodeDate(2025, 3, Tag), Tag, 3, 2025, 0, 0);
    };
    const auto pixel = [&](int X, int Y) {
        ARGB c = 0;
        bitmap.GetPixel(X, Y, c);
        return c;
    };
    // The 14th has a phase character and the 15th has none, which gives the painted case and the
    // unpainted case.
    ASSERT_EQ(MondphaseZeichen(14, 3, 2025), u'2');
    EXPECT_EQ(MondphaseZeichen(15, 3, 2025), 0);
    EXPECT_TRUE(malen(14));
    // Point (200, 20) lies in the fill, and point (1, 150) lies on the left line at the cell's
    // edge.
    EXPECT_EQ(pixel(200, 20), Rot);
    EXPECT_EQ(pixel(1, 150), 0xFF0000FFu);
    // Without a phase character, neither the fill nor the line is painted and the call returns
    // false.
    EXPECT_FALSE(malen(15));
    EXPECT_EQ(pixel(200, 20), Weiss);
    EXPECT_EQ(pixel(1, 150), Weiss);
    // Not shown: nothing, not even the fill.
    phase.SetAnzeigen(false);
    EXPECT_FALSE(malen(14));
    EXPECT_EQ(pixel(200, 20), Weiss);
}

TEST(KalTagesInhalt, NeighbourDatesInTheirColour)
{
    TMalUmgebung umgebung(2, 2027);
    auto k = Anordnung(ktMonatBlock2);
    k->SetMB2Spalten(msMindFuenf);
    k->SetFremdFarbe(Rot);
    TTagInhaltInfo& datum = k->TagInhaltInfos().Items(tiDatum);
    // All four date colours are set to black and the size is fixed at 40. This way the dates of
    // this month are dark, and only the neighbour dates, drawn in the red FremdFarbe, are reddish.
    datum.SetEigeneFarben(0xFF000000, 0xFF000000, 0xFF000000, 0xFF000000);
    datum.SetSGroesseEigen(true);
    datum.SetSGroesse(40);
    const TGemalt bild(*k, 2004, 2804);
    const TGPRectF& b = k->TageRect();
    const auto zelle = [&](int C, int R, const std::function<bool(ARGB)>& Test) {
        // Each cell is checked with a 4 pixel inset on every side, stepping by SpaltenBreite and
        // ZeilenHoehe from the corner of TageRect, so that the borders between cells are left out.
        return Hat(bild, int(b.X + float(C) * k->SpaltenBreite()) + 4, int(b.Y + float(R) * k->ZeilenHoehe()) + 4,
                   int(k->ZellenBreite()) - 8, int(k->ZellenHoehe()) - 8, Test);
    };
    // The fifth column holds 1 to 7 March.
    EXPECT_EQ(bild.TagIn(4, 0), 0);
    EXPECT_TRUE(zelle(4, 0, Roetlich));
    EXPECT_FALSE(zelle(4, 0, Dunkel));
    EXPECT_TRUE(zelle(0, 0, Dunkel));
    EXPECT_FALSE(zelle(0, 0, Roetlich));
    // Only the month: the neighbours' cells stay empty.
    k->SetNurMonat(true);
    const TGemalt nur(*k, 2004, 2804);
    // With NurMonat set, that same cell holds no pixel other than white.
    EXPECT_FALSE(Hat(nur, int(b.X + 4 * k->SpaltenBreite()) + 4, int(b.Y) + 4, int(k->ZellenBreite()) - 8,
                     int(k->ZellenHoehe()) - 8, [](ARGB c) { return c != Weiss; }));
}

TEST(KalTagesInhalt, TurnedZodiacTextMovesDown)
{
    TMalUmgebung umgebung(3, 2025);
    // InitSternzeichen builds the table of signs read by IstSternzeichenBeginn and by painting.
    // DoneSternzeichen frees it at the end of the test.
    InitSternzeichen();
    auto k = Anordnung(ktMonatBlock1);
    TTagInhaltInfo& sz = k->TagInhaltInfos().Items(tiSZeichen);
    sz.SetAnzeigen(true);
    sz.SetZelle({0, 0, 6, 6});
    sz.SetAlignmentH(StringAlignmentNear);
    sz.SetAlignmentV(StringAlignmentNear);
    sz.SetSGroesseEigen(true);
    sz.SetSGroesse(30);
    sz.SetEigeneFarbe(Farbschema::ftNormal, 0xFF000000);
    PSternzeichen zeichen = nullptr;
    // 21 March starts a sign, so zeichen then points to that sign's entry, whose szAnzeigen is
    // changed next.
    ASSERT_TRUE(IstSternzeichenBeginn(21, 3, zeichen));
    // Without the band, so that only the texts darken the cell.
    zeichen->szAnzeigen = false;
    TGPBitmap bitmap(600, 600);
    k->UpdateInnerRect({0, 0, 600, 600});
    TGPRectF r;
    k->CalcZellGroessen(r, {0, 0, 600, 600}, 1, 1, false, false, true, true);
    // The bounds of the dark pixels: left, top, right, bottom.
    const auto malen = [&](float Winkel, bool Symbol) {
        // Each call sets the parts to show, the name alone or the name with the symbol, and the
        // angle. It then repaints on white and scans all 600 by 600 pixels. If no pixel is dark,
        // the rectangle stays {600, 600, -1, -1}.
        TSZAnzeige teile{szaoBezeichng};
        if (Symbol)
            teile.Include(szaoSymbol);
        sz.SetSternzeichen(teile);
        sz.SetAngle(Winkel);
        TMyGraphics g(&bitmap);
        g.Clear(Weiss);
        EXPECT_TRUE(k->PaintTagInhalt(g, tiSZeichen, {0, 0, 600, 600}, EncodeDate(2025, 3, 21), 21, 3, 2025, 0, 0));
        TRect p{600, 600, -1, -1};
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 600; ++x) {
                ARGB c = 0;
                bitmap.GetPixel(x, y, c);
                if (Dunkel(c)) {
                    p.Left = std::min(p.Left, x);
                    p.Top = std::min(p.Top, y);
                    p.Right = std::max(p.Right, x);
                    p.Bottom = std::max(p.Bottom, y);
                }
            }
        return p;
    };
    // Upright, the name follows the symbol to its right; turned, the
    // name's far end moves down instead.
    const TRect waagerecht = malen(0, false);
    const TRect waagerechtSymbol = malen(0, true);
    // With the symbol, the dark pixels reach more than 10 pixels further right, while the top
    // stays within 12 pixels.
    EXPECT_GT(waagerechtSymbol.Right, waagerecht.Right + 10);
    EXPECT_NEAR(waagerechtSymbol.Top, waagerecht.Top, 12);
    const TRect gedreht = malen(90, false);
    const TRect gedrehtSymbol = malen(90, true);
    // Turned by 90 degrees, the symbol pushes the top of the dark pixels down by more than 10
    // pixels, while the right edge stays within 12 pixels.
    EXPECT_GT(gedrehtSymbol.Top, gedreht.Top + 10);
    EXPECT_NEAR(gedrehtSymbol.Right, gedreht.Right, 12);
    // Not the first day of its sign: nothing but the band.
    {
        TMyGraphics g(&bitmap);
        // The 22nd does not start a sign, so PaintTagInhalt returns false.
        EXPECT_FALSE(k->PaintTagInhalt(g, tiSZeichen, {0, 0, 600, 600}, EncodeDate(2025, 3, 22), 22, 3, 2025, 0, 0));
    }
    DoneSternzeichen();
}

// The persons and their schedules while the object lives.
class TPersonenListen {
public:
    TPersonenListen()
    {
        // The lists are set up in this order: appointment kinds, persons, then schedules. The
        // destructor undoes them in reverse, so the schedules, which refer to persons through
        // SetPerson, go first.
        InitTerminArten();
        InitPersonen();
        InitPersZeitplaene();
    }
    ~TPersonenListen()
    {
        DonePersZeitplaene();
        DonePersonen();
        DoneTerminArten();
    }
    // Copying is deleted so that the Done calls run only once.
    TPersonenListen(const TPersonenListen&) = delete;
    TPersonenListen& operator=(const TPersonenListen&) = delete;
};

TEST(KalTagesInhalt, PersonEntriesFollowThePersonsOfTheirId)
{
    TMalUmgebung umgebung(3, 2025);
    TPersonenListen listen;
    TTerminGruppe* gruppe = umgebung.Kalender->TerminGruppe();
    // AddPerson takes ownership of the new person and returns a raw pointer to it, which is kept
    // as eva.
    TPersonInfo* eva = Personen->AddPerson(std::make_unique<TPersonInfo>(gruppe));
    auto termin = std::make_unique<TPersZeitplan>(gruppe);
    termin->SetPerson(eva);
    // This is an all-day appointment on 10 March alone, with its own red colour and its own
    // pattern switched on.
    termin->SetBeginn(EncodeDate(2025, 3, 10));
    termin->SetEnde(EncodeDate(2025, 3, 10));
    termin->SetGanztaegig(true);
    termin->SetVerwFarbe(true);
    termin->SetFarbe(Rot);
    termin->SetVerwMuster(true);
    PersZeitplaene->AddInfo(std::move(termin));

    auto k = Anordnung(ktMonatBlock1);
    auto eintrag = std::make_unique<TTagPersonInfo>(eva);
    eintrag->SetAnzeigen(true);
    // The person entry covers the whole cell, from 0 to MaxZellEinheit in both directions.
    eintrag->SetZelle({0, 0, MaxZellEinheit, MaxZellEinheit});
    k->TagPersonenInfos().Add(std::move(eintrag));
    const auto rot = [&](uint16_t Tag) {
        // Each call repaints the whole page and looks for an exact red pixel in the cell of the
        // given March day, found through Ecke.
        const TGemalt bild(*k, 2804, 1804);
        const TPoint ecke = bild.Ecke(EncodeDate(2025, 3, Tag));
        return Hat(bild, ecke.X, ecke.Y, int(k->ZellenBreite()), int(k->ZellenHoehe()),
                   [](ARGB c) { return c == Rot; });
    };
    EXPECT_TRUE(rot(10));
    EXPECT_FALSE(rot(11));

    // A print file replaces the lists with new items: the entry shows the
    // new person of its id.
    TMemoryStream druck;
    {
        TWriter writer(druck, 1024);
        Personen->WritePrint(writer);
        PersZeitplaene->WritePrint(writer);
    }
    // The stream is rewound so that the reader starts where the writer began. Writer and reader
    // sit in their own scopes, so each is finished before the next step.
    druck.SetPosition(0);
    {
        TReader reader(druck, 1024);
        ASSERT_TRUE(Personen->ReadPrint(reader));
        ASSERT_TRUE(PersZeitplaene->ReadPrint(reader));
    }
    ASSERT_EQ(Personen->Count(), 1);
    // After ReadPrint, the entry refers to the person newly read under its id, not to the person
    // eva that it was built with.
    EXPECT_EQ(k->TagPersonenInfos().GetItems(0)->Person(), Personen->Items(0));
    EXPECT_TRUE(rot(10));

    // The person deleted with its schedule, as the persons dialog allows:
    // the entry finds no person and the cell shows nothing of it.
    PersZeitplaene->DeleteInfo(PersZeitplaene->GetInfo(0));
    // The schedule is deleted before the person it refers to.
    Personen->DelPerson(Personen->Items(0));
    EXPECT_EQ(k->TagPersonenInfos().GetItems(0)->Person(), nullptr);
    EXPECT_FALSE(rot(10));

    // Saved and read again, the object keeps the id of the entry.
    const QByteArray satz = Written([&](TWriter& w) { k->_Write(w); });
    auto gelesen = Anordnung(ktMonatBlock1);
    ReadFrom(satz, [&](TReader& r) {
        // The record's head, a Boolean and an Integer, is read here, because _Read expects only
        // the body.
        r.ReadBoolean();
        r.ReadInteger();
        gelesen->_Read(r);
    });
    ASSERT_EQ(gelesen->TagPersonenInfos().Count(), 1);
    // The entry keeps id 1 even though no person has that id any longer, and the entry stays
    // shown.
    EXPECT_EQ(gelesen->TagPersonenInfos().GetItems(0)->ItemID(), 1);
    EXPECT_TRUE(gelesen->TagPersonenInfos().GetItems(0)->Anzeigen());
}

}  // namespace
