/*
 * Draws rectangle and diamond tilings with joints and stores their settings. The rectangle tile
 * lays its rows itself, with a row phase K that chooses both the start offset of the next row and,
 * through NextRow, how the tile fill's row colours step. The diamond tile interlocks rows half a
 * diamond apart. It can also draw its repeat cell once into a bitmap in CreateTexture, which runs
 * after every constructor has settled the fields, so that the plain Draw fills the rectangle from
 * that texture instead of painting each diamond.
 */
#include "decoration/pattern_tile_rect.h"

#include "base/filer.h"
#include "drawing/gp_rects.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/vcl/math_utils.h"

#include <array>
#include <cmath>

namespace {

constexpr ARGB Firebrick = 0xFFB22222;
constexpr ARGB Peru = 0xFFCD853F;
constexpr ARGB Green = 0xFF008000;
constexpr ARGB Orange = 0xFFFFA500;

// The default element fill made a multi-colour fill of these two colours.
std::unique_ptr<TPatternFill> MakeTwoColorFill(ARGB Color1, ARGB Color2)
{
    auto Fill = std::make_unique<TPatternFill>();
    Fill->SetFillType(pftMultiColor);
    Fill->SetFillColors(0, Color1);
    Fill->SetFillColors(1, Color2);
    return Fill;
}

}  // namespace

// --- TPatternTileRechteck

TPatternTileRechteck::TPatternTileRechteck()
    : TPatternTileBasic(pttRechteck), FKachelFuellung(MakeTwoColorFill(Firebrick, Peru))
{
    FFugenBreite = 4;
}

TPatternTileRechteck::TPatternTileRechteck(TReader& Reader) : TPatternTileRechteck()
{
    Read(Reader);
}

TPatternTileRechteck::TPatternTileRechteck(const TPatternTileBasic& Source) : TPatternTileRechteck()
{
    const auto* S = dynamic_cast<const TPatternTileRechteck*>(&Source);
    if (!S)
        return;
    CopyCommon(*S);
    FSizeX = S->FSizeX;
    FSizeY = S->FSizeY;
    FVersatz = S->FVersatz;
    FFortlaufend = S->FFortlaufend;
    FKachelFuellung = std::make_unique<TPatternFill>(*S->FKachelFuellung);
}

void TPatternTileRechteck::Read(TReader& Reader)
{
    FSizeX = ReadSize(Reader);
    FSizeY = ReadSize(Reader);
    FFugenBreite = ReadSize(Reader);
    // Fields are read in the order Write stores them after the base header. The offset kind is
    // written as an int32 and read back through ReadOrdinal with the enum's count.
    FVersatz = TPatternTileRechteckVersatz(ReadOrdinal(Reader, PatternTileRechteckVersatzCount));
    FFortlaufend = Reader.ReadBoolean();
    FFugenFarbe = ReadColor(Reader);
    FDrehung = ReadSize(Reader);
    FKachelFuellung = std::make_unique<TPatternFill>(Reader);
}

void TPatternTileRechteck::Write(TWriter& Writer) const
{
    TPatternTileBasic::Write(Writer);
    Writer.WriteFloat(FSizeX);
    Writer.WriteFloat(FSizeY);
    Writer.WriteFloat(FFugenBreite);
    Writer.WriteInteger(int32_t(FVersatz));
    Writer.WriteBoolean(FFortlaufend);
    WriteColor(Writer, FFugenFarbe);
    Writer.WriteFloat(FDrehung);
    FKachelFuellung->Write(Writer);
}

void TPatternTileRechteck::Draw(TMyGraphics& Graphics, const TGPRectF& OutRect)
{
    Paint(Graphics, OutRect, nullptr);
}

void TPatternTileRechteck::Draw(TMyGraphics& Graphics, const TGPRectF& OutRect, TFillBasic& FillBasic)
{
    Paint(Graphics, OutRect, &FillBasic);
}

