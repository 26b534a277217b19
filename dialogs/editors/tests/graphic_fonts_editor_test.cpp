/*
 * Tests the graphic-font editor dialog TDlgGraphicFonts and its per-character tiles
 * (TFraGraphicsFonts). SetUp gives each test a fresh dialog and a 50 x 50 dark-green PNG in its
 * own test folder. Pictures are loaded into tiles, the base, left and right lines are moved with
 * synthetic mouse events, and the results are read back through GetCharInfo into a TGraphicFont.
 * Every modal window (file dialog, message, assignment dialog) is answered by a WhenModal or
 * AnswerMessage handler that is registered before the call that opens it.
 */
#include "dialogs/common/tests/dialog_test_util.h"
#include "controls/image_buttons.h"
#include "dialogs/editors/text/dlg_graphic_fonts.h"
#include "dialogs/editors/text/dlg_graphics_font_chars.h"
#include "pictures/picture_formats.h"
#include "pictures/tzg_image.h"
#include "testing/test_env.h"
#include "text/graphic_font.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QMouseEvent>

#include <memory>

using dialog_test::AnswerMessage;
using dialog_test::WhenModal;

namespace {

// Writes a solid dark-green PNG of the given size to Folder + Name and returns that path. Folder
// is joined without a separator, so it must already end in a slash. The result of save is not
// checked.
QString WritePicture(const QString& Folder, const QString& Name, QSize Size)
{
    QImage image(Size, QImage::Format_ARGB32);
    image.fill(Qt::darkGreen);
    const QString path = Folder + Name;
    image.save(path, "PNG");
    return path;
}

void Mouse(QWidget* Box, QEvent::Type Type, QPoint Pos, Qt::MouseButtons Buttons)
{
    // Only presses and releases name the left button as the one that triggered the event. Buttons
    // is the set held down during the event, so a drag move carries LeftButton there.
    const Qt::MouseButton button = Type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(Type, QPointF(Pos), Box->mapToGlobal(QPointF(Pos)), button, Buttons, Qt::NoModifier);
    // sendEvent delivers synchronously, so the widget has handled the event when this returns.
    QApplication::sendEvent(Box, &event);
}

// Grips the handle at From and drags it to To.
void Drag(QWidget* Box, QPoint From, QPoint To)
{
    // The hover move comes first, so the widget sees the pointer at From before the press arrives.
    Mouse(Box, QEvent::MouseMove, From, Qt::NoButton);
    Mouse(Box, QEvent::MouseButtonPress, From, Qt::LeftButton);
    Mouse(Box, QEvent::MouseMove, To, Qt::LeftButton);
    Mouse(Box, QEvent::MouseButtonRelease, To, Qt::NoButton);
}

}  // namespace

class GraphicFontsEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The slash is appended because WritePicture concatenates Folder and Name directly.
        Folder = zk::testing::MakeTestDir(QStringLiteral("gf-editor")) + u'/';
        Square = WritePicture(Folder, QStringLiteral("square.png"), QSize(50, 50));
        Dialog = std::make_unique<TDlgGraphicFonts>();
    }

    QString Folder;
    QString Square;
    std::unique_ptr<TDlgGraphicFonts> Dialog;
};

TEST_F(GraphicFontsEditorTest, SeveralFilesFillTheSlotsInNameOrderUpToTheLast)
{
    TGraphicFont font;
    Dialog->Load(font);
    QStringList files;
    // The names are written out of order to show that the slots follow sorted names, not list
    // order.
    for (const char* name : {"e.png", "c.png", "a.png", "d.png", "b.png"})
        files << WritePicture(Folder, QString::fromUtf8(name), QSize(10 + files.size(), 10));
    Dialog->SetMultiChars(files, 87);
    // Slot 87 expects a.png, 88 b.png and 89 c.png: the letter is 'a' + (slot - 87).
    for (int slot = 87; slot <= 89; ++slot)
        EXPECT_EQ(Dialog->Frame(slot)->Bytes(),
                  zk::testing::ReadFileBytes(Folder + QString(QChar(u'a' + slot - 87)) + QStringLiteral(".png")))
            << slot;
    // The slot just before the start slot must stay empty.
    EXPECT_FALSE(Dialog->Frame(86)->HasPicture());
}

