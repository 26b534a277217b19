/*
 * Tests the directory tree against a fake set of volumes. The fixture builds folders in a
 * temporary directory and installs a volume source that lists that directory beside three other
 * mounts, then removes the source on destruction. The tests check how file system types map to
 * drive types, which volumes appear as drives, how SetDirectory picks the nearest existing folder
 * and notifies, and how the drives-only and drive-type filters change the tree.
 */
#include "controls/dir_tree_view.h"

#include <QDir>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A test volume rooted in a temporary folder with a/b and a/c below it,
// beside a USB stick and a network share.
struct TDirTreeFixture : ::testing::Test {
    TDirTreeFixture()
    {
        // The tree under the temporary root is a/b plus the hidden a/.c. Both count as children of
        // a later.
        QDir(Root.path()).mkpath(QStringLiteral("a/b"));
        QDir(Root.path()).mkpath(QStringLiteral("a/.c"));
        // The fourth volume has its fifth and sixth fields true and false. LoadDrives is expected
        // to leave it out, so only three drives are listed.
        SetVolumeSource([this] {
            return std::vector<TVolumeInfo>{
                {Root.path(), QStringLiteral("Testplatte"), QStringLiteral("ext4"), QStringLiteral("/dev/sdz1")},
                {QStringLiteral("/media/stick"), QStringLiteral("Stick"), QStringLiteral("vfat"),
                 QStringLiteral("/dev/sdy1"), true, true, true},
                {QStringLiteral("/mnt/netz"), QStringLiteral("Netz"), QStringLiteral("cifs"),
                 QStringLiteral("//server/share")},
                {QStringLiteral("/mnt/leer"), QStringLiteral("Leer"), QStringLiteral("ext4"),
                 QStringLiteral("/dev/sdx1"), true, false},
            };
        });
    }
    // The volume source is shared state, so it is cleared after each test.
    ~TDirTreeFixture() override { SetVolumeSource(nullptr); }

    // Collects the captions of the drive nodes directly below the root node.
    QStringList Drives(const TDirTreeView& Tree) const
    {
        QStringList names;
        for (int i = 0; i < Tree.RootNode()->childCount(); ++i)
            names << Tree.RootNode()->child(i)->text(0);
        return names;
    }

    QTemporaryDir Root;
};

TEST_F(TDirTreeFixture, DriveTypesOfVolumes)
{
    struct TCase {
        const char* FileSystem;
        const char* Device;
        TDriveType Type;
    };
    // Network types are recognised by file system name, including the FUSE sshfs type. Optical,
    // RAM and ordinary disk types map to their own kinds, and anything else, such as proc, is
    // unknown.
    const TCase cases[] = {{"nfs", "srv:/x", dtNetwork}, {"cifs", "//a/b", dtNetwork}, {"smb3", "//a/b", dtNetwork},
                           {"fuse.sshfs", "u@h:", dtNetwork}, {"iso9660", "/dev/sr0", dtCDROM},
                           {"udf", "/dev/sr0", dtCDROM},      {"tmpfs", "tmpfs", dtRAM},
                           {"ext4", "/dev/sda1", dtFixed},    {"proc", "proc", dtUnknown}};
    for (const TCase& c : cases) {
        TVolumeInfo v;
        v.FileSystemType = QString::fromLatin1(c.FileSystem);
        v.Device = QString::fromLatin1(c.Device);
        EXPECT_EQ(VolumeDriveType(v), c.Type) << c.FileSystem;
    }
}

TEST_F(TDirTreeFixture, SelectingPaths)
{
    TDirTreeView tree;
    QLabel label;
    tree.SetDirLabel(&label);
    int changes = 0;
    tree.OnChange = [&](TObject*) { ++changes; };
    tree.LoadDrives();
    EXPECT_TRUE(tree.Loaded());
    EXPECT_EQ(Drives(tree), (QStringList{QStringLiteral("Testplatte"), QStringLiteral("Stick"), QStringLiteral("Netz")}));

    const QString root = QDir::cleanPath(Root.path()) + u'/';
    // "fehlt" does not exist, so the tree stops at the deepest existing folder, a/b. Directory
    // keeps a trailing slash while the label shows the path without it.
    tree.SetDirectory(root + QStringLiteral("a/b/fehlt"));
    EXPECT_EQ(tree.Directory(), root + QStringLiteral("a/b/"));
    EXPECT_EQ(tree.currentItem()->text(0), QStringLiteral("b"));
    EXPECT_EQ(label.text(), root + QStringLiteral("a/b"));
    EXPECT_GT(changes, 0);
    // Hidden folders are listed too.
    const QTreeWidgetItem* a = tree.currentItem()->parent();
    EXPECT_EQ(a->childCount(), 2);

    // The computer itself cannot be chosen.
    tree.setCurrentItem(tree.RootNode());
    EXPECT_EQ(tree.Directory(), root + QStringLiteral("a/b/"));

    changes = 0;
    // An empty path raises exactly one change, clears Directory and selects the root node.
    tree.SetDirectory(QString());
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(tree.Directory().isEmpty());
    EXPECT_EQ(tree.currentItem(), tree.RootNode());

    tree.SetDirectory(root);
    EXPECT_EQ(tree.Directory(), root);

    // A folder made after its parent was listed is found all the same.
    QDir(Root.path()).mkpath(QStringLiteral("a/neu/tief"));
    // a already listed b and .c. The new folder neu is still found, and a now has 3 children.
    tree.SetDirectory(root + QStringLiteral("a/neu/tief"));
    EXPECT_EQ(tree.Directory(), root + QStringLiteral("a/neu/tief/"));
    EXPECT_EQ(tree.currentItem()->parent()->parent()->childCount(), 3);
}

TEST_F(TDirTreeFixture, DrivesOnlyAndDriveTypes)
{
    TDirTreeView tree;
    tree.LoadDrives();
    // Drives-only hides the expand indicator of every drive. Turning it off brings the indicator
    // back.
    tree.SetDrivesOnly(true);
    for (int i = 0; i < tree.RootNode()->childCount(); ++i)
        EXPECT_EQ(tree.RootNode()->child(i)->childIndicatorPolicy(), QTreeWidgetItem::DontShowIndicator);
    tree.SetDrivesOnly(false);
    EXPECT_EQ(tree.RootNode()->child(0)->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);

    // The stick is listed both for dtFloppy and for dtFixed, and the network share only for
    // dtNetwork.
    tree.SetDriveTypes({dtFloppy});
    EXPECT_EQ(Drives(tree), QStringList{QStringLiteral("Stick")});
    tree.SetDriveTypes({dtNetwork});
    EXPECT_EQ(Drives(tree), QStringList{QStringLiteral("Netz")});
    tree.SetDriveTypes({dtFixed});
    EXPECT_EQ(Drives(tree), (QStringList{QStringLiteral("Testplatte"), QStringLiteral("Stick")}));
}

}  // namespace
