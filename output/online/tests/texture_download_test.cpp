/*
 * Drives the fill-pattern download dialog against a local server that lists three packages A, B
 * and C. The server serves A as a zip and answers every package info request with a short text.
 * The fixture moves the pattern folders into the test folder and records each online message
 * instead of showing it, answering Yes. The tests cover the menu path (Execute(false)) and the
 * start-up path, where InitTextureCheck runs the check in a thread and Execute(true) offers only
 * packages never offered before. They also cover a failing check thread and a missing server
 * setting.
 */
#include "output/online/http_client_stuff.h"
#include "output/online/online_meldungen.h"
#include "output/online/texture_download_dlg.h"
#include "output/online/tests/online_fixture.h"
#include "output/online/tests/zip_builder.h"

#include "base/basics_folders.h"
#include "base/environment.h"
#include "base/mem_ini_file.h"
#include "base/zkw_options.h"
#include "controls/ext_dlg.h"
#include "drawing/texture_library.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTimer>

namespace {

// Prefixes a marker byte and a one-byte length, so Text must stay below 256 bytes; a longer text
// would wrap the length.
QByteArray FilerString(const QByteArray& Text) { return QByteArray(1, '\x06') + char(Text.size()) + Text; }

}  // namespace

class TextureDownloadTest : public OnlineTest {
protected:
    void SetUp() override
    {
        OnlineTest::SetUp();
        // The pattern paths are globals; they are saved here and put back in TearDown, so other
        // tests see the old folders.
        FOldPattern = PatternPath;
        FOldTexture = PatternTexturePath;
        PatternPath = AppDataPath + QStringLiteral("Füllmuster/");
        PatternTexturePath = PatternPath + QStringLiteral("Texturen/");
        QDir().mkpath(PatternPath);
        InitGPTextures();
        InitZKWOptionen();
        Optionen()->ReadOptions(AppDataPath + QStringLiteral("zeitkorb.ini"));
        InitHTTPClientStuff();
        // Records the dialog title and info lines joined by "|" and answers Yes, so a question
        // about downloading always goes ahead.
        OnOnlineMeldung = [this](TExtDialog& Dialog) {
            Meldungen.push_back(Dialog.Title + u'|' + Dialog.Info.ToQStringList().join(u'|'));
            return mrYes;
        };
        Handler = [this](const THttpRequest& Request) -> THttpResponse {
            // The package listing is a header item, then each package as a pair of items, then an
            // end item, all scrambled.
            if (Request.Target.startsWith("/abfrage.php")) {
                QByteArray listing = FilerString("ZKTEXT");
                for (const char* name : {"A.txt", "B.txt", "C.txt"})
                    listing += FilerString("T") + FilerString(name);
                return {200, ScrambleStream(listing + FilerString("X"), 200)};
            }
            if (Request.Target == "/texturen/A.zip")
                return {200, BuildZip({{"Info.txt", "Drei Muster"},
                                       {"a1.png", PngBytes()},
                                       {"a2.png", PngBytes()},
                                       {"a3.png", PngBytes()}})};
            // Any other .txt below /texturen/ is a package info; the character after the
            // ten-character "/texturen/" prefix is the package letter.
            if (Request.Target.startsWith("/texturen/") && Request.Target.endsWith(".txt"))
                return {200, "Das Paket " + Request.Target.mid(10, 1) + " mit Mustern"};
            return {404, {}};
        };
    }
    void TearDown() override
    {
        // Joins any check thread before the HTTP client and options are shut down; the steps run
        // in the reverse order of SetUp.
        DoneTextureCheck();
        OnOnlineMeldung = nullptr;
        DoneHTTPClientStuff();
        DoneZKWOptionen();
        DoneGPTextures();
        PatternPath = FOldPattern;
        PatternTexturePath = FOldTexture;
        OnlineTest::TearDown();
    }
    int Anfragen(const QByteArray& Target) const
    {
        int n = 0;
        for (const THttpRequest& r : Server->Requests())
            n += r.Target == Target ? 1 : 0;
        return n;
    }
    // One line per list row: the name, then " x" when checked and " neu" when flagged as new.
    static QStringList Eintraege(const TDlgTextureDownload& Dialog)
    {
        QStringList out;
        for (int i = 0; i < Dialog.CLBTexturen->count(); ++i) {
            const QListWidgetItem* item = Dialog.CLBTexturen->item(i);
            out << item->text() + (item->checkState() == Qt::Checked ? QStringLiteral(" x") : QString()) +
                       (item->data(TexturNeuRolle).toBool() ? QStringLiteral(" neu") : QString());
        }
        return out;
    }

    std::vector<QString> Meldungen;

private:
    QString FOldPattern;
    QString FOldTexture;
};

