/*
 * Wires the progress callbacks of the calendar-print, layout and image-cache layers to the
 * progress line and the status window. Position reports paint the line, and step reports advance
 * the line or the status window. Each callback checks its target for null when it is called, so a
 * report made while that target does not exist is dropped. Shutdown clears the callbacks before
 * the progress line goes.
 */
#include "app/progress_reports.h"

#include "base/status.h"
#include "calendar_data/kalender_dateien.h"
#include "controls/progress.h"
#include "document/layout_progress.h"
#include "pictures/image_cache.h"

#include <algorithm>
#include <limits>

namespace {

// Readers report stream positions; the line counts in 32 bits.
void PaintProgressPosition(int64_t Position)
{
    // For example, a position of 5000000000 paints as 2147483647, and a negative one paints as 0.
    if (ProgressLine)
        ProgressLine->PaintLine(static_cast<int32_t>(
            std::clamp<int64_t>(Position, 0, std::numeric_limits<int32_t>::max())));
}

}  // namespace

void InitProgressReports()
{
    InitProgress();
    OnKalenderDruckFortschritt = PaintProgressPosition;
    OnLayoutFortschritt = PaintProgressPosition;
    OnLayoutSchritt = [] {
        if (ProgressLine)
            ProgressLine->OneStep();
    };
    OnStatusSchritt = [] {
        if (FrmStatus)
            FrmStatus->OneStep();
    };
    OnImageCacheStep = OnStatusSchritt;
    OnImageCacheProgress = PaintProgressPosition;
}

void DoneProgressReports()
{
    OnImageCacheProgress = nullptr;
    OnImageCacheStep = nullptr;
    OnStatusSchritt = nullptr;
    OnLayoutSchritt = nullptr;
    OnLayoutFortschritt = nullptr;
    OnKalenderDruckFortschritt = nullptr;
    DoneProgress();
}
