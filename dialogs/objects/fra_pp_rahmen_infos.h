#pragma once

// The border of the passepartout: how wide the mat is between its outer
// and inner form, the mat's fill, and its outer and inner line.

#include "platform/vcl/vcl_object.h"

#include <QWidget>

#include <memory>

class QLabel;
class TExtDialog;
class TFeldPassepartout;
class TFloatInput;
class TFraFuellung3;
class TFraPPInnerSize;
class TLineStyleBox;
class TLumPanel;
class TMyCheckBox;

class TFraPPRahmenInfos : public QWidget, public TObject {
    Q_OBJECT
public:
    explicit TFraPPRahmenInfos(QWidget* Parent = nullptr);
    ~TFraPPRahmenInfos() override;

    // Binds and loads.
    void SetInfos(TFeldPassepartout* Infos);

    TFraPPInnerSize* FraInnerSize;
    TFraFuellung3* FraFuellung;
    TLineStyleBox* LSBOuterLine;
    TLineStyleBox* LSBInnerLine;
    // The raised look of the border is loaded but not offered.
    TLumPanel* PnErhaben;
    TMyCheckBox* CBErhaben;
    TFloatInput* FIEffektBreite;
    std::unique_ptr<TExtDialog> MsgRangeError;

    TNotifyEvent OnChanged;

private:
    void Changed();

    TFeldPassepartout* FInfos = nullptr;
    bool FUpdating = false;
};
