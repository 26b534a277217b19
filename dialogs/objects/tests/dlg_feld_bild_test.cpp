/*
 * Tests the picture-object dialog and the bare picture dialog. WhenModal queues an action for the
 * next modal dialog, Execute runs it, and the test then checks the picture data, the undo steps
 * and LayoutGeaendert. Nested WhenModal calls handle the picture-source dialog that comes first
 * for a new object or one without a picture. The cases cover accept, discard, assign followed by
 * cancel or accept, the page list, a month picture with two tabs, a bare logo picture, and
 * TDlgBildInfo with and without a picture.
 */
#include "dialogs/objects/dlg_feld_bild.h"
#include "dialogs/objects/dlg_bild_info.h"

#include "dialogs/common/tests/dialog_test_util.h"
#include "base/environment.h"
#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/my_tab_ctrls.h"
#include "controls/num_input.h"
#include "dialogs/objects/fra_bild.h"
#include "dialogs/objects/fra_bild_ausrichtung.h"
#include "dialogs/pictures/dlg_bild_quelle.h"
#include "document/document_state.h"
#include "document/felder.h"
#include "document/tests/test_document.h"
#include "document/undo_redo.h"
#include "objects/feld_bild.h"
#include "pictures/bild_infos.h"
#include "pictures/tests/chain_test_helpers.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using dialog_test::WhenModal;

namespace {

struct DlgFeldBildTest : ::testing::Test {
    // The object is not new, so Execute opens the dialog directly. Tests that need the
    // picture-source step set IstNeu themselves.
    void SetUp() override
    {
        InitUndoRedo();
        SetFelder(&Felder);
        Layout.SetBreite(2970);
        Layout.SetHoehe(2100);
        Bereich = Layout.GetBereich(0);
        Bereich->SetValues(2100, 1400, 0, 0);
        Feld = std::make_unique<TFeldBild>(Bereich, nullptr, 0, 0);
        Feld->SetLayer(nullptr);
        Feld->SetWidth(500);
        Feld->SetHeight(300);
        Feld->SetIstNeu(false);
        LayoutGeaendert = false;
    }
    // Undoes SetUp in reverse, freeing the dialog instance first.
    void TearDown() override
    {
        TDlgFeldBild::FreeInstance();
        Feld.reset();
        SetFelder(nullptr);
        DoneUndoRedo();
        LayoutGeaendert = false;
    }
    bool Oeffne(std::function<void(TDlgFeldBild&)> Act, int32_t PageIndex = 0)
    {
        WhenModal<TDlgFeldBild>(std::move(Act));
        return TDlgFeldBild::Execute(*Feld, nullptr, PageIndex);
    }
    // Vignette on with the circle, as the user does.
    static void KreisVignette(TDlgFeldBild& Dialog)
    {
        Dialog.FraBild->CBVignette->click();
        TDataComboBox* formen = Dialog.FraBild->CBVerlauf;
        const int kreis = formen->findText(QStringLiteral("Kreis"));
        formen->setCurrentIndex(kreis);
        emit formen->activated(kreis);
    }

