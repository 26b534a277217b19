/*
 * Reads, writes, copies and paints the line object. Paint and PaintOnBitmap both end in
 * PaintLinie, which turns the rectangle into one centred band or four frame sides and hands each
 * to PaintHorzLine or PaintVertLine. Those first lay the background through PaintBackground and
 * then, when marks are on, collect every mark outline into one path that is filled once with the
 * mark fill, clipped to the outer rectangle. The free Add* helpers each add one polygon for a
 * mark. _Read takes the fields back in the order _Write puts them after the base record, choosing
 * the colour record form by layout version.
 */
#include "objects/feld_linie.h"

#include "base/filer.h"
#include "base/layout_version.h"
#include "document/document_state.h"
#include "document/feld_resources.h"
#include "document/layout_lengths.h"
#include "drawing/blend_info.h"
#include "drawing/gp_colors.h"
#include "drawing/gp_rects.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/gp_pen.h"
#include "platform/vcl/math_utils.h"

#include <algorithm>

namespace {

// From this layout version the thickness is a Float, below an Integer.
constexpr int32_t FloatDickeVersion = 30;
// From this version colour records carry alphas; from ColorInfoV3Version
// they hold two colours and a blend kind.
constexpr int32_t ColorInfoV10Version = 10;
constexpr int32_t ColorInfoV3Version = 3;
// The widest percentage a mark size may have; larger values come only
// from damaged files.
constexpr int32_t MaxMusterPercent = 10000;

// Builds an opaque two-colour record with a horizontal blend, already marked used; both
// constructors seed their fills with it before a copy or a read replaces them.
TColorInfo MakeColorInfo(TColor Color1, TColor Color2)
{
    TColorInfo info;
    info.ciColor1 = Color1;
    info.ciAlpha1 = 255;
    info.ciColor2 = Color2;
    info.ciAlpha2 = 255;
    info.ciFill = bfHorz;
    info.ciUsed = true;
    return info;
}

// Only the blend kinds that show one colour alone count as single; those lines can be drawn with a
// plain pen instead of a blend fill.
bool SingleColour(const TColorInfo& Info) { return Info.ciFill == bfColor1 || Info.ciFill == bfColor2; }

ARGB SingleColourARGB(const TColorInfo& Info)
{
    // Any fill kind other than bfColor2 takes colour 1 with alpha 1; after a SingleColour test
    // that case is bfColor1.
    return Info.ciFill == bfColor2 ? MakeARGB(Info.ciAlpha2, Info.ciColor2) : MakeARGB(Info.ciAlpha1, Info.ciColor1);
}

void AddPoly(TGPGraphicsPath& Path, std::initializer_list<TGPPointF> Points)
{
    // The initializer list is copied into a vector because AddPolygon takes a pointer and a count.
    const std::vector<TGPPointF> p(Points);
    Path.AddPolygon(p.data(), int(p.size()));
}

int32_t ReadPercent(TReader& Reader)
{
    const int32_t value = Reader.ReadInteger();
    // Values from 0 to MaxMusterPercent pass; anything outside aborts the read with a read error,
    // so a file can never set a negative mark percentage.
    if (value < 0 || value > MaxMusterPercent)
        RaiseReadError();
    return value;
}

// The order is colour 1, colour 2, alpha 1, alpha 2, fill kind, each as an Integer; the reader for
// the current layout version must take them back in this order.
void WriteColorInfo(TWriter& Writer, const TColorInfo& Info)
{
    Writer.WriteInteger(int32_t(Info.ciColor1));
    Writer.WriteInteger(int32_t(Info.ciColor2));
    Writer.WriteInteger(int32_t(Info.ciAlpha1));
    Writer.WriteInteger(int32_t(Info.ciAlpha2));
    Writer.WriteInteger(int32_t(Info.ciFill));
}

}  // namespace

void AddRaute(TGPGraphicsPath& Path, float X, float Y, float W, float H)
{
    // A rhomb with its corners at the midpoints of the four sides, going clockwise from the top.
    AddPoly(Path, {{X + W / 2, Y}, {X + W, Y + H / 2}, {X + W / 2, Y + H}, {X, Y + H / 2}});
}

