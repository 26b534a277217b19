/*
 * Runs the calendar-pictures field dialog on the fixture's field, with each test's Act playing the
 * user while the dialog is open. SetUp puts the main window at week 10, March 2026. It routes the
 * month and page hooks into the shared AktMonat, and the page hook also records every page in
 * Seiten. One test checks that a month browsed to inside the dialog is undone on close. The other
 * checks that the paste button follows the clipboard while the dialog is open and stops once it
 * closes.
 */
#include "dialogs/calendar/dlg_feld_kal_bilder.h"

#include "dialogs/common/tests/dialog_test_util.h"
#include "base/program_identity.h"
#include "calendar/kal_bilder.h"
#include "controls/image_buttons.h"
#include "controls/my_tab_ctrls.h"
#include "controls/panels.h"
#include "dialogs/calendar/fra_obj_kal_bilder.h"
#include "dialogs/editors/editor_hooks.h"
#include "dialogs/calendar/tests/kalender_feld_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

#include <functional>

using dialog_test::WhenModal;

namespace {

// A calendar-pictures object with the main window at March (week 10 of
// 2026); the month hook moves the main window, the page hook records each call.
struct DlgFeldKalBilderTest : KalenderFeldFixture<TFeldKalBilder> {
    void SetUp() override
    {
        KalenderFeldFixture<TFeldKalBilder>::SetUp();
        AktWoche = 10;
        AktMonat = 3;
        AktJahr = 2026;
        // The month hook only moves AktMonat; the page hook below also logs each page, so the
        // restore on close can be checked.
        EditorHooks().AktMonatSetzen = [](int32_t Monat) { AktMonat = uint16_t(Monat); };
        EditorHooks().AktSeiteSetzen = [this](const TAktSeite& Seite) {
            AktMonat = uint16_t(Seite.Monat);
            Seiten.push_back(Seite);
        };
        // Starting from an empty clipboard is what makes the paste button begin disabled.
        QGuiApplication::clipboard()->clear();
    }
    void TearDown() override
    {
        // TearDown undoes SetUp in reverse: the dialog instance first, then the hooks, then the
        // clipboard and the base fixture.
        TDlgFeldKalBilder::FreeInstance();
        EditorHooks().AktMonatSetzen = nullptr;
        EditorHooks().AktSeiteSetzen = nullptr;
        QGuiApplication::clipboard()->clear();
        KalenderFeldFixture<TFeldKalBilder>::TearDown();
    }
    // Act is queued through WhenModal before Execute, so it runs inside the modal dialog; the
    // result is Execute's, false when Act discards.
    bool Oeffne(std::function<void(TDlgFeldKalBilder&)> Act, int32_t PageIndex = 0)
    {
        WhenModal<TDlgFeldKalBilder>(std::move(Act));
        return TDlgFeldKalBilder::Execute(*Feld, nullptr, PageIndex);
    }
    std::vector<TAktSeite> Seiten;
};

TEST_F(DlgFeldKalBilderTest, TheMonthBrowsedToOnThePicturesPageGoesBackWhenTheDialogCloses)
{
    QStringList seiten;
    int32_t offen = 0;
    EXPECT_FALSE(Oeffne([&](TDlgFeldKalBilder& Dialog) {
        for (int i = 0; i < Dialog.PageControl1->PageCount(); ++i)
            seiten << Dialog.PageControl1->Pages(i)->Caption();
        // Showing row 4 moves the main window to month 5, which offen captures while the dialog is
        // still open.
        Dialog.FraObjKalBilder->ZeileZeigen(4);
        offen = AktMonat;
        Dialog.FraDlgButtons->BtnVerwerfen->Click();
    }));
    EXPECT_EQ(seiten, (QStringList{"Bilder / Grafiken", "Rahmen + Füllung", "Bildschatten",
                                   "Lage + Größe des Feldes", "Einrastpunkt"}));
    EXPECT_EQ(offen, 5);
    ASSERT_FALSE(Seiten.empty());
    // Closing sends the opening page {10, 3, 2026} through the page hook, which puts AktMonat back
    // from 5 to 3.
    EXPECT_EQ(Seiten.back(), (TAktSeite{10, 3, 2026}));
    EXPECT_EQ(AktMonat, 3);
}

TEST_F(DlgFeldKalBilderTest, AClipboardChangeWhileOpenRefreshesThePasteButtonsAndNotAfter)
{
    const auto bildDatei = [] {
        auto daten = std::make_unique<QMimeData>();
        daten->setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/monat.png"))});
        QGuiApplication::clipboard()->setMimeData(daten.release());
        // Processing events delivers the clipboard change to the open dialog before the button is
        // read.
        QApplication::processEvents();
    };
    bool vorher = true;
    bool nachher = false;
    TFraObjKalBilder* frame = nullptr;
    Oeffne([&](TDlgFeldKalBilder& Dialog) {
        frame = Dialog.FraObjKalBilder;
        vorher = frame->BtnPaste->Buttons(0)->Enabled;
        bildDatei();
        nachher = frame->BtnPaste->Buttons(0)->Enabled;
        Dialog.FraDlgButtons->BtnVerwerfen->Click();
    });
    EXPECT_FALSE(vorher);
    EXPECT_TRUE(nachher);
    ASSERT_TRUE(frame);
    // Closed, the dialog no longer follows the clipboard.
    QGuiApplication::clipboard()->clear();
    QApplication::processEvents();
    // The frame pointer is still read here because the instance is only freed in TearDown; had the
    // dialog kept listening, the cleared clipboard would have disabled the button again.
    EXPECT_TRUE(frame->BtnPaste->Buttons(0)->Enabled);
}

}  // namespace
