/*
 * Tests the thumbnail worker TCreateBitmap together with the entry cache, on real PNG files in
 * fresh test folders. OnNextFile is hooked to hold the worker on a file with semaphores while the
 * test rearranges its queue. OnStored collects the names of stored thumbnails, which WaitFor polls
 * while running the event loop. The cases cover the order after scrolling, waking from an empty
 * queue, entries freed or taken out while in hand, and the cache dropping thumbnails of changed
 * files.
 */
#include "dialogs/open_file/create_bitmap.h"
#include "dialogs/open_file/loaded_files.h"
#include "testing/test_env.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMutex>
#include <QSemaphore>
#include <QStringList>

#include <set>

namespace {

// Small pictures n.png in a fresh folder.
QString MakePictures(const QString& Name, int Count)
{
    const QString dir = zk::testing::MakeTestDir(Name) + QStringLiteral("/");
    QImage picture(40, 20, QImage::Format_ARGB32);
    for (int i = 0; i < Count; ++i) {
        picture.fill(QColor(i * 10 % 256, 100, 50));
        // Two-digit names, 00 to 19 for 20 files, make the name order the number order.
        picture.save(dir + QStringLiteral("%1.png").arg(i, 2, 10, QLatin1Char('0')), "PNG");
    }
    return dir;
}

// Runs the event loop until Done or a generous limit; only a hang fails.
bool WaitFor(const std::function<bool()>& Done)
{
    // A 20 s limit, with events run between checks in slices of at most 10 ms.
    const QDeadlineTimer limit(20000);
    while (!Done() && !limit.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return Done();
}

class CreateBitmapTest : public ::testing::Test {
protected:
    void Fill(const QString& Dir)
    {
        // Name order, so Entries[i] is the entry of file i.
        for (const QFileInfo& info : QDir(Dir).entryInfoList(QDir::Files, QDir::Name))
            Entries.push_back(Cache.LoadFile(Dir, info));
    }
    // The thread goes before the cache, as at the program's end.
    TLoadedFiles Cache;
    std::vector<TImageFileInfo*> Entries;
    TCreateBitmap Thread;
    QMutex Lock;
    // Made is locked because OnNextFile fills it while the test body reads it.
    QStringList Made;
    QStringList Stored;
};

TEST_F(CreateBitmapTest, AfterScrollingTheTilesNowVisibleComeFirst)
{
    Fill(MakePictures(QStringLiteral("scroll"), 20));
    QSemaphore started;
    QSemaphore go;
    Thread.OnNextFile = [&](const QString& Name) {
        {
            QMutexLocker lock(&Lock);
            Made << QFileInfo(Name).completeBaseName();
        }
        // Only the first file holds the worker; the rest pass straight through.
        if (Made.size() == 1) {
            started.release();
            go.tryAcquire(1, 20000);
        }
    };
    Thread.OnStored = [&](const QString& Name) { Stored << Name; };
    for (TImageFileInfo* entry : Entries)
        Thread.Add(entry);
    // The worker holds the first file while the view scrolls to 12..15.
    ASSERT_TRUE(started.tryAcquire(1, 20000));
    Thread.Scrolled([&](const TImageFileInfo& Entry) {
        // The base name is the file's number, so "12" gives 12.
        const int n = QFileInfo(Entry.Fullname()).completeBaseName().toInt();
        return n >= 12 && n <= 15;
    });
    go.release();
    ASSERT_TRUE(WaitFor([&] { return Stored.size() == 20; }));
    QMutexLocker lock(&Lock);
    // 00 was already in hand before the scroll, so it stays first.
    EXPECT_EQ(Made.mid(0, 5), (QStringList{"00", "12", "13", "14", "15"}));
    // Then the rest in their order.
    EXPECT_EQ(Made.mid(5, 3), (QStringList{"01", "02", "03"}));
    for (TImageFileInfo* entry : Entries)
        EXPECT_EQ(entry->ImageState(), bfisCreated) << entry->Fullname().toStdString();
}

TEST_F(CreateBitmapTest, FilesAddedWhileTheWorkerSleepsAreAllServed)
{
    Fill(MakePictures(QStringLiteral("sleep"), 12));
    Thread.OnStored = [&](const QString& Name) { Stored << Name; };
    Thread.Add(Entries[0]);
    ASSERT_TRUE(WaitFor([&] { return Stored.size() == 1; }));
    // The worker went to sleep on the empty queue; several arrive at once,
    // then more one by one, each waking it.
    for (int round = 0; round < 3; ++round) {
        // Round r adds entries 3r+1 to 3r+3 and waits for 4+3r stored; for example, round 2 adds 7
        // to 9 and waits for 10.
        for (size_t i = 1 + size_t(round) * 3; i < 4 + size_t(round) * 3; ++i)
            Thread.Add(Entries[i]);
        ASSERT_TRUE(WaitFor([&] { return Stored.size() == 4 + round * 3; })) << round;
    }
    Thread.Add(Entries[10]);
    Thread.Add(Entries[11]);
    ASSERT_TRUE(WaitFor([&] { return Stored.size() == 12; }));
    // Every queued entry was served and none is left behind.
    EXPECT_EQ(Thread.Count(), 0);
}

TEST_F(CreateBitmapTest, ThumbnailsForEntriesGoneOrChangedAreDropped)
{
    Fill(MakePictures(QStringLiteral("gone"), 3));
    QSemaphore started;
    QSemaphore go;
    Thread.OnNextFile = [&](const QString&) {
        started.release();
        go.tryAcquire(1, 20000);
    };
    Thread.OnStored = [&](const QString& Name) { Stored << Name; };
    const QString name = Entries[0]->Fullname();
    // Name and hash are kept now, since the entry is freed below while the worker holds it.
    const int32_t hash = Entries[0]->HashValue();
    Thread.Add(Entries[0]);
    ASSERT_TRUE(started.tryAcquire(1, 20000));
    // Freed while its thumbnail is made (the file went to the trash).
    Cache.DeleteEntry(hash);
    // A queued entry taken out of the queue is not made at all.
    Thread.Add(Entries[1]);
    Thread.Remove(Entries[1]);
    Thread.Clear();
    go.release();
    // Only the file in hand is stored; entry 1 never reaches the worker.
    ASSERT_TRUE(WaitFor([&] { return Stored.size() == 1; }));
    EXPECT_FALSE(Cache.FindEntry(hash));
    EXPECT_EQ(Entries[1]->ImageState(), bfisUnknown);
    EXPECT_EQ(Thread.Count(), 0);
    EXPECT_EQ(Stored.front(), name);
}

TEST(LoadedFiles, CacheKeepsEntriesAndDropsThumbnailsOfChangedFiles)
{
    const QString dir = MakePictures(QStringLiteral("cache"), 1);
    TLoadedFiles cache;
    TImageFileInfo* entry = cache.LoadFile(dir, QFileInfo(dir + QStringLiteral("00.png")));
    // Made directly on this thread, without the worker.
    entry->CreateImage();
    ASSERT_EQ(entry->ImageState(), bfisCreated);
    // An unchanged file returns the same entry and keeps its thumbnail.
    EXPECT_EQ(cache.LoadFile(dir, QFileInfo(dir + QStringLiteral("00.png"))), entry);
    EXPECT_EQ(entry->ImageState(), bfisCreated);

    QFile file(dir + QStringLiteral("00.png"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // A modification time one day ahead makes the file count as changed.
    file.setFileTime(QDateTime::currentDateTime().addDays(1), QFileDevice::FileModificationTime);
    file.close();
    THashFileInfo favorit(nullptr, dir + QStringLiteral("00.png"));
    EXPECT_EQ(cache.AddNew(favorit), entry);
    EXPECT_EQ(entry->ImageState(), bfisUnknown);
    EXPECT_FALSE(entry->Image());

    EXPECT_FALSE(cache.AddNew(THashFileInfo(nullptr, dir + QStringLiteral("fehlt.png"))));
    // The folder itself is not a normal file, so it gets null too.
    EXPECT_FALSE(cache.AddNew(THashFileInfo(nullptr, dir)));
}

}  // namespace
