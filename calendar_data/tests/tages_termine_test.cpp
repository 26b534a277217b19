/*
 * Tests collecting one group's appointments for a day or a period into the global TagesTermine
 * list, the text of an entry, and the drawing of a day column. Einzel and Woechentlich add single
 * and weekly appointments to FGruppe and return them, so tests can change flags after adding. Each
 * collecting call replaces the list, which is why Pruefe can expect exactly one entry after every
 * day.
 */
#include "calendar_data/tests/termin_test_hilfen.h"

#include "text/font_info.h"

using namespace kalender_test;

namespace {

class TagesTermineTest : public TerminTest {
protected:
    TETerminInfo* Einzel(const QString& Text, TDateTime Beginn, TDateTime Ende, TTerminGruppe* Gruppe = nullptr)
    {
        // Ownership moves into ETermine; the returned pointer lets a test change the appointment
        // later.
        auto info = std::make_unique<TETerminInfo>(Gruppe ? Gruppe : FGruppe);
        info->SetText(Text);
        info->SetBeginn(Beginn);
        info->SetEnde(Ende);
        return ETermine->AddInfo(std::move(info));
    }

    TWTerminInfo* Woechentlich(const QString& Text, TDateTime Start, TDateTime Beginn, TDateTime Ende)
    {
        auto info = std::make_unique<TWTerminInfo>(FGruppe);
        info->SetText(Text);
        // Art wtaAlleXWochen with X 1 repeats every week from Start. Beginn and Ende are times of
        // day, so Uhr(22) to Uhr(6) runs over midnight.
        info->SetArt(wtaAlleXWochen);
        info->SetXValue(1);
        info->SetStartDatum(Start);
        info->SetBeginn(Beginn);
        info->SetEnde(Ende);
        return WTermine->AddInfo(std::move(info));
    }

    struct TErwartet {
        double Beginn;
        double Ende;
        bool Ganztaegig;
    };
    // Beginn and Ende are fractions of the collected day: 0 is its start and 1 its end.
    static void Pruefe(const TErwartet& E)
    {
        ASSERT_EQ(TagesTermine->Count(), 1);
        const TTagesTermin& t = TagesTermine->Items(0);
        EXPECT_NEAR(t.Beginn, E.Beginn, 1e-9);
        EXPECT_NEAR(t.Ende, E.Ende, 1e-9);
        EXPECT_EQ(t.Ganztaegig, E.Ganztaegig);
        EXPECT_TRUE(t.Einzeln);
    }
};

TEST_F(TagesTermineTest, ASingleAppointmentOverThreeDays)
{
    // Monday 10:00 to Wednesday 16:00, then the same with an open end.
    TETerminInfo* t = Einzel(QStringLiteral("X"), D(6, 5, 2024) + Uhr(10), D(8, 5, 2024) + Uhr(16));
    // The first day runs from 10:00 to the end of the day, the middle day is whole and all-day,
    // and the last ends at 16:00. With an open end the last day runs to 1 and is still not
    // all-day.
    const TErwartet geschlossen[] = {{Uhr(10), 1, false}, {0, 1, true}, {0, Uhr(16), false}};
    const TErwartet offen[] = {{Uhr(10), 1, false}, {0, 1, true}, {0, 1, false}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(SammleTermineTag(st_DE, OE_XY, FGruppe, uint16_t(6 + i), 5, 2024, true, true));
        Pruefe(geschlossen[i]);
    }
    t->SetEndeOffen(true);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        SammleTermineTag(st_DE, OE_XY, FGruppe, uint16_t(6 + i), 5, 2024, true, true);
        Pruefe(offen[i]);
    }
    // The day after the end yields nothing, even with the open end.
    EXPECT_FALSE(SammleTermineTag(st_DE, OE_XY, FGruppe, 9, 5, 2024, true, true));
    // With the last flag false, nothing is collected for a day the appointment covers.
    EXPECT_FALSE(SammleTermineTag(st_DE, OE_XY, FGruppe, 7, 5, 2024, true, false));
    EXPECT_FALSE(SammleTermineTag(st_DE, OE_XY, TerminGruppen->Standard(), 7, 5, 2024, true, true))
        << "another group's single appointment is not collected";
}

