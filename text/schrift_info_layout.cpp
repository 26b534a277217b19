/*
 * Builds the outline path of a text and its character list for a drawing object, then paints it.
 * CreateTextChars picks one of several layouts: on a circle, one character per line, along a
 * curve, in an envelope form, or as straight block text. Each layout fills TextPath with the
 * finished, turned outline and sets TextBounds to the box the composite fill later uses, so the
 * turn at which the bounds are taken must match the turn PaintCompositeFill applies. PaintText
 * lays text out by the older scheme and hands the result to PaintTextChars.
 */
#include "text/schrift_info.h"

#include "drawing/gp_envelope_text.h"
#include "drawing/gp_paths.h"
#include "drawing/gp_rects.h"
#include "drawing/gp_text_measure.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_font.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/gp_string_format.h"
#include "text/char_paths.h"
#include "text/font_info.h"
#include "text/line_layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Used both for RotatedRectFBounds, which takes radians, and for the cos/sin placement of circle
// characters.
constexpr double DegToRad = std::numbers::pi / 180;

// A path turned by Angle degrees about Center; angles count
// counter-clockwise on the page, so the path turns by -Angle.
void TurnPath(TGPGraphicsPath& Path, float Angle, const TGPPointF& Center)
{
    // A zero angle leaves the path untouched, so unturned layouts cost no transform.
    if (Angle != 0)
        RotateAt(Path, -Angle, Center);
}

TGPRectF PathBounds(const TGPGraphicsPath& Path)
{
    TGPRectF Bounds;
    Path.GetBounds(Bounds);
    return Bounds;
}

// The font's family, or Arial when its name gives none.
std::unique_ptr<TGPFontFamily> FamilyOrArial(const TFontInfo& FontInfo)
{
    auto Family = FontInfo.CreateFamily();
    if (!Family->IsAvailable())
        Family = std::make_unique<TGPFontFamily>(QStringLiteral("Arial"));
    return Family;
}

}  // namespace

std::unique_ptr<TGPTextCharPaths> TSchriftInfo::CreateTextChars(TMyGraphics& Graphics, const QString& Text,
                                                                const TGPRectF& TxtRect, const TFontInfo& FontInfo,
                                                                TTextInfo& TextInfo, float FldAngle,
                                                                TGPGraphicsPath& TextPath, const TGPPointF& FldCenter,
                                                                const TGPPointF& RotCenter, TGPRectF& TextBounds) const
{
    const TTextRichtung Richtung = TextInfo.TextRichtung();
    // The order of the test keeps OnlyOneLine from being asked for circular text, where it plays
    // no part.
    const bool OneLine = Richtung != trKreisfoermig && TextInfo.OnlyOneLine(Text);
    std::unique_ptr<TGPTextCharPaths> Chars;
    // Circular text always goes to CircleLayout. One-line vertical text becomes one character per
    // line before the straight layout, and one-line curved text follows a path. Anything else,
    // including multi-line vertical or curved text, is laid out straight as given.
    if (Richtung == trKreisfoermig)
        Chars = CircleLayout(Graphics, Text, TxtRect, FontInfo, TextInfo, FldAngle, TextPath, TextBounds);
    else if (OneLine && Richtung == trSenkrecht)
        Chars = StraightLayout(Graphics, CharsToLines(Text), TxtRect, FontInfo, TextInfo, FldAngle,
                               TextInfo.AktAngle(), TextPath, FldCenter, RotCenter, TextBounds, false);
    else if (OneLine && Richtung == trGeschwungen)
        Chars = PathLayout(Graphics, Text, TxtRect, FontInfo, TextInfo, FldAngle, TextPath, TextBounds);
    else
        Chars = StraightLayout(Graphics, Text, TxtRect, FontInfo, TextInfo, FldAngle, TextInfo.AktAngle(), TextPath,
                               FldCenter, RotCenter, TextBounds, false);
    // Cycling colours need one section per character; every other look
    // wants overlapping strokes merged.
    if (FTextFuellung != tfMehrfarbig && FTextOutline != toMultiColor)
        TextPath.Outline(nullptr, 0.1f);
    return Chars;
}

std::unique_ptr<TGPTextCharPaths> TSchriftInfo::CreateTextChars(TMyGraphics& Graphics, const QString& Text,
                                                                const TGPRectF& TxtRect, const TFontInfo& FontInfo,
                                                                TTextInfo& TextInfo, float FldAngle, float TxtRotate,
                                                                TGPGraphicsPath& TextPath, const TGPPointF& FldCenter,
                                                                const TGPPointF& RotCenter, TGPRectF& TextBounds) const
{
    // Unlike the overload above, the text's turn comes from the caller rather than AktAngle().
    // Circle and curve layouts are never used here, and the outline is not merged afterwards.
    const QString Lines =
        TextInfo.OnlyOneLine(Text) && TextInfo.TextRichtung() == trSenkrecht ? CharsToLines(Text) : Text;
    return StraightLayout(Graphics, Lines, TxtRect, FontInfo, TextInfo, FldAngle, TxtRotate, TextPath, FldCenter,
                          RotCenter, TextBounds, false);
}

