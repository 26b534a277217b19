/*
 * Tests the graphic-text properties dialog against an object that counts how often its laid-out
 * characters are dropped. Each test opens the dialog through Oeffne, which registers the actions
 * to run once the dialog is modal and then calls Execute. The tests check the dancing-character
 * count, right alignment, the relayout after a border change, and the undo steps recorded on
 * accept and on discard.
 */
#include "dialogs/objects/dlg_feld_grafik_text.h"

#include "dialogs/common/tests/dialog_test_util.h"
#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/my_tab_ctrls.h"
#include "controls/num_input.h"
#include "controls/prompt_editing.h"
#include "dialogs/editors/text/fra_obj_grafik_text.h"
#include "dialogs/editors/text/fra_tanzende_zeichen.h"
#include "dialogs/objects/fra_rahmen3.h"
#include "dialogs/objects/fra_rahmen_fuellung.h"
#include "dialogs/objects/tests/objects_fixture.h"
#include "objects/feld_grafik_text.h"
#include "text/text_info.h"

#include <functional>

using dialog_test::Change;
using dialog_test::WhenModal;

namespace {

// Counts how often the laid-out characters are dropped.
class TZaehlenderGrafikText : public TFeldGrafikText {
public:
    using TFeldGrafikText::TFeldGrafikText;
    // Counts each reset before passing it on to the base class, so a test can see whether a dialog
    // change forced a new layout of the characters.
    void ResetTextChars() override
    {
        ++Resets;
        TFeldGrafikText::ResetTextChars();
    }
    int Resets = 0;
};

// The fixture's Feld is a counting object, so the tests can read Resets directly from it.
struct DlgFeldGrafikTextTest : FeldFixture<TZaehlenderGrafikText> {
    void TearDown() override
    {
        // Frees the shared dialog instance before the fixture's teardown, so no later test reuses
        // a dialog still bound to this fixture's object.
        TDlgFeldGrafikText::FreeInstance();
        FeldFixture::TearDown();
    }
    bool Oeffne(std::function<void(TDlgFeldGrafikText&)> Act, int32_t PageIndex = 0)
    {
        // The actions are registered before Execute because Execute blocks until the dialog
        // closes; they run while it is modal and must press a button to end it.
        WhenModal<TDlgFeldGrafikText>(std::move(Act));
        return TDlgFeldGrafikText::Execute(*Feld, nullptr, PageIndex);
    }
};

TEST_F(DlgFeldGrafikTextTest, TheDancingCharactersAreCountedAboveTheBlankAndAtLeastFour)
{
    // Each case pairs a text with the expected count: the non-blank characters, with at least
    // four. "Hallo Leute" has 10, and leading blanks and the newline add none. "ab" has 2, so it
    // is raised to 4. The empty text also gives 4.
    const std::vector<std::pair<QString, int32_t>> faelle = {
        {QStringLiteral("Hallo Leute"), 10},
        {QStringLiteral("  Hallo Leute\n"), 10},
        {QStringLiteral("Hallo Welt"), 9},
        {QStringLiteral("ab"), 4},
        {QString(), 4},
        {QStringLiteral("Zeitkorb 2026"), 12},
    };
    Oeffne([&](TDlgFeldGrafikText& Dialog) {
        for (const auto& [text, anzahl] : faelle) {
            SCOPED_TRACE(text.toStdString());
            Dialog.FraObjGrafikText->MmText->setPlainText(text);
            EXPECT_EQ(Dialog.FraTanzendeZeichen->OnGetCharCount(Dialog.FraTanzendeZeichen), anzahl);
        }
        Dialog.FraDlgButtons->BtnVerwerfen->Click();
    });
}

TEST_F(DlgFeldGrafikTextTest, RightAlignmentAlignsTheMemoAndABorderChangeLaysTheTextOutAgain)
{
    QStringList seiten;
    TAlignment memo = taLeftJustify;
    int resetsRahmen = 0;
    EXPECT_TRUE(Oeffne([&](TDlgFeldGrafikText& Dialog) {
        for (int i = 0; i < Dialog.PageControl1->PageCount(); ++i)
            seiten << Dialog.PageControl1->Pages(i)->Caption();
        TDataComboBox* horz = Dialog.FraTextFormatierung->CBHorzAusrichtung;
        // The value is set and then OnChange is called by hand, which runs the handler the user's
        // choice would trigger.
        horz->SetValue(StringAlignmentFar);
        horz->OnChange(horz);
        memo = Dialog.FraObjGrafikText->MmText->Alignment();

        TFraRahmen3* rahmen = Dialog.FraRahmenFuellung->FraRahmen;
        // The box is clicked only when it is unchecked, because a click toggles it.
        if (!rahmen->CPRahmen->Checked())
            rahmen->CPRahmen->CheckBox()->click();
        // Cleared just before the thickness change, so only resets caused by the border change are
        // counted.
        Feld->Resets = 0;
        Change(rahmen->FIDicke, 3);
        resetsRahmen = Feld->Resets;
        Dialog.FraDlgButtons->BtnUebernehmen->Click();
    }));
    EXPECT_EQ(seiten, (QStringList{"Eigenschaften des Grafiktextes", "Textformatierung", "Tanzende Zeichen",
                                   "Rahmen + Füllung", "Objektschatten", "Lage + Größe des Objektes",
                                   "Einrastpunkt"}));
    EXPECT_EQ(memo, taRightJustify);
    EXPECT_EQ(Feld->TextInfo().AlignmentH(), StringAlignmentFar);
    EXPECT_GE(resetsRahmen, 1);
    EXPECT_EQ(LetzterSchritt(), QStringLiteral("geändert"));
}

TEST_F(DlgFeldGrafikTextTest, ANewObjectIsOneNewStepAndADiscardRestoresTheText)
{
    Feld->SetText(QStringLiteral("Alt"));
    // A new object is accepted as a "neu" step, and accepting clears its new flag.
    Feld->SetIstNeu(true);
    EXPECT_TRUE(Oeffne([](TDlgFeldGrafikText& Dialog) { Dialog.FraDlgButtons->BtnUebernehmen->Click(); }));
    EXPECT_EQ(LetzterSchritt(), QStringLiteral("neu"));
    EXPECT_FALSE(Feld->IstNeu());

    // The second opening discards an edited text. The text returns to "Alt", and the undo count
    // stays at the one step from the first accept.
    EXPECT_FALSE(Oeffne([](TDlgFeldGrafikText& Dialog) {
        Dialog.FraObjGrafikText->MmText->setPlainText(QStringLiteral("Neu"));
        Dialog.FraDlgButtons->BtnVerwerfen->Click();
    }));
    EXPECT_EQ(Feld->Text(), QStringLiteral("Alt"));
    EXPECT_EQ(UndoRedo->UndoCount(), 1);
}

}  // namespace