    TRegisteredTestLayout Layout;
    TFelder Felder{nullptr};
    TLayoutBereich* Bereich = nullptr;
    std::unique_ptr<TFeldBild> Feld;
};

TEST_F(DlgFeldBildTest, AcceptingTheVignetteRecordsOneChangedStepWithTheOldValues)
{
    QString titel;
    int seiten = 0;
    const bool ergebnis = Oeffne([&](TDlgFeldBild& Dialog) {
        titel = Dialog.windowTitle();
        seiten = Dialog.PMTabSheets->actions().size();
        // The "all pictures" choice stays hidden for an ordinary picture object.
        EXPECT_FALSE(Dialog.CBAlleBilder->isVisible());
        EXPECT_FALSE(Dialog.FraDlgButtons->BtnUebernehmen->isEnabled());
        KreisVignette(Dialog);
        EXPECT_TRUE(Dialog.FraBild->GBVerlauf->isEnabled());
        EXPECT_TRUE(Dialog.FraDlgButtons->BtnUebernehmen->isEnabled());
        Dialog.FraDlgButtons->BtnUebernehmen->Click();
    });
    EXPECT_TRUE(ergebnis);
    EXPECT_EQ(titel, QStringLiteral("Eigenschaften des Bildes:"));
    EXPECT_EQ(seiten, 5);
    EXPECT_TRUE(Feld->BildInfos().Vignette());
    EXPECT_EQ(Feld->BildInfos().Verlauf(), bfCircular);
    EXPECT_TRUE(LayoutGeaendert);
    ASSERT_EQ(UndoRedo->UndoCount(), 1);
    EXPECT_EQ(UndoRedo->UndoItem(0)->Text(), QStringLiteral("geändert"));
    // The undo step keeps the object as it was before the dialog, with the vignette still off.
    const auto* alt = static_cast<const TFeldBild*>(static_cast<const TUndoField*>(UndoRedo->UndoItem(0))->Feld());
    EXPECT_FALSE(alt->BildInfos().Vignette());
}

TEST_F(DlgFeldBildTest, DiscardingLeavesTheObjectAsItWasAndDropsThePendingRepaint)
{
    TFraBild* frame = nullptr;
    const bool ergebnis = Oeffne([&](TDlgFeldBild& Dialog) {
        frame = Dialog.FraBild;
        KreisVignette(Dialog);
        Dialog.FraBild->IIDeckung->SetValue(40);
        // The change handler is called directly, which starts the delayed repaint. The discard
        // must stop that timer.
        Dialog.FraBild->IIDeckung->OnChangeValue(Dialog.FraBild->IIDeckung);
        EXPECT_TRUE(Dialog.FraBild->Timer1->isActive());
        Dialog.FraDlgButtons->BtnVerwerfen->Click();
    });
    EXPECT_FALSE(ergebnis);
    EXPECT_FALSE(Feld->BildInfos().Vignette());
    EXPECT_EQ(Feld->BildInfos().Deckung(), 100);
    EXPECT_EQ(UndoRedo->UndoCount(), 0);
    EXPECT_FALSE(LayoutGeaendert);
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->Timer1->isActive());
}

TEST_F(DlgFeldBildTest, ThePageListNamesTheFivePagesAndTheAlignmentPageEditsTheObject)
{
    const std::vector<TDlgSeite>& seiten = TDlgFeldBild::PageList();
    QStringList namen;
    for (const TDlgSeite& seite : seiten)
        namen << seite.Caption;
    EXPECT_EQ(namen, QStringList({"Eigenschaften des Bildes", "Ausrichtung", "Bildschatten",
                                  "Lage + Größe des Objektes", "Einrastpunkt"}));
    int seite = -1;
    const bool ergebnis = Oeffne(
        [&](TDlgFeldBild& Dialog) {
            seite = Dialog.PageControl1->currentIndex();
            // Page 1 is the alignment page. The far horizontal button must set raFar on the
            // object.
            Dialog.FraBildAusrichtung->RBHAlignFar->click();
            Dialog.FraDlgButtons->BtnUebernehmen->Click();
        },
        1);
    EXPECT_TRUE(ergebnis);
    EXPECT_EQ(seite, 1);
    EXPECT_EQ(Feld->HAlign(), raFar);
}

TEST_F(DlgFeldBildTest, ANewObjectAsksForItsPictureFirstAndIsRecordedAsNew)
{
    Feld->SetIstNeu(true);
    bool quelleZuerst = false;
    // The picture dialog's action is registered inside the source dialog's action, so it applies
    // to the picture dialog that opens after the source dialog closes. Discarding the source still
    // leads on to the picture dialog, which can be accepted at once because the object is new.
    WhenModal<TDlgBildQuelle>([&](TDlgBildQuelle& Quelle) {
        quelleZuerst = true;
        WhenModal<TDlgFeldBild>([](TDlgFeldBild& Dialog) {
            EXPECT_TRUE(Dialog.FraDlgButtons->BtnUebernehmen->isEnabled());
            Dialog.FraDlgButtons->BtnUebernehmen->Click();
        });
        Quelle.BtnVerwerfen->click();
    });
    const bool ergebnis = TDlgFeldBild::Execute(*Feld, nullptr, 0);
    EXPECT_TRUE(quelleZuerst);
    EXPECT_TRUE(ergebnis);
    EXPECT_FALSE(Feld->IstNeu());
    ASSERT_EQ(UndoRedo->UndoCount(), 1);
    EXPECT_EQ(UndoRedo->UndoItem(0)->Text(), QStringLiteral("neu"));
}

}  // namespace

