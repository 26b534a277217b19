/*
 * Drives the line-style frame and the frame that wraps it through their widgets as a user would,
 * then checks what arrives in the bound line or field object and how many change callbacks fired.
 * FraRahmen3Test binds one TFraRahmen3 to a TLineInfo in SetUp, so every test starts with a live
 * connection. Controls set by value get their OnChange called by hand. Band frames that delete
 * themselves are only destroyed after Freigeben runs Qt's deferred deletions.
 * FraRahmenFuellungTest uses the field that FlaecheFixture provides.
 */
#include "dialogs/objects/fra_multi_line.h"
#include "dialogs/objects/fra_rahmen3.h"
#include "dialogs/objects/fra_rahmen_fuellung.h"

#include "controls/color_stuff.h"
#include "controls/data_combo_box.h"
#include "controls/gp_controls.h"
#include "controls/gp_muster_box.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/my_tab_ctrls.h"
#include "controls/num_input.h"
#include "decoration/fill_kinds.h"
#include "decoration/line_info.h"
#include "decoration/multi_lines.h"
#include "dialogs/objects/tests/objects_fixture.h"
#include "document/zkw_edit_helper.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

// Delivers the pending QEvent::DeferredDelete events, so widgets scheduled with deleteLater are
// destroyed before a test counts frames; without the call they would still exist at the next
// check.
void Freigeben() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

struct FraRahmen3Test : ::testing::Test {
    // The counter is hooked up before binding, so it can show that loading reports nothing. The
    // load test below shows what the first argument of SetLineInfo does: with false, CPRahmen and
    // DoFill come up unchecked.
    void SetUp() override
    {
        Frame.OnChange = [this](TObject*) { ++Changes; };
        Frame.SetLineInfo(true, &Line);
    }
    // Sets the combo and then calls its OnChange directly, which is the path a user's pick takes
    // into the frame.
    void WaehleStil(TExtDashStyle Stil)
    {
        Frame.CBDashStyle->SetValue(Stil);
        Frame.CBDashStyle->OnChange(Frame.CBDashStyle);
    }
    static void Druecke(TImgSpeedBtn* Knopf)
    {
        Knopf->SetDown(true);
        Knopf->Click();
    }
    TFraMultiLine* Band(size_t I) const { return Frame.LineFrames().at(I); }

    TLineInfo Line;
    TFraRahmen3 Frame;
    int Changes = 0;
};

TEST_F(FraRahmen3Test, TheUsersChoicesGoIntoTheLine)
{
    // Thickness 1.5 as typed is stored as LineWidth 15, ten times the shown value. The six changes
    // below are one each for the thickness, the style, the two buttons, the gap tab and the hatch
    // choice.
    Frame.FIDicke->SetValue(1.5);
    Frame.FIDicke->OnChangeValue(Frame.FIDicke);
    WaehleStil(edsDash31);
    Druecke(Frame.BtnLinePosOuter);
    Druecke(Frame.BtnDashCapRound);
    Frame.TSInverse->ToggleClickCheck();
    Frame.Inverse.RBSchraffur->click();
    EXPECT_FLOAT_EQ(Line.LineWidth(), 15);
    EXPECT_EQ(Line.DashStyle(), edsDash31);
    EXPECT_EQ(Line.LineAlignment(), laOuter);
    EXPECT_EQ(Line.DashCap(), 2);
    EXPECT_TRUE(Line.FillSpaces().DoFill());
    EXPECT_EQ(Line.FillSpaces().FillType(), ftHatched);
    EXPECT_EQ(Changes, 6);

    Druecke(Frame.BtnDashCapTriangle);
    EXPECT_EQ(Line.DashCap(), 3);
    Druecke(Frame.BtnLinePosInner);
    EXPECT_EQ(Line.LineAlignment(), laInner);

    // Loading shows the values and reports nothing.
    Changes = 0;
    // A second frame loaded with false shows every value written above, including the later
    // triangle cap and inner position. It fires none of its callbacks.
    TFraRahmen3 neu;
    neu.OnChange = [this](TObject*) { ++Changes; };
    neu.SetLineInfo(false, &Line);
    EXPECT_DOUBLE_EQ(neu.FIDicke->Value(), 1.5);
    EXPECT_EQ(neu.CBDashStyle->Value(), edsDash31);
    EXPECT_TRUE(neu.BtnDashCapTriangle->Down());
    EXPECT_TRUE(neu.BtnLinePosInner->Down());
    EXPECT_FALSE(neu.CPRahmen->Checked());
    EXPECT_FALSE(neu.DoFill());
    EXPECT_TRUE(neu.TSInverse->Checked());
    EXPECT_TRUE(neu.Inverse.RBSchraffur->isChecked());
    EXPECT_EQ(Changes, 0);
}