void AddSechseckH(TGPGraphicsPath& Path, float X, float Y, float W, float H)
{
    // The pointed ends are H/2 wide, so the flat edges run from X+H/2 to X+W-H/2. Example X=0,
    // W=10, H=4: a=2, b=8, giving (0,2),(2,0),(8,0),(10,2),(8,4),(2,4). When W < H both a and b
    // clamp to X+W/2 and the shape becomes a rhomb.
    const float a = std::min(X + W / 2, X + H / 2);
    const float b = std::max(X + W / 2, X + W - H / 2);
    AddPoly(Path, {{X, Y + H / 2}, {a, Y}, {b, Y}, {X + W, Y + H / 2}, {b, Y + H}, {a, Y + H}});
}

void AddSechseckV(TGPGraphicsPath& Path, float X, float Y, float W, float H)
{
    // The upright form of AddSechseckH: the pointed ends are W/2 tall, and a and b both clamp to
    // Y+H/2 when W > H.
    const float a = std::min(Y + H / 2, Y + W / 2);
    const float b = std::max(Y + H / 2, Y + H - W / 2);
    AddPoly(Path, {{X + W / 2, Y}, {X + W, a}, {X + W, b}, {X + W / 2, Y + H}, {X, b}, {X, a}});
}

void AddSchraegH1(TGPGraphicsPath& Path, float X, float Y, float W, float H)
{
    // A parallelogram whose top edge is shifted right by H, so it spans X to X+W+H and reaches H
    // past the mark's width; the clip in PaintHorzLine cuts what passes OutRect.
    AddPoly(Path, {{X + H, Y}, {X + W + H, Y}, {X + W, Y + H}, {X, Y + H}});
}

void AddSchraegH2(TGPGraphicsPath& Path, float X, float Y, float W, float H)
{
    // The mirror of AddSchraegH1: the top edge is flush and the bottom edge is shifted right by H.
    AddPoly(Path, {{X, Y}, {X + W, Y}, {X + W + H, Y + H}, {X + H, Y + H}});
}

void AddSchraegV1(TGPGraphicsPath& Path, float X, float Y, float W, float H)
{
    // A parallelogram whose right edge is shifted down by W, so it spans Y to Y+H+W.
    AddPoly(Path, {{X, Y}, {X + W, Y + W}, {X + W, Y + H + W}, {X, Y + H}});
}

void AddSchraegV2(TGPGraphicsPath& Path, float X, float Y, float W, float H)
{
    // The mirror of AddSchraegV1: the left edge is shifted down by W.
    AddPoly(Path, {{X, Y + W}, {X + W, Y}, {X + W, Y + H}, {X, Y + H + W}});
}

// The two fills start with the same pair of colours, swapped against each other.
TFeldLinie::TFeldLinie(TLayoutBereich* Bereich, TPreviewBase* Preview, float PosX, float PosY)
    : TFeldBasis(Bereich, Preview, PosX, PosY),
      FHFuellung(MakeColorInfo(0x0000FF, 0x00FFFF)),
      FMFuellung(MakeColorInfo(0x00FFFF, 0x0000FF))
{
    // Rotation is allowed; both paint paths turn the graphics by -Angle() before drawing the line.
    SetFeldType(ftLinie);
    SetCanRotate(true);
}

// The line fields come over only when Source really is a line; for any other kind the seeded fills
// and the header defaults stay.
TFeldLinie::TFeldLinie(const TFeldBasis& Source, bool Copy, float OffsetX, float OffsetY)
    : TFeldBasis(Source, Copy, OffsetX, OffsetY),
      FHFuellung(MakeColorInfo(0x0000FF, 0x00FFFF)),
      FMFuellung(MakeColorInfo(0x00FFFF, 0x0000FF))
{
    if (const auto* linie = dynamic_cast<const TFeldLinie*>(&Source))
        AssignLinie(*linie);
}

