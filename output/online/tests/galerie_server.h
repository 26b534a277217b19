#pragma once

// The picture gallery on the local test server: the hidden texts that point
// the program at it, its index and picture containers built with those
// texts, and the requests it received counted by kind.

#include "testing/http_test_server.h"

#include <QByteArray>
#include <QColor>
#include <QString>

#include <atomic>
#include <cstdint>
#include <vector>

namespace zk::testing {

struct TGalerieBild {
    int32_t Nr = 0;
    int32_t KB = 0;
    QString Groesse;
    // The picture's file bytes and its preview's.
    QByteArray Datei;
    QByteArray Vorschau;
};

struct TGalerieThema {
    QString Name;
    QString Ordner;
    std::vector<TGalerieBild> Bilder;
};

// The hidden texts' values.
inline constexpr char GalerieIndexTag[] = "ZKGALIDX";
inline constexpr char GalerieContainerTag[] = "ZKBC";
inline constexpr char GaleriePasswort[] = "Testpasswort-Galerie";

// The lines of the gallery's hidden texts for a server at ServerUrl.
QByteArray GalerieHiddenTexts(const QString& ServerUrl);

// A PNG of Width x Height in one colour.
QByteArray PngBild(int Width, int Height, QColor Farbe);
QByteArray Zlib(const QByteArray& Data);
// The inflated index of these themes.
QByteArray IndexDaten(const std::vector<TGalerieThema>& Themen, int32_t Version = 1,
                      const QString& Tag = QString::fromLatin1(GalerieIndexTag));
// The inflated content of a container: tag, version, n, the bytes.
QByteArray ContainerDaten(const QByteArray& Bild, int32_t Version = 1,
                          const QString& Tag = QString::fromLatin1(GalerieContainerTag));
// Bytes scrambled under the gallery's password, as the server keeps them.
QByteArray Verschluesselt(QByteArray Data);

// Requests of a kind: the index, previews, full pictures, queries.
enum class TGalerieAnfrage { Index, Vorschau, Bild, Abfrage };

// The gallery "Tiere" (folder "tiere": pictures 123, 7 and 45, picture 123
// a red 400 x 300 PNG of 1000 KB) and "Zoo" (folder "zoo": picture 500).
class TGalerieServer {
public:
    TGalerieServer();

    THttpResponse Antwort(const THttpRequest& Request) const;
    // Every answer as the server gives it at start; the themes stay.
    void Normal();
    static int Anzahl(const THttpTestServer& Server, TGalerieAnfrage Art);

    std::vector<TGalerieThema> Themen;
    int32_t IndexVersion = 1;
    QString IndexTag = QString::fromLatin1(GalerieIndexTag);
    // 404 for the index.
    bool IndexFehlt = false;
    int32_t ContainerVersion = 1;
    // Full pictures answer with these bytes instead of their container.
    QByteArray BildAntwort;
    std::atomic<int> VorschauVerzoegerungMs{0};
};

}  // namespace zk::testing
