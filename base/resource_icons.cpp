#include "base/resource_icons.h"

#include <QFile>
#include <QIcon>

bool LoadIconFromResource(QIcon& Icon, const QString& ResName)
{
    const QString path = QStringLiteral(":/") + ResName;
    if (ResName.isEmpty() || !QFile::exists(path)) {
        Icon = QIcon();
        return false;
    }
    Icon = QIcon(path);
    return !Icon.isNull();
}
