/*
 * Implements THttpTransport's GET, POST and multipart POST on libcurl easy handles. Each call
 * first checks the address, then builds a fresh handle that writes the answer into a per-call
 * TRequest with a byte limit and reports progress to OnWork. It performs the transfer and turns a
 * size overrun, a curl error or a non-2xx status into an exception. libcurl's global state is set
 * up once, on first use, and cleaned up at program exit.
 */
#include "output/online/http_transport.h"

#include <QUrl>

#include <curl/curl.h>

#include <memory>

namespace {

struct TCurlGlobal {
    TCurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~TCurlGlobal() { curl_global_cleanup(); }
};

void EnsureCurl()
{
    // A function-local static is initialised once, even under concurrent first calls, so
    // curl_global_init runs once; its destructor runs at program exit.
    static TCurlGlobal global;
}

struct TRequest {
    const THttpTransport::TWorkEvent* OnWork = nullptr;
    QByteArray Answer;
    int64_t Limit = 0;
    bool TooLarge = false;
};

// Returning a count different from the bytes offered makes libcurl abort the transfer; TooLarge
// lets Perform report the size instead of a plain write error.
size_t WriteAnswer(char* Data, size_t Size, size_t Count, void* User)
{
    auto* request = static_cast<TRequest*>(User);
    const int64_t bytes = static_cast<int64_t>(Size * Count);
    // Example: with Limit 1000, 900 bytes held and a chunk of 200, 1100 exceeds the limit, so the
    // transfer stops and none of the chunk is kept.
    if (request->Answer.size() + bytes > request->Limit) {
        request->TooLarge = true;
        return 0;
    }
    request->Answer.append(Data, bytes);
    return static_cast<size_t>(bytes);
}

// Returning 0 lets the transfer go on. Upload progress is reported only when there is some, and
// download progress only once bytes have arrived.
int Progress(void* User, curl_off_t DlTotal, curl_off_t DlNow, curl_off_t UlTotal, curl_off_t UlNow)
{
    auto* request = static_cast<TRequest*>(User);
    if (request->OnWork && *request->OnWork) {
        if (UlTotal > 0 || UlNow > 0)
            (*request->OnWork)(TWorkMode::wmWrite, UlTotal, UlNow);
        if (DlNow > 0)
            (*request->OnWork)(TWorkMode::wmRead, DlTotal, DlNow);
    }
    return 0;
}

using TEasy = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using TSlist = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;
using TMime = std::unique_ptr<curl_mime, decltype(&curl_mime_free)>;

TEasy NewEasy(const QString& Url, TRequest& Request)
{
    // Checked before libcurl sees the address, so only https, or plain http to the local machine,
    // is ever requested.
    if (!IsAllowedServerAddress(Url))
        throw EOnlineError(QStringLiteral("Die Server-Adresse ist nicht zulässig."));
    EnsureCurl();
    TEasy easy(curl_easy_init(), curl_easy_cleanup);
    if (!easy)
        throw EOnlineError(QStringLiteral("Die Verbindung zum Server konnte nicht hergestellt werden."));
    CURL* c = easy.get();
    // libcurl copies string options, so the temporary UTF-8 buffer may vanish after the call.
    curl_easy_setopt(c, CURLOPT_URL, Url.toUtf8().constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are not followed; a 3xx status reaches Perform and becomes an EHttpStatusError
    // that carries the target.
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 10L);
    // A transfer below 1 byte per second for 30 seconds is aborted. NOSIGNAL keeps libcurl from
    // using signals for its timeouts, which matters on the preview loader's thread.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, 30L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, WriteAnswer);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &Request);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &Request);
    // Progress callbacks are off by default in libcurl; 0 turns them on so Progress is called.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    return easy;
}

QByteArray Perform(CURL* Easy, TRequest& Request)
{
    const CURLcode code = curl_easy_perform(Easy);
    // Checked before the curl code, because the abort from WriteAnswer also yields a write error
    // code.
    if (Request.TooLarge)
        throw EOnlineError(QStringLiteral("Die Antwort des Servers ist zu groß."));
    if (code != CURLE_OK)
        throw EOnlineError(QStringLiteral("Fehler bei der Verbindung zum Server: %1")
                               .arg(QString::fromUtf8(curl_easy_strerror(code))));
    long status = 0;
    curl_easy_getinfo(Easy, CURLINFO_RESPONSE_CODE, &status);
    // Example: a 404 throws with an empty location; a 302 throws with the address libcurl reports
    // through CURLINFO_REDIRECT_URL, even though it was not followed.
    if (status < 200 || status > 299) {
        char* location = nullptr;
        curl_easy_getinfo(Easy, CURLINFO_REDIRECT_URL, &location);
        throw EHttpStatusError(static_cast<int32_t>(status), location ? QString::fromUtf8(location) : QString());
    }
    return std::move(Request.Answer);
}

}  // namespace

