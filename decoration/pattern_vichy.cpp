/*
 * Builds and paints a woven check from two lists of stripes, each with a colour, a width and a
 * gap, and reads and writes the pattern's settings. CreateTexture uses FVichyMuster to choose
 * which list or lists are woven and the tile's width and height. It then has TWovenTile paint one
 * repeat into a bitmap by running Pass over each chosen list. Draw only fills with that tile's
 * texture brush, turned by FAngle. The constructors call CreateTexture after reading or copying,
 * so a setting changed later shows only after another call to CreateTexture.
 */
#include "decoration/pattern_vichy.h"

#include "base/filer.h"
#include "decoration/graphics_state_guard.h"
#include "drawing/gp_hatch_info.h"
#include "drawing/gp_rects.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Widths and gaps beyond ten metres are damaged data.
constexpr float MaxStripeLength = 100000;
// A stripe record holds three values of at least two bytes each.
constexpr int64_t MinStripeRecordSize = 6;

// White with alpha zero: the empty slot of each hatch and the colour a new tile is cleared to, so
// that gaps let the fill beneath show through.
constexpr uint32_t TransparentWhite = 0x00FFFFFF;

// Every stripe width and gap, and the shared sizes and gaps, are read through this with the bounds
// 0 and MaxStripeLength.
float ReadLength(TReader& Reader) { return ReadSingleIn(Reader, 0, MaxStripeLength); }

}  // namespace

void DrawWebStripe(TMyGraphics& Graphics, const TGPRectF& OutRect, uint32_t Color, HatchStyle Style, bool Opaque,
                   bool Vertical)
{
    // Opaque sets only the alpha byte to FF and keeps the RGB bits as they are.
    const uint32_t C = Opaque ? (Color | 0xFF000000) : Color;
    if (Vertical)
        HatchFillRect(Graphics, OutRect, Style, C, TransparentWhite, true, false);
    else
        HatchFillRect(Graphics, OutRect, Style, TransparentWhite, C, true, false);
}

// ---- TPatternWebStripe

TPatternWebStripe::TPatternWebStripe(TReader& Reader)
{
    // The colour arrives as a 64-bit integer and only its low 32 bits are kept. Colour, width and
    // gap are read in the same order that Write uses.
    FColor = uint32_t(Reader.ReadInt64());
    FSize = ReadLength(Reader);
    FGap = ReadLength(Reader);
}

void TPatternWebStripe::Draw(TMyGraphics& Graphics, const TGPRectF& OutRect, HatchStyle Style, bool Opaque,
                             bool Vertical) const
{
    DrawWebStripe(Graphics, OutRect, FColor, Style, Opaque, Vertical);
}

// The field order must match the reading constructor, or every later value in the stream is read
// out of place.
void TPatternWebStripe::Write(TWriter& Writer) const
{
    Writer.WriteInteger(FColor);
    Writer.WriteFloat(FSize);
    Writer.WriteFloat(FGap);
}

// ---- TWovenTile

void TWovenTile::Clear()
{
    // The brush is released before the bitmap it was made from.
    FBrush.reset();
    FBitmap.reset();
    FScaleX = 1;
    FScaleY = 1;
}

