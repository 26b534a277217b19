/*
 * Implements the fill kinds declared in the header. A fill-kind record starts with the kind
 * number: TFillBasic::Load reads it to pick the matching reader constructor, and every Write emits
 * it before its data, so the two stay in step. Picture, gradient, texture and hatch fills each
 * wrap one value object and forward painting, copying and streaming to it. The line fill owns one
 * gradient, one texture and one hatch, and forwards to the one its kind selects. EmptyFill is
 * created by InitFillTypes, and TFillDeleter never frees it.
 */
#include "decoration/fill_kinds.h"

#include "base/filer.h"
#include "base/layout_version.h"
#include "decoration/graphics_state_guard.h"
#include "drawing/my_graphics.h"
#include "drawing/texture_library.h"
#include "platform/gdiplus/gp_path.h"

// Null until InitFillTypes runs; while it is null, Load and the base Clone return an empty
// TFillPtr instead of the shared fill.
TFillBasic* EmptyFill = nullptr;

namespace {

// Owns the object EmptyFill points to, so the TFillPtr deleter never has to free it.
std::unique_ptr<TFillBasic> EmptyFillHolder;

// The picture record's reader changed with layout version 36.
constexpr int32_t FirstCurrentPictureVersion = 36;

// Texture fills point here instead of holding null, because MusterName, Fill and Write dereference
// FTexture without a check.
TGPTexture* NoTexture()
{
    return GPNoTexture.get();
}

// A fill of kind T from a fill-kind record; a record of another kind is
// read and dropped, and the defaults of T are kept.
template <class T>
std::unique_ptr<T> LoadKind(TReader& Reader)
{
    TFillPtr loaded = TFillBasic::Load(Reader);
    if (auto* fill = dynamic_cast<T*>(loaded.get()); fill) {
        // Ownership moves from the TFillPtr into a plain unique_ptr; without the release, both
        // would free the same object. A fill of another kind falls through and is freed by
        // TFillDeleter, while EmptyFill from a kind-0 record is left alone.
        loaded.release();
        return std::unique_ptr<T>(fill);
    }
    return std::make_unique<T>();
}

}  // namespace

void TFillDeleter::operator()(TFillBasic* Fill) const
{
    // After DoneFillTypes, EmptyFill is null, so a holder still keeping the old shared fill would
    // delete it here; all such holders must be gone before shut-down.
    if (Fill != EmptyFill)
        delete Fill;
}

// --- TFillBasic

TFillBasic::TFillBasic(TFillType FillBGType) : FFillType(FillBGType) {}

// Each kind's reader constructor reads the data that follows the kind number, so the whole record
// is consumed; for example, kind ftHatched reads the hatch record through TFillHatch::ReadData.
TFillPtr TFillBasic::Load(TReader& Reader)
{
    switch (Reader.ReadInteger()) {
    case ftImage:
        return MakeFill<TFillImage>(Reader);
    case ftBlending:
        return MakeFill<TFillBlending>(Reader);
    case ftTexture:
        return MakeFill<TFillTexture>(Reader);
    case ftHatched:
        return MakeFill<TFillHatch>(Reader);
    default:
        return TFillPtr(EmptyFill);
    }
}

void TFillBasic::ReadData(TReader&) {}

TFillPtr TFillBasic::Clone() const
{
    return TFillPtr(EmptyFill);
}

void TFillBasic::Copy(const TFillBasic&) {}

void TFillBasic::Fill(TMyGraphics&, const TGPRectF&, bool) {}

bool TFillBasic::SolidFill() const
{
    return false;
}

void TFillBasic::RemoveImagePathInfos() {}

// Writes only the kind number; each override calls this first and then appends its data, which
// gives the layout Load expects.
void TFillBasic::Write(TWriter& Writer) const
{
    Writer.WriteInteger(int32_t(FFillType));
}

void TFillBasic::Fill(TMyGraphics& Graphics, const TGPRectF& FillRect, const TGPGraphicsPath& Path)
{
    // The guard restores the previous clip on return or on an exception, so the narrowed clip does
    // not affect later drawing.
    TGraphicsStateGuard guard(Graphics);
    // Intersecting keeps any clip already set, so painting is limited by both that clip and Path.
    Graphics.SetClip(&Path, CombineModeIntersect);
    Fill(Graphics, FillRect, false);
}

