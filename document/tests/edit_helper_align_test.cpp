/*
 * Tests the edit helper's group commands on the fixture's pages: aligning to the current object,
 * equal spacing, centring within the area, placement relative to areas, page-wide sizes, and
 * keyboard moves and resizes with and without the grid. Each case checks the objects' new
 * positions or sizes and the undo text with its object count.
 */
#include "document/tests/edit_helper_fixture.h"

#include "document/gitter.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct EditHelperAlignTest : EditHelperTest {
    void TearDown() override
    {
        // Tests set a grid and change the step; both are globals, so they go back to no grid and a
        // step of 10.
        AktGitter = nullptr;
        MoveSizeStep = 10;
        EditHelperTest::TearDown();
    }
    // Three objects of different places and sizes, the first current.
    std::vector<TFeldBasis*> Three()
    {
        // Left edges 100, 50 and 80, tops 100, 300 and 500, and widths and heights all different,
        // so every alignment moves something.
        std::vector<TFeldBasis*> felder{Place(100, 100, 200, 80), Place(50, 300, 100, 40), Place(80, 500, 150, 60)};
        Select(felder);
        return felder;
    }
};

}  // namespace

TEST_F(EditHelperAlignTest, AligningGivesTheOthersTheCurrentObjectsValue)
{
    struct Case {
        void (TEditHelper::*Command)();
        float (TFeldBasis::*Value)() const;
        QString Text;
    };
    const Case cases[] = {
        {&TEditHelper::GruppeHLeft, &TFeldBasis::GetAlignLeft, QStringLiteral("Linksbündig ausrichten")},
        {&TEditHelper::GruppeHCenter, &TFeldBasis::GetAlignCenterH, QStringLiteral("Horz. zentrieren")},
        {&TEditHelper::GruppeHRight, &TFeldBasis::GetAlignRight, QStringLiteral("Rechtsbündig ausrichten")},
        {&TEditHelper::GruppeVTop, &TFeldBasis::GetAlignTop, QStringLiteral("Nach oben ausrichten")},
        {&TEditHelper::GruppeVCenter, &TFeldBasis::GetAlignCenterV, QStringLiteral("Vert. zentrieren")},
        {&TEditHelper::GruppeVBottom, &TFeldBasis::GetAlignBottom, QStringLiteral("Nach unten ausrichten")},
        {&TEditHelper::GruppeBreite, &TFeldBasis::GetAlignWidth, QStringLiteral("Gleiche Breite")},
        {&TEditHelper::GruppeHoehe, &TFeldBasis::GetAlignHeight, QStringLiteral("Gleiche Höhe")},
    };
    for (const Case& c : cases) {
        // Each case places three new objects, so a case starts from the original places and not
        // from the last case's result.
        const std::vector<TFeldBasis*> felder = Three();
        // The value before the command is the one the current object keeps and all others take.
        const float v = (felder[0]->*c.Value)();
        (Helper.*c.Command)();
        for (const TFeldBasis* feld : felder)
            EXPECT_FLOAT_EQ((feld->*c.Value)(), v) << c.Text.toStdString();
        EXPECT_EQ(Undo.Steps.back(), c.Text + QStringLiteral(": 3"));
        EXPECT_TRUE(LayoutGeaendert);
    }
    // Left edges 100, 50 and 80 all end at 100.
    const std::vector<TFeldBasis*> felder = Three();
    Helper.GruppeHLeft();
    EXPECT_EQ(PosXs(felder), (std::vector<float>{100, 100, 100}));
}

TEST_F(EditHelperAlignTest, TheCurrentObjectNeedNotBeTheFirstSelected)
{
    // Added to the selection last by a click, the current object still
    // gives its value to all the others, the first selected one included.
    const std::vector<TFeldBasis*> felder = Three();
    // Making the last object current changes which value wins: all tops become its 500.
    AktFeld = felder[2];
    Helper.GruppeVTop();
    EXPECT_FLOAT_EQ(felder[0]->GetAlignTop(), felder[2]->GetAlignTop());
    EXPECT_FLOAT_EQ(felder[1]->GetAlignTop(), felder[2]->GetAlignTop());
    EXPECT_FLOAT_EQ(felder[2]->GetAlignTop(), 500);

    std::vector<TFeldBasis*> reihe{Place(0, 10, 100, 50), Place(150, 10, 100, 50), Place(600, 10, 100, 50)};
    Select(reihe);
    AktFeld = reihe[1];
    // Equal spacing ignores which object is current: the outer objects at 0 and 600 stay and the
    // middle one moves to 300.
    Helper.GruppeHSame();
    EXPECT_EQ(PosXs(reihe), (std::vector<float>{0, 300, 600}));
}

