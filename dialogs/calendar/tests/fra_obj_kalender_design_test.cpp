/*
 * Tests the design page of the calendar layout frame: which option panels each design and year
 * position shows and how they stack. It also checks how distances, year sizes, stripe order and
 * the year font are stored on the bound calendar object. Each test binds through the shared page
 * fixture, which counts change notices, then drives controls by setting a value and calling its
 * change handler as a user would.
 */
#include "dialogs/common/tests/dialog_test_util.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_edit.h"
#include "controls/num_input.h"
#include "dialogs/calendar/tests/fra_obj_kalender_fixture.h"
#include "dialogs/editors/text/dlg_schriften.h"
#include "text/font_info.h"

#include <QApplication>
#include <QScrollArea>
#include <QStackedWidget>

#include <vector>

namespace {

struct DesignSeite : FraObjKalenderSeite {
    // The option panels shown, in their order from the top.
    std::vector<QWidget*> Sichtbar() const
    {
        // isHidden is used because the frame is not shown here, and isVisible would then be false
        // for every panel.
        std::vector<QWidget*> panels;
        for (QWidget* panel : {static_cast<QWidget*>(Frame.PnJahrPos4x4), static_cast<QWidget*>(Frame.PnJahrPos5x5),
                               static_cast<QWidget*>(Frame.PnJahrInUhr), static_cast<QWidget*>(Frame.GBJahreszahl),
                               static_cast<QWidget*>(Frame.GB5x5JahrFont), static_cast<QWidget*>(Frame.GBFillEmpty),
                               static_cast<QWidget*>(Frame.PnStreifen6u6)})
            if (!panel->isHidden())
                panels.push_back(panel);
        return panels;
    }
    // Each panel starts where the one above ends, 4 pixels further after
    // a group box or a check panel.
    void PruefeStapel() const
    {
        // Stacking starts right below the fill-form panel.
        int y = Frame.PnFillRund->y() + Frame.PnFillRund->height();
        std::vector<QWidget*> panels = Sichtbar();
        // The three distance boxes come after the option panels, in this order.
        panels.push_back(Frame.AussenAbst->Box);
        panels.push_back(Frame.MonBlkAbst->Box);
        panels.push_back(Frame.InnenAbst->Box);
        for (QWidget* panel : panels) {
            EXPECT_EQ(panel->y(), y) << panel->metaObject()->className();
            y += panel->height();
            if (qobject_cast<TLumGroupBox*>(panel) || qobject_cast<TLumCheckPanel*>(panel))
                y += 4;
        }
    }
};

TEST_F(DesignSeite, TheDesignAndYearPositionShowTheirPanelsStackedWithoutGaps)
{
    Binde(ktDesign);
    EXPECT_EQ(Frame.PCKalInfos->currentWidget(), Frame.TSDesign);
    struct Fall {
        TDesignarten Art;
        TDesign5x5JahrPos Pos;
        std::vector<QWidget*> Panels;
        bool FormFrei;
    };
    const std::vector<Fall> faelle = {
        {daBlock_5x5, d5jpOhne, {Frame.PnJahrPos5x5, Frame.GBFillEmpty}, true},
        {daBlock_5x5, d5jpMitte, {Frame.PnJahrPos5x5, Frame.GB5x5JahrFont, Frame.GBFillEmpty}, true},
        {daBlock_5x5, d5jpInnen, {Frame.PnJahrPos5x5, Frame.GBJahreszahl, Frame.GBFillEmpty}, true},
        {daBlock_5x5, d5jpAussen, {Frame.PnJahrPos5x5, Frame.GBJahreszahl, Frame.GBFillEmpty}, true},
        {daBlock_4x4, d5jpOhne, {Frame.PnJahrPos4x4, Frame.GBJahreszahl}, true},
        {daKalenderUhr, d5jpOhne, {Frame.PnJahrInUhr, Frame.GBJahreszahl}, false},
        {daStreifen6u6, d5jpMitte, {Frame.PnStreifen6u6}, true},
        {daAnordnung_3x4, d5jpMitte, {}, true},
    };
    for (const Fall& fall : faelle) {
        // The position is set before the design, so the design change lays out with both values in
        // place; each handler gives one notice, hence twice the case count below.
        Frame.CBJahrPos5x5->SetValue(fall.Pos);
        Frame.CBJahrPos5x5->OnChange(Frame.CBJahrPos5x5);
        Frame.CBDesignart->SetValue(fall.Art);
        Frame.CBDesignart->OnChange(Frame.CBDesignart);
        EXPECT_EQ(Feld->Designart(), fall.Art);
        EXPECT_EQ(Feld->DK5x5JahrPos(), fall.Pos);
        EXPECT_EQ(Sichtbar(), fall.Panels) << int(fall.Art) << " " << int(fall.Pos);
        // The fill-form panel is enabled for every design here except the calendar clock.
        EXPECT_EQ(Frame.PnFillRund->Enabled(), fall.FormFrei) << int(fall.Art);
        PruefeStapel();
    }
    EXPECT_EQ(Meldungen, 2 * int(faelle.size()));
}

TEST_F(DesignSeite, DistancesAreStoredAsFractionsAndTheYearSizeChoiceIsLoadedEachTime)
{
    Feld->SetDKAussenAbstRel(false);
    Binde(ktDesign);
    // Checking relative stores the flag and enables the percent panel instead of the fixed one.
    Frame.AussenAbst->Rel->setChecked(true);
    EXPECT_TRUE(Feld->DKAussenAbstRel());
    EXPECT_TRUE(Frame.AussenAbst->PnProz->Enabled());
    EXPECT_FALSE(Frame.AussenAbst->PnFest->Enabled());
    // 12 percent is stored as the fraction 0.12.
    Frame.AussenAbst->IIProz->SetValue(12);
    Frame.AussenAbst->IIProz->OnChangeValue(Frame.AussenAbst->IIProz);
    EXPECT_FLOAT_EQ(Feld->DKAussenAbstProz(), 0.12f);
    EXPECT_EQ(Meldungen, 2);

    TFeldKalender relativ(nullptr, nullptr, 0, 0), fest(nullptr, nullptr, 0, 0);
    relativ.SetKalenderType(ktDesign);
    relativ.SetDKJahrSizeRel(true);
    relativ.SetDKAussenAbstRel(true);
    relativ.SetDKAussenAbstProz(0.12f);
    fest.SetKalenderType(ktDesign);
    fest.SetDKJahrSizeRel(false);
    fest.SetDKJahrSizeFest(250);
    // Loading another object refreshes the radio choice and the values each time, without notices.
    Frame.SetInfos(&relativ);
    EXPECT_TRUE(Frame.RBJahrSizeRel->isChecked());
    EXPECT_EQ(Frame.AussenAbst->IIProz->Value(), 12);
    Frame.SetInfos(&fest);
    EXPECT_TRUE(Frame.RBJahrSizeAbs->isChecked());
    EXPECT_TRUE(Frame.PnJahrSizeFest->Enabled());
    EXPECT_FALSE(Frame.PnJahrSizeProz->Enabled());
    // A fixed size of 250 shows as 25.0, a tenth of the stored value.
    EXPECT_DOUBLE_EQ(Frame.FIJahrSizeFest->Value(), 25.0);
    EXPECT_EQ(Meldungen, 2);
}

TEST_F(DesignSeite, HorizontalStripesDisableTheOrderKeepingItsValue)
{
    Feld->SetDesignart(daStreifen6u6);
    Feld->SetDK6u6Vertikal(true);
    Feld->SetDK6u6InZeilen(true);
    Binde(ktDesign);
    EXPECT_TRUE(Frame.Pn6u6Reihenfolge->Enabled());
    EXPECT_TRUE(Frame.RB6u6Zeilen->isChecked());
    // Horizontal disables the order and unchecks both of its radios but keeps the stored in-rows
    // flag; switching back to vertical checks the rows radio again.
    Frame.RB6u6Horizontal->setChecked(true);
    EXPECT_FALSE(Feld->DK6u6Vertikal());
    EXPECT_FALSE(Frame.Pn6u6Reihenfolge->Enabled());
    EXPECT_FALSE(Frame.RB6u6Spalten->isChecked());
    EXPECT_FALSE(Frame.RB6u6Zeilen->isChecked());
    EXPECT_TRUE(Feld->DK6u6InZeilen());
    Frame.RB6u6Vertikal->setChecked(true);
    EXPECT_TRUE(Frame.RB6u6Zeilen->isChecked());
    EXPECT_TRUE(Feld->DK6u6InZeilen());
    EXPECT_EQ(Meldungen, 2);
}

TEST_F(DesignSeite, TheMiddleYearSizeClampsItselfWithoutAMessage)
{
    Feld->SetDesignart(daBlock_5x5);
    Binde(ktDesign);
    Frame.show();
    // An entry of 200 is clamped to 150 when the field is left, with no message box.
    Frame.FI5x5JahrSize->Edit()->setText(QStringLiteral("200"));
    // Leaving the field takes the entry.
    Frame.FI5x5JahrSize->Edit()->CMExit();
    // Runs queued events, so a message posted on leaving the field would be open by the check
    // below.
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(Frame.FI5x5JahrSize->Value(), 150.0);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(DesignSeite, ACancelledFontChooserChangesNothing)
{
    Feld->SetDesignart(daBlock_5x5);
    Feld->DK5x5JahrFont().SetSize(40);
    Binde(ktDesign);
    // Rejects the font dialog as soon as it opens; the title identifies it as the year font's
    // chooser.
    dialog_test::WhenModal<TDlgSchriften>([](TDlgSchriften& Dialog) {
        EXPECT_EQ(Dialog.windowTitle(), QStringLiteral("Schrift für Jahreszahl"));
        Dialog.reject();
    });
    Frame.Btn5x5JahrFont->click();
    EXPECT_FLOAT_EQ(Feld->DK5x5JahrFont().Size(), 40.0f);
    EXPECT_EQ(Meldungen, 0);
}

}  // namespace