TEST_F(GraphicFontsEditorTest, LinesStartAtTheEdgesStopAtTheMiddleAndGiveTheMetrics)
{
    TFraGraphicsFonts* tile = Dialog->Frame(0);
    tile->PBZeichen->resize(120, 120);
    // Loading a picture must place all three lines on its edges and mark the tile changed.
    tile->LoadImage(Square);
    const TRect r = tile->ImgRect();
    // In a 120 x 120 box the 50 x 50 square is scaled to 100 x 100, with 10 pixels at each side, 5
    // above and 15 below.
    ASSERT_EQ(r, Rect(10, 5, 110, 105));
    EXPECT_EQ(tile->BLine(), r.Bottom);
    EXPECT_EQ(tile->LLine(), r.Left);
    EXPECT_EQ(tile->RLine(), r.Right);
    EXPECT_TRUE(tile->Changed());

    // Each line dragged beyond the middle stops there.
    Drag(tile->PBZeichen, QPoint(5, r.Bottom), QPoint(5, 0));
    // The middle of the fitted height is (5 + 105) / 2 = 55.
    EXPECT_EQ(tile->BLine(), 55);
    // The left and right lines are gripped at y = Bottom + 5, in the band below the picture. The
    // base line is gripped at x = 5, left of the picture.
    Drag(tile->PBZeichen, QPoint(r.Left, r.Bottom + 5), QPoint(100, r.Bottom + 5));
    // The middle of the fitted width is (10 + 110) / 2 = 60. Both side lines stop there.
    EXPECT_EQ(tile->LLine(), 60);
    Drag(tile->PBZeichen, QPoint(r.Right, r.Bottom + 5), QPoint(0, r.Bottom + 5));
    EXPECT_EQ(tile->RLine(), 60);

    struct Case {
        int BLine, LLine, RLine;
        float BaseLine, LOffset, ROffset;
    };
    // Each value is the line's distance from its own edge of the 100-pixel fitted picture. For
    // example, BLine 80 gives 105 - 80 = 25, LLine 20 gives 20 - 10 = 10 and RLine 70 gives 110 -
    // 70 = 40.
    for (const Case& c : {Case{55, 35, 85, 50, 25, 25}, Case{105, 10, 110, 0, 0, 0}, Case{80, 20, 70, 25, 10, 40}}) {
        // Each line is gripped where it currently is, so every case starts from the positions the
        // previous case left.
        Drag(tile->PBZeichen, QPoint(5, tile->BLine()), QPoint(5, c.BLine));
        Drag(tile->PBZeichen, QPoint(tile->LLine(), r.Bottom + 5), QPoint(c.LLine, r.Bottom + 5));
        Drag(tile->PBZeichen, QPoint(tile->RLine(), r.Bottom + 5), QPoint(c.RLine, r.Bottom + 5));
        // A fresh font shows that GetCharInfo creates the character for slot 0 when it is missing.
        TGraphicFont font;
        tile->GetCharInfo(font);
        ASSERT_NE(font.CharInfos(0), nullptr);
        EXPECT_FLOAT_EQ(font.CharInfos(0)->BaseLine(), c.BaseLine) << c.BLine;
        EXPECT_FLOAT_EQ(font.CharInfos(0)->LOffset(), c.LOffset) << c.LLine;
        EXPECT_FLOAT_EQ(font.CharInfos(0)->ROffset(), c.ROffset) << c.RLine;
        EXPECT_TRUE(font.CharInfos(0)->Changed());
    }
}

TEST_F(GraphicFontsEditorTest, ATzgFileIsReadThroughThePictureRegistry)
{
    // The picture registry is set up before the TZG file is written and loaded. It is torn down
    // after LoadImage, so the later checks rely only on what the tile already read.
    InitPictureFormats();
    TTZGImage tzg;
    tzg.SetPixelFormat(pf24bit);
    tzg.SetSize(100, 50);
    tzg.Handle().fill(Qt::darkRed);
    const QString pfad = Folder + QStringLiteral("rot.tzg");
    tzg.SaveToFile(pfad);

    TFraGraphicsFonts* tile = Dialog->Frame(0);
    tile->PBZeichen->resize(120, 120);
    tile->LoadImage(pfad);
    DonePictureFormats();
    ASSERT_TRUE(tile->HasPicture());
    // Fitted by the picture's 2 : 1, so its size came from the file.
    EXPECT_EQ(tile->ImgRect(), Rect(10, 30, 110, 80));
    // The character keeps a picture the graphic text can decode.
    TGraphicFont font;
    tile->GetCharInfo(font);
    ASSERT_NE(font.CharInfos(0), nullptr);
    // The stored stream must be in a format QImage can decode, with the file's size and colour.
    const QImage bild = QImage::fromData(font.CharInfos(0)->Stream().Bytes());
    EXPECT_EQ(bild.size(), QSize(100, 50));
    EXPECT_EQ(bild.pixel(50, 25), QColor(Qt::darkRed).rgb());
}

