/*
 * Tests for the planner rows page on a calendar with three rows. The fixture counts OnChanged
 * notices and records the row counts sent through OnZeilen. Binde follows the host's order:
 * calendar type, then content kind, then SetInfos, then the content of row 1. The tests cover
 * inserting and removing rows, row counts changed from outside, captions for each arrangement,
 * choosing a person, the delayed notice after typing the head text, fill flags and the row font.
 */
#include "calendar/feld_kalender.h"
#include "calendar/kal_planer_infos.h"
#include "calendar_data/tests/planer_test_hilfen.h"
#include "controls/color_stuff.h"
#include "decoration/fill_info.h"
#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "dialogs/calendar/fra_kal_pla_zeile.h"
#include "platform/vcl/font_styles.h"
#include "text/font_info.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QTimer>
#include <QTimerEvent>

#include <memory>
#include <vector>

namespace {

// The rows page, shown, on a planner object of three rows whose persons
// come from the standard group.
struct KalPlaZeileSeite : kalender_test::PlanerTest {
    KalPlaZeileSeite()
    {
        Frame.OnChanged = [this](TObject*) { ++Meldungen; };
        Frame.OnZeilen = [this](TObject*, int32_t Anzahl) { Zeilen.push_back(Anzahl); };
        // Three rows exist before the frame is shown and bound.
        Kp().SetCount(3);
        Frame.show();
    }
    TKalPlanerInfos& Kp() const { return Feld->KalPlaInfos(); }
    // Binds in the arrangement Art as the host does: content kind first,
    // then the frame, then the content of row 1.
    void Binde(TKalenderType Art, TKalPlanerInh Inhalt)
    {
        Feld->SetKalenderType(Art);
        Kp().SetKalPlanerInh(Inhalt);
        Frame.SetInfos(Feld.get());
        Frame.ChangeKalPlanerInh(Kp().Zeile(0));
        // Binding in any arrangement must not notify.
        EXPECT_EQ(Meldungen, 0);
    }
    // Row numbers in the input count from one. The change handler is called explicitly to move the
    // page to that row.
    void Nummer(int32_t Wert)
    {
        Frame.IIKPZeile->SetValue(Wert);
        Frame.IIKPZeile->OnChangeValue(Frame.IIKPZeile);
    }
    // Sends the timer a timer event with its own id, which makes the QTimer emit timeout at once
    // instead of waiting.
    void TimerAblaufen()
    {
        QTimerEvent ablauf(Frame.Timer1->timerId());
        QCoreApplication::sendEvent(Frame.Timer1, &ablauf);
    }

