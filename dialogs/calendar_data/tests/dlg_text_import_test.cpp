/*
 * Tests the text-import wizard TFrmTextImport page by page, the appointment filter frame
 * TFraZKWTerminFilter, and the text-export dialog, on ETermineFixture's group FGruppe with the
 * clock fixed at 10.06.2030 12:00. Each test writes its input with Datei, drives the widgets by
 * clicks and setters, and checks the page, the preview model, the refused count and the
 * ETermineImport store against ETermine. The wizard runs Init, then the format page, the separator
 * or fixed-width page, field names, sources and the filter page. Only Importieren followed by
 * Uebernehmen moves rows into ETermine. Liste and Haken read and tick the frame's list through its
 * model.
 */
#include "dialogs/calendar_data/dlg_text_import.h"

#include "controls/date_time_picker.h"
#include "controls/image_buttons.h"
#include "controls/num_input.h"
#include "dialogs/calendar_data/dlg_text_export.h"
#include "dialogs/calendar_data/fra_termin_filter.h"
#include "dialogs/calendar_data/tests/etermine_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QRadioButton>

using namespace kalender_test;

namespace {

// Adds a file writer and two list helpers to ETermineFixture for the wizard and frame tests.
class TextImportTest : public ETermineFixture {
protected:
    // Every call writes the same termine.txt, so a second call in a test replaces the first file's
    // content; the returned path is what Init reads.
    QString Datei(const QByteArray& Daten) const
    {
        const QString pfad = DatenVerzeichnis + QStringLiteral("termine.txt");
        SchreibeDatei(pfad, Daten);
        return pfad;
    }


    // Collects the display texts of the first Anzahl() rows of LBTermine's model, in list order,
    // for comparison with whole lists.
    static QStringList Liste(const TFraZKWTerminFilter& Filter)
    {
        QStringList texte;
        for (int i = 0; i < Filter.Anzahl(); ++i)
            texte << Filter.LBTermine->model()->index(i, 0).data().toString();
        return texte;
    }

    // A tick set or cleared as the list's check box does.
    static void Haken(const TFraZKWTerminFilter& Filter, int Zeile, Qt::CheckState Wert)
    {
        QAbstractItemModel* liste = Filter.LBTermine->model();
        // ASSERT_TRUE inside this void helper returns only from Haken on failure, so the calling
        // test runs on after the failure is recorded.
        ASSERT_TRUE(liste->setData(liste->index(Zeile, 0), Wert, Qt::CheckStateRole));
    }
};

}  // namespace

