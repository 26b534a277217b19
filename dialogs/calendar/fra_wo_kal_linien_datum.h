#pragma once

// The week calendar's page "Linien in Datumsfeld": the grid lines inside
// the date field, picked in a preview of the date cell and given a style
// and the grid positions they run between.

#include "dialogs/calendar/kalender_frame.h"
#include "platform/gdiplus/gp_types.h"
#include "platform/vcl/geometry_types.h"

class QGroupBox;
class TFeldWochenKal;
class TImgSpeedBtn;
class TLineStyleBox;
class TLinienVorschau;
class TLumCheckPanel;
class TMyGraphics;
class TTagGitterLinie;

class TFraWoKalLinienDatum : public TKalenderFrame {
    Q_OBJECT
public:
    explicit TFraWoKalLinienDatum(QWidget* Parent = nullptr);
    ~TFraWoKalLinienDatum() override;

    void SetInfos(TFeldWochenKal* Feld);
    // Shows Linie, or none, in the line group; writes nothing.
    void SelectLine(TTagGitterLinie* Linie);
    TTagGitterLinie* DatGitterLinie() const { return FDatGitterLinie; }
    const TGPRectF& DatZellRect() const { return FDatZellRect; }

    TLumCheckPanel* CPDatGitterLinien;
    TLinienVorschau* PBDatGitter;
    QGroupBox* GBDatGitterLinie;
    TLineStyleBox* LSBDatGLStil;
    TIntInput* IIDatGLStartIdx;
    TIntInput* IIDatGLEndeIdx;
    TImgSpeedBtn* BtnDatGLReset;

protected:
    void ShowInfos() override;

private:
    // The cell fitted into the preview; false while the object has no
    // cell width.
    bool BerechneZelle();
    void PaintPreview(TMyGraphics& Graphics);
    void Klick(const TPoint& P);
    void GruppeFreigabe();

    TFeldWochenKal* FFeld = nullptr;
    TTagGitterLinie* FDatGitterLinie = nullptr;
    TGPRectF FDatZellRect;
};
