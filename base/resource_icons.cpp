#include "base/resource_icons.h"

#include <QFile>
#include <QHash>
#include <QIcon>
#include <QMutex>

namespace {

// Every page makes its areas afresh, and each area asks for its icons:
// building a QIcon from a file looks up the file's type and an icon
// engine each time, which costs more than the rest of making the area.
// The resources never change during a run, so each is built once and
// shared (QIcon is implicitly shared).
struct TIconStore {
    QMutex Lock;
    QHash<QString, QIcon> Icons;
};

TIconStore& Store()
{
    static TIconStore store;
    return store;
}

}  // namespace

bool LoadIconFromResource(QIcon& Icon, const QString& ResName)
{
    TIconStore& store = Store();
    const QMutexLocker locker(&store.Lock);
    auto it = store.Icons.constFind(ResName);
    if (it == store.Icons.cend()) {
        const QString path = QStringLiteral(":/") + ResName;
        it = store.Icons.insert(ResName, ResName.isEmpty() || !QFile::exists(path) ? QIcon() : QIcon(path));
    }
    Icon = *it;
    return !Icon.isNull();
}
