/*
 * Tests the shape symbol dialog, the adjustment frame, the outer-form frame and the shape object
 * dialog. Each dialog test hands WhenModal an action on the dialog and then calls the dialog's
 * static Execute. The action changes inputs and ends by clicking the accepting or discarding
 * button. What Execute returns, together with the caller's symbol or field, shows what the dialog
 * wrote back. The frame tests build a frame on its own and read its pages, inputs and change count
 * directly. Fixtures make the polygon bitmaps, and the pattern-fill form where it is needed,
 * before each test, and free them after freeing the dialog instance.
 */
#include "dialogs/objects/dlg_feld_shape.h"
#include "dialogs/objects/dlg_shape_info.h"

#include "dialogs/common/tests/dialog_test_util.h"
#include "controls/app_help.h"
#include "controls/expand_box.h"
#include "controls/image_buttons.h"
#include "controls/lum_grids.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/my_tab_ctrls.h"
#include "controls/num_input.h"
#include "controls/prompt_editing.h"
#include "controls/tests/key_util.h"
#include "controls/tests/mouse_util.h"
#include "decoration/pattern_fill.h"
#include "dialogs/editors/fill/frm_pattern_fill.h"
#include "dialogs/editors/text/fra_schrift.h"
#include "dialogs/editors/text/fra_text.h"
#include "dialogs/objects/fra_obj_shape.h"
#include "dialogs/objects/fra_shape.h"
#include "dialogs/objects/tests/objects_fixture.h"
#include "objects/feld_shape.h"
#include "objects/shape_info.h"
#include "shapes/alter_values.h"
#include "shapes/ext_polygons.h"
#include "shapes/shape_thumbnails.h"

#include <QCheckBox>
#include <QLabel>
#include <QStackedWidget>

#include <vector>

using dialog_test::AnswerMessage;
using dialog_test::Change;
using dialog_test::WhenModal;

namespace {

// Presses and releases at the button's centre, so the click goes through the button's mouse
// handling rather than its Click method.
void ClickWithMouse(TImgSpeedBtn* Button)
{
    const QPoint mitte = Button->rect().center();
    zk::testing::Press(Button, mitte);
    zk::testing::Release(Button, mitte);
}

// The cell of Form in a grid of forms, chosen as a click chooses it.
void WaehleForm(TBitmapGrid* Grid, TGPExtShapeForm Form)
{
    // SetValue first, so that ItemIndex gives the form's cell. With 4 columns, index 6 becomes
    // column 6 % 4 = 2 and row 6 / 4 = 1. A form missing from the grid gives a negative index, and
    // the failing ASSERT returns from this helper only.
    Grid->SetValue(intptr_t(Form));
    const int32_t index = Grid->ItemIndex();
    ASSERT_GE(index, 0);
    Grid->OnSelectCell(Grid, index % Grid->ColCount(), index / Grid->ColCount(), intptr_t(Form));
}

// ---- The shape symbol dialog

class DlgShapeInfoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fill drop-down opened by the fill test is this form, so it must exist before the
        // dialog runs.
        InitPolygonBitmaps();
        CreateFrmPatternFill();
    }
    void TearDown() override
    {
        // The dialog instance goes first, before the fill form and the bitmaps it may still use.
        TDlgShapeInfo::FreeInstance();
        FreeFrmPatternFill();
        DonePolygonBitmaps();
    }
    // Queues Act followed by the closing click, then runs the dialog on Symbol and returns what
    // Execute returns. The action must not close the dialog itself.
    bool Run(const std::function<void(TDlgShapeInfo&)>& Act, bool Accept, bool CanMultiColor = true)
    {
        WhenModal<TDlgShapeInfo>([Act, Accept](TDlgShapeInfo& Dialog) {
            Act(Dialog);
            (Accept ? Dialog.BtnUebernehmen : Dialog.BtnVerwerfen)->Click();
        });
        return TDlgShapeInfo::Execute(Symbol, CanMultiColor);
    }

    // A new fixture is made for each test, so each test starts from a fresh symbol.
    TShapeInfo Symbol;
};

