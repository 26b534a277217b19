/*
 * Tests the colour picker buttons of the effect frames directly, without the dialog. PickerFrame
 * adds an effect to its own chain, fills a frame from it and records every OnColorPicker and
 * change report. Pressing a picker reports its button, colour box and effect; releasing reports a
 * null button, and the frame then writes the box's colour into the effect. The tests stand in for
 * the dialog by setting the box colour between press and release.
 */
#include "dialogs/pictures/fra_bf_frames_farbwahl.h"

#include "controls/color_stuff.h"
#include "controls/image_buttons.h"
#include "pictures/bild_effekte.h"
#include "pictures/image_infos.h"

#include <gtest/gtest.h>

#include <QRadioButton>

namespace {

// The user presses or releases a picker button.
void Toggle(TImgSpeedBtn* Button)
{
    Button->SetDown(!Button->Down());
    Button->Click();
}

// What the frame told the dialog about its pickers.
struct Picking {
    // Null in a report means the picker was released.
    TImgSpeedBtn* Button = nullptr;
    TLumColorBox* Box = nullptr;
    TBildFilterBasis* Filter = nullptr;
    int Calls = 0;
};

template <class Frame>
struct PickerFrame {
    // Chain is declared before Effekt and Frame_, so it exists when AddEffekt runs in the
    // initialiser; the handlers are set only after SetValues, so filling is not counted.
    explicit PickerFrame(TBildFilterTyp Typ) : Effekt(Chain.AddEffekt(Typ))
    {
        Frame_.SetValues(*Effekt);
        Frame_.OnChanged = [this] { ++Changed; };
        Frame_.OnColorPicker = [this](TImgSpeedBtn* Button, TLumColorBox* Box, TBildFilterBasis* Filter) {
            Picked = Picking{Button, Box, Filter, Picked.Calls + 1};
        };
    }
    TImageInfos Chain;
    TBildFilterBasis* Effekt;
    Frame Frame_;
    int Changed = 0;
    Picking Picked;
};

TEST(FarbwahlFrames, ReleasingThePickerStoresTheBoxColourThatThePreviewSet)
{
    PickerFrame<TFraBFBitonal> on(bft_Bitonal);
    auto& effekt = static_cast<TBF_Bitonal&>(*on.Effekt);
    Toggle(on.Frame_.BtnDarkColor);
    EXPECT_EQ(on.Picked.Button, on.Frame_.BtnDarkColor);
    EXPECT_EQ(on.Picked.Box, on.Frame_.CBDarkColor);
    EXPECT_EQ(on.Picked.Filter, on.Effekt);
    // The dialog shows the colour under the pointer in the box, then
    // releases the picker.
    on.Frame_.CBDarkColor->SetGPColor(0xFF204080);
    Toggle(on.Frame_.BtnDarkColor);
    EXPECT_EQ(on.Picked.Button, nullptr);
    // Only the dark colour changes; the light one keeps its initial 0xFFF5DEB3.
    EXPECT_EQ(effekt.DarkColor(), 0xFF204080u);
    EXPECT_EQ(effekt.LightColor(), 0xFFF5DEB3u);
    // Press and release give at least two change reports; the exact count is not pinned down.
    EXPECT_GE(on.Changed, 2);
}

TEST(FarbwahlFrames, ABoxLeftWithoutColourShowsTheEffectsColourAgain)
{
    PickerFrame<TFraBFColorSubstitution> on(bft_ColorSubstitution);
    auto& effekt = static_cast<TBF_ColorSubstitution&>(*on.Effekt);
    Toggle(on.Frame_.BtnNewColor);
    // Colour 0 leaves the box without colour; on release the box is refilled from the effect,
    // whose colour stays 0xFFFFFFFF.
    on.Frame_.CBNewColor->SetGPColor(0);
    Toggle(on.Frame_.BtnNewColor);
    EXPECT_EQ(on.Frame_.CBNewColor->GPColor(), effekt.NewColor());
    EXPECT_EQ(effekt.NewColor(), 0xFFFFFFFFu);
}

TEST(FarbwahlFrames, OnlyOnePickerOfAFrameIsDown)
{
    PickerFrame<TFraBFBitonal> on(bft_Bitonal);
    Toggle(on.Frame_.BtnDarkColor);
    // Pressing the light picker releases the dark one.
    Toggle(on.Frame_.BtnLightColor);
    EXPECT_FALSE(on.Frame_.BtnDarkColor->Down());
    EXPECT_TRUE(on.Frame_.BtnLightColor->Down());
}

TEST(FarbwahlFrames, TransparencyFixedColourOpensUnchangedAndAutomaticEndsThePicking)
{
    TImageInfos chain;
    auto& effekt = static_cast<TBF_Transparenz&>(*chain.AddEffekt(bft_Transparenz));
    // A fixed transparency colour, so the frame opens with the colour option chosen and its panel
    // enabled.
    effekt.SetTransAuto(false);
    effekt.SetTransColor(0xFF102030);
    TFraBFTransparenz frame;
    int changed = 0;
    Picking picked;
    frame.OnChanged = [&changed] { ++changed; };
    frame.OnColorPicker = [&picked](TImgSpeedBtn* Button, TLumColorBox* Box, TBildFilterBasis* Filter) {
        picked = Picking{Button, Box, Filter, picked.Calls + 1};
    };
    frame.SetValues(effekt);
    EXPECT_TRUE(frame.RBTransFarbe->isChecked());
    EXPECT_TRUE(frame.PnTransFarbe->isEnabled());
    EXPECT_EQ(changed, 0) << "opening a fixed colour changes nothing";

    Toggle(frame.BtnTransFarbe);
    ASSERT_EQ(picked.Button, frame.BtnTransFarbe);
    // Choosing automatic releases the picker with a null report and disables the colour panel,
    // while the stored colour is kept.
    frame.RBTransAuto->click();
    EXPECT_FALSE(frame.BtnTransFarbe->Down());
    EXPECT_EQ(picked.Button, nullptr);
    EXPECT_FALSE(frame.PnTransFarbe->isEnabled());
    EXPECT_TRUE(effekt.TransAuto());
    EXPECT_EQ(effekt.TransColor(), 0xFF102030u);
}

}  // namespace
