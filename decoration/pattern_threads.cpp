/*
 * Makes the threads pattern's tile: random short lines or curves, in colours picked from the list,
 * scattered over a square canvas four times the tile's side. The canvas is then averaged down to
 * the tile. TThreadCanvas wraps points that cross an edge to the opposite side, so the tile
 * repeats without seams. CreateTexture hands the result to SetTile, which also builds the texture
 * brush that Draw fills with. The list setters and settings take effect only through a later
 * CreateTexture.
 */
#include "decoration/pattern_stripes.h"

#include "base/basics_rects.h"
#include "base/filer.h"
#include "drawing/my_graphics.h"
#include "platform/vcl/math_utils.h"
#include "platform/vcl/random.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace {

constexpr ARGB NoColor = 0x00FFFFFF;
// The bytes a colour of the list takes at least.
constexpr int64_t MinColorSize = 2;
// Threads are drawn at four times the tile's size and then reduced.
constexpr int Oversampling = 4;
// Beyond the editor's largest values the tile is built with those, so
// that a damaged record cannot keep the program drawing for hours.
constexpr int32_t MaxThreads = 10000;
constexpr int32_t MaxThreadLength = 1000;
constexpr int32_t MaxThickness = 100;

constexpr double DegToRad = std::numbers::pi / 180;

// The working bitmap: square, straight ARGB, wrapping once at its edges.
class TThreadCanvas {
public:
    // Every pixel starts as 0, fully transparent, and stays so unless a thread covers it.
    explicit TThreadCanvas(int Side) : FSide(Side), FPixels(size_t(Side) * size_t(Side), 0) {}

    // Only the colour's RGB is kept; Plot gives each point its own alpha.
    void SetColor(ARGB Color) { FColor = Color & 0x00FFFFFF; }

    void Plot(int64_t X, int64_t Y)
    {
        // Wrapping happens only once. On a 1024 side, -5 becomes 1019 and 1030 becomes 6, while
        // 2100 becomes 1076 and is then dropped by the range check.
        X = Wrapped(X);
        Y = Wrapped(Y);
        if (X < 0 || X >= FSide || Y < 0 || Y >= FSide)
            return;
        // Each point gets a random alpha of 128 + Random(127), which gives the threads a grainy
        // translucency. A later point overwrites an earlier one.
        FPixels[size_t(Y) * size_t(FSide) + size_t(X)] = (ARGB(128 + Random(127)) << 24) | FColor;
    }

    // Every point from (X0, Y0) up to, but not including, (X1, Y1).
    void Line(int64_t X0, int64_t Y0, int64_t X1, int64_t Y1)
    {
        // This is the integer error-term line walk for all directions: Err decides at each step
        // whether X, Y or both advance. The end point is never plotted.
        const int64_t DX = std::abs(X1 - X0), DY = -std::abs(Y1 - Y0);
        const int64_t SX = X0 < X1 ? 1 : -1, SY = Y0 < Y1 ? 1 : -1;
        int64_t Err = DX + DY;
        while (X0 != X1 || Y0 != Y1) {
            Plot(X0, Y0);
            const int64_t E2 = 2 * Err;
            if (E2 >= DY) {
                Err += DY;
                X0 += SX;
            }
            if (E2 <= DX) {
                Err += DX;
                Y0 += SY;
            }
        }
    }

    // Area-averaged Factor:1 into a straight ARGB picture.
    QImage Reduced(int Factor) const
    {
        // A remainder of FSide / Factor is ignored.
        const int Side = FSide / Factor;
        QImage Image(Side, Side, QImage::Format_ARGB32);
        const double Cells = double(Factor) * Factor;
        for (int Y = 0; Y < Side; ++Y) {
            auto* Line = reinterpret_cast<QRgb*>(Image.scanLine(Y));
            for (int X = 0; X < Side; ++X) {
                double A = 0, R = 0, G = 0, B = 0;
                for (int J = 0; J < Factor; ++J) {
                    const ARGB* Row = &FPixels[size_t(Y * Factor + J) * size_t(FSide) + size_t(X * Factor)];
                    for (int I = 0; I < Factor; ++I) {
                        const ARGB P = Row[I];
                        const double Alpha = P >> 24;
                        A += Alpha;
                        // Colours are weighted by alpha, so that transparent cells do not darken
                        // the colour. Alpha is then averaged over all Factor² cells. For example,
                        // 8 of 16 cells in pure red at alpha 200 give red 255 at alpha 100.
                        R += Alpha * ((P >> 16) & 0xFF);
                        G += Alpha * ((P >> 8) & 0xFF);
                        B += Alpha * (P & 0xFF);
                    }
                }
                // A block with no covered cell becomes fully transparent.
                Line[X] = A > 0 ? qRgba(int(Round(R / A)), int(Round(G / A)), int(Round(B / A)), int(Round(A / Cells)))
                                : 0;
            }
        }
        return Image;
    }

private:
    int64_t Wrapped(int64_t V) const
    {
        if (V < 0)
            return V + FSide;
        if (V >= FSide)
            return V - FSide;
        return V;
    }

