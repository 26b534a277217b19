/*
 * Tests TDlgDatenVerzeichnis, the data folder picker, in a fresh test folder. It has one fake
 * volume, and ZEITKORB_DATA_DIR points at the folder's "installiert" subfolder; the variable is
 * restored afterwards. ChooseAndConfirm records the start folder, selects a folder in the tree,
 * and checks that the text field follows. It can also queue an answer to a message raised by OK,
 * then clicks OK and cancels if the dialog stayed open. The tests cover folders the dialog makes
 * and removes, a non-empty folder, and folders inside the installed program.
 */
#include "dialogs/common/dlg_daten_verzeichnis.h"

#include "dialog_test_util.h"

#include "controls/dir_tree_view.h"
#include "controls/image_buttons.h"
#include "testing/test_env.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>

using dialog_test::AnswerMessage;
using dialog_test::WhenModal;

namespace {

class DatenVerzeichnisTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Root = zk::testing::MakeTestDir(QStringLiteral("daten-verz"));
        QDir(Root).mkpath(QStringLiteral("leer"));
        QDir(Root).mkpath(QStringLiteral("vorher"));
        QDir(Root).mkpath(QStringLiteral("voll/etwas"));
        QDir(Root).mkpath(QStringLiteral("alt/Layouts"));
        QDir(Root).mkpath(QStringLiteral("installiert/leer"));
        SetVolumeSource([this] {
            return std::vector<TVolumeInfo>{{Root, QStringLiteral("Test"), QStringLiteral("ext4"), QStringLiteral("/dev/sdz1")}};
        });
        // qgetenv gives a null array when the variable is unset. TearDown uses that to tell an
        // unset variable from an empty one.
        OldDataDir = qgetenv("ZEITKORB_DATA_DIR");
        qputenv("ZEITKORB_DATA_DIR", (Root + QStringLiteral("/installiert")).toUtf8());
    }
    void TearDown() override
    {
        SetVolumeSource(nullptr);
        if (OldDataDir.isNull())
            qunsetenv("ZEITKORB_DATA_DIR");
        else
            qputenv("ZEITKORB_DATA_DIR", OldDataDir);
    }

    // Runs the dialog on Database, choosing Choice and confirming; a
    // message on the way is answered with its button Answer.
    bool ChooseAndConfirm(QString& Database, const QString& Choice, QString* ShownStart = nullptr, int Answer = 0,
                          std::shared_ptr<dialog_test::TShownMessage>* Shown = nullptr)
    {
        // Captures by value because the action runs later, inside Execute. The pointers stay
        // valid, since Execute returns before ChooseAndConfirm does.
        WhenModal<TDlgDatenVerzeichnis>([=](TDlgDatenVerzeichnis& Dialog) {
            if (ShownStart)
                *ShownStart = Dialog.DirTreeView1->Directory();
            Dialog.DirTreeView1->SetDirectory(Choice);
            EXPECT_EQ(Dialog.TxtVerz->text(), Choice);
            // The answer is queued before OK, so it is waiting when OK opens the message modally.
            if (Answer > 0)
                *Shown = AnswerMessage(Answer);
            Dialog.BtnOK->click();
            // When the message refused the folder the dialog is still shown, and Cancel closes it
            // so Execute returns false.
            if (Dialog.isVisible())
                Dialog.BtnCancel->click();
        });
        return TDlgDatenVerzeichnis::Execute(Database);
    }

    QString Root;
    QByteArray OldDataDir;
};