TEST_F(GraphicFontsEditorTest, LinesInvertThePixelsUnderThem)
{
    TFraGraphicsFonts* tile = Dialog->Frame(0);
    tile->PBZeichen->resize(120, 120);
    tile->LoadImage(Square);
    // This moves the base line from the picture's bottom (105) up to 80.
    Drag(tile->PBZeichen, QPoint(5, 105), QPoint(5, 80));
    const QImage image = tile->Render();
    const QColor picture = image.pixelColor(30, 30);
    // Pixels that no line crosses show the picture unchanged.
    EXPECT_EQ(picture, QColor(Qt::darkGreen));
    const QColor inverted = image.pixelColor(30, 80);
    EXPECT_EQ(inverted.red(), 255 - picture.red());
    EXPECT_EQ(inverted.green(), 255 - picture.green());
    // Column 10 is the left line at its start position, so it is inverted too.
    EXPECT_EQ(image.pixelColor(10, 30).green(), 255 - picture.green());
    // Left of the picture, on the base-line row, the expected colour is plain black.
    EXPECT_EQ(image.pixelColor(3, 80), QColor(Qt::black));
}

TEST_F(GraphicFontsEditorTest, ChangedBytesMakeANewCharacterEqualOnesKeepIt)
{
    TGraphicFont font;
    auto ch = std::make_unique<TGFCharInfo>();
    ch->SetFilename(Square);
    font.SetCharInfo(0, std::move(ch));
    TGFCharInfo* kept = font.CharInfos(0);
    Dialog->Load(font);
    Dialog->Frame(0)->GetCharInfo(font);
    // Taking the info back from an unchanged tile must keep the very same character object.
    EXPECT_EQ(font.CharInfos(0), kept);
    Dialog->Frame(0)->LoadImage(WritePicture(Folder, QStringLiteral("other.png"), QSize(20, 40)));
    Dialog->Frame(0)->GetCharInfo(font);
    ASSERT_NE(font.CharInfos(0), nullptr);
    EXPECT_EQ(font.CharInfos(0)->Stream().Bytes(), Dialog->Frame(0)->Bytes());
    // The replacement carries the tile's new bytes but keeps the original file name.
    EXPECT_EQ(font.CharInfos(0)->Filename(), Square);
}

TEST_F(GraphicFontsEditorTest, ANewFontIsSavedOnlyInTheFontsFolder)
{
    TGraphicFont font;
    Dialog->Load(font);
    // A font without a file name gives the title for a new font.
    EXPECT_EQ(Dialog->windowTitle(), QStringLiteral("Neue Grafikschrift festlegen ..."));
    Dialog->Frame(0)->LoadImage(Square);
    Dialog->show();
    const QString elsewhere = zk::testing::MakeTestDir(QStringLiteral("gf-elsewhere")) + QStringLiteral("/Test.ubf");
    QString wrongTitle;
    // selectFile followed by accept with DirectConnection closes the file dialog at once, from
    // inside the handler.
    auto choose = [](QFileDialog& Files, const QString& Path) {
        Files.selectFile(Path);
        QMetaObject::invokeMethod(&Files, "accept", Qt::DirectConnection);
    };
    // Another folder is refused and the name asked again; cancelling then
    // keeps the editor open.
    WhenModal<QFileDialog>([&](QFileDialog& Files) {
        // The save dialog must open in the graphic-fonts folder.
        EXPECT_EQ(QDir(Files.directory()).canonicalPath(), QDir(GraphicFontsPath()).canonicalPath());
        // This is registered before choosing the wrong path. Inside it, the handler for the
        // repeated file dialog is registered before the message's first button is clicked, which
        // asks for the name again.
        WhenModal<TExtDlgWindow>([&](TExtDlgWindow& Message) {
            wrongTitle = Message.windowTitle();
            WhenModal<QFileDialog>([](QFileDialog& Again) { Again.reject(); });
            Message.Buttons.front()->click();
        });
        choose(Files, elsewhere);
    });
    // Cancelling the second file dialog must leave the editor open, unsaved, and the font without
    // a file name.
    Dialog->BtnUebernehmenClick();
    EXPECT_EQ(wrongTitle, QStringLiteral("Falscher Ordner!"));
    EXPECT_TRUE(Dialog->isVisible());
    EXPECT_FALSE(Dialog->Saved());
    EXPECT_TRUE(font.Filename().isEmpty());

    WhenModal<QFileDialog>([&](QFileDialog& Files) { choose(Files, GraphicFontsPath() + QStringLiteral("Test.ubf")); });
    Dialog->BtnUebernehmenClick();
    EXPECT_TRUE(Dialog->Saved());
    EXPECT_FALSE(Dialog->isVisible());
    // The font's file name is stored without folder and extension.
    EXPECT_EQ(font.Filename(), QStringLiteral("Test"));
    ASSERT_NE(font.CharInfos(0), nullptr);
    // Rereading by name from the fonts folder proves that the picture bytes were written
    // unchanged.
    TGraphicFont reread(QStringLiteral("Test"));
    ASSERT_NE(reread.CharInfos(0), nullptr);
    EXPECT_EQ(reread.CharInfos(0)->Stream().Bytes(), zk::testing::ReadFileBytes(Square));
    // The file lies in the shared fonts folder, so it is removed by hand.
    QFile::remove(GraphicFontsPath() + QStringLiteral("Test.ubf"));
}

