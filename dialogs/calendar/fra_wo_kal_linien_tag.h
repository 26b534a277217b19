#pragma once

// The week calendar's page "Linien in Tagesfeld": the horizontal lines of
// the day field with one style, and the vertical lines dividing it into
// equal columns, each picked in a preview and given its own style.

#include "dialogs/calendar/kalender_frame.h"
#include "platform/gdiplus/gp_types.h"

class QGroupBox;
class TFeldWochenKal;
class TLineStyleBox;
class TLinienVorschau;
class TLumCheckPanel;
class TMyGraphics;
class TTagGitterLinie;

class TFraWoKalLinienTag : public TKalenderFrame {
    Q_OBJECT
public:
    explicit TFraWoKalLinienTag(QWidget* Parent = nullptr);
    ~TFraWoKalLinienTag() override;

    void SetInfos(TFeldWochenKal* Feld);
    // Shows Linie, or none, in the line group; writes nothing.
    void SelectLine(TTagGitterLinie* Linie);
    TTagGitterLinie* TagGitterLinie() const { return FTagGitterLinie; }
    const TGPRectF& TagZellRect() const { return FTagZellRect; }

    TLumCheckPanel* CPTagHorzLinien;
    TFloatInput* FITFLinienDicke;
    TLumColorBox* CBTFLinienFarbe;
    TMyCheckBox* CBTagHLNichtSa;
    TMyCheckBox* CBTagHLNichtSo;
    TMyCheckBox* CBTagHLLeerFeld;
    TLumCheckPanel* CPTagGitterLinien;
    TIntInput* IITagSpalten;
    TLinienVorschau* PBTagGitter;
    QGroupBox* GBTagGitterLinie;
    TLineStyleBox* LSBTagGLStil;
    TMyCheckBox* CBInDatZeileOben;
    TMyCheckBox* CBInDatZeileUnten;
    TMyCheckBox* CBTagVLNichtSa;
    TMyCheckBox* CBTagVLNichtSo;
    TMyCheckBox* CBTagVLLeerFeld;

protected:
    void ShowInfos() override;

private:
    void BerechneZelle();
    void PaintPreview(TMyGraphics& Graphics);
    void GruppeFreigabe();

    TFeldWochenKal* FFeld = nullptr;
    TTagGitterLinie* FTagGitterLinie = nullptr;
    TGPRectF FTagZellRect;
};
