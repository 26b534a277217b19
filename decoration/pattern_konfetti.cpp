/*
 * Paints confetti as filled circles. Each leaf holds a relative position, a size and an ARGB
 * colour; the pattern owns the leaves, picks their colours and sizes at random, scatters them by
 * sampling a blended grey map, and streams them. Draw paints the leaves directly while
 * OnDruckModus reports page output or when no bitmap can be made; otherwise it reuses a cached
 * bitmap until the output's width or height changes. Verteilen, Faerben, NeueGroessen,
 * SetVollstaendig and Read drop that cache, so the next screen paint rebuilds it.
 */
#include "decoration/pattern_konfetti.h"

#include "base/filer.h"
#include "drawing/gp_pictures.h"
#include "drawing/my_graphics.h"
#include "platform/gdi/gdi_dc.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/vcl/math_utils.h"
#include "platform/vcl/random.h"

#include <QImage>

#include <cmath>

// Stays empty unless assigned; PrintingPages reads an empty function as screen painting.
std::function<bool()> OnDruckModus;

namespace {

// Leaf diameters beyond ten metres are damaged data.
constexpr float MaxLeafSize = 100000;
// A leaf record holds four values of at least two bytes each.
constexpr int64_t MinLeafRecordSize = 8;
// The density map's side and the tries per leaf.
constexpr int MapSide = 1000;
// After the last try a leaf keeps the point it drew, whatever its brightness, so placing never
// loops on a dark map.
constexpr int Tries = 6;
// Turns tenths of a millimetre into inches: a 1000-unit (100 mm) width at 96 dpi gives Round(1000
// × 0.003937 × 96) = Round(377.95) = 378 pixels.
constexpr double InchPerTenthMillimetre = 0.003937;
constexpr uint32_t TransparentWhite = 0x00FFFFFF;

float ReadSize(TReader& Reader) { return ReadSingleIn(Reader, 0, MaxLeafSize); }

bool PrintingPages() { return OnDruckModus && OnDruckModus(); }

}  // namespace

// ---- TPatternKonfettiBlatt

TPatternKonfettiBlatt::TPatternKonfettiBlatt(uint32_t Farbe, float Groesse)
    : FSize(Groesse), FColor(Farbe), FHalfSize(Groesse / 2)
{
}

// Reads the fields in Write's order; the colour arrives as a 64-bit value and keeps its low 32
// bits, and the half size is derived rather than read.
TPatternKonfettiBlatt::TPatternKonfettiBlatt(TReader& Reader)
{
    FRelPosX = ReadFiniteSingle(Reader);
    FRelPosY = ReadFiniteSingle(Reader);
    FSize = ReadSize(Reader);
    FHalfSize = FSize / 2;
    FColor = uint32_t(Reader.ReadInt64());
}

void TPatternKonfettiBlatt::SetSize(float Value)
{
    if (Value == FSize)
        return;
    FSize = Value;
    FHalfSize = Value / 2;
}

// Maps the relative position into Place and centres the circle there: Place {10, 20, 200, 100},
// position (0.5, 0.25) and size 25 put the centre at (110, 45) and the circle's box at (97.5,
// 32.5), 25 wide.
void TPatternKonfettiBlatt::Draw(TMyGraphics& Graphics, const TGPRectF& Place, TGPSolidBrush& Brush) const
{
    Brush.SetColor(FColor);
    const float X = Place.X + Place.Width * FRelPosX;
    const float Y = Place.Y + Place.Height * FRelPosY;
    Graphics.FillEllipse(&Brush, X - FHalfSize, Y - FHalfSize, FSize, FSize);
}

void TPatternKonfettiBlatt::Write(TWriter& Writer) const
{
    Writer.WriteFloat(FRelPosX);
    Writer.WriteFloat(FRelPosY);
    Writer.WriteFloat(FSize);
    Writer.WriteInteger(FColor);
}

// ---- TPatternKonfetti

TPatternKonfetti::TPatternKonfetti() : TPatternBasic(ptKonfetti, false) { Defaults(); }

