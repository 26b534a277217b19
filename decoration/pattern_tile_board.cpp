/*
 * Implements the elbow and parquet tilings: their records, their deep copies, and their painting
 * through a TTilePainter. Each Paint derives the bar or board width W = (L - J) / 2 from the
 * length and the joint width. It builds one repeat cell of joint rings and rectangular elements
 * and lays that cell in lines of four phases. A line's phase sets where it starts and, in the
 * direct mode, how the fills step their row colours before it. Both Draw overloads pass to Paint,
 * the direct one with a null fill kind.
 */
#include "decoration/pattern_tile_board.h"

#include "base/filer.h"
#include "drawing/gp_rects.h"
#include "drawing/my_graphics.h"

#include <array>

namespace {

constexpr ARGB Olive = 0xFF808000;
constexpr ARGB Peru = 0xFFCD853F;

TGPRectF Box(double X, double Y, double W, double H)
{
    return MakeRectF(float(X), float(Y), float(W), float(H));
}

}  // namespace

// --- TPatternTileEllenbogen

TPatternTileEllenbogen::TPatternTileEllenbogen()
    : TPatternTileBasic(pttEllenbogen),
      FFuellungH(std::make_unique<TPatternFill>(Olive)),
      FFuellungV(std::make_unique<TPatternFill>(Peru))
{
    // By default the joints are 2 units wide, the horizontal fill is olive and the vertical fill
    // is peru.
    FFugenBreite = 2;
}

TPatternTileEllenbogen::TPatternTileEllenbogen(TReader& Reader) : TPatternTileEllenbogen()
{
    Read(Reader);
}

TPatternTileEllenbogen::TPatternTileEllenbogen(const TPatternTileBasic& Source) : TPatternTileEllenbogen()
{
    // A source of another kind leaves this tile at its defaults. Clone always passes a tile of the
    // matching kind.
    const auto* S = dynamic_cast<const TPatternTileEllenbogen*>(&Source);
    if (!S)
        return;
    CopyCommon(*S);
    FLaenge = S->FLaenge;
    FGespiegelt = S->FGespiegelt;
    FFuellungH = std::make_unique<TPatternFill>(*S->FFuellungH);
    FFuellungV = std::make_unique<TPatternFill>(*S->FFuellungV);
}

void TPatternTileEllenbogen::Read(TReader& Reader)
{
    // The fields follow the order that Write uses after the kind number, which Load has already
    // consumed.
    FLaenge = ReadSize(Reader);
    FGespiegelt = Reader.ReadBoolean();
    FFugenBreite = ReadSize(Reader);
    FFugenFarbe = ReadColor(Reader);
    FDrehung = ReadSize(Reader);
    FFuellungH = std::make_unique<TPatternFill>(Reader);
    FFuellungV = std::make_unique<TPatternFill>(Reader);
}

void TPatternTileEllenbogen::Write(TWriter& Writer) const
{
    TPatternTileBasic::Write(Writer);
    Writer.WriteFloat(FLaenge);
    Writer.WriteBoolean(FGespiegelt);
    Writer.WriteFloat(FFugenBreite);
    WriteColor(Writer, FFugenFarbe);
    Writer.WriteFloat(FDrehung);
    FFuellungH->Write(Writer);
    FFuellungV->Write(Writer);
}

void TPatternTileEllenbogen::Draw(TMyGraphics& Graphics, const TGPRectF& OutRect)
{
    Paint(Graphics, OutRect, nullptr);
}

void TPatternTileEllenbogen::Draw(TMyGraphics& Graphics, const TGPRectF& OutRect, TFillBasic& FillBasic)
{
    Paint(Graphics, OutRect, &FillBasic);
}

void TPatternTileEllenbogen::NextRow(TPatternFill& Fill, int K) const
{
    // K is the phase of the row about to be painted, because Paint has already advanced it. A
    // line-by-line fill steps forward every row. Otherwise a mirrored tiling steps forward before
    // phase 0 rows, a plain one steps back before phase 2 rows, and the other rows call
    // SameLineIdx.
    if (Fill.LineByLine() || (FGespiegelt && K == 0))
        Fill.NextLineIdx(1);
    else if (!FGespiegelt && K == 2)
        Fill.NextLineIdx(-1);
    else
        Fill.SameLineIdx();
}

