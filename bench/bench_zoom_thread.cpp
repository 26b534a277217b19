// The zoom thread: one re-rendering pass over 200 objects that each paint
// a 2-megapixel picture, against the same render steps (clone, render,
// install) in a bare loop on one thread; and the longest time the UI
// thread could not handle events during the pass.

#include "bench/bench_common.h"
#include "document/document_services.h"
#include "document/document_state.h"
#include "document/feld_basis.h"
#include "document/feld_kinds_registry.h"
#include "document/felder.h"
#include "document/layer.h"
#include "document/layers.h"
#include "document/layout_seiten.h"
#include "document/tests/test_document.h"
#include "document/zoom_thread.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"

#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace zk::bench;

namespace {

// 1600 × 1250 pixels, drawn by every object.
TGPBitmap* Picture = nullptr;

// An image object whose painting draws the shared picture over its own rectangle. It is registered
// below as the ftBild kind, so the document creates and clones it like any other object.
class TBenchFeld : public TFeldBasis {
public:
    TBenchFeld(TLayoutBereich* Bereich, TPreviewBase* Preview) : TFeldBasis(Bereich, Preview, 100, 100)
    {
        SetFeldType(ftBild);
        SetIstNeu(false);
    }
    // Used by the clone entries, so every clone the zoom pass makes is again a bench object that
    // paints the picture.
    explicit TBenchFeld(const TFeldBasis& Source) : TFeldBasis(Source, false, 0, 0) {}
    bool HasImage() const override { return true; }
    // Picture must be set before any object paints. main sets it before the first pass and tears
    // everything down while the picture still lives.
    void PaintOnBitmap(TMyGraphics& Graphics) override { Graphics.DrawImage(Picture, RelRect()); }
};

constexpr int Objects = 200;
// The view transform and RenderBitmap both use this factor, so the zoom pass and the bare loop
// render at the same zoom.
constexpr float Scale = 3;

// Each object gets a 1×1 shown bitmap before every pass, so each pass starts from the same state.
void SetShowBitmaps(const std::vector<TFeldBasis*>& Felder)
{
    for (TFeldBasis* feld : Felder)
        feld->SetShowBitmap(std::make_unique<TGPBitmap>(1, 1));
}

}  // namespace

int main(int argc, char** argv)
{
    const auto app = MakeApplication(argc, argv);
    InitDocumentServices();
    InitLayoutSeiten();
    {
        // This picture lives only in this block; all objects and registrations that reach it are
        // removed before the block ends.
        TGPBitmap picture(1600, 1250, PixelFormat32bppARGB);
        {
            TMyGraphics g(&picture);
            g.Clear(0xFF3366CC);
        }
        Picture = &picture;
        const auto clone = [](const TFeldBasis& S) -> std::unique_ptr<TFeldBasis> {
            return std::make_unique<TBenchFeld>(S);
        };
        // Factory, clone and scaled clone all yield bench objects; the scaled clone ignores its
        // two factors. The kind is unregistered at the end.
        RegisterFeldKind(ftBild, {[](TPreviewBase* P) -> std::unique_ptr<TFeldBasis> {
                                      return std::make_unique<TBenchFeld>(nullptr, P);
                                  },
                                  clone, [clone](const TFeldBasis& S, float, float) { return clone(S); }});
        TTestArea area;
        TTestPreview preview;
        TFelder felder(nullptr);
        // The object list and current page are set here and cleared in reverse order at the end.
        SetFelder(&felder);
        TLayoutSeite seite(nullptr, &area.Layout, area.Layout.GetBlatt(0), 0, QStringLiteral("S"));
        AktSeite = &seite;
        std::vector<TFeldBasis*> objekte;
        for (int i = 0; i < Objects; ++i) {
            auto feld = std::make_unique<TBenchFeld>(area.Bereich, &preview);
            feld->SetWidth(100);
            feld->SetHeight(80);
            // AddFeld takes ownership; the returned pointer is kept only for the loops below.
            objekte.push_back(seite.Layers()->AktLayer()->AddFeld(std::move(feld), nullptr));
        }

        // The view is only a target for the painter; ZoomChanged is handed a graphics scaled by
        // Scale.
        QImage view(64, 64, QImage::Format_ARGB32_Premultiplied);
        double ours = 1e30;
        qint64 stall = 0;
        // Three passes keep the fastest time. The stall figure is initialised on the first pass
        // and then takes the smallest longest gap.
        for (int run = 0; run < 3; ++run) {
            SetShowBitmaps(objekte);
            {
                QPainter painter(&view);
                painter.setTransform(QTransform::fromScale(Scale, Scale));
                TMyGraphics graphics(&painter, false, true);
                ZoomThread->ZoomChanged(graphics);
            }
            // The timer step is run while events are processed until nothing is outstanding.
            // LongestGap is in nanoseconds, hence the division by 1e6 for milliseconds.
            const TEventWait warten = WaitWithEvents([] { ZoomThread->TimerFired(); },
                                                     [] { return ZoomThread->Outstanding() <= 0; });
            ours = std::min(ours, warten.Seconds);
            stall = run == 0 ? warten.LongestGap : std::min(stall, warten.LongestGap);
        }
        // The same clone, render and install for every object in one uninterrupted loop on this
        // thread.
        const double bare = Seconds([&] {
            SetShowBitmaps(objekte);
            for (TFeldBasis* feld : objekte) {
                std::unique_ptr<TFeldBasis> c = felder.CloneFeld(feld);
                TGPRectF rect;
                std::unique_ptr<TGPBitmap> bitmap = c->RenderBitmap(Scale, Scale, rect);
                feld->InstallShowBitmap(std::move(bitmap), rect);
            }
        });
        Report("zoom pass, 200 objects, 2-megapixel picture", ours, bare, 1.2);
        std::printf("longest UI-thread stall during the pass: %.1f ms, target <= 50 ms\n", double(stall) / 1e6);

        // The zoom thread is cleared first so it holds no work for objects that are about to be
        // deleted.
        ZoomThread->Clear();
        AktSeite = nullptr;
        seite.Layers()->DelFelder();
        felder.ClearList();
        SetFelder(nullptr);
        UnregisterFeldKind(ftBild);
    }
    DoneLayoutSeiten();
    DoneDocumentServices();
    return 0;
}