std::unique_ptr<TGPTextCharPaths> TSchriftInfo::CreateTextChars(TMyGraphics&, const QString& Text,
                                                                const TGPRectF& OutRect,
                                                                const TGPGraphicsPath& FormPath,
                                                                const TFontInfo& FontInfo, const TTextInfo& TextInfo,
                                                                float FldAngle, TGPGraphicsPath& TextPath,
                                                                TGPRectF& TextBounds) const
{
    TextPath.Reset();
    TGPEnvelopeText Envelope(FormPath, 2.5f);
    Envelope.SetFont(FontInfo.GetLogFont(), true);
    float LineHeight = TextInfo.Zeilenhoehe();
    // The envelope layout uses the form path instead of a rectangle; hard justification is the
    // only alignment choice it takes.
    Envelope.GetEnvelopeText(&TextPath, Text, TextInfo.Justification() == btjustHard, TextInfo.VarCharWidth(),
                             TextInfo.TextFill(), TextInfo.UseLFExChars(), LineHeight);

    TGPGraphicsPath RotPath;
    // TwistedChars reads the laid-out TextPath and writes the twisted characters into RotPath.
    // TextPath may only be reset after this call, and is then rebuilt from RotPath.
    auto Chars = TwistedChars(TextPath, RotPath, OutRect, LineHeight);
    const TGPPointF Center = RectFCenter(OutRect);
    TextPath.Reset();
    // A composite fill that turns with the object or the text needs the upright bounds, taken
    // before the object's turn. Every other look takes the bounds of the turned outline. With
    // FldAngle 0 both branches give the same result.
    const bool FillTurnsWithText =
        FTextFuellung == tfFuellung && (FTextRotFuellung == trfFeld || FTextRotFuellung == trfText);
    if (FillTurnsWithText && FldAngle != 0) {
        TextBounds = PathBounds(RotPath);
        TurnPath(RotPath, FldAngle, Center);
        TextPath.AddPath(RotPath, false);
    } else {
        TurnPath(RotPath, FldAngle, Center);
        TextPath.AddPath(RotPath, false);
        TextBounds = PathBounds(TextPath);
    }
    return Chars;
}

std::unique_ptr<TGPTextCharPaths> TSchriftInfo::TwistedChars(const TGPGraphicsPath& TextPath,
                                                             TGPGraphicsPath& RotPath, const TGPRectF& TxtRect,
                                                             float LineHeight) const
{
    // The per-character turn and offset settings travel with every layout that goes through here.
    // RotPath receives the twisted outline.
    return std::make_unique<TGPTextCharPaths>(TextPath, FCharRotate, FCharOffset, FCharRotates, FCharOffsets,
                                              RotPath, TxtRect, LineHeight);
}

