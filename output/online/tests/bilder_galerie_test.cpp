/*
 * Tests the gallery code: RC4 scrambling and the key of TCryptClass, reading the gallery index,
 * building preview addresses, unpacking picture containers, and loading the index, pictures and
 * previews from a local server. The fixture runs OnlineTest::SetUp first, then points the hidden
 * texts at that server's address and sends every request to TGalerieServer. TGalerieServer answers
 * from its Themen list and flags such as BildAntwort and IndexFehlt, which a test changes before
 * it reads. The HTTP client is started at the end of SetUp and shut down before the base TearDown.
 */
#include "base/filer.h"
#include "output/online/bilder_galerie.h"
#include "output/online/crypt_stuff.h"
#include "output/online/galerie_vorschau_lader.h"
#include "output/online/http_client_stuff.h"
#include "output/online/tests/galerie_server.h"
#include "output/online/tests/online_fixture.h"
#include "platform/vcl/streams.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>

namespace {

// Upper-case bytes split by spaces, so a failed check prints in the same form as the expected
// strings in the table.
QByteArray Hex(const QByteArray& Bytes) { return Bytes.toHex(' ').toUpper(); }

TEST(CryptStuffTest, Rc4MatchesTheKnownVectorsAndUndoesItself)
{
    // Each case holds a key, a plain text and the cipher bytes expected in the format of Hex.
    const struct {
        QByteArray Key, Text, Hex;
    } faelle[] = {
        {"Key", "Plaintext", "BB F3 16 E8 D9 40 AF 0A D3"},
        {"Wiki", "pedia", "10 21 BF 04 20"},
        {"Secret", "Attack at dawn", "45 A0 1F 64 5F C3 5B 38 35 52 54 4B 9B F5"},
    };
    for (const auto& fall : faelle) {
        QByteArray daten = fall.Text;
        RC4Crypt(fall.Key, daten.data(), daten.size());
        EXPECT_EQ(Hex(daten), fall.Hex) << fall.Key.constData();
        // A second pass with the same key must bring back the plain text, because RC4 XORs the
        // data with a keystream that depends only on the key.
        RC4Crypt(fall.Key, daten.data(), daten.size());
        EXPECT_EQ(daten, fall.Text);
    }
}

TEST(CryptStuffTest, KeyIsTheDigestOfTheWindows1252BytesAndEveryCallStartsAnew)
{
    const TCryptClass crypt(QStringLiteral("Grüße"));
    // The key is the MD5 digest of the password's Windows-1252 bytes, not its UTF-8 bytes: "ü" is
    // the single byte FC and "ß" is DF.
    EXPECT_EQ(crypt.Key(), QCryptographicHash::hash("Gr\xFC\xDF" "e", QCryptographicHash::Md5));
    TMemoryStream stream;
    stream.SetBytes("Bilder aus dem Zoo");
    crypt.CryptMemoryStream(stream);
    const QByteArray einmal = stream.Bytes();
    EXPECT_NE(einmal, QByteArray("Bilder aus dem Zoo"));
    crypt.DecryptMemoryStream(stream);
    EXPECT_EQ(stream.Bytes(), QByteArray("Bilder aus dem Zoo"));
    // The stream has just been decrypted back to plain text, so this call must give the same bytes
    // as einmal. It would not if the object went on with an old keystream instead of starting
    // again.
    crypt.CryptMemoryStream(stream);
    EXPECT_EQ(stream.Bytes(), einmal);
}

}  // namespace

