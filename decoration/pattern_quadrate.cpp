/*
 * Lays out a block of squares in rows and columns. Each square keeps two colours, a blend kind and
 * a turn angle; rows own their squares, and the pattern owns the rows together with the size, gap,
 * colouring, turning and alignment settings. Faerben and Drehen assign colours and angles square
 * by square, sampling a blend bitmap through TBlendSampler when colour or turn runs across the
 * whole block. SetReihen and SetSpalten resize the grid and then call both. Draw aligns the block
 * in the output rectangle and paints each stored square, and Read and Write keep one field order.
 */
#include "decoration/pattern_quadrate.h"

#include "base/filer.h"
#include "decoration/graphics_state_guard.h"
#include "drawing/blend_info.h"
#include "drawing/gp_pictures.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/vcl/math_utils.h"
#include "platform/vcl/random.h"

#include <algorithm>

namespace {

// What the pattern editor allows: 500 rows and columns, squares and gaps of
// 50 mm; distances and turns within a page's reach.
constexpr int32_t MaxCount = 500;
constexpr float MaxLength = 500;
constexpr float MaxDistance = 100000;
// A square record holds four values of at least two bytes each, a row its
// count before them.
constexpr int64_t MinSquareRecordSize = 8;
constexpr int64_t MinRowRecordSize = 2;

// Accepts 0 through Max inclusive and raises a read error otherwise.
int ReadCountIn(TReader& Reader, int32_t Max)
{
    const int32_t Value = Reader.ReadInteger();
    if (Value < 0 || Value > Max)
        RaiseReadError();
    return Value;
}

// A two-colour blend laid out one pixel per unit over Width × Height units
// (whole pixels), made at most MaxBlendSide pixels a side and read at the
// scaled points.
class TBlendSampler {
public:
    // Sides round to whole pixels, at least one. A side above MaxBlendSide is capped and its scale
    // shrinks, so sample coordinates still span the whole blend; a side at or below it keeps scale
    // 1, so 10.6 units make 11 pixels read one to one.
    TBlendSampler(double Width, double Height, uint32_t Color1, uint32_t Color2, TBlendFillType Kind)
    {
        const int64_t W = std::max<int64_t>(1, Round(Width));
        const int64_t H = std::max<int64_t>(1, Round(Height));
        FWidth = int(std::min<int64_t>(W, TPatternQuadrate::MaxBlendSide));
        FHeight = int(std::min<int64_t>(H, TPatternQuadrate::MaxBlendSide));
        FScaleX = double(FWidth) / double(W);
        FScaleY = double(FHeight) / double(H);
        FBitmap = std::make_unique<TGPBitmap>(FWidth, FHeight);
        TMyGraphics Graphics(FBitmap.get());
        BlendFillRect(Graphics, {0, 0, float(FWidth), float(FHeight)}, Color1, Color2, Kind, false, 0, 0);
    }

    // Rounds the scaled point and clamps it to the bitmap, so points on or past the edge read the
    // border pixel: with 11 pixels, X = 12 reads pixel 10.
    uint32_t At(double X, double Y) const
    {
        const int PX = int(std::clamp<int64_t>(Round(X * FScaleX), 0, FWidth - 1));
        const int PY = int(std::clamp<int64_t>(Round(Y * FScaleY), 0, FHeight - 1));
        ARGB C = 0;
        FBitmap->GetPixel(PX, PY, C);
        return C;
    }

private:
    std::unique_ptr<TGPBitmap> FBitmap;
    int FWidth;
    int FHeight;
    double FScaleX;
    double FScaleY;
};

}  // namespace

// ---- TPatternQuadratInfo

TPatternQuadratInfo::TPatternQuadratInfo(uint32_t Farbe1, uint32_t Farbe2, TBlendFillType Verlauf)
    : FColor1(Farbe1), FColor2(Farbe2), FVerlauf(Verlauf)
{
}

