/*
 * Tests the colour dialog through its modal Execute overloads and through a dialog built and shown
 * directly. Tests that need Execute schedule their checks with WhenShown before calling it, since
 * Execute blocks in its own event loop. The fixture resets the global used-colour list and the
 * screen pixel reader around each test. The cases cover which page opens, how the no-colour and
 * cancel buttons write back, which picking methods keep or reset the opacity, keyboard selection
 * on the standard grid, captions, the eyedropper and the help button layout.
 */
#include "base/color_names.h"
#include "controls/color_controls.h"
#include "controls/dlg_colors.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/my_tab_ctrls.h"
#include "controls/num_input.h"
#include "controls/used_colors.h"
#include "controls/zoom_track_bar.h"

#include "key_util.h"
#include "mouse_util.h"
#include "testing/test_env.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include <functional>

using zk::testing::Move;
using zk::testing::Press;
using zk::testing::Release;
using zk::testing::SendKey;
using zk::testing::TypeText;

namespace {

// Runs Check on the dialog once its Execute shows it.
void WhenShown(const std::function<void(TDlgColors&)>& Check)
{
    // A zero-delay timer fires from inside the modal loop that Execute starts, so Check sees the
    // dialog as the active modal widget. It must be scheduled before the Execute call.
    QTimer::singleShot(0, zk::testing::TestContext(), [Check] {
        auto* dialog = qobject_cast<TDlgColors*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        Check(*dialog);
    });
}

// Returns whether the target handled the key press. The keyboard test uses this to show that a
// press at the grid edge is still consumed.
bool Key(QWidget* Target, int Code, const QString& Text = QString())
{
    QKeyEvent event(QEvent::KeyPress, Code, Qt::NoModifier, Text);
    return QApplication::sendEvent(Target, &event);
}

class DlgColorsTest : public ::testing::Test {
protected:
    // UsedColors is global, so each test starts from the default list and leaves it empty.
    void SetUp() override { UsedColors = DefaultUsedColors(); }
    void TearDown() override
    {
        SetScreenPixelReader(nullptr);
        UsedColors.clear();
    }
};

TEST_F(DlgColorsTest, TransparentOpensOnStandardAndComesBack)
{
    // With the transparent flag, the colour opens on the standard page with Transparent checked
    // and no cell marked. The advanced and circle tabs are hidden, and OK returns the colour
    // unchanged.
    TColor color = 0x10FFFFFF;
    WhenShown([](TDlgColors& Dialog) {
        EXPECT_EQ(Dialog.AktColor(), 0xFFFFFFFFu);
        EXPECT_EQ(Dialog.PageControl1->currentWidget(), Dialog.TSStandard);
        EXPECT_TRUE(Dialog.CBTransparent->Checked());
        EXPECT_FALSE(Dialog.CellMarked());
        EXPECT_FALSE(Dialog.PageControl1->isTabVisible(Dialog.PageControl1->indexOf(Dialog.TSErweitert)));
        EXPECT_FALSE(Dialog.PageControl1->isTabVisible(Dialog.PageControl1->indexOf(Dialog.TSFarbkreis)));
        EXPECT_EQ(Dialog.PnFarbe->Caption(), QStringLiteral("Transparent"));
        Dialog.BtnOK->Click();
    });
    EXPECT_TRUE(TDlgColors::Execute(color, true));
    EXPECT_EQ(color, TColor(0x10FFFFFF));
}

TEST_F(DlgColorsTest, NoColourInEveryVariant)
{
    TColor color = clNone;
    WhenShown([](TDlgColors& Dialog) {
        EXPECT_EQ(Dialog.AktColor(), 0xFF000000u);
        EXPECT_EQ(Dialog.PageControl1->currentWidget(), Dialog.TSStandard);
        EXPECT_TRUE(Dialog.CellMarked());
        Dialog.BtnKeineFarbe->Click();
    });
    EXPECT_TRUE(TDlgColors::Execute(color, false));
    EXPECT_EQ(color, clNone);

    // The opacity overload also writes 0 opacity when no colour is chosen. In the ARGB overload,
    // no colour becomes 0.
    color = clRed;
    uint8_t deckung = 200;
    WhenShown([](TDlgColors& Dialog) { Dialog.BtnKeineFarbe->Click(); });
    EXPECT_TRUE(TDlgColors::Execute(color, deckung));
    EXPECT_EQ(color, clNone);
    EXPECT_EQ(deckung, 0);

    ARGB argb = 0x80123456;
    WhenShown([](TDlgColors& Dialog) {
        // Not a standard colour: the dialog opens on "Erweitert".
        EXPECT_EQ(Dialog.PageControl1->currentWidget(), Dialog.TSErweitert);
        Dialog.BtnKeineFarbe->Click();
    });
    EXPECT_TRUE(TDlgColors::Execute(argb));
    EXPECT_EQ(argb, 0u);

    // Cancel changes nothing.
    argb = 0x80123456;
    WhenShown([](TDlgColors& Dialog) { Dialog.BtnCancel->Click(); });
    EXPECT_FALSE(TDlgColors::Execute(argb));
    EXPECT_EQ(argb, 0x80123456u);
}

TEST_F(DlgColorsTest, OpacityStaysUntilTheUserChangesIt)
{
    struct Case {
        uint8_t Deckung;
        int Bar;
    };
    // The opacity bar shows percent of 255: 100 gives 100 / 255 × 100 ≈ 39 and 128 gives ≈ 50.
    // Pressing OK without touching it must return the exact byte, not one rounded back from the
    // bar.
    for (const Case& c : {Case{100, 39}, Case{128, 50}}) {
        TColor color = clBlue;
        uint8_t deckung = c.Deckung;
        WhenShown([&c](TDlgColors& Dialog) {
            EXPECT_EQ(Dialog.TBDeckung->Position(), c.Bar);
            EXPECT_EQ(Dialog.ColorA(), c.Deckung);
            Dialog.BtnOK->Click();
        });
        EXPECT_TRUE(TDlgColors::Execute(color, deckung));
        EXPECT_EQ(deckung, c.Deckung);
        EXPECT_EQ(color, clBlue);
    }
    // 0x64 is 100, so this ARGB value carries opacity 100. It must come back unchanged.
    ARGB argb = 0x64FF0000;
    WhenShown([](TDlgColors& Dialog) { Dialog.BtnOK->Click(); });
    EXPECT_TRUE(TDlgColors::Execute(argb));
    EXPECT_EQ(argb, 0x64FF0000u);
}

TEST_F(DlgColorsTest, WhichPicksSetFullOpacity)
{
    TDlgColors dialog;
    dialog.Setup(0x00123456, 100);
    dialog.show();
    // Each group of picks starts from opacity 100 so any change to 255 shows.
    const auto reset = [&] {
        dialog.SetCurrentColor(0x64123456);
        EXPECT_EQ(dialog.ColorA(), 100);
    };
    // Keep the opacity: colour space, strip, slider, number field.
    reset();
    dialog.PageControl1->setCurrentWidget(dialog.TSErweitert);
    // A click in the colour space changes the RGB part but keeps the opacity. So do the slider,
    // the red strip (here to red 0) and typing 77 in the green field.
    Press(dialog.PBFarbraum, QPoint(40, 200));
    Release(dialog.PBFarbraum, QPoint(40, 200));
    EXPECT_EQ(dialog.ColorA(), 100);
    EXPECT_NE(dialog.AktColor() & 0xFFFFFF, 0x123456u);
    Press(dialog.PBSlider, QPoint(10, 40));
    Release(dialog.PBSlider, QPoint(10, 40));
    EXPECT_EQ(dialog.ColorA(), 100);
    dialog.PageControl1->setCurrentWidget(dialog.TSFarbkreis);
    Press(dialog.CSRed->PaintBox(), QPoint(4, 10));
    Release(dialog.CSRed->PaintBox(), QPoint(4, 10));
    EXPECT_EQ(dialog.AktColor() >> 16 & 0xFF, 0u);
    EXPECT_EQ(dialog.ColorA(), 100);
    dialog.activateWindow();
    dialog.IIGreen->NumEdit()->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(dialog.IIGreen->NumEdit()->hasFocus());
    dialog.IIGreen->NumEdit()->selectAll();
    TypeText(dialog.IIGreen->NumEdit(), QStringLiteral("77"));
    // The value is committed when Tab leaves the field, and the green strip follows it.
    SendKey(dialog.IIGreen->NumEdit(), Qt::Key_Tab, QStringLiteral("\t"));
    EXPECT_EQ(dialog.AktColor() >> 8 & 0xFF, 77u);
    EXPECT_EQ(dialog.CSGreen->Green(), 77);
    EXPECT_EQ(dialog.ColorA(), 100);

    // Set it to 100 %: the circle, a standard colour, the eyedropper.
    dialog.ColorCircle1->PrepareBitmaps();
    const TGPPointF c = dialog.ColorCircle1->Center();
    // The point lies 7 pixels beyond the inner radius straight above the centre, which is inside
    // the ring. Picking there sets full opacity, and the bar shows 100.
    const QPoint ring(qRound(c.X), qRound(c.Y - dialog.ColorCircle1->InnenRadius() - 7));
    Press(dialog.ColorCircle1->PaintBox(), ring);
    Release(dialog.ColorCircle1->PaintBox(), ring);
    EXPECT_EQ(dialog.ColorA(), 255);
    EXPECT_EQ(dialog.TBDeckung->Position(), 100);

    reset();
    dialog.PageControl1->setCurrentWidget(dialog.TSStandard);
    // Choosing a standard grid cell also sets full opacity.
    Press(dialog.DGColors, dialog.CellRect(4, 2).center());
    Release(dialog.DGColors, dialog.CellRect(4, 2).center());
    EXPECT_EQ(dialog.AktColor(), 0xFF8B0000u);
    EXPECT_EQ(dialog.ColorA(), 255);
}

TEST_F(DlgColorsTest, StandardPageKeys)
{
    TDlgColors dialog;
    dialog.Setup(0x00123456, 255);
    dialog.PageControl1->setCurrentWidget(dialog.TSStandard);
    dialog.show();
    // A colour that is not a standard one leaves the grid without a cell, index -1.
    ASSERT_EQ(dialog.IdxX(), -1);
    // Letters choose a column and digits a row: "c" gives column 2 and "4" row 4. "-" moves to
    // another colour.
    Key(dialog.DGColors, Qt::Key_C, QStringLiteral("c"));
    EXPECT_EQ(dialog.IdxX(), 2);
    EXPECT_EQ(dialog.IdxY(), 0);
    EXPECT_EQ(dialog.AktColor(), 0xFFFF0000u);
    Key(dialog.DGColors, Qt::Key_4, QStringLiteral("4"));
    EXPECT_EQ(dialog.IdxY(), 4);
    EXPECT_EQ(dialog.AktColor(), 0xFF556B2Fu);
    Key(dialog.DGColors, Qt::Key_Minus, QStringLiteral("-"));
    EXPECT_EQ(dialog.AktColor(), 0xFF555555u);

    TDlgColors fresh;
    fresh.Setup(0x00123456, 255);
    fresh.PageControl1->setCurrentWidget(fresh.TSStandard);
    fresh.show();
    // Right with no cell marked selects the first cell.
    Key(fresh.DGColors, Qt::Key_Right);
    EXPECT_EQ(fresh.IdxX(), 0);
    EXPECT_EQ(fresh.IdxY(), 0);
    EXPECT_EQ(fresh.AktColor(), 0xFF800000u);
    // "m" jumps to column 12. Right there is consumed but does not move, so column 12 is the last.
    Key(fresh.DGColors, Qt::Key_M, QStringLiteral("m"));
    EXPECT_EQ(fresh.IdxX(), 12);
    EXPECT_TRUE(Key(fresh.DGColors, Qt::Key_Right));
    EXPECT_EQ(fresh.IdxX(), 12);
    EXPECT_EQ(fresh.AktColor(), 0xFFF08080u);
}

TEST_F(DlgColorsTest, ColourSpaceNamesAndUsedColours)
{
    // Column 0 of the colour space runs from white at the top through red at 127 to nearly black
    // at the bottom.
    BuildColorSpaceBitmap();
    EXPECT_EQ(ColorSpaceBitmap.pixelColor(0, 0), QColor(255, 255, 255));
    EXPECT_EQ(ColorSpaceBitmap.pixelColor(0, 127), QColor(255, 1, 1));
    EXPECT_EQ(ColorSpaceBitmap.pixelColor(0, 255), QColor(1, 0, 0));

    TDlgColors dialog;
    dialog.Setup(clRed, 255);
    // Colour 0 is captioned as no colour. An RGB value without a name gets the placeholder, and a
    // named one gets the same text as ColorToText.
    dialog.SetCurrentColor(0);
    EXPECT_EQ(dialog.PnFarbe->Caption(), QStringLiteral("(keine / ohne Farbe)"));
    dialog.SetCurrentColor(0xFF123456);
    EXPECT_EQ(dialog.PnFarbe->Caption(), QStringLiteral("<Ohne Namen>"));
    dialog.SetCurrentColor(0xFFFF0000);
    EXPECT_EQ(dialog.PnFarbe->Caption(), ColorToText(clRed, false));

    // Accepting the same colour twice puts it first in the list only once, and the list then has
    // 15 entries.
    for (int i = 0; i < 2; ++i) {
        ARGB color = 0xFF123456;
        WhenShown([](TDlgColors& Dialog) { Dialog.BtnOK->Click(); });
        EXPECT_TRUE(TDlgColors::Execute(color));
    }
    EXPECT_EQ(UsedColors.front(), 0xFF123456u);
    EXPECT_EQ(std::count(UsedColors.begin(), UsedColors.end(), 0xFF123456u), 1);
    EXPECT_EQ(UsedColors.size(), 15u);
}

TEST_F(DlgColorsTest, EyedropperTakesTheScreenPixel)
{
    // The injected reader answers every point with 0x123456, so no real screen is read.
    SetScreenPixelReader([](QPoint, uint32_t& RGB) {
        RGB = 0x123456;
        return true;
    });
    TDlgColors dialog;
    dialog.Setup(0x00FFFFFF, 100);
    dialog.show();
    dialog.PageControl1->setCurrentWidget(dialog.TSErweitert);
    // Outside the mode a move reads nothing.
    Move(&dialog, QPoint(20, 20));
    EXPECT_EQ(dialog.PipetteColor(), clNone);
    // In eyedropper mode a mouse move reads the pixel under the cursor and paints it into the
    // preview box. Releasing ends the mode, takes the colour at full opacity and clears the
    // preview.
    dialog.BtnPipette->Click();
    EXPECT_TRUE(dialog.PipetteMode());
    Move(&dialog, QPoint(30, 30));
    EXPECT_EQ(dialog.PipetteColor(), RGBToColor(0x12, 0x34, 0x56));
    const QImage shown = dialog.PBPipette->grab().toImage();
    EXPECT_EQ(shown.pixelColor(5, 5), QColor(0x12, 0x34, 0x56));
    Release(&dialog, QPoint(30, 30));
    EXPECT_FALSE(dialog.PipetteMode());
    EXPECT_EQ(dialog.AktColor(), 0xFF123456u);
    EXPECT_EQ(dialog.ColorA(), 255);
    EXPECT_EQ(dialog.PipetteColor(), clNone);
}

TEST_F(DlgColorsTest, HelpButtonNeedsAllThreeTopics)
{
    {
        TDlgColors dialog;
        // Without help topics the help button is hidden and OK and Cancel take its room.
        EXPECT_TRUE(dialog.BtnHelp->isHidden());
        EXPECT_EQ(dialog.BtnOK->x(), 141);
        EXPECT_EQ(dialog.BtnCancel->x(), 403);
    }
    // The help button only appears when all three page topics are set. OK then moves left.
    HelpContextStandard = 17;
    HelpContextErweitert = 12;
    HelpContextFarbkreis = 206;
    {
        TDlgColors dialog;
        EXPECT_FALSE(dialog.BtnHelp->isHidden());
        EXPECT_EQ(dialog.BtnOK->x(), 76);
    }
    // The topics are global, so they are reset before later tests build dialogs.
    HelpContextStandard = HelpContextErweitert = HelpContextFarbkreis = 0;
    TDlgColors dialog;
    EXPECT_EQ(dialog.IIBlue->toolTip(), QStringLiteral("Blauanteil"));
}

}  // namespace
