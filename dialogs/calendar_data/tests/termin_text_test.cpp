/*
 * Tests the text import and export functions without their dialogs: format guessing, splitting
 * delimited and fixed-width lines, finding column breaks, cleaning values and yes/no words,
 * reading encodings and line breaks, refusing files over the limits, turning records into import
 * appointments, building export headers, lines and bytes, an export read back into another group,
 * and the filter conditions and list texts. The file tests use ETermineFixture's group and clock
 * and write their input with Datei; the pure function tests need no fixture. Ablehnung turns a
 * refused file into its message so the limits can be checked by text.
 */
#include "dialogs/calendar_data/tests/etermine_fixture.h"
#include "dialogs/calendar_data/termin_filter.h"
#include "dialogs/calendar_data/termin_text_export.h"
#include "dialogs/calendar_data/termin_text_import.h"
#include "platform/vcl/exceptions.h"

#include <QStringEncoder>

using namespace kalender_test;

namespace {

// Turns UTF-8 literals into a QStringList to compare with split results.
QStringList Felder(std::initializer_list<const char*> Werte)
{
    QStringList felder;
    for (const char* wert : Werte)
        felder << QString::fromUtf8(wert);
    return felder;
}

class TerminTextTest : public ETermineFixture {
protected:
    // The store argument is not used: every appointment goes into ETermine through the fixture's
    // Neu, converted back to UTF-8 for it.
    TETerminInfo* Neu(TETermine&, const QString& Text, TDateTime Beginn, TDateTime Ende, bool Ganztaegig = false)
    {
        return ETermineFixture::Neu(Text.toUtf8().constData(), Beginn, Ende, Ganztaegig);
    }

    QString Datei(const QString& Name, const QByteArray& Daten) const
    {
        const QString pfad = DatenVerzeichnis + Name;
        SchreibeDatei(pfad, Daten);
        return pfad;
    }

    // The message LeseImportDatei refuses the file with, empty when it reads it.
    static QString Ablehnung(const QString& Pfad)
    {
        try {
            LeseImportDatei(Pfad);
        } catch (const EFOpenError& E) {
            return E.Message();
        }
        return QString();
    }
};

}  // namespace

TEST(TerminTextImport, FormatGuess)
{
    struct Fall {
        QStringList Zeilen;
        bool Erkannt;
        TI_FileKind Art;
        QChar Trenner;
    };
    // A tab-separated file counts as the fixed kind, so its separator is not checked; commas and
    // blanks give the delimited kind; when a line holds both semicolon and comma the semicolon
    // wins; lines whose semicolon counts differ, and a single line, give no guess.
    const std::vector<Fall> faelle = {
        {{QStringLiteral("Name\tBeginn"), QStringLiteral("Arzt\t01.02.2030"), QStringLiteral("Zahn\t02.02.2030")},
         true, fk_Fix, QChar(u'\t')},
        {{QStringLiteral("a,b,c"), QStringLiteral("1,2,3"), QStringLiteral("12,3,4")}, true, fk_Var, QChar(u',')},
        {{QStringLiteral("a b"), QStringLiteral("12 3"), QStringLiteral("1 2")}, true, fk_Var, QChar(u' ')},
        {{QStringLiteral("a;b,c"), QStringLiteral("1,2;3"), QStringLiteral("1")}, true, fk_Var, QChar(u';')},
        {{QStringLiteral("a;b;c"), QStringLiteral("1;2"), QStringLiteral("1")}, false, fk_Var, QChar(u'\t')},
        {{QStringLiteral("a;b")}, false, fk_Var, QChar(u'\t')},
    };
    for (const Fall& fall : faelle) {
        const TImportFormat format = ErkenneFormat(fall.Zeilen);
        EXPECT_EQ(format.Erkannt, fall.Erkannt) << fall.Zeilen.join(u'|').toStdString();
        if (format.Erkannt) {
            EXPECT_EQ(format.Art, fall.Art) << fall.Zeilen.join(u'|').toStdString();
        }
        if (format.Erkannt && fall.Art == fk_Var) {
            EXPECT_EQ(format.Trenner, fall.Trenner) << fall.Zeilen.join(u'|').toStdString();
        }
    }
}

