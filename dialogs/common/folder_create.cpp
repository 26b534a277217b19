/*
 * Path helpers for the folder dialogs: FolderWithoutDelim normalises typed paths, ParentFolder and
 * ExistingFolder climb towards the root, and CreateFolder recurses to make missing parents before
 * the folder itself.
 */
#include "dialogs/common/folder_create.h"

#include "base/basics_folders.h"

#include <QDir>
#include <QFileInfo>

QString FolderWithoutDelim(const QString& Path)
{
    QString path = Path.trimmed();
    if (path.size() > 1 && path.endsWith(PathDelim))
        path.chop(1);
    return path;
}

QString FolderWithDelim(const QString& Path)
{
    return Path.endsWith(PathDelim) ? Path : Path + PathDelim;
}

QString ParentFolder(const QString& Path)
{
    const QString path = FolderWithoutDelim(Path);
    const qsizetype slash = path.lastIndexOf(PathDelim);
    if (slash < 0)
        return path;
    // "/home" has its only slash at 0 and gives the root "/".
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

QString ExistingFolder(const QString& Path)
{
    QString path = FolderWithoutDelim(Path);
    while (!path.isEmpty() && !QFileInfo(path).isDir()) {
        const QString parent = ParentFolder(path);
        // A name without any delimiter has no parent: a missing "abc" gives an empty string.
        if (parent == path)
            return QString();
        path = parent;
    }
    return path;
}

bool CreateFolder(const QString& Path, QStringList* Created)
{
    const QString path = FolderWithoutDelim(Path);
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).isDir())
        return true;
    const QString parent = ParentFolder(path);
    // Recursing first makes the outermost missing folder first, so Created lists parents before
    // children.
    if (parent != path && !CreateFolder(parent, Created))
        return false;
    if (!QDir().mkdir(path))
        return false;
    if (Created)
        Created->append(path);
    return true;
}
