/*
 * Holds how a text is laid out and shaped (alignment, direction, angle, circle settings, path kind
 * and five point lists) and reads and writes this as a layout-versioned record. Read parses into a
 * copy and assigns only when parsing succeeds, so a damaged record leaves the object as it was.
 * Point lists are stored in unit coordinates of the text rectangle and are mapped with ToRect each
 * time a path is built, drawn or hit-tested; KindPoints selects the list that belongs to the
 * current path kind. InitTextInfo creates the path-kind texts and the two pens that DrawPath uses,
 * and DoneTextInfo frees them.
 */
#include "text/text_info.h"

#include "base/filer.h"
#include "base/layout_version.h"
#include "drawing/gp_pictures.h"
#include "drawing/gp_shared.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/gp_pen.h"

#include <algorithm>
#include <cmath>

std::unique_ptr<TStringList> TextPfadTypTexte;
std::unique_ptr<TGPPen> TextPathPen;
std::unique_ptr<TGPPen> TextHandlePen;

namespace {

// The record grew in these layout versions.
constexpr int32_t CircleVersion = 12;
// From this version on the angle is a float in degrees; before it, the angle is an integer in
// tenths.
constexpr int32_t FloatAngleVersion = 13;
// From this version on the alignments are stored as StringAlignment values; before it, they use
// the older coding mapped by OldHorzAlignment and OldVertAlignment.
constexpr int32_t AlignmentVersion = 22;
// From this version on the record starts with the direction and carries the justification block,
// the path kind and the point lists; before it, the direction comes from two flags and the angle.
constexpr int32_t DirectionVersion = 23;
constexpr int32_t LineHeightVersion = 28;

// The hit width of the curve in the text-path editor.
constexpr float CurveHitWidth = 9;
// Flatness used both when widening the curve and when flattening it into a polyline for PointAdd.
constexpr float HitFlatness = 0.25f;

// The hit tests widen with a pen of their own: the shared pen belongs to
// painting, which may run beside them.
TGPPen HitPen()
{
    // Widen uses only the pen's width; a width of 9 lets a point count as a hit within about 4.5
    // of the curve.
    return TGPPen(0xFF000000, CurveHitWidth);
}

TPointFDynArray Points(std::initializer_list<TGPPointF> points)
{
    return TPointFDynArray(points);
}

TObject* IntObject(int value)
{
    // Stores the integer in the string list's object slot; readers recover it with
    // reinterpret_cast to intptr_t.
    return reinterpret_cast<TObject*>(static_cast<intptr_t>(value));
}

StringAlignment AlignmentOf(int32_t Value)
{
    // Values outside Near..Far fall back to centre instead of raising a read error.
    return Value >= StringAlignmentNear && Value <= StringAlignmentFar ? StringAlignment(Value)
                                                                       : StringAlignmentCenter;
}

// The older alignment values: horizontal near, far, centre; vertical near,
// centre, far.
StringAlignment OldHorzAlignment(int32_t Value)
{
    // Only the low byte counts, so 0x101 maps like 1.
    switch (Value & 0xFF) {
    case 0: return StringAlignmentNear;
    case 1: return StringAlignmentFar;
    default: return StringAlignmentCenter;
    }
}

StringAlignment OldVertAlignment(int32_t Value)
{
    switch (Value & 0xFF) {
    case 0: return StringAlignmentNear;
    case 2: return StringAlignmentFar;
    default: return StringAlignmentCenter;
    }
}

TGPPointF ToRect(const TGPPointF& P, const TGPRectF& R)
{
    // Maps a unit point into R: (0.5, 0.2) in (10, 20, 200, 100) gives (110, 40).
    return TGPPointF(R.X + P.X * R.Width, R.Y + P.Y * R.Height);
}

std::vector<TGPPointF> ToRect(const TPointFDynArray& Points, const TGPRectF& R)
{
    std::vector<TGPPointF> result;
    result.reserve(Points.size());
    for (const TGPPointF& p : Points)
        result.push_back(ToRect(p, R));
    return result;
}

bool IsArcKind(TTextPfadTyp Kind)
{
    switch (Kind) {
    case tptEllipseObenO:
    case tptEllipseUntenO:
    case tptKreisObenO:
    case tptKreisUntenO:
    case tptEllipseObenU:
    case tptEllipseUntenU:
    case tptKreisObenU:
    case tptKreisUntenU:
        return true;
    default:
        return false;
    }
}

void AddArcPath(TGPGraphicsPath& Path, TTextPfadTyp Kind, TGPRectF R, float Offset)
{
    // The rectangle is narrowed by Offset on each side only while Offset is below 1.8 times the
    // width; beyond that the full width is kept.
    if (1.8f * R.Width > Offset) {
        R.X += Offset;
        R.Width -= 2 * Offset;
    }
    // Lower-area arcs shift by half the height; the others shift by Offset, or by a quarter of the
    // height once Offset reaches 1.8 times the height, e.g. height 40 and offset 200 give a shift
    // of 10.
    const bool lowerArea = Kind == tptEllipseObenU || Kind == tptEllipseUntenU || Kind == tptKreisObenU ||
                           Kind == tptKreisUntenU;
    float shift;
    if (lowerArea)
        shift = R.Height / 2;
    else
        shift = 1.8f * R.Height > Offset ? Offset : R.Height / 4;
    const bool upperHalf = Kind == tptEllipseObenO || Kind == tptKreisObenO || Kind == tptEllipseObenU ||
                           Kind == tptKreisObenU;
    // Upper halves move down and lower halves move up: EllipseUntenO in (0, 0, 300, 100) with
    // offset 10 gets Y -10, so its lower half spans y 40 to 90.
    R.Y += upperHalf ? shift : -shift;
    const bool circle = Kind == tptKreisObenO || Kind == tptKreisUntenO || Kind == tptKreisObenU ||
                        Kind == tptKreisUntenU;
    if (circle) {
        // Circle kinds use a square with the shorter side, centred in R.
        const float d = std::min(R.Width, R.Height);
        R = TGPRectF(R.X + (R.Width - d) / 2, R.Y + (R.Height - d) / 2, d, d);
    }
    // Starting at 180 degrees puts the start at the left end; a positive sweep runs over the top
    // and a negative one under the bottom, so both halves run from left to right.
    Path.AddArc(R, 180, upperHalf ? 180 : -180);
}

std::unique_ptr<TGPGraphicsPath> CurvePath(const TPointFDynArray& Points, const TGPRectF& R)
{
    auto path = std::make_unique<TGPGraphicsPath>();
    const std::vector<TGPPointF> pts = ToRect(Points, R);
    // A cardinal spline with tension 0.5 that passes through every mapped point.
    path->AddCurve(pts.data(), int(pts.size()), 0.5f);
    return path;
}

bool WithinHandle(const TGPPointF& Mouse, const TGPPointF& P, float Size)
{
    // The handle is a square reaching Size to each side of P, edges included.
    return std::fabs(Mouse.X - P.X) <= Size && std::fabs(Mouse.Y - P.Y) <= Size;
}

}  // namespace

