#include "text/schrift_info.h"

#include "decoration/fill_info.h"
#include "decoration/tests/render_probe.h"
#include "drawing/band_fills.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_matrix.h"
#include "platform/gdiplus/gp_path.h"
#include "text/char_paths.h"
#include "text/font_info.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

// The bitmap is 120 × 120 pixels with the object's centre, the origin of
// painting, at its middle.
constexpr int kSize = 120;
constexpr float kMid = 60;

constexpr ARGB Red = 0xFFFF0000;
constexpr ARGB Green = 0xFF00FF00;
constexpr ARGB Blue = 0xFF0000FF;

// Squares as characters, each a closed figure ended by a marker, so that
// every pixel of the drawing follows from the geometry.
TGPGraphicsPath Squares(const std::vector<TGPRectF>& Boxes)
{
    TGPGraphicsPath Path;
    for (const TGPRectF& Box : Boxes) {
        Path.AddRectangle(Box);
        Path.SetMarker();
    }
    return Path;
}

// Five characters on one line: x from -45 in steps of 18, y from -5, 10 × 10.
TGPRectF Box(int K)
{
    return {float(-45 + 18 * K), -5, 10, 10};
}

TGPGraphicsPath FiveChars()
{
    return Squares({Box(0), Box(1), Box(2), Box(3), Box(4)});
}

// A laid-out text and what painting it needs besides the effects.
struct TPainting {
    explicit TPainting(TGPGraphicsPath Path) : Text(std::move(Path))
    {
        Text.GetBounds(Bounds);
        // As the layout builds them: each character boxed by its bounds.
        TGPGraphicsPath RotPath;
        Chars = std::make_unique<TGPTextCharPaths>(Text, false, false, TSingleDynArray{}, TPointFDynArray{}, RotPath,
                                                   Bounds, 12.f);
    }

    std::unique_ptr<TGPBitmap> Paint(const TSchriftInfo& Info, float FldAngle = 0, ARGB TextColor = 0)
    {
        return Render(kSize, kSize, [&](TMyGraphics& G) {
            G.TranslateTransform(kMid, kMid);
            Info.PaintTextChars(G, *Chars, Text, Bounds, FldRect, Bounds, Font, Frame, FldAngle, 0, TGPPointF{0, 0},
                                TextColor);
        });
    }

    TGPGraphicsPath Text;
    TGPRectF Bounds;
    std::unique_ptr<TGPTextCharPaths> Chars;
    TGPRectF FldRect{-50, -20, 100, 40};
    TFontInfo Font{QStringLiteral("Arial"), 10, 0xFF102030};
    TTextInfo Frame;
};

// The pixel whose top-left corner is (X, Y) in the object's coordinates.
ARGB At(const TGPBitmap& Bitmap, float X, float Y)
{
    return PixelAt(Bitmap, int(X + kMid), int(Y + kMid));
}

bool Clear(ARGB Pixel)
{
    return (Pixel >> 24) == 0;
}

// Whether a pixel is mostly of one primary colour.
bool Reddish(ARGB P)
{
    return (P >> 24) > 40 && ((P >> 16) & 0xFF) > 200 && (P & 0xFF) < 60;
}

bool Bluish(ARGB P)
{
    return (P >> 24) > 40 && (P & 0xFF) > 200 && ((P >> 16) & 0xFF) < 60;
}

