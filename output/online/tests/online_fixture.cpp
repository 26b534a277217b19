#include "output/online/tests/online_fixture.h"

#include "base/basics_folders.h"
#include "testing/test_env.h"

#include <QUrl>

using zk::testing::THttpRequest;
using zk::testing::THttpResponse;

void OnlineTest::SetUp()
{
    FOldAppData = AppDataPath;
    AppDataPath = zk::testing::MakeTestDir(QStringLiteral("online")) + u'/';
    Server = std::make_unique<zk::testing::THttpTestServer>([this](const THttpRequest& Request) {
        return Handler ? Handler(Request) : THttpResponse{404, {}};
    });
    HiddenTexts(true);
}

void OnlineTest::TearDown()
{
    Server.reset();
    AppDataPath = FOldAppData;
}

void OnlineTest::HiddenTexts(bool Eingerichtet, const QString& Extra)
{
    QByteArray text = "[HiddenTexts]\n";
    if (Eingerichtet) {
        QByteArray table;
        for (int i = 0; i < 512; ++i)
            table += QByteArray::number(Entry(i) + 256, 16).mid(1).toUpper();
        const QByteArray url = Server->Url().toLatin1();
        text += "PhpScrambleTable=" + table + "\nOnlineServer=" + url + "\nOnlineAbfrage=/abfrage.php\n" +
                "OnlineTexturen=" + url + "/texturen/\nOnlineVorlagen=" + url + "/vorlagen/\n" +
                "DruckServer=" + url + "\nDruckAbfrage=/auftrag.php\nDruckUpload=/hochlad.php\n" +
                "DruckPreisliste=" + url + "/preise.txt\nDruckAGBSeite=" + url + "/agb.html\nDruckAGBPdf=" + url +
                "/agb.pdf\n";
    }
    text += Extra.toUtf8();
    ASSERT_TRUE(zk::testing::WriteFileBytes(AppDataPath + QStringLiteral("hidden_texts.ini"), text));
}

QByteArray OnlineTest::ScrambleAnswer(const QByteArray& Payload, int Start)
{
    QByteArray out = '%' + QByteArray::number(Start + 256, 16).mid(1).toUpper();
    int s = Start;
    for (const char c : Payload) {
        out += '%' + QByteArray::number((static_cast<uint8_t>(c) ^ Entry(s)) + 256, 16).mid(1).toUpper();
        s = s == 511 ? 0 : s + 1;
    }
    return out;
}

QByteArray OnlineTest::ScrambleStream(const QByteArray& Payload, int Start)
{
    QByteArray out(1, static_cast<char>(Start));
    int s = Start;
    for (const char c : Payload) {
        out += static_cast<char>(static_cast<uint8_t>(c) ^ Entry(s));
        s = s == 511 ? 0 : s + 1;
    }
    return out;
}

QByteArray OnlineTest::Unscramble(const QByteArray& Scrambled)
{
    int s = Scrambled.mid(1, 2).toInt(nullptr, 16);
    QByteArray out;
    for (qsizetype p = 4; p + 1 < Scrambled.size(); p += 3) {
        out += static_cast<char>(Scrambled.mid(p, 2).toInt(nullptr, 16) ^ Entry(s));
        s = s == 511 ? 0 : s + 1;
    }
    return out;
}

std::vector<std::pair<QString, QString>> OnlineTest::Params(const QByteArray& Scrambled)
{
    std::vector<std::pair<QString, QString>> params;
    for (const QByteArray& pair : Unscramble(Scrambled).split('&')) {
        const qsizetype eq = pair.indexOf('=');
        const auto decode = [](const QByteArray& Part) {
            return QString::fromLatin1(QByteArray::fromPercentEncoding(Part));
        };
        params.emplace_back(decode(pair.left(eq)), decode(pair.mid(eq + 1)));
    }
    return params;
}

QByteArray OnlineTest::QueryOf(const THttpRequest& Request)
{
    if (Request.Method == "POST")
        return Request.Body;
    const qsizetype q = Request.Target.indexOf('?');
    return q < 0 ? QByteArray() : Request.Target.mid(q + 1);
}

QByteArray MultipartFile(const QByteArray& Body, QByteArray* FileName, QByteArray* Field)
{
    const QByteArray boundary = "\r\n" + Body.left(Body.indexOf("\r\n"));
    QByteArray file;
    for (qsizetype from = 0;;) {
        const qsizetype head = Body.indexOf("Content-Disposition:", from);
        if (head < 0)
            break;
        const qsizetype start = Body.indexOf("\r\n\r\n", head) + 4;
        const qsizetype end = Body.indexOf(boundary, start);
        const QByteArray kopf = Body.mid(head, start - head);
        const QByteArray inhalt = Body.mid(start, end - start);
        const qsizetype name = kopf.indexOf("filename=\"");
        if (name >= 0) {
            file = inhalt;
            if (FileName)
                *FileName = kopf.mid(name + 10, kopf.indexOf('"', name + 10) - name - 10);
        } else if (Field) {
            *Field = kopf.mid(kopf.indexOf("name=\"") + 6, kopf.indexOf('"', kopf.indexOf("name=\"") + 6) -
                                                                kopf.indexOf("name=\"") - 6) +
                     '=' + inhalt;
        }
        from = end;
    }
    return file;
}