TEST_F(EditHelperAlignTest, EqualSpacingKeepsTheOuterEdges)
{
    struct Case {
        std::vector<float> Xs;
        std::vector<float> Expected;
    };
    // With width 100 the span 0 to 700 holds 300 of objects, leaving two gaps of 200: positions 0,
    // 300 and 600. The order of selection does not matter, only the positions.
    const Case cases[] = {
        {{0, 150, 600}, {0, 300, 600}},
        {{600, 0, 150}, {600, 0, 300}},
        {{0, 100}, {0, 100}},  // side by side: the gap is the one between them
        {{0, 400}, {0, 400}},
    };
    for (const Case& c : cases) {
        std::vector<TFeldBasis*> felder;
        for (const float x : c.Xs)
            felder.push_back(Place(x, 10, 100, 50));
        Select(felder);
        Helper.GruppeHSame();
        EXPECT_EQ(PosXs(felder), c.Expected);
        // Even two objects, which do not move, record a step with their count.
        EXPECT_EQ(Undo.Steps.back(), QStringLiteral("Gleicher horz. Abstand: %1").arg(c.Xs.size()));
    }

    // Equal rounded positions: the current object goes last among them.
    TFeldBasis* current = Place(100.4f, 10, 50, 50);
    TFeldBasis* other = Place(100, 10, 50, 50);
    TFeldBasis* right = Place(300, 10, 50, 50);
    Select({current, other, right});
    Helper.GruppeHSame();
    // 100.4 and 100 count as equal, so the current object takes the middle place: the span 100 to
    // 350 minus 150 of widths leaves gaps of 50.
    EXPECT_EQ(PosXs({other, current, right}), (std::vector<float>{100, 200, 300}));

    // Vertically the same with tops and heights.
    TFeldBasis* a = Place(0, 0, 50, 100);
    TFeldBasis* b = Place(0, 150, 50, 100);
    TFeldBasis* c = Place(0, 600, 50, 100);
    Select({a, b, c});
    Helper.GruppeVSame();
    // Heights of 100 in the span 0 to 700 leave gaps of 200, so b's top goes from 150 to 300.
    EXPECT_FLOAT_EQ(b->AbsPosY(), 300);

    // One object alone changes nothing and records nothing.
    Select({b});
    const size_t steps = Undo.Steps.size();
    Helper.GruppeHSame();
    Helper.GruppeVSame();
    EXPECT_FLOAT_EQ(b->AbsPosY(), 300);
    EXPECT_EQ(Undo.Steps.size(), steps);
}

TEST_F(EditHelperAlignTest, CentringMovesTheSelectionAsAWhole)
{
    Area.Bereich->SetRandLinks(100);
    Area.Bereich->SetRandRechts(100);
    Area.Bereich->SetRandOben(100);
    Area.Bereich->SetRandUnten(100);
    // Margins of 100 on every side leave an inner width of 1000 starting at 100.
    ASSERT_FLOAT_EQ(Area.Bereich->GetInnerRect().X, 100);
    ASSERT_FLOAT_EQ(Area.Bereich->GetInnerRect().Width, 1000);
    TFeldBasis* a = Place(0, 0, 100, 50);
    TFeldBasis* b = Place(150, 100, 50, 50);
    Select({a, b});
    // The selection spans 0 to 200 with its centre at 100; the inner centre is 600, so both move
    // by 500 and keep their distance.
    Helper.GruppeHCentered();
    EXPECT_FLOAT_EQ(a->AbsPosX(), 500);
    EXPECT_FLOAT_EQ(b->AbsPosX(), 650);
    EXPECT_EQ(Undo.Steps.back(), QStringLiteral("Horz. im Bereich zentrieren: 2"));
    // Inner height 600 from 100: the span 0 to 150 centres on 400.
    Helper.GruppeVCentered();
    EXPECT_FLOAT_EQ(a->AbsPosY(), 325);
    EXPECT_FLOAT_EQ(b->AbsPosY(), 425);
}

TEST_F(EditHelperAlignTest, AreaPlacementTakesOnlyTheCurrentObjectsArea)
{
    TFeldBasis* a = Place(100, 100);
    TFeldBasis* b = Place(300, 100);
    TFeldBasis* c = Place(200, 100, 100, 50, ftFlaeche, Zweiter);
    Select({a, b, c});
    // a is current, so only objects in its area take the placement; c in the second area stays
    // absolute at 200 and the step counts 2.
    Helper.PosBereichLeft(false);
    EXPECT_EQ(a->RelXPos(), rxpRahmenLinks);
    EXPECT_EQ(b->RelXPos(), rxpRahmenLinks);
    EXPECT_EQ(c->RelXPos(), rxpAbsolut);
    EXPECT_FLOAT_EQ(c->PosX(), 200);
    EXPECT_EQ(Undo.Steps.back(), QStringLiteral("- Positionen verändert (Gruppe): 2"));

    struct Case {
        void (TEditHelper::*Command)();
        QString Text;
    };
    const Case one[] = {{&TEditHelper::PosBereichHAuto, QStringLiteral("- Größe verändert: 1")},
                        {&TEditHelper::PosBereichVAuto, QStringLiteral("- Größe verändert: 1")},
                        {&TEditHelper::BreiteWieSeite, QStringLiteral("- Breite verändert: 1")},
                        {&TEditHelper::HoeheWieSeite, QStringLiteral("- Höhe verändert: 1")}};
    Select({c});
    for (const Case& k : one) {
        (Helper.*k.Command)();
        EXPECT_EQ(Undo.Steps.back(), k.Text);
    }
    Helper.PosBereichBottom(false);
    EXPECT_EQ(c->RelYPos(), rypRahmenUnten);
    EXPECT_EQ(Undo.Steps.back(), QStringLiteral("- Position verändert: 1"));

    // Into the other area: "- " and the message.
    Select({a});
    // The message starts with a space, so the recorded text shows two spaces after the dash.
    Helper.PosNachBereich(Zweiter, QStringLiteral(" zum Bereich 2"));
    EXPECT_EQ(a->Bereich(), Zweiter);
    EXPECT_EQ(Undo.Steps.back(), QStringLiteral("-  zum Bereich 2: 1"));
}

