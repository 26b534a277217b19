#pragma once

#include "testing/http_test_server.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// Online tests against the local server: the hidden texts point at it and
// carry a fixed scramble table; the server side scrambles and reads with
// its own copy of that table.
class OnlineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the user's hidden texts: the table and the addresses at the
    // local server, plus Extra lines; Eingerichtet false leaves all out.
    void HiddenTexts(bool Eingerichtet, const QString& Extra = QString());

    static uint8_t Entry(int Index) { return static_cast<uint8_t>((Index * 37 + 11) % 256); }
    // A text answer as the server sends it.
    static QByteArray ScrambleAnswer(const QByteArray& Payload, int Start);
    // A stream answer: the start index, then the scrambled bytes.
    static QByteArray ScrambleStream(const QByteArray& Payload, int Start);
    // The payload of a scrambled text ("%ss%xx...").
    static QByteArray Unscramble(const QByteArray& Scrambled);
    // The query of a GET target or a POST body, unscrambled and split into
    // decoded name/value pairs.
    static std::vector<std::pair<QString, QString>> Params(const QByteArray& Scrambled);
    static QByteArray QueryOf(const zk::testing::THttpRequest& Request);

    std::function<zk::testing::THttpResponse(const zk::testing::THttpRequest&)> Handler;
    std::unique_ptr<zk::testing::THttpTestServer> Server;

private:
    QString FOldAppData;
};

// The file part of a multipart upload and the value of its plain field.
QByteArray MultipartFile(const QByteArray& Body, QByteArray* FileName = nullptr, QByteArray* Field = nullptr);