TEST(TextPainting, ShadowLiesTowardsItsDirectionAndNeverInsideTheCharacters)
{
    TPainting P(FiveChars());
    TSchriftInfo Info;
    Info.SetTextFuellung(tfOhne);
    Info.SetTextEffekt(teSchatten);
    Info.SetEffektRichtung(sdTopLeft);
    Info.SetBreiteSchatten(2);
    Info.SetFarbeSchatten(Blue);
    const auto Bitmap = P.Paint(Info);
    const ARGB Shadow = 0x600000FF;
    for (int K = 0; K < 5; ++K) {
        const TGPRectF B = Box(K);
        const float Right = B.X + B.Width, Bottom = B.Y + B.Height, MidY = B.Y + 4, MidX = B.X + 4;
        // Two units to the left and two above.
        EXPECT_COLOUR(At(*Bitmap, B.X - 2, MidY), Shadow, 2);
        EXPECT_COLOUR(At(*Bitmap, B.X - 1, MidY), Shadow, 2);
        EXPECT_COLOUR(At(*Bitmap, MidX, B.Y - 2), Shadow, 2);
        EXPECT_COLOUR(At(*Bitmap, MidX, B.Y - 1), Shadow, 2);
        EXPECT_TRUE(Clear(At(*Bitmap, B.X - 3, MidY))) << K;
        EXPECT_TRUE(Clear(At(*Bitmap, MidX, B.Y - 3))) << K;
        // Not inside the characters, not right of or below them.
        EXPECT_TRUE(Clear(At(*Bitmap, MidX, MidY))) << K;
        EXPECT_TRUE(Clear(At(*Bitmap, B.X, B.Y))) << K;
        EXPECT_TRUE(Clear(At(*Bitmap, Right - 3, Bottom - 3))) << K;
        EXPECT_TRUE(Clear(At(*Bitmap, Right, MidY))) << K;
        EXPECT_TRUE(Clear(At(*Bitmap, MidX, Bottom))) << K;
    }
}

TEST(TextPainting, ReliefAndEngravingPutLightAndDarkOnOppositeSides)
{
    TPainting P(FiveChars());
    TSchriftInfo Info;
    Info.SetTextFuellung(tfOhne);
    Info.SetBreiteRelief(2);
    Info.SetFarbeHell(Red);
    Info.SetFarbeDunkel(Blue);
    const TGPRectF B = Box(2);
    const float MidY = B.Y + 4;
    for (TTextEffekt Effekt : {teRelief, teGravur}) {
        Info.SetTextEffekt(Effekt);
        const auto Bitmap = P.Paint(Info);
        const ARGB Left = At(*Bitmap, B.X - 1, MidY);
        const ARGB Right = At(*Bitmap, B.X + B.Width, MidY);
        // Bottom right: the light lies up and left, the dark down and
        // right; engraved the other way round.
        EXPECT_TRUE(Effekt == teRelief ? Reddish(Left) : Bluish(Left)) << std::hex << Left;
        EXPECT_TRUE(Effekt == teRelief ? Bluish(Right) : Reddish(Right)) << std::hex << Right;
        EXPECT_TRUE(Clear(At(*Bitmap, B.X + 4, MidY)));
    }
}

TEST(TextPainting, MultiColourOutlineCyclesOrSwingsPerCharacter)
{
    TPainting P(FiveChars());
    TSchriftInfo Info;
    Info.SetTextFuellung(tfOhne);
    Info.SetTextOutline(toMultiColor);
    Info.SetMehrfarbenUL({Red, Green, Blue});
    Info.SetBreiteUL1(4);
    for (bool Swing : {false, true}) {
        Info.SetMFUmrissOsz(Swing);
        const auto Bitmap = P.Paint(Info);
        const std::vector<ARGB> Expected =
            Swing ? std::vector<ARGB>{Red, Green, Blue, Green, Red} : std::vector<ARGB>{Red, Green, Blue, Red, Green};
        for (int K = 0; K < 5; ++K) {
            const TGPRectF B = Box(K);
            EXPECT_EQ(At(*Bitmap, B.X - 1, B.Y + 4), Expected[size_t(K)]) << K << " " << Swing;
            EXPECT_EQ(At(*Bitmap, B.X + B.Width, B.Y + 4), Expected[size_t(K)]) << K << " " << Swing;
            EXPECT_TRUE(Clear(At(*Bitmap, B.X + 4, B.Y + 4))) << K;
        }
    }
    // Without colours there is no outline.
    Info.SetMehrfarbenUL({});
    EXPECT_TRUE(AllTransparent(*P.Paint(Info)));
}