TEST_F(EditHelperAlignTest, SheetSizeReachesEverySelectedObject)
{
    // A4 in tenths of a millimetre; the commands below take these page sizes.
    Area.Layout.SetBreite(2100);
    Area.Layout.SetHoehe(2970);
    TFeldBasis* a = Place(100, 100);
    TFeldBasis* b = Place(300, 100);
    TFeldBasis* c = Place(200, 100, 100, 50, ftFlaeche, Zweiter);
    Select({a, b, c});
    // Unlike area placement, this reaches c in the second area too, so the step covers 3 objects.
    Helper.BreiteWieSeite();
    for (const TFeldBasis* feld : {a, b, c}) {
        EXPECT_FLOAT_EQ(feld->Width(), 2100);
        EXPECT_EQ(feld->RelXPos(), rxpRahmenMitte);
        EXPECT_FLOAT_EQ(feld->PosX(), 0);
    }
    EXPECT_EQ(Undo.Steps.back(), QStringLiteral("- Breiten verändert (Gruppe): 3"));
    Helper.HoeheWieSeite();
    for (const TFeldBasis* feld : {a, b, c})
        EXPECT_FLOAT_EQ(feld->Height(), 2970);
    EXPECT_EQ(Undo.Steps.back(), QStringLiteral("- Höhen verändert (Gruppe): 3"));
}

TEST_F(EditHelperAlignTest, KeyboardStepsUseTheStepOrTheRaster)
{
    TFeldBasis* feld = Place(123, 137);
    Select({feld});
    struct Case {
        float Step;
        int32_t DirX;
        int32_t DirY;
        float dx;
        float dy;
    };
    // dx and dy are the direction times MoveSizeStep, whether the step is 10, 0.1 or 1.
    for (const Case c : {Case{10, 1, 0, 10, 0}, Case{0.1f, 1, 0, 0.1f, 0}, Case{1, -1, 1, -1, 1}, Case{10, 0, -1, 0, -10}}) {
        MoveSizeStep = c.Step;
        Helper.Steps.clear();
        Helper.ChangePos(c.DirX, c.DirY);
        ASSERT_EQ(Helper.Steps.size(), 1u);
        EXPECT_FLOAT_EQ(Helper.Steps[0].dx, c.dx);
        EXPECT_FLOAT_EQ(Helper.Steps[0].dy, c.dy);
        EXPECT_TRUE(Helper.Steps[0].Undo);
    }
    MoveSizeStep = 10;
    // The four steps add up: 123 plus 10, 0.1 and -1 in x.
    EXPECT_NEAR(feld->AbsPosX(), 123 + 10 + 0.1 - 1, 1e-4);

    // A shown grid snapping to its raster: to the next raster line, while
    // catching is off for the step and back afterwards.
    TGitter gitter(true);
    gitter.SetEinrasten(true);
    gitter.SetEinfangen(true);
    AktGitter = &gitter;
    feld->SetPosX(123);
    Helper.Steps.clear();
    Helper.ChangePos(1, 0);
    // Snapping replaces the step of 10: from 123 to the raster line at 150 is 27.
    EXPECT_FLOAT_EQ(Helper.Steps[0].dx, 27);
    EXPECT_FALSE(Helper.Steps[0].GitterFaengt);
    EXPECT_TRUE(gitter.Einfangen());
    EXPECT_FLOAT_EQ(feld->AbsPosX(), 150);

    // Shift+Left narrows by one step and never catches; an exception passing
    // leaves catching on again.
    gitter.SetEinrasten(false);
    Helper.ChangeSize(-1, 0);
    // Without snapping the width shrinks by the step: 100 minus 10.
    EXPECT_FLOAT_EQ(feld->Width(), 90);
    EXPECT_FALSE(Helper.Steps.back().GitterFaengt);
    Helper.Raise = true;
    // Note throws inside the step; catching must still be switched back on.
    EXPECT_THROW(Helper.ChangeSize(0, 1), Exception);
    EXPECT_TRUE(gitter.Einfangen());
}