TEST_F(TextImportTest, DelimitedFileThroughEveryStep)
{
    TFrmTextImport wizard;
    // A header line and four records: Arzt is valid, Kino has no begin date, the third has an
    // empty Betreff, and Falsch ends before it begins; three of them are refused on the filter
    // page.
    wizard.Init(FGruppe, Datei("Text;Betreff;Beginnt am;Beginnt um;Endet am;Endet um\r\n"
                               "x;Arzt;12.06.2030;10:00;12.06.2030;11:00\r\n"
                               "x;Kino;kein Datum;20:00;12.06.2030;22:00\r\n"
                               "x;;12.06.2030;20:00;12.06.2030;22:00\r\n"
                               "x;Falsch;12.06.2030;20:00;12.06.2030;19:00\r\n"));
    // Init guesses the format from the file: semicolons give the delimited kind with the semicolon
    // chosen, and the first page has no way back.
    EXPECT_TRUE(wizard.RBMitTrennzeichen->isChecked());
    EXPECT_TRUE(wizard.RBSemikolon->isChecked());
    ASSERT_TRUE(wizard.BtnWeiter->isEnabled());
    EXPECT_FALSE(wizard.BtnZurueck->isEnabled());
    wizard.BtnWeiter->click();
    ASSERT_EQ(wizard.Seite(), TFrmTextImport::sTrennzeichen);
    // Six columns from the header, five rows because the names line is a preview row too; row 1,
    // column 1 holds the first record's Betreff.
    EXPECT_EQ(wizard.Vorschau().columnCount(), 6);
    EXPECT_EQ(wizard.Vorschau().rowCount(), 5);
    EXPECT_EQ(wizard.Vorschau().index(1, 1).data().toString(), QStringLiteral("Arzt"));
    // Changing the separator re-splits the preview at once; with no comma in any line every row is
    // one column, and the semicolon is chosen again before going on.
    wizard.RBKomma->click();
    EXPECT_EQ(wizard.Vorschau().columnCount(), 1);
    wizard.RBSemikolon->click();
    wizard.BtnWeiter->click();
    ASSERT_EQ(wizard.Seite(), TFrmTextImport::sFeldNamen);
    // The names page opens with column 0 marked and its name taken from the header.
    EXPECT_EQ(wizard.MarkierteSpalte(), 0);
    EXPECT_EQ(wizard.EdtFeldname->text(), QStringLiteral("Text"));
    wizard.MarkiereSpalte(5);
    wizard.EdtFeldname->setText(QStringLiteral("Ende Uhrzeit"));
    // The new name is taken only on editingFinished, and it replaces the header cell in preview
    // row 0.
    emit wizard.EdtFeldname->editingFinished();
    EXPECT_EQ(wizard.Vorschau().index(0, 5).data().toString(), QStringLiteral("Ende Uhrzeit"));
    wizard.BtnWeiter->click();
    ASSERT_EQ(wizard.Seite(), TFrmTextImport::sQuellen);
    // The sources are preset by matching names, Betreff taking the first text source before Text;
    // the renamed end-time column no longer matches, so that source is empty.
    EXPECT_EQ(wizard.CBQuText1->currentText(), QStringLiteral("Betreff")) << "Betreff before Text";
    EXPECT_EQ(wizard.CBQuBeginnAm->currentText(), QStringLiteral("Beginnt am"));
    EXPECT_EQ(wizard.CBQuEndeUm->currentIndex(), -1) << "the renamed column is not found";
    EXPECT_EQ(wizard.CBQuGanztaegig->currentIndex(), -1);
    EXPECT_EQ(wizard.CBQuEndeOffen->currentIndex(), 0);
    EXPECT_TRUE(wizard.BtnWeiter->isEnabled());
    // In the combined end mode no source is set, so Weiter stays disabled until the separate mode
    // and an end time source are chosen again.
    wizard.RBEndeKombiniert->click();
    EXPECT_FALSE(wizard.BtnWeiter->isEnabled()) << "no end source in the combined mode";
    wizard.RBEndeGetrennt->click();
    wizard.CBQuEndeUm->setCurrentIndex(6);
    wizard.BtnWeiter->click();
    ASSERT_EQ(wizard.Seite(), TFrmTextImport::sFilter);
    // On the last page Weiter turns into Importieren.
    EXPECT_EQ(wizard.BtnWeiter->Caption(), QStringLiteral("&Importieren"));
    EXPECT_EQ(wizard.Abgelehnt(), 3);
    EXPECT_EQ(Liste(*wizard.FraTerminFilter), QStringList{QStringLiteral("12.06.2030 10:00 - 11:00: Arzt")});
    // The filter list is filled from ETermineImport; ETermine stays empty until the import is
    // confirmed.
    EXPECT_EQ(ETermine->Count(), 0) << "nothing is stored before Importieren";

    // Back and forward rebuilds the list from the file.
    wizard.BtnZurueck->click();
    // Going back restores the Weiter caption, and going forward reads the file again into one
    // import row, not two.
    EXPECT_EQ(wizard.BtnWeiter->Caption(), QStringLiteral("&Weiter"));
    wizard.BtnWeiter->click();
    EXPECT_EQ(ETermineImport->Count(), 1);
    EXPECT_TRUE(wizard.BtnWeiter->isEnabled());
    Haken(*wizard.FraTerminFilter, 0, Qt::Unchecked);
    // With the only row unticked nothing would be imported, so the button is disabled; it comes
    // back with the tick.
    EXPECT_FALSE(wizard.BtnWeiter->isEnabled());
    Haken(*wizard.FraTerminFilter, 0, Qt::Checked);
    wizard.BtnWeiter->click();
    // Importieren closes with mrOk; Uebernehmen then moves the row into ETermine in FGruppe and
    // empties the import store and the frame's list.
    EXPECT_EQ(wizard.ModalResult(), mrOk);
    wizard.Uebernehmen();
    ASSERT_EQ(ETermine->Count(), 1);
    EXPECT_EQ(ETermine->GetInfo(0)->Gruppe(), FGruppe);
    EXPECT_EQ(ETermineImport->Count(), 0);
    EXPECT_EQ(wizard.FraTerminFilter->Anzahl(), 0) << "no row points into the emptied import store";
}