TEST(TextPainting, FillKindDecidesWhetherTheBackgroundIsCutByTheCharacters)
{
    struct Case {
        TTextFuellung Fill;
        TTextHintergrund Background;
        bool Cut;
    };
    for (const Case& C : {Case{tfOhne, thOversized, false}, Case{tfHintergrund, thOversized, true},
                          Case{tfMaske, thOversized, true}, Case{tfOhne, thPolygon, false},
                          Case{tfHintergrund, thPolygon, true}}) {
        TPainting P(FiveChars());
        TSchriftInfo Info;
        Info.SetTextFuellung(C.Fill);
        Info.SetTextHG(C.Background);
        Info.SetRelSizeHGOversized(0.8f);  // 8 wide at 10 points: 4 beyond the outline
        Info.SetSmoothHGPolygon(0);
        Info.SetTextHGForm(sfRectangle);
        const ARGB Colour = C.Background == thOversized ? Info.FarbeHGOversized() : Info.FarbeHGPolygon();
        const auto Bitmap = P.Paint(Info);
        for (int K = 0; K < 5; ++K) {
            const TGPRectF B = Box(K);
            EXPECT_COLOUR(At(*Bitmap, B.X - 2, B.Y + 4), Colour, 3);
            EXPECT_COLOUR(At(*Bitmap, B.X + B.Width + 1, B.Y + 4), Colour, 3);
            // Inside: the background, or nothing when it is cut.
            const ARGB Inside = At(*Bitmap, B.X + 4, B.Y + 4);
            if (C.Cut) {
                EXPECT_TRUE(Clear(Inside)) << C.Fill << " " << C.Background << std::hex << Inside;
                EXPECT_TRUE(Clear(At(*Bitmap, B.X, B.Y)));
            } else {
                EXPECT_COLOUR(Inside, Colour, 3);
            }
        }
    }
}

TEST(TextPainting, OutlineAloneLeavesTheCharactersEmpty)
{
    TPainting P(FiveChars());
    TSchriftInfo Info;
    Info.SetTextFuellung(tfOhne);
    Info.SetTextOutline(toOutline);
    Info.SetBreiteUL1(2);
    const auto Bitmap = P.Paint(Info);
    for (int K = 0; K < 5; ++K) {
        const TGPRectF B = Box(K);
        EXPECT_EQ(At(*Bitmap, B.X - 1, B.Y + 4), Info.FarbeUL1());
        EXPECT_EQ(At(*Bitmap, B.X + 4, B.Y + B.Height), Info.FarbeUL1());
        EXPECT_TRUE(Clear(At(*Bitmap, B.X + 4, B.Y + 4)));
        EXPECT_TRUE(Clear(At(*Bitmap, B.X - 2, B.Y + 4)));
    }
}

TEST(TextPainting, DoubleOutlineLiesInsideTheCharacters)
{
    TPainting P(FiveChars());
    TSchriftInfo Info;
    Info.SetTextFuellung(tfOhne);
    Info.SetTextOutline(toDblOutline);
    Info.SetBreiteUL1(1);  // inner line 1 inside the edge
    Info.SetBreiteUL2(2);  // outer line 2 further in
    Info.SetFarbeUL1(Red);
    Info.SetFarbeUL2(Blue);
    const auto Bitmap = P.Paint(Info);
    for (int K = 0; K < 5; ++K) {
        const TGPRectF B = Box(K);
        const float MidY = B.Y + 4;
        EXPECT_TRUE(Clear(At(*Bitmap, B.X - 1, MidY))) << K;
        EXPECT_EQ(At(*Bitmap, B.X, MidY), Red) << K;
        EXPECT_EQ(At(*Bitmap, B.X + 2, MidY), Blue) << K;
        EXPECT_TRUE(Clear(At(*Bitmap, B.X + 4, MidY))) << K;
    }
}

