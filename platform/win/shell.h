#pragma once

#include <QString>

// Moves a file or folder to the desktop's trash; false when it could not.
bool MoveToRecycleBin(const QString& path);

// Opens a URL or a file with the program the desktop has for it.
bool ShellOpen(const QString& urlOrFile);