// A fresh pattern gets 1000 leaves of the smallest size, coloured by the current mode and then
// scattered; UpdateGroessen runs first so the derived size fields match the defaults.
void TPatternKonfetti::Defaults()
{
    UpdateGroessen();
    for (int i = 0; i < 1000; ++i)
        FBlaettchen.push_back(std::make_unique<TPatternKonfettiBlatt>(NeueFarbe(), FMinGroesse));
    Verteilen();
}

TPatternKonfetti::TPatternKonfetti(TReader& Reader) : TPatternBasic(ptKonfetti, false) { Read(Reader); }

TPatternKonfetti::TPatternKonfetti(const TPatternBasic& Source) : TPatternBasic(ptKonfetti, false)
{
    // A source of another kind yields the defaults without Assign; a confetti source gives deep
    // copies of its leaves, while the cached bitmap stays behind for the copy to build its own.
    const auto* S = dynamic_cast<const TPatternKonfetti*>(&Source);
    if (!S) {
        Defaults();
        return;
    }
    Assign(Source);
    for (const auto& Blatt : S->FBlaettchen)
        FBlaettchen.push_back(std::make_unique<TPatternKonfettiBlatt>(*Blatt));
    FVerteilMuster = S->FVerteilMuster;
    FVerteilInverse = S->FVerteilInverse;
    FFarben = S->FFarben;
    FFarbeFest = S->FFarbeFest;
    FFarbenListe = S->FFarbenListe;
    FFarbenZufall = S->FFarbenZufall;
    FFarbenGrau = S->FFarbenGrau;
    FMinGroesse = S->FMinGroesse;
    FMaxGroesse = S->FMaxGroesse;
    FVollstaendig = S->FVollstaendig;
    UpdateGroessen();
}

// Sizes vary in tenths: minimum 20 and maximum 25.5 give FDeltaGroesse = 255 − 200 = 55, and
// NeueGroesse then adds Random(55) tenths to 20.
void TPatternKonfetti::UpdateGroessen()
{
    FFesteGroesse = FMinGroesse == FMaxGroesse;
    FDeltaGroesse = int(Round(10.0 * FMaxGroesse) - Round(10.0 * FMinGroesse));
}

// Einfarbig, and any value outside the three, yields the fixed colour; Auswahl picks a random list
// entry; Zufaellig converts a random colour from the chosen range to ARGB.
uint32_t TPatternKonfetti::NeueFarbe() const
{
    switch (FFarben) {
    case pkfAuswahl:
        // An empty list has nothing to draw from.
        if (!FFarbenListe.empty())
            return FFarbenListe[size_t(Random(int32_t(FFarbenListe.size())))];
        return FFarbeFest;
    case pkfZufaellig: return ColorToARGB(RandomColor(FFarbenZufall, FFarbenGrau));
    case pkfEinfarbig: break;
    }
    return FFarbeFest;
}

float TPatternKonfetti::NeueGroesse() const
{
    // A largest size below the smallest leaves nothing to choose from.
    if (FFesteGroesse || FDeltaGroesse <= 0)
        return FMinGroesse;
    return FMinGroesse + float(Random(FDeltaGroesse)) / 10;
}

void TPatternKonfetti::SetBlaettchenMenge(int Value)
{
    // Negative counts act as zero; added leaves stay at (0, 0) until Verteilen scatters them.
    const size_t N = size_t(std::max(0, Value));
    if (N < FBlaettchen.size()) {
        FBlaettchen.resize(N);
        return;
    }
    while (FBlaettchen.size() < N)
        FBlaettchen.push_back(std::make_unique<TPatternKonfettiBlatt>(NeueFarbe(), NeueGroesse()));
}

void TPatternKonfetti::SetMinGroesse(float Value)
{
    if (Value == FMinGroesse)
        return;
    FMinGroesse = Value;
    UpdateGroessen();
}

void TPatternKonfetti::SetMaxGroesse(float Value)
{
    if (Value == FMaxGroesse)
        return;
    FMaxGroesse = Value;
    UpdateGroessen();
}