TEST_F(DatenVerzeichnisTest, MissingStartFolderIsMadeForTheTreeAndRemovedWhenAnotherIsChosen)
{
    // The folders "neu/daten" do not exist under "vorher"; the dialog makes them so the tree can
    // show them.
    QString database = Root + QStringLiteral("/vorher/neu/daten/");
    QString shownStart;
    ASSERT_TRUE(ChooseAndConfirm(database, Root + QStringLiteral("/leer"), &shownStart));
    EXPECT_EQ(shownStart, Root + QStringLiteral("/vorher/neu/daten/"));
    EXPECT_EQ(database, Root + QStringLiteral("/leer/"));
    // Only what the dialog made is removed: "neu" goes, while "vorher", which was empty but
    // already there, stays.
    EXPECT_FALSE(QFileInfo::exists(Root + QStringLiteral("/vorher/neu")));
    EXPECT_TRUE(QFileInfo(Root + QStringLiteral("/vorher")).isDir()) << "an empty folder that existed stays";
}

TEST_F(DatenVerzeichnisTest, TheMadeStartFolderStaysWhenChosen)
{
    QString database = Root + QStringLiteral("/neu/daten/");
    ASSERT_TRUE(ChooseAndConfirm(database, Root + QStringLiteral("/neu/daten")));
    EXPECT_EQ(database, Root + QStringLiteral("/neu/daten/"));
    EXPECT_TRUE(QFileInfo(database).isDir());
}

TEST_F(DatenVerzeichnisTest, CancelRemovesWhatTheDialogMade)
{
    QString database = Root + QStringLiteral("/neu/daten/");
    WhenModal<TDlgDatenVerzeichnis>([](TDlgDatenVerzeichnis& Dialog) { Dialog.BtnCancel->click(); });
    EXPECT_FALSE(TDlgDatenVerzeichnis::Execute(database));
    EXPECT_EQ(database, Root + QStringLiteral("/neu/daten/"));
    EXPECT_FALSE(QFileInfo::exists(Root + QStringLiteral("/neu")));
}

TEST_F(DatenVerzeichnisTest, AFolderThatIsNotEmptyNeedsItsLayouts)
{
    QString database = Root + QStringLiteral("/leer/");
    std::shared_ptr<dialog_test::TShownMessage> shown;
    // Button 1 closes the message, the dialog is then cancelled, and database stays unchanged.
    EXPECT_FALSE(ChooseAndConfirm(database, Root + QStringLiteral("/voll"), nullptr, 1, &shown));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Title, QStringLiteral("Verzeichnis nicht leer!"));
    EXPECT_TRUE(shown->Text.contains(QStringLiteral("\"") + Root + QStringLiteral("/voll\"")));
    EXPECT_TRUE(shown->Text.contains(QStringLiteral("ist nicht leer!")));
    EXPECT_EQ(database, Root + QStringLiteral("/leer/"));

    // A folder that is not empty but has a "Layouts" subfolder is taken with no message.
    EXPECT_TRUE(ChooseAndConfirm(database, Root + QStringLiteral("/alt")));
    EXPECT_EQ(database, Root + QStringLiteral("/alt/"));
}

TEST_F(DatenVerzeichnisTest, AFolderOfTheInstalledProgramIsAskedFirst)
{
    const QString inside = Root + QStringLiteral("/installiert/leer");
    EXPECT_TRUE(TDlgDatenVerzeichnis::InProgramFolders(inside));
    EXPECT_FALSE(TDlgDatenVerzeichnis::InProgramFolders(Root + QStringLiteral("/leer")));
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        QString database = Root + QStringLiteral("/leer/");
        std::shared_ptr<dialog_test::TShownMessage> shown;
        // Answer 1 accepts the folder inside the installed program and answer 2 refuses it.
        // Execute's result follows that answer.
        EXPECT_EQ(ChooseAndConfirm(database, inside, nullptr, yes ? 1 : 2, &shown), yes);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->Title, QStringLiteral("Warnung!"));
        EXPECT_TRUE(shown->Text.contains(QStringLiteral("\"") + inside + QStringLiteral("\"\nerzeugt werden?")));
        EXPECT_EQ(database, yes ? inside + QStringLiteral("/") : Root + QStringLiteral("/leer/"));
    }
}

}  // namespace
