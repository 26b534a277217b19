#pragma once

#include "platform/vcl/colors.h"
#include "platform/vcl/geometry_types.h"
#include "platform/vcl/shift_state.h"

#include <QPixmap>
#include <QString>

#include <cstdint>
#include <initializer_list>
#include <vector>

class QCheckBox;
class QPainter;
class QRect;
class QWidget;

// Screen scaling: the user interface is designed for 96 DPI. Qt already
// scales to the device, so this works on logical pixels.
extern int32_t ScreenDPI;  // 96 until UpdateScreenScale runs
extern bool DPIScaling;    // ScreenDPI is not 96
extern float DPIFactor;    // ScreenDPI / 96

// Takes ScreenDPI from the screen at (form left + 1, form top + 1), or the
// form's or the primary screen; returns DPIFactor.
float UpdateScreenScale(const QWidget& form);
int32_t ScaleToDPI(int32_t n);
int32_t UnscaleFromDPI(int32_t n);
TRect ScaledRect(int32_t left, int32_t top, int32_t right, int32_t bottom);

// Whether controls draw with the widget style (true, the default) or in the
// classic hand-drawn look; tests switch it off to reach the classic look.
bool StyleServicesEnabled();
void SetStyleServicesEnabled(bool Value);

// A one-pixel edge on the rectangle's outermost pixels: raised (button
// highlight top left, button shadow bottom right) or sunken.
void DrawEdge(QPainter& painter, const QRect& r, bool raised);

// The class library's three-dimensional frame: Width one-pixel rings, top
// and left in TopColor, bottom and right in BottomColor; the rectangle is
// inset by Width.
void Frame3D(QPainter& painter, QRect& rect, TColor TopColor, TColor BottomColor, int Width);

// Windows' edge drawing: the outer and inner bevel kinds of Edge on the
// sides of Flags; with BF_ADJUST the rectangle is inset by what was drawn.
enum TEdgeKind : uint32_t {
    BDR_RAISEDOUTER = 0x1, BDR_SUNKENOUTER = 0x2, BDR_RAISEDINNER = 0x4, BDR_SUNKENINNER = 0x8
};
enum TEdgeFlag : uint32_t {
    BF_LEFT = 0x1, BF_TOP = 0x2, BF_RIGHT = 0x4, BF_BOTTOM = 0x8, BF_RECT = 0xF,
    BF_SOFT = 0x1000, BF_ADJUST = 0x2000, BF_FLAT = 0x4000, BF_MONO = 0x8000
};
void DrawEdges(QPainter& painter, QRect& rect, uint32_t Edge, uint32_t Flags);

// The program's main form, which the main window sets when it is created.
void SetMainForm(QWidget* form);
QWidget* MainForm();
// The window a dialog opened now belongs to: the active window, or the
// main form while no window of the program is active.
QWidget* DialogOwner();

enum TDlgPos { poDefault, poScreenCenter, poAppCenter, poParentCenter, poActiveCenter };

// Places a form by the rule, falling back from the parent to the
// application to the screen where the one asked for is missing.
void PositionForm(QWidget& form, TDlgPos dlgPos);
// Centres a form on the main form when the screen is at least 700 pixels
// wide and there is one; else a sizeable form takes the screen's size and
// is centred on the screen.
void CenterFormOnMainForm(QWidget& form);

// When exactly one of the boxes is checked it is disabled (it cannot be
// cleared) and the others enabled; otherwise all are enabled.
void KeepOneChecked(std::initializer_list<QCheckBox*> boxes);
void KeepOneChecked(const std::vector<QCheckBox*>& boxes);

// The shift keys and mouse buttons held now.
TShiftState GetShiftState();

// Text drawn etched: once moved by one pixel in the button highlight
// colour, then in place in the button shadow colour. Flags are Qt's text flags.
void DrawEtchedText(QPainter& painter, const QString& text, const QRect& rect, int flags);

// An owner-drawn menu item with a picture column.
struct TMenuItemDrawInfo {
    QString Caption;     // with "&" before the accelerator key
    QString ShortCut;    // the shortcut's text, empty for none
    QPixmap Image;       // null when the item has no valid picture
    int ImageWidth = 16; // the width of the menu's pictures
    bool Checked = false;
    bool Enabled = true;
};
enum TOwnerDrawStateFlag : uint16_t {
    odSelected = 0x0001,
    odGrayed = 0x0002,
    odDisabled = 0x0004,
    odChecked = 0x0008,
    odFocused = 0x0010,
    odDefault = 0x0020,
    odHotLight = 0x0040,
    odInactive = 0x0080,
    odNoAccel = 0x0100,
    odNoFocusRect = 0x0200,
    odComboBoxEdit = 0x1000,
};
using TOwnerDrawState = uint16_t;
// Fills the text area with the painter's brush and writes caption and
// shortcut with its pen; the picture column gets the menu colour.
void DrawMenuItemWithImage(QPainter& painter, const TMenuItemDrawInfo& item, const QRect& rect,
                           TOwnerDrawState state);
