/*
 * Re-renders object bitmaps for the current zoom on a background thread. ZoomChanged cancels
 * pending work, measures the view's scale, lists the objects of the page shown and then of the
 * other pool pages, and restarts a one-second single-shot timer; TimerFired then clones each
 * object that has a show bitmap into a job and queues it for run(). The worker renders clones
 * outside the lock and returns finished jobs, and Collect, queued to this object's thread,
 * installs bitmaps only for current-batch jobs whose object is still listed and unchanged. Cancel
 * advances the batch number so late results are dropped; Clear also waits for the job in progress,
 * and Terminate stops the worker.
 */
#include "document/zoom_thread.h"

#include "document/document_state.h"
#include "document/feld_basis.h"
#include "document/felder.h"
#include "document/layers.h"
#include "document/layout_seiten.h"
#include "document/preview_base.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"

#include <QTimer>

#include <cmath>
#include <vector>

struct TZoomThread::TJob {
    // Stamped with FBatch when queued; Collect drops jobs whose stamp differs.
    uint64_t Batch = 0;
    int32_t ID = 0;
    // The live object and the show bitmap it held when the job was made;
    // both only compared on the UI thread, never used by the worker.
    TFeldBasis* Feld = nullptr;
    const TGPBitmap* Old = nullptr;
    // Rendered by the worker, freed on the UI thread.
    std::unique_ptr<TFeldBasis> Clone;
    // The scale is copied so a later zoom change does not alter jobs already queued.
    float ScaleX = 1;
    float ScaleY = 1;
    std::unique_ptr<TGPBitmap> Bitmap;
    // Filled by RenderBitmap together with the bitmap.
    TGPRectF BmpRect;
};

TZoomThread::TZoomThread(QObject* Parent) : QThread(Parent), FTimer(std::make_unique<QTimer>())
{
    // Each zoom change restarts the timer, so rendering starts one second after the last of a
    // burst.
    FTimer->setSingleShot(true);
    FTimer->setInterval(1000);
    connect(FTimer.get(), &QTimer::timeout, this, &TZoomThread::TimerFired);
}

TZoomThread::~TZoomThread() { Terminate(); }

bool TZoomThread::Waiting() const { return FTimer->isActive(); }

int32_t TZoomThread::JobCount() const
{
    // Counts queued jobs only, not one being rendered or one finished.
    std::lock_guard lock(FLock);
    return int32_t(FJobs.size());
}

void TZoomThread::ZoomChanged(TMyGraphics& Graphics)
{
    FTimer->stop();
    FObjects.Clear();
    Cancel();
    // The page view's mapping: device pixels per unit of the page space.
    TGPPointF pts[3] = {{0, 0}, {1, 0}, {0, 1}};
    Graphics.TransformPoints(CoordinateSpaceDevice, CoordinateSpacePage, pts, 3);
    FScaleX = float(std::hypot(pts[1].X - pts[0].X, pts[1].Y - pts[0].Y));
    FScaleY = float(std::hypot(pts[2].X - pts[0].X, pts[2].Y - pts[0].Y));

    std::vector<TFeldBasis*> felder;
    if (AktSeite && AktSeite->Layers())
        AktSeite->Layers()->FillZoomList(felder);
    FObjects.Add(felder);
    // Other pages follow, skipping pages that are not TLayoutSeite, the page shown, and pages
    // without layers.
    for (int32_t i = 0; SeitenPool && i < SeitenPool->Count(); ++i) {
        auto* seite = dynamic_cast<TLayoutSeite*>(SeitenPool->GetSeite(i));
        if (!seite || seite == AktSeite || !seite->Layers())
            continue;
        felder.clear();
        seite->Layers()->FillZoomList(felder);
        FObjects.Add(felder);
    }
    FTimer->start();
}

// Affects only objects not yet queued; queued jobs are checked by ID in Collect.
void TZoomThread::Forget(TFeldBasis* Feld)
{
    if (FObjects.Count() > 0)
        FObjects.Remove(Feld);
}

