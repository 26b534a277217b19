/*
 * Tests the calendar text field dialog, starting from SetUp's main window at week 27, July 2026,
 * with the month and page hooks moving AktMonat and logging pages. MonatsTexte lists the twelve
 * month texts so tests can compare them before and after. The tests check the character count
 * given to the effects frame and that discarding after month-text edits restores texts, month and
 * undo history. They also check page heights, the help of the text-infos page, that each page
 * holds its lowest control, and that a new text can be accepted unchanged.
 */
#include "dialogs/calendar/dlg_feld_text.h"

#include "dialogs/common/tests/dialog_test_util.h"
#include "base/basics_forms.h"
#include "base/program_identity.h"
#include "calendar/kal_text.h"
#include "controls/app_help.h"
#include "controls/image_buttons.h"
#include "controls/my_tab_ctrls.h"
#include "controls/prompt_editing.h"
#include "dialogs/editors/editor_hooks.h"
#include "dialogs/editors/text/dlg_monats_text.h"
#include "dialogs/editors/text/fra_obj_text.h"
#include "dialogs/editors/text/fra_schrift_effekte.h"
#include "dialogs/calendar/tests/kalender_feld_fixture.h"
#include "dialogs/objects/fra_rahmen_fuellung.h"
#include "dialogs/objects/fra_lage_groesse.h"
#include "dialogs/editors/text/fra_text_infos.h"
#include "dialogs/editors/fill/fra_fuellung3.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"

#include <QApplication>
#include <QTabWidget>

#include <functional>

using dialog_test::WhenModal;

