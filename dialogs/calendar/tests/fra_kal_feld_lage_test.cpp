/*
 * Tests the position frame that draws a cell as a grid of units in a paint box and lets the user
 * pick a rectangle of units. The fixture supplies the cell size through OnGetGroesse, records
 * count changes and reported rectangles, and returns a fixed complete rectangle through
 * OnGetKomplett. Bild sizes the box, loads the counts and grabs a paint; X and Y use the geometry
 * of that last paint, so a Bild call must come first. Dragging updates the selection and reports
 * only on release.
 */
#include "controls/format_label.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "dialogs/calendar/fra_kal_feld_lage.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>

#include <vector>

namespace {

// Outline, disabled outline, grid and background colours as drawn.
const QColor Schwarz(0, 0, 0);
const QColor Silber(192, 192, 192);
const QColor Grau(128, 128, 128);
const QColor Weiss(255, 255, 255);

// A position frame with a paint box of a chosen size and a cell of a
// chosen size, recording what it reports.
struct FraKalFeldLageTest : ::testing::Test {
    FraKalFeldLageTest()
    {
        Frame.InitFrame(kfttTagesfeld, QStringLiteral("Tagesfeld"));
        Frame.OnGetGroesse = [this](TObject*, float& B, float& H) {
            B = Breite;
            H = Hoehe;
        };
        // Columns go into Left and rows into Top of the recorded rectangle.
        Frame.OnChanged = [this](TObject*, int32_t S, int32_t Z) { Zaehlungen.push_back({S, Z, 0, 0}); };
        Frame.OnLageChanged = [this](TObject*, const TRect& Lage) { Lagen.push_back(Lage); };
        Frame.OnGetKomplett = [](TObject*, TRect& K) { K = {1, 1, 2, 2}; };
        Frame.show();
    }
    QImage Bild(int Box, int32_t Spalten, int32_t Zeilen)
    {
        Frame.PBGitter->setGeometry(0, 0, Box, Box);
        Frame.UpdateInfos(Spalten, Zeilen, false);
        return Frame.PBGitter->grab().toImage();
    }
    void Maus(QEvent::Type Art, int X, int Y)
    {
        // A release carries no pressed button; a press or move carries the left one.
        const Qt::MouseButtons knoepfe = Art == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent ereignis(Art, QPointF(X, Y), Frame.PBGitter->mapToGlobal(QPointF(X, Y)), Qt::LeftButton,
                             knoepfe, Qt::NoModifier);
        QApplication::sendEvent(Frame.PBGitter, &ereignis);
    }
    // The pixel centre of unit (Spalte, Zeile) of the last paint.
    int X(int Spalte) const { return Frame.AktFeldLinks() + Spalte * Frame.EinhBreite() + Frame.EinhBreite() / 2; }
    int Y(int Zeile) const { return Frame.AktFeldOben() + Zeile * Frame.EinhHoehe() + Frame.EinhHoehe() / 2; }

