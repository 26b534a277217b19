/*
 * Talks to one query script through an HTTP transport. Commands and parameters are encoded into
 * the query string, and the text answer is decoded into name=value lines kept in FAnswer for the
 * AnswerAs accessors. Stream commands and plain downloads write their bytes into the caller's
 * stream. Free helpers inflate zlib data within a size cap, rewrite server paths and parse answer
 * values. One client lives in a file-level pointer between InitHTTPClientStuff and
 * DoneHTTPClientStuff.
 */
#include "output/online/http_client_stuff.h"

#include "base/filer.h"
#include "base/hidden_texts.h"
#include "base/status.h"
#include "output/online/php_stuff.h"
#include "platform/vcl/ansi_codec.h"
#include "platform/vcl/math_utils.h"
#include "platform/vcl/streams.h"

#include <QCoreApplication>
#include <QThread>

#include <zlib.h>

namespace {

// Command words, parameter names and the ok key of the query script.
const QString CmdTest = QStringLiteral("ZKTEST");
const QString CmdDirList = QStringLiteral("ZKDIRS");
const QString CmdTextList = QStringLiteral("ZKTEXT");
const QString KeyOk = QStringLiteral("ZOK");
const QString KeyFolder = QStringLiteral("ZFOLDER");
const QString KeyFlag = QStringLiteral("ZFLG");
const QString InfoSuffix = QStringLiteral(".txt");

// Null before InitHTTPClientStuff and after DoneHTTPClientStuff; HTTPClient hands it out as it is.
std::unique_ptr<online::THTTPClient> Client;

// The digits at 1-based positions From..From+1 (or +3) as a number; Fallback
// when they are not all digits.
int Digits(const QString& Text, int From, int Count, int Fallback)
{
    // From is 1-based, hence From - 1. A text too short for the field gives a shorter part and so
    // the fallback. Example: Text "12x4", From 1, Count 4 gives the part "12x4", which is not all
    // digits, so Fallback is returned.
    const QString part = Text.mid(From - 1, Count);
    bool ok = part.size() == Count;
    for (const QChar c : part)
        ok = ok && c >= u'0' && c <= u'9';
    return ok ? part.toInt() : Fallback;
}

}  // namespace

bool InflateZlib(const QByteArray& Data, QByteArray& Out)
{
    // Zero-initialised, so zalloc, zfree and opaque are null and zlib uses its default allocators,
    // as inflateInit expects.
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return false;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Data.constData()));
    z.avail_in = static_cast<uInt>(Data.size());
    char buffer[65536];
    int result = Z_OK;
    while (result == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(buffer);
        z.avail_out = sizeof buffer;
        result = inflate(&z, Z_NO_FLUSH);
        const qsizetype produced = static_cast<qsizetype>(sizeof buffer - z.avail_out);
        // Checked before appending, so Out never grows past InflateLimit. Going over ends the loop
        // with Z_MEM_ERROR, and the result is false.
        if (Out.size() + produced > online::InflateLimit) {
            result = Z_MEM_ERROR;
            break;
        }
        Out.append(buffer, produced);
        // Z_BUF_ERROR means no progress was possible. Z_OK with all input used and nothing
        // produced means the data stop before the stream's end. Both leave the loop with a result
        // other than Z_STREAM_END, so the call gives false. Other zlib errors end the loop through
        // the while condition.
        if (result == Z_BUF_ERROR || (result == Z_OK && z.avail_in == 0 && produced == 0))
            break;
    }
    inflateEnd(&z);
    // Only a complete stream counts; on false, Out keeps whatever was inflated so far.
    return result == Z_STREAM_END;
}

QString EscapeServerPath(const QString& Path)
{
    QString result;
    for (const QChar c : Path) {
        switch (c.unicode()) {
        case u' ': result += QStringLiteral("%20"); break;
        case 0xC4: result += QStringLiteral("A:"); break;
        case 0xD6: result += QStringLiteral("O:"); break;
        case 0xDC: result += QStringLiteral("U:"); break;
        case 0xE4: result += QStringLiteral("a:"); break;
        case 0xF6: result += QStringLiteral("o:"); break;
        case 0xFC: result += QStringLiteral("u:"); break;
        default: result += c;
        }
    }
    return result;
}

