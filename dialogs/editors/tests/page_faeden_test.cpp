/*
 * Tests the threads page of the fill editor. The fixture's Run puts a threads pattern into a fill,
 * works the page inside the modal dialog, confirms with OK, and returns a heap copy of the stored
 * pattern. Enter types text into a numeric input and presses Return, so the input takes the value
 * as it would from a user. Pixels copies the raw bytes of the pattern's rendered tile, so a test
 * can tell whether the tile was redrawn. TearDown frees the shared dialog instance between tests.
 */
#include "dialogs/editors/fill/page_faeden.h"

#include "editors_test_util.h"

#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "controls/tests/key_util.h"
#include "decoration/fill_info.h"
#include "decoration/pattern_stripes.h"
#include "dialogs/editors/fill/dlg_fuellung.h"
#include "dialogs/editors/list_grid.h"
#include "platform/gdiplus/gp_bitmap.h"

#include <gtest/gtest.h>

#include <functional>

using dialog_test::WhenModal;
using editors_test::AnswerColorDialog;

namespace {

void Enter(TCustomInput* Input, const QString& Text)
{
    Input->Edit()->setText(Text);
    zk::testing::SendKey(Input->Edit(), Qt::Key_Return, QStringLiteral("\r"));
}

QByteArray Pixels(const TPatternThreads& Threads)
{
    const TGPBitmap* tile = Threads.Tile();
    // A pattern with no tile yields an empty array; the rebuild test rejects that before it
    // compares pixels.
    if (!tile)
        return {};
    const QImage& image = tile->NativeImage();
    // sizeInBytes returns a qsizetype, which is narrowed to int for the QByteArray constructor;
    // the copy is independent of the image.
    return QByteArray(reinterpret_cast<const char*>(image.constBits()), int(image.sizeInBytes()));
}

class PageFaedenTest : public ::testing::Test {
protected:
    void TearDown() override { TDlgFuellung::FreeInstance(); }
    std::unique_ptr<TPatternThreads> Run(const TPatternThreads& Threads,
                                         const std::function<void(TDlgFuellung&, TPageFaeden&)>& Act)
    {
        TFillInfo fill(true, frtReadFirst);
        fill.SetPattern(&Threads);
        WhenModal<TDlgFuellung>([Act](TDlgFuellung& Dialog) {
            Act(Dialog, *Dialog.findChild<TPageFaeden*>());
            Dialog.BtnOK->Click();
        });
        EXPECT_TRUE(TDlgFuellung::Execute(fill, nullptr));
        return std::make_unique<TPatternThreads>(*fill.Pattern());
    }
};

TEST_F(PageFaedenTest, SpreadingNeedsThickDeviatingThreadsAndKeepsItsState)
{
    TPatternThreads threads;
    threads.SetPatternSize(64);
    threads.SetZufall(true);
    Run(threads, [](TDlgFuellung&, TPageFaeden& Page) {
        struct Case {
            int Dicke;
            int Abweichung;
            bool Enabled;
        };
        // The random box is enabled only when thickness is above 1 and deviation is above 0. So
        // (1, 10) and (2, 0) disable it and (2, 10) enables it, and disabling it never clears its
        // tick.
        for (const Case& c : {Case{1, 10, false}, Case{2, 0, false}, Case{2, 10, true}}) {
            Enter(Page.IIThreadsDicke, QString::number(c.Dicke));
            Enter(Page.IIThreadsAbweichung, QString::number(c.Abweichung));
            EXPECT_EQ(Page.CBThreadsZufall->isEnabled(), c.Enabled) << c.Dicke << " " << c.Abweichung;
            EXPECT_TRUE(Page.CBThreadsZufall->Checked());
        }
    });
}

TEST_F(PageFaedenTest, ColoursAndRebuilding)
{
    TPatternThreads threads;
    threads.SetPatternSize(64);
    // Colours are deleted until one is left, so the page opens with its colour delete button
    // disabled.
    while (threads.FarbenAnzahl() > 1)
        threads.DeleteFarbe(0);
    const auto stored = Run(threads, [](TDlgFuellung& Dialog, TPageFaeden& Page) {
        TPatternThreads& working = *Dialog.FPatternThreads;
        EXPECT_FALSE(Page.BtnThreadsColorDelete->isEnabled());
        // The colour dialog is queued to answer opaque green before the append opens it. The new
        // colour lands at index 1, and the grid selects that column.
        AnswerColorDialog(0xFF00FF00);
        Page.BtnThreadsColorAppendClick();
        EXPECT_EQ(working.FarbenAnzahl(), 2);
        EXPECT_EQ(working.GetFarbe(1), 0xFF00FF00u);
        EXPECT_EQ(Page.DGThreadsColors->ColCount(), 2);
        EXPECT_EQ(Page.DGThreadsColors->Col(), 1);
        EXPECT_TRUE(Page.BtnThreadsColorDelete->isEnabled());

        Enter(Page.IIThreadsAnzahl, QStringLiteral("400"));
        EXPECT_EQ(working.Anzahl(), 400);
        const QByteArray before = Pixels(working);
        ASSERT_FALSE(before.isEmpty());
        // Update rebuilds the tile with the same thread count and colours, and the pixels are
        // expected to differ from before.
        Page.BtnThreadsUpdate->Click();
        EXPECT_NE(Pixels(working), before);
        EXPECT_EQ(working.Anzahl(), 400);
        EXPECT_EQ(working.FarbenAnzahl(), 2);

        // Choosing the curved button turns Bezier on and swaps which of the straight and curved
        // panels is enabled.
        Page.RBThreadsGebogen->click();
        EXPECT_TRUE(working.Bezier());
        EXPECT_FALSE(Page.PnThreadsGerade->isEnabled());
        EXPECT_TRUE(Page.PnThreadsGebogen->isEnabled());
    });
    EXPECT_EQ(stored->FarbenAnzahl(), 2);
    EXPECT_TRUE(stored->Bezier());
}

}  // namespace
