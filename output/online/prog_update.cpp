/*
 * Fetches the update files from the update folder over THttpTransport. FetchWithRetries follows
 * redirects and retries failed statuses; the version check, the release notes and the installer
 * download all use it. A well-formed version answer writes the last-search date to the settings at
 * once. The installer is held in memory and then written to the download folder in one step.
 */
#include "output/online/prog_update.h"

#include "base/hidden_texts.h"
#include "base/program_identity.h"
#include "base/status.h"
#include "base/zkw_options.h"
#include "platform/vcl/ansi_codec.h"
#include "platform/vcl/date_time.h"

#include <QDir>
#include <QSaveFile>

namespace {

constexpr int MaxAttempts = 10;

bool IsDigit(QChar C) { return C >= u'0' && C <= u'9'; }

}  // namespace

QString UpdateFolderURL()
{
    const QString server = BuildHiddenText(QStringLiteral("UpdateServer"));
    // CheckNewVersion and the other callers add ProgPrefix once more, so the version file lies at
    // server + prefix + "/" + prefix + ".txt".
    return server.isEmpty() ? QString() : server + ProgPrefix + u'/';
}

bool ParseUpdateVersion(const QString& Text, int32_t& Major, int32_t& Minor)
{
    QString version = Text;
    // Only trailing CR and LF are removed; any other whitespace makes the text fail the check.
    while (version.endsWith(u'\r') || version.endsWith(u'\n'))
        version.chop(1);
    // "2.05\r\n" gives Major 2 and Minor 5; "2.5" and "12.05" are rejected.
    if (version.size() != 4 || !IsDigit(version[0]) || version[1] != u'.' || !IsDigit(version[2]) ||
        !IsDigit(version[3]))
        return false;
    Major = version.left(1).toInt();
    Minor = version.mid(2).toInt();
    return true;
}

bool FetchWithRetries(QString Url, int64_t Limit, QByteArray& Data, const THttpTransport::TWorkEvent& OnWork)
{
    for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
        // A fresh transport for every attempt, carrying the caller's progress callback.
        THttpTransport transport;
        transport.OnWork = OnWork;
        try {
            Data = transport.Get(Url, Limit);
            return true;
        } catch (const EHttpStatusError& e) {
            // A redirect with a Location changes the address for the next attempt. Redirects count
            // as attempts, so at most ten requests are made in all.
            if (e.Status() >= 301 && e.Status() <= 399 && !e.Location().isEmpty())
                Url = e.Location();
        } catch (const EOnlineError&) {
            return false;
        }
    }
    return false;
}

bool CheckNewVersion(int32_t Major, int32_t Minor, QString& NewVersion, const QDate& Today)
{
    const QString folder = UpdateFolderURL();
    QByteArray data;
    if (folder.isEmpty() || !FetchWithRetries(folder + ProgPrefix + QStringLiteral(".txt"), TextAnswerLimit, data))
        return false;
    int32_t newMajor = 0, newMinor = 0;
    const QString text = AnsiToString(data);
    if (!ParseUpdateVersion(text, newMajor, newMinor))
        return false;
    // The date is stored only after the text parsed as a version; a failed fetch leaves the last
    // search unchanged.
    NewVersion = text.trimmed();
    Optionen()->SetUpdLastSearch(EncodeDate(Today.year(), Today.month(), Today.day()));
    Optionen()->WriteOptUpdate();
    // Running 2.05 with 2.10 on the server gives true, and 3.00 against 2.99 gives true.
    return newMajor > Major || (newMajor == Major && newMinor > Minor);
}

QString GetUpdateNotes(int32_t Major, int32_t Minor)
{
    const QString folder = UpdateFolderURL();
    QByteArray data;
    if (folder.isEmpty() ||
        !FetchWithRetries(folder + ProgPrefix + QStringLiteral("-Updates_%1.%2.txt").arg(Major).arg(Minor, 2, 10, QChar(u'0')),
                          TextAnswerLimit, data))
        return QString();
    return AnsiToString(data);
}

QString UpdateNotesPage(int32_t NewMajor, int32_t NewMinor, int32_t Major, int32_t Minor)
{
    QString page = QStringLiteral("<HTML><HEAD><META http-equiv=\"Content-Type\" content=\"text/html; "
                                  "charset=iso-8859-1\"></HEAD><BODY><SPAN lang=DE>");
    // Running 2.03 with new 2.06 fetches 2.06, 2.05 and 2.04. Running 1.x with new 3.02 fetches
    // 3.02 down to 3.00, then 2.02 down to 2.00.
    if (NewMajor == Major) {
        for (int32_t m = NewMinor; m > Minor; --m)
            page += GetUpdateNotes(NewMajor, m);
    } else {
        for (int32_t major = NewMajor; major > Major; --major)
            for (int32_t m = NewMinor; m >= 0; --m)
                page += GetUpdateNotes(major, m);
    }
    return page + QStringLiteral("</SPAN></BODY></HTML>");
}

QString SetupFileName(const QString& Version) { return ProgName + u'_' + Version + QStringLiteral("_Setup_x64.exe"); }

bool DownloadSetup(const QString& Version, QString& FileName, const THttpTransport::TWorkEvent& OnWork)
{
    int32_t major = 0, minor = 0;
    const QString folder = UpdateFolderURL();
    if (folder.isEmpty() || !ParseUpdateVersion(Version, major, minor))
        return false;
    FileName = SetupFileName(Version);
    if (FrmStatus)
        FrmStatus->ShowStatus(QStringLiteral("Download der Datei \"%1\" ...").arg(FileName), 100);
    const QString target = Optionen()->UpdDownloadPath();
    QByteArray data;
    // The folder is created first; the download is kept in memory up to DownloadLimit.
    bool ok = QDir().mkpath(target) && FetchWithRetries(folder + FileName, DownloadLimit, data, OnWork);
    if (ok) {
        // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
        // write leaves no partly written installer behind.
        QSaveFile file(QDir(target).filePath(FileName));
        ok = file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit();
    }
    // Hidden on every path once the status was shown, including failures.
    if (FrmStatus)
        FrmStatus->Hide();
    return ok;
}
