#pragma once

// Connects the picture source and effects dialog to the main window's
// "Bild-Eigenschaften" and to the fill chooser's picture button, and its
// source frame to the online gallery.

void InitPictureDialogHooks();
void DonePictureDialogHooks();
