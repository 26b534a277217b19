/*
 * Tests for TZoomThread, which re-renders objects' show bitmaps on a worker thread after the zoom
 * changes. The registered kind TZoomFeld logs the ID of each clone it paints off the UI thread
 * into the shared Log, and can block one render at a gate until the test opens it. A test places
 * objects on pages, calls ZoomTo to report a scale, then fires the timer to start a pass. Settle
 * pumps the UI event loop until Outstanding reaches zero, so that queued results are delivered.
 * SetUp resets Log and registers the kind, and TearDown clears the shared ZoomThread before the
 * pages and objects are freed.
 */
#include "document/zoom_thread.h"

#include "document/document_state.h"
#include "document/feld_basis.h"
#include "document/feld_kinds_registry.h"
#include "document/felder.h"
#include "document/layer.h"
#include "document/layers.h"
#include "document/layout_seiten.h"
#include "document/tests/test_document.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// What the worker did: the IDs of the clones it rendered, in order, and a
// gate that holds the rendering of one object until the test opens it.
struct TRenderLog {
    // Guards every field below; the worker writes them inside PaintOnBitmap while the test thread
    // reads them.
    std::mutex Lock;
    std::condition_variable Changed;
    std::vector<int32_t> IDs;
    // SetUp resets this to 0, and the gating tests set it to a placed object's ID.
    int32_t GateID = 0;
    // Set by the worker when it reaches the gate; AwaitGate blocks until it is true.
    bool Entered = false;
    // Set by OpenGate; until it is true the gated render waits on Changed.
    bool Open = false;
};
// Global because the clones made by the registered factories have no link to the fixture.
TRenderLog Log;

// A kind with an image that paints a small picture of its own.
class TZoomFeld : public TFeldBasis {
public:
    TZoomFeld(TLayoutBereich* Bereich, TPreviewBase* Preview, float X, float Y)
        : TFeldBasis(Bereich, Preview, X, Y)
    {
        SetFeldType(ftBild);
        SetIstNeu(false);
    }
    // Used by the clone factories registered in SetUp, so the clones the worker renders are
    // TZoomFeld too and log their IDs.
    explicit TZoomFeld(const TFeldBasis& Source) : TFeldBasis(Source, false, 0, 0) {}

    bool HasImage() const override { return true; }
    void PaintOnBitmap(TMyGraphics& Graphics) override
    {
        // Only the worker's renders count; the UI thread makes missing
        // show bitmaps itself while it paints.
        if (QThread::currentThread() != QCoreApplication::instance()->thread()) {
            std::unique_lock lock(Log.Lock);
            Log.IDs.push_back(ID());
            if (ID() == Log.GateID) {
                Log.Entered = true;
                Log.Changed.notify_all();
                // The wait releases Lock, so AwaitGate can return and OpenGate can take the lock
                // while this render is held.
                Log.Changed.wait(lock, [] { return Log.Open; });
            }
        }
        TGPBitmap picture(16, 16, PixelFormat32bppARGB);
        Graphics.DrawImage(&picture, RelRect());
    }
};

struct ZoomThreadTest : ::testing::Test {
    TTestArea Area;
    TFelder Felder{nullptr};
    TTestPreview Preview;

    void SetUp() override
    {
        {
            // Under the lock, because a worker may still touch Log.
            std::lock_guard lock(Log.Lock);
            Log.IDs.clear();
            Log.GateID = 0;
            Log.Entered = false;
            Log.Open = false;
        }
        InitLayoutSeiten();
        SetFelder(&Felder);
        const auto clone = [](const TFeldBasis& Source) -> std::unique_ptr<TFeldBasis> {
            return std::make_unique<TZoomFeld>(Source);
        };
        // Registers three factories for ftBild: a new object, a clone, and a clone at a position
        // whose coordinates are ignored.
        RegisterFeldKind(ftBild, {[](TPreviewBase* P) -> std::unique_ptr<TFeldBasis> {
                                      return std::make_unique<TZoomFeld>(nullptr, P, 0, 0);
                                  },
                                  clone, [clone](const TFeldBasis& S, float, float) { return clone(S); }});
    }
    void TearDown() override
    {
        // The shared ZoomThread is cleared before the objects and pages below are freed.
        ZoomThread->Clear();
        UnregisterFeldKind(ftBild);
        AktSeite = nullptr;
        Seiten.clear();
        Felder.ClearList();
        SetFelder(nullptr);
        DoneLayoutSeiten();
    }

