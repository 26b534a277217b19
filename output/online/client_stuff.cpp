/*
 * Implements the print service's client around one program-wide THttpTransport: InitClientStuff
 * creates the instance, DruckClient hands it out (null before InitClientStuff and after
 * DoneClientStuff), and DoneClientStuff frees it. Commands go through SendCommand, which
 * PHP-encodes the command with its parameters, sends it and keeps the decoded answer in FAnswer
 * for the AnswerAs readers. Upload posts the file as multipart data and reports progress in bytes
 * of the file alone.
 */
#include "output/online/client_stuff.h"

#include "base/hidden_texts.h"
#include "output/online/http_client_stuff.h"
#include "output/online/php_stuff.h"
#include "platform/vcl/streams.h"

namespace {

const QString CmdBestellung = QStringLiteral("ZKBEST");
const QString CmdDelete = QStringLiteral("ZKDELE");
const QString CmdZip = QStringLiteral("ZKZIPF");
const QString KeyOk = QStringLiteral("ZOK");
const QString KeyFile = QStringLiteral("ZKDATEI_");
const QByteArray FormField = "ZKFORM";
const QByteArray FormWord = "zkdruk";
const QByteArray FileField = "DATA";

std::unique_ptr<order::THTTPClient> Client;

}  // namespace

bool DruckServiceEingerichtet()
{
    TScrambleTable table;
    return PhpScrambleTable(table) && !OnlineScriptURL(QStringLiteral("DruckAbfrage"), QStringLiteral("DruckServer")).isEmpty() &&
           !OnlineScriptURL(QStringLiteral("DruckUpload"), QStringLiteral("DruckServer")).isEmpty() &&
           !BuildHiddenText(QStringLiteral("DruckPreisliste")).isEmpty();
}

namespace order {

THTTPClient::THTTPClient() : FIdHTTP(std::make_unique<THttpTransport>())
{
    FServerURL = OnlineScriptURL(QStringLiteral("DruckAbfrage"), QStringLiteral("DruckServer"));
    FIdHTTP->OnWork = [this](TWorkMode Mode, int64_t Announced, int64_t Done) { Work(Mode, Announced, Done); };
}

// Announced covers the whole multipart request, so whatever exceeds the file is taken as overhead
// and subtracted. For example, a 1000-byte file announced as 1200 bytes gives an overhead of 200,
// and 700 bytes done are reported as 500. Reads and unknown totals are ignored.
void THTTPClient::Work(TWorkMode Mode, int64_t Announced, int64_t Done)
{
    if (Mode != TWorkMode::wmWrite || Announced <= 0)
        return;
    FOverhead = Announced - FStreamSize;
    const int64_t count = Done - FOverhead;
    if (FOnWork && count > 0)
        FOnWork(this, Mode, count);
}

bool THTTPClient::SendCommand(const QString& Command, const QString& Params, bool AsPost)
{
    // Cleared first, so after a failed call the AnswerAs readers find no values.
    FAnswer.Clear();
    try {
        const QString query = PhpEncodeQuery(PhpCommand(Command, Params));
        const QByteArray answer = AsPost ? FIdHTTP->Post(FServerURL, query.toLatin1(), "text/plain", TextAnswerLimit)
                                         : FIdHTTP->Get(FServerURL + u'?' + query, TextAnswerLimit);
        FAnswer.SetText(PhpDecodeAnswer(QString::fromLatin1(answer)));
    } catch (const Exception&) {
        FAnswer.Clear();
        return false;
    }
    // Success needs the answer's ZOK entry to name the command just sent; an answer without that
    // entry counts as a failure.
    return FAnswer.IndexOfName(KeyOk) >= 0 && FAnswer.Values(KeyOk) == Command;
}

bool THTTPClient::SendBestellung(const QString& Params) { return SendCommand(CmdBestellung, Params, true); }

bool THTTPClient::Upload(TStream& Stream, const QString& Filename, const TOnWork& OnWork)
{
    // Clears the progress callback on every exit, including an exception from the transport, so a
    // later call cannot reach a caller's old callback.
    struct TReset {
        THTTPClient& C;
        ~TReset() { C.FOnWork = nullptr; }
    } reset{*this};
    FOnWork = OnWork;
    FStreamSize = static_cast<int32_t>(Stream.Size());
    FOverhead = 0;
    Stream.SetPosition(0);
    const QByteArray data = Stream.ReadBytes(Stream.Size());
    const QString url = OnlineScriptURL(QStringLiteral("DruckUpload"), QStringLiteral("DruckServer"));
    const QByteArray answer =
        FIdHTTP->PostMultipart(url, FormField, FormWord, FileField, Filename, FormWord, data, TextAnswerLimit);
    // The server answers with the byte count it stored; a 1048576-byte file is confirmed only by
    // the text 1048576.
    return answer == QByteArray::number(FStreamSize);
}

bool THTTPClient::DeleteUploadFile(const QString& Filename)
{
    return SendCommand(CmdDelete, PhpAddParam(QString(), KeyFile, Filename));
}

bool THTTPClient::ZipUploadFile(const QString& Filename)
{
    return SendCommand(CmdZip, PhpAddParam(QString(), KeyFile, Filename));
}

bool THTTPClient::AnswerAsBoolean(const QString& Name) const { return AnswerBoolean(FAnswer, Name); }
int32_t THTTPClient::AnswerAsInteger(const QString& Name) const { return AnswerInteger(FAnswer, Name); }
QString THTTPClient::AnswerAsString(const QString& Name) const { return FAnswer.Values(Name); }
TDateTime THTTPClient::AnswerAsDateTime(const QString& Name) const { return AnswerDateTime(FAnswer, Name); }

}  // namespace order

order::THTTPClient* DruckClient() { return Client.get(); }

void InitClientStuff() { Client = std::make_unique<order::THTTPClient>(); }

void DoneClientStuff() { Client.reset(); }
