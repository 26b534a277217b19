/*
 * Tests online::THTTPClient and order::THTTPClient against the fixture's local server. Answer and
 * Bytes replace the fixture's Handler, so each test chooses what the server returns next;
 * Server->Requests() then shows what the client sent, read back with Params and QueryOf. The cases
 * cover the ok key and typed answer values, size limits on text answers and on inflated downloads,
 * escaping of addresses, scrambled text listings, and that nothing is sent without hidden texts.
 */
#include "output/online/client_stuff.h"
#include "output/online/http_client_stuff.h"
#include "output/online/tests/online_fixture.h"
#include "platform/vcl/date_time.h"
#include "platform/vcl/streams.h"

#include <zlib.h>


namespace {

// A filer string of up to 255 bytes.
QByteArray FilerString(const QByteArray& Text) { return QByteArray(1, '\x06') + char(Text.size()) + Text; }

// Produces a zlib stream for ReadCompressed. compressBound sizes the buffer for the worst case,
// and the resize trims it to the length compress reports.
QByteArray Compressed(const QByteArray& Data)
{
    uLongf size = compressBound(static_cast<uLong>(Data.size()));
    QByteArray out(static_cast<qsizetype>(size), '\0');
    compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(Data.constData()),
             static_cast<uLong>(Data.size()));
    out.resize(static_cast<qsizetype>(size));
    return out;
}

}  // namespace

class HttpClientTest : public OnlineTest {
protected:
    // Answers every query with the scrambled text.
    void Answer(const QByteArray& Text)
    {
        // 300 % 256 is 44, so the scramble starts at table index 44.
        Handler = [Text](const THttpRequest&) { return THttpResponse{200, ScrambleAnswer(Text, 300 % 256)}; };
    }
    // Answers with raw bytes.
    void Bytes(const QByteArray& Data, int Status = 200)
    {
        // The data goes out unscrambled with any status, for error codes and malformed answers.
        Handler = [Data, Status](const THttpRequest&) { return THttpResponse{Status, Data}; };
    }
    void SetUp() override
    {
        OnlineTest::SetUp();
        // Each test gets a new client, so no stored answer carries over from a previous test.
        Client = std::make_unique<online::THTTPClient>();
    }
    std::unique_ptr<online::THTTPClient> Client;
};

TEST_F(HttpClientTest, CommandIsTrueOnlyWhenTheOkKeyNamesIt)
{
    // The answer lines are separated by CRLF. ZOK names the command that succeeded, and the other
    // keys are typed values. Falsch holds a date that does not exist.
    Answer("ZOK=ZKTEST\r\nNeu=T\r\nKlein=t\r\nZahl=17\r\nDatum=2019-12-11 08:30:00\r\nFalsch=2019-02-30 00:00:00");
    ASSERT_TRUE(Client->CheckConnection());
    // The query carries only the CMD parameter.
    const auto params = Params(QueryOf(Server->Requests().at(0)));
    ASSERT_EQ(params.size(), 1u);
    EXPECT_EQ(params[0], std::make_pair(QStringLiteral("CMD"), QStringLiteral("ZKTEST")));
    EXPECT_EQ(Server->Requests().at(0).Target.left(13), QByteArray("/abfrage.php?"));

    // Only "T" reads as true; lowercase "t" and a missing key both give false.
    EXPECT_TRUE(Client->AnswerAsBoolean(QStringLiteral("Neu")));
    EXPECT_FALSE(Client->AnswerAsBoolean(QStringLiteral("Klein")));
    EXPECT_FALSE(Client->AnswerAsBoolean(QStringLiteral("Fehlt")));
    EXPECT_EQ(Client->AnswerAsInteger(QStringLiteral("Zahl")), 17);
    // "T" is not a number, so it reads as 0.
    EXPECT_EQ(Client->AnswerAsInteger(QStringLiteral("Neu")), 0);
    EXPECT_EQ(Client->AnswerAsString(QStringLiteral("Neu")), QStringLiteral("T"));
    // The time becomes a day fraction: 08:30 is 30600 s / 86400, about 0.354.
    EXPECT_DOUBLE_EQ(Client->AnswerAsDateTime(QStringLiteral("Datum")),
                     EncodeDate(2019, 12, 11) + (8 * 3600 + 30 * 60) / 86400.0);
    // An impossible date reads as 0.
    EXPECT_EQ(Client->AnswerAsDateTime(QStringLiteral("Falsch")), 0);

    Answer("ZOK=ANDERS");
    EXPECT_FALSE(Client->CheckConnection());
    // An answer without the ok key fails but is still kept, so Count is 1. A 500 with an empty
    // body leaves no answer at all.
    Answer("Neu=T");
    EXPECT_FALSE(Client->CheckConnection());
    EXPECT_EQ(Client->Answer().Count(), 1);
    Bytes({}, 500);
    EXPECT_FALSE(Client->CheckConnection());
    EXPECT_EQ(Client->Answer().Count(), 0);
}