    TLayoutSeite* NewSeite()
    {
        // Each page is on sheet 0 of the test layout and is owned by Seiten until TearDown.
        Seiten.push_back(std::make_unique<TLayoutSeite>(nullptr, &Area.Layout, Area.Layout.GetBlatt(0), 0,
                                                         QStringLiteral("S")));
        return Seiten.back().get();
    }
    // A 100 × 50 object on the page, with a show bitmap when asked.
    TFeldBasis* Place(TLayoutSeite* Seite, bool WithBitmap = true)
    {
        auto feld = std::make_unique<TZoomFeld>(Area.Bereich, &Preview, 100, 100);
        feld->SetWidth(100);
        feld->SetHeight(50);
        // The test places an object without a show bitmap to check that it is not re-rendered.
        if (WithBitmap)
            feld->SetShowBitmap(std::make_unique<TGPBitmap>(1, 1));
        // AddFeld takes ownership and hands back the placed object.
        return Seite->Layers()->AktLayer()->AddFeld(std::move(feld), nullptr);
    }
    static void ZoomTo(TZoomThread& Zoom, double Scale)
    {
        QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        // ZoomChanged takes its scale from this transform; the first test checks that ScaleX and
        // ScaleY equal it.
        painter.setTransform(QTransform::fromScale(Scale, Scale));
        TMyGraphics graphics(&painter, false, true);
        Zoom.ZoomChanged(graphics);
    }
    // Lets the queued results in until the batch is done.
    static void Settle(TZoomThread& Zoom)
    {
        // Up to 100000 rounds of at most 5 ms each; the assertion below fails the test if the pass
        // never finishes.
        for (int i = 0; i < 100000 && Zoom.Outstanding() > 0; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        ASSERT_EQ(Zoom.Outstanding(), 0);
    }
    static void AwaitGate()
    {
        std::unique_lock lock(Log.Lock);
        Log.Changed.wait(lock, [] { return Log.Entered; });
    }
    static void OpenGate()
    {
        std::lock_guard lock(Log.Lock);
        Log.Open = true;
        Log.Changed.notify_all();
    }
    static std::vector<int32_t> Rendered()
    {
        std::lock_guard lock(Log.Lock);
        return Log.IDs;
    }

    std::vector<std::unique_ptr<TLayoutSeite>> Seiten;
};

}  // namespace

TEST_F(ZoomThreadTest, OnePassAtTheLastScaleWithTheShownPageFirst)
{
    // Two zoom changes before the timer give one pass at scale 2. The objects on the shown page
    // zwei render before those on eins, and only the objects that had a bitmap are rendered.
    TLayoutSeite* eins = NewSeite();
    TLayoutSeite* zwei = NewSeite();
    TFeldBasis* a = Place(eins);
    TFeldBasis* ohne = Place(eins, false);
    TFeldBasis* b = Place(zwei);
    TFeldBasis* c = Place(zwei);
    AktSeite = zwei;

    ZoomTo(*ZoomThread, 1);
    ZoomTo(*ZoomThread, 2);
    EXPECT_TRUE(ZoomThread->Waiting());
    // The object without a bitmap is counted here, but it is not rendered later.
    EXPECT_EQ(ZoomThread->QueuedObjects(), 4);
    EXPECT_FLOAT_EQ(ZoomThread->ScaleX(), 2);
    EXPECT_FLOAT_EQ(ZoomThread->ScaleY(), 2);

    Preview.Invalidated = 0;
    ZoomThread->TimerFired();
    EXPECT_FALSE(ZoomThread->Waiting());
    EXPECT_EQ(ZoomThread->QueuedObjects(), 0);
    Settle(*ZoomThread);
    EXPECT_EQ(Rendered(), (std::vector<int32_t>{b->ID(), c->ID(), a->ID()}));
    for (TFeldBasis* feld : {a, b, c}) {
        ASSERT_NE(feld->ShowBitmap(), nullptr);
        // The object's bounds with 2 units on every side, at 2 pixels a unit.
        EXPECT_EQ(feld->ShowBitmap()->GetWidth(), 208u);
        // Worked: (100 + 2 + 2) × 2 = 208 wide and (50 + 2 + 2) × 2 = 108 high.
        EXPECT_EQ(feld->ShowBitmap()->GetHeight(), 108u);
    }
    EXPECT_EQ(ohne->ShowBitmap(), nullptr);
    // The whole pass invalidates the preview once, not once per object.
    EXPECT_EQ(Preview.Invalidated, 1);

    // A quiet timer without a zoom change queues nothing.
    ZoomThread->TimerFired();
    EXPECT_EQ(ZoomThread->Outstanding(), 0);
}

