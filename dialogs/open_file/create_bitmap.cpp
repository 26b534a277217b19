/*
 * Runs the thumbnail worker against a queue that the UI thread fills. FFiles, FIndex, FOnlyVisible
 * and FStop are shared and only touched under FLock. run waits on FWake until NextFile yields a
 * job or FStop is set, and makes the thumbnail outside the lock. It then queues Abgeben onto the
 * object's own thread, where the entry is found again by hash and checked before it takes the
 * picture. NextFile first scans from FIndex for visible entries and, after a full pass, serves the
 * rest from the front.
 */
#include "dialogs/open_file/create_bitmap.h"

#include "dialogs/open_file/fra_open_file.h"

#include <QMutexLocker>

#include <algorithm>

std::unique_ptr<TCreateBitmap> CreateBitmapThread;

TCreateBitmap::TCreateBitmap() = default;

TCreateBitmap::~TCreateBitmap()
{
    Terminate();
}

// A job copies everything the worker needs, so that the worker never reads the entry itself. Once
// Terminate has set FStop, Add queues nothing.
void TCreateBitmap::Add(TImageFileInfo* FileInfo)
{
    if (!FileInfo || !FileInfo->Parent())
        return;
    {
        QMutexLocker lock(&FLock);
        if (FStop)
            return;
        // New entries count as visible until Scrolled asks about them.
        FFiles.push_back(TAuftrag{FileInfo, FileInfo->Parent(), FileInfo->HashValue(), FileInfo->Fullname(),
                                  FileInfo->FileType(), FileInfo->FileDate(), true});
        FWake.wakeAll();
    }
    // The thread is started on the first Add. Later Adds only wake it.
    if (!isRunning())
        start(QThread::LowPriority);
}

void TCreateBitmap::Clear()
{
    QMutexLocker lock(&FLock);
    FFiles.clear();
    FIndex = 0;
    FOnlyVisible = true;
}

void TCreateBitmap::Remove(TImageFileInfo* FileInfo)
{
    QMutexLocker lock(&FLock);
    const auto it =
        std::find_if(FFiles.begin(), FFiles.end(), [&](const TAuftrag& A) { return A.FileInfo == FileInfo; });
    if (it == FFiles.end())
        return;
    // The search for visible tiles goes on at the same entry.
    if (int(it - FFiles.begin()) < FIndex)
        --FIndex;
    FFiles.erase(it);
    if (FIndex >= int(FFiles.size()))
        FIndex = 0;
}

void TCreateBitmap::Scrolled(const std::function<bool(const TImageFileInfo&)>& IsVisible)
{
    QMutexLocker lock(&FLock);
    for (TAuftrag& auftrag : FFiles)
        auftrag.Sichtbar = IsVisible(*auftrag.FileInfo);
    FIndex = 0;
    FOnlyVisible = true;
}

void TCreateBitmap::Terminate()
{
    {
        QMutexLocker lock(&FLock);
        FStop = true;
        FFiles.clear();
        FWake.wakeAll();
    }
    // wait also returns for a thread that never started, and on a second call, as from the
    // destructor after DoneOpenFiles.
    wait();
}

int TCreateBitmap::Count() const
{
    QMutexLocker lock(&FLock);
    return int(FFiles.size());
}

std::optional<TCreateBitmap::TAuftrag> TCreateBitmap::NextFile()
{
    // Example: A is hidden, B visible, C hidden, FIndex 0. A is skipped; B is taken, leaving
    // FIndex 1 on C. The next call skips C, wraps FIndex to 0 and clears FOnlyVisible, so that A
    // and then C are served from the front. An empty queue returns nothing.
    while (FIndex < int(FFiles.size())) {
        if (!FOnlyVisible) {
            TAuftrag auftrag = FFiles.front();
            FFiles.erase(FFiles.begin());
            return auftrag;
        }
        if (FFiles[size_t(FIndex)].Sichtbar) {
            TAuftrag auftrag = FFiles[size_t(FIndex)];
            FFiles.erase(FFiles.begin() + FIndex);
            if (FIndex >= int(FFiles.size())) {
                FIndex = 0;
                FOnlyVisible = false;
            }
            return auftrag;
        }
        ++FIndex;
        if (FIndex >= int(FFiles.size())) {
            FIndex = 0;
            FOnlyVisible = false;
        }
    }
    return std::nullopt;
}

void TCreateBitmap::run()
{
    for (;;) {
        std::optional<TAuftrag> auftrag;
        {
            QMutexLocker lock(&FLock);
            // The queue is looked at again after every wake-up, so a file
            // added just before the wait is never missed.
            while (!FStop && !(auftrag = NextFile()))
                FWake.wait(&FLock);
            if (FStop)
                return;
        }
        if (OnNextFile)
            OnNextFile(auftrag->Name);
        // The thumbnail is made without the lock, so UI calls are not held up. The shared_ptr
        // keeps the queued lambda copyable while it carries the unique_ptr.
        auto bild = std::make_shared<std::unique_ptr<TGPImage>>(MakeThumbnail(auftrag->Name, auftrag->Typ));
        QMetaObject::invokeMethod(
            this, [this, auftrag = *auftrag, bild] { Abgeben(auftrag, std::move(*bild)); }, Qt::QueuedConnection);
    }
}

void TCreateBitmap::Abgeben(const TAuftrag& Auftrag, std::unique_ptr<TGPImage> Bild)
{
    try {
        // Only an entry still in its cache, of the same file date and still
        // without a thumbnail takes it; anything else was replaced or
        // dropped meanwhile.
        auto* entry = static_cast<TImageFileInfo*>(Auftrag.Liste->FindFile(Auftrag.Hash));
        if (entry && entry == Auftrag.FileInfo && entry->ImageState() == bfisUnknown &&
            entry->FileDate() == Auftrag.Datum) {
            entry->SetThumbnail(std::move(Bild));
            if (auto* frame = dynamic_cast<TFraOpenFile*>(entry->Frame()))
                frame->RepaintImage();
        }
        // The hook fires whether or not the picture was stored.
        if (OnStored)
            OnStored(Auftrag.Name);
    } catch (...) {
        // A failed repaint loses nothing: the tile paints again later.
    }
}