// --- TFillImage

TFillImage::TFillImage() : TFillBasic(ftImage), FBild(NewFillPicture()) {}

TFillImage::TFillImage(TReader& Reader) : TFillBasic(ftImage)
{
    // Checked before NewFillPicture so that a missing maker raises the filer's read error rather
    // than EInvalidGraphic.
    if (!HasFillPictureMaker())
        RaiseReadError();
    FBild = NewFillPicture();
    ReadData(Reader);
}

TFillImage::TFillImage(const TFillPicture& Bild) : TFillImage()
{
    FBild->Assign(Bild);
}

TFillImage::TFillImage(const TFillBasic& Source) : TFillImage()
{
    Copy(Source);
}

TFillImage::TFillImage(const QString& Filename) : TFillImage()
{
    LoadFromFile(Filename);
}

void TFillImage::LoadFromFile(const QString& Filename)
{
    FBild->LoadFromFile(Filename, true);
}

void TFillImage::ReadData(TReader& Reader)
{
    // LayoutVersion is the version of the stream being read: version 35 and below use ReadBis35,
    // version 36 on uses Read, both with PicOwner and VignettenInfos off and InCache on.
    if (LayoutVersion >= FirstCurrentPictureVersion)
        FBild->Read(Reader, LayoutVersion, false, false, true);
    else
        FBild->ReadBis35(Reader, LayoutVersion, false, false, true);
}

TFillPtr TFillImage::Clone() const
{
    // The copy constructor delegates to the TFillBasic& one, so the clone gets its own picture
    // filled through Assign instead of sharing FBild.
    return MakeFill<TFillImage>(*this);
}

void TFillImage::Copy(const TFillBasic& Source)
{
    // A source of another kind leaves the picture unchanged; Copy of the other kinds behaves the
    // same way.
    if (const auto* source = dynamic_cast<const TFillImage*>(&Source))
        FBild->Assign(*source->FBild);
}

void TFillImage::Fill(TMyGraphics& Graphics, const TGPRectF& FillRect, bool)
{
    FBild->Paint(Graphics, FillRect, false);
}

void TFillImage::RemoveImagePathInfos()
{
    FBild->ClearSourcePath();
}

void TFillImage::Write(TWriter& Writer) const
{
    TFillBasic::Write(Writer);
    FBild->Write(Writer);
}

// --- TFillBlending

TFillBlending::TFillBlending() : TFillBasic(ftBlending) {}

TFillBlending::TFillBlending(TReader& Reader) : TFillBlending()
{
    ReadData(Reader);
}

TFillBlending::TFillBlending(const TColorInfo& ColorInfo) : TFillBlending()
{
    FBlendInfo.Copy(ColorInfo);
}

TFillBlending::TFillBlending(TBlendFillType FillType, ARGB Color1, ARGB Color2)
    : TFillBasic(ftBlending), FBlendInfo(FillType, Color1, Color2)
{
}

// bfColor1 with both colours equal, the same state that SetSolidColor sets up.
TFillBlending::TFillBlending(ARGB Color) : TFillBlending(bfColor1, Color, Color) {}

TFillBlending::TFillBlending(const TFillBasic& Source) : TFillBlending()
{
    Copy(Source);
}

void TFillBlending::SetSolidColor(ARGB Color)
{
    FBlendInfo.SetFill(bfColor1);
    FBlendInfo.SetColor1(Color);
    FBlendInfo.SetColor2(Color);
}

void TFillBlending::ReadV2(TReader& Reader)
{
    FBlendInfo.ReadV2(Reader);
}

void TFillBlending::ReadV12(TReader& Reader)
{
    if (LayoutVersion < 10)
        FBlendInfo.ReadV3(Reader);
    else
        FBlendInfo.ReadV10(Reader);
}

void TFillBlending::ReadData(TReader& Reader)
{
    FBlendInfo.Read(Reader);
}

TFillPtr TFillBlending::Clone() const
{
    return MakeFill<TFillBlending>(*this);
}

void TFillBlending::Copy(const TFillBasic& Source)
{
    if (const auto* source = dynamic_cast<const TFillBlending*>(&Source))
        FBlendInfo.Copy(source->FBlendInfo);
}

void TFillBlending::Fill(TMyGraphics& Graphics, const TGPRectF& FillRect, bool)
{
    BlendFillRect(Graphics, FillRect, FBlendInfo);
}

