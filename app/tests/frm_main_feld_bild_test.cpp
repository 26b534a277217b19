/*
 * Tests the picture object's properties dialog as opened from the main window. LegeBild places a
 * picture object, marked as not new, on the current layer and chooses it. KreisVignette switches
 * on a circular vignette and then presses the chosen dialog button. The tests check that the
 * start-up installs the dialog hooks, that accepting makes one "geändert" undo step that undo
 * reverts and a saved layout keeps, that discarding changes nothing, and that the properties
 * submenu lists five pages and opens the one picked.
 */
#include "dialogs/common/tests/dialog_test_util.h"
#include "app/layout_datei.h"
#include "app/main_hooks.h"
#include "app/tests/frm_main_form_fixture.h"

#include "base/environment.h"
#include "base/layout_version.h"
#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "controls/my_button_controls.h"
#include "controls/my_tab_ctrls.h"
#include "dialogs/objects/dlg_feld_bild.h"
#include "dialogs/objects/fra_bild.h"
#include "document/document_state.h"
#include "document/felder.h"
#include "document/undo_redo.h"
#include "objects/feld_bild.h"
#include "pictures/bild_infos.h"

#include <QAction>
#include <QFile>
#include <QMenu>

using dialog_test::WhenModal;

namespace {

struct FrmMainFeldBildTest : FrmMainFormTest {
    // A picture object of 500 × 300 at 1000, 500 of the first area, chosen.
    TFeldBild* LegeBild()
    {
        auto feld = std::make_unique<TFeldBild>(Form->AktBereich1(), nullptr, 1000, 500);
        feld->SetWidth(500);
        feld->SetHeight(300);
        // Marked as not new, so the dialog edits it as an existing object.
        feld->SetIstNeu(false);
        auto* bild = static_cast<TFeldBild*>(GetAktLayer()->AddFeld(std::move(feld), nullptr));
        // The object is chosen so that DoEigenschaften and the popup menu act on it.
        Waehle(bild);
        return bild;
    }
    // Vignette on with the circle, then Button.
    static void KreisVignette(TDlgFeldBild& Dialog, TImgSpeedBtn* TFraDlgButtons::*Button)
    {
        Dialog.FraBild->CBVignette->click();
        TDataComboBox* formen = Dialog.FraBild->CBVerlauf;
        const int kreis = formen->findText(QStringLiteral("Kreis"));
        formen->setCurrentIndex(kreis);
        // setCurrentIndex alone does not emit activated, so the signal is sent by hand for the
        // frame to take the circle.
        emit formen->activated(kreis);
        (Dialog.FraDlgButtons->*Button)->Click();
    }
    QString LetzterSchritt() const
    {
        // Text of the newest undo step, or an empty string if there is none.
        return UndoRedo->UndoCount() > 0 ? UndoRedo->UndoItem(UndoRedo->UndoCount() - 1)->Text() : QString();
    }
};

TEST_F(FrmMainFeldBildTest, TheStartUpSetsThePictureGraphicAndEmbeddedObjectDialogs)
{
    // All three kinds need both a hook that opens the dialog and one that lists its pages.
    for (TFeldType typ : {ftBild, ftGrafik, ftObjekt}) {
        EXPECT_TRUE(MainHooks().FeldDialoge[typ].Oeffnen) << int(typ);
        EXPECT_TRUE(MainHooks().FeldDialoge[typ].Seiten) << int(typ);
    }
}

TEST_F(FrmMainFeldBildTest, AnAcceptedVignetteIsOneStepThatUndoRevertsAndItIsKeptInTheSavedLayout)
{
    TFeldBild* feld = LegeBild();
    const int undo = UndoRedo->UndoCount();
    QString titel;
    WhenModal<TDlgFeldBild>([&](TDlgFeldBild& Dialog) {
        titel = Dialog.windowTitle();
        KreisVignette(Dialog, &TFraDlgButtons::BtnUebernehmen);
    });
    // The handler registered above runs when this call opens the dialog modally.
    Form->DoEigenschaften(-1);
    EXPECT_EQ(titel, QStringLiteral("Eigenschaften des Bildes:"));
    EXPECT_TRUE(feld->BildInfos().Vignette());
    EXPECT_EQ(feld->BildInfos().Verlauf(), bfCircular);
    EXPECT_EQ(UndoRedo->UndoCount(), undo + 1);
    EXPECT_EQ(LetzterSchritt(), QStringLiteral("geändert"));
    EXPECT_TRUE(LayoutGeaendert);

    AktLayoutName = QStringLiteral("Bild");
    AktLayoutFile = Wurzel() + QStringLiteral("Layouts/Bild");
    // A layout of the newest file version is saved without asking.
    LayoutDateiVersion = NewestDateiVersion;
    ASSERT_TRUE(Form->LayoutDatei().LayoutSpeichern(false));
    // The saver appends ".zkl" to AktLayoutFile.
    const QString datei = AktLayoutFile + QStringLiteral(".zkl");
    const uint32_t id = feld->ID();

    // Undo comes after saving, so the object in memory loses the vignette while the file still has
    // it. Opening the file afterwards shows what was stored.
    Form->AcEditUndo->trigger();
    const auto* zurueck = dynamic_cast<const TFeldBild*>(GetFelder()->Find(id));
    ASSERT_TRUE(zurueck);
    EXPECT_FALSE(zurueck->BildInfos().Vignette());

    ASSERT_TRUE(Form->LayoutDatei().LayoutOeffnen(datei));
    // The object read last is the picture.
    const TFeldBasis* gelesen = GetFelder()->Items(GetFelder()->Count() - 1);
    ASSERT_EQ(gelesen->FeldType(), ftBild);
    EXPECT_TRUE(static_cast<const TFeldBild*>(gelesen)->BildInfos().Vignette());
    EXPECT_EQ(static_cast<const TFeldBild*>(gelesen)->BildInfos().Verlauf(), bfCircular);
    QFile::remove(datei);
}

TEST_F(FrmMainFeldBildTest, DiscardingLeavesThePictureAsItWasWithoutAStep)
{
    TFeldBild* feld = LegeBild();
    const int undo = UndoRedo->UndoCount();
    WhenModal<TDlgFeldBild>([](TDlgFeldBild& Dialog) { KreisVignette(Dialog, &TFraDlgButtons::BtnVerwerfen); });
    Form->DoEigenschaften(-1);
    EXPECT_FALSE(feld->BildInfos().Vignette());
    EXPECT_EQ(UndoRedo->UndoCount(), undo);
}

TEST_F(FrmMainFeldBildTest, ThePropertiesSubmenuListsTheFivePagesAndOpensTheAlignment)
{
    LegeBild();
    // PMFeldPopup fills the properties submenu for the chosen object. Its last-used entry is left
    // out, so the rest are exactly the pages.
    Form->PMFeldPopup();
    QStringList eintraege;
    QList<QAction*> seiten;
    for (QAction* eintrag : Form->PMEigenschaften->actions())
        if (eintrag != Form->PMEigenschaftenZuletzt) {
            eintraege << eintrag->text();
            seiten << eintrag;
        }
    EXPECT_EQ(eintraege, (QStringList{"Eigenschaften des Bildes", "Ausrichtung", "Bildschatten",
                                      "Lage + Größe des Objektes", "Einrastpunkt"}));
    ASSERT_EQ(seiten.size(), 5);
    int gezeigt = -1;
    WhenModal<TDlgFeldBild>([&](TDlgFeldBild& Dialog) {
        gezeigt = Dialog.PageControl1->currentIndex();
        Dialog.FraDlgButtons->BtnVerwerfen->Click();
    });
    // The second entry must open the dialog on page index 1.
    seiten.at(1)->trigger();
    EXPECT_EQ(gezeigt, 1);
}

}  // namespace
