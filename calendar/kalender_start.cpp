/*
 * Creates and releases the drawing objects shared by the page marks, and installs the callback
 * through which calendar data asks for the current calendar's holiday selection, appointment
 * group, school holidays and state. InitLayoutKalender must run before any of them is used.
 * DoneLayoutKalender tears down in reverse order, with the page templates last.
 */
#include "calendar/layout_kalender.h"

#include "calendar_data/layout_feiertage.h"
#include "drawing/gp_ext_pen.h"
#include "platform/gdiplus/gp_brush.h"

std::unique_ptr<TGPHatchBrush> DruckbereichBrush;
std::unique_ptr<TGPExtPen> TrennerPenBlau;
std::unique_ptr<TGPExtPen> TrennerPenGelb;

void InitLayoutKalender()
{
    InitLayoutVorlagen();
    DruckbereichBrush = std::make_unique<TGPHatchBrush>(HatchStyleCross, 0xFFFFFF00, 0x00FFFFFF);
    // Blue dashes, and yellow ones in their gaps.
    TrennerPenBlau = std::make_unique<TGPExtPen>(0xFF0000FF, 1.0f);
    TrennerPenBlau->SetExtDashStyle(edsDashLong10);
    TrennerPenGelb = std::make_unique<TGPExtPen>(0xFFFFFF00, 1.0f);
    TrennerPenGelb->SetExtDashStyle(edsDashLong10);
    TrennerPenGelb->SetInverseDash(true);
    // The calendar is looked up on each call, so the answer follows whichever calendar is current.
    // With none, the default-constructed selection is returned.
    OnLayoutKalenderWahl = [] {
        TLayoutKalenderWahl wahl;
        if (const TLayoutKalender* kalender = GetLayoutKalender()) {
            wahl.Feiertage = &kalender->Feiertage();
            wahl.Gruppe = kalender->TerminGruppe();
            wahl.Schulferien = kalender->Schulferien();
            wahl.Bundesland = kalender->Bundesland();
        }
        return wahl;
    };
}

void DoneLayoutKalender()
{
    OnLayoutKalenderWahl = nullptr;
    TrennerPenGelb.reset();
    TrennerPenBlau.reset();
    DruckbereichBrush.reset();
    DoneLayoutVorlagen();
}