void TPatternTileEllenbogen::Paint(TMyGraphics& Graphics, const TGPRectF& OutRect, TFillBasic* FillBasic)
{
    // Example: L = 200 and J = 2 give H = 1 and W = 99. A bar is then L by W, inset by H inside a
    // joint outline of L + J by W + J. W > 0 holds only when L exceeds J.
    const double L = FLaenge, J = FFugenBreite, H = J / 2, W = (L - J) / 2;
    if (!(L > 0) || !(W > 0))
        return;
    // The painter is made before Fits because Area, the possibly turned bounds, is what gets
    // checked. An early return still restores the graphics through its destructor.
    TTilePainter Painter(Graphics, OutRect, FDrehung, FFugenBreite, FFugenFarbe, FillBasic);
    // With L = 200 and J = 2: PitchX = 200 + 198 + 6 = 404 and PitchY = 101.
    const double PitchX = L + 2 * W + 3 * J, PitchY = W + J;
    if (!Painter.Fits(PitchX, PitchY))
        return;
    TGPRectF BarH, BarV;
    if (FGespiegelt) {
        BarH = Box(3 * H + W, H, L, W);
        // The vertical bar is centred on the row origin and reaches L / 2 + H above and below it.
        BarV = Box(H, -L / 2, W, L);
        // One unit wider than the plain arrangement's joint.
        Painter.AddJoint(Box(W + J, 0, L + J + 1, W + J), BarH);
        Painter.AddJoint(Box(0, -H - L / 2, W + J, L + J), BarV);
    } else {
        BarH = Box(H, H, L, W);
        BarV = Box(3 * H + L, -L / 2, W, L);
        Painter.AddJoint(Box(0, 0, L + J, W + J), BarH);
        Painter.AddJoint(Box(L + J, -H - L / 2, W + J, L + J), BarV);
    }
    Painter.AddElement(BarH, *FFuellungH);
    Painter.AddElement(BarV, *FFuellungV);

    // Row starts by phase: each row one row pitch further right, or left
    // when mirrored.
    const std::array<double, 4> Plain{0, W + J, -L - J, -L / 2 - H};
    // With L = 200 and J = 2 the plain starts are 0, 101, -202 and -101, that is K times 101, less
    // 404 once above 101. The mirrored starts are 0, -101, -202 and -303.
    const std::array<double, 4> Mirrored{0, -W - J, -W - L / 2 - J - H, -W - L - 2 * J};
    const std::array<double, 4>& Starts = FGespiegelt ? Mirrored : Plain;
    const TGPRectF& B = Painter.Area();
    // Bottom lies one row pitch past the area, so a row that starts just below it still paints the
    // vertical bars reaching up into the area.
    const double Right = double(B.X) + B.Width, Bottom = double(B.Y) + B.Height + PitchY;
    int K = 0;
    for (int Row = 0;; ++Row) {
        const double Y = B.Y + Row * PitchY;
        // The negated comparisons also end the loops on NaN; Fits has already bounded the number
        // of positions.
        if (!(Y <= Bottom))
            break;
        for (int Column = 0;; ++Column) {
            const double X = B.X + Starts[size_t(K)] + Column * PitchX;
            if (!(X <= Right))
                break;
            Painter.PaintAt(X, Y);
        }
        // The phase advances before NextRow, so the fills step for the row that follows. Only the
        // direct mode steps them, because the fill-kind mode never paints with the element fills.
        K = K == 3 ? 0 : K + 1;
        if (Painter.Direct()) {
            NextRow(*FFuellungH, K);
            NextRow(*FFuellungV, K);
        }
    }
    Painter.Finish();
}

// --- TPatternTileParkett

TPatternTileParkett::TPatternTileParkett()
    : TPatternTileBasic(pttParkett),
      FFuellungH1(std::make_unique<TPatternFill>(Olive)),
      FFuellungH2(std::make_unique<TPatternFill>(Olive)),
      FFuellungV1(std::make_unique<TPatternFill>(Peru)),
      FFuellungV2(std::make_unique<TPatternFill>(Peru))
{
    FFugenBreite = 2;
}

TPatternTileParkett::TPatternTileParkett(TReader& Reader) : TPatternTileParkett()
{
    Read(Reader);
}

