/*
 * Tests the two line-pick frames of the week calendar: one picks grid lines in the date area and
 * the other picks lines in the day columns, each from a preview the user clicks. The helpers paint
 * the calendar once so it has a cell size, send a left-button press at a widget point, and find a
 * rectangle's centre. A picked line fills the line group, and the limits of its inputs keep the
 * start index below the end index; the line can also be reset. The day frame greys its in-date-row
 * boxes while no line is picked, and it redraws its preview before raising its notice.
 */
#include "calendar/feld_wo_kal.h"
#include "calendar/tag_gitter.h"
#include "calendar/tests/feiertag_umgebung.h"
#include "controls/image_buttons.h"
#include "controls/line_style.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "dialogs/calendar/fra_wo_kal_linien_datum.h"
#include "dialogs/calendar/fra_wo_kal_linien_tag.h"
#include "dialogs/calendar/linien_vorschau.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QImage>
#include <QApplication>
#include <QMouseEvent>

#include <memory>

namespace {

// The week calendar painted once, so that it knows its cell size.
void Malen(TFeldWochenKal& Feld)
{
    // Painting over 1400 by 500 pixels is what gives the field a nonzero ZellenBreite; the bitmap
    // itself is discarded.
    TGPBitmap bild(1400, 500);
    TMyGraphics g(&bild);
    Feld.PaintKalender(g, {0, 0, 1400, 500});
}

void Klick(QWidget* Box, const QPoint& P)
{
    // Only a press is sent, at P in the box's own coordinates, with the global position derived
    // from P.
    QMouseEvent druck(QEvent::MouseButtonPress, P, Box->mapToGlobal(P), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(Box, &druck);
}

QPoint Mitte(const TRect& R) { return QPoint((R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2); }

struct FraWoKalLinienDatumTest : ::testing::Test {
    FraWoKalLinienDatumTest()
    {
        Frame.OnChanged = [this](TObject*) { ++Meldungen; };
        // The frame is shown at construction so that its preview can be grabbed and clicked.
        Frame.show();
    }

    // Painting the calendar looks up the holidays of its week.
    TFeiertagUmgebung Umgebung{2024};
    std::unique_ptr<TFeldWochenKal> Feld = std::make_unique<TFeldWochenKal>(nullptr, nullptr, 0, 0);
    TFraWoKalLinienDatum Frame;
    int Meldungen = 0;
};

TEST_F(FraWoKalLinienDatumTest, WithoutACellWidthNothingIsDrawnOrPicked)
{
    ASSERT_EQ(Feld->ZellenBreite(), 0);
    Feld->GitterLinien().SetAnzeigen(true);
    Frame.SetInfos(Feld.get());
    // Without a cell width the preview stays white, which is checked at every fourth pixel in each
    // direction.
    const QImage bild = Frame.PBDatGitter->grab().toImage();
    for (int x = 0; x < bild.width(); x += 4)
        for (int y = 0; y < bild.height(); y += 4)
            ASSERT_EQ(bild.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
    // A click then picks no line and raises no notice.
    Klick(Frame.PBDatGitter, QPoint(130, 10));
    EXPECT_EQ(Frame.DatGitterLinie(), nullptr);
    EXPECT_EQ(Meldungen, 0);
}

TEST_F(FraWoKalLinienDatumTest, APickedLineKeepsItsStartBeforeItsEndAndResets)
{
    Malen(*Feld);
    ASSERT_GT(Feld->ZellenBreite(), 0);
    Feld->GitterLinien().SetAnzeigen(true);
    Frame.SetInfos(Feld.get());
    EXPECT_EQ(Frame.GBDatGitterLinie->title(), QStringLiteral("Keine Linie ausgewählt"));
    EXPECT_FALSE(Frame.GBDatGitterLinie->isEnabled());

    TTagGitterLinie& linie = Feld->GitterLinien().VLinie(0);
    Frame.SelectLine(&linie);
    EXPECT_TRUE(Frame.GBDatGitterLinie->isEnabled());
    EXPECT_EQ(Frame.GBDatGitterLinie->title(), QStringLiteral("Vertikale Linie 1:"));
    // Start 3 raises the end's minimum to 4, and end 10 lowers the start's maximum to 9, so the
    // start stays below the end.
    Frame.IIDatGLStartIdx->SetValue(3);
    Frame.IIDatGLStartIdx->OnChangeValue(Frame.IIDatGLStartIdx);
    EXPECT_EQ(linie.StartIdx(), 3);
    EXPECT_EQ(Frame.IIDatGLEndeIdx->Min(), 4);
    Frame.IIDatGLEndeIdx->SetValue(10);
    Frame.IIDatGLEndeIdx->OnChangeValue(Frame.IIDatGLEndeIdx);
    EXPECT_EQ(linie.EndeIdx(), 10);
    EXPECT_EQ(Frame.IIDatGLStartIdx->Max(), 9);
    linie.LineStyle().SetUsed(true);
    // Reset clears the line style and sets the end to 35 but leaves the start at 3. The start, end
    // and reset changes give three notices.
    Frame.BtnDatGLReset->OnClick(Frame.BtnDatGLReset);
    EXPECT_FALSE(linie.LineStyle().Used());
    EXPECT_EQ(linie.EndeIdx(), 35);
    EXPECT_EQ(linie.StartIdx(), 3);
    EXPECT_EQ(Meldungen, 3);
}

TEST_F(FraWoKalLinienDatumTest, AClickOnAMarkerPicksItsLine)
{
    Malen(*Feld);
    Feld->GitterLinien().SetAnzeigen(true);
    Frame.SetInfos(Feld.get());
    // Grabbing paints the preview once, after which the marker rectangle of VLinie(1) is expected
    // to be non-empty.
    Frame.PBDatGitter->grab();
    const TRect marke = Feld->GitterLinien().VLinie(1).Dreieck1();
    ASSERT_GT(marke.Right, marke.Left);
    Klick(Frame.PBDatGitter, Mitte(marke));
    EXPECT_EQ(Frame.DatGitterLinie(), &Feld->GitterLinien().VLinie(1));
    EXPECT_EQ(Frame.GBDatGitterLinie->title(), QStringLiteral("Vertikale Linie 2:"));
    EXPECT_EQ(Meldungen, 0);
}

struct FraWoKalLinienTagTest : ::testing::Test {
    FraWoKalLinienTagTest()
    {
        // The preview is grabbed inside the notice handler, so tests see it as it was at the
        // moment the host was told.
        Frame.OnChanged = [this](TObject*) {
            ++Meldungen;
            BeiMeldung = Frame.PBTagGitter->grab().toImage();
        };
    }

    std::unique_ptr<TFeldWochenKal> Feld = std::make_unique<TFeldWochenKal>(nullptr, nullptr, 0, 0);
    TFraWoKalLinienTag Frame;
    int Meldungen = 0;
    QImage BeiMeldung;
};

TEST_F(FraWoKalLinienTagTest, AHiddenPageLoadsOnShowWithTheInDateRowBoxesGreyed)
{
    Feld->SetTagSpalten(3);
    Frame.SetInfos(Feld.get());
    EXPECT_TRUE(Frame.MustUpdate());
    Frame.show();
    EXPECT_EQ(Frame.IITagSpalten->Value(), 3);
    // With no line picked, both in-date-row boxes show partially checked and the line group is
    // disabled.
    EXPECT_EQ(Frame.CBInDatZeileOben->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(Frame.CBInDatZeileUnten->checkState(), Qt::PartiallyChecked);
    EXPECT_FALSE(Frame.GBTagGitterLinie->isEnabled());
    EXPECT_EQ(Meldungen, 0);
}

TEST_F(FraWoKalLinienTagTest, NewColumnsAreInThePreviewBeforeTheNotice)
{
    Feld->TagSpaLinien().SetAnzeigen(true);
    for (int i = 0; i < 3; ++i) {
        Feld->TagSpaLinien().VLinie(i).LineStyle().SetUsed(true);
        Feld->TagSpaLinien().VLinie(i).LineStyle().SetColor(0xFFFF0000);
    }
    Feld->SetTagSpalten(2);
    Frame.show();
    Frame.SetInfos(Feld.get());
    // Going from 2 to 4 columns places lines at the quarters of the cell; the first three lines
    // were made red beforehand.
    Frame.IITagSpalten->SetValue(4);
    Frame.IITagSpalten->OnChangeValue(Frame.IITagSpalten);
    EXPECT_EQ(Feld->TagSpalten(), 4);
    ASSERT_EQ(Meldungen, 1);
    const TGPRectF zelle = Frame.TagZellRect();
    const int y = int(zelle.Y + zelle.Height / 2);
    // A pixel counts as red when its red is above 200 and its green below 80, searched within one
    // pixel either side of X at the cell's vertical middle.
    const auto rot = [&](float X) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QColor c = BeiMeldung.pixelColor(int(X) + dx, y);
            if (c.red() > 200 && c.green() < 80)
                return true;
        }
        return false;
    };
    // Red at 1/4, 2/4 and 3/4 of the cell width, and none at 1/8, shows that the four-column
    // layout was drawn before the notice was raised.
    for (int viertel = 1; viertel <= 3; ++viertel)
        EXPECT_TRUE(rot(zelle.X + zelle.Width * float(viertel) / 4)) << viertel;
    EXPECT_FALSE(rot(zelle.X + zelle.Width / 8));
}

TEST_F(FraWoKalLinienTagTest, APickedLineTakesTheInDateRowFlags)
{
    Feld->TagSpaLinien().SetAnzeigen(true);
    Frame.show();
    Frame.SetInfos(Feld.get());
    TTagGitterLinie& linie = Feld->TagSpaLinien().VLinie(0);
    linie.SetInDatZeileOben(false);
    Frame.SelectLine(&linie);
    // Picking a line shows its false flag as unchecked rather than partial; one click then stores
    // true and raises one notice.
    EXPECT_EQ(Frame.CBInDatZeileOben->checkState(), Qt::Unchecked);
    Frame.CBInDatZeileOben->click();
    EXPECT_TRUE(linie.InDatZeileOben());
    EXPECT_EQ(Frame.CBInDatZeileOben->checkState(), Qt::Checked);
    EXPECT_EQ(Meldungen, 1);
}

}  // namespace
