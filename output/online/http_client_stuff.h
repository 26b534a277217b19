#pragma once

// The client of the makers' servers: scrambled queries with name=value
// answers, listings of server folders and file downloads (plain or zlib
// compressed). One program-wide instance, made by the unit's start-up.
// Not for two threads at once; progress reaches the status window only on
// the UI thread.

#include "output/online/http_transport.h"
#include "platform/vcl/date_time.h"
#include "platform/vcl/string_list.h"

#include <QString>

#include <cstdint>
#include <memory>

class TStream;

namespace online {

// The most a compressed download may inflate to.
constexpr int64_t InflateLimit = 64LL * 1024 * 1024;

class THTTPClient {
public:
    THTTPClient();

    // True when the server answers the test command.
    bool CheckConnection();

    bool AnswerAsBoolean(const QString& Name) const;
    int32_t AnswerAsInteger(const QString& Name) const;
    QString AnswerAsString(const QString& Name) const;
    TDateTime AnswerAsDateTime(const QString& Name) const;

    // Filename is a whole address. True when more than 10 bytes arrived;
    // Stream is rewound to 0 either way. Transport errors pass on.
    bool DownloadFile(const QString& Filename, TStream& Stream);
    // The bytes as Windows-1252 text; Text unchanged on failure.
    bool DownloadTextFile(const QString& Filename, QString& Text);
    bool DownloadTextur(const QString& Filename, TStream& Stream);
    bool DownloadTexturInfo(const QString& Filename, QString& Text);
    bool DownloadVorlage(const QString& Filename, TStream& Stream);
    // The raw listing of a server folder, unscrambled, read from offset 1.
    bool GetDirEntries(const QString& DirName, TStream& Stream);
    // The names of the text files of a server folder; a truncated or
    // malformed listing gives false and no names.
    bool GetTextFiles(const QString& DirName, TStringList& Filenames);
    // Downloads and inflates into Stream (rewound to 0); false when the
    // download fails or the data are no zlib stream within InflateLimit.
    bool ReadCompressed(const QString& ServerFile, TStream& Stream);

    const TStringList& Answer() const { return FAnswer; }

private:
    bool SendCommand(const QString& Command, const QString& Params);
    bool GetCommandStream(const QString& Command, const QString& Params, TStream& Stream);
    void Work(TWorkMode Mode, int64_t Announced, int64_t Done);

    std::unique_ptr<THttpTransport> FIdHTTP;
    QString FServerURL;
    TStringList FAnswer;
    int64_t FCountMax = 0;
};

}  // namespace online

// Inflates one zlib stream (RFC 1950) into Out; false when Data is none or
// would inflate beyond online::InflateLimit.
bool InflateZlib(const QByteArray& Data, QByteArray& Out);

// A download address with blanks as "%20" and the umlauts as "A:", "O:",
// "U:", "a:", "o:", "u:"; nothing else changes.
QString EscapeServerPath(const QString& Path);

// A text answer's name=value lines: AnswerAsBoolean and its kin over a list.
bool AnswerBoolean(const TStringList& Answer, const QString& Name);
int32_t AnswerInteger(const TStringList& Answer, const QString& Name);
TDateTime AnswerDateTime(const TStringList& Answer, const QString& Name);

// The address of a script: the hidden server address and the hidden path
// of the script's key; empty when either is missing.
QString OnlineScriptURL(const QString& PathKey, const QString& ServerKey = QStringLiteral("OnlineServer"));

// The program-wide client, while the unit is started.
online::THTTPClient* HTTPClient();
void InitHTTPClientStuff();
void DoneHTTPClientStuff();