// The gallery's hidden texts point at the local server.
class BilderGalerieTest : public OnlineTest {
protected:
    void SetUp() override
    {
        OnlineTest::SetUp();
        // The server's address is only known once OnlineTest::SetUp has run.
        HiddenTexts(true, QString::fromLatin1(GalerieHiddenTexts(Server->Url())));
        Handler = [this](const THttpRequest& Request) { return Galerie.Antwort(Request); };
        InitHTTPClientStuff();
    }
    void TearDown() override
    {
        // Teardown runs in the reverse order of SetUp.
        DoneHTTPClientStuff();
        OnlineTest::TearDown();
    }
    // The index of the gallery read from its bytes.
    std::unique_ptr<TBilderInfos> Index(const QByteArray& Daten)
    {
        // Every index comes back, read errors included; the error is in LastResult, which the
        // tests check.
        auto index = std::make_unique<TBilderInfos>();
        TMemoryStream stream;
        stream.SetBytes(Daten);
        index->Read(stream);
        return index;
    }
    static TTzgErrorCode Container(const QByteArray& Datei, TMemoryStream& Bild)
    {
        TMemoryStream stream;
        stream.SetBytes(Datei);
        return ReadRFXContainer(stream, Bild);
    }
    TGalerieServer Galerie;
};

TEST_F(BilderGalerieTest, IndexListsThemesByNameAndPicturesByNumber)
{
    // The index sorts themes by name and pictures by number. Galerie.Themen[1] is "Tiere" and
    // lists picture 123 first, yet Themen(0) here is Tiere, and its pictures run 7, 45, 123. Each
    // name is "RFX" plus the number padded to six digits, so 7 becomes RFX000007.
    const auto index = Index(IndexDaten(Galerie.Themen));
    ASSERT_EQ(index->LastResult(), rfxOK);
    TStringList texte;
    index->FillStrings(texte);
    EXPECT_EQ(texte.ToQStringList(), QStringList({QStringLiteral("Tiere (3)"), QStringLiteral("Zoo (1)")}));
    EXPECT_EQ(texte.Objects(0), index->Themen(0));
    TBilderThema* tiere = index->Themen(0);
    EXPECT_EQ(tiere->Dir(), QStringLiteral("tiere/"));
    ASSERT_EQ(tiere->Count(), 3);
    EXPECT_EQ(tiere->Bilder(0)->Name(), QStringLiteral("RFX000007"));
    EXPECT_EQ(tiere->Bilder(2)->Name(), QStringLiteral("RFX000123"));
    EXPECT_EQ(tiere->Bilder(2)->Fotograf(), QStringLiteral("Fotograf 123"));
    EXPECT_EQ(tiere->Bilder(2)->Thema(), tiere);
}

