#pragma once

// The texture library: every picture of the texture folder and the textures
// layout files bring along, tiled over areas by fills. Textures are found by
// name for the choosers and by identity (checksum and byte count) for stored
// fills. A loader thread reads the folder while holding the library's lock;
// layout files carry the pictures of the textures they use. A placeholder
// texture, "(Keine Textur)", stands for every texture that cannot be found
// and paints opaque grey.

#include "base/obj_pool.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_image.h"
#include "platform/gdiplus/gp_types.h"
#include "platform/vcl/streams.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

class TGPGraphicsPath;
class TMyGraphics;
class TReader;
class TStringList;
class TWriter;

// The checksum of picture bytes: the wrap-around sum of every complete
// 32-bit little-endian word; 1 to 3 trailing bytes do not count.
uint32_t PictureHash(const QByteArray& Bytes);
// Identities in order: by checksum, then by byte count, both unsigned.
int ComparePictureIdentity(uint32_t Hash1, int32_t Size1, uint32_t Hash2, int32_t Size2);
// Fill with Brush, turned by 90 degrees with Kippen and back afterwards;
// a brush without a transform of its own is drawn as it is.
Status FillTurned(TGPBrush* Brush, bool Kippen, const std::function<Status(TGPBrush*)>& Fill);

class TGPTexture : public TObject {
public:
    // An empty texture.
    TGPTexture();
    // The file's bytes; its name without folder (and without extension).
    explicit TGPTexture(const QString& Filename);
    // One texture record of a layout file, after its leading True.
    explicit TGPTexture(TReader& Reader);
    ~TGPTexture() override;

    // The placeholder: named "(Keine Textur)", no picture, painting opaque
    // grey.
    static std::unique_ptr<TGPTexture> CreatePlaceholder();

    // The tiling brush, made on first use.
    TGPBrush* Brush();
    // A new picture of the brush's tile; null for the placeholder.
    std::unique_ptr<TGPImage> Image();
    const QString& Filename() const { return FFileName; }
    uint32_t Hash() const { return FHash; }
    const QString& Name() const { return FName; }
    int32_t Size() const { return FSize; }
    bool Used() const { return FUsed; }
    void SetUsed(bool Value) { FUsed = Value; }

    // Fill with the tiles anchored at the graphics' origin; Kippen turns
    // them by 90 degrees.
    Status Fill(TMyGraphics& Graphics, const TGPRectF& FillRect, bool Kippen);
    Status Fill(TMyGraphics& Graphics, const TGPGraphicsPath& FillPath, bool Kippen);
    // The texture record, when a layout uses the texture.
    void Write(TWriter& Writer);
    // The identity: Hash, then the byte count, each as an integer.
    void WriteIdent(TWriter& Writer) const;

private:
    friend class TGPTextures;

    void MakeBrush();

    uint32_t FHash = 0;
    int32_t FSize = 0;
    QString FName;
    QString FFileName;
    std::unique_ptr<TMemoryStream> FImgStream;
    std::unique_ptr<TGPBrush> FBrush;
    bool FUsed = false;
};

class TGPTextures;

// Scans a folder, and its subfolders, into the program's library while
// holding its lock. Stopped and joined by the library, never by itself.
class TLoadThread {
public:
    TLoadThread(TGPTextures& Library, const QString& Path, const QString& Suffixe);
    ~TLoadThread();
    TLoadThread(const TLoadThread&) = delete;
    TLoadThread& operator=(const TLoadThread&) = delete;

    // Asks the scan to stop after the file at hand and waits for it.
    void Terminate();
    // Waits for the scan to end.
    void WaitFor();

private:
    void Execute();
    void Scan(const QString& Path);

    TGPTextures& FLibrary;
    QString FPath;
    QString FSuffixe;
    std::atomic<bool> FTerminated{false};
    std::thread FThread;
};

class TGPTextures : public TObject {
public:
    TGPTextures();
    ~TGPTextures() override;

    void AddItem(TGPTexture* Item);
    TGPTexture* AddItem(const QString& Filename);
    void Delete(TGPTexture* Item);
    // Every name with its texture, in name order.
    void FillItems(TStringList& Items);
    // By name (case ignored); else the placeholder.
    TGPTexture* FindTexture(const QString& Mustername);
    // By identity; else the placeholder.
    TGPTexture* GetItem(uint32_t Hash, int32_t Size);
    TGPTexture* GetItem(const TGPTexture* Texture);
    // An identity written by WriteIdent.
    TGPTexture* GetItem(TReader& Reader);
    // Stops a running scan, empties the library and scans Path (ending with
    // a path delimiter) for files whose extension, with its dot, occurs in
    // the extensions joined as ".ext1.ext2" (case-sensitive).
    void Load(const QString& Path, const QStringList& Suffixe);
    // Waits for a running scan to finish.
    void WaitForLoader();
    void ResetUsed();
    // The texture list of a layout file; textures the library lacks are
    // added, the others dropped.
    void Read(TReader& Reader);
    // Every used texture in identity order, then False.
    void Write(TWriter& Writer);

    int Count() const { return FHashList.Count(); }
    // The lock the loader holds for its whole scan.
    std::recursive_mutex& Lock() { return FLock; }

private:
    void Clear();

    TObjPool<TGPTexture> FHashList;
    TObjPool<TGPTexture> FNameList;
    std::unique_ptr<TGPTexture> FKey;
    std::recursive_mutex FLock;
    std::unique_ptr<TLoadThread> FLoader;
};

// The program's library and placeholder, made by InitGPTextures.
extern std::unique_ptr<TGPTextures> GPTextures;
extern std::unique_ptr<TGPTexture> GPNoTexture;

void InitGPTextures();
void DoneGPTextures();

// Starts loading the program's library from Folder (ending with a path
// delimiter) for files with the given extensions (without dot).
void LoadTextures(const QString& Folder, const QStringList& Extensions);
// A new picture of the library's texture of that name; null when the name
// finds only the placeholder or the library was never started.
std::unique_ptr<TGPImage> GetTextureImage(const QString& Name);
