/*
 * Drives the main window's context menu on a day cell of a month calendar and checks the note
 * commands from start to finish. The fixture's Kalender adds a calendar object to the current
 * layer and paints it, so GetCellDate can answer. Zelle then searches the object's rectangle for a
 * point inside a given day. Popup sets the last mouse position there, selects the object and opens
 * the object's popup menu. Before each menu command the test registers the answer to the modal
 * note dialog. At the end the layout is saved and reopened to check that the note was kept.
 */
#include "dialogs/common/tests/dialog_test_util.h"
#include "app/layout_datei.h"
#include "app/main_hooks.h"
#include "app/tests/frm_main_form_fixture.h"

#include "base/environment.h"
#include "base/layout_version.h"
#include "base/program_identity.h"
#include "calendar/feld_kalender.h"
#include "calendar/tag_inhalte.h"
#include "calendar/tag_notizen.h"
#include "controls/date_time_picker.h"
#include "controls/image_buttons.h"
#include "dialogs/calendar/dlg_notiz.h"
#include "dialogs/calendar/fra_notiz.h"
#include "document/document_state.h"
#include "document/felder.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"

#include <QAction>
#include <QFile>
#include <QPlainTextEdit>

using dialog_test::WhenModal;

namespace {

// A calendar object of the page that shows next January, painted once so
// that its day cells are known.
struct TagNotizHooksTest : FrmMainFormTest {
    void TearDown() override
    {
        // Releases the note dialog's instance before the main window fixture is torn down, so no
        // dialog from this test is left for the next one.
        TDlgNotiz::FreeInstance();
        FrmMainFormTest::TearDown();
    }
    TFeldKalender* Kalender()
    {
        uint16_t jahr = 0;
        uint16_t monat = 0;
        uint16_t tag = 0;
        // Only today's year is used: the current page is set to January of the following year.
        DecodeDate(Date(), jahr, monat, tag);
        AktJahr = uint16_t(jahr + 1);
        AktMonat = 1;
        // The object is placed at 200,200 in the current page's first area and sized 1600 by 1200
        // before it is added.
        auto neu = std::make_unique<TFeldKalender>(Form->AktBereich1(), nullptr, 200.0f, 200.0f);
        neu->SetWidth(1600);
        neu->SetHeight(1200);
        neu->SetIstNeu(false);
        // AddFeld takes ownership of the moved object and returns it through a base pointer, so
        // the result is cast back.
        auto* kalender = static_cast<TFeldKalender*>(GetAktLayer()->AddFeld(std::move(neu), nullptr));
        // The cells are known from the complete content's paint.
        kalender->TagInhaltInfos().Items(tiKomplett).SetAnzeigen(true);
        Male(*kalender);
        return kalender;
    }
    static void Male(TFeldKalender& Kalender)
    {
        // An 8-by-8 bitmap is enough, because the paint is needed only to lay out the day cells,
        // not for its pixels.
        TGPBitmap bitmap(8, 8);
        TMyGraphics graphics(&bitmap);
        Kalender.Paint(graphics);
    }
    // A point of the page inside the cell of Datum.
    static bool Zelle(const TFeldKalender& Kalender, TDateTime Datum, int32_t& X, int32_t& Y)
    {
        const TGPRectF r = Kalender.OrgRect();
        // Scans top to bottom and left to right in steps of 10 page units, so the first hit is the
        // upper-left grid point of the cell; if no grid point falls on the date, the function
        // returns false.
        for (int32_t y = int32_t(r.Y); y < int32_t(r.Y + r.Height); y += 10)
            for (int32_t x = int32_t(r.X); x < int32_t(r.X + r.Width); x += 10)
                if (Kalender.GetCellDate(TPoint{x, y}) == Datum) {
                    X = x;
                    Y = y;
                    return true;
                }
        return false;
    }
    // The context menu on the cell of Datum.
    void Popup(TFeldKalender& Kalender, TDateTime Datum)
    {
        int32_t x = 0;
        int32_t y = 0;
        // The test fails here if the date has no cell on the painted page.
        ASSERT_TRUE(Zelle(Kalender, Datum, x, y));
        // The popup reads the last mouse position to find the clicked cell, so that position is
        // set before the object is selected and the menu is opened.
        Form->SetLastMouse(x, y);
        Waehle(&Kalender);
        Form->PMFeldPopup();
    }
};

TEST_F(TagNotizHooksTest, ADayCellsMenuAddsANoteThatIsSavedAndEditsIt)
{
    TFeldKalender* kalender = Kalender();
    const int32_t id = kalender->ID();
    // The note display starts off, so the test can see that adding a note turns it on.
    kalender->TagInhaltInfos().Items(tiNotiz).SetAnzeigen(false);
    const TDateTime tag = EncodeDate(AktJahr, 1, 15);
    Popup(*kalender, tag);
    // With no note on that day, only the add entry can be used.
    EXPECT_EQ(Form->ClickedCellDate(), tag);
    ASSERT_TRUE(Form->PMNotizNeu->isVisible());
    ASSERT_TRUE(Form->PMNotizNeu->isEnabled());
    EXPECT_EQ(Form->PMNotizNeu->text(), QStringLiteral("Notiz hinzufügen ..."));
    EXPECT_FALSE(Form->PMNotizBearbeiten->isEnabled());

    QString titel;
    TDateTime gezeigt = 0;
    // The dialog runs modally inside trigger, so its answer must be registered before the menu
    // entry is triggered.
    WhenModal<TDlgNotiz>([&](TDlgNotiz& Dialog) {
        titel = Dialog.windowTitle();
        // The date picker must show the clicked day.
        gezeigt = Dialog.FraNotiz1->DTPDatum->DateTime();
        Dialog.FraNotiz1->MmText->setPlainText(QStringLiteral("Zahnarzt"));
        Dialog.FraNotiz1->BtnOK->click();
    });
    // Cleared here, so the check below proves that adding the note marks the layout as changed.
    LayoutGeaendert = false;
    Form->PMNotizNeu->trigger();
    EXPECT_EQ(titel, QStringLiteral("Neue Notiz:"));
    EXPECT_EQ(gezeigt, tag);
    ASSERT_EQ(kalender->Notizen().Count(), 1);
    EXPECT_EQ(kalender->Notizen().FindNotiz(tag)->Text(), QStringLiteral("Zahnarzt"));
    EXPECT_TRUE(kalender->TagInhaltInfos().Items(tiNotiz).Anzeigen());
    EXPECT_TRUE(LayoutGeaendert);

    // Editing that note and discarding leaves it as it was.
    Male(*kalender);
    // The calendar is painted again after the change, because the cells come from a paint; only
    // then is the menu opened on the same day.
    Popup(*kalender, tag);
    // The menu keeps the note of the clicked cell, and the edit command then opens that note.
    EXPECT_EQ(Form->ClickedNotiz(), kalender->Notizen().FindNotiz(tag));
    ASSERT_TRUE(Form->PMNotizBearbeiten->isEnabled());
    EXPECT_FALSE(Form->PMNotizNeu->isEnabled());
    WhenModal<TDlgNotiz>([&](TDlgNotiz& Dialog) {
        titel = Dialog.windowTitle();
        Dialog.FraNotiz1->MmText->setPlainText(QStringLiteral("Friseur"));
        // Cancel has to discard the changed text.
        Dialog.FraNotiz1->BtnCancel->click();
    });
    Form->PMNotizBearbeiten->trigger();
    EXPECT_EQ(titel, QStringLiteral("Notiz bearbeiten:"));
    EXPECT_EQ(kalender->Notizen().FindNotiz(tag)->Text(), QStringLiteral("Zahnarzt"));

    // A day without a note offers no note to edit.
    Popup(*kalender, tag + 1);
    // On the day after the note, the edit entry is off and the add entry is on again.
    EXPECT_FALSE(Form->PMNotizBearbeiten->isEnabled());
    EXPECT_TRUE(Form->PMNotizNeu->isEnabled());

    // Saving needs a layout name, a path under the program root and the newest file version; the
    // check below expects the saved file to carry the extension .zkl.
    AktLayoutName = QStringLiteral("Notizen");
    AktLayoutFile = Wurzel() + QStringLiteral("Layouts/Notizen");
    LayoutDateiVersion = NewestDateiVersion;
    ASSERT_TRUE(Form->LayoutDatei().LayoutSpeichern(false));
    const QString datei = AktLayoutFile + QStringLiteral(".zkl");
    ASSERT_TRUE(Form->LayoutDatei().LayoutOeffnen(datei));
    // Reopening the layout is followed by a lookup by ID rather than a reuse of the old pointer.
    auto* gelesen = dynamic_cast<TFeldKalender*>(GetFelder()->Find(id));
    ASSERT_TRUE(gelesen);
    ASSERT_TRUE(gelesen->Notizen().FindNotiz(tag));
    EXPECT_EQ(gelesen->Notizen().FindNotiz(tag)->Text(), QStringLiteral("Zahnarzt"));
    EXPECT_TRUE(gelesen->TagInhaltInfos().Items(tiNotiz).Anzeigen());
    // The saved file is removed, so test runs leave no layouts behind.
    QFile::remove(datei);
}

}  // namespace