    std::unique_ptr<TFeldKalender> Feld = std::make_unique<TFeldKalender>(nullptr, nullptr, 0, 0);
    TFraKalPlaZeile Frame;
    int Meldungen = 0;
    std::vector<int32_t> Zeilen;
};

TEST_F(KalPlaZeileSeite, RowsAreInsertedInFrontOfTheRowShownAndRemovedUpToTheLastOne)
{
    Kp().Zeile(1).SetZekText(QStringLiteral("zwei"));
    Kp().Zeile(2).SetZekText(QStringLiteral("drei"));
    // Row input range 1 to 3, with row 1 mapped to Zeile(0).
    Binde(ktMonPlaner, kpiLeer);
    EXPECT_EQ(Frame.IIKPZeile->Value(), 1);
    EXPECT_EQ(Frame.IIKPZeile->Min(), 1);
    EXPECT_EQ(Frame.IIKPZeile->Max(), 3);
    EXPECT_EQ(Frame.AktKPZeile(), &Kp().Zeile(0));

    Nummer(2);
    EXPECT_EQ(Frame.EdtKPAltZeKText->text(), QStringLiteral("zwei"));
    // Inserting in front of row 2 puts an empty row at index 1 and moves "zwei" to index 2. The
    // input stays at 2 and now shows the empty row. The count 4 is reported and one notice is
    // raised.
    Frame.BtnKPZeileInsert->click();
    ASSERT_EQ(Kp().Count(), 4);
    EXPECT_EQ(Kp().Zeile(2).ZekText(), QStringLiteral("zwei"));
    EXPECT_EQ(Frame.AktKPZeile(), &Kp().Zeile(1));
    EXPECT_EQ(Frame.IIKPZeile->Value(), 2);
    EXPECT_EQ(Frame.IIKPZeile->Max(), 4);
    EXPECT_TRUE(Frame.EdtKPAltZeKText->text().isEmpty());
    EXPECT_TRUE(Frame.BtnKPZeileRemove->isEnabled());
    EXPECT_EQ(Zeilen, std::vector<int32_t>{4});
    EXPECT_EQ(Meldungen, 1);

    // Removing the last of 4 rows clamps the input to 3, which now shows "zwei". Two more removals
    // reach one row and disable the button, and a further click changes nothing.
    Nummer(4);
    Frame.BtnKPZeileRemove->click();
    EXPECT_EQ(Kp().Count(), 3);
    EXPECT_EQ(Frame.IIKPZeile->Value(), 3);
    EXPECT_EQ(Frame.EdtKPAltZeKText->text(), QStringLiteral("zwei"));
    Frame.BtnKPZeileRemove->click();
    Frame.BtnKPZeileRemove->click();
    EXPECT_EQ(Kp().Count(), 1);
    EXPECT_FALSE(Frame.BtnKPZeileRemove->isEnabled());
    Frame.BtnKPZeileRemove->click();
    EXPECT_EQ(Kp().Count(), 1);
    // Each removal reports its new count and notifies once, which with the insert gives four
    // notices.
    EXPECT_EQ(Zeilen, (std::vector<int32_t>{4, 3, 2, 1}));
    EXPECT_EQ(Meldungen, 4);
}

TEST_F(KalPlaZeileSeite, TheCountChangedElsewhereLimitsTheInputAndNoMoreThanThirtyRowsAreOffered)
{
    Binde(ktMonPlaner, kpiLeer);
    // After row 3 is picked, an outside shrink to 2 rows clamps the input's maximum and value to 2
    // and moves the page to Zeile(1), with no notice.
    Nummer(3);
    Kp().SetCount(2);
    Frame.UpdateZeilen(2);
    EXPECT_EQ(Frame.IIKPZeile->Max(), 2);
    EXPECT_EQ(Frame.IIKPZeile->Value(), 2);
    EXPECT_EQ(Frame.AktKPZeile(), &Kp().Zeile(1));

    // At the row limit, insert is disabled and a click neither adds a row nor reports or notifies.
    Kp().SetCount(TFraKalPlaZeile::MaxZeilen);
    Frame.UpdateZeilen(TFraKalPlaZeile::MaxZeilen);
    EXPECT_FALSE(Frame.BtnKPZeileInsert->isEnabled());
    Frame.BtnKPZeileInsert->click();
    EXPECT_EQ(Kp().Count(), TFraKalPlaZeile::MaxZeilen);
    EXPECT_TRUE(Zeilen.empty());
    EXPECT_EQ(Meldungen, 0);
}

TEST_F(KalPlaZeileSeite, TheContentFollowsTheArrangement)
{
    // Each calendar type has its own caption for the content box. Content kinds are taken by their
    // position in this list, starting with kpiLeer.
    const std::vector<std::pair<TKalenderType, QString>> captions = {
        {ktMonPlaner, QStringLiteral("Zeile hat folgenden Inhalt:")},
        {ktEinsatzplan, QStringLiteral("Termine von Person:")},
        {ktPersBelegung, QStringLiteral("Belegung durch Person:")},
        {ktResBelegung, QStringLiteral("Belegung der Ressource:")},
        {ktSchulferien, QStringLiteral("Ferien des Bundeslandes:")},
    };
    for (size_t i = 0; i < captions.size(); ++i) {
        Binde(captions[i].first, TKalPlanerInh(i));
        EXPECT_EQ(Frame.CBKPHatInhalt->text(), captions[i].second);
    }
    EXPECT_EQ(Frame.CBKPZeInhalt->Items().Count(), 16);
    EXPECT_TRUE(Frame.CBKPHatInhalt->isEnabled());

    // With the empty content kind, a stored HatInhalt flag is shown unchecked and disabled, with
    // no person selected. The stored flag is kept and no notice is raised.
    Kp().Zeile(0).SetHatInhalt(true);
    Binde(ktMonPlaner, kpiLeer);
    EXPECT_FALSE(Frame.CBKPHatInhalt->isChecked());
    EXPECT_FALSE(Frame.CBKPHatInhalt->isEnabled());
    EXPECT_FALSE(Frame.CBKPZeInhalt->isEnabled());
    EXPECT_EQ(Frame.CBKPZeInhalt->currentIndex(), -1);
    EXPECT_TRUE(Kp().Zeile(0).HatInhalt());
    EXPECT_EQ(Meldungen, 0);
}

TEST_F(KalPlaZeileSeite, APersonOfTheStandardGroupIsChosenAndTheBoxSwitchesTheList)
{
    // Only Anna is in the standard group, so she is the single entry offered; Tom is not listed.
    TPersonInfo* anna = NeuePerson(QStringLiteral("Albers"), QStringLiteral("Anna"), TerminGruppen->Standard());
    NeuePerson(QStringLiteral("Team"), QStringLiteral("Tom"));
    Binde(ktEinsatzplan, kpiPersZeitplan);
    ASSERT_EQ(Frame.CBKPZeInhalt->Items().Count(), 1);
    EXPECT_EQ(Frame.CBKPZeInhalt->currentIndex(), -1);
    Frame.CBKPZeInhalt->setCurrentIndex(0);
    // Selecting index 0 and running the change handler stores Anna as the row's person and
    // notifies once.
    Frame.CBKPZeInhalt->OnChange(Frame.CBKPZeInhalt);
    EXPECT_EQ(Kp().Zeile(0).PersonInfo(), anna);
    EXPECT_EQ(Meldungen, 1);

    // Unchecking the content box clears HatInhalt, disables the person choice and notifies.
    Frame.CBKPHatInhalt->click();
    EXPECT_FALSE(Kp().Zeile(0).HatInhalt());
    EXPECT_FALSE(Frame.CBKPZeInhalt->isEnabled());
    EXPECT_EQ(Meldungen, 2);
}

TEST_F(KalPlaZeileSeite, TheHeadTextNotifiesOnceAfterTypingAndTheFillsAndColoursStoreTheirFlags)
{
    Binde(ktMonPlaner, kpiLeer);
    // Each typed character is stored at once, but the notice waits for Timer1. The timer's timeout
    // then raises a single notice for the whole word.
    Frame.EdtKPAltZeKText->setFocus();
    for (const QChar c : QStringLiteral("Zeile1"))
        Frame.EdtKPAltZeKText->insert(QString(c));
    EXPECT_EQ(Kp().Zeile(0).ZekText(), QStringLiteral("Zeile1"));
    EXPECT_EQ(Meldungen, 0);
    EXPECT_TRUE(Frame.Timer1->isActive());
    TimerAblaufen();
    EXPECT_EQ(Meldungen, 1);

    // The head fill box sets DoFill and enables its panel. The row fill colour stays disabled
    // until the row fill box is checked too.
    Frame.CBKPAltZeKFuellen->click();
    EXPECT_TRUE(Kp().Zeile(0).ZekFuellung().DoFill());
    EXPECT_TRUE(Frame.PnKPAltZeKFuellung->Enabled());
    EXPECT_FALSE(Frame.CBKPZeFuellFarbe->isEnabled());
    Frame.CBKPZeFuellen->click();
    EXPECT_TRUE(Kp().Zeile(0).Fuellen());
    EXPECT_TRUE(Frame.CBKPZeFuellFarbe->isEnabled());
    // Three notices: the timer and the two fill boxes.
    EXPECT_EQ(Meldungen, 3);
}

TEST_F(KalPlaZeileSeite, AnotherFamilyKeepsTheStoredStyleAndATypedNameIsShown)
{
    // A family that is not installed, with style use switched on and bold plus underline stored.
    TFontInfo& font = Kp().Zeile(0).ZekFont();
    font.SetName(QStringLiteral("Keine Solche Schrift"));
    font.SetUseName(true);
    font.SetUseStyle(true);
    font.SetStyle(TFontStyles(fsBold) + TFontStyles(fsUnderline));
    Binde(ktMonPlaner, kpiLeer);
    // The unknown name is still shown as typed. The name box is enabled and the size box disabled.
    EXPECT_EQ(Frame.KPAltZeKFont->Name->currentText(), QStringLiteral("Keine Solche Schrift"));
    EXPECT_TRUE(Frame.KPAltZeKFont->Name->isEnabled());
    EXPECT_FALSE(Frame.KPAltZeKFont->Size->isEnabled());

    // The test relies on Liberation Sans being installed.
    const int liberation = Frame.KPAltZeKFont->Name->findText(QStringLiteral("Liberation Sans"));
    ASSERT_GE(liberation, 0);
    Frame.KPAltZeKFont->Name->setCurrentIndex(liberation);
    // Choosing a new family replaces only the name and leaves the stored style unchanged, with one
    // notice.
    Frame.KPAltZeKFont->Name->OnChange(Frame.KPAltZeKFont->Name);
    EXPECT_EQ(font.Name(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(font.Style(), TFontStyles(fsBold) + TFontStyles(fsUnderline));
    EXPECT_EQ(Meldungen, 1);
}

}  // namespace