bool AnswerBoolean(const TStringList& Answer, const QString& Name)
{
    // A missing name gives false. Only the exact value "T" is true.
    return Answer.IndexOfName(Name) >= 0 && Answer.Values(Name) == QLatin1String("T");
}

int32_t AnswerInteger(const TStringList& Answer, const QString& Name)
{
    bool ok = false;
    const int32_t value = Answer.Values(Name).toInt(&ok);
    // A missing or non-numeric value gives 0.
    return ok ? value : 0;
}

TDateTime AnswerDateTime(const TStringList& Answer, const QString& Name)
{
    const QString text = Answer.Values(Name);
    TDateTime date = 0;
    TDateTime time = 0;
    // Year at positions 1–4, month 6–7, day 9–10, hour 12–13, minute 15–16, second 18–19, with any
    // separator between them. Fields that are not digits take their fallbacks, and a date or time
    // that cannot be encoded gives 0.
    if (!TryEncodeDate(Digits(text, 1, 4, 0), Digits(text, 6, 2, 1), Digits(text, 9, 2, 1), date) ||
        !TryEncodeTime(Digits(text, 12, 2, 0), Digits(text, 15, 2, 0), Digits(text, 18, 2, 0), 0, time))
        return 0;
    return date + time;
}

QString OnlineScriptURL(const QString& PathKey, const QString& ServerKey)
{
    const QString server = BuildHiddenText(ServerKey);
    const QString path = BuildHiddenText(PathKey);
    return server.isEmpty() || path.isEmpty() ? QString() : server + path;
}

