/*
 * Drives the text-effects frame and its dancing-characters subframe against a TSchriftInfo, and
 * checks RandomCharValue, which draws the per-character random values. The frames are bound with
 * SetInfos, edited through their buttons, inputs and combos, and judged by what lands in the info
 * and by how many OnChange or OnChangeZeichen calls follow; binding is not counted as a change.
 * OnGetCharCount lets a host tell the frames how many characters its text has, and the count
 * buttons size the colour and value lists from it. A graphic-text object bound as the info shows
 * when its characters are laid out again.
 */
#include "dialogs/editors/text/fra_schrift_effekte.h"
#include "dialogs/editors/text/fra_tanzende_zeichen.h"

#include "controls/app_help.h"
#include "controls/color_stuff.h"
#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/my_tab_ctrls.h"
#include "controls/num_input.h"
#include "dialogs/editors/list_grid.h"
#include "dialogs/editors/tests/editors_test_util.h"
#include "document/tests/test_document.h"
#include "objects/feld_grafik_text.h"
#include "platform/vcl/random.h"
#include "text/schrift_info.h"

#include <QImage>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using dialog_test::Change;
using editors_test::AnswerColorDialog;

// ---- Random values

TEST(RandomCharValue, LiesOnTheTenthGridWithinTheBound)
{
    // A fixed seed makes the 2000 draws repeatable.
    SetRandSeed(12345);
    for (int i = 0; i < 2000; ++i) {
        const float value = RandomCharValue(20, MaxRandomRotate);
        EXPECT_GE(value, -20.0f);
        // A bound of 20 gives values from -20 up to 19.9: the upper end is excluded on the tenth
        // grid.
        EXPECT_LE(value, 19.9f + 1e-4f);
        // Each value is a whole number of tenths, so ten times it is an integer within rounding.
        EXPECT_NEAR(value * 10, std::round(value * 10), 1e-3) << value;
    }
}

TEST(RandomCharValue, DamagedBoundsGiveZeroOrTheInputsRange)
{
    const float inf = std::numeric_limits<float>::infinity();
    // 0.01 is below one grid step of a tenth, so like the zero, negative, NaN and minus-infinity
    // bounds it gives 0.
    for (float bound : {0.0f, -3.0f, std::nanf(""), -inf, 0.01f})
        EXPECT_EQ(RandomCharValue(bound, MaxRandomRotate), 0.0f) << bound;
    SetRandSeed(7);
    for (int i = 0; i < 500; ++i) {
        // An infinite bound falls back to the range of the second argument, here minus to plus
        // MaxRandomOffset.
        const float value = RandomCharValue(inf, MaxRandomOffset);
        EXPECT_GE(value, -MaxRandomOffset - 1e-4f);
        EXPECT_LT(value, MaxRandomOffset);
    }
}

// ---- The dancing-characters frame

class TanzendeZeichenTest : public ::testing::Test {
protected:
    TSchriftInfo Info;
    TFraTanzendeZeichen Frame;
    int Changes = 0;

    void SetUp() override
    {
        Frame.OnChangeZeichen = [this](TObject*) { ++Changes; };
        // Both switches start on; one test turns the rotation panel off.
        Info.SetCharRotate(true);
        Info.SetCharOffset(true);
    }
};

TEST_F(TanzendeZeichenTest, LoadingShowsTheFirstValuesAndTheRowHeights)
{
    // Only the offsets are set; the default rotations load with -5 as the first value and 10 as
    // the maximum.
    Info.SetCharOffsets({{1.5f, -2.5f}, {0, 1}});
    Frame.SetInfos(&Info);
    EXPECT_DOUBLE_EQ(Frame.FIAktRotate->Value(), -5.0);
    EXPECT_DOUBLE_EQ(Frame.FIMaxRotate->Value(), 10.0);
    EXPECT_DOUBLE_EQ(Frame.FIAktOffsetX->Value(), 1.5);
    EXPECT_DOUBLE_EQ(Frame.FIAktOffsetY->Value(), -2.5);
    EXPECT_NEAR(Frame.FIMaxOffsetX->Value(), 9.9, 1e-6);
    EXPECT_EQ(Frame.DGRotates->ColCount(), 2);
    EXPECT_EQ(Frame.DGOffsets->RowCount(), 2);
    // The rotation grid has one row filling 40 pixels less the scrollbar; the offset grid splits
    // 64 less the scrollbar between its two rows.
    EXPECT_EQ(Frame.DGRotates->RowHeights(0), 40 - TListGrid::ScrollBarHeight());
    EXPECT_EQ(Frame.DGOffsets->RowHeights(1), (64 - TListGrid::ScrollBarHeight()) / 2);
    EXPECT_TRUE(Frame.BtnRotDelete->isEnabled());
    EXPECT_EQ(Changes, 0);
}

