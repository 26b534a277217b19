#pragma once

// The picture that a picture fill holds: a picture with its filter chain.
// The picture subsystem implements it and registers its maker at start-up;
// picture fills make every picture through that maker. Without a maker no
// picture fill can be made, and reading one raises the filer's read error.

#include "platform/gdiplus/gp_types.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class TMyGraphics;
class TReader;
class TWriter;

class TFillPicture {
public:
    virtual ~TFillPicture() = default;

    virtual void Assign(const TFillPicture& Source) = 0;
    // The current picture record (layout version 36 on), resp. the older
    // one (up to version 35), of layout version FileVers.
    virtual void Read(TReader& Reader, int32_t FileVers, bool PicOwner, bool VignettenInfos, bool InCache) = 0;
    virtual void ReadBis35(TReader& Reader, int32_t FileVers, bool PicOwner, bool VignettenInfos,
                           bool InCache) = 0;
    virtual void Write(TWriter& Writer) const = 0;
    // Loads the source picture, through the picture store when InCache.
    virtual void LoadFromFile(const QString& Filename, bool InCache) = 0;
    // Builds the output picture with all filters when it is missing and
    // paints it into OutRect.
    virtual void Paint(TMyGraphics& Graphics, const TGPRectF& OutRect, bool Preview) = 0;
    // Forgets the folder of the source picture file.
    virtual void ClearSourcePath() = 0;
};

using TFillPictureMaker = std::function<std::unique_ptr<TFillPicture>()>;

// Installs (or, with an empty maker, removes) the picture subsystem's maker.
void SetFillPictureMaker(TFillPictureMaker Maker);
bool HasFillPictureMaker();
// A new empty picture; raises EInvalidGraphic when no maker is installed.
std::unique_ptr<TFillPicture> NewFillPicture();
