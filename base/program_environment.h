#pragma once

// The program environment's start-up (shared data folders and their
// first-run copy, texture and structure libraries, cursors, the clipboard
// format of layout objects) and the routines that show messages: the global
// exception handler and the printer notice.

#include <QString>
#include <QStringList>

#include <exception>
#include <functional>

class TExtDialog;

// What the environment asks of the program's printer; the printer unit
// registers them at start-up. Without them there is no usable printer.
struct TPrinterServices {
    std::function<QString()> PrinterName;
    std::function<bool()> PrinterValid;
    std::function<bool()> SelectFirstUsablePrinter;
};
void SetPrinterServices(TPrinterServices Services);
const TPrinterServices& PrinterServices();

// The texts of one message, handed to a dialog's placeholders.
using TMessageShow = std::function<void(const QStringList& Texts)>;

// Shows an exception nothing else caught. The program is told to end only
// when the operating system reports its resources exhausted (code 87);
// returns whether it was.
bool HandleAppException(TExtDialog& Dialog, const std::exception& E);
bool HandleAppException(const TMessageShow& Show, const std::exception& E);

// Tells the user that the selected printer is not usable, with AutoSelect
// after choosing the first usable one (not a fax).
void ShowPrinterFallback(TExtDialog& Dialog, bool AutoSelect);
void ShowPrinterFallback(const TMessageShow& Show, bool AutoSelect);


// Moves every file of Source into Dest (created), showing the progress
// in the status window, then removes Source; false when that fails.
bool MoveFolder(const QString& Source, const QString& Dest);

// Copies the files (no sub-folders) of Source into Dest, overwriting; each
// file advances the progress line, failures are skipped.
void CopyFolderFiles(const QString& Source, const QString& Dest);

// Steps of the start-up: InstallDataPath := InstallFolder, the shared
// folders below UserFolder + "Gemeinsame Dateien/"; when the pattern
// folder does not exist yet, the installed patterns, structures and symbols
// are copied into the new folders.
void SetupSharedDataFolders(const QString& InstallFolder, const QString& UserFolder);

// The start-up of the environment: help file, shared data folders and the
// first-run copy, libraries, cursors, the user's data folder, the clipboard
// format and the colour dialog's help topics. The shutdown clears them.
void InitProgramEnvironment();
void DoneProgramEnvironment();