TEST_F(TanzendeZeichenTest, OneValueCannotBeDeleted)
{
    Info.SetCharRotates({3});
    Frame.SetInfos(&Info);
    EXPECT_FALSE(Frame.BtnRotDelete->isEnabled());
    // Clicking the disabled button directly still removes nothing and reports no change.
    Frame.BtnRotDelete->Click();
    EXPECT_EQ(Info.CharRotates().size(), 1u);
    EXPECT_EQ(Changes, 0);
}

TEST_F(TanzendeZeichenTest, AddedOffsetShowsItsXAndY)
{
    Info.SetCharMaxOffsetX(5);
    Info.SetCharMaxOffsetY(2);
    Frame.SetInfos(&Info);
    // Seeded so the added offset is repeatable; it must lie in [-5, 5) by [-2, 2).
    SetRandSeed(99);
    Frame.BtnOffAdd->Click();
    ASSERT_EQ(Info.CharOffsets().size(), 3u);
    const TGPPointF added = Info.CharOffsets()[2];
    EXPECT_EQ(Frame.DGOffsets->Col(), 2);
    EXPECT_FLOAT_EQ(float(Frame.FIAktOffsetX->Value()), added.X);
    EXPECT_FLOAT_EQ(float(Frame.FIAktOffsetY->Value()), added.Y);
    EXPECT_TRUE(added.X >= -5 && added.X < 5 && added.Y >= -2 && added.Y < 2);
    EXPECT_EQ(Changes, 1);
}

TEST_F(TanzendeZeichenTest, InsertingAndDeletingKeepTheCurrentColumnShown)
{
    Info.SetCharRotates({1, 2, 3});
    Frame.SetInfos(&Info);
    Frame.DGRotates->SetCol(1);
    // Inserting at column 1 of {1, 2, 3} puts a new value there and shows it at once.
    Frame.BtnRotInsert->Click();
    ASSERT_EQ(Info.CharRotates().size(), 4u);
    EXPECT_FLOAT_EQ(float(Frame.FIAktRotate->Value()), Info.CharRotates()[1]);

    // Deleting the last column makes the new last one current.
    Frame.DGRotates->SetCol(3);
    // The list is now {1, new, 2, 3}; deleting column 3 makes column 2, value 2, current.
    Frame.BtnRotDelete->Click();
    ASSERT_EQ(Info.CharRotates().size(), 3u);
    EXPECT_EQ(Frame.DGRotates->Col(), 2);
    EXPECT_DOUBLE_EQ(Frame.FIAktRotate->Value(), 2.0);
    EXPECT_EQ(Changes, 2);
}

TEST_F(TanzendeZeichenTest, EditingValuesAndMaxima)
{
    Info.SetCharRotates({1, 2});
    Frame.SetInfos(&Info);
    Frame.DGRotates->SetCol(1);
    // Editing the current value writes column 1 only, so {1, 2} becomes {1, -7.5}.
    Change(Frame.FIAktRotate, -7.5);
    EXPECT_FLOAT_EQ(Info.CharRotates()[1], -7.5f);
    EXPECT_EQ(Changes, 1);

    // A new maximum leaves the listed values alone.
    const TPointFDynArray offsets = Info.CharOffsets();
    Change(Frame.FIMaxOffsetX, 3.3);
    EXPECT_NEAR(Info.CharMaxOffsetX(), 3.3f, 1e-5);
    EXPECT_EQ(Info.CharOffsets(), offsets);
    Change(Frame.FIMaxRotate, 20);
    EXPECT_FLOAT_EQ(Info.CharMaxRotate(), 20);
    EXPECT_EQ(Info.CharRotates(), (TSingleDynArray{1, -7.5f}));
    EXPECT_EQ(Changes, 3);
}

