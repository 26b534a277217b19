#include "platform/win/shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

bool MoveToRecycleBin(const QString& path)
{
    if (!QFileInfo::exists(path))
        return false;
    // The user's trash lies in the data folder. Where that folder does not
    // exist yet (a new account), Qt takes the current directory for the
    // trash: the file would land in its "files" folder, reported as trashed.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    return QFile::moveToTrash(path);
}

bool ShellOpen(const QString& urlOrFile)
{
    const QUrl url = QFileInfo::exists(urlOrFile) ? QUrl::fromLocalFile(urlOrFile)
                                                  : QUrl(urlOrFile);
    return url.isValid() && QDesktopServices::openUrl(url);
}
