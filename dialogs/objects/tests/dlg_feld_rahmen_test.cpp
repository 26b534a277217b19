/*
 * Drives the frame object's property frame and its dialog through their controls, then checks that
 * each choice lands in the TFeldRahmen object. The FraObjRahmenTest fixture wires a TFraObjRahmen
 * to a lone object and an inner-fill frame. It sets the change and help callbacks before SetInfos
 * binds the frames, so it counts every notification and keeps every help context. The dialog tests
 * arm WhenModal, open TDlgFeldRahmen through Execute and act on it from inside the modal loop.
 * Afterwards they check what the object and the undo list hold.
 */
#include "dialogs/objects/dlg_feld_rahmen.h"
#include "dialogs/objects/fra_obj_rahmen.h"

#include "dialogs/common/tests/dialog_test_util.h"
#include "controls/app_help.h"
#include "controls/data_combo_box.h"
#include "controls/gp_muster_box.h"
#include "controls/grid_list_editors.h"
#include "controls/image_buttons.h"
#include "controls/input_grid.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/my_tab_ctrls.h"
#include "controls/num_input.h"
#include "dialogs/objects/fra_innere_fuellung.h"
#include "dialogs/objects/fra_lage_groesse.h"
#include "dialogs/objects/fra_rahmen_linien.h"
#include "dialogs/objects/tests/objects_fixture.h"
#include "objects/feld_rahmen.h"
#include "objects/rahmen_muster.h"
#include "platform/gdiplus/gp_metafile.h"
#include "platform/gdiplus/tests/metafile_bytes.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

using dialog_test::AnswerMessage;
using dialog_test::Change;
using dialog_test::WhenModal;