std::unique_ptr<TGPTextCharPaths> TSchriftInfo::StraightLayout(TMyGraphics& Graphics, const QString& Text,
                                                               const TGPRectF& TxtRect, const TFontInfo& FontInfo,
                                                               TTextInfo& TextInfo, float FldAngle, float TxtRotate,
                                                               TGPGraphicsPath& TextPath, const TGPPointF& FldCenter,
                                                               const TGPPointF& RotCenter, TGPRectF& TextBounds,
                                                               bool OlderScheme) const
{
    // A turned text is laid out upright in the rectangle its turn covers.
    TGPRectF R = TxtRect;
    if (TxtRotate != 0)
        R = RotatedRectFBounds(TxtRect, TxtRotate * DegToRad);

    TextPath.Reset();
    float LineHeight = 0;
    // PaintText passes OlderScheme true, so the block-text branch runs only for CreateTextChars
    // callers. Only the other branch removes U+00A6; block text gets the text unchanged.
    if (TextInfo.NeueAusricht() && !OlderScheme) {
        // Block text is fitted into a rectangle shrunk by 0.1 on each side. The older scheme
        // instead grows it by a sixth of the font size times Faktor(): for SizeMM 6 and Faktor 2,
        // Grow is 6*2/6 = 2.
        InflateRectF(R, -0.1f, -0.1f);
        TGPBlockText Block;
        Block.SetFont(FontInfo.GetLogFont(), true);
        LineHeight = TextInfo.Zeilenhoehe();
        Block.GetBlockText(&TextPath, Text, R, TextInfo.Justification(), TextInfo.AlignmentV(),
                           TextInfo.AddDescent(), TextInfo.VarCharWidth(), TextInfo.TextFill(),
                           TextInfo.UseLFExChars(), TextBounds, LineHeight);
    } else {
        const float Grow = FontInfo.SizeMM() * Graphics.Faktor() / 6;
        InflateRectF(R, Grow, Grow);
        const auto Family = FamilyOrArial(FontInfo);
        QString Plain = Text;
        Plain.remove(QChar(0x00A6));
        TextPath.AddString(Plain, -1, Family.get(), FontInfo.GPStyle(), FontInfo.SizeMM(), R,
                           TextInfo.StringFormat());
        const auto Font = Graphics.CreateFont(Family.get(), FontInfo.SizeMM(), FontInfo.GPStyle());
        // Line height here comes from the font's own height, whereas the block branch takes
        // Zeilenhoehe().
        LineHeight = Font->GetHeight(&Graphics);
    }

    TGPGraphicsPath RotPath;
    // TwistedChars gets the caller's TxtRect, not the enlarged or turned R used for the layout.
    auto Chars = TwistedChars(TextPath, RotPath, TxtRect, LineHeight);

    TextPath.Reset();
    // The bounds are sampled at the stage matching the fill's turn. For trfText they are taken
    // before any turn, for trfFeld after the text's own turn, and for trfKeine and trfZeichen
    // after both turns. PaintCompositeFill turns the context to match.
    if (FTextRotFuellung == trfText)
        TextBounds = PathBounds(RotPath);
    // The text turns about RotCenter before the object turns about FldCenter. Turns about
    // different centres do not commute, so swapping them would shift the text.
    TurnPath(RotPath, TxtRotate, RotCenter);
    if (FTextRotFuellung == trfFeld)
        TextBounds = PathBounds(RotPath);
    TurnPath(RotPath, FldAngle, FldCenter);
    TextPath.AddPath(RotPath, false);
    if (FTextRotFuellung == trfKeine || FTextRotFuellung == trfZeichen)
        TextBounds = PathBounds(TextPath);
    return Chars;
}

std::unique_ptr<TGPTextCharPaths> TSchriftInfo::CircleLayout(TMyGraphics& Graphics, const QString& Text,
                                                             const TGPRectF& TxtRect, const TFontInfo& FontInfo,
                                                             const TTextInfo& TextInfo, float FldAngle,
                                                             TGPGraphicsPath& TextPath, TGPRectF& TextBounds) const
{
    // Angles run with y pointing down, so 270 is the top of the circle. The default is the upper
    // half from 181 to 359; the lower half starts at 179 and runs the other way.
    float A0 = 181, A1 = 359;
    bool Clockwise = true;
    switch (TextInfo.KreisTextArt()) {
    case ktaHalbOben: break;
    case ktaHalbUnten:
        A0 = 179;
        Clockwise = false;
        break;
    case ktaVollkreis:
        A0 = TextInfo.VonWinkel();
        A1 = TextInfo.BisWinkel();
        Clockwise = !TextInfo.Umgekehrt();
        break;
    }
    const TGPPointF Center = RectFCenter(TxtRect);
    const float Radius = std::min(TxtRect.Width, TxtRect.Height) / 2;
    // This moves an end angle such as 359 to -1. For the upper half, centring then gives
    // (−1+181)/2 − Span/2 + 180 = 270 − Span/2, so the line straddles the top.
    if (A1 > 0)
        A1 -= 360;

    auto Chars = std::make_unique<TGPTextCharPaths>();
    const auto Font = FontInfo.CreateFont(Graphics);
    // Each further line sits one such height nearer the centre, because R shrinks by LineHeight
    // after every line.
    const float LineHeight = Graphics.TextSize(QStringLiteral("Xy"), Font.get()).Height;
    TTextLines Lines;
    SplitCircularText(Graphics, Font.get(), Text, Radius, A0, A1, TextInfo.WordBreak(), Lines);

    const auto Family = FontInfo.CreateFamily();
    const int Style = FontInfo.GPStyle();
    const float Em = FontInfo.SizeMM();
    TGPStringFormat Centred;
    Centred.SetAlignment(StringAlignmentCenter);
    Centred.SetLineAlignment(StringAlignmentCenter);
    TGPGraphicsPath BoxPath;
    // One common box from a sample with a tall capital and a descender is passed for every
    // character, instead of each glyph's own bounds.
    BoxPath.AddString(QStringLiteral("|Äy"), -1, Family.get(), Style, Em, TGPPointF{0, 0}, &Centred);
    const TGPRectF LineBox = PathBounds(BoxPath);

    const float Step = Clockwise ? 1.0f : -1.0f;
    float R = Radius;
    for (const TTextLine& Line : Lines) {
        const float DegLen = R * 2 * std::numbers::pi_v<float> / 360;
        const float Span = Line.tlLength / DegLen;
        float Alpha = A0;
        switch (TextInfo.AktHorzAlignment()) {
        case taLeftJustify: break;
        case taRightJustify: Alpha = Clockwise ? A1 - Span : A1 + Span; break;
        case taCenter: Alpha = Clockwise ? (A1 + A0) / 2 - Span / 2 + 180 : (A1 + A0) / 2 + Span / 2; break;
        }
        // Characters are added centred, so their centres sit half a line inside the line's outer
        // radius.
        const float Baseline = R - LineHeight / 2;
        for (qsizetype K = 0; K < Line.tlText.size(); ++K) {
            // Characters beyond the measured widths advance by nothing.
            const float Width = size_t(K) < Line.tlWidths.size() ? Line.tlWidths[size_t(K)] : 0;
            const QChar Ch = Line.tlText[K];
            // Spaces only advance the angle and add no character path.
            if (Ch == QLatin1Char(' ')) {
                Alpha += Step * Width / DegLen;
                continue;
            }
            // Half the width is added before placing and half after, so each character sits at the
            // middle of its own arc.
            Alpha += Step * Width / DegLen / 2;
            TGPGraphicsPath CharPath;
            CharPath.AddString(QString(Ch), 1, Family.get(), Style, Em, TGPPointF{0, 0}, &Centred);
            const double Rad = Alpha * DegToRad;
            const TGPPointF Pos{float(Center.X + Baseline * std::cos(Rad)), float(Center.Y + Baseline * std::sin(Rad))};
            // The character is upright at the middle of its half. Clockwise at Alpha 270 the turn
            // is 270 − 270 = 0, and counter-clockwise at Alpha 90 it is 90 − 90 = 0.
            Chars->AddCharPath(CharPath, Pos, (Clockwise ? 270 : 90) - Alpha, LineBox);
            Alpha += Step * Width / DegLen / 2;
        }
        R -= LineHeight;
    }

    Chars->GetTextPath(TextPath);
    // The bounds are taken before the object's turn, so they stay upright in the object's frame.
    TextBounds = PathBounds(TextPath);
    TurnPath(TextPath, FldAngle, Center);
    return Chars;
}

