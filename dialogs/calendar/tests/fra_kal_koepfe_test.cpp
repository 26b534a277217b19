/*
 * Tests the column and row head pages, run once for each head kind, together with the grid page
 * and the empty cells page. Each fixture counts OnChanged. Zeige shows the page before binding it,
 * and the head test shows that loading waits until the page is visible. Each test checks that a
 * control writes one field with one notice, that a switch turned off disables its dependent groups
 * without clearing their stored values, and that binding another object raises no notice.
 */
#include "dialogs/common/tests/dialog_test_util.h"
#include "calendar/feld_kalender.h"
#include "calendar/zell_infos.h"
#include "controls/color_stuff.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "decoration/fill_info.h"
#include "decoration/hand_line.h"
#include "dialogs/calendar/fra_kal_gitter.h"
#include "dialogs/calendar/fra_kal_koepfe.h"
#include "dialogs/calendar/fra_kal_leere_zellen.h"
#include "dialogs/calendar/planer_gruppen.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <memory>

using dialog_test::Change;

namespace {

// A calendar without owner or parent.
std::unique_ptr<TFeldKalender> NeuerKalender() { return std::make_unique<TFeldKalender>(nullptr, nullptr, 0, 0); }

// The value typed into an input and the message it brings up.
QString Abgelehnt(TCustomInput* Input, const QString& Text)
{
    Input->Edit()->setText(Text);
    EXPECT_FALSE(InputCanExit(Input->Edit()));
    auto meldung = dialog_test::AnswerMessage(1);
    QApplication::processEvents();
    QApplication::processEvents();
    return meldung->Text;
}

// Both head pages are one page given the head it edits.
class FraKalKoepfeTest : public ::testing::TestWithParam<TKopfArt> {
protected:
    FraKalKoepfeTest()
    {
        // Both page kinds are held and driven through the shared TFraKalKoepfe base.
        if (GetParam() == kaSpalten)
            Frame = std::make_unique<TFraKalSpaltenKoepfe>();
        else
            Frame = std::make_unique<TFraKalZeilenKoepfe>();
        Frame->OnChanged = [this](TObject*) { ++Meldungen; };
        // The head is switched on before binding, so its groups start enabled.
        Anzeigen(*Feld, true);
    }
    TKopfInfo& Kopf(const TFeldKalender& Kalender) const
    {
        return GetParam() == kaSpalten ? Kalender.SpKopfInfo() : Kalender.ZeKopfInfo();
    }
    void Anzeigen(TFeldKalender& Kalender, bool Wert) const
    {
        if (GetParam() == kaSpalten)
            Kalender.SetSpKopf(Wert);
        else
            Kalender.SetZeKopf(Wert);
    }
    bool Angezeigt() const { return GetParam() == kaSpalten ? Feld->SpKopf() : Feld->ZeKopf(); }
    void Zeige()
    {
        Frame->show();
        Frame->SetInfos(Feld.get());
    }

