/*
 * Tests the directory selection dialog on a fresh test folder, Root, holding a/b and c. The volume
 * source is replaced so the tree lists only Root. Execute takes the information text, the start
 * path, whether folders may be created, and an out path. It returns whether a folder was chosen
 * and writes the out path even on cancel. Chosen paths come back with a trailing '/'. When a typed
 * folder is missing, the dialog asks through a message; each test queues that message's answer
 * with AnswerMessage before pressing OK.
 */
#include "dialogs/common/dlg_select_directory.h"

#include "dialog_test_util.h"

#include "controls/image_buttons.h"
#include "testing/test_env.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

using dialog_test::AnswerMessage;
using dialog_test::WhenModal;

namespace {

class SelectDirectoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Root = zk::testing::MakeTestDir(QStringLiteral("select-dir"));
        QDir(Root).mkpath(QStringLiteral("a/b"));
        QDir(Root).mkpath(QStringLiteral("c"));
        // The tree shows only the test's own volume.
        SetVolumeSource([this] {
            return std::vector<TVolumeInfo>{{Root, QStringLiteral("Test"), QStringLiteral("ext4"), QStringLiteral("/dev/sdz1")}};
        });
    }
    void TearDown() override { SetVolumeSource(nullptr); }

    QString Root;
};

// DriveTypesFromMask reads bit n as drive type n. 1 << dtNetwork yields only dtNetwork, and zero
// yields the empty set. The default mask holds floppy, fixed, network, CD-ROM and RAM, but neither
// unknown nor no-drive.
TEST(SelectDirectoryMask, DriveTypesByBitNumber)
{
    const TDriveTypes types = DriveTypesFromMask(DefaultShowDriveTypes);
    for (TDriveType type : {dtFloppy, dtFixed, dtNetwork, dtCDROM, dtRAM})
        EXPECT_TRUE(types.Contains(type)) << type;
    EXPECT_FALSE(types.Contains(dtUnknown));
    EXPECT_FALSE(types.Contains(dtNoDrive));
    EXPECT_EQ(DriveTypesFromMask(1 << dtNetwork), (TDriveTypes{dtNetwork}));
    EXPECT_EQ(DriveTypesFromMask(0), TDriveTypes());
}

TEST_F(SelectDirectoryTest, MissingStartFolderOpensItsNearestParentAndCancelKeepsOldPath)
{
    // Neither a/x nor a/x/y exists, so the tree must walk up to a/, the nearest existing parent.
    const QString oldPath = Root + QStringLiteral("/a/x/y/");
    QString shownTree;
    QString shownEdit;
    bool createShown = false;
    WhenModal<TDlgSelectDirectory>([&](TDlgSelectDirectory& Dialog) {
        shownTree = Dialog.DirTreeView1->Directory();
        shownEdit = Dialog.EdtVerzeichnis->text();
        createShown = Dialog.BtnCreate->isVisibleTo(&Dialog);
        EXPECT_EQ(Dialog.size(), QSize(569, 495));
        Dialog.BtnCancel->click();
    });
    // A sentinel value shows that cancelling overwrites the out path with the old path instead of
    // leaving it alone.
    QString newPath = QStringLiteral("unverändert");
    EXPECT_FALSE(TDlgSelectDirectory::Execute(QStringLiteral("Info"), oldPath, false, newPath));
    EXPECT_EQ(shownTree, Root + QStringLiteral("/a/"));
    EXPECT_EQ(shownEdit, oldPath);
    // BtnCreate stays hidden when Execute is told not to allow creating folders.
    EXPECT_FALSE(createShown);
    EXPECT_EQ(newPath, oldPath);
}