TEST(TerminTextImport, DelimitedFieldsAndQualifiers)
{
    const QChar q(u'"');
    // A qualifier keeps the separator inside a field and is removed; the doubled qualifiers inside
    // the first field leave no quote in the result.
    EXPECT_EQ(TeileZeile(QStringLiteral("\"a;b\";\"01.02.2030\""), u';', q, 2), Felder({"a;b", "01.02.2030"}));
    EXPECT_EQ(TeileZeile(QStringLiteral("\"sag \"\"hallo\"\"\";x"), u';', q, 2), Felder({"sag hallo", "x"}));
    EXPECT_EQ(ImportSpalten(QStringLiteral("\"Name, Vorname\",Datum"), u',', q), 2);
    // Without a qualifier the comma inside the quotes splits too, giving three columns instead of
    // two.
    EXPECT_EQ(ImportSpalten(QStringLiteral("\"Name, Vorname\",Datum"), u',', QChar()), 3);
    // The column count cuts off extra fields and pads a short line with empty fields; empty fields
    // between separators are kept.
    EXPECT_EQ(TeileZeile(QStringLiteral("a;;c;d;e"), u';', QChar(), 3), Felder({"a", "", "c"}));
    EXPECT_EQ(TeileZeile(QStringLiteral("a"), u';', QChar(), 3), Felder({"a", "", ""}));
    // An unclosed qualifier takes the rest of the line into the field.
    EXPECT_EQ(TeileZeile(QStringLiteral("\"offen;bis zum Ende"), u';', q, 2), Felder({"offen;bis zum Ende", ""}));
    QString breit;
    for (int i = 0; i < 400; ++i)
        breit += u';';
    // 400 separators would mean 401 columns; the count is capped at ImportMaxSpalten.
    EXPECT_EQ(ImportSpalten(breit, u';', QChar()), ImportMaxSpalten);
}

TEST(TerminTextImport, FixedWidthColumnsAndBreaks)
{
    EXPECT_EQ(TeileFest(QStringLiteral("Zahnarzt  01.02.2030"), {10}), Felder({"Zahnarzt  ", "01.02.2030"}));
    // With no breaks the whole line is one field, cut to ImportMaxFeldLaenge characters.
    EXPECT_EQ(TeileFest(QString(300, u'x'), {}).first().size(), ImportMaxFeldLaenge);
    EXPECT_EQ(TeileFest(QStringLiteral("abc"), {10}), Felder({"abc", ""}));

    const QStringList zeilen = {QStringLiteral("Was   Wann"), QStringLiteral("Arzt      01.02.2030  x"),
                                QStringLiteral("Zahnarzt  02.02.2030")};
    int laenge = 0;
    // Breaks fall at 10, where the dates start after blanks in every data line, and at 22 for the
    // x; the longest line is 23 characters.
    EXPECT_EQ(ErkenneUmbrueche(zeilen, true, laenge), (std::vector<int>{10, 22}));
    EXPECT_EQ(laenge, 23);
    // When the names line counts as data its n at column 9 leaves no blank column before 10, so
    // only the break at 22 remains.
    EXPECT_EQ(ErkenneUmbrueche(zeilen, false, laenge), (std::vector<int>{22})) << "the names fill the gap";
    EXPECT_TRUE(ErkenneUmbrueche({QStringLiteral("Nur Namen")}, true, laenge).empty());
}

TEST(TerminTextImport, ValuesAndBooleans)
{
    // Blanks, tabs and the control character around the value are removed.
    EXPECT_EQ(ImportWert(QStringLiteral(" \t Arzt \x01 ")), QStringLiteral("Arzt"));
    // The yes words are matched without case and after trimming; yes, On and jaa are not among
    // them.
    for (const char* wahr : {"JA", "Ok", "TRUE", "ein", "Wahr", "1", " ja "})
        EXPECT_TRUE(ImportWahr(QString::fromUtf8(wahr))) << wahr;
    for (const char* falsch : {"nein", "0", "yes", "", "On", "jaa"})
        EXPECT_FALSE(ImportWahr(QString::fromUtf8(falsch))) << falsch;
}