TEST(TextPainting, EffectsAndGlowBackgroundStayOutsideTheCharacters)
{
    TPainting P(FiveChars());
    struct Case {
        TTextEffekt Effekt;
        TTextHintergrund Background;
        // A point outside the character that the effect must reach.
        float DX, DY;
    };
    // Extruded 4 towards the bottom right, glowing 3 round about, a glow
    // band behind the line that fills the gaps between the characters.
    for (const Case& C : {Case{teExtruiert, thOhne, 11, 6}, Case{teGluehen, thOhne, -2, 4},
                          Case{teOhne, thGluehen, 12, 4}}) {
        TSchriftInfo Info;
        Info.SetTextFuellung(tfHintergrund);
        Info.SetTextEffekt(C.Effekt);
        Info.SetTextHG(C.Background);
        Info.SetFarbeExtrude(Blue);
        Info.SetFarbeGluehen(Blue);
        Info.SetBreiteGluehen(6);
        Info.SetFarbeHGGluehen(Blue);
        const auto Bitmap = P.Paint(Info);
        for (int K = 0; K < 4; ++K) {
            const TGPRectF B = Box(K);
            const ARGB Reached = At(*Bitmap, B.X + C.DX, B.Y + C.DY);
            EXPECT_TRUE(Bluish(Reached)) << C.Effekt << " " << C.Background << " " << K << std::hex << " " << Reached;
            EXPECT_TRUE(Clear(At(*Bitmap, B.X + 4, B.Y + 4))) << C.Effekt << " " << C.Background << " " << K;
        }
    }
}

TEST(TextPainting, FontColourUnlessTheCallerGivesOne)
{
    TPainting P(FiveChars());
    TSchriftInfo Info;
    for (ARGB TextColor : {ARGB(0), Green}) {
        const auto Bitmap = P.Paint(Info, 0, TextColor);
        const ARGB Expected = TextColor != 0 ? TextColor : P.Font.Color();
        for (int K = 0; K < 5; ++K)
            EXPECT_EQ(At(*Bitmap, Box(K).X + 4, 0), Expected) << K;
        EXPECT_TRUE(Clear(At(*Bitmap, Box(0).X - 1, 0)));
    }
    // Cycling fill colours ignore the font's colour.
    Info.SetTextFuellung(tfMehrfarbig);
    Info.SetMehrfarben({Red, Blue});
    const auto Bitmap = P.Paint(Info);
    for (int K = 0; K < 5; ++K)
        EXPECT_EQ(At(*Bitmap, Box(K).X + 4, 0), K % 2 ? Blue : Red) << K;
}

TEST(TextPainting, TextIsCutAtTheTurnedObjectRectangleUnlessItFillsTheForm)
{
    // A inside the wide object rectangle, B below it, C across its right
    // edge at x = 40.
    TPainting P(Squares({{-35, -5, 10, 10}, {-5, 25, 10, 10}, {35, -5, 10, 10}}));
    P.FldRect = {-40, -10, 80, 20};
    TSchriftInfo Info;
    struct Case {
        TTextRichtung Richtung;
        float FldAngle;
        bool A, B, CInside, COutside;
    };
    for (const Case& C : {Case{trNormal, 0, true, false, true, false}, Case{trNormal, 90, false, true, false, false},
                          Case{trFormFuellung, 0, true, true, true, true}}) {
        P.Frame.SetTextRichtung(C.Richtung);
        const auto Bitmap = P.Paint(Info, C.FldAngle, Red);
        EXPECT_EQ(!Clear(At(*Bitmap, -30, 0)), C.A) << C.Richtung << " " << C.FldAngle;
        EXPECT_EQ(!Clear(At(*Bitmap, 0, 30)), C.B) << C.Richtung << " " << C.FldAngle;
        EXPECT_EQ(!Clear(At(*Bitmap, 38, 0)), C.CInside) << C.Richtung << " " << C.FldAngle;
        EXPECT_EQ(!Clear(At(*Bitmap, 42, 0)), C.COutside) << C.Richtung << " " << C.FldAngle;
    }
}

TEST(TextPainting, BackgroundMayReachBeyondTheObjectRectangle)
{
    TPainting P(FiveChars());
    P.FldRect = {-50, -6, 100, 12};
    TSchriftInfo Info;
    Info.SetTextHG(thPolygon);
    Info.SetTextHGForm(sfRectangle);
    Info.SetSmoothHGPolygon(0);
    const auto Bitmap = P.Paint(Info);
    // The shape has a margin of 5 around the line, y from -10 to 10.
    EXPECT_COLOUR(At(*Bitmap, -30, -9), Info.FarbeHGPolygon(), 3);
    EXPECT_COLOUR(At(*Bitmap, -30, 8), Info.FarbeHGPolygon(), 3);
    EXPECT_EQ(At(*Bitmap, Box(1).X + 4, 0), P.Font.Color());
}

