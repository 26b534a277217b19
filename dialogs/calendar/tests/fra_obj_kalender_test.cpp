/*
 * Tests the calendar layout frame for month and half-month arrangements, using a fixture that
 * binds a new field and counts change notices and arrangement changes separately. Choosing an
 * arrangement in CBDarstArt switches the page in PCKalInfos, writes the type to the field and
 * raises only the arrangement event, while loading a field through SetInfos raises neither event.
 * Controls on each page write to the field at once and enable or disable the controls that depend
 * on them. The month offset input is range checked and names its month through MonatOffsetText,
 * which reads the global current month and year.
 */
#include "dialogs/common/tests/dialog_test_util.h"
#include "base/program_identity.h"
#include "calendar/feld_kalender.h"
#include "controls/data_combo_box.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "dialogs/calendar/fra_obj_kalender.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QStackedWidget>

#include <memory>

namespace {

// The layout page bound to a new calendar object, counting its events.
struct FraObjKalenderTest : ::testing::Test {
    FraObjKalenderTest()
    {
        // The handlers are assigned before SetInfos, so any event raised during loading would be
        // counted; the tests expect both counters to stay at zero after loading.
        Frame.OnChanged = [this](TObject*) { ++Meldungen; };
        Frame.OnKalTypeChanged = [this](TObject*) { ++TypWechsel; };
        Frame.SetInfos(Feld.get());
    }
    void Waehle(TKalenderType Art)
    {
        // Sets the entry and then calls OnChange by hand, when one is assigned, so the frame
        // reacts as it would to a user's choice.
        Frame.CBDarstArt->SetValue(Art);
        if (Frame.CBDarstArt->OnChange)
            Frame.CBDarstArt->OnChange(Frame.CBDarstArt);
    }

    std::unique_ptr<TFeldKalender> Feld = std::make_unique<TFeldKalender>(nullptr, nullptr, 0, 0);
    TFraObjKalender Frame;
    int Meldungen = 0;
    int TypWechsel = 0;
};

TEST_F(FraObjKalenderTest, TheArrangementsAreListedInTheirOrderCarryingTheirOrdinals)
{
    // Combo entry i carries ordinal reihenfolge[i]. Ordinals 12 to 18 are listed before 7 to 11,
    // so entry 7 carries ordinal 12 and reads "Halber Monat". The 20 entries share 11 pages.
    const int reihenfolge[] = {0, 1, 2, 3, 4, 5, 6, 12, 13, 14, 15, 16, 17, 18, 7, 8, 9, 10, 11, 19};
    ASSERT_EQ(Frame.CBDarstArt->count(), 20);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Frame.CBDarstArt->Values(i), reihenfolge[i]) << i;
    EXPECT_EQ(Frame.CBDarstArt->itemText(7), QStringLiteral("Halber Monat"));
    EXPECT_EQ(Frame.PCKalInfos->count(), 11);
}

TEST_F(FraObjKalenderTest, ANewArrangementRaisesItsOwnEventOnceAndLoadingRaisesNothing)
{
    EXPECT_EQ(Meldungen, 0);
    EXPECT_EQ(TypWechsel, 0);
    Waehle(ktMonatSpalte2);
    EXPECT_EQ(Feld->KalenderType(), ktMonatSpalte2);
    EXPECT_EQ(TypWechsel, 1);
    EXPECT_EQ(Meldungen, 0);
    EXPECT_EQ(Frame.PCKalInfos->currentWidget(), Frame.TSMSpalte2);
    EXPECT_EQ(Frame.AktHelpContext(), 2141);

    // Loading a second field shows its half-month page with the second half enabled and the first
    // disabled. It raises no event and leaves the first field's chosen arrangement unchanged.
    TFeldKalender anderes(nullptr, nullptr, 0, 0);
    anderes.SetKalenderType(ktHalberMonat);
    anderes.SetHMHaelfte2(true);
    Frame.SetInfos(&anderes);
    EXPECT_EQ(TypWechsel, 1);
    EXPECT_EQ(Meldungen, 0);
    EXPECT_EQ(Frame.PCKalInfos->currentWidget(), Frame.TSHMonat);
    EXPECT_TRUE(Frame.RBHMHaelfte2->isChecked());
    EXPECT_FALSE(Frame.PnHMHaelfte1->Enabled());
    EXPECT_TRUE(Frame.PNHMHaelfte2->Enabled());
    EXPECT_EQ(Feld->KalenderType(), ktMonatSpalte2);
}

