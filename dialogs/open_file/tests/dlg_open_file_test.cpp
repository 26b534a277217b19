/*
 * Tests the open-file dialog and its zoom window through their global state: ProgOptionen, the
 * VisibleFiles view, the CreateBitmapThread worker and the dialog instance. Pure calculations are
 * checked by tables of widths and picture sizes. The dialog cases queue their actions with
 * WhileShown just before Execute, so each action runs inside the modal loop and inspects tiles,
 * menus and the view there. Several cases hold the worker on a file through OnNextFile and reset
 * that hook at the end, since the worker and its queue outlive each test.
 */
#include "dialogs/common/frm_willkommen.h"
#include "dialogs/open_file/create_bitmap.h"
#include "dialogs/open_file/dlg_open_file.h"
#include "dialogs/open_file/dlg_open_file_zoom.h"
#include "dialogs/open_file/fra_open_file.h"
#include "dialogs/open_file/loaded_files.h"
#include "base/basics_forms.h"
#include "base/environment.h"
#include "controls/dir_tree_view.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/vcl/modal_result.h"
#include "testing/test_env.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QMutex>
#include <QSemaphore>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>

namespace {

// Opens for writing, which makes or empties the file, and writes one byte; the name is returned so
// it can go straight into HistoryAdd.
QString Touch(const QString& Name)
{
    QFile file(Name);
    file.open(QIODevice::WriteOnly);
    file.write("x");
    return Name;
}

void SavePicture(const QString& Name, int Width, int Height)
{
    QImage picture(Width, Height, QImage::Format_RGB32);
    picture.fill(QColor(30, 60, 90));
    // Only the upper-case ending picks JPEG: "b.JPEG" is written as JPEG, every other name as PNG.
    ASSERT_TRUE(picture.save(Name, Name.endsWith(QStringLiteral("EG")) ? "JPEG" : "PNG"));
}

bool WaitFor(const std::function<bool()>& Done)
{
    const QDeadlineTimer limit(20000);
    while (!Done() && !limit.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return Done();
}

// Act runs on the dialog once its modal loop runs; without a close of its
// own the dialog is then closed (result 2).
void WhileShown(std::function<void(TDlgOpenFile&)> Act)
{
    // The single shot fires on the first pass of an event loop, which is the modal loop of the
    // Execute called right after WhileShown.
    QTimer::singleShot(0, zk::testing::TestContext(), [Act] {
        TDlgOpenFile& dlg = TDlgOpenFile::Instance();
        Act(dlg);
        // Act may have closed the dialog itself, for example by clicking a button.
        if (dlg.isVisible())
            dlg.close();
    });
}

QStringList Names(const TVisibleFiles& Files)
{
    QStringList names;
    for (int i = 0; i < Files.Count(); ++i)
        names << Files.GetItem(i)->Filename() + Files.GetItem(i)->FileSuffix();
    return names;
}

TEST(DlgOpenFileTiles, ColumnsAndGapsForTheClientWidth)
{
    // The expected values keep 8 px of the width and 168 px per tile: 1000 leaves 992, five tiles
    // take 840, and the 152 px left over four gaps give 38.
    struct {
        int width;
        int anz;
        int gap;
    } cases[] = {
        {700, 4, 6},  // (692 - 4 × 168) div 3
        {1000, 5, 38},
        {176, 1, 0},  // exactly one tile
        {300, 1, 0},
        {150, 1, 0},  // narrower than a tile: still one a row, no overlap
        {0, 1, 0},
        {680, 4, 0},  // no rest
    };
    for (const auto& c : cases) {
        // anz and gap start at -1 so a case that leaves them unset fails.
        int32_t anz = -1;
        int32_t gap = -1;
        TDlgOpenFile::CalcSpalten(c.width, anz, gap);
        EXPECT_EQ(anz, c.anz) << c.width;
        EXPECT_EQ(gap, c.gap) << c.width;
    }
}

TEST(DlgOpenFileZoom, WindowSizeForThePicture)
{
    // The fourth case fills the 500 px height: 600 × 400 scaled by 1.25 is 750 × 500, plus 8 px
    // each way gives 758 × 508.
    struct {
        int w, h, maxW, maxH;
        QSize size;
    } cases[] = {
        {200, 100, 1000, 500, {585, 300}},    // 308 × 158 scaled to 300 high
        {100, 300, 1000, 500, {400, 1159}},   // 158 × 458 scaled to 400 wide
        {4000, 2000, 1000, 500, {1008, 508}}, // fitted, plus the border
        {600, 400, 1000, 500, {758, 508}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TDlgOpenFileZoom::FensterGroesse(c.w, c.h, c.maxW, c.maxH), c.size) << c.w << "x" << c.h;
}

TEST(DlgOpenFileZoom, PicturesAndLayoutPreviews)
{
    const QString dir = zk::testing::MakeTestDir(QStringLiteral("zoom")) + QStringLiteral("/");
    SavePicture(dir + QStringLiteral("bild.png"), 200, 100);
    TDlgOpenFileZoom& zoom = TDlgOpenFileZoom::Instance();
    // Vorbereiten loads the picture, so Image() gives its real width of 200.
    ASSERT_TRUE(zoom.Vorbereiten(dir + QStringLiteral("bild.png"), false));
    EXPECT_EQ(zoom.Image()->GetWidth(), 200u);
    EXPECT_FALSE(zoom.Vorbereiten(dir + QStringLiteral("fehlt.png"), false));
    // Layouts show their stored preview, none without the hook.
    EXPECT_FALSE(zoom.Vorbereiten(dir + QStringLiteral("a.zkl"), true));
    // With the hook set, the layout's preview is whatever the hook returns, here 40 px high.
    LayoutVorschauHook = [](const QString&) -> std::unique_ptr<TGPImage> {
        return std::make_unique<TGPBitmap>(QImage(50, 40, QImage::Format_ARGB32));
    };
    ASSERT_TRUE(zoom.Vorbereiten(dir + QStringLiteral("a.zkl"), true));
    EXPECT_EQ(zoom.Image()->GetHeight(), 40u);
    // Reset so later cases again find no hook.
    LayoutVorschauHook = nullptr;

    // Choosing and closing.
    ASSERT_TRUE(zoom.Vorbereiten(dir + QStringLiteral("bild.png"), false));
    for (bool waehlen : {true, false}) {
        // Clicking select makes Execute return true; clicking close makes it return false.
        QTimer::singleShot(0, zk::testing::TestContext(), [&zoom, waehlen] { (waehlen ? zoom.BtnSelect : zoom.BtnClose)->click(); });
        EXPECT_EQ(TDlgOpenFileZoom::Execute(dir + QStringLiteral("bild.png"), false), waehlen);
    }
    // Where tool tips animate, the window closes into its centre first.
    const bool general = QApplication::isEffectEnabled(Qt::UI_General);
    // UI_General is saved and restored around this part.
    QApplication::setEffectEnabled(Qt::UI_General, true);
    QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, true);
    bool nochOffen = false;
    QTimer::singleShot(0, zk::testing::TestContext(), [&] {
        zoom.BtnSelect->click();
        // Read right after the click: the window is still open while it shrinks.
        nochOffen = zoom.isVisible();
    });
    EXPECT_TRUE(TDlgOpenFileZoom::Execute(dir + QStringLiteral("bild.png"), false));
    EXPECT_TRUE(nochOffen);
    EXPECT_EQ(zoom.size(), QSize(585, 300));
    QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, false);
    QApplication::setEffectEnabled(Qt::UI_General, general);
}

class DlgOpenFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Dir = zk::testing::MakeTestDir(QStringLiteral("dlg")) + QStringLiteral("/");
        // A new options object for each case, so history and favourites added by one case do not
        // reach the next.
        ProgOptionen = std::make_unique<TProgOptionen>();
        LayoutPath = Dir + QStringLiteral("Layouts/");
        // Layouts live in their own subfolder of the case's folder.
        QDir().mkpath(LayoutPath);
        OldLayoutPath = LayoutPath;
    }
    QString Dir;
};