TEST_F(DlgShapeInfoTest, TheLockMakesTheHeightTheWidthAndCarriesItAlongUntilReleased)
{
    // The inputs show a tenth of the stored values. Locking sets the height input to 200 / 10 = 20
    // and the stored height to 200. A width of 30 then carries the height to 30, stored as 300.
    // After release, a height of 12 (stored 120) leaves the width at 30.
    Symbol.SetSquare(false);
    Symbol.SetWidth(200);
    Symbol.SetHeight(100);
    ASSERT_TRUE(Run(
        [](TDlgShapeInfo& Dialog) {
            EXPECT_EQ(Dialog.BtnShapeSquare->Caption(), QStringLiteral("≠"));
            ClickWithMouse(Dialog.BtnShapeSquare);
            EXPECT_EQ(Dialog.BtnShapeSquare->Caption(), QStringLiteral("="));
            EXPECT_DOUBLE_EQ(Dialog.FIShapeHeight->Value(), 20);
            EXPECT_FLOAT_EQ(Dialog.ShapeInfo().Height(), 200);
            Change(Dialog.FIShapeWidth, 30);
            EXPECT_DOUBLE_EQ(Dialog.FIShapeHeight->Value(), 30);
            EXPECT_FLOAT_EQ(Dialog.ShapeInfo().Height(), 300);
            ClickWithMouse(Dialog.BtnShapeSquare);
            EXPECT_EQ(Dialog.BtnShapeSquare->Caption(), QStringLiteral("≠"));
            Change(Dialog.FIShapeHeight, 12);
            EXPECT_DOUBLE_EQ(Dialog.FIShapeWidth->Value(), 30);
            Change(Dialog.FIShapeAngle, -45);
            WaehleForm(Dialog.BGShapeForm, esfRoundRect);
        },
        true));
    EXPECT_FLOAT_EQ(Symbol.Width(), 300);
    EXPECT_FLOAT_EQ(Symbol.Height(), 120);
    EXPECT_FALSE(Symbol.Square());
    EXPECT_FLOAT_EQ(Symbol.Angle(), -45);
    EXPECT_EQ(Symbol.ShapeForm(), esfRoundRect);
}

TEST_F(DlgShapeInfoTest, DiscardingLeavesTheCallersSymbolAsItWas)
{
    // Discarding must leave both the width and the form as they were. The fresh symbol's width is
    // the 100 checked below.
    const TGPExtShapeForm form = Symbol.ShapeForm();
    EXPECT_FALSE(Run(
        [](TDlgShapeInfo& Dialog) {
            Change(Dialog.FIShapeWidth, 50);
            WaehleForm(Dialog.BGShapeForm, esfRoundRect);
        },
        false));
    EXPECT_FLOAT_EQ(Symbol.Width(), 100);
    EXPECT_EQ(Symbol.ShapeForm(), form);
}

TEST_F(DlgShapeInfoTest, AWidthBelowTwoMillimetresGivesTheRangeMessage)
{
    std::shared_ptr<dialog_test::TShownMessage> meldung;
    Run(
        [&](TDlgShapeInfo& Dialog) {
            // The comma is the decimal separator: 1,9 lies below the range 2,0 to 200,0 that the
            // message names.
            Dialog.FIShapeWidth->Edit()->setText(QStringLiteral("1,9"));
            EXPECT_FALSE(InputCanExit(Dialog.FIShapeWidth->Edit()));
            // The message box is answered with 1. Events are processed so that it can show before
            // Run discards the dialog.
            meldung = AnswerMessage(1);
            QApplication::processEvents();
            QApplication::processEvents();
        },
        false);
    ASSERT_TRUE(meldung);
    EXPECT_EQ(meldung->Title, QStringLiteral("Fehlerhafter Wert!"));
    EXPECT_EQ(meldung->Text.trimmed(), QStringLiteral("Der eingegebene Wert muss\nzwischen 2,0 und 200,0 liegen!"));
}

// One fill case: the fill type and random-colour setting, whether "von innen heraus" is enabled,
// and whether "Reihenfolge drehen" is enabled once that box is checked.
struct TUmkehrFall {
    const char* Name;
    TPatternFillType Art;
    bool Zufall;
    bool VonInnen;
    bool Umkehr;  // "Reihenfolge drehen" enabled once "von innen heraus" is checked
};