// Reads in Write's order; colours arrive as 64-bit values and keep their low 32 bits.
TPatternQuadratInfo::TPatternQuadratInfo(TReader& Reader)
{
    FColor1 = uint32_t(Reader.ReadInt64());
    FColor2 = uint32_t(Reader.ReadInt64());
    FVerlauf = TBlendFillType(ReadOrdinal(Reader, BlendFillTypeCount));
    FDrehung = ReadFiniteSingle(Reader);
}

// Switches to a plain colour and leaves FColor2 as it was.
void TPatternQuadratInfo::SetEinfarbig(uint32_t Farbe)
{
    FColor1 = Farbe;
    FVerlauf = bfColor1;
}

void TPatternQuadratInfo::SetVerlauf(uint32_t Farbe1, uint32_t Farbe2, TBlendFillType Verlauf)
{
    FColor1 = Farbe1;
    FColor2 = Farbe2;
    FVerlauf = Verlauf;
}

// Unturned squares are filled in place. Turned ones move the origin to the centre and rotate
// there, so each square turns about its own centre; the transform changes are held inside Guard's
// scope.
void TPatternQuadratInfo::Draw(TMyGraphics& Graphics, float X, float Y, float HalfSize, float Size) const
{
    if (FDrehung == 0) {
        BlendFillRect(Graphics, {X - HalfSize, Y - HalfSize, Size, Size}, FColor1, FColor2, FVerlauf, false, 0, 0);
        return;
    }
    TGraphicsStateGuard Guard(Graphics);
    Graphics.TranslateTransform(X, Y);
    Graphics.RotateTransform(FDrehung);
    BlendFillRect(Graphics, {-HalfSize, -HalfSize, Size, Size}, FColor1, FColor2, FVerlauf, false, 0, 0);
}

void TPatternQuadratInfo::Write(TWriter& Writer) const
{
    Writer.WriteInteger(FColor1);
    Writer.WriteInteger(FColor2);
    Writer.WriteInteger(int32_t(FVerlauf));
    Writer.WriteFloat(FDrehung);
}

// ---- TPatternQuadrateReihe

TPatternQuadrateReihe::TPatternQuadrateReihe(int Spalten, uint32_t Farbe1, uint32_t Farbe2, TBlendFillType Verlauf)
{
    // A negative count gives an empty row.
    for (int j = 0; j < Spalten; ++j)
        FQuadrate.push_back(std::make_unique<TPatternQuadratInfo>(Farbe1, Farbe2, Verlauf));
}

TPatternQuadrateReihe::TPatternQuadrateReihe(TReader& Reader)
{
    const int32_t Count = Reader.ReadCount(MinSquareRecordSize);
    for (int32_t j = 0; j < Count; ++j)
        FQuadrate.push_back(std::make_unique<TPatternQuadratInfo>(Reader));
}

// Copies each square, so the two rows share no square.
TPatternQuadrateReihe::TPatternQuadrateReihe(const TPatternQuadrateReihe& Source) : TObject()
{
    for (const auto& Quadrat : Source.FQuadrate)
        FQuadrate.push_back(std::make_unique<TPatternQuadratInfo>(*Quadrat));
}

// Negative counts act as zero; cuts squares from the end or pads with plain-colour squares, and
// existing squares keep their settings.
void TPatternQuadrateReihe::ChangeSpalten(int Spalten)
{
    const size_t N = size_t(std::max(0, Spalten));
    if (N < FQuadrate.size())
        FQuadrate.resize(N);
    while (FQuadrate.size() < N)
        FQuadrate.push_back(std::make_unique<TPatternQuadratInfo>(0xFFFFFFFF, 0xFF000000, bfColor1));
}

void TPatternQuadrateReihe::Write(TWriter& Writer) const
{
    Writer.WriteInteger(int32_t(FQuadrate.size()));
    for (const auto& Quadrat : FQuadrate)
        Quadrat->Write(Writer);
}

// ---- TPatternQuadrate

TPatternQuadrate::TPatternQuadrate() : TPatternBasic(ptQuadrate, false) { Defaults(); }

TPatternQuadrate::TPatternQuadrate(TReader& Reader) : TPatternBasic(ptQuadrate, false) { Read(Reader); }