TEST_F(TextImportTest, FixedWidthAndNamesOnly)
{
    TFrmTextImport wizard;
    // No separator, columns aligned by blanks: the guess is fixed width.
    wizard.Init(FGruppe, Datei("Arzt      12.06.2030 10:00\n"
                               "Zahnarzt  13.06.2030 09:00\n"
                               "Kino      14.06.2030 20:00\n"));
    EXPECT_TRUE(wizard.RBFesteBreite->isChecked());
    // Without names first the first line is data and the fields get generated names.
    wizard.CBNamesFirst->setChecked(false);
    wizard.BtnWeiter->click();
    ASSERT_EQ(wizard.Seite(), TFrmTextImport::sFesteLaenge);
    // "Arzt" is padded to 10 characters, so the date starts at 10; the date's 10 characters and
    // one blank put the time at 21.
    EXPECT_EQ(wizard.Umbrueche(), (std::vector<int>{10, 21}));
    wizard.BtnWeiter->click();
    ASSERT_EQ(wizard.Seite(), TFrmTextImport::sFeldNamen);
    // Preview row 0 holds the generated names, so the second line of the file is row 2.
    EXPECT_EQ(wizard.Vorschau().index(0, 0).data().toString(), QStringLiteral("Feld-1"));
    EXPECT_EQ(wizard.Vorschau().index(2, 0).data().toString(), QStringLiteral("Zahnarzt"));
    EXPECT_EQ(wizard.Vorschau().index(2, 1).data().toString(), QStringLiteral("13.06.2030"));
    wizard.BtnWeiter->click();
    wizard.CBQuText1->setCurrentIndex(1);
    wizard.RBBeginnKombiniert->click();
    wizard.CBQuBeginn->setCurrentIndex(2);
    wizard.CBQuEndeAm->setCurrentIndex(2);
    wizard.CBQuEndeUm->setCurrentIndex(3);
    ASSERT_TRUE(wizard.BtnWeiter->isEnabled());
    wizard.BtnWeiter->click();
    // All three lines are read; none is refused.
    EXPECT_EQ(wizard.Abgelehnt(), 0);
    ASSERT_EQ(ETermineImport->Count(), 3);
    EXPECT_EQ(ETermineImport->GetInfo(1)->Text(), QStringLiteral("Zahnarzt"));
    EXPECT_EQ(ETermineImport->GetInfo(1)->Beginn(), D(13, 6, 2030));
    // The combined begin source is the date column alone, so the begin has no time; the end joins
    // the same date with 09:00 from the time column.
    EXPECT_EQ(ETermineImport->GetInfo(1)->Ende(), D(13, 6, 2030) + Uhr(9));

    TFrmTextImport namen;
    // A file of only a names line gives no format guess, so Weiter waits until the delimited kind
    // is chosen by hand.
    namen.Init(FGruppe, Datei("Text;Beginnt am;Endet am\r\n"));
    EXPECT_FALSE(namen.BtnWeiter->isEnabled()) << "one line gives no format";
    namen.RBMitTrennzeichen->click();
    namen.BtnWeiter->click();
    namen.RBSemikolon->click();
    namen.BtnWeiter->click();
    namen.BtnWeiter->click();
    namen.BtnWeiter->click();
    ASSERT_EQ(namen.Seite(), TFrmTextImport::sFilter);
    EXPECT_EQ(namen.FraTerminFilter->Anzahl(), 0);
    // No records reach the filter page, so Importieren is disabled.
    EXPECT_FALSE(namen.BtnWeiter->isEnabled());
}