void TWovenTile::Build(float Width, float Height, const std::function<void(TMyGraphics&, float W, float H)>& Paint)
{
    Clear();
    // The negated comparisons also reject NaN, which fails every comparison. No tile is built
    // then, and Draw paints nothing.
    if (!(Width > MinPeriod) || !(Height > MinPeriod))
        return;
    // Example: a period of 100.3 becomes a tile 101 units across.
    const float W = std::ceil(Width);
    const float H = std::ceil(Height);
    // Whole pixels on both axes, so that the tile wraps without a seam.
    const double Scale = std::min(1.0, double(MaxTileSide) / std::max(W, H));
    // The floor of one pixel stops a very flat tile from rounding to an empty bitmap.
    const int BW = std::max(1, int(std::lround(W * Scale)));
    const int BH = std::max(1, int(std::lround(H * Scale)));
    FScaleX = float(BW / double(W));
    FScaleY = float(BH / double(H));
    FBitmap = std::make_unique<TGPBitmap>(BW, BH);
    {
        // The inner block ends this graphics object before the texture brush takes the bitmap, so
        // all painting has finished by then.
        TMyGraphics Graphics(FBitmap.get());
        Graphics.SetSmoothingMode(SmoothingModeAntiAlias);
        // Pixels are centred on whole coordinates, so the first row and
        // column reach half a pixel before the tile: the stripes' margin of
        // one unit covers that only while a unit is a pixel. A reduced tile
        // takes pixel i from i to i + 1 instead, exactly where its brush
        // puts texel i.
        if (Scale < 1)
            Graphics.SetPixelOffsetMode(PixelOffsetModeHalf);
        Graphics.Clear(TransparentWhite);
        // Paint works in pattern units across W by H, and this transform maps those units onto the
        // reduced bitmap.
        Graphics.ScaleTransform(FScaleX, FScaleY);
        Paint(Graphics, W, H);
    }
    // WrapModeTile makes the brush repeat the bitmap without mirroring it.
    FBrush = std::make_unique<TGPTextureBrush>(FBitmap.get(), WrapModeTile);
}

void TWovenTile::Draw(TMyGraphics& Graphics, const TGPRectF& OutRect, float Angle) const
{
    // A tile that was never built, or was rejected for a period too small, paints nothing.
    if (!FBrush)
        return;
    TGraphicsStateGuard Guard(Graphics);
    TGPRectF Painted = OutRect;
    if (Angle != 0) {
        // After the drawing is turned by -Angle about OutRect's centre, filling the bounds of
        // OutRect turned by Angle still covers every corner of OutRect.
        Painted = RotatedRectFBounds(OutRect, Angle * std::numbers::pi / 180);
        Graphics.RotateDeg(RectFCenter(OutRect), -Angle);
    }
    // The brush is shared by every call, so its transform is rebuilt each time. It anchors the
    // tile at OutRect's top-left corner, and the 1/FScale factors undo the reduction that Build
    // applied.
    FBrush->ResetTransform();
    FBrush->TranslateTransform(OutRect.X, OutRect.Y);
    FBrush->ScaleTransform(1 / FScaleX, 1 / FScaleY);
    Graphics.FillRectangle(FBrush.get(), Painted);
}

// ---- TPatternVichy

TPatternVichy::TPatternVichy() : TPatternBasic(ptVichy, false)
{
    Defaults();
    CreateTexture();
}

TPatternVichy::TPatternVichy(TReader& Reader) : TPatternBasic(ptVichy, false)
{
    Read(Reader);
    CreateTexture();
}

TPatternVichy::TPatternVichy(const TPatternBasic& Source) : TPatternBasic(ptVichy, false)
{
    // A source of another pattern type is not assigned at all: this pattern keeps its own
    // defaults.
    const auto* S = dynamic_cast<const TPatternVichy*>(&Source);
    if (!S) {
        Defaults();
        CreateTexture();
        return;
    }
    Assign(Source);
    FVichyMuster = S->FVichyMuster;
    FHatchStyle = S->FHatchStyle;
    // Stripes are copied one by one, so the two patterns own separate stripes.
    for (const auto& Stripe : S->FStripesH)
        FStripesH.push_back(std::make_unique<TPatternWebStripe>(*Stripe));
    for (const auto& Stripe : S->FStripesV)
        FStripesV.push_back(std::make_unique<TPatternWebStripe>(*Stripe));
    FAngle = S->FAngle;
    FSameSizesH = S->FSameSizesH;
    FSameSizesV = S->FSameSizesV;
    FStripeSizeH = S->FStripeSizeH;
    FStripeSizeV = S->FStripeSizeV;
    FSameGapsH = S->FSameGapsH;
    FSameGapsV = S->FSameGapsV;
    FStripeGapH = S->FStripeGapH;
    FStripeGapV = S->FStripeGapV;
    FStartGapH = S->FStartGapH;
    FStartGapV = S->FStartGapV;
    FOpaque = S->FOpaque;
    CreateTexture();
}