// K is the phase of the row just painted. With line-by-line colours the index always steps by 1.
// Running on, it steps by −1 after phase 0, or by +1 after phase 3 for three quarters, and is kept
// otherwise. Alternating with three quarters, it steps by +1 after phases 1 and 3. In the
// remaining alternating cases it steps by −1 after phase 0, and for a quarter also after phase 2.
void TPatternTileRechteck::NextRow(int K)
{
    TPatternFill& Fill = *FKachelFuellung;
    if (Fill.LineByLine())
        Fill.NextLineIdx(1);
    else if (FFortlaufend) {
        if (K == 0 && FVersatz != ptrvDreiViertel)
            Fill.NextLineIdx(-1);
        else if (K == 3 && FVersatz == ptrvDreiViertel)
            Fill.NextLineIdx(1);
        else
            Fill.SameLineIdx();
    } else if (FVersatz == ptrvDreiViertel) {
        if (K == 1 || K == 3)
            Fill.NextLineIdx(1);
        else
            Fill.SameLineIdx();
    } else if (K == 0 || (K == 2 && FVersatz == ptrvViertel))
        Fill.NextLineIdx(-1);
    else
        Fill.SameLineIdx();
}

void TPatternTileRechteck::Paint(TMyGraphics& Graphics, const TGPRectF& OutRect, TFillBasic* FillBasic)
{
    const double W = FSizeX, H = FSizeY, F = FFugenBreite, Half = F / 2;
    if (!(W > 0) || !(H > 0))
        return;
    TTilePainter Painter(Graphics, OutRect, FDrehung, FFugenBreite, FFugenFarbe, FillBasic);
    const double PitchX = W + F, PitchY = H + F;
    if (!Painter.Fits(PitchX, PitchY))
        return;
    // The element sits half a joint in from the cell's corner. The joint rectangle is one unit
    // wider and higher than the pitch, so neighbouring joints overlap by one unit.
    const TGPRectF Element = MakeRectF(float(Half), float(Half), FSizeX, FSizeY);
    Painter.AddJoint(MakeRectF(0, 0, float(W + F + 1), float(H + F + 1)), Element);
    Painter.AddElement(Element, *FKachelFuellung);

    double Fraction = 0;
    switch (FVersatz) {
    case ptrvViertel: Fraction = 0.25; break;
    case ptrvHalbe: Fraction = 0.5; break;
    case ptrvDreiViertel: Fraction = 0.75; break;
    case ptrvKein: break;
    }
    const TGPRectF& B = Painter.Area();
    // Here Right gets no extra pitch. Instead, shifted rows start left of Left so that the left
    // edge stays covered.
    const double Left = B.X, Right = double(B.X) + B.Width, Bottom = double(B.Y) + B.Height;
    // K cycles through one phase with no offset, two for a half, and four for a quarter or three
    // quarters.
    int K = 0;
    double Shift = 0;
    double Start = Left;
    for (int Row = 0;; ++Row) {
        const double Y = B.Y + Row * PitchY;
        if (!(Y <= Bottom))
            break;
        for (int Column = 0;; ++Column) {
            const double X = Start + Column * PitchX;
            if (!(X <= Right))
                break;
            Painter.PaintAt(X, Y);
        }
        // NextRow gets the phase of the row just painted, before K moves on.
        if (Painter.Direct())
            NextRow(K);
        ++K;
        if (FVersatz == ptrvKein || (FVersatz == ptrvHalbe && K > 1) || K > 3)
            K = 0;
        if (FVersatz == ptrvKein)
            continue;
        if (FFortlaufend) {
            // Running on with W 100, a quarter gives shifts 25, 50, 75, 0, …; three quarters gives
            // 75, 50, 25, 0, since 75 + 75 = 150 wraps to 50.
            Shift += Fraction * W;
            if (Shift >= W)
                Shift -= W;
        } else {
            // Alternating toggles between Fraction · W and 0 on successive rows.
            Shift = Shift <= 0 ? Fraction * W : 0;
        }
        // With Shift 25 and W 100 the row starts at Left − 75, so its first tile covers the left
        // edge and the second begins at Left + 25 + F.
        Start = Shift > 0 ? Left - (W - Shift) : Left;
    }
    Painter.Finish();
}