namespace {

// Puts a value into an integer input the way typing would: SetValue, then the OnChangeValue
// handler if one is set, so that the frame's reaction runs. A null handler is skipped.
void Eingabe(TIntInput* Input, int32_t Wert)
{
    Input->SetValue(Wert);
    if (Input->OnChangeValue)
        Input->OnChangeValue(Input);
}

// A square EMF in a file of the temporary folder.
QString SymbolDatei(const QTemporaryDir& Ordner)
{
    // The three records and their arguments are fixed data; the vertical graphic test relies on
    // the loaded graphic coming out as 100 by 100.
    metafile_bytes::TEmf e(1000, 1000);
    e.Record(39, {1, 0, 0x0000FF, 0});
    e.Record(37, {1});
    e.Record(43, {0, 0, 100, 100});
    const QString name = Ordner.filePath(QStringLiteral("symbol.emf"));
    QFile datei(name);
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value;
    // a failed open still returns the path and the load then fails.
    EXPECT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(e.Finish());
    return name;
}

// A lone frame object without a layer, its inner-fill frame and the frame under test; Aenderungen
// counts OnRahmenChanged calls and Hilfe keeps each reported help context in order.
struct FraObjRahmenTest : ::testing::Test {
    void SetUp() override
    {
        Feld.SetLayer(nullptr);
        Frame.OnRahmenChanged = [this](TObject*) { ++Aenderungen; };
        Frame.OnHelpContext = [this](TObject*, int32_t Context) { Hilfe << Context; };
        // The frame is bound only after both callbacks are set, and the fill frame is bound to the
        // same object.
        Frame.SetInfos(&Feld, &Innen);
        Innen.SetInfos(&Feld);
        Frame.show();
    }
    TFeldRahmen Feld{nullptr, nullptr, 0, 0};
    TFraInnereFuellung Innen;
    TFraObjRahmen Frame;
    int Aenderungen = 0;
    QList<int32_t> Hilfe;
};

// Selecting each kind page sets the object's kind, reports that page's help context and sets the
// inner-fill check boxes. Only the picture page ticks and disables the fill-inside box, and only
// the symbol page disables fit-to-picture. Four page switches give four notifications.
TEST_F(FraObjRahmenTest, KindPagesSetTheKindReportTheirHelpAndTellTheInnerArea)
{
    EXPECT_EQ(Frame.PCRahmen->currentIndex(), 0);
    EXPECT_EQ(Aenderungen, 0);
    // Starts with fill-inside off and the picture shown, then rebinds the fill frame so its boxes
    // start from these values.
    Feld.SetFuellungInnen(false);
    Feld.SetZeigeBild(true);
    Innen.SetInfos(&Feld);
    const struct {
        TRahmenType Typ;
        int32_t Hilfe;
        bool Innen, InnenAn, Anpassen;
    } faelle[] = {
        {rtBild, 106, true, false, true},
        {rtSymbol, 171, false, true, false},
        {rtMuster, 180, false, true, true},
        {rtLinien, 86, false, true, true},
    };
    for (const auto& fall : faelle) {
        Frame.PCRahmen->setCurrentIndex(fall.Typ);
        EXPECT_EQ(Feld.RahmenType(), fall.Typ);
        // QList::value gives 0 for index -1, so an empty help list fails the comparison instead of
        // reading out of range.
        EXPECT_EQ(Hilfe.value(Hilfe.size() - 1), fall.Hilfe);
        EXPECT_EQ(Innen.CBFuellInnen->Checked(), fall.Innen) << fall.Typ;
        EXPECT_EQ(Innen.CBFuellInnen->isEnabled(), fall.InnenAn) << fall.Typ;
        EXPECT_EQ(Innen.CBRahmenAnBild->isEnabled(), fall.Anpassen) << fall.Typ;
    }
    // The picture page ticked the box on screen, yet the object's own fill-inside flag is still
    // off after all four pages.
    EXPECT_FALSE(Feld.FuellungInnen());
    EXPECT_EQ(Aenderungen, 4);
    EXPECT_EQ(Frame.FraRahmenLinien->CBRahmenTyp->Items().Count(), 9);
}

// rtSchmuck has no page of its own: loading such an object leaves the page control on the symbol
// page and keeps the stored kind. Only the later page change sets a new kind, with one
// notification, since the counter was reset before loading.
TEST_F(FraObjRahmenTest, AnOrnamentFrameKeepsItsKindWhenLoaded)
{
    Frame.PCRahmen->setCurrentIndex(rtSymbol);
    Feld.SetRahmenType(rtSchmuck);
    Aenderungen = 0;
    Frame.SetInfos(&Feld, &Innen);
    EXPECT_EQ(Frame.PCRahmen->currentIndex(), rtSymbol);
    EXPECT_EQ(Feld.RahmenType(), rtSchmuck);
    Frame.PCRahmen->setCurrentIndex(rtBild);
    EXPECT_EQ(Feld.RahmenType(), rtBild);
    EXPECT_EQ(Aenderungen, 1);
}

TEST_F(FraObjRahmenTest, ThePictureFrameTakesWidthLookAndFill)
{
    // Stored in tenths and rounded: 12.46 gives 124.6, stored as 125.
    Change(Frame.FIBRaBreite, 12.46);
    EXPECT_EQ(Feld.BilderRahmenBreite(), 125);
    Frame.RBFlach->click();
    EXPECT_EQ(Feld.BilderRahmenType(), brtFlach);
    // No fill disables the colour box. The colour choice stores fueVerlauf, enables the colour box
    // and disables the pattern box. Width, flat look, no fill and colour make the four
    // notifications.
    Frame.RBKeine->click();
    EXPECT_EQ(Feld.BilderRahmenFuellung(), fueKeine);
    EXPECT_FALSE(Frame.CBBRaFarbe->isEnabled());
    Frame.RBFarbe->click();
    EXPECT_EQ(Feld.BilderRahmenFuellung(), fueVerlauf);
    EXPECT_TRUE(Frame.CBBRaFarbe->isEnabled());
    EXPECT_FALSE(Frame.MBBRaMuster->isEnabled());
    EXPECT_EQ(Aenderungen, 4);
}

TEST_F(FraObjRahmenTest, ReductionIsStoredAsTheRemainingSizeAndOnlyForChangingSizes)
{
    // SMinGroesse keeps the remaining size while the input shows the reduction: 50 reads as 50,
    // and a reduction of 30 stores 100 - 30 = 70.
    Feld.SetSMinGroesse(50);
    Frame.SetInfos(&Feld, &Innen);
    EXPECT_EQ(Frame.FIVerkleinerung->Value(), 50);
    Eingabe(Frame.FIVerkleinerung, 30);
    EXPECT_EQ(Feld.SMinGroesse(), 70);
    // Every size mode is stored by its index, and only rsvGleich disables the reduction panel.
    for (int i = 0; i < RSVarGroesseCount; ++i) {
        Frame.CBSymbolGroesse->SetItemIndex(i);
        Frame.CBSymbolGroesse->OnChange(Frame.CBSymbolGroesse);
        EXPECT_EQ(Feld.SVarGroesse(), i);
        EXPECT_EQ(Frame.PnVerkleinerung->isEnabled(), i != rsvGleich) << i;
    }
    // 1.2 is stored as 12 tenths; the reduce-frame button then sets the fixed-distance flag.
    Change(Frame.FISMinAbstand, 1.2);
    EXPECT_EQ(Feld.SMinAbstand(), 12);
    Frame.RBRahmenVerkleinern->click();
    EXPECT_TRUE(Feld.SFixAbstand());
}

// Switching symbol kinds relabels the one check box: EMF images read "spiegeln", fonts and shapes
// read "drehen". Its check state and the object's flag keep their starting value through every
// switch, including the return to the EMF page.
TEST_F(FraObjRahmenTest, GraphicsMirrorInsteadOfTurningAndTheSettingStays)
{
    const bool spiegeln = Feld.SSpiegeln();
    const struct {
        TRSymbolArt Art;
        const char* Text;
    } faelle[] = {{rsaEMFImage, "Symbole spiegeln"}, {rsaTTFont, "Symbole drehen"}, {rsaEMFImage, "Symbole spiegeln"},
                  {rsaShape, "Symbole drehen"}};
    for (const auto& fall : faelle) {
        Frame.PCSymbole->setCurrentIndex(fall.Art);
        EXPECT_EQ(Feld.SymbolArt(), fall.Art);
        EXPECT_EQ(Frame.CBSRSpiegeln->Caption(), QString::fromUtf8(fall.Text));
        EXPECT_EQ(Frame.CBSRSpiegeln->Checked(), spiegeln);
        EXPECT_EQ(Feld.SSpiegeln(), spiegeln);
    }
}

TEST_F(FraObjRahmenTest, TheVerticalGraphicIsFreedAndRestoredWithItsSizes)
{
    QTemporaryDir ordner;
    const QString datei = SymbolDatei(ordner);
    Frame.PCSymbole->setCurrentIndex(rsaEMFImage);
    // A fresh object has no vertical graphic: its sizes wait for a file.
    EXPECT_FALSE(Frame.CPGrafikV->Checked());
    EXPECT_FALSE(Frame.FIGrafikBreite[0]->isEnabled());
    // Checking alone makes no graphic: the metafile info stays null and the size inputs stay
    // disabled until a file is loaded.
    Frame.CPGrafikV->SetChecked(true);
    EXPECT_EQ(Feld.SMetaInfoV(), nullptr);
    EXPECT_FALSE(Frame.FIGrafikBreite[1]->isEnabled());
    // true selects the vertical graphic. The file's 100 by 100 shows as 10 in the size inputs,
    // which work in tenths.
    ASSERT_TRUE(Frame.LoadSymbolGrafik(true, datei));
    ASSERT_NE(Feld.SMetaInfoV(), nullptr);
    EXPECT_EQ(Feld.SMetaInfoV()->Width(), 100);
    EXPECT_EQ(Feld.SMetaInfoV()->Height(), 100);
    EXPECT_TRUE(Frame.FIGrafikBreite[1]->isEnabled());
    EXPECT_DOUBLE_EQ(Frame.FIGrafikHoehe[1]->Value(), 10);

    // 12.5 stores width 125 while the height keeps 100. Turning the graphic off frees the info,
    // and turning it on again brings back both sizes.
    Change(Frame.FIGrafikBreite[1], 12.5);
    EXPECT_EQ(Feld.SMetaInfoV()->Width(), 125);
    Frame.CPGrafikV->SetChecked(false);
    EXPECT_EQ(Feld.SMetaInfoV(), nullptr);
    Frame.CPGrafikV->SetChecked(true);
    ASSERT_NE(Feld.SMetaInfoV(), nullptr);
    EXPECT_EQ(Feld.SMetaInfoV()->Width(), 125);
    EXPECT_EQ(Feld.SMetaInfoV()->Height(), 100);

    // A new file keeps the size of the symbol it replaces.
    ASSERT_TRUE(Frame.LoadSymbolGrafik(true, datei));
    EXPECT_EQ(Feld.SMetaInfoV()->Width(), 125);
    // The object's sizes come back when the frame is filled again.
    Frame.SetInfos(&Feld, &Innen);
    EXPECT_TRUE(Frame.CPGrafikV->Checked());
    EXPECT_DOUBLE_EQ(Frame.FIGrafikBreite[1]->Value(), 12.5);
}

// A file holding plain text: loading returns false and shows one message naming the file. The
// horizontal graphic stays null and no change is sent.
TEST_F(FraObjRahmenTest, AFileThatIsNoGraphicGivesAMessageAndChangesNothing)
{
    QTemporaryDir ordner;
    const QString name = ordner.filePath(QStringLiteral("kaputt.emf"));
    QFile datei(name);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("kein Bild");
    datei.close();
    // The shown message is kept in gezeigt so its text can be checked.
    auto gezeigt = AnswerMessage(1);
    EXPECT_FALSE(Frame.LoadSymbolGrafik(false, name));
    EXPECT_TRUE(gezeigt->Text.contains(QStringLiteral("kaputt.emf")));
    EXPECT_EQ(Feld.SMetaInfoH(), nullptr);
    EXPECT_EQ(Aenderungen, 0);
}

// One strip at the start, so removing is disabled. Adding selects the new last row, which can move
// up but not down. The first cell shows the width with a decimal comma.
TEST_F(FraObjRahmenTest, StripsAreAddedAndAChosenColourEndsTheColourBands)
{
    TRMusterInfos& muster = Feld.MusterInfos();
    ASSERT_EQ(muster.Count(), 1);
    Frame.PCRahmen->setCurrentIndex(rtMuster);
    EXPECT_FALSE(Frame.BtnMusterEntfernen->isEnabled());
    Frame.BtnMusterHinzufuegen->click();
    EXPECT_EQ(muster.Count(), 2);
    EXPECT_TRUE(Frame.BtnMusterEntfernen->isEnabled());
    EXPECT_EQ(Frame.IGMuster->Row(), 1);
    EXPECT_TRUE(Frame.BtnMusterHoeher->isEnabled());
    EXPECT_FALSE(Frame.BtnMusterTiefer->isEnabled());
    EXPECT_EQ(Frame.IGMuster->GetCellText(0, 0), QStringLiteral("0,2 mm"));

    // With the first strip in colour-band mode, a colour picked in its colour cell is stored with
    // alpha in the top byte: 0x0000FF with alpha 255 becomes 0xFFFF0000. The pick also ends the
    // colour bands.
    muster.GetInfo(0)->SetColored(true);
    Frame.IGMuster->GoToCell(1, 0);
    Frame.IGMuster->SetEditorVisible(true);
    Frame.IGMuster->OnColorBtnClick = [](TInputGrid*, TColor& Color, uint8_t& Alpha, bool& Changed) {
        Color = 0x0000FF;
        Alpha = 255;
        Changed = true;
    };
    auto* box = Frame.IGMuster->findChild<TGridColorBox*>();
    ASSERT_NE(box, nullptr);
    box->BtnClick();
    EXPECT_EQ(muster.GetInfo(0)->Farbe(), 0xFFFF0000u);
    EXPECT_FALSE(muster.GetInfo(0)->Colored());
    Frame.BtnMusterEntfernen->click();
    EXPECT_EQ(muster.Count(), 1);
    // Page switch, adding, colour and removing make the four notifications.
    EXPECT_EQ(Aenderungen, 4);
}

// Opens the frame dialog modally over the fixture's object. Act runs while it is shown, and
// teardown frees the dialog's instance before the fixture's own teardown.
struct DlgFeldRahmenTest : FeldFixture<TFeldRahmen> {
    void TearDown() override
    {
        TDlgFeldRahmen::FreeInstance();
        FeldFixture<TFeldRahmen>::TearDown();
    }
    bool Oeffne(std::function<void(TDlgFeldRahmen&)> Act, int32_t PageIndex = 0)
    {
        // WhenModal is armed before Execute, which blocks until the dialog closes.
        WhenModal<TDlgFeldRahmen>(std::move(Act));
        return TDlgFeldRahmen::Execute(*Feld, nullptr, PageIndex);
    }
};

// Walks the four pages collecting captions and help contexts, then, back on page 0, switches the
// kind to patterns, which reports 180. The list therefore ends 86, 96, 2, 113, 180. The apply
// button starts disabled, and discarding leaves the kind rtLinien.
TEST_F(DlgFeldRahmenTest, FourPagesTheKindsHelpAndTheFramesDistance)
{
    QStringList seiten;
    QList<int32_t> hilfe;
    QString abstand;
    bool unveraendert = false;
    Oeffne([&](TDlgFeldRahmen& Dialog) {
        EXPECT_EQ(Dialog.windowTitle(), QStringLiteral("Eigenschaften des Rahmen-Objektes:"));
        unveraendert = !Dialog.FraDlgButtons->BtnUebernehmen->isEnabled();
        for (int i = 0; i < Dialog.PageControl1->PageCount(); ++i) {
            seiten << Dialog.PageControl1->Pages(i)->Caption();
            Dialog.PageControl1->setCurrentIndex(i);
            hilfe << WidgetHelpContext(&Dialog);
        }
        abstand = Dialog.FraLageGroesse->LbAbstand->text();
        Dialog.PageControl1->setCurrentIndex(0);
        Dialog.FraObjRahmen->PCRahmen->setCurrentIndex(rtMuster);
        hilfe << WidgetHelpContext(&Dialog);
        Dialog.FraDlgButtons->BtnVerwerfen->Click();
    });
    EXPECT_EQ(seiten, (QStringList{QStringLiteral("Eigenschaften des Rahmens"),
                                   QStringLiteral("Füllung des inneren Bereiches"),
                                   QStringLiteral("Lage + Größe des Rahmens"), QStringLiteral("Einrastpunkt")}));
    EXPECT_EQ(hilfe, (QList<int32_t>{86, 96, 2, 113, 180}));
    EXPECT_EQ(abstand, QStringLiteral("Abstand des Rahmens zum Rand:"));
    EXPECT_TRUE(unveraendert);
    EXPECT_EQ(Feld->RahmenType(), rtLinien);
}

TEST_F(DlgFeldRahmenTest, AcceptingRecordsOneStepAndDiscardingRestoresTheObject)
{
    // The same edits run twice, discarded and then accepted. Only accepting keeps rtBild and width
    // 125 (12.5 in tenths) and adds exactly one undo step. Discarding restores rtLinien and 50.
    for (const bool uebernehmen : {false, true}) {
        const int undo = UndoRedo->UndoCount();
        EXPECT_EQ(Oeffne([uebernehmen](TDlgFeldRahmen& Dialog) {
                      Dialog.FraObjRahmen->PCRahmen->setCurrentIndex(rtBild);
                      Change(Dialog.FraObjRahmen->FIBRaBreite, 12.5);
                      Dialog.FraInnereFuellung->CBFuellInnen->SetChecked(true);
                      (uebernehmen ? Dialog.FraDlgButtons->BtnUebernehmen : Dialog.FraDlgButtons->BtnVerwerfen)
                          ->Click();
                  }),
                  uebernehmen);
        EXPECT_EQ(Feld->RahmenType(), uebernehmen ? rtBild : rtLinien);
        EXPECT_EQ(Feld->BilderRahmenBreite(), uebernehmen ? 125 : 50);
        EXPECT_EQ(UndoRedo->UndoCount(), undo + (uebernehmen ? 1 : 0));
    }
    EXPECT_EQ(LetzterSchritt(), QStringLiteral("geändert"));
}

}  // namespace