EHttpStatusError::EHttpStatusError(int32_t Status, QString Location)
    : EOnlineError(QStringLiteral("Der Server antwortete mit dem Status %1.").arg(Status)), FStatus(Status),
      FLocation(std::move(Location))
{
}

bool IsAllowedServerAddress(const QString& Url)
{
    const QUrl url(Url, QUrl::StrictMode);
    // Addresses with user info or without a host are refused. https is allowed to any host, and
    // plain http only to the loopback names.
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return true;
    const QString host = url.host();
    return url.scheme() == QLatin1String("http") &&
           (host == QLatin1String("127.0.0.1") || host == QLatin1String("localhost") || host == QLatin1String("::1"));
}

QByteArray THttpTransport::Get(const QString& Url, int64_t Limit)
{
    TRequest request{&OnWork, {}, Limit, false};
    TEasy easy = NewEasy(Url, request);
    return Perform(easy.get(), request);
}

QByteArray THttpTransport::Post(const QString& Url, const QByteArray& Body, const QByteArray& ContentType,
                                int64_t Limit)
{
    TRequest request{&OnWork, {}, Limit, false};
    TEasy easy = NewEasy(Url, request);
    TSlist headers(curl_slist_append(nullptr, ("Content-Type: " + ContentType).constData()), curl_slist_free_all);
    // An empty "Expect:" removes libcurl's own "Expect: 100-continue", so the body is sent without
    // waiting for the server's go-ahead.
    headers.reset(curl_slist_append(headers.release(), "Expect:"));
    curl_easy_setopt(easy.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(easy.get(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(Body.size()));
    // libcurl does not copy POSTFIELDS; Body is the caller's argument and outlives Perform.
    curl_easy_setopt(easy.get(), CURLOPT_POSTFIELDS, Body.constData());
    return Perform(easy.get(), request);
}

QByteArray THttpTransport::PostMultipart(const QString& Url, const QByteArray& FieldName,
                                         const QByteArray& FieldValue, const QByteArray& FileField,
                                         const QString& FileName, const QByteArray& FileType, const QByteArray& Data,
                                         int64_t Limit)
{
    TRequest request{&OnWork, {}, Limit, false};
    TEasy easy = NewEasy(Url, request);
    // Declared after the easy handle, so the mime structure is freed before the handle it was made
    // for.
    TMime mime(curl_mime_init(easy.get()), curl_mime_free);
    curl_mimepart* field = curl_mime_addpart(mime.get());
    curl_mime_name(field, FieldName.constData());
    curl_mime_data(field, FieldValue.constData(), static_cast<size_t>(FieldValue.size()));
    curl_mimepart* file = curl_mime_addpart(mime.get());
    curl_mime_name(file, FileField.constData());
    curl_mime_filename(file, FileName.toUtf8().constData());
    curl_mime_type(file, FileType.constData());
    curl_mime_data(file, Data.constData(), static_cast<size_t>(Data.size()));
    TSlist headers(curl_slist_append(nullptr, "Expect:"), curl_slist_free_all);
    curl_easy_setopt(easy.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(easy.get(), CURLOPT_MIMEPOST, mime.get());
    return Perform(easy.get(), request);
}
