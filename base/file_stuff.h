#pragma once

// File and folder routines on '/' paths: names, folder tests, counting,
// copying and moving the files of a folder with progress, a copy under a
// free name, splitting a file into numbered parts and joining them, file
// sizes, UTF-16 and ANSI text files, and whether a drive hangs on USB.
// Masks match ignoring case; normal, read-only and hidden files count,
// folders do not.

#include <QFile>
#include <QString>

#include <cstdint>
#include <functional>

// Told before each file CopyFiles or MoveFiles handles; the progress line
// sets it at start-up (unset: no progress).
extern std::function<void()> OnFileStep;

// FileName without its extension, followed by NewExt (with its own dot).
QString ReplaceFileExt(const QString& FileName, const QString& NewExt);
// The file name part cut before its last ".".
QString FileNameWithoutExt(const QString& FileName);

bool IsDirectory(const QString& Path);
// True when the folder holds no file of any kind; sub-folders do not count.
bool IsDirectoryEmpty(const QString& Path);

// Adds the number of files in Folder matching Mask to Count.
void CountFiles(const QString& Folder, const QString& Mask, int32_t& Count);
// Copies (overwriting) or moves (never over a taken name) the matching
// files; single failures are skipped.
void CopyFiles(const QString& SourceFolder, const QString& DestFolder, const QString& Mask);
void MoveFiles(const QString& SourceFolder, const QString& DestFolder, const QString& Mask);

// Copies SourceFile into DestFolder (ending with '/') under its own name,
// or under Base + n + Ext with the first free n; NewName receives that
// name. False when the copy failed, which leaves no file of that name.
bool CopyFileUnique(const QString& SourceFile, const QString& DestFolder, QString& NewName);

// A new file beside Target, under a name of its own, that replaces Target
// by a rename when Replace is called (an existing file is swapped out and
// removed, a folder never); removed if it never was. Unlike
// QSaveFile it does not wait for the disk, as a file written with QFile
// does not. Creating raises EFCreateError, a failed write or rename in
// Replace too.
class TReplacingFile {
public:
    explicit TReplacingFile(const QString& Target);
    ~TReplacingFile();
    TReplacingFile(const TReplacingFile&) = delete;
    TReplacingFile& operator=(const TReplacingFile&) = delete;

    QFile& File() { return FFile; }
    void Replace();

private:
    QString FTarget;
    QString FName;
    QFile FFile;
    bool FReplaced = false;
};

// The name of a part: FileName followed by the part's number in two digits.
QString FilePartName(const QString& FileName, int32_t Number);
// Writes FileName01, FileName02, ... of PartSize bytes each (the last
// shorter) when the file is larger than PartSize; the number of parts, or
// 0. Unopenable files raise the file-stream errors.
int32_t SplitFile(const QString& FileName, int64_t PartSize);
// Joins the parts of PartName (the name of a part) into the file named
// without its last two characters; the number of the first missing part.
// The target is replaced only when every part was appended.
int32_t JoinFileParts(const QString& PartName);

// 0 when the size cannot be read.
int64_t GetFileSize(const QString& FileName);
// The text after the byte-order mark, as UTF-16LE.
QString LoadUnicodeTextFile(const QString& FileName);
// The lines (split at CR, LF or CR LF) each ended by CR LF, in Windows-1252;
// a text that code page cannot hold is written as UTF-16LE with its
// byte-order mark instead.
void SaveTextToFile(const QString& Text, const QString& FileName);

// The storage bus type of the device behind a mount root: 7 for USB, else 0.
int32_t DriveBusType(const QString& MountRoot);
bool IsUSBDrive(const QString& MountRoot);
