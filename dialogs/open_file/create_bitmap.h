#pragma once

// The thumbnail thread of the open-file dialog. The UI thread queues the
// entries still without a thumbnail; the worker takes those whose tile can
// be seen first, makes each thumbnail from the file's name and kind alone
// and hands it back by a queued call, on which the UI thread stores it in
// the entry and repaints the entry's tile, if it still has one. The worker
// never touches an entry or a widget, and neither thread waits for the
// other.

#include "base/options.h"

#include <QDateTime>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TCreateBitmap : public QThread {
public:
    TCreateBitmap();
    // Stops the worker and waits for it.
    ~TCreateBitmap() override;

    // Queues an entry of a cache (an entry with a parent list) and wakes
    // the worker; the worker starts with the first entry.
    void Add(TImageFileInfo* FileInfo);
    // Empties the queue; the visible tiles come first again.
    void Clear();
    void Remove(TImageFileInfo* FileInfo);
    // The tiles moved: each queued entry's visibility is asked again (an
    // entry without a tile counts as visible) and the visible come first.
    // UI thread only.
    void Scrolled(const std::function<bool(const TImageFileInfo&)>& IsVisible);
    // Stops the worker after the thumbnail it is making and waits for it.
    void Terminate();
    int Count() const;

    // Test hooks. OnNextFile: on the worker, each file as it is taken,
    // before its thumbnail is made. OnStored: on the UI thread, after a
    // thumbnail was handed back (stored or, for an entry gone or changed
    // meanwhile, dropped).
    std::function<void(const QString& FileName)> OnNextFile;
    std::function<void(const QString& FileName)> OnStored;

protected:
    void run() override;

private:
    // A queued entry as the worker sees it: its cache and hash to find it
    // again, and what it needs to make the thumbnail.
    struct TAuftrag {
        TImageFileInfo* FileInfo;
        THashFileInfos* Liste;
        int32_t Hash;
        QString Name;
        TBFIFileType Typ;
        QDateTime Datum;
        bool Sichtbar;
    };

    // Under the lock: the next entry to serve, visible tiles first.
    std::optional<TAuftrag> NextFile();
    // UI thread: stores the thumbnail in the entry, when it is still the
    // one the thumbnail was made for, and repaints its tile.
    void Abgeben(const TAuftrag& Auftrag, std::unique_ptr<TGPImage> Bild);

    mutable QMutex FLock;
    QWaitCondition FWake;
    std::vector<TAuftrag> FFiles;
    int FIndex = 0;
    bool FOnlyVisible = true;
    bool FStop = false;
};

// The program-wide thumbnail thread, from InitOpenFiles to DoneOpenFiles.
extern std::unique_ptr<TCreateBitmap> CreateBitmapThread;