TEST_F(FraRahmen3Test, AFillTabEnablesOnlyTheEditorOfItsChosenKind)
{
    // By default the fill tab is on and the gradient is chosen, so only the gradient editor starts
    // enabled.
    TLineFillControls& f = Frame.Fuellung;
    ASSERT_TRUE(Frame.TSFuellung->Checked());
    ASSERT_TRUE(f.RBVerlauf->isChecked());
    EXPECT_TRUE(f.CBVerlauf->Enabled());
    EXPECT_FALSE(f.MBMuster->Enabled());
    EXPECT_FALSE(f.PnSchraffur->Enabled());

    f.RBMuster->click();
    EXPECT_EQ(Line.FillLine().FillType(), ftTexture);
    EXPECT_FALSE(f.CBVerlauf->Enabled());
    EXPECT_TRUE(f.MBMuster->Enabled());

    // Switched off, nothing of the tab is editable; the kind stays.
    Frame.TSFuellung->ToggleClickCheck();
    EXPECT_FALSE(Line.FillLine().DoFill());
    EXPECT_EQ(Line.FillLine().FillType(), ftTexture);
    EXPECT_FALSE(f.MBMuster->Enabled());
    EXPECT_FALSE(f.CBVerlauf->Enabled());

    // "Rahmen:" off and on again keeps these rules.
    Frame.CPRahmen->CheckBox()->click();
    EXPECT_FALSE(Frame.DoFill());
    EXPECT_FALSE(f.RBMuster->isEnabled());
    Frame.CPRahmen->CheckBox()->click();
    EXPECT_TRUE(Frame.DoFill());
    // Checking CPRahmen again restores DoFill but not the pattern editor, because the fill tab is
    // still off. Only switching the tab back on enables the pattern box, and still not the
    // gradient box.
    EXPECT_FALSE(f.RBMuster->isEnabled());
    EXPECT_FALSE(f.MBMuster->Enabled());
    Frame.TSFuellung->ToggleClickCheck();
    EXPECT_TRUE(f.MBMuster->Enabled());
    EXPECT_FALSE(f.CBVerlauf->Enabled());
}

TEST_F(FraRahmen3Test, TheGapTabShowsOnlyForADashedLine)
{
    // Solid is the default, so the gap tab starts hidden and any other style shows it. Hiding the
    // tab while it is the active page makes the control fall back to the fill tab.
    ASSERT_EQ(Line.DashStyle(), edsSolid);
    EXPECT_FALSE(Frame.TSInverse->TabVisible());
    WaehleStil(edsDot);
    EXPECT_TRUE(Frame.TSInverse->TabVisible());
    Frame.CPCRahmen->SetActivePage(Frame.TSInverse);
    WaehleStil(edsSolid);
    EXPECT_FALSE(Frame.TSInverse->TabVisible());
    EXPECT_EQ(Frame.CPCRahmen->ActivePage(), Frame.TSFuellung);
}

