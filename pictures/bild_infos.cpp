/*
 * Adds a vignette to the image chain of TImageInfos: a faded copy of the output picture, painted
 * over a background fill. Its settings are the mode, colour, blend type, opacity and transparency
 * in percent, and the fade widths. Each setter that changes a setting drops the cached faded
 * picture. PrepareOutBitmap rebuilds it from the output bitmap, and Paint draws it in place of the
 * output when it exists. Read dispatches by file version: up to 35 it reads the old chain and
 * vignette layout; later it reads the base record and then the vignette block, in the same order
 * that Write puts them.
 */
#include "pictures/bild_infos.h"

#include "base/basics_system.h"
#include "base/filer.h"
#include "decoration/graphics_state_guard.h"
#include "drawing/blend_info.h"
#include "drawing/gp_colors.h"
#include "drawing/gp_pictures.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_graphics.h"
#include "platform/gdiplus/gp_pen.h"

namespace {

// The faded picture is dropped after each paint when memory runs this low.
constexpr int64_t LowMemoryMB = 128;

// Puts the same 0..255 value into the three low bytes, giving a grey. For example, 128 gives
// 0x808080.
TColor Grey(int32_t Value)
{
    return TColor(Value | Value << 8 | Value << 16);
}

// Rejects any value outside 0..100 with a read error, so the percentage setters only ever see
// valid percentages.
uint8_t ReadPercent(TReader& Reader)
{
    const int32_t value = Reader.ReadInteger();
    if (value < 0 || value > 100)
        RaiseReadError();
    return uint8_t(value);
}

}  // namespace

// Both start at 100 %, and through the setters this also fills the greys: opacity 0x000000 and
// transparency 0xFFFFFF.
TBildInfos::TBildInfos()
{
    SetDeckung(100);
    SetTransparenz(100);
}

// The delegated default constructor sets the greys first; Assign then copies everything from
// Source.
TBildInfos::TBildInfos(const TBildInfos& Source) : TBildInfos()
{
    Assign(Source);
}

// Gives each listed setting a defined value before Read, so anything a record does not contain is
// not left unset.
TBildInfos::TBildInfos(TReader& Reader, int32_t FileVers, bool PicOwner, bool InCache)
    : FVignetteModus(vmWeiss), FVignetteFarbe(0), FVignetteFaktor(0), FVerlauf(bfColor1), FProzDeckung(0),
      FProzTransparenz(0), FVerlGleich(0), FVerlHorz(0), FVerlVert(0), FVerlAnders(false)
{
    Read(Reader, FileVers, PicOwner, true, InCache);
}

TBildInfos::~TBildInfos() = default;

std::unique_ptr<TBildInfos> TBildInfos::Clone() const
{
    return std::make_unique<TBildInfos>(*this);
}

// The faded picture is built from the output bitmap, so it is dropped together with the base
// caches.
void TBildInfos::Invalidate()
{
    TImageInfos::Invalidate();
    DropVignette();
}

// Assigning an object to itself does nothing. The vignette settings are copied only from another
// TBildInfos; otherwise only the base part is copied.
void TBildInfos::Assign(const TImageInfos& Source)
{
    if (&Source == this)
        return;
    TImageInfos::Assign(Source);
    if (const auto* source = dynamic_cast<const TBildInfos*>(&Source))
        CopyProperties(*source);
}

// Copies the fields directly, not through the setters, so the greys are taken exactly as stored,
// including those read from version 9. The object's own faded picture is dropped rather than
// shared with the source.
void TBildInfos::CopyProperties(const TBildInfos& Source)
{
    FVignette = Source.FVignette;
    FVignetteModus = Source.FVignetteModus;
    FVignetteFarbe = Source.FVignetteFarbe;
    FVignetteFaktor = Source.FVignetteFaktor;
    FVerlauf = Source.FVerlauf;
    FProzDeckung = Source.FProzDeckung;
    FProzTransparenz = Source.FProzTransparenz;
    FColDeckung = Source.FColDeckung;
    FColTransparenz = Source.FColTransparenz;
    FVerlGleich = Source.FVerlGleich;
    FVerlHorz = Source.FVerlHorz;
    FVerlVert = Source.FVerlVert;
    FVerlAnders = Source.FVerlAnders;
    DropVignette();
}

// Invalidating after the load makes the output and the faded picture rebuild from the new source.
void TBildInfos::LoadBitmap(TGPBitmap& Bitmap)
{
    OriginalBild().LoadBitmap(Bitmap);
    Invalidate();
}

// --- settings

