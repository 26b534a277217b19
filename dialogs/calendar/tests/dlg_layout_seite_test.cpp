/*
 * Tests the page layout dialog on the standard page of a landscape A4 calendar. It covers the
 * percent inputs for the two areas, the millimetre labels derived from the printed height or
 * width, and what Execute writes back. Each test either loads the page into the fixture's dialog
 * directly with Laden, or opens the shared instance through Execute with actions queued by
 * WhenModal. The global LayoutGeaendert is cleared before and after every test, and the shared
 * dialog instance is freed so the next test starts fresh.
 */
#include "dialogs/calendar/dlg_layout_seite.h"

#include "dialogs/common/tests/dialog_test_util.h"
#include "calendar/kalender_seite.h"
#include "calendar/layout_kalender.h"
#include "controls/image_buttons.h"
#include "controls/info_label.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "decoration/fill_info.h"
#include "decoration/tests/stream_fixture.h"
#include "dialogs/editors/fill/fra_fuellung3.h"
#include "dialogs/editors/text/fra_schrift.h"
#include "document/document_state.h"
#include "text/font_info.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>

using dialog_test::WhenModal;

namespace {

void Eingabe(TIntInput* Input, int32_t Wert)
{
    // Setting the value is followed by the change handler, so the dialog reacts as it would to a
    // typed entry.
    Input->SetValue(Wert);
    Input->OnChangeValue(Input);
}

// The calendar's standard page on a calendar of a given printed height;
// the calendar's size and kind are restored afterwards.
class LayoutSeiteTest : public ::testing::Test {
protected:
    LayoutSeiteTest() { LayoutGeaendert = false; }
    ~LayoutSeiteTest() override
    {
        LayoutGeaendert = false;
        TDlgLayoutSeite::FreeInstance();
    }
    void Laden(float DruckHoehe, float Anteil)
    {
        Kalender.SetHoehe(DruckHoehe);
        Seite.SetProzHoehe1(Anteil);
        Dialog.SetInfos(Seite, true);
    }
    QByteArray Fuellung() const
    {
        // Serialises the page fill to bytes, so a change of the fill shows up as differing bytes.
        return Written([&](TWriter& W) { Seite.Fuellung().Write(W); });
    }

