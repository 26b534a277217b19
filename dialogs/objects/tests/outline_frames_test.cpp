/*
 * Tests the outline frames for polygons, roundings and bulges. Each frame is bound to an info
 * object with SetInfos, which loads the values and must not fire OnChange. Later edits go through
 * Gib, which sets a value and calls the input's change handler. The tests then check that each
 * value reaches the info object in its stored unit, and that OnChange and the info's owner
 * callback fire once per edit. The rounding and bulge tests also check that the title stays
 * centred on the bevel after a resize.
 */
#include "dialogs/objects/fra_buchtung.h"
#include "dialogs/objects/fra_polygon_infos.h"
#include "dialogs/objects/fra_rundungen.h"
#include "dialogs/objects/outline_arrow.h"

#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_edit.h"
#include "drawing/shape_params.h"

#include <QFrame>
#include <QLabel>

#include <gtest/gtest.h>

#include <optional>
#include <variant>

namespace {

// Sets the value and then calls the input's OnChangeValue with the input itself, the way an edit
// reaches the frame.
template <class TInput, class TValue>
void Gib(TInput* Input, TValue Value)
{
    Input->SetValue(Value);
    Input->OnChangeValue(Input);
}

// One row per form kind: expected label text, corner-count range, and whether the sharpness and
// rounding panels are shown.
struct PolygonFall {
    std::variant<TFormTyp, TPassepartoutTyp> Form;
    QString Label;
    int32_t Min, Max;
    bool Schaerfe, Abrundung;
};

TEST(FraPolygonInfosTest, TheFormKindSetsLabelRangeAndTheStarInputs)
{
    const QString ecken = QStringLiteral("Anzahl der Ecken:");
    const QString spitzen = QStringLiteral("Anzahl der Spitzen:");
    // Only ftStern starts its range at 5 and only ftStern3D ends it at 8; only ftSternAbger shows
    // the rounding panel, and plain polygons and ftStern hide sharpness.
    const PolygonFall faelle[] = {
        {ftPolygon, ecken, 3, 99, false, false},      {ftStern, spitzen, 5, 99, false, false},
        {ftSternPoly, spitzen, 3, 99, true, false},   {ftSternKonkav, spitzen, 3, 99, true, false},
        {ftSternWeihn, spitzen, 3, 99, true, false},  {ftSternAbger, spitzen, 3, 99, true, true},
        {ftStern3D, spitzen, 3, 8, true, false},      {pptPolygon, ecken, 3, 99, false, false},
        {pptSternKonkav, spitzen, 3, 99, true, false}, {pptSternWeihn, spitzen, 3, 99, true, false},
    };
    for (const PolygonFall& fall : faelle) {
        // The label plus the maximum identifies the row in a failure message.
        SCOPED_TRACE((fall.Label + QString::number(fall.Max)).toStdString());
        TPolygonInfos infos;
        // Six corners lie inside every row's range, so the value must come through unchanged.
        infos.SetEcken(6);
        TFraPolygonInfos frame;
        // std::visit calls the SetInfos overload for whichever enum the row holds.
        std::visit([&](auto form) { frame.SetInfos(&infos, form); }, fall.Form);
        EXPECT_EQ(frame.LbEckenAnz->text(), fall.Label);
        EXPECT_EQ(frame.IIEcken->Min(), fall.Min);
        EXPECT_EQ(frame.IIEcken->Max(), fall.Max);
        EXPECT_EQ(!frame.PnSchaerfe->isHidden(), fall.Schaerfe);
        EXPECT_EQ(!frame.PnAbrundung->isHidden(), fall.Abrundung);
        EXPECT_EQ(frame.IIEcken->Value(), 6);
    }

    // A kind without polygon leaves everything as it was.
    TPolygonInfos infos;
    TFraPolygonInfos frame;
    frame.SetInfos(&infos, ftStern3D);
    // Rectangle kinds of both enums carry no polygon, so the Stern3D label, range and sharpness
    // panel must stay.
    frame.ChangeTyp(ftRechteck);
    frame.ChangeTyp(pptRechteck);
    EXPECT_EQ(frame.LbEckenAnz->text(), spitzen);
    EXPECT_EQ(frame.IIEcken->Max(), 8);
    EXPECT_FALSE(frame.PnSchaerfe->isHidden());
}

TEST(FraPolygonInfosTest, EveryValueGoesThroughTheSettersAndLoadingReportsNothing)
{
    int owner = 0;
    TPolygonInfos infos([&](TObject*) { ++owner; });
    // Reset after construction so that only the edits below are counted.
    owner = 0;
    TFraPolygonInfos frame;
    int changes = 0;
    frame.OnChange = [&](TObject*) { ++changes; };
    frame.SetInfos(&infos, ftSternAbger);
    // Loading shows the stored rounding as 20 without reporting a change.
    EXPECT_DOUBLE_EQ(frame.FIAbrundung->Value(), 20);
    EXPECT_EQ(changes, 0);

    Gib(frame.IIEcken, 7);
    Gib(frame.FIDrehung, -45.0);
    Gib(frame.FISchaerfe, 30.0);
    Gib(frame.FIAbrundung, 50.0);
    EXPECT_EQ(infos.Ecken(), 7);
    EXPECT_FLOAT_EQ(infos.Drehung(), -45);
    EXPECT_FLOAT_EQ(infos.Schaerfe(), 30);
    // The rounding field's 50 is stored as 0.5, a hundredth of the shown value.
    EXPECT_FLOAT_EQ(infos.Abrundung(), 0.5f);
    // Four edits give four reports to the frame's listener and four to the info object's owner.
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(owner, 4);
}

// Left x that centres the title on the bevel; for example, bevel at 8 with width 200 and a title
// 80 wide gives 8 + 60 = 68.
int TitelLinks(const TOutlineFrame& Frame)
{
    return Frame.Bevel->x() + (Frame.Bevel->width() - Frame.LbTitel->width()) / 2;
}

TEST(FraRundungenTest, TheTitleStaysCentredOnTheBevel)
{
    TRundungenInfos infos;
    TFraRundungen frame;
    // The title text differs between roundings and flattenings, and the label must be recentred
    // after each text change.
    for (const bool rund : {true, false}) {
        frame.SetInfos(&infos, rund);
        EXPECT_EQ(frame.LbTitel->text(), rund ? QStringLiteral(" Rundungen: ") : QStringLiteral(" Abflachungen: "));
        EXPECT_EQ(frame.LbTitel->x(), TitelLinks(frame));
    }
    frame.ChangeTyp(true);
    frame.resize(500, frame.height());
    frame.show();
    // After resize and show, the bevel spans the frame with the same margin on both sides.
    EXPECT_EQ(frame.Bevel->width(), 500 - 2 * frame.Bevel->x());
    EXPECT_EQ(frame.LbTitel->x(), TitelLinks(frame));
}

TEST(FraRundungenTest, TheRadiusChoiceEnablesItsOwnPanelAndLengthsAreStoredInTenths)
{
    int owner = 0;
    TRundungenInfos infos([&](TObject*) { ++owner; });
    // With RundungG false, loading checks the U radio button and enables only the U panel.
    infos.SetRundungG(false);
    TFraRundungen frame;
    int changes = 0;
    frame.OnChange = [&](TObject*) { ++changes; };
    frame.SetInfos(&infos, true);
    EXPECT_TRUE(frame.RBRundungU->isChecked());
    EXPECT_DOUBLE_EQ(frame.FIRundungV->Value(), 10);
    EXPECT_TRUE(frame.CBEckeOL->isChecked());
    EXPECT_FALSE(frame.PnRundungG->Enabled());
    EXPECT_TRUE(frame.PnRundungU->Enabled());
    EXPECT_EQ(changes, 0);

    // Clicking the G radio button writes the choice and swaps which panel is enabled.
    frame.RBRundungG->click();
    EXPECT_TRUE(infos.RundungG());
    EXPECT_TRUE(frame.PnRundungG->Enabled());
    EXPECT_FALSE(frame.PnRundungU->Enabled());
    // Lengths are stored in tenths: 2.5 becomes 25 and 1.2 becomes 12.
    Gib(frame.FIRundungA, 2.5);
    EXPECT_FLOAT_EQ(infos.RundungA(), 25);
    Gib(frame.FIRundungH, 1.2);
    EXPECT_FLOAT_EQ(infos.RundungH(), 12);
    frame.CBEckeUR->click();
    EXPECT_FALSE(infos.EckeUR());
    // Radio click, two inputs and one checkbox: four changes.
    EXPECT_EQ(changes, 4);
}

TEST(FraBuchtungTest, OutwardOnlyRefusesANegativeBulgeAndKeepsTheValue)
{
    TBuchtungenInfos infos;
    infos.SetBuchtungO(40);
    TFraBuchtung frame;
    std::optional<QString> fehler;
    // Keeps the minimum string that the range-error handler receives.
    frame.SetOnRangeError([&](TObject*, const QString& Min, const QString&, const QString&) { fehler = Min; });
    // Outward only: every side's minimum is 0.
    frame.SetInfos(&infos, true, false);
    EXPECT_EQ(frame.LbTitel->text(), QStringLiteral(" Ausbuchtungen: "));
    for (TFloatInput* input : {frame.FIBuchtungO, frame.FIBuchtungU, frame.FIBuchtungL, frame.FIBuchtungR})
        EXPECT_DOUBLE_EQ(input->Min(), 0);

    // Typed with the decimal comma; CheckValue must report the range error with minimum "0,0" and
    // leave the stored 40 alone.
    frame.FIBuchtungO->FloatEdit()->setText(QStringLiteral("-1,0"));
    frame.FIBuchtungO->CheckValue(false);
    ASSERT_TRUE(fehler);
    EXPECT_EQ(*fehler, QStringLiteral("0,0"));
    EXPECT_FLOAT_EQ(infos.BuchtungO(), 40);
}

TEST(FraBuchtungTest, BothWaysBulgesAreStoredInTenthsAndHiddenSidesKeepTheirValues)
{
    TBuchtungenInfos infos;
    infos.SetBuchtungL(30);
    infos.SetBuchtungR(-20);
    TFraBuchtung frame;
    // Both ways: the bottom minimum is -30 in shown units, and -12.5 is stored as -125.
    frame.SetInfos(&infos, false, false);
    EXPECT_EQ(frame.LbTitel->text(), QStringLiteral(" Aus- und Einbuchtungen: "));
    EXPECT_DOUBLE_EQ(frame.FIBuchtungU->Min(), -30);
    EXPECT_FALSE(frame.PnBuchtungL->isHidden());
    Gib(frame.FIBuchtungU, -12.5);
    EXPECT_FLOAT_EQ(infos.BuchtungU(), -125);

    // The third argument hides the left and right panels but leaves their stored values.
    frame.SetInfos(&infos, false, true);
    EXPECT_TRUE(frame.PnBuchtungL->isHidden());
    EXPECT_TRUE(frame.PnBuchtungR->isHidden());
    EXPECT_FLOAT_EQ(infos.BuchtungL(), 30);
    EXPECT_FLOAT_EQ(infos.BuchtungR(), -20);
}

TEST(FraBuchtungTest, TopAndBottomKeepTheirRelativePlacesOnResize)
{
    TFraBuchtung frame;
    // The top input's and bottom arrow's x as fractions of the width must hold within 1 pixel
    // after the width doubles.
    const double anteil = double(frame.FIBuchtungO->x()) / frame.width();
    const double pfeil = double(frame.PfeilU->x()) / frame.width();
    frame.resize(2 * frame.width(), frame.height());
    frame.show();
    EXPECT_NEAR(frame.FIBuchtungO->x(), anteil * frame.width(), 1);
    EXPECT_NEAR(frame.PfeilU->x(), pfeil * frame.width(), 1);
    EXPECT_EQ(frame.LbTitel->x(), TitelLinks(frame));
}

}  // namespace
