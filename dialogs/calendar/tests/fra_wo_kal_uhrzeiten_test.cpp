/*
 * Tests the week-calendar time-scale page, which binds to a TFeldWochenKal. Unlike the
 * appointments page, this page loads at once even while hidden. Loading shows stored values
 * without writing them back or sending a notice. The fixture counts OnChanged notices. The tests
 * cover the format, step and alignment combos, the per-day checks, the fixed or relative width
 * inputs, the panel that the scale switch governs, and the clamping of the hour inputs.
 */
#include "calendar/feld_wo_kal.h"
#include "controls/data_combo_box.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "dialogs/calendar/fra_wo_kal_uhrzeiten.h"
#include "platform/gdiplus/gp_string_format.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <memory>

namespace {

struct FraWoKalUhrzeitenTest : ::testing::Test {
    FraWoKalUhrzeitenTest() { Frame.OnChanged = [this](TObject*) { ++Meldungen; }; }

    std::unique_ptr<TFeldWochenKal> Feld = std::make_unique<TFeldWochenKal>(nullptr, nullptr, 0, 0);
    TFraWoKalUhrzeiten Frame;
    int Meldungen = 0;
};

TEST_F(FraWoKalUhrzeitenTest, AHiddenPageLoadsAtOnceWithoutANotice)
{
    Feld->SetTagUZFormat(uzfSt0MinN);
    Feld->SetTagUZSchritt(uzs2Stunden);
    Feld->SetTagUZZeigen(5, false);
    Feld->SetTagUZBreite(false);
    Feld->SetTagUZRelativ(7.6f);
    Frame.SetInfos(Feld.get());
    // MustUpdate is false even though the frame was never shown: this page loads as soon as it is
    // bound.
    EXPECT_FALSE(Frame.MustUpdate());
    // The format and step combos use the enum value as the item index, so uzfSt0MinN selects its
    // own row.
    EXPECT_EQ(Frame.CBUhrzeitFormat->ItemIndex(), int(uzfSt0MinN));
    EXPECT_EQ(Frame.CBUhrzeitFormat->itemText(uzfSt0MinN), QStringLiteral("Stunden (mit Vornull) und Minuten: 09:00"));
    EXPECT_EQ(Frame.CBUhrzeitSchritte->ItemIndex(), int(uzs2Stunden));
    // Day 5 was switched off and the others keep their default; day 6 shows the default as
    // checked.
    EXPECT_FALSE(Frame.CBUhrzeitTage[5]->isChecked());
    EXPECT_TRUE(Frame.CBUhrzeitTage[6]->isChecked());
    // The relative width 7.6 is shown rounded to 8, and the last check below confirms that the
    // load leaves the stored 7.6 unchanged.
    EXPECT_EQ(Frame.IIUhrzeitRelativ->Value(), 8);
    // TagUZBreite false selects the relative radio button.
    EXPECT_TRUE(Frame.RBUhrzeitRelativ->isChecked());
    EXPECT_EQ(Meldungen, 0);
    EXPECT_FLOAT_EQ(Feld->TagUZRelativ(), 7.6f);
}

TEST_F(FraWoKalUhrzeitenTest, TheScaleGovernsTheMiddleRowsAndTheWidthInputs)
{
    Feld->SetTagUhrzeiten(true);
    Feld->SetTagUZBreite(true);
    Frame.show();
    Frame.SetInfos(Feld.get());
    // With the scale on, the middle-rows panel is disabled, and with fixed width on, only the
    // fixed input is enabled.
    EXPECT_FALSE(Frame.PnTFZeilenMitte->Enabled());
    EXPECT_TRUE(Frame.FIUhrzeitFest->isEnabled());
    EXPECT_FALSE(Frame.IIUhrzeitRelativ->isEnabled());
    Frame.CPUhrzeiten->SetChecked(false);
    EXPECT_FALSE(Feld->TagUhrzeiten());
    EXPECT_TRUE(Frame.PnTFZeilenMitte->Enabled());
    Frame.CPUhrzeiten->SetChecked(true);
    EXPECT_FALSE(Frame.PnTFZeilenMitte->Enabled());
    // Choosing the relative radio button clears TagUZBreite and swaps which width input is
    // enabled.
    Frame.RBUhrzeitRelativ->setChecked(true);
    EXPECT_FALSE(Feld->TagUZBreite());
    EXPECT_TRUE(Frame.IIUhrzeitRelativ->isEnabled());
    EXPECT_FALSE(Frame.FIUhrzeitFest->isEnabled());
    // Three notices: scale off, scale on and the width mode.
    EXPECT_EQ(Meldungen, 3);
}

TEST_F(FraWoKalUhrzeitenTest, TheAlignmentCarriesItsValueAndShowsAgainAfterAReload)
{
    Frame.SetInfos(Feld.get());
    // Index 2 shows "Unten"; the OnChange call on the next line stores its value,
    // StringAlignmentFar.
    Frame.CBUhrzeitVAusr->SetItemIndex(2);
    EXPECT_EQ(Frame.CBUhrzeitVAusr->currentText(), QStringLiteral("Unten"));
    Frame.CBUhrzeitVAusr->OnChange(Frame.CBUhrzeitVAusr);
    EXPECT_EQ(Feld->TagUZVertAusr(), StringAlignmentFar);
    // Setting the index without calling OnChange stores nothing, so binding again brings back the
    // stored "Unten".
    Frame.CBUhrzeitVAusr->SetItemIndex(0);
    Frame.SetInfos(Feld.get());
    EXPECT_EQ(Frame.CBUhrzeitVAusr->currentText(), QStringLiteral("Unten"));
    Frame.CBUhrzeitFormat->SetItemIndex(uzfNurStK);
    Frame.CBUhrzeitFormat->OnChange(Frame.CBUhrzeitFormat);
    EXPECT_EQ(Feld->TagUZFormat(), uzfNurStK);
    Frame.CBUhrzeitTage[0]->SetChecked(false);
    EXPECT_FALSE(Feld->TagUZZeigen(0));
    // Three notices: the alignment, the format and day 0. The unhandled index change and the
    // reload add none.
    EXPECT_EQ(Meldungen, 3);
}

TEST_F(FraWoKalUhrzeitenTest, HoursKeepTheirLimitsWithoutAMessage)
{
    Frame.show();
    Frame.SetInfos(Feld.get());
    // 13 is above the input's maximum of 12, as the clamped value below shows.
    Frame.IIUhrzeitVon->Edit()->setText(QStringLiteral("13"));
    // The dialog may not apply yet; the posted leave check pulls the value
    // to its bound, with no message to answer.
    EXPECT_FALSE(InputCanExit(Frame.IIUhrzeitVon->Edit()));
    // Running the posted events lets the posted leave check clamp the value before the asserts; no
    // modal message may be left open.
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(Frame.IIUhrzeitVon->Value(), 12);
    EXPECT_EQ(Feld->TagUZVon(), 12);
    // Clamping writes 12 into the field and sends one notice.
    EXPECT_EQ(Meldungen, 1);
}

}  // namespace