void TZoomThread::TimerFired()
{
    FTimer->stop();
    std::vector<std::unique_ptr<TJob>> jobs;
    // Objects without a show bitmap are skipped, since there is nothing to replace.
    while (TFeldBasis* feld = FObjects.Get()) {
        if (!feld->ShowBitmap() || !GetFelder())
            continue;
        auto job = std::make_unique<TJob>();
        job->Clone = GetFelder()->CloneFeld(feld);
        if (!job->Clone)
            continue;
        job->Feld = feld;
        job->ID = feld->ID();
        job->Old = feld->ShowBitmap();
        job->ScaleX = FScaleX;
        job->ScaleY = FScaleY;
        jobs.push_back(std::move(job));
    }
    // The worker is neither started nor woken when there is nothing to do.
    if (jobs.empty())
        return;
    {
        std::lock_guard lock(FLock);
        for (auto& job : jobs) {
            job->Batch = FBatch;
            FJobs.push_back(std::move(job));
        }
        // Jobs of the current batch not yet collected; Collect repaints only when this reaches
        // zero.
        FOutstanding += int32_t(jobs.size());
    }
    // The worker starts on the first batch, at low priority.
    if (!isRunning())
        start(QThread::LowPriority);
    FWake.notify_one();
}

void TZoomThread::run()
{
    std::unique_lock lock(FLock);
    for (;;) {
        // A stop request wins over any jobs still queued.
        FWake.wait(lock, [this] { return FStop || !FJobs.empty(); });
        if (FStop)
            break;
        std::unique_ptr<TJob> job = std::move(FJobs.front());
        FJobs.pop_front();
        // FBusy lets WaitIdle wait for the job in progress; the lock is released while rendering
        // so the UI thread can queue or cancel meanwhile.
        FBusy = true;
        lock.unlock();
        try {
            job->Bitmap = job->Clone->RenderBitmap(job->ScaleX, job->ScaleY, job->BmpRect);
        } catch (...) {
            // An object that cannot be rendered keeps the bitmap it has.
            job->Bitmap.reset();
        }
        lock.lock();
        // The job goes back whole: its clone is freed on the UI thread.
        FDone.push_back(std::move(job));
        FBusy = false;
        FIdle.notify_all();
        // Collect runs queued on the thread that owns this object, not on the worker.
        QMetaObject::invokeMethod(this, &TZoomThread::Collect, Qt::QueuedConnection);
    }
}

void TZoomThread::Collect()
{
    std::deque<std::unique_ptr<TJob>> done;
    uint64_t batch = 0;
    {
        std::lock_guard lock(FLock);
        done.swap(FDone);
        batch = FBatch;
    }
    TFelder* felder = GetFelder();
    for (const auto& job : done) {
        // Jobs of a cancelled batch are skipped; their clones are freed when done is cleared.
        if (job->Batch != batch)
            continue;
        --FOutstanding;
        TFeldBasis* feld = job->Feld;
        // The object may have been deleted (its pointer is then only
        // compared) or have dropped or replaced its bitmap meanwhile.
        const bool listed = felder && felder->Find(job->ID) == feld;
        // A bitmap is installed only if rendering succeeded, the ID still finds the same object,
        // and that object still shows the bitmap it had when the job was made.
        if (job->Bitmap && listed && feld->ShowBitmap() == job->Old) {
            feld->InstallShowBitmap(std::move(job->Bitmap), job->BmpRect);
            // Only the last installed object's view and rectangle are kept, for one repaint after
            // the whole batch.
            FRepaintView = feld->Preview();
            FRepaintRect = feld->WinRect();
        }
    }
    done.clear();
    if (FOutstanding == 0 && FRepaintView) {
        TPreviewBase* view = FRepaintView;
        FRepaintView = nullptr;
        view->InvalidateRect(FRepaintRect);
    }
}

void TZoomThread::Cancel()
{
    // The dropped jobs are freed after the lock is released, when these locals go out of scope.
    std::deque<std::unique_ptr<TJob>> dropped;
    std::deque<std::unique_ptr<TJob>> done;
    {
        std::lock_guard lock(FLock);
        dropped.swap(FJobs);
        done.swap(FDone);
        ++FBatch;
    }
    // A job being rendered still finishes, but its result fails the batch check in Collect.
    FOutstanding = 0;
    FRepaintView = nullptr;
}

void TZoomThread::WaitIdle()
{
    std::unique_lock lock(FLock);
    FIdle.wait(lock, [this] { return !FBusy; });
}

void TZoomThread::Clear()
{
    FTimer->stop();
    FObjects.Clear();
    Cancel();
    WaitIdle();
}

// Pending work is cancelled before the stop flag is set and the worker woken and joined; the
// destructor relies on this.
void TZoomThread::Terminate()
{
    FTimer->stop();
    FObjects.Clear();
    Cancel();
    {
        std::lock_guard lock(FLock);
        FStop = true;
    }
    FWake.notify_all();
    if (isRunning())
        wait();
}
