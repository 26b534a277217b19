#pragma once

// Fetches the gallery's previews on a thread of its own, with a client of
// its own, so that painting never waits for the network. Each preview is
// set on its picture on the UI thread, by a queued call, as it comes; a
// failed download sets an empty preview. The pictures must outlive the
// loader.

#include <QImage>
#include <QObject>
#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_set>
#include <vector>

class TBildInfo;

namespace online {
class THTTPClient;
}

class TGalerieVorschauLader : public QObject {
public:
    explicit TGalerieVorschauLader(QObject* Parent = nullptr);
    ~TGalerieVorschauLader() override;

    // Fetches the previews of these pictures in this order, in place of the
    // ones still waiting; pictures whose preview is there are left out.
    void Laden(const std::vector<TBildInfo*>& Bilder);
    // Drops the previews still waiting.
    void Anhalten();

    // After a preview was set on its picture.
    std::function<void(TBildInfo* Bild)> OnVorschau;

private:
    struct TAuftrag {
        TBildInfo* Bild = nullptr;
        QString Adresse;
    };

    void Arbeiten();
    void Abgeben(TBildInfo* Bild, const QImage& Vorschau);

    std::unique_ptr<online::THTTPClient> FClient;
    std::mutex FMutex;
    std::condition_variable FWecker;
    std::deque<TAuftrag> FAuftraege;
    // Every picture whose preview the thread took up; it is not asked for
    // again.
    std::unordered_set<TBildInfo*> FAngefragt;
    bool FEnde = false;
    std::thread FThread;
};