void InitTextInfo()
{
    // The order of entries fixes each kind's index in the list; the kind itself is stored in the
    // object slot.
    TextPfadTypTexte = std::make_unique<TStringList>();
    const struct {
        const char* Text;
        TTextPfadTyp Kind;
    } texts[] = {
        {"Obere Hälfte einer Ellipse (obere Objektfläche)", tptEllipseObenO},
        {"Obere Hälfte einer Ellipse (untere Objektfläche)", tptEllipseObenU},
        {"Untere Hälfte einer Ellipse (obere Objektfläche)", tptEllipseUntenO},
        {"Untere Hälfte einer Ellipse (untere Objektfläche)", tptEllipseUntenU},
        {"Obere Hälfte eines Kreises (obere Objektfläche)", tptKreisObenO},
        {"Obere Hälfte eines Kreises (untere Objektfläche)", tptKreisObenU},
        {"Untere Hälfte eines Kreises (obere Objektfläche)", tptKreisUntenO},
        {"Untere Hälfte eines Kreises (untere Objektfläche)", tptKreisUntenU},
        {"Eine Kurve mit %d Verlaufspunkten", tptKurve},
        {"Einer Bézierkurve mit einem Stützpunkt", tptBezier3},
        {"Einer Bézierkurve mit zwei Stützpunkten", tptBezier4},
        {"Zweier Bézierkurven mit je einem Stützpunkt", tptBezier5},
        {"Zweier Bézierkurven mit je zwei Stützpunkten", tptBezier7},
    };
    for (const auto& t : texts)
        TextPfadTypTexte->AddObject(QString::fromUtf8(t.Text), IntObject(t.Kind));
    // DrawPath draws the path with the red pen and the Bezier handle lines with the green dashed
    // pen.
    TextPathPen = std::make_unique<TGPPen>(0xFFFF0000, 1.0f);
    TextHandlePen = std::make_unique<TGPPen>(0xFF008000, 1.0f);
    TextHandlePen->SetDashStyle(DashStyleDash);
}

