#pragma once

#include <QString>

// The folders Windows names, with their Linux meaning. Every one follows
// HOME and the XDG variables, so tests can move them into a temporary place.
enum class TKnownFolder {
    LocalAppData,    // $XDG_DATA_HOME (~/.local/share)
    RoamingAppData,  // $XDG_CONFIG_HOME (~/.config)
    CommonAppData,   // the installed, read-only data folder
    Documents,
    Pictures,
    Desktop,
    Fonts,           // the user's font folder (~/.local/share/fonts)
    ProgramFiles,    // the folder of the program file
    Temp,
};

// The folder's path without a trailing separator; empty when it has none.
QString KnownFolderPath(TKnownFolder folder);

// The installed data folder: $ZEITKORB_DATA_DIR when set, else
// <program folder>/../share/zeitkorb, else <program folder>/data.
QString InstalledDataPath();