TEST_F(DlgShapeInfoTest, ReversingIsOfferedOnlyForChangingColoursFromTheCentreWithoutRandomColours)
{
    // Multicolour offers both boxes. Random multicolour offers only the centre box. A gradient
    // offers neither.
    const std::vector<TUmkehrFall> faelle = {
        {"multicolour", pftMultiColor, false, true, true},
        {"multicolour, random", pftMultiColor, true, true, false},
        {"gradient", pftBlending, false, false, false},
    };
    for (const TUmkehrFall& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        Symbol.Fill().SetFillType(fall.Art);
        Symbol.Fill().SetRandomColors(fall.Zufall);
        // Reset for every case, because an earlier case accepted with BlendCenter set.
        Symbol.SetBlendCenter(false);
        ASSERT_TRUE(Run(
            [&](TDlgShapeInfo& Dialog) {
                // Opening the expand box shows the pattern-fill form as its drop-down.
                Dialog.EBShapeFill->OnOpen(Dialog.EBShapeFill);
                ASSERT_TRUE(FrmPatternFill->isVisible());
                QCheckBox* innen = FrmPatternFill->CheckBox1();
                QCheckBox* umkehr = FrmPatternFill->CheckBox2();
                EXPECT_EQ(innen->text(), QStringLiteral("von innen heraus"));
                EXPECT_EQ(umkehr->text(), QStringLiteral("Reihenfolge drehen"));
                EXPECT_EQ(innen->isEnabled(), fall.VonInnen);
                // Reversing stays disabled until the centre box is checked, whatever the case.
                EXPECT_FALSE(umkehr->isEnabled());
                if (fall.VonInnen) {
                    innen->click();
                    EXPECT_TRUE(Dialog.ShapeInfo().BlendCenter());
                    EXPECT_EQ(umkehr->isEnabled(), fall.Umkehr);
                }
                // A second opening while the drop-down shows does nothing:
                // it would set the captions again.
                innen->setText(QStringLiteral("unverändert"));
                Dialog.EBShapeFill->OnOpen(Dialog.EBShapeFill);
                EXPECT_EQ(innen->text(), QStringLiteral("unverändert"));
                // Hidden before accepting, so that the next case's OnOpen opens it afresh instead
                // of being ignored.
                FrmPatternFill->hide();
            },
            true));
        // Only the cases whose centre box was enabled clicked it, so the accepted BlendCenter
        // equals VonInnen.
        EXPECT_EQ(Symbol.BlendCenter(), fall.VonInnen);
    }
}

// ---- The adjustment frame

struct TPlatzFall {
    // One kind of adjustment: the page it selects, as a member pointer, and each value input with
    // the position it takes on that page.
    TGPExtAlterValues Art;
    QWidget* TFraShape::*Seite;
    // The inputs are named by member pointers, so the same table serves for a single frame.
    std::vector<std::pair<TFloatInput* TFraShape::*, QPoint>> Orte;
};

TEST(FraShapeTest, EachKindOfAdjustmentShowsItsPageWithTheInputsInTheirPlaces)
{
    TGPExtPolygonInfos infos;
    infos.SetSymetrisch(false);
    // One frame is reused for every kind, so the inputs are moved from page to page as the kinds
    // change.
    TFraShape frame;
    const std::vector<TPlatzFall> faelle = {
        {eavCorners,
         &TFraShape::TSCorners,
         {{&TFraShape::FIValue1, {76, 0}},
          {&TFraShape::FIValue2, {296, 0}},
          {&TFraShape::FIValue3, {296, 24}},
          {&TFraShape::FIValue4, {76, 24}}}},
        {eavLeftRight, &TFraShape::TSLeftRight, {{&TFraShape::FIValue4, {44, 13}}, {&TFraShape::FIValue2, {296, 13}}}},
        {eavTopBottom, &TFraShape::TSTopBottom, {{&TFraShape::FIValue1, {168, 0}}, {&TFraShape::FIValue3, {168, 24}}}},
        {eavTR_BL, &TFraShape::TS_TR_BL, {{&TFraShape::FIValue2, {300, 0}}, {&TFraShape::FIValue4, {80, 24}}}},
        {eavSides,
         &TFraShape::TSSides,
         {{&TFraShape::FIValue1, {168, 0}},
          {&TFraShape::FIValue2, {296, 13}},
          {&TFraShape::FIValue3, {168, 24}},
          {&TFraShape::FIValue4, {48, 13}}}},
    };
    for (const TPlatzFall& fall : faelle) {
        SCOPED_TRACE(int(fall.Art));
        frame.SetInfos(&infos, fall.Art);
        QWidget* seite = frame.*fall.Seite;
        EXPECT_EQ(frame.PCVerschieden->currentWidget(), seite);
        EXPECT_EQ(frame.PCGleich->currentWidget(), frame.TSGleich);
        EXPECT_FALSE(frame.GBVerschieden->isHidden());
        for (const auto& [input, ort] : fall.Orte) {
            EXPECT_EQ((frame.*input)->parentWidget(), seite);
            EXPECT_EQ((frame.*input)->pos(), ort);
        }
        // The infos are not symmetric, so the equal-value input stays disabled at x 104 on every
        // page of different values.
        EXPECT_EQ(frame.FIGleich->x(), 104);
        EXPECT_FALSE(frame.FIGleich->isEnabled());
    }

    // Switching to symmetric moves the equal-value input onto its own page at x 72, enables it,
    // and hides the group and radio button for different values.
    frame.SetInfos(&infos, eavSymetric);
    EXPECT_EQ(frame.PCGleich->currentWidget(), frame.TSSymetrisch);
    EXPECT_EQ(frame.FIGleich->parentWidget(), frame.TSSymetrisch);
    EXPECT_EQ(frame.FIGleich->x(), 72);
    EXPECT_TRUE(frame.FIGleich->isEnabled());
    EXPECT_TRUE(frame.GBVerschieden->isHidden());
    EXPECT_TRUE(frame.RBVerschieden->isHidden());
}

