/*
 * Tests for the position and size frame, using the object and area that FlaecheFixture provides.
 * SetUp connects the frame's position and size events to GetLage and GetInfos, so every edit goes
 * back into Feld, as it does in the dialogs. The frame shows millimetres and the object stores
 * tenths: a PosX of 200 is shown as 20 and a Width of 1800 as 180. Binde must run after the object
 * has been prepared, because it loads the frame from the object.
 */
#include "dialogs/objects/fra_lage_groesse.h"

#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "dialogs/objects/tests/objects_fixture.h"

namespace {

// The frame bound to the object; its position and size events write into
// the object as the dialogs do.
struct FraLageGroesseTest : FlaecheFixture {
    void SetUp() override
    {
        FlaecheFixture::SetUp();
        Frame.OnLageChanged = [this](TObject*) { Frame.GetLage(*Feld); };
        Frame.OnGroesseChanged = [this](TObject*) { Frame.GetInfos(*Feld); };
    }
    void Binde() { Frame.SetFeld(Feld.get(), false); }
    // A list item chosen as the user chooses it.
    static void Waehle(TDataComboBox* Box, intptr_t Wert)
    {
        // The value is set and OnChange is called by hand, which is the path a user's choice
        // takes.
        Box->SetData(Wert);
        Box->OnChange(Box);
    }

