#pragma once

// The building blocks the print and export dialogs lay out their controls
// with: captioned group boxes, radio buttons, checked check boxes, caption
// and value rows and the image buttons of their button row.

#include "controls/image_buttons.h"

#include <QString>

class QGridLayout;
class QLayout;
class QWidget;
class TInfoLabel;
class TLumGroupBox;
class TMyCheckBox;
class TMyRadioButton;

TLumGroupBox* Gruppe(const QString& Caption);
// Added to Layout.
TMyRadioButton* Radio(const QString& Caption, QLayout* Layout);
// Checked, added to Layout.
TMyCheckBox* Check(const QString& Caption, QLayout* Layout);
// A caption and a left-aligned value in the next row of Grid.
TInfoLabel* Info(QGridLayout* Grid, const QString& Caption);
// 105 x 30 pixels.
TImgButton* Knopf(TImgButtonKind Kind, const QString& Caption, QWidget* Parent);