TEST_F(FraRahmen3Test, BandButtonsFollowTheBandsPlaceInTheList)
{
    Frame.TSMultiLines->ToggleClickCheck();
    ASSERT_TRUE(Line.DoMultiLines());
    ASSERT_EQ(Frame.LineFrames().size(), 1u);
    for (TImgSpeedBtn* knopf : {Band(0)->BtnMoveUp, Band(0)->BtnMoveDown, Band(0)->BtnDelete})
        EXPECT_FALSE(knopf->isEnabled());

    // After two adds, the third band carries the colour, position and width set on the first, so a
    // new band copies an existing one rather than taking defaults. The three changes are the
    // switch and the two adds.
    Line.MultiLines().GetLine(0)->SetColor(0xFF112233);
    Line.MultiLines().GetLine(0)->SetRelPos(0.3f);
    Line.MultiLines().GetLine(0)->SetRelWidth(0.4f);
    Frame.ImgButton1->Click();
    Frame.ImgButton1->Click();
    ASSERT_EQ(Line.MultiLines().Count(), 3);
    ASSERT_EQ(Frame.LineFrames().size(), 3u);
    const TMultiLineInfo* neu = Line.MultiLines().GetLine(2);
    EXPECT_EQ(neu->Color(), 0xFF112233u);
    EXPECT_FLOAT_EQ(neu->RelPos(), 0.3f);
    EXPECT_FLOAT_EQ(neu->RelWidth(), 0.4f);
    EXPECT_EQ(Changes, 3);

    struct Fall {
        size_t Index;
        bool Hoch, Runter;
    };
    // Each row gives a band index and whether its up and down buttons are expected enabled: the
    // top band cannot move up and the bottom band cannot move down.
    for (const Fall& fall : {Fall{0, false, true}, Fall{1, true, true}, Fall{2, true, false}}) {
        SCOPED_TRACE(fall.Index);
        EXPECT_EQ(Band(fall.Index)->BtnMoveUp->isEnabled(), fall.Hoch);
        EXPECT_EQ(Band(fall.Index)->BtnMoveDown->isEnabled(), fall.Runter);
        EXPECT_TRUE(Band(fall.Index)->BtnDelete->isEnabled());
    }

    // Switched off, the bands cannot be moved or deleted.
    Frame.TSMultiLines->ToggleClickCheck();
    EXPECT_FALSE(Line.DoMultiLines());
    EXPECT_FALSE(Band(1)->BtnMoveUp->isEnabled());
    EXPECT_FALSE(Band(1)->BtnDelete->isEnabled());
}

TEST_F(FraRahmen3Test, BandsMoveAndTheLastDeletesThroughItsOwnFrame)
{
    Frame.TSMultiLines->ToggleClickCheck();
    Frame.ImgButton1->Click();
    Frame.ImgButton1->Click();
    // The first band's data pointer is followed through a move down and back up. The frame at the
    // new place must point at the same object, so the frames are reordered along with their data.
    TMultiLineInfo* erstes = Line.MultiLines().GetLine(0);
    Band(0)->BtnMoveDown->Click();
    EXPECT_EQ(Line.MultiLines().GetLine(1), erstes);
    EXPECT_EQ(Band(1)->LineInfo(), erstes);
    Band(1)->BtnMoveUp->Click();
    EXPECT_EQ(Line.MultiLines().GetLine(0), erstes);

    // The last band's own delete button: its frame goes after the click.
    TMultiLineInfo* zweites = Line.MultiLines().GetLine(1);
    Band(2)->BtnDelete->Click();
    Freigeben();
    ASSERT_EQ(Line.MultiLines().Count(), 2);
    ASSERT_EQ(Frame.LineFrames().size(), 2u);
    EXPECT_EQ(Band(1)->LineInfo(), zweites);
    EXPECT_FALSE(Band(1)->BtnMoveDown->isEnabled());

    // When only one band is left, its delete button is off, so the list cannot be emptied from a
    // band frame.
    Band(0)->BtnDelete->Click();
    Freigeben();
    ASSERT_EQ(Frame.LineFrames().size(), 1u);
    EXPECT_EQ(Band(0)->LineInfo(), zweites);
    EXPECT_FALSE(Band(0)->BtnDelete->isEnabled());
}