TPatternQuadrate::TPatternQuadrate(const TPatternBasic& Source) : TPatternBasic(ptQuadrate, false)
{
    const auto* S = dynamic_cast<const TPatternQuadrate*>(&Source);
    if (!S) {
        Defaults();
        return;
    }
    Assign(Source);
    for (const auto& Reihe : S->FQuadrate)
        FQuadrate.push_back(std::make_unique<TPatternQuadrateReihe>(*Reihe));
    FReihen = S->FReihen;
    FSpalten = S->FSpalten;
    FGroesse = S->FGroesse;
    FZwischenraum = S->FZwischenraum;
    FDrehung = S->FDrehung;
    FDrehVerlauf = S->FDrehVerlauf;
    FDrehInverse = S->FDrehInverse;
    FDrehZufall = S->FDrehZufall;
    FFarben = S->FFarben;
    FFarbVerlauf = S->FFarbVerlauf;
    FFarbe1 = S->FFarbe1;
    FFarbe2 = S->FFarbe2;
    FFarbenListe = S->FFarbenListe;
    FFarbenZufall = S->FFarbenZufall;
    FFarbenGrau = S->FFarbenGrau;
    FHAbstand = S->FHAbstand;
    FVAbstand = S->FVAbstand;
    FHAlign = S->FHAlign;
    FVAlign = S->FVAlign;
}

// Builds FReihen rows of FSpalten plain squares from FFarbe1; no colouring or turning runs here.
void TPatternQuadrate::Defaults()
{
    FQuadrate.clear();
    for (int i = 0; i < FReihen; ++i)
        FQuadrate.push_back(std::make_unique<TPatternQuadrateReihe>(FSpalten, FFarbe1, FFarbe2, bfColor1));
}

// Negative counts act as zero. After resizing, the whole grid is recoloured and turned anew, so in
// the random modes every square, old or new, gets a fresh pick.
void TPatternQuadrate::SetReihen(int Value)
{
    const size_t N = size_t(std::max(0, Value));
    FReihen = int(N);
    if (N < FQuadrate.size())
        FQuadrate.resize(N);
    while (FQuadrate.size() < N)
        FQuadrate.push_back(std::make_unique<TPatternQuadrateReihe>(FSpalten, FFarbe1, FFarbe2, bfColor1));
    Faerben();
    Drehen();
}

void TPatternQuadrate::SetSpalten(int Value)
{
    FSpalten = std::max(0, Value);
    for (auto& Reihe : FQuadrate)
        Reihe->ChangeSpalten(FSpalten);
    Faerben();
    Drehen();
}

// Walks the stored rows and squares, not FReihen by FSpalten; Block is made only for pqfVerlaufF,
// the one case that reads it.
void TPatternQuadrate::Faerben()
{
    std::unique_ptr<TBlendSampler> Block;
    if (FFarben == pqfVerlaufF)
        Block = std::make_unique<TBlendSampler>(BlockWidth(), BlockHeight(), FFarbe1, FFarbe2, FFarbVerlauf);
    const double P = Pitch();
    for (size_t i = 0; i < FQuadrate.size(); ++i) {
        const TPatternQuadrateReihe& Reihe = *FQuadrate[i];
        for (int j = 0; j < Reihe.Count(); ++j) {
            TPatternQuadratInfo& Q = *Reihe.Items(j);
            switch (FFarben) {
            case pqfEinfarbig: Q.SetEinfarbig(FFarbe1); break;
            case pqfAuswahl:
                // An empty list leaves the colours as they are.
                if (!FFarbenListe.empty())
                    Q.SetEinfarbig(FFarbenListe[size_t(Random(int32_t(FFarbenListe.size())))]);
                break;
            case pqfZufaellig: Q.SetEinfarbig(ColorToARGB(RandomColor(FFarbenZufall, FFarbenGrau))); break;
            case pqfVerlaufQ: Q.SetVerlauf(FFarbe1, FFarbe2, FFarbVerlauf); break;
            // Samples the blend under the square's centre: size 20 and pitch 25 put the square in
            // row 1, column 2 at (10 + 2 × 25, 10 + 1 × 25) = (60, 35).
            case pqfVerlaufF: Q.SetEinfarbig(Block->At(FGroesse / 2 + j * P, FGroesse / 2 + double(i) * P)); break;
            }
        }
    }
}