TEST(TextPainting, MaskPaintsTheOwnersAreaWithTheTextCutOut)
{
    TPainting P(FiveChars());
    std::vector<std::pair<TGPRectF, float>> Calls;
    TSchriftInfo Info([&](TMyGraphics& G, const TGPRectF& OutRect, float Angle) {
        Calls.emplace_back(OutRect, Angle);
        const TGPSolidBrush Brush(Green);
        G.FillRectangle(&Brush, OutRect);
    });
    Info.SetTextFuellung(tfMaske);
    // Turned by 90 the object's clip would leave only x from -20 to 20;
    // the area is painted with the clip reset.
    const auto Bitmap = P.Paint(Info, 90);
    ASSERT_EQ(Calls.size(), 1u);
    EXPECT_EQ(Calls[0].first, P.FldRect);
    EXPECT_EQ(Calls[0].second, 90.f);
    EXPECT_EQ(At(*Bitmap, -48, 15), Green);
    EXPECT_EQ(At(*Bitmap, Box(0).X - 1, 0), Green);
    for (int K = 0; K < 5; ++K)
        EXPECT_TRUE(Clear(At(*Bitmap, Box(K).X + 4, 0))) << K;

    // Without an area painter nothing is drawn for the mask.
    TSchriftInfo Bare;
    Bare.SetTextFuellung(tfMaske);
    EXPECT_TRUE(AllTransparent(*P.Paint(Bare)));
}

// Red well above blue, or the other way round.
bool Redder(ARGB P)
{
    return int((P >> 16) & 0xFF) - int(P & 0xFF) > 100;
}

bool Bluer(ARGB P)
{
    return int(P & 0xFF) - int((P >> 16) & 0xFF) > 100;
}

TEST(TextPainting, CompositeFillTurnsWithObjectTextOrCharacter)
{
    // The layout turns the outline by the object's or the text's angle of
    // 90 but keeps the characters and the fill reference unturned: the
    // first character ends at the bottom (y 35 to 45), the last at the top
    // (y -37 to -27), all between x -5 and 5.
    TPainting P(FiveChars());
    TGPMatrix Turned;
    Turned.Rotate(-90);
    P.Text.Transform(&Turned);
    P.FldRect = {-50, -50, 100, 100};
    TSchriftInfo Info;
    Info.SetTextFuellung(tfFuellung);
    Info.Fuellung().Reset(bfHorz, Red, Blue, true);  // red on the left, blue on the right
    struct Case {
        TTextRotFuellung Turn;
        float FldAngle, TextAngle;
    };
    for (const Case& C : {Case{trfKeine, 90, 0}, Case{trfFeld, 90, 0}, Case{trfText, 0, 90}, Case{trfZeichen, 90, 0},
                          Case{trfZeichen, 0, 90}}) {
        Info.SetTextRotFuellung(C.Turn);
        P.Frame.SetTextRichtung(C.TextAngle == 90 ? trNachOben : trNormal);
        const auto Bitmap = P.Paint(Info, C.FldAngle);
        const ARGB FirstLeft = At(*Bitmap, -4, 40), FirstRight = At(*Bitmap, 3, 40);
        const ARGB LastLeft = At(*Bitmap, -4, -32), LastRight = At(*Bitmap, 3, -32);
        const ARGB FirstBottom = At(*Bitmap, 0, 43), FirstTop = At(*Bitmap, 0, 36);
        const ARGB LastBottom = At(*Bitmap, 0, -29), LastTop = At(*Bitmap, 0, -36);
        switch (C.Turn) {
        case trfKeine:
            // Across the turned text's bounds, left to right.
            EXPECT_TRUE(Redder(FirstLeft) && Redder(LastLeft)) << std::hex << FirstLeft << " " << LastLeft;
            EXPECT_TRUE(Bluer(FirstRight) && Bluer(LastRight)) << std::hex << FirstRight << " " << LastRight;
            break;
        case trfFeld:
        case trfText:
            // Along the text, from its first character to its last.
            EXPECT_TRUE(Redder(FirstLeft) && Redder(FirstRight)) << C.Turn << std::hex << FirstLeft;
            EXPECT_TRUE(Bluer(LastLeft) && Bluer(LastRight)) << C.Turn << std::hex << LastLeft;
            break;
        case trfZeichen:
            // Along every character's own box.
            EXPECT_TRUE(Redder(FirstBottom) && Redder(LastBottom)) << std::hex << FirstBottom << " " << LastBottom;
            EXPECT_TRUE(Bluer(FirstTop) && Bluer(LastTop)) << std::hex << FirstTop << " " << LastTop;
            break;
        }
    }
}