TEST_F(TextImportTest, FilterConditionsOfTheFrame)
{
    Neu("Arzt", D(12, 6, 2030) + Uhr(10), D(12, 6, 2030) + Uhr(11));
    Neu("Nacht", D(12, 6, 2030) + Uhr(23), D(13, 6, 2030) + Uhr(0, 30));
    Neu("Früh", D(10, 6, 2030) + Uhr(8), D(10, 6, 2030) + Uhr(9));
    Neu("Gestern", D(9, 6, 2030) + Uhr(8), D(9, 6, 2030) + Uhr(9));
    // Four appointments in FGruppe and one moved to the standard group, which FillListBox for
    // FGruppe leaves out.
    Neu("Anderswo", D(12, 6, 2030) + Uhr(8), D(12, 6, 2030) + Uhr(9))->SetGruppe(TerminGruppen->Standard());
    TFraZKWTerminFilter frame;
    int meldungen = 0;
    frame.FOnChange = [&meldungen](TObject*) { ++meldungen; };
    frame.FillListBox(ETermine.get(), FGruppe);
    EXPECT_EQ(frame.Anzahl(), 4);
    // One fill reports one change through FOnChange.
    EXPECT_EQ(meldungen, 1);

    frame.RBNurTermine->click();
    EXPECT_TRUE(frame.CBKeineAlten->isChecked());
    // Choosing only some appointments ticks CBKeineAlten by default; at 10.06 12:00 Gestern is
    // dropped while Früh, begun at 08:00 today, stays.
    EXPECT_EQ(frame.Anzahl(), 3) << "one begun this morning is listed";
    frame.CBKeineAlten->click();
    EXPECT_EQ(frame.Anzahl(), 4) << "conditions chosen, none ticked: all";
    frame.CBNurBisZumDatum->click();
    EXPECT_TRUE(frame.DTPBisZumDatum->isEnabled());
    frame.DTPBisZumDatum->SetDateTime(D(12, 6, 2030));
    // The change handler is called after SetDateTime so the list is filtered again; up to 12.06
    // keeps Arzt, Früh and Gestern.
    frame.DTPBisZumDatum->OnChange(frame.DTPBisZumDatum);
    EXPECT_TRUE(Liste(frame).contains(QStringLiteral("12.06.2030 10:00 - 11:00: Arzt")));
    EXPECT_EQ(frame.Anzahl(), 3) << "the night into the 13th is not";
    frame.CBNurBisZumDatum->click();

    frame.CBNurDauerBis->click();
    frame.IIDauerBisS->SetValue(23);
    frame.IIDauerBisT->SetValue(1);
    // The hour input carries into the days: 23 h plus one step gives 0 h and 2 days.
    frame.IIDauerBisS->ValueInc();
    EXPECT_EQ(frame.IIDauerBisS->Value(), 0);
    EXPECT_EQ(frame.IIDauerBisT->Value(), 2);
    frame.IIDauerBisM->SetValue(0);
    // Stepping the minutes below zero borrows from the hours and days: 0 min minus one step gives
    // 59 min, 23 h, 1 day, that is 1440 + 1380 + 59 = 2879 minutes.
    frame.IIDauerBisM->ValueDec();
    EXPECT_EQ(frame.IIDauerBisM->Value(), 59);
    EXPECT_EQ(frame.IIDauerBisS->Value(), 23);
    EXPECT_EQ(frame.IIDauerBisT->Value(), 1);
    EXPECT_EQ(frame.Filter().MaxMinuten, 1440 + 23 * 60 + 59);

    // A tick taken off stays off after a refill.
    frame.RBAlleTermine->click();
    // Unticking a row clears the appointment's Selected flag, which is where the tick is kept.
    Haken(frame, 0, Qt::Unchecked);
    EXPECT_FALSE(frame.Termin(0)->Selected());
    // The refill with null arguments still lists the rows, and row 0 comes back unticked from the
    // Selected flag.
    frame.FillListBox(nullptr, nullptr);
    EXPECT_EQ(frame.LBTermine->model()->index(0, 0).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
}

TEST_F(TextImportTest, ExportWritesTheTickedAppointments)
{
    Neu("Arzt", D(12, 6, 2030) + Uhr(10), D(12, 6, 2030) + Uhr(11));
    // Urlaub is unselected, so only Arzt is exported.
    Neu("Urlaub", D(1, 7, 2030), D(14, 7, 2030), true)->SetSelected(false);
    TFrmTextExport dialog;
    dialog.Init(FGruppe);
    EXPECT_EQ(dialog.FraTerminFilter->LbAusgewTermine->text(), QStringLiteral("Nur die ausgewählten Termine exportiert:"));
    EXPECT_TRUE(dialog.BtnExport->isEnabled());
    // The end-open choice stays disabled until its check box is ticked.
    EXPECT_FALSE(dialog.CobEndeOffen->isEnabled());
    dialog.CBEndeOffen->click();
    EXPECT_TRUE(dialog.CobEndeOffen->isEnabled());
    dialog.CobEndeOffen->setCurrentIndex(1);
    const QString pfad = DatenVerzeichnis + QStringLiteral("export.txt");
    ASSERT_TRUE(dialog.Speichern(pfad));
    // Tab-separated with CRLF line ends; with the end-open choice set to index 1 the extra column
    // reads Nein for Arzt.
    EXPECT_EQ(LeseDatei(pfad), QByteArray("Text\tBeginnt am\tBeginnt um\tEndet am\tEndet um\tGanzt\xE4gig\tEnde offen\r\n"
                                          "Arzt\t12.06.2030\t10:00:00\t12.06.2030\t11:00:00\tAus\tNein\r\n"));
    Haken(*dialog.FraTerminFilter, 0, Qt::Unchecked);
    // With no ticked appointment left, export is disabled.
    EXPECT_FALSE(dialog.BtnExport->isEnabled());
}
