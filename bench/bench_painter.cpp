// The layout painter: one frame of a drag on a fully visible A3 page
// (4200 × 2970 units, 50 objects, five of them moving), against bare
// QPainter compositing the same four pictures (page below, moved objects,
// page above, grid) and scaling the result to the screen.

#include "bench/bench_common.h"
#include "document/document_services.h"
#include "document/document_state.h"
#include "document/feld_basis.h"
#include "document/felder.h"
#include "document/gitter.h"
#include "document/layer.h"
#include "document/layers.h"
#include "document/layout_window.h"
#include "document/painter.h"
#include "document/tests/test_document.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_brush.h"

#include <QApplication>
#include <QLocale>
#include <QPainter>

#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace zk::bench;

namespace {

class TBlock : public TFeldBasis {
public:
    // A plain field, 500 × 350 units, filled with one colour. Its Paint wraps PaintOnBitmap
    // between BeginPaint and Restore, so graphics state changes made for this field are undone
    // afterwards.
    TBlock(TLayoutBereich* Bereich, ARGB Color, float X, float Y) : TFeldBasis(Bereich, nullptr, X, Y), FColor(Color)
    {
        SetWidth(500);
        SetHeight(350);
        SetIstNeu(false);
    }
    void Paint(TMyGraphics& Graphics) override
    {
        const GraphicsState state = BeginPaint(Graphics);
        PaintOnBitmap(Graphics);
        Graphics.Restore(state);
    }
    void PaintOnBitmap(TMyGraphics& Graphics) override
    {
        const TGPSolidBrush brush(FColor);
        Graphics.FillRectangle(&brush, RelRect());
    }

private:
    ARGB FColor;
};

constexpr int SheetW = 4200;
constexpr int SheetH = 2970;

}  // namespace

int main(int argc, char** argv)
{
    // The last argument 0 keeps a QT_QPA_PLATFORM the caller already set; otherwise Qt runs
    // offscreen, without a display.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QApplication app(argc, argv);
    InitDocumentServices();
    {
        TRegisteredTestLayout layout;
        TLayoutBereich* bereich = layout.GetBereich(0);
        // The area takes the sheet size, 4200 × 2970 units.
        bereich->SetValues(SheetW, SheetH, 0, 0);
        TFelder felder(nullptr);
        SetFelder(&felder);
        TLayers layers(nullptr, 1, nullptr);
        layers.ActivateLayer(layers.Empty());
        SetAktLayers(&layers);
        TGitter gitter(true);
        AktGitter = &gitter;

        std::vector<TFeldBasis*> moving;
        for (int i = 0; i < 50; ++i) {
            // Opaque alpha plus the low 24 bits of i × 40503. Example: i = 1 gives 0xFF009E37.
            const ARGB color = 0xFF000000u | (uint32_t(i * 40503u) & 0xFFFFFFu);
            // Seven blocks per row, 580 units apart, rows 380 apart. Example: i = 8 sits at (680,
            // 480).
            auto block = std::make_unique<TBlock>(bereich, color, float(100 + (i % 7) * 580), float(100 + (i / 7) * 380));
            TFeldBasis* feld = layers.AktLayer()->AddFeld(std::move(block), nullptr);
            // Indexes 5, 15, 25, 35 and 45 are selected and moved: five of the fifty.
            if (i % 10 == 5) {
                feld->SetSelected(true);
                moving.push_back(feld);
            }
        }
        // The first moving block becomes the current field.
        AktFeld = moving.front();

        TLayoutWindow window;
        window.SetBevelOuter(bvNone);
        window.SetShowRuler(false);
        window.SetShowScrollBars(false);
        // Print scale 10 with the user size taken from the sheet divided by 10 shows the whole
        // page in the preview.
        window.SetPrintScale(10);
        window.SetCentered(false);
        window.SetUserSize(SheetH / 10, SheetW / 10, 0, 0);
        window.resize(1400, 1000);
        window.ArrangeControls();
        TPainter painter(&window);
        // Each paint of the window goes through the layout painter.
        window.OnPaint = [&painter](TObject*) { painter.Paint(false); };
        painter.StartMoving(false);
        // Moving starts and one frame is painted before timing, so the first timed frame does not
        // pay for the setup.
        window.Preview()->Paint();

        float step = 1;
        const double ours = Seconds(
            [&] {
                for (TFeldBasis* feld : moving)
                    feld->ChangePos(step, 0, false);
                // Flipping the sign makes the blocks move one unit right and back, so their
                // positions do not drift across the runs.
                step = -step;
                window.Preview()->Paint();
            },
            10);

        // The same four pictures, composed and scaled by QPainter alone.
        const TRect r = window.VisibleSheetRect();
        QImage background(r.Width(), r.Height(), QImage::Format_ARGB32_Premultiplied);
        background.fill(QColor(240, 240, 240));
        QImage foreground(r.Width(), r.Height(), QImage::Format_ARGB32_Premultiplied);
        foreground.fill(Qt::transparent);
        QImage grid(r.Width(), r.Height(), QImage::Format_ARGB32_Premultiplied);
        grid.fill(Qt::transparent);
        {
            QPainter p(&grid);
            p.setPen(QPen(Qt::gray, 2, Qt::DotLine));
            for (int x = 0; x < r.Width(); x += 50)
                p.drawLine(x, 0, x, r.Height());
            for (int y = 0; y < r.Height(); y += 50)
                p.drawLine(0, y, r.Width(), y);
        }
        std::vector<QImage> moves;
        for (const TFeldBasis* feld : moving)
            moves.push_back(feld->MoveBitmap() ? feld->MoveBitmap()->NativeImage() : QImage());
        QImage screen(window.Preview()->size(), QImage::Format_RGB32);
        const double bare = Seconds(
            [&] {
                // Each frame starts from a fresh copy of the background, as a recomposed frame
                // would.
                QImage frame = background.copy();
                {
                    QPainter p(&frame);
                    for (size_t i = 0; i < moves.size(); ++i)
                        if (!moves[i].isNull())
                            p.drawImage(QPointF(moving[i]->RotBounds().X, moving[i]->RotBounds().Y), moves[i]);
                    p.drawImage(0, 0, foreground);
                    p.drawImage(0, 0, grid);
                }
                QPainter s(&screen);
                s.setRenderHint(QPainter::SmoothPixmapTransform);
                // The composed frame is scaled smoothly to the preview's size, the same last step
                // the window takes.
                s.drawImage(QRectF(0, 0, screen.width(), screen.height()), frame);
            },
            10);
        Report("moving frame, A3, 50 objects, 5 moving", ours, bare, 1.3);

        // The state is torn down in order: moving ends, the globals are cleared, the layers delete
        // their fields, and the list is emptied before it is unregistered.
        painter.EndMoving();
        AktFeld = nullptr;
        AktGitter = nullptr;
        SetAktLayers(nullptr);
        layers.DelFelder();
        felder.ClearList();
        SetFelder(nullptr);
    }
    DoneDocumentServices();
    return 0;
}
