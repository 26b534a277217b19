#pragma once

// The picture classes of this folder in the class library's registry:
// "TZG", "GIF" and "zkl" (the previews of layout files). Registered at
// start-up, unregistered at shutdown.

#include <QByteArray>
#include <QString>

void InitPictureFormats();
void DonePictureFormats();

// Whether the file is read through the registry: its extension has a
// picture class there and the drawing toolkit cannot decode it itself
// (TZG pictures, the previews of layout files).
bool ReadThroughRegistry(const QString& FileName);
// The bytes of a picture file as the drawing toolkit decodes them: a file
// read through the registry comes as a PNG of the picture its class
// loaded, every other file as it is; empty when the file cannot be read.
// A file that its class cannot decode raises that class's error.
QByteArray PictureFileBytes(const QString& FileName);