namespace {

TEST_F(DlgFeldBildTest, CancellingAfterAssignRestoresTheAssignedValuesAndAcceptKeepsThemAsTheOldOnes)
{
    // Discard pass: the assigned vignette stays, opacity returns to 100, and no step is recorded.
    // Accept pass: one step whose old object holds the assigned state, with the vignette on and
    // opacity 100.
    for (const bool annehmen : {false, true}) {
        SCOPED_TRACE(annehmen);
        UndoRedo->Clear();
        Feld->BildInfos().SetVignette(false);
        Feld->BildInfos().SetDeckung(100);
        const bool ergebnis = Oeffne([&](TDlgFeldBild& Dialog) {
            KreisVignette(Dialog);
            Dialog.FraDlgButtons->BtnZuweisen->Click();
            TIntInput* deckung = Dialog.FraBild->IIDeckung;
            deckung->SetValue(40);
            deckung->OnAfterChanging(deckung);
            (annehmen ? Dialog.FraDlgButtons->BtnUebernehmen : Dialog.FraDlgButtons->BtnVerwerfen)->Click();
        });
        EXPECT_EQ(ergebnis, annehmen);
        EXPECT_TRUE(Feld->BildInfos().Vignette());
        EXPECT_EQ(Feld->BildInfos().Deckung(), annehmen ? 40 : 100);
        ASSERT_EQ(UndoRedo->UndoCount(), annehmen ? 1 : 0);
        if (annehmen) {
            const auto* alt =
                static_cast<const TFeldBild*>(static_cast<const TUndoField*>(UndoRedo->UndoItem(0))->Feld());
            EXPECT_TRUE(alt->BildInfos().Vignette());
            EXPECT_EQ(alt->BildInfos().Deckung(), 100);
        }
    }
}

TEST_F(DlgFeldBildTest, AMonthPictureWithoutAreaShowsTwoPagesAndReturnsTheAllPicturesChoice)
{
    // Leaves the dialog set to reopen on page 4. The month picture hides that tab, so it opens on
    // page 0.
    Oeffne([](TDlgFeldBild& Dialog) { Dialog.FraDlgButtons->BtnVerwerfen->Click(); }, 4);
    // The picture of a month the calendar-pictures object already holds.
    TFeldBild monatsbild(nullptr, nullptr, 0, 0);
    monatsbild.SetLayer(nullptr);
    monatsbild.SetIstNeu(false);
    QString titel;
    int seite = -1;
    QList<bool> tabs;
    bool vorschau = true;
    WhenModal<TDlgFeldBild>([&](TDlgFeldBild& Dialog) {
        titel = Dialog.windowTitle();
        seite = Dialog.PageControl1->currentIndex();
        for (int i = 0; i < Dialog.PageControl1->PageCount(); ++i)
            tabs << Dialog.PageControl1->Pages(i)->TabVisible();
        vorschau = Dialog.FraDlgButtons->BtnVorschau->isVisible();
        EXPECT_TRUE(Dialog.CBAlleBilder->isVisible());
        Dialog.CBAlleBilder->click();
        Dialog.FraBild->CBVignette->click();
        Dialog.FraDlgButtons->BtnUebernehmen->Click();
    });
    bool alleBilder = false;
    // A month picture gets only the first two tabs and no Preview button. Its "all pictures"
    // choice is handed back through alleBilder, and no undo step is recorded.
    const bool ergebnis = TDlgFeldBild::Execute(monatsbild, nullptr, nullptr, QStringLiteral("Januar"), alleBilder);
    EXPECT_TRUE(ergebnis);
    EXPECT_EQ(titel, QStringLiteral("Eigenschaften des Kalenderbildes \"Januar\":"));
    EXPECT_EQ(seite, 0);
    EXPECT_EQ(tabs, QList<bool>({true, true, false, false, false}));
    EXPECT_FALSE(vorschau);
    EXPECT_TRUE(alleBilder);
    EXPECT_TRUE(monatsbild.BildInfos().Vignette());
    EXPECT_EQ(UndoRedo->UndoCount(), 0);
}

TEST_F(DlgFeldBildTest, ABarePictureWithoutOneAsksForItAndGetsItsOldValuesBackOnDiscard)
{
    TBildInfos logo;
    int aenderungen = 0;
    bool quelleZuerst = false;
    QString titel;
    bool tabs = true;
    WhenModal<TDlgBildQuelle>([&](TDlgBildQuelle& Quelle) {
        quelleZuerst = true;
        WhenModal<TDlgFeldBild>([&](TDlgFeldBild& Dialog) {
            titel = Dialog.windowTitle();
            tabs = Dialog.PageControl1->TabBar()->isVisible();
            Dialog.FraBild->CBVignette->click();
            Dialog.FraDlgButtons->BtnVerwerfen->Click();
        });
        Quelle.BtnVerwerfen->click();
    });
    // The callback runs once after the source dialog and once for the vignette click. The discard
    // then turns the vignette back off.
    const bool ergebnis =
        TDlgFeldBild::Execute(logo, nullptr, nullptr, [&](TObject*) { ++aenderungen; });
    EXPECT_FALSE(ergebnis);
    EXPECT_TRUE(quelleZuerst);
    EXPECT_EQ(titel, QStringLiteral("Eigenschaften des Logos:"));
    EXPECT_FALSE(tabs);
    EXPECT_EQ(aenderungen, 2);  // after the source dialog, and the vignette
    EXPECT_FALSE(logo.Vignette());
}

struct DlgBildInfoTest : ::testing::Test {
    void TearDown() override { TDlgBildInfo::FreeInstance(); }
};

// With an existing picture, the TBildInfos object is kept in place on either answer. A discard
// must leave its written record byte for byte as before, and an accept keeps the vignette.
TEST_F(DlgBildInfoTest, DiscardLeavesThePictureByteIdenticalAndAcceptTakesTheChanges)
{
    auto bild = std::make_unique<TBildInfos>();
    TMemoryStream stream;
    const QByteArray bytes = chain_tests::Encoded(chain_tests::TwoColours(20, 10, 0xFF00FF00, 0xFF0000FF), "PNG");
    stream.Write(bytes.constData(), bytes.size());
    bild->SetMemImage(stream);
    bild->SetDeckung(70);
    const TBildInfos* vorher = bild.get();
    // The record written before any dialog run, which the discard pass compares against.
    const QByteArray satz = chain_tests::Written([&](TWriter& w) { bild->Write(w); });
    for (const bool annehmen : {false, true}) {
        WhenModal<TDlgBildInfo>([&](TDlgBildInfo& Dialog) {
            Dialog.FraBild->CBVignette->click();
            (annehmen ? Dialog.BtnUebernehmen : Dialog.BtnVerwerfen)->click();
        });
        EXPECT_EQ(TDlgBildInfo::Execute(true, bild), annehmen);
        EXPECT_EQ(bild.get(), vorher);
        EXPECT_EQ(bild->Vignette(), annehmen);
        if (!annehmen) {
            EXPECT_EQ(chain_tests::Written([&](TWriter& w) { bild->Write(w); }), satz);
        }
    }
}

TEST_F(DlgBildInfoTest, WithoutPictureOnlyAcceptHandsOneBack)
{
    for (const bool annehmen : {false, true}) {
        std::unique_ptr<TBildInfos> bild;
        bool quelle = false;
        WhenModal<TDlgBildQuelle>([&](TDlgBildQuelle& Quelle) {
            quelle = true;
            WhenModal<TDlgBildInfo>([&](TDlgBildInfo& Dialog) {
                (annehmen ? Dialog.BtnUebernehmen : Dialog.BtnVerwerfen)->click();
            });
            Quelle.BtnVerwerfen->click();
        });
        // Without a picture, the source dialog comes first, and bild is filled only when the
        // picture dialog is accepted.
        EXPECT_EQ(TDlgBildInfo::Execute(false, bild), annehmen);
        EXPECT_TRUE(quelle);
        EXPECT_EQ(bool(bild), annehmen);
    }
}

}  // namespace