    int FSide;
    ARGB FColor = 0;
    std::vector<ARGB> FPixels;
};

// Turns (X, Y) about (CX, CY) by a number of degrees, converted to radians for RotatePoint.
void Turn(int32_t& X, int32_t& Y, int32_t CX, int32_t CY, double Degrees)
{
    RotatePoint(X, Y, CX, CY, Degrees * DegToRad);
}

}  // namespace

TPatternThreads::TPatternThreads() : TPatternBasic(ptThreads, false)
{
    CreateTexture();
}

TPatternThreads::TPatternThreads(TReader& Reader) : TPatternBasic(ptThreads, false)
{
    Read(Reader);
    CreateTexture();
}

TPatternThreads::TPatternThreads(const TPatternBasic& Source) : TPatternBasic(ptThreads, false)
{
    // A source of another kind leaves the defaults and builds a new tile for them.
    const auto* S = dynamic_cast<const TPatternThreads*>(&Source);
    if (!S) {
        CreateTexture();
        return;
    }
    Assign(Source);
    FBezier = S->FBezier;
    FPatternSize = S->FPatternSize;
    FAnzahl = S->FAnzahl;
    FLaenge = S->FLaenge;
    FDrehung = S->FDrehung;
    FAbweichung = S->FAbweichung;
    FRundung = S->FRundung;
    FDicke = S->FDicke;
    FZufall = S->FZufall;
    FQuer = S->FQuer;
    FFarben = S->FFarben;
    // The copy shows the same threads: a zoom's render copy or an undo
    // step must not change the page.
    SetTile(S->FTile ? std::make_unique<TGPBitmap>(*S->FTile) : nullptr);
}

void TPatternThreads::DeleteFarbe(int Index)
{
    if (Index >= 0 && Index < FarbenAnzahl())
        FFarben.erase(FFarben.begin() + Index);
}

void TPatternThreads::MoveFarbe(int FromIndex, int ToIndex)
{
    const int Count = FarbenAnzahl();
    if (FromIndex < 0 || FromIndex >= Count || ToIndex < 0 || ToIndex >= Count)
        return;
    const ARGB Color = FFarben[size_t(FromIndex)];
    // Erase and insert both work on the one list. For example, moving 0 to 2 in A B C gives B C A.
    FFarben.erase(FFarben.begin() + FromIndex);
    FFarben.insert(FFarben.begin() + ToIndex, Color);
}

ARGB TPatternThreads::GetFarbe(int Index) const
{
    return Index >= 0 && Index < FarbenAnzahl() ? FFarben[size_t(Index)] : NoColor;
}

void TPatternThreads::SetFarbe(int Index, ARGB Value)
{
    if (Index >= 0 && Index < FarbenAnzahl())
        FFarben[size_t(Index)] = Value;
}

void TPatternThreads::SetTile(std::unique_ptr<TGPBitmap> Tile)
{
    // The old brush is dropped before the tile it was made from is replaced. With no tile there is
    // no brush, and Draw paints nothing.
    FFillBrush.reset();
    FTile = std::move(Tile);
    if (FTile)
        FFillBrush = std::make_unique<TGPTextureBrush>(FTile.get(), WrapModeTile);
}