    std::unique_ptr<TFeldKalender> Feld = NeuerKalender();
    std::unique_ptr<TFraKalKoepfe> Frame;
    int Meldungen = 0;
};

TEST_P(FraKalKoepfeTest, ThePageShowsItsHeadRoundingTheRelativeSizeWithoutWriting)
{
    Kopf(*Feld).SetGroesse(kgRelativ);
    Kopf(*Feld).SetRelativ(7.6f);
    Kopf(*Feld).SetFest(125);
    // Binding a hidden page leaves MustUpdate set; showing the page loads it and clears the flag.
    Frame->SetInfos(Feld.get());
    EXPECT_TRUE(Frame->MustUpdate());
    Frame->show();
    EXPECT_FALSE(Frame->MustUpdate());

    const bool spalten = GetParam() == kaSpalten;
    EXPECT_EQ(Frame->CBKopf->text(), spalten ? QStringLiteral("Spaltenköpfe anzeigen:") : QStringLiteral("Zeilenköpfe anzeigen:"));
    EXPECT_EQ(Frame->Groesse->Box->title(), spalten ? QStringLiteral("Höhe:") : QStringLiteral("Breite:"));
    EXPECT_EQ(Frame->CBKopfTrennKurz->text(),
              spalten ? QStringLiteral("nicht im Zeilenkopf anzeigen") : QStringLiteral("nicht im Spaltenkopf anzeigen"));
    EXPECT_TRUE(Frame->Groesse->Relativ->isChecked());
    // The relative 7.6 is shown rounded to 8, while the stored value stays 7.6; the fixed 125 is
    // shown in tenths as 12.5.
    EXPECT_EQ(Frame->Groesse->IIRelativ->Value(), 8);
    EXPECT_TRUE(Frame->Groesse->IIRelativ->isEnabled());
    EXPECT_DOUBLE_EQ(Frame->Groesse->FIFest->Value(), 12.5);
    EXPECT_FALSE(Frame->Groesse->FIFest->isEnabled());
    // The holiday row of the fill by kind of day is not offered.
    EXPECT_TRUE(Frame->Fuellung->Tage[3]->isHidden());
    EXPECT_TRUE(Frame->Fuellung->PnTage[3]->isHidden());
    EXPECT_EQ(Meldungen, 0);
    EXPECT_FLOAT_EQ(Kopf(*Feld).Relativ(), 7.6f);

    // Another object with another size mode notifies nothing either.
    auto anderes = NeuerKalender();
    Anzeigen(*anderes, false);
    Kopf(*anderes).SetGroesse(kgFest);
    Frame->SetInfos(anderes.get());
    EXPECT_TRUE(Frame->Groesse->Fest->isChecked());
    EXPECT_FALSE(Frame->CBKopf->isChecked());
    EXPECT_EQ(Meldungen, 0);
}

TEST_P(FraKalKoepfeTest, EachControlWritesItsFieldWithOneNotice)
{
    Zeige();
    Frame->Groesse->Fest->click();
    EXPECT_EQ(Kopf(*Feld).Groesse(), kgFest);
    EXPECT_TRUE(Frame->Groesse->FIFest->isEnabled());
    EXPECT_FALSE(Frame->Groesse->IIRelativ->isEnabled());
    // 12.5 is stored as 125; together with the mode and the relative size that makes three
    // notices.
    Change(Frame->Groesse->FIFest, 12.5);
    EXPECT_FLOAT_EQ(Kopf(*Feld).Fest(), 125.0f);
    Frame->Groesse->IIRelativ->SetValue(12);
    Frame->Groesse->IIRelativ->OnChangeValue(Frame->Groesse->IIRelativ);
    EXPECT_FLOAT_EQ(Kopf(*Feld).Relativ(), 12.0f);
    EXPECT_EQ(Meldungen, 3);

    const bool linie = Kopf(*Feld).Trennlinie().Anzeigen();
    Frame->CPTrennLinie->CheckBox()->click();
    EXPECT_EQ(Kopf(*Feld).Trennlinie().Anzeigen(), !linie);
    // Makes sure the separator line is on before the count is taken, so the four later writes can
    // be counted exactly.
    if (!Frame->CPTrennLinie->Checked())
        Frame->CPTrennLinie->CheckBox()->click();
    ASSERT_TRUE(Kopf(*Feld).Trennlinie().Anzeigen());
    const int vorher = Meldungen;
    Frame->TrennLinie->VwDicke->setChecked(true);
    EXPECT_TRUE(Kopf(*Feld).Trennlinie().VerwDicke());
    EXPECT_TRUE(Frame->TrennLinie->Dicke->isEnabled());
    // 0.3 is stored as 3.0 in tenths.
    Change(Frame->TrennLinie->Dicke, 0.3);
    EXPECT_FLOAT_EQ(Kopf(*Feld).Trennlinie().Dicke(), 3.0f);
    Frame->TrennLinie->Farbe->SetGPColor(0x80112233);
    Frame->TrennLinie->Farbe->OnChanged(Frame->TrennLinie->Farbe);
    EXPECT_EQ(Kopf(*Feld).Trennlinie().Farbe(), 0x80112233u);
    Frame->CBKopfTrennKurz->setChecked(!Kopf(*Feld).TLKurz());
    EXPECT_EQ(Kopf(*Feld).TLKurz(), Frame->CBKopfTrennKurz->isChecked());
    EXPECT_EQ(Meldungen, vorher + 4);
}

TEST_P(FraKalKoepfeTest, HeadsSwitchedOffDisableTheThreeGroupsAndKeepTheirValues)
{
    Kopf(*Feld).SetGroesse(kgRelativ);
    Kopf(*Feld).SetRelativ(9);
    Kopf(*Feld).SetFuellen(true);
    Kopf(*Feld).Fuellung().SetFuellArt(zfaImmer);
    Zeige();
    ASSERT_TRUE(Frame->Fuellung->PnImmer->Enabled());
    // Switching the head off disables the size, separator and fill groups with one notice, while
    // mode, size and fill flag stay stored.
    Frame->CBKopf->click();
    EXPECT_FALSE(Angezeigt());
    EXPECT_FALSE(Frame->Groesse->Box->Enabled());
    EXPECT_FALSE(Frame->Groesse->IIRelativ->isEnabled());
    EXPECT_FALSE(Frame->CPTrennLinie->Enabled());
    EXPECT_FALSE(Frame->Fuellung->Panel->Enabled());
    EXPECT_FALSE(Frame->Fuellung->PnImmer->Enabled());
    EXPECT_EQ(Meldungen, 1);
    EXPECT_EQ(Kopf(*Feld).Groesse(), kgRelativ);
    EXPECT_FLOAT_EQ(Kopf(*Feld).Relativ(), 9.0f);
    EXPECT_TRUE(Kopf(*Feld).Fuellen());

    Frame->CBKopf->click();
    EXPECT_TRUE(Angezeigt());
    EXPECT_TRUE(Frame->Groesse->IIRelativ->isEnabled());
    EXPECT_TRUE(Frame->Fuellung->PnImmer->Enabled());
    EXPECT_EQ(Meldungen, 2);
}

TEST_P(FraKalKoepfeTest, TheFillAsTheDayCellDisablesBothOtherFillsAndKeepsThem)
{
    Kopf(*Feld).SetFuellen(true);
    Kopf(*Feld).Fuellung().SetFuellArt(zfaWieAngegeben);
    Kopf(*Feld).Fuellung().FuellungSa().SetDoFill(true);
    Zeige();
    EXPECT_TRUE(Frame->Fuellung->GBWieAngegeben->Enabled());
    EXPECT_TRUE(Frame->Fuellung->PnTage[1]->Enabled());
    // Filling as the day cell disables both the by-kind group and the always panel, but keeps the
    // Saturday fill flag.
    Frame->Fuellung->WieTagesfeld->click();
    EXPECT_EQ(Kopf(*Feld).Fuellung().FuellArt(), zfaWieTagesfeld);
    EXPECT_FALSE(Frame->Fuellung->GBWieAngegeben->Enabled());
    EXPECT_FALSE(Frame->Fuellung->PnImmer->Enabled());
    EXPECT_TRUE(Kopf(*Feld).Fuellung().FuellungSa().DoFill());
    EXPECT_EQ(Meldungen, 1);
}

// Each head test runs once for columns and once for rows.
INSTANTIATE_TEST_SUITE_P(Koepfe, FraKalKoepfeTest, ::testing::Values(kaSpalten, kaZeilen));

struct FraKalGitterTest : ::testing::Test {
    FraKalGitterTest() { Frame.OnChanged = [this](TObject*) { ++Meldungen; }; }
    void Zeige()
    {
        Frame.show();
        Frame.SetInfos(Feld.get());
    }

