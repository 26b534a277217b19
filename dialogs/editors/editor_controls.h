#pragma once

// Small builders the editor frames share: labels, picture buttons with a
// hint, number inputs that show the frame's range message, the
// colour-box handler that runs the colour dialog with opacity, and the
// scaling of frames made at run time.

#include "controls/color_stuff.h"

#include <QRect>
#include <QString>

class QLabel;
class QWidget;
class TExtDialog;
class TFloatInput;
class TImgSpeedBtn;
class TLumColorBox;
class TLumPanel;
class TMyCheckBox;
class TMyRadioButton;

// The colour dialog with opacity on the box's colour; Changed on confirmation.
TLCBBtnClick ColorDialogClick();

// A frame made at run time scales its children from 96 DPI to the screen.
void ScaleFrameToDPI(QWidget* Frame);

QLabel* AddLabel(QWidget* Parent, const QString& Text, int X, int Y);
TMyRadioButton* AddRadio(QWidget* Parent, const QString& Caption, const QRect& Geometry);
TMyCheckBox* AddCheckBox(QWidget* Parent, const QString& Caption, const QRect& Geometry);
// A panel without bevels.
TLumPanel* AddPanel(QWidget* Parent, const QRect& Geometry);
// A colour box whose button runs the colour dialog with opacity.
TLumColorBox* AddColorBox(QWidget* Parent, const QRect& Geometry);
// A speed button showing the default picture of Kind.
TImgSpeedBtn* AddPictureButton(QWidget* Parent, int Kind, const QString& Hint, const QRect& Geometry);
// A number input from Min to Max in steps of Increment with Precision
// decimals; a typed value outside shows Message with the bounds.
TFloatInput* AddFloatInput(QWidget* Parent, const QRect& Geometry, double Min, double Max, double Increment,
                           int Precision, TExtDialog* Message);
