/*
 * Tests the effect frames and the output frame against their effects without a dialog. FrameOn
 * adds an effect to a private chain, creates its frame through CreateEffektFrame and counts
 * OnChanged reports attached after filling, so only input counts. ConversionTest types values into
 * slider inputs and checks the converted value stored in the effect and what the refilled frame
 * shows back. The other tests check combo lists, check boxes and the panels they enable or
 * disable.
 */
#include "dialogs/pictures/fra_bf_ausgabe.h"
#include "dialogs/pictures/fra_bf_frames.h"
#include "dialogs/pictures/fra_bf_frames_listen.h"

#include "controls/num_input.h"
#include "controls/zoom_track_bar.h"
#include "pictures/bild_effekte.h"
#include "pictures/image_infos.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>

#include <functional>

namespace {

// A value entered as the user does: the input takes it and reports it.
void Enter(TIntInput* Input, int32_t Value)
{
    // SetValue alone does not report, so the change handler is called when one is set, as typing
    // would.
    Input->SetValue(Value);
    if (Input->OnChangeValue)
        Input->OnChangeValue(Input);
}

// A frame made for a new effect of the chain, counting its reports.
struct FrameOn {
    explicit FrameOn(TBildFilterTyp Typ)
    {
        // The effect must exist before the frame made for it; OnChanged is attached after creation
        // so the initial filling is not counted.
        Effekt = Chain.AddEffekt(Typ);
        Frame = CreateEffektFrame(*Effekt);
        // CreateEffektFrame may give nullptr; tests assert on Frame before using it.
        if (Frame)
            Frame->OnChanged = [this] { ++Changed; };
    }
    template <class T>
    T& As()
    {
        // A dynamic_cast to a reference throws std::bad_cast when the frame has another type,
        // which fails the test.
        return dynamic_cast<T&>(*Frame);
    }

