/*
 * Emulates one registry lookup: under any root but HKEY_CLASSES_ROOT, the Fonts value of an
 * Explorer Shell Folders or User Shell Folders key, matched case-insensitively, yields the user's
 * font folder. Every other query returns false and leaves value untouched.
 */
#include "platform/win/registry.h"

#include "platform/win/known_folders.h"

bool ReadRegistryString(TRegistryRoot root, const QString& key, const QString& name,
                        QString& value)
{
    const bool shellFolders =
        key.endsWith(QStringLiteral("\\Explorer\\Shell Folders"), Qt::CaseInsensitive)
        || key.endsWith(QStringLiteral("\\Explorer\\User Shell Folders"), Qt::CaseInsensitive);
    if (root != TRegistryRoot::HKEY_CLASSES_ROOT && shellFolders
        && name.compare(QStringLiteral("Fonts"), Qt::CaseInsensitive) == 0) {
        value = KnownFolderPath(TKnownFolder::Fonts);
        return true;
    }
    return false;
}
