// The texture packages that the check at program start finds on the
// makers' server are offered once the main window has come up.

#include "app/tests/frm_main_fixture.h"

#include "base/zkw_options.h"
#include "output/online/online_meldungen.h"
#include "output/online/texture_download_dlg.h"
#include "testing/online_test_protocol.h"

#include <QTimer>

using namespace zk::testing;

namespace {

QByteArray FilerString(const QByteArray& Text) { return QByteArray(1, '\x06') + char(Text.size()) + Text; }

struct FrmMainTexturenTest : FrmMainTest {
    std::unique_ptr<THttpTestServer> Server;
    QStringList Fragen;
    // The entries of each download dialog that showed: name, "x" when
    // checked, "neu" when flagged new.
    std::vector<QStringList> Listen;

    void SetUp() override
    {
        // The server lists two packages that this computer lacks.
        Server = std::make_unique<THttpTestServer>([](const THttpRequest& Request) {
            if (Request.Target.startsWith("/abfrage.php")) {
                QByteArray listing = FilerString("ZKTEXT");
                for (const char* name : {"Wolken.txt", "Holz.txt"})
                    listing += FilerString("T") + FilerString(name);
                return THttpResponse{200, ScrambleStream(listing + FilerString("X"), 200)};
            }
            // The information text of the package the list shows first.
            if (Request.Target.startsWith("/texturen/") && Request.Target.endsWith(".txt"))
                return THttpResponse{200, "Ein Paket mit Mustern"};
            return THttpResponse{404, {}};
        });
        QDir().mkpath(GetUserDataFolder());
        // The check thread starts with the online units and reads the
        // addresses then.
        ASSERT_TRUE(WriteOnlineHiddenTexts(GetUserDataFolder(), Server->Url()));
        FrmMainTest::SetUp();
        OnOnlineMeldung = [this](TExtDialog& Dialog) {
            Fragen.append(Dialog.Title);
            return int32_t(mrYes);
        };
    }
    void TearDown() override
    {
        OnOnlineMeldung = nullptr;
        FrmMainTest::TearDown();
        QFile::remove(GetUserDataFolder() + QStringLiteral("hidden_texts.ini"));
        Server.reset();
    }

    // Starts the program; a download dialog that shows is read and
    // cancelled.
    std::unique_ptr<TFrmMain> StarteUndLies()
    {
        QTimer nutzer;
        nutzer.setInterval(0);
        QObject::connect(&nutzer, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<TDlgTextureDownload*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            QStringList eintraege;
            for (int i = 0; i < dialog->CLBTexturen->count(); ++i) {
                const QListWidgetItem* item = dialog->CLBTexturen->item(i);
                eintraege << item->text() + (item->checkState() == Qt::Checked ? QStringLiteral(" x") : QString()) +
                                 (item->data(TexturNeuRolle).toBool() ? QStringLiteral(" neu") : QString());
            }
            Listen.push_back(eintraege);
            dialog->BtnAbbrechen->click();
        });
        nutzer.start();
        return Starte();
    }
};

TEST_F(FrmMainTexturenTest, NewPackagesAreOfferedOnceAfterTheStartAndNotAtTheNext)
{
    {
        const std::unique_ptr<TFrmMain> form = StarteUndLies();
        ASSERT_TRUE(form->WasVisible());
        EXPECT_EQ(Fragen, QStringList{QStringLiteral("Neue Füllmuster gefunden!")});
        ASSERT_EQ(Listen.size(), 1u);
        EXPECT_EQ(Listen[0], (QStringList{QStringLiteral("Holz x neu"), QStringLiteral("Wolken x neu")}));
        EXPECT_FALSE(Optionen()->TextureNotMarked(QStringLiteral("Holz")));
        EXPECT_FALSE(Optionen()->TextureNotMarked(QStringLiteral("Wolken")));
    }
    // The next run of the program reads the offer back from its options.
    Start.reset();
    Start = std::make_unique<TStartupSequence>(ProgramStartupUnits());
    const std::unique_ptr<TFrmMain> zweiter = StarteUndLies();
    ASSERT_TRUE(zweiter->WasVisible());
    EXPECT_EQ(Fragen.size(), 1);
    EXPECT_EQ(Listen.size(), 1u);
}

}  // namespace
