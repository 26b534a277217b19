/*
 * Tests the bitmap page of the fill editor by running the modal dialog on a texture fill, working
 * the page's controls inside the modal loop, and checking both what the page shows and what the
 * confirmed fill stores. The fixture's Run builds a fill and lets the test prepare its texture. It
 * queues the dialog action with WhenModal before Execute starts the modal loop, closes the dialog
 * with OK, and returns a copy of the stored pattern. Picture writes a solid red PNG into a
 * directory that SetUp makes for each test. TearDown frees the dialog's shared instance so every
 * test starts with fresh controls.
 */
#include "dialogs/editors/fill/page_bitmaps.h"

#include "editors_test_util.h"

#include "base/color_names.h"
#include "controls/color_controls.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "decoration/fill_info.h"
#include "decoration/pattern_texture.h"
#include "dialogs/editors/fill/dlg_fuellung.h"
#include "testing/test_env.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QLabel>

#include <functional>

using dialog_test::WhenModal;

namespace {

class PageBitmapsTest : public ::testing::Test {
protected:
    // Every test gets its own directory, and all files written by Picture and by the
    // unreadable-file test go there.
    void SetUp() override { Dir = zk::testing::MakeTestDir("page-bitmaps"); }
    // The dialog lives as one shared instance between Execute calls, so freeing it here keeps one
    // test's control state out of the next.
    void TearDown() override { TDlgFuellung::FreeInstance(); }
    // Runs the editor on a bitmap fill whose texture Prepare sets up.
    TPatternTexture Run(const std::function<void(TPatternTexture&)>& Prepare,
                        const std::function<void(TDlgFuellung&, TPageBitmaps&)>& Act)
    {
        TFillInfo fill(true, frtReadFirst);
        TPatternTexture texture;
        Prepare(texture);
        fill.SetPattern(&texture);
        // The action has to be queued before Execute, because Execute blocks until the dialog
        // closes. The callback runs inside the modal loop and ends it by clicking OK.
        WhenModal<TDlgFuellung>([Act](TDlgFuellung& Dialog) {
            Act(Dialog, *Dialog.findChild<TPageBitmaps*>());
            Dialog.BtnOK->Click();
        });
        // The result is expected to be true because the queued action always confirms with OK.
        EXPECT_TRUE(TDlgFuellung::Execute(fill, nullptr));
        // The stored pattern is copied out because fill and the local texture are destroyed when
        // Run returns.
        return TPatternTexture(*fill.Pattern());
    }
    QString Picture(int Width, int Height)
    {
        // The width goes into the file name, so pictures of different widths don't overwrite each
        // other; for example, Picture(30, 20) writes kachel30.png.
        const QString name = Dir + QStringLiteral("/kachel%1.png").arg(Width);
        QImage image(Width, Height, QImage::Format_ARGB32);
        image.fill(Qt::red);
        EXPECT_TRUE(image.save(name, "PNG"));
        return name;
    }