// Three quarters of the screen is the window's own size, and it comes up
// over the main window; before that shows (the program's start), over the
// screen.
TEST_F(DlgOpenFileTest, MadeAtThreeQuartersOfTheScreenOverTheMainWindow)
{
    const QRect bildschirm = QGuiApplication::primaryScreen()->availableGeometry();
    // Three quarters by integer division, as the dialog is expected to size itself.
    const QSize entwurf(bildschirm.width() * 3 / 4, bildschirm.height() * 3 / 4);
    QWidget haupt;
    // Insets on three sides move the main window's centre off the screen's, so the two cases of
    // the loop can be told apart.
    haupt.setGeometry(bildschirm.adjusted(bildschirm.width() / 12, bildschirm.height() / 15, -bildschirm.width() / 40, 0));
    SetMainForm(&haupt);
    for (const bool gezeigt : {true, false}) {
        haupt.setVisible(gezeigt);
        TDlgOpenFile dlg;
        EXPECT_EQ(dlg.size(), entwurf);
        EXPECT_EQ(dlg.sizeHint(), entwurf);
        const QPoint soll = gezeigt ? haupt.frameGeometry().center() : QGuiApplication::primaryScreen()->geometry().center();
        // Up to 2 px off is allowed for rounding of the halves.
        EXPECT_LE(std::abs(dlg.frameGeometry().center().x() - soll.x()), 2) << gezeigt;
        EXPECT_LE(std::abs(dlg.frameGeometry().center().y() - soll.y()), 2) << gezeigt;
    }
    SetMainForm(nullptr);
}