TEST_F(TagesTermineTest, RecurringBeforeSingleAndAllDayBeforeTimed)
{
    Einzel(QStringLiteral("Einzeln acht"), D(6, 5, 2024) + Uhr(8), D(6, 5, 2024) + Uhr(9));
    Woechentlich(QStringLiteral("Wieder neun"), D(6, 5, 2024), Uhr(9), Uhr(10));
    Woechentlich(QStringLiteral("Wieder ganz"), D(6, 5, 2024), 0.5, 0.5)->SetGanztaegig(true);
    TWTerminInfo* offen = Woechentlich(QStringLiteral("Wieder offen"), D(6, 5, 2024), Uhr(7), Uhr(6));
    offen->SetEndeOffen(true);
    Woechentlich(QStringLiteral("Versteckt"), D(6, 5, 2024), Uhr(7), Uhr(8))->SetAnzeigen(false);
    ASSERT_TRUE(SammleTermineTag(st_DE, OE_XY, FGruppe, 6, 5, 2024, true, true));
    QStringList texte;
    for (int i = 0; i < TagesTermine->Count(); ++i)
        texte << TagesTermine->Items(i).Text;
    // Recurring entries come before single ones, and among recurring ones the all-day entry comes
    // first, then by time. The hidden one is left out.
    EXPECT_EQ(texte, (QStringList{"Wieder ganz", "Wieder offen", "Wieder neun", "Einzeln acht"}));
    // The open end stretches "Wieder offen" to the end of the day, although its stored end time
    // lies before its start.
    EXPECT_EQ(TagesTermine->Items(1).Ende, 1);
    EXPECT_EQ(TagesTermine->Items(2).Ende, Uhr(10));
}

TEST_F(TagesTermineTest, PeriodListsMarkedRecurringOnesOnceWithInfo)
{
    TWTerminInfo* markiert = Woechentlich(QStringLiteral("Markiert"), D(6, 5, 2024), Uhr(22), Uhr(6));
    markiert->SetMarkieren(true);
    Woechentlich(QStringLiteral("Ohne"), D(6, 5, 2024), Uhr(9), Uhr(10));
    TETerminInfo* e = Einzel(QStringLiteral("Einzeln"), D(7, 5, 2024) + Uhr(8), D(7, 5, 2024) + Uhr(9));
    e->SetMarkieren(false);
    Einzel(QStringLiteral("Fremd"), D(7, 5, 2024) + Uhr(8), D(7, 5, 2024) + Uhr(9), TerminGruppen->Standard());
    // Occurrences are calculated for 2024 to 2026 before the period is collected.
    WTermine->BerechneTermine(st_DE, OE_XY, FGruppe, 2024, 2026, true);

    // With the info flags, the marked weekly appointment appears once with its pointer and its
    // time of day, Uhr(22), rather than a date. "Ohne" and the other group's "Fremd" are left out,
    // and the single one appears with colour 0.
    ASSERT_TRUE(SammleTermineZeitraum(D(1, 5, 2024), D(31, 5, 2024), true, true, true, FGruppe));
    ASSERT_EQ(TagesTermine->Count(), 2);
    EXPECT_EQ(TagesTermine->Items(0).Text, QStringLiteral("Einzeln"));
    EXPECT_EQ(TagesTermine->Items(0).Farbe, 0u);
    EXPECT_EQ(TagesTermine->Items(1).Termin, markiert);
    EXPECT_EQ(TagesTermine->Items(1).Beginn, Uhr(22));

    // Without the info: each occurrence once, its next day not again.
    ASSERT_TRUE(SammleTermineZeitraum(D(1, 5, 2024), D(31, 5, 2024), true, false, false, FGruppe));
    ASSERT_EQ(TagesTermine->Count(), 4);
    EXPECT_NEAR(TagesTermine->Items(0).Beginn, D(6, 5, 2024) + Uhr(22), 1e-9);
    EXPECT_NEAR(TagesTermine->Items(3).Beginn, D(27, 5, 2024) + Uhr(22), 1e-9);
}

TEST_F(TagesTermineTest, EntryTexts)
{
    struct TFall {
        TTagesTermin Eintrag;
        const char* Text;
    };
    TFall faelle[] = {
        {{0, false, Uhr(16), false, 0, 0, QStringLiteral("X"), nullptr, true}, "bis 16:00 X"},
        {{Uhr(10), false, 1, true, 0, 0, QStringLiteral("X"), nullptr, true}, "10:00 -> ??? X"},
        {{0, true, 1, false, 0, 0, QStringLiteral("X"), nullptr, true}, "X (ganztägig)"},
        {{Uhr(8), false, Uhr(9, 30), false, 0, 0, QStringLiteral("X"), nullptr, false}, "08:00 - 09:30 X"},
    };
    for (const TFall& f : faelle)
        EXPECT_EQ(TagesTerminText(f.Eintrag), QString::fromUtf8(f.Text));
}

