/*
 * Tests the pattern fill frame against a fill that starts with two colours. It covers loading
 * without notices, switching fill kinds, the Changing guard, and editing the colour grid by
 * append, insert, delete, header drag and colour dialog. SetUp shows and binds the frame, and each
 * edit is checked in the fill's values and in the OnChange count. AnswerColorDialog queues the
 * dialog's result before the click that opens the dialog.
 */
#include "dialogs/editors/fill/fra_pattern_fill.h"

#include "editors_test_util.h"

#include "controls/color_stuff.h"
#include "controls/data_combo_box.h"
#include "controls/gp_controls.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/tests/mouse_util.h"
#include "dialogs/editors/list_grid.h"

#include <gtest/gtest.h>

#include <QImage>

using editors_test::AnswerColorDialog;
using editors_test::ChooseCurrent;

namespace {

constexpr ARGB ColorA = 0xFF112233;
constexpr ARGB ColorB = 0xFF445566;
constexpr ARGB ColorC = 0xFF778899;
constexpr ARGB HalfRed = 0x80FF0000;

class FraPatternFillTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // ColorB is added before binding so the grid loads two columns.
        Fill.AddColor(ColorB);
        Frame.OnChange = [this](TObject*) { ++Changes; };
        Frame.show();
        Frame.SetInfos(&Fill);
    }
    // Copies the fill's colours so a test can compare them with a vector in one step.
    std::vector<ARGB> Colors() const { return {Fill.FillColors().begin(), Fill.FillColors().end()}; }

    TPatternFill Fill{ColorA};
    TFraPatternFill Frame;
    int Changes = 0;
};

TEST_F(FraPatternFillTest, LoadingShowsTheFillWithoutNotifying)
{
    EXPECT_EQ(Changes, 0);
    EXPECT_FALSE(Frame.Changing());
    EXPECT_TRUE(Frame.RBMehrfarbig->isChecked());
    EXPECT_TRUE(Frame.PnMehrfarbig->Enabled());
    EXPECT_FALSE(Frame.CBFarbe->Enabled());
    // The grid has one column per colour, and the first column starts current.
    EXPECT_EQ(Frame.DGColors->ColCount(), 2);
    EXPECT_EQ(Frame.DGColors->Col(), 0);
    EXPECT_EQ(Frame.CBCurrentColor->GPColor(), ColorA);
    EXPECT_FALSE(Frame.RBBild->isVisibleTo(&Frame));
    EXPECT_FALSE(Frame.CBExtInfo1->isVisibleTo(&Frame));
    EXPECT_EQ(Frame.CBColorRange->Items().Count(), 6);
    EXPECT_EQ(Frame.CBColorRange->Items().Get(3), QStringLiteral("nur Farben mit mittlerer Helligkeit"));
    // Row 0 is the 16-pixel header row and row 1 is the colour row.
    EXPECT_EQ(Frame.DGColors->RowHeights(0), 16);
    EXPECT_EQ(Frame.DGColors->RowHeights(1), 32);
}

TEST_F(FraPatternFillTest, KindsAndValuesAreWrittenAndReported)
{
    Frame.RBSchraffur->click();
    EXPECT_EQ(Fill.FillType(), pftHatched);
    EXPECT_TRUE(Frame.PnSchraffur->Enabled());
    EXPECT_FALSE(Frame.PnMehrfarbig->Enabled());
    EXPECT_FALSE(Frame.BtnColorDelete->isEnabled());
    Frame.CBSchraffur->SetValue(HatchStyle(5));
    ChooseCurrent(Frame.CBSchraffur);
    EXPECT_EQ(Fill.HatchInfo().GetHatchStyle(), HatchStyle(5));
    Frame.RBZufaellig->click();
    Frame.CBColorRange->SetValue(rcrDark);
    ChooseCurrent(Frame.CBColorRange);
    Frame.CBGrayAllowed->SetChecked(true);
    EXPECT_EQ(Fill.FillType(), pftRandomColors);
    EXPECT_EQ(Fill.ColorRange(), rcrDark);
    EXPECT_TRUE(Fill.GrayAllowed());
    // Five writes: hatch kind, hatch style, random kind, range and grey.
    EXPECT_EQ(Changes, 5);

    // While the host holds Changing nothing is written.
    Frame.SetChanging(true);
    Frame.RBKeine->click();
    Frame.SetChanging(false);
    EXPECT_EQ(Fill.FillType(), pftRandomColors);
    EXPECT_EQ(Changes, 5);
}

