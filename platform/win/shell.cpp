#include "platform/win/shell.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

bool MoveToRecycleBin(const QString& path)
{
    if (!QFileInfo::exists(path))
        return false;
    return QFile::moveToTrash(path);
}

bool ShellOpen(const QString& urlOrFile)
{
    const QUrl url = QFileInfo::exists(urlOrFile) ? QUrl::fromLocalFile(urlOrFile)
                                                  : QUrl(urlOrFile);
    return url.isValid() && QDesktopServices::openUrl(url);
}
