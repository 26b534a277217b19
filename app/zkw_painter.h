#pragma once

// The painter of the calendar page in the layout window: both areas of the
// current page, its background unless the design view is on, and the page
// marks (inner marks, fold line, bleed lines, stapling holes and the
// unprintable area) by the view flags. Beside it, the layout window's
// paint, resize, scroll and file-acceptance events of the main window.

#include "calendar/kalender_typen.h"
#include "document/painter.h"

#include <QStringList>

#include <cstdint>
#include <functional>

class TObject;
class TMyGraphics;

// Whether a calendar of the kind has a fold line (booklets and books) and
// stapling holes (flip calendars): the marks the view commands offer.
bool FaltlinieMoeglich(TKalenderArt Art);
bool HeftungMoeglich(TKalenderArt Art);

class TZKWPainter : public TPainter {
public:
    explicit TZKWPainter(TLayoutWindow* LWPreview);
    ~TZKWPainter() override;

    void PaintLayers(TMyGraphics& Graphics) override;
    void PaintOverlays(TMyGraphics& Graphics) override;
    void EndAreaOffset(TMyGraphics& Graphics) override;
    void BeginAreaOffset(TMyGraphics& Graphics) override;
    void PaintBackground(TMyGraphics& Graphics) override;
    void PaintGuideLines(TMyGraphics& Graphics) override;
    void PaintMarks(TMyGraphics& Graphics) override;
    void PaintMoveBitmaps(TMyGraphics& Graphics) override;
    void PaintSizeBitmaps(TMyGraphics& Graphics) override;
    void BeforePaint(TMyGraphics& Graphics) override;
    void PaintNormal(TMyGraphics& View) override;
    void PaintWorkSpace(TMyGraphics& Graphics) override;

    // The inner-marks view flag ("Mark-Innere").
    bool ZeigeInnere() const { return FZeigeInnere; }
    void SetZeigeInnere(bool Value) { FZeigeInnere = Value; }
    // A printer was found and offers the calendar's sheet: only then the
    // unprintable area can be shown.
    bool DruckbereichVerfuegbar() const { return FDruckbereichVerfuegbar; }
    void SetDruckbereichVerfuegbar(bool Value) { FDruckbereichVerfuegbar = Value; }

private:
    bool FZeigeInnere = true;
    bool FDruckbereichVerfuegbar = false;
};

// The main window's events of the layout window. The parts of the main
// window they use are hooks; unset, that part is left out.
class TLayoutFensterEreignisse {
public:
    explicit TLayoutFensterEreignisse(TZKWPainter& Painter) : FPainter(Painter) {}

    // Sets the window's paint, scroll and file-acceptance events.
    void Verbinde(TLayoutWindow& Window);

    // Paints unless an output runs or the current page's areas are not
    // known yet.
    void Paint(bool MouseDown);
    // Keeps the zoom setting across a new window size.
    void Resize();
    void Scrolled();
    bool AcceptFiles(const QStringList& Files) const;

    // Both areas of the current page are known.
    std::function<bool()> BereicheBekannt;
    // The memory display of the special start mode; unset outside it.
    std::function<void()> ShowSpeicher;
    // The zoom slider's position, and the scroll bars for the window size.
    std::function<int32_t()> ZoomPosition;
    std::function<void(int32_t)> SetZoomPosition;
    std::function<void()> UpdateScrollBars;

private:
    TZKWPainter& FPainter;
};