void DoneTextInfo()
{
    TextHandlePen.reset();
    TextPathPen.reset();
    TextPfadTypTexte.reset();
}

// The defaults are unit points that run from the middle of the left edge to the middle of the
// right edge; the curve and Bezier3 start with the same three points.
TTextInfo::TTextInfo()
    : FLFExChars(QStringLiteral(" \u00B7 ")),
      FCurvePts(Points({{0, 0.5f}, {0.5f, 0.2f}, {1, 0.5f}})),
      FBezier3Pts(Points({{0, 0.5f}, {0.5f, 0.2f}, {1, 0.5f}})),
      FBezier4Pts(Points({{0, 0.5f}, {0.25f, 0.2f}, {0.75f, 0.8f}, {1, 0.5f}})),
      FBezier5Pts(Points({{0, 0.5f}, {0.25f, 0.2f}, {0.5f, 0.5f}, {0.75f, 0.8f}, {1, 0.5f}})),
      FBezier7Pts(Points(
          {{0, 0.5f}, {0.17f, 0.2f}, {0.33f, 0.8f}, {0.5f, 0.5f}, {0.67f, 0.2f}, {0.83f, 0.8f}, {1, 0.5f}})),
      FStringFormat(std::make_unique<TGPStringFormat>(0))
{
}

// Each copy builds its own string format before Assign copies the remaining fields, so two objects
// never share FStringFormat.
TTextInfo::TTextInfo(const TTextInfo& Source) : TObject(), FStringFormat(std::make_unique<TGPStringFormat>(0))
{
    Assign(Source);
}

TTextInfo::~TTextInfo() = default;

void TTextInfo::Assign(const TTextInfo& TextInfo)
{
    // Returning on self-assignment skips a pointless copy of every list.
    if (&TextInfo == this)
        return;
    // FStringFormat is not copied; StringFormat() refills it from these fields on every call.
    FTextRichtung = TextInfo.FTextRichtung;
    FAlignmentV = TextInfo.FAlignmentV;
    FNeueAusricht = TextInfo.FNeueAusricht;
    FJustification = TextInfo.FJustification;
    FZeilenhoehe = TextInfo.FZeilenhoehe;
    FAddDescent = TextInfo.FAddDescent;
    FVarCharWidth = TextInfo.FVarCharWidth;
    FTextFill = TextInfo.FTextFill;
    FLFExchange = TextInfo.FLFExchange;
    FLFExChars = TextInfo.FLFExChars;
    FAlignmentH = TextInfo.FAlignmentH;
    FWordBreak = TextInfo.FWordBreak;
    FMultiLines = TextInfo.FMultiLines;
    FAngle = TextInfo.FAngle;
    FKreisTextArt = TextInfo.FKreisTextArt;
    FVonWinkel = TextInfo.FVonWinkel;
    FBisWinkel = TextInfo.FBisWinkel;
    FUmgekehrt = TextInfo.FUmgekehrt;
    FTextPfadTyp = TextInfo.FTextPfadTyp;
    FCurvePts = TextInfo.FCurvePts;
    FBezier3Pts = TextInfo.FBezier3Pts;
    FBezier4Pts = TextInfo.FBezier4Pts;
    FBezier5Pts = TextInfo.FBezier5Pts;
    FBezier7Pts = TextInfo.FBezier7Pts;
    FRotateChars = TextInfo.FRotateChars;
}

