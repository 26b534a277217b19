/*
 * Prints whole pages through the DruckTest fixture, which records each print job with its title,
 * duplex flag and output file, and checks both the output and the state left afterwards. The first
 * test places an A5 booklet page on an A4 sheet and renders the job's file to pictures to find the
 * month colour, the white margin and the cut marks. The second makes a field fail and checks that
 * no job stays open.
 */
#include "app/frm_main_druck.h"
#include "document/document_state.h"
#include "output/tests/print_fixture.h"

namespace {

using KompletteSeiteTest = DruckTest;

// Whether anything but white lies in the rectangle (tenths of a
// millimetre) of the page rendered at Dpi.
bool Gezeichnet(const QImage& Bild, int Dpi, float X1, float Y1, float X2, float Y2)
{
    // Converts tenths of a millimetre to pixels at 254 tenths to the inch: 250 at 150 dpi gives
    // int(147.6) = 147.
    const auto px = [Dpi](float V) { return int(V / 254.0f * float(Dpi)); };
    // Both bounds are inclusive, pixels outside the picture are skipped, and any grey below 220
    // counts as drawn.
    for (int y = px(Y1); y <= px(Y2); ++y)
        for (int x = px(X1); x <= px(X2); ++x)
            if (x >= 0 && y >= 0 && x < Bild.width() && y < Bild.height() && qGray(Bild.pixel(x, y)) < 220)
                return true;
    return false;
}

TEST_F(KompletteSeiteTest, BookletPageIsCentredOnTheSheetWithCutMarks)
{
    TLayoutKalender& kalender = NeuerKalender(kaHeftKalender, kfDIN_A5_Hochformat, ssDIN_A4, poPortrait);
    ASSERT_FLOAT_EQ(kalender.GetPageRect().Width, 1480);
    ASSERT_EQ(P->SheetWidth(), 2100);
    kalender.SetSchnittmarken(true);
    AktMonat = 3;
    AktJahr = 2021;
    KompletteSeiteDrucken(kalender, *P);
    ASSERT_EQ(Jobs->size(), 1u);
    EXPECT_EQ(Jobs->front().Titel, QStringLiteral("Heftkalender"));
    EXPECT_FALSE(Jobs->front().Duplex);
    EXPECT_EQ(Seiten(Jobs->front().Datei), 1);
    EXPECT_FALSE(P->Printing());
    EXPECT_FALSE(DruckAktiv);

    // The page's corner moved by ((2100 - 1480) / 2, (2970 - 2100) / 2).
    const std::vector<QImage> bilder = Bilder(Jobs->front().Datei);
    ASSERT_EQ(bilder.size(), 1u);
    // The point 150 tenths inside the moved corner should carry the month colour, while 100 tenths
    // left of it or above it should be white sheet.
    EXPECT_TRUE(Gleich(Farbe(bilder[0], 310 + 150, 435 + 150), MonatsFarbe(3)));
    EXPECT_TRUE(Gleich(Farbe(bilder[0], 310 - 100, 435 + 150), 0xFFFFFFFF));
    EXPECT_TRUE(Gleich(Farbe(bilder[0], 310 + 150, 435 - 100), 0xFFFFFFFF));

    // Cut marks beside the page's corners, left of its left edge.
    const QString prefix = Ordner.filePath(QStringLiteral("fein"));
    zk::testing::ToolOutput(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("150"),
                                                         QStringLiteral("-png"), Jobs->front().Datei, prefix});
    const QImage fein(prefix + QStringLiteral("-1.png"));
    ASSERT_FALSE(fein.isNull());
    // At 150 dpi, the box 250..300 by 425..445 lies just left of the page's left edge at 310 and
    // around its top corner at 435.
    EXPECT_TRUE(Gezeichnet(fein, 150, 250, 425, 300, 445));
    kalender.SetSchnittmarken(false);
    KompletteSeiteDrucken(kalender, *P);
    ASSERT_EQ(Jobs->size(), 2u);
    zk::testing::ToolOutput(QStringLiteral("pdftoppm"),
                            {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-png"), Jobs->back().Datei,
                             prefix + QStringLiteral("2")});
    const QImage ohne(prefix + QStringLiteral("2-1.png"));
    EXPECT_FALSE(Gezeichnet(ohne, 150, 250, 425, 300, 445));
}

TEST_F(KompletteSeiteTest, AFailingPageLeavesNoOpenJob)
{
    TLayoutKalender& kalender = NeuerKalender(kaHeftKalender, kfDIN_A5_Hochformat, ssDIN_A4, poPortrait);
    AktMonat = 2;
    AktJahr = 2021;
    // Month 2 is the month being printed, so a field throws during printing; the value goes back
    // to -1 afterwards so that later tests do not throw.
    TMarkeFeld::FehlerImMonat = 2;
    EXPECT_THROW(KompletteSeiteDrucken(kalender, *P), Exception);
    EXPECT_FALSE(P->Printing());
    EXPECT_FALSE(DruckAktiv);
    TMarkeFeld::FehlerImMonat = -1;
}

}  // namespace
