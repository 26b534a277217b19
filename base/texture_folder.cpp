/*
 * Builds the texture folder path below the common data folder, with PathDelim after each part.
 */
#include "base/texture_folder.h"

#include "base/basics_folders.h"

QString GetTextureFolder()
{
    return GetCommonDataFolder() + QStringLiteral("Gemeinsame Dateien") + PathDelim + QStringLiteral("Füllmuster")
           + PathDelim + QStringLiteral("Texturen") + PathDelim;
}
