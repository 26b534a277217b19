/*
 * Keeps one cache of file entries per kind and the list of entries the dialog currently shows. The
 * caches find an entry by the hash of its full name: they refresh an existing one with a new
 * QFileInfo or make a new one. Each TVisibleFiles fill first clears the view and the thumbnail
 * thread's queue. It then appends entries, setting their favourite flag and queueing those whose
 * thumbnail state is still bfisUnknown.
 */
#include "dialogs/open_file/loaded_files.h"

#include "dialogs/open_file/create_bitmap.h"
#include "base/program_identity.h"

#include <QDir>
#include <QFileInfo>

std::unique_ptr<TLoadedFiles> LoadedLayouts;
std::unique_ptr<TLoadedFiles> LoadedImages;
std::unique_ptr<TLoadedFiles> LoadedGraphics;
std::unique_ptr<TLoadedFiles> LoadedTextures;
std::unique_ptr<TVisibleFiles> VisibleFiles;

// --- TLoadedFiles

TLoadedFiles::TLoadedFiles() : THashFileInfos(QString()) {}

TImageFileInfo* TLoadedFiles::FindEntry(int32_t Hash) const
{
    // The cast holds because this cache only ever inserts TImageFileInfo entries, through AddNew
    // and LoadFile.
    return static_cast<TImageFileInfo*>(FindFile(Hash));
}

TImageFileInfo* TLoadedFiles::AddNew(const THashFileInfo& FileInfo)
{
    const QFileInfo searchRec(FileInfo.Fullname());
    // A missing name or a folder gives null, so stale favourites and history entries can be
    // recognised.
    if (!searchRec.isFile())
        return nullptr;
    if (TImageFileInfo* entry = FindEntry(FileInfo.HashValue())) {
        entry->Update(searchRec);
        return entry;
    }
    return static_cast<TImageFileInfo*>(Insert(std::make_unique<TImageFileInfo>(this, FileInfo, searchRec)));
}

TImageFileInfo* TLoadedFiles::LoadFile(const QString& Directory, const QFileInfo& SearchRec)
{
    // Directory must end in a slash: "/pics/" and "a.png" give "/pics/a.png", whose hash then
    // finds the entry.
    const QString name = Directory + SearchRec.fileName();
    if (TImageFileInfo* entry = FindEntry(FileNameHash(name))) {
        entry->Update(SearchRec);
        return entry;
    }
    return static_cast<TImageFileInfo*>(Insert(std::make_unique<TImageFileInfo>(this, name, SearchRec)));
}

TLoadedFiles* LoadedFilesOf(TBFIFileType FileTypes)
{
    switch (FileTypes) {
    case bfftLayout:
        return LoadedLayouts.get();
    case bfftImage:
        return LoadedImages.get();
    case bfftGraphic:
        return LoadedGraphics.get();
    case bfftTexture:
        return LoadedTextures.get();
    default:
        return nullptr;
    }
}

THashFileInfos* FavoritenOf(TBFIFileType FileTypes)
{
    if (!ProgOptionen)
        return nullptr;
    switch (FileTypes) {
    case bfftLayout:
        return &ProgOptionen->FavLayouts();
    case bfftImage:
        return &ProgOptionen->FavImages();
    case bfftGraphic:
        return &ProgOptionen->FavGraphics();
    case bfftTexture:
        return &ProgOptionen->FavTextures();
    default:
        return nullptr;
    }
}

bool FileOfKind(TBFIFileType FileTypes, const QString& FileName)
{
    const int dot = FileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return false;
    // The suffix keeps its dot, so "b.JPEG" gives ".JPEG"; the test against bfftUnknown keeps a
    // bfftUnknown request from matching unknown suffixes.
    const TBFIFileType type = FileTypeOfSuffix(FileName.mid(dot));
    // Textures are pictures.
    return type == (FileTypes == bfftTexture ? bfftImage : FileTypes) && type != bfftUnknown;
}

// --- TVisibleFiles

TImageFileInfo* TVisibleFiles::GetItem(int Idx) const
{
    return Idx >= 0 && Idx < Count() ? FFiles[size_t(Idx)] : nullptr;
}

void TVisibleFiles::RemoveFileInfo(TImageFileInfo* FileInfo)
{
    const auto it = std::find(FFiles.begin(), FFiles.end(), FileInfo);
    if (it != FFiles.end())
        FFiles.erase(it);
}

void TVisibleFiles::Clear()
{
    // The queue is emptied first, so entries of the old view no longer wait for thumbnails.
    FThread.Clear();
    FFiles.clear();
}

void TVisibleFiles::Append(TImageFileInfo* FileInfo, bool IstFavorit)
{
    // Set on every append, so an entry shared by several views carries the flag of the view filled
    // last.
    FileInfo->SetIstFavorit(IstFavorit);
    FFiles.push_back(FileInfo);
    // Only entries without a thumbnail state go to the thread; entries already created are not
    // made again.
    if (FileInfo->ImageState() == bfisUnknown)
        FThread.Add(FileInfo);
}

void TVisibleFiles::AddDirectory(TBFIFileType FileTypes, const QString& Directory)
{
    // Cleared even when it returns early, so an empty Directory leaves an empty view.
    Clear();
    TLoadedFiles* cache = LoadedFilesOf(FileTypes);
    if (!cache || Directory.isEmpty())
        return;
    const QString folder = Directory.endsWith(QLatin1Char('/')) ? Directory : Directory + QLatin1Char('/');
    const THashFileInfos* favoriten = FavoritenOf(FileTypes);
    const QFileInfoList found =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& searchRec : found) {
        if (!FileOfKind(FileTypes, searchRec.fileName()))
            continue;
        TImageFileInfo* entry = cache->LoadFile(folder, searchRec);
        Append(entry, favoriten && favoriten->HasFile(entry->HashValue()));
    }
}

void TVisibleFiles::AddFavoriten(TBFIFileType FileTypes)
{
    Clear();
    TLoadedFiles* cache = LoadedFilesOf(FileTypes);
    THashFileInfos* favoriten = FavoritenOf(FileTypes);
    if (!cache || !favoriten)
        return;
    // The list is sorted by hash; deleting goes on from the same index.
    for (int i = 0; i < favoriten->Count();) {
        const THashFileInfo* favorit = favoriten->GetItem(i);
        // AddNew gives null when the file is gone, and the favourite is then deleted instead of
        // shown.
        if (TImageFileInfo* entry = cache->AddNew(*favorit)) {
            Append(entry, true);
            ++i;
        } else {
            favoriten->DeleteFile(favorit->HashValue());
        }
    }
}

void TVisibleFiles::AddHistrory(bool Alle)
{
    Clear();
    if (!ProgOptionen || !LoadedLayouts)
        return;
    const THistoryInfos& history = ProgOptionen->History();
    const THashFileInfos& favoriten = ProgOptionen->FavLayouts();
    // Index 0 is the most recent layout, skipped without Alle; history entries whose file is gone
    // are skipped but, unlike favourites, stay in the history.
    for (int i = Alle ? 0 : 1; i < history.Count(); ++i) {
        const TImageFileInfo* info = history.GetInfo(i);
        if (!info)
            continue;
        if (TImageFileInfo* entry = LoadedLayouts->AddNew(*info))
            Append(entry, favoriten.HasFile(entry->HashValue()));
    }
}