TEST_F(TextureDownloadTest, TheMenuListsTheMissingPackagesAndInstallsTheCheckedOnes)
{
    // An empty B.txt marker counts as installed, so B must not be offered.
    ASSERT_TRUE(QFile(PatternPath + QStringLiteral("B.txt")).open(QIODevice::WriteOnly));
    {
        TDlgTextureDownload dialog;
        QTimer::singleShot(0, &dialog, [&] {
            EXPECT_EQ(Eintraege(dialog), QStringList({"A", "C"}));
            EXPECT_FALSE(dialog.BtnDownload->isEnabled());
            // Selecting A and C twice each must still fetch A's info only once, which Anfragen
            // confirms below.
            for (const int row : {1, 0, 1, 0})
                dialog.CLBTexturen->setCurrentRow(row);
            EXPECT_EQ(dialog.LbInfo->text(), QStringLiteral("Das Paket A mit Mustern"));
            dialog.CLBTexturen->item(0)->setCheckState(Qt::Checked);
            EXPECT_TRUE(dialog.BtnDownload->isEnabled());
            // The click runs the download and closes the dialog with Yes, so Execute returns true.
            dialog.BtnDownload->click();
        });
        EXPECT_TRUE(dialog.Execute(false));
    }
    EXPECT_EQ(Anfragen("/texturen/A.txt"), 1);
    // Info.txt is unpacked with the pictures, but only the three PNGs enter the texture library.
    EXPECT_EQ(QDir(PatternTexturePath).entryList(QDir::Files, QDir::Name),
              QStringList({"Info.txt", "a1.png", "a2.png", "a3.png"}));
    EXPECT_EQ(GPTextures->Count(), 3);
    QFile marke(PatternPath + QStringLiteral("A.txt"));
    ASSERT_TRUE(marke.open(QIODevice::ReadOnly));
    // The marker file holds the package info text, written with a CRLF line end.
    EXPECT_EQ(marke.readAll(), QByteArray("Das Paket A mit Mustern\r\n"));
    EXPECT_TRUE(Meldungen.empty());

    TDlgTextureDownload wieder;
    QTimer::singleShot(0, &wieder, [&] {
        // A's new marker hides it, leaving only C.
        EXPECT_EQ(Eintraege(wieder), QStringList({"C"}));
        wieder.BtnAbbrechen->click();
    });
    EXPECT_FALSE(wieder.Execute(false));
}

TEST_F(TextureDownloadTest, AfterStartNewPackagesAreOfferedOnce)
{
    ASSERT_TRUE(QFile(PatternPath + QStringLiteral("B.txt")).open(QIODevice::WriteOnly));
    // Starts the background check; Execute(true) then waits for it and uses its list.
    InitTextureCheck();
    {
        TDlgTextureDownload dialog;
        QTimer::singleShot(0, &dialog, [&] {
            // In check mode every package not offered before is both checked and shown as new.
            EXPECT_EQ(Eintraege(dialog), QStringList({"A x neu", "C x neu"}));
            dialog.BtnAbbrechen->click();
        });
        EXPECT_FALSE(dialog.Execute(true));
    }
    ASSERT_EQ(Meldungen.size(), 1u);
    // The first six "|" sections: the title, then the first five info lines with the count and
    // plural wording filled in.
    EXPECT_EQ(Meldungen[0].section(u'|', 0, 5),
              QStringLiteral("Neue Füllmuster gefunden!|Es wurden 2 neue Füllmusterpakete auf dem Server gefunden.||"
                             "Möchten Sie diese nun laden und installieren?||Hinweis: Sie können die Pakete auch "
                             "später unter "));
    // Both packages are now marked as offered, so the next check finds nothing new.
    EXPECT_FALSE(Optionen()->TextureNotMarked(QStringLiteral("A")));
    EXPECT_FALSE(Optionen()->TextureNotMarked(QStringLiteral("C")));

    TDlgTextureDownload wieder;
    // The list from the check is still there and nothing in it is new, so Execute returns false
    // without asking again.
    EXPECT_FALSE(wieder.Execute(true));
    EXPECT_EQ(Meldungen.size(), 1u);
}

TEST_F(TextureDownloadTest, ACheckThatFailsInItsThreadEndsQuietly)
{
    // A packages folder without the query table: the request cannot be
    // built, and the thread must not take the program down with it.
    HiddenTexts(false, QStringLiteral("OnlineTexturen=%1/texturen/\n").arg(Server->Url()));
    InitTextureCheck();
    // Joins the thread; its error was caught there, so nothing reaches the server and no message
    // is shown.
    DoneTextureCheck();
    EXPECT_TRUE(Meldungen.empty());
    EXPECT_TRUE(Server->Requests().empty());
}

TEST_F(TextureDownloadTest, WithoutTheServerTheMenuSaysSoAndNothingIsSent)
{
    // Without hidden texts the texture server is not set up, so the menu path shows one message
    // and returns false.
    HiddenTexts(false);
    TDlgTextureDownload dialog;
    EXPECT_FALSE(dialog.Execute(false));
    ASSERT_EQ(Meldungen.size(), 1u);
    EXPECT_TRUE(Server->Requests().empty());
}