bool TFillBlending::SolidFill() const
{
    return FBlendInfo.Fill() < 2;
}

void TFillBlending::Write(TWriter& Writer) const
{
    TFillBasic::Write(Writer);
    FBlendInfo.Write(Writer);
}

// --- TFillTexture

TFillTexture::TFillTexture() : TFillBasic(ftTexture), FTexture(NoTexture()) {}

TFillTexture::TFillTexture(TReader& Reader) : TFillTexture()
{
    ReadData(Reader);
}

TFillTexture::TFillTexture(const QString& MusterName) : TFillTexture()
{
    FTexture = GPTextures->FindTexture(MusterName);
}

TFillTexture::TFillTexture(const TFillBasic& Source) : TFillTexture()
{
    Copy(Source);
}

void TFillTexture::SetTexture(TGPTexture* Value)
{
    // A null Value becomes the no-texture entry, which keeps FTexture from ever being null.
    FTexture = Value ? Value : NoTexture();
}

QString TFillTexture::MusterName() const
{
    return FTexture->Name();
}

void TFillTexture::SetMusterName(const QString& Value)
{
    // An unchanged name skips the library lookup.
    if (Value != FTexture->Name())
        FTexture = GPTextures->FindTexture(Value);
}

void TFillTexture::ReadData(TReader& Reader)
{
    // Resolves the identifier that Write stores with WriteIdent through the texture library.
    FTexture = GPTextures->GetItem(Reader);
}

TFillPtr TFillTexture::Clone() const
{
    return MakeFill<TFillTexture>(*this);
}

void TFillTexture::Copy(const TFillBasic& Source)
{
    if (const auto* source = dynamic_cast<const TFillTexture*>(&Source))
        FTexture = source->FTexture;
}

void TFillTexture::Fill(TMyGraphics& Graphics, const TGPRectF& FillRect, bool)
{
    FTexture->Fill(Graphics, FillRect, false);
}

void TFillTexture::Write(TWriter& Writer) const
{
    TFillBasic::Write(Writer);
    FTexture->WriteIdent(Writer);
}

// --- TFillHatch

TFillHatch::TFillHatch() : TFillBasic(ftHatched) {}

TFillHatch::TFillHatch(TReader& Reader) : TFillHatch()
{
    ReadData(Reader);
}

// Each alpha and colour pair of the hatch record is merged into one ARGB value before the
// three-value constructor runs.
TFillHatch::TFillHatch(const THatchInfo& HatchInfo)
    : TFillHatch(HatchInfo.hiHatchStyle, MakeARGB(HatchInfo.hiForeAlpha, HatchInfo.hiForeColor),
                 MakeARGB(HatchInfo.hiBackAlpha, HatchInfo.hiBackColor))
{
}

TFillHatch::TFillHatch(const TFillBasic& Source) : TFillHatch()
{
    Copy(Source);
}

TFillHatch::TFillHatch(HatchStyle Style, ARGB ForeColor, ARGB BackColor)
    : TFillBasic(ftHatched), FHatchInfo(Style, ForeColor, BackColor)
{
}

void TFillHatch::ReadData(TReader& Reader)
{
    FHatchInfo.ReadV13(Reader);
}

TFillPtr TFillHatch::Clone() const
{
    return MakeFill<TFillHatch>(*this);
}

void TFillHatch::Copy(const TFillBasic& Source)
{
    if (const auto* source = dynamic_cast<const TFillHatch*>(&Source))
        FHatchInfo.Copy(source->FHatchInfo);
}

void TFillHatch::Fill(TMyGraphics& Graphics, const TGPRectF& FillRect, bool)
{
    HatchFillRect(Graphics, FillRect, FHatchInfo, false, false);
}

void TFillHatch::Write(TWriter& Writer) const
{
    TFillBasic::Write(Writer);
    FHatchInfo.Write(Writer);
}

// --- TFillLine

TFillLine::TFillLine() : TFillLine(bfVert, 0xFF00FFFF, 0xFF0000FF, true) {}

