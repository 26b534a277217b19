/*
 * Holds the compound bands of a border line and the list that owns them. Each band builds its own
 * pen when constructed, with its colour and a two-entry compound array worked out from RelPos and
 * RelWidth. Its setters update only the pen property that changed. When drawing, a band copies the
 * width and dash style of the line's pen onto its own pen, so the compound array places the stripe
 * across whatever width the line has. The list reads, writes and draws its bands in order, and it
 * copies them deeply.
 */
#include "decoration/multi_lines.h"

#include "base/filer.h"
#include "base/layout_version.h"
#include "drawing/gp_colors.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_path.h"

#include <algorithm>
#include <array>

namespace {

// The shortest band record: a one-byte colour value, two Floats.
constexpr int64_t MinBandRecordSize = 2 + 2 * 11;

}  // namespace

TMultiLineInfo::TMultiLineInfo(ARGB Color, float RelPos, float RelWidth)
    : FColor(Color), FRelPos(RelPos), FRelWidth(RelWidth)
{
    CreatePen();
}

TMultiLineInfo::TMultiLineInfo(TReader& Reader)
{
    if (LayoutVersion < 13)
        FColor = ColorToARGB(TColor(Reader.ReadInteger()));
    else
        FColor = ARGB(Reader.ReadInt64());
    // Fractions of the line width.
    FRelPos = ReadSingleIn(Reader, 0, 1);
    FRelWidth = ReadSingleIn(Reader, 0, 1);
    CreatePen();
}

TMultiLineInfo::TMultiLineInfo(const TMultiLineInfo& Source)
    : TMultiLineInfo(Source.FColor, Source.FRelPos, Source.FRelWidth)
{
}

TMultiLineInfo::~TMultiLineInfo() = default;

void TMultiLineInfo::CreatePen()
{
    // The width of 1 is only a start; DrawPath sets the real width before each stroke.
    FPen = std::make_unique<TGPExtPen>(FColor, 1.0f);
    UpdateCompoundArray();
}

void TMultiLineInfo::UpdateCompoundArray()
{
    // For example, RelPos 0.4 and RelWidth 0.2 give {0.4, 0.6}, while 0.9 and 0.3 give {0.9, 1.0}
    // because of the cap.
    const std::array<float, 2> Compound = {FRelPos, std::min(FRelPos + FRelWidth, 1.0f)};
    FPen->SetCompoundArray(Compound.data(), int(Compound.size()));
}

void TMultiLineInfo::SetColor(ARGB Value)
{
    // An unchanged value leaves the pen as it is.
    if (Value == FColor)
        return;
    FColor = Value;
    FPen->SetColor(Value);
}

void TMultiLineInfo::SetRelPos(float Value)
{
    if (Value == FRelPos)
        return;
    FRelPos = Value;
    UpdateCompoundArray();
}

void TMultiLineInfo::SetRelWidth(float Value)
{
    if (Value == FRelWidth)
        return;
    FRelWidth = Value;
    UpdateCompoundArray();
}

void TMultiLineInfo::DrawPath(TMyGraphics& Graphics, const TGPGraphicsPath& Path, const TGPExtPen& Pen)
{
    // The band pen keeps this width and dash style until the next draw.
    FPen->SetWidth(Pen.GetWidth());
    FPen->SetExtDashStyle(Pen.ExtDashStyle());
    Graphics.DrawPath(FPen.get(), &Path);
}

void TMultiLineInfo::Write(TWriter& Writer) const
{
    // The colour is written as a 64-bit integer, the form read from layout version 13 on.
    Writer.WriteInteger(int64_t(FColor));
    Writer.WriteFloat(FRelPos);
    Writer.WriteFloat(FRelWidth);
}

TMultiLineInfos::TMultiLineInfos()
{
    Add(std::make_unique<TMultiLineInfo>(0xFF0000FF, 0.4f, 0.2f));
}

TMultiLineInfos::TMultiLineInfos(TReader& Reader)
{
    // A negative count fails the read before any band is built.
    const int32_t Count = Reader.ReadInteger();
    if (Count < 0)
        RaiseReadError();
    // Asks the reader for at least 24 bytes for each band before any band is built; 10 bands need
    // 240. The product is an int64_t, so it cannot overflow.
    Reader.CheckAvailable(MinBandRecordSize * Count);
    for (int32_t i = 0; i < Count; ++i)
        Add(std::make_unique<TMultiLineInfo>(Reader));
}

// The list starts empty, not with the default band, so it ends up holding exactly Source's bands.
TMultiLineInfos::TMultiLineInfos(const TMultiLineInfos& Source)
{
    Copy(Source);
}

TMultiLineInfos::~TMultiLineInfos() = default;

void TMultiLineInfos::Add(std::unique_ptr<TMultiLineInfo> Info)
{
    FLines.Add(std::move(Info));
}

void TMultiLineInfos::Copy(const TMultiLineInfos& Source)
{
    // Copying a list into itself would free the bands it copies from.
    if (&Source == this)
        return;
    FLines.Clear();
    for (int i = 0; i < Source.Count(); ++i)
        Add(std::make_unique<TMultiLineInfo>(*Source.GetLine(i)));
}

void TMultiLineInfos::Delete(int Index)
{
    FLines.Delete(Index);
}

void TMultiLineInfos::Exchange(int Index1, int Index2)
{
    FLines.Exchange(Index1, Index2);
}

std::unique_ptr<TMultiLineInfo> TMultiLineInfos::SetLine(int Index, std::unique_ptr<TMultiLineInfo> Value)
{
    // Old takes ownership of the band at Index before the slot is overwritten, and hands it to the
    // caller.
    std::unique_ptr<TMultiLineInfo> Old(FLines.Items(Index));
    FLines.SetItems(Index, Value.release());
    return Old;
}

void TMultiLineInfos::DrawPath(TMyGraphics& Graphics, const TGPGraphicsPath& Path, const TGPExtPen& Pen)
{
    for (int i = 0; i < Count(); ++i)
        GetLine(i)->DrawPath(Graphics, Path, Pen);
}

void TMultiLineInfos::Write(TWriter& Writer) const
{
    // The count comes first, then the band records, matching what the reader constructor expects.
    Writer.WriteInteger(int32_t(Count()));
    for (int i = 0; i < Count(); ++i)
        GetLine(i)->Write(Writer);
}
