/*
 * Tests the colour dialog for frame patterns: the state of the list buttons, accepting and
 * discarding, the range message for the spacing, adding and inserting, dragging columns, the band
 * widths of the preview and how a half-transparent colour is drawn. All Run calls in a test share
 * the fixture's one Info, so a later run starts from what an earlier one stored; Run sets Info's
 * colours first. Each Act has to close the dialog itself with BtnUebernehmen or BtnVerwerfen,
 * since Execute returns only then. Preview paints the dialog's preview into an image, and Near and
 * Pixels read that image back.
 */
#include "dialogs/editors/fill/dlg_farben_muster.h"

#include "dialogs/common/tests/dialog_test_util.h"
#include "controls/color_stuff.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "controls/tests/key_util.h"
#include "controls/tests/mouse_util.h"
#include "dialogs/editors/list_grid.h"
#include "dialogs/editors/tests/editors_test_util.h"
#include "objects/rahmen_muster.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <set>

using dialog_test::AnswerMessage;
using dialog_test::WhenModal;
using editors_test::AnswerColorDialog;

namespace {

// Opaque test colours. Near reads red from bits 16 to 23, green from bits 8 to 15 and blue from
// bits 0 to 7.
constexpr ARGB Red = 0xFFFF0000;
constexpr ARGB Green = 0xFF00FF00;
constexpr ARGB Blue = 0xFF0000FF;
constexpr ARGB Black = 0xFF000000;

void ProcessEvents()
{
    // Runs several rounds, so events that earlier events posted get handled too.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// Compares only red, green and blue, each within Tolerance; alpha is ignored.
bool Near(QRgb Pixel, ARGB Color, int Tolerance = 24)
{
    return std::abs(qRed(Pixel) - int((Color >> 16) & 0xFF)) <= Tolerance
           && std::abs(qGreen(Pixel) - int((Color >> 8) & 0xFF)) <= Tolerance
           && std::abs(qBlue(Pixel) - int(Color & 0xFF)) <= Tolerance;
}

// The distinct pixel values inside Rect.
std::set<QRgb> Pixels(const QImage& Image, const QRect& Rect)
{
    std::set<QRgb> values;
    // QRect's right() and bottom() are the last pixels inside the rectangle, hence the inclusive
    // bounds.
    for (int y = Rect.top(); y <= Rect.bottom(); ++y)
        for (int x = Rect.left(); x <= Rect.right(); ++x)
            values.insert(Image.pixel(x, y));
    return values;
}

class DlgFarbenMusterTest : public ::testing::Test {
protected:
    // Runs the dialog on Info; Act runs while it shows.
    bool Run(const TGPColors& Colors, std::function<void(TDlgFarbenMuster&)> Act)
    {
        Info.SetColors(Colors);
        WhenModal<TDlgFarbenMuster>(std::move(Act));
        return TDlgFarbenMuster::Execute(Info);
    }
    static QImage Preview(TDlgFarbenMuster& Dialog, const QSize& Size)
    {
        QImage image(Size, QImage::Format_ARGB32);
        // The black background stays wherever the preview does not paint.
        image.fill(Qt::black);
        QPainter painter(&image);
        Dialog.PaintVorschau(painter, QRect(QPoint(0, 0), Size));
        return image;
    }

    TRMusterInfo Info;
};

TEST_F(DlgFarbenMusterTest, TheListButtonsFollowTheNumberOfColours)
{
    struct TFall {
        TGPColors Colors;
        bool Hinzufuegen;
        bool Entfernen;
    };
    // From these cases: with two colours adding is allowed but removing is not; with three both
    // are allowed; with eight adding and inserting are off.
    const TFall faelle[] = {
        {{Red, Blue}, true, false},
        {{Red, Blue, Green}, true, true},
        {TGPColors(8, Red), false, true},
    };
    for (const TFall& fall : faelle) {
        Run(fall.Colors, [&](TDlgFarbenMuster& Dialog) {
            EXPECT_EQ(Dialog.BtnHinzufuegen->isEnabled(), fall.Hinzufuegen) << fall.Colors.size();
            EXPECT_EQ(Dialog.BtnEinfuegen->isEnabled(), fall.Hinzufuegen) << fall.Colors.size();
            EXPECT_EQ(Dialog.BtnEntfernen->isEnabled(), fall.Entfernen) << fall.Colors.size();
            EXPECT_EQ(Dialog.DGFarben->ColCount(), int32_t(fall.Colors.size()));
            // Discarding closes this run, so the loop's next Run can open the dialog again.
            Dialog.BtnVerwerfen->Click();
        });
    }
    // Removing down to two colours switches removing off.
    Run({Red, Blue, Green}, [](TDlgFarbenMuster& Dialog) {
        // Removing the first colour leaves Blue as the current colour, and with two colours left
        // removing turns off.
        Dialog.DGFarben->SetCol(0);
        Dialog.BtnEntfernen->Click();
        EXPECT_EQ(Dialog.Colors(), (TGPColors{Blue, Green}));
        EXPECT_EQ(Dialog.CBFarbe->GPColor(), Blue);
        EXPECT_FALSE(Dialog.BtnEntfernen->isEnabled());
        Dialog.BtnVerwerfen->Click();
    });
}

TEST_F(DlgFarbenMusterTest, AcceptingStoresTheBandWidthInTenthsAndMarksTheStripColoured)
{
    struct TFall {
        double Millimetres;
        float ColorWidth;
    };
    // The stored width is ten times the millimetres: 2.5 gives 25, 5 gives 50 and 50 gives 500.
    for (const TFall fall : {TFall{2.5, 25}, TFall{50, 500}, TFall{5, 50}}) {
        // Info carries over from the last pass, so both flags are cleared first and the test can
        // show that accepting sets them.
        Info.SetColored(false);
        Info.SetOszilated(false);
        const bool ok = Run({Red, Green, Blue}, [&](TDlgFarbenMuster& Dialog) {
            Dialog.FIAbstand->SetValue(fall.Millimetres);
            Dialog.CBOszilierend->SetChecked(true);
            Dialog.BtnUebernehmen->Click();
        });
        EXPECT_TRUE(ok);
        EXPECT_FLOAT_EQ(Info.ColorWidth(), fall.ColorWidth) << fall.Millimetres;
        EXPECT_TRUE(Info.Oszilated());
        EXPECT_TRUE(Info.Colored());
        EXPECT_EQ(Info.Colors(), (TGPColors{Red, Green, Blue}));
    }
    // The strip's gap to its neighbour is not the dialog's.
    EXPECT_FLOAT_EQ(Info.Abstand(), 50);
}

TEST_F(DlgFarbenMusterTest, AcceptingWithoutAChangeStillColoursAndDiscardingChangesNothing)
{
    // A stored width of 80 shows as 8 in the field.
    Info.SetColorWidth(80);
    EXPECT_TRUE(Run({Red, Blue}, [](TDlgFarbenMuster& Dialog) {
        EXPECT_DOUBLE_EQ(Dialog.FIAbstand->Value(), 8);
        Dialog.BtnUebernehmen->Click();
    }));
    EXPECT_TRUE(Info.Colored());
    EXPECT_FLOAT_EQ(Info.ColorWidth(), 80);

    Info.SetColored(false);
    // Discarding returns false and leaves all of Info as it was, whatever the dialog changed
    // meanwhile.
    EXPECT_FALSE(Run({Red, Blue}, [](TDlgFarbenMuster& Dialog) {
        Dialog.FIAbstand->SetValue(20);
        Dialog.CBOszilierend->SetChecked(false);
        Dialog.DGFarben->SetCol(0);
        AnswerColorDialog(Green);
        Dialog.BtnHinzufuegen->Click();
        Dialog.BtnVerwerfen->Click();
    }));
    EXPECT_FALSE(Info.Colored());
    EXPECT_FLOAT_EQ(Info.ColorWidth(), 80);
    EXPECT_TRUE(Info.Oszilated());
    EXPECT_EQ(Info.Colors(), (TGPColors{Red, Blue}));
}

TEST_F(DlgFarbenMusterTest, ASpacingAboveFiftyMillimetresKeepsTheDialogOpenWithTheRangeMessage)
{
    std::shared_ptr<dialog_test::TShownMessage> meldung;
    bool offen = false;
    Info.SetColorWidth(100);
    // "50,1" is typed with a comma as the decimal mark and lies above the 50 mm limit, so
    // accepting keeps the dialog visible.
    const bool ok = Run({Red, Blue}, [&](TDlgFarbenMuster& Dialog) {
        QLineEdit* edit = Dialog.FIAbstand->Edit();
        edit->setFocus();
        ProcessEvents();
        edit->selectAll();
        zk::testing::TypeText(edit, QStringLiteral("50,1"));
        Dialog.BtnUebernehmen->Click();
        offen = Dialog.isVisible();
        // The message is answered after the click returns. The discard is posted to the event
        // loop, so it runs only once control goes back to the dialog.
        meldung = AnswerMessage(1);
        QTimer::singleShot(0, &Dialog, [&Dialog] { Dialog.BtnVerwerfen->Click(); });
    });
    EXPECT_FALSE(ok);
    EXPECT_TRUE(offen);
    ASSERT_TRUE(meldung);
    EXPECT_EQ(meldung->Title, QStringLiteral("Fehlerhafter Wert!"));
    EXPECT_TRUE(meldung->Text.startsWith(QStringLiteral("Der eingegebene Wert muss"))) << meldung->Text.toStdString();
    EXPECT_FLOAT_EQ(Info.ColorWidth(), 100);
}

TEST_F(DlgFarbenMusterTest, AddingAndInsertingPutBlackInPlaceAndAskForItsColour)
{
    Run({Red, Blue}, [](TDlgFarbenMuster& Dialog) {
        // The counter behind shown says that the colour dialog opened once.
        auto shown = AnswerColorDialog(Green);
        Dialog.BtnHinzufuegen->Click();
        EXPECT_EQ(*shown, 1);
        EXPECT_EQ(Dialog.Colors(), (TGPColors{Red, Blue, Green}));
        EXPECT_EQ(Dialog.DGFarben->Col(), 2);

        // Inserting before the second colour; the colour dialog cancelled
        // leaves the new colour black.
        Dialog.DGFarben->SetCol(1);
        AnswerColorDialog(std::nullopt);
        Dialog.BtnEinfuegen->Click();
        EXPECT_EQ(Dialog.Colors(), (TGPColors{Red, Black, Blue, Green}));
        EXPECT_EQ(Dialog.DGFarben->Col(), 1);
        EXPECT_EQ(Dialog.CBFarbe->GPColor(), Black);
        Dialog.BtnUebernehmen->Click();
    });
    EXPECT_EQ(Info.Colors(), (TGPColors{Red, Black, Blue, Green}));
}

TEST_F(DlgFarbenMusterTest, DraggingTheFirstColumnHeadToTheEndShiftsTheOthersLeft)
{
    Run({Red, Green, Blue, Black}, [](TDlgFarbenMuster& Dialog) {
        TListGrid* grid = Dialog.DGFarben;
        QWidget* view = grid->viewport();
        // The press goes on column 0's header cell and the release on column 3. Red goes to the
        // end and the other three shift one place left.
        zk::testing::Press(view, grid->CellRect(0, 0).center());
        zk::testing::Move(view, grid->CellRect(3, 0).center(), Qt::LeftButton);
        zk::testing::Release(view, grid->CellRect(3, 0).center());
        EXPECT_EQ(Dialog.Colors(), (TGPColors{Green, Blue, Black, Red}));
        // The moved colour stays current.
        EXPECT_EQ(grid->Col(), 3);
        EXPECT_EQ(Dialog.CBFarbe->GPColor(), Red);
        Dialog.BtnUebernehmen->Click();
    });
    EXPECT_EQ(Info.Colors(), (TGPColors{Green, Blue, Black, Red}));
}

TEST_F(DlgFarbenMusterTest, TheBandWidthShrinksUntilTheBandsFit)
{
    // The width is the client width divided by the band count, rounded down and capped at 40.
    // 300/8 = 37.5 gives 37, 440/8 = 55 gives 40, 296/8 = 37 and 295/8 = 36.875 gives 36.
    EXPECT_EQ(TDlgFarbenMuster::BandWidth(300, 8), 37);
    EXPECT_EQ(TDlgFarbenMuster::BandWidth(440, 8), 40);
    EXPECT_EQ(TDlgFarbenMuster::BandWidth(296, 8), 37);
    EXPECT_EQ(TDlgFarbenMuster::BandWidth(295, 8), 36);
}

TEST_F(DlgFarbenMusterTest, ThePreviewDrawsTheBandListTwiceFromItsStart)
{
    struct TFall {
        TGPColors Colors;
        bool Oszilierend;
        TGPColors Bands;
    };
    const TFall faelle[] = {
        // Forth and back without repeating the ends.
        {{Red, Green, Blue}, true, {Red, Green, Blue, Green}},
        // Two colours have no way back.
        {{Red, Blue}, true, {Red, Blue}},
        {{Red, Green, Blue}, false, {Red, Green, Blue}},
    };
    for (const TFall& fall : faelle) {
        Info.SetOszilated(fall.Oszilierend);
        Run(fall.Colors, [&](TDlgFarbenMuster& Dialog) {
            // A client of 310 pixels leaves 300 inside the margins.
            const QImage image = Preview(Dialog, QSize(310, 60));
            // Three oscillating colours give the four bands Red, Green, Blue and Green. Drawn
            // twice that makes 8 bands, each BandWidth(300, 8) = 37 pixels wide.
            const int count = 2 * int(fall.Bands.size());
            const int width = TDlgFarbenMuster::BandWidth(300, count);
            for (int i = 0; i < count; ++i) {
                // Band i uses list entry i modulo the list length. Its first pixel column is 5 + i
                // * width, inside the 5-pixel margin.
                const ARGB expected = fall.Bands[size_t(i) % fall.Bands.size()];
                EXPECT_TRUE(Near(image.pixel(5 + i * width, 30), expected))
                    << fall.Colors.size() << " band " << i << " " << std::hex << image.pixel(5 + i * width, 30);
            }
            // Beyond the bands the box is white.
            EXPECT_EQ(image.pixel(5 + count * width + 1, 30), 0xFFFFFFFFu);
            Dialog.BtnVerwerfen->Click();
        });
    }
}

TEST_F(DlgFarbenMusterTest, AHalfTransparentColourShowsTheCheckerboardInItsCellAndInThePreview)
{
    Info.SetOszilated(false);
    Run({0x80FF0000, Blue}, [](TDlgFarbenMuster& Dialog) {
        const QRect cell(0, 0, 40, 40);
        // The inner rectangle is 4 pixels in from every side, so only the cell's fill is counted
        // and not its border.
        const QRect inner = cell.adjusted(4, 4, -4, -4);
        for (const int col : {0, 1}) {
            QImage image(cell.size(), QImage::Format_ARGB32);
            image.fill(Qt::black);
            QPainter painter(&image);
            // Calls the grid's draw handler directly for row 1 with an empty draw state.
            Dialog.DGFarben->OnDrawCell(Dialog.DGFarben, col, 1, painter, cell, 0);
            painter.end();
            // The checkerboard makes two shades of the half-red, the
            // opaque blue is one.
            EXPECT_EQ(Pixels(image, inner).size(), col == 0 ? 2u : 1u) << col;
        }
        const QImage image = Preview(Dialog, QSize(310, 60));
        // The first column of the first band is almost the half-red alone.
        EXPECT_EQ(Pixels(image, QRect(5, 5, 1, 50)).size(), 2u);
        Dialog.BtnVerwerfen->Click();
    });
}

}  // namespace
