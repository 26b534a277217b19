/*
 * Tests the update dialogs on the UpdateTest fixture: the release notes dialog, the installer
 * download, the first-run interval question, the settings dialog and LetzteSucheText. The fixture
 * swaps the hooks that open the download folder and show messages for recorders, and serves notes
 * that link an image on the local server. Each dialog test queues a QTimer::singleShot(0) that
 * acts while the modal Execute runs, then checks the server requests, files and options file.
 */
#include "output/online/online_meldungen.h"
#include "output/online/prog_update_dlg.h"
#include "output/online/tests/update_fixture.h"

#include "base/mem_ini_file.h"
#include "base/zkw_options.h"
#include "controls/ext_dlg.h"
#include "controls/format_label.h"
#include "controls/my_button_controls.h"
#include "platform/vcl/date_text.h"

#include <QFile>
#include <QTimer>

class UpdateDlgTest : public UpdateTest {
protected:
    void SetUp() override
    {
        UpdateTest::SetUp();
        // The recorder notes each folder and returns true, as if the folder had opened.
        OnDownloadOrdnerOeffnen = [this](const QString& Folder) {
            Geoeffnet.push_back(Folder);
            return true;
        };
        // Each message is recorded as its title and info lines joined by '|', and answered with
        // mrOk.
        OnOnlineMeldung = [this](TExtDialog& Dialog) {
            Meldungen.push_back(Dialog.Title + u'|' + Dialog.Info.ToQStringList().join(u'|'));
            return mrOk;
        };
        // The notes contain an img tag pointing at the server, so a test can check whether it gets
        // requested.
        Files[Target(QStringLiteral("ZKW-Updates_6.05.txt"))] = {
            200, "<p>Neu</p><img src=\"" + Server->Url().toLatin1() + "/bild.png\">"};
    }
    void TearDown() override
    {
        OnOnlineMeldung = nullptr;
        OnDownloadOrdnerOeffnen = nullptr;
        UpdateTest::TearDown();
    }
    int Anfragen(const QByteArray& Target) const
    {
        int n = 0;
        for (const THttpRequest& r : Server->Requests())
            n += r.Target == Target ? 1 : 0;
        return n;
    }
    int Intervall() const
    {
        // Returns -1 when the options file or the key is missing.
        return TMemIniFile(OptionsFile()).ReadInteger(QStringLiteral("Update"), QStringLiteral("Intervall"), -1);
    }

    std::vector<QString> Geoeffnet;
    std::vector<QString> Meldungen;
};

TEST_F(UpdateDlgTest, TheNotesShowButLoadNothing)
{
    TDlgProgUpdate dialog;
    // The timer runs once Execute's event loop has started. The dialog is its context, so the call
    // is dropped if the dialog is destroyed first.
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_TRUE(dialog.WebBrowser1->toPlainText().contains(QStringLiteral("Neu")));
        EXPECT_EQ(dialog.FLbText->Caption(), QStringLiteral("Es ist eine neue Version (6.05) dieses Programms verfügbar!"));
        dialog.BtnCancel->click();
    });
    EXPECT_FALSE(dialog.Execute(QStringLiteral("6.05")));
    EXPECT_EQ(Anfragen(Target(QStringLiteral("ZKW-Updates_6.05.txt"))), 1);
    // The image in the notes is never requested.
    EXPECT_EQ(Anfragen("/bild.png"), 0);
    // A second Execute with "6.5" returns false without any click.
    EXPECT_FALSE(dialog.Execute(QStringLiteral("6.5")));
}

TEST_F(UpdateDlgTest, UpdateLadenStoresTheInstallerAndOpensItsFolderOrSaysWhereItIs)
{
    const QString name = QStringLiteral("LumZeitkorb_6.05_Setup_x64.exe");
    // The server now offers a 300-byte installer.
    Files[Target(name)] = {200, QByteArray(300, 'i')};
    {
        TDlgProgUpdate dialog;
        QTimer::singleShot(0, &dialog, [&] { dialog.BtnUpdate->click(); });
        // With the auto-setup box left as it is, Execute returns true, the installer is saved, its
        // folder is opened once and no message appears.
        EXPECT_TRUE(dialog.Execute(QStringLiteral("6.05")));
        EXPECT_TRUE(QFile::exists(DownloadFolder() + name));
        ASSERT_EQ(Geoeffnet.size(), 1u);
        EXPECT_EQ(Geoeffnet[0], DownloadFolder());
        EXPECT_TRUE(Meldungen.empty());
    }
    {
        TDlgProgUpdate dialog;
        QTimer::singleShot(0, &dialog, [&] {
            // With auto setup unchecked, Execute returns false and the folder is not opened. One
            // message instead names the file and the folder, without the folder's trailing slash.
            dialog.CBAutoSetup->SetChecked(false);
            dialog.BtnUpdate->click();
        });
        EXPECT_FALSE(dialog.Execute(QStringLiteral("6.05")));
        EXPECT_EQ(Geoeffnet.size(), 1u);
        QString ordner = DownloadFolder();
        ordner.chop(1);
        ASSERT_EQ(Meldungen.size(), 1u);
        EXPECT_EQ(Meldungen[0], QStringLiteral("Download beendet ...|Der Download der Datei \"%1\"|in das Verzeichnis "
                                               "\"%2\"|wurde ohne Fehler beendet.||Sie können die Installation der "
                                               "neuen Version|durch Aufruf der Datei \"%1\"|jederzeit - nach dem "
                                               "Beenden dieses Programmes -|manuell durchführen.")
                                    .arg(name, ordner));
    }
}

