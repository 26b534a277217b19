/*
 * Tests for the FrmPatternFill drop-down, which is shown beneath a TExpandBox on a host window.
 * SetUp creates the shared form and TearDown frees it; Open and the box's OnOpen both go through
 * ShowAt with the fixture's fill and a change counter. The tests check the form height for each
 * set of offered choices, placement below the box or right-aligned at the screen edge, and hiding
 * when another window becomes active, when the host hides or when the box is deleted. They also
 * check that the form's own colour dialog leaves it open.
 */
#include "dialogs/editors/fill/frm_pattern_fill.h"

#include "editors_test_util.h"

#include "controls/expand_box.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "decoration/pattern_fill.h"
#include "dialogs/editors/fill/fra_pattern_fill.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QScreen>

using editors_test::AnswerColorDialog;

namespace {

class FrmPatternFillTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CreateFrmPatternFill();
        QCursor::setPos(0, 0);
        Host.setGeometry(200, 200, 400, 100);
        Box = new TExpandBox(&Host);
        Box->setGeometry(10, 10, 150, 25);
        // A click on the box reaches ShowAt through this same path.
        Box->OnOpen = [this](QWidget*) { Open(); };
        Host.show();
        // The window system's activation of the new window comes first.
        QApplication::processEvents();
        Fill = std::make_unique<TPatternFill>();
        Fill->SetFillType(pftMultiColor);
    }
    void TearDown() override { FreeFrmPatternFill(); }

    void Open(bool MultiColor = true)
    {
        // The change callback counts notifications. Random colours are offered and no extra-colour
        // text is given.
        FrmPatternFill->ShowAt(Box, Fill.get(), [this](TObject*) { ++Changes; }, MultiColor, true, QString());
    }
    void Activate(QWidget* Window)
    {
        QApplication::setActiveWindow(Window);
        QApplication::processEvents();
    }

    QWidget Host;
    TExpandBox* Box;
    std::unique_ptr<TPatternFill> Fill;
    int Changes = 0;
};

TEST_F(FrmPatternFillTest, ClientHeightFollowsTheOfferedChoices)
{
    struct Case {
        bool MultiColor;
        bool RandomColors;
        const char* ExtColorText;
        int Height;
        int RandomTop;
    };
    // Single-colour mode is 148 high whatever else is set. Multi-colour is 288, random colours add
    // 56 (344 − 288), and an extra-colour label adds 36, which also moves the random row from 278
    // to 314.
    const Case cases[] = {
        {false, true, "", 148, -1},
        {false, false, "Innere Farbe:", 148, -1},
        {true, true, "", 344, 278},
        {true, false, "", 288, 278},
        {true, true, "Innere Farbe:", 380, 314},
        {true, false, "Innere Farbe:", 324, 314},
    };
    TFraPatternFill& frame = *FrmPatternFill->FraPatternFill1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Height);
        const QString text = QString::fromUtf8(c.ExtColorText);
        FrmPatternFill->ShowAt(Box, Fill.get(), nullptr, c.MultiColor, c.RandomColors, text);
        EXPECT_TRUE(FrmPatternFill->isVisible());
        EXPECT_EQ(FrmPatternFill->height(), c.Height);
        EXPECT_EQ(frame.PnMehrfarbig->isVisibleTo(&frame), c.MultiColor);
        EXPECT_EQ(frame.RBMehrfarbig->isVisibleTo(&frame), c.MultiColor);
        if (c.MultiColor) {
            EXPECT_EQ(frame.PnExtColor->isVisibleTo(&frame), !text.isEmpty());
            EXPECT_EQ(frame.RBZufaellig->y(), c.RandomTop);
            // The random panel sits 9 pixels below its radio.
            EXPECT_EQ(frame.PnZufaellig->y(), c.RandomTop + 9);
            if (!text.isEmpty()) {
                EXPECT_EQ(frame.LbExtColor->text(), text);
            }
        }
        FrmPatternFill->hide();
    }
}

TEST_F(FrmPatternFillTest, OpensBelowTheBoxOrRightAlignedAtTheScreenEdge)
{
    Open();
    // Normally the form's top-left is the box's bottom-left, in global coordinates.
    EXPECT_EQ(FrmPatternFill->geometry().topLeft(), Box->mapToGlobal(QPoint(0, Box->height())));
    EXPECT_EQ(FrmPatternFill->FraPatternFill1->PatternFill(), Fill.get());
    FrmPatternFill->hide();

    const QRect screen = Box->screen()->availableGeometry();
    // With the host near the right screen edge, the form is right-aligned to the box instead.
    Host.move(screen.x() + screen.width() - 200, 200);
    Open();
    const QPoint boxRight = Box->mapToGlobal(QPoint(Box->width(), Box->height()));
    // QRect::right() is inclusive, so adding 1 gives the edge that meets the box's right side.
    EXPECT_EQ(FrmPatternFill->geometry().right() + 1, boxRight.x());
    EXPECT_EQ(FrmPatternFill->geometry().top(), boxRight.y());
}

TEST_F(FrmPatternFillTest, AnotherActiveWindowHidesItAndItForgetsTheFill)
{
    QWidget other;
    other.setGeometry(50, 400, 100, 50);
    other.show();
    QApplication::processEvents();
    Box->Click();
    ASSERT_TRUE(FrmPatternFill->isVisible());
    // The form must be active first, so that switching to the other window counts as losing
    // activation.
    Activate(FrmPatternFill);
    Activate(&other);
    EXPECT_FALSE(FrmPatternFill->isVisible());
    EXPECT_FALSE(Box->Opened());
    TFraPatternFill& frame = *FrmPatternFill->FraPatternFill1;
    // Hiding also detaches the fill and marks the box as closed.
    EXPECT_EQ(frame.PatternFill(), nullptr);

    // The host frees its fill; the controls left over touch nothing.
    Fill.reset();
    // With the fill detached, clicks on the leftover controls give no notification.
    frame.RBFarbe->click();
    frame.CBRandom->click();
    EXPECT_EQ(Changes, 0);
}

TEST_F(FrmPatternFillTest, ItsOwnColourDialogLeavesItOpen)
{
    Open();
    Activate(FrmPatternFill);
    bool visibleDuringDialog = false;
    dialog_test::WhenModal<TDlgColors>([&](TDlgColors& Dialog) {
        QApplication::processEvents();
        visibleDuringDialog = FrmPatternFill->isVisible();
        Dialog.SetCurrentColor(0xFFFF0000);
        Dialog.BtnOK->Click();
    });
    // The modal colour dialog takes activation, yet the form stays visible. Appending a colour to
    // the multi-colour fill gives 3 colours and one notification.
    FrmPatternFill->FraPatternFill1->BtnColorAppend->Click();
    EXPECT_TRUE(visibleDuringDialog);
    EXPECT_TRUE(FrmPatternFill->isVisible());
    EXPECT_EQ(Fill->FillColorsCount(), 3);
    EXPECT_EQ(Changes, 1);
}

TEST_F(FrmPatternFillTest, ClosingOrDeletingTheHostsBoxHidesIt)
{
    Open();
    Host.hide();
    // Hiding the host hides the form and detaches the fill.
    EXPECT_FALSE(FrmPatternFill->isVisible());
    EXPECT_EQ(FrmPatternFill->FraPatternFill1->PatternFill(), nullptr);

    Host.show();
    Open();
    // Deleting the box hides the form and clears the control it was shown at.
    delete Box;
    EXPECT_FALSE(FrmPatternFill->isVisible());
    EXPECT_EQ(FrmPatternFill->Control(), nullptr);
}

}  // namespace