void TTextInfo::Read(TReader& Reader)
{
    // Parsing into a copy means an EReadError from ReadFields leaves this object untouched; Assign
    // runs only when the whole record was read.
    TTextInfo gelesen(*this);
    gelesen.ReadFields(Reader);
    Assign(gelesen);
}

// For versions 28 and later the order must match Write exactly; older versions skip or reinterpret
// parts as the version constants describe.
void TTextInfo::ReadFields(TReader& Reader)
{
    const int32_t v = LayoutVersion;
    if (v >= DirectionVersion)
        FTextRichtung = TTextRichtung(ReadOrdinal(Reader, trDeformiert + 1));
    if (v >= AlignmentVersion) {
        FAlignmentH = AlignmentOf(Reader.ReadInteger());
        FAlignmentV = AlignmentOf(Reader.ReadInteger());
    } else {
        FAlignmentH = OldHorzAlignment(Reader.ReadInteger());
        FAlignmentV = OldVertAlignment(Reader.ReadInteger());
    }
    FWordBreak = Reader.ReadBoolean();
    FMultiLines = Reader.ReadBoolean();
    if (v < FloatAngleVersion)
        FAngle = float(Reader.ReadInteger()) / 10;
    else
        FAngle = ReadFiniteSingle(Reader);
    if (v < DirectionVersion) {
        FNeueAusricht = false;
    } else {
        FNeueAusricht = Reader.ReadBoolean();
        FJustification = TBTJustification(ReadOrdinal(Reader, btjustHard + 1));
        // Older layouts stored no line height; the text object's reader
        // puts in the font's old one.
        FZeilenhoehe = v >= LineHeightVersion ? ReadFiniteSingle(Reader) : 0.0f;
        FAddDescent = Reader.ReadBoolean();
        FVarCharWidth = Reader.ReadBoolean();
        FTextFill = Reader.ReadBoolean();
        FLFExchange = Reader.ReadBoolean();
        FLFExChars = Reader.ReadString();
    }
    // Old records store a vertical flag after the angle; a set flag makes the direction
    // trSenkrecht.
    if (v < DirectionVersion && Reader.ReadBoolean())
        FTextRichtung = trSenkrecht;
    if (v >= CircleVersion) {
        // The circular flag is read after the vertical one, so when both are set trKreisfoermig
        // wins.
        if (v < DirectionVersion && Reader.ReadBoolean())
            FTextRichtung = trKreisfoermig;
        FKreisTextArt = TKreisTextArt(ReadOrdinal(Reader, ktaHalbUnten + 1));
        FVonWinkel = ReadFiniteSingle(Reader);
        FBisWinkel = ReadFiniteSingle(Reader);
        FUmgekehrt = Reader.ReadBoolean();
    }
    if (v < DirectionVersion) {
        // Old records derive the direction from the angle only when no flag has set it: 90 gives
        // trNachOben, 270 gives trNachUnten, and any other non-zero angle gives trGedreht; the
        // angle is kept as read.
        if (FTextRichtung == trNormal && FAngle != 0) {
            if (FAngle == 90)
                FTextRichtung = trNachOben;
            else if (FAngle == 270)
                FTextRichtung = trNachUnten;
            else
                FTextRichtung = trGedreht;
        }
    } else {
        // Each list replaces the current one, and its length comes from the record, so it may be
        // shorter than its kind needs; CreatePath checks that.
        FTextPfadTyp = TTextPfadTyp(ReadOrdinal(Reader, tptKreisUntenU + 1));
        ReadPointFArray(Reader, FCurvePts);
        ReadPointFArray(Reader, FBezier3Pts);
        ReadPointFArray(Reader, FBezier4Pts);
        ReadPointFArray(Reader, FBezier5Pts);
        ReadPointFArray(Reader, FBezier7Pts);
        FRotateChars = Reader.ReadBoolean();
    }
}

