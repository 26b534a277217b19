/*
 * Tests the week-calendar appointments page, which binds to a TFeldWochenKal and writes each
 * control's change straight into it. The fixture counts the page's OnChanged notices so that each
 * test can check that loading sends none and each user change sends one. Binden shows the frame
 * before binding so the page loads at once. The tests cover the delayed load of a hidden page, how
 * the rotation switch controls the arrows box, and how the single-appointment font box is disabled
 * while keeping its font. They also check that font flags, size and colour reach the right font,
 * and that a new family keeps the stored style.
 */
#include "base/layout_fonts.h"
#include "calendar/feld_wo_kal.h"
#include "controls/color_stuff.h"
#include "controls/data_combo_box.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "dialogs/calendar/fra_wo_kal_termine.h"
#include "dialogs/calendar/wo_kal_schrift.h"
#include "drawing/gp_font_info.h"
#include "platform/vcl/string_list.h"
#include "text/font_info.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct FraWoKalTermineTest : ::testing::Test {
    // Each OnChanged call adds one to Meldungen, so the tests can count notices after every step.
    FraWoKalTermineTest() { Frame.OnChanged = [this](TObject*) { ++Meldungen; }; }
    void Binden()
    {
        // Showing comes first: a page bound while visible loads at once, so the controls already
        // hold the object's values when a test reads them.
        Frame.show();
        Frame.SetInfos(Feld.get());
    }

    // The field is owned here and outlives every binding, because the page keeps only the pointer
    // it gets from SetInfos.
    std::unique_ptr<TFeldWochenKal> Feld = std::make_unique<TFeldWochenKal>(nullptr, nullptr, 0, 0);
    TFraWoKalTermine Frame;
    int Meldungen = 0;
};

TEST_F(FraWoKalTermineTest, AHiddenPageLoadsOnFirstShowAndTheArrowsFollowRotation)
{
    Feld->SetTermGTDrehen(false);
    Feld->SetTermGTPfeile(true);
    Feld->ETerminFont().SetUseSize(true);
    Feld->ETerminFont().SetSize(14);
    // Bound while hidden, so nothing is loaded yet and MustUpdate must still be true; the show on
    // the next line does the load.
    Frame.SetInfos(Feld.get());
    EXPECT_TRUE(Frame.MustUpdate());
    Frame.show();
    EXPECT_TRUE(Frame.CBTermGTPfeile->isChecked());
    // With rotation off, the arrows box keeps its stored check but cannot be used.
    EXPECT_FALSE(Frame.CBTermGTPfeile->isEnabled());
    EXPECT_DOUBLE_EQ(Frame.GBETermFont->FIFontSize->Value(), 14.0);
    // Loading the page fills its controls but sends no notice.
    EXPECT_EQ(Meldungen, 0);

    // SetChecked works as a user change here: it writes the rotation flag, enables the arrows box
    // and sends exactly one notice.
    Frame.CBTermGTDrehen->SetChecked(true);
    EXPECT_TRUE(Feld->TermGTDrehen());
    EXPECT_TRUE(Frame.CBTermGTPfeile->isEnabled());
    EXPECT_EQ(Meldungen, 1);
}

TEST_F(FraWoKalTermineTest, HidingSingleAppointmentsDisablesTheirFontAndKeepsIt)
{
    Feld->SetETermineZeigen(true);
    Feld->ETerminFont().SetUseColor(true);
    Feld->ETerminFont().SetColor(0xFF112233);
    Binden();
    EXPECT_TRUE(Frame.GBETermFont->CoBFontColor->Enabled());
    // Hiding single appointments disables their font box, but the font's colour stays as stored
    // (0xFF112233), so showing them again brings it back.
    Frame.CPETermineZeigen->SetChecked(false);
    EXPECT_FALSE(Feld->ETermineZeigen());
    EXPECT_FALSE(Frame.GBETermFont->CoBFontColor->Enabled());
    EXPECT_EQ(Feld->ETerminFont().Color(), 0xFF112233u);
    EXPECT_EQ(Meldungen, 1);
}

TEST_F(FraWoKalTermineTest, UseFlagsSizeAndColourGoToTheirFont)
{
    Feld->SetWTermineZeigen(true);
    Feld->WTerminFont().SetUseSize(false);
    Binden();
    TWoKalSchrift* w = Frame.GBWTermFont;
    // UseSize is off, so the size input starts disabled.
    EXPECT_FALSE(w->FIFontSize->isEnabled());
    w->CBFontSize->SetChecked(true);
    EXPECT_TRUE(Feld->WTerminFont().UseSize());
    EXPECT_TRUE(w->FIFontSize->isEnabled());
    w->FIFontSize->SetValue(11);
    // SetValue alone does not reach the font, so the change handler is called by hand, the same
    // way an edit would trigger it.
    w->FIFontSize->OnChangeValue(w->FIFontSize);
    EXPECT_FLOAT_EQ(Feld->WTerminFont().Size(), 11.0f);
    w->CoBFontColor->SetGPColor(0x80FF0000);
    w->CoBFontColor->OnChanged(w->CoBFontColor);
    EXPECT_EQ(Feld->WTerminFont().Color(), 0x80FF0000u);
    // Three notices: one each for the size flag, the size and the colour.
    EXPECT_EQ(Meldungen, 3);
}

TEST_F(FraWoKalTermineTest, ANewFamilyKeepsTheStoredStyleAndListsItsOwnStyles)
{
    const TStringList& namen = TrueTypeFontNames();
    // The test depends on the installed families, so it is skipped when there are none.
    if (namen.Count() == 0)
        GTEST_SKIP() << "no TrueType families installed";
    Feld->SetETermineZeigen(true);
    TFontInfo& font = Feld->ETerminFont();
    font.SetUseName(true);
    font.SetUseStyle(true);
    // A name outside the list, so that choosing the first entry is a change
    // of family too.
    font.SetName(QStringLiteral("Keine installierte Schrift"));
    font.SetStyle(TFontStyles::FromBits(3));
    Binden();
    TWoKalSchrift* e = Frame.GBETermFont;
    for (int i = 0; i < namen.Count(); ++i) {
        // The style the font itself keeps for the family: the page takes
        // no style from its box.
        font.SetStyle(TFontStyles::FromBits(3));
        // The expected style comes from a fresh TFontInfo given the same stored style and the
        // family name, so the test compares against the font class's own rule instead of a fixed
        // value.
        TFontInfo probe;
        probe.SetStyle(TFontStyles::FromBits(3));
        probe.SetName(namen[i]);
        e->CoBFontName->SetItemIndex(e->CoBFontName->Items().IndexOf(namen[i]));
        e->CoBFontName->OnChange(e->CoBFontName);
        EXPECT_EQ(font.Name(), namen[i]);
        // Only the two low style bits are compared, because those are the bits the stored style
        // sets.
        EXPECT_EQ(font.Style().Bits() & 3, probe.Style().Bits() & 3) << namen[i].toStdString();
        TStringList stile;
        FillFontStyles(namen[i], stile);
        // After a family change, the style box lists the styles FillFontStyles gives for that
        // family.
        EXPECT_EQ(e->CoBFontStyle->count(), stile.Count());
    }
    // Each pick changes the family, so each one sends exactly one notice.
    EXPECT_EQ(Meldungen, namen.Count());
}

}  // namespace
