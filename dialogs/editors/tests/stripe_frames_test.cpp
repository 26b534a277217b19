/*
 * Checks the frames that edit plain stripes, woven stripes, tartan stripes and tartan bands,
 * driving them as a user would: typing into inputs and pressing Enter, clicking buttons, and
 * answering colour and message dialogs ahead of time. Each frame is bound to a pattern object with
 * SetStripe or SetBand, given an index and a count. The tests read the pattern back to see what
 * the inputs wrote, and count OnChange calls to see how often a change is reported. A band frame
 * holds one stripe frame per stripe, and these must be rebuilt and rebound after deleting, moving
 * and adding.
 */
#include "dialogs/editors/fill/fra_fuellung_stoff_streifen.h"
#include "dialogs/editors/fill/fra_fuellung_streifen.h"
#include "dialogs/editors/fill/fra_fuellung_tartan.h"

#include "editors_test_util.h"

#include "controls/color_stuff.h"
#include "controls/expand_box.h"
#include "controls/image_buttons.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "controls/tests/key_util.h"
#include "decoration/pattern_stripes.h"
#include "decoration/pattern_tartan.h"
#include "decoration/pattern_vichy.h"
#include "dialogs/editors/fill/fra_pattern_fill.h"
#include "dialogs/editors/fill/frm_pattern_fill.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <array>

using editors_test::AnswerColorDialog;

