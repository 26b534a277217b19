/*
 * Tests the multi-line text dialog, which keeps its rich editor's client width equal to the
 * object's inner width. The fixture gives the object a width of 1000 and a text distance of 20,
 * both in tenths of a millimetre. It computes expected widths with a reference editor. The tests
 * change the distance, the area and the border, and check the new-object focus and an invalid
 * value on accept.
 */
#include "dialogs/objects/dlg_feld_mengen_text.h"

#include "dialogs/common/tests/dialog_test_util.h"
#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/my_tab_ctrls.h"
#include "controls/num_input.h"
#include "controls/tests/key_util.h"
#include "dialogs/editors/text/fra_obj_mengentext.h"
#include "dialogs/objects/fra_lage_groesse.h"
#include "dialogs/objects/fra_rahmen3.h"
#include "dialogs/objects/fra_rahmen_fuellung.h"
#include "dialogs/objects/tests/objects_fixture.h"
#include "objects/feld_mengen_text.h"
#include "text/my_rich_edit.h"

#include <QApplication>
#include <QTimer>

#include <cmath>
#include <functional>

using dialog_test::AnswerMessage;
using dialog_test::Change;
using dialog_test::WhenModal;

namespace {

struct DlgFeldMengenTextTest : FeldFixture<TFeldMengenText> {
    void SetUp() override
    {
        FeldFixture::SetUp();
        // Sets a known width and distance, so the expected editor widths below are fixed numbers.
        Feld->SetWidth(1000);
        Feld->SetAbstand(20);
    }
    void TearDown() override
    {
        TDlgFeldMengenText::FreeInstance();
        FeldFixture::TearDown();
    }
    bool Oeffne(std::function<void(TDlgFeldMengenText&)> Act, int32_t PageIndex = 0)
    {
        WhenModal<TDlgFeldMengenText>(std::move(Act));
        return TDlgFeldMengenText::Execute(*Feld, nullptr, PageIndex);
    }
    // The client width of an editor Millimeter wide.
    static int32_t Breite(int32_t Millimeter)
    {
        // A separate editor is sized the same way the dialog's editor is, so the expected width
        // uses the same conversion to pixels.
        TMyRichEdit referenz;
        referenz.ChangeClientWidth(Millimeter);
        return referenz.ClientWidth();
    }
    // The client width the object's inner width gives the editor.
    int32_t InnereBreite() const { return Breite(int32_t(std::lround(Feld->InnerWidth() / 10))); }
};

// Opened on page 3. Raising the distance from 2 mm to 5 mm takes 3 mm from each side, so the
// editor must narrow to Breite(mm − 6).
TEST_F(DlgFeldMengenTextTest, TheEditorNarrowsByBothSidesOfAWiderTextDistanceBeforeAnythingIsTyped)
{
    const int32_t mm = int32_t(std::lround(Feld->InnerWidth() / 10));
    int32_t vorher = 0;
    int32_t nachher = 0;
    QStringList seiten;
    EXPECT_TRUE(Oeffne(
        [&](TDlgFeldMengenText& Dialog) {
            for (int i = 0; i < Dialog.PageControl1->PageCount(); ++i)
                seiten << Dialog.PageControl1->Pages(i)->Caption();
            vorher = Dialog.FraObjMengentext->REText->ClientWidth();
            Change(Dialog.FraLageGroesse->FIAbstand, 5);
            nachher = Dialog.FraObjMengentext->REText->ClientWidth();
            Dialog.FraDlgButtons->BtnUebernehmen->Click();
        },
        3));
    EXPECT_EQ(seiten, (QStringList{"Text", "Rahmen + Füllung", "Objektschatten", "Lage + Größe des Objektes",
                                   "Einrastpunkt"}));
    EXPECT_EQ(vorher, Breite(mm));
    EXPECT_EQ(nachher, Breite(mm - 6));
    // The input's 5 mm is stored as 50 tenths.
    EXPECT_FLOAT_EQ(Feld->Abstand(), 50);
    EXPECT_EQ(LetzterSchritt(), QStringLiteral("geändert"));
}

TEST_F(DlgFeldMengenTextTest, AnotherAreaAndAThickerBorderReapplyTheInnerWidth)
{
    TLayoutBereich* zweiter = Bereich->Seite()->Bereiche(1);
    // The object is narrowed to 800 while the dialog is open. The area change must use this
    // current inner width, not the width the editor was opened with.
    zweiter->SetValues(600, 600, 0, 1400);
    int32_t nachBereich = 0;
    int32_t erwartetBereich = 0;
    int32_t nachRahmen = 0;
    int32_t erwartetRahmen = 0;
    Oeffne([&](TDlgFeldMengenText& Dialog) {
        const int32_t anfang = Dialog.FraObjMengentext->REText->ClientWidth();
        Dialog.PageControl1->setCurrentIndex(3);
        // The object narrowed unseen by the editor; the area change takes
        // the inner width it has now.
        Feld->SetWidth(800);
        TDataComboBox* liste = Dialog.FraLageGroesse->CBBereich;
        liste->SetData(ItemValue(zweiter));
        liste->OnChange(liste);
        nachBereich = Dialog.FraObjMengentext->REText->ClientWidth();
        erwartetBereich = InnereBreite();
        EXPECT_NE(erwartetBereich, anfang);

        TFraRahmen3* rahmen = Dialog.FraRahmenFuellung->FraRahmen;
        if (!rahmen->CPRahmen->Checked())
            rahmen->CPRahmen->CheckBox()->click();
        // A 10 mm border eats into the inner width, so the editor must narrow again to the new
        // inner width.
        Change(rahmen->FIDicke, 10);
        nachRahmen = Dialog.FraObjMengentext->REText->ClientWidth();
        erwartetRahmen = InnereBreite();
        EXPECT_LT(erwartetRahmen, erwartetBereich);
        Dialog.FraDlgButtons->BtnVerwerfen->Click();
    });
    EXPECT_EQ(nachBereich, erwartetBereich);
    EXPECT_EQ(nachRahmen, erwartetRahmen);
    // Discarding leaves the object in its first area.
    EXPECT_EQ(Feld->Bereich(), Bereich);
}

TEST_F(DlgFeldMengenTextTest, ANewObjectTakesTheKeyboardInTheEditorAndIsAcceptedAsNew)
{
    // A new object opens on the text page with the keyboard focus in the editor. Accepting records
    // a "neu" step and clears the flag.
    Feld->SetIstNeu(true);
    QWidget* fokus = nullptr;
    QWidget* seite = nullptr;
    EXPECT_TRUE(Oeffne([&](TDlgFeldMengenText& Dialog) {
        seite = Dialog.PageControl1->currentWidget();
        EXPECT_EQ(seite, Dialog.TSTextInfos);
        fokus = Dialog.focusWidget();
        EXPECT_EQ(fokus, Dialog.FraObjMengentext->REText);
        Dialog.FraDlgButtons->BtnUebernehmen->Click();
    }));
    EXPECT_EQ(LetzterSchritt(), QStringLiteral("neu"));
    EXPECT_FALSE(Feld->IstNeu());
}

TEST_F(DlgFeldMengenTextTest, AnInvalidValueKeepsTheDialogOpenOnAccept)
{
    std::shared_ptr<dialog_test::TShownMessage> meldung;
    bool offen = false;
    const bool ergebnis = Oeffne(
        [&](TDlgFeldMengenText& Dialog) {
            TFloatInput* abstand = Dialog.FraLageGroesse->FIAbstand;
            abstand->Edit()->setFocus();
            QApplication::processEvents();
            abstand->Edit()->selectAll();
            // 999 is outside the distance range. Accepting then raises a message and leaves the
            // dialog visible.
            zk::testing::TypeText(abstand->Edit(), QStringLiteral("999"));
            Dialog.FraDlgButtons->BtnUebernehmen->Click();
            offen = Dialog.isVisible();
            meldung = AnswerMessage(1);
            // The discard is queued so that it runs after the message is answered. It closes the
            // dialog with the distance unchanged and no step recorded.
            QTimer::singleShot(0, &Dialog, [&Dialog] { Dialog.FraDlgButtons->BtnVerwerfen->Click(); });
        },
        3);
    EXPECT_FALSE(ergebnis);
    EXPECT_TRUE(offen);
    EXPECT_EQ(meldung->Title, QStringLiteral("Fehlerhafter Wert!"));
    EXPECT_FLOAT_EQ(Feld->Abstand(), 20);
    EXPECT_EQ(UndoRedo->UndoCount(), 0);
}

}  // namespace