TEST_F(BilderGalerieTest, IndexFailuresGiveTheirResults)
{
    const QByteArray gut = IndexDaten(Galerie.Themen);
    const struct {
        const char* Fall;
        QByteArray Daten;
        TRFXReadError Ergebnis;
    } faelle[] = {
        {"wrong tag", IndexDaten(Galerie.Themen, 1, QStringLiteral("ANDERER")), rfxWrongID},
        {"version 2", IndexDaten(Galerie.Themen, 2), rfxWrongVers},
        {"cut short", gut.left(gut.size() - 12), rfxReadError},
        {"a theme's list without its end", gut.left(gut.size() - 1), rfxReadError},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(Index(fall.Daten)->LastResult(), fall.Ergebnis) << fall.Fall;
}

TEST_F(BilderGalerieTest, InfosNamesAndLookups)
{
    const auto index = Index(IndexDaten(Galerie.Themen));
    // FindThema ignores case: "tiere" and "ZOO" both match.
    TBilderThema* tiere = index->FindThema(QStringLiteral("tiere"));
    ASSERT_NE(tiere, nullptr);
    EXPECT_EQ(tiere->Name(), QStringLiteral("Tiere"));
    EXPECT_EQ(index->FindThema(QStringLiteral("ZOO")), index->Themen(1));
    EXPECT_EQ(index->FindThema(QStringLiteral("Affen")), nullptr);

    const struct {
        const char* Name;
        int32_t Nr;
    } suchen[] = {{"RFXabc", -1}, {"RFX000123", 123}, {"RFX7", 7}, {"RFX000999", -1}, {"", -1}};
    for (const auto& s : suchen) {
        TBildInfo* bild = tiere->FindBild(QString::fromLatin1(s.Name));
        EXPECT_EQ(bild ? bild->BildNr() : -1, s.Nr) << s.Name;
    }
    const struct {
        int32_t Nr;
        const char* Infos;
    } infos[] = {{45, "300 x 200  (ca. 896 KB)"}, {123, "400 x 300  (ca. 0,98 MB)"}, {7, "100 x 100  (ca. 200 KB)"}};
    for (const auto& i : infos)
        EXPECT_EQ(tiere->FindBild(QStringLiteral("RFX%1").arg(i.Nr))->GetInfos(), QString::fromUtf8(i.Infos));

    // In the server's own list, this entry is picture 123 of Tiere.
    Galerie.Themen[1].Bilder[0].KB = 897;
    EXPECT_EQ(Index(IndexDaten(Galerie.Themen))->Themen(0)->FindBild(QStringLiteral("RFX000123"))->GetInfos(),
              QStringLiteral("400 x 300  (ca. 0,88 MB)"));
}

TEST_F(BilderGalerieTest, PreviewAddressesKeepToTheGalleryFolder)
{
    const struct {
        const char* Ordner;
        const char* Adresse;
    } faelle[] = {
        {"tiere", "/galerie/tiere/RFX000123.jpg"},
        {"Tiere im Zoo/Affen", "/galerie/Tiere%20im%20Zoo/Affen/RFX000123.jpg"},
        {"100%", "/galerie/100%25/RFX000123.jpg"},
        {"../geheim", ""},
        {"a?b", ""},
        {"a#b", ""},
        {"a\\b", ""},
        {"https://anderswo", ""},
        {"/wurzel", ""},
    };
    for (const auto& fall : faelle) {
        std::vector<TGalerieThema> themen{{QStringLiteral("T"), QString::fromUtf8(fall.Ordner), {{123, 1, QStringLiteral("x"), {}, {}}}}};
        const auto index = Index(IndexDaten(themen));
        const QString adresse = index->Themen(0)->Bilder(0)->VorschauAdresse();
        // An empty expected address is compared as an empty string, not as the bare server
        // address.
        EXPECT_EQ(adresse, *fall.Adresse ? Server->Url() + QString::fromLatin1(fall.Adresse) : QString()) << fall.Ordner;
    }
}

TEST_F(BilderGalerieTest, ContainersAreCheckedBeforeAnythingIsSized)
{
    const QByteArray bild = PngBild(4, 3, Qt::red);
    // A version 2 container claims more bytes than it holds: they are not read.
    QByteArray version2 = ContainerDaten(bild, 2);
    // The header still claims the full picture, but its bytes are gone, so the version must be
    // refused before any length is read.
    version2.chop(bild.size());
    // n of 16 TiB behind the tag and the version, and nothing else.
    TMemoryStream zuGross;
    {
        // The block ends the writer before zuGross.Bytes() is read below. 1 << 44 bytes is 16 TiB.
        TWriter writer(zuGross, 1024);
        writer.WriteString(QString::fromLatin1(GalerieContainerTag));
        writer.WriteInteger(1);
        writer.WriteInteger(int64_t(1) << 44);
    }
    const struct {
        const char* Fall;
        QByteArray Datei;
        TTzgErrorCode Ergebnis;
    } faelle[] = {
        {"version 1", Verschluesselt(Zlib(ContainerDaten(bild))), hecOK},
        {"version 2", Verschluesselt(Zlib(version2)), hecWrongVers},
        {"no zlib stream", Verschluesselt("kein zlib-Strom, nur Text"), hecDecomprError},
        {"not scrambled", Zlib(ContainerDaten(bild)), hecDecomprError},
        {"wrong tag", Verschluesselt(Zlib(ContainerDaten(bild, 1, QStringLiteral("ANDR")))), hecWrongType},
        {"n beyond the data", Verschluesselt(Zlib(zuGross.Bytes())), hecDecomprError},
        {"inflates past 64 MiB", Verschluesselt(Zlib(QByteArray(online::InflateLimit + 1024, '\0'))), hecDecomprError},
    };
    for (const auto& fall : faelle) {
        TMemoryStream ergebnis;
        EXPECT_EQ(Container(fall.Datei, ergebnis), fall.Ergebnis) << fall.Fall;
        // On every failure the output stays empty. In every case it is left at position 0, ready
        // to be read.
        EXPECT_EQ(ergebnis.Bytes(), fall.Ergebnis == hecOK ? bild : QByteArray()) << fall.Fall;
        EXPECT_EQ(ergebnis.Position(), 0) << fall.Fall;
    }
}

TEST_F(BilderGalerieTest, IndexAndPicturesComeFromTheServer)
{
    online::THTTPClient client;
    // Building the index with a client loads it from the server at once.
    TBilderInfos index(&client);
    EXPECT_TRUE(index.Geladen());
    ASSERT_EQ(index.Count(), 2);
    TBildInfo* bild = index.FindThema(QStringLiteral("Tiere"))->FindBild(QStringLiteral("RFX000123"));

    TMemoryStream* stream = nullptr;
    EXPECT_EQ(bild->GetTzgStream(stream), hecOK);
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->Bytes(), Galerie.Themen[1].Bilder[0].Datei);
    EXPECT_EQ(bild->GetTzgStream(stream), hecOK);
    // The second GetTzgStream call uses the kept stream, so the server counts only one picture
    // request.
    EXPECT_EQ(TGalerieServer::Anzahl(*Server, TGalerieAnfrage::Bild), 1) << "kept after the first download";

    TBildInfo* kaputt = index.FindThema(QStringLiteral("Tiere"))->FindBild(QStringLiteral("RFX000007"));
    Galerie.BildAntwort = "0123456789";
    EXPECT_EQ(kaputt->GetTzgStream(stream), hecLoadError);
    // A reply that is no container gives hecLoadError, sets the out pointer back to nullptr and
    // keeps nothing in the picture.
    EXPECT_EQ(stream, nullptr);
    EXPECT_EQ(kaputt->TzgStream(), nullptr);

    Galerie.IndexFehlt = true;
    TBilderInfos ohne(&client);
    EXPECT_FALSE(ohne.Geladen());
    EXPECT_EQ(ohne.Count(), 0);
}