    TImageInfos Chain;
    TBildFilterBasis* Effekt = nullptr;
    std::unique_ptr<TFraBFEffekt> Frame;
    int Changed = 0;
};

// A value typed into a slider's input reaches the effect through the
// slider, converted; the frame filled again shows the stored value back.
struct Conversion {
    const char* Name;
    TBildFilterTyp Typ;
    // Picks the slider and input pair of the frame under test.
    std::function<TFraBFEffekt::TSliderInput*(TFraBFEffekt&)> Pair;
    // Reads the raw value the effect stored.
    std::function<int32_t(TBildFilterBasis&)> Stored;
    int32_t Typed;
    int32_t ExpectStored;
    // What the refilled frame shows, which can differ from what was typed when the conversion
    // loses precision.
    int32_t ExpectShown;
    // Typing the value the slider already shows reports nothing.
    int Reports = 1;
};

class ConversionTest : public ::testing::TestWithParam<Conversion> {};

TEST_P(ConversionTest, TypedValueIsStoredConvertedAndShownBack)
{
    const Conversion& c = GetParam();
    FrameOn on(c.Typ);
    ASSERT_TRUE(on.Frame);
    TFraBFEffekt::TSliderInput* pair = c.Pair(*on.Frame);
    Enter(pair->Input, c.Typed);
    EXPECT_EQ(c.Stored(*on.Effekt), c.ExpectStored);
    EXPECT_EQ(on.Changed, c.Reports);
    // Refilling from the effect shows the stored value converted back, in input and slider alike.
    on.Frame->SetValues(*on.Effekt);
    EXPECT_EQ(pair->Input->Value(), c.ExpectShown);
    EXPECT_EQ(pair->Slider->Position(), c.ExpectShown);
    EXPECT_EQ(on.Changed, c.Reports) << "filling reports nothing";
}

// Each accessor pairs a frame's slider with the effect value it writes; dynamic_cast checks the
// frame type, while static_cast relies on the effect type the case names.
TFraBFEffekt::TSliderInput* Helligkeit(TFraBFEffekt& F) { return &dynamic_cast<TFraBFHelligkeit&>(F).TBHelligkeit; }
int32_t StoredHelligkeit(TBildFilterBasis& E) { return static_cast<TBF_Helligkeit&>(E).Helligkeit(); }
TFraBFEffekt::TSliderInput* Deckung(TFraBFEffekt& F) { return &dynamic_cast<TFraBFDeckungsgrad&>(F).TBDeckungsgrad; }
int32_t StoredDeckung(TBildFilterBasis& E) { return static_cast<TBF_Deckungsgrad&>(E).Deckungsgrad(); }
TFraBFEffekt::TSliderInput* SolarRot(TFraBFEffekt& F) { return &dynamic_cast<TFraBFSolarise3&>(F).TBRed; }
int32_t StoredSolarRot(TBildFilterBasis& E) { return static_cast<TBF_Solarise3&>(E).Red(); }
TFraBFEffekt::TSliderInput* Staerke(TFraBFEffekt& F) { return &dynamic_cast<TFraBFStaerke&>(F).TBStaerke; }
int32_t StoredStaerke(TBildFilterBasis& E) { return static_cast<TStaerkeEffekt&>(E).Staerke(); }
TFraBFEffekt::TSliderInput* Faktor(TFraBFEffekt& F) { return &dynamic_cast<TFraBFDistortion&>(F).TBFaktor; }
int32_t StoredFaktor(TBildFilterBasis& E) { return static_cast<TBF_Distortion&>(E).Faktor(); }

TFraBFEffekt::TSliderInput* Saettigung(TFraBFEffekt& F) { return &dynamic_cast<TFraBFFarben&>(F).TBSaettigung; }
int32_t StoredSaettigung(TBildFilterBasis& E) { return static_cast<TBF_Farben&>(E).Saettigung(); }
TFraBFEffekt::TSliderInput* AnteilBlau(TFraBFEffekt& F) { return &dynamic_cast<TFraBFFarben&>(F).TBBlau; }
int32_t StoredAnteilBlau(TBildFilterBasis& E) { return static_cast<TBF_Farben&>(E).AnteilBlau(); }

// Typing 1 into brightness stores 2, which reads back as 0, while 50 stores 128 and reads back 50;
// opacity 50 stores 127; solarisation 50 stores 127 but reads back 49; strength 150 is clipped to
// 100; saturation -100, 0 and 100 store 0, 256 and 512; distortion 0 is raised to 1. A last field
// of 0 marks cases whose typed value is already shown, so nothing is reported.
INSTANTIATE_TEST_SUITE_P(
    Frames, ConversionTest,
    ::testing::Values(Conversion{"Helligkeit1", bft_Helligkeit, Helligkeit, StoredHelligkeit, 1, 2, 0},
                      Conversion{"HelligkeitMinus1", bft_Helligkeit, Helligkeit, StoredHelligkeit, -1, -2, 0},
                      Conversion{"Helligkeit50", bft_Helligkeit, Helligkeit, StoredHelligkeit, 50, 128, 50},
                      Conversion{"Deckung50", bft_Deckungsgrad, Deckung, StoredDeckung, 50, 127, 50},
                      Conversion{"Deckung100", bft_Deckungsgrad, Deckung, StoredDeckung, 100, 255, 100, 0},
                      Conversion{"Solarisation50", bft_Solarise3, SolarRot, StoredSolarRot, 50, 127, 49},
                      Conversion{"StaerkeClipped", bft_Mosaik, Staerke, StoredStaerke, 150, 100, 100},
                      Conversion{"SaettigungMinus100", bft_Farben, Saettigung, StoredSaettigung, -100, 0, -100},
                      Conversion{"Saettigung100", bft_Farben, Saettigung, StoredSaettigung, 100, 512, 100},
                      Conversion{"Saettigung0", bft_Farben, Saettigung, StoredSaettigung, 0, 256, 0, 0},
                      Conversion{"AnteilBlau", bft_Farben, AnteilBlau, StoredAnteilBlau, -50, -128, -50},
                      Conversion{"Verzeichnung", bft_Distortion, Faktor, StoredFaktor, 0, 1, 1}),
    [](const ::testing::TestParamInfo<Conversion>& Info) { return std::string(Info.param.Name); });

TEST(EffektFrames, EveryEffectKindHasItsFrameAndFillingReportsNothing)
{
    // Every type from bft_Helligkeit up to BildFilterTypCount must give an effect and a frame, and
    // filling must report nothing.
    for (int typ = bft_Helligkeit; typ < BildFilterTypCount; ++typ) {
        FrameOn on{TBildFilterTyp(typ)};
        ASSERT_NE(on.Effekt, nullptr) << typ;
        EXPECT_NE(on.Frame, nullptr) << EffektCaption(typ).toStdString();
        EXPECT_EQ(on.Changed, 0) << EffektCaption(typ).toStdString();
    }
}

TEST(EffektFrames, OriginalValuesResetBothSlidersThroughTheEffect)
{
    FrameOn on(bft_Helligkeit);
    auto& frame = on.As<TFraBFHelligkeit>();
    Enter(frame.TBHelligkeit.Input, 40);
    Enter(frame.TBKontrast.Input, -30);
    // Original values set both brightness and contrast back to 0 in the effect and refill the
    // frame.
    frame.BtnOrgValuesClick();
    auto& effekt = static_cast<TBF_Helligkeit&>(*on.Effekt);
    EXPECT_EQ(effekt.Helligkeit(), 0);
    EXPECT_EQ(effekt.Kontrast(), 0);
    EXPECT_EQ(frame.TBKontrast.Input->Value(), 0);
}

TEST(EffektFrames, GaussianStrengthCountsOnlyWithTheStandardFilter)
{
    FrameOn on(bft_GaussianBlur);
    auto& frame = on.As<TFraBFGaussianBlur>();
    ASSERT_GT(frame.CBFilter->count(), 1);
    // Entry 0 is the standard filter, stored as cftNone; only it enables the strength panel.
    EXPECT_EQ(frame.CBFilter->itemText(0), QStringLiteral("Standardfilter"));
    EXPECT_TRUE(frame.PnStaerke->isEnabled());
    frame.CBFilter->setCurrentIndex(1);
    auto& effekt = static_cast<TBF_GaussianBlur&>(*on.Effekt);
    EXPECT_NE(effekt.FilterType(), cftNone);
    EXPECT_FALSE(frame.PnStaerke->isEnabled());
    // The first choice gives exactly one change report.
    EXPECT_EQ(on.Changed, 1);
    frame.CBFilter->setCurrentIndex(0);
    EXPECT_EQ(effekt.FilterType(), cftNone);
    EXPECT_TRUE(frame.PnStaerke->isEnabled());
    // A chain opened with a catalogue filter shows it, strength disabled.
    frame.CBFilter->setCurrentIndex(2);
    frame.SetValues(effekt);
    EXPECT_EQ(frame.CBFilter->currentIndex(), 2);
    EXPECT_FALSE(frame.PnStaerke->isEnabled());
}

TEST(EffektFrames, KernelFrameListsOnlyItsClassAndShowsTheEffectsFilter)
{
    FrameOn on(bft_Sharpen);
    auto& frame = on.As<TFraBFFaltung>();
    ASSERT_GT(frame.CBFilter->count(), 0);
    EXPECT_EQ(frame.CBFilter->currentData().toInt(), int(cftSharpen));
    // Every listed entry's data is a filter type of class cfcSharpen, and the current entry is the
    // effect's cftSharpen.
    for (int i = 0; i < frame.CBFilter->count(); ++i)
        EXPECT_EQ(ConvolutionFilters().GetFilter(TConvolutionFilterType(frame.CBFilter->itemData(i).toInt()))
                      ->FilterClass(),
                  cfcSharpen);
}

TEST(EffektFrames, GreyscaleDisablesTheColoursAndOriginalValuesClearIt)
{
    FrameOn on(bft_Farben);
    auto& frame = on.As<TFraBFFarben>();
    auto& effekt = static_cast<TBF_Farben&>(*on.Effekt);
    // Greyscale is stored at once, disables the colour panel and reports one change.
    frame.CBGraustufen->click();
    EXPECT_TRUE(effekt.Graustufen());
    EXPECT_FALSE(frame.PnFarben->isEnabled());
    EXPECT_EQ(on.Changed, 1);
    Enter(frame.TBRot.Input, 30);
    // Refilling after a colour share was typed keeps the greyscale state and the disabled panel.
    frame.SetValues(effekt);
    EXPECT_FALSE(frame.PnFarben->isEnabled()) << "filling keeps the panel disabled";
    // Original values clear greyscale, enable the panel again and reset the red share typed
    // before.
    frame.BtnOrgValuesClick();
    EXPECT_FALSE(effekt.Graustufen());
    EXPECT_TRUE(frame.PnFarben->isEnabled());
    EXPECT_EQ(effekt.AnteilRot(), 0);
}

// The size lists, read as the user sees them.
QStringList Items(const QComboBox* Box)
{
    QStringList items;
    for (int i = 0; i < Box->count(); ++i)
        items << Box->itemText(i);
    return items;
}

TEST(EffektFrames, SizeListsAndTheirChoiceReachTheEffect)
{
    FrameOn fuzzy(bft_FuzzyBlur);
    const QStringList fuzzySizes = Items(fuzzy.As<TFraBFFuzzyBlur>().CBFilterSize);
    EXPECT_EQ(fuzzySizes.mid(fuzzySizes.size() - 2), (QStringList{"15", "19"}));
    FrameOn oil(bft_OilPainting);
    auto& oilFrame = oil.As<TFraBFOilPainting>();
    // Oil painting's sizes end at 15 and start at 3; picking 9 by its text stores 9.
    EXPECT_EQ(Items(oilFrame.CBFilterSize).last(), QStringLiteral("15"));
    EXPECT_EQ(oilFrame.CBFilterSize->currentText(), QStringLiteral("3"));
    oilFrame.CBFilterSize->setCurrentIndex(oilFrame.CBFilterSize->findText(QStringLiteral("9")));
    EXPECT_EQ(static_cast<TBF_OilPainting&>(*oil.Effekt).FilterSize(), 9);
    EXPECT_EQ(oil.Changed, 1);
    oilFrame.CPCartoon->setChecked(true);
    EXPECT_TRUE(static_cast<TBF_OilPainting&>(*oil.Effekt).Cartoon());
    Enter(oilFrame.IIIntensitaet, 80);
    EXPECT_EQ(static_cast<TBF_OilPainting&>(*oil.Effekt).Intensitaet(), 80);
    // Size, cartoon and intensity each report once, three in all.
    EXPECT_EQ(oil.Changed, 3);
}

TEST(EffektFrames, ChannelSwitchesAndListsShowAndWriteTheirEffect)
{
    FrameOn on(bft_AbstractColors);
    auto& frame = on.As<TFraBFAbstractColors>();
    auto& effekt = static_cast<TBF_AbstractColors&>(*on.Effekt);
    // Green starts checked and the edge type black; clicking green clears only that channel.
    EXPECT_TRUE(frame.Kanaele.Gruen->isChecked());
    EXPECT_EQ(frame.CBEdgeType->currentData().toInt(), int(ettBlack));
    frame.Kanaele.Gruen->click();
    EXPECT_FALSE(effekt.ApplyGreen());
    EXPECT_TRUE(effekt.ApplyRed());
    // The edge type is picked by its shown text and stored as its item data; two reports in all.
    frame.CBEdgeType->setCurrentIndex(frame.CBEdgeType->findText(QStringLiteral("Doppelte Intensität")));
    EXPECT_EQ(effekt.EdgeType(), ettDoubleIntensity);
    EXPECT_EQ(on.Changed, 2);
}

TEST(AusgabeFrame, ValuesRoundTripWithThicknessInTenthsAndOtherFieldsKept)
{
    TImageInfos chain;
    TBF_AusgabeBild& stage = chain.AusgabeBild();
    stage.SetImgOutSize(iosFullWidth);
    stage.SetRahmen(true);
    // Thickness is stored in tenths of the shown value: 25 shows as 2.5 and 4.5 is stored as 45.
    stage.SetRahmenDicke(25.0f);
    stage.SetStreifen(true);
    stage.SetStreifenNr(3);
    TFraBFAusgabe frame;
    // With false as the second argument the filling option stays hidden.
    frame.SetValues(stage, false);
    EXPECT_DOUBLE_EQ(frame.FIRahmenDicke->Value(), 2.5);
    EXPECT_EQ(frame.RGBildFormatItems->checkedId(), int(iosFullWidth));
    EXPECT_TRUE(frame.CPRahmen->isChecked());
    EXPECT_TRUE(frame.CPFuellung->isHidden());

    frame.RGBildFormatItems->button(iosOrgSize)->click();
    frame.FIRahmenDicke->SetValue(4.5);
    frame.CPRahmen->setChecked(false);
    // GetValues writes only the frame's fields: the frame colour keeps 0xFF5F9EA0, which the test
    // never sets, and the stripe settings stay as set before.
    frame.GetValues(stage);
    EXPECT_EQ(stage.ImgOutSize(), iosOrgSize);
    EXPECT_FLOAT_EQ(stage.RahmenDicke(), 45.0f);
    EXPECT_FALSE(stage.Rahmen());
    EXPECT_EQ(stage.RahmenFarbe(), 0xFF5F9EA0u);
    EXPECT_TRUE(stage.Streifen());
    EXPECT_EQ(stage.StreifenNr(), 3);
}

}  // namespace
