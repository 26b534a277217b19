#pragma once

// The adjustment values of a parametric shape form, in percent: one value
// for all sides or corners, or one per side or corner as the form's kind
// of adjustment says (left and right, top and bottom, two opposite
// corners, four sides or four corners). Every value goes straight into the
// bound values, which reshape their outline.

#include "platform/vcl/vcl_object.h"
#include "shapes/ext_polygons.h"

#include <QPoint>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

class QLabel;
class QStackedWidget;
class TExtDialog;
class TFloatInput;
class TGPExtPolygonInfos;
class TLumGroupBox;
class TMyRadioButton;

class TFraShape : public QWidget, public TObject {
    Q_OBJECT
public:
    explicit TFraShape(QWidget* Parent = nullptr);
    ~TFraShape() override;

    // Binds and loads, then lays out for AlterValues.
    void SetInfos(TGPExtPolygonInfos* Infos, TGPExtAlterValues AlterValues);
    // Lays the frame out for a kind of adjustment; loads nothing.
    void UpdateProperties(TGPExtAlterValues AlterValues);

    TNotifyEvent OnChange;

    QStackedWidget* PCGleich;
    QWidget* TSSymetrisch;
    QWidget* TSGleich;
    TMyRadioButton* RBGleicheWerte;
    TFloatInput* FIGleich;
    TMyRadioButton* RBVerschieden;
    TLumGroupBox* GBVerschieden;
    QStackedWidget* PCVerschieden;
    QWidget* TSOhne;
    QWidget* TSLeftRight;
    QWidget* TSTopBottom;
    QWidget* TS_TL_BR;
    QWidget* TS_TR_BL;
    QWidget* TSCorners;
    QWidget* TSSides;
    TFloatInput* FIValue1;
    TFloatInput* FIValue2;
    TFloatInput* FIValue3;
    TFloatInput* FIValue4;
    std::unique_ptr<TExtDialog> MsgRangeError;

private:
    QWidget* AddValuePage(std::initializer_list<std::pair<const char*, QPoint>> Labels);
    void Place(TFloatInput* Input, QWidget* Page, int X, int Y);
    void SetSymetrisch(bool Value);
    void Write(const std::function<void()>& Action);

    TGPExtPolygonInfos* FInfos = nullptr;
    bool FUpdating = false;
};