// --- TPatternTileRaute

TPatternTileRaute::TPatternTileRaute() : TPatternTileRaute(static_cast<TReader*>(nullptr))
{
    // The texture is built only after the delegated constructor has settled every field.
    CreateTexture();
}

TPatternTileRaute::TPatternTileRaute(TReader* Reader)
    : TPatternTileBasic(pttRaute), FRautenFuellung(MakeTwoColorFill(Green, Orange))
{
    // Line-by-line colours are the default only until Read replaces the whole fill.
    FRautenFuellung->SetLineByLine(true);
    FFugenBreite = 4;
    if (Reader)
        Read(*Reader);
}

TPatternTileRaute::TPatternTileRaute(TReader& Reader) : TPatternTileRaute(&Reader)
{
    CreateTexture();
}

TPatternTileRaute::TPatternTileRaute(const TPatternTileBasic& Source)
    : TPatternTileRaute(static_cast<TReader*>(nullptr))
{
    if (const auto* S = dynamic_cast<const TPatternTileRaute*>(&Source)) {
        CopyCommon(*S);
        FRautenBreite = S->FRautenBreite;
        FRautenHoehe = S->FRautenHoehe;
        FRautenFuellung = std::make_unique<TPatternFill>(*S->FRautenFuellung);
    }
    // The texture is built after the copy, so it matches the copied settings, or the defaults for
    // a tile of another kind.
    CreateTexture();
}

void TPatternTileRaute::Read(TReader& Reader)
{
    // Read leaves FBrush as it is; only CreateTexture rebuilds it.
    FRautenBreite = ReadSize(Reader);
    FRautenHoehe = ReadSize(Reader);
    FFugenBreite = ReadSize(Reader);
    FFugenFarbe = ReadColor(Reader);
    FDrehung = ReadSize(Reader);
    FRautenFuellung = std::make_unique<TPatternFill>(Reader);
}

void TPatternTileRaute::Write(TWriter& Writer) const
{
    TPatternTileBasic::Write(Writer);
    Writer.WriteFloat(FRautenBreite);
    Writer.WriteFloat(FRautenHoehe);
    Writer.WriteFloat(FFugenBreite);
    WriteColor(Writer, FFugenFarbe);
    Writer.WriteFloat(FDrehung);
    FRautenFuellung->Write(Writer);
}

void TPatternTileRaute::CreateTexture()
{
    // The old texture is dropped first, so any early return leaves Draw painting directly, never
    // with a picture of earlier settings.
    FBrush.reset();
    if (FRautenFuellung->HasRandom() || FDrehung != 0)
        return;
    const double W = FRautenBreite, H = FRautenHoehe, J = FFugenBreite;
    const double Angle = std::atan2(H, W);
    const double N = FRautenFuellung->Repeats();
    // A cell holds N diamonds across and N down. With W 90, H 150, J 4 and N 2, A ≈ 59.04°, so
    // Width = (90 + 8 · 0.5145) · 2 ≈ 188.23 and Height = (150 + 8 · 0.8575) · 2 ≈ 313.72, giving
    // 188 × 314 pixels.
    const double Width = (W + J * 2 * std::cos(Angle)) * N;
    const double Height = (H + J * 2 * std::sin(Angle)) * N;
    // The colour count comes from the record: a side beyond the limit
    // would make a huge picture; the painter serves instead.
    if (!(Width < MaxTextureSide + 0.5) || !(Height < MaxTextureSide + 0.5))
        return;
    const int32_t PixelsX = int32_t(Round(Width)), PixelsY = int32_t(Round(Height));
    if (PixelsX <= 0 || PixelsY <= 0)
        return;
    TGPBitmap Bitmap(PixelsX, PixelsY);
    {
        TMyGraphics Graphics(&Bitmap);
        Paint(Graphics, MakeRectF(0, 0, float(PixelsX), float(PixelsY)), nullptr);
    }
    // WrapModeTile repeats the bitmap over any filled rectangle.
    FBrush = std::make_unique<TGPTextureBrush>(&Bitmap, WrapModeTile);
}