TEST_F(TanzendeZeichenTest, ValueCountFollowsTheCharacters)
{
    Frame.SetInfos(&Info);
    // Without a handler four values.
    Frame.BtnRotAnzahl->Click();
    ASSERT_EQ(Info.CharRotates().size(), 4u);
    // The defaults -5 and 5 stay at the front as the list grows to four.
    EXPECT_EQ(Info.CharRotates()[0], -5.0f);
    EXPECT_EQ(Info.CharRotates()[1], 5.0f);
    EXPECT_EQ(Changes, 1);
    // With four values already there, a second click changes nothing and reports nothing.
    Frame.BtnRotAnzahl->Click();
    EXPECT_EQ(Changes, 1);

    Frame.OnGetCharCount = [](QWidget*) { return 1; };
    // The handler's count of 1 shrinks the offsets to one, so deleting is disabled.
    Frame.BtnOffAnzahl->Click();
    EXPECT_EQ(Info.CharOffsets().size(), 1u);
    EXPECT_EQ(Frame.DGOffsets->ColCount(), 1);
    EXPECT_FALSE(Frame.BtnOffDelete->isEnabled());
}

TEST_F(TanzendeZeichenTest, RandomButtonsRespectTheMaximum)
{
    Info.SetCharMaxRotate(0);
    Info.SetCharRotates({4, 5, 6});
    Frame.SetInfos(&Info);
    // A maximum of 0 makes every drawn value 0, as RandomCharValue gives 0 for a zero bound.
    Frame.BtnRotZufall->Click();
    EXPECT_EQ(Info.CharRotates(), (TSingleDynArray{0, 0, 0}));
    EXPECT_EQ(Changes, 1);
}

TEST_F(TanzendeZeichenTest, UncheckedPanelDisablesDeletingAndWritesTheSwitch)
{
    Frame.SetInfos(&Info);
    // Unchecking writes CharRotate false, counts as one change and disables deleting.
    Frame.CPRotate->SetChecked(false);
    EXPECT_FALSE(Info.CharRotate());
    EXPECT_FALSE(Frame.BtnRotDelete->isEnabled());
    EXPECT_EQ(Changes, 1);
}

// A graphic-text object lays its characters out again after every list
// change, not after a new maximum.
class TCountingGrafikText : public TFeldGrafikText {
public:
    using TFeldGrafikText::TFeldGrafikText;
    // Counts each relayout, then lays the characters out as the base class does.
    void ResetTextChars() override
    {
        ++Resets;
        TFeldGrafikText::ResetTextChars();
    }
    int Resets = 0;
};

TEST(TanzendeZeichenGrafikText, BoundObjectIsResetOncePerListChange)
{
    TTestArea area;
    TCountingGrafikText feld(area.Bereich, nullptr, 0, 0);
    feld.SetCharRotate(true);
    feld.SetCharOffset(true);
    TFraTanzendeZeichen frame;
    frame.SetInfos(&feld);
    EXPECT_DOUBLE_EQ(frame.FIMaxRotate->Value(), feld.CharMaxRotate());
    // Zeroed after binding so that only the list changes below are counted.
    feld.Resets = 0;
    frame.BtnRotAdd->Click();
    EXPECT_EQ(feld.CharRotates().size(), 3u);
    EXPECT_EQ(feld.Resets, 1);
    frame.BtnOffDelete->Click();
    EXPECT_EQ(feld.CharOffsets().size(), 1u);
    EXPECT_EQ(feld.Resets, 2);
    // A new maximum changes neither list, so no relayout follows.
    Change(frame.FIMaxRotate, 12);
    EXPECT_FLOAT_EQ(feld.CharMaxRotate(), 12);
    EXPECT_EQ(feld.Resets, 2);
}

// ---- The text-effect frame

class SchriftEffekteTest : public ::testing::Test {
protected:
    TSchriftInfo Info;
    TFraSchriftEffekte Frame;
    int Changes = 0;

    void SetUp() override
    {
        Frame.OnChange = [this](TObject*) { ++Changes; };
        Frame.SetInfos(&Info);
    }
};

