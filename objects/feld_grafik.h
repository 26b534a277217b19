#pragma once

// The vector-graphic object: a WMF or EMF drawing kept as its file bytes,
// shown over the fill and inside the border line of the filled base,
// stretched or with its aspect ratio kept, turned with the object.

#include "document/feld_flaeche.h"

#include <QByteArray>
#include <QString>

#include <memory>

class TMemoryStream;
class TStream;

// The name a metafile taken from the clipboard is given.
extern const QString GrafikAusZwischenablage;

class TFeldGrafik : public TFeldFlaeche {
public:
    TFeldGrafik(TLayoutBereich* Bereich, TPreviewBase* Preview, float PosX, float PosY);
    // As above, with the whole file loaded; Datei and Pfad name it.
    TFeldGrafik(const QString& Filename, TLayoutBereich* Bereich, TPreviewBase* Preview, float PosX, float PosY);
    // A bare object with Source's own values only, kept while a dialog
    // may change the source's graphic.
    explicit TFeldGrafik(const TFeldGrafik& Source);
    ~TFeldGrafik() override;

    static std::unique_ptr<TFeldBasis> CreateClone(const TFeldBasis& Source);
    static std::unique_ptr<TFeldBasis> CreateCopy(const TFeldBasis& Source, float OffsetX, float OffsetY);

    QString GetFeldTypeName() const override;
    void _Read(TReader& Reader) override;
    void _Write(TWriter& Writer) const override;
    void CopyValues(const TFeldBasis& Source) override;
    void FreeMoveBitmap() override;
    void Paint(TMyGraphics& Graphics) override;
    void PaintOnBitmap(TMyGraphics& Graphics) override;
    void RemoveImagePathInfos() override;

    bool HasGraphic() const;
    // Loads the file FullName when it exists; otherwise nothing changes.
    void LoadMetafile();
    void LoadFromFile(const QString& FileName);
    // The clipboard's metafile picture, else the first metafile among its
    // file names; otherwise nothing changes.
    void LoadFromClipboard();
    // Fill, border and the metafile into OutRect at Angle.
    void PaintGrafik(TMyGraphics& Graphics, const TGPRectF& OutRect, float Angle);
    // The metafile of an older layout: raw behind the filer part, or a
    // binary block of the filer.
    void _ReadGrafik(TStream& Stream);
    void _ReadGrafik(TReader& Reader);

    const QString& Datei() const { return FDatei; }
    void SetDatei(const QString& Value) { FDatei = Value; }
    const QString& Pfad() const { return FPfad; }
    void SetPfad(const QString& Value) { FPfad = Value; }
    QString FullName() const { return FPfad + FDatei; }
    bool Intern() const { return FIntern; }
    void SetIntern(bool Value) { FIntern = Value; }
    bool Stretch() const { return FStretch; }
    void SetStretch(bool Value) { FStretch = Value; }
    // The metafile's bytes.
    const QByteArray& Grafik() const;
    void SetGrafik(const QByteArray& Bytes);

private:
    TFeldGrafik(const TFeldBasis& Source, bool Copy, float OffsetX, float OffsetY);
    void AssignGrafik(const TFeldGrafik& Source);
    void DrawGrafik(TMyGraphics& Graphics, const TGPRectF& Rect, float Angle);

    std::unique_ptr<TMemoryStream> FGrafik;
    bool FIntern = true;
    bool FStretch = false;
    QString FPfad;
    QString FDatei;
};

// The length of the metafile at the start of Bytes by its own header: an
// EMF's size field, a placeable WMF's 22 + 2 * size, a plain WMF's
// 2 * size; 0 when Bytes start no metafile.
int64_t MetafileLength(const QByteArray& Bytes);