TEST_F(FraObjKalenderTest, OneColumnAndOneRowShareAPageWithTheirOwnWording)
{
    Waehle(ktMonatSpalte1);
    EXPECT_EQ(Frame.PCKalInfos->currentWidget(), Frame.TSMSpZe1);
    EXPECT_TRUE(Frame.CBImmer31->text().contains(QStringLiteral("31 Zeilen")));
    EXPECT_EQ(Frame.CBDynGroesse->text(), QStringLiteral("Die Zeilenhöhe ist variabel."));
    Waehle(ktMonatZeile1);
    EXPECT_EQ(Frame.PCKalInfos->currentWidget(), Frame.TSMSpZe1);
    EXPECT_TRUE(Frame.CBImmer31->text().contains(QStringLiteral("31 Spalten")));
    EXPECT_EQ(Frame.CBDynGroesse->text(), QStringLiteral("Die Spaltenbreite ist variabel."));

    // With Immer31 checked, the variable-size box is disabled. The two toggles raise two notices,
    // because choosing the arrangements raised none.
    Frame.CBImmer31->setChecked(false);
    EXPECT_FALSE(Feld->Immer31());
    EXPECT_TRUE(Frame.CBDynGroesse->isEnabled());
    Frame.CBImmer31->setChecked(true);
    EXPECT_TRUE(Feld->Immer31());
    EXPECT_FALSE(Frame.CBDynGroesse->isEnabled());
    EXPECT_EQ(Meldungen, 2);
}

TEST_F(FraObjKalenderTest, TwoColumnsEnableTheirBoxesByTheSplitAndTheFixedBox)
{
    Waehle(ktMonatSpalte2);
    // Immer16 disables both fixed boxes. With Mind15 the fixed box is enabled, and the row box is
    // enabled exactly when the fixed box is checked.
    Frame.RBMSp2Immer16->setChecked(true);
    EXPECT_EQ(Feld->M2SUmbruch(), m2sImmer16);
    EXPECT_FALSE(Frame.CBMSp2KastenFest->isEnabled());
    EXPECT_FALSE(Frame.CBMSp2ZeilenFest->isEnabled());

    Frame.RBMSp2Mind15->setChecked(true);
    EXPECT_EQ(Feld->M2SUmbruch(), m2sMind15);
    EXPECT_TRUE(Frame.CBMSp2KastenFest->isEnabled());
    EXPECT_EQ(Frame.CBMSp2ZeilenFest->isEnabled(), Frame.CBMSp2KastenFest->isChecked());
    Frame.CBMSp2KastenFest->setChecked(true);
    EXPECT_TRUE(Frame.CBMSp2ZeilenFest->isEnabled());
    Frame.CBMSp2KastenFest->setChecked(false);
    EXPECT_FALSE(Frame.CBMSp2ZeilenFest->isEnabled());

    // The box shows whether the row height is variable.
    Frame.CBMSp2KastenFest->setChecked(true);
    const bool fest = Feld->M2SZeilenFest();
    // Toggling the row box flips the stored flag, and the box stays checked exactly when the
    // stored flag is false.
    Frame.CBMSp2ZeilenFest->setChecked(!Frame.CBMSp2ZeilenFest->isChecked());
    EXPECT_EQ(Feld->M2SZeilenFest(), !fest);
    EXPECT_EQ(Frame.CBMSp2ZeilenFest->isChecked(), !Feld->M2SZeilenFest());
}

