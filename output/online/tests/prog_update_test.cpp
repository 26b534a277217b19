/*
 * Checks the update client against the fixture's local server. CheckNewVersion reads the version
 * file ZKW.txt and compares it with the running version 6.04. UpdateNotesPage gathers the release
 * notes between two versions, and DownloadSetup stores the installer. Each test fills Files with
 * the answer the server gives for each path, and the fixture's Serve handler answers every other
 * path with 404. The tests cover redirects, server errors, a closed port, malformed answers, and
 * when the time of the last search is saved.
 */
#include "output/online/prog_update.h"
#include "output/online/tests/update_fixture.h"

#include "base/mem_ini_file.h"
#include "base/zkw_options.h"
#include "platform/vcl/date_time.h"

#include <QFile>

namespace {

// One answer in the version file and what it must lead to: Found is the result of CheckNewVersion,
// Version is the text it hands back, and Searched says whether the search date is saved both in
// the options and in the file.
struct TVersionCase {
    QByteArray Body;
    bool Found;
    QString Version;
    bool Searched;
};

}  // namespace

TEST_F(UpdateTest, TheVersionFileDecidesAndAWellFormedAnswerRecordsTheSearch)
{
    // The running version is 6.04. "6.04" is a sound answer but not newer, so it yields false yet
    // still records the search. The trailing line break is optional. A body with a path in it, or
    // a minor number of one digit, is refused, yields no version and saves no search date.
    const TVersionCase cases[] = {
        {"6.05\r\n", true, QStringLiteral("6.05"), true},
        {"6.04\r\n", false, QStringLiteral("6.04"), true},
        {"7.02\r\n", true, QStringLiteral("7.02"), true},
        {"6.05", true, QStringLiteral("6.05"), true},
        {"6.05/../x", false, QString(), false},
        {"6.5\r\n", false, QString(), false},
    };
    for (const TVersionCase& c : cases) {
        SCOPED_TRACE(c.Body.toStdString());
        // Removing the options file and clearing the stored date lets each case prove on its own
        // whether it wrote them.
        QFile::remove(OptionsFile());
        Optionen()->SetUpdLastSearch(0);
        Files[Target(QStringLiteral("ZKW.txt"))] = {200, c.Body};
        QString version;
        EXPECT_EQ(CheckNewVersion(6, 4, version, Heute), c.Found);
        EXPECT_EQ(version, c.Version);
        // The same day as the fixture's Heute, as a TDateTime.
        const TDateTime heute = EncodeDate(2026, 12, 15);
        EXPECT_EQ(Optionen()->UpdLastSearch(), c.Searched ? heute : 0);
        EXPECT_EQ(QFile::exists(OptionsFile()), c.Searched);
        if (c.Searched) {
            EXPECT_EQ(TMemIniFile(OptionsFile()).ReadDate(QStringLiteral("Update"), QStringLiteral("LastSearch"), 0), heute);
        }
    }
}

TEST_F(UpdateTest, ARedirectIsFollowedAndCountsAsAnAttempt)
{
    // The redirect target is on the same local server, so following it gives exactly two requests.
    Files[Target(QStringLiteral("ZKW.txt"))] = {301, {}, Server->Url().toLatin1() + "/neu/ZKW.txt"};
    Files["/neu/ZKW.txt"] = {200, "6.05\r\n"};
    QString version;
    EXPECT_TRUE(CheckNewVersion(6, 4, version, Heute));
    EXPECT_EQ(Server->Requests().size(), 2u);
}

TEST_F(UpdateTest, ServerErrorsAreRetriedTenTimesAndAClosedPortEndsAtOnce)
{
    Files[Target(QStringLiteral("ZKW.txt"))] = {500, {}};
    QString version;
    EXPECT_FALSE(CheckNewVersion(6, 4, version, Heute));
    // One answer that always fails gives ten requests, and a failed search leaves the stored date
    // at 0.
    EXPECT_EQ(Server->Requests().size(), 10u);
    EXPECT_EQ(Optionen()->UpdLastSearch(), 0);

    const QString closed = Server->Url();
    // Dropping the server leaves its address with nothing listening; pointing the update address
    // there must make the check fail.
    Server.reset();
    HiddenTexts(false, QStringLiteral("UpdateServer=%1/upd/\n").arg(closed));
    EXPECT_FALSE(CheckNewVersion(6, 4, version, Heute));
}

TEST_F(UpdateTest, ARedirectAwayFromHttpsEndsTheFetch)
{
    // A plain http target is not followed, so only the first request reaches the server.
    Files[Target(QStringLiteral("ZKW.txt"))] = {301, {}, "http://example.org/ZKW.txt"};
    QString version;
    EXPECT_FALSE(CheckNewVersion(6, 4, version, Heute));
    EXPECT_EQ(Server->Requests().size(), 1u);
}

TEST_F(UpdateTest, TheNotesPageHoldsTheVersionsBetweenNewestFirst)
{
    for (const char* v : {"6.05", "6.06", "7.00", "7.01", "7.02"})
        Files[Target(QStringLiteral("ZKW-Updates_%1.txt").arg(QLatin1String(v)))] = {200, QByteArray("[") + v + "]"};
    // Replaces the 7.01 note with one holding the Latin-1 byte for ä, which the page must show as
    // ä.
    Files[Target(QStringLiteral("ZKW-Updates_7.01.txt"))] = {200, "[7.01 \xe4]"};

    const QString eine = UpdateNotesPage(6, 5, 6, 4);
    EXPECT_TRUE(eine.contains(QStringLiteral("<SPAN lang=DE>[6.05]</SPAN></BODY></HTML>")));

    Server->ClearRequests();
    // From 6.04 to 7.02 only the three newest notes appear, newest first, and no note of a 6.0x
    // version is even requested.
    const QString drei = UpdateNotesPage(7, 2, 6, 4);
    EXPECT_TRUE(drei.contains(QStringLiteral("[7.02][7.01 ä][7.00]</SPAN>"))) << drei.toStdString();
    for (const THttpRequest& r : Server->Requests())
        EXPECT_FALSE(r.Target.contains("6.0")) << r.Target.toStdString();
}

TEST_F(UpdateTest, TheInstallerIsStoredUnderItsNameInTheDownloadFolderOnly)
{
    Files[Target(QStringLiteral("LumZeitkorb_6.05_Setup_x64.exe"))] = {200, QByteArray(5000, 'x')};
    QString name;
    ASSERT_TRUE(DownloadSetup(QStringLiteral("6.05"), name));
    EXPECT_EQ(name, QStringLiteral("LumZeitkorb_6.05_Setup_x64.exe"));
    QFile file(DownloadFolder() + name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray(5000, 'x'));

    Server->ClearRequests();
    // A version with a path in it and a version the server lacks (404) both fail; together they
    // make ten requests.
    EXPECT_FALSE(DownloadSetup(QStringLiteral("6.05/../../x"), name));
    EXPECT_FALSE(DownloadSetup(QStringLiteral("6.06"), name));
    EXPECT_EQ(Server->Requests().size(), 10u);
}