namespace online {

THTTPClient::THTTPClient() : FIdHTTP(std::make_unique<THttpTransport>())
{
    FServerURL = OnlineScriptURL(QStringLiteral("OnlineAbfrage"));
    // Transfer progress from the transport is routed through Work for as long as the client lives.
    FIdHTTP->OnWork = [this](TWorkMode Mode, int64_t Announced, int64_t Done) { Work(Mode, Announced, Done); };
}

void THTTPClient::Work(TWorkMode Mode, int64_t Announced, int64_t Done)
{
    if (Mode != TWorkMode::wmRead)
        return;
    FCountMax = Announced;
    // Touches the status window only on the UI thread, so the preview loader's client on its own
    // thread never reaches it. Example: Done 512 of Announced 2048 gives 25.
    if (FCountMax > 0 && FrmStatus && QThread::currentThread() == QCoreApplication::instance()->thread())
        FrmStatus->SetValue(static_cast<int32_t>(Round(static_cast<double>(Done) / static_cast<double>(FCountMax) * 100.0)));
}

bool THTTPClient::SendCommand(const QString& Command, const QString& Params)
{
    FAnswer.Clear();
    // Any Exception from encoding, transport or decoding leaves FAnswer empty and gives false, so
    // the accessors then find no values.
    try {
        const QString url = FServerURL + u'?' + PhpEncodeQuery(PhpCommand(Command, Params));
        const QByteArray answer = FIdHTTP->Get(url, TextAnswerLimit);
        FAnswer.SetText(PhpDecodeAnswer(QString::fromLatin1(answer)));
    } catch (const Exception&) {
        FAnswer.Clear();
        return false;
    }
    // Success only when the ZOK value echoes the command just sent; any other answer counts as
    // failure.
    return FAnswer.IndexOfName(KeyOk) >= 0 && FAnswer.Values(KeyOk) == Command;
}

bool THTTPClient::GetCommandStream(const QString& Command, const QString& Params, TStream& Stream)
{
    const QString url = FServerURL + u'?' + PhpEncodeQuery(PhpCommand(Command, Params));
    // Unlike SendCommand, this does not catch transport exceptions; they pass to the caller, and
    // an empty body gives false.
    const QByteArray answer = FIdHTTP->Get(url, DownloadLimit);
    if (answer.isEmpty())
        return false;
    // The answer is written at the stream's current position, and the position goes back there
    // before decoding, so decoding starts at the answer's first byte.
    const int64_t start = Stream.Position();
    Stream.WriteBytes(answer);
    Stream.SetPosition(start);
    PhpDecodeStream(Stream);
    return true;
}

bool THTTPClient::CheckConnection() { return SendCommand(CmdTest, QString()); }

bool THTTPClient::AnswerAsBoolean(const QString& Name) const { return AnswerBoolean(FAnswer, Name); }
int32_t THTTPClient::AnswerAsInteger(const QString& Name) const { return AnswerInteger(FAnswer, Name); }
QString THTTPClient::AnswerAsString(const QString& Name) const { return FAnswer.Values(Name); }
TDateTime THTTPClient::AnswerAsDateTime(const QString& Name) const { return AnswerDateTime(FAnswer, Name); }

bool THTTPClient::DownloadFile(const QString& Filename, TStream& Stream)
{
    const QByteArray data = FIdHTTP->Get(EscapeServerPath(Filename), DownloadLimit);
    Stream.WriteBytes(data);
    Stream.SetPosition(0);
    return Stream.Size() > 10;
}

bool THTTPClient::DownloadTextFile(const QString& Filename, QString& Text)
{
    TMemoryStream stream;
    if (!DownloadFile(Filename, stream))
        return false;
    // The stream holds only this download, so the whole of it is converted by AnsiToString.
    Text = AnsiToString(stream.Bytes());
    return true;
}

bool THTTPClient::DownloadTextur(const QString& Filename, TStream& Stream)
{
    // The hidden folder address is put in front of the name, and the whole address then goes
    // through DownloadFile and its path rewriting.
    return DownloadFile(BuildHiddenText(QStringLiteral("OnlineTexturen")) + Filename, Stream);
}

bool THTTPClient::DownloadTexturInfo(const QString& Filename, QString& Text)
{
    return DownloadTextFile(BuildHiddenText(QStringLiteral("OnlineTexturen")) + Filename + InfoSuffix, Text);
}

bool THTTPClient::DownloadVorlage(const QString& Filename, TStream& Stream)
{
    return DownloadFile(BuildHiddenText(QStringLiteral("OnlineVorlagen")) + Filename, Stream);
}

bool THTTPClient::GetDirEntries(const QString& DirName, TStream& Stream)
{
    return GetCommandStream(CmdDirList, PhpAddParam(PhpAddParam(QString(), KeyFolder, DirName), KeyFlag, QStringLiteral("1")),
                            Stream);
}

bool THTTPClient::GetTextFiles(const QString& DirName, TStringList& Filenames)
{
    Filenames.Clear();
    TMemoryStream stream;
    if (!GetCommandStream(CmdTextList,
                          PhpAddParam(PhpAddParam(QString(), KeyFolder, DirName), KeyFlag, QStringLiteral("1")), stream))
        return false;
    // Offset 1 skips the first byte of the decoded listing. The reader then expects the command
    // word, followed by pairs of a "T" marker and a name, until a value other than "T" ends the
    // list.
    stream.SetPosition(1);
    try {
        TReader reader(stream, 1024);
        if (reader.ReadString() != CmdTextList)
            return false;
        while (reader.ReadString() == QLatin1String("T"))
            Filenames.Add(reader.ReadString());
    } catch (const EReadError&) {
        Filenames.Clear();
        return false;
    }
    return true;
}

bool THTTPClient::ReadCompressed(const QString& ServerFile, TStream& Stream)
{
    TMemoryStream packed;
    if (!DownloadFile(ServerFile, packed))
        return false;
    QByteArray data;
    // packed was empty before the download, so its bytes are exactly the downloaded data.
    if (!InflateZlib(packed.Bytes(), data))
        return false;
    Stream.WriteBytes(data);
    Stream.SetPosition(0);
    return true;
}

}  // namespace online

online::THTTPClient* HTTPClient() { return Client.get(); }

// Replaces any earlier client, which is destroyed with its reset.
void InitHTTPClientStuff() { Client = std::make_unique<online::THTTPClient>(); }

// Pointers got from HTTPClient must not be used after this.
void DoneHTTPClientStuff() { Client.reset(); }