TEST_F(SchriftEffekteTest, NewFontEffectsShowTheirDefaults)
{
    // A fresh info shows glow 1.0 and extrusion 0.4, four outline colours and six fill colours,
    // with the first outline colour current.
    EXPECT_DOUBLE_EQ(Frame.FIGluehen->Value(), 1.0);
    EXPECT_DOUBLE_EQ(Frame.FIExtruiert->Value(), 0.4);
    EXPECT_EQ(Info.MehrfarbenUL(), (TGPColors{0xFFDA70D6, 0xFF8B4513, 0xFF48D1CC, 0xFFC71585}));
    EXPECT_EQ(Info.Mehrfarben().size(), 6u);
    EXPECT_EQ(Frame.DGMULColors->ColCount(), 4);
    EXPECT_EQ(Frame.DGMFFColors->ColCount(), 6);
    EXPECT_EQ(Frame.CBMULCurrentColor->GPColor(), 0xFFDA70D6u);
    EXPECT_TRUE(Frame.RBSchriftfarbe->isChecked());
    EXPECT_TRUE(Frame.BtnRichtungUR->Down());
    EXPECT_TRUE(Frame.CBHarterRand->Checked());
    EXPECT_EQ(Frame.CBHGPolygonForm->Value(), int(sfRoundLabel));
    EXPECT_EQ(Frame.CBMFFColorRange->Value(), int(rcrDark));
    EXPECT_DOUBLE_EQ(Frame.FIHGPolyVerlauf->Value(), 70.0);
    EXPECT_EQ(Frame.FraTanzendeZeichen->DGRotates->ColCount(), 2);
    EXPECT_EQ(Changes, 0);
}

TEST_F(SchriftEffekteTest, EnablingFollowsTheKinds)
{
    struct TCase {
        TMyRadioButton* Radio;
        std::vector<std::pair<const char*, bool>> Expected;
    };
    // The radios are clicked in order and the named panels must then be enabled or disabled as
    // listed.
    const std::vector<TCase> cases = {
        {Frame.RBGluehen, {{"glow", true}, {"further", false}, {"relief", false}}},
        {Frame.RBGravur, {{"glow", false}, {"further", true}, {"relief", true}}},
        {Frame.RBMehrfLinie, {{"outer", true}, {"outerColour", false}, {"multi", true}}},
        {Frame.RBEinfLinie, {{"outer", true}, {"outerColour", true}, {"multi", false}}},
    };
    // Maps each name in the table to the panel whose enabled state is checked.
    const auto state = [this](const std::string& Name) {
        if (Name == "glow")
            return Frame.PnGluehen->Enabled();
        if (Name == "further")
            return Frame.GBEffekte->Enabled();
        if (Name == "relief")
            return Frame.PnRelief->Enabled();
        if (Name == "outer")
            return Frame.PnLinie1->Enabled();
        if (Name == "outerColour")
            return Frame.CBFarbeUl1->Enabled();
        return Frame.PnMehrfLinie->Enabled();
    };
    for (const TCase& c : cases) {
        c.Radio->click();
        for (const auto& [name, enabled] : c.Expected)
            EXPECT_EQ(state(name), enabled) << c.Radio->text().toStdString() << " " << name;
    }
    // Gravur and EinfLinie were the last of their kinds clicked, and each of the four clicks
    // reported one change.
    EXPECT_EQ(Info.TextEffekt(), teGravur);
    EXPECT_EQ(Info.TextOutline(), toOutline);
    EXPECT_EQ(Changes, 4);
}