TEST(TerminTextImport, EncodingsAndLineBreaks)
{
    const QString mueller = QString::fromUtf8("Müller");
    // Each of these byte forms must read as the same name, so ImportText has to tell the encodings
    // apart from the bytes alone.
    EXPECT_EQ(ImportText(QByteArray("M\xC3\xBCller")), mueller);
    EXPECT_EQ(ImportText(QByteArray("M\xFCller")), mueller);
    EXPECT_EQ(ImportText(QByteArray("\xEF\xBB\xBFM\xC3\xBCller")), mueller);
    EXPECT_EQ(ImportText(QByteArray("\xFF\xFEM\0\xFC\0l\0l\0e\0r\0", 14)), mueller);
    EXPECT_EQ(ImportText(QByteArray("\xFE\xFF\0M\0\xFC\0l\0l\0e\0r", 14)), mueller);
    // CRLF, LF and CR each end a line; a break at the end adds no empty line, while an empty line
    // inside is kept.
    EXPECT_EQ(ImportZeilen(QStringLiteral("a\r\nb\nc\rd\r\n")), Felder({"a", "b", "c", "d"}));
    EXPECT_EQ(ImportZeilen(QStringLiteral("a\n\nb")), Felder({"a", "", "b"}));
}

TEST_F(TerminTextTest, FilesBeyondTheLimitsAreRefused)
{
    EXPECT_EQ(LeseImportDatei(Datei(QStringLiteral("gut.txt"), "a;b\r\nc;d\r\n")), Felder({"a;b", "c;d"}));

    // A 17 MiB file is over the limit; the message names the import, the file and the 16 MiB
    // limit.
    const QString gross = Datei(QStringLiteral("gross.txt"), QByteArray(17 * 1024 * 1024, 'a'));
    EXPECT_TRUE(Ablehnung(gross).contains(QStringLiteral("Import von Terminen"))) << Ablehnung(gross).toStdString();
    EXPECT_TRUE(Ablehnung(gross).contains(QStringLiteral("gross.txt")));
    EXPECT_TRUE(Ablehnung(gross).contains(QStringLiteral("16 MiB")));
    QFile::remove(gross);

    QByteArray viele;
    // ImportMaxZeilen + 1 lines, one more than allowed.
    for (int i = 0; i <= ImportMaxZeilen; ++i)
        viele += "x\n";
    EXPECT_TRUE(Ablehnung(Datei(QStringLiteral("viele.txt"), viele)).contains(QStringLiteral("100000")));
    EXPECT_TRUE(Ablehnung(Datei(QStringLiteral("null.txt"), QByteArray("a\0b", 3))).contains(u"Nullzeichen"));
    // The u16 file's zero bytes belong to its two-byte units, so it is read instead of being
    // refused for null characters.
    EXPECT_TRUE(Ablehnung(Datei(QStringLiteral("u16.txt"), QByteArray("\xFF\xFE" "a\0;\0b\0", 8))).isEmpty());
    // 300 tabs exceed the column limit shown in the message.
    EXPECT_TRUE(Ablehnung(Datei(QStringLiteral("breit.txt"), QByteArray(300, '\t'))).contains(u"256"));
    const QString fehlt = Ablehnung(DatenVerzeichnis + QStringLiteral("fehlt.txt"));
    EXPECT_TRUE(fehlt.contains(QStringLiteral("fehlt.txt"))) << fehlt.toStdString();
}

