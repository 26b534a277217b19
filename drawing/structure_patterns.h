#pragma once

// The structure library: tileable pictures that fills lay over an area,
// loaded once from the shared structure folder and brought along by layout
// files. Known by identity (checksum and byte count) like textures; used on
// the UI thread only. A placeholder structure paints nothing.

#include "base/obj_pool.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_types.h"
#include "platform/vcl/streams.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class QTableWidget;
class TGPGraphicsPath;
class TMyGraphics;
class TReader;
class TWriter;

class TStruktur : public TObject {
public:
    // An empty structure with an empty picture stream.
    TStruktur();
    // The file's bytes and name (with extension, without folder).
    explicit TStruktur(const QString& Filename);
    // One structure record of a layout file, after its leading True; no name.
    explicit TStruktur(TReader& Reader);
    ~TStruktur() override;

    // The placeholder: no name, no picture, a fully transparent brush.
    static std::unique_ptr<TStruktur> CreatePlaceholder();

    TGPBrush* Brush() const { return FBrush.get(); }
    uint32_t Hash() const { return FHash; }
    const QString& Name() const { return FName; }
    // The byte count of the picture.
    int32_t Size() const { return FSize; }
    bool Used() const { return FUsed; }
    void SetUsed(bool Value) { FUsed = Value; }

    // The picture once, stretched into FillRect.
    Status Draw(TMyGraphics& Graphics, const TGPRectF& FillRect);
    // Tiles anchored at the graphics' origin, turned 90 degrees with
    // Kippen; a structure without a picture paints nothing.
    Status Fill(TMyGraphics& Graphics, const TGPRectF& FillRect, bool Kippen);
    Status Fill(TMyGraphics& Graphics, const TGPGraphicsPath& FillPath, bool Kippen);
    // The structure record, when a layout uses the structure.
    void Write(TWriter& Writer);
    // Hash, then the byte count (0 without a picture), as integers.
    void WriteIdent(TWriter& Writer) const;

private:
    friend class TStrukturen;

    void MakeBrush();

    QString FName;
    uint32_t FHash = 0;
    int32_t FSize = 0;
    std::unique_ptr<TMemoryStream> FImgStream;
    std::unique_ptr<TGPBrush> FBrush;
    bool FUsed = false;
};

class TStrukturen : public TObject {
public:
    TStrukturen();
    ~TStrukturen() override;

    void AddItem(TStruktur* Item);
    TStruktur* AddItem(const QString& Filename);
    // Hidden when empty; otherwise one column per structure in name order,
    // the structure as the data of row 0's cell, and shown.
    void FillGrid(QTableWidget& Grid);
    // The placeholder for hash or size 0 or an unknown identity.
    TStruktur* GetItem(uint32_t Hash, int32_t Size);
    TStruktur* GetItem(const TStruktur* Struktur);
    // Hash as a 64-bit, byte count as a 32-bit integer.
    TStruktur* GetItem(TReader& Reader);
    // Empties the library, then adds the files of Path matching
    // "*.ext" for each extension in turn; subfolders are not searched.
    void Load(const QString& Path, const QStringList& Suffixe);
    void ResetUsed();
    // The structure list of a layout file; unknown ones are added.
    void Read(TReader& Reader);
    // Every used structure in identity order, then False.
    void Write(TWriter& Writer);

    int Count() const { return FHashList.Count(); }

private:
    TObjPool<TStruktur> FHashList;
    TObjPool<TStruktur> FNameList;
    std::unique_ptr<TStruktur> FKey;
};

// The pointer a grid cell keeps of its structure (FillGrid).
TStruktur* GridStruktur(const QTableWidget& Grid, int Column);

// The program's library and placeholder, made by InitStrukturen.
extern std::unique_ptr<TStrukturen> GPStrukturen;
extern std::unique_ptr<TStruktur> GPNoStruktur;

void InitStrukturen();
void DoneStrukturen();