TFeldLinie::~TFeldLinie() = default;

// CreateClone passes Copy=false and no offset, while CreateCopy passes true with the offset; both
// use the private constructor, so a non-line Source still yields a line.
std::unique_ptr<TFeldBasis> TFeldLinie::CreateClone(const TFeldBasis& Source)
{
    return std::unique_ptr<TFeldBasis>(new TFeldLinie(Source, false, 0, 0));
}

std::unique_ptr<TFeldBasis> TFeldLinie::CreateCopy(const TFeldBasis& Source, float OffsetX, float OffsetY)
{
    return std::unique_ptr<TFeldBasis>(new TFeldLinie(Source, true, OffsetX, OffsetY));
}

// A new line field has to be added here as well as in _Write and _Read, or clones, copies and
// CopyValues lose it.
void TFeldLinie::AssignLinie(const TFeldLinie& Source)
{
    FLinienType = Source.FLinienType;
    FDicke = Source.FDicke;
    FHintergrund = Source.FHintergrund;
    FHFuellung = Source.FHFuellung;
    FMuster = Source.FMuster;
    FMusterType = Source.FMusterType;
    FMFuellung = Source.FMFuellung;
    FMDicke = Source.FMDicke;
    FMLaenge = Source.FMLaenge;
    FMAbstand = Source.FMAbstand;
}

// The base values are copied first; a source of another kind leaves this object's line fields
// unchanged.
void TFeldLinie::CopyValues(const TFeldBasis& Source)
{
    TFeldBasis::CopyValues(Source);
    if (const auto* linie = dynamic_cast<const TFeldLinie*>(&Source))
        AssignLinie(*linie);
}

// ltHLinie leaves the switch and reaches the shared return below.
QString TFeldLinie::GetFeldTypeName() const
{
    switch (FLinienType) {
    case ltRahmen:
        return QStringLiteral("Linie: Rahmen");
    case ltVLinie:
        return QStringLiteral("vert. Linie");
    case ltHLinie:
        break;
    }
    return QStringLiteral("horiz. Linie");
}

// ------------------------------------------------------------------- record

void TFeldLinie::_Write(TWriter& Writer) const
{
    // A true flag and the ftLinie tag lead the record, then the base record; the line fields
    // follow in the order _Read takes them.
    Writer.WriteBoolean(true);
    Writer.WriteInteger(FeldTypeTag(ftLinie));
    TFeldBasis::_Write(Writer);
    Writer.WriteInteger(int32_t(FLinienType));
    // The thickness is always written as a Float, the form _Read expects from FloatDickeVersion
    // on.
    Writer.WriteFloat(FDicke);
    Writer.WriteBoolean(FHintergrund);
    WriteColorInfo(Writer, FHFuellung);
    Writer.WriteBoolean(FMuster);
    Writer.WriteInteger(int32_t(FMusterType));
    WriteColorInfo(Writer, FMFuellung);
    Writer.WriteInteger(FMDicke);
    Writer.WriteInteger(FMLaenge);
    Writer.WriteInteger(FMAbstand);
}

void TFeldLinie::ReadColorInfo(TReader& Reader, TColorInfo& Info)
{
    // The colour record form is picked by the layout version being read: 10 and up, 3 to 9, or
    // below 3.
    if (LayoutVersion >= ColorInfoV10Version)
        ReadColorInfoV10(Reader, Info);
    else if (LayoutVersion >= ColorInfoV3Version)
        ReadColorInfoV3(Reader, Info);
    else
        ReadColorInfoV2(Reader, Info);
    // The record is marked used whatever form it was read in.
    Info.ciUsed = true;
}

