#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// The separator of folder names; every folder the routines below return ends with it.
inline constexpr char16_t PathDelim = u'/';

// The program's folders and start-up values, set by InitBasics and read-only
// afterwards (AppDataPath also by SetUserDataSubFolder).
extern QString ExeBaseName;       // the program file's name without folder and extension
extern QString ExePath;           // the program file's folder
extern QString AppDataPath;       // the user's data folder (GetUserDataFolder)
extern QString LocalAppDataPath;  // GetLocalAppDataFolder
extern QString PersonalPath;      // the user's documents
extern QString TempPath;          // the temporary folder
extern QString ProgramFilesPath;  // the folder that holds the program's folder
extern uint16_t StartMonth;       // the month (1-12) at start-up
extern bool DebugLogActive;       // the command line holds "-Debug"
// The user's calendar data folder, ending with PathDelim; the program's
// start-up sets it up with the user's other folders.
extern QString DatenVerzeichnis;

// Shell folder numbers understood by GetShellFolder, with their Linux meaning.
enum : int32_t {
    CSIDL_DESKTOPDIRECTORY = 0x0010,  // the desktop folder
    CSIDL_PERSONAL = 0x0005,          // the user's documents
    CSIDL_FONTS = 0x0014,             // the user's font folder
    CSIDL_APPDATA = 0x001A,           // $XDG_CONFIG_HOME
    CSIDL_LOCAL_APPDATA = 0x001C,     // $XDG_DATA_HOME
    CSIDL_COMMON_APPDATA = 0x0023,    // the installed, read-only data folder
    CSIDL_PROGRAM_FILES = 0x0026,     // the program's folder
    CSIDL_MYPICTURES = 0x0027,        // the user's pictures
    CSIDL_COMMON_DOCUMENTS = 0x002E,  // the installed data folder as well
};

// The shell folder of that number with PathDelim added; empty when there is none.
QString GetShellFolder(int32_t csidl);
// $XDG_DATA_HOME/Zeitkorb/ (without one: ExePath + "Data/Zeitkorb/"); created.
QString GetUserDataFolder();
// The installed data folder (created), as the environment names it now.
QString GetCommonDataFolder();
QString GetCommonDocumentsFolder();
// $XDG_DATA_HOME/ (without one: ~/.local/share/); created.
QString GetLocalAppDataFolder();
// GetLocalAppDataFolder + "Zeitkorb/"; created; computed on the first call and kept.
QString GetLocalDataFolder();
// The user's documents (without them: the home folder).
QString GetPersonalFolder();
// Kind 0: the system's installation ("/usr/"), 1: its libraries ("/usr/lib/"), 2: the temporary folder.
QString GetSystemFolder(int32_t kind);
// AppDataPath = GetUserDataFolder, followed by subFolder when it is not empty.
void SetUserDataSubFolder(const QString& subFolder);
// The login name of the user; empty when it cannot be read.
QString GetWindowsUserName();

// The command-line arguments without the program name (the application's,
// unless tests set others).
QStringList ProgramArguments();
void SetProgramArguments(const QStringList& arguments);
// An argument begins with the switch, compared without regard to case.
bool ParamSwitchExists(const QString& switchText);
// The rest (at most 256 characters) of the first argument that begins with the switch.
QString ParamSwitchValue(const QString& switchText);

// The debug log "@DebugProt-<user>.txt": created empty in ExePath, or in
// AppDataPath where the program folder is not writable, and kept open
// until CloseDebugLog. Nothing is written to it. A failure is ignored.
void OpenDebugLog();
void CloseDebugLog();
// The file that OpenDebugLog created; empty while none is open.
QString DebugLogFileName();

// Start-up of the basics: command line, start month, folders, cursors,
// debug log and number formats; DoneBasics closes the debug log.
void InitBasics();
void DoneBasics();
// Start-up of the program files folder (after InitBasics): ProgramFilesPath,
// from the registry where it has one, and the random generator's seed.
void InitProgramFilesPath();
