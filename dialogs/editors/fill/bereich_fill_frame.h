#pragma once

// The fill panel in the area dialog: it edits a copy of the area's fill
// and hands it to the area on confirmation.

#include "dialogs/common/dlg_bereich_layout.h"

#include "dialogs/editors/fill/fra_fuellung3.h"

#include <QPointer>

class TFraBereichFuellung : public TBereichFillFrame {
public:
    explicit TFraBereichFuellung(QWidget* Parent);
    ~TFraBereichFuellung() override;

    QWidget* Widget() override;
    void SetTitle(const QString& Title) override;
    void SetFillInfo(const TFillInfo& Fill, bool PictureAllowed, TLayoutBereich* Bereich) override;
    void GetFillInfo(TLayoutBereich& Bereich) override;
    void FreeFillInfo() override;

    TFraFuellung3* Frame() const { return FFrame; }

private:
    // Ours, also after the dialog made it its child; gone with a parent
    // that went first.
    QPointer<TFraFuellung3> FFrame;
};

// Makes the area dialog take its fill frame from here.
void RegisterBereichFillFrame();