namespace {

// The user types Text into the input and presses Enter.
void Enter(TFloatInput* Input, const QString& Text)
{
    // The frame only takes the value once Return reaches the edit, so the text is set first and
    // the key sent after it.
    Input->Edit()->setText(Text);
    zk::testing::SendKey(Input->Edit(), Qt::Key_Return, QStringLiteral("\r"));
}

// The stripe is handed back as a unique_ptr because the band's AddStripe takes ownership of it.
std::unique_ptr<TPatternTartanStripe> TartanStripe(uint32_t Color, float Size, float RelPos)
{
    auto stripe = std::make_unique<TPatternTartanStripe>(Color);
    stripe->SetSize(Size);
    stripe->SetRelPos(RelPos);
    return stripe;
}

using TButtonStates = std::array<bool, 3>;

TEST(StripeFramesTest, ButtonsFollowThePositionInTheList)
{
    // Up, down, delete: visible for stripes, enabled for the others.
    TPatternStripe stripe;
    TPatternWebStripe webStripe(0xFF000000);
    TPatternTartanStripe tartanStripe(0xFF000000);
    TPatternTartanBand band(0xFF000000);
    // Each case binds a fresh frame at a given index and count and returns the up, down and delete
    // states in that order.
    struct Case {
        const char* Name;
        std::function<TButtonStates()> Bind;
        TButtonStates Expected;
    };
    const Case cases[] = {
        {"only stripe",
         [&] {
             TFraFuellungStreifen f;
             f.SetStripe(&stripe, 0, 1);
             return TButtonStates{f.BtnMoveUp->isVisibleTo(&f), f.BtnMoveDown->isVisibleTo(&f),
                                  f.BtnDelete->isEnabled()};
         },
         {false, false, false}},
        {"middle stripe",
         [&] {
             TFraFuellungStreifen f;
             f.SetStripe(&stripe, 1, 3);
             return TButtonStates{f.BtnMoveUp->isVisibleTo(&f), f.CanMoveDown(), f.BtnDelete->isEnabled()};
         },
         {true, true, true}},
        {"first woven stripe",
         [&] {
             TFraFuellungStoffStreifen f;
             f.SetStripe(&webStripe, 0, 2);
             return TButtonStates{f.BtnMoveUp->isEnabled(), f.CanMoveDown(), f.BtnDelete->isEnabled()};
         },
         {false, true, true}},
        {"only tartan stripe",
         [&] {
             TFraFuellungTartanStripe f;
             // Unlike the plain stripe frame, a tartan stripe stays deletable when it is the only
             // one.
             f.SetStripe(&tartanStripe, 0, 1);
             return TButtonStates{f.BtnMoveUp->isEnabled(), f.BtnMoveDown->isEnabled(), f.BtnDelete->isEnabled()};
         },
         {false, false, true}},
        {"last band",
         [&] {
             TFraFuellungTartanBand f;
             // Index 2 of 3 is the last band, so only moving right is ruled out.
             f.SetBand(&band, 2, 3);
             return TButtonStates{f.BtnMoveLeft->isEnabled(), f.CanMoveRight(), f.BtnDelete->isEnabled()};
         },
         {true, false, true}},
    };
    for (const Case& c : cases) {
        // All cases share one EXPECT_EQ, so the trace names the case that failed.
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(c.Bind(), c.Expected);
    }
}

TEST(StripeFramesTest, InputsStoreTenthsOfMillimetresAndFractions)
{
    TPatternStripe stripe;
    TFraFuellungStreifen stripeFrame;
    int changes = 0;
    stripeFrame.OnChange = [&](TObject*) { ++changes; };
    stripeFrame.SetStripe(&stripe, 0, 1);
    // The default stripe shows 1.0 mm, which under the conversion below is 10 tenths stored.
    EXPECT_DOUBLE_EQ(stripeFrame.FILineSize->Value(), 1.0);
    // "2,5" uses a decimal comma: 2.5 mm is stored as 25 tenths and OnChange fires exactly once.
    Enter(stripeFrame.FILineSize, QStringLiteral("2,5"));
    EXPECT_FLOAT_EQ(stripe.Size(), 25);
    EXPECT_EQ(changes, 1);

    auto band = std::make_unique<TPatternTartanBand>(0xFF000000);
    TFraFuellungTartanBand bandFrame;
    bandFrame.SetBand(band.get(), 0, 1);
    TFraFuellungTartanStripe* stripe0 = bandFrame.StripeFrames().at(0);
    // Relative position is typed in percent: 35 is stored as the fraction 0.35.
    Enter(stripe0->FIRelPos, QStringLiteral("35"));
    EXPECT_FLOAT_EQ(band->GetStripe(0)->RelPos(), 0.35f);

    Enter(bandFrame.FIUeberlappung, QStringLiteral("40"));
    EXPECT_FLOAT_EQ(band->Overlap(), 0.4f);
    const auto shown = dialog_test::AnswerMessage(1);
    // 41 lies outside 0 to 40, so an error box appears and the band keeps 0.4.
    Enter(bandFrame.FIUeberlappung, QStringLiteral("41"));
    EXPECT_EQ(shown->Title, QStringLiteral("Fehlerhafter Wert!"));
    EXPECT_TRUE(shown->Text.contains(QStringLiteral("zwischen 0 und 40 liegen!"))) << shown->Text.toStdString();
    EXPECT_FLOAT_EQ(band->Overlap(), 0.4f);
}

TEST(StripeFramesTest, ColourButtonTakesTheConfirmedColour)
{
    TPatternWebStripe stripe(0xFF000000);
    TFraFuellungStoffStreifen frame;
    int changes = 0;
    frame.OnChange = [&](TObject*) { ++changes; };
    frame.SetStripe(&stripe, 0, 1);
    AnswerColorDialog(0x80FF0000);
    frame.ColorBtnClick();
    EXPECT_EQ(stripe.Color(), 0x80FF0000u);
    // A nullopt answer cancels the dialog: the colour stays and no second change is reported.
    AnswerColorDialog(std::nullopt);
    frame.ColorBtnClick();
    EXPECT_EQ(stripe.Color(), 0x80FF0000u);
    EXPECT_EQ(changes, 1);
}

// Binds one band frame to a band of three stripes sized 10, 20 and 30 tenths, which its width
// inputs show as 1, 2 and 3.
class TartanBandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Band.ClearStripes();
        Band.AddStripe(TartanStripe(0xFF110000, 10, 0.1f));
        Band.AddStripe(TartanStripe(0xFF220000, 20, 0.2f));
        Band.AddStripe(TartanStripe(0xFF330000, 30, 0.3f));
        Frame.OnChange = [this](TObject*) { ++Changes; };
        Frame.SetBand(&Band, 0, 1);
    }
    std::vector<double> Widths() const
    {
        std::vector<double> widths;
        for (TFraFuellungTartanStripe* frame : Frame.StripeFrames())
            widths.push_back(frame->FIBreite->Value());
        return widths;
    }

    // Declared before Frame, so Frame is destroyed first and never outlives the band it points at.
    TPatternTartanBand Band{0xFF000000};
    TFraFuellungTartanBand Frame;
    int Changes = 0;
};

TEST_F(TartanBandTest, DeletingAndMovingStripesRebindsTheFrames)
{
    ASSERT_EQ(Frame.StripeFrames().size(), 3u);
    // Deleting the middle stripe leaves widths 1 and 3; the second frame is rebound to the stripe
    // now at index 1 and, being last, cannot move down.
    Frame.StripeFrames()[1]->BtnDelete->Click();
    EXPECT_EQ(Band.Count(), 2);
    EXPECT_EQ(Widths(), (std::vector<double>{1, 3}));
    EXPECT_EQ(Frame.StripeFrames()[1]->Stripe(), Band.GetStripe(1));
    EXPECT_EQ(Frame.StripeFrames()[1]->Index(), 1);
    EXPECT_FALSE(Frame.StripeFrames()[1]->BtnMoveDown->isEnabled());

    // Moving the first stripe down swaps it with the last: colour 0xFF330000 comes first and
    // widths read 3, 1.
    Frame.StripeFrames()[0]->BtnMoveDown->Click();
    EXPECT_EQ(Band.GetStripe(0)->Color(), 0xFF330000u);
    EXPECT_EQ(Widths(), (std::vector<double>{3, 1}));
    EXPECT_EQ(Changes, 2);

    // Down to no stripe through the frames' own buttons.
    Frame.StripeFrames()[1]->BtnDelete->Click();
    Frame.StripeFrames()[0]->BtnDelete->Click();
    // Runs queued events so whatever the delete clicks posted has happened before the band and
    // frame list are checked.
    QApplication::processEvents();
    EXPECT_EQ(Band.Count(), 0);
    EXPECT_TRUE(Frame.StripeFrames().empty());
    EXPECT_EQ(Changes, 4);
}

