/*
 * Checks that a month calendar object put on the current layer survives a save and a reopen. A
 * layout name and file are set so that saving asks for no dialog, and the layout is written. The
 * name is then cleared and the file reopened, and the object read back is compared with what was
 * set: its layer, type, month count and width.
 */
#include "app/layout_datei.h"
#include "app/tests/frm_main_fixture.h"
#include "base/environment.h"
#include "calendar/feld_kalender.h"
#include "document/document_state.h"
#include "document/layer.h"
#include "document/layers.h"
#include "document/layout_window.h"

TEST_F(FrmMainTest, ACalendarObjectIsSavedAndOpenedAgain)
{
    std::unique_ptr<TFrmMain> form = Starte();
    ASSERT_TRUE(form->WasVisible());
    ASSERT_TRUE(GetFelder());
    ASSERT_TRUE(GetAktLayer());
    auto kalender = std::make_unique<TFeldKalender>(form->AktBereich1(), form->Preview()->Preview(), 100.0f, 100.0f);
    kalender->SetWidth(1200);
    kalender->SetHeight(800);
    kalender->SetKalenderType(ktMonateHorz2);
    kalender->SetAnzMonate(4);
    GetAktLayer()->AddFeld(std::move(kalender), nullptr);
    LayoutGeaendert = true;

    // Saved under a name, so no save dialog is asked.
    AktLayoutName = QStringLiteral("Jahr");
    AktLayoutFile = Wurzel() + QStringLiteral("Layouts/Jahr");
    LayoutDateiVersion = 24;
    ASSERT_TRUE(form->LayoutDatei().LayoutSpeichern(false));
    // The saver adds the .zkl extension to AktLayoutFile, and the existence check below relies on
    // that.
    const QString datei = AktLayoutFile + QStringLiteral(".zkl");
    ASSERT_TRUE(QFile::exists(datei));

    // With the name and file cleared, the title no longer ends in the layout name, so the title
    // check after opening shows that opening restored it.
    AktLayoutName.clear();
    AktLayoutFile.clear();
    form->UpdateCaptions();
    EXPECT_FALSE(form->windowTitle().endsWith(QStringLiteral(": Jahr")));
    // On failure, prints the title and lines of the last recorded dialog, if there is one, to show
    // what stopped the opening.
    ASSERT_TRUE(form->LayoutDatei().LayoutOeffnen(datei)) << (Dialoge.empty() ? QString() : Dialoge.back().Titel + Dialoge.back().Zeilen.join(u' ')).toStdString();
    EXPECT_TRUE(form->windowTitle().endsWith(QStringLiteral(": Jahr"))) << form->windowTitle().toStdString();
    ASSERT_EQ(GetFelder()->Count(), 1);
    // dynamic_cast gives null for any other object type, and the next assertion catches that.
    const auto* gelesen = dynamic_cast<const TFeldKalender*>(GetFelder()->Items(0));
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen->Layer(), GetAktLayer());
    EXPECT_EQ(gelesen->KalenderType(), ktMonateHorz2);
    EXPECT_EQ(gelesen->AnzMonate(), 4);
    EXPECT_FLOAT_EQ(gelesen->Width(), 1200);
}
