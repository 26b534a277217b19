/*
 * Builds a fake picture gallery for the local test server. The helpers encode an index and one
 * container per picture with the filer writer and zlib-compress them; containers are also
 * RC4-scrambled under the gallery password. TGalerieServer holds the themes plus settings that
 * Antwort reads on every request: index version, index tag, missing index, container version,
 * replacement picture answer and preview delay. Normal resets those settings and keeps the themes.
 * After a run, Anzahl sorts the server's recorded requests by the prefix and ending of their
 * target.
 */
#include "output/online/tests/galerie_server.h"

#include "base/filer.h"
#include "output/online/crypt_stuff.h"
#include "platform/vcl/streams.h"
#include "testing/online_test_protocol.h"

#include <QBuffer>
#include <QImage>
#include <QThread>

#include <zlib.h>

namespace zk::testing {

namespace {

// Every gallery target starts with this prefix. Antwort and Anzahl both use it to tell gallery
// requests from program queries.
const QByteArray Pfad = "/galerie/";

// This is the file stem of a picture: "RFX" plus the number padded to six digits, so 123 becomes
// "RFX000123".
QByteArray Nummer(int32_t Nr) { return "RFX" + QByteArray::number(Nr).rightJustified(6, '0'); }

}  // namespace

QByteArray GalerieHiddenTexts(const QString& ServerUrl)
{
    return "GalerieServer=" + ServerUrl.toLatin1() + Pfad + "\nGalerieIndex=index.dat\nGalerieIndexTag=" +
           GalerieIndexTag + "\nGalerieVorschauExt=.jpg\nGalerieBildExt=.rfx\nGalerieContainerTag=" +
           GalerieContainerTag + "\nGaleriePasswort=" + GaleriePasswort + "\n";
}

QByteArray PngBild(int Width, int Height, QColor Farbe)
{
    QImage bild(Width, Height, QImage::Format_RGB32);
    bild.fill(Farbe);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    bild.save(&buffer, "PNG");
    return bytes;
}

QByteArray Zlib(const QByteArray& Data)
{
    // compressBound gives the worst-case size, so one compress call always fits. compress then
    // sets size to the real length, and the resize below trims the buffer to it.
    uLongf size = compressBound(uLong(Data.size()));
    QByteArray out(qsizetype(size), '\0');
    compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(Data.constData()),
             uLong(Data.size()));
    out.resize(qsizetype(size));
    return out;
}

QByteArray IndexDaten(const std::vector<TGalerieThema>& Themen, int32_t Version, const QString& Tag)
{
    TMemoryStream stream;
    {
        // The writer has its own scope so that it and its 1024-byte buffer are destroyed before
        // the stream's bytes are taken below.
        TWriter writer(stream, 1024);
        writer.WriteString(Tag);
        writer.WriteInteger(Version);
        // The layout is tag and version, then per theme a true marker, name and folder. Each
        // picture follows as true, number, photographer, KB and size text, and a false closes the
        // theme's pictures. A last false ends the themes, so an empty list gives just tag, version
        // and false.
        for (const TGalerieThema& thema : Themen) {
            writer.WriteBoolean(true);
            writer.WriteString(thema.Name);
            writer.WriteString(thema.Ordner);
            for (const TGalerieBild& bild : thema.Bilder) {
                writer.WriteBoolean(true);
                writer.WriteInteger(bild.Nr);
                // The photographer text comes from the number, so picture 7 gets "Fotograf 7".
                writer.WriteString(QStringLiteral("Fotograf %1").arg(bild.Nr));
                writer.WriteInteger(bild.KB);
                writer.WriteString(bild.Groesse);
            }
            writer.WriteBoolean(false);
        }
        writer.WriteBoolean(false);
    }
    return stream.Bytes();
}

QByteArray ContainerDaten(const QByteArray& Bild, int32_t Version, const QString& Tag)
{
    TMemoryStream stream;
    {
        TWriter writer(stream, 1024);
        writer.WriteString(Tag);
        writer.WriteInteger(Version);
        // The length goes first as a 64-bit integer so a reader knows how many raw bytes follow.
        writer.WriteInteger(int64_t(Bild.size()));
        writer.Write(Bild.constData(), Bild.size());
    }
    return stream.Bytes();
}

QByteArray Verschluesselt(QByteArray Data)
{
    // Data is a by-value copy, so RC4Crypt scrambles that copy in place and the caller's bytes
    // stay as they were.
    const TCryptClass crypt(QString::fromLatin1(GaleriePasswort));
    RC4Crypt(crypt.Key(), Data.data(), Data.size());
    return Data;
}