TEST_F(SelectDirectoryTest, TypedExistingFolderIsReturnedWithDelimiter)
{
    // A folder outside the listed volumes: the tree keeps its selection.
    const QString other = zk::testing::MakeTestDir(QStringLiteral("elsewhere"));
    // Only Root/a is listed now, so the folder typed below lies outside every volume.
    SetVolumeSource([this] {
        return std::vector<TVolumeInfo>{
            {Root + QStringLiteral("/a"), QStringLiteral("Test"), QStringLiteral("ext4"), QStringLiteral("/dev/sdz1")}};
    });
    QString treeBefore;
    WhenModal<TDlgSelectDirectory>([&](TDlgSelectDirectory& Dialog) {
        // The trailing blank is dropped and the delimiter kept once, giving other plus "/".
        Dialog.EdtVerzeichnis->setText(other + QStringLiteral("/ "));
        treeBefore = Dialog.DirTreeView1->Directory();
        Dialog.BtnOK->click();
    });
    QString newPath;
    EXPECT_TRUE(TDlgSelectDirectory::Execute(QStringLiteral("Info"), Root + QStringLiteral("/a/b"), true, newPath));
    // The tree still shows the start folder, now with a delimiter, because the typed folder is not
    // in it.
    EXPECT_EQ(treeBefore, Root + QStringLiteral("/a/b/"));
    EXPECT_EQ(newPath, other + QStringLiteral("/"));
}

