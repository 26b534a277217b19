/*
 * Tests known folders, the registry emulation and moving to the trash, comparing paths with the
 * test home from zk::testing.
 */
#include "platform/win/known_folders.h"
#include "platform/win/registry.h"
#include "platform/win/shell.h"
#include "testing/test_env.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

TEST(KnownFoldersTest, UserFoldersLieInTheTestHome)
{
    const QString home = QDir::cleanPath(zk::testing::TestHome());
    // These expectations hold only when the environment puts the data and config folders at their
    // default places under the test home.
    EXPECT_EQ(KnownFolderPath(TKnownFolder::LocalAppData), home + QStringLiteral("/.local/share"));
    EXPECT_EQ(KnownFolderPath(TKnownFolder::RoamingAppData), home + QStringLiteral("/.config"));
    EXPECT_EQ(KnownFolderPath(TKnownFolder::Fonts), home + QStringLiteral("/.local/share/fonts"));
    for (TKnownFolder f : {TKnownFolder::Documents, TKnownFolder::Pictures, TKnownFolder::Desktop})
        EXPECT_TRUE(KnownFolderPath(f).startsWith(home)) << KnownFolderPath(f).toStdString();
    // Clean strips any trailing separator, even from the temporary folder.
    EXPECT_FALSE(KnownFolderPath(TKnownFolder::Temp).endsWith(u'/'));
}

TEST(KnownFoldersTest, TheInstalledDataFolderCanBeMoved)
{
    // Clean drops the trailing slash in the variable's value.
    qputenv("ZEITKORB_DATA_DIR", "/opt/zeitkorb-daten/");
    EXPECT_EQ(KnownFolderPath(TKnownFolder::CommonAppData), QStringLiteral("/opt/zeitkorb-daten"));
    qunsetenv("ZEITKORB_DATA_DIR");
    // With the variable unset, the path falls back to the share or data folder beside the program,
    // and neither fallback is empty.
    EXPECT_FALSE(KnownFolderPath(TKnownFolder::CommonAppData).isEmpty());
}

TEST(RegistryTest, OnlyTheFontsFolderIsFound)
{
    QString value;
    EXPECT_TRUE(ReadRegistryString(TRegistryRoot::HKEY_CURRENT_USER,
        QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders"),
        QStringLiteral("Fonts"), value));
    EXPECT_EQ(value, KnownFolderPath(TKnownFolder::Fonts));
    // A marker value shows that a failed read leaves value as it was.
    value = QStringLiteral("unverändert");
    EXPECT_FALSE(ReadRegistryString(TRegistryRoot::HKEY_CLASSES_ROOT,
        QStringLiteral("CLSID\\{E0893826-1E73-4C26-B88B-73C224298554}\\InprocServer32"),
        QString(), value));
    EXPECT_EQ(value, QStringLiteral("unverändert"));
}

TEST(ShellTest, MovingToTheTrashRemovesTheFile)
{
    const QString dir = zk::testing::MakeTestDir(QStringLiteral("trash"));
    const QString name = dir + QStringLiteral("/alt.zkl");
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.close();
    // A data folder not made yet, as a new account has none: the file
    // still goes to the user's trash, not into the current folder.
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    // This folder is not created beforehand, so MoveToRecycleBin has to make it.
    const QString fresh = dir + QStringLiteral("/neu/.local/share");
    qputenv("XDG_DATA_HOME", fresh.toLocal8Bit());
    EXPECT_TRUE(MoveToRecycleBin(name));
    // Restored right after the move, so the rest of the test and later tests see the original data
    // home.
    qputenv("XDG_DATA_HOME", dataHome);
    EXPECT_FALSE(QFile::exists(name));
    // The trashed file lies in Trash/files under the new data home.
    EXPECT_TRUE(QFile::exists(fresh + QStringLiteral("/Trash/files/alt.zkl")));
    EXPECT_FALSE(QFile::exists(QStringLiteral("files/alt.zkl")));
    // A second move fails because the file is gone.
    EXPECT_FALSE(MoveToRecycleBin(name));
}