void TTextInfo::Write(TWriter& Writer) const
{
    // Always writes the newest layout, with every field of the version 28 order.
    Writer.WriteInteger(int32_t(FTextRichtung));
    Writer.WriteInteger(int32_t(FAlignmentH));
    Writer.WriteInteger(int32_t(FAlignmentV));
    Writer.WriteBoolean(FWordBreak);
    Writer.WriteBoolean(FMultiLines);
    Writer.WriteFloat(FAngle);
    Writer.WriteBoolean(FNeueAusricht);
    Writer.WriteInteger(int32_t(FJustification));
    Writer.WriteFloat(FZeilenhoehe);
    Writer.WriteBoolean(FAddDescent);
    Writer.WriteBoolean(FVarCharWidth);
    Writer.WriteBoolean(FTextFill);
    Writer.WriteBoolean(FLFExchange);
    Writer.WriteString(FLFExChars);
    Writer.WriteInteger(int32_t(FKreisTextArt));
    Writer.WriteFloat(FVonWinkel);
    Writer.WriteFloat(FBisWinkel);
    Writer.WriteBoolean(FUmgekehrt);
    Writer.WriteInteger(int32_t(FTextPfadTyp));
    WritePointFArray(Writer, FCurvePts);
    WritePointFArray(Writer, FBezier3Pts);
    WritePointFArray(Writer, FBezier4Pts);
    WritePointFArray(Writer, FBezier5Pts);
    WritePointFArray(Writer, FBezier7Pts);
    Writer.WriteBoolean(FRotateChars);
}

TGPStringFormat* TTextInfo::StringFormat()
{
    // The format is refreshed from the fields on each call; the returned pointer is owned by this
    // object.
    FStringFormat->SetAlignment(AktAlignmentH());
    FStringFormat->SetLineAlignment(FAlignmentV);
    // Without word break, lines do not wrap; multi lines switches the trimming from character to
    // word.
    FStringFormat->SetFormatFlags(FWordBreak ? 0 : StringFormatFlagsNoWrap);
    FStringFormat->SetTrimming(FMultiLines ? StringTrimmingEllipsisWord : StringTrimmingEllipsisCharacter);
    return FStringFormat.get();
}

StringAlignment TTextInfo::AktAlignmentH() const
{
    // The old scheme keeps the horizontal alignment itself; the new one derives it from the
    // justification, with full and hard justification mapped to near.
    if (!FNeueAusricht)
        return FAlignmentH;
    switch (FJustification) {
    case btjustCenter: return StringAlignmentCenter;
    case btjustRight: return StringAlignmentFar;
    default: return StringAlignmentNear;
    }
}

TAlignment TTextInfo::AktHorzAlignment() const
{
    if (FNeueAusricht) {
        switch (FJustification) {
        case btjustCenter: return taCenter;
        case btjustRight: return taRightJustify;
        default: return taLeftJustify;
        }
    }
    switch (FAlignmentH) {
    case StringAlignmentCenter: return taCenter;
    case StringAlignmentFar: return taRightJustify;
    default: return taLeftJustify;
    }
}

TBTJustification TTextInfo::AktJustification() const
{
    // Under the old scheme the justification is derived from AlignmentH, so full and hard
    // justification never come out of it.
    if (FNeueAusricht)
        return FJustification;
    switch (FAlignmentH) {
    case StringAlignmentCenter: return btjustCenter;
    case StringAlignmentFar: return btjustRight;
    default: return btjustLeft;
    }
}