TGalerieServer::TGalerieServer()
{
    // Each preview is a 40 x 30 PNG in the same colour as its picture.
    const auto vorschau = [](QColor Farbe) { return PngBild(40, 30, Farbe); };
    // Each picture entry is Nr, KB, size text, file bytes and preview. KB and the size text only
    // go into the index and need not match the PNG: picture 500 lists "800 x 600" but is 80 x 60.
    Themen = {
        {QStringLiteral("Zoo"),
         QStringLiteral("zoo"),
         {{500, 300, QStringLiteral("800 x 600"), PngBild(80, 60, Qt::green), vorschau(Qt::green)}}},
        {QStringLiteral("Tiere"),
         QStringLiteral("tiere"),
         {{123, 1000, QStringLiteral("400 x 300"), PngBild(400, 300, Qt::red), vorschau(Qt::red)},
          {7, 200, QStringLiteral("100 x 100"), PngBild(100, 100, Qt::blue), vorschau(Qt::blue)},
          {45, 896, QStringLiteral("300 x 200"), PngBild(300, 200, Qt::yellow), vorschau(Qt::yellow)}}},
    };
}

void TGalerieServer::Normal()
{
    IndexVersion = 1;
    IndexTag = QString::fromLatin1(GalerieIndexTag);
    IndexFehlt = false;
    ContainerVersion = 1;
    // An empty BildAntwort makes Antwort build real containers again.
    BildAntwort.clear();
    VorschauVerzoegerungMs = 0;
}

THttpResponse TGalerieServer::Antwort(const THttpRequest& Request) const
{
    const QByteArray ziel = Request.Target;
    // Any target outside the gallery counts as a program query. It is answered with "ZOK=" and its
    // own command, scrambled from start index 5.
    if (!ziel.startsWith(Pfad))
        return {200, ScrambleAnswer("ZOK=" + CommandOf(Request), 5)};
    // The index is rebuilt on every request from the current settings, so a change between
    // requests shows in the next answer. IndexFehlt gives a 404 with an empty body.
    if (ziel == Pfad + "index.dat")
        return IndexFehlt ? THttpResponse{404, {}} : THttpResponse{200, Zlib(IndexDaten(Themen, IndexVersion, IndexTag))};
    for (const TGalerieThema& thema : Themen)
        for (const TGalerieBild& bild : thema.Bilder) {
            // A preview lies in its theme's folder, for example "/galerie/tiere/RFX000123.jpg". A
            // full picture at the check below has no folder: "/galerie/RFX000123.rfx".
            if (ziel == Pfad + thema.Ordner.toLatin1() + '/' + Nummer(bild.Nr) + ".jpg") {
                // The delay is atomic, so a test may change it while requests are being answered.
                // The sleep blocks the thread that answers this request.
                if (const int ms = VorschauVerzoegerungMs.load(); ms > 0)
                    QThread::msleep(ulong(ms));
                return {200, bild.Vorschau};
            }
            // A non-empty BildAntwort answers for every picture. Otherwise the container is
            // compressed first and then scrambled.
            if (ziel == Pfad + Nummer(bild.Nr) + ".rfx")
                return {200, BildAntwort.isEmpty()
                                 ? Verschluesselt(Zlib(ContainerDaten(bild.Datei, ContainerVersion)))
                                 : BildAntwort};
        }
    // Unknown gallery targets get a 404, including a known number under the wrong folder or
    // extension.
    return {404, {}};
}

int TGalerieServer::Anzahl(const THttpTestServer& Server, TGalerieAnfrage Art)
{
    int anzahl = 0;
    // Only the prefix and ending are checked, so any "/galerie/...jpg" counts as a preview and any
    // target outside the gallery as a query. The bool adds 0 or 1.
    for (const THttpRequest& request : Server.Requests()) {
        const QByteArray& ziel = request.Target;
        const bool galerie = ziel.startsWith(Pfad);
        switch (Art) {
        case TGalerieAnfrage::Index: anzahl += galerie && ziel.endsWith("index.dat"); break;
        case TGalerieAnfrage::Vorschau: anzahl += galerie && ziel.endsWith(".jpg"); break;
        case TGalerieAnfrage::Bild: anzahl += galerie && ziel.endsWith(".rfx"); break;
        case TGalerieAnfrage::Abfrage: anzahl += !galerie; break;
        }
    }
    return anzahl;
}

}  // namespace zk::testing
