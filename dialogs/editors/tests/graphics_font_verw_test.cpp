/*
 * Tests the font management dialog TDlgGraphicsFontVerw, which lists the fonts of the global
 * GraphicsFontsPool. SetUp installs a fresh, cleared pool before building the dialog. TearDown
 * destroys the dialog, then the pool, then the Test.ubf file that one test saves into the fonts
 * folder. A preview pixel of grey C0C0C0 stands for an empty preview.
 */
#include "dialogs/common/tests/dialog_test_util.h"
#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "dialogs/editors/text/dlg_graphic_fonts.h"
#include "dialogs/editors/text/dlg_graphics_font_verw.h"
#include "testing/test_env.h"
#include "text/graphic_font.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileDialog>
#include <QImage>

#include <memory>

using dialog_test::WhenModal;

namespace {

// Writes a 30 x 40 blue PNG to Folder + Name, where Folder already ends in a slash.
QString WritePicture(const QString& Folder, const QString& Name)
{
    QImage image(QSize(30, 40), QImage::Format_ARGB32);
    image.fill(Qt::blue);
    const QString path = Folder + Name;
    image.save(path, "PNG");
    return path;
}

QColor PreviewPixel(const TDlgGraphicsFontVerw& Dialog, QPoint At)
{
    // Reads the pixel from a grab of the rendered preview box.
    return Dialog.PBSchrift->grab().toImage().pixelColor(At);
}

}  // namespace

class GraphicsFontVerwTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GraphicsFontsPool = std::make_unique<TGraphicsFontsPool>();
        // The pool is emptied, so only fonts created by the test are listed.
        GraphicsFontsPool->ClearFonts();
        Folder = zk::testing::MakeTestDir(QStringLiteral("gf-verw")) + u'/';
        Dialog = std::make_unique<TDlgGraphicsFontVerw>();
    }
    void TearDown() override
    {
        Dialog.reset();
        GraphicsFontsPool.reset();
        QFile::remove(GraphicFontsPath() + QStringLiteral("Test.ubf"));
    }

    QString Folder;
    std::unique_ptr<TDlgGraphicsFontVerw> Dialog;
};

TEST_F(GraphicsFontVerwTest, AnEmptyPoolShowsNothingToEdit)
{
    Dialog->FillList();
    Dialog->show();
    EXPECT_EQ(Dialog->LBSchriften->Count(), 0);
    EXPECT_FALSE(Dialog->BtnAendern->isEnabled());
    EXPECT_EQ(PreviewPixel(*Dialog, QPoint(20, 20)), QColor(0xC0, 0xC0, 0xC0));
}

TEST_F(GraphicsFontVerwTest, ANewFontCancelledLeavesTheListAndSavedIsChosen)
{
    Dialog->FillList();
    Dialog->show();
    // The editor's handler is registered before BtnNeu opens it. Here it discards at once.
    WhenModal<TDlgGraphicFonts>([](TDlgGraphicFonts& Editor) { Editor.BtnVerwerfen->click(); });
    Dialog->BtnNeu->click();
    EXPECT_EQ(Dialog->LBSchriften->Count(), 0);
    EXPECT_EQ(GraphicsFontsPool->Count(), 0);

    const QString picture = WritePicture(Folder, QStringLiteral("a.png"));
    // The second editor gets a picture and is saved as Test.ubf in the fonts folder. The saved
    // font must then appear in the list, be selected and be previewed.
    WhenModal<TDlgGraphicFonts>([picture](TDlgGraphicFonts& Editor) {
        Editor.Frame(0)->LoadImage(picture);
        WhenModal<QFileDialog>([](QFileDialog& Files) {
            Files.selectFile(GraphicFontsPath() + QStringLiteral("Test.ubf"));
            QMetaObject::invokeMethod(&Files, "accept", Qt::DirectConnection);
        });
        Editor.BtnUebernehmenClick();
    });
    Dialog->BtnNeu->click();
    ASSERT_EQ(Dialog->LBSchriften->Count(), 1);
    EXPECT_EQ(Dialog->LBSchriften->ItemText(0), QStringLiteral("Test"));
    EXPECT_EQ(Dialog->LBSchriften->currentRow(), 0);
    // The selected entry must be the pool's own font object.
    EXPECT_EQ(Dialog->GraphicFont(), GraphicsFontsPool->FindFont(QStringLiteral("Test")));
    EXPECT_TRUE(Dialog->BtnAendern->isEnabled());
    EXPECT_NE(PreviewPixel(*Dialog, QPoint(20, 20)), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_TRUE(QFile::exists(GraphicFontsPath() + QStringLiteral("Test.ubf")));

    // A fresh scan of the folders lists the saved font.
    TGraphicsFontsPool scanned;
    EXPECT_NE(scanned.FindFont(QStringLiteral("Test")), nullptr);

    Dialog->LBSchriften->clearSelection();
    // Without a selection there is no font, and editing is disabled.
    EXPECT_EQ(Dialog->GraphicFont(), nullptr);
    EXPECT_FALSE(Dialog->BtnAendern->isEnabled());
}
