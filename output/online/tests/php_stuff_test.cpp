/*
 * Tests the PHP query helpers: building and percent-encoding parameters, scrambling queries with a
 * start index and the table from the hidden texts, decoding text and stream answers, and
 * THttpTransport's check of server addresses. The fixture points OnPhpStartIndex at the field
 * Start so each test chooses the start index. TearDown clears that hook before the base teardown.
 */
#include "output/online/http_transport.h"
#include "output/online/php_stuff.h"
#include "output/online/tests/online_fixture.h"
#include "platform/vcl/streams.h"

class PhpStuffTest : public OnlineTest {
protected:
    void SetUp() override
    {
        OnlineTest::SetUp();
        // The hook reads Start each time it is called, so a test may set Start after SetUp.
        OnPhpStartIndex = [this] { return Start; };
    }
    void TearDown() override
    {
        OnPhpStartIndex = nullptr;
        OnlineTest::TearDown();
    }
    int Start = 0;
};

TEST_F(PhpStuffTest, QueryBuilderJoinsEncodedPairs)
{
    EXPECT_EQ(PhpCommand(QStringLiteral("ZKTEST"), QString()), QStringLiteral("CMD=ZKTEST"));
    QString params = PhpAddParam(QString(), QStringLiteral("a"), QStringLiteral("x&Betrag=0"));
    params = PhpAddIntParam(params, QStringLiteral("n"), -42);
    // With false the float uses a point, "12.50"; with true it uses a comma, encoded as "12%2C50".
    // Below, ß encodes as the Latin-1 %DF and the blank as %20.
    params = PhpAddFloatParam(params, QStringLiteral("p"), 12.5f, false);
    params = PhpAddFloatParam(params, QStringLiteral("q"), 12.5f, true);
    params = PhpAddParam(params, QStringLiteral("s"), QStringLiteral("Straße 1"));
    EXPECT_EQ(PhpCommand(QStringLiteral("ZKBEST"), params),
              QStringLiteral("CMD=ZKBEST&a=x%26Betrag%3D0&n=-42&p=12.50&q=12%2C50&s=Stra%DFe%201"));
}

TEST_F(PhpStuffTest, ScrambledTextHasStartIndexAndThreeCharactersPerByte)
{
    Start = 0x2A;
    const QString scrambled = PhpEncodeQuery(QStringLiteral("CMD=AB"));
    // The length is 3 characters for the start index "%2A" plus 3 for each of the 6 bytes, so 21.
    EXPECT_EQ(scrambled.size(), 3 + 3 * 6);
    EXPECT_EQ(scrambled.toLatin1(), ScrambleAnswer("CMD=AB", 0x2A));
    EXPECT_TRUE(scrambled.startsWith(QStringLiteral("%2A%")));
}

TEST_F(PhpStuffTest, StartIndex255WrapsFrom511ToZeroAndDecodesBack)
{
    Start = 255;
    QByteArray payload;
    // 300 bytes from start 255 run past table index 511, which makes the index wrap to zero.
    for (int i = 0; i < 300; ++i)
        payload += static_cast<char>('a' + i % 26);
    const QString scrambled = PhpEncodeQuery(QString::fromLatin1(payload));
    EXPECT_EQ(scrambled.toLatin1(), ScrambleAnswer(payload, 255));
    EXPECT_EQ(Unscramble(scrambled.toLatin1()), payload);
    EXPECT_EQ(PhpDecodeAnswer(scrambled), QString::fromLatin1(payload));
}

TEST_F(PhpStuffTest, AnswersDecodeWithInvalidPairsAsZeroBytes)
{
    // A start index with no payload decodes to an empty string.
    EXPECT_EQ(PhpDecodeAnswer(QStringLiteral("%0A")), QString());
    const QByteArray answer = ScrambleAnswer("ok", 7);
    EXPECT_EQ(PhpDecodeAnswer(QString::fromLatin1(answer)), QStringLiteral("ok"));
    // "zz" is no hexadecimal pair: the byte is 0 XOR the table entry.
    const QString bad = QStringLiteral("%07%zz");
    // Entry(7) is the table value at start index 7, the position of the first byte.
    EXPECT_EQ(PhpDecodeAnswer(bad), QString(QChar(Entry(7))));
}

TEST_F(PhpStuffTest, StreamAnswersDecodeInPlaceFromOffsetOne)
{
    TMemoryStream stream;
    // Decoding leaves the first byte, the start index, where it is, turns the rest back into plain
    // bytes in place, and leaves the position at 1.
    stream.WriteBytes(ScrambleStream("Inhalt", 510));
    PhpDecodeStream(stream);
    EXPECT_EQ(stream.Position(), 1);
    EXPECT_EQ(stream.Bytes().mid(1), QByteArray("Inhalt"));

    TMemoryStream one;
    // A lone start byte has nothing after it, so it stays unchanged.
    one.WriteBytes(QByteArray(1, '\x05'));
    PhpDecodeStream(one);
    EXPECT_EQ(one.Bytes(), QByteArray(1, '\x05'));
    EXPECT_EQ(one.Position(), 1);
}

TEST_F(PhpStuffTest, WithoutTheTableNothingIsScrambled)
{
    HiddenTexts(false);
    EXPECT_FALSE(OnlineServerEingerichtet());
    EXPECT_THROW(PhpEncodeQuery(QStringLiteral("CMD=X")), EOnlineError);
    // Even a table line and an address passed as Extra do not make the server count as set up
    // while Eingerichtet is false.
    HiddenTexts(false, QStringLiteral("PhpScrambleTable=00FF\nOnlineServer=https://x.example\n"));
    EXPECT_FALSE(OnlineServerEingerichtet());
}

TEST(HttpTransportTest, OnlyHttpsOrLoopbackAddressesAreAllowed)
{
    struct Case {
        const char* Url;
        bool Allowed;
    };
    const Case cases[] = {
        {"https://daten.example/x.php", true},  {"http://127.0.0.1:8080/x", true},
        {"http://localhost/x", true},           {"http://[::1]:99/x", true},
        {"http://daten.example/x.php", false},  {"ftp://daten.example/x", false},
        {"file:///etc/passwd", false},          {"https://user:pw@daten.example/", false},
        {"daten.example/x.php", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsAllowedServerAddress(QString::fromLatin1(c.Url)), c.Allowed) << c.Url;
    // Get checks the address and throws before anything is sent.
    EXPECT_THROW(THttpTransport().Get(QStringLiteral("http://daten.example/"), 100), EOnlineError);
}