TEST_F(SchriftEffekteTest, BackgroundFormChoosesItsSizeInput)
{
    Frame.RBHGPolygon->click();
    EXPECT_TRUE(Frame.PnHGPolygon->Enabled());
    // ChooseCurrent reports the set entry as the user's choice.
    Frame.CBHGPolygonForm->SetValue(sfRoundLabel);
    editors_test::ChooseCurrent(Frame.CBHGPolygonForm);
    EXPECT_EQ(Frame.PCFormSize->currentWidget(), Frame.TSNoSize);
    EXPECT_EQ(Frame.CBHGPolygonForm->Text(), QStringLiteral("Oval, die vertikalen Seiten sind halbrund"));
    Frame.CBHGPolygonForm->SetValue(sfRoundedSides);
    editors_test::ChooseCurrent(Frame.CBHGPolygonForm);
    EXPECT_EQ(Info.TextHGForm(), sfRoundedSides);
    EXPECT_EQ(Frame.PCFormSize->currentWidget(), Frame.TSBulgeSize);
    EXPECT_DOUBLE_EQ(Frame.FIHGBulgeSize->Min(), 5.0);
    // The bulge size is typed in percent with a minimum of 5: 30 is stored as 0.3.
    Change(Frame.FIHGBulgeSize, 30);
    EXPECT_FLOAT_EQ(Info.HGPolyBulgeSize(), 0.3f);
}

TEST_F(SchriftEffekteTest, ValueChangesNotifyOnceAndRangesNotAtAll)
{
    Frame.RBSchatten->click();
    EXPECT_EQ(Changes, 1);
    Change(Frame.FIGluehen, 2.5);
    EXPECT_FLOAT_EQ(Info.BreiteGluehen(), 25);
    EXPECT_EQ(Changes, 2);
    Frame.CBHGGluehen->SetGPColor(0xFF123456);
    Frame.CBHGGluehen->OnChanged(Frame.CBHGGluehen);
    EXPECT_EQ(Info.FarbeHGGluehen(), 0xFF123456u);
    EXPECT_EQ(Changes, 3);
    Frame.CBHarterRand->click();
    EXPECT_TRUE(Info.WeicherEffekt());
    EXPECT_EQ(Changes, 4);
    Frame.BtnRichtungOL->Click();
    EXPECT_EQ(Info.EffektRichtung(), sdTopLeft);
    EXPECT_EQ(Changes, 5);

    // The colour-range combos and the gray box store their choice but report no change, so the
    // count stays 5.
    Frame.CBMULColorRange->SetValue(rcrVeryDark);
    editors_test::ChooseCurrent(Frame.CBMULColorRange);
    Frame.CBMFFGrayAllowed->SetChecked(true);
    EXPECT_EQ(Info.MULFarbenBereich(), rcrVeryDark);
    EXPECT_TRUE(Info.MFFGrauErlaubt());
    EXPECT_EQ(Changes, 5);
}

