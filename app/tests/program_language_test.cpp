// The program's start on desktops of other languages: each case starts the
// program's setting in a child process under that desktop language.

#include "dialogs/common/tests/dialog_test_util.h"
#include "app/layout_kalender_hooks.h"
#include "app/program_language.h"
#include "app/tests/frm_main_fixture.h"
#include "app/tests/kind_prozess.h"
#include "calendar/layout_kalender.h"
#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "controls/info_label.h"
#include "controls/num_input.h"
#include "dialogs/calendar/dlg_layout_kalender.h"
#include "output/print/dlg_drucken.h"
#include "output/printer/lum_printers.h"
#include "output/printer/printer_drivers.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace {

using dialog_test::Change;
using dialog_test::WhenModal;

// Drops the '&' accelerator marks and everything from the first tab on, so "&Kopieren\tCtrl+C"
// becomes "Kopieren".
QString OhneKuerzel(QString Text)
{
    return Text.remove(u'&').section(u'\t', 0, 0);
}

// Any desktop language other than German, including the C locale, yields de_DE; German desktops
// keep their country, such as Austria and Switzerland.
TEST(ProgramLocale, GermanDesktopsKeepTheirFormatsOthersGetGermany)
{
    const struct {
        QLocale System;
        QString Name;
    } faelle[] = {
        {QLocale(QLocale::C), QStringLiteral("de_DE")},
        {QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral("de_DE")},
        {QLocale(QLocale::French, QLocale::Switzerland), QStringLiteral("de_DE")},
        {QLocale(QLocale::German, QLocale::Austria), QStringLiteral("de_AT")},
        {QLocale(QLocale::German, QLocale::Switzerland), QStringLiteral("de_CH")},
        {QLocale(QLocale::German, QLocale::Germany), QStringLiteral("de_DE")},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(ProgramLocale(fall.System).name(), fall.Name) << fall.System.name().toStdString();
}

// What the program shows in the child's desktop language; the parent
// tells the locale it expects.
struct ProgrammSpracheKind : FrmMainTest {
    void SetUp() override
    {
        // This fixture only runs in the child process that ProgramStart starts; in a normal run
        // every case here is skipped.
        if (!kind_prozess::IstKind())
            GTEST_SKIP() << "runs in the child process of ProgramStart";
        FrmMainTest::SetUp();
    }
};

TEST_F(ProgrammSpracheKind, QtAndTheDialogsSpeakGerman)
{
    // The parent passes the expected locale in ZK_ERWARTET_LOCALE for each LANG it tries.
    EXPECT_EQ(QLocale().name(), qEnvironmentVariable("ZK_ERWARTET_LOCALE"));

    QLineEdit zeile;
    // The standard context menu carries Qt's own strings, so German entries show that Qt's
    // translation was loaded as well as the program's.
    const std::unique_ptr<QMenu> menu(zeile.createStandardContextMenu());
    QStringList eintraege;
    for (QAction* action : menu->actions())
        eintraege << OhneKuerzel(action->text());
    for (const QString& text : {QStringLiteral("Rückgängig"), QStringLiteral("Ausschneiden"),
                                QStringLiteral("Kopieren"), QStringLiteral("Einfügen")})
        EXPECT_TRUE(eintraege.contains(text)) << eintraege.join(u'|').toStdString();

    std::unique_ptr<TFrmMain> form = Starte();
    ASSERT_TRUE(form->WasVisible());
    // The calendar dialog depends on these hooks, and CheckItems updates the commands, before
    // AcDateiNeu is used.
    InitLayoutKalenderHooks();
    form->CheckItems();

    // A new A4 landscape calendar of 2027, its first area the whole height.
    QString zeitraum;
    QString hoehe1;
    WhenModal<TDlgLayoutKalender>([&](TDlgLayoutKalender& Dlg) {
        Dlg.CBKalenderFormat->SetValue(kfDIN_A4_Querformat);
        // Each SetValue is followed by its change handler, so the captions read afterwards show
        // the new values.
        Dlg.CBKalenderFormat->OnChange(Dlg.CBKalenderFormat);
        Dlg.IIAnfangJahr->SetValue(2027);
        Dlg.IIAnfangJahr->OnChangeValue(Dlg.IIAnfangJahr);
        Dlg.IIProzHoehe1->SetValue(100);
        Dlg.IIProzHoehe1->OnChangeValue(Dlg.IIProzHoehe1);
        zeitraum = Dlg.TxtZeitraum->Caption();
        // The captions are read before rejecting, so nothing is created; A4 landscape is 210 mm
        // high, so 100 % of the height gives "210,0 mm", with a decimal comma.
        hoehe1 = Dlg.TxtHoehe1->Caption();
        Dlg.BtnVerwerfen->click();
    });
    form->AcDateiNeu->trigger();
    EXPECT_EQ(zeitraum, QStringLiteral("01.01.2027 - 31.12.2027"));
    EXPECT_EQ(hoehe1, QStringLiteral("210,0 mm"));

    // Printing to "PDF-Datei" asks for the file in Qt's save dialog.
    SetSystemDrucker([] {
        // An empty printer list, so that only the PDF file printer exists and the printers of the
        // test machine play no part.
        return std::make_unique<TListedPrinterSystem>(std::vector<TListedPrinterSystem::TEntry>{}, QString());
    });
    SetPdfDateiDrucker(true);
    form->LayoutKalender()->SetSelDrucker(QStringLiteral("PDF-Datei"));
    form->UpdateDrucker(false);
    ASSERT_EQ(Printer().PrinterName(), QStringLiteral("PDF-Datei"));
    QString speichern;
    QTimer nutzer;
    // With an interval of 0, the timer fires on each turn of the event loop, including the nested
    // loops of modal dialogs, and answers whichever modal window is up.
    nutzer.setInterval(0);
    QObject::connect(&nutzer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* drucken = qobject_cast<TDlgDrucken*>(modal)) {
            drucken->BtnOK->click();
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            if (auto* knoepfe = dialog->findChild<QDialogButtonBox*>())
                for (QAbstractButton* knopf : knoepfe->buttons())
                    if (knoepfe->buttonRole(knopf) == QDialogButtonBox::AcceptRole)
                        speichern = OhneKuerzel(knopf->text());
            dialog->reject();
        } else if (modal) {
            // Any other modal window is closed, so that the print command can finish.
            modal->close();
        }
    });
    nutzer.start();
    form->AcDateiDrucken->trigger();
    nutzer.stop();
    EXPECT_EQ(speichern, QStringLiteral("Speichern"));
}

TEST(ProgramStart, GermanOnEveryDesktop)
{
    // This test starts the children and would start itself again if it ran inside one.
    if (kind_prozess::IstKind())
        GTEST_SKIP() << "the parent's test";
    const struct {
        const char* Lang;
        const char* Locale;
    } faelle[] = {
        {"C", "de_DE"},
        {"en_US.UTF-8", "de_DE"},
        {"de_AT.UTF-8", "de_AT"},
    };
    for (const auto& fall : faelle) {
        QProcessEnvironment env;
        env.insert(QStringLiteral("LANG"), QString::fromLatin1(fall.Lang));
        // The child compares its default QLocale with this value.
        env.insert(QStringLiteral("ZK_ERWARTET_LOCALE"), QString::fromLatin1(fall.Locale));
        const kind_prozess::TErgebnis ergebnis =
            kind_prozess::Starte(QStringLiteral("ProgrammSpracheKind.*"), env);
        // The child's output is attached, so a failure inside it can be seen from the parent.
        EXPECT_TRUE(ergebnis.Bestanden) << "LANG=" << fall.Lang << "\n" << ergebnis.Ausgabe.toStdString();
    }
}

}  // namespace
