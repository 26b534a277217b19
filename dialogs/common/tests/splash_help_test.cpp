/*
 * Tests the splash screen, the info box and the help viewer. The splash screen is one global form,
 * FrmWillkommen. ShowFrmWillkommen creates or reuses it, HideFrmWillkommen hides it, and
 * FreeFrmWillkommen deletes it and nulls the pointer. Both forms show the global version and
 * notice texts that the fixture sets and clears. The help fixture points ZEITKORB_DATA_DIR at a
 * test folder and replaces the document opener with one that only records file names, so the
 * viewer's requests can be checked without opening anything.
 */
#include "dialogs/common/frm_infobox.h"
#include "dialogs/common/frm_willkommen.h"
#include "dialogs/common/qdv_viewer.h"
#include "dialogs/common/splash_picture.h"

#include "dialog_test_util.h"

#include "base/basics_forms.h"
#include "base/program_identity.h"
#include "testing/test_env.h"

#include <QDir>
#include <QFile>
#include <QLabel>

using dialog_test::WhenModal;

namespace {

class SplashTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        VersionText = QStringLiteral("7.03");
        ProgTitleVersion = QStringLiteral("Zeitkorb 7.03");
        ProgNotice = QStringLiteral("Ein Hinweis");
        // With tooltip animation off the splash screen hides at once. The fading test turns it on
        // together with UI_General, which makes Animated true.
        QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, false);
    }
    void TearDown() override
    {
        FreeFrmWillkommen();
        VersionText.clear();
        ProgTitleVersion.clear();
        ProgNotice.clear();
    }
};

// The calendar's red header of the picture, fitted into 600 x 420.
void ExpectPicture(QWidget& Form)
{
    const QImage image = Form.grab().toImage();
    const QColor header = image.pixelColor(150, 100);
    EXPECT_GT(header.red(), 150);
    EXPECT_LT(header.green(), 90);
    EXPECT_LT(header.blue(), 90);
}

TEST_F(SplashTest, SplashIsAFramelessPictureOnTopWithTheVersion)
{
    ShowFrmWillkommen();
    ASSERT_NE(FrmWillkommen, nullptr);
    TFrmWillkommen& form = *FrmWillkommen;
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.size(), QSize(600, 420));
    EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(form.LbVersion->text(), QStringLiteral("7.03"));
    EXPECT_EQ(form.LbVersion->geometry(), QRect(369, 215, 79, 54));
    EXPECT_EQ(form.LbCopyright->text(), QStringLiteral("Ein Hinweis"));
    ExpectPicture(form);

    // A second Show reuses the form already up.
    ShowFrmWillkommen();
    EXPECT_EQ(FrmWillkommen, &form) << "one splash screen at a time";
    HideFrmWillkommen();
    EXPECT_FALSE(form.isVisible());
    FreeFrmWillkommen();
    EXPECT_EQ(FrmWillkommen, nullptr);
    // Hiding after the form was freed must be tolerated.
    HideFrmWillkommen();
}

TEST_F(SplashTest, AnimatedHidingFadesOutFirst)
{
    // The general effect setting is saved and restored so later tests see it unchanged.
    const bool general = QApplication::isEffectEnabled(Qt::UI_General);
    QApplication::setEffectEnabled(Qt::UI_General, true);
    QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, true);
    EXPECT_TRUE(TFrmWillkommen::Animated());
    ShowFrmWillkommen();
    FrmWillkommen->DoHide();
    // DoHide starts a fade, so the form is still visible right after the call.
    EXPECT_TRUE(FrmWillkommen->isVisible()) << "still fading";
    QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, false);
    QApplication::setEffectEnabled(Qt::UI_General, general);
}

TEST_F(SplashTest, InfoBoxShowsThePictureUnderTheProgramsTitle)
{
    WhenModal<TFrmInfobox>([](TFrmInfobox& Box) {
        EXPECT_EQ(Box.windowTitle(), QStringLiteral("Zeitkorb 7.03"));
        EXPECT_EQ(Box.size(), QSize(600, 420));
        EXPECT_EQ(Box.LbVersion->text(), QStringLiteral("7.03"));
        EXPECT_EQ(Box.LbRechte->text(), QStringLiteral("Ein Hinweis"));
        ExpectPicture(Box);
        Box.reject();
    });
    TFrmInfobox::Execute();
}

