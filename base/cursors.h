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
};

// Registers the ten cursors (needs the GUI application).
void RegisterCustomCursors();
// Registers a cursor under a number, replacing one registered before.
void SetScreenCursor(int32_t number, const QCursor& cursor);
// The cursor of that number; the arrow for a number nothing is registered under.
QCursor ScreenCursor(int32_t number);