void TPatternTileRaute::Draw(TMyGraphics& Graphics, const TGPRectF& OutRect)
{
    if (FBrush)
        Graphics.FillRectangle(FBrush.get(), OutRect);
    else
        Paint(Graphics, OutRect, nullptr);
}

void TPatternTileRaute::Draw(TMyGraphics& Graphics, const TGPRectF& OutRect, TFillBasic& FillBasic)
{
    // A fill passed in always takes the painted path, never the texture.
    Paint(Graphics, OutRect, &FillBasic);
}

void TPatternTileRaute::Paint(TMyGraphics& Graphics, const TGPRectF& OutRect, TFillBasic* FillBasic)
{
    const double W = FRautenBreite, H = FRautenHoehe, J = FFugenBreite;
    if (!(W > 0) || !(H > 0))
        return;
    TTilePainter Painter(Graphics, OutRect, FDrehung, FFugenBreite, FFugenFarbe, FillBasic);
    const double Angle = std::atan2(H, W);
    // The 2 and the /2 cancel: JX = J · cos A and JY = J · sin A, the joint's reach along x and y.
    const double JX = J * 2 * std::cos(Angle) / 2, JY = J * 2 * std::sin(Angle) / 2;
    // A row step of half a diamond plus JY lets each row fit into the notches of the one above;
    // the defaults give PitchX ≈ 94.12 and PitchY ≈ 78.43.
    const double PitchX = W + 2 * JX, PitchY = H / 2 + JY;
    if (!Painter.Fits(PitchX, PitchY))
        return;
    const double CX = JX + W / 2, CY = JY + H / 2;
    const auto Diamond = [](double Top, double Right, double Bottom, double Left, double MidX, double MidY) {
        return std::array<TGPPointF, 4>{TGPPointF{float(MidX), float(Top)}, TGPPointF{float(Right), float(MidY)},
                                        TGPPointF{float(MidX), float(Bottom)}, TGPPointF{float(Left), float(MidY)}};
    };
    const auto Inner = Diamond(JY, JX + W, JY + H, JX, CX, CY);
    auto Element = std::make_unique<TGPGraphicsPath>(FillModeAlternate);
    Element->AddPolygon(Inner.data(), 4);
    // The joint ring is built only when the painter has joints; the element is added either way.
    if (Painter.HasJoints()) {
        const auto Outer = Diamond(0, W + 2 * JX, H + 2 * JY, 0, CX, CY);
        auto Ring = std::make_unique<TGPGraphicsPath>(FillModeAlternate);
        Ring->AddPolygon(Outer.data(), 4);
        Ring->AddPolygon(Inner.data(), 4);
        Painter.AddJoint(std::move(Ring));
    }
    Painter.AddElement(std::move(Element), *FRautenFuellung);

    const TGPRectF& B = Painter.Area();
    const double Right = double(B.X) + B.Width, Bottom = double(B.Y) + B.Height;
    // The first row starts half a diamond plus JY above the area, so the lower halves of its
    // diamonds cover the top edge.
    const double Top = B.Y - H / 2 - JY;
    for (int Row = 0;; ++Row) {
        const double Y = Top + Row * PitchY;
        if (!(Y <= Bottom))
            break;
        // Even-indexed rows start half a pitch left of the area, and odd-indexed ones at its left
        // edge.
        const double Start = Row % 2 == 0 ? B.X - W / 2 - JX : B.X;
        for (int Column = 0;; ++Column) {
            const double X = Start + Column * PitchX;
            if (!(X <= Right))
                break;
            Painter.PaintAt(X, Y);
        }
        if (Painter.Direct()) {
            // The index steps by −1 after every row with line-by-line colours, otherwise only
            // after odd-indexed rows, and is kept after even-indexed ones.
            if (FRautenFuellung->LineByLine() || Row % 2 == 1)
                FRautenFuellung->NextLineIdx(-1);
            else
                FRautenFuellung->SameLineIdx();
        }
    }
    Painter.Finish();
}
