/*
 * Paints the current calendar page in the layout window and passes that window's events to the
 * painter. PaintWorkSpace sets the order of painting. First come the base workspace and, when free
 * memory is low, the release of the page's images. Then BeforePaint's recalculation, the
 * background, the grid, the layers of both areas, the guide lines, and finally the overlays unless
 * the text path is being edited. PaintNormal wraps this in a wait cursor and the window's origin
 * offset, then paints the current layer's marks. TLayoutFensterEreignisse skips painting while
 * DruckAktiv is set.
 */
#include "app/zkw_painter.h"

#include "base/basics_system.h"
#include "base/program_identity.h"
#include "calendar/kalender_seite.h"
#include "calendar/layout_kalender.h"
#include "calendar/zkw_felder.h"
#include "document/document_state.h"
#include "document/fuehrungslinien.h"
#include "document/layer.h"
#include "document/layers.h"
#include "document/layout_window.h"
#include "drawing/my_graphics.h"

#include <QGuiApplication>

namespace {

// The hourglass while the page is painted; the caller's cursor after.
struct TWaitCursor {
    // The override cursor is set here and restored in the destructor, so it is restored on every
    // exit from the painting scope.
    TWaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    // Copying is forbidden, because each copy would restore the cursor once more.
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

TKalenderSeite* Seite() { return GetAktSeite(); }

// Without a window, guide lines and move bitmaps are drawn at zoom 100.
int32_t FensterZoom(const TLayoutWindow* Window) { return Window ? Window->Zoom() : 100; }

}  // namespace

bool FaltlinieMoeglich(TKalenderArt Art) { return Art == kaHeftKalender || Art == kaBuchKalender; }

bool HeftungMoeglich(TKalenderArt Art) { return Art == kaKlappKalender; }

TZKWPainter::TZKWPainter(TLayoutWindow* LWPreview) : TPainter(LWPreview) {}

TZKWPainter::~TZKWPainter() = default;

void TZKWPainter::PaintLayers(TMyGraphics& Graphics)
{
    TKalenderSeite* seite = Seite();
    // Nothing is drawn without a current page or its layers; Bereich2 is painted after Bereich1,
    // so it draws over the first area where they overlap.
    if (!seite || !seite->Layers())
        return;
    seite->Layers()->Paint(Graphics, seite->Bereich1());
    seite->Layers()->Paint(Graphics, seite->Bereich2());
}

void TZKWPainter::PaintOverlays(TMyGraphics& Graphics)
{
    const TLayoutKalender* kalender = GetLayoutKalender();
    if (!kalender)
        return;
    // The inner marks depend on the painter's own flag; the other marks depend on the global
    // flags, and the fold line and stapling also on the calendar kind.
    if (FZeigeInnere)
        PaintMarks(Graphics);
    if (MarkTrenner && FaltlinieMoeglich(kalender->KalenderArt()))
        kalender->PaintTrenner(Graphics);
    if (MarkAnschnitte)
        kalender->PaintAnschnitte(Graphics);
    if (MarkHeftung && HeftungMoeglich(kalender->KalenderArt()))
        kalender->PaintHeftung(Graphics);
    // The unprintable area also needs SetDruckbereichVerfuegbar(true), so it stays hidden until
    // that is set.
    if (MarkDruBereich && FDruckbereichVerfuegbar)
        kalender->PaintDruckbereich(Graphics);
}

// Undoes BeginAreaOffset's MoveToOffset with MoveBack on the current area; without AktBereich both
// methods do nothing.
void TZKWPainter::EndAreaOffset(TMyGraphics&)
{
    if (AktBereich)
        AktBereich->MoveBack();
}

void TZKWPainter::BeginAreaOffset(TMyGraphics&)
{
    if (AktBereich)
        AktBereich->MoveToOffset();
}

void TZKWPainter::PaintBackground(TMyGraphics& Graphics)
{
    // The design view shows the bare sheet without the page background.
    if (EntwurfAnzeige)
        return;
    if (TKalenderSeite* seite = Seite())
        seite->PaintHintergrund(Graphics);
}

void TZKWPainter::PaintGuideLines(TMyGraphics& Graphics)
{
    TKalenderSeite* seite = Seite();
    // The page's own guide lines are used when it has them, otherwise AktFLinien; with neither,
    // nothing is drawn.
    if (TFuehrungslinien* linien = seite && seite->FLinien() ? seite->FLinien() : AktFLinien)
        linien->DrawLines(Graphics, FensterZoom(LWPreview()));
}

void TZKWPainter::PaintMarks(TMyGraphics& Graphics)
{
    if (TKalenderSeite* seite = Seite())
        seite->PaintMarkierungen(Graphics);
}

void TZKWPainter::PaintMoveBitmaps(TMyGraphics& Graphics)
{
    TKalenderSeite* seite = Seite();
    TLayer* layer = GetAktLayer();
    if (!seite || !layer)
        return;
    layer->PaintMoveBitmaps(Graphics, seite->Bereich1(), FensterZoom(LWPreview()));
    layer->PaintMoveBitmaps(Graphics, seite->Bereich2(), FensterZoom(LWPreview()));
}

// Resizing shows the same bitmaps as moving.
void TZKWPainter::PaintSizeBitmaps(TMyGraphics& Graphics) { PaintMoveBitmaps(Graphics); }

void TZKWPainter::BeforePaint(TMyGraphics&)
{
    TLayoutKalender* kalender = GetLayoutKalender();
    if (!kalender)
        return;
    // Runs before any drawing in PaintWorkSpace, so the background and the layers are painted
    // after BerechneTermine and RestoreAllRects.
    kalender->BerechneTermine();
    kalender->RestoreAllRects();
}

void TZKWPainter::PaintWorkSpace(TMyGraphics& Graphics)
{
    TPainter::PaintWorkSpace(Graphics);
    // Below 128 MB free, the page's images are freed before painting: with 100 MB free they are
    // freed, with 200 MB they are kept.
    if (GetFreeMemoryMB() < 128)
        if (TZKWFelder* felder = GetZKWFelder())
            felder->FreeImages(Seite());
    BeforePaint(Graphics);
    PaintBackground(Graphics);
    PaintGitter(Graphics);
    PaintLayers(Graphics);
    PaintGuideLines(Graphics);
    if (!TextPathEditing)
        PaintOverlays(Graphics);
}

void TZKWPainter::PaintNormal(TMyGraphics& View)
{
    const TWaitCursor wait;
    if (LWPreview()) {
        const GraphicsState state = View.Save();
        // The window's origin is multiplied by 10: an origin of 5,3 shifts the painting by 50,30.
        View.TranslateTransform(float(LWPreview()->OriginX() * 10), float(LWPreview()->OriginY() * 10));
        PaintWorkSpace(View);
        // The saved state is restored, so the caller's transform is left as it was.
        View.Restore(state);
    }
    TKalenderSeite* seite = Seite();
    // The layer's marks are painted even without a window, but only when there is a current page
    // and a current layer.
    if (TLayer* layer = seite ? GetAktLayer() : nullptr) {
        layer->PaintMarks(seite->Bereich1(), false);
        layer->PaintMarks(seite->Bereich2(), false);
    }
}

// ----------------------------------------------------- window events

void TLayoutFensterEreignisse::Verbinde(TLayoutWindow& Window)
{
    // The handlers capture this object, so it has to stay alive as long as the window can raise
    // them.
    Window.OnPaint = [this](TObject*) { Paint(false); };
    Window.OnHorzScroll = [this](TObject*, TScrollCode, int32_t&) { Scrolled(); };
    Window.OnVertScroll = [this](TObject*, TScrollCode, int32_t&) { Scrolled(); };
    Window.OnAcceptFiles = [this](TObject*, const QStringList& Files, bool& Accept) { Accept = AcceptFiles(Files); };
}

void TLayoutFensterEreignisse::Paint(bool MouseDown)
{
    if (ShowSpeicher)
        ShowSpeicher();
    // Painting is skipped while DruckAktiv is set or while BereicheBekannt reports false; if
    // BereicheBekannt is unset, the areas count as known.
    if (!DruckAktiv && (!BereicheBekannt || BereicheBekannt())) {
        struct TNachher {
            // This local's destructor clears FPreviewUpdate when FPainter.Paint returns, and also
            // if it throws.
            ~TNachher() { FPreviewUpdate = false; }
        } nachher;
        FPainter.Paint(MouseDown);
    }
    if (ShowSpeicher)
        ShowSpeicher();
}

void TLayoutFensterEreignisse::Resize()
{
    // The zoom is set to 100 while the scroll bars are fitted to the new size, then put back: at
    // 150 the bars are updated at 100 and then 150 is set again. Without ZoomPosition, the zoom is
    // set back to 100.
    const int32_t position = ZoomPosition ? ZoomPosition() : 100;
    if (SetZoomPosition)
        SetZoomPosition(100);
    if (UpdateScrollBars)
        UpdateScrollBars();
    if (SetZoomPosition)
        SetZoomPosition(position);
}

void TLayoutFensterEreignisse::Scrolled() { TPainter::AfterScrolling(&FPainter); }

// File drops are refused while either text editor is open, whatever the files are.
bool TLayoutFensterEreignisse::AcceptFiles(const QStringList&) const { return !TextPathEditing && !TextRectEditing; }