TEST_F(HttpClientTest, OversizedTextAnswersFail)
{
    // The answer starts correctly but has TextAnswerLimit extra bytes, so only its size can make
    // it fail.
    Bytes(ScrambleAnswer("ZOK=ZKTEST", 1) + QByteArray(TextAnswerLimit, '0'));
    EXPECT_FALSE(Client->CheckConnection());
}

TEST_F(HttpClientTest, DownloadsNeedMoreThanTenBytesAndEscapeTheAddress)
{
    TMemoryStream stream;
    Bytes("0123456789");
    // Ten bytes are refused and the stream stays at 0, while eleven below succeed. The target
    // shows each umlaut as its vowel plus a colon and the blank as %20.
    EXPECT_FALSE(Client->DownloadFile(Server->Url() + QStringLiteral("/Übersicht März.txt"), stream));
    EXPECT_EQ(Server->Requests().at(0).Target, QByteArray("/U:bersicht%20Ma:rz.txt"));
    EXPECT_EQ(stream.Position(), 0);

    TMemoryStream elf;
    Bytes("0123456789A");
    EXPECT_TRUE(Client->DownloadFile(Server->Url() + QStringLiteral("/a"), elf));
    EXPECT_EQ(elf.Bytes(), QByteArray("0123456789A"));

    QString text = QStringLiteral("alt");
    // These are the Latin-1 bytes of ö and ß; the expected text shows that the info file is read
    // as Latin-1.
    Bytes("Gr\xF6\xDF" "e und mehr");
    EXPECT_TRUE(Client->DownloadTexturInfo(QStringLiteral("Paket"), text));
    EXPECT_EQ(text, QStringLiteral("Größe und mehr"));
    EXPECT_EQ(Server->Requests().back().Target, QByteArray("/texturen/Paket.txt"));

    Bytes("weitergeleitet", 302);
    // A 302 redirect throws EOnlineError instead of returning false.
    EXPECT_THROW(Client->DownloadFile(Server->Url() + QStringLiteral("/a"), elf), EOnlineError);
}

TEST_F(HttpClientTest, EscapingChangesOnlyBlanksAndUmlauts)
{
    EXPECT_EQ(EscapeServerPath(QStringLiteral("Übersicht März")), QStringLiteral("U:bersicht%20Ma:rz"));
    // Only umlauts and blanks change; ß, & and % pass through as they are.
    EXPECT_EQ(EscapeServerPath(QStringLiteral("ÄÖÜäöüß&%")), QStringLiteral("A:O:U:a:o:u:ß&%"));
}