template <class T>
static void Change(T& Field, T Value, std::unique_ptr<TGPBitmap>& Cache)
{
    // Only a real change drops the cache, so setting the same value again keeps the faded picture.
    if (Field == Value)
        return;
    Field = Value;
    Cache.reset();
}

void TBildInfos::SetVignette(bool Value) { Change(FVignette, Value, FBmpVignette); }
void TBildInfos::SetVignetteModus(TVignetteModus Value) { Change(FVignetteModus, Value, FBmpVignette); }
void TBildInfos::SetVignetteFarbe(ARGB Value) { Change(FVignetteFarbe, Value, FBmpVignette); }
void TBildInfos::SetVignetteFaktor(int32_t Value) { Change(FVignetteFaktor, Value, FBmpVignette); }
void TBildInfos::SetVerlauf(TBlendFillType Value) { Change(FVerlauf, Value, FBmpVignette); }
void TBildInfos::SetVerlGleich(float Value) { Change(FVerlGleich, Value, FBmpVignette); }
void TBildInfos::SetVerlHorz(float Value) { Change(FVerlHorz, Value, FBmpVignette); }
void TBildInfos::SetVerlVert(float Value) { Change(FVerlVert, Value, FBmpVignette); }
void TBildInfos::SetVerlAnders(bool Value) { Change(FVerlAnders, Value, FBmpVignette); }

// Stores opacity as an inverted grey: 100 % gives 0, 0 % gives 255, and 40 % gives 60 * 255 / 100
// = 153, or 0x999999.
void TBildInfos::SetDeckung(uint8_t Value)
{
    FProzDeckung = Value;
    FColDeckung = Grey((100 - int32_t(Value)) * 255 / 100);
    DropVignette();
}

// Transparency maps straight to a grey: 40 % gives 102, or 0x666666.
void TBildInfos::SetTransparenz(uint8_t Value)
{
    FProzTransparenz = Value;
    FColTransparenz = Grey(int32_t(Value) * 255 / 100);
    DropVignette();
}

// --- the faded picture

void TBildInfos::FadeFractions(double Width, double Height, double& FX, double& FY) const
{
    // With FVerlAnders the horizontal and vertical fractions are used exactly as set.
    if (FVerlAnders) {
        FX = FVerlHorz;
        FY = FVerlVert;
        return;
    }
    // The same absolute width both ways, set by the shorter side.
    const double a = Height > 0 ? Width / Height : 1.0;
    // Example: a 200 x 100 picture with a fraction of 0.25 gives a = 2, FY = 0.25 and FX = 0.125,
    // so the fade is 25 pixels in both directions. A height of 0 counts as square.
    if (a < 1) {
        FX = FVerlGleich;
        FY = FVerlGleich * a;
    } else {
        FY = FVerlGleich;
        FX = FVerlGleich / a;
    }
}

void TBildInfos::PrepareOutBitmap(bool WithVignette)
{
    TImageInfos::PrepareOutBitmap(WithVignette);
    TGPBitmap* out = OutBitmap();
    // Nothing is built without an output bitmap, with the vignette off, or when a faded picture is
    // already cached; a cached one stays as it is.
    if (!out || !WithVignette || !FVignette || FBmpVignette)
        return;
    const int32_t width = int32_t(out->GetWidth());
    const int32_t height = int32_t(out->GetHeight());
    if (width <= 0 || height <= 0)
        return;
    // The faded picture is a 32-bit ARGB copy of the output, so it has an alpha channel for the
    // mask.
    auto faded = std::make_unique<TGPBitmap>(*out, PixelFormat32bppARGB);
    TGPBitmap mask(width, height, PixelFormat32bppARGB);
    double fx = 0;
    double fy = 0;
    FadeFractions(width, height, fx, fy);
    {
        TGPGraphics graphics(&mask);
        // Both greys are inverted with XOR 0xFFFFFF before use. With the defaults, transparency
        // becomes black and opacity becomes white. The fractions are passed as their complements,
        // so 0.125 becomes 0.875.
        BlendFillRect(graphics, TGPRectF{0, 0, float(width), float(height)},
                      ColorToARGB(FColTransparenz ^ 0xFFFFFF), ColorToARGB(FColDeckung ^ 0xFFFFFF), FVerlauf, true,
                      float(1 - fx), float(1 - fy));
    }
    ApplyAlphaMask(mask, *faded);
    FBmpVignette = std::move(faded);
}

// --- painting