TEST(FraShapeTest, EqualValuesSwitchTheSingleValuesOffAndValuesGoIntoTheOutline)
{
    TGPExtPolygonInfos infos;
    infos.SetSymetrisch(false);
    TFraShape frame;
    int aenderungen = 0;
    // SetInfos raises no change. The four user actions below bring the count to four.
    frame.OnChange = [&](TObject*) { ++aenderungen; };
    frame.SetInfos(&infos, eavCorners);
    EXPECT_EQ(aenderungen, 0);
    EXPECT_TRUE(frame.RBVerschieden->isChecked());
    EXPECT_TRUE(frame.GBVerschieden->Enabled());

    frame.RBGleicheWerte->click();
    EXPECT_TRUE(infos.Symetrisch());
    EXPECT_FALSE(frame.RBVerschieden->isChecked());
    EXPECT_FALSE(frame.GBVerschieden->Enabled());
    EXPECT_TRUE(frame.FIGleich->isEnabled());
    Change(frame.FIGleich, 35);
    // The equal value goes into AltValue, and a single value goes into its own AltValue3.
    EXPECT_FLOAT_EQ(infos.AltValue(), 35);

    frame.RBVerschieden->click();
    EXPECT_FALSE(infos.Symetrisch());
    EXPECT_FALSE(frame.FIGleich->isEnabled());
    Change(frame.FIValue3, 15);
    EXPECT_FLOAT_EQ(infos.AltValue3(), 15);
    EXPECT_EQ(aenderungen, 4);
}

// ---- The outer-form page and the shape object dialog

struct DlgFeldShapeTest : FeldFixture<TFeldShape> {
    // The polygon bitmaps are made before the base fixture sets up and freed after it tears down.
    // The dialog instance is freed first.
    void SetUp() override
    {
        InitPolygonBitmaps();
        FeldFixture<TFeldShape>::SetUp();
    }
    void TearDown() override
    {
        TDlgFeldShape::FreeInstance();
        FeldFixture<TFeldShape>::TearDown();
        DonePolygonBitmaps();
    }
    // Unlike Run in the symbol tests, the action given here must close the dialog itself.
    // PageIndex selects the page the dialog opens on.
    bool Oeffne(std::function<void(TDlgFeldShape&)> Act, int32_t PageIndex = 0)
    {
        WhenModal<TDlgFeldShape>(std::move(Act));
        return TDlgFeldShape::Execute(*Feld, nullptr, PageIndex);
    }
};

TEST_F(DlgFeldShapeTest, ARoundedRectangleShowsTheCornerAdjustmentsAndAnEllipseHidesThem)
{
    // The frame is tested without the dialog and edits Feld directly. Each form choice raises one
    // OnShapeChanged, three in all.
    TFraObjShape frame;
    int aenderungen = 0;
    frame.OnShapeChanged = [&](TObject*) { ++aenderungen; };
    frame.SetInfos(Feld.get());
    WaehleForm(frame.BGOuterForm, esfRoundRect);
    EXPECT_EQ(Feld->OuterForm(), esfRoundRect);
    EXPECT_TRUE(frame.GBOFAnpassungen->Enabled());
    EXPECT_FALSE(frame.FraOFShape->isHidden());
    EXPECT_EQ(frame.FraOFShape->PCVerschieden->currentWidget(), frame.FraOFShape->TSCorners);

    // The rebuilt outline's own values show.
    Feld->OFPolygons().PolygonInfos().SetAltValue1(35);
    WaehleForm(frame.BGOuterForm, esfRoundRect1);
    EXPECT_DOUBLE_EQ(frame.FraOFShape->FIValue1->Value(), Feld->OFPolygons().PolygonInfos().AltValue1());
    EXPECT_EQ(frame.FraOFShape->PCVerschieden->currentWidget(), frame.FraOFShape->TS_TL_BR);

    WaehleForm(frame.BGOuterForm, esfEllipse);
    EXPECT_FALSE(frame.GBOFAnpassungen->Enabled());
    EXPECT_TRUE(frame.FraOFShape->isHidden());
    EXPECT_EQ(aenderungen, 3);
}