void TTextInfo::SetHorzAlignment(StringAlignment Alignment)
{
    // Writes only the field of the active scheme; the other scheme's value is left as it was.
    if (!FNeueAusricht) {
        FAlignmentH = Alignment;
        return;
    }
    switch (Alignment) {
    case StringAlignmentCenter: FJustification = btjustCenter; break;
    case StringAlignmentFar: FJustification = btjustRight; break;
    default: FJustification = btjustLeft; break;
    }
}

float TTextInfo::AktAngle() const
{
    // Only trGedreht uses the stored angle; up and down are fixed at 90 and 270, and every other
    // direction reports 0.
    switch (FTextRichtung) {
    case trNachUnten: return 270;
    case trNachOben: return 90;
    case trGedreht: return FAngle;
    default: return 0;
    }
}

void TTextInfo::SetAngle(int32_t Value)
{
    // Value is in tenths: 125 gives 12.5 and selects trGedreht; 0 keeps the direction and resets
    // the angle to 45; 900 and 2700 select up or down and reset the angle to 45.
    FAngle = float(Value) / 10;
    if (FAngle == 0) {
        FAngle = 45;
    } else if (FAngle == 90) {
        FTextRichtung = trNachOben;
        FAngle = 45;
    } else if (FAngle == 270) {
        FTextRichtung = trNachUnten;
        FAngle = 45;
    } else {
        FTextRichtung = trGedreht;
    }
}

bool TTextInfo::OnlyOneLine(const QString& Text) const
{
    // Under the new scheme the text is a single line unless it contains a carriage return; a lone
    // line feed does not count.
    if (FNeueAusricht)
        return !Text.contains(QChar(13));
    return !FMultiLines;
}

QString TTextInfo::UseLFExChars() const
{
    // Empty when the exchange is off, or for directions such as vertical, circular and path text
    // that do not use the characters.
    if (!FLFExchange)
        return QString();
    switch (FTextRichtung) {
    case trNormal:
    case trNachUnten:
    case trNachOben:
    case trGedreht:
    case trFormFuellung:
        return FLFExChars;
    default:
        return QString();
    }
}

bool TTextInfo::CanEditTextPath() const
{
    // Only path text with a point-list kind can be edited; the arc kinds have no list.
    return FTextRichtung == trGeschwungen && KindPoints() != nullptr;
}

const TPointFDynArray* TTextInfo::KindPoints() const
{
    // Null for the arc kinds and for any value outside the known kinds.
    switch (FTextPfadTyp) {
    case tptKurve: return &FCurvePts;
    case tptBezier3: return &FBezier3Pts;
    case tptBezier4: return &FBezier4Pts;
    case tptBezier5: return &FBezier5Pts;
    case tptBezier7: return &FBezier7Pts;
    default: return nullptr;
    }
}

TPointFDynArray* TTextInfo::KindPoints()
{
    // Shares the lookup with the const overload and returns a writable pointer to the same member.
    return const_cast<TPointFDynArray*>(std::as_const(*this).KindPoints());
}

