/*
 * Tests the dialogs for form, shape, line, passepartout and frame objects, and the font effects of
 * a form, all through the main window. The fixture sets up the preview and resets the cursor.
 * Zeichne runs an insert command and drags an object. Doppelklick opens the dialog of an object
 * already placed. Speichere and Oeffne save the layout as a file and read it back, returning the
 * object read last. Each test registers its WhenModal handler before the gesture that opens the
 * dialog. It then checks the object, the undo step and its name, and what the saved file keeps.
 */
#include "dialogs/common/tests/dialog_test_util.h"
#include "app/layout_datei.h"
#include "app/main_hooks.h"
#include "app/tests/frm_main_form_fixture.h"

#include "base/cursors.h"
#include "base/environment.h"
#include "base/layout_version.h"
#include "controls/data_combo_box.h"
#include "controls/dlg_colors.h"
#include "controls/image_buttons.h"
#include "controls/lum_grids.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/my_tab_ctrls.h"
#include "controls/num_input.h"
#include "controls/prompt_editing.h"
#include "controls/tests/key_util.h"
#include "dialogs/editors/text/dlg_schriften.h"
#include "dialogs/editors/text/fra_schrift_effekte.h"
#include "dialogs/editors/text/fra_tanzende_zeichen.h"
#include "dialogs/editors/text/fra_text.h"
#include "dialogs/objects/dlg_feld_form.h"
#include "dialogs/objects/dlg_feld_linie.h"
#include "dialogs/objects/dlg_feld_passepartout.h"
#include "dialogs/objects/dlg_feld_rahmen.h"
#include "dialogs/objects/dlg_feld_shape.h"
#include "dialogs/objects/fra_obj_form.h"
#include "dialogs/objects/fra_obj_linie.h"
#include "dialogs/objects/fra_obj_rahmen.h"
#include "dialogs/objects/fra_obj_shape.h"
#include "dialogs/objects/fra_polygon_infos.h"
#include "dialogs/objects/fra_pp_form_info.h"
#include "dialogs/objects/fra_shape.h"
#include "document/document_state.h"
#include "document/felder.h"
#include "document/layer.h"
#include "document/layout_window.h"
#include "document/undo_redo.h"
#include "drawing/shape_params.h"
#include "objects/feld_form.h"
#include "objects/feld_linie.h"
#include "objects/feld_passepartout.h"
#include "objects/feld_rahmen.h"
#include "objects/feld_shape.h"
#include "objects/passepartout_formen.h"
#include "shapes/alter_values.h"
#include "shapes/ext_polygons.h"
#include "text/font_info.h"
#include "text/schrift_info.h"

#include <QAction>
#include <QFile>

using dialog_test::Change;
using dialog_test::WhenModal;

