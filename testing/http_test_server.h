#pragma once

#include <QByteArray>
#include <QMutex>
#include <QSemaphore>
#include <QString>
#include <QThread>

#include <functional>
#include <vector>

namespace zk::testing {

struct THttpRequest {
    QByteArray Method;
    // The path with its query, as sent.
    QByteArray Target;
    QByteArray Headers;
    QByteArray Body;
};

struct THttpResponse {
    int Status = 200;
    QByteArray Body;
    // The Location header of a redirect; a 302 without one goes to /anderswo.
    QByteArray Location;
};

// An HTTP/1.1 server on 127.0.0.1 at a free port, on a thread of its own,
// so that a client that blocks the test's thread can reach it. Every
// request goes to the handler (on the server's thread; the server keeps
// requests in order and answers one connection at a time) and is kept.
class THttpTestServer : private QThread {
public:
    using THandler = std::function<THttpResponse(const THttpRequest&)>;

    explicit THttpTestServer(THandler Handler);
    ~THttpTestServer() override;

    // "http://127.0.0.1:port"
    QString Url() const;
    std::vector<THttpRequest> Requests() const;
    void ClearRequests();

private:
    void run() override;
    THttpResponse Answer(const THttpRequest& Request);

    THandler FHandler;
    mutable QMutex FMutex;
    std::vector<THttpRequest> FRequests;
    quint16 FPort = 0;
    QSemaphore FStarted;
};

}  // namespace zk::testing
