#pragma once

// Small builders that forms made at run time share: placed labels, radio
// buttons, check boxes, bare panels, colour boxes that run the colour
// dialog, picture buttons, and the scaling of a finished frame to the
// screen's DPI.

#include "controls/color_stuff.h"

#include <QList>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;
class TImgButton;
class TImgSpeedBtn;
class TLumColorBox;
class TLumGroupBox;
class TLumPanel;
class TMyCheckBox;
class TMyRadioButton;

// The colour dialog with opacity on the box's colour; Changed on confirmation.
TLCBBtnClick ColorDialogClick();

// A frame made at run time scales its children from 96 DPI to the screen.
void ScaleFrameToDPI(QWidget* Frame);

// A label at (X, Y), as wide and high as its text.
QLabel* AddLabel(QWidget* Parent, const QString& Text, int X, int Y);
// Moves Control right of Label when the label's text runs into it (the
// screen's fonts can be wider than the designed ones); its right edge
// stays where it was.
void PlaceBeside(const QWidget* Label, QWidget* Control);
// A caption with runs of spaces where inputs sit ("Um      Tage, wenn
// ..."), given the inputs in the order of their gaps: the label keeps the
// text before the first gap, each input follows the text before it (never
// left of where it was placed), and the text after each input is a label
// of its own beside it. The new labels, in order.
QList<QLabel*> SplitLabelAroundInputs(QLabel* Label, const QList<QWidget*>& Inputs);
TMyRadioButton* AddRadio(QWidget* Parent, const QString& Caption, const QRect& Geometry);
TMyCheckBox* AddCheckBox(QWidget* Parent, const QString& Caption, const QRect& Geometry);
// A panel without bevels.
TLumPanel* AddPanel(QWidget* Parent, const QRect& Geometry);
// A framed group with its caption at the top left.
TLumGroupBox* AddGroup(QWidget* Parent, const QString& Caption, const QRect& Geometry);
// A colour box whose button runs the colour dialog with opacity.
TLumColorBox* AddColorBox(QWidget* Parent, const QRect& Geometry);
// A speed button showing the default picture of Kind.
TImgSpeedBtn* AddPictureButton(QWidget* Parent, int Kind, const QString& Hint, const QRect& Geometry);
// A push button with a caption and no picture.
TImgButton* AddButton(QWidget* Parent, const QString& Caption, const QRect& Geometry);
