#pragma once

// The dialogs are placed by coordinates laid out for Windows faces, and the
// faces of a Linux desktop run wider. A caption (label, check box, radio
// button, push button) narrower or lower than its text needs takes the
// room beside it when that room is free: inside its parent and clear of
// every other control there.

class QWidget;

// Widens the placed captions among Root's descendants where there is room.
void FitCaptions(QWidget& Root);