TEST_F(TerminTextTest, RecordsBecomeAppointmentsOrAreSkipped)
{
    Neu(*ETermine, QStringLiteral("Arzt"), D(12, 6, 2030) + Uhr(10), D(12, 6, 2030) + Uhr(11));
    // After the names line eight lines follow: arzt repeats the stored Arzt, Urlaub is all-day,
    // Kino has no date, Rückwärts ends before it begins, one has no text, Zu alt lies in 1850, one
    // line is empty, and Kurz is valid.
    const QStringList zeilen = {
        QStringLiteral("Betreff;Beginnt am;Beginnt um;Endet am;Endet um;Ganztägig"),
        QStringLiteral("arzt;12.06.2030;10:00;12.06.2030;11:00;Aus"),
        QStringLiteral("Urlaub;01.07.2030;09:00;14.07.2030;08:00;Ein"),
        QStringLiteral("Kino;kein Datum;20:00;12.06.2030;22:00;Aus"),
        QStringLiteral("Rückwärts;12.06.2030;20:00;12.06.2030;19:00;Aus"),
        QStringLiteral(";12.06.2030;20:00;12.06.2030;22:00;Aus"),
        QStringLiteral("Zu alt;12.06.1850;20:00;12.06.1850;22:00;Aus"),
        QString(),
        QStringLiteral("Kurz;12.06.2030;20:00;12.06.2030;20:30;nein"),
    };
    TImportAufteilung aufteilung;
    aufteilung.NamenZuerst = true;
    aufteilung.Trenner = u';';
    aufteilung.Spalten = ImportSpalten(zeilen.first(), u';', QChar());
    TImportQuellen quellen;
    quellen.Text1 = 0;
    quellen.BeginnAm = 1;
    quellen.BeginnUm = 2;
    quellen.EndeAm = 3;
    quellen.EndeUm = 4;
    quellen.Ganztaegig = 5;
    ETermineImport->Clear();
    // Four records are counted as refused, and only Kurz and Urlaub reach the import store; Kurz
    // is at index 0 though Urlaub comes first in the file.
    EXPECT_EQ(ImportiereSaetze(zeilen, aufteilung, quellen, FGruppe), 4);
    ASSERT_EQ(ETermineImport->Count(), 2) << "the stored appointment is not offered again";
    EXPECT_EQ(ETermineImport->GetInfo(0)->Beginn(), D(12, 6, 2030) + Uhr(20));
    const TETerminInfo* urlaub = ETermineImport->GetInfo(1);
    EXPECT_EQ(urlaub->Text(), QStringLiteral("Urlaub"));
    // For an all-day record the end time 08:00 before the begin time 09:00 is no reason to refuse
    // it.
    EXPECT_TRUE(urlaub->Ganztaegig()) << "an all-day end time before its begin time is kept";
    EXPECT_EQ(urlaub->Ende(), D(14, 7, 2030) + Uhr(8));
    EXPECT_EQ(ETermine->Count(), 1);

    ETermineImport->Clear();
    // The names line alone gives no records and no refusals.
    EXPECT_EQ(ImportiereSaetze(zeilen.mid(0, 1), aufteilung, quellen, FGruppe), 0);
    EXPECT_EQ(ETermineImport->Count(), 0);

    // Two text columns joined; the date and time in one column.
    TImportSatz satz;
    TImportQuellen eins;
    eins.Text1 = 0;
    eins.Text2 = 1;
    eins.Trenner = QStringLiteral(" / ");
    eins.Beginn = 2;
    eins.Ende = 3;
    eins.EndeOffen = 4;
    // Text1 and Text2 are joined with the separator; the begin and end each come from one combined
    // column, and ok marks an open end, which may end when it begins.
    ASSERT_TRUE(LiesSatz(Felder({"Arzt", "Dr. Kurz", "12.06.2030 10:00", "12.06.2030 10:00", "ok"}), eins, satz));
    EXPECT_EQ(satz.Text, QStringLiteral("Arzt / Dr. Kurz"));
    EXPECT_TRUE(satz.EndeOffen) << "an open end may end when it begins";
    // An empty second text adds no separator, and a date without time begins at midnight.
    ASSERT_TRUE(LiesSatz(Felder({"Arzt", "", "12.06.2030", "13.06.2030", ""}), eins, satz));
    EXPECT_EQ(satz.Text, QStringLiteral("Arzt"));
    EXPECT_EQ(satz.Beginn, D(12, 6, 2030));
}