    std::unique_ptr<TFeldKalender> Feld = NeuerKalender();
    TFraKalGitter Frame;
    int Meldungen = 0;
};

TEST_F(FraKalGitterTest, UncheckingAGridLineDisablesItsSettingsAndKeepsThem)
{
    Feld->HGitter().SetAnzeigen(true);
    Feld->HGitter().SetDicke(4);
    Feld->HGitter().SetAlsHandLinie(true);
    Feld->HGitter().HandLinie().SetSegments(7);
    Zeige();
    ASSERT_TRUE(Frame.IIHGSegmente->isEnabled());
    EXPECT_EQ(Frame.IIHGSegmente->Value(), 7);
    // Turning the horizontal grid off disables thickness, head grid, segments, deviation and the
    // hand line panel, while thickness and hand line stay stored.
    Frame.CBHorzGitter->click();
    EXPECT_FALSE(Feld->HGitter().Anzeigen());
    const std::vector<QWidget*> aus = {Frame.FIHorzDicke, Frame.CBZeKopfGitter, Frame.IIHGSegmente,
                                       Frame.FIHGAbweichung};
    for (QWidget* control : aus)
        EXPECT_FALSE(control->isEnabled());
    EXPECT_FALSE(Frame.CPnHGHandLinie->Enabled());
    EXPECT_FLOAT_EQ(Feld->HGitter().Dicke(), 4.0f);
    EXPECT_TRUE(Feld->HGitter().AlsHandLinie());
    EXPECT_EQ(Meldungen, 1);
    Frame.CBHorzGitter->click();
    EXPECT_TRUE(Frame.IIHGSegmente->isEnabled());
}

TEST_F(FraKalGitterTest, HandLinesHeadGridsOutlineAndGapsAreWrittenWithOneNoticeEach)
{
    Feld->VGitter().SetAnzeigen(true);
    Feld->VGitter().SetAlsHandLinie(true);
    Zeige();
    // The deviation 2.5 is stored as 25. Segments, head grid and the two gaps, 0 and 10 stored as
    // 100, follow, making five notices.
    Change(Frame.FIVGAbweichung, 2.5);
    EXPECT_FLOAT_EQ(Feld->VGitter().HandLinie().Delta(), 25.0f);
    Frame.IIVGSegmente->SetValue(30);
    Frame.IIVGSegmente->OnChangeValue(Frame.IIVGSegmente);
    EXPECT_EQ(Feld->VGitter().HandLinie().Segments(), 30);
    const bool gitter = Feld->SpKopfInfo().Gitter();
    Frame.CBSpKopfGitter->click();
    EXPECT_EQ(Feld->SpKopfInfo().Gitter(), !gitter);
    Change(Frame.FIZeAbstand, 0);
    EXPECT_FLOAT_EQ(Feld->ZeAbstand(), 0.0f);
    Change(Frame.FISpAbstand, 10);
    EXPECT_FLOAT_EQ(Feld->SpAbstand(), 100.0f);
    EXPECT_EQ(Meldungen, 5);

    // 10,5 is refused with the 0,0 to 10,0 range, leaving the gap and the notice count unchanged.
    const QString text = Abgelehnt(Frame.FIZeAbstand, QStringLiteral("10,5"));
    EXPECT_TRUE(text.contains(QStringLiteral("zwischen 0,0 und 10,0 liegen!"))) << text.toStdString();
    EXPECT_FLOAT_EQ(Feld->ZeAbstand(), 0.0f);
    EXPECT_EQ(Meldungen, 5);
}

TEST_F(FraKalGitterTest, TheOutlinesHandLineFollowsBothItsSwitches)
{
    Feld->SetRaZeigen(true);
    Feld->SetRaKomplett(true);
    Feld->SetRaAlsHandLinie(false);
    Zeige();
    // The complete outline checks the outer option. The hand line panel is enabled only while both
    // the outline and its hand line switch are on, and the five steps below give five notices.
    EXPECT_TRUE(Frame.RBRahmenAussen->isChecked());
    EXPECT_FALSE(Frame.PnRaHandLinie->Enabled());
    Frame.RBRahmenInnen->click();
    EXPECT_FALSE(Feld->RaKomplett());
    Frame.CBRaHandLinie->click();
    EXPECT_TRUE(Feld->RaAlsHandLinie());
    EXPECT_TRUE(Frame.PnRaHandLinie->Enabled());
    Frame.CBRahmen->click();
    EXPECT_FALSE(Frame.PnRaHandLinie->Enabled());
    Frame.CBRahmen->click();
    EXPECT_TRUE(Frame.PnRaHandLinie->Enabled());
    Change(Frame.FIRaHLAbweichnung, 1.5);
    EXPECT_FLOAT_EQ(Feld->RaHandLinie().Delta(), 15.0f);
    EXPECT_EQ(Meldungen, 5);

    // Another object with other switches loads without a notice.
    auto anderes = NeuerKalender();
    anderes->SetRaZeigen(false);
    anderes->HGitter().SetAnzeigen(false);
    Frame.SetInfos(anderes.get());
    EXPECT_FALSE(Frame.PnRahmen->Enabled());
    EXPECT_FALSE(Frame.PnHorzGitter->Enabled());
    EXPECT_EQ(Meldungen, 5);
}

struct FraKalLeereZellenTest : ::testing::Test {
    FraKalLeereZellenTest() { Frame.OnChanged = [this](TObject*) { ++Meldungen; }; }

