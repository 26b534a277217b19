/*
 * Maps each TKnownFolder to a Linux path taken from QStandardPaths, the program's folder or the
 * installed data folder. Every result passes through Clean, so it comes back normalized and
 * without a trailing separator.
 */
#include "platform/win/known_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace {

QString Clean(const QString& path)
{
    return path.isEmpty() ? path : QDir::cleanPath(path);
}

QString ProgramFolder()
{
    // Without a QCoreApplication the program's folder cannot be asked for, so the current
    // directory stands in.
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                        : QDir::currentPath();
}

}  // namespace

QString InstalledDataPath()
{
    const QString overridden = qEnvironmentVariable("ZEITKORB_DATA_DIR");
    if (!overridden.isEmpty())
        return Clean(overridden);
    // Example: a program in /usr/bin gives /usr/bin/../share/zeitkorb, which Clean turns into
    // /usr/share/zeitkorb when that folder exists.
    const QString shared = ProgramFolder() + QStringLiteral("/../share/zeitkorb");
    if (QDir(shared).exists())
        return Clean(shared);
    return Clean(ProgramFolder() + QStringLiteral("/data"));
}

QString KnownFolderPath(TKnownFolder folder)
{
    switch (folder) {
    case TKnownFolder::LocalAppData:
        return Clean(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    case TKnownFolder::RoamingAppData:
        return Clean(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    case TKnownFolder::CommonAppData:
        return InstalledDataPath();
    case TKnownFolder::Documents:
        return Clean(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    case TKnownFolder::Pictures:
        return Clean(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    case TKnownFolder::Desktop:
        return Clean(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    case TKnownFolder::Fonts:
        // Fonts lies under the same data location that LocalAppData returns.
        return Clean(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                     + QStringLiteral("/fonts"));
    case TKnownFolder::ProgramFiles:
        return Clean(ProgramFolder());
    case TKnownFolder::Temp:
        return Clean(QDir::tempPath());
    }
    // Reached only for a value outside the enum's listed cases.
    return QString();
}