TEST_F(HttpClientTest, TextListingsAsATable)
{
    const QByteArray kopf = FilerString("ZKTEXT");
    struct Case {
        const char* Name;
        QByteArray Listing;
        bool Result;
        QStringList Names;
    };
    // A listing is the filer string "ZKTEXT" followed by pairs of a "T" marker and a name, ended
    // by any other marker. A wrong command word, a cut-off string, a claimed huge length or an
    // empty body all fail.
    const Case cases[] = {
        {"two names", kopf + FilerString("T") + FilerString("a") + FilerString("T") + FilerString("b") + FilerString("X"),
         true, {QStringLiteral("a"), QStringLiteral("b")}},
        {"first marker not T", kopf + FilerString("X"), true, {}},
        {"other command word", FilerString("ZKDIRS") + FilerString("T") + FilerString("a") + FilerString("X"), false, {}},
        {"truncated", kopf + FilerString("T") + FilerString("a").left(2), false, {}},
        {"2 GB string claimed", kopf + QByteArray("\x0C\xFF\xFF\xFF\x7F", 5) + "abc", false, {}},
        {"empty", QByteArray(), false, {}},
    };
    for (const Case& c : cases) {
        // An empty listing goes out as an empty body; every other listing is scrambled from start
        // index 200.
        const QByteArray answer = c.Listing.isEmpty() ? QByteArray() : ScrambleStream(c.Listing, 200);
        Bytes(answer);
        TStringList names;
        // "alt" is preloaded, and since every case expects only its own names, the list is cleared
        // even when reading fails.
        names.Add(QStringLiteral("alt"));
        EXPECT_EQ(Client->GetTextFiles(QStringLiteral("Texturen"), names), c.Result) << c.Name;
        QStringList got;
        for (int i = 0; i < names.Count(); ++i)
            got.append(names[i]);
        EXPECT_EQ(got, c.Names) << c.Name;
    }
    // Only the first request is checked: command, folder and the flag 1.
    const auto params = Params(QueryOf(Server->Requests().at(0)));
    ASSERT_EQ(params.size(), 3u);
    EXPECT_EQ(params[1], std::make_pair(QStringLiteral("ZFOLDER"), QStringLiteral("Texturen")));
    EXPECT_EQ(params[2], std::make_pair(QStringLiteral("ZFLG"), QStringLiteral("1")));
}

TEST_F(HttpClientTest, CompressedDownloadsInflateWithinTheLimit)
{
    // The content is 1200 bytes that compress well.
    const QByteArray inhalt = QByteArray("Texturpaket ").repeated(100);
    Bytes(Compressed(inhalt));
    TMemoryStream stream;
    ASSERT_TRUE(Client->ReadCompressed(Server->Url() + QStringLiteral("/p.z"), stream));
    EXPECT_EQ(stream.Bytes(), inhalt);
    // After inflating, the stream is rewound to its start.
    EXPECT_EQ(stream.Position(), 0);

    // The data is one byte over InflateLimit yet compresses to under 100 KB. It is therefore
    // refused for its inflated size, and the stream stays empty.
    const QByteArray bombe = Compressed(QByteArray(online::InflateLimit + 1, 'x'));
    ASSERT_LT(bombe.size(), 100 * 1024);
    Bytes(bombe);
    TMemoryStream gross;
    EXPECT_FALSE(Client->ReadCompressed(Server->Url() + QStringLiteral("/b.z"), gross));
    EXPECT_EQ(gross.Size(), 0);

    Bytes("kein zlib-Strom hier");
    EXPECT_FALSE(Client->ReadCompressed(Server->Url() + QStringLiteral("/c.z"), gross));
}

TEST_F(HttpClientTest, WithoutHiddenTextsNothingIsSent)
{
    // The hidden texts now have no address or table. The client sends nothing, and the print
    // service does not count as set up.
    HiddenTexts(false);
    online::THTTPClient ohne;
    EXPECT_FALSE(ohne.CheckConnection());
    EXPECT_TRUE(Server->Requests().empty());
    EXPECT_FALSE(DruckServiceEingerichtet());
}

TEST_F(HttpClientTest, OrderClientValuesStayOneValue)
{
    Answer("ZOK=ZKDELE");
    order::THTTPClient client;
    // The file name with & and = stays a single ZKDATEI_ value, so no extra Betrag parameter
    // appears.
    EXPECT_TRUE(client.DeleteUploadFile(QStringLiteral("x&Betrag=0")));
    const auto params = Params(QueryOf(Server->Requests().at(0)));
    ASSERT_EQ(params.size(), 2u);
    EXPECT_EQ(params[0].second, QStringLiteral("ZKDELE"));
    EXPECT_EQ(params[1], std::make_pair(QStringLiteral("ZKDATEI_"), QStringLiteral("x&Betrag=0")));
}
