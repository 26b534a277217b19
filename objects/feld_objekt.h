#pragma once

// The embedded document of older layouts. Its server program cannot run
// here, so the object keeps the embedded data as the bytes its container
// stored (a 12-byte header whose Int32 at offset 8 is the data size, then
// that many bytes) and shows a notice that such objects are no longer
// supported. Layout files keep the object and its bytes; clipboard and
// print files leave it out.

#include "document/feld_flaeche.h"

#include <QByteArray>

#include <memory>

class TStream;

class TFeldObjekt : public TFeldFlaeche {
public:
    TFeldObjekt(TLayoutBereich* Bereich, TPreviewBase* Preview, float PosX, float PosY);
    // A bare object with Source's own values only.
    explicit TFeldObjekt(const TFeldObjekt& Source);
    ~TFeldObjekt() override;

    static std::unique_ptr<TFeldBasis> CreateClone(const TFeldBasis& Source);
    static std::unique_ptr<TFeldBasis> CreateCopy(const TFeldBasis& Source, float OffsetX, float OffsetY);

    void _Read(TReader& Reader) override;
    // Nothing: clipboard and print files hold no embedded object.
    void _Write(TWriter& Writer) const override;
    void _WritePrint(TWriter& Writer) const override;
    void CopyValues(const TFeldBasis& Source) override;
    void Paint(TMyGraphics& Graphics) override;
    void PaintOnBitmap(TMyGraphics& Graphics) override;
    bool UseOLEObjects() const override;

    // Copies the kept bytes, or empties Target when Source holds none.
    static void CopyOleContainer(const QByteArray& Source, QByteArray& Target);
    // Fill, border and the notice into OutRect.
    void PaintObjekt(TMyGraphics& Graphics, const TGPRectF& OutRect, float Angle);
    // The embedded data when LoadObject: header and data from the stream's
    // position (a size beyond the stream is the read error), or a binary
    // block of the filer.
    void _ReadObject(TStream& Stream);
    void _ReadObject(TReader& Reader);
    // The record a layout file keeps: Boolean true, the type tag, the
    // filled record, Stretch, Abstand, and whether bytes follow.
    void WriteLayoutRecord(TWriter& Writer) const;
    // The kept bytes, behind the filer part.
    void WriteObject(TStream& Stream) const;

    const QByteArray& OLEObject() const { return FOLEObject; }
    void SetOLEObject(const QByteArray& Value) { FOLEObject = Value; }
    bool HasObject() const { return !FOLEObject.isEmpty(); }
    bool Stretch() const { return FStretch; }
    void SetStretch(bool Value) { FStretch = Value; }
    bool LoadObject() const { return FLoadObject; }

private:
    TFeldObjekt(const TFeldBasis& Source, bool Copy, float OffsetX, float OffsetY);
    void AssignObjekt(const TFeldObjekt& Source);
    void PaintHinweis(TMyGraphics& Graphics, const TGPRectF& Rect);

    QByteArray FOLEObject;
    bool FStretch = false;
    bool FLoadObject = false;
};

// The container's header: 12 bytes, the data size at offset 8.
inline constexpr int OleHeaderSize = 12;