    TLayoutKalender Kalender{nullptr, kfDIN_A4_Querformat};
    // Bound after Kalender, since members are initialised in declaration order.
    TKalenderSeite& Seite = *Kalender.GetStandardSeite();
    TDlgLayoutSeite Dialog;
};

TEST_F(LayoutSeiteTest, TheMillimetresAreTheSharesOfThePrintedLengthTruncated)
{
    Kalender.SetKalenderArt(kaKlappKalender);
    struct TFall {
        float DruckHoehe;
        float Anteil;
        int32_t Prozent1;
        int32_t Prozent2;
        const char* Mm1;
        const char* Mm2;
    };
    // The printed height counts tenths of a millimetre: 2000 at 0.33 gives 33 and 67 percent, i.e.
    // 66 and 134 of 200 mm; 2105 at 0.5 gives 105.25 mm each, shown as 105 mm; 0.333 still shows
    // as 33 percent.
    const TFall faelle[] = {
        {2000, 0.33f, 33, 67, "66 mm", "134 mm"},
        {2105, 0.5f, 50, 50, "105 mm", "105 mm"},
        {2000, 0.333f, 33, 67, "66 mm", "134 mm"},
    };
    for (const TFall& fall : faelle) {
        Laden(fall.DruckHoehe, fall.Anteil);
        EXPECT_EQ(Dialog.IIProzHoehe1->Value(), fall.Prozent1);
        EXPECT_EQ(Dialog.IIProzHoehe2->Value(), fall.Prozent2);
        EXPECT_EQ(Dialog.TxtHoehe1->Caption(), QString::fromUtf8(fall.Mm1));
        EXPECT_EQ(Dialog.TxtHoehe2->Caption(), QString::fromUtf8(fall.Mm2));
    }
    // An entry in the second field sets the first to its complement, 100 - 40 = 60, i.e. 120 of
    // 200 mm, while the page keeps its loaded share 0.333: the entry only changes the dialog.
    Eingabe(Dialog.IIProzHoehe2, 40);
    EXPECT_EQ(Dialog.IIProzHoehe1->Value(), 60);
    EXPECT_EQ(Dialog.TxtHoehe1->Caption(), QStringLiteral("120 mm"));
    EXPECT_FLOAT_EQ(Seite.ProzHoehe1(), 0.333f);
}

TEST_F(LayoutSeiteTest, ABookSplitsItsPrintedWidth)
{
    Kalender.SetKalenderArt(kaBuchKalender);
    Kalender.SetBreite(3000);
    // For a book the share splits the width: 50 percent of 3000, i.e. 150 mm, and the labels speak
    // of widths.
    Laden(2000, 0.5f);
    EXPECT_TRUE(Dialog.CPBereiche->findChildren<QLabel*>().size() >= 2);
    QStringList texte;
    for (const QLabel* label : Dialog.CPBereiche->findChildren<QLabel*>())
        texte << label->text();
    EXPECT_TRUE(texte.contains(QStringLiteral("Breite Bereich 1:")));
    EXPECT_TRUE(texte.contains(QStringLiteral("Breite Bereich 2:")));
    EXPECT_EQ(Dialog.TxtHoehe1->Caption(), QStringLiteral("150 mm"));
}

TEST_F(LayoutSeiteTest, TheMiddleButtonSplitsInHalvesAndYesStoresEverything)
{
    Kalender.SetKalenderArt(kaKlappKalender);
    Kalender.SetHoehe(2000);
    Seite.SetProzHoehe1(0.25f);
    const QString titel = QStringLiteral("Layout der Seite: ") + Seite.Name();
    // The actions are queued before Execute, which opens the shared instance; its title carries
    // the page's name.
    WhenModal<TDlgLayoutSeite>([titel](TDlgLayoutSeite& D) {
        EXPECT_EQ(D.windowTitle(), titel);
        D.CPBereiche->SetChecked(true);
        D.BtnSeitenMitte->click();
        EXPECT_EQ(D.IIProzHoehe1->Value(), 50);
        EXPECT_EQ(D.IIProzHoehe2->Value(), 50);
        D.FraFuellung->FillInfo()->SetBGColor(0xFF336699);
        D.FraSchrift->RBFontDefined->click();
        D.CBAlleSeiten->setChecked(true);
        D.BtnUebernehmen->click();
    });
    const QByteArray vorher = Fuellung();
    bool alleSeiten = false;
    // Confirming writes the split, the new fill, the defined font and the flag for all pages back,
    // and sets LayoutGeaendert.
    EXPECT_TRUE(TDlgLayoutSeite::Execute(Seite, true, alleSeiten));
    EXPECT_TRUE(alleSeiten);
    EXPECT_TRUE(Seite.ProzSeite());
    EXPECT_FLOAT_EQ(Seite.ProzHoehe1(), 0.5f);
    EXPECT_NE(Fuellung(), vorher);
    EXPECT_FALSE(Seite.UseParentFont());
    EXPECT_TRUE(LayoutGeaendert);
    Seite.SetUseParentFont(true);
}

TEST_F(LayoutSeiteTest, CancelKeepsSharesFillAndFont)
{
    Kalender.SetHoehe(2000);
    Seite.SetProzHoehe1(0.25f);
    const QByteArray fuellung = Fuellung();
    const TFontInfo schrift(Seite.FontInfo());
    WhenModal<TDlgLayoutSeite>([](TDlgLayoutSeite& D) {
        D.BtnSeitenMitte->click();
        D.FraFuellung->FillInfo()->SetBGColor(0xFF336699);
        D.FraSchrift->RBFontDefined->click();
        D.FraSchrift->CBUnderline->click();
        D.BtnVerwerfen->click();
    });
    bool alleSeiten = false;
    // Discarding returns false and leaves share, fill and underline as they were; afterwards the
    // shared instance holds no fill.
    EXPECT_FALSE(TDlgLayoutSeite::Execute(Seite, true, alleSeiten));
    EXPECT_FLOAT_EQ(Seite.ProzHoehe1(), 0.25f);
    EXPECT_EQ(Fuellung(), fuellung);
    EXPECT_EQ(Seite.FontInfo().Underline(), schrift.Underline());
    EXPECT_EQ(TDlgLayoutSeite::Instance()->FraFuellung->FillInfo(), nullptr);
    EXPECT_FALSE(LayoutGeaendert);
}

}  // namespace
