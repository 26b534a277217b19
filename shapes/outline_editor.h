#pragma once

// The outline editor's program-wide state: the shape the keyboard speaks
// to, the outline or shape in free rotation, the cursors, the two popup
// menus shared by all shapes, the copy buffers and the key filter. An
// outline or shape clears the references to itself when it is freed.

#include <QString>

#include <cstdint>
#include <memory>

class QAction;
class QMenu;
class TGPExtPolygon;
class TGPExtPolygonOwner;
class TGPExtPolygons;
class TMyImageList;

extern TGPExtPolygons* ActiveShape;
extern TGPExtPolygon* RotatingOutline;
extern TGPExtPolygons* RotatingShape;

// The editor's cursors in the screen cursor table.
enum : int32_t {
    crEPMove = 2200,        // over the centre handle
    crEPSizeH = 2201,       // over the left and right handles
    crEPSizeV = 2202,       // over the top and bottom handles
    crEPSizeNOSW = 2203,    // over the top-right and bottom-left handles
    crEPSizeNWSO = 2204,    // over the top-left and bottom-right handles
    crEPMovePoint = 2205,   // over a point or control point
    crEPNewPoint = 2206,    // Ctrl: a control point can be added here
    crEPDelPoint = 2207,    // Ctrl: the control point here can be removed
    crEPAddPart = 2208,     // Shift: the part can be split here
    crEPRotate1 = 2209,     // over the outline in free rotation
    crEPRotate2 = 2210,     // a free rotation is grabbed
};

// Virtual key numbers the keyboard filter hands on.
constexpr uint32_t VK_SHIFT = 0x10;
constexpr uint32_t VK_CONTROL = 0x11;

// The popup menus, shared by all shapes and bound to one at every right
// click; MenuImages holds a copy of every item's 16 × 16 picture.
extern QMenu* PartMenu;
// The shape the menus were last bound to; cleared when it is freed.
extern TGPExtPolygons* MenuShape;
extern QMenu* ObjectMenu;
extern TMyImageList* MenuImages;

// The copy buffers: one outline without a parent, or a whole shape.
extern std::unique_ptr<TGPExtPolygon> CopiedOutline;
extern std::unique_ptr<TGPExtPolygons> CopiedShape;

void CopyOutline(const TGPExtPolygon& Source);
void CopyShape(const TGPExtPolygons& Source);
// A new copy of the copied outline with Parent as its parent; null when no
// outline was copied.
std::unique_ptr<TGPExtPolygon> PasteOutline(TGPExtPolygonOwner* Parent);

// A menu item of that caption appended to Owner; with ResName the picture
// of that name ("BM_…") is its icon and is added to MenuImages.
QAction* NewMenuItem(QMenu* Owner, const QString& Caption, const QString& ResName);
// Needs the GUI application.
void CreateEditorMenus();
void FreeEditorMenus();

// Loads the eleven cursors 2200 to 2210 into the screen cursor table.
void LoadEditorCursors();

// The key filter: every event goes on unchanged; presses and releases of
// Shift and Ctrl that are no auto-repeats also reach ActiveShape.
void InstallPolygonKeyboardHook();
void RemovePolygonKeyboardHook();

// The shape module's start-up and end: the outline pens, the cursors, the
// thumbnails, the menus and the key filter; the end in reverse.
void InitOutlineEditor();
void DoneOutlineEditor();
