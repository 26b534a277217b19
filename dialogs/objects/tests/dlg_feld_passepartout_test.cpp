/*
 * Tests the passepartout dialog, which edits an outer and an inner form. Each test opens it
 * through Oeffne, with the actions registered to run while it is modal. The tests check the seven
 * pages with their help topics, help by keyword or by context, one undo step for an accepted outer
 * form, and that discarding puts the inner form back.
 */
#include "dialogs/objects/dlg_feld_passepartout.h"

#include "dialogs/common/tests/dialog_test_util.h"
#include "controls/app_help.h"
#include "controls/image_buttons.h"
#include "controls/lum_grids.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/my_tab_ctrls.h"
#include "controls/num_input.h"
#include "dialogs/objects/fra_lage_groesse.h"
#include "dialogs/objects/fra_pp_form_info.h"
#include "dialogs/objects/tests/objects_fixture.h"
#include "objects/feld_passepartout.h"
#include "objects/passepartout_formen.h"

using dialog_test::WhenModal;

namespace {

struct DlgFeldPassepartoutTest : FeldFixture<TFeldPassepartout> {
    void TearDown() override
    {
        TDlgFeldPassepartout::FreeInstance();
        FeldFixture<TFeldPassepartout>::TearDown();
    }
    bool Oeffne(std::function<void(TDlgFeldPassepartout&)> Act, int32_t PageIndex = 0)
    {
        WhenModal<TDlgFeldPassepartout>(std::move(Act));
        return TDlgFeldPassepartout::Execute(*Feld, nullptr, PageIndex);
    }
};

// Every page is made current in turn so its help context can be read. Unlike the line and note
// dialogs, this dialog shows the distance panel.
TEST_F(DlgFeldPassepartoutTest, SevenPagesEachWithItsHelpTopic)
{
    QStringList seiten;
    QList<int32_t> hilfe;
    bool abstand = false;
    Oeffne([&](TDlgFeldPassepartout& Dialog) {
        EXPECT_EQ(Dialog.windowTitle(), QStringLiteral("Eigenschaften des Passepartout-Objektes:"));
        for (int i = 0; i < Dialog.PageControl1->PageCount(); ++i) {
            seiten << Dialog.PageControl1->Pages(i)->Caption();
            Dialog.PageControl1->setCurrentIndex(i);
            hilfe << WidgetHelpContext(&Dialog);
        }
        abstand = Dialog.FraLageGroesse->PnAbstand->isVisibleTo(Dialog.FraLageGroesse);
        Dialog.FraDlgButtons->BtnVerwerfen->Click();
    });
    EXPECT_EQ(seiten, (QStringList{QStringLiteral("Äußere Form"), QStringLiteral("Innere Form"), QStringLiteral("Rand"),
                                   QStringLiteral("Füllung des inneren Bereiches"), QStringLiteral("Objektschatten"),
                                   QStringLiteral("Lage + Größe des Rahmens"), QStringLiteral("Einrastpunkt")}));
    EXPECT_EQ(hilfe, (QList<int32_t>{236, 236, 238, 237, 255, 2, 113}));
    EXPECT_TRUE(abstand);
}

TEST_F(DlgFeldPassepartoutTest, HelpOnAPageWithAKeywordAsksForTheKeywordAndOtherwiseForTheContext)
{
    QStringList schluessel;
    QList<int32_t> kontexte;
    // Both viewers record their argument and report success, so the test sees which kind of help
    // each page asks for.
    SetHelpKeywordViewer([&](const QString& Keyword) {
        schluessel << Keyword;
        return true;
    });
    SetHelpViewer([&](int32_t Context) {
        kontexte << Context;
        return true;
    });
    // Opened on page 2, the border page, which asks for its keyword. Page 4 has no keyword and
    // falls back to context 255.
    Oeffne(
        [](TDlgFeldPassepartout& Dialog) {
            Dialog.FraDlgButtons->BtnHilfe->Click();
            EXPECT_EQ(WidgetHelpKeyword(&Dialog), QStringLiteral("Eigenschaften_des_Passepartout_Rand"));
            Dialog.PageControl1->setCurrentIndex(4);
            Dialog.FraDlgButtons->BtnHilfe->Click();
            Dialog.FraDlgButtons->BtnVerwerfen->Click();
        },
        2);
    // The viewers are removed again, so later tests do not use these handlers.
    SetHelpKeywordViewer(nullptr);
    SetHelpViewer(nullptr);
    EXPECT_EQ(schluessel, QStringList{QStringLiteral("Eigenschaften_des_Passepartout_Rand")});
    EXPECT_EQ(kontexte, QList<int32_t>{255});
}

TEST_F(DlgFeldPassepartoutTest, ARelativeCrossAsOuterFormIsOneUndoStep)
{
    const float rundung = Feld->OuterForm().Rundungen().RundungA();
    int32_t hilfe = 0;
    const bool ergebnis = Oeffne([&](TDlgFeldPassepartout& Dialog) {
        TFraPPFormInfo* f = Dialog.FraOuterForm;
        // The cell's value is set and its select handler is called by hand, as a click on the
        // cross shape would do.
        f->BGForm->SetValue(pptKreuz2);
        f->BGForm->OnSelectCell(f->BGForm, 0, 0, pptKreuz2);
        f->RBKrRelativ->click();
        // A relative cross of 20 % is stored together with its relative flag. The rounding must
        // stay as it was before the dialog.
        f->IIKrRelativ->SetValue(20);
        f->IIKrRelativ->OnChangeValue(f->IIKrRelativ);
        // The cross tab has its own help context, 29.
        hilfe = FindHelpContext(f->TSKreuz);
        Dialog.FraDlgButtons->BtnUebernehmen->Click();
    });
    EXPECT_TRUE(ergebnis);
    EXPECT_EQ(Feld->OuterForm().PPTyp(), pptKreuz2);
    EXPECT_EQ(Feld->OuterForm().FormInfos().RelValue(), 20);
    EXPECT_TRUE(Feld->OuterForm().FormInfos().Relativ());
    EXPECT_FLOAT_EQ(Feld->OuterForm().Rundungen().RundungA(), rundung);
    EXPECT_EQ(hilfe, 29);
    ASSERT_EQ(UndoRedo->UndoCount(), 1);
    EXPECT_EQ(LetzterSchritt(), QStringLiteral("geändert"));
}

TEST_F(DlgFeldPassepartoutTest, DiscardingPutsTheFormsBack)
{
    const bool ergebnis = Oeffne(
        [](TDlgFeldPassepartout& Dialog) {
            // Opened on page 1, the inner form. An ellipse is chosen and then discarded, so the
            // form goes back to pptOval with no step recorded.
            TFraPPFormInfo* f = Dialog.FraInnerForm;
            f->BGForm->SetValue(pptEllipse);
            f->BGForm->OnSelectCell(f->BGForm, 0, 0, pptEllipse);
            Dialog.FraDlgButtons->BtnVerwerfen->Click();
        },
        1);
    EXPECT_FALSE(ergebnis);
    EXPECT_EQ(Feld->InnerForm().PPTyp(), pptOval);
    EXPECT_EQ(UndoRedo->UndoCount(), 0);
}

}  // namespace