TEST_F(FraObjKalenderTest, TheMonthBlockOptionsStoreTheirChoices)
{
    Waehle(ktMonatBlock1);
    // Six rows disables the five-row panel, and NurMonat disables the panel of the Alles option.
    Frame.RBMBlock1Zeilen6->setChecked(true);
    EXPECT_EQ(Feld->Zeilen(), 6);
    EXPECT_FALSE(Frame.PnMBlock1Zeilen5->Enabled());
    Frame.RBMBlock1Zeilen5->setChecked(true);
    EXPECT_EQ(Feld->Zeilen(), 5);
    EXPECT_TRUE(Frame.PnMBlock1Zeilen5->Enabled());
    Frame.RBMBlock1ImmerEnde->setChecked(true);
    EXPECT_EQ(Feld->TageDoppelt(), tdEnde);
    EXPECT_EQ(Frame.CBMBlock1DynZeilenHoehe->text(),
              QStringLiteral("Zeilenhöhen werden dynamisch angepasst\num leere Zeilen zu vermeiden."));

    Frame.RBMBlock2Alles->setChecked(true);
    EXPECT_FALSE(Feld->NurMonat());
    EXPECT_TRUE(Frame.PnMBlock2Alles->Enabled());
    Frame.RBMBlock2NurMonat->setChecked(true);
    EXPECT_TRUE(Feld->NurMonat());
    EXPECT_FALSE(Frame.PnMBlock2Alles->Enabled());
    Frame.RBMB2SpaSechs->setChecked(true);
    EXPECT_EQ(Feld->MB2Spalten(), msImmerSechs);
}

TEST(MonatOffsetTextTest, TheShiftedMonthIsNamedWithItsYear)
{
    // MonatOffsetText reads the globals AktMonat and AktJahr, so they are set for each case and
    // restored after the loop; EXPECT does not end the test, so the restore always runs. Example:
    // December 2020 is month index 11, and adding 23 gives 34, which is year 2020 + 34/12 = 2022
    // and month 34%12+1 = 11, November.
    const uint16_t monat = AktMonat, jahr = AktJahr;
    struct Fall {
        uint16_t Monat, Jahr;
        int32_t Offset;
        const char* Text;
    };
    for (const Fall& fall : {Fall{12, 2020, 0, "Dezember 2020"}, Fall{12, 2020, 1, "Januar 2021"},
                             Fall{12, 2020, 23, "November 2022"}, Fall{1, 2021, -12, "Januar 2020"}}) {
        AktMonat = fall.Monat;
        AktJahr = fall.Jahr;
        EXPECT_EQ(MonatOffsetText(fall.Offset), QString::fromUtf8(fall.Text)) << fall.Offset;
    }
    AktMonat = monat;
    AktJahr = jahr;
}

TEST_F(FraObjKalenderTest, AnOffsetOutOfRangeIsRefusedWithTheRangeMessage)
{
    Frame.show();
    Feld->SetMonatOffset(2);
    Frame.SetInfos(Feld.get());
    // 24 is one past the upper limit of 23. The entry is refused, the message box is answered, the
    // stored offset stays 2 and no notice is raised.
    Frame.IIOffset->Edit()->setText(QStringLiteral("24"));
    EXPECT_FALSE(InputCanExit(Frame.IIOffset->Edit()));
    auto meldung = dialog_test::AnswerMessage(1);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(meldung->Title, QStringLiteral("Fehlerhafter Wert!"));
    EXPECT_TRUE(meldung->Text.contains(QStringLiteral("zwischen -12 und 23 liegen!"))) << meldung->Text.toStdString();
    EXPECT_EQ(Feld->MonatOffset(), 2);
    EXPECT_EQ(Meldungen, 0);
}

TEST_F(FraObjKalenderTest, AnOffsetIsStoredAndNamesTheMonthItMeans)
{
    // A valid offset is stored, the label beside it shows the text MonatOffsetText gives for that
    // offset, and one notice is raised.
    Frame.IIOffset->SetValue(2);
    Frame.IIOffset->OnChangeValue(Frame.IIOffset);
    EXPECT_EQ(Feld->MonatOffset(), 2);
    EXPECT_EQ(Frame.TxtEntspricht->text(), MonatOffsetText(2));
    EXPECT_EQ(Meldungen, 1);
}

}  // namespace