    TFraLageGroesse Frame;
};

TEST_F(FraLageGroesseTest, ANewAnchoringKeepsTheObjectInPlaceAndFixesItsWidth)
{
    struct TFall {
        const char* Name;
        bool AutoBreite;
        float Breite;
        TRelXPos Neu;
        double X;
        double Min;
    };
    // From the left margin mark at 20 mm: the object's left edge lies at
    // 30 mm in the area (the inner rectangle starts at 10 mm, 180 mm wide).
    const std::vector<TFall> faelle = {
        {"to the right mark", false, 500, rxpRahmenRechts, 110.0, -210},
        {"automatic width to the right mark", true, 1800, rxpRahmenRechts, -20.0, -210},
        {"to the middle", false, 500, rxpRahmenMitte, -45.0, -105},
        {"to the area", false, 500, rxpAbsolut, 30.0, -210},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        Feld->SetRelXPos(rxpRahmenLinks);
        Feld->SetPosX(200);
        Feld->SetWidth(fall.Breite);
        Feld->SetAutoWidth(fall.AutoBreite);
        Binde();
        // The absolute left edge is taken before re-anchoring; it must not move by more than 1e-3.
        const float links = Feld->AbsPosX();
        Waehle(Frame.CBRelHPos, fall.Neu);
        EXPECT_NEAR(Frame.FIPosX->Value(), fall.X, 1e-4);
        // The range is the full 210 mm width for the edge marks and the area, and half of that,
        // ±105, when measured from the middle.
        EXPECT_DOUBLE_EQ(Frame.FIPosX->Min(), fall.Min);
        EXPECT_DOUBLE_EQ(Frame.FIPosX->Max(), -fall.Min);
        // Every new anchoring switches automatic width off, which reopens the width panel.
        EXPECT_TRUE(Frame.RBFesteBreite->isChecked());
        EXPECT_TRUE(Frame.PnWidth->Enabled());
        EXPECT_EQ(Feld->RelXPos(), fall.Neu);
        EXPECT_FALSE(Feld->AutoWidth());
        EXPECT_NEAR(Feld->AbsPosX(), links, 1e-3);
    }
}

TEST_F(FraLageGroesseTest, PositionRangesAreTheAreaSizeAndHalfOfItFromTheMiddle)
{
    Binde();
    EXPECT_DOUBLE_EQ(Frame.FIPosX->Max(), 210);
    EXPECT_DOUBLE_EQ(Frame.FIPosY->Min(), -140);
    // Anchoring to the middle halves the vertical range from 140 to ±70.
    Waehle(Frame.CBRelVPos, rypRahmenMitte);
    EXPECT_DOUBLE_EQ(Frame.FIPosY->Min(), -70);
    EXPECT_DOUBLE_EQ(Frame.FIPosY->Max(), 70);
    EXPECT_DOUBLE_EQ(Frame.FIWidth->Max(), 297);
}

TEST_F(FraLageGroesseTest, AutomaticWidthCentresTheObjectOnTheInnerWidth)
{
    Binde();
    ASSERT_TRUE(Frame.RBFesteBreite->isChecked());
    // Automatic width anchors to the middle at 0 and takes the 180 mm inner width, which the
    // object stores as 1800.
    Frame.RBAutoBreite->click();
    EXPECT_EQ(Frame.CBRelHPos->Value(), rxpRahmenMitte);
    EXPECT_DOUBLE_EQ(Frame.FIPosX->Value(), 0);
    EXPECT_DOUBLE_EQ(Frame.FIWidth->Value(), 180);
    EXPECT_FALSE(Frame.PnWidth->Enabled());
    EXPECT_DOUBLE_EQ(Frame.FIPosX->Max(), 105);
    EXPECT_EQ(Feld->RelXPos(), rxpRahmenMitte);
    EXPECT_FLOAT_EQ(Feld->PosX(), 0);
    EXPECT_FLOAT_EQ(Feld->Width(), 1800);
    EXPECT_TRUE(Feld->AutoWidth());
    EXPECT_FALSE(Feld->AutoHeight()) << "the height is not touched";

    // A position away from the middle fixes the width again.
    Frame.FIPosX->SetValue(5);
    Frame.FIPosX->OnChangeValue(Frame.FIPosX);
    EXPECT_TRUE(Frame.RBFesteBreite->isChecked());
    EXPECT_FLOAT_EQ(Feld->PosX(), 50);
}

TEST_F(FraLageGroesseTest, WithEqualSidesWidthAndHeightFollowEachOtherOnTheShorterSide)
{
    Binde();
    // With PnHoehe off, automatic width also sets automatic height, and both sides take 120 mm.
    // PnHeight stays closed after fixed width is restored, until PnHoehe is on again.
    Frame.PnHoehe->SetEnabled(false);
    Frame.RBAutoBreite->click();
    EXPECT_TRUE(Frame.RBAutoHoehe->isChecked());
    EXPECT_DOUBLE_EQ(Frame.FIWidth->Value(), 120);
    EXPECT_DOUBLE_EQ(Frame.FIHeight->Value(), 120);
    EXPECT_FALSE(Frame.PnHeight->Enabled());
    Frame.RBFesteBreite->click();
    EXPECT_TRUE(Frame.RBFesteHoehe->isChecked());
    EXPECT_FALSE(Frame.PnHeight->Enabled()) << "the height panel stays off with equal sides";
    Frame.PnHoehe->SetEnabled(true);
    EXPECT_TRUE(Frame.PnHeight->Enabled());
}

TEST_F(FraLageGroesseTest, TheAreaListOffersThePageAreasAndANewAreaBringsItsRanges)
{
    TTestSeite einzeln(&Layout, Layout.GetBlatt(0), 7, QStringLiteral("Einzeln"), 1);
    einzeln.Bereiche(0)->SetValues(1000, 500, 0, 0);
    Feld->SetBereich(einzeln.Bereiche(0));
    Binde();
    // An object whose page has only one area cannot choose another area, so the list stays closed.
    EXPECT_FALSE(Frame.CBBereich->isEnabled());

    Feld->SetBereich(Bereich);
    Binde();
    ASSERT_TRUE(Frame.CBBereich->isEnabled());
    ASSERT_EQ(Frame.CBBereich->count(), 2);
    TLayoutBereich* zweiter = Bereich->Seite()->Bereiche(1);
    zweiter->SetValues(1000, 600, 0, 1400);
    TObject* gemeldet = nullptr;
    Frame.OnBereichChanged = [&](TObject* Sender) { gemeldet = Sender; };
    // Choosing the second area moves the object and reports that area as sender. The ranges follow
    // its size of 1000 × 600, shown as 100 × 60 mm.
    Waehle(Frame.CBBereich, ItemValue(zweiter));
    EXPECT_EQ(Feld->Bereich(), zweiter);
    EXPECT_EQ(gemeldet, zweiter);
    EXPECT_DOUBLE_EQ(Frame.FIPosX->Max(), 100);
    EXPECT_DOUBLE_EQ(Frame.FIPosY->Max(), 60);
}

TEST_F(FraLageGroesseTest, TheTextDistanceAndTheAngleAreReportedInTheirUnits)
{
    Binde();
    std::vector<float> abstaende;
    std::vector<float> winkel;
    Frame.OnAbstandChanged = [&](QWidget*, float Wert) { abstaende.push_back(Wert); };
    Frame.OnDrehungChanged = [&](QWidget*, float Wert) { winkel.push_back(Wert); };
    Frame.FIAbstand->SetValue(1.5);
    Frame.FIAbstand->OnChangeValue(Frame.FIAbstand);
    Frame.BtnGrad270->Click();
    // The 1.5 mm distance is reported as 15. The 270° button reports −90 and shows it in the angle
    // input.
    EXPECT_EQ(abstaende, std::vector<float>{15});
    EXPECT_EQ(winkel, std::vector<float>{-90});
    EXPECT_DOUBLE_EQ(Frame.FIDrehung->Value(), -90);
}

}  // namespace