TEST_F(UpdateDlgTest, AFailedDownloadKeepsTheDialogOpen)
{
    TDlgProgUpdate dialog;
    bool offen = false;
    QTimer::singleShot(0, &dialog, [&] {
        dialog.BtnUpdate->click();
        // No installer is served here. offen records that right after the click the dialog is
        // still shown and has no result yet.
        offen = dialog.isVisible() && dialog.ModalResult() == mrNone;
        dialog.BtnCancel->click();
    });
    EXPECT_FALSE(dialog.Execute(QStringLiteral("6.05")));
    EXPECT_TRUE(offen);
    EXPECT_TRUE(Geoeffnet.empty());
    EXPECT_TRUE(Meldungen.empty());
}

TEST_F(UpdateDlgTest, TheFirstRunQuestionStoresTheChoiceHoweverItCloses)
{
    TDlgProgUpdateStart dialog;
    QTimer::singleShot(0, &dialog, [&] { dialog.reject(); });
    // Closing with reject still stores 2.
    dialog.Execute();
    EXPECT_EQ(Intervall(), 2);

    TDlgProgUpdateStart weiterer;
    QTimer::singleShot(0, &weiterer, [&] {
        // Item 2 is stored as 3 and read back as uiWoechtlich.
        weiterer.RGIntervall->SetItemIndex(2);
        weiterer.BtnOK->click();
    });
    weiterer.Execute();
    EXPECT_EQ(Intervall(), 3);
    EXPECT_EQ(Optionen()->UpdIntervall(), uiWoechtlich);
}

TEST_F(UpdateDlgTest, TheSettingsAreWrittenOnlyOnUebernehmen)
{
    Optionen()->SetUpdIntervall(uiTaeglich);
    TDlgProgUpdateEinst verworfen;
    QTimer::singleShot(0, &verworfen, [&] {
        verworfen.RGIntervall->SetItemIndex(3);
        verworfen.BtnCancel->click();
    });
    verworfen.Execute(Heute);
    // Cancel writes no options file and keeps uiTaeglich.
    EXPECT_FALSE(QFile::exists(OptionsFile()));
    EXPECT_EQ(Optionen()->UpdIntervall(), uiTaeglich);

    TDlgProgUpdateEinst dialog;
    QTimer::singleShot(0, &dialog, [&] {
        // uiTaeglich shows as item 1. Item 3 is written as 4, and the download path is written as
        // well.
        EXPECT_EQ(dialog.RGIntervall->ItemIndex(), 1);
        EXPECT_EQ(dialog.TxtLastSearch->text(), QStringLiteral("Noch nie"));
        dialog.RGIntervall->SetItemIndex(3);
        dialog.BtnUebernehmen->click();
    });
    dialog.Execute(Heute);
    EXPECT_EQ(Intervall(), 4);
    EXPECT_EQ(TMemIniFile(OptionsFile()).ReadString(QStringLiteral("Update"), QStringLiteral("DownloadPath"), {}),
              DownloadFolder());
}

TEST(LetzteSucheText, NamesTheRecentDaysAndDatesTheOlder)
{
    const QDate heute(2026, 1, 2);
    const TDateTime tag = EncodeDate(2026, 1, 2);
    // 0 means never. Any time on the same day gives Heute, the day before gives Gestern, and older
    // days are formatted with DateToStr.
    EXPECT_EQ(LetzteSucheText(0, heute), QStringLiteral("Noch nie"));
    EXPECT_EQ(LetzteSucheText(tag + 0.75, heute), QStringLiteral("Heute"));
    EXPECT_EQ(LetzteSucheText(tag - 1 + 0.2, heute), QStringLiteral("Gestern"));
    EXPECT_EQ(LetzteSucheText(tag - 2, heute), DateToStr(tag - 2));
}

TEST_F(UpdateDlgTest, TheSettingsAskTheFolderChooserForTheDownloadFolder)
{
    {
        TDlgProgUpdateEinst ohne;
        // Without an OnDownloadVerzeichnis hook, the folder button is hidden.
        EXPECT_TRUE(ohne.BtnDownloadPath->isHidden());
    }
    std::vector<QString> gefragt;
    OnDownloadVerzeichnis = [&](const QString& Info, const QString& OldPath, bool CanCreate, QString& NewPath) {
        gefragt = {Info, OldPath, CanCreate ? QStringLiteral("ja") : QStringLiteral("nein")};
        NewPath = QStringLiteral("/tmp/Neu/");
        return true;
    };
    TDlgProgUpdateEinst dialog;
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_FALSE(dialog.BtnDownloadPath->isHidden());
        const QString alt = dialog.TxtDownloadPath->text();
        dialog.BtnDownloadPath->click();
        EXPECT_EQ(gefragt, (std::vector<QString>{QStringLiteral("Download-Verzeichnis für Updates ändern:"),
                                                 alt + u'/', QStringLiteral("ja")}));
        EXPECT_EQ(dialog.TxtDownloadPath->text(), QStringLiteral("/tmp/Neu"));
        dialog.BtnCancel->click();
    });
    dialog.Execute(Heute);
    // The hook is reset so later dialogs hide the button again.
    OnDownloadVerzeichnis = nullptr;
}