TEST_F(SchriftEffekteTest, ColourCountFollowsTheCharacters)
{
    // Two letters count as 4, and "Kalender 2026" as 12 because the space is not counted.
    EXPECT_EQ(CountTextChars(QStringLiteral("Ab")), 4);
    EXPECT_EQ(CountTextChars(QStringLiteral("Kalender 2026")), 12);

    // "Kalend r" counts 7, so the four outline colours grow to seven.
    Frame.OnGetCharCount = [](QWidget*) { return CountTextChars(QStringLiteral("Kalend r")); };
    const TGPColors before = Info.MehrfarbenUL();
    Frame.BtnMULAnzahl->Click();
    ASSERT_EQ(Info.MehrfarbenUL().size(), 7u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(Info.MehrfarbenUL()[i], before[i]);
    // The three new colours are fully opaque: the top byte is 0xFF.
    for (size_t i = 4; i < 7; ++i)
        EXPECT_EQ(Info.MehrfarbenUL()[i] >> 24, 0xFFu);
    EXPECT_EQ(Frame.DGMULColors->ColCount(), 7);
    EXPECT_EQ(Changes, 1);

    Info.SetMehrfarben({1, 2, 3, 4, 5, 6, 7, 8, 9});
    Frame.SetInfos(&Info);
    // Nine fill colours are cut to the first seven.
    Frame.BtnMFFAnzahl->Click();
    EXPECT_EQ(Info.Mehrfarben(), (TGPColors{1, 2, 3, 4, 5, 6, 7}));

    // The dancing characters ask the same host.
    Frame.FraTanzendeZeichen->BtnRotAnzahl->Click();
    EXPECT_EQ(Info.CharRotates().size(), 7u);

    // Without a handler the count falls back to 4.
    Frame.OnGetCharCount = nullptr;
    Frame.BtnMFFAnzahl->Click();
    EXPECT_EQ(Info.Mehrfarben().size(), 4u);
}

TEST_F(SchriftEffekteTest, ColourListDeleteRuleAndEmptyList)
{
    Frame.RBMehrfarbig->click();
    EXPECT_TRUE(Frame.BtnMFFColorDelete->isEnabled());
    Info.SetMehrfarben({0xFF00FF00});
    Frame.SetInfos(&Info);
    // With one colour left, deleting is disabled.
    EXPECT_FALSE(Frame.BtnMFFColorDelete->isEnabled());

    // A list read empty shows no colour and can grow.
    Info.SetMehrfarben({});
    Frame.SetInfos(&Info);
    // An empty list shows colour 0 as current, and delete does nothing.
    EXPECT_EQ(Frame.CBMFFCurrentColor->GPColor(), 0u);
    Frame.BtnMFFColorDelete->Click();
    AnswerColorDialog(0xFF336699);
    Frame.BtnMFFColorInsert->Click();
    EXPECT_EQ(Info.Mehrfarben(), (TGPColors{0xFF336699}));
    AnswerColorDialog(0x80112233);
    // Append puts the new colour last and makes it current, and with two colours deleting is
    // possible again.
    Frame.BtnMFFColorAppend->Click();
    EXPECT_EQ(Info.Mehrfarben(), (TGPColors{0xFF336699, 0x80112233}));
    EXPECT_EQ(Frame.DGMFFColors->Col(), 1);
    EXPECT_EQ(Frame.CBMFFCurrentColor->GPColor(), 0x80112233u);
    EXPECT_TRUE(Frame.BtnMFFColorDelete->isEnabled());

    // Deleting the current last colour makes the remaining one current.
    Frame.BtnMFFColorDelete->Click();
    EXPECT_EQ(Info.Mehrfarben(), (TGPColors{0xFF336699}));
    EXPECT_EQ(Frame.CBMFFCurrentColor->GPColor(), 0xFF336699u);
}

TEST_F(SchriftEffekteTest, ColourCellShowsItsColourInsideTheFrame)
{
    // Sized and switched to the outline page so the colour grid has laid-out cells when rendered.
    Frame.resize(480, 340);
    Frame.PCSchriftEffekte->SetActivePage(Frame.TSUmriss);
    Frame.RBMehrfLinie->click();
    QWidget* viewport = Frame.DGMULColors->viewport();
    QImage image(viewport->size(), QImage::Format_ARGB32);
    image.fill(Qt::black);
    viewport->render(&image);
    // Cell 1 of the first row holds the second default outline colour, 0xFF8B4513.
    const QRect cell = Frame.DGMULColors->CellRect(1, 0);
    ASSERT_FALSE(cell.isEmpty());
    EXPECT_EQ(image.pixel(cell.center()), 0xFF8B4513u);
    // The white ring inside the frame.
    EXPECT_EQ(image.pixel(cell.left() + 5, cell.center().y()), 0xFFFFFFFFu);
}

TEST_F(SchriftEffekteTest, PagesSetTheHelpTopic)
{
    QWidget host;
    Frame.setParent(&host);
    Frame.PCSchriftEffekte->SetActivePage(Frame.TSHintergrunrd);
    EXPECT_EQ(Frame.HelpTopic(), 55);
    EXPECT_EQ(WidgetHelpContext(&host), 55);
    Frame.PCSchriftEffekte->SetActivePage(Frame.TSTanzende);
    EXPECT_EQ(WidgetHelpContext(&host), 49);
    // A widget deletes its children, so Frame, owned by the fixture, is detached before host is
    // destroyed.
    Frame.setParent(nullptr);
}

TEST_F(SchriftEffekteTest, FillButtonEditsTheLetterFill)
{
    // The fill radio enables the letter-fill panel; choosing the fill by character is the second
    // change.
    Frame.RBFuellung->click();
    EXPECT_TRUE(Frame.PnTextFuelllung->Enabled());
    Frame.CBRotFuellung->SetValue(trfZeichen);
    editors_test::ChooseCurrent(Frame.CBRotFuellung);
    EXPECT_EQ(Info.TextRotFuellung(), trfZeichen);
    EXPECT_EQ(Changes, 2);
}

}  // namespace
