/*
 * Tests the line properties dialog and its line frame. The dialog tests type into inputs as a user
 * does and then accept or discard. They check the stored thickness, the restored values, the pages
 * with their help topics, and the out-of-range message. The frame tests bind a TFraObjLinie
 * directly to a shown line. They check which pattern controls are enabled, that loading reports
 * nothing, and that a line colour change repaints the pattern list.
 */
#include "dialogs/objects/dlg_feld_linie.h"

#include "dialogs/common/tests/dialog_test_util.h"
#include "base/environment.h"
#include "controls/app_help.h"
#include "controls/color_stuff.h"
#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/my_tab_ctrls.h"
#include "controls/num_input.h"
#include "controls/tests/key_util.h"
#include "dialogs/objects/fra_lage_groesse.h"
#include "dialogs/objects/fra_obj_linie.h"
#include "dialogs/objects/tests/objects_fixture.h"
#include "objects/feld_linie.h"

#include <QApplication>
#include <QImage>
#include <QTimer>

using dialog_test::AnswerMessage;
using dialog_test::WhenModal;

namespace {

// Runs several rounds, so events posted while earlier events are handled are also processed.
void ProcessEvents()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// Typed into the focused input as the user does, then the focus leaves it.
void Tippe(TCustomInput* Input, const QString& Text)
{
    // Focus comes first, so that clicking a button afterwards moves the focus away and the typed
    // value is committed.
    Input->Edit()->setFocus();
    ProcessEvents();
    // Selecting everything makes the typed text replace the old value instead of adding to it.
    Input->Edit()->selectAll();
    zk::testing::TypeText(Input->Edit(), Text);
}

struct DlgFeldLinieTest : FeldFixture<TFeldLinie> {
    void TearDown() override
    {
        TDlgFeldLinie::FreeInstance();
        FeldFixture<TFeldLinie>::TearDown();
    }
    bool Oeffne(std::function<void(TDlgFeldLinie&)> Act, int32_t PageIndex = 0)
    {
        WhenModal<TDlgFeldLinie>(std::move(Act));
        return TDlgFeldLinie::Execute(*Feld, nullptr, PageIndex);
    }
};

// "2,55" uses a decimal comma. It is stored in tenths without rounding: 2.55 × 10 = 25.5.
TEST_F(DlgFeldLinieTest, ATypedThicknessIsStoredInTenthsUnroundedWithOneUndoStep)
{
    const bool ergebnis = Oeffne([](TDlgFeldLinie& Dialog) {
        EXPECT_EQ(Dialog.windowTitle(), QStringLiteral("Eigenschaften der Linie"));
        Tippe(Dialog.FraObjLinie->FIDicke, QStringLiteral("2,55"));
        Dialog.FraDlgButtons->BtnUebernehmen->Click();
    });
    EXPECT_TRUE(ergebnis);
    EXPECT_FLOAT_EQ(Feld->Dicke(), 25.5f);
    ASSERT_EQ(UndoRedo->UndoCount(), 1);
    EXPECT_EQ(LetzterSchritt(), QStringLiteral("geändert"));
}

// The thickness, the frame type, the pattern switch and the pattern type are all changed and then
// discarded. Each value must be back at what the line held before, and no undo step may exist.
TEST_F(DlgFeldLinieTest, DiscardingPutsEveryValueBackAndRecordsNothing)
{
    Feld->SetMusterType(mtOval);
    const bool ergebnis = Oeffne([](TDlgFeldLinie& Dialog) {
        TFraObjLinie* f = Dialog.FraObjLinie;
        dialog_test::Change(f->FIDicke, 12);
        f->RBRahmen->click();
        f->CBMuster->click();
        f->LBMuster->SetItemIndex(mtRaute);
        Dialog.FraDlgButtons->BtnVerwerfen->Click();
    });
    EXPECT_FALSE(ergebnis);
    EXPECT_FLOAT_EQ(Feld->Dicke(), 50);
    EXPECT_EQ(Feld->LinienType(), ltHLinie);
    EXPECT_FALSE(Feld->Muster());
    EXPECT_EQ(Feld->MusterType(), mtOval);
    EXPECT_EQ(UndoRedo->UndoCount(), 0);
}

// Opened on page 1. The loop makes each page current so that WidgetHelpContext reads that page's
// topic: 25, 2, 113.
TEST_F(DlgFeldLinieTest, ThePagesAndThePositionPageWithoutDistance)
{
    QStringList seiten;
    bool abstand = true;
    QList<int32_t> hilfe;
    Oeffne(
        [&](TDlgFeldLinie& Dialog) {
            for (int i = 0; i < Dialog.PageControl1->PageCount(); ++i) {
                seiten << Dialog.PageControl1->Pages(i)->Caption();
                Dialog.PageControl1->setCurrentIndex(i);
                hilfe << WidgetHelpContext(&Dialog);
            }
            // The distance panel of the position page stays hidden for a line.
            abstand = Dialog.FraLageGroesse->PnAbstand->isVisibleTo(Dialog.FraLageGroesse);
            Dialog.FraDlgButtons->BtnVerwerfen->Click();
        },
        1);
    EXPECT_EQ(seiten, (QStringList{QStringLiteral("Eigenschaften der Linie"), QStringLiteral("Lage + Größe des Objektes"),
                                   QStringLiteral("Einrastpunkt")}));
    EXPECT_EQ(hilfe, (QList<int32_t>{25, 2, 113}));
    EXPECT_FALSE(abstand);
}

// 401 lies above the allowed 10 to 400, so accepting raises the range message.
TEST_F(DlgFeldLinieTest, APercentageOutsideItsRangeShowsTheMessageAndKeepsTheValue)
{
    std::shared_ptr<dialog_test::TShownMessage> meldung;
    Feld->SetMuster(true);
    Feld->SetMusterType(mtRechteck);
    Oeffne([&](TDlgFeldLinie& Dialog) {
        Tippe(Dialog.FraObjLinie->IIMusterLaenge, QStringLiteral("401"));
        Dialog.FraDlgButtons->BtnUebernehmen->Click();
        // AnswerMessage answers the message the accept raised. The discard is queued, so it runs
        // only after control returns to the dialog's event loop.
        meldung = AnswerMessage(1);
        QTimer::singleShot(0, &Dialog, [&Dialog] { Dialog.FraDlgButtons->BtnVerwerfen->Click(); });
    });
    ASSERT_TRUE(meldung);
    EXPECT_EQ(meldung->Title, QStringLiteral("Fehlerhafter Wert!"));
    EXPECT_EQ(meldung->Text.trimmed(), QStringLiteral("Der eingegebene Wert muss\nzwischen 10 und 400 liegen!"));
    // The rejected length leaves the pattern length at its earlier 200.
    EXPECT_EQ(Feld->MusterLaenge(), 200);
}

// The frame on its own, shown, bound to a line.
struct FraObjLinieTest : ::testing::Test {
    // The layer is cleared before binding. The frame is shown so that isEnabled and the grabbed
    // pixels reflect a real widget state.
    void SetUp() override
    {
        Feld.SetLayer(nullptr);
        Frame.SetInfos(&Feld);
        Frame.show();
        ProcessEvents();
    }
    TFeldLinie Feld{nullptr, nullptr, 0, 0};
    TFraObjLinie Frame;
};

// Walking from the last type down to zero makes every selection a change, so each of the
// MusterTypeCount selections is reported once. Only mtKeins disables length and gap.
TEST_F(FraObjLinieTest, LengthAndGapAreOnlyForMarksThatHaveThem)
{
    Frame.CBMuster->click();
    ASSERT_TRUE(Feld.Muster());
    int meldungen = 0;
    Frame.OnMusterChanged = [&](TObject*) { ++meldungen; };
    for (int typ = MusterTypeCount - 1; typ >= 0; --typ) {
        Frame.LBMuster->SetItemIndex(typ);
        EXPECT_EQ(Feld.MusterType(), typ);
        EXPECT_EQ(Frame.IIMusterLaenge->isEnabled(), typ != mtKeins) << typ;
        EXPECT_EQ(Frame.IIMusterAbstand->isEnabled(), typ != mtKeins) << typ;
    }
    EXPECT_EQ(meldungen, MusterTypeCount);
}

// Switching the pattern off disables its controls but keeps type, thickness and length in the
// object.
TEST_F(FraObjLinieTest, SwitchingThePatternOffKeepsItsValuesAndDisablesItsControls)
{
    Feld.SetMuster(true);
    Feld.SetMusterType(mtSechseck);
    Feld.SetMusterDicke(40);
    Feld.SetMusterLaenge(150);
    Frame.SetInfos(&Feld);
    EXPECT_TRUE(Frame.LBMuster->isEnabled());
    EXPECT_TRUE(Frame.IIMusterLaenge->isEnabled());
    Frame.CBMuster->click();
    EXPECT_FALSE(Feld.Muster());
    for (QWidget* control : {static_cast<QWidget*>(Frame.LBMuster), static_cast<QWidget*>(Frame.IIMusterDicke),
                             static_cast<QWidget*>(Frame.IIMusterLaenge), static_cast<QWidget*>(Frame.CBOhneHintergrund)})
        EXPECT_FALSE(control->isEnabled());
    EXPECT_FALSE(Frame.CBMusterFarbe->Enabled());
    EXPECT_EQ(Feld.MusterType(), mtSechseck);
    EXPECT_EQ(Feld.MusterDicke(), 40);
    EXPECT_EQ(Feld.MusterLaenge(), 150);

    // With the pattern on again, clicking the no-background box clears the object's background.
    Frame.CBMuster->click();
    Frame.CBOhneHintergrund->click();
    EXPECT_FALSE(Feld.Hintergrund());
}

// Loading with SetInfos writes nothing back and reports nothing. A thickness of 33.3 tenths shows
// as 3.33. Only the later user click is reported.
TEST_F(FraObjLinieTest, LoadingWritesNothingAndReportsNothing)
{
    Feld.SetLinienType(ltVLinie);
    Feld.SetDicke(33.3f);
    int meldungen = 0;
    Frame.OnLinieChanged = [&](TObject*) { ++meldungen; };
    Frame.OnMusterChanged = [&](TObject*) { ++meldungen; };
    Frame.SetInfos(&Feld);
    EXPECT_TRUE(Frame.RBVertikal->Checked());
    EXPECT_DOUBLE_EQ(Frame.FIDicke->Value(), 3.33);
    EXPECT_FLOAT_EQ(Feld.Dicke(), 33.3f);
    EXPECT_EQ(meldungen, 0);
    Frame.RBRahmen->click();
    EXPECT_EQ(Feld.LinienType(), ltRahmen);
    EXPECT_EQ(meldungen, 1);
}

TEST_F(FraObjLinieTest, TheLineColourRepaintsThePatternListEntries)
{
    // Marks half the line thick leave the line bare above and below them.
    Feld.SetMuster(true);
    Feld.SetMusterDicke(50);
    Frame.SetInfos(&Feld);
    // The pattern list is expected to draw its entries with the line's own colour, here set to
    // opaque black.
    Frame.LBMuster->SetItemIndex(mtOval);
    TColorInfo info = Feld.HFuellung();
    info.ciColor1 = 0x000000;
    info.ciAlpha1 = 255;
    info.ciFill = bfColor1;
    Feld.SetHFuellung(info);
    Frame.SetInfos(&Feld);
    const QRect eintrag = Frame.LBMuster->visualItemRect(Frame.LBMuster->item(mtKeins));
    // Two pixels inside the entry's frame, on the bare line.
    const QPoint probe(eintrag.center().x(), eintrag.top() + 3);
    ProcessEvents();
    const QColor vorher = Frame.LBMuster->viewport()->grab().toImage().pixelColor(probe);
    EXPECT_EQ(vorher, QColor(Qt::black));

    int meldungen = 0;
    Frame.OnLinieChanged = [&](TObject*) { ++meldungen; };
    // 0x0000FF as a TColor is expected to paint red, so its low byte holds the red part.
    Frame.CBLinie->SetColor1(0x0000FF);
    ProcessEvents();
    EXPECT_EQ(Feld.HFuellung().ciColor1, TColor(0x0000FF));
    EXPECT_EQ(meldungen, 1);
    const QColor nachher = Frame.LBMuster->viewport()->grab().toImage().pixelColor(probe);
    EXPECT_EQ(nachher, QColor(Qt::red));
}

}  // namespace