TEST_F(DlgFeldShapeTest, DifferentCornerValuesAreAcceptedAsOneStepAndADiscardRestoresTheOutline)
{
    // Captions and prompt are collected inside the dialog and compared only after it closes, so
    // that a failed comparison cannot leave the dialog open.
    QStringList seiten;
    QString prompt;
    EXPECT_TRUE(Oeffne([&](TDlgFeldShape& Dialog) {
        for (int i = 0; i < Dialog.PageControl1->PageCount(); ++i)
            seiten << Dialog.PageControl1->Pages(i)->Caption();
        prompt = Dialog.FraText->MmText->Prompt();
        // The font frame shows whole below the text.
        Dialog.PageControl1->setCurrentIndex(1);
        EXPECT_GE(Dialog.FraSchrift->height(), Dialog.FraSchrift->childrenRect().bottom());
        EXPECT_GE(Dialog.FraSchrift->y(), Dialog.FraText->geometry().bottom());
        Dialog.PageControl1->setCurrentIndex(0);
        WaehleForm(Dialog.FraObjShape->BGOuterForm, esfRoundRect);
        Dialog.FraObjShape->FraOFShape->RBVerschieden->click();
        Change(Dialog.FraObjShape->FraOFShape->FIValue1, 20);
        Dialog.FraDlgButtons->BtnUebernehmen->Click();
    }));
    EXPECT_EQ(seiten, (QStringList{"Äußere Form", "Text + Schrift", "Textformatierung", "Schrifteffekte",
                                   "Rahmen + Füllung", "Formschatten", "Lage + Größe des Shapes", "Einrastpunkt"}));
    EXPECT_EQ(prompt, QStringLiteral("Geben Sie hier den Text ein,\nder innerhalb des Shapes erscheinen soll."));
    EXPECT_EQ(Feld->OuterForm(), esfRoundRect);
    EXPECT_FALSE(Feld->OFPolygons().PolygonInfos().Symetrisch());
    EXPECT_FLOAT_EQ(Feld->OFPolygons().PolygonInfos().AltValue1(), 20);
    // The form change and the corner value are accepted as a single undo step labelled "geändert".
    ASSERT_EQ(UndoRedo->UndoCount(), 1);
    EXPECT_EQ(LetzterSchritt(), QStringLiteral("geändert"));

    // Discarding after a new form choice returns false, restores the outline and adds no undo
    // step.
    EXPECT_FALSE(Oeffne([](TDlgFeldShape& Dialog) {
        WaehleForm(Dialog.FraObjShape->BGOuterForm, esfEllipse);
        Dialog.FraDlgButtons->BtnVerwerfen->Click();
    }));
    EXPECT_EQ(Feld->OuterForm(), esfRoundRect);
    EXPECT_FLOAT_EQ(Feld->OFPolygons().PolygonInfos().AltValue1(), 20);
    EXPECT_EQ(UndoRedo->UndoCount(), 1);
}

TEST_F(DlgFeldShapeTest, TheEffectAndBorderPagesShowTheDialogsHelp)
{
    std::vector<int32_t> hilfe;
    Oeffne([&](TDlgFeldShape& Dialog) {
        for (int i = 0; i < Dialog.PageControl1->PageCount(); ++i)
            hilfe.push_back(WidgetHelpContext(Dialog.PageControl1->Pages(i)));
        Dialog.FraDlgButtons->BtnVerwerfen->Click();
    });
    // One help context per page, eight in all. The font-effect and border-and-fill pages share the
    // same context.
    EXPECT_EQ(hilfe, (std::vector<int32_t>{42, 44, 62, 88, 88, 255, 2, 113}));
}

}  // namespace