TEST_F(GraphicFontsEditorTest, AFontWhoseFileCouldNotBeReadIsNotSaved)
{
    // An unreadable font file is planted in the fonts folder. Loading it may throw, and the
    // exception is ignored because only the unloaded state matters.
    zk::testing::WriteFileBytes(GraphicFontsPath() + QStringLiteral("Kaputt.ubf"), "kaputt");
    TGraphicFont font;
    try {
        font.LoadFromFile(QStringLiteral("Kaputt"));
    } catch (const std::exception&) {
    }
    ASSERT_FALSE(font.Loaded());
    Dialog->Load(font);
    Dialog->show();
    // Answers the next message with button 1 and keeps its title and text for the checks below.
    auto shown = AnswerMessage(1);
    Dialog->BtnUebernehmenClick();
    EXPECT_EQ(shown->Title, QStringLiteral("Fehler beim Speichern!"));
    EXPECT_TRUE(shown->Text.contains(QStringLiteral("Die Grafikschrift \"Kaputt\" konnte nicht gespeichert werden.")));
    EXPECT_FALSE(Dialog->Saved());
    EXPECT_TRUE(Dialog->isVisible());
    // The failed save must leave the broken file's bytes untouched.
    EXPECT_EQ(zk::testing::ReadFileBytes(GraphicFontsPath() + QStringLiteral("Kaputt.ubf")), QByteArray("kaputt"));
    QFile::remove(GraphicFontsPath() + QStringLiteral("Kaputt.ubf"));
}

TEST_F(GraphicFontsEditorTest, DiscardingAsksOnlyAfterChanges)
{
    TGraphicFont font;
    font.SetFilename(QStringLiteral("Vorhanden"));
    auto ch = std::make_unique<TGFCharInfo>();
    ch->SetFilename(Square);
    font.SetCharInfo(0, std::move(ch));
    Dialog->Load(font);
    EXPECT_EQ(Dialog->windowTitle(), QStringLiteral("Grafikschrift \"Vorhanden\" verwalten ..."));
    Dialog->show();
    // With no changes, discarding closes without any question.
    Dialog->BtnVerwerfen->click();
    EXPECT_FALSE(Dialog->isVisible());

    Dialog->show();
    // This confirms the "Entfernen?" question that the tile's delete button raises.
    auto remove = AnswerMessage(1);
    Dialog->Frame(0)->BtnLoeschen->Click();
    EXPECT_EQ(remove->Title, QStringLiteral("Entfernen?"));
    EXPECT_FALSE(Dialog->Frame(0)->HasPicture());
    // Button 2 declines the "Verwerfen?" question, so the editor stays open. Button 1 below
    // accepts it.
    auto ask = AnswerMessage(2);
    Dialog->BtnVerwerfen->click();
    EXPECT_EQ(ask->Title, QStringLiteral("Verwerfen?"));
    EXPECT_TRUE(Dialog->isVisible());
    AnswerMessage(1);
    Dialog->BtnVerwerfen->click();
    EXPECT_FALSE(Dialog->isVisible());
    // Discarding never touches the font that was loaded.
    EXPECT_NE(font.CharInfos(0), nullptr);
}

TEST_F(GraphicFontsEditorTest, AssignedPicturesComeBackToTheTiles)
{
    TGraphicFont font;
    Dialog->Load(font);
    Dialog->Frame(0)->LoadImage(Square);
    // The assignment dialog's handler drags tile 0's picture onto tile 1 and confirms with OK.
    WhenModal<TDlgGraphicsFontChars>([](TDlgGraphicsFontChars& Assign) {
        Assign.CharFrame(1)->DropFrom(Assign.CharFrame(0));
        Assign.BtnOK->click();
    });
    Dialog->BtnZuordnenClick();
    EXPECT_FALSE(Dialog->Frame(0)->HasPicture());
    EXPECT_EQ(Dialog->Frame(1)->Bytes(), zk::testing::ReadFileBytes(Square));
    EXPECT_TRUE(Dialog->Frame(1)->Changed());
    // The editor's font itself changes only when it is saved.
    EXPECT_EQ(font.CharInfos(0), nullptr);
    EXPECT_EQ(font.CharInfos(1), nullptr);
    // The assignment dialog is a shared instance. It is released so the next test starts fresh.
    TDlgGraphicsFontChars::FreeInstance();
}
