/*
 * Tests for the inner size frame, which edits a TPPFormSize on three pages. Page 0 is fstRelativ,
 * page 1 is fstRelAbstand and page 2 is fstAbsAbstand, and choosing a page sets that kind.
 * Percentages on screen are fractions in the struct, and millimetres on screen are tenths in it.
 * Margin inputs 0–3 stand for left, top, right and bottom.
 */
#include "dialogs/objects/fra_pp_inner_size.h"

#include "dialogs/common/range_message.h"
#include "dialogs/common/tests/dialog_test_util.h"
#include "controls/ext_dlg.h"
#include "controls/lum_panel.h"
#include "controls/my_tab_ctrls.h"
#include "controls/num_input.h"
#include "objects/feld_passepartout.h"

#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

using dialog_test::AnswerMessage;
using dialog_test::Change;

namespace {

struct FraPPInnerSizeTest : ::testing::Test {
    void SetUp() override
    {
        Frame.OnChanged = [this](TObject*) { ++Aenderungen; };
        Frame.SetInfos(&Size);
    }
    TPPFormSize Size;
    TFraPPInnerSize Frame;
    int Aenderungen = 0;
};

TEST_F(FraPPInnerSizeTest, LoadingShowsTheKindsPageAndTheValuesInPercentAndMillimetres)
{
    Size.SizeType = fstAbsAbstand;
    Size.Relative = 0.75f;
    Size.RelMarginTop = 0.125f;
    Size.AbsMarginBottom = 125;
    Frame.SetInfos(&Size);
    EXPECT_EQ(Frame.PCSize->currentIndex(), 2);
    // For example, 0.75 shows as 75, a top margin of 0.125 shows as 12.5, and a bottom margin of
    // 125 shows as 12.5 mm.
    EXPECT_DOUBLE_EQ(Frame.FIRelative->Value(), 75);
    EXPECT_NEAR(Frame.FIRelMargin[1]->Value(), 12.5, 1e-6);
    EXPECT_DOUBLE_EQ(Frame.FIAbsMargin[3]->Value(), 12.5);
    // Loading leaves the kind as it is and reports nothing.
    EXPECT_EQ(Size.SizeType, fstAbsAbstand);
    EXPECT_EQ(Aenderungen, 0);
}

TEST_F(FraPPInnerSizeTest, ChoosingThePageSetsTheKindAndTheRelativeSizeIsAFraction)
{
    Size.SizeType = fstAbsAbstand;
    Frame.SetInfos(&Size);
    Frame.PCSize->setCurrentIndex(0);
    EXPECT_EQ(Size.SizeType, fstRelativ);
    Change(Frame.FIRelative, 50);
    EXPECT_FLOAT_EQ(Size.Relative, 0.5f);
    Frame.PCSize->setCurrentIndex(1);
    EXPECT_EQ(Size.SizeType, fstRelAbstand);
    // Three reports: two page switches and one value.
    EXPECT_EQ(Aenderungen, 3);
}

TEST_F(FraPPInnerSizeTest, EachMarginInputSetsItsOwnSide)
{
    const struct {
        size_t Seite;
        float TPPFormSize::*Relativ;
        float TPPFormSize::*Absolut;
    } faelle[] = {
        {0, &TPPFormSize::RelMarginLeft, &TPPFormSize::AbsMarginLeft},
        {1, &TPPFormSize::RelMarginTop, &TPPFormSize::AbsMarginTop},
        {2, &TPPFormSize::RelMarginRight, &TPPFormSize::AbsMarginRight},
        {3, &TPPFormSize::RelMarginBottom, &TPPFormSize::AbsMarginBottom},
    };
    for (const auto& fall : faelle) {
        // Each case uses a fresh struct, so margins from earlier cases cannot count here.
        TPPFormSize size;
        Frame.SetInfos(&size);
        Change(Frame.FIRelMargin[fall.Seite], 25);
        Change(Frame.FIAbsMargin[fall.Seite], 12.5);
        EXPECT_FLOAT_EQ(size.*fall.Relativ, 0.25f) << fall.Seite;
        EXPECT_FLOAT_EQ(size.*fall.Absolut, 125) << fall.Seite;
        // The other sides keep their defaults.
        int andere = 0;
        for (float TPPFormSize::*feld : {&TPPFormSize::AbsMarginLeft, &TPPFormSize::AbsMarginTop,
                                         &TPPFormSize::AbsMarginRight, &TPPFormSize::AbsMarginBottom})
            andere += size.*feld == 50;
        EXPECT_EQ(andere, 3) << fall.Seite;
    }
}

TEST_F(FraPPInnerSizeTest, AMarginAboveThirtyMillimetresShowsTheRangeMessageAndKeepsTheMargin)
{
    // The range message is created and installed on the frame before the input is left, so the
    // refusal goes through that handler.
    auto meldung = CreateMsgRangeError(&Frame);
    Frame.SetOnRangeError(RangeErrorHandler(meldung.get()));
    Frame.PCSize->setCurrentIndex(2);
    Frame.show();
    TFloatInput* links = Frame.FIAbsMargin[0];
    links->Edit()->setText(QStringLiteral("31"));
    EXPECT_FALSE(InputCanExit(links->Edit()));
    auto gezeigt = AnswerMessage(1);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(gezeigt->Title, QStringLiteral("Fehlerhafter Wert!"));
    EXPECT_EQ(gezeigt->Text.trimmed(), QStringLiteral("Der eingegebene Wert muss\nzwischen 0,0 und 30,0 liegen!"));
    // The refused 31 never reaches the struct, and the left margin keeps its default of 50.
    EXPECT_FLOAT_EQ(Size.AbsMarginLeft, 50);
}

TEST_F(FraPPInnerSizeTest, InitNamesTheInnerThingOnEveryPage)
{
    Frame.Init(QStringLiteral("Bild"), QStringLiteral("des Bildes zur inneren Form:"));
    EXPECT_EQ(Frame.PnRelInnen->Caption(), QStringLiteral("Bild"));
    EXPECT_EQ(Frame.PnAbsInnen->Caption(), QStringLiteral("Bild"));
    // Init writes the first text as the caption on both pages and appends the second to the label
    // after a line break.
    EXPECT_TRUE(Frame.LbRelativ->text().endsWith(QStringLiteral("\ndes Bildes zur inneren Form:")));
}

}  // namespace
