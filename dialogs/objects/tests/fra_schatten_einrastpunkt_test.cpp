/*
 * Checks the shadow frame and the snap-point frame against their data objects: widget actions are
 * written into the shadow or the field, loading only displays values, and each action counts one
 * change. The snap-point test also grabs the paint box to verify where the red marker is drawn.
 */
#include "dialogs/objects/fra_einrastpunkt.h"
#include "dialogs/objects/fra_schatten.h"

#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "decoration/feld_schatten.h"
#include "dialogs/objects/tests/objects_fixture.h"

#include <QLabel>

namespace {

struct FraSchattenTest : ::testing::Test {
    void SetUp() override
    {
        Frame.OnChange = [this](TObject*) { ++Changes; };
        Frame.SetInfos(&Schatten);
    }
    void Waehle(TSchattenArt Art)
    {
        // The kind is used directly as the item index, which assumes the list follows the order of
        // TSchattenArt; OnChange is then called by hand.
        Frame.CBSchattenArt->SetItemIndex(Art);
        Frame.CBSchattenArt->OnChange(Frame.CBSchattenArt);
    }

    TFeldSchatten Schatten;
    TFraSchatten Frame;
    int Changes = 0;
};

TEST_F(FraSchattenTest, NoEffectSwitchesOffAllButTheKindListAndItsLabel)
{
    ASSERT_EQ(Frame.CBSchattenArt->Text(), QStringLiteral("Kein Schatten oder sonstiger Effekt"));
    EXPECT_FALSE(Frame.GBSchattenArt->Enabled());
    EXPECT_FALSE(Frame.FIBreite->isEnabled());
    for (TLumGroupBox* gruppe : {Frame.GBSchatten, Frame.GBGluehen, Frame.GBVerlauf})
        EXPECT_FALSE(gruppe->Enabled());
    EXPECT_TRUE(Frame.CBSchattenArt->isEnabled());
    EXPECT_TRUE(Frame.LbArt->isEnabled());

    // Each kind switches on its own group only.
    const std::vector<std::pair<TSchattenArt, TLumGroupBox*>> arten = {
        {saSchatten, Frame.GBSchatten}, {saGluehen, Frame.GBGluehen}, {saVerlauf, Frame.GBVerlauf}};
    for (const auto& [art, eigene] : arten) {
        Waehle(art);
        EXPECT_EQ(Schatten.Art(), art);
        EXPECT_TRUE(Frame.FIBreite->isEnabled());
        for (TLumGroupBox* gruppe : {Frame.GBSchatten, Frame.GBGluehen, Frame.GBVerlauf})
            EXPECT_EQ(gruppe->Enabled(), gruppe == eigene);
    }
    Waehle(saKeine);
    EXPECT_FALSE(Frame.GBSchattenArt->Enabled());
    EXPECT_TRUE(Frame.LbArt->isEnabled());
    // Three picks and the return to no effect make four changes.
    EXPECT_EQ(Changes, 4);
}

TEST_F(FraSchattenTest, DirectionWidthAndHardnessAreWrittenIntoTheShadow)
{
    Waehle(saSchatten);
    Frame.BtnSchattenOL->SetDown(true);
    Frame.BtnSchattenOL->Click();
    EXPECT_EQ(Schatten.Richtung(), sdTopLeft);
    // 4.5 is stored as 45, and on loading 72 shows as 7.2: the shadow keeps ten times the shown
    // width.
    Frame.FIBreite->SetValue(4.5);
    Frame.FIBreite->OnChangeValue(Frame.FIBreite);
    EXPECT_FLOAT_EQ(Schatten.Breite(), 45);
    Frame.CBHarterSchatten->click();
    EXPECT_TRUE(Schatten.HarterSchatten());
    EXPECT_EQ(Changes, 4);

    // Loading shows the values and reports nothing.
    TFeldSchatten anderer;
    anderer.SetArt(saGluehen);
    anderer.SetRichtung(sdTopRight);
    anderer.SetBreite(72);
    // Loading another shadow fires nothing and moves the pressed direction button and the enabled
    // group to its values.
    Frame.SetInfos(&anderer);
    EXPECT_EQ(Changes, 4);
    EXPECT_TRUE(Frame.BtnSchattenOR->Down());
    EXPECT_FALSE(Frame.BtnSchattenOL->Down());
    EXPECT_DOUBLE_EQ(Frame.FIBreite->Value(), 7.2);
    EXPECT_TRUE(Frame.GBGluehen->Enabled());
}

using FraEinrastpunktTest = FlaecheFixture;

TEST_F(FraEinrastpunktTest, TheChosenPointIsWrittenAndMarkedByARedCross)
{
    Feld->SetSnapHPos(shpCenter);
    Feld->SetSnapVPos(svpCenter);
    TFraEinrastpunkt frame;
    int changes = 0;
    frame.OnChanged = [&](TObject*) { ++changes; };
    frame.SetFeld(Feld.get());
    EXPECT_TRUE(frame.RBHMitte->isChecked());
    EXPECT_TRUE(frame.RBVMitte->isChecked());
    EXPECT_EQ(changes, 0);

    frame.RBRechts->click();
    frame.RBUnten->click();
    EXPECT_EQ(Feld->SnapHPos(), shpRight);
    EXPECT_EQ(Feld->SnapVPos(), svpBottom);
    EXPECT_EQ(changes, 2);

    // The marker is an X: its centre (201, 66) and four points 3 pixels off diagonally are red.
    // The background is white at (5, 5), and grid grey 192 appears at (15, 15) and at the old
    // centre.
    const QImage bild = frame.PaintBox1->grab().toImage();
    ASSERT_EQ(bild.size(), QSize(211, 76));
    const QColor rot(Qt::red);
    for (const QPoint p : {QPoint(201, 66), QPoint(198, 63), QPoint(204, 69), QPoint(198, 69), QPoint(204, 63)})
        EXPECT_EQ(bild.pixelColor(p), rot) << p.x() << ", " << p.y();
    EXPECT_EQ(bild.pixelColor(15, 15), QColor(192, 192, 192));
    EXPECT_EQ(bild.pixelColor(5, 5), QColor(Qt::white));
    EXPECT_EQ(bild.pixelColor(105, 38), QColor(192, 192, 192)) << "the middle is no longer marked";
}

}  // namespace