// Each list gets one stripe in the same colour, with the class's default width and gap of 50.
void TPatternVichy::Defaults()
{
    FStripesH.clear();
    FStripesV.clear();
    FStripesH.push_back(std::make_unique<TPatternWebStripe>(0x80008000));
    FStripesV.push_back(std::make_unique<TPatternWebStripe>(0x80008000));
}

TPatternVichy::TListSettings TPatternVichy::ListH() const
{
    // The settings hold a reference to the stripe list, so they are valid only while this pattern
    // and its list stay unchanged.
    return {FStripesH, FSameSizesH, FStripeSizeH, FSameGapsH, FStripeGapH, FStartGapH};
}

TPatternVichy::TListSettings TPatternVichy::ListV() const
{
    return {FStripesV, FSameSizesV, FStripeSizeV, FSameGapsV, FStripeGapV, FStartGapV};
}

// One round through the list is every stripe's width plus its gap; the shared values replace each
// stripe's own ones when set. Example: stripes (50, 50) and (20, 10) give 130, and with a shared
// gap of 10 they give 50 + 10 + 20 + 10 = 90. An empty list gives 0, so Build makes no tile.
float TPatternVichy::Period(const TListSettings& List)
{
    if (List.Stripes.empty())
        return 0;
    double Sum = 0;
    for (const auto& Stripe : List.Stripes) {
        Sum += List.SameSizes ? List.StripeSize : Stripe->Size();
        Sum += List.SameGaps ? List.StripeGap : Stripe->Gap();
    }
    return float(Sum);
}

void TPatternVichy::Pass(TMyGraphics& Graphics, const TListSettings& List, float W, float H, bool Vertical) const
{
    const size_t N = List.Stripes.size();
    // front() needs a stripe. Build only calls Paint when the period is above MinPeriod, and that
    // needs a non-empty list.
    float Gap = List.SameGaps ? List.StripeGap : List.Stripes.front()->Gap();
    // Painting starts one unit before the tile to cover the half-pixel margin described in Build.
    // StartGap pushes the first stripe in by the first gap.
    float Pos = List.StartGap ? -1 + Gap : -1;
    const float End = (Vertical ? W : H) + 1;
    // The period is above MinPeriod, so every round through the list
    // moves on.
    for (size_t i = 0; Pos <= End; i = (i + 1) % N) {
        const TPatternWebStripe& Stripe = *List.Stripes[i];
        const float Width = List.SameSizes ? List.StripeSize : Stripe.Size();
        // Each stripe reaches one unit past the tile's start on its long axis, so the rows and
        // columns at the tile's edge are covered too.
        const TGPRectF R = Vertical ? TGPRectF{Pos, -1, Width, H + 1} : TGPRectF{-1, Pos, W + 1, Width};
        Stripe.Draw(Graphics, R, FHatchStyle, FOpaque, Vertical);
        // The gap after a stripe is that stripe's own gap. Example: width 50, gap 50 and no
        // StartGap put stripes at -1, 99, 199 and so on.
        if (!List.SameGaps)
            Gap = Stripe.Gap();
        Pos += Width + Gap;
    }
}

