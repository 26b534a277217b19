/*
 * Tests the week calendar grid frame. While the frame is hidden, SetInfos only marks it for
 * update, and the loading happens on first show without a notice. After that, each control writes
 * its own field with exactly one notice, and lengths are stored at ten times their shown value. A
 * thickness outside the allowed range is refused with a range message and leaves the field
 * unchanged.
 */
#include "dialogs/common/tests/dialog_test_util.h"
#include "calendar/feld_wo_kal.h"
#include "calendar/zell_infos.h"
#include "controls/color_stuff.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "dialogs/calendar/fra_wo_kal_gitter.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <memory>

namespace {

// Enters a value as the user does: the input takes it and reports it.
void Eingabe(TFloatInput* Input, double Wert)
{
    Input->SetValue(Wert);
    Input->OnChangeValue(Input);
}

struct FraWoKalGitterTest : ::testing::Test {
    FraWoKalGitterTest() { Frame.OnChanged = [this](TObject*) { ++Meldungen; }; }

    std::unique_ptr<TFeldWochenKal> Feld = std::make_unique<TFeldWochenKal>(nullptr, nullptr, 0, 0);
    TFraWoKalGitter Frame;
    int Meldungen = 0;
};

TEST_F(FraWoKalGitterTest, AHiddenPageLoadsOnFirstShowWithoutANotice)
{
    Feld->HGitter().SetDicke(12.5f);
    Feld->SetRaZeigen(false);
    Feld->SetSpAbstand(35);
    Frame.SetInfos(Feld.get());
    EXPECT_TRUE(Frame.MustUpdate());
    Frame.show();
    EXPECT_FALSE(Frame.MustUpdate());
    // The shown thickness 1.3 is the stored 12.5 divided by ten and rounded to one decimal, while
    // the field still holds 12.5; likewise 35 is shown as 3.5.
    EXPECT_DOUBLE_EQ(Frame.FIHorzDicke->Value(), 1.3);
    EXPECT_FALSE(Frame.CBRahmen->isChecked());
    EXPECT_FALSE(Frame.PnRahmen->Enabled());
    EXPECT_DOUBLE_EQ(Frame.FISpAbstand->Value(), 3.5);
    EXPECT_EQ(Meldungen, 0);
    EXPECT_FLOAT_EQ(Feld->HGitter().Dicke(), 12.5f);
}

TEST_F(FraWoKalGitterTest, EachControlWritesItsFieldWithOneNotice)
{
    Frame.show();
    Frame.SetInfos(Feld.get());
    // 2.5 is stored as 25 and 0 as 0. The three entries and the colour give four notices, and the
    // colour value is stored exactly as given.
    Eingabe(Frame.FIZeAbstand, 2.5);
    EXPECT_FLOAT_EQ(Feld->ZeAbstand(), 25.0f);
    Eingabe(Frame.FIZeAbstand, 0);
    EXPECT_FLOAT_EQ(Feld->ZeAbstand(), 0.0f);
    Eingabe(Frame.FIRahmenDicke, 1.2);
    EXPECT_FLOAT_EQ(Feld->RaDicke(), 12.0f);
    // A colour the user chose: the box takes it and reports it.
    Frame.CBVertFarbe->SetGPColor(0x80112233);
    Frame.CBVertFarbe->OnChanged(Frame.CBVertFarbe);
    EXPECT_EQ(Feld->VGitter().Farbe(), 0x80112233u);
    EXPECT_EQ(Meldungen, 4);
}

TEST_F(FraWoKalGitterTest, UncheckingALineDisablesItsValuesAndKeepsThem)
{
    Feld->HGitter().SetAnzeigen(true);
    Feld->HGitter().SetDicke(3);
    Frame.show();
    Frame.SetInfos(Feld.get());
    ASSERT_TRUE(Frame.PnHorzGitter->Enabled());
    // Unchecking disables the panel and its inputs but keeps the stored thickness of 3.
    Frame.CBHorzGitter->SetChecked(false);
    EXPECT_FALSE(Feld->HGitter().Anzeigen());
    EXPECT_FALSE(Frame.PnHorzGitter->Enabled());
    EXPECT_FALSE(Frame.FIHorzDicke->isEnabled());
    EXPECT_FALSE(Frame.CBHorzFarbe->Enabled());
    EXPECT_FLOAT_EQ(Feld->HGitter().Dicke(), 3.0f);
    EXPECT_EQ(Meldungen, 1);
}

TEST_F(FraWoKalGitterTest, AThicknessOutOfRangeIsNotStored)
{
    Frame.show();
    Frame.SetInfos(Feld.get());
    const float vorher = Feld->VGitter().Dicke();
    // The entry uses a decimal comma, as in the message's range of 0,1 to 5,0. Since 7,0 lies
    // above that range, the entry is refused and neither the thickness nor the notice count
    // changes.
    Frame.FIVertDicke->Edit()->setText(QStringLiteral("7,0"));
    EXPECT_FALSE(InputCanExit(Frame.FIVertDicke->Edit()));
    auto meldung = dialog_test::AnswerMessage(1);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_TRUE(meldung->Text.contains(QStringLiteral("zwischen 0,1 und 5,0 liegen!"))) << meldung->Text.toStdString();
    EXPECT_FLOAT_EQ(Feld->VGitter().Dicke(), vorher);
    EXPECT_EQ(Meldungen, 0);
}

}  // namespace
