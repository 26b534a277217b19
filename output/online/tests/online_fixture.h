#pragma once

#include "testing/http_test_server.h"
#include "testing/online_test_protocol.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

using namespace zk::testing;

// Online tests against the local server: the hidden texts point at it and
// carry the test protocol's scramble table.
class OnlineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Rewrites the user's hidden texts: Eingerichtet false leaves the table
    // and the addresses out; Extra lines follow.
    void HiddenTexts(bool Eingerichtet, const QString& Extra = QString());

    static uint8_t Entry(int Index) { return OnlineTableEntry(Index); }
    static std::vector<std::pair<QString, QString>> Params(const QByteArray& Scrambled) { return QueryParams(Scrambled); }

    std::function<THttpResponse(const THttpRequest&)> Handler;
    std::unique_ptr<THttpTestServer> Server;

private:
    QString FOldAppData;
};
