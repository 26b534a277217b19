/*
 * Checks both routes into the open-file dialog from the main window. The template hook returns the
 * one file in a given folder, and the open command's dialog, left with its first button, answers
 * mrNo and empties the name. WhileShown queues the user's action before the blocking call, so the
 * action runs inside the dialog's modal loop.
 */
#include "dialogs/open_file/dlg_open_file.h"
#include "dialogs/open_file/fra_open_file.h"
#include "app/tests/frm_main_fixture.h"
#include "base/environment.h"
#include "platform/vcl/modal_result.h"
#include "testing/test_env.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Act runs on the open-file dialog once its modal loop runs.
void WhileShown(std::function<void(TDlgOpenFile&)> Act)
{
    // The zero single shot runs once the call that follows blocks in the modal loop; Instance is
    // then the dialog being shown.
    QTimer::singleShot(0, zk::testing::TestContext(), [Act] { Act(TDlgOpenFile::Instance()); });
}

TEST_F(FrmMainTest, TheOpenFileDialogAnswersTheTemplateHookAndTheOpenCommand)
{
    QTemporaryDir vorlagen;
    QFile datei(vorlagen.filePath(QStringLiteral("Familie.zkl")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.close();
    auto form = Starte();
    ASSERT_TRUE(MainHooks().VorlageWaehlen);

    // A template: the templates folder's files, one clicked.
    QString titel;
    WhileShown([&](TDlgOpenFile& Dlg) {
        titel = Dlg.windowTitle();
        ASSERT_EQ(Dlg.Frames().size(), 1u);
        TFraOpenFile* tile = Dlg.Frames().front();
        tile->OnClickFrame(tile->FileInfo());
    });
    QString gewaehlt;
    // The hook answers mrYes and puts the clicked file's full path in gewaehlt.
    EXPECT_EQ(MainHooks().VorlageWaehlen(vorlagen.path() + QLatin1Char('/'), true, gewaehlt), mrYes);
    EXPECT_EQ(titel, QStringLiteral("Vorlage auswählen:"));
    EXPECT_EQ(gewaehlt, datei.fileName());

    // The open command's dialog: "Abbrechen" answers 7 and no file.
    WhileShown([&](TDlgOpenFile& Dlg) {
        titel = Dlg.windowTitle();
        Dlg.BtnButton1->click();
    });
    QString name = QStringLiteral("alt");
    EXPECT_EQ(form->DlgOpenFile(true, name), mrNo);
    EXPECT_EQ(titel, QStringLiteral("Layoutdatei öffnen:"));
    EXPECT_TRUE(name.isEmpty());
}

}  // namespace
