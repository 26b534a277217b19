#pragma once

#include <QString>

// The folder of the texture pictures that texture patterns tile, ending with
// PathDelim: the common data folder + "Gemeinsame Dateien/Füllmuster/Texturen/".
QString GetTextureFolder();