void TPatternKonfetti::SetVollstaendig(bool Value)
{
    if (Value == FVollstaendig)
        return;
    FVollstaendig = Value;
    FBitmap.reset();
}

void TPatternKonfetti::FarbenAnzahl(int Anzahl) { FFarbenListe.resize(size_t(std::max(0, Anzahl)), 0); }

// Rejection sampling over the map: a point with brightness Grey is kept when Grey >= Random(256),
// so white points almost always stay and black ones seldom do. A kept pixel (500, 200) with
// jitters 0.37 and 0.05 gives relative positions 500.37 / 1000 = 0.50037 and 200.05 / 1000 =
// 0.20005.
void TPatternKonfetti::Verteilen()
{
    FBitmap.reset();
    // The map runs from black to white; leaves gather where it is bright.
    QImage Map(MapSide, MapSide, QImage::Format_RGB32);
    Map.fill(Qt::white);
    {
        TGdiDC DC(&Map);
        const bool FromWhite = FVerteilMuster == bfColor1 || FVerteilInverse;
        const TColor C1 = FromWhite ? TColor(0xFFFFFF) : TColor(0);
        const TColor C2 = FromWhite ? TColor(0) : TColor(0xFFFFFF);
        const TRect R = Rect(0, 0, MapSide - 1, MapSide - 1);
        PaintBlendFill(DC, R, R, C1, C2, FVerteilMuster, 250, 2);
    }
    for (auto& Blatt : FBlaettchen) {
        int X = 0, Y = 0;
        for (int Try = 1; Try <= Tries; ++Try) {
            X = Random(MapSide);
            Y = Random(MapSide);
            // The map is grey, so the red channel is the brightness; RGB32 rows hold one 32-bit
            // value per pixel.
            const int Grey = qRed(reinterpret_cast<const QRgb*>(Map.constScanLine(Y))[X]);
            if (Try == Tries || Grey >= Random(256))
                break;
        }
        Blatt->SetRelPosX((float(X) + float(Random(100)) / 100) / MapSide);
        Blatt->SetRelPosY((float(Y) + float(Random(100)) / 100) / MapSide);
    }
}

void TPatternKonfetti::Faerben()
{
    FBitmap.reset();
    for (auto& Blatt : FBlaettchen)
        Blatt->SetColor(NeueFarbe());
}

void TPatternKonfetti::NeueGroessen()
{
    FBitmap.reset();
    for (auto& Blatt : FBlaettchen)
        Blatt->SetSize(NeueGroesse());
}

// With Vollstaendig the rectangle shrinks by half the largest size on every side, so a leaf no
// larger than FMaxGroesse at position 0 or 1 stays whole: OutRect {0, 0, 1000, 500} and maximum 25
// give {12.5, 12.5, 975, 475}.
TGPRectF TPatternKonfetti::PlacementRect(const TGPRectF& OutRect) const
{
    if (!FVollstaendig)
        return OutRect;
    return {OutRect.X + FMaxGroesse / 2, OutRect.Y + FMaxGroesse / 2, OutRect.Width - FMaxGroesse,
            OutRect.Height - FMaxGroesse};
}

void TPatternKonfetti::DrawLeaves(TMyGraphics& Graphics, const TGPRectF& Place) const
{
    // A brush of its own: the zoom thread paints beside the UI thread.
    TGPSolidBrush Brush(0);
    for (const auto& Blatt : FBlaettchen)
        Blatt->Draw(Graphics, Place, Brush);
}