TEST_F(DlgOpenFileTest, FolderListsFilesOfTheKindByTheirWholeSuffix)
{
    SavePicture(Dir + QStringLiteral("a.png"), 30, 20);
    SavePicture(Dir + QStringLiteral("b.JPEG"), 30, 20);
    // c.pn and d.ti share only the start of an image suffix and must not match, and e.gif and
    // f.zkl are not listed as pictures either.
    for (const char* name : {"c.pn", "d.ti", "e.gif", "f.zkl"})
        Touch(Dir + QString::fromLatin1(name));
    VisibleFiles->AddDirectory(bfftImage, Dir);
    EXPECT_EQ(Names(*VisibleFiles), (QStringList{"a.png", "b.JPEG"}));
    // Both get their thumbnail, the upper-case suffix too.
    ASSERT_TRUE(WaitFor([] {
        return VisibleFiles->GetItem(0)->ImageState() != bfisUnknown &&
               VisibleFiles->GetItem(1)->ImageState() != bfisUnknown;
    }));
    // Not only done but made, so the JPEG file was read.
    EXPECT_EQ(VisibleFiles->GetItem(1)->ImageState(), bfisCreated);
    // The same folder as layouts lists only f.zkl, from the layout cache.
    VisibleFiles->AddDirectory(bfftLayout, Dir);
    EXPECT_EQ(Names(*VisibleFiles), (QStringList{"f.zkl"}));
    // Cleared so its entries leave the thread's queue before the next case.
    VisibleFiles->Clear();
}

TEST_F(DlgOpenFileTest, HistoryShowsAllWithAlleElseLeavesTheOpenLayoutOut)
{
    for (const char* name : {"a.zkl", "b.zkl", "c.zkl"})
        ProgOptionen->HistoryAdd(Touch(LayoutPath + QString::fromLatin1(name)));
    // weg.zkl never exists on disk.
    ProgOptionen->HistoryAdd(LayoutPath + QStringLiteral("weg.zkl"));
    // The expected lists fit a history of c, weg, b, a, most recent first: all three existing
    // files with Alle, or b and a without the open c.
    ProgOptionen->HistoryAdd(LayoutPath + QStringLiteral("c.zkl"));

    size_t tiles = 0;
    WhileShown([&](TDlgOpenFile& Dlg) {
        EXPECT_EQ(Dlg.Current(), cvHistory);
        tiles = Dlg.Frames().size();
    });
    EXPECT_EQ(TDlgOpenFile::Execute(true, true, QString(), nullptr), mrCancel);
    EXPECT_EQ(tiles, 3u);

    // The open command, with the history button still down: the most
    // recent layout, the open one, is left out.
    QStringList shown;
    WhileShown([&](TDlgOpenFile& Dlg) {
        shown = Names(*VisibleFiles);
        EXPECT_EQ(Dlg.BtnButton1->text(), QStringLiteral("Abbrechen"));
        Dlg.BtnButton1->click();
    });
    // BtnButton1 ends the dialog with mrNo, not mrCancel.
    EXPECT_EQ(TDlgOpenFile::Execute(false, false, QString(), nullptr), mrNo);
    EXPECT_EQ(shown, (QStringList{"b.zkl", "a.zkl"}));
}

