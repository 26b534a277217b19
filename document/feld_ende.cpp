#include "document/feld_ende.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <vector>

namespace {

std::vector<TFeldEndeWaechter*>& Waechter()
{
    static std::vector<TFeldEndeWaechter*> liste;
    return liste;
}

}  // namespace

TFeldEndeWaechter::TFeldEndeWaechter(std::function<void(const TFeldBasis* Feld)> Ende) : FEnde(std::move(Ende))
{
    Waechter().push_back(this);
}

TFeldEndeWaechter::~TFeldEndeWaechter()
{
    std::erase(Waechter(), this);
}

void MeldeFeldEnde(const TFeldBasis* Feld)
{
    // What the zoom thread frees are its own copies, never an object a
    // window holds; the watchers belong to the main thread's windows.
    if (const QCoreApplication* app = QCoreApplication::instance(); app && QThread::currentThread() != app->thread())
        return;
    for (TFeldEndeWaechter* waechter : Waechter())
        waechter->FEnde(Feld);
}