TPatternTileParkett::TPatternTileParkett(const TPatternTileBasic& Source) : TPatternTileParkett()
{
    const auto* S = dynamic_cast<const TPatternTileParkett*>(&Source);
    if (!S)
        return;
    CopyCommon(*S);
    FLaenge = S->FLaenge;
    FAnordnung = S->FAnordnung;
    FVersatz = S->FVersatz;
    FHorizontal = S->FHorizontal;
    FFuellungH1 = std::make_unique<TPatternFill>(*S->FFuellungH1);
    FFuellungH2 = std::make_unique<TPatternFill>(*S->FFuellungH2);
    FFuellungV1 = std::make_unique<TPatternFill>(*S->FFuellungV1);
    FFuellungV2 = std::make_unique<TPatternFill>(*S->FFuellungV2);
}

void TPatternTileParkett::SetVersatz(TTileParkettVersatz Value)
{
    FVersatz = Value;
    // Any value other than none, right and left, including a byte above the named offsets, lays
    // the cells in columns.
    FHorizontal = Value == tpvOhne || Value == tpvRechts || Value == tpvLinks;
}

void TPatternTileParkett::Read(TReader& Reader)
{
    FLaenge = ReadSize(Reader);
    FFugenBreite = ReadSize(Reader);
    FFugenFarbe = ReadColor(Reader);
    FAnordnung = TTileParkettAnordnung(ReadOrdinal(Reader, TileParkettAnordnungCount));
    // Any byte is kept: beyond the named offsets the cells lie in
    // unshifted columns.
    SetVersatz(TTileParkettVersatz(Reader.ReadInteger() & 0xFF));
    FDrehung = ReadSize(Reader);
    FFuellungH1 = std::make_unique<TPatternFill>(Reader);
    FFuellungH2 = std::make_unique<TPatternFill>(Reader);
    FFuellungV1 = std::make_unique<TPatternFill>(Reader);
    FFuellungV2 = std::make_unique<TPatternFill>(Reader);
}

void TPatternTileParkett::Write(TWriter& Writer) const
{
    TPatternTileBasic::Write(Writer);
    Writer.WriteFloat(FLaenge);
    Writer.WriteFloat(FFugenBreite);
    WriteColor(Writer, FFugenFarbe);
    Writer.WriteInteger(int32_t(FAnordnung));
    Writer.WriteInteger(int32_t(FVersatz));
    Writer.WriteFloat(FDrehung);
    FFuellungH1->Write(Writer);
    FFuellungH2->Write(Writer);
    FFuellungV1->Write(Writer);
    FFuellungV2->Write(Writer);
}

void TPatternTileParkett::Draw(TMyGraphics& Graphics, const TGPRectF& OutRect)
{
    Paint(Graphics, OutRect, nullptr);
}

void TPatternTileParkett::Draw(TMyGraphics& Graphics, const TGPRectF& OutRect, TFillBasic& FillBasic)
{
    Paint(Graphics, OutRect, &FillBasic);
}

void TPatternTileParkett::NextRow(TPatternFill& Fill, int K) const
{
    // K is again the phase of the coming line. Offsets right and down step back before phase 1
    // lines, offsets left and up step forward before phase 0 lines, and no offset steps forward
    // every line.
    if (Fill.LineByLine()) {
        Fill.NextLineIdx(1);
        return;
    }
    switch (FVersatz) {
    case tpvRechts:
    case tpvUnten:
        if (K == 1)
            Fill.NextLineIdx(-1);
        else
            Fill.SameLineIdx();
        break;
    case tpvLinks:
    case tpvOben:
        if (K == 0)
            Fill.NextLineIdx(1);
        else
            Fill.SameLineIdx();
        break;
    case tpvOhne: Fill.NextLineIdx(1); break;
    }
}

