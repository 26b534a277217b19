#pragma once

// The print service's client: uploads the print file in parts, sends the
// order and removes a partial upload. One program-wide instance, made by
// the unit's start-up.

#include "output/online/http_transport.h"
#include "platform/vcl/date_time.h"
#include "platform/vcl/string_list.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class TStream;

// Whether the scramble table and every address of the print service are set.
bool DruckServiceEingerichtet();

namespace order {

class THTTPClient {
public:
    // Progress of an upload: the bytes of the part sent so far.
    using TOnWork = std::function<void(THTTPClient* Sender, TWorkMode Mode, int64_t Count)>;

    THTTPClient();

    // The order's parameter text goes scrambled in the body of a POST, so
    // that the customer's data stay out of addresses and server logs.
    bool SendBestellung(const QString& Params);
    // Sends one part; true when the server confirms the part's size.
    // Transport errors pass on.
    bool Upload(TStream& Stream, const QString& Filename, const TOnWork& OnWork);
    bool DeleteUploadFile(const QString& Filename);
    bool ZipUploadFile(const QString& Filename);

    bool AnswerAsBoolean(const QString& Name) const;
    int32_t AnswerAsInteger(const QString& Name) const;
    QString AnswerAsString(const QString& Name) const;
    TDateTime AnswerAsDateTime(const QString& Name) const;

    int64_t Overhead() const { return FOverhead; }

private:
    bool SendCommand(const QString& Command, const QString& Params, bool AsPost = false);
    void Work(TWorkMode Mode, int64_t Announced, int64_t Done);

    std::unique_ptr<THttpTransport> FIdHTTP;
    QString FServerURL;
    TStringList FAnswer;
    int32_t FStreamSize = 0;
    int64_t FOverhead = 0;
    TOnWork FOnWork;
};

}  // namespace order

order::THTTPClient* DruckClient();
void InitClientStuff();
void DoneClientStuff();