TEST_F(ZoomThreadTest, ObjectsThatChangedDuringTheirJobGetNoStaleBitmap)
{
    // frueh is freed while it is still queued, geloescht is freed while its clone is held at the
    // gate, and verworfen loses its bitmap during the pass. Only bleibt is expected to take a new
    // bitmap.
    TLayoutSeite* seite = NewSeite();
    AktSeite = seite;
    TFeldBasis* geloescht = Place(seite);
    TFeldBasis* verworfen = Place(seite);
    TFeldBasis* bleibt = Place(seite);
    // An object freed while it waits in the queue leaves it.
    TFeldBasis* frueh = Place(seite);
    Log.GateID = geloescht->ID();

    ZoomTo(*ZoomThread, 1);
    seite->Layers()->AktLayer()->DelFeld(frueh);
    Felder.Delete(frueh);
    // Four objects were placed, and frueh has left the queue: 3 remain.
    EXPECT_EQ(ZoomThread->QueuedObjects(), 3);

    ZoomThread->TimerFired();
    // From here the worker is blocked inside the render of geloescht.
    AwaitGate();
    seite->Layers()->AktLayer()->DelFeld(geloescht);
    Felder.Delete(geloescht);
    verworfen->FreeShowBitmap();
    Preview.Invalidated = 0;
    OpenGate();
    Settle(*ZoomThread);

    // All three queued clones are still rendered, even those whose originals changed meanwhile.
    EXPECT_EQ(Rendered().size(), 3u);
    EXPECT_EQ(verworfen->ShowBitmap(), nullptr);
    ASSERT_NE(bleibt->ShowBitmap(), nullptr);
    // Worked: at scale 1 the width is 100 + 4 = 104.
    EXPECT_EQ(bleibt->ShowBitmap()->GetWidth(), 104u);
    EXPECT_EQ(Preview.Invalidated, 1);
}

TEST_F(ZoomThreadTest, TerminateDuringAPassDropsTheRestAndJoins)
{
    TLayoutSeite* seite = NewSeite();
    AktSeite = seite;
    std::vector<TFeldBasis*> felder;
    std::vector<const TGPBitmap*> alt;
    for (int i = 0; i < 50; ++i) {
        felder.push_back(Place(seite));
        alt.push_back(felder.back()->ShowBitmap());
    }
    // The first of the 50 renders is held, which leaves 49 jobs waiting.
    Log.GateID = felder.front()->ID();

    // A thread of its own, so Terminate and isFinished act on it and not on the shared ZoomThread.
    TZoomThread zoom;
    ZoomTo(zoom, 3);
    zoom.TimerFired();
    AwaitGate();
    EXPECT_EQ(zoom.JobCount(), 49);
    // The gate opens once the waiting jobs are gone: Terminate then only
    // waits for the one being rendered.
    std::thread opener([&zoom] {
        while (zoom.JobCount() > 0)
            std::this_thread::yield();
        OpenGate();
    });
    zoom.Terminate();
    opener.join();
    EXPECT_TRUE(zoom.isFinished());
    EXPECT_EQ(Rendered().size(), 1u);
    // Delivers anything still queued; the loop then checks that no object's bitmap pointer
    // changed.
    QCoreApplication::processEvents();
    for (size_t i = 0; i < felder.size(); ++i)
        EXPECT_EQ(felder[i]->ShowBitmap(), alt[i]);
}

TEST_F(ZoomThreadTest, RenderingRunsWhileTheUiThreadPaintsAndEdits)
{
    TLayoutSeite* seite = NewSeite();
    AktSeite = seite;
    std::vector<TFeldBasis*> felder;
    for (int i = 0; i < 40; ++i)
        felder.push_back(Place(seite));

    // Over up to 20 rounds the UI thread paints every show bitmap, moves one of the first 20
    // objects, frees the bitmap of one of the last 20, and places a new object.
    ZoomTo(*ZoomThread, 1.5);
    ZoomThread->TimerFired();
    QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
    for (int runde = 0; runde < 20 && ZoomThread->Outstanding() > 0; ++runde) {
        {
            QPainter painter(&image);
            TMyGraphics graphics(&painter, true, true);
            for (TFeldBasis* feld : felder)
                feld->PaintShowBitmap(graphics);
        }
        // runde stays below 20, so indices 0–19 and 20–39 both stay within the 40 objects.
        felder[size_t(runde)]->SetPosX(felder[size_t(runde)]->PosX() + 10);
        felder[size_t(runde) + 20]->FreeShowBitmap();
        Place(seite);
        QCoreApplication::processEvents();
    }
    Settle(*ZoomThread);
    // The objects placed during the pass are not rendered; the 40 from the start are all rendered,
    // including the ones whose bitmap was freed.
    EXPECT_EQ(Rendered().size(), 40u);
    // Moved objects keep their bitmap and get the new one.
    for (size_t i = 0; i < 20; ++i) {
        ASSERT_NE(felder[i]->ShowBitmap(), nullptr);
        // Worked: (100 + 4) × 1.5 = 156.
        EXPECT_EQ(felder[i]->ShowBitmap()->GetWidth(), 156u);
    }
}