void TPatternTileParkett::Paint(TMyGraphics& Graphics, const TGPRectF& OutRect, TFillBasic* FillBasic)
{
    const double L = FLaenge, J = FFugenBreite, H = J / 2, W = (L - J) / 2;
    if (!(L > 0) || !(W > 0))
        return;
    TTilePainter Painter(Graphics, OutRect, FDrehung, FFugenBreite, FFugenFarbe, FillBasic);
    // Long is twice Short, since 2W + 2J = L + J. With L = 100 and J = 2: H = 1, W = 49, Short =
    // 102 for one square of two boards with their joints, and Long = 204 for a cell of two
    // squares, side by side in rows or stacked in columns.
    const double Long = L + 2 * W + 3 * J, Short = L + J;
    const double PitchX = FHorizontal ? Long : Short, PitchY = FHorizontal ? Short : Long;
    if (!Painter.Fits(PitchX, PitchY))
        return;

    // The boards H1, H2, V1, V2 of the cell.
    std::array<TGPRectF, 4> Boards;
    // In HHVV the horizontal pair fills the first square and the vertical pair fills the second,
    // which lies to its right in rows and below it in columns; VVHH swaps the pairs. Each board
    // sits H inside its square, and the second board of a pair sits 3H + W from the square's edge.
    if (FAnordnung == tpaHHVV) {
        Boards = {Box(H, H, L, W), Box(H, 3 * H + W, L, W),
                  FHorizontal ? Box(3 * H + L, H, W, L) : Box(H, 3 * H + L, W, L),
                  FHorizontal ? Box(5 * H + L + W, H, W, L) : Box(3 * H + W, 3 * H + L, W, L)};
    } else {
        Boards = {FHorizontal ? Box(3 * H + L, H, L, W) : Box(H, 3 * H + L, L, W),
                  FHorizontal ? Box(3 * H + L, 3 * H + W, L, W) : Box(H, 5 * H + L + W, L, W),
                  Box(H, H, W, L), Box(3 * H + W, H, W, L)};
    }
    // One ring serves the whole cell: alternate filling turns the four non-overlapping boards into
    // holes in the cell rectangle.
    if (Painter.HasJoints()) {
        auto Joint = std::make_unique<TGPGraphicsPath>(FillModeAlternate);
        Joint->AddRectangle(Box(0, 0, PitchX, PitchY));
        Joint->AddRectangles(Boards.data(), int(Boards.size()));
        Painter.AddJoint(std::move(Joint));
    }
    const std::array<TPatternFill*, 4> Fills{FFuellungH1.get(), FFuellungH2.get(), FFuellungV1.get(),
                                             FFuellungV2.get()};
    for (size_t i = 0; i < Boards.size(); ++i)
        Painter.AddElement(Boards[i], *Fills[i]);

    const TGPRectF& B = Painter.Area();
    const double Left = B.X, Top = B.Y;
    const double Right = Left + B.Width, Bottom = Top + B.Height + PitchY;
    // How far a row (column) of phase K starts before the area's edge.
    const auto Lead = [&](int K, double Pitch, TTileParkettVersatz Forward, TTileParkettVersatz Backward) {
        // Example with PitchX = 204 and rows shifted right: the leads for phases 1 to 3 are 153,
        // 102 and 51, so each row starts 51, a quarter pitch, further right than the one before
        // yet still left of the edge. Shifted left, the leads are 51, 102 and 153. An offset that
        // does not match the axis gives 0.
        if (K == 0 || FVersatz == tpvOhne)
            return 0.0;
        if (FVersatz == Forward)
            return Pitch / 4 * (4 - K);
        if (FVersatz == Backward)
            return Pitch / 4 * K;
        return 0.0;
    };
    int K = 0;
    for (int Line = 0;; ++Line) {
        if (FHorizontal) {
            const double Y = Top + Line * PitchY;
            if (!(Y <= Bottom))
                break;
            const double Start = Left - Lead(K, PitchX, tpvRechts, tpvLinks);
            for (int Column = 0;; ++Column) {
                const double X = Start + Column * PitchX;
                if (!(X <= Right))
                    break;
                Painter.PaintAt(X, Y);
            }
        } else {
            const double X = Left + Line * PitchX;
            if (!(X <= Right))
                break;
            const double Start = Top - Lead(K, PitchY, tpvUnten, tpvOben);
            for (int Row = 0;; ++Row) {
                const double Y = Start + Row * PitchY;
                if (!(Y <= Bottom))
                    break;
                Painter.PaintAt(X, Y);
            }
        }
        // As with the elbows, the phase advances before the fills step for the next line.
        K = K == 3 ? 0 : K + 1;
        if (Painter.Direct())
            for (TPatternFill* Fill : Fills)
                NextRow(*Fill, K);
    }
    Painter.Finish();
}
