/*
 * Builds a tartan's repeat tile from its bands and each band's thin stripes, and reads and writes
 * bands and stripes in the pattern's record. CreateTexture adds up each band's Delta into the
 * sett, the side of a square tile. It then walks the bands in a cycle across that tile, once
 * vertically and once horizontally, first painting band fills and then stripes. Draw only paints
 * the cached tile turned by FAngle, so the tile has to be rebuilt after any band, stripe or style
 * change.
 */
#include "decoration/pattern_tartan.h"

#include "base/filer.h"

namespace {

// Band and stripe widths beyond ten kilometres are damaged data.
constexpr float MaxBandLength = 1.0e8f;
// A stripe record holds three values, a band record four before its
// stripes, each of at least two bytes.
constexpr int64_t MinStripeRecordSize = 6;
constexpr int64_t MinBandRecordSize = 8;

}  // namespace

// ---- TPatternTartanStripe

TPatternTartanStripe::TPatternTartanStripe(TReader& Reader)
{
    // The colour is stored with WriteInteger and read back as a 64-bit value; only its low 32 bits
    // are kept.
    FColor = uint32_t(Reader.ReadInt64());
    // A width outside 0 to MaxBandLength is rejected as damaged data.
    FSize = ReadSingleIn(Reader, 0, MaxBandLength);
    FRelPos = ReadFiniteSingle(Reader);
}

void TPatternTartanStripe::Draw(TMyGraphics& Graphics, const TGPRectF& OutRect, HatchStyle Style, bool Opaque,
                                bool Vertical) const
{
    DrawWebStripe(Graphics, OutRect, FColor, Style, Opaque, Vertical);
}

void TPatternTartanStripe::Write(TWriter& Writer) const
{
    // Written in exactly the order the reading constructor expects: colour, size, then position.
    Writer.WriteInteger(FColor);
    Writer.WriteFloat(FSize);
    Writer.WriteFloat(FRelPos);
}

// ---- TPatternTartanBand

TPatternTartanBand::TPatternTartanBand(uint32_t Color) : FColor(Color)
{
    // Two stripes of the default width 1, each a translucent white colour.
    for (const float RelPos : {0.4f, 0.6f}) {
        auto Stripe = std::make_unique<TPatternTartanStripe>(0x90FFFFFF);
        Stripe->SetRelPos(RelPos);
        FStripes.push_back(std::move(Stripe));
    }
}

// Copies size, overlap and deep copies of the stripes, but takes the given colour, so a band can
// be duplicated in another colour.
TPatternTartanBand::TPatternTartanBand(const TPatternTartanBand& Source, uint32_t Color)
    : TObject(), FColor(Color), FSize(Source.FSize), FOverlap(Source.FOverlap)
{
    for (const auto& Stripe : Source.FStripes)
        FStripes.push_back(std::make_unique<TPatternTartanStripe>(*Stripe));
}

TPatternTartanBand::TPatternTartanBand(const TPatternTartanBand& Source) : TPatternTartanBand(Source, Source.FColor)
{
}

TPatternTartanBand::TPatternTartanBand(TReader& Reader)
{
    FColor = uint32_t(Reader.ReadInt64());
    FSize = ReadSingleIn(Reader, 0, MaxBandLength);
    FOverlap = ReadSingleIn(Reader, 0, 1);
    // The stripe count is read with the smallest stripe record size.
    const int32_t Count = Reader.ReadCount(MinStripeRecordSize);
    for (int32_t i = 0; i < Count; ++i)
        FStripes.push_back(std::make_unique<TPatternTartanStripe>(Reader));
}

void TPatternTartanBand::DrawBand(TMyGraphics& Graphics, const TGPRectF& OutRect, HatchStyle Style, bool Opaque,
                                  bool Vertical) const
{
    DrawWebStripe(Graphics, OutRect, FColor, Style, Opaque, Vertical);
}

void TPatternTartanBand::DrawStripes(TMyGraphics& Graphics, const TGPRectF& OutRect, HatchStyle Style, bool Opaque,
                                     bool Vertical) const
{
    for (const auto& Stripe : FStripes) {
        const float S = Stripe->Size();
        const float P = Stripe->RelPos();
        // The stripe's start is moved back by S*P, so that RelPos 0 puts it at the band's start
        // and 1 puts it flush with the end. For example, a 100-wide band with S = 4 and P = 0.4
        // gives start X + 40 - 1.6 = X + 38.4, and P = 1 gives X + 96. With Vertical set, the
        // offset is applied along Y instead.
        const TGPRectF R = Vertical ? TGPRectF{OutRect.X, OutRect.Y + OutRect.Height * P - S * P, OutRect.Width, S}
                                    : TGPRectF{OutRect.X + OutRect.Width * P - S * P, OutRect.Y, S, OutRect.Height};
        Stripe->Draw(Graphics, R, Style, Opaque, Vertical);
    }
}

