/*
 * Tests for the day grid lines page, which draws a calendar cell with markers for each grid line
 * and edits the line picked with a click. The fixture shows the frame and counts every OnChanged
 * notice, so each test can check how many notices an action raised. Malen gives the TFeldKalender
 * a cell size. Each test then binds with SetInfos, and the paint box must be painted before its
 * marker positions exist. Tests act on the frame through synthetic mouse presses, direct value
 * setting followed by the change handler, and check box clicks.
 */
#include "calendar/feld_kalender.h"
#include "calendar/tag_gitter.h"
#include "controls/image_buttons.h"
#include "controls/line_style.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "dialogs/calendar/fra_kal_linien_tag.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>

#include <memory>

namespace {

// Sends only a left button press, with no release, straight to the widget, so the pick is handled
// before the call returns.
void Klick(QWidget* Box, const QPoint& P)
{
    QMouseEvent druck(QEvent::MouseButtonPress, P, Box->mapToGlobal(P), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(Box, &druck);
}

// Integer midpoint of a rectangle, truncated: Left 10 and Right 21 give x 15.
QPoint Mitte(const TRect& R) { return QPoint((R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2); }

// The day-lines page of a calendar object, counting its notices.
struct FraKalLinienTagTest : ::testing::Test {
    FraKalLinienTagTest()
    {
        // Counts every notice the page raises, whatever its cause.
        Frame.OnChanged = [this](TObject*) { ++Meldungen; };
        Frame.show();
    }
    // The calendar laid out once, so that it knows its cell size.
    void Malen()
    {
        TGPRectF zelle;
        // Lays the calendar out into a 700 by 350 area, which sets a nonzero cell width. The
        // ASSERT only leaves this helper, so callers keep running after a failure here.
        Feld->CalcZellGroessen(zelle, {0, 0, 700, 350}, 7, 7, false, false, true, true);
        ASSERT_GT(Feld->ZellenBreite(), 0);
    }
    // SetValue alone is not relied on to reach the page, so the change handler is called
    // explicitly, as a user edit would.
    void Wert(TIntInput* Input, int32_t Wert)
    {
        Input->SetValue(Wert);
        Input->OnChangeValue(Input);
    }

    std::unique_ptr<TFeldKalender> Feld = std::make_unique<TFeldKalender>(nullptr, nullptr, 0, 0);
    TFraKalLinienTag Frame;
    int Meldungen = 0;
};

TEST_F(FraKalLinienTagTest, WithoutACellWidthTheBoxIsWhiteAndNothingIsPicked)
{
    // A freshly built calendar has no cell width; the whole test depends on that.
    ASSERT_EQ(Feld->ZellenBreite(), 0);
    Feld->TagGitterLinien().SetAnzeigen(true);
    Frame.SetInfos(Feld.get());
    const QImage bild = Frame.PBGitter->grab().toImage();
    // Samples every third pixel in both directions and expects pure white throughout.
    for (int x = 0; x < bild.width(); x += 3)
        for (int y = 0; y < bild.height(); y += 3)
            ASSERT_EQ(bild.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
    EXPECT_EQ(Frame.BmpBuffer().size(), Frame.PBGitter->size());
    EXPECT_EQ(Frame.BmpBuffer().format(), QImage::Format_ARGB32);
    // Clicks near the top middle, where a marker would lie; without a cell nothing is picked and
    // no notice is raised.
    Klick(Frame.PBGitter, QPoint(Frame.PBGitter->width() / 2, 8));
    EXPECT_EQ(Frame.GitterLine(), nullptr);
    EXPECT_EQ(Meldungen, 0);
}

TEST_F(FraKalLinienTagTest, NoLineIsPickedBeforeTheCellWasDrawn)
{
    Malen();
    Feld->TagGitterLinien().SetAnzeigen(true);
    Frame.hide();
    Frame.SetInfos(Feld.get());
    Frame.show();
    // The markers' places are computed by the paint that has not run yet.
    Klick(Frame.PBGitter, QPoint(Frame.PBGitter->width() / 2, 8));
    EXPECT_EQ(Frame.GitterLine(), nullptr);
}

TEST_F(FraKalLinienTagTest, AMarkerPicksItsLineInsideTheFittedCell)
{
    Malen();
    Feld->TagGitterLinien().SetAnzeigen(true);
    Frame.SetInfos(Feld.get());
    EXPECT_EQ(Frame.GBGitterLinie->Caption(), QStringLiteral("Keine Linie ausgewählt"));
    EXPECT_FALSE(Frame.GBGitterLinie->Enabled());
    // Grabbing forces a paint, which computes ZellRect and the marker rectangles used below.
    Frame.PBGitter->grab();
    const TGPRectF zelle = Frame.ZellRect();
    // Fitted with its aspect into the box less 20 pixels on each side.
    EXPECT_GE(zelle.X, 20 - 0.5f);
    EXPECT_GE(zelle.Y, 20 - 0.5f);
    EXPECT_LE(zelle.X + zelle.Width, float(Frame.PBGitter->width()) - 20 + 0.5f);
    EXPECT_LE(zelle.Y + zelle.Height, float(Frame.PBGitter->height()) - 20 + 0.5f);
    // The fitted cell keeps the calendar's cell aspect ratio, within 0.01.
    EXPECT_NEAR(zelle.Width / zelle.Height, Feld->ZellenBreite() / Feld->ZellenHoehe(), 0.01);

    const TRect marke = Feld->TagGitterLinien().VLinie(1).Dreieck1();
    ASSERT_GT(marke.Right, marke.Left);
    Klick(Frame.PBGitter, Mitte(marke));
    EXPECT_EQ(Frame.GitterLine(), &Feld->TagGitterLinien().VLinie(1));
    EXPECT_EQ(Frame.GBGitterLinie->Caption(), QStringLiteral("Vertikale Linie 2:"));
    EXPECT_TRUE(Frame.GBGitterLinie->Enabled());
    // A click in the middle of the cell hits no marker and clears the pick. Picking never
    // notifies.
    Klick(Frame.PBGitter, QPoint(int(zelle.X + zelle.Width / 2), int(zelle.Y + zelle.Height / 2)));
    EXPECT_EQ(Frame.GitterLine(), nullptr);
    EXPECT_EQ(Meldungen, 0);
}

TEST_F(FraKalLinienTagTest, StartAndEndFollowEachOtherAndResetTakesTheLineOutOfUse)
{
    Malen();
    Feld->TagGitterLinien().SetAnzeigen(true);
    Frame.SetInfos(Feld.get());
    TTagGitterLinie& linie = Feld->TagGitterLinien().HLinie(2);
    Frame.ShowLine(&linie);
    EXPECT_EQ(Frame.GBGitterLinie->Caption(), QStringLiteral("Horizontale Linie 3:"));

    // Start 3 raises the end input's minimum to 4. End 10 then lowers the start input's maximum to
    // 9.
    Wert(Frame.IIGLStartIdx, 3);
    EXPECT_EQ(linie.StartIdx(), 3);
    EXPECT_EQ(Frame.IIGLEndeIdx->Min(), 4);
    Wert(Frame.IIGLEndeIdx, 10);
    EXPECT_EQ(linie.EndeIdx(), 10);
    EXPECT_EQ(Frame.IIGLStartIdx->Max(), 9);

    Frame.LSBGLStil->SetLineUsed(true);
    Frame.LSBGLStil->SetLineColor(0xFFFF0000);
    // The style box's setters are followed by its change handler, which copies the style into the
    // line.
    Frame.LSBGLStil->OnChanged(Frame.LSBGLStil);
    EXPECT_TRUE(linie.LineStyle().Used());
    EXPECT_EQ(linie.LineStyle().Color(), 0xFFFF0000u);

    // Reset restores a grey, 1 pixel wide, solid, unused style and end index 35, and leaves start
    // 3 unchanged.
    Frame.BtnGLReset->OnClick(Frame.BtnGLReset);
    EXPECT_FALSE(linie.LineStyle().Used());
    EXPECT_EQ(linie.LineStyle().Color(), 0xFF808080u);
    EXPECT_FLOAT_EQ(linie.LineStyle().Width(), 1.0f);
    EXPECT_EQ(linie.LineStyle().Style(), edsSolid);
    EXPECT_EQ(linie.EndeIdx(), 35);
    EXPECT_EQ(linie.StartIdx(), 3);
    EXPECT_FALSE(Frame.LSBGLStil->LineUsed());
    EXPECT_EQ(Frame.IIGLEndeIdx->Value(), 35);
    // Four notices in total: start, end, style and reset.
    EXPECT_EQ(Meldungen, 4);

    // Binding again drops the picked line.
    Frame.SetInfos(Feld.get());
    EXPECT_EQ(Frame.GitterLine(), nullptr);
    EXPECT_EQ(Frame.GBGitterLinie->Caption(), QStringLiteral("Keine Linie ausgewählt"));
    EXPECT_FALSE(Frame.GBGitterLinie->Enabled());
    EXPECT_EQ(Meldungen, 4);
}

TEST_F(FraKalLinienTagTest, TheSwitchDisablesTheGroupEvenWithALinePicked)
{
    Malen();
    Feld->TagGitterLinien().SetAnzeigen(true);
    Frame.SetInfos(Feld.get());
    Frame.ShowLine(&Feld->TagGitterLinien().VLinie(0));
    ASSERT_TRUE(Frame.GBGitterLinie->Enabled());
    // Each click flips Anzeigen and raises one notice. The line group follows the switch even
    // while a line stays picked.
    Frame.CPGitterLinien->CheckBox()->click();
    EXPECT_FALSE(Feld->TagGitterLinien().Anzeigen());
    EXPECT_FALSE(Frame.GBGitterLinie->Enabled());
    Frame.CPGitterLinien->CheckBox()->click();
    EXPECT_TRUE(Feld->TagGitterLinien().Anzeigen());
    EXPECT_TRUE(Frame.GBGitterLinie->Enabled());
    EXPECT_EQ(Meldungen, 2);
}

}  // namespace