TEST_F(FraPatternFillTest, ColourListAppendInsertDeleteAndMove)
{
    // With two colours the delete button is off; it comes on at three colours and goes off again
    // after deleting back to two.
    EXPECT_FALSE(Frame.BtnColorDelete->isEnabled());

    // A cancelled dialog changes nothing.
    auto shown = AnswerColorDialog(std::nullopt);
    Frame.BtnColorAppend->Click();
    EXPECT_EQ(*shown, 1);
    EXPECT_EQ(Colors(), (std::vector<ARGB>{ColorA, ColorB}));
    EXPECT_EQ(Changes, 0);

    AnswerColorDialog(HalfRed);
    Frame.BtnColorAppend->Click();
    EXPECT_EQ(Colors(), (std::vector<ARGB>{ColorA, ColorB, HalfRed}));
    EXPECT_EQ(Frame.DGColors->ColCount(), 3);
    EXPECT_EQ(Frame.DGColors->Col(), 2);
    EXPECT_EQ(Frame.CBCurrentColor->GPColor(), HalfRed);
    EXPECT_TRUE(Frame.BtnColorDelete->isEnabled());
    EXPECT_EQ(Changes, 1);

    // Deleting the appended current column makes column 1 current, so the box shows ColorB.
    Frame.BtnColorDelete->Click();
    EXPECT_EQ(Colors(), (std::vector<ARGB>{ColorA, ColorB}));
    EXPECT_FALSE(Frame.BtnColorDelete->isEnabled());
    EXPECT_EQ(Frame.CBCurrentColor->GPColor(), ColorB);

    Frame.DGColors->SetCol(1);
    AnswerColorDialog(ColorC);
    // Insert puts the new colour at the current column and pushes ColorB right.
    Frame.BtnColorInsert->Click();
    EXPECT_EQ(Colors(), (std::vector<ARGB>{ColorA, ColorC, ColorB}));
    EXPECT_EQ(Frame.DGColors->Col(), 1);
    EXPECT_EQ(Frame.CBCurrentColor->GPColor(), ColorC);

    // Header 0 dragged onto column 2.
    QWidget* view = Frame.DGColors->viewport();
    // Dragging header 0 onto column 2 moves ColorA to the end: A, C, B becomes C, B, A.
    zk::testing::Press(view, Frame.DGColors->CellRect(0, 0).center());
    zk::testing::Release(view, Frame.DGColors->CellRect(2, 0).center());
    EXPECT_EQ(Colors(), (std::vector<ARGB>{ColorC, ColorB, ColorA}));
    // Append, delete, insert and move each notified once.
    EXPECT_EQ(Changes, 4);

    // The current colour box edits the current column.
    Frame.DGColors->SetCol(2);
    AnswerColorDialog(HalfRed);
    Frame.CBCurrentColor->BtnClick();
    EXPECT_EQ(Colors(), (std::vector<ARGB>{ColorC, ColorB, HalfRed}));
    EXPECT_EQ(Changes, 5);
    // So does a double click on the grid.
    AnswerColorDialog(ColorA);
    // Row 1 of column 2 is that column's colour cell.
    QMouseEvent dblClick(QEvent::MouseButtonDblClick, QPointF(Frame.DGColors->CellRect(2, 1).center()),
                         view->mapToGlobal(QPointF(Frame.DGColors->CellRect(2, 1).center())), Qt::LeftButton,
                         Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &dblClick);
    EXPECT_EQ(Colors(), (std::vector<ARGB>{ColorC, ColorB, ColorA}));
    EXPECT_EQ(Changes, 6);
}

TEST_F(FraPatternFillTest, ColourCellShowsTheColourOverWhite)
{
    Fill.SetFillColors(1, HalfRed);
    Frame.DGColors->viewport()->update();
    const QImage image = Frame.DGColors->viewport()->grab().toImage();
    // HalfRed has an alpha of 0x80, which is 128; over white the red stays 255, and green and blue
    // become 255 − 128 = 127.
    const QColor pixel = image.pixelColor(Frame.DGColors->CellRect(1, 1).center());
    EXPECT_EQ(pixel.red(), 255);
    EXPECT_NEAR(pixel.green(), 127, 1);
    EXPECT_NEAR(pixel.blue(), 127, 1);
    // The header shows the column number.
    EXPECT_NE(image.pixelColor(Frame.DGColors->CellRect(1, 0).center()), pixel);
}

}  // namespace
