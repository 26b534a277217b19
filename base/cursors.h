#pragma once

#include <QCursor>

#include <cstdint>

// The program's own cursors, by their numbers in the screen's cursor table.
enum : int32_t {
    crHandZu = 98,     // closed hand: dragging the view
    crHand = 99,       // open hand
    crMove = 100,      // moving
    crRotate = 101,    // rotating
    crAddObj = 102,    // adding an object
    crCenter = 103,    // centre point
    crZoomIn = 104,    // zooming in
    crZoomOut = 105,   // zooming out
    crEditCross = 106, // editing cross
    crPipette = 107,   // colour pipette
    // Editing the path a text runs along.
    crAddCtrlPtr = 202,  // a point can be added on the curve here
    crDelCtrlPtr = 203,  // the point under the mouse can be deleted
    crMoveCtrlPtr = 204, // the point under the mouse can be moved
    crVertCtrlPtr = 205, // an end point of the path
    // Guide lines.
    crLineRotate = 206, // turning a line about its rotation point
    crLineMove = 207,   // moving a line in any direction
    crLineHMove = 208,  // moving a line horizontally
    crLineVMove = 209,  // moving a line vertically
    // Inserting an object of each kind.
    crObjText = 301,
    crObjSammel = 302,
    crObjBild = 303,
    crObjFlaeche = 304,
    crObjForm = 305,
    crObjLinie = 306,
    crObjGrafik = 307,
    crObjObjekt = 308,
    crObjRahmen = 309,
    crObjKalender = 310,
    crObjKalBilder = 311,
    crObjTabelle = 312,
    crObjStrichcode1D = 313,
    crObjWochenKal = 314,
    crObjNotizen = 315,
    crObjMengentext = 316,
    crObjShape = 317,
    crObjGrafiktext = 318,
    crObjCLPGHS = 319,
    crObjStrichcode2D = 320,
    crObjVarText = 321,
    crObjNWKTabelle = 322,
    crObjNWKTonnen = 323,
    crObjPassepartout = 324,
};

// The class library's default cursor number: no program-wide cursor.
constexpr int32_t crDefault = 0;
// The class library's standard cursors, by their (negative) numbers.
enum : int32_t {
    crSizeNESW = -6,   // diagonal north-east/south-west sizing
    crSizeNS = -7,     // vertical sizing
    crSizeNWSE = -8,   // diagonal north-west/south-east sizing
    crSizeWE = -9,     // horizontal sizing
    crHourGlass = -11, // busy
    crDrag = -12,      // dragging
    crHandPoint = -21, // pointing hand
    crSizeAll = -22,   // moving
};

// Registers the eighteen cursors (needs the GUI application).
void RegisterCustomCursors();
// Registers the cursors 301 to 324 of inserting objects (needs the GUI
// application): a cross with the kind's short mark beside it.
void RegisterObjectCursors();
// Registers a cursor under a number, replacing one registered before.
void SetScreenCursor(int32_t number, const QCursor& cursor);
// The cursor of that number: a standard cursor by its shape; the arrow for
// a number nothing is registered under.
QCursor ScreenCursor(int32_t number);

// The program-wide screen cursor by number: anything but crDefault is shown
// over every window (Qt's override cursor) until crDefault comes back.
void SetScreenCursorNumber(int32_t number);
int32_t ScreenCursorNumber();