// A zero turn sets every angle to 0. Otherwise a white-black blend is laid over the square centres
// only: its width of (columns − 1) × pitch + 1 puts the first and last centres on its first and
// last pixels, so 5 columns at pitch 25 give 101 pixels, sampled at 0, 25, …, 100.
void TPatternQuadrate::Drehen()
{
    std::unique_ptr<TBlendSampler> Block;
    if (FDrehung != 0) {
        const bool FromWhite = FDrehVerlauf == bfColor1 || FDrehInverse;
        const uint32_t White = 0xFFFFFFFF, Black = 0xFF000000;
        const double P = Pitch();
        Block = std::make_unique<TBlendSampler>((FSpalten - 1) * P + 1, (FReihen - 1) * P + 1,
                                                FromWhite ? White : Black, FromWhite ? Black : White, FDrehVerlauf);
    }
    for (size_t i = 0; i < FQuadrate.size(); ++i) {
        const TPatternQuadrateReihe& Reihe = *FQuadrate[i];
        for (int j = 0; j < Reihe.Count(); ++j) {
            TPatternQuadratInfo& Q = *Reihe.Items(j);
            if (!Block) {
                Q.SetDrehung(0);
                continue;
            }
            // Bits 16 to 23 of the ARGB value hold the red channel, which equals the grey level
            // here. Levels below 5 snap to no turn and levels above 250 to the full turn; a turn
            // of 45 and level 128 give 45 × 128 / 255 ≈ 22.6 degrees, or a random lower level with
            // FDrehZufall.
            int V = int((Block->At(j * double(Pitch()), double(i) * Pitch()) >> 16) & 0xFF);
            if (V < 5)
                V = 0;
            else if (V > 250)
                V = 255;
            const int K = FDrehZufall ? Random(V) : V;
            Q.SetDrehung(FDrehung * float(K) / 255);
        }
    }
}

// Each colour-list edit below recolours the whole grid at once.
void TPatternQuadrate::FarbeAdd(uint32_t Color)
{
    AddGPColor(FFarbenListe, Color);
    Faerben();
}

void TPatternQuadrate::FarbeInsert(uint32_t Color, int Index)
{
    InsertGPColor(FFarbenListe, Color, Index);
    Faerben();
}

void TPatternQuadrate::FarbeDelete(int Index)
{
    DeleteGPColor(FFarbenListe, Index);
    Faerben();
}

void TPatternQuadrate::FarbeMove(int FromIndex, int ToIndex)
{
    MoveGPColor(FFarbenListe, FromIndex, ToIndex);
    Faerben();
}

// Pads with zero colours or cuts the end; negative counts act as zero.
void TPatternQuadrate::FarbenAnzahl(int Anzahl)
{
    FFarbenListe.resize(size_t(std::max(0, Anzahl)), 0);
    Faerben();
}

// Edge places the block along one axis: with start 0, extent 1000, block 300 and distance 20, near
// gives 20, far gives 1000 − 20 − 300 = 680, and centre gives 500 − 150 = 350, ignoring the
// distance.
void TPatternQuadrate::Draw(TMyGraphics& Graphics, const TGPRectF& OutRect)
{
    const auto Edge = [](TRectAlign Align, float Start, float Extent, float Distance, float Block) {
        switch (Align) {
        case raNear: return Start + Distance;
        case raFar: return Start + Extent - Distance - Block;
        case raCenter: break;
        }
        return Start + Extent / 2 - Block / 2;
    };
    const float Left = Edge(FHAlign, OutRect.X, OutRect.Width, FHAbstand, BlockWidth());
    const float Top = Edge(FVAlign, OutRect.Y, OutRect.Height, FVAbstand, BlockHeight());
    const float Half = FGroesse / 2;
    const float P = Pitch();
    // The stored squares only: a record may hold fewer than the block.
    for (size_t i = 0; i < FQuadrate.size(); ++i) {
        const TPatternQuadrateReihe& Reihe = *FQuadrate[i];
        for (int j = 0; j < Reihe.Count(); ++j)
            Reihe.Items(j)->Draw(Graphics, Left + Half + float(j) * P, Top + Half + float(i) * P, Half, FGroesse);
    }
}

