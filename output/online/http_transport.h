#pragma once

// One HTTP request over libcurl: GET, POST of a text and POST of a
// multipart form. Only https:// addresses with peer and host checks, or
// http:// to a loopback host; no redirects; connecting gives up after 10 s
// and a transfer that stalls for 30 s fails. Every answer has a size limit
// and every failure (no connection, an HTTP error status, a redirect, an
// answer over its limit) raises EOnlineError. Addresses and bodies are
// never written to a log.

#include "platform/vcl/exceptions.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>

class EOnlineError : public Exception {
public:
    using Exception::Exception;
};

// The server answered, with a status other than 2xx; Location is the
// answer's redirect target resolved to a whole address (empty when none).
class EHttpStatusError : public EOnlineError {
public:
    EHttpStatusError(int32_t Status, QString Location);
    int32_t Status() const { return FStatus; }
    const QString& Location() const { return FLocation; }

private:
    int32_t FStatus;
    QString FLocation;
};

// Limits of an answer's size.
constexpr int64_t TextAnswerLimit = 1024 * 1024;
constexpr int64_t DownloadLimit = 256LL * 1024 * 1024;

// Whether the transport accepts the address: https://, or http:// to
// 127.0.0.1, localhost or [::1].
bool IsAllowedServerAddress(const QString& Url);

// The direction of a transfer's progress.
enum class TWorkMode { wmRead, wmWrite };

class THttpTransport {
public:
    // Progress of the running request: the size the transfer announced
    // (0 while unknown) and the bytes moved so far in that direction.
    using TWorkEvent = std::function<void(TWorkMode Mode, int64_t Announced, int64_t Done)>;

    QByteArray Get(const QString& Url, int64_t Limit);
    QByteArray Post(const QString& Url, const QByteArray& Body, const QByteArray& ContentType, int64_t Limit);
    // A form of one plain field and one file field.
    QByteArray PostMultipart(const QString& Url, const QByteArray& FieldName, const QByteArray& FieldValue,
                             const QByteArray& FileField, const QString& FileName, const QByteArray& FileType,
                             const QByteArray& Data, int64_t Limit);

    TWorkEvent OnWork;
};
