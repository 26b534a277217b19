#pragma once

// The cell position frame, embedded in every page that places something
// inside one cell of a calendar object: the cell drawn to scale and divided
// into a grid of equal units, the unit counts, and the rectangle of units
// the picked content occupies, marked with the mouse. It holds no model
// data: the host answers the cell size and takes counts and rectangles.

#include "dialogs/calendar/einheiten_raster.h"
#include "platform/vcl/geometry_types.h"
#include "platform/vcl/vcl_object.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

class QLabel;
class TExtDialog;
class TFormatLabel;
class TIntInput;
class TLumPanel;
class TMyCheckBox;

// Which cell a cell page edits; the ordinal is what the pages test.
enum TKalFeldTabType : uint8_t {
    kfttTagesfeld,
    kfttFerien,
    kfttPersonen,
    kfttRessourcen,
    kfttDatumOben,
    kfttDatumUnten,
    kfttFerienOben,
    kfttFerienUnten,
};

using TKalFeldChanged = std::function<void(TObject* Sender, int32_t Spalten, int32_t Zeilen)>;
using TKalFeldLageChanged = std::function<void(TObject* Sender, const TRect& Lage)>;
using TKalFeldGroesse = std::function<void(TObject* Sender, float& Breite, float& Hoehe)>;
using TKalFeldKomplett = std::function<void(TObject* Sender, TRect& Komplett)>;

class TFraKalFeldLage;

// The drawn cell; the frame paints it and follows the mouse on it.
class TKalGitterBox : public QWidget {
    Q_OBJECT
public:
    explicit TKalGitterBox(TFraKalFeldLage* Frame, QWidget* Parent);

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

private:
    TFraKalFeldLage* FFrame;
};

class TFraKalFeldLage : public QWidget, public TObject {
    Q_OBJECT
public:
    explicit TFraKalFeldLage(QWidget* Parent = nullptr);
    ~TFraKalFeldLage() override;

    // Once after creation: the cell this frame serves and its name
    // ("Tagesfeld" or "Datumsfeld").
    void InitFrame(TKalFeldTabType ParentTabType, const QString& Feldname);
    // Shows counts the host bound or another page changed; raises nothing.
    void UpdateInfos(int32_t Spalten, int32_t Zeilen, bool Komplett);

    const TRect& EinhSelected() const { return FEinhSelected; }
    void SetEinhSelected(const TRect& Value);
    bool Komplett() const { return FKomplett; }
    TKalFeldTabType ParentTabType() const { return FParentTabType; }
    // The frame's state passes to every control on it.
    void SetEnabled(bool Value);
    bool Enabled() const;

    // From the last paint with the box enabled.
    int32_t AktFeldLinks() const { return FRaster.Feld.Left; }
    int32_t AktFeldOben() const { return FRaster.Feld.Top; }
    int32_t EinhBreite() const { return FRaster.EinhBreite; }
    int32_t EinhHoehe() const { return FRaster.EinhHoehe; }

    TLumPanel* PnTagEinheiten;
    TFormatLabel* LbTagInfo;
    QLabel* LBTagBreite;
    QLabel* LbTagHoehe;
    TIntInput* IISpalten;
    TIntInput* IIZeilen;
    TMyCheckBox* CBGitterAnzeigen;
    QLabel* LbTagInfo2;
    TKalGitterBox* PBGitter;
    std::unique_ptr<TExtDialog> MsgRangeError;

    TKalFeldChanged OnChanged;
    TKalFeldLageChanged OnLageChanged;
    TKalFeldGroesse OnGetGroesse;
    TKalFeldKomplett OnGetKomplett;

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    friend class TKalGitterBox;

    void PBGitterPaint(QPainter& Canvas);
    void IIChangeValue();
    // The mouse marks nothing on the complete content of a content page.
    bool MausGesperrt() const;
    void MausDown(int X, int Y);
    void MausMove(int X, int Y);
    void MausUp();

    TKalFeldTabType FParentTabType = kfttTagesfeld;
    bool FKomplett = false;
    bool FUpdating = false;
    TEinheitenRaster FRaster;
    TRect FEinhSelected;
};