// A line fill is of kind ftBlending from the start, so by default it paints its gradient sub-fill.
TFillLine::TFillLine(TBlendFillType FillType, ARGB Color1, ARGB Color2, bool DoFill)
    : TFillBasic(ftBlending),
      FDoFill(DoFill),
      FFillBlending(std::make_unique<TFillBlending>(FillType, Color1, Color2)),
      FFillTexture(std::make_unique<TFillTexture>()),
      FFillHatch(std::make_unique<TFillHatch>())
{
}

TFillLine::TFillLine(TReader& Reader) : TFillLine()
{
    FFillType = ftNone;
    ReadData(Reader);
}

// Each sub-fill is copied into a new object, so the copy and Source never share a sub-fill.
TFillLine::TFillLine(const TFillLine& Source)
    : TFillBasic(Source.FFillType),
      FDoFill(Source.FDoFill),
      FFillBlending(std::make_unique<TFillBlending>(*Source.FFillBlending)),
      FFillTexture(std::make_unique<TFillTexture>(*Source.FFillTexture)),
      FFillHatch(std::make_unique<TFillHatch>(*Source.FFillHatch))
{
}

void TFillLine::ReadData(TReader& Reader)
{
    // The record holds the kind Integer, the DoFill Boolean, then full fill-kind records for the
    // gradient, texture and hatch, in the order Write uses. A kind outside ftNone to ftHatched,
    // say 9, becomes ftNone, which paints nothing.
    const int32_t kind = Reader.ReadInteger();
    FFillType = kind >= ftNone && kind <= ftHatched ? TFillType(kind) : ftNone;
    FDoFill = Reader.ReadBoolean();
    FFillBlending = LoadKind<TFillBlending>(Reader);
    FFillTexture = LoadKind<TFillTexture>(Reader);
    FFillHatch = LoadKind<TFillHatch>(Reader);
}

TFillPtr TFillLine::Clone() const
{
    return MakeFill<TFillLine>(*this);
}

void TFillLine::Copy(const TFillBasic& Source)
{
    const auto* source = dynamic_cast<const TFillLine*>(&Source);
    if (!source)
        return;
    FFillType = source->FFillType;
    FDoFill = source->FDoFill;
    // Values are copied into the existing sub-fills instead of replacing them, so references
    // returned by FillBlending, FillTexture and FillHatch stay valid.
    FFillBlending->Copy(*source->FFillBlending);
    FFillTexture->Copy(*source->FFillTexture);
    FFillHatch->Copy(*source->FFillHatch);
}

void TFillLine::Fill(TMyGraphics& Graphics, const TGPRectF& FillRect, bool Streifen)
{
    if (!FDoFill)
        return;
    // ftNone and ftImage paint nothing here, because a line fill has no picture sub-fill.
    switch (FFillType) {
    case ftBlending:
        FFillBlending->Fill(Graphics, FillRect, Streifen);
        break;
    case ftTexture:
        FFillTexture->Fill(Graphics, FillRect, Streifen);
        break;
    case ftHatched:
        FFillHatch->Fill(Graphics, FillRect, Streifen);
        break;
    default:
        break;
    }
}

bool TFillLine::SolidFill() const
{
    // Only the gradient kind can count as solid; a line fill of another kind never does, even when
    // its gradient is one colour.
    return FFillType == ftBlending && FFillBlending->SolidFill();
}

void TFillLine::Write(TWriter& Writer) const
{
    TFillBasic::Write(Writer);
    Writer.WriteBoolean(FDoFill);
    FFillBlending->Write(Writer);
    FFillTexture->Write(Writer);
    FFillHatch->Write(Writer);
}

// --- Old kind numbers and start-up

TFillType ConvertOldFillType(int32_t Old)
{
    // Maps the old numbering, where 1 was a gradient and 3 a picture, onto TFillType; any number
    // not listed gives ftNone.
    switch (Old) {
    case 1:
        return ftBlending;
    case 2:
        return ftTexture;
    case 3:
        return ftImage;
    case 4:
        return ftHatched;
    default:
        return ftNone;
    }
}

void InitFillTypes()
{
    // Must run before any fill is loaded or cloned, so that those calls can hand out the shared
    // empty fill.
    EmptyFillHolder = std::make_unique<TFillBasic>(ftNone);
    EmptyFill = EmptyFillHolder.get();
}

void DoneFillTypes()
{
    // The pointer is cleared before the object is freed, so EmptyFill never points to a freed
    // fill.
    EmptyFill = nullptr;
    EmptyFillHolder.reset();
}