void TFeldLinie::_Read(TReader& Reader)
{
    TFeldBasis::_Read(Reader);
    // LinienTypeCount is passed as the bound for the stored number before the cast.
    FLinienType = TLinienType(ReadOrdinal(Reader, LinienTypeCount));
    float dicke = 0;
    // Older files store the thickness as an Integer. The range test below covers both branches: a
    // negative value or one above MaxLayoutLength raises a read error, while an old value of 60
    // becomes 60.0.
    if (LayoutVersion >= FloatDickeVersion)
        dicke = float(ReadFloatInRange(Reader, 0, MaxLayoutLength));
    else
        dicke = float(Reader.ReadInteger());
    if (dicke < 0 || dicke > MaxLayoutLength)
        RaiseReadError();
    FDicke = dicke;
    FHintergrund = Reader.ReadBoolean();
    ReadColorInfo(Reader, FHFuellung);
    FMuster = Reader.ReadBoolean();
    FMusterType = TMusterType(ReadOrdinal(Reader, MusterTypeCount));
    ReadColorInfo(Reader, FMFuellung);
    // All three mark percentages go through ReadPercent, so each ends up between 0 and
    // MaxMusterPercent.
    FMDicke = ReadPercent(Reader);
    FMLaenge = ReadPercent(Reader);
    FMAbstand = ReadPercent(Reader);
}

// ----------------------------------------------------------------- painting

void TFeldLinie::Paint(TMyGraphics& Graphics)
{
    // The state from BeginPaint is restored on the normal path and in the catch block, so a
    // throwing draw still leaves Graphics as it was.
    const GraphicsState state = BeginPaint(Graphics);
    try {
        PaintBackdrop(Graphics);
        if (FelderEntwurf) {
            // In design mode only the object's name is drawn, and only when the design font, brush
            // and format all exist.
            if (EntwurfFont && EntwurfTextBrush && EntwurfFormat)
                Graphics.DrawString(FeldName(), -1, EntwurfFont.get(), RelRect(), EntwurfFormat.get(),
                                    EntwurfTextBrush.get());
        } else if ((IsSelected() && !ShowBitmap()) || DruckAktiv) {
            // The line is drawn directly when the object is selected and not showing its bitmap,
            // or while printing; otherwise the show bitmap is painted. The turn is skipped at
            // angle 0 so the transform stays untouched.
            if (Angle() != 0)
                Graphics.RotateTransform(-Angle());
            PaintLinie(Graphics, RelRect());
        } else {
            PaintShowBitmap(Graphics);
        }
    } catch (...) {
        Graphics.Restore(state);
        throw;
    }
    Graphics.Restore(state);
}

void TFeldLinie::PaintOnBitmap(TMyGraphics& Graphics)
{
    // The base paints first; the line then goes on top, turned the same way as in Paint.
    TFeldBasis::PaintOnBitmap(Graphics);
    if (Angle() != 0)
        Graphics.RotateTransform(-Angle());
    PaintLinie(Graphics, RelRect());
}

void TFeldLinie::PaintLinie(TMyGraphics& Graphics, const TGPRectF& OutRect)
{
    // A single line is a band of thickness d centred across the rectangle. Example: a horizontal
    // line in a 200×60 rectangle at (0,0) with d=10 is the band (0,25,200,10).
    const float x = OutRect.X, y = OutRect.Y, w = OutRect.Width, h = OutRect.Height, d = FDicke;
    switch (FLinienType) {
    case ltHLinie:
        PaintHorzLine(Graphics, OutRect, MakeRectF(x, y + (h - d) / 2, w, d), FMusterType, false, false);
        return;
    case ltVLinie:
        PaintVertLine(Graphics, OutRect, MakeRectF(x + (w - d) / 2, y, d, h), FMusterType, false, false);
        return;
    case ltRahmen:
        break;
    }
    // A frame with a visible single colour (no marks, or marks shown with background) is stroked
    // as one rectangle of width d. Inset alignment keeps the stroke inside OutRect, on the same
    // strips as the four sides below.
    if ((!FMuster || FHintergrund) && SingleColour(FHFuellung)) {
        // The object's own pen: the zoom thread paints clones with it too.
        TGPPen pen(SingleColourARGB(FHFuellung), d);
        pen.SetAlignment(PenAlignmentInset);
        Graphics.DrawRectangle(&pen, OutRect);
    }
    // Top and right run forward, while bottom and left run reversed, so the marks go round the
    // frame clockwise. The vertical sides span y+d to y+h-d and leave the corners to the
    // horizontal sides. Example 100×80 at (0,0) with d=10: the right side is (90,10,10,60).
    PaintHorzLine(Graphics, OutRect, MakeRectF(x, y, w, d), FMusterType, true, false);
    PaintVertLine(Graphics, OutRect, MakeRectF(x + w - d, y + d, d, h - 2 * d), FMusterType, true, false);
    PaintHorzLine(Graphics, OutRect, MakeRectF(x, y + h - d, w, d), FMusterType, true, true);
    PaintVertLine(Graphics, OutRect, MakeRectF(x, y + d, d, h - 2 * d), FMusterType, true, true);
}

