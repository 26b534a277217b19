/*
 * Runs an HTTP/1.1 server for tests on a thread of its own. The constructor starts the thread and
 * blocks on FStarted until run() is listening and has stored FPort, so Url() is usable as soon as
 * the object exists. Each complete request is parsed from a per-connection buffer, recorded and
 * answered by the handler under FMutex. The response is then written and the connection closed.
 */
#include "testing/http_test_server.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

namespace zk::testing {

namespace {

// A whole request in Buffer: true and the parts once headers and body are in.
bool ParseRequest(const QByteArray& Buffer, THttpRequest& Request)
{
    // Header lines are split on '\n' and trimmed, which also removes the '\r'. The Content-Length
    // name is matched case-insensitively, and mid(15) skips its 15 characters.
    const qsizetype end = Buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return false;
    const QByteArray head = Buffer.left(end);
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    qsizetype length = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        if (line.toLower().startsWith("content-length:"))
            length = line.mid(15).trimmed().toLongLong();
    }
    // A missing or unparsable Content-Length means no body. Example: a header block ending at
    // index 40 with Content-Length 5 needs at least 49 buffered bytes.
    if (Buffer.size() < end + 4 + length)
        return false;
    Request.Method = first.value(0);
    Request.Target = first.value(1);
    Request.Headers = head;
    Request.Body = Buffer.mid(end + 4, length);
    return true;
}

QByteArray StatusText(int Status)
{
    switch (Status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 404: return "Not Found";
    default: return "Error";
    }
}

}  // namespace

THttpTestServer::THttpTestServer(THandler Handler) : FHandler(std::move(Handler))
{
    start();
    FStarted.acquire();
}

THttpTestServer::~THttpTestServer()
{
    // quit ends the exec loop in run, and wait joins the thread before the members it uses are
    // destroyed.
    quit();
    wait();
}

QString THttpTestServer::Url() const { return QStringLiteral("http://127.0.0.1:%1").arg(FPort); }

std::vector<THttpRequest> THttpTestServer::Requests() const
{
    QMutexLocker lock(&FMutex);
    return FRequests;
}

void THttpTestServer::ClearRequests()
{
    QMutexLocker lock(&FMutex);
    FRequests.clear();
}

THttpResponse THttpTestServer::Answer(const THttpRequest& Request)
{
    QMutexLocker lock(&FMutex);
    FRequests.push_back(Request);
    // The handler runs with FMutex held, so Requests and ClearRequests on the test thread wait
    // until it returns, and the handler must not call them itself.
    return FHandler(Request);
}

void THttpTestServer::run()
{
    QTcpServer server;
    // Port 0 lets the system choose a free port; FPort is stored before FStarted is released.
    server.listen(QHostAddress::LocalHost, 0);
    FPort = server.serverPort();
    QObject::connect(&server, &QTcpServer::newConnection, &server, [this, &server] {
        while (QTcpSocket* socket = server.nextPendingConnection()) {
            // Each connection has its own buffer, shared with its readyRead handler so that it
            // lives as long as that handler.
            auto buffer = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                buffer->append(socket->readAll());
                THttpRequest request;
                if (!ParseRequest(*buffer, request))
                    return;
                // Bytes after the parsed request are dropped; each connection gets one answer and
                // is then closed.
                buffer->clear();
                const THttpResponse response = Answer(request);
                QByteArray out = "HTTP/1.1 " + QByteArray::number(response.Status) + ' ' + StatusText(response.Status) +
                                 "\r\nContent-Length: " + QByteArray::number(response.Body.size()) +
                                 "\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n";
                // An explicit Location takes precedence over the default one for a 302.
                if (!response.Location.isEmpty())
                    out += "Location: " + response.Location + "\r\n";
                else if (response.Status == 302)
                    out += "Location: /anderswo\r\n";
                out += "\r\n" + response.Body;
                socket->write(out);
                socket->disconnectFromHost();
            });
        }
    });
    FStarted.release();
    exec();
}

}  // namespace zk::testing