void TBildInfos::Paint(TGPGraphics& Graphics, const TGPRectF& OutRect, TRectAlign HAlign, TRectAlign VAlign,
                       float Angle, bool Preview)
{
    const TBF_AusgabeBild& ausgabe = AusgabeBild();
    // The guard restores the graphics state on every return, so the rotation below does not
    // outlast this call.
    const TGraphicsStateGuard guard(Graphics);
    TGPBitmap* bitmap = GetOutBitmap(Graphics, OutRect, true, Preview);
    // Without an output bitmap, only the fill and the frame are drawn into OutRect.
    if (!bitmap) {
        if (ausgabe.Fuellung()) {
            const TGPSolidBrush brush(ausgabe.FuellFarbe());
            Graphics.FillRectangle(&brush, OutRect);
        }
        if (ausgabe.Rahmen()) {
            const TGPPen pen(ausgabe.RahmenFarbe(), ausgabe.RahmenDicke());
            // The pen straddles its path, so insetting by half the pen width keeps the stroke
            // inside the rect. A width of 4 insets by 2.
            const float half = ausgabe.RahmenDicke() / 2;
            Graphics.DrawRectangle(&pen, InsetRectF(OutRect, half, half));
        }
        return;
    }
    if (FBmpVignette)
        bitmap = FBmpVignette.get();
    UpdatePicFrame(Graphics, bitmap, OutRect, HAlign, VAlign, Preview, false);
    // Prepended, so the rotation applies after UpdatePicFrame has placed the frame.
    if (Angle != 0)
        Graphics.RotateTransform(-Angle, MatrixOrderPrepend);
    TGPRectF dest = PicFrame();
    if (ausgabe.Rahmen()) {
        // The picture edge lies 0.9 of the frame width inside the frame, under the stroke drawn
        // later, so no gap shows between picture and frame.
        const float inset = 0.9f * ausgabe.RahmenDicke();
        dest = InsetRectF(dest, inset, inset);
    }
    // For every mode but vmHintergrund, a white, black or chosen-colour fill goes under the
    // picture, where the faded parts let it show through.
    if (FVignette && OutBitmap() && FVignetteModus != vmHintergrund) {
        const ARGB colour = FVignetteModus == vmWeiss ? 0xFFFFFFFF
                            : FVignetteModus == vmSchwarz ? 0xFF000000
                                                          : FVignetteFarbe;
        const TGPSolidBrush brush(colour);
        Graphics.FillRectangle(&brush, dest);
    }
    const TGPRectF& source = PicRect();
    Graphics.DrawImage(bitmap, dest, source.X, source.Y, source.Width, source.Height, UnitPixel, nullptr);
    if (ausgabe.Rahmen()) {
        const TGPPen pen(ausgabe.RahmenFarbe(), ausgabe.RahmenDicke());
        const float half = ausgabe.RahmenDicke() / 2;
        Graphics.DrawRectangle(&pen, InsetRectF(PicFrame(), half, half));
    }
    // The next paint must then rebuild the faded picture.
    if (FBmpVignette && GetFreeMemoryMB() <= LowMemoryMB)
        DropVignette();
}

void TBildInfos::Paint(TGPGraphics& Graphics, const TGPRectF& OutRect, bool Preview)
{
    // Centred and unrotated.
    Paint(Graphics, OutRect, raCenter, raCenter, 0.0f, Preview);
}

void TBildInfos::Paint(TMyGraphics& Graphics, const TGPRectF& OutRect, bool Preview)
{
    Paint(static_cast<TGPGraphics&>(Graphics), OutRect, Preview);
}

void TBildInfos::PaintBild(TMyGraphics& Graphics, const TGPRectF& OutRect)
{
    Paint(Graphics, OutRect, false);
}

void TBildInfos::PaintBild(TMyGraphics& Graphics, const TGPRectF& OutRect, bool Preview)
{
    Paint(Graphics, OutRect, Preview);
}

void TBildInfos::PaintBild(TMyGraphics& Graphics, const TGPRectF& OutRect, TRectAlign HAlign, TRectAlign VAlign,
                           float Angle)
{
    Paint(Graphics, OutRect, HAlign, VAlign, Angle, false);
}

// --- records

void TBildInfos::Write(TWriter& Writer) const
{
    // The vignette block follows the base record in the order ReadVignette reads it. The colour
    // goes as Int64 and opacity and transparency as percentages, not greys.
    TImageInfos::Write(Writer);
    Writer.WriteBoolean(FVignette);
    Writer.WriteInteger(int32_t(FVignetteModus));
    Writer.WriteInteger(int64_t(FVignetteFarbe));
    Writer.WriteInteger(FVignetteFaktor);
    Writer.WriteInteger(int32_t(FVerlauf));
    Writer.WriteInteger(int32_t(FProzDeckung));
    Writer.WriteInteger(int32_t(FProzTransparenz));
    Writer.WriteFloat(FVerlGleich);
    Writer.WriteFloat(FVerlHorz);
    Writer.WriteFloat(FVerlVert);
    Writer.WriteBoolean(FVerlAnders);
}