void TPatternVichy::CreateTexture()
{
    const TListSettings H = ListH();
    const TListSettings V = ListV();
    const TListSettings* HorzPass = nullptr;
    const TListSettings* VertPass = nullptr;
    float TileH = 0, TileW = 0;
    switch (FVichyMuster) {
    // In the single-list modes the tile is square, one period on each side. The two Karos modes
    // that name one list weave that list across itself.
    case pvmHorzStreifen: TileH = TileW = Period(H); HorzPass = &H; break;
    case pvmVertStreifen: TileH = TileW = Period(V); VertPass = &V; break;
    case pvmKarosNurHorz: TileH = TileW = Period(H); HorzPass = VertPass = &H; break;
    case pvmKarosNurVert: TileH = TileW = Period(V); HorzPass = VertPass = &V; break;
    case pvmKaros:
        TileH = Period(H);
        TileW = Period(V);
        HorzPass = &H;
        VertPass = &V;
        break;
    }
    // The lambda holds references to the local settings, and Build runs it before CreateTexture
    // returns. Hh avoids clashing with the captured H.
    FTile.Build(TileW, TileH, [&](TMyGraphics& Graphics, float W, float Hh) {
        if (HorzPass)
            Pass(Graphics, *HorzPass, W, Hh, false);
        if (VertPass)
            Pass(Graphics, *VertPass, W, Hh, true);
    });
}

void TPatternVichy::Read(TReader& Reader)
{
    TPatternBasic::Read(Reader);
    FVichyMuster = TPatternVichyMuster(ReadOrdinal(Reader, pvmKaros + 1));
    // The limit is one above HatchStyleTotal, so HatchStyleTotal itself, the member's default, is
    // accepted.
    FHatchStyle = HatchStyle(ReadOrdinal(Reader, HatchStyleTotal + 1));
    for (TStripes* List : {&FStripesH, &FStripesV}) {
        // A negative count raises a read error. The reader is asked for six bytes per stripe
        // before any stripe is made; for example, 1000 stripes need at least 6000 bytes. The
        // product is 64-bit, so it cannot overflow.
        const int32_t Count = Reader.ReadInteger();
        if (Count < 0)
            RaiseReadError();
        Reader.CheckAvailable(MinStripeRecordSize * Count);
        List->clear();
        for (int32_t i = 0; i < Count; ++i)
            List->push_back(std::make_unique<TPatternWebStripe>(Reader));
    }
    // The fields from here on are read in exactly the order that Write uses.
    FAngle = ReadFiniteSingle(Reader);
    FSameSizesH = Reader.ReadBoolean();
    FSameSizesV = Reader.ReadBoolean();
    FStripeSizeH = ReadLength(Reader);
    FStripeSizeV = ReadLength(Reader);
    FSameGapsH = Reader.ReadBoolean();
    FSameGapsV = Reader.ReadBoolean();
    FStripeGapH = ReadLength(Reader);
    FStripeGapV = ReadLength(Reader);
    FStartGapH = Reader.ReadBoolean();
    FStartGapV = Reader.ReadBoolean();
    FOpaque = Reader.ReadBoolean();
}

// The tile drawn is the one from the last CreateTexture.
void TPatternVichy::Draw(TMyGraphics& Graphics, const TGPRectF& OutRect) { FTile.Draw(Graphics, OutRect, FAngle); }

void TPatternVichy::Write(TWriter& Writer) const
{
    TPatternBasic::Write(Writer);
    Writer.WriteInteger(int32_t(FVichyMuster));
    Writer.WriteInteger(int32_t(FHatchStyle));
    // Each list is written as a 32-bit count followed by its stripes, H before V, as Read expects.
    for (const TStripes* List : {&FStripesH, &FStripesV}) {
        Writer.WriteInteger(int32_t(List->size()));
        for (const auto& Stripe : *List)
            Stripe->Write(Writer);
    }
    Writer.WriteFloat(FAngle);
    Writer.WriteBoolean(FSameSizesH);
    Writer.WriteBoolean(FSameSizesV);
    Writer.WriteFloat(FStripeSizeH);
    Writer.WriteFloat(FStripeSizeV);
    Writer.WriteBoolean(FSameGapsH);
    Writer.WriteBoolean(FSameGapsV);
    Writer.WriteFloat(FStripeGapH);
    Writer.WriteFloat(FStripeGapV);
    Writer.WriteBoolean(FStartGapH);
    Writer.WriteBoolean(FStartGapV);
    Writer.WriteBoolean(FOpaque);
}