std::unique_ptr<TGPGraphicsPath> TTextInfo::CreatePath(const TGPRectF& TxtRect, float Offset) const
{
    // Values outside the known kinds yield null instead of a path.
    if (FTextPfadTyp < tptEllipseObenO || FTextPfadTyp > tptKreisUntenU)
        return nullptr;
    auto path = std::make_unique<TGPGraphicsPath>();
    if (IsArcKind(FTextPfadTyp)) {
        AddArcPath(*path, FTextPfadTyp, TxtRect, Offset);
        return path;
    }
    const std::vector<TGPPointF> p = ToRect(*KindPoints(), TxtRect);
    // A list read from a file may be short; a path needs its points.
    const size_t needed[] = {3, 3, 4, 5, 7};
    // The table is indexed by distance from tptKurve, in the order curve, Bezier3, Bezier4,
    // Bezier5, Bezier7; a short list gives an empty path.
    if (p.size() < needed[FTextPfadTyp - tptKurve])
        return path;
    switch (FTextPfadTyp) {
    case tptKurve: path->AddCurve(p.data(), int(p.size()), 0.5f); break;
    // One control point is used twice, which gives a cubic segment shaped by a single control
    // point.
    case tptBezier3: path->AddBezier(p[0], p[1], p[1], p[2]); break;
    case tptBezier4: path->AddBezier(p[0], p[1], p[2], p[3]); break;
    case tptBezier5:
        // Two such segments meet at p[2], the joint that the second segment starts from.
        path->AddBezier(p[0], p[1], p[1], p[2]);
        path->AddBezier(p[2], p[3], p[3], p[4]);
        break;
    case tptBezier7:
        // Two full cubic segments share p[3].
        path->AddBezier(p[0], p[1], p[2], p[3]);
        path->AddBezier(p[3], p[4], p[5], p[6]);
        break;
    default: break;
    }
    return path;
}

void TTextInfo::DrawPath(TMyGraphics& Graphics, const TGPRectF& TxtRect, float Size) const
{
    // Drawing always uses offset 0, so arcs come out unshifted.
    const std::unique_ptr<TGPGraphicsPath> path = CreatePath(TxtRect, 0);
    if (!path)
        return;
    Graphics.DrawPath(TextPathPen.get(), path.get());
    const TPointFDynArray* points = KindPoints();
    // Arcs draw only their path, without handles.
    if (!points || points->empty())
        return;
    const std::vector<TGPPointF> p = ToRect(*points, TxtRect);
    const int n = int(p.size());
    std::vector<std::pair<int, int>> handles;
    switch (FTextPfadTyp) {
    // Each pair joins an end or joint point with its control point.
    case tptBezier3: handles = {{0, 1}, {1, 2}}; break;
    case tptBezier4: handles = {{0, 1}, {2, 3}}; break;
    case tptBezier5: handles = {{0, 1}, {1, 2}, {2, 3}, {3, 4}}; break;
    case tptBezier7: handles = {{0, 1}, {2, 3}, {3, 4}, {5, 6}}; break;
    default: break;
    }
    // Pairs beyond a short list are skipped.
    for (const auto& [a, b] : handles)
        if (b < n)
            Graphics.DrawLine(TextHandlePen.get(), p[a], p[b]);
    for (int i = 0; i < n; ++i) {
        const TGPPointF c = p[i];
        // The ends get a diamond that reaches Size from the centre; inner points get a circle of
        // diameter 2 * Size + 1, e.g. 9 for Size 4, filled with the shared brush.
        if (i == 0 || i == n - 1) {
            const TGPPointF diamond[4] = {
                {c.X - Size, c.Y}, {c.X, c.Y - Size}, {c.X + Size, c.Y}, {c.X, c.Y + Size}};
            Graphics.FillPolygon(GPSharedBrush.get(), diamond, 4);
        } else {
            const float d = 2 * Size + 1;
            Graphics.FillEllipse(GPSharedBrush.get(), c.X - d / 2, c.Y - d / 2, d, d);
        }
    }
}

int TTextInfo::FindCtrlPoint(const TGPPointF& MousePos, const TGPRectF& TxtRect, float Size) const
{
    const TPointFDynArray* points = KindPoints();
    // -2 means no point was hit, which is also the result when the kind has no list.
    if (!points || points->empty())
        return -2;
    const int n = int(points->size());
    // Points are checked in order, so where handles overlap the lower index wins.
    for (int i = 0; i < n - 1; ++i)
        if (WithinHandle(MousePos, ToRect((*points)[i], TxtRect), Size))
            return i;
    // The last point reports -1 instead of its index; PointMove treats negative indices as the
    // last point.
    return WithinHandle(MousePos, ToRect((*points)[n - 1], TxtRect), Size) ? -1 : -2;
}

