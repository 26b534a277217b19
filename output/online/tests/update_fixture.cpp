/*
 * Sets the program identity to the test day and points the hidden update address at the local
 * server's /upd/ folder. It reads the options from the test folder, with the download path inside
 * it, and installs a handler that serves Files. TearDown undoes this in reverse order.
 */
#include "output/online/tests/update_fixture.h"

#include "base/basics_folders.h"
#include "base/program_identity.h"
#include "base/zkw_options.h"

void UpdateTest::SetUp()
{
    OnlineTest::SetUp();
    InitProgramIdentity(Heute);
    HiddenTexts(true, QStringLiteral("UpdateServer=%1/upd/\n").arg(Server->Url()));
    InitZKWOptionen();
    Optionen()->ReadOptions(OptionsFile());
    Optionen()->SetUpdDownloadPath(DownloadFolder());
    Serve();
}

void UpdateTest::TearDown()
{
    DoneZKWOptionen();
    DoneProgramIdentity();
    OnlineTest::TearDown();
}

void UpdateTest::Serve()
{
    Handler = [this](const THttpRequest& Request) {
        // Looked up by the exact request target on each request, so a test may change Files after
        // SetUp.
        const auto file = Files.find(Request.Target);
        return file == Files.end() ? THttpResponse{404, {}} : file->second;
    };
}

QString UpdateTest::OptionsFile() const { return AppDataPath + QStringLiteral("zeitkorb.ini"); }

QString UpdateTest::DownloadFolder() const { return AppDataPath + QStringLiteral("Downloads/"); }