TEST_F(BilderGalerieTest, PreviewsComeOnTheirThreadInTheOrderAsked)
{
    // The server's second Tiere entry is picture 7, which is Bilder(0) in the index. It gets bytes
    // that are no picture.
    Galerie.Themen[1].Bilder[1].Vorschau = "keine Vorschau";
    const auto index = Index(IndexDaten(Galerie.Themen));
    TBilderThema* tiere = index->Themen(0);
    std::vector<TBildInfo*> angekommen;
    TGalerieVorschauLader lader;
    lader.OnVorschau = [&angekommen](TBildInfo* Bild) { angekommen.push_back(Bild); };
    lader.Laden({tiere->Bilder(2), tiere->Bilder(0), tiere->Bilder(1)});
    QElapsedTimer uhr;
    uhr.start();
    // Events are processed in 20 ms slices until three previews have arrived or 10 s have passed.
    while (angekommen.size() < 3 && uhr.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_EQ(angekommen, (std::vector<TBildInfo*>{tiere->Bilder(2), tiere->Bilder(0), tiere->Bilder(1)}));
    EXPECT_EQ(tiere->Bilder(2)->GetJpgImageRect().Width, 40);
    EXPECT_EQ(tiere->Bilder(2)->GetJpgImageRect().Height, 30);
    // A failed preview still counts as present, but it has no image.
    EXPECT_TRUE(tiere->Bilder(0)->VorschauDa()) << "a preview that is no picture failed";
    EXPECT_EQ(tiere->Bilder(0)->GetJpgImage(), nullptr);

    lader.Laden({tiere->Bilder(2)});
    QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    // Asking again for a preview that is already there sends no request, so the count stays at 3.
    EXPECT_EQ(TGalerieServer::Anzahl(*Server, TGalerieAnfrage::Vorschau), 3) << "a preview that is there is not fetched";
}