TEST(TextPainting, CompositeFillPerCharacterTurnsWithTheDancingCharacter)
{
    // Every character turned by 90 about its box's centre by the dancing
    // list: its fill runs from the bottom (red) to the top (blue).
    const TGPGraphicsPath Plain = FiveChars();
    TPainting P(FiveChars());
    P.Chars = std::make_unique<TGPTextCharPaths>(Plain, true, false, TSingleDynArray{90}, TPointFDynArray{}, P.Text,
                                                 P.Bounds, 12.f);
    TSchriftInfo Info;
    Info.SetTextFuellung(tfFuellung);
    Info.SetTextRotFuellung(trfZeichen);
    Info.Fuellung().Reset(bfHorz, Red, Blue, true);
    const auto Bitmap = P.Paint(Info);
    for (int K = 0; K < 5; ++K) {
        const float X = Box(K).X + 4;
        EXPECT_TRUE(Redder(At(*Bitmap, X, 3))) << K << std::hex << " " << At(*Bitmap, X, 3);
        EXPECT_TRUE(Bluer(At(*Bitmap, X, -4))) << K << std::hex << " " << At(*Bitmap, X, -4);
    }
}

TEST(TextPainting, LeavesTheContextsTransformAndClipAsTheyWere)
{
    TPainting P(FiveChars());
    TSchriftInfo Info;
    Info.SetTextHG(thGluehen);
    Info.SetTextEffekt(teRelief);
    Info.SetTextFuellung(tfFuellung);
    Info.SetTextRotFuellung(trfZeichen);
    Info.SetTextOutline(toDblOutline);
    P.Frame.SetTextRichtung(trGedreht);
    P.Frame.SetAngle(150);
    Render(kSize, kSize, [&](TMyGraphics& G) {
        G.TranslateTransform(kMid, kMid);
        G.RotateTransform(10);
        G.SetClip(TGPRectF{-55, -30, 110, 60});
        TGPMatrix Before;
        G.GetTransform(&Before);
        TGPRectF ClipBefore;
        G.GetClipBounds(ClipBefore);
        Info.PaintTextChars(G, *P.Chars, P.Text, P.Bounds, P.FldRect, P.Bounds, P.Font, P.Frame, 30, 5,
                            TGPPointF{3, 4}, 0);
        TGPMatrix After;
        G.GetTransform(&After);
        TGPRectF ClipAfter;
        G.GetClipBounds(ClipAfter);
        EXPECT_EQ(After.GetElements(), Before.GetElements());
        EXPECT_EQ(ClipAfter, ClipBefore);
    });
}

}  // namespace

TEST(TextPainting, PaintTextLaysOutInTheOlderSchemeAndPaintsInOneCall)
{
    TSchriftInfo Info;
    TFontInfo Font{QStringLiteral("Arial"), 30, Red};
    TTextInfo Frame;
    const TGPRectF FldRect{-30, -30, 60, 60};
    const auto Bitmap = Render(kSize, kSize, [&](TMyGraphics& G) {
        G.TranslateTransform(kMid, kMid);
        Info.PaintText(G, QStringLiteral("HHHHHHHHHH"), FldRect, FldRect, Font, Frame, 0, 0, TGPPointF{0, 0}, 0);
    });
    int Inside = 0;
    for (int Y = 0; Y < kSize; ++Y) {
        for (int X = 0; X < kSize; ++X) {
            const ARGB Pixel = PixelAt(*Bitmap, X, Y);
            if (Clear(Pixel))
                continue;
            EXPECT_TRUE(X >= 30 && X < 90 && Y >= 30 && Y < 90) << X << "," << Y;
            Inside += Reddish(Pixel);
        }
    }
    EXPECT_GT(Inside, 50);
}
