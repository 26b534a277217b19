/*
 * Tests for the form-field dialog and its outline frame, driven the way a user drives them. Values
 * are set and then the control's change handler is called, so each step takes the same path as an
 * edit. FraObjFormTest binds the outline frame to a field together with a position page and a
 * text-direction page, and counts the change and help events the frame raises. DlgFeldFormTest
 * opens the whole dialog modally, acts inside it through WhenModal, and then checks the field and
 * the undo steps that accepting or discarding left behind.
 */
#include "dialogs/objects/dlg_feld_form.h"

#include "dialogs/common/tests/dialog_test_util.h"
#include "base/environment.h"
#include "controls/app_help.h"
#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/my_tab_ctrls.h"
#include "controls/num_input.h"
#include "controls/prompt_editing.h"
#include "dialogs/editors/text/fra_schrift_effekte.h"
#include "dialogs/editors/text/fra_text.h"
#include "dialogs/editors/text/fra_text_infos.h"
#include "dialogs/objects/fra_lage_groesse.h"
#include "dialogs/objects/fra_obj_form.h"
#include "dialogs/objects/fra_polygon_infos.h"
#include "dialogs/objects/fra_rundungen.h"
#include "dialogs/objects/tests/objects_fixture.h"
#include "drawing/shape_params.h"
#include "objects/feld_form.h"

#include <QLabel>
#include <QStackedWidget>
#include <QTimer>

#include <functional>

using dialog_test::AnswerMessage;
using dialog_test::Change;
using dialog_test::WhenModal;

namespace {

using FormFixture = FeldFixture<TFeldForm>;

// A whole number entered as the user does.
void Setze(TIntInput* Input, int32_t Value)
{
    // Setting the value alone raises no change event, so the handler is called by hand as the
    // control itself would.
    Input->SetValue(Value);
    Input->OnChangeValue(Input);
}

void Waehle(TDataComboBox* Box, intptr_t Wert)
{
    // The item is picked by the data stored with it, not by its position in the list.
    Box->SetData(Wert);
    Box->OnChange(Box);
}

// The outline frame bound with its two sibling pages, as the dialog binds it.
struct FraObjFormTest : FormFixture {
    void SetUp() override
    {
        FormFixture::SetUp();
        // The position page must know the field before Binde, because binding the frame switches
        // the height input on that page on or off.
        Lage.SetFeld(Feld.get(), QString(), false);
        Frame.OnFormChanged = [this](TObject*) { ++Aenderungen; };
        Frame.OnHelpContext = [this](TObject*, int32_t Context) { Hilfe = Context; };
    }
    // Binding fires the help event once and leaves the change counter as it is; the tests below
    // check both.
    void Binde() { Frame.SetInfos(Feld.get(), &TextInfos, &Lage); }

