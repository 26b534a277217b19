/*
 * Tests for the graphic-font character pictures. TGraphicsFontCharsInfos lists picture files in a
 * folder, and TGraphicsFontCharsInfo builds a square preview of one file. The fixture writes two
 * pictures into a folder under a test root, makes that root the only volume the directory tree
 * sees, and opens TDlgGraphicsFontChars on a TGraphicFont. Tests drop files or slots onto
 * character slots, clear slots, type characters, select tiles and load previews, then finish with
 * OK or cancel. Each test checks which slots of the font hold picture data afterwards.
 */
#include "dialogs/common/tests/dialog_test_util.h"
#include "controls/dir_tree_view.h"
#include "controls/image_buttons.h"
#include "controls/lum_scroll_box.h"
#include "dialogs/editors/text/dlg_graphics_font_chars.h"
#include "dialogs/editors/text/graphics_font_chars_infos.h"
#include "platform/gdiplus/gp_image.h"
#include "testing/test_env.h"
#include "text/graphic_font.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QThread>

#include <memory>

using dialog_test::AnswerMessage;

namespace {

// Writes a single-colour PNG and returns its path. Folder must already end with a separator.
QString WritePicture(const QString& Folder, const QString& Name, QSize Size, QColor Color)
{
    QImage image(Size, QImage::Format_ARGB32);
    image.fill(Color);
    const QString path = Folder + Name;
    image.save(path, "PNG");
    return path;
}

// A font whose slot holds the picture file's bytes.
void PutChar(TGraphicFont& Font, int Slot, const QString& File)
{
    auto ch = std::make_unique<TGFCharInfo>();
    ch->SetFilename(File);
    Font.SetCharInfo(Slot, std::move(ch));
}

constexpr int SlotA = 0;
constexpr int SlotB = 1;

}  // namespace

TEST(GraphicsFontCharsInfos, ListsPictureFilesByTheirWholeExtensionSortedByName)
{
    const QString dir = zk::testing::MakeTestDir(QStringLiteral("gf-infos")) + u'/';
    for (const char* name : {"f.wmf", "c.JPEG", "d.txt", "e", "g.pn", "b.jpg", "a.PNG"})
        zk::testing::WriteFileBytes(dir + QString::fromUtf8(name), "x");
    TGraphicsFontCharsInfos infos;
    ASSERT_TRUE(infos.CreateInfos(dir));
    QStringList names;
    for (int i = 0; i < infos.Count(); ++i)
        names << QFileInfo(infos.GetItem(i)->Filename()).fileName();
    // The listing matches on the whole extension, ignoring case: "g.pn", "d.txt" and "e" are left
    // out while "f.wmf" and "c.JPEG" stay. Entries come sorted by name.
    EXPECT_EQ(names, QStringList({"a.PNG", "b.jpg", "c.JPEG", "f.wmf"}));
    // FindInfo ignores case in the name, so "B.JPG" finds the second entry.
    EXPECT_EQ(infos.FindInfo(dir + QStringLiteral("B.JPG")), infos.GetItem(1));
    EXPECT_EQ(infos.FindInfo(dir + QStringLiteral("d.txt")), nullptr);

    const QString empty = zk::testing::MakeTestDir(QStringLiteral("gf-infos-empty")) + u'/';
    // An empty folder makes CreateInfos return false and leaves the list empty.
    EXPECT_FALSE(infos.CreateInfos(empty));
    EXPECT_EQ(infos.Count(), 0);
}

TEST(GraphicsFontCharsInfos, PreviewKeepsTheAspectWithTransparentMargins)
{
    const QString dir = zk::testing::MakeTestDir(QStringLiteral("gf-thumb")) + u'/';
    const QString file = WritePicture(dir, QStringLiteral("wide.png"), QSize(400, 200), Qt::red);
    TGraphicsFontCharsInfo info(file);
    // The first load builds the preview; a second call returns false.
    EXPECT_TRUE(info.LoadImage());
    EXPECT_FALSE(info.LoadImage());
    const QImage& thumb = info.GetImage()->NativeImage();
    // The 400×200 picture scales to 100×50, centred in a 100×100 preview. Rows 25–74 are red and
    // rows 0–24 and 75–99 stay transparent, so (50,10) and (50,89) are clear while (1,30) is red.
    ASSERT_EQ(thumb.size(), QSize(100, 100));
    EXPECT_EQ(qAlpha(thumb.pixel(50, 10)), 0);
    EXPECT_EQ(qAlpha(thumb.pixel(50, 89)), 0);
    EXPECT_EQ(QColor(thumb.pixel(50, 50)), QColor(Qt::red));
    EXPECT_EQ(QColor(thumb.pixel(1, 30)), QColor(Qt::red));

    TGraphicsFontCharsInfo broken(dir + QStringLiteral("missing.png"));
    broken.LoadImage();
    // A missing file gives an image of width 0.
    EXPECT_EQ(broken.GetImage()->GetWidth(), 0u);
}

class GraphicFontCharsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Root = zk::testing::MakeTestDir(QStringLiteral("gf-chars"));
        Folder = Root + QStringLiteral("/bilder/");
        QDir().mkpath(Folder);
        Red = WritePicture(Folder, QStringLiteral("a.png"), QSize(20, 30), Qt::red);
        Blue = WritePicture(Folder, QStringLiteral("b.png"), QSize(30, 20), Qt::blue);
        // The directory tree sees only the test root as a volume. TearDown frees the dialog before
        // it removes this source.
        SetVolumeSource([this] {
            return std::vector<TVolumeInfo>{
                {Root, QStringLiteral("Test"), QStringLiteral("ext4"), QStringLiteral("/dev/sdz1")}};
        });
        Dialog = std::make_unique<TDlgGraphicsFontChars>();
    }
    void TearDown() override
    {
        Dialog.reset();
        SetVolumeSource(nullptr);
    }

    // The dialog shown on the font with the picture folder listed.
    void Open()
    {
        Dialog->Prepare(Font);
        Dialog->show();
        // The folder is set, pending events are pumped, and then the file list is rebuilt so both
        // pictures become tiles.
        Dialog->DirTreeView1->SetDirectory(Folder);
        QApplication::processEvents();
        Dialog->RebuildFileList();
        ASSERT_EQ(Dialog->FileFrames().size(), 2u);
    }
    TFraGraphicFontFile* File(int Index) const { return Dialog->FileFrames().at(size_t(Index)); }
    TFraGraphicFontChar* Char(int Slot) const { return Dialog->CharFrame(Slot); }

    QString Root;
    QString Folder;
    QString Red;
    QString Blue;
    TGraphicFont Font;
    std::unique_ptr<TDlgGraphicsFontChars> Dialog;
};

TEST_F(GraphicFontCharsTest, DropOnAPictureAsksAndNoKeepsBoth)
{
    PutChar(Font, SlotA, Red);
    Open();
    EXPECT_EQ(File(0)->Char(), u'A');
    // A file already assigned to a slot shows that character, and the slot's frame turns green.
    EXPECT_EQ(Char(SlotA)->FrameColor(), QColor(0x00, 0x80, 0x00));

    // Answer 2 declines the replacement, so slot A keeps the red file and the blue tile stays
    // unassigned. Nothing counts as changed and OK stays disabled.
    auto shown = AnswerMessage(2);
    Char(SlotA)->DropFrom(File(1));
    EXPECT_EQ(shown->Title, QStringLiteral("Warnung!"));
    EXPECT_TRUE(shown->Text.contains(QStringLiteral("Für das Zeichen \"A\" gibt es bereits eine Grafik!")));
    EXPECT_EQ(Char(SlotA)->CurrentFilename(), Red);
    EXPECT_EQ(File(1)->Char(), QChar());
    EXPECT_FALSE(Dialog->Changed());
    EXPECT_FALSE(Dialog->BtnOK->isEnabled());

    // Answer 1 replaces the picture: the blue file moves to A, the red tile loses its character,
    // and OK is enabled.
    AnswerMessage(1);
    Char(SlotA)->DropFrom(File(1));
    EXPECT_EQ(Char(SlotA)->CurrentFilename(), Blue);
    EXPECT_EQ(File(1)->Char(), u'A');
    EXPECT_EQ(File(0)->Char(), QChar());
    EXPECT_TRUE(Dialog->BtnOK->isEnabled());
    Dialog->Finish(true);
    // Finishing with OK loads the file's bytes into the font's slot and marks it changed.
    EXPECT_EQ(Font.CharInfos(SlotA)->Stream().Bytes(), zk::testing::ReadFileBytes(Blue));
    EXPECT_TRUE(Font.CharInfos(SlotA)->Changed());
}

TEST_F(GraphicFontCharsTest, MovingAndClearingReachTheFontOnOk)
{
    PutChar(Font, SlotA, Red);
    PutChar(Font, 5, Blue);
    Open();
    // Dropping one slot on another moves the picture, and the file tile now shows the new
    // character.
    Char(SlotB)->DropFrom(Char(SlotA));
    EXPECT_FALSE(Char(SlotA)->HasPicture());
    EXPECT_EQ(File(0)->Char(), u'B');
    Char(5)->BtnDelete->Click();
    EXPECT_EQ(File(1)->Char(), QChar());
    Dialog->Finish(true);
    // OK applies both the move and the clearing to the font.
    EXPECT_EQ(Font.CharInfos(SlotA), nullptr);
    ASSERT_NE(Font.CharInfos(SlotB), nullptr);
    EXPECT_EQ(Font.CharInfos(SlotB)->Stream().Bytes(), zk::testing::ReadFileBytes(Red));
    EXPECT_EQ(Font.CharInfos(5), nullptr);
}

TEST_F(GraphicFontCharsTest, CancelFreesTheAssignmentsAndLeavesTheFont)
{
    Open();
    Char(SlotA)->DropFrom(File(0));
    // Cancel discards the assignment, so the font never gets slot A.
    Dialog->Finish(false);
    EXPECT_EQ(Font.CharInfos(SlotA), nullptr);
}