TEST_F(TartanBandTest, AddingCopiesTheLastStripeAndAsksForItsColour)
{
    const auto shown = AnswerColorDialog(std::nullopt);
    Frame.BtnStripeAdd->click();
    EXPECT_EQ(*shown, 1);
    ASSERT_EQ(Band.Count(), 4);
    const TPatternTartanStripe* added = Band.GetStripe(3);
    // With the dialog cancelled, the copy keeps the last stripe's colour, size 30 and position
    // 0.3.
    EXPECT_EQ(added->Color(), 0xFF330000u);
    EXPECT_FLOAT_EQ(added->Size(), 30);
    EXPECT_FLOAT_EQ(added->RelPos(), 0.3f);
    EXPECT_EQ(Frame.StripeFrames().size(), 4u);
    EXPECT_EQ(Frame.StripeFrames()[3]->Stripe(), added);
    EXPECT_EQ(Changes, 1);

    // A band without stripes gets a new band's stripe.
    Band.ClearStripes();
    // Bound again after emptying the band; adding then takes the chosen colour and position 0.4
    // instead of copying a stripe.
    Frame.SetBand(&Band, 0, 1);
    AnswerColorDialog(0xFF00FF00);
    Frame.BtnStripeAdd->click();
    ASSERT_EQ(Band.Count(), 1);
    EXPECT_EQ(Band.GetStripe(0)->Color(), 0xFF00FF00u);
    EXPECT_FLOAT_EQ(Band.GetStripe(0)->RelPos(), 0.4f);
}

TEST_F(TartanBandTest, BindingTheSameBandKeepsTheInputsAndMakesNewStripeFrames)
{
    const std::vector<TFraFuellungTartanStripe*> before = Frame.StripeFrames();
    Frame.FIBreite->SetValue(99);
    // Same band at position 1 of 2: the typed 99 and Index() 0 remain, while the move-left button
    // follows the new position.
    Frame.SetBand(&Band, 1, 2);
    EXPECT_DOUBLE_EQ(Frame.FIBreite->Value(), 99);
    EXPECT_EQ(Frame.Index(), 0);
    EXPECT_TRUE(Frame.BtnMoveLeft->isEnabled());
    ASSERT_EQ(Frame.StripeFrames().size(), 3u);
    // Every stripe frame is a new object, so pointers kept from before rebinding must not be used
    // afterwards.
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_NE(Frame.StripeFrames()[i], before[i]);
    EXPECT_EQ(Frame.StripeFrames()[2]->objectName(), QStringLiteral("FraTartanStripe2"));
}

TEST(StripeFillBoxTest, OpensTheDropDownOnceOnTheStripesFill)
{
    CreateFrmPatternFill();
    TPatternStripe first;
    TPatternStripe second;
    QWidget host;
    auto* frame1 = new TFraFuellungStreifen(&host);
    auto* frame2 = new TFraFuellungStreifen(&host);
    frame2->move(0, 40);
    int changes = 0;
    frame1->OnChange = [&](TObject*) { ++changes; };
    frame1->SetStripe(&first, 0, 2);
    frame2->SetStripe(&second, 1, 2);
    host.show();

    frame1->EBLineFill->Click();
    ASSERT_TRUE(FrmPatternFill->isVisible());
    TFraPatternFill& chooser = *FrmPatternFill->FraPatternFill1;
    EXPECT_EQ(chooser.PatternFill(), &first.Fill());
    EXPECT_TRUE(chooser.PnMehrfarbig->isVisibleTo(&chooser));
    // While the chooser is open, a click on the second frame leaves it on the first stripe's fill.
    frame2->EBLineFill->Click();
    EXPECT_EQ(chooser.PatternFill(), &first.Fill());

    // Choosing no fill writes into the first stripe's fill and reports one change to its frame.
    chooser.RBKeine->click();
    EXPECT_EQ(first.Fill().FillType(), pftNone);
    EXPECT_EQ(changes, 1);
    FreeFrmPatternFill();
}

}  // namespace