    TFraLageGroesse Lage;
    TFraTextInfos TextInfos;
    TFraObjForm Frame;
    // Counts OnFormChanged events since SetUp; each user edit in the tests adds one.
    int Aenderungen = 0;
    // Holds -1 until the frame reports a help context, so a missing report is told apart from
    // context 0.
    int32_t Hilfe = -1;
};

TEST_F(FraObjFormTest, TheKindListOffersTwentyFourKindsWithoutTheThreeDimensionalStar)
{
    // The list has 24 entries. Entry 1 is the round rectangle, entries 3 and 23 carry the cushion
    // and diagonal-stripe kinds, and the three-dimensional star is not among them.
    ASSERT_EQ(Frame.CBFormType->count(), 24);
    EXPECT_EQ(Frame.CBFormType->itemText(1), QStringLiteral("Abgerundetes Rechteck"));
    EXPECT_EQ(Frame.CBFormType->Items().GetObject(3), ftKissen);
    EXPECT_EQ(Frame.CBFormType->Items().GetObject(23), ftDiagStreifen);
    EXPECT_EQ(Frame.CBFormType->Items().IndexOfObject(ftStern3D), -1);
}

// One case of the kind table: the kind to load, an optional change to the field before binding,
// the help context expected, and the checks to run afterwards.
struct TArtFall {
    const char* Name;
    TFormTyp Art;
    std::function<void(TFeldForm&)> Vorher;
    int32_t Hilfe;
    std::function<void(FraObjFormTest&)> Pruefe;
};

TEST_F(FraObjFormTest, EachKindShowsItsPageItsParametersAndItsHelpAndTellsTheSiblingPages)
{
    // The page of the kind stack that binding brought to the front.
    const auto seite = [](FraObjFormTest& T) { return T.Frame.PCFormArt->currentWidget(); };
    const std::vector<TArtFall> faelle = {
        {"round rectangle", ftRoundRect, nullptr, 21,
         [&](FraObjFormTest& T) {
             EXPECT_EQ(seite(T), T.Frame.TSSimply);
             EXPECT_FALSE(T.Frame.FraRundungen->isHidden());
             EXPECT_EQ(T.Frame.FraRundungen->LbTitel->text(), QStringLiteral(" Rundungen: "));
             EXPECT_TRUE(T.Frame.PnAlteForm->isHidden());
         }},
        {"octagon", ftAchteck, nullptr, 14,
         [](FraObjFormTest& T) {
             EXPECT_EQ(T.Frame.FraRundungen->LbTitel->text(), QStringLiteral(" Abflachungen: "));
         }},
        {"standing hexagon", ftSechseckV, nullptr, 18,
         [](FraObjFormTest& T) {
             EXPECT_TRUE(T.Frame.FraRundungen->isHidden());
             EXPECT_FALSE(T.Frame.PnAlteForm->isHidden());
         }},
        {"concave cross", ftKreuz2, [](TFeldForm& F) { F.RahmenForm().FormInfos().SetRelValue(60); }, 29,
         [&](FraObjFormTest& T) {
             EXPECT_EQ(seite(T), T.Frame.TSKreuz);
             // The input shows at most 45, which is the bound the range test further down also
             // hits with 46. The stored 60 stays untouched, so binding limits only what is
             // displayed.
             EXPECT_EQ(T.Frame.IIKrRelativ->Value(), 45);
             EXPECT_EQ(T.Feld->RahmenForm().FormInfos().RelValue(), 60);
         }},
        {"trapezium turned by 300°", ftTrapez, [](TFeldForm& F) { F.RahmenForm().FormInfos().SetDrehung(300); }, 39,
         [&](FraObjFormTest& T) {
             EXPECT_EQ(seite(T), T.Frame.TSParalell);
             EXPECT_EQ(T.Frame.LbBasisseite->text(),
                       QStringLiteral("Die der Basisseite gegenüberliegende Seite hat eine Länge"));
             EXPECT_EQ(T.Frame.LbBasisLaenge->text(), QStringLiteral("von                      % der Basisseite."));
             // A turn of 300 checks the 270 button, while the stored turn stays at 300.
             EXPECT_TRUE(T.Frame.RBDeg270->isChecked());
             EXPECT_FLOAT_EQ(T.Feld->RahmenForm().FormInfos().Drehung(), 300);
         }},
        {"parallelogram", ftParallel, nullptr, 30,
         [](FraObjFormTest& T) {
             EXPECT_EQ(T.Frame.LbBasisLaenge->text(),
                       QStringLiteral("von                      % der entsprechenden Feldseite."));
             EXPECT_TRUE(T.Frame.RBDeg0->isChecked());
         }},
        {"diagonal stripe with equal sides", ftDiagStreifen, [](TFeldForm& F) { F.SetGleichseitig(true); }, 39,
         [&](FraObjFormTest& T) {
             EXPECT_EQ(seite(T), T.Frame.TSStreifen);
             for (QWidget* r : {static_cast<QWidget*>(T.TextInfos.RBRichtKreisfoermig),
                                static_cast<QWidget*>(T.TextInfos.RBRichtGeschwungen),
                                static_cast<QWidget*>(T.TextInfos.RBRichtFormFuellung)})
                 EXPECT_FALSE(r->isEnabled());
             // Loading disabled the height for the equal sides; the stripe
             // leaves it so.
             EXPECT_FALSE(T.Lage.PnHoehe->Enabled());
         }},
        {"rectangle", ftRechteck, nullptr, 18,
         [](FraObjFormTest& T) {
             // The case runs after the stripe case, so this checks that a rectangle switches the
             // direction buttons and the height back on.
             EXPECT_TRUE(T.TextInfos.RBRichtKreisfoermig->isEnabled());
             EXPECT_TRUE(T.TextInfos.RBRichtFormFuellung->isEnabled());
             EXPECT_TRUE(T.Lage.PnHoehe->Enabled());
         }},
    };
    for (const TArtFall& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        // A fresh field for each case keeps the turn, the relative value and Gleichseitig of one
        // case from leaking into the next.
        Feld = std::make_unique<TFeldForm>(Bereich, nullptr, 0, 0);
        Feld->SetLayer(nullptr);
        Lage.SetFeld(Feld.get(), QString(), false);
        // Disabled by the kind shown before.
        TextInfos.FormChanged(TTextRichtungen::FromBits(0xE0));
        Feld->RahmenForm().SetForm(fall.Art);
        if (fall.Vorher)
            fall.Vorher(*Feld);
        // Reset so that the check below proves this bind, and not an earlier one, reported the
        // help context.
        Hilfe = -1;
        Binde();
        EXPECT_EQ(Hilfe, fall.Hilfe);
        EXPECT_EQ(Frame.HelpContext(), fall.Hilfe);
        EXPECT_EQ(Aenderungen, 0);
        fall.Pruefe(*this);
    }
}

TEST_F(FraObjFormTest, AChosenKindIsStoredAndReportedWithTheLaidOutTextDropped)
{
    Binde();
    // Choosing a kind stores it, brings its page up, reports the new kind's help context and
    // raises exactly one change event.
    Waehle(Frame.CBFormType, ftStern);
    EXPECT_EQ(Feld->FormTyp(), ftStern);
    EXPECT_EQ(Frame.PCFormArt->currentWidget(), Frame.TSPolygon);
    // A star's point count starts at 5, so the star input's lower bound is 5.
    EXPECT_EQ(Frame.FraPolygonInfos->IIEcken->Min(), 5);
    EXPECT_EQ(Hilfe, 36);
    EXPECT_EQ(Aenderungen, 1);

    // Editing the point count is a second change event.
    Setze(Frame.FraPolygonInfos->IIEcken, 7);
    EXPECT_EQ(Feld->RahmenForm().FormInfos().Ecken(), 7);
    EXPECT_EQ(Aenderungen, 2);

    Waehle(Frame.CBFormType, ftParallel);
    Frame.RBDeg90->click();
    EXPECT_FLOAT_EQ(Feld->RahmenForm().FormInfos().Drehung(), 90);
    Setze(Frame.IIRelBasis, 70);
    EXPECT_EQ(Feld->RahmenForm().FormInfos().RelValue(), 70);

    Waehle(Frame.CBFormType, ftDiagStreifen);
    Frame.RBDStrObenLinks->click();
    Setze(Frame.IIDStrHoehe, 50);
    EXPECT_EQ(Feld->DStrPosition(), fdspObenLinks);
    EXPECT_EQ(Feld->DStrHoehe(), 50);

    Waehle(Frame.CBFormType, ftErhTafel);
    Frame.RBRaAngabe->click();
    EXPECT_FALSE(Feld->RahmenAuto());
    EXPECT_TRUE(Frame.PnRaAngabe->Enabled());
    // The line style is set by list index and the change handler is then fired by hand.
    Frame.CBTLStil->SetItemIndex(DashStyleDot);
    Frame.CBTLStil->OnChange(Frame.CBTLStil);
    EXPECT_EQ(Feld->TLStil(), DashStyleDot);
    Change(Frame.FIRahmenBreite, 2.5);
    // The input shows 2.5 while the field holds 25, a factor of ten between shown and stored
    // width; the position page below uses the same factor, where 30 becomes 300.
    EXPECT_FLOAT_EQ(Feld->RahmenBreite(), 25);
}

TEST_F(FraObjFormTest, EqualSidesMakeTheHeightTheWidthAndSwitchTheHeightOffOnlyForRectangularKinds)
{
    Feld->SetWidth(500);
    Feld->SetHeight(300);
    Binde();
    ASSERT_TRUE(Lage.PnHoehe->Enabled());
    // With a width of 500 and a height of 300, switching equal sides on sets the height to 500 and
    // disables the height input, in one change event.
    Frame.CBGleichseitig->click();
    EXPECT_TRUE(Feld->Gleichseitig());
    EXPECT_FLOAT_EQ(Feld->Height(), 500);
    EXPECT_FALSE(Lage.PnHoehe->Enabled());
    EXPECT_EQ(Aenderungen, 1);

    // A polygon keeps Gleichseitig set, but the height becomes editable again; choosing an oval
    // turns it off once more.
    Waehle(Frame.CBFormType, ftPolygon);
    EXPECT_TRUE(Lage.PnHoehe->Enabled());
    EXPECT_TRUE(Feld->Gleichseitig());
    Waehle(Frame.CBFormType, ftOval);
    EXPECT_FALSE(Lage.PnHoehe->Enabled());

    // Switching equal sides off enables the height even though the oval is still the kind.
    Frame.CBGleichseitig->click();
    EXPECT_FALSE(Feld->Gleichseitig());
    EXPECT_TRUE(Lage.PnHoehe->Enabled());
}

TEST_F(FraObjFormTest, PercentInputsRefuseValuesAboveTheirBoundWithTheRangeMessage)
{
    Binde();
    Frame.show();
    // Taken before the edits, to show that refused text is never written to the field.
    const int32_t relativ = Feld->RahmenForm().FormInfos().RelValue();
    const std::vector<std::pair<TIntInput*, const char*>> faelle = {
        {Frame.IIKrRelativ, "46"}, {Frame.IIRelBasis, "101"}, {Frame.IIDStrHoehe, "101"}};
    for (const auto& [input, text] : faelle) {
        SCOPED_TRACE(text);
        input->Edit()->setText(QString::fromLatin1(text));
        // The leave check fails at once, and the range message follows later.
        EXPECT_FALSE(InputCanExit(input->Edit()));
        // The message comes from the posted leave check.
        auto meldung = AnswerMessage(1);
        // Two passes of the event loop: one runs the posted leave check, and one lets the answered
        // message box finish.
        QApplication::processEvents();
        QApplication::processEvents();
        EXPECT_EQ(meldung->Title, QStringLiteral("Fehlerhafter Wert!"));
    }
    EXPECT_EQ(Feld->RahmenForm().FormInfos().RelValue(), relativ);
    // 33 is the stripe height the fixture's field starts with, unchanged by the refused 101.
    EXPECT_EQ(Feld->DStrHoehe(), 33);
}

// ---- The dialog

struct DlgFeldFormTest : FormFixture {
    void TearDown() override
    {
        // The dialog is a shared instance, and freeing it gives each test a newly built dialog.
        TDlgFeldForm::FreeInstance();
        FormFixture::TearDown();
    }
    // Registers Act to run once the dialog is modal, then opens the dialog on PageIndex and
    // returns what Execute returns (true after accepting, false after discarding in these tests).
    bool Oeffne(std::function<void(TDlgFeldForm&)> Act, int32_t PageIndex = 0)
    {
        WhenModal<TDlgFeldForm>(std::move(Act));
        return TDlgFeldForm::Execute(*Feld, nullptr, PageIndex);
    }
    // The field copy held by the newest undo step, which is the state before the dialog's change.
    const TFeldForm& SchrittFeld() const
    {
        return static_cast<const TFeldForm&>(
            *static_cast<const TUndoField*>(UndoRedo->UndoItem(UndoRedo->UndoCount() - 1))->Feld());
    }
};

TEST_F(DlgFeldFormTest, ANewStarWithSevenPointsAndATextIsAcceptedAsOneNewStep)
{
    // A field marked new makes the accepted dialog record a "neu" step instead of "geändert".
    Feld->SetIstNeu(true);
    QStringList seiten;
    EXPECT_TRUE(Oeffne([&](TDlgFeldForm& Dialog) {
        for (int i = 0; i < Dialog.PageControl1->PageCount(); ++i)
            seiten << Dialog.PageControl1->Pages(i)->Caption();
        // The kind's frame shows whole above the text.
        EXPECT_GE(Dialog.FraObjForm->height(), Dialog.FraObjForm->childrenRect().bottom());
        EXPECT_GE(Dialog.FraText->y(), Dialog.FraObjForm->geometry().bottom());
        Waehle(Dialog.FraObjForm->CBFormType, ftStern);
        Setze(Dialog.FraObjForm->FraPolygonInfos->IIEcken, 7);
        Dialog.FraText->MmText->setPlainText(QStringLiteral("Hallo"));
        Dialog.FraDlgButtons->BtnUebernehmen->Click();
    }));
    EXPECT_EQ(seiten, (QStringList{"Eigenschaften der Form", "Textformatierung", "Schrifteffekte", "Schrift",
                                   "Rahmen + Füllung", "Formschatten", "Lage + Größe der Form", "Einrastpunkt"}));
    EXPECT_EQ(Feld->FormTyp(), ftStern);
    EXPECT_EQ(Feld->RahmenForm().FormInfos().Ecken(), 7);
    EXPECT_EQ(Feld->Text(), QStringLiteral("Hallo"));
    ASSERT_EQ(UndoRedo->UndoCount(), 1);
    EXPECT_EQ(LetzterSchritt(), QStringLiteral("neu"));
}

TEST_F(DlgFeldFormTest, AnAcceptedStripeIsOneChangedStepHoldingTheStarAndADiscardRestoresTheStar)
{
    Feld->RahmenForm().SetForm(ftStern);
    Feld->RahmenForm().FormInfos().SetEcken(7);
    Feld->SetText(QStringLiteral("Hallo"));
    const int32_t relativ = Feld->RahmenForm().FormInfos().RelValue();
    QString hinweis;
    EXPECT_TRUE(Oeffne([&](TDlgFeldForm& Dialog) {
        Waehle(Dialog.FraObjForm->CBFormType, ftDiagStreifen);
        // Asks the direction page why the circular direction is greyed out; the answer names the
        // chosen kind.
        Dialog.FraTextInfos->OnGetDisabledText(Dialog.FraTextInfos, Dialog.FraTextInfos->RBRichtKreisfoermig, hinweis);
        Dialog.FraDlgButtons->BtnUebernehmen->Click();
    }));
    EXPECT_EQ(hinweis, QStringLiteral("Option ist bei der Form\r\"Diagonaler Streifen\" nicht verfügbar!"));
    EXPECT_EQ(Feld->FormTyp(), ftDiagStreifen);
    ASSERT_EQ(UndoRedo->UndoCount(), 1);
    EXPECT_EQ(LetzterSchritt(), QStringLiteral("geändert"));
    // The step holds the star from before the change, so undoing the step would bring the star
    // back.
    EXPECT_EQ(SchrittFeld().FormTyp(), ftStern);

    EXPECT_FALSE(Oeffne([](TDlgFeldForm& Dialog) {
        Waehle(Dialog.FraObjForm->CBFormType, ftKreuz1);
        Setze(Dialog.FraObjForm->IIKrRelativ, 20);
        // Typed text whose notice is still pending when the dialog goes.
        Dialog.FraText->MmText->setPlainText(QStringLiteral("Weg"));
        // Typing starts the text frame's timer, and the discard below must stop it.
        EXPECT_TRUE(Dialog.FraText->Timer1->isActive());
        Dialog.FraDlgButtons->BtnVerwerfen->Click();
    }));
    // Discarding restores the kind, the relative value and the text, and it adds no undo step.
    EXPECT_EQ(Feld->FormTyp(), ftDiagStreifen);
    EXPECT_EQ(Feld->RahmenForm().FormInfos().RelValue(), relativ);
    EXPECT_EQ(Feld->Text(), QStringLiteral("Hallo"));
    EXPECT_FALSE(TDlgFeldForm::Instance().FraText->Timer1->isActive());
    EXPECT_EQ(UndoRedo->UndoCount(), 1);
}

TEST_F(DlgFeldFormTest, WithoutAnAreaThePositionPageIsHiddenAndARequestForItOpensTheFirstPage)
{
    // Without an area the field has no position page.
    Feld->SetBereich(nullptr);
    int aktiv = -1;
    bool sichtbar = true;
    Oeffne(
        [&](TDlgFeldForm& Dialog) {
            aktiv = Dialog.PageControl1->currentIndex();
            sichtbar = Dialog.TSLageGroesse->TabVisible();
            Dialog.FraDlgButtons->BtnVerwerfen->Click();
        },
        6);
    EXPECT_EQ(aktiv, 0);
    EXPECT_FALSE(sichtbar);
    // The static page list still names all eight pages, including the hidden one.
    ASSERT_EQ(TDlgFeldForm::PageList().size(), 8u);
    EXPECT_EQ(TDlgFeldForm::PageList()[6].Caption, QStringLiteral("Lage + Größe der Form"));
}

TEST_F(DlgFeldFormTest, HelpFollowsTheKindOnTheFirstPageAndTheEffectPageOnTheFontEffects)
{
    Feld->RahmenForm().SetForm(ftKreuz3);
    int32_t ersteSeite = 0;
    int32_t effekte = 0;
    int32_t effektSeite = 0;
    Oeffne([&](TDlgFeldForm& Dialog) {
        // With the cross kind on the first page the dialog reports help context 27.
        ersteSeite = WidgetHelpContext(&Dialog);
        Dialog.PageControl1->setCurrentIndex(2);
        // On the font-effects page the dialog's help follows the effect tab that is shown, first
        // the one for effects and then the one for outlines.
        EXPECT_EQ(WidgetHelpContext(&Dialog), WidgetHelpContext(Dialog.FraSchriftEffekte->TSEffekte));
        Dialog.FraSchriftEffekte->PCSchriftEffekte->setCurrentIndex(1);
        effekte = WidgetHelpContext(&Dialog);
        effektSeite = WidgetHelpContext(Dialog.FraSchriftEffekte->TSUmriss);
        Dialog.FraDlgButtons->BtnVerwerfen->Click();
    });
    EXPECT_EQ(ersteSeite, 27);
    EXPECT_EQ(effekte, effektSeite);
}

TEST_F(DlgFeldFormTest, WithEqualSidesAWidthEnteredOnThePositionPageCarriesTheHeight)
{
    // Width and height start equal, so the height panel is already off when the dialog opens.
    Feld->SetGleichseitig(true);
    Feld->SetWidth(500);
    Feld->SetHeight(500);
    Oeffne([&](TDlgFeldForm& Dialog) {
        EXPECT_FALSE(Dialog.FraLageGroesse->PnHoehe->Enabled());
        // A width of 30 on the page is copied into the height input, and accepting stores 300 for
        // both, the tenfold factor between shown and stored size.
        Change(Dialog.FraLageGroesse->FIWidth, 30);
        EXPECT_DOUBLE_EQ(Dialog.FraLageGroesse->FIHeight->Value(), 30);
        Dialog.FraDlgButtons->BtnUebernehmen->Click();
    });
    EXPECT_FLOAT_EQ(Feld->Width(), 300);
    EXPECT_FLOAT_EQ(Feld->Height(), 300);
}

}  // namespace