namespace {

// The main window with the form and shape dialogs; the whole A4 landscape
// sheet in view.
struct FrmMainFeldFormTest : FrmMainFormTest {
    void SetUp() override
    {
        FrmMainFormTest::SetUp();
        // If the base setup failed, Form must not be touched.
        if (HasFatalFailure())
            return;
        Form->Preview()->SetUserSize(210, 297, 0, 0);
        Form->Preview()->SetZoom(20);
    }
    void TearDown() override
    {
        // Drawing in the new-object mode changes the screen cursor. It is reset so later tests
        // start from crDefault.
        SetScreenCursorNumber(crDefault);
        FrmMainFormTest::TearDown();
    }
    // An object drawn from (300, 300) to (900, 700) after the command.
    void Zeichne(QAction* Befehl)
    {
        // The command switches on the new-object mode for its kind. The drag that follows creates
        // the object and opens its dialog when the mouse is released.
        Befehl->trigger();
        Form->LWPreviewLayoutMouseDown(mbLeft, ssLeft, 300, 300);
        Form->LWPreviewLayoutMouseMove(ssLeft, 900, 700);
        Form->LWPreviewLayoutMouseUp(mbLeft, 0, 900, 700);
    }
    // A double click on the chosen object.
    void Doppelklick(const TFeldBasis& Feld)
    {
        const TGPRectF& r = Feld.WinRect();
        // Aims at the centre of the object's window rectangle, truncated to whole pixels. For
        // example, X 100 and Width 51 give x = int(125.5) = 125.
        const int x = int(r.X + r.Width / 2);
        const int y = int(r.Y + r.Height / 2);
        // The double click's first click chooses, the second opens.
        Form->LWPreviewLayoutMouseMove(0, x, y);
        Form->LWPreviewLayoutMouseDown(mbLeft, ssLeft, x, y);
        Form->LWPreviewLayoutMouseUp(mbLeft, 0, x, y);
        Form->LWPreviewLayoutDblClick();
        // The second press carries ssDouble after the double-click event. This is the press that
        // opens the dialog.
        Form->LWPreviewLayoutMouseDown(mbLeft, TShiftState(ssLeft | ssDouble), x, y);
        Form->LWPreviewLayoutMouseUp(mbLeft, 0, x, y);
    }
    // Saved as Name; the file.
    QString Speichere(const QString& Name)
    {
        AktLayoutName = Name;
        AktLayoutFile = Wurzel() + QStringLiteral("Layouts/") + Name;
        // Saved as the newest file version, so the save does not stop to ask.
        LayoutDateiVersion = NewestDateiVersion;
        // The save's result is only expected, not asserted. The path is returned even if the save
        // failed.
        EXPECT_TRUE(Form->LayoutDatei().LayoutSpeichern(false));
        return AktLayoutFile + QStringLiteral(".zkl");
    }
    // The file opened again (and removed): the last object read.
    const TFeldBasis* Oeffne(const QString& Datei)
    {
        EXPECT_TRUE(Form->LayoutDatei().LayoutOeffnen(Datei));
        // The file is removed as soon as it has been read, so callers do not clean up. The opened
        // layout stays in memory.
        QFile::remove(Datei);
        // Returns the object read last, or nullptr if the layout holds no objects.
        return GetFelder()->Count() > 0 ? GetFelder()->Items(GetFelder()->Count() - 1) : nullptr;
    }
    QString LetzterSchritt() const
    {
        return UndoRedo->UndoCount() > 0 ? UndoRedo->UndoItem(UndoRedo->UndoCount() - 1)->Text() : QString();
    }
    static void WaehleArt(TDataComboBox* Box, intptr_t Wert)
    {
        // After SetData, the change handler is called by hand so the dialog takes the new kind.
        Box->SetData(Wert);
        Box->OnChange(Box);
    }
};

TEST_F(FrmMainFeldFormTest, ANewFormIsDrawnAndAcceptedAsAStarWithItsText)
{
    EXPECT_TRUE(MainHooks().FeldDialoge[ftForm].Oeffnen);
    EXPECT_TRUE(MainHooks().FeldDialoge[ftForm].Seiten);
    const int undo = UndoRedo->UndoCount();
    WhenModal<TDlgFeldForm>([](TDlgFeldForm& Dialog) {
        // A star with 7 corners and the text "Hallo", accepted for a newly drawn form, must become
        // one "neu" step.
        WaehleArt(Dialog.FraObjForm->CBFormType, ftStern);
        TIntInput* ecken = Dialog.FraObjForm->FraPolygonInfos->IIEcken;
        ecken->SetValue(7);
        // After SetValue, the value handler is called by hand so the corner count reaches the
        // form.
        ecken->OnChangeValue(ecken);
        Dialog.FraText->MmText->setPlainText(QStringLiteral("Hallo"));
        Dialog.FraDlgButtons->BtnUebernehmen->Click();
    });
    Zeichne(Form->AcFelderForm);
    auto* feld = dynamic_cast<TFeldForm*>(AktFeld);
    ASSERT_TRUE(feld);
    EXPECT_EQ(feld->FormTyp(), ftStern);
    EXPECT_EQ(feld->RahmenForm().FormInfos().Ecken(), 7);
    EXPECT_EQ(feld->Text(), QStringLiteral("Hallo"));
    EXPECT_EQ(UndoRedo->UndoCount(), undo + 1);
    EXPECT_EQ(LetzterSchritt(), QStringLiteral("neu"));
}

TEST_F(FrmMainFeldFormTest, ADoubleClickedStarBecomesAStripeThatUndoTurnsBackAndTheFileKeeps)
{
    auto neu = std::make_unique<TFeldForm>(Form->AktBereich1(), nullptr, 1000, 500);
    neu->SetWidth(500);
    neu->SetHeight(300);
    neu->SetIstNeu(false);
    neu->EndChanging();
    // The form is made a star before it is added, so the change to the stripe is a real one.
    neu->RahmenForm().SetForm(ftStern);
    auto* feld = static_cast<TFeldForm*>(GetAktLayer()->AddFeld(std::move(neu), nullptr));
    const int undo = UndoRedo->UndoCount();
    WhenModal<TDlgFeldForm>([](TDlgFeldForm& Dialog) {
        WaehleArt(Dialog.FraObjForm->CBFormType, ftDiagStreifen);
        Dialog.FraDlgButtons->BtnUebernehmen->Click();
    });
    Doppelklick(*feld);
    EXPECT_EQ(feld->FormTyp(), ftDiagStreifen);
    EXPECT_EQ(UndoRedo->UndoCount(), undo + 1);
    EXPECT_EQ(LetzterSchritt(), QStringLiteral("geändert"));
    const uint32_t id = feld->ID();

    // Saved after the change and before undo. Undo turns the object in memory back into a star,
    // while the file still holds the stripe.
    const QString datei = Speichere(QStringLiteral("Form"));
    Form->AcEditUndo->trigger();
    const auto* zurueck = dynamic_cast<const TFeldForm*>(GetFelder()->Find(id));
    ASSERT_TRUE(zurueck);
    EXPECT_EQ(zurueck->FormTyp(), ftStern);

    const TFeldBasis* gelesen = Oeffne(datei);
    ASSERT_TRUE(gelesen && gelesen->FeldType() == ftForm);
    EXPECT_EQ(static_cast<const TFeldForm*>(gelesen)->FormTyp(), ftDiagStreifen);
}

TEST_F(FrmMainFeldFormTest, ANewShapeWithADifferentTopLeftCornerIsOneStepAndTheFileKeepsIt)
{
    EXPECT_TRUE(MainHooks().FeldDialoge[ftShape].Oeffnen);
    const int undo = UndoRedo->UndoCount();
    WhenModal<TDlgFeldShape>([](TDlgFeldShape& Dialog) {
        TBitmapGrid* grid = Dialog.FraObjShape->BGOuterForm;
        grid->SetValue(intptr_t(esfRoundRect));
        // Choosing the rounded rectangle needs the value and the cell handler together, called by
        // hand here.
        grid->OnSelectCell(grid, 0, 0, intptr_t(esfRoundRect));
        TFraShape* anpassung = Dialog.FraObjShape->FraOFShape;
        // The "different" choice makes the shape not symmetric. The file check below expects
        // Symetrisch() to be false, with only the first value set to 20.
        anpassung->RBVerschieden->click();
        Change(anpassung->FIValue1, 20);
        Dialog.FraDlgButtons->BtnUebernehmen->Click();
    });
    Zeichne(Form->AcFelderShape);
    auto* feld = dynamic_cast<TFeldShape*>(AktFeld);
    ASSERT_TRUE(feld);
    EXPECT_EQ(feld->OuterForm(), esfRoundRect);
    EXPECT_FLOAT_EQ(feld->OFPolygons().PolygonInfos().AltValue1(), 20);
    EXPECT_EQ(UndoRedo->UndoCount(), undo + 1);
    EXPECT_EQ(LetzterSchritt(), QStringLiteral("neu"));

    const TFeldBasis* gelesen = Oeffne(Speichere(QStringLiteral("Shape")));
    ASSERT_TRUE(gelesen && gelesen->FeldType() == ftShape);
    const auto* shape = static_cast<const TFeldShape*>(gelesen);
    EXPECT_EQ(shape->OuterForm(), esfRoundRect);
    EXPECT_FALSE(shape->OFPolygons().PolygonInfos().Symetrisch());
    EXPECT_FLOAT_EQ(shape->OFPolygons().PolygonInfos().AltValue1(), 20);
}

TEST_F(FrmMainFeldFormTest, ADoubleClickedLineTakesATypedThicknessUnroundedAndDiscardingKeepsIt)
{
    EXPECT_TRUE(MainHooks().FeldDialoge[ftLinie].Seiten);
    auto neu = std::make_unique<TFeldLinie>(Form->AktBereich1(), nullptr, 1000, 500);
    neu->SetWidth(500);
    neu->SetHeight(300);
    neu->SetIstNeu(false);
    neu->EndChanging();
    auto* feld = static_cast<TFeldLinie*>(GetAktLayer()->AddFeld(std::move(neu), nullptr));
    const int undo = UndoRedo->UndoCount();
    WhenModal<TDlgFeldLinie>([](TDlgFeldLinie& Dialog) {
        TFloatInput* dicke = Dialog.FraObjLinie->FIDicke;
        dicke->Edit()->setFocus();
        dicke->Edit()->selectAll();
        // Typed with a decimal comma. The stored thickness must be exactly 25.5, ten times 2.55,
        // with no rounding.
        zk::testing::TypeText(dicke->Edit(), QStringLiteral("2,55"));
        Dialog.FraDlgButtons->BtnUebernehmen->Click();
    });
    Doppelklick(*feld);
    EXPECT_FLOAT_EQ(feld->Dicke(), 25.5f);
    EXPECT_EQ(UndoRedo->UndoCount(), undo + 1);
    EXPECT_EQ(LetzterSchritt(), QStringLiteral("geändert"));

    WhenModal<TDlgFeldLinie>([](TDlgFeldLinie& Dialog) {
        Change(Dialog.FraObjLinie->FIDicke, 7);
        Dialog.FraObjLinie->RBRahmen->click();
        // Discarding after changing the thickness and the line type must leave both as they were
        // and add no undo step.
        Dialog.FraDlgButtons->BtnVerwerfen->Click();
    });
    Doppelklick(*feld);
    EXPECT_FLOAT_EQ(feld->Dicke(), 25.5f);
    EXPECT_EQ(feld->LinienType(), ltHLinie);
    EXPECT_EQ(UndoRedo->UndoCount(), undo + 1);

    const TFeldBasis* gelesen = Oeffne(Speichere(QStringLiteral("Linie")));
    ASSERT_TRUE(gelesen && gelesen->FeldType() == ftLinie);
    EXPECT_FLOAT_EQ(static_cast<const TFeldLinie*>(gelesen)->Dicke(), 25.5f);
}

TEST_F(FrmMainFeldFormTest, ADoubleClickedPassepartoutTakesARelativeCrossThatTheFileKeeps)
{
    EXPECT_TRUE(MainHooks().FeldDialoge[ftPassepartout].Seiten);
    auto neu = std::make_unique<TFeldPassepartout>(Form->AktBereich1(), nullptr, 1000, 500);
    neu->SetWidth(500);
    neu->SetHeight(300);
    neu->SetIstNeu(false);
    neu->EndChanging();
    auto* feld = static_cast<TFeldPassepartout*>(GetAktLayer()->AddFeld(std::move(neu), nullptr));
    // The rounding before the dialog is kept, so it can be checked that choosing the cross leaves
    // it unchanged in the file.
    const float rundung = feld->OuterForm().Rundungen().RundungA();
    const int undo = UndoRedo->UndoCount();
    WhenModal<TDlgFeldPassepartout>([](TDlgFeldPassepartout& Dialog) {
        TFraPPFormInfo* f = Dialog.FraOuterForm;
        f->BGForm->SetValue(pptKreuz2);
        f->BGForm->OnSelectCell(f->BGForm, 0, 0, pptKreuz2);
        f->RBKrRelativ->click();
        f->IIKrRelativ->SetValue(20);
        // After SetValue, the value handler is called by hand so the relative cross size of 20 is
        // taken.
        f->IIKrRelativ->OnChangeValue(f->IIKrRelativ);
        Dialog.FraDlgButtons->BtnUebernehmen->Click();
    });
    Doppelklick(*feld);
    EXPECT_EQ(feld->OuterForm().PPTyp(), pptKreuz2);
    EXPECT_EQ(UndoRedo->UndoCount(), undo + 1);
    EXPECT_EQ(LetzterSchritt(), QStringLiteral("geändert"));

    const TFeldBasis* gelesen = Oeffne(Speichere(QStringLiteral("Passepartout")));
    ASSERT_TRUE(gelesen && gelesen->FeldType() == ftPassepartout);
    const TPassepartoutInfo& form = static_cast<const TFeldPassepartout*>(gelesen)->OuterForm();
    EXPECT_EQ(form.PPTyp(), pptKreuz2);
    EXPECT_EQ(form.FormInfos().RelValue(), 20);
    EXPECT_TRUE(form.FormInfos().Relativ());
    EXPECT_FLOAT_EQ(form.Rundungen().RundungA(), rundung);
}

TEST_F(FrmMainFeldFormTest, ADoubleClickedFrameBecomesAPictureFrameThatUndoTurnsBackAndTheFileKeeps)
{
    EXPECT_TRUE(MainHooks().FeldDialoge[ftDynRahmen].Seiten);
    auto neu = std::make_unique<TFeldRahmen>(Form->AktBereich1(), nullptr, 1000, 500);
    neu->SetWidth(500);
    neu->SetHeight(300);
    neu->SetIstNeu(false);
    neu->EndChanging();
    auto* feld = static_cast<TFeldRahmen*>(GetAktLayer()->AddFeld(std::move(neu), nullptr));
    // A new frame starts as a line frame, so switching to the picture-frame page is a real change.
    ASSERT_EQ(feld->RahmenType(), rtLinien);
    const int32_t breite = feld->BilderRahmenBreite();
    const int undo = UndoRedo->UndoCount();
    // Shared by both passes: checks that page 1 is the picture-frame page, switches to it and
    // types 12.5 mm, which is stored as 125.
    const auto bilderRahmen = [](TDlgFeldRahmen& Dialog) {
        TFraObjRahmen* f = Dialog.FraObjRahmen;
        EXPECT_EQ(f->PCRahmen->Pages(1)->Caption(), QStringLiteral("Bilder-Rahmen"));
        f->PCRahmen->setCurrentIndex(1);
        Change(f->FIBRaBreite, 12.5);
    };
    // The first pass discards, and neither the type, the width nor the undo count may change.
    WhenModal<TDlgFeldRahmen>([&](TDlgFeldRahmen& Dialog) {
        bilderRahmen(Dialog);
        Dialog.FraDlgButtons->BtnVerwerfen->Click();
    });
    Doppelklick(*feld);
    EXPECT_EQ(feld->RahmenType(), rtLinien);
    EXPECT_EQ(feld->BilderRahmenBreite(), breite);
    EXPECT_EQ(UndoRedo->UndoCount(), undo);

    WhenModal<TDlgFeldRahmen>([&](TDlgFeldRahmen& Dialog) {
        bilderRahmen(Dialog);
        Dialog.FraDlgButtons->BtnUebernehmen->Click();
    });
    Doppelklick(*feld);
    EXPECT_EQ(feld->RahmenType(), rtBild);
    EXPECT_EQ(feld->BilderRahmenBreite(), 125);
    EXPECT_EQ(UndoRedo->UndoCount(), undo + 1);
    EXPECT_EQ(LetzterSchritt(), QStringLiteral("geändert"));
    const uint32_t id = feld->ID();

    // Saved after accepting and before undo. Undo must bring back the line frame, while the file
    // keeps the picture frame and its width.
    const QString datei = Speichere(QStringLiteral("Rahmen"));
    Form->AcEditUndo->trigger();
    const auto* zurueck = dynamic_cast<const TFeldRahmen*>(GetFelder()->Find(id));
    ASSERT_TRUE(zurueck);
    EXPECT_EQ(zurueck->RahmenType(), rtLinien);

    const TFeldBasis* gelesen = Oeffne(datei);
    ASSERT_TRUE(gelesen && gelesen->FeldType() == ftDynRahmen);
    EXPECT_EQ(static_cast<const TFeldRahmen*>(gelesen)->RahmenType(), rtBild);
    EXPECT_EQ(static_cast<const TFeldRahmen*>(gelesen)->BilderRahmenBreite(), 125);
}

// A form in a layout opened through the file command takes glow, a fifth
// outline colour, turned characters and a chosen font from its dialog and
// keeps them through saving and opening.
TEST_F(FrmMainFeldFormTest, EffectsAndAChosenFontOfAnOpenedFormSurviveSavingAndOpening)
{
    auto neu = std::make_unique<TFeldForm>(Form->AktBereich1(), nullptr, 1000, 500);
    neu->SetWidth(500);
    neu->SetHeight(300);
    neu->SetIstNeu(false);
    neu->EndChanging();
    neu->SetText(QStringLiteral("Kalender"));
    GetAktLayer()->AddFeld(std::move(neu), nullptr);
    // The form is saved and opened first, so the object edited is the one read from a file.
    const TFeldBasis* geoeffnet = Oeffne(Speichere(QStringLiteral("FormEffekte")));
    ASSERT_TRUE(geoeffnet && geoeffnet->FeldType() == ftForm);
    // Oeffne hands back a const pointer. The object belongs to the opened layout, which the dialog
    // then edits.
    auto* feld = const_cast<TFeldForm*>(static_cast<const TFeldForm*>(geoeffnet));
    // Counts the outline colours before the edit, so the one appended by the dialog can be checked
    // as the last entry.
    const size_t farben = feld->SchriftInfo().MehrfarbenUL().size();

    WhenModal<TDlgFeldForm>([](TDlgFeldForm& Dialog) {
        TFraSchriftEffekte* effekte = Dialog.FraSchriftEffekte;
        effekte->RBGluehen->click();
        Change(effekte->FIGluehen, 2.5);
        effekte->RBMehrfLinie->click();
        // Registered before the append button below, which is what opens the colour dialog.
        WhenModal<TDlgColors>([](TDlgColors& Farben) {
            Farben.SetCurrentColor(0xFF204060);
            Farben.BtnOK->Click();
        });
        effekte->BtnMULColorAppend->Click();
        effekte->FraTanzendeZeichen->CPRotate->CheckBox()->click();
        // Registered before BtnFSSchrift, which opens the font dialog after the effects are set.
        WhenModal<TDlgSchriften>([](TDlgSchriften& Wahl) {
            // The list shows the classes of the current font at first.
            Wahl.BtnAllFamilies->Click();
            const int index = Wahl.CBFontname->Items().IndexOf(QStringLiteral("Liberation Serif"));
            ASSERT_GE(index, 0);
            Wahl.CBFontname->SetItemIndex(index);
            // SetItemIndex does not emit activated, so the signal is sent by hand for the dialog
            // to take the name.
            emit Wahl.CBFontname->activated(index);
            Wahl.RBFett->click();
            Change(Wahl.FIFontSize, 14);
            Wahl.BtnOK->Click();
        });
        Dialog.FraText->BtnFSSchrift->Click();
        Dialog.FraDlgButtons->BtnUebernehmen->Click();
    });
    Doppelklick(*feld);

    // Expected after accepting and again after a second save and open: glow with a width of 25,
    // stored from the 2.5 typed, the multi-colour outline with the new colour last, turned
    // characters, and Liberation Serif bold at 14.
    const auto pruefe = [farben](const TFeldForm& Form) {
        const TSchriftInfo& info = Form.SchriftInfo();
        EXPECT_EQ(info.TextEffekt(), teGluehen);
        EXPECT_FLOAT_EQ(info.BreiteGluehen(), 25);
        EXPECT_EQ(info.TextOutline(), toMultiColor);
        ASSERT_EQ(info.MehrfarbenUL().size(), farben + 1);
        EXPECT_EQ(info.MehrfarbenUL().back(), 0xFF204060u);
        EXPECT_TRUE(info.CharRotate());
        EXPECT_EQ(Form.TextFont().Name(), QStringLiteral("Liberation Serif"));
        EXPECT_TRUE(Form.TextFont().Bold());
        EXPECT_FLOAT_EQ(Form.TextFont().Size(), 14);
    };
    pruefe(*feld);
    const TFeldBasis* gelesen = Oeffne(Speichere(QStringLiteral("FormEffekte")));
    ASSERT_TRUE(gelesen && gelesen->FeldType() == ftForm);
    pruefe(static_cast<const TFeldForm&>(*gelesen));
}

}  // namespace