void TFeldLinie::PaintBackground(TMyGraphics& Graphics, const TGPRectF& OutRect, const TGPRectF& LineRect,
                                 bool FramePart, const TGPPointF& From, const TGPPointF& To, float Width)
{
    // With marks on and the background off, nothing is laid under the marks.
    if (FMuster && !FHintergrund)
        return;
    // Frame sides and any true blend are filled over LineRect, with the blend spread over OutRect;
    // only a lone plain-colour line becomes a pen stroke.
    if (FramePart || !SingleColour(FHFuellung)) {
        ColorInfoFillRect(Graphics, LineRect, OutRect, FHFuellung);
        return;
    }
    // The stroke runs along the middle of OutRect with the given width, covering the same area as
    // the centred band.
    const TGPPen pen(SingleColourARGB(FHFuellung), Width);
    Graphics.DrawLine(&pen, From, To);
}

void TFeldLinie::PaintHorzLine(TMyGraphics& Graphics, const TGPRectF& OutRect, const TGPRectF& LineRect,
                               TMusterType MusterType, bool FramePart, bool Reverse)
{
    const float midY = OutRect.Y + OutRect.Height / 2;
    PaintBackground(Graphics, OutRect, LineRect, FramePart, {OutRect.X, midY}, {OutRect.X + OutRect.Width, midY},
                    LineRect.Height);
    if (!FMuster)
        return;
    // The mark height is FMDicke percent of the line's thickness, centred on it; the mark length
    // and the gap are percentages of that height. Example: thickness 10 with 100, 200, 200 gives
    // m=10, c=20 and a step of s=40.
    const float m = LineRect.Height * float(FMDicke) / 100;
    TGPRectF mark = MakeRectF(LineRect.X, LineRect.Y + (LineRect.Height - m) / 2, LineRect.Width, m);
    // With no mark shape, one continuous bar of mark height runs along the whole line.
    if (MusterType == mtKeins) {
        ColorInfoFillRect(Graphics, mark, OutRect, FMFuellung);
        return;
    }
    const float c = m * float(FMLaenge) / 100;
    const float s = c + m * float(FMAbstand) / 100;
    // A step of nothing would never leave the first mark.
    if (!(s > 0))
        return;
    mark.Width = c;
    const float left = LineRect.X, right = LineRect.X + LineRect.Width;
    TGPGraphicsPath path;
    // Every outline goes into one path, so the mark fill and its blend are applied once across
    // OutRect.
    auto add = [&](const TGPRectF& M) {
        switch (MusterType) {
        case mtRechteck:
            path.AddRectangle(M);
            break;
        case mtOval:
            path.AddEllipse(M);
            break;
        case mtRaute:
            AddRaute(path, M.X, M.Y, M.Width, M.Height);
            break;
        case mtSechseck:
            AddSechseckH(path, M.X, M.Y, M.Width, M.Height);
            break;
        case mtSchraeg1:
            (Reverse ? AddSchraegH2 : AddSchraegH1)(path, M.X, M.Y, M.Width, M.Height);
            break;
        case mtSchraeg2:
            (Reverse ? AddSchraegH1 : AddSchraegH2)(path, M.X, M.Y, M.Width, M.Height);
            break;
        case mtKeins:
            break;
        }
    };
    // Forward starts at the left edge and adds marks while one still starts before the right end;
    // the last mark may overhang and is cut by the clip. Reversed starts flush at the right end
    // and steps left while a mark starts at or after the left edge. Example: width 100, c=20, s=40
    // gives x = 0, 40, 80 forward and 80, 40, 0 reversed.
    if (!Reverse) {
        for (; right > mark.X; mark.X += s)
            add(mark);
    } else {
        for (mark.X = right - c; mark.X >= left; mark.X -= s)
            add(mark);
    }
    // The clip cuts overhanging marks and slanted shapes; Save and Restore keep it from outlasting
    // this call.
    const GraphicsState state = Graphics.Save();
    Graphics.IntersectClip(OutRect);
    ColorInfoFillPath(Graphics, path, OutRect, FMFuellung);
    Graphics.Restore(state);
}