TEST_F(GraphicFontCharsTest, TypedCharacterGoesToTheSlotDrawingUses)
{
    PutChar(Font, SlotA, Red);
    Open();
    struct Case {
        QChar Typed;
        int Slot;
        bool Asked;
    };
    // "a" is drawn by "A"; "5" with nothing to show lands on its own slot.
    for (const Case& c : {Case{u'a', SlotA, true}, Case{u'5', 35, false}}) {
        // The blue file is selected before each typed character, so the typed character assigns
        // it.
        Dialog->SelectFile(1);
        std::shared_ptr<dialog_test::TShownMessage> shown;
        if (c.Asked)
            shown = AnswerMessage(1);
        // Typing onto an occupied slot asks first; answer 1 lets the blue file replace the red
        // one.
        Dialog->TypeChar(c.Typed);
        EXPECT_EQ(Char(c.Slot)->CurrentFilename(), Blue) << int(c.Typed.unicode());
        if (shown) {
            EXPECT_EQ(shown->Title, QStringLiteral("Warnung!"));
        }
    }
    // An unrelated slot gets no picture.
    EXPECT_FALSE(Char(42)->HasPicture());
}

TEST_F(GraphicFontCharsTest, SelectionColoursTheFileTile)
{
    Open();
    // A press on the name selects the tile.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(File(0)->InfoLabel1, &press);
    EXPECT_EQ(Dialog->SelIndex(), 0);
    // Selecting a tile frames it red. Once the selection moves on it turns grey, and after
    // assignment it turns green.
    EXPECT_EQ(File(0)->FrameColor(), QColor(Qt::red));
    Dialog->SelectFile(1);
    EXPECT_EQ(File(0)->FrameColor(), QColor(0x80, 0x80, 0x80));
    Char(SlotB)->DropFrom(File(0));
    EXPECT_EQ(File(0)->FrameColor(), QColor(0x00, 0x80, 0x00));
}

TEST_F(GraphicFontCharsTest, VisiblePreviewsComeFirst)
{
    for (int i = 0; i < 40; ++i)
        WritePicture(Folder, QStringLiteral("p%1.png").arg(i, 2, 10, QChar(u'0')), QSize(8, 8), Qt::green);
    Dialog->Prepare(Font);
    Dialog->show();
    Dialog->DirTreeView1->SetDirectory(Folder);
    QApplication::processEvents();
    Dialog->RebuildFileList();
    // Background loading is stopped so the test can step through LoadNextImage itself.
    Dialog->StopLoading();
    const auto& tiles = Dialog->FileFrames();
    ASSERT_EQ(tiles.size(), 42u);
    ASSERT_FALSE(tiles.back()->InVisibleRect());
    // Once the last tile is scrolled into view, the first tile is out of sight.
    Dialog->SCGraphicFiles->ensureWidgetVisible(tiles.back());
    Dialog->StopLoading();
    ASSERT_TRUE(tiles.back()->InVisibleRect());
    // One step loads the visible tiles only, up to the ideal thread count (at least 1). The first
    // tile, now hidden, stays unloaded.
    ASSERT_TRUE(Dialog->LoadNextImage());
    int loaded = 0;
    int visible = 0;
    for (const TFraGraphicFontFile* tile : tiles) {
        visible += tile->InVisibleRect();
        if (tile->ImageLoaded()) {
            ++loaded;
            EXPECT_TRUE(tile->InVisibleRect()) << "tile " << tile->Index() << " is out of sight";
        }
    }
    EXPECT_EQ(loaded, std::min(visible, std::max(1, QThread::idealThreadCount())));
    EXPECT_FALSE(tiles.front()->ImageLoaded());
    // Repeated steps load every remaining tile until none is left.
    while (Dialog->LoadNextImage()) {
    }
    for (const TFraGraphicFontFile* tile : tiles)
        EXPECT_TRUE(tile->ImageLoaded());
}

TEST_F(GraphicFontCharsTest, ClosingWithChangesAsks)
{
    // Executes the dialog on a fresh font and makes one change, after which cancel asks first.
    // Answer 1 closes without applying, so Execute returns false and slot A stays empty. Answer 2
    // keeps the dialog open, and OK then applies the change.
    auto ask = [this](int Answer) {
        TGraphicFont font;
        dialog_test::WhenModal<TDlgGraphicsFontChars>([this, Answer](TDlgGraphicsFontChars& Shown) {
            Shown.DirTreeView1->SetDirectory(Folder);
            Shown.RebuildFileList();
            Shown.CharFrame(SlotA)->DropFrom(Shown.FileFrames().at(0));
            auto shown = AnswerMessage(Answer);
            Shown.BtnCancel->click();
            if (Answer == 2) {
                EXPECT_TRUE(Shown.isVisible());
                Shown.BtnOK->click();
            }
        });
        EXPECT_EQ(TDlgGraphicsFontChars::Execute(font), Answer == 2);
        EXPECT_EQ(font.CharInfos(SlotA) != nullptr, Answer == 2);
    };
    ask(1);
    ask(2);
    // Execute keeps a shared instance, so it is freed here.
    TDlgGraphicsFontChars::FreeInstance();
}