TEST_F(TagesTermineTest, DayColumnAlongItsTimeScale)
{
    TagesTermine->Clear();
    TagesTermine->Add({Uhr(8), false, Uhr(9), false, 0, 0, QStringLiteral("A"), nullptr, true});
    TagesTermine->Add({Uhr(20), false, Uhr(21), false, 0, 0, QStringLiteral("Spät"), nullptr, false});
    const TFontInfo einzeln(QStringLiteral("Arial"), 5, 0xFFFF0000);
    const TFontInfo wieder(QStringLiteral("Arial"), 5, 0xFF0000FF);
    // 06:00 at the top, 18:00 at the bottom of 240: 08:00 to 09:00 is y 40 to 60.
    auto bild = Zeichne(100, 240, [&](TMyGraphics& g) {
        ZeichneTermine(g, TGPRectF(0, 0, 100, 240), Uhr(6), Uhr(18), einzeln, wieder, true, false, false);
    });
    EXPECT_NEAR(Getoent(*bild, 60).first, 20, 1) << "the end's cross line";
    EXPECT_NEAR(Getoent(*bild, 60).second, 40, 1);
    // Row 60, the 09:00 line, is in the single appointment's colour, while row 62 below it is
    // still white.
    EXPECT_EQ(Pixel(*bild, 25, 60), 0xFFFF0000u);
    EXPECT_EQ(Pixel(*bild, 25, 62), 0xFFFFFFFFu);
    EXPECT_EQ(Pixel(*bild, 30, 50), 0xFFFF0000u) << "the duration line";
    // Reddish and bluish text pixels, antialiased or not.
    const auto rot = [&](int x, int y) {
        const ARGB c = Pixel(*bild, x, y);
        return c != 0xFFFFFFFF && ((c >> 16) & 0xFF) > (c & 0xFF) + 60;
    };
    const auto blau = [&](int x, int y) {
        const ARGB c = Pixel(*bild, x, y);
        return c != 0xFFFFFFFF && (c & 0xFF) > ((c >> 16) & 0xFF) + 60;
    };
    bool obenRot = false, davorRot = false, untenBlau = false, mitteBlau = false;
    for (int x = 0; x < 20; ++x) {
        for (int y = 40; y < 47; ++y)
            obenRot |= rot(x, y);
        for (int y = 30; y < 39; ++y)
            davorRot |= rot(x, y);
    }
    for (int x = 0; x < 100; ++x) {
        for (int y = 226; y < 240; ++y)
            untenBlau |= blau(x, y);
        for (int y = 100; y < 220; ++y)
            mitteBlau |= blau(x, y);
    }
    EXPECT_TRUE(obenRot) << "the text starts at 08:00";
    EXPECT_FALSE(davorRot);
    // 20:00 lies past 18:00, the bottom of the column, so its text is placed in the last rows, 226
    // to 239, and nowhere in the middle.
    EXPECT_TRUE(untenBlau) << "20:00 lies below the column: its text at the bottom";
    EXPECT_FALSE(mitteBlau);
}

TEST_F(TagesTermineTest, AllDayTextTurnedWithArrows)
{
    TagesTermine->Clear();
    TagesTermine->Add({0, true, 1, false, 0, 0, QStringLiteral("Urlaub"), nullptr, true});
    const TFontInfo font(QStringLiteral("Arial"), 6, 0xFF00FF00);
    auto bild = Zeichne(40, 240, [&](TMyGraphics& g) {
        ZeichneTermine(g, TGPRectF(0, 0, 40, 240), Uhr(6), Uhr(18), font, font, false, true, true);
    });
    // The arrows run on one line from the text up to the top and down to
    // the bottom of the column; the text lies between them.
    const auto oben = Getoent(*bild, 3), unten = Getoent(*bild, 236), mitte = Getoent(*bild, 120);
    ASSERT_GE(oben.first, 0);
    EXPECT_LE(oben.second - oben.first, 3);
    // Rows 3 and 236 give the same span, so both arrows share one line.
    EXPECT_EQ(oben, unten);
    EXPECT_GT(mitte.second - mitte.first, 4) << "the turned text is wider than the line";
    EXPECT_LE(mitte.first, oben.first);
    EXPECT_GE(mitte.second, oben.second);
    EXPECT_EQ(Getoent(*bild, 0).first, oben.first) << "the arrow reaches the top";
}

}  // namespace