TEST_F(DlgOpenFileTest, RemovingInTheHistoryViewDeletesTheHistoryEntry)
{
    for (const char* name : {"a.zkl", "b.zkl"})
        ProgOptionen->HistoryAdd(Touch(LayoutPath + QString::fromLatin1(name)));
    WhileShown([&](TDlgOpenFile& Dlg) {
        ASSERT_EQ(Dlg.Frames().size(), 2u);
        // The front tile is b.zkl, the most recent, so the history afterwards holds only a.zkl.
        TFraOpenFile* first = Dlg.Frames().front();
        EXPECT_TRUE(first->CanDelete());
        first->BtnRemove->click();
        EXPECT_EQ(Dlg.Frames().size(), 1u);
        EXPECT_EQ(VisibleFiles->Count(), 1);
    });
    TDlgOpenFile::Execute(true, true, QString(), nullptr);
    EXPECT_EQ(ProgOptionen->History().Count(), 1);
    EXPECT_EQ(ProgOptionen->HistoryLastFile(), LayoutPath + QStringLiteral("a.zkl"));
    // Removing only drops the history entry; the file stays on disk.
    EXPECT_TRUE(QFile::exists(LayoutPath + QStringLiteral("b.zkl")));
}

TEST_F(DlgOpenFileTest, FavouriteDeletedOutsideLeavesTheListWhenShown)
{
    SavePicture(Dir + QStringLiteral("da.png"), 20, 20);
    SavePicture(Dir + QStringLiteral("weg.png"), 20, 20);
    ProgOptionen->FavImages().AddFile(Dir + QStringLiteral("da.png"));
    ProgOptionen->FavImages().AddFile(Dir + QStringLiteral("weg.png"));
    // Removed before the dialog shows, so the favourites view finds it gone.
    QFile::remove(Dir + QStringLiteral("weg.png"));

    QString ordner = Dir;
    WhileShown([&](TDlgOpenFile& Dlg) {
        EXPECT_EQ(Dlg.windowTitle(), QStringLiteral("Bilddatei auswählen:"));
        // The history panel is hidden when choosing a picture.
        EXPECT_TRUE(Dlg.PnHistory->isHidden());
        Dlg.BtnFavoriten->click();
        EXPECT_EQ(Dlg.Current(), cvFavoriten);
        ASSERT_EQ(Dlg.Frames().size(), 1u);
        EXPECT_TRUE(Dlg.Frames().front()->FileInfo()->IstFavorit());
        // Pictures show on the class library's 0xF0FAFF.
        EXPECT_EQ(Dlg.SBInhalt->palette().color(QPalette::Window), QColor(255, 250, 240));
        // Clicking the tile chooses the file.
        Dlg.Frames().front()->OnClickFrame(Dlg.Frames().front()->FileInfo());
    });
    EXPECT_TRUE(TDlgOpenFile::Execute(true, ordner, QString()));
    EXPECT_EQ(TDlgOpenFile::Instance().Filename(), Dir + QStringLiteral("da.png"));
    EXPECT_EQ(ProgOptionen->FavImages().Count(), 1);
    EXPECT_FALSE(ProgOptionen->FavImages().HasFile(Dir + QStringLiteral("weg.png")));
}

