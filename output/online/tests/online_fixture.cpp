/*
 * Each test gets its own app-data folder, its hidden texts and a new local server that answers
 * through Handler, or with 404 when Handler is unset. TearDown stops the server first and then
 * restores the old app-data path.
 */
#include "output/online/tests/online_fixture.h"

#include "base/basics_folders.h"
#include "testing/test_env.h"

void OnlineTest::SetUp()
{
    FOldAppData = AppDataPath;
    AppDataPath = zk::testing::MakeTestDir(QStringLiteral("online")) + u'/';
    Server = std::make_unique<zk::testing::THttpTestServer>([this](const THttpRequest& Request) {
        return Handler ? Handler(Request) : THttpResponse{404, {}};
    });
    HiddenTexts(true);
}

void OnlineTest::TearDown()
{
    Server.reset();
    AppDataPath = FOldAppData;
}

void OnlineTest::HiddenTexts(bool Eingerichtet, const QString& Extra)
{
    ASSERT_TRUE(WriteOnlineHiddenTexts(AppDataPath, Eingerichtet ? Server->Url() : QString(), Extra.toUtf8()));
}