TEST_F(TerminTextTest, ExportLines)
{
    const TExportOptionen standard;
    // The standard header has six columns; times are written with seconds and the all-day column
    // reads Aus or Ein.
    EXPECT_EQ(ExportKopf(standard), QStringLiteral("Text\tBeginnt am\tBeginnt um\tEndet am\tEndet um\tGanztägig"));
    TETerminInfo* arzt = Neu(*ETermine, QStringLiteral("Arzt"), D(12, 6, 2030) + Uhr(10), D(12, 6, 2030) + Uhr(11));
    EXPECT_EQ(ExportZeile(*arzt, standard),
              QStringLiteral("Arzt\t12.06.2030\t10:00:00\t12.06.2030\t11:00:00\tAus"));
    TETerminInfo* urlaub = Neu(*ETermine, QStringLiteral("Urlaub / Meer"), D(1, 7, 2030), D(14, 7, 2030), true);
    EXPECT_TRUE(ExportZeile(*urlaub, standard).endsWith(QStringLiteral("\tEin")));

    TExportOptionen anders;
    anders.Text2 = true;
    anders.Trenner = QStringLiteral(" / ");
    anders.Beginn2 = false;
    anders.Ende = false;
    anders.GanztaegigPaar = 6;
    anders.EndeOffen = true;
    anders.EndeOffenPaar = 1;
    // With Text2 the text is split at the separator into two columns, Beginn2 off gives one
    // combined begin column, Ende off drops both end columns, and the pair settings give OK for
    // Urlaub and Nein for the end-open column.
    EXPECT_EQ(ExportKopf(anders), QStringLiteral("Text1\tText2\tBeginn\tGanztägig\tEnde offen"));
    EXPECT_EQ(ExportZeile(*urlaub, anders), QStringLiteral("Urlaub\tMeer\t01.07.2030\tOK\tNein"));
    // Arzt has no second text part, its begin column holds date and time, and the all-day column
    // is empty for it.
    EXPECT_EQ(ExportZeile(*arzt, anders), QStringLiteral("Arzt\t\t12.06.2030 10:00:00\t\tNein"));
    anders.Trenner = QStringLiteral("  ");
    // A separator of blanks only does not split, so the header keeps one Text column.
    EXPECT_EQ(ExportKopf(anders).left(5), QStringLiteral("Text\t")) << "a blank separator splits nothing";

    arzt->SetText(QStringLiteral("Arzt\tmit\r\nZeilen"));
    // The tab and each of CR and LF turn into a blank, so the line break leaves two blanks.
    EXPECT_EQ(ExportZeile(*arzt, standard).section(u'\t', 0, 0), QStringLiteral("Arzt mit  Zeilen"));

    // The expected bytes show that Müller is written in a single-byte form with CRLF, while a name
    // outside it is written in another form with a leading mark.
    EXPECT_EQ(ExportDatei({QStringLiteral("Müller"), QStringLiteral("b")}), QByteArray("M\xFCller\r\nb\r\n"));
    EXPECT_EQ(ExportDatei({QString::fromUtf8("Łódź")}), QByteArray("\xEF\xBB\xBF\xC5\x81\xC3\xB3\x64\xC5\xBA\r\n"));
}

TEST_F(TerminTextTest, ExportedFileReadsBackIntoAnotherGroup)
{
    Neu(*ETermine, QStringLiteral("Arzt"), D(12, 6, 2030) + Uhr(10), D(12, 6, 2030) + Uhr(11));
    Neu(*ETermine, QStringLiteral("Urlaub"), D(1, 7, 2030) + Uhr(9), D(14, 7, 2030) + Uhr(8), true);
    ETermine->GetInfo(1)->SetEndeOffen(true);
    TExportOptionen optionen;
    optionen.EndeOffen = true;
    QStringList zeilen = {ExportKopf(optionen)};
    for (int i = 0; i < ETermine->Count(); ++i)
        zeilen << ExportZeile(*ETermine->GetInfo(i), optionen);
    const QString pfad = Datei(QStringLiteral("export.txt"), ExportDatei(zeilen));

    const QStringList gelesen = LeseImportDatei(pfad);
    const TImportFormat format = ErkenneFormat(gelesen);
    ASSERT_TRUE(format.Erkannt);
    ASSERT_EQ(format.Trenner, QChar(u'\t'));
    TImportAufteilung aufteilung;
    aufteilung.NamenZuerst = true;
    aufteilung.Spalten = ImportSpalten(gelesen.first(), u'\t', QChar());
    // The export with the end-open column has seven columns.
    ASSERT_EQ(aufteilung.Spalten, 7);
    TImportQuellen quellen;
    quellen.Text1 = 0;
    quellen.BeginnAm = 1;
    quellen.BeginnUm = 2;
    quellen.EndeAm = 3;
    quellen.EndeUm = 4;
    quellen.Ganztaegig = 5;
    quellen.EndeOffen = 6;
    TTerminGruppe* andere = TerminGruppen->Standard();
    ETermineImport->Clear();
    // Nothing is refused, and both appointments land in the standard group.
    EXPECT_EQ(ImportiereSaetze(gelesen, aufteilung, quellen, andere), 0);
    ASSERT_EQ(ETermineImport->Count(), 2);
    for (int i = 0; i < 2; ++i) {
        const TETerminInfo& a = *ETermine->GetInfo(i);
        const TETerminInfo& b = *ETermineImport->GetInfo(i);
        EXPECT_EQ(b.Gruppe(), andere);
        // Copying the imported one into FGruppe lets GleicherTermin compare everything but the
        // group.
        EXPECT_TRUE(TETerminInfo(FGruppe, b).GleicherTermin(a)) << a.Text().toStdString();
    }
}