    QString Dir;
};

TEST_F(PageBitmapsTest, ResetsStoreTheirValuesAndShowThem)
{
    const TPatternTexture stored = Run(
        [](TPatternTexture& Texture) {
            Texture.SetTileSize(2.5f);
            Texture.SetAngle(30);
            Texture.SetTileFlipX(true);
            Texture.SetTextHue(20);
        },
        [](TDlgFuellung& Dialog, TPageBitmaps& Page) {
            // A tile size of 2.5 shows as 250, so the integer input holds the size in hundredths.
            EXPECT_EQ(Page.IITextTileSize->Value(), 250);
            Page.BtnTextTileReset->Click();
            // The tile reset puts the size back to 1 (shown as 100), the angle to 0 and the flip
            // to off, both on the page and in the dialog's working texture.
            EXPECT_EQ(Page.IITextTileSize->Value(), 100);
            EXPECT_EQ(Page.IITextAngle->Value(), 0);
            EXPECT_FALSE(Page.CBTextFlipX->Checked());
            EXPECT_FLOAT_EQ(Dialog.FPatternTexture->TileSize(), 1);
            // The colour reset sets hue 180, saturation 50 and brightness 100, and the hue slider
            // is redrawn in that colour.
            Page.BtnTextColorReset->Click();
            EXPECT_EQ(Page.IITextHue->Value(), 180);
            EXPECT_EQ(Page.CSTextHue->GPColor(), HSVToGPColor(180, 50, 100));
        });
    EXPECT_FLOAT_EQ(stored.TileSize(), 1);
    EXPECT_FLOAT_EQ(stored.Angle(), 0);
    EXPECT_FALSE(stored.TileFlipX());
    EXPECT_EQ(stored.TextHue(), 180);
    EXPECT_EQ(stored.TextSat(), 50);
    EXPECT_EQ(stored.TextBri(), 100);
}

TEST_F(PageBitmapsTest, BrightnessAboveHundredAndClearingTheRecolouring)
{
    const TPatternTexture stored = Run(
        [](TPatternTexture& Texture) {
            Texture.SetTextFaerben(true);
            Texture.SetTextHue(90);
            Texture.SetTextSat(40);
            Texture.SetTextBri(150);
        },
        [](TDlgFuellung&, TPageBitmaps& Page) {
            // A brightness of 150 is shown as it is, with no clipping to 100.
            EXPECT_EQ(Page.IITextBri->Value(), 150);
            // Both sliders are drawn at the stored hue 90 and saturation 40, but with brightness
            // 100 rather than the stored 150.
            for (TColorSlider* slider : {Page.CSTextHue, Page.CSTextSat})
                EXPECT_EQ(slider->GPColor(), HSVToGPColor(90, 40, 100));
            // Clearing the recolouring only turns its flag off; the hue, saturation and brightness
            // values stay stored, as checked below.
            Page.CPTextFaerben->SetChecked(false);
        });
    EXPECT_FALSE(stored.TextFaerben());
    EXPECT_EQ(stored.TextHue(), 90);
    EXPECT_EQ(stored.TextSat(), 40);
    EXPECT_EQ(stored.TextBri(), 150);
}

TEST_F(PageBitmapsTest, AnUnreadableFileKeepsThePicture)
{
    const QString good = Picture(30, 20);
    const QString bad = Dir + QStringLiteral("/zufall.png");
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // These bytes are not a valid PNG, so loading this file has to fail.
    file.write(QByteArray("\x13\x99\x07zk random bytes \xff\x00\x42", 22));
    file.close();

    const TPatternTexture stored = Run([](TPatternTexture&) {},
                                       [&](TDlgFuellung&, TPageBitmaps& Page) {
                                           EXPECT_TRUE(Page.LoadBitmap(good));
                                           EXPECT_EQ(Page.TxtTextOrgBreite->text(), QStringLiteral("30"));
                                           // The next message box is answered with 1 and its text
                                           // is recorded, so the failed load's warning doesn't
                                           // block the modal loop.
                                           const auto shown = dialog_test::AnswerMessage(1);
                                           // The failed load returns false, names the file in its
                                           // message, and leaves the earlier picture's 30 by 20
                                           // size on display.
                                           EXPECT_FALSE(Page.LoadBitmap(bad));
                                           EXPECT_TRUE(shown->Text.contains(QStringLiteral("zufall.png")));
                                           EXPECT_EQ(Page.TxtTextOrgBreite->text(), QStringLiteral("30"));
                                           EXPECT_EQ(Page.TxtTextOrgHoehe->text(), QStringLiteral("20"));
                                       });
    // After the failed load, the stored texture still refers to the good file and still holds its
    // loaded bitmap.
    EXPECT_EQ(stored.TextureFile(), good);
    ASSERT_NE(stored.BmpTextureOrg(), nullptr);
}

}  // namespace