std::unique_ptr<TGPTextCharPaths> TSchriftInfo::PathLayout(TMyGraphics& Graphics, const QString& Text,
                                                           const TGPRectF& TxtRect, const TFontInfo& FontInfo,
                                                           const TTextInfo& TextInfo, float FldAngle,
                                                           TGPGraphicsPath& TextPath, TGPRectF& TextBounds) const
{
    QString Line = Text;
    // Line breaks become spaces, so the whole text runs along one path.
    Line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    const auto Family = FontInfo.CreateFamily();
    const int Style = FontInfo.GPStyle();
    const float Height = Graphics.TextSize(Line, Family.get(), FontInfo.SizeMM(), Style).Height;

    TextPath.Reset();
    // If no path can be made, the result is an empty character list with empty bounds and an empty
    // TextPath.
    const auto Path = TextInfo.CreatePath(TxtRect, 0.6f * Height);
    if (!Path) {
        TextBounds = TGPRectF{};
        return std::make_unique<TGPTextCharPaths>();
    }
    auto Chars = std::make_unique<TGPTextCharPaths>(Graphics, *Path, Line, Family.get(), FontInfo.SizeMM(), Style,
                                                    TextInfo.RotateChars(), TextInfo.AktHorzAlignment());
    // Twisting is applied only when a per-character turn or offset is switched on.
    if (FCharRotate || FCharOffset)
        Chars->TwistChars(FCharRotate, FCharOffset, FCharRotates, FCharOffsets);
    Chars->GetTextPath(TextPath);
    TextBounds = PathBounds(TextPath);
    TurnPath(TextPath, FldAngle, RectFCenter(TxtRect));
    return Chars;
}

void TSchriftInfo::PaintText(TMyGraphics& Graphics, const QString& Text, const TGPRectF& FldRect,
                             const TGPRectF& TxtRect, const TFontInfo& FontInfo, TTextInfo& TextInfo, float FldAngle,
                             float TxtRotate, const TGPPointF& TxtRotCenter, ARGB TextColor) const
{
    TGPGraphicsPath TextPath;
    TGPRectF TextBounds;
    // Painting uses the older layout scheme and turns the object about the centre of FldRect. The
    // merge of overlapping strokes done in CreateTextChars is not applied here.
    auto Chars = StraightLayout(Graphics, Text, TxtRect, FontInfo, TextInfo, FldAngle, TxtRotate, TextPath,
                                RectFCenter(FldRect), TxtRotCenter, TextBounds, true);
    PaintTextChars(Graphics, *Chars, TextPath, TextBounds, FldRect, TxtRect, FontInfo, TextInfo, FldAngle, TxtRotate,
                   TxtRotCenter, TextColor);
}