bool TTextInfo::CurveIsHit(const TGPPointF& MousePos, const TGPRectF& TxtRect) const
{
    // Always tests the free curve list, whatever kind is selected.
    const std::unique_ptr<TGPGraphicsPath> path = CurvePath(FCurvePts, TxtRect);
    const TGPPen pen = HitPen();
    path->Widen(&pen, nullptr, HitFlatness);
    return path->IsVisible(MousePos);
}

int TTextInfo::PointAdd(const TGPPointF& MousePos, const TGPRectF& TxtRect)
{
    const int count = int(FCurvePts.size());
    // Only the free curve gains points; -1 means nothing was inserted.
    if (FTextPfadTyp != tptKurve || count < 2)
        return -1;
    const std::unique_ptr<TGPGraphicsPath> path = CurvePath(FCurvePts, TxtRect);
    // Flattening turns the spline into a polyline whose segments can be tested one at a time.
    path->Flatten(nullptr, HitFlatness);
    const int n = path->GetPointCount();
    std::vector<TGPPointF> poly(n);
    path->GetPathPoints(poly.data(), n);
    const TGPPen pen = HitPen();
    // idx is the list position where a point inserted on the current stretch would go, starting
    // between points 0 and 1.
    int idx = 1;
    int hit = -1;
    for (int j = 0; j + 1 < n && hit < 0; ++j) {
        TGPGraphicsPath segment;
        segment.AddLine(poly[j], poly[j + 1]);
        segment.Widen(&pen, nullptr, HitFlatness);
        if (segment.IsVisible(MousePos)) {
            hit = idx;
            break;
        }
        // When a segment ends within 0.5 of control point idx, the walk has passed that point and
        // later hits belong to the next stretch.
        const TGPPointF cp = ToRect(FCurvePts[idx], TxtRect);
        if (idx < count - 1 && std::hypot(poly[j + 1].X - cp.X, poly[j + 1].Y - cp.Y) <= 0.5f)
            ++idx;
    }
    // hit stays -1 when no segment was hit; a hit is always 1 or more, so the ends are never
    // displaced.
    if (hit < 1)
        return -1;
    // Converts the mouse position back to unit coordinates: (75, 32) in a 100 by 100 rectangle
    // becomes (0.75, 0.32).
    const TGPPointF unit((MousePos.X - TxtRect.X) / TxtRect.Width, (MousePos.Y - TxtRect.Y) / TxtRect.Height);
    FCurvePts.insert(FCurvePts.begin() + hit, unit);
    return hit;
}

void TTextInfo::PointDel(int PointIdx)
{
    // Only the free curve has points to add and delete; the Bézier kinds
    // keep their fixed number of points.
    const int count = int(FCurvePts.size());
    // The ends stay fixed and at least three points remain, so a three-point curve cannot lose a
    // point.
    if (FTextPfadTyp != tptKurve || count < 4 || PointIdx < 1 || PointIdx > count - 2)
        return;
    FCurvePts.erase(FCurvePts.begin() + PointIdx);
}

void TTextInfo::PointMove(const TGPPointF& MousePos, const TGPRectF& TxtRect, int PointIdx)
{
    TPointFDynArray* points = KindPoints();
    // Arcs have no list, and an index past the end is ignored.
    if (!points || points->empty() || PointIdx >= int(points->size()))
        return;
    const float u = (MousePos.X - TxtRect.X) / TxtRect.Width;
    const float v = (MousePos.Y - TxtRect.Y) / TxtRect.Height;
    // Negative indices, such as the -1 that FindCtrlPoint gives, select the last point.
    if (PointIdx <= 0 || PointIdx == int(points->size()) - 1) {
        // The ends stay at the left and right edge and inside the rectangle.
        TGPPointF& p = PointIdx == 0 ? points->front() : points->back();
        // End points keep their X and have their Y clamped into 0..1: a mouse Y of 140 in a
        // rectangle of height 100 gives 1.
        p.Y = std::clamp(v, 0.0f, 1.0f);
        return;
    }
    (*points)[PointIdx] = TGPPointF(u, v);
}
