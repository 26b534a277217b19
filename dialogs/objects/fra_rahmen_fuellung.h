#pragma once

// The page "Rahmen + Füllung" of a filled object: the border frame over
// the fill panel, and whether border and fill turn with the object. The
// frame writes into the bound object and reports each kind of change.

#include "platform/vcl/vcl_object.h"

#include <QWidget>

class TFeldFlaeche;
class TFraFuellung3;
class TFraRahmen3;
class TMyCheckBox;

class TFraRahmenFuellung : public QWidget, public TObject {
    Q_OBJECT
public:
    explicit TFraRahmenFuellung(QWidget* Parent = nullptr);
    ~TFraRahmenFuellung() override;

    // Binds and loads.
    void SetFeld(TFeldFlaeche* Feld);
    // The state of "Rahmen:".
    bool GetDoFill() const;

    TNotifyEvent OnChangeFuellung;
    TNotifyEvent OnChangeRahmen;
    TNotifyEvent OnChangeDrehen;

    TFraRahmen3* FraRahmen;
    TFraFuellung3* FraFuellung;
    TMyCheckBox* CBMitDrehen;

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    void Fire(const TNotifyEvent& Event);

    TFeldFlaeche* FFeld = nullptr;
    bool FUpdating = false;
};