    TFraKalFeldLage Frame;
    float Breite = 10;
    float Hoehe = 10;
    std::vector<TRect> Zaehlungen;
    std::vector<TRect> Lagen;
};

TEST_F(FraKalFeldLageTest, TheCellIsFittedIntoTheBoxKeepingItsAspect)
{
    Breite = 300;
    Hoehe = 100;
    // A 300 by 100 cell in a 120 box gets units 120 wide and 120 * 100 / 300 = 40 high, centred at
    // (120 - 40) / 2 = 40. The outline therefore runs on rows 40 and 79.
    QImage bild = Bild(120, 1, 1);
    EXPECT_EQ(Frame.AktFeldOben(), 40);
    EXPECT_EQ(Frame.EinhBreite(), 120);
    EXPECT_EQ(Frame.EinhHoehe(), 40);
    EXPECT_EQ(bild.pixelColor(60, 39), Weiss);
    EXPECT_EQ(bild.pixelColor(60, 40), Schwarz);
    EXPECT_EQ(bild.pixelColor(60, 79), Schwarz);
    EXPECT_EQ(bild.pixelColor(60, 80), Weiss);
    EXPECT_EQ(bild.pixelColor(0, 60), Schwarz);
    EXPECT_EQ(bild.pixelColor(119, 60), Schwarz);

    // A cell without height is drawn square.
    Hoehe = 0;
    // With height 0 the cell is drawn square, filling the box from row 0 to 119.
    bild = Bild(120, 1, 1);
    EXPECT_EQ(Frame.AktFeldOben(), 0);
    EXPECT_EQ(Frame.EinhHoehe(), 120);
    EXPECT_EQ(bild.pixelColor(60, 0), Schwarz);
    EXPECT_EQ(bild.pixelColor(60, 119), Schwarz);
}

TEST_F(FraKalFeldLageTest, FineGridsShrinkBackIntoTheBoxAndStayHittable)
{
    struct Fall {
        int Box;
        int32_t EinhBreite;
    };
    for (const Fall& fall : {Fall{100, 2}, Fall{30, 1}}) {
        // With 35 columns a 100 box gives units 2 wide and a 30 box gives units 1 wide, with
        // height kept at least 1.
        Bild(fall.Box, 35, 1);
        EXPECT_EQ(Frame.EinhBreite(), fall.EinhBreite) << fall.Box;
        EXPECT_GE(Frame.EinhHoehe(), 1);
    }
    // At one pixel per unit every column is still reached, and a press
    // beyond the field takes the border unit.
    Lagen.clear();
    // The press at ten pixels in picks column 10, and the press at 29 picks column 29. A press
    // past the right edge and above the field picks the last column, 34.
    Maus(QEvent::MouseButtonPress, Frame.AktFeldLinks() + 10, Y(0));
    Maus(QEvent::MouseButtonRelease, Frame.AktFeldLinks() + 10, Y(0));
    Maus(QEvent::MouseButtonPress, 29, 29);
    Maus(QEvent::MouseButtonRelease, 29, 29);
    ASSERT_EQ(Lagen.size(), 2u);
    EXPECT_EQ(Lagen[0], (TRect{10, 0, 10, 0}));
    EXPECT_EQ(Lagen[1], (TRect{29, 0, 29, 0}));
    Maus(QEvent::MouseButtonPress, 100, -5);
    Maus(QEvent::MouseButtonRelease, 100, -5);
    EXPECT_EQ(Lagen.back(), (TRect{34, 0, 34, 0}));
}

TEST_F(FraKalFeldLageTest, MarkedUnitsGridAndOutlineAreDrawnInTheirColours)
{
    // Unit (1, 1) is filled in the palette's highlight colour. Grid lines lie at 50 and 75, that
    // is 2 * 25 and 3 * 25, in grey.
    Frame.SetEinhSelected({1, 1, 1, 1});
    QImage bild = Bild(100, 4, 4);
    ASSERT_EQ(Frame.EinhBreite(), 25);
    const QColor markiert = Frame.PBGitter->palette().color(QPalette::Active, QPalette::Highlight);
    EXPECT_EQ(bild.pixelColor(X(1), Y(1)), markiert);
    EXPECT_EQ(bild.pixelColor(X(2), Y(1)), Weiss);
    EXPECT_EQ(bild.pixelColor(50, Y(3)), Grau);
    EXPECT_EQ(bild.pixelColor(X(3), 75), Grau);

    // Without the grid the lines turn white, while the selection and the black outline stay.
    Frame.CBGitterAnzeigen->setChecked(false);
    bild = Frame.PBGitter->grab().toImage();
    EXPECT_EQ(bild.pixelColor(50, Y(3)), Weiss);
    EXPECT_EQ(bild.pixelColor(X(1), Y(1)), markiert);
    EXPECT_EQ(bild.pixelColor(0, 50), Schwarz);

    // When disabled, the outline turns silver and the selection is no longer drawn.
    Frame.SetEnabled(false);
    bild = Frame.PBGitter->grab().toImage();
    EXPECT_EQ(bild.pixelColor(0, 50), Silber);
    EXPECT_EQ(bild.pixelColor(X(1), Y(1)), Weiss);
}

TEST_F(FraKalFeldLageTest, DraggingReportsTheOrderedRectangleOnReleaseOnly)
{
    Bild(100, 5, 5);
    // During the drag the selection keeps press and current unit unordered as {4, 3, 1, 0}, and
    // nothing is reported. The release reports it ordered as {1, 0, 4, 3}.
    Maus(QEvent::MouseButtonPress, X(4), Y(3));
    Maus(QEvent::MouseMove, X(1), Y(0));
    EXPECT_TRUE(Lagen.empty());
    EXPECT_EQ(Frame.EinhSelected(), (TRect{4, 3, 1, 0}));
    Maus(QEvent::MouseButtonRelease, X(1), Y(0));
    ASSERT_EQ(Lagen.size(), 1u);
    EXPECT_EQ(Lagen[0], (TRect{1, 0, 4, 3}));
}

TEST_F(FraKalFeldLageTest, TheCompleteContentOfAContentPageCannotBePlaced)
{
    Bild(100, 5, 5);
    // In complete mode a click neither reports nor moves the selection.
    Frame.UpdateInfos(5, 5, true);
    Frame.SetEinhSelected({0, 0, 4, 4});
    Maus(QEvent::MouseButtonPress, X(2), Y(2));
    Maus(QEvent::MouseButtonRelease, X(2), Y(2));
    EXPECT_TRUE(Lagen.empty());
    EXPECT_EQ(Frame.EinhSelected(), (TRect{0, 0, 4, 4}));

    // A new count shows the complete content's own rectangle.
    Frame.IISpalten->SetValue(6);
    // A new count shows the rectangle returned by OnGetKomplett.
    Frame.IISpalten->OnChangeValue(Frame.IISpalten);
    EXPECT_EQ(Frame.EinhSelected(), (TRect{1, 1, 2, 2}));

    // A marking page places even the complete content.
    TFraKalFeldLage ferien;
    ferien.InitFrame(kfttFerien, QStringLiteral("Tagesfeld"));
    std::vector<TRect> lagen;
    ferien.OnLageChanged = [&](TObject*, const TRect& Lage) { lagen.push_back(Lage); };
    ferien.show();
    ferien.PBGitter->setGeometry(0, 0, 100, 100);
    ferien.UpdateInfos(5, 5, true);
    // Painted once so the unit geometry exists before the press; 100 pixels over 5 units puts (50,
    // 50) in unit 2.
    ferien.PBGitter->grab();
    QMouseEvent druck(QEvent::MouseButtonPress, QPointF(50, 50), QPointF(50, 50), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent los(QEvent::MouseButtonRelease, QPointF(50, 50), QPointF(50, 50), Qt::LeftButton, Qt::NoButton,
                    Qt::NoModifier);
    QApplication::sendEvent(ferien.PBGitter, &druck);
    QApplication::sendEvent(ferien.PBGitter, &los);
    ASSERT_EQ(lagen.size(), 1u);
    EXPECT_EQ(lagen[0], (TRect{2, 2, 2, 2}));
}

TEST_F(FraKalFeldLageTest, OnlyTheUsersCountsAreReported)
{
    // Counts loaded through UpdateInfos are not reported. A user change reports the current
    // columns along with the new rows.
    Frame.UpdateInfos(7, 4, false);
    EXPECT_TRUE(Zaehlungen.empty());
    EXPECT_EQ(Frame.IISpalten->Value(), 7);
    EXPECT_EQ(Frame.IIZeilen->Value(), 4);
    Frame.IIZeilen->SetValue(9);
    Frame.IIZeilen->OnChangeValue(Frame.IIZeilen);
    ASSERT_EQ(Zaehlungen.size(), 1u);
    EXPECT_EQ(Zaehlungen[0].Left, 7);
    EXPECT_EQ(Zaehlungen[0].Top, 9);
    EXPECT_EQ(Frame.LbTagInfo->text(), QStringLiteral("Das Tagesfeld wird in folgendes\nRaster unterteilt:"));
}

}  // namespace
