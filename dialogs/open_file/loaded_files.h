#pragma once

// The file entries of the open-file dialog: four caches, one per file kind,
// that keep every entry and its thumbnail for the whole run, and the
// entries of the view shown, in display order.

#include "base/options.h"

#include <QString>

#include <memory>
#include <vector>

class QFileInfo;
class TCreateBitmap;

// A cache of file entries by the hash of the full name; owns them.
class TLoadedFiles : public THashFileInfos {
public:
    TLoadedFiles();

    // The entry of an existing normal file of FileInfo's name, brought up
    // to date or made; null when there is no such file.
    TImageFileInfo* AddNew(const THashFileInfo& FileInfo);
    // The entry of a file found in Directory (ending in "/"), brought up
    // to date or made.
    TImageFileInfo* LoadFile(const QString& Directory, const QFileInfo& SearchRec);
    TImageFileInfo* FindEntry(int32_t Hash) const;
    // Frees the entry (the view must no longer list it).
    void DeleteEntry(int32_t Hash) { DeleteFile(Hash); }
};

// The caches, from InitOpenFiles to DoneOpenFiles.
extern std::unique_ptr<TLoadedFiles> LoadedLayouts;
extern std::unique_ptr<TLoadedFiles> LoadedImages;
extern std::unique_ptr<TLoadedFiles> LoadedGraphics;
extern std::unique_ptr<TLoadedFiles> LoadedTextures;

// The cache and the favourites list of a kind; null for bfftUnknown (the
// list also without options).
TLoadedFiles* LoadedFilesOf(TBFIFileType FileTypes);
THashFileInfos* FavoritenOf(TBFIFileType FileTypes);
// Whether a file's suffix makes it one of the kind's files.
bool FileOfKind(TBFIFileType FileTypes, const QString& FileName);

// The entries of the current view in display order; owns none. Filling it
// empties the thumbnail thread's queue and hands it every entry still
// without a thumbnail.
class TVisibleFiles {
public:
    explicit TVisibleFiles(TCreateBitmap& Thread) : FThread(Thread) {}

    // Every file of the kind in Directory (ending in "/"), by name.
    void AddDirectory(TBFIFileType FileTypes, const QString& Directory);
    // The kind's favourites in their order; those whose file is gone leave
    // the favourites list.
    void AddFavoriten(TBFIFileType FileTypes);
    // The recently used layouts that still exist; without Alle the most
    // recent one (the open layout) is left out.
    void AddHistrory(bool Alle);

    int Count() const { return int(FFiles.size()); }
    TImageFileInfo* GetItem(int Idx) const;
    void RemoveFileInfo(TImageFileInfo* FileInfo);
    // Empties the view and the thread's queue.
    void Clear();

private:
    void Append(TImageFileInfo* FileInfo, bool IstFavorit);

    TCreateBitmap& FThread;
    std::vector<TImageFileInfo*> FFiles;
};

extern std::unique_ptr<TVisibleFiles> VisibleFiles;
