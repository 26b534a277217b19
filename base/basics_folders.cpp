/*
 * Finds and creates the program's folders, reads the command line and opens the debug log.
 * InitBasics fills the shared path globals so that ExePath and AppDataPath are set before
 * OpenDebugLog looks for a place to write, and InitProgramFilesPath runs afterwards on ExePath.
 * Folder lookups go through GetShellFolder, which maps shell folder numbers to known folders and
 * gives an empty string when it has none, so each caller picks its own fallback. Tests can replace
 * the command line through SetProgramArguments, and every switch query then reads the replacement.
 */
#include "base/basics_folders.h"

#include "base/basics_text.h"
#include "base/cursors.h"
#include "base/hidden_texts.h"
#include "platform/vcl/date_time.h"
#include "platform/vcl/random.h"
#include "platform/vcl/text_compare.h"
#include "platform/win/known_folders.h"
#include "platform/win/registry.h"
#include "platform/win/system_info.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>
#include <optional>

QString ExeBaseName;
QString ExePath;
QString AppDataPath;
QString LocalAppDataPath;
QString PersonalPath;
QString TempPath;
QString ProgramFilesPath;
uint16_t StartMonth = 0;
bool DebugLogActive = false;
QString DatenVerzeichnis;

namespace {

// Stands in for the maker's folder of the Windows folders.
const QString ProductFolder = QStringLiteral("Zeitkorb");

// Once set, even to an empty list, the override hides the application's own arguments from then
// on.
std::optional<QStringList>& ArgumentsOverride()
{
    static std::optional<QStringList> arguments;
    return arguments;
}

// The single open debug log; resetting it closes and frees the file.
std::unique_ptr<QFile>& DebugLog()
{
    static std::unique_ptr<QFile> file;
    return file;
}

// An empty path stays empty so that callers can still test for a missing folder.
QString WithDelim(const QString& path)
{
    return path.isEmpty() || path.endsWith(PathDelim) ? path : path + PathDelim;
}

// The result of mkpath is not checked; the folder name comes back whether or not the folder could
// be made.
QString Created(const QString& folder)
{
    QDir().mkpath(folder);
    return folder;
}

QString ProgramFilePath()
{
    // Without an application object there is no program file, and the name is empty.
    return QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
}

}  // namespace

QString GetShellFolder(int32_t csidl)
{
    std::optional<TKnownFolder> folder;
    switch (csidl) {
    case CSIDL_DESKTOPDIRECTORY: folder = TKnownFolder::Desktop; break;
    case CSIDL_PERSONAL: folder = TKnownFolder::Documents; break;
    case CSIDL_FONTS: folder = TKnownFolder::Fonts; break;
    case CSIDL_APPDATA: folder = TKnownFolder::RoamingAppData; break;
    case CSIDL_LOCAL_APPDATA: folder = TKnownFolder::LocalAppData; break;
    case CSIDL_COMMON_APPDATA: folder = TKnownFolder::CommonAppData; break;
    case CSIDL_COMMON_DOCUMENTS: folder = TKnownFolder::CommonAppData; break;
    case CSIDL_PROGRAM_FILES: folder = TKnownFolder::ProgramFiles; break;
    case CSIDL_MYPICTURES: folder = TKnownFolder::Pictures; break;
    default: break;
    }
    // Numbers outside the switch give an empty string.
    return folder ? WithDelim(KnownFolderPath(*folder)) : QString();
}

QString GetUserDataFolder()
{
    const QString data = GetShellFolder(CSIDL_LOCAL_APPDATA);
    // Example: with no local data folder and ExePath "/opt/app/", this gives
    // "/opt/app/Data/Zeitkorb/".
    if (data.isEmpty())
        return Created(ExePath + QStringLiteral("Data/") + ProductFolder + PathDelim);
    return Created(data + ProductFolder + PathDelim);
}

QString GetCommonDataFolder()
{
    return Created(GetShellFolder(CSIDL_COMMON_APPDATA));
}

QString GetCommonDocumentsFolder()
{
    return Created(GetShellFolder(CSIDL_COMMON_DOCUMENTS));
}

QString GetLocalAppDataFolder()
{
    const QString folder = GetShellFolder(CSIDL_LOCAL_APPDATA);
    if (!folder.isEmpty())
        return folder;
    return Created(WithDelim(QDir::homePath()) + QStringLiteral(".local/share/"));
}

QString GetLocalDataFolder()
{
    // Worked out and created on the first call only; later changes of the environment do not reach
    // it.
    static const QString folder = Created(GetLocalAppDataFolder() + ProductFolder + PathDelim);
    return folder;
}

