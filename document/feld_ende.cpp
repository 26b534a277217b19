#include "document/feld_ende.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <mutex>
#include <vector>

namespace {

// Watchers come and go with their windows while objects end.
std::mutex& WaechterSperre()
{
    static std::mutex sperre;
    return sperre;
}

std::vector<TFeldEndeWaechter*>& Waechter()
{
    static std::vector<TFeldEndeWaechter*> liste;
    return liste;
}

}  // namespace

TFeldEndeWaechter::TFeldEndeWaechter(std::function<void(const TFeldBasis* Feld)> Ende) : FEnde(std::move(Ende))
{
    const std::lock_guard lock(WaechterSperre());
    Waechter().push_back(this);
}

TFeldEndeWaechter::~TFeldEndeWaechter()
{
    const std::lock_guard lock(WaechterSperre());
    std::erase(Waechter(), this);
}

void MeldeFeldEnde(const TFeldBasis* Feld)
{
    // What the zoom thread frees are its own copies, never an object a
    // window holds.
    if (const QCoreApplication* app = QCoreApplication::instance(); app && QThread::currentThread() != app->thread())
        return;
    const std::lock_guard lock(WaechterSperre());
    for (TFeldEndeWaechter* waechter : Waechter())
        waechter->FEnde(Feld);
}
