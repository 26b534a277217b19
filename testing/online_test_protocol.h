#pragma once

// The server side of the online services' protocol for tests: a fixed
// scramble table, the hidden texts that point the program at a local test
// server, and readers and writers of scrambled queries, answers and
// multipart uploads.

#include "testing/http_test_server.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

namespace zk::testing {

uint8_t OnlineTableEntry(int Index);

// The user's hidden texts in Folder: the table and every address at
// ServerUrl, plus Extra lines; with an empty ServerUrl only Extra.
bool WriteOnlineHiddenTexts(const QString& Folder, const QString& ServerUrl, const QByteArray& Extra = {});

// A text answer as the server sends it.
QByteArray ScrambleAnswer(const QByteArray& Payload, int Start);
// A stream answer: the start index, then the scrambled bytes.
QByteArray ScrambleStream(const QByteArray& Payload, int Start);
// The payload of a scrambled text ("%ss%xx...").
QByteArray Unscramble(const QByteArray& Scrambled);
// A scrambled query, unscrambled and split into decoded name/value pairs.
std::vector<std::pair<QString, QString>> QueryParams(const QByteArray& Scrambled);
// The scrambled query of a GET target or a POST body.
QByteArray QueryOf(const THttpRequest& Request);
// The command word of a query request.
QByteArray CommandOf(const THttpRequest& Request);
// The file part of a multipart upload, its file name and its plain field
// as "name=value".
QByteArray MultipartFile(const QByteArray& Body, QByteArray* FileName = nullptr, QByteArray* Field = nullptr);

}  // namespace zk::testing