namespace {

// A calendar text with the main window at July (week 27 of 2026); the
// month and page hooks move the main window and record each call.
struct DlgFeldTextTest : KalenderFeldFixture<TFeldText> {
    void SetUp() override
    {
        KalenderFeldFixture<TFeldText>::SetUp();
        AktWoche = 27;
        AktMonat = 7;
        AktJahr = 2026;
        EditorHooks().AktMonatSetzen = [](int32_t Monat) { AktMonat = uint16_t(Monat); };
        EditorHooks().AktSeiteSetzen = [this](const TAktSeite& Seite) {
            AktMonat = uint16_t(Seite.Monat);
            Seiten.push_back(Seite);
        };
    }
    void TearDown() override
    {
        TDlgFeldText::FreeInstance();
        // The month-text dialog opened by one test is freed as well.
        TDlgMonatsText::FreeInstance();
        EditorHooks().AktMonatSetzen = nullptr;
        EditorHooks().AktSeiteSetzen = nullptr;
        KalenderFeldFixture<TFeldText>::TearDown();
    }
    bool Oeffne(std::function<void(TDlgFeldText&)> Act, int32_t PageIndex = 0)
    {
        WhenModal<TDlgFeldText>(std::move(Act));
        return TDlgFeldText::Execute(*Feld, nullptr, PageIndex);
    }
    QStringList MonatsTexte() const
    {
        QStringList texte;
        for (int i = 0; i < 12; ++i)
            texte << (Feld->GetMonatsText(i) ? Feld->GetMonatsText(i)->mtText : QStringLiteral("-"));
        return texte;
    }
    std::vector<TAktSeite> Seiten;
};

TEST_F(DlgFeldTextTest, TheEffectsCountTheFixedTextsVisibleCharactersButAtLeastFour)
{
    struct Fall {
        const char* Text;
        int32_t Anzahl;
    };
    // The count skips whitespace and has a floor of 4: "abc 1234" gives 7, " a\tb\nc d e " gives
    // 5, and both "" and "ab" give 4.
    const Fall faelle[] = {{"", 4}, {"abc 1234", 7}, {"ab", 4}, {" a\tb\nc d e ", 5}};
    std::vector<int32_t> gezaehlt;
    Oeffne([&](TDlgFeldText& Dialog) {
        for (const Fall& fall : faelle) {
            // Each text goes into the fixed-text editor before the effects frame is asked for its
            // count.
            Dialog.FraObjText->MmFixText->setPlainText(QString::fromUtf8(fall.Text));
            gezaehlt.push_back(Dialog.FraSchriftEffekte->OnGetCharCount(Dialog.FraSchriftEffekte));
        }
        Dialog.FraDlgButtons->BtnVerwerfen->Click();
    });
    ASSERT_EQ(gezaehlt.size(), std::size(faelle));
    for (size_t i = 0; i < gezaehlt.size(); ++i)
        EXPECT_EQ(gezaehlt[i], faelle[i].Anzahl) << faelle[i].Text;
}

TEST_F(DlgFeldTextTest, DiscardingAfterEditingMonthTextsRestoresAllTextsAndTheMainWindowsMonth)
{
    auto alt = std::make_unique<TMonatsText>();
    alt->mtText = QStringLiteral("Winter");
    Feld->SetMonatsText(0, std::move(alt));
    const QStringList vorher = MonatsTexte();
    QStringList bearbeitet;
    int32_t monatOffen = 0;
    EXPECT_FALSE(Oeffne([&](TDlgFeldText& Dialog) {
        TFraObjText* seite = Dialog.FraObjText;
        // The month tab of the text frame must be current for the month rows to be edited.
        seite->PCText->setCurrentIndex(ttMon);
        for (int32_t zeile : {0, 4, 9}) {
            seite->PnMonatsTexteClick(zeile);
            // WhenModal is armed before BtnAendernClick opens the month-text dialog modally, so
            // the new text is entered and accepted there.
            WhenModal<TDlgMonatsText>([zeile](TDlgMonatsText& Monat) {
                Monat.MmFixText->setPlainText(QStringLiteral("Neu %1").arg(zeile));
                Monat.BtnUebernehmen->Click();
            });
            seite->BtnAendernClick(zeile);
        }
        bearbeitet = MonatsTexte();
        monatOffen = AktMonat;
        Dialog.FraDlgButtons->BtnVerwerfen->Click();
    }));
    EXPECT_EQ(bearbeitet[0], QStringLiteral("Neu 0"));
    EXPECT_EQ(bearbeitet[9], QStringLiteral("Neu 9"));
    // Editing the month rows moved the main window away from July while the dialog was open.
    EXPECT_NE(monatOffen, 7);
    EXPECT_EQ(MonatsTexte(), vorher);
    // Neither the month edits nor the discard move the text type away from ttFix.
    EXPECT_EQ(Feld->TextType(), ttFix);
    ASSERT_FALSE(Seiten.empty());
    EXPECT_EQ(Seiten.back(), (TAktSeite{27, 7, 2026}));
    EXPECT_EQ(AktMonat, 7);
    // Discarding leaves no undo step behind.
    EXPECT_EQ(UndoRedo->UndoCount(), 0);
}

TEST_F(DlgFeldTextTest, EachKindOfPageHasItsHeightAndTheContentPageTheHelpOfItsTab)
{
    struct Fall {
        TMyTabSheet* TDlgFeldText::*Seite;
        int32_t Hoehe;
    };
    // TSTextInfos is visited again last to show its height returns after the other pages; heights
    // are given unscaled and compared after ScaleToDPI.
    const Fall faelle[] = {
        {&TDlgFeldText::TSTextInfos, 396}, {&TDlgFeldText::TSEffekte, 384}, {&TDlgFeldText::TSSchrift, 344},
        {&TDlgFeldText::TSSchatten, 344}, {&TDlgFeldText::TSTextInfos, 396},
    };
    std::vector<int32_t> hoehen;
    int32_t hilfe = 0;
    // The dialog opens on page index 3.
    Oeffne(
        [&](TDlgFeldText& Dialog) {
            for (const Fall& fall : faelle) {
                Dialog.PageControl1->setCurrentWidget(Dialog.*fall.Seite);
                hoehen.push_back(Dialog.height());
            }
            // With variable text chosen and the content page passed through, the text-infos page
            // must report help context 2010.
            Dialog.FraObjText->PCText->setCurrentIndex(ttVar);
            Dialog.PageControl1->setCurrentWidget(Dialog.TSText);
            Dialog.PageControl1->setCurrentWidget(Dialog.TSTextInfos);
            hilfe = WidgetHelpContext(&Dialog);
            Dialog.FraDlgButtons->BtnVerwerfen->Click();
        },
        3);
    ASSERT_EQ(hoehen.size(), std::size(faelle));
    for (size_t i = 0; i < hoehen.size(); ++i)
        EXPECT_EQ(hoehen[i], ScaleToDPI(faelle[i].Hoehe)) << i;
    EXPECT_EQ(hilfe, 2010);
}

// The frames placed by coordinates are not cut below a tab row taller
// than the designed one: such a page makes the dialog taller.
TEST_F(DlgFeldTextTest, APageGrowsToHoldTheLowestControlsOfItsFrame)
{
    struct Fall {
        TMyTabSheet* TDlgFeldText::*Seite;
        // Unterstes picks the control at the bottom of each page's frame.
        std::function<const QWidget*(const TDlgFeldText&)> Unterstes;
    };
    using D = const TDlgFeldText&;
    const Fall faelle[] = {
        {&TDlgFeldText::TSText, [](D Dialog) -> const QWidget* { return Dialog.FraTextInfos->CBAddDescent; }},
        {&TDlgFeldText::TSLageGroesse, [](D Dialog) -> const QWidget* { return Dialog.FraLageGroesse->CBFixiert; }},
        {&TDlgFeldText::TSRahmenFuellung,
         [](D Dialog) -> const QWidget* { return Dialog.FraRahmenFuellung->FraFuellung->CPFuellung->CheckBox(); }},
    };
    std::vector<QString> fehler;
    Oeffne([&](TDlgFeldText& Dialog) {
        for (const Fall& fall : faelle) {
            TMyTabSheet* seite = Dialog.*fall.Seite;
            Dialog.PageControl1->setCurrentWidget(seite);
            QApplication::processEvents();
            const QWidget* unten = fall.Unterstes(Dialog);
            const QRect lage(unten->mapTo(seite, QPoint(0, 0)), unten->size());
            // Neither the page nor a container on the way cuts it.
            bool ganz = true;
            // Every ancestor from the control's parent up to and including the page must contain
            // the control's rectangle, with all rectangles mapped into page coordinates.
            for (const QWidget* w = unten->parentWidget(); ganz && w != seite->parentWidget(); w = w->parentWidget())
                ganz = QRect(w->mapTo(seite, QPoint(0, 0)), w->size()).contains(lage);
            // A failure is also recorded when the dialog is lower than the 344 design height
            // scaled to DPI; the message gives the control's top and height, the page height and
            // the dialog height.
            if (Dialog.height() < ScaleToDPI(344) || !ganz)
                fehler.push_back(QStringLiteral("%1: %2 x %3 in %4 high at %5")
                                     .arg(seite->Caption())
                                     .arg(lage.y())
                                     .arg(lage.height())
                                     .arg(seite->height())
                                     .arg(Dialog.height()));
        }
        Dialog.FraDlgButtons->BtnVerwerfen->Click();
    });
    EXPECT_TRUE(fehler.empty()) << QStringList(fehler.begin(), fehler.end()).join(u'\n').toStdString();
}

TEST_F(DlgFeldTextTest, ANewTextCanBeAcceptedUnchangedAndIsRecordedAsNew)
{
    Feld->SetIstNeu(true);
    bool frei = false;
    EXPECT_TRUE(Oeffne([&](TDlgFeldText& Dialog) {
        // A new field's accept button must be enabled although nothing was edited.
        frei = Dialog.FraDlgButtons->BtnUebernehmen->isEnabled();
        Dialog.FraDlgButtons->BtnUebernehmen->Click();
    }));
    EXPECT_TRUE(frei);
    EXPECT_FALSE(Feld->IstNeu());
    // Accepting clears the new flag and records the step as "neu".
    EXPECT_EQ(LetzterSchritt(), QStringLiteral("neu"));
}

}  // namespace
