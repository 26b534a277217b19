/*
 * Runs one worker thread, started in the constructor, that waits on a condition variable for
 * requests queued by Laden and downloads each preview with its own client. It hands each result
 * back to the loop of the object's thread by a queued call to Abgeben. The queue, the set of
 * requested pictures and the end flag are shared under one mutex. The destructor sets the end
 * flag, empties the queue and joins the thread.
 */
#include "output/online/galerie_vorschau_lader.h"

#include "output/online/bilder_galerie.h"
#include "output/online/http_client_stuff.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/streams.h"


TGalerieVorschauLader::TGalerieVorschauLader(QObject* Parent)
    : QObject(Parent), FClient(std::make_unique<online::THTTPClient>())
{
    // FThread is declared last, so the client, mutex, queue and set it reads are all built before
    // the thread starts.
    FThread = std::thread([this] { Arbeiten(); });
}

TGalerieVorschauLader::~TGalerieVorschauLader()
{
    {
        const std::lock_guard lock(FMutex);
        // Set under the lock before notifying, so the waiting thread sees it and returns; a
        // download already running is finished first, and join waits for it.
        FEnde = true;
        FAuftraege.clear();
    }
    FWecker.notify_one();
    FThread.join();
}

void TGalerieVorschauLader::Laden(const std::vector<TBildInfo*>& Bilder)
{
    {
        const std::lock_guard lock(FMutex);
        FAuftraege.clear();
        // A picture the thread has already taken up stays in FAngefragt and is never queued again,
        // even when its download gave no preview.
        for (TBildInfo* bild : Bilder)
            if (!bild->VorschauDa() && !FAngefragt.contains(bild))
                FAuftraege.push_back({bild, bild->VorschauAdresse()});
    }
    FWecker.notify_one();
}

void TGalerieVorschauLader::Anhalten()
{
    const std::lock_guard lock(FMutex);
    FAuftraege.clear();
}

void TGalerieVorschauLader::Arbeiten()
{
    for (;;) {
        TAuftrag auftrag;
        {
            std::unique_lock lock(FMutex);
            FWecker.wait(lock, [this] { return FEnde || !FAuftraege.empty(); });
            if (FEnde)
                return;
            auftrag = FAuftraege.front();
            FAuftraege.pop_front();
            // Recorded under the same lock as the pop, so a Laden running meanwhile cannot queue
            // this picture a second time.
            FAngefragt.insert(auftrag.Bild);
        }
        QImage vorschau;
        if (!auftrag.Adresse.isEmpty()) {
            // A failure of any kind gives an empty preview; nothing may
            // leave the thread.
            try {
                TMemoryStream stream;
                if (FClient->DownloadFile(auftrag.Adresse, stream))
                    vorschau = QImage::fromData(stream.Bytes());
            } catch (...) {
                vorschau = QImage();
            }
        }
        QMetaObject::invokeMethod(this, [this, bild = auftrag.Bild, vorschau] { Abgeben(bild, vorschau); },
                                  Qt::QueuedConnection);
    }
}

void TGalerieVorschauLader::Abgeben(TBildInfo* Bild, const QImage& Vorschau)
{
    // A preview that reached the picture meanwhile is kept, and the fetched one is dropped.
    if (Bild->VorschauDa())
        return;
    Bild->SetJpgImage(Vorschau.isNull() ? nullptr : std::make_unique<TGPBitmap>(Vorschau));
    if (OnVorschau)
        OnVorschau(Bild);
}