TEST_F(SelectDirectoryTest, MissingTypedFolderAsksTheUser)
{
    struct Case {
        const char* Name;
        bool CanCreate;
        int Answer;
        bool Result;
        const char* Expected;  // below Root, with the trailing delimiter
        bool Created;
    };
    // Answers count the message's buttons from 1. With creating allowed they are Erstellen,
    // Auswahl, Neu auswählen and Dialog verlassen; without it Erstellen is missing, so Dialog
    // verlassen is 3. Dialog verlassen makes Execute return false and leaves the start path,
    // written without a delimiter.
    const Case cases[] = {
        {"Erstellen makes the folder with its parents", true, 1, true, "/neu/tief/", true},
        // The tree follows the typed folder to its nearest existing parent.
        {"Auswahl takes the tree's folder", true, 2, true, "/", false},
        {"Dialog verlassen cancels", true, 4, false, "/c", false},
        {"without creating: Auswahl", false, 1, true, "/", false},
        {"without creating: Dialog verlassen", false, 3, false, "/c", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString missing = Root + QStringLiteral("/neu/tief");
        // Removing the folder on each pass keeps the Erstellen case from making it exist for the
        // later cases.
        QDir(Root + QStringLiteral("/neu")).removeRecursively();
        std::shared_ptr<dialog_test::TShownMessage> shown;
        WhenModal<TDlgSelectDirectory>([&](TDlgSelectDirectory& Dialog) {
            Dialog.EdtVerzeichnis->setText(missing);
            shown = AnswerMessage(c.Answer);
            Dialog.BtnOK->click();
            // Answers that leave the dialog open are ended with Cancel so Execute returns.
            if (Dialog.isVisible())
                Dialog.BtnCancel->click();
        });
        QString newPath;
        EXPECT_EQ(TDlgSelectDirectory::Execute(QStringLiteral("Info"), Root + QStringLiteral("/c"), c.CanCreate,
                                               newPath),
                  c.Result);
        EXPECT_EQ(newPath, Root + QString::fromUtf8(c.Expected));
        EXPECT_EQ(QFileInfo(missing).isDir(), c.Created);
        ASSERT_TRUE(shown);
        if (c.CanCreate) {
            EXPECT_EQ(shown->Title, QStringLiteral("Verzeichnis erstellen?"));
            EXPECT_EQ(shown->Buttons, (QStringList{QStringLiteral("Erstellen"), QStringLiteral("Auswahl"),
                                                   QStringLiteral("Neu auswählen"), QStringLiteral("Dialog verlassen")}));
        } else {
            EXPECT_EQ(shown->Title, QStringLiteral("Verzeichnis nicht gefunden!"));
            EXPECT_EQ(shown->Buttons, (QStringList{QStringLiteral("Auswahl"), QStringLiteral("Neu auswählen"),
                                                   QStringLiteral("Dialog verlassen")}));
        }
        EXPECT_TRUE(shown->Text.contains(QStringLiteral("\"") + missing + QStringLiteral("\"")));
        // The message offers the nearest existing parent, here Root itself, as the folder to use
        // instead.
        EXPECT_TRUE(shown->Text.contains(QStringLiteral("\"") + Root + QStringLiteral("\"\nverwendet werden?")))
            << shown->Text.toStdString();
        EXPECT_TRUE(shown->Text.contains(QStringLiteral("existiert nicht!")));
    }
}

TEST_F(SelectDirectoryTest, NeuAuswaehlenKeepsTheDialogOpen)
{
    for (const bool canCreate : {true, false}) {
        SCOPED_TRACE(canCreate);
        bool stillOpen = false;
        WhenModal<TDlgSelectDirectory>([&](TDlgSelectDirectory& Dialog) {
            Dialog.EdtVerzeichnis->setText(Root + QStringLiteral("/fehlt"));
            AnswerMessage(canCreate ? TDlgSelectDirectory::btnNeuAuswaehlen
                                    : TDlgSelectDirectory::btnFehltNeuAuswaehlen);
            Dialog.BtnOK->click();
            // Neu auswählen must leave the dialog open with no modal result, ready for a second
            // entry.
            stillOpen = Dialog.isVisible() && Dialog.ModalResult() == mrNone;
            // Choosing again: an existing folder is taken.
            Dialog.EdtVerzeichnis->setText(Root + QStringLiteral("/a/b"));
            Dialog.BtnOK->click();
        });
        QString newPath;
        EXPECT_TRUE(TDlgSelectDirectory::Execute(QStringLiteral("Info"), Root, canCreate, newPath));
        EXPECT_TRUE(stillOpen);
        EXPECT_EQ(newPath, Root + QStringLiteral("/a/b/"));
        EXPECT_FALSE(QFileInfo::exists(Root + QStringLiteral("/fehlt")));
    }
}

TEST_F(SelectDirectoryTest, LongInformationMovesTheControlsDown)
{
    int editTopShort = 0;
    int treeShort = 0;
    WhenModal<TDlgSelectDirectory>([&](TDlgSelectDirectory& Dialog) {
        editTopShort = Dialog.EdtVerzeichnis->y();
        treeShort = Dialog.DirTreeView1->geometry().bottom();
        Dialog.BtnCancel->click();
    });
    QString newPath;
    TDlgSelectDirectory::Execute(QStringLiteral("Kurz"), Root, true, newPath);
    // With a one-line text the edit field sits at y 24.
    EXPECT_EQ(editTopShort, 24);

    WhenModal<TDlgSelectDirectory>([&](TDlgSelectDirectory& Dialog) {
        EXPECT_GT(Dialog.LbInfo->height(), 2 * Dialog.LbInfo->fontMetrics().height());
        // d is how far the longer text pushed the edit field down. The tree's top moves from 54 by
        // d while its bottom stays put, so the tree loses d in height.
        const int d = Dialog.EdtVerzeichnis->y() - editTopShort;
        EXPECT_GT(d, 0);
        EXPECT_EQ(Dialog.DirTreeView1->y(), 54 + d);
        EXPECT_EQ(Dialog.DirTreeView1->geometry().bottom(), treeShort) << "the tree loses what it moved down";
        Dialog.BtnCancel->click();
    });
    TDlgSelectDirectory::Execute(QStringLiteral("Eine Zeile\nund noch eine\nund eine dritte"), Root, true, newPath);
}

TEST_F(SelectDirectoryTest, NewSubfolderIsCreatedAndSelected)
{
    WhenModal<TDlgSelectDirectory>([&](TDlgSelectDirectory& Dialog) {
        // Registered before BtnCreate is pressed so it answers the name query the button opens.
        WhenModal<TDlgForm>([](TDlgForm& Query) {
            EXPECT_EQ(Query.windowTitle(), QStringLiteral("Neues Verzeichnis anlegen"));
            EXPECT_TRUE(Query.FPrompt->text().contains(QStringLiteral("ein neues Unterverzeichnis angelegt.")));
            Query.FEdit->setText(QStringLiteral("Unterordner"));
            Query.FBtnOK->click();
        });
        Dialog.BtnCreate->click();
        // The new folder is made below the tree's current folder, c/, and becomes the selection.
        EXPECT_EQ(Dialog.DirTreeView1->Directory(), Root + QStringLiteral("/c/Unterordner/"));
        Dialog.BtnOK->click();
    });
    QString newPath;
    EXPECT_TRUE(TDlgSelectDirectory::Execute(QStringLiteral("Info"), Root + QStringLiteral("/c/"), true, newPath));
    EXPECT_EQ(newPath, Root + QStringLiteral("/c/Unterordner/"));
    EXPECT_TRUE(QFileInfo(newPath).isDir());
}

}  // namespace