// Rows come first, each with its own square count, and replace what was held. FReihen and FSpalten
// are read apart from them and capped at MaxCount, so the stored grid may differ from them. Sizes
// and gaps stay within 0 to MaxLength and distances within ±MaxDistance, while the turn need only
// be finite.
void TPatternQuadrate::Read(TReader& Reader)
{
    TPatternBasic::Read(Reader);
    const int32_t Rows = Reader.ReadCount(MinRowRecordSize);
    FQuadrate.clear();
    for (int32_t i = 0; i < Rows; ++i)
        FQuadrate.push_back(std::make_unique<TPatternQuadrateReihe>(Reader));
    FReihen = ReadCountIn(Reader, MaxCount);
    FSpalten = ReadCountIn(Reader, MaxCount);
    FGroesse = ReadSingleIn(Reader, 0, MaxLength);
    FZwischenraum = ReadSingleIn(Reader, 0, MaxLength);
    FDrehung = ReadFiniteSingle(Reader);
    FDrehVerlauf = TBlendFillType(ReadOrdinal(Reader, BlendFillTypeCount));
    FDrehInverse = Reader.ReadBoolean();
    FDrehZufall = Reader.ReadBoolean();
    FFarben = TPatternQuadrateFarben(ReadOrdinal(Reader, pqfVerlaufF + 1));
    FFarbVerlauf = TBlendFillType(ReadOrdinal(Reader, BlendFillTypeCount));
    FFarbe1 = uint32_t(Reader.ReadInt64());
    FFarbe2 = uint32_t(Reader.ReadInt64());
    ReadGPColors(Reader, FFarbenListe);
    FFarbenZufall = TRandomColorRange(ReadOrdinal(Reader, rcrVeryDark + 1));
    FFarbenGrau = Reader.ReadBoolean();
    FHAbstand = ReadSingleIn(Reader, -MaxDistance, MaxDistance);
    FVAbstand = ReadSingleIn(Reader, -MaxDistance, MaxDistance);
    FHAlign = TRectAlign(ReadOrdinal(Reader, raFar + 1));
    FVAlign = TRectAlign(ReadOrdinal(Reader, raFar + 1));
}

// Mirrors Read field for field: the grid goes first, then the settings.
void TPatternQuadrate::Write(TWriter& Writer) const
{
    TPatternBasic::Write(Writer);
    Writer.WriteInteger(int32_t(FQuadrate.size()));
    for (const auto& Reihe : FQuadrate)
        Reihe->Write(Writer);
    Writer.WriteInteger(int32_t(FReihen));
    Writer.WriteInteger(int32_t(FSpalten));
    Writer.WriteFloat(FGroesse);
    Writer.WriteFloat(FZwischenraum);
    Writer.WriteFloat(FDrehung);
    Writer.WriteInteger(int32_t(FDrehVerlauf));
    Writer.WriteBoolean(FDrehInverse);
    Writer.WriteBoolean(FDrehZufall);
    Writer.WriteInteger(int32_t(FFarben));
    Writer.WriteInteger(int32_t(FFarbVerlauf));
    Writer.WriteInteger(FFarbe1);
    Writer.WriteInteger(FFarbe2);
    WriteGPColors(Writer, FFarbenListe);
    Writer.WriteInteger(int32_t(FFarbenZufall));
    Writer.WriteBoolean(FFarbenGrau);
    Writer.WriteFloat(FHAbstand);
    Writer.WriteFloat(FVAbstand);
    Writer.WriteInteger(int32_t(FHAlign));
    Writer.WriteInteger(int32_t(FVAlign));
}