TEST_F(DlgOpenFileTest, TileMenuInTheDefaultFolderAndTheTrash)
{
    // The desktop's trash lies in the test home.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trash"));
    const QString standard = Dir + QStringLiteral("Standard/");
    QDir().mkpath(standard);
    SavePicture(standard + QStringLiteral("eins.png"), 20, 20);
    SavePicture(standard + QStringLiteral("zwei.png"), 20, 20);
    QString ordner = Dir + QStringLiteral("leer/");
    QDir().mkpath(ordner);
    QStringList meldungen;
    WhileShown([&](TDlgOpenFile& Dlg) {
        Dlg.OnMeldung = [&](const QString& Text) { meldungen << Text; };
        // The empty folder view clicks the default folder at once.
        EXPECT_EQ(Dlg.Current(), cvStandard);
        EXPECT_TRUE(Dlg.BtnDefault->isChecked());
        ASSERT_EQ(Dlg.Frames().size(), 2u);
        TFraOpenFile* eins = Dlg.Frames().front();
        // Tiles of a folder view cannot be removed, so the remove button stays hidden.
        EXPECT_FALSE(eins->CanDelete());
        // Under the mouse a tile gets round corners and its own colour.
        EXPECT_TRUE(eins->mask().isEmpty());
        eins->HighlightOn();
        // The corner lies outside the rounded mask; the centre (80, 90) of the 160 × 180 tile lies
        // inside.
        EXPECT_FALSE(eins->mask().contains(QPoint(0, 0)));
        EXPECT_TRUE(eins->mask().contains(QPoint(80, 90)));
        EXPECT_TRUE(eins->autoFillBackground());
        EXPECT_TRUE(eins->BtnRemove->isHidden());
        // The info panel follows OnShowInfos: shown with the entry, hidden with null.
        EXPECT_FALSE(Dlg.PnFileInfos->isHidden());
        eins->HighlightOff();
        EXPECT_FALSE(eins->autoFillBackground());
        EXPECT_TRUE(Dlg.PnFileInfos->isHidden());

        Dlg.PopupFor(eins, QPoint(10, 10));
        EXPECT_FALSE(Dlg.MIEntfernen->isVisible());
        EXPECT_TRUE(Dlg.MIFavoritenAdd->isVisible());
        EXPECT_FALSE(Dlg.MIFavoritenDel->isVisible());
        // Opening the menu disables the tiles.
        EXPECT_FALSE(eins->isEnabled());
        Dlg.MIEntfernen->trigger();
        // The hidden remove item does nothing here.
        EXPECT_EQ(Dlg.Frames().size(), 2u);
        Dlg.PMDatei->hide();
        // The tiles come back after the menu's timer.
        EXPECT_TRUE(WaitFor([&] { return Dlg.Frames().front()->isEnabled(); }));

        // A file that cannot go to the trash keeps its place, with a message.
        TFraOpenFile* zwei = Dlg.Frames().back();
        // The file vanishes behind the tile, so moving it to the trash fails.
        QFile::remove(standard + QStringLiteral("zwei.png"));
        Dlg.PopupFor(zwei, QPoint(10, 10));
        Dlg.MIDateiLoeschen->trigger();
        EXPECT_EQ(meldungen.size(), 1);
        EXPECT_EQ(Dlg.Frames().size(), 2u);
        EXPECT_EQ(VisibleFiles->Count(), 2);

        ProgOptionen->FavImages().AddFile(standard + QStringLiteral("eins.png"));
        Dlg.PopupFor(Dlg.Frames().front(), QPoint(10, 10));
        // Deleting a favourite takes it out of the view, the favourites list and the cache.
        Dlg.MIDateiLoeschen->trigger();
        Dlg.PMDatei->hide();
        EXPECT_EQ(Dlg.Frames().size(), 1u);
        EXPECT_EQ(VisibleFiles->Count(), 1);
        EXPECT_FALSE(ProgOptionen->FavImages().HasFile(standard + QStringLiteral("eins.png")));
        EXPECT_FALSE(LoadedImages->FindEntry(FileNameHash(standard + QStringLiteral("eins.png"))));
    });
    EXPECT_FALSE(TDlgOpenFile::Execute(bfftImage, ordner, standard, QString()));
    // The file is no longer in the folder.
    EXPECT_FALSE(QFile::exists(standard + QStringLiteral("eins.png")));
}

TEST_F(DlgOpenFileTest, ClosingWhileTheWorkerIsBusyNeitherWaitsNorTouchesFreedTiles)
{
    // A folder made after the tree listed its parent.
    const QString spaet = zk::testing::MakeTestDir(QStringLiteral("spaet")) + QStringLiteral("/");
    SavePicture(spaet + QStringLiteral("spaet.png"), 30, 30);
    // Thumbnails of earlier tests are done first.
    WaitFor([] { return CreateBitmapThread->Count() == 0; });
    QSemaphore started;
    QSemaphore go;
    CreateBitmapThread->OnNextFile = [&](const QString&) {
        started.release();
        go.tryAcquire(1, 20000);
    };
    QString stored;
    CreateBitmapThread->OnStored = [&](const QString& Name) { stored = Name; };
    QString ordner = spaet;
    WhileShown([&](TDlgOpenFile& Dlg) {
        // The worker now holds spaet.png inside OnNextFile.
        ASSERT_TRUE(started.tryAcquire(1, 20000));
        ASSERT_EQ(Dlg.Frames().size(), 1u);
        Dlg.close();
    });
    // The dialog returned while the worker still holds the file.
    EXPECT_FALSE(TDlgOpenFile::Execute(true, ordner, QString()));
    // No further file was started: the worker is still held.
    EXPECT_EQ(started.available(), 0);
    TImageFileInfo* entry = LoadedImages->FindEntry(FileNameHash(spaet + QStringLiteral("spaet.png")));
    ASSERT_TRUE(entry);
    // The tile of the closed dialog still exists and is linked to the entry.
    ASSERT_TRUE(entry->Frame());
    // Another view frees the tile; the late thumbnail then lands in the
    // cache alone.
    TDlgOpenFile::Instance().ShowFavoriten();
    // The freed tile's destructor cleared the link.
    EXPECT_FALSE(entry->Frame());
    go.release();
    ASSERT_TRUE(WaitFor([&] { return !stored.isEmpty(); }));
    EXPECT_EQ(entry->ImageState(), bfisCreated);
    // The worker sleeps on the empty queue now.
    CreateBitmapThread->OnNextFile = nullptr;
    CreateBitmapThread->OnStored = nullptr;
}

}  // namespace