TEST_F(FraRahmen3Test, AnEmptyBandListGetsTheDefaultBandAndPercentagesAreStoredAsFractions)
{
    // With the list emptied but bands switched on, reloading builds no frames. Add then creates
    // the first band that a fresh TMultiLineInfos holds, compared field by field.
    Line.MultiLines().Delete(0);
    Line.SetDoMultiLines(true);
    Frame.SetLineInfo(true, &Line);
    EXPECT_TRUE(Frame.LineFrames().empty());
    Frame.ImgButton1->Click();
    ASSERT_EQ(Line.MultiLines().Count(), 1);
    const TMultiLineInfos standard;
    EXPECT_EQ(Line.MultiLines().GetLine(0)->Color(), standard.GetLine(0)->Color());
    EXPECT_FLOAT_EQ(Line.MultiLines().GetLine(0)->RelPos(), standard.GetLine(0)->RelPos());
    EXPECT_FLOAT_EQ(Line.MultiLines().GetLine(0)->RelWidth(), standard.GetLine(0)->RelWidth());

    TFraMultiLine* band = Band(0);
    // The band inputs take percent: 35 and 25 are stored as 0.35 and 0.25.
    band->IILinePos->SetValue(35);
    band->IILinePos->OnChangeValue(band->IILinePos);
    band->IILineWidth->SetValue(25);
    band->IILineWidth->OnChangeValue(band->IILineWidth);
    EXPECT_FLOAT_EQ(Line.MultiLines().GetLine(0)->RelPos(), 0.35f);
    EXPECT_FLOAT_EQ(Line.MultiLines().GetLine(0)->RelWidth(), 0.25f);
}

TEST_F(FraRahmen3Test, ATextureTheLibraryLacksStaysInTheFills)
{
    // Loading keeps a pattern name the library does not have; the pattern box just shows no text.
    Line.FillLine().FillTexture().SetMusterName(QStringLiteral("Gibt es nicht"));
    const QString vorher = Line.FillLine().FillTexture().MusterName();
    Frame.SetLineInfo(true, &Line);
    EXPECT_EQ(Line.FillLine().FillTexture().MusterName(), vorher);
    EXPECT_TRUE(Frame.Fuellung.MBMuster->Text().isEmpty());
}

struct FraRahmenFuellungTest : FlaecheFixture {
    void SetUp() override
    {
        FlaecheFixture::SetUp();
        Frame.OnChangeRahmen = [this](TObject*) { ++Rahmen; };
        Frame.OnChangeDrehen = [this](TObject*) { ++Drehen; };
    }
    TFraRahmenFuellung Frame;
    int Rahmen = 0;
    int Drehen = 0;
};

TEST_F(FraRahmenFuellungTest, UncheckingTheBorderSwitchesItOffAndKeepsItsSettings)
{
    // Unchecking the border clears DoOuterFill only: width 25, the dot style and the border's fill
    // flag stay as set, and exactly one border change is reported.
    Feld->SetDoOuterFill(true);
    Feld->OuterFill().SetLineWidth(25);
    Feld->OuterFill().SetDashStyle(edsDot);
    Frame.SetFeld(Feld.get());
    ASSERT_TRUE(Frame.GetDoFill());
    Frame.FraRahmen->CPRahmen->CheckBox()->click();
    EXPECT_FALSE(Frame.GetDoFill());
    EXPECT_FALSE(Feld->DoOuterFill());
    EXPECT_FLOAT_EQ(Feld->OuterFill().LineWidth(), 25);
    EXPECT_EQ(Feld->OuterFill().DashStyle(), edsDot);
    EXPECT_TRUE(Feld->OuterFill().FillLine().DoFill());
    EXPECT_EQ(Rahmen, 1);
}

TEST_F(FraRahmenFuellungTest, TurningWithTheObjectIsOfferedOnlyWhenItCanRotate)
{
    Feld->SetCanRotate(false);
    Frame.SetFeld(Feld.get());
    EXPECT_TRUE(Frame.CBMitDrehen->isHidden());

    // Rotating needs the object selected alone.
    TZKWEditHelper helfer;
    // The global EditHelper is pointed at a local helper whose selection holds only this field. It
    // is cleared and reset before the helper goes out of scope.
    EditHelper = &helfer;
    helfer.AddSelBuffer(Feld.get(), true);
    Feld->SetCanRotate(true);
    Feld->SetRotateFilling(false);
    Frame.SetFeld(Feld.get());
    EXPECT_FALSE(Frame.CBMitDrehen->isHidden());
    Frame.CBMitDrehen->click();
    EXPECT_TRUE(Feld->RotateFilling());
    EXPECT_EQ(Drehen, 1);
    helfer.ClearSelBuffer();
    EditHelper = nullptr;
}

}  // namespace
