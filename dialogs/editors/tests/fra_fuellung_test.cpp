/*
 * Tests the fill frame that edits four fill objects together (picture, blending, texture, hatch)
 * and selects which kind is active. SetUp writes three small PNGs into a test directory and loads
 * the two under Texturen into the shared texture library. It then waits for the loader, so tests
 * can use library textures and one texture outside the library. Bind gives the frame the four
 * fixture fills, the fill kind and whether pictures may be offered. Changes counts OnChange calls,
 * which separates user actions from binding.
 */
#include "dialogs/editors/fill/fra_fuellung.h"

#include "editors_test_util.h"

#include "controls/color_stuff.h"
#include "controls/gp_controls.h"
#include "controls/gp_muster_box.h"
#include "controls/image_buttons.h"
#include "controls/my_button_controls.h"
#include "dialogs/editors/editor_hooks.h"
#include "drawing/texture_library.h"
#include "pictures/image_infos.h"
#include "testing/test_env.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

using editors_test::ChooseCurrent;

namespace {

void WritePng(const QString& Name, QRgb Color)
{
    // An 8 by 8 image in one colour; if saving fails, ASSERT_TRUE marks the test failed but only
    // returns from this helper.
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Color);
    ASSERT_TRUE(image.save(Name, "PNG"));
}

class FraFuellungTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Dir = zk::testing::MakeTestDir("fra-fuellung");
        ASSERT_TRUE(QDir().mkpath(Dir + "/Texturen"));
        WritePng(Dir + "/Texturen/Ahorn.png", qRgb(255, 0, 0));
        WritePng(Dir + "/Texturen/Birke.png", qRgb(0, 0, 255));
        WritePng(Dir + "/Fremd.png", qRgb(0, 255, 0));
        // Only Ahorn and Birke are in the loaded folder; Fremd.png lies outside it, so it stays
        // out of the library.
        LoadTextures(Dir + "/Texturen/", {"png"});
        // Waiting makes FindTexture and the pattern box see both textures before any test runs.
        GPTextures->WaitForLoader();
        Frame.OnChange = [this](TObject*) { ++Changes; };
        Frame.show();
    }
    void TearDown() override
    {
        EditorHooks().BildQuelle = nullptr;
        // Points the library at another folder under the test directory and waits for that load as
        // well.
        LoadTextures(Dir + "/leer/", {"png"});
        GPTextures->WaitForLoader();
    }
    void Bind(TFillType Kind, bool BildErlaubt)
    {
        Frame.SetFillInfos(Kind, &Image, &Blending, &Texture, &Hatch, BildErlaubt);
    }

    QString Dir;
    TFillImage Image;
    TFillBlending Blending;
    TFillTexture Texture;
    TFillHatch Hatch;
    TFraFuellung Frame;
    int Changes = 0;
};

TEST_F(FraFuellungTest, PicturesAreOfferedOnlyWhenAllowedAndThePictureDialogExists)
{
    struct Case {
        bool Hook;
        bool BildErlaubt;
        bool Shown;
    };
    // Each case gives whether the hook is set, whether pictures are allowed, and whether the
    // picture option shows; only both true shows it. When the option is hidden, a bound ftImage
    // falls back to ftNone with the none button checked.
    for (const Case c : {Case{false, true, false}, Case{true, false, false}, Case{true, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.Hook << c.BildErlaubt);
        EditorHooks().BildQuelle = nullptr;
        if (c.Hook)
            EditorHooks().BildQuelle = [](TImageInfos&, bool, bool) { return false; };
        Bind(ftImage, c.BildErlaubt);
        EXPECT_EQ(Frame.RBBild->isVisibleTo(&Frame), c.Shown);
        EXPECT_EQ(Frame.BtnBild->isVisibleTo(&Frame), c.Shown);
        EXPECT_EQ(Frame.RBBild->isChecked(), c.Shown);
        EXPECT_EQ(Frame.RBKeine->isChecked(), !c.Shown);
        EXPECT_EQ(Frame.FillType(), c.Shown ? ftImage : ftNone);
        // Rebinds to ftNone so each case starts without a picture fill; binding never counts as a
        // change, as the final check shows.
        Bind(ftNone, c.BildErlaubt);
    }
    EXPECT_EQ(Changes, 0);
}

TEST_F(FraFuellungTest, ChoosingAPictureOpensTheDialogAndACancelReturnsToNone)
{
    int calls = 0;
    // The hook checks that it gets the frame's own picture object with both flags false, then
    // returns false as a cancelled dialog would.
    EditorHooks().BildQuelle = [&](TImageInfos& Bild, bool InCache, bool Seriendruck) {
        ++calls;
        EXPECT_EQ(&Bild, Frame.Bild());
        EXPECT_FALSE(InCache);
        EXPECT_FALSE(Seriendruck);
        return false;
    };
    Bind(ftBlending, true);
    ASSERT_NE(Frame.Bild(), nullptr);
    // Clicking the picture option calls the hook once. Its false result puts the frame back on
    // none, disables the picture button and counts one change.
    Frame.RBBild->click();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Frame.RBKeine->isChecked());
    EXPECT_EQ(Frame.FillType(), ftNone);
    EXPECT_FALSE(Frame.BtnBild->isEnabled());
    EXPECT_EQ(Changes, 1);
}