TEST_F(TerminTextTest, FilterConditionsAndTexts)
{
    TETerminInfo* arzt = Neu(*ETermine, QStringLiteral("Arzt"), D(12, 6, 2030) + Uhr(10), D(12, 6, 2030) + Uhr(11));
    TETerminInfo* nacht =
        Neu(*ETermine, QStringLiteral("Nacht"), D(12, 6, 2030) + Uhr(23), D(13, 6, 2030) + Uhr(0, 30));
    TETerminInfo* frueh = Neu(*ETermine, QStringLiteral("Früh"), D(10, 6, 2030) + Uhr(8), D(10, 6, 2030) + Uhr(9));
    TETerminInfo* tag = Neu(*ETermine, QStringLiteral("Tag"), D(11, 6, 2030) + Uhr(9), D(12, 6, 2030) + Uhr(9));
    TETerminInfo* urlaub = Neu(*ETermine, QStringLiteral("Urlaub"), D(1, 7, 2030), D(2, 7, 2030), true);

    TTerminFilter bis;
    bis.Aktiv = true;
    bis.Bis = D(13, 6, 2030);
    // A limit of 13.06 00:00 keeps Arzt but not Nacht, which ends at 00:30 that day.
    EXPECT_TRUE(FilterPasst(bis, *arzt));
    EXPECT_FALSE(FilterPasst(bis, *nacht));
    TTerminFilter heute;
    heute.Aktiv = true;
    heute.Von = Date();
    // Date() is the clock's 10.06, so Früh, begun at 08:00 that morning, passes a filter from
    // today.
    EXPECT_TRUE(FilterPasst(heute, *frueh));
    TTerminFilter lang;
    lang.Aktiv = true;
    lang.MinMinuten = 1440;
    // The minimum is inclusive: Tag lasts exactly 1440 minutes and passes; the all-day Urlaub
    // passes too, Arzt's 60 minutes do not.
    EXPECT_TRUE(FilterPasst(lang, *tag));
    EXPECT_TRUE(FilterPasst(lang, *urlaub));
    EXPECT_FALSE(FilterPasst(lang, *arzt));
    TTerminFilter kurz;
    kurz.Aktiv = true;
    kurz.MaxMinuten = 60;
    // The maximum is inclusive as well: Arzt's 60 minutes pass, Nacht's 90 do not.
    EXPECT_TRUE(FilterPasst(kurz, *arzt));
    EXPECT_FALSE(FilterPasst(kurz, *nacht));
    TTerminFilter ganz;
    ganz.Aktiv = true;
    ganz.NurGanztaegig = true;
    EXPECT_TRUE(FilterPasst(ganz, *urlaub));
    EXPECT_FALSE(FilterPasst(ganz, *arzt));
    ganz.NurGanztaegig = false;
    ganz.NichtGanztaegig = true;
    EXPECT_FALSE(FilterPasst(ganz, *urlaub));
    // A default-constructed filter lets every appointment pass.
    EXPECT_TRUE(FilterPasst(TTerminFilter{}, *urlaub));

    // On one day only the end time follows the begin; across days the end carries its date, and an
    // all-day entry shows dates only with the ganztägig mark.
    EXPECT_EQ(FilterText(*arzt), QStringLiteral("12.06.2030 10:00 - 11:00: Arzt"));
    EXPECT_EQ(FilterText(*nacht), QStringLiteral("12.06.2030 23:00 - 13.06.2030 00:30: Nacht"));
    EXPECT_EQ(FilterText(*urlaub), QStringLiteral("01.07.2030 - 02.07.2030: [ganztägig] Urlaub"));
    urlaub->SetEnde(D(1, 7, 2030) + Uhr(8));
    // An all-day entry ending on its begin day shows a single date.
    EXPECT_EQ(FilterText(*urlaub), QStringLiteral("01.07.2030: [ganztägig] Urlaub"));
}