void TPatternTartanBand::Write(TWriter& Writer) const
{
    // Band fields are written first, then the stripe count, then each stripe, mirroring the
    // reading constructor.
    Writer.WriteInteger(FColor);
    Writer.WriteFloat(FSize);
    Writer.WriteFloat(FOverlap);
    Writer.WriteInteger(int32_t(FStripes.size()));
    for (const auto& Stripe : FStripes)
        Stripe->Write(Writer);
}

// ---- TPatternTartan

TPatternTartan::TPatternTartan() : TPatternBasic(ptTartan, false)
{
    // The tile is built at once, so the first Draw has something to show.
    Defaults();
    CreateTexture();
}

TPatternTartan::TPatternTartan(TReader& Reader) : TPatternBasic(ptTartan, false)
{
    Read(Reader);
    CreateTexture();
}

TPatternTartan::TPatternTartan(const TPatternBasic& Source) : TPatternBasic(ptTartan, false)
{
    const auto* S = dynamic_cast<const TPatternTartan*>(&Source);
    if (!S) {
        Defaults();
    } else {
        // Assign copies the base settings. The bands are cloned, so the copy owns its own list.
        Assign(Source);
        for (const auto& Band : S->FBands)
            FBands.push_back(std::make_unique<TPatternTartanBand>(*Band));
        FHatchStyle = S->FHatchStyle;
        FAngle = S->FAngle;
        FOpaque = S->FOpaque;
    }
    // The tile is rebuilt rather than copied in both cases.
    CreateTexture();
}

void TPatternTartan::Defaults()
{
    FBands.clear();
    FBands.push_back(std::make_unique<TPatternTartanBand>(0x90008000));
    FBands.push_back(std::make_unique<TPatternTartanBand>(0x900000FF));
}

// For example, two bands of size 100 with overlap 0.1 have Delta 90 each, so the sett and the tile
// side are 180.
void TPatternTartan::CreateTexture()
{
    double Sett = 0;
    for (const auto& Band : FBands)
        Sett += Band->Delta();
    FTile.Build(float(Sett), float(Sett), [this](TMyGraphics& Graphics, float N, float) {
        // The walk starts half the first band before the tile's edge, and ends only after passing
        // N + 1. A band that sticks out past the far edge is then painted again where it wraps at
        // the start, so the tile repeats without a seam.
        const float Start = -1 - FBands.front()->Size() / 2;
        // The sett is above MinPeriod, so every round through the bands
        // moves on.
        const auto Walk = [&](const std::function<void(const TPatternTartanBand&, float)>& Paint) {
            float Pos = Start;
            for (size_t i = 0; Pos <= N + 1; i = (i + 1) % FBands.size()) {
                Paint(*FBands[i], Pos);
                Pos += FBands[i]->Delta();
            }
        };
        // Rectangles run from -1 to N across the tile, so that no edge pixel is left unpainted.
        const auto Vert = [&](const TPatternTartanBand& B, float X) { return TGPRectF{X, -1, B.Size(), N + 1}; };
        const auto Horz = [&](const TPatternTartanBand& B, float Y) { return TGPRectF{-1, Y, N + 1, B.Size()}; };
        // All fills go down first, vertical and then horizontal, and the stripes come after them,
        // so every stripe lies over both layers of bands.
        Walk([&](const TPatternTartanBand& B, float X) { B.DrawBand(Graphics, Vert(B, X), FHatchStyle, FOpaque, false); });
        Walk([&](const TPatternTartanBand& B, float Y) { B.DrawBand(Graphics, Horz(B, Y), FHatchStyle, FOpaque, true); });
        Walk([&](const TPatternTartanBand& B, float X) {
            B.DrawStripes(Graphics, Vert(B, X), FHatchStyle, FOpaque, false);
        });
        Walk([&](const TPatternTartanBand& B, float Y) {
            B.DrawStripes(Graphics, Horz(B, Y), FHatchStyle, FOpaque, true);
        });
    });
}

void TPatternTartan::Read(TReader& Reader)
{
    TPatternBasic::Read(Reader);
    // The bound lets HatchStyleTotal itself, the default, be stored as well as every real hatch
    // style.
    FHatchStyle = HatchStyle(ReadOrdinal(Reader, HatchStyleTotal + 1));
    FAngle = ReadFiniteSingle(Reader);
    FOpaque = Reader.ReadBoolean();
    const int32_t Count = Reader.ReadCount(MinBandRecordSize);
    // The bands are cleared only after the count is read, and are replaced by the record's bands.
    FBands.clear();
    for (int32_t i = 0; i < Count; ++i)
        FBands.push_back(std::make_unique<TPatternTartanBand>(Reader));
}

void TPatternTartan::Draw(TMyGraphics& Graphics, const TGPRectF& OutRect) { FTile.Draw(Graphics, OutRect, FAngle); }

void TPatternTartan::Write(TWriter& Writer) const
{
    TPatternBasic::Write(Writer);
    Writer.WriteInteger(int32_t(FHatchStyle));
    Writer.WriteFloat(FAngle);
    Writer.WriteBoolean(FOpaque);
    Writer.WriteInteger(int32_t(FBands.size()));
    for (const auto& Band : FBands)
        Band->Write(Writer);
}