TEST_F(FraFuellungTest, ATextureTheLibraryLacksStaysUntilTheUserPicksOne)
{
    // Built from the file outside the library. Binding keeps this texture even though the pattern
    // box cannot show it, so the box text is empty and nothing is reported.
    TGPTexture fremd(Dir + "/Fremd.png");
    Texture.SetTexture(&fremd);
    Bind(ftTexture, false);
    EXPECT_EQ(Texture.Texture(), &fremd);
    EXPECT_EQ(Frame.MBMuster->Text(), QString());
    EXPECT_EQ(Changes, 0);

    // Index 1 is Birke, the second loaded texture; choosing it replaces the foreign texture and
    // counts one change.
    Frame.MBMuster->ComboBox()->SetItemIndex(1);
    ChooseCurrent(Frame.MBMuster->ComboBox());
    EXPECT_EQ(Texture.Texture(), GPTextures->FindTexture("Birke"));
    EXPECT_EQ(Changes, 1);

    // A texture the library holds is shown.
    Bind(ftTexture, false);
    EXPECT_EQ(Frame.MBMuster->Text(), QStringLiteral("Birke"));
}

TEST_F(FraFuellungTest, ValueControlsWriteIntoTheBoundFills)
{
    // With hatching bound, the hatch panel is enabled and the colour box disabled. Choosing the
    // style, switching to colour and setting the blend each count one change, giving 3.
    Bind(ftHatched, false);
    EXPECT_TRUE(Frame.PnSchraffur->Enabled());
    EXPECT_FALSE(Frame.CBFarbe->Enabled());
    Frame.CBSchraffur->SetValue(HatchStyle(7));
    ChooseCurrent(Frame.CBSchraffur);
    EXPECT_EQ(Hatch.HatchInfo().GetHatchStyle(), HatchStyle(7));
    Frame.RBFarbe->click();
    EXPECT_EQ(Frame.FillType(), ftBlending);
    // SetBlendInfo alone writes through to Blending, with no separate choose step. The 0x80 alpha
    // of the second colour survives.
    Frame.CBFarbe->SetBlendInfo(TBlendInfo(bfHorz, 0xFF102030, 0x80405060));
    EXPECT_EQ(Blending.BlendInfo().Color1(), 0xFF102030u);
    EXPECT_EQ(Blending.BlendInfo().Color2(), 0x80405060u);
    EXPECT_EQ(Blending.BlendInfo().Fill(), bfHorz);
    EXPECT_EQ(Changes, 3);
}

TEST_F(FraFuellungTest, OlderInterfaceKeepsTheHatchRecord)
{
    // In order: style 5, foreground 0x0000FF with alpha 128, background 0xFFFFFF with alpha 255.
    const THatchInfo record{HatchStyle(5), 0x0000FF, 128, 0xFFFFFF, 255};
    Frame.SetFuellung(fueSchraffur, &record, false);
    THatchInfo back;
    EXPECT_EQ(Frame.GetFuellung(&back), fueSchraffur);
    EXPECT_EQ(back.hiHatchStyle, record.hiHatchStyle);
    EXPECT_EQ(back.hiForeColor, record.hiForeColor);
    EXPECT_EQ(back.hiForeAlpha, record.hiForeAlpha);
    EXPECT_EQ(back.hiBackColor, record.hiBackColor);
    EXPECT_EQ(back.hiBackAlpha, record.hiBackAlpha);
    // Alpha 128 becomes the top byte 0x80, and the record's 0x0000FF comes back as 0xFF0000, with
    // red and blue bytes in the other order.
    EXPECT_EQ(Frame.CBSchraffur->GetForeground(), 0x80FF0000u);

    // Without fill objects the value controls only notify.
    const int before = Changes;
    // The chosen style 2 is read back by GetFuellung from the control itself.
    Frame.CBSchraffur->SetValue(HatchStyle(2));
    ChooseCurrent(Frame.CBSchraffur);
    EXPECT_EQ(Changes, before + 1);
    EXPECT_EQ(Frame.GetFuellung(&back), fueSchraffur);
    EXPECT_EQ(back.hiHatchStyle, HatchStyle(2));
    // Setting fueBild here reads back as fueKeine.
    Frame.SetFuellung(fueBild, &record, false);
    EXPECT_EQ(Frame.GetFuellung(&back), fueKeine);
}

}  // namespace