    std::unique_ptr<TFeldKalender> Feld = NeuerKalender();
    TFraKalLeereZellen Frame;
    int Meldungen = 0;
};

TEST_F(FraKalLeereZellenTest, TheHolidayRowShowsAndAnUncheckedPanelKeepsItsFills)
{
    Feld->SetLZFuellen(false);
    Feld->LZFuellung().SetFuellArt(zfaWieAngegeben);
    Feld->LZFuellung().FuellungFe().SetDoFill(true);
    Feld->SetLZFuelleKopf(false);
    Frame.show();
    Frame.SetInfos(Feld.get());
    // The holiday row is shown here. With filling off, the by-kind group and its holiday panel
    // start disabled.
    EXPECT_FALSE(Frame.LZFuellung->Tage[3]->isHidden());
    EXPECT_TRUE(Frame.LZFuellung->Tage[3]->isChecked());
    EXPECT_FALSE(Frame.LZFuellung->GBWieAngegeben->Enabled());
    EXPECT_FALSE(Frame.LZFuellung->PnTage[3]->Enabled());
    EXPECT_FALSE(Frame.CBLZFuelleKopf->isChecked());
    EXPECT_EQ(Meldungen, 0);

    // Turning filling on enables the holiday panel. Clicking the holiday row clears that fill and
    // disables the panel again; together with the always option and the head switch this makes
    // four notices.
    Frame.LZFuellung->Panel->CheckBox()->click();
    EXPECT_TRUE(Feld->LZFuellen());
    EXPECT_TRUE(Frame.LZFuellung->PnTage[3]->Enabled());
    Frame.LZFuellung->Tage[3]->click();
    EXPECT_FALSE(Feld->LZFuellung().FuellungFe().DoFill());
    EXPECT_FALSE(Frame.LZFuellung->PnTage[3]->Enabled());
    Frame.LZFuellung->Immer->click();
    EXPECT_EQ(Feld->LZFuellung().FuellArt(), zfaImmer);
    EXPECT_TRUE(Frame.LZFuellung->PnImmer->Enabled());
    Frame.CBLZFuelleKopf->click();
    EXPECT_TRUE(Feld->LZFuelleKopf());
    EXPECT_EQ(Meldungen, 4);
}

}  // namespace
