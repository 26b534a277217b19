#pragma once

#include <QString>

enum class TRegistryRoot { HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE };

// Reads a string value of the (read-only) registry. There is no registry
// here: a value is found only where Linux has a source for it (the fonts
// folder of the shell folders key); everything else is not found.
bool ReadRegistryString(TRegistryRoot root, const QString& key, const QString& name,
                        QString& value);