namespace {

TEST_F(DlgOpenFileTest, ScrollingTheTilesServesThoseNowInViewFirst)
{
    const QString viele = zk::testing::MakeTestDir(QStringLiteral("viele")) + QStringLiteral("/");
    for (int i = 0; i < 40; ++i)
        SavePicture(viele + QStringLiteral("%1.png").arg(i, 2, 10, QLatin1Char('0')), 20, 20);
    WaitFor([] { return CreateBitmapThread->Count() == 0; });
    QSemaphore started;
    QSemaphore go;
    QMutex lock;
    QStringList made;
    CreateBitmapThread->OnNextFile = [&](const QString& Name) {
        QMutexLocker locker(&lock);
        made << QFileInfo(Name).completeBaseName();
        if (made.size() == 1) {
            started.release();
            // The lock is dropped before blocking, so the test can still read made while the
            // worker waits.
            locker.unlock();
            go.tryAcquire(1, 20000);
        }
    };
    QStringList sichtbar;
    QString ordner = viele;
    WhileShown([&](TDlgOpenFile& Dlg) {
        ASSERT_TRUE(started.tryAcquire(1, 20000));
        ASSERT_EQ(Dlg.Frames().size(), 40u);
        QScrollBar* bar = Dlg.SBDateien->verticalScrollBar();
        ASSERT_GT(bar->maximum(), 0);
        // Scrolled to the bottom, so the first tiles such as 01 are out of view.
        bar->setValue(bar->maximum());
        // The tiles in view are gathered before the worker goes on.
        for (TFraOpenFile* frame : Dlg.Frames())
            if (frame->IsVisible())
                sichtbar << frame->FileInfo()->Filename();
        go.release();
        // Waits inside the modal loop, so the dialog keeps its tiles until all 40 are made.
        WaitFor([&] {
            QMutexLocker locker(&lock);
            return made.size() == 40;
        });
    });
    TDlgOpenFile::Execute(true, ordner, QString());
    QMutexLocker locker(&lock);
    ASSERT_FALSE(sichtbar.isEmpty());
    EXPECT_FALSE(sichtbar.contains(QStringLiteral("01")));
    // After the file in hand, the tiles in view at the bottom.
    EXPECT_EQ(made.mid(1, sichtbar.size()), sichtbar);
    locker.unlock();
    CreateBitmapThread->OnNextFile = nullptr;
}

}  // namespace

namespace {

TEST_F(DlgOpenFileTest, TheSplashHidesWhenTheDialogBecomesActive)
{
    ShowFrmWillkommen();
    ASSERT_TRUE(FrmWillkommen);
    bool splashSichtbar = true;
    WhileShown([&](TDlgOpenFile& Dlg) {
        Dlg.activateWindow();
        // Activation may take several event-loop passes, so both states are awaited.
        WaitFor([&] { return Dlg.isActiveWindow(); });
        WaitFor([] { return !FrmWillkommen->isVisible(); });
        // Read inside the modal loop, while the dialog is still up.
        splashSichtbar = FrmWillkommen->isVisible();
    });
    QString ordner = Dir;
    TDlgOpenFile::Execute(true, ordner, QString());
    EXPECT_FALSE(splashSichtbar);
    // Freed so later cases start without a splash.
    FreeFrmWillkommen();
}

}  // namespace
