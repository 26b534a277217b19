#pragma once

// What the print and export dialogs share: the building blocks they lay
// out their controls with (captioned group boxes, radio buttons, checked
// check boxes, caption and value rows, image buttons and their button
// row), and their page list and period.

#include "controls/image_buttons.h"

#include <QList>
#include <QString>

#include <cstdint>

class QGridLayout;
class QHBoxLayout;
class QLayout;
class QListWidget;
class QWidget;
class TInfoLabel;
class TLayoutKalender;
class TLumGroupBox;
class TMyCheckBox;
class TMyRadioButton;

TLumGroupBox* Gruppe(const QString& Caption);
// Added to Layout.
TMyRadioButton* Radio(const QString& Caption, QLayout* Layout);
// Checked, added to Layout.
TMyCheckBox* Check(const QString& Caption, QLayout* Layout);
// A left-aligned value field, 200 pixels wide at least.
TInfoLabel* InfoFeld();
// A caption and an InfoFeld in the next row of Grid.
TInfoLabel* Info(QGridLayout* Grid, const QString& Caption);
// Sets the field's text and widens it to show the text whole.
void ZeigeGanz(TInfoLabel& Label, const QString& Text);
// 105 x 30 pixels.
TImgButton* Knopf(TImgButtonKind Kind, const QString& Caption, QWidget* Parent);
// The button row at the right: the default button captioned OKCaption,
// which closes the dialog only when its handler says so, "Abbrechen" and
// "Hilfe".
QHBoxLayout* Knopfzeile(QWidget* Parent, const QString& OKCaption, TImgButton*& OK, TImgButton*& Abbrechen,
                        TImgButton*& Hilfe);

// The keys of the checked entries of a page list.
QList<int32_t> MarkierteSeiten(const QListWidget& Liste);

// The calendar's period length from the 1st of SMonat of SJahr: its last
// month and year, and the text "Januar 2021 - Dezember 2021".
QString AndererZeitraum(const TLayoutKalender& Kalender, int32_t SMonat, int32_t SJahr, int32_t& EMonat,
                        int32_t& EJahr);

// The print range: the chosen period for a flip calendar from another
// start month, else the calendar's whole period.
void SetzeDruckbereich(TLayoutKalender& Kalender, bool AndererStart, int32_t SMonat, int32_t SJahr, int32_t EMonat,
                       int32_t EJahr);