QString GetPersonalFolder()
{
    const QString folder = GetShellFolder(CSIDL_PERSONAL);
    return folder.isEmpty() ? WithDelim(QDir::homePath()) : folder;
}

QString GetSystemFolder(int32_t kind)
{
    switch (kind) {
    case 0: return QStringLiteral("/usr/");
    case 1: return QStringLiteral("/usr/lib/");
    // Any kind other than 0 and 1 gives the temporary folder.
    default: return WithDelim(QDir::tempPath());
    }
}

void SetUserDataSubFolder(const QString& subFolder)
{
    // Starts again from the bare user folder, so repeated calls do not stack sub-folders: "Backup"
    // gives ".../Zeitkorb/Backup/".
    AppDataPath = GetUserDataFolder();
    if (!subFolder.isEmpty())
        AppDataPath += subFolder + PathDelim;
}

QString GetWindowsUserName()
{
    return GetUserName();
}

QStringList ProgramArguments()
{
    if (ArgumentsOverride())
        return *ArgumentsOverride();
    return QCoreApplication::instance() ? QCoreApplication::arguments().mid(1) : QStringList();
}

void SetProgramArguments(const QStringList& arguments)
{
    ArgumentsOverride() = arguments;
}

namespace {

bool BeginsWith(const QString& argument, const QString& switchText)
{
    // An empty switch never matches. The comparison is on a prefix only, so switch "-Debug" also
    // matches "-debugger".
    return !switchText.isEmpty() && AnsiSameText(argument.left(switchText.size()), switchText);
}

}  // namespace

bool ParamSwitchExists(const QString& switchText)
{
    for (const QString& argument : ProgramArguments())
        if (BeginsWith(argument, switchText))
            return true;
    return false;
}

QString ParamSwitchValue(const QString& switchText)
{
    for (const QString& argument : ProgramArguments())
        if (BeginsWith(argument, switchText))
            return argument.mid(switchText.size(), 256);
    return QString();
}

void OpenDebugLog()
{
    CloseDebugLog();
    QString user = GetWindowsUserName();
    // A delimiter in the user name would otherwise make the log name point into a sub-folder.
    user.replace(PathDelim, u'_');
    const QString name = QStringLiteral("@DebugProt-") + user + QStringLiteral(".txt");
    // ExePath is tried first; AppDataPath only when the file cannot be opened in the program
    // folder or ExePath is empty.
    for (const QString& folder : {ExePath, AppDataPath}) {
        if (folder.isEmpty())
            continue;
        auto file = std::make_unique<QFile>(folder + name);
        if (file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            DebugLog() = std::move(file);
            return;
        }
    }
}

void CloseDebugLog()
{
    DebugLog().reset();
}

QString DebugLogFileName()
{
    return DebugLog() ? DebugLog()->fileName() : QString();
}

void InitBasics()
{
    // Read first, so that the debug log can be opened below once the folders it needs are known.
    DebugLogActive = ParamSwitchExists(QStringLiteral("-Debug"));
    uint16_t year = 0, month = 0, day = 0;
    DecodeDate(Date(), year, month, day);
    StartMonth = month;
    TempPath = GetSystemFolder(2);
    const QFileInfo program(ProgramFilePath());
    ExeBaseName = program.completeBaseName();
    ExePath = WithDelim(program.absolutePath());
    // ExePath and AppDataPath must be set before OpenDebugLog, which writes into one of them.
    AppDataPath = GetUserDataFolder();
    LocalAppDataPath = GetLocalAppDataFolder();
    PersonalPath = GetPersonalFolder();
    RegisterCustomCursors();
    if (DebugLogActive)
        OpenDebugLog();
    InitNumberFormats();
}

void DoneBasics()
{
    CloseDebugLog();
}

void InitProgramFilesPath()
{
    QDir parent(ExePath);
    // When ExePath has no parent folder the fallback is "/usr".
    ProgramFilesPath = parent.cdUp() ? parent.absolutePath() : QStringLiteral("/usr");
    // An empty key skips the registry lookup; an empty registry value keeps the folder found
    // above.
    const QString key = BuildHiddenText(QStringLiteral("ProgramFilesKey"));
    QString value;
    if (!key.isEmpty()
        && ReadRegistryString(TRegistryRoot::HKEY_LOCAL_MACHINE, key,
                              QStringLiteral("ProgramFilesDir"), value)
        && !value.isEmpty())
        ProgramFilesPath = value;
    Randomize();
}
