#pragma once

// Re-renders the cached show bitmaps of layout objects after a zoom change,
// off the UI thread. A zoom change queues the objects of the page shown
// first, then those of every other page, and (re)starts a one-second wait.
// When the wait ends, the UI thread makes one job per queued object that
// has a show bitmap: a clone of the object and the bitmap it is to
// replace. The worker renders each clone with drawing objects of its own
// and hands bitmap and rectangle back by a queued call; the UI thread
// installs them only if the object is still in the object list and still
// holds that bitmap, and repaints the page view once per batch. Live
// objects are never touched off the UI thread; the worker never waits for
// the UI thread.

#include "base/thread_fifo.h"
#include "platform/gdiplus/gp_types.h"

#include <QThread>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>

class QTimer;
class TFeldBasis;
class TGPBitmap;
class TMyGraphics;
class TPreviewBase;

class TZoomThread : public QThread {
    Q_OBJECT
public:
    explicit TZoomThread(QObject* Parent = nullptr);
    ~TZoomThread() override;

    // After a zoom change, with the drawing context of the page view: the
    // scale is the page view's mapping (device pixels per layout unit).
    void ZoomChanged(TMyGraphics& Graphics);
    // Stops the wait, empties the queue and drops the jobs; returns once
    // the job being rendered, if any, is finished.
    void Clear();
    // As Clear, then ends the thread and joins it.
    void Terminate();

    // Takes an object that is being freed out of the queue.
    void Forget(TFeldBasis* Feld);

    // The end of the wait: the queued objects become jobs for the worker.
    void TimerFired();

    float ScaleX() const { return FScaleX; }
    float ScaleY() const { return FScaleY; }
    // Whether the wait after a zoom change is running.
    bool Waiting() const;
    int32_t QueuedObjects() const { return FObjects.Count(); }
    // Jobs not yet taken by the worker.
    int32_t JobCount() const;
    // Jobs of the current batch whose result has not come back yet.
    int32_t Outstanding() const { return FOutstanding; }

protected:
    void run() override;

private:
    struct TJob;

    // Drops the jobs not yet taken and starts a new batch number, so that
    // results of earlier batches are thrown away when they arrive.
    void Cancel();
    // Takes the finished jobs back on the UI thread.
    void Collect();
    void WaitIdle();

    TThreadFiFoList<TFeldBasis> FObjects;
    std::unique_ptr<QTimer> FTimer;
    float FScaleX = 1;
    float FScaleY = 1;

    mutable std::mutex FLock;
    std::condition_variable FWake;
    std::condition_variable FIdle;
    std::deque<std::unique_ptr<TJob>> FJobs;
    std::deque<std::unique_ptr<TJob>> FDone;
    uint64_t FBatch = 0;
    bool FBusy = false;
    bool FStop = false;

    // UI thread only: the results still to come, and the page view and
    // place of the last bitmap installed in the batch.
    int32_t FOutstanding = 0;
    TPreviewBase* FRepaintView = nullptr;
    TGPRectF FRepaintRect;
};