// Gives up and leaves FBitmap empty when a side is under one pixel or NaN (the negated comparisons
// catch NaN) or the area exceeds MaxBitmapPixels. Leaves are drawn from origin 0 in tenths of a
// millimetre, the unit the pixel count came from; the stored output size feeds Draw's reuse test.
bool TPatternKonfetti::MakeBitmap(const TMyGraphics& Graphics, const TGPRectF& OutRect)
{
    FBitmap.reset();
    const double W = double(Round(OutRect.Width * InchPerTenthMillimetre * Graphics.GetDpiX()));
    const double H = double(Round(OutRect.Height * InchPerTenthMillimetre * Graphics.GetDpiY()));
    if (!(W >= 1) || !(H >= 1) || W * H > double(MaxBitmapPixels))
        return false;
    FBitmap = std::make_unique<TGPBitmap>(int32_t(W), int32_t(H));
    FBitmap->SetResolution(Graphics.GetDpiX(), Graphics.GetDpiY());
    FOutWidth = OutRect.Width;
    FOutHeight = OutRect.Height;
    TMyGraphics Bitmap(FBitmap.get());
    Bitmap.Clear(TransparentWhite);
    Bitmap.SetPageUnit(UnitMillimeter);
    Bitmap.SetPageScale(0.1f);
    Bitmap.SetSmoothingMode(SmoothingModeAntiAlias);
    DrawLeaves(Bitmap, PlacementRect({0, 0, OutRect.Width, OutRect.Height}));
    return true;
}

void TPatternKonfetti::Draw(TMyGraphics& Graphics, const TGPRectF& OutRect)
{
    if (PrintingPages()) {
        DrawLeaves(Graphics, PlacementRect(OutRect));
        return;
    }
    // Only width and height are compared, so a moved OutRect of the same size reuses the bitmap.
    if ((!FBitmap || OutRect.Width != FOutWidth || OutRect.Height != FOutHeight) && !MakeBitmap(Graphics, OutRect)) {
        DrawLeaves(Graphics, PlacementRect(OutRect));
        return;
    }
    Graphics.DrawImage(FBitmap.get(), OutRect, false, false, false);
}

// The leaf count goes to CheckAvailable at 8 bytes per leaf before anything is reserved, and the
// leaves are appended to any already held. The other fields follow in Write's order, and
// UpdateGroessen then rebuilds the derived size fields.
void TPatternKonfetti::Read(TReader& Reader)
{
    TPatternBasic::Read(Reader);
    FBitmap.reset();
    const int32_t Count = Reader.ReadInteger();
    if (Count < 0)
        RaiseReadError();
    Reader.CheckAvailable(MinLeafRecordSize * Count);
    FBlaettchen.reserve(FBlaettchen.size() + size_t(Count));
    for (int32_t i = 0; i < Count; ++i)
        FBlaettchen.push_back(std::make_unique<TPatternKonfettiBlatt>(Reader));
    FVerteilMuster = TBlendFillType(ReadOrdinal(Reader, BlendFillTypeCount));
    FVerteilInverse = Reader.ReadBoolean();
    FFarben = TPatternKonfettiFarben(ReadOrdinal(Reader, pkfZufaellig + 1));
    FFarbeFest = uint32_t(Reader.ReadInt64());
    ReadGPColors(Reader, FFarbenListe);
    FFarbenZufall = TRandomColorRange(ReadOrdinal(Reader, rcrVeryDark + 1));
    FFarbenGrau = Reader.ReadBoolean();
    FMinGroesse = ReadSize(Reader);
    FMaxGroesse = ReadSize(Reader);
    FVollstaendig = Reader.ReadBoolean();
    UpdateGroessen();
}

void TPatternKonfetti::Write(TWriter& Writer) const
{
    TPatternBasic::Write(Writer);
    Writer.WriteInteger(int32_t(FBlaettchen.size()));
    for (const auto& Blatt : FBlaettchen)
        Blatt->Write(Writer);
    Writer.WriteInteger(int32_t(FVerteilMuster));
    Writer.WriteBoolean(FVerteilInverse);
    Writer.WriteInteger(int32_t(FFarben));
    Writer.WriteInteger(FFarbeFest);
    WriteGPColors(Writer, FFarbenListe);
    Writer.WriteInteger(int32_t(FFarbenZufall));
    Writer.WriteBoolean(FFarbenGrau);
    Writer.WriteFloat(FMinGroesse);
    Writer.WriteFloat(FMaxGroesse);
    Writer.WriteBoolean(FVollstaendig);
}