void TFeldLinie::PaintVertLine(TMyGraphics& Graphics, const TGPRectF& OutRect, const TGPRectF& LineRect,
                               TMusterType MusterType, bool FramePart, bool Reverse)
{
    const float midX = OutRect.X + OutRect.Width / 2;
    // The plain stroke of a vertical line takes FDicke as its width.
    PaintBackground(Graphics, OutRect, LineRect, FramePart, {midX, OutRect.Y}, {midX, OutRect.Y + OutRect.Height},
                    FDicke);
    if (!FMuster)
        return;
    const float m = LineRect.Width * float(FMDicke) / 100;
    TGPRectF mark = MakeRectF(LineRect.X + (LineRect.Width - m) / 2, LineRect.Y, m, LineRect.Height);
    if (MusterType == mtKeins) {
        ColorInfoFillRect(Graphics, mark, OutRect, FMFuellung);
        return;
    }
    const float c = m * float(FMLaenge) / 100;
    const float g = m * float(FMAbstand) / 100;
    const float s = c + g;
    // No step, no count of marks.
    if (!(s > 0))
        return;
    // Unlike the horizontal case, a whole number of steps is fitted: n is the rounded count, and
    // that run is centred in LineRect with half a gap at each end. Example: height 110 at Y=0 with
    // c=20, g=20 (s=40) gives n=3, a run from -5 to 115, and forward marks at 5, 45 and 85.
    const int64_t n = Round(double(mark.Height) / double(s));
    // If even one rounded step does not fit, nothing is drawn.
    if (n <= 0)
        return;
    mark.Y += (mark.Height - float(n) * s) / 2;
    mark.Height = float(n) * s;
    float step = s;
    if (!Reverse) {
        mark.Y += g / 2;
    } else {
        // Reversed starts with the last mark of the same run and steps upward, so both directions
        // land on identical positions; in the example above that is 85, 45, 5.
        mark.Y = mark.Y + float(n) * s - g / 2 - c;
        step = -s;
    }
    mark.Height = c;
    TGPGraphicsPath path;
    for (int64_t i = 0; i < n; ++i, mark.Y += step) {
        switch (MusterType) {
        case mtRechteck:
            path.AddRectangle(mark);
            break;
        case mtOval:
            path.AddEllipse(mark);
            break;
        case mtRaute:
            AddRaute(path, mark.X, mark.Y, mark.Width, mark.Height);
            break;
        case mtSechseck:
            AddSechseckV(path, mark.X, mark.Y, mark.Width, mark.Height);
            break;
        case mtSchraeg1:
            AddSchraegV1(path, mark.X, mark.Y, mark.Width, mark.Height);
            break;
        case mtSchraeg2:
            AddSchraegV2(path, mark.X, mark.Y, mark.Width, mark.Height);
            break;
        case mtKeins:
            break;
        }
    }
    // As on the horizontal side, the marks are clipped to OutRect only for this fill.
    const GraphicsState state = Graphics.Save();
    Graphics.IntersectClip(OutRect);
    ColorInfoFillPath(Graphics, path, OutRect, FMFuellung);
    Graphics.Restore(state);
}