void TBildInfos::Read(TReader& Reader, int32_t FileVers, bool PicOwner, bool VignettenInfos, bool InCache)
{
    // Version 35 and below use the old layout. In that case the base Read is not called.
    if (FileVers <= 35) {
        ReadBis35(Reader, FileVers, PicOwner, VignettenInfos, InCache);
        return;
    }
    TImageInfos::Read(Reader, FileVers, PicOwner, VignettenInfos, InCache);
    ReadVignette(Reader);
}

void TBildInfos::DropVignette() { FBmpVignette.reset(); }

// Each ordinal is checked against its count and each fraction is limited to 0..1. The percentages
// go through the setters so the greys are recomputed.
void TBildInfos::ReadVignette(TReader& Reader)
{
    FVignette = Reader.ReadBoolean();
    FVignetteModus = TVignetteModus(ReadOrdinal(Reader, VignetteModusCount));
    FVignetteFarbe = ARGB(Reader.ReadInt64());
    FVignetteFaktor = Reader.ReadInteger();
    FVerlauf = TBlendFillType(ReadOrdinal(Reader, BlendFillTypeCount));
    SetDeckung(ReadPercent(Reader));
    SetTransparenz(ReadPercent(Reader));
    FVerlGleich = ReadSingleIn(Reader, 0.0f, 1.0f);
    FVerlHorz = ReadSingleIn(Reader, 0.0f, 1.0f);
    FVerlVert = ReadSingleIn(Reader, 0.0f, 1.0f);
    FVerlAnders = Reader.ReadBoolean();
    DropVignette();
}

void TBildInfos::ReadBis35(TReader& Reader, int32_t FileVers, bool PicOwner, bool VignettenInfos, bool InCache)
{
    ReadBis35Chain(Reader, FileVers, PicOwner, InCache);
    ReadVignetteBis35(Reader, FileVers, VignettenInfos);
    // Invalidating drops every cache built from the previous contents.
    Invalidate();
}

void TBildInfos::ReadVignetteBis35(TReader& Reader, int32_t FileVers, bool VignettenInfos)
{
    // The fields appear by version: the vignette block from 3 on, the colour as TColor before 13,
    // and the blend type and greys or percentages from 9 on.
    if (VignettenInfos && FileVers > 2) {
        FVignette = Reader.ReadBoolean();
        FVignetteModus = TVignetteModus(ReadOrdinal(Reader, VignetteModusCount));
        if (FileVers < 13)
            FVignetteFarbe = ColorToARGB(TColor(Reader.ReadInteger()));
        else
            FVignetteFarbe = ARGB(Reader.ReadInt64());
        FVignetteFaktor = Reader.ReadInteger();
        if (FileVers >= 9) {
            FVerlauf = TBlendFillType(ReadOrdinal(Reader, BlendFillTypeCount));
            if (FileVers == 9) {
                // This version kept the two greys themselves, opacity first.
                const int32_t deckung = Reader.ReadInteger();
                const int32_t transparenz = Reader.ReadInteger();
                FColDeckung = TColor(deckung);
                FColTransparenz = TColor(transparenz);
                // The percentages are derived from the low byte of each grey. Transparency
                // 0x666666 gives 102 * 100 / 255 = 40. Opacity 0x999999 gives 100 - 153 * 100 /
                // 255 = 40.
                FProzTransparenz = uint8_t((transparenz & 0xFF) * 100 / 255);
                FProzDeckung = uint8_t(100 - (deckung & 0xFF) * 100 / 255);
            } else {
                SetDeckung(ReadPercent(Reader));
                SetTransparenz(ReadPercent(Reader));
            }
        }
    }
    // Fade widths exist from version 19 on.
    if (VignettenInfos && FileVers > 18) {
        FVerlGleich = ReadSingleIn(Reader, 0.0f, 1.0f);
        FVerlHorz = ReadSingleIn(Reader, 0.0f, 1.0f);
        FVerlVert = ReadSingleIn(Reader, 0.0f, 1.0f);
        FVerlAnders = Reader.ReadBoolean();
    } else {
        // Older records get 0.25 in each direction, and FVerlAnders is set so FadeFractions uses
        // FVerlHorz and FVerlVert as they are.
        FVerlGleich = 0.25f;
        FVerlHorz = 0.25f;
        FVerlVert = 0.25f;
        FVerlAnders = true;
    }
    DropVignette();
}
