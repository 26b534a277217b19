#pragma once

// Folder paths as the folder dialogs take them: typed paths without their
// trailing delimiter (the root keeps it), and folders created with all
// their missing parents.

#include <QString>
#include <QStringList>

// Trimmed, without one trailing delimiter; "/" stays "/".
QString FolderWithoutDelim(const QString& Path);
// With one trailing delimiter.
QString FolderWithDelim(const QString& Path);
// The parent folder of a path without delimiter; the path itself at the root.
QString ParentFolder(const QString& Path);
// The nearest existing folder of Path: Path itself, else its parents up
// to the root.
QString ExistingFolder(const QString& Path);

// Creates the folder and every missing parent; each folder made here is
// appended to Created (without delimiter), parents first. Whether the
// folder exists afterwards.
bool CreateFolder(const QString& Path, QStringList* Created = nullptr);
