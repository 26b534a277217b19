#pragma once

// A stand-in picture for picture fills: its record is one String, the
// source path; it paints its rectangle in one colour and records which
// reader it was read with.

#include "base/filer.h"
#include "decoration/fill_picture.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_brush.h"

class TFakeFillPicture : public TFillPicture {
public:
    void Assign(const TFillPicture& Source) override
    {
        const auto& source = static_cast<const TFakeFillPicture&>(Source);
        Path = source.Path;
    }
    void Read(TReader& Reader, int32_t FileVers, bool, bool, bool InCache) override
    {
        Path = Reader.ReadString();
        ReadWith = QStringLiteral("Read %1").arg(FileVers);
        Cached = InCache;
    }
    void ReadBis35(TReader& Reader, int32_t FileVers, bool, bool, bool InCache) override
    {
        Path = Reader.ReadString();
        ReadWith = QStringLiteral("ReadBis35 %1").arg(FileVers);
        Cached = InCache;
    }
    void Write(TWriter& Writer) const override { Writer.WriteString(Path); }
    void LoadFromFile(const QString& Filename, bool InCache) override
    {
        Path = Filename;
        Cached = InCache;
    }
    void Paint(TMyGraphics& Graphics, const TGPRectF& OutRect, bool) override
    {
        TGPSolidBrush brush(Colour);
        Graphics.FillRectangle(&brush, OutRect);
    }
    void ClearSourcePath() override { Path.clear(); }

    static constexpr ARGB Colour = 0xFF00FF00;
    QString Path;
    QString ReadWith;
    bool Cached = false;
};

// Installs the stand-in for the lifetime of the object.
class TFakePictureChain {
public:
    TFakePictureChain()
    {
        SetFillPictureMaker([] { return std::make_unique<TFakeFillPicture>(); });
    }
    ~TFakePictureChain() { SetFillPictureMaker({}); }
    TFakePictureChain(const TFakePictureChain&) = delete;
    TFakePictureChain& operator=(const TFakePictureChain&) = delete;
};