void TPatternThreads::CreateTexture()
{
    if (FPatternSize <= 0 || FLaenge <= 0 || FFarben.empty()) {
        SetTile(nullptr);
        return;
    }
    // Settings are capped, never rejected. For example, PatternSize 256 and length 300 give a 1024
    // canvas and threads up to 1200 canvas pixels long.
    const int32_t Size = std::min(FPatternSize, MaxTileSize);
    const int32_t T = Oversampling * Size;
    const int32_t L = Oversampling * std::min(FLaenge, MaxThreadLength);
    const int32_t Anzahl = std::clamp(FAnzahl, 0, MaxThreads);
    const int32_t Dicke = std::clamp(FDicke, 0, MaxThickness);
    TThreadCanvas Canvas(T);
    const auto PickColor = [&] {
        // With a single colour no random number is drawn.
        Canvas.SetColor(FFarben.size() == 1 ? FFarben.front() : FFarben[size_t(Random(FarbenAnzahl()))]);
    };

    if (FBezier) {
        for (int32_t n = 0; n < Anzahl; ++n) {
            PickColor();
            // Each curve starts at a random point. The three other points lie up to L to its right
            // and are then turned about it by Random(FRundung) - FRundung / 2 degrees, which for
            // 180 is -90 to 89.
            const int32_t X0 = Random(T), Y0 = Random(T);
            int32_t P[3][2];
            for (auto& Point : P) {
                Point[0] = X0 + Random(L);
                Point[1] = Y0;
                Turn(Point[0], Point[1], X0, Y0, Random(FRundung) - FRundung / 2);
            }
            // Drawn in the order end, first control, second control.
            const double X1 = P[1][0], Y1 = P[1][1], X2 = P[2][0], Y2 = P[2][1], X3 = P[0][0], Y3 = P[0][1];
            // The curve is sampled about 200 times, and each sample is plotted as a lone point.
            for (float t = 0; t <= 1; t += 0.005f) {
                const double U = 1.0 - t;
                const double B0 = U * U * U, B1 = 3 * U * U * t, B2 = 3 * U * t * t, B3 = double(t) * t * t;
                Canvas.Plot(Round(B0 * X0 + B1 * X1 + B2 * X2 + B3 * X3), Round(B0 * Y0 + B1 * Y1 + B2 * Y2 + B3 * Y3));
            }
        }
    } else {
        const auto Threads = [&](int32_t Count, bool Across) {
            for (int32_t n = 0; n < Count; ++n) {
                PickColor();
                // A thread runs up to L along X, or along Y when Across is set. Its end is then
                // turned about its start by FDrehung plus a random extra below FAbweichung.
                int32_t SX = Random(T), SY = Random(T);
                int32_t EX = Across ? SX : SX + Random(L);
                int32_t EY = Across ? SY + Random(L) : SY;
                Turn(EX, EY, SX, SY, FDrehung + Random(FAbweichung));
                // Thickness comes from drawing Dicke lines, each shifted one pixel further. With
                // FZufall set, each later line gets a new random turn, so the thread fans out.
                for (int32_t d = 0; d < Dicke; ++d) {
                    Canvas.Line(SX, SY, EX, EY);
                    if (Across) {
                        ++SX;
                        ++EX;
                    } else {
                        ++SY;
                        ++EY;
                    }
                    if (FZufall)
                        Turn(EX, EY, SX, SY, FDrehung + Random(FAbweichung));
                }
            }
        };
        // With FQuer, half the threads run each way; an odd count loses one, so 301 gives 150 and
        // 150.
        const int32_t N = FQuer ? Anzahl / 2 : Anzahl;
        Threads(N, false);
        if (FQuer)
            Threads(N, true);
    }
    // The reduced picture becomes the tile, and SetTile makes the brush from it.
    SetTile(std::make_unique<TGPBitmap>(Canvas.Reduced(Oversampling)));
}

void TPatternThreads::Read(TReader& Reader)
{
    TPatternBasic::Read(Reader);
    FBezier = Reader.ReadBoolean();
    FPatternSize = Reader.ReadInteger();
    FAnzahl = Reader.ReadInteger();
    FLaenge = Reader.ReadInteger();
    // FDrehung may take any value in the double range.
    FDrehung = ReadFloatInRange(Reader, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max());
    FAbweichung = Reader.ReadInteger();
    FRundung = Reader.ReadInteger();
    FDicke = Reader.ReadInteger();
    FZufall = Reader.ReadBoolean();
    FQuer = Reader.ReadBoolean();
    const int32_t Count = Reader.ReadInteger();
    // A negative count is damaged data. CheckAvailable then makes sure the record can hold that
    // many colours before the list is touched.
    if (Count < 0)
        RaiseReadError();
    Reader.CheckAvailable(Count * MinColorSize);
    FFarben.clear();
    for (int32_t i = 0; i < Count; ++i)
        FFarben.push_back(ARGB(uint64_t(Reader.ReadInt64())));
}

void TPatternThreads::Write(TWriter& Writer) const
{
    TPatternBasic::Write(Writer);
    Writer.WriteBoolean(FBezier);
    Writer.WriteInteger(FPatternSize);
    Writer.WriteInteger(FAnzahl);
    Writer.WriteInteger(FLaenge);
    Writer.WriteFloat(FDrehung);
    Writer.WriteInteger(FAbweichung);
    Writer.WriteInteger(FRundung);
    Writer.WriteInteger(FDicke);
    Writer.WriteBoolean(FZufall);
    Writer.WriteBoolean(FQuer);
    // The field order mirrors Read.
    Writer.WriteInteger(int64_t(FFarben.size()));
    for (const ARGB Color : FFarben)
        Writer.WriteInteger(uint32_t(Color));
}

void TPatternThreads::Draw(TMyGraphics& Graphics, const TGPRectF& OutRect)
{
    if (FFillBrush)
        Graphics.FillRectangle(FFillBrush.get(), OutRect);
}