// Opened from the main window's menu, the box comes up over the main
// window, whether or not the desktop reports a window active.
TEST_F(SplashTest, InfoBoxComesUpOverTheShownMainWindow)
{
    QWidget haupt;
    haupt.setGeometry(40, 30, 760, 540);
    haupt.show();
    // Registers the window as main form for the info box; it is unset again before the checks.
    SetMainForm(&haupt);
    QPoint mitte;
    WhenModal<TFrmInfobox>([&](TFrmInfobox& Box) {
        mitte = Box.frameGeometry().center();
        Box.reject();
    });
    TFrmInfobox::Execute();
    SetMainForm(nullptr);
    // The centres are compared within two pixels.
    EXPECT_LE(std::abs(mitte.x() - haupt.frameGeometry().center().x()), 2);
    EXPECT_LE(std::abs(mitte.y() - haupt.frameGeometry().center().y()), 2);
}

class HelpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        DataDir = zk::testing::MakeTestDir(QStringLiteral("hilfe"));
        // The old value, null when the variable was unset, lets TearDown restore or remove it.
        OldDataDir = qgetenv("ZEITKORB_DATA_DIR");
        qputenv("ZEITKORB_DATA_DIR", DataDir.toUtf8());
        SetHelpDocumentOpener([this](const QString& FileName) {
            Opened << FileName;
            return true;
        });
    }
    void TearDown() override
    {
        SetHelpDocumentOpener(nullptr);
        if (OldDataDir.isNull())
            qunsetenv("ZEITKORB_DATA_DIR");
        else
            qputenv("ZEITKORB_DATA_DIR", OldDataDir);
    }

    QString DataDir;
    QByteArray OldDataDir;
    QStringList Opened;
};

TEST_F(HelpTest, WithoutTheDocumentNothingOpens)
{
    TQDV_Viewer viewer(QStringLiteral("Zeitkorb"));
    // The viewer looks for Hilfe/index.html under the data folder. Without that file NoViewer is
    // true, every request returns false and the opener is never called.
    EXPECT_TRUE(viewer.NoViewer());
    EXPECT_EQ(viewer.ViewerPath(), DataDir + QStringLiteral("/Hilfe/index.html"));
    EXPECT_FALSE(viewer.ShowHelp(HELP_CONTEXT, 130));
    EXPECT_FALSE(viewer.ShowTopic(130));
    EXPECT_FALSE(viewer.ShowKeyword(QStringLiteral("Gitter")));
    EXPECT_TRUE(Opened.isEmpty());
}

TEST_F(HelpTest, EachRequestOpensTheDocumentOnce)
{
    QDir(DataDir).mkpath(QStringLiteral("Hilfe"));
    QFile file(DataDir + QStringLiteral("/Hilfe/index.html"));
    // An empty file is enough for the viewer to count as present.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString keyword = QStringLiteral("Gitter");
    TQDV_Viewer viewer(QStringLiteral("Zeitkorb"));
    EXPECT_FALSE(viewer.NoViewer());
    EXPECT_EQ(viewer.AppName(), QStringLiteral("Zeitkorb"));

    struct Case {
        const char* Name;
        std::function<bool()> Request;
        bool Opens;
    };
    const Case cases[] = {
        {"topic by command", [&] { return viewer.ShowHelp(HELP_CONTEXT, 130); }, true},
        {"keyword by command", [&] { return viewer.ShowHelp(HELP_COMMAND, intptr_t(&keyword)); }, true},
        {"topic", [&] { return viewer.ShowTopic(12); }, true},
        {"keyword", [&] { return viewer.ShowKeyword(keyword); }, true},
        {"quit", [&] { return viewer.ShowHelp(HELP_QUIT, 0); }, false},
        {"another command", [&] { return viewer.ShowHelp(3, 0); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Opened.clear();
        EXPECT_EQ(c.Request(), c.Opens);
        EXPECT_EQ(Opened, c.Opens ? QStringList{viewer.ViewerPath()} : QStringList());
    }
    // After the requests no viewer counts as running, and Shutdown opens nothing.
    EXPECT_FALSE(viewer.ViewerRunning());
    viewer.Shutdown();
    EXPECT_TRUE(Opened.isEmpty());
}

}  // namespace
